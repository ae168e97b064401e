// The editor control: its settings and models, the ready sequence, page
// events, the start-up script, the page's callbacks, the page document and
// the toolbar's button list. Page tests share one page per test and walk
// it through their cases.

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/WebPageTest.h"
#include "webcontrols/editor/KestovaEditor.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using fw::Variant;

namespace {

// The editor with its script builders open, and a log of the ready sequence.
class ProbeEditor : public KestovaEditor {
 public:
  using KestovaEditor::Autocorrect;
  using KestovaEditor::buttonListJSON;
  using KestovaEditor::getCustomButton;
  using KestovaEditor::getCustomMenu;
  using KestovaEditor::getFontTags;
  using KestovaEditor::getShortcuts;
  using KestovaEditor::localeToString;
  using KestovaEditor::onSetupHeader;
  using KestovaEditor::onSetupHTML;
  using KestovaEditor::onSetupJavascriptFramework;
  using KestovaEditor::Padding;
  using KestovaEditor::ReadOnly;
  using KestovaEditor::SpellCheck;
  using KestovaEditor::SpellCheckLanguage;

  // Each override writes its name here before it calls the base setter, so the list shows the
  // order of the calls and also holds a call that then fails. Because the setters are virtual, a
  // call made from inside the base class is logged as well.
  QStringList order;
  // Makes Padding throw, to stand for one step of the ready sequence going wrong. Set it before
  // the page becomes ready, since that is when the sequence calls Padding.
  bool failPadding = false;

  void ReadOnly(bool value) override {
    order << QStringLiteral("ReadOnly");
    KestovaEditor::ReadOnly(value);
  }
  void Padding(int64_t value) override {
    order << QStringLiteral("Padding");
    // Thrown after the log entry and before the base call: the attempt stays visible in order,
    // while the base setter does not run for it.
    if (failPadding) throw fw::RuntimeException(QStringLiteral("padding refused"));
    KestovaEditor::Padding(value);
  }
  void SpellCheck(bool value) override {
    order << QStringLiteral("SpellCheck");
    KestovaEditor::SpellCheck(value);
  }
  void SpellCheckLanguage(const QString& value) override {
    order << QStringLiteral("SpellCheckLanguage");
    KestovaEditor::SpellCheckLanguage(value);
  }
  void Autocorrect(bool value) override {
    order << QStringLiteral("Autocorrect");
    KestovaEditor::Autocorrect(value);
  }
  // Tells whether the handshake took the focus. A window that focuses the editor directly can add
  // entries too, so tests that focus it first must look only at the end of the log.
  void SetFocus() override {
    order << QStringLiteral("SetFocus");
    KestovaEditor::SetFocus();
  }
};

// The JSON object of the start-up script's first line.
fw::Ref<fw::JSONItem> optionsOf(const QString& script) {
  // The script has to begin with exactly this text, as its length alone decides where the JSON
  // starts; the text itself is not checked. The JSON ends just before the semicolon that leads
  // into the codeMirror assignment, so a change to either piece of script text must be made here
  // too.
  const QString head = QStringLiteral("var options = ");
  const int end = script.indexOf(QStringLiteral(";options.codeMirror = {"));
  return fw::New<fw::JSONItem>(script.mid(head.size(), end - head.size()));
}

// ---------------------------------------------------------------------------
// Without a page
// ---------------------------------------------------------------------------

TEST(EditorControl, DefaultsAndModelParents) {
  ProbeEditor editor;
  // No page exists in this test, so these values come from the control's own stored settings and
  // not from an answer of the page.
  EXPECT_EQ(editor.Padding(), 16);
  EXPECT_EQ(editor.SpellCheckLanguage(), QStringLiteral("en_US"));
  EXPECT_TRUE(editor.AllowMediaUploads());
  EXPECT_TRUE(editor.Autocorrect());
  EXPECT_TRUE(editor.Enabled());
  EXPECT_TRUE(editor.SpellCheck());
  EXPECT_FALSE(editor.ReadOnly());
  EXPECT_FALSE(editor.RTL());
  EXPECT_FALSE(editor.AllowStyleChangesOnly());
  EXPECT_EQ(editor.Locale(), KestovaEditor::Languages::English);
  EXPECT_EQ(editor.AllowedTags(), QStringList{QStringLiteral("*")});
  EXPECT_TRUE(editor.DisallowedTags().isEmpty());
  EXPECT_EQ(editor.HTML(), QString());
  EXPECT_EQ(editor.CustomCSS(), QString());

  // The models are compared with the editor seen as its KestovaEditorHost base, the type they know
  // their parent by. Nested models, such as the line heights and the selection's format, must name
  // the same host and not the model that holds them.
  KestovaEditorHost* host = &editor;
  EXPECT_EQ(editor.Toolbar()->mParent(), host);
  // LastIndex is the index of the last item and not a count, so the loop includes it.
  for (int64_t s = 0; s <= editor.Toolbar()->LastIndex(); ++s) EXPECT_EQ(editor.Toolbar()->Item(s)->mParent(), host);
  EXPECT_EQ(editor.History()->mParent(), host);
  EXPECT_EQ(editor.Fonts()->mParent(), host);
  EXPECT_EQ(editor.Fonts()->LineHeights()->mParent(), host);
  EXPECT_EQ(editor.Alert()->mParent(), host);
  EXPECT_EQ(editor.Templates()->mParent(), host);
  EXPECT_EQ(editor.Styles()->mParent(), host);
  EXPECT_EQ(editor.Selection()->mParent(), host);
  EXPECT_EQ(editor.Selection()->Format()->mParent(), host);
  EXPECT_EQ(editor.State()->mParent(), host);
}

TEST(EditorControl, ClosedUnopenedMakesNoPrintViewer) {
  fw::DesktopWindow window;
  auto* editor = new ProbeEditor;
  window.AddControl(editor);
  // The window is never opened here. The print viewer is made at opening, so closing must cope
  // with having none and must not create one on the way out.
  editor->Close();
  EXPECT_EQ(editor->PrintViewer(), nullptr);
  // Both outcomes are accepted: the window may drop the closed control or keep it in its list.
  EXPECT_TRUE(window.Controls().empty() || window.Controls().size() == 1);
}

TEST(EditorControl, LocaleCodes) {
  ProbeEditor editor;
  // The numbers are cast straight to the enum so that values outside it can be tried: 19 and -1
  // both fall back to "en". Ukrainian gives "ua", which is the key its language pack has in the
  // page, so the code must agree with the pack's name and not with a language standard.
  const std::pair<int64_t, const char*> cases[] = {{0, "en"},  {1, "ckb"},    {3, "de"},  {13, "pt_br"},
                                                   {17, "ua"}, {18, "zh_cn"}, {19, "en"}, {-1, "en"}};
  for (const auto& [value, code] : cases) {
    editor.Locale(KestovaEditor::Languages(value));
    EXPECT_EQ(editor.localeToString(), QLatin1String(code)) << value;
  }
}

TEST(EditorControl, ShortcutsAndFontTags) {
  ProbeEditor editor;
  // With nothing registered the result is an empty object, and once there is a shortcut it is an
  // array in order of registration. Code that reads the result has to handle both shapes.
  EXPECT_EQ(editor.getShortcuts()->ToString(), QStringLiteral("{}"));
  auto bold = fw::New<KestovaEditorShortcut>(QStringLiteral("B"));
  bold->ControlKey(true);
  auto italic = fw::New<KestovaEditorShortcut>(QStringLiteral("i"));
  italic->ControlKey(true);
  editor.RegisterShortcut(bold);
  editor.RegisterShortcut(italic);
  const auto list = editor.getShortcuts();
  ASSERT_TRUE(list->IsArray());
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->ChildAt(0)->Value(QStringLiteral("id")).StringValue(), bold->id());
  // The key was given as "B" and is written in lower case, which lets the page compare keys
  // without regard to capitals.
  EXPECT_EQ(list->ChildAt(0)->Value(QStringLiteral("key")).StringValue(), QStringLiteral("b"));
  EXPECT_TRUE(list->ChildAt(0)->Value(QStringLiteral("ctrlKey")).BooleanValue());
  EXPECT_EQ(list->ChildAt(1)->Value(QStringLiteral("key")).StringValue(), QStringLiteral("i"));
  EXPECT_EQ(fw::New<KestovaEditorShortcut>(QStringLiteral("S"))->toJSON()->Value(QStringLiteral("key")).StringValue(),
            QStringLiteral("s"));

  // The list is emptied first so that the check does not depend on the fonts an editor starts
  // with. No fonts give an empty string, not a script that appends nothing.
  editor.Fonts()->RemoveAll();
  EXPECT_EQ(editor.getFontTags(), QString());
  editor.Fonts()->Add(QStringLiteral("Arial"));
  EXPECT_EQ(editor.getFontTags(), QStringLiteral("$('head').append('');"));
}

TEST(EditorControl, OptionsOfTheStartUpScript) {
  ProbeEditor editor;
  editor.Height(400);
  editor.Fonts()->DefaultFace(QStringLiteral("Arial"));
  editor.Fonts()->DefaultSize(14);
  QString script = editor.onSetupJavascriptFramework();
  auto options = optionsOf(script);
  // No HTML was set, and the page is given an empty paragraph instead of an empty string. Real
  // contents go through unchanged, as "abc" does further down.
  EXPECT_EQ(options->Value(QStringLiteral("value")).StringValue(), QStringLiteral("<p></p>"));
  // The page's editor gets 65 less than the control's height: 400 - 65 = 335.
  EXPECT_EQ(options->Value(QStringLiteral("height")).IntegerValue(), 335);
  EXPECT_EQ(options->Value(QStringLiteral("defaultStyle")).StringValue(),
            QStringLiteral("font-family: Arial; font-size: 14px"));
  const auto map = options->Child(QStringLiteral("fontValueMap"));
  // The named sizes are scaled from the default size of 14: medium is 14 / 16 = 0.875, and the
  // others are multiples of it. So xx-small is 0.875 * 0.5625 = 0.4921875, small is 0.875 * 0.8333
  // = 0.7291375 and xx-large is 0.875 * 2 = 1.75.
  EXPECT_DOUBLE_EQ(map->Value(QStringLiteral("medium")).DoubleValue(), 0.875);
  EXPECT_DOUBLE_EQ(map->Value(QStringLiteral("xx-small")).DoubleValue(), 0.4921875);
  EXPECT_DOUBLE_EQ(map->Value(QStringLiteral("small")).DoubleValue(), 0.7291375);
  EXPECT_DOUBLE_EQ(map->Value(QStringLiteral("xx-large")).DoubleValue(), 1.75);
  EXPECT_EQ(options->Value(QStringLiteral("rtl")).BooleanValue(), false);
  // Searched for in the script's text, with both spacings accepted, so the check does not hang on
  // how the JSON is laid out. A failure prints the first 2000 characters of the script.
  EXPECT_TRUE(script.contains(QStringLiteral("\"direction\":\"ltr\"")) ||
              script.contains(QStringLiteral("\"direction\" : \"ltr\"")))
      << script.left(2000).toStdString();
  EXPECT_EQ(options->Child(QStringLiteral("shortcuts"))->ToString(), QStringLiteral("{}"));
  EXPECT_EQ(options->Value(QStringLiteral("addTagsWhitelist")).StringValue(), QStringLiteral("*"));
  EXPECT_EQ(options->Value(QStringLiteral("tagsBlacklist")).StringValue(), QString());
  EXPECT_TRUE(script.contains(QStringLiteral("options.plugins = [];")));
  EXPECT_TRUE(script.contains(QStringLiteral("options.lang = SUNEDITOR_LANG['en'];")));
  // The toolbar's visibility is passed as a bare boolean, but the spell check as a quoted string.
  // The page function receives different types for the two, so the quotes matter.
  EXPECT_TRUE(script.contains(QStringLiteral("kestovaEditorSet('Toolbar.Visible', true);")));
  EXPECT_TRUE(script.contains(QStringLiteral("kestovaEditorSet('SpellCheck', 'true');")));

  // Stored settings before the page is ready.
  editor.setObjectName(QStringLiteral("EditorA"));
  // From here on each setting differs from its default, and the script is built a second time. A
  // value that was fixed at construction or kept from the first build would show up in the checks
  // below.
  editor.HTML(QStringLiteral("abc"));
  editor.RTL(true);
  editor.Locale(KestovaEditor::Languages::German);
  editor.Fonts()->DefaultFace(QStringLiteral("O'Font"));
  editor.Toolbar()->Visible(false);
  editor.SpellCheck(false);
  editor.SpellCheckLanguage(QStringLiteral("de_DE'x"));
  script = editor.onSetupJavascriptFramework();
  options = optionsOf(script);
  EXPECT_EQ(options->Value(QStringLiteral("value")).StringValue(), QStringLiteral("abc"));
  EXPECT_TRUE(options->Value(QStringLiteral("rtl")).BooleanValue());
  EXPECT_TRUE(script.contains(QStringLiteral("\"direction\":\"rtl\"")) ||
              script.contains(QStringLiteral("\"direction\" : \"rtl\"")));
  // The face escaped for the page, and that escape escaped again by the JSON.
  EXPECT_EQ(options->Value(QStringLiteral("defaultStyle")).StringValue(),
            QStringLiteral("font-family: O\\'Font; font-size: 14px"));
  // The four backslashes of this literal are two in the script. The JSON parser turns them into
  // one, which leaves the O\'Font that the check above reads from the parsed options.
  EXPECT_TRUE(script.contains(QStringLiteral("O\\\\'Font")));
  EXPECT_TRUE(script.contains(QStringLiteral("options.lang = SUNEDITOR_LANG['de'];")));
  EXPECT_TRUE(script.contains(QStringLiteral("var element = document.getElementById('EditorA_editor');")));
  // The element's id is the object's name plus "_editor". If the lookup finds no element, the id
  // string itself is handed to SUNEDITOR.create.
  EXPECT_TRUE(
      script.contains(QStringLiteral("  window.editor = SUNEDITOR.create((element || 'EditorA_editor'), options);")));
  EXPECT_TRUE(script.contains(QStringLiteral("kestovaEditorSet('Toolbar.Visible', false);")));
  EXPECT_TRUE(script.contains(QStringLiteral("kestovaEditorSet('SpellCheck', 'false');")));
  // The value stands between single quotes in the script, so the quote inside it needs a
  // backslash; without one the string would end after de_DE and the rest would break the script.
  EXPECT_TRUE(script.contains(QStringLiteral("kestovaEditorSet('SpellCheckLanguage', 'de_DE\\'x');")));
}

// ---------------------------------------------------------------------------
// Toolbar list
// ---------------------------------------------------------------------------

TEST(EditorControl, ButtonListAndCustomItems) {
  ProbeEditor editor;
  auto toolbar = editor.Toolbar();
  // Items 0, 1 and 2 are used below. Item 1 also needs a neighbour on each side, or the search for
  // an empty group between two commas could not match.
  ASSERT_GE(toolbar->LastIndex(), 2);
  // An emptied group stays in the list as an empty array and keeps its place, so the groups after
  // it do not move up.
  toolbar->Item(1)->RemoveAll();
  EXPECT_TRUE(editor.buttonListJSON().contains(QStringLiteral(",[],")));

  auto first = fw::New<KestovaEditorToolbarButton>(QStringLiteral("One"), KestovaEditorToolbarItem::Icons(0));
  auto second = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Two"), KestovaEditorToolbarItem::Icons(0));
  auto menu = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("Menu"), KestovaEditorToolbarItem::Icons(0));
  toolbar->Item(0)->Add(first);
  toolbar->Item(0)->Add(second);
  toolbar->Item(2)->Add(menu);
  // With a recorder set, the scripts the editor sends are collected as text, so updateToolbar can
  // be checked without a page.
  fw::ScriptRecorder recorder;
  editor.Recorder(&recorder);
  const QString script = editor.onSetupJavascriptFramework();
  // A custom item's plugin variable is a prefix plus its ID, "buttonPlugin" for a button and
  // "submenu" for a menu. The names follow the toolbar's order: both buttons of group 0, then the
  // menu of group 2. They are written without quotes because they refer to variables of the page.
  EXPECT_TRUE(script.contains(QStringLiteral("options.plugins = [buttonPlugin") + first->ID() +
                              QStringLiteral(", buttonPlugin") + second->ID() + QStringLiteral(", submenu") +
                              menu->ID() + QStringLiteral("];")));
  editor.updateToolbar();
  const QString update = recorder.Texts().last();
  EXPECT_TRUE(update.startsWith(QStringLiteral("editor.setOptions({  plugins: [buttonPlugin") + first->ID()));
  // The recorder is declared after the editor and so is destroyed before it. Detaching it here
  // keeps the editor from holding a pointer to an object that is gone.
  editor.Recorder(nullptr);

  // IDs are matched without regard to case, and each lookup finds only its own kind: a menu's ID
  // gives no button, and a button's ID gives no menu.
  EXPECT_EQ(editor.getCustomButton(first->ID().toLower()), first);
  EXPECT_EQ(editor.getCustomButton(menu->ID()), nullptr);
  EXPECT_EQ(editor.getCustomMenu(menu->ID().toUpper()), menu);
  EXPECT_EQ(editor.getCustomMenu(first->ID()), nullptr);

  toolbar->RemoveAll();
  EXPECT_EQ(editor.buttonListJSON(), QStringLiteral("[]"));
}

TEST(EditorControl, UpdateToolbarWithoutCustomItems) {
  ProbeEditor editor;
  fw::ScriptRecorder recorder;
  editor.Recorder(&recorder);
  editor.updateToolbar();
  // One update has to be one script. Plugins and button list travel in the same setOptions call,
  // and the plugin list is sent even when it is empty.
  ASSERT_EQ(recorder.Texts().size(), 1);
  EXPECT_EQ(recorder.Texts().first(), QStringLiteral("editor.setOptions({  plugins: [],  buttonList: ") +
                                          editor.buttonListJSON() + QStringLiteral("});"));
  editor.Recorder(nullptr);
}

// ---------------------------------------------------------------------------
// Page document
// ---------------------------------------------------------------------------

TEST(EditorControl, PageDocument) {
  ProbeEditor editor;
  editor.setObjectName(QStringLiteral("Editor1"));
  // Kept to compare at the end: building the header and setting custom CSS must leave what
  // Stylesheet returns as it was.
  const QString before = editor.Stylesheet();
  QString head = editor.onSetupHeader();
  EXPECT_TRUE(head.endsWith(QStringLiteral("<style id='additionalCss'></style>")));
  EXPECT_TRUE(head.contains(QStringLiteral(".dark-mode .se-toolbar.sun-editor-common")));
  // A closing style tag inside the CSS would end the element early. It is written as <\/STYLE>,
  // whatever its case, so the browser does not see an end tag there and the script tag after it
  // remains plain text of the style element.
  editor.CustomCSS(QStringLiteral("p{}</STYLE><script>x</script>"));
  head = editor.onSetupHeader();
  EXPECT_TRUE(head.contains(QStringLiteral("<style id='additionalCss'>p{}<\\/STYLE><script>x</script></style>")));
  const QString body = editor.onSetupHTML();
  EXPECT_TRUE(body.startsWith(QStringLiteral("<textarea id='Editor1_editor' style='display:none'></textarea>")));
  // The three contents sheets differ where they must.
  EXPECT_TRUE(head.contains(QStringLiteral(".sun-editor-inline table")));
  // This sheet has a border of 0px where the header has one of 1px, and it lacks the rules that
  // serve editing only. The checks hold the two apart, so a rule moved between the sheets must be
  // looked at in both.
  EXPECT_TRUE(before.contains(QStringLiteral("border: 0px solid rgb(204, 204, 204)")));
  EXPECT_FALSE(before.contains(QStringLiteral("se-show-block")));
  EXPECT_FALSE(before.contains(QStringLiteral("__se__p-neon")));
  EXPECT_TRUE(head.contains(QStringLiteral("border: 1px solid rgb(204, 204, 204)")));
  EXPECT_TRUE(head.contains(QStringLiteral("font-size: 32px")));
  EXPECT_EQ(editor.Stylesheet(), before);
}

// ---------------------------------------------------------------------------
// With the page
// ---------------------------------------------------------------------------

class EditorPageFixture : public kestova::test::WebPageTest {
 protected:
  // The palette belongs to the whole application, so a dark one left in place would reach the
  // tests that run afterwards.
  void TearDown() override {
    WebPageTest::TearDown();
    QApplication::setPalette(palette_);
  }
  // Qt works out the other colours from the one given, and the window takes it as well. The text
  // colour is set to white explicitly, which gives a clear light-on-dark pair.
  void darkPalette() {
    QPalette dark(QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // Page messages the control handed on, to check the page's own messages.
  QStringList sent;
  // Attach this after the page is ready if the messages of the start-up should stay out of the
  // log. Names beginning with "kestova-" are skipped, which lets tests send kestova-none without
  // finding it here. Missing content is logged as the word null.
  void watch(ProbeEditor* editor) {
    editor->ExecuteEvent.AddHandler([this](const QString& name, const fw::Ref<fw::JSONItem>& content) {
      if (!name.startsWith(QLatin1String("kestova-")))
        sent << name + QStringLiteral(" ") + (content ? content->ToString() : QStringLiteral("null"));
    });
  }

 private:
  // Taken when the fixture is constructed, before a test body can change the palette.
  QPalette palette_ = QApplication::palette();
};

TEST_F(EditorPageFixture, ReadySequenceInLightMode) {
  auto* editor = Add<ProbeEditor>();
  // Another control holds the focus: the handshake focuses nothing.
  auto* other = new fw::DesktopHTMLViewer;
  Window()->AddControl(other);
  Window()->Focus(other);
  QStringList events;
  editor->Ready = [&] { events << QStringLiteral("Ready"); };
  editor->ControlReady.AddHandler([&] { events << QStringLiteral("ControlReady"); });
  const QString sheet = editor->Stylesheet();
  WaitReady();
  EXPECT_EQ(editor->Stylesheet(), sheet);
  // SpellCheck appears twice, before and after SpellCheckLanguage, and both calls belong to the
  // expected order. SetFocus is absent because the other control holds the focus.
  EXPECT_EQ(editor->order, (QStringList{QStringLiteral("ReadOnly"), QStringLiteral("Padding"),
                                        QStringLiteral("SpellCheck"), QStringLiteral("SpellCheckLanguage"),
                                        QStringLiteral("SpellCheck"), QStringLiteral("Autocorrect")}));
  // The plain callback comes before the handlers of ControlReady, so whatever Ready sets up is in
  // place when they run.
  EXPECT_EQ(events, (QStringList{QStringLiteral("Ready"), QStringLiteral("ControlReady")}));
  EXPECT_EQ(text(QStringLiteral("$('.sun-editor-editable').css('padding');")), QStringLiteral("16px"));
  EXPECT_EQ(text(QStringLiteral("$('.sun-editor-editable').attr('autocorrect');")), QStringLiteral("on"));
  EXPECT_FALSE(truth(QStringLiteral("document.body.classList.contains('dark-mode');")));
  EXPECT_EQ(text(QStringLiteral("editor.core.options.codeMirror.options.theme;")), QStringLiteral("default"));
  // The print viewer is made at opening, just off the window's corner.
  ASSERT_NE(editor->PrintViewer(), nullptr);
  // The viewer covers 10 pixels from -9, so its right edge is at 1 and a single column lies inside
  // the window.
  EXPECT_EQ(editor->PrintViewer()->Width(), 10);
  EXPECT_EQ(editor->PrintViewer()->Left(), -9);

  // The document: dark rules present but idle, 19 packs, the text area.
  EXPECT_TRUE(truth(QStringLiteral("Object.keys(SUNEDITOR_LANG).length == 19;")));
  EXPECT_EQ(text(QStringLiteral("SUNEDITOR_LANG['ua'].toolbar.save;")), QStringLiteral("Зберегти"));
  // The expected colour is sent through the page as a string literal, so both sides of the
  // comparison come back by the same way.
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(document.querySelector('.se-toolbar')).backgroundColor;")),
            text(QStringLiteral("'rgb(250, 250, 250)';")));
  // The text area must sit directly inside the element that carries the control's name as its id;
  // its own id is that name plus "_editor".
  EXPECT_TRUE(truth(QStringLiteral("document.getElementById('") + editor->Name() +
                    QStringLiteral("_editor').parentElement.id == '") + editor->Name() + QStringLiteral("';")));
}

TEST_F(EditorPageFixture, DarkModeAndFocusAtTheHandshake) {
  // Comes before the editor is added, so the palette is already dark when the page is built and
  // when the handshake runs.
  darkPalette();
  auto* editor = Add<ProbeEditor>();
  // Both events go into the log of the setters, as separate lists could not show whether an event
  // came before or after a setter.
  editor->Ready = [&] { editor->order << QStringLiteral("Ready"); };
  editor->ControlReady.AddHandler([&] { editor->order << QStringLiteral("ControlReady"); });
  Window()->Focus(editor);
  WaitReady();
  EXPECT_TRUE(truth(QStringLiteral("document.body.classList.contains('dark-mode');")));
  EXPECT_EQ(text(QStringLiteral("editor.core.options.codeMirror.options.theme;")), QStringLiteral("lesser-dark"));
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(document.querySelector('.se-toolbar')).backgroundColor;")),
            QStringLiteral("rgb(34, 34, 34)"));
  // Earlier focus changes aside, the handshake ends: Autocorrect, SetFocus, Ready, ControlReady.
  EXPECT_EQ(editor->order.mid(editor->order.indexOf(QStringLiteral("Autocorrect"))),
            (QStringList{QStringLiteral("Autocorrect"), QStringLiteral("SetFocus"), QStringLiteral("Ready"),
                         QStringLiteral("ControlReady")}));
}

TEST_F(EditorPageFixture, AFailingStepStillGivesControlReady) {
  auto* editor = Add<ProbeEditor>();
  editor->failPadding = true;
  bool ready = false;
  editor->Ready = [&] { ready = true; };
  WaitReady();  // fails the test without ControlReady
  EXPECT_TRUE(ready);
  // Autocorrect comes after Padding in the sequence, so its entry proves that the failure ended
  // one step and not the rest.
  EXPECT_TRUE(editor->order.contains(QStringLiteral("Autocorrect")));
  bool reported = false;
  // The exception must not vanish: its text is expected among the messages, at level 2.
  for (const auto& m : TakeMessages())
    if (m.level == 2 && m.text.contains(QLatin1String("padding refused"))) reported = true;
  EXPECT_TRUE(reported);
  // The loading cover has to go even after a failed step, or the user would be left with an editor
  // that cannot be reached.
  EXPECT_EQ(text(QStringLiteral("$('#loader').css('display');")), QStringLiteral("none"));
}

TEST_F(EditorPageFixture, PageEvents) {
  auto* editor = Add<ProbeEditor>();
  auto* other = new fw::DesktopHTMLViewer;
  Window()->AddControl(other);
  WaitReady();
  QStringList raised;
  editor->Changed = [&] { raised << QStringLiteral("Changed"); };
  editor->SelectionChanged = [&] { raised << QStringLiteral("SelectionChanged"); };
  editor->ViewChanged = [&] { raised << QStringLiteral("ViewChanged"); };
  editor->SaveButtonPressed = [&] { raised << QStringLiteral("Save"); };
  editor->ShortcutPressed = [&](const fw::Ref<KestovaEditorShortcut>&) { raised << QStringLiteral("Shortcut"); };
  editor->CustomMenuSelected = [&](const fw::Ref<KestovaEditorToolbarMenu>&, const QString& v) {
    raised << QStringLiteral("Menu ") + v;
  };
  int focusIn = 0;
  editor->FocusReceived = [&] { ++focusIn; };
  // Hands back the events so far and leaves the list empty, so each check sees only what happened
  // since the one before.
  auto take = [&] { return std::exchange(raised, {}); };

  Send(QStringLiteral("OnChange"), QStringLiteral("[]"));
  EXPECT_EQ(take(), QStringList{QStringLiteral("Changed")});
  // A selection report raises the event only if it differs from the last one. [0,0] equals the
  // starting state and raises nothing, [5,0] sent twice raises one event, and [5,2] raises another
  // because a change in the second number is enough.
  Send(QStringLiteral("onSelChange"), QStringLiteral("[0,0]"));
  EXPECT_EQ(take(), QStringList());
  Send(QStringLiteral("onSelChange"), QStringLiteral("[5,0]"));
  Send(QStringLiteral("onSelChange"), QStringLiteral("[5,0]"));
  EXPECT_EQ(take(), QStringList{QStringLiteral("SelectionChanged")});
  Send(QStringLiteral("onSelChange"), QStringLiteral("[5,2]"));
  EXPECT_EQ(take(), QStringList{QStringLiteral("SelectionChanged")});

  // Wrong shapes are dropped without a word, also null and objects.
  auto menu = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("Menu"), KestovaEditorToolbarItem::Icons(0));
  // The menu is really in the toolbar, so the message that carries its ID alone is dropped for its
  // missing second value and not for an unknown ID.
  editor->Toolbar()->Item(0)->Add(menu);
  Send(QStringLiteral("onSelChange"), QStringLiteral("[3]"));
  Send(QStringLiteral("customSubmenu"), QStringLiteral("['") + menu->ID() + QStringLiteral("']"));
  for (const char* name :
       {"onShortcutKey", "customButtonAction", "customSubmenu", "onViewChange", "onSelChange", "onTabPressed"}) {
    Send(QLatin1String(name), QStringLiteral("null"));
    Send(QLatin1String(name), QStringLiteral("{a: 1}"));
  }
  EXPECT_EQ(take(), QStringList());
  // The ID is found in lower case too, and the chosen value arrives with its markup untouched. A
  // handler that displays it has to treat it as HTML source.
  Send(QStringLiteral("customSubmenu"), QStringLiteral("['") + menu->ID().toLower() + QStringLiteral("', '<b>x</b>']"));
  EXPECT_EQ(take(), QStringList{QStringLiteral("Menu <b>x</b>")});

  // Shortcuts: an unknown id nothing, one shortcut registered twice two events.
  auto shortcut = fw::New<KestovaEditorShortcut>(QStringLiteral("k"));
  editor->RegisterShortcut(shortcut);
  // Registering does not remove duplicates: the same shortcut is held twice, and one key message
  // then raises the event once for each entry.
  editor->RegisterShortcut(shortcut);
  Send(QStringLiteral("onShortcutKey"), QStringLiteral("['nosuchid']"));
  EXPECT_EQ(take(), QStringList());
  Send(QStringLiteral("onShortcutKey"), QStringLiteral("['") + shortcut->id() + QStringLiteral("']"));
  EXPECT_EQ(take(), (QStringList{QStringLiteral("Shortcut"), QStringLiteral("Shortcut")}));

  // The view, reported twice the same.
  Send(QStringLiteral("onViewChange"), QStringLiteral("[true]"));
  Send(QStringLiteral("onViewChange"), QStringLiteral("[true]"));
  EXPECT_EQ(take(), (QStringList{QStringLiteral("ViewChanged"), QStringLiteral("ViewChanged")}));
  EXPECT_EQ(editor->LastView(), KestovaEditor::Views::Code);

  // The state's own save report raises nothing, even 50 ms late; the next
  // save (the toolbar's action) raises one.
  Eval(
      QStringLiteral("var sendNow = triggerServerEvent;window.triggerServerEvent = function(n, c) {"
                     "if (n == 'onSave') setTimeout(function() { sendNow(n, c); }, 50); else sendNow(n, c); };true;"));
  editor->State()->Reset();
  // The mark stays pending until the delayed report has come in. Only then does an empty event
  // list prove that the report was swallowed, not that it was still on its way.
  EXPECT_TRUE(WaitUntil([&] { return !editor->State()->SaveMarkPending(); }));
  EXPECT_EQ(take(), QStringList());
  Eval(QStringLiteral("editor.core.actionCall('save');true;"));
  EXPECT_TRUE(WaitUntil([&] { return !raised.isEmpty(); }));
  EXPECT_EQ(take(), QStringList{QStringLiteral("Save")});

  // Tab keys move the window's focus. Each focus is waited for as the page
  // has it too: focusing the editor sends its page a focus script, and one
  // still on its way would take the focus back after the next move.
  const auto focusedOn = [&](fw::DesktopUIControl* control) {
    // Both sides must agree: the window names the control as focused, and the page has the focus
    // exactly when that control is the editor.
    return WaitUntil([&] {
      return Window()->Focus() == control && truth(QStringLiteral("document.hasFocus();")) == (control == editor);
    });
  };
  Window()->Focus(editor);
  ASSERT_TRUE(focusedOn(editor));
  Send(QStringLiteral("onTabPressed"), QStringLiteral("[false]"));
  ASSERT_TRUE(focusedOn(other));
  Window()->Focus(other);
  ASSERT_TRUE(focusedOn(other));
  Send(QStringLiteral("onTabPressed"), QStringLiteral("[true]"));  // from the editor's page, but the window moves
  EXPECT_TRUE(focusedOn(editor));

  // Two focus-ins in a row raise one FocusReceived.
  Eval(QStringLiteral("document.body.onblur();true;"));
  Send(QStringLiteral("kestova-none"), QStringLiteral("[]"));
  const int before = focusIn;
  Eval(QStringLiteral("document.body.onfocus();document.body.onfocus();true;"));
  Send(QStringLiteral("kestova-none"), QStringLiteral("[]"));
  // Only the difference counts, as the focus moves earlier in this test have raised the event too.
  EXPECT_EQ(focusIn - before, 1);
}

TEST_F(EditorPageFixture, CallbacksInThePage) {
  auto* editor = Add<ProbeEditor>();
  // "F" and "f" become the same key once lowered, so a and b are two shortcuts on one combination,
  // and a single key press must report both.
  auto a = fw::New<KestovaEditorShortcut>(QStringLiteral("F"));
  a->ControlKey(true);
  auto b = fw::New<KestovaEditorShortcut>(QStringLiteral("f"));
  b->ControlKey(true);
  auto save = fw::New<KestovaEditorShortcut>(QStringLiteral("S"));
  save->ControlKey(true);
  editor->RegisterShortcut(a);
  editor->RegisterShortcut(b);
  editor->RegisterShortcut(save);
  QStringList shortcutIds;
  editor->ShortcutPressed = [&](const fw::Ref<KestovaEditorShortcut>& s) { shortcutIds << s->id(); };
  int tabs = 0;
  QList<bool> tabDirections;
  WaitReady();
  // The set-up's delayed resize switches a code view off and on again; a
  // timer set now runs after it.
  Eval(
      QStringLiteral("window.kestovaSettled = false;"
                     "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
  ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("window.kestovaSettled;")); }));
  // The page's own messages, whoever handles them.
  Eval(
      QStringLiteral("window.sentLog = [];var send = triggerServerEvent;"
                     "window.triggerServerEvent = function(n, c) { sentLog.push(n + ' ' + JSON.stringify(c)); "
                     "return send(n, c); };true;"));
  const auto pageSent = [&] {
    // Reading also empties the page's log, so each call returns only the messages since the last
    // one.
    const QString log = text(QStringLiteral("var l = sentLog.join('|'); sentLog = []; l;"));
    QStringList names;
    for (const QString& line : log.split(QLatin1Char('|'), Qt::SkipEmptyParts))
      // Selection reports follow every focus change; other tests cover them.
      if (!line.startsWith(QLatin1String("kestova-")) && !line.startsWith(QLatin1String("onSelChange"))) names << line;
    return names;
  };
  auto key = [&](const QString& init) {
    Dispatch(QStringLiteral(".sun-editor-editable"), QStringLiteral("keydown"), init);
    // A neutral message follows the key event, so that the messages caused by the key have been
    // handled before the caller checks for them.
    Send(QStringLiteral("kestova-none"), QStringLiteral("[]"));
  };
  (void)tabs;
  (void)tabDirections;

  // Synthetic key events carry no `which`: Tab goes to the callback directly.
  const auto tab = [&](bool shift) {
    return text(QStringLiteral("var prevented = false;"
                               "var answer = editor.onKeyDown({which: 9, key: 'Tab', ctrlKey: true, shiftKey: ") +
                (shift ? QStringLiteral("true") : QStringLiteral("false")) +
                QStringLiteral(", altKey: false, metaKey: false, preventDefault: function() { prevented = true; }}, "
                               "editor.core);String(answer) + ' ' + prevented;"));
  };
  EXPECT_EQ(tab(false), QStringLiteral("false true"));
  EXPECT_EQ(tab(true), QStringLiteral("false true"));
  EXPECT_EQ(pageSent(), (QStringList{QStringLiteral("onTabPressed [false]"), QStringLiteral("onTabPressed [true]")}));
  EXPECT_FALSE(text(QStringLiteral("editor.getContents(true);")).contains(QLatin1Char('\t')));
  sent.clear();

  key(QStringLiteral("{\"key\": \"f\", \"keyCode\": 70, \"which\": 70, \"ctrlKey\": true}"));
  key(QStringLiteral("{\"key\": \"F\", \"keyCode\": 70, \"which\": 70, \"ctrlKey\": true}"));
  // Each press reports a and then b, in order of registration, and the capital letter makes no
  // difference: two presses give four entries.
  EXPECT_EQ(shortcutIds, (QStringList{a->id(), b->id(), a->id(), b->id()}));
  shortcutIds.clear();
  key(QStringLiteral("{\"key\": \"s\", \"keyCode\": 83, \"which\": 83, \"ctrlKey\": true}"));
  // Shift is held here but is not part of the registered shortcut, so this press reports nothing
  // and the one before it accounts for the single entry. Modifiers must match exactly.
  key(QStringLiteral("{\"key\": \"S\", \"keyCode\": 83, \"which\": 83, \"ctrlKey\": true, \"shiftKey\": true}"));
  EXPECT_EQ(shortcutIds, QStringList{save->id()});
  shortcutIds.clear();
  pageSent();

  // Style changes only: no key is reported in the editing area; the code view still sends Tab.
  editor->AllowStyleChangesOnly(true);
  // The answer is now true while the browser's action is still suppressed, and the empty log below
  // shows that Tab was not reported.
  EXPECT_EQ(tab(false), QStringLiteral("true true"));
  key(QStringLiteral("{\"key\": \"f\", \"ctrlKey\": true}"));
  Send(QStringLiteral("kestova-none"), QStringLiteral("[]"));
  EXPECT_EQ(pageSent(), QStringList());
  EXPECT_TRUE(shortcutIds.isEmpty());
  // The code view's editor is made anew by each option change; the switch
  // to the code view listens on the current one.
  Eval(QStringLiteral("editor.core.toggleCodeView();true;"));
  // The signal goes straight to the handlers of the code view's present editor, with 9 as the code
  // for Tab. It must follow the toggle, because that is what attaches the listener.
  Eval(
      QStringLiteral("CodeMirror.signal(editor.core.options.codeMirrorEditor, 'keydown', "
                     "editor.core.options.codeMirrorEditor, {which: 9, shiftKey: false, ctrlKey: true, "
                     "preventDefault: function(){}});true;"));
  EXPECT_EQ(pageSent(), (QStringList{QStringLiteral("onViewChange [true]"), QStringLiteral("onTabPressed [false]")}));

  // The paste filter.
  const std::pair<const char*, const char*> pastes[] = {
      {"Hello<strong>World</strong>!", "Hello <strong>World</strong> !"},
      {"<span>x</span>", " <span>x</span> "},
      {"a <i>b</i> c", "a <i>b</i> c"},
      {"1<sub>2</sub>", "1 <sub>2</sub>"},
  };
  // The samples are placed between single quotes in the script, so a new one must not contain a
  // single quote.
  for (const auto& [in, out] : pastes)
    EXPECT_EQ(
        text(QStringLiteral("editor.onPaste(null, '") + QLatin1String(in) + QStringLiteral("', 0, editor.core);")),
        QLatin1String(out))
        << in;
}

TEST_F(EditorPageFixture, CustomCSSNeverLeavesItsElement) {
  auto* editor = Add<ProbeEditor>();
  const QString css = QStringLiteral("p{}</style><script>triggerServerEvent('x',[])</script>");
  // Set before the page exists, so this value takes the way through the page's head, while the
  // second call below takes the way through a script on the live page.
  editor->CustomCSS(css);
  WaitReady();
  watch(editor);
  // Built into the head, then set again as text by the set-up: the text
  // stays a rule text, its script never ran.
  EXPECT_EQ(text(QStringLiteral("document.getElementById('additionalCss').textContent;")), css);
  editor->CustomCSS(css);
  Send(QStringLiteral("kestova-none"), QStringLiteral("[]"));
  // Had the script inside the CSS run, its message "x" would be in this list.
  EXPECT_EQ(sent, QStringList());
  EXPECT_EQ(text(QStringLiteral("document.getElementById('additionalCss').textContent;")), css);
  EXPECT_EQ(text(QStringLiteral("document.querySelectorAll('#additionalCss').length;")), QStringLiteral("1"));
}

TEST_F(EditorPageFixture, LocaleAndToolbarInThePage) {
  auto* editor = Add<ProbeEditor>();
  editor->Locale(KestovaEditor::Languages::Ukrainian);
  WaitReady();
  EXPECT_EQ(text(QStringLiteral("editor.core.lang.toolbar.save;")), QStringLiteral("Зберегти"));
  // Changing the toolbar's model is enough to redraw the live page: the buttons are gone without a
  // call to updateToolbar in the test.
  editor->Toolbar()->RemoveAll();
  EXPECT_EQ(text(QStringLiteral("document.querySelectorAll('.se-toolbar button').length;")), QStringLiteral("0"));
}

}  // namespace
