// The editor without a page: defaults, names of modes and themes, the
// scripts each setter sends and when, custom modes and themes, focus, menu
// commands before the page is ready, and the page-message dispatch.

#include "tests/webcontrols/syntaxeditor/SyntaxEditorTestSupport.h"

#include "framework/values/Encodings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <limits>

namespace {

using Modes = KestovaSyntaxEditor::Modes;
using Themes = KestovaSyntaxEditor::Themes;

// Change and seltextchange messages carry their text as base64 of its UTF-8 bytes, so a text with
// a line break or an "ö" fits between JSON quotes with no escaping.
QString b64(const QString& text) { return fw::EncodeBase64(text.toUtf8()); }

// Reads a new editor's getters before anything is written. The ready handling and the page script
// send these stored values, so a changed default also changes the scripts expected in the tests
// below.
TEST(SyntaxEditorClass, StartsWithItsDefaults) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  EXPECT_EQ(e.FontFamily(), QStringLiteral("Monospace"));
  EXPECT_EQ(e.FontSize(), 12);
  EXPECT_EQ(e.TabSize(), 4);
  EXPECT_EQ(e.PrintMarginColumn(), 80);
  EXPECT_EQ(e.Mode(), Modes::ABAP);
  EXPECT_EQ(e.Theme(), Themes::Ambiance);
  for (bool on : {e.Autocomplete(), e.AutoMatching(), e.DisplayIndentGuides(), e.Enabled(), e.FileDropAllowed(),
                  e.ShowFoldWidgets(), e.ShowGutter(), e.UseSoftTabs()})
    EXPECT_TRUE(on);
  for (bool on : {e.FadeFoldWidgets(), e.ShowInvisibles(), e.ShowPrintMargin(), e.WordWrap()}) EXPECT_FALSE(on);
  // ModeName and ThemeName hold the names for custom modes and themes. They are empty here
  // although Mode is ABAP and Theme is Ambiance, so they are not the names of the selected
  // built-in ones.
  for (const QString& s : {e.Text(), e.ModeName(), e.ThemeName(), e.FileDropCaption(), e.FileDropCaptionWorking()})
    EXPECT_EQ(s, QString());
  EXPECT_EQ(e.SelStart(), 0);
  EXPECT_EQ(e.SelLength(), 0);
  // Sent leaves out scripts run with force, so this says that creating the editor and adding it to
  // a window sends no ordinary script.
  EXPECT_TRUE(e.Sent().isEmpty());
}

TEST(SyntaxEditorClass, NamesModesAndThemesByTheirAcePageNames) {
  // The cast from a plain number pins the enumerator's position as well as its name: 57 has to
  // stay JavaScript.
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes(57)), QStringLiteral("javascript"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::ABAP), QStringLiteral("abap"));
  // A lower-cased enumerator name would not do: ApacheConf gains an underscore, C_CPP keeps its
  // own, and CoffeeScript shrinks to "coffee".
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::ApacheConf), QStringLiteral("apache_conf"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::C_CPP), QStringLiteral("c_cpp"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::CoffeeScript), QStringLiteral("coffee"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::HTML), QStringLiteral("html"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::PHP), QStringLiteral("php"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::PlainText), QStringLiteral("plain_text"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::Text), QStringLiteral("text"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::Xojo), QStringLiteral("xojo"));
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::YAML), QStringLiteral("yaml"));
  // Pins the numbers themselves. An enumerator inserted ahead of PHP would make it 94 and move the
  // later ones along, so code that holds a mode as a number would select another mode.
  EXPECT_EQ(int64_t(Modes::PHP), 93);
  EXPECT_EQ(int64_t(Modes::Xojo), 140);
  EXPECT_EQ(int64_t(Modes::Custom), 143);
  // Custom has no built-in name, and numbers outside the enumeration, above it or below zero, must
  // give an empty text instead of reading past a table.
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes::Custom), QString());
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes(200)), QString());
  EXPECT_EQ(KestovaSyntaxEditor::ModeToString(Modes(-1)), QString());
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(Themes(19)), QStringLiteral("monokai"));
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(Themes::Ambiance), QStringLiteral("ambiance"));
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(Themes::XCode), QStringLiteral("xcode"));
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(Themes(34)), QString());
  EXPECT_EQ(KestovaSyntaxEditor::ThemeToString(Themes::Custom), QString());

  // The form without an argument names the editor's selected mode. An out-of-range mode can be
  // stored, and asking for its name gives an empty text here too.
  RecordedEditor r;
  r.editor->Mode(Modes(200));
  EXPECT_EQ(r.editor->ModeToString(), QString());
  r.editor->Mode(Modes::Custom);
  EXPECT_EQ(r.editor->ModeToString(), QString());
}

TEST(SyntaxEditorPageTexts, HeadBodyAndPageScriptFromTheStoredValues) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  EXPECT_TRUE(e.onSetupHeader().startsWith(
      QStringLiteral("<style>.ace_gutter-cell.ace_breakpoint{\r\n    background: rgba(255, 0, 0, 0.35); \r\n}"
                     "#dropzone {\n  box-sizing: border-box;\n  display: none;\n")));
  EXPECT_TRUE(e.onSetupHeader().contains(QStringLiteral("#dropzone-overlay {\n  left: 0;")));
  // The caption enters escaped; the text waits for the ready page.
  e.FileDropCaption(QStringLiteral("Drop <b>'here'</b>"));
  // Both kinds of line end in this text, "\r\n" and a lone "\r", are stored as "\n", so it comes
  // out as three lines in content_ and lines_ below.
  e.Text(QStringLiteral("one\r\ntwo\rthree"));
  // The expected caption is built with EscapeString itself, so this checks that the caption passes
  // through it and where it lands, not which characters it changes.
  EXPECT_EQ(e.onSetupHTML(),
            QStringLiteral("<div id='dropzone'><div id='dropzone-caption'>") +
                KestovaWebUIControl::EscapeString(QStringLiteral("Drop <b>'here'</b>")) +
                QStringLiteral("</div><div id='dropzone-overlay'></div></div><div id='editor' "
                               "style='z-index:1;position:absolute;left:0;top:0;width:100%;height:100%;'></div>"));
  EXPECT_EQ(e.content_, QStringLiteral("one\ntwo\nthree"));
  EXPECT_EQ(e.lines_, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
  // The caption setter sends its script at once. Draining it here lets the check at the end of the
  // test see just what building the page script sends.
  e.TakeSent();

  // The statements depend on their order: window.editor must exist before the first option is set
  // on it. The values are the stored defaults, with the font size 12 written as "12pt".
  EXPECT_TRUE(e.onSetupJavascriptFramework().startsWith(QStringLiteral(
      "window.editor = ace.edit('editor');window.editor.$blockScrolling = Infinity;"
      "window.editor.setTheme('ace/theme/ambiance');window.editor.getSession().setMode('ace/mode/abap');"
      "window.editor.setReadOnly(false);window.editor.getSession().setUseWrapMode(false);"
      "window.editor.getSession().setTabSize(4);window.editor.getSession().setUseSoftTabs(true);"
      "window.editor.setDisplayIndentGuides(true);window.editor.setOptions({\"enableBasicAutocompletion\":true,"
      "\"enableLiveAutocompletion\":true,\"behavioursEnabled\":true,\"fontFamily\":\"Monospace\","
      "\"fontSize\":\"12pt\"});window.editor.commands.bindKeys({'ctrl-,':null});")));
  EXPECT_TRUE(e.onSetupJavascriptFramework().contains(
      QStringLiteral("window.editor.on('mousemove dragenter dragover', function() {hideDropZone();});")));
  // Building the page texts hands back strings and sends nothing, although the page script was
  // built twice here.
  EXPECT_TRUE(e.Sent().isEmpty());
}

// One setter, the value written and the one script it sends, before and
// after the page is ready alike.
struct OptionCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // The write under test. It is run three times on the same editor, so it must not depend on the
  // value it finds there.
  std::function<void(TestEditor&)> write;
  // The whole script as UTF-8, compared for equality and not as a part of what was sent.
  const char* script;
};

class SyntaxEditorOption : public ::testing::TestWithParam<OptionCase> {};

// Writes the same value twice, so a setter that skips unchanged values fails. The
// DisplayIndentGuides row goes further: it writes true, the default, and still expects its script.
TEST_P(SyntaxEditorOption, SendsItsStatementOnEveryWrite) {
  RecordedEditor r;
  GetParam().write(*r.editor);
  GetParam().write(*r.editor);
  const QString expected = QString::fromUtf8(GetParam().script);
  EXPECT_EQ(r.editor->TakeSent(), (QStringList{expected, expected}));
  // The ready handling sends the stored values again. Both records, the editor's list and the
  // recorder's texts, are emptied so that the next write is seen alone.
  r.Ready();
  r.editor->TakeSent();
  r.Take();
  GetParam().write(*r.editor);
  // After ready the write gives exactly one script with the same text as before, so a caller need
  // not know whether the page is there yet.
  EXPECT_EQ(r.editor->TakeSent(), QStringList{expected});
}

// Worked cases: the caption a'b"c\d, a line break, e has its quotes and backslash escaped and its
// "\n" sent as "\r\n", while an existing "\r\n" in the second caption is not doubled. Tab sizes 0
// and -2 pass as they are; 1001 and the largest int64 both come out as 1000, so the size is held
// at the upper end alone. Custom with no stored name sends a path that ends at the slash.
INSTANTIATE_TEST_SUITE_P(
    Options, SyntaxEditorOption,
    ::testing::Values(
        OptionCase{"Autocomplete", [](TestEditor& e) { e.Autocomplete(false); },
                   "window.editor.setOptions({enableBasicAutocompletion:false,enableLiveAutocompletion:false});"},
        OptionCase{"AutoMatching", [](TestEditor& e) { e.AutoMatching(false); },
                   "window.editor.setOptions({behavioursEnabled:false});"},
        OptionCase{"DisplayIndentGuides", [](TestEditor& e) { e.DisplayIndentGuides(true); },
                   "window.editor.setDisplayIndentGuides(true);"},
        OptionCase{"FadeFoldWidgets", [](TestEditor& e) { e.FadeFoldWidgets(true); },
                   "window.editor.setFadeFoldWidgets(true);"},
        OptionCase{"FileDropAllowed", [](TestEditor& e) { e.FileDropAllowed(false); }, "window.allowFileDrop = false;"},
        OptionCase{"FileDropCaption", [](TestEditor& e) { e.FileDropCaption(QStringLiteral("a'b\"c\\d\ne")); },
                   "window.fdCaption = 'a\\'b\\\"c\\\\d\\r\\ne';"},
        OptionCase{"FileDropCaptionWorking", [](TestEditor& e) { e.FileDropCaptionWorking(QStringLiteral("x\r\ny")); },
                   "window.fdWorking = 'x\\r\\ny';"},
        OptionCase{"FontFamily", [](TestEditor& e) { e.FontFamily(QStringLiteral("My \"Mono\"")); },
                   "editor.setOptions({\"fontFamily\":\"My \\\"Mono\\\"\"});"},
        OptionCase{"FontSize", [](TestEditor& e) { e.FontSize(14); }, "editor.setFontSize(14);"},
        OptionCase{"PrintMarginColumn", [](TestEditor& e) { e.PrintMarginColumn(-2); },
                   "editor.setPrintMarginColumn(-2);"},
        OptionCase{"ShowFoldWidgets", [](TestEditor& e) { e.ShowFoldWidgets(false); },
                   "editor.setShowFoldWidgets(false);"},
        OptionCase{"ShowGutter", [](TestEditor& e) { e.ShowGutter(false); },
                   "window.editor.renderer.setShowGutter(false);"},
        OptionCase{"ShowInvisibles", [](TestEditor& e) { e.ShowInvisibles(true); }, "editor.setShowInvisibles(true);"},
        OptionCase{"ShowPrintMargin", [](TestEditor& e) { e.ShowPrintMargin(true); },
                   "editor.setShowPrintMargin(true);"},
        OptionCase{"TabSizeZero", [](TestEditor& e) { e.TabSize(0); }, "window.editor.getSession().setTabSize(0);"},
        OptionCase{"TabSizeNegative", [](TestEditor& e) { e.TabSize(-2); },
                   "window.editor.getSession().setTabSize(-2);"},
        // The page builds a tab of that many spaces: past the largest size
        // it runs out of memory, so the size sent is held there.
        OptionCase{"TabSizeLargest", [](TestEditor& e) { e.TabSize(1000); },
                   "window.editor.getSession().setTabSize(1000);"},
        OptionCase{"TabSizeHeld", [](TestEditor& e) { e.TabSize(1001); },
                   "window.editor.getSession().setTabSize(1000);"},
        OptionCase{"TabSizeEndOfInt64", [](TestEditor& e) { e.TabSize(INT64_MAX); },
                   "window.editor.getSession().setTabSize(1000);"},
        OptionCase{"UseSoftTabs", [](TestEditor& e) { e.UseSoftTabs(false); },
                   "window.editor.getSession().setUseSoftTabs(false);"},
        OptionCase{"ModeCustom", [](TestEditor& e) { e.Mode(Modes::Custom); },
                   "window.editor.getSession().setMode('ace/mode/');"},
        OptionCase{"ThemeCustom", [](TestEditor& e) { e.Theme(Themes::Custom); },
                   "window.editor.setTheme('ace/theme/');"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// Takes the JSON out of the sent script and parses it, because a comparison of texts would not
// show whether a family name with a quote and a backslash still forms valid JSON.
TEST(SyntaxEditorOptions, FontFamilyGoesInValidJSON) {
  RecordedEditor r;
  r.editor->FontFamily(QStringLiteral("A\"B\\C"));
  // value(0) gives an empty text when nothing was sent, so the test then fails at the next check
  // instead of indexing an empty list.
  const QString sent = r.editor->Sent().value(0);
  ASSERT_TRUE(sent.startsWith(QStringLiteral("editor.setOptions(")) && sent.endsWith(QStringLiteral(");")));
  // "editor.setOptions(" has 18 characters and the closing ");" has 2, hence the 20 taken from the
  // length. The check above must come first, as these numbers hold just for that frame.
  const QString json = sent.mid(18, sent.size() - 20);
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
  // The round trip counts: the parsed name must be the one written, with one quote and one
  // backslash.
  EXPECT_EQ(doc.object().value(QStringLiteral("fontFamily")).toString(), QStringLiteral("A\"B\\C"));
}

TEST(SyntaxEditorOptions, EnabledWordWrapTextAndSelTextWaitForTheReadyPage) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  // Unlike the setters in the option table, these calls send nothing before the page is ready, not
  // even into the buffer.
  e.Enabled(false);
  e.WordWrap(true);
  e.Text(QStringLiteral("abc"));
  e.SelText(QStringLiteral("x"));
  e.Paste();
  e.Undo();
  e.ShowFind();
  e.InsertText(QStringLiteral("y"));
  EXPECT_TRUE(e.Sent().isEmpty());
  // Reads give the last value written, before the page applied it.
  EXPECT_FALSE(e.Enabled());
  EXPECT_TRUE(e.WordWrap());
  // SelText and InsertText came after the text was set, and yet the stored text is still "abc":
  // before ready they do not edit it.
  EXPECT_EQ(e.content_, QStringLiteral("abc"));
  // The page script starts read-only and wrapped; the ready handling
  // sends both again.
  const QString framework = e.onSetupJavascriptFramework();
  // The page is told the opposite of Enabled: Enabled(false) becomes setReadOnly(true).
  EXPECT_TRUE(framework.contains(QStringLiteral("window.editor.setReadOnly(true);")));
  EXPECT_TRUE(framework.contains(QStringLiteral("window.editor.getSession().setUseWrapMode(true);")));
  r.Ready();
  const QStringList sent = e.TakeSent();
  EXPECT_TRUE(sent.contains(QStringLiteral("window.editor.setReadOnly(true);")));
  EXPECT_TRUE(sent.contains(QStringLiteral("window.editor.getSession().setUseWrapMode(true);")));
  // Once the page is ready the same setter sends directly. The comparison with a one-element list
  // also shows that nothing else goes along.
  e.Enabled(true);
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.setReadOnly(false);")});
}

TEST(SyntaxEditorOptions, ReadyReappliesTheStoredValuesInOrder) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  // Mode and Theme are sent at once, unlike Text further down, which adds nothing until ready.
  // That is why these two are taken from the list before the ready call.
  e.Mode(Modes::JavaScript);
  e.Theme(Themes::Monokai);
  // Written before the page: in the page script, from the buffer, and once
  // more at ready.
  EXPECT_TRUE(e.onSetupJavascriptFramework().contains(
      QStringLiteral("window.editor.getSession().setMode('ace/mode/javascript');")));
  EXPECT_EQ(e.TakeSent(), (QStringList{QStringLiteral("window.editor.getSession().setMode('ace/mode/javascript');"),
                                       QStringLiteral("window.editor.setTheme('ace/theme/monokai');")}));
  e.Text(QStringLiteral("one\ntwo"));
  r.Ready();
  const QStringList sent = e.TakeSent();
  // Stops the test if the count differs, since the lines below index the list up to 7.
  ASSERT_EQ(sent.size(), 8);
  // The text goes first, because the position looked up in the fourth script is counted in it. The
  // settingValue flag is raised around setValue and lowered after it, undo groups are marked on
  // both sides, and "\n" travels as "\r\n".
  EXPECT_EQ(sent[0], QStringLiteral("window.settingValue = true;window.editor.session.markUndoGroup();"
                                    "window.editor.setValue('one\\r\\ntwo');window.editor.session.markUndoGroup();"
                                    "window.settingValue = false;"));
  EXPECT_EQ(sent[1], QStringLiteral("window.editor.setReadOnly(false);"));
  EXPECT_EQ(sent[2], QStringLiteral("window.editor.getSession().setMode('ace/mode/javascript');"));
  // The selection start is still 0, so index 0 is looked up. The script after this one is held by
  // the count above and its text is not compared.
  EXPECT_TRUE(sent[3].contains(QStringLiteral("indexToPosition(0")));
  EXPECT_EQ(sent[5], QStringLiteral("window.editor.getSession().setTabSize(4);"));
  EXPECT_EQ(sent[6], QStringLiteral("window.editor.setTheme('ace/theme/monokai');"));
  EXPECT_EQ(sent[7], QStringLiteral("window.editor.getSession().setUseWrapMode(false);"));
}

TEST(SyntaxEditorCustom, ModeAndThemeNamesApplyOnlyWhenRegisteredAndSelected) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  const QString modeScript = QStringLiteral("defineMine();");
  e.AddMode(QStringLiteral("mine"), modeScript);
  // Registered names are compared without regard to case and the first registration wins: the
  // scripts expected below hold "defineMine();" and never "other();".
  e.AddMode(QStringLiteral("MINE"), QStringLiteral("other();"));  // the first script stays
  e.AddTheme(QStringLiteral("customtheme"), QStringLiteral("defineTheme();"));
  // Drops whatever registering sent, which is not the subject here.
  e.TakeSent();
  // A name set while a built-in mode is selected is only stored.
  e.ModeName(QStringLiteral("mine"));
  EXPECT_EQ(e.ModeName(), QStringLiteral("mine"));
  EXPECT_TRUE(e.TakeSent().isEmpty());
  // Selecting Custom sends the path without a name although "mine" is stored. The name reaches the
  // page with the next write of ModeName.
  e.Mode(Modes::Custom);
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.getSession().setMode('ace/mode/');")});
  // The registered script and the selection travel as one script, definition first, so the mode
  // exists by the time it is chosen.
  const QString select = modeScript + QStringLiteral("window.editor.getSession().setMode('ace/mode/mine');");
  e.ModeName(QStringLiteral("mine"));
  // Writing the same name again sends both parts again; there is no check for an unchanged name.
  e.ModeName(QStringLiteral("mine"));
  EXPECT_EQ(e.TakeSent(), (QStringList{select, select}));
  // With Custom selected, a name that was not registered sends nothing, so the page keeps the mode
  // it has.
  e.ModeName(QStringLiteral("unknown"));
  EXPECT_TRUE(e.TakeSent().isEmpty());
  // The registry ignores case; the page gets the name as written.
  e.Theme(Themes::Custom);
  e.TakeSent();
  e.ThemeName(QStringLiteral("customTheme"));
  // Unlike a mode, a theme is selected without its script in front.
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.setTheme('ace/theme/customTheme');")});
  // The page script carries every registered script.
  const QString framework = e.onSetupJavascriptFramework();
  // Mode scripts come before theme scripts, at the very end of the page script. The refused second
  // "mine" script is not between them.
  EXPECT_TRUE(framework.endsWith(QStringLiteral("defineMine();defineTheme();")));
}

TEST(SyntaxEditorCustom, NamesReachTheQuotedScriptStringEscaped) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  // Unescaped, this name would end the quoted string and the setMode call and start a call of its
  // own. The theme name below tries a backslash, a quote and a line break.
  e.AddMode(QStringLiteral("a');x('"), QStringLiteral("s();"));
  e.AddTheme(QStringLiteral("t\\'\n"), QStringLiteral("u();"));
  // Custom must be selected before the names are written, or they would just be stored and nothing
  // would be sent to compare.
  e.Mode(Modes::Custom);
  e.Theme(Themes::Custom);
  e.TakeSent();
  e.ModeName(QStringLiteral("a');x('"));
  e.ThemeName(QStringLiteral("t\\'\n"));
  // In the mode name both quotes gain a backslash. In the theme name the backslash is doubled, the
  // quote gains one, and the line break becomes the four characters \r\n.
  EXPECT_EQ(e.TakeSent(),
            (QStringList{QStringLiteral("s();window.editor.getSession().setMode('ace/mode/a\\');x(\\'');"),
                         QStringLiteral("window.editor.setTheme('ace/theme/t\\\\\\'\\r\\n');")}));
}

TEST(SyntaxEditorFocus, FocusBeforeReadyIsKeptForThePage) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  int received = 0, lost = 0;
  e.FocusReceived.AddHandler([&] { ++received; });
  e.FocusLost.AddHandler([&] { ++lost; });
  // The framework's notification sets the flag, raises FocusReceived and sends the focus script in
  // one go, although the page is not ready.
  e.FrameworkFocus(true);
  EXPECT_TRUE(e.hasFocus_);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.focus();")});
  // A second notification while the focus is held raises nothing, so the handlers see changes and
  // not repeats.
  e.FrameworkFocus(true);
  EXPECT_EQ(received, 1);
  e.FrameworkFocus(false);
  EXPECT_FALSE(e.hasFocus_);
  EXPECT_EQ(lost, 1);
  // The page's blur changes nothing.
  e.FrameworkFocus(true);
  // Losing the focus is decided by the framework's notification alone. If the page's blur counted
  // as well, FocusLost would be raised here a second time.
  e.Message(QStringLiteral("blur"), QStringLiteral("[]"));
  EXPECT_TRUE(e.hasFocus_);
  EXPECT_EQ(lost, 1);
}

TEST(SyntaxEditorMenu, CommandsBeforeReadyAreHandledAndChangeNothing) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  for (const char* item : {"EditUndo", "EditPaste", "EditFind", "EditRedo", "EditReplace", "EditSelectAll",
                           "EditGotoLine", "EditDelete", "EditClear", "EditCut"}) {
    // True means handled, so the command goes no further even though there is no page to carry it
    // out. The item's name is printed if the check fails.
    EXPECT_TRUE(e.HandleMenuCommand(QLatin1String(item))) << item;
  }
  EXPECT_TRUE(e.Sent().isEmpty());
  // Commands that would alter text, such as EditClear or EditPaste, must leave the stored text
  // alone too.
  EXPECT_EQ(e.content_, QString());
}

TEST(SyntaxEditorKeys, KeyDownLetsTheKeyGoToThePage) {
  RecordedEditor r;
  int keys = 0;
  // This handler would claim the key by returning true. It must not even be called: the editor
  // answers false, and the key goes on to the page.
  r.editor->KeyDown.AddHandler([&](const QString&) {
    ++keys;
    return true;
  });
  EXPECT_FALSE(r.editor->Key(QStringLiteral("a")));
  EXPECT_EQ(keys, 0);
}

// ---- Page messages -------------------------------------------------------------

TEST(SyntaxEditorMessages, FoldsChangesAndSelections) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  std::vector<std::pair<int64_t, int64_t>> added, removed;
  int changes = 0, selChanges = 0;
  e.FoldAdded.AddHandler([&](int64_t a, int64_t b) { added.emplace_back(a, b); });
  e.FoldRemoved.AddHandler([&](int64_t a, int64_t b) { removed.emplace_back(a, b); });
  e.Change.AddHandler([&] { ++changes; });
  e.SelChange.AddHandler([&] { ++selChanges; });

  // The fold's range is JSON text inside a JSON string, so it is parsed a second time. The columns
  // 9 and 1 are there to show that the events carry the two rows alone, 3 and 7.
  const QString range = QStringLiteral(
      "\"{\\\"start\\\":{\\\"row\\\":3,\\\"column\\\":9},\\\"end\\\":{\\\"row\\\":7,\\\"column\\\":1}}\"");
  e.Message(QStringLiteral("changeFold"), QStringLiteral("[\"add\",") + range + QStringLiteral("]"));
  e.Message(QStringLiteral("changeFold"), QStringLiteral("[\"remove\",") + range + QStringLiteral("]"));
  EXPECT_EQ(added, (std::vector<std::pair<int64_t, int64_t>>{{3, 7}}));
  EXPECT_EQ(removed, (std::vector<std::pair<int64_t, int64_t>>{{3, 7}}));

  // Puts in place the text that the first message repeats. A change message with the stored text
  // is an echo and raises no Change.
  e.content_ = QStringLiteral("Hello");
  e.Message(QStringLiteral("change"), QStringLiteral("[\"%1\"]").arg(b64(QStringLiteral("Hello"))));
  EXPECT_EQ(changes, 0);
  // The message name has a capital letter this time, since names match without regard to case. The
  // new text also has to be split into lines_ again.
  e.Message(QStringLiteral("Change"), QStringLiteral("[\"%1\"]").arg(b64(QStringLiteral("hello\nwörld"))));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(e.content_, QStringLiteral("hello\nwörld"));
  EXPECT_EQ(e.lines_, (QStringList{QStringLiteral("hello"), QStringLiteral("wörld")}));

  // The message gives start and end while the editor keeps start and length: [5,9] is length 4,
  // what is already stored, so no event. [5,10] makes it 5 and raises SelChange once.
  e.selStart_ = 5;
  e.selLength_ = 4;
  e.Message(QStringLiteral("selectionstate"), QStringLiteral("[5,9]"));
  EXPECT_EQ(selChanges, 0);
  e.Message(QStringLiteral("selectionstate"), QStringLiteral("[5,10]"));
  EXPECT_EQ(selChanges, 1);
  EXPECT_EQ(e.selLength_, 5);
  // While a fold is being checked, neither kind of selection message raises SelChange, so the
  // count stays at 1 until the flag is cleared.
  e.isCheckingFold_ = true;
  e.Message(QStringLiteral("selectionstate"), QStringLiteral("[1,2]"));
  e.Message(QStringLiteral("seltextchange"), QStringLiteral("[\"%1\"]").arg(b64(QStringLiteral("x"))));
  EXPECT_EQ(selChanges, 1);
  e.isCheckingFold_ = false;
  e.Message(QStringLiteral("seltextchange"), QStringLiteral("[\"%1\"]").arg(b64(QStringLiteral("x"))));
  EXPECT_EQ(selChanges, 2);
  EXPECT_EQ(e.selText_, QStringLiteral("x"));
  // Numbers at the 64-bit ends give the nearest length there is.
  e.Message(QStringLiteral("selectionstate"), QStringLiteral("[-2,9223372036854775807]"));
  // 9223372036854775807 minus -2 does not fit in 64 bits, so the length stops at the largest
  // value. The next message does the same at the lower end, and both still raise SelChange.
  EXPECT_EQ(e.selLength_, std::numeric_limits<int64_t>::max());
  e.Message(QStringLiteral("selectionstate"), QStringLiteral("[2,-9223372036854775808]"));
  EXPECT_EQ(e.selLength_, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(selChanges, 4);

  // Undo comes first and redo second. The cursor message below likewise gives the line before the
  // column.
  e.Message(QStringLiteral("historystate"), QStringLiteral("[true,false]"));
  EXPECT_TRUE(e.canUndo_);
  EXPECT_FALSE(e.canRedo_);
  e.Message(QStringLiteral("cursorPos"), QStringLiteral("[4,2]"));
  EXPECT_EQ(e.currentLine_, 4);
  EXPECT_EQ(e.currentColumn_, 2);
  e.Message(QStringLiteral("isDirty"), QStringLiteral("[true]"));
  EXPECT_TRUE(e.isDirty_);
  e.Message(QStringLiteral("focusShift"), QStringLiteral("[true]"));
  EXPECT_TRUE(e.focusOnSearch_);
  e.Message(QStringLiteral("focus"), QStringLiteral("[]"));
  EXPECT_TRUE(e.hasFocus_);
  // A drag makes the 100 ms timer; a file being read stops it.
  e.Message(QStringLiteral("dragenter"), QStringLiteral("[]"));
  // Stops the test if the drag made no timer, as the next lines dereference it.
  ASSERT_TRUE(e.dragTimer_);
  EXPECT_EQ(e.dragTimer_->Period(), 100);
  EXPECT_EQ(e.dragTimer_->RunMode(), fw::Timer::RunModes::Multiple);
  e.Message(QStringLiteral("loadingfile"), QStringLiteral("[]"));
  EXPECT_TRUE(e.loadingFile_);
  EXPECT_EQ(e.dragTimer_->RunMode(), fw::Timer::RunModes::Off);
  // A message with bad values leaves a report, so an empty list shows that the messages above were
  // all accepted.
  EXPECT_TRUE(e.debugMessages.empty());
}

TEST(SyntaxEditorMessages, BreakpointsFollowTheGutter) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  QStringList events;
  e.BreakpointAdded.AddHandler([&](int64_t row) { events << QStringLiteral("+%1").arg(row); });
  e.BreakpointRemoved.AddHandler([&](int64_t row) { events << QStringLiteral("-%1").arg(row); });
  e.Message(QStringLiteral("addBreakpoint"), QStringLiteral("[4]"));
  // Adding row 4 again raises the event a second time but stores the row once, so breakpoints_
  // stays free of repeats.
  e.Message(QStringLiteral("addBreakpoint"), QStringLiteral("[4]"));
  EXPECT_EQ(e.breakpoints_, std::vector<int64_t>{4});
  // This message toggles: the first one sets row 2 and the second takes it away, so the stored
  // list ends as it was.
  e.Message(QStringLiteral("changeBreakpoint"), QStringLiteral("[2]"));
  e.Message(QStringLiteral("changeBreakpoint"), QStringLiteral("[2]"));
  EXPECT_EQ(e.breakpoints_, std::vector<int64_t>{4});
  e.Message(QStringLiteral("clearBreakpoint"), QStringLiteral("[4]"));
  // Row 9 has no breakpoint, and BreakpointRemoved is raised all the same. Handlers must accept a
  // row they never saw added.
  e.Message(QStringLiteral("clearBreakpoint"), QStringLiteral("[9]"));
  EXPECT_TRUE(e.breakpoints_.empty());
  EXPECT_EQ(events, (QStringList{QStringLiteral("+4"), QStringLiteral("+4"), QStringLiteral("+2"), QStringLiteral("-2"),
                                 QStringLiteral("-4"), QStringLiteral("-9")}));
}

TEST(SyntaxEditorMessages, TabPressIndentsOnlyInPhpAndHtml) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  // Ready comes first, so that the missing indent for JavaScript comes from the mode and not from
  // a page that is not there yet.
  r.Ready();
  e.Mode(Modes::JavaScript);
  e.TakeSent();
  e.Message(QStringLiteral("tabPress"), QStringLiteral("[]"));
  EXPECT_TRUE(e.TakeSent().isEmpty());
  for (Modes m : {Modes::PHP, Modes::HTML}) {
    e.Mode(m);
    // Drops the script that selecting the mode sent, leaving what the tab press sends.
    e.TakeSent();
    e.Message(QStringLiteral("tabPress"), QStringLiteral("[]"));
    EXPECT_EQ(e.TakeSent(), QStringList{QStringLiteral("window.editor.indent();")});
  }
}

// Messages with too few values or values of the wrong kind are dropped with
// a level-4 report and change nothing.
struct BadMessage {
  // The message's name, also used in the test's name. It may repeat in the table.
  const char* name;
  // The content as JSON text; it has to parse, for it is the values in it that are wrong.
  const char* json;
};

class SyntaxEditorBadMessage : public ::testing::TestWithParam<BadMessage> {};

TEST_P(SyntaxEditorBadMessage, IsDroppedWithAReport) {
  RecordedEditor r;
  TestEditor& e = *r.editor;
  int events = 0;
  // One counter serves six events, because a dropped message must raise none of them.
  e.SelChange.AddHandler([&] { ++events; });
  e.Change.AddHandler([&] { ++events; });
  e.FoldAdded.AddHandler([&](int64_t, int64_t) { ++events; });
  e.FoldRemoved.AddHandler([&](int64_t, int64_t) { ++events; });
  e.BreakpointAdded.AddHandler([&](int64_t) { ++events; });
  e.FileDropped.AddHandler([&](const QString&, const QString&) { ++events; });
  // Start and length are set to 1 so that a half-applied message shows: [5] has a usable start and
  // no end, and the start must still be 1 afterwards.
  e.selStart_ = 1;
  e.selLength_ = 1;
  // Wrong values must be dealt with inside the message handling; an exception that got out would
  // end up with the caller that delivers page messages.
  EXPECT_NO_THROW(e.Message(QLatin1String(GetParam().name), QLatin1String(GetParam().json)));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(e.selStart_, 1);
  EXPECT_EQ(e.selLength_, 1);
  EXPECT_TRUE(e.breakpoints_.empty());
  // One dropped message makes one report. The count is asserted first because the next line reads
  // element 0.
  ASSERT_EQ(e.debugMessages.size(), 1u);
  EXPECT_EQ(e.debugMessages[0].first, int(KestovaWebUIControl::MessageLevels::HostError));
}

// Besides missing and mistyped values, the rows cover an object in place of the array, a fold
// range that is not JSON, one whose start has no row, and isDirty with one value too many, so the
// number of values has to fit there.
INSTANTIATE_TEST_SUITE_P(
    Messages, SyntaxEditorBadMessage,
    ::testing::Values(BadMessage{"selectionstate", "[5]"}, BadMessage{"selectionstate", "{\"a\":1}"},
                      BadMessage{"selectionstate", "[[1],{}]"}, BadMessage{"change", "[]"},
                      BadMessage{"historystate", "[true]"}, BadMessage{"cursorPos", "[1]"},
                      BadMessage{"addBreakpoint", "[]"}, BadMessage{"addBreakpoint", "[{}]"},
                      BadMessage{"changeFold", "[\"add\"]"}, BadMessage{"changeFold", "[\"add\",\"not json\"]"},
                      BadMessage{"changeFold", "[\"add\",\"{\\\"start\\\":{}}\"]"},
                      BadMessage{"fileDrop", "[\"a.txt\"]"}, BadMessage{"isDirty", "[true,true]"},
                      BadMessage{"focusShift", "[]"}, BadMessage{"forCopy", "[]"}, BadMessage{"seltextchange", "{}"}),
    [](const ::testing::TestParamInfo<BadMessage>& info) {
      // Names such as selectionstate occur more than once, and test names must differ, so the
      // row's index goes in front.
      return std::to_string(info.index) + "_" + info.param.name;
    });

}  // namespace
