/*
 * Turns an address inside the caller into the folder of its binary, loads the named library from
 * there and looks up one symbol, raising at whichever step fails.
 */
#include "framework/core/LibraryBeside.h"

#include "framework/core/Exceptions.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace fw {

void* ResolveBeside(const void* anchor, const QString& fileName, const char* function) {
  Dl_info caller{};
  if (!dladdr(anchor, &caller) || !caller.dli_fname)
    throw RuntimeException(QStringLiteral("Cannot load '%1': the asking library was not found").arg(fileName));
  // An anchor in /opt/app/lib/libui.so gives /opt/app/lib; symbolic links are not resolved.
  const QString folder = QFileInfo(QString::fromLocal8Bit(caller.dli_fname)).absolutePath();
  // Never unloaded: what it made (objects, their virtual tables) may live as
  // long as the program.
  QLibrary library(folder + QLatin1Char('/') + fileName);
  // The QLibrary going out of scope unloads nothing; only an explicit unload() would.
  if (!library.load())
    throw RuntimeException(QStringLiteral("Cannot load '%1': %2").arg(fileName, library.errorString()));
  // The name is looked up as written, so a C++ function needs extern "C".
  void* address = reinterpret_cast<void*>(library.resolve(function));
  if (!address)
    throw RuntimeException(QStringLiteral("Cannot load '%1': %2").arg(fileName, library.errorString()));
  return address;
}

}  // namespace fw
