#pragma once
// The scripts that put a state on the editor page through the page's table
// of what every remaking of the page editor keeps (page/kept.js): its row
// of that name takes the value, in the row's form. Every setter that writes
// a state the remaking would drop (the editing area's attributes and
// styles, a disabled or read-only editor, the toolbar's visibility, cover
// and group paddings) writes it through here, so the page keeps it.

#include <QString>

namespace kestova::editor {

// A flag as the page's true or false.
QString KeptStateScript(const char* name, bool value);
// A text as a quoted page-script string, escaped.
QString KeptStateScript(const char* name, const QString& text);

}  // namespace kestova::editor
