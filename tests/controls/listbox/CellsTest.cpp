// The cell style store, the cell fill and text colour by precedence, cell
// borders, and the recoloured icon masks.

#include "ListboxTestHelpers.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

using namespace fw;
using listboxtest::StyledList;
using Borders = KestovaListbox::Borders;

namespace {
// The cell tests write styles through the list's setters and check them in two ways: read back
// through the getters, or as pixels after the body is grabbed or a single cell is painted into a
// picture. The expected colours are literals, so a change in what the list paints shows up as a
// failure. Red and green are the colours the tests themselves apply; the others are what the list
// fills with on its own.
const Color kRed = Color::RGB(255, 0, 0);
const Color kGreen = Color::RGB(0, 160, 0);
const Color kWhite = Color::RGB(255, 255, 255);
const Color kSkyBlue = Color::RGB(135, 206, 250);
const Color kSelection = Color::RGB(173, 216, 230);
const Color kDisabled = Color::RGB(211, 211, 211);
}  // namespace

// ---- Style store ----------------------------------------------------------------------------------

class CellStyles : public StyledList {
 protected:
  // Two columns and three rows make (2, 1) the last valid cell. The tests for cells outside the
  // list count on that, and the border tests inherit the same list.
  void SetUp() override {
    StyledList::SetUp();
    list = NewList();
    list->ColumnCount(2);
    AddRows(list, 3);
  }
  KestovaListbox* list = nullptr;
};

TEST_F(CellStyles, AnUnstyledCellReadsTheDefaults) {
  EXPECT_EQ(list->CellBackgroundColor(1, 1), Color::RGB(0, 0, 0));
  EXPECT_EQ(list->CellTextColor(1, 1), Color::RGB(0, 0, 0));
  // The fourth number is transparency, not opacity: 255 means fully transparent. An unset border
  // colour can thus be told from opaque black, unlike an unset background or text colour.
  EXPECT_EQ(list->CellBorderColor(1, 1), Color::RGB(0, 0, 0, 255)) << "transparent black";
  EXPECT_EQ(list->CellBorderTop(1, 1), Borders::None);
  // This must be checked before CellHasBackgroundColor is called, since that call gives the cell
  // its dictionary and the body's tag would no longer be nil.
  EXPECT_TRUE(list->lbBody()->CellTagAt(1, 1).IsNil()) << "reading creates nothing";
  EXPECT_FALSE(list->CellHasBackgroundColor(1, 1));
  EXPECT_FALSE(list->lbBody()->CellTagAt(1, 1).IsNil()) << "asking 'has' gives the cell a dictionary";
  // Two levels of tag: CellTagAt on the body now holds the style dictionary, while CellTag on the
  // list reads the user's own value inside it, which is still unset.
  EXPECT_TRUE(list->CellTag(1, 1).IsNil());
}

TEST_F(CellStyles, ColoursAreSetTestedAndClearedOneKeyAtATime) {
  list->CellBackgroundColor(2, 1, kRed);
  list->CellTextColor(2, 1, kGreen);
  list->CellBorderBottom(2, 1, Borders::Double);
  list->CellTag(2, 1, Variant("mine"));
  EXPECT_TRUE(list->CellHasBackgroundColor(2, 1));
  EXPECT_EQ(list->CellBackgroundColor(2, 1), kRed);
  list->CellClearBackgroundColor(2, 1);
  EXPECT_FALSE(list->CellHasBackgroundColor(2, 1));
  EXPECT_EQ(list->CellBackgroundColor(2, 1), Color::RGB(0, 0, 0));
  EXPECT_EQ(list->CellTextColor(2, 1), kGreen) << "the other keys stay";
  EXPECT_EQ(list->CellBorderBottom(2, 1), Borders::Double);
  EXPECT_EQ(list->CellTag(2, 1), Variant("mine"));
  // An unset background also reads as black, so the colour getter cannot tell the two apart. Only
  // CellHasBackgroundColor shows that black was really set.
  list->CellBackgroundColor(2, 1, Color::RGB(0, 0, 0));
  EXPECT_TRUE(list->CellHasBackgroundColor(2, 1)) << "opaque black is a colour too";
  list->CellBorderTop(2, 1, Borders(7));
  EXPECT_EQ(int64_t(list->CellBorderTop(2, 1)), 7) << "stored as given";
}

// In row 0 the tag comes first, in row 1 the style. Whichever write comes second has to add to
// what the cell holds and not replace it.
TEST_F(CellStyles, TheTagAndTheStyleShareTheCellInEitherOrder) {
  list->CellTag(0, 0, Variant(5));
  list->CellTextColor(0, 0, kRed);
  list->CellTextColor(1, 0, kRed);
  list->CellTag(1, 0, Variant(6));
  EXPECT_EQ(list->CellTag(0, 0), Variant(5));
  EXPECT_EQ(list->CellTag(1, 0), Variant(6));
  EXPECT_EQ(list->CellTextColor(0, 0), kRed);
  EXPECT_EQ(list->CellTextColor(1, 0), kRed);
}

TEST_F(CellStyles, CellsOutsideTheListReadDefaultsAndIgnoreWrites) {
  list->CellBackgroundColor(2, 1, kRed);  // the last cell takes styles
  EXPECT_EQ(list->CellBackgroundColor(2, 1), kRed);
  // One step past each edge of a list of 3 rows and 2 columns: row 3, column 2, and -1 for both.
  // Writes and clears are ignored silently, and reads give the defaults.
  for (auto [row, column] : std::vector<std::pair<int64_t, int>>{{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
    list->CellBackgroundColor(row, column, kRed);
    list->CellClearTextColor(row, column);
    EXPECT_EQ(list->CellBackgroundColor(row, column), Color::RGB(0, 0, 0)) << row << "," << column;
    EXPECT_FALSE(list->CellHasTextColor(row, column));
  }
  // Unlike the colours, the tag is not forgiving: both reading and writing it outside the list
  // raise an exception.
  EXPECT_THROW(list->CellTag(-1, 0), OutOfBoundsException) << "the tag is the body's to check";
  EXPECT_THROW(list->CellTag(3, 0, Variant(1)), OutOfBoundsException);
}

TEST_F(CellStyles, ATagThatIsNoStyleIsReported) {
  // Written straight to the body, past the style store, so the cell holds a plain number where the
  // list expects its dictionary. Style calls must throw and must not replace the 42.
  list->lbBody()->CellTagAt(0, 0, Variant(42));
  EXPECT_THROW(list->CellTag(0, 0), TypeMismatchException);
  EXPECT_THROW(list->CellBackgroundColor(0, 0, kRed), TypeMismatchException);
  EXPECT_EQ(list->lbBody()->CellTagAt(0, 0), Variant(42)) << "nothing stored";
}

TEST_F(CellStyles, StylesTravelWithTheirRows) {
  list->CellBackgroundColor(1, 0, kRed);
  list->InsertRow(0, "new");
  EXPECT_EQ(list->CellBackgroundColor(2, 0), kRed);
  // After the insertion there are four rows, with the styled one at 2. Removing it leaves three,
  // so row 2 still exists and the check reads a real cell, not the default given outside the list.
  list->RemoveRow(2);
  EXPECT_FALSE(list->CellHasBackgroundColor(2, 0));
}

// ---- Fill precedence ------------------------------------------------------------------------------

struct FillCase {
  const char* name;
  int64_t row;  // the row sampled (rows 0-2 exist)
  // Run on a list that already has its three rows, and before the picture is taken, so it may
  // select, hover or disable at will.
  std::function<void(KestovaListbox&)> setUp;
  Color expected;
};

class CellFill : public StyledList, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CellFill, OneColourByPrecedence) {
  KestovaListbox* list = NewList(300, 300);
  AddRows(list, 3);
  GetParam().setUp(*list);
  const QImage image = Grab(list->lbBody());
  // The middle of the row: row 1 is sampled at 1.5 row heights. This works for rows past the last
  // one too, as the height is computed and no cell is asked for.
  const int y = int(list->RowHeight() * (GetParam().row + 0.5));
  // Right of the text, so the fill alone is sampled.
  EXPECT_EQ(Pixel(image, 250, y), GetParam().expected);
}

namespace {
// The bounds are used without a check, so the row must be one that CellBounds can place. The
// pointer goes 2 points below the row's top, clear of the edge shared with the row above.
void hover(KestovaListbox& l, int64_t row) {
  const auto r = l.CellBounds(row, 0);
  uitest::Hover(l.lbBody(), QPointF(200, r->Top + 2));
}
}  // namespace

// Each later layer is tested with the earlier ones still in force: selection over hover, disabled
// over selection, the cell's own colour over both. Row 4 has no data but an even number, so the
// stripes carry on below the last row and it is sky blue.
INSTANTIATE_TEST_SUITE_P(
    Table, CellFill,
    ::testing::Values(
        FillCase{"EvenRowIsSkyBlue", 0, [](KestovaListbox&) {}, kSkyBlue},
        FillCase{"OddRowIsWhite", 1, [](KestovaListbox&) {}, kWhite},
        FillCase{"NoAlternateColours", 0, [](KestovaListbox& l) { l.AlternateRowColors(false); },
                 kWhite},
        FillCase{"HoveredRow",
                 1,
                 [](KestovaListbox& l) {
                   // A hovered row is sky blue lightened by 10 even when, like row 1, it is white
                   // at rest.
                   l.HoverEffect = KestovaListbox::HoverEffects::HeaderAndRows;
                   hover(l, 1);
                 },
                 KestovaColors::Lighten(kSkyBlue, 10)},
        FillCase{"HoverOnlyWithRowEffect",
                 1,
                 [](KestovaListbox& l) {
                   // The same pointer position as in the case before. Only the effect setting
                   // differs, so the white fill is due to that setting.
                   l.HoverEffect = KestovaListbox::HoverEffects::HeaderOnly;
                   hover(l, 1);
                 },
                 kWhite},
        FillCase{"SelectionOverHover",
                 0,
                 [](KestovaListbox& l) {
                   l.HoverEffect = KestovaListbox::HoverEffects::HeaderAndRows;
                   hover(l, 0);
                   l.ListIndex(0);
                 },
                 kSelection},
        FillCase{"DisabledOverSelection",
                 0,
                 [](KestovaListbox& l) {
                   l.ListIndex(0);
                   l.Enabled(false);
                 },
                 kDisabled},
        FillCase{"CellColourOverDisabled",
                 0,
                 [](KestovaListbox& l) {
                   l.ListIndex(0);
                   l.Enabled(false);
                   l.CellBackgroundColor(0, 0, kRed);
                 },
                 kRed},
        FillCase{"EmptyRowBelowTheLastIsFilledNotSelected",
                 4,
                 [](KestovaListbox& l) { l.ListIndex(2); },
                 kSkyBlue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyledList, TheTextColourIsTheCellsThenDisabledGreyThenTheSystems) {
  KestovaListbox* list = NewList();
  AddRows(list, 2);
  list->CellTextColor(1, 0, kRed);
  std::map<int64_t, Color> seen;
  // Returning false lets the list draw the text itself. The handler only notes the drawing colour
  // already in force when the event comes, one entry per row, and the second grab overwrites the
  // first.
  list->CellTextPaint = [&](Graphics& g, int64_t row, int, double, double) {
    seen[row] = g.DrawingColor();
    return false;
  };
  Grab(list->lbBody());
  EXPECT_EQ(seen[0], Color::TextColor());
  EXPECT_EQ(seen[1], kRed);
  list->Enabled(false);
  Grab(list->lbBody());
  // Disabling greys only the text without a colour of its own: row 0 turns grey and row 1 stays
  // red.
  EXPECT_EQ(seen[0], Color::RGB(169, 169, 169));
  EXPECT_EQ(seen[1], kRed);
}

TEST_F(StyledList, CellBackgroundPaintTrueLeavesTheCellToTheOwner) {
  KestovaListbox* list = NewList();
  AddRows(list, 1);
  list->CellBorderTop(0, 0, Borders::Thick);
  Color offered;
  list->CellBackgroundPaint = [&](Graphics& g, int64_t row, int) {
    // Only the colour offered for row 0 is kept, so the painting of another row cannot overwrite
    // it.
    if (row == 0) offered = g.DrawingColor();
    g.DrawingColor(kGreen);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return true;
  };
  const QImage image = Grab(list->lbBody());
  EXPECT_EQ(offered, kSkyBlue) << "the colour is set before the event";
  // y = 0 is where the thick top border would lie, so green here shows that returning true skipped
  // the border as well as the fill.
  EXPECT_EQ(Pixel(image, 250, 0), kGreen) << "no border drawn over the owner's cell";
}

// ---- Borders -------------------------------------------------------------------------------------

class CellBorders : public CellStyles {
 protected:
  // Paints cell (0, 0) alone into a picture of 100 x 20 points at the scale.
  Ref<Picture> PaintCell(double scale = 1, double pen = 1) {
    // The picture is 100 by 20 points whatever the scale; at scale 2 it has 200 by 40 pixels. The
    // border positions in the tests below are all computed from W = 100 and H = 20.
    Ref<Picture> p = Picture::BitmapForCaching(100, 20, scale);
    Graphics& g = p->Graphics();
    g.PenSize(pen);
    // Row 0 would otherwise be sky blue. Without the stripes its fill is white, which the tests
    // below take as the sign that nothing was drawn.
    list->AlternateRowColors(false);
    list->lbBody()->PaintCellBackground(g, 0, 0);
    // Kept for the tests, which check that painting borders leaves the pen as wide as it found it.
    penAfter = g.PenSize();
    return p;
  }
  // Whether the pixel at (x, y) points is the border colour.
  static bool Inked(const Ref<Picture>& p, double x, double y, double scale = 1) {
    // Points become pixels by multiplying and cutting off: at scale 2, x = 94.5 is pixel 189 and x
    // = 95 is pixel 190.
    return p->RGBSurface()->Pixel(int(x * scale), int(y * scale)) == Color::DarkBevelColor();
  }
  double penAfter = 0;
};

TEST_F(CellBorders, SolidAndDoubleSidesSitWhereTheyShould) {
  list->CellBorderBottom(0, 0, Borders::Thin);
  list->CellBorderTop(0, 0, Borders::Double);
  list->CellBorderLeft(0, 0, Borders::Thick);
  Ref<Picture> p = PaintCell();
  // Rows count from 0, so in a cell 20 high the last row is 19, and likewise column 99 is the last
  // of 100.
  EXPECT_TRUE(Inked(p, 50, 19)) << "thin bottom on the last row";
  EXPECT_FALSE(Inked(p, 50, 18));
  EXPECT_TRUE(Inked(p, 50, 0)) << "double top: first line";
  EXPECT_TRUE(Inked(p, 50, 3)) << "double top: second line 3 below";
  EXPECT_FALSE(Inked(p, 50, 2));
  EXPECT_TRUE(Inked(p, 0, 10)) << "thick left";
  EXPECT_FALSE(Inked(p, 99, 10)) << "no right side";
  EXPECT_EQ(penAfter, 1) << "the pen is given back";
}

TEST_F(CellBorders, ADoubleBottomKeepsThePenInForce) {
  list->CellBorderBottom(0, 0, Borders::Double);
  Ref<Picture> p = PaintCell(1, 3);
  // Pen 3: lines at H - 3P - 1 = 10 and H - P = 17, each 3 rows thick.
  EXPECT_TRUE(Inked(p, 50, 10));
  EXPECT_TRUE(Inked(p, 50, 12));
  // The first line covers rows 10 to 12 and the second 17 to 19, so row 14 lies in the gap between
  // them.
  EXPECT_FALSE(Inked(p, 50, 14));
  EXPECT_TRUE(Inked(p, 50, 17));
  EXPECT_EQ(penAfter, 3);
}

TEST_F(CellBorders, TheRightDoubleLineMovesInWithTheScale) {
  list->CellBorderRight(0, 0, Borders::Double);
  // The inner line at W - 3P - SF: 96 at scale 1, 95 at scale 2.
  Ref<Picture> p1 = PaintCell(1);
  // 100 - 3 - 1 = 96, and the outer line is at 100 - 1 - 1 = 98.
  EXPECT_TRUE(Inked(p1, 96, 10, 1));
  EXPECT_FALSE(Inked(p1, 95, 10, 1));
  EXPECT_TRUE(Inked(p1, 98, 10, 1)) << "outer line at W - P - 1";
  Ref<Picture> p2 = PaintCell(2);
  EXPECT_TRUE(Inked(p2, 95, 10, 2));
  // At scale 2 the inner line starts at 100 - 3 - 2 = 95 points, which is pixel 190. This reads
  // pixel 189, its direct neighbour on the left.
  EXPECT_FALSE(Inked(p2, 94.5, 10, 2));
}

TEST_F(CellBorders, DotsEveryTwoPointsInTheBorderColour) {
  list->CellBorderTop(0, 0, Borders::Dotted);
  list->CellBorderColor(0, 0, kRed);
  Ref<Picture> p = PaintCell();
  // A dot is a one-point oval: red, softened at its rim.
  for (int x : {0, 2, 50, 98}) {
    const Color dot = p->RGBSurface()->Pixel(x, 0);
    EXPECT_TRUE(dot.Red() == 255 && dot.Green() < 128) << x;
  }
  for (int x : {1, 3, 51}) EXPECT_EQ(p->RGBSurface()->Pixel(x, 0), kWhite) << x;
}

TEST_F(CellBorders, UnknownLooksAndUnstyledCellsDrawNothing) {
  list->CellBorderTop(0, 0, Borders(7));
  Ref<Picture> p = PaintCell();
  EXPECT_FALSE(Inked(p, 50, 0));
  // Setting the body's raw tag to nil drops the whole dictionary, and with it all styles of the
  // cell at once. The second painting must cope with a cell that has none.
  list->lbBody()->CellTagAt(0, 0, Variant());
  p = PaintCell();
  EXPECT_EQ(p->RGBSurface()->Pixel(50, 0), kWhite);
}

// ---- Icons -----------------------------------------------------------------------------------------

TEST_F(StyledList, TheIconsAreRecolouredMasks) {
  KestovaListbox* list = NewList();
  // The last argument is the scale: 16 pixels wide at scale 1, while the chevron below is 32 at
  // scale 2. The pixel positions in the checks are meant for those sizes.
  Ref<Picture> arrow = list->DisclosurePicture(true, kRed, 1);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->Width(), 16);
  EXPECT_EQ(arrow->RGBSurface()->Pixel(8, 5).Red(), 255);
  // The alpha is read from the QImage, since it is the shape of the mask: opaque inside the
  // triangle and empty around it, whatever the colour.
  const QImage drawn = arrow->ToQImage();
  EXPECT_EQ(qAlpha(drawn.pixel(8, 5)), 255) << "inside the triangle";
  EXPECT_EQ(qAlpha(drawn.pixel(8, 14)), 0) << "below its apex";
  EXPECT_EQ(qAlpha(drawn.pixel(1, 9)), 0) << "beside its sloping side";
  EXPECT_GT(qAlpha(drawn.pixel(1, 4)), 128) << "the top edge spans the width";

  Ref<Picture> up = list->ChevronPicture(KestovaListbox::SortDirections::Ascending, kRed, 2);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->Width(), 32);
  const QImage chevron = up->ToQImage();
  EXPECT_GT(qAlpha(chevron.pixel(15, 10)), 128) << "the apex at the top";
  EXPECT_EQ(qAlpha(chevron.pixel(15, 26)), 0) << "open below";
  // An unsorted column has no chevron at all: the result is null, not an empty picture, so callers
  // have to test for it.
  EXPECT_EQ(list->ChevronPicture(KestovaListbox::SortDirections::None, kRed, 1), nullptr);
}
