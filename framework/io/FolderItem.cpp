#include "framework/io/FolderItem.h"

#include "framework/core/Exceptions.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <utility>

namespace fw {

namespace {

QString cleanAbsolute(const QString& path) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// The native path named by text, or an empty text when it names nothing local.
QString pathFrom(const QString& text, FolderItem::PathModes mode) {
  if (text.trimmed().isEmpty()) return {};
  if (mode == FolderItem::PathModes::Native) return cleanAbsolute(text);
  const QUrl url(text, QUrl::TolerantMode);
  if (!url.isValid() || !url.isLocalFile()) return {};
  const QString local = url.toLocalFile();
  return local.isEmpty() ? QString() : cleanAbsolute(local);
}

[[noreturn]] void ioError(const QString& what, const QString& path, const QString& reason = {}) {
  QString message = QStringLiteral("%1 '%2'").arg(what, path);
  if (!reason.isEmpty()) message += QStringLiteral(": ") + reason;
  throw IOException(message);
}

QStringList entryNames(const QString& folder) {
  QDir dir(folder);
  return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
}

void copyRecursively(const QString& from, const QString& to) {
  const QFileInfo info(from);
  if (info.isDir()) {
    if (!QDir().mkpath(to)) ioError(QStringLiteral("Cannot create folder"), to);
    for (const QString& name : entryNames(from))
      copyRecursively(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    return;
  }
  QFile source(from);
  if (!source.copy(to)) ioError(QStringLiteral("Cannot copy"), from, source.errorString());
}

}  // namespace

FolderItem::FolderItem(const QString& path, PathModes mode) : path_(pathFrom(path, mode)) {
  if (path_.isEmpty())
    throw InvalidArgumentException(QStringLiteral("Not a local file path: '%1'").arg(path));
}

Ref<FolderItem> FolderItem::FromPath(const QString& path, PathModes mode) {
  if (pathFrom(path, mode).isEmpty()) return nullptr;
  return New<FolderItem>(path, mode);
}

Ref<FolderItem> FolderItem::TemporaryFile(const QString& suffix) {
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kestova-XXXXXX") + suffix);
  file.setAutoRemove(false);
  if (!file.open()) ioError(QStringLiteral("Cannot create a temporary file in"), QDir::tempPath(), file.errorString());
  const QString name = file.fileName();
  file.close();
  return New<FolderItem>(name);
}

// ---- Names and paths --------------------------------------------------------

QString FolderItem::Name() const {
  if (path_ == QLatin1String("/")) return path_;
  return path_.mid(path_.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderItem::Extension() const {
  const QString name = Name();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot <= 0 ? QString() : name.mid(dot + 1);
}

QString FolderItem::URLPath() const {
  QString local = path_;
  if (IsFolder() && !local.endsWith(QLatin1Char('/'))) local += QLatin1Char('/');
  return QString::fromLatin1(QUrl::fromLocalFile(local).toEncoded());
}

// ---- State ------------------------------------------------------------------

bool FolderItem::Exists() const { return QFileInfo::exists(path_); }
bool FolderItem::IsFolder() const { return QFileInfo(path_).isDir(); }
bool FolderItem::IsSymbolicLink() const { return QFileInfo(path_).isSymLink(); }
bool FolderItem::IsReadable() const { return QFileInfo(path_).isReadable(); }
bool FolderItem::IsWriteable() const { return QFileInfo(path_).isWritable(); }

int64_t FolderItem::Length() const {
  const QFileInfo info(path_);
  return info.isFile() ? info.size() : 0;
}

Ref<DateTime> FolderItem::ModificationDateTime() const {
  const QFileInfo info(path_);
  if (!info.exists()) return nullptr;
  return New<DateTime>(info.lastModified());
}

// ---- Navigation -------------------------------------------------------------

Ref<FolderItem> FolderItem::Parent() const {
  if (path_ == QLatin1String("/")) return nullptr;
  const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
  return New<FolderItem>(slash <= 0 ? QStringLiteral("/") : path_.left(slash));
}

Ref<FolderItem> FolderItem::Child(const QString& name) const {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
    throw InvalidArgumentException(QStringLiteral("Not a valid entry name: '%1'").arg(name));
  return New<FolderItem>(path_ == QLatin1String("/") ? path_ + name : path_ + QLatin1Char('/') + name);
}

int FolderItem::Count() const {
  return IsFolder() ? int(entryNames(path_).size()) : 0;
}

Ref<FolderItem> FolderItem::ChildAt(int index) const {
  const QStringList names = IsFolder() ? entryNames(path_) : QStringList();
  if (index < 0 || index >= names.size())
    throw OutOfBoundsException(
        QStringLiteral("Entry %1 of '%2' (%3 entries)")
            .arg(QString::number(index), path_, QString::number(names.size())));
  return Child(names.at(index));
}

std::vector<Ref<FolderItem>> FolderItem::Children() const {
  std::vector<Ref<FolderItem>> result;
  if (!IsFolder()) return result;
  for (const QString& name : entryNames(path_)) result.push_back(Child(name));
  return result;
}

// ---- Changes ----------------------------------------------------------------

void FolderItem::CreateFolder() const {
  const QFileInfo info(path_);
  if (info.isDir()) return;
  if (info.exists()) ioError(QStringLiteral("Cannot create folder, a file is in the way"), path_);
  if (!QDir().mkpath(path_)) ioError(QStringLiteral("Cannot create folder"), path_);
}

void FolderItem::Remove() const {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) ioError(QStringLiteral("Cannot remove missing item"), path_);
  if (info.isDir() && !info.isSymLink()) {
    if (!entryNames(path_).isEmpty()) ioError(QStringLiteral("Cannot remove folder that is not empty"), path_);
    if (!QDir().rmdir(path_)) ioError(QStringLiteral("Cannot remove folder"), path_);
    return;
  }
  QFile file(path_);
  if (!file.remove()) ioError(QStringLiteral("Cannot remove"), path_, file.errorString());
}

QString FolderItem::targetFor(const Ref<FolderItem>& destination) const {
  if (!Exists()) ioError(QStringLiteral("Cannot copy or move missing item"), path_);
  const QString target = destination->IsFolder() ? destination->Child(Name())->NativePath()
                                                 : destination->NativePath();
  if (QFileInfo::exists(target)) ioError(QStringLiteral("Target already exists"), target);
  if (target == path_ || target.startsWith(path_ + QLatin1Char('/')))
    ioError(QStringLiteral("Cannot copy or move a folder into itself"), target);
  return target;
}

void FolderItem::CopyTo(const Ref<FolderItem>& destination) const {
  copyRecursively(path_, targetFor(destination));
}

void FolderItem::MoveTo(const Ref<FolderItem>& destination) {
  const QString target = targetFor(destination);
  if (IsFolder()) {
    // rename fails across file systems; fall back to copy and remove then.
    if (!QDir().rename(path_, target)) {
      copyRecursively(path_, target);
      if (!QDir(path_).removeRecursively()) ioError(QStringLiteral("Copied but cannot remove"), path_);
    }
  } else {
    QFile file(path_);
    if (!file.rename(target)) ioError(QStringLiteral("Cannot move"), path_, file.errorString());
  }
  path_ = target;
}

namespace {
FolderItem::LaunchHandler& launchHandler() {
  static FolderItem::LaunchHandler handler;
  return handler;
}
}  // namespace

FolderItem::LaunchHandler FolderItem::SetLaunchHandler(LaunchHandler handler) {
  return std::exchange(launchHandler(), std::move(handler));
}

void FolderItem::Launch() const {
  if (!Exists()) ioError(QStringLiteral("Cannot open missing item"), path_);
  if (launchHandler()) {
    launchHandler()(*this);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path_)))
    ioError(QStringLiteral("The desktop cannot open"), path_);
}

}  // namespace fw
