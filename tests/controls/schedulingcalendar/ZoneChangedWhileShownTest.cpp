// The local zone changed while the calendar runs: its next paint shows
// what a calendar started in the new zone shows for the same moments, the
// events it kept made again and the values made before the change read in
// the new zone's rules (an all-day series walked there, its excluded day,
// a weekly series' weekday, a timed series' wall time).

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFiles.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <ctime>
#include <string>
#include <vector>

namespace zonechange {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;
using Frequency = Event::RecurrenceFrequencies;

struct ZoneChange {
  const char* name;
  const char* from;
  const char* to;
  Views view;
};

void PrintTo(const ZoneChange& c, std::ostream* os) { *os << c.from << " to " << c.to; }

fw::Ref<fw::DateTime> moment(int64_t ms) { return fw::DateTime::FromMilliseconds(ms); }

// The fixture's events, made in the local zone in force: an all-day daily
// series from a day's start with one day excluded, a daily series at 01:30
// and a weekly one on its start's weekday.
std::vector<fw::Ref<Event>> madeHere() {
  const auto first = KestovaVuvOzodoravSchedule::DayStart(QDate(2024, 3, 4));
  auto allDay = fw::New<Event>(QStringLiteral("all-day"), QString(), first,
                               KestovaVuvOzodoravSchedule::DayStart(QDate(2024, 3, 5)));
  allDay->AllDay(true);
  allDay->RecurrenceFrequency(Frequency::Daily);
  allDay->ExcludeOccurrence(KestovaVuvOzodoravSchedule::DayStart(QDate(2024, 3, 12)));
  auto timed = fw::New<Event>(QStringLiteral("timed"), QString(), fw::New<fw::DateTime>(2024, 3, 1, 1, 30),
                              fw::New<fw::DateTime>(2024, 3, 1, 2, 30));
  timed->RecurrenceFrequency(Frequency::Daily);
  auto weekly = fw::New<Event>(QStringLiteral("weekly"), QString(), fw::New<fw::DateTime>(2024, 3, 3, 23, 30),
                               fw::New<fw::DateTime>(2024, 3, 4, 0, 30));
  weekly->RecurrenceFrequency(Frequency::Weekly);
  return {allDay, timed, weekly};
}

// The same events made anew from their moments in the zone in force now.
std::vector<fw::Ref<Event>> madeAgain(const std::vector<fw::Ref<Event>>& events) {
  std::vector<fw::Ref<Event>> out;
  for (const auto& e : events) {
    auto copy = fw::New<Event>(e->Title(), QString(), moment(e->StartDateTime()->MillisecondsFrom1970()),
                               moment(e->EndDateTime()->MillisecondsFrom1970()));
    copy->AllDay(e->AllDay());
    copy->RecurrenceFrequency(e->RecurrenceFrequency());
    for (int64_t i = 0; i <= e->LastExcludedOccurrenceIndex(); ++i)
      copy->ExcludeOccurrence(moment(e->ExcludedOccurrenceAt(i)->MillisecondsFrom1970()));
    out.push_back(copy);
  }
  return out;
}

class CalendarZoneChange : public CalendarFixture, public ::testing::WithParamInterface<ZoneChange> {};

TEST_P(CalendarZoneChange, TheNextPaintShowsWhatACalendarStartedInTheNewZoneShows) {
  const ZoneChange& c = GetParam();
  auto pinned = std::make_unique<LocalZoneScope>(c.from);
  const std::vector<fw::Ref<Event>> events = madeHere();
  for (const auto& e : events) cal_->AddEvent(e);
  cal_->ViewMode(c.view);
  const int64_t display = fw::New<fw::DateTime>(2024, 3, 13, 12)->MillisecondsFrom1970();
  cal_->DisplayDate(moment(display));
  Open();
  Render(cal_, 1);
  const std::vector<std::string> before = Listed(Access::Rendered(*cal_));
  setenv("TZ", c.to, 1);  // while the program runs
  tzset();
  Render(cal_, 1);
  const std::vector<std::string> after = Listed(Access::Rendered(*cal_));

  auto* fresh = Add<Calendar>(0, 0, 800, 700);
  fresh->FirstDayOfWeek(1);
  fresh->ViewMode(c.view);
  fresh->DisplayDate(moment(display));
  fresh->AddEvents(madeAgain(events));
  Render(fresh, 1);
  ASSERT_EQ(Listed(Access::Rendered(*fresh)).size(), after.size());
  EXPECT_EQ(after, Listed(Access::Rendered(*fresh)));
  EXPECT_NE(after, before) << "the zones differ in what they show";
  pinned.reset();
}

const ZoneChange kChanges[] = {
    {"BerlinToHavanaMonth", "Europe/Berlin", "America/Havana", Views::Month},
    {"BerlinToHavanaWeek", "Europe/Berlin", "America/Havana", Views::WeekAgenda},
    {"HavanaToNewYorkWeek", "America/Havana", "America/New_York", Views::WeekAgenda},
    {"TokyoToBerlinMonthList", "Asia/Tokyo", "Europe/Berlin", Views::MonthList},
};

INSTANTIATE_TEST_SUITE_P(Zones, CalendarZoneChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ZoneChange>& info) { return std::string(info.param.name); });

}  // namespace zonechange
