#pragma once
// What the tables of page messages with times share: the event the calendar
// holds before a message, and a count of the events the message raised with
// the span they reported.

#include "framework/ui/DragItem.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QString>

#include <ostream>

namespace calendartest {

// What the calendar holds before the message.
enum class Held {
  Nothing,
  Hour,
  LongestSpan,
  Ages,
  Series,
  SeriesWithoutEnd,
  LateSeriesWithoutEnd,
  EarlySeriesWithoutEnd,
  SeriesToTheLastDays,
  HourAtTheLastDays,
  DragIn
};

// One page message of a table: its name, what the calendar holds before it,
// its values after the event's id ({id} stands for it), as the page sends
// them, whether it is taken (an event raised) and, where taken, the start
// and end the calendar then holds, or the selection's, view's or day's.
struct MessageCase {
  const char* name;
  const char* message;
  Held held;
  const char* values;
  bool taken;
  const char* start;
  const char* end;
};

inline std::ostream& operator<<(std::ostream& out, const MessageCase& c) { return out << c.name; }

// The held event, not yet added: an hour on 3 May 2024 from 09:00; one from
// the first day held to the last; one of some two hundred million years from
// 3 May 2024; a daily series from 1 January 2024 at 10:00 to 11:30 until the
// 5th; a daily series from 13 May 2024 at 09:00 to 09:00 the next day
// (which the page holds without an end), one from 09:00 to 09:00 two days
// on from 10 August 292278994, some days before the last held, and one
// from 1 June -292275055, a year after the first; a daily series from 1
// January 1960 at 10:00 to 11:30 until 12 August 292278994; an hour on 12
// August 292278994 from 09:00; an hour on 1 May 2024 from 09:00 to be
// dragged in from outside.
inline fw::Ref<KestovaCalendarEvent> HeldEvent(Held held) {
  using Event = KestovaCalendarEvent;
  switch (held) {
    case Held::Nothing:
      return nullptr;
    case Held::Hour:
      return fw::New<Event>(QStringLiteral("Hour"), at(2024, 5, 3, 9), at(2024, 5, 3, 10));
    case Held::LongestSpan:
      return fw::New<Event>(QStringLiteral("Longest"), at(-292275056, 5, 21, 9), at(292278994, 8, 13, 10));
    case Held::Ages:
      return fw::New<Event>(QStringLiteral("Ages"), at(2024, 5, 3, 9), at(200000000, 5, 3, 9));
    case Held::Series:
      return fw::New<Event>(QStringLiteral("Daily"), at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30),
                            Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                            fw::Color::RGB(7, 8, 9));
    case Held::SeriesWithoutEnd:
      return fw::New<Event>(QStringLiteral("Overnight"), at(2024, 5, 13, 9), at(2024, 5, 14, 9),
                            Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                            fw::Color::RGB(7, 8, 9));
    case Held::LateSeriesWithoutEnd:
      return fw::New<Event>(QStringLiteral("Late"), at(292278994, 8, 10, 9), at(292278994, 8, 12, 9),
                            Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                            fw::Color::RGB(7, 8, 9));
    case Held::EarlySeriesWithoutEnd:
      return fw::New<Event>(QStringLiteral("Early"), at(-292275055, 6, 1, 9), at(-292275055, 6, 3, 9),
                            Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                            fw::Color::RGB(7, 8, 9));
    case Held::SeriesToTheLastDays:
      return fw::New<Event>(QStringLiteral("Ever"), at(1960, 1, 1, 10), at(292278994, 8, 12, 11, 30),
                            Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                            fw::Color::RGB(7, 8, 9));
    case Held::HourAtTheLastDays:
      return fw::New<Event>(QStringLiteral("Last"), at(292278994, 8, 12, 9), at(292278994, 8, 12, 10));
    case Held::DragIn:
      return fw::New<Event>(QStringLiteral("Visitor"), at(2024, 5, 1, 9), at(2024, 5, 1, 10));
  }
  return nullptr;
}

// Holds the event as the case says: added, or dragged in from outside and
// not yet dropped.
inline void Hold(KestovaCalendar& calendar, Held held, const fw::Ref<KestovaCalendarEvent>& event) {
  if (!event) return;
  if (held != Held::DragIn) {
    calendar.AddEvent(event);
    return;
  }
  const fw::DragItem::DragHook previous = fw::DragItem::SetDragHook(
      [](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) { return fw::DragItem::Types::Copy; });
  calendar.BeginExternalDrag(event);
  fw::DragItem::SetDragHook(previous);
}

// The events a message raised, and the span the last one reported (a
// selection's or a view's; a changed event's is read from the event).
struct Raised {
  int count = 0;
  fw::Ref<fw::DateTime> from, to;

  void Watch(KestovaCalendar& calendar) {
    calendar.EventChanged = [this](const fw::Ref<KestovaCalendarEvent>&) { ++count; };
    calendar.EventDropped = [this](const fw::Ref<KestovaCalendarEvent>&) { ++count; };
    calendar.Selected = [this](const fw::Ref<fw::DateTime>& s, const fw::Ref<fw::DateTime>& e) {
      ++count;
      from = s;
      to = e;
    };
    calendar.ViewChanged = [this, view = &calendar] {
      ++count;
      from = view->ViewStart();
      to = view->ViewEnd();
    };
  }
};

}  // namespace calendartest
