#pragma once
// The window's own language mode and colour theme, as Ace module scripts
// that the editor runs in its page: the mode is registered as "customTest",
// the theme as "customtheme" (selected as "customTheme").

#include <QString>

namespace SyntaxCustomScripts {

QString ModeDefinition();
QString ThemeDefinition();

}  // namespace SyntaxCustomScripts
