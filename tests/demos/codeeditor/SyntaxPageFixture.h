#pragma once
// The code editor window with its real page loaded and ready: scripts run
// in the page and answer synchronously.

#include "tests/demos/codeeditor/SyntaxWindowSupport.h"
#include "tests/support/Wait.h"

namespace syntaxwindowtest {

using kestova::test::WaitFor;

class SyntaxPage : public SyntaxWindow {
 protected:
  void SetUp() override {
    SyntaxWindow::SetUp();
    ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  }
  fw::Variant eval(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  // The token types of one row, with "|" between them.
  QString types(int row) {
    return text(QStringLiteral("window.editor.session.getTokens(%1).filter(function(t) { return t.value !== ''; "
                               "}).map(function(t) { return t.type; }).join('|');")
                    .arg(row));
  }
  // The row and column where the fold that starts at the row ends, or "none".
  QString foldEnd(int row) {
    return text(QStringLiteral("(function() { var r = window.editor.session.getFoldWidgetRange(%1);"
                               " return r ? r.end.row + ':' + r.end.column : 'none'; })();")
                    .arg(row));
  }
  QString widget(int row) { return text(QStringLiteral("window.editor.session.getFoldWidget(%1) || '';").arg(row)); }
  // The row's text is on the screen, in the measured font (where a click
  // lands depends on both).
  bool rowDrawn(int row) {
    return eval(QStringLiteral("(function() { var r = window.editor.renderer;"
                               " var line = r.$textLayer.element.children[%1 - r.getFirstVisibleRow()];"
                               " return r.characterWidth > 0 && !!line &&"
                               " line.textContent == window.editor.session.getLine(%1); })();")
                    .arg(row))
        .BooleanValue();
  }
};

}  // namespace syntaxwindowtest
