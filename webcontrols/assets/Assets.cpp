#include "webcontrols/assets/Assets.h"

#include <QFile>

namespace kestova::assets {

QString Text(const QString& alias) {
  // Resources of a shared library register when it loads; initialise
  // explicitly in case nothing else referenced the library yet.
  Q_INIT_RESOURCE(kestova_assets);
  QFile f(QStringLiteral(":/assets/") + alias);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace kestova::assets
