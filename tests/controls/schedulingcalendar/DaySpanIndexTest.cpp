// The day index alone: its lookups against a plain walk over every span, and
// what it stores, on seeded spans and on the occurrences of long series
// over a daily series of short ones.

#include "controls/schedulingcalendar/KestovaVuvOzodoravDayIndex.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace calendartest;
using KestovaVuvOzodoravDayIndex::DaySpan;
using KestovaVuvOzodoravDayIndex::Index;

namespace {

std::vector<uint32_t> plainly(const std::vector<DaySpan>& spans, int64_t day) {
  std::vector<uint32_t> found;
  for (const DaySpan& s : spans)
    if (s.first <= day && day <= s.last) found.push_back(s.place);
  std::sort(found.begin(), found.end());
  return found;
}

struct SeededCase {
  const char* name;
  unsigned seed;
  int places;
  int days;
  int longEvery;  // one span in this many lasts up to the whole strip
  int dayStep;    // the days looked up: every dayStep-th
};

void PrintTo(const SeededCase& c, std::ostream* os) { *os << c.name; }

class SeededSpans : public testing::TestWithParam<SeededCase> {};

TEST_P(SeededSpans, EachDayGivesThePlacesWhoseSpanHoldsItInOrder) {
  const SeededCase& c = GetParam();
  std::mt19937 rng(c.seed);
  auto pick = [&](int n) { return int64_t(rng() % uint32_t(n)); };
  std::vector<DaySpan> spans;
  int held = 0;
  for (int place = 0; place < c.places; ++place) {
    if (pick(5) == 0) continue;  // a place on no day
    const int64_t first = pick(c.days + 4) - 2;
    const int64_t length = pick(c.longEvery) == 0 ? pick(c.days + 2) : pick(3);
    // Now and then one that ends before it starts: dropped.
    const int64_t last = pick(40) == 0 ? first - 1 : first + length;
    spans.push_back({uint32_t(place), first, last});
    held += last >= first;
  }
  std::shuffle(spans.begin(), spans.end(), rng);
  Index index;
  EXPECT_FALSE(index.IsCurrent());
  index.Build(QDate(2024, 1, 1), spans, std::vector<uint8_t>(size_t(c.places), 0));
  EXPECT_TRUE(index.IsCurrent());
  EXPECT_EQ(index.StoredSpanCount(), size_t(held));
  for (int64_t day = -3; day <= c.days + 3; day += c.dayStep) {
    SCOPED_TRACE(day);
    EXPECT_EQ(index.PlacesOnDay(day), plainly(spans, day));
  }
  EXPECT_EQ(index.PlacesOn(QDate(2024, 1, 3)), plainly(spans, 2));
  EXPECT_TRUE(index.PlacesOn(QDate()).empty());
  index.MarkStale();
  EXPECT_FALSE(index.IsCurrent());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeededSpans,
    testing::Values(SeededCase{"Few", 1, 12, 20, 3, 1}, SeededCase{"ShortMostly", 2, 3000, 400, 60, 1},
                    // Many spans on each day, or a few among many places:
                    // the places come back in order however they are
                    // gathered.
                    SeededCase{"LongMostly", 3, 3000, 200, 1, 1}, SeededCase{"Mixed", 4, 20000, 3000, 8, 7},
                    SeededCase{"Sparse", 5, 40000, 30000, 1 << 30, 97}),
    [](const testing::TestParamInfo<SeededCase>& info) { return std::string(info.param.name); });

TEST(DaySpanIndex, AnEmptyIndexFindsNothing) {
  Index index;
  EXPECT_TRUE(index.PlacesOn(QDate(2024, 1, 1)).empty());
  index.Build(QDate(), {}, {});
  EXPECT_TRUE(index.IsCurrent());
  EXPECT_TRUE(index.PlacesOn(QDate(2024, 1, 1)).empty());
  EXPECT_EQ(index.StoredSpanCount(), 0u);
}

// Long occurrences starting and ending on many days, over a daily series of
// one-hour events: each occurrence is held once, and each day finds what
// IsEventOnDate finds.
TEST(DaySpanIndex, LongOccurrencesAreHeldOnceWithTheDaysTheyCover) {
  std::vector<fw::Ref<Event>> series;
  for (int i = 0; i < 16; ++i) {
    const auto start = At("2024-01-01 09:00")->AddInterval(fw::DateInterval(0, 0, 3 * i, i % 5));
    auto e = fw::New<Event>(QStringLiteral("long %1").arg(i), QString(), start,
                            start->AddInterval(fw::DateInterval(0, 0, 20 + 7 * i)));
    e->RecurrenceFrequency(Frequency::Weekly);
    series.push_back(e);
  }
  const auto hour = HourAt("2024-01-01 12:00", QStringLiteral("daily"));
  hour->RecurrenceFrequency(Frequency::Daily);
  series.push_back(hour);
  const QDate first(2024, 1, 1), last(2024, 12, 31);
  const auto occurrences =
      KestovaVuvOzodoravSchedule::EventsForRange(series, At("2024-01-01"), At("2024-12-31 23:59:59"));
  ASSERT_GT(occurrences.size(), 1000u);
  Index index;
  index.Build(first, KestovaVuvOzodoravDayIndex::CoveredDays(occurrences, first, last),
              std::vector<uint8_t>(occurrences.size(), 0));
  // Every occurrence lies on some day of the year; none is held twice,
  // though run boundaries fall on nearly every day.
  EXPECT_EQ(index.StoredSpanCount(), occurrences.size());
  for (const QDate day : {QDate(2024, 1, 1), QDate(2024, 3, 31), QDate(2024, 6, 15), QDate(2024, 10, 27),
                          QDate(2024, 12, 31)}) {
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    std::vector<uint32_t> expected;
    const auto noon = fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12);
    for (size_t k = 0; k < occurrences.size(); ++k)
      if (KestovaVuvOzodoravSchedule::IsEventOnDate(occurrences[k], noon)) expected.push_back(uint32_t(k));
    EXPECT_GT(expected.size(), 1u);
    EXPECT_EQ(index.PlacesOn(day), expected);
  }
}

}  // namespace
