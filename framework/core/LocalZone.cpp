#include "framework/core/LocalZone.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace fw {

namespace {

// The process's looks at the zone file: what was seen, and a count that
// grows at each look that saw it differ from the one before. The count and
// the moment the next look is due are read without the lock, so a reading
// of a local time pays two atomic loads and a coarse clock; the look takes
// the lock.
class ZoneFileWatch {
 public:
  static ZoneFileWatch& Process() {
    static ZoneFileWatch watch;
    return watch;
  }

  // The count of changes seen, after a look at the file if one is due.
  uint64_t Generation() {
    const int64_t now = coarseNow();
    if (now >= due_.load(std::memory_order_acquire)) look(now);
    return generation_.load(std::memory_order_acquire);
  }

  void Path(const std::string& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    path_ = path;
    due_.store(0, std::memory_order_release);
  }

 private:
  static int64_t coarseNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
  }

  void look(int64_t now) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (now < due_.load(std::memory_order_relaxed)) return;  // another thread looked meanwhile
    struct stat file {};
    const bool found = ::stat(path_.c_str(), &file) == 0;
    const bool same = looked_ && found == found_ &&
                      (!found || (file.st_ino == file_.st_ino && file.st_dev == file_.st_dev &&
                                  file.st_mtim.tv_sec == file_.st_mtim.tv_sec &&
                                  file.st_mtim.tv_nsec == file_.st_mtim.tv_nsec));
    if (!same) generation_.fetch_add(1, std::memory_order_acq_rel);
    looked_ = true;
    found_ = found;
    file_ = file;
    due_.store(coarseNow() + LocalZoneRules::kFileCheckInterval, std::memory_order_release);
  }

  std::mutex lock_;
  std::string path_ = "/etc/localtime";
  bool looked_ = false, found_ = false;
  struct stat file_ {};
  std::atomic<int64_t> due_{0};
  std::atomic<uint64_t> generation_{0};  // 1 after the first look
};

}  // namespace

bool LocalZoneRules::Changed() {
  char** env = environ;
  if (checked_ && env && env == env_) {
    // TZ is found where it was last time when the environment still holds
    // that very entry with the same text, which costs a few reads where a
    // search of the environment costs one for each variable. The slot is
    // read alone: the C library never shrinks the array it keeps, and a
    // variable removed at or before the slot moves the ones after it down
    // over it, so the slot holds the entry only while the environment does.
    if (tzText_ && tz_ && env[tzEntry_] == tzText_ && std::strcmp(tzText_ + 3, tz_->c_str()) == 0) return false;
    // TZ is still unset while the environment holds as many entries as
    // when it was searched and the same last one: a variable is added at
    // the end and one removed moves the end, so only the zone file can
    // have changed.
    if (!tzText_ && !tz_ && !env[entries_] && (entries_ == 0 || env[entries_ - 1] == last_))
      return fileChanged();
  }
  findTz(env);
  const char* tz = tzText_ ? tzText_ + 3 : nullptr;
  bool changed = !checked_ || (tz ? (!tz_ || *tz_ != tz) : tz_.has_value());
  if (!tz) changed = fileChanged() || changed;
  checked_ = true;
  if (tz) tz_ = tz;
  else tz_.reset();
  return changed;
}

bool LocalZoneRules::fileChanged() {
  const uint64_t generation = ZoneFileWatch::Process().Generation();
  const bool changed = generation != fileGeneration_;
  fileGeneration_ = generation;
  return changed;
}

void LocalZoneRules::ZoneFile(const std::string& path) { ZoneFileWatch::Process().Path(path); }

// Where TZ is in the environment now, if it is there.
void LocalZoneRules::findTz(char** env) {
  env_ = env;
  tzText_ = nullptr;
  entries_ = 0;
  if (!env) return;
  size_t i = 0;
  for (; env[i]; ++i)
    if (std::strncmp(env[i], "TZ=", 3) == 0) {
      tzText_ = env[i];
      tzEntry_ = i;
      return;
    }
  entries_ = i;
  last_ = i > 0 ? env[i - 1] : nullptr;
}

namespace {

int64_t bigEndian(const unsigned char* p, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
  if (bytes == 4) return int64_t(int32_t(uint32_t(value)));
  return int64_t(value);
}

// What a zone file holds for the changes: every transition's moment (the
// big bang left out), how many kinds of local time it names, and its
// closing rule (version 2 on).
struct ZoneFile {
  std::vector<int64_t> ms;
  int64_t types = 0;
  std::string rule;
};

// The zone file at path; none where there is no readable zone file there.
std::optional<ZoneFile> readZoneFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // Zone files are a few kilobytes; anything far larger is no zone file.
  std::vector<unsigned char> data(1 << 20);
  const size_t size = std::fread(data.data(), 1, data.size(), file);
  std::fclose(file);
  data.resize(size);
  // A header: "TZif", the version, 15 bytes reserved, six counts; the
  // first data block holds 4-byte times, a second one after a second
  // header (version 2 on) 8-byte ones, and then the closing rule between
  // two line ends.
  constexpr size_t kHeader = 44;
  const auto counts = [&](size_t at, int64_t (&c)[6]) {
    if (size < at + kHeader || std::memcmp(data.data() + at, "TZif", 4) != 0) return false;
    for (int i = 0; i < 6; ++i) c[i] = bigEndian(data.data() + at + 20 + 4 * i, 4);
    for (const int64_t n : c)
      if (n < 0 || n > int64_t(size)) return false;
    return true;
  };
  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt; a block's bytes
  // for times of `width` bytes.
  int64_t c[6];
  const auto block = [&](int width) {
    return size_t(c[3] * (width + 1) + c[4] * 6 + c[5] + c[2] * (width + 4) + c[1] + c[0]);
  };
  if (!counts(0, c)) return std::nullopt;
  size_t at = kHeader;
  int width = 4;
  if (data[4] >= '2') {
    at += block(4);
    if (!counts(at, c)) return std::nullopt;
    at += kHeader;
    width = 8;
  }
  const int64_t times = c[3];
  if (size < at + size_t(times) * size_t(width)) return std::nullopt;
  ZoneFile zone;
  zone.types = c[4];
  constexpr int64_t kBigBang = -(int64_t(1) << 59);
  constexpr int64_t kMostSeconds = std::numeric_limits<int64_t>::max() / 1000;
  for (int64_t i = 0; i < times; ++i) {
    const int64_t seconds = bigEndian(data.data() + at + size_t(i) * size_t(width), width);
    if (seconds <= kBigBang) continue;
    zone.ms.push_back(std::clamp(seconds, -kMostSeconds, kMostSeconds) * 1000);
  }
  const size_t footer = at + block(width);
  if (width == 8 && footer < size && data[footer] == '\n') {
    const unsigned char* first = data.data() + footer + 1;
    const unsigned char* end = data.data() + size;
    const unsigned char* last = std::find(first, end, static_cast<unsigned char>('\n'));
    if (last != end) zone.rule.assign(first, last);
  }
  return zone;
}

// glibc's rules for a rule that names a daylight time and no dates, where
// no "posixrules" file gives them.
constexpr const char* kDefaultDates = ",M3.2.0,M11.1.0";

// What the C library reads for the local zone, as glibc's tzset finds it:
// the file TZ names (or /etc/localtime with TZ unset), else TZ as a rule,
// which for one without dates takes those of the database's "posixrules";
// nothing for UTC (TZ empty, or no file and no rule).
struct LocalReading {
  std::optional<ZoneFile> file;
  std::string rule;
  std::vector<int64_t> shiftsMs;  // how glibc may move a "posixrules" file's changes
};

LocalReading readLocalZone() {
  LocalReading reading;
  const char* tz = std::getenv("TZ");
  if (!tz) {
    reading.file = readZoneFile("/etc/localtime");
    if (reading.file) reading.rule = reading.file->rule;
    return reading;
  }
  if (*tz == ':') ++tz;
  if (!*tz) return reading;
  const char* dir = std::getenv("TZDIR");
  const std::string folder = dir && *dir ? dir : "/usr/share/zoneinfo";
  reading.file = readZoneFile(*tz == '/' ? std::string(tz) : folder + "/" + tz);
  if (reading.file) {
    reading.rule = reading.file->rule;
    return reading;
  }
  const std::optional<ZoneRule> rule = ZoneRule::Parse(tz);
  if (!rule) return reading;
  reading.rule = tz;
  if (!rule->HasDaylight() || rule->HasDates()) return reading;
  std::optional<ZoneFile> rules = readZoneFile(folder + "/posixrules");
  if (!rules || rules->types < 2) {
    reading.rule += kDefaultDates;
    return reading;
  }
  // glibc keeps the file's moments, each moved by the difference between
  // the rule's offset and the file's, and then its closing rule as it is.
  if (const std::optional<ZoneRule> own = ZoneRule::Parse(rules->rule))
    for (const int64_t shift : {rule->StandardOffset() - own->StandardOffset(),
                                rule->DaylightOffset() - own->DaylightOffset()})
      if (shift != 0) reading.shiftsMs.push_back(shift * 1000);
  reading.rule = rules->rule;
  reading.file = std::move(rules);
  return reading;
}

}  // namespace

std::optional<WrittenClockChanges> LocalZoneWrittenChanges() {
  LocalReading reading = readLocalZone();
  if (!reading.file || reading.file->ms.empty()) return std::nullopt;
  WrittenClockChanges written;
  written.Ms = std::move(reading.file->ms);
  std::sort(written.Ms.begin(), written.Ms.end());
  written.FirstMs = written.Ms.front();
  written.LastMs = written.Ms.back();
  written.ShiftsMs = std::move(reading.shiftsMs);
  return written;
}

std::string LocalZoneRule() { return readLocalZone().rule; }

// ---- ZoneRule --------------------------------------------------------------

namespace {

// Reads TZ's parts from the front of text, as glibc's tzset does.
class RuleText {
 public:
  explicit RuleText(const std::string& text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool PeekOffset() const {
    return at_ < text_.size() && (std::isdigit(uchar(text_[at_])) || text_[at_] == '+' || text_[at_] == '-');
  }

  // A name: three letters or more, or anything but '>' between '<' and '>'.
  bool Name() {
    if (Take('<')) {
      const size_t close = text_.find('>', at_);
      if (close == std::string::npos || close - at_ < 3) return false;
      at_ = close + 1;
      return true;
    }
    const size_t from = at_;
    while (at_ < text_.size() && std::isalpha(uchar(text_[at_]))) ++at_;
    return at_ - from >= 3;
  }
  // [+-]hh[:mm[:ss]] as seconds; hours up to `mostHours`.
  std::optional<int64_t> Time(int64_t mostHours) {
    int64_t sign = 1;
    if (Take('-')) sign = -1;
    else Take('+');
    const std::optional<int64_t> hours = Number(3);
    if (!hours || *hours > mostHours) return std::nullopt;
    int64_t seconds = *hours * 3600;
    for (const int64_t unit : {60, 1}) {
      if (!Take(':')) break;
      const std::optional<int64_t> part = Number(2);
      if (!part || *part > 59) return std::nullopt;
      seconds += *part * unit;
    }
    return sign * seconds;
  }
  std::optional<int64_t> Number(size_t mostDigits) {
    const size_t from = at_;
    int64_t value = 0;
    while (at_ < text_.size() && at_ - from < mostDigits && std::isdigit(uchar(text_[at_])))
      value = value * 10 + (text_[at_++] - '0');
    if (at_ == from) return std::nullopt;
    return value;
  }

 private:
  using uchar = unsigned char;
  const std::string& text_;
  size_t at_ = 0;
};

bool isLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

}  // namespace

std::optional<ZoneRule> ZoneRule::Parse(const std::string& text) {
  RuleText t(text);
  ZoneRule rule;
  if (!t.Name()) return std::nullopt;
  const std::optional<int64_t> standard = t.Time(24);
  if (!standard) return std::nullopt;
  // POSIX counts west of UTC.
  rule.standard_ = -*standard;
  rule.daylight_ = rule.standard_ + 3600;
  if (t.AtEnd()) return rule;
  if (!t.Name()) return std::nullopt;
  rule.hasDaylight_ = true;
  if (t.PeekOffset()) {
    const std::optional<int64_t> daylight = t.Time(24);
    if (!daylight) return std::nullopt;
    rule.daylight_ = -*daylight;
  }
  if (t.AtEnd()) return rule;
  if (!t.Take(',')) return std::nullopt;
  if (t.AtEnd()) return rule;
  for (Date* date : {&rule.start_, &rule.end_}) {
    if (date == &rule.end_ && !t.Take(',')) return std::nullopt;
    std::optional<int64_t> a, b, c;
    if (t.Take('J')) {
      date->kind = Date::Kind::Julian;
      a = t.Number(3);
      if (!a || *a < 1 || *a > 365) return std::nullopt;
      date->day = *a;
    } else if (t.Take('M')) {
      date->kind = Date::Kind::Month;
      a = t.Number(2);
      if (!a || *a < 1 || *a > 12 || !t.Take('.')) return std::nullopt;
      b = t.Number(1);
      if (!b || *b < 1 || *b > 5 || !t.Take('.')) return std::nullopt;
      c = t.Number(1);
      if (!c || *c > 6) return std::nullopt;
      date->month = *a;
      date->week = *b;
      date->day = *c;
    } else {
      date->kind = Date::Kind::Zero;
      a = t.Number(3);
      if (!a || *a > 365) return std::nullopt;
      date->day = *a;
    }
    if (t.Take('/')) {
      const std::optional<int64_t> seconds = t.Time(167);
      if (!seconds) return std::nullopt;
      date->seconds = *seconds;
    }
  }
  if (!t.AtEnd()) return std::nullopt;
  rule.hasDates_ = true;
  return rule;
}

int64_t ZoneRule::dayOf(const Date& date, int64_t year) {
  const int64_t january = daysFromCivil(year, 1, 1);
  switch (date.kind) {
    case Date::Kind::Julian: return january + date.day - 1 + (isLeap(year) && date.day >= 60 ? 1 : 0);
    case Date::Kind::Zero: return january + date.day;
    case Date::Kind::Month: break;
  }
  const int64_t first = daysFromCivil(year, date.month, 1);
  const int64_t weekday = ((first + 4) % 7 + 7) % 7;  // 1 January 1970 was a Thursday
  int64_t day = first + (date.day - weekday + 7) % 7 + 7 * (date.week - 1);
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int64_t length = kLengths[date.month - 1] + (date.month == 2 && isLeap(year) ? 1 : 0);
  while (day >= first + length) day -= 7;
  return day;
}

std::vector<int64_t> ZoneRule::ChangesIn(int64_t year) const {
  // glibc keeps a rule's standard time before 1970.
  if (!hasDates_ || year < 1970) return {};
  // Each at its local time in the offset before it.
  return {(dayOf(start_, year) * 86400 + start_.seconds - standard_) * 1000,
          (dayOf(end_, year) * 86400 + end_.seconds - daylight_) * 1000};
}

}  // namespace fw
