// A control's own pop-up menu, or its modal editor, runs a nested event
// loop; a timer that fires inside it may close the control's window, which
// deletes itself there with the control, or the program may take out the
// item the menu was opened for. Each row: a real press opens the control's
// real menu, and while it is up the window closes (then an entry is chosen,
// or the menu dismissed) or the item leaves the control (then an entry is
// chosen): the program goes on, and nothing is raised from the control that
// went or for the item that left. The guards: the menu used with nothing
// closed raises once, and a handler that closes the window after the menu
// ends the control as any close does.

#include "controls/commandbar/KestovaCommandBar.h"
#include "controls/commandbar/KestovaCommandBarItem.h"
#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/propertylist/KestovaPropertyList.h"
#include "controls/propertylist/PropertyListChild.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "controls/ribbon/KestovaRibbonTree.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/segbutton/KestovaSegButton.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/textfield/KestovaTextField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Pair.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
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
  // ends it with a choice (by default it is closed).
  bool modal = false;
  std::function<void(QWidget*)> chooseModal = [](QWidget* w) { w->close(); };
};

struct Case {
  const char* name;
  std::function<Rig(MenuWait&)> build;
  bool hasItem;  // a row where the item leaves
};

struct Row {
  Case c;
  Way way;
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.c.name << "/" << Name(r.way); }
};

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

class MenuWait : public kestova::test::ControlTest, public ::testing::WithParamInterface<Row> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  void OpenWindow() { Open(); }
  // Every handler of the choice calls this.
  void Raised() {
    ++raised;
    if (closeOnRaise && window_) window_->Close();
  }
  fw::DesktopWindow* Window() { return window_; }
  int raised = 0;
  bool closeOnRaise = false;

 protected:
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(nullptr);
    delete timers;
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ControlTest::TearDown();
  }
  // Runs act on the menu once the control has gone with its window (or a
  // bound has passed), from a timer inside the menu's loop.
  void WhenGone(QPointer<QWidget> control, QObject* context, std::function<void()> act) {
    auto* poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, control, act, since = QElapsedTimer()]() mutable {
      if (!since.isValid()) since.start();
      if (control && since.elapsed() < testmenu::kBoundMilliseconds) return;
      poll->stop();
      poll->deleteLater();
      act();
    });
    poll->start();
  }
  QObject* timers = new QObject;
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
  return {ribbon, [ribbon, p] { PressAndRelease(ribbon, p); }, "Two", {}};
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

Rig TaskListCard(MenuWait& t) {
  auto* list = t.Place<KestovaTaskList>(10, 10, 300, 400);
  for (int i = 0; i < 3; ++i) list->AddItem(fw::New<KestovaTaskListItem>(QString(), QString(), true, true));
  const auto card = list->Item(1);
  card->Menu(MenuOf({"One", "Two"}));
  list->ItemMenuAction = [&t](const KestovaTaskList::ItemRef&, const MenuRef&) { t.Raised(); };
  t.OpenWindow();
  // The card's buttons appear once the pointer is over it.
  const auto centre = [list](const fw::Rect& r) {
    const double s = list->ScaleFactor();
    return QPointF((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
  };
  const auto check = list->PartBounds(card, KestovaTaskList::Part::Check);
  EXPECT_TRUE(check);
  const QPointF over = centre(check.value_or(fw::Rect()));
  return {list,
          [list, card, over, centre] {
            testinput::Hover(list, over);
            testinput::Hover(list, over);
            const auto menu = list->PartBounds(card, KestovaTaskList::Part::Menu);
            EXPECT_TRUE(menu) << "the card shows its menu button";
            const QPointF p = centre(menu.value_or(fw::Rect()));
            testinput::Hover(list, p);
            PressAndRelease(list, p);
          },
          "Two", [list, card] { list->RemoveItem(card); }};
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

Rig GridShowMenu(MenuWait& t) {
  auto* grid = t.Place<KestovaGrid>(10, 10, 400, 300);
  grid->HasScrollbars(false);
  grid->AddColumn(fw::New<KestovaGridColumn>("v", "v", "100"));
  for (int i = 0; i < 3; ++i) {
    auto row = fw::New<KestovaGridRow>(nullptr, -1);
    row->Value("v", i);
    grid->AddRow(row);
  }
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

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"CommandBarButton", CommandBarButton, true},
      {"CommandBarMenu", CommandBarMenu, false},
      {"RibbonSmallButton", RibbonSmallButton, false},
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
      WhenGone(control, menu, [menu, choose, way] {
        if (way == Way::ClosedThenChosen) return choose();
        if (menu) testmenu::EscapeMenu(menu);
      });
    });
  } else {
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
  // The window's deletion after a close the handler asked for.
  QElapsedTimer since;
  since.start();
  while (closeOnRaise && control && since.elapsed() < testmenu::kBoundMilliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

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
