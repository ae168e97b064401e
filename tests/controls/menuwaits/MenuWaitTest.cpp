// A control's own pop-up menu, or its modal editor, runs a nested event
// loop; a timer that fires inside it may close the control's window, which
// deletes itself there with the control, or the program may take out the
// item the menu was opened for. So do the platform's colour, file and
// printer dialogs a control or a handler opens, and the program's own
// question (a message) a handler asks from inside one of the control's
// events. Each row: a real press opens the control's real menu or dialog,
// and while it is up the window closes (then an entry is chosen, or the
// menu or dialog dismissed) or the item leaves the control (then an entry is
// chosen): the program goes on, a menu closes with its control before any
// input, and nothing is raised from the control that went or for the item
// that left. The guards: the menu or dialog used with nothing closed raises
// once, and a handler that closes the window after the wait ends the
// control as any close does.

#include "app/home/HomeSearch.h"
#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "demos/simpleeditor/SimpleEditorDialogs.h"

#include "framework/core/FreeAfterWaits.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Pair.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Waiting.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using MenuRef = fw::Ref<fw::DesktopMenuItem>;

// What happens while the menu (or the modal editor) is up.
enum class Way {
  Chosen,                 // nothing: the entry is chosen
  ClosedThenChosen,       // the window closes, then the entry is chosen
  ClosedThenDismissed,    // the window closes, then the menu is dismissed
  ItemRemovedThenChosen,  // the program takes the item out, then the entry is chosen
  ClosedAfterChoice,      // the handler of the choice closes the window
};

const char* Name(Way w) {
  switch (w) {
    case Way::Chosen: return "Chosen";
    case Way::ClosedThenChosen: return "ClosedThenChosen";
    case Way::ClosedThenDismissed: return "ClosedThenDismissed";
    case Way::ItemRemovedThenChosen: return "ItemRemovedThenChosen";
    case Way::ClosedAfterChoice: return "ClosedAfterChoice";
  }
  return "?";
}

bool Closes(Way w) { return w == Way::ClosedThenChosen || w == Way::ClosedThenDismissed; }

class MenuWait;

// How the user ends a modal with a choice: the colour dialog with its
// colour, a file dialog with the temporary folder, a message with its action
// button; any other window (an editor) is closed.
void AnswerModal(QWidget* w) {
  if (auto* colour = qobject_cast<QColorDialog*>(w)) {
    colour->setCurrentColor(QColor(10, 20, 30));
    static_cast<QDialog*>(colour)->done(QDialog::Accepted);
  } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
    files->setDirectory(QDir::tempPath());
    static_cast<QDialog*>(files)->done(QDialog::Accepted);
  } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QMessageBox::AcceptRole) return b->click();
    box->close();
  } else {
    w->close();
  }
}

// A control set up on the test window with its menu.
struct Rig {
  QWidget* control = nullptr;
  // The real press that opens the menu (or the editor); it sends nothing
  // more once the control has gone.
  std::function<void()> open;
  QString entry;  // the entry chosen
  // The program taking out the item the menu was opened for.
  std::function<void()> removeItem;
  // A modal editor window or dialog instead of a menu, and how the user
  // ends it with a choice.
  bool modal = false;
  std::function<void(QWidget*)> chooseModal = AnswerModal;
  // A menu's entry chosen first, with nothing closed, whose handler then
  // runs the modal.
  QString menuFirst = {};
};

struct Case {
  const char* name;
  std::function<Rig(MenuWait&)> build;
  bool hasItem;  // a row where the item leaves
};

using Row = closewait::Row<Case, Way>;

// A press and its release at p; no release once the press has deleted the
// control (the search field's menu opens on the press).
void PressAndRelease(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
  QPointer<QWidget> held(w);
  testinput::Hover(w, p);
  if (!held) return;
  testinput::Press(w, p, b);
  if (held) testinput::Release(w, p, b);
}

fw::Ref<fw::Picture> Solid(int w, int h) {
  auto p = fw::New<fw::Picture>(w, h);
  p->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

MenuRef MenuOf(std::initializer_list<const char*> texts) {
  auto menu = fw::New<fw::DesktopMenuItem>();
  for (const char* t : texts) menu->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(t)));
  return menu;
}

// A plain canvas that offers the framework's own contextual menu.
class MenuCanvas : public fw::DesktopCanvas {};

class MenuWait : public closewait::Table<Row> {
 public:
  void OpenWindow() { Open(); }
  // Every handler of the choice calls this.
  void Raised() {
    ++raised;
    if (closeOnRaise && window_) window_->Close();
  }
  // The program's own question from a handler of control's event: Yes and
  // No, waited for on the control's behalf; Yes is the handler's choice.
  void Ask(const QObject* control) {
    fw::MessageDialog dialog;
    dialog.Message(QStringLiteral("Go on?"));
    dialog.ActionButton().Caption(QStringLiteral("Yes"));
    dialog.CancelButton().Caption(QStringLiteral("No"));
    dialog.CancelButton().Visible(true);
    const fw::MessageDialogButton* answer = dialog.ShowModal();
    if (fw::Closed(control)) return;
    if (answer == &dialog.ActionButton()) Raised();
  }
  // A scratch folder for what a case prints.
  QTemporaryDir scratch;
  fw::DesktopWindow* Window() { return window_; }
  int raised = 0;
  bool closeOnRaise = false;
  // A menu still shown once its control had gone.
  bool menuLeftUp = false;

 protected:
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(nullptr);
    Table::TearDown();
  }
  // Runs act on the menu once the control has closed with its window (or a
  // bound has passed), from a timer inside the menu's loop.
  void WhenGone(QPointer<QWidget> control, QObject* context, std::function<void()> act) {
    auto* poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, control, act, since = QElapsedTimer()]() mutable {
      if (!since.isValid()) since.start();
      if (control && !fw::Closed(control) && since.elapsed() < testmenu::kBoundMilliseconds) return;
      poll->stop();
      poll->deleteLater();
      act();
    });
    poll->start();
  }
};

// ---- The controls ---------------------------------------------------------------------------

Rig CommandBarButton(MenuWait& t) {
  auto* bar = t.Place<KestovaCommandBar>(10, 10, 50, 400);
  auto b = fw::New<KestovaCommandBarButton>(Solid(16, 16), QStringLiteral("b0"), MenuOf({"One", "Two"}));
  bar->Add(b);
  bar->ButtonMenuPressed = [&t](const KestovaCommandBar::ButtonRef&, const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  const fw::Rect r = *bar->ItemBounds(0);
  return {bar, [bar, r] { PressAndRelease(bar, {r.Left + r.Width / 2, r.Top + r.Height / 2}); }, "Two",
          [bar] { bar->Remove(0); }};
}

Rig CommandBarMenu(MenuWait& t) {
  auto* bar = t.Place<KestovaCommandBar>(10, 10, 50, 400);
  bar->Menu(MenuOf({"One", "Two"}));
  bar->MenuPressed = [&t](const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  const fw::Rect r = *bar->MenuBounds();
  return {bar, [bar, r] { PressAndRelease(bar, {r.Left + r.Width / 2, r.Top + r.Height / 2}); }, "Two", {}};
}

Rig RibbonSmallButton(MenuWait& t) {
  auto* ribbon = t.Place<KestovaRibbon>(20, 10, 400, 100);
  auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
  auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group"));
  auto button = fw::New<KestovaRibbonButtonSmall>(QStringLiteral("Small"), Solid(16, 16));
  button->Menu(MenuOf({"One", "Two"}));
  group->AddItem(button);
  tab->AddGroup(group);
  ribbon->AddTab(tab);
  ribbon->SelectedTab(tab);
  ribbon->ButtonMenu = [&t](const KestovaRibbon::ButtonRef&, const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  QCoreApplication::processEvents();
  // Where the drawing put the button: the first point whose move hovers it.
  KestovaRibbon::ItemRef hovered;
  ribbon->ItemHover = [&hovered](const KestovaRibbon::ItemRef& i) { hovered = i; };
  std::optional<QPointF> at;
  for (int y = 26; y < 100 && !at; y += 3)
    for (int x = 2; x < 400 && !at; x += 3) {
      testinput::Hover(ribbon, QPointF(x, y));
      if (hovered == button) at = QPointF(x + 3, y + 3);
    }
  ribbon->ItemHover = nullptr;
  EXPECT_TRUE(at) << "the button is drawn";
  const QPointF p = at.value_or(QPointF(0, 0));
  return {ribbon, [ribbon, p] { PressAndRelease(ribbon, p); }, "Two", [group] { group->Remove(0); }};
}

// A column too short for its four buttons: a press on it opens the menu of
// those it hides.
Rig RibbonOverflowButton(MenuWait& t) {
  auto* ribbon = t.Place<KestovaRibbon>(20, 10, 400, 100);
  auto tab = fw::New<KestovaRibbonTab>(QStringLiteral("Home"));
  auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Group"));
  auto column = fw::New<KestovaRibbonColumn>();
  for (int i = 0; i < 4; ++i)
    column->AddItem(fw::New<KestovaRibbonButtonSmall>(QStringLiteral("S%1").arg(i), Solid(16, 16)));
  group->AddItem(column);
  tab->AddGroup(group);
  ribbon->AddTab(tab);
  ribbon->SelectedTab(tab);
  ribbon->ButtonClick = [&t](const KestovaRibbon::ButtonRef&) { t.Raised(); };
  t.OpenWindow();
  QCoreApplication::processEvents();
  EXPECT_FALSE(column->hiddenItems.empty()) << "the column hides a button";
  const auto hidden = column->hiddenItems.empty() ? nullptr : fw::As<KestovaRibbonButton>(column->hiddenItems.back());
  // Where the drawing put the column: the first point whose move hovers it.
  KestovaRibbon::ItemRef hovered;
  ribbon->ItemHover = [&hovered](const KestovaRibbon::ItemRef& i) { hovered = i; };
  std::optional<QPointF> at;
  for (int y = 26; y < 100 && !at; y += 2)
    for (int x = 2; x < 400 && !at; x += 2) {
      testinput::Hover(ribbon, QPointF(x, y));
      if (hovered == column) at = QPointF(x, y);
    }
  ribbon->ItemHover = nullptr;
  EXPECT_TRUE(at) << "the column is drawn";
  const QPointF p = at.value_or(QPointF(0, 0));
  return {ribbon, [ribbon, p] { PressAndRelease(ribbon, p); }, hidden ? hidden->Caption() : QString(),
          [column] { column->Remove(column->Count() - 1); }};
}

Rig SegButtonSegment(MenuWait& t) {
  auto* b = t.Place<KestovaSegButton>(20, 20, 300, 22);
  for (const char* text : {"a", "b", "c"}) b->AddItem(fw::New<KestovaSegButtonItem>(text, nullptr, fw::Variant()));
  b->Item(1)->Menu = MenuOf({"One", "Two"});
  b->ItemMenuClicked = [&t](const KestovaSegButton::SegmentRef&, const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  const fw::Rect r = *b->Item(1)->Bounds;
  const double s = b->ScaleFactor();
  const QPointF p((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  return {b, [b, p] { PressAndRelease(b, p); }, "Two", [b] { b->RemoveItem(1); }};
}

// The card's buttons appear once the pointer is over it: the pointer is
// brought over its check, then onto the part, and pressed there.
std::function<void()> PressCardPart(KestovaTaskList* list, const KestovaTaskList::ItemRef& card,
                                    KestovaTaskList::Part part) {
  const QPointF over = closewait::CheckCentre(list, card);
  return [list, card, part, over] {
    testinput::Hover(list, over);
    testinput::Hover(list, over);
    const auto bounds = list->PartBounds(card, part);
    EXPECT_TRUE(bounds) << "the card shows the button";
    const QPointF p = closewait::PartCentre(list, bounds.value_or(fw::Rect()));
    testinput::Hover(list, p);
    PressAndRelease(list, p);
  };
}

Rig TaskListCard(MenuWait& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  for (int i = 0; i < 3; ++i) list->AddItem(fw::New<KestovaTaskListItem>(QString(), QString(), true, true));
  const auto card = list->Item(1);
  card->Menu(MenuOf({"One", "Two"}));
  list->ItemMenuAction = [&t](const KestovaTaskList::ItemRef&, const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  return {list, PressCardPart(list, card, KestovaTaskList::Part::Menu), "Two", [list, card] { list->RemoveItem(card); }};
}

Rig TextFieldMenuStrip(MenuWait& t) {
  auto* field = t.Place<KestovaTextField>(20, 20, 250, 28);
  field->Menu(MenuOf({"One", "Two"}));
  field->MenuItemSelected = [&t](const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  return {field, [field] { PressAndRelease(field, {250 - 6, 14}); }, "Two", {}};
}

Rig ThumbListContextMenu(MenuWait& t) {
  auto* list = t.Place<KestovaThumbList>(10, 10, 300, 200);
  for (int i = 0; i < 3; ++i) list->Add(fw::New<KestovaThumbListItem>(Solid(4, 4), QStringLiteral("T%1").arg(i)));
  list->ConstructContextualMenu = [](const MenuRef& base, const KestovaThumbList::ItemRef&, int64_t, int64_t) {
    for (const char* text : {"One", "Two"}) base->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text)));
    return true;
  };
  list->ContextualMenuItemSelected = [&t](const MenuRef&, const KestovaThumbList::ItemRef&) {
    t.Raised();
    return true;
  };
  t.OpenWindow();
  QCoreApplication::processEvents();
  const auto item = list->ItemAt(1);
  EXPECT_TRUE(item->bounds) << "the item is laid out";
  const fw::Rect r = item->bounds.value_or(fw::Rect());  // points
  const QPointF p(r.Left + r.Width / 2, r.Top + r.Height / 2);
  return {list, [list, p] { PressAndRelease(list, p, Qt::RightButton); }, "Two", [list, item] { list->Remove(item); }};
}

Rig SearchFieldHistory(MenuWait& t) {
  auto* sf = t.Place<KestovaSearchField>(20, 10, 408, 39);
  sf->AddHistory("a", "b");
  sf->HistoryCleared = [&t] { t.Raised(); };
  t.OpenWindow();
  return {sf, [sf] { PressAndRelease(sf, {15, 19}); }, "Clear...", {}};
}

Rig ListboxHeaderMenu(MenuWait& t) {
  auto* list = t.Place<KestovaListbox>(10, 10, 300, 300);
  list->ColumnCount(2);
  list->ColumnWidths("100, 100");
  for (const char* text : {"b", "c", "a"}) list->AddRow(text);
  list->HeaderMenu(1, MenuOf({"One", "Two"}));
  list->HeaderMenuAction = [&t](int, fw::DesktopMenuItem&, fw::DesktopMenuItem&) { t.Raised(); };
  t.OpenWindow();
  QWidget* header = list->cnvHeader();
  return {list, [header] { PressAndRelease(header, {177, 10}); }, "Two", {}};
}

// A grid of one column and three rows, each row's value given by its number.
KestovaGrid* ThreeRowGrid(MenuWait& t, const char* column, const std::function<fw::Variant(int)>& value) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  grid->AddColumn(fw::New<KestovaGridColumn>(column, column, "100"));
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value(column, value(i));
    grid->AddRow(row);
  }
  return grid;
}

Rig GridShowMenu(MenuWait& t) {
  auto* grid = ThreeRowGrid(t, "v", [](int i) { return fw::Variant(i); });
  // The owner's menu, shown from its CellClick handler.
  grid->CellClick = [&t, grid](const KestovaGrid::RowRef& row, const KestovaGrid::ColumnRef& column) {
    if (const MenuRef chosen = grid->ShowMenu(MenuOf({"One", "Two"}), row, column)) t.Raised();
    return false;
  };
  t.OpenWindow();
  return {grid, [grid] { PressAndRelease(grid, {50, 30 + 24 + 12}); }, "Two", {}};
}

Rig PropertyListPopUp(MenuWait& t) {
  auto* list = t.Place<KestovaPropertyList>(10, 10, 400, 400);
  t.OpenWindow();
  auto child = fw::New<PropertyListChild>("P", "Red", PropertyListChild::Types::PopupMenu, true,
                                          std::vector<fw::Ref<fw::Pair>>{fw::New<fw::Pair>("One", "1"),
                                                                         fw::New<fw::Pair>("Two", "2")});
  auto section = PropertyListHeader::Create("S", list, true);
  section->Children = {child};
  list->Reload();
  list->ValueChange = [&t](const fw::Ref<PropertyListChild>&, const QString&) { t.Raised(); };
  QWidget* body = list->lbBody();
  const auto r = list->CellBounds(1, 1);
  const QPointF p(r->Left + 5, r->Top + 5);
  return {list, [body, p] { PressAndRelease(body, p); }, "Two", [list, section] {
            section->Children.clear();
            list->Reload();
          }};
}

// A property list whose last row, in a section of its own, opens the
// child's modal editor at a press on its value.
Rig PropertyListEditorRow(MenuWait& t, const fw::Ref<PropertyListChild>& child, const char* section) {
  Rig rig = PropertyListPopUp(t);
  auto* list = static_cast<KestovaPropertyList*>(rig.control);
  auto header = PropertyListHeader::Create(section, list, true);
  header->Children = {child};
  list->Reload();
  // The new row is the last: its section comes second.
  const int64_t row = list->ListCount() - 1;
  const auto r = list->CellBounds(row, 1);
  const QPointF p(r->Left + 5, r->Top + 5);
  QWidget* body = list->lbBody();
  rig.open = [body, p] { PressAndRelease(body, p); };
  rig.modal = true;
  rig.removeItem = [list, header] {
    header->Children.clear();
    list->Reload();
  };
  return rig;
}

Rig PropertyListLongText(MenuWait& t) {
  return PropertyListEditorRow(t, fw::New<PropertyListChild>("T", "t", PropertyListChild::Types::LongText, true), "L");
}

// The framework's own contextual menu of One and Two on control.
void OfferContextualMenu(fw::DesktopUIControl* control, MenuWait& t) {
  control->ConstructContextualMenu = [](fw::DesktopMenuItem& base, double, double) {
    for (const char* text : {"One", "Two"}) base.AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(text)));
    return true;
  };
  control->ContextualMenuItemSelected = [&t](fw::DesktopMenuItem&) {
    t.Raised();
    return true;
  };
}

Rig PropertyListFolder(MenuWait& t) {
  Rig rig = PropertyListEditorRow(t, fw::New<PropertyListChild>("D", "", PropertyListChild::Types::Folder, true), "F");
  // The folder dialog itself, its current folder taken.
  rig.chooseModal = [](QWidget* w) {
    if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
      dialog->setDirectory(QDir::tempPath());
      static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    }
  };
  return rig;
}

Rig FrameworkContextMenu(MenuWait& t) {
  auto* canvas = t.Place<MenuCanvas>(20, 20, 100, 100);
  OfferContextualMenu(canvas, t);
  t.OpenWindow();
  return {canvas,
          [canvas] {
            QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(50, 50), canvas->mapToGlobal(QPoint(50, 50)));
            QApplication::sendEvent(canvas, &asked);
          },
          "Two", {}};
}

Rig FrameworkTextFieldContextMenu(MenuWait& t) {
  auto* field = t.Place<fw::DesktopTextField>(20, 20, 200, 24);
  OfferContextualMenu(field, t);
  t.OpenWindow();
  QWidget* editor = field->findChild<QLineEdit*>();
  EXPECT_TRUE(editor);
  return {field,
          [editor] {
            QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(editor, &asked);
          },
          "Two", {}};
}

// ---- The platform's dialogs ------------------------------------------------------------------

// A double press (two presses, the second reported as the double one), no
// more once the control has gone.
void DoublePress(QWidget* w, QPointF p) {
  QPointer<QWidget> held(w);
  testinput::Hover(w, p);
  testinput::Press(w, p);
  if (held) testinput::Release(w, p);
  if (held) testinput::DoubleClick(w, p);
  if (held) testinput::Release(w, p);
}

// The property list's own colour dialog, at a double press on a colour row.
Rig PropertyListColourDialog(MenuWait& t) {
  Rig rig = PropertyListEditorRow(
      t, fw::New<PropertyListChild>("C", "#FF000000", PropertyListChild::Types::Color, true), "K");
  auto* list = static_cast<KestovaPropertyList*>(rig.control);
  list->AutoEdit(false);  // the press only selects: the double press edits
  const auto r = list->CellBounds(list->ListCount() - 1, 1);
  const QPointF p(r->Left + 5, r->Top + 5);
  QWidget* body = list->lbBody();
  rig.open = [body, p] { DoublePress(body, p); };
  return rig;
}

// A grid whose colour cell asks the colour dialog from CellClick, as the
// Grid window's does (the dialog over the active window, no wait of its own).
Rig GridColourCell(MenuWait& t) {
  auto* grid = ThreeRowGrid(t, "c", [](int) { return fw::Variant(fw::Color::RGB(200, 0, 0)); });
  grid->CellClick = [&t, grid](const KestovaGrid::RowRef& row, const KestovaGrid::ColumnRef& column) {
    fw::Color c = row->Value(QStringLiteral("c")).ColorValue();
    if (fw::Color::SelectedFromDialog(c, QStringLiteral("Select a Color"), false)) {
      grid->UpdateCell(row, column, c);
      t.Raised();
    }
    return false;
  };
  t.OpenWindow();
  return {grid, [grid] { PressAndRelease(grid, {50, 30 + 24 + 12}); }, QString(), {}, true};
}

// A push button on the window whose press runs print.
Rig PrintButton(MenuWait& t, QWidget* control, std::function<void()> print) {
  auto* button = t.Place<fw::DesktopButton>(500, 10, 100, 24);
  button->Caption(QStringLiteral("Print"));
  const QString pdf = t.scratch.filePath(QStringLiteral("printed.pdf"));
  button->Pressed = [&t, print, pdf] {
    print();
    // A page was drawn: the printer wrote its file.
    if (QFile(pdf).size() > 0) t.Raised();
  };
  t.OpenWindow();
  QWidget* pressed = button->findChild<QPushButton*>();
  EXPECT_TRUE(pressed);
  Rig rig{control, [pressed] { PressAndRelease(pressed, {20, 12}); }, QString(), {}, true};
  // The platform's printer dialog, printing into the scratch file.
  rig.chooseModal = [pdf](QWidget* w) {
    if (auto* dialog = qobject_cast<QPrintDialog*>(w)) {
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(pdf);
      dialog->done(QDialog::Accepted);
    }
  };
  return rig;
}

Rig CalendarPrint(MenuWait& t) {
  auto* calendar = t.Place<KestovaVuvOzodorav>(10, 10, 480, 400);
  return PrintButton(t, calendar, [calendar] { calendar->Print(KestovaVuvOzodorav::CalendarViews::Month); });
}

Rig DiffViewerPrint(MenuWait& t) {
  auto* viewer = t.Place<KestovaProDiffViewer>(10, 10, 480, 400);
  viewer->TextBase(QStringLiteral("one\ntwo\nthree\n"));
  viewer->TextCompare(QStringLiteral("one\n2\nthree\n"));
  Rig rig = PrintButton(t, viewer, [viewer] { viewer->Print(nullptr); });
  // The comparison runs on a worker: printed once it is in.
  EXPECT_TRUE(kestova::test::WaitFor([viewer] { return !viewer->isLoading(); }, 10000));
  return rig;
}

// ---- The program's own question from inside a control's event --------------------------------

Rig TabBarSelectionQuestion(MenuWait& t) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 400, 30);
  for (int i = 0; i < 3; ++i) bar->Add(fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr));
  t.OpenWindow();
  bar->SelectedIndex(0);
  QCoreApplication::processEvents();
  bar->CancelSelectionChange = [&t, bar](const KestovaTabBar::ItemRef&) {
    t.Ask(bar);
    return false;
  };
  const KestovaTabBar::ItemRef tab = bar->ItemAt(1);
  EXPECT_TRUE(tab->bounds && bar->drawingArea()) << "the tabs are laid out";
  const fw::Rect r = tab->bounds.value_or(fw::Rect());
  const QPointF p(r.Left + r.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0), 15);
  return {bar, [bar, p] { PressAndRelease(bar, p); }, QString(), {}, true};
}

Rig TabBarCloseQuestion(MenuWait& t) {
  auto* bar = t.Place<KestovaTabBar>(10, 10, 400, 30);
  for (int i = 0; i < 3; ++i) {
    auto tab = fw::New<KestovaTabBarItem>(QStringLiteral("Tab %1").arg(i), nullptr);
    tab->HasCloseButton(true);
    bar->Add(tab);
  }
  t.OpenWindow();
  bar->SelectedIndex(1);
  QCoreApplication::processEvents();
  bar->ItemCancelClose = [&t, bar](const KestovaTabBar::ItemRef&) {
    t.Ask(bar);
    return false;
  };
  const KestovaTabBar::ItemRef tab = bar->ItemAt(1);
  EXPECT_TRUE(tab->closeBounds && bar->drawingArea()) << "the close buttons are laid out";
  const fw::Rect r = tab->closeBounds.value_or(fw::Rect());
  const QPointF p(r.Left + r.Width / 2 + (bar->drawingArea() ? bar->drawingArea()->Left : 0), r.Top + r.Height / 2);
  return {bar, [bar, p] { PressAndRelease(bar, p); }, QString(), {}, true};
}

// The owner's ColorEdit asks the colour dialog at a press on a colour row.
Rig PropertyListColorEditQuestion(MenuWait& t) {
  Rig rig = PropertyListEditorRow(
      t, fw::New<PropertyListChild>("C", "#FF000000", PropertyListChild::Types::Color, true), "K");
  auto* list = static_cast<KestovaPropertyList*>(rig.control);
  list->ColorEdit = [list](const fw::Ref<PropertyListChild>& child) {
    fw::Color c = child->ValueColor();
    const bool chosen = fw::Color::SelectedFromDialog(c, QStringLiteral("Which colour?"));
    if (fw::Closed(list) || !chosen) return false;
    child->ValueColor(c);
    return true;
  };
  return rig;
}

// A handler of the field's menu asks once its entry is chosen.
Rig TextFieldMenuQuestion(MenuWait& t) {
  auto* field = t.Place<KestovaTextField>(20, 20, 250, 28);
  field->Menu(MenuOf({"One", "Two"}));
  field->MenuItemSelected = [&t, field](const MenuRef&) { t.Ask(field); };
  t.OpenWindow();
  Rig rig{field, [field] { PressAndRelease(field, {250 - 6, 14}); }, QString(), {}, true};
  rig.menuFirst = QStringLiteral("Two");
  return rig;
}

Rig GridDoubleClickQuestion(MenuWait& t) {
  auto* grid = ThreeRowGrid(t, "v", [](int i) { return fw::Variant(i); });
  grid->CellDoubleClick = [&t, grid](const KestovaGrid::RowRef&, const KestovaGrid::ColumnRef&) { t.Ask(grid); };
  t.OpenWindow();
  return {grid, [grid] { DoublePress(grid, {50, 30 + 24 + 12}); }, QString(), {}, true};
}

Rig StatusBarQuestion(MenuWait& t) {
  auto* bar = t.Place<KestovaStatusBar>(10, 10, 600, 24);
  for (const char* text : {"One", "Two", "Three"}) {
    auto item = fw::New<KestovaStatusBarItem>();
    item->Text(QString::fromLatin1(text));
    bar->AddItem(item);
  }
  bar->ItemPressed = [&t, bar](const KestovaStatusBar::ItemRef&, int64_t) { t.Ask(bar); };
  t.OpenWindow();
  QCoreApplication::processEvents();
  const KestovaStatusBar::ItemRef item = bar->Item(1);
  const QPointF p(double(item->BoundsLeft + item->BoundsRight) / 2 / bar->ScaleFactor(), 12);
  return {bar, [bar, p] { PressAndRelease(bar, p); }, QString(), {}, true};
}

Rig TreeViewRemoveQuestion(MenuWait& t) {
  auto* tree = t.Place<KestovaTreeView>(10, 20, 400, 300);
  tree->ColumnCount(1);
  for (int i = 0; i < 5; ++i)
    tree->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R%1").arg(i), true, nullptr, fw::Variant(), false,
                                               false, true, 0, true, true, false));
  tree->NodeRemove = [&t, tree](const KestovaTreeView::NodeRef&) {
    t.Ask(tree);
    return true;
  };
  t.OpenWindow();
  QCoreApplication::processEvents();
  const KestovaTreeView::NodeRef node = tree->Nodes[2];
  const std::optional<fw::Rect> icon = tree->PartBounds(node, KestovaTreeView::Part::RemoveButton);
  EXPECT_TRUE(icon && node->Bounds) << "the row shows its remove button";
  const fw::Rect r = node->Bounds.value_or(fw::Rect()), b = icon.value_or(fw::Rect());
  const QPointF p(r.Left + b.Left + b.Width / 2, r.Top + b.Top + b.Height / 2);
  return {tree, [tree, p] { PressAndRelease(tree, p); }, QString(), {}, true};
}

Rig AccordionQuestion(MenuWait& t) {
  auto* accordion = t.Place<KestovaAccordion>(10, 10, 300, 400);
  closewait::AddThreeItems(accordion);
  accordion->ItemClick = [&t, accordion](const KestovaAccordion::ItemRef&, int64_t, int64_t) {
    t.Ask(accordion);
    return false;
  };
  t.OpenWindow();
  const QPointF p = closewait::SecondHeader(accordion);
  return {accordion, [accordion, p] { PressAndRelease(accordion, p); }, QString(), {}, true};
}

Rig PanelSelectorQuestion(MenuWait& t) {
  auto* panels = t.Place<KestovaPanelSelector>(10, 10, 300, 100);
  closewait::AddThreeTiles(panels);
  panels->ItemPressed = [&t, panels](const fw::Ref<KestovaPanelSelectorItem>&, fw::Point&) {
    t.Ask(panels);
    return false;
  };
  t.OpenWindow();
  QCoreApplication::processEvents();
  const QPointF p = closewait::SecondTile(panels);
  return {panels, [panels, p] { PressAndRelease(panels, p); }, QString(), {}, true};
}

Rig DrillMenuQuestion(MenuWait& t) {
  auto* drill = t.Place<KestovaDrillMenu>(10, 10, 300, 400);
  closewait::AddThreeDrillItems(drill);
  drill->ItemExpand = [&t, drill](const KestovaDrillMenu::ItemRef&) {
    t.Ask(drill);
    return false;
  };
  t.OpenWindow();
  const fw::Rect r = drill->RowBounds(1);
  const double s = drill->ScaleFactor();
  const QPointF p((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  return {drill, [drill, p] { PressAndRelease(drill, p); }, QString(), {}, true};
}

Rig TaskListEditQuestion(MenuWait& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  for (int i = 0; i < 3; ++i)
    list->AddItem(fw::New<KestovaTaskListItem>(QStringLiteral("T%1").arg(i), QString(), true, true));
  list->Editable(true);
  list->ItemClickEdit = [&t, list](const KestovaTaskList::ItemRef&) {
    t.Ask(list);
    return false;
  };
  t.OpenWindow();
  return {list, PressCardPart(list, list->Item(1), KestovaTaskList::Part::Edit), QString(), {}, true};
}

// ---- The home window's filter and the simple editor's dialogs ------------------------------------

Rig HomeSearchFilter(MenuWait& t) {
  auto* panel = t.Place<HomeSearch>(0, 0, 650, 80);
  panel->FilterChanged = [&t](HomeSearch*) { t.Raised(); };
  t.OpenWindow();
  return {panel, [panel] { PressAndRelease(panel, {630, 40}); }, "New", {}};
}

// A button whose press asks for a link in the simple editor's dialog, made
// over the test window, which it goes with.
Rig SimpleEditorLinkDialog(MenuWait& t) {
  auto* button = t.Place<fw::DesktopButton>(20, 20, 100, 24);
  button->Caption(QStringLiteral("Link"));
  button->Pressed = [&t] {
    auto* dialog = new windowSimpleEditorAddLink(t.Window());
    QString text = QStringLiteral("a"), address = QStringLiteral("https://example.com/");
    if (dialog->Prompt(text, address, false)) t.Raised();
  };
  t.OpenWindow();
  QWidget* pressed = button->findChild<QPushButton*>();
  EXPECT_TRUE(pressed);
  Rig rig{button, [pressed] { PressAndRelease(pressed, {20, 12}); }, QString(), {}, true};
  // Its OK.
  rig.chooseModal = [](QWidget* w) {
    if (auto* dialog = dynamic_cast<SimpleEditorPromptDialog*>(w)) return dialog->btnOK()->Press();
    w->close();
  };
  return rig;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"CommandBarButton", CommandBarButton, true},
      {"CommandBarMenu", CommandBarMenu, false},
      {"RibbonSmallButton", RibbonSmallButton, true},
      {"RibbonOverflowButton", RibbonOverflowButton, true},
      {"SegButtonSegment", SegButtonSegment, true},
      {"TaskListCard", TaskListCard, true},
      {"TextFieldMenuStrip", TextFieldMenuStrip, false},
      {"ThumbListContextMenu", ThumbListContextMenu, true},
      {"SearchFieldHistory", SearchFieldHistory, false},
      {"ListboxHeaderMenu", ListboxHeaderMenu, false},
      {"GridShowMenu", GridShowMenu, false},
      {"PropertyListPopUp", PropertyListPopUp, true},
      {"PropertyListLongText", PropertyListLongText, true},
      {"PropertyListFolder", PropertyListFolder, true},
      {"FrameworkContextMenu", FrameworkContextMenu, false},
      {"FrameworkTextFieldContextMenu", FrameworkTextFieldContextMenu, false},
      {"PropertyListColourDialog", PropertyListColourDialog, true},
      {"GridColourCell", GridColourCell, false},
      {"CalendarPrint", CalendarPrint, false},
      {"DiffViewerPrint", DiffViewerPrint, false},
      {"TabBarSelectionQuestion", TabBarSelectionQuestion, false},
      {"TabBarCloseQuestion", TabBarCloseQuestion, false},
      {"PropertyListColorEditQuestion", PropertyListColorEditQuestion, false},
      {"TextFieldMenuQuestion", TextFieldMenuQuestion, false},
      {"GridDoubleClickQuestion", GridDoubleClickQuestion, false},
      {"StatusBarQuestion", StatusBarQuestion, false},
      {"TreeViewRemoveQuestion", TreeViewRemoveQuestion, false},
      {"AccordionQuestion", AccordionQuestion, false},
      {"PanelSelectorQuestion", PanelSelectorQuestion, false},
      {"DrillMenuQuestion", DrillMenuQuestion, false},
      {"TaskListEditQuestion", TaskListEditQuestion, false},
      {"HomeSearchFilter", HomeSearchFilter, false},
      {"SimpleEditorLinkDialog", SimpleEditorLinkDialog, false},
  };
  return cases;
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Case& c : Cases())
    for (Way w : {Way::Chosen, Way::ClosedThenChosen, Way::ClosedThenDismissed, Way::ItemRemovedThenChosen,
                  Way::ClosedAfterChoice})
      if (w != Way::ItemRemovedThenChosen || c.hasItem) rows.push_back({c, w});
  return rows;
}

// ---- The table ----------------------------------------------------------------------------------

TEST_P(MenuWait, NothingIsRaisedFromAControlOrForAnItemThatWentDuringTheWait) {
  const Row& row = GetParam();
  Rig rig = row.c.build(*this);
  ASSERT_TRUE(rig.control);
  QPointer<QWidget> control(rig.control);
  const Way way = row.way;
  closeOnRaise = way == Way::ClosedAfterChoice;
  bool wasUp = false;
  const QString entry = rig.entry;
  std::function<void()> removeItem = rig.removeItem;

  if (!rig.modal) {
    testmenu::WhenMenuIsUp(timers, [this, control, way, entry, removeItem, &wasUp](QMenu* m) {
      wasUp = true;
      QPointer<QMenu> menu(m);
      const auto choose = [menu, entry] {
        if (menu) testmenu::ChooseEntry(menu, entry, testmenu::Choose::Pointer);
      };
      if (way == Way::ItemRemovedThenChosen) removeItem();
      if (!Closes(way)) return choose();
      Window()->Close();
      WhenGone(control, timers, [this, menu, choose, way] {
        // What the loop has queued for the menu comes first.
        QCoreApplication::sendPostedEvents();
        if (menu && menu->isVisible()) menuLeftUp = true;
        if (way == Way::ClosedThenChosen) return choose();
        if (menu) testmenu::EscapeMenu(menu);
      });
    });
  } else {
    // A menu's entry first, whose handler runs the modal.
    if (!rig.menuFirst.isEmpty())
      testmenu::WhenMenuIsUp(timers, [entry = rig.menuFirst](QMenu* menu) {
        testmenu::ChooseEntry(menu, entry, testmenu::Choose::Pointer);
      });
    // The editor's or the dialog's own loop runs the poll once it is up.
    const std::function<void(QWidget*)> chooseModal = rig.chooseModal;
    auto* poll = new QTimer(timers);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, control, way, removeItem, chooseModal, &wasUp] {
      QPointer<QWidget> modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      poll->stop();
      wasUp = true;
      const auto choose = [modal, chooseModal] {
        if (modal) chooseModal(modal);
      };
      if (way == Way::ItemRemovedThenChosen) removeItem();
      if (!Closes(way)) return choose();
      Window()->Close();
      WhenGone(control, timers, [modal, choose, way] {
        if (way == Way::ClosedThenChosen) return choose();
        if (modal) modal->close();
      });
    });
    poll->start();
  }

  rig.open();
  EXPECT_TRUE(wasUp) << "the menu was shown";
  EXPECT_FALSE(menuLeftUp) << "the menu stayed up after its control went";
  // A window closed during the wait is freed once the press is through.
  if (Closes(way)) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window's deletion after a close the handler asked for.
  QElapsedTimer since;
  since.start();
  while (closeOnRaise && control && since.elapsed() < testmenu::kBoundMilliseconds)
    kestova::test::RunEventsFor(5);

  switch (way) {
    case Way::Chosen:
      EXPECT_EQ(raised, 1);
      EXPECT_TRUE(control);
      break;
    case Way::ClosedThenChosen:
    case Way::ClosedThenDismissed:
      EXPECT_FALSE(control) << "the control went with its window";
      EXPECT_EQ(raised, 0) << "nothing raised from a control that is gone";
      break;
    case Way::ItemRemovedThenChosen:
      EXPECT_EQ(raised, 0) << "nothing raised for an item the control no longer holds";
      EXPECT_TRUE(control);
      break;
    case Way::ClosedAfterChoice:
      EXPECT_EQ(raised, 1);
      EXPECT_FALSE(control) << "closed by the handler";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, MenuWait, ::testing::ValuesIn(Rows()), [](const auto& info) {
  return std::string(info.param.c.name) + "_" + Name(info.param.way);
});

}  // namespace
