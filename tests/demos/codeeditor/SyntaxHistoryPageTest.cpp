// The code editor window's Edit > Undo after its user's first edit, on its
// real page with real clicks and keys: the history cleared by the window's
// ClearHistory button, a click back in the editor, one letter typed; then
// Edit > Undo by the menu or by its keys takes the letter back at once,
// with no change of focus after the letter, and the redo keys bring it
// back. The editor's stored history flags follow the page's after each.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTabPanel.h"
#include "tests/demos/codeeditor/SyntaxPageFixture.h"
#include "tests/support/MenuBar.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include <optional>
#include <ostream>
#include <string>

using syntaxwindowtest::SyntaxPage;
using syntaxwindowtest::WaitFor;

namespace {

// The editor's stored flags, read through a member pointer.
struct Flags : KestovaSyntaxEditor {
  static bool Undo(KestovaSyntaxEditor& e) { return e.*(&Flags::canUndo_); }
  static bool Redo(KestovaSyntaxEditor& e) { return e.*(&Flags::canRedo_); }
};

enum class Way { Menu, Keys };

void PrintTo(Way way, std::ostream* os) { *os << (way == Way::Menu ? "Menu" : "Keys"); }

class SyntaxWindowHistory : public SyntaxPage, public ::testing::WithParamInterface<Way> {
 protected:
  void SetUp() override {
    SyntaxPage::SetUp();
    ASSERT_TRUE(demotest::ShowActive(w));
    ASSERT_TRUE(WaitFor([&] { return Log().contains(QStringLiteral("GotFocus\t")); }));
    ASSERT_TRUE(WaitFor([&] { return rowDrawn(0); }));
  }

  QString pageLine(int row) {
    return text(QStringLiteral("window.editor.session.getLine(%1).replace(/\\r$/, '');").arg(row));
  }
  bool pageBoolean(const char* script) { return eval(QString::fromLatin1(script)).BooleanValue(); }
  bool focused() { return pageBoolean("window.editor.isFocused();"); }
  ::testing::AssertionResult flagsBecome(bool undo, bool redo) {
    const auto are = [&] {
      return pageBoolean("window.editor.getSession().getUndoManager().hasUndo();") == undo &&
             pageBoolean("window.editor.getSession().getUndoManager().hasRedo();") == redo &&
             Flags::Undo(*editor) == undo && Flags::Redo(*editor) == redo;
    };
    if (WaitFor(are)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stored " << Flags::Undo(*editor) << Flags::Redo(*editor) << ", wanted "
                                         << undo << redo;
  }
};

TEST_P(SyntaxWindowHistory, EditUndoTakesTheFirstLetterBackAtOnce) {
  const QString line = pageLine(0);
  ASSERT_FALSE(line.isEmpty());

  // The window's ClearHistory button, on its Selection page.
  fw::DesktopButton* reset = w->btnReset();
  w->TabPanel1()->SelectedPanelIndex(1);
  ASSERT_TRUE(WaitFor([&] { return reset->isVisible(); }));
  realinput::Click(reset, QPointF(reset->Width() / 2.0, reset->Height() / 2.0));
  // The page's history; the flags come with the focus's return.
  ASSERT_TRUE(WaitFor([&] { return !pageBoolean("window.editor.getSession().getUndoManager().hasUndo();"); }));

  // Back in the editor, past the end of the first line.
  const std::optional<QPointF> at = PastTheEndOf(0, [this](const QString& script) { return text(script); });
  ASSERT_TRUE(at.has_value());
  realinput::Click(editor, *at);
  const QString end = QStringLiteral("0,%1").arg(line.size());
  ASSERT_TRUE(WaitFor(
      [&] {
        return focused() && text(QStringLiteral("(function() { var p = window.editor.getCursorPosition();"
                                                " return p.row + ',' + p.column; })();")) == end;
      }));
  ASSERT_TRUE(flagsBecome(false, false));

  realinput::Key(w, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
  ASSERT_TRUE(WaitFor([&] { return pageLine(0) == line + QLatin1Char('q'); })) << pageLine(0).toStdString();
  EXPECT_TRUE(flagsBecome(true, false)) << "after the first edit";
  ASSERT_TRUE(focused());

  if (GetParam() == Way::Menu) {
    ASSERT_EQ(menubar::Take(editor, menubar::Way::AltLetterThenEntry, QStringLiteral("Edit"), QStringLiteral("Undo")),
              "");
  } else {
    realinput::Chord(w, Qt::Key_Control, Qt::Key_Z, QStringLiteral("\x1a"));
  }
  EXPECT_TRUE(WaitFor([&] { return pageLine(0) == line; })) << pageLine(0).toStdString();
  EXPECT_TRUE(flagsBecome(false, true)) << "after the undo to the start";

  // The window's menu has no Redo: its keys.
  ASSERT_TRUE(WaitFor([&] { return focused(); }));
  realinput::Chord(w, Qt::Key_Control, Qt::Key_Y, QStringLiteral("\x19"));
  EXPECT_TRUE(WaitFor([&] { return pageLine(0) == line + QLatin1Char('q'); })) << pageLine(0).toStdString();
  EXPECT_TRUE(flagsBecome(true, false)) << "after the redo";
}

INSTANTIATE_TEST_SUITE_P(Ways, SyntaxWindowHistory, ::testing::Values(Way::Menu, Way::Keys),
                         [](const ::testing::TestParamInfo<Way>& info) {
                           return std::string(info.param == Way::Menu ? "EditMenu" : "Keys");
                         });

}  // namespace
