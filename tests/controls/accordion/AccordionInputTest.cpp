// The accordion's pointer, wheel and scrolling, its events with and without
// animation (on the fake clock), and the mended animation order.

#include "AccordionTestSupport.h"

#include <stdexcept>
#include <tuple>

namespace {

using namespace accordiontest;
using kestova::test::EffectiveScale;

// ---- Hit testing and the pointer ---------------------------------------------

class HitTest : public AccordionTest, public ::testing::WithParamInterface<double> {};

// Header edges count for the header above. With three closed headers of 20 points, y = 20 is still
// A, 21 is B, and 61 is past C's bottom edge at 60. All values are points, so both scales must
// give the same answers.
TEST_P(HitTest, SharedEdgeGoesToTheEarlierHeaderAtEveryScale) {
  EffectiveScale scale(GetParam());
  Make(3);
  for (double y : {0.0, 10.0, 20.0}) EXPECT_EQ(acc->GetItemFromY(y)->Caption(), QStringLiteral("A")) << y;
  EXPECT_EQ(acc->GetItemFromY(21)->Caption(), QStringLiteral("B"));
  EXPECT_FALSE(acc->GetItemFromY(61));
  Hover(25);
  Click(25);
  // The y in the click event is measured from the clicked header's top: 25 - 20 = 5. Make switched
  // animation off, so the expanded event follows the click at once.
  EXPECT_EQ(log, (QStringList{"enter:B", "click:B:5", "expanded:B"}));
}

INSTANTIATE_TEST_SUITE_P(Scales, HitTest, ::testing::Values(1.0, 2.0));

using Pointer = AccordionTest;

TEST_F(Pointer, MovesFromHeaderToHeaderExitBeforeEnter) {
  Make(2);
  Hover(5);
  Hover(8);  // the same header: no event
  Hover(25);
  testinput::Leave(acc);
  EXPECT_EQ(log, (QStringList{"enter:A", "exit:A", "enter:B", "exit:B"}));
  EXPECT_FALSE(acc->HoverItem());
}

// A disabled accordion forgets the hovered item at the next move without an exit event, and a
// button release toggles nothing. The wheel still works, and its log entry holds ScrollMax, not
// the position: 3 x 20 + 3 x 100 - 300 = 60, while the position is 30.
TEST_F(Pointer, DisabledClearsTheHoverSilentlyTogglesNothingAndStillScrolls) {
  Make(3);
  acc->ExpandAll();
  Hover(5);
  log.clear();
  acc->Enabled(false);
  acc->onMouseMove(50, 5);
  EXPECT_FALSE(acc->HoverItem());
  acc->onMouseUp(50, 5);
  EXPECT_TRUE(acc->Item(0)->Expanded());
  EXPECT_FALSE(acc->onMouseWheel(50, 5, 0, 30));
  EXPECT_EQ(acc->ScrollPosition(), 30);
  EXPECT_EQ(log, (QStringList{"scroll:60"}));
}

TEST_F(Pointer, WithoutAnimationAClickRaisesAtOnceAndTheOwnerMayVeto) {
  Make(2);
  Hover(5);
  Click(5);
  EXPECT_TRUE(acc->Item(0)->Expanded());
  Click(5);
  EXPECT_FALSE(acc->Item(0)->Expanded());
  // From here Record's ItemClick handler returns true, which stops the toggle. The third click is
  // therefore logged, but no expanded event follows it and the item stays closed.
  veto = true;
  Click(5);
  EXPECT_FALSE(acc->Item(0)->Expanded());
  EXPECT_EQ(log, (QStringList{"enter:A", "click:A:5", "expanded:A", "click:A:5", "collapsed:A", "click:A:5"}));
}

// ---- Animation ------------------------------------------------------------------

using Animation = AccordionTest;

TEST_F(Animation, OpensOverTheAnimationTimeThenReportsTheNewScrollMax) {
  Make(2, true);
  fw::DesktopContainer* c = acc->Item(0)->ChildContainer();
  Hover(5);
  Click(5);
  // The opening ends 250 ms after the click (100 + 140 + 10 on the fake clock). After 100 ms, two
  // fifths of the 100 points are open, and at 240 ms no end may have been reported yet.
  Advance(100);
  EXPECT_NEAR(c->Height(), 40, 1);
  EXPECT_TRUE(c->Visible());
  EXPECT_EQ(c->Top(), 10 + 20);
  Advance(140);
  EXPECT_EQ(log, (QStringList{"enter:A", "click:A:5"}));
  Advance(10);
  EXPECT_EQ(c->Height(), 100);
  // ScrollUpdate sees ScrollMax with the container open: 2 headers and 100
  // points against a height of 300.
  EXPECT_EQ(log, (QStringList{"enter:A", "click:A:5", "expanded:A", "scroll:-160"}));
  EXPECT_FALSE(acc->IsAnimating());
}

// The second click turns the running animation round instead of queuing another, so no expanded
// event may appear. ScrollUpdate also comes just once, with one closed header: 20 - 300 = -280.
TEST_F(Animation, ReversedHalfwayOnlyTheSecondEndIsRaised) {
  Make(1, true);
  Hover(5);
  Click(5);
  Advance(100);
  Click(5);
  Advance(260);
  EXPECT_EQ(log, (QStringList{"enter:A", "click:A:5", "click:A:5", "collapsed:A", "scroll:-280"}));
  EXPECT_EQ(acc->Item(0)->ChildContainer()->Height(), 0);
  EXPECT_FALSE(acc->Item(0)->ChildContainer()->Visible());
}

// ExpandAll queues A and then B, and the ends are reported from the back of the queue, so B comes
// first. One ScrollUpdate follows both: 2 x 20 + 2 x 100 - 300 = -60.
TEST_F(Animation, EndsInOneStepComeLatestQueuedFirstAndExpandAllRaisesForOpenItems) {
  Make(2, true);
  acc->ExpandAll();
  Advance(260);
  EXPECT_EQ(log, (QStringList{"expanded:B", "expanded:A", "scroll:-60"}));
  log.clear();
  acc->ExpandAll();  // already open: ends at the first step
  Advance(10);
  EXPECT_EQ(log, (QStringList{"expanded:B", "expanded:A", "scroll:-60"}));
  log.clear();
  // Without animation the two calls on all items raise neither item events nor ScrollUpdate. The
  // Advance afterwards would bring out the end of anything they had queued.
  acc->Animated(false);
  acc->CollapseAll();
  acc->ExpandAll();
  Advance(20);
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(Animation, ZeroTimeEndsAtTheFirstStepAndARemovedItemStillEnds) {
  Make(2, true);
  acc->AnimationTime(0);
  acc->Item(1)->Expanded(true);
  // B is queued before A, so A's end is reported first. The reference keeps A usable after its
  // removal, and its container still opens to 100. ScrollMax counts just B by then: 20 + 100 - 300
  // = -180.
  ItemRef a = acc->Item(0);
  a->Expanded(true);
  acc->RemoveItem(0);
  Advance(10);
  EXPECT_EQ(log, (QStringList{"expanded:A", "expanded:B", "scroll:-180"}));
  EXPECT_EQ(a->ChildContainer()->Height(), 100);
}

TEST_F(Animation, AFailingHandlerIsNotCalledAgainAtEveryStep) {
  Make(1, true);
  int calls = 0;
  acc->ItemExpanded = [&](const ItemRef&) {
    ++calls;
    throw std::runtime_error("owner failed");
  };
  acc->Item(0)->Expanded(true);
  // The 400 ms reach well past the end of the opening, so many steps follow the throw. An item
  // left in the queue after its handler failed would be reported again at each of them and raise
  // the count above 1.
  Advance(400);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TakeCaught().size(), 1u);
  EXPECT_FALSE(acc->IsAnimating());
}

// The handler asks for the opposite state while the end of the first animation is still being
// reported. That new request must survive the removal of the finished one, or the item would stay
// open. ScrollUpdate comes once, after the collapse, and not between the two animations.
TEST_F(Animation, AnItemQueuedAgainFromItsHandlerAnimatesToItsNewState) {
  Make(1, true);
  acc->ItemExpanded = [&](const ItemRef& item) {
    log << "expanded:" + item->Caption();
    item->Expanded(false);
  };
  acc->Item(0)->Expanded(true);
  Advance(260);
  EXPECT_TRUE(acc->IsAnimating());
  Advance(260);
  EXPECT_EQ(log, (QStringList{"expanded:A", "collapsed:A", "scroll:-280"}));
  EXPECT_EQ(acc->Item(0)->ChildContainer()->Height(), 0);
}

// ---- Scrolling --------------------------------------------------------------------

using Scrolling = AccordionTest;

TEST_F(Scrolling, PositionIsHeldToTheRangeAndScrollMaxIgnoresAssignments) {
  Make(3);
  acc->ExpandAll();
  ASSERT_EQ(acc->ScrollMax(), 60);  // 3 x 20 + 3 x 100 - 300
  acc->ScrollPosition(-5);
  EXPECT_EQ(acc->ScrollPosition(), 0);
  acc->ScrollPosition(acc->ScrollMax() + 100);
  EXPECT_EQ(acc->ScrollPosition(), 60);
  acc->ScrollMax(5);
  EXPECT_EQ(acc->ScrollMax(), 60);
  // The open containers move with the scroll position.
  EXPECT_EQ(acc->Item(0)->ChildContainer()->Top(), 10 + 20 - 60);
  // An embedded container is inset by one point on each side: 10 + 1 = 11 from the left, and 200 -
  // 2 = 198 wide.
  EXPECT_EQ(acc->Item(0)->ChildContainer()->Left(), 11);
  EXPECT_EQ(acc->Item(0)->ChildContainer()->Width(), 198);
}

// When the content is shorter than the view, the upper limit is 0 and not the negative ScrollMax.
// A wheel turn that leaves the position unchanged raises no ScrollUpdate.
TEST_F(Scrolling, NegativeScrollMaxKeepsThePositionAtZero) {
  Make(1);
  EXPECT_EQ(acc->ScrollMax(), 20 - 300);
  acc->ScrollPosition(50);
  EXPECT_EQ(acc->ScrollPosition(), 0);
  EXPECT_FALSE(acc->onMouseWheel(0, 0, 0, -10));
  EXPECT_TRUE(log.isEmpty());
}

// At the end of a scroll by the wheel the last open container's bottom is in
// view and no more than a point above the accordion's bottom, at every
// scale factor: containers 101 points high, whose pixel heights are
// fractional at 1.25, 1.5 and 1.75.
class ScrollEnd : public AccordionTest, public ::testing::WithParamInterface<std::tuple<double, int>> {};

TEST_P(ScrollEnd, ShowsTheLastContainersBottom) {
  const auto [ratio, items] = GetParam();
  EffectiveScale scale(ratio);
  acc = Add<Probe>(10, 10, 200, 300);
  acc->Animated(false);
  for (int i = 0; i < items; ++i) acc->AddItem(NewItem(QString(QChar('A' + i)), 101));
  acc->ExpandAll();
  Open();
  // The bound only keeps a stuck scroll from looping forever. The longest case, 12 items at scale
  // 2, needs (12 x 121 - 300) x 2 = 2304 pixels, which is 93 turns of 25.
  for (int turn = 0; turn < 400; ++turn) {
    const int64_t before = acc->ScrollPosition();
    testinput::Wheel(acc, {50, 150}, {0, -120 * 25});  // 25 notches, a pixel each
    if (acc->ScrollPosition() == before) break;
  }
  ASSERT_EQ(acc->ScrollPosition(), acc->ScrollMax());
  const fw::DesktopContainer* last = acc->Item(items - 1)->ChildContainer();
  ASSERT_TRUE(last->Visible());
  const int bottom = last->Top() + last->Height(), edge = acc->Top() + acc->Height();
  EXPECT_LE(bottom, edge) << "the last container's bottom is in view";
  EXPECT_GE(bottom, edge - 1) << "and the scroll goes no further than it needs";
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScrollEnd,
                         ::testing::Combine(::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0), ::testing::Values(3, 6, 12)));

TEST_F(Scrolling, NoItemsGiveMinusTheHeightInPicturePixels) {
  {
    EffectiveScale scale(1);
    Make(0);
    EXPECT_EQ(acc->ScrollMax(), -300);
  }
  // The accordion made at scale 1 is asked again at scale 2 without being rebuilt, so ScrollMax
  // must follow the current scale. With three open items it is (360 - 300) x 2 = 120.
  EffectiveScale scale(2);
  EXPECT_EQ(acc->ScrollMax(), -600);
  Make(3);
  acc->ExpandAll();
  EXPECT_EQ(acc->ScrollMax(), 120);
}

}  // namespace
