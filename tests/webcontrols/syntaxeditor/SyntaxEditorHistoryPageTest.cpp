// The code editor's history as its user meets it, on its real page with
// real keys and no change of focus: a letter typed into a fresh editor is
// undone at once by the Edit menu, by the keys and by the program's Undo,
// and redone the same way; the stored history flags follow the page's
// history after the first edit, after the undo back to the start and after
// the redo, without the focus leaving the editor in between.

#include "framework/ui/DesktopMenuItem.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using kestova::test::WebPageTest;

// The Edit menu of a document window: Undo and Redo reach the focused
// control through the handlers it registers under their names.
class EditBar : public fw::DesktopMenuBar {
 public:
  EditBar() {
    const QString menu = QStringLiteral("EditMenu");
    AddNamedMenu(menu, QStringLiteral("&Edit"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditUndo"), QStringLiteral("&Undo"),
                 QStringLiteral("Ctrl+Z"));
    AddNamedItem(menu, fw::New<fw::DesktopMenuItem>(), QStringLiteral("EditRedo"), QStringLiteral("&Redo"),
                 QStringLiteral("Ctrl+Y"));
  }
};

enum class Way { Menu, Keys, Program };

void PrintTo(Way way, std::ostream* os) {
  *os << (way == Way::Menu ? "Menu" : way == Way::Keys ? "Keys" : "Program");
}

class SyntaxEditorHistory : public WebPageTest, public ::testing::WithParamInterface<Way> {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    editor = Add<TestEditor>(600, 400);
    Window()->MenuBar(fw::New<EditBar>());
    WaitReady();
    QApplication::setActiveWindow(Window());
    ASSERT_TRUE(WaitUntil([&] { return Window()->isActiveWindow(); }));
    ASSERT_TRUE(WaitUntil([&] { return rowDrawn(); }));
  }

  QString pageText() { return Eval(QStringLiteral("window.editor.getValue();")).ToString(); }
  bool pageBoolean(const char* script) { return Eval(QString::fromLatin1(script)).BooleanValue(); }
  bool focused() { return pageBoolean("window.editor.isFocused();"); }
  // The first row is on the screen, in the measured font.
  bool rowDrawn() {
    return pageBoolean("window.editor.renderer.characterWidth > 0 &&"
                       " window.editor.renderer.$textLayer.element.children.length > 0;");
  }
  // The stored flags are the page's history, as the page has it now.
  bool flagsAre(bool undo, bool redo) {
    return pageBoolean("window.editor.getSession().getUndoManager().hasUndo();") == undo &&
           pageBoolean("window.editor.getSession().getUndoManager().hasRedo();") == redo &&
           editor->canUndo_ == undo && editor->canRedo_ == redo;
  }
  ::testing::AssertionResult flagsBecome(bool undo, bool redo) {
    if (WaitUntil([&] { return flagsAre(undo, redo); })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "stored " << editor->canUndo_ << editor->canRedo_ << ", page "
           << pageBoolean("window.editor.getSession().getUndoManager().hasUndo();")
           << pageBoolean("window.editor.getSession().getUndoManager().hasRedo();") << ", wanted " << undo << redo;
  }
  // Undo or redo by the way the row names.
  void step(bool undo) {
    switch (GetParam()) {
      case Way::Menu:
        ASSERT_EQ(menubar::Take(editor, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"),
                                undo ? QStringLiteral("Undo") : QStringLiteral("Redo")),
                  "");
        break;
      case Way::Keys:
        realinput::Chord(Window(), Qt::Key_Control, undo ? Qt::Key_Z : Qt::Key_Y,
                         QString(QChar(undo ? 0x1a : 0x19)));
        break;
      case Way::Program:
        if (undo)
          editor->Undo();
        else
          editor->Redo();
        break;
    }
  }

  TestEditor* editor = nullptr;
};

TEST_P(SyntaxEditorHistory, TheFirstEditIsUndoneAndRedoneAtOnce) {
  // The keys in the editor, and the report its focus brings.
  realinput::Click(editor, QPointF(200, 20));
  ASSERT_TRUE(WaitUntil([&] { return focused() && editor->ViewFocused(); }));
  ASSERT_TRUE(flagsBecome(false, false));

  realinput::Key(Window(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  ASSERT_TRUE(WaitUntil([&] { return pageText() == QLatin1String("a"); })) << pageText().toStdString();
  // Reported with the edit itself, while the editor keeps the keys.
  EXPECT_TRUE(flagsBecome(true, false)) << "after the first edit";
  ASSERT_TRUE(focused());

  step(true);
  EXPECT_TRUE(WaitUntil([&] { return pageText().isEmpty(); })) << pageText().toStdString();
  EXPECT_TRUE(flagsBecome(false, true)) << "after the undo to the start";

  // The keys go back to the editor after the menu.
  ASSERT_TRUE(WaitUntil([&] { return focused(); }));
  step(false);
  EXPECT_TRUE(WaitUntil([&] { return pageText() == QLatin1String("a"); })) << pageText().toStdString();
  EXPECT_TRUE(flagsBecome(true, false)) << "after the redo";
}

INSTANTIATE_TEST_SUITE_P(Ways, SyntaxEditorHistory, ::testing::Values(Way::Menu, Way::Keys, Way::Program),
                         [](const ::testing::TestParamInfo<Way>& info) {
                           return std::string(info.param == Way::Menu   ? "EditMenu"
                                              : info.param == Way::Keys ? "Keys"
                                                                        : "ProgramsUndo");
                         });

}  // namespace
