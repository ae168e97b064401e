// The gradient slider: the value from the pointer (a table), the gradient's
// truncated channels, checks and thumb pen at scale factors 1, 1.5 and 2,
// the drag gate on the fake clock, vertical moves, and the setter.

#include "controls/colorpicker/KestovaGradientSlider.h"
#include "tests/controls/colorpicker/ColorPickerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using colorpickertest::Px;
using colorpickertest::RenderAt;
using colorpickertest::Word;

struct XCase {
  std::string name;
  double x;
  int width;
  int64_t expected;
};

class SliderValueFromXTest : public ::testing::TestWithParam<XCase> {};

TEST_P(SliderValueFromXTest, Maps) {
  const XCase& c = GetParam();
  EXPECT_EQ(KestovaGradientSlider::ValueFromX(c.x, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SliderValueFromXTest,
                         ::testing::Values(XCase{"One", 1, 105, 2}, XCase{"Middle", 52, 105, 126},
                                           XCase{"NearTheEnd", 104, 105, 253},
                                           XCase{"RightEdge", 105, 105, 255},
                                           XCase{"BeyondTheEdge", 500, 105, 255},
                                           XCase{"LeftOfTheControl", -7, 105, 0},
                                           XCase{"NoWidth", 10, 0, 0}),
                         [](const auto& info) { return info.param.name; });

class GradientSliderTest : public kestova::test::ControlTest {
 protected:
  KestovaGradientSlider* Make(int width, int height) {
    slider = Add<KestovaGradientSlider>(10, 10, width, height);
    slider->ValueChange = [this](int64_t v) { raised.push_back(v); };
    Open();
    return slider;
  }
  void AdvanceTicks(double ticks) { clock_.Advance(ticks * 1000.0 / 60.0 + 0.5); }
  KestovaGradientSlider* slider = nullptr;
  std::vector<int64_t> raised;
};

// 105 pixels from &h000000 to &hFB0006: column 52 is 52/105 of the way,
// each channel truncated: (124.3, 0, 2.97) gives (124, 0, 2).
TEST_F(GradientSliderTest, GradientChannelsAreTruncated) {
  Make(105, 16);
  slider->ColorRight(Word(0xFB0006));
  slider->Value(300);  // the thumb beyond the right edge, out of the way
  const QImage at1 = RenderAt(slider, 1);
  EXPECT_EQ(Px(at1, 52, 8), fw::Color::RGB(124, 0, 2));
  EXPECT_EQ(Px(at1, 0, 8), Word(0x000000));
  EXPECT_EQ(slider->Value(), 300);  // stored as given
}

// Checks of trunc(5 s) pixels (top-left white), a thumb pen of trunc(2 s);
// 106 points wide, so the width in pixels is whole at 1.5 too.
class GradientSliderScaleTest : public GradientSliderTest, public ::testing::WithParamInterface<double> {};

TEST_P(GradientSliderScaleTest, ChecksAndThumb) {
  const double s = GetParam();
  Make(106, 16);
  slider->ColorLeft(Word(0xFF000000));  // both ends clear: the bare board
  slider->ColorRight(Word(0xFF000000));
  slider->SliderColor(fw::Color::RGB(255, 0, 0));
  slider->Value(255);
  const QImage img = RenderAt(slider, s);
  const int W = int(106 * s), H = int(16 * s);
  ASSERT_EQ(img.size(), QSize(W, H));
  const int c = int(5 * s), w = int(2 * s);
  const fw::Color grey = fw::Color::RGB(128, 128, 128), white = fw::Color::RGB(255, 255, 255);
  const int y = H / 2;
  for (int x : {0, c - 1, c, 2 * c, 3 * c + 1}) {
    const bool odd = (x / c + y / c) % 2 == 1;
    EXPECT_EQ(Px(img, x, y), odd ? grey : white) << "x " << x;
  }
  // The thumb at p = trunc(W / 255.5 * 255): the outer line's w columns
  // end right before p, where the white centre line starts.
  const int p = int(W / 255.5 * 255);
  const fw::Color red = fw::Color::RGB(255, 0, 0);
  EXPECT_EQ(Px(img, p - w, y), red);
  EXPECT_EQ(Px(img, p - 1, y), red);
  EXPECT_NE(Px(img, p - w - 1, y), red);
  EXPECT_EQ(Px(img, p, y), white);
  // Black border lines along the top and bottom.
  EXPECT_EQ(Px(img, 20, 0), Word(0x000000));
  EXPECT_EQ(Px(img, 20, H - 1), Word(0x000000));
}

INSTANTIATE_TEST_SUITE_P(Scales, GradientSliderScaleTest, ::testing::Values(1.0, 1.5, 2.0));

// ---- Input --------------------------------------------------------------------------

TEST_F(GradientSliderTest, PressRaisesEvenAnUnchangedValue) {
  Make(105, 16);
  kestova::test::EffectiveScale at(1);
  testinput::Press(slider, {52, 8});
  testinput::Release(slider, {52, 8});
  testinput::Press(slider, {52, 8});
  testinput::Release(slider, {52, 8});
  testinput::Press(slider, {300, 8});  // beyond the right edge
  testinput::Release(slider, {300, 8});
  EXPECT_EQ(raised, (std::vector<int64_t>{126, 126, 255}));
  EXPECT_EQ(slider->Value(), 255);
}

TEST_F(GradientSliderTest, DragIsGatedForTenTicksAfterThePress) {
  Make(105, 16);
  kestova::test::EffectiveScale at(1);
  testinput::Press(slider, {1, 8});
  AdvanceTicks(9);
  testinput::Drag(slider, {52, 8});
  EXPECT_EQ(slider->Value(), 2);  // ignored, the press position kept
  AdvanceTicks(1);
  testinput::Drag(slider, {52, 8});  // same place as the ignored step: taken now
  EXPECT_EQ(slider->Value(), 126);
  testinput::Release(slider, {52, 8});
  EXPECT_EQ(raised, (std::vector<int64_t>{2, 126}));
}

TEST_F(GradientSliderTest, VerticalMovesInsideRaiseTheSameValueOutsideOnlyRemember) {
  Make(105, 16);
  kestova::test::EffectiveScale at(1);
  testinput::Press(slider, {52, 8});
  AdvanceTicks(10);
  testinput::Drag(slider, {52, 8});   // where the press was: nothing
  testinput::Drag(slider, {52, 10});  // only vertically: the same value again
  testinput::Drag(slider, {104, 0});  // the top row: remembered only
  testinput::Drag(slider, {104, 16});  // the bottom edge: remembered only
  testinput::Drag(slider, {104, 8});  // back inside
  testinput::Release(slider, {104, 8});
  EXPECT_EQ(raised, (std::vector<int64_t>{126, 126, 253}));
}

TEST_F(GradientSliderTest, SetterNeverRaises) {
  Make(105, 16);
  slider->Value(300);
  slider->Value(-4);
  EXPECT_EQ(slider->Value(), -4);
  EXPECT_TRUE(raised.empty());
}

TEST_F(GradientSliderTest, ZeroWidthGivesZeroAndPaintsNothing) {
  Make(0, 16);
  kestova::test::EffectiveScale at(1);
  testinput::Press(slider, {5, 8});
  testinput::Release(slider, {5, 8});
  EXPECT_EQ(raised, (std::vector<int64_t>{0}));
  RenderAt(slider, 1);
}

// A scale factor under 0.2 makes a check of 0 pixels; the board must end.
TEST_F(GradientSliderTest, TinyScaleFactorEnds) {
  Make(105, 16);
  EXPECT_LE(RenderAt(slider, 0.15).width(), 17);  // 105 points are 15 pixels
}

}  // namespace
