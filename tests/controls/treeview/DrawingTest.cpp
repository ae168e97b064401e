// The tree view's drawing: the picture of the control (background, rows,
// border, header, badge, gradient), the cells of the three looks with the
// rectangles they store, the child tabs, the drop mark, the built icons and
// the row pictures' cache. Probed at scale factors 1 and 2 where the scale
// matters.

#include "TreeViewControlSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>

#include <cmath>
#include <tuple>

namespace {

using namespace treeviewtest;
using Styles = KestovaTreeView::Styles;
using Rgb = std::tuple<int, int, int>;

// Coordinates are pixels of the picture, not points, so callers multiply points by the scale
// first. Alpha runs backwards from many libraries: 0 is opaque and 255 is fully transparent.
fw::Color Px(const fw::Ref<fw::Picture>& p, double x, double y) { return p->Graphics().Pixel(x, y); }
Rgb RgbOf(fw::Color c) { return {c.Red(), c.Green(), c.Blue()}; }
// Drops the alpha, so a transparent pixel still reports some colour. Where a test must tell
// painted from unpainted it has to ask Px for the alpha as well.
Rgb At(const fw::Ref<fw::Picture>& p, double x, double y) { return RgbOf(Px(p, x, y)); }
Rgb RgbOf(int r, int g, int b) { return {r, g, b}; }

// A solid 16 x 16 picture.
fw::Ref<fw::Picture> Solid(fw::Color c, int side = 16) {
  auto p = fw::New<fw::Picture>(side, side);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, side, side);
  return p;
}

// The number of pixels of exactly that colour, opaque.
int Count(const fw::Ref<fw::Picture>& p, Rgb colour) {
  // Only exact matches count. The blended pixels at the edges of antialiased text are missed, so
  // callers compare the result with zero and not with a number of pixels.
  int n = 0;
  for (int y = 0; y < p->Height(); ++y)
    for (int x = 0; x < p->Width(); ++x) {
      const fw::Color c = Px(p, x, y);
      if (c.Alpha() == 0 && RgbOf(c) == colour) ++n;
    }
  return n;
}

QImage ImageOf(const fw::Ref<fw::Picture>& p) { return p->ToQImage(); }

// Base of the fixtures here. Tests reach into the tree's own state (hovered_, dragItem_,
// rowsRendered_) to set up a situation directly and then look at the pixels or at the stored
// rectangles.
class DrawingTest : public TreeViewControlTest {
 protected:
  // A tree of the size, opened, its one column as wide as the tree.
  TreeProbe* MakeTree(int width = 300, int height = 200) {
    Make(width, height);
    tree->ColumnCount(1);
    return tree;
  }
  // A painted tree whose new custom check tint waits for a rebuild.
  void TintPending();
};

class DrawingScaleTest : public DrawingTest, public ::testing::WithParamInterface<double> {
 protected:
  // The scale factor under test, 1 or 2. Sizes given to the tree are in points; a probe into a
  // picture multiplies them by this.
  double s() const { return GetParam(); }
};

// ---- The picture of the control -------------------------------------------------------

TEST_P(DrawingScaleTest, TheBufferCoversTheControlInPixelsAndNoneWithoutWidth) {
  // The sides are odd so that a rounding slip would show: 203 x 151 points give 203 x 151 pixels
  // at scale 1 and 406 x 302 at scale 2.
  MakeTree(203, 151);
  kestova::test::EffectiveScale at(s());
  auto buffer = tree->Repaint();
  ASSERT_TRUE(buffer);
  EXPECT_EQ(buffer->Width(), int(std::trunc(203 * s())));
  EXPECT_EQ(buffer->Height(), int(std::trunc(151 * s())));
  // With no width there is no picture to return, yet the call still has effects that later
  // painting relies on, which the next checks look at.
  tree->Width(0);
  EXPECT_FALSE(tree->Repaint());
  // The child tabs are made all the same.
  EXPECT_TRUE(tree->childTab_);
  EXPECT_TRUE(tree->flattenedNodeList_.empty());
}

// One look with custom colours on or off, and the ground colour expected from the two together.
struct BackgroundCase {
  Styles style;
  bool custom;
  Rgb colour;
};

class BackgroundTest : public DrawingTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, TheLookOrTheCustomColourFillsTheBackground) {
  MakeTree(200, 150);
  tree->Style(GetParam().style);
  // Set in every case, also where custom colours stay off. Those cases thereby show that the
  // stored colour is ignored until CustomColors is on.
  tree->BackgroundColor(fw::Color::RGB(1, 2, 3));
  tree->CustomColors(GetParam().custom);
  for (double scale : {1.0, 2.0}) {
    kestova::test::EffectiveScale at(scale);
    auto buffer = tree->Repaint();
    // The point (100, 100) is below the 32-point header and the tree has no rows, so nothing but
    // the ground can be there.
    EXPECT_EQ(At(buffer, 100 * scale, 100 * scale), GetParam().colour) << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, BackgroundTest,
                         ::testing::Values(BackgroundCase{Styles::Modern, false, {172, 207, 223}},
                                           BackgroundCase{Styles::Classic, false, {220, 220, 220}},
                                           BackgroundCase{Styles::Dark, false, {21, 25, 27}},
                                           BackgroundCase{Styles::Dark, true, {1, 2, 3}},
                                           BackgroundCase{Styles::Classic, true, {1, 2, 3}}));

TEST_P(DrawingScaleTest, RowsStartAtTheHorizontalScrollAndTheBorderIsGrey) {
  MakeTree(200, 150);
  kestova::test::EffectiveScale at(s());
  // A 600-point column in a 200-point control leaves something to scroll sideways.
  tree->ColumnWidths(QStringLiteral("600"));
  const NodeRef root = Node(QStringLiteral("root"));
  tree->AddNode(root);
  Paint();
  tree->ScrollPositionH(50);
  auto buffer = tree->Repaint();
  ASSERT_TRUE(root->Bounds);
  // The scroll position counts pixels while Bounds counts points: 50 is 50 points at scale 1 but
  // 25 at scale 2. The right end stays at the control's edge, 200, and not at the end of the wide
  // column.
  EXPECT_DOUBLE_EQ(root->Bounds->Left, -50 / s());
  EXPECT_DOUBLE_EQ(root->Bounds->Right(), 200);
  // The border along the left edge, below the rows.
  EXPECT_EQ(At(buffer, 0, 140 * s()), RgbOf(80, 80, 80));
  // Two points in is already ground, so the border is thinner than that. The height 140 is clear
  // of the header and the single row, which end at 32 + 29 = 61.
  EXPECT_EQ(At(buffer, 2 * s(), 140 * s()), RgbOf(172, 207, 223));
  tree->ShowBorder(false);
  EXPECT_EQ(At(tree->Repaint(), 0, 140 * s()), RgbOf(172, 207, 223));
}

TEST_P(DrawingScaleTest, ARowWhoseTopIsAboveTheViewIsNotDrawn) {
  MakeTree(200, 150);
  kestova::test::EffectiveScale at(s());
  tree->HasHeader(false);
  tree->Style(Styles::Classic);
  // Twenty rows of 29 points make 580, far more than the 150 in view, so a scroll position of 10
  // is within range.
  Roots(20);
  Paint();
  tree->ScrollPosition(10);
  auto buffer = tree->Repaint();
  // Row 0 spans -10 .. 19: not drawn, so the background shows above row 1.
  EXPECT_EQ(At(buffer, 150 * s(), 5 * s()), RgbOf(220, 220, 220));
  // Row 1 spans 19 to 48, so 25 points down lies in it. This shows that only the cut row is left
  // out and not the rows after it.
  EXPECT_NE(At(buffer, 150 * s(), 25 * s()), RgbOf(220, 220, 220));
}

TEST_P(DrawingScaleTest, TheBadgeShowsTheCountUpToNineThenAnExclamationMark) {
  MakeTree();
  kestova::test::EffectiveScale at(s());
  // DrawNotification takes its size in pixels, so the 12 points are scaled here: 12 or 24.
  const int side = int(std::trunc(12 * s()));
  auto nine = tree->DrawNotification(9, side, side);
  ASSERT_TRUE(nine);
  EXPECT_EQ(nine->Width(), side);
  // Probed 1.5 points from the left at mid height, inside the disc but left of the digit.
  EXPECT_EQ(At(nine, 1.5 * s(), side / 2.0), RgbOf(2, 137, 220));
  const QImage ten = ImageOf(tree->DrawNotification(10, side, side));
  // From ten on the number no longer matters, so 10 and 500 must give identical pictures. The
  // comparisons with 9 and 8 below prove that smaller counts do differ.
  EXPECT_EQ(ten, ImageOf(tree->DrawNotification(500, side, side)));
  EXPECT_NE(ten, ImageOf(nine));
  EXPECT_NE(ImageOf(tree->DrawNotification(8, side, side)), ImageOf(nine));
  tree->CustomColors(true);
  tree->NotificationColor(fw::Color::RGB(200, 0, 0));
  EXPECT_EQ(At(tree->DrawNotification(9, side, side), 1.5 * s(), side / 2.0), RgbOf(200, 0, 0));
  // A side of zero yields no picture, so a caller has to be ready for null.
  EXPECT_FALSE(tree->DrawNotification(9, 0, side));
}

TEST_F(DrawingTest, TheGradientRunsFromTheSecondColourAtTheTopToTheFirst) {
  MakeTree();
  auto p = fw::New<fw::Picture>(4, 10);
  tree->DrawGradient(p->Graphics(), fw::Color::RGB(0, 0, 0), fw::Color::RGB(200, 100, 50, 90), true);
  EXPECT_EQ(At(p, 1, 0), RgbOf(200, 100, 50));
  EXPECT_EQ(Px(p, 1, 0).Alpha(), 0);  // the colours' alpha is ignored
  EXPECT_EQ(At(p, 1, 5), RgbOf(100, 50, 25));
  EXPECT_EQ(At(p, 1, 9), RgbOf(20, 10, 5));
  auto across = fw::New<fw::Picture>(10, 2);
  // The same ten steps from left to right, chosen by the last argument.
  tree->DrawGradient(across->Graphics(), fw::Color::RGB(0, 0, 0), fw::Color::RGB(200, 100, 50), false);
  EXPECT_EQ(At(across, 0, 1), RgbOf(200, 100, 50));
  EXPECT_EQ(At(across, 9, 1), RgbOf(20, 10, 5));
}

TEST_P(DrawingScaleTest, AnOnlyChildIsDrawnWithBothCornerPieces) {
  MakeTree(200, 200);
  kestova::test::EffectiveScale at(s());
  // Without the header the rows start at 0, so the child's row begins exactly one row height down.
  tree->HasHeader(false);
  const NodeRef root = Node(QStringLiteral("root")), only = Node(QStringLiteral("only"));
  tree->AddNode(root);
  tree->AddNode(root, only);
  root->Expanded(true);
  auto buffer = tree->Repaint();
  // imageKey holds what the row's picture was drawn for. An only child is first and last at once,
  // so both flags must be set.
  EXPECT_TRUE(only->imageKey.first);
  EXPECT_TRUE(only->imageKey.last);
  // The corner pieces fill the last 5 points left of the indentation but
  // for a quarter disc at the corner that meets the parent's row (or the
  // row below).
  const int row = int(std::trunc(29 * s())), q = int(std::trunc(5 * s()));
  const Rgb ground = RgbOf(172, 207, 223);
  // At scale 1 the child's row spans 29 to 57 and q is 5. The probes are (4, 29) in the upper
  // piece, (1, 33) and (1, 53) in the cut discs, and (4, 56) in the lower piece.
  EXPECT_EQ(At(buffer, q - 1, row), RgbOf(255, 255, 255));
  EXPECT_EQ(At(buffer, 1, row + q - 1), ground);
  EXPECT_EQ(At(buffer, 1, 2 * row - q), ground);
  EXPECT_NE(At(buffer, q - 1, 2 * row - 2), ground);
}

// ---- The header ------------------------------------------------------------------------

TEST_P(DrawingScaleTest, TheHeaderOfEachLook) {
  MakeTree(300, 200);
  kestova::test::EffectiveScale at(s());
  tree->HeaderText(QStringLiteral("Folders"));
  auto modern = tree->DrawHeader();
  ASSERT_TRUE(modern);
  EXPECT_EQ(modern->Width(), int(300 * s()));
  EXPECT_EQ(modern->Height(), int(32 * s()));
  // Two pixels from the right edge the band is free of the caption, which starts at the left. The
  // count after it looks for the caption's own colour.
  EXPECT_EQ(At(modern, modern->Width() - 2, 2), RgbOf(0, 87, 160));
  EXPECT_GT(Count(modern, RgbOf(180, 220, 255)), 0);
  // The band lies over the top of the control's picture.
  EXPECT_EQ(At(tree->Repaint(), 250 * s(), 5 * s()), RgbOf(0, 87, 160));

  tree->Style(Styles::Dark);
  auto dark = tree->DrawHeader();
  EXPECT_EQ(At(dark, dark->Width() - 2, 2), RgbOf(9, 11, 13));
  EXPECT_GT(Count(dark, RgbOf(205, 205, 205)), 0);

  tree->Style(Styles::Classic);
  auto classic = tree->DrawHeader();
  const fw::Color base = KestovaColors::SystemAware::BackgroundMenu();
  EXPECT_EQ(At(classic, classic->Width() - 2, 0), RgbOf(base));
  // Classic shades from the menu colour at the top to this darker one at the bottom.
  const fw::Color low = KestovaTreeView::Darken(base, 40);
  const auto [r, g, b] = At(classic, classic->Width() - 2, classic->Height() - 1);
  // The last line stops about one step before the end colour. A drop of 40 levels over 32 * s
  // lines is 1.25 a line at scale 1 and 0.625 at scale 2; the extra 1 allows for rounding.
  EXPECT_NEAR(r, low.Red(), 1 + 40 / (32 * s()));
  EXPECT_NEAR(g, low.Green(), 1 + 40 / (32 * s()));
  EXPECT_NEAR(b, low.Blue(), 1 + 40 / (32 * s()));
  // With its own colours: the caption red over its bevel, which stays light.
  tree->CustomColors(true);
  tree->HeaderColor(fw::Color::RGB(0, 0, 90));
  tree->HeaderTextColor(fw::Color::RGB(255, 0, 0));
  auto custom = tree->DrawHeader();
  // Only the top line is compared, as the band is shaded below it.
  EXPECT_EQ(At(custom, custom->Width() - 2, 0), RgbOf(0, 0, 90));
  EXPECT_GT(Count(custom, RgbOf(236, 236, 236)), 0);
  EXPECT_GT(Count(custom, RgbOf(255, 0, 0)), 0);

  // A value outside the enumeration gives no header at all. No fallback look is used.
  tree->Style(static_cast<Styles>(7));
  EXPECT_FALSE(tree->DrawHeader());
}

// The first and last columns of the caption's ink in a Modern header.
std::pair<int, int> CaptionColumns(const fw::Ref<fw::Picture>& header) {
  // A picture without ink returns its width and -1, so first is greater than last. Every pixel
  // that is not exactly the Modern band colour counts as ink, blended edges included, so this does
  // not work for a shaded or custom header.
  int first = header->Width(), last = -1;
  for (int x = 0; x < header->Width(); ++x)
    for (int y = 0; y < header->Height(); ++y)
      if (At(header, x, y) != RgbOf(0, 87, 160)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST_F(DrawingTest, TheCaptionLiesByItsAlignmentWithInsetsOfFourPoints) {
  MakeTree(300, 200);
  // At scale 2 the header is 600 pixels wide and an inset of four points is 8 pixels. The few
  // pixels of slack below allow for the blank space a font leaves beside its letters.
  kestova::test::EffectiveScale at(2);
  tree->HeaderText(QStringLiteral("Folders"));
  const auto [left, leftEnd] = CaptionColumns(tree->DrawHeader());
  EXPECT_GE(left, 8);
  EXPECT_LE(left, 11);
  const int width = leftEnd - left;
  tree->HeaderAlignment(KestovaTreeView::Alignments::Right);
  const auto [right, rightEnd] = CaptionColumns(tree->DrawHeader());
  EXPECT_LE(rightEnd, 600 - 8);
  EXPECT_GE(rightEnd, 600 - 8 - 4);
  // Equal ink width means the caption was moved as a whole, neither clipped nor squeezed.
  EXPECT_EQ(rightEnd - right, width);
  tree->HeaderAlignment(KestovaTreeView::Alignments::Center);
  const auto [centre, centreEnd] = CaptionColumns(tree->DrawHeader());
  EXPECT_NEAR((centre + centreEnd) / 2.0, 300, 3);
  // An unknown alignment also starts at the left, but without the inset: the ink begins within 3
  // pixels and not at 8 or more.
  tree->HeaderAlignment(static_cast<KestovaTreeView::Alignments>(9));
  EXPECT_LE(CaptionColumns(tree->DrawHeader()).first, 3);
}

// ---- Classic and Dark cells --------------------------------------------------------------

class ClassicCellTest : public DrawingTest, public ::testing::WithParamInterface<Styles> {
 protected:
  // A node with an expander, a check box and a red icon with a badge of 3,
  // at the Classic indentation of a child, in a 300-point cell.
  NodeRef Full() {
    tree->Style(GetParam());
    // Without a vertical bar the cell keeps its full width, so the right-hand elements can be
    // computed from 300.
    tree->VerticalScroll(nullptr);
    Paint();  // the icons
    NodeRef node = fw::New<KestovaTreeViewNode>(QStringLiteral("Node"), true, Solid(fw::Color::RGB(255, 0, 0)),
                                                fw::Variant(), false, false, true, 3, false, true, true);
    return node;
  }
};

TEST_P(ClassicCellTest, PlacesEachElementAndStoresItsRectangle) {
  MakeTree();
  const NodeRef node = Full();
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    kestova::test::EffectiveScale at(s);
    auto cell = tree->DrawNode(node, 20, false, false, 300, false, 0);
    ASSERT_TRUE(cell);
    // The cell is measured in pixels, and so is XOffset, while the rectangles in DrawnParts are in
    // points and therefore mostly the same at both scales.
    EXPECT_EQ(cell->Width(), int(300 * s));
    EXPECT_EQ(cell->Height(), int(29 * s));
    EXPECT_EQ(node->XOffset, int(20 * s));
    const auto parts = tree->DrawnParts(node, 20, 300);
    ASSERT_TRUE(parts.expand && parts.check && parts.drag && parts.remove && parts.editor);
    // Each element is 16 wide with 5 between. From the indentation 20: the expander at 25, the
    // check box at 25 + 21 = 46, the icon at 67 and the text at 88.
    EXPECT_EQ(parts.expand->Left, 25);
    // The top is cut to a whole pixel before it is turned back into points: 14.5 - 8 gives 6 at
    // scale 1, while 29 - 16 = 13 pixels is 6.5 points at scale 2.
    EXPECT_EQ(parts.expand->Top, std::trunc(29 * s / 2 - 8 * s) / s);
    EXPECT_EQ(parts.expand->Width, 16);
    EXPECT_EQ(parts.check->Left, 46);
    EXPECT_EQ(parts.check->Width, 16);
    // The icon from 67, its badge over its right half from 75.
    const double iconTop = std::trunc(29 * s / 2 - 8 * s);
    EXPECT_EQ(At(cell, 68 * s, iconTop + 8 * s), RgbOf(255, 0, 0));
    EXPECT_NE(At(cell, 66 * s, iconTop + 8 * s), RgbOf(255, 0, 0));
    EXPECT_EQ(At(cell, 76 * s, iconTop + 6 * s), RgbOf(2, 137, 220));
    EXPECT_EQ(At(cell, 74 * s, iconTop + 6 * s), RgbOf(255, 0, 0));
    // From the right end: 300 - 5 - 16 = 279 for the drag handle and 279 - 21 = 258 for the remove
    // button. The text stops 5 before that, at 253, which leaves 253 - 88 = 165.
    EXPECT_EQ(parts.drag->Left, 279);
    EXPECT_EQ(parts.drag->Width, 16);
    EXPECT_EQ(parts.remove->Left, 258);
    EXPECT_EQ(parts.editor->Left, 88);
    EXPECT_EQ(parts.editor->Width, 165);
    EXPECT_EQ(parts.editor->Height, 29);
  }
  // The font size 0 becomes 12 and stays.
  EXPECT_EQ(tree->RowTextSize(), 12);
  // A cell without width gives null and not an empty picture.
  EXPECT_FALSE(tree->DrawNode(node, 20, false, false, 0, false, 0));
}

TEST_P(ClassicCellTest, AVerticalBarTakesItsWidthOffTheRightEnd) {
  MakeTree();
  const NodeRef node = Full();
  fw::DesktopScrollbar bar;
  bar.Width(18);
  tree->VerticalScroll(&bar);
  tree->DrawNode(node, 0, false, false, 300, false, 0);
  EXPECT_EQ(tree->DrawnParts(node, 0, 300).drag->Left, 279 - 18);
  // The bar is a local of this test while the tree belongs to the fixture and outlives it, so the
  // tree must let go of the bar before it is destroyed.
  tree->VerticalScroll(nullptr);
}

// A row state with the colour expected at its right end in Classic and in Dark. Where darkEndAlpha
// is 255 the Dark row leaves that pixel unpainted, so darkEnd is left empty and not compared.
struct StateCase {
  const char* name;
  bool fullRow, selected, hovered;
  int index;
  Rgb classicEnd, darkEnd;  // at the cell's right end
  int darkEndAlpha;
};

class CellStateTest : public DrawingTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CellStateTest, TheRowTakesTheColourOfItsState) {
  MakeTree();
  const StateCase& c = GetParam();
  tree->FullRowSelect(c.fullRow);
  const NodeRef node = Node(QStringLiteral("n"));
  // Keeps the remove button out of the cell, so the right end shows the row's colour alone.
  node->CanRemove(false);
  node->Selected(c.selected);
  // Parity decides the Classic stripe: an even index is white, an odd one grey. DrawNode is called
  // directly here, so the index has to be set by hand.
  node->VisibleIndex = c.index;
  if (c.hovered) tree->hovered_.node = node;
  for (Styles look : {Styles::Classic, Styles::Dark}) {
    tree->Style(look);
    auto cell = tree->DrawNode(node, 0, false, false, 300, false, 0);
    // Past the last element, which would end at 295, and above the 16-point icons, so neither can
    // cover the probe.
    const fw::Color end = Px(cell, 296, 2);
    if (look == Styles::Classic) {
      EXPECT_EQ(RgbOf(end), c.classicEnd);
      EXPECT_EQ(end.Alpha(), 0);
    } else {
      EXPECT_EQ(end.Alpha(), c.darkEndAlpha);
      if (c.darkEndAlpha == 0) {
        EXPECT_EQ(RgbOf(end), c.darkEnd);
      }
    }
  }
}

// Selected and hovered together expects the selected colours, so selection wins over hovering.
// Without FullRowSelect the selection does not reach the right end, and index 2 keeps its even
// white.
INSTANTIATE_TEST_SUITE_P(
    States, CellStateTest,
    ::testing::Values(StateCase{"FullSelected", true, true, false, 0, {100, 196, 255}, {15, 17, 18}, 0},
                      StateCase{"FullHovered", true, false, true, 0, {120, 216, 255}, {40, 42, 43}, 0},
                      StateCase{"FullSelectedAndHovered", true, true, true, 0, {100, 196, 255}, {15, 17, 18}, 0},
                      StateCase{"PlainEven", false, false, false, 0, {255, 255, 255}, {}, 255},
                      StateCase{"PlainOdd", false, false, false, 1, {240, 240, 240}, {}, 255},
                      StateCase{"SelectedNotFull", false, true, false, 2, {255, 255, 255}, {}, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ClassicCellTest, WithoutFullRowSelectABoxWrapsTheTextFromTwoAndAHalfPointsLeft) {
  MakeTree();
  const NodeRef node = Node(QStringLiteral("Selected"));
  node->Selected(true);
  tree->Style(GetParam());
  auto cell = tree->DrawNode(node, 0, false, false, 300, false, 0);
  // The box is found from the stored text rectangle. It begins 2.5 points left of it, so x - 1 is
  // inside the box and x - 4 is outside.
  const int x = int(tree->DrawnParts(node, 0, 300).editor->Left);
  const Rgb box = GetParam() == Styles::Classic ? RgbOf(100, 196, 255) : RgbOf(0, 0, 0);
  EXPECT_EQ(At(cell, x - 1, 14), box);
  EXPECT_EQ(Px(cell, x - 1, 14).Alpha(), 0);
  // The colour alone is not enough here: an unpainted Dark pixel can read as black, which is also
  // the box's colour. Being transparent therefore counts as outside too.
  EXPECT_TRUE(At(cell, x - 4, 14) != box || Px(cell, x - 4, 14).Alpha() != 0);
  EXPECT_EQ(Px(cell, 296, 14).Alpha(), GetParam() == Styles::Classic ? 0 : 255);
  // Selected text: black in Classic, white in Dark.
  const Rgb ink = GetParam() == Styles::Classic ? RgbOf(0, 0, 0) : RgbOf(255, 255, 255);
  EXPECT_GT(Count(cell, ink), 0);
}

TEST_P(ClassicCellTest, HandlersAnsweringTrueDrawTheBackgroundAndTheText) {
  MakeTree();
  const NodeRef node = Node(QStringLiteral("Handled"));
  node->CanRemove(false);
  tree->Style(GetParam());
  tree->CustomColors(true);
  tree->RowColor(fw::Color::RGB(0, 200, 0));
  tree->RowTextColor(fw::Color::RGB(200, 0, 0));
  // No column is numbered -1, so a value of 1 later proves that the text handler was called.
  int64_t column = -1;
  // True means the handler has taken care of the background. It draws nothing, so the cell must
  // stay transparent although a row colour is set.
  tree->DrawNodeBackground = [](const NodeRef&, fw::Graphics&) { return true; };
  tree->DrawNodeText = [&](const NodeRef&, int64_t c, fw::Graphics&, const QString&, int64_t, int64_t, int64_t) {
    column = c;
    return true;
  };
  auto cell = tree->DrawNode(node, 0, false, false, 300, false, 0);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(Px(cell, 200, 14).Alpha(), 255);
  // The caption's colour must not appear anywhere, as the handler answered for the text. The text
  // rectangle is stored even so, and editing in place still has somewhere to go.
  EXPECT_EQ(Count(cell, RgbOf(200, 0, 0)), 0);
  ASSERT_TRUE(tree->DrawnParts(node, 0, 300).editor);
  // Handlers count columns from 1. The main cell reports 1, and so does a column cell with index
  // 0; index 2 reports 3.
  tree->DrawNode(node, 0, false, false, 120, true, 0);
  EXPECT_EQ(column, 1);
  tree->DrawNode(node, 0, false, false, 120, true, 2);
  EXPECT_EQ(column, 3);
}

INSTANTIATE_TEST_SUITE_P(Looks, ClassicCellTest, ::testing::Values(Styles::Classic, Styles::Dark));

// ---- Modern cells --------------------------------------------------------------------------

TEST_P(DrawingScaleTest, ModernPlacesTheFolderIconTextAndActionsFromTheRight) {
  MakeTree();
  kestova::test::EffectiveScale at(s());
  tree->VerticalScroll(nullptr);
  Paint();
  const NodeRef node = fw::New<KestovaTreeViewNode>(QStringLiteral("Node"), true, Solid(fw::Color::RGB(255, 0, 0)),
                                                    fw::Variant(), false, false, true, 0, false, true, true);
  auto cell = tree->DrawNode(node, 0, false, false, 300, false, 0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->Width(), int(300 * s()));
  // Modern puts the check box on the right, unlike Classic: drag handle 279, remove button 258,
  // check box 237, each 21 from the next. On the left the folder is at 5 and the icon at 26.
  const auto parts = tree->DrawnParts(node, 0, 300);
  EXPECT_EQ(parts.expand->Left, 5);
  EXPECT_EQ(parts.expand->Width, 16);
  // Compared in pixels, where the cut to whole pixels shows: 14.5 - 8 becomes 6 and 29 - 16 is 13.
  EXPECT_EQ(parts.expand->Top * s(), s() == 1 ? 6 : 13);
  EXPECT_EQ(At(cell, 27 * s(), 14 * s()), RgbOf(255, 0, 0));
  EXPECT_NE(At(cell, 25 * s(), 14 * s()), RgbOf(255, 0, 0));
  EXPECT_EQ(parts.editor->Left, 55);
  EXPECT_EQ(parts.drag->Left, 279);
  EXPECT_EQ(parts.remove->Left, 258);
  EXPECT_EQ(parts.check->Left, 237);
  // The width is measured from 47, where the icon and its gap end, up to 232, 5 before the check
  // box: 185. The left edge of 55 is 8 points further in.
  EXPECT_EQ(parts.editor->Width, 232 - 47);
  EXPECT_EQ(tree->RowTextSize(), 14);
  // Zero asks for the look's own size, and drawing then stores that size. Without this reset the
  // 14 from Modern would stay and Classic would not choose its 12.
  tree->RowTextSize(0);
  tree->Style(Styles::Classic);
  tree->DrawNode(node, 0, false, false, 300, false, 0);
  EXPECT_EQ(tree->RowTextSize(), 12);
}

TEST_F(DrawingTest, ModernCornerPiecesOnlyOnTheFirstAndLastChildren) {
  MakeTree();
  Paint();  // the child tabs
  const NodeRef node = Node(QStringLiteral("child"));
  const auto corner = [&](bool first, bool last, int y) {
    // DrawNode takes the last flag before the first flag, the reverse of this helper. The
    // indentation is 5 points and the probe at x = 4 is its last column; y = 0 tests the upper
    // piece and y = 27 the lower one.
    return Px(tree->DrawNode(node, 5, last, first, 300, false, 0), 4, y);
  };
  EXPECT_EQ(RgbOf(corner(true, false, 0)), RgbOf(255, 255, 255));
  EXPECT_EQ(corner(true, false, 0).Alpha(), 0);
  EXPECT_EQ(corner(false, false, 0).Alpha(), 255);
  EXPECT_EQ(corner(false, true, 0).Alpha(), 255);
  EXPECT_EQ(corner(false, true, 27).Alpha(), 0);
  EXPECT_EQ(corner(true, false, 27).Alpha(), 255);
  // With FullRowSelect a selected child's corners are selected too.
  tree->FullRowSelect(true);
  node->Selected(true);
  Paint();
  EXPECT_EQ(RgbOf(corner(true, false, 0)), RgbOf(0, 80, 160));
}

// ---- Child tabs ------------------------------------------------------------------------------

class ChildTabTest : public DrawingTest, public ::testing::WithParamInterface<std::pair<double, int>> {};

TEST_P(ChildTabTest, SquaresWithAQuarterDiscCutAtTheirCorner) {
  MakeTree();
  // The side is 5 points cut to whole pixels, so 7.5 becomes 7 at scale 1.5. The lambda below
  // copies q by name because C++17 does not let a lambda capture a structured binding directly.
  const auto [scale, q] = GetParam();
  kestova::test::EffectiveScale at(scale);
  // Each drawn over a transparent picture: what shows of it.
  const auto shown = [&, q = q](const fw::Ref<fw::Picture>& tab) {
    EXPECT_EQ(tab->Width(), q);
    EXPECT_EQ(tab->Height(), q);
    auto p = fw::New<fw::Picture>(q, q);
    p->Graphics().DrawPicture(tab, 0, 0);
    return p;
  };
  const auto top = shown(tree->DrawChildTab()), bottom = shown(tree->DrawChildTabBottom());
  EXPECT_EQ(At(top, q - 1, 0), RgbOf(255, 255, 255));
  EXPECT_EQ(Px(top, q - 1, 0).Alpha(), 0);
  // The upper tab is cut at its lower left corner and the bottom tab at its upper left, so the two
  // curves face each other along the child rows.
  EXPECT_EQ(Px(top, 0, q - 1).Alpha(), 255);
  EXPECT_EQ(Px(bottom, 0, 0).Alpha(), 255);
  EXPECT_EQ(Px(bottom, q - 1, q - 1).Alpha(), 0);
  EXPECT_LT(Px(bottom, q - 1, q - 1).Red(), 255);  // the separator line
  EXPECT_EQ(At(shown(tree->DrawChildTabHover()), q - 1, 0), RgbOf(100, 196, 255));
  EXPECT_EQ(At(shown(tree->DrawChildTabSelected()), q - 1, 0), RgbOf(0, 80, 160));
  tree->CustomColors(true);
  tree->SelectedRowColor(fw::Color::RGB(255, 0, 0));
  EXPECT_EQ(At(shown(tree->DrawChildTabSelected()), q - 1, 0), RgbOf(255, 0, 0));
  // One line higher than the corner, since the last line of a bottom tab holds the separator.
  EXPECT_EQ(At(shown(tree->DrawChildTabBottomSelected()), q - 1, q - 2), RgbOf(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, ChildTabTest,
                         ::testing::Values(std::pair{1.0, 5}, std::pair{2.0, 10}, std::pair{1.5, 7}));

// ---- The drop mark ---------------------------------------------------------------------------

class DropZoneTest : public DrawingScaleTest {
 protected:
  // Twenty-point rows without a header: row 5 spans 100 .. 120.
  void SetUp() override {
    DrawingScaleTest::SetUp();
    MakeTree(300, 300);
    tree->HasHeader(false);
    // Ten rows of 20 fill 200 of the 300 points, which leaves empty space below the last row for a
    // pointer at 250.
    tree->RowHeight(20);
    Roots(10);
    dragged = tree->Nodes[0];
    // The drop mark is only worked out for a node that may be reordered, so without this the
    // handler below would not be called.
    dragged->CanReorder(true);
    target = tree->Nodes[5];
    // Records the target and position that painting has worked out. Its answer decides about the
    // mark: true suppresses it.
    tree->NodeDrag = [this](const NodeRef& node, const NodeRef& over, KestovaTreeView::DropPositions p) {
      EXPECT_EQ(node, dragged);
      seen = over;
      position = p;
      return suppress;
    };
  }
  // Puts the tree in the middle of a drag without mouse events. Repaint then reads the pointer
  // height from lastDragY_, raises NodeDrag and draws the mark, so one call gives both the
  // recorded answer and the picture.
  fw::Ref<fw::Picture> DragAt(int64_t y) {
    tree->pressed_ = {dragged, KestovaTreeView::Part::ReorderHandle};
    tree->dragItem_ = dragged;
    tree->lastDragY_ = y;
    return tree->Repaint();
  }
  NodeRef dragged, target, seen;
  KestovaTreeView::DropPositions position{};
  bool suppress = false;
};

TEST_P(DropZoneTest, ThePointerInTheRowsThirdsChoosesThePosition) {
  kestova::test::EffectiveScale at(s());
  using P = KestovaTreeView::DropPositions;
  // Row 5 starts at 100 and its thirds end at 106.67 and 113.33. So 106 is still before, 107 and
  // 113 are inside, and 114 is after.
  const std::pair<int64_t, P> cases[] = {{106, P::Before}, {107, P::Inside}, {113, P::Inside}, {114, P::After}};
  for (const auto& [y, expected] : cases) {
    DragAt(y);
    EXPECT_EQ(seen, target) << y;
    EXPECT_EQ(position, expected) << y;
  }
  // Below the last row: after the last root, with no target.
  DragAt(250);
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(position, P::After);
}

TEST_P(DropZoneTest, TheBarIsThreeLinesAPointApartAndAHandlerCanSuppressIt) {
  kestova::test::EffectiveScale at(s());
  // A pointer at 101 is in the upper third of row 5, so the bar lies on that row's top edge, 100
  // points down. Its lines are at 99, 100 and 101 at scale 1, and at 98, 100 and 102 at scale 2.
  const int T = int(100 * s()), x = int(150 * s());
  auto buffer = DragAt(101);
  EXPECT_EQ(At(buffer, x, T - s()), RgbOf(2, 137, 225));
  EXPECT_EQ(At(buffer, x, T), RgbOf(255, 255, 255));
  EXPECT_EQ(At(buffer, x, T + s()), RgbOf(2, 137, 225));
  // Only the outer line takes the border colour.
  tree->CustomColors(true);
  tree->BorderColor(fw::Color::RGB(200, 0, 0));
  buffer = DragAt(101);
  EXPECT_EQ(At(buffer, x, T - s()), RgbOf(200, 0, 0));
  EXPECT_EQ(At(buffer, x, T + s()), RgbOf(2, 137, 225));
  tree->CustomColors(false);
  // Suppressed: the rows as they are.
  tree->dragItem_ = nullptr;
  // Taken with the drag ended, as the reference for what the rows look like without a mark.
  const auto plain = tree->Repaint();
  suppress = true;
  buffer = DragAt(101);
  for (double y : {T - s(), double(T), T + s()}) EXPECT_EQ(At(buffer, x, y), At(plain, x, y)) << y;
  // A target inside the dragged node's subtree is marked all the same.
  suppress = false;
  const NodeRef child = Node(QStringLiteral("child"));
  tree->AddNode(dragged, child);
  dragged->Expanded(true);
  Paint();
  // Ten points down is the middle third of a 20-point row, hence the position inside. Bounds are
  // those stored by the Paint above, which is why it has to come first.
  DragAt(int64_t(child->Bounds->Top + 10));
  EXPECT_EQ(seen, child);
  EXPECT_EQ(position, KestovaTreeView::DropPositions::Inside);
}

TEST_F(DrawingTest, NoDragOrADraggedNodeThatCannotMoveMarksNothing) {
  MakeTree();
  Roots(3);
  bool raised = false;
  tree->NodeDrag = [&](const NodeRef&, const NodeRef&, KestovaTreeView::DropPositions) {
    raised = true;
    return false;
  };
  tree->Repaint();
  tree->pressed_ = {tree->Nodes[0], KestovaTreeView::Part::ReorderHandle};
  tree->dragItem_ = tree->Nodes[0];
  tree->lastDragY_ = 60;
  tree->Repaint();
  EXPECT_FALSE(raised);
  tree->Nodes[0]->CanReorder(true);
  // Now the node may move, so what prevents the mark is that the pointer is over the dragged row
  // itself.
  tree->lastDragY_ = int64_t(tree->Nodes[0]->Bounds->Top + 5);
  tree->Repaint();  // over its own row
  EXPECT_FALSE(raised);
}

// ---- Icons -----------------------------------------------------------------------------------

// The colour of the icon's most opaque pixel.
Rgb Tint(const KestovaTreeView::PictureRef& icon) {
  // Starts above the largest alpha, 255, so the first pixel is always taken. The final check
  // demands a fully opaque pixel, because the colour of a half-transparent one would not be a
  // reliable tint.
  int best = 256;
  Rgb colour{};
  for (int y = 0; y < icon->Height(); ++y)
    for (int x = 0; x < icon->Width(); ++x) {
      const fw::Color c = Px(icon, x, y);
      if (c.Alpha() < best) {
        best = c.Alpha();
        colour = RgbOf(c);
      }
    }
  EXPECT_EQ(best, 0);
  return colour;
}

// The tints expected for one look. The check tints also serve the folder icons, so the test reads
// each of them from a check box or a folder, whichever covers more roles.
struct TintCase {
  Styles style;
  Rgb check, checkHover, checkSelected, remove, removeHover, removeSelected, reorder;
};

class IconTintTest : public DrawingTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(IconTintTest, EachRoleTakesTheTintsOfTheLook) {
  MakeTree();
  const TintCase& c = GetParam();
  tree->Style(c.style);
  // Builds the icons directly, so no painting is needed before they can be inspected.
  tree->LoadPictures();
  EXPECT_EQ(Tint(tree->IconChecked()), c.check);
  EXPECT_EQ(Tint(tree->IconUncheckedHover()), c.checkHover);
  EXPECT_EQ(Tint(tree->IconFolderExpandedSelected()), c.checkSelected);
  EXPECT_EQ(Tint(tree->IconFolderCollapsed()), c.check);
  EXPECT_EQ(Tint(tree->IconRemove()), c.remove);
  EXPECT_EQ(Tint(tree->IconRemoveHover()), c.removeHover);
  EXPECT_EQ(Tint(tree->IconRemoveSelected()), c.removeSelected);
  EXPECT_EQ(Tint(tree->IconReorder()), c.reorder);
}

INSTANTIATE_TEST_SUITE_P(Looks, IconTintTest,
                         ::testing::Values(TintCase{Styles::Modern,
                                                    {2, 137, 220},
                                                    {0, 87, 170},
                                                    {255, 255, 255},
                                                    {180, 0, 0},
                                                    {255, 0, 0},
                                                    {200, 50, 50},
                                                    {80, 80, 80}},
                                           TintCase{Styles::Classic,
                                                    {0, 0, 0},
                                                    {0, 0, 0},
                                                    {255, 255, 255},
                                                    {180, 0, 0},
                                                    {255, 0, 0},
                                                    {200, 50, 50},
                                                    {80, 80, 80}},
                                           TintCase{Styles::Dark,
                                                    {255, 255, 255},
                                                    {255, 255, 255},
                                                    {255, 255, 255},
                                                    {255, 255, 255},
                                                    {255, 255, 255},
                                                    {255, 255, 255},
                                                    {255, 255, 255}}));

TEST_P(DrawingScaleTest, IconsAreSixteenPixelsUpToScaleOneElseSixtyFourAndThirtyTwo) {
  MakeTree();
  kestova::test::EffectiveScale at(s());
  for (Styles look : {Styles::Modern, Styles::Classic, Styles::Dark}) {
    tree->Style(look);
    tree->LoadPictures();
    // Above scale 1 the check boxes are kept at 64 pixels and the others, folders included, at 32.
    // At scale 1 all of them are 16.
    const int check = s() > 1 ? 64 : 16, other = s() > 1 ? 32 : 16;
    EXPECT_EQ(tree->IconChecked()->Width(), check);
    EXPECT_EQ(tree->IconUncheckedSelected()->Height(), check);
    EXPECT_EQ(tree->IconRemove()->Width(), other);
    EXPECT_EQ(tree->IconReorderHover()->Width(), other);
    EXPECT_EQ(tree->IconFolderCollapsed()->Width(), other);
    EXPECT_EQ(tree->IconFolderExpandedHover()->Height(), other);
  }
}

void DrawingTest::TintPending() {
  // The order matters: the first Paint builds icons in the look's tint, and the colour set
  // afterwards must not rebuild them. The asserts confirm the old tint and that no rebuild is
  // waiting, so a new tint seen later comes from the caller's own step.
  MakeTree();
  Paint();
  tree->CustomColors(true);
  tree->CheckColor(fw::Color::RGB(10, 200, 30));
  Paint();
  ASSERT_EQ(Tint(tree->IconChecked()), RgbOf(2, 137, 220));
  ASSERT_FALSE(tree->refreshPics_);
}

TEST_F(DrawingTest, CustomColoursTintAtTheNextRebuildAndCustomPicturesStay) {
  // An assert that fails inside a helper only leaves the helper. This wrapper ends the test too,
  // so it does not go on from a wrong starting state.
  ASSERT_NO_FATAL_FAILURE(TintPending());
  tree->Style(Styles::Classic);
  Paint();
  EXPECT_EQ(Tint(tree->IconChecked()), RgbOf(10, 200, 30));

  auto own = Solid(fw::Color::RGB(1, 1, 1));
  tree->IconChecked(own);
  Paint();
  EXPECT_NE(tree->IconChecked(), own);  // rebuilt over it
  // From here on a rebuild leaves assigned icons alone, so the picture has to be assigned again
  // after the one above was replaced.
  tree->CustomPictures(true);
  tree->IconChecked(own);
  Paint();
  EXPECT_EQ(tree->IconChecked(), own);
}

// Style and CustomPictures act on every call: the current value assigned
// again rebuilds the icons, so a new tint shows without changing the look.
struct Reassign {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the list capture nothing. The tree is
  // passed in because it does not exist yet when the cases are listed.
  void (*assign)(TreeProbe&);
};

class ReassignTest : public DrawingTest, public ::testing::WithParamInterface<Reassign> {};

TEST_P(ReassignTest, TheCurrentValueRebuildsTheIcons) {
  ASSERT_NO_FATAL_FAILURE(TintPending());
  EXPECT_TRUE(Repaints([&] { GetParam().assign(*tree); }));
  EXPECT_EQ(Tint(tree->IconChecked()), RgbOf(10, 200, 30));
  // Neither setter changed a value, so the new tint comes from the assignment itself.
  EXPECT_EQ(tree->Style(), Styles::Modern);
  EXPECT_FALSE(tree->CustomPictures());
}

INSTANTIATE_TEST_SUITE_P(Setters, ReassignTest,
                         ::testing::Values(Reassign{"Style", [](TreeProbe& t) { t.Style(Styles::Modern); }},
                                           Reassign{"CustomPictures", [](TreeProbe& t) { t.CustomPictures(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Row pictures ----------------------------------------------------------------------------

TEST_F(DrawingTest, HoveringAChildOfALargeRootRendersThatRowAlone) {
  MakeTree(300, 400);
  const NodeRef root = Node(QStringLiteral("root"));
  tree->AddNode(root);
  tree->LockUpdate(true);
  for (int i = 0; i < 2000; ++i) tree->AddNode(root, Node(QStringLiteral("child %1").arg(i)));
  tree->LockUpdate(false);
  root->Expanded(true);
  Paint();
  // Scrolls past 100 rows. Child 105 is row 106, as the root is row 0, and lies at 106 * 29 + 32 -
  // 2900 = 206 points, within the 400 in view. Rows out of view need not have a picture.
  tree->ScrollPosition(29 * 100);
  Paint();
  const NodeRef child = root->Nodes[105];
  ASSERT_TRUE(child->image);
  const QImage before = ImageOf(child->image);
  // Counts the rows drawn from here on. Exactly one proves that hovering costs the same however
  // many children the root has.
  tree->rowsRendered_ = 0;
  tree->hovered_.node = child;
  tree->Invalidate(child, false);
  tree->Repaint();
  EXPECT_EQ(tree->rowsRendered_, 1);
  EXPECT_EQ(child->imageKey.depth, 1);
  EXPECT_NE(ImageOf(child->image), before);
  // Hovered no more: the same pixels as before.
  tree->hovered_.node = nullptr;
  tree->Invalidate(child, false);
  tree->Repaint();
  EXPECT_EQ(ImageOf(child->image), before);
  // Nothing changed: nothing is drawn again.
  tree->rowsRendered_ = 0;
  // Repainted without any change: each row's picture still fits its key, so the count must stay at
  // zero.
  tree->Repaint();
  EXPECT_EQ(tree->rowsRendered_, 0);
}

TEST_F(DrawingTest, ARowWhoseIndexChangesParityOrWhoseFlagsChangeIsDrawnAgain) {
  MakeTree(300, 400);
  tree->Style(Styles::Classic);
  Roots(4);
  Paint();
  // The reference is kept because the node's position changes. It starts at index 2, an even white
  // row, and removing the first root moves it to index 1, an odd grey one.
  const NodeRef third = tree->Nodes[2];
  EXPECT_EQ(At(third->image, 290, 2), RgbOf(255, 255, 255));
  tree->RemoveNode(tree->Nodes[0]);
  Paint();
  EXPECT_EQ(At(third->image, 290, 2), RgbOf(240, 240, 240));
  // A new last child takes the last flag from its sibling.
  const NodeRef a = Node(QStringLiteral("a")), b = Node(QStringLiteral("b"));
  tree->AddNode(third, a);
  third->Expanded(true);
  Paint();
  EXPECT_TRUE(a->imageKey.last);
  tree->AddNode(third, b);
  Paint();
  EXPECT_FALSE(a->imageKey.last);
  EXPECT_TRUE(b->imageKey.last);
  // The cells end short of a vertical bar: without one every row is drawn again.
  tree->rowsRendered_ = 0;
  tree->VerticalScroll(nullptr);
  Paint();
  // Every row in the list has to be drawn again, since the width of each cell depends on the bar.
  EXPECT_EQ(tree->rowsRendered_, int64_t(tree->flattenedNodeList_.size()));
}

TEST_F(DrawingTest, RowsBelowACollapsedNodeShowTheLookOfTheirTime) {
  MakeTree();
  tree->Style(Styles::Classic);
  const NodeRef root = Node(QStringLiteral("root")), child = Node(QStringLiteral("child"));
  tree->AddNode(root);
  tree->AddNode(root, child);
  tree->ExpandNode(root);
  Paint();
  // A Classic row is painted opaque to its end. This sets up the contrast with the transparent
  // Dark row checked at the end.
  EXPECT_EQ(Px(child->image, 290, 2).Alpha(), 0);
  tree->CollapseNode(root);
  Paint();
  // The look changes while the child is hidden and still has its Classic picture. Showing it again
  // has to notice that the picture is out of date.
  tree->Style(Styles::Dark);
  tree->ExpandNode(root);
  Paint();
  // Dark rows leave the background to the control.
  EXPECT_EQ(Px(child->image, 290, 2).Alpha(), 255);
}

TEST_F(DrawingTest, OnlyTheMainCellPlacesTheEditor) {
  MakeTree(400, 200);
  tree->ColumnCount(2);
  tree->VerticalScroll(nullptr);
  const NodeRef node = Node(QStringLiteral("n"));
  node->CanExpand(true);
  // The second column is drawn as a cell of its own. If it stored a text rectangle too, it would
  // replace the one from the first column.
  node->AddColumn(QStringLiteral("second"));
  tree->AddNode(node);
  Paint();
  const std::optional<fw::Rect> text = tree->PartBounds(node, KestovaTreeView::Part::Text);
  ASSERT_TRUE(text);
  // Past the folder: 5 + 21 + 8 points, in the first column.
  EXPECT_EQ(text->Left, 34);
  // Each column is 200 wide. The remove button and its gaps leave 200 - 5 - 16 - 5 = 174, and the
  // folder with its gaps takes 26 of that, so 148 remain.
  EXPECT_EQ(text->Width, 200 - 5 - 16 - 5 - 26);
}

TEST_F(DrawingTest, RowsWiderThanAPictureDrawThePartInView) {
  // At scale 2 this is 80000 pixels across, more than one picture may hold, so both the buffer and
  // each row's picture must be limited to the part in view.
  MakeTree(40000, 200);
  kestova::test::EffectiveScale at(2);
  tree->ColumnCount(1);
  Roots(3);
  auto buffer = tree->Repaint();
  ASSERT_TRUE(buffer);
  EXPECT_LE(buffer->Width(), fw::Picture::kMaxSide);
  // Row 0 from 32 points down: the white of a Modern row over the ground.
  EXPECT_EQ(At(buffer, 300, 2 * 40), RgbOf(255, 255, 255));
  EXPECT_LE(tree->Nodes[0]->image->Width(), fw::Picture::kMaxSide);
  EXPECT_TRUE(TakeCaught().empty());
}

TEST_F(DrawingTest, MissingPicturesAndAnUnknownLookPaintWithoutFailing) {
  MakeTree();
  Paint();
  // Has to come before the icons are cleared; otherwise the next rebuild would fill them in again.
  tree->CustomPictures(true);
  tree->IconChecked(nullptr);
  tree->IconUnchecked(nullptr);
  tree->IconRemove(nullptr);
  tree->IconReorder(nullptr);
  const NodeRef node = fw::New<KestovaTreeViewNode>(QStringLiteral("n"), true, nullptr, fw::Variant(), false, false,
                                                    true, 0, false, true, false);
  tree->AddNode(node);
  for (Styles look : {Styles::Modern, Styles::Classic, Styles::Dark}) {
    tree->Style(look);
    EXPECT_TRUE(tree->Repaint());
    // A part without a picture is not drawn and gets no rectangle, so a click cannot land on
    // something the user does not see.
    EXPECT_FALSE(tree->PartBounds(node, KestovaTreeView::Part::CheckBox));
    EXPECT_FALSE(tree->PartBounds(node, KestovaTreeView::Part::RemoveButton));
    EXPECT_FALSE(tree->PartBounds(node, KestovaTreeView::Part::ReorderHandle));
  }
  // An unknown look falls back to the Modern ground colour and draws its rows blank. The header is
  // off so that the probe 10 points down falls in the first row.
  tree->Style(static_cast<Styles>(5));
  tree->HasHeader(false);
  auto buffer = tree->Repaint();
  ASSERT_TRUE(buffer);
  // A blank row over the background.
  EXPECT_EQ(At(buffer, 100, 10), RgbOf(172, 207, 223));
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, DrawingScaleTest, ::testing::Values(1.0, 2.0));
// Deriving from DrawingScaleTest passes on the parameter type but not the list of values, so this
// suite needs its own.
INSTANTIATE_TEST_SUITE_P(Scales, DropZoneTest, ::testing::Values(1.0, 2.0));

}  // namespace
