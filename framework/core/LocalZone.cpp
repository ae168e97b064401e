#include "framework/core/LocalZone.h"

#include <unistd.h>

#include <cstring>

namespace fw {

bool LocalZoneRules::Changed() {
  // TZ is found where it was last time when the environment still holds
  // that very entry with the same text, which costs a few reads where a
  // search of the environment costs one for each variable.
  char** env = environ;
  if (checked_ && env && env == env_ && tzText_ && tz_ && holdsEntry(env, tzEntry_) && env[tzEntry_] == tzText_ &&
      std::strcmp(tzText_ + 3, tz_->c_str()) == 0)
    return false;
  findTz(env);
  const char* tz = tzText_ ? tzText_ + 3 : nullptr;
  bool changed = !checked_ || (tz ? (!tz_ || *tz_ != tz) : tz_.has_value());
  if (!tz) {
    struct stat file {};
    const bool found = ::stat("/etc/localtime", &file) == 0;
    changed = changed || !found || !fileKnown_ || file.st_ino != file_.st_ino || file.st_dev != file_.st_dev ||
              file.st_mtim.tv_sec != file_.st_mtim.tv_sec || file.st_mtim.tv_nsec != file_.st_mtim.tv_nsec;
    fileKnown_ = found;
    file_ = file;
  }
  checked_ = true;
  if (tz) tz_ = tz;
  else tz_.reset();
  return changed;
}

// Whether the environment still reaches entry i: none before it ends it.
bool LocalZoneRules::holdsEntry(char** env, size_t i) {
  for (size_t k = 0; k < i; ++k)
    if (!env[k]) return false;
  return true;
}

// Where TZ is in the environment now, if it is there.
void LocalZoneRules::findTz(char** env) {
  env_ = env;
  tzText_ = nullptr;
  if (!env) return;
  for (size_t i = 0; env[i]; ++i)
    if (std::strncmp(env[i], "TZ=", 3) == 0) {
      tzText_ = env[i];
      tzEntry_ = i;
      return;
    }
}

}  // namespace fw
