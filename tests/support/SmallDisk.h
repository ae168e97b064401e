#pragma once
// A small file system of the test's own, that fills as a disk does: a tmpfs
// of a few hundred KB mounted on a folder of the test's. Unlike FullDisk
// (SpecialFiles.h), which limits only this process's own writes by their
// file size, it is full for every writer (the web engine's too), and a new
// file needs room beside the old one.
//
//   SmallDisk disk(512);        // KB
//   if (!disk.Made()) GTEST_SKIP() << disk.Reason();
//   const QString path = disk.Path("printed.pdf");
//   disk.LeaveFree(4);          // KB left for writers
//   disk.LeaveFree(-1);         // all of it again
//
// A program that includes this header enters a mount namespace of its own
// as it starts, before any thread: its mounts show nowhere else and go with
// it, so nothing is left behind however it ends. A super-user enters a new
// mount namespace; any other user a new user namespace with it, in which
// they keep their own user and group. Where the machine allows neither (a
// container without the right, user namespaces turned off) Reason() says
// why, and the tests that need a disk skip.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kestova::test {

namespace smalldisk {

// Writes text into a /proc file of this process; whether all of it went.
inline bool writeProc(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
  ::close(fd);
  return ok;
}

// Empty when the program now has mounts of its own; why not otherwise.
inline std::string enterOwnMounts() {
  std::string why;
  if (::geteuid() == 0) {
    if (::unshare(CLONE_NEWNS) == 0) {
      // Mounts made here must not reach the machine's namespace.
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return {};
      return std::string("the mounts cannot be made private: ") + std::strerror(errno);
    }
    why = std::string("a super-user's mount namespace: ") + std::strerror(errno) + "; ";
  }
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
    return why + "a user namespace with its own mounts: " + std::strerror(errno);
  // The user and the group stay the program's own inside.
  writeProc("/proc/self/setgroups", "deny");
  if (!writeProc("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
      !writeProc("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
    return why + "the user namespace's identity cannot be set";
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return why + "the mounts cannot be made private: " + std::strerror(errno);
  return {};
}

// Entered while the program is made, before main starts a thread (a user
// namespace is entered only by a process of one thread).
inline const std::string kOwnMountsFailure = enterOwnMounts();

}  // namespace smalldisk

class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    if (!smalldisk::kOwnMountsFailure.empty()) {
      reason_ = QStringLiteral("No file system of the test's own can be made here (%1)")
                    .arg(QString::fromStdString(smalldisk::kOwnMountsFailure));
      return;
    }
    if (!folder_.isValid()) {
      reason_ = QStringLiteral("No folder for the small disk: ") + folder_.errorString();
      return;
    }
    root_ = folder_.filePath(QStringLiteral("disk"));
    QDir().mkpath(root_);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    if (::mount("tmpfs", QFile::encodeName(root_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
      reason_ = QStringLiteral("A small file system cannot be mounted here: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (filler_ >= 0) ::close(filler_);
    if (mounted_) ::umount2(QFile::encodeName(root_).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Made() const { return mounted_; }
  QString Reason() const { return reason_; }
  // A path on the disk.
  QString Path(const QString& name) const { return QDir(root_).filePath(name); }

  // Fills the disk with a file of its own so that kilobytes stay free for
  // the writers (rounded to the disk's blocks); -1 frees all the filling.
  // Whether the disk has that room now.
  bool LeaveFree(int kilobytes) {
    if (!mounted_) return false;
    if (filler_ < 0) {
      filler_ = ::open(QFile::encodeName(Path(QStringLiteral(".filling"))).constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      if (filler_ < 0) return false;
    }
    if (::ftruncate(filler_, 0) != 0) return false;
    if (kilobytes < 0) return true;
    // Every block written, then as many given back as the room asked.
    static const QByteArray block(4096, 'f');
    off_t written = 0;
    while (::pwrite(filler_, block.constData(), size_t(block.size()), written) == block.size()) written += block.size();
    const off_t room = off_t(kilobytes) * 1024;
    if (::ftruncate(filler_, written > room ? written - room : 0) != 0) return false;
    return FreeBytes() >= room && FreeBytes() < room + 2 * 4096;
  }
  // The bytes a writer may still put on the disk.
  qint64 FreeBytes() const {
    struct statvfs s {};
    if (!mounted_ || ::statvfs(QFile::encodeName(root_).constData(), &s) != 0) return -1;
    return qint64(s.f_bavail) * qint64(s.f_frsize);
  }
  // The names on the disk but its own filling, sorted.
  QStringList Names() const {
    QStringList names = QDir(root_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral(".filling"));
    return names;
  }

 private:
  QTemporaryDir folder_;
  QString root_;
  QString reason_;
  bool mounted_ = false;
  int filler_ = -1;
};

}  // namespace kestova::test
