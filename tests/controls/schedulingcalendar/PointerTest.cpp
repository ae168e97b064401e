// Pointer input at scale factors 1 and 2, through synthesised Qt events on a
// painted calendar: the press order, the events a press raises, resize
// zones, double presses and contextual menus; hover tooltips; moving,
// resizing and range selection; the reveal popover and the cursor.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Keyboard.h"
#include "framework/values/Locale.h"

#include <QContextMenuEvent>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using Restriction = KestovaVuvOzodoravRestriction;
using kestova::test::EffectiveScale;

namespace pointer {

// Builds an event from two date strings with an empty second argument. The times are taken as
// given, so a caller can make events that span days or run from midnight to midnight.
fw::Ref<Event> lasting(const char* start, const char* end, const QString& title = QStringLiteral("e")) {
  return fw::New<Event>(title, QString(), At(start), At(end));
}

// Passes the same day as both ends, so the restriction covers that one day. With disabled set,
// presses there are swallowed; otherwise the tests use only its description, for tooltips.
fw::Ref<Restriction> restriction(const char* day, const QString& description, bool disabled) {
  auto r = fw::New<Restriction>(At(day), At(day), description);
  r->IsDisabled(disabled);
  return r;
}

fw::Point centre(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }
QPointF q(const fw::Point& p) { return {p.X, p.Y}; }

class PointerBase : public calendartest::InUSEnglish {
 protected:
  // Pure virtual because the derived fixtures carry different parameter types: a plain double in
  // one, a tuple with the scale first in the others. SetUp can call it safely in the middle of
  // set-up, since the fixture is fully constructed by then.
  virtual double scale() const = 0;
  void SetUp() override {
    InUSEnglish::SetUp();
    // The scale is in force before a test body places its calendar, so that calendar is created,
    // laid out and painted under it.
    scale_ = std::make_unique<EffectiveScale>(scale());
    fw::Keyboard::StartTracking();
  }
  void TearDown() override {
    // A test's hook may capture locals of the test body by reference. Clearing it here keeps a
    // later test from calling into a stack frame that is gone.
    fw::DesktopMenuItem::SetPopUpHook({});
    // Undone in the reverse order of SetUp: the scale ends before the base fixture is torn down.
    scale_.reset();
    InUSEnglish::TearDown();
  }
  // Friday 15 March 2024, weeks from Sunday; every event logged.
  template <class C = Calendar>
  C* place(int width, int height, Views view = Views::Month) {
    // A second call within one test adds another calendar and points cal_ at it, so the helpers
    // below then act on the newer one.
    C* placed = Add<C>(0, 0, width, height);
    cal_ = placed;
    cal_->FirstDayOfWeek(1);
    cal_->ViewMode(view);
    cal_->DisplayDate(At("2024-03-15 10:30"));
    cal_->TimeMarkerVisible(false);
    // The handlers append to one shared log, so comparing it with an expected list checks which
    // events were raised, how often and in what order.
    cal_->SelectionChanged = [this] { log_.push_back("SelectionChanged"); };
    cal_->EventSelected = [this](const auto& e) { log_.push_back("EventSelected " + e->Title().toStdString()); };
    cal_->DateClicked = [this](const auto& d) { log_.push_back("DateClicked " + Show(*d)); };
    cal_->DateDoubleClicked = [this](const auto& d) { log_.push_back("DateDoubleClicked " + Show(*d)); };
    cal_->EventDoubleClicked = [this](const auto& e) {
      log_.push_back("EventDoubleClicked " + e->Title().toStdString());
    };
    cal_->DateRangeSelected = [this](const auto& s, const auto& e) {
      log_.push_back("DateRangeSelected " + Show(*s) + " to " + Show(*e));
    };
    return placed;
  }
  // Paints, so the hit lists hold what is on the screen.
  void show() {
    // The window is opened once per test; later calls only paint again. Call this after a change
    // to events, view or bounds and before reading rectangles, because segmentOf and cell report
    // the last layout.
    if (!opened_) Open();
    opened_ = true;
    Render(cal_, scale());
  }
  const Access::Layout& layout() { return Access::LayoutOf(*cal_); }
  const Access::MonthCell& cell(const char* day) {
    // Compares date values, not references, so any spelling that parses to the cell's midnight
    // matches. Only laid-out days can be found.
    for (const auto& c : layout().cells)
      if (*c.date == *At(day)) return c;
    // Throwing fails the running test at once, where a reference to a missing cell could not be
    // returned.
    throw std::runtime_error("no such cell");
  }
  // Counts only the segments of this event: n++ runs only when the events match. With index 1, the
  // first match moves n from 0 to 1 and is passed over, and the second match is returned.
  fw::Rect segmentOf(const fw::Ref<Event>& e, size_t index = 0) {
    size_t n = 0;
    for (size_t i = 0; i < layout().eventSegmentEvents.size(); ++i)
      if (layout().eventSegmentEvents[i] == e && n++ == index) return layout().eventSegmentBounds[i];
    throw std::runtime_error("no such segment");
  }
  // An empty spot of a day cell, under its bars.
  fw::Point emptyOf(const char* day) {
    // Event bars are stacked from the top of a cell, so a point 5 above its bottom edge, halfway
    // across, hits the day itself in these scenes.
    const auto& c = cell(day);
    return {c.bounds.Left + c.bounds.Width / 2, c.bounds.Top + c.bounds.Height - 5};
  }
  // The agenda's column of a day, at a time of day.
  fw::Point slot(int column, double hour) {
    // Works from the calendar's own grid geometry and needs no paint, which lets a test press
    // before the first one.
    const double slotHeight = Access::SlotHeight(*cal_);
    // The time column takes the first 50 points and the days share the rest: seven columns in the
    // week agenda, one in any other view. In a day agenda 800 wide the only column is 750 wide,
    // with its middle at x 425.
    const double dayWidth = (cal_->Width() - 50) / (cal_->ViewMode() == Views::WeekAgenda ? 7 : 1);
    // The scroll offset is subtracted because the grid moves up as it scrolls. The extra 1 puts
    // the point just below the hour's line, inside the slot that begins there and not on the edge
    // it shares with the one before.
    return {50 + dayWidth * column + dayWidth / 2,
            Access::GridTop(*cal_) + hour * slotHeight - Access::AgendaScroll(*cal_) + 1};
  }
  void press(fw::Point p) { testinput::Press(cal_, q(p)); }
  void drag(fw::Point p) { testinput::Drag(cal_, q(p)); }
  void release(fw::Point p) { testinput::Release(cal_, q(p)); }
  void click(fw::Point p) { testinput::Click(cal_, q(p)); }
  // One jump from start to end, with a single move event between press and release. Tests that
  // depend on the days passed on the way send their own drags.
  void gesture(fw::Point from, fw::Point to) {
    press(from);
    drag(to);
    release(to);
  }
  // A press and its release; whether the press was claimed (only then
  // does the release reach the calendar, which repaints at every release).
  bool claimed(fw::Point p) {
    press(p);
    // Read after the press, so that repaints caused by the press itself do not count as the
    // release arriving.
    const int64_t before = Access::Repaints(*cal_);
    release(p);
    return Access::Repaints(*cal_) > before;
  }
  void hover(fw::Point p) { testinput::Hover(cal_, q(p)); }
  // The keyboard's tracked state takes the modifiers of the last key
  // event (a Shift key event itself reports Shift toggled, so another key
  // carries them).
  void holdShift(bool down) {
    QKeyEvent e(QEvent::KeyRelease, Qt::Key_unknown, down ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(cal_, &e);
  }
  // A contextual click: the right-button press, then the menu request.
  bool contextMenu(fw::Point p) {
    // The right button is pressed and released first, as a real click would do, so the test also
    // covers what that press leaves untouched.
    testinput::Press(cal_, q(p), Qt::RightButton);
    testinput::Release(cal_, q(p), Qt::RightButton);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(int(p.X), int(p.Y)),
                        cal_->mapToGlobal(QPoint(int(p.X), int(p.Y))));
    // sendEvent delivers the event before it returns, so the accepted flag already holds the
    // calendar's answer on the next line.
    QApplication::sendEvent(cal_, &e);
    return e.isAccepted();
  }
  Qt::CursorShape cursor() const { return cal_->cursor().shape(); }
  // Returns the log and leaves it empty, so each call reports only what was raised since the last
  // one. Tests also call it just to discard the noise of their set-up.
  std::vector<std::string> take() { return std::exchange(log_, {}); }

  std::unique_ptr<EffectiveScale> scale_;
  // A plain pointer to the calendar last placed; the fixture does not delete it.
  Calendar* cal_ = nullptr;
  bool opened_ = false;
  std::vector<std::string> log_;
};

// The fixture for tests that need no case table. Each of them runs once per scale listed at the
// end of the file.
class Pointer : public PointerBase, public testing::WithParamInterface<double> {
 protected:
  double scale() const override { return GetParam(); }
};

using Log = std::vector<std::string>;
// ---- Press precedence ----

// The scene: "a" on the 12th; four events on the 13th (a more link); "d" on
// the 14th, which a restriction disables; a background event on the 11th.
class PressTable;
// One row of the press table: where to press, and the calendar's state expected afterwards. The
// point is a function because the rows are built before any calendar exists, and the rectangles
// are known only after a paint.
struct PressCase {
  const char* name;
  std::function<fw::Point(PressTable&)> where;
  // Whether the press is claimed, which the test reads from the release reaching the calendar.
  bool answer;
  // An empty Log demands that nothing was raised, while an empty optional skips the check. The two
  // must not be mixed up when adding a row.
  std::optional<Log> raised;  // none: not looked at
  int month;                  // of DisplayDate afterwards
  Views view;                 // afterwards
  bool popoverOpen;           // afterwards
  const char* selected;       // the selected event's title afterwards, or null
  Access::Part part;          // what partAt finds there before the press
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// Publishes a few protected helpers of the base, since the lambdas in the case table are not
// members and could not reach them otherwise.
class PressTable : public PointerBase, public testing::WithParamInterface<std::tuple<double, PressCase>> {
 public:
  double scale() const override { return std::get<0>(GetParam()); }
  fw::Rect prev() { return layout().prevButtonRect; }
  fw::Rect viewButton(size_t i) { return layout().headerViewButtonBounds.at(i); }
  fw::Rect moreLink(const char* day) { return cell(day).moreLink; }
  fw::Rect bounds(const char* day) { return cell(day).bounds; }
  fw::Point empty(const char* day) { return emptyOf(day); }
  fw::Rect segment(const fw::Ref<Event>& e) { return segmentOf(e); }
  // Set by the test body before it calls a case's where function, which reads them to find their
  // segments.
  fw::Ref<Event> a_, d_;
};

// Rows expect the state of a scene displayed on 15 March 2024. Going back one period therefore
// gives month 2, and a press that does not navigate leaves month 3. The first and fourth rows use
// the same x and differ by one point in y: 40 still hits the button, 41 already belongs to the
// date grid.
const std::vector<PressCase> kPressCases = {
    // The navigation buttons test x only: any y of the band, its last line
    // included.
    {"PreviousAtHeaderHeight", [](PressTable& t) { return fw::Point(centre(t.prev()).X, 40); }, true, Log{}, 2,
     Views::Month, false, nullptr, Access::Part::PreviousButton},
    {"ViewButton", [](PressTable& t) { return centre(t.viewButton(1)); }, true, Log{}, 3, Views::WeekAgenda, false,
     nullptr, Access::Part::ViewButton},
    {"EmptyHeaderSpotIsNoHit", [](PressTable&) { return fw::Point(3, 20); }, false, Log{}, 3, Views::Month, false,
     nullptr, Access::Part::None},
    {"BelowTheHeaderNoButtonIsTested", [](PressTable& t) { return fw::Point(centre(t.prev()).X, 41); }, true,
     std::nullopt, 3, Views::Month, false, nullptr, Access::Part::Date},
    {"MoreLinkOpensThePopover", [](PressTable& t) { return centre(t.moreLink("2024-03-13")); }, true, Log{}, 3,
     Views::Month, true, nullptr, Access::Part::MoreLink},
    {"DisabledDateSwallowsEvenAnEvent", [](PressTable& t) { return centre(t.bounds("2024-03-14")); }, true, Log{}, 3,
     Views::Month, false, nullptr, Access::Part::Date},
    {"AnEventOnADisabledDateIsSwallowedToo", [](PressTable& t) { return centre(t.segment(t.d_)); }, true, Log{}, 3,
     Views::Month, false, nullptr, Access::Part::Event},
    {"EventIsSelected", [](PressTable& t) { return centre(t.segment(t.a_)); }, true,
     Log{"SelectionChanged", "EventSelected a"}, 3, Views::Month, false, "a", Access::Part::Event},
    {"BackgroundEventLetsThePressThroughToTheDate", [](PressTable& t) { return t.empty("2024-03-11"); }, true,
     Log{"DateClicked 2024-03-11 00:00 +01:00", "DateRangeSelected 2024-03-11 00:00 +01:00 to 2024-03-12 00:00 +01:00"},
     3, Views::Month, false, nullptr, Access::Part::Date},
};

TEST_P(PressTable, TheFirstRegionClaimsThePress) {
  const PressCase& c = std::get<1>(GetParam());
  place(800, 600);
  a_ = HourAt("2024-03-12 09:00", QStringLiteral("a"));
  cal_->AddEvent(a_);
  // Four events on one day are more than its cell shows, which is what produces the more link the
  // table presses.
  for (int i = 0; i < 4; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00", QStringLiteral("m")));
  d_ = HourAt("2024-03-14 09:00", QStringLiteral("d"));
  cal_->AddEvent(d_);
  cal_->AddRestriction(restriction("2024-03-14", QString(), true));
  // Runs from midnight to midnight and so covers the whole of the 11th. The press there must still
  // reach the date, as if no event lay under it.
  auto background = lasting("2024-03-11 00:00", "2024-03-12 00:00", QStringLiteral("bg"));
  background->IsBackground(true);
  cal_->AddEvent(background);
  show();
  // Resolved after the paint and before the press. The press may change the view or month, and the
  // rectangles would then be different.
  const fw::Point p = c.where(*this);
  // Checks the lookup on its own first, so a wrong region shows up apart from a wrong reaction to
  // the right region.
  EXPECT_EQ(Access::PartAt(*cal_, p.X, p.Y).part, c.part);
  press(p);
  // Only a claimed press comes back to the calendar, and it keeps its part
  // until the release.
  if (c.answer) {
    EXPECT_EQ(Access::Pressed(*cal_).part, c.part);
  }
  const int64_t before = Access::Repaints(*cal_);
  release(p);
  EXPECT_EQ(Access::Repaints(*cal_) > before, c.answer);
  // Holds for unclaimed presses as well: no part may stay pressed once the button is up, or the
  // next gesture would start from a stale one.
  EXPECT_EQ(Access::Pressed(*cal_).part, Access::Part::None);
  if (c.raised) {
    EXPECT_EQ(take(), *c.raised);
  }
  EXPECT_EQ(cal_->DisplayDate()->Month(), c.month);
  EXPECT_EQ(cal_->ViewMode(), c.view);
  EXPECT_EQ(Access::PopoverActive(*cal_), c.popoverOpen);
  if (c.selected) {
    // Must be an ASSERT, since the next line dereferences the selected event.
    ASSERT_NE(cal_->SelectedEvent(), nullptr);
    EXPECT_EQ(cal_->SelectedEvent()->Title().toStdString(), c.selected);
  } else {
    EXPECT_EQ(cal_->SelectedEvent(), nullptr);
  }
}

// Each case runs at each scale: nine cases and two scales give eighteen tests.
INSTANTIATE_TEST_SUITE_P(Cases, PressTable, testing::Combine(testing::Values(1.0, 2.0), testing::ValuesIn(kPressCases)),
                         [](const auto& info) {
                           // The scale suffix keeps names unique, as GoogleTest requires, and an
                           // underscore with letters and digits stays within the characters it
                           // accepts.
                           return std::string(std::get<1>(info.param).name) +
                                  (std::get<0>(info.param) == 1.0 ? "_x1" : "_x2");
                         });

// ---- Header buttons ----

TEST_P(Pointer, HiddenTodayIsNoHitAndBothBoundsStopNavigationButNotTheViews) {
  place(800, 600);
  cal_->TodayButtonVisible(true);
  show();
  // Copied by value, because layout() returns a reference whose contents the next paint replaces.
  // The test later presses this same spot when the button is hidden.
  const fw::Rect today = layout().todayButtonRect;
  ASSERT_GT(today.Width, 0);
  const fw::Rect prev = layout().prevButtonRect;
  EXPECT_TRUE(claimed(centre(today)));  // the period of now
  // Only the date part is compared, since the clock moves on between the press and this line.
  EXPECT_EQ(cal_->DisplayDate()->SQLDate(), fw::DateTime::Now()->SQLDate());
  cal_->DisplayDate(At("2024-03-15 10:30"));
  cal_->TodayButtonVisible(false);
  show();
  EXPECT_FALSE(claimed(centre(today)));
  EXPECT_EQ(*cal_->DisplayDate(), *At("2024-03-15 10:30"));

  cal_->TodayButtonVisible(true);
  // February 2024 lies inside these bounds, yet the previous button must not be claimed below.
  // With both bounds set, navigation stops altogether and not merely at the limits.
  cal_->DisplayDateMinimum(At("2024-01-01"));
  cal_->DisplayDateMaximum(At("2024-12-31"));
  show();
  EXPECT_FALSE(claimed(centre(today)));
  EXPECT_FALSE(claimed(centre(prev)));
  EXPECT_EQ(*cal_->DisplayDate(), *At("2024-03-15 10:30"));
  // The view buttons are unaffected by the bounds. Index 2 is the day agenda, index 1 the week
  // agenda.
  EXPECT_TRUE(claimed(centre(layout().headerViewButtonBounds[2])));
  EXPECT_EQ(cal_->ViewMode(), Views::DayAgenda);
}

// ---- Contextual menus ----

TEST_P(Pointer, AContextualClickLeavesThePressAndSelectsItsEventAlone) {
  place(800, 600);
  const auto a = HourAt("2024-03-12 09:00", QStringLiteral("a"));
  const auto b = HourAt("2024-03-13 09:00", QStringLiteral("b"));
  cal_->AddEvents({a, b});
  std::vector<std::string> popped;
  // Takes the place of showing a menu. It records the first item's text and returns that item, as
  // if the user had chosen it, so the item-selected handlers can run without a real popup.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) -> fw::Ref<fw::DesktopMenuItem> {
    popped.push_back(menu.MenuAt(0)->Text().toStdString());
    return menu.MenuAt(0);
  });
  show();
  // The left click gives DragStart a known value. Adding b then makes two events selected, so the
  // contextual click further down has a selection to reduce to one.
  click(centre(segmentOf(a)));
  cal_->SelectEvent(b, true);
  const fw::Point start = Access::DragStart(*cal_);
  take();

  // The right-button press is not claimed: its release never arrives.
  const int64_t before = Access::Repaints(*cal_);
  testinput::Press(cal_, q(emptyOf("2024-03-11")), Qt::RightButton);
  testinput::Release(cal_, q(emptyOf("2024-03-11")), Qt::RightButton);
  // The counter was read before the press, so equality here shows that neither the right press nor
  // its release repainted the calendar.
  EXPECT_EQ(Access::Repaints(*cal_), before);
  EXPECT_EQ(Access::DragStart(*cal_), start);
  // No item added: no menu, though the event is now the only selection.
  EXPECT_FALSE(contextMenu(centre(segmentOf(b))));
  EXPECT_EQ(Access::DragStart(*cal_), start);
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
  EXPECT_EQ(cal_->SelectedEvent(), b);
  EXPECT_TRUE(popped.empty());

  // The handlers fill an empty base menu. Its first child is what the hook reads and returns, so
  // exactly this text comes back through the selection handlers.
  cal_->EventConstructContextualMenu = [](fw::DesktopMenuItem& base, const auto& e) {
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Delete ") + e->Title()));
  };
  cal_->DateTimeConstructContextualMenu = [](fw::DesktopMenuItem& base, const auto& d) {
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("New at ") + d->SQLDate()));
  };
  cal_->EventContextualMenuItemSelected = [this](fw::DesktopMenuItem& item, const auto& e) {
    log_.push_back(item.Text().toStdString() + " for " + e->Title().toStdString());
  };
  cal_->DateTimeContextualMenuItemSelected = [this](fw::DesktopMenuItem& item, const auto& d) {
    log_.push_back(item.Text().toStdString() + " for " + Show(*d));
  };
  EXPECT_TRUE(contextMenu(centre(segmentOf(a))));
  EXPECT_TRUE(contextMenu(emptyOf("2024-03-11")));
  EXPECT_EQ(popped, (std::vector<std::string>{"Delete a", "New at 2024-03-11"}));
  const Log log = take();
  // Guards the unsigned subtraction below, which would wrap round if the log held fewer than two
  // entries. Only the last two are compared, so selection events raised earlier do not matter.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Delete a for a");
  EXPECT_EQ(log.back(), "New at 2024-03-11 for 2024-03-11 00:00 +01:00");
  EXPECT_EQ(Access::DragStart(*cal_), start);
}

// ---- The popover ----

TEST_P(Pointer, WithThePopoverOpenPressesCloseItSelectOrAreSwallowed) {
  place(800, 600);
  const auto a = HourAt("2024-03-15 09:00", QStringLiteral("a"));
  cal_->AddEvent(a);
  for (int i = 0; i < 4; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00", QStringLiteral("m")));
  show();
  const fw::Rect link = cell("2024-03-13").moreLink;
  // The closing paint lays out the popover's rows, which the checks below read. An ASSERT in a
  // lambda leaves only the lambda, so the test itself goes on after a failure here.
  const auto open = [&] {
    EXPECT_TRUE(claimed(centre(link)));
    ASSERT_TRUE(Access::PopoverActive(*cal_));
    show();
  };
  // A header press closes it and answers False off the buttons.
  open();
  EXPECT_FALSE(claimed({3, 20}));
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  // Inside off its rows (below the last row) nothing happens.
  open();
  const fw::Rect p = Access::PopoverBounds(*cal_);
  // Two points above the bottom edge is below the last row. The press is claimed, so nothing under
  // the popover sees it, and the popover stays open.
  EXPECT_TRUE(claimed({p.Left + 5, p.Bottom() - 2}));
  EXPECT_TRUE(Access::PopoverActive(*cal_));
  EXPECT_EQ(cal_->SelectedEvent(), nullptr);
  // A row selects its event and keeps the popover.
  take();
  // Only the row's event is selected. The popover remains, so the same bounds are still good for
  // the press on its close zone.
  EXPECT_TRUE(claimed(centre(layout().popoverEventBounds.at(1))));
  EXPECT_EQ(take(), (Log{"SelectionChanged", "EventSelected m"}));
  EXPECT_TRUE(Access::PopoverActive(*cal_));
  // The close zone closes.
  EXPECT_TRUE(claimed({p.Right() - 3, p.Top + 3}));
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  // A press on an event outside closes it and selects the event.
  open();
  show();
  const fw::Rect outside = segmentOf(a);
  // Makes sure the event is not under the popover; otherwise the press would test a row or the
  // popover's empty space instead.
  ASSERT_FALSE(Access::PopoverBounds(*cal_).Contains(centre(outside)));
  EXPECT_TRUE(claimed(centre(outside)));
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  EXPECT_EQ(cal_->SelectedEvent(), a);
}

TEST_P(Pointer, APopoverNearTheRightEdgeStaysTenInside) {
  place(300, 600);
  for (int i = 0; i < 4; ++i) cal_->AddEvent(HourAt("2024-03-16 09:00", QStringLiteral("m")));  // a Saturday
  show();
  const fw::Rect link = cell("2024-03-16").moreLink;
  ASSERT_GT(link.Width, 0);
  // The press must land at x 280 and also hit the link, so the test stops if the link does not
  // reach that far.
  ASSERT_TRUE(link.Left <= 280 && 280 <= link.Right());
  EXPECT_TRUE(claimed({280, link.Top + link.Height / 2}));
  // The popover is 200 wide and keeps 10 from the edge: 300 - 200 - 10 = 90. The press near the
  // right edge would otherwise push it outside the calendar.
  EXPECT_EQ(Access::PopoverBounds(*cal_).Left, 90);
}

// ---- What a press raises ----

TEST_P(Pointer, AnEmptyDateRaisesSelectionChangedThenDateClicked) {
  place(800, 600);
  const auto a = HourAt("2024-03-12 09:00", QStringLiteral("a"));
  cal_->AddEvent(a);
  // Selected beforehand so that the press has something to clear. The log is emptied afterwards,
  // since this selection raises an event of its own.
  cal_->SelectEvent(a, false);
  show();
  take();
  press(emptyOf("2024-03-11"));
  // Read between press and release, because the release adds the range selection to the log.
  EXPECT_EQ(take(), (Log{"SelectionChanged", "DateClicked 2024-03-11 00:00 +01:00"}));
  release(emptyOf("2024-03-11"));
}

// A calendar that keeps its event selection when the calendar would clear
// it, and counts the clearings asked for.
class KeepingCalendar : public Calendar {
 public:
  // Does not call the base, so the selection survives. The calendar must therefore cope with a
  // clear that clears nothing.
  void ClearSelectedEvents() override { ++eventClears; }
  // Counts and then really clears, so the range does disappear when an event is pressed.
  void ClearSelectedDateRange() override {
    ++rangeClears;
    Calendar::ClearSelectedDateRange();
  }
  int eventClears = 0;
  int rangeClears = 0;
};

// A press on a free day clears the event selection, and a press on an
// event the date range, each through the overridden method.
TEST_P(Pointer, APressClearsTheSelectionThroughTheOverrides) {
  // The typed pointer gives access to the counters, while cal_ refers to the same object through
  // its base class.
  KeepingCalendar* keeping = place<KeepingCalendar>(800, 600);
  const auto a = HourAt("2024-03-12 09:00", QStringLiteral("a"));
  cal_->AddEvent(a);
  cal_->SelectEvent(a, false);
  show();
  take();
  gesture(emptyOf("2024-03-11"), emptyOf("2024-03-11"));
  // Exactly one clear for the whole gesture: the press asks for it and the release does not ask
  // again.
  EXPECT_EQ(keeping->eventClears, 1);
  EXPECT_EQ(cal_->SelectedEvent(), a);  // kept by the override
  // No SelectionChanged here, unlike in the test above: the override left the event selected, so
  // nothing changed.
  EXPECT_EQ(take(), (Log{"DateClicked 2024-03-11 00:00 +01:00",
                         "DateRangeSelected 2024-03-11 00:00 +01:00 to 2024-03-12 00:00 +01:00"}));
  ASSERT_NE(cal_->SelectedRangeStart(), nullptr);
  // Remembered so that the next check measures this click alone, whatever clearing the first
  // gesture already did.
  const int rangeClears = keeping->rangeClears;
  click(centre(segmentOf(a)));
  EXPECT_EQ(keeping->rangeClears, rangeClears + 1);
  EXPECT_EQ(cal_->SelectedRangeStart(), nullptr);
}

// Only the rows in or near view have cells; a press anywhere on the strip
// finds its day by arithmetic, with the table's rule on shared edges (the
// earlier cell wins), however many rows the strip has.
TEST_P(Pointer, APressFindsItsDayOnAStripOfAnyLength) {
  place(800, 600);
  show();
  const fw::Rect twelfth = cell("2024-03-12").bounds;
  // This x lies exactly on the edge shared by the 11th and the 12th, and the earlier day gets it.
  // The next click does the same for the top edge, which belongs to the week before and so gives
  // the 5th.
  click({twelfth.Left, twelfth.Top + 50});
  EXPECT_EQ(take().at(0), "DateClicked 2024-03-11 00:00 +01:00");
  click({twelfth.Left + 10, twelfth.Top});
  EXPECT_EQ(take().at(0), "DateClicked 2024-03-05 00:00 +01:00");
  // A day above the grid is still found where the strip has it.
  Access::FocusDate(*cal_, At("2024-01-14"));
  ASSERT_TRUE(Access::FocusBounds(*cal_));
  // The first row shown for March begins on Sunday 25 February, six weeks after 14 January. With
  // the grid at 65 and rows 96 high, that day's top is 65 - 576 = -511, above the control but
  // still on the strip.
  EXPECT_EQ(Access::FocusBounds(*cal_)->Top, 65 - 6 * 96);

  // Reads the day from the laid-out cell under a fixed point, then clicks there. The table and the
  // arithmetic must agree. The cell limit shows that the layout stays small however long the strip
  // is.
  auto pressInView = [&](const char* what) {
    const auto& l = layout();
    EXPECT_LE(l.cells.size(), 14u * 7) << what;
    const fw::Point p(500, 300);
    const auto it = std::find_if(l.cells.begin(), l.cells.end(), [&](const auto& c) { return c.bounds.Contains(p); });
    ASSERT_NE(it, l.cells.end()) << what;
    // Built before the click, because the click may lay the calendar out again and leave the
    // iterator invalid.
    const std::string expected = "DateClicked " + Show(*it->date);
    click(p);
    EXPECT_EQ(take().at(0), expected) << what;
  };
  cal_->DisplayDateMinimum(At("0001-01-01"));
  cal_->DisplayDateMaximum(At("9999-12-31"));
  show();
  EXPECT_GT(layout().rows, 521000);
  // The first visible row becomes row 260000, as each row is 96 high. The change of height on the
  // next line makes the calendar lay itself out at this offset.
  Access::MonthScroll(*cal_) = 96.0 * 260000;
  cal_->Height(601);  // laid out again at the new offset
  show();
  // Two rows above the visible one are laid out as well, so cells[2 * 7] below is the first day of
  // row 260000. That is about 1,820,000 days after the start of year 1, which falls in 4983.
  EXPECT_EQ(layout().firstLaidRow, 260000 - 2);
  pressInView("0001 to 9999, halfway");
  EXPECT_EQ(Show(*layout().cells[2 * 7].date).substr(0, 4), "4983");

  cal_->DisplayDateMinimum(nullptr);
  cal_->DisplayDateMaximum(nullptr);
  // A billion points at 96 a row is a little over ten million rows. The bounds are removed first,
  // so that the row count comes from the height to fill and not from a date range.
  cal_->HeaderHeight(-1e9);  // some ten million rows above the control
  show();
  EXPECT_GT(layout().rows, 10000000);
  pressInView("a header far above");
  // More rows than a 64-bit count holds, all of them far above the control:
  // the paint draws no cell and a press finds none.
  cal_->HeaderHeight(-1e300);
  show();
  // The division gives far more than a 64-bit integer holds, so the count must stop at the
  // maximum. Converting such a double without a limit would be undefined behaviour.
  EXPECT_EQ(layout().rows, INT64_MAX);
  EXPECT_TRUE(layout().cells.empty());
  click({500, 300});
  EXPECT_EQ(take(), Log{});
}

TEST_P(Pointer, ShiftPressOnASelectedEventDeselectsItAndStillReportsIt) {
  place(800, 600);
  const auto a = HourAt("2024-03-12 09:00", QStringLiteral("a"));
  const auto b = HourAt("2024-03-13 09:00", QStringLiteral("b"));
  cal_->AddEvents({a, b});
  // The second argument decides whether the existing selection is kept: a replaces it, then b
  // joins it, and both are selected before the Shift press.
  cal_->SelectEvent(a, false);
  cal_->SelectEvent(b, true);
  show();
  take();
  holdShift(true);
  // Confirms that the synthesised key event took effect; without Shift the click would test a
  // plain selection.
  ASSERT_TRUE(fw::Keyboard::AsyncShiftKey());
  click(centre(segmentOf(a)));
  // Released straight after the click, so the tracked modifier does not affect the presses that
  // follow.
  holdShift(false);
  EXPECT_EQ(take(), (Log{"SelectionChanged", "EventSelected a"}));
  EXPECT_FALSE(cal_->IsEventSelected(a));
  EXPECT_TRUE(cal_->IsEventSelected(b));
  // Without multiple selection Shift plays no part.
  cal_->MultipleEventSelectionEnabled(false);
  holdShift(true);
  click(centre(segmentOf(a)));
  holdShift(false);
  // Index 0 means that a single event is selected: a has replaced b, although Shift was down.
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
  EXPECT_EQ(cal_->SelectedEvent(), a);
}

TEST_P(Pointer, OfTwoOverlappingSegmentsTheLaterWins) {
  // The all-day bars of an agenda day share one rectangle.
  place(800, 600, Views::WeekAgenda);
  const auto first = lasting("2024-03-12 00:00", "2024-03-13 00:00", QStringLiteral("first"));
  const auto second = lasting("2024-03-12 00:00", "2024-03-13 00:00", QStringLiteral("second"));
  first->AllDay(true);
  second->AllDay(true);
  cal_->AddEvents({first, second});
  show();
  // The premise of the test. Only with identical rectangles does the order of the segments decide
  // which event is hit.
  ASSERT_EQ(segmentOf(first), segmentOf(second));
  EXPECT_EQ(cal_->EventAtPoint(centre(segmentOf(first))), second);
  click(centre(segmentOf(first)));
  EXPECT_EQ(cal_->SelectedEvent(), second);
}

// A press given by its distance from a segment's bottom right corner, and whether it must start a
// resize.
struct ZoneCase {
  const char* name;
  Views view;
  double dx, dy;  // from the segment's right bottom corner
  bool arms;
};
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class ResizeZone : public PointerBase, public testing::WithParamInterface<std::tuple<double, ZoneCase>> {
 public:
  double scale() const override { return std::get<0>(GetParam()); }
};

TEST_P(ResizeZone, ArmsOnlyInItsBand) {
  const ZoneCase& c = std::get<1>(GetParam());
  place(800, 600, c.view);
  const auto e = HourAt("2024-03-12 09:00", QStringLiteral("e"));
  e->IsResizable(true);
  cal_->AddEvent(e);
  show();
  const fw::Rect r = segmentOf(e);
  // The framework reports whole points, rounded down.
  const auto whole = [](double v, double d) { return d < 0 ? std::ceil(v) : std::floor(v); };
  const fw::Point p(whole(r.Right() + c.dx, c.dx), whole(r.Bottom() + c.dy, c.dy));
  press(p);
  EXPECT_EQ(Access::Resizing(*cal_) == e, c.arms);
  // Holds for every case: the press selects the event whether or not it also starts a resize.
  EXPECT_EQ(cal_->SelectedEvent(), e);
  release(p);
}

// The pairs mark the limits: 8 from the right edge in the month, 6 from the bottom in the week
// agenda, and one point further out no longer counts. The basic week has no zone at all, even
// close to the corner.
INSTANTIATE_TEST_SUITE_P(Cases, ResizeZone,
                         testing::Combine(testing::Values(1.0, 2.0),
                                          testing::Values(ZoneCase{"MonthRight8", Views::Month, -8, -2, true},
                                                          ZoneCase{"MonthRight9", Views::Month, -9, -2, false},
                                                          ZoneCase{"MonthEdge", Views::Month, 0, 0, true},
                                                          ZoneCase{"AgendaBottom6", Views::WeekAgenda, -5, -6, true},
                                                          ZoneCase{"AgendaBottom7", Views::WeekAgenda, -5, -7, false},
                                                          ZoneCase{"WeekBasicNone", Views::WeekBasic, -2, -2, false})),
                         [](const auto& info) {
                           return std::string(std::get<1>(info.param).name) +
                                  (std::get<0>(info.param) == 1.0 ? "_x1" : "_x2");
                         });

TEST_P(Pointer, AgendaColumnsStartAtFiftyAndDoublePressesReportTheDateOrSlot) {
  place(800, 600, Views::WeekAgenda);
  show();
  const double y = slot(0, 9).Y;
  // x 50 is the first point of the first day, and 49 still belongs to the time column, where a
  // press raises nothing.
  click({50, y});
  // The click reports the day at midnight, while the range it selects is the quarter hour under
  // the pointer.
  EXPECT_EQ(take(), (Log{"DateClicked 2024-03-10 00:00 +01:00",
                         "DateRangeSelected 2024-03-10 09:00 +01:00 to 2024-03-10 09:15 +01:00"}));
  click({49, y});
  EXPECT_EQ(take(), Log{});

  cal_->ViewMode(Views::DayAgenda);
  show();
  testinput::DoubleClick(cal_, q(slot(0, 9.5)));
  testinput::Release(cal_, q(slot(0, 9.5)));
  Log log = take();
  // Searched for and not compared as a whole, since the double press may raise other events around
  // it.
  EXPECT_NE(std::find(log.begin(), log.end(), "DateDoubleClicked 2024-03-15 09:30 +01:00"), log.end());

  cal_->ViewMode(Views::Month);
  const auto e = HourAt("2024-03-13 09:00", QStringLiteral("e"));
  const auto other = HourAt("2024-03-14 09:00", QStringLiteral("other"));
  cal_->AddEvents({e, other});
  // Another event is selected first, so the checks after the double press show that it replaced
  // the selection and did not add to it.
  cal_->SelectEvent(other, false);
  show();
  take();
  testinput::DoubleClick(cal_, q(centre(segmentOf(e))));
  testinput::Release(cal_, q(centre(segmentOf(e))));
  EXPECT_EQ(take().back(), "EventDoubleClicked e");
  EXPECT_EQ(cal_->LastSelectedEventIndex(), 0);
  EXPECT_EQ(cal_->SelectedEvent(), e);
  testinput::DoubleClick(cal_, q(emptyOf("2024-03-12")));
  testinput::Release(cal_, q(emptyOf("2024-03-12")));
  log = take();
  // In the month a double press reports the day's midnight; in the agenda above it reported the
  // slot's time, 09:30.
  EXPECT_NE(std::find(log.begin(), log.end(), "DateDoubleClicked 2024-03-12 00:00 +01:00"), log.end());
}

// The agenda's time grid is computed, not read from a paint: a press before
// any paint finds its day and time.
TEST_P(Pointer, AnAgendaPressBeforeAnyPaintReportsItsDateAndTime) {
  place(800, 600, Views::WeekAgenda);
  ASSERT_TRUE(Access::HitLayoutOf(*cal_).dateBoundRectangles.empty());  // nothing painted yet
  // slot takes its numbers from the calendar's geometry, so this works with no cell rectangles
  // stored. There is deliberately no show() in this test.
  click(slot(2, 9));
  EXPECT_EQ(take(), (Log{"DateClicked 2024-03-12 00:00 +01:00",
                         "DateRangeSelected 2024-03-12 09:00 +01:00 to 2024-03-12 09:15 +01:00"}));
  cal_->ViewMode(Views::DayAgenda);
  click(slot(0, 6.5));
  EXPECT_EQ(take(), (Log{"DateClicked 2024-03-15 00:00 +01:00",
                         "DateRangeSelected 2024-03-15 06:30 +01:00 to 2024-03-15 06:45 +01:00"}));
  click({49, slot(0, 6.5).Y});  // the time column has no stored cell yet
  EXPECT_EQ(take(), Log{});
}

// ---- Hover ----

TEST_P(Pointer, TooltipsFollowTheHoveredPartAndAreWrittenOncePerTarget) {
  place(800, 600);
  const auto lunch = HourAt("2024-03-12 09:00", QStringLiteral("Lunch"));
  // The spaces must come through unchanged in the tooltip. The description of Plain is nothing but
  // spaces and counts as none, so its tooltip is the title alone, with no second line.
  lunch->Description(QStringLiteral("  with Bo  "));
  const auto plain = HourAt("2024-03-13 09:00", QStringLiteral("Plain"));
  plain->Description(QStringLiteral("   "));
  const auto markup = HourAt("2024-03-19 09:00", QStringLiteral("<b>x</b>"));
  cal_->AddEvents({lunch, plain, markup});
  cal_->AddRestriction(restriction("2024-03-20", QString(), true));
  // Two restrictions on one day: the one added later supplies the tooltip, as checked below.
  cal_->AddRestriction(restriction("2024-03-21", QStringLiteral("first"), false));
  cal_->AddRestriction(restriction("2024-03-21", QStringLiteral("second"), false));
  // The calendar's own tooltip, which must come back whenever the pointer is over nothing that has
  // one.
  cal_->Tooltip(QStringLiteral("own"));
  testinput::Enter(cal_);
  show();

  const fw::Point inLunch = centre(segmentOf(lunch));
  hover(inLunch);
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("Lunch\n  with Bo  "));
  // Moving within the same event writes nothing.
  cal_->Tooltip(QStringLiteral("untouched"));
  hover({inLunch.X + 3, inLunch.Y});
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("untouched"));
  hover(centre(segmentOf(plain)));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("Plain"));
  hover(emptyOf("2024-03-11"));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("own"));
  hover(emptyOf("2024-03-20"));
  // A disabled day without a description gets a standard text in place of an empty tooltip.
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("Restricted date\nUnavailable"));
  hover(emptyOf("2024-03-21"));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("second"));
  // Titles come from imported files: mark-up shows as typed.
  hover(centre(segmentOf(markup)));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("<b>x</b>"));
  // Tooltip() returns the plain text, while Qt's toolTip() holds what is displayed. Qt treats text
  // that looks like mark-up as rich text, so the title has to be escaped there.
  EXPECT_FALSE(cal_->toolTip().contains(QStringLiteral("<b>")));
  EXPECT_TRUE(cal_->toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
  // Header buttons.
  hover(centre(layout().prevButtonRect));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("Previous period"));
  hover(centre(layout().headerViewButtonBounds[1]));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("Show week agenda"));
  testinput::Leave(cal_);
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("own"));
}

TEST_P(Pointer, InThePopoverRowsAndTheCloseZoneHaveTooltipsAndNothingBeneathIsSeen) {
  place(800, 600);
  for (int i = 0; i < 4; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00", QStringLiteral("m%1").arg(i)));
  cal_->Tooltip(QStringLiteral("own"));
  testinput::Enter(cal_);
  show();
  // The click opens the popover, and the paint after it stores the row rectangles that the hovers
  // rely on.
  click(centre(cell("2024-03-13").moreLink));
  show();
  const fw::Rect p = Access::PopoverBounds(*cal_);
  hover(centre(layout().popoverEventBounds.at(2)));
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("m2"));
  hover({p.Right() - 2, p.Top + 2});
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("Close"));
  // Inside the popover but on no row. The calendar's own text shows that the day and events
  // beneath are not consulted.
  hover({p.Left + 2, p.Bottom() - 2});
  EXPECT_EQ(cal_->Tooltip(), QStringLiteral("own"));
}

// ---- Moving ----

TEST_P(Pointer, FourPixelsStartAMoveAndEveryDropIsReported) {
  place(800, 600);
  const auto e = HourAt("2024-03-12 09:00", QStringLiteral("e"));
  e->IsDraggable(true);
  cal_->AddEvent(e);
  cal_->EventMoved = [this](const auto& moved, const auto& start, const auto& end, bool&) {
    log_.push_back("EventMoved " + moved->Title().toStdString() + " " + Show(*start) + " to " + Show(*end));
    return false;
  };
  show();
  const fw::Point p = centre(segmentOf(e));
  press(p);
  // Three points on both axes are about 4.24 in a straight line, yet no move starts. The threshold
  // of 4 is taken on each axis and not on the distance.
  drag({p.X + 3, p.Y + 3});
  EXPECT_FALSE(Access::Dragging(*cal_));
  release({p.X + 3, p.Y + 3});
  EXPECT_EQ(take(), (Log{"SelectionChanged", "EventSelected e"}));
  for (const fw::Point by : {fw::Point(4, 0), fw::Point(0, -4)}) {
    press(p);
    drag({p.X + by.X, p.Y + by.Y});
    EXPECT_TRUE(Access::Dragging(*cal_));
    EXPECT_EQ(cursor(), Qt::ClosedHandCursor);
    release({p.X + by.X, p.Y + by.Y});
    // The same day: reported all the same, with the event's own times.
    EXPECT_EQ(take(), (Log{"EventSelected e", "EventMoved e 2024-03-12 09:00 +01:00 to 2024-03-12 10:00 +01:00"}));
    EXPECT_FALSE(Access::Dragging(*cal_));
  }
}

TEST_P(Pointer, WithoutAHandlerADropAppliesToTheDraggedEventAndTrueCancels) {
  place(800, 600);
  const auto e = HourAt("2024-03-12 09:00", QStringLiteral("e"));
  e->IsDraggable(true);
  cal_->AddEvent(e);
  show();
  gesture(centre(segmentOf(e)), emptyOf("2024-03-14"));
  // In the month only the day changes: the event keeps its time of day and its length of one hour.
  EXPECT_EQ(Show(*e->StartDateTime()), "2024-03-14 09:00 +01:00");
  EXPECT_EQ(Show(*e->EndDateTime()), "2024-03-14 10:00 +01:00");
  EXPECT_EQ(cal_->SelectedEvent(), e);
  // Returning true from the handler cancels the drop, so the event keeps the times the first
  // gesture gave it.
  cal_->EventMoved = [](const auto&, const auto&, const auto&, bool&) { return true; };
  show();
  gesture(centre(segmentOf(e)), emptyOf("2024-03-20"));
  EXPECT_EQ(Show(*e->StartDateTime()), "2024-03-14 09:00 +01:00");
}

TEST_P(Pointer, AnAgendaDropFollowsTheGrabbedHeightInQuarterHours) {
  place(800, 600, Views::WeekAgenda);
  // With no scroll, a time's height is the grid's top plus the hours times the slot height, which
  // the expected positions below assume.
  Access::AgendaScroll(*cal_) = 0;
  const auto e = HourAt("2024-03-12 09:00", QStringLiteral("e"));  // Tuesday, column 2
  e->IsDraggable(true);
  const auto allDay = lasting("2024-03-13 00:00", "2024-03-14 00:00", QStringLiteral("all"));
  allDay->AllDay(true);
  allDay->IsDraggable(true);
  cal_->AddEvents({e, allDay});
  show();
  const double slotHeight = Access::SlotHeight(*cal_);
  const double top = segmentOf(e).Top;
  ASSERT_EQ(top, Access::GridTop(*cal_) + 9 * slotHeight);
  const double x2 = slot(2, 0).X, x4 = slot(4, 0).X;
  // Grabbed 20 below its top, dropped 20 below Thursday's 10:00 line.
  gesture({x2, top + 20}, {x4, Access::GridTop(*cal_) + 10 * slotHeight + 20});
  EXPECT_EQ(Show(*e->StartDateTime()), "2024-03-14 10:00 +01:00");
  show();
  const double top2 = segmentOf(e).Top;
  // One point less puts the top just above the 10:00 line. Starts are rounded down to quarter
  // hours, which gives 09:45 and not the nearer 10:00.
  gesture({x4, top2 + 20}, {x2, Access::GridTop(*cal_) + 10 * slotHeight + 19});
  EXPECT_EQ(Show(*e->StartDateTime()), "2024-03-12 09:45 +01:00");
  EXPECT_EQ(Show(*e->EndDateTime()), "2024-03-12 10:45 +01:00");
  // An all-day event dropped in the hour grid stays all-day, on that day.
  show();
  // The hour under the pointer, 7:00, is ignored. Column 5 is Friday the 15th, and the event runs
  // from that midnight to the next.
  gesture(centre(segmentOf(allDay)), slot(5, 7));
  EXPECT_TRUE(allDay->AllDay());
  EXPECT_EQ(Show(*allDay->StartDateTime()), "2024-03-15 00:00 +01:00");
  EXPECT_EQ(Show(*allDay->EndDateTime()), "2024-03-16 00:00 +01:00");
}

TEST_P(Pointer, ApplyToSeriesMovesAWeeklySeriesDays) {
  place(800, 600);
  const auto weekly = HourAt("2024-03-05 09:00", QStringLiteral("weekly"));  // Tuesdays
  weekly->RecurrenceFrequency(Frequency::Weekly);
  // Weekdays count from Sunday as 1, so 3 is Tuesday and 5 is Thursday.
  weekly->SetRecurrenceWeekday(3, true);
  weekly->IsDraggable(true);
  cal_->AddEvent(weekly);
  // The flag is an output of the handler. Returning false lets the drop go ahead, and the flag
  // extends it to the whole series.
  cal_->EventMoved = [](const auto&, const auto&, const auto&, bool& applyToSeries) {
    applyToSeries = true;
    return false;
  };
  show();
  // The occurrence shown on Tuesday the 12th.
  fw::Ref<Event> occurrence;
  for (size_t i = 0; i < layout().eventSegmentEvents.size(); ++i)
    if (cell("2024-03-12").bounds.Contains(centre(layout().eventSegmentBounds[i])))
      occurrence = layout().eventSegmentEvents[i];
  ASSERT_NE(occurrence, nullptr);
  gesture(centre(segmentOf(occurrence)), emptyOf("2024-03-14"));
  EXPECT_FALSE(weekly->RecursOnWeekday(3));
  EXPECT_TRUE(weekly->RecursOnWeekday(5));
  // The occurrence moved two days, from the 12th to the 14th, so the series start moves by as
  // much, from the 5th to the 7th.
  EXPECT_EQ(Show(*weekly->StartDateTime()), "2024-03-07 09:00 +01:00");
}

// Picked up in the popover, an event counts its grabbed day from the
// popover's date, not from the grid cell under the popover.
TEST_P(Pointer, APopoverGrabCountsFromThePopoversDay) {
  place(800, 600);
  const auto span = lasting("2024-03-11 09:00", "2024-03-13 10:00", QStringLiteral("span"));  // Mon to Wed
  span->IsDraggable(true);
  cal_->AddEvent(span);
  // Together with the span these make four events on the 13th, enough for a more link.
  for (int i = 0; i < 3; ++i) cal_->AddEvent(HourAt("2024-03-13 11:00", QStringLiteral("m")));
  show();
  click(centre(cell("2024-03-13").moreLink));
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  show();
  fw::Rect row;
  // The row rectangles do not say whose they are, so each is matched to its event by a lookup just
  // inside its corner.
  for (const fw::Rect& r : layout().popoverEventBounds)
    if (Access::PopoverEventAt(*cal_, r.Left + 1, r.Top + 1) == span) row = r;
  ASSERT_GT(row.Width, 0);
  // The press lies where the grid holds another day than the popover's.
  const fw::Point grab(row.Left + 4, row.Bottom() - 1);
  std::string covered;
  for (const auto& c : layout().cells)
    if (c.bounds.Contains(grab)) covered = c.date->SQLDate().toStdString();
  // Both checks protect the premise: the grab must lie over some cell, and over one for a day
  // other than the 13th, or a count from the wrong day would go unnoticed.
  ASSERT_NE(covered, "");
  ASSERT_NE(covered, "2024-03-13");
  // Grabbed on its Wednesday, dropped on Friday the 22nd: it starts on the
  // Monday of that week.
  gesture(grab, emptyOf("2024-03-22"));
  // The grabbed Wednesday is two days after the event's start, so a drop on the 22nd puts the
  // start on the 20th. Time of day and length are kept.
  EXPECT_EQ(Show(*span->StartDateTime()), "2024-03-20 09:00 +01:00");
  EXPECT_EQ(Show(*span->EndDateTime()), "2024-03-22 10:00 +01:00");
}

// ---- Resizing ----

TEST_P(Pointer, AnAgendaResizeTakesWholeMinutesAndNeverLessThanFifteenPixels) {
  place(800, 600, Views::WeekAgenda);
  Access::AgendaScroll(*cal_) = 0;
  cal_->TimeSlotHeight(40);
  const auto e = HourAt("2024-03-12 09:00", QStringLiteral("e"));
  e->IsResizable(true);
  cal_->AddEvent(e);
  cal_->EventResized = [this](const auto&, const auto& start, const auto& end, bool&) {
    log_.push_back("EventResized " + Show(*start) + " to " + Show(*end));
    return false;
  };
  ASSERT_EQ(Access::SlotHeight(*cal_), 40);
  struct Case {
    double below;  // the pointer's height below the event's top
    const char* end;
  };
  // At 40 points an hour, 15 points are 22.5 minutes, cut to 22, and 100 points are 150 minutes,
  // which ends at 11:30. A pointer 30 above the top is held at the least height of 15, so it also
  // gives 09:22.
  for (const Case c : {Case{15, "2024-03-12 09:22 +01:00"}, Case{100, "2024-03-12 11:30 +01:00"},
                       Case{-30, "2024-03-12 09:22 +01:00"}}) {
    // Each round starts again from an event of one hour, so the bar and its resize zone are the
    // same size every time.
    e->EndDateTime(At("2024-03-12 10:00"));
    show();
    take();
    const fw::Rect r = segmentOf(e);
    // Two points above the bottom is inside the zone of 6. The end then follows the pointer
    // itself, with no correction for those two points.
    press({r.Left + 5, r.Bottom() - 2});
    drag({r.Left + 5, r.Top + c.below});
    EXPECT_EQ(cursor(), Qt::SizeVerCursor);
    release({r.Left + 5, r.Top + c.below});
    EXPECT_EQ(Show(*e->EndDateTime()), c.end) << c.below;
    EXPECT_EQ(take().back(), "EventResized 2024-03-12 09:00 +01:00 to " + std::string(c.end));
  }
}

TEST_P(Pointer, AMonthResizeEndingBeforeTheStartCommitsNothing) {
  place(800, 600);
  // Its end's time of day lies before its start's.
  const auto e = lasting("2024-03-12 22:00", "2024-03-13 01:00");
  e->IsResizable(true);
  cal_->AddEvent(e);
  bool resized = false;
  cal_->EventResized = [&](const auto&, const auto&, const auto&, bool&) {
    resized = true;
    return false;
  };
  show();
  const fw::Rect r = segmentOf(e);
  // Within 8 of the right edge, where a month segment can be resized. Rounded up to a whole point,
  // so it is never further than 3 from the edge.
  const fw::Point handle(std::ceil(r.Right() - 3), r.Top + r.Height / 2);
  press(handle);
  // The end would become 01:00 on the 12th, before the start at 22:00 that day, so the release
  // must neither call the handler nor change the event.
  drag(emptyOf("2024-03-12"));
  EXPECT_EQ(cursor(), Qt::SizeHorCursor);
  release(emptyOf("2024-03-12"));
  EXPECT_FALSE(resized);
  EXPECT_EQ(Show(*e->EndDateTime()), "2024-03-13 01:00 +01:00");
  // Onto Friday: the end keeps its time of day.
  show();
  // The handle is still valid, because the rejected resize left the segment where it was.
  press(handle);
  drag(emptyOf("2024-03-15"));
  release(emptyOf("2024-03-15"));
  EXPECT_TRUE(resized);
  EXPECT_EQ(Show(*e->EndDateTime()), "2024-03-15 01:00 +01:00");
}

// ---- Range selection ----

TEST_P(Pointer, RangesRunFromTheEarlierEndAndStopAtDisabledDays) {
  place(800, 600);
  cal_->AddRestriction(restriction("2024-03-14", QString(), true));
  show();
  // Dragged backwards, from the 10th to the 7th. The range is put in order, and its end is the
  // midnight after the later day, so the 10th is included.
  gesture(emptyOf("2024-03-10"), emptyOf("2024-03-07"));
  EXPECT_EQ(take().back(), "DateRangeSelected 2024-03-07 00:00 +01:00 to 2024-03-11 00:00 +01:00");
  press(emptyOf("2024-03-12"));
  drag(emptyOf("2024-03-13"));
  // The 14th is disabled and the range keeps the last free day reached, the 13th. Its end is the
  // midnight that begins the 14th.
  drag(emptyOf("2024-03-14"));
  release(emptyOf("2024-03-14"));
  EXPECT_EQ(take().back(), "DateRangeSelected 2024-03-12 00:00 +01:00 to 2024-03-14 00:00 +01:00");

  cal_->ViewMode(Views::WeekAgenda);
  Access::AgendaScroll(*cal_) = 0;
  show();
  // Also backwards: the slot first pressed belongs to the range, which therefore ends at 09:15 and
  // not at 09:00.
  gesture(slot(3, 9), slot(3, 8.25));
  EXPECT_EQ(take().back(), "DateRangeSelected 2024-03-13 08:15 +01:00 to 2024-03-13 09:15 +01:00");
}

TEST_P(Pointer, TheKeyboardSlotBecomesTheRange) {
  place(800, 600);
  show();
  // The focus has a time of day, but the month ignores it and selects the whole day. The day
  // agenda takes the same focus and selects its quarter hour. In May the offset is that of summer
  // time.
  Access::Focus(*cal_, At("2024-05-05 14:30"));
  EXPECT_TRUE(Access::SelectKeyboardSlot(*cal_));
  EXPECT_EQ(take(), (Log{"DateRangeSelected 2024-05-05 00:00 +02:00 to 2024-05-06 00:00 +02:00"}));
  cal_->ViewMode(Views::DayAgenda);
  EXPECT_TRUE(Access::SelectKeyboardSlot(*cal_));
  EXPECT_EQ(take(), (Log{"DateRangeSelected 2024-05-05 14:30 +02:00 to 2024-05-05 14:45 +02:00"}));
}

TEST_P(Pointer, RevealingAHiddenEventOpensItsDaysPopover) {
  place(800, 600);
  std::vector<fw::Ref<Event>> five;
  // Five events on one day, so the first is drawn in its cell and the last is hidden behind the
  // more link.
  for (int i = 0; i < 5; ++i) five.push_back(HourAt("2024-03-13 09:00", QStringLiteral("m%1").arg(i)));
  cal_->AddEvents(five);
  show();
  Access::Reveal(*cal_, five[0]);  // drawn: nothing to do
  EXPECT_FALSE(Access::PopoverActive(*cal_));
  Access::Reveal(*cal_, five[4]);
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  const fw::Rect c = cell("2024-03-13").bounds;
  const fw::Rect p = Access::PopoverBounds(*cal_);
  EXPECT_EQ(p.Width, 200);
  EXPECT_EQ(p.Height, 155);
  // Centred on the day's cell, half of its width of 200 to each side, and 10 below the top of the
  // cell.
  EXPECT_DOUBLE_EQ(p.Left, c.Left + c.Width / 2 - 100);
  EXPECT_DOUBLE_EQ(p.Top, c.Top + 10);
}

TEST_P(Pointer, TheRevealPopoverStaysInsideAndIsNeverNegativeInHeight) {
  place(300, 600);
  std::vector<fw::Ref<Event>> five;
  for (int i = 0; i < 5; ++i) five.push_back(HourAt("2024-03-16 09:00", QStringLiteral("m%1").arg(i)));
  cal_->AddEvents(five);
  show();
  Access::Reveal(*cal_, five[4]);
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  EXPECT_EQ(Access::PopoverBounds(*cal_).Left, 90);

  // Adds a second calendar, and cal_ now refers to it. The same events are added again, and the
  // popover's height must stop at 0 where the space left would be negative.
  place(300, 50);  // shorter than the header and the popover's margins
  cal_->AddEvents(five);
  show();
  Access::Reveal(*cal_, five[4]);
  ASSERT_TRUE(Access::PopoverActive(*cal_));
  EXPECT_EQ(Access::PopoverBounds(*cal_).Height, 0);
}

TEST_P(Pointer, AViewButtonsRightAndBottomEdgesSelectIt) {
  place(800, 600);
  show();
  const fw::Rect r = layout().headerViewButtonBounds[2];
  // Pointer positions are delivered as whole points, so the press can lie exactly on the edge only
  // if the edge is whole.
  ASSERT_EQ(r.Right(), std::floor(r.Right()));
  EXPECT_TRUE(claimed({r.Right(), r.Bottom()}));
  EXPECT_EQ(cal_->ViewMode(), Views::DayAgenda);
}

// ---- The cursor ----

TEST_P(Pointer, TheCursorShowsWhatAPressWouldDo) {
  place(800, 600);
  const auto moves = HourAt("2024-03-12 09:00", QStringLiteral("moves"));
  moves->IsDraggable(true);
  const auto both = HourAt("2024-03-19 09:00", QStringLiteral("both"));
  both->IsDraggable(true);
  both->IsResizable(true);
  const auto still = HourAt("2024-03-20 09:00", QStringLiteral("still"));
  cal_->AddEvents({moves, both, still});
  // With the event added after them these make four on the 13th, so that day has a more link to
  // open.
  for (int i = 0; i < 3; ++i) cal_->AddEvent(HourAt("2024-03-13 09:00", QStringLiteral("m")));
  const auto inPopover = HourAt("2024-03-13 10:00", QStringLiteral("p"));
  inPopover->IsDraggable(true);
  inPopover->IsResizable(true);
  cal_->AddEvent(inPopover);
  show();
  hover(centre(segmentOf(moves)));
  EXPECT_EQ(cursor(), Qt::SizeAllCursor);
  const fw::Rect b = segmentOf(both);
  // Three points from the right edge, where the event could be both moved and resized: the resize
  // takes precedence.
  hover({std::ceil(b.Right() - 3), b.Top + 3});
  EXPECT_EQ(cursor(), Qt::SizeHorCursor);
  hover(centre(segmentOf(still)));
  EXPECT_EQ(cursor(), Qt::ArrowCursor);
  // In the popover, even over a row's right edge, no resize cursor.
  click(centre(cell("2024-03-13").moreLink));
  show();
  for (const fw::Rect& r : layout().popoverEventBounds) {
    // Only the row of the event that can be moved and resized matters, so the other rows are
    // passed over.
    if (Access::PopoverEventAt(*cal_, r.Left + 1, r.Top + 1) != inPopover) continue;
    hover({std::floor(r.Right()), r.Top + 3});
    EXPECT_EQ(cursor(), Qt::SizeAllCursor);
  }
  // The agenda's resize zone; a resize in WeekBasic keeps the pointer.
  moves->IsResizable(true);
  cal_->ViewMode(Views::WeekAgenda);
  Access::AgendaScroll(*cal_) = 0;
  show();
  const fw::Rect a = segmentOf(moves);
  hover({a.Left + 5, std::ceil(a.Bottom() - 2)});
  EXPECT_EQ(cursor(), Qt::SizeVerCursor);
  cal_->ViewMode(Views::WeekBasic);
  // Puts the calendar into a resize directly, because in this view no press can start one.
  Access::Resize(*cal_, moves, moves->EndDateTime(), 30);
  hover({100, 300});
  EXPECT_EQ(cursor(), Qt::ArrowCursor);
}

// Runs the tests of this one fixture at both scales. The two table fixtures take their scales from
// their own instantiations.
INSTANTIATE_TEST_SUITE_P(Scales, Pointer, testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "x1" : "x2"; });

}  // namespace pointer
