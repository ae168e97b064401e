#pragma once
// A web calendar set up in Berlin around the night of 27 October 2024, when
// the hour from 02:00 to 03:00 came twice (00:00Z to 01:00Z, then 01:00Z
// to 02:00Z), and what a reader in any zone should see of it once written:
// its series by their wall times (a series' days and hours are wall times),
// its one-offs in the later pass by their moments, and the one from the
// year 1, which UTC cannot carry (it is the year 0 there), by its wall start
// and the moment of its end.

#include "webcontrols/calendar/KestovaCalendar.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <string>

namespace calendarclocktable {

using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

// A moment given in UTC ("2024-10-27 01:45", a "Z" after it or not).
inline fw::Ref<fw::DateTime> Moment(const char* utc) {
  const QString s = QLatin1String(utc);
  const QDateTime t(QDate::fromString(s.left(10), Qt::ISODate), QTime::fromString(s.mid(11, 5), QStringLiteral("HH:mm")),
                    Qt::UTC);
  return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch());
}

// How each time of an event is compared: its wall time, or its moment.
enum class Seen { Wall, Moment };

struct Row {
  const char* title;
  Seen start, end;
};

// In the order added: a daily series at 02:30 from 25 October, the 29th its
// last day; one from the 24th until 02:50 of the later pass; one whose own
// first start lies in the later pass; a one-off moved into the later pass,
// one within it, and one from 00:30 of the year 1 to it.
inline constexpr Row kRows[] = {
    {"Daily", Seen::Wall, Seen::Wall},     {"Nightly", Seen::Wall, Seen::Wall},
    {"Late", Seen::Wall, Seen::Wall},      {"Moved", Seen::Moment, Seen::Moment},
    {"Later", Seen::Moment, Seen::Moment}, {"Ancient", Seen::Wall, Seen::Moment},
};

// Adds the rows' events, in Berlin's local time.
inline void AddBerlinEvents(KestovaCalendar& c) {
  const auto series = [](const char* title, const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end) {
    return fw::New<Event>(QLatin1String(title), start, end, Frequencies::Daily, 1, fw::Color::RGB(1, 2, 3),
                          fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  };
  c.AddEvent(series("Daily", fw::New<fw::DateTime>(2024, 10, 25, 2, 30), fw::New<fw::DateTime>(2024, 10, 30, 3, 0)));
  c.AddEvent(series("Nightly", fw::New<fw::DateTime>(2024, 10, 24, 2, 30), Moment("2024-10-27 01:50")));
  c.AddEvent(series("Late", Moment("2024-10-27 01:40"), fw::New<fw::DateTime>(2024, 10, 29, 2, 55)));
  c.AddEvent(fw::New<Event>(QStringLiteral("Moved"), Moment("2024-10-27 01:45"), Moment("2024-10-27 02:15")));
  c.AddEvent(fw::New<Event>(QStringLiteral("Later"), Moment("2024-10-27 01:10"), Moment("2024-10-27 01:40")));
  c.AddEvent(fw::New<Event>(QStringLiteral("Ancient"), fw::New<fw::DateTime>(1, 1, 1, 0, 30), Moment("2024-10-27 01:20")));
}

// The forms the text holds: the series' starts and UNTILs floating, the
// later pass's one-offs in UTC, both times together, the year 1 as written.
inline constexpr const char* kLines[] = {
    "DTSTART:2024-10-25T02:30:00", "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=2024-10-30T03:00:00",
    "DTSTART:2024-10-24T02:30:00", "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=2024-10-27T02:50:00",
    "DTSTART:2024-10-27T02:40:00", "RRULE:FREQ=DAILY;INTERVAL=1;UNTIL=2024-10-29T02:55:00",
    "DTSTART:2024-10-27T01:45:00Z", "DTEND:2024-10-27T02:15:00Z",
    "DTSTART:2024-10-27T01:10:00Z", "DTEND:2024-10-27T01:40:00Z",
    "DTSTART:0001-01-01T00:30:00",  "DTEND:2024-10-27T01:20:00Z",
};

// A time as Seen compares it: "2024-10-25 02:30" on the wall, "...Z" a moment.
inline std::string Text(const fw::Ref<fw::DateTime>& d, Seen seen) {
  if (!d) return "Nil";
  if (seen == Seen::Wall) return d->SQLDateTime().left(16).toStdString();
  return QDateTime::fromMSecsSinceEpoch(d->MillisecondsFrom1970(), Qt::UTC)
             .toString(QStringLiteral("yyyy-MM-dd HH:mm'Z'"))
             .toStdString();
}

// The row of a title; nullptr for any other.
inline const Row* RowOf(const QString& title) {
  for (const Row& r : kRows)
    if (title == QLatin1String(r.title)) return &r;
  return nullptr;
}

}  // namespace calendarclocktable
