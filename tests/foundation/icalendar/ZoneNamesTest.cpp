// TZID texts through the codec's zone rule: the system's zones as both
// calendars' readers hand them on (quotes as written, blanks inside them
// too), and names that lead to odd entries of the zone database, which
// read as local time without anything opening them.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Entries, ZoneDatabaseEntries, testing::ValuesIn(kestova::test::kZoneDatabaseCases));

}  // namespace
}  // namespace zone_names
