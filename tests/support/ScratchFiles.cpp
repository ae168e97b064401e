/*
 * Copies a file whole through one in-memory buffer.
 */
#include "tests/support/ScratchFiles.h"

#include <QFile>

namespace kestova::test {

bool CopyScratchFile(const QString& from, const QString& to) {
  QFile in(from);
  QFile out(to);
  // The source opens first, so a missing one leaves no empty target.
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::NewOnly)) return false;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return false;
  // Buffered writes may fail only at the flush.
  return out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace kestova::test
