/*
 * Turns a folder kind into a path, first from a table of overrides shared by the whole process and
 * then from Qt and the running program. Override writes the table and Get reads it, both under one
 * mutex. Paths are worked out anew at each call, so an override takes effect from the next Get.
 */
#include "framework/io/SpecialFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

namespace fw {

namespace {

QMutex& overrideLock() {
  static QMutex lock;
  return lock;
}

QHash<int, QString>& overrides() {
  static QHash<int, QString> table;
  return table;
}

QString standard(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location);
}

// For a program in /opt/app/bin this tries /opt/app/bin/resources, then /opt/app/bin/../resources.
// Qt knows the program's folder only once a QCoreApplication exists.
QString resourcesPath() {
  const QString appDir = QCoreApplication::applicationDirPath();
  const QStringList candidates = {appDir + QStringLiteral("/resources"),
                                  appDir + QStringLiteral("/../resources")};
  for (const QString& candidate : candidates)
    if (QFileInfo(candidate).isDir()) return candidate;
  return candidates.first();
}

QString systemPath(SpecialFolder::Kinds kind) {
  switch (kind) {
    case SpecialFolder::Kinds::ApplicationData: return standard(QStandardPaths::GenericDataLocation);
    case SpecialFolder::Kinds::Temporary: return QDir::tempPath();
    case SpecialFolder::Kinds::Resources: return resourcesPath();
    case SpecialFolder::Kinds::Documents: return standard(QStandardPaths::DocumentsLocation);
    case SpecialFolder::Kinds::Desktop: return standard(QStandardPaths::DesktopLocation);
    case SpecialFolder::Kinds::Downloads: return standard(QStandardPaths::DownloadLocation);
    case SpecialFolder::Kinds::ExecutableFile: return QCoreApplication::applicationFilePath();
  }
  return {};
}

}  // namespace

Ref<FolderItem> SpecialFolder::Get(Kinds kind) {
  QString path;
  {
    // The lock covers only the lookup; the system's path is found after it is released. A kind
    // without an entry gives an empty string, which Override never stores, so empty can stand for
    // "not overridden".
    QMutexLocker locker(&overrideLock());
    path = overrides().value(int(kind));
  }
  if (path.isEmpty()) path = systemPath(kind);
  // Without a home folder the user folders are unknown: Nil, as the caller
  // of a missing special folder expects.
  return FolderItem::FromPath(path);
}

void SpecialFolder::Override(Kinds kind, const QString& path) {
  QMutexLocker locker(&overrideLock());
  if (path.isEmpty()) overrides().remove(int(kind));
  else overrides().insert(int(kind), path);
}

}  // namespace fw
