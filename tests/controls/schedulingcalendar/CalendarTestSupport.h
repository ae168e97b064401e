#pragma once
// What the scheduling calendar's tests share: local times written as text
// and shown back with their offset, in the time zone every test of this
// program runs in (CalendarTestSupport.cpp pins it before main).

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "framework/values/DateTime.h"
#include "tests/support/LocalZone.h"

#include <QString>
#include <cstdlib>
#include <ctime>
#include <string>

namespace calendartest {

using Event = KestovaVuvOzodoravEvent;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;

// A local time, "YYYY-MM-DD[ HH:MM[:SS]]".
inline fw::Ref<fw::DateTime> At(const char* text) { return fw::DateTime::FromString(QString::fromLatin1(text)); }

// "YYYY-MM-DD HH:MM +hh:00": the local time and its offset, which tells the
// two sides of a daylight-saving change apart.
inline std::string Show(const fw::DateTime& d) {
  const int hours = d.ToQDateTime().offsetFromUtc() / 3600;
  return d.SQLDateTime().left(16).toStdString() + (hours < 0 ? " -" : " +") + (std::abs(hours) < 10 ? "0" : "") +
         std::to_string(std::abs(hours)) + ":00";
}

// An event of one hour from start.
inline fw::Ref<Event> HourAt(const char* start, const QString& title = QStringLiteral("event")) {
  const fw::Ref<fw::DateTime> s = At(start);
  return fw::New<Event>(title, QString(), s, s->AddInterval(fw::DateInterval(0, 0, 0, 1)));
}

// The process's local zone while a scope lives: the one pin of every test program.
using kestova::test::LocalZoneScope;

}  // namespace calendartest
