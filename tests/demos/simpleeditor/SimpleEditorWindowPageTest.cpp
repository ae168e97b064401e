// The simple editor window on its real pages (one load of the window, one
// of a preview): both editors ready, the "Open" row, the hashtag and mention
// lists offered after "#" and "@", "Set Text" after "Set HTML", the custom context
// menu off and on, the window's picture, a preview opened by a click that
// shows its document, in which a script of the mark-up does not run, the
// toolbar's colour entries, after whose dialog the editor has the keys back,
// and the field that has the keys when each insert dialog opens.

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

using kestova::test::WaitFor;

namespace {

class SimpleEditorWindowPage : public SimpleEditorWindow {
 protected:
  static void settle() {
    WaitFor([] { return false; }, 800);
  }
  void SetUp() override {
    NoRecording();
    SimpleEditorWindow::SetUp();
  }
  QString text(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()).StringValue(); }
  // The middle of the page's first element the selector finds, in the
  // editor's points.
  QPointF centreOf(const QString& selector) {
    const QStringList box = text(QStringLiteral("var r = document.querySelector(\"%1\").getBoundingClientRect();"
                                                "[r.left, r.top, r.width, r.height].join(',');")
                                     .arg(selector))
                                .split(QLatin1Char(','));
    EXPECT_EQ(box.size(), 4) << selector.toStdString();
    if (box.size() != 4) return {};
    return {box[0].toDouble() + box[2].toDouble() / 2, box[1].toDouble() + box[3].toDouble() / 2};
  }
  // The rows of the list the page offers after the character alone. The
  // change goes without waiting: the window's handlers of the reports it
  // brings ask the page themselves.
  QString offered(const QString& denotation) {
    editor->ExecuteJavaScript(QStringLiteral("quill.setText('") + denotation +
                              QStringLiteral("', 'user'); quill.setSelection(quill.getLength() - 1, 0, 'user');"
                                             "quill.getModule('mention').onSomethingChange();"));
    // The reports of the change are handled before the next query.
    settle();
    return text(
        QStringLiteral("$('.ql-mention-list-container').is(':visible') ? $('.ql-mention-list-item')"
                       ".map(function() { return $(this).text(); }).get().join(',') : 'closed';"));
  }
};

TEST_F(SimpleEditorWindowPage, BothEditorsLoadAndTheEditorAnswersTheWindow) {
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  EXPECT_TRUE(WaitFor([&] { return w->kseHTML()->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return LogRows().contains(QStringLiteral("Open|")); }));
  EXPECT_EQ(LogRows().count(QStringLiteral("Open|")), 1);
  EXPECT_EQ(text(QStringLiteral("$('.ql-editor').css('font-family');")).contains(QStringLiteral("Roboto")), true);
  // The first document is in.
  ASSERT_TRUE(WaitFor([&] { return text(QStringLiteral("$('.ql-editor blockquote').text();")) == "Here's a quote!"; }));

  // The window's picture, as the product shots take it.
  WaitFor([] { return false; }, 1000);
  int widthAtOne = 0;
  for (double scale : {1.0, 2.0}) {
    const QImage picture = demotest::RenderWindow(w, scale);
    if (scale == 1.0) widthAtOne = picture.width();
    EXPECT_EQ(picture.width(), int(widthAtOne * scale));
    picture.save(QStringLiteral("%1/simpleeditor-window-%2.png").arg(QDir::tempPath()).arg(scale));
  }

  // "#" and "@" offer the lists the window gave.
  EXPECT_EQ(offered(QStringLiteral("#")), QStringLiteral("qt,test"));
  EXPECT_EQ(offered(QStringLiteral("@")), QStringLiteral("kestovasuite,qt,test"));

  // A right click: nothing of the window while the option is off.
  const QString rightClick = QStringLiteral(
      "var e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true, clientX: 10, clientY: 20, button: 2});"
      "document.querySelector('.ql-editor').dispatchEvent(e);");
  editor->ExecuteJavaScript(rightClick);
  settle();
  EXPECT_TRUE(popUps.isEmpty());
  w->control<fw::DesktopCheckBox>(QStringLiteral("chkCustomContext"))->Value(true);
  settle();
  editor->ExecuteJavaScript(rightClick);
  ASSERT_TRUE(WaitFor([&] { return !popUps.isEmpty(); }));
  EXPECT_TRUE(popUps[0].endsWith(QStringLiteral(" Custom|Context|Menu|on Linux")));

  // "Set HTML", then "Set Text": the characters stay, every picture, rule,
  // format and alignment goes.
  const QString dressed =
      QStringLiteral("$('.ql-editor').find('img, hr, strong, em, u, sup, a, h2, [class*=\"ql-align\"]').length;");
  w->control<fw::DesktopButton>(QStringLiteral("btnDemoText"))->Press();
  settle();
  ASSERT_GT(text(dressed).toInt(), 5);
  w->control<fw::DesktopButton>(QStringLiteral("btnSetText"))->Press();
  settle();
  EXPECT_EQ(text(dressed), QStringLiteral("0"));
  EXPECT_TRUE(text(QStringLiteral("quill.getText();")).contains(QStringLiteral("Round and round the circle goes,")));

  // "Toggle Buttons" hides the seven items on the page and shows them again.
  const QString boldShown = QStringLiteral("$('.ql-bold').first().css('display');");
  w->control<fw::DesktopButton>(QStringLiteral("btnHideButtons"))->Press();
  EXPECT_EQ(text(boldShown), QStringLiteral("none"));
  w->control<fw::DesktopButton>(QStringLiteral("btnHideButtons"))->Press();
  EXPECT_NE(text(boldShown), QStringLiteral("none"));

  // A custom button on the page answers its click with its id.
  w->control<fw::DesktopButton>(QStringLiteral("btnAddButton"))->Press();
  ASSERT_EQ(text(QStringLiteral("$('#ql_custom button').length.toString();")), QStringLiteral("1"));
  editor->ExecuteJavaScript(QStringLiteral("$('#ql_custom button').first().click();"));
  ASSERT_TRUE(WaitFor([&] { return !messages.isEmpty(); }));
  EXPECT_EQ(messages.last(), QStringLiteral("Clicked button with ID: '") + w->AddedButtons.first() + "'");
  w->control<fw::DesktopButton>(QStringLiteral("btnRemButton"))->Press();
  EXPECT_EQ(text(QStringLiteral("$('#ql_custom button').length.toString();")), QStringLiteral("0"));

  // A script address typed into the video dialog embeds nothing that runs.
  auto previousHook = fw::DesktopWindow::SetModalHook([](fw::DesktopWindow& d) {
    dynamic_cast<fw::DesktopTextField*>(d.ControlNamed(QStringLiteral("fldURL")))
        ->Text(QStringLiteral("javascript:alert(1)"));
    dynamic_cast<fw::DesktopButton*>(d.ControlNamed(QStringLiteral("btnOK")))->Press();
  });
  Peek::Message(*editor, QStringLiteral("videoClick"), QStringLiteral("[]"));
  fw::DesktopWindow::SetModalHook(std::move(previousHook));
  settle();
  EXPECT_EQ(text(QStringLiteral("$('.ql-editor iframe[src^=\"javascript\"]').length.toString();")),
            QStringLiteral("0"));
}

// The preview opened by a click on "Preview", as a user opens it: its
// viewer is htmMain, filling the window, and shows the document of that
// moment on its real page, where a script in the mark-up does not run.
TEST_F(SimpleEditorWindowPage, APreviewShowsTheDocumentAndRunsNoScriptOfIt) {
  bool ready = false;
  editor->ControlReady = [&ready] { ready = true; };
  ASSERT_TRUE(WaitFor([&] { return ready; }));
  // From here the page reports no content of its own (its first document's
  // reports could otherwise arrive inside a later wait and replace the
  // document given below); the reports already on their way arrive first.
  editor->ExecuteJavaScriptSyncValue(QStringLiteral("window.getContent = function() {}; 1;"), 30000);
  WaitFor([] { return false; }, 1000);
  // The document as the page would report it after a paste of raw mark-up.
  Peek::Message(*editor, QStringLiteral("isReallyReady"), QStringLiteral("[]"));
  Peek::Message(*editor, QStringLiteral("textChange"),
                QStringLiteral("[\"<p>Snapshot of the moment</p><img src=x onerror=\\\"document.title='ran'\\\">\", 1, "
                               "\"user\", \"\\n\"]"));
  auto* button = w->control<fw::DesktopButton>(QStringLiteral("btnPreview"));
  realinput::Click(button, QPointF(button->Width() / 2.0, button->Height() / 2.0));
  auto previews = Previews();
  ASSERT_EQ(previews.size(), 1u);
  ASSERT_TRUE(previews[0]->HTML().contains(QStringLiteral("onerror=\"document.title='ran'\"")));
  fw::DesktopHTMLViewer* viewer = previews[0]->htmMain();
  EXPECT_EQ(previews[0]->ControlNamed(QStringLiteral("htmMain")), viewer);
  EXPECT_EQ(viewer->geometry(), QRect(0, 0, 600, 400));
  EXPECT_TRUE(viewer->isVisible());
  QStringList titles;
  bool complete = false;
  viewer->TitleChanged = [&titles](const QString& title) { titles << title; };
  viewer->DocumentComplete = [&complete](const QString&) { complete = true; };
  ASSERT_TRUE(WaitFor([&] { return complete; }));
  // The page shown is the snapshot: its text, read back from the view.
  QApplication::clipboard()->clear();
  viewer->EditAction(fw::DesktopHTMLViewer::EditActions::SelectAll);
  viewer->EditAction(fw::DesktopHTMLViewer::EditActions::Copy);
  EXPECT_TRUE(WaitFor([] {
    return QApplication::clipboard()->text().contains(QStringLiteral("Snapshot of the moment"));
  })) << QApplication::clipboard()->text().toStdString();
  WaitFor([] { return false; }, 1000);
  EXPECT_FALSE(titles.contains(QStringLiteral("ran"))) << titles.join(QLatin1Char(',')).toStdString();
}

// Opened, typed into and closed on its real page: the editor's page messages
// and its note of an unhandled one stay off the error output.
class SimpleEditorWindowConsole : public SimpleEditorWindowPage {
 protected:
  void SetUp() override {
    ::testing::internal::CaptureStderr();
    SimpleEditorWindowPage::SetUp();
  }
};

TEST_F(SimpleEditorWindowConsole, NothingOfOursReachesTheErrorOutput) {
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return LogRows().contains(QStringLiteral("Open|")); }));
  editor->setFocus();
  for (const QChar c : QStringLiteral("Typed")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : editor.data();
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
  editor->ExecuteJavaScript(QStringLiteral("quill.insertText(0, 'and more ', 'user');"));
  ASSERT_TRUE(WaitFor([&] { return text(QStringLiteral("$('.ql-editor').text();")).contains(QStringLiteral("and more")); }));
  settle();
  w->Close();
  w = nullptr;
  settle();
  const QStringList lines = QString::fromStdString(::testing::internal::GetCapturedStderr()).split(QLatin1Char('\n'));
  for (const char* ours : {"isReallyReady", "isDirty", "formatChange", "heightChange", "selChange", "textChange",
                           "keyPress", "blur"})
    EXPECT_FALSE(lines.contains(QString::fromLatin1(ours))) << ours;
  EXPECT_TRUE(lines.filter(QStringLiteral("KestovaSimpleEditor")).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
}

// The toolbar's colour entries, as a user meets them: typing in the quote,
// the entry's "Custom" row opens the colour dialog (the editor disabled
// meanwhile), the dialog is closed by its keys, the window is active again
// as the window system makes it, and the next letter goes on in the quote
// with no click back into it.
struct ColourEntryCase {
  const char* name;
  const char* picker;  // the entry on the page's toolbar
  int closingKey;      // Escape cancels the dialog, Return takes its colour
  const char* logged;
};

class SimpleEditorColourEntry : public SimpleEditorWindowPage,
                                public ::testing::WithParamInterface<ColourEntryCase> {
 protected:
  QString quote() { return text(QStringLiteral("$('.ql-editor blockquote').text();")); }
};

TEST_P(SimpleEditorColourEntry, TheEditorHasTheKeysBackAfterTheDialog) {
  const ColourEntryCase& c = GetParam();
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return quote() == QStringLiteral("Here's a quote!"); }));
  settle();
  realinput::Click(editor, centreOf(QStringLiteral(".ql-editor blockquote")));
  realinput::Key(w, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
  ASSERT_TRUE(WaitFor([&] { return quote() == QStringLiteral("Here's a quote!k"); })) << quote().toStdString();

  const QString picker = QString::fromLatin1(c.picker);
  realinput::Click(editor, centreOf(picker + QStringLiteral(" .ql-picker-label")));
  ASSERT_TRUE(WaitFor(
      [&] { return text(QStringLiteral("String($('%1.ql-expanded').length);").arg(picker)) == QStringLiteral("1"); }))
      << "the entry's rows show";
  const QPointF custom = centreOf(picker + QStringLiteral(" .ql-picker-custom"));
  // The dialog runs its own loop: it is closed from a timer, by its key.
  bool shown = false, disabledWhileOpen = false;
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (!dialog || shown) return;
    shown = true;
    disabledWhileOpen = !editor->Enabled();
    realinput::Key(dialog, c.closingKey);
  });
  closer.start();
  const int rowsBefore = int(w->lstEvents()->RowCount());
  realinput::Click(editor, custom);
  ASSERT_TRUE(WaitFor([&] { return shown && !QApplication::activeModalWidget(); })) << "the dialog came and went";
  closer.stop();
  EXPECT_TRUE(disabledWhileOpen);
  EXPECT_TRUE(editor->Enabled());
  // The window system gives the window back its activation.
  w->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return w->isActiveWindow(); }));
  settle();
  EXPECT_EQ(text(QStringLiteral("String(quill.hasFocus());")), QStringLiteral("true"));
  realinput::Key(w, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
  EXPECT_TRUE(WaitFor([&] { return quote() == QStringLiteral("Here's a quote!kz"); })) << quote().toStdString();
  EXPECT_EQ(LogRows().mid(0, int(w->lstEvents()->RowCount()) - rowsBefore).filter(QString::fromLatin1(c.logged)).size(),
            1);
}

INSTANTIATE_TEST_SUITE_P(Entries, SimpleEditorColourEntry,
                         ::testing::Values(ColourEntryCase{"ColorCancelled", ".ql-color", Qt::Key_Escape,
                                                           "Toolbar_ColorClick|"},
                                           ColourEntryCase{"BackgroundChosen", ".ql-background", Qt::Key_Return,
                                                           "Toolbar_BackgroundClick|"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The insert dialogs opened from the page's toolbar, as a user opens them:
// the first letter typed goes into the field each dialog gives the focus,
// and into no other field.
struct FirstFocusCase {
  const char* name;
  const char* before;  // the page's script first: content and selection
  const char* button;  // on the page's toolbar
  const char* title;
  const char* focused;
};

void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.name; }

class SimpleEditorDialogFocus : public SimpleEditorWindowPage,
                                public ::testing::WithParamInterface<FirstFocusCase> {};

TEST_P(SimpleEditorDialogFocus, TheFirstLetterGoesIntoTheFocusedField) {
  const FirstFocusCase& c = GetParam();
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  ASSERT_TRUE(WaitFor([&] { return text(QStringLiteral("$('.ql-editor blockquote').text();")) == "Here's a quote!"; }));
  settle();
  if (*c.before) {
    text(QString::fromLatin1(c.before));
    settle();
  }
  // The dialog runs its own loop: it is read and closed from a timer.
  QString title, focus;
  QStringList changed;
  bool seen = false;
  QTimer reader;
  reader.setInterval(50);
  QObject::connect(&reader, &QTimer::timeout, [&] {
    auto* dialog = dynamic_cast<fw::DesktopWindow*>(QApplication::activeModalWidget());
    if (!dialog || seen) return;
    seen = true;
    title = dialog->Title();
    QApplication::setActiveWindow(dialog);
    for (int i = 0; i < 200 && !dialog->isActiveWindow(); ++i) QCoreApplication::processEvents();
    std::vector<fw::DesktopTextField*> fields;
    QStringList texts;
    for (QWidget* widget : dialog->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<fw::DesktopTextField*>(widget)) {
        fields.push_back(f);
        texts << f->Text();
      }
    realinput::Key(dialog, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i]->Text() != texts[qsizetype(i)]) changed << fields[i]->Name();
    fw::DesktopUIControl* focused = dialog->Focus();
    focus = focused ? focused->Name() : QStringLiteral("none");
    dialog->Close();
  });
  reader.start();
  realinput::Click(editor, centreOf(QString::fromLatin1(c.button)));
  ASSERT_TRUE(WaitFor([&] { return seen && !QApplication::activeModalWidget(); })) << "the dialog came and went";
  reader.stop();
  EXPECT_EQ(title.toStdString(), c.title);
  EXPECT_EQ(focus.toStdString(), c.focused);
  EXPECT_EQ(changed.join(QLatin1Char(' ')).toStdString(), c.focused) << "the fields the letter changed";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SimpleEditorDialogFocus,
    ::testing::Values(
        FirstFocusCase{"Image", "", ".ql-image", "Insert Image", "fldAlt"},
        FirstFocusCase{"Video", "", ".ql-video", "Insert Link", "fldURL"},
        FirstFocusCase{"LinkOnText", "quill.setText('Link me\\n', 'user'); quill.setSelection(0, 4, 'user');",
                       ".ql-link", "Insert Link", "fldText"},
        // The text row is hidden for a picture: the address has the keys.
        FirstFocusCase{"LinkOnPicture",
                       "quill.setContents([{insert: {image: "
                       "'data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///ywAAAAAAQABAAACAUwAOw=='}}, {insert: '\\n'}], "
                       "'user'); quill.setSelection(0, 1, 'user');",
                       ".ql-link", "Insert Link", "fldURL"},
        FirstFocusCase{"Table", "", ".ql-tableinsert", "Insert Table", "fldRows"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
