// TZ put back behind the value's back: other code sets TZ to another zone,
// calls tzset, and sets TZ back without calling it again, so the C library
// holds the other zone's rules under the same TZ text. Local values made
// after read the zone TZ names, and keep it.

#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

using fw::DateTime;

namespace tz_put_back {

int64_t utcMs(int year, int month, int day, int hour, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
}

struct PutBack {
  const char* name;
  const char* zone;   // what TZ names, before and after
  const char* other;  // what the other code set in between
  int month;          // of 2024, at 13:00 UTC
  int hour;           // the local hour then
};
void PrintTo(const PutBack& c, std::ostream* os) { *os << c.name; }

class DateTimeTzPutBack : public testing::TestWithParam<PutBack> {};

TEST_P(DateTimeTzPutBack, ReadsTheZoneTzNames) {
  const PutBack& c = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone);
  // The value has read the zone once, so its rules are known to it.
  (void)DateTime::FromMilliseconds(utcMs(2024, 2, 1, 0))->Hour();
  setenv("TZ", c.other, 1);
  tzset();
  setenv("TZ", c.zone, 1);
  // No tzset: the C library still holds the other zone's rules. Moments
  // never read before, so nothing kept answers for them.
  const int64_t ms = utcMs(2024, c.month, 3, 13, 7);
  const fw::Ref<DateTime> made = DateTime::FromMilliseconds(ms);
  EXPECT_EQ(made->Hour(), c.hour);
  EXPECT_EQ(made->Minute(), 7);
  EXPECT_EQ(DateTime::WallMilliseconds(ms + 60000) - (ms + 60000), int64_t(c.hour - 13) * 3600000);
  const DateTime fields(2024, c.month, 4, c.hour, 7);
  EXPECT_EQ(fields.MillisecondsFrom1970(), ms + 86400000);
  // And what was read is kept: the same moment again reads the same.
  EXPECT_EQ(DateTime::FromMilliseconds(ms)->Hour(), c.hour);
  EXPECT_EQ(made->LocalDay(), QDate(2024, c.month, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateTimeTzPutBack,
    testing::Values(PutBack{"BerlinSummerAfterTokyo", "Europe/Berlin", "Asia/Tokyo", 7, 15},
                    PutBack{"BerlinWinterAfterTokyo", "Europe/Berlin", "Asia/Tokyo", 1, 14},
                    PutBack{"TokyoAfterNewYork", "Asia/Tokyo", "America/New_York", 7, 22},
                    PutBack{"RuleAfterBerlin", "XST5XDT,M3.2.0/23:30,M11.1.0/1", "Europe/Berlin", 7, 9}),
    [](const testing::TestParamInfo<PutBack>& info) { return std::string(info.param.name); });

}  // namespace tz_put_back
