// Whether a timed series from a midnight to a midnight is written as whole
// days (IsICalendarAllDayEvent) against the tests' own walk of its slots:
// whole days keep its occurrences only where every slot's days last as long
// as the first slot's, and the walk measures each slot's days, up to the
// series' end or, for one without end, past one whole cycle of 400 years
// after the zone's written changes (so that a slot first meeting a changed
// day long after a year has passed is seen: a monthly series on the 29th
// from April 2027 meets a day of 25 hours in Berlin only on 29 October
// 2028). Series weekly, monthly and yearly, at intervals above 1, ended by
// a count and by a date just before and just after their first such day,
// slots of many days whose changes cancel out, a first slot on a changed
// day; in zones with files (Berlin, Santiago, Tokyo, Casablanca, whose
// written changes run to 2087, Apia) and one given as a rule, from before
// the rule's cycle too, before 1970 (where the C library reckons a rule's
// days from 1970's), in every spelling the C library reads (where no
// "posixrules" is too), in a zone file whose closing rule stands past its
// first MiB, and in files of other version bytes and wrapping counts. The decision is made once per zone's rules: after
// the zone changes, the answer is the new zone's.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ZoneFile.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace wholedays {

using namespace calendartest;
namespace schedule = KestovaVuvOzodoravSchedule;

struct Series {
  const char* name;
  const char* zone;  // Nil: TZ unset
  Frequency frequency;
  int interval;
  std::vector<int> weekdays;  // 1 Sunday .. 7 Saturday; none: the start's
  const char* start;          // a local date, at midnight
  int days;                   // how many days each slot spans
  const char* until;          // a local date (its midnight); Nil: none
  int count;                  // 0: none
  bool wholeDays;
};

std::ostream& operator<<(std::ostream& out, const Series& s) { return out << s.name; }

constexpr const char* kRule = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kOneDaySummer = "RST-1RDT,J100/0,J101/1";
// Zone files of the tests' own, in a folder of their own (ZoneFiles).
constexpr const char* kOneDaySummerFile = "Kestova/OneDaySummer";
constexpr const char* kFarFirstChangeFile = "Kestova/FarFirstChange";
constexpr const char* kOneDaySummerLargeFile = "Kestova/OneDaySummerLarge";
// The same summer, its headers written otherwise (ZoneFileForm).
constexpr const char* kOneDaySummerVersion1File = "Kestova/OneDaySummerVersion1";
constexpr const char* kOneDaySummerVersion80File = "Kestova/OneDaySummerVersion80";
constexpr const char* kOneDaySummerVersionNulFile = "Kestova/OneDaySummerVersionNul";
constexpr const char* kOneDaySummerWrappedFile = "Kestova/OneDaySummerWrapped";
constexpr const char* kOneDaySummerMoreFlagsFile = "Kestova/OneDaySummerMoreFlags";

// Rows whose zone the C library looks for in the tests' own folder, which
// holds no "posixrules": their own zone files, and the rules of the rows
// named "NoPosixrules...".
bool ownFolder(const char* name, const char* zone) {
  return (zone && std::string(zone).rfind("Kestova/", 0) == 0) || std::string(name).rfind("NoPosixrules", 0) == 0;
}

// The folder of the tests' own zone files, made once.
const std::string& zoneFiles() {
  static const QTemporaryDir dir;
  static const std::string path = [] {
    std::vector<std::pair<int64_t, bool>> oneDay;
    for (int year = 2020; year <= 2030; ++year) {
      // From 10 April 00:00 standard time to 11 April 01:00 daylight time.
      const int64_t start = QDateTime(QDate(year, 4, 9), QTime(23, 0), Qt::UTC).toSecsSinceEpoch();
      oneDay.push_back({start, true});
      oneDay.push_back({start + 24 * 3600, false});
    }
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {kOneDaySummerFile, kestova::test::ZoneFileBytes(oneDay, kOneDaySummer)},
        {kFarFirstChangeFile, kestova::test::ZoneFileBytes({{-(int64_t(1) << 58), false}}, kRule)},
        // Written to 2021, its rule past the file's first MiB.
        {kOneDaySummerLargeFile,
         kestova::test::ZoneFileBytes(std::vector<std::pair<int64_t, bool>>(oneDay.begin(), oneDay.begin() + 4),
                                      kOneDaySummer, int64_t(3) << 19)},
        {kOneDaySummerVersion1File, kestova::test::ZoneFileBytes(oneDay, kOneDaySummer, 0, {'1', false, false})},
        {kOneDaySummerVersion80File, kestova::test::ZoneFileBytes(oneDay, kOneDaySummer, 0, {'\x80', false, false})},
        {kOneDaySummerVersionNulFile, kestova::test::ZoneFileBytes(oneDay, kOneDaySummer, 0, {'\0', false, false})},
        {kOneDaySummerWrappedFile, kestova::test::ZoneFileBytes(oneDay, kOneDaySummer, 0, {'2', true, false})},
        {kOneDaySummerMoreFlagsFile, kestova::test::ZoneFileBytes(oneDay, kOneDaySummer, 0, {'2', false, true})},
    };
    QDir().mkpath(dir.filePath(QStringLiteral("Kestova")));
    for (const auto& [name, bytes] : files) {
      QFile file(dir.filePath(QLatin1String(name)));
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return std::string();
    }
    return dir.path().toStdString();
  }();
  return path;
}

const Series kSeries[] = {
    // Berlin changes its clocks on the last Sundays of March and October.
    {"BerlinWednesdaysForEver", "Europe/Berlin", Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr, 0, true},
    {"BerlinSundaysForEver", "Europe/Berlin", Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0, false},
    {"BerlinEveryThirdWeekOnMondayWednesdayFriday", "Europe/Berlin", Frequency::Weekly, 3, {2, 4, 6},
     "2027-01-04", 1, nullptr, 0, true},
    {"BerlinEveryOtherSunday", "Europe/Berlin", Frequency::Weekly, 2, {}, "2027-01-10", 1, nullptr, 0, false},
    // From a Wednesday, on other weekdays only: the start is no slot.
    {"BerlinFromAWednesdayOnSundays", "Europe/Berlin", Frequency::Weekly, 1, {1}, "2027-01-06", 1, nullptr, 0, false},
    {"BerlinFromAWednesdayOnTuesdays", "Europe/Berlin", Frequency::Weekly, 1, {3}, "2027-01-06", 1, nullptr, 0, true},
    // No Sunday in a slot's two days from Tuesday: never a changed day.
    {"BerlinTuesdaysOfTwoDays", "Europe/Berlin", Frequency::Weekly, 1, {}, "2027-01-05", 2, nullptr, 0, true},
    {"BerlinOnThe15thForEver", "Europe/Berlin", Frequency::Monthly, 1, {}, "2027-01-15", 1, nullptr, 0, true},
    // 29 October 2028 is the first 29th that is a last Sunday.
    {"BerlinOnThe29thForEver", "Europe/Berlin", Frequency::Monthly, 1, {}, "2027-04-29", 1, nullptr, 0, false},
    {"BerlinOnThe29thUntilOctober2028", "Europe/Berlin", Frequency::Monthly, 1, {}, "2027-04-29", 1, "2028-10-01", 0,
     true},
    {"BerlinOnThe29thUntilNovember2028", "Europe/Berlin", Frequency::Monthly, 1, {}, "2027-04-29", 1, "2028-11-01", 0,
     false},
    // The 31st of January, March, May, July and August 2027, then 31 October.
    {"BerlinOnThe31stFiveTimes", "Europe/Berlin", Frequency::Monthly, 1, {}, "2027-01-31", 1, nullptr, 5, true},
    {"BerlinOnThe31stSixTimes", "Europe/Berlin", Frequency::Monthly, 1, {}, "2027-01-31", 1, nullptr, 6, false},
    {"BerlinOnThe25thEveryOtherMonth", "Europe/Berlin", Frequency::Monthly, 2, {}, "2027-02-25", 1, nullptr, 0, false},
    {"BerlinOnThe28thEveryTwelveMonths", "Europe/Berlin", Frequency::Monthly, 12, {}, "2027-06-28", 1, nullptr, 0,
     true},
    {"BerlinOn5June", "Europe/Berlin", Frequency::Yearly, 1, {}, "2027-06-05", 1, nullptr, 0, true},
    {"BerlinOn30March", "Europe/Berlin", Frequency::Yearly, 1, {}, "2027-03-30", 1, nullptr, 0, false},
    {"BerlinOn27MarchEveryThirdYear", "Europe/Berlin", Frequency::Yearly, 3, {}, "2027-03-27", 1, nullptr, 0, false},
    {"BerlinOn29February", "Europe/Berlin", Frequency::Yearly, 1, {}, "2028-02-29", 1, nullptr, 0, true},
    // 310 days from 1 January: both changes of each year, which cancel out;
    // 300 days end before the last Sunday of October in some years only.
    {"BerlinThreeHundredAndTenDaysEachYear", "Europe/Berlin", Frequency::Yearly, 1, {}, "2027-01-01", 310, nullptr, 0,
     true},
    {"BerlinThreeHundredDaysEachYear", "Europe/Berlin", Frequency::Yearly, 1, {}, "2027-01-01", 300, nullptr, 0,
     false},
    {"BerlinDailyAHundredTimes", "Europe/Berlin", Frequency::Daily, 1, {}, "2027-04-01", 1, nullptr, 100, true},
    {"BerlinDailyThreeHundredTimes", "Europe/Berlin", Frequency::Daily, 1, {}, "2027-04-01", 1, nullptr, 300, false},
    {"BerlinDailyUntilTheDayBefore", "Europe/Berlin", Frequency::Daily, 1, {}, "2027-04-01", 1, "2027-10-30", 0, true},
    {"BerlinDailyUntilTheDay", "Europe/Berlin", Frequency::Daily, 1, {}, "2027-04-01", 1, "2027-10-31", 0, false},
    {"BerlinMondaysAndSundaysOnce", "Europe/Berlin", Frequency::Weekly, 2, {1, 2}, "2027-03-22", 1, nullptr, 1, true},
    {"BerlinMondaysAndSundaysTwice", "Europe/Berlin", Frequency::Weekly, 2, {1, 2}, "2027-03-22", 1, nullptr, 2,
     false},
    // A first slot on a day of 23 hours: whole days only where it is the one.
    {"BerlinFromTheShortDayOnce", "Europe/Berlin", Frequency::Daily, 1, {}, "2027-03-28", 1, nullptr, 1, true},
    {"BerlinFromTheShortDayTwice", "Europe/Berlin", Frequency::Daily, 1, {}, "2027-03-28", 1, nullptr, 2, false},
    {"BerlinWednesdaysUntil2100", "Europe/Berlin", Frequency::Weekly, 1, {}, "2027-01-06", 1, "2100-01-01", 0, true},
    // Far past the cycle the changes are read in.
    {"BerlinTuesdaysFromTheYear9990", "Europe/Berlin", Frequency::Weekly, 1, {}, "9990-01-02", 1, nullptr, 0, true},
    {"BerlinOnThe29thFromTheYear9990", "Europe/Berlin", Frequency::Monthly, 1, {}, "9990-01-29", 1, nullptr, 0,
     false},
    // Santiago's clocks change at Saturday's midnight: on Sundays.
    {"SantiagoSundaysForEver", "America/Santiago", Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0, false},
    {"SantiagoWednesdaysForEver", "America/Santiago", Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr, 0, true},
    {"TokyoDailyForEver", "Asia/Tokyo", Frequency::Daily, 1, {}, "2027-01-01", 1, nullptr, 0, true},
    {"TokyoDailyInItsSummerTimes", "Asia/Tokyo", Frequency::Daily, 1, {}, "1948-01-01", 1, "1952-01-01", 0, false},
    // Casablanca's written changes follow Ramadan, on Sundays, to 2087.
    {"CasablancaWednesdaysForEver", "Africa/Casablanca", Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr, 0, true},
    {"CasablancaSundaysForEver", "Africa/Casablanca", Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0, false},
    {"CasablancaSundaysFrom2090", "Africa/Casablanca", Frequency::Weekly, 1, {}, "2090-01-01", 1, nullptr, 0, true},
    // Apia skipped 30 December 2011: two days from the 29th are one.
    {"ApiaTwoDaysDailyOverItsSkippedDay", "Pacific/Apia", Frequency::Daily, 1, {}, "2011-12-20", 2, "2012-01-10", 0,
     false},
    // Nuuk's 27 March 2027, a Saturday, lacks its last hour: its moment of
    // change is the 28th's first, but the short day is the 27th.
    {"NuukSaturdaysForEver", "America/Nuuk", Frequency::Weekly, 1, {}, "2027-01-02", 1, nullptr, 0, false},
    {"NuukSundaysForEver", "America/Nuuk", Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0, true},
    // A zone given as a rule alone: every change follows it, also before
    // the cycle it is read in.
    {"RuleWednesdaysForEver", kRule, Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr, 0, true},
    {"RuleOnThe29thForEver", kRule, Frequency::Monthly, 1, {}, "2027-04-29", 1, nullptr, 0, false},
    {"RuleWednesdaysFrom1990", kRule, Frequency::Weekly, 1, {}, "1990-01-03", 1, nullptr, 0, true},
    // 25 October 1998 was a last Sunday.
    {"RuleOnThe25thInThe1990s", kRule, Frequency::Monthly, 1, {}, "1995-01-25", 1, "1999-12-31", 0, false},
    {"RuleOnThe25thUntil1998", kRule, Frequency::Monthly, 1, {}, "1995-01-25", 1, "1998-10-24", 0, true},
    // Zones that write no change, from before 1970 and after, without end
    // and counted past the year 9999.
    {"UtcOn12AprilFrom1965", "UTC", Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 0, true},
    {"UtcOn12AprilFrom1975", "UTC", Frequency::Yearly, 1, {}, "1975-04-12", 1, nullptr, 0, true},
    {"UtcOn12AprilFrom1965PastTheYear9999", "UTC", Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 9000, true},
    {"UtcOnThe15thFrom1965PastTheYear9999", "UTC", Frequency::Monthly, 1, {}, "1965-01-15", 1, nullptr, 100000, true},
    {"UtcDailyFrom1965", "UTC", Frequency::Daily, 1, {}, "1965-04-12", 1, nullptr, 0, true},
    {"FixedOffsetOn12AprilFrom1965", "Etc/GMT-3", Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 0, true},
    {"FixedOffsetOn12AprilFrom1975PastTheYear9999", "Etc/GMT-3", Frequency::Yearly, 1, {}, "1975-04-12", 1,
     nullptr, 9000, true},
    {"FixedRuleOnThe15thFrom1965", "<+03>-3", Frequency::Monthly, 1, {}, "1965-01-15", 1, nullptr, 0, true},
    // Unset: the machine's zone, whatever it is, as the walk finds it.
    {"UnsetOn12AprilFrom1965", nullptr, Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 0, true},
    {"UnsetOn12AprilFrom1975", nullptr, Frequency::Yearly, 1, {}, "1975-04-12", 1, nullptr, 0, true},
    {"UnsetOn12AprilFrom1965PastTheYear9999", nullptr, Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 9000,
     true},
    // Rules with dates, before 1970 too.
    {"RuleOn12AprilFrom1965", kRule, Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 0, true},
    {"RuleOn12AprilFrom1975PastTheYear9999", kRule, Frequency::Yearly, 1, {}, "1975-04-12", 1, nullptr, 9000, true},
    // 30 March 1969 was a last Sunday.
    {"RuleOn30MarchFrom1965", kRule, Frequency::Yearly, 1, {}, "1965-03-30", 1, nullptr, 0, false},
    {"RuleOn30MarchFrom1965PastTheYear9999", kRule, Frequency::Yearly, 1, {}, "1965-03-30", 1, nullptr, 9000,
     false},
    {"RuleOnThe15thFrom1960PastTheYear9999", kRule, Frequency::Monthly, 1, {}, "1960-01-15", 1, nullptr, 100000,
     true},
    {"UsRuleOn12AprilFrom1965", "EST5EDT,M3.2.0,M11.1.0", Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 0,
     true},
    // 10 March 1968 was a second Sunday of March.
    {"UsRuleOn10MarchFrom1965", "EST5EDT,M3.2.0,M11.1.0", Frequency::Yearly, 1, {}, "1965-03-10", 1, nullptr, 0,
     false},
    // Rules with no dates take New York's written changes (the database's
    // "posixrules"): 5 April 1987 was the first Sunday of April there.
    {"DatelessRuleOn5AprilFrom1985", "CET-1CEST", Frequency::Yearly, 1, {}, "1985-04-05", 1, nullptr, 0, false},
    {"DatelessRuleOn12AprilFrom1965", "CET-1CEST", Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr, 0, true},
    {"DatelessRuleOn12AprilFrom1975PastTheYear9999", "CET-1CEST", Frequency::Yearly, 1, {}, "1975-04-12", 1,
     nullptr, 9000, true},
    {"DatelessRuleOn5AprilFrom1965PastTheYear9999", "EST5EDT4", Frequency::Yearly, 1, {}, "1965-04-05", 1, nullptr,
     9000, false},
    {"DatelessRuleOn12AprilFrom1965WithItsOwnHours", "EST5EDT4", Frequency::Yearly, 1, {}, "1965-04-12", 1, nullptr,
     0, true},
    // Where no "posixrules" is, the C library's own dates (the United
    // States': the second Sunday of March, the first of November), also
    // for a lone comma after the daylight time.
    {"NoPosixrulesDatelessRuleWednesdaysForEver", "CET-1CEST", Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr, 0,
     true},
    {"NoPosixrulesDatelessRuleSundaysForEver", "CET-1CEST", Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0,
     false},
    {"NoPosixrulesDatelessRuleAndCommaWednesdaysForEver", "CET-1CEST,", Frequency::Weekly, 1, {}, "2027-01-06", 1,
     nullptr, 0, true},
    {"NoPosixrulesDatelessRuleAndCommaSundaysForEver", "CET-1CEST,", Frequency::Weekly, 1, {}, "2027-01-03", 1,
     nullptr, 0, false},
    {"NoPosixrulesDatelessRuleAndCommaOn14March", "CET-1CEST,", Frequency::Yearly, 1, {}, "2026-03-14", 1, nullptr,
     0, false},
    // A time of day after the second date's slash that is white space or a
    // sign before no number: the C library reads none there and keeps 2:00.
    {"EndTimeTwoWednesdaysForEver", "CET-1CEST,M3.5.0,M10.5.0/2", Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr,
     0, true},
    {"EndTimeSpaceWednesdaysForEver", "CET-1CEST,M3.5.0,M10.5.0/ ", Frequency::Weekly, 1, {}, "2027-01-06", 1,
     nullptr, 0, true},
    {"EndTimeSignWednesdaysForEver", "CET-1CEST,M3.5.0,M10.5.0/+x", Frequency::Weekly, 1, {}, "2027-01-06", 1,
     nullptr, 0, true},
    {"EndTimeLineEndWednesdaysForEver", "CET-1CEST,M3.5.0,M10.5.0/\n", Frequency::Weekly, 1, {}, "2027-01-06", 1,
     nullptr, 0, true},
    {"EndTimeSpaceOneDaySummerSaturdaysFrom6March", "RST-1RDT,J100/0,J101/ ", Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, false},
    {"EndTimeSpaceOneDaySummerDailyInMay", "RST-1RDT,J100/0,J101/ ", Frequency::Daily, 1, {}, "2027-05-01", 1,
     nullptr, 31, true},
    // A summer of one day, 10 April (day 100 of the year, 29 February not
    // counted): 23 hours long, and 11 April 25.
    {"OneDaySummerRuleOnSaturdays", kOneDaySummer, Frequency::Weekly, 1, {}, "2027-01-02", 1, nullptr, 0, false},
    {"OneDaySummerRuleOn5June", kOneDaySummer, Frequency::Yearly, 1, {}, "2027-06-05", 1, nullptr, 0, true},
    {"OneDaySummerRuleDailyInMay", kOneDaySummer, Frequency::Daily, 1, {}, "2027-05-01", 1, nullptr, 31, true},
    {"OneDaySummerRuleDailyFromApril", kOneDaySummer, Frequency::Daily, 1, {}, "2027-04-01", 1, nullptr, 20, false},
    {"OneDaySummerRuleOn11AprilFrom1965", kOneDaySummer, Frequency::Yearly, 1, {}, "1965-04-11", 1, nullptr, 0,
     false},
    // The same summer as the C library reads other spellings of it: a time
    // of day past a week, the comma between the dates left out, text after
    // the second date, numbers of more than three digits. A weekly series
    // from 6 March 2027 meets its 10 April, 23 hours long.
    {"OneDaySummerRuleSaturdaysFrom6March", kOneDaySummer, Frequency::Weekly, 1, {}, "2027-03-06", 1, nullptr, 0,
     false},
    {"OneDaySummerPastAWeekSaturdaysFrom6March", "RST-1RDT,J100/0,J93/193", Frequency::Weekly, 1, {}, "2027-03-06", 1,
     nullptr, 0, false},
    {"OneDaySummerPastAWeekDailyInMay", "RST-1RDT,J100/0,J93/193", Frequency::Daily, 1, {}, "2027-05-01", 1, nullptr,
     31, true},
    {"OneDaySummerNoCommaSaturdaysFrom6March", "RST-1RDT,J100/0J93/193", Frequency::Weekly, 1, {}, "2027-03-06", 1,
     nullptr, 0, false},
    {"OneDaySummerTextAfterSaturdaysFrom6March", "RST-1RDT,J100/0,J101/1xyz", Frequency::Weekly, 1, {}, "2027-03-06",
     1, nullptr, 0, false},
    {"OneDaySummerLongNumbersSaturdaysFrom6March", "RST-0001RDT,J0100/0,J0101/0001", Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, false},
    {"OneDaySummerLongDaysFromZeroSaturdaysFrom6March", "RST-1RDT,0099/0,0100/1", Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, false},
    // A rule alone before 1970: the C library reckons its days from 1970's,
    // so the clocks do not change there, but for a start on the evening
    // before 1 January, 31 December 1969 (23 hours long).
    {"RuleSundaysUntil1969", kRule, Frequency::Weekly, 1, {}, "1965-01-03", 1, "1969-12-31", 0, true},
    {"OneDaySummerRuleOn10AprilUntil1969", kOneDaySummer, Frequency::Yearly, 1, {}, "1965-04-10", 1, "1969-12-31", 0,
     true},
    {"SouthernRuleSundaysUntil1969", "AEST-10AEDT,M10.1.0,M4.1.0/3", Frequency::Weekly, 1, {}, "1965-01-03", 1,
     "1969-12-31", 0, true},
    {"RuleOn12AprilFromTheYear100", kRule, Frequency::Yearly, 1, {}, "0100-04-12", 1, nullptr, 0, true},
    {"RuleOn30MarchFromTheYear100Until1969", kRule, Frequency::Yearly, 1, {}, "0100-03-30", 1, "1969-12-31", 0,
     true},
    {"EveningStartRuleDailyInDecember1969ThirtyTimes", "RST-1RDT,J1/-24,J200", Frequency::Daily, 1, {}, "1969-12-01",
     1, nullptr, 30, true},
    {"EveningStartRuleDailyInDecember1969ThirtyOneTimes", "RST-1RDT,J1/-24,J200", Frequency::Daily, 1, {},
     "1969-12-01", 1, nullptr, 31, false},
    // The same in a zone file of the tests' own: written out to 2030, the
    // rule after.
    {"OneDaySummerFileSaturdaysFrom6March", kOneDaySummerFile, Frequency::Weekly, 1, {}, "2027-03-06", 1, nullptr, 0,
     false},
    {"OneDaySummerFileOnSaturdays", kOneDaySummerFile, Frequency::Weekly, 1, {}, "2027-01-02", 1, nullptr, 0, false},
    {"OneDaySummerFileOnSaturdaysUntil2030", kOneDaySummerFile, Frequency::Weekly, 1, {}, "2027-01-02", 1,
     "2030-01-01", 0, false},
    {"OneDaySummerFileDailyFromApril2040", kOneDaySummerFile, Frequency::Daily, 1, {}, "2040-04-01", 1, nullptr, 20,
     false},
    {"OneDaySummerFileOn5June", kOneDaySummerFile, Frequency::Yearly, 1, {}, "2027-06-05", 1, nullptr, 0, true},
    {"OneDaySummerFileDailyInMay", kOneDaySummerFile, Frequency::Daily, 1, {}, "2027-05-01", 1, nullptr, 31, true},
    // Its headers of another version than 2 (the C library reads the second
    // block for any but NUL), or counts that wrap to the second header
    // right after the first; and of version NUL, whose first block alone,
    // standard time all year, the C library reads.
    {"OneDaySummerVersion1FileSaturdaysFrom6March", kOneDaySummerVersion1File, Frequency::Weekly, 1, {}, "2027-03-06",
     1, nullptr, 0, false},
    {"OneDaySummerVersion1FileDailyInMay", kOneDaySummerVersion1File, Frequency::Daily, 1, {}, "2027-05-01", 1,
     nullptr, 31, true},
    {"OneDaySummerVersion80FileSaturdaysFrom6March", kOneDaySummerVersion80File, Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, false},
    {"OneDaySummerWrappedCountsFileSaturdaysFrom6March", kOneDaySummerWrappedFile, Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, false},
    {"OneDaySummerWrappedCountsFileDailyInMay", kOneDaySummerWrappedFile, Frequency::Daily, 1, {}, "2027-05-01", 1,
     nullptr, 31, true},
    {"OneDaySummerVersionNulFileSaturdaysFrom6March", kOneDaySummerVersionNulFile, Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, true},
    // A second header of more standard-time flags than kinds of time: the
    // C library refuses the file and keeps UTC.
    {"OneDaySummerMoreFlagsThanKindsFileSaturdaysFrom6March", kOneDaySummerMoreFlagsFile, Frequency::Weekly, 1, {},
     "2027-03-06", 1, nullptr, 0, true},
    // Written to 2021, the rule past the file's first MiB.
    {"OneDaySummerLargeFileSaturdaysFrom6March", kOneDaySummerLargeFile, Frequency::Weekly, 1, {}, "2027-03-06", 1,
     nullptr, 0, false},
    {"OneDaySummerLargeFileDailyInMay", kOneDaySummerLargeFile, Frequency::Daily, 1, {}, "2027-05-01", 1, nullptr,
     31, true},
    // A zone file whose first change lies before any moment a date-time
    // holds, then Berlin's rule: 28 March 2027 is a last Sunday. The first
    // series asked in the zone comes first.
    {"FarFirstChangeSundays", kFarFirstChangeFile, Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0, false},
    {"FarFirstChangeWednesdays", kFarFirstChangeFile, Frequency::Weekly, 1, {}, "2027-01-06", 1, nullptr, 0, true},
    {"FarFirstChangeOn30MarchFrom1965", kFarFirstChangeFile, Frequency::Yearly, 1, {}, "1965-03-30", 1, nullptr, 0,
     false},
};

fw::Ref<Event> make(const Series& s) {
  const fw::Ref<fw::DateTime> start = At(s.start);
  auto e =
      fw::New<Event>(QStringLiteral("series"), QString(), start, start->AddInterval(fw::DateInterval(0, 0, s.days)));
  e->RecurrenceFrequency(s.frequency);
  e->RecurrenceInterval(s.interval);
  for (const int day : s.weekdays) e->SetRecurrenceWeekday(day, true);
  if (s.until) e->RecurrenceEndDateTime(At(s.until));
  if (s.count) e->RecurrenceOccurrenceCount(s.count);
  return e;
}

// The tests' walk: the series' slot days as the calendar's rule makes them
// (daily and monthly steps from the start, a month that lacks the day
// skipped; weekly blocks of seven days from the start, every interval-th,
// on the chosen weekdays), up to its count, its end or `horizon`; the
// first whose days last otherwise than the first slot's, if any.
std::optional<QDate> firstOtherLength(const Series& s, const QDate& horizon) {
  const QDate first = QDate::fromString(QLatin1String(s.start), Qt::ISODate);
  const QDate until = s.until ? QDate::fromString(QLatin1String(s.until), Qt::ISODate) : horizon;
  const auto span = [&](const QDate& day) {
    return fw::DateTime::DayStartMilliseconds(day.addDays(s.days)) - fw::DateTime::DayStartMilliseconds(day);
  };
  const int64_t length = span(first);
  int taken = 0;
  const auto slot = [&](const QDate& day) {
    ++taken;
    return span(day) != length;
  };
  const auto ended = [&](const QDate& day) { return day > until || day > horizon || (s.count && taken >= s.count); };
  if (s.frequency == Frequency::Daily) {
    for (QDate day = first; !ended(day); day = day.addDays(s.interval))
      if (slot(day)) return day;
  } else if (s.frequency == Frequency::Weekly) {
    std::vector<int> weekdays = s.weekdays;
    if (weekdays.empty()) weekdays = {first.dayOfWeek() % 7 + 1};
    for (int n = 0;; ++n) {
      const QDate day = first.addDays(n);
      if (ended(day)) break;
      if ((n / 7) % s.interval != 0) continue;
      if (std::find(weekdays.begin(), weekdays.end(), day.dayOfWeek() % 7 + 1) == weekdays.end()) continue;
      if (slot(day)) return day;
    }
  } else {
    const int step = s.frequency == Frequency::Yearly ? 12 * s.interval : s.interval;
    for (int j = 0;; ++j) {
      const QDate month = QDate(first.year(), first.month(), 1).addMonths(j * step);
      if (month > horizon || month > until) break;
      if (month.daysInMonth() < first.day()) continue;
      const QDate day(month.year(), month.month(), first.day());
      if (ended(day)) break;
      if (slot(day)) return day;
    }
  }
  return std::nullopt;
}

class WholeDaysDecision : public ::testing::TestWithParam<Series> {};

TEST_P(WholeDaysDecision, IsTheWalksOfTheSlots) {
  const Series& s = GetParam();
  std::optional<kestova::test::ZoneFolderScope> folder;
  if (ownFolder(s.name, s.zone)) {
    ASSERT_FALSE(zoneFiles().empty());
    folder.emplace(zoneFiles().c_str());
  }
  const LocalZoneScope zone(s.zone);
  // Past one cycle after the written changes (2038 but Casablanca's 2087):
  // daily series, whose slots meet any change, are walked ninety years.
  const QDate start = QDate::fromString(QLatin1String(s.start), Qt::ISODate);
  const QDate horizon =
      std::max(s.frequency == Frequency::Daily ? QDate(2117, 1, 1) : QDate(2500, 1, 1), start.addYears(30));
  const std::optional<QDate> other = firstOtherLength(s, horizon);
  // The machine's own zone (unset) is whatever the walk finds.
  const bool wholeDays = s.zone ? s.wholeDays : !other.has_value();
  EXPECT_EQ(!other.has_value(), wholeDays)
      << "the walk finds " << (other ? other->toString(Qt::ISODate).toStdString() : std::string("none"));
  EXPECT_EQ(schedule::IsICalendarAllDayEvent(make(s)), wholeDays);
}

INSTANTIATE_TEST_SUITE_P(Series, WholeDaysDecision, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<Series>& info) { return std::string(info.param.name); });

// The zone's changes are read once for its rules: a change of the zone is
// a change of the answer, and the first zone's answer comes back with it.
TEST(WholeDaysDecisionZone, FollowsTheZonesRules) {
  const Series sundays{"Sundays", "", Frequency::Weekly, 1, {}, "2027-01-03", 1, nullptr, 0, false};
  const LocalZoneScope outer("Europe/Berlin");
  const auto series = make(sundays);
  EXPECT_FALSE(schedule::IsICalendarAllDayEvent(series)) << "in Berlin";
  {
    const LocalZoneScope tokyo("Asia/Tokyo");
    EXPECT_TRUE(schedule::IsICalendarAllDayEvent(make(sundays))) << "in Tokyo";
  }
  EXPECT_FALSE(schedule::IsICalendarAllDayEvent(make(sundays))) << "in Berlin again";
  {
    const LocalZoneScope rule(kRule);
    EXPECT_FALSE(schedule::IsICalendarAllDayEvent(make(sundays))) << "by Berlin's rule";
  }
}

// A rule the C library reads in part (it changes the clocks at every
// 1 January for "EST5!", keeping rules read in part) is not one the
// decision follows: the series is timed, which reads back the same.
TEST(WholeDaysDecisionZone, IsTimedInAZoneReadInPart) {
  const Series may{"DailyInMay", "", Frequency::Daily, 1, {}, "2027-05-01", 1, nullptr, 31, true};
  for (const char* zone : {"EST5!", "RST-1RDT,J100/0,J93xyz"}) {
    const LocalZoneScope scope(zone);
    EXPECT_FALSE(schedule::IsICalendarAllDayEvent(make(may))) << zone;
  }
  const LocalZoneScope whole("RST-1RDT,J100/0,J93/193");
  EXPECT_TRUE(schedule::IsICalendarAllDayEvent(make(may)));
}

// A birthday's series, a yearly one from a midnight to the next without
// end, is saved in about the time whatever year it starts in: where the
// zone writes no change (UTC) or gives its rule alone, the copies of the
// rule's cycle stand for every year from 1970 on, and a rule alone's years
// before are read from the C library.
TEST(WholeDaysSave, OfASeriesFrom1965TakesWhatOneFrom1975Takes) {
  for (const char* zoneName : {"UTC", kRule}) {
    const LocalZoneScope zone(zoneName);
    const auto birthday = [](const char* year) {
      auto cal = std::make_unique<KestovaVuvOzodorav>();
      const QString y = QLatin1String(year);
      const QString text = QStringLiteral("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART:") + y +
                           QStringLiteral("0412T000000\r\nDTEND:") + y +
                           QStringLiteral("0413T000000\r\nSUMMARY:birthday\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
                                          "END:VCALENDAR\r\n");
      cal->FromICS(text);
      return cal;
    };
    const auto early = birthday("1965"), late = birthday("1975");
    // Each save checked: whole days, from its own start.
    const auto save = [](const KestovaVuvOzodorav& cal, const char* year) {
      const auto began = std::chrono::steady_clock::now();
      const QString ics = cal.ToICS();
      const auto took = std::chrono::steady_clock::now() - began;
      EXPECT_TRUE(ics.contains(QStringLiteral("DTSTART;VALUE=DATE:") + QLatin1String(year) + QStringLiteral("0412")))
          << ics.toStdString();
      return std::chrono::duration<double>(took).count();
    };
    save(*late, "1975");  // the zone's changes read once, for both
    double earlyBest = 1e9, lateBest = 1e9;
    for (int round = 0; round < 5; ++round) {
      earlyBest = std::min(earlyBest, save(*early, "1965"));
      lateBest = std::min(lateBest, save(*late, "1975"));
    }
    EXPECT_LT(earlyBest, 10 * lateBest + 0.005) << zoneName << ": " << earlyBest << " s against " << lateBest << " s";
  }
}

}  // namespace wholedays
