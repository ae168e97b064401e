/*
 * Finds the days on which the local zone's clock changes skip or repeat wall time, and tells
 * whether a recurring series has slots over such days. ZoneChanges splits time into a written
 * span, scanned on demand, and one cycle of days whose changes stand for the years after it;
 * findWritten sets the bounds of both and scan reads the changes of both. MidnightSlots turns an
 * event into day or month arithmetic, so that Hits can test a single day and HitsSomeCycle the
 * cycle's changes without listing slots.
 */
#include "controls/schedulingcalendar/KestovaVuvOzodoravZoneChanges.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <stdexcept>
#include <string>

// Sections:
//   Values        the values the model reads days from
//   ZoneChanges   the local zone's changes, written and of its rule's cycle
//   MidnightSlots the days a series' slots hold

namespace KestovaVuvOzodoravZones {

// ---- Values ----------------------------------------------------------------

Ref<DateTime> ShownNow(const Ref<DateTime>& value) {
  // Null passes through unchanged. A stale value is rebuilt from its instant, with the part of its
  // nanoseconds below a millisecond added back, since the millisecond count can't carry it.
  if (!value || !value->IsStale()) return value;
  return DateTime::FromMilliseconds(value->MillisecondsFrom1970(), value->Nanosecond() % 1000000);
}

// The day's midnight is read as UTC, so the local zone's own changes can't shift the result.
int64_t MidnightWall(const QDate& day) { return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(); }

// ---- ZoneChanges -----------------------------------------------------------

ZoneChanges& ZoneChanges::Known() {
  // One instance per thread, so the caches need no lock. When the rules change it is replaced by
  // one built from rules_ alone, and results read earlier no longer describe the zone.
  thread_local ZoneChanges known;
  if (known.rules_.Changed()) known = ZoneChanges(std::move(known.rules_));
  return known;
}

const std::vector<ZoneChanges::Change>& ZoneChanges::Cycle() {
  // Without a cycle start nothing is scanned and the cycle stays empty.
  if (!cycleRead_ && CycleStart()) {
    scan(*cycleStart_, *cycleStart_ + kCycleDays, cycle_);
    cycleRead_ = true;  // only once read whole: a scan that threw is tried again
  }
  return cycle_;
}

const std::vector<int64_t>& ZoneChanges::CycleDaysModulo(int64_t m) {
  if (const auto known = modulo_.find(m); known != modulo_.end()) return known->second;
  // Kept only once made whole.
  std::vector<int64_t> days;
  // Rounding down keeps the remainder within 0 to m - 1 for days before day 0 too: day -3 with m 7
  // gives -3 + 7 = 4.
  for (const Change& c : Cycle()) days.push_back(c.day - DateTime::FloorDiv(c.day, m) * m);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return modulo_.emplace(m, std::move(days)).first->second;
}

const std::vector<ZoneChanges::MonthPlace>& ZoneChanges::CycleMonthPlaces(int64_t m) {
  if (const auto known = months_.find(m); known != months_.end()) return known->second;
  // Kept only once made whole.
  std::vector<MonthPlace> places;
  for (const Change& c : Cycle()) {
    const QDate date = DateAt(c.day);
    const int64_t month = int64_t(date.year()) * 12 + date.month() - 1;
    // For 25 March 2001 and m 12, the month index is 24014 and the place is {2, 25, 31, 28}. The
    // length of the month before is kept for slots that begin there and run into this one.
    places.push_back({month - DateTime::FloorDiv(month, m) * m, date.day(), date.daysInMonth(),
                      date.addMonths(-1).daysInMonth()});
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return months_.emplace(m, std::move(places)).first->second;
}

std::vector<ZoneChanges::Change> ZoneChanges::Written(int64_t from, int64_t to) {
  findWritten();
  if (!written_) return {};
  from = std::max(from, writtenFrom_);
  // Days between the written end and the cycle's start count as written, so none falls between the
  // two.
  to = std::min(to, cycleStart_ ? *cycleStart_ - 1 : writtenTo_);
  if (from > to) return {};
  // days_ covers one unbroken range, knownFrom_ up to but not including knownTo_. A request
  // outside it also reads the gap: with 100 to 110 known, asking for 120 to 130 scans 111 to 130.
  // Each bound moves only after its scan returns, so a scan that throws leaves the range true.
  if (!known_) {
    scan(from, to + 1, days_);
    knownFrom_ = from;
    knownTo_ = to + 1;
    known_ = true;
  }
  if (from < knownFrom_) {
    scan(from, knownFrom_, days_);
    knownFrom_ = from;
  }
  if (to + 1 > knownTo_) {
    scan(knownTo_, to + 1, days_);
    knownTo_ = to + 1;
  }
  std::vector<Change> out;
  for (const Change& c : days_)
    if (c.day >= from && c.day <= to) out.push_back(c);
  // Earlier days may have been scanned later, so days_ itself is in no order.
  std::sort(out.begin(), out.end(), [](const Change& a, const Change& b) { return a.day < b.day; });
  return out;
}

void ZoneChanges::findWritten() {
  // Everything is worked out in locals first and writtenRead_ is set last, so a throw on the way
  // leaves the next call to start again.
  if (writtenRead_) return;
  const std::optional<fw::WrittenClockChanges> written = fw::LocalZoneWrittenChanges();
  const std::string ruleText = fw::LocalZoneRule();
  const std::optional<fw::ZoneRule> rule = fw::ZoneRule::Parse(ruleText);
  // A rule the C library reads in part changes the clocks where nothing
  // here looks for them.
  if (!rule && !fw::ZoneRule::ReadsAsUtc(ruleText)) throw std::runtime_error("a zone rule read in part");
  constexpr int kFirstCycleYear = 2000;
  constexpr int kLastCycleYear = 5000;
  std::optional<int64_t> cycleStart;
  int64_t writtenFrom = 0, writtenTo = 0;
  bool readBefore = written.has_value();
  if (!written && rule && rule->HasDates()) {
    // A rule alone: the C library follows it from 1970 on, and before
    // reckons its days from 1970's, so the time changes there only near
    // 1970, if at all. Those days are read as written ones; the cycle
    // starts past the first year's start, whose change, if any, is not
    // one of its copies.
    readBefore = true;
    writtenFrom = DayNumber(QDate(1, 1, 1)) - 1;
    cycleStart = DayNumber(QDate(1970, 1, 3));
    writtenTo = *cycleStart - 1;
  } else if (!written) {
    // With neither written changes nor a dated rule, there is no written span, only a cycle.
    cycleStart = DayNumber(QDate(kFirstCycleYear, 1, 1));
  } else {
    const int64_t earliest = MidnightWall(QDate(1, 1, 1)) - 2 * kMSecsPerDay;
    const int64_t latest = MidnightWall(QDate(9999, 12, 31)) + 2 * kMSecsPerDay;
    // The clamp keeps instants within two days of years 1 to 9999 before they are turned into wall
    // days.
    const auto wallDay = [&](int64_t ms) {
      return DateTime::FloorDiv(DateTime::WallMilliseconds(std::clamp(ms, earliest, latest)), kMSecsPerDay);
    };
    writtenFrom = wallDay(written->FirstMs) - 1;
    writtenTo = wallDay(written->LastMs) + 1;
    // The cycle starts on the first 1 January after the written span, but not before 2000: a span
    // ending in 2037 gives 2038. Past year 5000 there is no cycle and Written stops at writtenTo_.
    const int year = DateAt(writtenTo).year() + 1;
    if (year <= kLastCycleYear) cycleStart = DayNumber(QDate(std::max(year, kFirstCycleYear), 1, 1));
  }
  written_ = readBefore;
  if (written) {
    writtenMs_ = written->Ms;
    shiftsMs_ = written->ShiftsMs;
  }
  rule_ = rule;
  writtenFrom_ = writtenFrom;
  writtenTo_ = writtenTo;
  cycleStart_ = cycleStart;
  writtenRead_ = true;
}

std::vector<int64_t> ZoneChanges::likelyChanges(int64_t from, int64_t to) const {
  std::vector<int64_t> at;
  const auto add = [&](int64_t ms) {
    if (ms > from && ms < to) at.push_back(ms);
  };
  constexpr int64_t kWidestShift = 2 * kMSecsPerDay;
  // The binary search needs writtenMs_ in ascending order. Times up to two days outside the range
  // are looked at as well, since a shift may bring them inside.
  for (auto m = std::lower_bound(writtenMs_.begin(), writtenMs_.end(), from - kWidestShift);
       m != writtenMs_.end() && *m < to + kWidestShift; ++m) {
    add(*m);
    for (const int64_t shift : shiftsMs_) add(*m + shift);
  }
  if (rule_)
    for (int64_t year = DateAt(DateTime::FloorDiv(from, kMSecsPerDay)).year() - 1,
                 last = DateAt(DateTime::FloorDiv(to, kMSecsPerDay)).year() + 1;
         year <= last; ++year)
      for (const int64_t ms : rule_->ChangesIn(year)) add(ms);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

void ZoneChanges::scan(int64_t from, int64_t to, std::vector<Change>& out) const {
  std::vector<Change> found;
  constexpr int64_t kWeekMs = 7 * kMSecsPerDay;
  // The margin of two days on either side takes in changes whose skipped or repeated wall time
  // reaches into the range from a neighbouring day.
  const int64_t first = DateTime::DayStartMilliseconds(DateAt(from - 2)) - 1;
  const int64_t until = DateTime::DayStartMilliseconds(DateAt(to + 2));
  const std::vector<int64_t> likely = likelyChanges(first, until);
  auto next = likely.begin();
  // Each stretch ends at the next likely change, or at until. After a find, the search goes on
  // from that change to the same end, so several changes in one stretch are all met.
  for (int64_t at = first;;) {
    const int64_t end = next != likely.end() ? *next : until;
    const std::optional<DateTime::ClockChange> change = DateTime::NextClockChangeWithOffsets(at, end, kWeekMs);
    if (!change) {
      if (next == likely.end()) break;
      at = end;
      ++next;
      continue;
    }
    at = change->AtMilliseconds;
    const int64_t before = change->AtMilliseconds + change->OffsetBefore;
    const int64_t after = change->AtMilliseconds + change->OffsetAfter;
    // Clocks going forward skip wall time, counted as negative; going back repeats it, counted as
    // positive. A jump from 23:30 to 00:30 gives two entries of -1,800,000, one for each day.
    const int64_t low = std::min(before, after), high = std::max(before, after), sign = after > before ? -1 : 1;
    for (int64_t day = std::max(from, DateTime::FloorDiv(low, kMSecsPerDay));
         day < to && day <= DateTime::FloorDiv(high - 1, kMSecsPerDay); ++day) {
      const int64_t part = std::min(high, (day + 1) * kMSecsPerDay) - std::max(low, day * kMSecsPerDay);
      if (part > 0) found.push_back({day, sign * part});
    }
  }
  // Appended only when the whole scan is done, so a throw leaves out as it was.
  out.insert(out.end(), found.begin(), found.end());
}

// ---- MidnightSlots ---------------------------------------------------------

std::optional<MidnightSlots> MidnightSlots::Of(const Event& series) {
  const Ref<DateTime> start = ShownNow(series.StartDateTime()), end = ShownNow(series.EndDateTime());
  MidnightSlots taken;
  const QDate first = start->Date();
  if (first.year() < 1 || first.year() > 9999) return std::nullopt;
  taken.d0_ = DayNumber(first);
  // The number of midnights between start and end. A slot beginning on day s holds s to s + n_ -
  // 1, and one that ends on its first day holds none.
  taken.n_ = DayNumber(end->Date()) - taken.d0_;
  if (taken.n_ < 1) return std::nullopt;
  const int64_t interval = std::max<int64_t>(series.RecurrenceInterval(), 1);
  switch (series.RecurrenceFrequency()) {
    case Frequency::Daily:
      taken.step_ = interval;
      taken.offsets_ = {0};
      break;
    case Frequency::Weekly: {
      // Capped, as interval * 7 would overflow.
      taken.step_ = interval > INT64_MAX / 7 ? INT64_MAX : interval * 7;
      const int weekday = start->DayOfWeek();
      // Offsets count days from the start's weekday and come out ascending, which countsLast
      // relies on. From weekday 6, w = 2 gives (5 + 2) % 7 + 1 = 1.
      for (int w = 0; w < 7; ++w)
        if (series.RecursOnWeekday((weekday - 1 + w) % 7 + 1)) taken.offsets_.push_back(w);
      if (taken.offsets_.empty()) return std::nullopt;
      break;
    }
    case Frequency::Monthly:
    case Frequency::Yearly:
      // Months past the years a date holds: the series' one slot, its first.
      if (interval > 1000000) return std::nullopt;
      taken.months_ = true;
      taken.step_ = series.RecurrenceFrequency() == Frequency::Yearly ? interval * 12 : interval;
      taken.month0_ = monthIndex(first);
      taken.dayOfMonth_ = first.day();
      // Many months in one slot's days: looked at no further.
      if (taken.n_ > 400) return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  // Must come last, because countsLast reads the fields set above.
  taken.last_ = taken.lastSlotDay(series);
  return taken;
}

bool MidnightSlots::Hits(int64_t c) const {
  if (c < d0_) return false;
  if (!months_) {
    for (const int64_t w : offsets_) {
      const int64_t x = c - (d0_ + w);
      // Slot j begins on d0_ + w + j * step_ and holds c when j lies from jLow to jHigh. With d0_
      // 100, step 7 and n_ 2, day 108 gives 1 and 1, a hit; day 109 gives 2 and 1, none.
      const int64_t jHigh = DateTime::FloorDiv(x, step_);
      int64_t jLow = ceilDiv(x - n_ + 1, step_);
      // The series' own first slot is left out.
      if (w == 0) jLow = std::max<int64_t>(jLow, 1);
      jLow = std::max<int64_t>(jLow, 0);
      if (jLow > jHigh) continue;
      // The first of them, where it lies up to the last slot.
      const __int128 day = __int128(d0_ + w) + __int128(jLow) * step_;
      if (day <= last_) return true;
    }
    return false;
  }
  return monthsHit(c, [&](int64_t month, int64_t day) {
    return (month - month0_) % step_ == 0 && month > month0_ && day <= last_;
  });
}

bool MidnightSlots::HitsSomeCycle(ZoneChanges& zone) const {
  if (!months_) {
    // As the cycle repeats, a change day meets every remainder of step_ that agrees with it modulo
    // g, so comparing modulo g covers all the repeats. With d0_ 100, g 7 and n_ 2, remainder 3
    // gives 1, a hit, just as day 101 would. last_ plays no part here.
    const int64_t g = std::gcd(kCycleDays % step_, step_);
    const std::vector<int64_t>& days = zone.CycleDaysModulo(g);
    if (!days.empty() && n_ >= step_) return true;
    for (const int64_t w : offsets_)
      for (const int64_t r : days)
        if (floorMod(r - (d0_ + w), g) <= n_ - 1) return true;
    return false;
  }
  const int64_t g = std::gcd(kCycleMonths % step_, step_);
  if (n_ > 28) {
    for (const ZoneChanges::Change& c : zone.Cycle())
      if (monthsHit(c.day, [&](int64_t month, int64_t) { return floorMod(month - month0_, g) == 0; })) return true;
    return false;
  }
  // A slot's days reach no further back than the month before.
  for (const ZoneChanges::MonthPlace& p : zone.CycleMonthPlaces(g)) {
    // The slot begins in the change's own month, which must be long enough to have its day.
    if (p.length >= dayOfMonth_ && p.day >= dayOfMonth_ && p.day - dayOfMonth_ <= n_ - 1 &&
        floorMod(p.month - month0_, g) == 0)
      return true;
    // The slot begins in the month before: from 30 January to 2 February is 2 + 31 - 30 = 3 days,
    // so n_ must be at least 4.
    if (p.lengthBefore >= dayOfMonth_ && p.day + p.lengthBefore - dayOfMonth_ <= n_ - 1 &&
        floorMod(p.month - 1 - month0_, g) == 0)
      return true;
  }
  return false;
}

int64_t MidnightSlots::lastSlotDay(const Event& series) const {
  // INT64_MAX stands for no end. With both an end date and a count, the earlier one holds; the
  // count includes the first slot, hence count - 1.
  int64_t last = INT64_MAX;
  if (const Ref<DateTime> until = series.RecurrenceEndDateTime())
    last = DayNumber(ShownNow(until)->LocalDay());
  const int64_t count = series.RecurrenceOccurrenceCount();
  if (count > 0) last = std::min(last, countsLast(count - 1));
  return last;
}

int64_t MidnightSlots::countsLast(int64_t m) const {
  __int128 day = 0;
  if (!months_) {
    const int64_t per = int64_t(offsets_.size());
    // The slot numbered m from 0: with step 14, offsets 0 and 2 and d0_ 100, slot 3 begins on 100
    // + 14 + 2 = 116.
    day = __int128(d0_) + __int128(m / per) * step_ + offsets_[size_t(m % per)];
  } else {
    // The months that have the day come round every 4,800 months.
    const int64_t step = step_ % kCycleMonths;
    const int64_t period = dayOfMonth_ <= 28 || step == 0 ? 1 : kCycleMonths / std::gcd(step, kCycleMonths);
    std::vector<int64_t> valid;
    for (int64_t i = 0; i < period; ++i) {
      const int64_t month = month0_ + (i * step) % kCycleMonths;
      // Months too short for the day are skipped and use up no count: monthly on the 31st from
      // January, slot 1 is in March. The first month has the day, so valid is never empty.
      if (QDate(int(month / 12), int(month % 12) + 1, 1).daysInMonth() >= dayOfMonth_) valid.push_back(i);
    }
    const __int128 i = __int128(m / int64_t(valid.size())) * period + valid[size_t(m % int64_t(valid.size()))];
    const __int128 month = __int128(month0_) + i * step_;
    if (month > 9999 * 12 + 11) return INT64_MAX;
    day = DayNumber(QDate(int(month / 12), int(month % 12) + 1, dayOfMonth_));
  }
  return day > INT64_MAX / 2 ? INT64_MAX : int64_t(day);
}

}  // namespace KestovaVuvOzodoravZones
