/*
 * Works out on which days a repeating series' occurrences fall, when a step is a fixed number of
 * days or months and the local clocks may skip some days whole. Of turns frequency and period into
 * one step length and reads the skipped days of a span, which Cover later widens. After, Landing
 * and Count then go from one skipped day to the next: landing tells whether the steps hit it, and
 * plain does the arithmetic between, so a distant occurrence needs no walk through each step.
 * Skipped days outside the span read may go unnoticed, so Cover has to come before questions about
 * later or earlier days.
 */
#include "webcontrols/calendar/KestovaCalendarPageSteps.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/values/DateTime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>

namespace kestova::calendar {

namespace {

// The Julian day number of 1 January 1970, which is day 0 here.
constexpr int64_t kJulian1970 = 2440588;

QDate dateAt(int64_t day) { return QDate::fromJulianDay(day + kJulian1970); }
int64_t dayNumber(const QDate& date) { return date.toJulianDay() - kJulian1970; }

// Months counted from January of the year 0 as the page counts years (QDate has no year 0).
std::optional<int64_t> monthIndex(int64_t day) {
  const QDate date = dateAt(day);
  if (!date.isValid()) return std::nullopt;
  // QDate goes from year -1 straight to 1. Moving -1 to 0 and -2 to -1 closes the gap, so that
  // differences of month indexes are true across it.
  const int64_t year = date.year() < 0 ? date.year() + 1 : date.year();
  return year * 12 + date.month() - 1;
}

// The inverse of monthIndex. Floor division keeps the month right below zero: index -1 is year -1,
// month -1 + 12 + 1 = 12.
QDate monthStart(int64_t index) {
  const int64_t year = fw::DateTime::FloorDiv(index, 12);
  // The lower limit leaves room for the year - 1 below to fit an int. An invalid date tells the
  // caller that the month is out of range.
  if (year < -2147483647 || year > 2147483647) return {};
  return QDate(int(year <= 0 ? year - 1 : year), int(index - year * 12 + 1), 1);
}

}  // namespace

std::optional<PageSteps> PageSteps::Of(Frequencies frequency, int64_t period, int64_t first, int64_t last) {
  PageSteps steps;
  steps.months_ = frequency == Frequencies::Monthly || frequency == Frequencies::Yearly;
  // Only two step kinds remain, days and months: every 2 weeks becomes 14 days, every 3 years 36
  // months.
  const int64_t unit = frequency == Frequencies::Yearly ? 12 : frequency == Frequencies::Weekly ? 7 : 1;
  const std::optional<int64_t> step = fw::Checked(period, fw::CheckedOp::Multiply, unit);
  // Refusing periods below 1 keeps step_ positive, which the divisions in Count and landing rely
  // on.
  if (frequency == Frequencies::None || period < 1 || !step) return std::nullopt;
  steps.step_ = *step;
  steps.skipped_ = skippedDays(first, last);
  steps.first_ = first;
  steps.last_ = last;
  return steps;
}

void PageSteps::Cover(int64_t first, int64_t last) {
  std::vector<int64_t> found;
  // Searching from the new end up to the old one keeps the span read unbroken, even when the days
  // asked for lie apart from it.
  if (first < first_) found = skippedDays(first, first_);
  if (last > last_) {
    const std::vector<int64_t> later = skippedDays(last_, last);
    found.insert(found.end(), later.begin(), later.end());
  }
  if (found.empty()) {
    first_ = std::min(first_, first);
    last_ = std::max(last_, last);
    return;
  }
  skipped_.insert(skipped_.end(), found.begin(), found.end());
  // Read, After and Landing go through the list once in rising order, so it must be sorted. The
  // searched pieces overlap at the old ends, hence the removal of duplicates.
  std::sort(skipped_.begin(), skipped_.end());
  skipped_.erase(std::unique(skipped_.begin(), skipped_.end()), skipped_.end());
  first_ = std::min(first_, first);
  last_ = std::max(last_, last);
}

int64_t PageSteps::Read(int64_t day) const {
  // One pass is enough because the list rises: with 10 and 11 both skipped, day 10 moves to 11 and
  // then to 12.
  for (const int64_t skipped : skipped_)
    if (skipped == day) ++day;
  return day;
}

std::optional<int64_t> PageSteps::After(int64_t day, int64_t k) const {
  int64_t at = Read(day);
  // Each skipped day that the steps hit shifts all the later ones. With 7-day steps from day 0,
  // day 14 skipped and k = 3, landing gives 2, the walk goes on from 15 with one step left and
  // ends at 22, not 21.
  for (const int64_t skipped : skipped_) {
    if (skipped <= at) continue;
    const std::optional<int64_t> j = landing(at, skipped);
    if (!j || *j > k) continue;
    at = Read(skipped);
    k -= *j;
  }
  return plain(at, k);
}

std::optional<int64_t> PageSteps::Landing(int64_t day, int64_t k) const {
  // With no step taken, the day itself is returned even if the clocks skip it.
  if (k == 0) return day;
  int64_t at = Read(day);
  for (const int64_t skipped : skipped_) {
    if (skipped <= at) continue;
    const std::optional<int64_t> j = landing(at, skipped);
    if (!j || *j > k) continue;
    // Differs from After only here: if the last step hits a skipped day, that day is the answer
    // and not the one it reads on to.
    if (*j == k) return skipped;
    at = Read(skipped);
    k -= *j;
  }
  return plain(at, k);
}

std::optional<int64_t> PageSteps::Count(int64_t from, int64_t until) const {
  const int64_t start = Read(from), end = Read(until);
  if (start >= end) return 0;
  // Each step goes on by at least its days or months.
  int64_t high = 0;
  if (months_) {
    const auto a = monthIndex(start), b = monthIndex(end);
    if (!a || !b) return std::nullopt;
    high = (*b - *a) / step_ + 1;
  } else {
    high = (end - start) / step_ + 1;
  }
  // The first step at or after the end's day: the occurrences before it.
  int64_t low = 0;
  // The day of step low stays before the end, that of step high at or after it. From day 0 until
  // 15 by 7, high starts at 15 / 7 + 1 = 3 and the search returns 3, for the days 0, 7 and 14.
  while (high - low > 1) {
    const int64_t middle = low + (high - low) / 2;
    const auto day = After(start, middle);
    if (!day) return std::nullopt;
    (*day < end ? low : high) = middle;
  }
  return high;
}

int64_t PageSteps::FirstStepReaching(int64_t from, int64_t last, int64_t day) const {
  int64_t low = 0, high = last;
  // Later steps never fall on earlier days, which lets the search halve the range. Step last is
  // not tested itself; it is what remains when the earlier ones fall short.
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    const auto on = After(from, middle);
    if (!on) break;
    if (*on < day)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

std::optional<int64_t> PageSteps::DrawnWall(int64_t day, int64_t timeOfDay) {
  // Seconds and below are dropped: 1845000 milliseconds are 30 minutes.
  const int64_t minutes = fw::DateTime::FloorDiv(timeOfDay, 60000);
  const QDate date = dateAt(day);
  if (!date.isValid() || minutes < 0 || minutes >= 24 * 60) return std::nullopt;
  try {
    // Going through a real moment and back to wall time is what moves a time that falls in a clock
    // gap.
    const fw::DateTime moment(date.year(), date.month(), date.day(), int(minutes / 60), int(minutes % 60));
    return fw::DateTime::WallMilliseconds(moment.MillisecondsFrom1970());
  } catch (const fw::InvalidArgumentException&) {
    return std::nullopt;
  }
}

std::optional<int64_t> PageSteps::plain(int64_t day, int64_t j) const {
  const auto by = [&](int64_t from) -> std::optional<int64_t> {
    const std::optional<int64_t> steps = fw::Checked(j, fw::CheckedOp::Multiply, step_);
    return steps ? fw::Checked(from, fw::CheckedOp::Add, *steps) : std::nullopt;
  };
  if (!months_) return by(day);
  // The day of the month changes only where a month has not got it, to
  // that month's last, so at most three times; the months' lengths come
  // round again every 400 years, so a day kept through that many steps is
  // kept for ever.
  constexpr int64_t kCycle = 4800;
  for (;;) {
    const QDate date = dateAt(day);
    const auto index = monthIndex(day);
    if (!date.isValid() || !index) return std::nullopt;
    std::optional<int64_t> shortAt;
    QDate shortMonth;
    // Every month has 28 days, so only days 29 to 31 need the search for a month too short. Three
    // monthly steps from 31 January of a common year stop at 28 February, and the two left give 28
    // April.
    if (date.day() > 28) {
      for (int64_t i = 1; i <= std::min(j, kCycle); ++i) {
        const QDate month = monthStart(*index + i * step_);
        if (!month.isValid()) return std::nullopt;
        if (month.daysInMonth() < date.day()) {
          shortAt = i;
          shortMonth = month;
          break;
        }
      }
    }
    if (!shortAt) {
      const std::optional<int64_t> to = by(*index);
      if (!to) return std::nullopt;
      const QDate month = monthStart(*to);
      if (!month.isValid()) return std::nullopt;
      return dayNumber(QDate(month.year(), month.month(), date.day()));
    }
    day = dayNumber(QDate(shortMonth.year(), shortMonth.month(), shortMonth.daysInMonth()));
    j -= *shortAt;
  }
}

std::optional<int64_t> PageSteps::landing(int64_t day, int64_t on) const {
  int64_t j = 0;
  if (months_) {
    const auto a = monthIndex(day), b = monthIndex(on);
    if (!a || !b || (*b - *a) % step_ != 0) return std::nullopt;
    j = (*b - *a) / step_;
  } else {
    if ((on - day) % step_ != 0) return std::nullopt;
    j = (on - day) / step_;
  }
  // A whole number of months only proves that the right month is reached, so the steps are really
  // taken and the day compared.
  const auto at = plain(day, j);
  if (!at || *at != on) return std::nullopt;
  return j;
}

// Each skipped day lies within a change that puts the clocks on by a day
// or more. Such changes are the zones' history (Samoa's and Tokelau's of
// 2011, Kwajalein's of 1993, Manila's of 1844).
std::vector<int64_t> PageSteps::skippedDays(int64_t first, int64_t last) {
  std::vector<int64_t> days;
  // The span is cut to the searched years, then widened by a day before and two after, so that
  // changes close to its ends are met. A span wholly outside those years comes out empty.
  first = std::max(first, kFirstSearchedDay) - 1;
  last = std::min(last, kLastSearchedDay) + 2;
  if (first >= last) return days;
  // An InvalidArgumentException ends the search, and the days found until then are returned.
  try {
    int64_t after = fw::DateTime::DayStartMilliseconds(dateAt(first));
    const int64_t until = fw::DateTime::DayStartMilliseconds(dateAt(last));
    while (after < until) {
      const auto change = fw::DateTime::NextClockChangeWithOffsets(after, until, 7 * kDay);
      if (!change) break;
      if (change->OffsetAfter - change->OffsetBefore >= kDay) {
        // The wall days just before and after the change bound the candidates. SkipsDay decides on
        // each, as the day the clocks arrive on usually exists.
        const int64_t from = DayOf(change->AtMilliseconds + change->OffsetBefore);
        const int64_t to = DayOf(change->AtMilliseconds + change->OffsetAfter);
        for (int64_t day = from; day <= to; ++day)
          if (fw::DateTime::SkipsDay(dateAt(day))) days.push_back(day);
      }
      after = change->AtMilliseconds;
    }
  } catch (const fw::InvalidArgumentException&) {
  }
  return days;
}

}  // namespace kestova::calendar
