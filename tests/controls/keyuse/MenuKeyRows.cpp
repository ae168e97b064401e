// The platform's keyboard menu (the menu key, Shift+F10) over a control
// with a selection: the menu is built for the control's keyboard item (the
// list's cursor row, the focused chip, the calendar's focused event or
// slot), not for what is drawn in the control's middle, it shows over that
// item, and the selection stays. A right click still asks at the pointer
// (the guards). The keyboard menu goes through Qt's own keyboard path: the
// window system names no place, and the window hands the focus widget a
// keyboard menu event.

#include "tests/controls/keyuse/CalendarGestures.h"
#include "tests/controls/keyuse/KeyUseTable.h"

#include "controls/listbox/KestovaListbox.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "framework/listbox/DesktopListBox.h"
#include <QRect>

namespace keyuse {
namespace {

// Whether the menu's screen point lies on the rectangle of w.
bool ShownOver(const MenuWatch& menus, QWidget* w, const fw::Rect& r) {
  if (menus.shown.size() != 1) return false;
  const QPointF local = w->mapFromGlobal(QPointF(menus.shown[0]));
  return r.Left - 1 <= local.x() && local.x() <= r.Left + r.Width + 1 && r.Top - 1 <= local.y() &&
         local.y() <= r.Top + r.Height + 1;
}

// ---- The list boxes: twenty rows "Row 0" ..., about seven in view, row 1
// selected by a click. The owner's menu names the row under its point.

struct ListSubject {
  fw::DesktopListBox* body = nullptr;
  std::string asked;
};

ListSubject PlaceList(KeyUse& t, bool styled) {
  ListSubject s;
  const auto menu = [&s](fw::DesktopMenuItem& base, int64_t row) {
    s.asked += "row " + std::to_string(row) + "; ";
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Open")));
    return true;
  };
  if (styled) {
    auto* list = t.Place<KestovaListbox>(10, 10, 300, 150);
    for (int i = 0; i < 20; ++i) list->AddRow(QStringLiteral("Row %1").arg(i));
    list->ConstructContextualMenu = [list, menu](fw::DesktopMenuItem& base, double x, double y) {
      return menu(base, list->lbBody()->RowFromXY(x, y));
    };
    s.body = list->lbBody();
  } else {
    auto* list = t.Place<fw::DesktopListBox>(10, 10, 300, 150);
    for (int i = 0; i < 20; ++i) list->AddRow(QStringLiteral("Row %1").arg(i));
    list->ConstructContextualMenu = [list, menu](fw::DesktopMenuItem& base, double x, double y) {
      return menu(base, list->RowFromXY(x, y));
    };
    s.body = list;
  }
  return s;
}

void ListMenu(KeyUse& t, bool styled, bool scrolledAway) {
  ListSubject s = PlaceList(t, styled);
  fw::DesktopListBox* body = s.body;
  t.Show();
  realinput::Click(body, Middle(body->CellBoundsAt(1, 0)));
  Settle();
  ASSERT_EQ(body->SelectedRowIndex(), 1);
  ASSERT_TRUE(Focused(body));
  if (scrolledAway) {
    realinput::Wheel(body, {150, 70}, {0, -360});
    Settle();
    ASSERT_GT(body->ScrollPosition(), 1) << "the row did not leave the view";
  }
  realinput::Move(body, {150, -20});  // the pointer off the list
  const MenuWatch menus;
  MenuKey(body);
  EXPECT_EQ(s.asked, "row 1; ");
  EXPECT_EQ(body->SelectedRowIndex(), 1);
  EXPECT_EQ(body->SelectedRowCount(), 1);
  EXPECT_LE(body->ScrollPosition(), 1);  // brought into view
  EXPECT_TRUE(ShownOver(menus, body, body->CellBoundsAt(1, 0))) << "the menu is not over the row";
}

void ListRightClick(KeyUse& t, bool styled) {
  ListSubject s = PlaceList(t, styled);
  t.Show();
  realinput::Click(s.body, Middle(s.body->CellBoundsAt(1, 0)));
  Settle();
  const MenuWatch menus;
  const QPointF p = Middle(s.body->CellBoundsAt(4, 0));
  realinput::Move(s.body, p);
  realinput::Click(s.body, p, Qt::RightButton);
  Settle();
  EXPECT_EQ(s.asked, "row 4; ");
}

// ---- The select group: chips "A" to "F", "C" selected by a click and the
// focus moved on to "D" by the arrow. The owner's menu names the chip under
// its point.

struct GroupSubject {
  KestovaSelectGroup* group = nullptr;
  std::string asked;
};

void PlaceGroup(KeyUse& t, GroupSubject& s) {
  s.group = t.Place<KestovaSelectGroup>(10, 10, 400, 120);
  s.group->AllowFocus(true);
  s.group->AllowFocusRing(true);
  for (const char* c : {"A", "B", "C", "D", "E", "F"})
    s.group->Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(c)));
  s.group->ConstructContextualMenu = [&s](fw::DesktopMenuItem& base, double x, double y) {
    const KestovaSelectGroup::Item chip = s.group->ItemFromXY(int64_t(x), int64_t(y));
    s.asked += "chip " + (chip ? chip->Text().toStdString() : std::string("none")) + "; ";
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Open")));
    return true;
  };
  t.Show();
}

QPointF ChipMiddle(KestovaSelectGroup* g, int64_t i) { return Middle(*g->ItemAt(i)->bounds); }

void GroupMenu(KeyUse& t) {
  GroupSubject s;
  PlaceGroup(t, s);
  realinput::Click(s.group, ChipMiddle(s.group, 2));
  Settle();
  ASSERT_TRUE(s.group->ItemAt(2)->Value());
  ASSERT_TRUE(Focused(s.group));
  Tap(t.Window(), Qt::Key_Right);
  Settle();
  realinput::Move(s.group, {200, -20});
  const MenuWatch menus;
  MenuKey(s.group);
  EXPECT_EQ(s.asked, "chip D; ");
  EXPECT_EQ(s.group->SelectedItemText(), QStringLiteral("C"));
  EXPECT_TRUE(ShownOver(menus, s.group, *s.group->ItemAt(3)->bounds)) << "the menu is not over the chip";
}

// Scrolled: the group's point is a control position, as a click's, which
// the owner takes to the chips' layout by adding the scroll, as the press
// does; the menu shows over the chip where it is drawn.
struct ScrolledGroup : KestovaSelectGroup {
  using KestovaSelectGroup::Scrollbar;
  using KestovaSelectGroup::ScrollAreaTop;
};

void ScrolledGroupMenu(KeyUse& t) {
  auto* group = t.Place<ScrolledGroup>(10, 10, 300, 90);
  group->AutoHeight(false);
  group->AllowFocus(true);
  group->AllowFocusRing(true);
  for (int i = 0; i < 30; ++i) group->Add(fw::New<KestovaSelectGroupItem>(QStringLiteral("Chip %1").arg(i)));
  std::string asked;
  group->ConstructContextualMenu = [&asked, group](fw::DesktopMenuItem& base, double x, double y) {
    const KestovaSelectGroup::Item chip = group->ItemFromXY(int64_t(x), int64_t(y + group->Scrollbar()->Value()));
    asked += "chip " + (chip ? chip->Text().toStdString() : std::string("none")) + "; ";
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Open")));
    return true;
  };
  t.Show();
  t.Wait(20);
  ASSERT_TRUE(group->Scrollbar() && group->Scrollbar()->Visible()) << "the chips do not overflow";
  group->Scrollbar()->Value(40);
  Settle();
  // A chip drawn wholly in the chip area now.
  const double scroll = group->Scrollbar()->Value();
  int64_t k = -1;
  for (int64_t i = 0; i <= group->LastIndex() && k < 0; ++i) {
    const fw::Rect& b = *group->ItemAt(i)->bounds;
    if (b.Top - scroll > group->ScrollAreaTop() + 2 && b.Bottom() - scroll < group->Height() - 2) k = i;
  }
  ASSERT_GE(k, 1);
  fw::Rect drawn = *group->ItemAt(k)->bounds;
  drawn.Top -= scroll;
  realinput::Click(group, Middle(drawn));
  Settle();
  ASSERT_TRUE(group->ItemAt(k)->Value());
  ASSERT_EQ(group->Scrollbar()->Value(), scroll);
  realinput::Move(group, {150, -20});
  const MenuWatch menus;
  MenuKey(group);
  EXPECT_EQ(asked, "chip " + group->ItemAt(k)->Text().toStdString() + "; ");
  EXPECT_TRUE(ShownOver(menus, group, drawn)) << "the menu is not over the chip";
}

void GroupRightClick(KeyUse& t) {
  GroupSubject s;
  PlaceGroup(t, s);
  realinput::Click(s.group, ChipMiddle(s.group, 2));
  Settle();
  const MenuWatch menus;
  realinput::Move(s.group, ChipMiddle(s.group, 1));
  realinput::Click(s.group, ChipMiddle(s.group, 1), Qt::RightButton);
  Settle();
  EXPECT_EQ(s.asked, "chip B; ");
}

// ---- The scheduling calendar's month: event "E" on Tuesday 12 March 2024
// and three events on the 14th, whose bars cover its cell's middle.

using namespace calendar;

struct CalendarSubject {
  Calendar* cal = nullptr;
  EventRef e;
  std::string asked;
};

void PlaceCalendar(KeyUse& t, CalendarSubject& s) {
  s.cal = t.Place<Calendar>(0, 0, 800, 560);
  s.cal->FirstDayOfWeek(1);
  s.cal->ViewMode(Calendar::CalendarViews::Month);
  s.e = PlaceEvent(s.cal);
  for (const char* h : {"09", "10", "11"}) {
    const QString start = QStringLiteral("2024-03-14 %1:00").arg(QLatin1String(h));
    s.cal->AddEvent(fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("On the 14th"), QString(),
                                                     fw::DateTime::FromString(start),
                                                     fw::DateTime::FromString(start)->AddInterval(
                                                         fw::DateInterval(0, 0, 0, 0, 30))));
  }
  s.cal->EventConstructContextualMenu = [&s](fw::DesktopMenuItem& base, const EventRef& e) {
    s.asked += "event " + e->Title().toStdString() + "; ";
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Open")));
  };
  s.cal->DateTimeConstructContextualMenu = [&s](fw::DesktopMenuItem& base, const DateRef& d) {
    s.asked += "slot " + Minute(d) + "; ";
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("New")));
  };
  t.Show();
}

// E selected by a click: the keyboard's event.
void CalendarEventMenu(KeyUse& t) {
  const UsEnglish english;
  CalendarSubject s;
  PlaceCalendar(t, s);
  ClickEvent(s.cal, s.e);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(s.cal->IsEventSelected(s.e));
  realinput::Move(s.cal, {400, -20});
  const MenuWatch menus;
  MenuKey(s.cal);
  EXPECT_EQ(s.asked, "event E; ");
  EXPECT_TRUE(s.cal->IsEventSelected(s.e));
  EXPECT_EQ(s.cal->LastSelectedEventIndex(), 0);
  EXPECT_TRUE(ShownOver(menus, s.cal, *Access::PrimaryBounds(*s.cal, s.e))) << "the menu is not over the event";
}

// The calendar placed and its 13th clicked: the keyboard's day.
void ClickThe13th(KeyUse& t, CalendarSubject& s) {
  PlaceCalendar(t, s);
  const std::optional<QPointF> p = DayPoint(s.cal, QStringLiteral("2024-03-13"));
  ASSERT_TRUE(p);
  realinput::Move(s.cal, *p);
  realinput::Click(s.cal, *p);
  Settle();
}

// The 13th clicked, the focus stepped on to the 14th: the keyboard's slot
// is that day, though an event's bar lies over its cell's middle.
void CalendarSlotMenu(KeyUse& t) {
  const UsEnglish english;
  CalendarSubject s;
  ClickThe13th(t, s);
  if (::testing::Test::HasFatalFailure()) return;
  Tap(t.Window(), Qt::Key_Right);
  Settle();
  ASSERT_EQ(Minute(Access::KeyboardFocusDate(*s.cal)).substr(0, 10), "2024-03-14");
  ASSERT_EQ(Access::KeyboardFocus(*s.cal), nullptr);
  const std::optional<fw::Rect> cell = Access::FocusBounds(*s.cal);
  ASSERT_TRUE(cell);
  ASSERT_TRUE(s.cal->EventAtPoint(fw::Point(cell->Left + cell->Width / 2, cell->Top + cell->Height / 2)))
      << "no bar over the cell's middle";
  const DateRef rangeStart = s.cal->SelectedRangeStart();
  realinput::Move(s.cal, {400, -20});
  const MenuWatch menus;
  MenuKey(s.cal);
  EXPECT_EQ(s.asked, "slot 2024-03-14 00:00; ");
  EXPECT_EQ(s.cal->LastSelectedEventIndex(), -1);  // no event selected by the menu
  EXPECT_EQ(Minute(s.cal->SelectedRangeStart()), Minute(rangeStart));
  EXPECT_TRUE(ShownOver(menus, s.cal, *cell)) << "the menu is not over the day";
}

void CalendarRightClick(KeyUse& t) {
  const UsEnglish english;
  CalendarSubject s;
  ClickThe13th(t, s);
  if (::testing::Test::HasFatalFailure()) return;
  const MenuWatch menus;
  const std::optional<QPointF> onE = Centre(s.cal, s.e);
  realinput::Move(s.cal, *onE);
  realinput::Click(s.cal, *onE, Qt::RightButton);
  Settle();
  EXPECT_EQ(s.asked, "event E; ");
  EXPECT_TRUE(s.cal->IsEventSelected(s.e));
}

}  // namespace

std::vector<Row> MenuKeyRows() {
  std::vector<Row> rows;
  for (bool styled : {false, true}) {
    const std::string name = styled ? "StyledListBox" : "FrameworkListBox";
    rows.push_back({"MenuKey_" + name, [styled](KeyUse& t) { ListMenu(t, styled, false); }});
    rows.push_back({"MenuKey_" + name + "RowScrolledAway", [styled](KeyUse& t) { ListMenu(t, styled, true); }});
    rows.push_back({"RightClick_" + name, [styled](KeyUse& t) { ListRightClick(t, styled); }});
  }
  rows.push_back({"MenuKey_SelectGroup", GroupMenu});
  rows.push_back({"MenuKey_SelectGroupScrolled", ScrolledGroupMenu});
  rows.push_back({"RightClick_SelectGroup", GroupRightClick});
  rows.push_back({"MenuKey_CalendarEvent", CalendarEventMenu});
  rows.push_back({"MenuKey_CalendarSlotUnderABar", CalendarSlotMenu});
  rows.push_back({"RightClick_Calendar", CalendarRightClick});
  return rows;
}

}  // namespace keyuse
