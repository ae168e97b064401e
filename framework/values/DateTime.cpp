#include "framework/values/DateTime.h"

#include "framework/core/CivilDays.h"
#include "framework/core/Clock.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LocalZone.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace fw {

namespace {

constexpr int64_t kNanosPerMs = 1000000;
constexpr int64_t kMSecsPerDay = 86400000;
// How far inside the moments held the wall times held lie: wider than any
// offset from UTC a real zone has had (local mean times reach about
// 15 h 56 min).
constexpr int64_t kWidest = 18 * 3600000LL;
// Wider than any offset the C library takes (a rule's hours go to
// 24:59:59 either way): a wall time lies within it of its moments.
constexpr int64_t kWidestOffset = 25 * 3600000LL;
// The step of the moments read around a wall time, on a grid of UTC so
// that the wall times of a walk over days read the same moments. A clock
// change shows where two readings differ; a spell of an offset shorter
// than the step, begun and ended between two readings, is not seen.
constexpr int64_t kReadStep = 12 * 3600000LL;
constexpr int64_t kJulian1970 = 2440588;  // QDate(1970, 1, 1).toJulianDay()

// The moments a DateTime holds: the 64-bit milliseconds less three days at
// either end, so that a wall clock, its offset and the day either side that
// the search below reads stay inside 64 bits in every zone.
constexpr int64_t kFirstMs = std::numeric_limits<int64_t>::min() + 3 * kMSecsPerDay;
constexpr int64_t kLastMs = std::numeric_limits<int64_t>::max() - 3 * kMSecsPerDay;
// A step of more years than that takes any date held beyond them, and
// keeps Qt's sum of the years inside int.
constexpr int64_t kWidestYearStep = 600000000;

[[noreturn]] void throwBeyond() {
  throw InvalidArgumentException(QStringLiteral("The moment lies beyond the years a DateTime holds"));
}

int64_t heldMoment(int64_t ms) {
  if (ms < kFirstMs || ms > kLastMs) throwBeyond();
  return ms;
}

// The local zone's offsets from UTC as Qt and the C library give them,
// remembered for the moments asked, so that a walk over days or a search of
// wall clocks that comes back to a moment asks the C library once. Nothing
// is inferred for a moment not asked: a zone's rules may change its clocks
// and back within any span (a POSIX rule's daylight time can last a
// second), so only the C library knows the moments between two it read
// alike. What is remembered holds for the rules LocalZoneRules watches and
// is dropped once they may have changed. One a thread, so no lock; a fixed
// table where a moment has one slot, so a full table costs no clearing and
// the memory stays bounded.
// The count of changes of the local zone's rules any thread's offsets have
// seen, never 0: a local value made at one count has the fields its moment
// reads while the count stays (a change is seen at the next reading of a
// local time on any thread, before the reading).
std::atomic<uint32_t> localEpoch{1};

class LocalOffsets {
 public:
  // This thread's, emptied first if the rules may have changed since it was
  // last read.
  static LocalOffsets& Current() {
    thread_local LocalOffsets offsets;
    if (offsets.rules_.Changed()) {
      offsets.forget();
      // The C library reads its rules again only when asked (Qt asks before
      // each conversion, at the cost of a look at the zone file each time):
      // here once for each change, so the readings below need not.
      tzset();
      uint32_t epoch = localEpoch.load(std::memory_order_relaxed);
      while (!localEpoch.compare_exchange_weak(epoch, epoch == UINT32_MAX ? 1 : epoch + 1, std::memory_order_acq_rel)) {
      }
    }
    return offsets;
  }

  // Before the C library is read for an offset not kept. The same TZ text
  // need not be the rules it holds (TZ set elsewhere, tzset called, TZ put
  // back without it): with TZ set, a tzset costs a comparison of the text
  // and puts them right. With TZ unset it would look at the zone file,
  // which the rules watch at their own pace instead.
  void BeforeReading() const {
    if (rules_.TzSet()) tzset();
  }

  // The count of changes seen, once this thread has looked for one.
  static uint32_t Epoch() {
    (void)Current();
    return localEpoch.load(std::memory_order_acquire);
  }

  std::optional<int64_t> Known(int64_t ms) const {
    if (ms % kReadStep == 0) {
      const int64_t step = ms / kReadStep;
      const GridBlock* block = grid_[size_t(step >> kGridBits) & (kGridBlocks - 1)].get();
      if (block && block->first == (step >> kGridBits)) {
        const int32_t offset = block->offsets[size_t(step & (kGridSteps - 1))];
        if (offset != kUnread) return offset;
      }
    }
    if (!slots_) return std::nullopt;
    const Slot& slot = slots_[slotOf(ms)];
    if (slot.ms != ms) return std::nullopt;
    return slot.offset;
  }

  void Learn(int64_t ms, int64_t offset) {
    if (ms % kReadStep == 0 && offset > kUnread && offset <= std::numeric_limits<int32_t>::max()) {
      const int64_t step = ms / kReadStep;
      auto& block = grid_[size_t(step >> kGridBits) & (kGridBlocks - 1)];
      if (!block) block = std::make_unique<GridBlock>();
      if (block->first != (step >> kGridBits)) {
        block->first = step >> kGridBits;
        std::fill_n(block->offsets, kGridSteps, kUnread);
      }
      block->offsets[size_t(step & (kGridSteps - 1))] = int32_t(offset);
      return;
    }
    if (!slots_) slots_ = std::make_unique<Slot[]>(kSlots);
    slots_[slotOf(ms)] = Slot{ms, offset};
  }

 private:
  // No moment held is the least 64-bit value, so it marks a free slot.
  struct Slot {
    int64_t ms = std::numeric_limits<int64_t>::min();
    int64_t offset = 0;
  };
  // 32,768 slots (512 KB, made at the first moment learnt): the first
  // instants of the tens of thousands of days a view of long series asks
  // at every paint stay in them.
  static constexpr int kSlotBits = 15;
  static constexpr size_t kSlots = size_t(1) << kSlotBits;

  // Moments asked are mostly whole minutes or days apart: a multiplicative
  // hash spreads them over the table.
  static size_t slotOf(int64_t ms) { return size_t((uint64_t(ms) * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits)); }

  // The readings on the grid of kReadStep that every wall time's search
  // makes, held apart: a walk over years reads each of them again at every
  // pass, and in the table above they would push each other out. Blocks of
  // consecutive steps, each in the place its first step gives (so about 90
  // years of steps are held at once, about 256 KB at most), an offset left
  // unread marked by the least 32-bit value (no offset the C library gives
  // is that far).
  static constexpr int kGridBits = 9;
  static constexpr int64_t kGridSteps = int64_t(1) << kGridBits;
  static constexpr size_t kGridBlocks = 128;
  static constexpr int32_t kUnread = std::numeric_limits<int32_t>::min();
  struct GridBlock {
    int64_t first = std::numeric_limits<int64_t>::min();  // the block's number: its first step over kGridSteps
    int32_t offsets[kGridSteps];
  };

  void forget() {
    if (slots_) std::fill_n(slots_.get(), kSlots, Slot{});
    for (auto& block : grid_)
      if (block) block->first = std::numeric_limits<int64_t>::min();
  }

  std::unique_ptr<Slot[]> slots_;  // made at the first moment learnt
  std::unique_ptr<GridBlock> grid_[kGridBlocks];  // each made at its first reading
  LocalZoneRules rules_;
};

// The local wall clock at moment ms as Qt's local time gives it: the C
// library's fields for its second, the milliseconds kept. Read without
// tzset, which the offsets kept call once for each change of the rules
// (and with TZ set before an operation's first reading); through Qt where the C library has no fields for the second.
int64_t localWall(int64_t ms) {
  const int64_t seconds = DateTime::FloorDiv(ms, 1000);
  const time_t t = time_t(seconds);
  std::tm fields{};
  if (!localtime_r(&t, &fields)) {
    const QDateTime q = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    return (q.date().toJulianDay() - kJulian1970) * kMSecsPerDay + q.time().msecsSinceStartOfDay();
  }
  const int64_t days = DaysFromCivil(int64_t(fields.tm_year) + 1900, fields.tm_mon + 1, fields.tm_mday);
  return ((days * 24 + fields.tm_hour) * 60 + fields.tm_min) * 60000 + int64_t(fields.tm_sec) * 1000 +
         (ms - seconds * 1000);
}

// Where a DateTime's fields are read: the local zone (Qt::LocalTime, the C
// library's rules), or a zone, a fixed offset or UTC as a Qt value holds it.
// Every conversion goes from a moment to its fields, never the other way,
// so none depends on what was converted before.
class Shown {
 public:
  explicit Shown(const QTimeZone& zone) : spec_(zone.isValid() ? Qt::TimeZone : Qt::LocalTime), zone_(zone) {}
  explicit Shown(const QDateTime& like) : spec_(like.timeSpec()) {
    if (spec_ == Qt::TimeZone) zone_ = like.timeZone();
    if (spec_ == Qt::OffsetFromUTC) offset_ = like.offsetFromUtc();
  }

  bool IsLocal() const { return spec_ == Qt::LocalTime; }
  // What a value shown here keeps of the local zone's rules: the count of
  // their changes for the local zone, 0 for another. Read before the
  // fields, so a change between the two makes the value look stale, never
  // the other way.
  uint32_t EpochOf() const { return IsLocal() ? LocalOffsets::Epoch() : 0; }

  // The fields at moment ms: a Qt value in the zone, or for the local zone
  // its wall clock as a UTC value, read from the offsets kept (a local Qt
  // value would ask the C library again, and with TZ unset look at the
  // zone file, at every conversion).
  QDateTime At(int64_t ms) const {
    switch (spec_) {
      case Qt::UTC: return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
      case Qt::OffsetFromUTC: return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset_);
      case Qt::TimeZone: return QDateTime::fromMSecsSinceEpoch(ms, zone_);
      case Qt::LocalTime: break;
    }
    return QDateTime::fromMSecsSinceEpoch(WallAt(ms), Qt::UTC);
  }

  // The wall clock at moment ms, as the milliseconds a UTC clock showing the
  // same fields would count. The local zone's offset at a moment is read
  // once while its rules stay (checked once for each Shown: a DateTime's
  // one operation).
  int64_t WallAt(int64_t ms) const {
    if (spec_ != Qt::LocalTime) return WallOf(At(ms));
    if (!local_) local_ = &LocalOffsets::Current();
    if (const auto offset = local_->Known(ms)) return ms + *offset;
    if (!reading_) {
      local_->BeforeReading();
      reading_ = true;
    }
    const int64_t wall = localWall(ms);
    local_->Learn(ms, wall - ms);
    return wall;
  }
  static int64_t WallOf(const QDateTime& m) { return WallOf(m.date(), m.time()); }
  static int64_t WallOf(QDate date, QTime time) {
    return (date.toJulianDay() - kJulian1970) * kMSecsPerDay + time.msecsSinceStartOfDay();
  }

  int64_t OffsetAt(int64_t ms) const { return WallAt(ms) - ms; }

  // The first moment after `after`, up to `until`, whose offset differs
  // from the one a millisecond before it, as readings show it: at `after`,
  // at the multiples of step after it and at `until`, the change found by
  // halving between the first two that differ (so a spell of an offset
  // shorter than the step, begun and ended between two readings, is not
  // seen). None where all read alike.
  std::optional<DateTime::ClockChange> NextChange(int64_t after, int64_t until, int64_t step) const {
    if (until <= after) return std::nullopt;
    const int64_t offset = OffsetAt(after);
    int64_t lo = after;
    for (int64_t at = DateTime::FloorDiv(after, step) * step;;) {
      const auto next = fw::Checked(at, fw::CheckedOp::Add, step);
      const int64_t hi0 = next && *next <= until ? *next : until;
      at = hi0;
      if (OffsetAt(hi0) != offset) {
        int64_t hi = hi0;
        while (hi - lo > 1) {
          const int64_t mid = lo + (hi - lo) / 2;
          (OffsetAt(mid) == offset ? lo : hi) = mid;
        }
        // lo, a millisecond before hi, reads the offset the search began with.
        return DateTime::ClockChange{hi, offset, OffsetAt(hi)};
      }
      if (hi0 == until) return std::nullopt;
      lo = hi0;
    }
  }

  // What the clocks make of a wall time: its first two passes, earliest
  // first (none where a change skips it, two or more where the clocks go
  // back over it); and where it has none, the first moment whose clock
  // reads later and the offset in force just before that moment.
  struct Readings {
    std::optional<int64_t> first, second;
    int64_t later = 0;
    int64_t offsetBefore = 0;
  };
  Readings Read(int64_t wall) const {
    Readings found;
    if (spec_ == Qt::UTC || spec_ == Qt::OffsetFromUTC) {
      found.first = wall - (spec_ == Qt::UTC ? 0 : int64_t(offset_) * 1000);
      return found;
    }
    // Runs of one offset over every moment whose clock can read wall, each
    // run's first moment the change found after the run before.
    struct Run {
      int64_t from, offset;
    };
    constexpr int kMostRuns = 32;  // far more changes than two days hold
    Run runs[kMostRuns];
    int count = 0;
    const int64_t from = DateTime::FloorDiv(wall - kWidestOffset, kReadStep) * kReadStep;
    const int64_t to = -DateTime::FloorDiv(-(wall + kWidestOffset), kReadStep) * kReadStep;
    runs[count++] = Run{from, OffsetAt(from)};
    while (count < kMostRuns) {
      const std::optional<DateTime::ClockChange> change = NextChange(runs[count - 1].from, to, kReadStep);
      if (!change) break;
      runs[count++] = Run{change->AtMilliseconds, change->OffsetAfter};
    }
    bool later = false;
    for (int i = 0; i < count; ++i) {
      const int64_t end = i + 1 < count ? runs[i + 1].from : to + 1;  // past the run's last moment
      const int64_t t = wall - runs[i].offset;
      if (t >= runs[i].from && t < end) {
        (found.first ? found.second : found.first) = t;
        if (found.second) break;
      } else if (!later && i > 0 && !found.first && runs[i].from + runs[i].offset > wall &&
                 runs[i].from - 1 + runs[i - 1].offset < wall) {
        later = true;
        found.later = runs[i].from;
        found.offsetBefore = runs[i - 1].offset;
      }
    }
    return found;
  }

  // The moment of a wall time by the rule: its first pass, or, where a
  // change skips it, the wall time read with the offset just before the
  // change (found where the clock first passes it).
  int64_t MomentOf(int64_t wall) const {
    const Readings found = Read(wall);
    return found.first ? *found.first : wall - found.offsetBefore;
  }
  // The first pass of wall, or where a change skips it, the first moment
  // whose wall clock reads later.
  int64_t FirstFrom(int64_t wall) const {
    const Readings found = Read(wall);
    return found.first ? *found.first : found.later;
  }

 private:
  Qt::TimeSpec spec_;
  QTimeZone zone_;
  int offset_ = 0;
  mutable LocalOffsets* local_ = nullptr;  // the local zone's offsets known, once checked
  mutable bool reading_ = false;           // the C library made ready to read, once
};

// The wall clock of date and time as Shown counts it, where its moments are
// held; else InvalidArgumentException.
int64_t heldWall(QDate date, QTime time) {
  const auto day = fw::Checked(date.toJulianDay() - kJulian1970, fw::CheckedOp::Multiply, kMSecsPerDay);
  const auto wall = day ? fw::Checked(*day, fw::CheckedOp::Add, int64_t(time.msecsSinceStartOfDay())) : std::nullopt;
  if (!wall || *wall < kFirstMs + kWidest || *wall > kLastMs - kWidest) throwBeyond();
  return *wall;
}

// date.addMonths for any count a DateInterval's negation gives. Qt sums the
// months in int, which a count near int's ends overflows: such a count goes
// as whole years and the months left from the 1st, so no step clips the day.
QDate addMonths64(QDate date, int64_t months) {
  if (months > -(int64_t(1) << 30) && months < (int64_t(1) << 30)) return date.addMonths(int(months));
  const int64_t years = DateTime::FloorDiv(months, 12);
  const QDate moved = QDate(date.year(), date.month(), 1).addYears(int(years)).addMonths(int(months - years * 12));
  return QDate(moved.year(), moved.month(), std::min(date.day(), moved.daysInMonth()));
}

// The moment of a local Qt value: its wall time by the rule, where it
// occurs twice the pass whose daylight-saving flag it carries.
int64_t momentOfLocal(const QDateTime& local) {
  const Shown shown{QTimeZone()};
  const int64_t wall = Shown::WallOf(local);
  const auto found = shown.Read(wall);
  if (!found.first) return wall - found.offsetBefore;
  const auto daylight = [](int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).isDaylightTime(); };
  if (found.second && daylight(*found.first) != local.isDaylightTime() && daylight(*found.second) == local.isDaylightTime())
    return *found.second;
  return *found.first;
}

void checkExtraNanos(int extraNanoseconds) {
  if (extraNanoseconds < 0 || extraNanoseconds >= kNanosPerMs)
    throw InvalidArgumentException(QStringLiteral("Sub-millisecond nanoseconds must be 0 .. 999999"));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int nanosecond,
                   const QTimeZone& zone) {
  const QDate date(year, month, day);
  const QTime time(hour, minute, second, nanosecond >= 0 ? nanosecond / int(kNanosPerMs) : -1);
  if (!date.isValid() || !time.isValid() || nanosecond < 0 || nanosecond > 999999999)
    throw InvalidArgumentException(QStringLiteral("Invalid date or time: %1-%2-%3 %4:%5:%6.%7")
                                       .arg(year).arg(month).arg(day).arg(hour).arg(minute).arg(second).arg(nanosecond));
  const Shown shown(zone);
  ms_ = shown.MomentOf(heldWall(date, time));
  localEpoch_ = shown.EpochOf();
  moment_ = shown.At(ms_);
  extraNanos_ = nanosecond % int(kNanosPerMs);
}

DateTime::DateTime(double secondsFrom1970, const QTimeZone& zone) {
  if (!std::isfinite(secondsFrom1970)) throw InvalidArgumentException(QStringLiteral("Seconds from 1970 must be finite"));
  const double whole = std::floor(secondsFrom1970);
  // A second either side of the ends, so the conversion below stays in range.
  if (!(whole >= double(kFirstMs / 1000 - 1) && whole <= double(kLastMs / 1000 + 1))) throwBeyond();
  int64_t nanos = std::llround((secondsFrom1970 - whole) * 1e9);
  int64_t seconds = int64_t(whole);
  if (nanos >= 1000000000) {
    ++seconds;
    nanos -= 1000000000;
  }
  ms_ = heldMoment(seconds * 1000 + nanos / kNanosPerMs);
  const Shown shown(zone);
  localEpoch_ = shown.EpochOf();
  moment_ = shown.At(ms_);
  extraNanos_ = int(nanos % kNanosPerMs);
}

DateTime::DateTime(const QDateTime& moment, int extraNanoseconds) : extraNanos_(extraNanoseconds) {
  if (!moment.isValid()) throw InvalidArgumentException(QStringLiteral("Invalid moment"));
  checkExtraNanos(extraNanoseconds);
  if (moment.timeSpec() == Qt::LocalTime) {
    // Qt would work the moment out through the C library, whose answer in
    // a repeated hour depends on its last conversion.
    heldWall(moment.date(), moment.time());
    ms_ = momentOfLocal(moment);
    const Shown shown(moment);
    localEpoch_ = shown.EpochOf();
    moment_ = shown.At(ms_);
  } else {
    ms_ = heldMoment(moment.toMSecsSinceEpoch());
    moment_ = moment;
  }
}

Ref<DateTime> DateTime::FromMilliseconds(int64_t millisecondsFrom1970, int extraNanoseconds, const QTimeZone& zone) {
  checkExtraNanos(extraNanoseconds);
  heldMoment(millisecondsFrom1970);
  const Shown shown(zone);
  const uint32_t epoch = shown.EpochOf();
  return New<DateTime>(Exact(), millisecondsFrom1970, extraNanoseconds, shown.At(millisecondsFrom1970), epoch);
}

int64_t DateTime::WallMilliseconds(int64_t millisecondsFrom1970, const QTimeZone& zone) {
  return Shown(zone).WallAt(heldMoment(millisecondsFrom1970));
}

std::optional<int64_t> DateTime::NextClockChange(int64_t after, int64_t until, int64_t step, const QTimeZone& zone) {
  const std::optional<ClockChange> change = NextClockChangeWithOffsets(after, until, step, zone);
  if (!change) return std::nullopt;
  return change->AtMilliseconds;
}

std::optional<DateTime::ClockChange> DateTime::NextClockChangeWithOffsets(int64_t after, int64_t until, int64_t step,
                                                                          const QTimeZone& zone) {
  if (step <= 0) throw InvalidArgumentException(QStringLiteral("NextClockChange needs a step above 0"));
  heldMoment(after);
  heldMoment(until);
  return Shown(zone).NextChange(after, until, step);
}

int64_t DateTime::DayStartMilliseconds(const QDate& day, const QTimeZone& zone) {
  if (!day.isValid()) throw InvalidArgumentException(QStringLiteral("DayStart: an invalid date"));
  return Shown(zone).FirstFrom(heldWall(day, QTime(0, 0)));
}

Ref<DateTime> DateTime::DayStart(const QDate& day, const QTimeZone& zone) {
  return FromMilliseconds(DayStartMilliseconds(day, zone), 0, zone);
}

bool DateTime::SkipsDay(const QDate& day, const QTimeZone& zone) {
  if (!day.isValid()) throw InvalidArgumentException(QStringLiteral("SkipsDay: an invalid date"));
  // One search of the zone for both days: the local offsets it reads are
  // checked once.
  const Shown shown(zone);
  return shown.FirstFrom(heldWall(day, QTime(0, 0))) == shown.FirstFrom(heldWall(day.addDays(1), QTime(0, 0)));
}

QDate DateTime::WeekStart(const QDate& day, int64_t firstWeekday) {
  if (!day.isValid()) return {};
  const int64_t weekday = day.dayOfWeek() % 7 + 1;  // 1 Sunday .. 7 Saturday
  return day.addDays(-(((weekday - firstWeekday % 7) % 7 + 7) % 7));
}

QDate DateTime::LocalDay() const {
  // A local value's own date while the rules it was made in hold.
  if (localEpoch_ && localEpoch_ == LocalOffsets::Epoch()) return moment_.date();
  return QDate::fromJulianDay(kJulian1970 + FloorDiv(Shown(QTimeZone()).WallAt(ms_), kMSecsPerDay));
}

bool DateTime::IsStale() const {
  if (!localEpoch_ || localEpoch_ == LocalOffsets::Epoch()) return false;
  return Shown::WallOf(moment_) != Shown(QTimeZone()).WallAt(ms_);
}

QDateTime DateTime::ToQDateTime() const {
  return localEpoch_ ? QDateTime::fromMSecsSinceEpoch(ms_, Qt::LocalTime) : moment_;
}

int64_t DateTime::FirstMomentReading(int64_t wall, const QTimeZone& zone) {
  // As for fields: a wall time this near the ends may read moments beyond
  // them, and the search around it would leave 64 bits.
  if (wall < kFirstMs + kWidest || wall > kLastMs - kWidest) throwBeyond();
  return Shown(zone).FirstFrom(wall);
}

void DateTime::refuseZeroDivisor() {
  throw InvalidArgumentException(QStringLiteral("FloorDiv by 0"));
}

Ref<DateTime> DateTime::Now() {
  // Through the clock in use, so a test's fake clock can pin the time.
  const int64_t ns = System::CurrentClock()->UnixNanoseconds();
  const int64_t ms = FloorDiv(ns, kNanosPerMs);
  // The nanoseconds below the millisecond from the remainder: ms * 10^6 of
  // the least clock reading is beyond 64 bits.
  const int64_t rest = ns % kNanosPerMs;
  return FromMilliseconds(ms, int(rest < 0 ? rest + kNanosPerMs : rest));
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

double DateTime::SecondsFrom1970() const { return double(ms_) / 1000.0 + double(extraNanos_) / 1e9; }

QTimeZone DateTime::TimeZone() const { return ToQDateTime().timeZone(); }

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

Ref<DateTime> DateTime::AddInterval(const DateInterval& iv) const { return moved(iv, 1); }

Ref<DateTime> DateTime::SubtractInterval(const DateInterval& iv) const { return moved(iv, -1); }

Ref<DateTime> DateTime::moved(const DateInterval& iv, int sign) const {
  // The calendar parts move the wall time, which is then read by the rule;
  // parts that are 0 are not added at all, so a moment in a repeated hour
  // keeps its pass when only time is added. Every part is signed in 64
  // bits, so subtracting the least int or the least nanoseconds is exact.
  const Shown shown = localEpoch_ ? Shown(QTimeZone()) : Shown(moment_);
  int64_t ms = ms_;
  if (iv.Years != 0 || iv.Months != 0 || iv.Days != 0) {
    const int64_t years = sign * int64_t(iv.Years);
    if (years < -kWidestYearStep || years > kWidestYearStep) throwBeyond();
    QDate date = moment_.date();
    if (years != 0) date = date.addYears(int(years));
    if (iv.Months != 0) date = addMonths64(date, sign * int64_t(iv.Months));
    if (iv.Days != 0) date = date.addDays(sign * int64_t(iv.Days));
    if (!date.isValid()) throw InvalidArgumentException(QStringLiteral("The interval leaves the calendar"));
    ms = shown.MomentOf(heldWall(date, moment_.time()));
  }
  // The nanoseconds as whole milliseconds and the rest, of the same sign.
  int64_t wholeMs = iv.Nanoseconds / kNanosPerMs;
  int64_t rest = iv.Nanoseconds % kNanosPerMs;
  if (sign < 0) {
    wholeMs = -wholeMs;
    rest = -rest;
  }
  int64_t nanos = extraNanos_ + rest;
  const int64_t carry = FloorDiv(nanos, kNanosPerMs);
  nanos -= carry * kNanosPerMs;
  const int64_t elapsed =
      sign * (int64_t(iv.Hours) * 3600 + int64_t(iv.Minutes) * 60 + int64_t(iv.Seconds)) * 1000 + wholeMs + carry;
  const auto moved = fw::Checked(ms, fw::CheckedOp::Add, elapsed);
  if (!moved) throwBeyond();
  ms = *moved;
  heldMoment(ms);
  const uint32_t epoch = shown.EpochOf();
  return New<DateTime>(Exact(), ms, int(nanos), shown.At(ms), epoch);
}

}  // namespace fw
