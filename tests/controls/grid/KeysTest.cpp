// The keys, the focus, Select All from the keyboard and from the menu bar,
// and the contextual menu.

#include "tests/controls/grid/GridInputSupport.h"

#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QContextMenuEvent>

using namespace gridtest;

namespace {

// Sends keystrokes, menu commands and focus changes to an opened grid and checks its cursor, its
// selection and how many selection events it raised. Focused opens the grid, sets its mode and
// gives it the focus, which decides whether a Select All command reaches the grid or the window.
// The event count runs on through a test until ForgetCounts clears it, so later expectations
// include the earlier steps.
class GridKeys : public GridInput {
 protected:
  GridProbe* Focused(int rows, KestovaGrid::SelectionModes mode = KestovaGrid::SelectionModes::Single) {
    GridProbe* g = Opened(rows);
    g->SelectionMode(mode);
    g->SetFocus();
    return g;
  }
  static bool Up(GridProbe* g, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return testinput::Key(g, Qt::Key_Up, {}, m);
  }
  static bool Down(GridProbe* g, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return testinput::Key(g, Qt::Key_Down, {}, m);
  }
  // Imitates a choice from the menu bar. The item's name, not its title, is what the window's
  // handler is registered under.
  bool SelectAllCommand() {
    auto item = fw::New<fw::DesktopMenuItem>("Select All");
    item->Name("EditSelectAll");
    return window_->HandleMenuItem(*item);
  }
};

}  // namespace

TEST_F(GridKeys, DownOnTheLastRowStaysAndSelectsItAgain) {
  GridProbe* g = Focused(10);
  g->CursorIndex(9);
  // Selecting a row away from the cursor makes the change visible: the step stays at 9, yet the
  // selection moves from 3 to 9.
  g->SelectRow(3);
  g->ForgetCounts();
  EXPECT_TRUE(Down(g));
  EXPECT_EQ(g->CursorIndex(), 9);
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{9}));
  EXPECT_EQ(g->selectionEvents, 1);
}

TEST_F(GridKeys, UpFromTheFirstRowStandsAboveItAndDownComesBack) {
  for (auto mode : {KestovaGrid::SelectionModes::Single, KestovaGrid::SelectionModes::Multiple}) {
    SCOPED_TRACE(int(mode));
    GridProbe* g = Focused(40, mode);
    // Starts scrolled down, so that the return to 0 shows.
    g->ScrollPositionY(5);
    g->CursorIndex(0);
    g->SelectRow(0);
    g->ForgetCounts();
    EXPECT_TRUE(Up(g));
    EXPECT_EQ(g->CursorIndex(), -1);
    EXPECT_TRUE(g->SelectedRows().empty());
    EXPECT_EQ(g->ScrollPositionY(), 0);
    EXPECT_TRUE(Up(g));
    EXPECT_EQ(g->CursorIndex(), -1);
    EXPECT_TRUE(Down(g));
    EXPECT_EQ(g->CursorIndex(), 0);
    EXPECT_EQ(Selected(g), (std::vector<int64_t>{0}));
    // One event for each key, including the second Up, which changed neither cursor nor selection.
    EXPECT_EQ(g->selectionEvents, 3);
    g->Close();
  }
}

TEST_F(GridKeys, ArrowsInAGridWithoutRowsStayAtMinusOne) {
  GridProbe* g = Focused(0);
  EXPECT_TRUE(Down(g));
  EXPECT_TRUE(Up(g));
  EXPECT_EQ(g->CursorIndex(), -1);
  EXPECT_TRUE(g->SelectedRows().empty());
  // Each arrow raises its event even with no row to select.
  EXPECT_EQ(g->selectionEvents, 2);
}

TEST_F(GridKeys, ShiftArrowsInMultipleModeFollowTheCursor) {
  GridProbe* g = Focused(10, KestovaGrid::SelectionModes::Multiple);
  // Fills the selection directly and leaves the cursor alone, so the cursor is then set to its
  // lower end by hand.
  for (int i : {3, 4, 5}) g->SelectedRows().push_back(g->GetRow(i));
  g->CursorIndex(5);
  // Back into the selection: the row left goes.
  EXPECT_TRUE(Up(g, Qt::ShiftModifier));
  EXPECT_EQ(g->CursorIndex(), 4);
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{3, 4}));
  // Out of it: the new current row joins at once.
  EXPECT_TRUE(Down(g, Qt::ShiftModifier));
  EXPECT_TRUE(Down(g, Qt::ShiftModifier));
  EXPECT_EQ(g->CursorIndex(), 6);
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{3, 4, 5, 6}));
  // Without Shift the cursor row alone.
  EXPECT_TRUE(Down(g));
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{7}));
}

// The grid is in Single mode, and Select All still takes every row. The key counts as not taken
// although the grid has acted on it. A plain A does nothing, while Shift held with Control changes
// nothing.
TEST_F(GridKeys, ControlASelectsEveryRowOnceAndIsNotTaken) {
  GridProbe* g = Focused(5);
  EXPECT_FALSE(testinput::Key(g, Qt::Key_A, QStringLiteral("a")));
  EXPECT_TRUE(g->SelectedRows().empty());
  EXPECT_FALSE(testinput::Key(g, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier));
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(g->selectionEvents, 1);
  g->DeselectAllRows();
  EXPECT_FALSE(testinput::Key(g, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier | Qt::ShiftModifier));
  EXPECT_EQ(g->SelectedRows().size(), 5u);
}

TEST_F(GridKeys, LeftAndRightAreNotTheGrids) {
  GridProbe* g = Focused(5);
  g->CursorIndex(2);
  g->ForgetCounts();
  // Left, right, Page Up, Page Down, Home, End, Return, Tab.
  for (int code : {28, 29, 11, 12, 1, 4, 13, 9}) EXPECT_FALSE(g->onKeyDown(QString(QChar(code)))) << code;
  EXPECT_EQ(g->CursorIndex(), 2);
  EXPECT_EQ(g->selectionEvents, 0);
}

TEST_F(GridKeys, TheSelectAllCommandGoesToTheFocusedGridBeforeTheWindow) {
  GridProbe* g = Focused(4);
  int windowHandled = 0;
  window_->AddMenuHandler("EditSelectAll", [&] {
    ++windowHandled;
    return true;
  });
  EXPECT_TRUE(SelectAllCommand());
  EXPECT_EQ(Selected(g), (std::vector<int64_t>{0, 1, 2, 3}));
  EXPECT_EQ(g->selectionEvents, 1);
  // The grid used the command up, so the window's handler did not run.
  EXPECT_EQ(windowHandled, 0);
  // Another control focused: the window's handler.
  Add<fw::DesktopTextField>(500, 10, 100, 22)->SetFocus();
  EXPECT_TRUE(SelectAllCommand());
  EXPECT_EQ(windowHandled, 1);
  EXPECT_EQ(g->selectionEvents, 1);
}

TEST_F(GridKeys, ControlASelectsOnceWhicheverPathSeesItFirst) {
  GridProbe* g = Focused(4);
  // The key first, then the menu command of the same keystroke.
  testinput::Key(g, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier, /*release=*/false);
  EXPECT_TRUE(SelectAllCommand());
  EXPECT_EQ(g->selectionEvents, 1);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  // The release ends that keystroke. Without it the next command would still be taken for its
  // echo.
  QApplication::sendEvent(g, &up);
  // A command chosen later is a Select All of its own.
  EXPECT_TRUE(SelectAllCommand());
  EXPECT_EQ(g->selectionEvents, 2);
  // The command first (the keystroke reached the window), then the key.
  auto* label = Add<fw::DesktopTextField>(500, 10, 100, 22);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  // The press goes to the text field, so the grid has not seen this keystroke when the command
  // arrives.
  QApplication::sendEvent(label, &press);
  g->SetFocus();
  EXPECT_TRUE(SelectAllCommand());
  EXPECT_EQ(g->selectionEvents, 3);
  testinput::Key(g, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
  // The command already raised the third event, so the key arriving after it adds none.
  EXPECT_EQ(g->selectionEvents, 3);
}

TEST_F(GridKeys, FocusLostIsReportedOnlyWhenTheEditorDidNotTakeIt) {
  GridProbe* g = Focused(4);
  int lost = 0;
  g->FocusLost = [&] { ++lost; };
  g->EditCell(1, 0);
  // The focus may rest on a widget inside the editor, so either place counts as the editor having
  // it.
  ASSERT_TRUE(g->EditField()->HasFocus() || g->EditField()->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(lost, 0);
  g->EditCancel();
  g->SetFocus();
  Add<fw::DesktopTextField>(500, 10, 100, 22)->SetFocus();
  // A total of one also shows that neither cancelling the edit nor focusing the grid again was
  // reported.
  EXPECT_EQ(lost, 1);
}

TEST_F(GridKeys, TheGridOffersNoContextualMenuOfItsOwn) {
  GridProbe* g = Focused(2);
  bool asked = false;
  g->ConstructContextualMenu = [&](fw::DesktopMenuItem&, double, double) {
    asked = true;
    return true;
  };
  // Sent straight to the grid, with a handler in place that would note being asked.
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(50, 50), g->mapToGlobal(QPoint(50, 50)));
  QApplication::sendEvent(g, &e);
  EXPECT_FALSE(asked);
}
