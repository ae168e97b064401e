#pragma once
// Date: the legacy mutable date of local calendar fields (year, month, day,
// hour, minute, second), each settable on its own. A field set outside its
// range carries into the next larger unit at once, as arithmetic on the
// wall clock: Day 32 of a 31-day month is the 1st of the next month (of a
// 30-day month the 2nd), Hour -2 is 22:00 the day before, Month 13 is
// January of the next year. Code that computes with dates field by field
// uses it; DateTime is the immutable form the controls store.
//
// The text forms follow Locale::Current: ShortDate always writes the year
// with four digits (a two-digit year reads back a century off), ShortTime is
// the locale's short time. ParseDate reads ShortDate's form back, also as a
// user types what a field shows (without the direction marks an Arabic
// date holds, or in the order a right-to-left date shows its fields), and
// ParseShortTime ShortTime's.

#include "framework/core/Ref.h"
#include "framework/values/DateTime.h"

#include <QString>

class QTime;

namespace fw {

class Date : public Object {
 public:
  // The current date and time of the clock in use (DateTime::Now).
  Date();
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  explicit Date(const DateTime& moment);

  int Year() const { return year_; }
  void Year(int value) { set(value, month_, day_, hour_, minute_, second_); }
  int Month() const { return month_; }
  void Month(int value) { set(year_, value, day_, hour_, minute_, second_); }
  int Day() const { return day_; }
  void Day(int value) { set(year_, month_, value, hour_, minute_, second_); }
  int Hour() const { return hour_; }
  void Hour(int value) { set(year_, month_, day_, value, minute_, second_); }
  int Minute() const { return minute_; }
  void Minute(int value) { set(year_, month_, day_, hour_, value, second_); }
  int Second() const { return second_; }
  void Second(int value) { set(year_, month_, day_, hour_, minute_, value); }
  // 1 = Sunday .. 7 = Saturday.
  int DayOfWeek() const;

  // The locale's short date with a four-digit year ("4/27/2022" in en_US).
  QString ShortDate() const;
  // The locale's short time ("10:17 AM" in en_US, "10:17" in de_DE).
  QString ShortTime() const;
  QString SQLDate() const;
  QString SQLDateTime() const;

  // The same fields as a DateTime in the local zone (a time that a
  // daylight-saving change skips moves forward by the gap).
  Ref<DateTime> ToDateTime() const;

  // The pattern ShortDate writes and ParseDate reads: the locale's short
  // date with its year widened to four digits; and the short time's.
  static QString ShortDateFormat();
  static QString ShortTimeFormat();

 private:
  // Stores the fields after carrying every overflow upwards.
  void set(int year, int month, int day, int hour, int minute, int second);

  int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
};

// Reads a date from text into date: the locale's short date with a four-digit
// year (ShortDate's form; where that holds direction marks, also the same
// without them, in its order or in the reverse one a right-to-left field
// shows: Arabic's "21<RLM>/1<RLM>/2027" is read from "21/1/2027" and
// "2027/1/21" too; in the locale's digits or ASCII ones) or "YYYY-MM-DD". On success
// date is a new Date at that day, 00:00:00, and the answer is True;
// otherwise date is left as it was and the answer is False (a two-digit
// year is refused: it is ambiguous).
bool ParseDate(const QString& text, Ref<Date>& date);

// Reads a time of day from text in the locale's short time (ShortTime's
// form: "9.00" in Finnish, "오전 9:00" in Korean, "٩:٣٠ م" in Arabic),
// its digits or ASCII ones. On success time holds it and the answer is
// True; otherwise time is left as it was and the answer is False.
bool ParseShortTime(const QString& text, QTime& time);

}  // namespace fw
