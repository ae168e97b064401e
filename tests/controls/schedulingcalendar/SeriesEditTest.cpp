// Committing a move or resize to an event, an occurrence or a whole series,
// occurrence overrides, and the weekday shift of a moved weekly series.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;

namespace {

// Drives the calendar's commit path end to end: a test puts an event or series into a fresh
// calendar, commits a new start and end through Access, then reads back the stored event, the
// event count and the rebuilt view. The flag passed last to Commit picks the route: true changes
// the series that the event belongs to, false leaves the series alone and stores an override for
// the one occurrence. The closing parameterized tests call the weekday shift directly, with no
// series held by a calendar. Weekdays run from 1 for Sunday to 7 for Saturday, and with no day
// chosen the weekday of the start is what gets read back here.
std::set<int> chosenWeekdays(const Event& e) {
  std::set<int> days;
  for (int d = 1; d <= 7; ++d)
    if (e.RecursOnWeekday(d)) days.insert(d);
  return days;
}

// Gives each test its own empty calendar, so the values expected from LastEventIndex count only
// what that test added.
class SeriesEdit : public testing::Test {
 protected:
  void SetUp() override { cal_ = std::make_unique<Calendar>(); }

  // An hour from start, recurring as frequency; held by the calendar.
  fw::Ref<Event> series(const char* start, Frequency frequency, std::initializer_list<int> weekdays = {}) {
    auto e = HourAt(start, QStringLiteral("series"));
    e->RecurrenceFrequency(frequency);
    // An empty list sets no flag, which leaves a weekly series to recur on the weekday of its
    // start.
    for (int d : weekdays) e->SetRecurrenceWeekday(d, true);
    cal_->AddEvent(e);
    return e;
  }
  // The shown events between two local times, as "start-end title".
  std::vector<std::string> shown(const char* from, const char* to) {
    // Rebuilds the view for the range instead of reading stored events, so generated occurrences
    // appear beside overrides. The slices take "03-04 09:00" from the start and "10:00" from the
    // end; the end's date is dropped, so an event that runs past midnight would not show it.
    std::vector<std::string> out;
    for (const auto& e : Access::Rebuild(*cal_, At(from), At(to)))
      out.push_back(e->StartDateTime()->SQLDateTime().mid(5, 11).toStdString() + "-" +
                    e->EndDateTime()->SQLDateTime().mid(11, 5).toStdString() + " " + e->Title().toStdString());
    // Sorting makes the expected lists independent of build order. Zero-padded month, day and time
    // sort as text in time order within one year.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::unique_ptr<Calendar> cal_;
};

// Each of the three pointers is nil in turn, under both flag values. The result must be nil and
// the event must keep its old start.
TEST_F(SeriesEdit, NilArgumentsCommitNothing) {
  const auto e = HourAt("2024-03-04 09:00");
  cal_->AddEvent(e);
  EXPECT_FALSE(Access::Commit(*cal_, nullptr, At("2024-03-04 10:00"), At("2024-03-04 11:00"), false));
  EXPECT_FALSE(Access::Commit(*cal_, e, nullptr, At("2024-03-04 11:00"), false));
  EXPECT_FALSE(Access::Commit(*cal_, e, At("2024-03-04 10:00"), nullptr, true));
  EXPECT_EQ(Show(*e->StartDateTime()), "2024-03-04 09:00 +01:00");
}

TEST_F(SeriesEdit, APlainEventCarriesTheScheduleItselfWithOrWithoutTheSeriesFlag) {
  const auto e = HourAt("2024-03-04 09:00");
  cal_->AddEvent(e);
  // The two passes use different days, so the second cannot succeed on values left by the first.
  // With no series behind the event, both flag values must return the event itself and add nothing
  // to the calendar.
  for (bool applyToSeries : {false, true}) {
    const auto start = At(applyToSeries ? "2024-03-06 08:00" : "2024-03-05 08:00");
    const auto end = start->AddInterval(fw::DateInterval(0, 0, 0, 2));
    EXPECT_EQ(Access::Commit(*cal_, e, start, end, applyToSeries), e);
    EXPECT_EQ(e->StartDateTime(), start);
    EXPECT_EQ(e->EndDateTime(), end);
  }
  EXPECT_EQ(cal_->LastEventIndex(), 0);
}

// Only the end is dragged, from 10:00 to 10:30, so the start offset is zero. The new length of 90
// minutes, 5400 seconds, reaches every day, while the start and the recurrence end stay put. The
// occurrence on 8 March still shows because its start equals the recurrence end.
TEST_F(SeriesEdit, ResizingAnOccurrenceForTheSeriesChangesOnlyTheSeriesEnd) {
  const auto daily = series("2024-03-04 09:00", Frequency::Daily);
  daily->RecurrenceEndDateTime(At("2024-03-08 09:00"));
  const auto occurrence = Access::RenderedOccurrence(daily, At("2024-03-06 09:00"));
  EXPECT_EQ(Access::Commit(*cal_, occurrence, At("2024-03-06 09:00"), At("2024-03-06 10:30"), true), daily);
  EXPECT_EQ(daily->EndDateTime()->SecondsFrom1970() - daily->StartDateTime()->SecondsFrom1970(), 5400);
  EXPECT_EQ(Show(*daily->StartDateTime()), "2024-03-04 09:00 +01:00");
  EXPECT_EQ(Show(*daily->RecurrenceEndDateTime()), "2024-03-08 09:00 +01:00");
  EXPECT_EQ(
      shown("2024-03-04", "2024-03-10"),
      (std::vector<std::string>{"03-04 09:00-10:30 series", "03-05 09:00-10:30 series", "03-06 09:00-10:30 series",
                                "03-07 09:00-10:30 series", "03-08 09:00-10:30 series"}));
}

TEST_F(SeriesEdit, MovingAWeeklyOccurrenceForTheSeriesMovesItsDaysAndTimes) {
  // Monday and Thursday; the Monday of 11 March goes to Wednesday 13 March.
  const auto weekly = series("2024-03-04 09:00", Frequency::Weekly, {2, 5});
  weekly->RecurrenceEndDateTime(At("2024-03-21 09:00"));
  const auto occurrence = Access::RenderedOccurrence(weekly, At("2024-03-11 09:00"));
  // The move is two days forward. Monday 2 becomes 4 and Thursday 5 becomes 7, and the series
  // start goes from 4 to 6 March. The recurrence end must follow from 21 to 23 March, or the last
  // Saturday would fall outside the series.
  EXPECT_EQ(Access::Commit(*cal_, occurrence, At("2024-03-13 09:00"), At("2024-03-13 10:00"), true), weekly);
  EXPECT_EQ(chosenWeekdays(*weekly), (std::set<int>{4, 7}));
  EXPECT_EQ(Show(*weekly->StartDateTime()), "2024-03-06 09:00 +01:00");
  EXPECT_EQ(Show(*weekly->EndDateTime()), "2024-03-06 10:00 +01:00");
  EXPECT_EQ(Show(*weekly->RecurrenceEndDateTime()), "2024-03-23 09:00 +01:00");
  EXPECT_EQ(
      shown("2024-03-04", "2024-03-25"),
      (std::vector<std::string>{"03-06 09:00-10:00 series", "03-09 09:00-10:00 series", "03-13 09:00-10:00 series",
                                "03-16 09:00-10:00 series", "03-20 09:00-10:00 series", "03-23 09:00-10:00 series"}));
}

TEST_F(SeriesEdit, SaturdayToTheNextSundayWrapsTheWeekdayAndKeepsANilRecurrenceEnd) {
  const auto weekly = series("2024-03-09 09:00", Frequency::Weekly, {7});
  // The series itself is committed here, not a rendered occurrence. One day past 7 must wrap to 1,
  // and a series without an end must not gain one.
  EXPECT_EQ(Access::Commit(*cal_, weekly, At("2024-03-10 09:00"), At("2024-03-10 10:00"), true), weekly);
  EXPECT_EQ(chosenWeekdays(*weekly), (std::set<int>{1}));
  EXPECT_FALSE(weekly->RecurrenceEndDateTime());
}

// The index is zero-based: the series is 0 and its override 1. The second commit passes the same
// generated occurrence, so the calendar has to find the override already made for that slot and
// move it rather than add another.
TEST_F(SeriesEdit, AGeneratedOccurrenceMovedTwiceMakesOneOverride) {
  const auto daily = series("2024-03-04 09:00", Frequency::Daily);
  const auto occurrence = Access::RenderedOccurrence(daily, At("2024-03-05 09:00"));
  const auto first = Access::Commit(*cal_, occurrence, At("2024-03-05 11:00"), At("2024-03-05 12:00"), false);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsOccurrenceOverride());
  EXPECT_EQ(first->SeriesEvent(), daily);
  EXPECT_EQ(cal_->LastEventIndex(), 1);
  const auto second = Access::Commit(*cal_, occurrence, At("2024-03-05 14:00"), At("2024-03-05 15:00"), false);
  EXPECT_EQ(second, first);
  EXPECT_EQ(cal_->LastEventIndex(), 1);
  EXPECT_EQ(shown("2024-03-05", "2024-03-06"), (std::vector<std::string>{"03-05 14:00-15:00 series"}));
  // Rendering the slot again still gives 09:00, since the override's 14:00 lives in a separate
  // event and the series is unchanged.
  EXPECT_EQ(Show(*Access::RenderedOccurrence(daily, At("2024-03-05 09:00"))->StartDateTime()),
            "2024-03-05 09:00 +01:00")
      << "a generated copy is stored nowhere";
  EXPECT_EQ(cal_->LastEventIndex(), 1);
}

TEST_F(SeriesEdit, AnOverrideMovedForTheSeriesFoldsBackIntoIt) {
  const auto daily = series("2024-03-04 09:00", Frequency::Daily);
  const auto override_ = cal_->CreateOccurrenceOverride(daily, At("2024-03-05 09:00"));
  ASSERT_TRUE(override_);
  // The override still sits on its 09:00 slot, so the series moves by one hour. The override then
  // leaves the calendar, otherwise 5 March would keep a separate event in place of the series' own
  // occurrence.
  EXPECT_EQ(Access::Commit(*cal_, override_, At("2024-03-05 10:00"), At("2024-03-05 11:00"), true), daily);
  EXPECT_EQ(cal_->LastEventIndex(), 0);
  EXPECT_EQ(Show(*daily->StartDateTime()), "2024-03-04 10:00 +01:00");
  EXPECT_EQ(shown("2024-03-05", "2024-03-06"), (std::vector<std::string>{"03-05 10:00-11:00 series"}));
}

// Mended: excluded slots and the slots other overrides replace move with the
// series, so a move brings back no excluded occurrence and doubles none.
TEST_F(SeriesEdit, ExcludedAndOverriddenSlotsMoveWithTheSeries) {
  const auto daily = series("2024-03-04 09:00", Frequency::Daily);
  daily->ExcludeOccurrence(At("2024-03-06 09:00"));
  // This override is shown at 14:00 but stands in for the 09:00 slot. The later series move shifts
  // only the slot it replaces, to 10:00, and leaves its shown time alone.
  const auto moved = Access::Commit(*cal_, Access::RenderedOccurrence(daily, At("2024-03-07 09:00")),
                                    At("2024-03-07 14:00"), At("2024-03-07 15:00"), false);
  moved->Title(QStringLiteral("moved"));
  Access::Commit(*cal_, Access::RenderedOccurrence(daily, At("2024-03-05 09:00")), At("2024-03-05 10:00"),
                 At("2024-03-05 11:00"), true);
  EXPECT_EQ(Show(*daily->ExcludedOccurrenceAt(0)), "2024-03-06 10:00 +01:00");
  EXPECT_EQ(Show(*moved->OriginalOccurrenceStartDateTime()), "2024-03-07 10:00 +01:00");
  // 6 March stays absent because the exclusion now matches the 10:00 slot, and 7 March shows only
  // the override because its slot matches as well.
  EXPECT_EQ(shown("2024-03-04", "2024-03-09"),
            (std::vector<std::string>{"03-04 10:00-11:00 series", "03-05 10:00-11:00 series", "03-07 14:00-15:00 moved",
                                      "03-08 10:00-11:00 series"}));
}

TEST_F(SeriesEdit, OverridesAreMadeOnlyForSeries) {
  const auto plain = HourAt("2024-03-04 09:00");
  cal_->AddEvent(plain);
  EXPECT_FALSE(cal_->CreateOccurrenceOverride(plain, At("2024-03-05 09:00")));
  EXPECT_FALSE(cal_->CreateOccurrenceOverride(nullptr, At("2024-03-05 09:00")));
  EXPECT_EQ(cal_->LastEventIndex(), 0);

  const auto daily = series("2024-03-04 12:00", Frequency::Daily);
  const auto first = cal_->CreateOccurrenceOverride(daily, At("2024-03-05 12:00"));
  // Asking for an override of an override resolves to the series, which also supplies the one-hour
  // length behind the 13:00 end.
  const auto ofOverride = cal_->CreateOccurrenceOverride(first, At("2024-03-06 12:00"));
  ASSERT_TRUE(ofOverride);
  EXPECT_EQ(ofOverride->SeriesEvent(), daily) << "an override's override belongs to the series";
  EXPECT_EQ(Show(*ofOverride->EndDateTime()), "2024-03-06 13:00 +01:00");
  // Plain event 0, series 1, then the two overrides at 2 and 3; the refused calls added nothing.
  EXPECT_EQ(cal_->LastEventIndex(), 3);
  EXPECT_FALSE(Access::RenderedOccurrence(nullptr, At("2024-03-05 12:00")));
  EXPECT_FALSE(Access::RenderedOccurrence(daily, nullptr));
}

TEST_F(SeriesEdit, TheSeriesOfAnEvent) {
  const auto plain = HourAt("2024-03-04 09:00");
  auto daily = HourAt("2024-03-04 12:00");
  daily->RecurrenceFrequency(Frequency::Daily);
  // The second argument separates the kinds: false makes an override, true a generated copy.
  // Neither is added to a calendar.
  const auto override_ = daily->CreateOccurrence(At("2024-03-05 12:00"), false);
  const auto generated = daily->CreateOccurrence(At("2024-03-06 12:00"), true);
  EXPECT_FALSE(Access::SeriesFor(nullptr));
  EXPECT_FALSE(Access::SeriesFor(plain));
  EXPECT_EQ(Access::SeriesFor(daily), daily);
  EXPECT_EQ(Access::SeriesFor(override_), daily);
  // This drops the only strong reference held here. Both occurrences are still alive, so the
  // lookup can turn nil only if their link to the series does not own it.
  daily = nullptr;
  EXPECT_FALSE(Access::SeriesFor(generated)) << "a released series leaves a plain event";
}

TEST_F(SeriesEdit, RemovingAnOverrideTakesOnlyAHeldOverride) {
  const auto daily = series("2024-03-04 09:00", Frequency::Daily);
  const auto override_ = cal_->CreateOccurrenceOverride(daily, At("2024-03-05 09:00"));
  // Clears pending changes first, so that the last check can tell whether the later title change
  // marks anything.
  Access::MarkShownCurrent(*cal_);
  const int64_t repaints = Access::Repaints(*cal_);
  // A generated copy and the series itself are both ignored, which the unchanged index of 1
  // confirms.
  Access::RemoveOverride(*cal_, Access::RenderedOccurrence(daily, At("2024-03-06 09:00")));
  Access::RemoveOverride(*cal_, daily);
  EXPECT_EQ(cal_->LastEventIndex(), 1);
  Access::RemoveOverride(*cal_, override_);
  EXPECT_EQ(cal_->LastEventIndex(), 0);
  EXPECT_EQ(Access::Repaints(*cal_), repaints) << "its caller's change of the series repaints";
  // The test still holds the removed override, so it can be changed; the calendar must no longer
  // react to it.
  override_->Title(QStringLiteral("gone"));
  EXPECT_TRUE(Access::ShownAllCurrent(*cal_)) << "no longer followed";
}

// ---- Weekday shifts ---------------------------------------------------------------------

struct ShiftCase {
  // Becomes the suffix of the generated test name, so it must be unique and made of letters and
  // digits.
  const char* name;
  Frequency frequency;
  const char* start;  // the series' start, whose weekday answers when none is chosen
  std::set<int> chosen;
  // Only the weekday distance between these two dates matters: 4 to 11 March is seven days and
  // shifts nothing.
  const char* from;
  const char* to;
  std::set<int> expected;
};

class WeekdayShift : public testing::TestWithParam<ShiftCase> {};

TEST_P(WeekdayShift, MovesTheChosenDays) {
  const ShiftCase& c = GetParam();
  Calendar cal;
  auto e = HourAt(c.start);
  e->RecurrenceFrequency(c.frequency);
  for (int d : c.chosen) e->SetRecurrenceWeekday(d, true);
  // The old days must be read in full before flags are rewritten. With {6, 7} moved by one, 6
  // lands on 7 while 7 goes to 1; a shift in place could carry the new 7 onward too. A daily
  // series keeps its flags as they are.
  Access::ShiftWeekdays(cal, e, At(c.from), At(c.to));
  EXPECT_EQ(chosenWeekdays(*e), c.expected);
}

// 4 March 2024 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Series, WeekdayShift,
    testing::Values(
        ShiftCase{
            "MondayWednesdayByOne", Frequency::Weekly, "2024-03-04 09:00", {2, 4}, "2024-03-04", "2024-03-05", {3, 5}},
        ShiftCase{
            "FridaySaturdayBackSix", Frequency::Weekly, "2024-03-08 09:00", {6, 7}, "2024-03-09", "2024-03-10", {7, 1}},
        ShiftCase{"NoneChosenFromMonday", Frequency::Weekly, "2024-03-04 09:00", {}, "2024-03-04", "2024-03-07", {5}},
        // Mended: read one by one, the cleared Monday let the Friday start
        // answer, and the result was Tuesday and Saturday.
        ShiftCase{"MondayOnAFridaySeries", Frequency::Weekly, "2024-03-08 09:00", {2}, "2024-03-08", "2024-03-09", {3}},
        ShiftCase{"SameWeekday", Frequency::Weekly, "2024-03-04 09:00", {2, 4}, "2024-03-04", "2024-03-11", {2, 4}},
        ShiftCase{
            "DailyKeepsItsFlags", Frequency::Daily, "2024-03-04 09:00", {2, 4}, "2024-03-04", "2024-03-05", {2, 4}}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

}  // namespace
