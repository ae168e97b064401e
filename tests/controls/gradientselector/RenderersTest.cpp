// The renderers as geometry (lines, rings, brush ends and stops, the
// marker's shape) and, where the look depends on the drawing itself, as
// pixels of the pictures they make at scale factors 1 and 2.

#include "GradientTest.h"

#include "controls/gradientselector/KestovaGradientRenderers.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace gradienttest;
using namespace KestovaGradient;

Stops RedToBlue(int64_t from = 0, int64_t to = 100) {
  return {fw::New<KSColor>(kRed, from, 50), fw::New<KSColor>(kBlue, to, 50)};
}

// ---- Line renderers ----------------------------------------------------------------

struct LineCase {
  std::string name;
  int64_t angle;
  size_t count;
  GradientLine first, last;  // colours: red first; last not compared
};

class LinearLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinearLinesTest, GeometryOn200x100) {
  const LineCase& c = GetParam();
  const auto lines = LinearLines(RedToBlue(), c.angle, 200, 100, false);
  ASSERT_EQ(lines.size(), c.count);
  auto same = [](const GradientLine& a, const GradientLine& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
  };
  EXPECT_TRUE(same(lines.front(), c.first)) << lines.front().x1 << "," << lines.front().y1 << " "
                                            << lines.front().x2 << "," << lines.front().y2;
  EXPECT_TRUE(same(lines.back(), c.last)) << lines.back().x1 << "," << lines.back().y1 << " "
                                          << lines.back().x2 << "," << lines.back().y2;
  EXPECT_EQ(lines.front().color, kRed);
  EXPECT_EQ(lines.back().color.Blue(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinearLinesTest,
    ::testing::Values(
        LineCase{"A0", 0, 200, {0, 0, 0, 100, {}}, {199, 0, 199, 100, {}}},
        LineCase{"A30", 30, 257, {0, 0, -57, 100, {}}, {256, 0, 199, 100, {}}},
        LineCase{"A90", 90, 100, {0, 0, 200, 0, {}}, {0, 99, 200, 99, {}}},
        LineCase{"A120", 120, 215, {0, -115, 200, 0, {}}, {0, 99, 200, 214, {}}},
        // tan(45) computes just below 1: a tilt of 99, still across the width.
        LineCase{"A45", 45, 299, {0, 0, -99, 100, {}}, {298, 0, 199, 100, {}}},
        LineCase{"A46", 46, 293, {0, 0, 200, -193, {}}, {0, 292, 200, 99, {}}}),
    [](const auto& info) { return info.param.name; });

TEST(GradientRenderers, LinesNeverTruncateToBlackBetweenColouredStopsInThePicture) {
  // (0,0,1) to (1,0,0): the lines between truncate to (0,0,0).
  const Stops stops{fw::New<KSColor>(fw::Color::RGB(0, 0, 1), 0, 50),
                    fw::New<KSColor>(fw::Color::RGB(1, 0, 0), 100, 50)};
  auto black = [](const std::vector<GradientLine>& lines) {
    return std::count_if(lines.begin(), lines.end(), [](const GradientLine& l) { return l.color.ToWord() == 0; });
  };
  EXPECT_GT(black(LinearLines(stops, 0, 50, 10, false)), 0);
  EXPECT_EQ(black(LinearLines(stops, 0, 50, 10, true)), 0);
}

TEST(GradientRenderers, LinePictureShrinksLargeSizes) {
  EXPECT_EQ(LinearGradientPictureSize(1000, 300), (std::pair<int, int>(444, 133)));
  EXPECT_EQ(LinearGradientPictureSize(750, 100), (std::pair<int, int>(500, 66)));
  const auto picture = DrawLinearGradient(RedToBlue(), 0, kRed, 1000, 300);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 444);
  EXPECT_FALSE(DrawLinearGradient(RedToBlue(), 0, kRed, 2000, 2));  // the height falls to 0
}

TEST(GradientRenderers, LineRenderersPaintTheSameAt0And360) {
  for (int64_t angle : {int64_t(0), int64_t(360)}) {
    auto picture = fw::Picture::BitmapForCaching(100, 20, 1);
    DrawLinearGradient(picture->Graphics(), 100, 20, RedToBlue(), angle, kRed);
    const QImage image = picture->ToQImage();
    EXPECT_EQ(image.pixelColor(0, 10), QColor(255, 0, 0)) << angle;
    EXPECT_EQ(image.pixelColor(99, 10).blue(), 255) << angle;
  }
}

// ---- Brush renderer ------------------------------------------------------------------

TEST(GradientRenderers, BrushEndsTurnCounterClockwise) {
  const auto [start0, end0] = LinearBrushEnds(0, 200, 100);
  EXPECT_EQ(start0, fw::Point(0, 50));  // the horizontal middle line
  EXPECT_EQ(end0, fw::Point(200, 50));
  const auto [start360, end360] = LinearBrushEnds(360, 200, 100);
  EXPECT_NEAR(start360.X, 0, 1e-9);  // the corners: 0 and 360 differ
  EXPECT_NEAR(start360.Y, 0, 1e-9);
  EXPECT_NEAR(end360.Y, 100, 1e-9);
  const auto [start90, end90] = LinearBrushEnds(90, 460, 40);
  EXPECT_NEAR(start90.X, 210, 1e-9);
  EXPECT_NEAR(start90.Y, 250, 1e-9);
  EXPECT_NEAR(end90.X, 250, 1e-9);
  EXPECT_NEAR(end90.Y, -210, 1e-9);
  const fw::Point up = RotatePoint(0, 0, 1, 0, 90);
  EXPECT_NEAR(up.X, 0, 1e-9);
  EXPECT_NEAR(up.Y, -1, 1e-9);
}

TEST(GradientRenderers, LinearPictureFillsOutsideItsStopsWithTheEndColours) {
  EXPECT_FALSE(DrawLinearGradient_New(RedToBlue(), 0, kRed, 0, 10));
  const auto picture = DrawLinearGradient_New(RedToBlue(20, 80), 0, fw::Color::RGB(0, 255, 0), 200, 10);
  ASSERT_TRUE(picture);
  const QImage image = picture->ToQImage();
  EXPECT_EQ(image.pixelColor(10, 5), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(190, 5), QColor(0, 0, 255));
  // No stop: the background; one stop: its colour, alpha included.
  EXPECT_EQ(DrawLinearGradient_New({}, 0, fw::Color::RGB(0, 255, 0), 4, 4)->ToQImage().pixelColor(1, 1),
            QColor(0, 255, 0));
  const auto half = DrawLinearGradient_New({fw::New<KSColor>(fw::Color::RGB(0, 0, 255, 128), 40, 50)}, 0, kRed, 4, 4);
  EXPECT_NEAR(half->ToQImage().pixelColor(1, 1).alpha(), 127, 1);
}

// ---- Radial ----------------------------------------------------------------------------

TEST(GradientRenderers, RadialBrushIsACentredCircle) {
  const auto brush = MakeRadialBrush(InsertScaleValues(RedToBlue()), 200, 100);
  EXPECT_EQ(brush->StartPoint(), fw::Point(100, 50));
  EXPECT_EQ(brush->EndPoint(), fw::Point(100, 50));
  EXPECT_EQ(brush->StartRadius(), 0);
  EXPECT_EQ(brush->EndRadius(), 50);
  ASSERT_EQ(brush->GradientStops().size(), 3u);
  EXPECT_EQ(brush->GradientStops()[1], fw::GradientStop(0.5, fw::Color::RGB(127, 0, 127)));
}

TEST(GradientRenderers, RadialBrushPaintsRedInsideAndBlueOutside) {
  auto picture = fw::Picture::BitmapForCaching(200, 100, 1);
  DrawRadialGradient_New(picture->Graphics(), 200, 100, RedToBlue(30, 70), kRed);
  const QImage image = picture->ToQImage();
  EXPECT_EQ(image.pixelColor(105, 50), QColor(255, 0, 0));  // red out to 30 % of the radius
  EXPECT_EQ(image.pixelColor(140, 50), QColor(0, 0, 255));  // blue from 70 % outwards
  EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 255));     // the corners, from the fill
  EXPECT_FALSE(picture->Graphics().Brush());                // no brush left for the border
}

struct RingCase {
  std::string name;
  double w, h;
  size_t index;
  RingOval oval;
};

class RadialRingsTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(RadialRingsTest, RingTable) {
  const RingCase& c = GetParam();
  const Rings rings = RadialRings(RedToBlue(), kRed, c.w, c.h);
  EXPECT_EQ(rings.fill, kRed);
  ASSERT_LT(c.index, rings.ovals.size());
  const RingOval& o = rings.ovals[c.index];
  EXPECT_EQ(fw::Rect(o.x, o.y, o.w, o.h), fw::Rect(c.oval.x, c.oval.y, c.oval.w, c.oval.h));
  EXPECT_EQ(o.color, c.oval.color) << o.color.Red() << "," << o.color.Green() << "," << o.color.Blue();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RadialRingsTest,
    ::testing::Values(
        RingCase{"Square0", 200, 200, 0, {0, 0, 200, 200, fw::Color::RGB(255, 0, 0)}},
        RingCase{"Square1", 200, 200, 1, {1, 1, 198, 198, fw::Color::RGB(252, 0, 2)}},
        RingCase{"Square24", 200, 200, 24, {24, 24, 152, 152, fw::Color::RGB(192, 0, 62)}},
        RingCase{"Square49", 200, 200, 49, {49, 49, 102, 102, fw::Color::RGB(127, 0, 127)}},
        RingCase{"SquareSecond1", 200, 200, 51, {51, 51, 98, 98, fw::Color::RGB(124, 0, 129)}},
        RingCase{"SquareSecond48", 200, 200, 98, {98, 98, 4, 4, fw::Color::RGB(2, 0, 252)}},
        RingCase{"SquareLast", 200, 200, 99, {99, 99, 2, 2, fw::Color::RGB(0, 0, 255)}},
        RingCase{"WideFirstEnd", 200, 100, 24, {24, 24, 152, 52, fw::Color::RGB(127, 0, 127)}},
        RingCase{"WideSecondStart", 200, 100, 25, {50, 25, 100, 50, fw::Color::RGB(127, 0, 127)}},
        RingCase{"WideLast", 200, 100, 49, {74, 49, 52, 2, fw::Color::RGB(0, 0, 255)}}),
    [](const auto& info) { return info.param.name; });

TEST(GradientRenderers, RingsCountAndBlackGuard) {
  EXPECT_EQ(RadialRings(RedToBlue(), kRed, 200, 200).ovals.size(), 100u);
  EXPECT_EQ(RadialRings(RedToBlue(), kRed, 200, 100).ovals.size(), 50u);
  // (2,0,0) and (0,0,1) blend to (1,0,0); from there to (0,0,1) in two
  // steps, ring 1 truncates to black and takes the outer colour instead.
  const Stops stops{fw::New<KSColor>(fw::Color::RGB(2, 0, 0), 0, 50),
                    fw::New<KSColor>(fw::Color::RGB(0, 0, 1), 100, 50)};
  const Rings rings = RadialRings(stops, kRed, 12, 12);
  bool found = false;
  for (const RingOval& o : rings.ovals) {
    EXPECT_NE(o.color.ToWord(), 0u);
    if (o.x == 4) {
      found = true;
      EXPECT_EQ(o.color, fw::Color::RGB(1, 0, 0));
    }
  }
  EXPECT_TRUE(found);
  // No stop: the background only.
  EXPECT_TRUE(RadialRings({}, kBlue, 10, 10).ovals.empty());
  EXPECT_EQ(RadialRings({}, kBlue, 10, 10).fill, kBlue);
}

// ---- Markers ------------------------------------------------------------------------------

TEST(GradientMarkers, ShapeOfTheDefaultMarker) {
  const MarkerShape m = MarkerGeometry(13, 20);
  EXPECT_EQ(m.diamond, (std::vector<fw::Point>{{6, 0}, {0, 6}, {6, 13}, {13, 6}}));
  EXPECT_DOUBLE_EQ(m.bodyTop, 20 / 3.0);
  EXPECT_EQ(m.swatch, fw::Rect(2, 6, 9, 12));
}

TEST(GradientMarkers, GradientRowsAndColourSteps) {
  auto picture = fw::Picture::BitmapForCaching(3, 4, 1);
  DrawGradient(picture->Graphics(), fw::Color::RGB(200, 0, 100), fw::Color::RGB(0, 101, 0), true);
  const QImage image = picture->ToQImage();
  EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 101, 0));   // row 0: the second colour
  EXPECT_EQ(image.pixelColor(1, 2), QColor(100, 50, 50));  // the truncated mean
  EXPECT_EQ(Lighten(fw::Color::RGB(200, 200, 200), 110), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(Darken(fw::Color::RGB(10, 100, 200, 50), 60), fw::Color::RGB(0, 40, 140));
}

class MarkerPictureTest : public ::testing::TestWithParam<double> {};

TEST_P(MarkerPictureTest, MarkerAtScale) {
  const double s = GetParam();
  const auto marker = DrawMarker(13, 20, s, {fw::Color::RGB(255, 255, 255), fw::Color::RGB(0xCC, 0xCC, 0xCC)},
                                 fw::Color::RGB(0, 128, 255));
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->Width(), int(13 * s));
  EXPECT_EQ(marker->Height(), int(20 * s));
  const QImage image = marker->ToQImage();
  auto at = [&](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
  EXPECT_EQ(at(0.5, 0.5).alpha(), 0);                   // beside the tip
  EXPECT_EQ(at(12.5, 0.5).alpha(), 0);
  EXPECT_EQ(at(6.5, 2.5).alpha(), 255);                 // the tip
  EXPECT_EQ(at(6.5, 12), QColor(0, 128, 255));          // the swatch
  EXPECT_EQ(at(1.5, 12), QColor(255, 255, 255));        // the body beside it
  EXPECT_EQ(at(6.5, 19.5), QColor(0xCC, 0xCC, 0xCC));   // the bottom edge
  EXPECT_FALSE(DrawMarker(13, 20, 0.01, {}, kRed));     // under one pixel: none, no fault
}

TEST_P(MarkerPictureTest, ScaleMarkerAtScale) {
  const double s = GetParam();
  const auto tag = DrawScaleMarker(13, 9, s, fw::Color::RGB(0xC8, 0xC8, 0xC8));
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->Width(), int(13 * s));
  EXPECT_EQ(tag->Height(), int(9 * s));
  const QImage image = tag->ToQImage();
  auto at = [&](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
  EXPECT_EQ(at(6.5, 2).alpha(), 255);   // the upper body
  EXPECT_EQ(at(6.5, 7.5).alpha(), 255); // towards the point
  EXPECT_EQ(at(0.5, 8.5).alpha(), 0);   // beside the point
  EXPECT_GT(at(6.5, 1.5).red(), at(6.5, 4).red());  // light at the top, darkest across the middle,
  EXPECT_NEAR(image.pixelColor(int(6.5 * s), int(4.5 * s)).red(), 140, 2);  // there the fill's B - 60, no black
  EXPECT_FALSE(DrawScaleMarker(13, 1, 1, kRed));     // no rows in its half: none, no fault
}

INSTANTIATE_TEST_SUITE_P(Scales, MarkerPictureTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "x1" : "x2"; });

// The scale marker down its middle column at each scale factor, the
// window's and the ones between: every device row from below the outline
// to the point is opaque and of the glossy fill (none the black of a row
// left unpainted), none darker than the fill's B - 60, and the row across
// the middle is B - 60 itself.
class ScaleMarkerRowsTest : public ::testing::TestWithParam<double> {};

TEST_P(ScaleMarkerRowsTest, EveryRowIsFilledAndTheMiddleIsBMinus60) {
  const double s = GetParam();
  const fw::Color b = fw::Color::RGB(0xC8, 0xC8, 0xC8);
  const int darkest = Darken(b, 60).Red();  // 140
  const auto tag = DrawScaleMarker(13, 9, s, b);
  ASSERT_TRUE(tag);
  const QImage image = tag->ToQImage().convertToFormat(QImage::Format_ARGB32);
  const int x = int(6.5 * s);
  const int middle = int(4.5 * s);
  // Below the outline's top lines, down to the last row of the point.
  const int first = int(2 * s), last = int(8 * s) - 1;
  for (int y = first; y <= last; ++y) {
    const QColor c = image.pixelColor(x, y);
    EXPECT_EQ(c.alpha(), 255) << "row " << y;
    EXPECT_GE(c.red(), darkest - 2) << "row " << y << ": no row darker than B - 60";
    EXPECT_EQ(c.red(), c.blue()) << "row " << y << ": grey, as the fill";
  }
  EXPECT_NEAR(image.pixelColor(x, middle).red(), darkest, 2) << "the middle row";
  EXPECT_GT(image.pixelColor(x, first).red(), darkest + 40) << "light towards the top";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleMarkerRowsTest, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 100)); });

// ---- The diamond of a whole surface ---------------------------------------------------

struct DiamondCase {
  std::string name;
  double w, h, pen;
  std::vector<fw::Point> points;  // top, left, bottom, right
};

const DiamondCase kDiamonds[] = {
    {"Marker", 13, 20, 1, {{5, 0}, {0, 9}, {5, 19}, {12, 9}}},
    {"Pen2", 13, 20, 2, {{4, 0}, {0, 8}, {4, 18}, {11, 8}}},
    {"Even", 40, 30, 1, {{19, 0}, {0, 14}, {19, 29}, {39, 14}}},
    {"NoPen", 13, 20, 0, {{6, 0}, {0, 10}, {6, 20}, {13, 10}}},
    {"Fractional", 12.6, 7.4, 1.5, {{4, 0}, {0, 2}, {4, 5}, {11, 2}}},
    // Smaller than its pen: toward zero, -1.5 is -1 (not -2).
    {"UnderThePen", 1, 1, 2, {{-1, 0}, {0, -1}, {-1, -1}, {-1, -1}}},
};

void PrintTo(const DiamondCase& c, std::ostream* os) { *os << c.name; }

class DiamondWithinTest : public ::testing::TestWithParam<DiamondCase> {};

TEST_P(DiamondWithinTest, PointsPulledInByThePen) {
  const DiamondCase& c = GetParam();
  EXPECT_EQ(DiamondWithin(c.w, c.h, c.pen), c.points);
}

INSTANTIATE_TEST_SUITE_P(Table, DiamondWithinTest, ::testing::ValuesIn(kDiamonds),
                         [](const auto& info) { return info.param.name; });

// The outline drawn on a whole picture, black on white, at scale factors 1
// and 2: at each corner point and half-way along each side the stroke
// (which lies right of and below its points); a point and a half beyond
// the stroke, outside the diamond and inside it (an outline fills nothing),
// the picture untouched; so too its centre and its four corners.
class DrawDiamondTest : public ::testing::TestWithParam<std::tuple<DiamondCase, double>> {};

TEST_P(DrawDiamondTest, OutlinesTheWholeGraphics) {
  const auto& [c, s] = GetParam();
  auto picture = fw::Picture::BitmapForCaching(c.w, c.h, s);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, c.w, c.h);
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.PenSize(c.pen);
  DrawDiamond(g);
  const QImage image = picture->ToQImage();
  ASSERT_EQ(image.width(), int(c.w * s));
  // A point in points; the darkest red of the pixel there and its
  // neighbours, so an antialiased diagonal is seen where it passes.
  auto pixel = [&, s = s](double x, double y) { return image.pixelColor(int(x * s), int(y * s)); };
  auto darkestNear = [&, s = s](double x, double y) {
    int red = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p(int(x * s) + dx, int(y * s) + dy);
        if (image.rect().contains(p)) red = std::min(red, image.pixelColor(p).red());
      }
    return red;
  };
  const QColor white(255, 255, 255);
  constexpr int kDrawn = 128;  // red below this: more than half of the pixel is stroke
  const double o = c.pen / 2;  // the stroke's middle lies this far right of and below each point
  fw::Point centre{0, 0};
  for (const fw::Point& p : c.points) centre = {centre.X + p.X / 4, centre.Y + p.Y / 4};
  for (size_t i = 0; i < 4; ++i) {
    const fw::Point a = c.points[i], b = c.points[(i + 1) % 4];
    EXPECT_LT(pixel(a.X + o, a.Y + o).red(), kDrawn) << "corner point " << i;
    const double mx = (a.X + b.X) / 2 + o, my = (a.Y + b.Y) / 2 + o;
    EXPECT_LT(darkestNear(mx, my), kDrawn) << "side " << i;
    // The side's normal, pointing away from the centre.
    double nx = b.Y - a.Y, ny = a.X - b.X;
    const double len = std::hypot(nx, ny);
    nx /= len;
    ny /= len;
    if (nx * (mx - centre.X - o) + ny * (my - centre.Y - o) < 0) {
      nx = -nx;
      ny = -ny;
    }
    const double away = o + 1.5;
    EXPECT_EQ(pixel(mx + nx * away, my + ny * away), white) << "outside side " << i;
    EXPECT_EQ(pixel(mx - nx * away, my - ny * away), white) << "inside side " << i;
  }
  EXPECT_EQ(pixel(c.w / 2, c.h / 2), white) << "centre";
  for (const auto& [x, y] : {std::pair{0.25, 0.25}, {c.w - 0.25, 0.25}, {0.25, c.h - 0.25}, {c.w - 0.25, c.h - 0.25}})
    EXPECT_EQ(pixel(x, y), white) << "corner " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Scales, DrawDiamondTest,
                         ::testing::Combine(::testing::Values(kDiamonds[0], kDiamonds[1], kDiamonds[2]),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + (std::get<1>(info.param) == 1.0 ? "_x1" : "_x2");
                         });

}  // namespace
