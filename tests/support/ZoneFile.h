#pragma once
// A zone file of a test's own: its changes, each a moment (seconds since
// 1970) and whether daylight time (UTC+2) follows it, else standard time
// (UTC+1), then its closing rule. `padding` bytes of NULs after the zone
// names make a file as large as a test needs, its closing rule that far
// on, still one the C library reads. `form` writes the headers otherwise:
// another version byte (NUL: the C library reads the first block alone,
// which holds standard time only; any other: the second), or a first
// header whose counts wrap past 2^31 and sum, as the C library adds them,
// to no bytes: the second header then follows it at once; or a second
// header that counts more standard-time flags than kinds of time, a file
// the C library refuses (its zone is then UTC).

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace kestova::test {

struct ZoneFileForm {
  char version = '2';
  bool wrappingFirstCounts = false;
  bool moreFlagsThanKinds = false;
};

inline QByteArray ZoneFileBytes(const std::vector<std::pair<int64_t, bool>>& changes, const char* rule,
                                int64_t padding = 0, ZoneFileForm form = {}) {
  const auto be = [](QByteArray& out, int64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.append(char((uint64_t(value) >> (8 * i)) & 0xff));
  };
  const auto header = [&](QByteArray& out, int64_t times, int64_t types, int64_t chars, int64_t stdFlags = 0) {
    out.append("TZif", 4).append(form.version);
    out.append(QByteArray(15, '\0'));
    for (const int64_t n : {int64_t(0), stdFlags, int64_t(0), times, types, chars}) be(out, n, 4);
  };
  QByteArray out;
  if (form.wrappingFirstCounts) {
    // 2^32 - 1 changes of 5 bytes each, as a signed count -1, and 5 bytes of names.
    header(out, 0xffffffff, 0, 5);
  } else {
    // The first block, of 4-byte times, standard time alone: readers of
    // any version but NUL take the second.
    header(out, 0, 1, 4);
    be(out, 3600, 4);
    out.append('\0').append('\0').append("RST", 4);
  }
  const int64_t stdFlags = form.moreFlagsThanKinds ? 3 : 0;
  header(out, int64_t(changes.size()), 2, 8 + padding, stdFlags);
  for (const auto& [at, daylight] : changes) be(out, at, 8);
  for (const auto& [at, daylight] : changes) out.append(char(daylight ? 1 : 0));
  be(out, 3600, 4);
  out.append('\0').append('\0');
  be(out, 7200, 4);
  out.append('\1').append('\4');
  out.append("RST\0RDT", 8);
  out.append(QByteArray(padding, '\0'));
  out.append(QByteArray(stdFlags, '\0'));
  out.append('\n').append(rule).append('\n');
  return out;
}

}  // namespace kestova::test
