#pragma once
// The table over what a control ends by itself: a timer, an animation, a
// delayed call or Qt's own repeat of a held press, whose end raises a
// program's handler (tests/support/scripts/timed_sites.py finds each one; a
// case is named after its site, "Class_site", and what it ends in). Each
// case runs five ways:
//
//   Plain                the end's handler returns: the state the case names
//   ClosedWhileItRuns    the program asks its user while it runs, and the
//                        window closes under the question while the time
//                        passes: nothing raised, drawn, moved or added on the
//                        window after the close, and the window freed after
//   ModalFromTheHandler  the handler asks its user: the same state once
//                        answered; a press held is let go inside the
//                        question, and nothing steps after (nor while asked)
//   PopUpFromTheHandler  the handler pops a menu up, which the user leaves
//                        unchosen: the same, the press let go in the menu
//   HandlerThrows        the handler throws: one report at the barrier, and
//                        the state of a plain return
//
// Real input on a shown window, each control alone (TimedEnds) and inside
// its demonstration window (TimedEndsInWindow). The controls' timers run on
// the fixture's fake clock; Qt's own repeat of a held press runs on the
// real one.

#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageDialog.h"

#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Menus.h"
#include "tests/support/RealInput.h"
#include "tests/support/RowInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace timedends {

enum class Way { Plain, ClosedWhileItRuns, ModalFromTheHandler, PopUpFromTheHandler, HandlerThrows };

inline const char* Name(Way w) {
  switch (w) {
    case Way::Plain: return "Plain";
    case Way::ClosedWhileItRuns: return "ClosedWhileItRuns";
    case Way::ModalFromTheHandler: return "ModalFromTheHandler";
    case Way::PopUpFromTheHandler: return "PopUpFromTheHandler";
    case Way::HandlerThrows: break;
  }
  return "HandlerThrows";
}

// Long enough for Qt's repeat of a held press to step a few times (its
// first step 500 ms after the press, then every 50 ms).
constexpr int kRepeatMs = 800;

// A case's control on the shown window, and what it starts.
struct Rig {
  fw::DesktopUIControl* control = nullptr;  // watched after the close
  std::function<void()> start;              // begins what ends by itself
  double lead = 0;                          // fake-clock ms it runs before the question (ClosedWhileItRuns)
  double runs = 0;                          // fake-clock ms until its end, and what follows it, are through
  std::function<std::string()> state;       // what the end left (not for a held press)
  std::string expected;                     // that state after a plain return
  // That state once a question took the pointer, where the question itself
  // changes it (a control that follows the pointer); empty: the same.
  std::string expectedAfterAQuestion;
  // A held press: start leaves the button held (Qt repeats it while
  // held), release lets it go where it was pressed, and steps counts the
  // steps the repeat took so far.
  std::function<void()> release;
  std::function<int()> steps;
  // Whether the end raises the row's event at all (a note its owner closed
  // leaves nothing to report), and whether a held press steps again and
  // again (a long press raises once).
  bool raises = true;
  bool repeats = true;
  bool held() const { return static_cast<bool>(release); }
};

// A case that ends by itself on the clock.
inline Rig Timed(fw::DesktopUIControl* control, std::function<void()> start, double lead, double runs,
                 std::function<std::string()> state, std::string expected) {
  Rig rig;
  rig.control = control;
  rig.start = std::move(start);
  rig.lead = lead;
  rig.runs = runs;
  rig.state = std::move(state);
  rig.expected = std::move(expected);
  return rig;
}

// A case whose set-up failed (its failure recorded): nothing to run.
inline Rig NotBuilt(fw::DesktopUIControl* control) {
  return Timed(control, [] {}, 0, 0, [] { return std::string("not built"); }, "built");
}

// What the rows count, whichever fixture runs them.
struct Tally {
  Way way = Way::Plain;
  bool closed = false;     // the window closed
  bool released = false;   // a held press let go
  int raised = 0;          // raises of the end's event
  int afterClose = 0;      // raises, and changes on the window, after the close
  int handled = 0;         // raises the handler acted on (the first)
  int stepsWhileAsked = -1, stepsAtRelease = -1;
  int paintsAfterClose = 0;
};

// Counts what the closed window still shows of the control: paints, moves
// and sizes of the control, controls added to the window.
class AfterClose : public QObject {
 public:
  AfterClose(Tally& tally, QWidget* control, QWidget* window) : QObject(control), tally_(tally), window_(window) {
    control->installEventFilter(this);
    if (window) window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!tally_.closed) return false;
    switch (e->type()) {
      case QEvent::Paint:
        ++tally_.paintsAfterClose;
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (watched != window_) ++tally_.paintsAfterClose;
        break;
      case QEvent::ChildAdded:
        if (watched == window_ && static_cast<QChildEvent*>(e)->child()->isWidgetType()) ++tally_.paintsAfterClose;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  Tally& tally_;
  QPointer<QWidget> window_;
};

// A press held at p on the native range part: the pointer is led there
// first (what a move there raises comes before the row's handler is set),
// the steps are read from the part's value (a step of `unit`), and the
// release lets go there.
inline Rig Held(fw::DesktopUIControl* control, QAbstractSlider* part, QPointF p, int unit) {
  QPointer<QAbstractSlider> range(part);
  const int from = part->value();
  realinput::Move(part, p - QPointF(0, 2));
  realinput::Move(part, p);
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  QPointer<QWidget> at(part);
  Rig rig;
  rig.control = control;
  rig.start = [at, p] {
    if (at) realinput::Press(at, p);
  };
  rig.release = [at, p] {
    if (at) realinput::Release(at, p);
  };
  rig.steps = [range, from, unit] { return range ? (range->value() - from) / unit : -1; };
  return rig;
}

// The lower arrow of a vertical bar, or the far end of a horizontal slider.
inline QPointF FarEnd(QWidget* w, bool vertical) {
  return vertical ? QPointF(w->width() / 2.0, w->height() - 6.0) : QPointF(w->width() - 10.0, w->height() / 2.0);
}

// The question the program asks: a real message box, answered by its user
// with its first button once up; whenUp runs first, inside the box's loop.
inline void Ask(QObject* context, std::function<void()> whenUp) {
  closewait::AnswerQuestion(context, std::move(whenUp));
  fw::MessageDialog dialog;
  dialog.Message(QStringLiteral("Go on?"));
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  (void)dialog.ShowModal();
}

// A click at p as a user's hand makes it.
inline void ClickAt(QWidget* w, QPointF p) { rowinput::Click(w, p); }

using rowinput::Pass;

// The handler of the end's event, as the row's way has it.
inline void Raised(Tally& t, QObject* timers, const Rig* rig) {
  ++t.raised;
  if (t.closed) {
    ++t.afterClose;
    return;
  }
  if (t.handled++) return;
  if (t.way == Way::HandlerThrows) throw fw::RuntimeException(QStringLiteral("thrown by the handler"));
  if (t.way == Way::PopUpFromTheHandler) {
    // The menu takes the pointer; a press held is let go over it, and
    // Escape closes it unchosen.
    testmenu::WhenMenuIsUp(timers, [&t, rig](QMenu* menu) {
      if (rig && rig->held()) {
        const int atAsk = rig->steps();
        Pass(rig->runs);
        kestova::test::RunEventsFor(kRepeatMs);
        t.stepsWhileAsked = rig->steps() - atAsk;
        realinput::Release(menu, QPointF(menu->width() / 2.0, menu->height() / 2.0));
        t.released = true;
        t.stepsAtRelease = rig->steps();
      }
      if (menu) testmenu::EscapeMenu(menu);
    });
    auto base = fw::New<fw::DesktopMenuItem>();
    base->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Entry")));
    (void)base->PopUp();
    return;
  }
  if (t.way != Way::ModalFromTheHandler) return;
  Ask(timers, [&t, rig] {
    if (!rig || !rig->held()) return;
    // The question is up with the button still held: Qt's repeat would
    // step now. Then the user lets go, inside the question.
    const int atAsk = rig->steps();
    Pass(rig->runs);
    kestova::test::RunEventsFor(kRepeatMs);
    t.stepsWhileAsked = rig->steps() - atAsk;
    if (QWidget* box = QApplication::activeModalWidget()) {
      realinput::Release(box, QPointF(box->width() / 2.0, 4));
      t.released = true;
      t.stepsAtRelease = rig->steps();
    }
  });
}

template <typename Fixture>
void CheckWay(Fixture& f, const Rig& rig, fw::DesktopWindow* shown) {
  Tally& t = f.tally;
  QPointer<fw::DesktopWindow> window(shown);
  QPointer<QWidget> control(rig.control);
  new AfterClose(t, rig.control, shown);
  if (t.way == Way::ClosedWhileItRuns) {
    rig.start();
    Pass(rig.lead);
    // The program asks its user while the end is still to come; meanwhile
    // the window closes, the time passes, and a held press is let go.
    int widgets = -1, widgetsAfter = -1;
    Ask(f.timers, [&t, &rig, window, &widgets, &widgetsAfter] {
      t.closed = true;
      if (window) widgets = int(window->findChildren<QWidget*>().size());
      if (window) window->Close();
      Pass(rig.runs);
      if (window) widgetsAfter = int(window->findChildren<QWidget*>().size());
      if (rig.held()) {
        kestova::test::RunEventsFor(kRepeatMs);
        if (QWidget* box = QApplication::activeModalWidget()) realinput::Release(box, QPointF(box->width() / 2.0, 4));
        t.released = true;
      }
    });
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(t.afterClose, 0) << "nothing is raised after the close";
    EXPECT_EQ(t.paintsAfterClose, 0) << "nothing is drawn, moved or added on the closed window";
    EXPECT_LE(widgetsAfter, widgets) << "no control is put on the closed window";
    closewait::ExpectFreed(window, control);
    return;
  }
  rig.start();
  if (rig.held()) {
    // Held: the press repeats until its release (Qt's repeat on the real
    // clock, a drawn control's on the fixture's).
    Pass(rig.runs);
    kestova::test::RunEventsFor(kRepeatMs);
    if (!t.released) {
      t.stepsAtRelease = rig.steps();
      rig.release();
      t.released = true;
    }
    Pass(rig.runs);
    kestova::test::RunEventsFor(kRepeatMs);
    EXPECT_GE(t.raised, 1) << "the press raised";
    EXPECT_EQ(rig.steps() - t.stepsAtRelease, 0) << "no step after the release";
    if (t.way == Way::Plain) {
      EXPECT_GE(t.stepsAtRelease, rig.repeats ? 2 : 1) << "the held press steps while held";
    }
    if (t.way == Way::ModalFromTheHandler || t.way == Way::PopUpFromTheHandler) {
      EXPECT_TRUE(t.released) << "let go inside the question or the menu";
      EXPECT_EQ(t.stepsWhileAsked, 0) << "no step while the question or the menu is up";
    }
  } else {
    Pass(rig.lead + rig.runs);
    if (rig.raises) {
      EXPECT_GE(t.raised, 1) << "the end raised";
    }
    const bool asked = (t.way == Way::ModalFromTheHandler || t.way == Way::PopUpFromTheHandler) &&
                       !rig.expectedAfterAQuestion.empty();
    EXPECT_EQ(rig.state(), asked ? rig.expectedAfterAQuestion : rig.expected) << "the state a plain return leaves";
  }
  EXPECT_EQ(f.TakeCaught().size(), t.way == Way::HandlerThrows && rig.raises ? 1u : 0u)
      << "one report at the barrier";
  // The control may go by its own end (a note slid out); the window stays.
  EXPECT_TRUE(window) << "nothing closed";
}

// The row: a case and its way.
template <typename Fixture>
struct Case {
  const char* name;
  std::function<Rig(Fixture&)> build;
};
template <typename Fixture>
struct Row {
  Case<Fixture> c;
  Way way;
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.c.name << "/" << Name(r.way); }
};

template <typename Fixture, std::size_t N>
std::vector<Row<Fixture>> Rows(const Case<Fixture> (&cases)[N]) {
  std::vector<Row<Fixture>> rows;
  for (const Case<Fixture>& c : cases)
    for (Way w : {Way::Plain, Way::ClosedWhileItRuns, Way::ModalFromTheHandler, Way::PopUpFromTheHandler,
                  Way::HandlerThrows})
      rows.push_back({c, w});
  return rows;
}

// "Class_site_..._Way": timed_sites.py finds a site's rows by the head.
template <typename Fixture>
std::string RowName(const ::testing::TestParamInfo<Row<Fixture>>& info) {
  return std::string(info.param.c.name) + "_" + Name(info.param.way);
}

// ---- Each control alone, on the fixture's window --------------------------------------------------

class TimedEnds : public kestova::test::ControlTest, public ::testing::WithParamInterface<Row<TimedEnds>> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  fw::DesktopWindow* Window() const { return window_; }
  void OpenWindow() {
    Open();
    ASSERT_TRUE(kestova::test::WaitFor([this] { return !window_ || window_->isActiveWindow(); }, 5000));
    QCoreApplication::processEvents();
  }
  // The end's handler, for the case to attach.
  void Raised() { timedends::Raised(tally, timers, &rig_); }
  using ControlTest::TakeCaught;
  void Check() {
    tally.way = GetParam().way;
    rig_ = GetParam().c.build(*this);
    ASSERT_NE(rig_.control, nullptr);
    CheckWay(*this, rig_, window_);
  }

  Tally tally;
  QObject* timers = new QObject;

 protected:
  void TearDown() override {
    rowinput::EndRow(timers, window_);
    ControlTest::TearDown();
  }

 private:
  Rig rig_;
};

// ---- Inside the demonstration windows, opened from their cards -----------------------------------

class TimedEndsInWindow : public demotest::DemoFromMainWindow,
                          public ::testing::WithParamInterface<Row<TimedEndsInWindow>> {
 public:
  template <typename W>
  W* OpenWindow(const QString& product) {
    W* w = OpenDemo<W>(product);
    EXPECT_NE(w, nullptr) << product.toStdString() << "'s window opens and becomes active";
    demo_ = w;
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    return w;
  }
  fw::DesktopWindow* Demo() const { return demo_; }
  void Raised() { timedends::Raised(tally, timers, &rig_); }
  using ControlTest::TakeCaught;
  void Check() {
    tally.way = GetParam().way;
    rig_ = GetParam().c.build(*this);
    ASSERT_NE(demo_, nullptr);
    ASSERT_NE(rig_.control, nullptr);
    ASSERT_TRUE(demo_->isAncestorOf(rig_.control)) << "the control stands in its demonstration window";
    CheckWay(*this, rig_, demo_);
  }

  Tally tally;
  QObject* timers = new QObject;

 protected:
  void SetUp() override;
  void TearDown() override {
    rowinput::EndRow(timers, demo_);
    DemoFromMainWindow::TearDown();
  }

 private:
  QPointer<fw::DesktopWindow> demo_;
  Rig rig_;
};

}  // namespace timedends
