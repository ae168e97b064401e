#pragma once
// What the side-by-side ratio benchmarks share: the thread's or the whole
// process's processor time and the median of the rounds' ratios.

#include <algorithm>
#include <ctime>
#include <vector>

namespace kestova::bench {

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The processor time of every thread of the process: the raster engine
// spreads large blends over a pool of threads, which the calling thread's
// time would leave out.
inline double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace kestova::bench
