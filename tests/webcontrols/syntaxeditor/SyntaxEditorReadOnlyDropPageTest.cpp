// A text dropped on the code editor's drop zone in its real page: a
// read-only editor (Enabled False) takes none of it, with or without a
// TextDropped handler (which still hears of the drop, and whose True asks
// for the insertion); an editable one takes it at the caret.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include "framework/web/DesktopHTMLViewer.h"

#include <QCursor>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using kestova::test::WebPageTest;

// Whether the owner handles TextDropped (answering True), and whether the
// editor is editable.
class SyntaxEditorReadOnlyDrop : public WebPageTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    // The drag timer's pointer test: far from every control.
    QCursor::setPos(-5000, -5000);
  }
};

TEST_P(SyntaxEditorReadOnlyDrop, TakesTheTextOnlyWhileEditable) {
  // Named copies: a lambda may not capture a structured binding (clang 14).
  const bool handled = std::get<0>(GetParam());
  const bool editable = std::get<1>(GetParam());
  auto* editor = Add<TestEditor>(600, 400);
  int heard = 0;
  if (handled)
    editor->TextDropped = [&](const QString&) {
      ++heard;
      return true;
    };
  WaitReady();
  editor->FileDropAllowed(true);
  editor->Text(QStringLiteral("kept"));
  editor->Enabled(editable);
  ASSERT_TRUE(WaitUntil([&] {
    return Eval(QStringLiteral("window.editor.getValue();")).ToString() == QLatin1String("kept") &&
           fw::DesktopHTMLViewer::PageBoolean(Eval(QStringLiteral("window.editor.getReadOnly();"))) == !editable;
  }));
  // The caret at the end; the drop zone, shown by a drag entering the
  // page, takes the drop.
  Eval(QStringLiteral("window.editor.clearSelection(); window.editor.navigateFileEnd(); 1;"));
  Eval(QStringLiteral("showDropZone(); (function() {var dt = new DataTransfer(); dt.setData('text/plain', 'hi');"
                      " dropZoneOverlay.dispatchEvent(new DragEvent('drop', {bubbles: true, cancelable: true,"
                      " dataTransfer: dt})); return true;})();"));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  // The insertion is a script of its own, sent after the drop's report.
  const QString want = editable ? QStringLiteral("kepthi") : QStringLiteral("kept");
  EXPECT_TRUE(WaitUntil([&] { return Eval(QStringLiteral("window.editor.getValue();")).ToString() == want; }))
      << Eval(QStringLiteral("window.editor.getValue();")).ToString().toStdString();
  EXPECT_EQ(heard, handled ? 1 : 0);
  EXPECT_EQ(Eval(QStringLiteral("document.getElementById('dropzone').style.display;")).ToString(),
            QStringLiteral("none"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SyntaxEditorReadOnlyDrop, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Handled" : "Unhandled") +
                                  (std::get<1>(info.param) ? "_Editable" : "_ReadOnly");
                         });

}  // namespace
