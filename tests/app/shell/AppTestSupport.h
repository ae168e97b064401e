#pragma once
// Shared helpers of the application shell tests: product rows made by hand,
// the pinned icon set's folder, and a scope that points the resources folder
// somewhere else and collects message boxes instead of showing them.

#include "framework/io/DatabaseRow.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/MessageBox.h"
#include "tests/support/BuiltResources.h"
#include "tests/support/ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace apptest {

// The repository root, given by the build (__FILE__ may be relative when
// the compiler cache rewrites paths).
inline QString SourceRoot() { return QStringLiteral(KESTOVA_SOURCE_DIR); }

inline QString FontAwesomeSolidFolder() {
  return QDir(SourceRoot()).absoluteFilePath(
      QStringLiteral("node_modules/@fortawesome/fontawesome-free/svgs/solid"));
}

inline fw::Ref<fw::DatabaseRow> ProductRow(const QString& name, double added = 50, double updated = 0,
                                           const QString& icon = QStringLiteral("fa-solid fa-star"),
                                           const QString& docs = {}) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), name);
  row->Column(QStringLiteral("icon"), icon);
  row->Column(QStringLiteral("release_added"), added);
  row->Column(QStringLiteral("release_updated"), updated);
  row->Column(QStringLiteral("documentation_url"), docs);
  return row;
}

// Resources in a temporary folder of the test's own; message boxes recorded.
class ResourcesScope {
 public:
  ResourcesScope() {
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, dir_.path());
    previous_ = fw::SetMessageBoxHandler([this](const QString& m) { messages.push_back(m); });
  }
  ~ResourcesScope() {
    fw::SetMessageBoxHandler(std::move(previous_));
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::Resources, QString());
  }
  ResourcesScope(const ResourcesScope&) = delete;
  ResourcesScope& operator=(const ResourcesScope&) = delete;

  QString Path() const { return dir_.path(); }
  // Copies a file of the resources, as the build made it, into this folder.
  bool CopyBuilt(const QString& name) const {
    return kestova::test::CopyScratchFile(kestova::test::BuiltResourceFile(name), QDir(dir_.path()).absoluteFilePath(name));
  }

  std::vector<QString> messages;

 private:
  QTemporaryDir dir_;
  fw::MessageBoxHandler previous_;
};

}  // namespace apptest
