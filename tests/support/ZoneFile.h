#pragma once
// A zone file (version 2) of a test's own: its changes, each a moment
// (seconds since 1970) and whether daylight time (UTC+2) follows it, else
// standard time (UTC+1), then its closing rule. `padding` bytes of NULs
// after the zone names make a file as large as a test needs, its closing
// rule that far on, still one the C library reads.

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace kestova::test {

inline QByteArray ZoneFileBytes(const std::vector<std::pair<int64_t, bool>>& changes, const char* rule,
                                int64_t padding = 0) {
  const auto be = [](QByteArray& out, int64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.append(char((uint64_t(value) >> (8 * i)) & 0xff));
  };
  const auto header = [&](QByteArray& out, int64_t times, int64_t types, int64_t chars) {
    out.append("TZif2");
    out.append(QByteArray(15, '\0'));
    for (const int64_t n : {int64_t(0), int64_t(0), int64_t(0), times, types, chars}) be(out, n, 4);
  };
  QByteArray out;
  // The first block, of 4-byte times, left empty: readers of version 2 on
  // take the second.
  header(out, 0, 1, 4);
  be(out, 3600, 4);
  out.append('\0').append('\0').append("RST", 4);
  header(out, int64_t(changes.size()), 2, 8 + padding);
  for (const auto& [at, daylight] : changes) be(out, at, 8);
  for (const auto& [at, daylight] : changes) out.append(char(daylight ? 1 : 0));
  be(out, 3600, 4);
  out.append('\0').append('\0');
  be(out, 7200, 4);
  out.append('\1').append('\4');
  out.append("RST\0RDT", 8);
  out.append(QByteArray(padding, '\0'));
  out.append('\n').append(rule).append('\n');
  return out;
}

}  // namespace kestova::test
