// The header picture and the column menus.

#include "tests/controls/grid/GridTestSupport.h"

#include "framework/ui/DesktopMenuItem.h"

using namespace gridtest;
using kestova::test::EffectiveScale;
using SortDirections = KestovaGridColumn::SortDirections;

namespace {

// Draws the header into an image and checks single pixels or the bounds of the white or black
// ones, then checks where ShowMenu pops up and what it refuses. Tests mostly start from
// TwoColumns, change the grid and read the result through Header. Header draws afresh on each
// call, so an image taken earlier never shows a later change. Where exact pixel positions matter,
// the test sets an EffectiveScale before it creates the grid.
class GridHeader : public GridTest {
 protected:
  // Two columns of 100 points without titles.
  GridProbe* TwoColumns() {
    GridProbe* g = NewGrid();
    g->AddColumn(fw::New<KestovaGridColumn>("a", "", "100"));
    g->AddColumn(fw::New<KestovaGridColumn>("b", "", "100"));
    // Called for its effect alone, as the result is dropped. Header later takes the picture's
    // width from GetMaxX.
    g->GetColumnWidths(g->Width());
    return g;
  }
  QImage Header(GridProbe* g) { return g->DrawHeader(g->GetMaxX())->ToQImage(); }
};

// Both limits leave room for smoothed edges yet keep out the header's own colours: the lightest
// hover shade, 0xE1 = 225, is not white, and the line colour, 0x64 = 100, is not black.
bool White(const QColor& c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
bool Black(const QColor& c) { return c.red() < 30 && c.green() < 30 && c.blue() < 30; }

}  // namespace

TEST_F(GridHeader, ShadesEachCellAndDividesAllButTheLast) {
  EffectiveScale at(1);
  GridProbe* g = TwoColumns();
  QImage image = Header(g);
  ASSERT_EQ(image.size(), QSize(200, 30));
  EXPECT_EQ(Hex(image, 50, 0), 0x5991E9u);
  // Row 28 is the last one above the bottom line, so the shade there is only near the gradient's
  // end, hence the tolerance of 4.
  const QColor nearBottom(image.pixel(50, 28));
  EXPECT_NEAR(nearBottom.red(), 0x27, 4);
  EXPECT_NEAR(nearBottom.green(), 0x5F, 4);
  EXPECT_NEAR(nearBottom.blue(), 0xB7, 4);
  EXPECT_EQ(Hex(image, 50, 29), 0x646464u);   // the bottom line
  EXPECT_EQ(Hex(image, 99, 10), 0x646464u);   // between the cells
  EXPECT_NE(Hex(image, 199, 10), 0x646464u);  // none after the last

  // Hovering turns only that cell grey, and the first keeps its blue.
  g->hoverCol_ = g->columns_[1];
  image = Header(g);
  EXPECT_EQ(Hex(image, 150, 0), 0xE1E1E1u);
  EXPECT_NEAR(QColor(image.pixel(150, 28)).red(), 0xAF, 4);
  EXPECT_EQ(Hex(image, 50, 0), 0x5991E9u);

  // The flat colour lies midway between the gradient's ends: red runs from 0x59 to about 0x27, and
  // 0x40 is 25 from both. The hovered cell does the same with 0xE1, 0xC8 and 0xAF.
  g->GradientFills(false);
  image = Header(g);
  EXPECT_EQ(Hex(image, 50, 10), 0x4078D0u);
  EXPECT_EQ(Hex(image, 150, 10), 0xC8C8C8u);
}

TEST_F(GridHeader, CustomColoursWinOverSystemColours) {
  // Both colour switches are on, so the pixel shows which one wins. The fill is flat so that it
  // matches exactly.
  GridProbe* g = TwoColumns();
  g->GradientFills(false);
  g->SystemColors(true);
  g->CustomColors(true);
  g->HeaderColor(fw::Color::RGB(10, 20, 30));
  EXPECT_EQ(Hex(Header(g), 50, 10), 0x0A141Eu);
}

struct MarkCase {
  double scale;
  int64_t alignment;
  bool hovered;
  // The box in pixels, already scaled, that the mark must stay within.
  int left, top, size;
};

class GridSortMark : public GridHeader, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(GridSortMark, ShowsASizedTintedMarkPlacedByAlignment) {
  const MarkCase& c = GetParam();
  EffectiveScale at(c.scale);
  GridProbe* g = TwoColumns();
  g->GradientFills(false);
  const ColumnRef& column = g->columns_[0];
  column->Alignment(c.alignment);
  column->SortDirection(SortDirections::Ascending);
  if (c.hovered) g->hoverCol_ = column;
  const int width = int(100 * c.scale);
  // The columns have no titles, so the mark alone can match. It is black on a hovered cell and
  // white otherwise.
  const Box b = BoxOf(Header(g), c.hovered ? Black : White, width);
  EXPECT_GE(b.left, c.left);
  EXPECT_GE(b.top, c.top);
  EXPECT_LE(b.right, c.left + c.size);
  EXPECT_LE(b.bottom, c.top + c.size);
  EXPECT_GE(b.right - b.left, c.size / 2);
  // Pointing down: wider at its top than at its bottom.
  const QImage image = Header(g);
  auto widthAt = [&](int y) {
    int n = 0;
    for (int x = 0; x < width; ++x) n += (c.hovered ? Black : White)(QColor(image.pixel(x, y)));
    return n;
  };
  // Compares the rows one pixel inside the mark's top and bottom edges.
  EXPECT_GT(widthAt(b.top + 1), widthAt(b.bottom - 1));
}

// The boxes are centred in the 30-point header: (30 - 8) / 2 = 11, and at scale 2 (60 - 24) / 2 =
// 18. Alignment 0 puts the mark 5 points from the cell's right edge (87 + 8 = 95, or 166 + 24 =
// 190 of 200), and alignment 2 the same distance from the left.
INSTANTIATE_TEST_SUITE_P(Table, GridSortMark,
                         ::testing::Values(MarkCase{1, 0, false, 87, 11, 8}, MarkCase{1, 0, true, 87, 11, 8},
                                           MarkCase{1, 2, false, 5, 11, 8}, MarkCase{1, 1, false, 52, 11, 8},
                                           MarkCase{2, 0, false, 166, 18, 24}, MarkCase{2, 2, true, 10, 18, 24}));

TEST_F(GridHeader, NoMarkWithoutCanSortOrADirection) {
  GridProbe* g = TwoColumns();
  g->GradientFills(false);
  const int width = int(100 * g->ScaleFactor());
  // A negative right edge means that no pixel matched.
  EXPECT_LT(BoxOf(Header(g), White, width).right, 0);
  g->columns_[0]->SortDirection(SortDirections::Descending);
  EXPECT_GE(BoxOf(Header(g), White, width).right, 0);
  g->columns_[0]->CanSort(false);
  EXPECT_LT(BoxOf(Header(g), White, width).right, 0);
}

TEST_F(GridHeader, TheOwnersHooksReplaceBackgroundOrText) {
  EffectiveScale at(1);
  GridProbe* g = TwoColumns();
  g->columns_[0]->SortDirection(SortDirections::Ascending);
  // Returning true replaces the cell's shading and its lines, but not the mark, which is drawn
  // over it.
  g->DrawHeaderBackground = [](const ColumnRef&, fw::Graphics& gr) {
    gr.DrawingColor(fw::Color::RGB(255, 0, 0));
    gr.FillRectangle(0, 0, gr.Width(), gr.Height());
    return true;
  };
  QImage image = Header(g);
  EXPECT_EQ(Hex(image, 50, 29), 0xFF0000u);  // no divider lines
  EXPECT_EQ(Hex(image, 99, 10), 0xFF0000u);
  EXPECT_GE(BoxOf(image, White, 100).right, 0);  // the grid's mark on it
  // The text hook stands for the mark as well as the title, so the mark goes too.
  g->DrawHeaderText = [](const ColumnRef&, fw::Graphics&) { return true; };
  EXPECT_LT(BoxOf(Header(g), White, 100).right, 0);
}

TEST_F(GridHeader, ALongTitleIsCutOnOneLine) {
  EffectiveScale at(1);
  GridProbe* g = TwoColumns();
  g->GradientFills(false);
  g->columns_[0]->Title(QStringLiteral("A very long title that cannot fit in its column at all"));
  const QImage image = Header(g);
  // Dark title pixels stay inside the first cell, on one line.
  const Box b = BoxOf(image, Black, 200);
  // The search covered both cells, so a title running into the second would give 100 or more.
  EXPECT_LT(b.right, 100);
  EXPECT_LT(b.bottom - b.top, 20);
}

TEST_F(GridHeader, NoHeaderBelowOnePixel) {
  GridProbe* g = TwoColumns();
  EXPECT_EQ(g->DrawHeader(0), nullptr);
  g->HeaderHeight(0);
  // The width is fine here; the zero height alone is enough for no picture.
  EXPECT_EQ(g->DrawHeader(200), nullptr);
}

TEST_F(GridHeader, ShowMenuPopsUpAtTheCellsBottomLeft) {
  GridProbe* g = TwoColumns();
  AddNumbered(g, 3);
  Open();
  g->GetColumnWidths(g->Width());
  int shownX = -1, shownY = -1;
  auto choice = fw::New<fw::DesktopMenuItem>(QStringLiteral("Pick"));
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int x, int y) {
    shownX = x;
    shownY = y;
    return choice;
  });
  auto menu = fw::New<fw::DesktopMenuItem>(QStringLiteral("Menu"));
  menu->AddMenu(choice);
  const QPoint origin = g->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(g->ShowMenu(menu, g->rows_[1], g->columns_[1]), choice);
  EXPECT_EQ(shownX, origin.x() + 100);
  // The header's 30 points plus rows 0 and 1 at 24 each give the bottom of row 1.
  EXPECT_EQ(shownY, origin.y() + 30 + 24 + 24);
  shownX = -1;
  EXPECT_THROW(g->ShowMenu(nullptr, g->rows_[1], g->columns_[1]), fw::NilObjectException);
  EXPECT_THROW(g->ShowMenu(menu, nullptr, g->columns_[1]), fw::NilObjectException);
  EXPECT_EQ(shownX, -1);  // refused before anything is shown
  // The hook is set through a static function and refers to this test's locals, so it must be
  // cleared before they go out of scope.
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
}

TEST_F(GridHeader, ShowMenuOnAGridInNoWindowIsRefusedBeforeItShows) {
  GridProbe loose;
  loose.AddColumn(fw::New<KestovaGridColumn>("a", "", "100"));
  AddNumbered(&loose, 2);
  bool shown = false;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) {
    shown = true;
    return fw::Ref<fw::DesktopMenuItem>();
  });
  auto menu = fw::New<fw::DesktopMenuItem>(QStringLiteral("Menu"));
  menu->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Pick")));
  // The menu, row and column are all valid, so the exception comes from the missing window.
  EXPECT_THROW(loose.ShowMenu(menu, loose.rows_[1], loose.columns_[0]), fw::NilObjectException);
  EXPECT_FALSE(shown);
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
}
