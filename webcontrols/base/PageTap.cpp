/*
 * Reads the page's tap script once and keeps it for later calls.
 */
#include "webcontrols/base/PageTap.h"

#include "webcontrols/base/KitFiles.h"

namespace kestova::web {

QString PageTap::Script() {
  static const QString text = KitFile(QStringLiteral("tap.js"));
  return text;
}

}  // namespace kestova::web
