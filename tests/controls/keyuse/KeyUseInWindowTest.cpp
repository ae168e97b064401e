// The key-use table in the controls' own demonstration windows, each opened
// from its card with the window's handlers in place: the Grid, Tree View,
// List Box and Task List windows' editors with styled OK and Cancel buttons
// added to the window, the Scheduling Calendar window's held gestures, its
// Return on an event and its keyboard menu, the Tab Bar window's first bar's
// right button, the Select Group window's keyboard menu and the Option Box
// window's radio group.

#include "tests/controls/keyuse/CalendarGestures.h"
#include "tests/controls/keyuse/KeyUseRig.h"

#include "controls/grid/KestovaGrid.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "demos/choices/ChoiceDemos.h"
#include "demos/choices/windowSelectGroup.h"
#include "demos/grid/GridDemos.h"
#include "demos/grid/wndGrid.h"
#include "demos/lists/ListDemos.h"
#include "demos/lists/wndListbox.h"
#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "framework/ui/DesktopPopupMenu.h"  // the task list window's menu
#include "demos/stepbar/StepBarDemos.h"
#include "demos/stepbar/wndTaskList.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/tabbar/wndTabBar.h"
#include "demos/trees/TreeDemos.h"
#include "demos/trees/wndTreeView.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageDialog.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QRect>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace keyuse {
namespace {

class InWindow;

struct WindowRow {
  std::string name;
  const char* product;  // the card that opens the window
  std::function<demotest::WindowClassList()> classes;
  std::function<void(InWindow&)> run;
};

void PrintTo(const WindowRow& r, std::ostream* os) { *os << r.name; }

class InWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowRow> {
 public:
  fw::DesktopWindow* window = nullptr;
  DialogButtons buttons;
  std::string heard;
  template <typename W>
  W* As() const {
    return dynamic_cast<W*>(window);
  }
  void Wait(double ms) {
    Advance(ms);
    Settle();
  }

 protected:
  void SetUp() override {
    // Every question a window asks is answered Yes.
    fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.ActionButton(); });
    for (QWidget* w : QApplication::topLevelWidgets()) before_.emplace_back(w);
    SetUpWith(GetParam().classes());
    window = OpenDemo<fw::DesktopWindow>(QString::fromLatin1(GetParam().product));
    ASSERT_NE(window, nullptr);
    Advance(400);  // the window's own openings end
    Settle();
  }
  void TearDown() override {
    // A row that stopped short lets its button go.
    if (window && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window, {-10, -10});
    if (window) realinput::Move(window, {-10, -10});  // the pointer leaves for the next test
    fw::DesktopMenuItem::SetPopUpHook({});
    closeWhatTheWindowOpened();
    DemoFromMainWindow::TearDown();
    fw::MessageDialog::SetAnswerer(nullptr);
  }

 private:
  // A window the demonstration window opened and left open (the event
  // editor that Return on a calendar event opens) is closed as its user
  // would, so that it is freed with the test's own windows.
  void closeWhatTheWindowOpened() {
    const auto among = [](const auto& list, const QWidget* w) {
      for (const auto& p : list)
        if (p == w) return true;
      return false;
    };
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* left = dynamic_cast<fw::DesktopWindow*>(w);
      if (!left || left->IsClosed() || !left->isVisible() || dynamic_cast<windowMain*>(left)) continue;
      if (among(before_, left) || among(opened, left)) continue;
      left->Close();
    }
    Settle();
  }

  std::vector<QPointer<QWidget>> before_;
};

TEST_P(InWindow, DoesWhatTheKeyIsFor) {
  if (!window) return;
  GetParam().run(*this);
}

// ---- The editors, with styled OK and Cancel buttons added to the window:
// the key ends the edit as it says and presses neither button.

struct Edit {
  std::function<void()> begin;  // opens the editor, which takes the focus
  std::function<bool()> editing;
  std::function<QString()> stored;
};

void EndsTheEdit(InWindow& t, const Edit& e, int key, Qt::KeyboardModifiers mods, bool commits) {
  t.buttons.AddTo(t.window);
  t.Wait(20);
  const QString before = e.stored();
  e.begin();
  Settle();
  ASSERT_TRUE(e.editing()) << "no editor open";
  realinput::Type(t.window, QStringLiteral("typed"));
  Hold(t.window, key, mods, [&t] { t.Wait(40); });
  t.Wait(40);
  EXPECT_FALSE(e.editing());
  if (commits) {
    EXPECT_TRUE(e.stored().contains(QStringLiteral("typed"))) << e.stored().toStdString();
  } else {
    EXPECT_EQ(e.stored(), before);
  }
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
}

// The Grid window: its name cell of row 1, double-clicked, as the window
// opens its editor.
Edit GridEdit(InWindow& t) {
  KestovaGrid* grid = t.As<wndGrid>()->ggDemo();
  // The window draws its rows' heights at random: every row at the grid's
  // own height, so the row clicked stands where the test knows.
  for (int64_t i = 0; i < grid->RowCount(); ++i) grid->GetRow(i)->Height = -1;
  grid->LockUpdate(false);
  Settle();
  const auto name = QStringLiteral("name");
  return {[grid, name] {
            const double s = grid->ScaleFactor();
            const auto column = grid->GetColumnByID(name);
            const auto row = grid->GetRow(1);
            const auto first = grid->GetRow(grid->ScrollPositionY());
            const double x = (double(grid->GetColumnLeft(column)) + double(grid->GetColumnWidth(column)) / 2) / s;
            const double top = row->Bounds->Top - first->Bounds->Top + double(grid->HeaderHeight());
            const QPointF p(x, top + row->Bounds->Height / 2);
            realinput::Click(grid, p);
            realinput::DoubleClick(grid, p);
          },
          [grid] { return grid->EditingColumn() != nullptr; },
          [grid, name] { return grid->GetRow(1)->Value(name).ToString(); }};
}

// The Tree View window: "Editable Child 1", double-clicked on its text, as
// the window's tree (which takes no focus of its own) opens its editor.
Edit TreeEdit(InWindow& t) {
  KestovaTreeView* tree = t.As<wndTreeView>()->ktvMain();
  // Level 1, its Child 1, and that one's first child.
  const KestovaTreeView::NodeRef node = tree->Nodes.at(0)->Nodes.at(0)->Nodes.at(0);
  return {[tree, node] {
            ASSERT_EQ(node->Text(), QStringLiteral("Editable Child 1"));
            ASSERT_TRUE(node->Bounds);
            const QPointF p(150, node->Bounds->Center().Y);
            realinput::Move(tree, p);
            realinput::Move(tree, p + QPointF(1, 0));
            Settle();
            realinput::DoubleClick(tree, p + QPointF(1, 0));
          },
          [tree] { return tree->Editor() && tree->Editor()->Visible(); },
          [node] { return node ? node->Text() : QString(); }};
}

// The List Box window: row 2 clicked twice, which opens its first cell.
Edit ListEdit(InWindow& t) {
  KestovaListbox* list = t.As<wndListbox>()->KestovaListbox1();
  fw::DesktopListBox* body = list->lbBody();
  return {[list, body] {
            const std::optional<fw::Rect> cell = list->CellBounds(2, 0);
            ASSERT_TRUE(cell);
            const QPointF p(cell->Left + 5, cell->Top + cell->Height / 2);
            realinput::Click(body, p);
            realinput::Click(body, p);
          },
          [body] { return body->ActiveTextControl() != nullptr; }, [list] { return list->Cell(2, 0); }};
}

// The Task List window: the second card's Edit button, shown as the
// pointer rests on the card (the window refuses the first card's edit).
Edit TaskEdit(InWindow& t) {
  KestovaTaskList* list = t.As<wndTaskList>()->ktlDemo();
  const KestovaTaskList::ItemRef card = list->Item(1);
  return {[list, card] {
            ASSERT_TRUE(card && card->rect);
            const QPointF onCard = Middle(*card->rect);
            realinput::Move(list, onCard);
            realinput::Move(list, onCard + QPointF(1, 0));
            Settle();
            const std::optional<fw::Rect> b = list->PartBounds(card, KestovaTaskList::Part::Edit);
            ASSERT_TRUE(b) << "the card shows no Edit button";
            const double s = list->ScaleFactor();
            const QPointF edit((b->Left + b->Width / 2) / s, (b->Top + b->Height / 2) / s);
            realinput::Move(list, edit);
            realinput::Click(list, edit);
          },
          [list] { return list->editItem != nullptr; }, [card] { return card->Title(); }};
}

// ---- The Scheduling Calendar window: event "E" added to its calendar on
// 12 March 2024, the month shown; what the calendar raises is heard beside
// the window's handlers.

using namespace calendar;

Calendar* WindowCalendar(InWindow& t, EventRef& e) {
  Calendar* cal = t.As<windowVuvOzodorav>()->calendar();
  cal->ViewMode(Calendar::CalendarViews::Month);
  e = PlaceEvent(cal);
  t.Wait(60);
  Hear(cal, t.heard, true);
  return cal;
}

void CalendarHeld(InWindow& t, Kind k) {
  const UsEnglish english;
  EventRef e;
  Calendar* cal = WindowCalendar(t, e);
  t.buttons.AddTo(t.window);
  t.Wait(20);
  const Outcome out = Run(t.window, cal, e, k, true, t.heard);
  Check(out, k, true, true);
  t.Wait(40);  // the key timers look
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
}

// E selected by a click, the pointer away: the keyboard menu is E's and
// keeps it selected alone.
void CalendarMenu(InWindow& t) {
  const UsEnglish english;
  EventRef e;
  Calendar* cal = WindowCalendar(t, e);
  std::string asked;
  cal->EventConstructContextualMenu.AddHandler(
      [&asked](fw::DesktopMenuItem&, const EventRef& ev) { asked += "event " + ev->Title().toStdString() + "; "; });
  cal->DateTimeConstructContextualMenu.AddHandler(
      [&asked](fw::DesktopMenuItem&, const DateRef& d) { asked += "slot " + Minute(d) + "; "; });
  ClickEvent(cal, e);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(cal->IsEventSelected(e));
  realinput::Move(cal, {-20, -20});
  const MenuWatch menus;
  MenuKey(cal);
  EXPECT_EQ(asked, "event E; ");
  EXPECT_TRUE(cal->IsEventSelected(e));
  EXPECT_EQ(cal->LastSelectedEventIndex(), 0);
  EXPECT_EQ(menus.shown.size(), 1u);
}

// E selected by a click, the styled buttons added: Return is the calendar's
// double click on E, which the window logs, and presses no OK button.
void CalendarReturn(InWindow& t) {
  const UsEnglish english;
  EventRef e;
  Calendar* cal = WindowCalendar(t, e);
  cal->EventDoubleClicked.AddHandler(
      [&t](const EventRef& ev) { t.heard += "event " + ev->Title().toStdString() + "; "; });
  t.buttons.AddTo(t.window);
  t.Wait(20);
  ClickEvent(cal, e);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(cal->IsEventSelected(e));
  ASSERT_TRUE(Focused(cal));
  t.Wait(400);  // no click is left to make a double click of
  t.heard.clear();
  Hold(t.window, Qt::Key_Return, Qt::NoModifier, [&t] { t.Wait(40); });
  t.Wait(40);
  EXPECT_EQ(t.heard, "event E; ");
  EXPECT_EQ(t.buttons.Presses(), "OK 0, Cancel 0");
}

// ---- The Tab Bar window's first bar (buttons at its right end): the right
// button pressed, carried down off the bar and let go is drawn at rest.

void TabBarRight(InWindow& t) {
  KestovaTabBar* bar = t.As<wndTabBar>()->tabDefaultSystem();
  const std::optional<fw::Rect> b = bar->boundsScrollRight();
  ASSERT_TRUE(b && b->Width > 0) << "the bar does not overflow";
  const auto picture = [bar, b] {
    realinput::Move(bar, {b->Left, 200});
    Settle();
    const QImage shot = bar->grab().toImage();
    const double s = shot.devicePixelRatio();
    return shot.copy(QRect(int(b->Left * s), int(b->Top * s), int(b->Width * s), int(b->Height * s)));
  };
  const QImage rest = picture();
  const QPointF p = Middle(*b);
  realinput::Move(bar, p + QPointF(1, 0));
  realinput::Move(bar, p);
  realinput::Press(bar, p);
  Settle();
  const QPointF away(p.x(), bar->Height() + 80);
  realinput::MoveInSteps(bar, p, away);
  realinput::Release(bar, away);
  Settle();
  EXPECT_FALSE(bar->downOverflowRight());
  EXPECT_TRUE(picture() == rest) << "the right button is drawn pressed";
}

// ---- The Select Group window's toppings: a chip away from the group's
// middle pressed (selected and focused); the keyboard menu's first item
// (the window's Deselect for it) takes the focused chip back, not the one
// drawn in the middle.

void SelectGroupMenu(InWindow& t) {
  KestovaSelectGroup* group = t.As<windowSelectGroup>()->grpToppings();
  demotest::RenderWindow(t.window, 1);  // the chips laid out
  t.Wait(20);
  ASSERT_GE(group->LastIndex(), 2);
  group->DeselectAll();
  const KestovaSelectGroup::Item middle = group->ItemFromXY(group->Width() / 2, group->Height() / 2);
  const int64_t k = middle == group->ItemAt(group->LastIndex()) ? 0 : group->LastIndex();
  realinput::Click(group, Middle(*group->ItemAt(k)->bounds));
  t.Wait(600);  // past a double press
  ASSERT_TRUE(group->ItemAt(k)->Value());
  ASSERT_TRUE(Focused(group));
  realinput::Move(group, {-20, -20});
  const MenuWatch menus(true);
  MenuKey(group);
  ASSERT_EQ(menus.shown.size(), 1u);
  for (int64_t i = 0; i <= group->LastIndex(); ++i) EXPECT_FALSE(group->ItemAt(i)->Value()) << "chip " << i;
}

// ---- The Option Box window's radio group on its canvas, keyboard
// navigation switched on: the members were made from the last up, and the
// first made (member 0, at the top) is disabled, so from member 1 Right
// wraps past it to member 4, and Left from member 4 passes it to member 1.

void OptionBoxArrows(InWindow& t) {
  std::vector<KestovaOptionBox*> members;
  for (int i = 0; i < 5; ++i) {
    auto* m = demotest::ControlOf<KestovaOptionBox>(t.window, QStringLiteral("gobGroup"), i);
    ASSERT_NE(m, nullptr);
    m->AllowKeyboardNavigation(true);
    m->AllowFocus(true);
    members.push_back(m);
  }
  ASSERT_FALSE(members[0]->Enabled());
  realinput::Click(members[1], {8, members[1]->Height() / 2.0});
  Settle();
  ASSERT_TRUE(Focused(members[1]));
  Tap(t.window, Qt::Key_Right);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), members[4]);
  Tap(t.window, Qt::Key_Left);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), members[1]);
}

std::vector<WindowRow> Rows() {
  std::vector<WindowRow> rows;
  struct EditorWindow {
    const char* name;
    const char* product;
    std::function<demotest::WindowClassList()> classes;
    std::function<Edit(InWindow&)> edit;
    std::vector<std::tuple<const char*, int, Qt::KeyboardModifiers, bool>> keys;
  };
  const EditorWindow editors[] = {
      {"Grid", "Grid", GridDemos::WindowClasses, GridEdit,
       {{"Escape", Qt::Key_Escape, Qt::NoModifier, false}, {"Return", Qt::Key_Return, Qt::NoModifier, true}}},
      {"TreeView", "TreeView", TreeDemos::WindowClasses, TreeEdit,
       {{"Escape", Qt::Key_Escape, Qt::NoModifier, false}, {"Return", Qt::Key_Return, Qt::NoModifier, true}}},
      {"StyledListBox", "Listbox", ListDemos::WindowClasses, ListEdit,
       {{"Escape", Qt::Key_Escape, Qt::NoModifier, false}, {"Return", Qt::Key_Return, Qt::NoModifier, true}}},
      {"TaskListCard", "TaskList", StepBarDemos::WindowClasses, TaskEdit,
       {{"Escape", Qt::Key_Escape, Qt::NoModifier, false}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier, true}}},
  };
  for (const EditorWindow& w : editors)
    for (const auto& [keyName, key, mods, commits] : w.keys)
      rows.push_back({std::string("EditorKey_") + w.name + keyName, w.product, w.classes,
                      [edit = w.edit, key = key, mods = mods, commits = commits](InWindow& t) {
                        EndsTheEdit(t, edit(t), key, mods, commits);
                      }});
  for (Kind k : {Kind::Range, Kind::Move, Kind::Resize})
    rows.push_back({std::string("CalendarHeld_Month") + NameOf(k) + "Escaped", "VuvOzodorav",
                    SchedulingCalendarDemos::WindowClasses, [k](InWindow& t) { CalendarHeld(t, k); }});
  rows.push_back({"MenuKey_CalendarEvent", "VuvOzodorav", SchedulingCalendarDemos::WindowClasses, CalendarMenu});
  rows.push_back({"UsedKey_CalendarReturnOnAnEvent", "VuvOzodorav", SchedulingCalendarDemos::WindowClasses,
                  CalendarReturn});
  rows.push_back({"TabBarRightButtonCarriedOffTheBar", "TabBar", TabBarDemos::WindowClasses, TabBarRight});
  rows.push_back({"MenuKey_SelectGroup", "SelectGroup", ChoiceDemos::WindowClasses, SelectGroupMenu});
  rows.push_back({"OptionBoxArrowsPassOverTheDisabledMember", "OptionBox", ChoiceDemos::WindowClasses,
                  OptionBoxArrows});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(DemoWindows, InWindow, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<WindowRow>& info) { return info.param.name; });

}  // namespace
}  // namespace keyuse
