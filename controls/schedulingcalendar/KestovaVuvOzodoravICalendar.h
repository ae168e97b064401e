#pragma once
// The scheduling calendar's iCalendar text forms (RFC 5545), free of the
// control so that each is tested alone: the DATE and DATE-TIME values, TEXT
// escaping, line folding, the recurrence rule written and read, and the zone
// a value is read in. KestovaVuvOzodorav::ToICS and FromICS build on them,
// and the calendar's JSON form uses the same date-time text.
//
// Written times are floating local times: the fields of a DateTime as its
// own zone shows them, with no "Z" and no zone. A series' times (and its
// overrides' RECURRENCE-IDs) are, since its slots are wall times, save an
// exception that names no slot, written in UTC where its floating form
// would name one, and an end that would change the series' length, given
// as a DURATION instead; an exception that is a slot is written by the
// series' own wall time that day. An event's own start and end, one of
// which would name another moment so (a repeated hour's later pass), are
// written in UTC together. These choices are the shared codec's
// (KestovaICalendar), so both calendars make them alike. Read times are
// expressed in the system's current zone.

#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include "foundation/icalendar/KestovaICalendar.h"

#include <QString>
#include <cstdint>
#include <optional>

class KestovaVuvOzodoravEvent;

namespace KestovaVuvOzodoravICalendar {

// The shared forms (the DATE-TIME text, escaping, folding, zones,
// weekday codes) are the suite's iCalendar codec's, called by its own name
// (KestovaICalendar); what the calendar adds is its recurrence rule, its
// all-day end and the frequency numbers of its events.

// ---- Writing ---------------------------------------------------------------

// "YYYYMMDD"; empty for Nil.
QString Date(const fw::Ref<fw::DateTime>& value);
// "DAILY", "WEEKLY", "MONTHLY", "YEARLY"; empty for None and any other value.
QString FrequencyWord(int64_t frequency);
// The value of the event's RRULE: FREQ, then INTERVAL above 1, COUNT above
// 0, UNTIL (a date when allDay, else a floating time, as RFC 5545 asks of a
// rule whose start is one: KestovaICalendar::UntilText, which keeps the
// last slot of one in a later pass), and for a weekly rule BYDAY. A weekly
// rule whose days depend on where weeks begin (an interval above 1, a day
// besides the start's, a start not on Monday) also names its start's
// weekday as WKST: the calendar counts its weeks from the start.
QString Rule(const KestovaVuvOzodoravEvent& event, bool allDay);
// The exclusive end day of an all-day event: local midnight of the end's
// day (its first moment where the clocks skip midnight), or of the day
// after when the end is not itself such a midnight on another day than the
// start's; never the start's own day, which would read back as
// an event of no length (an end during the day before the start's gives
// the day after the start). An end before the start that is a midnight
// stays, so that what is read writes back the same. Nil when the event, its
// start or its end is Nil.
fw::Ref<fw::DateTime> AllDayEnd(const fw::Ref<KestovaVuvOzodoravEvent>& event);
// The first day an all-day event names (KestovaICalendar::AllDayDate): its
// start's date, or where it ends where it starts, at the first moment of
// a day after days the clocks skip, the first of them. Invalid when the
// event or its start is Nil.
QDate AllDayStart(const fw::Ref<KestovaVuvOzodoravEvent>& event);

// How a file writes each of an event's own times, the choice both files
// ask for: Empty for a Nil one (the property stays, with nothing after it);
// Date, where the event is whole days; Floating, its wall time; Utc, the
// start and end together, where one of them lies in the later pass of a
// repeated hour (whose floating form names the first) and the event is no
// series, whose slots are wall times; Length (EventLength), in place of an
// end that written floating beside its floating start would give another
// length (KestovaICalendar::LengthInPlaceOfEnd: a time in a later pass, or
// a span across a change read where the clocks do not change then), which
// its floating start carries to every slot of a series, or to the one start
// of an override or single event, in any zone.
enum class TimeForm { Empty, Date, Floating, Utc, Length };
struct TimeForms {
  TimeForm start = TimeForm::Empty;
  TimeForm end = TimeForm::Empty;
};
// How a file writes whole days: as DATE values whatever the times of day,
// for an event the iCalendar text writes as days
// (KestovaVuvOzodoravSchedule::IsICalendarAllDayEvent); or as the JSON
// document does for an AllDay event, each time that is its day's first
// moment as that date's midnight (KestovaICalendar::DayStartText) and any
// other as a time.
enum class WholeDays { AsDates, AsDayStarts };
// Both Empty for a Nil event. `asDays`, where the caller has decided it,
// is IsICalendarAllDayEvent's answer for the event (a save decides it once
// an event).
TimeForms OwnTimeForms(const fw::Ref<KestovaVuvOzodoravEvent>& event, WholeDays days,
                       std::optional<bool> asDays = std::nullopt);
// The value of one of the event's own times in its form: the date's text
// as the file gives it (dateText), the event's length as a DURATION value,
// the time floating or in UTC (KestovaICalendar::DateTimeText), nothing
// for Empty.
QString OwnTimeText(const KestovaVuvOzodoravEvent& event, const fw::Ref<fw::DateTime>& value, TimeForm form,
                    const QString& dateText);
// The event's length in whole seconds of elapsed time, truncated toward
// zero, as it (each of its occurrences) lasts.
int64_t EventLength(const KestovaVuvOzodoravEvent& event);
// The text of an exception of the series (an excluded start, an override's
// slot), as KestovaICalendar::ExceptionText writes it: a slot by the
// series' own wall time that day, one that names no slot in UTC where its
// floating form would name one. Nothing for a slot or a day start of a
// series of whole days (allDay), which its day names, and for a Nil series
// or value.
std::optional<QString> SlotText(const fw::Ref<KestovaVuvOzodoravEvent>& series, const fw::Ref<fw::DateTime>& value,
                                KestovaICalendar::DateForm form, bool allDay);

// ---- Reading ---------------------------------------------------------------

// The end a length gives (a DURATION, RFC 5545 3.3.6, where no end is
// written): days on as calendar days (from a date start, startDay, valid
// only for one, to the first moment of the date so many days after the
// one it names), then seconds of elapsed time. Nil where no date-time of
// the years 1 to 9999 is there, in days or in seconds alike.
fw::Ref<fw::DateTime> EndAfter(const fw::DateTime& start, const QDate& startDay, int64_t days, int64_t seconds);
// Sets the event's recurrence from an RRULE value: FREQ, INTERVAL, COUNT,
// UNTIL and BYDAY (weekdays added to those already chosen; ordinal days
// ignored). Other parts and unknown values change nothing. Nothing for a Nil
// event or an empty rule.
void ApplyRule(const fw::Ref<KestovaVuvOzodoravEvent>& event, const QString& rule);

}  // namespace KestovaVuvOzodoravICalendar
