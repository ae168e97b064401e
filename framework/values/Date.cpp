#include "framework/values/Date.h"

#include "framework/values/Locale.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <algorithm>

namespace fw {

namespace {

// Floor division and its non-negative remainder, for carries of negative fields.
int64_t carryDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

QLocale localeInForce() { return QLocale(Locale::Current()->Identifier()); }

// The marks that set the direction of the text around them (U+200E, U+200F,
// U+061C), which a locale's date may hold (Arabic's after each "/") and a
// user never types; and whether one of them is a right-to-left one.
bool isDirectionMark(QChar c) { return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C); }
bool holdsRightToLeftMark(const QString& text) {
  return text.contains(QChar(0x200F)) || text.contains(QChar(0x061C));
}
QString withoutDirectionMarks(QString text) {
  text.removeIf(isDirectionMark);
  return text;
}

// Every decimal digit of any script as its ASCII one: Qt reads ASCII
// digits in every locale, but not its own digits beyond the first plane
// (Chakma's, Adlam's) back.
QString asciiDigits(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    if (QChar::category(c) == QChar::Number_DecimalDigit) {
      out += QChar(u'0' + QChar::digitValue(c));
    } else if (QChar::requiresSurrogates(c)) {
      out += QChar(QChar::highSurrogate(c));
      out += QChar(QChar::lowSurrogate(c));
    } else {
      out += QChar(char16_t(c));
    }
  }
  return out;
}

// A date pattern's fields and the texts between them in the reverse order
// ("d/M/yyyy" to "yyyy/M/d"): a right-to-left date as a reader taking it
// from the left sees it, and types it.
QString reversedFields(const QString& pattern) {
  QStringList parts;
  for (qsizetype i = 0; i < pattern.size();) {
    qsizetype end = i + 1;
    if (pattern[i] == QLatin1Char('\'')) {
      // A quoted text is one part, up to its closing quote.
      while (end < pattern.size() && pattern[end] != QLatin1Char('\'')) ++end;
      end = std::min(end + 1, pattern.size());
    } else if (pattern[i].isLetter()) {
      while (end < pattern.size() && pattern[end] == pattern[i]) ++end;
    } else {
      while (end < pattern.size() && !pattern[end].isLetter() && pattern[end] != QLatin1Char('\'')) ++end;
    }
    parts.prepend(pattern.mid(i, end - i));
    i = end;
  }
  return parts.join(QString());
}

// Where the pattern's mark of the half day stands (outside quotes), and how
// many letters it takes; false when it has none.
bool markSection(const QString& pattern, qsizetype& at, qsizetype& length) {
  bool quoted = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted || (c != QLatin1Char('a') && c != QLatin1Char('A'))) continue;
    at = i;
    const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
    length = next == QLatin1Char('p') || next == QLatin1Char('P') ? 2 : 1;
    return true;
  }
  return false;
}

// A time in a pattern with a morning or evening mark, read by the mark
// found where it stands, in any case, and the rest by the pattern without
// it: Qt misses some locales' own ("অপৰাহ্ন ৯.৩০" in Assamese, Ewe's "ŊDI
// ga 12:05"). An hour past 12 is no such time.
QTime timeByMark(const QLocale& locale, const QString& text, const QString& pattern) {
  qsizetype at = -1, length = 0;
  if (!markSection(pattern, at, length)) return {};
  // The spacing stays as it was: a blank more or less is no such time.
  const QString clock = pattern.left(at) + pattern.mid(at + length);
  // The longer mark first, where one holds the other.
  const QString am = locale.amText(), pm = locale.pmText();
  const bool pmFirst = pm.size() > am.size();
  for (const bool afternoon : {pmFirst, !pmFirst}) {
    const QString& mark = afternoon ? pm : am;
    const qsizetype found = mark.isEmpty() ? -1 : text.indexOf(mark, 0, Qt::CaseInsensitive);
    if (found < 0) continue;
    const QString rest = text.left(found) + text.mid(found + mark.size());
    const QTime read = locale.toTime(rest, clock);
    if (!read.isValid() || read.hour() > 12) return {};
    return QTime(read.hour() % 12 + (afternoon ? 12 : 0), read.minute(), read.second());
  }
  return {};
}

}  // namespace

Date::Date() : Date(*DateTime::Now()) {}

Date::Date(int year, int month, int day, int hour, int minute, int second) {
  set(year, month, day, hour, minute, second);
}

Date::Date(const DateTime& moment) {
  set(moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(), moment.Second());
}

void Date::set(int year, int month, int day, int hour, int minute, int second) {
  // Time of day first: its carry is whole days.
  const int64_t seconds = int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
  const int64_t dayCarry = carryDiv(seconds, 86400);
  const int64_t timeOfDay = seconds - dayCarry * 86400;
  // Months carry into years, then days count from the month's first.
  const int64_t months = int64_t(year) * 12 + (month - 1);
  const int64_t y = carryDiv(months, 12);
  const int m = int(months - y * 12) + 1;
  const QDate date = QDate(int(y), m, 1).addDays(int64_t(day) - 1 + dayCarry);
  year_ = date.year();
  month_ = date.month();
  day_ = date.day();
  hour_ = int(timeOfDay / 3600);
  minute_ = int(timeOfDay / 60 % 60);
  second_ = int(timeOfDay % 60);
}

int Date::DayOfWeek() const { return QDate(year_, month_, day_).dayOfWeek() % 7 + 1; }

QString Date::ShortDateFormat() {
  QString format = localeInForce().dateFormat(QLocale::ShortFormat);
  // Widen a two-digit year ("yy" alone) to four digits.
  static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
  format.replace(shortYear, QStringLiteral("yyyy"));
  return format;
}

QString Date::ShortTimeFormat() { return localeInForce().timeFormat(QLocale::ShortFormat); }

QString Date::ShortDate() const { return localeInForce().toString(QDate(year_, month_, day_), ShortDateFormat()); }

QString Date::ShortTime() const { return localeInForce().toString(QTime(hour_, minute_, second_), ShortTimeFormat()); }

QString Date::SQLDate() const { return QDate(year_, month_, day_).toString(QStringLiteral("yyyy-MM-dd")); }

QString Date::SQLDateTime() const {
  return SQLDate() + QLatin1Char(' ') + QTime(hour_, minute_, second_).toString(QStringLiteral("HH:mm:ss"));
}

Ref<DateTime> Date::ToDateTime() const { return New<DateTime>(year_, month_, day_, hour_, minute_, second_); }

bool ParseDate(const QString& text, Ref<Date>& date) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  const QLocale locale = localeInForce();
  const QString pattern = Date::ShortDateFormat();
  // The pattern as written; then, where it holds direction marks, as a
  // user types what the field shows: without them, and for marks that run
  // the date right to left, also in the order it shows its fields.
  QStringList patterns{pattern};
  const QString bare = withoutDirectionMarks(pattern);
  if (bare != pattern) {
    patterns << bare;
    if (holdsRightToLeftMark(pattern)) patterns << reversedFields(bare);
  }
  QDate day;
  for (const QString& digits : {trimmed, asciiDigits(trimmed)})
    for (const QString& p : patterns) {
      if (!day.isValid()) day = locale.toDate(p == pattern ? digits : withoutDirectionMarks(digits), p);
    }
  if (!day.isValid()) {
    static const QRegularExpression sql(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (sql.match(trimmed).hasMatch()) day = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
  }
  if (!day.isValid()) return false;
  date = New<Date>(day.year(), day.month(), day.day());
  return true;
}

bool ParseShortTime(const QString& text, QTime& time) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  const QLocale locale = localeInForce();
  const QString pattern = Date::ShortTimeFormat();
  // A pattern with a mark is read by the mark alone: Qt's own reading of
  // some locales' marks reads past the end of its text (Ewe's "ŊDI ga
  // 12:05" under Qt 6.4).
  qsizetype at = -1, length = 0;
  const bool marked = markSection(pattern, at, length);
  for (const QString& digits : {trimmed, asciiDigits(trimmed)}) {
    const QTime read = marked ? timeByMark(locale, digits, pattern) : locale.toTime(digits, pattern);
    if (read.isValid()) {
      time = read;
      return true;
    }
  }
  return false;
}

}  // namespace fw
