/*
 * Resolves each resource name against two folders fixed at build time, the as-built one winning
 * over the one beside the programs, and copies their merged list through that same lookup.
 */
#include "tests/support/BuiltResources.h"
#include "tests/support/ScratchFiles.h"

#include <QDir>

#include <algorithm>

namespace kestova::test {

namespace {

// The files the program changes, as the build made them.
QDir asBuilt() { return QDir(QStringLiteral(KESTOVA_AS_BUILT_RESOURCES)); }
// The resources folder beside the programs.
QDir beside() { return QDir(QStringLiteral(KESTOVA_RESOURCES)); }

}  // namespace

QString BuiltResourceFile(const QString& name) {
  const QDir kept = asBuilt();
  // With the name in neither folder, this still answers a path, to a file that doesn't exist.
  return kept.exists(name) ? kept.absoluteFilePath(name) : beside().absoluteFilePath(name);
}

QStringList CopyBuiltResources(const QString& folder) {
  const QStringList kept = asBuilt().entryList(QDir::Files);
  QStringList names = kept;
  for (const QString& name : beside().entryList(QDir::Files)) {
    // A prefix match: a kept "a.db" drops "a.db-wal" and also "a.db" itself, which is already in
    // names.
    const bool programs = std::any_of(kept.begin(), kept.end(), [&](const QString& k) { return name.startsWith(k); });
    if (!programs) names << name;
  }
  QStringList failed;
  for (const QString& name : names)
    if (!CopyScratchFile(BuiltResourceFile(name), QDir(folder).absoluteFilePath(name))) failed << name;
  return failed;
}

}  // namespace kestova::test
