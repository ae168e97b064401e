// The colour spectrum: the stops and overlays of the window's 367 x 234
// spectrum in pixels, DrawSpectrum's small and degenerate cases, and picking
// by drag (edges included, outside ignored, before any paint nothing, at
// scale factor 2 the pixel under the pointer).

#include "controls/colorpicker/KestovaColorSpectrum.h"
#include "framework/graphics/Picture.h"
#include "tests/controls/colorpicker/ColorPickerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QCursor>
#include <QPixmap>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using colorpickertest::Px;
using colorpickertest::RenderAt;
using colorpickertest::Word;

class SpectrumTest : public kestova::test::ControlTest {
 protected:
  KestovaColorSpectrum* Make(int width, int height) {
    spectrum = Add<KestovaColorSpectrum>(10, 10, width, height);
    spectrum->Changed = [this](fw::Color c) { picked.push_back(c); };
    Open();
    return spectrum;
  }
  KestovaColorSpectrum* spectrum = nullptr;
  std::vector<fw::Color> picked;
};

// 367 x 234 at 1: segments trunc(367 / 5) = 73 wide, each starting with its
// stop; columns 365-366 keep the last stop. Row 117 lies under the bottom
// overlay's first, fully transparent line, so it shows the bare hues.
TEST_F(SpectrumTest, SegmentsAndOverlaysAtScale1) {
  Make(367, 234);
  const QImage at1 = RenderAt(spectrum, 1);
  ASSERT_EQ(at1.size(), QSize(367, 234));
  const std::vector<std::pair<int, uint32_t>> starts{
      {0, 0xFF0000}, {73, 0xFFFF00}, {146, 0x32CD32}, {219, 0x00FFFF}, {292, 0x0000FF}};
  for (auto [x, stop] : starts) EXPECT_EQ(Px(at1, x, 117), Word(stop)) << x;
  EXPECT_NE(Px(at1, 364, 117), Word(0xFF0000));  // still the blue-to-red segment
  EXPECT_EQ(Px(at1, 365, 117), Word(0xFF0000));
  EXPECT_EQ(Px(at1, 366, 117), Word(0xFF0000));
  // The top overlay (rows 0-116) starts opaque white; the bottom one
  // (rows 117-233) ends nearly black.
  EXPECT_EQ(Px(at1, 100, 0), Word(0xFFFFFF));
  EXPECT_NE(Px(at1, 100, 116), Word(0xFFFFFF));
  const fw::Color bottom = Px(at1, 100, 233);
  EXPECT_LE(bottom.Red() + bottom.Green() + bottom.Blue(), 6);
}

struct SpectrumCase {
  std::string name;
  int stops;  // how many of the six stops
  int w, h;
  bool made;
  uint32_t expected;  // at (0, 0) and (w - 1, h - 1) when made
};

class DrawSpectrumTest : public ::testing::TestWithParam<SpectrumCase> {};

TEST_P(DrawSpectrumTest, DegenerateSizesAndStops) {
  const SpectrumCase& c = GetParam();
  std::vector<fw::Color> stops = KestovaColorSpectrum::Stops();
  stops.resize(size_t(c.stops));
  fw::Ref<fw::Picture> p = KestovaColorSpectrum::DrawSpectrum(stops, c.w, c.h);
  ASSERT_EQ(bool(p), c.made);
  if (!c.made) return;
  EXPECT_EQ(p->Width(), c.w);
  EXPECT_EQ(p->Height(), c.h);
  EXPECT_EQ(p->RGBSurface()->Pixel(0, 0), Word(c.expected));
  EXPECT_EQ(p->RGBSurface()->Pixel(c.w - 1, c.h - 1), Word(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawSpectrumTest,
    ::testing::Values(SpectrumCase{"NoStopIsBlack", 0, 10, 10, true, 0x000000},
                      SpectrumCase{"OneStopFills", 1, 10, 10, true, 0xFF0000},
                      SpectrumCase{"NoWidth", 6, 0, 10, false, 0},
                      SpectrumCase{"NoHeight", 6, 10, 0, false, 0},
                      // Under 5 pixels no segment has a column: the last stop shows.
                      SpectrumCase{"NarrowerThanTheSegments", 6, 4, 1, true, 0xFF0000}),
    [](const auto& info) { return info.param.name; });

TEST(DrawSpectrum, OddHeightLeavesTheMiddleRowBare) {
  fw::Ref<fw::Picture> p = KestovaColorSpectrum::DrawSpectrum(KestovaColorSpectrum::Stops(), 367, 235);
  EXPECT_EQ(p->RGBSurface()->Pixel(0, 117), Word(0xFF0000));  // under neither overlay
  EXPECT_NE(p->RGBSurface()->Pixel(0, 116), Word(0xFF0000));
  EXPECT_NE(p->RGBSurface()->Pixel(0, 119), Word(0xFF0000));  // 118: the bottom one's clear first line
}

// ---- Picking ------------------------------------------------------------------------

struct EdgeCase {
  std::string name;
  double x, y;
  bool taken;
  uint32_t expected;
};

class SpectrumEdgeTest : public SpectrumTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SpectrumEdgeTest, BothEdgesAcceptedOutsideIgnored) {
  const EdgeCase& c = GetParam();
  Make(367, 234);
  kestova::test::EffectiveScale at(1);
  RenderAt(spectrum, 1);
  testinput::Press(spectrum, {100, 100});
  testinput::Drag(spectrum, {c.x, c.y});
  ASSERT_EQ(picked.size(), c.taken ? 1u : 0u);
  if (c.taken) EXPECT_EQ(picked[0], Word(c.expected));
  // Off the control the drag is not a pick, and leaving it restores the
  // standard pointer.
  else EXPECT_EQ(spectrum->MouseCursor().Shape(), Qt::ArrowCursor);
  testinput::Release(spectrum, {c.x, c.y});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpectrumEdgeTest,
    ::testing::Values(EdgeCase{"LeftEdge", 0, 117, true, 0xFF0000},
                      EdgeCase{"RightEdgeReadsTheLastColumn", 367, 117, true, 0xFF0000},
                      EdgeCase{"TopEdge", 100, 0, true, 0xFFFFFF},
                      EdgeCase{"LeftOfTheControl", -1, 117, false, 0},
                      EdgeCase{"RightOfTheControl", 368, 117, false, 0},
                      EdgeCase{"Below", 100, 235, false, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpectrumTest, BottomEdgeIsTheLastRowsColour) {
  Make(367, 234);
  kestova::test::EffectiveScale at(1);
  const QImage at1 = RenderAt(spectrum, 1);
  testinput::Press(spectrum, {50, 50});
  testinput::Drag(spectrum, {50, 234});
  testinput::Release(spectrum, {50, 234});
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], Px(at1, 50, 233));
}

TEST_F(SpectrumTest, DragAtScale2ReadsTheDoubledPixel) {
  Make(367, 234);
  kestova::test::EffectiveScale at(2);
  const QImage at2 = RenderAt(spectrum, 2);
  ASSERT_EQ(at2.size(), QSize(734, 468));
  testinput::Press(spectrum, {10, 10});
  const std::vector<QPoint> points{{100, 50}, {30, 200}, {250, 117}, {333, 9}};
  for (QPoint p : points) testinput::Drag(spectrum, p);
  testinput::Release(spectrum, {10, 10});
  ASSERT_EQ(picked.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(picked[i], Px(at2, 2 * points[i].x(), 2 * points[i].y())) << i;
}

TEST_F(SpectrumTest, PressShowsTheLastColourAndReleaseTheStandardPointer) {
  Make(367, 234);
  kestova::test::EffectiveScale at(1);
  RenderAt(spectrum, 1);
  testinput::Press(spectrum, {100, 117});
  EXPECT_TRUE(picked.empty());  // a press picks nothing
  const QCursor dot = spectrum->MouseCursor().ToQCursor();
  EXPECT_EQ(dot.hotSpot(), QPoint(4, 0));
  const QImage black = dot.pixmap().toImage();
  EXPECT_EQ(qRed(black.pixel(4, 4)), 0);  // black before the first pick
  testinput::Drag(spectrum, {0, 117});
  testinput::Drag(spectrum, {0, 117});
  EXPECT_EQ(picked.size(), 2u);  // the same pixel raised twice
  const QImage red = spectrum->MouseCursor().ToQCursor().pixmap().toImage();
  EXPECT_EQ(qRed(red.pixel(4, 4)), 255);
  testinput::Release(spectrum, {500, 500});  // outside too
  EXPECT_EQ(spectrum->MouseCursor().Shape(), Qt::ArrowCursor);
}

// A drag after a resize not yet painted picks the colour the spectrum will
// show there at its new size, not the old picture's.
struct SizeChangeCase {
  const char* name;
  QSize after;  // the size set after the one paint at 367 x 234
  QPoint at;
};

class SpectrumSizeChangeTest : public SpectrumTest, public ::testing::WithParamInterface<SizeChangeCase> {};

TEST_P(SpectrumSizeChangeTest, PicksFromTheNewSize) {
  const SizeChangeCase& c = GetParam();
  Make(367, 234);
  kestova::test::EffectiveScale at(1);
  RenderAt(spectrum, 1);
  spectrum->Width(c.after.width());
  spectrum->Height(c.after.height());
  testinput::Press(spectrum, {1, 1});
  testinput::Drag(spectrum, c.at);
  ASSERT_EQ(picked.size(), 1u);
  const QImage now = RenderAt(spectrum, 1);
  EXPECT_EQ(picked[0], Px(now, c.at.x(), c.at.y()));
}

INSTANTIATE_TEST_SUITE_P(Table, SpectrumSizeChangeTest,
                         ::testing::Values(SizeChangeCase{"Unchanged", {367, 234}, {150, 117}},
                                           SizeChangeCase{"Narrower", {200, 234}, {150, 117}},
                                           SizeChangeCase{"Shorter", {367, 60}, {100, 50}},
                                           SizeChangeCase{"Wider", {600, 234}, {500, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the first paint there is no spectrum to pick from.
TEST_F(SpectrumTest, DragBeforeTheFirstPaintDoesNothing) {
  auto unpainted = std::make_unique<KestovaColorSpectrum>();
  unpainted->Width(100);
  unpainted->Height(50);
  int raised = 0;
  unpainted->Changed = [&](fw::Color) { ++raised; };
  testinput::Press(unpainted.get(), {10, 10});
  testinput::Drag(unpainted.get(), {20, 20});
  testinput::Release(unpainted.get(), {20, 20});
  EXPECT_EQ(raised, 0);
}

}  // namespace

// Picking works the colour out instead of reading a painted picture: it is
// the drawing's colour at every pixel, for sizes with and without a middle
// row and with segments of one pixel.
class SpectrumColorAtTest : public ::testing::TestWithParam<QSize> {};

TEST_P(SpectrumColorAtTest, MatchesTheDrawing) {
  const QSize size = GetParam();
  const auto stops = KestovaColorSpectrum::Stops();
  fw::Ref<fw::Picture> p = KestovaColorSpectrum::DrawSpectrum(stops, size.width(), size.height());
  int worst = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const fw::Color drawn = p->RGBSurface()->Pixel(x, y);
      const fw::Color worked = KestovaColorSpectrum::ColorAt(stops, size.width(), size.height(), x, y);
      worst = std::max({worst, std::abs(drawn.Red() - worked.Red()), std::abs(drawn.Green() - worked.Green()),
                        std::abs(drawn.Blue() - worked.Blue())});
    }
  EXPECT_EQ(worst, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpectrumColorAtTest,
                         ::testing::Values(QSize(367, 234), QSize(734, 468), QSize(367, 235), QSize(5, 3),
                                           QSize(1, 1)));
