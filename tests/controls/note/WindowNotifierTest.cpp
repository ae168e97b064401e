// The window notifier on the fake clock: where a note starts and where it
// slides to for each place, the count-down bar and its timers, the stack's
// layout and its overflow, the time-out, closing and removal (with the
// events each raises exactly once), the shared count, look-ups and
// iteration.

#include "controls/note/KestovaWindowNotifier.h"
#include "foundation/base/KestovaAnimatorControl.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopWindow.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Positions = KestovaWindowNotifier::Positions;

// Fixture of the tests below. The base class supplies the window and the fake clock; this one adds
// a log in which each shown or hidden event leaves a line such as "shown a", so a test can check
// the order and the number of events in one comparison.
class NotifierTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    KestovaWindowNotifier::NotificationCount(0);  // shared by every notifier of the process
  }
  // The base teardown runs first, because the ticks that follow are meant for slides it has just
  // stopped. 10000 ms is far longer than the default slide of 500.
  void TearDown() override {
    ControlTest::TearDown();
    // A slide stopped with its window winds down on the clock's next ticks
    // and then lets itself go, as it does on the real clock.
    Advance(10000);
  }
  // Sizes the window before opening it, since the notifier derives its positions from the window's
  // width and height. The handlers write to the fixture's log, so a notifier built by hand in a
  // test logs nothing unless it sets its own.
  KestovaWindowNotifier* Notifier(int windowWidth, int windowHeight) {
    window_->Width(windowWidth);
    window_->Height(windowHeight);
    Open();
    auto* notifier = new KestovaWindowNotifier;
    notifier->Window(window_);
    notifier->NoteShown = [this](KestovaNote* n) { log.push_back("shown " + n->Title()); };
    notifier->NoteHidden = [this](KestovaNote* n) { log.push_back("hidden " + n->Title()); };
    return notifier;
  }
  // A note of a fixed size, not fitting its height.
  static KestovaNote* NewNote(const QString& title, int width, int height) {
    auto* note = new KestovaNote(title, QString());
    note->Width(width);
    note->Height(height);
    return note;
  }
  // Finds a record by walking the notifier, as the tests have no direct access by index. An index
  // outside the list leaves the result null. The shared pointer keeps the record readable after
  // the notifier has dropped it, which the count-down test relies on.
  static std::shared_ptr<const KestovaWindowNotifier::Record> RecordOf(KestovaWindowNotifier* n, int64_t index) {
    std::shared_ptr<const KestovaWindowNotifier::Record> found;
    int64_t i = 0;
    // The walk runs to its end even after a match: the notifier iterates with a cursor of its own,
    // and a finished walk leaves that before the first record.
    for (const auto& record : *n) {
      if (i++ == index) found = record;
    }
    return found;
  }
  std::vector<QString> log;
};

TEST_F(NotifierTest, Defaults) {
  auto* n = Notifier(600, 400);
  EXPECT_EQ(n->AnimationTime(), 500);
  EXPECT_EQ(n->Easing(), KestovaAnimator::Easings::Linear);
  EXPECT_EQ(n->Margin(), 5);
  EXPECT_EQ(n->Position(), Positions::TopLeft);
  EXPECT_TRUE(n->ShowCountInDock());
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 0);
  EXPECT_EQ(n->LastIndex(), -1);
  EXPECT_EQ(n->NoteAt(0), nullptr);
  EXPECT_EQ(n->IndexOf(nullptr), -1);
  // Removing from an empty list and adding a null note must both pass quietly and leave the list
  // empty.
  n->RemoveAll();
  n->RemoveAt(0);
  n->Add(nullptr, 100);
  EXPECT_EQ(n->LastIndex(), -1);
}

TEST_F(NotifierTest, ATimeOutMakesACountDownBarAlongTheBottom) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  n->Add(note, 5000);
  const auto record = RecordOf(n, 0);
  ASSERT_TRUE(record && record->bar && record->progressTimer);
  EXPECT_EQ(record->bar->Value(), 100);
  EXPECT_EQ(record->bar->Maximum(), 100);
  EXPECT_EQ(record->bar->Height(), 5);
  // The bar is inset 3 on both sides, 200 - 2 * 3 = 194, and its height of 5 puts its top at 60 -
  // 5 = 55 within the note.
  EXPECT_EQ(record->bar->Width(), 194);
  EXPECT_EQ(record->bar->Left(), note->Left() + 3);
  EXPECT_EQ(record->bar->Top(), note->Top() + 55);
  EXPECT_EQ(record->progressTimer->Period(), 10);
  EXPECT_EQ(record->timer->RunMode(), fw::Timer::RunModes::Off);  // idle until shown
  // A time-out 240 times as long only doubles the period, from 10 to 20.
  n->Add(NewNote("b", 200, 60), 1'200'000);
  EXPECT_EQ(RecordOf(n, 1)->progressTimer->Period(), 20);
}

// Runs with time-outs that mean "stay until removed": zero and a negative value.
class NoTimeOut : public NotifierTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(NoTimeOut, NoBarAndTheNoteStays) {
  auto* n = Notifier(600, 400);
  n->Add(NewNote("a", 200, 60), GetParam());
  const auto record = RecordOf(n, 0);
  EXPECT_FALSE(record->bar);
  EXPECT_FALSE(record->progressTimer);
  // The record keeps the value as given; -1 isn't turned into 0.
  EXPECT_EQ(record->timeout, GetParam());
  Advance(5000);
  EXPECT_EQ(n->LastIndex(), 0);
  EXPECT_EQ(log, std::vector<QString>{"shown a"});
}

INSTANTIATE_TEST_SUITE_P(ZeroOrBelow, NoTimeOut, ::testing::Values(0, -1));

// A zero width becomes the window's width less a margin on each side, 600 - 2 * 5 = 590. The
// greatest height is the window's own, without margins.
TEST_F(NotifierTest, ANoteWithoutASizeTakesTheWindowsWidthAndHeight35) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 0, 0);
  n->Add(note, 0);
  EXPECT_EQ(note->Width(), 590);
  EXPECT_EQ(note->Height(), 35);
  EXPECT_EQ(note->MaxHeight(), 400);
  EXPECT_EQ(note->TitleSize(), 12);
  EXPECT_EQ(note->ContentSize(), 12);
}

// One place with the note's size and the top left corner expected before and after the slide, in a
// window of 600 by 400 with the default margin of 5.
struct SlideCase {
  Positions position;
  int width, height;
  fw::Point start, end;
};
class Slide : public NotifierTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, StartsOutsideAndSlidesIn) {
  const SlideCase& c = GetParam();
  auto* n = Notifier(600, 400);
  n->Position(c.position);
  KestovaNote* note = NewNote("a", c.width, c.height);
  n->Add(note, 0);
  EXPECT_EQ(fw::Point(note->Left(), note->Top()), c.start);
  // Halfway through the 500 ms slide nothing may be logged, because the shown event belongs to its
  // end. The next 300 ms bring the clock to 550, just past it.
  Advance(250);
  EXPECT_EQ(log, std::vector<QString>{});
  Advance(300);
  EXPECT_EQ(fw::Point(note->Left(), note->Top()), c.end);
  EXPECT_EQ(log, std::vector<QString>{"shown a"});
}

// The corner places slide in sideways, the centre ones vertically. At the right, 600 - 200 - 5 =
// 395; at the bottom, 400 - 60 - 5 = 335. The odd width of 301 checks the rounding: (600 - 301) /
// 2 = 149.5 becomes 149.
INSTANTIATE_TEST_SUITE_P(Positions, Slide,
                         ::testing::Values(SlideCase{Positions::TopLeft, 200, 60, {-200, 5}, {5, 5}},
                                           SlideCase{Positions::TopCenter, 301, 60, {149, -60}, {149, 5}},
                                           SlideCase{Positions::TopRight, 200, 60, {600, 5}, {395, 5}},
                                           SlideCase{Positions::BottomLeft, 200, 60, {-200, 335}, {5, 335}},
                                           SlideCase{Positions::BottomCenter, 200, 60, {200, 400}, {200, 335}},
                                           SlideCase{Positions::BottomRight, 200, 60, {600, 335}, {395, 335}}));

// The tops are listed in adding order, so the first belongs to the oldest note.
struct StackCase {
  Positions position;
  std::vector<int> tops;
};
class Stack : public NotifierTest, public ::testing::WithParamInterface<StackCase> {};

// Oldest first: the newest sits a margin from the edge, each older one a
// slot (its height and the margin) farther in.
TEST_P(Stack, ThreeNotesStackFromTheEdge) {
  auto* n = Notifier(400, 300);
  n->Margin(10);
  n->Position(GetParam().position);
  // Every note has its own width and height, so a slot computed from the wrong note's size gives a
  // wrong top or left.
  std::vector<KestovaNote*> notes = {NewNote("a", 150, 50), NewNote("b", 160, 60), NewNote("c", 170, 70)};
  for (KestovaNote* note : notes) n->Add(note, 0);
  Advance(600);
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i]->Top(), GetParam().tops[i]) << i;
    // Knows just the two corners instantiated below; another position needs its own formula here.
    // At the right, note a gives 400 - 150 - 10 = 240.
    const int left = GetParam().position == Positions::TopLeft ? 10 : 400 - notes[i]->Width() - 10;
    EXPECT_EQ(notes[i]->Left(), left) << i;
  }
}

// From the top: c at 10, b at 10 + 70 + 10 = 90, a at 90 + 60 + 10 = 160. From the bottom of 300:
// c at 300 - 70 - 10 = 220, b at 220 - 60 - 10 = 150, a at 150 - 50 - 10 = 90.
INSTANTIATE_TEST_SUITE_P(Corners, Stack,
                         ::testing::Values(StackCase{Positions::TopLeft, {160, 90, 10}},
                                           StackCase{Positions::BottomRight, {90, 150, 220}}));

class Overflow : public NotifierTest, public ::testing::WithParamInterface<Positions> {};

// In a height of 150, note a would land at 160 from the top, or at -60 from the bottom, so it has
// to go. Note b is the boundary case: it spans 90 to 150, or 0 to 60, touching the window's edge
// without a margin, and still counts as fitting.
TEST_P(Overflow, TheOldestSlidesOutOfAWindowTooLow) {
  auto* n = Notifier(400, 150);
  n->Margin(10);
  n->Position(GetParam());
  std::vector<KestovaNote*> notes = {NewNote("a", 150, 50), NewNote("b", 160, 60), NewNote("c", 170, 70)};
  for (KestovaNote* note : notes) n->Add(note, 0);
  // Long enough for the slides in and the slide out that follows for the oldest note.
  Advance(1500);
  EXPECT_EQ(std::count(log.begin(), log.end(), "hidden a"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "hidden b"), 0);
  EXPECT_EQ(n->LastIndex(), 1);
  const bool top = GetParam() == Positions::TopLeft;
  EXPECT_EQ(notes[1]->Top(), top ? 90 : 0);
  EXPECT_EQ(notes[2]->Top(), top ? 10 : 70);
}

INSTANTIATE_TEST_SUITE_P(Edges, Overflow, ::testing::Values(Positions::TopLeft, Positions::BottomRight));

TEST_F(NotifierTest, TheBarCountsDownAndTheNoteLeavesAtTheTimeOut) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  n->Add(note, 10'000);
  const auto record = RecordOf(n, 0);
  while (log.empty()) Advance(10);  // until shown
  // Time is measured from the shown event, found to within one step of 10 ms. A quarter of 10000
  // ms leaves 75 of 100; 10 ms are worth 0.1, hence the tolerance of 0.11.
  Advance(2500);
  EXPECT_NEAR(record->bar->Value(), 75, 0.11);
  // 2500 + 7490 = 9990, the last step before the time-out: the note must still be there and at
  // rest. The 20 ms after it cross the limit.
  Advance(7490);
  EXPECT_EQ(n->LastIndex(), 0);
  EXPECT_FALSE(record->isAnimating);
  Advance(20);
  EXPECT_TRUE(record->isAnimating);  // sliding out
  Advance(300);
  EXPECT_EQ(record->bar->Value(), 0);  // never below 0 while it leaves
  // Together with the 300 ms before, this outlasts the 500 ms slide, so the hidden event is due
  // and the record is gone from the list.
  Advance(300);
  EXPECT_EQ(log, (std::vector<QString>{"shown a", "hidden a"}));
  EXPECT_EQ(n->LastIndex(), -1);
}

// Removal comes 200 ms into a slide of 500. The clock then runs to 1700, past the 1500 at which an
// undisturbed note would have reached its time-out, so a time-out still pending would show up as a
// second event.
TEST_F(NotifierTest, ClosingDuringTheSlideInHidesWithoutShowing) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  n->Add(note, 1000);
  Advance(200);
  n->Remove(note);
  Advance(1500);
  EXPECT_EQ(log, std::vector<QString>{"hidden a"});
}

TEST_F(NotifierTest, RemovingTwiceHidesOnce) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  n->Add(note, 0);
  Advance(600);
  n->Remove(note);
  Advance(100);
  // The note is still sliding out here; a second removal must neither restart the slide nor raise
  // another hidden event.
  n->Remove(note);
  Advance(1000);
  EXPECT_EQ(log, (std::vector<QString>{"shown a", "hidden a"}));
  n->Remove(note);  // gone: nothing
  n->RemoveAt(-1);
  n->RemoveAt(0);
}

// The close starts in the note itself, yet it has to go through the notifier's slide-out, so that
// the hidden event is still raised once.
TEST_F(NotifierTest, TheCloseCrossSlidesTheNoteOutInsteadOfRollingIt) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  note->CloseButton(true);
  n->Add(note, 0);
  Advance(600);
  testinput::Click(note, QPointF(200 - 10 - 9, 30));
  EXPECT_EQ(note->Height(), 60);
  Advance(1000);
  EXPECT_EQ(log, (std::vector<QString>{"shown a", "hidden a"}));
}

TEST_F(NotifierTest, TheNotesEventsAreForwardedWithTheNote) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  note->ButtonText("Go");
  std::vector<KestovaNote*> pressed, buttons;
  n->NotePressed = [&](KestovaNote* x) { pressed.push_back(x); };
  n->NoteButtonPressed = [&](KestovaNote* x) { buttons.push_back(x); };
  n->Add(note, 0);
  Advance(600);
  // The first click lands on the note's body, the second on its button. Each list must end with a
  // single entry: pressing the button doesn't count as pressing the note, nor the other way round.
  testinput::Click(note, QPointF(3, 3));
  Advance(600);
  testinput::Click(note, QPointF(200 - 10 - 5, 30));
  EXPECT_EQ(pressed, std::vector<KestovaNote*>{note});
  EXPECT_EQ(buttons, std::vector<KestovaNote*>{note});
}

// The second Add comes while the note is still sliding in. It must add no record, leave the shared
// count at 1 and cause no second shown event.
TEST_F(NotifierTest, AddingANoteShownAlreadyDoesNothing) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  n->Add(note, 0);
  n->Add(note, 0);
  EXPECT_EQ(n->LastIndex(), 0);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 1);
  Advance(600);
  EXPECT_EQ(log, std::vector<QString>{"shown a"});
}

// Counted once per note added, uncounted once when its slide-out ends.
TEST_F(NotifierTest, TheSharedCountRisesAndFallsOncePerNote) {
  auto* first = Notifier(600, 400);
  auto* second = new KestovaWindowNotifier;
  second->Window(window_);
  auto* silent = new KestovaWindowNotifier;
  silent->Window(window_);
  // A notifier with this switched off leaves its notes out of the shared count, which is why three
  // notes give 2 below.
  silent->ShowCountInDock(false);
  first->Add(NewNote("a", 200, 60), 0);
  second->Add(NewNote("b", 200, 60), 0);
  silent->Add(NewNote("c", 200, 60), 0);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 2);
  Advance(600);
  // RemoveAll only starts the slides; the count falls when they end, so it still reads 2 straight
  // afterwards. Calling it again on a note already leaving is allowed.
  first->RemoveAll();
  second->RemoveAll();
  silent->RemoveAll();
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 2);  // still on screen
  first->RemoveAll();
  Advance(1000);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 0);
  // The setter holds the count at zero or above: -3 is stored as 0.
  KestovaWindowNotifier::NotificationCount(-3);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 0);
}

// A note its owner closes leaves at once, whatever its time-out: out of the
// count and of the list, and the stack closes up behind it.
class ClosedByItsOwner : public NotifierTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(ClosedByItsOwner, LeavesTheCountAndTheList) {
  auto* n = Notifier(600, 400);
  KestovaNote* older = NewNote("a", 200, 60);
  KestovaNote* newer = NewNote("b", 200, 60);
  n->Add(older, GetParam());
  n->Add(newer, GetParam());
  Advance(600);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 2);
  // The older note lies one slot in: 5 + 60 + 5 = 70.
  EXPECT_EQ(older->Top(), 70);
  newer->Close();
  Advance(10);  // the note is destroyed at the end of this turn,
  Advance(10);  // its record goes at the next
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 1);
  EXPECT_EQ(n->LastIndex(), 0);
  EXPECT_EQ(n->NoteAt(0), older);
  EXPECT_EQ(older->Top(), 5);  // nearest the edge now
  // After an owner's close the remaining note must still leave in the usual way, by a slide and an
  // uncount at its end.
  n->RemoveAll();
  Advance(600);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 0);
  EXPECT_EQ(n->LastIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(AnyTimeOut, ClosedByItsOwner, ::testing::Values(0, -1, 5000));

// A notifier that goes takes its notes out of the shared count, and only its.
enum class Goes { WithItsWindow, Alone };
class NotifierGoes : public NotifierTest, public ::testing::WithParamInterface<Goes> {};

// The second window and its notifier are the control: their note must survive the first notifier's
// going. One of the two notes that go has a time-out, so a notifier with a running count-down is
// covered as well.
TEST_P(NotifierGoes, TakesItsNotesOutOfTheCount) {
  auto* n = Notifier(600, 400);
  n->Add(NewNote("a", 200, 60), 0);
  n->Add(NewNote("b", 200, 60), 5000);
  auto* other = new fw::DesktopWindow;
  other->Show();
  auto* elsewhere = new KestovaWindowNotifier;
  elsewhere->Window(other);
  elsewhere->Add(NewNote("c", 200, 60), 0);
  Advance(600);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 3);
  if (GetParam() == Goes::WithItsWindow) window_->Close();
  else n->Close();
  // Far too short for a slide-out of 500 ms: the notes leave the count because their notifier
  // goes, not because a slide ends.
  Advance(20);
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 1);
  EXPECT_EQ(elsewhere->LastIndex(), 0);
  // Deleting the window outright takes its note out of the count with no tick of the clock.
  delete other;
  EXPECT_EQ(KestovaWindowNotifier::NotificationCount(), 0);
}

// A notifier that goes while a note slides in lets the slide's animator go
// even when no tick comes after it (its clock gone, as at a program's end).
TEST_P(NotifierGoes, LetsTheSlideGoWithTheClock) {
  std::weak_ptr<fw::Object> slide;
  {
    // A clock for this block alone. It is declared first, so it outlives the record below, and its
    // end stands for the clock's disappearance.
    kestova::test::FakeClockScope ending;
    auto* n = Notifier(600, 400);
    n->Add(NewNote("a", 200, 60), 5000);
    // 100 of 500 ms, so the slide is under way and the record holds an animator.
    ending.Advance(100);
    const auto record = RecordOf(n, 0);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->animator, nullptr);
    // Only a weak pointer leaves the block. The local record would keep the animator alive, so
    // expiry can be judged only after the block has ended.
    slide = record->animator.shared();
    if (GetParam() == Goes::WithItsWindow) window_->Close();
    else n->Close();
    // Delivers the postponed deletions by hand, since no further tick is run to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(slide.expired());
}

// The generator gives the two cases readable names in place of the default indexes.
INSTANTIATE_TEST_SUITE_P(Ways, NotifierGoes, ::testing::Values(Goes::WithItsWindow, Goes::Alone),
                         [](const ::testing::TestParamInfo<Goes>& info) {
                           return std::string(info.param == Goes::WithItsWindow ? "WithItsWindow" : "Alone");
                         });

TEST_F(NotifierTest, LookUpsAndIterationInAddingOrder) {
  auto* n = Notifier(600, 400);
  std::vector<KestovaNote*> notes = {NewNote("a", 200, 40), NewNote("b", 200, 40), NewNote("c", 200, 40)};
  for (KestovaNote* note : notes) n->Add(note, 0);
  EXPECT_EQ(n->LastIndex(), 2);
  EXPECT_EQ(n->IndexOf(notes[1]), 1);
  EXPECT_EQ(n->NoteAt(2), notes[2]);
  EXPECT_EQ(n->NoteAt(3), nullptr);
  EXPECT_EQ(n->NoteAt(-1), nullptr);
  std::vector<KestovaNote*> walked;
  for (const auto& record : *n) walked.push_back(record->note);
  EXPECT_EQ(walked, notes);
  // The range loop moves the notifier's own cursor, so having no current value shows that the walk
  // has reset it.
  EXPECT_EQ(n->Value(), nullptr);  // back before the first
}

TEST_F(NotifierTest, ChangingThePositionMovesTheShownNotesAtOnce) {
  auto* n = Notifier(600, 400);
  KestovaNote* note = NewNote("a", 200, 60);
  n->Add(note, 0);
  Advance(600);
  n->Position(Positions::BottomRight);
  // Checked without advancing the clock: a change of position places notes already shown directly,
  // with no slide. 600 - 200 - 5 = 395 and 400 - 60 - 5 = 335.
  EXPECT_EQ(fw::Point(note->Left(), note->Top()), fw::Point(395, 335));
  EXPECT_EQ(RecordOf(n, 0)->startLeft, 800);
}

TEST_F(NotifierTest, CreateMakesNotesForTextAndForAContainer) {
  auto* n = Notifier(600, 400);
  KestovaNote* text = n->Create(KestovaNote::NoteTypes::Warning, "Title", "Body");
  EXPECT_TRUE(text->AutoHeight());
  EXPECT_FALSE(text->Compact());
  EXPECT_EQ(text->MaxHeight(), 400);
  EXPECT_EQ(text->Style(), KestovaNote::NoteStyles::NoBar);
  EXPECT_EQ(text->Type(), KestovaNote::NoteTypes::Warning);
  auto* container = new fw::DesktopContainer;
  container->Width(220);
  container->Height(90);
  // For a container the note takes over its size, 220 by 90, and is capped at that height; for
  // text the cap is the window's height and the note fits itself.
  KestovaNote* holder = n->Create(KestovaNote::NoteTypes::Error, container);
  EXPECT_FALSE(holder->AutoHeight());
  EXPECT_EQ(holder->Width(), 220);
  EXPECT_EQ(holder->Height(), 90);
  EXPECT_EQ(holder->MaxHeight(), 90);
  n->Position(Positions::BottomLeft);
  n->Add(text, 0);
  n->Add(holder, 0);
  // Until it has been painted, a text note has the fallback size of a note without one: 590 by 35.
  EXPECT_EQ(text->Width(), 590);
  EXPECT_EQ(text->Height(), 35);
  Advance(600);
  // The fitting happens on a paint, and the fake clock alone doesn't cause one, so the note is
  // rendered explicitly.
  Render(text, 1);
  EXPECT_GT(text->Height(), 35);  // fitted to its text after a paint
  // The holder is the newest and sits at the bottom, at 400 - 90 - 5 = 305, taking a slot of 95.
  // The text note goes above it: a fitted height of 60, for example, would give a top of 240.
  EXPECT_EQ(text->Top(), 400 - 95 - 5 - text->Height());  // the stack follows the new height
  EXPECT_EQ(holder->Top(), 305);
}

TEST_F(NotifierTest, WithoutAWindowAddAndCreateFail) {
  KestovaWindowNotifier n;
  auto* note = NewNote("a", 200, 60);
  EXPECT_THROW(n.Add(note, 0), fw::NilObjectException);
  EXPECT_THROW(n.Create(KestovaNote::NoteTypes::Information, "t", "c"), fw::NilObjectException);
  EXPECT_EQ(n.LastIndex(), -1);
  // A failed Add takes no ownership and leaves the list empty, so the test still has to delete the
  // note.
  delete note;
}

// A subclass may count its notes differently; the index guards read the
// list itself, so nothing past its end is read or removed.
class OverCountingNotifier : public KestovaWindowNotifier {
 public:
  // With one note in the list this returns 2 instead of 0, so index 1 looks valid to a guard that
  // trusts it.
  int64_t LastIndex() const override { return KestovaWindowNotifier::LastIndex() + 2; }
};

TEST_F(NotifierTest, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  window_->Width(400);
  window_->Height(300);
  Open();
  auto* notifier = new OverCountingNotifier;
  notifier->Window(window_);
  KestovaNote* note = NewNote("One", 200, 50);
  notifier->Add(note, 0);
  EXPECT_EQ(notifier->NoteAt(1), nullptr);
  notifier->RemoveAt(1);
  // Time enough for a slide-out to finish, had RemoveAt(1) wrongly started one on the only note.
  Advance(2000);
  EXPECT_EQ(notifier->NoteAt(0), note);
  EXPECT_EQ(notifier->IndexOf(note), 0);
  EXPECT_EQ(RecordOf(notifier, 1), nullptr) << "the walk reads nothing past the list";
}

}  // namespace
