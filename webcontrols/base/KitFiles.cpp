#include "webcontrols/base/KitFiles.h"

#include "webcontrols/assets/Assets.h"

#include <QtGlobal>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initKitPages() { Q_INIT_RESOURCE(kestova_webbase_pages); }

namespace kestova::web {

QString KitFile(const QString& name) {
  static const bool ready = (initKitPages(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("webbase"), name);
}

}  // namespace kestova::web
