#include "webcontrols/assets/Assets.h"

#include <QFile>
#include <QStringList>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initAssets() { Q_INIT_RESOURCE(kestova_assets); }

namespace kestova::assets {

QString Text(const QString& alias) {
  static const bool ready = (initAssets(), true);
  (void)ready;
  return Resource(QStringLiteral("assets"), alias);
}

QString Resource(const QString& prefix, const QString& name) {
  QFile f(QLatin1String(":/") + prefix + QLatin1Char('/') + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

QString PackageVersion(const QString& alias) {
  const QStringList lines = Text(QStringLiteral("versions.txt")).split(QLatin1Char('\n'));
  const QString key = alias + QLatin1Char('=');
  for (const QString& line : lines)
    if (line.startsWith(key)) return line.mid(key.size());
  return {};
}

}  // namespace kestova::assets
