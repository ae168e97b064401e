#pragma once
// Text that goes into page script, whether a web view runs it or a page
// carries it inline in a <script> element. Inside a string, "<" is written
// as \u003c, so that outside text can never close the element ("</script>")
// nor open the comment ("<!--") that hides the rest of it; U+2028 and U+2029
// are written as \u2028 and \u2029, because older script engines end a
// string literal there. JSONItem's text follows the same rule, so JSON goes
// into page script as it is.

#include <QString>

namespace fw {

// True for a character that a page-script string never carries as it is.
constexpr bool IsScriptBreaking(char16_t c) { return c == u'<' || c == 0x2028 || c == 0x2029; }

// The body of a quoted page-script string literal (single or double quotes):
// backslashes, both quotes and control characters escaped, and the
// characters above.
QString ScriptString(const QString& text);

// Text already escaped for a quoted literal, with the characters above
// written as \uXXXX too (an escaped body never holds them, so this escapes
// no escape twice).
QString EscapeScriptBreaking(const QString& text);

}  // namespace fw
