// Where shapes, outlines and pictures land, pixel by pixel.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "tests/framework/graphics/PixelHelpers.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

using namespace fw;
using namespace kestova::test;

namespace {

// A clear picture of w x h points at the scale, drawing in red.
Ref<Picture> canvas(double w, double h, double scale = 1) {
  // The surface holds w * scale by h * scale pixels, so canvas(20, 20, 1.5) is 30 x 30. Shapes are
  // given in points, while the checks read pixels, which is why the tests multiply by the scale
  // before looking.
  auto p = Picture::BitmapForCaching(w, h, scale);
  p->Graphics().DrawingColor(kRed);
  return p;
}

// ---- Outlines lie inside their rectangle --------------------------------------------

struct OutlineCase {
  // Pixels to a point.
  double scale;
  // The pen's thickness in points, so the band is pen * scale pixels thick.
  double pen;
};

// Fixture for the TEST_P cases only. They register as Table/Outlines, so the plain TESTs named
// Outlines can share the name without using this class.
class Outlines : public testing::TestWithParam<OutlineCase> {};

TEST_P(Outlines, RectangleOutlineCoversExactlyItsRectangleBand) {
  const auto [scale, pen] = GetParam();
  auto p = canvas(20, 20, scale);
  p->Graphics().PenSize(pen);
  p->Graphics().DrawRectangle(2, 4, 10, 8);
  // The rectangle runs from 2 to 12 and from 4 to 12 points. At 1.5 that is columns 3 to 17 and
  // rows 6 to 17: the far edges, pixel 18, are exclusive, hence the - 1 below.
  const InkBox box = Ink(p);
  EXPECT_EQ(box.left, int(2 * scale));
  EXPECT_EQ(box.top, int(4 * scale));
  EXPECT_EQ(box.right, int(12 * scale) - 1) << "right edge stays inside x + w";
  EXPECT_EQ(box.bottom, int(12 * scale) - 1);
  // The band is pen thick; inside it is clear.
  const int band = int(pen * scale);
  // With pen 2 at 1.5 the band is 3 pixels: column 5 is its last and column 6 the first clear one.
  // Row 8 * scale is halfway down, clear of the top and bottom bands even with pen 3.
  EXPECT_EQ(Opacity(p, int(2 * scale) + band - 1, int(8 * scale)), 255);
  EXPECT_EQ(Opacity(p, int(2 * scale) + band, int(8 * scale)), 0);
}

TEST_P(Outlines, OvalAndRoundRectangleOutlinesStayInside) {
  const auto [scale, pen] = GetParam();
  auto p = canvas(30, 30, scale);
  p->Graphics().PenSize(pen);
  p->Graphics().DrawOval(2, 2, 10, 12);
  p->Graphics().DrawRoundRectangle(16, 2, 12, 10, 6, 6);
  // One box measures both shapes together: the oval spans 2 to 12 across and 2 to 14 down, the
  // round rectangle 16 to 28 and 2 to 12. Their union gives the limits 28 and 14.
  const InkBox box = Ink(p, 1);
  EXPECT_GE(box.left, int(2 * scale));
  EXPECT_GE(box.top, int(2 * scale));
  EXPECT_LE(box.right, int(28 * scale) - 1);
  EXPECT_LE(box.bottom, int(14 * scale) - 1);
  // Straight sides of the round rectangle reach its edges.
  EXPECT_EQ(Opacity(p, int(22 * scale), int(2 * scale)), 255);
  // An arc of 6 uses up 3 points at each end of a side, so the right side is straight from 5 to 9
  // and the top from 19 to 25; 7 and 22 are their middles.
  EXPECT_EQ(Opacity(p, int(28 * scale) - 1, int(7 * scale)), 255);
}

// Pen times scale is a whole number of pixels in each case (1, 3, 2, 4, 3). A new case must keep
// this, or the band's inner edge falls inside a pixel and the exact 255 and 0 no longer hold.
INSTANTIATE_TEST_SUITE_P(Table, Outlines,
                         testing::Values(OutlineCase{1, 1}, OutlineCase{1, 3}, OutlineCase{2, 1},
                                         OutlineCase{2, 2}, OutlineCase{1.5, 2}));

// Square corners: the outline's outer ring of pixels, its four corners
// included, is as opaque as the middle of its sides, in the drawing colour.
// A stroked outline left each corner pixel at about three quarters.
class OutlineCorners : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineCorners, TheOuterRingIsOpaqueCornersIncluded) {
  const auto [scale, pen] = GetParam();
  auto p = canvas(20, 20, scale);
  p->Graphics().PenSize(pen);
  p->Graphics().DrawRectangle(2, 4, 10, 8);  // whole pixels at 1, 1.5 and 2
  const int left = int(2 * scale), top = int(4 * scale);
  const int right = int(12 * scale) - 1, bottom = int(12 * scale) - 1;
  // Opacity alone would miss a corner painted in another colour, so both are checked.
  for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
    EXPECT_EQ(Opacity(p, x, y), 255) << "corner " << x << "," << y;
    EXPECT_EQ(PixelAt(p, x, y), kRed) << "corner " << x << "," << y;
  }
  for (int x = left; x <= right; ++x) {
    EXPECT_EQ(Opacity(p, x, top), 255) << "top " << x;
    EXPECT_EQ(Opacity(p, x, bottom), 255) << "bottom " << x;
  }
  for (int y = top; y <= bottom; ++y) {
    EXPECT_EQ(Opacity(p, left, y), 255) << "left " << y;
    EXPECT_EQ(Opacity(p, right, y), 255) << "right " << y;
  }
  // Just outside the corners nothing is drawn.
  EXPECT_EQ(Opacity(p, left - 1, top - 1), 0);
  EXPECT_EQ(Opacity(p, right + 1, bottom + 1), 0);
}

// Unlike the table above, this one may hold a band that isn't whole: pen 1 at 1.5 is 1.5 pixels
// thick, but only its outermost pixel is read, and that one is fully covered.
INSTANTIATE_TEST_SUITE_P(Table, OutlineCorners,
                         testing::Values(OutlineCase{1, 1}, OutlineCase{1.5, 1}, OutlineCase{2, 1},
                                         OutlineCase{1, 2}, OutlineCase{2, 0.5}));

// The left band reaches x = 3 and the right one reaches back to x = 2, so they overlap and no hole
// is left at (2, 2). The ink must still end at column 4, inside the rectangle.
TEST(Outlines, APenTooThickForTheRectangleFillsIt) {
  auto p = canvas(10, 10);
  p->Graphics().PenSize(3);
  p->Graphics().DrawRectangle(0, 0, 5, 5);
  EXPECT_EQ(Opacity(p, 2, 2), 255);
  EXPECT_EQ(Ink(p).right, 4);
}

// Qt's own pen of width 0 is a one-pixel cosmetic line. Here 0 means that nothing is drawn, for
// rectangles and lines alike.
TEST(Outlines, PenSizeZeroDrawsNoOutline) {
  auto p = canvas(10, 10);
  p->Graphics().PenSize(0);
  p->Graphics().DrawRectangle(0, 0, 5, 5);
  p->Graphics().DrawLine(0, 0, 5, 5);
  EXPECT_TRUE(Ink(p, 1).Empty());
}

// ---- Lines sweep the pen's square --------------------------------------------------

struct LineCase {
  // Ends and pen in points. The pen's square hangs right and down from the point, so along each
  // axis the ink runs from the smaller end to the larger end + pen - 1: pen 3 from 2 to 12 covers
  // pixels 2 to 14.
  double x1, y1, x2, y2, pen;
  int left, top, right, bottom;  // the covered pixels, inclusive
};

class Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Lines, CoverThePenSquareSweptFromEndToEnd) {
  const LineCase c = GetParam();
  auto p = canvas(20, 20);
  p->Graphics().PenSize(c.pen);
  p->Graphics().DrawLine(c.x1, c.y1, c.x2, c.y2);
  const InkBox box = Ink(p);
  EXPECT_EQ(box.left, c.left);
  EXPECT_EQ(box.top, c.top);
  EXPECT_EQ(box.right, c.right);
  EXPECT_EQ(box.bottom, c.bottom);
  // Fully covered, not two half-covered rows.
  EXPECT_EQ(Opacity(p, c.left, c.top), 255);
  EXPECT_EQ(Opacity(p, c.right, c.bottom), 255);
}

// Only lines along an axis, and a single point, fit this table: they fill their whole box. A
// slanted line such as (12, 2) to (2, 12) would leave the box's top left pixel clear and fail the
// opacity checks.
INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    testing::Values(LineCase{2, 5, 12, 5, 1, 2, 5, 12, 5},     // horizontal: row 5 only
                    LineCase{4, 1, 4, 9, 1, 4, 1, 4, 9},       // vertical
                    LineCase{2, 5, 12, 5, 3, 2, 5, 14, 7},     // thick: 3 rows, ends grow by the pen
                    LineCase{12, 5, 2, 5, 2, 2, 5, 13, 6},     // drawn right to left
                    LineCase{7, 7, 7, 7, 2, 7, 7, 8, 8}));     // no length: the pen's square

// Lines along an axis and rectangles that run past the surface's edges (a
// row drawn from 0 to the width, as gradients draw them) cover every pixel
// of theirs wholly, their last row included.
TEST(Lines, AxisLinesPastTheEdgesCoverTheirPixelsWholly) {
  // This picture starts white, not clear, so coverage is read from the colour: a partly covered
  // black pixel would come out grey and fail the exact comparison.
  auto p = fw::New<Picture>(30, 4, 32);
  Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(0, 0, 0));
  g.DrawLine(0, 0, 30, 0);
  g.DrawLine(29, -2, 29, 6);
  g.DrawLine(-3, 3, 40, 3);
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(p->RGBSurface()->Pixel(x, 0), Color::RGB(0, 0, 0)) << x;
    EXPECT_EQ(p->RGBSurface()->Pixel(x, 3), Color::RGB(0, 0, 0)) << x;
  }
  for (int y = 0; y < 4; ++y) EXPECT_EQ(p->RGBSurface()->Pixel(29, y), Color::RGB(0, 0, 0)) << y;
  EXPECT_EQ(p->RGBSurface()->Pixel(15, 1), Color::RGB(255, 255, 255));
  auto q = fw::New<Picture>(30, 4, 32);
  q->Graphics().DrawingColor(Color::RGB(0, 0, 0));
  // One point wider than the picture. Row 1 is the rectangle's last row, the one a soft lower edge
  // would show in.
  q->Graphics().FillRectangle(0, 0, 31, 2);
  for (int x = 0; x < 30; ++x) EXPECT_EQ(q->RGBSurface()->Pixel(x, 1), Color::RGB(0, 0, 0)) << x;
}

TEST(Lines, DiagonalStaysWithinTheSweptBox) {
  auto p = canvas(20, 20);
  p->Graphics().PenSize(1);
  p->Graphics().DrawLine(2, 2, 12, 12);
  const InkBox box = Ink(p, 1);
  EXPECT_GE(box.left, 2);
  EXPECT_LE(box.right, 13);
  // The sweep covers the band where x and y differ by at most 1. Pixel (7, 7) lies wholly within
  // it; across pixel (9, 7) the difference runs from 1 to 3, so it only touches the band and stays
  // clear.
  EXPECT_EQ(Opacity(p, 7, 7), 255) << "the swept square covers pixels on the line";
  EXPECT_EQ(Opacity(p, 12, 2), 0);
  EXPECT_EQ(Opacity(p, 9, 7), 0);
}

TEST(Lines, HalfPointLineAtScaleTwoIsOnePixelRow) {
  auto p = canvas(10, 10, 2);
  p->Graphics().PenSize(0.5);
  p->Graphics().DrawLine(1, 2, 5, 2);
  const InkBox box = Ink(p);
  // y = 2 is pixel row 4, and half a point is one pixel at this scale. A pen widened to a whole
  // point would reach row 5 as well.
  EXPECT_EQ(box.top, 4);
  EXPECT_EQ(box.bottom, 4);
}

// ---- Rounded corners: arc sizes are diameters ------------------------------------------

TEST(RoundRectangles, ArcWidthAndHeightAreDiameters) {
  auto p = canvas(40, 40);
  // Arc 20 on a 20 x 20 square is a full circle of radius 10.
  p->Graphics().FillRoundRectangle(0, 0, 20, 20, 20, 20);
  EXPECT_EQ(Opacity(p, 1, 1), 0) << "the corner is cut";
  // Not quite 255: the circle falls about 0.05 of a pixel below the edge across column 10.
  EXPECT_GT(Opacity(p, 10, 0), 230) << "the top middle reaches the edge";
  // 3 px in from the corner lies outside a radius-10 arc but inside radius 5.
  auto q = canvas(40, 40);
  q->Graphics().FillRoundRectangle(0, 0, 30, 30, 10, 10);
  // With radius 5 the arc's centre is (5, 5), and the pixel's far corner (2, 2) is 4.2 away, so it
  // is covered. Taken as a radius, 10 would put the centre at (10, 10), 11.3 away, and the pixel
  // would be clear.
  EXPECT_EQ(Opacity(q, 2, 2), 255);
  EXPECT_EQ(Opacity(q, 0, 0), 0);
  EXPECT_EQ(Opacity(q, 15, 15), 255);
}

TEST(RoundRectangles, ArcsLargerThanTheSidesAreClamped) {
  auto p = canvas(20, 20);
  p->Graphics().FillRoundRectangle(0, 0, 20, 10, 100, 100);
  // Arcs cut down to the sides, 20 by 10, leave an ellipse that still fills the middle and touches
  // the right edge, column 19.
  EXPECT_EQ(Opacity(p, 10, 5), 255);
  EXPECT_EQ(Ink(p).right, 19);
}

TEST(RoundRectangles, ZeroArcIsASquareCorner) {
  auto p = canvas(10, 10);
  p->Graphics().FillRoundRectangle(0, 0, 5, 5, 0, 0);
  EXPECT_EQ(Opacity(p, 0, 0), 255);
}

// ---- Fills, clearing, state ---------------------------------------------------------------

TEST(Fills, RectanglesAndOvalsCoverTheirBox) {
  auto p = canvas(20, 20);
  p->Graphics().FillRectangle(1, 2, 3, 4);
  // The box's edges are inclusive: 3 wide from 1 is columns 1 to 3, and 4 high from 2 is rows 2 to
  // 5.
  EXPECT_EQ(Ink(p).left, 1);
  EXPECT_EQ(Ink(p).bottom, 5);
  auto q = canvas(20, 20);
  q->Graphics().FillOval(0, 0, 10, 6);
  EXPECT_EQ(Opacity(q, 5, 3), 255);
  EXPECT_EQ(Opacity(q, 0, 0), 0);
  EXPECT_EQ(Ink(q).right, 9);
}

TEST(Fills, PolygonsFillTheirPoints) {
  auto p = canvas(20, 20);
  p->Graphics().FillPolygon({{0, 0}, {10, 0}, {0, 10}});
  // The slanted side is the line x + y = 10, so (2, 2) lies inside and (8, 8) beyond it.
  EXPECT_EQ(Opacity(p, 2, 2), 255);
  EXPECT_EQ(Opacity(p, 8, 8), 0);
  auto q = canvas(20, 20);
  q->Graphics().DrawPolygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
  // A one-point stroke centred on y = 2 would leave row 2 half covered. The polygon's outline
  // covers it wholly, unlike a path's stroke, which is centred.
  EXPECT_EQ(Opacity(q, 7, 2), 255);
  EXPECT_EQ(Opacity(q, 7, 7), 0);
}

TEST(Clearing, MakesAlphaPicturesClearAndOpaquePicturesWhite) {
  auto p = canvas(10, 10);
  p->Graphics().FillRectangle(0, 0, 10, 10);
  // Painting a clear colour over red in the usual way would change nothing, so clearing has to
  // replace the pixels. What it leaves depends on the picture: alpha 0 here, white on the opaque
  // picture below.
  p->Graphics().ClearRectangle(2, 2, 3, 3);
  EXPECT_EQ(Opacity(p, 3, 3), 0);
  EXPECT_EQ(Opacity(p, 6, 6), 255);
  auto q = New<Picture>(10, 10, 32);
  q->Graphics().DrawingColor(kBlue);
  q->Graphics().FillRectangle(0, 0, 10, 10);
  q->Graphics().ClearRectangle(0, 0, 5, 5);
  EXPECT_EQ(PixelAt(q, 1, 1), kWhite);
}

TEST(State, RestoreBringsBackColourTransformAndClip) {
  auto p = canvas(20, 20);
  Graphics& g = p->Graphics();
  g.SaveState();
  g.DrawingColor(kBlue);
  g.Translate(10, 0);
  // Taken in the moved coordinates: after the translation by 10 the clip is pixels 10 and 11
  // across. The fill below would reach pixel 14 without it.
  g.ClipToRectangle(0, 0, 2, 2);
  g.FillRectangle(0, 0, 5, 5);
  g.RestoreState();
  EXPECT_EQ(PixelAt(p, 11, 1), kBlue);
  EXPECT_EQ(Opacity(p, 12, 1), 0) << "clipped while saved";
  EXPECT_EQ(g.DrawingColor(), kRed);
  g.FillRectangle(0, 10, 5, 5);
  EXPECT_EQ(PixelAt(p, 0, 10), kRed) << "translation and clip are gone";
  EXPECT_EQ(PixelAt(p, 4, 14), kRed);
  g.RestoreState();  // unmatched: nothing happens
}

TEST(State, ClipsIntersect) {
  auto p = canvas(20, 20);
  Graphics& g = p->Graphics();
  // 0 to 10 and 5 to 15 share 5 to 10, which is pixels 5 to 9. A second clip that replaced the
  // first would let the ink run to 14.
  g.ClipToRectangle(0, 0, 10, 10);
  g.ClipToRectangle(5, 5, 10, 10);
  g.FillRectangle(0, 0, 20, 20);
  const InkBox box = Ink(p);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.right, 9);
}

TEST(State, RotateTurnsClockwiseAboutTheCentre) {
  auto p = canvas(20, 20);
  Graphics& g = p->Graphics();
  // A bar right of the centre turned a quarter turn ends below it.
  g.Rotate(std::numbers::pi / 2, 10, 10);
  // The bar spans 12 to 18 across and 9 to 11 down. With y growing downwards, a quarter turn
  // clockwise about (10, 10) moves it to 9 to 11 across and 12 to 18 down, so (15, 10), where it
  // would lie unturned, is clear.
  g.FillRectangle(12, 9, 6, 2);
  EXPECT_EQ(Opacity(p, 10, 15), 255);
  EXPECT_EQ(Opacity(p, 15, 10), 0);
}

TEST(State, TransparencyAppliesToLaterDrawing) {
  auto p = canvas(10, 10);
  p->Graphics().Transparency(75);
  p->Graphics().FillRectangle(0, 0, 10, 10);
  // Transparency is a percentage of clearness: 75 leaves a quarter of 255, about 64.
  EXPECT_NEAR(Opacity(p, 5, 5), 64, 2);
}

TEST(State, AntiAliasingOffGivesHardEdges) {
  auto p = canvas(20, 20);
  p->Graphics().AntiAliased(false);
  p->Graphics().FillOval(0, 0, 15, 15);
  // At row 3 the circle's edge crosses inside columns 1 and 13, where smoothing would give values
  // between 0 and 255.
  for (int x = 0; x < 15; ++x) {
    const int a = Opacity(p, x, 3);
    EXPECT_TRUE(a == 0 || a == 255) << x;
  }
}

// ---- Pictures -------------------------------------------------------------------------------

Ref<Picture> solidPixels(int w, int h, Color c) {
  auto p = New<Picture>(w, h);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

TEST(DrawPicture, APictureForScaleTwoCoversHalfItsPixelsInPoints) {
  auto hi = Picture::BitmapForCaching(10, 6, 2);  // 20 x 12 pixels
  hi->Graphics().DrawingColor(kBlue);
  hi->Graphics().FillRectangle(0, 0, 10, 6);
  EXPECT_DOUBLE_EQ(hi->PointWidth(), 10);
  auto target = canvas(30, 30);
  target->Graphics().DrawPicture(hi, 3, 4);
  const InkBox box = Ink(target);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, 4);
  EXPECT_EQ(box.Width(), 10);
  EXPECT_EQ(box.Height(), 6);
  // Onto a scale-two surface it maps pixel for pixel.
  auto target2 = canvas(30, 30, 2);
  // The same 20 pixels now fill 20 device pixels, and the place 3 becomes column 6.
  target2->Graphics().DrawPicture(hi, 3, 4);
  EXPECT_EQ(Ink(target2).Width(), 20);
  EXPECT_EQ(Ink(target2).left, 6);
}

// A picture drawn at its own size lands on the whole device pixel nearest
// its place, unresampled: on a picture, on a scale-two picture, and through
// a painter at 1.5 (a screen's), whose place in points is fractional in
// pixels. The pattern's single-pixel lines would soften under resampling.
struct WholePixelCase {
  // Also the test's name, through the generator at the end of the table, so it must be unique and
  // made of letters, digits and underscores.
  const char* name;
  double scale;  // of the surface; 0: a painter over an image at 1.5
  double x, y;   // points
};

// gtest finds this by the argument's type, so it must stay in the type's namespace. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const WholePixelCase& c, std::ostream* os) { *os << c.name; }

class DrawnAtItsOwnSize : public testing::TestWithParam<WholePixelCase> {};

TEST_P(DrawnAtItsOwnSize, LandsOnWholeDevicePixelsUnresampled) {
  const WholePixelCase& c = GetParam();
  const double pixelsPerPoint = c.scale > 0 ? c.scale : 1.5;
  // Stripes of one pixel, in the surface's own pixels.
  const int side = 12;
  QImage stripes(side, side, QImage::Format_ARGB32_Premultiplied);
  // Each pixel differs from its neighbours across and down, so a shift by a fraction of a pixel
  // would mix blue into white. Both colours are opaque, which keeps their values the same in
  // premultiplied form.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) stripes.setPixel(x, y, (x + y) % 2 ? 0xff0000ffu : 0xffffffffu);
  // Made for the surface's pixels: its points are its pixels over the scale.
  auto pic = Picture::FromQImage(stripes);
  // 72 to the inch is one pixel a point, so 108 stands for 1.5 and 144 for 2. At 1.5 the 12 pixels
  // measure 8 points, which cover 12 device pixels again.
  pic->HorizontalResolution(int(72 * pixelsPerPoint));
  pic->VerticalResolution(int(72 * pixelsPerPoint));
  QImage out(60, 60, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  if (c.scale > 0) {
    auto target = Picture::BitmapForCaching(60 / c.scale, 60 / c.scale, c.scale);
    target->Graphics().DrawPicture(pic, c.x, c.y);
    out = target->ToQImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    out.setDevicePixelRatio(1.5);  // as a screen's backing store at 1.5
    // g is declared after the painter and so ends before it, and both end with this branch, before
    // the image is read below.
    QPainter painter(&out);
    Graphics g(painter, 40, 40, 1.5);
    g.DrawPicture(pic, c.x, c.y);
  }
  // The nearest pixel, with halves going up: 4.5 gives 5, 3.25 at scale two is 6.5 and gives 7,
  // and 2.3 at 1.5 is 3.45 and gives 3.
  const int left = int(std::floor(c.x * pixelsPerPoint + 0.5)), top = int(std::floor(c.y * pixelsPerPoint + 0.5));
  int apart = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) apart += out.pixel(left + x, top + y) != stripes.pixel(x, y);
  EXPECT_EQ(apart, 0) << "pixels unlike the picture's own";
}

INSTANTIATE_TEST_SUITE_P(Places, DrawnAtItsOwnSize,
                         testing::Values(WholePixelCase{"WholePlace", 1, 3, 4}, WholePixelCase{"HalfPixel", 1, 3.5, 4.5},
                                         WholePixelCase{"QuarterPixel", 1, 3.25, 4.75},
                                         WholePixelCase{"HalfPixelAtScaleTwo", 2, 3.25, 4.75},
                                         WholePixelCase{"ThroughAPainterAtOneAndAHalf", 0, 3, 5.0 / 3},
                                         WholePixelCase{"FractionalThroughAPainterAtOneAndAHalf", 0, 1.1, 2.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawn to another size, a picture is still resampled smoothly.
TEST(DrawPicture, StretchedItIsStillSmoothed) {
  auto pic = New<Picture>(2, 1);
  pic->Graphics().Pixel(0, 0, kWhite);
  pic->Graphics().Pixel(1, 0, kBlue);
  auto target = canvas(40, 10);
  target->Graphics().DrawPicture(pic, 0, 0, 40, 10, 0, 0, 2, 1);
  // Each source pixel is stretched to 20 columns, so column 20 lies at their border. Taking the
  // nearest pixel would give exactly 255 or 0 for red.
  const Color middle = PixelAt(target, 20, 5);
  EXPECT_GT(middle.Red(), 0) << "a blend between the two pixels";
  EXPECT_LT(middle.Red(), 255);
}

TEST(DrawPicture, WithOnlyADestinationDrawsAtOwnSizeClipped) {
  auto pic = solidPixels(10, 10, kBlue);
  auto target = canvas(30, 30);
  // The four numbers are a place and a clip, not a size to scale to: 4 of the 10 columns show, and
  // all 10 rows.
  target->Graphics().DrawPicture(pic, 0, 0, 4, 20);
  const InkBox box = Ink(target);
  EXPECT_EQ(box.Width(), 4);
  EXPECT_EQ(box.Height(), 10) << "not stretched to 20";
}

TEST(DrawPicture, SourceRectangleIsScaledIntoTheDestination) {
  auto pic = New<Picture>(4, 4);
  pic->Graphics().DrawingColor(kBlue);
  pic->Graphics().FillRectangle(2, 0, 2, 4);  // right half blue
  auto target = canvas(30, 30);
  // The destination comes first, then the source: the blue half, 2 x 4, is stretched to 20 x 20.
  target->Graphics().DrawPicture(pic, 0, 0, 20, 20, 2, 0, 2, 4);
  EXPECT_EQ(Ink(target).Width(), 20);
  EXPECT_EQ(PixelAt(target, 10, 10), kBlue);
}

TEST(DrawPicture, SourceOutsideThePictureDrawsNothing) {
  auto pic = solidPixels(4, 4, kBlue);
  auto target = canvas(30, 30);
  // Half of the source lies right of the picture: only the left half shows.
  target->Graphics().DrawPicture(pic, 0, 0, 20, 10, 0, 0, 8, 4);
  // The 8 source columns map onto 20, 2.5 pixels each, and the picture has only 4 of them, so the
  // ink ends after 10. The missing part must not change that scale.
  const InkBox box = Ink(target);
  EXPECT_EQ(box.right, 9);
  EXPECT_EQ(box.bottom, 9);
  // This source lies wholly outside. Anything drawn would land on rows 20 to 24 and move the
  // bottom of the ink.
  target->Graphics().DrawPicture(pic, 0, 20, 5, 5, 10, 10, 4, 4);
  EXPECT_EQ(Ink(target).bottom, 9);
}

TEST(DrawPicture, MaskAndTransparencyApply) {
  auto pic = New<Picture>(4, 1, 32);
  pic->Graphics().DrawingColor(kBlue);
  pic->Graphics().FillRectangle(0, 0, 4, 1);
  // White in the mask makes the picture clear there; the left half, left as it was, stays opaque.
  pic->Mask()->Graphics().DrawingColor(kWhite);
  pic->Mask()->Graphics().FillRectangle(2, 0, 2, 1);
  auto target = canvas(10, 10);
  target->Graphics().DrawPicture(pic, 0, 0);
  EXPECT_EQ(Opacity(target, 1, 0), 255);
  EXPECT_EQ(Opacity(target, 3, 0), 0);
  target->Graphics().Transparency(50);
  target->Graphics().DrawPicture(pic, 0, 5);
  EXPECT_NEAR(Opacity(target, 0, 5), 128, 2);
}

TEST(DrawPicture, OntoItselfAndNilPicture) {
  auto pic = canvas(10, 10);
  pic->Graphics().FillRectangle(0, 0, 5, 5);
  // Source and target are the same surface: the red square at 0 to 4 is copied to 5 to 9.
  pic->Graphics().DrawPicture(pic, 5, 5);
  EXPECT_EQ(Opacity(pic, 7, 7), 255);
  EXPECT_THROW(pic->Graphics().DrawPicture(nullptr, 0, 0), NilObjectException);
}

// ---- Brushes ---------------------------------------------------------------------------------

TEST(Gradients, StopsSitAtTheEnds) {
  auto p = canvas(100, 10);
  Graphics& g = p->Graphics();
  g.Brush(New<LinearGradientBrush>(Point(0, 0), Point(100, 0),
                                   std::vector<GradientStop>{{0.0, kRed}, {1.0, kBlue}}));
  g.FillRectangle(0, 0, 100, 10);
  const Color left = PixelAt(p, 0, 5);
  const Color right = PixelAt(p, 99, 5);
  // The limits leave some room because a pixel is coloured for its centre: column 0 is 0.5% along,
  // so its red is about 254 and its blue about 1.
  EXPECT_GT(left.Red(), 245);
  EXPECT_LT(left.Blue(), 10);
  EXPECT_GT(right.Blue(), 245);
  EXPECT_LT(right.Red(), 10);
  const Color mid = PixelAt(p, 50, 5);
  EXPECT_NEAR(mid.Red(), 127, 8);
  EXPECT_EQ(PixelAt(p, 50, 0), PixelAt(p, 50, 9)) << "the same down each column";
  // Brush Nil goes back to the drawing colour.
  g.Brush(nullptr);
  g.FillRectangle(0, 0, 100, 10);
  EXPECT_EQ(PixelAt(p, 99, 5), kRed);
}

TEST(Gradients, UnsortedAndOutOfRangeStopsStillPaint) {
  auto p = canvas(100, 10);
  p->Graphics().Brush(New<LinearGradientBrush>(
      Point(0, 0), Point(100, 0), std::vector<GradientStop>{{1.5, kBlue}, {-1.0, kRed}}));
  p->Graphics().FillRectangle(0, 0, 100, 10);
  // Brought into 0 to 1 and put in order, the stops give plain red and blue at the ends. Sorting
  // alone would run from -1 to 1.5, leaving column 0 already 40% along with a red of about 153.
  EXPECT_GT(PixelAt(p, 0, 5).Red(), 245);
  EXPECT_GT(PixelAt(p, 99, 5).Blue(), 245);
}

TEST(Gradients, RadialRunsFromCentreToRim) {
  auto p = canvas(40, 40);
  auto brush = New<RadialGradientBrush>();
  // Start and end share one centre, so the colour depends only on the distance from it. The pixel
  // at (20, 1) is about 18.5 of 20 out, or 92% blue.
  brush->StartPoint(Point(20, 20));
  brush->EndPoint(Point(20, 20));
  brush->EndRadius(20);
  brush->GradientStops() = {{0.0, kRed}, {1.0, kBlue}};
  p->Graphics().Brush(brush);
  p->Graphics().FillOval(0, 0, 40, 40);
  EXPECT_GT(PixelAt(p, 20, 20).Red(), 240);
  EXPECT_GT(PixelAt(p, 20, 1).Blue(), 200);
}

TEST(Shadows, CastABlurredCopyAtTheOffset) {
  auto p = canvas(40, 40);
  Graphics& g = p->Graphics();
  g.ShadowBrush(New<ShadowBrush>(5, 5, kBlack, 0));
  g.FillRectangle(5, 5, 10, 10);
  EXPECT_EQ(PixelAt(p, 7, 7), kRed) << "the drawing lies over its shadow";
  // The shape covers 5 to 14 and its shadow 10 to 19, so at 18 only the shadow can show, and 21 is
  // past both.
  EXPECT_EQ(PixelAt(p, 18, 18), kBlack) << "the shadow shows at the offset";
  EXPECT_EQ(Opacity(p, 21, 21), 0);
  g.ShadowBrush(nullptr);
  g.FillRectangle(25, 25, 5, 5);
  // A shadow still set would cover 30 to 34 here.
  EXPECT_EQ(Opacity(p, 31, 31), 0) << "no shadow once unset";
}

TEST(Shadows, BlurSpreadsAGlowAroundTheShape) {
  auto p = canvas(40, 40);
  Graphics& g = p->Graphics();
  g.ShadowBrush(New<ShadowBrush>(0, 0, kBlack, 6));
  g.FillRectangle(15, 15, 10, 10);
  // With no offset the shadow itself hides under the shape, and only its blurred rim shows. Column
  // 13 is two pixels out from the edge, column 10 five.
  const int near = Opacity(p, 13, 20);
  const int far = Opacity(p, 10, 20);
  EXPECT_GT(near, 20);
  EXPECT_GT(near, far) << "fades with distance";
  EXPECT_EQ(Opacity(p, 0, 0), 0);
  EXPECT_EQ(PixelAt(p, 20, 20), kRed);
}

// A blur of 2 points is one box of 3 pixels each way (its other two boxes
// have radius 0): every value exactly, at the edge, beside it and at a corner.
TEST(Shadows, ASmallBlurIsOneThreePixelBoxEachWay) {
  auto p = canvas(40, 40);
  Graphics& g = p->Graphics();
  // The offset of 20 drops the shadow to rows 25 to 34, clear of the shape's rows 5 to 14, so its
  // values can be read alone. Column 4 averages columns 3, 4 and 5, of which one is covered: 255 /
  // 3 = 85. The corner takes a third again, 28.
  g.ShadowBrush(New<ShadowBrush>(0, 20, kBlack, 2));
  g.FillRectangle(5, 5, 10, 10);
  EXPECT_EQ(Opacity(p, 3, 30), 0);
  EXPECT_EQ(Opacity(p, 4, 30), 85) << "a third of the edge";
  EXPECT_EQ(Opacity(p, 5, 30), 170) << "two thirds inside the edge";
  EXPECT_EQ(Opacity(p, 6, 30), 255);
  EXPECT_EQ(Opacity(p, 4, 24), 28) << "a third of a third at the corner";
}

TEST(Shadows, WorkAtScaleTwoAndUnderClip) {
  auto p = canvas(20, 20, 2);
  Graphics& g = p->Graphics();
  g.ClipToRectangle(0, 0, 10, 20);
  g.ShadowBrush(New<ShadowBrush>(4, 0, kBlack, 0));
  g.FillRectangle(2, 2, 4, 4);
  // 4 points are 8 pixels: the shape's columns 4 to 11 cast onto 12 to 19. An offset of 4 pixels
  // would end the shadow at 15.
  EXPECT_EQ(PixelAt(p, 17, 6), kBlack) << "offset is in points";
  EXPECT_EQ(Opacity(p, 22, 6), 0) << "the clip cuts the shadow too";
}

// ---- Paths -------------------------------------------------------------------------------------

TEST(Paths, FillAndStroke) {
  auto path = New<GraphicsPath>();
  EXPECT_TRUE(path->IsEmpty());
  path->MoveToPoint(2, 2);
  path->AddLineToPoint(18, 2);
  path->AddLineToPoint(18, 18);
  path->ClosePath();
  EXPECT_FALSE(path->IsEmpty());
  EXPECT_EQ(path->Bounds(), Rect(2, 2, 16, 16));
  auto p = canvas(20, 20);
  p->Graphics().FillPath(path);
  EXPECT_EQ(Opacity(p, 15, 5), 255);
  EXPECT_EQ(Opacity(p, 5, 15), 0);
  // A path's stroke is centred on it.
  auto line = New<GraphicsPath>();
  line->MoveToPoint(0, 10);
  line->AddLineToPoint(20, 10);
  auto q = canvas(20, 20);
  q->Graphics().PenSize(2);
  q->Graphics().DrawPath(line);
  // A pen of 2 centred on y = 10 covers rows 9 and 10. DrawLine, whose pen hangs down from the
  // line, would cover 10 and 11.
  EXPECT_EQ(Ink(q).top, 9);
  EXPECT_EQ(Ink(q).bottom, 10);
}

TEST(Paths, ArcsGrowClockwiseAndAFullTurnIsACircle) {
  auto circle = New<GraphicsPath>();
  circle->AddArc(10, 10, 5, 0, 2 * std::numbers::pi);
  const Rect b = circle->Bounds();
  EXPECT_NEAR(b.Left, 5, 0.01);
  EXPECT_NEAR(b.Width, 10, 0.01);
  // A quarter from 3 o'clock clockwise ends at 6 o'clock (below the centre).
  auto quarter = New<GraphicsPath>();
  quarter->AddArc(10, 10, 5, 0, std::numbers::pi / 2);
  EXPECT_NEAR(quarter->CurrentPoint().X, 10, 0.01);
  EXPECT_NEAR(quarter->CurrentPoint().Y, 15, 0.01);
  auto anti = New<GraphicsPath>();
  anti->AddArc(10, 10, 5, 0, std::numbers::pi / 2, true);
  // The same two angles, run the other way, take the long three quarters through 12 o'clock, so
  // the top is 10 - 5. The clockwise quarter stays at 10 or below.
  EXPECT_NEAR(anti->Bounds().Top, 5, 0.01) << "anticlockwise goes over the top";
}

TEST(Paths, RectanglesAndQuadraticCurves) {
  auto path = New<GraphicsPath>();
  path->AddRoundRectangle(0, 0, 20, 10, 10, 10);
  path->AddRectangle(30, 0, 5, 5);
  EXPECT_EQ(path->Bounds(), Rect(0, 0, 35, 10));
  EXPECT_TRUE(path->Contains(32, 2));
  // The arc of 10 is a radius of 5 about (5, 5), and this point is 6.8 away from it.
  EXPECT_FALSE(path->Contains(0.2, 0.2)) << "rounded corner";
  auto curve = New<GraphicsPath>();
  curve->MoveToPoint(0, 0);
  curve->AddQuadraticCurveToPoint(10, 10, 20, 0);
  // The control point is at y = 10, but halfway along the curve is only at 2 * 0.25 * 10 = 5.
  EXPECT_NEAR(curve->Bounds().Height, 5, 0.01) << "bounds follow the curve, not its control point";
}

TEST(Paths, LineDashLeavesGaps) {
  auto line = New<GraphicsPath>();
  line->MoveToPoint(0, 5);
  line->AddLineToPoint(40, 5);
  auto p = canvas(40, 10);
  Graphics& g = p->Graphics();
  g.PenSize(2);
  g.LineDash({2, 2});  // 4 points on, 4 off
  g.DrawPath(line);
  // The line is on from 0 to 4, off from 4 to 8 and on again from 8, so the three columns read a
  // dash, a gap and the next dash.
  EXPECT_EQ(Opacity(p, 1, 5), 255);
  EXPECT_EQ(Opacity(p, 6, 5), 0);
  EXPECT_EQ(Opacity(p, 9, 5), 255);
}

// ---- A paint event's painter --------------------------------------------------------------------

TEST(PainterGraphics, DrawsInPointsOnAHighDensityDevice) {
  QImage device(40, 40, QImage::Format_ARGB32_Premultiplied);
  device.fill(0);
  device.setDevicePixelRatio(2);
  {
    QPainter painter(&device);
    Graphics g(painter, 20, 20, 2);
    EXPECT_DOUBLE_EQ(g.Width(), 20);
    EXPECT_DOUBLE_EQ(g.ScaleX(), 2);
    g.DrawingColor(kRed);
    g.PenSize(1);
    // Drawn before the shadow is set, so it casts none and row 12 stays clear. It ends at 9 + 1
    // points, which makes column 19 its last.
    g.DrawLine(0, 5, 9, 5);
    g.ShadowBrush(New<ShadowBrush>(0, 2, kBlack, 0));
    g.FillRectangle(12, 12, 2, 2);
    // A QPainter offers no way to read a pixel back, so this throws instead of returning a made-up
    // colour.
    EXPECT_THROW(g.Pixel(0, 0), UnsupportedOperationException);
  }
  auto pic = Picture::FromQImage(device);
  const InkBox line = Ink(pic);
  EXPECT_EQ(line.top, 10);
  EXPECT_EQ(qAlpha(device.pixel(19, 11)), 255) << "pen square at 2x covers 2 rows";
  EXPECT_EQ(qAlpha(device.pixel(19, 12)), 0);
  EXPECT_EQ(device.pixel(25, 29), qRgb(0, 0, 0)) << "shadow 2 points (4 pixels) below";
}

TEST(PainterGraphics, KeepsTheCallersClipAndRestoresThePainter) {
  QImage device(20, 20, QImage::Format_ARGB32_Premultiplied);
  device.fill(0);
  QPainter painter(&device);
  painter.setClipRect(0, 0, 10, 20);
  painter.setOpacity(1);
  {
    Graphics g(painter, 20, 20, 1);
    g.Transparency(50);
    g.Translate(3, 0);
    g.DrawingColor(kRed);
    g.FillRectangle(0, 0, 20, 20);
  }
  // g has ended by now, and its end must have put back the opacity and the transform it changed on
  // the caller's painter.
  EXPECT_DOUBLE_EQ(painter.opacity(), 1);
  EXPECT_TRUE(painter.worldTransform().isIdentity());
  painter.end();
  // Moved by 3, the fill starts at column 3, and the caller's clip ends it at 9. Column 2 shows
  // that the translation worked, column 5 the half transparency.
  EXPECT_EQ(qAlpha(device.pixel(2, 5)), 0);
  EXPECT_NEAR(qAlpha(device.pixel(5, 5)), 128, 2);
  EXPECT_EQ(qAlpha(device.pixel(12, 5)), 0) << "outside the caller's clip";
}

}  // namespace
