// The code editor window's status line after a user's edit, on its real
// page with real clicks and keys: once the page's selection report (100 ms
// after the caret moves) and its change report (a second after the last
// edit) are both in, the line shown is the line the document holds.

#include "demos/codeeditor/SyntaxSamplePage.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/codeeditor/SyntaxPageFixture.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include <optional>
#include <ostream>

using syntaxwindowtest::SyntaxPage;
using syntaxwindowtest::WaitFor;

namespace {

const QString kFirstLine = QStringLiteral("Sub Opening() Handles Opening");

class SyntaxStatusLine : public SyntaxPage {
 protected:
  void SetUp() override {
    SyntaxPage::SetUp();
    ASSERT_TRUE(demotest::ShowActive(w));
    // The opening's focus, and the window's own text drawn on the page.
    ASSERT_TRUE(WaitFor([&] { return Log().contains(QStringLiteral("GotFocus\t")); }));
    ASSERT_TRUE(WaitFor([&] { return pageLine(0) == kFirstLine && rowDrawn(0); }));
  }

  QString pageLine(int row) {
    return text(QStringLiteral("window.editor.session.getLine(%1).replace(/\\r$/, '');").arg(row));
  }
  // The page's text with line feeds only.
  QString pageText() {
    return text(QStringLiteral("window.editor.getValue();"))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  }
  // A point of the editor's view past the end of the row's text.
  QPointF pastTheEndOf(int row) {
    const std::optional<QPointF> at = PastTheEndOf(row, [this](const QString& script) { return text(script); });
    EXPECT_TRUE(at.has_value()) << "the page answers no end of row " << row;
    return at.value_or(QPointF());
  }
  QString caret() {
    return text(QStringLiteral("(function() { var p = window.editor.selection.getRange().start;"
                               " return p.row + ',' + p.column; })();"));
  }
  bool pageFocused() { return eval(QStringLiteral("window.editor.isFocused();")).BooleanValue(); }
  // The status line as the page's document and caret give it.
  QString statusFromThePage() {
    const QStringList at = caret().split(QLatin1Char(','));
    return QStringLiteral("(%1, %2) ").arg(at.value(0), at.value(1)) + pageLine(at.value(0).toInt()).trimmed();
  }
  // Both reports of the last edit are in: the newest log row is the change
  // that carries the page's text, and the selection fields show the page's
  // selection.
  bool bothReportsIn() {
    const QStringList log = Log();
    if (log.isEmpty() || !log.first().startsWith(QLatin1String("Change\t"))) return false;
    const QString logged = w->lstLog()->CellTextAt(0, 1);
    const QString page = text(QStringLiteral("window.editor.getValue();"));
    const QStringList offsets =
        text(QStringLiteral("window.rangeToCharPos(window.editor.selection.getRange()).join(',');"))
            .split(QLatin1Char(','));
    if (offsets.size() != 2) return false;
    return logged == page && w->selectionStartField()->Text() == offsets[0] &&
           w->selectionLengthField()->Text() == QString::number(offsets[1].toInt() - offsets[0].toInt());
  }
  // A click past the end of the row's text; waits for the caret there.
  void clickPastTheEndOf(int row) {
    ASSERT_TRUE(WaitFor([&] { return rowDrawn(row); }));
    realinput::Click(editor, pastTheEndOf(row));
    const QString end = QStringLiteral("%1,%2").arg(row).arg(pageLine(row).size());
    ASSERT_TRUE(WaitFor([&] { return pageFocused() && caret() == end; })) << caret().toStdString();
  }
};

// Shift held for a capital, as the keyboard sends it.
void typeCapital(QWidget* w, int key, const char* letter) {
  realinput::Chord(w, Qt::Key_Shift, key, QString::fromLatin1(letter));
}

struct StatusCase {
  const char* name;
  bool setTextFirst;  // "Set Text" pressed before the click
  enum Edit { TypeXYZ, Undo } edit;  // after a click past the end of line 1
  const char* firstLine;             // line 1 once the edit is made
  const char* status;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class SyntaxStatusLineAfterEdit : public SyntaxStatusLine, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SyntaxStatusLineAfterEdit, ShowsTheDocumentsLineOnceBothReportsAreIn) {
  const StatusCase& c = GetParam();
  if (c.setTextFirst) {
    fw::DesktopButton* button = w->btnSetText();
    realinput::Click(button, QPointF(button->Width() / 2.0, button->Height() / 2.0));
    ASSERT_TRUE(WaitFor([&] { return pageLine(0) == SyntaxSamplePage::Text().section(QLatin1Char('\r'), 0, 0); }));
  }
  clickPastTheEndOf(0);
  if (HasFatalFailure()) return;
  switch (c.edit) {
    case StatusCase::TypeXYZ:
      realinput::Key(w, Qt::Key_End);
      realinput::Key(w, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      typeCapital(w, Qt::Key_X, "X");
      typeCapital(w, Qt::Key_Y, "Y");
      typeCapital(w, Qt::Key_Z, "Z");
      break;
    case StatusCase::Undo:
      realinput::Chord(w, Qt::Key_Control, Qt::Key_Z, QStringLiteral("\x1a"));
      break;
  }
  ASSERT_TRUE(WaitFor([&] { return pageLine(0) == QString::fromUtf8(c.firstLine); }))
      << pageText().left(200).toStdString();
  ASSERT_TRUE(WaitFor([&] { return bothReportsIn(); })) << Log().value(0).left(200).toStdString();
  EXPECT_EQ(w->lblStatus()->Text().toStdString(), c.status);
  EXPECT_EQ(w->lblStatus()->Text().toStdString(), statusFromThePage().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SyntaxStatusLineAfterEdit,
    ::testing::Values(
        // A click at the end of line 1, End, " XYZ" typed.
        StatusCase{"TypedAtALinesEnd", false, StatusCase::TypeXYZ, "Sub Opening() Handles Opening XYZ",
                   "(0, 33) Sub Opening() Handles Opening XYZ"},
        // "Set Text", a click in the editor, Ctrl+Z: the window's own text is back.
        StatusCase{"SetTextThenUndo", true, StatusCase::Undo, "Sub Opening() Handles Opening",
                   "(0, 0) Sub Opening() Handles Opening"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

}  // namespace
