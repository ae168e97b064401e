// A program a test runs ends well only by itself with exit code 0: a
// non-zero code, a crash and a program still running at its time limit are
// failures that say so, with what the program wrote; one past its limit is
// killed with the processes it started. A copy of the test program gets
// none of this run's GTEST_ variables. Each case runs this program again as
// the child below, which does what its variable asks.

#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char* const kChildVariable = "KESTOVA_PROGRAM_RUN_CHILD";

enum class Child { Passes, Fails, Aborts, Hangs, HangsWithAChild, SeesGTestVariables };

struct RunCase {
  const char* name;
  Child child;
  bool endsWell;
  kestova::test::ProgramRun::End end;
  const char* said;  // in the failure's text
};

using End = kestova::test::ProgramRun::End;

const RunCase kRuns[] = {
    {"Passes", Child::Passes, true, End::Exited, ""},
    {"ExitsWithACode", Child::Fails, false, End::Exited, "exited with code 3"},
    {"Crashes", Child::Aborts, false, End::Crashed, "was ended by signal 6"},
    {"NeverEnds", Child::Hangs, false, End::TimedOut, "was still running at its time limit of 3 s"},
    {"NeverEndsNorDoesWhatItStarted", Child::HangsWithAChild, false, End::TimedOut, "time limit"},
    {"GetsNoGTestVariables", Child::SeesGTestVariables, true, End::Exited, ""},
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.name; }

// The process of the pid is gone: none, or a zombie no one reaps (a
// container's first process may not).
bool gone(const QString& pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray text = stat.readAll();
  const qsizetype after = text.lastIndexOf(')');
  return after >= 0 && text.mid(after + 2, 1) == "Z";
}

}  // namespace

// Run only as the child of the cases below.
TEST(ProgramRunChild, DoesWhatItIsAsked) {
  const QByteArray asked = qgetenv(kChildVariable);
  if (asked.isEmpty()) GTEST_SKIP() << "runs as the child of ProgramRun";
  std::printf("the child's own line\n");
  std::fflush(stdout);
  switch (Child(asked.toInt())) {
    case Child::Passes: return;
    case Child::Fails: std::_Exit(3);
    case Child::Aborts: {
      const rlimit noCore{0, 0};  // no core file left behind
      setrlimit(RLIMIT_CORE, &noCore);
      std::abort();
    }
    case Child::HangsWithAChild:
      if (const pid_t started = fork(); started == 0) {
        for (;;) pause();
      } else {
        std::printf("started %d\n", int(started));
        std::fflush(stdout);
      }
      [[fallthrough]];
    case Child::Hangs:
      // Still writing, as a hung page's program does.
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::printf("still here\n");
        std::fflush(stdout);
      }
    case Child::SeesGTestVariables:
      for (char** v = environ; *v; ++v) EXPECT_NE(std::string(*v).rfind("GTEST_", 0), 0u) << *v;
      return;
  }
}

class ProgramRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ProgramRunTest, EndsWellOnlyByItselfWithCodeZero) {
  const RunCase& c = GetParam();
  kestova::test::RunOptions options;
  options.environment.insert(QLatin1String(kChildVariable), QString::number(int(c.child)));
  options.environment.insert(QStringLiteral("GTEST_OUTPUT"), QStringLiteral("xml:/nonexistent/report.xml"));
  options.environment.insert(QStringLiteral("GTEST_TOTAL_SHARDS"), QStringLiteral("7"));
  options.seconds = 3;
  const kestova::test::ProgramRun run =
      kestova::test::RunCopy({QStringLiteral("--gtest_filter=ProgramRunChild.DoesWhatItIsAsked")}, options);
  const ::testing::AssertionResult ended = run.EndedWell();
  EXPECT_EQ(bool(ended), c.endsWell) << ended.message();
  EXPECT_EQ(run.end, c.end) << run.HowItEnded().toStdString();
  EXPECT_TRUE(run.output.contains(QLatin1String("the child's own line"))) << run.output.toStdString();
  if (!c.endsWell) {
    EXPECT_NE(std::string(ended.message()).find(c.said), std::string::npos) << ended.message();
    EXPECT_NE(std::string(ended.message()).find("the child's own line"), std::string::npos) << ended.message();
  }
  if (c.end == End::TimedOut) {
    EXPECT_LT(run.seconds, options.seconds + 30) << "killed at its limit";
  }
  if (c.child == Child::HangsWithAChild) {
    const qsizetype started = run.output.indexOf(QLatin1String("started "));
    ASSERT_GE(started, 0) << run.output.toStdString();
    const QString pid = run.output.mid(started + 8).section(QLatin1Char('\n'), 0, 0).trimmed();
    for (int i = 0; i < 50 && !gone(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(gone(pid)) << "what the program started, " << pid.toStdString() << ", runs on";
    if (!gone(pid)) ::kill(pid.toInt(), SIGKILL);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });
