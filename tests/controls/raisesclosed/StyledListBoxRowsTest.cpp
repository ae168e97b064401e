// Rows of the styled list box: in-place edits begun by a press on a
// selected cell, the disclosure triangle and the arrow keys, the header's
// resize zone and menu zone, the sort's comparisons, the focus, a row's drag
// and drops from another program onto the rows, and a menu of the window's
// bar opened while the list has the focus. The fixture and the check
// are tests/support/RaiseClosed.h.

#include "controls/listbox/KestovaListbox.h"

#include "framework/core/Ref.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/DragItem.h"

#include "tests/controls/raisesclosed/DropSteps.h"
#include "tests/support/Drops.h"
#include "tests/support/Menus.h"
#include "tests/controls/raisesclosed/RowSteps.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace raisesclosed::styledlistbox {

// Three rows of 20 points and no heading: row r's first cell is centred at
// (40, 1 + 20 * (r + 0.5)) on the list (its frame is a point wide).
constexpr double kRow = 20;
QPointF RowAt(int row, double x = 40) { return {x, 1 + kRow * (row + 0.5)}; }

KestovaListbox* Three(RaiseClosed& t) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 120);
  c->HasHeading(false);
  c->DefaultRowHeight(int(kRow));
  for (const char* s : {"a", "b", "c"}) c->AddRow(QString::fromLatin1(s));
  return c;
}

// ---- Edits ---------------------------------------------------------------------------------------

// The cell's editor while it holds the focus; none otherwise.
QWidget* FocusedEditor(KestovaListbox* c) {
  fw::DesktopListBox* body = c->lbBody();
  QWidget* editor = body ? body->ActiveTextControl() : nullptr;
  QWidget* focus = QApplication::focusWidget();
  return editor && focus && (focus == editor || editor->isAncestorOf(focus)) ? focus : nullptr;
}

// Row 1 of a text column, selected: a press on it begins its edit.
KestovaListbox* Editable(RaiseClosed& t) {
  auto* c = Three(t);
  c->ColumnType(0, KestovaListbox::CellTypes::TextField);
  c->Selected(1, true);
  return c;
}

// The press on the selected cell opens its editor; once the editor holds
// the focus, the key is typed into it (where the list still stands).
std::function<void()> PressThenKey(KestovaListbox* c, int key, QString text) {
  return [c, key, text] {
    QPointer<KestovaListbox> held(c);
    PressAt(c, RowAt(1));
    if (!held || !held->isVisible()) return;
    EXPECT_TRUE(kestova::test::WaitFor([c] { return FocusedEditor(c) != nullptr; }, 5000))
        << "the editor takes the focus";
    if (QWidget* w = FocusedEditor(c)) realinput::Key(w, key, Qt::NoModifier, text);
  };
}

// The press that opens the editor: the cell's focus asks.
Rig CellGotFocus(RaiseClosed& t) {
  auto* c = Editable(t);
  c->CellGotFocus = [&t](int64_t, int) { t.Raised(); };
  c->CellKeyDown = [&t](int64_t, int, const QString&) {
    t.After();
    return false;
  };
  c->CellLostFocus = [&t](int64_t, int) { t.After(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  c->Change = [&t] { t.After(); };
  return Clicked(t, c, RowAt(1));
}

// A letter typed into the editor: its text's change asks.
Rig CellTextChange(RaiseClosed& t) {
  auto* c = Editable(t);
  c->CellTextChange = [&t](int64_t, int) { t.Raised(); };
  c->CellLostFocus = [&t](int64_t, int) { t.After(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, PressThenKey(c, Qt::Key_A, QStringLiteral("a"))};
}

// Return ends the edit: the cell's focus goes (asks), then its action.
Rig CellLostFocus(RaiseClosed& t) {
  auto* c = Editable(t);
  c->CellLostFocus = [&t](int64_t, int) { t.Raised(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  c->LostFocus = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, PressThenKey(c, Qt::Key_Return, QStringLiteral("\r"))};
}

// Return ends the edit: the cell's action asks.
Rig CellAction(RaiseClosed& t) {
  auto* c = Editable(t);
  c->CellAction = [&t](int64_t, int) { t.Raised(); };
  c->Change = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, PressThenKey(c, Qt::Key_Return, QStringLiteral("\r"))};
}

// A press on another row while the cell is edited ends the edit there.
Rig CellLostFocusByPress(RaiseClosed& t) {
  auto* c = Editable(t);
  c->CellLostFocus = [&t](int64_t, int) { t.Raised(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  c->Change = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<KestovaListbox> held(c);
            PressAt(c, RowAt(1));
            if (!held || !held->isVisible()) return;
            EXPECT_TRUE(kestova::test::WaitFor([c] { return FocusedEditor(c) != nullptr; }, 5000))
                << "the editor takes the focus";
            PressAt(c, RowAt(2));
          }};
}

// Escape drops the edit: the cell's focus goes, with no action.
Rig CellLostFocusByEscape(RaiseClosed& t) {
  auto* c = Editable(t);
  c->CellLostFocus = [&t](int64_t, int) { t.Raised(); };
  c->CellAction = [&t](int64_t, int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, PressThenKey(c, Qt::Key_Escape, QString(QChar(27)))};
}

// A double press on a cell not selected yet opens its editor too: its
// second press on the row it selected, then the double press itself. The
// question takes the focus from the first editor, which ends that edit, so
// the double press opens it again; only the first asks.
Rig CellGotFocusByDoublePress(RaiseClosed& t) {
  auto* c = Three(t);
  c->ColumnType(0, KestovaListbox::CellTypes::TextField);
  c->CellGotFocus = [&t](int64_t, int) { FirstAsks(t); };
  c->DoubleClick = [&t] { t.After(); };
  c->CellLostFocus = [&t](int64_t, int) { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            realinput::Move(c, RowAt(2) - QPointF(4, 0));
            realinput::Move(c, RowAt(2));
            realinput::DoubleClick(c, RowAt(2));
          }};
}

// A press on a check box cell's box: its change is the cell's action.
Rig CellActionOfCheckBox(RaiseClosed& t) {
  auto* c = Three(t);
  c->ColumnType(0, KestovaListbox::CellTypes::CheckBox);
  c->CellAction = [&t](int64_t, int) { t.Raised(); };
  c->Change = [&t] { t.After(); };
  return Clicked(t, c, RowAt(1, 11));
}

// ---- Rows of a hierarchy -------------------------------------------------------------------------

// A folder above two rows; expanded when asked, and then selected.
KestovaListbox* Folder(RaiseClosed& t, bool expanded) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 120);
  c->HasHeading(false);
  c->DefaultRowHeight(int(kRow));
  c->Hierarchical(true);
  c->AddFolder(QStringLiteral("folder"));
  for (const char* s : {"a", "b"}) c->AddRow(QString::fromLatin1(s));
  if (expanded) c->Expanded(0, true);
  c->Selected(0, true);
  return c;
}

// The folder's disclosure triangle pressed (it opens the folder).
Rig ExpandRow(RaiseClosed& t) {
  auto* c = Folder(t, false);
  c->ExpandRow = [&t](int64_t) { t.Raised(); };
  c->Change = [&t] { t.After(); };
  c->CollapseRow = [&t](int64_t) { t.After(); };
  return Clicked(t, c, RowAt(0, 9));
}

Rig ExpandRowByKey(RaiseClosed& t) {
  auto* c = Folder(t, false);
  c->ExpandRow = [&t](int64_t) { t.Raised(); };
  c->Change = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_Right);
}

Rig CollapseRow(RaiseClosed& t) {
  auto* c = Folder(t, true);
  c->CollapseRow = [&t](int64_t) { t.Raised(); };
  c->ExpandRow = [&t](int64_t) { t.After(); };
  c->Change = [&t] { t.After(); };
  return Clicked(t, c, RowAt(0, 9));
}

Rig CollapseRowByKey(RaiseClosed& t) {
  auto* c = Folder(t, true);
  c->CollapseRow = [&t](int64_t) { t.Raised(); };
  c->Change = [&t] { t.After(); };
  return Keyed(t, c, Qt::Key_Left);
}

// ---- The header ----------------------------------------------------------------------------------

// Two columns of 100 points under a 28-point heading; the header's
// column 0 ends at x 101 on the list.
KestovaListbox* Headed(RaiseClosed& t) {
  auto* c = t.Place<KestovaListbox>(20, 20, 240, 120);
  c->ColumnCount(2);
  c->ColumnWidths(QStringLiteral("100, 100"));
  c->DefaultRowHeight(int(kRow));
  for (const char* s : {"c", "a", "b"}) c->AddRow(QString::fromLatin1(s));
  return c;
}

// The pointer led over the resize zone at column 0's right edge, pressed,
// dragged a point at a time to the right and let go there.
std::function<void()> ResizeColumn0(KestovaListbox* c) {
  return [c] {
    QPointer<KestovaListbox> held(c);
    const QPointF from(98, 14), to(130, 14);
    realinput::Move(c, from - QPointF(10, 0));
    realinput::Move(c, from);
    QCoreApplication::processEvents();
    if (!held) return;
    realinput::Press(c, from);
    for (int i = 1; i <= 8 && held && held->isVisible(); ++i) realinput::Move(c, from + (to - from) * (i / 8.0));
    if (held && held->isVisible()) realinput::Release(c, to);
  };
}

// The first step of the resize asks; the steps after it and the release
// come after it.
Rig ColumnResizing(RaiseClosed& t) {
  auto* c = Headed(t);
  c->ColumnsResizable(true);
  c->ColumnResizing = [&t](int) { FirstAsks(t); };
  c->ColumnResized = [&t](int) { t.After(); };
  c->HeaderPressed = [&t](int, bool) {
    t.After();
    return false;
  };
  c->SortColumn = [&t](int) {
    t.After();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, ResizeColumn0(c)};
}

Rig ColumnResized(RaiseClosed& t) {
  auto* c = Headed(t);
  c->ColumnsResizable(true);
  c->ColumnResized = [&t](int) { t.Raised(); };
  c->HeaderPressed = [&t](int, bool) {
    t.After();
    return false;
  };
  c->SortColumn = [&t](int) {
    t.After();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, ResizeColumn0(c)};
}

// A click in column 0's menu zone opens its menu, and the user chooses
// "Two": the menu's action asks.
Rig HeaderMenuAction(RaiseClosed& t) {
  auto* c = Headed(t);
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const char* s : {"One", "Two"}) menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(s)));
  c->HeaderMenu(0, menu);
  c->HeaderMenuAction = [&t](int, fw::DesktopMenuItem&, fw::DesktopMenuItem&) { t.Raised(); };
  c->SortColumn = [&t](int) {
    t.After();
    return false;
  };
  c->Change = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            const auto run = testmenu::ChooseWhenShown(c, QStringLiteral("Two"), testmenu::Choose::Pointer);
            ClickAt(c, {85, 14})();
            EXPECT_TRUE(run->chosen) << "the menu showed its entry";
          }};
}

// A click on column 0's header sorts by it: the first comparison of two
// rows asks, every later one comes after it.
Rig CompareRows(RaiseClosed& t) {
  auto* c = Headed(t);
  c->Selected(0, true);
  c->CompareRows = [&t](int64_t, int64_t, int, int&) {
    FirstAsks(t);
    return false;
  };
  c->Change = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, ClickAt(c, {40, 14})};
}

// The framework's list under the styled one, sorted by a click on its own
// header: the same comparisons, asked there.
Rig FrameworkRowComparison(RaiseClosed& t) {
  auto* c = t.Place<fw::DesktopListBox>(20, 20, 240, 200);
  c->ColumnCount(2);
  c->HasHeader(true);
  c->HeaderAt(0, QStringLiteral("A"));
  c->HeaderAt(1, QStringLiteral("B"));
  for (const char* s : {"c", "a", "b"}) c->AddRow(QString::fromLatin1(s));
  c->RowSelectedAt(0, true);
  c->RowComparison = [&t](int64_t, int64_t, int, int&) {
    FirstAsks(t);
    return false;
  };
  c->SelectionChanged = [&t] { t.After(); };
  return Clicked(t, c, {40, 6});
}

// ---- Focus ---------------------------------------------------------------------------------------

// Whether the focus is on w or inside it.
bool Holds(QWidget* w) {
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == w || w->isAncestorOf(focus));
}

// A field beside the list holds the focus (the window gives it its first
// control); a press on a row gives the list the focus.
Rig GotFocus(RaiseClosed& t) {
  auto* field = t.Place<fw::DesktopTextField>(20, 160, 120, 24);
  auto* c = Three(t);
  c->Change = [&t] { t.After(); };
  c->LostFocus = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  c->GotFocus = [&t] { t.Raised(); };
  return {c, [c, field] {
            field->SetFocus();
            EXPECT_TRUE(kestova::test::WaitFor([field] { return Holds(field); }, 5000))
                << "the field takes the focus";
            PressAt(c, RowAt(1));
          }};
}

// The list holds the focus; a press in a text field beside it takes it.
Rig LostFocus(RaiseClosed& t) {
  auto* c = Three(t);
  auto* field = t.Place<fw::DesktopTextField>(20, 160, 120, 24);
  c->LostFocus = [&t] { t.Raised(); };
  c->GotFocus = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c, field] {
            c->SetFocus();
            EXPECT_TRUE(kestova::test::WaitFor([c] { return Holds(c); }, 5000)) << "the list takes the focus";
            PressAt(field, {30, 12});
          }};
}

// ---- Drags ---------------------------------------------------------------------------------------

// A press on row 1 moved on past the drag distance: the row's drag is
// offered to the program, which refuses it (no drag loop runs).
Rig DragRow(RaiseClosed& t) {
  auto* c = Three(t);
  c->EnableDrag(true);
  c->DragRow = [&t](fw::DragItem&, int64_t) {
    t.Raised();
    return false;
  };
  c->Change = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  const QPointF from = RowAt(1), to = from + QPointF(30, 0);
  return {c, [c, from, to] {
            QPointer<KestovaListbox> held(c);
            realinput::Move(c, from);
            realinput::Press(c, from);
            if (held && held->isVisible()) realinput::MoveInSteps(c, from, to);
            if (held && held->isVisible()) realinput::Release(c, to);
          }};
}

// Row 0 pressed and moved past the drag distance begins the reordering
// drag. The offscreen platform runs no drag loop (its drag ends at once,
// dropping nothing), so the framework's drag hook plays it: the platform's
// drag events with the drag's own data go to the list's window, over row 2's
// lower half, and the drop there asks.
Rig DragReorderRows(RaiseClosed& t) {
  auto* c = Three(t);
  c->EnableDragReorder(true);
  c->DragReorderRows = [&t](int64_t, int64_t) {
    t.Raised();
    return false;
  };
  c->Change = [&t] { t.After(); };
  c->DragOverRow = [&t](double, double, fw::DragItem&, fw::DragItem::Types, int64_t&, int64_t&,
                        KestovaListbox::DropLocations&) {
    t.After();
    return false;
  };
  t.Follow(c);
  t.OpenWindow();
  return {c, [c] {
            QPointer<KestovaListbox> held(c);
            QPointer<QWidget> body(c->lbBody());
            const QPointF from = RowAt(0), start = from + QPointF(0, 8);
            bool dragged = false;
            const auto loop = [&dragged, body](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
              dragged = true;
              const std::unique_ptr<QMimeData> data(item.ToMimeData());
              const auto stands = [body] { return body && body->isVisible(); };
              const QPoint over(40, 12), to(40, 56);  // in rows 0 and 2 (its lower half)
              if (stands()) testdrop::Enter(body, *data, over);
              if (stands()) testdrop::Move(body, *data, over);
              if (stands()) testdrop::Move(body, *data, to);
              if (stands()) testdrop::DropWhereMoved(body, *data, to);
              return fw::DragItem::Types::Move;
            };
            struct Restore {
              fw::DragItem::DragHook previous;
              ~Restore() { fw::DragItem::SetDragHook(std::move(previous)); }
            } restore{fw::DragItem::SetDragHook(loop)};
            realinput::Move(c, from);
            realinput::Press(c, from);
            if (held && held->isVisible()) realinput::Move(c, start);  // the drag begins here
            EXPECT_TRUE(dragged) << "the drag began";
            if (held && held->isVisible()) realinput::Release(c, start);
          }};
}

// A text dragged from another program onto the rows, as the platform sends
// it to the list's window: entered, moved over row 1 twice, then dropped on
// row 1 or below the rows, or led out and back in. The step under test
// asks the first time it comes; every other step follows it.
using Step = ListDropStep;

Rig Dropped(RaiseClosed& t, Step which) {
  auto* c = Three(t);
  c->AcceptTextDrop();
  ArmListDrop(t, c, which);
  t.Follow(c);
  t.OpenWindow();
  // On the body's own points: row 1 is 20 to 40, the rows end at 60.
  fw::DesktopListBox* body = c->lbBody();
  const QPoint over(40, 30), overToo(60, 32), to = which == Step::Drop ? QPoint(60, 90) : overToo;
  return {c, [body, which, over, overToo, to] {
            QMimeData data;
            data.setText(QStringLiteral("dropped"));
            QPointer<QWidget> held(body);
            const auto stands = [&held] { return held && held->isVisible(); };
            testdrop::Enter(body, data, over);
            if (stands()) testdrop::Move(body, data, over);
            if (stands()) testdrop::Move(body, data, overToo);
            if (stands() && to != overToo) testdrop::Move(body, data, to);
            if (!stands()) return;
            if (which == Step::Exit) {
              testdrop::Leave(body);
              if (stands()) testdrop::Enter(body, data, over);
              if (stands()) testdrop::Leave(body);
            } else {
              testdrop::DropWhereMoved(body, data, to);
            }
          }};
}

// A file dragged onto the header (which takes files only): entered, moved,
// then dropped there or led out. A drop there is the list's DropObject,
// then its DropObjectOnRow with no row.
enum class HeaderStep { Enter, DropObject, DropOnRow, Exit };

Rig DroppedOnHeader(RaiseClosed& t, HeaderStep which) {
  auto* c = Headed(t);
  c->AcceptFileDrop(QString());
  const auto step = [&t, which](HeaderStep s) { s == which ? FirstAsks(t) : t.After(); };
  c->DragEnter = [step](fw::DragItem&, fw::DragItem::Types) {
    step(HeaderStep::Enter);
    return false;
  };
  c->DropObject = [step](fw::DragItem&, fw::DragItem::Types) { step(HeaderStep::DropObject); };
  c->DropObjectOnRow = [step](double, double, fw::DragItem&, fw::DragItem::Types, int64_t, int64_t,
                              KestovaListbox::DropLocations) { step(HeaderStep::DropOnRow); };
  c->DragExit = [step](fw::DragItem&, fw::DragItem::Types) { step(HeaderStep::Exit); };
  t.Follow(c);
  t.OpenWindow();
  fw::DesktopCanvas* header = c->cnvHeader();
  return {c, [header, which] {
            const auto data = testdrop::Files({QStringLiteral("/nowhere/dropped.txt")});
            QPointer<QWidget> held(header);
            const auto stands = [&held] { return held && held->isVisible(); };
            const QPoint over(40, 14), overToo(60, 14);
            testdrop::Enter(header, *data, over);
            if (stands()) testdrop::Move(header, *data, over);
            if (stands()) testdrop::Move(header, *data, overToo);
            if (!stands()) return;
            if (which == HeaderStep::Exit) testdrop::Leave(header);
            else testdrop::DropWhereMoved(header, *data, overToo);
          }};
}

Rig DragEnterOnHeader(RaiseClosed& t) { return DroppedOnHeader(t, HeaderStep::Enter); }
Rig DropObjectOnHeader(RaiseClosed& t) { return DroppedOnHeader(t, HeaderStep::DropObject); }
Rig DropObjectOnRowOnHeader(RaiseClosed& t) { return DroppedOnHeader(t, HeaderStep::DropOnRow); }
Rig DragExitOnHeader(RaiseClosed& t) { return DroppedOnHeader(t, HeaderStep::Exit); }

Rig DragEnter(RaiseClosed& t) { return Dropped(t, Step::Enter); }
Rig DragOver(RaiseClosed& t) { return Dropped(t, Step::Over); }
Rig DragOverRow(RaiseClosed& t) { return Dropped(t, Step::OverRow); }
Rig DropObjectOnRow(RaiseClosed& t) { return Dropped(t, Step::DropOnRow); }
Rig DropObject(RaiseClosed& t) { return Dropped(t, Step::Drop); }
Rig DragExit(RaiseClosed& t) { return Dropped(t, Step::Exit); }

// ---- The window's menu bar ------------------------------------------------------------------------

// Alt+F opens the File menu of the window's bar while the list has the
// focus: EnableMenuItems asks, before the window's MenuBarSelected; no menu
// opens over the closed window.
Rig EnableMenuItems(RaiseClosed& t) {
  auto* c = Three(t);
  fw::DesktopWindow* w = c->Window();
  FileMenuOnTheBar(w);
  c->EnableMenuItems = [&t] { FirstAsks(t); };
  w->MenuBarSelected = [&t] { t.After(); };
  t.Follow(c);
  t.OpenWindow();
  return {c, MenuBarKey(t, c, w, [c] { PressAt(c, RowAt(0)); })};
}

}  // namespace raisesclosed::styledlistbox

namespace raisesclosed {

const Case kStyledListBoxCases[] = {
    {"KestovaListbox_CellGotFocus", styledlistbox::CellGotFocus},
    {"KestovaListbox_CellTextChange", styledlistbox::CellTextChange},
    {"KestovaListbox_CellLostFocus", styledlistbox::CellLostFocus},
    {"KestovaListbox_CellAction", styledlistbox::CellAction},
    {"KestovaListbox_CellActionOfCheckBox", styledlistbox::CellActionOfCheckBox},
    {"KestovaListbox_CellLostFocusByPress", styledlistbox::CellLostFocusByPress},
    {"KestovaListbox_CellLostFocusByEscape", styledlistbox::CellLostFocusByEscape},
    {"KestovaListbox_CellGotFocusByDoublePress", styledlistbox::CellGotFocusByDoublePress},
    {"KestovaListbox_ExpandRow", styledlistbox::ExpandRow},
    {"KestovaListbox_ExpandRowByKey", styledlistbox::ExpandRowByKey},
    {"KestovaListbox_CollapseRow", styledlistbox::CollapseRow},
    {"KestovaListbox_CollapseRowByKey", styledlistbox::CollapseRowByKey},
    {"KestovaListbox_ColumnResizing", styledlistbox::ColumnResizing},
    {"KestovaListbox_ColumnResized", styledlistbox::ColumnResized},
    {"KestovaListbox_HeaderMenuAction", styledlistbox::HeaderMenuAction},
    {"KestovaListbox_CompareRows", styledlistbox::CompareRows},
    {"DesktopListBox_RowComparison", styledlistbox::FrameworkRowComparison},
    {"KestovaListbox_GotFocus", styledlistbox::GotFocus},
    {"KestovaListbox_LostFocus", styledlistbox::LostFocus},
    {"KestovaListbox_DragRow", styledlistbox::DragRow},
    {"KestovaListbox_DragReorderRows", styledlistbox::DragReorderRows},
    {"KestovaListbox_DragEnter", styledlistbox::DragEnter},
    {"KestovaListbox_DragOver", styledlistbox::DragOver},
    {"KestovaListbox_DragOverRow", styledlistbox::DragOverRow},
    {"KestovaListbox_DropObjectOnRow", styledlistbox::DropObjectOnRow},
    {"KestovaListbox_DropObject", styledlistbox::DropObject},
    {"KestovaListbox_DragExit", styledlistbox::DragExit},
    {"KestovaListbox_DragEnterOnHeader", styledlistbox::DragEnterOnHeader},
    {"KestovaListbox_DropObjectOnHeader", styledlistbox::DropObjectOnHeader},
    {"KestovaListbox_DropObjectOnRowOnHeader", styledlistbox::DropObjectOnRowOnHeader},
    {"KestovaListbox_DragExitOnHeader", styledlistbox::DragExitOnHeader},
    {"KestovaListbox_EnableMenuItems", styledlistbox::EnableMenuItems},
};

INSTANTIATE_TEST_SUITE_P(StyledListBox, RaiseClosed, ::testing::ValuesIn(Rows(kStyledListBoxCases)), RowName);

}  // namespace raisesclosed
