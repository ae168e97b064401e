// The colour helpers and the eleven backgrounds, by row probes of the bar's
// picture at scale factor 1 (rows and band heights are pixels, never
// scaled) and at 2 where it shows that they are not.

#include "tests/controls/statusbar/StatusBarFixture.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Styles = KestovaStatusBar::Styles;
using StatusBarLook::Darken;
using StatusBarLook::DrawGradient;
using StatusBarLook::Lighten;

TEST(StatusBarHelpers, DarkenAndLighten) {
  EXPECT_EQ(Rgb(Darken(fw::Color::RGB(166, 166, 166), 60)), RGB(106, 106, 106));
  EXPECT_EQ(Rgb(Lighten(fw::Color::RGB(148, 136, 141), 70)), RGB(218, 206, 211));
  EXPECT_EQ(Rgb(Lighten(fw::Color::RGB(36, 93, 215), 20)), RGB(56, 113, 235));
  // Opaque whatever came in; channels held to 0-255, the 64-bit ends included.
  EXPECT_EQ(Darken(fw::Color::RGB(166, 166, 166, 128), 60).Alpha(), 0);
  EXPECT_EQ(Lighten(fw::Color::RGB(1, 2, 3, 255), 1).Alpha(), 0);
  EXPECT_EQ(Rgb(Lighten(fw::Color::RGB(230, 230, 230), 50)), RGB(255, 255, 255));
  EXPECT_EQ(Rgb(Darken(fw::Color::RGB(10, 10, 10), INT64_MAX)), RGB(0, 0, 0));
  EXPECT_EQ(Rgb(Darken(fw::Color::RGB(10, 10, 10), INT64_MIN)), RGB(255, 255, 255));
}

// Rows 215, 220, 225, 230 on 4 pixels; the line one past the last row
// leaves the drawing colour at the second colour.
TEST(StatusBarHelpers, DrawGradientRows) {
  auto p = fw::New<fw::Picture>(6, 4);
  fw::Graphics& g = p->Graphics();
  DrawGradient(g, fw::Color::RGB(236, 236, 236), fw::Color::RGB(215, 215, 215), true);
  const QImage image = p->ToQImage();
  const int expected[] = {215, 220, 225, 230};
  for (int y = 0; y < 4; ++y) EXPECT_EQ(PixelOf(image, 3, y), RGB(expected[y], expected[y], expected[y])) << y;
  EXPECT_EQ(Rgb(g.DrawingColor()), RGB(215, 215, 215));
}

// Horizontal bands record their lines at x 3, 2, 1, 0; an extent of 10.5
// gives lines 10 to 0 weighted by 10.5.
class LineRecorder {
 public:
  static std::vector<double> Columns(double width, double height) {
    auto p = fw::New<fw::Picture>(16, 8);
    fw::Graphics& g = p->Graphics();
    DrawGradient(g, fw::Color::RGB(255, 0, 0), fw::Color::RGB(0, 0, 255), false, width, height);
    const QImage image = p->ToQImage();
    std::vector<double> reds;
    for (int x = 0; x < 16; ++x) reds.push_back(qAlpha(image.pixel(x, 2)) ? qRed(image.pixel(x, 2)) : -1);
    return reds;
  }
};

TEST(StatusBarHelpers, DrawGradientColumns) {
  const std::vector<double> reds = LineRecorder::Columns(3, 5);
  // Column 0 the second colour, 1 two thirds of it, 3 the first on the edge.
  EXPECT_EQ(reds[0], 0);
  EXPECT_EQ(reds[1], 85);
  EXPECT_EQ(reds[2], 170);
  EXPECT_EQ(reds[3], 255);
  EXPECT_EQ(reds[4], -1);  // nothing past the extent
  const std::vector<double> fractional = LineRecorder::Columns(10.5, 5);
  EXPECT_EQ(fractional[10], std::trunc(255 * 10 / 10.5));  // not quite the first colour
  EXPECT_EQ(fractional[11], -1);
  EXPECT_EQ(LineRecorder::Columns(0, 5)[0], -1);  // no extent, no line
}

// Row probes at x 50 of a bar 200 pixels wide.
struct RowCase {
  const char* name;
  Styles style;
  int height;
  bool custom;
  std::vector<std::pair<int, RGB>> rows;
};

class StatusBarBackgroundTest : public StatusBarTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(StatusBarBackgroundTest, Rows) {
  const RowCase& c = GetParam();
  MakeBar(200, c.height, c.style);
  if (c.custom) {
    bar->UseCustomColors(true);
    bar->BarColor(fw::Color::RGB(200, 200, 200));
    bar->BarBorderColor(fw::Color::RGB(100, 100, 100));
  }
  const QImage image = Picture(1);
  ASSERT_EQ(image.height(), c.height);
  for (const auto& [row, rgb] : c.rows) EXPECT_EQ(PixelOf(image, 50, row), rgb) << "row " << row;
}

RGB grey(int v) { return {v, v, v}; }

INSTANTIATE_TEST_SUITE_P(
    Looks, StatusBarBackgroundTest,
    ::testing::Values(
        RowCase{"WinVista", Styles::WinVista, 24, false,
                {{0, grey(215)}, {1, grey(220)}, {2, grey(225)}, {3, grey(230)}, {4, grey(236)}, {23, grey(236)}}},
        RowCase{"MacOSX22", Styles::MacOSX, 22, false,
                {{0, grey(160)}, {1, grey(255)}, {4, grey(233)}, {8, grey(233)}, {12, grey(233)}, {16, grey(233)},
                 {20, grey(233)}, {19, grey(255)}, {21, grey(160)}}},
        RowCase{"MacOSX24", Styles::MacOSX, 24, false, {{20, grey(233)}, {22, grey(255)}, {23, grey(160)}}},
        RowCase{"WinXP", Styles::WinXP, 24, false,
                {{0, {148, 136, 141}}, {1, {207, 197, 197}}, {2, {217, 209, 203}}, {3, {226, 221, 209}},
                 {10, {236, 233, 216}}, {19, {236, 233, 216}}, {20, {227, 219, 213}}, {21, {218, 206, 211}},
                 {22, {227, 219, 213}}, {23, {236, 233, 216}}}},
        RowCase{"Win32", Styles::Win32, 22, false, {{0, grey(255)}, {10, {211, 207, 198}}, {21, {130, 125, 121}}}},
        RowCase{"KDE", Styles::KDE, 22, false, {{0, grey(255)}, {21, grey(255)}}},
        RowCase{"DarkMode", Styles::DarkMode, 22, false, {{0, grey(48)}, {1, grey(38)}, {21, grey(38)}}},
        // The bar gradient below the band, from row 0 to row 23.
        RowCase{"XPBlue", Styles::WinXPBlueTaskbar, 24, false,
                {{0, {56, 113, 235}}, {6, {51, 108, 230}}, {23, {36, 93, 215}}}},
        RowCase{"XPSilver", Styles::WinXPSilverTaskbar, 24, false, {{0, grey(140)}, {6, grey(172)}, {23, grey(231)}}},
        // Two halves of 12 rows; the top line in the base colour.
        RowCase{"Gradient23", Styles::Gradient, 23, false,
                {{0, grey(178)}, {1, grey(223)}, {11, grey(182)}, {12, grey(178)}, {22, grey(219)}}},
        RowCase{"LeopardReflection23", Styles::LeopardReflection, 23, false,
                {{0, grey(173)}, {11, {241, 240, 255}}, {21, {241, 240, 255}}, {22, grey(173)}}},
        RowCase{"LeopardGraphite", Styles::LeopardGraphite, 24, false,
                {{0, grey(173)}, {1, grey(187)}, {12, grey(148)}, {22, grey(113)}, {23, grey(173)}}},
        RowCase{"LeopardGraphiteCustom", Styles::LeopardGraphite, 24, true,
                {{0, grey(80)}, {12, grey(197)}, {23, grey(80)}}},
        // BarColor 200 gives the light colour 250: the last row of the
        // lower half lies close to it.
        RowCase{"GradientCustom", Styles::Gradient, 24, true, {{0, grey(200)}, {12, grey(200)}, {23, grey(245)}}},
        RowCase{"DarkModeCustom", Styles::DarkMode, 22, true, {{0, grey(100)}, {5, grey(200)}}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The Leopard Graphite border outlines the bar inside its rectangle.
TEST_F(StatusBarTest, LeopardGraphiteBorderColumns) {
  MakeBar(200, 24, Styles::LeopardGraphite);
  const QImage image = Picture(1);
  EXPECT_EQ(PixelOf(image, 0, 12), grey(173));
  EXPECT_EQ(PixelOf(image, 199, 12), grey(173));
  EXPECT_EQ(PixelOf(image, 1, 12), grey(148));
}

// The two bordered looks frame the bar with square corners: each corner
// pixel is the border's colour, not the border blended with what lies
// under it.
class BorderCorners : public StatusBarTest,
                      public ::testing::WithParamInterface<std::tuple<Styles, double>> {};
TEST_P(BorderCorners, AreTheBordersColour) {
  const auto [style, scale] = GetParam();
  MakeBar(200, 24, style);
  const QImage image = Picture(scale);
  const int right = int(200 * scale) - 1, bottom = int(24 * scale) - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
    EXPECT_EQ(PixelOf(image, x, y), grey(173)) << x << "," << y;
}
INSTANTIATE_TEST_SUITE_P(Table, BorderCorners,
                         ::testing::Combine(::testing::Values(Styles::LeopardGraphite, Styles::LeopardReflection),
                                            ::testing::Values(1.0, 1.5, 2.0)));

// Translucent bands: a mask grey of 150 lets the band cover at 105/255,
// one of 100 at 155/255.
int blend(int over, int under, int opacity) { return int(std::lround((over * opacity + under * (255 - opacity)) / 255.0)); }

void expectNear(const RGB& got, const RGB& want) {
  EXPECT_NEAR(std::get<0>(got), std::get<0>(want), 1);
  EXPECT_NEAR(std::get<1>(got), std::get<1>(want), 1);
  EXPECT_NEAR(std::get<2>(got), std::get<2>(want), 1);
}

TEST_F(StatusBarTest, TaskbarBandsAreTranslucent) {
  MakeBar(200, 24, Styles::WinXPBlueTaskbar);
  QImage image = Picture(1);
  // Band row 1 (211, 222, 247) over gradient row 2 (54, 111, 233).
  expectNear(PixelOf(image, 50, 2), {blend(211, 54, 105), blend(222, 111, 105), blend(247, 233, 105)});
  // Band row 4 (79, 125, 223) over gradient row 5 (51, 108, 230).
  expectNear(PixelOf(image, 50, 5), {blend(79, 51, 105), blend(125, 108, 105), blend(223, 230, 105)});
  bar->Style(Styles::WinXPSilverTaskbar);
  image = Picture(1);
  // Band row 0 (white) over gradient row 1 (155).
  expectNear(PixelOf(image, 50, 1), grey(blend(255, 155, 105)));
  // The band is 5 pixels at scale 2 too: row 5 is covered, row 6 is the
  // gradient alone.
  image = Picture(2);
  expectNear(PixelOf(image, 50, 5), grey(blend(172, 160, 105)));
  EXPECT_EQ(PixelOf(image, 50, 6), grey(162));
}

TEST_F(StatusBarTest, ReflectionCoversTheUpperHalf) {
  MakeBar(200, 23, Styles::LeopardReflection);
  const QImage image = Picture(1);
  for (int row = 1; row <= 10; ++row)
    expectNear(PixelOf(image, 50, row), {blend(255, 241, 155), blend(255, 240, 155), 255});
  EXPECT_EQ(PixelOf(image, 50, 11), RGB(241, 240, 255));
}

}  // namespace
