// What the setters put on the editing area, read back from the real page
// after every remaking of the area: the editor made taller and shorter with
// its window, as a user resizing it would, then each option change that
// makes the page editor build its area anew. Each setting is made before
// the page is ready and after it.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <functional>

#include <gtest/gtest.h>

using kestova::test::EditorTestHost;

namespace {

struct AreaSetting {
  const char* name;
  std::function<void(EditorTestHost&)> set;
  // A page script whose value is the setting as the area holds it.
  const char* read;
  const char* expected;
  bool beforeReady;  // set before the page is ready, else after it
};

// The area, its frame and the state of the page editor.
#define AREA "var w = editor.core.context.element.wysiwyg;"

void PrintTo(const AreaSetting& setting, std::ostream* os) { *os << setting.name; }

const AreaSetting kSettings[] = {
    {"NothingSetBefore", [](EditorTestHost&) {}, AREA "w.getAttribute('spellcheck') + '|' + w.getAttribute('lang');",
     "true|en_US", true},
    {"SpellCheckOffBefore", [](EditorTestHost& e) { e.SpellCheck(false); }, AREA "w.getAttribute('spellcheck');",
     "false", true},
    {"SpellCheckOffAfter", [](EditorTestHost& e) { e.SpellCheck(false); }, AREA "w.getAttribute('spellcheck');",
     "false", false},
    {"LanguageBefore", [](EditorTestHost& e) { e.SpellCheckLanguage(QStringLiteral("de_DE")); },
     AREA "w.getAttribute('lang');", "de_DE", true},
    {"LanguageAfter", [](EditorTestHost& e) { e.SpellCheckLanguage(QStringLiteral("de_DE")); },
     AREA "w.getAttribute('lang');", "de_DE", false},
    // A quote in the language reaches the attribute as it is.
    {"LanguageWithAQuoteAfter",
     [](EditorTestHost& e) {
       e.SpellCheck(false);
       e.SpellCheckLanguage(QStringLiteral("fr'CA"));
     },
     AREA "w.getAttribute('spellcheck') + '|' + w.getAttribute('lang');", "false|fr'CA", false},
    {"AutocorrectOffBefore", [](EditorTestHost& e) { e.Autocorrect(false); },
     AREA "w.getAttribute('autocorrect') + '|' + w.getAttribute('autocomplete');", "off|off", true},
    {"AutocorrectOffAfter", [](EditorTestHost& e) { e.Autocorrect(false); },
     AREA "w.getAttribute('autocorrect') + '|' + w.getAttribute('autocomplete');", "off|off", false},
    {"PaddingBefore", [](EditorTestHost& e) { e.Padding(5); }, AREA "w.style.padding;", "5px", true},
    {"PaddingAfter", [](EditorTestHost& e) { e.Padding(5); }, AREA "w.style.padding;", "5px", false},
    // The fonts' line height acts on a page that has its editor only.
    {"LineHeightAfter", [](EditorTestHost& e) { e.fonts->DefaultLineHeight(2.5); }, AREA "w.style.lineHeight;", "2.5",
     false},
    {"DisabledBefore", [](EditorTestHost& e) { e.Enabled(false); },
     AREA "w.getAttribute('contenteditable') + '|' + editor.core.isDisabled;", "false|true", true},
    {"DisabledAfter", [](EditorTestHost& e) { e.Enabled(false); },
     AREA "w.getAttribute('contenteditable') + '|' + editor.core.isDisabled;", "false|true", false},
    {"ReadOnlyBefore", [](EditorTestHost& e) { e.ReadOnly(true); },
     "editor.core.context.element.wysiwygFrame.classList.contains('se-read-only') + '|' + editor.core.isReadOnly;",
     "true|true", true},
    {"ReadOnlyAfter", [](EditorTestHost& e) { e.ReadOnly(true); },
     "editor.core.context.element.wysiwygFrame.classList.contains('se-read-only') + '|' + editor.core.isReadOnly;",
     "true|true", false},
};

#undef AREA

// Each way the page editor's area is made anew after the first layout, as
// an owner brings it about: each option the control sends. (A new height is
// taken in place: the area, and its history and selection, stay.)
struct Remaking {
  const char* name;
  std::function<void(EditorTestHost&)> make;
};

const Remaking kRemakings[] = {
    {"language", [](EditorTestHost& e) { e.Locale(KestovaEditor::Languages::German); }},
    {"direction", [](EditorTestHost& e) { e.RTL(true); }},
    {"uploads", [](EditorTestHost& e) { e.AllowMediaUploads(false); }},
    {"tag lists", [](EditorTestHost& e) { e.DisallowedTags({QStringLiteral("marquee")}); }},
    {"fonts", [](EditorTestHost& e) { e.fonts->DefaultSize(18); }},
    {"line heights",
     [](EditorTestHost& e) {
       e.fonts->LineHeights()->Add(fw::New<KestovaEditorLineHeight>(QStringLiteral("Airy"), 3));
     }},
    {"paragraph styles",
     [](EditorTestHost& e) {
       e.styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Paragraph, QStringLiteral("boxed"),
                                                 QStringLiteral("Boxed"), QStringLiteral("border: 1px solid;")));
     }},
    {"text styles",
     [](EditorTestHost& e) {
       e.styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("red"),
                                                 QStringLiteral("Red"), QStringLiteral("color: red;")));
     }},
    {"templates",
     [](EditorTestHost& e) {
       e.templates->Add(fw::New<KestovaEditorTemplate>(QStringLiteral("Note"), QStringLiteral("<p>note</p>")));
     }},
    {"toolbar", [](EditorTestHost& e) { e.toolbar->Remove(e.toolbar->LastIndex()); }},
};

class EditorAreaSettingsPage : public kestova::test::WebPageTest, public ::testing::WithParamInterface<AreaSetting> {
 protected:
  static constexpr int kHeight = 400;

  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // The area in force is marked, so that a remaking shows as a new one.
  void markArea() { Eval(QStringLiteral("window.kestovaArea = editor.core.context.element.wysiwyg; true;")); }
  bool remade() { return truth(QStringLiteral("editor.core.context.element.wysiwyg !== window.kestovaArea;")); }
  // The window resized as a user would; the editor, locked to its edges,
  // follows, and the page lays the editor out at its new height, in the
  // same editing area.
  void resizeWindow(int height) {
    markArea();
    Window()->Height(height);
    ASSERT_TRUE(WaitUntil([&] { return host->Height() == height; })) << "the editor stayed " << host->Height();
    ASSERT_TRUE(WaitUntil([&] {
      return truth(QStringLiteral("$(editorContainer).outerHeight() == ") + QString::number(height) +
                   QStringLiteral(";")) &&
             truth(kestova::test::EditorLaidOutScript());
    })) << "the editor was not laid out at " << height;
    EXPECT_FALSE(remade()) << "a new height makes no new editing area";
  }

  EditorTestHost* host = nullptr;
};

TEST_P(EditorAreaSettingsPage, HoldsThroughEveryRemakingOfTheArea) {
  const AreaSetting& setting = GetParam();
  host = Add<EditorTestHost>(600, kHeight);
  host->LockLeft(true);
  host->LockTop(true);
  host->LockRight(true);
  host->LockBottom(true);
  if (setting.beforeReady) setting.set(*host);
  WaitReady();
  ASSERT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
  // Past the set-up's delayed layout pass.
  Eval(QStringLiteral("window.kestovaSettled = false;"
                      "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
  ASSERT_TRUE(WaitUntil([&] { return truth(QStringLiteral("window.kestovaSettled;")); }));
  if (!setting.beforeReady) setting.set(*host);
  const QString expected = QString::fromLatin1(setting.expected);
  EXPECT_EQ(text(QString::fromLatin1(setting.read)), expected) << "after the first layout";

  resizeWindow(kHeight + 150);
  EXPECT_EQ(text(QString::fromLatin1(setting.read)), expected) << "made taller";
  resizeWindow(kHeight - 100);
  EXPECT_EQ(text(QString::fromLatin1(setting.read)), expected) << "made shorter";

  for (const Remaking& remaking : kRemakings) {
    SCOPED_TRACE(remaking.name);
    markArea();
    remaking.make(*host);
    ASSERT_TRUE(WaitUntil([&] { return remade(); })) << "the area was not made anew";
    EXPECT_EQ(text(QString::fromLatin1(setting.read)), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(EachSetting, EditorAreaSettingsPage, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<AreaSetting>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
