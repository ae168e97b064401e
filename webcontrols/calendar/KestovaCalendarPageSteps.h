#pragma once
// Where the page's occurrence script (KestovaCalendarEvents.cpp,
// kOccurrenceTemplate) puts a series' occurrences: its days, and the wall
// time it draws each at. The control asks it where a drop leaves a series
// and whether the page then draws what the control holds; the tests check
// it against their own walk of the script's loop.
//
// Days are counted from 1 January 1970 on the wall clock, wall times in
// milliseconds as fw::DateTime::WallMilliseconds counts them, in the local
// zone (the page's process runs in the program's).
//
// The script's loop: from the start's day, each step moment's add of the
// period's days, weeks, months or years to the day before, while before the
// end's day. A month or a year keeps the day of the month where the month
// has it and else takes its last day, from which the next step goes on (31
// January, 28 February, 28 March; 29 February, 28 February the next year);
// a day the local clocks skip whole (Samoa's 30 December 2011) has no
// midnight, and the page's date reads on into the next day, from which the
// next step goes on. Each occurrence is that day with the series' start's
// hour and minute set, and its end the same day with the end's, each read
// as a typed time is: one the day skips moves on by the gap (Santiago's
// 00:00 on 5 September 2027 is drawn at 01:00, Nuuk's 23:00 on 27 March
// 2027 at midnight on the 28th).

#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kestova::calendar {

// A day's length in milliseconds, the calendar's one spelling of it, and
// the day of a wall time (counted from 1 January 1970) and its time of day.
constexpr int64_t kDay = 24 * 3600 * 1000;
constexpr int64_t DayOf(int64_t wall) { return wall / kDay - (wall % kDay < 0 ? 1 : 0); }
constexpr int64_t TimeOfDay(int64_t wall) { return wall % kDay < 0 ? wall % kDay + kDay : wall % kDay; }

class PageSteps {
 public:
  using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

  // The steps of the frequency for days from first to last (where the
  // clocks skip whole days is read for those); none for a step that is
  // none of the four or does not fit.
  static std::optional<PageSteps> Of(Frequencies frequency, int64_t period, int64_t first, int64_t last);
  // The same steps made to read the days from first to last too: where the
  // clocks skip whole days is read for the days not read yet, so that one
  // walk serves every span a drop asks about.
  void Cover(int64_t first, int64_t last);

  // The day the page's date reads for a day: the next it has.
  int64_t Read(int64_t day) const;
  // The day k steps on from the page's date of day; none past the dates held.
  std::optional<int64_t> After(int64_t day, int64_t k) const;
  // The day the k-th step from the page's date of day lands on before the
  // page reads it: After's, or a day the clocks skip whole that After reads
  // on from. none past the dates held.
  std::optional<int64_t> Landing(int64_t day, int64_t k) const;
  // How many occurrences the page puts from the day `from` while before
  // the day `until`; none where they cannot be counted.
  std::optional<int64_t> Count(int64_t from, int64_t until) const;
  // Of the steps 0 .. last from the page's date of `from`, the first whose
  // day is at or after `day`, last where none is; where a step's day
  // cannot be read, the search stops at the step it stands on.
  int64_t FirstStepReaching(int64_t from, int64_t last, int64_t day) const;

  // The wall time the page draws a time of day (milliseconds, its hour and
  // minute alone count) at on a day of its steps: read as a typed time is,
  // so on by the gap where the clocks skip it, into the next day where they
  // skip the rest of the day. none beyond the moments held.
  static std::optional<int64_t> DrawnWall(int64_t day, int64_t timeOfDay);

  // The search for days the clocks skip whole looks from 1800 to 2200 only
  // (such days are the zones' history), so no page message searches
  // millions of years.
  static constexpr int64_t kFirstSearchedDay = -62091;  // 1 January 1800
  static constexpr int64_t kLastSearchedDay = 84006;    // 1 January 2200

 private:
  // j steps from day, no skipped day on the way.
  std::optional<int64_t> plain(int64_t day, int64_t j) const;
  // The number of steps from day that land on `on`; none where none does.
  std::optional<int64_t> landing(int64_t day, int64_t on) const;
  // The days from first to last that the local clocks skip whole, in order.
  static std::vector<int64_t> skippedDays(int64_t first, int64_t last);

  bool months_ = false;
  int64_t step_ = 1;  // days, or months
  int64_t first_ = 0, last_ = 0;  // the days read for skipped ones
  std::vector<int64_t> skipped_;  // in order
};

}  // namespace kestova::calendar
