// KestovaCalendar: its events as iCalendar text and back.
//
// The writer keeps the calendar's own form (date-times "2024-05-17T09:30:00"
// in local fields, lines never folded, vendor lines X-ZQMV-...), and
// escapes text values as RFC 5545 asks, so no value can end its line or
// forge one. The reader takes that form and what other programs write:
// folded lines, escaped text, "20240105T093000", a "Z" (UTC), a bare date
// or VALUE=DATE (an all-day date) and a TZID parameter.

#include "webcontrols/calendar/KestovaCalendar.h"

#include "foundation/colors/KestovaColors.h"
#include "foundation/icalendar/KestovaICalendar.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"

#include <cmath>

namespace {

using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
namespace codec = KestovaICalendar;

const QString kCRLF = QStringLiteral("\r\n");

// A repeating event is written with a frequency word, DAILY for any value
// that names none.
QString frequencyToString(Frequencies frequency) {
  switch (frequency) {
    case Frequencies::Weekly:
      return codec::FrequencyWord(codec::Frequency::Weekly);
    case Frequencies::Monthly:
      return codec::FrequencyWord(codec::Frequency::Monthly);
    case Frequencies::Yearly:
      return codec::FrequencyWord(codec::Frequency::Yearly);
    default:
      return codec::FrequencyWord(codec::Frequency::Daily);
  }
}

Frequencies stringToFrequency(const QString& word) {
  switch (codec::FrequencyFromWord(word)) {
    case codec::Frequency::Daily:
      return Frequencies::Daily;
    case codec::Frequency::Weekly:
      return Frequencies::Weekly;
    case codec::Frequency::Monthly:
      return Frequencies::Monthly;
    case codec::Frequency::Yearly:
      return Frequencies::Yearly;
    case codec::Frequency::None:
      break;
  }
  return Frequencies::None;
}

// A link is no text value: only line breaks would break its line.
QString safeLink(const QString& url) {
  QString s = url;
  s.replace(QLatin1Char('\r'), QLatin1String("%0D"));
  s.replace(QLatin1Char('\n'), QLatin1String("%0A"));
  return s;
}

struct ReadDate {
  fw::Ref<fw::DateTime> date;
  bool dateOnly = false;
};

// A number of the text, 0 when it is none.
int field(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? value : 0;
}

// A date-time value with the parameters of its line (TZID, VALUE). A date
// value (VALUE=DATE) names a date, its first moment: one written with a
// time of day ("20240331T013000") is read as its date, the time and any
// zone set aside, so that it reads as the date it is saved as. The zones
// are those of the file's reading.
ReadDate readDate(const QString& rawValue, const QString& tzid, bool valueIsDate, codec::ZoneMemo& zones) {
  const QString value = rawValue.trimmed();
  const codec::ValueForm form = codec::FormOf(value);
  if (form != codec::ValueForm::None) {
    // Shown in the local zone from here on; a bare date is local midnight.
    const QDate day = valueIsDate ? codec::DateNamed(value) : QDate();
    const fw::Ref<fw::DateTime> read = valueIsDate ? (day.isValid() ? fw::DateTime::DayStart(day) : nullptr)
                                                   : codec::DateTimeFromText(value, zones.For(value, tzid));
    // A written date or time that does not exist is refused, not guessed.
    if (!read) throw fw::InvalidArgumentException(QStringLiteral("Invalid date or time: %1").arg(value));
    return {read, form == codec::ValueForm::Date || valueIsDate};
  }
  if (!value.contains(QLatin1Char('T'))) return {fw::DateTime::Now(), false};
  // Any other layout, by character positions.
  QString s = value;
  s.remove(QLatin1Char('Z'));
  const qsizetype t = s.indexOf(QLatin1Char('T'));
  const QString datePart = s.left(t);
  const qsizetype t2 = s.indexOf(QLatin1Char('T'), t + 1);
  const QString timePart = t2 < 0 ? s.mid(t + 1) : s.mid(t + 1, t2 - t - 1);
  const int year = field(datePart.left(4)), month = field(datePart.mid(5, 2)), day = field(datePart.right(2));
  const fw::Ref<fw::DateTime> read = fw::New<fw::DateTime>(year, month, day, field(timePart.left(2)),
                                                           field(timePart.mid(3, 2)), field(timePart.right(2)));
  if (valueIsDate) return {fw::DateTime::DayStart(QDate(year, month, day)), true};
  return {read, false};
}

// The web calendar reads FREQ, INTERVAL (as a number, truncated) and UNTIL;
// a value ends at a further "=". Whether an UNTIL set the event's end.
bool applyRule(const QString& rule, KestovaCalendarEvent& event, codec::ZoneMemo& zones) {
  bool until = false;
  for (const codec::RulePart& part : codec::RuleParts(rule)) {
    const QString name = part.name.trimmed();
    const QString value = part.value.section(QLatin1Char('='), 0, 0);
    if (name.compare(QLatin1String("FREQ"), Qt::CaseInsensitive) == 0) {
      event.RepeatFrequency(stringToFrequency(value));
    } else if (name.compare(QLatin1String("INTERVAL"), Qt::CaseInsensitive) == 0) {
      bool ok = false;
      const double number = value.toDouble(&ok);
      event.RepeatPeriod(ok && std::isfinite(number) ? fw::TruncToInt64(number) : 0);
    } else if (name.compare(QLatin1String("UNTIL"), Qt::CaseInsensitive) == 0) {
      event.EndDate(readDate(value, {}, false, zones).date);
      until = true;
    }
  }
  return until;
}

}  // namespace

QString KestovaCalendar::ICSExport(const QString& uidSuffix) const {
  QStringList lines{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                    QStringLiteral("PRODID:KestovaWebCalendar")};
  for (const EventRef& event : events_) {
    if (!event) continue;
    const KestovaCalendarEvent& e = *event;
    const fw::Ref<fw::DateTime>& end = e.EndDate();
    // An all-day event ends, exclusively, at the start of the day after its
    // last day: that day's midnight, made from its date (not a day added to
    // the last day's midnight, which the clocks may have skipped).
    fw::Ref<fw::DateTime> stop = end;
    QDate after;
    if (end && e.AllDay() && e.RepeatFrequency() == Frequencies::None) {
      after = QDate(end->Year(), end->Month(), end->Day()).addDays(1);
      stop = fw::DateTime::DayStart(after);
    }
    // A series' days are wall times: its start and UNTIL keep the floating
    // form, the same days and hours in any zone. A one-off's start and end
    // go to UTC together where one of them lies in a repeated hour's later
    // pass: a floating time beside it would drift from it in another zone;
    // so do a timed one's whose floating pair would lie another span apart
    // than it lasts where no change falls then (01:30 CET to 03:30 CEST on
    // 31 March 2024 in Berlin, an hour, read in Tokyo as two).
    const bool series = e.RepeatFrequency() != Frequencies::None;
    const bool utc = !series && (codec::NeedsUtc(e.StartDate()) || codec::NeedsUtc(stop) ||
                                 (!e.AllDay() && codec::LengthInPlaceOfEnd(e.StartDate(), stop)));
    const auto text = [utc](const fw::Ref<fw::DateTime>& d) {
      return codec::DateTimeText(d, codec::DateForm::Extended, utc);
    };
    // An all-day one-off's day start as its date at 00:00, which names the
    // day's start wherever it is read, even where its clocks skip midnight
    // and its first moment reads 01:00 (which elsewhere would be an hour
    // into the day, or on a day more).
    const bool oneOffDays = e.AllDay() && !series && !utc;
    const auto dayText = [&](const fw::Ref<fw::DateTime>& d) {
      const QString midnight = oneOffDays ? codec::DayStartText(d, codec::DateForm::Extended) : QString();
      return midnight.isEmpty() ? text(d) : midnight;
    };
    const QString start = dayText(e.StartDate());
    lines << QStringLiteral("BEGIN:VEVENT")
          << QStringLiteral("UID:") + start + QStringLiteral("@") + codec::EscapeText(uidSuffix);
    if (!e.Title().isEmpty()) lines << QStringLiteral("SUMMARY:") + codec::EscapeText(e.Title());
    if (!e.Description().isEmpty()) lines << QStringLiteral("DESCRIPTION:") + codec::EscapeText(e.Description());
    if (!e.Location().isEmpty()) lines << QStringLiteral("LOCATION:") + codec::EscapeText(e.Location());
    if (!e.URL().isEmpty()) lines << QStringLiteral("URL:") + safeLink(e.URL());
    lines << QStringLiteral("COLOR:") + KestovaColors::toHex(e.BackgroundColor())
          << QStringLiteral("X-ZQMV-TEXTCOLOR:") + KestovaColors::toHex(e.TextColor())
          << QStringLiteral("X-ZQMV-BORDERCOLOR:") + KestovaColors::toHex(e.BorderColor());
    if (e.CanMove()) lines << QStringLiteral("X-ZQMV-CANMOVE:True");
    if (e.CanResize()) lines << QStringLiteral("X-ZQMV-CANRESIZE:True");
    // A line whose date is Nil is left out: there is nothing to write.
    if (e.StartDate()) lines << QStringLiteral("DTSTAMP:") + start << QStringLiteral("DTSTART:") + start;
    if (series) {
      QString rule = QStringLiteral("RRULE:FREQ=") + frequencyToString(e.RepeatFrequency()) +
                     QStringLiteral(";INTERVAL=") + QString::number(e.RepeatPeriod());
      if (end) rule += QStringLiteral(";UNTIL=") + text(end);
      lines << rule;
    } else if (end) {
      lines << QStringLiteral("DTEND:") + (after.isValid() ? dayText(stop) : text(stop));
    }
    lines << QStringLiteral("END:VEVENT");
  }
  lines << QStringLiteral("END:VCALENDAR");
  return lines.join(kCRLF);
}

void KestovaCalendar::ICSImport(const QString& text) {
  const QStringList lines = codec::UnfoldLines(text);
  codec::ZoneMemo zones;
  EventRef current;
  // The date a DTEND;VALUE=DATE names where it is written with a time, while
  // it is the event's end: the end of an all-day event, which a DTSTART
  // after it may still make this one. A timed event keeps the time.
  fw::Ref<fw::DateTime> endDate;
  for (const QString& line : lines) {
    if (line.compare(QLatin1String("BEGIN:VEVENT"), Qt::CaseInsensitive) == 0) {
      const fw::Ref<fw::DateTime> start = fw::DateTime::Now();
      current = fw::New<KestovaCalendarEvent>(QString(), start, fw::DateTime::Now());
      endDate = nullptr;
      continue;
    }
    if (line.compare(QLatin1String("END:VEVENT"), Qt::CaseInsensitive) == 0) {
      if (current && endDate && current->AllDay()) current->EndDate(endDate);
      if (current) AddEvent(current);
      current = nullptr;
      endDate = nullptr;
      continue;
    }
    if (!current) continue;
    // The colon that ends the name is the first one outside a quoted
    // parameter value.
    const std::optional<codec::ContentLine> content = codec::SplitLine(line, codec::Quoting::Quoted);
    if (!content) continue;
    const QString name = content->name.trimmed();
    const QStringList& params = content->parameters;
    const QString& value = content->value;
    const auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("DTSTART") || is("DTEND")) {
      const bool valueIsDate =
          codec::Parameter(params, "VALUE").compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0;
      const QString tzid = codec::Parameter(params, "TZID");
      if (is("DTSTART")) {
        // An all-day event starts on a date: a later DTSTART with a time of
        // an event an earlier one made all-day names its date too.
        const ReadDate read = readDate(value, tzid, valueIsDate || current->AllDay(), zones);
        current->StartDate(read.date);
        if (read.dateOnly) current->AllDay(true);
      } else {
        current->EndDate(readDate(value, tzid, false, zones).date);
        const ReadDate named = valueIsDate ? readDate(value, tzid, true, zones) : ReadDate();
        endDate = named.dateOnly ? named.date : nullptr;
      }
      continue;
    }
    // Other names with parameters are not read.
    if (!params.isEmpty()) continue;
    if (is("SUMMARY"))
      current->Title(codec::UnescapeText(value));
    else if (is("DESCRIPTION"))
      current->Description(codec::UnescapeText(value));
    else if (is("LOCATION"))
      current->Location(codec::UnescapeText(value));
    else if (is("URL"))
      current->URL(value);
    else if (is("COLOR") || is("X-ZQMV-COLOR"))
      current->BackgroundColor(KestovaColors::FromHex(value));
    else if (is("X-ZQMV-TEXTCOLOR"))
      current->TextColor(KestovaColors::FromHex(value));
    else if (is("X-ZQMV-BORDERCOLOR"))
      current->BorderColor(KestovaColors::FromHex(value));
    else if (is("X-ZQMV-CANMOVE")) {
      if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) current->CanMove(true);
    } else if (is("X-ZQMV-CANRESIZE")) {
      if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) current->CanResize(true);
    } else if (is("RRULE")) {
      if (applyRule(value, *current, zones)) endDate = nullptr;
    }
  }
}
