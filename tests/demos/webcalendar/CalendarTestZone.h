#pragma once
// The zone and locale of the web calendar window tests: Europe/Berlin (set
// before anything reads the local zone; the page processes inherit it) and
// en_US, whose two-digit short year is the trap the date fields avoid.

#include "framework/values/Locale.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>
#include <cstdint>
#include <ctime>

namespace calendarwindowtest {

inline const bool kZoneAndLocale = [] {
  kestova::test::PinProgramZone("Europe/Berlin");
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  return true;
}();

inline void UseEnglishLocale() { fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US"))); }

// Nanoseconds since 1970 of a Berlin wall-clock time.
inline int64_t BerlinNanoseconds(int year, int month, int day, int hour, int minute) {
  const QDateTime t(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
  return t.toSecsSinceEpoch() * 1000000000LL;
}

}  // namespace calendarwindowtest
