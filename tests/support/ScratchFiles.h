#pragma once
// Scratch copies of files for a test's own folder.

#include <QString>

namespace kestova::test {

// Copies a file, replacing none, without syncing it to the disk. QFile::copy
// syncs every copy, and a test that copies the resources folder then waits
// on the disk for each file; a scratch copy deleted after the test needs no
// durability. False when the source cannot be read or the target written.
bool CopyScratchFile(const QString& from, const QString& to);

}  // namespace kestova::test
