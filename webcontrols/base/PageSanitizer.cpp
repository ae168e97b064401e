#include "webcontrols/base/PageSanitizer.h"

#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/KestovaWebUIControl.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initSanitizerPages() { Q_INIT_RESOURCE(kestova_webbase_pages); }

namespace kestova::web {

namespace {

QString call(const QString& function, const QString& html) {
  return function + QStringLiteral("('") + KestovaWebUIControl::EscapeString(html) + QStringLiteral("')");
}

}  // namespace

QString PageSanitizer::NodesOf(const QString& html) { return call(NodesFunction(), html); }

QString PageSanitizer::HTMLOf(const QString& html) { return call(HTMLFunction(), html); }

QString PageSanitizer::Script() {
  static const bool ready = (initSanitizerPages(), true);
  (void)ready;
  // The UMD wrapper would hand the library to a module loader a page
  // defined; in this scope there is none.
  static const QString text = QStringLiteral("(function (define, module, exports) {\n") +
                              kestova::assets::Text(QStringLiteral("dompurify/purify.min.js")) +
                              QStringLiteral("\n}).call(window);\n") +
                              kestova::assets::Resource(QStringLiteral("webbase"), QStringLiteral("sanitizer.js"));
  return text;
}

}  // namespace kestova::web
