// The simple editor window opened from its card, its page never loaded (the
// editor's scripts go to a recorder): the frame and its resize rules, the
// log, activation, the editor's design values and the handlers of its
// events.

#include "app/shell/AppSettings.h"
#include "demos/simpleeditor/SimpleEditorDocuments.h"
#include "framework/core/System.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopTabPanel.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include <QTabBar>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

namespace {

// Puts position and size into one string, such as "0,74 320x607" for left 0, top 74, width 320 and
// height 607. One comparison then checks all four values, and a failed one prints them together.
QString rect(const fw::DesktopUIControl* c) {
  return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

// ---- Frame and log ----------------------------------------------------------------------

TEST_F(SimpleEditorWindow, TheFrameHasTheThreeAreasBelowTheHeader) {
  // The window is taller than its design by the header, 817 - 743 = 74, and the tops expected
  // below count from above that header. A change in header height therefore moves every rectangle
  // in this test.
  const int header = w->Height() - windowSimpleEditor::kDesignHeight;
  EXPECT_EQ(header, 74);
  EXPECT_EQ(w->Width(), 992);
  EXPECT_EQ(w->Height(), 817);
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MinimumHeight(), 64);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(w->Title(), QStringLiteral("SimpleEditor"));
  // The rectangles depend on each other. The left panel is 320 wide, a gap of 1 follows, and the
  // right panel runs from 321 to 321 + 671 = 992, the window's full width. Both panels end at 74 +
  // 607 = 681, one pixel below the top of the log, and the log ends at 680 + 137 = 817, the
  // window's height.
  EXPECT_EQ(rect(w->TabPanel1()), QStringLiteral("0,74 320x607"));
  EXPECT_EQ(rect(w->TabPanel2()), QStringLiteral("321,74 671x607"));
  // The editor sits 20 pixels inside the right panel at the left, right and bottom: 321 + 20 =
  // 341, 671 - 40 = 631 and 112 + 549 = 661 = 681 - 20. The view on the third page has the same
  // rectangle, so the panel index is what tells them apart.
  EXPECT_EQ(rect(w->kwhMain()), QStringLiteral("341,112 631x549"));
  EXPECT_EQ(rect(w->htmView()), QStringLiteral("341,112 631x549"));
  EXPECT_EQ(rect(w->lstEvents()), QStringLiteral("0,680 992x137"));
  EXPECT_EQ(w->kwhMain()->PanelIndex(), 0);
  EXPECT_EQ(w->kseHTML()->PanelIndex(), 1);
  EXPECT_EQ(w->htmView()->PanelIndex(), 2);
  fw::DesktopTabPanel* left = w->TabPanel1();
  // Stops the test when the count is wrong, because the captions are then read by index from 0 to
  // 3.
  ASSERT_EQ(left->PanelCount(), 4);
  EXPECT_EQ(QStringList({left->CaptionAt(0), left->CaptionAt(1), left->CaptionAt(2), left->CaptionAt(3)}),
            QStringList({"Basics", "Inserts", "Editing", "Formatting"}));
  fw::DesktopTabPanel* right = w->TabPanel2();
  ASSERT_EQ(right->PanelCount(), 3);
  EXPECT_EQ(QStringList({right->CaptionAt(0), right->CaptionAt(1), right->CaptionAt(2)}),
            QStringList({"Edit", "Source", "View"}));
  EXPECT_EQ(left->SelectedPanelIndex(), 0);
  EXPECT_EQ(right->SelectedPanelIndex(), 0);
  fw::DesktopListBox* log = w->lstEvents();
  EXPECT_EQ(log->ColumnCount(), 2);
  EXPECT_EQ(log->HeaderAt(0), QStringLiteral("EventName"));
  EXPECT_EQ(log->HeaderAt(1), QStringLiteral("Message"));
  // Spaces are removed first, so "200, *" and "200,*" count as the same widths.
  EXPECT_EQ(log->ColumnWidths().remove(QLatin1Char(' ')), QStringLiteral("200,*"));
  // The log is still empty because this test never calls Record(): the "Open" row comes with the
  // ready handshake, not with the opening of the window.
  EXPECT_EQ(log->RowCount(), 0);
}

// The 76 controls are the 72 single names listed here plus the four margin fields, which share one
// name and are reached by index through fldMarginAt().
TEST_F(SimpleEditorWindow, AllSeventySixControlsExistInTheirPlacesAndTabOrder) {
  const char* const names[] = {"lstEvents",
                               "TabPanel1",
                               "btnToggleEnabled",
                               "btnSetFocus",
                               "btnSetText",
                               "btnDemoText",
                               "btnToggleToolbar",
                               "btnHideButtons",
                               "btnTextLen",
                               "btnSelText",
                               "btnSelLength",
                               "btnSelStart",
                               "btnInsertHR",
                               "btnInsertAudio",
                               "btnInsertVideo",
                               "btnInsertImage",
                               "btnInsertLink",
                               "btnSpellcheck",
                               "btnSelAll",
                               "btnDelete",
                               "btnCut",
                               "btnPaste",
                               "btnCopy",
                               "btnRedo",
                               "btnUndo",
                               "chkSup",
                               "chkSub",
                               "pmAlign",
                               "lblHeader1",
                               "pmHeader",
                               "lblHeader",
                               "cvsSelTextColor",
                               "lblSelTextColor",
                               "txtSize",
                               "lblSelTextSize",
                               "chkStrike",
                               "chkUnderline",
                               "chkItalic",
                               "btnSetPlain",
                               "chkBold",
                               "btnAddButton",
                               "btnRemButton",
                               "btnTest",
                               "chkCustomContext",
                               "chkWordWrap",
                               "btnInsertDelta",
                               "GroupBox1",
                               "btnInsertHTML",
                               "btnInsertHTMLTextArea",
                               "txtHTMLInsert",
                               "btnLoaderHide",
                               "lblLoader",
                               "btnLoaderShow",
                               "pmFont",
                               "lblFont",
                               "cvsSelBGColor",
                               "lblSelTextColor1",
                               "pmLineHeight",
                               "lblLineHeight",
                               "pmList",
                               "lblList",
                               "chkTable",
                               "btnPreview",
                               "TabPanel2",
                               "htmView",
                               "lblLoader1",
                               "txtSourcePlain",
                               "lblLoader2",
                               "btnUpdate",
                               "btnUpdatePlain",
                               "kseHTML",
                               "kwhMain"};
  // Counts names, not controls: 72 in the list plus one for the margin fields gives 73. Whoever
  // adds a control has to extend the list and raise this number together.
  EXPECT_EQ(std::size(names) + 1, 73u);
  // The lookup goes by name at run time, so a renamed control shows up here as a null result, and
  // the streamed name tells which one it was.
  for (const char* name : names) EXPECT_NE(w->ControlNamed(QString::fromLatin1(name)), nullptr) << name;
  // A sample of places from different parts of the window. btnDemoText, chkBold and btnUndo all
  // start at 20,112, so a position alone does not identify a control.
  const std::pair<const char*, QString> places[] = {
      {"btnDemoText", "20,112 125x20"},      {"btnToggleEnabled", "159,144 125x20"},
      {"btnPreview", "159,353 125x22"},      {"chkWordWrap", "20,419 100x20"},
      {"GroupBox1", "20,555 266x113"},       {"kseHTML", "341,144 631x228"},
      {"txtSourcePlain", "341,416 631x245"}, {"chkBold", "20,112 64x20"},
      {"btnUndo", "20,112 125x22"}};
  for (const auto& [name, expected] : places)
    EXPECT_EQ(rect(w->control<fw::DesktopUIControl>(QString::fromLatin1(name))), expected) << name;
  // The index runs clockwise from the top field: 0 top, 1 right, 2 bottom, 3 left. The bottom
  // field is 25 high where the others are 22, and all four lie inside GroupBox1, which spans 20 to
  // 286 across and 555 to 668 down.
  const QString margins[] = {"113,578 80x22", "186,605 80x22", "113,632 80x25", "40,605 80x22"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rect(w->fldMarginAt(i)), margins[i]) << i;
    EXPECT_EQ(w->fldMarginAt(i)->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->fldMarginAt(i)->ValidationMask(), QStringLiteral("#####"));
    // Shown as a whole number out of focus.
    EXPECT_EQ(w->fldMarginAt(i)->Format(), QStringLiteral("####0"));
  }
  EXPECT_EQ(w->fldMarginAt(2)->TabIndex(), 2);
  EXPECT_EQ(w->control<fw::DesktopUIControl>(QStringLiteral("btnSelStart"))->TabIndex(), 9);
  EXPECT_EQ(w->control<fw::DesktopUIControl>(QStringLiteral("btnPreview"))->TabIndex(), 23);
  EXPECT_EQ(w->TabPanel2()->TabIndex(), 4);
  EXPECT_EQ(w->kwhMain()->TabIndex(), 0);
  // Valid indexes are 0 to 3. The first one past the end must throw and not hand back a null
  // pointer that a caller could go on to use.
  EXPECT_THROW(w->fldMarginAt(4), fw::NilObjectException);
}

// The design gives most controls Calibri at 12 points and leaves the rest at
// the system's font and size; a control it names in Calibri shows that face.
TEST_F(SimpleEditorWindow, EachControlHasTheFontItsDesignGives) {
  const char* const calibri[] = {
      "TabPanel1", "TabPanel2", "btnToggleToolbar", "btnHideButtons", "btnAddButton", "btnRemButton", "btnTest",
      "btnPreview", "btnLoaderShow", "btnLoaderHide", "btnInsertDelta", "btnInsertHTML", "btnInsertHTMLTextArea",
      "txtHTMLInsert", "btnUndo", "btnRedo", "btnCopy", "btnPaste", "btnCut", "btnDelete", "btnSelAll",
      "btnSpellcheck", "chkCustomContext", "chkWordWrap", "GroupBox1", "lblLoader", "lblFont", "pmFont", "lblHeader",
      "pmHeader", "lblHeader1", "pmAlign", "lblLineHeight", "pmLineHeight", "lblList", "pmList", "lblLoader1",
      "lblLoader2", "btnUpdate", "btnUpdatePlain", "txtSourcePlain"};
  const char* const system[] = {
      "btnDemoText", "btnSetText", "btnSetFocus", "btnToggleEnabled", "btnSelStart", "btnSelLength", "btnSelText",
      "btnTextLen", "btnInsertHR", "btnInsertAudio", "btnInsertVideo", "btnInsertImage", "btnInsertLink", "chkBold",
      "chkItalic", "chkUnderline", "chkStrike", "chkSub", "chkSup", "btnSetPlain", "lblSelTextSize",
      "lblSelTextColor", "lblSelTextColor1", "chkTable"};
  // Reads the size by property name through the common base class, so one helper serves buttons,
  // labels, fields and panels alike. The start value -1 equals neither expected size, so a read
  // that leaves it untouched fails the comparison as well as the check on the return value.
  const auto size = [this](const char* name) {
    fw::Variant value = -1;
    EXPECT_TRUE(w->control<fw::DesktopUIControl>(QString::fromLatin1(name))->ReadProperty("FontSize", value)) << name;
    return value.DoubleValue();
  };
  // The two lists are told apart by size: 12 is set by the design, while 0 stands for the system's
  // own size.
  for (const char* name : calibri) EXPECT_EQ(size(name), 12) << name;
  for (const char* name : system) EXPECT_EQ(size(name), 0) << name;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->fldMarginAt(i)->FontName(), QStringLiteral("Calibri"));
  // Looks at the font of the Qt tab bar inside each panel, which shows that the face reached the
  // widget that draws the captions.
  for (const fw::DesktopTabPanel* panel : {w->TabPanel1(), w->TabPanel2()})
    EXPECT_EQ(panel->findChild<QTabBar*>()->font().family(), QStringLiteral("Calibri"));
}

// Each control reacts in its own way to 200 more width and 100 more height. The left panel grows
// only in height (607 to 707), the right panel and the editor grow both ways, and the log keeps
// its height of 137, moves down from 680 to 780 and widens from 992 to 1192.
TEST_F(SimpleEditorWindow, ResizingMovesTheLogAndStretchesThePanelsByTheirLocks) {
  w->Height(w->Height() + 100);
  w->Width(w->Width() + 200);
  // Lets waiting resize events run before the rectangles are read; without this the controls could
  // still report their old places.
  QCoreApplication::processEvents();
  EXPECT_EQ(rect(w->TabPanel1()), QStringLiteral("0,74 320x707"));
  EXPECT_EQ(rect(w->TabPanel2()), QStringLiteral("321,74 871x707"));
  EXPECT_EQ(rect(w->lstEvents()), QStringLiteral("0,780 1192x137"));
  EXPECT_EQ(rect(w->kwhMain()), QStringLiteral("341,112 831x649"));
}

// Two rows are needed to show the order, since a single row looks the same whether it was added at
// the top or the end. A null message leaves an empty second cell, hence "Second|" with nothing
// after the bar.
TEST_F(SimpleEditorWindow, LogRowsGoOnTopAndKeepTheirMessages) {
  w->LogMessage(QStringLiteral("First"), QStringLiteral("one"));
  EXPECT_EQ(LogRows(), QStringList{"First|one"});
  w->LogMessage(QStringLiteral("Second"), QString());
  EXPECT_EQ(LogRows(), QStringList({"Second|", "First|one"}));
}

TEST_F(SimpleEditorWindow, ActivationStampsTheTickAndDeactivationKeepsIt) {
  // SetUp has already shown and activated the window, so the flag is cleared first; otherwise the
  // check after Activated() could pass without that call doing anything.
  w->isActivated = false;
  clock.Advance(1000);
  w->Activated();
  EXPECT_TRUE(w->isActivated);
  // The fake clock stands still between Advance() calls, so the tick read here can be compared for
  // exact equality with the one Activated() stored.
  const int64_t stamp = fw::System::Ticks();
  EXPECT_EQ(w->lastActivate, stamp);
  // Moves the tick away from the stamp, so that a Deactivated() which stamped again would be
  // noticed.
  clock.Advance(1000);
  w->Deactivated();
  EXPECT_FALSE(w->isActivated);
  EXPECT_EQ(w->lastActivate, stamp);
}

// ---- The editor's set-up and events ----------------------------------------------------------

TEST_F(SimpleEditorWindow, TheEditorBuildsItsPageWithTheWindowsDefaults) {
  // The values are read from the editor's protected fields through Peek and need no loaded page,
  // so this test works without Record().
  EXPECT_EQ(Peek::FontFace(*editor), QStringLiteral("Roboto"));
  EXPECT_EQ(Peek::FontSize(*editor), 16);
  EXPECT_FALSE(Peek::Nesting(*editor));
  EXPECT_DOUBLE_EQ(Peek::LineHeight(*editor), 1.3);
  // The default of 1.3 has to appear in this list of allowed heights. Order counts too, as the
  // vectors are compared element by element.
  EXPECT_EQ(Peek::LineHeights(*editor),
            (std::vector<double>{0.6, 0.8, 1, 1.2, 1.3, 1.5, 1.6, 1.8, 2, 2.4, 2.8, 3, 4, 5}));
  EXPECT_TRUE(editor->AllowLocalImageDrops);
  EXPECT_FALSE(editor->EnforceHTTPS());
  EXPECT_TRUE(editor->WordWrap());
  EXPECT_FALSE(editor->CustomContextMenu());
  // The page carries the imported web fonts and the fonts list has Roboto.
  QFile page(editor->PageFile()->NativePath());
  // Reads the page file the editor wrote to disk, not a string in memory. The test stops here if
  // the file cannot be opened, as the text checks below would then say nothing useful.
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains(windowSimpleEditor::FontsImportMarkup()));
  EXPECT_TRUE(text.contains(QStringLiteral("/css2?family=Roboto&display=swap")));
}

// The markup is built from the environment at the time of the call, so both variables are set just
// before it. Only the hosts are replaced; the path and query "/css2?family=Roboto&display=swap"
// stay as they are.
TEST_F(SimpleEditorWindow, TheWebFontMarkupKeepsPathAndQueryWithTheSettingsHosts) {
  qputenv("KESTOVA_WEB_FONT_FILE_ADDRESS", "https://files.example");
  qputenv("KESTOVA_WEB_FONT_STYLE_ADDRESS", "https://sheets.example");
  const QString markup = windowSimpleEditor::FontsImportMarkup();
  // Cleared before the comparison, so the example hosts do not reach later tests in the same
  // process.
  qunsetenv("KESTOVA_WEB_FONT_FILE_ADDRESS");
  qunsetenv("KESTOVA_WEB_FONT_STYLE_ADDRESS");
  EXPECT_EQ(markup, QStringLiteral("<link rel=\"preconnect\" href=\"https://files.example\">\n"
                                   "<link href=\"https://sheets.example/css2?family=Roboto&display=swap\" "
                                   "rel=\"stylesheet\">"));
}

// Record() plays the ready handshake, and that is what adds the "Open" row and fills both lists.
// It empties the script recorder but not the log, so tests that call it start with this one row.
TEST_F(SimpleEditorWindow, OpeningLogsOpenAndGivesTheHashtagsAndMentions) {
  Record();
  EXPECT_EQ(LogRows(), QStringList{"Open|"});
  EXPECT_EQ(Peek::Hashtags(*editor), QStringList({"qt", "test"}));
  EXPECT_EQ(Peek::Mentions(*editor), QStringList({"kestovasuite", "qt", "test"}));
}

TEST_F(SimpleEditorWindow, UIReadyShowsTheEditorWhateverPageIsShown) {
  w->TabPanel2()->SelectedPanelIndex(2);
  // Hidden on purpose, with another page selected, so the final check can only pass if the
  // handshake itself makes the editor visible again.
  editor->Visible(false);
  Record();
  EXPECT_TRUE(editor->Visible());
}

TEST_F(SimpleEditorWindow, TheInitialDocumentHasItsElevenBlocks) {
  const QString html = SimpleEditorDocuments::InitialDocument();
  // U+FEFF is an invisible character that encloses the inner span of a mention. Building it from
  // its code keeps it readable here, and leaving it out would make the match below fail.
  const QString feff(QChar(0xFEFF));
  EXPECT_TRUE(html.startsWith(QStringLiteral("<h1 style=\"text-align: center;\"><img style=\"display: block; margin: "
                                             "auto; width:72px;\" src=\"") +
                              AppSettings::SimpleEditorLogoAddress()));
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"") + AppSettings::QuillProjectAddress() +
                            QStringLiteral("\" target=\"_blank\">QuillJS</a>")));
  EXPECT_TRUE(html.contains(QStringLiteral("data-denotation-char=\"@\" data-id=\"1\" data-value=\"kestovasuite\">") +
                            feff +
                            QStringLiteral("<span contenteditable=\"false\"><span class=\"ql-mention-"
                                           "denotation-char\">@</span>kestovasuite</span>") +
                            feff + QStringLiteral("</span>")));
  EXPECT_TRUE(html.contains(QStringLiteral("data-denotation-char=\"#\" data-id=\"0\" data-value=\"qt\">")));
  EXPECT_TRUE(
      html.endsWith(QStringLiteral("<ul data-checked=\"false\"><li>A</li><li>checkable</li><li>list</li></ul>")));
  EXPECT_EQ(html.count(QStringLiteral("<p><br></p>")), 3);
  // Fails only when the document has a line break but lacks the code block ending in
  // "block!\n</pre>". A document without any line break passes too.
  EXPECT_FALSE(html.contains(QLatin1Char('\n')) && !html.contains(QStringLiteral("block!\n</pre>")));
}

TEST_F(SimpleEditorWindow, ATextChangeLogsTheHTMLWithTheHeightAboveIt) {
  Record();
  // Drops the "Open" row left by Record(), so the comparison below covers just the rows of this
  // event.
  w->lstEvents()->RemoveAllRows();
  // The reply is tied to the exact script text. If the editor words its script differently, this
  // answer is no longer found and the TextChanged row loses its HTML.
  recorder.Answer(QStringLiteral("quill.container.firstChild.innerHTML;"), QStringLiteral("<p>Hello</p>"));
  // The fake clock starts at ten million while the debounce stamps start at 0, so this first event
  // is not held back. The newest row is on top, so the expected order means TextChanged is logged
  // first and the height after it.
  Peek::Message(*editor, QStringLiteral("textChange"), QStringLiteral("[\"<p>Hello</p>\", 5, \"user\", \"Hello\\n\"]"));
  EXPECT_EQ(LogRows(), QStringList({"CalculatedHeight|0", "TextChanged|<p>Hello</p>"}));
}

TEST_F(SimpleEditorWindow, KeyAndSelectionAndFocusEventsWriteTheirRows) {
  Record();
  w->lstEvents()->RemoveAllRows();
  Peek::Message(*editor, QStringLiteral("keyPress"), QStringLiteral("[\"Enter\", false, false, false, true]"));
  // The whole description goes into the name column and the message stays empty, hence the bar at
  // the end. Only the last flag sent is true, which ties that position to Shift.
  EXPECT_EQ(LogRows().value(0), QStringLiteral("KeyPress: Enter, Alt: False, Ctrl: False, Meta: False, Shift: True|"));
  recorder.Answer(QStringLiteral("var range = quill.getSelection();if (range !== null && range.length > 0) "
                                 "{quill.getText(range.index, range.length);}"),
                  QStringLiteral("word"));
  Peek::Message(*editor, QStringLiteral("selChange"), QStringLiteral("[3, 4, \"word\", \"user\"]"));
  EXPECT_EQ(LogRows().value(0), QStringLiteral("SelChange|word"));
  editor->FocusReceived();
  EXPECT_EQ(LogRows().value(0), QStringLiteral("GotFocus|"));
  // Earlier events may have sent scripts of their own; clearing them makes sure that the request
  // found below was caused by the blur.
  recorder.Clear();
  Peek::Message(*editor, QStringLiteral("blur"), QStringLiteral("[]"));
  EXPECT_EQ(LogRows().value(0), QStringLiteral("LostFocus|"));
  // ForceUpdate asks the page to report again.
  EXPECT_TRUE(recorder.Texts().join(QString()).contains(QStringLiteral("getContent('user');getSel();")));
}

TEST_F(SimpleEditorWindow, DebugMessagesOfAnyLevelAddNoRow) {
  Record();
  // Taken after Record(), so the "Open" row is part of the base count and only added rows would
  // change it.
  const int rows = int(w->lstEvents()->RowCount());
  // Besides 0 to 4 the list has 9 and -1, so a handler that picks by level must stay silent for
  // numbers outside that run too.
  for (int level : {0, 1, 2, 3, 4, 9, -1})
    editor->DebugMessage(KestovaWebUIControl::MessageLevels(level), QStringLiteral("x"));
  EXPECT_EQ(w->lstEvents()->RowCount(), rows);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(SimpleEditorWindow, TheCustomContextMenuPopsUpAtTheClickAndLogsNothing) {
  Record();
  // The box turns the option on; the page then sends contextClick (with it
  // off the page sends nothing: the real page's test).
  w->control<fw::DesktopCheckBox>(QStringLiteral("chkCustomContext"))->Value(true);
  EXPECT_TRUE(editor->CustomContextMenu());
  w->Left(100);
  w->Top(50);
  const int rows = int(w->lstEvents()->RowCount());
  Peek::Message(*editor, QStringLiteral("contextClick"), QStringLiteral("[10, 20]"));
  // Must stop the test on failure, because the first entry is read below. The fixture's hook also
  // answers with the first item, so the unchanged row count covers a menu in which something was
  // chosen.
  ASSERT_EQ(popUps.size(), 1);
  // At the click on the screen: below the window's menu bar, which its Top
  // lies above.
  const QPoint click = editor->mapToGlobal(QPoint(10, 20));
  EXPECT_GT(click.y(), w->Top() + 112 + 20);
  // The horizontal place is fixed: window 100 + editor 341 + click 10 = 451. The vertical one is
  // taken from the mapped point, because the height of the menu bar is not a fixed number here.
  EXPECT_EQ(popUps[0], QStringLiteral("%1,%2 Custom|Context|Menu|on Linux").arg(451).arg(click.y()));
  EXPECT_EQ(w->lstEvents()->RowCount(), rows);
}

TEST_F(SimpleEditorWindow, LinkPreviewAsksAndOnlyYesOpensTheAddress) {
  Record();
  const QString address = QStringLiteral("https://example.com/page");
  answerYes = true;
  // The result is false for Yes and true for No: true tells the editor that it must not open the
  // address. The direct call asks the question but opens nothing itself.
  EXPECT_FALSE(editor->LinkPreview(address));
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0], QStringLiteral("Continue?|You have clicked a link for the following web site:\n") + address +
                            QStringLiteral("\nDo you with to continue?|Yes|No"));
  // Yes and No ask a question: the question icon, not the default note.
  EXPECT_EQ(icons, std::vector<fw::MessageDialog::IconTypes>{fw::MessageDialog::IconTypes::Question});
  Peek::Message(*editor, QStringLiteral("linkPreview"), QStringLiteral("[\"%1\"]").arg(address));
  EXPECT_EQ(browser.opened, QStringList{address});
  answerYes = false;
  EXPECT_TRUE(editor->LinkPreview(address));
  Peek::Message(*editor, QStringLiteral("linkPreview"), QStringLiteral("[\"%1\"]").arg(address));
  // Still the single address from the Yes round, so neither the direct call nor the message opened
  // anything after No.
  EXPECT_EQ(browser.opened, QStringList{address});
  // Two direct calls and two messages make four questions: an earlier answer is not remembered,
  // even for the same address.
  EXPECT_EQ(dialogs.size(), 4);
}

}  // namespace
