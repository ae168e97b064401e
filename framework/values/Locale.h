#pragma once
// The user's locale as an identifier: language, an optional script and a
// region, joined by "_" or "-" ("en_US", "zh_Hant_TW", "sr-Latn", or just
// "en"). Locale::Current is the locale in force: the one a program (or a
// test) set with SetCurrent, else the default QLocale's, which is also what
// DateTime::ToString follows.

#include "framework/core/Ref.h"

#include <QString>

namespace fw {

class Locale : public Object {
 public:
  // The identifier is kept exactly as given.
  explicit Locale(const QString& identifier);

  static Ref<Locale> Current();
  // Makes locale the current one; Nil follows the default QLocale again.
  static void SetCurrent(Ref<Locale> locale);

  QString Identifier() const { return identifier_; }
  // The first day of the week in the locale's data, 1 Sunday .. 7 Saturday.
  int FirstWeekday() const;

 private:
  QString identifier_;
};

}  // namespace fw
