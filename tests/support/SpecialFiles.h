#pragma once
// What may stand where a program keeps or is handed a file, and a disk that
// takes no more bytes: for the tests of the readers and the writers.
//
//   FullDisk full(0);            // no byte more reaches any regular file
//   SpecialItem pipe(SpecialItem::Kind::Pipe, path);
//
// FullDisk holds the process's file-size limit (RLIMIT_FSIZE) while it
// lives: every write past `bytes` into a regular file fails as on a full
// disk, for a normal user, with no file system to mount. The signal the
// kernel sends with the failure is ignored meanwhile.
//
// A named pipe holds a reader that opens it for good: past `releaseAfterMs`
// the pipe's item opens it for writing and closes it again, so a reader
// that waits there ends (with nothing read) and its test fails on its time
// instead of hanging the run.

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace kestova::test {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

class SpecialItem {
 public:
  // ZeroDevice is a link to a zero device: for a super-user (as CI runs) a
  // node of the item's own beside it, so a writer that wrongly followed the
  // link replaces only that node and never the machine's /dev/zero; for any
  // other user a link to /dev/zero itself, which such a writer cannot touch.
  // PipeLink is a link to a pipe of the item's own beside it, for writers.
  // Terabyte is a sparse regular file of kTerabyte bytes: longer than any
  // program may hold, and no disk space taken.
  enum class Kind { Pipe, Folder, ZeroDevice, PipeLink, Terabyte };
  static constexpr off_t kTerabyte = off_t(1) << 40;
  static constexpr int releaseAfterMs = 5000;

  SpecialItem(Kind kind, const QString& path) : kind_(kind), path_(path) {
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
      case Kind::Pipe:
        made_ = ::mkfifo(name.constData(), 0600) == 0;
        if (made_) releaser_ = std::thread([this, name] { release(name); });
        break;
      case Kind::Folder:
        made_ = QDir().mkpath(path);
        break;
      case Kind::ZeroDevice: {
        QByteArray target = "/dev/zero";
        if (::geteuid() == 0) {
          target = name + ".zero";
          QFile::remove(QFile::decodeName(target));
          struct stat zero {};
          if (::stat("/dev/zero", &zero) != 0 || ::mknod(target.constData(), S_IFCHR | 0666, zero.st_rdev) != 0)
            break;
          zeroNode_ = target;
        }
        made_ = ::symlink(target.constData(), name.constData()) == 0;
        break;
      }
      case Kind::Terabyte: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        made_ = fd >= 0 && ::ftruncate(fd, kTerabyte) == 0;
        if (fd >= 0) ::close(fd);
        break;
      }
      case Kind::PipeLink: {
        const QByteArray target = name + ".pipe";
        QFile::remove(QFile::decodeName(target));
        made_ = ::mkfifo(target.constData(), 0600) == 0 && ::symlink(target.constData(), name.constData()) == 0;
        if (made_) releaser_ = std::thread([this, target] { release(target); });
        break;
      }
    }
  }
  ~SpecialItem() {
    stop_ = true;
    if (releaser_.joinable()) releaser_.join();
    if (kind_ == Kind::ZeroDevice) {
      struct stat status {};
      EXPECT_TRUE(::stat(zeroTarget().constData(), &status) == 0 && S_ISCHR(status.st_mode))
          << "the zero device is no longer a device: a writer replaced it through the link at "
          << path_.toStdString();
      if (!zeroNode_.isEmpty()) ::unlink(zeroNode_.constData());
    }
  }
  // Whether the item still stands as made (a writer left it alone).
  bool StandsAsMade() const {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path_);
    switch (kind_) {
      case Kind::Pipe:
        return ::lstat(name.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
      case Kind::Folder:
        return ::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode);
      case Kind::ZeroDevice:
        return ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode) &&
               ::stat(zeroTarget().constData(), &status) == 0 && S_ISCHR(status.st_mode);
      case Kind::PipeLink:
        return ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode) &&
               ::stat(name.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
      case Kind::Terabyte:
        return ::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == kTerabyte;
    }
    return false;
  }
  SpecialItem(const SpecialItem&) = delete;
  SpecialItem& operator=(const SpecialItem&) = delete;

  bool Made() const { return made_; }
  // Whether a reader held on the pipe had to be let go.
  bool Released() const { return released_; }
  static const char* Name(Kind kind) {
    switch (kind) {
      case Kind::Pipe: return "Pipe";
      case Kind::Folder: return "Folder";
      case Kind::ZeroDevice: return "ZeroDevice";
      case Kind::PipeLink: return "PipeLink";
      case Kind::Terabyte: return "Terabyte";
    }
    return "";
  }

 private:
  void release(const QByteArray& name) {
    const auto start = std::chrono::steady_clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(releaseAfterMs)) continue;
      // Opens only while a reader holds the other end.
      const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        ::close(fd);
        released_ = true;
      }
    }
  }

  QByteArray zeroTarget() const { return zeroNode_.isEmpty() ? QByteArray("/dev/zero") : zeroNode_; }

  Kind kind_;
  QString path_;
  QByteArray zeroNode_;  // the item's own zero device, made for a super-user
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> released_{false};
  std::thread releaser_;
};

}  // namespace kestova::test
