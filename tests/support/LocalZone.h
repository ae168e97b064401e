#pragma once
// Pins the process's local zone (TZ: a zone of the time-zone database or a
// POSIX rule, or unset) for a whole test program or for the life of a test, then
// puts back what was there, unset included; leaves the C library's reading of local times on one side of a
// clock change, as any earlier conversion there does; and gives the moment
// of a wall time in whatever zone the test runs in.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kestova::test {

// Pins the local zone for the whole program, from a namespace-scope
// initialiser so that it is set before anything reads the zone (the page
// processes a web test starts inherit it):
//   const bool kPinned = kestova::test::PinProgramZone("Europe/Berlin");
inline bool PinProgramZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
  return true;
}

// A zone of Nil leaves TZ unset for the scope: the C library then reads
// the system's zone file (/etc/localtime).
class LocalZoneScope {
 public:
  explicit LocalZoneScope(const char* zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    if (zone)
      setenv("TZ", zone, 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ~LocalZoneScope() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  LocalZoneScope(const LocalZoneScope&) = delete;
  LocalZoneScope& operator=(const LocalZoneScope&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Pins the folder the C library looks for zone files in (TZDIR; Nil
// unsets it) for the life of a test, then puts back what was there. The C
// library reads the folder only when TZ's text changes, so at each change
// of the folder the zone TZ names is read again, from the folder now set.
class ZoneFolderScope {
 public:
  explicit ZoneFolderScope(const char* folder) {
    if (const char* previous = std::getenv("TZDIR")) previous_ = previous;
    set(folder);
  }
  ~ZoneFolderScope() { set(previous_ ? previous_->c_str() : nullptr); }
  ZoneFolderScope(const ZoneFolderScope&) = delete;
  ZoneFolderScope& operator=(const ZoneFolderScope&) = delete;

 private:
  static void set(const char* folder) {
    if (folder)
      setenv("TZDIR", folder, 1);
    else
      unsetenv("TZDIR");
    const char* tz = std::getenv("TZ");
    if (!tz) return;
    const std::string zone = tz;
    setenv("TZ", zone == "UTC0" ? "UTC00" : "UTC0", 1);
    tzset();
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }

  std::optional<std::string> previous_;
};

// Whether a zone pinned for a scope leaves an unset zone unset (the C
// library reads an empty one as UTC, so a program's later cases would run
// there rather than in the machine's zone); what the process had is put
// back after.
inline bool PinnedZoneLeavesAnUnsetZoneUnset() {
  const char* outer = std::getenv("TZ");
  const std::optional<std::string> before = outer ? std::optional<std::string>(outer) : std::nullopt;
  unsetenv("TZ");
  { const LocalZoneScope zone("Asia/Tokyo"); }
  const bool unset = std::getenv("TZ") == nullptr;
  if (before) setenv("TZ", before->c_str(), 1);
  tzset();
  return unset;
}

// Converts a local wall time through the C library (mktime, and Qt's local
// time that rests on it): its next guess of the offset is the one found
// here, which decides a wall time that occurs twice for code that asks it.
inline void ConvertLocalWallTime(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  (void)std::mktime(&t);
  (void)QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime).toMSecsSinceEpoch();
}

// The moment of a wall time in the local zone, as nanoseconds since 1970 for
// a clock: a test that pins its clock there reads the same day and hour in
// every zone.
inline int64_t LocalNanoseconds(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch() * 1'000'000'000;
}

}  // namespace kestova::test
