/*
 * Both calls become scripts that the parent host runs in the page, and without a host they do
 * nothing; the message is escaped because it lands inside a quoted script string.
 */
#include "webcontrols/editor/KestovaEditorAlert.h"

#include "webcontrols/base/KestovaWebUIControl.h"

void KestovaEditorAlert::Show(const QString& message) {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  host->RunScript(QStringLiteral("editor.core.submenuOff();editor.core.controllersOff();editor.noticeOpen('") +
                  KestovaWebUIControl::EscapeString(message) + QStringLiteral("');"));
}

void KestovaEditorAlert::Hide() {
  KestovaEditorHost* host = mParent();
  if (!host) return;
  host->RunScript(QStringLiteral("editor.noticeClose();"));
}
