// The slider's model: defaults, the clamping order of the value setters
// (each case from a new slider), which setters raise ValueChange, the style
// names, and that keys change nothing.

#include "controls/slider/KestovaSlider.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Types = KestovaSlider::Types;

// Runs the slider's setters and checks what its getters return afterwards. SetUp gives each test a
// new slider whose ValueChange handler adds to a counter, and the two table-driven suites inherit
// both. One table replays a list of calls and compares five numbers; the other makes a call twice
// and reads the counter. The order of calls matters, as a setter clamps against what is stored at
// that moment and a later call doesn't bring back what was cut.
class SliderModelTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    slider = Add<KestovaSlider>(10, 10, 200, 20);
    // Attached once the slider exists, so changes counts what a test does and nothing from
    // construction. A test that assigns its own handler replaces this one, and the counter stops.
    slider->ValueChange = [this] { ++changes; };
  }
  KestovaSlider* slider = nullptr;
  int changes = 0;
};

// The tables start from these numbers, so a changed default moves the results of cases that leave
// it unset: ValueLow 150 is stored whole because ValueHigh starts at 0.
TEST_F(SliderModelTest, Defaults) {
  EXPECT_EQ(slider->Minimum(), 0);
  EXPECT_EQ(slider->Maximum(), 100);
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(slider->ValueLow(), 0);
  EXPECT_EQ(slider->ValueHigh(), 0);
  EXPECT_EQ(slider->SmallChange(), 0);
  EXPECT_EQ(slider->LargeChange(), 20);
  EXPECT_EQ(slider->Style(), KestovaSlider::Styles::IndieDark);
  EXPECT_EQ(slider->Type(), Types::Single);
  EXPECT_FALSE(slider->UseDefaultColors());
  EXPECT_FALSE(slider->ShowValueInTooltip);
  EXPECT_FALSE(slider->VisualTracking());
  EXPECT_EQ(slider->ValueColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(slider->TrackBGColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_FALSE(slider->lastMousePosition.has_value());
}

// ---- Clamping -----------------------------------------------------------------

struct Step {
  char what;  // n Minimum, x Maximum, v Value, l ValueLow, h ValueHigh
  int64_t value;
};
struct ClampCase {
  std::string name;
  // Order is part of the case: -50 for ValueLow becomes 0 while Minimum is still 0, but is kept
  // once Minimum is -100.
  std::vector<Step> steps;
  int64_t minimum, maximum, value, low, high;
};

class SliderClampTest : public SliderModelTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, FromANewSlider) {
  for (const Step& s : GetParam().steps) {
    switch (s.what) {
      case 'n': slider->Minimum(s.value); break;
      case 'x': slider->Maximum(s.value); break;
      case 'v': slider->Value(s.value); break;
      case 'l': slider->ValueLow(s.value); break;
      case 'h': slider->ValueHigh(s.value); break;
    }
  }
  const ClampCase& c = GetParam();
  EXPECT_EQ(slider->Minimum(), c.minimum);
  EXPECT_EQ(slider->Maximum(), c.maximum);
  EXPECT_EQ(slider->Value(), c.value);
  EXPECT_EQ(slider->ValueLow(), c.low);
  EXPECT_EQ(slider->ValueHigh(), c.high);
}

constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
// The distance between these two limits doesn't fit in int64_t, so a clamp that computed Maximum -
// Minimum would overflow in WholeIntegerRange.
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();

// A gap of 1 is kept between the ends: Minimum 100 against Maximum 100 is stored as 99, Maximum 0
// against Minimum 0 as 1. ValueHigh is raised to ValueLow, but Maximum wins: after ValueLow 150, a
// ValueHigh of 120 ends at 100, below ValueLow. A negative ValueHigh doesn't bound ValueLow
// either: 0 stays above -20.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderClampTest,
    ::testing::Values(
        ClampCase{"ValueAboveMaximum", {{'v', 150}}, 0, 100, 100, 0, 0},
        ClampCase{"ValueBelowMinimum", {{'v', -5}}, 0, 100, 0, 0, 0},
        // Raising Minimum lifts ValueLow, not Value.
        ClampCase{"MinimumAtMaximum", {{'n', 100}}, 99, 100, 0, 99, 0},
        ClampCase{"MaximumAtMinimum", {{'x', 0}}, 0, 1, 0, 0, 0},
        ClampCase{"MaximumLowersHighNotValue", {{'v', 50}, {'h', 50}, {'x', 10}}, 0, 10, 50, 0, 10},
        // While ValueHigh is 0 ValueLow has no upper bound.
        ClampCase{"LowUnboundedWhileHighIsZero", {{'l', 30}, {'h', 20}}, 0, 100, 0, 30, 30},
        ClampCase{"LowHeldAtHigh", {{'h', 80}, {'l', 90}}, 0, 100, 0, 80, 80},
        ClampCase{"LowAboveMaximumStays", {{'l', 150}, {'h', 120}}, 0, 100, 0, 150, 100},
        ClampCase{"LowAboveNegativeHigh", {{'n', -100}, {'l', -50}, {'h', -20}, {'l', 0}}, -100, 100, 0, 0, -20},
        ClampCase{"OrderedSet", {{'x', 100}, {'n', -100}, {'v', 50}, {'h', 50}, {'l', -50}}, -100, 100, 50, -50, 50},
        ClampCase{"LowBeforeMinimum", {{'l', -50}, {'n', -100}}, -100, 100, 0, 0, 0},
        ClampCase{"WholeIntegerRange", {{'n', kLowest}, {'x', kHighest}, {'v', kHighest}, {'h', kHighest}},
                  kLowest, kHighest, kHighest, 0, kHighest},
        ClampCase{"MaximumFarBelowMinimum", {{'x', kLowest}}, 0, 1, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(SliderModelTest, OrderedSetKeepsTheSteps) {
  slider->LargeChange(25);
  slider->SmallChange(5);
  slider->SmallChange(-3);  // stored as given
  EXPECT_EQ(slider->LargeChange(), 25);
  EXPECT_EQ(slider->SmallChange(), -3);
}

// ---- ValueChange --------------------------------------------------------------

struct EventCase {
  std::string name;
  // Takes the slider as an argument because the table is built before a test has one.
  std::function<void(KestovaSlider&)> set;
  int raised;  // per call, also for an unchanged value
};

class SliderEventTest : public SliderModelTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(SliderEventTest, CountsPerCall) {
  GetParam().set(*slider);
  GetParam().set(*slider);  // the same value again
  // A setter that skipped the event for an unchanged value would give 1 here instead of 2.
  EXPECT_EQ(changes, 2 * GetParam().raised);
}

// ValueClamped turns -5 into the 0 that is already stored, and TypeUnchanged sets the default
// type. Both still count: the event reports the call, not a difference.
INSTANTIATE_TEST_SUITE_P(
    Setters, SliderEventTest,
    ::testing::Values(
        EventCase{"Value", [](KestovaSlider& s) { s.Value(40); }, 1},
        EventCase{"ValueClamped", [](KestovaSlider& s) { s.Value(-5); }, 1},
        EventCase{"ValueLow", [](KestovaSlider& s) { s.ValueLow(10); }, 1},
        EventCase{"ValueHigh", [](KestovaSlider& s) { s.ValueHigh(60); }, 1},
        EventCase{"Type", [](KestovaSlider& s) { s.Type(Types::Range); }, 1},
        EventCase{"TypeUnchanged", [](KestovaSlider& s) { s.Type(Types::Single); }, 1},
        // Minimum moves ValueLow up, still without the event.
        EventCase{"Minimum", [](KestovaSlider& s) { s.Minimum(100); }, 0},
        EventCase{"Maximum", [](KestovaSlider& s) { s.Maximum(-10); }, 0},
        EventCase{"Style", [](KestovaSlider& s) { s.Style(KestovaSlider::Styles::BlueSky); }, 0},
        EventCase{"UseDefaultColors", [](KestovaSlider& s) { s.UseDefaultColors(true); }, 0},
        EventCase{"Colour", [](KestovaSlider& s) { s.ValueColor(fw::Color::RGB(1, 2, 3)); }, 0},
        EventCase{"VisualTracking", [](KestovaSlider& s) { s.VisualTracking(true); }, 0},
        EventCase{"Steps", [](KestovaSlider& s) { s.SmallChange(3); s.LargeChange(7); }, 0}),
    [](const auto& info) { return info.param.name; });

// A handler sees the stored value: the event comes after the store.
TEST_F(SliderModelTest, ValueChangeSeesTheNewValue) {
  // Outside the range 0 to 100, so a handler that never ran can't pass for one that saw a value.
  // Setting 150 and seeing 100 shows that clamping also comes before the event.
  int64_t seen = -1;
  slider->ValueChange = [&] { seen = slider->Value(); };
  slider->Value(150);
  EXPECT_EQ(seen, 100);
}

// ---- Styles and keys ------------------------------------------------------------

TEST_F(SliderModelTest, StyleNames) {
  EXPECT_EQ(slider->StyleCount(), 9);
  const char* names[] = {"IndieDark",    "Soft",       "AquaRound", "GraphiteRound", "AquaPoint",
                         "GraphitePoint", "LightHandles", "ModernDark", "BlueSky"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(slider->StyleName(i), QString::fromLatin1(names[i])) << i;
  // One past either end gives an empty string.
  EXPECT_EQ(slider->StyleName(9), QString());
  EXPECT_EQ(slider->StyleName(-1), QString());
}

TEST_F(SliderModelTest, KeysChangeNothing) {
  Open();
  slider->Value(50);
  // Setting 50 raised the event itself, so the count starts afresh here. From the middle of the
  // range a step either way or a jump to an end would show.
  changes = 0;
  for (int key : {int(Qt::Key_Right), int(Qt::Key_Up), int(Qt::Key_PageDown), int(Qt::Key_Home)})
    testinput::Key(slider, key);
  EXPECT_EQ(slider->Value(), 50);
  EXPECT_EQ(changes, 0);
}

}  // namespace
