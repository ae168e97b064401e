// The slider under the pointer, on the fake clock: thumb drags mapped over
// the whole control and drifting off it through the window, presses on a
// thumb's edge and on overlapping thumbs,
// held presses that step and clicks that page, the range's middle, values
// at the ends of the Integer range, and the value tooltip (through the
// application's tooltip seam).

#include "controls/slider/KestovaSlider.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopContainer.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include <QCursor>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Types = KestovaSlider::Types;

class SliderInputTest : public kestova::test::ControlTest {
 protected:
  KestovaSlider* Make(int width, int height) {
    slider = Add<KestovaSlider>(20, 30, width, height);
    Open();
    testinput::Enter(slider);
    return slider;
  }
  QPointF ThumbCentre(bool high = false) const {
    const auto& t = slider->ThumbRects();
    return {double(high ? t.SliderXHigh : t.SliderX) + t.SliderW / 2.0,
            double(high ? t.SliderYHigh : t.SliderY) + t.SliderH / 2.0};
  }
  KestovaSlider* slider = nullptr;
};

// ---- Thumb drags ------------------------------------------------------------------

struct DragCase {
  std::string name;
  int width, height;
  int64_t minimum, maximum, start;
  int x, y;  // the drag point; -1: the thumb's own coordinate across
  int64_t expected;
};

class SliderDragTest : public SliderInputTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SliderDragTest, MapsThePointerOverTheWholeControl) {
  const DragCase& c = GetParam();
  Make(c.width, c.height);
  slider->Minimum(c.minimum);
  slider->Maximum(c.maximum);
  slider->Value(c.start);
  const QPointF grab = ThumbCentre();
  testinput::Press(slider, grab);
  testinput::Drag(slider, QPointF(c.x < 0 && c.width < c.height ? grab.x() : c.x,
                                  c.y < 0 && c.height < c.width ? grab.y() : c.y));
  EXPECT_EQ(slider->Value(), c.expected);
  testinput::Release(slider, grab);
  EXPECT_EQ(slider->Value(), c.expected);  // a drag ends without a page step
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderDragTest,
    ::testing::Values(
        DragCase{"Middle", 200, 20, 0, 100, 30, 101, -1, 50},          // 50.5 truncated
        DragCase{"LimitLeft", 200, 20, 0, 100, 30, -20, -1, 0},        // -10, clamped
        DragCase{"BeyondLimitIgnored", 200, 20, 0, 100, 30, -21, -1, 30},
        DragCase{"TowardZero", 300, 20, -100, 100, 0, 1, -1, -99},     // -99.33
        DragCase{"VerticalTop", 20, 286, -100, 100, 0, -1, 0, 100},
        DragCase{"VerticalNextRow", 20, 286, -100, 100, 0, -1, 1, 99},
        DragCase{"VerticalMiddle", 20, 286, -100, 100, 50, -1, 143, 0},
        DragCase{"VerticalBottom", 20, 286, -100, 100, 0, -1, 286, -100},
        // Double arithmetic: no overflow over the whole Integer range.
        DragCase{"WholeIntegerRange", 200, 20, std::numeric_limits<int64_t>::min(),
                 std::numeric_limits<int64_t>::max(), 0, 100, -1, 0}),
    [](const auto& info) { return info.param.name; });

// A press on the thumb's right edge grabs it; one point beyond does not.
TEST_F(SliderInputTest, ThumbEdgesAreInclusive) {
  Make(200, 20);
  for (int beyond : {0, 1}) {
    slider->Value(50);  // thumb 96..104
    const auto& t = slider->ThumbRects();
    const QPointF edge(double(t.SliderX + t.SliderW + beyond), double(t.SliderY + t.SliderH));
    testinput::Press(slider, edge);
    testinput::Drag(slider, QPointF(150, 10));
    EXPECT_EQ(slider->Value(), beyond ? 50 : 75) << beyond;
    testinput::Release(slider, edge);
    if (beyond) {
      EXPECT_EQ(slider->Value(), 70) << "the click pages instead";
    }
  }
}

TEST_F(SliderInputTest, OverlappingThumbsGiveTheHighOne) {
  Make(200, 20);
  slider->Type(Types::Range);
  slider->ValueHigh(50);
  slider->ValueLow(50);
  testinput::Press(slider, ThumbCentre());
  testinput::Drag(slider, QPointF(150, 10));
  EXPECT_EQ(slider->ValueHigh(), 75);
  EXPECT_EQ(slider->ValueLow(), 50);
}

// A thumb drag through the window, as a user's pointer drifts off the
// control: the exit the window reports ends the hover, not the drag, so
// the thumb follows within 20 points on every side, edges included, and a
// point farther out is dropped. The pointer first leaves at a point that
// moves the thumb to 60 (or, in the last case, is dropped), then goes on
// outside, or comes back onto the band.
struct DriftCase {
  const char* name;
  QPointF leaving, then;
  int64_t expected;
};

void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }

class SliderDriftTest : public SliderInputTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(SliderDriftTest, TheThumbFollowsWithinTwentyPoints) {
  const DriftCase& c = GetParam();
  slider = Add<KestovaSlider>(40, 40, 200, 26);  // 0 .. 200 over 200 points: the value is x
  slider->Maximum(200);
  slider->Value(100);
  Open();
  const QPointF grab = ThumbCentre();
  realinput::Press(slider, grab);
  realinput::Move(slider, c.leaving);
  realinput::Move(slider, c.then);
  EXPECT_EQ(slider->Value(), c.expected);
  realinput::Release(slider, c.then);
  EXPECT_EQ(slider->Value(), c.expected) << "a thumb drag ends with no step";
  realinput::Move(slider, {-100, -100});  // out of the window for the next case
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderDriftTest,
    ::testing::Values(DriftCase{"SixAbove", {60, -6}, {140, -6}, 140},
                      DriftCase{"SevenBelow", {60, 33}, {140, 33}, 140},
                      DriftCase{"NineteenAbove", {60, -6}, {140, -19}, 140},
                      DriftCase{"TwentyAbove", {60, -6}, {140, -20}, 140},
                      DriftCase{"TwentyOneAbove", {60, -6}, {140, -21}, 60},
                      DriftCase{"NineteenBelow", {60, 33}, {140, 45}, 140},
                      DriftCase{"TwentyOneBelow", {60, 33}, {140, 47}, 60},
                      DriftCase{"NineteenLeft", {60, -6}, {-19, 13}, 0},
                      DriftCase{"TwentyLeft", {60, -6}, {-20, 13}, 0},
                      DriftCase{"TwentyOneLeft", {60, -6}, {-21, 13}, 60},
                      DriftCase{"NineteenRight", {60, 33}, {219, 13}, 200},
                      DriftCase{"TwentyOneRight", {60, 33}, {221, 13}, 60},
                      DriftCase{"DroppedThenBackOnTheBand", {60, -30}, {140, 13}, 140}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Track presses -------------------------------------------------------------------

TEST_F(SliderInputTest, TrackClickPagesOnceTowardThePointer) {
  Make(200, 20);
  slider->Value(50);
  int changes = 0;
  slider->ValueChange = [&] { ++changes; };
  testinput::Press(slider, QPointF(180, 10));
  Advance(150);  // 9 ticks: too soon for a step
  testinput::Drag(slider, QPointF(180, 10));
  EXPECT_EQ(slider->Value(), 50);
  testinput::Release(slider, QPointF(180, 10));
  EXPECT_EQ(slider->Value(), 70);
  EXPECT_EQ(changes, 1);
  testinput::Click(slider, QPointF(10, 10));
  EXPECT_EQ(slider->Value(), 50);
}

// A held press steps by SmallChange on a 10 ms timer once held more than
// 10 ticks (about 167 ms), toward the pointer, and then does not page on
// release. The fake clock runs the timer; nothing waits.
struct HeldCase {
  const char* name;
  std::function<void(KestovaSlider*)> whileHeld;  // after the first 200 ms
  double moreMs;                                  // then held this much longer
  int64_t valueBeforeRelease;
};

class SliderHeldTest : public SliderInputTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(SliderHeldTest, StepsOnTheTimer) {
  const HeldCase& c = GetParam();
  Make(200, 20);
  slider->Value(50);
  slider->SmallChange(5);
  testinput::Press(slider, QPointF(180, 10));
  Advance(180);
  EXPECT_EQ(slider->Value(), 50) << "10 ticks held: no step yet";
  Advance(20);
  EXPECT_EQ(slider->Value(), 60) << "steps at 190 and 200 ms";
  if (c.whileHeld) c.whileHeld(slider);
  Advance(c.moreMs);
  EXPECT_EQ(slider->Value(), c.valueBeforeRelease);
  testinput::Release(slider, QPointF(180, 10));
  EXPECT_EQ(slider->Value(), c.valueBeforeRelease) << "no page step after repeating";
  Advance(100);
  EXPECT_EQ(slider->Value(), c.valueBeforeRelease) << "released: the timer stopped";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderHeldTest,
    ::testing::Values(HeldCase{"HeldStill", nullptr, 30, 75},
                      // Toward the pointer: now left of the thumb, so down.
                      HeldCase{"PointerMovedLeft", [](KestovaSlider* s) { testinput::Drag(s, QPointF(5, 10)); }, 30,
                               45},
                      HeldCase{"PointerFarAway", [](KestovaSlider* s) { testinput::Drag(s, QPointF(180, 60)); }, 50,
                               60},
                      HeldCase{"PointerLeftTheControl", [](KestovaSlider* s) { testinput::Leave(s); }, 50, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// A step at the top of the Integer range saturates instead of wrapping.
TEST_F(SliderInputTest, PageAtTheIntegerBoundStaysThere) {
  Make(200, 20);
  constexpr int64_t top = std::numeric_limits<int64_t>::max();
  slider->Maximum(top);
  slider->Value(top - 5);
  testinput::Click(slider, QPointF(10, 10));  // left: Value - 20
  EXPECT_EQ(slider->Value(), top - 25);
  slider->Value(top - 5);
  slider->Minimum(std::numeric_limits<int64_t>::min());
  slider->LargeChange(top);
  testinput::Click(slider, QPointF(10, 10));  // the thumb sits at the right end
  EXPECT_EQ(slider->Value(), -5);
  slider->Value(top);
  slider->LargeChange(std::numeric_limits<int64_t>::min());
  testinput::Click(slider, QPointF(10, 10));  // minus the lowest Integer
  EXPECT_EQ(slider->Value(), top);
}

// Range, horizontal: thumbs at 38 and 134, so M = 86.
struct RangeCase {
  std::string name;
  int x;
  int64_t low, high;
};
class SliderRangeClickTest : public SliderInputTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SliderRangeClickTest, PagesTheNearerThumb) {
  Make(200, 20);
  slider->Type(Types::Range);
  slider->ValueHigh(70);
  slider->ValueLow(20);
  ASSERT_EQ(slider->ThumbRects().SliderX, 38);
  ASSERT_EQ(slider->ThumbRects().SliderXHigh, 134);
  testinput::Click(slider, QPointF(GetParam().x, 2));
  EXPECT_EQ(slider->ValueLow(), GetParam().low);
  EXPECT_EQ(slider->ValueHigh(), GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Table, SliderRangeClickTest,
                         ::testing::Values(RangeCase{"AtM", 86, 20, 70}, RangeCase{"NearerHigh", 87, 20, 50},
                                           RangeCase{"NearerLow", 85, 40, 70}, RangeCase{"LeftOfLow", 10, 0, 70},
                                           RangeCase{"RightOfHigh", 190, 20, 90}),
                         [](const auto& info) { return info.param.name; });

// Vertical range: a press on the low thumb changes nothing.
TEST_F(SliderInputTest, VerticalRangePressOnTheLowThumbChangesNothing) {
  Make(20, 200);
  slider->Type(Types::Range);
  slider->ValueHigh(80);
  slider->ValueLow(20);
  const auto& t = slider->ThumbRects();
  testinput::Press(slider, QPointF(2, double(t.SliderY + 1)));  // beside the thumb, on its rows
  testinput::Release(slider, QPointF(2, double(t.SliderY + 1)));
  EXPECT_EQ(slider->ValueLow(), 20);
  EXPECT_EQ(slider->ValueHigh(), 80);
  testinput::Click(slider, QPointF(2, 199));  // below it
  EXPECT_EQ(slider->ValueLow(), 0);
}

TEST_F(SliderInputTest, ContextualClickIsNotTaken) {
  Make(200, 20);
  slider->Value(50);
  testinput::Click(slider, QPointF(180, 10), Qt::RightButton);
  EXPECT_EQ(slider->Value(), 50);
}

// ---- Tooltip -------------------------------------------------------------------------

class SliderTooltipTest : public SliderInputTest {
 protected:
  void SetUp() override {
    SliderInputTest::SetUp();
    // The slider shows its tooltip through the application object.
    if (!fw::App()) {
      app_.emplace();
      app_->UnhandledException = [](const fw::RuntimeException& e) {
        ADD_FAILURE() << e.what();
        return true;
      };
    }
    fw::DesktopApplication::SetTooltipRecorder([this](const auto& call) { calls.push_back(call); });
  }
  void TearDown() override {
    fw::DesktopApplication::SetTooltipRecorder({});
    app_.reset();
    SliderInputTest::TearDown();
  }
  std::optional<fw::DesktopApplication> app_;
  std::vector<fw::DesktopApplication::TooltipCall> calls;
};

TEST_F(SliderTooltipTest, SingleValueText) {
  Make(200, 20);
  slider->ShowValueInTooltip = true;
  slider->Value(7);
  testinput::Press(slider, ThumbCentre());
  testinput::Drag(slider, QPointF(14, 10));  // 7 again
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].shown);
  EXPECT_EQ(calls[0].text, QStringLiteral("7"));
  EXPECT_TRUE(calls[0].autoHide);
  EXPECT_EQ(calls[0].screenY, window_->Top() + 30 + 20);  // the control's bottom edge
  testinput::Release(slider, QPointF(14, 10));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[1].shown);
}

// Range text; the pointer's x held to the control's span on the screen.
TEST_F(SliderTooltipTest, RangeTextFollowsThePointerWithinTheControl) {
  Make(200, 20);
  slider->ShowValueInTooltip = true;
  slider->Type(Types::Range);
  slider->Minimum(-100);
  slider->ValueHigh(50);
  slider->ValueLow(-50);
  const int left = window_->Left() + 20;
  testinput::Press(slider, QPointF(100, 2));
  for (auto [cursorX, expected] : {std::pair{left - 500, left}, {left + 5000, left + 200}, {left + 60, left + 60}}) {
    QCursor::setPos(cursorX, window_->Top() + 40);
    calls.clear();
    testinput::Leave(slider);  // not over the control: only the tooltip follows
    testinput::Drag(slider, QPointF(100, 2));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().text, QStringLiteral("-50 - 50"));
    EXPECT_EQ(calls.back().screenX, expected) << cursorX;
  }
}

// Inside a container the anchor adds the container's place in the window.
TEST_F(SliderTooltipTest, AnchorIncludesTheContainer) {
  auto* box = new fw::DesktopContainer;
  box->Left(50);
  box->Top(60);
  box->Width(300);
  box->Height(100);
  window_->AddControl(box);
  slider = new KestovaSlider;
  slider->Left(20);
  slider->Top(30);
  slider->Width(200);
  slider->Height(20);
  box->AddControl(slider);
  Open();
  slider->ShowValueInTooltip = true;
  QCursor::setPos(window_->Left() - 500, window_->Top());
  testinput::Press(slider, QPointF(100, 2));
  testinput::Drag(slider, QPointF(100, 2));  // not over the control: only the tooltip
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, QStringLiteral("0"));
  EXPECT_EQ(calls[0].screenX, window_->Left() + 50 + 20);
  EXPECT_EQ(calls[0].screenY, window_->Top() + 60 + 30 + 20);
}

TEST_F(SliderTooltipTest, HiddenOnReleaseAndExitEvenWhenOff) {
  Make(200, 20);
  testinput::Press(slider, ThumbCentre());
  testinput::Drag(slider, QPointF(150, 10));
  testinput::Release(slider, QPointF(150, 10));
  testinput::Leave(slider);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[0].shown);
  EXPECT_FALSE(calls[1].shown);
}

TEST_F(SliderInputTest, HoverRecordsThePointer) {
  Make(200, 20);
  testinput::Hover(slider, QPointF(12, 7));
  ASSERT_TRUE(slider->lastMousePosition.has_value());
  EXPECT_EQ(*slider->lastMousePosition, fw::Point(12, 7));
}

TEST(SliderWindowEdges, AnswerZeroWithoutALookup) {
  EXPECT_EQ(KestovaSlider::internal_GetTrueLeft(nullptr), 0);
  EXPECT_EQ(KestovaSlider::internal_GetTrueTop(nullptr), 0);
}

}  // namespace
