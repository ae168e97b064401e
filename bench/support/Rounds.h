#pragma once
// For ratios measured side by side: both cases timed in every round, the
// answer the median of the rounds' ratios, so that what else the machine
// does between two rounds moves neither case alone.

#include <algorithm>
#include <ctime>
#include <vector>

namespace kestova::bench {

// Processor seconds this thread has used.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace kestova::bench
