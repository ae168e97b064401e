// Sizes at the ends of int on the platform controls that add them up: the
// segmented button's segment widths and the line's ends. Whatever the
// numbers, the pieces keep their order and stay within what Qt can place,
// and the window paints at scale factors 1 and 2.

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/Line.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <climits>
#include <ostream>
#include <vector>

using namespace fw;

namespace sizesatintends {

constexpr int kWidestSegment = 1 << 14;

class AtIntEnds : public kestova::test::ControlTest {
 protected:
  void paintsAtBothScales() {
    Open();
    for (double s : {1.0, 2.0}) {
      const QImage image = Render(window_, s);
      EXPECT_EQ(image.size(), window_->size() * s) << "at scale factor " << s;
    }
  }
};

// ---- Segmented button ---------------------------------------------------------------------

struct SegmentWidths {
  std::vector<int> widths;
};

void PrintTo(const SegmentWidths& w, std::ostream* os) {
  for (int width : w.widths) *os << width << ' ';
}

class SegmentWidthsAtEnds : public AtIntEnds, public ::testing::WithParamInterface<SegmentWidths> {};

TEST_P(SegmentWidthsAtEnds, SegmentsKeepTheirOrderAndASaneWidth) {
  auto* button = Add<DesktopSegmentedButton>(10, 10, 104, 24);
  for (int width : GetParam().widths) button->AddSegment(New<Segment>(QStringLiteral("Seg"), width));
  // A segment without a width of its own is as wide as its caption.
  auto* plain = Add<DesktopSegmentedButton>(10, 50, 104, 24);
  plain->AddSegment(New<Segment>(QStringLiteral("Seg")));
  const int captionWidth = plain->SegmentBounds(0).width();
  ASSERT_GT(captionWidth, 0);

  int left = 0;
  for (int i = 0; i < button->SegmentCount(); ++i) {
    SCOPED_TRACE(i);
    const int width = GetParam().widths[size_t(i)];
    EXPECT_EQ(button->SegmentAt(i)->Width(), width) << "the segment keeps the width it was given";
    const QRect bounds = button->SegmentBounds(i);
    EXPECT_EQ(bounds.left(), left);
    EXPECT_EQ(bounds.width(), width > 0 ? std::min(width, kWidestSegment) : captionWidth);
    EXPECT_EQ(bounds.top(), 0);
    EXPECT_EQ(bounds.height(), 24);
    left += bounds.width();
  }
  paintsAtBothScales();
}

INSTANTIATE_TEST_SUITE_P(
    Widths, SegmentWidthsAtEnds,
    ::testing::Values(SegmentWidths{{INT_MAX, 1000000, 52}}, SegmentWidths{{INT_MAX, INT_MAX, INT_MAX}},
                      SegmentWidths{{52, INT_MAX, 52}}, SegmentWidths{{INT_MIN, 52, -1}},
                      SegmentWidths{{0, INT_MIN, INT_MAX}}, SegmentWidths{{kWidestSegment, kWidestSegment + 1, 1}}));

TEST_F(AtIntEnds, AWidthChangedToAnEndMovesTheSegmentsAfterIt) {
  auto* button = Add<DesktopSegmentedButton>(10, 10, 104, 24);
  for (int i = 0; i < 3; ++i) button->AddSegment(New<Segment>(QStringLiteral("Seg"), 52));
  button->SegmentAt(1)->Width(INT_MAX);
  EXPECT_EQ(button->SegmentBounds(2), QRect(52 + kWidestSegment, 0, 52, 24));
  button->SegmentAt(1)->Width(52);
  EXPECT_EQ(button->SegmentBounds(2), QRect(104, 0, 52, 24));
  paintsAtBothScales();
}

// ---- Line ---------------------------------------------------------------------------------

struct LineEnds {
  int x1, y1, x2, y2;
  int thickness;
};

void PrintTo(const LineEnds& e, std::ostream* os) {
  *os << '(' << e.x1 << ", " << e.y1 << ") to (" << e.x2 << ", " << e.y2 << "), " << e.thickness << " thick";
}

class LineAtEnds : public AtIntEnds, public ::testing::WithParamInterface<LineEnds> {};

// Ends farther apart than a widget can be: the bounds are the largest Qt
// makes, and the ends lie on their edges in the order given.
TEST_P(LineAtEnds, BoundsAreTheLargestAndTheEndsKeepTheirOrder) {
  const LineEnds e = GetParam();
  auto* line = Add<Line>(0, 0, 10, 10);
  line->BorderThickness(e.thickness);
  line->Points(e.x1, e.y1, e.x2, e.y2);
  const int t = line->BorderThickness();
  if (e.x1 != e.x2) {
    EXPECT_EQ(line->Width(), QWIDGETSIZE_MAX);
  }
  if (e.y1 != e.y2) {
    EXPECT_EQ(line->Height(), QWIDGETSIZE_MAX);
  }
  const int right = line->Left() + line->Width() - t, bottom = line->Top() + line->Height() - t;
  EXPECT_EQ(line->X1(), e.x1 <= e.x2 ? line->Left() : right);
  EXPECT_EQ(line->X2(), e.x1 <= e.x2 ? right : line->Left());
  EXPECT_EQ(line->Y1(), e.y1 <= e.y2 ? line->Top() : bottom);
  EXPECT_EQ(line->Y2(), e.y1 <= e.y2 ? bottom : line->Top());
  paintsAtBothScales();
}

INSTANTIATE_TEST_SUITE_P(Ends, LineAtEnds,
                         ::testing::Values(LineEnds{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1},
                                           LineEnds{INT_MAX, 0, INT_MIN, 0, 1}, LineEnds{0, INT_MAX, 0, INT_MIN, 3},
                                           LineEnds{INT_MIN, INT_MAX, INT_MAX, INT_MIN, 1},
                                           LineEnds{0, 0, INT_MAX, INT_MAX, INT_MAX}));

TEST_F(AtIntEnds, ALineBackFromTheEndsTakesItsOwnBoundsAgain) {
  auto* line = Add<Line>(0, 0, 10, 10);
  line->Points(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  line->BorderThickness(INT_MAX);
  line->BorderThickness(1);
  line->Points(45, 25, 5, 5);
  EXPECT_EQ(QRect(line->Left(), line->Top(), line->Width(), line->Height()), QRect(5, 5, 41, 21));
  EXPECT_EQ(line->X1(), 45);
  EXPECT_EQ(line->Y2(), 5);
}

}  // namespace sizesatintends
