#pragma once
// The resources the build makes, as it made them, for tests to copy. The
// program changes its product database as it runs (it caches its cards'
// icons there), so no test reads the resources folder beside the programs
// for that file: the build keeps the database as it made it in a folder of
// its own. Every other file comes from beside the programs, where the
// program writes nothing.

#include <QString>
#include <QStringList>

namespace kestova::test {

// The path of one file of the resources as built.
QString BuiltResourceFile(const QString& name);

// Copies every file of the resources as built into an existing folder,
// leaving out the program's own database and what SQLite writes beside it
// ("-journal", "-wal"). Answers the names that could not be copied.
QStringList CopyBuiltResources(const QString& folder);

}  // namespace kestova::test
