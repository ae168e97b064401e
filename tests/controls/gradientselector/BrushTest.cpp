// The gradient as a framework brush and back.

#include "GradientTest.h"

#include "framework/graphics/Brushes.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace gradienttest;
using Styles = KestovaGradientSelector::Styles;

// Checks the conversion in both directions: ToBrush must order the stops and scale positions from
// 0–100 to 0–1, and FromBrush must replace the selector's stops with the brush's, multiplied back
// and truncated. StopsOfBrush lets the comparisons ignore which gradient kind came back, and
// yields an empty list for a null or non-gradient brush. The tests on a placed control also
// compare paint counts from Settle around FromBrush.
std::vector<fw::GradientStop> StopsOfBrush(const fw::Ref<fw::GraphicsBrush>& brush) {
  if (auto l = fw::As<fw::LinearGradientBrush>(brush)) return l->GradientStops();
  if (auto r = fw::As<fw::RadialGradientBrush>(brush)) return r->GradientStops();
  return {};
}

class BrushTest : public SelectorTest {};

TEST_F(BrushTest, ToBrushGivesTheStopsOrThePreviewStops) {
  KestovaGradientSelector s;
  EXPECT_FALSE(s.ToBrush(false));
  EXPECT_FALSE(s.ToBrush(true));
  // Added in descending order, so the 0.3, 0.7 result below shows that ToBrush sorts.
  s.AddValue(kBlue, 70, 50);
  s.AddValue(kRed, 30, 50);
  const auto own = s.ToBrush(false);
  ASSERT_TRUE(fw::As<fw::LinearGradientBrush>(own));
  EXPECT_EQ(StopsOfBrush(own), (std::vector<fw::GradientStop>{{0.3, kRed}, {0.7, kBlue}}));
  // The preview adds the end colours at 0 and 1 and a blend at the scale point: 30 + (70 - 30) *
  // 50 / 100 = 50, with red 255 / 2 cut to 127.
  EXPECT_EQ(StopsOfBrush(s.ToBrush(true)),
            (std::vector<fw::GradientStop>{{0.0, kRed}, {0.3, kRed}, {0.5, fw::Color::RGB(127, 0, 127)},
                                           {0.7, kBlue}, {1.0, kBlue}}));
  s.Style(Styles::Radial);
  const auto radial = fw::As<fw::RadialGradientBrush>(s.ToBrush(false));
  ASSERT_TRUE(radial);
  EXPECT_EQ(radial->EndRadius(), 0);  // only the stops are set
  s.Style(Styles(7));
  EXPECT_FALSE(s.ToBrush(false));
}

TEST_F(BrushTest, RoundTripTruncatesPositions) {
  KestovaGradientSelector s;
  for (int64_t p = 0; p <= 100; ++p) s.AddValue(kRed, p, 70);
  s.ExcludeMarker = StopsOf(s)[100];  // left out of the brush
  const auto brush = s.ToBrush(false);
  s.ExcludeMarker = nullptr;
  s.FromBrush(brush);
  const auto positions = PositionsOf(s);
  ASSERT_EQ(positions.size(), 100u);
  for (int64_t p = 0; p < 100; ++p) {
    // 0.29 x 100 is 28.999999999999996.
    const int64_t expected = (p == 29 || p == 57 || p == 58) ? p - 1 : p;
    // 28 and 29 both come back as 28, so the count of 100 also shows that duplicates are kept.
    EXPECT_EQ(positions[size_t(p)], expected) << p;
  }
  // A brush stop holds only position and colour, so the scale of 70 is lost and 50 takes its
  // place.
  for (const auto& stop : s) EXPECT_EQ(stop->Scale, 50);
}

struct FromCase {
  std::string name;
  std::vector<fw::GradientStop> stops;
  std::vector<int64_t> positions;
};

class FromBrushTest : public SelectorTest, public ::testing::WithParamInterface<FromCase> {};

TEST_P(FromBrushTest, StoresTheBrushOrderUnclamped) {
  Make(200, 60);
  // Must be gone afterwards, or the positions would number four.
  sel->AddValue(kRed, 50, 50);
  sel->NoUpdate(true);  // on before the call: off after it, with one repaint
  const int before = Settle();
  auto brush = fw::New<fw::LinearGradientBrush>();
  brush->GradientStops(GetParam().stops);
  sel->FromBrush(brush);
  EXPECT_EQ(PositionsOf(*sel), GetParam().positions);
  EXPECT_FALSE(sel->NoUpdate());
  EXPECT_EQ(Settle(), before + 1);
  EXPECT_EQ(sel->Style(), KestovaGradientSelector::Styles::Linear);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FromBrushTest,
    ::testing::Values(FromCase{"Truncated", {{0.999, kRed}, {1.5, kBlue}, {-0.005, kRed}}, {99, 150, 0}},
                      FromCase{"Unsorted", {{1.0, kRed}, {0.0, kBlue}, {0.5, kRed}}, {100, 0, 50}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BrushTest, AnyOtherBrushOrNilEmptiesTheStopsAndRepaints) {
  Make(200, 60);
  for (const fw::Ref<fw::GraphicsBrush>& brush :
       {fw::Ref<fw::GraphicsBrush>(fw::New<fw::PictureBrush>()), fw::Ref<fw::GraphicsBrush>()}) {
    // Added on each pass because the previous one emptied the list.
    sel->AddValue(kRed, 50, 50);
    const int before = Settle();
    sel->FromBrush(brush);
    EXPECT_TRUE(PositionsOf(*sel).empty());
    EXPECT_EQ(Settle(), before + 1);
  }
}

}  // namespace
