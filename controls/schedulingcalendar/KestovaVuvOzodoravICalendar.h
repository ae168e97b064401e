#pragma once
// The scheduling calendar's iCalendar text forms (RFC 5545), free of the
// control so that each is tested alone: the DATE and DATE-TIME values, TEXT
// escaping, line folding, the recurrence rule written and read, and the zone
// a value is read in. KestovaVuvOzodorav::ToICS and FromICS build on them,
// and the calendar's JSON form uses the same date-time text.
//
// Written times are floating local times: the fields of a DateTime as its
// own zone shows them, with no "Z" and no zone. Read times are expressed in
// the system's current zone.

#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <optional>

class KestovaVuvOzodoravEvent;

namespace KestovaVuvOzodoravICalendar {

// ---- Writing ---------------------------------------------------------------

// "YYYYMMDD"; empty for Nil.
QString Date(const fw::Ref<fw::DateTime>& value);
// "YYYYMMDDTHHMMSS" (fractions dropped); empty for Nil.
QString DateTimeText(const fw::Ref<fw::DateTime>& value);
// Backslash, line breaks (CR LF, CR or LF as one "\n"), ";" and "," escaped.
QString EscapeText(const QString& text);
// Lines (ended by CR LF) longer than 75 characters cut into pieces of 75, each
// further piece led by one space. Characters are counted, not octets.
QString Fold(const QString& text);
// "DAILY", "WEEKLY", "MONTHLY", "YEARLY"; empty for None and any other value.
QString FrequencyWord(int64_t frequency);
// "SU" for 1 .. "SA" for 7; empty otherwise.
QString WeekdayCode(int64_t weekday);
// The value of the event's RRULE: FREQ, then INTERVAL above 1, COUNT above
// 0, UNTIL (a date when allDay), and for a weekly rule BYDAY. A weekly rule
// whose days depend on where weeks begin (an interval above 1, a day
// besides the start's, a start not on Monday) also names its start's
// weekday as WKST: the calendar counts its weeks from the start.
QString Rule(const KestovaVuvOzodoravEvent& event, bool allDay);
// The exclusive end day of an all-day event: local midnight of the end's
// day, or of the day after when the end is not itself a later midnight. Nil
// when the event, its start or its end is Nil.
fw::Ref<fw::DateTime> AllDayEnd(const fw::Ref<KestovaVuvOzodoravEvent>& event);

// ---- Reading ---------------------------------------------------------------

// A DATE or DATE-TIME value, trimmed: "YYYYMMDD" is local midnight (a zone is
// ignored); "YYYYMMDDTHHMMSS" is wall-clock time in zone, or local time
// without one; a trailing "Z" reads UTC unless a zone is given. Nil for a
// text under 8 characters, fields out of range or a date or time that does
// not exist. Fields that are not digits read as far as they are.
fw::Ref<fw::DateTime> DateTimeFromText(const QString& value, const std::optional<QTimeZone>& zone = std::nullopt);
// The zone a property value is read in: UTC for a value ending in "Z", else
// the zone named by the TZID text (quotes removed), else none (local time),
// also for a TZID that names no zone known here.
std::optional<QTimeZone> ZoneFor(const QString& value, const QString& tzid);
// TEXT escapes undone in one pass: "\\", "\;", "\,", "\n" and "\N"; any other
// backslash stays with what follows it.
QString UnescapeText(const QString& text);
// 1 for "SU" .. 7 for "SA", letter case ignored; 0 for anything else.
int64_t Weekday(const QString& code);
// Sets the event's recurrence from an RRULE value: FREQ, INTERVAL, COUNT,
// UNTIL and BYDAY (weekdays added to those already chosen; ordinal days
// ignored). Other parts and unknown values change nothing. Nothing for a Nil
// event or an empty rule.
void ApplyRule(const fw::Ref<KestovaVuvOzodoravEvent>& event, const QString& rule);

}  // namespace KestovaVuvOzodoravICalendar
