// Randomize: what each press sets from the press count (reset to 0 before
// every test), the random colour pairs, the selection it makes, and the one
// count the whole program shares.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/demos/schedulingcalendar/CalendarWindowSupport.h"

using namespace calendarwindowtest;

namespace {

using ColorGetter = KestovaVuvOzodorav::ColorRef (KestovaVuvOzodorav::*)() const;
using C = KestovaVuvOzodorav;
// One loop walks this table, so a colour property missing here goes unchecked. A failure prints
// its index: 0 is BackgroundColor, 1 is BorderColor.
const std::vector<ColorGetter> kColours = {
    &C::BackgroundColor,
    &C::BorderColor,
    &C::HeaderBackgroundColor,
    &C::HeaderTextColor,
    &C::SlotBorderColor,
    &C::WeekNumberTextColor,
    &C::DayOfYearTextColor,
    &C::TimeMarkerColor,
    &C::EventBackgroundColor,
    &C::EventBorderColor,
    &C::EventTextColor,
    &C::SelectedEventBackgroundColor,
    &C::SelectedEventBorderColor,
    &C::SelectedEventTextColor,
    &C::SelectedDateRangeColor,
    &C::PreviousButtonBackgroundColor,
    &C::PreviousButtonTextColor,
    &C::NextButtonBackgroundColor,
    &C::NextButtonTextColor,
    &C::TodayButtonBackgroundColor,
    &C::TodayButtonTextColor,
    &C::HeaderViewButtonBackgroundColor,
    &C::HeaderViewButtonTextColor,
    &C::SelectedHeaderViewButtonBackgroundColor,
    &C::SelectedHeaderViewButtonTextColor,
};

class Randomize : public CalendarWindow {
 protected:
  // Goes through the window's own button rather than calling a handler, and settles before
  // returning, so a test reads the calendar only once the press has run its course.
  void press() {
    w->buttonRandomize()->Press();
    settle();
  }
  // The index is that of the last selected event, not a count, hence the inclusive bound. With
  // nothing selected it lies below 0 and the result is empty.
  std::vector<EventRef> selected() const {
    std::vector<EventRef> out;
    for (int64_t i = 0; i <= cal->LastSelectedEventIndex(); ++i) out.push_back(cal->SelectedEventAt(i));
    return out;
  }
  // Collects the 26 captions and tooltips in the order textsFor() lists its literals. The two
  // lists are compared element by element, so a text added here needs its literal at the same
  // place there.
  std::vector<std::string> texts() const {
    std::vector<QString> all = {
        cal->WeekNumberHeaderCaption(),     cal->PreviousButtonCaption(),       cal->PreviousButtonTooltip(),
        cal->NextButtonCaption(),           cal->NextButtonTooltip(),           cal->TodayButtonCaption(),
        cal->TodayButtonTooltip(),          cal->PopoverCloseButtonTooltip(),   cal->ViewButtonMonthCaption(),
        cal->ViewButtonMonthTooltip(),      cal->ViewButtonMonthListCaption(),  cal->ViewButtonMonthListTooltip(),
        cal->ViewButtonWeekAgendaCaption(), cal->ViewButtonWeekAgendaTooltip(), cal->ViewButtonWeekBasicCaption(),
        cal->ViewButtonWeekBasicTooltip(),  cal->ViewButtonWeekListCaption(),   cal->ViewButtonWeekListTooltip(),
        cal->ViewButtonDayAgendaCaption(),  cal->ViewButtonDayAgendaTooltip(),  cal->ViewButtonDayBasicCaption(),
        cal->ViewButtonDayBasicTooltip(),   cal->ViewButtonDayListCaption(),    cal->ViewButtonDayListTooltip(),
        cal->ViewButtonYearListCaption(),   cal->ViewButtonYearListTooltip()};
    std::vector<std::string> out;
    for (const QString& t : all) out.push_back(t.toStdString());
    return out;
  }
};

// What texts() should return once the count reads n: "1" gives "W1", "Previous 1", "Month tooltip
// 1". The first literal has no trailing space, the others do. "Today " stands twice because the
// caption and the tooltip of that button read the same.
std::vector<std::string> textsFor(const std::string& n) {
  std::vector<std::string> out;
  for (const char* literal : {"W",           "\u2039 ",
                              "Previous ",   "\u203A ",
                              "Next ",       "Today ",
                              "Today ",      "Close ",
                              "Month ",      "Month tooltip ",
                              "Month List ", "Month List tooltip ",
                              "Week ",       "Week Agenda tooltip ",
                              "Week Basic ", "Week Basic tooltip ",
                              "Week List ",  "Week List tooltip ",
                              "Day ",        "Day Agenda tooltip ",
                              "Day Basic ",  "Day Basic tooltip ",
                              "Day List ",   "Day List tooltip ",
                              "Year List ",  "Year List tooltip "})
    out.push_back(literal + n);
  return out;
}

}  // namespace

TEST_F(Randomize, FirstPressIsOddInPhaseOne) {
  ASSERT_TRUE(open(kMonday));
  // Twenty events, indices 0 to 19, so the events picked by index on the first three presses
  // exist.
  ASSERT_EQ(cal->LastEventIndex(), 19);
  press();
  EXPECT_EQ(windowVuvOzodorav::testPass(), 1);
  EXPECT_FALSE(cal->HighContrastEnabled());
  // The heights go round in threes. For counts 1, 2 and 3 the header is 48, 56 and 40, which is 40
  // + 8 * (count mod 3). The month day follows 96 + 24 * (count mod 3) and the time slot 24 + 8 *
  // (count mod 3).
  EXPECT_EQ(cal->HeaderHeight(), 48);
  EXPECT_EQ(cal->MonthDayHeight(), 120);
  EXPECT_EQ(cal->TimeSlotHeight(), 32);
  EXPECT_TRUE(cal->DayOfYearVisible());
  // These switches depend on odd or even: the second press expects the opposite of each of the
  // next six values.
  EXPECT_FALSE(cal->HasBorder());
  EXPECT_FALSE(cal->WeekNumberVisible());
  EXPECT_FALSE(cal->TimeMarkerVisible());
  EXPECT_FALSE(cal->MultipleEventSelectionEnabled());
  EXPECT_FALSE(cal->NavigationButtonsVisible());
  EXPECT_TRUE(cal->TodayButtonVisible());
  EXPECT_FALSE(cal->DisplayDateMinimum());
  EXPECT_FALSE(cal->DisplayDateMaximum());
  EXPECT_EQ(cal->ViewMode(), Views::MonthList);
  EXPECT_FALSE(cal->SelectedRangeStart());
  // An odd press selects one event, at the index equal to the count: 1 here, 3 on the third press.
  EXPECT_EQ(selected(), std::vector<EventRef>{cal->EventAt(1)});
  EXPECT_EQ(texts(), textsFor("1"));
  // The selection reached the log through the calendar's own events.
  EXPECT_EQ(logRows().front(), "SelectionChanged | 1 event(s) selected");
}

TEST_F(Randomize, SecondPressIsEvenWithLimitsARangeAndTwoEvents) {
  ASSERT_TRUE(open(kMonday));
  press();
  // Empties the log, so that a range row found below can only come from the second press.
  w->listEvents()->RemoveAllRows();
  press();
  EXPECT_EQ(cal->ViewMode(), Views::WeekAgenda);
  EXPECT_FALSE(cal->HighContrastEnabled());
  EXPECT_EQ(cal->HeaderHeight(), 56);
  EXPECT_EQ(cal->MonthDayHeight(), 144);
  EXPECT_EQ(cal->TimeSlotHeight(), 40);
  EXPECT_TRUE(cal->HasBorder());
  EXPECT_TRUE(cal->WeekNumberVisible());
  EXPECT_TRUE(cal->TimeMarkerVisible());
  EXPECT_TRUE(cal->MultipleEventSelectionEnabled());
  EXPECT_TRUE(cal->NavigationButtonsVisible());
  EXPECT_FALSE(cal->TodayButtonVisible());
  // The limits lie 14 days either side of the date shown, at the same time of day: 4 June less 14
  // days is 21 May, plus 14 is 18 June.
  EXPECT_EQ(sqlText(cal->DisplayDateMinimum()), "2025-05-21 08:00:00");
  EXPECT_EQ(sqlText(cal->DisplayDateMaximum()), "2025-06-18 08:00:00");
  EXPECT_EQ(sqlText(cal->DisplayDate()), "2025-06-04 08:00:00");
  // The range was selected, then replaced by the events at 2 and 3.
  bool rangeLogged = false;
  // By the end of the press the calendar no longer holds the range, so the log is where it can
  // still be seen. Any row may match, as other events of the press are logged too.
  for (const std::string& row : logRows())
    rangeLogged |= row == "DateRangeSelected | 2025-06-04 09:00:00 - 2025-06-05 09:00:00";
  EXPECT_TRUE(rangeLogged);
  EXPECT_FALSE(cal->SelectedRangeStart());
  // The outer parentheses keep the macro from splitting its arguments at the comma between the
  // braces.
  EXPECT_EQ(selected(), (std::vector<EventRef>{cal->EventAt(2), cal->EventAt(3)}));
  EXPECT_EQ(texts(), textsFor("2"));

  // Count 3 is odd, so one event is selected again, and it is divisible by three, so the heights
  // fall to their lowest values.
  press();
  EXPECT_TRUE(cal->HighContrastEnabled());
  EXPECT_EQ(cal->HeaderHeight(), 40);
  EXPECT_EQ(cal->MonthDayHeight(), 96);
  EXPECT_EQ(cal->TimeSlotHeight(), 24);
  EXPECT_FALSE(cal->DayOfYearVisible());
  EXPECT_EQ(cal->ViewMode(), Views::WeekBasic);
  EXPECT_EQ(selected(), std::vector<EventRef>{cal->EventAt(3)});
}

TEST_F(Randomize, WithoutEventsNothingIsSelectedAndAnEvenPressKeepsTheRange) {
  ASSERT_TRUE(open(kMonday));
  // Emptied before the first press, so both presses have to cope with a calendar that has no event
  // to pick.
  cal->RemoveAllEvents();
  press();
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(cal->SelectedRangeStart());
  press();
  EXPECT_TRUE(selected().empty());
  // Here no event selection follows to replace the range, so it is still there after the press:
  // one day long, from 09:00 to 09:00.
  EXPECT_EQ(sqlText(cal->SelectedRangeStart()), "2025-06-04 09:00:00");
  EXPECT_EQ(sqlText(cal->SelectedRangeEnd()), "2025-06-05 09:00:00");
}

TEST_F(Randomize, ASingleEventIsSelectedAloneOnEveryPress) {
  ASSERT_TRUE(open(kMonday));
  // Fetched before the calendar is emptied, then added back as the only event.
  const EventRef sync = byTitle(QStringLiteral("Team Sync"));
  cal->RemoveAllEvents();
  cal->AddEvent(sync);
  // Counts 1 to 4 all exceed the only valid index, 0, and the even ones would otherwise take two
  // events. A vector of exactly one entry also rules out the same event being listed twice.
  for (int i = 1; i <= 4; ++i) {
    press();
    EXPECT_EQ(selected(), std::vector<EventRef>{sync}) << i;
  }
}

TEST_F(Randomize, EveryColourPropertyGetsAFreshPaleAndDeepPair) {
  ASSERT_TRUE(open(kMonday));
  // Starts out with empty references, so the comparison in the first round holds for any colour
  // that is set. From the second round on it compares with the press before.
  std::vector<KestovaVuvOzodorav::ColorRef> previous(kColours.size());
  for (int i = 0; i < 3; ++i) {
    press();
    for (size_t k = 0; k < kColours.size(); ++k) {
      // The inner parentheses are required: a call binds tighter than ->*.
      const auto group = (cal->*kColours[k])();
      ASSERT_TRUE(group) << k;
      EXPECT_TRUE(group->IsPair());
      EXPECT_NE(group, previous[k]) << k;
      previous[k] = group;
      const fw::Color light = group->Light(), dark = group->Dark();
      // The values are random, so only their ranges can be checked. The two ranges do not overlap:
      // the lowest light channel, 150, is still above the highest dark one, 100.
      for (int channel : {light.Red(), light.Green(), light.Blue()}) {
        EXPECT_GE(channel, 150);
        EXPECT_LE(channel, 255);
      }
      for (int channel : {dark.Red(), dark.Green(), dark.Blue()}) {
        EXPECT_GE(channel, 0);
        EXPECT_LE(channel, 100);
      }
      EXPECT_EQ(light.Alpha(), 0);
      EXPECT_EQ(dark.Alpha(), 0);
    }
  }
}

TEST_F(Randomize, EnablesTheCalendarAndUnticksRestrictViewButLeavesTheBoxes) {
  ASSERT_TRUE(open(kMonday));
  w->checkEnabled()->Value(false);
  w->checkRestrictView()->Value(true);
  // Both settings must have taken hold first, or the checks after the press would pass without the
  // press doing anything.
  ASSERT_FALSE(cal->Enabled());
  ASSERT_TRUE(cal->DisplayDateMinimum());
  press();
  EXPECT_TRUE(cal->Enabled());
  // From here the box and the calendar disagree: the press enables the calendar directly and
  // leaves this box clear.
  EXPECT_FALSE(w->checkEnabled()->Value());
  EXPECT_FALSE(w->checkRestrictView()->Value());
  // The first press is odd and sets no limits of its own, so an empty minimum shows that the
  // bounds of Restrict View went with its tick.
  EXPECT_FALSE(cal->DisplayDateMinimum());
  EXPECT_EQ(w->menuView()->SelectedRowIndex(), 0);  // the menu does not follow the view
}

TEST_F(Randomize, TheCountGoesOnAcrossWindowsWithoutGrouping) {
  ASSERT_TRUE(open(kMonday));
  press();
  press();
  w->Close();
  settle();
  ASSERT_TRUE(open(kMonday));
  // Rules out that the view was carried over from the second press. The WeekBasic below then comes
  // from the count alone.
  ASSERT_EQ(cal->ViewMode(), Views::Month);  // a new window, as designed
  press();
  EXPECT_EQ(windowVuvOzodorav::testPass(), 3);
  EXPECT_EQ(cal->ViewMode(), Views::WeekBasic);
  EXPECT_EQ(texts(), textsFor("3"));

  // The next press makes it 1234, the first length at which a thousands separator could slip into
  // the text.
  windowVuvOzodorav::SetTestPassForTesting(1233);
  press();
  EXPECT_EQ(cal->WeekNumberHeaderCaption().toStdString(), "W1234");
}
