#include "framework/core/LocalZone.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

// The file the C library reads for the local zone, as glibc's tzset finds
// it; empty where it reads none (TZ empty: UTC).
std::string localZoneFile() {
  const char* tz = std::getenv("TZ");
  if (!tz) return "/etc/localtime";
  if (*tz == ':') ++tz;
  if (!*tz) return {};
  if (*tz == '/') return tz;
  const char* dir = std::getenv("TZDIR");
  return std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" + tz;
}

int64_t bigEndian(const unsigned char* p, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
  if (bytes == 4) return int64_t(int32_t(uint32_t(value)));
  return int64_t(value);
}

}  // namespace

std::optional<WrittenClockChanges> LocalZoneWrittenChanges() {
  const std::string path = localZoneFile();
  if (path.empty()) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // Zone files are a few kilobytes; anything far larger is no zone file.
  std::vector<unsigned char> data(1 << 20);
  const size_t size = std::fread(data.data(), 1, data.size(), file);
  std::fclose(file);
  data.resize(size);
  // A header: "TZif", the version, 15 bytes reserved, six counts; the
  // first data block holds 4-byte times, a second one after a second
  // header (version 2 on) 8-byte ones.
  constexpr size_t kHeader = 44;
  const auto counts = [&](size_t at, int64_t (&c)[6]) {
    if (size < at + kHeader || std::memcmp(data.data() + at, "TZif", 4) != 0) return false;
    for (int i = 0; i < 6; ++i) c[i] = bigEndian(data.data() + at + 20 + 4 * i, 4);
    for (const int64_t n : c)
      if (n < 0 || n > int64_t(size)) return false;
    return true;
  };
  int64_t c[6];  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
  if (!counts(0, c)) return std::nullopt;
  size_t at = kHeader;
  int width = 4;
  if (data[4] >= '2') {
    at += size_t(c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0]);
    if (!counts(at, c)) return std::nullopt;
    at += kHeader;
    width = 8;
  }
  const int64_t times = c[3];
  if (size < at + size_t(times) * size_t(width)) return std::nullopt;
  constexpr int64_t kBigBang = -(int64_t(1) << 59);
  constexpr int64_t kMostSeconds = std::numeric_limits<int64_t>::max() / 1000;
  std::optional<WrittenClockChanges> written;
  for (int64_t i = 0; i < times; ++i) {
    const int64_t seconds = bigEndian(data.data() + at + size_t(i) * size_t(width), width);
    if (seconds <= kBigBang) continue;
    const int64_t ms = std::clamp(seconds, -kMostSeconds, kMostSeconds) * 1000;
    if (!written) written = WrittenClockChanges{ms, ms};
    written->LastMs = ms;
  }
  return written;
}

}  // namespace fw
