#pragma once
// A program a test runs, a copy of the test program itself (for a case that
// needs a process of its own: an engine that starts once, a page started in
// another zone) or another of the build's, to its end or to its time limit.
// The limit, and every wait for the program's output or its end, is kept on
// the kernel's own clock, so that a faked time (libfaketime, which can shift
// or stop even the monotonic clock) neither stretches it nor stops it, however
// often the program writes; a program past it is killed with every process
// it started, and one still running when this program is killed goes with
// it. Its input is empty. A crash, a non-zero exit code, a killed program
// and one that could not be started are failures, and say how the program
// ended, with the end of its output.
//
//   const ProgramRun run = RunCopy({QStringLiteral("--gtest_filter=Child.*")}, {env, 120});
//   ASSERT_TRUE(run.EndedWell());
//   EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace kestova::test {

struct ProgramRun {
  enum class End { NotStarted, Exited, Crashed, TimedOut };
  QString program;
  End end = End::NotStarted;
  int exitCode = -1;    // Exited: its exit code; Crashed: the signal
  double seconds = 0;   // how long it ran, on the kernel's clock
  int limit = 0;        // its time limit, seconds
  QString output;       // standard output; with standard error too when merged
  QString errors;       // standard error when kept apart
  // Success when the program ended by itself with exit code 0; else how it
  // ended, with the end of its output.
  ::testing::AssertionResult EndedWell() const;
  // "exited with code 1 after 3.2 s" and the like.
  QString HowItEnded() const;
};

struct RunOptions {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  int seconds = 120;           // the time limit
  bool mergeErrors = false;    // standard error into output, in order
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const RunOptions& options = {});

// A copy of the running test program, without this run's GTEST_ variables
// (its report file, its shard, its filter), so that it runs what its
// arguments ask and reports only there.
ProgramRun RunCopy(const QStringList& arguments, RunOptions options = {});

}  // namespace kestova::test
