// The order of the sorted rows (agenda lanes, list rows, the keyboard's
// events of a slot) against the exchange sort the calendar always ran on
// its events and dates, written out plainly here; and past the exchange
// sort's limit, rows in key order with equal keys in their given order.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRowOrder.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using EventRef = fw::Ref<Event>;
using DateRef = fw::Ref<fw::DateTime>;
namespace Order = KestovaVuvOzodoravRowOrder;

namespace roworder {

// ---- The exchange sort as the calendar always ran it ----

DateRef midnight(const fw::DateTime& d) { return fw::New<fw::DateTime>(d.Year(), d.Month(), d.Day()); }
DateRef nextDay(const fw::DateTime& d) { return d.AddInterval(fw::DateInterval(0, 0, 1)); }

// List rows: made day by day, then by day, all-day rows first, then by start.
std::pair<std::vector<EventRef>, std::vector<DateRef>> referenceListRows(const std::vector<EventRef>& rendered,
                                                                         const DateRef& rangeStart,
                                                                         const DateRef& rangeEnd) {
  std::vector<EventRef> events;
  std::vector<DateRef> days;
  for (const EventRef& e : rendered) {
    if (e->IsBackground()) continue;
    const fw::DateTime& start = *e->StartDateTime();
    const fw::DateTime& end = *e->EndDateTime();
    // The range ends at the next day's first instant, which is not part of it.
    const bool overlaps =
        start == end ? (start >= *rangeStart && start < *rangeEnd) : (start < *rangeEnd && end > *rangeStart);
    if (!overlaps) continue;
    DateRef day = midnight(start);
    if (*day < *rangeStart) day = rangeStart;
    if (e->AllDay()) {
      while (*day < *rangeEnd && *day < end) {
        events.push_back(e);
        days.push_back(day);
        day = nextDay(*day);
      }
    } else {
      events.push_back(e);
      days.push_back(day);
    }
  }
  const size_t n = events.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const double di = days[i]->SecondsFrom1970();
      const double dj = days[j]->SecondsFrom1970();
      const Event& a = *events[i];
      const Event& b = *events[j];
      const bool before =
          dj < di || (dj == di && ((b.AllDay() && !a.AllDay()) ||
                                   (b.AllDay() == a.AllDay() && *b.StartDateTime() < *a.StartDateTime())));
      if (before) {
        std::swap(events[i], events[j]);
        std::swap(days[i], days[j]);
      }
    }
  return {events, days};
}

// Lanes of a day's timed events: by start, the longer first.
std::vector<EventRef> referenceLaneOrder(std::vector<EventRef> events, const DateRef& day) {
  const double from = midnight(*day)->SecondsFrom1970();
  const double to = nextDay(*midnight(*day))->SecondsFrom1970();
  std::vector<double> starts, ends;
  for (const EventRef& e : events) {
    starts.push_back(std::max(e->StartDateTime()->SecondsFrom1970(), from));
    ends.push_back(std::min(e->EndDateTime()->SecondsFrom1970(), to));
  }
  const size_t n = events.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (starts[j] < starts[i] || (starts[j] == starts[i] && ends[j] > ends[i])) {
        std::swap(events[i], events[j]);
        std::swap(starts[i], starts[j]);
        std::swap(ends[i], ends[j]);
      }
  return events;
}

// A slot's events for the keyboard: all-day first, then by start.
std::vector<EventRef> referenceKeyboardOrder(std::vector<EventRef> events) {
  const auto before = [](const EventRef& j, const EventRef& i) {
    if (j->AllDay() && !i->AllDay()) return true;
    return j->AllDay() == i->AllDay() && *j->StartDateTime() < *i->StartDateTime();
  };
  for (size_t i = 0; i + 1 < events.size(); ++i)
    for (size_t j = i + 1; j < events.size(); ++j)
      if (before(events[j], events[i])) std::swap(events[i], events[j]);
  return events;
}

// ---- Events with many equal keys ----

// A small fixed generator, so every case is the same on every machine.
class Numbers {
 public:
  explicit Numbers(uint32_t seed) : state_(seed) {}
  int below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return int((state_ >> 8) % uint32_t(n));
  }

 private:
  uint32_t state_;
};

// Starts from few times, so many rows tie; the fractions differ by a
// millisecond or a nanosecond only.
std::string timeText(Numbers& r) {
  static const char* const kTimes[] = {"00:00", "09:00", "09:00", "09:30", "13:15"};
  static const char* const kFractions[] = {"", "", ":00.001", ":00.000000001", ":00.000999999"};
  return std::string(kTimes[r.below(5)]) + kFractions[r.below(5)];
}

DateRef dayIn(int firstDay, int days, Numbers& r, const std::string& time) {
  const int day = firstDay + r.below(days);
  return At(("2024-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " " + time).c_str());
}

struct OrderCase {
  const char* name;
  uint32_t seed;
  int events;
  Views view;  // of the list
  const char* date;
  int firstDay, days;  // of March, where the list's events start
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class RowOrder : public kestova::test::ControlTest, public testing::WithParamInterface<OrderCase> {
 protected:
  Calendar* place(Views view, const char* date) {
    cal_ = Add<Calendar>(0, 0, 800, 600);
    cal_->FirstDayOfWeek(2);
    cal_->ViewMode(view);
    cal_->DisplayDate(At(date));
    return cal_;
  }
  Calendar* cal_ = nullptr;
};

// All-day events of one to four days and timed ones of up to two hours,
// some in the background.
TEST_P(RowOrder, ListRowsAreThoseOfTheExchangeSort) {
  const OrderCase& c = GetParam();
  place(c.view, c.date);
  Numbers r(c.seed);
  std::vector<EventRef> events;
  for (int i = 0; i < c.events; ++i) {
    const bool allDay = r.below(3) == 0;
    const DateRef start = dayIn(c.firstDay, c.days, r, allDay ? "00:00" : timeText(r));
    const DateRef end = allDay ? start->AddInterval(fw::DateInterval(0, 0, 1 + r.below(4)))
                               : start->AddInterval(fw::DateInterval(0, 0, 0, 0, 30 * r.below(5)));
    events.push_back(fw::New<Event>(QString::number(i), QString(), start, end));
    events.back()->AllDay(allDay);
    events.back()->IsBackground(r.below(10) == 0);
  }
  cal_->AddEvents(events);
  const auto [rows, days] = Access::ListRows(*cal_);
  const auto [expectedRows, expectedDays] =
      referenceListRows(Access::Rendered(*cal_), Access::RangeStart(*cal_), Access::RangeEnd(*cal_));
  ASSERT_GT(rows.size(), size_t(c.events) / 4);
  EXPECT_EQ(rows, expectedRows);
  ASSERT_EQ(days.size(), expectedDays.size());
  int64_t sections = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    EXPECT_EQ(*days[i], *expectedDays[i]) << "row " << i;
    if (i == 0 || *days[i] != *days[i - 1]) ++sections;
  }
  EXPECT_EQ(Access::ListHeight(*cal_), double(sections) * 38 + double(rows.size()) * 37);
}

// Timed events overlapping in many lanes, several of the same start and
// end; some run over midnight into the day or out of it.
TEST_P(RowOrder, LanesAreThoseOfTheExchangeSort) {
  const OrderCase& c = GetParam();
  place(Views::DayAgenda, "2024-03-15");
  Numbers r(c.seed);
  std::vector<EventRef> events;
  for (int i = 0; i < c.events; ++i) {
    const DateRef start = dayIn(14 + r.below(2), 1, r, timeText(r));
    const DateRef end = start->AddInterval(fw::DateInterval(0, 0, 0, r.below(4) == 0 ? 20 : 1 + r.below(3)));
    events.push_back(fw::New<Event>(QString::number(i), QString(), start, end));
  }
  cal_->AddEvents(events);
  const DateRef day = At("2024-03-15");
  const std::vector<EventRef> lanes = Access::LaneOrder(*cal_, day);
  // The day's events as rendered; which they are is the calendar's.
  std::vector<EventRef> onDay;
  for (const EventRef& e : Access::Rendered(*cal_))
    if (std::find(lanes.begin(), lanes.end(), e) != lanes.end()) onDay.push_back(e);
  ASSERT_GT(lanes.size(), size_t(c.events) / 4);
  EXPECT_EQ(lanes, referenceLaneOrder(onDay, day));
}

// A day's all-day and timed events as the keyboard visits them forward.
TEST_P(RowOrder, KeyboardVisitsASlotInTheExchangeSortsOrder) {
  const OrderCase& c = GetParam();
  place(Views::Month, "2024-03-15");
  Numbers r(c.seed);
  for (int i = 0; i < c.events; ++i) {
    const bool allDay = r.below(3) == 0;
    const DateRef start = At(("2024-03-15 " + timeText(r)).c_str());
    const auto e = fw::New<Event>(QString::number(i), QString(), start,
                                  start->AddInterval(fw::DateInterval(0, 0, allDay ? 1 : 0, allDay ? 0 : 1)));
    e->AllDay(allDay);
    cal_->AddEvent(e);
  }
  Access::Prepare(*cal_);
  const DateRef slot = At("2024-03-15");
  std::vector<EventRef> visited;
  for (EventRef e = Access::InSlot(*cal_, slot, true, nullptr); e; e = Access::InSlot(*cal_, slot, true, e))
    visited.push_back(e);
  ASSERT_EQ(visited.size(), size_t(c.events));
  EXPECT_EQ(visited, referenceKeyboardOrder(Access::Rendered(*cal_)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RowOrder,
                         testing::Values(OrderCase{"FewEvents", 1, 12, Views::WeekList, "2024-03-13", 9, 7},
                                         OrderCase{"WeekOfManyTies", 7, 90, Views::WeekList, "2024-03-13", 8, 9},
                                         OrderCase{"DayOfManyTies", 11, 80, Views::DayList, "2024-03-15", 14, 2},
                                         // March ends after the change to summer time.
                                         OrderCase{"MonthOverTheClockChange", 23, 150, Views::MonthList,
                                                   "2024-03-20", 1, 31}),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// ---- Past the exchange sort's limit ----

// Rows in key order, and rows of equal keys in the order given.
void expectStableKeyOrder(const std::vector<Order::Key>& keys, const std::vector<size_t>& order) {
  ASSERT_EQ(order.size(), keys.size());
  std::vector<bool> seen(keys.size());
  for (size_t k = 0; k < order.size(); ++k) {
    ASSERT_LT(order[k], keys.size());
    EXPECT_FALSE(seen[order[k]]) << "row " << order[k] << " twice";
    seen[order[k]] = true;
    if (k == 0) continue;
    const Order::Key& a = keys[order[k - 1]];
    const Order::Key& b = keys[order[k]];
    EXPECT_FALSE(Order::GoesBefore(b, a)) << "at " << k;
    if (!Order::GoesBefore(a, b)) {
      EXPECT_LT(order[k - 1], order[k]) << "equal keys at " << k;
    }
  }
}

TEST(RowOrderPastTheLimit, KeysInOrderEqualKeysAsGiven) {
  Numbers r(5);
  std::vector<Order::Key> keys(400);
  for (Order::Key& key : keys) {
    key.first = r.below(4);
    key.second = r.below(2);
    key.milliseconds = r.below(3) - 1;
    key.nanoseconds = r.below(2);
  }
  expectStableKeyOrder(keys, Order::SortedOrder(keys, 100));
  // Within the limit the exchange sort leaves some equal keys otherwise.
  const std::vector<size_t> exchanged = Order::SortedOrder(keys, keys.size());
  EXPECT_NE(exchanged, Order::SortedOrder(keys, 100));
  for (size_t k = 1; k < exchanged.size(); ++k)
    EXPECT_FALSE(Order::GoesBefore(keys[exchanged[k]], keys[exchanged[k - 1]]));
}

// Three copies of a daily all-day series whose occurrences last 60 days:
// March 2024 holds 5,580 rows, more than the exchange sort orders.
// They come under each day in start order, the copies of one occurrence in
// the order they were rendered.
using RowOrderInAList = kestova::test::ControlTest;

TEST_F(RowOrderInAList, LongAllDaySeriesPastTheLimitListsInKeyOrderAndStable) {
  auto* cal = Add<Calendar>(0, 0, 800, 600);
  cal->ViewMode(Views::MonthList);
  cal->DisplayDate(At("2024-03-15"));
  for (int copy = 0; copy < 3; ++copy) {
    const auto series = fw::New<Event>(QString::number(copy), QString(), At("2023-12-01"), At("2024-01-30"));
    series->AllDay(true);
    series->RecurrenceFrequency(Frequency::Daily);
    cal->AddEvent(series);
  }
  const auto [rows, days] = Access::ListRows(*cal);
  const std::vector<EventRef>& rendered = Access::Rendered(*cal);
  // Each occurrence under the days of March it covers.
  size_t expected = 0;
  const DateRef rangeStart = Access::RangeStart(*cal), rangeEnd = Access::RangeEnd(*cal);
  for (const EventRef& e : rendered) {
    if (!(*e->StartDateTime() < *rangeEnd && *e->EndDateTime() > *rangeStart)) continue;
    DateRef day = *e->StartDateTime() < *rangeStart ? rangeStart : midnight(*e->StartDateTime());
    for (; *day < *rangeEnd && *day < *e->EndDateTime(); day = nextDay(*day)) ++expected;
  }
  ASSERT_EQ(expected, 5580u);
  ASSERT_GT(rows.size(), Order::kExchangeSortRowLimit);
  ASSERT_EQ(rows.size(), expected);
  const auto indexOf = [&](const EventRef& e) {
    return std::find(rendered.begin(), rendered.end(), e) - rendered.begin();
  };
  int64_t sections = 1;
  for (size_t i = 1; i < rows.size(); ++i) {
    ASSERT_FALSE(*days[i] < *days[i - 1]) << "row " << i;
    if (*days[i] != *days[i - 1]) {
      ++sections;
      continue;
    }
    const fw::DateTime& a = *rows[i - 1]->StartDateTime();
    const fw::DateTime& b = *rows[i]->StartDateTime();
    ASSERT_FALSE(b < a) << "row " << i;
    if (a == b) {
      ASSERT_LT(indexOf(rows[i - 1]), indexOf(rows[i])) << "equal keys at row " << i;
    }
  }
  EXPECT_EQ(sections, 31);
  EXPECT_EQ(Access::ListHeight(*cal), double(sections) * 38 + double(rows.size()) * 37);
}

}  // namespace roworder
