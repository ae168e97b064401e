// The simple editor window's Insert Table button on the editor's real page,
// with real clicks and keys: off while the selection covers characters, on
// again once only a caret is left, however the characters went (typed over,
// Backspace, Delete, new content from the program), so that a click opens
// the window's Insert Table dialog once. Guards: a caret placed by a click,
// and a click while two characters are selected, which opens nothing.

#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/simpleeditor/TableButtonSteps.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <string>

using kestova::test::WaitFor;
using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;
using tablebuttonsteps::Before;

namespace {

class SimpleEditorWindowTableButton : public SimpleEditorWindow, public ::testing::WithParamInterface<Before> {
 protected:
  void SetUp() override {
    NoRecording();
    SimpleEditorWindow::SetUp();
    previousModal_ = fw::DesktopWindow::SetModalHook([this](fw::DesktopWindow& dialog) {
      opened << dialog.Title();
      dialog.Close();
    });
  }
  void TearDown() override {
    fw::DesktopWindow::SetModalHook(std::move(previousModal_));
    SimpleEditorWindow::TearDown();
  }
  tablebuttonsteps::Page page() {
    return {[this](const QString& script) {
              return editor->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds()).StringValue();
            },
            editor, w, [this](const QString& html) { editor->HTML(html); }};
  }

  QStringList opened;

 private:
  fw::DesktopWindow::ModalHook previousModal_;
};

TEST_P(SimpleEditorWindowTableButton, OpensTheDialogOnceOnlyACaretIsLeft) {
  const Before before = GetParam();
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return LogRows().contains(QStringLiteral("Open|")); }));
  ASSERT_TRUE(WaitFor([&] { return !tablebuttonsteps::PageText(page()).trimmed().isEmpty(); }));
  ASSERT_NO_FATAL_FAILURE(tablebuttonsteps::LeaveBefore(page(), before));
  ASSERT_NO_FATAL_FAILURE(tablebuttonsteps::ClickAndWait(page(), QStringLiteral(".ql-tableinsert")));
  // A selection report of the test's own after it, which the editor stores:
  // the page's messages come in order, so the button's has come once the
  // editor holds it. The page may report its own selection after it (the
  // click, or a dialog that took the focus and gave it back), which the
  // editor then holds instead: the test's report goes again each second
  // until one is seen, and an opened dialog ends the wait too.
  QDeadlineTimer again(0);
  ASSERT_TRUE(WaitFor([&] {
    if (Peek::SelStartField(*editor) == 7 || !opened.isEmpty()) return true;
    if (again.hasExpired()) {
      editor->ExecuteJavaScript(QStringLiteral("triggerServerEvent('selChange', [7, 0, '', 'api']);"));
      again.setRemainingTime(1000);
    }
    return false;
  }));
  EXPECT_EQ(opened.count(QStringLiteral("Insert Table")), before == Before::Selected ? 0 : 1)
      << opened.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Before, SimpleEditorWindowTableButton,
                         ::testing::ValuesIn(tablebuttonsteps::kAllBefore),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
