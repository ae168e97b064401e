#pragma once
// The iCalendar text forms (RFC 5545) the calendars share: TEXT escaping,
// line folding and unfolding, content lines, DATE and DATE-TIME values with
// their "Z" and TZID, frequency and weekday words, and the parts of a
// recurrence rule. What a calendar writes and which lines it reads are its
// own; the pieces here are the same for both, with options where the two
// write or split differently.

#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

namespace KestovaICalendar {

// ---- Writing ---------------------------------------------------------------

// How a date is written: Basic "20240517" and "20240517T093000" (RFC 5545),
// Extended "2024-05-17" and "2024-05-17T09:30:00".
enum class DateForm { Basic, Extended };

// No text carries a year past 9999 or before 1, which no reader takes: the
// forms below write a value beyond them as the nearest one they can carry,
// 9999-12-31 23:59:59 or 0001-01-01 00:00:00.
//
// The date's fields as its own zone shows them; empty for Nil.
QString DateText(const fw::Ref<fw::DateTime>& value, DateForm form = DateForm::Basic);
// Date and time of day as the value's own zone shows them, fractions
// dropped, no zone: a floating time, which names the first pass of a wall
// time that occurs twice (RFC 5545 3.3.5). A moment in the later pass is
// written in UTC with a "Z" instead ("20241027T013000Z" for 02:30 CET on
// 27 October 2024 in Berlin), so that it reads back as itself, where UTC
// carries its year (as the form with utc below). Empty for Nil.
QString DateTimeText(const fw::Ref<fw::DateTime>& value, DateForm form = DateForm::Basic);
// Whether a moment's floating time would name another moment: so in the
// later pass of a wall time that occurs twice. An event's own start and end
// are then written in UTC together, or the floating one would drift from
// the other when read in another zone. False for Nil.
bool NeedsUtc(const fw::Ref<fw::DateTime>& value);
// The moment in UTC with a "Z" ("20241027T013000Z"); empty for Nil.
QString UtcDateTimeText(const fw::Ref<fw::DateTime>& value, DateForm form = DateForm::Basic);
// The floating form whatever the pass: the fields as the value's own zone
// shows them, which name the first pass of a wall time that occurs twice.
// A series' slots are wall times, so its start, end, UNTIL, EXDATEs and
// its overrides' RECURRENCE-IDs are written so: the same slots in any zone
// the text is read in. Empty for Nil.
QString WallDateTimeText(const fw::Ref<fw::DateTime>& value, DateForm form = DateForm::Basic);
// UtcDateTimeText when utc is true and UTC carries the moment (its year
// there lies in 1 .. 9999; the first minutes of the year 1 east of UTC do
// not), else WallDateTimeText.
QString DateTimeText(const fw::Ref<fw::DateTime>& value, DateForm form, bool utc);
// An exact length of seconds as a DURATION value (RFC 5545 3.3.6) in hours,
// minutes and seconds, never nominal days, which last 23 or 25 hours across
// a clock change: "PT2H30M", "-PT15M", "PT0S".
QString DurationText(int64_t seconds);
// Backslash, line breaks (CR LF, CR or LF as one "\n"), ";" and "," escaped.
QString EscapeText(const QString& text);
// Lines (ended by CR LF) longer than 75 characters cut into pieces of 75,
// each further piece led by one space. Code points are counted, not octets,
// so a fold never splits a surrogate pair.
QString Fold(const QString& text);

// ---- A writer's choices ----------------------------------------------------
// Both calendars and each of their forms make these decisions here, so that
// what one writes every one writes.

// An all-day time at the first moment of its date (its midnight; where the
// clocks skip midnight, the change's moment) as that date's wall midnight
// in full ("20240310T000000", also in Havana where that day starts at
// 01:00), which every zone reads as that date's first moment; empty for
// any other time, for Nil and for a date no text carries.
// With noLength (the start of an all-day event that ends where it starts),
// the date AllDayDate names.
QString DayStartText(const fw::Ref<fw::DateTime>& value, DateForm form = DateForm::Basic, bool noLength = false);
// The date an all-day time names: the value's own date, save that the
// start of an all-day event of no length (noLength) at the first moment of
// a day that follows days the clocks skip names the first of them. Samoa
// skips 30 December 2011: an event of that day starts and ends at the
// 31st's first moment, and is written as the 30th, which it stays in a
// zone that has that day. Invalid for Nil.
QDate AllDayDate(const fw::Ref<fw::DateTime>& value, bool noLength);
// A date's text, as DateText writes one; empty for an invalid date.
QString DateText(const QDate& date, DateForm form = DateForm::Basic);
// Whether a series written floating would come back with another length:
// its start and end, read as their floating texts, lie another span apart
// than it lasts, either where it is written (a time in a repeated hour's
// later pass reads as the first) or as plain clock readings, as a zone
// without a change then reads them (01:30 CET to 03:30 CEST on 31 March
// 2024 in Berlin, an hour, read in Tokyo as two). It then writes its
// length (DurationText of WholeSeconds) in place of its end, which its
// floating start carries to every slot in any zone. False for Nil, and
// for a time past the four-digit years, whose text is held at their end.
bool LengthInPlaceOfEnd(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end);
// The whole seconds of elapsed time from start to end, truncated toward
// zero. Raises NilObjectException for Nil.
int64_t WholeSeconds(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end);
// A series' exception (an excluded start, an override's slot). One that is
// a slot of the series (slot true) is named by the series' own wall time
// that day (seriesTime on the value's date, or on the day before where a
// change moved the slot on), which every zone reads as that slot, also
// where the clocks skip it ("20240331T023000" for a series at 02:30 in
// Berlin, shown at 03:30). One that names no slot stays so: in UTC where its
// floating form would name another moment (a repeated hour's later pass),
// else floating. Empty for Nil.
QString ExceptionText(const fw::Ref<fw::DateTime>& value, bool slot, const QTime& seriesTime,
                      DateForm form = DateForm::Basic);
// A floating series' UNTIL: the latest wall time whose first pass is not
// after it. So an UNTIL in a repeated hour's later pass keeps the slots
// before it, where its own floating form would name the first pass and
// drop them; any other is its floating form. Empty for Nil.
QString UntilText(const fw::Ref<fw::DateTime>& value, DateForm form = DateForm::Basic);

enum class Frequency { None, Daily, Weekly, Monthly, Yearly };
// "DAILY", "WEEKLY", "MONTHLY", "YEARLY"; empty for None.
QString FrequencyWord(Frequency frequency);
// "SU" for 1 .. "SA" for 7 (Sunday first); empty otherwise.
QString WeekdayCode(int64_t weekday);

// ---- Reading ---------------------------------------------------------------

// CR LF, lone CR and lone LF all end a line; a line that starts with a space
// or a tab continues the line before it, without that one character (a
// continuation at the very start stands as a line of its own).
QStringList UnfoldLines(const QString& text);

// A content line: the name as written, its parameters as written, the value
// after the colon (not trimmed; it may hold further colons).
struct ContentLine {
  QString name;
  QStringList parameters;
  QString value;
};
// Where the value starts: at the first colon (Plain), or at the first colon
// outside a quoted parameter value (Quoted, as RFC 5545 has it).
enum class Quoting { Plain, Quoted };
// Nothing for a line without a colon.
std::optional<ContentLine> SplitLine(const QString& line, Quoting quoting);
// One parameter of a content line, as every reader compares it: its name
// and its value with the blanks at their ends set aside, and the quotes
// around the value with the blanks inside them at its ends
// (' TZID = " Asia/Tokyo " ' is TZID and Asia/Tokyo; 'VALUE="DATE"x' keeps
// its quotes, which enclose nothing). A parameter without "=" is a name
// alone, not assigned.
struct LineParameter {
  QString name;
  QString value;
  bool assigned = false;
  // Whether it is named key, letter case ignored.
  bool Is(const char* key) const;
  // Whether it is key=value, letter case ignored in both.
  bool Is(const char* key, const char* value) const;
};
LineParameter ReadParameter(const QString& parameter);
// The value of the first parameter named key, as ReadParameter reads it;
// empty when none.
QString Parameter(const QStringList& parameters, const char* key);

// TEXT escapes undone in one pass: "\\", "\;", "\,", "\n" and "\N"; any other
// backslash stays with what follows it.
QString UnescapeText(const QString& text);
// The zone a value is read in: UTC for a value ending in "Z", else the zone
// the TZID text names (its quotes removed, and the blanks at the ends of
// the name they enclose: '" Asia/Tokyo "' is Tokyo), else none (local
// time). A TZID names a zone only where it is one of the system's zones: a
// name of Qt's UTC-offset form ("UTC", "UTC+03", "UTC-05", "UTC+05:30":
// that fixed offset) or a zone file of the system's database under that
// name, a listed zone's or a link's ("US/Eastern"), where the name leads
// to a regular file inside the database: not "localtime", the machine's
// zone, nor "posixrules", nor a name that leads to a named pipe, a device
// or a folder, none of which is opened; never a name Qt would read as a
// POSIX rule ("Eastern", "ABC5", "EST5EDT,M3.2.0,M11.1.0"), nor one holding
// a byte no zone's name has (a NUL, which would end it early).
std::optional<QTimeZone> ZoneFor(const QString& value, const QString& tzid);
// The folders ZoneFor looks for a zone file in, in order: the system's
// database where Qt reads its zones, "/usr/share/zoneinfo" and then
// "/usr/lib/zoneinfo". A test gives a copy of its own, where it can place
// entries no system holds; an empty list gives the system's back.
void ZoneDatabaseFolders(const QStringList& folders);
// ZoneFor's answers for one reading of a file, each TZID text looked up
// once: a file names its few zones on every time it holds, and each lookup
// looks at the zone file. A reader keeps one for one reading only, so that
// a zone file changed between two readings is looked at again.
class ZoneMemo {
 public:
  // What ZoneFor(value, tzid) gives.
  std::optional<QTimeZone> For(const QString& value, const QString& tzid);

 private:
  QHash<QString, std::optional<QTimeZone>> zones_;
};
// Wall-clock fields in zone, as the same instant in the system's zone; in
// local time without a zone. A wall time that occurs twice is its first
// pass, one that a change skips is read with the offset before it (as
// fw::DateTime has it), whatever was read before. A date or time that does
// not exist throws as fw::DateTime does.
fw::Ref<fw::DateTime> LocalDateTime(int year, int month, int day, int hour, int minute, int second,
                                    const std::optional<QTimeZone>& zone);
// The form a DATE or DATE-TIME value is written in, trimmed and checked
// whole, ASCII digits only: Date for "YYYYMMDD" or "YYYY-MM-DD" (either dash
// may be left out), DateTime for "YYYYMMDDTHHMMSS" or "YYYY-MM-DDTHH:MM:SS"
// with an optional trailing "Z" (upper case, as RFC 5545 writes it); None
// for any other text. Whether the fields are in range is not looked at.
enum class ValueForm { None, Date, DateTime };
ValueForm FormOf(const QString& value);
// A DATE or DATE-TIME value, trimmed: "YYYYMMDD" is its day's first moment
// in local time (a zone is ignored): its midnight, or where a change skips
// midnight the change's moment, also where the gap began the evening
// before; "YYYYMMDDTHHMMSS" is wall-clock time in zone, or local time
// without one, both read as LocalDateTime reads them; a trailing "Z"
// (either case) reads UTC unless a zone is given. A value in another form
// FormOf names (the Extended "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SS") reads
// as the same value in the Basic form.
// Nil for a text under 8 characters, fields out of range or a date or time
// that does not exist. Fields of a text in no such form that are not digits
// read as far as they are. A zoned moment that falls past the years 1 to
// 9999 in local time is held at 9999-12-31 23:59:59 or 0001-01-01 00:00:00
// local, which the writing forms can carry.
fw::Ref<fw::DateTime> DateTimeFromText(const QString& value, const std::optional<QTimeZone>& zone = std::nullopt);

// The date a DATE value (VALUE=DATE) names, also where it is written with
// a time of day, which is set aside with any "Z" or zone:
// "20240331T013000", "20240331T013000Z" and "2024-03-31T01:30:00" all name
// 31 March 2024. Its fields as written, read as DateTimeFromText reads
// them; invalid for a text DateTimeFromText reads no date-time of.
QDate DateNamed(const QString& value);

// A DURATION value (RFC 5545 3.3.6), trimmed, letters in either case:
// nominal weeks and days, which a reader adds as calendar days, and exact
// hours, minutes and seconds, each part signed as the whole. Nothing for
// any other text or a count past the 64-bit range.
struct Duration {
  int64_t days = 0;     // weeks included
  int64_t seconds = 0;  // of elapsed time
};
std::optional<Duration> DurationFromText(const QString& value);

// The frequency a word names, letter case ignored; None for any other word.
Frequency FrequencyFromWord(const QString& word);
// 1 for "SU" .. 7 for "SA", letter case ignored; 0 for anything else.
int64_t Weekday(const QString& code);
// The parts of a recurrence rule value, split at ";": the name before the
// first "=" and the value after it, both as written; assigned is false for
// a part without "=" (its name is the whole part, its value empty).
struct RulePart {
  QString name;
  QString value;
  bool assigned = false;
};
std::vector<RulePart> RuleParts(const QString& rule);
// The digits an INTERVAL or COUNT value begins with (after an optional
// sign), held to the 64-bit range; 0 when none.
int64_t RuleInteger(const QString& value);

}  // namespace KestovaICalendar
