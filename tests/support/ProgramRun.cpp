#include "tests/support/ProgramRun.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <ctime>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestova::test {

namespace {

// The kernel's monotonic clock, asked by a system call of its own: a clock
// library preloaded to fake the time answers the C library's clock_gettime,
// and can stop this clock as well as the wall clock.
double kernelSeconds() {
  timespec now{};
  syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The end of a long output: what a failure shows of it.
QString tail(const QString& text) {
  constexpr qsizetype kShown = 16000;
  return text.size() <= kShown ? text : QStringLiteral("[...]\n") + text.right(kShown);
}

// Short waits, each bounded by poll's own timeout, which a faked clock does
// not stretch; the limit itself is kept on the kernel's clock.
constexpr int kSliceMilliseconds = 100;

void waitUntilEnded(QProcess& process, double until) {
  while (process.state() != QProcess::NotRunning && kernelSeconds() < until)
    process.waitForFinished(kSliceMilliseconds);
}

}  // namespace

QString ProgramRun::HowItEnded() const {
  const QString after = QStringLiteral(" after %1 s").arg(seconds, 0, 'f', 1);
  switch (end) {
    case End::NotStarted: return QStringLiteral("could not be started");
    case End::Exited: return QStringLiteral("exited with code %1").arg(exitCode) + after;
    case End::Crashed: return QStringLiteral("was ended by signal %1").arg(exitCode) + after;
    case End::TimedOut: return QStringLiteral("was still running at its time limit of %1 s, and was killed").arg(limit);
  }
  return {};
}

::testing::AssertionResult ProgramRun::EndedWell() const {
  if (end == End::Exited && exitCode == 0) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << program.toStdString() << ' ' << HowItEnded().toStdString();
  if (!output.isEmpty()) failure << "\n--- its output:\n" << tail(output).toStdString();
  if (!errors.isEmpty()) failure << "\n--- its standard error:\n" << tail(errors).toStdString();
  return failure;
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const RunOptions& options) {
  ProgramRun run;
  run.program = program;
  run.limit = options.seconds;
  QProcess process;
  process.setProcessEnvironment(options.environment);
  process.setProcessChannelMode(options.mergeErrors ? QProcess::MergedChannels : QProcess::SeparateChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  // A group of its own, so that a program past its limit goes with every
  // process it started (a web engine's); and it goes when this program does
  // (killed by the test runner's own limit), instead of running on alone.
  process.setChildProcessModifier([] {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
  });
  const double begun = kernelSeconds();
  const double until = begun + options.seconds;
  process.start(program, arguments);
  waitUntilEnded(process, until);
  if (process.state() != QProcess::NotRunning) {
    const qint64 pid = process.processId();
    if (pid > 0) {
      ::kill(-pid_t(pid), SIGKILL);
      ::kill(pid_t(pid), SIGKILL);
    }
    waitUntilEnded(process, kernelSeconds() + 30);
    run.end = ProgramRun::End::TimedOut;
  } else if (process.error() == QProcess::FailedToStart) {
    run.end = ProgramRun::End::NotStarted;
    run.errors = process.errorString();
  } else {
    run.end = process.exitStatus() == QProcess::NormalExit ? ProgramRun::End::Exited : ProgramRun::End::Crashed;
    run.exitCode = process.exitCode();
  }
  run.seconds = kernelSeconds() - begun;
  run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (!options.mergeErrors) run.errors += QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

ProgramRun RunCopy(const QStringList& arguments, RunOptions options) {
  for (const QString& name : options.environment.keys())
    if (name.startsWith(QLatin1String("GTEST_"))) options.environment.remove(name);
  return RunProgram(QCoreApplication::applicationFilePath(), arguments, options);
}

}  // namespace kestova::test
