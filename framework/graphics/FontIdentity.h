#pragma once
// The identity of what decides how text measures, for results kept between
// runs (fw::PersistentCache): the font libraries' builds (Qt's GUI library,
// fontconfig, FreeType, HarfBuzz), fontconfig's version, its configuration
// files and font folders (each with its size and modification time, as
// fontconfig itself checks its caches). The fonts asked for (the
// application's font among them) belong in the caller's key. When any of
// these changes, so does the identity, and a measurement kept under the old
// one is not found. Computed once per run, on first use; main thread.

#include <QByteArray>

namespace fw {

QByteArray FontSystemIdentity();

}  // namespace fw
