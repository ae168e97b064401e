// The code editor window on its real page (one load): the opening's focus
// row, the read-outs asked of the page at a selection change, the "Change"
// row, files dropped through the page's own listeners, the Edit menu acting
// on the focused editor, printing the page's text, and the window's picture.

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/demos/codeeditor/SyntaxWindowSupport.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <functional>
#include <optional>

using syntaxwindowtest::SyntaxWindow;

using kestova::test::WaitFor;

namespace {

class SyntaxWindowPage : public SyntaxWindow {
 protected:
  void TearDown() override {
    fw::PagePromptDialog::DialogAnswerer().Replace(nullptr);
    SyntaxWindow::TearDown();
  }
  fw::Variant eval(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  void select(int row, int column, int endRow, int endColumn) {
    eval(QStringLiteral("window.editor.selection.setSelectionRange({start: {row: %1, column: %2},"
                        " end: {row: %3, column: %4}}); true;")
             .arg(row)
             .arg(column)
             .arg(endRow)
             .arg(endColumn));
  }
  // A drop of one file made in the page, on the drop zone's overlay.
  void drop(const QString& name, const QString& contentsScript) {
    eval(QStringLiteral("(function() { showDropZone(); var dt = new DataTransfer();"
                        " dt.items.add(new File([%1], '%2', {type: 'text/plain'}));"
                        " var e = new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: dt});"
                        " dropZoneOverlay.dispatchEvent(e); return true; })();")
             .arg(contentsScript, name));
  }
  bool choose(const char* name) { return w->HandleMenuItem(*w->MenuItem(QString::fromLatin1(name))); }
};

TEST_F(SyntaxWindowPage, TheWindowWorksItsEditorThroughTheRealPage) {
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  // The opening gave the editor the focus: one "GotFocus" row.
  ASSERT_TRUE(demotest::ShowActive(w));
  EXPECT_TRUE(WaitFor([&] { return Log().contains(QStringLiteral("GotFocus\t")); }));
  const QString pageMode = text(QStringLiteral("window.editor.getOption('mode');"));
  const QString pageTheme = text(QStringLiteral("window.editor.getOption('theme');"));
  EXPECT_EQ(pageMode, QStringLiteral("ace/mode/customTest"));
  EXPECT_EQ(pageTheme, QStringLiteral("ace/theme/customTheme"));

  // The window's picture at scale 1 and 2 (the page's last frame first).
  WaitFor([] { return false; }, 1500);
  int widthAtOne = 0;
  for (double scale : {1.0, 2.0}) {
    const QImage picture = demotest::RenderWindow(w, scale);
    if (scale == 1.0) widthAtOne = picture.width();
    EXPECT_EQ(picture.width(), int(widthAtOne * scale));
    EXPECT_EQ(widthAtOne, int(834 * w->ScaleFactor()));
    picture.save(
        QStringLiteral("%1/syntax-window-%2-at-%3.png").arg(QDir::tempPath()).arg(scale).arg(w->ScaleFactor()));
  }

  // Read-outs: the start of an empty document.
  editor->Text(QString());
  editor->SelChange();
  EXPECT_EQ(w->lblStatus()->Text(), QStringLiteral("(0, 0) "));
  EXPECT_EQ(w->selectionStartField()->Text(), QStringLiteral("0"));
  EXPECT_EQ(w->selectionLengthField()->Text(), QStringLiteral("0"));
  EXPECT_EQ(w->selectionTextField()->Text(), QString());
  // A new text: its own line shows, trimmed, not the old text's.
  editor->Text(QStringLiteral("first\n \tx abc def  \nlast"));
  select(1, 4, 1, 7);
  editor->SelChange();
  EXPECT_EQ(w->lblStatus()->Text(), QStringLiteral("(1, 4) x abc def"));
  EXPECT_EQ(w->selectionTextField()->Text(), QStringLiteral("abc"));
  EXPECT_EQ(w->selectionLengthField()->Text(), QStringLiteral("3"));
  EXPECT_EQ(w->selectionStartField()->Text(), QString::number(editor->SelStart()));
  EXPECT_EQ(w->selectionStartField()->Text(), QStringLiteral("11"));  // "first" and CR LF, then 4
  EXPECT_FALSE(w->chkFolded()->Value());
  eval(
      QStringLiteral("var Range = ace.require('ace/range').Range;"
                     " window.editor.session.addFold('...', new Range(0, 2, 2, 1)); true;"));
  select(1, 4, 1, 7);
  editor->SelChange();
  EXPECT_TRUE(w->chkFolded()->Value());
  eval(QStringLiteral("window.editor.session.unfold(); true;"));

  // A typed change logs the whole text, line ends included.
  editor->Text(QStringLiteral("one\ntwo"));
  eval(QStringLiteral("window.editor.navigateFileEnd(); window.editor.insert('!'); true;"));
  ASSERT_TRUE(WaitFor([&] { return Log().first().startsWith(QLatin1String("Change\t")); }));
  EXPECT_EQ(w->lstLog()->CellTextAt(0, 1), QStringLiteral("one\r\ntwo!"));
  EXPECT_TRUE(w->chkCanUndo()->Value());
  EXPECT_FALSE(w->chkCanRedo()->Value());

  // Files dropped through the page's listeners.
  const int modeBefore = int(editor->Mode());
  drop(QStringLiteral("Index.HTML"), QStringLiteral("'<p>hi</p>'"));
  ASSERT_TRUE(WaitFor([&] { return editor->Text() == QLatin1String("<p>hi</p>"); }));
  drop(QStringLiteral("notes.txt"), QStringLiteral("'plain'"));
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 1; }));
  EXPECT_EQ(messages[0], QStringLiteral("Unsupported file format dropped."));
  EXPECT_EQ(editor->Text(), QStringLiteral("<p>hi</p>"));
  // Quotes, a line separator and a backslash arrive as written; nothing runs.
  drop(QStringLiteral("trap.js"), QStringLiteral("'\\');alert(1);//\\u2028\\\\'"));
  const QString trap = QStringLiteral("');alert(1);//") + QChar(0x2028) + QLatin1Char('\\');
  ASSERT_TRUE(WaitFor([&] { return editor->Text() == trap; })) << editor->Text().toStdString();
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(int(editor->Mode()), modeBefore);
  EXPECT_EQ(text(QStringLiteral("window.editor.getOption('mode');")), pageMode);
  EXPECT_EQ(text(QStringLiteral("window.editor.getOption('theme');")), pageTheme);
  // A file dragged over the ready editor shows the zone with its caption.
  eval(
      QStringLiteral("(function() { var dt = new DataTransfer();"
                     " dt.items.add(new File(['x'], 'a.js', {type: 'text/plain'}));"
                     " document.body.dispatchEvent(new DragEvent('dragenter', {bubbles: true, cancelable: true,"
                     " dataTransfer: dt})); return true; })();"));
  EXPECT_TRUE(WaitFor(
      [&] {
        return text(QStringLiteral("document.getElementById('dropzone').innerHTML;"))
            .contains(QLatin1String("<h3>Drop a file here to load.</h3>"));
      }));
  // The caption shown while a dropped file is read.
  EXPECT_EQ(text(QStringLiteral("window.fdWorking;")), QStringLiteral("<h3>Loading File...</h3>"));
  eval(QStringLiteral("hideDropZone(); true;"));

  // The Edit menu on the focused editor.
  w->Focus(editor);
  ASSERT_TRUE(WaitFor([&] { return w->Focus() == editor; }));
  editor->Text(QStringLiteral("alpha beta\ngamma"));
  EXPECT_TRUE(choose("EditSelectAll"));
  EXPECT_TRUE(WaitFor([&] { return editor->SelLength() == 17; })) << editor->SelLength();
  select(0, 0, 0, 6);
  EXPECT_TRUE(choose("EditClear"));
  EXPECT_TRUE(WaitFor([&] { return editor->Text() == QLatin1String("beta\r\ngamma"); }))
      << editor->Text().toStdString();
  // The editor files an edit in its history a moment after it is made.
  EXPECT_TRUE(WaitFor([&] { return editor->CanUndo(); }));
  EXPECT_TRUE(choose("EditUndo"));
  EXPECT_TRUE(WaitFor([&] { return editor->Text() == QLatin1String("alpha beta\r\ngamma"); }))
      << editor->Text().toStdString();
  std::optional<QString> answer = QStringLiteral("2");
  QString asked;
  fw::PagePromptDialog::DialogAnswerer().Replace([&](const QString& message, const QString&) {
    asked = message;
    return answer;
  });
  EXPECT_TRUE(choose("EditGotoLine"));
  EXPECT_TRUE(WaitFor([&] { return editor->CurrentLine() == 1; }))
      << editor->CurrentLine() << " " << asked.toStdString();
  EXPECT_EQ(asked, QStringLiteral("Enter line number: "));
  EXPECT_TRUE(choose("EditFind"));
  EXPECT_TRUE(
      WaitFor([&] { return eval(QStringLiteral("!!document.querySelector('.ace_search');")).BooleanValue(); }));

  // Printing takes the page's text into the private print page.
  EXPECT_TRUE(choose("FilePrint"));
  ASSERT_EQ(launched.size(), 1);
  QFile page(launched[0]);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(html.contains(QLatin1String("alpha beta"))) << html.left(400).toStdString();
  EXPECT_TRUE(html.contains(QLatin1String("ace/theme/chrome")));

  // Closed while the editor holds the focus: its last focus report finds
  // no handler of the gone window.
  w->Focus(editor);
  ASSERT_TRUE(WaitFor([&] { return w->Focus() == editor; }));
  QStringList unhandled;
  auto previous = fw::Barrier::SetReporter([&](const fw::RuntimeException& e) {
    unhandled << QString::fromUtf8(e.what());
    return true;
  });
  QPointer<wndSyntax> window(w);
  w->Close();
  WaitFor([&] { return !window; }, 5000);
  WaitFor([] { return false; }, 300);
  fw::Barrier::SetReporter(std::move(previous));
  EXPECT_FALSE(window);
  EXPECT_TRUE(unhandled.isEmpty()) << unhandled.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
