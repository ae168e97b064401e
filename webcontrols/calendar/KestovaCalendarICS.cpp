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

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace {

using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

const QString kCRLF = QStringLiteral("\r\n");

QString frequencyToString(Frequencies frequency) {
  switch (frequency) {
    case Frequencies::Weekly:
      return QStringLiteral("WEEKLY");
    case Frequencies::Monthly:
      return QStringLiteral("MONTHLY");
    case Frequencies::Yearly:
      return QStringLiteral("YEARLY");
    default:
      return QStringLiteral("DAILY");
  }
}

Frequencies stringToFrequency(const QString& word) {
  for (const Frequencies f : {Frequencies::Daily, Frequencies::Weekly, Frequencies::Monthly, Frequencies::Yearly})
    if (word.compare(frequencyToString(f), Qt::CaseInsensitive) == 0) return f;
  return Frequencies::None;
}

// A text value: backslash, ";", "," and line breaks escaped.
QString escapeText(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  s.replace(QLatin1Char(';'), QLatin1String("\\;"));
  s.replace(QLatin1Char(','), QLatin1String("\\,"));
  s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
  s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
  s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return s;
}

QString unescapeText(const QString& text) {
  QString s;
  s.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\\') || i + 1 == text.size()) {
      s += c;
      continue;
    }
    const QChar next = text[++i];
    if (next == QLatin1Char('n') || next == QLatin1Char('N'))
      s += QLatin1Char('\n');
    else if (next == QLatin1Char('\\') || next == QLatin1Char(';') || next == QLatin1Char(','))
      s += next;
    else
      s += QLatin1Char('\\') + QString(next);  // not an escape: kept as written
  }
  return s;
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

// A date-time value with the parameters of its line (TZID, VALUE).
ReadDate readDate(const QString& rawValue, const QString& tzid, bool valueIsDate) {
  static const QRegularExpression own(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(Z?)$"));
  static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})T(\\d{2})(\\d{2})(\\d{2})(Z?)$"));
  static const QRegularExpression dateOnly(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
  const QString value = rawValue.trimmed();
  QRegularExpressionMatch m = dateOnly.match(value);
  if (m.hasMatch()) {
    return {fw::New<fw::DateTime>(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()), true};
  }
  m = own.match(value);
  if (!m.hasMatch()) m = compact.match(value);
  if (m.hasMatch()) {
    const bool utc = !m.captured(7).isEmpty();
    QTimeZone zone;  // local
    if (utc)
      zone = QTimeZone::utc();
    else if (!tzid.isEmpty() && QTimeZone(tzid.toUtf8()).isValid())
      zone = QTimeZone(tzid.toUtf8());
    const auto read =
        fw::New<fw::DateTime>(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                              m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0, zone);
    // Shown in the local zone from here on.
    return {zone.isValid() ? fw::New<fw::DateTime>(read->SecondsFrom1970()) : read, valueIsDate};
  }
  if (!value.contains(QLatin1Char('T'))) return {fw::DateTime::Now(), false};
  // Any other layout, by character positions.
  QString s = value;
  s.remove(QLatin1Char('Z'));
  const qsizetype t = s.indexOf(QLatin1Char('T'));
  const QString datePart = s.left(t);
  const qsizetype t2 = s.indexOf(QLatin1Char('T'), t + 1);
  const QString timePart = t2 < 0 ? s.mid(t + 1) : s.mid(t + 1, t2 - t - 1);
  return {fw::New<fw::DateTime>(field(datePart.left(4)), field(datePart.mid(5, 2)), field(datePart.right(2)),
                                field(timePart.left(2)), field(timePart.mid(3, 2)), field(timePart.right(2))),
          false};
}

void applyRule(const QString& rule, KestovaCalendarEvent& event) {
  for (const QString& part : rule.split(QLatin1Char(';'))) {
    const QStringList sides = part.split(QLatin1Char('='));
    const QString name = sides.value(0).trimmed();
    const QString value = sides.value(1);
    if (name.compare(QLatin1String("FREQ"), Qt::CaseInsensitive) == 0) {
      event.RepeatFrequency(stringToFrequency(value));
    } else if (name.compare(QLatin1String("INTERVAL"), Qt::CaseInsensitive) == 0) {
      bool ok = false;
      const double number = value.toDouble(&ok);
      event.RepeatPeriod(ok && std::isfinite(number) ? int64_t(std::trunc(number)) : 0);
    } else if (name.compare(QLatin1String("UNTIL"), Qt::CaseInsensitive) == 0) {
      event.EndDate(readDate(value, {}, false).date);
    }
  }
}

// Splits a content line into its name, parameters and value; the colon
// that ends the name is the first one outside a quoted parameter value.
bool splitLine(const QString& line, QString& name, QStringList& params, QString& value) {
  bool quoted = false;
  qsizetype colon = -1;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == QLatin1Char('"'))
      quoted = !quoted;
    else if (line[i] == QLatin1Char(':') && !quoted) {
      colon = i;
      break;
    }
  }
  if (colon < 0) return false;
  params = line.left(colon).split(QLatin1Char(';'));
  name = params.takeFirst().trimmed();
  value = line.mid(colon + 1);
  return true;
}

QString param(const QStringList& params, const char* key) {
  for (const QString& p : params) {
    const qsizetype eq = p.indexOf(QLatin1Char('='));
    if (eq > 0 && p.left(eq).trimmed().compare(QLatin1String(key), Qt::CaseInsensitive) == 0) {
      QString v = p.mid(eq + 1).trimmed();
      if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
      return v;
    }
  }
  return {};
}

}  // namespace

QString KestovaCalendar::ICSExport(const QString& uidSuffix) const {
  QStringList lines{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                    QStringLiteral("PRODID:KestovaWebCalendar")};
  for (const EventRef& event : Events) {
    if (!event) continue;
    const KestovaCalendarEvent& e = *event;
    const QString start = DateToString(e.StartDate(), true);
    lines << QStringLiteral("BEGIN:VEVENT")
          << QStringLiteral("UID:") + start + QStringLiteral("@") + escapeText(uidSuffix);
    if (!e.Title().isEmpty()) lines << QStringLiteral("SUMMARY:") + escapeText(e.Title());
    if (!e.Description().isEmpty()) lines << QStringLiteral("DESCRIPTION:") + escapeText(e.Description());
    if (!e.Location().isEmpty()) lines << QStringLiteral("LOCATION:") + escapeText(e.Location());
    if (!e.URL().isEmpty()) lines << QStringLiteral("URL:") + safeLink(e.URL());
    lines << QStringLiteral("COLOR:") + KestovaColors::toHex(e.BackgroundColor())
          << QStringLiteral("X-ZQMV-TEXTCOLOR:") + KestovaColors::toHex(e.TextColor())
          << QStringLiteral("X-ZQMV-BORDERCOLOR:") + KestovaColors::toHex(e.BorderColor());
    if (e.CanMove()) lines << QStringLiteral("X-ZQMV-CANMOVE:True");
    if (e.CanResize()) lines << QStringLiteral("X-ZQMV-CANRESIZE:True");
    // A line whose date is Nil is left out: there is nothing to write.
    if (e.StartDate()) lines << QStringLiteral("DTSTAMP:") + start << QStringLiteral("DTSTART:") + start;
    const fw::Ref<fw::DateTime>& end = e.EndDate();
    if (e.RepeatFrequency() != Frequencies::None) {
      QString rule = QStringLiteral("RRULE:FREQ=") + frequencyToString(e.RepeatFrequency()) +
                     QStringLiteral(";INTERVAL=") + QString::number(e.RepeatPeriod());
      if (end) rule += QStringLiteral(";UNTIL=") + DateToString(end, true);
      lines << rule;
    } else if (end) {
      // An all-day event ends, exclusively, at the start of the day after its last day.
      const fw::Ref<fw::DateTime> stop =
          e.AllDay()
              ? fw::New<fw::DateTime>(end->Year(), end->Month(), end->Day())->AddInterval(fw::DateInterval(0, 0, 1))
              : end;
      lines << QStringLiteral("DTEND:") + DateToString(stop, true);
    }
    lines << QStringLiteral("END:VEVENT");
  }
  lines << QStringLiteral("END:VCALENDAR");
  return lines.join(kCRLF);
}

void KestovaCalendar::ICSImport(const QString& text) {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  // Logical lines: a line that starts with a blank or a tab continues the one before.
  QStringList lines;
  for (const QString& line : text.split(lineEnd)) {
    if (!lines.isEmpty() && (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))))
      lines.last() += line.mid(1);
    else
      lines << line;
  }
  EventRef current;
  for (const QString& line : lines) {
    if (line.compare(QLatin1String("BEGIN:VEVENT"), Qt::CaseInsensitive) == 0) {
      const fw::Ref<fw::DateTime> start = fw::DateTime::Now();
      current = fw::New<KestovaCalendarEvent>(QString(), start, fw::DateTime::Now());
      continue;
    }
    if (line.compare(QLatin1String("END:VEVENT"), Qt::CaseInsensitive) == 0) {
      if (current) AddEvent(current);
      current = nullptr;
      continue;
    }
    QString name, value;
    QStringList params;
    if (!current || !splitLine(line, name, params, value)) continue;
    const auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("DTSTART") || is("DTEND")) {
      const bool valueIsDate = param(params, "VALUE").compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0;
      const ReadDate read = readDate(value, param(params, "TZID"), valueIsDate);
      if (is("DTSTART")) {
        current->StartDate(read.date);
        if (read.dateOnly) current->AllDay(true);
      } else {
        current->EndDate(read.date);
      }
      continue;
    }
    // Other names with parameters are not read.
    if (!params.isEmpty()) continue;
    if (is("SUMMARY"))
      current->Title(unescapeText(value));
    else if (is("DESCRIPTION"))
      current->Description(unescapeText(value));
    else if (is("LOCATION"))
      current->Location(unescapeText(value));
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
      applyRule(value, *current);
    }
  }
}
