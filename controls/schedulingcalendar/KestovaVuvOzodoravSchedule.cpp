#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravRestriction.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravZoneChanges.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LocalZone.h"
#include "framework/core/Truncate.h"
#include "framework/values/Locale.h"

#include <QDate>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Sections:
//   Series walk       the candidates of one series, the jump to the range,
//                     the ends of its occurrences
//   Range             EventsForRange and the overlap test
//   Days              day, all-day and series tests, disabled dates
//   Weeks             ISO week numbers, the locale's first weekday
//   Captions          the compact start time

namespace KestovaVuvOzodoravSchedule {

using fw::DateInterval;
using fw::DateTime;
using fw::Ref;
using Event = KestovaVuvOzodoravEvent;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;
using KestovaVuvOzodoravZones::kCycleDays;
using KestovaVuvOzodoravZones::kCycleMonths;
using KestovaVuvOzodoravZones::kMSecsPerDay;
using KestovaVuvOzodoravZones::MidnightSlots;
using KestovaVuvOzodoravZones::MidnightWall;
using KestovaVuvOzodoravZones::ShownNow;
using KestovaVuvOzodoravZones::ZoneChanges;

namespace {

// ---- Series walk -----------------------------------------------------------

constexpr int64_t kStepCap = 10000;
constexpr double kSecondsPerDay = kMSecsPerDay / 1000.0;
// A clock change forward by this many hours or more may skip a whole day;
// a daylight-saving change is never near it.
constexpr int kDaySkipHours = 12;

// Clock changes forward of many hours (across the date line), each as its
// moment and the offset in seconds before it, by zone. A zone's changes are
// looked up once for each span of time and kept: the calendar asks for the
// same spans at every paint, and listing a zone's changes costs far more
// than reading them back. The local zone's are read from the offsets the
// date-time value reads, the C library's, so every zone the C library takes
// (a POSIX rule, a zone file named by its path) is looked up alike; they
// are dropped when its rules may have changed. A zone a value is shown in
// is Qt's, and asked of Qt. One a thread, so reading them takes no lock.
class DaySkips {
 public:
  using Changes = std::map<int64_t, int>;

  static DaySkips& Known() {
    thread_local DaySkips known;
    return known;
  }

  // The changes from from to to (milliseconds since 1970) of the zone that
  // a local value, or one in a zone, is shown in; none for a fixed offset.
  Changes Between(const DateTime& value, int64_t from, int64_t to) {
    if (from > to) return {};
    if (value.IsLocal()) {
      if (localRules_.Changed()) local_ = Zone{};
      return between(local_, from, to, [](int64_t a, int64_t b, Zone& zone) { addLocal(a, b, zone); });
    }
    const QDateTime shown = value.ToQDateTime();
    if (shown.timeSpec() != Qt::TimeZone) return {};
    const QTimeZone rules = shown.timeZone();
    const QByteArray id = rules.id();
    if (id.isEmpty()) return {};
    return between(zones_[id], from, to, [&](int64_t a, int64_t b, Zone& zone) { add(rules, a, b, zone); });
  }

 private:
  struct Zone {
    bool known = false;
    int64_t from = 0, to = 0;  // the span looked up
    Changes changes;
  };

  template <typename Add>
  static Changes between(Zone& zone, int64_t from, int64_t to, Add&& add) {
    if (!zone.known || from < zone.from || to > zone.to) {
      if (!zone.known) zone.from = zone.to = from;
      if (from < zone.from) add(from, zone.from, zone);
      if (to > zone.to) add(zone.to, to, zone);
      zone.from = std::min(zone.from, from);
      zone.to = std::max(zone.to, to);
      zone.known = true;
    }
    return Changes(zone.changes.lower_bound(from), zone.changes.upper_bound(to));
  }

  static void add(const QTimeZone& rules, int64_t from, int64_t to, Zone& zone) {
    if (!rules.isValid()) return;
    const auto utc = [](int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); };
    for (const QTimeZone::OffsetData& change : rules.transitions(utc(from), utc(to))) {
      const int before = rules.offsetFromUtc(change.atUtc.addSecs(-1));
      if (change.offsetFromUtc - before >= kDaySkipHours * 3600)
        zone.changes[change.atUtc.toMSecsSinceEpoch()] = before;
    }
  }

  // The local zone's changes as the value's search finds them, read every
  // kDaySkipHours: a change forward of that many hours or more shows
  // between two readings that far apart (no zone moves its clocks a day on
  // and back within half a day).
  static void addLocal(int64_t from, int64_t to, Zone& zone) {
    constexpr int64_t kStep = kDaySkipHours * 3600000LL;
    for (auto change = DateTime::NextClockChangeWithOffsets(from, to, kStep); change;
         change = DateTime::NextClockChangeWithOffsets(change->AtMilliseconds, to, kStep))
      if (change->OffsetAfter - change->OffsetBefore >= kStep)
        zone.changes[change->AtMilliseconds] = int(change->OffsetBefore / 1000);
  }

  Zone local_;
  fw::LocalZoneRules localRules_;  // the C library's rules local_ holds for
  std::map<QByteArray, Zone> zones_;
};

// The date of a moment in the zone that ref is shown in: the local day for
// a local value.
QDate dayInZoneOf(const DateTime& moment, const DateTime& ref) {
  if (ref.IsLocal()) return moment.LocalDay();
  const QDateTime shown = ref.ToQDateTime();
  const int64_t ms = moment.MillisecondsFrom1970();
  switch (shown.timeSpec()) {
    case Qt::UTC: return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).date();
    case Qt::OffsetFromUTC: return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, shown.offsetFromUtc()).date();
    case Qt::TimeZone: return QDateTime::fromMSecsSinceEpoch(ms, shown.timeZone()).date();
    case Qt::LocalTime: break;
  }
  return moment.LocalDay();
}

// DayStart's answers for the days a series asks for, held for a run of
// days from the first asked: a walk asks for days in order, so each is read
// back from its place. The values themselves are held (they never change),
// so a day asked again is no new conversion of its moment, and the
// occurrences that start or end on it share the one value. A day beyond the
// run starts a new one, so the table stays bounded whatever ranges the
// series is walked over.
class KeptDayStarts {
 public:
  Ref<DateTime> Of(const QDate& day) {
    if (!day.isValid()) return DayStart(day);
    const int64_t jd = day.toJulianDay();
    int64_t at = jd - firstJd_;
    if (!starts_.empty() && at >= 0 && at < int64_t(starts_.size()) && starts_[size_t(at)])
      return starts_[size_t(at)];
    Ref<DateTime> start = DayStart(day);
    if (starts_.empty() || at < 0 || at >= kMostKept) {
      starts_.clear();
      firstJd_ = jd;
      at = 0;
    }
    if (at >= int64_t(starts_.size())) starts_.resize(size_t(at) + 1);
    starts_[size_t(at)] = start;
    return start;
  }
  void Clear() { starts_.clear(); }

 private:
  static constexpr int64_t kMostKept = int64_t(1) << 14;  // days
  int64_t firstJd_ = 0;
  std::vector<Ref<DateTime>> starts_;  // from firstJd_; Nil where not yet asked
};

// Slots that an override stands in for: the series and the slot's instant.
using SlotKey = std::pair<const Event*, double>;
using OverrideMap = std::map<SlotKey, const Event*>;

// The candidates of one series: the n-th is the start plus n steps, a step
// being the interval in days (daily), one day (weekly) or the interval in
// months (monthly, yearly as twelve months a year).
class SeriesWalk {
 public:
  explicit SeriesWalk(const Event& series)
      : series_(series), start_(ShownNow(series.StartDateTime())), frequency_(series.RecurrenceFrequency()) {
    const int64_t interval = series.RecurrenceInterval();
    switch (frequency_) {
      case Frequency::Daily: step_ = interval; break;
      case Frequency::Weekly: step_ = 1; break;
      case Frequency::Monthly: step_ = interval; break;
      case Frequency::Yearly: step_ = interval > INT64_MAX / 12 ? INT64_MAX : interval * 12; break;
      default: step_ = 0;  // the start's occurrence only
    }
    blockInterval_ = interval;
    if (frequency_ == Frequency::Weekly)
      for (int day = 1; day <= 7; ++day) weekdays_[size_t(day - 1)] = series.RecursOnWeekday(day);
    // An all-day series that starts where its day does starts each
    // occurrence where its own day does, not at the first day's time of
    // day (01:00 after a skipped midnight), so that a date names it.
    if (series.AllDay() && start_) {
      firstDay_ = start_->LocalDay();
      fromDayStarts_ = *start_ == *DayStart(firstDay_);
    }
  }

  bool ByMonths() const { return frequency_ == Frequency::Monthly || frequency_ == Frequency::Yearly; }
  bool OneOnly() const { return step_ == 0; }

  // The n-th candidate, or Nil past what a date interval reaches. valid is
  // False for a date its month lacks; the candidate is then that month's
  // last day, which is earlier than the slot would be and so still safe
  // for the range-end test.
  Ref<DateTime> Candidate(int64_t n, bool& valid) const {
    valid = true;
    if (n == 0) return start_;
    if (step_ > INT_MAX / n) return nullptr;
    const int offset = int(n * step_);
    if (fromDayStarts_) {
      const QDate day = ByMonths() ? firstDay_.addMonths(offset) : firstDay_.addDays(offset);
      valid = !ByMonths() || day.day() == firstDay_.day();
      return day.isValid() ? series_.SeriesDayStart(day) : nullptr;
    }
    if (!ByMonths()) return start_->AddInterval(DateInterval(0, 0, offset));
    Ref<DateTime> c = start_->AddInterval(DateInterval(0, offset));
    valid = c->Day() == start_->Day();
    return c;
  }

  // Whether the weekly filter takes candidate n: its seven-day block (from
  // the start's date, n being its calendar days since then) is one of every
  // interval-th, and its weekday is chosen.
  bool WeeklyTakes(int64_t n) const {
    if (frequency_ != Frequency::Weekly) return true;
    return (n / 7) % blockInterval_ == 0 && weekdays_[size_t(weekdayIndex(n))];
  }

  // How many of the slots a jump to candidate n passes repeat the moment of
  // the taken one before them, and so count once, in a series of count
  // instances. A candidate on a day the clocks skip is read with the offset
  // before the change, which where the clocks move on a whole day (across
  // the date line) is the next day's own moment. Only a change forward of
  // many hours does that, and only to candidates a day apart: the
  // candidates around each such change are compared, no others, and the
  // search ends where the count runs out, however far on n is.
  int64_t RepeatsBefore(int64_t n, int64_t count) const {
    if (n < 2 || count <= 0 || ByMonths() || step_ != 1) return 0;
    // Past the candidate of the slot after the count's last, what came
    // before cannot change where the series ends; each repeat found moves
    // that candidate one slot on.
    int64_t repeats = 0, searched = 1;
    while (true) {
      const int64_t last = count > INT64_MAX - 1 - repeats ? INT64_MAX : takenIndex(count + repeats);
      const int64_t to = last >= n - 1 ? n : last + 1;
      if (to <= searched) return repeats;
      repeats += repeatsIn(searched, to);
      searched = to;
    }
  }

  // The first candidate worth walking for a range starting at rangeStart,
  // and how many matching slots come before it. No slot before it can reach
  // the range: the jump stops a margin of the event's length and two days
  // (a daylight-saving day, the local date of the range start) short.
  std::pair<int64_t, int64_t> JumpTo(const DateTime& rangeStart) const {
    if (OneOnly()) return {0, 0};
    const QDate first = start_->Date();
    const QDate target = dayInZoneOf(rangeStart, *start_);
    const double length = std::max(0.0, series_.EndDateTime()->SecondsFrom1970() - start_->SecondsFrom1970());
    const int64_t marginDays = std::min<double>(std::ceil(length / kSecondsPerDay), 1e12) + 2;
    if (!ByMonths()) {
      const int64_t day = first.daysTo(target) - marginDays;
      if (day <= 0) return {0, 0};
      const int64_t n = day / step_;
      return {n, frequency_ == Frequency::Weekly ? weeklyMatchesBefore(n) : n};
    }
    const int64_t months = (int64_t(target.year()) - first.year()) * 12 + (target.month() - first.month());
    const int64_t month = months - (marginDays / 28 + 1);
    if (month <= 0) return {0, 0};
    const int64_t n = month / step_;
    return {n, monthlyMatchesBefore(n)};
  }

 private:
  int weekdayIndex(int64_t n) const { return int((start_->DayOfWeek() - 1 + n) % 7); }

  // Matching days among candidates 0 .. n-1 of a weekly series.
  int64_t weeklyMatchesBefore(int64_t n) const {
    const int64_t perBlock = std::count(weekdays_.begin(), weekdays_.end(), true);
    const int64_t fullBlocks = n / 7;
    const int64_t takenBlocks = fullBlocks == 0 ? 0 : (fullBlocks - 1) / blockInterval_ + 1;
    int64_t matches = takenBlocks * perBlock;
    for (int64_t day = fullBlocks * 7; day < n; ++day) matches += WeeklyTakes(day) ? 1 : 0;
    return matches;
  }

  // The candidate of the m-th taken slot, from 0, of a series of one-day
  // steps; INT64_MAX past reach.
  int64_t takenIndex(int64_t m) const {
    if (frequency_ != Frequency::Weekly) return m;
    std::array<int64_t, 7> days{};
    int64_t perBlock = 0;
    for (int64_t day = 0; day < 7; ++day)
      if (weekdays_[size_t(weekdayIndex(day))]) days[size_t(perBlock++)] = day;
    const int64_t block = perBlock == 0 ? INT64_MAX : m / perBlock;
    if (block > (INT64_MAX - 7) / 7 / blockInterval_) return INT64_MAX;
    return block * blockInterval_ * 7 + days[size_t(m % perBlock)];
  }

  // Taken candidates from..to-1 (from at least 1) at the moment of the
  // taken candidate just before them.
  int64_t repeatsIn(int64_t from, int64_t to) const {
    bool ignored = true;
    const Ref<DateTime> first = Candidate(from - 1, ignored), last = Candidate(to - 1, ignored);
    if (!first || !last) return 0;
    const auto same = [&](int64_t k) {
      if (!WeeklyTakes(k) || !WeeklyTakes(k + 1)) return false;
      const Ref<DateTime> a = Candidate(k, ignored), b = Candidate(k + 1, ignored);
      return a && b && MomentOf(*a) == MomentOf(*b);
    };
    const QDate day0 = start_->Date();
    int64_t repeats = 0, next = from - 1;  // the first pair not yet compared
    for (const auto& [at, before] : DaySkips::Known().Between(*start_, first->MillisecondsFrom1970() - kMSecsPerDay,
                                                              last->MillisecondsFrom1970() + kMSecsPerDay)) {
      // The candidate on the day the skipped wall times begin, and those
      // either side.
      const int64_t k = day0.daysTo(QDateTime::fromMSecsSinceEpoch(at + int64_t(before) * 1000, Qt::UTC).date());
      for (int64_t pair = std::max(next, k - 1); pair <= k + 1 && pair + 1 < to; ++pair) repeats += same(pair) ? 1 : 0;
      next = std::max(next, k + 2);
    }
    return repeats;
  }

  // Valid dates among candidates 0 .. n-1 of a monthly or yearly series.
  // Whether a month has the day repeats every 400 years (4,800 months), so
  // the candidates repeat every 4,800 / gcd(step, 4,800) steps.
  int64_t monthlyMatchesBefore(int64_t n) const {
    const int day = start_->Day();
    if (day <= 28) return n;
    const int64_t step = step_ % kCycleMonths;
    const int64_t period = step == 0 ? 1 : kCycleMonths / std::gcd(step, kCycleMonths);
    const int year = start_->Year(), month0 = start_->Month() - 1;
    auto valid = [&](int64_t i) {
      const int64_t m = month0 + (i * step) % kCycleMonths;
      return QDate(year + int(m / 12), int(m % 12) + 1, 1).daysInMonth() >= day;
    };
    int64_t perPeriod = 0, rest = 0;
    for (int64_t i = 0; i < period; ++i) {
      if (!valid(i)) continue;
      ++perPeriod;
      if (i < n % period) ++rest;
    }
    return n / period * perPeriod + rest;
  }

  const Event& series_;
  Ref<DateTime> start_;
  Frequency frequency_;
  int64_t step_ = 0;
  int64_t blockInterval_ = 1;
  std::array<bool, 7> weekdays_{};
  QDate firstDay_;  // the start's local day, for an all-day series
  bool fromDayStarts_ = false;
};

// How every occurrence of an all-day series ends, from the series' start
// and end alone (see AllDayOccurrenceEnd).
struct EndShape {
  enum class Kind { DayStarts, WallTime };
  Kind kind = Kind::WallTime;
  int64_t seconds = 0;  // the series' length in whole seconds, truncated toward zero
  int64_t days = 0;     // calendar days from the start's day to the end's
  QTime clock;          // WallTime: the end's time of day, to the second
  int64_t borrow = 0;   // WallTime: 1000 ms when the end's fraction is below the start's
};

// The length alone; the rest, which reads the local clock, apart.
EndShape lengthOf(const Ref<DateTime>& start, const Ref<DateTime>& end) {
  EndShape shape;
  shape.seconds = fw::TruncToInt64(end->SecondsFrom1970() - start->SecondsFrom1970());
  return shape;
}

void addDayPart(const DateTime& start, const DateTime& end, EndShape& shape) {
  if (end == *DayStart(end.LocalDay())) {
    shape.kind = EndShape::Kind::DayStarts;
    shape.days = start.LocalDay().daysTo(end.LocalDay());
    return;
  }
  shape.kind = EndShape::Kind::WallTime;
  shape.days = start.Date().daysTo(end.Date());
  shape.clock = QTime(end.Hour(), end.Minute(), end.Second());
  shape.borrow = end.Nanosecond() < start.Nanosecond() ? 1000 : 0;
}

// Whether start plus the series' seconds surely lies among the moments a
// DateTime holds, so that the elapsed end, when another replaces it, need
// not be worked out to raise what it would raise.
bool elapsedEndIsHeld(const DateTime& start, int64_t seconds) {
  constexpr int64_t kNear = int64_t(1) << 61;
  constexpr int64_t kLongest = int64_t(1) << 50;
  const int64_t ms = start.MillisecondsFrom1970();
  return ms < kNear && ms > -kNear && seconds < kLongest && seconds > -kLongest;
}

// The ends of the all-day occurrences of a series from one start to one end
// (see AllDayOccurrenceEnd). What they share is worked out at the first end
// asked for (so a series that makes no occurrence raises nothing). Each
// day's first instant is DayStart's own: a zone may change its clocks and
// back within a day (a POSIX rule's daylight time can last minutes), so
// the day before's start plus 24 hours, even where it reads the midnight,
// may be a second pass of it.
class SeriesEnds {
 public:
  // kept, when given, holds the days' first instants; it outlives this.
  explicit SeriesEnds(KeptDayStarts* kept = nullptr) : kept_(kept) {}

  Ref<DateTime> EndOf(const Ref<DateTime>& seriesStart, const Ref<DateTime>& seriesEnd, const Ref<DateTime>& start) {
    if (!shape_) shape_ = lengthOf(seriesStart, seriesEnd);
    const DateTime& at = *start;
    const int64_t seconds = shape_->seconds;
    // Worked out first where it might lie beyond the moments held, as it
    // always was, so such a start raises what it raised.
    if (!elapsedEndIsHeld(at, seconds)) Event::AddSeconds(at, seconds);
    if (!allDayShaped_) {
      EndShape shape = *shape_;
      addDayPart(*ShownNow(seriesStart), *ShownNow(seriesEnd), shape);
      shape_ = shape;
      allDayShaped_ = true;
    }
    if (shape_->kind == EndShape::Kind::DayStarts) {
      // Where the day as many calendar days on starts, however long the
      // days between (23 hours in spring), not a fixed number of hours on.
      const QDate end = at.LocalDay().addDays(shape_->days);
      return kept_ ? kept_->Of(end) : DayStart(end);
    }
    // The end's time of day on the date as many days on, so the occurrence
    // spans its calendar days whatever their length: 23:59:59 of a day of
    // 23 hours is that day's, not an hour into the next. Days and times are
    // the fields the values hold (no zone is read again); below a second
    // the end takes the start's, as whole seconds of the duration would.
    const QDateTime wall = QDateTime(at.Date().addDays(shape_->days), shape_->clock, Qt::UTC).addMSecs(-shape_->borrow);
    if (!wall.isValid()) return Event::AddSeconds(at, seconds);
    return fw::New<DateTime>(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(),
                             wall.time().minute(), wall.time().second(), at.Nanosecond());
  }

 private:
  std::optional<EndShape> shape_;
  bool allDayShaped_ = false;  // shape_ has its all-day part
  KeptDayStarts* kept_;
};

// Calls visit(slot) for each instance of the series' rule that may reach
// the range, in order, from the jump to the range on, until the rule ends,
// a slot lies past the range's end or visit answers False. A candidate on a
// day the clocks skip lands on the next day's moment: the same instance
// twice counts and comes once (RFC 5545 3.8.5.3).
template <typename Visit>
void walkSlots(const Event& series, const SeriesWalk& walk, const DateTime& rangeStart, const DateTime& rangeEnd,
               Visit&& visit) {
  const int64_t count = series.RecurrenceOccurrenceCount();
  const Ref<DateTime> until = series.RecurrenceEndDateTime();
  auto [n, produced] = walk.JumpTo(rangeStart);
  produced -= walk.RepeatsBefore(n, count);
  std::optional<Moment> last;
  if (n > 0 && walk.WeeklyTakes(n - 1)) {
    bool valid = true;
    if (const Ref<DateTime> before = walk.Candidate(n - 1, valid); before && valid) last = MomentOf(*before);
  }
  for (int64_t steps = 0; steps < kStepCap; ++steps, ++n) {
    if (walk.OneOnly() && n > 0) return;
    // A day the weekly filter rejects needs no date: a later candidate
    // meets the range end first.
    if (!walk.WeeklyTakes(n)) continue;
    bool valid = true;
    const Ref<DateTime> cursor = walk.Candidate(n, valid);
    if (!cursor || *cursor > rangeEnd) return;
    if (!valid) continue;
    const Moment moment = MomentOf(*cursor);
    if (last == moment) continue;
    last = moment;
    ++produced;
    if (count > 0 && produced > count) return;
    if (until && *cursor > *until) return;
    if (!visit(cursor)) return;
  }
}

void expandSeries(const Ref<Event>& series, const OverrideMap& overrides, const Ref<DateTime>& rangeStart,
                  const Ref<DateTime>& rangeEnd, EventList& out) {
  const SeriesWalk walk(*series);
  const double duration = series->EndDateTime()->SecondsFrom1970() - series->StartDateTime()->SecondsFrom1970();
  walkSlots(*series, walk, *rangeStart, *rangeEnd, [&](const Ref<DateTime>& cursor) {
    if (series->IsOccurrenceExcluded(cursor)) return true;
    if (overrides.count({series.get(), cursor->SecondsFrom1970()})) return true;
    // A slot that plainly ends before the range makes no object; the exact
    // test is on the occurrence itself.
    if (duration != 0 && cursor->SecondsFrom1970() + duration < rangeStart->SecondsFrom1970() - 1) return true;
    Ref<Event> occurrence = series->CreateOccurrence(cursor, true);
    if (EventOverlapsRange(occurrence, rangeStart, rangeEnd)) out.push_back(std::move(occurrence));
    return true;
  });
}

}  // namespace

// ---- Range -----------------------------------------------------------------

EventList EventsForRange(const EventList& events, const Ref<DateTime>& rangeStart, const Ref<DateTime>& rangeEnd) {
  EventList out;
  if (!rangeStart || !rangeEnd) return out;
  OverrideMap overrides;
  for (const Ref<Event>& e : events) {
    if (!e || !e->IsOccurrenceOverride() || !e->OriginalOccurrenceStartDateTime()) continue;
    const Ref<Event> series = e->SeriesEvent();
    overrides.emplace(SlotKey{series.get(), e->OriginalOccurrenceStartDateTime()->SecondsFrom1970()}, e.get());
  }
  for (const Ref<Event>& e : events) {
    if (!e || e->IsOccurrenceOverride()) continue;
    if (e->IsRecurring()) expandSeries(e, overrides, rangeStart, rangeEnd, out);
    else if (EventOverlapsRange(e, rangeStart, rangeEnd)) out.push_back(e);
  }
  for (const Ref<Event>& e : events)
    if (e && e->IsOccurrenceOverride() && EventOverlapsRange(e, rangeStart, rangeEnd)) out.push_back(e);
  return out;
}

bool EventOverlapsRange(const Ref<Event>& event, const Ref<DateTime>& rangeStart, const Ref<DateTime>& rangeEnd) {
  if (!event || !rangeStart || !rangeEnd) return false;
  const DateTime& start = *event->StartDateTime();
  const DateTime& end = *event->EndDateTime();
  if (start == end) return start >= *rangeStart && start <= *rangeEnd;
  return end > *rangeStart && start < *rangeEnd;
}

Ref<DateTime> AllDayOccurrenceEnd(const Ref<DateTime>& seriesStart, const Ref<DateTime>& seriesEnd,
                                  const Ref<DateTime>& start) {
  SeriesEnds alone;
  return alone.EndOf(seriesStart, seriesEnd, start);
}

struct AllDayEnds::State {
  Ref<DateTime> start, end;  // held, so no other value takes their place
  fw::LocalZoneRules zone;  // the C library's rules they were kept for
  std::optional<SeriesEnds> ends;
  KeptDayStarts endDays;   // the days the occurrences end on
  KeptDayStarts walkDays;  // the days the series' walks start them on
};

AllDayEnds::AllDayEnds() = default;
AllDayEnds::~AllDayEnds() = default;

AllDayEnds::State& AllDayEnds::current() {
  if (!state_) state_ = std::make_unique<State>();
  State& s = *state_;
  // The shape and the days' first instants hold for the local zone's rules
  // alone: those TZ names or, unset, the system's zone file.
  if (s.zone.Changed()) {
    s.ends.reset();
    s.endDays.Clear();
    s.walkDays.Clear();
  }
  return s;
}

Ref<DateTime> AllDayEnds::EndOf(const Ref<DateTime>& seriesStart, const Ref<DateTime>& seriesEnd,
                                const Ref<DateTime>& start) {
  const std::lock_guard<std::mutex> guard(lock_);
  State& s = current();
  if (!s.ends || s.start != seriesStart || s.end != seriesEnd) {
    s.ends.emplace(&s.endDays);
    s.start = seriesStart;
    s.end = seriesEnd;
  }
  return s.ends->EndOf(seriesStart, seriesEnd, start);
}

Ref<DateTime> AllDayEnds::DayStartOf(const QDate& day) {
  const std::lock_guard<std::mutex> guard(lock_);
  return current().walkDays.Of(day);
}

bool IsSeriesSlot(const Ref<Event>& series, const Ref<DateTime>& start) {
  if (!series || !start || series->IsOccurrenceOverride() || !series->IsRecurring()) return false;
  if (!series->StartDateTime() || !series->EndDateTime()) return false;
  const SeriesWalk walk(*series);
  const Moment wanted = MomentOf(*start);
  bool found = false;
  walkSlots(*series, walk, *start, *start, [&](const Ref<DateTime>& slot) {
    found = MomentOf(*slot) == wanted;
    return !found;
  });
  return found;
}

// ---- Days ------------------------------------------------------------------

Moment MomentOf(const DateTime& date) {
  return {date.MillisecondsFrom1970(), date.Nanosecond() % 1000000};
}

namespace {

// The local date and time of a moment read as if they were UTC: the moment
// plus the offset in force at it. Converting from a moment has one answer;
// converting a local time to a moment may not.
int64_t localWallMSecs(int64_t ms) { return DateTime::WallMilliseconds(ms); }


}  // namespace

Ref<DateTime> DayStart(const QDate& day) { return DateTime::DayStart(day); }

bool IsSkippedDay(const QDate& day) { return DateTime::SkipsDay(day); }

namespace {

constexpr int64_t kMSecsPerHour = 3600000;

}  // namespace

// Every day is searched hour by hour, from half a day either side, for
// each change and the moment it happens, a day of 24 hours with the same
// offset at both ends too: a zone may change its clocks and back within a
// day. A change back by d folds the moments from d before it to d after it
// onto the d hours they read.
DayFace::DayFace(const QDate& day) {
  startMs_ = DateTime::DayStartMilliseconds(day);
  endMs_ = DateTime::DayStartMilliseconds(day.addDays(1));
  start_ = DateTime::FromMilliseconds(startMs_);
  end_ = DateTime::FromMilliseconds(endMs_);
  midnight_ = MidnightWall(day);
  const int64_t last = endMs_ + 12 * kMSecsPerHour;
  for (auto change = DateTime::NextClockChangeWithOffsets(startMs_ - 12 * kMSecsPerHour, last, kMSecsPerHour); change;
       change = DateTime::NextClockChangeWithOffsets(change->AtMilliseconds, last, kMSecsPerHour)) {
    const int64_t hi = change->AtMilliseconds;  // the first moment read with the later offset
    const int64_t before = change->OffsetBefore, after = change->OffsetAfter;
    if (before <= after) continue;
    const int64_t back = before - after;
    const Fold fold{hi - back, hi + back, hi - back + before - midnight_};
    if (fold.to > startMs_ && fold.from < endMs_) folds_.push_back(fold);
  }
}

double DayFace::hoursAt(int64_t ms) const {
  // What began before the day stands where its first instant does: at 0,
  // or lower where the clocks skip its midnight.
  if (ms < startMs_) ms = startMs_;
  if (ms >= endMs_) return 24;
  int64_t at = localWallMSecs(ms) - midnight_;
  for (const Fold& f : folds_)
    if (ms >= f.from && ms < f.to) at = f.wall + (ms - f.from) / 2;
  return std::clamp(double(at) / double(kMSecsPerHour), 0.0, 24.0);
}

double DayFace::HoursAt(const DateTime& moment) const { return hoursAt(moment.MillisecondsFrom1970()); }

double DayFace::HoursAtMinute(const DateTime& moment) const {
  const int64_t ms = moment.MillisecondsFrom1970();
  const int64_t wall = localWallMSecs(ms);
  return hoursAt(ms - (wall - DateTime::FloorDiv(wall, 60000) * 60000));
}

// hoursAt never runs back over the day, so the first moment at a place is
// found by halving the day: no rule of the face is written twice.
int64_t DayFace::momentAt(double hours) const {
  if (!(hours < 24)) return endMs_ + fw::TruncToInt64(std::ceil(std::min(hours - 24, 1e6) * kMSecsPerHour));
  int64_t lo = startMs_, hi = endMs_;
  if (hours <= hoursAt(lo)) return lo;
  while (hi - lo > 1) {
    const int64_t mid = lo + (hi - lo) / 2;
    (hoursAt(mid) >= hours ? hi : lo) = mid;
  }
  return hi;
}

Ref<DateTime> DayFace::MomentAt(double hours) const { return DateTime::FromMilliseconds(momentAt(hours)); }

Ref<DateTime> DayFace::QuarterHourAt(double hours) const {
  constexpr int64_t kQuarter = 15 * 60000;
  const int64_t ms = momentAt(hours);
  const int64_t wall = localWallMSecs(ms);
  return DateTime::FromMilliseconds(std::max(startMs_, ms - (wall - DateTime::FloorDiv(wall, kQuarter) * kQuarter)));
}

std::pair<Ref<DateTime>, Ref<DateTime>> DayBounds(const QDate& day) {
  return {DayStart(day), DayStart(day.addDays(1))};
}

bool IsEventOnDate(const Ref<Event>& event, const Ref<DateTime>& date, const Ref<DateTime>& proposedEnd) {
  const auto [dayStart, dayEnd] = DayBounds(date->Date());
  const DateTime& start = *event->StartDateTime();
  const DateTime& end = proposedEnd ? *proposedEnd : *event->EndDateTime();
  if (start == end) return start >= *dayStart && start < *dayEnd;
  return start < *dayEnd && end > *dayStart;
}

bool IsAgendaAllDayEvent(const Ref<Event>& event, const Ref<DateTime>& proposedEnd) {
  if (!event) return false;
  if (event->AllDay()) return true;
  const Ref<DateTime> end = proposedEnd ? proposedEnd : event->EndDateTime();
  return end->SecondsFrom1970() - event->StartDateTime()->SecondsFrom1970() >= kSecondsPerDay;
}

namespace {

// Whether a timed series from a midnight to a midnight, written as whole
// days, reads back with the occurrences it has: each slot then lasts from
// its day's start to the start of the day as many days on as the series
// spans, where the timed series lasts as many seconds as its first (RFC
// 5545's exact duration). They differ only for a slot whose days hold a
// change of the clocks (a day of 23 or 25 hours, Samoa's skipped 30
// December 2011) or, where the first slot's did, for any other. So the
// first two taken are compared, and then the series holds whole days only
// where no other slot's days hold a change (where the first slot's held
// some, only a series of that one slot does): the changes the zone's file
// writes, up to the series' end, and those of the zone's rule after them,
// one cycle of 400 years standing for every later one, each change a day
// (held by a slot of the series there or in some later cycle) by
// arithmetic on the days. A slot whose days hold two changes that cancel
// out would keep its length; such a series stays timed too, which reads
// back the same. Decided once a series a save (ToICS).
// Whether the series' first two slots each last from their day's start as
// long as the series' first (the compare walks no more than 400 days).
bool firstSlotsWhole(const Ref<Event>& series) {
  const Ref<DateTime> start = series->StartDateTime(), end = series->EndDateTime();
  const int64_t length = end->MillisecondsFrom1970() - start->MillisecondsFrom1970();
  const SeriesWalk walk(*series);
  bool kept = true;
  int64_t seen = 0;
  walkSlots(*series, walk, *start, *DateTime::FromMilliseconds(start->MillisecondsFrom1970() + 400 * kMSecsPerDay),
            [&](const Ref<DateTime>& slot) {
              const Ref<DateTime> dayStart = DayStart(slot->LocalDay());
              const Ref<DateTime> dayEnd = AllDayOccurrenceEnd(start, end, dayStart);
              kept = dayStart->MillisecondsFrom1970() == slot->MillisecondsFrom1970() && dayEnd &&
                     dayEnd->MillisecondsFrom1970() - slot->MillisecondsFrom1970() == length;
              return kept && ++seen < 2;
            });
  return kept;
}

// The changes in [a, b] with what those before each add up to, for the
// slots of a long series.
struct SummedChanges {
  std::vector<int64_t> days, sums{0};  // sums[i]: changes before days[i]
  void Add(int64_t day, int64_t by) {
    days.push_back(day);
    sums.push_back(sums.back() + by);
  }
  int64_t Between(int64_t a, int64_t b) const {
    const auto i = std::lower_bound(days.begin(), days.end(), a) - days.begin();
    const auto j = std::upper_bound(days.begin(), days.end(), b) - days.begin();
    return sums[size_t(j)] - sums[size_t(i)];
  }
};

// The zone's changes of the clocks as a midnight series' slots meet them:
// the changes its file writes, then those of its rule, one cycle of 400
// years standing for every later one.
class SlotChanges {
 public:
  SlotChanges(ZoneChanges& zone, const MidnightSlots& taken, int64_t cycle)
      : zone_(zone), taken_(taken), cycle_(cycle), writes_(zone.Writes()) {}

  // Visits the changes on the days from a to b, in order (b no more than a
  // few cycles past a, or past the cycle's start where the zone's file
  // writes the changes before it); false where visit answers false.
  template <typename Visit>
  bool Each(int64_t a, int64_t b, Visit&& visit) const {
    if (writes_)
      for (const ZoneChanges::Change& c : zone_.Written(a, b))
        if (!visit(c)) return false;
    const int64_t low = writes_ ? std::max(a, cycle_) : a;
    for (int64_t t = DateTime::FloorDiv(low - cycle_, kPeriod); t <= DateTime::FloorDiv(b - cycle_, kPeriod); ++t)
      for (ZoneChanges::Change c : zone_.Cycle()) {
        c.day += t * kPeriod;
        if (c.day >= low && c.day <= b && !visit(c)) return false;
      }
    return true;
  }

  // What the changes on the first slot's own days add up to.
  int64_t OnTheFirstSlot() const {
    int64_t by = 0;
    Each(taken_.FirstDay(), taken_.FirstDay() + taken_.Days() - 1, [&](const ZoneChanges::Change& c) {
      by += c.by;
      return true;
    });
    return by;
  }

  // Whether no slot other than the first holds a change of the days from a
  // to b: for a long series' slot, one its days' changes add up to more
  // than none.
  bool NoneHeldBetween(int64_t a, int64_t b) const {
    if (!taken_.Long()) return Each(a, b, [&](const ZoneChanges::Change& c) { return !taken_.Hits(c.day); });
    SummedChanges all;
    Each(a - taken_.Days(), b + taken_.Days(), [&](const ZoneChanges::Change& c) {
      all.Add(c.day, c.by);
      return true;
    });
    bool keeps = true;
    Each(a, b, [&](const ZoneChanges::Change& c) {
      taken_.HoldingSlots(c.day, false, [&](int64_t day) {
        keeps = keeps && all.Between(day, day + taken_.Days() - 1) == 0;
      });
      return keeps;
    });
    return keeps;
  }

  // Whether the cycle's copies, for ever, leave no slot holding a change:
  // each slot in the window of a cycle's change, its days' changes as the
  // cycles' copies give them (those of the cycles either side too).
  bool NoneHeldInTheCycles() const {
    if (!taken_.Long()) return !taken_.HitsSomeCycle(zone_);
    SummedChanges all;
    for (int64_t t = -1; t <= 1; ++t)
      for (const ZoneChanges::Change& c : zone_.Cycle()) {
        const int64_t day = c.day + t * kPeriod;
        if (day < cycle_ - taken_.Days() || day > cycle_ + kPeriod + taken_.Days()) continue;
        all.Add(day, c.by);
      }
    for (const ZoneChanges::Change& c : zone_.Cycle()) {
      bool keeps = true;
      taken_.HoldingSlots(c.day, true, [&](int64_t day) {
        keeps = keeps && all.Between(day, day + taken_.Days() - 1) == 0;
      });
      if (!keeps) return false;
    }
    return true;
  }

  bool Writes() const { return writes_; }

 private:
  static constexpr int64_t kPeriod = kCycleDays;
  ZoneChanges& zone_;
  const MidnightSlots& taken_;
  const int64_t cycle_;
  const bool writes_;
};

// Whether a timed series from a midnight to a midnight, written as whole
// days, reads back with the occurrences it has: each slot then lasts from
// its day's start to the start of the day as many days on as the series
// spans, where the timed series lasts as many seconds as its first (RFC
// 5545's exact duration). They differ only for a slot whose days hold a
// change of the clocks (a day of 23 or 25 hours, Samoa's skipped 30
// December 2011) or, where the first slot's did, for any other. So the
// first two taken are compared, and then the series holds whole days only
// where no other slot's days hold a change (where the first slot's held
// some, only a series of that one slot does): the changes the zone's file
// writes, up to the series' end, and those of the zone's rule after them,
// one cycle of 400 years standing for every later one, each change a day
// (held by a slot of the series there or in some later cycle) by
// arithmetic on the days. A slot whose days hold two changes that cancel
// out would keep its length; such a series stays timed too, which reads
// back the same. Decided once a series a save (ToICS).
bool wholeDaysKeepSlots(const Ref<Event>& series) {
  try {
    if (!firstSlotsWhole(series)) return false;
    // A value shown in a zone of Qt's, not the local one, is not reckoned here.
    if (!series->StartDateTime()->IsLocal()) return false;
    const std::optional<MidnightSlots> taken = MidnightSlots::Of(*series);
    if (!taken) return false;
    ZoneChanges& zone = ZoneChanges::Known();
    const std::optional<int64_t> cycle = zone.CycleStart();
    // Past changes written so far on that no cycle is looked for, nothing
    // is known.
    if (!cycle) return false;
    const SlotChanges changes(zone, *taken, *cycle);
    // A change on the first slot's own days leaves whole days only to a
    // series of that one slot.
    if (changes.OnTheFirstSlot() != 0) return taken->OnlyItsFirst();
    // Up to a few cycles, one change at a time; past them, the cycle's
    // copies for ever.
    constexpr int64_t kCyclesWalked = 3;
    const int64_t from = taken->FirstDay(), to = taken->LastReached();
    const int64_t copiesFrom = changes.Writes() ? std::max(from, *cycle) : from;
    // A series without end reaches the end of the 64-bit days.
    if (fw::SubSat(to, copiesFrom) < kCyclesWalked * kCycleDays) return changes.NoneHeldBetween(from, to);
    if (changes.Writes() && !changes.NoneHeldBetween(from, *cycle - 1)) return false;
    return changes.NoneHeldInTheCycles();
  } catch (const std::exception&) {
    // What cannot be worked out (a moment beyond those held) leaves the
    // series timed, which reads back the same in any case.
  }
  return false;
}

}  // namespace

bool IsICalendarAllDayEvent(const Ref<Event>& event) {
  if (!event || !event->StartDateTime() || !event->EndDateTime()) return false;
  if (event->AllDay()) return true;
  auto atMidnight = [](const DateTime& d) { return d.Hour() == 0 && d.Minute() == 0 && d.Second() == 0; };
  const DateTime& start = *event->StartDateTime();
  const DateTime& end = *event->EndDateTime();
  if (!atMidnight(start) || !atMidnight(end) || !(end > start)) return false;
  // A series is whole days only where whole days keep its occurrences.
  return !event->IsRecurring() || event->IsOccurrenceOverride() || wholeDaysKeepSlots(event);
}

Ref<Event> OccurrenceOverrideFor(const EventList& events, const Ref<Event>& series, const Ref<DateTime>& start) {
  if (!series || !start) return nullptr;
  for (const Ref<Event>& e : events) {
    if (!e || !e->IsOccurrenceOverride() || e->SeriesEvent().get() != series.get()) continue;
    const Ref<DateTime> original = e->OriginalOccurrenceStartDateTime();
    if (original && original->SecondsFrom1970() == start->SecondsFrom1970()) return e;
  }
  return nullptr;
}

bool EventIsInRecurrenceSeries(const Ref<Event>& event, const Ref<Event>& series) {
  if (!event || !series) return false;
  return event == series || event->SeriesEvent() == series;
}

bool IsDateDisabled(const RestrictionList& restrictions, const Ref<DateTime>& date) {
  return std::any_of(restrictions.begin(), restrictions.end(), [&](const Ref<KestovaVuvOzodoravRestriction>& r) {
    return r && r->IsDisabled() && r->RestrictsDate(date);
  });
}

// ---- Weeks -----------------------------------------------------------------

int64_t IsoWeekNumberForDate(const Ref<DateTime>& date) {
  // The week of its Thursday, counted from the week holding 4 January;
  // QDate counts exactly that, on the calendar date alone.
  return date->Date().weekNumber();
}

int64_t FirstDayOfWeekForLocale(const QString& identifier) {
  static const std::array<const char*, 55> kSunday = {
      "AG", "AS", "BD", "BR", "BS", "BT", "BW", "BZ", "CA", "CO", "DM", "DO", "ET", "GT",
      "GU", "HK", "HN", "ID", "IL", "IN", "JM", "JP", "KE", "KH", "KR", "LA", "MH", "MM",
      "MO", "MT", "MX", "MZ", "NI", "NP", "PA", "PE", "PH", "PK", "PR", "PT", "PY", "SA",
      "SG", "SV", "TH", "TT", "TW", "UM", "US", "VE", "VI", "WS", "YE", "ZA", "ZW"};
  static const std::array<const char*, 14> kSaturday = {"AF", "BH", "DJ", "DZ", "EG", "IQ", "IR",
                                                        "JO", "KW", "LY", "OM", "QA", "SD", "SY"};
  const QString upper = QString(identifier).replace(QLatin1Char('_'), QLatin1Char('-')).toUpper();
  const QString region = upper.mid(upper.lastIndexOf(QLatin1Char('-')) + 1);
  if (region.size() != 2) return 1;
  auto listed = [&](const auto& codes) {
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return region == QLatin1String(c); });
  };
  if (listed(kSunday)) return 1;
  if (region == QLatin1String("MV")) return 6;
  if (listed(kSaturday)) return 7;
  return 2;
}

int64_t LocaleFirstDayOfWeek() { return FirstDayOfWeekForLocale(fw::Locale::Current()->Identifier()); }

// ---- Captions --------------------------------------------------------------

QString EventTimeCaption(const Ref<Event>& event) {
  if (!event || event->AllDay()) return QString();
  const DateTime& start = *event->StartDateTime();
  if (start.Date() != event->EndDateTime()->Date()) return QString();
  const int hour = start.Hour() % 12 == 0 ? 12 : start.Hour() % 12;
  const QString suffix = start.Hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
  if (start.Minute() == 0) return QString::number(hour) + suffix;
  return QStringLiteral("%1:%2").arg(hour).arg(start.Minute(), 2, 10, QLatin1Char('0')) + suffix;
}

}  // namespace KestovaVuvOzodoravSchedule
