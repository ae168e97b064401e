// ISO week numbers, the first day of the week of the current locale's
// region, and the compact start time of a bar.

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/values/Locale.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace calendartest;
using namespace KestovaVuvOzodoravSchedule;

namespace {

// Checks three pure-looking calendar helpers against tables of literal cases. Each table is a
// small struct whose rows the suite hands to one parameterised test, which turns the strings into
// dates, locales or events, calls the helper and compares the result with the row's last field.
// Nil and all-day inputs stand apart as plain tests. Only the locale cases touch shared state, the
// current locale, so their fixture resets it after each row.
struct WeekCase {
  const char* date;
  int64_t week;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing row would print as raw bytes.
void PrintTo(const WeekCase& c, std::ostream* os) { *os << c.date; }

class IsoWeek : public testing::TestWithParam<WeekCase> {};

TEST_P(IsoWeek, CountsFromTheWeekHolding4January) {
  EXPECT_EQ(IsoWeekNumberForDate(At(GetParam().date)), GetParam().week) << GetParam().date;
}

// Mostly days near New Year, where the week can belong to the neighbouring year: 4 January 2021 is
// a Monday, so 1 January still lies in week 53, while 29 December 2025 opens the week that holds 4
// January 2026.
INSTANTIATE_TEST_SUITE_P(Dates, IsoWeek,
                         testing::Values(WeekCase{"2021-01-01 12:00", 53}, WeekCase{"2020-12-31", 53},
                                         WeekCase{"2025-12-29", 1}, WeekCase{"2024-12-30", 1},
                                         WeekCase{"2016-01-03", 53}, WeekCase{"2024-03-01", 9},
                                         // Midnight in summer time and noon of that day.
                                         WeekCase{"2026-07-05 00:00", 27}, WeekCase{"2026-07-05 12:00", 27}));

TEST(CalendarWeeks, AWeekNumberOfNilIsAFailure) {
  EXPECT_THROW(IsoWeekNumberForDate(nullptr), fw::NilObjectException);
}

struct LocaleCase {
  const char* identifier;
  // Counted from 1 for Sunday to 7 for Saturday, so Germany's Monday is 2.
  int64_t firstDay;
};

// The quotes keep the empty identifier visible in a failure message.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.identifier << '"'; }

class LocaleFirstDay : public testing::TestWithParam<LocaleCase> {
 protected:
  // Runs after a failed expectation too, so one row's locale can't leak into later tests.
  void TearDown() override { fw::Locale::SetCurrent(nullptr); }
};

TEST_P(LocaleFirstDay, ComesFromTheRegionAtTheEnd) {
  fw::Locale::SetCurrent(fw::New<fw::Locale>(GetParam().identifier));
  EXPECT_EQ(LocaleFirstDayOfWeek(), GetParam().firstDay) << '"' << GetParam().identifier << '"';
}

// Identifiers without a region don't share one result: "en" expects 2, but "sr-Latn" and the empty
// one expect 1.
INSTANTIATE_TEST_SUITE_P(Identifiers, LocaleFirstDay,
                         testing::Values(LocaleCase{"en_US", 1}, LocaleCase{"en-US", 1}, LocaleCase{"de_DE", 2},
                                         LocaleCase{"ar_EG", 7}, LocaleCase{"fa_IR", 7}, LocaleCase{"dv_MV", 6},
                                         LocaleCase{"zh_Hant_TW", 1}, LocaleCase{"pt_br", 1},
                                         LocaleCase{"en", 2}, LocaleCase{"sr-Latn", 1}, LocaleCase{"", 1}));

struct CaptionCase {
  const char* start;
  const char* end;
  const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.start << " .. " << c.end; }

class TimeCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(TimeCaption, ShowsTheStartOnTheTwelveHourClock) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(EventTimeCaption(fw::New<Event>("e", "", At(c.start), At(c.end))), c.caption) << c.start;
}

// Minutes appear only when not zero, and hours 0 and 12 both read as 12: 00:30 gives "12:30a",
// 15:45 gives "3:45p".
INSTANTIATE_TEST_SUITE_P(Starts, TimeCaption,
                         testing::Values(CaptionCase{"2026-03-24 09:00", "2026-03-24 10:00", "9a"},
                                         CaptionCase{"2026-03-24 23:30", "2026-03-24 23:59", "11:30p"},
                                         CaptionCase{"2026-03-24 00:00", "2026-03-24 01:00", "12a"},
                                         CaptionCase{"2026-03-24 00:30", "2026-03-24 01:00", "12:30a"},
                                         CaptionCase{"2026-03-24 09:05", "2026-03-24 10:00", "9:05a"},
                                         CaptionCase{"2026-03-24 12:00", "2026-03-24 13:00", "12p"},
                                         CaptionCase{"2026-03-24 15:45", "2026-03-24 16:00", "3:45p"},
                                         // 24 hours, or to the next midnight: no caption.
                                         CaptionCase{"2026-03-24 09:00", "2026-03-25 09:00", ""},
                                         CaptionCase{"2026-03-24 23:00", "2026-03-25 00:00", ""}));

TEST(CalendarCaptions, NoneForAllDayOrNil) {
  const auto e = fw::New<Event>("e", "", At("2026-03-24 09:00"), At("2026-03-24 10:00"));
  // The same times give "9a" in the table above, so the flag alone must empty the caption.
  e->AllDay(true);
  EXPECT_EQ(EventTimeCaption(e), "");
  EXPECT_EQ(EventTimeCaption(nullptr), "");
}

}  // namespace
