#include "framework/values/DateTime.h"

#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace fw {

namespace {

constexpr int64_t kNanosPerMs = 1000000;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

QDateTime fromMs(int64_t ms, const QTimeZone& zone) {
  return zone.isValid() ? QDateTime::fromMSecsSinceEpoch(ms, zone) : QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

QDateTime makeMoment(QDate date, QTime time, const QTimeZone& zone) {
  auto make = [&](QTime t) { return zone.isValid() ? QDateTime(date, t, zone) : QDateTime(date, t, Qt::LocalTime); };
  QDateTime m = make(time);
  if (m.isValid()) return m;
  // A wall-clock time skipped by a daylight-saving change: read it with the
  // offset in force before the change, which moves it forward by the gap.
  const int64_t wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
  const int offset = fromMs(wall - 86400000LL, zone).offsetFromUtc();
  m = fromMs(wall - int64_t(offset) * 1000, zone);
  return m;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int nanosecond,
                   const QTimeZone& zone) {
  const QDate date(year, month, day);
  const QTime time(hour, minute, second, nanosecond >= 0 ? nanosecond / int(kNanosPerMs) : -1);
  if (!date.isValid() || !time.isValid() || nanosecond < 0 || nanosecond > 999999999)
    throw InvalidArgumentException(QStringLiteral("Invalid date or time: %1-%2-%3 %4:%5:%6.%7")
                                       .arg(year).arg(month).arg(day).arg(hour).arg(minute).arg(second).arg(nanosecond));
  moment_ = makeMoment(date, time, zone);
  extraNanos_ = nanosecond % int(kNanosPerMs);
}

DateTime::DateTime(double secondsFrom1970, const QTimeZone& zone) {
  if (!std::isfinite(secondsFrom1970)) throw InvalidArgumentException(QStringLiteral("Seconds from 1970 must be finite"));
  const double whole = std::floor(secondsFrom1970);
  int64_t nanos = std::llround((secondsFrom1970 - whole) * 1e9);
  int64_t seconds = int64_t(whole);
  if (nanos >= 1000000000) {
    ++seconds;
    nanos -= 1000000000;
  }
  moment_ = fromMs(seconds * 1000 + nanos / kNanosPerMs, zone);
  extraNanos_ = int(nanos % kNanosPerMs);
}

DateTime::DateTime(const QDateTime& moment, int extraNanoseconds)
    : moment_(moment), extraNanos_(extraNanoseconds) {
  if (!moment.isValid()) throw InvalidArgumentException(QStringLiteral("Invalid moment"));
  if (extraNanoseconds < 0 || extraNanoseconds >= kNanosPerMs)
    throw InvalidArgumentException(QStringLiteral("Sub-millisecond nanoseconds must be 0 .. 999999"));
}

Ref<DateTime> DateTime::Now() {
  // Through the clock in use, so a test's fake clock can pin the time.
  const int64_t ns = System::CurrentClock()->UnixNanoseconds();
  return New<DateTime>(fromMs(floorDiv(ns, kNanosPerMs), QTimeZone()), int(ns - floorDiv(ns, kNanosPerMs) * kNanosPerMs));
}

Ref<DateTime> DateTime::FromString(const QString& text, const QTimeZone& zone) {
  static const QRegularExpression form(QStringLiteral(
      "^(\\d{4})-(\\d{2})-(\\d{2})(?: (\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,9}))?)?)?$"));
  const QRegularExpressionMatch m = form.match(text.trimmed());
  const QDate date = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
  const int hour = m.captured(4).toInt(), minute = m.captured(5).toInt(), second = m.captured(6).toInt();
  const QString fraction = m.captured(7);
  const int nanos = fraction.isEmpty() ? 0 : (fraction + QString(9 - fraction.size(), u'0')).toInt();
  if (!date.isValid() || !QTime::isValid(hour, minute, second))
    throw UnsupportedFormatException(QStringLiteral("Not a date in the form YYYY-MM-DD [HH:MM[:SS]]: %1").arg(text));
  return New<DateTime>(date.year(), date.month(), date.day(), hour, minute, second, nanos, zone);
}

int DateTime::Year() const { return moment_.date().year(); }
int DateTime::Month() const { return moment_.date().month(); }
int DateTime::Day() const { return moment_.date().day(); }
int DateTime::Hour() const { return moment_.time().hour(); }
int DateTime::Minute() const { return moment_.time().minute(); }
int DateTime::Second() const { return moment_.time().second(); }
int DateTime::Nanosecond() const { return moment_.time().msec() * int(kNanosPerMs) + extraNanos_; }
int DateTime::DayOfWeek() const { return moment_.date().dayOfWeek() % 7 + 1; }
int DateTime::DayOfYear() const { return moment_.date().dayOfYear(); }

double DateTime::SecondsFrom1970() const {
  return double(moment_.toMSecsSinceEpoch()) / 1000.0 + double(extraNanos_) / 1e9;
}

QTimeZone DateTime::TimeZone() const { return moment_.timeZone(); }

QString DateTime::SQLDate() const {
  const QDate d = moment_.date();
  return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

QString DateTime::ToString(FormatStyles dateStyle, FormatStyles timeStyle) const {
  // The locale knows two lengths; the four styles fall on them.
  auto format = [](FormatStyles style) {
    return style == FormatStyles::Long || style == FormatStyles::Full ? QLocale::LongFormat : QLocale::ShortFormat;
  };
  const QLocale locale;
  QStringList parts;
  if (dateStyle != FormatStyles::None) parts << locale.toString(moment_.date(), format(dateStyle));
  if (timeStyle != FormatStyles::None) parts << locale.toString(moment_.time(), format(timeStyle));
  return parts.join(QLatin1Char(' '));
}

QString DateTime::ToString(const QString& pattern) const {
  // Each run of one pattern letter becomes its Qt format field; everything
  // else goes into Qt's format quoted, so no other letter means a field.
  QString qtFormat;
  auto literal = [&](const QString& text) {
    if (text.isEmpty()) return;
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    qtFormat += QLatin1Char('\'') + quoted + QLatin1Char('\'');
  };
  QString pending;  // literal text not yet written
  const qsizetype n = pattern.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = pattern[i];
    if (c == QLatin1Char('\'')) {
      if (i + 1 < n && pattern[i + 1] == QLatin1Char('\'')) {
        pending += QLatin1Char('\'');
        i += 2;
        continue;
      }
      qsizetype j = i + 1;
      while (j < n) {
        if (pattern[j] == QLatin1Char('\'')) {
          if (j + 1 < n && pattern[j + 1] == QLatin1Char('\'')) {
            pending += QLatin1Char('\'');
            j += 2;
            continue;
          }
          break;
        }
        pending += pattern[j++];
      }
      i = j + 1;
      continue;
    }
    qsizetype run = 1;
    while (i + run < n && pattern[i + run] == c) ++run;
    QString field;
    switch (c.unicode()) {
      case 'E':
        field = run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
        break;
      case 'y':
        field = run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        break;
      case 'M':
      case 'L':
        field = QString(std::min<qsizetype>(run, 4), QLatin1Char('M'));
        break;
      case 'd':
        field = run >= 2 ? QStringLiteral("dd") : QStringLiteral("d");
        break;
      case 'H':
        field = run >= 2 ? QStringLiteral("HH") : QStringLiteral("H");
        break;
      case 'h':
        field = run >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
        break;
      case 'm':
        field = run >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
        break;
      case 's':
        field = run >= 2 ? QStringLiteral("ss") : QStringLiteral("s");
        break;
      case 'a':
        field = QStringLiteral("AP");
        break;
      default:
        break;
    }
    if (field.isEmpty()) {
      pending += QString(run, c);
    } else {
      literal(pending);
      pending.clear();
      qtFormat += field;
    }
    i += run;
  }
  literal(pending);
  return QLocale().toString(moment_, qtFormat);
}

QString DateTime::SQLDateTime() const {
  const QTime t = moment_.time();
  return SQLDate() + QString::asprintf(" %02d:%02d:%02d", t.hour(), t.minute(), t.second());
}

Ref<DateTime> DateTime::AddInterval(const DateInterval& iv) const {
  // Each step of a local time converts it to UTC again (the C library's
  // time-zone rules), so parts that are 0 are not added at all.
  QDateTime m = moment_;
  if (iv.Years != 0) m = m.addYears(iv.Years);
  if (iv.Months != 0) m = m.addMonths(iv.Months);
  if (iv.Days != 0) m = m.addDays(iv.Days);
  const int64_t nanos = int64_t(extraNanos_) + iv.Nanoseconds;
  const int64_t ms = (int64_t(iv.Hours) * 3600 + int64_t(iv.Minutes) * 60 + iv.Seconds) * 1000 + floorDiv(nanos, kNanosPerMs);
  if (ms != 0) m = m.addMSecs(ms);
  return New<DateTime>(m, int(nanos - floorDiv(nanos, kNanosPerMs) * kNanosPerMs));
}

Ref<DateTime> DateTime::SubtractInterval(const DateInterval& iv) const {
  return AddInterval(DateInterval(-iv.Years, -iv.Months, -iv.Days, -iv.Hours, -iv.Minutes, -iv.Seconds, -iv.Nanoseconds));
}

}  // namespace fw
