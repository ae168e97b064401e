#include "bench/support/BenchMain.h"

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace kestova::bench {

namespace {
struct Steps {
  std::vector<std::function<void()>> start, finish;
};
// Filled during static initialisation, in any order of translation units.
Steps& steps() {
  static Steps s;
  return s;
}
}  // namespace

Setup::Setup(std::function<void()> start, std::function<void()> finish) {
  if (start) steps().start.push_back(std::move(start));
  if (finish) steps().finish.push_back(std::move(finish));
}

}  // namespace kestova::bench

int main(int argc, char** argv) {
  kestova::test::PrepareEnvironment();
  QApplication app(argc, argv);
  kestova::test::PrepareApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (auto& f : kestova::bench::steps().start) f();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Last set up, first taken down.
  auto& finish = kestova::bench::steps().finish;
  for (auto it = finish.rbegin(); it != finish.rend(); ++it) (*it)();
  return 0;
}
