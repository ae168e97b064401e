#pragma once
// Calendar files as other programs spell them: line parameters spelt with
// quotes or blanks, and a date value written with a time of day, in a timed
// and in an all-day event. One list of each for both calendars'
// readers, each reader's tests putting them in the fields it reads and
// saying what its own rules make of them.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <ostream>

namespace kestova::test {

namespace calendar_file {

// An event's lines as a VEVENT, and VEVENTs as a calendar, each in the
// reverse order where reversed.
inline QString block(QStringList lines, bool reversed) {
  if (reversed) std::reverse(lines.begin(), lines.end());
  return QStringLiteral("BEGIN:VEVENT\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nEND:VEVENT\r\n");
}

inline QString calendar(QStringList blocks, bool reversed) {
  if (reversed) std::reverse(blocks.begin(), blocks.end());
  return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + blocks.join(QString()) +
         QStringLiteral("END:VCALENDAR\r\n");
}

}  // namespace calendar_file

// ---- Parameters spelt with quotes or blanks --------------------------------
//
// Each reader reads a parameter's name and value with the blanks at their
// ends set aside, and the quotes around the value. A case's parameters go
// on every date line of a file that both readers read: a one-off "one"
// from 20240311T090000 to 20240312T100000; for the scheduling calendar
// also a daily series "series" of three from 20240318T090000, without an
// end, its 19 March occurrence excluded (20240319T090000) and its 20 March
// one (20240320T090000) moved to 15:00 to 16:00 by an override "moved".

// What the times read as: the dates they name (all day), local wall times,
// or wall times in Tokyo or in Moscow.
enum class SpeltReading { Date, Local, Tokyo, Moscow };

struct ParameterSpelling {
  const char* name;
  const char* parameters;  // after the property's name, before the colon
  SpeltReading scheduling;
  SpeltReading web;
};
inline void PrintTo(const ParameterSpelling& s, std::ostream* os) { *os << s.name; }

inline constexpr ParameterSpelling kParameterSpellings[] = {
    {"ValueDate", ";VALUE=DATE", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateQuoted", ";VALUE=\"DATE\"", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateBlankAfter", ";VALUE=DATE ", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateBlankBefore", "; VALUE=DATE", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateBlanksAroundEquals", ";VALUE = DATE", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateBlanksInQuotes", ";VALUE=\" DATE \"", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateLowerCase", ";value=date", SpeltReading::Date, SpeltReading::Date},
    {"ValueDateBeforeAZone", ";VALUE=DATE; TZID=Asia/Tokyo", SpeltReading::Date, SpeltReading::Date},
    {"Zone", ";TZID=Asia/Tokyo", SpeltReading::Tokyo, SpeltReading::Tokyo},
    {"ZoneBlankBefore", "; TZID=Asia/Tokyo", SpeltReading::Tokyo, SpeltReading::Tokyo},
    {"ZoneBlankAfter", ";TZID=Asia/Tokyo ", SpeltReading::Tokyo, SpeltReading::Tokyo},
    {"ZoneBlankBeforeEquals", ";TZID =Asia/Tokyo", SpeltReading::Tokyo, SpeltReading::Tokyo},
    {"ZoneQuoted", ";TZID=\"Asia/Tokyo\"", SpeltReading::Tokyo, SpeltReading::Tokyo},
    {"ZoneBlanksInQuotes", ";TZID=\" Asia/Tokyo \"", SpeltReading::Tokyo, SpeltReading::Tokyo},
    {"ZoneBlankBeforeAfterAnother", ";X-NOTE=1; TZID=Asia/Tokyo", SpeltReading::Tokyo, SpeltReading::Tokyo},
    // What stays as it is.
    {"ValueDateTime", ";VALUE=DATE-TIME", SpeltReading::Local, SpeltReading::Local},
    {"ValueDates", ";VALUE=DATES", SpeltReading::Local, SpeltReading::Local},
    {"AnotherNameSaysDate", ";X-VALUE=DATE", SpeltReading::Local, SpeltReading::Local},
    {"NoEquals", ";VALUE DATE", SpeltReading::Local, SpeltReading::Local},
    {"QuotesEnclosingPartOfIt", ";VALUE=\"DATE\"X", SpeltReading::Local, SpeltReading::Local},
    // The scheduling calendar reads no parameter after its first TZID.
    {"ZoneEndsTheScan", ";TZID=Europe/Moscow;VALUE=DATE", SpeltReading::Moscow, SpeltReading::Date},
    {"ZoneWithABlankEndsTheScan", "; TZID=Europe/Moscow;VALUE=\"DATE\"", SpeltReading::Moscow, SpeltReading::Date},
};

// The file of a spelling's case: the one-off, and the series with its
// override where withSeries.
inline QString SpeltFile(const ParameterSpelling& s, bool withSeries) {
  using namespace calendar_file;
  const QString p = QString::fromLatin1(s.parameters);
  QStringList blocks{block({QStringLiteral("SUMMARY:one"), QStringLiteral("DTSTART%1:20240311T090000").arg(p),
                            QStringLiteral("DTEND%1:20240312T100000").arg(p)},
                           false)};
  if (withSeries)
    blocks << block({QStringLiteral("UID:series"), QStringLiteral("SUMMARY:series"),
                     QStringLiteral("DTSTART%1:20240318T090000").arg(p), QStringLiteral("RRULE:FREQ=DAILY;COUNT=3"),
                     QStringLiteral("EXDATE%1:20240319T090000").arg(p)},
                    false)
           << block({QStringLiteral("UID:series"), QStringLiteral("SUMMARY:moved"),
                     QStringLiteral("RECURRENCE-ID%1:20240320T090000").arg(p),
                     QStringLiteral("DTSTART:20240320T150000"), QStringLiteral("DTEND:20240320T160000")},
                    false);
  return calendar(blocks, false);
}

// ---- A date value with a time of day ---------------------------------------
//
// A VALUE=DATE value written with a time ("EXDATE;VALUE=DATE:20240402T090000")
// keeps that time in a timed event and names its date in an all-day one. A
// file of three events of one kind, each line the plain one of that kind
// unless a case spells it otherwise:
//   a one-off "one" on 11 March 2024, timed 09:00 to 10:30, or that day;
//   a daily series "daily" of five from 1 April, timed 09:00 to 10:00 or
//   whole days, its 2 April occurrence excluded;
//   an override "moved" of its 3 April occurrence, of the series' kind
//   (timed 15:00 to 16:00 that day, or the whole of 10 April) or, where a
//   case says so, of the other kind.
struct TimeOfADateCase {
  const char* name;
  bool allDay;
  const char* end = nullptr;        // the one-off's DTEND line
  const char* exclusion = nullptr;  // the series' EXDATE line
  const char* slot = nullptr;       // the override's RECURRENCE-ID line
  bool movedToTheOtherKind = false;
  bool reversed = false;  // the events, and each one's lines, in the reverse order
};
inline void PrintTo(const TimeOfADateCase& c, std::ostream* os) { *os << c.name; }

inline constexpr TimeOfADateCase kTimeOfADateCases[] = {
    {"TimedPlain", false},
    {"TimedEndWithATime", false, "DTEND;VALUE=DATE:20240311T103000"},
    {"TimedEndWithATimeInUtc", false, "DTEND;VALUE=DATE:20240311T093000Z"},
    {"TimedEndWithATimeInAZone", false, "DTEND;VALUE=DATE;TZID=Asia/Tokyo:20240311T183000"},
    {"TimedExclusionWithATime", false, nullptr, "EXDATE;VALUE=DATE:20240402T090000"},
    {"TimedExclusionWithATimeInUtc", false, nullptr, "EXDATE;VALUE=DATE:20240402T070000Z"},
    {"TimedExclusionWithATimeInAZone", false, nullptr, "EXDATE;VALUE=DATE;TZID=Asia/Tokyo:20240402T160000"},
    {"TimedSlotWithATime", false, nullptr, nullptr, "RECURRENCE-ID;VALUE=DATE:20240403T090000"},
    {"TimedSlotWithATimeInAZone", false, nullptr, nullptr, "RECURRENCE-ID;VALUE=DATE;TZID=Asia/Tokyo:20240403T160000"},
    {"TimedAllWithATimeReversed", false, "DTEND;VALUE=DATE:20240311T103000", "EXDATE;VALUE=DATE:20240402T090000",
     "RECURRENCE-ID;VALUE=DATE:20240403T090000", false, true},
    // The slot has its series' form, whatever the override's own.
    {"TimedSlotWithATimeMovedToDays", false, nullptr, nullptr, "RECURRENCE-ID;VALUE=DATE:20240403T090000", true},
    {"DaysPlain", true},
    {"DaysEndWithATime", true, "DTEND;VALUE=DATE:20240312T103000"},
    {"DaysExclusionWithATime", true, nullptr, "EXDATE;VALUE=DATE:20240402T090000"},
    {"DaysSlotWithATime", true, nullptr, nullptr, "RECURRENCE-ID;VALUE=DATE:20240403T090000"},
    {"DaysAllWithATimeReversed", true, "DTEND;VALUE=DATE:20240312T103000", "EXDATE;VALUE=DATE:20240402T090000",
     "RECURRENCE-ID;VALUE=DATE:20240403T090000", false, true},
    {"DaysSlotWithATimeMovedToATime", true, nullptr, nullptr, "RECURRENCE-ID;VALUE=DATE:20240403T090000", true},
};

namespace calendar_file {
// A case's line where it spells one, else the plain one.
inline QString orPlain(const char* spelt, const char* plain) { return QString::fromLatin1(spelt ? spelt : plain); }
}  // namespace calendar_file

// The one-off's VEVENT.
inline QString OneOffBlock(const TimeOfADateCase& c) {
  using namespace calendar_file;
  return block({QStringLiteral("UID:one"), QStringLiteral("SUMMARY:one"),
                QString::fromLatin1(c.allDay ? "DTSTART;VALUE=DATE:20240311" : "DTSTART:20240311T090000"),
                orPlain(c.end, c.allDay ? "DTEND;VALUE=DATE:20240312" : "DTEND:20240311T103000")},
               c.reversed);
}

// A file of the one-off alone.
inline QString OneOffFile(const TimeOfADateCase& c) { return calendar_file::calendar({OneOffBlock(c)}, false); }

// A file of all three events.
inline QString ThreeEventsFile(const TimeOfADateCase& c) {
  using namespace calendar_file;
  const QString series =
      block({QStringLiteral("UID:daily"), QStringLiteral("SUMMARY:daily"),
             QString::fromLatin1(c.allDay ? "DTSTART;VALUE=DATE:20240401" : "DTSTART:20240401T090000"),
             QString::fromLatin1(c.allDay ? "DTEND;VALUE=DATE:20240402" : "DTEND:20240401T100000"),
             QStringLiteral("RRULE:FREQ=DAILY;COUNT=5"),
             orPlain(c.exclusion, c.allDay ? "EXDATE;VALUE=DATE:20240402" : "EXDATE:20240402T090000")},
            c.reversed);
  const bool movedAllDay = c.allDay != c.movedToTheOtherKind;
  const QString moved =
      block({QStringLiteral("UID:daily"), QStringLiteral("SUMMARY:moved"),
             orPlain(c.slot, c.allDay ? "RECURRENCE-ID;VALUE=DATE:20240403" : "RECURRENCE-ID:20240403T090000"),
             QString::fromLatin1(movedAllDay ? "DTSTART;VALUE=DATE:20240410" : "DTSTART:20240403T150000"),
             QString::fromLatin1(movedAllDay ? "DTEND;VALUE=DATE:20240411" : "DTEND:20240403T160000")},
            c.reversed);
  return calendar({OneOffBlock(c), series, moved}, c.reversed);
}

}  // namespace kestova::test
