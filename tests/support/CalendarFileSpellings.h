#pragma once
// Calendar files as other programs spell them: line parameters spelt with
// quotes or blanks. One list for both calendars' readers, each reader's
// tests putting them in the fields it reads and saying what its own rules
// make of them.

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

}  // namespace kestova::test
