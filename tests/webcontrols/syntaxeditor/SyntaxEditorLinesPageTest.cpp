// The editor's copy of the lines against its page, with real clicks and
// keys and the page's reports in their own order and timing: once the
// selection report and the change report of an edit are in, GetLine gives
// every row as the document holds it, whatever brought the new text.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include <QApplication>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using kestova::test::WebPageTest;

const QString kText = QStringLiteral("Sub Opening() Handles Opening\n  if x then\n    y = 1\n  end if\nEnd Sub");
const QString kOther = QStringLiteral("<HTML>\n<BODY>\n</HTML>");

// The user's (and the program's) steps. After each edit the test waits for
// both of its reports.
enum class Step {
  SetOtherText,      // the program writes kOther
  ClickPastLine1,    // a click past the end of the first line
  TypeXYZ,           // End, " XYZ"
  ReturnBeforeWord,  // Left 7 times, Return: the line splits before "Opening"
  CtrlZ,
  CtrlShiftZ,
  ProgramUndo,  // the program's Undo
};

struct LinesCase {
  const char* name;
  std::vector<Step> steps;
  const char* firstLine;  // the document's first line at the end
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class SyntaxEditorLinesAfterEdits : public WebPageTest, public ::testing::WithParamInterface<LinesCase> {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    editor = Add<TestEditor>(600, 400);
    editor->Change.AddHandler([this] { ++changes; });
    WaitReady();
    QApplication::setActiveWindow(Window());
    ASSERT_TRUE(WaitUntil([&] { return Window()->isActiveWindow(); }));
    editor->Text(kText);
    ASSERT_TRUE(WaitUntil([&] { return pageLine(0) == kText.section(QLatin1Char('\n'), 0, 0) && rowDrawn(0); }));
  }

  QString text(const QString& script) { return Eval(script).ToString(); }
  QString pageLine(int row) {
    return text(QStringLiteral("window.editor.session.getLine(%1).replace(/\\r$/, '');").arg(row));
  }
  int pageRows() { return int(Eval(QStringLiteral("window.editor.session.getLength();")).IntegerValue()); }
  // The row's text is on the screen, in the measured font (where a click
  // lands depends on both).
  bool rowDrawn(int row) {
    return Eval(QStringLiteral("(function() { var r = window.editor.renderer;"
                               " var line = r.$textLayer.element.children[%1 - r.getFirstVisibleRow()];"
                               " return r.characterWidth > 0 && !!line &&"
                               " line.textContent == window.editor.session.getLine(%1); })();")
                    .arg(row))
        .BooleanValue();
  }
  QString offsets() {
    return text(QStringLiteral("window.rangeToCharPos(window.editor.selection.getRange()).join(',');"));
  }

  void clickPastTheEndOf(int row) {
    ASSERT_TRUE(WaitUntil([&] { return rowDrawn(row); }));
    const std::optional<QPointF> at = PastTheEndOf(row, [this](const QString& script) { return text(script); });
    ASSERT_TRUE(at.has_value()) << "the page answers no end of row " << row;
    realinput::Click(editor, *at);
    ASSERT_TRUE(WaitUntil([&] {
      return Eval(QStringLiteral("(function() { var p = window.editor.getCursorPosition();"
                                 " return window.editor.isFocused() && p.row == %1 &&"
                                 " p.column == window.editor.session.getLine(%1).length; })();")
                      .arg(row))
          .BooleanValue();
    })) << "the caret at " << text(QStringLiteral("JSON.stringify(window.editor.getCursorPosition());")).toStdString();
  }
  // The edit made in the page; then its selection report (the stored
  // selection is the page's) and its change report (one more Change).
  void edited(const std::function<void()>& keys) {
    const int before = changes;
    const QString was = text(QStringLiteral("window.editor.getValue();"));
    keys();
    ASSERT_TRUE(WaitUntil([&] { return text(QStringLiteral("window.editor.getValue();")) != was; }))
        << "the edit did not reach the page";
    ASSERT_TRUE(WaitUntil([&] {
      return changes > before &&
             offsets() == QStringLiteral("%1,%2").arg(editor->selStart_).arg(editor->selStart_ + editor->selLength_);
    })) << "reports: " << changes - before << " changes, selection " << offsets().toStdString();
  }
  void run(Step step) {
    QWidget* window = Window();
    switch (step) {
      case Step::SetOtherText:
        editor->Text(kOther);
        ASSERT_TRUE(WaitUntil([&] { return pageLine(0) == QLatin1String("<HTML>"); }));
        break;
      case Step::ClickPastLine1:
        clickPastTheEndOf(0);
        break;
      case Step::TypeXYZ:
        edited([&] {
          realinput::Key(window, Qt::Key_End);
          realinput::Key(window, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
          realinput::Chord(window, Qt::Key_Shift, Qt::Key_X, QStringLiteral("X"));
          realinput::Chord(window, Qt::Key_Shift, Qt::Key_Y, QStringLiteral("Y"));
          realinput::Chord(window, Qt::Key_Shift, Qt::Key_Z, QStringLiteral("Z"));
        });
        break;
      case Step::ReturnBeforeWord:
        edited([&] {
          for (int i = 0; i < 7; ++i) realinput::Key(window, Qt::Key_Left);
          realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        });
        break;
      case Step::CtrlZ:
        edited([&] { realinput::Chord(window, Qt::Key_Control, Qt::Key_Z, QStringLiteral("\x1a")); });
        break;
      case Step::CtrlShiftZ:
        edited([&] {
          realinput::KeyPress(window, Qt::Key_Control);
          realinput::KeyPress(window, Qt::Key_Shift, Qt::ControlModifier);
          realinput::Key(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1a"));
          realinput::KeyRelease(window, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
          realinput::KeyRelease(window, Qt::Key_Control, Qt::ControlModifier);
        });
        break;
      case Step::ProgramUndo:
        // The history state that allows it has come with the edit's reports.
        ASSERT_TRUE(editor->canUndo_);
        edited([&] { editor->Undo(); });
        break;
    }
  }

  TestEditor* editor = nullptr;
  int changes = 0;
};

TEST_P(SyntaxEditorLinesAfterEdits, EveryRowIsTheDocumentsOnceBothReportsAreIn) {
  const LinesCase& c = GetParam();
  for (Step step : c.steps) {
    run(step);
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(pageLine(0).toStdString(), c.firstLine) << text(QStringLiteral("window.editor.getValue();")).toStdString();
  const int rows = pageRows();
  for (int row = 0; row < rows; ++row) EXPECT_EQ(editor->GetLine(row), pageLine(row)) << "row " << row;
  EXPECT_EQ(editor->GetLine(rows), QString());
  const int caretRow = int(editor->CurrentLine());
  EXPECT_EQ(editor->GetLine(caretRow), pageLine(caretRow));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SyntaxEditorLinesAfterEdits,
    ::testing::Values(
        LinesCase{"TypedAtALinesEnd", {Step::ClickPastLine1, Step::TypeXYZ}, "Sub Opening() Handles Opening XYZ"},
        LinesCase{"LineSplitByReturn", {Step::ClickPastLine1, Step::ReturnBeforeWord}, "Sub Opening() Handles "},
        LinesCase{"SetTextThenUndo", {Step::SetOtherText, Step::ClickPastLine1, Step::CtrlZ},
                  "Sub Opening() Handles Opening"},
        LinesCase{"SetTextUndoRedo", {Step::SetOtherText, Step::ClickPastLine1, Step::CtrlZ, Step::CtrlShiftZ},
                  "<HTML>"},
        LinesCase{"ProgramsUndoOfASplit", {Step::ClickPastLine1, Step::ReturnBeforeWord, Step::ProgramUndo},
                  "Sub Opening() Handles Opening"}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

}  // namespace
