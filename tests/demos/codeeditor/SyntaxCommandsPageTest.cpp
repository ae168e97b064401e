// The code editor window's commands, choosers and fold lists on the real
// page (one load): the search, insertion, random selection and sample page
// as the page shows them, the themes and modes the choosers give it, and
// the fold lists filled from the page's folds and reloaded by its events.

#include "controls/listbox/KestovaListbox.h"
#include "demos/codeeditor/SyntaxSamplePage.h"
#include "demos/codeeditor/wndSyntaxFolds.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/codeeditor/SyntaxPageFixture.h"

#include <QPointer>

using syntaxwindowtest::SyntaxPage;
using syntaxwindowtest::WaitFor;

using syntaxwindowtest::FoldRows;
using syntaxwindowtest::FoldWindows;

namespace {

class SyntaxCommandsPage : public SyntaxPage {
 protected:
  void TearDown() override {
    for (wndSyntaxFolds* window : FoldWindows()) {
      QPointer<wndSyntaxFolds> gone(window);
      window->Close();
      for (int i = 0; i < 100 && gone; ++i) QCoreApplication::processEvents();
    }
    SyntaxPage::TearDown();
  }
  QString option(const char* name) {
    return text(QStringLiteral("window.editor.getOption('%1');").arg(QString::fromLatin1(name)));
  }
  void addFold(int start, int end) {
    eval(QStringLiteral("window.editor.session.addFold('...', new (ace.require('ace/range').Range)(%1, 0, %2, 1));"
                        " true;")
             .arg(start)
             .arg(end));
  }
};

TEST_F(SyntaxCommandsPage, CommandsChoosersAndFoldListsWorkThePage) {
  KestovaSyntaxEditor* e = editor;
  ASSERT_TRUE(WaitFor([&] { return option("mode") == QLatin1String("ace/mode/customTest"); }));

  // Search: the field's text with the fixed options; an empty field too.
  e->Text(QStringLiteral("x ABC abc"));
  w->fldFind()->Text(QStringLiteral("abc"));
  w->btnFind()->Press();
  EXPECT_EQ(e->SelText(), QStringLiteral("ABC"));  // case ignored, from the caret on
  EXPECT_EQ(e->SelStart(), 2);
  w->btnFindNext()->Press();
  EXPECT_EQ(e->SelStart(), 6);
  w->fldReplace()->Text(QString());
  w->btnRep()->Press();
  EXPECT_EQ(e->Text(), QStringLiteral("x ABC "));  // an empty replacement passes as it is
  w->fldFind()->Text(QString());
  w->btnFind()->Press();
  for (fw::DesktopButton* b : {w->btnRep(), w->btnRepAll(), w->btnFindNext(), w->btnFindPrev()})
    EXPECT_TRUE(b->Enabled());

  // InsertText at the caret.
  e->Text(QString());
  w->btnInsert()->Press();
  EXPECT_TRUE(WaitFor([&] { return e->Text() == QLatin1String("if X = 0 then break"); }))
      << e->Text().toStdString();

  // SelectRandom: two characters always select the second; ten select from
  // 1-5 to a point past the start; one or none leave the selection alone.
  e->Text(QStringLiteral("ab"));
  for (int i = 0; i < 10; ++i) {
    w->btnSelRandom()->Press();
    EXPECT_EQ(e->SelStart(), 1);
    EXPECT_EQ(e->SelText(), QStringLiteral("b"));
  }
  e->Text(QStringLiteral("0123456789"));
  QSet<int64_t> starts;
  for (int i = 0; i < 40; ++i) {
    w->btnSelRandom()->Press();
    const int64_t start = e->SelStart();
    const int64_t length = e->SelLength();
    starts << start;
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 5);
    EXPECT_GE(length, 1);
    EXPECT_LE(start + length, 10);
  }
  EXPECT_GE(starts.size(), 2);  // drawn, not fixed
  e->SelStart(5);
  e->SelLength(10);
  EXPECT_EQ(e->SelText(), QStringLiteral("56789"));
  for (const char* small : {"a", ""}) {
    e->Text(QString::fromLatin1(small));
    e->SelStart(0);
    e->SelLength(0);
    w->btnSelRandom()->Press();
    EXPECT_EQ(e->SelLength(), 0) << small;
  }

  // Set Text replaces typed text with the 53 lines.
  e->Text(QStringLiteral("typed"));
  eval(QStringLiteral("window.editor.navigateFileEnd(); window.editor.insert(' more'); true;"));
  w->btnSetText()->Press();
  EXPECT_EQ(eval(QStringLiteral("window.editor.session.getLength();")).IntegerValue(), 53);
  EXPECT_EQ(eval(QStringLiteral("window.editor.session.getLines(0, 52).join('\\r').length;")).IntegerValue(), 1516);
  EXPECT_EQ(text(QStringLiteral("window.editor.session.getLine(40);")), QStringLiteral("</SCRIPT> "));
  EXPECT_EQ(e->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\r")), SyntaxSamplePage::Text());

  // "Enabled" cleared: read-only.
  w->chkEnabled()->Value(false);
  EXPECT_TRUE(WaitFor([&] { return eval(QStringLiteral("window.editor.getReadOnly();")).BooleanValue(); }));
  w->chkEnabled()->Value(true);
  EXPECT_TRUE(WaitFor([&] { return !eval(QStringLiteral("window.editor.getReadOnly();")).BooleanValue(); }));

  // Choosers: the page's theme and mode follow; "Custom" applies again.
  w->pmTheme()->SelectedRowIndex(19);
  EXPECT_TRUE(WaitFor([&] { return option("theme") == QLatin1String("ace/theme/monokai"); }));
  w->pmTheme()->SelectedRowIndex(34);
  EXPECT_TRUE(WaitFor([&] { return option("theme") == QLatin1String("ace/theme/customTheme"); }));
  w->pmTheme()->SelectedRowIndex(2);
  EXPECT_TRUE(WaitFor([&] { return option("theme") == QLatin1String("ace/theme/chrome"); }));
  w->pmTheme()->SelectedRowIndex(34);
  EXPECT_TRUE(WaitFor([&] { return option("theme") == QLatin1String("ace/theme/customTheme"); }));
  w->pmMode()->SelectedRowIndex(16);
  EXPECT_TRUE(WaitFor([&] { return option("mode") == QLatin1String("ace/mode/coffee"); }));
  w->pmMode()->SelectedRowIndex(143);
  EXPECT_TRUE(WaitFor([&] { return option("mode") == QLatin1String("ace/mode/customTest"); }));
  e->Text(QStringLiteral("dim"));
  EXPECT_EQ(text(QStringLiteral("window.editor.session.getTokens(0)[0].type;")),
            QStringLiteral("keyword.control.customTest"));

  // Fold lists: the page's folds in its order, end rows as the editor gives
  // them (one past the fold's last row).
  QStringList lines;
  for (int i = 0; i < 16; ++i) lines << QStringLiteral("line %1").arg(i);
  e->Text(lines.join(QLatin1Char('\n')));
  w->btnAllFolds()->Press();
  ASSERT_EQ(FoldWindows().size(), 1);
  QPointer<wndSyntaxFolds> first = FoldWindows()[0];
  EXPECT_EQ(FoldRows(*first->lstFolds()), QStringList{});
  addFold(3, 6);
  addFold(10, 11);
  EXPECT_TRUE(WaitFor([&] { return first->lstFolds()->ListCount() == 2; }));
  EXPECT_EQ(FoldRows(*first->lstFolds()), (QStringList{QStringLiteral("3|7"), QStringLiteral("10|12")}));
  w->btnAllFolds()->Press();
  ASSERT_EQ(FoldWindows().size(), 2);
  QPointer<wndSyntaxFolds> second = FoldWindows()[0] == first ? FoldWindows()[1] : FoldWindows()[0];
  EXPECT_EQ(FoldRows(*second->lstFolds()), (QStringList{QStringLiteral("3|7"), QStringLiteral("10|12")}));
  // A removed fold reaches both open lists.
  eval(QStringLiteral("window.editor.session.unfold(3); true;"));
  EXPECT_TRUE(
      WaitFor([&] { return first->lstFolds()->ListCount() == 1 && second->lstFolds()->ListCount() == 1; }));
  EXPECT_EQ(FoldRows(*second->lstFolds()), QStringList{QStringLiteral("10|12")});
}

}  // namespace
