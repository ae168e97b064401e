// The tween engine and its queue entries, driven by the fake clock: one
// Advance(10) is one tick. Covers the order of events within and across
// ticks, runs and keyframes (with and without waits), replacement by key,
// cancelling, stopping, the queue look-ups, failures in handlers, unknown
// easings and the engine's own lifetime.

#include "foundation/base/KestovaAnimator.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using kestova::test::FakeClockScope;
using Easings = KestovaAnimator::Easings;
using OpRef = fw::Ref<KestovaAnimatorOperation>;
using KeyRef = fw::Ref<KestovaAnimatorKeyframe>;

namespace {

// The length is a double so a case can pass a fraction or a negative and see what the entry's
// constructor makes of it.
OpRef op(const QString& key, double from, double to, double length,
         Easings easing = Easings::Linear) {
  return fw::New<KestovaAnimatorOperation>(key, from, to, length, easing);
}

KeyRef keyframe(const QString& name = {}, int64_t wait = 0) {
  return fw::New<KestovaAnimatorKeyframe>(name, wait);
}

// Ten significant digits in 'g' form print whole values without a decimal point, so 50.0 becomes
// "50", and rounding hides small floating point noise in the expected logs.
std::string num(double v) { return QString::number(v, 'g', 10).toStdString(); }

class EngineTest : public testing::Test {
 protected:
  // Declared before the engine, so the fake clock is in place when the engine is built and, as
  // members are destroyed in reverse order, still there when it goes. The start value is in
  // microseconds, while Advance takes milliseconds.
  FakeClockScope time{0};
  fw::Barrier::Reporter previousReporter;
  std::vector<std::string> reported;  // exceptions that reached the application
  fw::Ref<KestovaAnimator> engine = fw::New<KestovaAnimator>();
  // One line per event: "start A", "progress A 50 15", "complete A",
  // "keyframe K", "empty"; "tick <ms>" marks the tick at that time.
  std::vector<std::string> log;

  void SetUp() override {
    // SetReporter hands back the reporter it replaces, which TearDown needs. The lambda collects
    // messages in this fixture, so a case can check which exceptions left a tick.
    previousReporter = fw::Barrier::SetReporter([this](const fw::RuntimeException& e) {
      reported.push_back(e.Message().toStdString());
      return true;
    });
    engine->AnimationStart = [this](KestovaAnimator& sender, const OpRef& o) {
      // The sender must be the engine the fixture owns, not a copy or another instance.
      EXPECT_EQ(&sender, engine.get());
      log.push_back("start " + o->Name().toStdString());
    };
    engine->AnimationProgress = [this](KestovaAnimator&, const OpRef& o, double percent, double v) {
      log.push_back("progress " + o->Name().toStdString() + " " + num(percent) + " " + num(v));
    };
    engine->AnimationComplete = [this](KestovaAnimator&, const OpRef& o) {
      log.push_back("complete " + o->Name().toStdString());
    };
    engine->AtKeyframe = [this](KestovaAnimator&, const KeyRef& k) {
      log.push_back("keyframe " + k->Name().toStdString());
    };
    engine->QueueEmptied = [this](KestovaAnimator&) { log.push_back("empty"); };
  }
  // The installed reporter captures this, so it must be taken out before the fixture is destroyed,
  // or a later report would write into a dead object.
  void TearDown() override { fw::Barrier::SetReporter(previousReporter); }

  // Advances tick by tick, marking each tick in the log.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      // The label is written before the clock moves, so that events raised inside Advance land
      // after it. The time is therefore worked out ahead: with the clock at 0 it reads "tick 10".
      // The 10 here must match the step below.
      log.push_back("tick " + num(fw::System::Microseconds() / 1000 + 10));
      time.Advance(10);
    }
  }
  // Swapping leaves the log empty, so the next comparison sees just the events since this call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  using Log = std::vector<std::string>;
};

}  // namespace

// ---------------------------------------------------------------------------
// Queue entries
// ---------------------------------------------------------------------------

TEST(AnimatorEntries, OperationTruncatesItsLengthAndStartsUntimed) {
  auto a = op("a", 1, 2, 300.9);
  // The length is cut toward zero, not rounded down: 300.9 gives 300, -0.5 gives 0 and -7.9 gives
  // -7 rather than -8. Negative lengths are kept, not raised to 0.
  EXPECT_EQ(a->Length(), 300);
  EXPECT_EQ(op("b", 1, 2, -0.5)->Length(), 0);
  EXPECT_EQ(op("c", 1, 2, -7.9)->Length(), -7);
  EXPECT_EQ(a->Name(), "a");
  EXPECT_EQ(a->ValueStart(), 1);
  EXPECT_EQ(a->ValueEnd(), 2);
  EXPECT_EQ(a->StartTime(), 0);
  EXPECT_FALSE(a->hasStarted());
  EXPECT_FALSE(a->Cancel());
}

TEST(AnimatorEntries, KeyframeDefaultsToNoNameAndNoWait) {
  KestovaAnimatorKeyframe k;
  EXPECT_TRUE(k.Name().isEmpty());
  EXPECT_EQ(k.WaitTime(), 0);
  KestovaAnimatorKeyframe named("half", 200);
  EXPECT_EQ(named.Name(), "half");
  EXPECT_EQ(named.WaitTime(), 200);
}

TEST(AnimatorEntries, EasingIdsMatchTheCurveTable) {
  // The checked ids fit groups of three after Linear at 0: the InOut curves sit at 3, 24 and 30,
  // and SineIn at 13, one past 12. Inserting a value in the middle would shift the ids behind it.
  EXPECT_EQ(int64_t(Easings::Linear), 0);
  EXPECT_EQ(int64_t(Easings::QuadInOut), 3);
  EXPECT_EQ(int64_t(Easings::SineIn), 13);
  EXPECT_EQ(int64_t(Easings::ElasticInOut), 24);
  EXPECT_EQ(int64_t(Easings::BounceInOut), 30);
  // The enum value is passed straight to ForId as a number, so the enum and the curve table must
  // keep the same numbering.
  EXPECT_EQ(KestovaEasing::ForId(int64_t(Easings::BackOut)), KestovaEasing::BackOut);
}

// ---------------------------------------------------------------------------
// Ticks, runs and keyframes
// ---------------------------------------------------------------------------

TEST_F(EngineTest, OneOperationPlaysToItsEndValueAndStops) {
  // 25 is no multiple of the 10 ms tick, so the end falls between two ticks. Elapsed times of 10,
  // 20 and 30 ms give 40, 80 and 120 percent, and the value is held at 100 although the percentage
  // runs past it.
  engine->AddAnimation(op("x", 0, 100, 25));
  // Queuing does not start the engine; Play does.
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Stopped);
  engine->Play();
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Playing);
  // The operation ends on the fourth tick. The fifth shows that a stopped engine raises nothing
  // more, "empty" included.
  ticks(5);
  // Progress is not clamped: the finishing tick came 5 ms late.
  EXPECT_EQ(take(), (Log{"tick 10", "start x", "progress x 0 0",       //
                         "tick 20", "progress x 40 40",                 //
                         "tick 30", "progress x 80 80",                 //
                         "tick 40", "progress x 120 100", "complete x", "empty",  //
                         "tick 50"}));
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Stopped);
  EXPECT_EQ(engine->OperationCount(false), 0);
}

TEST_F(EngineTest, StartTimeIsTheClockOfTheFirstTick) {
  auto a = op("a", 0, 1, 100);
  engine->AddAnimation(a);
  engine->Play();
  ticks(1);
  // The start time is kept in microseconds: the first tick comes at 10 ms, hence 10000. The moment
  // of Play, at 0, does not count.
  EXPECT_EQ(a->StartTime(), 10000);
  EXPECT_TRUE(a->hasStarted());
}

TEST_F(EngineTest, OperationsOfOneRunPlayTogetherLastQueuedFirst) {
  engine->AddAnimation(op("a", 0, 10, 20));
  engine->AddAnimation(op("b", 0, 10, 20));
  engine->Play();
  // Within a tick the entries are handled from the last queued to the first, so b precedes a
  // throughout. Several cases below depend on this order. At tick 20 both have run 10 of 20 ms,
  // which gives 50 percent and the value 5.
  ticks(3);
  EXPECT_EQ(take(), (Log{"tick 10", "start b", "progress b 0 0", "start a", "progress a 0 0",  //
                         "tick 20", "progress b 50 5", "progress a 50 5",                     //
                         "tick 30", "progress b 100 10", "complete b", "progress a 100 10",
                         "complete a", "empty"}));
}

TEST_F(EngineTest, AKeyframePassesOnTheTickAfterTheRunEnds) {
  engine->AddAnimation(op("a", 0, 10, 10));
  engine->AddKeyframe(keyframe("K"));
  engine->AddAnimation(op("b", 0, 10, 10));
  // With true the count stops at the keyframe and gives the one operation before it; with false it
  // takes in the whole queue, keyframes included.
  EXPECT_EQ(engine->OperationCount(true), 1);
  EXPECT_EQ(engine->OperationCount(false), 3);
  engine->Play();
  // The run ends on tick 20, but K is not looked at until tick 30. Having no wait, it then lets b
  // start on that same tick.
  ticks(4);
  EXPECT_EQ(take(), (Log{"tick 10", "start a", "progress a 0 0",                      //
                         "tick 20", "progress a 100 10", "complete a",                 //
                         "tick 30", "keyframe K", "start b", "progress b 0 0",         //
                         "tick 40", "progress b 100 10", "complete b", "empty"}));
}

TEST_F(EngineTest, AKeyframeWaitHoldsTheNextRun) {
  engine->AddAnimation(op("a", 0, 10, 10));
  engine->AddKeyframe(keyframe("W", 25));
  engine->AddAnimation(op("b", 0, 10, 10));
  engine->Play();
  ticks(7);
  // AtKeyframe at 30; 40 and 50 are within the wait; at 60 (30 ms) the
  // keyframe goes and b starts on the same tick.
  EXPECT_EQ(take(), (Log{"tick 10", "start a", "progress a 0 0",               //
                         "tick 20", "progress a 100 10", "complete a",          //
                         "tick 30", "keyframe W", "tick 40", "tick 50",         //
                         "tick 60", "start b", "progress b 0 0",                //
                         "tick 70", "progress b 100 10", "complete b", "empty"}));
}

TEST_F(EngineTest, OnlyOneKeyframeIsPassedPerTick) {
  // Once K1 is gone K2 is at the head, yet it has to wait for tick 20. An operation behind a
  // passed keyframe is not held back like this: a starts on the same tick as K2.
  engine->AddKeyframe(keyframe("K1"));
  engine->AddKeyframe(keyframe("K2"));
  engine->AddAnimation(op("a", 0, 1, 10));
  engine->Play();
  ticks(3);
  EXPECT_EQ(take(), (Log{"tick 10", "keyframe K1",                              //
                         "tick 20", "keyframe K2", "start a", "progress a 0 0",  //
                         "tick 30", "progress a 100 1", "complete a", "empty"}));
}

// A queue that ends in a keyframe still runs empty, stops and says so.
TEST_F(EngineTest, ATrailingKeyframeEmptiesTheQueue) {
  engine->AddAnimation(op("a", 0, 1, 10));
  // The wait is over as soon as the elapsed time equals it: reported at 30, the keyframe has
  // waited 10 ms at 40 and exactly 20 ms at 50, where it leaves and the queue is empty.
  engine->AddKeyframe(keyframe("end", 20));
  engine->Play();
  ticks(6);
  EXPECT_EQ(take(), (Log{"tick 10", "start a", "progress a 0 0",       //
                         "tick 20", "progress a 100 1", "complete a",   //
                         "tick 30", "keyframe end", "tick 40",          //
                         "tick 50", "empty", "tick 60"}));
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Stopped);
}

TEST_F(EngineTest, AnOperationFinishesWhenItsValueReachesTheEnd) {
  // Start and end are equal, so the value is at its end with 0 percent of the 1000 ms gone.
  // Completion here follows from the value, not from the time.
  engine->AddAnimation(op("same", 5, 5, 1000));
  engine->Play();
  ticks(1);
  EXPECT_EQ(take(), (Log{"tick 10", "start same", "progress same 0 5", "complete same", "empty"}));
}

TEST_F(EngineTest, AnOperationWithoutLengthFinishesOnItsFirstTick) {
  // Lengths of zero and below are reported as 100 percent at once, so no division by the length
  // shows up in the result. The negative one comes first because it was queued last.
  engine->AddAnimation(op("zero", 0, 8, 0));
  engine->AddAnimation(op("negative", 0, 8, -50));
  engine->Play();
  ticks(1);
  EXPECT_EQ(take(), (Log{"tick 10", "start negative", "progress negative 100 8",
                         "complete negative", "start zero", "progress zero 100 8", "complete zero",
                         "empty"}));
}

TEST_F(EngineTest, PlayOnAnEmptyQueueTicksOnceAndStops) {
  // Play does not look at the queue. The first tick finds it empty, raises "empty" and stops the
  // engine, so the second tick is silent.
  engine->Play();
  ticks(2);
  EXPECT_EQ(take(), (Log{"tick 10", "empty", "tick 20"}));
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Stopped);
}

TEST_F(EngineTest, RequeuingAFinishedOperationRestartsItsClockWithoutASecondStart) {
  auto a = op("a", 0, 10, 10);
  engine->AddAnimation(a);
  engine->Play();
  ticks(2);
  take();
  // Queuing sets the start time back to 0, so the second run is measured from tick 30. The
  // operation still counts as started, which is why no "start a" appears again. Play is needed
  // because the emptied queue had stopped the engine.
  engine->AddAnimation(a);
  EXPECT_EQ(a->StartTime(), 0);
  engine->Play();
  ticks(2);
  EXPECT_EQ(take(), (Log{"tick 30", "progress a 0 0", "tick 40", "progress a 100 10",
                         "complete a", "empty"}));
}

TEST_F(EngineTest, UnknownEasingIdEasesLinearly) {
  // A Back operation before it in the tick must not lend it its value.
  engine->AddAnimation(op("odd", 100, 200, 40, Easings(99)));
  // Queued last and so handled first in each tick, before the operation with the unknown id.
  engine->AddAnimation(op("back", 0, 1000, 40, Easings::BackIn));
  engine->Play();
  ticks(2);
  const Log got = take();
  // The last entry belongs to "odd": 10 of 40 ms is 25 percent, and 100 + 0.25 * (200 - 100) gives
  // 125, the linear value.
  EXPECT_EQ(got[got.size() - 1], "progress odd 25 125");
}

// ---------------------------------------------------------------------------
// Replacement by key
// ---------------------------------------------------------------------------

TEST_F(EngineTest, ASameKeyOperationReplacesAPlayingOneForTheTimeLeft) {
  engine->AddAnimation(op("x", 0, 100, 100));
  engine->Play();
  ticks(4);  // x started at 10 and has run 30 ms
  take();
  auto y = op("X", 50, 0, 100);  // keys compare ignoring case
  engine->AddAnimation(y);
  // The old operation started at 10 and the clock reads 40, so 30 of the 100 ms are used and 70
  // remain. The replacement takes over the remaining time, not the value reached: it begins at its
  // own 50 on the next tick.
  EXPECT_EQ(y->Length(), 70);
  EXPECT_EQ(engine->OperationCount(false), 1);
  EXPECT_EQ(engine->Operation(0), y);
  ticks(1);
  // The old operation raises nothing more; the new one starts from its own
  // start value.
  EXPECT_EQ(take(), (Log{"tick 50", "start X", "progress X 0 50"}));
}

TEST_F(EngineTest, WithoutPreserveTimesTheReplacementKeepsItsLength) {
  // With this off, the 30 ms already run are not deducted. The case above sets nothing and gets
  // 70, so preserving is the default.
  engine->PreserveTimes(false);
  engine->AddAnimation(op("x", 0, 100, 100));
  engine->Play();
  ticks(4);
  auto y = op("x", 50, 0, 100);
  engine->AddAnimation(y);
  EXPECT_EQ(y->Length(), 100);
}

TEST_F(EngineTest, ReplacingAnUnstartedOperationKeepsTheFullLength) {
  engine->AddAnimation(op("x", 0, 100, 100));
  auto y = op("x", 0, 50, 100);
  engine->AddAnimation(y);
  // The old operation had not started, so there is no used time to deduct, even with times
  // preserved.
  EXPECT_EQ(y->Length(), 100);
  EXPECT_EQ(engine->OperationCount(false), 1);
}

TEST_F(EngineTest, OnlyTheLastRunIsSearchedForTheKey) {
  engine->AddAnimation(op("x", 0, 100, 100));
  engine->AddKeyframe();
  // The keyframe shields the first "x": the search for the key covers the entries behind the last
  // keyframe, so this one is appended as a third entry.
  engine->AddAnimation(op("x", 100, 0, 100));
  EXPECT_EQ(engine->OperationCount(false), 3);
  // Now the last run does hold an "x". Entry 2 is replaced, the count stays at 3 and its end value
  // becomes 50.
  engine->AddAnimation(op("x", 100, 50, 100));
  EXPECT_EQ(engine->OperationCount(false), 3);
  EXPECT_EQ(fw::As<KestovaAnimatorOperation>(engine->Operation(2))->ValueEnd(), 50);
}

// ---------------------------------------------------------------------------
// Cancelling and stopping
// ---------------------------------------------------------------------------

TEST_F(EngineTest, CancelFinishesTheOperationAtTheNextTick) {
  auto a = op("a", 0, 100, 100);
  engine->AddAnimation(a);
  engine->Play();
  ticks(2);
  take();
  // Cancelling just marks the operation; its last events come with the next tick. That tick
  // reports the true progress, 20 of 100 ms, but with the end value 100, so whatever is animated
  // lands on its final state.
  engine->Cancel(a);
  engine->Cancel(OpRef());  // Nil: nothing
  ticks(1);
  EXPECT_EQ(take(), (Log{"tick 30", "progress a 20 100", "complete a", "empty"}));
}

TEST_F(EngineTest, CancelByKeySearchesTheCurrentRunOrTheWholeQueue) {
  auto first = op("move", 0, 1, 100);
  auto other = op("fade", 0, 1, 100);
  auto later = op("MOVE", 0, 1, 100);
  engine->AddAnimation(first);
  engine->AddAnimation(other);
  engine->AddKeyframe();
  engine->AddAnimation(later);

  // With true the search ends at the first keyframe, so "MOVE" behind it stays unmarked although
  // the key matches without regard to case.
  engine->Cancel("Move", true);
  EXPECT_TRUE(first->Cancel());
  EXPECT_FALSE(other->Cancel());
  EXPECT_FALSE(later->Cancel());

  engine->Cancel("move", false);
  EXPECT_TRUE(later->Cancel());
  EXPECT_FALSE(other->Cancel());

  // An empty key matches nothing; it does not stand for all operations.
  engine->Cancel("", false);
  EXPECT_FALSE(other->Cancel());
}

TEST_F(EngineTest, NextKeyframeFinishesTheCurrentRunOnly) {
  auto a = op("a", 0, 1, 100);
  auto b = op("b", 0, 1, 100);
  engine->AddAnimation(a);
  engine->AddKeyframe();
  engine->AddAnimation(b);
  // This marks the operations up to the first keyframe in the same way as Cancel, and does so
  // without the engine playing.
  engine->NextKeyframe();
  EXPECT_TRUE(a->Cancel());
  EXPECT_FALSE(b->Cancel());

  // With a keyframe at the head the current run is empty.
  KestovaAnimator other;
  auto c = op("c", 0, 1, 100);
  other.AddKeyframe();
  other.AddAnimation(c);
  other.NextKeyframe();
  EXPECT_FALSE(c->Cancel());
}

TEST_F(EngineTest, StopFinishesEveryRemainingRunButKeepsWaits) {
  engine->AddAnimation(op("a", 0, 100, 100));
  engine->AddKeyframe(keyframe("W", 15));
  engine->AddAnimation(op("b", 0, 100, 100));
  engine->Play();
  ticks(2);
  take();
  // Stop does not halt the timer; ticks go on until the queue is empty. W is raised at 40, has
  // waited 10 of its 15 ms at 50 and passes at 60. There b starts and ends in one tick, at 0
  // percent but with its end value.
  engine->Stop();
  ticks(5);
  EXPECT_EQ(take(), (Log{"tick 30", "progress a 20 100", "complete a",               //
                         "tick 40", "keyframe W", "tick 50",                          //
                         "tick 60", "start b", "progress b 0 100", "complete b", "empty",
                         "tick 70"}));
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Stopped);
  // The flag was cleared by the tick that emptied the queue.
  engine->AddAnimation(op("c", 0, 100, 100));
  // c plays normally again: at 90 it has run 10 of 100 ms and stands at 10. A flag left set would
  // have finished it at 80.
  engine->Play();
  ticks(2);
  EXPECT_EQ(take(), (Log{"tick 80", "start c", "progress c 0 0", "tick 90", "progress c 10 10"}));
}

TEST_F(EngineTest, StopWhileStoppedAppliesToTheNextPlay) {
  // The request is remembered while no timer runs, and neither AddAnimation nor Play clears it.
  // The first tick therefore ends a at 0 percent with the value 100.
  engine->Stop();
  engine->AddAnimation(op("a", 0, 100, 100));
  engine->Play();
  ticks(1);
  EXPECT_EQ(take(), (Log{"tick 10", "start a", "progress a 0 100", "complete a", "empty"}));
}

// ---------------------------------------------------------------------------
// Look-ups
// ---------------------------------------------------------------------------

TEST_F(EngineTest, OperationAndOperationCount) {
  auto a = op("a", 0, 1, 10);
  auto b = op("b", 0, 1, 10);
  auto k = keyframe("k");
  engine->AddAnimation(a);
  engine->AddAnimation(b);
  engine->AddKeyframe(k);
  EXPECT_EQ(engine->OperationCount(true), 2);
  EXPECT_EQ(engine->OperationCount(false), 3);
  EXPECT_EQ(engine->Operation(0), a);
  // Operation returns queue entries of both kinds, so a caller that needs an operation has to
  // check or cast the result.
  EXPECT_EQ(engine->Operation(2), k);
  // An index outside the queue, below or above, gives nil instead of an exception.
  EXPECT_TRUE(engine->Operation(-1).IsNil());
  EXPECT_TRUE(engine->Operation(3).IsNil());

  KestovaAnimator headed;
  headed.AddKeyframe();
  headed.AddAnimation(op("x", 0, 1, 10));
  headed.AddAnimation(op("y", 0, 1, 10));
  // With a keyframe at the head the count for the current run is not 0 but the whole queue of 3,
  // keyframe included. NextKeyframe differs here: it treats that run as empty.
  EXPECT_EQ(headed.OperationCount(true), 3);
  EXPECT_EQ(headed.OperationCount(false), 3);
}

TEST_F(EngineTest, AddAnimationIgnoresNilAndAddKeyframeQueuesAnEmptyOne) {
  // A nil operation is dropped, while a nil keyframe below is turned into a default one, so it
  // still separates two runs.
  engine->AddAnimation(OpRef());
  EXPECT_EQ(engine->OperationCount(false), 0);
  engine->AddKeyframe(KeyRef());
  ASSERT_EQ(engine->OperationCount(false), 1);
  auto k = fw::As<KestovaAnimatorKeyframe>(engine->Operation(0));
  // An assertion rather than an expectation, since the lines below dereference k.
  ASSERT_FALSE(k.IsNil());
  EXPECT_TRUE(k->Name().isEmpty());
  EXPECT_EQ(k->WaitTime(), 0);
}

// ---------------------------------------------------------------------------
// Handlers: failures, changes to the queue, lifetime
// ---------------------------------------------------------------------------

TEST_F(EngineTest, AThrowingHandlerEndsTheTickAndReachesTheApplication) {
  engine->AddAnimation(op("a", 0, 100, 100));
  engine->AddAnimation(op("b", 0, 100, 100));
  bool fail = true;
  engine->AnimationProgress = [&](KestovaAnimator&, const OpRef& o, double, double) {
    log.push_back("progress " + o->Name().toStdString());
    // The flag is captured by reference, so clearing it further down makes the same handler
    // succeed on the next tick.
    if (fail) throw fw::InvalidArgumentException("handler failed");
  };
  engine->Play();
  ticks(1);
  // b (processed first) threw, so a was not processed on that tick.
  EXPECT_EQ(take(), (Log{"tick 10", "start b", "progress b"}));
  EXPECT_EQ(reported, (std::vector<std::string>{"handler failed"}));
  // A failing handler does not stop the engine. On tick 20 b goes on without a second start event,
  // and a, skipped before, gets its start then.
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Playing);
  fail = false;
  ticks(1);
  EXPECT_EQ(take(), (Log{"tick 20", "progress b", "start a", "progress a"}));
}

TEST_F(EngineTest, AnOperationWhoseLastProgressThrowsStillLeavesTheQueue) {
  engine->AddAnimation(op("a", 0, 100, 10));
  engine->AnimationProgress = [&](KestovaAnimator&, const OpRef&, double, double value) {
    // The value is 0 at tick 10 and reaches 100 at tick 20, where this throws. One more tick
    // follows, after which the queue must be empty and the engine stopped; an entry left behind
    // would throw and be reported again.
    if (value == 100) throw fw::RuntimeException("at the end");
  };
  engine->Play();
  ticks(3);
  EXPECT_EQ(reported, (std::vector<std::string>{"at the end"}));
  EXPECT_EQ(engine->OperationCount(false), 0);
  EXPECT_EQ(engine->State(), KestovaAnimator::States::Stopped);
}

TEST_F(EngineTest, AThrowingKeyframeHandlerStillLetsTheKeyframePass) {
  engine->AddKeyframe(keyframe("K"));
  engine->AddAnimation(op("a", 0, 1, 10));
  // The exception ends tick 10, so a does not start on it as it would behind a keyframe that
  // passes cleanly. On tick 20 K is not raised a second time and a begins.
  engine->AtKeyframe = [](KestovaAnimator&, const KeyRef&) { throw fw::RuntimeException("kf"); };
  engine->Play();
  ticks(3);
  EXPECT_EQ(reported, (std::vector<std::string>{"kf"}));
  EXPECT_EQ(take(), (Log{"tick 10", "tick 20", "start a", "progress a 0 0", "tick 30",
                         "progress a 100 1", "complete a", "empty"}));
}

TEST_F(EngineTest, HandlersMayCancelAndQueueDuringATick) {
  auto a = op("a", 0, 100, 100);
  auto b = op("b", 0, 100, 100);
  engine->AddAnimation(a);
  engine->AddAnimation(b);
  engine->AnimationStart = [&](KestovaAnimator& e, const OpRef& o) {
    log.push_back("start " + o->Name().toStdString());
    if (o == b) {
      // Though cancelled before its turn, a still gets its start event, then progress at 0 percent
      // with the end value, then complete.
      e.Cancel(a);                      // a is processed later in this tick
      e.AddAnimation(op("c", 0, 1, 10));  // appended: first seen next tick
    }
  };
  engine->Play();
  // On tick 20 c comes before b because it is now the last in the queue.
  ticks(2);
  EXPECT_EQ(take(), (Log{"tick 10", "start b", "progress b 0 0", "start a", "progress a 0 100",
                         "complete a",  //
                         "tick 20", "start c", "progress c 0 0", "progress b 10 10"}));
}

TEST_F(EngineTest, AStartHandlerMayChangeTheStartValue) {
  engine->AddAnimation(op("a", 0, 100, 100));
  // The start event is raised before the first value is computed, so the change already shows at 0
  // percent. At 10 percent the value is 60 + 0.1 * (100 - 60) = 64.
  engine->AnimationStart = [](KestovaAnimator&, const OpRef& o) { o->setValueStart(60); };
  engine->Play();
  ticks(2);
  EXPECT_EQ(take(), (Log{"tick 10", "progress a 0 60", "tick 20", "progress a 10 64"}));
}

TEST_F(EngineTest, AHandlerMayDropTheLastReferenceToTheEngine) {
  // A weak pointer observes the engine without keeping it alive, so it can tell whether the engine
  // was really destroyed.
  std::weak_ptr<fw::Object> watch = engine.shared();
  engine->AddAnimation(op("a", 0, 1, 10));
  engine->AddAnimation(op("b", 0, 1, 10));
  engine->AnimationComplete = [this](KestovaAnimator& e, const OpRef& o) {
    log.push_back("complete " + o->Name().toStdString());
    engine = nullptr;  // the tick goes on with e
    // An operation has already left the queue when its complete event is raised: after b one entry
    // remains, after a none. The engine must stay alive through the whole tick for e to be usable
    // here.
    EXPECT_EQ(e.OperationCount(false), o->Name() == "b" ? 1 : 0);
  };
  engine->Play();
  ticks(3);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(take(), (Log{"tick 10", "start b", "progress b 0 0", "start a", "progress a 0 0",
                         "tick 20", "progress b 100 1", "complete b", "progress a 100 1",
                         "complete a", "empty", "tick 30"}));
}

TEST_F(EngineTest, DestroyingAPlayingEngineStopsItsTimer) {
  engine->AddAnimation(op("a", 0, 1, 100));
  engine->Play();
  ticks(1);
  engine = nullptr;
  // A timer still pending would fire into a destroyed engine on the next Advance.
  EXPECT_EQ(time.Clock().PendingCount(), 0);
}

// ---------------------------------------------------------------------------
// Overrides
// ---------------------------------------------------------------------------

namespace {

// An operation whose three setters note each value they are given before
// storing it; a start time it is given may be moved back by `backdate`
// milliseconds. It overrides every setter, so it compiles only while each
// is virtual.
class NotingOperation : public KestovaAnimatorOperation {
 public:
  using KestovaAnimatorOperation::KestovaAnimatorOperation;
  // Holds the values as given, before any shift by backdate, in the order of the calls.
  std::vector<std::string> calls;
  double backdate = 0;

  void setLength(int64_t milliseconds) override {
    calls.push_back("setLength " + num(double(milliseconds)));
    KestovaAnimatorOperation::setLength(milliseconds);
  }
  void setStartTime(double microseconds) override {
    calls.push_back("setStartTime " + num(microseconds));
    // A 0 is passed on unshifted because it means "not started"; shifting it would store a real
    // time. The factor turns milliseconds into the microseconds of the start time.
    KestovaAnimatorOperation::setStartTime(microseconds == 0 ? 0 : microseconds - backdate * 1000);
  }
  void setValueStart(double value) override {
    calls.push_back("setValueStart " + num(value));
    KestovaAnimatorOperation::setValueStart(value);
  }
};

fw::Ref<NotingOperation> noting(const QString& key, double length) {
  return fw::New<NotingOperation>(key, 0, 100, length, Easings::Linear);
}

}  // namespace

TEST_F(EngineTest, QueuingAndTheFirstTickTimeTheOperationThroughSetStartTime) {
  auto a = noting("a", 100);
  engine->AddAnimation(a);
  engine->Play();
  ticks(2);
  // Queuing resets the start time with 0 and the first tick sets it to 10000. The second tick adds
  // no call.
  EXPECT_EQ(a->calls, (std::vector<std::string>{"setStartTime 0", "setStartTime 10000"}));
  // The engine measures from the start time the operation kept.
  a->calls.clear();
  auto b = noting("b", 100);
  // Set before the tick that starts b: at 30 ms it is given 30000 and keeps 30000 - 100000 =
  // -70000, so 100 ms have passed at once and its full length is used up.
  b->backdate = 100;
  engine->AddAnimation(b);
  ticks(1);
  const Log seen = take();
  // A search rather than a full comparison, because the log also holds the events of a and of the
  // earlier ticks.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "complete b"), seen.end())
      << "b started 100 ms in the past, so its first tick ends it";
}

TEST_F(EngineTest, AReplacementIsShortenedThroughSetLength) {
  engine->AddAnimation(op("x", 0, 100, 100));
  engine->Play();
  ticks(4);
  auto y = noting("x", 100);
  engine->AddAnimation(y);
  // The order is checked too: the length is cut to the remaining 70 first, then the start time is
  // reset.
  EXPECT_EQ(y->calls, (std::vector<std::string>{"setLength 70", "setStartTime 0"}));
}

// setStartTime takes 0 for "not started"; a tick when the clock reads 0
// starts the operation all the same, and it is not started again.
TEST(AnimatorClock, AnOperationStartedWhenTheClockReadsZeroStaysStarted) {
  // In microseconds, so this is 10 ms before zero and the first tick falls exactly on 0. The
  // fixture's clock starts at 0 and would have its first tick at 10.
  FakeClockScope time{-10000};
  auto engine = fw::New<KestovaAnimator>();
  auto a = noting("a", 100);
  engine->AddAnimation(a);
  engine->Play();
  time.Advance(10);  // the first tick, at 0
  time.Advance(10);
  EXPECT_TRUE(a->hasStarted());
  // The first call comes from queuing, the second from the tick at 0. Taking the stored 0 for "not
  // started" would add a third, "setStartTime 10000", on the next tick, so being started has to be
  // known apart from the time.
  EXPECT_EQ(a->calls, (std::vector<std::string>{"setStartTime 0", "setStartTime 0"}));
}
