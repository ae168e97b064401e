// The row painter and its cache of row pictures.

#include "tests/controls/grid/GridTestSupport.h"

#include <QPalette>

using namespace gridtest;
using kestova::test::EffectiveScale;

namespace {

class GridRowPaint : public GridTest {
 protected:
  GridProbe* Filled(int rows) {
    GridProbe* g = NewGrid();
    g->AddColumn(Col("v", "100"));
    g->AddColumn(Col("w", "50"));
    AddNumbered(g, rows);
    g->GetColumnWidths(g->Width());
    return g;
  }
  // The tops handed to the cell painter for the first column, by row Tag.
  static std::map<QString, int64_t> Tops(const GridProbe& g) {
    std::map<QString, int64_t> tops;
    for (const auto& call : g.cellCalls)
      if (call.column == g.columns_.front()) tops[call.row->Tag.ToString()] = call.top;
    return tops;
  }
};

}  // namespace

TEST_F(GridRowPaint, PassesOverIndexesWithoutRowsAndRecordsTheRange) {
  GridProbe* g = Filled(3);
  g->DrawRows(150, -3, 10);
  EXPECT_EQ(g->visibleRowTop_, -3);
  EXPECT_EQ(g->visibleRowBottom_, 10);
  EXPECT_EQ(g->currRows_->pictures.size(), 3u);
  EXPECT_EQ(g->StaleMark(2), 0);
  g->ForgetCounts();
  g->DrawRows(150, 2, 1);
  EXPECT_EQ(g->visibleRowTop_, 2);
  EXPECT_EQ(g->visibleRowBottom_, 1);
  EXPECT_TRUE(g->cellCalls.empty());
}

TEST_F(GridRowPaint, RepaintsOnlyAStaleRowAtTheTopOfAFullRepaint) {
  EffectiveScale at(2);
  GridProbe* g = Filled(5);
  g->DrawRows(300, 0, 4);
  const auto full = Tops(*g);
  EXPECT_EQ(full.at("r0"), 30);
  EXPECT_EQ(full.at("r3"), 30 + 3 * 24);
  g->ForgetCounts();
  g->DrawRows(300, 0, 4);
  EXPECT_TRUE(g->cellCalls.empty());  // all current
  g->InvalidateRow(3);
  g->DrawRows(300, 0, 4);
  const auto again = Tops(*g);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.at("r3"), full.at("r3"));
}

TEST_F(GridRowPaint, FlagsFollowTheIndexAndAHiddenRowTakesNoSpace) {
  GridProbe* g = Filled(3);
  g->SelectRow(2);
  g->rows_[1]->IsVisible = false;
  g->ForgetCounts();
  g->DrawRows(150, 0, 2);
  EXPECT_FALSE(g->rows_[0]->Value("_isOdd").BooleanValue());
  EXPECT_FALSE(g->rows_[2]->Value("_isOdd").BooleanValue());
  EXPECT_TRUE(g->rows_[2]->Value("_isSelected").BooleanValue());
  EXPECT_FALSE(g->rows_[0]->Value("_isSelected").BooleanValue());
  EXPECT_EQ(g->currRows_->pictures.count(1), 0u);
  const auto tops = Tops(*g);
  EXPECT_EQ(tops.at("r2"), 30 + 24);  // where row 1 would have been
  g->rows_[1]->IsVisible = true;
  g->InvalidateRow(1);
  g->DrawRows(150, 0, 2);
  EXPECT_TRUE(g->rows_[1]->Value("_isOdd").BooleanValue());
}

TEST_F(GridRowPaint, OverrideWidthsReplaceComputedOnesAndNoWidthTakesNoSpace) {
  EffectiveScale at(1);
  GridProbe* g = Filled(1);
  auto none = Col("z", "0");
  g->InsertColumn(0, none);
  // Set after the widths were computed: the first column's computed width
  // is 0, so it gets no cell all the same.
  none->OverrideWidth(30);
  g->columns_[2]->OverrideWidth(70);
  g->ForgetCounts();
  g->DrawRows(500, 0, 0);
  ASSERT_EQ(g->cellCalls.size(), 2u);
  EXPECT_EQ(g->cellCalls[0].width, 100);
  EXPECT_EQ(g->cellCalls[0].left, 0);
  EXPECT_EQ(g->cellCalls[1].width, 70);
  EXPECT_EQ(g->cellCalls[1].left, 100);
}

TEST_F(GridRowPaint, ARowIsAsHighAsTheLargerOfItsHeightAndRowHeight) {
  EffectiveScale at(2);
  GridProbe* g = NewGrid();
  g->AddColumn(Col("v"));
  g->AddRow(Row(1, 40));
  g->AddRow(Row(2, 10));
  g->GetColumnWidths(g->Width());
  g->DrawRows(200, 0, 1);
  EXPECT_EQ(g->currRows_->pictures.at(0)->Height(), 80);
  EXPECT_EQ(g->currRows_->pictures.at(1)->Height(), 48);
  EXPECT_EQ(g->currRows_->pictures.at(0)->Width(), 200);
}

TEST_F(GridRowPaint, AColumnNamedAfterAFlagShowsTheFlag) {
  GridProbe* g = NewGrid();
  g->GradientFills(false);
  g->CellBorder(false);
  auto flagColumn = Col("_isOdd");
  g->AddColumn(flagColumn);
  AddNumbered(g, 2);
  g->GetColumnWidths(g->Width());
  g->DrawRows(100, 0, 1);
  // Row 1's cell shows the ticked box, row 0's the empty one.
  EXPECT_NE(g->currRows_->pictures.at(0)->ToQImage().copy(0, 0, 100, 24),
            g->currRows_->pictures.at(1)->ToQImage().copy(0, 0, 100, 24));
  EXPECT_EQ(g->rows_[1]->Value("_isOdd").Kind(), fw::Variant::Kinds::Boolean);
}

TEST_F(GridRowPaint, APaintWithoutChangesPaintsNoRowAgain) {
  GridProbe* g = Filled(30);
  Open();
  g->LockUpdate(false);
  g->PaintNow();
  g->ForgetCounts();
  g->PaintNow();
  EXPECT_TRUE(g->cellCalls.empty());
  // A new selection paints the rows it changes, the hover the rows it
  // leaves and enters.
  g->SelectRow(4);
  g->PaintNow();
  EXPECT_EQ(Tops(*g).size(), 1u);
  g->ForgetCounts();
  g->hoverRow_ = g->rows_[2];
  g->PaintNow();
  EXPECT_EQ(Tops(*g).count("r2"), 1u);
  EXPECT_EQ(Tops(*g).size(), 1u);
  g->ForgetCounts();
  g->hoverRow_ = g->rows_[6];
  g->PaintNow();
  EXPECT_EQ(Tops(*g).size(), 2u);
  // A property the rows show paints them all.
  g->ForgetCounts();
  g->RowHoverColor(fw::Color::RGB(1, 2, 3));
  g->PaintNow();
  EXPECT_GT(Tops(*g).size(), 10u);
  // So does another appearance of the system.
  g->ForgetCounts();
  QPalette palette = g->palette();
  palette.setColor(QPalette::Window, Qt::darkGray);
  g->setPalette(palette);
  g->PaintNow();
  EXPECT_GT(Tops(*g).size(), 10u);
}
