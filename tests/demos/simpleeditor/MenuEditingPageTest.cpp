// The Edit menu on the real pages of both editors (one load of the window):
// the item reaches the focused editor's own operation, so Select All selects
// the rich-text document with the editor focused and Delete removes the code
// editor's selection with the code editor focused.

#include "framework/ui/DesktopTabPanel.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/CaughtExceptions.h"
#include "tests/support/Wait.h"

using simpleeditorwindowtest::SimpleEditorWindow;

using kestova::test::WaitFor;

namespace {

class SimpleEditorMenusOnPages : public SimpleEditorWindow {
 protected:
  void SetUp() override {
    NoRecording();
    SimpleEditorWindow::SetUp();
  }
  bool choose(const char* item) { return w->HandleMenuItem(*w->MenuBar()->Find(QString::fromLatin1(item))); }
  QString editorText(const QString& script) {
    return editor->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds()).StringValue();
  }
  QString sourceText(const QString& script) {
    return w->kseHTML()->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds()).StringValue();
  }
};

TEST_F(SimpleEditorMenusOnPages, EditItemsActOnTheFocusedEditor) {
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return w->kseHTML()->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return editorText(QStringLiteral("quill.getLength().toString();")).toInt() > 10; }));

  editor->SetFocus();
  ASSERT_EQ(w->Focus(), editor.data());
  EXPECT_TRUE(choose("EditSelectAll"));
  const QString selection =
      QStringLiteral("var r = quill.getSelection(); r ? r.index + ',' + r.length : 'none';");
  // The whole document but its closing line end, which holds no selection.
  const int length = editorText(QStringLiteral("quill.getLength().toString();")).toInt();
  const QString whole = QStringLiteral("0,%1").arg(length - 1);
  EXPECT_TRUE(WaitFor([&] { return editorText(selection) == whole; })) << editorText(selection).toStdString();

  // The Source page's editor: its own Delete through the item named EditClear.
  w->TabPanel2()->SelectedPanelIndex(1);
  w->kseHTML()->Visible(true);
  w->kseHTML()->Text(QStringLiteral("hello world"));
  ASSERT_TRUE(WaitFor([&] { return sourceText(QStringLiteral("window.editor.getValue();")) == "hello world"; }));
  w->kseHTML()->ExecuteJavaScript(
      QStringLiteral("window.editor.selection.setSelectionRange({start: {row: 0, column: 5}, end: {row: 0, column: "
                     "11}}); window.editor.focus();"));
  w->kseHTML()->SetFocus();
  // The page's editor takes the keys a moment after the view: waited for,
  // so that it cannot take the focus back after the page change below.
  ASSERT_TRUE(WaitFor(
      [&] { return w->Focus() == w->kseHTML() && sourceText(QStringLiteral("String(window.editor.isFocused());")) == "true"; }));
  ASSERT_TRUE(WaitFor([&] { return sourceText(QStringLiteral("window.editor.getSelectedText();")) == " world"; }));
  EXPECT_TRUE(choose("EditClear"));
  EXPECT_TRUE(WaitFor([&] { return sourceText(QStringLiteral("window.editor.getValue();")) == "hello"; }))
      << sourceText(QStringLiteral("window.editor.getValue();")).toStdString();
  // The rich-text document kept its text.
  EXPECT_EQ(editorText(QStringLiteral("quill.getLength().toString();")).toInt(), length);

  // Quit with the editor focused: its focus leaves as the closed window
  // hides, when the log its handler writes to is gone; nothing is raised.
  w->TabPanel2()->SelectedPanelIndex(0);
  ASSERT_TRUE(WaitFor(
      [&] { return w->Focus() == editor.data() && editorText(QStringLiteral("String(document.hasFocus());")) == "true"; }));
  testsupport::CaughtExceptions caught;
  QPointer<windowSimpleEditor> closing = w;
  EXPECT_TRUE(choose("FileQuit"));
  EXPECT_TRUE(WaitFor([&] { return !closing; }));
  WaitFor([] { return false; }, 500);
  EXPECT_TRUE(caught.messages.empty()) << caught.messages.front().toStdString();
  w = nullptr;
}

}  // namespace
