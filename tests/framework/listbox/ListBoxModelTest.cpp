// The list box's model: rows, cells, columns, selection and the events that
// code changes raise, expansion, sorting and the initial value.

#include "tests/framework/ui/UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/core/HeldItem.h"
#include "framework/listbox/DesktopListBox.h"

#include <random>

using namespace fw;

namespace {

// Records the events a list raises, in order.
struct Recorder {
  // Takes over four of the list's events. The handlers hold this, so a Recorder must not be copied
  // or moved and must live as long as the list can raise events. A handler assigned afterwards
  // replaces the one set here.
  explicit Recorder(DesktopListBox& list) {
    list.SelectionChanged = [this] { log.emplace_back("SelectionChanged"); };
    list.CellAction = [this](int64_t r, int c) {
      log.push_back(QStringLiteral("CellAction %1,%2").arg(r).arg(c).toStdString());
    };
    list.RowExpanded = [this](int64_t r) { log.push_back("RowExpanded " + std::to_string(r)); };
    list.RowCollapsed = [this](int64_t r) { log.push_back("RowCollapsed " + std::to_string(r)); };
  }
  // Tests compare the whole log, so a surplus event or a changed order fails as well as a missing
  // one.
  std::vector<std::string> log;
};

// Reads the rows through the public getter, top to bottom, so a comparison with the result checks
// both the count and the order.
QStringList Column0(const DesktopListBox& list) {
  QStringList out;
  for (int64_t r = 0; r < list.RowCount(); ++r) out.push_back(list.CellTextAt(r, 0));
  return out;
}

}  // namespace

// Insertion accepts the index just past the last row, while removal needs a row that exists.
TEST(ListBoxRows, AddRowFormsAndInsertion) {
  DesktopListBox list;
  list.ColumnCount(3);
  list.AddRow({"a", "b", "c"});
  EXPECT_EQ(list.LastAddedRowIndex(), 0);
  list.AddRow();
  EXPECT_EQ(list.RowCount(), 2) << "no items: one empty row";
  EXPECT_EQ(list.CellTextAt(1, 0), "");
  list.AddRow("solo");
  list.AddRowAt(0, "top");
  // This is the position of the newest row and not a count: an insertion at the top sets it back
  // to 0.
  EXPECT_EQ(list.LastAddedRowIndex(), 0);
  EXPECT_EQ(Column0(list), (QStringList{"top", "a", "", "solo"}));
  // The row "a" moved from 0 to 1 and took its third cell along.
  EXPECT_EQ(list.CellTextAt(1, 2), "c");
  // There are four rows here, so index 4 appends. That makes five, and 6 then leaves a gap and
  // throws.
  list.AddRowAt(4, "end");
  EXPECT_EQ(list.CellTextAt(4, 0), "end");
  EXPECT_THROW(list.AddRowAt(6, "past"), OutOfBoundsException);
  EXPECT_THROW(list.AddRowAt(-1, "before"), OutOfBoundsException);
  list.RemoveRowAt(0);
  EXPECT_EQ(Column0(list), (QStringList{"a", "", "solo", "end"}));
  // Four rows remain, 0 to 3, so index 4 names no row to remove.
  EXPECT_THROW(list.RemoveRowAt(4), OutOfBoundsException);
}

// Rows inserted and removed anywhere, in runs and at random, keep their
// order and their cells, however the list stores them.
TEST(ListBoxRows, InsertionsAndRemovalsAnywhereKeepTheOrderAndTheCells) {
  // Each change is made to the list and to a plain QStringList, and the two are compared after
  // every round.
  DesktopListBox list;
  list.ColumnCount(2);
  QStringList expected;
  // A fixed seed gives the same sequence in each run, so a failing round can be repeated by its
  // number.
  std::mt19937 random(7);
  int made = 0;
  // Each row gets a text of its own, so a swap of two rows cannot go unnoticed. The second cell
  // and its tag repeat that text, which lets the last loop tell whether cells stayed with their
  // row.
  auto add = [&](int64_t at) {
    const QString text = QStringLiteral("r%1").arg(made++);
    list.AddRowAt(at, QStringList{text, text + QStringLiteral("b")});
    list.CellTagAt(at, 1, Variant(text));
    expected.insert(qsizetype(at), text);
  };
  for (int round = 0; round < 300; ++round) {
    const int64_t count = list.RowCount();
    // One choice adds five rows, two add one and one removes one. That is about 1.5 rows more per
    // round, so the list grows to some hundreds of rows while still losing rows anywhere.
    switch (random() % 4) {
      case 0:  // a run of rows, each below the one before
        // The start may equal the count. With 3 rows and a start of 3 the run inserts at 3, 4, 5,
        // 6 and 7, each the end of the list at that moment.
        for (int64_t at = int64_t(random() % uint32_t(count + 1)), end = at + 5; at < end; ++at) add(at);
        break;
      case 1:
        add(count);
        break;
      case 2:
        add(int64_t(random() % uint32_t(count + 1)));
        break;
      default:
        // An empty list has no row to remove, and the modulo below would divide by zero.
        if (count > 0) {
          const int64_t at = int64_t(random() % uint32_t(count));
          list.RemoveRowAt(at);
          expected.removeAt(qsizetype(at));
        }
        break;
    }
    // Stops at the first round that differs, since later rounds would only repeat the damage.
    ASSERT_EQ(Column0(list), expected) << "round " << round;
  }
  for (int64_t r = 0; r < list.RowCount(); ++r) {
    EXPECT_EQ(list.CellTextAt(r, 1), expected[qsizetype(r)] + QStringLiteral("b"));
    EXPECT_EQ(list.CellTagAt(r, 1).StringValue(), expected[qsizetype(r)]);
  }
  // A list emptied after this much editing must still take new rows from index 0.
  list.RemoveAllRows();
  EXPECT_EQ(list.RowCount(), 0);
  list.AddRow("again");
  EXPECT_EQ(Column0(list), QStringList{"again"});
}

// Rows that fill their storage exactly (an initial value, a sort) and then
// lose one from the middle keep the rows after it.
TEST(ListBoxRows, ARemovalRightAfterAnInitialValueOrASortKeepsTheRowsAfterIt) {
  DesktopListBox list;
  // Five rows: the line break at the end does not start a sixth.
  list.InitialValue("d\nb\ne\na\nc\n");
  list.RemoveRowAt(1);
  EXPECT_EQ(Column0(list), (QStringList{"d", "e", "a", "c"}));
  // Brings the list back to five rows, so that the sort below again starts from the full set.
  list.AddRowAt(1, "b");
  list.SortingColumn(0);
  list.Sort();
  ASSERT_EQ(Column0(list), (QStringList{"a", "b", "c", "d", "e"}));
  list.RemoveRowAt(2);
  EXPECT_EQ(Column0(list), (QStringList{"a", "b", "d", "e"}));
  list.Sort();
  // The sort order is not kept up on insertion: "z" stays at the top, where it was put.
  list.AddRowAt(0, "z");
  EXPECT_EQ(Column0(list), (QStringList{"z", "a", "b", "d", "e"}));
}

// A row held by its key is found where it stands after insertions above
// it, a sort and a collapse that removes rows before it, and is gone once
// removed or the list reloaded; no other row, of this list or another,
// ever has its key.
TEST(ListBoxRows, ARowHeldByItsKeyFollowsItAndNoOtherRowHasIt) {
  DesktopListBox list, other;
  for (const char* t : {"d", "b", "e", "a", "c"}) list.AddRow(QString::fromLatin1(t));
  other.AddRow("d");
  const HeldItem<DesktopListBox::RowKey> held(list.RowKeyAt(2));  // "e"
  // Searches the current keys at each call, so the answer is the row's present position, or -1
  // once no row has the key.
  const auto at = [&] { return held.IndexIn(list.RowKeys()); };
  EXPECT_EQ(at(), 2);
  list.AddRowAt(0, "top");
  EXPECT_EQ(at(), 3);
  list.SortingColumn(0);
  list.ColumnSortDirectionAt(0, DesktopListBox::SortDirections::Ascending);
  list.Sort();
  // The sort gives a, b, c, d, e, top, which puts "e" at 4; removing row 0 then moves it to 3. The
  // lookup follows both.
  EXPECT_EQ(list.CellTextAt(at(), 0), "e");
  list.RemoveRowAt(0);
  EXPECT_EQ(list.CellTextAt(at(), 0), "e");
  EXPECT_FALSE(held.In(other.RowKeys()));
  list.RemoveRowAt(at());
  EXPECT_EQ(at(), -1);
  list.AddRow("e");  // the same text: another row
  EXPECT_EQ(at(), -1);
  // Copied into one vector so that keys of both lists meet. Five rows here and one in the other
  // list give six keys and fifteen pairs.
  std::vector<DesktopListBox::RowKey> keys(list.RowKeys().begin(), list.RowKeys().end());
  for (const DesktopListBox::RowKey& k : other.RowKeys()) keys.push_back(k);
  for (size_t i = 0; i < keys.size(); ++i)
    for (size_t j = i + 1; j < keys.size(); ++j) EXPECT_FALSE(keys[i] == keys[j]) << i << " and " << j;
  EXPECT_THROW(list.RowKeyAt(list.RowCount()), OutOfBoundsException);
}

// Each attribute is written to cell 0,1 and read back after all the others were set, so one that
// overwrote another would show.
TEST(ListBoxRows, CellsKeepEveryAttributeAndRejectBadIndexes) {
  DesktopListBox list;
  list.ColumnCount(2);
  list.AddRow({"x", "y"});
  list.CellTagAt(0, 1, Variant(42));
  list.CellTooltipAt(0, 1, "tip");
  list.CellAlignmentAt(0, 1, DesktopListBox::Alignments::Right);
  list.CellAlignmentOffsetAt(0, 1, -3);
  list.CellBoldAt(0, 1, true);
  list.CellTypeAt(0, 1, DesktopListBox::CellTypes::CheckBox);
  list.RowTagAt(0, Variant("row"));
  EXPECT_EQ(list.CellTagAt(0, 1), Variant(42));
  EXPECT_EQ(list.CellTooltipAt(0, 1), "tip");
  EXPECT_EQ(list.CellAlignmentAt(0, 1), DesktopListBox::Alignments::Right);
  EXPECT_EQ(list.CellAlignmentOffsetAt(0, 1), -3);
  EXPECT_TRUE(list.CellBoldAt(0, 1));
  // Bold was set and italic was not, so the two styles must be stored apart.
  EXPECT_FALSE(list.CellItalicAt(0, 1));
  EXPECT_EQ(list.CellTypeAt(0, 1), DesktopListBox::CellTypes::CheckBox);
  EXPECT_EQ(list.RowTagAt(0), Variant("row"));
  EXPECT_TRUE(list.CellTagAt(0, 0).IsNil()) << "a cell never written has no tag";

  // Cells past the column count keep their data; columns past the storage do not exist.
  list.CellTextAt(0, 5, "hidden");
  EXPECT_EQ(list.CellTextAt(0, 5), "hidden");
  // kMaxColumns is the first column index that does not exist, even though cells far past
  // ColumnCount do.
  EXPECT_THROW(list.CellTextAt(0, DesktopListBox::kMaxColumns), OutOfBoundsException);
  EXPECT_THROW(list.CellTextAt(1, 0), OutOfBoundsException);
  EXPECT_THROW(list.CellTextAt(-1, 0), OutOfBoundsException);
  // Column attributes follow ColumnCount, unlike cells: with two columns, index 2 already throws.
  EXPECT_THROW(list.ColumnAttributesAt(2), OutOfBoundsException);
  EXPECT_THROW(list.ColumnCount(0), OutOfBoundsException);
}

TEST(ListBoxRows, InitialValueTakesCaptionsFromItsFirstLineWithAHeader) {
  DesktopListBox list;
  list.ColumnCount(2);
  list.HasHeader(true);
  // Mixes the three line endings, CRLF, CR and LF, and each must end one line. Tabs separate the
  // cells. The column count and the header flag are set first, because the flag decides what the
  // first line becomes.
  list.InitialValue("Name\tValue\r\nalpha\t1\rbeta\t2\n");
  EXPECT_EQ(list.HeaderAt(0), "Name");
  EXPECT_EQ(list.HeaderAt(1), "Value");
  EXPECT_EQ(Column0(list), (QStringList{"alpha", "beta"}));
  EXPECT_EQ(list.CellTextAt(1, 1), "2");

  DesktopListBox plain;
  plain.ColumnCount(2);
  plain.InitialValue("Name\tValue\nalpha\t1");
  EXPECT_EQ(plain.HeaderAt(0), "");
  EXPECT_EQ(Column0(plain), (QStringList{"Name", "alpha"})) << "without a header every line is a row";
  // The getter returns the text as it was given, not one rebuilt from the rows.
  EXPECT_EQ(plain.InitialValue(), "Name\tValue\nalpha\t1");
}

// ---- Events raised by code ----------------------------------------------------------------------

struct CodeChange {
  const char* name;
  std::function<void(DesktopListBox&)> change;
  // The exact log expected, in order; an empty list means that the change must stay silent.
  std::vector<std::string> events;
};

class ListBoxCodeChanges : public ::testing::TestWithParam<CodeChange> {};

// Every change starts from the same list: five rows "0" to "4" with row 1 selected.
TEST_P(ListBoxCodeChanges, RaiseTheFrameworksEvents) {
  DesktopListBox list;
  list.ColumnCount(2);
  for (int i = 0; i < 5; ++i) list.AddRow({QString::number(i), "x"});
  list.SelectedRowIndex(1);
  // Attached after the selection is made, so that the setup leaves nothing in the log.
  Recorder rec(list);
  GetParam().change(list);
  EXPECT_EQ(rec.log, GetParam().events);
}

// Two cases are easy to get wrong. Inserting above the selection moves its index from 1 to 2 but
// raises nothing, as the same row stays selected. RemoveAllRows is silent too, although removing
// the selected row by itself raises SelectionChanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ListBoxCodeChanges,
    ::testing::Values(
        CodeChange{"SelectAnotherRow", [](DesktopListBox& l) { l.SelectedRowIndex(3); },
                   {"SelectionChanged"}},
        CodeChange{"SelectTheSameRow", [](DesktopListBox& l) { l.SelectedRowIndex(1); }, {}},
        CodeChange{"ClearTheSelection", [](DesktopListBox& l) { l.SelectedRowIndex(-1); },
                   {"SelectionChanged"}},
        CodeChange{"RowSelectedAtOff", [](DesktopListBox& l) { l.RowSelectedAt(1, false); },
                   {"SelectionChanged"}},
        CodeChange{"RemoveTheSelectedRow", [](DesktopListBox& l) { l.RemoveRowAt(1); },
                   {"SelectionChanged"}},
        CodeChange{"RemoveAnotherRow", [](DesktopListBox& l) { l.RemoveRowAt(4); }, {}},
        CodeChange{"InsertAboveTheSelection", [](DesktopListBox& l) { l.AddRowAt(0, "new"); }, {}},
        CodeChange{"RemoveAllRows", [](DesktopListBox& l) { l.RemoveAllRows(); }, {}},
        CodeChange{"CheckACell", [](DesktopListBox& l) { l.CellCheckBoxValueAt(1, 1, true); },
                   {"CellAction 1,1"}},
        CodeChange{"CheckACheckedCell",
                   [](DesktopListBox& l) {
                     l.CellCheckBoxValueAt(1, 1, true);
                     // The cell is already checked, so this second write changes nothing and adds
                     // no event.
                     l.CellCheckBoxStateAt(1, 1, DesktopListBox::VisualStates::Checked);
                   },
                   {"CellAction 1,1"}},
        CodeChange{"WriteCellText", [](DesktopListBox& l) { l.CellTextAt(1, 1, "y"); }, {}},
        CodeChange{"SortMovesTheSelection",
                   [](DesktopListBox& l) {
                     // Descending order is 4, 3, 2, 1, 0, so the selected "1" goes from index 1 to
                     // 3. The event is raised although the same row stays selected.
                     l.ColumnSortDirectionAt(0, DesktopListBox::SortDirections::Descending);
                     l.SortingColumn(0);
                     l.Sort();
                   },
                   {"SelectionChanged"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListBoxSelection, TracksIndexCountAndValueAcrossEdits) {
  DesktopListBox list;
  for (int i = 0; i < 6; ++i) list.AddRow(QString::number(i));
  EXPECT_EQ(list.SelectedRowIndex(), -1);
  EXPECT_EQ(list.SelectedRowValue(), "");
  // Without this the second RowSelectedAt would drop the first, as the end of the test shows for
  // Single.
  list.RowSelectionType(DesktopListBox::RowSelectionTypes::Multiple);
  list.RowSelectedAt(4, true);
  list.RowSelectedAt(2, true);
  // With several rows selected the index is the lowest of them, 2, whichever was selected first.
  EXPECT_EQ(list.SelectedRowIndex(), 2);
  EXPECT_EQ(list.SelectedRowCount(), 2);
  list.AddRowAt(0, "new");
  EXPECT_EQ(list.SelectedRowIndex(), 3) << "the selection stays with its rows";
  EXPECT_EQ(list.SelectedRowValue(), "2");
  // The insertion moved the selected rows to 3 and 5. Removing 3 leaves the other one, which moves
  // up to 4.
  list.RemoveRowAt(3);
  EXPECT_EQ(list.SelectedRowIndex(), 4);
  EXPECT_EQ(list.SelectedRowCount(), 1);
  list.RowSelectionType(DesktopListBox::RowSelectionTypes::Single);
  // In single selection, selecting row 0 takes the selection from the row that had it.
  list.RowSelectedAt(0, true);
  EXPECT_EQ(list.SelectedRowCount(), 1) << "single selection keeps one row";
  EXPECT_THROW(list.SelectedRowIndex(99), OutOfBoundsException);
}

// ---- Expansion ------------------------------------------------------------------------------------

TEST(ListBoxExpansion, RowsAddedWhileExpandingBecomeChildrenAndGoOnCollapse) {
  DesktopListBox list;
  list.AllowExpandableRows(true);
  list.AddExpandableRow("folder");
  list.AddRow("after");
  Recorder rec(list);
  // Replaces the Recorder's own handler, so it writes the same log entry itself before adding the
  // children.
  list.RowExpanded = [&](int64_t row) {
    rec.log.push_back("RowExpanded " + std::to_string(row));
    // While the handler runs, AddRow inserts below the row being expanded and its earlier
    // children, one level deeper, instead of at the end of the list.
    list.AddRow("child 1");
    list.AddExpandableRow("child 2");
  };
  list.RowExpandedAt(0, true);
  EXPECT_EQ(Column0(list), (QStringList{"folder", "child 1", "child 2", "after"}));
  EXPECT_EQ(list.RowDepthAt(1), 1);
  EXPECT_EQ(list.RowDepthAt(3), 0);
  EXPECT_TRUE(list.RowExpandableAt(2));
  list.AddRow("last");
  EXPECT_EQ(list.CellTextAt(4, 0), "last") << "after the event rows go to the end again";

  // Selects "child 1", so that the collapse has to remove a selected row.
  list.SelectedRowIndex(1);
  rec.log.clear();
  list.RowExpandedAt(0, false);
  EXPECT_EQ(Column0(list), (QStringList{"folder", "after", "last"}));
  // The selection is reported before the collapse, so a RowCollapsed handler already finds the
  // selected child gone.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"SelectionChanged", "RowCollapsed 0"}));
  EXPECT_EQ(list.SelectedRowIndex(), -1);

  rec.log.clear();
  list.RowExpandedAt(1, true);  // not expandable
  EXPECT_TRUE(rec.log.empty());
}

TEST(ListBoxExpansion, RemovingAnExpandedRowTakesItsChildren) {
  DesktopListBox list;
  list.AddExpandableRow("a");
  list.AddRow("b");
  list.RowExpanded = [&](int64_t) { list.AddRow("child"); };
  list.RowExpandedAt(0, true);
  // The rows are now a, child, b. Removing row 0 has to take the child as well and leave "b"
  // alone.
  ASSERT_EQ(list.RowCount(), 3);
  list.RemoveRowAt(0);
  EXPECT_EQ(Column0(list), (QStringList{"b"}));
}

TEST(ListBoxExpansion, AddAllRowsAppendsInOrderOrAsChildrenWhileExpanding) {
  DesktopListBox list;
  list.AddAllRows({});
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_EQ(list.LastAddedRowIndex(), -1) << "nothing added, nothing recorded";
  list.AddExpandableRow("parent");
  list.AddRow("after");
  list.AddAllRows({"x", "y"});
  EXPECT_EQ(Column0(list), (QStringList{"parent", "after", "x", "y"}));
  // After several rows are added at once, the index is that of the last one: "y" at 3.
  EXPECT_EQ(list.LastAddedRowIndex(), 3);

  int expansions = 0;
  list.RowExpanded = [&](int64_t) {
    ++expansions;
    list.AddAllRows({"c1", "c2"});
    // Inside the handler the index already points at "c2", in row 2. The tag holds the number of
    // the expansion, which tells the children of a second expansion from those of the first.
    list.CellTagAt(list.LastAddedRowIndex(), 1, Variant(expansions));
  };
  list.RowExpandedAt(0, true);
  EXPECT_EQ(Column0(list), (QStringList{"parent", "c1", "c2", "after", "x", "y"}));
  EXPECT_EQ(list.RowDepthAt(2), 1);
  EXPECT_EQ(list.LastAddedRowIndex(), 2);
  EXPECT_EQ(list.CellTagAt(2, 1).IntegerValue(), 1);
  // Collapsing drops the children; expanding again asks for them anew.
  list.RowExpandedAt(0, false);
  EXPECT_EQ(list.RowCount(), 4);
  list.RowExpandedAt(0, true);
  EXPECT_EQ(Column0(list), (QStringList{"parent", "c1", "c2", "after", "x", "y"}));
  // The value 2 shows that the handler ran again; children merely hidden and shown again would
  // still have 1.
  EXPECT_EQ(list.CellTagAt(2, 1).IntegerValue(), 2);
  list.SelectedRowIndex(1);
  EXPECT_EQ(list.SelectedRowText(), "c1");
}

// ---- Sorting ----------------------------------------------------------------------------------------

TEST(ListBoxSorting, SortsByTheColumnAskingRowComparisonFirst) {
  DesktopListBox list;
  list.ColumnCount(2);
  for (auto [a, b] : std::vector<std::pair<const char*, const char*>>{
           {"pear", "10"}, {"Apple", "9"}, {"fig", "100"}})
    list.AddRow({a, b});
  list.SortingColumn(0);
  list.ColumnSortDirectionAt(0, DesktopListBox::SortDirections::Ascending);
  list.Sort();
  EXPECT_EQ(Column0(list), (QStringList{"Apple", "fig", "pear"})) << "text ignores case";

  // Numbers by the owner's comparison, descending.
  list.RowComparison = [&](int64_t r1, int64_t r2, int column, int& result) {
    if (column != 1) return false;
    const int a = list.CellTextAt(r1, 1).toInt(), b = list.CellTextAt(r2, 1).toInt();
    result = a < b ? -1 : a > b ? 1 : 0;
    return true;
  };
  list.SortingColumn(1);
  // The handler compares in ascending sense and the list applies the direction. Descending by
  // number gives 100, 10, 9, whereas descending by text would put "9" first.
  list.ColumnSortDirectionAt(1, DesktopListBox::SortDirections::Descending);
  list.Sort();
  EXPECT_EQ(Column0(list), (QStringList{"fig", "pear", "Apple"}));
}

TEST(ListBoxSorting, AComparisonThatThrowsLeavesTheRowsAsTheyWere) {
  DesktopListBox list;
  for (const char* t : {"c", "a", "b"}) list.AddRow(t);
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // void.
  list.RowComparison = [](int64_t, int64_t, int, int&) -> bool {
    throw RuntimeException("broken comparison");
  };
  list.SortingColumn(0);
  // The owner's exception passes through Sort to the caller, and the half-done order must not
  // reach the rows.
  EXPECT_THROW(list.Sort(), RuntimeException);
  EXPECT_EQ(Column0(list), (QStringList{"c", "a", "b"}));
}

TEST(ListBoxSorting, ChildrenStayUnderTheirParents) {
  DesktopListBox list;
  list.AddExpandableRow("b");
  list.AddExpandableRow("a");
  // Adds the children in falling order, so that sorting has something to do among them too.
  list.RowExpanded = [&](int64_t row) {
    const QString p = list.CellTextAt(row, 0);
    list.AddRow(p + "2");
    list.AddRow(p + "1");
  };
  list.RowExpandedAt(0, true);
  // The first expansion put two children under "b", which moved "a" from row 1 to row 3.
  list.RowExpandedAt(3, true);
  ASSERT_EQ(Column0(list), (QStringList{"b", "b2", "b1", "a", "a2", "a1"}));
  list.SortingColumn(0);
  // Rows are ordered among their siblings, and each parent takes its children along. A flat sort
  // would give the same texts here only because each child's text begins with its parent's.
  list.Sort();
  EXPECT_EQ(Column0(list), (QStringList{"a", "a1", "a2", "b", "b1", "b2"}));
}

TEST(ListBoxSorting, PressHeaderAsksTheOwnerAndKeepsTheDirection) {
  DesktopListBox list;
  for (const char* t : {"b", "c", "a"}) list.AddRow(t);
  std::vector<std::string> log;
  // The handlers read these by reference, so each press below can be answered differently.
  bool refuseHeader = true, refuseSort = false;
  list.HeaderPressed = [&](int c) {
    log.push_back("HeaderPressed " + std::to_string(c));
    return refuseHeader;
  };
  list.ColumnSorted = [&](int c) {
    log.push_back("ColumnSorted " + std::to_string(c));
    return refuseSort;
  };
  // HeaderPressed is asked first, and its True ends the press before ColumnSorted is asked.
  list.PressHeader(0);
  EXPECT_EQ(Column0(list), (QStringList{"b", "c", "a"})) << "HeaderPressed True: no sort";
  refuseHeader = false;
  refuseSort = true;
  list.PressHeader(0);
  EXPECT_EQ(Column0(list), (QStringList{"b", "c", "a"})) << "ColumnSorted True: no sort";
  // A refused sort leaves no trace in the list: the sorting column is still unset.
  EXPECT_EQ(list.SortingColumn(), -1);
  refuseSort = false;
  list.ColumnSortDirectionAt(0, DesktopListBox::SortDirections::Descending);
  // Sorts in the direction the column already has; a press does not turn it around.
  list.PressHeader(0);
  EXPECT_EQ(Column0(list), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(list.ColumnSortDirectionAt(0), DesktopListBox::SortDirections::Descending);
  // One entry from the first press, then two from each of the next two, as HeaderPressed let those
  // through to ColumnSorted.
  EXPECT_EQ(log.size(), 5u);
  list.ColumnSortTypeAt(0, DesktopListBox::SortTypes::NotSortable);
  // Ascending would give a, b, c, so the unchanged order proves that the press did not sort.
  list.ColumnSortDirectionAt(0, DesktopListBox::SortDirections::Ascending);
  list.PressHeader(0);
  EXPECT_EQ(Column0(list), (QStringList{"c", "b", "a"})) << "a column that is not sortable";
}

// ---- Columns --------------------------------------------------------------------------------------

TEST(ListBoxColumns, WidthExpressionsShareTheWidth) {
  DesktopListBox list;
  list.setGeometry(0, 0, 400, 200);
  list.ColumnCount(4);
  // Of 400 pixels, the fixed column takes 100 and 25% takes another 100. The other 200 are split
  // into three shares: one is 66, rounded down, and the last column gets the remaining 134 instead
  // of 133.
  list.ColumnWidths("100, 25%, *, 2*");
  EXPECT_EQ(list.ColumnAttributesAt(0)->WidthActual(), 100);
  EXPECT_EQ(list.ColumnAttributesAt(1)->WidthActual(), 100);
  EXPECT_EQ(list.ColumnAttributesAt(2)->WidthActual(), 66);
  EXPECT_EQ(list.ColumnAttributesAt(3)->WidthActual(), 134) << "the last share takes the remainder";
  EXPECT_EQ(list.ColumnWidths(), "100, 25%, *, 2*");

  // Setting an actual width turns the column's expression into that fixed number. The last column
  // is then the only one sharing: 400 - 100 - 100 - 50 = 150.
  list.ColumnAttributesAt(2)->WidthActual(50);
  EXPECT_EQ(list.ColumnAttributesAt(2)->WidthExpression(), "50");
  EXPECT_EQ(list.ColumnAttributesAt(3)->WidthActual(), 150);
  list.ColumnAttributesAt(2)->WidthActual(-20);
  EXPECT_EQ(list.ColumnAttributesAt(2)->WidthActual(), 0) << "no width below zero";

  list.ColumnCount(5);
  EXPECT_EQ(list.ColumnAttributesAt(4)->WidthExpression(), "") << "a new column shares";
  // Dropping columns also drops their expressions from the joined text.
  list.ColumnCount(2);
  EXPECT_EQ(list.ColumnWidths(), "100, 25%");
}

TEST(ListBoxColumns, HitTestingFollowsTheScrollPositions) {
  DesktopListBox list;
  list.setGeometry(0, 0, 200, 100);
  list.ColumnCount(3);
  list.ColumnWidths("100, 100, 100");
  list.HasHorizontalScrollbar(true);
  list.HasVerticalScrollbar(false);
  for (int i = 0; i < 50; ++i) list.AddRow(QString::number(i));
  // Taken from the list, so the positions below hold for any row height.
  const int rh = list.RowHeight();
  EXPECT_EQ(list.RowFromXY(5, 0), 0);
  EXPECT_EQ(list.RowFromXY(5, rh * 2 + 1), 2);
  EXPECT_EQ(list.ColumnFromXY(150, 5), 1);
  list.ScrollPosition(10);
  list.ScrollPositionX(30);
  // The same point as before is two rows below the top one, which is now row 10, so it answers 12.
  EXPECT_EQ(list.RowFromXY(5, rh * 2 + 1), 12);
  // The scroll offset is added to x: 69 + 30 = 99 is still in the first 100 pixels, 70 + 30 = 100
  // starts the second column.
  EXPECT_EQ(list.ColumnFromXY(69, 5), 0);
  EXPECT_EQ(list.ColumnFromXY(70, 5), 1);
  // The bounds are in view coordinates: 100 - 30 = 70 from the left, and row 12 stands two rows
  // below the top row 10.
  EXPECT_EQ(list.CellBoundsAt(12, 1), Rect(70, rh * 2, 100, rh));
  list.ScrollPositionX(1000);
  // Three columns of 100 in a view of 200 leave 100 to scroll.
  EXPECT_EQ(list.ScrollPositionX(), 100) << "clamped to the columns' width";
  list.ScrollPosition(1000);
  EXPECT_EQ(list.ScrollPosition(), 50 - list.VisibleRowCount());
  list.RemoveRowAt(49);
  // The view was at its end, so with one row fewer the old position would be past the new limit
  // and has to move back by one.
  EXPECT_EQ(list.ScrollPosition(), 49 - list.VisibleRowCount()) << "the view follows removals";
  EXPECT_EQ(list.ColumnFromXY(5, 200), -1) << "outside the list";
}

TEST(ListBoxColumns, NoColumnAnswersOnTheVerticalScrollBarOrPastTheColumns) {
  DesktopListBox list;
  list.setGeometry(0, 0, 200, 100);
  list.ColumnWidths("50");
  EXPECT_EQ(list.ColumnFromXY(60, 3), -1) << "right of the last column";
  // The column now fills the width, so from here on a -1 near the right edge comes from the scroll
  // bar and not from a lack of columns.
  list.ColumnWidths("*");
  EXPECT_EQ(list.ColumnFromXY(195, 3), 0) << "no rows: no scroll bar";
  // A hundred rows cannot fit into 100 pixels, which brings up the vertical bar.
  for (int i = 0; i < 100; ++i) list.AddRow("r");
  EXPECT_EQ(list.ColumnFromXY(195, 3), -1) << "the bar now covers the right edge";
  EXPECT_EQ(list.RowFromXY(195, 3), -1);
  // With auto-hiding off the bar keeps its place even when the list is empty, unlike in the empty
  // list above.
  list.AllowAutoHideScrollbars(false);
  list.RemoveAllRows();
  EXPECT_EQ(list.ColumnFromXY(195, 3), -1) << "a bar that does not hide";
}
