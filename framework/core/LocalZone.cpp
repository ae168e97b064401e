#include "framework/core/LocalZone.h"

#include "framework/core/CivilDays.h"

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
#include <stdexcept>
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
// closing rule (any version but NUL).
struct ZoneFile {
  std::vector<int64_t> ms;
  int64_t types = 0;
  std::string rule;
};

// The zone file at path; none where there is no readable zone file there.
// It is read as glibc's tzfile reads it, by the counts of its headers: only
// the parts named are read, so a closing rule stands wherever the file
// puts it. Throws for a file of more changes, or a longer closing rule,
// than this holds (a made-up file), which is then not read as the C
// library reads it.
std::optional<ZoneFile> readZoneFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  struct Closer {
    std::FILE* f;
    ~Closer() { std::fclose(f); }
  } closer{file};
  struct stat status {};
  if (::fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const int64_t size = int64_t(status.st_size);
  const auto readAt = [&](int64_t at, size_t bytes, std::vector<unsigned char>& into) {
    into.resize(bytes);
    if (at < 0 || at > size || int64_t(bytes) > size - at || ::fseeko(file, off_t(at), SEEK_SET) != 0) return false;
    return std::fread(into.data(), 1, bytes, file) == bytes;
  };
  // A header: "TZif", the version, 15 bytes reserved, six counts; the
  // first data block holds 4-byte times, a second one after a second
  // header (any version but NUL) 8-byte ones, and then the closing rule
  // between two line ends.
  constexpr size_t kHeader = 44;
  std::vector<unsigned char> header;
  unsigned char version = 0;
  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt, each as a
  // signed 32-bit number, as glibc decodes them.
  int64_t c[6];
  const auto counts = [&](int64_t at) {
    if (!readAt(at, kHeader, header) || std::memcmp(header.data(), "TZif", 4) != 0) return false;
    version = header[4];
    for (int i = 0; i < 6; ++i) c[i] = bigEndian(header.data() + 20 + 4 * i, 4);
    // glibc compares the flag counts with the kinds of time as sizes: a
    // negative count is past every other.
    return uint64_t(c[1]) <= uint64_t(c[4]) && uint64_t(c[0]) <= uint64_t(c[4]);
  };
  // The counts of the block that is read.
  const auto readable = [&] {
    for (const int64_t n : c)
      if (n < 0 || n > size) return false;
    return true;
  };
  // A block's bytes for times of `width` bytes.
  const auto block = [&](int width) {
    return c[3] * (width + 1) + c[4] * 6 + c[5] + c[2] * (width + 4) + c[1] + c[0];
  };
  if (!counts(0)) return std::nullopt;
  int64_t at = kHeader;
  int width = 4;
  if (version != 0) {
    // glibc skips the first block by its counts summed as sizes, never
    // reading it: counts past 2^31 wrap around and may put the second
    // header anywhere, right after the first too; one before the file's
    // start is a failed seek.
    at += block(4);
    if (at < 0 || !counts(at)) return std::nullopt;
    at += kHeader;
    width = 8;
  }
  if (!readable()) return std::nullopt;
  // Far past any zone's: a table of them is then not held in memory.
  constexpr int64_t kMostTimes = int64_t(1) << 22;
  const int64_t times = c[3];
  if (times > kMostTimes) throw std::runtime_error("a zone file of more changes than are held");
  std::vector<unsigned char> data;
  if (!readAt(at, size_t(times) * size_t(width), data)) return std::nullopt;
  ZoneFile zone;
  zone.types = c[4];
  constexpr int64_t kBigBang = -(int64_t(1) << 59);
  constexpr int64_t kMostSeconds = std::numeric_limits<int64_t>::max() / 1000;
  for (int64_t i = 0; i < times; ++i) {
    const int64_t seconds = bigEndian(data.data() + size_t(i) * size_t(width), width);
    if (seconds <= kBigBang) continue;
    zone.ms.push_back(std::clamp(seconds, -kMostSeconds, kMostSeconds) * 1000);
  }
  // glibc takes for the rule what follows the line end after the block, up
  // to the file's last byte (its closing line end) left out, as far as a
  // NUL.
  const int64_t footer = at + block(width);
  if (width == 8 && footer < size - 1) {
    constexpr int64_t kLongestRule = int64_t(1) << 16;
    std::vector<unsigned char> text;
    const int64_t length = std::min(size - 1 - footer - 1, kLongestRule + 1);
    if (readAt(footer, size_t(length) + 1, text) && text[0] == '\n') {
      const auto first = text.begin() + 1;
      const auto last = std::find(first, text.end(), static_cast<unsigned char>('\0'));
      if (last - first > kLongestRule) throw std::runtime_error("a zone file's closing rule longer than any zone's");
      zone.rule.assign(first, last);
    }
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
  // A rule the C library reads in part is kept, for whoever reads it to
  // find it is not one followed here.
  if (!rule && ZoneRule::ReadsAsUtc(tz)) return reading;
  reading.rule = tz;
  if (!rule) return reading;
  if (!rule->HasDaylight() || rule->HasDates()) return reading;
  std::optional<ZoneFile> rules = readZoneFile(folder + "/posixrules");
  if (!rules || rules->types < 2) {
    // A lone comma after the daylight time is no dates to glibc, which
    // then takes its own.
    if (reading.rule.back() == ',') reading.rule.pop_back();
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

// Reads TZ's parts from the front of text as glibc's tzset does (its
// parse_tzname, parse_offset and parse_rule), and tells where its reading
// is one this does not follow: a number its sscanf would read past a sign
// or a space, or one past an unsigned short.
class RuleText {
 public:
  explicit RuleText(const std::string& text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  char Peek(size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool PeekDigit() const { return isDigit(Peek()); }
  // Whether a number read here by sscanf's %hu is one this does not follow.
  bool Odd() const { return odd_; }

  // A name: three letters or more, or three or more of letters, digits,
  // '+' and '-' between '<' and '>'.
  bool Name() {
    const size_t from = at_;
    while (isLetter(Peek())) ++at_;
    if (at_ - from >= 3) return true;
    at_ = from;
    if (!Take('<')) return false;
    const size_t inner = at_;
    while (isLetter(Peek()) || isDigit(Peek()) || Peek() == '+' || Peek() == '-') ++at_;
    const size_t length = at_ - inner;
    if (!Take('>') || length < 3) {
      at_ = from;
      return false;
    }
    return true;
  }

  // sscanf's "%hu%n:%hu%n:%hu%n" from here: hours, minutes and seconds as
  // far as they are there (none read leaves `parts` empty), and the place
  // moved past the last one read.
  std::vector<int64_t> Clock() {
    std::vector<int64_t> parts;
    size_t at = at_;
    for (int i = 0; i < 3; ++i) {
      if (i > 0) {
        if (at >= text_.size() || text_[at] != ':') break;
        ++at;
      }
      const std::optional<int64_t> n = shortAt(at);
      if (!n) break;
      parts.push_back(*n);
      at_ = at;
    }
    return parts;
  }

  // strtoul's digits from here (the first one a digit), saturated.
  int64_t Digits() {
    int64_t value = 0;
    while (PeekDigit()) {
      value = std::min<int64_t>(value * 10 + (text_[at_++] - '0'), kSaturated);
    }
    return value;
  }

  // sscanf's %hu from here; none where it reads nothing.
  std::optional<int64_t> Short() {
    size_t at = at_;
    const std::optional<int64_t> n = shortAt(at);
    if (n) at_ = at;
    return n;
  }

 private:
  static constexpr int64_t kSaturated = int64_t(1) << 40;
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

  // %hu at `at`, moving `at` past it. %hu skips white space and takes a
  // sign, and cuts a number to 16 bits: a number read so is marked odd.
  // White space or a sign before no number reads none, as for sscanf.
  std::optional<int64_t> shortAt(size_t& at) {
    const char c = at < text_.size() ? text_[at] : '\0';
    if (c == '+' || c == '-' || isSpace(c)) {
      size_t ahead = at;
      while (ahead < text_.size() && isSpace(text_[ahead])) ++ahead;
      if (ahead < text_.size() && (text_[ahead] == '+' || text_[ahead] == '-')) ++ahead;
      if (ahead < text_.size() && isDigit(text_[ahead])) odd_ = true;
      return std::nullopt;
    }
    if (!isDigit(c)) return std::nullopt;
    int64_t value = 0;
    while (at < text_.size() && isDigit(text_[at])) value = std::min<int64_t>(value * 10 + (text_[at++] - '0'), kSaturated);
    if (value > 65535) odd_ = true;
    return value;
  }

  const std::string& text_;
  size_t at_ = 0;
  bool odd_ = false;
};

bool isLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::optional<ZoneRule> ZoneRule::Parse(const std::string& text) {
  ZoneRule rule;
  if (read(text, rule) != Reading::Whole) return std::nullopt;
  return rule;
}

bool ZoneRule::ReadsAsUtc(const std::string& text) {
  ZoneRule rule;
  return read(text, rule) == Reading::Utc;
}

// As glibc's __tzset_parse_tz, which reads as far as it can and keeps what
// it read: a text that fails in its standard time is UTC; one that fails
// later leaves rules read in part, which are not followed here.
ZoneRule::Reading ZoneRule::read(const std::string& whole, ZoneRule& rule) {
  // The C library sees the text as far as a NUL.
  const std::string text = whole.substr(0, whole.find('\0'));
  RuleText t(text);
  if (!t.Name()) return Reading::Utc;
  if (!t.PeekDigit() && t.Peek() != '+' && t.Peek() != '-') return Reading::Utc;
  // An offset: POSIX counts west of UTC; glibc takes at most 24 hours, and
  // at most 59 minutes and seconds.
  const auto offset = [&](const std::vector<int64_t>& clock, int64_t east) {
    int64_t seconds = std::min<int64_t>(clock[0], 24) * 3600;
    if (clock.size() > 1) seconds += std::min<int64_t>(clock[1], 59) * 60;
    if (clock.size() > 2) seconds += std::min<int64_t>(clock[2], 59);
    return east * seconds;
  };
  int64_t east = t.Take('-') ? 1 : (t.Take('+'), -1);
  std::vector<int64_t> clock = t.Clock();
  if (t.Odd()) return Reading::Other;
  if (clock.empty()) return Reading::Utc;
  rule.standard_ = offset(clock, east);
  rule.daylight_ = rule.standard_ + 3600;
  if (t.AtEnd()) return Reading::Whole;
  if (!t.Name()) return Reading::Other;
  rule.hasDaylight_ = true;
  east = t.Take('-') ? 1 : (t.Take('+'), -1);
  clock = t.Clock();
  if (t.Odd()) return Reading::Other;
  if (!clock.empty()) rule.daylight_ = offset(clock, east);
  if (t.AtEnd() || (t.Peek() == ',' && t.Peek(1) == '\0')) return Reading::Whole;
  for (Date* date : {&rule.start_, &rule.end_}) {
    // The comma before each date may be left out, as early POSIX printings
    // wrote it.
    t.Take(',');
    if (t.Peek() == 'J' || t.PeekDigit()) {
      const bool julian = t.Take('J');
      if (julian && !t.PeekDigit()) return Reading::Other;
      date->kind = julian ? Date::Kind::Julian : Date::Kind::Zero;
      date->day = t.Digits();
      if (date->day > 365 || (julian && date->day == 0)) return Reading::Other;
    } else if (t.Take('M')) {
      date->kind = Date::Kind::Month;
      const std::optional<int64_t> month = t.Short();
      const std::optional<int64_t> week = month && t.Take('.') ? t.Short() : std::nullopt;
      const std::optional<int64_t> day = week && t.Take('.') ? t.Short() : std::nullopt;
      if (t.Odd() || !day || *month < 1 || *month > 12 || *week < 1 || *week > 5 || *day > 6) return Reading::Other;
      date->month = *month;
      date->week = *week;
      date->day = *day;
    } else if (t.AtEnd()) {
      // glibc's dates for one left out: the United States' since 2007.
      date->kind = Date::Kind::Month;
      date->month = date == &rule.start_ ? 3 : 11;
      date->week = date == &rule.start_ ? 2 : 1;
      date->day = 0;
    } else {
      return Reading::Other;
    }
    if (!t.AtEnd() && t.Peek() != '/' && t.Peek() != ',') return Reading::Other;
    date->seconds = 7200;
    if (t.Take('/')) {
      if (t.AtEnd()) return Reading::Other;
      // Hours, minutes and seconds as they are, none bounded.
      const int64_t sign = t.Take('-') ? -1 : 1;
      clock = t.Clock();
      if (t.Odd()) return Reading::Other;
      if (!clock.empty()) {
        date->seconds = clock[0] * 3600;
        if (clock.size() > 1) date->seconds += clock[1] * 60;
        if (clock.size() > 2) date->seconds += clock[2];
      }
      date->seconds *= sign;
    }
    // What follows the second date is not read.
  }
  rule.hasDates_ = true;
  return Reading::Whole;
}

int64_t ZoneRule::dayOf(const Date& date, int64_t year) {
  const int64_t january = DaysFromCivil(year, 1, 1);
  switch (date.kind) {
    case Date::Kind::Julian: return january + date.day - 1 + (isLeap(year) && date.day >= 60 ? 1 : 0);
    case Date::Kind::Zero: return january + date.day;
    case Date::Kind::Month: break;
  }
  const int64_t first = DaysFromCivil(year, date.month, 1);
  const int64_t weekday = ((first + 4) % 7 + 7) % 7;  // 1 January 1970 was a Thursday
  int64_t day = first + (date.day - weekday + 7) % 7 + 7 * (date.week - 1);
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int64_t length = kLengths[date.month - 1] + (date.month == 2 && isLeap(year) ? 1 : 0);
  while (day >= first + length) day -= 7;
  return day;
}

// As glibc's compute_change: the day's place in its year, from the year's
// 1 January, but from 1 January 1970 for any year before.
int64_t ZoneRule::changeAt(const Date& date, int64_t offset, int64_t year) {
  const int64_t january = DaysFromCivil(year, 1, 1);
  const int64_t from = year > 1970 ? january : 0;
  return (from + dayOf(date, year) - january) * 86400 + date.seconds - offset;
}

// As glibc's __tz_compute: the rule's two changes of the moment's year in
// UTC, the daylight time's end before its start for a southern summer.
bool ZoneRule::daylightAt(int64_t seconds) const {
  const int64_t year = utcYear(seconds);
  const int64_t start = changeAt(start_, standard_, year), end = changeAt(end_, daylight_, year);
  return start > end ? (seconds < end || seconds >= start) : (seconds >= start && seconds < end);
}

int64_t ZoneRule::utcYear(int64_t seconds) {
  const int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  int64_t year = 1970 + day / 366;
  while (DaysFromCivil(year, 1, 1) > day) --year;
  while (DaysFromCivil(year + 1, 1, 1) <= day) ++year;
  return year;
}

std::vector<int64_t> ZoneRule::ChangesIn(int64_t year) const {
  if (!hasDates_ || standard_ == daylight_) return {};
  // The time changes at the year's start, where the rules of the two years
  // differ, and at each of the year's two changes that falls in it.
  const int64_t first = DaysFromCivil(year, 1, 1) * 86400, next = DaysFromCivil(year + 1, 1, 1) * 86400;
  std::vector<int64_t> at = {first};
  for (const int64_t s : {changeAt(start_, standard_, year), changeAt(end_, daylight_, year)})
    if (s > first && s < next) at.push_back(s);
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  std::vector<int64_t> changes;
  for (const int64_t s : at)
    if (daylightAt(s - 1) != daylightAt(s)) changes.push_back(s * 1000);
  return changes;
}

}  // namespace fw
