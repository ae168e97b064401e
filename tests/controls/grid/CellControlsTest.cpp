// Controls shown in cells: the painter's records, their placement by the
// column's ControlSizing after a paint, scroll, resize or removal, and when
// they hide.

#include "tests/controls/grid/GridInputSupport.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"

using namespace gridtest;
using kestova::test::EffectiveScale;
using Sizings = KestovaGridColumn::Sizings;

namespace {

// Puts real controls into grid cells and checks where a paint leaves them and when they are
// hidden. WithColumns opens a grid whose "c" column runs from 150 to 250 points, and Put stores a
// control in a cell of that column. A paint then writes a record for each control cell it shows
// into rectChildren_, and the control is moved, shown or hidden from that record. The records
// outlast the paint, so UpdateRects and the removals can act on them later, and most tests paint
// once before they change the grid.
class GridCellControls : public GridInput {
 protected:
  // An open grid at (10, 10) with "v" 150 points and "c" 100 points wide,
  // `rows` numbered rows; no scroll bars.
  GridProbe* WithColumns(int rows, int width = 200, int height = 300) {
    GridProbe* g = NewGrid(width, height);
    // The columns take 250 points, more than the default width of 200, so a horizontal bar would
    // show and take its height from the grid. Without bars the grid keeps the size passed in,
    // which the tests at the bottom edge count on.
    g->HasScrollbars(false);
    g->AddColumn(Col("v", "150"));
    g->AddColumn(Col("c", "100"));
    AddNumbered(g, rows);
    Open();
    return g;
  }
  // A control of the window, w x h points, shown in the cell of row under "c".
  fw::DesktopCanvas* Put(GridProbe* g, int row, int w = 30, int h = 10) {
    // 600, 500 lies outside the grid, so a control found in its cell must have been moved there by
    // the grid.
    auto* control = Add<fw::DesktopCanvas>(600, 500, w, h);
    g->GetRow(row)->Value("c", KestovaGridCellControl::Of(control));
    // Rows can be painted from cached pictures, so the grid is told of the new value before the
    // next paint.
    g->UpdateRows();
    return control;
  }
  static QRect Place(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }
};

}  // namespace

TEST_F(GridCellControls, AGridWithoutControlCellsKeepsNoRecords) {
  GridProbe* g = WithColumns(5);
  g->PaintNow();
  EXPECT_TRUE(g->rectChildren_.empty());
  EXPECT_TRUE(g->allChildren_.empty());
}

TEST_F(GridCellControls, SizingZeroFillsTheCellAtScaleTwoAndFollowsTheScroll) {
  EffectiveScale at(2);
  GridProbe* g = WithColumns(5);
  auto* control = Put(g, 1);
  g->PaintNow();
  ASSERT_EQ(g->rectChildren_.size(), 1u);
  const auto& record = g->rectChildren_.front();
  // A record mixes its units: x and w are pixels (150 * 2 and 100 * 2), while y and h are points
  // (30 of header plus one row of 24, then 24). Only the horizontal values are divided by the
  // scale when the control is placed.
  EXPECT_EQ(record.x, 300);
  EXPECT_EQ(record.y, 54);
  EXPECT_EQ(record.w, 200);
  EXPECT_EQ(record.h, 24.0);
  EXPECT_EQ(control->Parent(), static_cast<fw::ControlParent*>(g));
  EXPECT_EQ(Place(control), QRect(g->Left() + 150, g->Top() + 54, 100, 24));
  EXPECT_TRUE(control->Visible());
  // Content 500 pixels wide in 400: scrolled 100 pixels to the left.
  g->ScrollPositionX(-100);
  // 100 pixels are 50 points at scale 2, so the left edge goes from 150 to 100.
  EXPECT_EQ(control->Left(), g->Left() + 100);
  EXPECT_EQ(g->rectChildren_.size(), 1u);  // repainting rewrites, never adds
  g->PaintNow();
  EXPECT_EQ(g->rectChildren_.size(), 1u);
}

TEST_F(GridCellControls, RowsOutOfThePaintedRangeOrHiddenHideTheirControls) {
  GridProbe* g = WithColumns(40);
  auto* control = Put(g, 1);
  g->PaintNow();
  EXPECT_TRUE(control->Visible());
  // The vertical position counts rows, not pixels: 30 leaves row 1 far above the first row shown.
  // Its control has to hide, or it would stay on top of another row's cell.
  g->ScrollPositionY(30);
  g->PaintNow();
  EXPECT_FALSE(control->Visible());
  g->ScrollPositionY(0);
  g->PaintNow();
  EXPECT_TRUE(control->Visible());
  EXPECT_EQ(control->Top(), g->Top() + 54);
  g->GetRow(1)->IsVisible = false;
  // The test makes no paint here: UpdateRects has to hide the control using the record of the last
  // one.
  g->UpdateRects();
  EXPECT_FALSE(control->Visible());
}

TEST_F(GridCellControls, AControlFollowsItsRowAcrossAScrollThatKeepsTheRowsPicture) {
  GridProbe* g = WithColumns(10);
  auto* control = Put(g, 3);
  g->PaintNow();
  EXPECT_EQ(control->Top(), g->Top() + 30 + 3 * 24);
  g->ScrollPositionY(1);
  g->ForgetCounts();
  g->PaintNow();
  // A cached row does not have its cells drawn again, so placement must not depend on that
  // drawing. Row 3 still moves up one place, from 30 + 72 = 102 to 30 + 48 = 78.
  EXPECT_TRUE(g->cellCalls.empty());  // every row came from the cache
  EXPECT_EQ(control->Top(), g->Top() + 30 + 2 * 24);
  EXPECT_TRUE(control->Visible());
}

TEST_F(GridCellControls, TheCellIsCutAtTheGridsBottomEdge) {
  GridProbe* g = WithColumns(6, 200, 100);  // rows at 30, 54, 78 (cut), 102 (below)
  auto* cut = Put(g, 2);
  auto* below = Put(g, 3);
  g->PaintNow();
  // Row 2 starts at 78 in a grid 100 high, so 22 of its 24 points remain. The width stays 100
  // although the cell passes the grid's right edge at 200: a control is cut at the bottom only.
  EXPECT_EQ(Place(cut), QRect(g->Left() + 150, g->Top() + 78, 100, 22));
  EXPECT_TRUE(cut->Visible());
  EXPECT_FALSE(below->Visible());
}

// A ControlSizing value and the place it gives a 30 x 10 control. Centring halves the space left
// over: across, 150 + (100 - 30) / 2 = 185; down, 54 + (24 - 10) / 2 = 61. With 7 the control
// stays at 600, 500, which is 590, 490 from a grid at (10, 10).
struct SizingCase {
  const char* name;
  int64_t sizing;
  QRect expected;  // relative to the grid's Left and Top
  bool visible;
};

class GridCellControlSizing : public GridCellControls, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(GridCellControlSizing, PlacesTheControlInItsCell) {
  const SizingCase& c = GetParam();
  GridProbe* g = WithColumns(5);
  g->Column(1)->ControlSizing = Sizings(c.sizing);
  auto* control = Put(g, 1, 30, 10);  // the cell: (150, 54) 100 x 24
  g->PaintNow();
  EXPECT_EQ(Place(control).translated(-g->Left(), -g->Top()), c.expected);
  EXPECT_EQ(control->Visible(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridCellControlSizing,
                         ::testing::Values(SizingCase{"FillsTheCell", 0, QRect(150, 54, 100, 24), true},
                                           SizingCase{"CellWideCentredDown", 1, QRect(150, 61, 100, 10), true},
                                           SizingCase{"TopCentredAcrossOwnSize", 2, QRect(185, 54, 30, 10), true},
                                           SizingCase{"CentredBothWays", 3, QRect(185, 61, 30, 10), true},
                                           SizingCase{"OtherValuesLeaveItsPlace", 7, QRect(590, 490, 30, 10), true}),
                         [](const ::testing::TestParamInfo<SizingCase>& info) { return std::string(info.param.name); });

TEST_F(GridCellControls, ACentredControlBelowTheGridHides) {
  GridProbe* g = WithColumns(5, 200, 80);
  g->Column(1)->ControlSizing = Sizings(3);
  g->RowHeight(60);
  auto* control = Put(g, 1, 30, 10);  // row 1 from 90, below the grid's 80 points
  g->PaintNow();
  EXPECT_FALSE(control->Visible());
}

TEST_F(GridCellControls, AContainerIsPlacedLikeAControlAtScaleTwo) {
  EffectiveScale at(2);
  GridProbe* g = WithColumns(5);
  g->Column(1)->ControlSizing = Sizings(1);
  auto* container = new fw::DesktopContainer;
  container->EmbedWithin(window_, 600, 500, 40, 12);
  g->GetRow(2)->Value("c", KestovaGridCellControl::Of(container));
  g->UpdateRows();
  g->PaintNow();
  EXPECT_EQ(container->Left(), g->Left() + 150);
  EXPECT_EQ(container->Width(), 100);
  // Half the cell's height down and half the container's height back gives 84. All three values
  // are points, so the scale does not enter.
  EXPECT_EQ(container->Top(), g->Top() + 78 + 12 - 6);
  EXPECT_TRUE(container->Visible());
}

TEST_F(GridCellControls, RemoveAllRowsHidesEveryControlAndDropsTheRecords) {
  GridProbe* g = WithColumns(5);
  std::vector<fw::DesktopCanvas*> controls = {Put(g, 0), Put(g, 2), Put(g, 4)};
  g->PaintNow();
  for (auto* c : controls) EXPECT_TRUE(c->Visible());
  g->RemoveAllRows();
  // Checked before any further paint: the removal itself must hide the controls, since the dropped
  // records can no longer do it.
  for (auto* c : controls) EXPECT_FALSE(c->Visible());
  EXPECT_TRUE(g->rectChildren_.empty());
  // New rows with new controls get new records.
  AddNumbered(g, 2);
  auto* fresh = Put(g, 1);
  g->PaintNow();
  ASSERT_EQ(g->rectChildren_.size(), 1u);
  EXPECT_TRUE(fresh->Visible());
  for (auto* c : controls) EXPECT_FALSE(c->Visible());
}

TEST_F(GridCellControls, RemovedRowsAndColumnsTakeTheirRecordsAlong) {
  GridProbe* g = WithColumns(5);
  auto* first = Put(g, 1);
  auto* second = Put(g, 3);
  g->PaintNow();
  ASSERT_EQ(g->rectChildren_.size(), 2u);
  // Both the hiding and the dropped record are expected at once; the paint that follows must not
  // bring the control back.
  g->RemoveRow(1);
  EXPECT_FALSE(first->Visible());
  EXPECT_EQ(g->rectChildren_.size(), 1u);
  g->PaintNow();
  EXPECT_FALSE(first->Visible());
  EXPECT_EQ(second->Top(), g->Top() + 30 + 2 * 24);  // moved up with its row
  // Many rows with controls come and go: the records stay as many as the
  // control cells shown.
  auto* passing = Add<fw::DesktopCanvas>(600, 500, 30, 10);
  // One control serves all twenty rows, so each paint has to show again what the last RemoveRow
  // hid. A record left behind in any round would show in the count after the loop, where only the
  // one for `second` may remain.
  for (int i = 0; i < 20; ++i) {
    auto row = fw::New<KestovaGridRow>();
    row->Value("v", i);
    row->Value("c", KestovaGridCellControl::Of(passing));
    g->AddRow(row);
    g->PaintNow();
    EXPECT_TRUE(passing->Visible());
    g->RemoveRow(row);
    EXPECT_FALSE(passing->Visible());
  }
  EXPECT_EQ(g->rectChildren_.size(), 1u);
  g->RemoveColumn(1);
  EXPECT_TRUE(g->rectChildren_.empty());
  EXPECT_FALSE(second->Visible());
}

TEST_F(GridCellControls, ANewRowsControlsHideUntilPlaced) {
  GridProbe* g = WithColumns(2);
  auto* control = Add<fw::DesktopCanvas>(600, 500, 30, 10);
  auto row = fw::New<KestovaGridRow>();
  row->Value("c", KestovaGridCellControl::Of(control));
  g->AddRow(row);
  // AddRow hides the control before any paint. Until it has a record it still stands at 600, 500,
  // away from its cell.
  EXPECT_FALSE(control->Visible());
  g->PaintNow();
  EXPECT_TRUE(control->Visible());
}

TEST_F(GridCellControls, OneControlInTwoRowsEndsWhereTheLaterRecordPutsIt) {
  GridProbe* g = WithColumns(5);
  auto* control = Add<fw::DesktopCanvas>(600, 500, 30, 10);
  g->GetRow(1)->Value("c", KestovaGridCellControl::Of(control));
  g->GetRow(3)->Value("c", KestovaGridCellControl::Of(control));
  g->UpdateRows();
  g->PaintNow();
  ASSERT_EQ(g->rectChildren_.size(), 2u);
  EXPECT_EQ(g->rectChildren_[0].child, g->rectChildren_[1].child);
  // Records are applied in row order, so row 3 has the last word: 30 + 72 = 102, not the 54 of row
  // 1.
  EXPECT_EQ(control->Top(), g->Top() + 30 + 3 * 24);
  // Placed twice since the repaint, listed twice.
  EXPECT_EQ(g->allChildren_.size(), 2u);
}

TEST_F(GridCellControls, AClosedControlIsNoLongerPlaced) {
  GridProbe* g = WithColumns(3);
  auto* control = Put(g, 1);
  g->PaintNow();
  control->Close();
  // Qt keeps deferred deletions until an event loop handles them. Sending them here destroys what
  // was closed before the next paint, so `control` must not be used from here on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  g->PaintNow();
  g->ScrollPositionY(1);
  // The cell still holds its value, so its record is still written; only the placing is skipped.
  EXPECT_EQ(g->rectChildren_.size(), 1u);
}
