// The line between two points: its bounds follow the points (grown by the
// thickness to the right and below), the points follow a move, and the
// drawn pixels lie on the line at scale factors 1 and 2.

#include "tests/support/ControlTest.h"

#include "framework/ui/Line.h"

#include <QImage>
#include <QRect>

using namespace fw;

namespace linetest {

QRect boundsOf(const Line* l) { return QRect(l->Left(), l->Top(), l->Width(), l->Height()); }

class LineAtScale : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {};

TEST_F(LineAtScale, BoundsFollowThePointsInEitherOrderAndTheThickness) {
  auto* line = Add<Line>(0, 0, 10, 10);
  line->Points(298, 128, 298, 360);
  EXPECT_EQ(boundsOf(line), QRect(298, 128, 1, 233));
  line->Points(45, 25, 5, 5);
  EXPECT_EQ(boundsOf(line), QRect(5, 5, 41, 21));
  EXPECT_EQ(line->X1(), 45);
  EXPECT_EQ(line->Y1(), 25);
  EXPECT_EQ(line->X2(), 5);
  EXPECT_EQ(line->Y2(), 5);
  line->BorderThickness(3);
  EXPECT_EQ(boundsOf(line), QRect(5, 5, 43, 23));
  EXPECT_EQ(line->X1(), 45);
  line->BorderThickness(0);  // counts as 1
  EXPECT_EQ(line->BorderThickness(), 1);
  // A move carries both ends.
  line->Left(15);
  EXPECT_EQ(line->X1(), 55);
  EXPECT_EQ(line->X2(), 15);
  line->Y2(0);
  EXPECT_EQ(boundsOf(line), QRect(15, 0, 41, 26));
}

TEST_P(LineAtScale, DrawsItsColourAlongTheLineOnly) {
  const double s = GetParam();
  auto* line = Add<Line>(0, 0, 10, 10);
  line->Points(10, 10, 10, 40);
  line->BorderColor(Color::RGB(200, 0, 0));
  auto* diagonal = Add<Line>(0, 0, 10, 10);
  diagonal->Points(50, 10, 80, 40);
  diagonal->BorderThickness(2);
  diagonal->BorderColor(Color::RGB(0, 0, 200));
  Open();
  const QImage v = Render(line, s);
  ASSERT_EQ(v.size(), QSize(int(1 * s), int(31 * s)));
  EXPECT_EQ(v.pixelColor(0, 0), QColor(200, 0, 0));
  EXPECT_EQ(v.pixelColor(v.width() - 1, v.height() - 1), QColor(200, 0, 0));
  const QImage d = Render(diagonal, s);
  ASSERT_EQ(d.size(), QSize(int(32 * s), int(32 * s)));
  // Both ends and the middle are the line's; the far corners are not.
  EXPECT_EQ(d.pixelColor(0, 0), QColor(0, 0, 200));
  EXPECT_EQ(d.pixelColor(d.width() - 1, d.height() - 1), QColor(0, 0, 200));
  EXPECT_EQ(d.pixelColor(d.width() / 2, d.height() / 2), QColor(0, 0, 200));
  EXPECT_NE(d.pixelColor(d.width() - 1, 0), QColor(0, 0, 200));
  EXPECT_NE(d.pixelColor(0, d.height() - 1), QColor(0, 0, 200));
}

INSTANTIATE_TEST_SUITE_P(Scales, LineAtScale, ::testing::Values(1.0, 2.0));

}  // namespace linetest
