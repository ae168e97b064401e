#include "framework/values/Date.h"

#include "framework/values/Locale.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace fw {

namespace {

// Floor division and its non-negative remainder, for carries of negative fields.
int64_t carryDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

QLocale localeInForce() { return QLocale(Locale::Current()->Identifier()); }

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
  QDate day = localeInForce().toDate(trimmed, Date::ShortDateFormat());
  if (!day.isValid()) {
    static const QRegularExpression sql(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (sql.match(trimmed).hasMatch()) day = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
  }
  if (!day.isValid()) return false;
  date = New<Date>(day.year(), day.month(), day.day());
  return true;
}

}  // namespace fw
