// The code editor window opened from its card, without waiting for its page:
// frame and design places, resize rules, the controls at rest, the editor's
// design values and what its opening gives it, the event log, dropped files,
// printing, and the menu bar with its routing.

#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/codeeditor/SyntaxWindowSupport.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

using syntaxwindowtest::Peek;
using syntaxwindowtest::SyntaxWindow;
using Modes = KestovaSyntaxEditor::Modes;
using Themes = KestovaSyntaxEditor::Themes;

namespace {

// Renders a control's place as "left,top widthxheight", so one string comparison covers all four
// numbers and a failure prints the whole rectangle.
QString rect(const fw::DesktopUIControl* c) {
  return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

// Looks the control up by name as the common base type, so tables of names can mix buttons, fields
// and labels. Callers dereference the result at once, so a name used here has to exist in the
// window.
fw::DesktopUIControl* named(wndSyntax* w, const char* name) {
  return demotest::ControlOf<fw::DesktopUIControl>(w, QString::fromLatin1(name));
}

// The page controls, as offsets from the tab panel's top left corner.
const std::pair<const char*, const char*> kPagePlaces[] = {
    {"pmTheme", "101,38 101x22"},         {"btnFind", "132,37 33x22"},
    {"btnSelWord", "77,174 67x22"},       {"btnRepAll", "169,106 33x22"},
    {"chkAutocomplete", "20,234 182x20"}, {"btnAllFolds", "20,298 182x20"},
    {"btnShowFind", "20,140 182x20"},     {"selectionTextField", "112,340 90x22"},
    {"btnLoaderHide", "122,428 80x22"}};

// Same format as rect(), but measured from the tab panel's corner. This lets one table serve
// before and after a resize: with the window 100 wider, btnFind is at 824 and the panel at 692,
// which still gives 132.
QString pagePlace(wndSyntax* w, const char* name) {
  const fw::DesktopUIControl* c = named(w, name);
  const fw::DesktopUIControl* tabs = w->TabPanel1();
  return QStringLiteral("%1,%2 %3x%4")
      .arg(c->Left() - tabs->Left())
      .arg(c->Top() - tabs->Top())
      .arg(c->Width())
      .arg(c->Height());
}

// ---- Frame and layout ------------------------------------------------------------------

TEST_F(SyntaxWindow, TheFrameTakesTheProductsNameAndTheDesignedPlaces) {
  EXPECT_EQ(w->Title(), QStringLiteral("SyntaxEditor"));
  EXPECT_EQ(w->Width(), 834);
  EXPECT_EQ(w->Height(), 584);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(w->MinimumWidth(), 64);
  // The height the window has beyond its design height. The expected tops below are design values
  // shifted down by it, so they hold whatever that extra height is; lefts and sizes need no
  // correction.
  const int header = w->Height() - wndSyntax::kDesignHeight;
  const std::pair<const char*, QString> places[] = {{"TabPanel1", QStringLiteral("592,%1 222x470").arg(20 + header)},
                                                    {"kseMain", QStringLiteral("20,%1 560x297").arg(20 + header)},
                                                    {"lblStatus", QStringLiteral("20,%1 560x20").arg(316 + header)},
                                                    {"lstLog", QStringLiteral("20,%1 560x138").arg(352 + header)}};
  for (const auto& [name, expected] : places) EXPECT_EQ(rect(named(w, name)), expected) << name;
  for (const auto& [name, expected] : kPagePlaces) EXPECT_EQ(pagePlace(w, name), QString::fromLatin1(expected)) << name;
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), QStringLiteral("General\nSelection\nFind/Replace"));
  EXPECT_EQ(w->lblStatus()->Text(), QStringLiteral("(0,0)"));
  EXPECT_TRUE(w->lblLoader()->Bold());
  EXPECT_EQ(w->lstLog()->ColumnCount(), 2);
}

TEST_F(SyntaxWindow, WideningMovesThePanelAndStretchesEditorAndLog) {
  const int header = w->Height() - wndSyntax::kDesignHeight;
  // 100 wider than the asserted 834. The panel keeps its width and moves from 592 to 692, while
  // editor and log grow from 560 to 660. The status label is locked to the left alone and stays
  // 560 wide.
  w->Width(934);
  // Lets resize work still waiting in the event queue run before the places are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(rect(w->TabPanel1()), QStringLiteral("692,%1 222x470").arg(20 + header));
  for (const auto& [name, expected] : kPagePlaces) EXPECT_EQ(pagePlace(w, name), QString::fromLatin1(expected)) << name;
  // An absolute check beside the relative ones: 692 for the panel plus the offset of 132, proving
  // that the page controls really moved along with it.
  EXPECT_EQ(named(w, "btnFind")->Left(), 824);
  EXPECT_EQ(rect(editor), QStringLiteral("20,%1 660x297").arg(20 + header));
  EXPECT_EQ(rect(w->lstLog()), QStringLiteral("20,%1 660x138").arg(352 + header));
  EXPECT_EQ(rect(w->lblStatus()), QStringLiteral("20,%1 560x20").arg(316 + header));

  // Now 100 taller, at the width already changed. Panel and editor take up the height (470 to 570,
  // 297 to 397); the status label and the log keep theirs and move down by 100 (316 to 416, 352 to
  // 452).
  w->Height(w->Height() + 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(rect(w->TabPanel1()), QStringLiteral("692,%1 222x570").arg(20 + header));
  EXPECT_EQ(pagePlace(w, "btnFind"), QStringLiteral("132,37 33x22"));
  EXPECT_EQ(rect(editor), QStringLiteral("20,%1 660x397").arg(20 + header));
  EXPECT_EQ(rect(w->lblStatus()), QStringLiteral("20,%1 560x20").arg(416 + header));
  EXPECT_EQ(rect(w->lstLog()), QStringLiteral("20,%1 660x138").arg(452 + header));
}

TEST_F(SyntaxWindow, SearchFollowUpsAndReadOutsCannotBeUsedAtRest) {
  // The follow-ups of a search wait for a first search, and the undo, redo and selection controls
  // merely show state, so none of them may accept input right after opening.
  for (const char* name : {"btnFindPrev", "btnFindNext", "btnRep", "btnRepAll", "chkCanUndo", "chkCanRedo",
                           "selectionStartField", "selectionLengthField", "selectionTextField"})
    EXPECT_FALSE(named(w, name)->Enabled()) << name;
  for (const char* name : {"btnFind", "btnFindAll", "fldFind", "chkFolded", "btnAllFolds", "btnSetText"})
    EXPECT_TRUE(named(w, name)->Enabled()) << name;
  EXPECT_TRUE(w->chkEnabled()->Value());
  EXPECT_FALSE(w->chkSoftTabs()->Value());
  EXPECT_TRUE(w->chkAutocomplete()->Value());
  EXPECT_FALSE(w->chkFolded()->Value());
  // Page 2's focus order follows the tab indexes, not the rows.
  EXPECT_LT(w->btnSelWord()->TabIndex(), w->btnSelLine()->TabIndex());
  EXPECT_LT(w->btnInsert()->TabIndex(), w->chkEnabled()->TabIndex());
}

// The parameter is the name of the button to press, so both search buttons go through the same
// steps.
class SyntaxWindowSearch : public SyntaxWindow, public ::testing::WithParamInterface<const char*> {};

// Found or not, page ready or not, an empty search text included.
TEST_P(SyntaxWindowSearch, EitherSearchButtonOpensUpTheFourFollowUps) {
  const char* const followUps[] = {"btnFindPrev", "btnFindNext", "btnRep", "btnRepAll"};
  // Emptied explicitly, so that the first press is a search for nothing whatever the field held
  // before.
  w->fldFind()->Text(QString());
  for (const char* name : followUps) EXPECT_FALSE(named(w, name)->Enabled()) << name;
  demotest::ControlOf<fw::DesktopButton>(w, QString::fromLatin1(GetParam()))->Press();
  for (const char* name : followUps) EXPECT_TRUE(named(w, name)->Enabled()) << name;
  // A second search, this time with text, must leave the four enabled; a handler that toggled them
  // would pass the first press and fail here.
  w->fldFind()->Text(QStringLiteral("zzz"));
  demotest::ControlOf<fw::DesktopButton>(w, QString::fromLatin1(GetParam()))->Press();
  for (const char* name : followUps) EXPECT_TRUE(named(w, name)->Enabled()) << name;
}

INSTANTIATE_TEST_SUITE_P(Buttons, SyntaxWindowSearch, ::testing::Values("btnFind", "btnFindAll"));

TEST_F(SyntaxWindow, TheFoldedBoxChangesOnlyItself) {
  // Taken before the change because opening the window may already have written rows; the test
  // compares against this state and not against an empty log.
  const QStringList log = Log();
  const QString status = w->lblStatus()->Text();
  w->chkFolded()->Value(true);
  EXPECT_TRUE(w->chkFolded()->Value());
  EXPECT_EQ(Log(), log);
  EXPECT_EQ(w->lblStatus()->Text(), status);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SyntaxWindow, TheEditorCarriesItsDesignAndOpensOnTheWindowsOwnModeAndTheme) {
  EXPECT_EQ(editor->FontFamily(), QStringLiteral("Monospace"));
  EXPECT_EQ(editor->FontSize(), 12);
  EXPECT_EQ(editor->TabSize(), 4);
  EXPECT_EQ(editor->PrintMarginColumn(), 80);
  EXPECT_FALSE(editor->UseSoftTabs());
  EXPECT_FALSE(editor->ShowPrintMargin());
  EXPECT_TRUE(editor->FileDropAllowed());
  // The length together with the opening words pins the long caption without repeating it here;
  // any edit to the caption has to update this number.
  EXPECT_EQ(editor->FileDropCaption().size(), 198);
  EXPECT_TRUE(editor->FileDropCaption().startsWith(QLatin1String("<h3>Drop a file here to load.</h3>\nAccepted")));
  EXPECT_EQ(editor->FileDropCaptionWorking(), QStringLiteral("<h3>Loading File...</h3>"));
  const QString text = Peek::Content(*editor);
  // Checked in the same way by length, line breaks and beginning. Nine line breaks make ten lines.
  EXPECT_EQ(text.size(), 258);
  EXPECT_EQ(text.count(QLatin1Char('\n')), 9);
  EXPECT_TRUE(text.startsWith(QLatin1String("Sub Opening() Handles Opening\n  if me.HashTag")));
  // The editor's own opening ran after its design values.
  EXPECT_EQ(editor->Mode(), Modes::Custom);
  EXPECT_EQ(editor->ModeName(), QStringLiteral("customTest"));
  EXPECT_EQ(editor->Theme(), Themes::Custom);
  EXPECT_EQ(editor->ThemeName(), QStringLiteral("customTheme"));
}

// A plain TEST without the fixture, because the fixture opens the window and the opening handler
// replaces the design mode and theme with the custom ones.
TEST(SyntaxWindowDesign, TheEditorsDesignModeAndThemeAreXojoAndAmbiance) {
  // Built but never opened: no opening handler has run.
  auto row = fw::New<fw::DatabaseRow>();
  // The name is enough for a window that is never shown; the test that shows a second window fills
  // in more columns.
  row->Column(QStringLiteral("name"), QStringLiteral("SyntaxEditor"));
  auto* w = new wndSyntax(row);
  KestovaSyntaxEditor* e = w->kseMain();
  EXPECT_EQ(e->Mode(), Modes::Xojo);
  // Pins the number as well as the enumerator, so inserting or reordering modes ahead of it is
  // noticed.
  EXPECT_EQ(int64_t(e->Mode()), 140);
  EXPECT_EQ(e->Theme(), Themes::Ambiance);
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(e->Theme()), QStringLiteral("ambiance"));
  // The mode name is still empty here, whereas the opened window reports "customTest": the name
  // arrives with the opening, not with the design.
  EXPECT_TRUE(e->ModeName().isEmpty());
  EXPECT_EQ(w->Title(), QStringLiteral("SyntaxEditor"));
  // With no event raised yet, the log holds nothing but its design line.
  EXPECT_EQ(demotest::RowsAsText(*w->lstLog()), QStringList{QStringLiteral("Event\tContent")});
  // The window was never shown or closed, so the test that created it deletes it.
  delete w;
}

// ---- Log ---------------------------------------------------------------------------------

TEST_F(SyntaxWindow, TheLogPutsTheNewestRowFirstAboveTheDesignLine) {
  // Opening may have logged events already. The later checks count from this snapshot and expect
  // it unchanged beneath the new rows.
  const QStringList before = Log();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(before.last(), QStringLiteral("Event\tContent"));
  // The handlers are raised directly, without the page. These seven calls write one row apiece,
  // which accounts for the + 7 below.
  editor->FocusLost();
  editor->FocusReceived();
  editor->BreakpointAdded(4);
  editor->BreakpointRemoved(4);
  editor->FoldAdded(3, 7);
  editor->FoldAdded(0, 5);
  editor->FoldRemoved(0, 5);
  // Writing no row of their own.
  editor->Opening();
  editor->FileDropped(QStringLiteral("a.js"), QStringLiteral("x"));
  const QStringList rows = Log();
  ASSERT_EQ(rows.size(), before.size() + 7);
  // Newest first, so the list reads in reverse order of the calls: the last call, FoldRemoved(0,
  // 5), is row 0 and FocusLost is row 6. The focus events have no content, hence the bare tab at
  // the end of their rows.
  EXPECT_EQ(
      rows.mid(0, 7),
      (QStringList{QStringLiteral("FoldRemoved\tStart: 0, End: 5"), QStringLiteral("FoldAdded\tStart: 0, End: 5"),
                   QStringLiteral("FoldAdded\tStart: 3, End: 7"), QStringLiteral("BreakpointRemoved\t4"),
                   QStringLiteral("BreakpointAdded\t4"), QStringLiteral("GotFocus\t"), QStringLiteral("LostFocus\t")}));
  EXPECT_EQ(rows.mid(7), before);
}

TEST_F(SyntaxWindow, PageMessagesOfFoldsAndBreakpointsReachTheLog) {
  // The fold arrives as a JSON string inside the JSON array, so its quotes are escaped and it has
  // to be parsed a second time. Its rows 3 and 7 become Start and End in the log; the columns 9
  // and 1 do not appear.
  Peek::Message(*editor, QStringLiteral("changeFold"),
                QStringLiteral(R"(["add", "{\"start\":{\"row\":3,\"column\":9},\"end\":{\"row\":7,\"column\":1}}"])"));
  Peek::Message(*editor, QStringLiteral("addBreakpoint"), QStringLiteral("[4]"));
  const QStringList rows = Log();
  // At least two, since rows from the opening may lie beneath. It is an ASSERT because the next
  // lines index into the list.
  ASSERT_GE(rows.size(), 2);
  EXPECT_EQ(rows[0], QStringLiteral("BreakpointAdded\t4"));
  EXPECT_EQ(rows[1], QStringLiteral("FoldAdded\tStart: 3, End: 7"));
}

// ---- Dropped files -------------------------------------------------------------------

struct DropCase {
  // The dropped file's name; the dropped text is the same in all cases, so the name alone decides.
  const char* name;
  bool loads;
};

class SyntaxWindowDrop : public SyntaxWindow, public ::testing::WithParamInterface<DropCase> {};

// Only the part after the last dot counts; a name without a dot is its own
// extension.
TEST_P(SyntaxWindowDrop, OnlyTheFiveWebExtensionsLoadAndModeAndThemeStay) {
  // Needed for the refused names, where the editor must keep exactly the text it had.
  const QString before = Peek::Content(*editor);
  const QStringList log = Log();
  // The text ends in CR LF, and the accepted cases expect it back unchanged, so loading must not
  // normalise line ends.
  editor->FileDropped(QString::fromLatin1(GetParam().name), QStringLiteral("{\"a\": 1}\r\n"));
  if (GetParam().loads) {
    EXPECT_EQ(Peek::Content(*editor), QStringLiteral("{\"a\": 1}\r\n"));
    EXPECT_TRUE(messages.isEmpty());
  } else {
    EXPECT_EQ(Peek::Content(*editor), before);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Unsupported file format dropped.")});
  }
  // Checked for both outcomes: even a loaded .js or .php file leaves the mode the window chose at
  // opening.
  EXPECT_EQ(editor->Mode(), Modes::Custom);
  EXPECT_EQ(editor->ModeName(), QStringLiteral("customTest"));
  EXPECT_EQ(editor->Theme(), Themes::Custom);
  EXPECT_EQ(Log(), log);
}

// Upper and mixed case count as the same extension. "page.html.bak" yields "bak" and is refused,
// "html" has no dot and so passes as its own extension, and "archive." yields an empty extension
// and is refused.
INSTANTIATE_TEST_SUITE_P(Names, SyntaxWindowDrop,
                         ::testing::Values(DropCase{"Index.HTML", true}, DropCase{"data.Json", true},
                                           DropCase{"a.htm", true}, DropCase{"x.js", true}, DropCase{"p.PHP", true},
                                           DropCase{"Makefile", false}, DropCase{"notes.txt", false},
                                           DropCase{"page.html.bak", false}, DropCase{"html", true},
                                           DropCase{"archive.", false}));

// ---- Printing and menus ---------------------------------------------------------------------

TEST_F(SyntaxWindow, FilePrintWritesAPrivateChromePageAtA4WidthAndLaunchesIt) {
  EXPECT_TRUE(Choose(QStringLiteral("FilePrint")));
  // The fixture's launch handler records the path instead of opening a browser. This must stay an
  // ASSERT, as launched[0] is read next.
  ASSERT_EQ(launched.size(), 1);
  EXPECT_TRUE(launched[0].endsWith(QLatin1String("_print.html"))) << launched[0].toStdString();
  QFile page(launched[0]);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  // The editor itself runs on "customTheme" at this point, so these two checks show that the
  // printed page is given its own theme and not the editor's.
  EXPECT_TRUE(html.contains(QLatin1String("setTheme('ace/theme/chrome')")));
  EXPECT_FALSE(html.contains(QLatin1String("customTheme")));
  // A4 is 210 mm wide; at 96 pixels to the inch that is 793.7, written without the fraction.
  EXPECT_TRUE(html.contains(QLatin1String("width:793")));
  EXPECT_TRUE(html.contains(QLatin1String("KestovaSyntaxEditor")));
  // The mask leaves just the read bits of group and others, and the empty set on the right
  // requires both to be off. Owner rights do not affect the result.
  EXPECT_EQ(page.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
  EXPECT_TRUE(messages.isEmpty());
}

// One expected menu entry. A null shortcut and an empty one compare alike in expectMenu, which
// turns null into an empty string; null merely marks the separators in the tables.
struct ItemRow {
  const char* name;
  const char* text;
  const char* shortcut;  // nullptr: a separator, no shortcut set
};

// Position matters in both tables: expectMenu compares entry i with row i, separators included, so
// a new or moved menu item needs its row at the same place.
const ItemRow kFile[] = {
    {"FilePrint", "&Print", "Ctrl+P"}, {"UntitledSeparator0", "-", nullptr}, {"FileQuit", "&Quit", "Ctrl+Q"}};
const ItemRow kEdit[] = {{"EditUndo", "&Undo", "Ctrl+Z"},         {"EditSeparator1", "-", nullptr},
                         {"EditCut", "Cu&t", "Ctrl+X"},           {"EditCopy", "&Copy", "Ctrl+C"},
                         {"EditPaste", "&Paste", "Ctrl+V"},       {"EditClear", "&Delete", ""},
                         {"EditSeparator2", "-", nullptr},        {"EditSelectAll", "Select &All", "Ctrl+A"},
                         {"UntitledSeparator", "-", nullptr},     {"MenuAltTest", "Alt Key Test", "Alt+X"},
                         {"UntitledSeparator1", "-", nullptr},    {"EditFind", "&Find", "Ctrl+F"},
                         {"EditReplace", "&Replace", "Ctrl+H"},   {"UntitledSeparator2", "-", nullptr},
                         {"EditGotoLine", "Goto &Line", "Ctrl+G"}};

// Taking the array by reference lets the compiler deduce N, so the item count is checked against
// the table itself. A failed ASSERT leaves this helper only; the calling test carries on with its
// next statement.
template <size_t N>
void expectMenu(const fw::Ref<fw::DesktopMenuItem>& menu, const ItemRow (&rows)[N]) {
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->Count(), int(N));
  for (size_t i = 0; i < N; ++i) {
    const auto item = menu->MenuAt(int(i));
    EXPECT_EQ(item->Name(), QString::fromLatin1(rows[i].name));
    EXPECT_EQ(item->Text(), QString::fromLatin1(rows[i].text)) << rows[i].name;
    EXPECT_EQ(item->Shortcut(), QString::fromLatin1(rows[i].shortcut ? rows[i].shortcut : "")) << rows[i].name;
    EXPECT_TRUE(item->AutoEnabled());
    EXPECT_TRUE(item->Visible());
    // MenuAltTest is the one entry expected to be disabled; separators count as enabled like the
    // rest.
    EXPECT_EQ(item->Enabled(), QLatin1String(rows[i].name) != QLatin1String("MenuAltTest")) << rows[i].name;
  }
}

TEST_F(SyntaxWindow, TheSharedMenuBarHoldsFileAndEditInOrder) {
  const fw::Ref<fw::DesktopMenuBar>& bar = w->MenuBar();
  ASSERT_TRUE(bar);
  // The window hands out the shared instance itself, not a copy, so a change made to the model
  // through one window concerns the others too.
  EXPECT_EQ(bar.get(), MenuSyntax::Instance().get());
  ASSERT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->MenuAt(0)->Text(), QStringLiteral("&File"));
  EXPECT_EQ(bar->MenuAt(1)->Text(), QStringLiteral("&Edit"));
  expectMenu(bar->MenuAt(0), kFile);
  expectMenu(bar->MenuAt(1), kEdit);
  // The cast gives a non-null result only if the item is of the quit type; an ordinary item with
  // the same text would fail here.
  EXPECT_TRUE(fw::As<fw::DesktopQuitMenuItem>(w->MenuItem(QStringLiteral("FileQuit"))));
  // Looking up a name the bar lacks throws instead of returning null. The entry labelled Delete is
  // named EditClear, so "EditDelete" is unknown as well.
  EXPECT_THROW(w->MenuItem(QStringLiteral("EditRedo")), fw::NilObjectException);
  EXPECT_THROW(w->MenuItem(QStringLiteral("EditDelete")), fw::NilObjectException);
  // Lookup by name also reaches a top-level menu, not just the items inside one.
  EXPECT_EQ(w->MenuItem(QStringLiteral("editmenu")).get(), bar->MenuAt(1).get());
}

// The window's own bar's actions, by their shortcut.
QAction* actionWithShortcut(wndSyntax* w, const char* keys) {
  // Searches the window's descendants for its Qt menu bar. Null comes back both when there is no
  // bar and when no action matches, so callers assert on the result before using it.
  auto* bar = w->findChild<QMenuBar*>();
  if (!bar) return nullptr;
  // Goes one level deep, which covers File and Edit; an action in a nested submenu would not be
  // found.
  for (QAction* top : bar->actions())
    if (top->menu())
      for (QAction* a : top->menu()->actions())
        if (a->shortcut() == QKeySequence(QString::fromLatin1(keys))) return a;
  return nullptr;
}

TEST_F(SyntaxWindow, EachWindowRealisesTheOneModelAsABarOfItsOwn) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("SyntaxEditor"));
  // The columns every product row has: the window's header reads them.
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-code"));
  row->Column(QStringLiteral("release_added"), 50.0);
  row->Column(QStringLiteral("release_updated"), 0.0);
  // A guarded pointer, which turns null by itself if the window is destroyed.
  QPointer<wndSyntax> second = new wndSyntax(row);
  second->Show();
  // Both windows share one model, yet each must build its own QMenuBar from it, since a Qt widget
  // can have only one parent.
  EXPECT_EQ(second->MenuBar().get(), w->MenuBar().get());
  auto* ours = w->findChild<QMenuBar*>();
  auto* theirs = second->findChild<QMenuBar*>();
  ASSERT_TRUE(ours && theirs);
  EXPECT_NE(ours, theirs);
  ASSERT_EQ(ours->actions().size(), 2);
  // The 15 rows of kEdit: separators become actions as well and are part of the count.
  EXPECT_EQ(ours->actions()[1]->menu()->actions().size(), 15);
  QAction* alt = actionWithShortcut(w, "Alt+X");
  ASSERT_TRUE(alt);
  // The disabled state of the model's item has to carry over to the Qt action made from it.
  EXPECT_FALSE(alt->isEnabled());
  // Closed here because the fixture knows only its own window, w.
  second->Close();
}

TEST_F(SyntaxWindow, CtrlQOnTheWindowsBarQuitsOnce) {
  QAction* quit = actionWithShortcut(w, "Ctrl+Q");
  ASSERT_TRUE(quit);
  // Triggers the Qt action itself, the path a real key press takes, where the next test hands the
  // item to the window directly.
  quit->trigger();
  // Delivers anything still queued before counting, so a second, delayed quit would show up as an
  // extra entry.
  QCoreApplication::processEvents();
  EXPECT_EQ(quits, QList<int>{0});
}

TEST_F(SyntaxWindow, QuitEndsTheApplicationThroughTheQuitItem) {
  ASSERT_NE(fw::DesktopApplication::Current(), nullptr);
  EXPECT_TRUE(Choose(QStringLiteral("FileQuit")));
  // One entry of 0 means a single quit with exit code 0. The fixture's handler records it, so the
  // test process keeps running.
  EXPECT_EQ(quits, QList<int>{0});
  EXPECT_TRUE(launched.isEmpty());
}

}  // namespace
