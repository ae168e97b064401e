// The cell painters: the default background, the menu and progress looks,
// the check box and colour box, and the colour helpers.

#include "tests/controls/grid/GridTestSupport.h"

#include <QPainter>

using namespace gridtest;
using kestova::test::EffectiveScale;

namespace {

// Every channel must lie below 100, so half-shaded edge pixels often count as neither dark nor
// light. The selected background 0x0057A0 isn't dark either, as its blue is 160.
bool Dark(const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }
bool Light(const QColor& c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }

class GridPainters : public GridTest {
 protected:
  GridProbe* NewPainter() {
    GridProbe* g = NewGrid();
    // With the gradient off a background is one flat colour, so a single pixel can be compared
    // exactly. A test of the gradient must start from NewGrid instead.
    g->GradientFills(false);
    return g;
  }
};

}  // namespace

// ---------------------------------------------------------------- Backgrounds

struct BackgroundCase {
  const char* name;
  // The first two flags are written into the row's own values, the last two into the grid's
  // fields, because the painter reads its state from both places.
  bool odd, selected, hovered, edited;
  uint32_t expected;
};

class GridBackground : public GridPainters, public ::testing::WithParamInterface<BackgroundCase> {};

// The table fixes the precedence: selected beats hovered, and hovered or edited beats odd. An odd
// row under the pointer gets 0xC8DCFF, not 0xF0F0F0, and a selected one stays 0x0057A0 even when
// hovered.
TEST_P(GridBackground, TakesTheColourOfTheRowsState) {
  const BackgroundCase& c = GetParam();
  GridProbe* g = NewPainter();
  auto row = Row(1);
  row->Value("_isOdd", c.odd);
  row->Value("_isSelected", c.selected);
  if (c.hovered) g->hoverRow_ = row;
  if (c.edited) {
    g->editingRow_ = row;
    g->editingColumn_ = Col("v");
  }
  auto cell = Cell(40, 10);
  // The column passed is null while the editing column is "v", so the edited case checks the
  // colour of the row as a whole, not of the cell being edited.
  g->DrawDefaultCellBackground(cell->Graphics(), row, nullptr);
  EXPECT_EQ(Hex(cell, 20, 5), c.expected) << std::hex << Hex(cell, 20, 5);
}

INSTANTIATE_TEST_SUITE_P(Table, GridBackground,
                         ::testing::Values(BackgroundCase{"even", false, false, false, false, 0xFFFFFF},
                                           BackgroundCase{"odd", true, false, false, false, 0xF0F0F0},
                                           BackgroundCase{"hovered_even", false, false, true, false, 0xC8DCFF},
                                           BackgroundCase{"hovered_odd", true, false, true, false, 0xC8DCFF},
                                           BackgroundCase{"selected", true, true, false, false, 0x0057A0},
                                           BackgroundCase{"selected_and_hovered", false, true, true, false, 0x0057A0},
                                           BackgroundCase{"edited_row", true, false, false, true, 0xC8DCFF}),
                         [](const auto& info) { return std::string(info.param.name); });

// The four pixel rows step down by 10 from 20 above the set colour. For red 0x3C (60) that gives
// 80, 70, 60 and 50, which are 0x50, 0x46, 0x3C and 0x32. The set colour itself appears in row 2.
TEST_F(GridPainters, ASelectedGradientRunsFromLighterAtTheTopToDarker) {
  GridProbe* g = NewGrid();
  g->CustomColors(true);
  g->RowSelectedColor(fw::Color::RGB(0x3C, 0x78, 0xB4));
  auto row = Row(1);
  row->Value("_isSelected", true);
  auto cell = Cell(10, 4);
  g->DrawDefaultCellBackground(cell->Graphics(), row, nullptr);
  EXPECT_EQ(Hex(cell, 5, 0), 0x508CC8u);
  EXPECT_EQ(Hex(cell, 5, 1), 0x4682BEu);
  EXPECT_EQ(Hex(cell, 5, 2), 0x3C78B4u);
  EXPECT_EQ(Hex(cell, 5, 3), 0x326EAAu);
}

TEST_F(GridPainters, DarkenAndLightenShiftTheChannelsAndKeepTheTransparency) {
  // An amount of 20 is 0x14, taken from each channel alike: 0x3C becomes 0x28, 0x78 becomes 0x64
  // and 0xB4 becomes 0xA0.
  EXPECT_EQ(GridProbe::Darken(fw::Color::RGB(0x3C, 0x78, 0xB4), 20), fw::Color::RGB(0x28, 0x64, 0xA0));
  EXPECT_EQ(GridProbe::Darken(fw::Color::RGB(0x3C, 0x78, 0xB4, 50), 20), fw::Color::RGB(0x28, 0x64, 0xA0, 50));
  EXPECT_EQ(GridProbe::Lighten(fw::Color::RGB(0x3C, 0x78, 0xB4, 50), 20), fw::Color::RGB(0x50, 0x8C, 0xC8, 50));
  // Past a channel's ends it stays there, whatever the amount.
  EXPECT_EQ(GridProbe::Lighten(fw::Color::RGB(0xC8, 0xDC, 0xFF), 20), fw::Color::RGB(0xDC, 0xF0, 0xFF));
  EXPECT_EQ(GridProbe::Darken(fw::Color::RGB(1, 2, 3), INT64_MAX), fw::Color::RGB(0, 0, 0));
  // A negative amount makes Lighten darken. INT64_MIN has no positive counterpart, so code that
  // negated the amount to share the work with Darken would overflow here.
  EXPECT_EQ(GridProbe::Lighten(fw::Color::RGB(1, 2, 3), INT64_MIN), fw::Color::RGB(0, 0, 0));
}

// ---------------------------------------------------------------- Menu arrows

struct MenuCase {
  double scale;
  int w, h;
  // Left, top, right and bottom in pixels, with right and bottom exclusive. The painted arrows
  // must stay inside this square.
  Box arrows;
};

class GridMenuCell : public GridPainters, public ::testing::WithParamInterface<MenuCase> {};

// In a cell 120 wide the square is 10 wide and ends 2 before the right edge, so it runs from 108
// to 118. Centred in a height of 20 it runs from 5 to 15. At scale 2 each number doubles.
TEST_P(GridMenuCell, DrawsTheArrowsAtTheRightEdgeCentred) {
  const MenuCase& c = GetParam();
  // The scale is set before the grid and the cell are made, so both are built and painted under
  // it.
  EffectiveScale at(c.scale);
  GridProbe* g = NewPainter();
  auto cell = Cell(c.w, c.h);
  g->DrawCellMenu(cell->Graphics(), Row(1), Col("v"));
  const Box b = BoxOf(cell->ToQImage(), Dark);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.left, c.arrows.left);
  EXPECT_GE(b.top, c.arrows.top);
  EXPECT_LE(b.right, c.arrows.right);
  EXPECT_LE(b.bottom, c.arrows.bottom);
  // They fill most of their square.
  EXPECT_GE(b.right - b.left, (c.arrows.right - c.arrows.left) * 6 / 10);
  // Edge pixels that are only partly covered may miss the dark threshold, so the bounds leave some
  // room: at scale 1 the arrows must be at least 6 wide and 8 high in their square of 10.
  EXPECT_GE(b.bottom - b.top, (c.arrows.bottom - c.arrows.top) * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Table, GridMenuCell,
                         ::testing::Values(MenuCase{1, 120, 20, {108, 5, 118, 15}},
                                           MenuCase{2, 240, 40, {216, 10, 236, 30}}));

TEST_F(GridPainters, MenuArrowsAreWhiteOnASelectedRowAndNothingAtNoWidth) {
  EffectiveScale at(1);
  GridProbe* g = NewPainter();
  auto row = Row(1);
  row->Value("_isSelected", true);  // the background's flag; the arrows ask the grid
  g->AddRow(row);
  g->SelectRow(row);
  auto cell = Cell(120, 20);
  g->DrawCellMenu(cell->Graphics(), row, Col("v"));
  // The selected background has no red, so it never counts as light and the box found holds the
  // arrows alone.
  const Box white = BoxOf(cell->ToQImage(), Light);
  ASSERT_FALSE(white.empty());
  EXPECT_GE(white.left, 108);

  // The image is 10 wide although the graphics below claims no width. Paint that ignored the width
  // would therefore land on real pixels and show up against the transparent fill.
  QImage image(10, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before the pixel
    // is read.
    QPainter p(&image);
    fw::Graphics none(p, 0, 20, 1);
    g->DrawCellMenu(none, row, Col("v"));
  }
  EXPECT_EQ(image.pixel(5, 10), 0u);  // not even the background
}

TEST_F(GridPainters, TheMenuIndicatorsShareOneShapeInBlackAndWhite) {
  const QImage black = GridProbe::drawMenuIcon(true)->ToQImage();
  const QImage white = GridProbe::drawMenuIcon(false)->ToQImage();
  // The loop reads pixels up to (14, 14), so a wrong size must end the test before it starts.
  ASSERT_EQ(black.size(), QSize(15, 15));
  // Only the alpha is compared, since the colours are meant to differ: equal alpha at every pixel
  // means the two icons have the same outline and the same edge shading.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) EXPECT_EQ(qAlpha(black.pixel(x, y)), qAlpha(white.pixel(x, y)));
  EXPECT_EQ(qAlpha(black.pixel(7, 3)), 255);   // the upper triangle
  EXPECT_EQ(qAlpha(black.pixel(7, 12)), 255);  // the lower one
  EXPECT_EQ(qAlpha(black.pixel(7, 7)), 0);     // the gap between them
  EXPECT_EQ(Hex(black, 7, 3), 0x000000u);
  EXPECT_EQ(Hex(white, 7, 3), 0xFFFFFFu);
}

// ---------------------------------------------------------------- Progress

struct ProgressCase {
  const char* name;
  fw::Variant value;
  // Tells a row without any entry under "p" from one whose entry can't be used as a progress: the
  // first still shows an empty track, the second shows nothing.
  bool hasValue;
  int filledTo;  // the last filled column, -1 for none
  bool track;    // the outline shows
};

class GridProgress : public GridPainters, public ::testing::WithParamInterface<ProgressCase> {};

// The track covers columns 2 to 97. A value of 50 fills 48 of its 96 columns, so the last one is 2
// + 48 - 1 = 49. For 33 the share is 31.68, cut to 31, which ends at column 32.
TEST_P(GridProgress, FillsThePartOfTheTrackTheValueGives) {
  const ProgressCase& c = GetParam();
  EffectiveScale at(1);
  GridProbe* g = NewPainter();
  auto row = fw::New<KestovaGridRow>();
  if (c.hasValue) row->Value("p", c.value);
  auto cell = Cell(100, 20);
  g->DrawCellProgress(cell->Graphics(), row, Col("p"));
  const QImage image = cell->ToQImage();
  // The track is (2, 5, 96, 10): its outline along rows 5 and 14.
  if (c.track) {
    EXPECT_LT(QColor(image.pixel(50, 5)).red(), 0xD0);
    EXPECT_LT(QColor(image.pixel(50, 14)).red(), 0xD0);
  } else {
    EXPECT_EQ(Hex(image, 50, 5), 0xFFFFFFu);
  }
  // Rows 3 and 16 lie just outside the track and must stay white. Rows 4 and 15 are left
  // unchecked, as the outline's smoothing may touch them.
  EXPECT_EQ(Hex(image, 50, 3), 0xFFFFFFu);
  EXPECT_EQ(Hex(image, 50, 16), 0xFFFFFFu);
  // The fill's rounded end shades the columns next to its edge.
  for (int x = 6; x < 94; ++x) {  // clear of the outline's rounded ends
    // The two columns at the edge are skipped. With filledTo 49, columns up to 48 must be filled
    // and those from 51 on white. With -1 the second branch takes the whole range, so no fill may
    // show anywhere.
    if (x <= c.filledTo - 1) {
      EXPECT_EQ(Hex(image, x, 10), 0x50B4E2u) << "column " << x;
    } else if (x >= c.filledTo + 2) {
      EXPECT_EQ(Hex(image, x, 10), 0xFFFFFFu) << "column " << x;
    }
  }
}

// 33.9 ends at the same column as 33 because the value is cut to a whole number first; unrounded
// it would reach 33. Values above 100 stop at a full track. A negative number, a text or a boolean
// draws neither fill nor outline.
INSTANTIATE_TEST_SUITE_P(
    Table, GridProgress,
    ::testing::Values(ProgressCase{"half", 50, true, 49, true}, ProgressCase{"third", 33, true, 32, true},
                      ProgressCase{"fraction_cut", 33.9, true, 32, true}, ProgressCase{"none", 0, true, -1, true},
                      ProgressCase{"over_full", 150, true, 96, true},
                      ProgressCase{"largest", fw::Variant(INT64_MAX), true, 96, true},
                      ProgressCase{"negative", -5, true, -1, false},
                      ProgressCase{"text", fw::Variant("50"), true, -1, false},
                      ProgressCase{"boolean", true, true, -1, false},
                      ProgressCase{"no_value", {}, false, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridPainters, SystemColoursTurnProgressToTheSquareLook) {
  EffectiveScale at(1);
  GridProbe* g = NewPainter();
  g->SystemColors(true);
  auto row = Row(50);
  auto cell = Cell(100, 30);
  g->DrawCellProgress(cell->Graphics(), row, Col("v"));
  // The track (2, 2, 96, 25): square, filled in green up to half of it.
  EXPECT_EQ(Hex(cell, 20, 14), 0x04B026u);
  // Half of 96 is 48, so the fill ends at column 49 and column 60 lies in the empty part.
  EXPECT_EQ(Hex(cell, 60, 14) == 0x04B026u, false);
  EXPECT_EQ(Hex(cell, 60, 2), fw::Color::DarkBevelColor().ToWord() & 0xFFFFFF);
  // The track's last row is 2 + 25 - 1 = 26. The mask drops the alpha byte, leaving the colour in
  // the form Hex gives.
  EXPECT_EQ(Hex(cell, 60, 26), fw::Color::DarkBevelColor().ToWord() & 0xFFFFFF);
  EXPECT_NE(Hex(cell, 20, 1), 0x04B026u);
}

TEST_F(GridPainters, TheSquareTrackIsCutAtALowCellsEdges) {
  EffectiveScale at(1);
  GridProbe* g = NewPainter();
  auto cell = Cell(100, 20);
  g->DrawCellProgress_Win(cell->Graphics(), Row(50), Col("v"), 50);
  // Its top at -2: the fill reaches the cell's first and last rows.
  EXPECT_EQ(Hex(cell, 20, 0), 0x04B026u);
  // A track of 25 rows starting at -2 would end at row 22, so in a cell of 20 the fill must still
  // cover row 19.
  EXPECT_EQ(Hex(cell, 20, 19), 0x04B026u);
}

TEST_F(GridPainters, TheRoundedLookOutlinesTheFilledPartOnly) {
  EffectiveScale at(1);
  GridProbe* g = NewPainter();
  auto cell = Cell(100, 20);
  g->DrawCellProgress_Mac(cell->Graphics(), Row(50), Col("v"), 50);
  const QImage image = cell->ToQImage();
  // The track (2, 5, 96, 10): value, then the tinge past it.
  EXPECT_EQ(Hex(image, 20, 10), 0x3569DFu);
  EXPECT_EQ(Hex(image, 80, 10), fw::Color::DarkTingeColor().ToWord() & 0xFFFFFF);
  EXPECT_EQ(Hex(image, 20, 5), 0x369DC1u);  // the outline along the fill
  // Row 5 is the top row of the track. Its outline colour shows at column 20 over the fill, but
  // not at column 80 past the half.
  EXPECT_NE(Hex(image, 80, 5), 0x369DC1u);
  EXPECT_EQ(Hex(image, 20, 4) == 0x3569DFu, false);
}

// ---------------------------------------------------------------- Check box and colour box

TEST_F(GridPainters, TheCheckBoxIs22PixelsCentredAndTickedForTrue) {
  // The box keeps its 22 pixels at both scales, while the pen doubles from 2 to 4.
  for (double scale : {1.0, 2.0}) {
    EffectiveScale at(scale);
    GridProbe* g = NewPainter();
    auto empty = Cell(60, 20), ticked = Cell(60, 20);
    g->DrawCheckBox(empty->Graphics(), false, false);
    g->DrawCheckBox(ticked->Graphics(), true, false);
    // The box spans (19, -1) to (41, 21): cut by one row at the top and bottom.
    const Box e = BoxOf(empty->ToQImage(), Dark), t = BoxOf(ticked->ToQImage(), Dark);
    // The sides follow from centring: (60 - 22) / 2 = 19 and 19 + 22 = 41. Vertically (20 - 22) /
    // 2 = -1, which the cell cuts to 0.
    EXPECT_EQ(e.left, 19);
    EXPECT_EQ(e.right, 41);
    EXPECT_EQ(e.top, 0);
    EXPECT_EQ(e.bottom, 20);
    EXPECT_GE(t.left, 19);
    EXPECT_LE(t.right, 41);
    // False shows an empty box; True a filled one with the mark cut out.
    EXPECT_EQ(Hex(empty, 30, 10), 0xFFFFFFu);
    int tickedDark = 0, emptyDark = 0, tickedLight = 0;
    const QImage ti = ticked->ToQImage(), ei = empty->ToQImage();
    for (int y = 0; y < 20; ++y)
      for (int x = 21; x < 39; ++x) {
        tickedDark += Dark(QColor(ti.pixel(x, y)));
        tickedLight += Light(QColor(ti.pixel(x, y)));
        emptyDark += Dark(QColor(ei.pixel(x, y)));
      }
    // Columns 21 to 38 leave out most of the box's sides, so the empty box adds little more than
    // its top and bottom edges and a filled one is clearly darker.
    EXPECT_GT(tickedDark, 2 * emptyDark);
    EXPECT_GT(tickedLight, 10);  // the check mark
    EXPECT_DOUBLE_EQ(ticked->Graphics().PenSize(), 2 * scale);
  }
}

TEST_F(GridPainters, TheCheckBoxTakesTheSelectedOrCustomTextColour) {
  GridProbe* g = NewPainter();
  auto onSelected = Cell(60, 20);
  // The cell is painted black first, or a white outline could not be told from the cell's own
  // white.
  onSelected->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  onSelected->Graphics().FillRectangle(0, 0, 60, 20);
  g->DrawCheckBox(onSelected->Graphics(), false, true);
  // Column 19 is the box's left side and row 10 its middle, away from the corners.
  EXPECT_EQ(Hex(onSelected, 19, 10), 0xFFFFFFu);
  g->CustomColors(true);
  g->RowTextColor(fw::Color::RGB(255, 0, 0));
  auto custom = Cell(60, 20);
  g->DrawCheckBox(custom->Graphics(), false, false);
  EXPECT_EQ(Hex(custom, 19, 10), 0xFF0000u);
}

// The margin is 2 on each side. In a cell of 80 by 20 the frame runs along columns 2 and 77 and
// rows 2 and 17, the fill covers 3 to 76 by 3 to 16, and columns 1 and 78 stay white.
TEST_F(GridPainters, TheColourBoxFillsAndFramesTheCellLessItsMargin) {
  EffectiveScale at(1);
  GridProbe* g = NewPainter();
  auto cell = Cell(80, 20);
  g->DrawColorBox(cell->Graphics(), fw::Color::RGB(255, 0, 0), false);
  // The frame's sides (its corners are the platform's to shade).
  EXPECT_EQ(Hex(cell, 2, 10), 0x000000u);
  EXPECT_EQ(Hex(cell, 77, 10), 0x000000u);
  EXPECT_EQ(Hex(cell, 40, 2), 0x000000u);
  EXPECT_EQ(Hex(cell, 40, 17), 0x000000u);
  EXPECT_EQ(Hex(cell, 3, 3), 0xFF0000u);
  EXPECT_EQ(Hex(cell, 76, 16), 0xFF0000u);
  EXPECT_EQ(Hex(cell, 1, 10), 0xFFFFFFu);
  EXPECT_EQ(Hex(cell, 78, 10), 0xFFFFFFu);
  EXPECT_EQ(Hex(cell, 40, 1), 0xFFFFFFu);
  EXPECT_EQ(Hex(cell, 40, 18), 0xFFFFFFu);
  auto selected = Cell(80, 20);
  g->DrawColorBox(selected->Graphics(), fw::Color::RGB(255, 0, 0), true);
  // On a selected row the frame turns from black to white.
  EXPECT_EQ(Hex(selected, 2, 10), 0xFFFFFFu);
}
