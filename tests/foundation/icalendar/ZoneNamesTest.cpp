// TZID texts through the codec's zone rule: the system's zones as both
// calendars' readers hand them on (quotes as written, blanks inside them
// too), and names that lead to odd entries of the zone database, which
// read as local time without anything opening them.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/icalendar/KestovaICalendar.h"
#include "tests/support/MalformedDates.h"
#include "tests/support/ZoneDatabaseCopy.h"

namespace zone_names {
namespace {

namespace ics = KestovaICalendar;
using kestova::test::PipeWatch;
using kestova::test::ZoneDatabaseCase;
using kestova::test::ZoneDatabaseCopy;

const QString kValue = QStringLiteral("20240311T090000");

// The moment 2024-03-11 09:00 names in the zone, in UTC; "local" without one.
std::string read(const std::optional<QTimeZone>& zone) {
  if (!zone) return "local";
  return QDateTime::fromMSecsSinceEpoch(ics::DateTimeFromText(kValue, zone)->MillisecondsFrom1970(), Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
      .toStdString();
}

class SystemZones : public testing::TestWithParam<kestova::test::SystemZone> {};

TEST_P(SystemZones, ReadTheValueThere) {
  EXPECT_EQ(read(ics::ZoneFor(kValue, QString::fromUtf8(GetParam().id))), GetParam().utc);
}

INSTANTIATE_TEST_SUITE_P(Zones, SystemZones, testing::ValuesIn(kestova::test::kSystemZones));

class ZoneDatabaseEntries : public testing::TestWithParam<ZoneDatabaseCase> {};

TEST_P(ZoneDatabaseEntries, ReadAsTheZoneFileTheyLeadToAndOpenNoPipe) {
  const ZoneDatabaseCase& c = GetParam();
  const std::string expected = c.reads ? read(QTimeZone(c.reads)) : "local";
  const ZoneDatabaseCopy copy(c.entries);
  ASSERT_TRUE(copy.Made());
  PipeWatch watch(copy.Pipes());
  const std::optional<QTimeZone> zone = ics::ZoneFor(kValue, QString::fromLatin1(c.tzid));
  EXPECT_FALSE(watch.Opened()) << "a pipe was opened";
  EXPECT_EQ(read(zone), expected);
}

TEST_P(ZoneDatabaseEntries, ReadMemoisedAsUnmemoisedAndOpenNoPipe) {
  const ZoneDatabaseCase& c = GetParam();
  const ZoneDatabaseCopy copy(c.entries);
  ASSERT_TRUE(copy.Made());
  PipeWatch watch(copy.Pipes());
  const QString tzid = QString::fromLatin1(c.tzid);
  const std::string expected = read(ics::ZoneFor(kValue, tzid));
  ics::ZoneMemo memo;
  for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(read(memo.For(kValue, tzid)), expected) << "pass " << pass;
  EXPECT_FALSE(watch.Opened()) << "a pipe was opened";
}

INSTANTIATE_TEST_SUITE_P(Entries, ZoneDatabaseEntries, testing::ValuesIn(kestova::test::kZoneDatabaseCases));

// One memo asked first of one TZID text of the zone tables, then of every
// text of them twice (as one file names them), and of a value in UTC:
// ZoneFor's answer each time, so no name's answer is another's.
class MemoisedZones : public testing::TestWithParam<std::string_view> {};

TEST_P(MemoisedZones, ReadAsUnmemoised) {
  const QString tzid = QString::fromUtf8(GetParam());
  ics::ZoneMemo memo;
  EXPECT_EQ(read(memo.For(kValue, tzid)), read(ics::ZoneFor(kValue, tzid))) << "first";
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string_view text : kestova::test::AllZoneTexts()) {
      const QString other = QString::fromUtf8(text);
      EXPECT_EQ(read(memo.For(kValue, other)), read(ics::ZoneFor(kValue, other))) << other.toStdString();
    }
  const QString utc = kValue + QLatin1Char('Z');
  EXPECT_EQ(read(memo.For(utc, tzid)), read(ics::ZoneFor(utc, tzid))) << "a value in UTC";
  EXPECT_EQ(read(memo.For(kValue, tzid)), read(ics::ZoneFor(kValue, tzid))) << "after a value in UTC";
}

INSTANTIATE_TEST_SUITE_P(Texts, MemoisedZones, testing::ValuesIn(kestova::test::AllZoneTexts()));

}  // namespace
}  // namespace zone_names
