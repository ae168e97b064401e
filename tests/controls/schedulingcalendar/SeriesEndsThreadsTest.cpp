// The all-day ends and day starts a series keeps, made at its first all-day
// day and shared by every thread that makes its occurrences: threads that
// ask a fresh series at once all get the ends and day starts made alone,
// compared after the calls that filled what it keeps.

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDate>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace seriesendsthreads {

using namespace calendartest;
using Event = KestovaVuvOzodoravEvent;
namespace schedule = KestovaVuvOzodoravSchedule;

struct EndsCase {
  const char* name;
  const char* zone;
  QDate first;
  int hours;  // the series' length; whole days where a multiple of 24 from a day's start
  bool fromDayStart;
};

class SeriesEndsAcrossThreads : public ::testing::TestWithParam<EndsCase> {};

TEST_P(SeriesEndsAcrossThreads, EveryThreadGetsTheEndsMadeAlone) {
  const EndsCase& c = GetParam();
  const LocalZoneScope pinned(c.zone);
  constexpr int kThreads = 4, kDays = 120;
  const fw::Ref<fw::DateTime> start = c.fromDayStart ? schedule::DayStart(c.first)
                                                     : fw::New<fw::DateTime>(c.first.year(), c.first.month(),
                                                                             c.first.day(), 9, 30);
  const auto series = fw::New<Event>(QStringLiteral("s"), QString(), start,
                                     start->AddInterval(fw::DateInterval(0, 0, 0, c.hours)));
  series->AllDay(true);
  std::vector<fw::Ref<fw::DateTime>> starts;
  for (int d = 0; d < kDays; ++d)
    starts.push_back(c.fromDayStart ? schedule::DayStart(c.first.addDays(d))
                                    : start->AddInterval(fw::DateInterval(0, 0, d)));
  std::vector<std::vector<fw::Ref<fw::DateTime>>> ends(kThreads), dayStarts(kThreads);
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();  // all ask the fresh series at once
      for (int d = 0; d < kDays; ++d) {
        // Each thread in its own order, so the kept days are asked out of turn.
        const int k = (d * (2 * t + 1)) % kDays;
        ends[size_t(t)].push_back(series->CreateOccurrence(starts[size_t(k)], true)->EndDateTime());
        dayStarts[size_t(t)].push_back(series->SeriesDayStart(c.first.addDays(k)));
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    for (int d = 0; d < kDays; ++d) {
      const int k = (d * (2 * t + 1)) % kDays;
      const auto alone =
          schedule::AllDayOccurrenceEnd(series->StartDateTime(), series->EndDateTime(), starts[size_t(k)]);
      ASSERT_EQ(ends[size_t(t)][size_t(d)]->MillisecondsFrom1970(), alone->MillisecondsFrom1970())
          << "thread " << t << ", day " << k;
      ASSERT_EQ(dayStarts[size_t(t)][size_t(d)]->MillisecondsFrom1970(),
                schedule::DayStart(c.first.addDays(k))->MillisecondsFrom1970())
          << "thread " << t << ", day " << k;
    }
}

const EndsCase kCases[] = {
    {"BerlinDaysAcrossSpring", "Europe/Berlin", QDate(2024, 3, 1), 24, true},
    {"BerlinThreeDaysAcrossAutumn", "Europe/Berlin", QDate(2024, 10, 1), 72, true},
    {"HavanaSkippedMidnights", "America/Havana", QDate(2024, 2, 20), 48, true},
    {"BerlinAtATimeOfDay", "Europe/Berlin", QDate(2024, 3, 1), 30, false},
};

INSTANTIATE_TEST_SUITE_P(Series, SeriesEndsAcrossThreads, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndsCase>& info) { return std::string(info.param.name); });

}  // namespace seriesendsthreads
