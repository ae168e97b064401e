#include "webcontrols/assets/Assets.h"

#include <QFile>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initAssets() { Q_INIT_RESOURCE(kestova_assets); }

namespace kestova::assets {

QString Text(const QString& alias) {
  static const bool ready = (initAssets(), true);
  (void)ready;
  QFile f(QStringLiteral(":/assets/") + alias);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace kestova::assets
