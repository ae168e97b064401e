#include "controls/schedulingcalendar/KestovaVuvOzodoravICalendar.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "framework/core/Exceptions.h"

#include <QStringList>
#include <string>

// Sections:
//   Writing    dates, escaping, folding, the rule, the all-day end
//   Reading    dates and zones, unescaping, the rule

namespace KestovaVuvOzodoravICalendar {

using fw::DateTime;
using fw::Ref;
using Event = KestovaVuvOzodoravEvent;
using Frequencies = KestovaVuvOzodoravEvent::RecurrenceFrequencies;

// ---- Writing ---------------------------------------------------------------

namespace {
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
}  // namespace

QString Date(const Ref<DateTime>& value) {
  if (!value) return {};
  return QStringLiteral("%1").arg(value->Year(), 4, 10, QLatin1Char('0')) + twoDigits(value->Month()) +
         twoDigits(value->Day());
}

QString DateTimeText(const Ref<DateTime>& value) {
  if (!value) return {};
  return Date(value) + QLatin1Char('T') + twoDigits(value->Hour()) + twoDigits(value->Minute()) +
         twoDigits(value->Second());
}

QString EscapeText(const QString& text) {
  QString s = text;
  s.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
  s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
  s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  s.replace(QLatin1Char(';'), QLatin1String("\\;"));
  s.replace(QLatin1Char(','), QLatin1String("\\,"));
  return s;
}

QString Fold(const QString& text) {
  constexpr size_t kLine = 75;
  const QStringList pieces = text.split(QLatin1String("\r\n"));
  QString out;
  out.reserve(text.size() + text.size() / 25);
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i == pieces.size() - 1 && pieces[i].isEmpty()) break;
    // Counted in code points, so a fold never splits a surrogate pair.
    std::u32string piece = pieces[i].toStdU32String();
    while (piece.size() > kLine) {
      out += QString::fromStdU32String(piece.substr(0, kLine));
      out += QLatin1String("\r\n");
      piece = U" " + piece.substr(kLine);
    }
    out += QString::fromStdU32String(piece);
    out += QLatin1String("\r\n");
  }
  return out;
}

QString FrequencyWord(int64_t frequency) {
  switch (Frequencies(frequency)) {
    case Frequencies::Daily:
      return QStringLiteral("DAILY");
    case Frequencies::Weekly:
      return QStringLiteral("WEEKLY");
    case Frequencies::Monthly:
      return QStringLiteral("MONTHLY");
    case Frequencies::Yearly:
      return QStringLiteral("YEARLY");
    default:
      return {};
  }
}

QString WeekdayCode(int64_t weekday) {
  static const char* const kCodes[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(kCodes[weekday - 1]) : QString();
}

QString Rule(const Event& event, bool allDay) {
  QString rule = QStringLiteral("FREQ=") + FrequencyWord(int64_t(event.RecurrenceFrequency()));
  if (event.RecurrenceInterval() > 1) rule += QStringLiteral(";INTERVAL=%1").arg(event.RecurrenceInterval());
  if (event.RecurrenceOccurrenceCount() > 0) rule += QStringLiteral(";COUNT=%1").arg(event.RecurrenceOccurrenceCount());
  if (event.RecurrenceEndDateTime())
    rule += QStringLiteral(";UNTIL=") +
            (allDay ? Date(event.RecurrenceEndDateTime()) : DateTimeText(event.RecurrenceEndDateTime()));
  if (event.RecurrenceFrequency() != Frequencies::Weekly) return rule;
  QStringList codes;
  for (int day = 1; day <= 7; ++day)
    if (event.RecursOnWeekday(day)) codes << WeekdayCode(day);
  if (!codes.isEmpty()) rule += QStringLiteral(";BYDAY=") + codes.join(QLatin1Char(','));
  // Readers count weeks from Monday unless told otherwise; the calendar
  // counts them from the start's weekday. The two differ only when weeks are
  // skipped and a chosen day falls elsewhere in the start's week.
  const Ref<DateTime> start = event.StartDateTime();
  if (!start || event.RecurrenceInterval() <= 1 || start->DayOfWeek() == 2) return rule;
  for (int day = 1; day <= 7; ++day) {
    if (day != start->DayOfWeek() && event.RecursOnWeekday(day))
      return rule + QStringLiteral(";WKST=") + WeekdayCode(start->DayOfWeek());
  }
  return rule;
}

Ref<DateTime> AllDayEnd(const Ref<Event>& event) {
  if (!event || !event->StartDateTime() || !event->EndDateTime()) return nullptr;
  const DateTime& start = *event->StartDateTime();
  const DateTime& end = *event->EndDateTime();
  const Ref<DateTime> startDay = fw::New<DateTime>(start.Year(), start.Month(), start.Day());
  const Ref<DateTime> endDay = fw::New<DateTime>(end.Year(), end.Month(), end.Day());
  if (*endDay > *startDay && end.Hour() == 0 && end.Minute() == 0 && end.Second() == 0) return endDay;
  return endDay->AddInterval(fw::DateInterval(0, 0, 1));
}

// ---- Reading ---------------------------------------------------------------

namespace {

// The digits a field begins with (after an optional sign), 0 when none: a
// field that is not a number never fails, its range check rejects it.
int fieldValue(const QString& s, qsizetype from, qsizetype length) {
  const QString field = s.mid(from, length);
  qsizetype i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+')))
    negative = field[i++] == QLatin1Char('-');
  int value = 0;
  for (; i < field.size() && field[i].isDigit() && field[i].unicode() < 128; ++i)
    value = value * 10 + (field[i].unicode() - '0');
  return negative ? -value : value;
}

// Digits of a whole INTERVAL or COUNT value, held to the 64-bit range.
int64_t integerValue(const QString& s) {
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) negative = s[i++] == QLatin1Char('-');
  int64_t value = 0;
  for (; i < s.size() && s[i].unicode() >= '0' && s[i].unicode() <= '9'; ++i)
    value = value > (INT64_MAX - 9) / 10 ? INT64_MAX : value * 10 + (s[i].unicode() - '0');
  return negative ? -value : value;
}

bool endsWithZ(const QString& s) { return s.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive); }

}  // namespace

Ref<DateTime> DateTimeFromText(const QString& value, const std::optional<QTimeZone>& zone) {
  QString s = value.trimmed();
  std::optional<QTimeZone> in = zone;
  if (endsWithZ(s)) {
    s.chop(1);
    if (!in) in = QTimeZone::utc();
  }
  if (s.size() < 8) return nullptr;
  const int year = fieldValue(s, 0, 4), month = fieldValue(s, 4, 2), day = fieldValue(s, 6, 2);
  int hour = 0, minute = 0, second = 0;
  if (s.size() >= 15) {
    hour = fieldValue(s, 9, 2);
    minute = fieldValue(s, 11, 2);
    second = fieldValue(s, 13, 2);
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return nullptr;
  if (s.size() == 8) in.reset();
  try {
    if (!in) return fw::New<DateTime>(year, month, day, hour, minute, second);
    const DateTime zoned(year, month, day, hour, minute, second, 0, *in);
    return fw::New<DateTime>(zoned.SecondsFrom1970());
  } catch (const fw::InvalidArgumentException&) {
    return nullptr;
  }
}

std::optional<QTimeZone> ZoneFor(const QString& value, const QString& tzid) {
  if (endsWithZ(value.trimmed())) return QTimeZone::utc();
  const QString id = tzid.trimmed().remove(QLatin1Char('"'));
  if (id.isEmpty()) return std::nullopt;
  const QTimeZone zone(id.toUtf8());
  if (!zone.isValid()) return std::nullopt;
  return zone;
}

QString UnescapeText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const QChar next = text[i + 1];
    if (next == QLatin1Char('\\') || next == QLatin1Char(';') || next == QLatin1Char(',')) {
      out += next;
      ++i;
    } else if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
      out += QLatin1Char('\n');
      ++i;
    } else {
      out += c;  // the next character is read on its own
    }
  }
  return out;
}

int64_t Weekday(const QString& code) {
  const QString upper = code.toUpper();
  for (int day = 1; day <= 7; ++day)
    if (upper == WeekdayCode(day)) return day;
  return 0;
}

void ApplyRule(const Ref<Event>& event, const QString& rule) {
  if (!event || rule.trimmed().isEmpty()) return;
  for (const QString& part : rule.split(QLatin1Char(';'))) {
    const qsizetype equals = part.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    const QString name = part.left(equals).toUpper();
    const QString value = part.mid(equals + 1).toUpper();
    if (name == QLatin1String("FREQ")) {
      for (int64_t f = 1; f <= 4; ++f)
        if (value == FrequencyWord(f)) event->RecurrenceFrequency(Frequencies(f));
    } else if (name == QLatin1String("INTERVAL")) {
      event->RecurrenceInterval(integerValue(value));
    } else if (name == QLatin1String("COUNT")) {
      event->RecurrenceOccurrenceCount(integerValue(value));
    } else if (name == QLatin1String("UNTIL")) {
      event->RecurrenceEndDateTime(DateTimeFromText(value));
    } else if (name == QLatin1String("BYDAY")) {
      for (const QString& code : value.split(QLatin1Char(','))) {
        const int64_t day = Weekday(code);
        if (day >= 1) event->SetRecurrenceWeekday(day, true);
      }
    }
  }
}

}  // namespace KestovaVuvOzodoravICalendar
