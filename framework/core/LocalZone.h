#pragma once
// The local zone as the C library reads it. glibc's tzset reads its rules
// again only when TZ's text changes or, with TZ unset, when the system's
// zone file (/etc/localtime) does; LocalZoneRules watches the same things,
// so whoever remembers local offsets knows when to forget them.

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>

namespace fw {

// One for each thread that remembers local offsets (no lock): the
// environment may only change where no other thread reads it anyway.
class LocalZoneRules {
 public:
  // Whether the C library's rules for local times may differ from those it
  // had at the last call; true at the first. A false answer is certain, a
  // true one may be caution (a file touched but not changed).
  bool Changed();

 private:
  static bool holdsEntry(char** env, size_t i);
  void findTz(char** env);

  bool checked_ = false;
  std::optional<std::string> tz_;  // TZ's text at the last call
  bool fileKnown_ = false;
  struct stat file_ {};  // with TZ unset, the zone file at the last call
  // Where TZ was found: the environment, the entry and its text.
  char** env_ = nullptr;
  size_t tzEntry_ = 0;
  const char* tzText_ = nullptr;
};

}  // namespace fw
