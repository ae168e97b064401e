// The Source and View pages. With the editors' scripts recorded: Update
// waits for the code editor's page, edits without Update are dropped, only
// the chosen page's web view shows, each View is a new page file. On the
// real pages: the code editor ready late, typed mark-up through both
// Updates (bold, line ends, an error handler that must not reach the
// bridge), a dropped file, and a View page that runs no script of the
// document.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

using kestova::test::WaitFor;

namespace {

const QString kHTMLQuery = QStringLiteral("quill.container.firstChild.innerHTML;");
const QString kPlainQuery = QStringLiteral("quill.getText();");
const QString kSourceQuery = QStringLiteral("window?.editor?.getValue();");

enum Page { Edit = 0, Source = 1, View = 2 };

// Whether the keyboard focus is in the control (a web view gives it to an
// inner widget of the engine).
bool focusedIn(const QWidget* control) {
  const QWidget* focused = QApplication::focusWidget();
  return focused && (focused == control || control->isAncestorOf(focused));
}

class SourceViewPage : public SimpleEditorWindow {
 protected:
  void SetUp() override {
    SimpleEditorWindow::SetUp();
    Record();
  }
  void choose(Page page) { w->TabPanel2()->SelectedPanelIndex(page); }
  // The editor's document as its page gives and reports it.
  void document(const QString& html, const QString& plain) {
    recorder.Answer(kHTMLQuery, html);
    recorder.Answer(kPlainQuery, plain);
    Peek::Message(*editor, QStringLiteral("textChange"),
                  QStringLiteral("[\"%1\", 1, \"user\", \"%2\\n\"]").arg(html, plain));
    recorder.Clear();
  }
  // What the editor was sent since the last look.
  QString sent() { return Take().join(QLatin1Char('\n')); }
  QString sourceSent() {
    const QString texts = sourceRecorder.Texts().join(QLatin1Char('\n'));
    sourceRecorder.Clear();
    return texts;
  }
  // The code editor's page answers its ready handshake.
  void sourceReady() {
    Peek::Ready(*w->kseHTML());
    ASSERT_TRUE(w->kseHTML()->isReady());
  }
  static QString pasteOf(const QString& escaped) {
    return QStringLiteral("dangerouslyPasteHTML(kestovaSanitizeHTML('") + escaped + QStringLiteral("'), 'api');");
  }
};

TEST_F(SourceViewPage, UpdateWaitsForTheCodeEditorsPageWhichThenShowsTheSource) {
  document(QStringLiteral("<p>one</p>"), QStringLiteral("one"));
  fw::DesktopButton* update = w->btnUpdate();
  EXPECT_FALSE(update->Enabled());
  choose(Source);
  EXPECT_EQ(w->txtSourcePlain()->Text(), QStringLiteral("one"));
  // Its text reads as empty until its page is ready: the document stays.
  update->Press();
  EXPECT_FALSE(sent().contains(QStringLiteral("dangerouslyPasteHTML")));
  EXPECT_FALSE(sourceSent().contains(QStringLiteral("setValue")));

  sourceReady();
  EXPECT_TRUE(update->Enabled());
  EXPECT_TRUE(sourceSent().contains(QStringLiteral("window.editor.setValue('\\u003cp>one\\u003c/p>');")));
  sourceRecorder.Answer(kSourceQuery, QStringLiteral("<p>edited</p>"));
  update->Press();
  EXPECT_TRUE(sent().contains(pasteOf(QStringLiteral("\\u003cp>edited\\u003c/p>"))));
  // The plain text stays as it was until Source is chosen again.
  EXPECT_EQ(w->txtSourcePlain()->Text(), QStringLiteral("one"));
}

TEST_F(SourceViewPage, EditsWithoutUpdateAreDroppedAtTheNextChoiceOfSource) {
  sourceReady();
  document(QStringLiteral("<p>one</p>"), QStringLiteral("one"));
  choose(Source);
  EXPECT_TRUE(sourceSent().contains(QStringLiteral("window.editor.setValue('\\u003cp>one\\u003c/p>');")));
  sourceRecorder.Answer(kSourceQuery, QStringLiteral("<p>edited</p>"));
  w->txtSourcePlain()->Text(QStringLiteral("typed"));
  choose(Edit);
  EXPECT_FALSE(sent().contains(QStringLiteral("dangerouslyPasteHTML")));
  choose(Source);
  EXPECT_TRUE(sourceSent().contains(QStringLiteral("window.editor.setValue('\\u003cp>one\\u003c/p>');")));
  EXPECT_EQ(w->txtSourcePlain()->Text(), QStringLiteral("one"));
  EXPECT_FALSE(sent().contains(QStringLiteral("dangerouslyPasteHTML")));
}

TEST_F(SourceViewPage, EachViewIsANewPageFileAndTheLastGoesWithTheWindow) {
  fw::DesktopHTMLViewer* view = w->htmView();
  EXPECT_FALSE(view->JavaScriptEnabled());
  EXPECT_FALSE(view->PageFile());
  document(QStringLiteral("<p>first</p>"), QStringLiteral("first"));
  choose(View);
  EXPECT_EQ(w->lastPage, editor->toPage(QStringLiteral("Demo Preview"), false, QString()));
  EXPECT_TRUE(w->lastPage.contains(QStringLiteral("<title> Demo Preview</title>")));
  EXPECT_TRUE(w->lastPage.contains(QStringLiteral("<p>first</p>")));
  EXPECT_FALSE(w->lastPage.contains(QStringLiteral("<style>")));
  ASSERT_TRUE(view->PageFile());
  const QString first = view->PageFile()->NativePath();
  EXPECT_TRUE(QFile::exists(first));

  choose(Edit);
  document(QStringLiteral("<p>second</p>"), QStringLiteral("second"));
  choose(View);
  EXPECT_TRUE(w->lastPage.contains(QStringLiteral("<p>second</p>")));
  ASSERT_TRUE(view->PageFile());
  const QString second = view->PageFile()->NativePath();
  EXPECT_NE(second, first);
  EXPECT_FALSE(QFile::exists(first));
  QFile file(second);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), w->lastPage);
  file.close();

  w->Close();
  w = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_FALSE(QFile::exists(second));
}

// After a change from one page to another, only the chosen page's web view
// is visible, whatever was shown before; on Edit the editor has the focus.
class PageChange : public SourceViewPage, public testing::WithParamInterface<std::pair<Page, Page>> {};

TEST_P(PageChange, ShowsOnlyTheChosenPagesWebView) {
  const auto [from, to] = GetParam();
  choose(from);
  for (fw::DesktopUIControl* c :
       {static_cast<fw::DesktopUIControl*>(editor.data()), static_cast<fw::DesktopUIControl*>(w->kseHTML()),
        static_cast<fw::DesktopUIControl*>(w->htmView())})
    c->Visible(true);
  w->txtSourcePlain()->SetFocus();
  choose(to);
  EXPECT_EQ(editor->Visible(), to == Edit);
  EXPECT_EQ(w->kseHTML()->Visible(), to == Source);
  EXPECT_EQ(w->htmView()->Visible(), to == View);
  EXPECT_EQ(focusedIn(editor), to == Edit);
}

INSTANTIATE_TEST_SUITE_P(EachWay, PageChange,
                         testing::Values(std::pair{Edit, Source}, std::pair{Edit, View}, std::pair{Source, Edit},
                                         std::pair{Source, View}, std::pair{View, Edit}, std::pair{View, Source}));

// ---- The real pages ------------------------------------------------------------------------

class SourceViewRealPages : public SimpleEditorWindow {
 protected:
  void SetUp() override {
    NoRecording();
    SimpleEditorWindow::SetUp();
  }
  void choose(Page page) { w->TabPanel2()->SelectedPanelIndex(page); }
  QString editorText(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()).StringValue(); }
  QString sourceText(const QString& script) {
    return w->kseHTML()->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds()).StringValue();
  }
  // Both pages ready and the first document in.
  void waitForTheEditor() {
    ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
    ASSERT_TRUE(
        WaitFor([&] { return editorText(QStringLiteral("$('.ql-editor blockquote').text();")) == "Here's a quote!"; }));
  }
  // The editor's page sends a message of its own after whatever it sent
  // before; once it is in, a page message sent earlier is in too.
  void flushEditorMessages() {
    const int before = int(messages.size());
    editor->ExecuteJavaScript(QStringLiteral("triggerServerEvent('custom_button', ['flush']);"));
    ASSERT_TRUE(WaitFor([&] { return messages.size() > before && messages.last().contains(QStringLiteral("flush")); }));
  }
  bool bridgeReached() const { return messages.filter(QStringLiteral("'ran'")).size() > 0; }

  // What the views' handlers note (the window goes after the test body).
  QStringList dropped, titles;
  bool complete = false;
};

// Images whose picture cannot be read, with a handler that calls the
// editor's bridge: the cleaner must take the handler out before the paste.
// A relative address goes with it (the editor then writes src="null").
const QString kErrorImages[] = {
    QStringLiteral("<p>a<img src=x onerror=\"triggerServerEvent('custom_button', ['ran'])\"></p>"),
    QStringLiteral(
        "<p>a<img src=\"data:image/png;base64,AAAA\" onerror=\"triggerServerEvent('custom_button', ['ran'])\"></p>"),
};

TEST_F(SourceViewRealPages, TheSourcePageWithTheCodeEditorReadyLater) {
  // The code editor's page loads, but its ready script is held back.
  KestovaSyntaxEditor* source = w->kseHTML();
  source->Recorder(&sourceRecorder);
  waitForTheEditor();
  QString readyScript;
  ASSERT_TRUE(WaitFor([&] {
    for (const QString& s : sourceRecorder.Texts())
      if (s.contains(QStringLiteral("('ready', 'true')"))) readyScript = s;
    return !readyScript.isEmpty();
  }));
  source->Recorder(nullptr);
  EXPECT_FALSE(source->isReady());

  // Source before it is ready: Update is disabled and refuses a press.
  const QString html = editor->HTML();
  choose(Source);
  EXPECT_EQ(w->txtSourcePlain()->Text(), editor->PlainText());
  EXPECT_FALSE(w->btnUpdate()->Enabled());
  w->btnUpdate()->Press();
  EXPECT_EQ(editor->HTML(), html);

  // Once ready it shows the document's HTML, in the window's settings.
  source->ExecuteJavaScript(readyScript);
  ASSERT_TRUE(WaitFor([&] { return source->isReady(); }));
  EXPECT_TRUE(w->btnUpdate()->Enabled());
  // Assigned text keeps CR LF line ends in the code editor.
  const auto shown = [&] { return sourceText(QStringLiteral("editor.getValue();")).replace("\r\n", "\n"); };
  EXPECT_TRUE(WaitFor([&] { return shown() == html; })) << shown().toStdString();
  EXPECT_EQ(sourceText(QStringLiteral("editor.getSession().getMode().$id;")), QStringLiteral("ace/mode/html"));
  EXPECT_EQ(sourceText(QStringLiteral("editor.getSession().getUseWrapMode() ? 'wrap' : 'no';")),
            QStringLiteral("wrap"));

  // The window's picture on its Source page.
  WaitFor([] { return false; }, 1000);
  for (double scale : {1.0, 2.0})
    demotest::RenderWindow(w, scale).save(
        QStringLiteral("%1/simpleeditor-source-%2.png").arg(QDir::tempPath()).arg(scale));

  // Mark-up typed as plain text: a bold letter, three lines in one paragraph.
  w->txtSourcePlain()->Text(QStringLiteral("<b>x</b>"));
  w->btnUpdatePlain()->Press();
  EXPECT_TRUE(WaitFor([&] { return editorText(QStringLiteral("$('.ql-editor strong').text();")) == "x"; }));
  EXPECT_EQ(editorText(QStringLiteral("quill.getText();")), QStringLiteral("x\n"));
  w->txtSourcePlain()->Text(QStringLiteral("one\ntwo\nthree"));
  w->btnUpdatePlain()->Press();
  EXPECT_TRUE(WaitFor([&] { return editorText(QStringLiteral("quill.getText();")) == "one two three\n"; }));
  EXPECT_EQ(editorText(QStringLiteral("$('.ql-editor p').length;")), QStringLiteral("1"));

  // An error handler in either field: the image arrives, the handler does not.
  for (const QString& image : kErrorImages)
    for (fw::DesktopButton* update : {w->btnUpdatePlain(), w->btnUpdate()}) {
      SCOPED_TRACE(image.toStdString() + " by " + update->Name().toStdString());
      editor->HTML(QStringLiteral("<p>b</p>"));
      ASSERT_TRUE(WaitFor([&] { return editorText(QStringLiteral("$('.ql-editor img').length;")) == "0"; }));
      if (update == w->btnUpdate()) {
        source->Text(image);
        ASSERT_TRUE(WaitFor([&] { return source->Text() == image; }));
      } else {
        w->txtSourcePlain()->Text(image);
      }
      update->Press();
      EXPECT_TRUE(WaitFor([&] {
        return editorText(QStringLiteral("var i = $('.ql-editor img')[0]; i && i.complete ? 'done' : '';")) == "done";
      }));
      flushEditorMessages();
      EXPECT_FALSE(bridgeReached()) << messages.join(QLatin1Char('|')).toStdString();
    }
  // The same mark-up pasted as it stands does reach the bridge.
  editor->ExecuteJavaScript(QStringLiteral("quill.clipboard.dangerouslyPasteHTML('") +
                            KestovaWebUIControl::EscapeString(kErrorImages[1]) + QStringLiteral("', 'api');"));
  EXPECT_TRUE(WaitFor([&] { return bridgeReached(); }));

  // A dropped file shows the zone and changes nothing.
  const QString before = source->Text();
  const QString document = editor->HTML();
  source->FileDropped.AddHandler([this](const QString& name, const QString&) { dropped << name; });
  const QString transfer = QStringLiteral(
      "var dt = new DataTransfer(); dt.items.add(new File(['<p>dropped</p>'], 'a.html', {type: 'text/html'}));");
  source->ExecuteJavaScript(
      transfer +
      QStringLiteral("document.body.dispatchEvent(new DragEvent('dragenter', {bubbles: true, dataTransfer: dt}));"));
  EXPECT_EQ(sourceText(QStringLiteral("$('#dropzone-caption').text();")), QStringLiteral("Drop a file here to load"));
  source->ExecuteJavaScript(transfer + QStringLiteral("dropZoneOverlay.dispatchEvent(new DragEvent('drop', "
                                                      "{bubbles: true, cancelable: true, dataTransfer: dt}));"));
  ASSERT_TRUE(WaitFor([&] { return dropped == QStringList{QStringLiteral("a.html")}; }));
  EXPECT_EQ(source->Text(), before);
  EXPECT_EQ(editor->HTML(), document);
}

TEST_F(SourceViewRealPages, TheViewPageRunsNoScriptOfTheDocument) {
  waitForTheEditor();
  // Set as it stands, the mark-up is the editor's document until the page
  // reports its cleaned form.
  const QString raw = QStringLiteral("<p><img src=x onerror=\"document.title='ran'\"></p>");
  editor->HTML(raw);
  fw::DesktopHTMLViewer* view = w->htmView();
  view->TitleChanged = [this](const QString& title) { titles << title; };
  view->DocumentComplete = [this](const QString&) { complete = true; };
  choose(View);
  ASSERT_TRUE(w->lastPage.contains(QStringLiteral("onerror=\"document.title='ran'\"")));
  ASSERT_TRUE(WaitFor([&] { return complete && titles.contains(QStringLiteral("Demo Preview")); }));
  WaitFor([] { return false; }, 1000);
  EXPECT_FALSE(titles.contains(QStringLiteral("ran"))) << titles.join(QLatin1Char(',')).toStdString();

  // The same page with scripts on does run it.
  view->JavaScriptEnabled(true);
  view->LoadPage(w->lastPage);
  EXPECT_TRUE(WaitFor([&] { return titles.contains(QStringLiteral("ran")); }));
}

}  // namespace
