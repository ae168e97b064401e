/*
 * Builds one byte string out of library identities, fontconfig's version and a stamp for each
 * configuration file and font folder. The string is computed once, so a font folder changed while
 * the program runs shows only in the next run.
 */
#include "framework/graphics/FontIdentity.h"

#include "framework/core/PersistentCache.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace fw {

namespace {

// Each path of the list with its size and modification time.
void appendPaths(QByteArray& out, FcStrList* list) {
  if (!list) return;
  while (FcChar8* path = FcStrListNext(list)) {
    struct stat st {};
    const bool found = ::stat(reinterpret_cast<const char*>(path), &st) == 0;
    out += reinterpret_cast<const char*>(path);
    // A path that cannot be read by stat gets ":-", which keeps it distinct from an empty file's
    // ":0:" and its time.
    out += found ? ':' + QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) +
                       '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec))
                 : QByteArray(":-");
    out += ';';
  }
  FcStrListDone(list);
}

QByteArray compute() {
  QByteArray id = PersistentCache::LibraryIdentity({"libQt6Gui", "libfontconfig", "libfreetype", "libharfbuzz"});
  id += "fc=" + QByteArray::number(FcGetVersion()) + ';';
  appendPaths(id, FcConfigGetConfigFiles(nullptr));
  appendPaths(id, FcConfigGetFontDirs(nullptr));
  return id;
}

}  // namespace

QByteArray FontSystemIdentity() {
  static const QByteArray identity = compute();
  return identity;
}

}  // namespace fw
