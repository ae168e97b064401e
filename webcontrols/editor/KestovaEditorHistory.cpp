#include "webcontrols/editor/KestovaEditorHistory.h"

#include "framework/web/DesktopHTMLViewer.h"

bool KestovaEditorHistory::CanRedo() {
  return ask(QStringLiteral("    result = (stackLength > 0 && stackPosition < stackLength - 1);"));
}

bool KestovaEditorHistory::CanUndo() {
  return ask(QStringLiteral("    result = (stackLength > 0 && stackPosition > 0);"));
}

// A read-only or disabled editor steps its history for nobody.
void KestovaEditorHistory::Redo() {
  if (KestovaEditorHost* host = mParent(); host && host->takesEdits())
    run(QStringLiteral("editor.core.history.redo();"));
}

// With the argument the page editor keeps the changed flag it has just
// cleared: without it, the reset reports a change, which sets the flag again.
void KestovaEditorHistory::Reset() { run(QStringLiteral("editor.core.history.reset(true);")); }

void KestovaEditorHistory::Undo() {
  if (KestovaEditorHost* host = mParent(); host && host->takesEdits())
    run(QStringLiteral("editor.core.history.undo();"));
}

bool KestovaEditorHistory::ask(const QString& test) {
  KestovaEditorHost* host = mParent();
  if (!host) return false;
  // The library's own stack array goes stale once an edit cuts the redo
  // entries; the page follows the live length (page/history.js).
  const QString script = QStringLiteral("var stackLength = kestovaEditorHistoryLength(editor),") +
                         QStringLiteral("    stackPosition = editor.core.history.getCurrentIndex(),") + test +
                         QStringLiteral("result == true ? '1' : '0';");
  return fw::DesktopHTMLViewer::PageBoolean(host->AskScript(script));
}

void KestovaEditorHistory::run(const QString& script) {
  if (KestovaEditorHost* host = mParent()) host->RunScript(script);
}
