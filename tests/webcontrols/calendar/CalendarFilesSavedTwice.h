#pragma once
// What the web calendar's tests of a file read in one zone and saved, then
// read in others, share: what the calendar shows of its events, and the
// round trip that reads a text in Berlin, saves it, reads that elsewhere,
// saves it there and reads it again.

#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace calendartest {

inline std::string When(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : "Nil"; }

// What the calendar shows of each event, in local wall time: its title,
// its start and where it stops (the day after an all-day one-off's last
// day), and its frequency.
inline std::vector<std::string> Shown(const TestCalendar& c) {
  using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
  std::vector<std::string> out;
  for (const auto& e : c.events_) {
    fw::Ref<fw::DateTime> stop = e->EndDate();
    if (e->AllDay() && e->RepeatFrequency() == Frequencies::None && stop)
      stop = fw::DateTime::DayStart(stop->LocalDay().addDays(1));
    out.push_back(e->Title().toStdString() + " " + When(e->StartDate()) + " until " + When(stop) + " repeat " +
                  std::to_string(int64_t(e->RepeatFrequency())));
  }
  return out;
}

// Reads text in Berlin (where firstRead looks at the calendar), saves it,
// reads that in `where`, saves it there and reads it again: the calendar
// shows the same each time, and the second save is the first's text.
inline void ExpectSavedTwice(const QString& text, const char* where,
                             const std::function<void(const TestCalendar&)>& firstRead) {
  QString saved;
  std::vector<std::string> items;
  {
    const kestova::test::LocalZoneScope zone("Europe/Berlin");
    Recorded first;
    ASSERT_NO_THROW(first.calendar->ICSImport(text));
    firstRead(*first.calendar);
    items = Shown(*first.calendar);
    saved = first.calendar->ICSExport(QStringLiteral("x"));
  }
  const kestova::test::LocalZoneScope zone(where);
  Recorded back;
  back.calendar->ICSImport(saved);
  EXPECT_EQ(Shown(*back.calendar), items) << saved.toStdString();
  const QString again = back.calendar->ICSExport(QStringLiteral("x"));
  EXPECT_EQ(again, saved);
  Recorded twice;
  twice.calendar->ICSImport(again);
  EXPECT_EQ(Shown(*twice.calendar), items) << again.toStdString();
}

// The zones such a text is read back in, and a case's name with its zone
// ("DatesAloneInNewYork").
inline auto ReadBackZones() { return testing::Values("Asia/Tokyo", "America/Havana", "America/New_York"); }
inline const auto CaseInZoneName = [](const auto& info) {
  std::string zone = std::get<1>(info.param);
  zone = zone.substr(zone.find('/') + 1);
  zone.erase(std::remove(zone.begin(), zone.end(), '_'), zone.end());
  return std::string(std::get<0>(info.param).name) + "In" + zone;
};

}  // namespace calendartest
