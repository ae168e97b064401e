// The code editor window's commands, choosers and fold list windows without
// the editor's page: the chooser rows and what a choice gives the editor,
// the sample page of "Set Text", the commands that stay harmless before the
// page, and which fold list windows fold events reach.

#include "controls/listbox/KestovaListbox.h"
#include "demos/codeeditor/SyntaxSamplePage.h"
#include "demos/codeeditor/wndSyntaxFolds.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/codeeditor/SyntaxWindowSupport.h"

#include <QDir>
#include <QPointer>

using syntaxwindowtest::SyntaxWindow;
using Modes = KestovaSyntaxEditor::Modes;
using Themes = KestovaSyntaxEditor::Themes;

using syntaxwindowtest::FoldRows;
using syntaxwindowtest::FoldWindows;

namespace {

// Closes the windows one at a time and lets the event loop run until each is destroyed, at most
// 100 passes per window. The QPointer turns null when its window is deleted, which ends the wait
// early. A window still alive after 100 passes is left without a report.
void closeAll(const QList<wndSyntaxFolds*>& windows) {
  for (wndSyntaxFolds* window : windows) {
    QPointer<wndSyntaxFolds> gone(window);
    window->Close();
    for (int i = 0; i < 100 && gone; ++i) QCoreApplication::processEvents();
  }
}

class SyntaxCommands : public SyntaxWindow {
 protected:
  // A fold list survives the closing of the code editor window that opened it, so lists left by a
  // test are closed here. One left open would add to the counts the next test takes from
  // FoldWindows().
  void TearDown() override {
    closeAll(FoldWindows());
    SyntaxWindow::TearDown();
  }
};

TEST_F(SyntaxCommands, TheChoosersListEveryThemeAndModeTaggedByRow) {
  fw::DesktopPopupMenu* theme = w->pmTheme();
  // Rows 0 to 33 are the predefined themes and row 34 is "Custom". The mode chooser below has the
  // same shape: 0 to 142 predefined, 143 "Custom".
  ASSERT_EQ(theme->RowCount(), 35);
  EXPECT_EQ(theme->RowTextAt(0), QStringLiteral("Ambiance"));
  EXPECT_EQ(theme->RowTextAt(23), QStringLiteral("SQLServer"));
  EXPECT_EQ(theme->RowTextAt(33), QStringLiteral("XCode"));
  EXPECT_EQ(theme->RowTextAt(34), QStringLiteral("Custom"));
  EXPECT_EQ(theme->SelectedRowIndex(), 0);
  fw::DesktopPopupMenu* mode = w->pmMode();
  ASSERT_EQ(mode->RowCount(), 144);
  EXPECT_EQ(mode->RowTextAt(0), QStringLiteral("ABAP"));
  EXPECT_EQ(mode->RowTextAt(120), QStringLiteral("SQLServer"));
  EXPECT_EQ(mode->RowTextAt(140), QStringLiteral("Xojo"));
  EXPECT_EQ(mode->RowTextAt(142), QStringLiteral("YAML"));
  EXPECT_EQ(mode->RowTextAt(143), QStringLiteral("Custom"));
  EXPECT_EQ(mode->SelectedRowIndex(), 140);
  for (fw::DesktopPopupMenu* chooser : {theme, mode}) {
    // The tag must equal the row index because the tests use one number both as row and as enum
    // value, as in Themes(19) for row 19. A row inserted in the middle of a chooser shifts all
    // those after it.
    for (int row = 0; row < chooser->RowCount(); ++row) EXPECT_EQ(chooser->RowTagAt(row).IntegerValue(), row);
  }
  // Every row's page name is one the editor knows.
  for (int row = 0; row < 143; ++row) EXPECT_FALSE(KestovaSyntaxEditor::ModeToString(Modes(row)).isEmpty()) << row;
  // The bound leaves out the "Custom" row, 34, whose name comes from the editor's ThemeName
  // instead.
  for (int row = 0; row < 34; ++row) EXPECT_FALSE(KestovaSyntaxEditor::ThemeToString(Themes(row)).isEmpty()) << row;
}

// One expected mapping: the row, which is also the mode's enum value, the caption shown in the
// chooser, and the name the page uses for the mode.
struct ModeRow {
  int row;
  const char* caption;
  const char* page;
};

class SyntaxModeChoice : public SyntaxCommands, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(SyntaxModeChoice, GivesTheEditorTheRowsModeAndPageName) {
  const ModeRow& m = GetParam();
  EXPECT_EQ(w->pmMode()->RowTextAt(m.row), QString::fromLatin1(m.caption));
  w->pmMode()->SelectedRowIndex(m.row);
  EXPECT_EQ(int(w->kseMain()->Mode()), m.row);
  EXPECT_EQ(w->kseMain()->ModeToString(), QString::fromLatin1(m.page));
}

// The page name can't be worked out from the caption by one rule: "CoffeeScript" becomes "coffee",
// but "ApacheConf" becomes "apache_conf". Rows 69 and 70, and 82 and 83, differ only by an
// underscore, so a choice that is off by one row shows up here.
INSTANTIATE_TEST_SUITE_P(
    Rows, SyntaxModeChoice,
    ::testing::Values(ModeRow{4, "ApacheConf", "apache_conf"}, ModeRow{16, "CoffeeScript", "coffee"},
                      ModeRow{69, "Live_Script", "live_script"}, ModeRow{70, "LiveScript", "livescript"},
                      ModeRow{82, "MIPS_Assembler", "mips_assembler"}, ModeRow{83, "MIPSAssembler", "mipsassembler"},
                      ModeRow{94, "PlainText", "plain_text"}, ModeRow{127, "Text", "text"}));

TEST_F(SyntaxCommands, TheCustomRowsSelectTheWindowsOwnThemeAndModeEveryTime) {
  KestovaSyntaxEditor* editor = w->kseMain();
  w->pmTheme()->SelectedRowIndex(19);
  EXPECT_EQ(editor->Theme(), Themes(19));
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(editor->Theme()), QStringLiteral("monokai"));
  // Emptied first, so that the name found after choosing row 34 can only come from that choice and
  // not from an earlier setting. The mode name is treated the same way below.
  editor->ThemeName(QString());
  w->pmTheme()->SelectedRowIndex(34);
  EXPECT_EQ(editor->Theme(), Themes::Custom);
  EXPECT_EQ(editor->ThemeName(), QStringLiteral("customTheme"));
  editor->ModeName(QString());
  w->pmMode()->SelectedRowIndex(143);
  EXPECT_EQ(editor->Mode(), Modes::Custom);
  EXPECT_EQ(editor->ModeName(), QStringLiteral("customTest"));
  // A predefined row keeps the name; "Custom" again names it again.
  w->pmMode()->SelectedRowIndex(16);
  EXPECT_EQ(editor->Mode(), Modes::CoffeeScript);
  // The name is cleared while a predefined mode is selected, so the second choice of row 143 has
  // to set it again. A name given only once, at the opening, would fail here.
  editor->ModeName(QString());
  w->pmMode()->SelectedRowIndex(143);
  EXPECT_EQ(editor->ModeName(), QStringLiteral("customTest"));
}

TEST(SyntaxSamplePage, IsTheBannerPageIn53LinesEndingInCarriageReturns) {
  const QString page = SyntaxSamplePage::Text();
  EXPECT_EQ(page.length(), 1516);
  EXPECT_FALSE(page.contains(QLatin1Char('\n')));
  // The carriage returns stand between lines only: 53 lines need 52 of them, and the 1516
  // characters include these.
  EXPECT_FALSE(page.endsWith(QLatin1Char('\r')));
  for (QChar c : page) EXPECT_LT(c.unicode(), 128);
  const QStringList lines = page.split(QLatin1Char('\r'));
  ASSERT_EQ(lines.size(), 53);
  EXPECT_EQ(lines.count(QString()), 8);
  EXPECT_EQ(lines[0], QStringLiteral("<HTML>"));
  EXPECT_EQ(lines[1], QStringLiteral("<HEAD><TITLE> Banner</TITLE>"));
  EXPECT_EQ(lines[2], QString());
  EXPECT_EQ(lines[40], QStringLiteral("</SCRIPT> "));
  EXPECT_EQ(lines[41], QStringLiteral("</HEAD>"));
  EXPECT_EQ(lines[43], QStringLiteral("<BODY >"));
  EXPECT_EQ(lines[52], QStringLiteral("</BODY></HTML>"));
  // The first element fixes the list's type as a pair of int and const char*, which lets the
  // others be written as plain braces.
  for (const auto& [line, section] :
       {std::pair{4, "SECTION A"}, {13, "SECTION B"}, {19, "SECTION C"}, {29, "SECTION D"}})
    EXPECT_TRUE(lines[line].startsWith(QStringLiteral("// ") + QLatin1String(section))) << line;
  const QString start = QStringLiteral("This is a demonstration of a banner moving from the left to right.");
  const qsizetype at = page.indexOf(start);
  ASSERT_GE(at, 0);
  // Counts from the start of the banner's sentence to the next double quote, so the text up to the
  // closing quote is 150 characters long. A missing quote gives -1 minus the position, which fails
  // as well.
  EXPECT_EQ(page.indexOf(QLatin1Char('"'), at) - at, 150);
  EXPECT_TRUE(page.contains(QLatin1String("function makeSub(a,b) {")));
  EXPECT_TRUE(page.contains(QLatin1String("function newMake() {")));
  EXPECT_TRUE(page.contains(QLatin1String("function doIt() {")));
}

TEST_F(SyntaxCommands, BeforeThePageCommandsStayHarmless) {
  KestovaSyntaxEditor* editor = w->kseMain();
  QStringList unhandled;
  // Collects exceptions that reach the barrier while the buttons are pressed. The reporter refers
  // to a local list, so the previous one must be back before the test returns; an ASSERT in
  // between could return early and leave a dangling reference.
  auto previous = fw::Barrier::SetReporter([&](const fw::RuntimeException& e) {
    unhandled << QString::fromUtf8(e.what());
    return true;
  });
  // An empty text draws no random range.
  w->btnSelRandom()->Press();
  for (fw::DesktopButton* b :
       {w->btnUndo(), w->btnRedo(), w->btnReset(), w->btnSelAll(), w->btnDeselAll(), w->btnSelWord(), w->btnSelLine(),
        w->btnSelWordL(), w->btnSelWordR(), w->btnIndent(), w->btnOutdent(), w->btnInsert(), w->btnShowFind(),
        w->btnLoaderShow(), w->btnLoaderHide()})
    b->Press();
  fw::Barrier::SetReporter(std::move(previous));
  EXPECT_TRUE(unhandled.isEmpty()) << unhandled.join(QLatin1Char(' ')).toStdString();
  // "Enabled" cleared: the editor is read-only, the commands stay usable.
  w->chkEnabled()->Value(false);
  EXPECT_FALSE(editor->Enabled());
  EXPECT_TRUE(w->btnInsert()->Enabled());
  EXPECT_TRUE(w->btnSetText()->Enabled());
  w->chkEnabled()->Value(true);
  EXPECT_TRUE(editor->Enabled());
  w->chkSoftTabs()->Value(true);
  EXPECT_TRUE(editor->UseSoftTabs());
  w->chkAutocomplete()->Value(false);
  EXPECT_FALSE(editor->Autocomplete());
  // The replacement buttons open up with the first search, empty or not.
  w->btnFind()->Press();
  w->btnRep()->Press();
  w->btnRepAll()->Press();
  w->btnSetText()->Press();
  // "Set Text" replaces whatever the commands pressed earlier left in the editor, so the whole
  // content is compared.
  EXPECT_EQ(syntaxwindowtest::Peek::Content(*editor), SyntaxSamplePage::Text());
}

TEST_F(SyntaxCommands, GetAllFoldsOpensAFloatingListForEachPress) {
  EXPECT_FALSE(w->foldsShown);
  w->btnAllFolds()->Press();
  w->btnAllFolds()->Press();
  const QList<wndSyntaxFolds*> windows = FoldWindows();
  ASSERT_EQ(windows.size(), 2);
  EXPECT_TRUE(w->foldsShown);
  wndSyntaxFolds* folds = windows[0];
  EXPECT_EQ(folds->Title(), QStringLiteral("Current Folds"));
  EXPECT_EQ(folds->Width(), 304);
  EXPECT_EQ(folds->Height(), 400);
  EXPECT_EQ(folds->MinimumWidth(), 64);
  EXPECT_EQ(folds->MinimumHeight(), 64);
  EXPECT_EQ(folds->Type(), fw::DesktopWindow::Types::Floating);
  EXPECT_TRUE(folds->Resizeable());
  EXPECT_TRUE(folds->Visible());
  EXPECT_EQ(folds->Owner(), w);
  KestovaListbox* list = folds->lstFolds();
  ASSERT_NE(list, nullptr);
  // Position and size are joined into one string, so a failure shows all four values together.
  EXPECT_EQ(QStringLiteral("%1,%2 %3x%4").arg(list->Left()).arg(list->Top()).arg(list->Width()).arg(list->Height()),
            QStringLiteral("0,0 304x400"));
  EXPECT_TRUE(list->LockLeft() && list->LockTop() && list->LockRight() && list->LockBottom());
  EXPECT_TRUE(list->HasHeading());
  EXPECT_EQ(list->Heading(0), QStringLiteral("Start"));
  EXPECT_EQ(list->Heading(1), QStringLiteral("End"));
  // No page yet: the header alone.
  EXPECT_EQ(list->ListCount(), 0);
  folds->Width(500);
  folds->Height(300);
  QCoreApplication::processEvents();
  // The list is locked to all four sides, so it grows and shrinks with the window: from 304x400 to
  // 500x300.
  EXPECT_EQ(list->Width(), 500);
  EXPECT_EQ(list->Height(), 300);

  const QImage picture = demotest::RenderWindow(folds, 1);
  picture.save(QDir::tempPath() + QStringLiteral("/syntax-folds-at-1.png"));
  // The picture is in device pixels: at a scale factor of 1.25, a width of 500 gives 625. The
  // saved file is only for looking at; whether the save worked is not checked.
  EXPECT_EQ(picture.width(), int(500 * folds->ScaleFactor()));
}

TEST_F(SyntaxCommands, FoldEventsReloadOnlyThisWindowsOpenLists) {
  w->btnAllFolds()->Press();
  // value(0) gives null on an empty list, so a missing window fails the assertion below instead of
  // reading out of range.
  wndSyntaxFolds* mine = FoldWindows().value(0);
  ASSERT_NE(mine, nullptr);
  // A second code editor window with a list of its own.
  QPointer<wndSyntax> second = OpenFromCard<wndSyntax>(QStringLiteral("SyntaxEditor"));
  ASSERT_TRUE(second);
  second->Show();
  second->btnAllFolds()->Press();
  wndSyntaxFolds* other = nullptr;
  // The second window's list is found by its owner, so the test does not depend on the order of
  // FoldWindows().
  for (wndSyntaxFolds* folds : FoldWindows())
    if (folds->Owner() == second) other = folds;
  ASSERT_NE(other, nullptr);
  // Hand-made rows serve as markers. A reload empties the list, and with no page there are no
  // folds to fill it again, so a marker that is still there means that the event did not reach
  // that list.
  mine->lstFolds()->AddRow(QStringList{QStringLiteral("old"), QStringLiteral("row")});
  other->lstFolds()->AddRow(QStringList{QStringLiteral("kept"), QStringLiteral("row")});
  w->kseMain()->FoldAdded(1, 2);
  EXPECT_EQ(FoldRows(*mine->lstFolds()), QStringList{});
  EXPECT_EQ(FoldRows(*other->lstFolds()), QStringList{QStringLiteral("kept|row")});
  // The same check from the other side, with the removal event: now the second window's marker has
  // to go.
  second->kseMain()->FoldRemoved(1, 2);
  EXPECT_EQ(FoldRows(*other->lstFolds()), QStringList{});
  EXPECT_EQ(FoldRows(*mine->lstFolds()), QStringList{});

  // Once every list is closed, a fold event opens none and raises nothing.
  closeAll(FoldWindows());
  QStringList unhandled;
  auto previous = fw::Barrier::SetReporter([&](const fw::RuntimeException& e) {
    unhandled << QString::fromUtf8(e.what());
    return true;
  });
  w->kseMain()->FoldAdded(1, 2);
  w->kseMain()->FoldRemoved(1, 2);
  fw::Barrier::SetReporter(std::move(previous));
  EXPECT_TRUE(unhandled.isEmpty());
  EXPECT_TRUE(FoldWindows().isEmpty());
  second->Close();
  // With no list open the implicit instance is a new list of no window.
  wndSyntaxFolds* implicit = wndSyntaxFolds::Implicit();
  EXPECT_EQ(implicit->Owner(), nullptr);
  // Loading needs the owner's editor, so a list without an owner raises instead of showing an
  // empty result.
  EXPECT_THROW(implicit->load(), fw::NilObjectException);
  implicit->Close();
}

TEST_F(SyntaxCommands, AListOutlivesItsCodeEditorWindowAndThenCannotLoad) {
  w->btnAllFolds()->Press();
  QPointer<wndSyntaxFolds> folds = FoldWindows().value(0);
  ASSERT_TRUE(folds);
  folds->lstFolds()->AddRow(QStringList{QStringLiteral("3"), QStringLiteral("7")});
  // Watches the window's destruction, because w itself is not reset when the window is deleted.
  QPointer<wndSyntax> window(w);
  w->Close();
  for (int i = 0; i < 100 && window; ++i) QCoreApplication::processEvents();
  ASSERT_FALSE(window);
  ASSERT_TRUE(folds);
  EXPECT_TRUE(folds->Visible());
  // The owner reads as null once the window is gone, so the surviving list holds no dangling
  // pointer to it.
  EXPECT_EQ(folds->Owner(), nullptr);
  EXPECT_EQ(folds->lstFolds()->ListCount(), 1);  // nothing refreshes it
  EXPECT_THROW(folds->load(), fw::NilObjectException);
  // The failed load still emptied the list, from one row to none: the rows are removed before the
  // missing owner raises the exception.
  EXPECT_EQ(folds->lstFolds()->ListCount(), 0);
  // The implicit instance: the open list.
  EXPECT_EQ(wndSyntaxFolds::Implicit(), folds.data());
}

}  // namespace
