// The sample schedule the calendar opens with, on three fixed days: a
// Thursday the 1st, the Monday after the clocks went forward, and a 31st
// whose month two months back has no 31st.

#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/demos/schedulingcalendar/CalendarWindowSupport.h"
#include "tests/support/Input.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <optional>

using namespace calendarwindowtest;
using fw::Color;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;

namespace {

const Color kWhite = Color::RGB(255, 255, 255);

// Both ends are dereferenced, so the event must have a start and an end. Show() includes the
// offset from UTC, so a time on the wrong side of a clock change fails even when the clock reading
// is right.
std::string span(const EventRef& e) { return Show(*e->StartDateTime()) + " - " + Show(*e->EndDateTime()); }

std::vector<std::string> titlesOf(const std::vector<EventRef>& events) {
  std::vector<std::string> out;
  for (const EventRef& e : events) out.push_back(e->Title().toStdString());
  return out;
}

// Matches whole titles only: "Recurring Stand-up" does not find the moved one.
bool has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TEST_F(CalendarWindow, ScheduleHoldsTwentyEventsInOrderAllDraggable) {
  ASSERT_TRUE(open(kThursdayFirst));
  // The whole list is compared, so order and number count as well as the names. Tests that reach
  // events by index rely on this order.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Team Sync",
                                                "Sprint Planning",
                                                "Client Lunch",
                                                "Design Review",
                                                "Focus Time",
                                                "Release Check",
                                                "Yesterday's follow-up",
                                                "Today's checkpoint",
                                                "Tomorrow's preparation",
                                                "Planning Horizon",
                                                "Weekly Planning",
                                                "Product Review",
                                                "Customer Follow-up",
                                                "Recurring Stand-up",
                                                "Recurring Stand-up \u2014 moved",
                                                "Daily Focus Block",
                                                "Biweekly Design Critique",
                                                "Monthly Close",
                                                "Annual Planning",
                                                "Customer Conference"}));
  for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) {
    const EventRef e = cal->EventAt(i);
    EXPECT_TRUE(e->IsDraggable()) << e->Title().toStdString();
    EXPECT_TRUE(e->IsResizable()) << e->Title().toStdString();
    EXPECT_FALSE(e->IsBackground()) << e->Title().toStdString();
  }
  // The window already holds its three samples, though none of them is among the calendar's twenty
  // events yet.
  EXPECT_EQ(w->backgroundEvents().size(), 3u);
  EXPECT_EQ(cal->ViewMode(), Views::Month);
  // The fixed present moment is 11:00 on 1 October. The dates in the tests that open on this day
  // are worked out from it.
  EXPECT_EQ(Show(*cal->DisplayDate()), "2026-10-01 11:00 +02:00");
  EXPECT_EQ(byTitle(QStringLiteral("Team Sync"))->Description(),
            "Review priorities, blockers, and handoffs with the delivery team.");
  EXPECT_EQ(byTitle(QStringLiteral("Recurring Stand-up"))->Description(),
            "Share progress, surface blockers, and coordinate the day\u2019s engineering work.");
}

TEST_F(CalendarWindow, ScheduleTimesOnAThursdayTheFirst) {
  ASSERT_TRUE(open(kThursdayFirst));
  struct Case {
    const char* title;
    // Written exactly as span() prints it, offsets included.
    const char* span;
    bool allDay;
  };
  // Dates count from 1 October. The conference starts ten days later, on the 11th, and ends at the
  // midnight that opens the 14th, so it covers the 11th, 12th and 13th. The moved stand-up lies
  // two weeks after the first one, 3 + 14 = 17 August, at 09:30 instead of 08:30. Offsets turn
  // from +02:00 to +01:00 where a date falls after the autumn clock change.
  const Case cases[] = {
      {"Team Sync", "2026-10-01 09:00 +02:00 - 2026-10-01 10:00 +02:00", false},
      {"Sprint Planning", "2026-10-01 10:00 +02:00 - 2026-10-01 11:00 +02:00", false},
      {"Client Lunch", "2026-10-01 12:00 +02:00 - 2026-10-01 13:00 +02:00", false},
      {"Design Review", "2026-10-01 13:00 +02:00 - 2026-10-01 14:00 +02:00", false},
      {"Focus Time", "2026-10-01 15:00 +02:00 - 2026-10-01 16:00 +02:00", false},
      {"Release Check", "2026-10-01 16:00 +02:00 - 2026-10-01 17:00 +02:00", false},
      // The previous month's last day.
      {"Yesterday's follow-up", "2026-09-30 14:00 +02:00 - 2026-09-30 15:00 +02:00", false},
      {"Today's checkpoint", "2026-10-01 17:00 +02:00 - 2026-10-01 17:30 +02:00", false},
      {"Tomorrow's preparation", "2026-10-02 08:30 +02:00 - 2026-10-02 09:00 +02:00", false},
      // Two months either side; the end is the midnight after the last day.
      {"Planning Horizon", "2026-08-01 00:00 +02:00 - 2026-12-02 00:00 +01:00", true},
      // Horizon start is a Saturday: the first Monday, Wednesday, Friday.
      {"Weekly Planning", "2026-08-03 00:00 +02:00 - 2026-08-03 01:00 +02:00", false},
      {"Product Review", "2026-08-05 00:00 +02:00 - 2026-08-05 01:00 +02:00", false},
      {"Customer Follow-up", "2026-08-07 00:00 +02:00 - 2026-08-07 01:00 +02:00", false},
      {"Recurring Stand-up", "2026-08-03 08:30 +02:00 - 2026-08-03 09:00 +02:00", false},
      {"Recurring Stand-up \u2014 moved", "2026-08-17 09:30 +02:00 - 2026-08-17 10:00 +02:00", false},
      {"Daily Focus Block", "2026-10-01 16:30 +02:00 - 2026-10-01 17:00 +02:00", false},
      // Today is a Thursday: today, though 10:30 has passed.
      {"Biweekly Design Critique", "2026-10-01 10:30 +02:00 - 2026-10-01 11:30 +02:00", false},
      {"Monthly Close", "2026-08-01 13:00 +02:00 - 2026-08-01 14:00 +02:00", false},
      {"Annual Planning", "2026-10-01 11:30 +02:00 - 2026-10-01 12:30 +02:00", false},
      {"Customer Conference", "2026-10-11 00:00 +02:00 - 2026-10-14 00:00 +02:00", true},
  };
  for (const Case& c : cases) {
    // One title contains an em dash, so the literal has to be read as UTF-8. Latin-1 would turn
    // the dash into three characters and the lookup would miss.
    const EventRef e = byTitle(QString::fromUtf8(c.title));
    // Stops at a missing title, because span() would dereference the empty reference.
    ASSERT_TRUE(e);
    EXPECT_EQ(span(e), c.span) << c.title;
    EXPECT_EQ(e->AllDay(), c.allDay) << c.title;
  }
}

TEST_F(CalendarWindow, SeriesCarryTheirRulesAndColours) {
  ASSERT_TRUE(open(kThursdayFirst));
  // The series end as the horizon's last day begins. The Planning Horizon event itself runs one
  // day further, to the midnight that opens 2 December.
  const char* const horizonEnd = "2026-12-01 00:00 +01:00";
  struct Case {
    const char* title;
    Frequency frequency;
    int64_t interval;
    // 0 means no limit by number. A series is bounded by its end date or by its count: Daily Focus
    // Block has a count of 14 and no end, while Annual Planning has neither and goes on.
    int64_t count;
    const char* end;  // nullptr: no end
    Color background;
  };
  const Case cases[] = {
      {"Weekly Planning", Frequency::Weekly, 1, 0, horizonEnd, Color::RGB(59, 130, 246)},
      {"Product Review", Frequency::Weekly, 1, 0, horizonEnd, Color::RGB(139, 92, 246)},
      {"Customer Follow-up", Frequency::Weekly, 1, 0, horizonEnd, Color::RGB(16, 185, 129)},
      {"Recurring Stand-up", Frequency::Weekly, 1, 0, horizonEnd, Color::RGB(14, 165, 233)},
      {"Daily Focus Block", Frequency::Daily, 1, 14, nullptr, Color::RGB(168, 85, 247)},
      {"Biweekly Design Critique", Frequency::Weekly, 2, 0, horizonEnd, Color::RGB(245, 158, 11)},
      {"Monthly Close", Frequency::Monthly, 1, 0, horizonEnd, Color::RGB(236, 72, 153)},
      {"Annual Planning", Frequency::Yearly, 1, 0, nullptr, Color::RGB(239, 68, 68)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // These titles are plain ASCII, so Latin-1 is enough here.
    const EventRef e = byTitle(QString::fromLatin1(c.title));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->RecurrenceFrequency(), c.frequency);
    EXPECT_EQ(e->RecurrenceInterval(), c.interval);
    EXPECT_EQ(e->RecurrenceOccurrenceCount(), c.count);
    // A missing end becomes "none" on both sides, so no null pointer reaches the string
    // comparison, and a series that wrongly has an end, or lacks one, shows up as a readable
    // difference.
    EXPECT_EQ(e->RecurrenceEndDateTime() ? Show(*e->RecurrenceEndDateTime()) : "none", c.end ? c.end : "none");
    // Both colours are dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(e->BackgroundColor() && e->TextColor());
    EXPECT_EQ(e->BackgroundColor()->Light(), c.background);
    EXPECT_EQ(e->TextColor()->Light(), kWhite);
    EXPECT_FALSE(e->AllDay());
  }
  const EventRef horizon = byTitle(QStringLiteral("Planning Horizon"));
  EXPECT_EQ(horizon->BackgroundColor()->Light(), Color::RGB(99, 102, 241));
  EXPECT_EQ(horizon->TextColor()->Light(), kWhite);
  // The horizon has a colour of its own like the series, yet it is one long event and not a
  // series.
  EXPECT_EQ(horizon->RecurrenceFrequency(), Frequency::None);
  // The single events and the conference keep the calendar's own colours.
  for (const char* plain : {"Team Sync", "Yesterday's follow-up", "Customer Conference"}) {
    // Having no colour set is what lets the calendar's own apply, so the check is for an empty
    // reference and not for some default value.
    EXPECT_FALSE(byTitle(QString::fromLatin1(plain))->BackgroundColor()) << plain;
    EXPECT_FALSE(byTitle(QString::fromLatin1(plain))->TextColor()) << plain;
  }
  const EventRef standUp = byTitle(QStringLiteral("Recurring Stand-up"));
  // Weekdays count from Sunday as 1, so 2 and 4 are Monday and Wednesday. All seven are tried, so
  // a stray extra day fails too.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(standUp->RecursOnWeekday(day), day == 2 || day == 4) << day;
}

// S is Monday 3 August: no stand-up on the 10th, its Wednesday the 12th
// kept, the 17th's an hour later under its own title.
TEST_F(CalendarWindow, StandUpSkipsOneMondayAndMovesTheNext) {
  ASSERT_TRUE(open(kThursdayFirst));
  const EventRef standUp = byTitle(QStringLiteral("Recurring Stand-up"));
  // An occurrence is named by its start, date and time together: 08:30 on the 10th.
  EXPECT_TRUE(standUp->IsOccurrenceExcluded(At("2026-08-10 08:30")));
  // The last index is 0, so exactly one occurrence is excluded. The 17th is not a second
  // exclusion; the moved event stands in for it.
  EXPECT_EQ(standUp->LastExcludedOccurrenceIndex(), 0);
  const EventRef moved = byTitle(QString::fromUtf8("Recurring Stand-up \u2014 moved"));
  // The moved event is tied to its series, and to the 08:30 slot it replaces, by these two values.
  // The loop below then checks that the 17th shows one stand-up and not both.
  EXPECT_EQ(moved->SeriesEvent(), standUp);
  EXPECT_EQ(Show(*moved->OriginalOccurrenceStartDateTime()), "2026-08-17 08:30 +02:00");
  EXPECT_EQ(moved->Description(), "Moved to accommodate the incident review; bring current mitigation status.");
  EXPECT_EQ(moved->BackgroundColor()->Light(), Color::RGB(14, 165, 233));

  // Brings August on show before the calendar is asked what it has on those days.
  cal->DisplayDate(At("2026-08-12 12:00"));
  settle();
  struct Day {
    const char* date;
    // Empty means that no stand-up may appear on that day.
    std::optional<std::string> standUpSpan;  // the stand-up shown that day
  };
  const Day days[] = {
      {"2026-08-03", "2026-08-03 08:30 +02:00 - 2026-08-03 09:00 +02:00"},
      {"2026-08-05", "2026-08-05 08:30 +02:00 - 2026-08-05 09:00 +02:00"},
      {"2026-08-10", std::nullopt},
      {"2026-08-12", "2026-08-12 08:30 +02:00 - 2026-08-12 09:00 +02:00"},
      {"2026-08-17", "2026-08-17 09:30 +02:00 - 2026-08-17 10:00 +02:00"},
  };
  for (const Day& d : days) {
    std::optional<std::string> shown;
    // The prefix matches the regular and the moved title alike, so a day that showed both would be
    // caught by the check inside.
    for (const EventRef& e : Access::OnDate(*cal, At(d.date)))
      if (e->Title().startsWith(QStringLiteral("Recurring Stand-up"))) {
        EXPECT_FALSE(shown) << d.date << " shows two stand-ups";
        shown = span(e);
      }
    // Compares the optionals themselves: on the 10th anything shown fails, and on the other days
    // nothing shown fails.
    EXPECT_EQ(shown, d.standUpSpan) << d.date;
  }
  // The Monday series of the same day keeps its own slot.
  EXPECT_TRUE(has(titlesOf(Access::OnDate(*cal, At("2026-08-10"))), "Weekly Planning"));
}

TEST_F(CalendarWindow, DailyFocusRunsFourteenDays) {
  ASSERT_TRUE(open(kThursdayFirst));
  // The days asked for run from 30 September to 15 October, around this date.
  cal->DisplayDate(At("2026-10-14 12:00"));
  settle();
  EXPECT_TRUE(has(titlesOf(Access::OnDate(*cal, At("2026-10-01"))), "Daily Focus Block"));
  // The first day counts as one of the fourteen: 1 October plus 13 days is the 14th. The checks on
  // the 15th and on 30 September pin both edges.
  EXPECT_TRUE(has(titlesOf(Access::OnDate(*cal, At("2026-10-14"))), "Daily Focus Block"));
  EXPECT_FALSE(has(titlesOf(Access::OnDate(*cal, At("2026-10-15"))), "Daily Focus Block"));
  EXPECT_FALSE(has(titlesOf(Access::OnDate(*cal, At("2026-09-30"))), "Daily Focus Block"));
  // The critique every second Thursday.
  EXPECT_TRUE(has(titlesOf(Access::OnDate(*cal, At("2026-10-15"))), "Biweekly Design Critique"));
  // With an interval of 2, the Thursdays are 1 and 15 October; the 8th between them stays free.
  EXPECT_FALSE(has(titlesOf(Access::OnDate(*cal, At("2026-10-08"))), "Biweekly Design Critique"));
}

TEST_F(CalendarWindow, DayTitlesOnTheFirstGiveWayToTheMonthKickoff) {
  ASSERT_TRUE(open(kThursdayFirst));
  struct Case {
    const char* date;
    const char* title;
    Color background;
  };
  // Apart from the kickoff on the 1st of the month, titles sit at fixed distances from today:
  // Workshop after 1 day, Planning after 2, Release after 4 and Conference after 10. Today is
  // itself the 1st here, and the kickoff wins.
  const Case cases[] = {
      {"2026-10-01", "Month Kickoff", Color::RGB(79, 70, 229)},  // instead of "Today"
      {"2026-10-02", "Workshop", Color::RGB(217, 119, 6)},      {"2026-10-03", "Planning", Color::RGB(8, 145, 178)},
      {"2026-10-05", "Release", Color::RGB(5, 150, 105)},       {"2026-10-11", "Conference", Color::RGB(147, 51, 234)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cal->MonthDayTitle(At(c.date)), c.title) << c.date;
    EXPECT_EQ(cal->DayTitleBackgroundColor(At(c.date)), c.background) << c.date;
    EXPECT_EQ(cal->DayTitleTextColor(At(c.date)), kWhite) << c.date;
  }
  // Three days ahead has no title, which reads as an empty string.
  EXPECT_EQ(cal->MonthDayTitle(At("2026-10-04")), "");
}

TEST_F(CalendarWindow, DayTitlesOnAnotherDayStartWithToday) {
  ASSERT_TRUE(open(kThirtyFirst));
  // Today and the 1st are different days now, so both titles appear, each on its own date.
  EXPECT_EQ(cal->MonthDayTitle(At("2026-08-31")), "Today");
  EXPECT_EQ(cal->DayTitleBackgroundColor(At("2026-08-31")), Color::RGB(37, 99, 235));
  EXPECT_EQ(cal->MonthDayTitle(At("2026-08-01")), "Month Kickoff");
  EXPECT_EQ(cal->MonthDayTitle(At("2026-09-01")), "Workshop");  // across the month's end
  // Ten days from 31 August, counted over the month's end as for Workshop.
  EXPECT_EQ(cal->MonthDayTitle(At("2026-09-10")), "Conference");
  EXPECT_EQ(cal->DayTitleTextColor(At("2026-09-10")), kWhite);
}

TEST_F(CalendarWindow, WeekendsOfTheHorizonAreDisabledDays) {
  struct Case {
    const char* now;
    // One restriction for each weekend day between the ends of the horizon. From 1 August to 1
    // December 2026 there are 18 Saturdays and 18 Sundays, 36 in all. From 30 January to 30 May
    // there are 18 Saturdays but 17 Sundays, since the last day is a Saturday: 35.
    int64_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {kThursdayFirst, 36, "2026-08-01 00:00:00", "2026-11-29 00:00:00"},      // starts on a Saturday
      {kMondayAfterSpring, 35, "2026-01-31 00:00:00", "2026-05-30 00:00:00"},  // ends on a Saturday
      {kThirtyFirst, 35, "2026-07-04 00:00:00", "2026-10-31 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    // Opens the window afresh for each present moment, so the restrictions belong to that horizon
    // alone.
    ASSERT_TRUE(open(c.now));
    // The loop and the lookup of the last entry use this number as an index, so a wrong count must
    // stop the test.
    ASSERT_EQ(cal->LastRestrictionIndex() + 1, c.count);
    EXPECT_EQ(cal->RestrictionAt(0)->StartDateTime()->SQLDateTime(), c.first);
    EXPECT_EQ(cal->RestrictionAt(c.count - 1)->StartDateTime()->SQLDateTime(), c.last);
    for (int64_t i = 0; i < c.count; ++i) {
      const auto r = cal->RestrictionAt(i);
      const int weekday = r->StartDateTime()->DayOfWeek();
      EXPECT_TRUE(weekday == 1 || weekday == 7) << r->StartDateTime()->SQLDateTime().toStdString();
      // The first ten characters are the date, and the time starts at position 11. A Saturday and
      // its Sunday are therefore two restrictions, each kept within its own day.
      EXPECT_EQ(r->StartDateTime()->SQLDateTime().left(10), r->EndDateTime()->SQLDateTime().left(10));
      EXPECT_EQ(r->StartDateTime()->SQLDateTime().mid(11), "00:00:00");
      EXPECT_EQ(r->EndDateTime()->SQLDateTime().mid(11), "23:59:59");
      EXPECT_EQ(r->Description(), "Weekend \u2014 unavailable");
      EXPECT_EQ(r->FillColor(), Color::RGB(255, 255, 255, 200));
      EXPECT_TRUE(r->IsDisabled());
      if (i > 0) {
        // Strictly later than the one before, which rules out duplicates as well as a wrong order.
        EXPECT_LT(*cal->RestrictionAt(i - 1)->StartDateTime(), *r->StartDateTime());
      }
    }
  }
}

// A weekend day takes no double-click and offers no menu; the Friday
// beside it does both.
TEST_F(CalendarWindow, DisabledWeekendDaysTakeNoDoubleClickOrMenu) {
  ASSERT_TRUE(open(kThursdayFirst));
  // The handlers below write here by reference, in the order in which the calendar raises them.
  QStringList raised;
  cal->DateDoubleClicked = [&](const auto& d) { raised << QStringLiteral("double ") + d->SQLDate(); };
  cal->DateTimeConstructContextualMenu = [&](fw::DesktopMenuItem& base, const auto& d) {
    raised << QStringLiteral("menu ") + d->SQLDate();
    // Gives the menu an entry, so that the calendar has something to offer.
    base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("New")));
  };
  // The foot of a day's cell, below its events.
  const auto footOf = [&](const char* date) -> QPointF {
    // Goes by the layout as it is at the moment of the call. A cell may have no date, hence the
    // check before it is read.
    for (const auto& cell : Access::LayoutOf(*cal).cells)
      if (cell.date && cell.date->SQLDate() == QLatin1String(date))
        return QPointF(cell.bounds.Left + cell.bounds.Width / 2, cell.bounds.Top + cell.bounds.Height - 3);
    // Records a failure and returns the origin, so the test runs on rather than stopping here.
    ADD_FAILURE() << "no cell " << date;
    return {};
  };
  // Takes the place of the real pop-up and answers with an empty reference, as if nothing had been
  // chosen, so the test needs nobody to close a menu.
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  const auto contextClick = [&](QPointF p) {
    // The event takes the point twice, within the calendar and on the screen. sendEvent() delivers
    // it before returning.
    QContextMenuEvent e(QContextMenuEvent::Mouse, p.toPoint(), cal->mapToGlobal(p.toPoint()));
    QApplication::sendEvent(cal, &e);
  };
  // Both days get the same clicks, so the difference in the result comes from the day alone.
  for (const char* date : {"2026-10-03", "2026-10-16"}) {  // a Saturday, a Friday
    testinput::DoubleClick(cal, footOf(date));
    settle();
    contextClick(footOf(date));
    settle();
  }
  // The full list is compared: no entry for the 3rd, and for the 16th one double-click and one
  // menu.
  EXPECT_EQ(raised, (QStringList{"double 2026-10-16", "menu 2026-10-16"}));
}

TEST_F(CalendarWindow, DaysAreCountedOnTheCalendarAcrossTheClockChange) {
  ASSERT_TRUE(open(kMondayAfterSpring, "de_DE"));
  // Yesterday was 23 hours long; its follow-up still starts at 14:00.
  EXPECT_EQ(span(byTitle(QStringLiteral("Yesterday's follow-up"))),
            "2026-03-29 14:00 +02:00 - 2026-03-29 15:00 +02:00");
  EXPECT_EQ(span(byTitle(QStringLiteral("Today's checkpoint"))), "2026-03-30 17:00 +02:00 - 2026-03-30 17:30 +02:00");
  // Two months back from 30 March is 30 January, in winter time, and two months on is 30 May, in
  // summer time. Midnight stays midnight on both sides of the change.
  EXPECT_EQ(span(byTitle(QStringLiteral("Planning Horizon"))), "2026-01-30 00:00 +01:00 - 2026-05-31 00:00 +02:00");
  // 30 January is a Friday, so the first Monday of the horizon is 2 February.
  EXPECT_EQ(span(byTitle(QStringLiteral("Weekly Planning"))), "2026-02-02 00:00 +01:00 - 2026-02-02 01:00 +01:00");
  // Today is a Monday, so the critique starts on the Thursday of the same week.
  EXPECT_EQ(span(byTitle(QStringLiteral("Biweekly Design Critique"))),
            "2026-04-02 10:30 +02:00 - 2026-04-02 11:30 +02:00");
  EXPECT_EQ(span(byTitle(QStringLiteral("Monthly Close"))), "2026-01-01 13:00 +01:00 - 2026-01-01 14:00 +01:00");
  // Sunday the 29th is a disabled weekend day of the clock change, whole.
  bool found = false;
  for (int64_t i = 0; i <= cal->LastRestrictionIndex(); ++i) {
    const auto r = cal->RestrictionAt(i);
    // Found by its date, so the check does not depend on how many weekend days come before it.
    if (r->StartDateTime()->SQLDate() != QLatin1String("2026-03-29")) continue;
    found = true;
    // The day starts before the clocks change, hence +01:00, and ends by the clock at 23:59:59.
    // Adding 23:59:59 of elapsed time to the start would end at 00:59:59 on the 30th, because this
    // day has only 23 hours.
    EXPECT_EQ(Show(*r->StartDateTime()), "2026-03-29 00:00 +01:00");
    EXPECT_EQ(r->EndDateTime()->SQLDateTime(), "2026-03-29 23:59:59");
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(cal->FirstDayOfWeek(), 2);  // de_DE
}

TEST_F(CalendarWindow, MonthStepsClampToTheMonthsLastDay) {
  ASSERT_TRUE(open(kThirtyFirst));
  // 31 August less two months is 30 June; plus two is 31 October.
  EXPECT_EQ(span(byTitle(QStringLiteral("Planning Horizon"))), "2026-06-30 00:00 +02:00 - 2026-11-01 00:00 +01:00");
  // The 1st of the month in which the horizon starts, even though that lies before the horizon's
  // own first day, 30 June.
  EXPECT_EQ(span(byTitle(QStringLiteral("Monthly Close"))), "2026-06-01 13:00 +02:00 - 2026-06-01 14:00 +02:00");
  // 30 June is a Tuesday, so the first Monday is 6 July, while the first Wednesday, for Product
  // Review below, is already 1 July.
  EXPECT_EQ(span(byTitle(QStringLiteral("Weekly Planning"))), "2026-07-06 00:00 +02:00 - 2026-07-06 01:00 +02:00");
  EXPECT_EQ(span(byTitle(QStringLiteral("Product Review"))), "2026-07-01 00:00 +02:00 - 2026-07-01 01:00 +02:00");
  EXPECT_EQ(span(byTitle(QStringLiteral("Recurring Stand-up"))), "2026-07-06 08:30 +02:00 - 2026-07-06 09:00 +02:00");
  // The end of the series is clamped in the same way: the last day of October, as that day begins.
  EXPECT_EQ(Show(*byTitle(QStringLiteral("Weekly Planning"))->RecurrenceEndDateTime()), "2026-10-31 00:00 +01:00");
  // Not a Thursday: the critique starts on the next one.
  EXPECT_EQ(span(byTitle(QStringLiteral("Biweekly Design Critique"))),
            "2026-09-03 10:30 +02:00 - 2026-09-03 11:30 +02:00");
  EXPECT_EQ(span(byTitle(QStringLiteral("Yesterday's follow-up"))),
            "2026-08-30 14:00 +02:00 - 2026-08-30 15:00 +02:00");
  EXPECT_EQ(cal->LastEventIndex(), 19);
  EXPECT_EQ(w->backgroundEvents().size(), 3u);
  // The third sample ends on the 22nd of the current month, here August, whatever day today is.
  EXPECT_EQ(Show(*w->backgroundEvents()[2]->EndDateTime()), "2026-08-22 23:59 +02:00");
}
