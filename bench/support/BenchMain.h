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
//
// A program may also give flags of its own that the command line can
// override (DefaultFlags), or answer some invocations itself instead of
// running the benchmarks, for example as a child process it started
// (Entry: a value ends the program with that exit code).

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestova::bench {

class Setup {
 public:
  explicit Setup(std::function<void()> start, std::function<void()> finish = {});
};

class DefaultFlags {
 public:
  explicit DefaultFlags(std::vector<std::string> flags);
};

// An environment variable the program wants unless the caller set it, in
// place before the application is made (QT_SCALE_FACTOR, say).
class EnvironmentDefault {
 public:
  EnvironmentDefault(const char* name, const char* value);
};

class Entry {
 public:
  explicit Entry(std::function<std::optional<int>(int argc, char** argv)> entry);
};

}  // namespace kestova::bench
