// The framework list box's raises that its other rows leave: the sort's
// comparisons, an edit's focus events and its typing, a folder row's
// expansion and collapse, drops from another program, a reorder drag of
// its own rows and a menu of the window's bar opened while it has the focus.

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DragItem.h"

#include "tests/controls/raisesclosed/DropSteps.h"
#include "tests/support/Drops.h"
#include "tests/support/Menus.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QString>

#include <memory>

namespace raisesclosed::dlb {

// Two columns, three rows "c", "a", "b"; with a heading "A", "B".
fw::DesktopListBox* ListOfThree(RaiseClosed& t, bool header = false) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  c->ColumnCount(2);
  c->HasHeader(header);
  if (header) {
    c->HeaderAt(0, QStringLiteral("A"));
    c->HeaderAt(1, QStringLiteral("B"));
  }
  for (const char* s : {"c", "a", "b"}) c->AddRow(QString::fromLatin1(s));
  return c;
}

// The middle of a row's first cell, as laid out now.
QPointF RowMiddle(fw::DesktopListBox* c, int64_t row) {
  const fw::Rect b = c->CellBoundsAt(row, 0);
  return {b.Left + 30, b.Top + b.Height / 2};
}

// The disclosure triangle of a top-level row.
QPointF Triangle(fw::DesktopListBox* c, int64_t row) {
  const fw::Rect b = c->CellBoundsAt(row, 0);
  return {b.Left + 8, b.Top + b.Height / 2};
}

// The editor the list opened, once it holds the focus.
QWidget* EditorOf(fw::DesktopListBox* c) {
  fw::DesktopTextField* editor = c->ActiveTextControl();
  QWidget* w = QApplication::focusWidget();
  return editor && w && (w == editor || editor->isAncestorOf(w)) ? w : nullptr;
}

// The program opens an edit of row 1 ("a") and waits for its editor's focus.
void EditRowOne(fw::DesktopListBox* c) {
  c->EditCellAt(1, 0);
  EXPECT_TRUE(kestova::test::WaitFor([c] { return EditorOf(c) != nullptr; }, 5000)) << "the editor takes the focus";
}

// Every event of an edit's end and what follows it, counted after the close.
void FollowEdit(RaiseClosed& t, fw::DesktopListBox* c) {
  c->CellFocusLost = [&t](int64_t, int) { t.After(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  c->CellTextChanged = [&t](int64_t, int) { t.After(); };
  c->SelectionChanged = [&t] { t.After(); };
}

// ---- Sorting --------------------------------------------------------------------------------------

// A click on the heading sorts: each pair is the program's to compare, and
// the first comparison asks.
Rig Comparison(RaiseClosed& t) {
  auto* c = ListOfThree(t, true);
  c->RowSelectedAt(1, true);
  c->RowComparison = [&t](int64_t, int64_t, int, int&) {
    FirstAsks(t);
    return false;
  };
  c->SelectionChanged = [&t] { t.After(); };
  return Clicked(t, c, {40, 6});
}

// ---- Editing --------------------------------------------------------------------------------------

// A click on the selected row's text cell opens its editor.
Rig FocusReceived(RaiseClosed& t) {
  auto* c = ListOfThree(t);
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
  c->RowSelectedAt(1, true);
  FollowEdit(t, c);
  c->CellFocusReceived = [&t](int64_t, int) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, RowMiddle(c, 1))};
}

enum class EditEnd { Return, Escape, Press };

// The edit the program opened ends by the editor's Return or Escape, or by
// a press on another row.
Rig FocusLost(RaiseClosed& t, EditEnd how) {
  auto* c = ListOfThree(t);
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
  FollowEdit(t, c);
  c->CellFocusLost = [&t](int64_t, int) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  EditRowOne(c);
  if (how == EditEnd::Press) return {c, ClickAt(c, RowMiddle(c, 2))};
  return {c, [c, how] {
            if (QWidget* w = EditorOf(c))
              how == EditEnd::Return ? realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"))
                                     : realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
          }};
}
Rig FocusLostByReturn(RaiseClosed& t) { return FocusLost(t, EditEnd::Return); }
Rig FocusLostByEscape(RaiseClosed& t) { return FocusLost(t, EditEnd::Escape); }
Rig FocusLostByPress(RaiseClosed& t) { return FocusLost(t, EditEnd::Press); }

// The editor's Return gives the focus back to the list: the list's own
// FocusReceived asks, and the edit's end (CellFocusLost, CellAction)
// follows only while the list stands.
Rig FocusBackAtTheEnd(RaiseClosed& t) {
  auto* c = ListOfThree(t);
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
  FollowEdit(t, c);
  t.Follow(c);
  t.OpenWindow();
  EditRowOne(c);
  c->FocusReceived = [&t] { t.Raised(); };
  return {c, [c] {
            if (QWidget* w = EditorOf(c)) realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          }};
}

enum class ProgramEnd { Sort, Removal, NewEdit };

// The program's own call ends the edit and goes on: a sort, whose
// comparisons follow, the removal of the selected edited row, whose
// selection change follows, or an edit of another cell, whose focus follows.
Rig FocusLostInCall(RaiseClosed& t, ProgramEnd how) {
  auto* c = ListOfThree(t, true);
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
  c->RowSelectedAt(1, true);
  c->SortingColumn(0);
  FollowEdit(t, c);
  c->RowComparison = [&t](int64_t, int64_t, int, int&) {
    t.After();
    return false;
  };
  c->CellFocusLost = [&t](int64_t, int) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  EditRowOne(c);
  c->CellFocusReceived = [&t](int64_t, int) { t.After(); };
  return {c, [c, how] {
            if (how == ProgramEnd::Sort) c->Sort();
            else if (how == ProgramEnd::Removal) c->RemoveRowAt(1);
            else c->EditCellAt(2, 0);
          }};
}
Rig FocusLostInSort(RaiseClosed& t) { return FocusLostInCall(t, ProgramEnd::Sort); }
Rig FocusLostInRemoval(RaiseClosed& t) { return FocusLostInCall(t, ProgramEnd::Removal); }
Rig FocusLostInNewEdit(RaiseClosed& t) { return FocusLostInCall(t, ProgramEnd::NewEdit); }

// A letter typed into the editor over its selected text "a". The letter
// differs from the text: typing "a" over "a" changes nothing, so raises
// nothing.
Rig TextChanged(RaiseClosed& t) {
  auto* c = ListOfThree(t);
  c->ColumnTypeAt(0, fw::DesktopListBox::CellTypes::TextField);
  FollowEdit(t, c);
  c->CellTextChanged = [&t](int64_t, int) { t.Raised(); };
  t.Follow(c);
  t.OpenWindow();
  EditRowOne(c);
  return {c, [c] {
            if (QWidget* w = EditorOf(c)) realinput::Key(w, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
          }};
}

// ---- Folders --------------------------------------------------------------------------------------

// Two folder rows; the first holds a child, added as it expands.
fw::DesktopListBox* Folders(RaiseClosed& t, bool firstExpanded) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  c->AllowExpandableRows(true);
  c->AddExpandableRow(QStringLiteral("one"));
  c->AddExpandableRow(QStringLiteral("two"));
  if (firstExpanded) {
    c->RowExpanded = [c](int64_t) { c->AddRow(QStringLiteral("child")); };
    c->RowExpandedAt(0, true);
  }
  c->SelectionChanged = [&t] { t.After(); };
  return c;
}

enum class Fold { Triangle, Key };

// The first folder row's triangle clicked, or the arrow key on it selected.
Rig FoldRig(RaiseClosed& t, fw::DesktopListBox* c, Fold how, int key) {
  if (how == Fold::Key) {
    c->SelectedRowIndex(0);
    return Keyed(t, c, key);
  }
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, Triangle(c, 0))};
}

Rig Expanded(RaiseClosed& t, Fold how) {
  auto* c = Folders(t, false);
  c->RowExpanded = [&t, c](int64_t) {
    c->AddRow(QStringLiteral("child"));
    t.Raised();
  };
  c->RowCollapsed = [&t](int64_t) { t.After(); };
  return FoldRig(t, c, how, Qt::Key_Right);
}
Rig ExpandedByTriangle(RaiseClosed& t) { return Expanded(t, Fold::Triangle); }
Rig ExpandedByKey(RaiseClosed& t) { return Expanded(t, Fold::Key); }

Rig Collapsed(RaiseClosed& t, Fold how) {
  auto* c = Folders(t, true);
  c->RowCollapsed = [&t](int64_t) { t.Raised(); };
  c->RowExpanded = [&t](int64_t) { t.After(); };
  return FoldRig(t, c, how, Qt::Key_Left);
}
Rig CollapsedByTriangle(RaiseClosed& t) { return Collapsed(t, Fold::Triangle); }
Rig CollapsedByKey(RaiseClosed& t) { return Collapsed(t, Fold::Key); }

// ---- Drops ----------------------------------------------------------------------------------------

using Step = ListDropStep;

// A text dragged in from another program: the drag enters over row 0,
// moves onto row 1 (or below the rows, for a drop there), and drops or
// leaves and comes back. The step under test asks the first time it comes.
Rig Dropped(RaiseClosed& t, Step which) {
  auto* c = ListOfThree(t);
  c->AcceptTextDrop();
  ArmListDrop(t, c, which);
  t.Follow(c);
  t.OpenWindow();
  const QPoint first = RowMiddle(c, 0).toPoint();
  const QPoint last = which == Step::Drop ? QPoint(60, 180) : RowMiddle(c, 1).toPoint();
  return {c, [c, which, first, last] {
            QMimeData data;
            data.setText(QStringLiteral("dropped"));
            QPointer<QWidget> held(c);
            const auto stands = [&held] { return held && held->isVisible(); };
            testdrop::Enter(c, data, first);
            if (stands()) testdrop::Move(c, data, first + QPoint(4, 0));
            if (stands()) testdrop::Move(c, data, last);
            if (!stands()) return;
            if (which == Step::Exit) {
              testdrop::Leave(c);
              if (stands()) testdrop::Enter(c, data, first);
            } else {
              testdrop::DropWhereMoved(c, data, last);
            }
          }};
}
Rig DragEnter(RaiseClosed& t) { return Dropped(t, Step::Enter); }
Rig DragOver(RaiseClosed& t) { return Dropped(t, Step::Over); }
Rig DragOverRow(RaiseClosed& t) { return Dropped(t, Step::OverRow); }
Rig DragExit(RaiseClosed& t) { return Dropped(t, Step::Exit); }
Rig DropObject(RaiseClosed& t) { return Dropped(t, Step::Drop); }
Rig DropObjectOnRow(RaiseClosed& t) { return Dropped(t, Step::DropOnRow); }

// Row 0 pressed and dragged below row 2 with a real press and moves: the
// list starts its own drag, whose platform part (the offscreen platform
// runs none) delivers the drag's steps and the drop back to the window, as
// a platform does.
Rig ReorderRows(RaiseClosed& t) {
  auto* c = ListOfThree(t);
  c->AllowRowReordering(true);
  c->DragReorderRows = [&t](int64_t, int64_t) {
    t.Raised();
    return false;
  };
  c->SelectionChanged = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const QPointF from = RowMiddle(c, 0), to = from + QPointF(0, 10);
  const fw::Rect below = c->CellBoundsAt(2, 0);
  const QPoint onto(30, int(below.Top + below.Height * 3 / 4));
  return {c, [c, from, to, onto] {
            QPointer<QWidget> held(c);
            const auto stands = [&held] { return held && held->isVisible(); };
            auto previous = fw::DragItem::SetDragHook(
                [c, stands, onto](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
                  const std::unique_ptr<QMimeData> data(item.ToMimeData());
                  testdrop::Enter(c, *data, onto - QPoint(0, 6));
                  if (stands()) testdrop::Move(c, *data, onto);
                  if (stands()) testdrop::DropWhereMoved(c, *data, onto, Qt::MoveAction);
                  return fw::DragItem::Types::Move;
                });
            realinput::Move(c, from);
            realinput::Press(c, from);
            realinput::MoveInSteps(c, from, to);
            fw::DragItem::SetDragHook(std::move(previous));
            if (held) realinput::Release(c, to);
          }};
}

// ---- The window's menu bar ------------------------------------------------------------------------

// Alt+F opens the File menu of the window's bar while the list has the
// focus: the list's MenuBarSelected asks, before the window's; no menu opens
// over the closed window.
Rig MenuBarSelected(RaiseClosed& t) {
  auto* c = ListOfThree(t);
  fw::DesktopWindow* w = c->Window();
  FileMenuOnTheBar(w);
  c->MenuBarSelected = [&t] { FirstAsks(t); };
  w->MenuBarSelected = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, MenuBarKey(t, c, w, [c] { realinput::Click(c, RowMiddle(c, 0)); })};
}

}  // namespace raisesclosed::dlb

namespace raisesclosed {

const Case kDesktopListBoxRowsCases[] = {
    {"DesktopListBox_RowComparison", dlb::Comparison},
    {"DesktopListBox_CellFocusReceived", dlb::FocusReceived},
    {"DesktopListBox_CellFocusLost", dlb::FocusLostByReturn},
    {"DesktopListBox_CellFocusLostByEscape", dlb::FocusLostByEscape},
    {"DesktopListBox_CellFocusLostByPress", dlb::FocusLostByPress},
    {"DesktopListBox_CellFocusLostInSort", dlb::FocusLostInSort},
    {"DesktopListBox_CellFocusLostInRemoval", dlb::FocusLostInRemoval},
    {"DesktopListBox_CellFocusLostInNewEdit", dlb::FocusLostInNewEdit},
    {"DesktopListBox_FocusReceivedAtTheEditsEnd", dlb::FocusBackAtTheEnd},
    {"DesktopListBox_CellTextChanged", dlb::TextChanged},
    {"DesktopListBox_RowExpanded", dlb::ExpandedByTriangle},
    {"DesktopListBox_RowExpandedByKey", dlb::ExpandedByKey},
    {"DesktopListBox_RowCollapsed", dlb::CollapsedByTriangle},
    {"DesktopListBox_RowCollapsedByKey", dlb::CollapsedByKey},
    {"DesktopListBox_DragEnter", dlb::DragEnter},
    {"DesktopListBox_DragOver", dlb::DragOver},
    {"DesktopListBox_DragOverRow", dlb::DragOverRow},
    {"DesktopListBox_DragExit", dlb::DragExit},
    {"DesktopListBox_DropObject", dlb::DropObject},
    {"DesktopListBox_DropObjectOnRow", dlb::DropObjectOnRow},
    {"DesktopListBox_DragReorderRows", dlb::ReorderRows},
    {"DesktopListBox_MenuBarSelected", dlb::MenuBarSelected},
};

INSTANTIATE_TEST_SUITE_P(DesktopListBoxRows, RaiseClosed, ::testing::ValuesIn(Rows(kDesktopListBoxRowsCases)),
                         RowName);

}  // namespace raisesclosed
