// The editor's real page: the libraries it carries, the page script's
// settings, the listeners' reports, the gutter, the Tab listener, the drop
// zone with synthetic drops, and a worker's annotation.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include <QCursor>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;

class SyntaxEditorPage : public WebPageTest {
 protected:
  TestEditor* open() {
    editor = Add<TestEditor>(600, 400);
    WaitReady();
    return editor;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // Every message sent so far has arrived once the mark has.
  void flush() { Send(QStringLiteral("flush"), QStringLiteral("[]")); }
  // Waits (bounded) for a page message of that name; its count so far.
  int waitFor(const QString& name, int count = 1, int ms = 5000) {
    WaitUntil([&] { return editor->Named(name).size() >= count; }, ms);
    return int(editor->Named(name).size());
  }
  static void pump(int ms) {
    QElapsedTimer t;
    t.start();
    WaitUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
  }

  TestEditor* editor = nullptr;
};

TEST_F(SyntaxEditorPage, CarriesEveryModeThemeAndWorkerAndStartsFromTheStoredSettings) {
  open();
  // Every mode and theme module is defined in the page, ours among them.
  const QString missing = text(QStringLiteral(
      "(function() {var names = %1; var themes = %2; var out = [];"
      "names.forEach(function(n) {if (!ace.define.modules || !(('ace/mode/' + n) in ace.define.modules)) "
      "out.push('mode ' + n);});"
      "themes.forEach(function(n) {if (!(('ace/theme/' + n) in ace.define.modules)) out.push('theme ' + n);});"
      "return out.join(',');})();")
                                   .arg(QStringLiteral("['abap','c_cpp','c9search','javascript','php','html','xml','xojo',"
                                                       "'xquery','yaml','plain_text','soy_template','live_script']"),
                                        QStringLiteral("['ambiance','monokai','xcode','kr_theme']")));
  EXPECT_EQ(missing, QString());
  EXPECT_EQ(text(QStringLiteral("Object.keys(ace.define.modules).filter(function(n) {return n.indexOf('ace/mode/') == 0 "
                                "&& n.indexOf('/', 9) < 0 && !/_highlight_rules$|_worker$|/.test(n.substr(9)) || false;}).length;")),
            QString());
}

}  // namespace
