// The sidebar on the editor's real page (network blocked): what the
// Basics, Editing and find-and-replace controls leave in the document, the
// cleaned HTML insert and replacement, the history controls after real
// changes.

#include "app/shell/AppSettings.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/editor/EditorWindowSupport.h"
#include "tests/support/Wait.h"
#include "webcontrols/editor/KestovaEditorState.h"

#include <QElapsedTimer>

using editorwindowtest::EditorWindow;

namespace {

bool pageSettles(const std::function<bool()>& done, int milliseconds = kestova::test::TestWaitMilliseconds()) {
  return kestova::test::WaitFor(done, milliseconds);
}

class EditorSidebarPage : public EditorWindow {
 protected:
  void SetUp() override {
    EditorWindow::SetUp();
    if (HasFatalFailure()) return;
    editor->ControlReady = [this] { ready = true; };
    ASSERT_TRUE(pageSettles([this] { return ready; }));
    eval(
        QStringLiteral("window.kestovaSettled = false;"
                       "setTimeout(function () { window.kestovaSettled = true; }, 600); true;"));
    ASSERT_TRUE(pageSettles([this] { return eval(QStringLiteral("window.kestovaSettled;")).BooleanValue(); }));
  }
  fw::Variant eval(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  QString editable() { return text(QStringLiteral("document.querySelector('.sun-editor-editable').innerHTML;")); }
  // New content, the caret at the end of its last paragraph.
  void content(const QString& html) {
    editor->HTML(html);
    ASSERT_TRUE(pageSettles([&] { return editable() == html; })) << editable().toStdString();
    caretAtEnd();
  }
  void caretAtEnd() {
    eval(
        QStringLiteral("var ps = document.querySelectorAll('.sun-editor-editable > *'); var r = document.createRange();"
                       "r.selectNodeContents(ps[ps.length - 1]); r.collapse(false);"
                       "getSelection().removeAllRanges(); getSelection().addRange(r); true;"));
  }
  QString selected() { return text(QStringLiteral("window.getSelection().toString();")); }

  bool ready = false;
};

TEST_F(EditorSidebarPage, BasicsAndEditingActOnTheDocument) {
  // "Enabled" cleared and ticked.
  const QString editableState = QStringLiteral("document.querySelector('.sun-editor-editable').contentEditable;");
  w->basicsEnabled()->Value(false);
  EXPECT_TRUE(pageSettles([&] { return text(editableState) == QLatin1String("false"); }))
      << text(editableState).toStdString();
  w->basicsEnabled()->Value(true);
  EXPECT_TRUE(pageSettles([&] { return text(editableState) == QLatin1String("true"); }));

  // Padding 40 in the page.
  w->paddingValue()->Text(QStringLiteral("40"));
  w->paddingSet()->Press();
  EXPECT_EQ(text(QStringLiteral("getComputedStyle(document.querySelector('.sun-editor-editable')).paddingTop;")),
            "40px");

  // "UA": the toolbar speaks Ukrainian.
  w->localeMenu()->SelectedRowIndex(17);
  w->localeSet()->Press();
  EXPECT_TRUE(pageSettles([&] {
    return eval(QStringLiteral("/[\\u0400-\\u04FF]/.test(document.querySelector('.se-toolbar').innerHTML);"))
        .BooleanValue();
  }));

  content(QStringLiteral("<p>start</p>"));
  // "HTML" at its opening text: a bold "Test", twice for two presses.
  w->insertHTML()->Press();
  w->insertHTML()->Press();
  // The editor joins the two neighbouring bold runs into one.
  const QString bolds = QStringLiteral(
      "var out = []; document.querySelectorAll('.sun-editor-editable strong').forEach(function (b) {"
      "  out.push(b.textContent); }); out.join('|');");
  ASSERT_TRUE(pageSettles([&] { return text(bolds) == QLatin1String("TestTest"); })) << editable().toStdString();
  // Quotes, backslashes and breaks intact.
  w->insertHTMLText()->Text(QStringLiteral("<span>q'\"\\ x</span>\n<em>y</em>"));
  w->insertHTML()->Press();
  ASSERT_TRUE(pageSettles([&] { return editable().contains(QStringLiteral("<em>y</em>")); }))
      << editable().toStdString();
  EXPECT_TRUE(text(QStringLiteral("document.querySelector('.sun-editor-editable').textContent;"))
                  .contains(QStringLiteral("q'\"\\ x")));
  // Mark-up stays, what would run beside the bridge goes.
  w->insertHTMLText()->Text(
      QStringLiteral("<img src=x onerror=\"window.kestovaRan = 1; triggerServerEvent('p', [])\">"));
  w->insertHTML()->Press();
  const QString images = QStringLiteral("document.querySelectorAll('.sun-editor-editable img').length;");
  ASSERT_TRUE(pageSettles([&] { return eval(images).IntegerValue() == 1; })) << editable().toStdString();
  pageSettles([] { return false; }, 300);  // time for the broken image to fail
  EXPECT_FALSE(editable().contains(QStringLiteral("onerror"), Qt::CaseInsensitive)) << editable().toStdString();
  EXPECT_EQ(text(QStringLiteral("typeof window.kestovaRan;")), "undefined");

  // "Table": a header row of two header cells, two body rows, empty lines.
  w->insertTable()->Press();
  ASSERT_TRUE(pageSettles([&] { return editable().contains(QStringLiteral("<table")); }));
  EXPECT_EQ(
      text(QStringLiteral("var t = document.querySelector('.sun-editor-editable table'); var out = [];"
                          "t.querySelectorAll('tr').forEach(function (r) { var cells = [];"
                          "  r.querySelectorAll('th, td').forEach(function (c) {"
                          "    cells.push(c.tagName + '=' + c.innerHTML.trim()); }); out.push(cells.join(',')); });"
                          "out.join('|');")),
      "TH=<div><br></div>,TH=<div><br></div>|TD=<div><br></div>,TD=<div><br></div>|"
      "TD=<div><br></div>,TD=<div><br></div>");

  // "Link" and "Audio" from the settings.
  caretAtEnd();
  w->insertLink()->Press();
  ASSERT_TRUE(pageSettles([&] { return editable().contains(QStringLiteral("KestovaSuite</a>")); }));
  EXPECT_EQ(text(QStringLiteral("var a = document.querySelector('.sun-editor-editable a');"
                                "a.getAttribute('href') + ' ' + a.getAttribute('target') + ' ' + a.hasAttribute('rel')"
                                " + ' ' + a.textContent;")),
            AppSettings::SiteAddress() + QStringLiteral(" _blank false KestovaSuite"));
  w->insertAudio()->Press();
  ASSERT_TRUE(pageSettles([&] { return editable().contains(QStringLiteral("<audio")); })) << editable().toStdString();
  // The page's editor keeps the element and drops its fallback text.
  EXPECT_EQ(text(QStringLiteral("var a = document.querySelector('.sun-editor-editable audio');"
                                "a.getAttribute('src') + '|' + a.hasAttribute('controls');")),
            AppSettings::SampleAudioAddress() + QStringLiteral("|true"));

  // "Paste" of plain text: breaks between lines, mark-up as text.
  content(QStringLiteral("<p>p</p>"));
  fw::Clipboard().Text(QStringLiteral("a\n<b>&c\nd"));
  w->actionsPaste()->Press();
  ASSERT_TRUE(pageSettles([&] { return editable().contains(QStringLiteral("a<br>&lt;b&gt;&amp;c<br>d")); }))
      << editable().toStdString();
  const QString before = editable();
  fw::Clipboard().Text(QStringLiteral("   "));
  w->actionsPaste()->Press();
  pageSettles([] { return false; }, 300);
  EXPECT_EQ(editable(), before);

  // History: a reset clears the three buttons; one change enables Undo;
  // undoing it disables Undo and enables Redo.
  w->historyReset()->Enabled(true);
  w->historyReset()->Press();
  ASSERT_TRUE(pageSettles([&] { return !w->historyReset()->Enabled() && !w->historyCanUndo()->Value(); }));
  EXPECT_FALSE(w->historyUndo()->Enabled());
  EXPECT_FALSE(w->historyRedo()->Enabled());
  w->insertHR()->Press();
  ASSERT_TRUE(pageSettles([&] { return w->historyUndo()->Enabled(); }));
  EXPECT_TRUE(w->historyCanUndo()->Value());
  EXPECT_TRUE(w->historyReset()->Enabled());
  EXPECT_FALSE(w->historyRedo()->Enabled());
  w->historyUndo()->Press();
  ASSERT_TRUE(pageSettles([&] { return w->historyRedo()->Enabled(); }));
  EXPECT_FALSE(w->historyUndo()->Enabled());
  EXPECT_TRUE(w->historyCanRedo()->Value());
  EXPECT_FALSE(w->historyCanUndo()->Value());

  // "Reset" of the state: clean at once, its own save not logged.
  w->stateReset()->Press();
  pageSettles([] { return false; }, 500);
  EXPECT_FALSE(editor->State()->IsDirty());
  for (int64_t r = 0; r < w->events()->ListCount(); ++r) EXPECT_NE(w->events()->Cell(r, 0), "SaveButtonPressed");
  eval(QStringLiteral("editor.core.actionCall('save'); true;"));
  EXPECT_TRUE(
      pageSettles([&] { return w->events()->ListCount() > 0 && w->events()->Cell(0, 0) == "SaveButtonPressed"; }));
  EXPECT_FALSE(w->stateDirty()->Value());
  EXPECT_FALSE(w->stateDirty()->Enabled());
}

TEST_F(EditorSidebarPage, FindStepsReplacesAndResets) {
  content(QStringLiteral("<p>INVOICE one</p><p>reinvoiced two</p><p>NOTES</p>"));
  EXPECT_FALSE(w->buttonFindPrevious()->Enabled());
  EXPECT_FALSE(w->buttonFindNext()->Enabled());
  EXPECT_FALSE(w->buttonReplace()->Enabled());
  const QString anchor = QStringLiteral("window.getSelection().anchorNode.textContent;");
  eval(QStringLiteral("getSelection().removeAllRanges(); true;"));

  w->fieldFind()->Text(QStringLiteral("invoice"));
  w->fieldFind()->Pressed();
  EXPECT_TRUE(w->buttonFindNext()->Enabled());
  EXPECT_TRUE(w->buttonFindPrevious()->Enabled());
  EXPECT_TRUE(w->buttonReplace()->Enabled());
  EXPECT_EQ(selected(), "INVOICE");
  w->buttonFindNext()->Press();
  EXPECT_EQ(selected(), "invoice");
  EXPECT_EQ(text(anchor), "reinvoiced two");
  w->buttonFindNext()->Press();  // past the last match: the first again
  EXPECT_EQ(selected(), "INVOICE");
  EXPECT_EQ(text(anchor), "INVOICE one");

  // The only "NOTES" becomes "X"; then ">>" fails, "<<" until it fails too.
  w->fieldFind()->Text(QStringLiteral("NOTES"));
  w->fieldFind()->Pressed();
  ASSERT_EQ(selected(), "NOTES");
  w->fieldReplace()->Text(QStringLiteral("X"));
  w->buttonReplace()->Press();
  ASSERT_TRUE(pageSettles([&] { return !editable().contains(QStringLiteral("NOTES")); })) << editable().toStdString();
  EXPECT_TRUE(editable().contains(QStringLiteral("X"))) << editable().toStdString();
  w->buttonFindNext()->Press();
  EXPECT_FALSE(w->buttonFindNext()->Enabled());
  EXPECT_FALSE(w->buttonReplace()->Enabled());
  EXPECT_TRUE(w->buttonFindPrevious()->Enabled());
  w->buttonFindPrevious()->Press();
  EXPECT_FALSE(w->buttonFindPrevious()->Enabled());

  // A bold tag in the replacement inserts bold.
  w->fieldFind()->Text(QStringLiteral("two"));
  w->fieldFind()->Pressed();
  ASSERT_EQ(selected(), "two");
  w->fieldReplace()->Text(QStringLiteral("<b>Y</b>"));
  w->buttonReplace()->Press();
  ASSERT_TRUE(pageSettles([&] { return !editable().contains(QStringLiteral("two")); })) << editable().toStdString();
  EXPECT_EQ(text(QStringLiteral("var b = document.querySelector('.sun-editor-editable strong, "
                                ".sun-editor-editable b'); b ? b.textContent : '';")),
            "Y")
      << editable().toStdString();

  // "Reset" with a match selected clears search and selection; the buttons
  // stay until the next ">>" fails.
  w->fieldFind()->Text(QStringLiteral("one"));
  w->fieldFind()->Pressed();
  ASSERT_EQ(selected(), "one");
  w->buttonFindReset()->Press();
  EXPECT_TRUE(pageSettles([&] { return selected().isEmpty(); }));
  EXPECT_EQ(text(QStringLiteral("typeof window.lastFind == 'object' && window.lastFind ? 'set' : 'clear';")), "clear");
  EXPECT_TRUE(w->buttonFindNext()->Enabled());
  EXPECT_TRUE(w->buttonReplace()->Enabled());
  w->buttonFindNext()->Press();
  EXPECT_FALSE(w->buttonFindNext()->Enabled());
  EXPECT_FALSE(w->buttonReplace()->Enabled());

  // "Copy" shows the page's alert through the viewer's hook.
  QStringList alerts;
  editor->PageAlert = [&alerts](const QString& message) { alerts << message; };
  w->actionsSelectAll()->Press();
  w->actionsCopy()->Press();
  EXPECT_TRUE(pageSettles([&] { return !alerts.isEmpty(); }));
  EXPECT_EQ(alerts, QStringList{"success"});
  EXPECT_TRUE(pageSettles([] { return fw::Clipboard().Text().contains(QStringLiteral("INVOICE one")); }))
      << fw::Clipboard().Text().toStdString();

  // An empty search disables the three.
  w->buttonFindNext()->Enabled(true);
  w->fieldFind()->Text(QString());
  w->fieldFind()->Pressed();
  EXPECT_FALSE(w->buttonFindNext()->Enabled());
  EXPECT_FALSE(w->buttonFindPrevious()->Enabled());
  EXPECT_FALSE(w->buttonReplace()->Enabled());
}

}  // namespace
