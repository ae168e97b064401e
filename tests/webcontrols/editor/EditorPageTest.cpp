// The editor models against the real editor page (the pinned SunEditor in
// the test host): what the page shows and answers after each operation.
// One page per test; each test walks one area through its states.

#include "framework/core/System.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/editor/EditorTestHost.h"

#include <gtest/gtest.h>

using fw::Variant;
using kestova::test::EditorTestHost;

namespace {

class EditorPageTest : public kestova::test::WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    previousFonts_ =
        fw::System::SetFontList(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")});
  }
  void TearDown() override {
    WebPageTest::TearDown();
    fw::System::SetFontList(previousFonts_);
  }
  EditorTestHost* open() {
    auto* host = Add<EditorTestHost>();
    WaitReady();
    // Past the page's first layout pass, as a user acts.
    EXPECT_TRUE(WaitUntil([&] { return truth(kestova::test::EditorLaidOutScript()); }));
    return host;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  bool truth(const QString& script) { return fw::DesktopHTMLViewer::PageBoolean(Eval(script)); }
  // Types text into the editing area as a user would, and waits until the
  // page editor's history took the edit in.
  void type(const char* what) {
    const int before = Eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue();
    Eval(QStringLiteral("editor.core.focus(); document.execCommand('insertText', false, '%1'); true;")
             .arg(QString::fromUtf8(what)));
    ASSERT_TRUE(WaitUntil([&] {
      return Eval(QStringLiteral("editor.core.history.stack.length;")).IntegerValue() > before;
    })) << "the edit never reached the history";
  }
  // The "getting state" lines that reached the control so far.
  int stateLines() {
    Send(QStringLiteral("flush"), QStringLiteral("[]"));  // every earlier page message has arrived
    int lines = 0;
    for (const Message& m : TakeMessages())
      if (m.level == 0 && !m.text.startsWith(QLatin1String("console: ")) &&
          m.text.contains(QLatin1String("getting state")))
        ++lines;
    return lines;
  }

 private:
  std::optional<QStringList> previousFonts_;
};

TEST_F(EditorPageTest, NoticesHistoryAndState) {
  EditorTestHost* host = open();

  // The notice shows the very text; a line break as CR LF.
  host->alert->Show(QStringLiteral("It's \"done\" in C:\\temp\\\nnext line"));
  EXPECT_EQ(text(QStringLiteral("document.querySelector('.sun-editor .se-notice span').textContent;")),
            QStringLiteral("It's \"done\" in C:\\temp\\\r\nnext line"));
  EXPECT_EQ(text(QStringLiteral("document.querySelector('.sun-editor .se-notice').style.display;")),
            QStringLiteral("block"));
  host->alert->Hide();
  EXPECT_EQ(text(QStringLiteral("document.querySelector('.sun-editor .se-notice').style.display;")),
            QStringLiteral("none"));

  // A fresh page.
  int stateQuestions = 0;
  EXPECT_FALSE(host->history->CanUndo());
  EXPECT_FALSE(host->history->CanRedo());
  EXPECT_FALSE(host->state->IsDirty());
  ++stateQuestions;

  // A typed edit, undone and redone.
  type("Hello");
  EXPECT_TRUE(host->history->CanUndo());
  EXPECT_TRUE(host->state->IsDirty());
  ++stateQuestions;
  host->history->Undo();
  EXPECT_TRUE(host->history->CanRedo());
  host->history->Redo();
  EXPECT_FALSE(host->history->CanRedo()) << "at the newest entry";
  EXPECT_TRUE(host->history->CanUndo());

  host->history->Reset();
  EXPECT_FALSE(host->history->CanUndo());
  EXPECT_FALSE(host->history->CanRedo());
  EXPECT_FALSE(host->state->IsDirty());
  ++stateQuestions;

  // Marked as saved: the reset's own save report is taken by its mark.
  type(" world");
  EXPECT_TRUE(host->state->IsDirty());
  ++stateQuestions;
  host->state->Reset();
  EXPECT_FALSE(host->state->IsDirty());
  ++stateQuestions;
  ASSERT_TRUE(WaitUntil([&] { return !host->savesTakenByReset.isEmpty(); })) << "no save report";
  EXPECT_EQ(host->savesTakenByReset, QList<bool>{true});
  EXPECT_TRUE(host->savesReported.isEmpty());
  EXPECT_FALSE(host->state->SaveMarkPending());

  // A later save, the user's, is reported.
  type("!");
  Dispatch(QStringLiteral(".sun-editor button[data-command='save']"), QStringLiteral("click"));
  ASSERT_TRUE(WaitUntil([&] { return !host->savesReported.isEmpty(); })) << "no save report";
  EXPECT_EQ(host->savesReported, QList<bool>{true});
  EXPECT_EQ(host->savesTakenByReset.size(), 1);

  EXPECT_EQ(stateLines(), stateQuestions);
}

TEST_F(EditorPageTest, FontsAndStyles) {
  EditorTestHost* host = open();
  KestovaEditorFonts* fonts = host->fonts;

  // Line heights as factors: the area starts at the contents sheet's 1.5.
  EXPECT_DOUBLE_EQ(fonts->DefaultLineHeight(), 1.5);
  fonts->DefaultLineHeight(1);
  EXPECT_DOUBLE_EQ(fonts->DefaultLineHeight(), 1.0);
  fonts->DefaultLineHeight(1.5);
  EXPECT_DOUBLE_EQ(fonts->DefaultLineHeight(), 1.5);
  fonts->DefaultLineHeight(2);
  EXPECT_DOUBLE_EQ(fonts->DefaultLineHeight(), 2.0);
  fonts->DefaultLineHeight(1.333);
  EXPECT_NEAR(fonts->DefaultLineHeight(), 1.33, 0.005);

  // Head mark-up goes in as written; the face reaches the page's font menu.
  fonts->Add(QStringLiteral("Gentium"),
             QStringLiteral("<style id='gentium-face'>.gentium { font-weight: 700 }</style>"));
  EXPECT_TRUE(truth(QStringLiteral("$('head > style#gentium-face').length == 1;")));
  EXPECT_EQ(Eval(QStringLiteral("editor.core.options.font.indexOf('Gentium');")), Variant(1));

  // A text style: its link, and its rule in force.
  Eval(
      QStringLiteral("['__se__redText', '__se__red_Text-2', \"__se__a'b\"].forEach(function (c, i) {"
                     " var s = document.createElement('span'); s.id = 'probe' + i; s.className = c;"
                     " s.textContent = 'x'; document.body.appendChild(s); }); true;"));
  const auto colourOf = [&](int probe) {
    return text(QStringLiteral("getComputedStyle(document.getElementById('probe%1')).color;").arg(probe));
  };
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("redText"),
                                                QStringLiteral("Red Text"), QStringLiteral("color: #f00")));
  EXPECT_TRUE(WaitUntil([&] { return colourOf(0) == QLatin1String("rgb(255, 0, 0)"); })) << colourOf(0).toStdString();
  EXPECT_TRUE(truth(QStringLiteral("document.getElementById('kwstyle-redText').rel == 'stylesheet';")));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.core.options.textStyles);")),
            QStringLiteral(R"([{"name":"Red Text","class":"__se__redText"}])"));

  // A paragraph style with an underscore and a hyphen in its name.
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Paragraph, QStringLiteral("red_Text-2"),
                                                QStringLiteral("Green"), QStringLiteral("color: rgb(0, 128, 0)")));
  EXPECT_TRUE(WaitUntil([&] { return colourOf(1) == QLatin1String("rgb(0, 128, 0)"); })) << colourOf(1).toStdString();
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.core.options.paragraphStyles);")),
            QStringLiteral(R"([{"name":"Green","class":"__se__red_Text-2"}])"));

  // A quote in the name: the link is made, and no script error.
  host->styles->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types::Text, QStringLiteral("a'b"),
                                                QStringLiteral("A B"), QStringLiteral("color: blue")));
  EXPECT_TRUE(truth(QStringLiteral("document.getElementById(\"kwstyle-a'b\") !== null;")));

  // A removed style keeps its link and its look.
  host->styles->Remove(0);
  EXPECT_EQ(Eval(QStringLiteral("document.querySelectorAll('link#kwstyle-redText').length;")), Variant(1));
  EXPECT_EQ(colourOf(0), QStringLiteral("rgb(255, 0, 0)"));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.core.options.textStyles);")),
            QStringLiteral(R"([{"name":"A B","class":"__se__a'b"}])"));
}

TEST_F(EditorPageTest, TemplateMenuAndNoticeOverIt) {
  EditorTestHost* host = open();
  host->templates->RemoveAll();
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.core.options.templates);")), QStringLiteral("{}"));
  Dispatch(QStringLiteral(".sun-editor button[data-command='template']"), QStringLiteral("click"));
  EXPECT_TRUE(truth(QStringLiteral("editor.core.submenu !== null && editor.core.submenu.style.display == 'block';")));
  EXPECT_EQ(Eval(QStringLiteral("editor.core.submenu.querySelectorAll('li').length;")), Variant(0));
  // A notice closes the open list first.
  host->alert->Show(QStringLiteral("Saved"));
  EXPECT_TRUE(truth(QStringLiteral("editor.core.submenu === null;")));
  EXPECT_EQ(text(QStringLiteral("document.querySelector('.sun-editor .se-notice span').textContent;")),
            QStringLiteral("Saved"));

  host->templates->Add(fw::New<KestovaEditorTemplate>(QStringLiteral("Letter"), QStringLiteral("<p>Dear</p>")));
  EXPECT_EQ(text(QStringLiteral("JSON.stringify(editor.core.options.templates);")),
            QStringLiteral(R"([{"name":"Letter","html":"<p>Dear</p>"}])"));
}

}  // namespace
