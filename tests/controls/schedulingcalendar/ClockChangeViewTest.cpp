// Every view around clock changes, in zones of the time-zone database: where
// the clocks go back (the repeated hour's two passes at midnight, at 24:00,
// in the night, by half an hour), where they skip midnight and where they
// skip a whole day. Each view shows an event on exactly the days a plain
// walk of its instants finds it on, each day once and a skipped day never;
// the agenda gives each pass of a repeated hour its own place. The arrow
// keys, pressed on the shown calendar, go through the same days.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/RealInput.h"

#include "framework/ui/Keyboard.h"

#include "framework/graphics/ColorGroup.h"

#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace calendartest;

namespace clockviews {

using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;
using DayTitles = std::map<QDate, std::multiset<std::string>>;

// An event by its moments in UTC ("YYYY-MM-DD HH:MM").
struct Mark {
  const char* title = nullptr;
  const char* start = nullptr;
  const char* end = nullptr;
  bool allDay = false;
};

struct ZoneDays {
  const char* name;
  const char* zone;
  const char* day;      // shown by the day views; the months and year are its own
  const char* weekDay;  // a later day of the week of the change (weeks from Sunday)
  std::array<Mark, 4> marks;
};

void PrintTo(const ZoneDays& c, std::ostream* os) { *os << c.name; }

qint64 utcSeconds(const char* text) {
  QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
  t.setTimeSpec(Qt::UTC);
  return t.toSecsSinceEpoch();
}

QDate isoDay(const char* text) { return QDate::fromString(QString::fromLatin1(text), Qt::ISODate); }

// The C library's local date of a moment: from a moment there is one.
QDate localDate(qint64 seconds) {
  const time_t t = time_t(seconds);
  tm parts{};
  localtime_r(&t, &parts);
  return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// The days a span of moments touches, minute by minute.
std::set<QDate> walkedDays(qint64 from, qint64 to) {
  std::set<QDate> days;
  for (qint64 t = from; t < to; t += 60) days.insert(localDate(t));
  return days;
}

QDate weekStart(const QDate& d) { return d.addDays(-(d.dayOfWeek() % 7)); }

std::string dayText(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

// By ISO dates, for the messages.
std::map<std::string, std::multiset<std::string>> printable(const DayTitles& days) {
  std::map<std::string, std::multiset<std::string>> out;
  for (const auto& [d, titles] : days) out[dayText(d)] = titles;
  return out;
}

class ZoneViews : public CalendarFixture, public testing::WithParamInterface<ZoneDays> {
 protected:
  void SetUp() override {
    zone_ = std::make_unique<LocalZoneScope>(GetParam().zone);
    CalendarFixture::SetUp();
    for (const Mark& m : GetParam().marks) {
      if (!m.title) continue;
      const qint64 s = utcSeconds(m.start), e = utcSeconds(m.end);
      for (const qint64 t : {s, e})
        if (qint64(fw::DateTime(double(t)).SecondsFrom1970()) != t)
          GTEST_SKIP() << "fw::DateTime does not keep the moment " << t << " in " << GetParam().zone;
      auto event = fw::New<Event>(QString::fromLatin1(m.title), QString(), fw::New<fw::DateTime>(double(s)),
                                  fw::New<fw::DateTime>(double(e)));
      event->AllDay(m.allDay);
      cal_->AddEvent(event);
      walked_.emplace_back(m.title, walkedDays(s, e));
    }
  }
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }

  // The days that exist between two dates, both included: a day the clocks
  // skip has no moment whose local date it is.
  static std::set<QDate> existing(const QDate& first, const QDate& last) {
    const qint64 from = QDateTime(first.addDays(-1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    const qint64 to = QDateTime(last.addDays(2), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    std::set<QDate> days;
    for (const QDate& d : walkedDays(from, to))
      if (d >= first && d <= last) days.insert(d);
    return days;
  }

  // What the walk puts on each of the days.
  DayTitles expected(const QDate& first, const QDate& last) const {
    DayTitles want;
    for (const auto& [title, days] : walked_)
      for (const QDate& d : days)
        if (d >= first && d <= last) want[d].insert(title);
    return want;
  }

  // The bars of the laid-out day cells (month and basic views), each day
  // once, none left behind a "+N More" link.
  static DayTitles cells(const Access::Layout& l, std::set<QDate>& days) {
    DayTitles shown;
    for (const auto& cell : l.cells) {
      if (!cell.visible || !cell.date) continue;
      const QDate d = cell.date->ToQDateTime().date();
      EXPECT_TRUE(days.insert(d).second) << "two cells for " << dayText(d);
      EXPECT_EQ(cell.moreCount, 0) << dayText(d);
      for (size_t i = cell.segmentsBegin; i < cell.segmentsEnd; ++i)
        shown[d].insert(l.eventSegmentEvents[i]->Title().toStdString());
    }
    return shown;
  }
  static DayTitles columns(const Access::Layout& l, std::set<QDate>& days) {
    DayTitles shown;
    for (const auto& column : l.columns) {
      const QDate d = column.date->ToQDateTime().date();
      EXPECT_TRUE(days.insert(d).second) << "two columns for " << dayText(d);
      for (size_t i = column.allDayBegin; i < column.end; ++i)
        shown[d].insert(l.eventSegmentEvents[i]->Title().toStdString());
    }
    return shown;
  }
  // The list's rows under their headings: one heading per day.
  DayTitles listRows() {
    const auto [events, sections] = Access::ListRows(*cal_);
    DayTitles shown;
    std::map<QDate, std::set<double>> headings;
    for (size_t i = 0; i < events.size(); ++i) {
      const QDate d = sections[i]->ToQDateTime().date();
      headings[d].insert(sections[i]->SecondsFrom1970());
      shown[d].insert(events[i]->Title().toStdString());
    }
    for (const auto& [d, moments] : headings) EXPECT_EQ(moments.size(), 1u) << "headings of " << dayText(d);
    return shown;
  }

  // The view's days with events, for the view showing the date.
  DayTitles shown(Views view, const QDate& date, bool printed, std::set<QDate>& days) {
    cal_->ViewMode(view);  // a list view takes the date of now: the date comes after
    cal_->DisplayDate(fw::New<fw::DateTime>(date.year(), date.month(), date.day(), 12));
    switch (view) {
      case Views::MonthList:
      case Views::WeekList:
      case Views::DayList:
      case Views::YearList:
        return listRows();
      default:
        break;
    }
    // Printed, as ToGraphics lays it out: the page's height, no scrolling.
    const double scrolled = Access::MonthScroll(*cal_);
    if (printed) {
      Access::Print(*cal_, true, 700);
      Access::MonthScroll(*cal_) = 0;
      Access::Relayout(*cal_);
    }
    const Access::Layout& l = Access::LayoutOf(*cal_);
    DayTitles found = view == Views::WeekAgenda || view == Views::DayAgenda ? columns(l, days) : cells(l, days);
    if (printed) {
      Access::Print(*cal_, false, 0);
      Access::MonthScroll(*cal_) = scrolled;
      Access::Relayout(*cal_);
    }
    return found;
  }

  std::unique_ptr<LocalZoneScope> zone_;
  std::vector<std::pair<std::string, std::set<QDate>>> walked_;
};

// Each view against the walk, over the days the view covers.
TEST_P(ZoneViews, EveryViewShowsEachEventOnTheDaysItsMomentsLieOn) {
  const QDate day = isoDay(GetParam().day);
  const QDate inWeek = isoDay(GetParam().weekDay);
  const QDate monthFirst(day.year(), day.month(), 1);
  const QDate monthLast = monthFirst.addDays(monthFirst.daysInMonth() - 1);
  struct Shown {
    const char* name;
    Views view;
    bool printed;
    QDate date, first, last;
    bool everyDayLaidOut;  // the grid's cells or columns, not a list's headings
  };
  const Shown cases[] = {
      {"Month", Views::Month, false, day, weekStart(monthFirst), weekStart(monthLast).addDays(6), true},
      {"printed Month", Views::Month, true, day, weekStart(monthFirst), weekStart(monthLast).addDays(6), true},
      {"WeekAgenda", Views::WeekAgenda, false, inWeek, weekStart(inWeek), weekStart(inWeek).addDays(6), true},
      {"WeekBasic", Views::WeekBasic, false, inWeek, weekStart(inWeek), weekStart(inWeek).addDays(6), true},
      {"DayAgenda", Views::DayAgenda, false, day, day, day, true},
      {"DayBasic", Views::DayBasic, false, day, day, day, true},
      {"MonthList", Views::MonthList, false, day, monthFirst, monthLast, false},
      {"WeekList", Views::WeekList, false, inWeek, weekStart(inWeek), weekStart(inWeek).addDays(6), false},
      {"DayList", Views::DayList, false, day, day, day, false},
      {"YearList", Views::YearList, false, day, QDate(day.year(), 1, 1), QDate(day.year(), 12, 31), false},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<QDate> laid;
    DayTitles found = shown(c.view, c.date, c.printed, laid);
    // The screen's month strip reaches weeks beyond the month's.
    if (c.view == Views::Month && !c.printed) std::erase_if(found, [&](const auto& d) {
        return d.first < c.first || d.first > c.last;
      });
    EXPECT_EQ(printable(found), printable(expected(c.first, c.last)));
    if (!c.everyDayLaidOut) continue;
    const std::set<QDate> days = existing(c.first, c.last);
    if (c.view == Views::Month) {
      for (const QDate& d : days) EXPECT_TRUE(laid.count(d)) << "no cell for " << dayText(d);
    } else {
      EXPECT_EQ(laid, days);
    }
  }
}

// The first moment whose local date is the day or later, minute by minute.
qint64 firstMomentOf(const QDate& day) {
  qint64 t = QDateTime(day.addDays(-1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
  while (localDate(t) < day) t += 60;
  return t;
}

// A whole day chosen in the month, by a click on its cell or by Shift+Left
// from there, runs from its first moment to the next day's, whichever
// midnight the clocks skip or repeat.
TEST_P(ZoneViews, AWholeDaySelectedRunsToTheNextDaysFirstMoment) {
  fw::Keyboard::StartTracking();
  window_->Height(700);
  cal_->AllowFocus(true);
  cal_->ViewMode(Views::Month);
  Open();
  const QDate first = weekStart(isoDay(GetParam().weekDay));
  for (const QDate& day : existing(first, first.addDays(6))) {
    cal_->DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
    Render(cal_, 1);
    const Access::Layout& l = Access::CachedLayoutOf(*cal_);
    const auto cell = std::find_if(l.cells.begin(), l.cells.end(), [&](const auto& c) { return c.date && c.day == day; });
    ASSERT_NE(cell, l.cells.end()) << dayText(day);
    realinput::Click(cal_, {cell->bounds.Left + cell->bounds.Width / 2, cell->bounds.Top + 10});
    ASSERT_TRUE(cal_->SelectedRangeStart() && cal_->SelectedRangeEnd()) << dayText(day);
    const QDate next = *existing(day.addDays(1), day.addDays(3)).begin();
    EXPECT_EQ(qint64(cal_->SelectedRangeStart()->SecondsFrom1970()), firstMomentOf(day)) << dayText(day);
    EXPECT_EQ(qint64(cal_->SelectedRangeEnd()->SecondsFrom1970()), firstMomentOf(next)) << "clicked " << dayText(day);
    realinput::Key(cal_, Qt::Key_Left, Qt::ShiftModifier);
    const qint64 a = qint64(cal_->SelectedRangeStart()->SecondsFrom1970());
    const qint64 b = qint64(cal_->SelectedRangeEnd()->SecondsFrom1970());
    EXPECT_EQ(std::max(a, b), firstMomentOf(next)) << "extended from " << dayText(day);
  }
}

// Right from the first day of the week of the change, in the month (through
// the days' events) and over the week agenda's columns, goes through each
// day the view lays out once, in order, to the next week; Left goes back
// through them to the week before. Down onto the empty place of a day the
// clocks skip goes on to the day after it, Up onto it to the day before.
TEST_P(ZoneViews, TheKeysGoThroughTheDaysTheViewsLayOut) {
  fw::Keyboard::StartTracking();
  window_->Height(700);
  cal_->AllowFocus(true);
  cal_->TimeMarkerVisible(false);
  cal_->TimeSlotHeight(0);  // the whole day in the grid
  Open();
  const QDate first = weekStart(isoDay(GetParam().weekDay)), last = first.addDays(6);
  const auto focusDay = [&] {
    const auto f = Access::KeyboardFocusDate(*cal_);
    return f ? f->ToQDateTime().date() : QDate();
  };
  // Shows the view on the day and clicks it: the cell's number band, or
  // the column's 12:00.
  const auto clickDay = [&](Views view, const QDate& day) {
    cal_->ViewMode(view);
    cal_->DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
    Render(cal_, 1);
    const Access::Layout& l = Access::CachedLayoutOf(*cal_);
    if (view == Views::Month) {
      for (const auto& cell : l.cells)
        if (cell.date && cell.day == day)
          return realinput::Click(cal_, {cell.bounds.Left + cell.bounds.Width / 2, cell.bounds.Top + 10});
    } else {
      for (const auto& column : l.columns)
        if (column.date->ToQDateTime().date() == day)
          return realinput::Click(cal_, {column.x + l.dayWidth / 2, l.agendaGridTop + 12 * l.slotHeight});
    }
    ADD_FAILURE() << "no place for " << dayText(day);
  };
  // The focused days, each once, while the key keeps the focus inside.
  const auto walk = [&](int key, const auto& inside) {
    std::vector<std::string> days{dayText(focusDay())};
    for (int i = 0; i < 40 && inside(focusDay()); ++i) {
      realinput::Key(cal_, key);
      if (dayText(focusDay()) != days.back()) days.push_back(dayText(focusDay()));
    }
    return days;
  };
  // The existing days walked from one day through another, then the first
  // existing one beyond it.
  const auto daysFrom = [&](const QDate& from, const QDate& to, int step) {
    const std::set<QDate> all = existing(std::min(from, to).addDays(-7), std::max(from, to).addDays(7));
    std::vector<std::string> out;
    QDate d = from;
    for (; step > 0 ? d <= to : d >= to; d = d.addDays(step))
      if (all.count(d)) out.push_back(dayText(d));
    while (!all.count(d)) d = d.addDays(step);
    out.push_back(dayText(d));
    return out;
  };
  for (const Views view : {Views::Month, Views::WeekAgenda}) {
    SCOPED_TRACE(view == Views::Month ? "Month" : "WeekAgenda");
    clickDay(view, first);
    ASSERT_EQ(focusDay(), first);
    EXPECT_EQ(walk(Qt::Key_Right, [&](const QDate& d) { return d <= last; }), daysFrom(first, last, 1));
    const QDate beyond = focusDay();
    EXPECT_EQ(walk(Qt::Key_Left, [&](const QDate& d) { return d >= first; }), daysFrom(beyond, first, -1));
  }
  for (QDate skipped = first; skipped <= last; skipped = skipped.addDays(1)) {
    if (existing(skipped, skipped).count(skipped)) continue;
    SCOPED_TRACE(dayText(skipped));
    clickDay(Views::Month, skipped.addDays(-7));
    walk(Qt::Key_Down, [&](const QDate& d) { return d == skipped.addDays(-7); });
    EXPECT_EQ(focusDay(), skipped.addDays(1));
    clickDay(Views::Month, skipped.addDays(7));
    walk(Qt::Key_Up, [&](const QDate& d) { return d == skipped.addDays(7); });
    EXPECT_EQ(focusDay(), skipped.addDays(-1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneViews,
    testing::Values(
        // Back from 01:00 to midnight: 00:00 CDT (04:00Z), then 00:00 CST (05:00Z).
        ZoneDays{"HavanaBackAtMidnight", "America/Havana", "2024-11-03", "2024-11-06",
                 {{{"first pass", "2024-11-03 04:15", "2024-11-03 04:25"},
                   {"second pass", "2024-11-03 05:15", "2024-11-03 05:25"},
                   {"day before", "2024-11-03 03:30", "2024-11-03 03:40"},
                   {"day after", "2024-11-04 17:00", "2024-11-04 17:10"}}}},
        // The same on a Sunday that is the first of the month.
        ZoneDays{"HavanaBackOnTheFirst", "America/Havana", "2026-11-01", "2026-11-04",
                 {{{"first pass", "2026-11-01 04:15", "2026-11-01 04:25"},
                   {"second pass", "2026-11-01 05:15", "2026-11-01 05:25"},
                   {"day before", "2026-11-01 03:30", "2026-11-01 03:40"}}}},
        // Back from 01:00 +00 to 00:00 -01.
        ZoneDays{"AzoresBackAtMidnight", "Atlantic/Azores", "2024-10-27", "2024-10-30",
                 {{{"first pass", "2024-10-27 00:15", "2024-10-27 00:25"},
                   {"second pass", "2024-10-27 01:15", "2024-10-27 01:25"},
                   {"day before", "2024-10-26 23:30", "2024-10-26 23:40"}}}},
        // Back from 24:00 -03 to 23:00 -04 on a Saturday (03:00Z).
        ZoneDays{"SantiagoBackAt24", "America/Santiago", "2024-04-06", "2024-04-03",
                 {{{"first pass", "2024-04-07 02:15", "2024-04-07 02:25"},
                   {"second pass", "2024-04-07 03:15", "2024-04-07 03:25"},
                   {"day after", "2024-04-07 16:00", "2024-04-07 16:10"}}}},
        // Back from 24:00 EEST to 23:00 EET on a Saturday (21:00Z).
        ZoneDays{"BeirutBackAt24", "Asia/Beirut", "2024-10-26", "2024-10-23",
                 {{{"first pass", "2024-10-26 20:15", "2024-10-26 20:25"},
                   {"second pass", "2024-10-26 21:15", "2024-10-26 21:25"},
                   {"day after", "2024-10-27 10:00", "2024-10-27 10:10"}}}},
        // Back from 03:00 CEST to 02:00 CET (01:00Z): a day of 25 hours.
        ZoneDays{"BerlinBackAtNight", "Europe/Berlin", "2024-10-27", "2024-10-30",
                 {{{"first pass", "2024-10-27 00:30", "2024-10-27 01:00"},
                   {"second pass", "2024-10-27 01:30", "2024-10-27 02:00"},
                   {"day before", "2024-10-26 21:30", "2024-10-26 21:40"}}}},
        // 30 December 2011 skipped: 29 December 24:00 -10 is 31 December 00:00 +14 (10:00Z).
        ZoneDays{"SamoaSkippedDay", "Pacific/Apia", "2011-12-31", "2011-12-28",
                 {{{"end of the 29th", "2011-12-30 09:30", "2011-12-30 09:40"},
                   {"start of the 31st", "2011-12-30 10:15", "2011-12-30 10:25"},
                   {"29th to the 1st", "2011-12-29 10:00", "2011-12-31 10:00", true}}}},
        // Saturday 21 August 1993 skipped: 20 August 24:00 -12 is 22 August 00:00 +12 (12:00Z).
        ZoneDays{"KwajaleinSkippedDay", "Pacific/Kwajalein", "1993-08-20", "1993-08-18",
                 {{{"end of the 20th", "1993-08-21 11:30", "1993-08-21 11:40"},
                   {"start of the 22nd", "1993-08-21 12:15", "1993-08-21 12:25"},
                   {"20th to the 23rd", "1993-08-20 12:00", "1993-08-22 12:00", true}}}},
        // Back from 24:00 +09 to 23:30 +0830 (15:00Z).
        ZoneDays{"PyongyangBackHalfAnHour", "Asia/Pyongyang", "2015-08-14", "2015-08-12",
                 {{{"first pass", "2015-08-14 14:40", "2015-08-14 14:50"},
                   {"second pass", "2015-08-14 15:10", "2015-08-14 15:20"},
                   {"day after", "2015-08-15 03:30", "2015-08-15 03:40"}}}},
        // Midnight skipped: 10 March begins at 01:00 CDT (05:00Z).
        ZoneDays{"HavanaForwardAtMidnight", "America/Havana", "2024-03-10", "2024-03-13",
                 {{{"first instant", "2024-03-10 05:00", "2024-03-10 05:10"},
                   {"day before", "2024-03-10 04:50", "2024-03-10 04:55"},
                   {"9th to the 12th", "2024-03-09 05:00", "2024-03-12 04:00", true},
                   {"day after", "2024-03-11 16:00", "2024-03-11 16:10"}}}}),
    [](const testing::TestParamInfo<ZoneDays>& info) { return std::string(info.param.name); });

// ---- Drawn ----

fw::Ref<Event> coloured(const char* start, const char* end, fw::Color colour) {
  auto e = fw::New<Event>(QStringLiteral("event"), QString(), fw::New<fw::DateTime>(double(utcSeconds(start))),
                          fw::New<fw::DateTime>(double(utcSeconds(end))));
  e->BackgroundColor(fw::New<fw::ColorGroup>(colour));
  return e;
}

QColor pixelAt(const QImage& image, double x, double y) {
  const double s = image.devicePixelRatio();
  return image.pixelColor(int(x * s), int(y * s));
}

QColor rgbOf(fw::Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

class DrawnZone : public CalendarFixture, public testing::WithParamInterface<double> {
 protected:
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }
  void inZone(const char* zone) {
    zone_ = std::make_unique<LocalZoneScope>(zone);
    Access::Relayout(*cal_);
  }
  std::unique_ptr<LocalZoneScope> zone_;
};

// Berlin's 27 October 2024 has two hours that read 02:00 to 03:00: an event
// in each pass has its own block, both within the row of 02:00, and the
// hours after them keep their rows.
TEST_P(DrawnZone, EachPassOfARepeatedHourHasItsOwnBlock) {
  inZone("Europe/Berlin");
  const fw::Color red = fw::Color::RGB(220, 0, 0), blue = fw::Color::RGB(0, 0, 220), green = fw::Color::RGB(0, 160, 0);
  const auto first = coloured("2024-10-27 00:30", "2024-10-27 01:00", red);
  const auto second = coloured("2024-10-27 01:30", "2024-10-27 02:00", blue);
  const auto later = coloured("2024-10-27 03:00", "2024-10-27 04:00", green);  // 04:00 to 05:00 CET
  cal_->AddEvents({first, second, later});
  cal_->TimeMarkerVisible(false);
  cal_->TimeSlotHeight(80);
  Open();
  for (const Views view : {Views::WeekAgenda, Views::DayAgenda}) {
    SCOPED_TRACE(int(view));
    cal_->ViewMode(view);
    cal_->DisplayDate(fw::New<fw::DateTime>(2024, 10, 27, 12));
    Access::AgendaScroll(*cal_) = 0;
    Access::Relayout(*cal_);
    const QImage image = Render(cal_, GetParam());
    const auto& l = Access::CachedLayoutOf(*cal_);
    const double two = l.agendaGridTop + 2 * l.slotHeight;
    auto blockOf = [&](const fw::Ref<Event>& e) {
      for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
        if (l.eventSegmentEvents[i] == e) return l.eventSegmentBounds[i];
      ADD_FAILURE() << "no block";
      return fw::Rect();
    };
    const fw::Rect a = blockOf(first), b = blockOf(second), c = blockOf(later);
    EXPECT_GE(a.Top, two);
    EXPECT_LE(a.Bottom(), b.Top);
    EXPECT_LE(b.Bottom(), two + l.slotHeight);
    EXPECT_GT(a.Height, 0);
    EXPECT_GT(b.Height, 0);
    EXPECT_DOUBLE_EQ(c.Top, l.agendaGridTop + 4 * l.slotHeight);
    EXPECT_DOUBLE_EQ(c.Height, l.slotHeight);
    EXPECT_EQ(pixelAt(image, a.Left + a.Width / 2, a.Top + a.Height / 2), rgbOf(red));
    EXPECT_EQ(pixelAt(image, b.Left + b.Width / 2, b.Top + b.Height / 2), rgbOf(blue));
  }
}

// Samoa skipped 30 December 2011: the month's row of 25 December has no
// cell for the Friday (nothing drawn, nothing hit) and one cell numbered
// 31; the week agenda has a column for each of the six days there were.
TEST_P(DrawnZone, ASkippedDayHasNoCellAndNoColumn) {
  inZone("Pacific/Apia");
  cal_->TimeMarkerVisible(false);
  cal_->DisplayDate(fw::New<fw::DateTime>(2011, 12, 15, 12));
  Open();
  const QImage month = Render(cal_, GetParam());
  const auto& l = Access::CachedLayoutOf(*cal_);
  const Access::MonthCell* thursday = nullptr;
  int thirtyFirsts = 0;
  for (const auto& cell : l.cells) {
    if (!cell.date) continue;
    const QDate d = cell.date->ToQDateTime().date();
    if (d == QDate(2011, 12, 29)) thursday = &cell;
    if (cell.date->Day() == 31 && d.month() == 12) ++thirtyFirsts;
  }
  ASSERT_TRUE(thursday);
  EXPECT_EQ(thirtyFirsts, 1);
  const fw::Rect hole(thursday->bounds.Left + l.cellWidth, thursday->bounds.Top, l.cellWidth, l.rowHeight);
  for (const auto& cell : l.cells) {
    if (cell.date) {
      EXPECT_FALSE(cell.bounds.Contains(fw::Point(hole.Left + hole.Width / 2, hole.Top + 10)));
    }
  }
  // Where its number would stand the background shows, not a day number.
  const QColor background = pixelAt(month, hole.Left + 2, hole.Top + 40);
  const fw::Rect number(hole.Right() - 24, hole.Top + 4, 20, 16);
  for (double y = number.Top; y < number.Bottom(); y += 0.5)
    for (double x = number.Left; x < number.Right(); x += 0.5) ASSERT_EQ(pixelAt(month, x, y), background);
  EXPECT_EQ(Access::PartAt(*cal_, hole.Left + hole.Width / 2, hole.Top + hole.Height / 2).part,
            Access::Part::None);

  cal_->ViewMode(Views::WeekAgenda);
  cal_->DisplayDate(fw::New<fw::DateTime>(2011, 12, 28, 12));
  Render(cal_, GetParam());
  const auto& w = Access::CachedLayoutOf(*cal_);
  const std::vector<int> days{25, 26, 27, 28, 29, 31};
  ASSERT_EQ(w.columns.size(), days.size());
  const double width = (cal_->Width() - 50) / 6.0;
  for (size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(days[i]);
    EXPECT_EQ(w.columns[i].date->Day(), days[i]);
    EXPECT_DOUBLE_EQ(w.columns[i].x, 50 + double(i) * width);
    // The pointer finds the column's own day.
    const auto hit = Access::PartAt(*cal_, 50 + (double(i) + 0.5) * width, w.agendaGridTop + 200);
    ASSERT_TRUE(hit.date);
    EXPECT_EQ(hit.date->ToQDateTime().date(), QDate(2011, 12, days[i]));
  }
}

// Weeks from Friday in Samoa, the strip bounded from Saturday 31 December
// 2011: its first day is the skipped Friday 30th. Down from Friday 6
// January, row after row, keeps the focused day's cell whole in view.
TEST_P(DrawnZone, AStripFromASkippedDayKeepsTheFocusedDayInView) {
  inZone("Pacific/Apia");
  fw::Keyboard::StartTracking();
  window_->Height(700);
  cal_->AllowFocus(true);
  cal_->TimeMarkerVisible(false);
  cal_->FirstDayOfWeek(6);
  cal_->DisplayDateMinimum(fw::New<fw::DateTime>(2011, 12, 31, 12));
  cal_->DisplayDateMaximum(fw::New<fw::DateTime>(2012, 6, 30, 12));
  cal_->DisplayDate(fw::New<fw::DateTime>(2012, 1, 6, 12));
  Open();
  Render(cal_, GetParam());
  // Where the next paint draws it.
  const auto cellOf = [&](const QDate& day) -> const Access::MonthCell* {
    for (const auto& cell : Access::HitLayoutOf(*cal_).cells)
      if (cell.date && cell.day == day) return &cell;
    return nullptr;
  };
  ASSERT_EQ(Access::CachedLayoutOf(*cal_).firstCellDay, QDate(2011, 12, 30));
  const Access::MonthCell* friday = cellOf(QDate(2012, 1, 6));
  ASSERT_TRUE(friday && friday->visible);
  realinput::Click(cal_, {friday->bounds.Left + friday->bounds.Width / 2, friday->bounds.Top + 10});
  for (int week = 1; week <= 12; ++week) {
    realinput::Key(cal_, Qt::Key_Down);
    const QDate day = QDate(2012, 1, 6).addDays(7 * week);
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    ASSERT_EQ(Access::KeyboardFocusDate(*cal_)->ToQDateTime().date(), day);
    const Access::MonthCell* cell = cellOf(day);
    ASSERT_TRUE(cell);
    EXPECT_GE(cell->bounds.Top, Access::HitLayoutOf(*cal_).gridTop - 1e-6);
    EXPECT_LE(cell->bounds.Bottom(), cal_->Height() + 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, DrawnZone, testing::Values(1.0, 2.0));

}  // namespace clockviews
