// Files whose dates name none, in every date field, through the web
// calendar's iCalendar reader. A text in a date form whose fields name no
// day or time, or one with a "T" whose places name none, is refused: the
// reader raises its invalid-argument error at that line, the events before
// it stay whole and the event being read is dropped. A text without a "T"
// in no date form is the moment of the import. The date fields it does not
// read (DURATION, RECURRENCE-ID, EXDATE, RDATE) change nothing, and a TZID
// that names no zone reads local time.

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/icalendar/KestovaICalendar.h"
#include "framework/core/Exceptions.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/support/MalformedDates.h"
#include "tests/support/ZoneDatabaseCopy.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

using calendartest::Recorded;
using kestova::test::kMalformedDates;
using kestova::test::kMalformedDurations;
using kestova::test::kNoZones;
using kestova::test::MalformedDate;
using kestova::test::WebDateReads;

namespace web_malformed_dates {
namespace {

const bool kBerlin = kestova::test::PinProgramZone("Europe/Berlin");

std::string when(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : "Nil"; }

std::vector<std::string> described(const calendartest::TestCalendar& c) {
  std::vector<std::string> out;
  for (const auto& e : c.events_)
    out.push_back(e->Title().toStdString() + " " + when(e->StartDate()) + " to " + when(e->EndDate()) +
                  (e->AllDay() ? " all day" : "") + " repeat " + std::to_string(int64_t(e->RepeatFrequency())) + "/" +
                  std::to_string(e->RepeatPeriod()) + " " + e->Location().toStdString());
  return out;
}

const QString kBefore = QStringLiteral(
    "BEGIN:VEVENT\r\nSUMMARY:Before\r\nLOCATION:Room 4\r\nDTSTART:2024-03-04T09:00:00\r\n"
    "RRULE:FREQ=WEEKLY;INTERVAL=1;UNTIL=2024-04-01T10:00:00\r\nEND:VEVENT\r\n");

QString calendar(const QString& events) {
  return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + events + QStringLiteral("END:VCALENDAR\r\n");
}

// A good series before, the event with the bad line, a good all-day event
// after.
QString file(const QString& bad) {
  return calendar(kBefore + QStringLiteral("BEGIN:VEVENT\r\nSUMMARY:Bad\r\n%1\r\nLOCATION:Hall\r\nEND:VEVENT\r\n"
                                           "BEGIN:VEVENT\r\nSUMMARY:After\r\nDTSTART:20240320\r\n"
                                           "DTEND:20240322\r\nEND:VEVENT\r\n")
                                .arg(bad));
}

// The bad event's lines with the text at "%1"; as they read where the text
// is the moment of the import, "%1" that moment's text (Nil: the reader
// does not read the field, the line is as none).
struct WebField {
  const char* name;
  const char* lines;
  const char* asMoment;
};
void PrintTo(const WebField& f, std::ostream* os) { *os << f.name; }

const WebField kFields[] = {
    {"DTSTART", "DTSTART:%1\r\nDTEND:20240311T100000", "DTSTART:%1\r\nDTEND:20240311T100000"},
    {"DTSTART of a date", "DTSTART;VALUE=DATE:%1\r\nDTEND:20240312", "DTSTART:%1\r\nDTEND:20240312"},
    {"DTSTART in a zone", "DTSTART;TZID=Asia/Tokyo:%1\r\nDTEND:20240311T100000", "DTSTART:%1\r\nDTEND:20240311T100000"},
    {"DTEND", "DTSTART:20240311T090000\r\nDTEND:%1", "DTSTART:20240311T090000\r\nDTEND:%1"},
    {"DTEND in a zone", "DTSTART:20240311T090000\r\nDTEND;TZID=America/Havana:%1",
     "DTSTART:20240311T090000\r\nDTEND:%1"},
    {"UNTIL", "DTSTART:20240311T090000\r\nRRULE:FREQ=DAILY;INTERVAL=2;UNTIL=%1",
     "DTSTART:20240311T090000\r\nRRULE:FREQ=DAILY;INTERVAL=2;UNTIL=%1"},
    {"DURATION", "DTSTART:20240311T090000\r\nDURATION:%1", nullptr},
    {"RECURRENCE-ID", "RECURRENCE-ID:%1\r\nDTSTART:20240311T090000\r\nDTEND:20240311T100000", nullptr},
    {"EXDATE",
     "DTSTART:20240311T090000\r\nRRULE:FREQ=DAILY;INTERVAL=1;UNTIL=20240320T090000\r\n"
     "EXDATE:20240312T090000,%1,20240314T090000",
     nullptr},
    {"RDATE", "DTSTART:20240311T090000\r\nDTEND:20240311T100000\r\nRDATE:20240312T090000,%1", nullptr},
};

QString filled(const char* pattern, const QString& text) {
  return QString::fromUtf8(pattern).replace(QLatin1String("%1"), text);
}

// The lines of a field the reader does not read, left out.
QString withoutUnread(const char* pattern) {
  QStringList kept;
  for (const QString& line : QString::fromUtf8(pattern).split(QStringLiteral("\r\n")))
    if (!line.contains(QLatin1String("%1"))) kept << line;
  return kept.join(QStringLiteral("\r\n"));
}

class Reading {
 protected:
  void SetUp() {
    ASSERT_TRUE(kBerlin);
    clock.Clock().UnixNanoseconds(int64_t(1715940000) * 1000000000);  // 2024-05-17 12:00 in Berlin
  }
  std::vector<std::string> read(const QString& text) {
    Recorded other;
    other.calendar->ICSImport(text);
    return described(*other.calendar);
  }
  kestova::test::FakeClockScope clock;
};

class MalformedDates : public Reading, public testing::TestWithParam<std::tuple<WebField, MalformedDate>> {
 protected:
  void SetUp() override { Reading::SetUp(); }
};

TEST_P(MalformedDates, AreRefusedOrTheImportMomentAsTheReaderSays) {
  const WebField& field = std::get<0>(GetParam());
  const MalformedDate& date = std::get<1>(GetParam());
  const QString text = QString::fromUtf8(date.text);
  Recorded r;
  const QString bad = file(filled(field.lines, text));
  if (!field.asMoment) {
    ASSERT_NO_THROW(r.calendar->ICSImport(bad));
    EXPECT_EQ(described(*r.calendar), read(file(withoutUnread(field.lines))));
  } else if (date.web == WebDateReads::Refused) {
    EXPECT_THROW(r.calendar->ICSImport(bad), fw::InvalidArgumentException);
    // The events read before the refused line stay whole.
    EXPECT_EQ(described(*r.calendar), read(calendar(kBefore)));
  } else {
    ASSERT_NO_THROW(r.calendar->ICSImport(bad));
    const QString now = KestovaICalendar::WallDateTimeText(fw::DateTime::Now(), KestovaICalendar::DateForm::Extended);
    EXPECT_EQ(described(*r.calendar), read(file(filled(field.asMoment, now))));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryField, MalformedDates,
                         testing::Combine(testing::ValuesIn(kFields), testing::ValuesIn(kMalformedDates)));

// A DURATION is not read: one that names no length changes nothing.
class MalformedDurations : public Reading, public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { Reading::SetUp(); }
};

TEST_P(MalformedDurations, ChangeNothing) {
  const QString lines = QStringLiteral("DTSTART:20240311T090000\r\nDURATION:");
  Recorded r;
  ASSERT_NO_THROW(r.calendar->ICSImport(file(lines + QString::fromUtf8(GetParam()))));
  EXPECT_EQ(described(*r.calendar), read(file(QStringLiteral("DTSTART:20240311T090000"))));
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedDurations, testing::ValuesIn(kMalformedDurations));

class NoZones : public testing::TestWithParam<std::string_view> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(NoZones, ReadLocalTime) {
  const QString zone = QString::fromUtf8(GetParam());
  Recorded zoned, plain;
  ASSERT_NO_THROW(zoned.calendar->ICSImport(
      file(QStringLiteral("DTSTART;TZID=%1:20240311T090000\r\nDTEND;TZID=%1:20240311T100000").arg(zone))));
  plain.calendar->ICSImport(file(QStringLiteral("DTSTART:20240311T090000\r\nDTEND:20240311T100000")));
  EXPECT_EQ(described(*zoned.calendar), described(*plain.calendar));
}

INSTANTIATE_TEST_SUITE_P(Texts, NoZones, testing::ValuesIn(kNoZones));

// A TZID that names one of the system's zones, a link of its database too,
// reads the value there.
class SystemZones : public testing::TestWithParam<kestova::test::SystemZone> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(SystemZones, ReadTheValueThere) {
  Recorded r;
  ASSERT_NO_THROW(r.calendar->ICSImport(file(
      QStringLiteral("DTSTART;TZID=%1:20240311T090000\r\nDTEND;TZID=%1:20240311T100000").arg(GetParam().id))));
  ASSERT_EQ(r.calendar->events_.size(), 3u);
  const fw::Ref<fw::DateTime> start = r.calendar->events_[1]->StartDate();
  EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(start->MillisecondsFrom1970(), Qt::UTC)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .toStdString(),
            GetParam().utc);
}

INSTANTIATE_TEST_SUITE_P(Zones, SystemZones, testing::ValuesIn(kestova::test::kSystemZones));

// One file naming every TZID text of the zone tables at a start and an end,
// the whole list twice (forward, then backward): each event reads as the
// same event alone in a file.
TEST(ZoneTexts, ReadInOneFileAsEachNameAlone) {
  const kestova::test::FakeClockScope clock;
  const auto event = [](const QString& k, const QString& tzid) {
    return QStringLiteral(
               "BEGIN:VEVENT\r\nSUMMARY:%1\r\nDTSTART;TZID=%2:20240311T090000\r\nDTEND;TZID=%2:20240311T100000\r\n"
               "END:VEVENT\r\n")
        .arg(k, tzid);
  };
  std::vector<QString> names;
  for (const std::string_view text : kestova::test::AllZoneTexts()) names.push_back(QString::fromUtf8(text));
  std::vector<QString> order = names;
  order.insert(order.end(), names.rbegin(), names.rend());
  QString events;
  for (size_t k = 0; k < order.size(); ++k) events += event(QString::number(k), order[k]);
  Recorded all;
  ASSERT_NO_THROW(all.calendar->ICSImport(calendar(events)));
  const std::vector<std::string> read = described(*all.calendar);
  ASSERT_EQ(read.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE(order[k].toStdString() + (k < names.size() ? " first" : " repeated"));
    Recorded alone;
    alone.calendar->ICSImport(calendar(event(QString::number(k), order[k])));
    EXPECT_EQ(read[k], described(*alone.calendar).at(0));
  }
}

// An entry of the zone database that changes between two readings of one
// file into one calendar: the second reading reads the name as the entry
// now leads, at a start and at an end, and opens no pipe.
class ZoneDatabaseChanges
    : public testing::TestWithParam<std::tuple<const char*, kestova::test::ZoneDatabaseChange>> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(ZoneDatabaseChanges, AreReadAgainByTheNextReading) {
  const auto& [lines, c] = GetParam();
  const QString pattern = QString::fromLatin1(lines);
  const auto reading = [&](const char* reads) {
    return file(reads ? QString(pattern).arg(QLatin1String(reads)) : QString(pattern).remove(QStringLiteral(";TZID=%1")));
  };
  Recorded expected;
  expected.calendar->ICSImport(reading(c.readsBefore));
  expected.calendar->ICSImport(reading(c.readsAfter));
  const QString text = file(QString(pattern).arg(QLatin1String(c.tzid)));
  kestova::test::ZoneDatabaseCopy copy(c.before);
  ASSERT_TRUE(copy.Made());
  Recorded zoned;
  ASSERT_NO_THROW(zoned.calendar->ICSImport(text));
  ASSERT_TRUE(copy.Place(c.after));
  kestova::test::PipeWatch watch(copy.Pipes());
  ASSERT_NO_THROW(zoned.calendar->ICSImport(text));
  EXPECT_FALSE(watch.Opened()) << "a pipe was opened";
  EXPECT_EQ(described(*zoned.calendar), described(*expected.calendar));
}

INSTANTIATE_TEST_SUITE_P(StartAndEnd, ZoneDatabaseChanges,
                         testing::Combine(testing::Values("DTSTART;TZID=%1:20240311T090000\r\nDTEND:20240311T100000",
                                                          "DTSTART:20240311T090000\r\nDTEND;TZID=%1:20240311T100000"),
                                          testing::ValuesIn(kestova::test::kZoneDatabaseChanges)));

// A TZID that leads to an odd entry of the zone database (a copy of it
// holding a pipe, links out of it, into it and to a folder) reads as the
// zone file it leads to, or else as local time, at a start and at an end,
// and nothing opens a pipe.
class ZoneDatabaseEntries
    : public testing::TestWithParam<std::tuple<const char*, kestova::test::ZoneDatabaseCase>> {
 protected:
  kestova::test::FakeClockScope clock;
};

TEST_P(ZoneDatabaseEntries, ReadAsTheZoneFileTheyLeadTo) {
  const auto& [lines, c] = GetParam();
  const QString pattern = QString::fromLatin1(lines);
  Recorded expected, zoned;
  expected.calendar->ICSImport(file(c.reads ? QString(pattern).arg(QLatin1String(c.reads))
                                            : QString(pattern).remove(QStringLiteral(";TZID=%1"))));
  const kestova::test::ZoneDatabaseCopy copy(c.entries);
  ASSERT_TRUE(copy.Made());
  kestova::test::PipeWatch watch(copy.Pipes());
  ASSERT_NO_THROW(zoned.calendar->ICSImport(file(QString(pattern).arg(QLatin1String(c.tzid)))));
  EXPECT_FALSE(watch.Opened()) << "a pipe was opened";
  EXPECT_EQ(described(*zoned.calendar), described(*expected.calendar));
}

INSTANTIATE_TEST_SUITE_P(StartAndEnd, ZoneDatabaseEntries,
                         testing::Combine(testing::Values("DTSTART;TZID=%1:20240311T090000\r\nDTEND:20240311T100000",
                                                          "DTSTART:20240311T090000\r\nDTEND;TZID=%1:20240311T100000"),
                                          testing::ValuesIn(kestova::test::kZoneDatabaseCases)));

}  // namespace
}  // namespace web_malformed_dates
