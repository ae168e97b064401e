// The control and window animators on the fake clock (one tick = 10 ms):
// what Move, Resize and Shake queue and how the target follows, replacement
// of a playing move, keyframes between moves, operations added by key, the
// delegates, Stop, and the animator's hold on itself while it plays.

#include "foundation/base/KestovaAnimatorControl.h"
#include "foundation/base/KestovaAnimatorWindow.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestova::test::FakeClockScope;
using Easings = KestovaAnimator::Easings;
using OpRef = fw::Ref<KestovaAnimatorOperation>;

namespace {

// Shared ground for the tests: a fake clock, a control at (100, 50) sized 80 by 30, and a reporter
// that collects exceptions instead of letting them out. Expected positions and lengths below are
// worked out from those starting numbers, so changing them in SetUp shifts most of the assertions.
class AnimatorControlTest : public testing::Test {
 protected:
  // Declared first, so it is destroyed last: the box goes while the clock is still there. Time
  // stands still until a test calls ms, which makes each tick count exact.
  FakeClockScope time{0};
  fw::Barrier::Reporter previousReporter;
  std::vector<std::string> reported;
  // Held by pointer so that a test can destroy the control in the middle of an animation with
  // box.reset().
  std::unique_ptr<fw::DesktopUIControl> box = std::make_unique<fw::DesktopUIControl>();

  void SetUp() override {
    // The callback captures this fixture, so TearDown has to put the earlier reporter back before
    // the fixture is gone.
    previousReporter = fw::Barrier::SetReporter([this](const fw::RuntimeException& e) {
      reported.push_back(e.Message().toStdString());
      return true;
    });
    // The name becomes the second half of the operation keys, as in "left_box" and "top_box",
    // which the tests compare literally.
    box->Name("box");
    box->Left(100);
    box->Top(50);
    box->Width(80);
    box->Height(30);
  }
  void TearDown() override { fw::Barrier::SetReporter(previousReporter); }

  // Play itself does not move anything: the first tick, at 10 ms, sets progress 0. A move of
  // length L therefore ends at L + 10 ms, which is why the tests advance one tick more than the
  // length.
  void ms(double milliseconds) { time.Advance(milliseconds); }
  // Dereferences box, so it must not be called once a test has reset it.
  QPoint at() const { return {box->Left(), box->Top()}; }
};

// One entry per operation, in the order they first report: key, end value,
// length.
struct SeenOperation {
  std::string key;
  double end;
  int64_t length;
  // Compares the end value exactly. That works because it is the number handed to Move, not a
  // result of interpolation.
  bool operator==(const SeenOperation&) const = default;
};

// Lets a failed comparison print readable entries such as "left_box->200/100" in place of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const SeenOperation& s) {
  return os << s.key << "->" << s.end << "/" << s.length;
}

}  // namespace

// ---------------------------------------------------------------------------
// Move and Resize
// ---------------------------------------------------------------------------

TEST_F(AnimatorControlTest, MoveTweensLeftAndTopTogether) {
  std::vector<SeenOperation> seen;
  // Progress is reported for an operation on tick after tick, so the operations already met are
  // remembered by address and noted once.
  std::vector<const KestovaAnimatorOperation*> known;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(200, 150, 100, Easings::Linear)
      .OnProgress([&](KestovaAnimatorControl& sender, const OpRef& op, double) {
        EXPECT_EQ(&sender, animator.get());
        if (std::find(known.begin(), known.end(), op.get()) != known.end()) return;
        known.push_back(op.get());
        seen.push_back({op->Name().toStdString(), op->ValueEnd(), op->Length()});
      })
      .Play(true);
  ms(60);  // ticks at 10 .. 60: half way
  // The first tick at 10 ms is p = 0, so 60 ms gives p = 50 / 100 = 0.5: left 100 + 0.5 * 100 =
  // 150 and top 50 + 0.5 * 100 = 100.
  EXPECT_EQ(at(), QPoint(150, 100));
  ms(50);
  EXPECT_EQ(at(), QPoint(200, 150));
  // Later-queued first within a tick.
  EXPECT_EQ(seen, (std::vector<SeenOperation>{{"top_box", 150, 100}, {"left_box", 200, 100}}));
  EXPECT_EQ(animator->State(), KestovaAnimator::States::Stopped);
}

// Height shrinks from 30 to 10 while width grows from 80 to 180, so both directions are covered.
// The position is checked too, since resizing must leave left and top alone.
TEST_F(AnimatorControlTest, ResizeTweensWidthAndHeight) {
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Resize(180, 10, 50, Easings::QuadIn).Play(true);
  ms(60);
  EXPECT_EQ(box->Width(), 180);
  EXPECT_EQ(box->Height(), 10);
  EXPECT_EQ(at(), QPoint(100, 50));
}

// The control stores whole numbers, but the delegate gets the unrounded value. The negative top
// tells truncation from flooring: -3.7 becomes -3 on the control, where flooring would give -4.
TEST_F(AnimatorControlTest, ValuesAreTruncatedOnTheControlButNotForTheDelegate) {
  double last = 0;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(12.5, -3.7, 20, Easings::Linear)
      .OnProgress([&](KestovaAnimatorControl&, const OpRef& op, double value) {
        if (op->Name().startsWith("left")) last = value;
      })
      .Play(true);
  ms(30);
  EXPECT_EQ(at(), QPoint(12, -3));
  EXPECT_EQ(last, 12.5);
}

// A second move queued while the first still plays has the same keys, "left_box" and "top_box",
// and takes their place. The replaced move does not complete on its own, so one completion is
// reported for the pair.
TEST_F(AnimatorControlTest, ASecondMoveTurnsTheControlFromWhereItIs) {
  int completions = 0;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(200, 50, 100, Easings::Linear)
      .OnComplete([&](KestovaAnimatorControl&) { ++completions; })
      .Play(true);
  ms(50);  // p = 0.4 at the tick of 50 ms
  // The fifth tick is p = 40 / 100 = 0.4, so left is 100 + 0.4 * 100 = 140.
  EXPECT_EQ(box->Left(), 140);
  animator->Move(100, 50, 100, Easings::Linear);  // replaces; full length
  ms(10);
  // The replacement spends its first tick on p = 0, so the control stands still for that tick.
  // Half way, at 110 ms, it is at 140 - 0.5 * 40 = 120, and it arrives at 160 ms.
  EXPECT_EQ(box->Left(), 140);  // starts from here at 60 ms
  ms(50);
  EXPECT_EQ(box->Left(), 120);
  ms(50);
  EXPECT_EQ(box->Left(), 100);
  EXPECT_EQ(completions, 1);
}

// Without the keyframe the second Move would replace the first, as in the test above. With it,
// both stay in the queue as separate runs, and the later run reads its start from the control when
// it begins.
TEST_F(AnimatorControlTest, AKeyframeLetsTheFirstMoveArriveBeforeTheNextStarts) {
  std::vector<QPoint> path;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(200, 50, 20, Easings::Linear)
      .AddKeyframe(0)
      .Move(300, 150, 20, Easings::Linear)
      .OnProgress([&](KestovaAnimatorControl&, const OpRef& op, double) {
        // left is processed last in each tick: the position after the tick
        if (op->Name().startsWith("left") && (path.empty() || path.back() != at()))
          path.push_back(at());
      })
      .Play(true);
  // The first move is seen at 10, 20 and 30 ms. The keyframe passes at 40 ms, where the second
  // move starts with the control still at (200, 50), a duplicate the delegate skips. The last two
  // points follow at 50 and 60 ms.
  ms(100);
  // The second move was queued while the control stood at left 100, but it
  // starts from 200, where the first one left it: half way is 250, not 200.
  EXPECT_EQ(path, (std::vector<QPoint>{{100, 50}, {150, 50}, {200, 50},  // first move
                                       {250, 100}, {300, 150}}));        // second
}

// The part of the key before the underscore picks the property, whatever its case, and the rest
// may be anything or absent. "alpha" drives none of the four properties here, yet its operation
// still runs and reports progress.
TEST_F(AnimatorControlTest, OperationsAddedByKeyDriveThePropertyTheirWordNames) {
  std::vector<std::string> reached;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->AddOperation(fw::New<KestovaAnimatorOperation>("TOP_anything", 0, 10, 20, Easings::Linear))
      .AddOperation(fw::New<KestovaAnimatorOperation>("alpha_box", 0, 1, 20, Easings::Linear))
      .AddOperation(fw::New<KestovaAnimatorOperation>("Width", 0, 40, 20, Easings::Linear))
      .OnProgress([&](KestovaAnimatorControl&, const OpRef& op, double) {
        reached.push_back(op->Name().toStdString());
      })
      .Play(true);
  ms(30);
  // Each starts from the control's own value, whatever start it was given.
  EXPECT_EQ(box->Top(), 10);
  // The width starts from the control's 80, not from the 0 in the constructor, and goes down to
  // 40.
  EXPECT_EQ(box->Width(), 40);
  EXPECT_EQ(box->Left(), 100);
  // A length of 20 ms reports on three ticks, at 10, 20 and 30 ms, with p = 0, 0.5 and 1.
  EXPECT_EQ(std::count(reached.begin(), reached.end(), "alpha_box"), 3);
}

// The operations are queued for the first control, but start values are read when they begin to
// play. The new target therefore moves from its own (0, 0), and the old one is not touched.
TEST_F(AnimatorControlTest, ReplacingTheTargetBeforePlayAnimatesTheNewOne) {
  fw::DesktopUIControl other;
  // Same name as the first control, so the keys already queued suit the new target as well.
  other.Name("box");
  other.Left(0);
  other.Top(0);
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(40, 40, 20, Easings::Linear);
  animator->Target(&other);
  animator->Play(true);
  ms(20);
  EXPECT_EQ(QPoint(other.Left(), other.Top()), QPoint(20, 20));  // from its own place
  ms(10);
  EXPECT_EQ(QPoint(other.Left(), other.Top()), QPoint(40, 40));
  EXPECT_EQ(at(), QPoint(100, 50));
}

// Move, Resize and Shake accept a missing target without throwing and add no operations. Play then
// finds an empty queue, for which no completion is reported.
TEST_F(AnimatorControlTest, WithoutATargetMovesQueueNothing) {
  int completions = 0;
  auto animator = fw::New<KestovaAnimatorControl>(nullptr);
  animator->Move(1, 2, 10, Easings::Linear)
      .Resize(3, 4, 10, Easings::Linear)
      .Shake(2, 5, 5, 30, Easings::Linear)
      .OnComplete([&](KestovaAnimatorControl&) { ++completions; })
      .Play(true);
  ms(50);
  EXPECT_EQ(completions, 0);
}

// As when the control's window closes mid-animation and nothing else holds
// the animator: the animation ends there, its completion unreported, and
// the animator lets go.
TEST_F(AnimatorControlTest, AControlDestroyedWhileMovingIsLeftAlone) {
  int completions = 0;
  std::weak_ptr<fw::Object> watch;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    // A weak pointer watches the animator without keeping it alive, so expired() tells whether the
    // animator has let go of itself. The lifetime tests below use the same device.
    watch = animator.shared();
    animator->Move(0, 0, 50, Easings::Linear)
        .OnComplete([&](KestovaAnimatorControl&) { ++completions; })
        .Play(true);
  }
  ms(20);
  // The move would run until 60 ms. The ticks after this line find the control gone and must end
  // the animation without touching it, without raising an exception and without leaving a tick
  // pending on the clock.
  box.reset();
  ms(60);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(reported.empty());
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(time.Clock().PendingCount(), 0);
}

// ---------------------------------------------------------------------------
// Shake
// ---------------------------------------------------------------------------

// Records, in the order the engine reaches them, each new operation as
// "key->end/length" and each keyframe as "K@left,top" (where the control is
// when the keyframe is reached).
struct ShakeRecorder {
  std::vector<std::string> sequence;
  // Operations are told apart by address, not by key, because the swings of one shake reuse
  // "left_box" and "top_box" over and over.
  std::vector<const KestovaAnimatorOperation*> known;
  int completions = 0;

  // The delegates keep this recorder and the target by reference, so both have to outlive the
  // animation. The tests declare the recorder before the animator for that reason.
  void attach(KestovaAnimatorControl& animator, const fw::DesktopUIControl& target) {
    animator
        .OnProgress([this](KestovaAnimatorControl&, const OpRef& op, double) {
          // Later reports of a known operation are dropped, leaving one entry at the moment it
          // starts.
          if (std::find(known.begin(), known.end(), op.get()) != known.end()) return;
          known.push_back(op.get());
          sequence.push_back(op->Name().toStdString() + "->" + std::to_string(int(op->ValueEnd())) +
                             "/" + std::to_string(op->Length()));
        })
        .OnKeyframe([this, &target](const fw::Ref<KestovaAnimatorKeyframe>& k) {
          EXPECT_TRUE(k->Name().isEmpty());
          EXPECT_EQ(k->WaitTime(), 0);
          sequence.push_back("K@" + std::to_string(target.Left()) + "," + std::to_string(target.Top()));
        })
        .OnComplete([this](KestovaAnimatorControl&) { ++completions; });
  }
};

// The length is shared among count + 1 swings: 600 / (5 + 1) = 100 ms each. The swings alternate
// between +20 and -20 around the starting left of 100, and a seventh move of the same length
// brings the control home.
TEST_F(AnimatorControlTest, ShakeSwingsCountPlusOneTimesAndComesBack) {
  ShakeRecorder rec;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  rec.attach(*animator, *box);
  animator->Shake(5, 20, 0, 600, Easings::Linear).Play(true);
  // Seven moves of 100 ms; each keyframe passes on the tick after a move
  // ends and the next move starts on that tick: the last ends at 770 ms.
  ms(760);
  EXPECT_EQ(rec.completions, 0);
  ms(10);
  EXPECT_EQ(rec.completions, 1);
  EXPECT_EQ(rec.sequence, (std::vector<std::string>{
                              "top_box->50/100", "left_box->120/100", "K@120,50",  //
                              "top_box->50/100", "left_box->80/100", "K@80,50",    //
                              "top_box->50/100", "left_box->120/100", "K@120,50",  //
                              "top_box->50/100", "left_box->80/100", "K@80,50",    //
                              "top_box->50/100", "left_box->120/100", "K@120,50",  //
                              "top_box->50/100", "left_box->80/100", "K@80,50",    //
                              "top_box->50/100", "left_box->100/100"}));
  EXPECT_EQ(at(), QPoint(100, 50));
}

// One swing takes the full 300 / (0 + 1) = 300 ms, and the way back takes as long again, so the
// whole runs about twice the given length. An offset of 0 still queues an operation, here
// "left_box" from 100 to 100.
TEST_F(AnimatorControlTest, ShakeWithCountZeroSwingsOnceForTheWholeLength) {
  ShakeRecorder rec;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  rec.attach(*animator, *box);
  animator->Shake(0, 0, -8, 300, Easings::Linear).Play(true);
  ms(1000);
  EXPECT_EQ(rec.sequence, (std::vector<std::string>{"top_box->42/300", "left_box->100/300",
                                                    "K@100,42", "top_box->50/300",
                                                    "left_box->100/300"}));
  EXPECT_EQ(rec.completions, 1);
}

// With -1 there would be count + 1 = 0 swings to share the length among, so the call is refused
// instead of queuing anything.
TEST_F(AnimatorControlTest, ShakeRefusesANegativeCount) {
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  EXPECT_THROW(animator->Shake(-1, 5, 5, 100, Easings::Linear), fw::InvalidArgumentException);
}

// ---------------------------------------------------------------------------
// Stop and the delegates
// ---------------------------------------------------------------------------

TEST_F(AnimatorControlTest, StopJumpsToTheEndOfEachRemainingRun) {
  std::vector<std::string> events;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(200, 50, 1000, Easings::Linear)
      .AddKeyframe("middle", 30)
      .Move(200, 250, 1000, Easings::Linear)
      .OnKeyframe([&](const fw::Ref<KestovaAnimatorKeyframe>& k) {
        events.push_back(k->Name().toStdString() + " at " + std::to_string(box->Left()) + "," +
                         std::to_string(box->Top()));
      })
      .OnComplete([&](KestovaAnimatorControl&) { events.push_back("complete"); })
      .Play(true);
  ms(20);
  // Stop does not move the control at once. The next tick, at 30 ms, puts the running move at its
  // end, and the keyframe is reached on the tick after, at 40 ms.
  animator->Stop();
  ms(10);
  EXPECT_EQ(at(), QPoint(200, 50));
  ms(10);
  EXPECT_EQ(events, (std::vector<std::string>{"middle at 200,50"}));
  ms(30);  // the wait is kept
  // The keyframe was reached at 40 ms and waits 30 ms, so at 70 ms the second move begins. It also
  // jumps straight to its end despite its length of 1000 ms, and completion follows on the same
  // tick.
  EXPECT_EQ(at(), QPoint(200, 250));
  EXPECT_EQ(events, (std::vector<std::string>{"middle at 200,50", "complete"}));
}

// Setting a delegate again replaces the earlier one instead of adding to it, so the first counter
// stays at 0. The second delegate remains set for the move it starts itself, which brings its
// count to 2.
TEST_F(AnimatorControlTest, DelegatesCanBeReplacedAndChainedAgain) {
  int first = 0, second = 0;
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(0, 0, 10, Easings::Linear)
      .OnComplete([&](KestovaAnimatorControl&) { ++first; })
      .OnComplete([&](KestovaAnimatorControl& a) {
        // A completion may start the next leg.
        if (++second == 1) a.Move(100, 50, 10, Easings::Linear).Play(true);
      })
      .Play(true);
  ms(100);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(at(), QPoint(100, 50));
}

// ---------------------------------------------------------------------------
// Lifetime
// ---------------------------------------------------------------------------

TEST_F(AnimatorControlTest, APlayingAnimatorKeepsItselfAliveAndLetsGoWhenDone) {
  std::weak_ptr<fw::Object> watch;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->Move(0, 0, 50, Easings::Linear).Play(true);
  }
  // The local reference is gone by now, so what keeps the animator alive is its own hold while
  // playing. The 50 ms move ends at 60 ms, and the release happens on that very tick.
  ms(30);
  EXPECT_FALSE(watch.expired());
  ms(30);
  EXPECT_EQ(at(), QPoint(0, 0));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(time.Clock().PendingCount(), 0);
}

// How an animator stands when the clock its ticks wait on goes away (a
// window closed mid-slide at the end of a test, a program ending): none of
// these may keep it alive, since no tick will ever come to let it go.
enum class LeftWhen { Moving, Stopped, TargetDestroyed, WaitingAtAKeyframe };
class AnimatorWhoseClockGoes : public AnimatorControlTest, public testing::WithParamInterface<LeftWhen> {};

TEST_P(AnimatorWhoseClockGoes, IsLetGo) {
  std::weak_ptr<fw::Object> watch;
  {
    // A second clock inside the fixture's own. It is declared before the animator and goes at the
    // end of this block, while the animator is still in the middle of its work.
    FakeClockScope ending{0};
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->Move(0, 0, 50, Easings::Linear)
        .AddKeyframe("rest", 1000)
        .Move(100, 50, 50, Easings::Linear)
        .OnComplete([](KestovaAnimatorControl&) {})
        .Play(true);
    // At 20 ms the first move is under way. It ends at 60 ms and the keyframe is reached at 70 ms
    // with a wait of 1000 ms, so 200 ms lies well inside the wait.
    ending.Advance(GetParam() == LeftWhen::WaitingAtAKeyframe ? 200 : 20);
    // No tick follows this Stop, so the animator is left stopped but not yet finished. The same
    // holds for the destroyed target on the next line: no tick gets to notice it.
    if (GetParam() == LeftWhen::Stopped) animator->Stop();
    if (GetParam() == LeftWhen::TargetDestroyed) box.reset();
    // Drops the test's own reference, so the check below proves that the animator holds itself and
    // that the clock's end is what frees it.
    animator = nullptr;
    ASSERT_FALSE(watch.expired()) << "it plays on while its clock is there";
  }
  EXPECT_TRUE(watch.expired());
}

INSTANTIATE_TEST_SUITE_P(Ways, AnimatorWhoseClockGoes,
                         testing::Values(LeftWhen::Moving, LeftWhen::Stopped, LeftWhen::TargetDestroyed,
                                         LeftWhen::WaitingAtAKeyframe),
                         [](const testing::TestParamInfo<LeftWhen>& info) {
                           // The names become part of the test names, which googletest requires to
                           // be unique and made of letters, digits and underscores.
                           switch (info.param) {
                             case LeftWhen::Moving: return std::string("Moving");
                             case LeftWhen::Stopped: return std::string("Stopped");
                             case LeftWhen::TargetDestroyed: return std::string("TargetDestroyed");
                             case LeftWhen::WaitingAtAKeyframe: return std::string("WaitingAtAKeyframe");
                           }
                           // None of the listed values gets here. The return keeps the lambda from
                           // running off its end for a value outside the enum.
                           return std::string();
                         });

// A queue that ends in a keyframe still completes, after the keyframe's wait.
TEST_F(AnimatorControlTest, AQueueEndingInAKeyframeCompletesAndLetsGo) {
  std::weak_ptr<fw::Object> watch;
  int completions = 0;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->Move(0, 0, 20, Easings::Linear)
        .AddKeyframe("rest", 100)
        .OnComplete([&](KestovaAnimatorControl&) { ++completions; })
        .Play(true);
  }
  ms(100);  // move done at 30, keyframe reached at 40, wait under way
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(watch.expired());
  // The wait runs from 40 ms to 140 ms, so completion falls between the two checks at 100 and 200
  // ms.
  ms(100);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(watch.expired());
}

// The completion delegate runs inside a tick, with no caller to catch what it throws. The
// exception goes to the reporter, and the animator's hold on itself must be released all the same.
TEST_F(AnimatorControlTest, AThrowingCompletionIsReportedAndStillLetsGo) {
  std::weak_ptr<fw::Object> watch;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->Move(0, 0, 10, Easings::Linear)
        .OnComplete([](KestovaAnimatorControl&) { throw fw::RuntimeException("done badly"); })
        .Play(true);
  }
  ms(50);
  EXPECT_EQ(reported, (std::vector<std::string>{"done badly"}));
  EXPECT_TRUE(watch.expired());
}

TEST_F(AnimatorControlTest, AThrowingProgressDelegateReachesTheApplication) {
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  animator->Move(0, 0, 10, Easings::Linear)
      .OnProgress([](KestovaAnimatorControl&, const OpRef&, double) {
        throw fw::RuntimeException("progress failed");
      })
      .Play(true);
  ms(50);
  // The delegate is called per operation and per tick, so more than one report may arrive. The
  // test asks for at least one and checks the first.
  EXPECT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), "progress failed");
}

// Play has nothing to run here, so the completion that normally ends the animator's hold is not
// reported. The hold must end without it.
TEST_F(AnimatorControlTest, PlayWithAnEmptyQueueReportsNoCompletionAndLetsGo) {
  std::weak_ptr<fw::Object> watch;
  int completions = 0;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->OnComplete([&](KestovaAnimatorControl&) { ++completions; }).Play(true);
  }
  ms(20);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(watch.expired());
}

// Play(false) keeps the animator alive after its queue is done, even with no outside reference.
// Whoever uses it must later play it with true or call Destructor, or it stays.
TEST_F(AnimatorControlTest, PlayWithoutReleaseKeepsTheAnimatorForAnotherRound) {
  std::weak_ptr<fw::Object> watch;
  int completions = 0;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->Move(0, 0, 10, Easings::Linear)
        .OnComplete([&](KestovaAnimatorControl&) { ++completions; })
        .Play(false);
  }
  ms(50);
  EXPECT_EQ(completions, 1);
  ASSERT_FALSE(watch.expired());
  // Played again with release, it lets go after that round.
  auto again = std::static_pointer_cast<KestovaAnimatorControl>(watch.lock());
  // The completion delegate from the first round is still set, which is why the count reaches 2
  // without setting it again.
  again->Move(100, 50, 10, Easings::Linear).Play(true);
  // The strong reference must go before the last check, since it would keep the animator alive by
  // itself.
  again.reset();
  ms(50);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(watch.expired());
}

TEST_F(AnimatorControlTest, DestructorLetsAnAnimatorPlayedWithoutReleaseGoAtOnce) {
  std::weak_ptr<fw::Object> watch;
  int completions = 0, steps = 0;
  {
    auto animator = fw::New<KestovaAnimatorControl>(box.get());
    watch = animator.shared();
    animator->Move(0, 0, 100, Easings::Linear)
        .OnComplete([&](KestovaAnimatorControl&) { ++completions; })
        .OnProgress([&](KestovaAnimatorControl&, const OpRef&, double) { ++steps; })
        .Play(false);
    ms(50);
    ASSERT_GT(steps, 0);
    // Stop alone would let a later tick jump to the end and complete. Destructor, called before
    // that tick, cuts this off: the control stays where it was and no completion is reported.
    animator->Stop().Destructor();
    // Nothing is left to animate with: the caller hears so.
    EXPECT_THROW(animator->Move(10, 10, 10, Easings::Linear), fw::NilObjectException);
    // A second call must do no harm. The local reference still keeps the object in memory, so
    // calling it here is valid.
    animator->Destructor();
  }
  EXPECT_TRUE(watch.expired());
  const QPoint stopped = at();
  // The counts so far are kept to show that 200 ms more brings no further progress call and no
  // movement.
  const int stepsThen = steps;
  ms(200);
  EXPECT_EQ(at(), stopped);
  EXPECT_EQ(steps, stepsThen);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(reported.empty());
}

// The window animator has its own type and is checked separately for the same release after
// Play(false), here with the window still alive.
TEST_F(AnimatorControlTest, WindowAnimatorDestructorLetsItGoToo) {
  fw::DesktopWindow window;
  std::weak_ptr<fw::Object> watch;
  {
    auto animator = fw::New<KestovaAnimatorWindow>(&window);
    watch = animator.shared();
    animator->Move(10, 10, 100, Easings::Linear).Play(false);
    ms(20);
    animator->Stop().Destructor();
  }
  EXPECT_TRUE(watch.expired());
}

// ---------------------------------------------------------------------------
// Window animator
// ---------------------------------------------------------------------------

TEST_F(AnimatorControlTest, WindowAnimatorMovesAndResizesTheWindow) {
  fw::DesktopWindow window;
  window.Left(100);
  window.Top(100);
  window.Width(300);
  window.Height(200);
  fw::DesktopWindow other;
  QStringList keys;
  auto animator = fw::New<KestovaAnimatorWindow>(&window);
  animator->Move(160, 140, 20, Easings::Linear)
      .Resize(400, 260, 20, Easings::Linear)
      .OnProgress([&](KestovaAnimatorWindow&, const OpRef& op, double) {
        // Progress arrives on several ticks for the same key, so a key is added the first time it
        // is met.
        if (!keys.contains(op->Name())) keys.push_back(op->Name());
      })
      .Play(true);
  ms(40);
  EXPECT_EQ(QRect(window.Left(), window.Top(), window.Width(), window.Height()),
            QRect(160, 140, 400, 260));
  // A fatal check, because keys[0] below would be out of range on an empty list.
  ASSERT_EQ(keys.size(), 4);
  // One suffix for all four keys of this window.
  const QString suffix = keys[0].section('_', 1);
  EXPECT_FALSE(suffix.isEmpty());
  // Everything after the first underscore counts as the suffix, so a suffix that contains
  // underscores itself is still compared whole.
  for (const QString& k : keys) EXPECT_EQ(k.section('_', 1), suffix);
  EXPECT_TRUE(keys.contains("left_" + suffix));
  EXPECT_TRUE(keys.contains("height_" + suffix));

  // Another window's keys differ, so its moves never replace these.
  QString otherKey;
  auto second = fw::New<KestovaAnimatorWindow>(&other);
  second->Move(0, 0, 10, Easings::Linear)
      .OnProgress([&](KestovaAnimatorWindow&, const OpRef& op, double) { otherKey = op->Name(); })
      .Play(true);
  ms(20);
  EXPECT_NE(otherKey.section('_', 1), suffix);
}

// Count 3 gives 3 + 1 = 4 swings of 200 / 4 = 50 ms, each followed by a keyframe, and then the
// move home. The last move ends at 300 ms, well before the 1000 ms allowed.
TEST_F(AnimatorControlTest, WindowShakeEndsWhereItStarted) {
  fw::DesktopWindow window;
  window.Left(300);
  window.Top(200);
  int keyframes = 0;
  auto animator = fw::New<KestovaAnimatorWindow>(&window);
  animator->Shake(3, 10, 5, 200, Easings::SineInOut)
      .OnKeyframe([&](const fw::Ref<KestovaAnimatorKeyframe>&) { ++keyframes; })
      .Play(true);
  ms(1000);
  EXPECT_EQ(keyframes, 4);
  EXPECT_EQ(QPoint(window.Left(), window.Top()), QPoint(300, 200));
}

// The id starts empty and is kept for the caller: playing neither changes it nor puts it into the
// operation keys.
TEST_F(AnimatorControlTest, WindowAnimatorIdIsTheCallersOwnText) {
  fw::DesktopWindow window;
  auto animator = fw::New<KestovaAnimatorWindow>(&window);
  EXPECT_EQ(animator->id(), QString());
  animator->id(QStringLiteral("shaker"));
  QString key;
  animator->Move(10, 10, 10, Easings::Linear)
      .OnProgress([&](KestovaAnimatorWindow&, const OpRef& op, double) { key = op->Name(); })
      .Play(true);
  ms(20);
  EXPECT_EQ(animator->id(), QStringLiteral("shaker")) << "playing leaves it as given";
  EXPECT_FALSE(key.contains(QStringLiteral("shaker"))) << "the keys name the window, not the id";
}

// ---------------------------------------------------------------------------
// Overrides
// ---------------------------------------------------------------------------

namespace {

// Every configuring call of the animator noted, then the animator's own; it
// overrides each, so it compiles only while each is virtual.
class NotingAnimator : public KestovaAnimatorControl {
 public:
  using KestovaAnimatorControl::KestovaAnimatorControl;
  // Filled in call order. Each override notes itself before passing on, so an outer call such as
  // Shake stands ahead of the calls it makes.
  std::vector<std::string> calls;

  KestovaAnimatorControl& AddKeyframe(const fw::Ref<KestovaAnimatorKeyframe>& keyframe) override {
    calls.push_back("AddKeyframe keyframe");
    return KestovaAnimatorControl::AddKeyframe(keyframe);
  }
  // The three AddKeyframe overloads leave different notes, so a test can tell which of them was
  // called.
  KestovaAnimatorControl& AddKeyframe(int64_t waitTime) override {
    calls.push_back("AddKeyframe " + std::to_string(waitTime));
    return KestovaAnimatorControl::AddKeyframe(waitTime);
  }
  KestovaAnimatorControl& AddKeyframe(const QString& name, int64_t waitTime) override {
    calls.push_back("AddKeyframe " + name.toStdString() + " " + std::to_string(waitTime));
    return KestovaAnimatorControl::AddKeyframe(name, waitTime);
  }
  KestovaAnimatorControl& AddOperation(const OpRef& operation) override {
    calls.push_back("AddOperation");
    return KestovaAnimatorControl::AddOperation(operation);
  }
  KestovaAnimatorControl& Move(double left, double top, int64_t length, Easings easing) override {
    calls.push_back("Move " + std::to_string(int(left)) + "," + std::to_string(int(top)) + " " +
                    std::to_string(length));
    return KestovaAnimatorControl::Move(left, top, length, easing);
  }
  KestovaAnimatorControl& Resize(double width, double height, int64_t length, Easings easing) override {
    calls.push_back("Resize");
    return KestovaAnimatorControl::Resize(width, height, length, easing);
  }
  KestovaAnimatorControl& Shake(int64_t count, int64_t offsetX, int64_t offsetY, int64_t length,
                                Easings easing) override {
    calls.push_back("Shake");
    return KestovaAnimatorControl::Shake(count, offsetX, offsetY, length, easing);
  }
  KestovaAnimatorControl& OnComplete(AnimationComplete callback) override {
    calls.push_back("OnComplete");
    return KestovaAnimatorControl::OnComplete(std::move(callback));
  }
  KestovaAnimatorControl& OnKeyframe(AtKeyframe callback) override {
    calls.push_back("OnKeyframe");
    return KestovaAnimatorControl::OnKeyframe(std::move(callback));
  }
  KestovaAnimatorControl& OnProgress(AnimationProgress callback) override {
    calls.push_back("OnProgress");
    return KestovaAnimatorControl::OnProgress(std::move(callback));
  }
  KestovaAnimatorControl& Play(bool releaseWhenDone) override {
    calls.push_back("Play");
    return KestovaAnimatorControl::Play(releaseWhenDone);
  }
  KestovaAnimatorControl& Stop() override {
    calls.push_back("Stop");
    return KestovaAnimatorControl::Stop();
  }
  void NextKeyframe() override {
    calls.push_back("NextKeyframe");
    KestovaAnimatorControl::NextKeyframe();
  }
};

// An operation that notes the start values it is given.
class StartNotingOperation : public KestovaAnimatorOperation {
 public:
  using KestovaAnimatorOperation::KestovaAnimatorOperation;
  std::vector<double> starts;
  // Notes the value and then passes it on, so the operation still animates as usual. A start
  // handed to the constructor is not noted, because a virtual call made during the base
  // constructor does not reach this override.
  void setValueStart(double value) override {
    starts.push_back(value);
    KestovaAnimatorOperation::setValueStart(value);
  }
};

}  // namespace

// Shake goes through the virtual Move and AddKeyframe, so a subclass sees its parts. From (100,
// 50) with offsets 20 and 5 the swings aim at (120, 55) and (80, 45), then home, each 200 / (1 +
// 1) = 100 ms. Nothing is played: queuing alone makes these calls.
TEST_F(AnimatorControlTest, ShakeQueuesItsSwingsThroughMoveAndAddKeyframe) {
  auto animator = fw::New<NotingAnimator>(box.get());
  animator->Shake(1, 20, 5, 200, Easings::Linear);
  EXPECT_EQ(animator->calls, (std::vector<std::string>{"Shake", "Move 120,55 100", "AddKeyframe 0",
                                                       "Move 80,45 100", "AddKeyframe 0", "Move 100,50 100"}));
}

TEST_F(AnimatorControlTest, AnOperationStartsFromTheTargetThroughItsSetValueStart) {
  auto animator = fw::New<KestovaAnimatorControl>(box.get());
  auto width = fw::New<StartNotingOperation>(QStringLiteral("width_box"), 0, 120, 50, Easings::Linear);
  animator->AddOperation(width).Play(true);
  ms(20);
  // The first tick sets the start to the control's width of 80, replacing the 0 given above. The
  // second tick does not set it again.
  EXPECT_EQ(width->starts, (std::vector<double>{80}));
  // Played to its end: the animator holds itself until then, and the fake
  // clock that would finish it goes with the test.
  ms(40);
  EXPECT_EQ(width->starts, (std::vector<double>{80}));
}
