// What the agenda, list and printed views are laid out from: the agenda's
// geometry and time under a point, the lanes of overlapping events, the
// list's range, rows and height, the pages of a printed list and the print
// text colour.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;

namespace viewmodel {

// Like the helper for the drawing tests, but with a default title, since these tests identify
// events by reference and seldom need a name.
fw::Ref<Event> lasting(const char* start, const char* end, const QString& title = QStringLiteral("e")) {
  return fw::New<Event>(title, QString(), At(start), At(end));
}

// Fixture for tests that read the calendar's calculations through Access. Nothing is opened or
// painted, so each value must come from the calendar's properties and events alone.
class ViewModel : public kestova::test::ControlTest {
 protected:
  Calendar* place(int width, int height, Views view, const char* date = "2024-03-15 10:30") {
    cal_ = Add<Calendar>(0, 0, width, height);
    cal_->FirstDayOfWeek(1);
    cal_->ViewMode(view);
    cal_->DisplayDate(At(date));
    return cal_;
  }
  Calendar* cal_ = nullptr;
};

// ---- Agenda geometry ----

TEST_F(ViewModel, AgendaGridSlotAndScrollFollowTheHeight) {
  place(800, 600, Views::WeekAgenda);
  EXPECT_EQ(Access::GridTop(*cal_), 104);
  EXPECT_EQ(Access::SlotHeight(*cal_), 40);
  // 24 slots of 40 make 960, and 600 - 104 = 496 of them are visible, which leaves 464 to scroll.
  EXPECT_EQ(Access::MaxAgendaScroll(*cal_), 464);
  cal_->Height(1200);
  // With 1096 points available, slots of 40 would leave a gap, so they stretch to about 45.67 and
  // there is nothing left to scroll.
  EXPECT_NEAR(Access::SlotHeight(*cal_), 1096.0 / 24, 1e-9);
  EXPECT_EQ(Access::MaxAgendaScroll(*cal_), 0);
}

TEST_F(ViewModel, DayHeadersGrowOnlyForDayTitles) {
  place(800, 600, Views::WeekAgenda);
  EXPECT_EQ(Access::DayHeaderHeight(*cal_), 40);
  cal_->MonthDayTitle(At("2024-03-12"), QStringLiteral("Holiday"));
  // A title on one day of the shown week raises the headings of the whole week by 16, and the grid
  // below moves by the same amount.
  EXPECT_EQ(Access::DayHeaderHeight(*cal_), 56);
  EXPECT_EQ(Access::GridTop(*cal_), 120);
  cal_->ViewMode(Views::DayAgenda);
  cal_->DisplayDate(At("2024-03-15"));
  // A day view has no heading of its own, and the title of a different day does not count.
  EXPECT_EQ(Access::DayHeaderHeight(*cal_), 0);
  cal_->DisplayDate(At("2024-03-12"));
  EXPECT_EQ(Access::DayHeaderHeight(*cal_), 20);
}

TEST_F(ViewModel, PointsGiveTheQuarterHourAboveThem) {
  place(800, 600, Views::WeekAgenda);
  // The 17:20 is there to show that only the date is used; the time comes from the point.
  const auto day = At("2024-03-15 17:20");
  const double top = Access::GridTop(*cal_);
  // 70 points at 40 an hour is 1.75 hours, so 01:45. At 59 points it is 88.5 minutes, which rounds
  // down to 01:15. Points above the grid give 00:00 and points below the day give its last
  // quarter, 23:45.
  EXPECT_EQ(Show(*Access::DateTimeAt(*cal_, day, top + 70)), "2024-03-15 01:45 +01:00");
  EXPECT_EQ(Show(*Access::DateTimeAt(*cal_, day, top + 59)), "2024-03-15 01:15 +01:00");
  EXPECT_EQ(Show(*Access::DateTimeAt(*cal_, day, top - 30)), "2024-03-15 00:00 +01:00");
  EXPECT_EQ(Show(*Access::DateTimeAt(*cal_, day, 5000)), "2024-03-15 23:45 +01:00");
  Access::AgendaScroll(*cal_) = 400;  // ten hours up
  // 70 + 400 = 470 points, or 11.75 hours.
  EXPECT_EQ(Show(*Access::DateTimeAt(*cal_, day, top + 70)), "2024-03-15 11:45 +01:00");
}

TEST_F(ViewModel, HourLabelsAreFixedTwelveHourTexts) {
  EXPECT_EQ(Access::TimeLabel(0), "12 AM");
  EXPECT_EQ(Access::TimeLabel(11), "11 AM");
  EXPECT_EQ(Access::TimeLabel(12), "Noon");
  EXPECT_EQ(Access::TimeLabel(13), "1 PM");
  EXPECT_EQ(Access::TimeLabel(23), "11 PM");
}

// ---- Lanes ----

struct LaneCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> events;  // times on 15 March, in rendered order
  std::vector<std::pair<int64_t, int64_t>> lanes;           // lane, lane count of each
};
// Without this, GoogleTest would print the raw bytes of a failing case instead of its name.
void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.name; }

class Lanes : public ViewModel, public testing::WithParamInterface<LaneCase> {};

TEST_P(Lanes, OverlapsShareTheColumnByStartAndLength) {
  place(800, 600, Views::DayAgenda);
  std::vector<fw::Ref<Event>> events;
  for (const auto& [start, end] : GetParam().events) {
    // The joined strings are temporaries that live until the end of the statement, long enough for
    // lasting to read them.
    events.push_back(lasting((std::string("2024-03-15 ") + start).c_str(), (std::string("2024-03-15 ") + end).c_str()));
    cal_->AddEvent(events.back());
  }
  // The result has one pair for each event passed in, in the order passed, whatever order the
  // lanes were given out in.
  EXPECT_EQ(Access::Lanes(*cal_, At("2024-03-15"), events), GetParam().lanes);
}

// Lanes go out by start, longer first, and a lane is free again once its event has ended. In the
// chain, the third event takes lane 0 because the first ended at 10:00, so the group needs two
// lanes and not three. With equal keys the exchange sort matters: the 09:00 event swaps places
// with the first of the 10:00 pair, which then comes after the second and gets lane 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lanes,
    testing::Values(LaneCase{"LaneFreeAgainAtTen",
                             {{"09:00", "11:00"}, {"09:30", "10:00"}, {"10:00", "10:30"}},
                             {{0, 2}, {1, 2}, {1, 2}}},
                    LaneCase{"ChainOfOverlaps",
                             {{"09:00", "10:00"}, {"09:30", "11:00"}, {"10:30", "12:00"}},
                             {{0, 2}, {1, 2}, {0, 2}}},
                    LaneCase{"LongerFirstAtTheSameStart", {{"09:00", "10:00"}, {"09:00", "12:00"}}, {{1, 2}, {0, 2}}},
                    LaneCase{"ExchangeSortSwapsEqualKeys",
                             {{"10:00", "11:00"}, {"10:00", "11:00"}, {"09:00", "11:00"}},
                             {{2, 3}, {1, 3}, {0, 3}}},
                    LaneCase{"TouchingEventsDoNotOverlap", {{"09:00", "10:00"}, {"10:00", "11:00"}}, {{0, 1}, {0, 1}}},
                    LaneCase{"TwoZeroLengthAtOneInstant", {{"10:00", "10:00"}, {"10:00", "10:00"}}, {{0, 1}, {0, 1}}},
                    LaneCase{"ZeroLengthBesideAnHour", {{"10:00", "10:00"}, {"10:00", "11:00"}}, {{1, 2}, {0, 2}}},
                    LaneCase{"ZeroLengthAfterAnHour", {{"09:00", "10:00"}, {"10:00", "10:00"}}, {{0, 1}, {0, 1}}}),
    [](const testing::TestParamInfo<LaneCase>& info) { return std::string(info.param.name); });

TEST_F(ViewModel, LanesLeaveOutWholeDaysAndBackgroundAndFollowAResize) {
  place(800, 600, Views::DayAgenda);
  const auto nine = lasting("2024-03-15 09:00", "2024-03-15 10:00");
  const auto ten = lasting("2024-03-15 10:00", "2024-03-15 11:00");
  const auto day = lasting("2024-03-15 00:00", "2024-03-16 00:00");
  const auto background = lasting("2024-03-15 09:00", "2024-03-15 12:00");
  background->IsBackground(true);
  cal_->AddEvents({nine, ten, day, background});
  using Lane = std::pair<int64_t, int64_t>;
  // Events left out of the lanes still get an entry, lane 0 of 1, so the result keeps matching the
  // input by index.
  const std::vector<Lane> apart{{0, 1}, {0, 1}, {0, 1}, {0, 1}};
  EXPECT_EQ(Access::Lanes(*cal_, At("2024-03-15"), {nine, ten, day, background}), apart);
  // The event itself still ends at 10:00. The proposed end of 10:30 is what makes it overlap the
  // next one and splits the column in two.
  Access::Resize(*cal_, nine, At("2024-03-15 10:30"), 0);
  const std::vector<Lane> resized{{0, 2}, {1, 2}};
  EXPECT_EQ(Access::Lanes(*cal_, At("2024-03-15"), {nine, ten}), resized);
}

TEST_F(ViewModel, AnEventOverMidnightIsLaidOutInEachDay) {
  place(800, 600, Views::WeekAgenda);
  const auto late = lasting("2024-03-12 22:00", "2024-03-13 02:00");
  const auto early = lasting("2024-03-13 01:00", "2024-03-13 03:00");
  cal_->AddEvents({late, early});
  using Lane = std::pair<int64_t, int64_t>;
  // On the 12th the second event is absent and has no effect on the first. After midnight the two
  // overlap, so the same event has a different lane count on each day.
  EXPECT_EQ(Access::Lanes(*cal_, At("2024-03-12"), {late, early}), (std::vector<Lane>{{0, 1}, {0, 1}}));
  EXPECT_EQ(Access::Lanes(*cal_, At("2024-03-13"), {late, early}), (std::vector<Lane>{{0, 2}, {1, 2}}));
}

// ---- Lists ----

TEST_F(ViewModel, ListRangesCoverTheirPeriod) {
  place(800, 600, Views::MonthList, "2024-02-17 15:00");
  EXPECT_EQ(Show(*Access::RangeStart(*cal_)), "2024-02-01 00:00 +01:00");
  // The end is exclusive, the midnight after the last day, and February of a leap year still ends
  // at 1 March.
  EXPECT_EQ(Access::RangeEnd(*cal_)->SQLDateTime().toStdString(), "2024-03-01 00:00:00");
  cal_->ViewMode(Views::WeekList);
  cal_->FirstDayOfWeek(2);
  // A Sunday, where the first day of the week matters most: it closes the week from 4 March when
  // weeks start on Monday, and opens the week from 10 March when they start on Sunday.
  cal_->DisplayDate(At("2024-03-10 15:00"));
  EXPECT_EQ(Show(*Access::RangeStart(*cal_)), "2024-03-04 00:00 +01:00");
  EXPECT_EQ(Access::RangeEnd(*cal_)->SQLDateTime().toStdString(), "2024-03-11 00:00:00");
  cal_->FirstDayOfWeek(1);
  EXPECT_EQ(Show(*Access::RangeStart(*cal_)), "2024-03-10 00:00 +01:00");
  EXPECT_EQ(Access::RangeEnd(*cal_)->SQLDateTime().toStdString(), "2024-03-17 00:00:00");
}

// Monday: a three-day all-day event and a timed one; Wednesday a timed one;
// a background event nowhere; a timed event from the week before under the
// first day.
TEST_F(ViewModel, ListRowsGoUnderTheirDaysWholeDaysFirst) {
  place(800, 600, Views::WeekList, "2024-03-13");
  cal_->FirstDayOfWeek(2);
  const auto timedMonday = lasting("2024-03-11 09:00", "2024-03-11 10:00", QStringLiteral("timed"));
  const auto allDay = lasting("2024-03-11 08:00", "2024-03-14 00:00", QStringLiteral("all-day"));
  allDay->AllDay(true);
  const auto wednesday = lasting("2024-03-13 07:00", "2024-03-13 08:00", QStringLiteral("wednesday"));
  const auto background = lasting("2024-03-12 07:00", "2024-03-12 08:00");
  background->IsBackground(true);
  cal_->AddEvents({timedMonday, allDay, wednesday, background});
  const auto [events, days] = Access::ListRows(*cal_);
  ASSERT_EQ(events.size(), 5u);
  // The all-day event ends at midnight on the 14th, so it is listed on the 11th, 12th and 13th,
  // once under each day. On Monday it precedes the timed event although it was added later.
  EXPECT_EQ(events, (std::vector<fw::Ref<Event>>{allDay, timedMonday, allDay, allDay, wednesday}));
  EXPECT_EQ(Show(*days[1]), "2024-03-11 00:00 +01:00");
  EXPECT_EQ(Show(*days[2]), "2024-03-12 00:00 +01:00");
  EXPECT_EQ(Show(*days[4]), "2024-03-13 00:00 +01:00");
  // Three days with rows have a heading each: 114 + 185 = 299. Days without rows take no height.
  EXPECT_EQ(Access::ListHeight(*cal_), 3 * 38 + 5 * 37);
  // Began on Sunday, before the range, but still runs on Monday. Its row goes under the first day
  // shown, after the all-day event.
  cal_->AddEvent(lasting("2024-03-10 23:00", "2024-03-11 01:00"));
  const auto [after, afterDays] = Access::ListRows(*cal_);
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(Show(*afterDays[1]), "2024-03-11 00:00 +01:00");  // started the day before the week
}

TEST_F(ViewModel, ListRowsOfEqualKeysFollowTheExchangeSort) {
  place(800, 600, Views::DayList);
  const auto a = lasting("2024-03-15 10:00", "2024-03-15 11:00", QStringLiteral("A"));
  const auto b = lasting("2024-03-15 10:00", "2024-03-15 11:00", QStringLiteral("B"));
  const auto c = lasting("2024-03-15 09:00", "2024-03-15 11:00", QStringLiteral("C"));
  cal_->AddEvents({a, b, c});
  // A and B are equal and stay put at first. Then C, being earlier, swaps with A in first place,
  // which leaves C, B, A. A stable sort would give C, A, B.
  EXPECT_EQ(Access::ListRows(*cal_).first, (std::vector<fw::Ref<Event>>{c, b, a}));
}

// ---- Pages of a printed list ----

TEST_F(ViewModel, PrintedListPagesRepeatTheDayHeading) {
  place(800, 600, Views::Month);
  cal_->HeaderHeight(50);
  using Pages = std::pair<std::vector<int64_t>, std::vector<int64_t>>;
  // An empty list still gives one page. Its last row, -1, comes before its first, so a loop over
  // the rows does nothing.
  EXPECT_EQ(Access::Pages(*cal_, Views::DayList, 792), (Pages{{0}, {-1}}));  // no rows
  for (int i = 0; i < 20; ++i) cal_->AddEvent(HourAt("2024-03-15 09:00"));
  // Below the header and the day heading, 792 - 50 - 38 = 704 points hold 19 rows of 37, which are
  // rows 0 to 18. Row 19 goes on a second page.
  EXPECT_EQ(Access::Pages(*cal_, Views::DayList, 792), (Pages{{0, 19}, {18, 19}}));
  EXPECT_EQ(Access::Pages(*cal_, Views::DayList, 50), (Pages{{0}, {-1}}));  // no room below the header
  EXPECT_EQ(cal_->ViewMode(), Views::Month);
}

TEST_F(ViewModel, PrintedListPagesEndBeforeADayThatDoesNotFit) {
  place(800, 600, Views::Month);
  cal_->HeaderHeight(50);
  for (int d = 1; d <= 10; ++d) {
    const std::string day = "2024-03-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
    cal_->AddEvent(HourAt((day + " 09:00").c_str()));
    cal_->AddEvent(HourAt((day + " 11:00").c_str()));
  }
  cal_->DisplayDate(At("2024-03-15"));
  using Pages = std::pair<std::vector<int64_t>, std::vector<int64_t>>;
  // A day takes 38 + 2 * 37 = 112 points, so six days fill 672 of the 742 available. The 70 left
  // are too few for a heading and one row, which need 75, so the seventh day starts the next page
  // at row 12.
  EXPECT_EQ(Access::Pages(*cal_, Views::MonthList, 792), (Pages{{0, 12}, {11, 19}}));
}

TEST(PrintTextColor, ReadsTheFillOverWhitePaper) {
  // Opaque blue is dark: white text. Alpha 255 is fully transparent: paper.
  EXPECT_EQ(Access::PrintTextColor(nullptr, fw::Color::RGB(0, 122, 255)), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(Access::PrintTextColor(nullptr, fw::Color::RGB(0, 122, 255, 255)), fw::Color::RGB(0, 0, 0));
}

}  // namespace viewmodel
