// The step bar's four events as a table of gestures and assignments: what
// each raises, in which order, and where the selection ends.

#include "tests/controls/stepbar/StepBarFixture.h"

#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One gesture or assignment and what must come of it. The test puts the bar at step 2 of four,
// paints it, attaches logging handlers and only then runs act, so log holds just what act raised,
// in order. The layout cases further down use the same kind of log, but change the bar between the
// paint and the click.
struct EventCase {
  const char* name;
  bool navigation;
  // True keeps the old selection: a click on step 0 then logs "clicked 0" with no "changed" after
  // it, and the selection stays at 2.
  bool veto;  // StepClicked's answer
  std::function<void(KestovaStepBar*)> act;
  std::vector<std::string> log;
  int64_t selectedAfter;
};

// Four steps of 100 x 40 points; step i's middle is (50 + 100 i, 20).
QPointF Mid(int i) { return {50.0 + 100 * i, 20}; }
const QPointF kCorner(1, 1);  // cut off by the rounded outline: no step

// Each case gets its own fixture and bar, so no hover or selection carries over from one row to
// the next.
class StepBarEventTest : public StepBarTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(StepBarEventTest, RaisesInOrder) {
  const EventCase& c = GetParam();
  auto* b = MakeBar(400, 40, 4);
  for (int i = 0; i < 4; ++i) b->ItemAt(i)->Title(QString::number(i));
  // Must come before the handlers are attached. Assigning SelectedItem raises SelectionChanged
  // even when the value stays the same, so a later assignment would put a stray "changed" at the
  // head of the log.
  b->SelectedItem(2);
  b->AllowNavigation(c.navigation);
  Open();
  Render(b, 1);  // the hit picture comes from a paint
  std::vector<std::string> log;
  b->MouseEnterItem = [&](fw::Ref<KestovaStepBarItem> item) { log.push_back("enter " + item->Title().toStdString()); };
  b->MouseExitItem = [&](fw::Ref<KestovaStepBarItem> item) { log.push_back("exit " + item->Title().toStdString()); };
  b->SelectionChanged = [&] { log.push_back("changed"); };
  b->StepClicked = [&](fw::Ref<KestovaStepBarItem> item, int64_t index) {
    // The item handed to the handler and its index must name the same step; the log records only
    // the index.
    EXPECT_EQ(item, b->ItemAt(index));
    log.push_back("clicked " + std::to_string(index));
    return c.veto;
  };
  c.act(b);
  // Compares whole vectors, so an extra event or a swapped order fails as surely as a missing one.
  // An empty expected log means that nothing may be raised.
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(b->SelectedItem(), c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, StepBarEventTest,
    ::testing::Values(
        EventCase{"AssigningTheCurrentValue", false, false, [](KestovaStepBar* b) { b->SelectedItem(2); },
                  {"changed"}, 2},
        EventCase{"AssigningAnotherValue", false, false, [](KestovaStepBar* b) { b->SelectedItem(-1); },
                  {"changed"}, -1},
        EventCase{"ClickWithoutNavigation", false, false,
                  [](KestovaStepBar* b) { testinput::Click(b, Mid(0)); }, {}, 2},
        EventCase{"ClickBackwards", true, false, [](KestovaStepBar* b) { testinput::Click(b, Mid(0)); },
                  {"clicked 0", "changed"}, 0},
        EventCase{"HandlerKeepsTheSelection", true, true,
                  [](KestovaStepBar* b) { testinput::Click(b, Mid(0)); }, {"clicked 0"}, 2},
        EventCase{"ClickOnTheSelectedStep", true, false,
                  [](KestovaStepBar* b) { testinput::Click(b, Mid(2)); }, {}, 2},
        EventCase{"ClickOnNoStep", true, false, [](KestovaStepBar* b) { testinput::Click(b, kCorner); }, {}, 2},
        EventCase{"ReleaseCountsNotPress", true, false,
                  [](KestovaStepBar* b) {
                    // Press at (250, 20) on the selected step, release at (350, 20) on step 3. The
                    // step under the release is the one reported, and pressing on the selected
                    // step does not suppress the click.
                    testinput::Press(b, Mid(2));
                    testinput::Release(b, Mid(3));
                  },
                  {"clicked 3", "changed"}, 3},
        EventCase{"MoveFromAToB", true, false,
                  [](KestovaStepBar* b) {
                    // The points are (50, 20), (60, 25) and (150, 20). The first two lie in step
                    // 0, so the second is silent; the third must raise the exit of step 0 before
                    // the enter of step 1.
                    testinput::Hover(b, Mid(0));
                    testinput::Hover(b, Mid(0) + QPointF(10, 5));  // within A: nothing
                    testinput::Hover(b, Mid(1));
                  },
                  {"enter 0", "exit 0", "enter 1"}, 2},
        EventCase{"EmptySpaceAndBackRaiseNothing", false, false,
                  [](KestovaStepBar* b) {
                    // The corner belongs to no step, and moving there raises no exit. Step 1
                    // therefore still counts as entered, and coming back to it raises no second
                    // enter. Hover events also arrive with navigation off.
                    testinput::Hover(b, Mid(1));
                    testinput::Hover(b, kCorner);
                    testinput::Hover(b, Mid(1));
                  },
                  {"enter 1"}, 2}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// A click after a change not yet painted finds the step where the layout
// puts it: the middle of step i's face, from layout().left.
struct LayoutClickCase {
  const char* name;
  // False skips both Open and Render, so the click meets a bar that has never been painted.
  bool paint;  // one paint before the change
  std::function<void(KestovaStepBar*)> change;
  // Index after the change: in StepRemoved, 2 is the last of the three steps that remain.
  int64_t step;
  std::vector<std::string> log;
};

class StepBarLayoutClickTest : public StepBarTest, public ::testing::WithParamInterface<LayoutClickCase> {};

// The bar starts with step 1 selected and no case aims at that index, because a click on the
// selected step would raise nothing and look like a miss.
TEST_P(StepBarLayoutClickTest, ClickRaisesTheStepsEvents) {
  const LayoutClickCase& c = GetParam();
  auto* b = MakeBar(400, 40, 4);
  b->AllowNavigation(true);
  if (c.paint) {
    Open();
    Render(b, 1);
  }
  // No Render follows, so the last explicit paint is out of date when the click arrives. With five
  // steps of 80 the last middle is near x = 360, which belonged to step 3 when four steps of 100
  // were painted; a stale answer would log "clicked 3" instead of "clicked 4".
  if (c.change) c.change(b);
  std::vector<std::string> log;
  b->StepClicked = [&](fw::Ref<KestovaStepBarItem>, int64_t index) {
    log.push_back("clicked " + std::to_string(index));
    return false;
  };
  b->SelectionChanged = [&] { log.push_back("changed"); };
  const auto& l = b->layout();
  // Read from the layout after the change, so the point follows the new step widths. The height is
  // halved as a double to keep an odd height from being truncated.
  testinput::Click(b, {l.left.at(size_t(c.step)) + l.faceWidth / 2, b->Height() / 2.0});
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepBarLayoutClickTest,
    ::testing::Values(
        LayoutClickCase{"BeforeTheFirstPaintNothing", false, nullptr, 3, {}},
        LayoutClickCase{"Painted", true, nullptr, 3, {"clicked 3", "changed"}},
        // Five steps of 80: the new last one lies over the old third's end.
        LayoutClickCase{"StepAdded", true,
                        [](KestovaStepBar* b) { b->Add(fw::New<KestovaStepBarItem>(QString(), QString())); }, 4,
                        {"clicked 4", "changed"}},
        LayoutClickCase{"StepRemoved", true, [](KestovaStepBar* b) { b->RemoveAt(0); }, 2,
                        {"clicked 2", "changed"}},
        LayoutClickCase{"Widened", true, [](KestovaStepBar* b) { b->Width(800); }, 3, {"clicked 3", "changed"}}),
    [](const ::testing::TestParamInfo<LayoutClickCase>& info) { return std::string(info.param.name); });

// The hit test reads the last paint: before it, moves and clicks find no step.
TEST_F(StepBarTest, NothingAnswersBeforeTheFirstPaint) {
  auto* b = MakeBar(400, 40, 4);
  // Navigation is on so that the lack of a paint is the only thing left to stop the click.
  b->AllowNavigation(true);
  int events = 0;
  b->MouseEnterItem = [&](fw::Ref<KestovaStepBarItem>) { ++events; };
  // The comma operator counts the call and then returns false, the answer that would let the
  // selection move.
  b->StepClicked = [&](fw::Ref<KestovaStepBarItem>, int64_t) { return ++events, false; };
  EXPECT_EQ(b->stepFromXY(50, 20), -1);
  testinput::Hover(b, Mid(0));
  testinput::Click(b, Mid(0));
  EXPECT_EQ(events, 0);
  // 1 is the selection the bar starts with; nothing in this test assigns another.
  EXPECT_EQ(b->SelectedItem(), 1);
}

}  // namespace
