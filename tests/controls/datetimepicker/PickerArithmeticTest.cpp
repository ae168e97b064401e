// Calendar arithmetic, selection and navigation of the picker.

#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include "framework/core/Exceptions.h"

namespace {

using Picker = KestovaDateTimePicker;

// Drives the picker's calendar rules mostly from tables: a plain struct holds the inputs and the
// expected answer, a fixture class takes it as its parameter, and the instantiation turns each row
// into a test of its own. Rules that need a single scenario run on the shared fixture instead.
// Results are compared as text where the value matters, and by pointer where it matters which date
// object the picker holds.
struct WeeksCase {
  int year, month;
  Picker::DaysOfWeek first;
  int64_t rows;
};

class WeeksInMonthTest : public PickerTest, public ::testing::WithParamInterface<WeeksCase> {};

TEST_P(WeeksInMonthTest, CountsTheWeekRows) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  p->FirstDayOfWeek(GetParam().first);
  EXPECT_EQ(p->WeeksInMonth(D(GetParam().year, GetParam().month, 1)), GetParam().rows);
}

// The row count is the days before the 1st in its week plus the length of the month, divided by
// seven and rounded up. February 2015 starts on a Sunday and has 28 days, so exactly 4 rows. March
// 2024 starts on a Friday: 5 + 31 = 36 needs 6 rows from Sunday, but 4 + 31 = 35 fits in 5 from
// Monday.
INSTANTIATE_TEST_SUITE_P(Months, WeeksInMonthTest,
                         ::testing::Values(WeeksCase{2015, 2, Picker::DaysOfWeek::Sunday, 4},
                                           WeeksCase{2024, 11, Picker::DaysOfWeek::Sunday, 5},
                                           WeeksCase{2024, 3, Picker::DaysOfWeek::Sunday, 6},
                                           WeeksCase{2024, 3, Picker::DaysOfWeek::Monday, 5}));

struct WeekStartCase {
  Picker::DaysOfWeek first;
  const char* expected;
};

class WeekStartTest : public PickerTest, public ::testing::WithParamInterface<WeekStartCase> {};

TEST_P(WeekStartTest, StepsBackToTheWeekStartKeepingTheTime) {
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  p->FirstDayOfWeek(GetParam().first);
  // 5 May 2024 is a Sunday, so the three rows cover no step back, one day back to Saturday, and
  // the longest step of six days, to Monday 29 April, which also crosses into the previous month.
  const auto sunday = D(2024, 5, 5, 9, 30);
  const auto start = p->WeekStartBefore(sunday);
  EXPECT_EQ(start->SQLDateTime(), GetParam().expected);
  EXPECT_NE(start.get(), sunday.get());  // a copy, never the argument itself
}

INSTANTIATE_TEST_SUITE_P(Days, WeekStartTest,
                         ::testing::Values(WeekStartCase{Picker::DaysOfWeek::Sunday, "2024-05-05 09:30:00"},
                                           WeekStartCase{Picker::DaysOfWeek::Monday, "2024-04-29 09:30:00"},
                                           WeekStartCase{Picker::DaysOfWeek::Saturday, "2024-05-04 09:30:00"}));

TEST_F(PickerTest, DayNamesStartOnTheFirstDayOfWeek) {
  auto* p = Place();
  p->FirstDayOfWeek(Picker::DaysOfWeek::Saturday);
  EXPECT_EQ(p->WeekGetDayNames(), (std::vector<QString>{"Sa", "Su", "Mo", "Tu", "We", "Th", "Fr"}));
}

// The decade is the year with its last digit set to zero, so 2029 still belongs to 2020 and 2030
// opens a new one. A Nil date raises here, unlike in DateEqual.
TEST_F(PickerTest, DecadeRunsFromTheZeroYearToTheNineYear) {
  EXPECT_EQ(PickerProbe::GetDecadeStart(D(2030, 6, 1)), 2030);
  EXPECT_EQ(PickerProbe::GetDecadeEnd(D(2030, 6, 1)), 2039);
  EXPECT_EQ(PickerProbe::GetDecadeStart(D(2029, 12, 31)), 2020);
  EXPECT_THROW(PickerProbe::GetDecadeStart(nullptr), fw::NilObjectException);
}

// Two different notions of sameness: DateEqual looks at the calendar day alone, while DateCompare
// also orders two times within one day. Code that swaps one for the other would treat 09:00 and
// 23:59 on 3 May as different selections. Two Nil dates are equal, a Nil and a real one are not.
TEST_F(PickerTest, DatesMatchByDayAndOrderByInstant) {
  const auto morning = D(2024, 5, 3, 9), night = D(2024, 5, 3, 23, 59);
  EXPECT_TRUE(PickerProbe::DateEqual(morning, night));
  EXPECT_FALSE(PickerProbe::DateEqual(morning, D(2024, 6, 3, 9)));
  EXPECT_TRUE(PickerProbe::DateEqual(nullptr, nullptr));
  EXPECT_FALSE(PickerProbe::DateEqual(nullptr, morning));
  EXPECT_EQ(PickerProbe::DateCompare(morning, night), -1);
  EXPECT_EQ(PickerProbe::DateCompare(night, morning), 1);
  EXPECT_EQ(PickerProbe::DateCompare(morning, morning), 0);
}

struct RangeCase {
  std::vector<int> days;  // May 2024, in list order
  std::vector<QString> expected;
};

class RangeFillTest : public PickerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeFillTest, FillsTheDaysBetweenAfterTheFirstEnd) {
  auto* p = Place();
  for (int d : GetParam().days) p->Values()->push_back(D(2024, 5, d, 7, 45));
  p->DatesBetween();
  EXPECT_EQ(SqlDates(*p->Values()), QStringList(GetParam().expected.begin(), GetParam().expected.end()));
  for (const auto& d : *p->Values()) EXPECT_EQ(d->Hour() * 60 + d->Minute(), 7 * 60 + 45);
}

// The filled days follow the first end in descending order, as when each new day is inserted at
// index 1: 1, 4 becomes 1, 2, 4 and then 1, 3, 2, 4. Adjacent ends have nothing between them. A
// list with one or three entries is left as it was, so only a pair counts as a range.
INSTANTIATE_TEST_SUITE_P(
    Ends, RangeFillTest,
    ::testing::Values(RangeCase{{1, 4}, {"2024-05-01", "2024-05-03", "2024-05-02", "2024-05-04"}},
                      RangeCase{{1, 2}, {"2024-05-01", "2024-05-02"}},
                      RangeCase{{1}, {"2024-05-01"}},
                      RangeCase{{1, 4, 9}, {"2024-05-01", "2024-05-04", "2024-05-09"}}));

// The second call on 3 May neither adds an entry nor replaces the first, so the list still holds
// the caller's own object with its 09:00 time. Selecting Nil is ignored.
TEST_F(PickerTest, SelectValueKeepsTheObjectAndOneEntryPerDay) {
  auto* p = Place();
  const auto given = D(2024, 5, 3, 9);
  p->SelectValue(given);
  p->SelectValue(D(2024, 5, 3, 18));  // same day, other time
  p->SelectValue(nullptr);
  ASSERT_EQ(p->Values()->size(), 1u);
  EXPECT_EQ(p->Values()->front().get(), given.get());
  EXPECT_TRUE(p->IsSelected(D(2024, 5, 3, 23)));
  EXPECT_FALSE(p->IsSelected(nullptr));
}

TEST_F(PickerTest, DeselectRemovesOnlyTheFirstEntryOfTheDay) {
  auto* p = Place();
  const auto first = D(2024, 5, 3, 9), second = D(2024, 5, 3, 10);
  // Pushed straight into the list because SelectValue would refuse the second entry for 3 May. The
  // days become 3, 4, 3, and after one Deselect the last entry must still be the 10:00 object.
  p->Values()->push_back(first);
  p->Values()->push_back(D(2024, 5, 4));
  p->Values()->push_back(second);
  p->Deselect(D(2024, 5, 3, 22));
  ASSERT_EQ(p->Values()->size(), 2u);
  EXPECT_EQ(p->Values()->back().get(), second.get());
  p->Deselect(nullptr);
  p->Deselect(D(2024, 5, 20));
  EXPECT_EQ(p->Values()->size(), 2u);
}

TEST_F(PickerTest, DeselectAllEmptiesAListObtainedEarlier) {
  auto* p = Place();
  p->SelectValue(D(2024, 5, 3));
  p->SelectValue(D(2024, 5, 4));
  // Held across the call to prove that the list is emptied in place: a reference taken earlier
  // sees the change, and the picker goes on using the same list object.
  const auto list = p->Values();
  p->DeselectAll();
  EXPECT_TRUE(list->empty());
  EXPECT_EQ(list.get(), p->Values().get());
}

// The step is a pointer to a member function, so one test body serves all four navigation calls.
struct StepCase {
  void (Picker::*step)();
  const char* from;
  const char* to;
};

class NavigationTest : public PickerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(NavigationTest, StepsByCalendarMonthOrYearKeepingTheTime) {
  auto* p = Place();
  p->ViewDate(fw::DateTime::FromString(GetParam().from));
  (p->*GetParam().step)();
  EXPECT_EQ(p->ViewDate()->SQLDateTime(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Steps, NavigationTest,
                         ::testing::Values(StepCase{&Picker::NextMonth, "2024-12-15 08:30:00", "2025-01-15 08:30:00"},
                                           StepCase{&Picker::PreviousMonth, "2024-01-15 08:30:00", "2023-12-15 08:30:00"},
                                           StepCase{&Picker::NextYear, "2024-03-15 08:30:00", "2025-03-15 08:30:00"},
                                           StepCase{&Picker::PreviousYear, "2024-03-15 08:30:00", "2023-03-15 08:30:00"}));

TEST_F(PickerTest, NavigationWithoutAViewDateFails) {
  // Built with Add and not Place, so that no view date is set; the failed step must not create one
  // either.
  auto* p = Add<PickerProbe>(0, 0, 200, 200);
  EXPECT_THROW(p->NextMonth(), fw::NilObjectException);
  EXPECT_FALSE(p->ViewDate());
}

TEST_F(PickerTest, ShowDateSetsTheViewThenTheDateAndIgnoresNil) {
  auto* p = Place();
  const auto before = p->ViewDate();
  // A Nil date cancels the whole call: the view type stays at Days although Years was asked for.
  p->ShowDate(nullptr, Picker::ViewTypes::Years);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Days);
  EXPECT_EQ(p->ViewDate().get(), before.get());
  const auto d = D(2030, 1, 1);
  p->ShowDate(d, Picker::ViewTypes::Years);
  EXPECT_EQ(p->ViewType(), Picker::ViewTypes::Years);
  EXPECT_EQ(p->ViewDate().get(), d.get());
}

// The amount is added to each channel and capped at 255: 250 + 10 gives 255, while 10 and 0 give
// 20 and 10. The alpha of 80 in the input is not carried over.
TEST_F(PickerTest, LightenSaturatesAndIsOpaque) {
  const fw::Color grey = PickerProbe::colorLighten(fw::Color::RGB(100, 100, 100, 80), 10);
  EXPECT_EQ(grey, fw::Color::RGB(110, 110, 110));
  EXPECT_EQ(PickerProbe::colorLighten(fw::Color::RGB(250, 10, 0), 10), fw::Color::RGB(255, 20, 10));
}

// The time setters: absolute values for the selection, or for the view date
// while nothing is selected; out of range refused with nothing changed.
TEST_F(PickerTest, SetTimeWritesTheViewDateWhileNothingIsSelected) {
  // Starts with 12 seconds on the clock so that the test can see them cleared: SetTime sets the
  // hour and minute and zeroes everything below.
  auto* p = Place(326, 234, fw::New<fw::DateTime>(2024, 3, 14, 16, 45, 12));
  p->SetTime(9, 30);
  EXPECT_EQ(p->ViewDate()->SQLDateTime(), "2024-03-14 09:30:00");
  EXPECT_EQ(p->ViewDate()->Nanosecond(), 0);
  EXPECT_EQ(p->lastSelHour_, 9);
  EXPECT_EQ(p->lastSelMinute_, 30);
}

TEST_F(PickerTest, SetTimeWritesEverySelectedDateOnItsOwnDay) {
  auto* p = Place();
  const auto view = p->ViewDate();
  p->SelectValue(fw::New<fw::DateTime>(2024, 5, 3, 1, 2, 3));
  p->SelectValue(D(2024, 6, 9, 22, 10));
  // Only the hour and minute of the argument count; its 1999 date must not leak into the
  // selection. With dates selected, the view date keeps its very object.
  p->SetTime(D(1999, 1, 1, 13, 13));
  EXPECT_EQ(Sql((*p->Values())[0]), "2024-05-03 13:13:00");
  EXPECT_EQ(Sql((*p->Values())[1]), "2024-06-09 13:13:00");
  EXPECT_EQ(p->ViewDate().get(), view.get());
  p->SetTime(nullptr);
  EXPECT_EQ(Sql((*p->Values())[0]), "2024-05-03 13:13:00");
}

TEST_F(PickerTest, SetTimeOutOfRangeRaisesAndChangesNothing) {
  auto* p = Place();
  p->SelectValue(D(2024, 5, 3, 8));
  const auto view = p->ViewDate();
  // The pair 10:60 has a valid hour, so it shows that both values are checked before either is
  // stored: an hour written first would leave lastSelHour_ at 10.
  for (auto [h, m] : {std::pair{24, 0}, std::pair{10, 60}, std::pair{-1, 0}}) {
    EXPECT_THROW(p->SetTime(h, m), fw::InvalidArgumentException) << h << ":" << m;
    EXPECT_EQ(p->lastSelHour_, 0);
    EXPECT_EQ(Sql(p->Values()->front()), "2024-05-03 08:00:00");
    EXPECT_EQ(p->ViewDate().get(), view.get());
  }
}

}  // namespace
