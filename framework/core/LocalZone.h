#pragma once
// The local zone as the C library reads it. glibc's tzset reads its rules
// again only when TZ's text changes or, with TZ unset, when the system's
// zone file (/etc/localtime) does; LocalZoneRules watches the same things,
// so whoever remembers local offsets knows when to forget them.
//
// TZ's text is read at every call (a few reads of the environment). The
// zone file is looked at, for the whole process, at most once every
// kFileCheckInterval: a desktop leaves TZ unset, and a look at the file at
// every reading of a local time would cost more than the reading. A file
// missing at two looks is unchanged (a container without one); one that
// appears, goes or is replaced is a change.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// One for each thread that remembers local offsets (no lock): the
// environment may only change where no other thread reads it anyway.
class LocalZoneRules {
 public:
  // How long a look at the zone file holds.
  static constexpr int64_t kFileCheckInterval = 1000000000;  // nanoseconds

  // Whether the C library's rules for local times may differ from those it
  // had at the last call; true at the first. A false answer is certain for
  // TZ and for the file as last looked at; a true one may be caution (a
  // file touched but not changed).
  bool Changed();
  // Whether TZ was set at the last call of Changed. The C library's rules
  // can then differ from TZ's text with no change this sees: code that sets
  // TZ, calls tzset and sets TZ back without calling it again leaves the
  // other zone's rules read. A tzset with TZ set compares the text with the
  // one it read last and looks at no file, so whoever reads local times
  // through the C library calls it before reading.
  bool TzSet() const { return tz_.has_value(); }

  // The zone file watched with TZ unset (/etc/localtime unless a test or a
  // benchmark points it elsewhere); the next call of any Changed looks at
  // it at once. The C library itself still reads /etc/localtime.
  static void ZoneFile(const std::string& path);

 private:
  void findTz(char** env);
  bool fileChanged();  // whether the file's look differs from the last call's

  bool checked_ = false;
  std::optional<std::string> tz_;  // TZ's text at the last call
  uint64_t fileGeneration_ = 0;    // with TZ unset, the file's look at the last call
  // Where TZ was found: the environment, the entry and its text.
  char** env_ = nullptr;
  size_t tzEntry_ = 0;
  const char* tzText_ = nullptr;
  // With TZ not found, how many entries the environment held, and its last.
  size_t entries_ = 0;
  const char* last_ = nullptr;
};

// The changes of the clocks that the local zone's file writes out, in
// milliseconds since 1970: the file the C library reads for it (TZ's, a
// name under TZDIR or /usr/share/zoneinfo, or a path, a leading colon set
// aside; /etc/localtime with TZ unset; for a rule that names a daylight
// time but no dates, such as "CET-1CEST", the database's "posixrules",
// whose changes glibc takes for it). Before the first the zone's clocks do
// not change; past the last the C library takes every change from the rule
// the file ends with (LocalZoneRule), the same each year, so the changes
// come round again every 400 years. None where no file is read (TZ a rule,
// or UTC) or the file writes no change: every change, if any, then comes
// from the rule. A transition at the file format's first moment (a "big
// bang" some writers put before every other) changes nothing and is not
// counted. The file is read at each call.
struct WrittenClockChanges {
  int64_t FirstMs = 0;
  int64_t LastMs = 0;
  // Every change written, in order, from FirstMs to LastMs, as the file
  // writes it: where glibc takes "posixrules" for a rule, it moves each by
  // the difference of the rule's offsets and the file's (ShiftsMs, each a
  // move some of them may take).
  std::vector<int64_t> Ms;
  std::vector<int64_t> ShiftsMs;
};
std::optional<WrittenClockChanges> LocalZoneWrittenChanges();

// The rule, in TZ's POSIX form, that the C library takes for the local
// zone past its file's written changes (the file's closing rule), or for
// every moment where no file is read (TZ itself); empty where there is
// none. Read at each call, as LocalZoneWrittenChanges. Each throws for a
// zone file of more changes, or a longer closing rule, than it holds.
std::string LocalZoneRule();

// A rule in TZ's POSIX form ("CET-1CEST,M3.5.0,M10.5.0/3", "<+03>-3",
// "RST-1RDT,J100/0,J101/1"), as glibc reads it: a standard time, and a
// daylight time with the days and hours it starts and ends. Its dates by
// day of the year counting 29 February (n), not counting it (Jn), or by
// the week and weekday of a month (Mm.w.d), the comma before each one
// optional, each at a local time of any number of hours (2:00 unless
// given), what follows the second not read; offsets of at most 24 hours.
class ZoneRule {
 public:
  // None for a text that the C library does not read whole as such a rule:
  // one it reads as UTC (ReadsAsUtc), and one whose reading stops part way,
  // where it keeps rules read in part, which this does not follow; nor a
  // number it would read past a sign or a space, or cut to 16 bits.
  static std::optional<ZoneRule> Parse(const std::string& text);
  // Whether the C library reads the text as UTC with no change of the
  // clocks: one that names no standard time and its offset first.
  static bool ReadsAsUtc(const std::string& text);

  // Offsets from UTC east of it, in seconds.
  int64_t StandardOffset() const { return standard_; }
  int64_t DaylightOffset() const { return daylight_; }
  // Whether the rule names a daylight time, and whether it gives its dates
  // (glibc takes "posixrules" for one that does not).
  bool HasDaylight() const { return hasDaylight_; }
  bool HasDates() const { return hasDates_; }
  // The moments (milliseconds since 1970), in order, at which the C
  // library's time by the rule changes in a year in UTC, as it reckons
  // them: from each moment's year in UTC, the daylight time from the
  // year's start to its end (or outside them, for a southern summer),
  // the days counted from 1 January 1970 for every year before it. So
  // before 1970 the time changes, if at all, only near its start.
  std::vector<int64_t> ChangesIn(int64_t year) const;

 private:
  struct Date {
    enum class Kind { Julian, Zero, Month } kind = Kind::Month;
    int64_t day = 0, week = 0, month = 0;  // Julian and Zero: day; Month: month, week, day (0 Sunday)
    int64_t seconds = 7200;                // the local time of day of the change
  };
  enum class Reading { Whole, Utc, Other };
  static Reading read(const std::string& text, ZoneRule& rule);
  static int64_t dayOf(const Date& date, int64_t year);  // days since 1970
  // The moment (seconds since 1970) of a change in a year, from the local
  // time in the offset before it.
  static int64_t changeAt(const Date& date, int64_t offset, int64_t year);
  static int64_t utcYear(int64_t seconds);
  bool daylightAt(int64_t seconds) const;

  int64_t standard_ = 0, daylight_ = 0;
  bool hasDaylight_ = false, hasDates_ = false;
  Date start_, end_;
};

}  // namespace fw
