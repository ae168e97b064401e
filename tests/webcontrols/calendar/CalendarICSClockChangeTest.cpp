// The web calendar's iCalendar text around clock changes and at the end of
// the years: a one-off one of whose times lies in a repeated hour's later
// pass is written in UTC, so it reads back as the same moments in any zone;
// a series keeps its wall times, the same days and hours in any zone; no
// text carries a year of five digits.

#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarClockChangeTable.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

namespace calendaricsclock {

using calendartest::Recorded;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

using kestova::test::LocalZoneScope;

// "start end" of each event: a one-off's as moments, in UTC; a series' as
// the wall times its fields show.
std::vector<std::string> moments(const TestCalendar& c) {
  std::vector<std::string> out;
  const auto utc = [](const fw::Ref<fw::DateTime>& d) {
    return d ? QDateTime::fromMSecsSinceEpoch(d->MillisecondsFrom1970(), Qt::UTC).toString(Qt::ISODate).toStdString()
             : std::string("Nil");
  };
  const auto wall = [](const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : std::string("Nil"); };
  for (const auto& e : c.events_)
    out.push_back(e->RepeatFrequency() == Frequencies::None ? utc(e->StartDate()) + " " + utc(e->EndDate())
                                                            : wall(e->StartDate()) + " " + wall(e->EndDate()));
  return out;
}

struct LaterPass {
  const char* name;
  const char* zone;
  const char* moment;  // in the later pass of a repeated wall time, UTC
};
void PrintTo(const LaterPass& c, std::ostream* os) { *os << c.name; }

class CalendarLaterPass : public testing::TestWithParam<LaterPass> {};

// An event of twenty minutes from the moment and a daily one from it until
// two days on, written in their zone, read there and where the clocks did
// not change then: the event at the same moments, both in UTC; the series
// at the same wall times, UNTIL included, both floating (its start, in the
// later pass, is the first pass when read).
TEST_P(CalendarLaterPass, ReadsBackAsTheSameMomentsElsewhere) {
  const LaterPass& c = GetParam();
  const int64_t ms = QDateTime::fromString(QLatin1String(c.moment), Qt::ISODate).toMSecsSinceEpoch();
  QString text;
  std::vector<std::string> written;
  {
    const LocalZoneScope zone(c.zone);
    const auto moment = fw::DateTime::FromMilliseconds(ms);
    Recorded r;
    r.calendar->AddEvent(fw::New<Event>(QStringLiteral("later"), moment, moment->AddInterval(fw::DateInterval(0, 0, 0, 0, 20))));
    r.calendar->AddEvent(fw::New<Event>(QStringLiteral("daily"), moment, moment->AddInterval(fw::DateInterval(0, 0, 2)),
                                        Frequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                                        fw::Color::RGB(7, 8, 9)));
    text = r.calendar->ICSExport(QStringLiteral("x"));
    written = moments(*r.calendar);
  }
  const QStringList blocks = text.split(QStringLiteral("BEGIN:VEVENT"));
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_FALSE(blocks[1].contains(QRegularExpression(QStringLiteral("(DTSTART|DTEND)[:=][-0-9T:]+(\r|;|$)"))))
      << "a floating time beside a UTC one\n"
      << text.toStdString();
  EXPECT_FALSE(blocks[2].contains(QRegularExpression(QStringLiteral("(DTSTART|UNTIL)[:=][-0-9T:]+Z"))))
      << "a series in UTC\n"
      << text.toStdString();
  for (const char* elsewhere : {c.zone, "Asia/Tokyo", "Asia/Kolkata"}) {
    SCOPED_TRACE(elsewhere);
    const LocalZoneScope zone(elsewhere);
    Recorded back;
    back.calendar->ICSImport(text);
    EXPECT_EQ(moments(*back.calendar), written) << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CalendarLaterPass,
    testing::Values(LaterPass{"BerlinAtNight", "Europe/Berlin", "2024-10-27T01:30:00Z"},
                    LaterPass{"HavanaAtMidnight", "America/Havana", "2024-11-03T05:30:00Z"},
                    LaterPass{"AzoresAtMidnight", "Atlantic/Azores", "2024-10-27T01:30:00Z"},
                    LaterPass{"DhakaAcrossMidnight", "Asia/Dhaka", "2009-12-31T17:30:00Z"},
                    LaterPass{"PyongyangNoDaylightFlag", "Asia/Pyongyang", "2015-08-14T15:10:00Z"}),
    [](const testing::TestParamInfo<LaterPass>& info) { return std::string(info.param.name); });

// Written in Berlin, read in Berlin, Tokyo, Havana and New York: the same
// events (titles, and each time as its row compares it), and the forms the
// text holds.
class CalendarWrittenInBerlin : public testing::TestWithParam<const char*> {};

TEST_P(CalendarWrittenInBerlin, ReadsAsTheSameEventsAnywhere) {
  namespace table = calendarclocktable;
  const auto seen = [](const TestCalendar& c) {
    std::vector<std::string> out;
    for (const auto& e : c.events_) {
      const table::Row* row = table::RowOf(e->Title());
      out.push_back(e->Title().toStdString() + " " + (row ? table::Text(e->StartDate(), row->start) + " " +
                                                                 table::Text(e->EndDate(), row->end)
                                                           : std::string("?")));
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  QString text;
  std::vector<std::string> written;
  {
    const LocalZoneScope zone("Europe/Berlin");
    Recorded r;
    table::AddBerlinEvents(*r.calendar);
    text = r.calendar->ICSExport(QStringLiteral("x"));
    written = seen(*r.calendar);
  }
  for (const char* line : table::kLines)
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n%1\r\n").arg(QLatin1String(line))))
        << line << "\n" << text.toStdString();
  const LocalZoneScope zone(GetParam());
  Recorded back;
  back.calendar->ICSImport(text);
  EXPECT_EQ(seen(*back.calendar), written) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarWrittenInBerlin,
                         testing::Values("Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string zone = info.param;
                           zone = zone.substr(zone.find('/') + 1);
                           zone.erase(std::remove(zone.begin(), zone.end(), '_'), zone.end());
                           return zone;
                         });

// ---- A one-off across a change, read anywhere

// Its floating times would lie another span apart than it lasts where the
// clocks do not change then: the text names its moments, so it reads back
// as long as it lasts, at the same moment, in any zone, and again once saved
// there.
struct AcrossAChange {
  const char* name;
  const char* zone;
  const char* from;  // wall times where it is made
  const char* to;
  int minutes;  // how long it lasts
};
void PrintTo(const AcrossAChange& c, std::ostream* os) { *os << c.name; }

// Berlin's clocks go on at 02:00 on 31 March 2024 (the last Sunday of
// March) and back at 03:00 on 27 October; Havana's on at midnight on 10
// March 2024.
const AcrossAChange kAcross[] = {
    {"BerlinSpringGap", "Europe/Berlin", "2024-03-31 01:30", "2024-03-31 03:30", 60},
    {"BerlinRepeatedHour", "Europe/Berlin", "2024-10-27 01:30", "2024-10-27 03:30", 180},
    {"HavanaGapAtMidnight", "America/Havana", "2024-03-09 23:30", "2024-03-10 01:30", 60},
};

class CalendarOneOffAcrossAChange : public testing::TestWithParam<std::tuple<AcrossAChange, const char*>> {};

TEST_P(CalendarOneOffAcrossAChange, KeepsItsMomentsAnywhere) {
  const auto& [c, where] = GetParam();
  QString text;
  std::vector<std::string> written;
  {
    const LocalZoneScope zone(c.zone);
    Recorded r;
    const auto local = [](const char* t) { return fw::DateTime::FromString(QLatin1String(t)); };
    auto e = fw::New<Event>(QStringLiteral("across"), local(c.from), local(c.to));
    ASSERT_EQ(e->EndDate()->MillisecondsFrom1970() - e->StartDate()->MillisecondsFrom1970(),
              int64_t(c.minutes) * 60000);
    r.calendar->AddEvent(e);
    text = r.calendar->ICSExport(QStringLiteral("x"));
    written = moments(*r.calendar);
  }
  const LocalZoneScope zone(where);
  Recorded back;
  back.calendar->ICSImport(text);
  EXPECT_EQ(moments(*back.calendar), written) << text.toStdString();
  const QString again = back.calendar->ICSExport(QStringLiteral("x"));
  Recorded twice;
  twice.calendar->ICSImport(again);
  EXPECT_EQ(moments(*twice.calendar), written) << again.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarOneOffAcrossAChange,
                         testing::Combine(testing::ValuesIn(kAcross),
                                          testing::Values("Europe/Berlin", "Asia/Tokyo", "America/Havana",
                                                          "America/New_York")),
                         [](const auto& info) {
                           std::string zone = std::get<1>(info.param);
                           zone = zone.substr(zone.find('/') + 1);
                           zone.erase(std::remove(zone.begin(), zone.end(), '_'), zone.end());
                           return std::string(std::get<0>(info.param).name) + "In" + zone;
                         });

// ---- All-day events from a skipped midnight, read anywhere

// "title first-day..last-day" of each event where it is read: a one-off's
// days are those its moments lie on, a series' those from its start's date
// to its end's, as the page walks them.
std::vector<std::string> shownDays(const TestCalendar& c) {
  std::vector<std::string> out;
  const auto wallDay = [](const fw::DateTime& d) { return d.ToQDateTime().date().toString(Qt::ISODate).toStdString(); };
  for (const auto& e : c.events_) {
    const fw::DateTime &start = *e->StartDate(), &end = *e->EndDate();
    std::string last = wallDay(end);
    if (e->RepeatFrequency() == Frequencies::None)
      last = end > start ? wallDay(*fw::DateTime::FromMilliseconds(end.MillisecondsFrom1970() - 1)) : wallDay(start);
    out.push_back(e->Title().toStdString() + " " + wallDay(start) + ".." + last);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct SkippedMidnight {
  const char* zone;
  QDate day;  // begins at 01:00 there
};

class CalendarAllDayFromASkippedMidnight : public testing::TestWithParam<std::tuple<SkippedMidnight, const char*>> {};

// All-day one-offs on the day before the skipped midnight and on its day,
// and a daily, a weekly and a monthly series from it, written there and
// read in Berlin, Tokyo, Havana and New York: the same days, the day before
// ending where its day does.
TEST_P(CalendarAllDayFromASkippedMidnight, ShowsTheSameDaysAnywhere) {
  const auto& [c, where] = GetParam();
  const auto date = [](const QDate& d) { return fw::New<fw::DateTime>(d.year(), d.month(), d.day()); };
  QString text;
  std::vector<std::string> written;
  {
    const LocalZoneScope zone(c.zone);
    Recorded r;
    const auto add = [&](const char* title, const QDate& from, const QDate& to, Frequencies frequency) {
      auto e = frequency == Frequencies::None
                   ? fw::New<Event>(QLatin1String(title), date(from), date(to))
                   : fw::New<Event>(QLatin1String(title), date(from), date(to), frequency, 1, fw::Color::RGB(1, 2, 3),
                                    fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
      e->AllDay(true);
      r.calendar->AddEvent(e);
    };
    add("eve", c.day.addDays(-1), c.day.addDays(-1), Frequencies::None);
    add("day", c.day, c.day, Frequencies::None);
    add("daily", c.day, c.day.addDays(4), Frequencies::Daily);
    add("weekly", c.day, c.day.addDays(21), Frequencies::Weekly);
    add("monthly", c.day, c.day.addMonths(3), Frequencies::Monthly);
    text = r.calendar->ICSExport(QStringLiteral("x"));
    written = shownDays(*r.calendar);
  }
  const auto iso = [](const QDate& d) { return d.toString(Qt::ISODate).toStdString(); };
  EXPECT_EQ(written, (std::vector<std::string>{"daily " + iso(c.day) + ".." + iso(c.day.addDays(4)),
                                               "day " + iso(c.day) + ".." + iso(c.day),
                                               "eve " + iso(c.day.addDays(-1)) + ".." + iso(c.day.addDays(-1)),
                                               "monthly " + iso(c.day) + ".." + iso(c.day.addMonths(3)),
                                               "weekly " + iso(c.day) + ".." + iso(c.day.addDays(21))}));
  const LocalZoneScope zone(where);
  Recorded back;
  back.calendar->ICSImport(text);
  EXPECT_EQ(shownDays(*back.calendar), written) << text.toStdString();
  // A one-off starts where its first day does there, not an hour into it.
  for (const auto& e : back.calendar->events_) {
    if (e->RepeatFrequency() != Frequencies::None) continue;
    const QDate first = e->StartDate()->ToQDateTime().date();
    EXPECT_EQ(e->StartDate()->MillisecondsFrom1970(), date(first)->MillisecondsFrom1970())
        << e->Title().toStdString() << "\n" << text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CalendarAllDayFromASkippedMidnight,
    testing::Combine(testing::Values(SkippedMidnight{"America/Havana", QDate(2024, 3, 10)},
                                     SkippedMidnight{"Atlantic/Azores", QDate(2024, 3, 31)},
                                     SkippedMidnight{"Africa/Cairo", QDate(2024, 4, 26)}),
                     testing::Values("Europe/Berlin", "Asia/Tokyo", "America/Havana", "America/New_York")),
    [](const auto& info) {
      const auto name = [](std::string zone) {
        zone = zone.substr(zone.find('/') + 1);
        zone.erase(std::remove(zone.begin(), zone.end(), '_'), zone.end());
        return zone;
      };
      return name(std::get<0>(info.param).zone) + "In" + name(std::get<1>(info.param));
    });

// An all-day event on the last day of 9999 ends where no date of four
// digits reaches: its text holds its last moment instead, and what it
// writes reads back into the same text.
// The program's zone pins put an unset zone back unset, so its later
// cases run in the machine's zone.
TEST(CalendarZones, APinnedZoneLeavesAnUnsetZoneUnset) {
  EXPECT_TRUE(kestova::test::PinnedZoneLeavesAnUnsetZoneUnset());
}

TEST(CalendarLastYear, AnAllDayEndIsWrittenInFourDigits) {
  for (const char* where : {"Europe/Berlin", "America/Havana", "Pacific/Apia", "Pacific/Kiritimati"}) {
    SCOPED_TRACE(where);
    const LocalZoneScope zone(where);
    Recorded r;
    auto e = fw::New<Event>(QStringLiteral("last"), fw::New<fw::DateTime>(9999, 12, 31), fw::New<fw::DateTime>(9999, 12, 31));
    e->AllDay(true);
    r.calendar->AddEvent(e);
    const QString text = r.calendar->ICSExport(QStringLiteral("x"));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9]{5}-"))));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nDTEND:9999-12-31T23:59:59\r\n"))) << text.toStdString();
    Recorded back;
    back.calendar->ICSImport(text);
    ASSERT_EQ(back.calendar->events_.size(), 1u);
    EXPECT_EQ(back.calendar->ICSExport(QStringLiteral("x")).toStdString(), text.toStdString());
  }
}

}  // namespace calendaricsclock
