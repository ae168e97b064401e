#include "framework/core/KeptFiles.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {
QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
const QString kNotRegular = QStringLiteral("not a regular file");
}  // namespace

bool IsRegularFile(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool OpenRegularFile(QFile& file, const QString& path, QString& why) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) {
    why = systemError(errno);
    return false;
  }
  // Looked at before anything opens it: opening some devices acts already.
  if (!S_ISREG(status.st_mode)) {
    why = kNotRegular;
    return false;
  }
  // Without waiting, and looked at again once open: the item may have been
  // swapped for a pipe in between.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = systemError(errno);
    return false;
  }
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    why = kNotRegular;
    return false;
  }
  // O_NONBLOCK stays: it changes nothing for a regular file.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    why = file.errorString();
    ::close(fd);
    return false;
  }
  return true;
}

bool ReadKeptFile(QFile& file, const QString& path, QByteArray& bytes, QString& why) {
  bytes.clear();
  if (!OpenRegularFile(file, path, why)) return false;
  const auto tooLong = [&] {
    bytes.clear();
    why = QStringLiteral("longer than %1 bytes").arg(kKeptFileMaxBytes);
    return false;
  };
  // Measured before anything is held, so a sparse file of any length costs
  // nothing; a file that grows while read is cut off at the bound too.
  const qint64 size = file.size();
  if (size > kKeptFileMaxBytes) return tooLong();
  bytes = file.read(size);
  for (;;) {
    const QByteArray more = file.read(qint64(1) << 20);
    if (more.isEmpty()) break;
    if (bytes.size() + more.size() > kKeptFileMaxBytes) return tooLong();
    bytes += more;
  }
  if (file.error() != QFileDevice::NoError) {
    bytes.clear();
    why = file.errorString();
    return false;
  }
  return true;
}

bool OpenSaveFile(QSaveFile& file, QString& why) {
  struct stat status {};
  // Where a link leads is what the commit replaces.
  if (::stat(QFile::encodeName(file.fileName()).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    why = kNotRegular;
    return false;
  }
  if (!file.open(QIODevice::WriteOnly)) {
    why = file.errorString();
    return false;
  }
  return true;
}

bool CommitWhole(QSaveFile& file, QString& why) {
  const auto fail = [&](const QString& reason) {
    why = reason;
    file.cancelWriting();  // the destructor then removes the new file
    return false;
  };
  if (!file.isOpen()) return fail(file.errorString());
  if (!file.flush() || file.error() != QFileDevice::NoError) return fail(file.errorString());
  // A file system that allots space late (or over the network) may only
  // refuse the bytes here. A file that cannot be synced is no failure.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    return fail(systemError(errno));
  if (!file.commit()) {
    why = file.errorString();
    return false;
  }
  return true;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString& why) {
  QSaveFile file(path);
  if (!OpenSaveFile(file, why)) return false;
  if (file.write(bytes) != bytes.size()) {
    why = file.errorString();
    file.cancelWriting();
    return false;
  }
  return CommitWhole(file, why);
}

}  // namespace fw
