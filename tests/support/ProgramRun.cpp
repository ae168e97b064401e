#include "tests/support/ProgramRun.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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

// The waits are slices of at most this long, each timed by the kernel too
// (a system call of its own, as the clock above): a faked clock neither
// stretches nor stops them, however often the program writes. QProcess's
// own waits run on the C library's clock, and one that keeps receiving
// output under a stopped clock never ends.
constexpr double kSliceSeconds = 0.1;

// A pipe from the program, read into `into` until its end.
struct Channel {
  int fd = -1;
  QByteArray* into = nullptr;
};

void closeChannel(Channel& c) {
  if (c.fd >= 0) ::close(c.fd);
  c.fd = -1;
}

// Reads once from a channel that is ready; its end closes it.
void readReady(Channel& c) {
  char buffer[65536];
  const ssize_t n = ::read(c.fd, buffer, sizeof buffer);
  if (n > 0)
    c.into->append(buffer, qsizetype(n));
  else if (n == 0 || (errno != EINTR && errno != EAGAIN))
    closeChannel(c);
}

// Waits at most `seconds` for output or the program's end (its pidfd, when
// the kernel gives one) and reads what came.
void waitSlice(std::vector<Channel>& channels, int pidfd, double seconds) {
  pollfd fds[3];
  nfds_t count = 0;
  for (const Channel& c : channels)
    if (c.fd >= 0) fds[count++] = {c.fd, POLLIN, 0};
  if (pidfd >= 0) fds[count++] = {pidfd, POLLIN, 0};
  seconds = std::max(seconds, 0.0);
  timespec timeout{time_t(seconds), long((seconds - double(time_t(seconds))) * 1e9)};
  const long ready = syscall(SYS_ppoll, fds, count, &timeout, nullptr, 0);
  if (ready <= 0) return;
  for (nfds_t i = 0; i < count; ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    for (Channel& c : channels)
      if (c.fd == fds[i].fd) readReady(c);
  }
}

// What is left in the pipes once the program has ended, read without
// waiting; a process it left behind that keeps writing is read until
// `until` at most.
void drain(std::vector<Channel>& channels, double until) {
  for (Channel& c : channels) {
    while (c.fd >= 0 && kernelSeconds() < until) {
      pollfd fd{c.fd, POLLIN, 0};
      if (::poll(&fd, 1, 0) <= 0) break;
      readReady(c);
    }
  }
}

enum class Waited { Ended, Running, Lost };

// Waits, slice by slice, until the program has ended (and been reaped) or
// the kernel's clock reaches `until`.
Waited waitUntilEnded(pid_t pid, int pidfd, std::vector<Channel>& channels, double until, int& status) {
  for (;;) {
    const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
    if (reaped == pid) {
      drain(channels, until);
      return Waited::Ended;
    }
    if (reaped < 0 && errno != EINTR) return Waited::Lost;  // reaped by someone else
    const double left = until - kernelSeconds();
    if (left <= 0) return Waited::Running;
    waitSlice(channels, pidfd, std::min(left, kSliceSeconds));
  }
}

// The program's file: as given with a slash, else found on PATH.
QString executable(const QString& program) {
  if (program.contains(QLatin1Char('/'))) return program;
  return QStandardPaths::findExecutable(program);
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
  const QString file = executable(program);
  if (file.isEmpty()) {
    run.errors = QStringLiteral("no program %1 on PATH").arg(program);
    return run;
  }

  // Everything the new process needs is made before it is forked: from the
  // fork to the exec it may only make system calls (this program has
  // threads).
  const QByteArray path = QFile::encodeName(file);
  QByteArrayList argumentBytes{program.toLocal8Bit()};
  for (const QString& a : arguments) argumentBytes << a.toLocal8Bit();
  std::vector<char*> argv;
  for (QByteArray& a : argumentBytes) argv.push_back(a.data());
  argv.push_back(nullptr);
  QByteArrayList environmentBytes;
  std::vector<char*> envp;
  char** childEnvironment = environ;
  if (!options.environment.inheritsFromParent()) {
    for (const QString& entry : options.environment.toStringList()) environmentBytes << entry.toLocal8Bit();
    for (QByteArray& e : environmentBytes) envp.push_back(e.data());
    envp.push_back(nullptr);
    childEnvironment = envp.data();
  }

  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  int report[2] = {-1, -1};  // the exec's failure, if any: closed by a good exec
  const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const bool piped = ::pipe2(out, O_CLOEXEC) == 0 && (options.mergeErrors || ::pipe2(err, O_CLOEXEC) == 0) &&
                     ::pipe2(report, O_CLOEXEC) == 0;
  const pid_t parent = ::getpid();
  const double begun = kernelSeconds();
  const pid_t pid = piped && input >= 0 ? ::fork() : -1;
  if (pid == 0) {
    // A group of its own, so that a program past its limit goes with every
    // process it started (a web engine's); and it goes when this program
    // does (killed by the test runner's own limit), instead of running on
    // alone.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    ::dup2(input, STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(options.mergeErrors ? out[1] : err[1], STDERR_FILENO);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(path.constData(), argv.data(), childEnvironment);
    const int failure = errno;
    [[maybe_unused]] const ssize_t said = ::write(report[1], &failure, sizeof failure);
    ::_exit(127);
  }
  const int forkFailure = pid < 0 ? errno : 0;
  for (int fd : {input, out[1], err[1], report[1]})
    if (fd >= 0) ::close(fd);
  std::vector<Channel> channels;
  QByteArray output;
  QByteArray errors;
  channels.push_back({out[0], &output});
  if (!options.mergeErrors) channels.push_back({err[0], &errors});
  const auto closeAll = [&] {
    for (Channel& c : channels) closeChannel(c);
    if (report[0] >= 0) ::close(report[0]);
  };
  if (pid < 0) {
    closeAll();
    run.errors = QStringLiteral("fork: ") + QString::fromLocal8Bit(std::strerror(forkFailure));
    return run;
  }
  ::setpgid(pid, pid);  // as the child does, for a kill that comes before it has

  int startFailure = 0;
  ssize_t n = 0;
  do n = ::read(report[0], &startFailure, sizeof startFailure);
  while (n < 0 && errno == EINTR);
  if (n == ssize_t(sizeof startFailure)) {
    ::waitpid(pid, nullptr, 0);
    closeAll();
    run.errors = QStringLiteral("execve: ") + QString::fromLocal8Bit(std::strerror(startFailure));
    return run;
  }

  // Without a pidfd (an older kernel) the end is seen at the next slice.
  const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
  int status = 0;
  Waited waited = waitUntilEnded(pid, pidfd, channels, begun + options.seconds, status);
  if (waited == Waited::Running) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    waited = waitUntilEnded(pid, pidfd, channels, kernelSeconds() + 30, status);
    run.end = ProgramRun::End::TimedOut;
  } else if (waited == Waited::Lost) {
    run.end = ProgramRun::End::Crashed;  // how it ended is not known: no success
    run.errors = QStringLiteral("its end was taken by another wait\n");
  } else if (WIFEXITED(status)) {
    run.end = ProgramRun::End::Exited;
    run.exitCode = WEXITSTATUS(status);
  } else {
    run.end = ProgramRun::End::Crashed;
    run.exitCode = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
  }
  run.seconds = kernelSeconds() - begun;
  if (pidfd >= 0) ::close(pidfd);
  closeAll();
  run.output = QString::fromLocal8Bit(output);
  if (!options.mergeErrors) run.errors += QString::fromLocal8Bit(errors);
  return run;
}

ProgramRun RunCopy(const QStringList& arguments, RunOptions options) {
  for (const QString& name : options.environment.keys())
    if (name.startsWith(QLatin1String("GTEST_"))) options.environment.remove(name);
  return RunProgram(QCoreApplication::applicationFilePath(), arguments, options);
}

}  // namespace kestova::test
