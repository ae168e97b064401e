// Rows, cells and columns through the list, and the properties of the body
// that do more than pass the value on.

#include "ListboxTestHelpers.h"

#include "framework/core/Exceptions.h"

#include <limits>

using namespace fw;
using listboxtest::StyledList;

// Rows 0 and 1 come from the two forms, row 2 is the empty one from AddRow(), and AddRowArray({})
// adds none, which is why "only" lands in row 3.
TEST_F(StyledList, TheTwoFormsOfAddRowDifferOnlyWithoutItems) {
  KestovaListbox* list = NewList();
  list->ColumnCount(3);
  list->AddRow({"a", "b", "c"});
  list->AddRowArray({"a", "b", "c"});
  for (int64_t r : {0, 1}) {
    EXPECT_EQ(list->Cell(r, 0), "a");
    EXPECT_EQ(list->Cell(r, 2), "c");
  }
  EXPECT_EQ(list->LastAddedIndex(), 1);
  list->AddRow();
  EXPECT_EQ(list->ListCount(), 3) << "no items: an empty row";
  list->AddRowArray({});
  EXPECT_EQ(list->ListCount(), 3) << "an empty array: no row";
  list->AddRowArray({"only"});
  EXPECT_EQ(list->Cell(3, 0), "only");
  EXPECT_EQ(list->Cell(3, 1), "");
  list->List(3, "changed");
  EXPECT_EQ(list->Cell(3, 0), "changed");
  EXPECT_THROW(list->RemoveRow(9), OutOfBoundsException);
}

TEST_F(StyledList, CellBoundsFollowTheScrollPositions) {
  KestovaListbox* list = NewList(300, 300);
  list->ColumnCount(3);
  list->ColumnWidths("100, 120, 80");
  list->ScrollbarHorizontal(true);
  // Read from the list instead of written as a number, so the checks hold for whatever height the
  // font gives.
  const int rh = list->RowHeight();
  EXPECT_FALSE(list->CellBounds(0, 0)) << "no rows";
  AddRows(list, 40);
  EXPECT_EQ(*list->CellBounds(0, 0), Rect(0, 0, 100, rh));
  EXPECT_EQ(list->CellBounds(0, 2)->Left, 220);
  // This position counts rows, while ScrollPositionX counts points.
  list->ScrollPosition(5);
  list->ScrollPositionX(2);
  // Row 3 is two rows above the first visible row 5, hence -2 * rh, and column 1 starts at 100 - 2
  // = 98. Cells scrolled out of view still have bounds.
  EXPECT_EQ(*list->CellBounds(3, 1), Rect(98, -2 * rh, 120, rh));
  // One step past each end: valid rows are 0 to 39, valid columns 0 to 2.
  for (auto [row, column] : std::vector<std::pair<int64_t, int>>{{-1, 0}, {40, 0}, {0, -1}, {0, 3}})
    EXPECT_FALSE(list->CellBounds(row, column)) << row << "," << column;
}

// An index past the end keeps the current selection instead of clearing or clamping it; -1 is the
// value that clears.
TEST_F(StyledList, ListIndexIgnoresRowsPastTheLast) {
  KestovaListbox* list = NewList();
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_EQ(list->LastIndex(), -1);
  list->ListIndex(0);
  EXPECT_EQ(list->ListIndex(), -1);
  AddRows(list, 5);
  list->ListIndex(4);
  EXPECT_EQ(list->ListIndex(), 4);
  list->ListIndex(5);
  EXPECT_EQ(list->ListIndex(), 4);
  list->ListIndex(-1);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(list->Text(), "");
  list->ListIndex(2);
  EXPECT_EQ(list->Text(), "2");
}

TEST_F(StyledList, ColumnCountResizesTheCaptionsAndTheMethodDoesNot) {
  KestovaListbox* list = NewList();
  list->ColumnCount(5);
  list->InitialValue("A\tB\tC\tD\tE");
  // Three columns keep four captions, indexes 0 to 3, so "D" survives and "E" is dropped.
  list->ColumnCount(3);
  EXPECT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->Heading(3), "D") << "one caption more than columns";
  EXPECT_EQ(list->Heading(4), "");
  // Had this trimmed the captions too, one column would leave two of them and Heading(3) would be
  // empty.
  list->BodyColumnCount(1);
  EXPECT_EQ(list->ColumnCount(), 1);
  EXPECT_EQ(list->Heading(3), "D") << "the method leaves the captions";

  KestovaListbox* bare = NewList();
  bare->ColumnCount(3);
  EXPECT_EQ(bare->Heading(3), "");
}

// The body refuses a count past its columns; the captions stay as they were.
TEST_F(StyledList, AColumnCountPastTheBodysLimitLeavesTheCaptions) {
  KestovaListbox* list = NewList();
  list->ColumnCount(5);
  list->InitialValue("A\tB\tC\tD\tE");
  // One caption more than this count does not fit in an int, so the body has to refuse before the
  // captions are resized.
  EXPECT_THROW(list->ColumnCount(std::numeric_limits<int>::max()), fw::OutOfBoundsException);
  EXPECT_EQ(list->ColumnCount(), 5);
  EXPECT_EQ(list->Heading(4), "E");
}

TEST_F(StyledList, BodyPropertiesPassThroughWithTheirFewRules) {
  KestovaListbox* list = NewList();
  list->ColumnWidths("50");
  list->ColumnWidths("");
  EXPECT_EQ(list->ColumnWidths(), "50") << "an empty text is ignored";
  // Tells truncation from rounding, which would give 12.
  list->lbBody()->FontSize(11.5);
  EXPECT_EQ(list->TextSize(), 11);
  list->TextSize(14);
  EXPECT_EQ(list->TextSize(), 14);
  list->TabStop(false);
  EXPECT_FALSE(list->lbBody()->AllowTabStop());
  list->Hierarchical(true);
  EXPECT_TRUE(list->lbBody()->AllowExpandableRows());
  list->SelectionType(DesktopListBox::RowSelectionTypes::Multiple);
  EXPECT_EQ(list->lbBody()->RowSelectionType(), DesktopListBox::RowSelectionTypes::Multiple);
  list->DefaultRowHeight(30);
  EXPECT_EQ(list->RowHeight(), 30);
}
