/*
 * Gathers what namespace-scope objects register before main, then plays it back in a fixed order
 * around Google Benchmark. The constructors only append to one shared store, which main reads once
 * static initialisation is done. An entry's exit code or an unrecognised argument ends the program
 * before the start steps, so neither these nor the finish steps run.
 */
#include "bench/support/BenchMain.h"

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestova::bench {

namespace {
struct Steps {
  std::vector<std::function<void()>> start, finish;
  std::vector<std::string> flags;
  std::vector<std::function<std::optional<int>(int, char**)>> entries;
  std::vector<std::pair<const char*, const char*>> environment;
};
// Filled during static initialisation, in any order of translation units.
Steps& steps() {
  // Built on the first call, so a constructor in another translation unit never finds it
  // uninitialised.
  static Steps s;
  return s;
}
}  // namespace

Setup::Setup(std::function<void()> start, std::function<void()> finish) {
  // Calling an empty function would throw, so it is dropped here.
  if (start) steps().start.push_back(std::move(start));
  if (finish) steps().finish.push_back(std::move(finish));
}

DefaultFlags::DefaultFlags(std::vector<std::string> flags) {
  for (auto& f : flags) steps().flags.push_back(std::move(f));
}

EnvironmentDefault::EnvironmentDefault(const char* name, const char* value) {
  // Only the pointers are kept: both strings must live until main reads them.
  steps().environment.emplace_back(name, value);
}

Entry::Entry(std::function<std::optional<int>(int, char**)> entry) {
  if (entry) steps().entries.push_back(std::move(entry));
}

}  // namespace kestova::bench

int main(int argc, char** argv) {
  for (const auto& [name, value] : kestova::bench::steps().environment)
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
  kestova::test::PrepareEnvironment();
  QApplication app(argc, argv);
  kestova::test::PrepareApplication();
  auto& steps = kestova::bench::steps();
  for (auto& entry : steps.entries)
    if (const std::optional<int> code = entry(argc, argv)) return *code;
  // The program's own flags go first, so the command line has the last word.
  std::vector<char*> args(argv, argv + argc);
  const size_t at = argc > 0 ? 1 : 0;
  // With arguments prog, --a and two flags, at is 1 and the result is prog, flag, flag, --a.
  args.insert(args.begin() + long(at), steps.flags.size(), nullptr);
  for (size_t i = 0; i < steps.flags.size(); ++i) args[at + i] = steps.flags[i].data();
  int count = int(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  // Runs before benchmarks are selected, so a start step can still register some.
  for (auto& f : steps.start) f();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Last set up, first taken down.
  auto& finish = steps.finish;
  for (auto it = finish.rbegin(); it != finish.rend(); ++it) (*it)();
  return 0;
}
