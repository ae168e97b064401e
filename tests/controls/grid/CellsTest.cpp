// A cell's picture: its value shown by kind, the text's place, the border
// and the owner's hooks.

#include "tests/controls/grid/GridTestSupport.h"

#include "framework/values/DateTime.h"

using namespace gridtest;
using kestova::test::EffectiveScale;

namespace {

// Draws single cells through DrawRowCell and judges the pictures by their pixels. GridCells keeps
// one grid and one column for each test; Paint draws a cell as it is, and PaintText draws it with
// a given text put in by the FormatCellValue hook. Comparing the two pictures checks the text a
// value shows without reading it back or depending on the font. Colours, borders and margins are
// sampled at fixed pixels instead, mostly at a set scale, and Inked decides which pixels count as
// text.
bool Inked(const QColor& c) { return c.red() < 160 && c.green() < 160 && c.blue() < 160; }

// The columns of the picture that hold text-dark pixels, between rows
// top and bottom (exclusive), as [first, last + 1).
std::pair<int, int> InkedColumns(const QImage& image, int top, int bottom) {
  // With no dark pixel the result is {-1, 0}, so callers check that first is not negative. Ink in
  // columns 5 to 7 gives {5, 8}.
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = top; y < bottom; ++y)
      if (Inked(QColor(image.pixel(x, y)))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last + 1};
}

class GridCells : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    grid = NewGrid();
    // Borders and gradients are off so that an empty cell is one flat colour and a dark pixel can
    // only come from the content. A test that needs the border turns it on again.
    grid->CellBorder(false);
    grid->GradientFills(false);
    column = Col("v");
    grid->AddColumn(column);
  }
  // The picture of the cell of row in the grid's column, w pixels wide.
  fw::Ref<fw::Picture> Paint(const RowRef& row, int64_t w = 200) { return grid->DrawRowCell(row, column, w, 0, 30); }
  // The same cell drawn with text in place of its value.
  fw::Ref<fw::Picture> PaintText(const RowRef& row, const QString& text, int64_t w = 200) {
    grid->FormatCellValue = [text](fw::Graphics&, const RowRef&, const ColumnRef&, const fw::Variant&, QString& t) {
      t = text;
      return true;
    };
    auto picture = Paint(row, w);
    // The hook is cleared so that the next Paint shows the value itself. A FormatCellValue set by
    // a test would be lost here too.
    grid->FormatCellValue = nullptr;
    return picture;
  }
  GridProbe* grid = nullptr;
  ColumnRef column;
};

}  // namespace

// The value is a function so that objects such as a DateTime are made inside the running test, not
// while the cases are being registered.
struct KindCase {
  const char* name;
  std::function<fw::Variant()> value;
  QString text;  // the text the value shows
};

class GridCellKinds : public GridCells, public ::testing::WithParamInterface<KindCase> {};

TEST_P(GridCellKinds, ShowsTheValueAsItsKindsText) {
  const KindCase& c = GetParam();
  auto row = Row(c.value());
  const QImage shown = Paint(row)->ToQImage();
  EXPECT_EQ(shown, PaintText(row, c.text)->ToQImage());
  // And the text is what tells cells apart.
  if (!c.text.isEmpty()) {
    // Equal pictures alone would prove little if no text were drawn at all. One more character,
    // "71" for "7", has to change the picture.
    EXPECT_NE(shown, PaintText(row, c.text + QStringLiteral("1"))->ToQImage());
  }
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold: on a way through one it would show as
// 9007199254740992. A double shows two decimals here while the single 7 shows none, and an object
// of no known kind leaves the cell empty.
INSTANTIATE_TEST_SUITE_P(
    Table, GridCellKinds,
    ::testing::Values(
        KindCase{"int32", [] { return fw::Variant(1234567); }, QStringLiteral("1234567")},
        KindCase{"int64_past_doubles", [] { return fw::Variant(int64_t(9007199254740993)); },
                 QStringLiteral("9007199254740993")},
        KindCase{"double", [] { return fw::Variant(3.14159); }, QStringLiteral("3.14")},
        KindCase{"currency", [] { return fw::Variant::Currency(1234567.5); }, QStringLiteral("1,234,567.50")},
        KindCase{"single", [] { return fw::Variant(7.0f); }, QStringLiteral("7")},
        KindCase{"nil", [] { return fw::Variant(); }, QStringLiteral("(nil)")},
        KindCase{"text", [] { return fw::Variant("Anna"); }, QStringLiteral("Anna")},
        KindCase{"datetime",
                 [] { return fw::Variant(fw::New<fw::DateTime>(2024, 3, 5, 10, 20, 30)); },
                 QStringLiteral("2024-03-05 10:20:30")},
        KindCase{"other_object", [] { return fw::Variant(fw::New<KestovaGridRow>()); }, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridCells, ADateShowsItsShortForm) {
  const fw::Variant date = fw::Variant::Date(fw::New<fw::DateTime>(2024, 3, 5, 0, 0, 0));
  auto row = Row(date);
  // The expected text is the date's own ToString, so the test holds whatever short form that
  // gives.
  EXPECT_EQ(Paint(row)->ToQImage(), PaintText(row, date.ToString())->ToQImage());
}

TEST_F(GridCells, ARowWithoutTheValueShowsNothingAndNaNShowsItsName) {
  // A missing value differs from a nil one: this row has no "v" and shows nothing, while a stored
  // nil shows "(nil)".
  auto row = fw::New<KestovaGridRow>();
  EXPECT_EQ(Paint(row)->ToQImage(), PaintText(row, QString())->ToQImage());
  auto nan = Row(std::nan(""));
  EXPECT_EQ(Paint(nan)->ToQImage(), PaintText(nan, QStringLiteral("NaN"))->ToQImage());
}

TEST_F(GridCells, BooleansColoursAndPicturesAreDrawnNotWritten) {
  EffectiveScale at(1);
  const QImage box = Paint(Row(true), 60)->ToQImage();
  EXPECT_NE(box, PaintText(Row(true), QString(), 60)->ToQImage());
  // A box of 22 pixels centred in 60 runs from (60 - 22) / 2 = 19 to 41. The ink must stay inside
  // that and be wider than 12, which a stray line would not be.
  const Box inked = BoxOf(box, [](const QColor& c) { return c.red() < 60; });
  EXPECT_GE(inked.left, 19);  // the 22-pixel box, centred
  EXPECT_LE(inked.right, 41);
  EXPECT_GT(inked.right - inked.left, 12);

  const QImage swatch = Paint(Row(fw::Color::RGB(255, 0, 0)))->ToQImage();
  EXPECT_EQ(Hex(swatch, 100, 12), 0xFF0000u);

  auto green = fw::New<fw::Picture>(10, 10);
  green->Graphics().DrawingColor(fw::Color::RGB(0, 255, 0));
  green->Graphics().FillRectangle(0, 0, 10, 10);
  const QImage picture = Paint(Row(fw::Variant(green)), 100)->ToQImage();  // 100 x 24
  // The 10 x 10 picture is stretched to the cell less 2 pixels on each side, without keeping its
  // proportions: green from 2 to 97 across and from 2 to 21 down, white just outside.
  EXPECT_EQ(Hex(picture, 2, 2), 0x00FF00u);
  EXPECT_EQ(Hex(picture, 97, 21), 0x00FF00u);
  EXPECT_EQ(Hex(picture, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(Hex(picture, 98, 22), 0xFFFFFFu);
}

TEST_F(GridCells, TheOwnersHooksTakeOverTheContent) {
  auto row = Row(true);
  const QImage blank = Paint(fw::New<KestovaGridRow>())->ToQImage();
  grid->DrawCellText = [](const RowRef&, const ColumnRef&, fw::Graphics&) { return true; };
  EXPECT_EQ(Paint(Row(QStringLiteral("text")))->ToQImage(), blank);
  EXPECT_EQ(Paint(row)->ToQImage(), blank);
  // DrawCellText has to be cleared first, or it would blank the cell by itself and the next check
  // would prove nothing.
  grid->DrawCellText = nullptr;
  // An empty text from FormatCellValue: no check box either.
  EXPECT_EQ(PaintText(row, QString())->ToQImage(), blank);
  // A background handler answering True replaces the grid's background.
  grid->DrawCellBackground = [](const RowRef&, const ColumnRef&, fw::Graphics& g) {
    g.DrawingColor(fw::Color::RGB(0, 0, 255));
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return true;
  };
  auto odd = fw::New<KestovaGridRow>();
  // The row is marked odd, so without the handler it would get the stripe colour. Blue shows that
  // the handler's answer replaces that as well.
  odd->Value("_isOdd", true);
  EXPECT_EQ(Hex(Paint(odd), 50, 5), 0x0000FFu);
}

TEST_F(GridCells, TheCellBeingEditedShowsNoText) {
  auto row = Row(QStringLiteral("Edited"));
  grid->editingRow_ = row;
  grid->editingColumn_ = column;
  // Its background is the hover colour; no text over it.
  auto hoverBlank = fw::New<KestovaGridRow>();
  // A second row without a value is hovered to get the same background with nothing on it. Equal
  // pictures then mean that the text "Edited" was left out.
  grid->hoverRow_ = hoverBlank;
  EXPECT_EQ(Paint(row)->ToQImage(), Paint(hoverBlank)->ToQImage());
  EXPECT_EQ(Hex(Paint(row), 50, 5), 0xC8DCFFu);
}

TEST_F(GridCells, TheFirstColumnAloneHasALeftBorder) {
  EffectiveScale at(1);
  grid->CellBorder(true);
  auto second = Col("w");
  grid->AddColumn(second);
  auto row = Row(1);
  const QImage first = Paint(row, 100)->ToQImage();
  // The fourth argument is the cell's left edge, 100 for the second column. The cell is 100 x 24,
  // so its right line is at x = 99 and its bottom line at y = 23.
  const QImage other = grid->DrawRowCell(row, second, 100, 100, 30)->ToQImage();
  EXPECT_NE(Hex(first, 0, 10), 0xFFFFFFu);
  EXPECT_EQ(Hex(other, 0, 10), 0xFFFFFFu);
  // Both have the bottom and right lines.
  EXPECT_NE(Hex(other, 99, 10), 0xFFFFFFu);
  EXPECT_NE(Hex(other, 50, 23), 0xFFFFFFu);
}

struct AlignCase {
  int64_t alignment;
  double scale;
};

class GridCellAlignment : public GridCells, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(GridCellAlignment, PlacesTheTextWithinItsMargins) {
  const AlignCase& c = GetParam();
  EffectiveScale at(c.scale);
  column->Alignment(c.alignment);
  // The margin is 5 pixels times the scale, and 2 more per scale step are allowed for the blank
  // edge of the letter. Right-aligned at scale 2 the cell is 400 wide and the ink ends between 386
  // and 390.
  const int s = int(c.scale), w = 200 * s;
  for (bool wrap : {true, false}) {
    grid->WrapCellText(wrap);
    const QImage image = Paint(Row(QStringLiteral("HHHH")), w)->ToQImage();
    const auto [first, end] = InkedColumns(image, 0, image.height());
    // Without this check an empty picture, with first at -1, would pass the default case below.
    ASSERT_GE(first, 0);
    switch (c.alignment) {
      case 0:
        EXPECT_GE(first, 5 * s);
        EXPECT_LE(first, 7 * s);
        break;
      case 1:
        EXPECT_NEAR((first + end) / 2.0, w / 2.0, 2 * s);
        break;
      case 2:
        EXPECT_LE(end, w - 5 * s);
        EXPECT_GE(end, w - 7 * s);
        break;
      default:
        // Alignment 3 uses no margin: the text starts at the cell's edge, within 2 pixels per
        // scale step.
        EXPECT_LE(first, 2 * s);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GridCellAlignment,
                         ::testing::Values(AlignCase{0, 1}, AlignCase{1, 1}, AlignCase{2, 1}, AlignCase{3, 1},
                                           AlignCase{0, 2}, AlignCase{2, 2}, AlignCase{3, 2}));

TEST_F(GridCells, ALongTextEndsInAnEllipsisWithinTheMarginsUnlessItWraps) {
  EffectiveScale at(1);
  column->Alignment(2);
  const QString text = QStringLiteral("A long line of text that cannot fit in this cell");
  grid->WrapCellText(false);
  const QImage cut = Paint(Row(text), 80)->ToQImage();
  const auto [first, end] = InkedColumns(cut, 0, cut.height());
  EXPECT_GE(first, 5);
  // 80 pixels less a margin of 5 on each side leave 5 to 75 for the text that was cut.
  EXPECT_LE(end, 75);
  // Wrapped, the text takes more than one line of the row.
  grid->RowHeight(60);
  grid->WrapCellText(true);
  const QImage wrapped = Paint(Row(text), 80)->ToQImage();
  int inkedRows = 0;
  for (int y = 0; y < wrapped.height(); ++y) {
    bool any = false;
    // The scan stops at the first dark pixel, so a pixel row counts once however much ink it
    // holds.
    for (int x = 0; x < wrapped.width() && !any; ++x) any = Inked(QColor(wrapped.pixel(x, y)));
    inkedRows += any;
  }
  EXPECT_GT(inkedRows, 20);
}

TEST_F(GridCells, NoWidthOrNoRowHeightGivesNoPictureAndRaisesNothing) {
  int raised = 0;
  // The handler counts its calls and answers false, which leaves the background to the grid. The
  // count must stay 0: a cell without a size is turned away before any hook runs, and the caller
  // gets a null picture.
  grid->DrawCellBackground = [&](const RowRef&, const ColumnRef&, fw::Graphics&) { return ++raised, false; };
  EXPECT_EQ(grid->DrawRowCell(Row(1), column, 0, 0, 30), nullptr);
  grid->RowHeight(0);
  EXPECT_EQ(grid->DrawRowCell(Row(1), column, 100, 0, 30), nullptr);
  EXPECT_EQ(raised, 0);
}
