#pragma once
// The window's own language mode and colour theme, as Ace module scripts
// that the editor runs in its page (demos/codeeditor/page/): the mode is
// registered as "customTest", the theme as "customtheme" (selected as
// "customTheme").
//
// customTest.js holds the fold mode, the highlighting rules and the mode, in
// the order the mode needs them. Words match without regard to case; the
// fold markers only in lower case, "if", "#if", "for" and "try" only at the
// start of a line. customTheme.js is a dark theme with a red gutter; the page
// loads the editor's library without a global "define", so the theme goes
// through "ace.define" as the mode does.

#include <QString>

namespace SyntaxCustomScripts {

QString ModeDefinition();
QString ThemeDefinition();

}  // namespace SyntaxCustomScripts
