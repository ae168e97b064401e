// The responsive grid: rows and cells, breakpoints and spans, the flow of
// cells into lines, row heights, embedding and batching.

#include "controls/layout/KestovaResponsive.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopCanvas.h"

#include <functional>
#include <string>

using Row = fw::Ref<KestovaResponsiveRow>;
using Cell = fw::Ref<KestovaResponsiveCell>;
using BP = KestovaResponsive::Breakpoints;

namespace {

// Counts the placements that do something.
class CountingGrid : public KestovaResponsive {
 public:
  // Raised by the override below. Tests compare values read before and after a step, since opening
  // the grid may already have added to it.
  int placements = 0;

 protected:
  void positionItems() override {
    // The two conditions mark a call that moves nothing: while the grid is locked, or before
    // opening, when there is no inner container yet. Such calls still go on to the base method but
    // leave the count alone, so a count of 0 means that nothing was laid out, not that nothing was
    // called.
    if (!LockUpdate() && InnerContainer()) ++placements;
    KestovaResponsive::positionItems();
  }
};

// Setting just the extra-small span is enough for a grid of any width, because larger breakpoints
// fall back to smaller ones: a 1200 wide grid is ExtraLarge and still uses this value. A span of 0
// counts as unset and makes the cell share what is left of the line.
Cell SpanCell(fw::DesktopUIControl* control, int64_t extraSmall) {
  auto cell = fw::New<KestovaResponsiveCell>(control, fw::Variant());
  cell->SizeExtraSmall(extraSmall);
  return cell;
}

}  // namespace

// Tests take an open grid from Grid, fill a detached row with Cells and then add it. Adding to an
// open, unlocked grid embeds the controls and places them at once, so bounds can be read on the
// next line without rendering.
class ResponsiveTest : public kestova::test::ControlTest {
 protected:
  // An open grid of the size, with the cell padding.
  CountingGrid* Grid(int width, int height, int64_t padding) {
    auto* grid = new CountingGrid;
    grid->Width(width);
    grid->Height(height);
    grid->CellPadding(padding);
    // Size and padding are set before the grid is embedded and opened, so the first placement
    // already uses them.
    grid->EmbedWithin(window_, 0, 0);
    Open();
    return grid;
  }
  // A row of canvases with these extra-small spans (0: sharing).
  Row Cells(std::initializer_list<int64_t> spans) {
    auto row = fw::New<KestovaResponsiveRow>();
    // The row has no grid yet, so adding cells here places nothing. Each cell gets a canvas of its
    // own, as a control can sit in only one place.
    for (int64_t span : spans) row->Add(SpanCell(new fw::DesktopCanvas, span));
    return row;
  }
  // The index must be one the row holds: ItemAt gives a nil reference past the end, and this
  // dereferences it unchecked.
  static fw::DesktopUIControl* At(const Row& row, int64_t i) { return row->ItemAt(i)->Control(); }
  // Left and Top are relative to the control's parent, here the grid's inner container. The casts
  // are needed because brace initialization rejects an implicit integer to double conversion.
  static fw::Rect Bounds(const fw::DesktopUIControl* c) {
    return {double(c->Left()), double(c->Top()), double(c->Width()), double(c->Height())};
  }
};

// ---------------------------------------------------------------------------
// Breakpoints and spans
// ---------------------------------------------------------------------------

TEST(ResponsiveRules, Breakpoints) {
  // Each bound is tested from both sides: the lower one belongs to the breakpoint, so 575 is still
  // ExtraSmall and 576 is Small. A negative width falls into the smallest breakpoint instead of
  // failing.
  const std::pair<int64_t, BP> cases[] = {
      {-5, BP::ExtraSmall}, {0, BP::ExtraSmall},  {575, BP::ExtraSmall}, {576, BP::Small},
      {767, BP::Small},     {768, BP::Medium},    {991, BP::Medium},     {992, BP::Large},
      {1199, BP::Large},    {1200, BP::ExtraLarge}, {1399, BP::ExtraLarge}, {1400, BP::ExtraExtraLarge}};
  for (const auto& [width, expected] : cases)
    EXPECT_EQ(KestovaResponsive::GetBreakpoint(width), expected) << width;
}

TEST(ResponsiveRules, SpansFallBackToSmallerBreakpoints) {
  KestovaResponsiveCell cell;
  cell.SizeSmall(6);
  cell.SizeLarge(-3);  // counts as unset
  // ExtraExtraLarge has no span, and Large holds -3, which is skipped like 0, so the search goes
  // down to Small and finds 6.
  EXPECT_EQ(KestovaResponsive::GetCellSpan(BP::ExtraExtraLarge, cell), 6);
  EXPECT_EQ(KestovaResponsive::GetCellSpan(BP::Large, cell), 6);
  EXPECT_EQ(KestovaResponsive::GetCellSpan(BP::Small, cell), 6);
  // Fallback goes downwards only. Nothing lies below ExtraSmall, so the span set for Small is not
  // borrowed and 0, a sharing cell, comes back.
  EXPECT_EQ(KestovaResponsive::GetCellSpan(BP::ExtraSmall, cell), 0);
  cell.SizeExtraSmall(2);
  EXPECT_EQ(KestovaResponsive::GetCellSpan(BP::ExtraSmall, cell), 2);
  cell.SizeMedium(14);  // stored and used as it is
  EXPECT_EQ(cell.SizeMedium(), 14);
  // Medium is the nearest set breakpoint below Large, so its 14 now wins over the 6 of Small. The
  // value is not clamped to the 12 columns.
  EXPECT_EQ(KestovaResponsive::GetCellSpan(BP::Large, cell), 14);
}

// ---------------------------------------------------------------------------
// Widths and the flow into lines
// ---------------------------------------------------------------------------

class ResponsiveSpanWidths : public ResponsiveTest,
                             public ::testing::WithParamInterface<std::pair<int64_t, int64_t>> {};

// 560 wide, padding 3: a column is 43.9166... A sharing cell after the
// fixed one takes the rest, so the fixed one keeps its own width.
TEST_P(ResponsiveSpanWidths, At560WithPadding3) {
  // The column is (560 - 11 * 3) / 12, as twelve columns have eleven gaps between them.
  auto* grid = Grid(560, 300, 3);
  Row row = Cells({GetParam().first, 0});
  grid->Add(row);
  EXPECT_EQ(row->ItemAt(0)->ActualWidth(), GetParam().second);
  EXPECT_EQ(At(row, 0)->Width(), GetParam().second);
  // The sharing cell must end exactly on the right edge, so the pixels lost when the fixed width
  // is truncated go to it.
  EXPECT_EQ(At(row, 1)->Left() + At(row, 1)->Width(), 560);
}

INSTANTIATE_TEST_SUITE_P(Table, ResponsiveSpanWidths,
                         ::testing::Values(std::pair<int64_t, int64_t>{4, 175}, std::pair<int64_t, int64_t>{6, 263},
                                           std::pair<int64_t, int64_t>{8, 351},
                                           std::pair<int64_t, int64_t>{12, 527}));

// The first cell takes 351, so the second would start at 354 and end at 354 + 263 = 617, past 560.
// It moves to a second line at 50 + 3 = 53 and, as the last cell, is stretched to the full width.
// The row therefore occupies 50 + 3 + 50 = 103.
TEST_F(ResponsiveTest, EightThenSixWraps) {
  auto* grid = Grid(560, 300, 3);
  Row row = Cells({8, 6});
  grid->Add(row);
  EXPECT_EQ(Bounds(At(row, 0)), fw::Rect(0, 0, 351, 50));
  EXPECT_EQ(Bounds(At(row, 1)), fw::Rect(0, 53, 560, 50));
  EXPECT_EQ(grid->InnerContainer()->Height(), 103);
}

// The span of 12 measures 527, and the next cell would end at 530 + 175 = 705, so it wraps. Here
// the first cell also grows to 560, whereas an 8, which leaves 209 free, keeps its 351.
TEST_F(ResponsiveTest, TwelveThenFourWidensTheFirst) {
  auto* grid = Grid(560, 300, 3);
  Row row = Cells({12, 4});
  grid->Add(row);
  EXPECT_EQ(Bounds(At(row, 0)), fw::Rect(0, 0, 560, 50));
  EXPECT_EQ(Bounds(At(row, 1)), fw::Rect(0, 53, 560, 50));
}

// Without padding a column is 100, so the second cell would end at 600 + 600 = 1200. A fixed cell
// has to end before the edge to stay on the line; reaching it already wraps.
TEST_F(ResponsiveTest, EndingExactlyOnTheEdgeWraps) {
  auto* grid = Grid(1200, 300, 0);
  Row row = Cells({6, 6});
  grid->Add(row);
  EXPECT_EQ(Bounds(At(row, 0)), fw::Rect(0, 0, 600, 50));
  EXPECT_EQ(Bounds(At(row, 1)), fw::Rect(0, 50, 1200, 50));
}

// The span of 12 takes 12 * 100 = 1200 and leaves nothing over. The next cell then stays on the
// first line at 1200, unlike the 12 then 4 case, where 33 pixels remain and the cell wraps.
TEST_F(ResponsiveTest, AFilledLineDoesNotWrapTheNextCell) {
  auto* grid = Grid(1200, 300, 0);
  Row row = Cells({12, 3});
  grid->Add(row);
  EXPECT_EQ(At(row, 1)->Left(), 1200);
  EXPECT_EQ(At(row, 1)->Top(), 0);
}

TEST_F(ResponsiveTest, TheWorkedExample) {
  auto* grid = Grid(900, 300, 10);
  Row row = Cells({6, 0, 0});
  grid->Add(row);
  // A column is (900 - 110) / 12 = 65.83, and six of them give 395. The left edges follow from the
  // widths and the gap: 395 + 10 = 405, then 405 + 237 + 10 = 652.
  EXPECT_EQ(row->ItemAt(0)->ActualWidth(), 395);
  EXPECT_EQ(row->ItemAt(1)->ActualWidth(), 237);
  EXPECT_EQ(At(row, 0)->Left(), 0);
  EXPECT_EQ(At(row, 1)->Left(), 405);
  EXPECT_EQ(At(row, 2)->Left(), 652);
  // The last cell is stretched to the edge, 900 - 652 = 248, although it shares equally with the
  // one before it. The stretched width is also written back to ActualWidth.
  EXPECT_EQ(At(row, 2)->Width(), 248);
  EXPECT_EQ(row->ItemAt(2)->ActualWidth(), 248);
}

// A fixed span whose width truncates to 0 in a row with nothing to share:
// the cell is hidden instead of dividing by zero.
TEST_F(ResponsiveTest, NothingToShareHidesTheCell) {
  auto* grid = Grid(560, 300, 50);  // a column of 0.83
  Row row = Cells({1});
  grid->Add(row);
  EXPECT_FALSE(At(row, 0)->Visible());  // (then stretched as the last cell, still hidden)
  // The new padding places the row again with a column of 43.9, so the cell must be shown again:
  // being hidden lasts only until a placement gives it a width.
  grid->CellPadding(3);
  EXPECT_TRUE(At(row, 0)->Visible());
}

TEST_F(ResponsiveTest, PercentageHeights) {
  auto* grid = Grid(560, 360, 3);
  Row row = Cells({12});
  row->HeightMode(KestovaResponsiveRow::HeightModes::Percentage);
  row->Height(35);
  grid->Add(row);
  // The percentage is taken of the grid's own height, not of the inner container: 360 / 100 * 35 =
  // 126.
  EXPECT_EQ(row->ActualHeight(), 126);
  grid->Height(29);
  row->Height(100);
  // In doubles 0.29 * 100 is 28.999999999999996, which truncates to 28. Multiplying before
  // dividing would give 29.
  EXPECT_EQ(row->ActualHeight(), 28);  // 29 / 100 first, then times 100
}

TEST_F(ResponsiveTest, InnerHeightCountsNonEmptyRowsAndTheirPadding) {
  auto* grid = Grid(560, 300, 3);
  Row a = Cells({12}), empty = Cells({}), b = Cells({12});
  grid->Add(a);
  grid->Add(empty);
  // The 10 added to the row's 50 is the grid's row padding, left at its default; the cell padding
  // of 3 plays no part between rows.
  EXPECT_EQ(grid->InnerContainer()->Height(), 60);  // a row followed by empty rows keeps its padding
  grid->Add(b);
  // The second filled row starts at 60 and ends at 110. The last row adds no padding after itself,
  // and the empty row between adds neither height nor a second gap.
  EXPECT_EQ(grid->InnerContainer()->Height(), 110);
  // An empty row that has been through a placement is marked with -1, while a row never placed
  // reports 0.
  EXPECT_EQ(empty->ActualTop(), -1);
  EXPECT_EQ(b->ActualTop(), 60);
  grid->RemoveAll();
  EXPECT_EQ(grid->InnerContainer()->Height(), 0);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a->LastIndex(), -1);
}

// ---------------------------------------------------------------------------
// Opening, embedding and batching
// ---------------------------------------------------------------------------

TEST_F(ResponsiveTest, OpeningHostsTheInnerContainerFillingTheWidth) {
  auto* grid = new CountingGrid;
  grid->Width(400);
  grid->Height(200);
  grid->CellPadding(7);  // before opening: stored, nothing placed
  Row early = Cells({12, 6});
  grid->Add(early);  // before opening: placed when it opens
  EXPECT_EQ(grid->placements, 0);
  // Starts at -1 so that the test also fails if Opening is never raised.
  int placementsAtOpening = -1;
  grid->Opening = [&] { placementsAtOpening = grid->placements; };
  grid->EmbedWithin(window_, 0, 0);
  Open();
  EXPECT_EQ(placementsAtOpening, 0);
  EXPECT_EQ(grid->ContainerSize(), KestovaScrollableArea::ContainerSizes::FillWidth);
  ASSERT_TRUE(grid->InnerContainer());
  EXPECT_EQ(grid->InnerContainer()->Width(), 400);
  EXPECT_EQ(At(early, 0)->Parent(), grid->InnerContainer());
  EXPECT_EQ(At(early, 1)->Left(), 0);  // 12 + 6 wraps, with the padding read at opening
  // The second line starts at 50 + 7: the padding stored before opening is used in the first
  // placement.
  EXPECT_EQ(At(early, 1)->Top(), 57);
}

TEST_F(ResponsiveTest, OnePlacementPerLockedBatch) {
  auto* grid = Grid(560, 300, 3);
  const int before = grid->placements;
  grid->LockUpdate(true);
  Row row = Cells({4, 4});
  grid->Add(row);
  row->ItemAt(0)->SizeExtraSmall(6);
  row->Height(80);
  grid->Width(500);
  EXPECT_EQ(grid->placements, before);
  // The lock holds back placement, not embedding, so the control already has its parent while its
  // bounds are still pending.
  EXPECT_EQ(At(row, 0)->Parent(), grid->InnerContainer());  // embedded all the same
  grid->LockUpdate(false);
  // Unlocking places once for the whole batch, however many writes it held.
  EXPECT_EQ(grid->placements, before + 1);
  EXPECT_EQ(At(row, 0)->Height(), 80);
}

// Every write that places, places also for the value already held; only
// LockUpdate(True) and writes inside a locked batch do not.
struct SameValueCase {
  const char* name;
  std::function<void(KestovaResponsive&, const Row&)> assignCurrent;
  int placements;
};
class ResponsiveSameValue : public ResponsiveTest, public ::testing::WithParamInterface<SameValueCase> {};

TEST_P(ResponsiveSameValue, PlacesAsItsSetterSays) {
  auto* grid = Grid(560, 300, 3);
  Row row = Cells({4, 4});
  grid->Add(row);
  // A control moved by hand goes back where the grid puts it.
  const fw::Rect placed = Bounds(At(row, 0));
  // Moves the control behind the grid's back, so that a real placement can be told from a call
  // that changes nothing.
  At(row, 0)->Left(333);
  const int before = grid->placements;
  GetParam().assignCurrent(*grid, row);
  EXPECT_EQ(grid->placements - before, GetParam().placements);
  // Ties the count to its effect: the control is back at its old left edge exactly when a
  // placement was expected, and otherwise stays at 333.
  EXPECT_EQ(Bounds(At(row, 0)).Left == placed.Left, GetParam().placements > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, ResponsiveSameValue,
    ::testing::Values(
        SameValueCase{"RowHeight", [](KestovaResponsive&, const Row& r) { r->Height(r->Height()); }, 1},
        SameValueCase{"RowHeightMode", [](KestovaResponsive&, const Row& r) { r->HeightMode(r->HeightMode()); },
                      1},
        SameValueCase{"CellSpan", [](KestovaResponsive&, const Row& r) { r->ItemAt(0)->SizeExtraSmall(4); }, 1},
        SameValueCase{"CellPadding", [](KestovaResponsive& g, const Row&) { g.CellPadding(3); }, 1},
        SameValueCase{"RowPadding", [](KestovaResponsive& g, const Row&) { g.RowPadding(g.RowPadding()); }, 1},
        SameValueCase{"Unlock", [](KestovaResponsive& g, const Row&) { g.LockUpdate(false); }, 1},
        SameValueCase{"Lock", [](KestovaResponsive& g, const Row&) { g.LockUpdate(true); }, 0},
        SameValueCase{"LockedBatch",
                      [](KestovaResponsive& g, const Row& r) {
                        // The batch is left locked, because unlocking would itself place once, as
                        // the Unlock case shows.
                        g.LockUpdate(true);
                        r->Height(r->Height());
                        g.CellPadding(3);
                      },
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResponsiveTest, AContainerEmbeddedElsewhereIsRefusedAndNothingChanges) {
  auto* grid = Grid(560, 300, 3);
  auto* elsewhere = new fw::DesktopContainer;
  elsewhere->EmbedWithin(window_, 600, 0, 50, 50);
  auto* mine = new fw::DesktopCanvas;
  auto row = fw::New<KestovaResponsiveRow>();
  // The acceptable cell comes first on purpose of the check: a grid that embedded cells while
  // still checking them would leave this canvas with a parent when the second cell is refused.
  row->Add(fw::New<KestovaResponsiveCell>(mine, fw::Variant()));
  row->Add(fw::New<KestovaResponsiveCell>(elsewhere, fw::Variant()));
  try {
    grid->Add(row);
    FAIL() << "no exception";
  } catch (const fw::InvalidArgumentException& e) {
    EXPECT_EQ(e.Message(),
              "KestovaResponsiveCell's container cannot already be embedded outside of the target "
              "KestovaResponsive instance.");
  }
  EXPECT_EQ(grid->LastIndex(), -1);
  EXPECT_EQ(row->Parent(), nullptr);
  EXPECT_EQ(mine->Parent(), nullptr);
  // The canvas was never embedded, so no container holds it and the test frees it itself.
  delete mine;

  // The same check guards a cell added to a row already in the grid.
  Row held = Cells({12});
  grid->Add(held);
  EXPECT_THROW(held->Add(fw::New<KestovaResponsiveCell>(elsewhere, fw::Variant())),
               fw::InvalidArgumentException);
  // The refused cell is not left in the row: index 0 is still the last.
  EXPECT_EQ(held->LastIndex(), 0);
}

TEST_F(ResponsiveTest, ALateCellShows) {
  auto* grid = Grid(560, 300, 3);
  Row row = Cells({6});
  grid->Add(row);
  auto* late = new fw::DesktopCanvas;
  row->Add(SpanCell(late, 6));
  EXPECT_EQ(late->Parent(), grid->InnerContainer());
  EXPECT_TRUE(late->Visible());
  // The first cell is 263 wide, so this one starts at 263 + 3 = 266. It would end at 529, which
  // fits, and as the last cell it is stretched to 560 - 266 = 294.
  EXPECT_EQ(Bounds(late), fw::Rect(266, 0, 294, 50));
}

// Removing by reference throws when the item is not held, while RemoveAt ignores an index out of
// range.
TEST_F(ResponsiveTest, RemovingWhatIsNotHeldFails) {
  auto* grid = Grid(560, 300, 3);
  Row row = Cells({6});
  EXPECT_THROW(grid->Remove(row), fw::OutOfBoundsException);
  EXPECT_THROW(row->Remove(fw::New<KestovaResponsiveCell>()), fw::OutOfBoundsException);
  grid->Add(row);
  grid->Remove(row);
  EXPECT_THROW(grid->Remove(row), fw::OutOfBoundsException);
}

TEST_F(ResponsiveTest, RemovingARowClosesItsContainers) {
  auto* grid = Grid(560, 300, 3);
  auto* box = new fw::DesktopContainer;
  box->Width(40);
  box->Height(40);
  auto cell = fw::New<KestovaResponsiveCell>(box, fw::Variant("tag"));
  auto row = fw::New<KestovaResponsiveRow>();
  row->Add(cell);
  grid->Add(row);
  EXPECT_EQ(box->Parent(), grid->InnerContainer());
  grid->RemoveAt(0);
  EXPECT_TRUE(box->IsClosed());
  // The cell outlives the removal but lets go of its closed container, so it cannot hand out a
  // dead control. Its tag stays.
  EXPECT_EQ(cell->Container(), nullptr);
  EXPECT_EQ(cell->Parent(), nullptr);
  EXPECT_EQ(row->Parent(), nullptr);
  EXPECT_EQ(cell->Tag(), fw::Variant("tag"));
}

// A row only the grid holds: removing it by index keeps it alive until it
// is closed (the sanitized run catches the reverse).
TEST_F(ResponsiveTest, RemovingARowOnlyTheGridHoldsClosesItsContainers) {
  auto* grid = Grid(560, 300, 3);
  auto* box = new fw::DesktopContainer;
  box->Width(40);
  box->Height(40);
  {
    auto row = fw::New<KestovaResponsiveRow>();
    row->Add(fw::New<KestovaResponsiveCell>(box, fw::Variant("tag")));
    grid->Add(row);
  }
  grid->RemoveAt(0);
  EXPECT_TRUE(box->IsClosed());
  EXPECT_EQ(grid->LastIndex(), -1);
}

// ---------------------------------------------------------------------------
// Collections
// ---------------------------------------------------------------------------

TEST(ResponsiveRows, AddAtClampsAndAppends) {
  auto a = fw::New<KestovaResponsiveCell>(), b = fw::New<KestovaResponsiveCell>();
  // Builds a fresh row of A and B on each call, inserts C at the index and spells the resulting
  // order, so no call sees an earlier insertion.
  auto order = [&](int64_t index) {
    auto row = fw::New<KestovaResponsiveRow>();
    row->Add(a);
    row->Add(b);
    auto c = fw::New<KestovaResponsiveCell>();
    row->AddAt(index, c);
    std::vector<char> names;
    for (const Cell& cell : *row) names.push_back(cell == a ? 'A' : cell == b ? 'B' : 'C');
    return std::string(names.begin(), names.end());
  };
  // A negative index is clamped to 0. Index 2 equals the count and appends, as does anything
  // larger.
  EXPECT_EQ(order(-3), "CAB");
  EXPECT_EQ(order(1), "ACB");
  EXPECT_EQ(order(2), "ABC");
  EXPECT_EQ(order(99), "ABC");
}

TEST(ResponsiveRows, IterationSharesOneCursor) {
  auto a = fw::New<KestovaResponsiveCell>(), b = fw::New<KestovaResponsiveCell>(),
       c = fw::New<KestovaResponsiveCell>();
  auto row = fw::New<KestovaResponsiveRow>(std::initializer_list<Cell>{a, b, nullptr, c});
  EXPECT_EQ(row->LastIndex(), 2);  // the Nil is left out
  // The cursor starts before the first item, so Value needs a successful MoveNext first.
  EXPECT_THROW(row->Value(), fw::OutOfBoundsException);
  ASSERT_TRUE(row->MoveNext());
  EXPECT_EQ(row->Value(), a);
  int rest = 0;
  for (const Cell& cell : *row) rest += (cell == b || cell == c);
  EXPECT_EQ(rest, 2);
  EXPECT_FALSE(row->ItemAt(3));
  // Both indexes lie just outside the range 0 to 2 and must leave the row unchanged without
  // throwing.
  row->RemoveAt(-1);
  row->RemoveAt(3);
  EXPECT_EQ(row->LastIndex(), 2);
}

TEST(ResponsiveRows, ANewRowAndCell) {
  KestovaResponsiveRow row;
  EXPECT_EQ(row.LastIndex(), -1);
  // This default is the 50 in the expected bounds of the tests above.
  EXPECT_EQ(row.Height(), 50);
  EXPECT_EQ(row.HeightMode(), KestovaResponsiveRow::HeightModes::Pixels);
  EXPECT_EQ(row.ActualTop(), 0);
  EXPECT_EQ(row.Parent(), nullptr);
  KestovaResponsiveCell cell;
  EXPECT_EQ(cell.ActualWidth(), 0);
  EXPECT_EQ(cell.SizeExtraExtraLarge(), 0);
  EXPECT_FALSE(cell.Parent());
}

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

class ResponsiveScale : public ResponsiveTest, public ::testing::WithParamInterface<double> {};

// Cells are shown where they are placed: a coloured container in the
// second half of a 6 + 6 line starts at 186 (a column is 30.58 at 400
// with padding 3: 183 wide, then the gap).
TEST_P(ResponsiveScale, CellsShowWhereTheyArePlaced) {
  const double s = GetParam();
  auto* grid = Grid(400, 100, 3);
  auto* box = new fw::DesktopContainer;
  box->HasBackgroundColor(true);
  box->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 160, 0)));
  auto row = fw::New<KestovaResponsiveRow>();
  row->Add(SpanCell(new fw::DesktopCanvas, 6));
  auto cell = fw::New<KestovaResponsiveCell>(box, fw::Variant());
  cell->SizeExtraSmall(6);
  row->Add(cell);
  grid->Add(row);
  // The pixel checks below rely on this edge, so the test stops here if it is off.
  ASSERT_EQ(box->Left(), 186);
  const QImage image = Render(grid, s);
  EXPECT_EQ(image.pixelColor(int(186 * s), int(20 * s)), QColor(0, 160, 0));
  // The pixel just left of the edge lies in the gap, so a shift of one device pixel is caught: at
  // scale 2 the edge is at 372 and this reads 371.
  EXPECT_NE(image.pixelColor(int(186 * s) - 1, int(20 * s)), QColor(0, 160, 0));
  // This point is under the first cell and below the 50 pixel row, so the colour must not spread
  // there.
  EXPECT_NE(image.pixelColor(int(20 * s), int(60 * s)), QColor(0, 160, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, ResponsiveScale, ::testing::Values(1.0, 2.0));

// A subclass may count its rows or cells differently; the index guards read
// the lists themselves, so nothing past their ends is read, removed or
// inserted at.
class OverCountingRow : public KestovaResponsiveRow {
 public:
  // With one cell held, this reports 2 instead of 0, so indexes 1 and 2 look valid to code that
  // trusts the count.
  int64_t LastIndex() const override { return KestovaResponsiveRow::LastIndex() + 2; }
};

class OverCountingGrid : public KestovaResponsive {
 public:
  int64_t LastIndex() const override { return KestovaResponsive::LastIndex() + 2; }
};

TEST(ResponsiveOverride, AnOverriddenCountReadsAndRemovesNothingPastTheRow) {
  auto row = fw::New<OverCountingRow>();
  const auto first = fw::New<KestovaResponsiveCell>();
  row->Add(first);
  EXPECT_TRUE(row->ItemAt(1).IsNil());
  row->RemoveAt(1);
  EXPECT_EQ(row->ItemAt(0), first);
  const auto added = fw::New<KestovaResponsiveCell>();
  // Index 2 is within the reported count but past the single cell held, so the new cell must land
  // at 1, right after the first.
  row->AddAt(2, added);
  EXPECT_EQ(row->ItemAt(1), added) << "past the end appends";
  ASSERT_TRUE(row->MoveNext());
  ASSERT_TRUE(row->MoveNext());
  // MoveNext follows the overridden count, which is now 3 for two cells, so a third step succeeds.
  // Value then gives nil at index 2 instead of reading past the list.
  ASSERT_TRUE(row->MoveNext());
  EXPECT_TRUE(row->Value().IsNil()) << "the walk reads nothing past the row";
}

TEST_F(ResponsiveTest, AnOverriddenCountReadsAndRemovesNothingPastTheGrid) {
  auto* grid = Add<OverCountingGrid>(0, 0, 560, 400);
  Open();
  const auto first = fw::New<KestovaResponsiveRow>();
  // The grid is already open, so adding rows also runs placements while the count is two too high.
  grid->Add(first);
  EXPECT_TRUE(grid->ItemAt(1).IsNil());
  grid->RemoveAt(1);
  EXPECT_EQ(grid->ItemAt(0), first);
  const auto added = fw::New<KestovaResponsiveRow>();
  grid->AddAt(2, added);
  EXPECT_EQ(grid->ItemAt(1), added) << "past the end appends";
  ASSERT_TRUE(grid->MoveNext());
  ASSERT_TRUE(grid->MoveNext());
  ASSERT_TRUE(grid->MoveNext());
  EXPECT_TRUE(grid->Value().IsNil()) << "the walk reads nothing past the grid";
}
