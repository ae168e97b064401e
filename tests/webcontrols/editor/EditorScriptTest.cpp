// The editor models without a page: the exact scripts they send (through
// the viewer's script recorder), the notifications they make (the host's
// call log), their JSON forms, and what they do unlinked.

#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/support/FakeClock.h"
#include "tests/webcontrols/editor/EditorTestHost.h"
#include "webcontrols/editor/KestovaEditorShortcut.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;

namespace {

// The installed families every test sees, in the platform's (unsorted)
// order, with two vertical-writing variants.
const QStringList kFamilies = {QStringLiteral("Verdana"),     QStringLiteral("@MS Gothic"),
                               QStringLiteral("Arial"),       QStringLiteral("courier New"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("@Vertical")};

// Builds the exact text of a history question. The test continues the open var list, so it must
// begin by naming result and end with a semicolon. The closing expression turns result into the
// '1' or '0' that the C++ side reads.
QString historyQuestion(const char* test) {
  return QStringLiteral(
             "var stackLength = kestovaEditorHistoryLength(editor),"
             "    stackPosition = editor.core.history.getCurrentIndex(),") +
         QString::fromUtf8(test) + QStringLiteral("result == true ? '1' : '0';");
}
// At position 0 there is no earlier entry to go back to, so undo needs a position above 0 as well
// as a stack that is not empty.
const QString kCanUndo = historyQuestion("    result = (stackLength > 0 && stackPosition > 0);");
// The last entry sits at length - 1. With three entries, position 1 can be redone (1 < 2) but
// position 2 cannot (2 < 2 is false).
const QString kCanRedo = historyQuestion("    result = (stackLength > 0 && stackPosition < stackLength - 1);");
// The log call is part of the text the model sends. BooleanQuestions compares whole scripts, so
// this constant must match the model to the character.
const QString kIsDirty =
    QStringLiteral("console.log('getting state');editor.core._variable.isChanged == true ? '1' : '0';");
// An empty computed value falls back to 1.0, which toString writes as '1'. The ScriptFallback case
// of LineHeightReads feeds that answer.
const QString kLineHeightQuestion = QStringLiteral(
    "var $element = $('.sun-editor-editable'),  value = $element.css('line-height') || 1.0;value.toString(10);");
// The second question of a line height read, sent only when the first answer is in pixels and has
// to be divided by the font size.
const QString kFontSizeQuestion = QStringLiteral("$('.sun-editor-editable').css('font-size') || '';");

// A host that is never shown: its scripts go to the recorder, and the
// option rebuilds it sends wait in its buffer.
class EditorScriptTest : public ::testing::Test {
 protected:
  // The families are replaced before the host is made, so that its fonts model starts from
  // kFamilies and not from whatever the test machine has installed. Index checks such as
  // LastIndex() == 3 rest on this.
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(kFamilies);
    host = std::make_unique<EditorTestHost>();
    host->Recorder(&recorder);
  }
  // The host goes while the replaced families are still in force, and only then is the earlier
  // list put back for other tests. A test may already have reset the host; resetting an empty
  // pointer does nothing.
  void TearDown() override {
    host.reset();
    fw::System::SetFontList(previousFonts_);
  }
  // The scripts and calls so far, which are then forgotten.
  QStringList takeScripts() {
    // The texts are copied before the clear, so each call returns only what was sent since the
    // last one. A test that skips a take will find the earlier scripts in its next check.
    QStringList texts = recorder.Texts();
    recorder.Clear();
    return texts;
  }
  // Reads through the host, so it must not be called once a test has reset it. The exchange leaves
  // an empty log behind.
  QStringList takeCalls() { return std::exchange(host->calls, {}); }

  // Declared before the host so that it is destroyed after it: the host is given this object's
  // address in SetUp. It can also still be read after a test has destroyed the host.
  fw::ScriptRecorder recorder;
  std::unique_ptr<EditorTestHost> host;

 private:
  // What SetFontList returned for the setting it replaced. TearDown hands it back unchanged, an
  // empty optional included.
  std::optional<QStringList> previousFonts_;
};

// ---- Notices and history

struct RunCase {
  const char* name;
  std::function<void(EditorTestHost&)> operation;
  // The complete script expected, compared character for character, so any change in the model's
  // spacing or escaping fails the case.
  const char* script;
};

// Joins the fixture with the case parameter, so every case gets a new host and an empty recorder.
class RunScripts : public EditorScriptTest, public ::testing::WithParamInterface<RunCase> {};

// The operation must give exactly one script and one "run" entry. An update notification in place
// of the run, or a second script, would fail the list comparisons.
TEST_P(RunScripts, SendOneScriptDirectly) {
  GetParam().operation(*host);
  EXPECT_EQ(takeScripts(), QStringList{QString::fromUtf8(GetParam().script)});
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("run")});
  ASSERT_EQ(recorder.Scripts().size(), 0u);
}

// Show closes open submenus and controllers before it opens the notice. Its text has both kinds of
// quote and the backslash escaped, and the lone newline goes out as \r\n. Line heights are written
// with one or two decimals and always with a point: 2 becomes '2.0' and 1.333 becomes '1.33'.
INSTANTIATE_TEST_SUITE_P(
    Editor, RunScripts,
    ::testing::Values(
        RunCase{"Show", [](EditorTestHost& h) { h.alert->Show(QStringLiteral("It's \"done\" in C:\\temp\nnow")); },
                "editor.core.submenuOff();editor.core.controllersOff();"
                "editor.noticeOpen('It\\'s \\\"done\\\" in C:\\\\temp\\r\\nnow');"},
        RunCase{"Hide", [](EditorTestHost& h) { h.alert->Hide(); }, "editor.noticeClose();"},
        RunCase{"Undo", [](EditorTestHost& h) { h.history->Undo(); }, "editor.core.history.undo();"},
        RunCase{"Redo", [](EditorTestHost& h) { h.history->Redo(); }, "editor.core.history.redo();"},
        RunCase{"HistoryReset", [](EditorTestHost& h) { h.history->Reset(); }, "editor.core.history.reset(true);"},
        RunCase{"StateReset", [](EditorTestHost& h) { h.state->Reset(); }, "editor.core.actionCall('save');"},
        RunCase{"LineHeight15", [](EditorTestHost& h) { h.fonts->DefaultLineHeight(1.5); },
                "kestovaEditorSet('DefaultLineHeight', '1.5');"},
        RunCase{"LineHeight2", [](EditorTestHost& h) { h.fonts->DefaultLineHeight(2); },
                "kestovaEditorSet('DefaultLineHeight', '2.0');"},
        RunCase{"LineHeight1333", [](EditorTestHost& h) { h.fonts->DefaultLineHeight(1.333); },
                "kestovaEditorSet('DefaultLineHeight', '1.33');"}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuestionCase {
  const char* name;
  std::function<bool(EditorTestHost&)> question;
  // Points at one of the script constants above, which live as long as the program, so the
  // parameter owns nothing.
  const QString* script;
};

class BooleanQuestions : public EditorScriptTest, public ::testing::WithParamInterface<QuestionCase> {};

// The same script is answered first with 1 and then with 0, the later answer taking the place of
// the earlier. Nothing is taken in between, so the recorder must hold both askings: the model asks
// the page anew each time and keeps no earlier answer.
TEST_P(BooleanQuestions, AskThePageAndReadItsOneOrZero) {
  const QString& script = *GetParam().script;
  recorder.Answer(script, Variant(QStringLiteral("1")));
  EXPECT_TRUE(GetParam().question(*host));
  recorder.Answer(script, Variant(QStringLiteral("0")));
  EXPECT_FALSE(GetParam().question(*host));
  ASSERT_EQ(recorder.Scripts().size(), 2u);
  for (const fw::ScriptRecorder::Script& s : recorder.Scripts()) {
    EXPECT_EQ(s.text, script);
    // The method returns the page's answer as its own result, so it has to wait for the script.
    EXPECT_TRUE(s.sync);
    EXPECT_FALSE(s.wrapped);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, BooleanQuestions,
    ::testing::Values(QuestionCase{"CanUndo", [](EditorTestHost& h) { return h.history->CanUndo(); }, &kCanUndo},
                      QuestionCase{"CanRedo", [](EditorTestHost& h) { return h.history->CanRedo(); }, &kCanRedo},
                      QuestionCase{"IsDirty", [](EditorTestHost& h) { return h.state->IsDirty(); }, &kIsDirty}),
    [](const auto& info) { return std::string(info.param.name); });

// A reset makes the page report a save, which must be told apart from one the user asked for.
// Reset leaves a mark, and the first TakeSaveMark uses it up, so a second report counts as the
// user's again.
TEST_F(EditorScriptTest, StateResetMarksTheNextSaveReportAsItsOwnOnly) {
  kestova::test::FakeClockScope clock(5'000'000.75);
  EXPECT_EQ(host->state->lastReset(), 0);
  EXPECT_FALSE(host->state->TakeSaveMark());  // a save before any reset is the user's

  host->state->Reset();
  // The fraction is cut off, not rounded: 5'000'000.75 reads as 5'000'000, where rounding would
  // give 5'000'001.
  EXPECT_EQ(host->state->lastReset(), 5'000'000);
  EXPECT_TRUE(host->state->SaveMarkPending());
  // The mark has no time limit. A minute later it is still pending, and only taking it clears it.
  clock.Advance(60'000);  // however long the report takes
  EXPECT_TRUE(host->state->TakeSaveMark());
  EXPECT_FALSE(host->state->TakeSaveMark());
  EXPECT_FALSE(host->state->SaveMarkPending());
}

// ---- Unlinked models

TEST_F(EditorScriptTest, UnlinkedModelsAnswerFallbacksAndSendNothing) {
  auto alert = fw::New<KestovaEditorAlert>();
  auto history = fw::New<KestovaEditorHistory>();
  auto state = fw::New<KestovaEditorState>();
  auto fonts = fw::New<KestovaEditorFonts>();
  auto styles = fw::New<KestovaEditorStyles>();
  auto templates = fw::New<KestovaEditorTemplates>();
  const auto style = fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Paragraph, QStringLiteral("p"),
                                                 QStringLiteral("P"), QStringLiteral("margin: 0"));

  alert->Show(QStringLiteral("x"));
  alert->Hide();
  EXPECT_FALSE(history->CanUndo());
  EXPECT_FALSE(history->CanRedo());
  history->Undo();
  history->Redo();
  history->Reset();
  EXPECT_FALSE(state->IsDirty());
  // Without an editor no save is sent, so Reset must leave neither a time nor a mark. A mark left
  // pending here would have no report to belong to.
  state->Reset();
  EXPECT_EQ(state->lastReset(), 0);
  EXPECT_FALSE(state->SaveMarkPending());
  // Without a page the answer is 0.0, which differs from the 1.0 that a linked model gives when
  // the page's answer holds no usable factor.
  EXPECT_EQ(fonts->DefaultLineHeight(), 0.0);
  fonts->DefaultLineHeight(2);
  fonts->DefaultFace(QStringLiteral("Arial"));
  fonts->DefaultSize(12);
  fonts->Add(QStringLiteral("Gentium"), QStringLiteral("<style>a</style>"));
  fonts->Remove(0);
  fonts->LineHeights()->Add(fw::New<KestovaEditorLineHeight>(QStringLiteral("Wide"), 2.5));
  fonts->LineHeights()->Remove(0);
  styles->Add(style);
  styles->load(style);
  styles->Remove(0);
  styles->Add(style);
  styles->RemoveAll();
  templates->Add(fw::New<KestovaEditorTemplate>(QStringLiteral("a"), QStringLiteral("b")));
  templates->Remove(0);
  templates->RemoveAll();
  fonts->RemoveAll();
  fonts->LineHeights()->RemoveAll();

  // Their own data changed all the same.
  EXPECT_EQ(fonts->DefaultFace(), QStringLiteral("Arial"));
  // The markup outlives the face it came with: RemoveAll has emptied the list of names, yet the
  // tags are still there.
  EXPECT_EQ(fonts->getFontTags(), QStringLiteral("<style>a</style>"));
  // LastIndex is the count less one, so -1 means an empty list.
  EXPECT_EQ(styles->LastIndex(), -1);
  EXPECT_TRUE(recorder.Scripts().empty());
  EXPECT_TRUE(host->calls.isEmpty());
}

// The references keep both models alive after the host is destroyed. The host's end must clear
// their parent pointer, since a later call would otherwise reach through it into freed memory.
TEST_F(EditorScriptTest, ModelsOutlivingTheirEditorActUnlinked) {
  fw::Ref<KestovaEditorHistory> history = host->history;
  fw::Ref<KestovaEditorTemplates> templates = host->templates;
  ASSERT_EQ(history->mParent(), host.get());
  host.reset();
  EXPECT_EQ(history->mParent(), nullptr);
  EXPECT_FALSE(history->CanUndo());
  templates->RemoveAll();  // would notify a gone editor
  EXPECT_TRUE(recorder.Scripts().empty());
}

// ---- Fonts

TEST_F(EditorScriptTest, FontsStartWithTheSortedFamiliesAndFixedDefaults) {
  KestovaEditorFonts* fonts = host->fonts;
  // The sort ignores case: "courier New" comes between Arial and DejaVu Sans, where a plain sort
  // by character code would put it after Verdana. The two names starting with @ are left out, so
  // six families give four entries, indexes 0 to 3.
  EXPECT_EQ(fonts->namesToJSON()->ToString(), QStringLiteral(R"(["Arial","courier New","DejaVu Sans","Verdana"])"));
  EXPECT_EQ(fonts->sizesToJSON()->ToString(), QStringLiteral("[8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72]"));
  EXPECT_EQ(fonts->LineHeights()->toJSON()->ToString(),
            QStringLiteral(R"([{"text":"Half","value":0.5},{"text":"Single","value":1.0},)"
                           R"({"text":"Double","value":2.0},{"text":"Triple","value":3.0}])"));
  // The default face need not be in the list; Helvetica is not among the families set up here.
  EXPECT_EQ(fonts->DefaultFace(), QStringLiteral("Helvetica"));
  EXPECT_EQ(fonts->DefaultSize(), 10);
  EXPECT_EQ(fonts->getFontTags(), QString());
  EXPECT_TRUE(takeCalls().isEmpty());  // construction and linking send nothing
}

struct FontAddCase {
  const char* name;
  const char* face;
  const char* markup;
  int index;  // where the face lands; -1 when refused
  // In the order they must happen: the run that loads the markup comes before the notification
  // that rebuilds the font menu.
  QStringList calls;
  const char* script;  // the head script, or nullptr
};

class FontAdds : public EditorScriptTest, public ::testing::WithParamInterface<FontAddCase> {};

// A refused face must leave no trace: the names stay as they were, and its markup is neither sent
// nor kept. An accepted one makes the four families five, hence LastIndex 4.
TEST_P(FontAdds, PlaceTheFaceLoadItsMarkupAndNotifyOnce) {
  const FontAddCase& c = GetParam();
  const QString before = host->fonts->namesToJSON()->ToString();
  host->fonts->Add(QString::fromUtf8(c.face), QString::fromUtf8(c.markup));
  EXPECT_EQ(takeCalls(), c.calls);
  EXPECT_EQ(takeScripts(), c.script ? QStringList{QString::fromUtf8(c.script)} : QStringList{});
  if (c.index < 0) {
    EXPECT_EQ(host->fonts->namesToJSON()->ToString(), before);
    EXPECT_EQ(host->fonts->getFontTags(), QString());
  } else {
    EXPECT_EQ(host->fonts->Item(c.index), QString::fromUtf8(c.face));
    EXPECT_EQ(host->fonts->LastIndex(), 4);
    EXPECT_EQ(host->fonts->getFontTags(), QString::fromUtf8(c.markup));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, FontAdds,
    ::testing::Values(FontAddCase{"EmptyName", "", "<style>x</style>", -1, {}, nullptr},
                      FontAddCase{"ListedInAnotherCase", "arial", "<style>x</style>", -1, {}, nullptr},
                      FontAddCase{"NewWithoutMarkup", "Consolas", "", 1, {QStringLiteral("updateFonts")}, nullptr},
                      FontAddCase{"NewWithMarkup",
                                  "Zilla Slab",
                                  "<link rel='stylesheet' href=\"zilla.css\">",
                                  4,
                                  {QStringLiteral("run"), QStringLiteral("updateFonts")},
                                  "$('head').append('\\u003clink rel=\\'stylesheet\\' href=\\\"zilla.css\\\">');"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no page to send it to, the markup is still collected, joined without a separator.
TEST_F(EditorScriptTest, MarkupGivenWhileUnlinkedIsKeptInCallOrder) {
  auto fonts = fw::New<KestovaEditorFonts>();
  fonts->Add(QStringLiteral("Alpha"), QStringLiteral("<style>A</style>"));
  fonts->Add(QStringLiteral("Beta"), QStringLiteral("<style>B</style>"));
  EXPECT_EQ(fonts->getFontTags(), QStringLiteral("<style>A</style><style>B</style>"));
}

TEST_F(EditorScriptTest, FontIndexesOutsideTheListReadEmptyAndRemoveNothing) {
  KestovaEditorFonts* fonts = host->fonts;
  // One below and one past the valid range 0 to 3. Neither may remove anything or notify.
  for (int64_t index : {int64_t(-1), fonts->LastIndex() + 1}) {
    EXPECT_EQ(fonts->Item(index), QString()) << index;
    fonts->Remove(index);
    EXPECT_EQ(fonts->LastIndex(), 3) << index;
  }
  EXPECT_TRUE(takeCalls().isEmpty());
  fonts->Remove(0);
  // The faces after the removed one move up, so the old index 1 is now 0.
  EXPECT_EQ(fonts->Item(0), QStringLiteral("courier New"));
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("updateFonts")});
}

TEST_F(EditorScriptTest, FontRemoveAllKeepsMarkupAndSizes) {
  KestovaEditorFonts* fonts = host->fonts;
  fonts->Add(QStringLiteral("Gentium"), QStringLiteral("<style>g</style>"));
  // Drops the two calls made by Add, so that the last check sees RemoveAll's single notification
  // alone.
  takeCalls();
  fonts->RemoveAll();
  EXPECT_EQ(fonts->LastIndex(), -1);
  // An empty list is written as an empty object, not as an empty array. Sizes, line heights,
  // styles and templates do the same.
  EXPECT_EQ(fonts->namesToJSON()->ToString(), QStringLiteral("{}"));
  EXPECT_EQ(fonts->getFontTags(), QStringLiteral("<style>g</style>"));
  EXPECT_EQ(fonts->Sizes().size(), 16u);
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("updateFonts")});
}

// The setters do not compare with the old value: the first two calls set what is already there and
// still notify. No script goes out, because the rebuild waits in the host's buffer.
TEST_F(EditorScriptTest, DefaultFaceAndSizeNotifyEvenWhenUnchanged) {
  host->fonts->DefaultSize(10);
  host->fonts->DefaultFace(QStringLiteral("Helvetica"));
  host->fonts->DefaultSize(14);
  EXPECT_EQ(host->fonts->DefaultSize(), 14);
  EXPECT_EQ(takeCalls(), QStringList(3, QStringLiteral("updateFonts")));
  EXPECT_TRUE(takeScripts().isEmpty());
}

TEST_F(EditorScriptTest, SizesFollowTheCallersArray) {
  // Sizes() gives access to the model's own array, so the model cannot notice a change made
  // through it. The sixteen sizes become seventeen, with 96 at index 16.
  host->fonts->Sizes().push_back(96);
  const fw::Ref<fw::JSONItem> sizes = host->fonts->sizesToJSON();
  ASSERT_EQ(sizes->Count(), 17);
  EXPECT_EQ(sizes->ValueAt(16), Variant(96));
  host->fonts->Sizes().clear();
  EXPECT_EQ(host->fonts->sizesToJSON()->ToString(), QStringLiteral("{}"));
  EXPECT_TRUE(takeCalls().isEmpty());  // the page sees it with the next notification
}

struct LineHeightReadCase {
  const char* name;
  Variant lineHeight;  // the page's computed line height
  // Nil also tells the test that no second question is expected. An empty string is different: it
  // is a page that was asked and had no size to give.
  Variant fontSize;    // its computed font size (asked only for pixels)
  double expected;
};

class LineHeightReads : public EditorScriptTest, public ::testing::WithParamInterface<LineHeightReadCase> {};

// Pixels are divided by the font size: 24 / 16 and 19.5 / 13 both give 1.5. "normal" and a missing
// font size fall back to 1.0. The line height must be asked first, as its unit decides whether the
// font size is needed.
TEST_P(LineHeightReads, GiveAFactorOfTheFontSize) {
  recorder.Answer(kLineHeightQuestion, GetParam().lineHeight);
  recorder.Answer(kFontSizeQuestion, GetParam().fontSize);
  EXPECT_DOUBLE_EQ(host->fonts->DefaultLineHeight(), GetParam().expected);
  const QStringList asked = takeScripts();
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_EQ(asked.first(), kLineHeightQuestion);
  EXPECT_EQ(asked.size(), GetParam().fontSize.IsNil() ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, LineHeightReads,
    ::testing::Values(
        LineHeightReadCase{"Pixels", Variant(QStringLiteral("24px")), Variant(QStringLiteral("16px")), 1.5},
        LineHeightReadCase{"FractionalPixels", Variant(QStringLiteral("19.5px")), Variant(QStringLiteral("13px")), 1.5},
        LineHeightReadCase{"Normal", Variant(QStringLiteral("normal")), Variant(), 1.0},
        LineHeightReadCase{"ScriptFallback", Variant(QStringLiteral("1")), Variant(), 1.0},
        LineHeightReadCase{"NoFontSize", Variant(QStringLiteral("24px")), Variant(QStringLiteral("")), 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The list starts with four entries, so 4 is the first index past its end. A null entry and both
// outside indexes are ignored without a notification.
TEST_F(EditorScriptTest, LineHeightListNotifiesAcceptedChangesOnly) {
  const fw::Ref<KestovaEditorLineHeights> list = host->fonts->LineHeights();
  list->Add(nullptr);
  list->Remove(-1);
  list->Remove(4);
  EXPECT_EQ(list->Item(-1), nullptr);
  EXPECT_EQ(list->Item(4), nullptr);
  EXPECT_TRUE(takeCalls().isEmpty());
  const auto wide = fw::New<KestovaEditorLineHeight>(QStringLiteral("Wide"), 2.5);
  list->Add(wide);
  // The same object may be listed twice; the list does not look for duplicates, so the last index
  // goes from 3 to 5.
  list->Add(wide);
  EXPECT_EQ(list->LastIndex(), 5);
  EXPECT_EQ(list->Item(5), wide);
  list->Remove(0);
  EXPECT_EQ(list->Item(0)->Caption(), QStringLiteral("Single"));
  list->RemoveAll();
  EXPECT_EQ(list->toJSON()->ToString(), QStringLiteral("{}"));
  // Two Adds, one Remove and one RemoveAll.
  EXPECT_EQ(takeCalls(), QStringList(4, QStringLiteral("updateLineHeights")));
}

// ---- Styles

fw::Ref<KestovaEditorStyle> style(KestovaEditorStyle::Types type, const char* name, const char* display,
                                  const char* css) {
  return fw::New<KestovaEditorStyle>(type, QString::fromUtf8(name), QString::fromUtf8(display), QString::fromUtf8(css));
}
constexpr auto kText = KestovaEditorStyle::Types::Text;
constexpr auto kParagraph = KestovaEditorStyle::Types::Paragraph;

// Puts together the script that links one style rule as a data URL. The id goes in as given, so a
// name that needs escaping must be passed already escaped, as the quote test does.
QString linkScript(const char* base64, const char* id) {
  return QStringLiteral("var styleHref = 'data:text/css;base64,") + QString::fromUtf8(base64) +
         QStringLiteral(
             "';var newStyle = document.createElement('link');newStyle.rel = 'stylesheet';"
             "newStyle.href = styleHref;newStyle.id = 'kwstyle-") +
         QString::fromUtf8(id) + QStringLiteral("';document.getElementsByTagName('head')[0].appendChild(newStyle);");
}

class IncompleteStyles : public EditorScriptTest,
                         public ::testing::WithParamInterface<std::pair<const char*, fw::Ref<KestovaEditorStyle>>> {};

// A style is checked before anything is done with it. A null one, or one without a name, a display
// name or CSS, is neither listed, linked nor notified, and no exception reports it.
TEST_P(IncompleteStyles, AreDroppedSilently) {
  host->styles->Add(GetParam().second);
  EXPECT_EQ(host->styles->LastIndex(), -1);
  EXPECT_TRUE(takeScripts().isEmpty());
  EXPECT_TRUE(takeCalls().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editor, IncompleteStyles,
                         ::testing::Values(std::make_pair("Nil", fw::Ref<KestovaEditorStyle>()),
                                           std::make_pair("NoName", style(kText, "", "Red", "color: red")),
                                           std::make_pair("NoCSS", style(kText, "red", "Red", "")),
                                           std::make_pair("NoDisplayName", style(kText, "red", "", "color: red"))),
                         [](const auto& info) { return std::string(info.param.first); });

// The name with its __se__ prefix ties the rule to the menu entry: the selector in the CSS and the
// class in the JSON must agree, or the menu would apply a class without a rule. The link is sent
// before the menu is notified.
TEST_F(EditorScriptTest, AStyleIsARuleAMenuEntryAndALink) {
  const auto red = style(kText, "redText", "Red Text", "color: #f00");
  EXPECT_EQ(red->toCSS(), QStringLiteral(".__se__redText{color: #f00}"));
  EXPECT_EQ(red->toJSON()->ToString(), QStringLiteral(R"({"name":"Red Text","class":"__se__redText"})"));
  host->styles->Add(red);
  // ".__se__redText{color: #f00}" in Base64.
  EXPECT_EQ(takeScripts(), QStringList{linkScript("Ll9fc2VfX3JlZFRleHR7Y29sb3I6ICNmMDB9", "redText")});
  EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("run"), QStringLiteral("updateTextStyles")}));
}

// Only the linked copy is changed: \r\n, a lone \r and a lone \n all disappear, while spaces stay.
// toCSS still gives the text as it was entered.
TEST_F(EditorScriptTest, TheLinkedRuleLosesItsLineEndingsOnly) {
  const auto two = style(kText, "two", "Two", "color: red;\r\nfont-weight:\rbold;\n");
  EXPECT_EQ(two->toCSS(), QStringLiteral(".__se__two{color: red;\r\nfont-weight:\rbold;\n}"));
  host->styles->load(two);
  // ".__se__two{color: red;font-weight:bold;}" in Base64, without line breaks.
  EXPECT_EQ(takeScripts(), QStringList{linkScript("Ll9fc2VfX3R3b3tjb2xvcjogcmVkO2ZvbnQtd2VpZ2h0OmJvbGQ7fQ==", "two")});
}

// Each change notifies the menu of the style's own type. Removing index 1 takes out the text
// style, after which -1 and 1 are both outside the list and do nothing. The single "run" belongs
// to the Add: Remove sends no script to take the link out again.
TEST_F(EditorScriptTest, AParagraphStyleLinksThenNotifiesItsOwnMenuOnly) {
  host->styles->Add(style(kParagraph, "boxed", "Boxed", "border: 1px solid"));
  EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("run"), QStringLiteral("updateParagraphStyles")}));
  EXPECT_EQ(takeScripts().size(), 1);
  host->styles->Add(style(kText, "red", "Red", "color: red"));
  host->styles->Remove(1);
  host->styles->Remove(-1);
  host->styles->Remove(1);
  EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("run"), QStringLiteral("updateTextStyles"),
                                      QStringLiteral("updateTextStyles")}));
  EXPECT_EQ(host->styles->LastIndex(), 0);
}

// The quote is escaped only in the id, which stands in a quoted script string. The rule itself
// keeps the plain quote, since Base64 has no quote characters that could end the string around it.
TEST_F(EditorScriptTest, ANameWithAQuoteStaysInsideTheIdString) {
  host->styles->Add(style(kText, "a'b", "A B", "color: red"));
  // ".__se__a'b{color: red}" in Base64.
  EXPECT_EQ(takeScripts(), QStringList{linkScript("Ll9fc2VfX2EnYntjb2xvcjogcmVkfQ==", "a\\'b")});
}

// Adding does not look for an equal name or the same object, so the page gets two link elements
// with the same id.
TEST_F(EditorScriptTest, TheSameStyleTwiceIsListedAndLinkedTwice) {
  const auto red = style(kText, "red", "Red", "color: red");
  host->styles->Add(red);
  host->styles->Add(red);
  EXPECT_EQ(host->styles->LastIndex(), 1);
  const QStringList scripts = takeScripts();
  ASSERT_EQ(scripts.size(), 2);
  EXPECT_EQ(scripts[0], scripts[1]);
}

// Entries keep the order in which they were added, and a type with no styles gives an empty
// object. The rules in toCSS follow each other without a separator.
TEST_F(EditorScriptTest, StyleJSONByTypeAndCSSOfAll) {
  const fw::Ref<KestovaEditorStyles>& styles = host->styles;
  styles->Add(style(kText, "red", "Red", "color: red"));
  styles->Add(style(kText, "big", "Big", "font-size: 2em"));
  EXPECT_EQ(styles->toJSON(kParagraph)->ToString(), QStringLiteral("{}"));
  EXPECT_EQ(styles->toJSON(kText)->ToString(),
            QStringLiteral(R"([{"name":"Red","class":"__se__red"},{"name":"Big","class":"__se__big"}])"));
  EXPECT_EQ(styles->toCSS(), QStringLiteral(".__se__red{color: red}.__se__big{font-size: 2em}"));
  EXPECT_EQ(styles->Item(-1), nullptr);
  EXPECT_EQ(styles->Item(2), nullptr);
}

// RemoveAll does not look at which types were listed: the paragraph menu is notified although the
// list held one text style only.
TEST_F(EditorScriptTest, StyleRemoveAllNotifiesParagraphThenTextAlsoWhenEmpty) {
  host->styles->RemoveAll();
  host->styles->Add(style(kText, "red", "Red", "color: red"));
  takeCalls();
  host->styles->RemoveAll();
  EXPECT_EQ(host->styles->LastIndex(), -1);
  EXPECT_EQ(host->styles->toCSS(), QString());
  EXPECT_EQ(takeCalls(), (QStringList{QStringLiteral("updateParagraphStyles"), QStringLiteral("updateTextStyles")}));
  EXPECT_TRUE(takeScripts().size() == 1);  // the link of the Add only
}

// ---- Templates and shortcuts

TEST_F(EditorScriptTest, TemplatesWriteAnObjectWhenEmptyAndAnArrayOtherwise) {
  const fw::Ref<KestovaEditorTemplates>& templates = host->templates;
  EXPECT_EQ(templates->LastIndex(), -1);
  EXPECT_EQ(templates->Item(0), nullptr);
  EXPECT_EQ(templates->toJSON()->ToString(), QStringLiteral("{}"));
  templates->Add(nullptr);
  EXPECT_TRUE(takeCalls().isEmpty());

  templates->Add(fw::New<KestovaEditorTemplate>(QStringLiteral("Letter"), QStringLiteral("<p>Dear</p>")));
  EXPECT_EQ(templates->toJSON()->ToString(), QStringLiteral(R"([{"name":"Letter","html":"\u003cp>Dear\u003c/p>"}])"));
  EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("updateTemplates")});
  templates->Remove(-1);
  templates->Remove(templates->LastIndex() + 1);
  EXPECT_TRUE(takeCalls().isEmpty());
  templates->Remove(0);
  templates->RemoveAll();
  // One call from Remove(0) and one from RemoveAll, which notifies although the list is already
  // empty by then.
  EXPECT_EQ(takeCalls(), QStringList(2, QStringLiteral("updateTemplates")));
  EXPECT_TRUE(takeScripts().isEmpty());  // the page hears of them through the buffered rebuild
}

// Key() gives back the key as it was passed, and only the JSON has it in lower case. The id is
// made anew for each object, so the expected JSON takes it from the shortcut, and two shortcuts on
// the same key still have different ids.
TEST(EditorShortcutTest, WritesItsKeyInLowerCaseAfterTheFlagsInOrder) {
  KestovaEditorShortcut shortcut(QStringLiteral("F"));
  shortcut.ControlKey(true);
  EXPECT_EQ(shortcut.Key(), QStringLiteral("F"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]{25}$")).match(shortcut.id()).hasMatch())
      << shortcut.id().toStdString();
  EXPECT_EQ(shortcut.toJSON()->ToString(),
            QStringLiteral(R"({"id":")") + shortcut.id() +
                QStringLiteral(R"(","altKey":false,"ctrlKey":true,"metaKey":false,"shiftKey":false,"key":"f"})"));
  EXPECT_NE(KestovaEditorShortcut(QStringLiteral("F")).id(), shortcut.id());
}

// The constructor itself must throw, so no shortcut with an empty key can exist. An exception of a
// type not derived from RuntimeException would pass the handler and fail the test.
TEST(EditorShortcutTest, RefusesAnEmptyKey) {
  try {
    // The braces matter: with parentheses this line would declare a function and construct
    // nothing.
    KestovaEditorShortcut shortcut{QString()};
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_STREQ(e.TypeName(), "RuntimeException");
    EXPECT_EQ(e.Message(), QStringLiteral("Shortcut key cannot be empty."));
    EXPECT_EQ(e.ErrorNumber(), 0);
  }
}

}  // namespace
