// The slide list, stepping, the slide timer and the transition clock, all
// on the fake clock.

#include "SlideshowTestSupport.h"

#include "framework/core/Exceptions.h"

#include <functional>

namespace {

using namespace slideshowtest;

// ---- The list -----------------------------------------------------------------------

TEST_F(SlideshowTest, TheFirstAddSelectsTheFirstSlideAndLaterOnesLeaveIt) {
  Make(0);
  show->Add(NewSlide(ColorOf(0)));
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  show->SelectedItemIndex(0);
  show->Add(NewSlide(ColorOf(1)));
  show->MoveNext(true);
  // The index was moved to 1 first, so this add shows that a selection other than 0 is left alone
  // too.
  show->Add(NewSlide(ColorOf(2)));
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  EXPECT_EQ(show->Count(), 3);
}

TEST_F(SlideshowTest, AddAtZeroWhileSlideZeroShowsShowsTheNewSlideWithoutATransition) {
  Make(2, 100, 60);
  EXPECT_EQ(At(Shot(), 50, 20).rgba(), kRed);
  auto fresh = NewSlide(fw::Color::FromWord(0x0000FF00));
  // The index stays 0 while the list shifts under it: red moves to place 1 and index 0 now means
  // the green slide. The next shot must therefore draw green at once, with no transition from red.
  show->AddAt(0, fresh);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  EXPECT_EQ(show->ItemAt(0), fresh);
  EXPECT_EQ(show->IndexOf(fresh), 0);
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_EQ(At(Shot(), 50, 20).rgba(), 0xFF00FF00);
}

TEST_F(SlideshowTest, IndexOfIsByIdentity) {
  Make(2);
  EXPECT_EQ(show->IndexOf(SlideAt(1)), 1);
  // A second slide of the same colour as slide 1. A comparison by content would find it at 1;
  // identity gives -1.
  EXPECT_EQ(show->IndexOf(NewSlide(ColorOf(1))), -1);
  EXPECT_EQ(show->IndexOf(nullptr), -1);
}

// One call that must throw on a list of two slides. The name becomes the end of the test's name,
// so it must be unique and free of spaces.
struct Failure {
  const char* name;
  std::function<void(KestovaSlideshow&)> call;
  bool nilObject;  // else out of bounds
};

class Failures : public SlideshowTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(Failures, RaiseAndLeaveTheListAlone) {
  Make(2);
  // These references are taken before the call, so the checks after it compare the very same
  // objects in the same order.
  const auto first = show->ItemAt(0), second = show->ItemAt(1);
  if (GetParam().nilObject)
    EXPECT_THROW(GetParam().call(*show), fw::NilObjectException);
  else
    EXPECT_THROW(GetParam().call(*show), fw::OutOfBoundsException);
  // Fatal on a mismatch, because ItemAt(1) below would itself throw on a shorter list.
  ASSERT_EQ(show->Count(), 2);
  EXPECT_EQ(show->ItemAt(0), first);
  EXPECT_EQ(show->ItemAt(1), second);
}

// The indexes are chosen against two slides: 2 is the first that ItemAt and RemoveAt refuse, while
// AddAt is tried with 3. Removing a slide that is not in the list counts as out of bounds, not as
// nil.
INSTANTIATE_TEST_SUITE_P(
    Slideshow, Failures,
    ::testing::Values(Failure{"AddNil", [](KestovaSlideshow& s) { s.Add(nullptr); }, true},
                      Failure{"AddAtNil", [](KestovaSlideshow& s) { s.AddAt(0, nullptr); }, true},
                      Failure{"AddAtPastTheEnd", [](KestovaSlideshow& s) { s.AddAt(3, fw::New<Slide>(nullptr)); }, false},
                      Failure{"AddAtNegative", [](KestovaSlideshow& s) { s.AddAt(-1, fw::New<Slide>(nullptr)); }, false},
                      Failure{"ItemAtCount", [](KestovaSlideshow& s) { s.ItemAt(2); }, false},
                      Failure{"ItemAtNegative", [](KestovaSlideshow& s) { s.ItemAt(-1); }, false},
                      Failure{"ItemAtMin", [](KestovaSlideshow& s) { s.ItemAt(std::numeric_limits<int64_t>::min()); }, false},
                      Failure{"RemoveAtCount", [](KestovaSlideshow& s) { s.RemoveAt(2); }, false},
                      Failure{"RemoveAtNegative", [](KestovaSlideshow& s) { s.RemoveAt(-1); }, false},
                      Failure{"RemoveNotListed", [](KestovaSlideshow& s) { s.Remove(fw::New<Slide>(nullptr)); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlideshowTest, BeforeOpeningThereIsNoSlideTimer) {
  // Built by hand because Make would open the window, and the show has its timer only after that.
  show = Add<KestovaSlideshow>(10, 10, 100, 60);
  show->Add(NewSlide(ColorOf(0)));
  EXPECT_THROW(show->Start(), fw::NilObjectException);
  EXPECT_THROW(show->Stop(), fw::NilObjectException);
  EXPECT_THROW(show->MoveNext(false), fw::NilObjectException);
  show->MoveNext(true);  // needs no timer
  // The step did happen: with one slide, the place after 0 wraps back to 0.
  EXPECT_EQ(show->SelectedItemIndex(), 0);
}

TEST_F(SlideshowTest, RemovingTheShownSlideKeepsTheIndex) {
  Make(3, 100, 60);
  show->SelectedItemIndex(1);
  // This reference keeps the slide alive after its removal, so its buffer can still be read.
  auto removed = SlideAt(1);
  // Drawing the show fills the shown slide's buffer; without it the later check for an empty
  // buffer would prove nothing.
  Shot();
  ASSERT_TRUE(removed->buffer());
  show->RemoveAt(1);
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  EXPECT_FALSE(removed->buffer());
  removed->paint(100, 60);  // no longer owned: renders nothing
  EXPECT_FALSE(removed->buffer());
  // Index 1 now means the former slide 2, whose green is 40 * 2 = 80.
  EXPECT_EQ(At(Shot(), 50, 20).rgba(), QColor(ColorOf(2).ToQColor()).rgba());
}

TEST_F(SlideshowTest, RemovingTheShownLastSlideShowsTheNewLastOne) {
  Make(3, 100, 60);
  show->SelectedItemIndex(2);
  show->Remove(SlideAt(2));
  // Removal leaves the index at 2, one past the two slides left. The paint in the next shot brings
  // it down to 1, so the order of these three checks matters.
  EXPECT_EQ(show->SelectedItemIndex(), 2);
  EXPECT_EQ(At(Shot(), 50, 20).rgba(), kBlue);
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  show->RemoveAt(0);
  show->RemoveAt(0);
  EXPECT_EQ(At(Shot(), 50, 20).rgba(), kBlack);
  EXPECT_EQ(show->SelectedItemIndex(), 1);  // nothing to bring it to
}

// ---- Stepping -----------------------------------------------------------------------

TEST_F(SlideshowTest, SteppingAtOnceWrapsAroundBothWays) {
  Make(3);
  show->MovePrevious(true);
  EXPECT_EQ(show->SelectedItemIndex(), 2);
  EXPECT_EQ(show->Direction(), -1);  // kept for the next automatic move
  show->MoveNext(true);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  show->SelectedItemIndex(2);
  show->MoveNext(true);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  EXPECT_FALSE(show->IsTransitioning());
}

TEST_F(SlideshowTest, AShowThatNeverHadSlidesStepsForwardToZeroAndBackToNone) {
  Make(0);
  show->MovePrevious(true);
  EXPECT_EQ(show->SelectedItemIndex(), -1);
  // Stepping forward moves the index from -1 to 0 although the list is still empty, so an index of
  // 0 does not prove that a slide exists.
  show->MoveNext(true);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
}

TEST_F(SlideshowTest, OneSlideTransitionsToItself) {
  Make(1);
  show->MoveNext(false);
  EXPECT_TRUE(show->IsTransitioning());
  Advance(1010);
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_EQ(show->SelectedItemIndex(), 0);
}

// ---- Timing -------------------------------------------------------------------------

TEST_F(SlideshowTest, TheFirstTransitionComesOneIntervalAfterStartAndTheNextOneAfterItsEnd) {
  // The clock runs as follows: the tick at 5000 starts a transition of 1000, which ends at 6000
  // and starts the timer anew, so the next tick falls at 11000 and not at 10000. The checks sit
  // about 5 to either side of each of these moments.
  Make(3);
  show->Start();
  EXPECT_TRUE(show->IsRunning());
  Advance(4995);
  EXPECT_FALSE(show->IsTransitioning());
  Advance(10);  // 5005
  EXPECT_TRUE(show->IsTransitioning());
  // The timer rests during a transition, and the index keeps naming the outgoing slide until the
  // end.
  EXPECT_FALSE(show->IsRunning());
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  Advance(500);  // half-way, linear in time
  EXPECT_NEAR(show->TransitionProgress(), 50, 1.5);
  Advance(490);  // 5995
  EXPECT_TRUE(show->IsTransitioning());
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  Advance(10);  // 6005
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_EQ(show->TransitionProgress(), 0);
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  EXPECT_TRUE(show->IsRunning());
  Advance(4990);  // 10995
  EXPECT_FALSE(show->IsTransitioning());
  Advance(10);
  EXPECT_TRUE(show->IsTransitioning());
}

TEST_F(SlideshowTest, TheIntervalTakesEffectOnTheRunningTimer) {
  Make(2);
  show->Start();
  show->ImageInterval(1000);
  Advance(1005);
  EXPECT_TRUE(show->IsTransitioning());
}

TEST_F(SlideshowTest, TheHoveringPointerHoldsTicksBackAndLeavingLetsTheNextOneThrough) {
  Make(3);
  show->Start();
  testinput::Enter(show);
  // The ticks at 5000 and 10000 pass without effect. Leaving at 12000 does not make up for them;
  // the show waits for the regular tick at 15000.
  Advance(12000);
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_TRUE(show->IsRunning());  // the timer keeps ticking
  testinput::Leave(show);
  Advance(3000);  // the tick at 15000
  EXPECT_TRUE(show->IsTransitioning());
}

TEST_F(SlideshowTest, WithoutPauseOnHoverTheHoveringPointerHoldsNothingBack) {
  Make(3);
  show->PauseOnHover(false);
  show->Start();
  testinput::Enter(show);
  Advance(5005);
  EXPECT_TRUE(show->IsTransitioning());
}

TEST_F(SlideshowTest, AMoveAskedForIsMadeWhileThePointerIsOver) {
  Make(3);
  testinput::Enter(show);
  // Pausing on hover holds back only the timer's ticks, not a move made by a call.
  show->MoveNext(false);
  EXPECT_TRUE(show->IsTransitioning());
  Advance(1010);
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  EXPECT_TRUE(show->IsRunning());  // the move leaves the show running
}

TEST_F(SlideshowTest, AMoveDuringATransitionOnlyTurnsIt) {
  Make(3);
  show->MoveNext(false);
  Advance(500);
  // The target is settled at the end of the transition, not at its start: the forward move from 0
  // would have ended on 1, but with direction -1 it wraps to 2. The clock is not restarted, so it
  // still ends 1000 after MoveNext.
  show->MovePrevious(false);
  EXPECT_EQ(show->Direction(), -1);
  EXPECT_TRUE(show->IsTransitioning());
  // Asking twice does not add up to two steps; the direction is simply -1 again.
  show->MovePrevious(true);  // also only turns it
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  Advance(510);
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_EQ(show->SelectedItemIndex(), 2);
  EXPECT_EQ(show->Direction(), 1);
}

TEST_F(SlideshowTest, AutomaticMovesGoBackwardAfterAMovePrevious) {
  Make(3);
  show->MovePrevious(true);  // to 2, direction -1
  show->Start();
  // The tick at 5000 and the transition up to 6000 fit in here, taking the index from 2 to 1.
  Advance(6010);
  EXPECT_EQ(show->SelectedItemIndex(), 1);
  EXPECT_EQ(show->Direction(), 1);  // reset at the end of the transition
}

TEST_F(SlideshowTest, StopEndsARunningTransitionOnItsSlideAndTheShowStaysStopped) {
  Make(3);
  show->Start();
  Advance(5505);
  ASSERT_TRUE(show->IsTransitioning());
  show->Stop();
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_EQ(show->TransitionProgress(), 0);
  EXPECT_FALSE(show->IsRunning());
  // Long enough for several intervals, so a timer left running would show itself.
  Advance(20000);
  EXPECT_EQ(show->SelectedItemIndex(), 0);
  EXPECT_FALSE(show->IsRunning());
  EXPECT_FALSE(show->IsTransitioning());
}

TEST_F(SlideshowTest, AMoveAfterStopRunsOneClockOnly) {
  // With four slides, a second step taken by mistake would end on 2, which can be told from the
  // expected 1.
  Make(4);
  show->MoveNext(false);
  Advance(500);
  show->Stop();
  show->MoveNext(false);
  // The time is now 1100. The stopped clock would have ended at 1000, while the second one, begun
  // at 500, runs until 1500.
  Advance(600);
  EXPECT_TRUE(show->IsTransitioning());  // the first clock's end does not end the second
  Advance(500);
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_EQ(show->SelectedItemIndex(), 1);
}

TEST_F(SlideshowTest, ATransitionLengthOfZeroOrLessIsInstant) {
  Make(3);
  // The smallest int64_t has no positive counterpart, so code that negates the length would
  // overflow on it. The passes build on each other, taking the index through 1, 2 and 0.
  for (int64_t length : {int64_t(0), int64_t(-500), std::numeric_limits<int64_t>::min()}) {
    show->TransitionLength(length);
    const int64_t before = show->SelectedItemIndex();
    show->MoveNext(false);
    EXPECT_FALSE(show->IsTransitioning());
    EXPECT_EQ(show->SelectedItemIndex(), (before + 1) % 3);
  }
}

TEST_F(SlideshowTest, ClosingStopsTheTimer) {
  Make(2);
  int closings = 0;
  show->Closing = [&] { ++closings; };
  show->Start();
  show->Close();
  EXPECT_EQ(closings, 1);
  // Runs past the tick that was due at 5000. Nothing is checked afterwards; the test asks only
  // that this time passes without a failure.
  Advance(6000);
}

}  // namespace

namespace {

using namespace slideshowtest;

TEST_F(SlideshowTest, TheFocusHoldsTicksBackUnlessPauseOnFocusIsOff) {
  Make(3);
  // The show must accept the focus before SetFocus can give it; the assertion below guards the
  // rest of the test against a show without it.
  show->AllowFocus(true);
  show->SetFocus();
  ASSERT_TRUE(show->HasFocus());
  show->Start();
  Advance(5005);
  EXPECT_FALSE(show->IsTransitioning());
  EXPECT_TRUE(show->IsRunning());
  show->PauseOnFocus(false);
  // The focus is still on the show, but the tick at 10000 now goes through.
  Advance(5000);
  EXPECT_TRUE(show->IsTransitioning());
}

}  // namespace
