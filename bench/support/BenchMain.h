#pragma once
// The main every benchmark program shares (BenchMain.cpp): an offscreen
// application with the tests' fixed system font, so text is measured and
// drawn alike on every machine, then Google Benchmark.
//
// A program that needs more once the application exists declares it at
// namespace scope; finish runs after the benchmarks, before the
// application goes:
//
//   const kestova::bench::Setup setup([] { KestovaSVG::Initialize(); });

#include <functional>

namespace kestova::bench {

class Setup {
 public:
  explicit Setup(std::function<void()> start, std::function<void()> finish = {});
};

}  // namespace kestova::bench
