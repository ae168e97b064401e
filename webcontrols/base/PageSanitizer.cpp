#include "webcontrols/base/PageSanitizer.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/KestovaWebUIControl.h"
#include "webcontrols/base/KitFiles.h"

namespace kestova::web {

namespace {

QString call(const QString& function, const QString& html) {
  return function + QStringLiteral("('") + KestovaWebUIControl::EscapeString(html) + QStringLiteral("')");
}

}  // namespace

QString PageSanitizer::NodesOf(const QString& html) { return call(NodesFunction(), html); }

QString PageSanitizer::HTMLOf(const QString& html) { return call(HTMLFunction(), html); }

QString PageSanitizer::Script() {
  // The UMD wrapper would hand the library to a module loader a page
  // defined; in this scope there is none.
  static const QString text = QStringLiteral("(function (define, module, exports) {\n") +
                              kestova::assets::Text(QStringLiteral("dompurify/purify.min.js")) +
                              QStringLiteral("\n}).call(window);\n") +
                              KitFile(QStringLiteral("sanitizer.js"));
  return text;
}

}  // namespace kestova::web
