// The list box's view: what painting visits, the paint hooks, the mouse,
// keys and wheel, the heading, in-place editing and drops.

#include "tests/framework/ui/UiTestHelpers.h"

#include "framework/graphics/Graphics.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextField.h"

#include <QDragEnterEvent>
#include <QEventLoop>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <set>

using namespace fw;
using uitest::WindowTest;

namespace {

// The fixture behind the list box tests here. NewList builds the list and its window, RowPoint
// turns a row into a point to click or drop on, and Grab makes the list paint at once so that its
// hooks run inside the test.
class ListBoxView : public WindowTest {
 protected:
  // A list of `rows` rows "0", "1" ... in a window, 200 x 100 unless given.
  DesktopListBox* NewList(int rows, int width = 200, int height = 100) {
    // The window is 20 larger each way, so a list placed at 10,10 keeps a margin of 10 all round:
    // a 200 x 100 list sits in a 220 x 120 window.
    DesktopWindow* w = NewWindow(width + 20, height + 20);
    auto* list = new DesktopListBox;
    list->setGeometry(10, 10, width, height);
    w->AddControl(list);
    // Whatever rows a new list starts with go first, so that the row at index i holds the text i.
    // Tests that compare indexes with texts rely on that.
    list->RemoveAllRows();
    for (int i = 0; i < rows; ++i) list->AddRow(QString::number(i));
    window = w;
    return list;
  }
  // QWidget::grab renders the widget before it returns, so counts and logs filled by the paint
  // hooks can be read right after the call.
  QImage Grab(DesktopListBox* list) { return list->grab().toImage(); }
  // The middle of a row's first cell, in the list's coordinates.
  QPointF RowPoint(DesktopListBox* list, int64_t row, double x = 40) {
    // The vertical middle comes from the row's current bounds, so it follows the scroll position.
    // The x is passed through unchecked: the default of 40 is simply 40 in from the list's left
    // edge.
    const Rect r = list->CellBoundsAt(row, 0);
    return {x, r.Top + r.Height / 2};
  }
  // Null until NewList runs, and then the last window it made. The tests that close the window
  // from inside a handler need it.
  DesktopWindow* window = nullptr;
};

}  // namespace

// ---- Painting ----------------------------------------------------------------------------------

TEST_F(ListBoxView, PaintingVisitsTheVisibleRowsOnlyAtTheTopAndAtTheBottom) {
  DesktopListBox* list = NewList(0);
  list->ColumnCount(2);
  // With a million rows, a paint that walked all of them would show in the counts below.
  for (int i = 0; i < 1000000; ++i) list->AddRow(QString::number(i));
  std::set<int64_t> rows;
  int cells = 0;
  // The hook runs once for each cell, so the set collects distinct rows while the counter sees
  // every call. False leaves the default drawing on.
  list->PaintCellBackground = [&](Graphics&, int64_t row, int) {
    rows.insert(row);
    ++cells;
    return false;
  };
  // Rounds up so that a row cut off at the bottom edge counts: at a row height of 22, (100 + 21) /
  // 22 gives 5, though only 4 rows fit whole.
  const int64_t onScreen = (100 + list->RowHeight() - 1) / list->RowHeight();
  Grab(list);
  EXPECT_EQ(int64_t(rows.size()), onScreen);
  // Two columns make two calls a row. Together with the distinct rows above, this also rules out a
  // row being painted twice in one pass.
  EXPECT_EQ(cells, onScreen * 2);
  EXPECT_EQ(*rows.begin(), 0);

  rows.clear();
  cells = 0;
  // Asks for a position past the last possible one. The list holds it to the row count less the
  // visible rows, which puts the last row at the bottom of the view.
  list->ScrollPosition(list->RowCount());
  EXPECT_EQ(list->ScrollPosition(), list->RowCount() - list->VisibleRowCount());
  Grab(list);
  EXPECT_EQ(int64_t(rows.size()), onScreen) << "the same work at the bottom";
  EXPECT_EQ(*rows.begin(), list->ScrollPosition());
}

// Two short rows leave most of the 100 high list empty. The background hook must go on into that
// space with row indexes past the end, while the text hook stops at the last real row.
TEST_F(ListBoxView, TheEmptyRowsBelowTheLastRowArePaintedToo) {
  DesktopListBox* list = NewList(2);
  std::vector<int64_t> rows;
  std::vector<int64_t> textRows;
  list->PaintCellBackground = [&](Graphics& g, int64_t row, int) {
    rows.push_back(row);
    EXPECT_EQ(g.Height(), list->RowHeight()) << "g is the cell";
    // The single column takes the list's whole width, so the cell's Graphics is 200 wide.
    EXPECT_EQ(g.Width(), 200);
    return false;
  };
  list->PaintCellText = [&](Graphics&, int64_t row, int, double, double) {
    textRows.push_back(row);
    return false;
  };
  Grab(list);
  // An ASSERT, because rows[2] is read next and must exist.
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[2], 2) << "row 2 does not exist and is painted";
  // Comparing the whole vector also fixes the order and that each row's text is asked for once in
  // a paint.
  EXPECT_EQ(textRows, (std::vector<int64_t>{0, 1})) << "only real rows have text";
}

TEST_F(ListBoxView, TrueFromThePaintHooksSuppressesTheDefaultDrawing) {
  DesktopListBox* list = NewList(3);
  list->SelectedRowIndex(1);
  const int y1 = int(RowPoint(list, 1).y());
  QImage image = Grab(list);
  // x 150 lies well to the right of the one-digit text, so the pixel shows background and no
  // glyph. The image is read in pixels and y1 is in list coordinates, which agree at a device
  // pixel ratio of 1.
  EXPECT_EQ(Color::FromQColor(image.pixelColor(150, y1)), Color::HighlightColor())
      << "the selected row's default background";

  const Color green = Color::RGB(0, 200, 0);
  // Row 1 is the selected one, so the default background would paint the highlight there. The
  // other rows return false and keep their default background.
  list->PaintCellBackground = [&](Graphics& g, int64_t row, int) {
    if (row != 1) return false;
    g.DrawingColor(green);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return true;
  };
  // Captured by reference, so one handler serves both grabs: false from it at first, true once
  // drawText is cleared.
  bool drawText = true;
  list->PaintCellText = [&](Graphics& g, int64_t, int, double, double) {
    g.DrawingColor(Color::RGB(255, 0, 0));
    return !drawText;
  };
  // Counts strongly red pixels in the left 60 columns, from top up to but not including bottom.
  // The limit on green keeps out a white background, which is just as high in red; the green fill
  // fails on red.
  auto redPixels = [](const QImage& img, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 60; ++x)
        if (img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80) ++n;
    return n;
  };
  image = Grab(list);
  EXPECT_EQ(Color::FromQColor(image.pixelColor(150, y1)), green) << "the handler's fill stays";
  // Scanning the first row height covers row 0 alone, which is neither selected nor filled green
  // by the handler.
  const int rh = list->RowHeight();
  EXPECT_GT(redPixels(image, 0, rh), 0) << "False: the list draws the text in g's colour";
  drawText = false;
  image = Grab(list);
  EXPECT_EQ(redPixels(image, 0, rh), 0) << "True: no text";
}

// ---- Mouse ----------------------------------------------------------------------------------------

TEST_F(ListBoxView, CellPressedComesBeforeTheSelectionWithCellCoordinates) {
  DesktopListBox* list = NewList(5);
  list->ColumnCount(2);
  // Fixed widths make the cell coordinates predictable: x 130 falls 30 into column 1.
  list->ColumnWidths("100, 100");
  std::vector<std::string> log;
  bool refuse = false;
  // The selection is read inside the handler, which is how the log proves the order: it still says
  // -1 when the press is reported.
  list->CellPressed = [&](int64_t row, int column, double x, double y) {
    log.push_back(QStringLiteral("CellPressed %1 %2 at %3,%4 selected %5")
                      .arg(row).arg(column).arg(x).arg(y).arg(list->SelectedRowIndex())
                      .toStdString());
    return refuse;
  };
  list->SelectionChanged = [&] { log.push_back("SelectionChanged"); };
  const int rh = list->RowHeight();
  // Two whole rows and 3 more down is row 2 at y 3, with the list unscrolled and without a
  // heading.
  uitest::Click(list, QPointF(130, rh * 2 + 3));
  EXPECT_EQ(log, (std::vector<std::string>{"CellPressed 2 1 at 30,3 selected -1",
                                           "SelectionChanged"}));
  EXPECT_EQ(list->SelectedRowIndex(), 2);

  log.clear();
  refuse = true;
  uitest::Click(list, QPointF(10, rh * 3 + 3));
  // One entry means CellPressed was asked and SelectionChanged never followed.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(list->SelectedRowIndex(), 2) << "True keeps the list from selecting";
}

// The same click is made twice, with only RequiresSelection changed between. At y 90 it lies
// beneath both rows.
TEST_F(ListBoxView, AClickBelowTheRowsClearsTheSelectionUnlessOneIsRequired) {
  DesktopListBox* list = NewList(2);
  list->SelectedRowIndex(0);
  list->RequiresSelection(true);
  uitest::Click(list, QPointF(10, 90));
  EXPECT_EQ(list->SelectedRowIndex(), 0);
  list->RequiresSelection(false);
  int changes = 0;
  // Attached after the first click, so the count covers just the click that clears the selection.
  list->SelectionChanged = [&] { ++changes; };
  uitest::Click(list, QPointF(10, 90));
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  EXPECT_EQ(changes, 1);
}

// True from MouseDown stops the list's own handling: no CellPressed and no selection. The release
// still reaches MouseUp, with the click's coordinates.
TEST_F(ListBoxView, MouseDownTrueHandsTheWholePressToTheOwner) {
  DesktopListBox* list = NewList(3);
  std::vector<std::string> log;
  list->MouseDown = [&](double, double) { return true; };
  list->MouseUp = [&](double x, double y) {
    log.push_back(QStringLiteral("MouseUp %1,%2").arg(x).arg(y).toStdString());
  };
  list->CellPressed = [&](int64_t, int, double, double) {
    log.push_back("CellPressed");
    return false;
  };
  uitest::Click(list, QPointF(10, 5));
  EXPECT_EQ(log, (std::vector<std::string>{"MouseUp 10,5"}));
  EXPECT_EQ(list->SelectedRowIndex(), -1);
}

TEST_F(ListBoxView, ACheckBoxClickTogglesAndRaisesCellAction) {
  DesktopListBox* list = NewList(2);
  list->ColumnTypeAt(0, DesktopListBox::CellTypes::CheckBox);
  std::vector<std::string> log;
  // Logs each raise, so the single entry expected at the end shows that the click on the text
  // raised nothing.
  list->CellAction = [&](int64_t r, int c) {
    log.push_back(QStringLiteral("CellAction %1 %2").arg(r).arg(c).toStdString());
  };
  const double y = RowPoint(list, 1).y();
  uitest::Click(list, QPointF(10, y));  // the box sits 4 points in, 12 wide
  EXPECT_TRUE(list->CellCheckBoxValueAt(1, 0));
  uitest::Click(list, QPointF(100, y));  // on the text: no toggle
  EXPECT_TRUE(list->CellCheckBoxValueAt(1, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"CellAction 1 0"}));
}

TEST_F(ListBoxView, TheDisclosureTriangleExpandsAndCollapses) {
  DesktopListBox* list = NewList(0);
  list->AllowExpandableRows(true);
  list->AddExpandableRow("folder");
  // The child is added while the row expands, not beforehand. The row count therefore goes from 1
  // to 2 on expanding and back to 1 when collapsing removes the child again.
  list->RowExpanded = [&](int64_t) { list->AddRow("child"); };
  const double y = RowPoint(list, 0).y();
  // x 6 hits the triangle at the row's left edge; the second click at the same point must find it
  // again and collapse the row.
  uitest::Click(list, QPointF(6, y));
  EXPECT_EQ(list->RowCount(), 2);
  EXPECT_EQ(list->SelectedRowIndex(), -1) << "the triangle selects nothing";
  uitest::Click(list, QPointF(6, y));
  EXPECT_EQ(list->RowCount(), 1);
}

TEST_F(ListBoxView, ClicksOnTheHeadingSortAndFlipTheDirection) {
  DesktopListBox* list = NewList(0);
  list->HasHeader(true);
  list->ColumnCount(2);
  for (const char* t : {"b", "c", "a"}) list->AddRow(t);
  std::vector<int> pressed;
  // False lets the click go on to sort. The list of columns shows that the hook is asked on every
  // click, not just the first.
  list->HeaderPressed = [&](int c) {
    pressed.push_back(c);
    return false;
  };
  // Joins the first column's texts from top to bottom, so the row order reads as one word.
  auto column0 = [&] {
    QString s;
    for (int64_t r = 0; r < list->RowCount(); ++r) s += list->CellTextAt(r, 0);
    return s;
  };
  uitest::Click(list, QPointF(20, 5));
  EXPECT_EQ(column0(), "abc");
  EXPECT_EQ(list->ColumnSortDirectionAt(0), DesktopListBox::SortDirections::Ascending);
  uitest::Click(list, QPointF(20, 5));
  EXPECT_EQ(column0(), "cba");
  // The third click turns the direction back to ascending, so the two directions alternate without
  // an unsorted state between them.
  uitest::Click(list, QPointF(20, 5));
  EXPECT_EQ(column0(), "abc");
  EXPECT_EQ(pressed, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(list->RowFromXY(20, 5), -1) << "the heading is no row";
  EXPECT_EQ(list->ColumnFromXY(20, 5), 0);
}

// A click on the heading sorts only where the owner lets it: HeaderPressed
// or ColumnSorted answering True, or a column that is not sortable, leave
// the rows and the sort column as they were.
struct HeadingRefusalCase {
  // Becomes the last part of the test's name, so it must be unique within its suite and hold only
  // characters GoogleTest allows in names.
  const char* name;
  bool refuseHeader, refuseSort, notSortable;
  // ColumnSorted is raised only if the click gets that far: 1 when it is the one refusing, 0 when
  // HeaderPressed refuses or the column cannot be sorted.
  int sortedEvents;  // ColumnSorted raised
};

// Joins the list fixture with the parameter, so that TEST_P bodies can use both NewList and
// GetParam.
class HeadingRefusal : public ListBoxView, public ::testing::WithParamInterface<HeadingRefusalCase> {};

TEST_P(HeadingRefusal, KeepsTheRows) {
  const auto& c = GetParam();
  DesktopListBox* list = NewList(0);
  list->HasHeader(true);
  list->ColumnCount(2);
  for (const char* t : {"b", "c", "a"}) list->AddRow(t);
  if (c.notSortable) list->ColumnSortTypeAt(0, DesktopListBox::SortTypes::NotSortable);
  int pressed = 0, sorted = 0;
  list->HeaderPressed = [&](int) {
    ++pressed;
    return c.refuseHeader;
  };
  list->ColumnSorted = [&](int) {
    ++sorted;
    return c.refuseSort;
  };
  uitest::Click(list, QPointF(20, 5));
  // HeaderPressed is heard in all three cases, the column that is not sortable included.
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(sorted, c.sortedEvents);
  EXPECT_EQ(list->SortingColumn(), -1);
  // "bca" is the order in which the rows were added.
  EXPECT_EQ(list->CellTextAt(0, 0) + list->CellTextAt(1, 0) + list->CellTextAt(2, 0), "bca");
}

INSTANTIATE_TEST_SUITE_P(ListBoxView, HeadingRefusal,
                         ::testing::Values(HeadingRefusalCase{"HeaderPressedTrue", true, false, false, 0},
                                           HeadingRefusalCase{"ColumnSortedTrue", false, true, false, 1},
                                           HeadingRefusalCase{"NotSortable", false, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A handler of the heading that takes the pressed column away (a program
// that rebuilds its columns) leaves the click nothing to sort, by a click
// on the heading or by PressHeader, whichever handler does it.
struct HeadingHandlerCase {
  // These cases drive two suites: one whose handler removes the pressed column and one whose
  // handler closes the window.
  const char* name;
  bool inHeaderPressed;  // else in ColumnSorted
  bool byClick;          // else PressHeader
};

class HeadingHandlerTakesTheColumn : public ListBoxView, public ::testing::WithParamInterface<HeadingHandlerCase> {};

TEST_P(HeadingHandlerTakesTheColumn, AndTheClickSortsNothing) {
  DesktopListBox* list = NewList(0);
  list->HasHeader(true);
  list->ColumnCount(2);
  for (const char* t : {"b", "c", "a"}) list->AddRow(t);
  const auto& c = GetParam();
  int sorted = 0;
  list->HeaderPressed = [&](int) {
    // The click is on column 1, so cutting the count to 1 removes that very column while its press
    // is still being handled.
    if (c.inHeaderPressed) list->ColumnCount(1);
    return false;
  };
  // It returns false, which allows the sort. If nothing is sorted, that is due to the missing
  // column and not to a refusal.
  list->ColumnSorted = [&](int) {
    ++sorted;
    if (!c.inHeaderPressed) list->ColumnCount(1);
    return false;
  };
  // The second column's heading, from the middle of the list's width.
  const double x = 150;
  // A precondition of the test: were x 150 over column 0, the handlers would not be removing the
  // pressed column.
  ASSERT_EQ(list->ColumnFromXY(x, 5), 1);
  if (c.byClick)
    uitest::Click(list, QPointF(x, 5));
  else
    list->PressHeader(1);
  EXPECT_EQ(list->ColumnCount(), 1);
  // After the removal x 150 lies over the remaining column. The click must not sort that one
  // instead, so there is still no sorting column.
  EXPECT_EQ(list->SortingColumn(), -1);
  // Once HeaderPressed has taken the column away, ColumnSorted is not raised for it.
  EXPECT_EQ(sorted, c.inHeaderPressed ? 0 : 1);
  EXPECT_EQ(list->CellTextAt(0, 0) + list->CellTextAt(1, 0) + list->CellTextAt(2, 0), "bca");
}

INSTANTIATE_TEST_SUITE_P(ListBoxView, HeadingHandlerTakesTheColumn,
                         ::testing::Values(HeadingHandlerCase{"HeaderPressedByClick", true, true},
                                           HeadingHandlerCase{"ColumnSortedByClick", false, true},
                                           HeadingHandlerCase{"HeaderPressedByCode", true, false},
                                           HeadingHandlerCase{"ColumnSortedByCode", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A handler of the heading's click that asks its user while the window
// closes: the list closes in the question's loop, the click touches nothing
// of it after (the sort and its repaint included), and it is freed once
// the click is through.
class HeadingHandlerClosesTheWindow : public ListBoxView, public ::testing::WithParamInterface<HeadingHandlerCase> {};

TEST_P(HeadingHandlerClosesTheWindow, AndTheClickTouchesNothingAfter) {
  DesktopListBox* list = NewList(0);
  list->HasHeader(true);
  list->ColumnCount(2);
  for (const char* t : {"b", "c", "a"}) list->AddRow(t);
  const auto& c = GetParam();
  // A QPointer turns null when its object is destroyed, so the test can ask about the list
  // afterwards without touching freed memory.
  QPointer<DesktopListBox> held(list);
  // Runs a nested event loop inside the handler, as a modal question would. The first timer closes
  // the window within that loop, and the second ends the loop after 20 ms, so the handler returns
  // to a click whose list is already closed.
  const auto ask = [this] {
    QEventLoop asking;
    QTimer::singleShot(0, window, [this] { window->Close(); });
    QTimer::singleShot(20, &asking, &QEventLoop::quit);
    asking.exec();
  };
  list->HeaderPressed = [&](int) {
    if (c.inHeaderPressed) ask();
    return false;
  };
  list->ColumnSorted = [&](int) {
    if (!c.inHeaderPressed) ask();
    return false;
  };
  ASSERT_EQ(list->ColumnFromXY(150, 5), 1);
  // After this call the list may be gone, so the checks go through held and not through list.
  if (c.byClick)
    uitest::Click(list, QPointF(150, 5));
  else
    list->PressHeader(1);
  EXPECT_TRUE(!held || held->IsClosed()) << "the window's close takes the list";
  // The test never returns to an outer event loop, where Qt would carry out deferred deletions, so
  // they are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(held) << "and frees it once the click is through";
}

INSTANTIATE_TEST_SUITE_P(ListBoxView, HeadingHandlerClosesTheWindow,
                         ::testing::Values(HeadingHandlerCase{"HeaderPressedByClick", true, true},
                                           HeadingHandlerCase{"ColumnSortedByClick", false, true},
                                           HeadingHandlerCase{"HeaderPressedByCode", true, false},
                                           HeadingHandlerCase{"ColumnSortedByCode", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Keys and wheel -------------------------------------------------------------------------------

TEST_F(ListBoxView, ArrowKeysMoveTheSelectionAndScrollItIntoView) {
  DesktopListBox* list = NewList(50);
  list->SelectedRowIndex(0);
  const int64_t visible = list->VisibleRowCount();
  list->setFocus();
  // One press more than it takes to reach the last visible row: if 4 rows fit, the fourth press
  // selects row 4 and scrolls the list by 1.
  for (int64_t i = 0; i < visible; ++i) uitest::Key(list, Qt::Key_Down);
  EXPECT_EQ(list->SelectedRowIndex(), visible);
  EXPECT_EQ(list->ScrollPosition(), 1);
  uitest::Key(list, Qt::Key_End);
  EXPECT_EQ(list->SelectedRowIndex(), 49);
  uitest::Key(list, Qt::Key_Home);
  EXPECT_EQ(list->SelectedRowIndex(), 0);
  EXPECT_EQ(list->ScrollPosition(), 0);

  // True takes the key before the list acts on it, so the selection stays on row 0.
  list->KeyDown = [](const QString&) { return true; };
  uitest::Key(list, Qt::Key_Down);
  EXPECT_EQ(list->SelectedRowIndex(), 0) << "KeyDown took the key";
}

// A row selected in code, after a press on another: the arrows move from it.
TEST_F(ListBoxView, ArrowKeysMoveFromARowSelectedInCode) {
  DesktopListBox* list = NewList(10);
  list->setFocus();
  // Both arrows start from row 5 and must reach 6 and 4. Had they moved from the clicked row 1,
  // the results would be 2 and 0.
  for (const auto& [arrow, expected] : {std::pair{Qt::Key_Down, int64_t(6)}, std::pair{Qt::Key_Up, int64_t(4)}}) {
    // The second round must find row 1 on screen again, since its click point comes from the row's
    // current bounds.
    list->ScrollPosition(0);
    uitest::Click(list, RowPoint(list, 1));
    ASSERT_EQ(list->SelectedRowIndex(), 1);
    list->RowSelectedAt(5, true);
    ASSERT_EQ(list->SelectedRowIndex(), 5);
    uitest::Key(list, arrow);
    EXPECT_EQ(list->SelectedRowIndex(), expected);
    // The arrow replaces the selection and does not extend it.
    EXPECT_EQ(list->SelectedRowCount(), 1);
  }
}

// A delta of 120 is one notch of a common wheel and moves three rows here. A turn that cannot
// scroll any further is not taken.
TEST_F(ListBoxView, TheWheelScrollsAndPassesOnAtTheEnd) {
  DesktopListBox* list = NewList(50);
  EXPECT_TRUE(uitest::Wheel(list, QPointF(10, 10), QPoint(0, -120)));
  EXPECT_EQ(list->ScrollPosition(), 3);
  EXPECT_TRUE(uitest::Wheel(list, QPointF(10, 10), QPoint(0, 120)));
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_FALSE(uitest::Wheel(list, QPointF(10, 10), QPoint(0, 120))) << "already at the top";
}

// ---- Editing --------------------------------------------------------------------------------------

TEST_F(ListBoxView, EditingCommitsOnReturnAndCancelsOnEscape) {
  DesktopListBox* list = NewList(3);
  std::vector<std::string> log;
  list->CellFocusReceived = [&](int64_t r, int) { log.push_back("Focus " + std::to_string(r)); };
  list->CellFocusLost = [&](int64_t r, int) { log.push_back("Lost " + std::to_string(r)); };
  list->CellAction = [&](int64_t r, int) { log.push_back("Action " + std::to_string(r)); };
  // Takes the x key alone. The other keys, Return and Escape among them, go on to the editor.
  list->CellKeyDown = [&](int64_t, int, const QString& key) { return key == "x"; };
  list->EditCellAt(1, 0);
  DesktopTextField* editor = list->ActiveTextControl();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Text(), "1");
  // Keys go to the widget that holds the focus for the editor, or to the editor itself where it
  // has no proxy.
  QWidget* field = editor->focusProxy() ? editor->focusProxy() : editor;
  // Emptied first, so that the typed keys make up the whole text wherever the cursor stood.
  editor->Text("");
  uitest::Key(field, Qt::Key_A, "a");
  uitest::Key(field, Qt::Key_X, "x");  // taken by CellKeyDown
  EXPECT_EQ(editor->Text(), "a");
  uitest::Key(field, Qt::Key_Return, "\r");
  EXPECT_EQ(list->ActiveTextControl(), nullptr);
  EXPECT_EQ(list->CellTextAt(1, 0), "a");
  // The action comes last, after the editor has given up the cell.
  EXPECT_EQ(log, (std::vector<std::string>{"Focus 1", "Lost 1", "Action 1"}));

  log.clear();
  list->EditCellAt(2, 0);
  field = list->ActiveTextControl()->focusProxy();
  uitest::Key(field, Qt::Key_B, "b");
  uitest::Key(field, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(list->CellTextAt(2, 0), "2") << "Escape keeps the old text";
  // Escape ends the editing with a focus loss but without an action, as nothing was changed.
  EXPECT_EQ(log, (std::vector<std::string>{"Focus 2", "Lost 2"}));
}

TEST_F(ListBoxView, AHundredThousandCharactersGoThroughTheEditorUnchanged) {
  DesktopListBox* list = NewList(3);
  QString value;
  // Repeats a to z. The last index is 99999, and 99999 % 26 is 3, so the text ends in "abcd" and a
  // lost or shifted piece would show in the comparison.
  for (int i = 0; i < 100000; ++i) value += QChar(u'a' + i % 26);
  list->CellTextAt(1, 0, value);
  list->EditCellAt(1, 0);
  DesktopTextField* editor = list->ActiveTextControl();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Text(), value);
  QWidget* field = editor->focusProxy() ? editor->focusProxy() : editor;
  // Moves the cursor to the end, so the z is appended and does not replace or split the text.
  uitest::Key(field, Qt::Key_End, {});
  uitest::Key(field, Qt::Key_Z, "z");
  uitest::Key(field, Qt::Key_Return, "\r");
  EXPECT_EQ(list->CellTextAt(1, 0), value + "z");
}

// ---- Drops ----------------------------------------------------------------------------------------

namespace {
// One helper for the enter, move and drop events, whose constructors take the same arguments. The
// answer is whether the event came back accepted.
template <typename E>
bool Send(QWidget* w, QPointF p, const QMimeData* data) {
  // The event can live on the stack because sendEvent delivers it before returning. The mime data
  // stays the caller's.
  E e(p.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
  return e.isAccepted();
}
}  // namespace

TEST_F(ListBoxView, DropsReportTheirRowAndLocation) {
  DesktopListBox* list = NewList(3);
  QMimeData text;
  text.setText("dropped");
  EXPECT_FALSE(Send<QDragEnterEvent>(list, RowPoint(list, 1), &text)) << "text not accepted yet";

  list->AcceptTextDrop();
  std::vector<std::string> log;
  // False from DragEnter and DragOverRow lets the drag go on; the last part of this test shows
  // true refusing it.
  list->DragEnter = [&](DragItem& item, DragItem::Types) {
    log.push_back("DragEnter " + item.Text().toStdString());
    return false;
  };
  // Row and location arrive already worked out by the list. They are references, so a handler can
  // change them; this one only logs them.
  list->DragOverRow = [&](double, double, DragItem&, DragItem::Types, int64_t& row, int64_t&,
                          DesktopListBox::DropLocations& location) {
    log.push_back(QStringLiteral("DragOverRow %1 %2").arg(row).arg(int(location)).toStdString());
    return false;
  };
  list->DropObjectOnRow = [&](double, double, DragItem& item, DragItem::Types, int64_t row,
                              int64_t parent, DesktopListBox::DropLocations location) {
    log.push_back(QStringLiteral("DropObjectOnRow %1 %2 %3 %4")
                      .arg(item.Text()).arg(row).arg(parent).arg(int(location)).toStdString());
  };
  list->DropObject = [&](DragItem&, DragItem::Types) { log.push_back("DropObject"); };
  EXPECT_TRUE(Send<QDragEnterEvent>(list, RowPoint(list, 1), &text));
  EXPECT_TRUE(Send<QDragMoveEvent>(list, RowPoint(list, 1), &text));
  EXPECT_TRUE(Send<QDropEvent>(list, RowPoint(list, 1), &text));
  // The middle of row 1 gives row 1 with location 0, and the row has no parent, hence -1.
  // DropObject stays silent because the drop hit a row.
  EXPECT_EQ(log, (std::vector<std::string>{"DragEnter dropped", "DragOverRow 1 0",
                                           "DropObjectOnRow dropped 1 -1 0"}));

  log.clear();
  Send<QDragEnterEvent>(list, QPointF(10, 90), &text);
  Send<QDragMoveEvent>(list, QPointF(10, 90), &text);
  Send<QDropEvent>(list, QPointF(10, 90), &text);
  // Under the last row there is no row to name: the row is -1, the location is 2, and the drop is
  // reported by DropObject without a row.
  EXPECT_EQ(log, (std::vector<std::string>{"DragEnter dropped", "DragOverRow -1 2", "DropObject"}))
      << "below the rows";

  log.clear();
  list->DragOverRow = [&](double, double, DragItem&, DragItem::Types, int64_t&, int64_t&,
                          DesktopListBox::DropLocations&) { return true; };
  Send<QDragEnterEvent>(list, RowPoint(list, 0), &text);
  EXPECT_FALSE(Send<QDragMoveEvent>(list, RowPoint(list, 0), &text)) << "refused by DragOverRow";
}

TEST_F(ListBoxView, RowsDroppedOnTheirOwnListAreReordered) {
  DesktopListBox* list = NewList(4);
  list->AllowRowReordering(true);
  // What a row drag of rows 0 and 1 of this list carries.
  QMimeData rows;
  // The payload is the source list's address as a decimal number, followed by the dragged row
  // indexes. The address is how a list knows its own rows.
  rows.setData("application/x-kestova-listbox-rows",
               (QString::number(quintptr(list)) + ",0,1").toUtf8());
  // The middle of row 2 plus a quarter of its height is three quarters of the way down, in the
  // lower half, so the drop goes after row 2.
  const QPointF belowRow2 = RowPoint(list, 2) + QPointF(0, list->RowHeight() / 4.0);
  int64_t reportedPosition = -1;
  // False leaves the move to the list; the handler only records the position it was offered.
  list->DragReorderRows = [&](int64_t position, int64_t) {
    reportedPosition = position;
    return false;
  };
  ASSERT_TRUE(Send<QDragEnterEvent>(list, belowRow2, &rows));
  Send<QDragMoveEvent>(list, belowRow2, &rows);
  Send<QDropEvent>(list, belowRow2, &rows);
  EXPECT_EQ(reportedPosition, 3);
  QString order;
  for (int64_t r = 0; r < list->RowCount(); ++r) order += list->CellTextAt(r, 0);
  // Position 3 counts the rows as they were before the move. From 0123, rows 0 and 1 are taken out
  // and put back before row 3, which gives 2013.
  EXPECT_EQ(order, "2013");

  QMimeData foreign;
  // The number in front is not this list's address, so the drag is refused on entering, although
  // the format is right and row 0 exists.
  foreign.setData("application/x-kestova-listbox-rows", "12345,0");
  EXPECT_FALSE(Send<QDragEnterEvent>(list, belowRow2, &foreign)) << "rows of another list";
}
