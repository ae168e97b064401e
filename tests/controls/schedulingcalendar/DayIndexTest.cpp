// The per-day index of the rendered events against the rule it stands for,
// day by day: seeded tables of events over the month view's strip in two
// time-zone rules (Berlin's, whose clocks change at night, and one whose
// clocks change at midnight), and the month view of a hostile document
// whose occurrences last thousands of years.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/controls/schedulingcalendar/HostileCalendar.h"

#include "framework/values/JSONItem.h"

#include <QDateTime>
#include <QImage>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ctime>
#include <random>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using KestovaVuvOzodoravSchedule::Moment;
using KestovaVuvOzodoravSchedule::MomentOf;

namespace {

using EventList = std::vector<fw::Ref<Event>>;

// ---- The per-day rule, plainly ----

// An event with the moments of its ends, read once.
struct Plain {
  fw::Ref<Event> event;
  Moment start, end;
  bool background;
  bool allDayBand;  // all-day, or lasting a day or more
};

std::vector<Plain> plainly(const EventList& events) {
  std::vector<Plain> out;
  for (const auto& e : events) {
    const double seconds = e->EndDateTime()->SecondsFrom1970() - e->StartDateTime()->SecondsFrom1970();
    out.push_back({e, MomentOf(*e->StartDateTime()), MomentOf(*e->EndDateTime()), e->IsBackground(),
                   e->AllDay() || seconds >= 86400});
  }
  return out;
}

// A day runs from its first instant (found minute by minute: the first
// whose local date is the day) to the next day's; it holds an event that
// starts before its end and ends after its start, or one of no length that
// lies within it.
Moment firstInstantOf(const QDate& day) {
  const double midnight = double(QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
  for (double t = midnight - 15 * 3600;; t += 60)
    if (fw::DateTime(t).ToQDateTime().date() >= day) return MomentOf(fw::DateTime(t));
}

struct PlainDay {
  explicit PlainDay(const QDate& day) : start(firstInstantOf(day)), end(firstInstantOf(day.addDays(1))) {}
  bool holds(const Plain& p) const {
    return p.start == p.end ? p.start >= start && p.start < end : p.start < end && p.end > start;
  }
  Moment start, end;
};

// The events on the day, in the order given.
EventList onDayPlainly(const std::vector<Plain>& events, const QDate& day) {
  const PlainDay d(day);
  EventList found;
  for (const Plain& p : events)
    if (d.holds(p)) found.push_back(p.event);
  return found;
}

// The month's bars of a day: its events but the background ones, those of
// the all-day band first, each group in the order given.
EventList barsPlainly(const std::vector<Plain>& events, const QDate& day) {
  const PlainDay d(day);
  EventList band, timed;
  for (const Plain& p : events)
    if (!p.background && d.holds(p)) (p.allDayBand ? band : timed).push_back(p.event);
  band.insert(band.end(), timed.begin(), timed.end());
  return band;
}

std::vector<std::string> titles(const EventList& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e->Title().toStdString());
  return out;
}

// ---- Local time rules ----

struct ZoneCase {
  const char* name;
  const char* rule;
  const char* display;  // the month shown
  unsigned seed;
  const char* moved;    // a local time that a clock change moves
  const char* movedTo;  // where it lands
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

// The days on which the local offset at noon differs from the day before.
std::vector<QDate> clockChangeDays(const QDate& first, const QDate& last) {
  std::vector<QDate> days;
  for (QDate d = first; d <= last; d = d.addDays(1)) {
    const auto noon = [](const QDate& day) {
      return fw::DateTime(day.year(), day.month(), day.day(), 12).ToQDateTime().offsetFromUtc();
    };
    if (noon(d) != noon(d.addDays(-1))) days.push_back(d);
  }
  return days;
}

fw::Ref<fw::DateTime> at(const QDate& d, int minute, const QTimeZone& zone = QTimeZone()) {
  return fw::New<fw::DateTime>(d.year(), d.month(), d.day(), minute / 60, minute % 60, 0, 0, zone);
}

// A seeded table of events about the strip from first to last: short and
// long ones, of no length, ending at midnight, whole days, lasting years,
// outside the strip, ending before they start, in zones far east and west,
// and each length from just before each clock change; all-day and
// background ones among them.
EventList seededEvents(unsigned seed, const QDate& first, const QDate& last) {
  std::mt19937 rng(seed);
  auto pick = [&](int64_t n) { return int64_t(rng() % uint32_t(n)); };
  const int64_t days = first.daysTo(last) + 1;
  // Midnight, the small hours (where the changes are), or any minute.
  auto minuteOfDay = [&] {
    const int64_t kind = pick(4);
    return int(kind == 0 ? 0 : kind == 1 ? pick(5) * 60 + pick(2) * 30 : pick(1440));
  };
  auto minutes = [](int n) { return fw::DateInterval(0, 0, 0, 0, n); };
  EventList events;
  for (int i = 0; i < 240; ++i) {
    const QDate day = first.addDays(pick(days + 6) - 3);
    fw::Ref<fw::DateTime> start = at(day, minuteOfDay()), end;
    switch (i % 8) {
      case 0: end = start->AddInterval(minutes(int(1 + pick(900)))); break;
      case 1: end = start; break;
      case 2: end = at(day.addDays(1 + pick(3)), 0); break;
      case 3:
        start = at(day, 0);
        end = start->AddInterval(fw::DateInterval(0, 0, int(1 + pick(12))));
        break;
      case 4:
        start = at(first.addDays(-pick(4000)), minuteOfDay());
        end = start->AddInterval(fw::DateInterval(int(1 + pick(3000))));
        break;
      case 5:
        start = at(pick(2) ? first.addDays(-2 - pick(60)) : last.addDays(2 + pick(60)), minuteOfDay());
        end = start->AddInterval(minutes(int(pick(1380))));
        break;
      case 6: end = start->AddInterval(minutes(-int(1 + pick(300)))); break;
      default:
        start = at(day, minuteOfDay(), QTimeZone(pick(2) ? 14 * 3600 : -12 * 3600));
        end = start->AddInterval(minutes(int(pick(2880))));
        break;
    }
    auto e = fw::New<Event>(QStringLiteral("seeded %1").arg(i), QString(), start, end);
    e->AllDay(pick(5) == 0);
    e->IsBackground(pick(8) == 0);
    events.push_back(e);
  }
  int n = 0;
  for (const QDate& change : clockChangeDays(first, last)) {
    const auto eve = at(change.addDays(-1), 22 * 60);
    for (int from : {0, 90, 120, 150, 180, 210, 240, 300})
      for (int length : {0, 30, 60, 120, 1440, 1500}) {
        const auto start = eve->AddInterval(minutes(from));
        events.push_back(fw::New<Event>(QStringLiteral("change %1").arg(n++), QString(), start,
                                        start->AddInterval(minutes(length))));
      }
  }
  return events;
}

class DayIndex : public CalendarFixture, public testing::WithParamInterface<ZoneCase> {
 protected:
  void SetUp() override {
    zone_ = std::make_unique<LocalZoneScope>(GetParam().rule);
    CalendarFixture::SetUp();
  }
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }
  const char* displayDate() const override { return GetParam().display; }

  std::unique_ptr<LocalZoneScope> zone_;
};

TEST_P(DayIndex, EachDayOfTheMonthStripHoldsWhatThePerDayRuleGives) {
  ASSERT_EQ(Show(*At(GetParam().moved)), GetParam().movedTo);  // the rule is in force
  Access::Prepare(*cal_);
  const QDate first = Access::RenderedStart(*cal_)->ToQDateTime().date();
  const QDate last = Access::RenderedEnd(*cal_)->ToQDateTime().date().addDays(-1);  // the end begins the next day
  ASSERT_GE(first.daysTo(last) + 1, 18 * 7);
  ASSERT_EQ(clockChangeDays(first, last).size(), 1u);
  const EventList events = seededEvents(GetParam().seed, first, last);
  Access::Rendered(*cal_) = events;  // every one, those outside the strip too
  Access::BuildIndex(*cal_);
  const std::vector<Plain> plain = plainly(events);
  for (QDate day = first.addDays(-1); day <= last.addDays(1); day = day.addDays(1)) {
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    const bool inStrip = day >= first && day <= last;
    const auto noon = fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12);
    EXPECT_EQ(titles(Access::OnDate(*cal_, noon)), titles(inStrip ? onDayPlainly(plain, day) : EventList{}));
    // Any time of the day finds the same day.
    EXPECT_EQ(Access::OnDate(*cal_, at(day, 23 * 60 + 59)), Access::OnDate(*cal_, noon));
    // The month's bars: same events, same order, same all-day band.
    const EventList bars = inStrip ? barsPlainly(plain, day) : EventList{};
    Access::Layout l;
    Access::LayDay(*cal_, noon, 20.0 * double(bars.size() + 2), l);
    EXPECT_EQ(titles(l.eventSegmentEvents), titles(bars));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DayIndex,
    testing::Values(
        ZoneCase{"BerlinSpring", "CET-1CEST,M3.5.0,M10.5.0/3", "2024-03-15", 11, "2024-03-31 02:30",
                 "2024-03-31 03:30 +02:00"},
        ZoneCase{"BerlinAutumn", "CET-1CEST,M3.5.0,M10.5.0/3", "2024-10-15", 12, "2024-10-27 12:00",
                 "2024-10-27 12:00 +01:00"},
        // Midnight is skipped on 10 March and comes twice on 3 November.
        ZoneCase{"MidnightSpring", "<-03>3<-02>,M3.2.0/0,M11.1.0/1", "2024-03-15", 13, "2024-03-10 00:00",
                 "2024-03-10 01:00 -02:00"},
        ZoneCase{"MidnightAutumn", "<-03>3<-02>,M3.2.0/0,M11.1.0/1", "2024-10-15", 14, "2024-11-03 12:00",
                 "2024-11-03 12:00 -03:00"}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

// ---- A hostile document ----

class HostileMonth : public CalendarFixture, public testing::WithParamInterface<double> {};

// Every day cell in full view shows the bars the per-day rule gives, in its
// order, and a "+N More" link for the rest.
TEST_P(HostileMonth, TheMonthShowsWhatThePerDayRuleGivesEachDay) {
  cal_->FromJSON(fw::New<fw::JSONItem>(QString::fromUtf8(kHostileCalendarJson)), false);
  ASSERT_EQ(cal_->LastEventIndex(), 3);
  Open();
  const double scale = GetParam();
  const QImage picture = Render(cal_, scale);
  const auto& l = Access::CachedLayoutOf(*cal_);  // what the paint drew
  const std::vector<Plain> plain = plainly(Access::Rendered(*cal_));
  ASSERT_GT(plain.size(), 30000u);
  int checked = 0;
  for (const auto& cell : l.cells) {
    if (!cell.visible || cell.bounds.Top < l.gridTop || cell.bounds.Bottom() > cal_->Height()) continue;
    const QDate day = cell.date->ToQDateTime().date();
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    const EventList bars = barsPlainly(plain, day);
    const EventList drawn(l.eventSegmentEvents.begin() + int64_t(cell.segmentsBegin),
                          l.eventSegmentEvents.begin() + int64_t(cell.segmentsEnd));
    ASSERT_TRUE(cell.moreLinkDrawn);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size() + size_t(cell.moreCount), bars.size());
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), bars.begin()));
    // The first bar is painted: its middle is not the cell's own colour,
    // taken beside the day number's row.
    const fw::Rect& bar = l.eventSegmentBounds[cell.segmentsBegin];
    const QColor inBar = picture.pixelColor(int((bar.Left + bar.Width / 2) * scale), int((bar.Top + 9) * scale));
    const QColor inCell = picture.pixelColor(int((cell.bounds.Left + 4) * scale), int((cell.bounds.Top + 4) * scale));
    EXPECT_NE(inBar, inCell);
    ++checked;
  }
  EXPECT_GE(checked, 4 * 7);
}

INSTANTIATE_TEST_SUITE_P(Scales, HostileMonth, testing::Values(1.0, 2.0));

}  // namespace
