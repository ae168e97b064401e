#include "framework/io/FileType.h"

#include <QMutex>

namespace fw {

namespace {
QMutex& registryLock() {
  static QMutex lock;
  return lock;
}
std::vector<WeakRef<FileType>>& registry() {
  static std::vector<WeakRef<FileType>> types;
  return types;
}
}  // namespace

QString FileType::ToString() {
  if (!registered_) {
    registered_ = true;
    QMutexLocker locker(&registryLock());
    // The registry holds no type alive: a type dropped by its owner leaves.
    registry().push_back(std::static_pointer_cast<FileType>(shared_from_this()));
  }
  return name_;
}

std::vector<Ref<FileType>> FileType::Registered() {
  QMutexLocker locker(&registryLock());
  std::vector<Ref<FileType>> out;
  for (const auto& weak : registry())
    if (auto type = weak.lock()) out.emplace_back(type);
  return out;
}

std::vector<Ref<FileType>> FileType::Named(const QString& name) {
  std::vector<Ref<FileType>> out;
  for (Ref<FileType>& type : Registered())
    if (type->Name().compare(name, Qt::CaseInsensitive) == 0) out.push_back(std::move(type));
  return out;
}

std::vector<FileType::ListPart> FileType::ReadList(const QString& names) {
  std::vector<ListPart> parts;
  // Blank is no list at all, not one empty name: it must not become the
  // types without a name.
  if (names.trimmed().isEmpty()) return parts;
  for (const QString& part : names.split(QLatin1Char(';'))) {
    const QString name = part.trimmed();
    ListPart read;
    if (name == QLatin1String("*") || name.compare(AnyName(), Qt::CaseInsensitive) == 0) {
      parts.push_back(std::move(read));
      continue;
    }
    read.Types = Named(name);
    if (!read.Types.empty() || name.isEmpty()) {
      read.Kind = ListPart::Kinds::Types;
    } else {
      read.Kind = ListPart::Kinds::Extension;
      read.Extension = name.toLower();
      while (read.Extension.startsWith(QLatin1Char('.'))) read.Extension.remove(0, 1);
    }
    parts.push_back(std::move(read));
  }
  return parts;
}

QStringList FileType::ExtensionList() const {
  QStringList out;
  for (QString ext : extensions_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    ext = ext.trimmed().toLower();
    while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    if (!ext.isEmpty() && !out.contains(ext)) out.push_back(ext);
  }
  return out;
}

}  // namespace fw
