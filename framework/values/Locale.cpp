/*
 * Keeps one process-wide locale; while none is set, Current builds a new object from QLocale's
 * default on each call.
 */
#include "framework/values/Locale.h"

#include <QLocale>

namespace fw {

namespace {
Ref<Locale>& chosen() {
  static Ref<Locale> locale;
  return locale;
}
}  // namespace

Locale::Locale(const QString& identifier) : identifier_(identifier) {}

Ref<Locale> Locale::Current() {
  if (chosen()) return chosen();
  return New<Locale>(QLocale().name());
}

void Locale::SetCurrent(Ref<Locale> locale) { chosen() = std::move(locale); }

// Sunday: 7 % 7 + 1 = 1; Monday gives 2.
int Locale::FirstWeekday() const {
  // Qt numbers Monday 1 .. Sunday 7.
  return int(QLocale(identifier_).firstDayOfWeek()) % 7 + 1;
}

}  // namespace fw
