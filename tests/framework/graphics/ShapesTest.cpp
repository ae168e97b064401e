// Vector shapes drawn with DrawObject.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"
#include "tests/framework/graphics/PixelHelpers.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace fw;
using namespace kestova::test;

namespace {

Ref<Picture> canvas(double w, double h, double scale = 1) { return Picture::BitmapForCaching(w, h, scale); }

// cx and cy are the centre, not the top left corner: rect(10, 5, 20, 10) covers x 0 to 20 and y 0
// to 10.
Ref<RectShape> rect(double cx, double cy, double w, double h, Color fill) {
  auto r = New<RectShape>();
  r->X(cx);
  r->Y(cy);
  r->Width(w);
  r->Height(h);
  r->FillColor(fill);
  return r;
}

TEST(Shapes, RectanglesAreCentredOnXYAndGroupsDrawInOrderAtTheirOffset) {
  auto group = New<Group2D>();
  group->AddObject(rect(10, 5, 20, 10, kRed));
  group->AddObject(rect(10, 2, 20, 2, kBlue));  // a stripe over the band
  EXPECT_EQ(group->Count(), 2);
  auto p = canvas(40, 40);
  // The offset of 4 moves the band to y 4 to 14, so its last pixel row is 13. The stripe, y 1 to 3
  // within the group, lands on rows 5 and 6, which makes row 5 blue and row 10 red.
  p->Graphics().DrawObject(group, 0, 4);
  const InkBox box = Ink(p);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 4);
  EXPECT_EQ(box.right, 19);
  EXPECT_EQ(box.bottom, 13);
  EXPECT_EQ(PixelAt(p, 5, 5), kBlue) << "later shapes lie over earlier ones";
  EXPECT_EQ(PixelAt(p, 5, 10), kRed);
  EXPECT_EQ(Opacity(p, 0, 4), 255) << "no border by default leaves the fill's edge crisp";
}

TEST(Shapes, BorderAndOpacity) {
  auto r = rect(10, 10, 10, 10, kRed);
  r->FillOpacity(50);
  r->BorderColor(kBlue);
  r->BorderOpacity(100);
  // The left edge lies at x = 5, so a border 2 wide covers x 4 to 6 and pixel 5 is all border. The
  // fill at half opacity shows only further in, at about 128 of 255.
  r->BorderWidth(2);
  auto p = canvas(20, 20);
  p->Graphics().DrawObject(r);
  EXPECT_NEAR(Opacity(p, 10, 10), 128, 2);
  EXPECT_EQ(PixelAt(p, 5, 10), kBlue) << "border centred on the edge";
}

TEST(Shapes, RotationTurnsClockwiseAboutXY) {
  auto r = rect(10, 10, 16, 2, kRed);
  // A quarter turn makes the 16 by 2 bar 2 wide and 16 tall: x 9 to 11, y 2 to 18. Pixel (10, 16)
  // is now covered and (16, 10), inside the unturned bar's length, is clear.
  r->Rotation(std::numbers::pi / 2);
  auto p = canvas(20, 20);
  p->Graphics().DrawObject(r);
  EXPECT_EQ(Opacity(p, 10, 16), 255);
  EXPECT_EQ(Opacity(p, 16, 10), 0);
}

TEST(Shapes, FiguresCloseIntoFilledShapes) {
  // Two lines make the lower-right triangle of the square.
  auto f = New<FigureShape>();
  // The side from (10, 10) back to (0, 10) is never added; filling has to close it. Pixel (8, 8)
  // lies below the diagonal x + y = 10 and (1, 1) above it.
  f->AddLine(0, 10, 10, 0);
  f->AddLine(10, 0, 10, 10);
  f->FillColor(kBlue);
  EXPECT_EQ(f->Count(), 2);
  auto p = canvas(10, 10);
  p->Graphics().DrawObject(f);
  EXPECT_EQ(PixelAt(p, 8, 8), kBlue);
  EXPECT_EQ(Opacity(p, 1, 1), 0);
}

TEST(Shapes, FiguresTakeQuadraticCurves) {
  auto c = New<CurveShape>();
  c->X(0);
  c->Y(0);
  c->X2(20);
  c->Y2(0);
  // Order 1 means one control point, here (10, 20). Halfway along, the curve reaches half the
  // control point's depth, y = 10, so (10, 5) lies inside the filled belly and (10, 12) below it.
  c->Order(1);
  c->ControlX(0, 10);
  c->ControlY(0, 20);
  EXPECT_THROW(c->ControlX(2, 0), OutOfBoundsException);
  auto f = New<FigureShape>();
  f->AddCurve(c);
  const FigureShape::Segment& s = f->SegmentAt(0);
  EXPECT_EQ(s.order, 1);
  EXPECT_EQ(s.x2, 20);
  EXPECT_EQ(s.cx[0], 10);
  EXPECT_EQ(s.cy[0], 20);
  EXPECT_THROW(f->SegmentAt(1), OutOfBoundsException);
  EXPECT_THROW(f->SegmentAt(-1), OutOfBoundsException);
  f->FillColor(kRed);
  auto p = canvas(20, 20);
  p->Graphics().DrawObject(f);
  EXPECT_EQ(Opacity(p, 10, 5), 255) << "the belly reaches y = 10";
  EXPECT_EQ(Opacity(p, 10, 12), 0);
}

TEST(Shapes, TextIsCentredByDefaultAndAnchoredByAlignment) {
  auto t = New<TextShape>();
  t->Text(QStringLiteral("HHHH"));
  t->FillColor(kBlack);
  t->X(50);
  t->Y(20);
  auto p = canvas(100, 40);
  p->Graphics().DrawObject(t);
  const InkBox centred = Ink(p, 100);
  // The 1 is added because right is inclusive: ink on pixels 40 to 59 has its centre at (40 + 59 +
  // 1) / 2 = 50.
  EXPECT_NEAR((centred.left + centred.right + 1) / 2.0, 50, 1.5);
  EXPECT_NEAR((centred.top + centred.bottom + 1) / 2.0, 20, 2);

  t->HorizontalAlignment(TextShape::Alignment::Left);
  t->VerticalAlignment(TextShape::Alignment::BaseLine);
  // Each alignment gets a canvas of its own, as ink left from the drawing before would widen the
  // measured box.
  auto q = canvas(100, 40);
  q->Graphics().DrawObject(t);
  EXPECT_GE(Ink(q, 100).left, 50);
  EXPECT_EQ(Ink(q, 100).bottom, 19) << "baseline through the anchor";

  t->HorizontalAlignment(TextShape::Alignment::Right);
  auto r = canvas(100, 40);
  r->Graphics().DrawObject(t);
  // Right alignment ends the text at x = 50; the lower bound of 45 catches text that ends well
  // short of the anchor.
  EXPECT_LE(Ink(r, 100).right, 50);
  EXPECT_GT(Ink(r, 100).right, 45);
}

TEST(Shapes, PixmapsAreCentredAtTheirPointSize) {
  // At scale 2 the bitmap has 12 by 8 pixels but measures 6 by 4 points. Centred on (10, 10) it
  // covers x 7 to 13 and y 8 to 12; taken at its pixel size it would span x 4 to 16.
  auto pic = Picture::BitmapForCaching(6, 4, 2);
  pic->Graphics().DrawingColor(kRed);
  pic->Graphics().FillRectangle(0, 0, 6, 4);
  auto shape = New<PixmapShape>(pic);
  auto p = canvas(20, 20);
  p->Graphics().DrawObject(shape, 10, 10);
  const InkBox box = Ink(p);
  EXPECT_EQ(box.left, 7);
  EXPECT_EQ(box.right, 12);
  EXPECT_EQ(box.top, 8);
  EXPECT_EQ(box.bottom, 11);
}

TEST(Shapes, GroupsRejectThemselvesAndSurviveCycles) {
  auto a = New<Group2D>();
  auto b = New<Group2D>();
  EXPECT_THROW(a->AddObject(a), InvalidArgumentException);
  EXPECT_THROW(a->AddObject(nullptr), NilObjectException);
  a->AddObject(b);
  b->AddObject(a);  // a cycle through two groups
  // The rectangle comes after the cyclic entry in b, so it shows only if drawing gets past the
  // cycle and goes on with the remaining objects.
  b->AddObject(rect(2, 2, 4, 4, kRed));
  auto p = canvas(10, 10);
  p->Graphics().DrawObject(a);
  EXPECT_EQ(PixelAt(p, 1, 1), kRed);
  b->RemoveObject(a);
  EXPECT_EQ(b->Count(), 1);
  EXPECT_THROW(b->Item(1), OutOfBoundsException);
}

TEST(Shapes, NilObjectRaises) {
  auto p = canvas(10, 10);
  EXPECT_THROW(p->Graphics().DrawObject(nullptr), NilObjectException);
}

}  // namespace
