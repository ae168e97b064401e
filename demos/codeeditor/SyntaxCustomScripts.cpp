#include "demos/codeeditor/SyntaxCustomScripts.h"

namespace SyntaxCustomScripts {

// Empty until the definitions are written: the editor keeps no script for
// an empty definition, so selecting the names changes nothing in the page.
QString ModeDefinition() { return {}; }
QString ThemeDefinition() { return {}; }

}  // namespace SyntaxCustomScripts
