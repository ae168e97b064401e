#pragma once
// The page that "Set Text" puts into the code editor: a small HTML page
// whose script runs a sentence through a form field, 53 lines ending in a
// carriage return alone.

#include <QString>

namespace SyntaxSamplePage {

QString Text();

}  // namespace SyntaxSamplePage
