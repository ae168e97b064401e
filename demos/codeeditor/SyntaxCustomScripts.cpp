/*
 * Fetches the mode and theme scripts from the "demo-codeeditor" resources at each call; nothing is
 * kept between calls here.
 */
#include "demos/codeeditor/SyntaxCustomScripts.h"

#include "webcontrols/assets/Assets.h"

namespace SyntaxCustomScripts {

namespace {
QString pageFile(const char* name) {
  return kestova::assets::Resource(QStringLiteral("demo-codeeditor"), QLatin1String(name));
}
}  // namespace

QString ModeDefinition() { return pageFile("customTest.js"); }

QString ThemeDefinition() { return pageFile("customTheme.js"); }

}  // namespace SyntaxCustomScripts
