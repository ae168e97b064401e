// Files whose dates name none, in every date field of both forms: the
// calendar skips each as its readers' rules say and reads the rest of the
// file whole. Every row is read against the same file with the bad item
// left out as the rules leave it out: a start that does not read drops its
// event, an end or a length that does not read is none, a recurrence id
// that does not read makes a plain event, a bad exclusion is skipped, a bad
// UNTIL ends nothing; RDATE is not read at all. A date value that is no
// text but a list or an object refuses the JSON document, which changes
// nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "foundation/icalendar/KestovaICalendar.h"
#include "framework/core/Exceptions.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/MalformedDates.h"
#include "tests/support/ZoneDatabaseCopy.h"

using namespace calendartest;
using kestova::test::kMalformedDates;
using kestova::test::kMalformedDurations;
using kestova::test::kNoZones;
using kestova::test::MalformedDate;
using kestova::test::SystemZone;
using kestova::test::ZoneDatabaseCase;

namespace malformed_dates {
namespace {

std::string when(const fw::Ref<fw::DateTime>& d) {
  if (!d) return "-";
  return QDateTime::fromMSecsSinceEpoch(d->MillisecondsFrom1970(), Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss'Z'"))
      .toStdString();
}

// All an event holds that a file carries.
std::string described(const Event& e) {
  std::string s = e.Title().toStdString() + " " + when(e.StartDateTime()) + " to " + when(e.EndDateTime());
  if (e.AllDay()) s += " all day";
  if (e.RecurrenceFrequency() != Frequency::None) {
    s += " every " + std::to_string(int(e.RecurrenceFrequency())) + "/" + std::to_string(e.RecurrenceInterval()) +
         " count " + std::to_string(e.RecurrenceOccurrenceCount()) + " until " + when(e.RecurrenceEndDateTime());
    for (int day = 1; day <= 7; ++day)
      if (e.RecursOnWeekday(day)) s += " day " + std::to_string(day);
    for (int64_t x = 0; x <= e.LastExcludedOccurrenceIndex(); ++x) s += " except " + when(e.ExcludedOccurrenceAt(x));
  }
  if (e.IsOccurrenceOverride()) s += " for " + when(e.OriginalOccurrenceStartDateTime());
  return s;
}

std::vector<std::string> described(const KestovaVuvOzodorav& cal) {
  std::vector<std::string> out;
  for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) out.push_back(described(*cal.EventAt(i)));
  for (int64_t i = 0; i <= cal.LastRestrictionIndex(); ++i) {
    const auto r = cal.RestrictionAt(i);
    out.push_back("restriction " + r->Description().toStdString() + " " + when(r->StartDateTime()) + " to " +
                  when(r->EndDateTime()));
  }
  return out;
}

// ---- iCalendar ------------------------------------------------------------

// A file of a good series before, the event with the bad item, an override
// of it, and a good all-day event after.
QString icsFile(const QString& bad, const QString& override) {
  return QStringLiteral(
             "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
             "BEGIN:VEVENT\r\nUID:before\r\nDTSTART:20240304T090000\r\nDTEND:20240304T100000\r\nSUMMARY:Before\r\n"
             "RRULE:FREQ=DAILY;COUNT=5\r\nEXDATE:20240305T090000\r\nEND:VEVENT\r\n"
             "BEGIN:VEVENT\r\nUID:bad\r\n%1\r\nSUMMARY:Bad\r\nEND:VEVENT\r\n"
             "BEGIN:VEVENT\r\nUID:bad\r\n%2\r\nSUMMARY:Moved\r\nEND:VEVENT\r\n"
             "BEGIN:VEVENT\r\nUID:after\r\nDTSTART;VALUE=DATE:20240320\r\nDTEND;VALUE=DATE:20240322\r\n"
             "SUMMARY:After\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
      .arg(bad, override);
}

#define ICS_START "DTSTART:20240311T090000\r\n"
#define ICS_END "DTEND:20240311T100000\r\n"
#define ICS_RULE "RRULE:FREQ=WEEKLY;UNTIL=20240401T090000\r\n"
#define ICS_EXCLUDED "EXDATE:20240318T090000"
#define ICS_SLOT "RECURRENCE-ID:20240325T090000\r\n"
#define ICS_MOVED "DTSTART:20240325T110000\r\nDTEND:20240325T120000"
#define ICS_DAYS "DTSTART;VALUE=DATE:20240311\r\n"
#define ICS_DAYS_RULE "RRULE:FREQ=WEEKLY;UNTIL=20240401\r\nEXDATE;VALUE=DATE:20240318"
#define ICS_DAYS_MOVED "RECURRENCE-ID;VALUE=DATE:20240325\r\nDTSTART;VALUE=DATE:20240326\r\nDTEND;VALUE=DATE:20240327"

// The bad event's and the override's lines with the text at "%1", and the
// same lines with the text left out as the reader leaves it out.
struct IcsField {
  const char* name;
  const char* bad;
  const char* override;
  const char* badSkipped;
  const char* overrideSkipped;
};
void PrintTo(const IcsField& f, std::ostream* os) { *os << f.name; }

const IcsField kDateFields[] = {
    {"DTSTART", "DTSTART:%1\r\n" ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED, ICS_END ICS_RULE ICS_EXCLUDED,
     ICS_SLOT ICS_MOVED},
    {"DTSTART of days", "DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:20240312\r\n" ICS_DAYS_RULE, ICS_DAYS_MOVED,
     "DTEND;VALUE=DATE:20240312\r\n" ICS_DAYS_RULE, ICS_DAYS_MOVED},
    {"DTSTART in a zone", "DTSTART;TZID=Asia/Tokyo:%1\r\n" ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED,
     ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"DTEND", ICS_START "DTEND:%1\r\n" ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED, ICS_START ICS_RULE ICS_EXCLUDED,
     ICS_SLOT ICS_MOVED},
    {"DTEND of days", ICS_DAYS "DTEND;VALUE=DATE:%1\r\n" ICS_DAYS_RULE, ICS_DAYS_MOVED, ICS_DAYS ICS_DAYS_RULE,
     ICS_DAYS_MOVED},
    {"DTEND of the override", ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT "DTSTART:20240325T110000\r\nDTEND:%1",
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT "DTSTART:20240325T110000"},
    {"DTSTART of the override", ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT "DTSTART:%1\r\nDTEND:20240325T120000",
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT "DTEND:20240325T120000"},
    {"RECURRENCE-ID", ICS_START ICS_END ICS_RULE ICS_EXCLUDED, "RECURRENCE-ID:%1\r\n" ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_MOVED},
    {"RECURRENCE-ID in a zone", ICS_START ICS_END ICS_RULE ICS_EXCLUDED,
     "RECURRENCE-ID;TZID=Europe/Berlin:%1\r\n" ICS_MOVED, ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_MOVED},
    {"RECURRENCE-ID of days", ICS_DAYS ICS_DAYS_RULE, "RECURRENCE-ID;VALUE=DATE:%1\r\nDTSTART;VALUE=DATE:20240326",
     ICS_DAYS ICS_DAYS_RULE, "DTSTART;VALUE=DATE:20240326"},
    {"EXDATE among good ones", ICS_START ICS_END ICS_RULE "EXDATE:20240318T090000,%1,20240401T090000",
     ICS_SLOT ICS_MOVED, ICS_START ICS_END ICS_RULE "EXDATE:20240318T090000,20240401T090000", ICS_SLOT ICS_MOVED},
    {"EXDATE line", ICS_START ICS_END ICS_RULE ICS_EXCLUDED "\r\nEXDATE:%1", ICS_SLOT ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"EXDATE of days", ICS_DAYS ICS_DAYS_RULE "\r\nEXDATE;VALUE=DATE:%1,20240401", ICS_DAYS_MOVED,
     ICS_DAYS ICS_DAYS_RULE "\r\nEXDATE;VALUE=DATE:20240401", ICS_DAYS_MOVED},
    {"RDATE", ICS_START ICS_END ICS_RULE ICS_EXCLUDED "\r\nRDATE:20240312T090000,%1", ICS_SLOT ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"UNTIL", ICS_START ICS_END "RRULE:FREQ=WEEKLY;UNTIL=%1\r\n" ICS_EXCLUDED, ICS_SLOT ICS_MOVED,
     ICS_START ICS_END "RRULE:FREQ=WEEKLY\r\n" ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"UNTIL before other parts", ICS_START ICS_END "RRULE:FREQ=WEEKLY;UNTIL=%1;BYDAY=MO,TH\r\n" ICS_EXCLUDED,
     ICS_SLOT ICS_MOVED, ICS_START ICS_END "RRULE:FREQ=WEEKLY;BYDAY=MO,TH\r\n" ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"DURATION", ICS_START "DURATION:%1\r\n" ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED, ICS_START ICS_RULE ICS_EXCLUDED,
     ICS_SLOT ICS_MOVED},
    {"DURATION of days", ICS_DAYS "DURATION:%1\r\n" ICS_DAYS_RULE, ICS_DAYS_MOVED, ICS_DAYS ICS_DAYS_RULE,
     ICS_DAYS_MOVED},
};

const IcsField kDurationFields[] = {
    {"DURATION", ICS_START "DURATION:%1\r\n" ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED, ICS_START ICS_RULE ICS_EXCLUDED,
     ICS_SLOT ICS_MOVED},
    {"DURATION of days", ICS_DAYS "DURATION:%1\r\n" ICS_DAYS_RULE, ICS_DAYS_MOVED, ICS_DAYS ICS_DAYS_RULE,
     ICS_DAYS_MOVED},
    {"DURATION of the override", ICS_START ICS_END ICS_RULE ICS_EXCLUDED,
     ICS_SLOT "DTSTART:20240325T110000\r\nDURATION:%1", ICS_START ICS_END ICS_RULE ICS_EXCLUDED,
     ICS_SLOT "DTSTART:20240325T110000"},
};

// TZID texts in the place of the zone: the value is local time.
const IcsField kZoneFields[] = {
    {"DTSTART", "DTSTART;TZID=%1:20240311T090000\r\n" ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"DTEND", ICS_START "DTEND;TZID=%1:20240311T100000\r\n" ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"RECURRENCE-ID", ICS_START ICS_END ICS_RULE ICS_EXCLUDED, "RECURRENCE-ID;TZID=%1:20240325T090000\r\n" ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
    {"EXDATE", ICS_START ICS_END ICS_RULE "EXDATE;TZID=%1:20240318T090000", ICS_SLOT ICS_MOVED,
     ICS_START ICS_END ICS_RULE ICS_EXCLUDED, ICS_SLOT ICS_MOVED},
};

std::vector<std::string> readIcs(const QString& text) {
  KestovaVuvOzodorav cal;
  cal.FromICS(text);
  return described(cal);
}

// A pattern with the text at "%1".
QString filled(const char* pattern, const QString& text) {
  return QString::fromUtf8(pattern).replace(QLatin1String("%1"), text);
}

void expectSkipped(const IcsField& field, const QString& text) {
  const QString file = icsFile(filled(field.bad, text), filled(field.override, text));
  KestovaVuvOzodorav cal;
  ASSERT_NO_THROW(cal.FromICS(file));
  const std::vector<std::string> read = described(cal);
  EXPECT_EQ(read, readIcs(icsFile(QString::fromUtf8(field.badSkipped), QString::fromUtf8(field.overrideSkipped))));
  // The events around the bad one are read whole.
  for (const std::string& good : readIcs(icsFile(QString(), QString()))) EXPECT_THAT(read, testing::Contains(good));
  EXPECT_GE(read.size(), 3u);
}

class IcsDates : public testing::TestWithParam<std::tuple<IcsField, MalformedDate>> {};

TEST_P(IcsDates, AreSkippedAndTheRestIsRead) {
  expectSkipped(std::get<0>(GetParam()), QString::fromUtf8(std::get<1>(GetParam()).text));
}

INSTANTIATE_TEST_SUITE_P(EveryField, IcsDates,
                         testing::Combine(testing::ValuesIn(kDateFields), testing::ValuesIn(kMalformedDates)));

class IcsDurations : public testing::TestWithParam<std::tuple<IcsField, const char*>> {};

TEST_P(IcsDurations, AreSkippedAndTheRestIsRead) {
  expectSkipped(std::get<0>(GetParam()), QString::fromUtf8(std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(EveryField, IcsDurations,
                         testing::Combine(testing::ValuesIn(kDurationFields), testing::ValuesIn(kMalformedDurations)));

class IcsZones : public testing::TestWithParam<std::tuple<IcsField, std::string_view>> {};

TEST_P(IcsZones, AreLocalTime) { expectSkipped(std::get<0>(GetParam()), QString::fromUtf8(std::get<1>(GetParam()))); }

INSTANTIATE_TEST_SUITE_P(EveryField, IcsZones,
                         testing::Combine(testing::ValuesIn(kZoneFields), testing::ValuesIn(kNoZones)));

// A TZID that leads to an odd entry of the zone database (a copy of it
// holding a pipe, links out of it, into it and to a folder) reads as the
// zone file it leads to, or else as local time, in every field, and nothing
// opens a pipe.
class IcsZoneDatabaseEntries : public testing::TestWithParam<std::tuple<IcsField, ZoneDatabaseCase>> {};

TEST_P(IcsZoneDatabaseEntries, ReadAsTheZoneFileTheyLeadTo) {
  const auto& [field, c] = GetParam();
  const QString reads = QString::fromLatin1(c.reads), tzid = QString::fromLatin1(c.tzid);
  const std::vector<std::string> expected =
      c.reads ? readIcs(icsFile(filled(field.bad, reads), filled(field.override, reads)))
              : readIcs(icsFile(QString::fromUtf8(field.badSkipped), QString::fromUtf8(field.overrideSkipped)));
  const kestova::test::ZoneDatabaseCopy copy(c.entries);
  ASSERT_TRUE(copy.Made());
  kestova::test::PipeWatch watch(copy.Pipes());
  const std::vector<std::string> read = readIcs(icsFile(filled(field.bad, tzid), filled(field.override, tzid)));
  EXPECT_FALSE(watch.Opened()) << "a pipe was opened";
  EXPECT_EQ(read, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryField, IcsZoneDatabaseEntries,
                         testing::Combine(testing::ValuesIn(kZoneFields),
                                          testing::ValuesIn(kestova::test::kZoneDatabaseCases)));

// An override whose RECURRENCE-ID names no date is read as an event of its
// own; it does not take its series' UID, so the overrides after it still
// find their series.
class IcsRecurrenceIds : public testing::TestWithParam<MalformedDate> {};

TEST_P(IcsRecurrenceIds, LeaveTheLaterOverridesTheirSeries) {
  const QString text = QString::fromUtf8(GetParam().text);
  KestovaVuvOzodorav cal;
  ASSERT_NO_THROW(cal.FromICS(
      icsFile(ICS_START ICS_END ICS_RULE ICS_EXCLUDED,
              filled("RECURRENCE-ID:%1\r\n" ICS_MOVED "\r\nSUMMARY:Own\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:bad\r\n"
                     "RECURRENCE-ID:20240401T090000\r\nDTSTART:20240401T130000\r\n"
                     "DTEND:20240401T140000",
                     text))));
  const std::vector<std::string> read = described(cal);
  EXPECT_THAT(read, testing::Contains("Bad 2024-03-11 08:00:00Z to 2024-03-11 09:00:00Z every 2/1 count 0 until "
                                      "2024-04-01 07:00:00Z day 2 except 2024-03-18 08:00:00Z"));
  EXPECT_THAT(read, testing::Contains("Own 2024-03-25 10:00:00Z to 2024-03-25 11:00:00Z"));
  EXPECT_THAT(read, testing::Contains("Moved 2024-04-01 11:00:00Z to 2024-04-01 12:00:00Z for 2024-04-01 07:00:00Z"));
  for (const std::string& good : readIcs(icsFile(QString(), QString()))) EXPECT_THAT(read, testing::Contains(good));
}

INSTANTIATE_TEST_SUITE_P(Texts, IcsRecurrenceIds, testing::ValuesIn(kMalformedDates));

// A file of the events (the lines of each) in their order-th order,
// counted from their sorted one.
QString inOrder(std::vector<QString> blocks, int order) {
  std::sort(blocks.begin(), blocks.end());
  for (int i = 0; i < order; ++i) std::next_permutation(blocks.begin(), blocks.end());
  QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
  for (const QString& block : blocks)
    text += QStringLiteral("BEGIN:VEVENT\r\n") + block + QStringLiteral("\r\nEND:VEVENT\r\n");
  return text + QStringLiteral("END:VCALENDAR\r\n");
}

// The same in any order of the file: the series, the override that names
// no date and a good override of the series stand in each order, and the
// good one is its series' override in each, before a save and after it.
class IcsRecurrenceIdsInAnyOrder : public testing::TestWithParam<std::tuple<int, MalformedDate>> {};

TEST_P(IcsRecurrenceIdsInAnyOrder, LeaveTheGoodOverrideItsSeries) {
  const QString text = inOrder(
      {
          QStringLiteral("UID:bad\r\n" ICS_START ICS_END ICS_RULE ICS_EXCLUDED "\r\nSUMMARY:Bad"),
          filled("UID:bad\r\nRECURRENCE-ID:%1\r\n" ICS_MOVED "\r\nSUMMARY:Own",
                 QString::fromUtf8(std::get<1>(GetParam()).text)),
          QStringLiteral("UID:bad\r\nRECURRENCE-ID:20240401T090000\r\nDTSTART:20240401T130000\r\n"
                         "DTEND:20240401T140000\r\nSUMMARY:Moved"),
      },
      std::get<0>(GetParam()));
  const std::vector<std::string> expected = {
      "Bad 2024-03-11 08:00:00Z to 2024-03-11 09:00:00Z every 2/1 count 0 until 2024-04-01 07:00:00Z day 2 except "
      "2024-03-18 08:00:00Z",
      "Moved 2024-04-01 11:00:00Z to 2024-04-01 12:00:00Z for 2024-04-01 07:00:00Z",
      "Own 2024-03-25 10:00:00Z to 2024-03-25 11:00:00Z"};
  // Each slot shows once: the first of April's by its override alone.
  const std::vector<std::string> once = {"Bad 2024-03-11 08:00Z 2024-03-11 09:00Z",
                                        "Bad 2024-03-25 08:00Z 2024-03-25 09:00Z",
                                        "Moved 2024-04-01 11:00Z 2024-04-01 12:00Z",
                                        "Own 2024-03-25 10:00Z 2024-03-25 11:00Z"};
  const auto shown = [](const KestovaVuvOzodorav& cal) {
    KestovaVuvOzodoravSchedule::EventList events;
    for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) events.push_back(cal.EventAt(i));
    return Listed(KestovaVuvOzodoravSchedule::EventsForRange(events, At("2024-03-01"), At("2024-05-01")));
  };
  KestovaVuvOzodorav cal;
  ASSERT_NO_THROW(cal.FromICS(text));
  std::vector<std::string> read = described(cal);
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, expected) << text.toStdString();
  EXPECT_EQ(shown(cal), once) << text.toStdString();
  KestovaVuvOzodorav saved;
  saved.FromICS(cal.ToICS());
  read = described(saved);
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, expected) << cal.ToICS().toStdString();
  EXPECT_EQ(shown(saved), once) << cal.ToICS().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Orders, IcsRecurrenceIdsInAnyOrder,
                         testing::Combine(testing::Range(0, 6), testing::ValuesIn(kMalformedDates)));

// Two series that share one UID, which RFC 5545 forbids, in every order of
// the file, with an override of a slot only the first has, one of a slot
// only the second has, and one of a slot both have: each override belongs
// to the series whose slot it names, the last to the one read first, and
// each slot shows once, in the zone the file is read in and in others it
// is saved and read again in.
class IcsSeriesSharingAUid : public testing::TestWithParam<std::tuple<int, const char*, File>> {};

TEST_P(IcsSeriesSharingAUid, LeaveEachOverrideTheSeriesOfItsSlot) {
  const auto& [order, where, file] = GetParam();
  const QString daily = QStringLiteral(
      "UID:u\r\nSUMMARY:A\r\nDTSTART:20240311T090000\r\nDTEND:20240311T100000\r\nRRULE:FREQ=DAILY;COUNT=5");
  const QString weekly = QStringLiteral(
      "UID:u\r\nSUMMARY:B\r\nDTSTART:20240311T090000\r\nDTEND:20240311T100000\r\nRRULE:FREQ=WEEKLY;COUNT=3");
  const QString text =
      inOrder({daily, weekly,
               QStringLiteral("UID:u\r\nSUMMARY:onlyA\r\nRECURRENCE-ID:20240313T090000\r\nDTSTART:20240313T110000\r\n"
                              "DTEND:20240313T120000"),
               QStringLiteral("UID:u\r\nSUMMARY:onlyB\r\nRECURRENCE-ID:20240318T090000\r\nDTSTART:20240318T110000\r\n"
                              "DTEND:20240318T120000"),
               QStringLiteral("UID:u\r\nSUMMARY:both\r\nRECURRENCE-ID:20240311T090000\r\nDTSTART:20240311T150000\r\n"
                              "DTEND:20240311T160000")},
              order);
  const bool dailyFirst = text.indexOf(daily) < text.indexOf(weekly);
  const auto shown = [](KestovaVuvOzodorav& cal) {
    KestovaVuvOzodoravSchedule::EventList events;
    for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) events.push_back(cal.EventAt(i));
    return WallTimes(KestovaVuvOzodoravSchedule::EventsForRange(events, At("2024-03-01"), At("2024-05-01")));
  };
  std::vector<std::string> items = {
      "A 2024-03-12 09:00 +60",     "A 2024-03-14 09:00 +60",
      "A 2024-03-15 09:00 +60",     "B 2024-03-25 09:00 +60",
      "both 2024-03-11 15:00 +60",  "onlyA 2024-03-13 11:00 +60",
      "onlyB 2024-03-18 11:00 +60", dailyFirst ? "B 2024-03-11 09:00 +60" : "A 2024-03-11 09:00 +60"};
  std::sort(items.begin(), items.end());
  SCOPED_TRACE(text.toStdString());
  ExpectSavedTwice({"Europe/Berlin", [&text](KestovaVuvOzodorav& cal) { cal.FromICS(text); }, shown, items}, where,
                   file);
}

INSTANTIATE_TEST_SUITE_P(Orders, IcsSeriesSharingAUid,
                         testing::Combine(testing::Range(0, 120), ReadBackZones(), BothFiles()));

// A TZID that names one of the system's zones, a link of its database
// too, reads the value there; an override in it lands on its slot.
class IcsSystemZones : public testing::TestWithParam<SystemZone> {};

TEST_P(IcsSystemZones, ReadTheValueThereAndLandOnTheSlot) {
  const SystemZone& zone = GetParam();
  const QString id = QString::fromLatin1(zone.id);
  // This reader ends a line's name and parameters at its first colon,
  // quoted or not, so a TZID with one never reaches the zone.
  if (id.contains(QLatin1Char(':'))) GTEST_SKIP() << "a TZID with a colon";
  KestovaVuvOzodorav cal;
  cal.FromICS(icsFile(QStringLiteral("DTSTART;TZID=%1:20240311T090000\r\nDTEND;TZID=%1:20240311T100000\r\n"
                                     "RRULE:FREQ=WEEKLY;COUNT=4")
                          .arg(id),
                      QString()));
  const auto series = cal.EventAt(1);
  ASSERT_EQ(series->Title(), QStringLiteral("Bad"));
  EXPECT_EQ(when(series->StartDateTime()), std::string(zone.utc) + "Z");
  // Its 25 March slot, named in another zone of the system by that
  // zone's wall time then.
  const fw::Ref<fw::DateTime> slot = series->StartDateTime()->AddInterval(fw::DateInterval(0, 0, 14));
  const QTimeZone named(QString(id).remove(QLatin1Char('"')).trimmed().toUtf8());
  const QString wall = QDateTime::fromMSecsSinceEpoch(slot->MillisecondsFrom1970(), named)
                           .toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
  KestovaVuvOzodorav moved;
  moved.FromICS(icsFile(QStringLiteral("DTSTART;TZID=%1:20240311T090000\r\nDTEND;TZID=%1:20240311T100000\r\n"
                                       "RRULE:FREQ=WEEKLY;COUNT=4")
                            .arg(id),
                        QStringLiteral("RECURRENCE-ID;TZID=%1:%2\r\n" ICS_MOVED).arg(id, wall)));
  const fw::Ref<Event> override = moved.EventAt(2);
  ASSERT_TRUE(override->IsOccurrenceOverride()) << wall.toStdString();
  EXPECT_EQ(override->OriginalOccurrenceStartDateTime()->SecondsFrom1970(), slot->SecondsFrom1970());
}

INSTANTIATE_TEST_SUITE_P(Zones, IcsSystemZones, testing::ValuesIn(kestova::test::kSystemZones));

// One file naming every TZID text of the zone tables at a start, an end and
// an exclusion, the whole list twice (forward, then backward): each event
// reads as the codec's zone rule reads its name alone, the repeats too.
TEST(IcsZoneTexts, ReadInOneFileAsEachNameAlone) {
  std::vector<QString> names;
  for (const std::string_view text : kestova::test::AllZoneTexts()) {
    const QString name = QString::fromUtf8(text);
    // This reader ends a line's parameters at its first colon.
    if (!name.contains(QLatin1Char(':'))) names.push_back(name);
  }
  std::vector<QString> order = names;
  order.insert(order.end(), names.rbegin(), names.rend());
  QString file = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
  for (size_t k = 0; k < order.size(); ++k)
    file += QStringLiteral(
                "BEGIN:VEVENT\r\nUID:zone-%1\r\nSUMMARY:%1\r\nDTSTART;TZID=%2:20240311T090000\r\n"
                "DTEND;TZID=%2:20240311T100000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nEXDATE;TZID=%2:20240312T090000\r\n"
                "END:VEVENT\r\n")
                .arg(QString::number(k), order[k]);
  file += QStringLiteral("END:VCALENDAR\r\n");
  KestovaVuvOzodorav cal;
  cal.FromICS(file);
  ASSERT_EQ(cal.LastEventIndex() + 1, int64_t(order.size()));
  const auto alone = [](const QString& value, const QString& tzid) {
    return when(KestovaICalendar::DateTimeFromText(value, KestovaICalendar::ZoneFor(value, tzid)));
  };
  for (size_t k = 0; k < order.size(); ++k) {
    const fw::Ref<Event> e = cal.EventAt(int64_t(k));
    SCOPED_TRACE(order[k].toStdString() + (k < names.size() ? " first" : " repeated"));
    ASSERT_EQ(e->Title(), QString::number(k));
    EXPECT_EQ(when(e->StartDateTime()), alone(QStringLiteral("20240311T090000"), order[k]));
    EXPECT_EQ(when(e->EndDateTime()), alone(QStringLiteral("20240311T100000"), order[k]));
    ASSERT_EQ(e->LastExcludedOccurrenceIndex(), 0);
    EXPECT_EQ(when(e->ExcludedOccurrenceAt(0)), alone(QStringLiteral("20240312T090000"), order[k]));
  }
}

// An entry of the zone database that changes between two readings of one
// file into one calendar: the second reading reads the name as the entry
// now leads, in every field, and opens no pipe.
class IcsZoneDatabaseChanges
    : public testing::TestWithParam<std::tuple<IcsField, kestova::test::ZoneDatabaseChange>> {};

TEST_P(IcsZoneDatabaseChanges, AreReadAgainByTheNextReading) {
  const auto& [field, c] = GetParam();
  const auto expected = [&, &field = field](const char* reads) {
    return reads ? readIcs(icsFile(filled(field.bad, QLatin1String(reads)), filled(field.override, QLatin1String(reads))))
                 : readIcs(icsFile(QString::fromUtf8(field.badSkipped), QString::fromUtf8(field.overrideSkipped)));
  };
  const std::vector<std::string> before = expected(c.readsBefore), after = expected(c.readsAfter);
  const QString tzid = QString::fromLatin1(c.tzid);
  const QString file = icsFile(filled(field.bad, tzid), filled(field.override, tzid));
  kestova::test::ZoneDatabaseCopy copy(c.before);
  ASSERT_TRUE(copy.Made());
  KestovaVuvOzodorav cal;
  cal.FromICS(file);
  EXPECT_EQ(described(cal), before);
  ASSERT_TRUE(copy.Place(c.after));
  kestova::test::PipeWatch watch(copy.Pipes());
  cal.FromICS(file);
  EXPECT_FALSE(watch.Opened()) << "a pipe was opened";
  EXPECT_EQ(described(cal), after);
}

INSTANTIATE_TEST_SUITE_P(EveryField, IcsZoneDatabaseChanges,
                         testing::Combine(testing::ValuesIn(kZoneFields),
                                          testing::ValuesIn(kestova::test::kZoneDatabaseChanges)));

// ---- JSON -----------------------------------------------------------------

// A document of a good series before, the entry with the bad item, an
// override of it, a good all-day event after, and restrictions likewise.
QString jsonDocument(const QString& bad, const QString& override, const QString& restriction) {
  return QStringLiteral(
             R"({"events":[
{"title":"Before","startDateTime":"20240304T090000","endDateTime":"20240304T100000","recurrenceFrequency":"DAILY",
 "recurrenceOccurrenceCount":5,"excludedOccurrenceStartDateTimes":["20240305T090000"]},
{"title":"Bad"%1},
{"title":"Moved","isOccurrenceOverride":true,"seriesIndex":1%2},
{"title":"After","startDateTime":"20240320T000000","endDateTime":"20240322T000000","allDay":true}],
"restrictions":[
{"description":"Before","startDateTime":"20240306T000000","endDateTime":"20240307T000000"},
{"description":"Bad"%3},
{"description":"After","startDateTime":"20240327T000000","endDateTime":"20240328T000000"}]})")
      .arg(bad, override, restriction);
}

#define J_START R"(,"startDateTime":"20240311T090000")"
#define J_END R"(,"endDateTime":"20240311T100000")"
#define J_RULE R"(,"recurrenceFrequency":"WEEKLY","recurrenceEndDateTime":"20240401T090000")"
#define J_EXCLUDED R"(,"excludedOccurrenceStartDateTimes":["20240318T090000"])"
#define J_SLOT R"(,"originalOccurrenceStartDateTime":"20240325T090000")"
#define J_MOVED R"(,"startDateTime":"20240325T110000","endDateTime":"20240325T120000")"
#define J_DAYS R"(,"allDay":true,"startDateTime":"20240311T000000","endDateTime":"20240312T000000")"
#define J_RESTRICTION R"(,"startDateTime":"20240313T000000","endDateTime":"20240314T000000")"

struct JsonField {
  const char* name;
  const char* bad;
  const char* override;
  const char* restriction;
  const char* badSkipped;
  const char* overrideSkipped;
  const char* restrictionSkipped;
};
void PrintTo(const JsonField& f, std::ostream* os) { *os << f.name; }

const JsonField kJsonFields[] = {
    {"startDateTime", R"(,"startDateTime":%1)" J_END J_RULE J_EXCLUDED, J_SLOT J_MOVED, J_RESTRICTION,
     J_END J_RULE J_EXCLUDED, J_SLOT J_MOVED, J_RESTRICTION},
    {"startDateTime of days", R"(,"allDay":true,"startDateTime":%1,"endDateTime":"20240312T000000")" J_RULE,
     J_SLOT J_MOVED, J_RESTRICTION, R"(,"allDay":true,"endDateTime":"20240312T000000")" J_RULE, J_SLOT J_MOVED,
     J_RESTRICTION},
    {"endDateTime", J_START R"(,"endDateTime":%1)" J_RULE J_EXCLUDED, J_SLOT J_MOVED, J_RESTRICTION,
     J_START J_RULE J_EXCLUDED, J_SLOT J_MOVED, J_RESTRICTION},
    {"endDateTime of days", R"(,"allDay":true,"startDateTime":"20240311T000000","endDateTime":%1)" J_RULE,
     J_SLOT J_MOVED, J_RESTRICTION, R"(,"allDay":true,"startDateTime":"20240311T000000")" J_RULE, J_SLOT J_MOVED,
     J_RESTRICTION},
    {"recurrenceEndDateTime", J_START J_END R"(,"recurrenceFrequency":"WEEKLY","recurrenceEndDateTime":%1)" J_EXCLUDED,
     J_SLOT J_MOVED, J_RESTRICTION, J_START J_END R"(,"recurrenceFrequency":"WEEKLY")" J_EXCLUDED, J_SLOT J_MOVED,
     J_RESTRICTION},
    {"recurrenceEndDateTime of days", J_DAYS R"(,"recurrenceFrequency":"WEEKLY","recurrenceEndDateTime":%1)",
     J_SLOT J_MOVED, J_RESTRICTION, J_DAYS R"(,"recurrenceFrequency":"WEEKLY")", J_SLOT J_MOVED, J_RESTRICTION},
    {"excludedOccurrenceStartDateTimes",
     J_START J_END J_RULE R"(,"excludedOccurrenceStartDateTimes":["20240318T090000",%1,"20240401T090000"])",
     J_SLOT J_MOVED, J_RESTRICTION,
     J_START J_END J_RULE R"(,"excludedOccurrenceStartDateTimes":["20240318T090000","20240401T090000"])",
     J_SLOT J_MOVED, J_RESTRICTION},
    {"excludedOccurrenceStartDateTimes of days",
     J_DAYS J_RULE R"(,"excludedOccurrenceStartDateTimes":["20240318T000000",%1])", J_SLOT J_MOVED, J_RESTRICTION,
     J_DAYS J_RULE R"(,"excludedOccurrenceStartDateTimes":["20240318T000000"])", J_SLOT J_MOVED, J_RESTRICTION},
    {"originalOccurrenceStartDateTime", J_START J_END J_RULE J_EXCLUDED,
     R"(,"originalOccurrenceStartDateTime":%1)" J_MOVED, J_RESTRICTION, J_START J_END J_RULE J_EXCLUDED, J_MOVED,
     J_RESTRICTION},
    {"originalOccurrenceStartDateTime of days", J_DAYS J_RULE, R"(,"originalOccurrenceStartDateTime":%1)" J_MOVED,
     J_RESTRICTION, J_DAYS J_RULE, J_MOVED, J_RESTRICTION},
    {"startDateTime of the override", J_START J_END J_RULE J_EXCLUDED,
     J_SLOT R"(,"startDateTime":%1,"endDateTime":"20240325T120000")", J_RESTRICTION, J_START J_END J_RULE J_EXCLUDED,
     J_SLOT R"(,"endDateTime":"20240325T120000")", J_RESTRICTION},
    {"endDateTime of the override", J_START J_END J_RULE J_EXCLUDED,
     J_SLOT R"(,"startDateTime":"20240325T110000","endDateTime":%1)", J_RESTRICTION, J_START J_END J_RULE J_EXCLUDED,
     J_SLOT R"(,"startDateTime":"20240325T110000")", J_RESTRICTION},
    {"startDateTime of a restriction", J_START J_END J_RULE J_EXCLUDED, J_SLOT J_MOVED,
     R"(,"startDateTime":%1,"endDateTime":"20240314T000000")", J_START J_END J_RULE J_EXCLUDED, J_SLOT J_MOVED,
     R"(,"endDateTime":"20240314T000000")"},
    {"endDateTime of a restriction", J_START J_END J_RULE J_EXCLUDED, J_SLOT J_MOVED,
     R"(,"startDateTime":"20240313T000000","endDateTime":%1)", J_START J_END J_RULE J_EXCLUDED, J_SLOT J_MOVED,
     R"(,"startDateTime":"20240313T000000")"},
};

// The JSON values a date key may hold that name no date: every text above
// as a string, and values of other kinds, taken as their texts.
std::vector<std::string> jsonValues() {
  std::vector<std::string> out;
  for (const MalformedDate& d : kMalformedDates) out.push_back(std::string("\"") + d.text + "\"");
  for (const char* d : kMalformedDurations) out.push_back(std::string("\"") + d + "\"");
  for (const char* v : {"20240230", "0", "-1", "1e30", "2.5", "true", "false", "null"}) out.push_back(v);
  return out;
}

std::vector<std::string> readJson(const QString& text) {
  KestovaVuvOzodorav cal;
  cal.FromJSON(fw::New<fw::JSONItem>(text), true);
  return described(cal);
}

class JsonDates : public testing::TestWithParam<std::tuple<JsonField, std::string>> {};

TEST_P(JsonDates, AreSkippedAndTheRestIsRead) {
  const JsonField& f = std::get<0>(GetParam());
  const QString value = QString::fromStdString(std::get<1>(GetParam()));
  KestovaVuvOzodorav cal;
  ASSERT_NO_THROW(cal.FromJSON(fw::New<fw::JSONItem>(jsonDocument(filled(f.bad, value), filled(f.override, value),
                                                                  filled(f.restriction, value))),
                               true));
  const std::vector<std::string> read = described(cal);
  EXPECT_EQ(read, readJson(jsonDocument(QString::fromUtf8(f.badSkipped), QString::fromUtf8(f.overrideSkipped),
                                        QString::fromUtf8(f.restrictionSkipped))));
  for (const std::string& good : readJson(jsonDocument({}, {}, {}))) EXPECT_THAT(read, testing::Contains(good));
}

INSTANTIATE_TEST_SUITE_P(EveryField, JsonDates,
                         testing::Combine(testing::ValuesIn(kJsonFields), testing::ValuesIn(jsonValues())));

// A list or an object where a date's text belongs is a document of the
// wrong shape: refused whole, before anything changes.
class JsonDateShapes : public testing::TestWithParam<std::tuple<JsonField, const char*>> {};

TEST_P(JsonDateShapes, RefuseTheDocumentAndChangeNothing) {
  const JsonField& f = std::get<0>(GetParam());
  const QString value = QString::fromUtf8(std::get<1>(GetParam()));
  KestovaVuvOzodorav cal;
  cal.FromJSON(fw::New<fw::JSONItem>(jsonDocument({}, {}, {})), true);
  const std::vector<std::string> before = described(cal);
  EXPECT_THROW(cal.FromJSON(fw::New<fw::JSONItem>(jsonDocument(filled(f.bad, value), filled(f.override, value),
                                                               filled(f.restriction, value))),
                            true),
               fw::JSONException);
  EXPECT_EQ(described(cal), before);
}

INSTANTIATE_TEST_SUITE_P(EveryField, JsonDateShapes,
                         testing::Combine(testing::ValuesIn(kJsonFields),
                                          testing::Values("{}", "[]", R"({"year":2024})", R"(["20240101T090000"])")));

}  // namespace
}  // namespace malformed_dates

#undef ICS_DAYS_RULE
#undef ICS_DAYS_MOVED
#undef ICS_EXCLUDED
#undef ICS_START
#undef ICS_END
#undef ICS_RULE
#undef ICS_SLOT
#undef ICS_MOVED
#undef ICS_DAYS
#undef J_START
#undef J_END
#undef J_RULE
#undef J_EXCLUDED
#undef J_SLOT
#undef J_MOVED
#undef J_DAYS
#undef J_RESTRICTION
