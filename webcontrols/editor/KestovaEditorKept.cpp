/*
 * Builds the page calls that store one named state: both overloads turn their value into a script
 * literal, bare true or false or escaped quoted text, and one helper wraps it in kestovaEditorSet.
 */
#include "webcontrols/editor/KestovaEditorKept.h"

#include "webcontrols/base/KestovaWebUIControl.h"

namespace kestova::editor {

namespace {

QString script(const char* name, const QString& literal) {
  return QStringLiteral("kestovaEditorSet('") + QLatin1String(name) + QStringLiteral("', ") + literal +
         QStringLiteral(");");
}

}  // namespace

QString KeptStateScript(const char* name, bool value) {
  return script(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString KeptStateScript(const char* name, const QString& text) {
  return script(name, QLatin1Char('\'') + KestovaWebUIControl::EscapeString(text) + QLatin1Char('\''));
}

}  // namespace kestova::editor
