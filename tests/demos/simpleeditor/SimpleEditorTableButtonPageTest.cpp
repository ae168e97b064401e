// The simple editor window's Insert Table button on the editor's real page,
// with real clicks and keys: off while the selection covers characters, on
// again once only a caret is left, however the characters went (typed over,
// Backspace, Delete, new content from the program), so that a click opens
// the window's Insert Table dialog once. Guards: a caret placed by a click,
// and a click while two characters are selected, which opens nothing.

#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QPointF>

#include <optional>
#include <ostream>
#include <string>

using kestova::test::WaitFor;
using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

namespace {

enum class Before { Caret, Selected, TypedOver, Backspace, Delete, ProgramsContent };

const char* NameOf(Before b) {
  switch (b) {
    case Before::Caret: return "Caret";
    case Before::Selected: return "Selected";
    case Before::TypedOver: return "TypedOver";
    case Before::Backspace: return "Backspace";
    case Before::Delete: return "Delete";
    case Before::ProgramsContent: break;
  }
  return "ProgramsContent";
}

void PrintTo(Before b, std::ostream* os) { *os << NameOf(b); }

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
  fw::Variant eval(const QString& script) {
    return editor->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds());
  }
  std::optional<QPointF> centreOf(const QString& selector) {
    const QStringList at =
        eval(QStringLiteral("(function () { var e = document.querySelector('%1'); if (!e) return '';"
                            " var b = e.getBoundingClientRect(); if (!b.width) return '';"
                            " return (b.left + b.width / 2) + ',' + (b.top + b.height / 2); })();")
                 .arg(selector))
            .StringValue()
            .split(QLatin1Char(','));
    if (at.size() != 2) return std::nullopt;
    return QPointF(at[0].toDouble(), at[1].toDouble());
  }
  QString pageText() { return eval(QStringLiteral("quill.getText();")).StringValue(); }
  QString selection() {
    return eval(QStringLiteral("(function () { var r = quill.getSelection();"
                               " return r ? r.index + ',' + r.length : 'none'; })();"))
        .StringValue();
  }

  QStringList opened;

 private:
  fw::DesktopWindow::ModalHook previousModal_;
};

TEST_P(SimpleEditorWindowTableButton, OpensTheDialogOnceOnlyACaretIsLeft) {
  const Before before = GetParam();
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return LogRows().contains(QStringLiteral("Open|")); }));
  ASSERT_TRUE(WaitFor([&] { return !pageText().trimmed().isEmpty(); }));
  editor->HTML(QStringLiteral("<p>alpha beta gamma</p>"));
  ASSERT_TRUE(WaitFor([&] { return pageText() == QLatin1String("alpha beta gamma\n"); })) << pageText().toStdString();

  // The caret at the end of the text, by a click past it.
  const std::optional<QPointF> paragraph = centreOf(QStringLiteral(".ql-editor p"));
  ASSERT_TRUE(paragraph.has_value());
  realinput::Click(editor, {paragraph->x() + 300, paragraph->y()});
  ASSERT_TRUE(WaitFor([&] { return selection() == QLatin1String("16,0"); })) << selection().toStdString();

  if (before != Before::Caret) {
    for (int i = 0; i < 2; ++i) realinput::Chord(w, Qt::Key_Shift, Qt::Key_Left);
    ASSERT_TRUE(WaitFor([&] { return selection() == QLatin1String("14,2"); })) << selection().toStdString();
  }
  QString left = QStringLiteral("alpha beta gamma\n");
  switch (before) {
    case Before::Caret:
    case Before::Selected:
      break;
    case Before::TypedOver:
      realinput::Key(w, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      left = QStringLiteral("alpha beta gamx\n");
      break;
    case Before::Backspace:
      realinput::Key(w, Qt::Key_Backspace);
      left = QStringLiteral("alpha beta gam\n");
      break;
    case Before::Delete:
      realinput::Key(w, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
      left = QStringLiteral("alpha beta gam\n");
      break;
    case Before::ProgramsContent:
      editor->HTML(QStringLiteral("<p>other text</p>"));
      left = QStringLiteral("other text\n");
      break;
  }
  ASSERT_TRUE(WaitFor([&] { return pageText() == left; })) << pageText().toStdString();
  if (before != Before::Caret && before != Before::Selected) {
    ASSERT_TRUE(WaitFor([&] { return selection().endsWith(QLatin1String(",0")); })) << selection().toStdString();
  }

  // The click, counted as the page's document hears it: the button's own
  // handler has sent its message by then.
  eval(QStringLiteral("window.kestovaClicks = 0;"
                      " document.addEventListener('click', function () { ++window.kestovaClicks; }, true); 1;"));
  const std::optional<QPointF> at = centreOf(QStringLiteral(".ql-tableinsert"));
  ASSERT_TRUE(at.has_value());
  realinput::Click(editor, *at);
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("window.kestovaClicks;")).IntegerValue() >= 1; }));
  // A selection report of the page's own after it, which the editor stores:
  // the page's messages come in order, so the button's has come by then. A
  // dialog that took the focus and gave it back makes the page report its own
  // selection after that one, so an opened dialog ends the wait too.
  editor->ExecuteJavaScript(QStringLiteral("triggerServerEvent('selChange', [7, 0, '', 'api']);"));
  ASSERT_TRUE(WaitFor([&] { return Peek::SelStartField(*editor) == 7 || !opened.isEmpty(); }));
  EXPECT_EQ(opened.count(QStringLiteral("Insert Table")), before == Before::Selected ? 0 : 1)
      << opened.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Before, SimpleEditorWindowTableButton,
                         ::testing::Values(Before::Caret, Before::Selected, Before::TypedOver, Before::Backspace,
                                           Before::Delete, Before::ProgramsContent),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
