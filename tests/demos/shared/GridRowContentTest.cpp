// The grid row content: the list fills itself when it opens, ClearData
// clears only the selection, and the button and the list follow the size the
// host gives.

#include "SharedContentTestSupport.h"

#include "demos/shared/gridRowRect.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "tests/support/Input.h"

#include <QPushButton>

using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace gridrowcontent {

using GridRow = ContentTest;

TEST_F(GridRow, OnceOpenTheListHoldsFiftyRowsWithTheSecondSelected) {
  auto* row = new gridRowRect;
  EXPECT_EQ(row->Listbox1()->RowCount(), 0);  // filled when it opens
  Embed(row);
  fw::DesktopListBox* list = row->Listbox1();
  ASSERT_EQ(list->RowCount(), 50);
  EXPECT_EQ(list->CellTextAt(0, 0), "Row 1");
  EXPECT_EQ(list->CellTextAt(9, 0), "Row 10");
  EXPECT_EQ(list->CellTextAt(49, 0), "Row 50");
  EXPECT_EQ(list->SelectedRowIndex(), 1);
  EXPECT_EQ(list->SelectedRowValue(), "Row 2");
}

TEST_F(GridRow, ClearDataClearsTheSelectionAndKeepsTheRows) {
  auto* row = Embed(new gridRowRect);
  row->ClearData();
  EXPECT_EQ(row->Listbox1()->SelectedRowIndex(), -1);
  EXPECT_EQ(row->Listbox1()->RowCount(), 50);
  row->ClearData();  // again: nothing changes, nothing fails
  EXPECT_EQ(row->Listbox1()->SelectedRowIndex(), -1);
  EXPECT_EQ(row->Listbox1()->RowCount(), 50);
}

TEST_F(GridRow, PressingTheButtonChangesNothing) {
  auto* row = Embed(new gridRowRect);
  testinput::Click(row->PushButton1()->findChild<QPushButton*>(), QPointF(50, 11));
  EXPECT_EQ(row->Listbox1()->RowCount(), 50);
  EXPECT_EQ(row->Listbox1()->SelectedRowIndex(), 1);
}

struct GridRowSize {
  int width, height;
  QRect button, list;
};

class GridRowSizes : public ContentTest, public ::testing::WithParamInterface<GridRowSize> {};

TEST_P(GridRowSizes, TheButtonAndTheListFollowTheHostsSize) {
  const GridRowSize& c = GetParam();
  auto* row = Embed(new gridRowRect, c.width, c.height);
  EXPECT_EQ(Bounds(row->PushButton1()), c.button);
  EXPECT_EQ(Bounds(row->Listbox1()), c.list);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridRowSizes,
    ::testing::Values(
        // The field-label demonstration's placement.
        GridRowSize{210, 128, {20, 20, 170, 22}, {20, 54, 170, 54}},
        // The design size, as the grid demonstration embeds it.
        GridRowSize{300, 200, {20, 20, 260, 22}, {20, 54, 260, 126}}));

}  // namespace gridrowcontent
