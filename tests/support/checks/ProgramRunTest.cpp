// A program a test runs ends well only by itself with exit code 0: a
// non-zero code, a crash and a program still running at its time limit are
// failures that say so, with what the program wrote; one past its limit is
// killed with the processes it started, also when the clock is faked and
// stopped and the program writes more often than the waits look at the
// clock; one whose runner is killed goes with it. Its input is empty; its
// standard error is kept apart or merged in order; a program that cannot
// be started says so; one that ends is seen to end, even while a process
// it left holds its output open. A copy of the test program gets none of
// this run's GTEST_ variables. Each case runs this program again as the
// child below, which does what its variable asks.

#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <thread>
#include <ctime>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char* const kChildVariable = "KESTOVA_PROGRAM_RUN_CHILD";
// Where a hanging child writes its process id, when set; it then hangs
// without a word.
const char* const kPidFileVariable = "KESTOVA_PROGRAM_RUN_PID_FILE";

enum class Child {
  Passes,
  Fails,
  Aborts,
  Hangs,
  HangsWithAChild,
  SeesGTestVariables,
  WritesOften,
  ReadsItsInput,
  EndsLeavingAProcessWriting,
  WritesBothChannels,
  RunsAHangingProgramAndIsKilled,
};

struct RunCase {
  const char* name;
  Child child;
  bool endsWell;
  kestova::test::ProgramRun::End end;
  const char* said;        // in the failure's text
  const char* shows = "";  // in its output
};

using End = kestova::test::ProgramRun::End;

const RunCase kRuns[] = {
    {"Passes", Child::Passes, true, End::Exited, ""},
    {"ExitsWithACode", Child::Fails, false, End::Exited, "exited with code 3"},
    {"Crashes", Child::Aborts, false, End::Crashed, "was ended by signal 6"},
    {"NeverEnds", Child::Hangs, false, End::TimedOut, "was still running at its time limit of 3 s"},
    {"NeverEndsNorDoesWhatItStarted", Child::HangsWithAChild, false, End::TimedOut, "time limit"},
    {"GetsNoGTestVariables", Child::SeesGTestVariables, true, End::Exited, ""},
    {"ReadsAnEmptyInput", Child::ReadsItsInput, true, End::Exited, "", "input: 0 bytes"},
    {"EndsWhileWhatItStartedWritesOn", Child::EndsLeavingAProcessWriting, true, End::Exited, ""},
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
      if (const QString pidFile = qEnvironmentVariable(kPidFileVariable); !pidFile.isEmpty()) {
        QFile file(pidFile);
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(int(getpid())));
        file.close();
        // Silent: no write to an output whose reader is gone ends it.
        for (;;) pause();
      }
      // Still writing, as a hung page's program does.
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::printf("still here\n");
        std::fflush(stdout);
      }
    case Child::SeesGTestVariables:
      for (char** v = environ; *v; ++v) EXPECT_NE(std::string(*v).rfind("GTEST_", 0), 0u) << *v;
      return;
    case Child::WritesOften:
      // More often than the waits of its run look at the clock.
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::printf("still here\n");
        std::fflush(stdout);
      }
    case Child::ReadsItsInput: {
      size_t bytes = 0;
      char buffer[256];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) bytes += n;
      std::printf("input: %zu bytes\n", bytes);
      return;
    }
    case Child::EndsLeavingAProcessWriting:
      // It keeps the program's output open, and writes to it.
      if (const pid_t started = fork(); started == 0) {
        for (int i = 0; i < 1500; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          std::printf("left behind\n");
          std::fflush(stdout);
        }
        std::_Exit(0);
      } else {
        std::printf("started %d\n", int(started));
        std::fflush(stdout);
      }
      return;
    case Child::WritesBothChannels:
      std::printf("to standard output first\n");
      std::fflush(stdout);
      std::fprintf(stderr, "to standard error\n");
      std::fflush(stderr);
      std::printf("to standard output last\n");
      std::fflush(stdout);
      return;
    case Child::RunsAHangingProgramAndIsKilled: {
      // Killed (as a test runner kills a program past its own limit) once
      // the program it runs has said its process id.
      std::thread([pidFile = qEnvironmentVariable(kPidFileVariable)] {
        for (int i = 0; i < 6000 && QFileInfo(pidFile).size() == 0; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::raise(SIGKILL);
      }).detach();
      kestova::test::RunOptions options;
      options.environment.insert(QLatin1String(kChildVariable), QString::number(int(Child::Hangs)));
      options.seconds = 120;
      kestova::test::RunCopy({QStringLiteral("--gtest_filter=ProgramRunChild.DoesWhatItIsAsked")}, options);
      ADD_FAILURE() << "never killed";
      return;
    }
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
  EXPECT_TRUE(run.output.contains(QLatin1String(c.shows))) << run.output.toStdString();
  if (!c.endsWell) {
    EXPECT_NE(std::string(ended.message()).find(c.said), std::string::npos) << ended.message();
    EXPECT_NE(std::string(ended.message()).find("the child's own line"), std::string::npos) << ended.message();
  }
  if (c.end == End::TimedOut) {
    EXPECT_LT(run.seconds, options.seconds + 30) << "killed at its limit";
  } else {
    EXPECT_LT(run.seconds, options.seconds) << "its end was not seen";
  }
  if (c.child == Child::HangsWithAChild || c.child == Child::EndsLeavingAProcessWriting) {
    const qsizetype started = run.output.indexOf(QLatin1String("started "));
    ASSERT_GE(started, 0) << run.output.toStdString();
    const QString pid = run.output.mid(started + 8).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (c.child == Child::HangsWithAChild) {
      for (int i = 0; i < 50 && !gone(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      EXPECT_TRUE(gone(pid)) << "what the program started, " << pid.toStdString() << ", runs on";
    }
    if (!gone(pid)) ::kill(pid.toInt(), SIGKILL);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Standard error kept apart, or merged into the output in the order written.
class ProgramRunChannels : public ::testing::TestWithParam<bool> {};

TEST_P(ProgramRunChannels, StandardErrorApartOrInOrder) {
  const bool merged = GetParam();
  kestova::test::RunOptions options;
  options.environment.insert(QLatin1String(kChildVariable), QString::number(int(Child::WritesBothChannels)));
  options.mergeErrors = merged;
  options.seconds = 60;
  const kestova::test::ProgramRun run =
      kestova::test::RunCopy({QStringLiteral("--gtest_filter=ProgramRunChild.DoesWhatItIsAsked")}, options);
  ASSERT_TRUE(run.EndedWell());
  const qsizetype first = run.output.indexOf(QLatin1String("to standard output first"));
  const qsizetype error = run.output.indexOf(QLatin1String("to standard error"));
  const qsizetype last = run.output.indexOf(QLatin1String("to standard output last"));
  EXPECT_TRUE(first >= 0 && last > first) << run.output.toStdString();
  if (merged) {
    EXPECT_TRUE(error > first && error < last) << run.output.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
  } else {
    EXPECT_LT(error, 0) << run.output.toStdString();
    EXPECT_TRUE(run.errors.contains(QLatin1String("to standard error"))) << run.errors.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Channels, ProgramRunChannels, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Merged" : "Apart");
                         });

// A program that cannot be started (none at that path, none of that name on
// PATH, a file that is no program) is no success, and says why.
class ProgramRunNotStarted : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramRunNotStarted, SaysItCouldNotBeStarted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString program = QLatin1String(GetParam());
  if (program == QLatin1String("plain file")) {
    program = dir.filePath(QStringLiteral("plain"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a program\n");
  }
  const kestova::test::ProgramRun run = kestova::test::RunProgram(program, {});
  EXPECT_EQ(run.end, End::NotStarted) << run.HowItEnded().toStdString();
  const ::testing::AssertionResult ended = run.EndedWell();
  EXPECT_FALSE(ended);
  EXPECT_NE(std::string(ended.message()).find("could not be started"), std::string::npos) << ended.message();
  EXPECT_FALSE(run.errors.isEmpty());
}

std::string notStartedName(const ::testing::TestParamInfo<const char*>& info) {
  static const char* const names[] = {"NoneAtThePath", "NoneOnPath", "NoProgram"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramRunNotStarted,
                         ::testing::Values("/nonexistent/program", "kestova-no-such-program", "plain file"),
                         notStartedName);

// A test program killed while it runs a program (its runner's own limit)
// takes that program with it, though it runs in a process group of its own.
TEST(ProgramRunRunnerKilled, WhatItRunsGoesWithIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pidFile = dir.filePath(QStringLiteral("pid"));
  kestova::test::RunOptions options;
  options.environment.insert(QLatin1String(kChildVariable),
                             QString::number(int(Child::RunsAHangingProgramAndIsKilled)));
  options.environment.insert(QLatin1String(kPidFileVariable), pidFile);
  options.seconds = 60;
  const kestova::test::ProgramRun run =
      kestova::test::RunCopy({QStringLiteral("--gtest_filter=ProgramRunChild.DoesWhatItIsAsked")}, options);
  EXPECT_EQ(run.end, End::Crashed) << run.HowItEnded().toStdString();
  EXPECT_EQ(run.exitCode, SIGKILL);
  QFile file(pidFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the program it ran never started";
  const QString pid = QString::fromLatin1(file.readAll()).trimmed();
  ASSERT_FALSE(pid.isEmpty());
  for (int i = 0; i < 50 && !gone(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(gone(pid)) << "the program it ran, " << pid.toStdString() << ", runs on";
  if (!gone(pid)) ::kill(pid.toInt(), SIGKILL);
}

namespace {

// libfaketime, Debian's package of that name (installed by the set-up for
// the tests only). A date without "@" stops the clock there, the monotonic
// clock too.
const char* const kFakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
const char* const kStoppedClockVariable = "KESTOVA_PROGRAM_RUN_STOPPED_CLOCK";

// Seconds on the kernel's monotonic clock, which no preloaded library fakes.
double kernelSeconds() {
  timespec now{};
  syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void kernelSleep(long milliseconds) {
  const timespec pause{0, milliseconds * 1'000'000};
  syscall(SYS_nanosleep, &pause, nullptr);
}

}  // namespace

// A program that never ends and writes more often than every 100 ms, run
// from a copy of this program whose clock libfaketime has stopped: it is
// cut off at its limit all the same. Without the variable this case runs
// that copy and expects it to pass.
TEST(ProgramRunUnderAStoppedClock, ProgramWritingOftenIsCutOffAtItsLimit) {
  if (qEnvironmentVariableIsEmpty(kStoppedClockVariable)) {
    ASSERT_TRUE(QFileInfo::exists(QLatin1String(kFakeTimeLibrary)))
        << kFakeTimeLibrary << " is missing: the set-up (./kestova setup) installs libfaketime";
    kestova::test::RunOptions options;
    options.environment.insert(QLatin1String(kStoppedClockVariable), QStringLiteral("1"));
    options.environment.insert(QStringLiteral("LD_PRELOAD"), QLatin1String(kFakeTimeLibrary));
    options.environment.insert(QStringLiteral("FAKETIME"), QStringLiteral("2027-01-04 10:00:00"));
    // A sanitized program otherwise refuses a library loaded before its own.
    const QString asan = options.environment.value(QStringLiteral("ASAN_OPTIONS"));
    options.environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                                   QStringLiteral("verify_asan_link_order=0"));
    options.mergeErrors = true;
    options.seconds = 60;
    const kestova::test::ProgramRun copy =
        kestova::test::RunCopy({QStringLiteral("--gtest_filter=ProgramRunUnderAStoppedClock.*")}, options);
    EXPECT_TRUE(copy.EndedWell());
    EXPECT_TRUE(copy.output.contains(QLatin1String("[       OK ] ProgramRunUnderAStoppedClock.")))
        << copy.output.toStdString();
    return;
  }

  // The copy under the stopped clock.
  const auto stopped = std::chrono::steady_clock::now();
  kernelSleep(50);
  ASSERT_EQ(stopped, std::chrono::steady_clock::now()) << "the clock runs: libfaketime is not in effect";
  kestova::test::RunOptions options;
  options.environment.insert(QLatin1String(kChildVariable), QString::number(int(Child::WritesOften)));
  for (const char* name : {"LD_PRELOAD", "FAKETIME", kStoppedClockVariable})
    options.environment.remove(QLatin1String(name));
  options.seconds = 2;
  const double begun = kernelSeconds();
  const kestova::test::ProgramRun run =
      kestova::test::RunCopy({QStringLiteral("--gtest_filter=ProgramRunChild.DoesWhatItIsAsked")}, options);
  EXPECT_EQ(run.end, End::TimedOut) << run.HowItEnded().toStdString();
  EXPECT_LT(kernelSeconds() - begun, options.seconds + 10) << "not cut off at its limit";
  EXPECT_TRUE(run.output.contains(QLatin1String("still here"))) << run.output.toStdString();
}
