#pragma once
// What the lost-press table shares, alone and in the demonstration windows:
// the losses (the control disabled or hidden by a timer's handler, the
// in-window modal shown by one, the window deactivated by the desktop) and
// their restores, and each control's gesture: its press and drag up to the
// loss, what it holds and shows (which must not change by itself once the
// press is lost), its release where no loss came, and the next click (or
// gesture), which does only what it does. Real presses and moves through
// the shown window.

#include "controls/actionbar/KestovaActionBar.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/signature/KestovaSignature.h"
#include "controls/slider/KestovaSlider.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/support/RealInput.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lostpress {

inline void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The control's picture as it paints now, as a short text.
inline std::string PictureOf(QWidget* w) {
  const QImage image = w->grab().toImage();
  return std::to_string(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

// What a test holds of one control.
struct Rig {
  fw::DesktopWindow* window = nullptr;
  // The fake clock moved on, the events it brings run.
  std::function<void(double)> wait;
  fw::DesktopUIControl* control = nullptr;
  // Where the button is held once the gesture runs.
  QPointF held;
  // What the control raised, as its handlers wrote it.
  std::string heard;
  // The control's pictures before the press: the pointer away, and over
  // the press's place with no button held.
  std::string rest, hovered;
};

struct Row {
  const char* name;
  // Adds the row's handlers to the control's (a window's stay).
  std::function<void(Rig&)> hear;
  // Presses and drags so that the gesture runs, the button held at held.
  std::function<void(Rig&)> begin;
  // What the control holds beyond its picture and what it raised.
  std::function<std::string(Rig&)> state;
  // The release where no loss came, and what the gesture gives.
  std::function<void(Rig&)> end;
  // The next click (or gesture) after the loss, and what it gives.
  std::function<void(Rig&)> click;
  // Whether the picture is part of the state (not for a control whose bars
  // fade by themselves).
  bool picture = true;
  // Whether the control looks at rest, and hovered, as before the press
  // once the lost press is released: a pressed look.
  bool looks = false;
  // Whether that holds once the control was hidden and shown again.
  bool looksAfterHidden = true;
};

enum class Loss { Disabled, Hidden, Covered, Deactivated, DisabledByAPlainSlot, HiddenByAQueuedCall };

inline const char* Name(Loss loss) {
  switch (loss) {
    case Loss::Disabled: return "Disabled";
    case Loss::Hidden: return "Hidden";
    case Loss::Covered: return "CoveredByTheModal";
    case Loss::Deactivated: return "WindowDeactivated";
    case Loss::DisabledByAPlainSlot: return "DisabledByAPlainTimerSlot";
    case Loss::HiddenByAQueuedCall: return "HiddenByAQueuedCall";
  }
  return "";
}

inline bool Hides(Loss loss) { return loss == Loss::Hidden || loss == Loss::HiddenByAQueuedCall; }

// Where a program's code runs: a handler of the framework's timer, or Qt's
// own (a plain timer's slot, a queued call), where no framework handler runs.
enum class RunsIn { FrameworkHandler, PlainTimerSlot, QueuedCall };

inline std::string Name(RunsIn where) {
  switch (where) {
    case RunsIn::FrameworkHandler: return "InOneHandler";
    case RunsIn::PlainTimerSlot: return "InAPlainTimerSlot";
    case RunsIn::QueuedCall: return "InAQueuedCall";
  }
  return "";
}

// Runs act where the program's code runs; the loop then turns until it ran.
inline void RunIn(RunsIn where, QObject* context, const std::function<void(double)>& wait,
                  std::function<void()> act) {
  switch (where) {
    case RunsIn::FrameworkHandler:
      fw::Timer::CallLater(10, std::move(act));
      wait(20);
      break;
    case RunsIn::PlainTimerSlot: {
      bool ran = false;
      QTimer::singleShot(0, context, [&ran, act] {
        act();
        ran = true;
      });
      for (int i = 0; i < 50 && !ran; ++i) QCoreApplication::processEvents();
      EXPECT_TRUE(ran) << "the timer's slot did not run";
      break;
    }
    case RunsIn::QueuedCall: {
      bool ran = false;
      QMetaObject::invokeMethod(
          context,
          [&ran, act] {
            act();
            ran = true;
          },
          Qt::QueuedConnection);
      for (int i = 0; i < 50 && !ran; ++i) QCoreApplication::processEvents();
      EXPECT_TRUE(ran) << "the queued call did not run";
      break;
    }
  }
}

// The losses as a program and the desktop make them: a timer's handler
// disables or hides the control or shows the window's in-window modal;
// another window is activated. The restores give it back.
class Losses {
 public:
  explicit Losses(Rig& rig) : rig_(rig) {
    modal_.Window(rig.window);
    auto* content = new KestovaModalContainer;
    content->Width(200);
    content->Height(100);
    instance_ = new KestovaModalInstance(QStringLiteral("Lost"), content);
    modal_.Add(instance_);
  }
  void Lose(Loss loss) {
    fw::DesktopUIControl* c = rig_.control;
    switch (loss) {
      case Loss::Disabled: later([c] { c->Enabled(false); }); break;
      case Loss::Hidden: later([c] { c->Visible(false); }); break;
      case Loss::Covered:
        later([this] { modal_.Show(instance_); });
        rig_.wait(1000);  // the show ends
        break;
      case Loss::Deactivated:
        realinput::Activate(nullptr);
        Settle();
        EXPECT_FALSE(rig_.window->isActiveWindow());
        break;
      case Loss::DisabledByAPlainSlot:
        RunIn(RunsIn::PlainTimerSlot, c, rig_.wait, [c] { c->Enabled(false); });
        break;
      case Loss::HiddenByAQueuedCall:
        RunIn(RunsIn::QueuedCall, c, rig_.wait, [c] { c->Visible(false); });
        break;
    }
    Settle();
  }
  void Restore(Loss loss) {
    fw::DesktopUIControl* c = rig_.control;
    switch (loss) {
      case Loss::Disabled:
      case Loss::DisabledByAPlainSlot: c->Enabled(true); break;
      case Loss::Hidden:
      case Loss::HiddenByAQueuedCall: c->Visible(true); break;
      case Loss::Covered:
        modal_.Hide(instance_);
        rig_.wait(1000);  // the hide ends, and the controls are given back
        EXPECT_TRUE(c->isEnabled());
        break;
      case Loss::Deactivated:
        realinput::Activate(rig_.window);
        Settle();
        EXPECT_TRUE(rig_.window->isActiveWindow());
        break;
    }
    Settle();
  }
  // Code of the program's that disables and enables the control again, as
  // code keeping the user out while it works, run where it says. (A control
  // hidden and shown again loses its press to Qt, which drops a hidden
  // widget's grab, in a handler too.)
  void DisableAndEnable(RunsIn where) {
    fw::DesktopUIControl* c = rig_.control;
    RunIn(where, c, rig_.wait, [c] {
      c->Enabled(false);
      c->Enabled(true);
    });
    Settle();
  }

 private:
  void later(std::function<void()> act) {
    fw::Timer::CallLater(10, std::move(act));
    rig_.wait(20);
  }
  Rig& rig_;
  KestovaModal modal_;
  KestovaModalInstance* instance_ = nullptr;
};

// The button held: the pointer moves over the control and back.
inline void HeldMoves(Rig& r) {
  realinput::Move(r.control, r.held + QPointF(6, 4));
  realinput::Move(r.control, r.held + QPointF(-4, 6));
  realinput::Move(r.control, r.held);
  Settle();
}

// The pointer comes to p as a hand brings it: a last move there, which the
// window hears also when it has just come into the window (the window
// system's entry carries the place, and Qt drops a move to the same place).
inline void Over(QWidget* w, QPointF p) {
  realinput::Move(w, p + QPointF(1, 1));
  realinput::Move(w, p);
  Settle();
}

// Off the control, with no button held.
inline void Away(Rig& r) {
  realinput::Move(r.window, {-10, -10});
  r.wait(800);
  Settle();
}

// What the control raised and holds, and (where it counts) its picture.
inline std::string HeldOf(Rig& rig, const Row& row) { return rig.heard + "|" + row.state(rig); }
inline std::string PictureOf(Rig& rig, const Row& row) {
  return row.picture ? PictureOf(rig.control) : std::string();
}

// The row's gesture begun and lost, then given back: nothing changes by
// itself after the loss or after the restore, even with the button held and
// moved over the control, and the release of the lost press acts on nothing.
inline void LoseAndRestore(Rig& rig, Losses& losses, const Row& row, Loss loss) {
  row.begin(rig);
  losses.Lose(loss);
  const std::string held = HeldOf(rig, row), picture = PictureOf(rig, row);
  rig.wait(700);
  HeldMoves(rig);
  EXPECT_EQ(HeldOf(rig, row), held) << "after the loss";
  EXPECT_EQ(PictureOf(rig, row), picture) << "drawn anew after the loss";
  losses.Restore(loss);
  const std::string restored = PictureOf(rig, row);
  rig.wait(700);
  HeldMoves(rig);
  EXPECT_EQ(HeldOf(rig, row), held) << "after the restore";
  EXPECT_EQ(PictureOf(rig, row), restored) << "drawn anew after the restore";
  realinput::Release(rig.control, rig.held);
  rig.wait(100);
  EXPECT_EQ(HeldOf(rig, row), held) << "at the release of the lost press";
}

// The guards: the gesture with no loss ends at its release, and so does one
// whose control the program disabled and enabled again at once, in a handler or outside any; the next click after.
inline void EndsAtItsRelease(Rig& rig, Losses* losses, const Row& row,
                             RunsIn where = RunsIn::FrameworkHandler) {
  row.begin(rig);
  if (losses) losses->DisableAndEnable(where);
  else rig.wait(20);
  row.end(rig);
  rig.heard.clear();
  row.click(rig);
}

template <typename T>
T* As(Rig& r) {
  return static_cast<T*>(r.control);
}

inline QPointF Centre(const fw::Rect& b) { return {b.Left + b.Width / 2, b.Top + b.Height / 2}; }

// ---- The slider: a track press that repeats, and a thumb drag -------------------------------

namespace slider {

inline void Hear(Rig& r) {
  auto* s = As<KestovaSlider>(r);
  s->ValueChange.AddHandler([&r, s] { r.heard += "value " + std::to_string(s->Value()) + " "; });
}

inline QPointF Thumb(KestovaSlider* s) {
  const auto& t = s->ThumbRects();
  return {double(t.SliderX) + t.SliderW / 2.0, double(t.SliderY) + t.SliderH / 2.0};
}

// Halfway between the thumb and the track's end on that side.
inline QPointF Track(KestovaSlider* s, bool right) {
  const auto& t = s->ThumbRects();
  const double y = double(t.SliderY) + t.SliderH / 2.0;
  return right ? QPointF((double(t.SliderX + t.SliderW) + s->Width()) / 2, y) : QPointF(double(t.SliderX) / 2, y);
}

inline std::string State(Rig& r) { return "value " + std::to_string(As<KestovaSlider>(r)->Value()); }

inline void BeginRepeat(Rig& r) {
  auto* s = As<KestovaSlider>(r);
  const int64_t before = s->Value();
  r.held = Track(s, true);
  Over(s, r.held);
  realinput::Press(s, r.held);
  r.wait(250);  // held past the repeat's wait: it steps
  EXPECT_GT(s->Value(), before) << "the track press does not repeat";
}

inline void BeginThumb(Rig& r) {
  auto* s = As<KestovaSlider>(r);
  const QPointF from = Thumb(s);
  r.held = from + QPointF(s->Width() / 5.0, 0);
  Over(s, from);
  realinput::Press(s, from);
  realinput::MoveInSteps(s, from, r.held);
  r.wait(50);
  Settle();
}

// Released where no loss came: the repeat stops there, with no page.
inline void EndRepeat(Rig& r) {
  auto* s = As<KestovaSlider>(r);
  realinput::Release(s, r.held);
  const int64_t at = s->Value();
  r.wait(300);
  EXPECT_EQ(s->Value(), at) << "the repeat went on past the release";
}

inline void EndThumb(Rig& r) {
  auto* s = As<KestovaSlider>(r);
  const int64_t at = s->Value();
  realinput::Release(s, r.held);
  r.wait(300);
  EXPECT_EQ(s->Value(), at);
  EXPECT_NE(r.heard, "") << "the thumb did not move";
}

// A click on the track pages once toward the pointer, and nothing follows.
inline void Click(Rig& r) {
  auto* s = As<KestovaSlider>(r);
  const int64_t v = s->Value();
  const bool right = v + s->LargeChange() <= s->Maximum();
  const QPointF p = Track(s, right);
  Over(s, p);
  realinput::Click(s, p);
  r.wait(300);
  const int64_t paged = right ? v + s->LargeChange() : v - s->LargeChange();
  EXPECT_EQ(s->Value(), paged);
  EXPECT_EQ(r.heard, "value " + std::to_string(paged) + " ");
}

inline Row Repeat() { return {"SliderTrackRepeat", Hear, BeginRepeat, State, EndRepeat, Click, true, false}; }
inline Row ThumbDrag() { return {"SliderThumbDrag", Hear, BeginThumb, State, EndThumb, Click, true, false}; }

}  // namespace slider

// ---- The signature pad: a stroke ------------------------------------------------------------

namespace signature {

inline void Hear(Rig& r) { As<KestovaSignature>(r)->Changed.AddHandler([&r] { r.heard += "changed "; }); }

inline void Begin(Rig& r) {
  auto* pad = As<KestovaSignature>(r);
  const QPointF from(pad->Width() * 0.3, pad->Height() * 0.4);
  r.held = QPointF(pad->Width() * 0.6, pad->Height() * 0.6);
  Over(pad, from);
  realinput::Press(pad, from);
  realinput::MoveInSteps(pad, from, r.held);
  r.wait(30);
  Settle();
}

inline std::string State(Rig&) { return {}; }

inline void End(Rig& r) {
  realinput::Release(r.control, r.held);
  Settle();
  EXPECT_EQ(r.heard, "changed ");
  EXPECT_NE(PictureOf(r.control), r.rest) << "the stroke is not drawn";
}

// A click elsewhere: a stroke of one point, which draws nothing, on its own.
inline void Click(Rig& r) {
  auto* pad = As<KestovaSignature>(r);
  const QPointF p(pad->Width() * 0.85, pad->Height() * 0.2);
  const std::string before = PictureOf(pad);
  Over(pad, p);
  realinput::Click(pad, p);
  r.wait(30);
  Settle();
  EXPECT_EQ(r.heard, "changed ");
  EXPECT_EQ(PictureOf(pad), before) << "the click is joined to a stroke";
}

inline Row Stroke() { return {"SignatureStroke", Hear, Begin, State, End, Click, true, false}; }

}  // namespace signature

// ---- The diff viewer: a drag selection held in the bottom band, which scrolls -------------

namespace diffviewer {

inline KestovaProDiffViewer* V(Rig& r) { return As<KestovaProDiffViewer>(r); }
inline double Scroll(KestovaProDiffViewer* v) { return v->scrollbarY() ? v->scrollbarY()->Value() : 0; }
inline double Mid(KestovaProDiffViewer* v, int64_t line) { return (double(line) + 0.5) * v->lineHeight() - Scroll(v); }

inline void Hear(Rig&) {}

inline std::string State(Rig& r) {
  const std::vector<int64_t> sel = V(r)->selectedPositions();
  return "scroll " + std::to_string(Scroll(V(r))) + " lines " + std::to_string(sel.size()) + " from " +
         std::to_string(sel.empty() ? -1 : sel.front());
}

inline void Begin(Rig& r) {
  KestovaProDiffViewer* v = V(r);
  const double before = Scroll(v);
  const QPointF from(100, Mid(v, 1));
  r.held = QPointF(100, v->Height() - 5);
  Over(v, from);
  realinput::Press(v, from);
  realinput::MoveInSteps(v, from, r.held);
  r.wait(200);
  EXPECT_GT(Scroll(v), before) << "the drag does not scroll";
}

inline void End(Rig& r) {
  realinput::Release(r.control, r.held);
  const double at = Scroll(V(r));
  r.wait(300);
  EXPECT_EQ(Scroll(V(r)), at) << "the view scrolls on past the release";
  EXPECT_GT(V(r)->selectedPositions().size(), 1u);
}

// A click selects the one line under it, and the view stays.
inline void Click(Rig& r) {
  KestovaProDiffViewer* v = V(r);
  const QPointF p(100, v->Height() / 2.0);
  const int64_t line = v->LineIndexAtY(p.y());
  const double at = Scroll(v);
  Over(v, p);
  realinput::Click(v, p);
  r.wait(300);
  EXPECT_EQ(v->selectedPositions(), std::vector<int64_t>{line});
  EXPECT_EQ(Scroll(v), at);
}

inline Row DragSelection() { return {"DiffViewerDragSelection", Hear, Begin, State, End, Click, false, false}; }

}  // namespace diffviewer

// ---- The grid: a row dragged past its wait, its marker drawn -------------------------------

namespace grid {

inline KestovaGrid* G(Rig& r) { return As<KestovaGrid>(r); }

// The rows as the grid held them when its handlers were added.
inline std::vector<KestovaGrid::RowRef>& Rows() {
  static std::vector<KestovaGrid::RowRef> rows;
  return rows;
}

inline void Hear(Rig& r) {
  KestovaGrid* g = G(r);
  Rows().clear();
  for (int64_t i = 0; i < g->RowCount(); ++i) Rows().push_back(g->GetRow(i));
  g->RowDrop.AddHandler([&r](int64_t from, int64_t to) {
    r.heard += "drop " + std::to_string(from) + " " + std::to_string(to) + " ";
  });
}

// The middle of the row shown n rows below the header, 20 points in.
inline QPointF At(KestovaGrid* g, int n) {
  const KestovaGrid::RowRef first = g->GetRow(g->ScrollPositionY());
  const KestovaGrid::RowRef row = g->GetRow(g->ScrollPositionY() + n);
  if (!first || !row || !first->Bounds || !row->Bounds) {
    ADD_FAILURE() << "row " << n << " is not drawn";
    return {};
  }
  return {20, row->Bounds->Top - first->Bounds->Top + double(g->HeaderHeight()) + row->Bounds->Height / 2};
}

inline std::string Order(KestovaGrid* g) {
  std::string out;
  for (int64_t i = 0; i < g->RowCount(); ++i) {
    const auto at = std::find(Rows().begin(), Rows().end(), g->GetRow(i));
    out += std::to_string(at - Rows().begin()) + " ";
  }
  return out;
}

inline std::string State(Rig& r) { return Order(G(r)); }

inline void Begin(Rig& r) {
  KestovaGrid* g = G(r);
  const QPointF from = At(g, 1);
  r.held = At(g, 3);
  Over(g, from);
  realinput::Press(g, from);
  r.wait(1000);  // past the grid's wait for a row drag
  realinput::MoveInSteps(g, from, r.held);
  Settle();
}

inline void End(Rig& r) {
  const KestovaGrid::RowRef dragged = G(r)->GetRow(G(r)->ScrollPositionY() + 1);
  realinput::Release(r.control, r.held);
  Settle();
  EXPECT_NE(r.heard.find("drop "), std::string::npos) << r.heard;
  EXPECT_NE(G(r)->GetRowIndex(dragged), G(r)->ScrollPositionY() + 1) << "the row did not move";
}

// A click on another row selects it and moves nothing.
inline void Click(Rig& r) {
  KestovaGrid* g = G(r);
  const std::string order = Order(g);
  const QPointF p = At(g, 4);
  const KestovaGrid::RowRef row = g->GetRow(g->ScrollPositionY() + 4);
  Over(g, p);
  realinput::Click(g, p);
  r.wait(300);
  EXPECT_EQ(r.heard, "");
  EXPECT_EQ(Order(g), order);
  // A grid of single selection selects the row (a window's may keep others).
  if (g->SelectionMode() == KestovaGrid::SelectionModes::Single) {
    ASSERT_EQ(g->SelectedRows().size(), 1u);
    EXPECT_TRUE(g->SelectedRows().front() == row) << "the clicked row is not selected";
  }
}

inline Row RowDrag() { return {"GridRowDrag", Hear, Begin, State, End, Click, true, false}; }

}  // namespace grid

// ---- The tree view: a node dragged by its reorder handle ------------------------------------

namespace tree {

using NodeRef = KestovaTreeView::NodeRef;

inline KestovaTreeView* T(Rig& r) { return As<KestovaTreeView>(r); }

// The drops are read from the roots' order: the tree asks NodeDrop only of
// an owner that answers it, and a window's may.
inline void Hear(Rig&) {}

inline std::string Roots(KestovaTreeView* t) {
  std::string out;
  for (const NodeRef& n : t->Nodes) out += n->Text().toStdString() + " ";
  return out;
}

inline QPointF Handle(KestovaTreeView* t, const NodeRef& node) {
  t->grab();  // the rows placed as drawn
  const std::optional<fw::Rect> icon = t->PartBounds(node, KestovaTreeView::Part::ReorderHandle);
  if (!icon || !node->Bounds) {
    ADD_FAILURE() << "no reorder handle on " << node->Text().toStdString();
    return {};
  }
  return {node->Bounds->Left + icon->Left + icon->Width / 2, node->Bounds->Top + icon->Top + icon->Height / 2};
}

// The lower third of the node's row, over its handle's column.
inline QPointF Below(KestovaTreeView* t, const NodeRef& node, double x) {
  (void)t;
  return {x, node->Bounds->Top + node->Bounds->Height * 5 / 6};
}

inline std::string State(Rig& r) { return Roots(T(r)); }

// The first root dragged by its handle onto the third's lower third.
inline void Begin(Rig& r) {
  KestovaTreeView* t = T(r);
  const QPointF from = Handle(t, t->Nodes[0]);
  r.held = Below(t, t->Nodes[2], from.x());
  Over(t, from);
  realinput::Press(t, from);
  realinput::MoveInSteps(t, from, from + QPointF(0, 6));
  realinput::MoveInSteps(t, from + QPointF(0, 6), r.held);
  Settle();
}

inline void End(Rig& r) {
  const NodeRef dragged = T(r)->Nodes[0], third = T(r)->Nodes[2];
  realinput::Release(r.control, r.held);
  Settle();
  EXPECT_TRUE(T(r)->Nodes[1] == third && T(r)->Nodes[2] == dragged) << Roots(T(r));
}

// The next drag, of the last root onto the first root's upper third: that
// node moves before the first, no other.
inline void Click(Rig& r) {
  KestovaTreeView* t = T(r);
  const NodeRef first = t->Nodes.front(), last = t->Nodes.back();
  const QPointF from = Handle(t, last);
  const QPointF to(from.x(), first->Bounds->Top + first->Bounds->Height / 6);
  Over(t, from);
  realinput::Press(t, from);
  realinput::MoveInSteps(t, from, from - QPointF(0, 6));
  realinput::MoveInSteps(t, from - QPointF(0, 6), to);
  realinput::Release(t, to);
  Settle();
  EXPECT_TRUE(t->Nodes[0] == last && t->Nodes[1] == first) << Roots(t);
}

inline Row NodeDrag() { return {"TreeViewNodeDrag", Hear, Begin, State, End, Click, true, false}; }

}  // namespace tree

// ---- The thumbnail list: an item dragged to a drop place ------------------------------------

namespace thumbs {

inline KestovaThumbList* L(Rig& r) { return As<KestovaThumbList>(r); }

inline void Hear(Rig& r) {
  L(r)->ItemReordered.AddHandler([&r](const KestovaThumbList::ItemRef& item, int64_t from, int64_t to) {
    r.heard += "reordered " + item->Text().toStdString() + " " + std::to_string(from) + " " + std::to_string(to) + " ";
  });
  L(r)->ItemPressed.AddHandler([&r](const KestovaThumbList::ItemRef& item, KestovaUIControl::MouseButtons) {
    r.heard += "pressed " + item->Text().toStdString() + " ";
  });
}

inline QPointF Point(KestovaThumbList* list, int64_t i, double down) {
  list->grab();  // the items placed as drawn
  const fw::Rect& b = *list->ItemAt(i)->bounds;
  return {b.Left + b.Width / 2, b.Top + b.Height * down};
}

inline std::string Order(KestovaThumbList* list) {
  std::string out;
  for (int64_t i = 0; i <= list->LastIndex(); ++i) out += list->ItemAt(i)->Text().toStdString() + " ";
  return out;
}

inline std::string State(Rig& r) { return Order(L(r)); }

// The first item dragged into the second's lower quarter.
inline void Begin(Rig& r) {
  KestovaThumbList* list = L(r);
  const QPointF from = Point(list, 0, 0.5);
  r.held = Point(list, 1, 0.75);
  Over(list, from + QPointF(1, 1));
  realinput::Press(list, from);
  realinput::MoveInSteps(list, from, r.held);
  Settle();
}

inline void End(Rig& r) {
  const std::string first = L(r)->ItemAt(0)->Text().toStdString();
  realinput::Release(r.control, r.held);
  Settle();
  EXPECT_EQ(r.heard, "reordered " + first + " 0 1 ");
}

// A click below the last item, on no item: nothing.
inline void Click(Rig& r) {
  KestovaThumbList* list = L(r);
  const std::string order = Order(list);
  const fw::Rect& last = *list->ItemAt(list->LastIndex())->bounds;
  const QPointF p(last.Left + last.Width / 2, last.Top + last.Height + 20);
  ASSERT_LT(p.y(), list->Height()) << "no empty space below the items";
  Over(list, p);
  realinput::Click(list, p);
  Settle();
  EXPECT_EQ(r.heard, "");
  EXPECT_EQ(Order(list), order);
}

// In a column with no empty place: a click on the first enabled item in
// view presses it, and moves nothing.
inline void ClickAnItem(Rig& r) {
  r.wait(600);  // past the double press after the gesture's own press
  KestovaThumbList* list = L(r);
  const std::string order = Order(list);
  int64_t i = 0;
  while (i < list->LastIndex() && (!list->ItemAt(i)->Enabled() || Point(list, i, 0.5).y() >= list->Height())) ++i;
  const QPointF p = Point(list, i, 0.5);
  Over(list, p + QPointF(1, 1));
  realinput::Click(list, p);
  Settle();
  EXPECT_EQ(r.heard, "pressed " + list->ItemAt(i)->Text().toStdString() + " ");
  EXPECT_EQ(Order(list), order);
}

inline Row ItemDrag() { return {"ThumbListItemDrag", Hear, Begin, State, End, Click, true, false}; }

}  // namespace thumbs

// ---- The scheduling calendar: an event dragged to another day -------------------------------

namespace calendar {

using Access = KestovaVuvOzodoravTestAccess;
using EventRef = KestovaVuvOzodorav::EventRef;

inline KestovaVuvOzodorav* C(Rig& r) { return As<KestovaVuvOzodorav>(r); }

// The moves are read from the events' starts: the calendar asks EventMoved
// only of an owner that answers it, and a window's may.
inline void Hear(Rig&) {}

// The first two draggable events drawn, in drawing order, with their
// segments; the calendar painted first.
struct Drawn {
  EventRef first, second;
  fw::Rect firstBounds, secondBounds;
};

inline Drawn Events(KestovaVuvOzodorav* cal) {
  cal->grab();
  const auto& l = Access::LayoutOf(*cal);
  Drawn d;
  for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i) {
    const EventRef& e = l.eventSegmentEvents[i];
    const fw::Rect& b = l.eventSegmentBounds[i];
    if (!e || !e->IsDraggable() || b.Width < 20 || b.Height < 8) continue;
    if (!d.first) {
      d.first = e;
      d.firstBounds = b;
    } else if (!(e == d.first) && !d.second) {
      d.second = e;
      d.secondBounds = b;
    }
  }
  if (!d.first || !d.second) ADD_FAILURE() << "two draggable events are not drawn";
  return d;
}

inline std::string Starts(KestovaVuvOzodorav* cal) {
  std::string out;
  for (int64_t i = 0; i <= cal->LastEventIndex(); ++i)
    out += cal->EventAt(i)->StartDateTime()->SQLDateTime().toStdString() + " ";
  return out;
}

inline std::string State(Rig& r) { return Starts(C(r)); }

// The first event grabbed and carried a cell's width and a half to the right.
inline void Begin(Rig& r) {
  KestovaVuvOzodorav* cal = C(r);
  const Drawn d = Events(cal);
  if (!d.first) return;
  const QPointF from = Centre(d.firstBounds);
  const double day = cal->Width() / 7.0;
  r.held = from + QPointF(from.x() + 1.5 * day < cal->Width() ? 1.5 * day : -1.5 * day, 0);
  Over(cal, from);
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, r.held);
  Settle();
  EXPECT_TRUE(Access::Dragging(*cal)) << "the event is not carried";
}

inline void End(Rig& r) {
  const Drawn d = Events(C(r));
  const std::string starts = d.first ? d.first->StartDateTime()->SQLDateTime().toStdString() : std::string();
  realinput::Release(r.control, r.held);
  Settle();
  ASSERT_TRUE(d.first);
  EXPECT_NE(d.first->StartDateTime()->SQLDateTime().toStdString(), starts) << "the event did not move";
}

// A click on another event selects it and moves none.
inline void Click(Rig& r) {
  KestovaVuvOzodorav* cal = C(r);
  const std::string starts = Starts(cal);
  const Drawn d = Events(cal);
  if (!d.second) return;
  const QPointF p = Centre(d.secondBounds);
  Over(cal, p);
  realinput::Click(cal, p);
  Settle();
  EXPECT_EQ(r.heard, "");
  EXPECT_EQ(Starts(cal), starts);
  EXPECT_TRUE(cal->SelectedEvent() == d.second);
}

inline Row EventDrag() { return {"SchedulingCalendarEventDrag", Hear, Begin, State, End, Click, false, false}; }

}  // namespace calendar

// ---- The tab bar: a tab dragged along the bar -----------------------------------------------

namespace tabs {

inline KestovaTabBar* B(Rig& r) { return As<KestovaTabBar>(r); }

inline void Hear(Rig& r) {
  B(r)->ItemReordered.AddHandler([&r](const KestovaTabBar::ItemRef& item, int64_t) {
    r.heard += "reordered " + item->Text().toStdString() + " ";
  });
}

inline QPointF TabPoint(KestovaTabBar* bar, int64_t i) {
  bar->grab();  // the tabs placed as drawn
  const fw::Rect& b = *bar->ItemAt(i)->bounds;
  return {b.Left + b.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0) + double(bar->scrollOffset()),
          bar->Height() / 2.0};
}

inline std::string Order(KestovaTabBar* bar) {
  std::string out;
  for (int64_t i = 0; i <= bar->LastIndex(); ++i) out += bar->ItemAt(i)->Text().toStdString() + " ";
  return out + "selected " + std::to_string(bar->SelectedIndex());
}

inline std::string State(Rig& r) { return Order(B(r)); }

// The first tab pressed and dragged 140 points right.
inline int64_t Pressed(KestovaTabBar*) { return 0; }

inline void Begin(Rig& r) {
  KestovaTabBar* bar = B(r);
  const QPointF from = TabPoint(bar, Pressed(bar));
  r.held = from + QPointF(140, 0);
  realinput::Move(bar, from + QPointF(1, 1));
  realinput::Move(bar, from);
  Settle();
  realinput::Press(bar, from);
  realinput::MoveInSteps(bar, from, r.held);
  Settle();
}

inline void End(Rig& r) {
  const std::string dragged = B(r)->ItemAt(Pressed(B(r)))->Text().toStdString();
  realinput::Release(r.control, r.held);
  Settle();
  EXPECT_EQ(r.heard, "reordered " + dragged + " ");
}

// A click on the second tab selects it and moves none.
inline void Click(Rig& r) {
  KestovaTabBar* bar = B(r);
  const KestovaTabBar::ItemRef target = bar->ItemAt(1);
  const QPointF p = TabPoint(bar, 1);
  realinput::Move(bar, p + QPointF(1, 1));
  realinput::Move(bar, p);
  Settle();
  realinput::Click(bar, p);
  Settle();
  EXPECT_EQ(r.heard, "");
  EXPECT_TRUE(bar->SelectedItem() == target);
  EXPECT_TRUE(bar->ItemAt(1) == target);
}

inline Row TabDrag() { return {"TabBarTabDrag", Hear, Begin, State, End, Click, true, false}; }

}  // namespace tabs

// ---- The action bar: its handle dragged between two panes ----------------------------------

namespace actionbarsplit {

// The bar's width and the two panes named above it, each as left-width.
inline std::string State(Rig& r, const char* leftPane, const char* rightPane) {
  std::string state = std::to_string(r.control->Width());
  for (const char* name : {leftPane, rightPane}) {
    auto* pane = r.window->findChild<fw::DesktopUIControl*>(QString::fromLatin1(name));
    state += pane ? " " + std::to_string(pane->Left()) + "-" + std::to_string(pane->Width()) : " none";
  }
  return state;
}

// The handle at the bar's right end pressed and dragged 40 points right, a
// point at a time: every step moves the edge the two panes share (the bar's
// left edge stays, so its points stay the window's). The release raises
// Resized once; a press on the handle with no move raises it too.
inline Row Drag(const char* leftPane, const char* rightPane) {
  Row row{"ActionBarSplitDrag", nullptr, nullptr, nullptr, nullptr, nullptr, true, false};
  row.hear = [](Rig& r) { As<KestovaActionBar>(r)->Resized.AddHandler([&r] { r.heard += "resized "; }); };
  row.begin = [](Rig& r) {
    auto* bar = As<KestovaActionBar>(r);
    const QPointF from(bar->Width() - 5, bar->Height() / 2.0);
    r.held = from + QPointF(40, 0);
    Over(bar, from);
    realinput::Press(bar, from);
    realinput::MoveInSteps(bar, from, r.held);
    Settle();
    EXPECT_EQ(bar->Width(), std::lround(r.held.x()) + 5) << "the drag moved no edge";
    EXPECT_EQ(r.heard, "") << "Resized before the release";
  };
  row.state = [leftPane, rightPane](Rig& r) { return State(r, leftPane, rightPane); };
  row.end = [leftPane, rightPane](Rig& r) {
    const std::string moved = State(r, leftPane, rightPane);
    realinput::Release(r.control, r.held);
    Settle();
    EXPECT_EQ(r.heard, "resized ");
    EXPECT_EQ(State(r, leftPane, rightPane), moved);
  };
  row.click = [leftPane, rightPane](Rig& r) {
    const std::string at = State(r, leftPane, rightPane);
    const QPointF handle(r.control->Width() - 5, r.control->Height() / 2.0);
    Over(r.control, handle);
    realinput::Click(r.control, handle);
    Settle();
    EXPECT_EQ(r.heard, "resized ");
    EXPECT_EQ(State(r, leftPane, rightPane), at) << "a press with no move moved an edge";
  };
  return row;
}

}  // namespace actionbarsplit

}  // namespace lostpress
