// The tree view's column widths (from the ColumnWidths text), the column
// and grip under a position, the row geometry of a paint and the hit tests
// that read it, and the paint entry's background and veil, at scale
// factors 1, 1.5 and 2.

#include "TreeViewControlSupport.h"

#include <cmath>

namespace {

using namespace treeviewtest;
using Widths = std::vector<int64_t>;

struct ColumnsCase {
  const char* text;
  int64_t count;
  int width;
  Widths expected;
};

class ColumnWidthsTest : public TreeViewControlTest, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(ColumnWidthsTest, TheTextGivesTheComputedWidths) {
  const ColumnsCase& c = GetParam();
  Make(c.width, 100);
  tree->ColumnCount(c.count);
  tree->ColumnWidths(QString::fromUtf8(c.text));
  EXPECT_EQ(tree->colWidth_, c.expected) << c.text;
  // Columns beyond the computed ones read 0.
  EXPECT_EQ(tree->ColumnWidth(int64_t(c.expected.size())), 0);
  EXPECT_EQ(tree->ColumnWidth(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ColumnWidthsTest,
    ::testing::Values(ColumnsCase{"", 1, 100, {100}},                  // one column as wide as the control
                      ColumnsCase{"", 3, 100, {33, 33, 33}},           // shared, the remainder unassigned
                      ColumnsCase{"", 4, 301, {75, 75, 75, 75}},       //
                      ColumnsCase{"50%\t\t100", 3, 400, {200, 100, 100}},  // the empty column takes 400 - 300
                      ColumnsCase{"100\t\t", 3, 301, {100, 100, 100}},     // 201 / 2 truncated
                      ColumnsCase{"300\t", 2, 200, {300, 0}},              // nothing left to share
                      ColumnsCase{"12.5%", 1, 400, {48}},                  // the percentage truncated to 12 first
                      ColumnsCase{"100%", 1, 57, {56}},                    // 57 / 100.0 x 100 is just below 57
                      ColumnsCase{"100%", 1, 56, {56}},                    //
                      ColumnsCase{"abc\t80", 2, 300, {80}},                // "abc" gives no width: 80 moves up
                      ColumnsCase{"10\t20\t30", 2, 300, {10, 20}},         // entries past the count ignored
                      ColumnsCase{"10", 3, 300, {10}},                     // missing columns read 0
                      ColumnsCase{"-40\t%", 2, 300, {-40, 0}}));           // taken as they are; "%" is 0

TEST_F(TreeViewControlTest, AnAssignedWidthLastsUntilTheTextIsAssignedAgain) {
  Make(300, 100);
  tree->ColumnCount(2);
  tree->ColumnWidths(QStringLiteral("100\t200"));
  tree->ColumnWidth(1, 999);
  EXPECT_EQ(tree->ColumnWidth(1), 999);
  EXPECT_EQ(tree->GetTotalColWidths(), 1099);
  // Outside the columns nothing changes and nothing repaints.
  EXPECT_FALSE(Repaints([&] {
    tree->ColumnWidth(-1, 5);
    tree->ColumnWidth(7, 5);
  }));
  EXPECT_EQ(tree->colWidth_, (Widths{100, 999}));
  // The same text again computes the widths afresh, at the current width.
  tree->Width(600);
  tree->ColumnWidths(QStringLiteral("100\t200"));
  EXPECT_EQ(tree->colWidth_, (Widths{100, 200}));
}

TEST_F(TreeViewControlTest, AColumnOwnsItsRightEdgeAndTheGripLiesJustInsideIt) {
  Make(200, 100);
  tree->ColumnCount(2);
  tree->ColumnWidths(QStringLiteral("100\t100"));
  struct Case {
    int64_t x, column;
    bool grip;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{95, 0, false}, Case{96, 0, true},
                        Case{99, 0, true}, Case{100, 0, false}, Case{101, 1, false}, Case{195, 1, false},
                        Case{196, 1, true}, Case{199, 1, true}, Case{200, 1, false}, Case{201, 0, false}}) {
    EXPECT_EQ(tree->GetColumnFromX(c.x), c.column) << c.x;
    EXPECT_EQ(tree->isOverColumnBoundary(c.x), c.grip) << c.x;
  }
}

TEST_F(TreeViewControlTest, ColumnsAreFoundInTheHorizontallyScrolledContent) {
  Make(200, 100);
  tree->ColumnCount(3);
  tree->ColumnWidths(QStringLiteral("100\t100\t100"));
  tree->ScrollPositionH(50);
  ASSERT_EQ(tree->ScrollPositionH(), 50);
  EXPECT_EQ(tree->GetColumnFromX(50), 0);  // content 100
  EXPECT_EQ(tree->GetColumnFromX(51), 1);
  EXPECT_TRUE(tree->isOverColumnBoundary(46));
  EXPECT_FALSE(tree->isOverColumnBoundary(96));
}

// ---- Row geometry and hit tests ---------------------------------------------------------

TEST_F(TreeViewControlTest, RowBoundsFollowTheHeaderTheRowHeightAndTheScroll) {
  Make(400, 400);
  tree->ColumnWidths(QStringLiteral("600"));
  Roots(5);
  Paint();
  ASSERT_TRUE(tree->Node(2)->Bounds);
  EXPECT_EQ(*tree->Node(2)->Bounds, fw::Rect(0, 32 + 2 * 29, 400, 29));
  {
    kestova::test::EffectiveScale at(2);
    Paint();
    // (600 - 400) points of columns past the view are 400 device pixels.
    EXPECT_EQ(tree->ScrollMaxH(), 400);
    tree->ScrollPositionH(50);
    tree->layout();
    const fw::Rect r = *tree->Node(2)->Bounds;
    EXPECT_DOUBLE_EQ(r.Left, -25);
    EXPECT_DOUBLE_EQ(r.Width, (800 + 50) / 2.0);
    EXPECT_DOUBLE_EQ(r.Top, (64 + 2 * 58) / 2.0);
  }
}

TEST_F(TreeViewControlTest, TheHeaderHidesRowsAndWithoutItTheSamePointHitsARow) {
  Make(400, 400);
  Roots(5);
  Paint();
  EXPECT_EQ(tree->GetNodeFromXY(10, 10), nullptr);
  EXPECT_EQ(tree->GetNodeFromY(31), nullptr);
  EXPECT_EQ(tree->GetNodeFromXY(10, 32), tree->Node(0));
  tree->HasHeader(false);
  EXPECT_EQ(tree->GetNodeFromXY(10, 10), tree->Node(0));
  EXPECT_EQ(tree->GetNodeFromY(31), tree->Node(1));
}

TEST_F(TreeViewControlTest, APointOnTheLineBetweenTwoRowsGivesTheUpperRow) {
  Make(400, 400);
  Roots(5);
  Paint();
  EXPECT_EQ(tree->GetNodeFromXY(10, 61), tree->Node(0));
  EXPECT_EQ(tree->GetNodeFromXY(10, 62), tree->Node(1));
  EXPECT_EQ(tree->GetNodeFromY(61), tree->Node(0));
  // The last row's bottom edge belongs to it; below it nothing does.
  EXPECT_EQ(tree->GetNodeFromY(32 + 5 * 29), tree->Node(4));
  EXPECT_EQ(tree->GetNodeFromY(32 + 5 * 29 + 1), nullptr);
  // The rows span the control's width, both edges included.
  EXPECT_EQ(tree->GetNodeFromXY(400, 40), tree->Node(0));
  EXPECT_EQ(tree->GetNodeFromXY(401, 40), nullptr);
  EXPECT_EQ(tree->GetNodeFromXY(-1, 40), nullptr);
}

// The row under every height is the first row of the display order whose
// Bounds hold it, as a walk of the list finds it, at every scale and scroll.
class RowAtScaleTest : public TreeViewControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(RowAtScaleTest, TheArithmeticRowIsTheFirstRowWhoseBoundsHoldThePoint) {
  Make(300, 250);
  Roots(40);
  kestova::test::EffectiveScale at(GetParam());
  for (int64_t scroll : {0, 17, 29, 400}) {
    Paint();
    tree->ScrollPosition(scroll);
    tree->layout();
    for (int y = -3; y <= 260; ++y) {
      NodeRef walked;
      if (y >= 32)
        for (const NodeRef& n : tree->flattenedNodeList_)
          if (n->Bounds && n->Bounds->Contains({5, double(y)})) {
            walked = n;
            break;
          }
      ASSERT_EQ(tree->GetNodeFromY(y), walked) << "y " << y << " scroll " << scroll;
      ASSERT_EQ(tree->GetNodeFromXY(5, y), walked) << "y " << y << " scroll " << scroll;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RowAtScaleTest, ::testing::Values(1.0, 1.5, 2.0));

TEST_F(TreeViewControlTest, IconTestsTakeThePointerInTheHoveredRowsCoordinates) {
  Make(200, 300);
  tree->ColumnWidths(QStringLiteral("400"));
  Roots(3);
  Paint();
  EXPECT_FALSE(tree->isOnCheck(10, 70));  // nothing hovered
  tree->hovered_.node = tree->Node(1);
  EXPECT_FALSE(tree->PartBounds(tree->Node(1), KestovaTreeView::Part::CheckBox));  // no check box
  // The layout places a check box and an expander as soon as the node has
  // them: no paint needed.
  tree->Node(1)->CanCheck(true);
  tree->Node(1)->CanExpand(true);
  const std::optional<fw::Rect> check = tree->PartBounds(tree->Node(1), KestovaTreeView::Part::CheckBox);
  const std::optional<fw::Rect> expand = tree->PartBounds(tree->Node(1), KestovaTreeView::Part::Expander);
  ASSERT_TRUE(check && expand);
  const double top = tree->Node(1)->Bounds->Top;
  const auto at = [&](double x, double y) { return std::pair<int64_t, int64_t>(int64_t(x), int64_t(top + y)); };
  const auto [left, upper] = at(check->Left, check->Top);
  const auto [right, lower] = at(check->Right(), check->Bottom());
  EXPECT_TRUE(tree->isOnCheck(left, upper));
  EXPECT_TRUE(tree->isOnCheck(right, lower));  // edges included
  EXPECT_FALSE(tree->isOnCheck(right + 1, upper));
  const auto [ex, ey] = at(expand->Left + 8, expand->Top + 8);
  EXPECT_TRUE(tree->isOnExpand(ex, ey));
  EXPECT_FALSE(tree->isOnCheck(ex, ey));
  EXPECT_FALSE(tree->isOnReorder(left, upper));
  // Scrolled 40 points to the left, the check box is 40 points further left.
  tree->ScrollPositionH(40);
  EXPECT_TRUE(tree->isOnCheck(left - 40, upper));
  EXPECT_FALSE(tree->isOnCheck(left, upper));
}

// A press finds the reorder handle by its columns alone and strictly inside
// them, so a press anywhere up the handle's column starts a drag; every
// other reading takes both axes with the edges.
TEST_F(TreeViewControlTest, APressFindsTheReorderHandleByItsColumnsAlone) {
  using Part = KestovaTreeView::Part;
  using Probe = TreeProbe::Probe;
  Make(300, 300);
  tree->ColumnWidths(QStringLiteral("300"));
  Roots(3);
  const NodeRef n = tree->Node(1);
  n->CanReorder(true);
  Paint();
  const std::optional<fw::Rect> handle = tree->PartBounds(n, Part::ReorderHandle);
  ASSERT_TRUE(handle && n->Bounds);
  const fw::Rect row = *n->Bounds;
  const double mid = handle->Top + handle->Height / 2;
  struct Case {
    const char* name;
    double x, y;  // in the row
    Part press, pointer;
  };
  const Case cases[] = {
      {"left edge", handle->Left, mid, Part::None, Part::ReorderHandle},
      {"just inside the left edge", handle->Left + 0.5, mid, Part::ReorderHandle, Part::ReorderHandle},
      {"right edge", handle->Right(), mid, Part::None, Part::ReorderHandle},
      {"past the right edge", handle->Right() + 1, mid, Part::None, Part::Row},
      {"in its columns, above the row", handle->Left + 2, -row.Height, Part::ReorderHandle, Part::None},
      {"in its columns, on the row's top line", handle->Left + 2, 0, Part::ReorderHandle, Part::Row},
  };
  for (const Case& c : cases) {
    const double x = row.Left + c.x, y = row.Top + c.y;
    const TreeProbe::Hit press = tree->partAt(n, x, y, Probe::Press);
    EXPECT_EQ(press.part, c.press) << c.name;
    EXPECT_EQ(press.node, n) << c.name;
    EXPECT_EQ(tree->partAt(n, x, y).part, c.pointer) << c.name;
  }
  EXPECT_EQ(tree->partAt(nullptr, row.Left + handle->Left + 2, mid, Probe::Press), TreeProbe::Hit{});
}

// ---- The paint entry -----------------------------------------------------------------

QRgb PixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixel(int(std::trunc(x * s)), int(std::trunc(y * s))) | 0xFF000000u;
}

class PaintScaleTest : public TreeViewControlTest, public ::testing::WithParamInterface<double> {};

TEST_P(PaintScaleTest, TheStyleFillsTheBackgroundAndADisabledTreeIsVeiledBelowTheHeader) {
  Make(200, 150);
  kestova::test::EffectiveScale at(GetParam());
  const QImage modern = Paint();
  EXPECT_EQ(modern.width(), int(200 * GetParam()));
  EXPECT_EQ(PixelAt(modern, 100, 100), qRgb(172, 207, 223));
  tree->Style(KestovaTreeView::Styles::Dark);
  EXPECT_EQ(PixelAt(Paint(), 100, 100), qRgb(21, 25, 27));
  tree->CustomColors(true);
  tree->BackgroundColor(fw::Color::RGB(1, 2, 3));
  EXPECT_EQ(PixelAt(Paint(), 100, 100), qRgb(1, 2, 3));

  const QRgb header = PixelAt(Paint(), 100, 31);
  tree->Enabled(false);
  const QImage veiled = Paint();
  // The header band (above 32) keeps its colour; below it white shows through.
  EXPECT_EQ(PixelAt(veiled, 100, 31), header);
  EXPECT_GT(qRed(PixelAt(veiled, 100, 33)), 100);
  tree->HasHeader(false);
  EXPECT_GT(qRed(PixelAt(Paint(), 100, 5)), 100);
}

INSTANTIATE_TEST_SUITE_P(Scales, PaintScaleTest, ::testing::Values(1.0, 2.0));

TEST_F(TreeViewControlTest, APaintOfNoAreaListsNoRows) {
  Make(0, 100);
  Roots(3);
  Paint();
  EXPECT_TRUE(tree->flattenedNodeList_.empty());
  EXPECT_EQ(tree->ScrollMax(), 0);
  tree->Width(100);
  Paint();
  EXPECT_EQ(tree->flattenedNodeList_.size(), 3u);
}

}  // namespace
