// The cases of the notifier's slides and time-outs, the tour's tweens and
// highlight end, the animation engine, and Qt's repeat of a held press on
// the framework's scroll bar, slider and list box and on the hosts of the
// framework's bar (the scrollable area, the grid). The fixture, the ways
// and the check: TimedEnds.h.

#include "controls/containers/KestovaScrollableArea.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/grid/KestovaGridColumn.h"
#include "controls/grid/KestovaGridRow.h"
#include "controls/note/KestovaNote.h"
#include "controls/note/KestovaWindowNotifier.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/tour/KestovaTourItem.h"
#include "foundation/base/KestovaAnimator.h"

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopSlider.h"

#include "tests/controls/timedends/TimedEnds.h"
#include "tests/controls/tour/TourTestSupport.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QString>

#include <memory>
#include <string>

namespace timedends {
namespace ownends {

// Counts shared between a case's handlers and its state.
struct Counts {
  int shown = 0, hidden = 0, completed = 0, unhighlighted = 0, ended = 0, emptied = 0, steps = 0;
};

std::string Text(const char* what, int n) { return std::string(what) + "=" + std::to_string(n) + " "; }

// ---- Window notifier --------------------------------------------------------------------------------

constexpr int64_t kSlide = 100;

// The note's layout, where its close cross is.
struct LaidNote : KestovaNote {
  using KestovaNote::layout;
};

struct Notified {
  KestovaWindowNotifier* notifier = nullptr;
  LaidNote* note = nullptr;
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

Notified Notify(TimedEnds& t) {
  t.Place<fw::DesktopButton>(20, 300, 100, 30);
  t.OpenWindow();
  Notified n;
  n.notifier = new KestovaWindowNotifier;
  n.notifier->Window(t.Window());
  n.notifier->AnimationTime(kSlide);
  n.note = new LaidNote;
  n.note->Title(QStringLiteral("Saved"));
  n.note->Content(QStringLiteral("All changes are safe."));
  n.note->Compact(false);
  n.note->CloseButton(true);
  n.note->Width(300);
  n.note->Height(60);
  n.note->Style(KestovaNote::NoteStyles::NoBar);
  auto counts = n.counts;
  n.notifier->NoteShown = [counts](KestovaNote*) { ++counts->shown; };
  n.notifier->NoteHidden = [counts](KestovaNote*) { ++counts->hidden; };
  return n;
}

// What the notifier shows once it is all through: its notes and whether the
// first note is still up (a second note added last lays the stack out).
std::function<std::string()> NotifierState(const Notified& n) {
  QPointer<KestovaWindowNotifier> notifier(n.notifier);
  QPointer<KestovaNote> note(n.note);
  auto counts = n.counts;
  return [notifier, note, counts] {
    if (!notifier) return std::string("notifier gone");
    const int64_t notes = notifier->LastIndex() + 1;
    auto* later = notifier->Create(KestovaNote::NoteTypes::Success, QStringLiteral("Later"), QStringLiteral("x"));
    notifier->Add(later, 0);
    const bool up = note && !fw::Closed(note) && note->isVisible();
    return Text("shown", counts->shown) + Text("hidden", counts->hidden) + Text("notes", int(notes)) +
           (up ? "first note up" : "first note gone");
  };
}

// The program adds a note with a time-out: it slides in (NoteShown), waits
// and slides out (NoteHidden). The handler of NoteShown is the row's.
Rig NotifierShowComplete(TimedEnds& t) {
  Notified n = Notify(t);
  auto counts = n.counts;
  n.notifier->NoteShown = [&t, counts](KestovaNote*) {
    ++counts->shown;
    t.Raised();
  };
  QPointer<KestovaWindowNotifier> notifier(n.notifier);
  QPointer<LaidNote> note(n.note);
  return Timed(n.note, [notifier, note] { if (notifier && note) notifier->Add(note, 300); },
          kSlide / 2, kSlide + 300 + kSlide + 100, NotifierState(n), "shown=1 hidden=1 notes=0 first note gone");
}

// The row's handler on the notifier's NoteHidden, which counts each note
// hidden.
void RaiseOnHidden(TimedEnds& t, const Notified& n) {
  auto counts = n.counts;
  n.notifier->NoteHidden = [&t, counts](KestovaNote*) {
    ++counts->hidden;
    t.Raised();
  };
}

// The note slid in; its close cross slides it out (NoteHidden, the row's).
Rig NotifierHideComplete(TimedEnds& t) {
  Notified n = Notify(t);
  n.notifier->Add(n.note, 0);
  Pass(kSlide * 2);
  RaiseOnHidden(t, n);
  const auto cross = n.note->layout().closeRect;
  EXPECT_TRUE(cross) << "the note shows its close cross";
  const fw::Rect r = cross.value_or(fw::Rect());
  QPointer<LaidNote> note(n.note);
  const QPointF at(r.Left + r.Width / 2, r.Top + r.Height / 2);
  return Timed(n.note, [note, at] {
            if (!note) return;
            ClickAt(note, at);
          },
          kSlide / 2, kSlide + 100, NotifierState(n), "shown=1 hidden=1 notes=0 first note gone");
}

// The note slid in with a time-out, which runs: its end slides it out.
Rig NotifierTimeout(TimedEnds& t) {
  Notified n = Notify(t);
  n.notifier->Add(n.note, 300);
  Pass(kSlide + 50);
  RaiseOnHidden(t, n);
  return Timed(n.note, [] {}, 100, 200 + kSlide + 100, NotifierState(n), "shown=1 hidden=1 notes=0 first note gone");
}

// The program closes a note it showed: the notifier drops its record at the
// next turn, with nothing left to report.
Rig NotifierDropClosedNotes(TimedEnds& t) {
  Notified n = Notify(t);
  n.notifier->Add(n.note, 0);
  Pass(kSlide * 2);
  RaiseOnHidden(t, n);
  auto* other = t.Place<fw::DesktopButton>(200, 300, 100, 30);
  QPointer<LaidNote> note(n.note);
  Rig rig = Timed(other, [note] { if (note) note->Close(); }, 0, 50, NotifierState(n), "shown=1 hidden=0 notes=0 first note gone");
  rig.raises = false;
  return rig;
}

// ---- Tour -------------------------------------------------------------------------------------------

constexpr int64_t kTween = 80;
constexpr double kCardTween = 3 * kTween;

struct Touring {
  fw::Ref<KestovaTour> tour;
  fw::DesktopButton* first = nullptr;
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

Touring Tour(TimedEnds& t, int steps) {
  Touring r;
  r.first = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  auto* second = t.Place<fw::DesktopButton>(200, 20, 100, 30);
  t.OpenWindow();
  r.tour = fw::New<KestovaTour>(t.Window());
  r.tour->AnimationLength = kTween;
  fw::DesktopUIControl* targets[] = {r.first, second};
  for (int i = 0; i < steps; ++i) r.tour->Add(fw::New<KestovaTourItem>(targets[i], QStringLiteral("Title"), QStringLiteral("Message")));
  auto counts = r.counts;
  r.tour->HighlightCompleted = [counts](const KestovaTour::HighlightTarget&) { ++counts->completed; };
  r.tour->UnhighlightCompleted = [counts](const KestovaTour::HighlightTarget&) { ++counts->unhighlighted; };
  r.tour->Ended = [counts] { ++counts->ended; };
  return r;
}

std::function<std::string()> TourState(const Touring& r) {
  fw::Ref<KestovaTour> tour = r.tour;
  auto counts = r.counts;
  return [tour, counts] {
    const KestovaTour::Item step = tour->CurrentStepItem();
    KestovaTourCard* card = step ? step->card() : nullptr;
    return Text("completed", counts->completed) + Text("unhighlighted", counts->unhighlighted) +
           Text("ended", counts->ended) + Text("step", int(tour->CurrentStep())) +
           (tour->Active() ? "active " : "") + (card && card->isVisible() ? "card up" : "no card");
  };
}

// The program highlights a control for a while: the fade-in's end raises
// HighlightCompleted (the row's), the time-out's end fades it out.
Rig TourHighlightIn(TimedEnds& t) {
  Touring r = Tour(t, 0);
  auto counts = r.counts;
  r.tour->HighlightCompleted = [&t, counts](const KestovaTour::HighlightTarget&) {
    ++counts->completed;
    t.Raised();
  };
  fw::Ref<KestovaTour> tour = r.tour;
  QPointer<fw::DesktopButton> first(r.first);
  return Timed(r.first, [tour, first] { if (first) tour->Highlight(first, 300); }, kTween / 2, kCardTween + 300 + kCardTween,
          TourState(r), "completed=1 unhighlighted=1 ended=1 step=0 no card");
}

// The highlight is up; its time-out's end fades it out, whose end raises
// UnhighlightCompleted (the row's).
Rig TourHighlightEnd(TimedEnds& t) {
  Touring r = Tour(t, 0);
  r.tour->Highlight(r.first, 300);
  Pass(kCardTween);
  auto counts = r.counts;
  r.tour->UnhighlightCompleted = [&t, counts](const KestovaTour::HighlightTarget&) {
    ++counts->unhighlighted;
    t.Raised();
  };
  return Timed(r.first, [] {}, 100, 200 + kCardTween, TourState(r), "completed=1 unhighlighted=1 ended=1 step=0 no card");
}

// The card's right button, wherever the card is: Next, or Done on the last.
std::function<void()> PressNext(const fw::Ref<KestovaTour>& tour) {
  return [tour] {
    const KestovaTour::Item step = tour->CurrentStepItem();
    KestovaTourCard* card = step ? step->card() : nullptr;
    const auto where = card ? KestovaTourCardProbe::RightBounds(*card) : std::nullopt;
    EXPECT_TRUE(where) << "the card shows its button";
    if (!where) return;
    const QPointF p(where->Left + where->Width / 2, where->Top + where->Height / 2);
    ClickAt(card, p);
  };
}

// A tour of two steps, its first card up: Next fades the card out, whose
// end builds the next step's card on the window and fades it in.
Rig TourStepOut(TimedEnds& t) {
  Touring r = Tour(t, 2);
  r.tour->Start();
  Pass(kCardTween);
  Rig rig = Timed(r.first, PressNext(r.tour), kTween / 2, kCardTween * 2, TourState(r),
          "completed=0 unhighlighted=0 ended=0 step=1 active card up");
  rig.raises = false;
  return rig;
}

// A tour of one step, its card up: Done fades it out, whose end takes the
// stage down and raises Ended (the row's).
Rig TourLastStepOut(TimedEnds& t) {
  Touring r = Tour(t, 1);
  r.tour->Start();
  Pass(kCardTween);
  auto counts = r.counts;
  r.tour->Ended = [&t, counts] {
    ++counts->ended;
    t.Raised();
  };
  return Timed(r.first, PressNext(r.tour), kTween / 2, kCardTween + 100, TourState(r),
          "completed=0 unhighlighted=0 ended=1 step=0 no card");
}

// ---- Animation engine -------------------------------------------------------------------------------

// A program's engine playing for a control of the window: its operation's
// end raises AnimationComplete (the row's), then QueueEmptied.
Rig EngineComplete(TimedEnds& t) {
  auto* button = t.Place<fw::DesktopButton>(20, 20, 100, 30);
  t.OpenWindow();
  auto engine = fw::New<KestovaAnimator>(button);
  auto counts = std::make_shared<Counts>();
  engine->AnimationComplete = [&t, counts](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&) {
    ++counts->completed;
    t.Raised();
  };
  engine->AnimationProgress = [button](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&, double, double v) {
    button->Left(int(v));  // the program moves its button
  };
  engine->QueueEmptied = [counts](KestovaAnimator&) { ++counts->emptied; };
  return Timed(button, [engine] {
            engine->AddAnimation(fw::New<KestovaAnimatorOperation>(QStringLiteral("left"), 20, 220, 200.0,
                                                                   KestovaAnimator::Easings::Linear));
            engine->Play();
          },
          100, 200, [engine, counts, button] {
            return Text("completed", counts->completed) + Text("emptied", counts->emptied) +
                   Text("queued", int(engine->OperationCount(false))) + Text("left", button->Left());
          },
          "completed=1 emptied=1 queued=0 left=220 ");
}

// ---- Held presses Qt repeats ------------------------------------------------------------------------

QAbstractSlider* NativeOf(QWidget* control) {
  auto* native = control->findChild<QAbstractSlider*>();
  EXPECT_TRUE(native) << "the control hosts Qt's range";
  return native;
}

// A framework range control of width by height over a range of 1000,
// held at its far end; a step is a line's on a vertical one, a page's on a
// horizontal one. Each step's ValueChanged is the row's.
template <class Range>
Rig HeldRange(TimedEnds& t, int width, int height) {
  auto* range = t.Place<Range>(20, 20, width, height);
  range->MaximumValue(1000);
  t.OpenWindow();
  QAbstractSlider* native = NativeOf(range);
  if (!native) return NotBuilt(range);
  const bool vertical = height > width;
  Rig rig = Held(range, native, FarEnd(native, vertical), vertical ? native->singleStep() : native->pageStep());
  range->ValueChanged = [&t] { t.Raised(); };
  return rig;
}

// The framework's bar: a press on its down arrow steps, and steps again
// while held.
Rig ScrollbarArrow(TimedEnds& t) { return HeldRange<fw::DesktopScrollbar>(t, 16, 200); }

// The framework's slider: a press beside its thumb pages towards the
// pointer, and again while held.
Rig SliderPage(TimedEnds& t) { return HeldRange<fw::DesktopSlider>(t, 300, 24); }

// A host's own vertical bar held at its down arrow; shown says what the
// host must show.
Rig HeldArrowOf(fw::DesktopUIControl* host, fw::DesktopScrollbar* bar, const char* shown) {
  EXPECT_TRUE(bar && bar->isVisible()) << shown;
  QAbstractSlider* native = bar ? NativeOf(bar) : nullptr;
  if (!native) return NotBuilt(host);
  return Held(host, native, FarEnd(native, true), native->singleStep());
}

// The scrollable area's vertical bar: each step scrolls the content
// (Scrolled, the row's).
Rig ScrollableAreaArrow(TimedEnds& t) {
  auto* area = t.Place<KestovaScrollableArea>(20, 20, 300, 200);
  area->ScrollbarVisibility(KestovaScrollableArea::ScrollbarVisibilities::AlwaysVisible);
  auto* content = new fw::DesktopContainer;
  content->Width(280);
  content->Height(4000);
  area->Opening = [area, content] { area->Container(content); };
  t.OpenWindow();
  Rig rig = HeldArrowOf(area, area->VerticalScrollbar(), "the area shows its vertical bar");
  area->Scrolled = [&t] { t.Raised(); };
  return rig;
}

// The grid's vertical bar over two hundred rows: each step scrolls the grid
// (Scroll, the row's).
Rig GridArrow(TimedEnds& t) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  for (int i = 0; i < 200; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value("v", fw::Variant(i));
    grid->AddRow(row);
  }
  t.OpenWindow();
  Rig rig = HeldArrowOf(grid, grid->ScrollbarVertical(), "the grid shows its vertical bar");
  grid->Scroll = [&t] { t.Raised(); };
  return rig;
}

// The framework's list box with a cell in edit: the first step of its own
// bar commits the edit (CellAction, the row's); every step scrolls.
Rig ListBoxArrow(TimedEnds& t) {
  auto* list = t.Place<fw::DesktopListBox>(20, 20, 300, 200);
  for (int i = 0; i < 200; ++i) list->AddRow(QStringLiteral("Row %1").arg(i));
  t.OpenWindow();
  QAbstractSlider* bar = nullptr;
  for (auto* b : list->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
  EXPECT_TRUE(bar) << "the list shows its vertical bar";
  if (!bar) return NotBuilt(list);
  Rig rig = Held(list, bar, FarEnd(bar, true), bar->singleStep());
  list->EditCellAt(0, 0);
  list->CellAction = [&t](int64_t, int) { t.Raised(); };
  return rig;
}

const Case<TimedEnds> kCases[] = {
    {"KestovaWindowNotifier_OnComplete_showComplete", NotifierShowComplete},
    {"KestovaWindowNotifier_OnComplete_hideComplete", NotifierHideComplete},
    {"KestovaWindowNotifier_timer", NotifierTimeout},
    {"KestovaWindowNotifier_dropClosedNotes", NotifierDropClosedNotes},
    {"KestovaTour_animator_AnimationComplete_ByAHighlight", TourHighlightIn},
    {"KestovaTour_animator_AnimationComplete_ByATourStep", TourStepOut},
    {"KestovaTour_animator_AnimationComplete_ByTheLastStep", TourLastStepOut},
    {"KestovaTour_kHighlightEndKey", TourHighlightEnd},
    {"KestovaAnimator_timer", EngineComplete},
    {"DesktopRangeControl_valueChanged_Scrollbar", ScrollbarArrow},
    {"DesktopRangeControl_valueChanged_Slider", SliderPage},
    {"DesktopRangeControl_valueChanged_ScrollableAreaScrolled", ScrollableAreaArrow},
    {"DesktopRangeControl_valueChanged_GridScroll", GridArrow},
    {"DesktopListBox_valueChanged", ListBoxArrow},
};

}  // namespace ownends

TEST_P(TimedEnds, EndsAsTheWindowAndTheHandlerLeaveIt) { Check(); }

INSTANTIATE_TEST_SUITE_P(Ends, TimedEnds, ::testing::ValuesIn(Rows(ownends::kCases)), RowName<TimedEnds>);

}  // namespace timedends
