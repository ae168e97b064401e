// The Basics page with the editor's scripts recorded: document buttons,
// selection buttons drawing from fresh random generators, the options and
// their guard, the margin fields, the loader and the preview windows.

#include "demos/simpleeditor/SimpleEditorDocuments.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QKeyEvent>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

namespace {

// Typing, as the keyboard would deliver it.
void type(QWidget* target, const QString& text) {
  // Each character is a press and a release with key code 0, so the widget has only the text to go
  // by and a filter or length limit acts per character. sendEvent delivers before it returns, so
  // the text is final once the loop ends.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &release);
  }
}

// The script that asks for the text length, and the key under which the recorder finds its answer.
// Quill counts the newline that closes every document, hence the - 1: an empty document gives 0.
const QString kLengthQuery = QStringLiteral("var ret = quill.getLength() - 1;ret.toString();");

class BasicsPage : public SimpleEditorWindow {
 protected:
  void SetUp() override {
    SimpleEditorWindow::SetUp();
    Record();
  }
  void press(const char* name) { w->control<fw::DesktopButton>(QString::fromLatin1(name))->Press(); }
  // The numbers of every "quill.setSelection(a,b,'api');" sent.
  std::vector<std::pair<int, int>> selections() {
    static const QRegularExpression call(QStringLiteral("quill\\.setSelection\\((\\d+),(\\d+),'api'\\);"));
    std::vector<std::pair<int, int>> found;
    // Take empties the recording, so a later call sees only scripts sent after this one. One
    // script may hold several calls, hence the inner loop over all matches.
    for (const QString& text : Take())
      for (auto it = call.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        found.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
      }
    return found;
  }
  QString sent() { return Take().join(QLatin1Char('\n')); }
  // The page's report of its document, as after a change by the user.
  void report(const QString& html) {
    // The answer has to be in place before the message, so that reading the document back on the
    // change yields the new html. html goes into the JSON array unescaped and must therefore hold
    // no quote or backslash.
    recorder.Answer(QStringLiteral("quill.container.firstChild.innerHTML;"), html);
    Peek::Message(*editor, QStringLiteral("textChange"), QStringLiteral("[\"%1\", 1, \"user\", \"x\\n\"]").arg(html));
  }
};

TEST_F(BasicsPage, TextLengthShowsTheLengthAlone) {
  recorder.Answer(kLengthQuery, QStringLiteral("0"));
  press("btnTextLen");
  EXPECT_EQ(messages, QStringList{"0"});
  recorder.Answer(kLengthQuery, QStringLiteral("1234"));
  press("btnTextLen");
  EXPECT_EQ(messages.last(), QStringLiteral("1234"));
}

TEST_F(BasicsPage, SelStartDrawsAmongAllPositionsOfTheDocument) {
  recorder.Answer(kLengthQuery, QStringLiteral("0"));
  for (int i = 0; i < 20; ++i) press("btnSelStart");
  for (const auto& [start, length] : selections()) EXPECT_EQ(std::pair(start, length), std::pair(0, 0));
  recorder.Answer(kLengthQuery, QStringLiteral("3"));
  QSet<int> seen;
  // With 3 characters the start can be 0, 1, 2 or 3. If all four are equally likely, 200 presses
  // miss one of them with a chance of about 4 * 0.75^200, or 4e-25, so all four can be demanded.
  for (int i = 0; i < 200; ++i) press("btnSelStart");
  for (const auto& [start, length] : selections()) {
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 3);
    EXPECT_EQ(length, 0);
    seen.insert(start);
  }
  // Four positions, the one after the last character included.
  EXPECT_EQ(seen.size(), 4);
}

TEST_F(BasicsPage, SelLengthDrawsFromTwoToTenAtTheHeldStart) {
  // Set straight in the editor, without a script. The button takes its start from here, so every
  // call it sends must carry 5.
  Peek::SelStartField(*editor) = 5;
  QSet<int> seen;
  // Lengths 2 to 10, both ends included, make nine; with even odds 300 presses miss one of them
  // with a chance of about 4e-15.
  for (int i = 0; i < 300; ++i) press("btnSelLength");
  for (const auto& [start, length] : selections()) {
    EXPECT_EQ(start, 5);
    EXPECT_GE(length, 2);
    EXPECT_LE(length, 10);
    seen.insert(length);
  }
  EXPECT_EQ(seen.size(), 9);
}

// Insertion and replacement are the same pair of calls. A held length of 0 deletes nothing, so the
// text is just inserted at 4; a held 6 first removes positions 2 to 7. Afterwards the held length
// is 7, that of "SelText".
TEST_F(BasicsPage, SelTextInsertsAtTheHeldStartOrReplacesTheHeldRange) {
  Peek::SelStartField(*editor) = 4;
  Peek::SelLengthField(*editor) = 0;
  press("btnSelText");
  EXPECT_TRUE(sent().contains(QStringLiteral("quill.deleteText(4, 0);quill.insertText(4, 'SelText');")));
  Peek::SelStartField(*editor) = 2;
  Peek::SelLengthField(*editor) = 6;
  press("btnSelText");
  EXPECT_TRUE(sent().contains(QStringLiteral("quill.deleteText(2, 6);quill.insertText(2, 'SelText');")));
  EXPECT_EQ(Peek::SelLengthField(*editor), 7);
}

TEST_F(BasicsPage, SetHTMLAndTestHTMLSendTheDemoDocument) {
  press("btnDemoText");
  const QString first = sent();
  EXPECT_TRUE(first.contains(QStringLiteral("LoTR")));
  EXPECT_TRUE(first.contains(QStringLiteral("The Ring Verse")));
  press("btnTest");
  // The earlier sent() emptied the recording, so this holds only what btnTest sent. It stays a
  // list because order matters: the selection query must be the last script.
  const QStringList second = recorder.Texts();
  EXPECT_TRUE(second.join(QString()).contains(QStringLiteral("LoTR")));
  // Then the start is read back.
  EXPECT_TRUE(second.last().contains(QStringLiteral("quill.getSelection()")));
}

TEST_F(BasicsPage, TheDemoDocumentsPictureIsAnIndexedOrangeRing) {
  const QByteArray png = SimpleEditorDocuments::RingPicture();
  QBuffer buffer;
  buffer.setData(png);
  QImageReader reader(&buffer, "png");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(128, 128));
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(64, 64)), 0);
  // Corner and centre are transparent, while this point, 13 rows down on the middle column, lies
  // on the ring. pixel() goes through the colour table, so a colour is compared and not an index.
  const QRgb ring = image.pixel(64, 13);
  EXPECT_EQ(ring, qRgba(0xF3, 0x9C, 0x12, 255));
  const QString html = SimpleEditorDocuments::DemoDocument();
  // Ties the document to the picture checked above: its src must hold exactly the same bytes in
  // base64.
  EXPECT_TRUE(html.startsWith(QStringLiteral("<img alt=\"LoTR\" src=\"data:image/png;base64,") +
                              QString::fromLatin1(png.toBase64())));
  EXPECT_TRUE(html.contains(QStringLiteral("<h2 class=\"ql-align-center\">")));
  EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://en.wikipedia.org/wiki/Ring_(jewellery)\"")));
  EXPECT_TRUE(html.contains(QStringLiteral("<sup>http://en.wikipedia.org/wiki/Ring_(jewellery)</sup>")));
  EXPECT_EQ(html.count(QStringLiteral("<em>")), 1);
  EXPECT_EQ(html.count(QStringLiteral("<u>")), 3);
  EXPECT_EQ(html.count(QStringLiteral("<strong>")), 4);
  EXPECT_EQ(html.count(QStringLiteral("<p>")), 11);
  EXPECT_FALSE(html.contains(QLatin1Char('\n')));
}

TEST_F(BasicsPage, SetTextSendsThePlainTextBack) {
  recorder.Answer(QStringLiteral("quill.getText();"), QStringLiteral("Line one\nLine two\n"));
  press("btnSetText");
  const QString scripts = sent();
  EXPECT_TRUE(scripts.contains(QStringLiteral("quill.setContents([]);")));
  // The line break is matched as the escape sequence written in the script, and either form of it
  // will do.
  EXPECT_TRUE(scripts.contains(QStringLiteral("Line one\\r\\nLine two")) ||
              scripts.contains(QStringLiteral("Line one\\nLine two")))
      << scripts.toStdString();
}

TEST_F(BasicsPage, ToggleEnabledAndTheLoaderButtonsSendTheirScripts) {
  press("btnToggleEnabled");
  EXPECT_FALSE(editor->Enabled());
  EXPECT_TRUE(sent().contains(QStringLiteral("setEditorEnabled(false);")));
  press("btnToggleEnabled");
  EXPECT_TRUE(editor->Enabled());
  press("btnLoaderShow");
  EXPECT_TRUE(sent().contains(QStringLiteral("$('#loader').css('display','block');")));
  press("btnLoaderHide");
  EXPECT_TRUE(sent().contains(QStringLiteral("$('#loader').css('display','none');")));
}

struct MarginCase {
  int index;
  const char* side;
};

class MarginFields : public BasicsPage, public ::testing::WithParamInterface<MarginCase> {};

// Each state of the text is sent at once, as when "12" is typed by way of "1". An empty field
// sends nothing, while "0" is a real margin and sends 0px.
TEST_P(MarginFields, DigitsSetTheMarginKeystrokeByKeystroke) {
  const auto [index, side] = GetParam();
  auto* field = w->fldMarginAt(index);
  const QString padding = QStringLiteral("'padding-%1', '").arg(QString::fromLatin1(side));
  field->Text(QString());
  EXPECT_EQ(sent(), QString());
  field->Text(QStringLiteral("0"));
  EXPECT_TRUE(sent().contains(padding + QStringLiteral("0px')")));
  field->Text(QString());
  field->Text(QStringLiteral("1"));
  EXPECT_TRUE(sent().contains(padding + QStringLiteral("1px')")));
  field->Text(QStringLiteral("12"));
  EXPECT_TRUE(sent().contains(padding + QStringLiteral("12px')")));
}

INSTANTIATE_TEST_SUITE_P(EachSide, MarginFields,
                         ::testing::Values(MarginCase{0, "top"}, MarginCase{1, "right"}, MarginCase{2, "bottom"},
                                           MarginCase{3, "left"}));

// A margin field made at run time answers as the designed ones do: once the
// top field is gone, it takes index 0 and edits the top margin.
TEST_F(BasicsPage, AMarginFieldMadeOnceTheTopOneIsGoneEditsTheTopMargin) {
  // Closing has to free index 0 at once, because the field made next takes it.
  w->fldMarginAt(0)->Close();
  // The keyword class names the type even where a member of the same name would hide it.
  auto* made = new class windowSimpleEditor::fldMargin(w);
  EXPECT_EQ(made->Index(), 0);
  EXPECT_EQ(w->fldMarginAt(0), made);
  auto* edit = made->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // Clearing may itself send a script, so the recording is emptied next and the final check sees
  // only the typing.
  edit->clear();
  (void)sent();
  realinput::Click(made, {40, 11});
  // Focus may arrive only after the click returns, and keys typed before it could miss the field.
  ASSERT_TRUE(kestova::test::WaitFor([edit] { return edit->hasFocus(); }));
  realinput::Type(edit, QStringLiteral("12"));
  EXPECT_EQ(editor->EditorMarginTop(), 12);
  EXPECT_TRUE(sent().contains(QStringLiteral("'padding-top', '12px')")));
}

TEST_F(BasicsPage, TheMarginFieldsTakeAtMostFiveDigitsAndNothingElse) {
  auto* field = w->fldMarginAt(0);
  auto* edit = field->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->clear();
  // The minus and the point are refused while the digits pass, which leaves "15"; below, the sixth
  // digit is refused and the first five stay.
  type(edit, QStringLiteral("-1.5"));
  EXPECT_EQ(field->Text(), QStringLiteral("15"));
  edit->clear();
  type(edit, QStringLiteral("123456"));
  EXPECT_EQ(field->Text(), QStringLiteral("12345"));
}

TEST_F(BasicsPage, TheGuardStopsWordWrapAndMarginsButNotTheContextMenu) {
  w->mbUpdatingFormat = true;
  // The box does change under the guard, only silently. It has to be off when the guard is lifted,
  // or setting it to true below would be no change.
  w->control<fw::DesktopCheckBox>(QStringLiteral("chkWordWrap"))->Value(false);
  w->fldMarginAt(1)->Text(QStringLiteral("9"));
  EXPECT_EQ(sent(), QString());
  w->control<fw::DesktopCheckBox>(QStringLiteral("chkCustomContext"))->Value(true);
  EXPECT_TRUE(sent().contains(QStringLiteral("window.customContext = true;")));
  w->mbUpdatingFormat = false;
  w->control<fw::DesktopCheckBox>(QStringLiteral("chkWordWrap"))->Value(true);
  EXPECT_TRUE(sent().contains(QStringLiteral("removeClass('nowrap')")));
}

// ---- Preview windows ----------------------------------------------------------------------

TEST_F(BasicsPage, EachPreviewPressOpensAnIndependentWindow) {
  report(QStringLiteral("<p>First</p>"));
  press("btnPreview");
  report(QStringLiteral("<p>Second</p>"));
  press("btnPreview");
  auto previews = Previews();
  ASSERT_EQ(previews.size(), 2u);
  QStringList shown{previews[0]->HTML(), previews[1]->HTML()};
  // The order of the windows is not relied on: the pages are alike up to the body, so sorting puts
  // "First" before "Second".
  shown.sort();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("<p>First</p>")));
  EXPECT_TRUE(shown[1].contains(QStringLiteral("<p>Second</p>")));
  EXPECT_TRUE(shown[0].contains(QStringLiteral("<title> Preview</title>")));
  // A later edit changes neither.
  report(QStringLiteral("<p>Third</p>"));
  for (auto& p : previews) EXPECT_FALSE(p->HTML().contains(QStringLiteral("Third")));
  for (auto& p : previews) {
    EXPECT_EQ(p->Title(), QStringLiteral("KestovaSimpleEditor Preview"));
    EXPECT_EQ(p->Width(), 600);
    EXPECT_EQ(p->Height(), 400);
    EXPECT_TRUE(p->Resizeable());
    EXPECT_EQ(p->MinimumWidth(), 64);
    EXPECT_EQ(p->MinimumHeight(), 64);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->isModal());
    fw::DesktopHTMLViewer* viewer = p->htmMain();
    EXPECT_EQ(QRect(viewer->Left(), viewer->Top(), viewer->Width(), viewer->Height()), QRect(0, 0, 600, 400));
    EXPECT_FALSE(viewer->JavaScriptEnabled());
  }
  previews[0]->Width(800);
  previews[0]->Height(500);
  // Lets pending resize events arrive before the viewers are measured. The second viewer stays at
  // 600, so each follows its own window alone.
  QCoreApplication::processEvents();
  EXPECT_EQ(previews[0]->htmMain()->Width(), 800);
  EXPECT_EQ(previews[0]->htmMain()->Height(), 500);
  EXPECT_EQ(previews[1]->htmMain()->Width(), 600);
}

TEST_F(BasicsPage, ThePreviewsPageFileGoesWithItsWindow) {
  press("btnPreview");
  auto previews = Previews();
  ASSERT_EQ(previews.size(), 1u);
  const fw::Ref<fw::FolderItem> file = previews[0]->htmMain()->PageFile();
  ASSERT_TRUE(file);
  // Read before closing, since the viewer that hands out the file is gone afterwards.
  const QString path = file->NativePath();
  EXPECT_TRUE(QFile::exists(path));
  previews[0]->Close();
  // Close leaves the destruction to a deferred delete, which processEvents alone may not carry
  // out, so it is forced here before the window and its file are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_TRUE(previews[0].isNull());
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(BasicsPage, ThePreviewsEditItemsAreLeftToTheWindow) {
  press("btnPreview");
  auto previews = Previews();
  ASSERT_EQ(previews.size(), 1u);
  fw::DesktopHTMLViewer* viewer = previews[0]->htmMain();
  // False means the viewer declines the command, which leaves it for the window to handle.
  for (const char* item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
    EXPECT_FALSE(viewer->HandleMenuCommand(QString::fromLatin1(item))) << item;
}

}  // namespace
