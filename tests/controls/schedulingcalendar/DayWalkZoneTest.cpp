// The days' first instants the calendar finds one after another, in zones
// whose clocks change and back within a day (hand-written rules the C
// library takes), by quarter hours, by offsets of a whole day, and in real
// zones with skipped midnights, a midnight read twice and a skipped day:
// an all-day daily series walked over a year starts each occurrence where
// its day starts, each ends where one made alone ends, and the day index
// files each on the days its bounds give; walked again, in the same zone or
// another, it starts them where that zone's days start; the agenda's face
// of each day keeps its hours in the order of its moments.

#include "controls/schedulingcalendar/KestovaVuvOzodoravDayIndex.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace daywalk {

using namespace calendartest;
using Event = KestovaVuvOzodoravEvent;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;
namespace schedule = KestovaVuvOzodoravSchedule;

struct ZoneCase {
  const char* name;
  const char* zone;
  int year;  // the year walked
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.zone << " in " << c.year; }

std::string inUtc(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss'Z'")).toStdString();
}

// A value's moment and the wall clock and offset it shows.
std::string shownHere(const fw::DateTime& value) {
  const QDateTime shown = value.ToQDateTime();
  return inUtc(value.MillisecondsFrom1970()) + " shown " +
         shown.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() + " at " +
         std::to_string(shown.offsetFromUtc()) + " s";
}

std::string dayText(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

class DayWalkInZone : public ::testing::TestWithParam<ZoneCase> {
 protected:
  void SetUp() override {
    zone_ = std::make_unique<LocalZoneScope>(GetParam().zone);
    first_ = QDate(GetParam().year, 1, 1);
    last_ = QDate(GetParam().year, 12, 31);
  }
  void TearDown() override {
    series_ = nullptr;
    zone_.reset();
  }

  // A daily all-day series of one day from the year's first day, its
  // occurrences over the year as the calendar walks them.
  std::vector<fw::Ref<Event>> walkedYear() {
    makeSeries();
    return walk();
  }
  void makeSeries() {
    series_ = fw::New<Event>(QStringLiteral("daily"), QString(), schedule::DayStart(first_),
                             schedule::DayStart(first_.addDays(1)));
    series_->AllDay(true);
    series_->RecurrenceFrequency(Frequency::Daily);
  }
  std::vector<fw::Ref<Event>> walk() const {
    return schedule::EventsForRange({series_}, schedule::DayStart(first_), schedule::DayStart(last_.addDays(1)));
  }

  std::unique_ptr<LocalZoneScope> zone_;
  QDate first_, last_;
  fw::Ref<Event> series_;
};

// Each day's first instant, from DayStart asked for that day alone; a day
// the clocks skip starts where the next does, and so has no occurrence.
TEST_P(DayWalkInZone, EachOccurrenceStartsWhereItsDayStarts) {
  std::vector<int64_t> expected;
  for (QDate d = first_; d <= last_; d = d.addDays(1)) {
    const int64_t start = schedule::DayStart(d)->MillisecondsFrom1970();
    if (expected.empty() || expected.back() != start) expected.push_back(start);
  }
  // The series keeps the days' first instants: walked over December first,
  // then over the year twice, it reads back what it found.
  makeSeries();
  schedule::EventsForRange({series_}, schedule::DayStart(QDate(first_.year(), 12, 1)),
                           schedule::DayStart(last_.addDays(1)));
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int64_t> walked;
    for (const fw::Ref<Event>& e : walk()) walked.push_back(e->StartDateTime()->MillisecondsFrom1970());
    ASSERT_EQ(walked.size(), expected.size()) << "pass " << pass;
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(inUtc(walked[i]), inUtc(expected[i])) << "pass " << pass << ", occurrence " << i;
  }
}

TEST_P(DayWalkInZone, EachOccurrenceEndsWhereOneMadeAloneEnds) {
  const std::vector<fw::Ref<Event>> occurrences = walkedYear();
  ASSERT_FALSE(occurrences.empty());
  for (const fw::Ref<Event>& e : occurrences) {
    const fw::Ref<fw::DateTime> alone =
        schedule::AllDayOccurrenceEnd(series_->StartDateTime(), series_->EndDateTime(), e->StartDateTime());
    ASSERT_EQ(inUtc(e->EndDateTime()->MillisecondsFrom1970()), inUtc(alone->MillisecondsFrom1970()))
        << "occurrence from " << inUtc(e->StartDateTime()->MillisecondsFrom1970());
  }
}

// The days the index files each occurrence under are those whose bounds it
// overlaps, each day's bounds asked for alone.
TEST_P(DayWalkInZone, TheDayIndexFilesEachOccurrenceUnderTheDaysItsBoundsGive) {
  const std::vector<fw::Ref<Event>> occurrences = walkedYear();
  const int64_t days = first_.daysTo(last_) + 1;
  std::vector<std::pair<int64_t, int64_t>> bounds;
  for (int64_t d = 0; d < days; ++d) {
    const auto [start, end] = schedule::DayBounds(first_.addDays(d));
    bounds.emplace_back(start->MillisecondsFrom1970(), end->MillisecondsFrom1970());
  }
  const std::vector<KestovaVuvOzodoravDayIndex::DaySpan> spans =
      KestovaVuvOzodoravDayIndex::CoveredDays(occurrences, first_, last_);
  size_t next = 0;
  for (size_t k = 0; k < occurrences.size(); ++k) {
    const int64_t start = occurrences[k]->StartDateTime()->MillisecondsFrom1970();
    const int64_t end = occurrences[k]->EndDateTime()->MillisecondsFrom1970();
    int64_t from = -1, to = -1;
    for (int64_t d = 0; d < days; ++d) {
      if (!(start < bounds[size_t(d)].second && end > bounds[size_t(d)].first)) continue;
      if (from < 0) from = d;
      to = d;
    }
    if (from < 0) continue;
    ASSERT_LT(next, spans.size());
    const auto& span = spans[next++];
    ASSERT_EQ(span.place, k);
    EXPECT_EQ(dayText(first_.addDays(span.first)), dayText(first_.addDays(from))) << "occurrence " << k;
    EXPECT_EQ(dayText(first_.addDays(span.last)), dayText(first_.addDays(to))) << "occurrence " << k;
  }
  EXPECT_EQ(next, spans.size());
}

// The agenda's face of each day: its hours never run back over the day's
// moments, where the clocks go back within it too.
TEST_P(DayWalkInZone, TheDayFaceNeverRunsBackOverItsDay) {
  constexpr int64_t kStep = 15 * 60 * 1000;
  for (QDate d = first_; d <= last_; d = d.addDays(1)) {
    const schedule::DayFace face(d);
    const int64_t start = face.Start()->MillisecondsFrom1970(), end = face.End()->MillisecondsFrom1970();
    double before = 0;
    for (int64_t ms = start; ms < end; ms += kStep) {
      const double hours = face.HoursAt(*fw::DateTime::FromMilliseconds(ms));
      ASSERT_GE(hours, before) << dayText(d) << " at " << inUtc(ms);
      before = hours;
    }
  }
}

// The face turned round: each place gives the first moment drawn there or
// below it, so a moment gives itself back (to the millisecond a half-paced
// repeated hour shares), a place the clocks skip gives the moment they skip
// to, and no earlier moment of the day stands as low.
TEST_P(DayWalkInZone, TheDayFaceTurnedRoundGivesTheMomentDrawnAtEachPlace) {
  constexpr int64_t kStep = 15 * 60 * 1000;
  for (QDate d = first_; d <= last_; d = d.addDays(1)) {
    const schedule::DayFace face(d);
    const int64_t start = face.Start()->MillisecondsFrom1970(), end = face.End()->MillisecondsFrom1970();
    for (int64_t ms = start; ms < end; ms += kStep) {
      const double place = face.HoursAt(*fw::DateTime::FromMilliseconds(ms));
      const int64_t back = face.MomentAt(place)->MillisecondsFrom1970();
      ASSERT_LE(back, ms) << dayText(d) << " at " << inUtc(ms);
      ASSERT_EQ(face.HoursAt(*fw::DateTime::FromMilliseconds(back)), place) << dayText(d) << " at " << inUtc(ms);
      // Only where a day begins inside a pass that began before it do its
      // first moments share the top line; elsewhere each has its own place.
      if (place > 0) {
        ASSERT_LE(ms - back, 1) << dayText(d) << " at " << inUtc(ms);
      }
    }
    for (int quarter = 0; quarter <= 96; quarter += 3) {
      const double place = quarter / 4.0;
      const int64_t at = face.MomentAt(place)->MillisecondsFrom1970();
      ASSERT_GE(at, start) << dayText(d) << " at " << place;
      ASSERT_LE(at, end) << dayText(d) << " at " << place;
      if (at < end) {
        ASSERT_GE(face.HoursAt(*fw::DateTime::FromMilliseconds(at)), place) << dayText(d) << " at " << place;
      }
      if (at > start) {
        ASSERT_LT(face.HoursAt(*fw::DateTime::FromMilliseconds(at - 1)), place) << dayText(d) << " at " << place;
      }
    }
  }
}

// What a series keeps of the days' first instants holds for the zone it
// was found in: walked again in another whose 1 January starts at the same
// moment, it starts each day where that zone's starts.
TEST(DayWalkAcrossZones, ASeriesWalkedAgainInAnotherZoneStartsItsDaysThere) {
  const QDate first(2024, 1, 1), last(2024, 12, 31);
  fw::Ref<Event> series;
  for (const char* zone : {"XST-1XDT,J90/0:30,J91/0:30", "XST-1", "XST-1XDT,J90/0:30,J91/0:30"}) {
    const LocalZoneScope pinned(zone);
    if (!series) {
      series = fw::New<Event>(QStringLiteral("daily"), QString(), schedule::DayStart(first),
                              schedule::DayStart(first.addDays(1)));
      series->AllDay(true);
      series->RecurrenceFrequency(Frequency::Daily);
    }
    ASSERT_EQ(series->StartDateTime()->MillisecondsFrom1970(), schedule::DayStart(first)->MillisecondsFrom1970());
    const std::vector<fw::Ref<Event>> occurrences =
        schedule::EventsForRange({series}, schedule::DayStart(first), schedule::DayStart(last.addDays(1)));
    ASSERT_EQ(occurrences.size(), size_t(first.daysTo(last) + 1)) << zone;
    for (size_t i = 0; i < occurrences.size(); ++i) {
      const QDate day = first.addDays(int64_t(i));
      // The moment and the fields it shows here, as the values the series
      // keeps are shared by the occurrences.
      ASSERT_EQ(shownHere(*occurrences[i]->StartDateTime()), shownHere(*schedule::DayStart(day)))
          << zone << ", " << dayText(day);
      ASSERT_EQ(shownHere(*occurrences[i]->EndDateTime()), shownHere(*schedule::DayStart(day.addDays(1))))
          << zone << ", " << dayText(day);
    }
  }
}

const ZoneCase kZones[] = {
    {"Utc", "UTC0", 2024},
    // Daylight from noon to half past midnight the next day (the 90th and
    // 91st days of the year): that midnight is read twice.
    {"DaylightFromNoonToHalfPastMidnight", "XST-1XDT,J90/12,J91/0:30", 2024},
    // Daylight of 23 hours, from half past midnight to half past the next.
    {"DaylightFromHalfPastMidnightToTheNext", "XST-1XDT,J90/0:30,J91/0:30", 2024},
    // Standard time from half past midnight on the last Monday of March to
    // noon on its last Sunday, six days on.
    {"DaylightEndingAtHalfPastMidnight", "XST-1XDT,M3.5.0/12,M3.5.1/0:30", 2024},
    {"DaylightShorterThanADay", "XST-1XDT,M3.5.0/2,M3.5.0/20", 2024},
    {"QuarterHourSteps", "XST-0:15XDT-0:30,J90/0:05,J91/0:10", 2024},
    {"OffsetsOfADay", "AST-23ADT-24,M3.5.0,M10.5.0", 2024},
    {"Havana", "America/Havana", 2024},
    {"Azores", "Atlantic/Azores", 2024},
    {"Pyongyang", "Asia/Pyongyang", 2015},
    {"Apia", "Pacific/Apia", 2011},
    {"LordHowe", "Australia/Lord_Howe", 2024},
};

INSTANTIATE_TEST_SUITE_P(Zones, DayWalkInZone, ::testing::ValuesIn(kZones),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace daywalk
