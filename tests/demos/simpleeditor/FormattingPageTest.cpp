// The Formatting page with the editor's scripts recorded and the page's
// format answers given by the test: the guard, each box, popup and field
// against the script it sends, the colour swatches and their chooser, the
// font popup from a fixed font list, the mirror and "Set Plain".

#include "framework/core/System.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Dialogs.h"
#include "tests/demos/simpleeditor/SimpleEditorWindowSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <optional>

using simpleeditorwindowtest::Peek;
using simpleeditorwindowtest::SimpleEditorWindow;

using kestova::test::WaitFor;

namespace {

// Every format the mirror asks the page for.
const char* const kFormatKeys[] = {"bold",  "italic",     "underline", "strike", "script", "list", "size",
                                   "color", "background", "header",    "align",  "font",   "lineheight"};

// The recorder's answers are registered under the script's exact text, so this must match the
// mirror's query character for character. For the key bold it gives "var currFormat =
// quill.getFormat();currFormat['bold'];". If the two differ by one space, the answer never reaches
// the mirror.
QString formatQuery(const QString& key) {
  return QStringLiteral("var currFormat = quill.getFormat();currFormat['") + key + QStringLiteral("'];");
}

// The installed fonts unless a test gives others.
const QStringList kFonts{"Zapf", "@Gothic", "alpha", "Calibri", "Beta"};

// Fixture for the tests of this page. The values that shape the window, fonts and openEditor, are
// read once inside SetUp, so a derived fixture has to change them before it calls this SetUp. The
// colour answer is read at each opening of the chooser and may change during a test.
class FormattingPage : public SimpleEditorWindow {
 protected:
  // The font list and the colour answerer are replaced before the window is set up, because the
  // font popup already holds its rows when the base SetUp returns. A list installed later would
  // not show in them.
  void SetUp() override {
    previousFonts_ = fw::System::SetFontList(fonts);
    // Stands in for the colour chooser. It notes the prompt and the start colour of each opening
    // and returns colourAnswer, which is empty until a test sets it and then acts like a chooser
    // closed without a choice.
    previousColour_ = fw::SetColorDialogAnswerer([this](fw::Color start, const QString& prompt, bool) {
      colourPrompts << prompt;
      colourStarts.push_back(start);
      return colourAnswer;
    });
    SimpleEditorWindow::SetUp();
    w->TabPanel1()->SelectedPanelIndex(3);
    if (openEditor) Record();
    // The selection is written straight into the editor's fields, without a report from the page.
    // That is why the expected scripts of the recorded tests begin their range with "(3, 4,".
    Peek::SelStartField(*editor) = 3;
    Peek::SelLengthField(*editor) = 4;
  }
  // The window goes first, while the test's replacements are still installed, and then the
  // previous ones return. The answerer captures this fixture, so it must not stay installed after
  // the test.
  void TearDown() override {
    SimpleEditorWindow::TearDown();
    fw::SetColorDialogAnswerer(std::move(previousColour_));
    fw::System::SetFontList(std::move(previousFonts_));
  }

  // What the page answers for a selection of this format: every key the
  // format lacks answers nothing, as for a selection without it.
  void answer(const QJsonObject& format) {
    // Goes over every known key and not just those given, so a second call also wipes the answers
    // of the first: after bold was "true", answer({}) makes the bold query answer nothing. A key
    // outside the list, such as td, gets no answer here and reaches the editor only through
    // send().
    for (const char* key : kFormatKeys) {
      const QString name = QString::fromLatin1(key);
      // The value is read with toString(), which yields an empty string for anything but a JSON
      // string. Formats are therefore written as text, "true" and not true.
      recorder.Answer(formatQuery(name),
                      format.contains(name) ? fw::Variant(format.value(name).toString()) : fw::Variant());
    }
  }
  // The page's answers and then its report of the format.
  void report(const QJsonObject& format) {
    // The answers have to stand before the message is delivered, since the mirror queries the page
    // while it handles the report.
    answer(format);
    send(format);
  }
  // The report alone.
  void send(const QJsonObject& format) {
    // The format is encoded twice: the message's argument list holds it as a JSON string, not as
    // an object. {"bold":"true"} travels as ["{\"bold\":\"true\"}"].
    const QString json = QString::fromUtf8(QJsonDocument(format).toJson(QJsonDocument::Compact));
    Peek::Message(*editor, QStringLiteral("formatChange"),
                  QString::fromUtf8(QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact)));
  }
  // The scripts sent to the page since the last call, queries left out.
  QString sent() {
    // Reading also empties the recorder, queries included, so each call covers only what happened
    // since the one before. Tests call it and drop the result to discard the scripts of their
    // preparation. Several scripts are joined by line ends, and none gives an empty string.
    QStringList texts;
    for (const auto& s : recorder.Scripts())
      if (!s.sync) texts << s.text;
    recorder.Clear();
    return texts.join(QLatin1Char('\n'));
  }
  // Lets the parameter tables name controls as text, since the tables are built before any window
  // exists. T has to be the control's own class.
  template <typename T>
  T* named(const char* name) {
    return w->control<T>(QString::fromLatin1(name));
  }
  static QStringList rows(const fw::DesktopPopupMenu& popup) {
    QStringList texts;
    // LastRowIndex is itself a valid row, hence the inclusive bound: five rows run from 0 to 4.
    for (int row = 0; row <= popup.LastRowIndex(); ++row) texts << popup.RowTextAt(row);
    return texts;
  }
  // The swatch's pixel at its centre (the fill) and at the middle of its
  // left edge (the outline).
  static std::pair<QRgb, QRgb> swatchPixels(fw::DesktopCanvas* swatch) {
    // Rendered at scale 1, so one picture pixel is one unit of the control. After a red text
    // colour is reported, the pair is red for the fill and black for the outline.
    const QImage picture = kestova::test::Render(swatch, 1);
    return {picture.pixel(picture.width() / 2, picture.height() / 2), picture.pixel(0, picture.height() / 2)};
  }

  // Read by SetUp only; a change made after it has no effect on the popup.
  QStringList fonts = kFonts;
  // When false, SetUp leaves out Record(), for tests that watch the editor's opening themselves or
  // that work on the real page.
  bool openEditor = true;
  QStringList colourPrompts;
  // Grows in step with colourPrompts, one entry for each opening of the chooser, so back() is the
  // latest start colour.
  std::vector<fw::Color> colourStarts;
  std::optional<fw::Color> colourAnswer;

 private:
  // What SetFontList returned, kept so that TearDown can hand it back unchanged.
  std::optional<QStringList> previousFonts_;
  fw::ColorDialogAnswerFunction previousColour_;
};

// ---- The guard ----------------------------------------------------------------------------

TEST_F(FormattingPage, WhileTheGuardIsSetNoControlOfThePageSendsAnything) {
  // With the guard up, each change below really alters its control, but no handler may send a
  // script. This is what lets the mirror set controls without writing back to the document.
  w->mbUpdatingFormat = true;
  for (const char* box : {"chkBold", "chkItalic", "chkUnderline", "chkStrike", "chkSub", "chkSup"})
    named<fw::DesktopCheckBox>(box)->Value(true);
  w->txtSize()->Text(QStringLiteral("20"));
  w->pmFont()->SelectedRowIndex(2);
  w->pmHeader()->SelectedRowIndex(2);
  w->pmAlign()->SelectedRowIndex(1);
  w->pmLineHeight()->SelectedRowIndex(3);
  w->pmList()->SelectedRowIndex(2);
  EXPECT_EQ(sent(), QString());
  w->mbUpdatingFormat = false;
  // The loop left Bold checked, so this is a real change. Its single script shows that the silence
  // before came from the guard and not from handlers that are not connected.
  w->chkBold()->Value(false);
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, 'bold', false);"));
}

// ---- Character formats ----------------------------------------------------------------------

struct BoxCase {
  // Looked up with named() once the window exists.
  const char* box;
  // Only the arguments after the range: "'bold', true" becomes "quill.formatText(3, 4, 'bold',
  // true);" in the test.
  const char* checked;    // what checking it sends
  const char* unchecked;  // what unchecking it sends
};

class FormatBoxes : public FormattingPage, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FormatBoxes, CheckingAndUncheckingSetTheSelectionsFormat) {
  const BoxCase c = GetParam();
  auto* box = named<fw::DesktopCheckBox>(c.box);
  // The box must start unchecked, as a change to the value it already has sends nothing. The
  // second half relies on this step in the same way.
  box->Value(true);
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, ") + QString::fromLatin1(c.checked) + QStringLiteral(");"));
  box->Value(false);
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, ") + QString::fromLatin1(c.unchecked) + QStringLiteral(");"));
}

// Subscript and superscript share the one format 'script': checking sends the kind as its value,
// while unchecking either sends false, which removes the format whichever kind it held.
INSTANTIATE_TEST_SUITE_P(EachBox, FormatBoxes,
                         ::testing::Values(BoxCase{"chkBold", "'bold', true", "'bold', false"},
                                           BoxCase{"chkItalic", "'italic', true", "'italic', false"},
                                           BoxCase{"chkUnderline", "'underline', true", "'underline', false"},
                                           BoxCase{"chkStrike", "'strike', true", "'strike', false"},
                                           BoxCase{"chkSub", "'script', 'sub'", "'script', false"},
                                           BoxCase{"chkSup", "'script', 'super'", "'script', false"}));

TEST_F(FormattingPage, SubscriptBesideSuperscriptShowsBothUntilTheNextReport) {
  report({{"script", "super"}});
  ASSERT_TRUE(w->chkSup()->Value());
  ASSERT_FALSE(w->chkSub()->Value());
  // The box's handler only sends its script and does not touch the box beside it. The page can
  // hold one script value at a time, so the two boxes disagree with the document until the report
  // below sets both from it.
  w->chkSub()->Value(true);
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, 'script', 'sub');"));
  EXPECT_TRUE(w->chkSub()->Value());
  EXPECT_TRUE(w->chkSup()->Value());
  report({{"script", "sub"}});
  EXPECT_TRUE(w->chkSub()->Value());
  EXPECT_FALSE(w->chkSup()->Value());
}

TEST_F(FormattingPage, TheSizeFieldSendsWholeSizesAndTakesNoTyping) {
  w->txtSize()->Text(QStringLiteral("12.9"));
  // The fraction is cut off, not rounded: 12.9 gives 12px and not 13px. The field itself keeps the
  // text it was given.
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, 'size', '12px');"));
  auto* edit = w->txtSize()->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  for (QChar c : QStringLiteral("34")) {
    // The key press carries only its text and goes straight to the native field, so the test
    // depends on neither focus nor waiting. Had the field taken it, the text would no longer read
    // 12.9.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(w->txtSize()->Text(), QStringLiteral("12.9"));
  EXPECT_EQ(sent(), QString());
}

TEST_F(FormattingPage, TheSwatchesPaintTheReportedColoursWithoutAskingThePage) {
  const QRgb black = qRgb(0, 0, 0);
  // A format without colours: both queries answer nothing, and the swatches fall back to a black
  // fill.
  report({{"bold", "true"}});
  EXPECT_EQ(swatchPixels(w->cvsSelTextColor()), std::pair(black, black));
  EXPECT_EQ(swatchPixels(w->cvsSelBGColor()), std::pair(black, black));
  report({{"color", "rgb(255, 0, 0)"}, {"background", "rgb(0, 0, 255)"}});
  recorder.Clear();
  // A paint cannot wait for the page: the colours come from the report.
  EXPECT_EQ(swatchPixels(w->cvsSelTextColor()), std::pair(qRgb(255, 0, 0), black));
  EXPECT_EQ(swatchPixels(w->cvsSelBGColor()), std::pair(qRgb(0, 0, 255), black));
  // Looks at the recorder itself because sent() leaves out synchronous queries, and such a query
  // is just what a paint must not make.
  EXPECT_TRUE(recorder.Scripts().empty());
}

struct SwatchCase {
  const char* swatch;
  // The format's key, used both for the page's answer and in the expected script.
  const char* format;
};

class Swatches : public FormattingPage, public ::testing::WithParamInterface<SwatchCase> {};

TEST_P(Swatches, TheChooserStartsFromTheSelectionAndAConfirmedColourGoesAfterTheFocus) {
  const SwatchCase c = GetParam();
  const QString format = QString::fromLatin1(c.format);
  auto* swatch = named<fw::DesktopCanvas>(c.swatch);
  // Only the answer is set and no report is sent, so the swatch does not know this colour. The
  // chooser can start from green only if the click asks the page.
  answer({{format, "rgb(0, 128, 0)"}});

  // With colourAnswer still empty, this opening ends without a choice: it must send no format and
  // leave the fill black.
  testinput::Click(swatch, QPointF(5, 5));
  ASSERT_EQ(colourPrompts, QStringList{"Select a Color"});
  EXPECT_EQ(colourStarts.back(), fw::Color::RGB(0, 128, 0));
  EXPECT_EQ(sent(), QString());
  EXPECT_EQ(swatchPixels(swatch).first, qRgb(0, 0, 0));

  // The scripts already sent when the editor gets the focus.
  w->txtSize()->SetFocus();
  // Minus one means the focus was not seen yet. Only the first arrival is kept, so later focus
  // changes inside the editor cannot overwrite the count.
  int sentAtFocus = -1;
  // Installed on the application and not on the editor, because the focus may arrive at a child
  // widget inside it.
  struct FocusWatch : QObject {
    std::function<void()> seen;
    QWidget* target = nullptr;
    // Sees every object of the process, the web engine's too, which carry no
    // type information for the sanitizer's type check.
    __attribute__((no_sanitize("vptr"))) bool eventFilter(QObject* o, QEvent* e) override {
      // The widget check comes before the cast below, which is valid only for widgets.
      if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return false;
      auto* widget = static_cast<QWidget*>(o);
      if (widget == target || target->isAncestorOf(widget)) seen();
      // Returning false lets each event go on to its receiver, so watching does not change the
      // focus change being measured.
      return false;
    }
  } watch;
  watch.target = editor;
  watch.seen = [&] {
    if (sentAtFocus < 0) sentAtFocus = int(recorder.Scripts().size());
  };
  qApp->installEventFilter(&watch);
  // Cleared after the focus moved to the size field, so the count starts at zero with the click.
  // One script at the time of focus is then the colour query, and the colour itself follows as a
  // later one.
  recorder.Clear();
  colourAnswer = fw::Color::RGB(255, 0, 0);
  testinput::Click(swatch, QPointF(5, 5));
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(sentAtFocus, 1) << "the focus comes after the colour query, before the colour";
  EXPECT_TRUE(editor->HasFocus());
  // The colour is written with its opacity to two decimals: opaque red becomes
  // 'rgba(255,0,0,1.00)'.
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, '") + format + QStringLiteral("', 'rgba(255,0,0,1.00)');"));
  // The fill follows the chosen colour at once, without a new report from the page.
  EXPECT_EQ(swatchPixels(swatch).first, qRgb(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(BothSwatches, Swatches,
                         ::testing::Values(SwatchCase{"cvsSelTextColor", "color"},
                                           SwatchCase{"cvsSelBGColor", "background"}));

struct FontListCase {
  QStringList installed;
  QStringList rows;
};

class FontPopup : public FormattingPage, public ::testing::WithParamInterface<FontListCase> {
 protected:
  // The font list has to be chosen before the base SetUp creates the popup. Without Record(), the
  // test can check the controls first as they are before the editor is ready.
  void SetUp() override {
    fonts = GetParam().installed;
    openEditor = false;
    FormattingPage::SetUp();
  }
};

TEST_P(FontPopup, RobotoComesFirstThenTheSortedFontsAndOpeningChoosesIt) {
  EXPECT_EQ(rows(*w->pmFont()), GetParam().rows);
  // No row and no size are shown until the editor is ready, which makes the values below an effect
  // of the opening.
  EXPECT_EQ(w->pmFont()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->txtSize()->Text(), QString());
  // The editor's Opening: its default font and size, once the page is ready.
  Peek::Ready(*editor);
  EXPECT_EQ(w->pmFont()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->txtSize()->Text(), QStringLiteral("16"));
  EXPECT_FALSE(w->mbUpdatingFormat);
  const QString opening = sent();
  // Choosing the size sends one script, but choosing the Roboto row sends none. The text is
  // searched instead of compared whole, so other scripts of the opening do not matter.
  EXPECT_EQ(opening.count(QStringLiteral("'size', '16px');")), 1);
  EXPECT_FALSE(opening.contains(QStringLiteral("'font'")));
}

// The order ignores case, so alpha comes before Beta, and names starting with @ are left out. The
// first row is fixed: when Roboto is installed too, it appears again at its sorted place, between
// alpha and Zapf in the second case.
INSTANTIATE_TEST_SUITE_P(
    WithAndWithoutRoboto, FontPopup,
    ::testing::Values(FontListCase{kFonts, {"Roboto", "alpha", "Beta", "Calibri", "Zapf"}},
                      FontListCase{{"Zapf", "Roboto", "@Roboto", "alpha"}, {"Roboto", "alpha", "Roboto", "Zapf"}}));

// ---- Line formats and the font popup ----------------------------------------------------------

struct ChoiceCase {
  const char* popup;
  const char* row;
  const char* script;
};

class PopupChoices : public FormattingPage, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PopupChoices, ChoosingARowSendsItsFormat) {
  const ChoiceCase c = GetParam();
  auto* popup = named<fw::DesktopPopupMenu>(c.popup);
  // The row is found by its text, so the table does not depend on row numbers. A missing text
  // gives -1 and stops the test at the next line instead of choosing "no row".
  const int row = int(rows(*popup).indexOf(QString::fromLatin1(c.row)));
  ASSERT_GE(row, 0);
  // A row already chosen raises nothing: come from another one.
  if (popup->SelectedRowIndex() == row) {
    popup->SelectedRowIndex(row == 0 ? 1 : 0);
    // Drops the script of the detour, so that only the choice under test is compared.
    sent();
  }
  popup->SelectedRowIndex(row);
  EXPECT_EQ(sent(), QString::fromLatin1(c.script));
}

// The rows that stand for no format differ in what they send: HeaderNone sends 0, while AlignLeft
// and None send false. The line height goes through quill.format, which takes no range and so
// works on the page's current selection, and its row gets a unit: 1.5 becomes '1.5em'.
INSTANTIATE_TEST_SUITE_P(
    EachLineFormat, PopupChoices,
    ::testing::Values(ChoiceCase{"pmHeader", "Header2", "quill.formatLine(3, 4, 'header', 2);"},
                      ChoiceCase{"pmHeader", "HeaderNone", "quill.formatLine(3, 4, 'header', 0);"},
                      ChoiceCase{"pmAlign", "AlignCenter", "quill.formatLine(3, 4, 'align', 'center');"},
                      ChoiceCase{"pmAlign", "AlignLeft", "quill.formatLine(3, 4, 'align', false);"},
                      ChoiceCase{"pmLineHeight", "1.5", "quill.format('lineheight', '1.5em', 'user');"},
                      ChoiceCase{"pmList", "Checked", "quill.formatLine(3, 4, 'list', 'unchecked');"},
                      ChoiceCase{"pmList", "None", "quill.formatLine(3, 4, 'list', false);"},
                      ChoiceCase{"pmFont", "Beta", "quill.formatText(3, 4, 'font', 'Beta');"}));

// ---- The mirror ---------------------------------------------------------------------------

TEST_F(FormattingPage, TheMirrorSetsEveryControlFromTheSelectionAndSendsNothing) {
  // The values are the page's and not the rows' texts, so the mirror has to translate them: "20px"
  // becomes 20, "2em" the row 2.0, "bullet" Unordered, and "beta" finds Beta whatever its case.
  // The td entry has no answer behind it, so the table box can be set only from the report itself.
  report({{"bold", "true"},
          {"italic", "true"},
          {"underline", "true"},
          {"strike", "true"},
          {"script", "sub"},
          {"list", "bullet"},
          {"size", "20px"},
          {"header", "3"},
          {"align", "right"},
          {"font", "beta"},
          {"lineheight", "2em"},
          {"td", "row-1"}});
  for (const char* box : {"chkBold", "chkItalic", "chkUnderline", "chkStrike", "chkSub", "chkTable"})
    EXPECT_TRUE(named<fw::DesktopCheckBox>(box)->Value()) << box;
  EXPECT_FALSE(w->chkSup()->Value());
  EXPECT_EQ(w->pmList()->SelectedRowText(), QStringLiteral("Unordered"));
  EXPECT_EQ(w->txtSize()->Text(), QStringLiteral("20"));
  EXPECT_EQ(w->pmHeader()->SelectedRowText(), QStringLiteral("Header3"));
  EXPECT_EQ(w->pmAlign()->SelectedRowText(), QStringLiteral("AlignRight"));
  EXPECT_EQ(w->pmFont()->SelectedRowText(), QStringLiteral("Beta"));
  EXPECT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("2.0"));
  EXPECT_FALSE(w->mbUpdatingFormat);
  // Nearly all the controls changed, and each such change would send a script if the mirror did
  // not hold the guard up meanwhile.
  EXPECT_EQ(sent(), QString());

  // A selection without formats of its own: the editor's defaults.
  report({});
  // Starting from the full format above shows that the mirror also takes formats away and does not
  // just add them.
  for (const char* box : {"chkBold", "chkItalic", "chkUnderline", "chkStrike", "chkSub", "chkSup", "chkTable"})
    EXPECT_FALSE(named<fw::DesktopCheckBox>(box)->Value()) << box;
  EXPECT_EQ(w->pmList()->SelectedRowText(), QStringLiteral("None"));
  EXPECT_EQ(w->txtSize()->Text(), QStringLiteral("16"));
  EXPECT_EQ(w->pmHeader()->SelectedRowText(), QStringLiteral("HeaderNone"));
  EXPECT_EQ(w->pmAlign()->SelectedRowText(), QStringLiteral("AlignLeft"));
  EXPECT_EQ(w->pmFont()->SelectedRowText(), QStringLiteral("Roboto"));
  EXPECT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("1.3"));
  EXPECT_EQ(sent(), QString());
}

TEST_F(FormattingPage, SetPlainRunsTheMirrorWithTheGuardDown) {
  report({{"bold", "true"}, {"italic", "true"}, {"size", "20px"}});
  // Empties the recorder, so that the scripts counted below come from the button alone.
  sent();
  // What the page answers once the inline formats are gone; italic stays
  // to show that an unchanged control sends nothing.
  answer({{"italic", "true"}});
  w->btnSetPlain()->Press();
  const QStringList scripts = sent().split(QLatin1Char('\n'));
  // The first script removes the inline formats in one call. The mirror then runs unguarded, and
  // each control it changes sends its own format: Bold goes from true to false and the size from
  // 20 to 16. Italic stays checked and adds nothing.
  ASSERT_EQ(scripts.size(), 3) << scripts.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(scripts[0].startsWith(QStringLiteral("quill.formatText(3, 4, {'bold':false,")));
  EXPECT_EQ(scripts[1], QStringLiteral("quill.formatText(3, 4, 'bold', false);"));
  EXPECT_EQ(scripts[2], QStringLiteral("quill.formatText(3, 4, 'size', '16px');"));
  EXPECT_FALSE(w->chkBold()->Value());
  EXPECT_FALSE(w->mbUpdatingFormat);
}

TEST_F(FormattingPage, AMirrorStepThatRaisesLeavesTheGuardDown) {
  // A colour the editor cannot read raises in the middle of the mirror.
  answer({{"bold", "true"}, {"color", "rgb(7)"}, {"header", "2"}});
  // The message carries no colour; the unreadable one comes only as the page's answer to the
  // mirror's query. That places the failure at the colour step, after Bold and before the header.
  send({{"bold", "true"}, {"header", "2"}});
  EXPECT_TRUE(w->chkBold()->Value());
  EXPECT_EQ(w->pmHeader()->SelectedRowText(), QStringLiteral("HeaderNone")) << "the steps after it did not run";
  EXPECT_FALSE(w->mbUpdatingFormat);
  // A guard left up would silence this box and every other control of the page from then on.
  w->chkItalic()->Value(true);
  EXPECT_EQ(sent(), QStringLiteral("quill.formatText(3, 4, 'italic', true);"));
  // A report with readable answers must run through to the end again. answer() also cleared the
  // bad colour, as this format has none.
  report({{"header", "2"}});
  EXPECT_EQ(w->pmHeader()->SelectedRowText(), QStringLiteral("Header2"));
  EXPECT_FALSE(w->chkBold()->Value());
}

// ---- On the real page -------------------------------------------------------------------------

class FormattingOnThePage : public FormattingPage {
 protected:
  // Both settings come before the base SetUp, which creates the window and acts on them. Nothing
  // is recorded here, so scripts run in the real page and reports arrive later by themselves; each
  // check has to wait for them.
  void SetUp() override {
    NoRecording();
    openEditor = false;
    FormattingPage::SetUp();
    editor->FormatChange.AddHandler([this] {
      ++runs;
      lastRunAt = Peek::SelStartField(*editor);
    });
  }
  // Runs the script in the page and waits for its value, for a limited time.
  fw::Variant value(const QString& script) { return editor->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  // Puts the caret into the word and waits until the mirror has run there.
  bool caretInto(const char* word) {
    // One past the word's start puts the caret between its first two letters, where the formats
    // are those of the word and not of the text before it. The first occurrence counts, so a word
    // must not appear earlier in the text. A missing word gives -1 + 1 = 0, the start of the
    // document.
    const int64_t at =
        value(QStringLiteral("quill.getText().indexOf('%1') + 1;").arg(QString::fromLatin1(word))).IntegerValue();
    // Taken before the selection is sent, or a quick report could already be counted here and the
    // wait would never end in success.
    const int before = runs;
    editor->ExecuteJavaScript(QStringLiteral("quill.setSelection(%1, 0, 'user');").arg(at));
    // Both conditions are needed: a new run alone might be a late report for an earlier caret, and
    // the position alone might be left over from a previous visit to the same place.
    return WaitFor([&] { return runs > before && lastRunAt == at; });
  }
  int runs = 0;
  int64_t lastRunAt = -1;
};

TEST_F(FormattingOnThePage, TheMirrorFollowsTheCaretAndTheLineFormatsReachThePage) {
  ASSERT_TRUE(WaitFor([&] { return editor->isReady(); }));
  // Waits for the document with the blockquote that the window itself loads. Otherwise that
  // document could still arrive and replace the one set below.
  ASSERT_TRUE(WaitFor([&] { return value(QStringLiteral("$('.ql-editor blockquote').length;")).IntegerValue() == 1; }));
  editor->HTML(QStringLiteral(
      "<h2>Two</h2><p><strong>bold</strong> plain</p><ul data-checked=\"true\"><li>done</li></ul>"
      "<ul data-checked=\"false\"><li>open</li></ul><ul><li>bullet</li></ul><h5>five</h5>"
      "<table><tr><td>cell</td></tr></table><p>end</p>"));
  ASSERT_TRUE(WaitFor([&] { return value(QStringLiteral("quill.getText();")).StringValue().contains("end"); }));
  // Gives the heading line a height of its own, since the HTML above carries none. The wait that
  // follows keeps the change out of the comparison between the two snapshots.
  editor->ExecuteJavaScript(QStringLiteral("quill.formatLine(1, 1, 'lineheight', '2.4em', 'api');"));
  const QString contents = QStringLiteral("JSON.stringify(quill.getContents());");
  ASSERT_TRUE(WaitFor([&] { return value(contents).StringValue().contains("2.4em"); }));
  // The state before the caret moves, compared again once every stop has been visited. Any script
  // sent by a mirror run that altered the text or a format would show there.
  const QString document = value(contents).StringValue();

  ASSERT_TRUE(caretInto("bold"));
  EXPECT_TRUE(w->chkBold()->Value());
  ASSERT_TRUE(caretInto("Two"));
  EXPECT_FALSE(w->chkBold()->Value());
  EXPECT_EQ(w->pmHeader()->SelectedRowText(), QStringLiteral("Header2"));
  EXPECT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("2.4"));
  // A header level without a row: the popup keeps its row, the mirror
  // goes on to its last step.
  ASSERT_TRUE(caretInto("five"));
  EXPECT_EQ(w->pmHeader()->SelectedRowText(), QStringLiteral("Header2"));
  // The heading line had 2.4, so the change to 1.3 proves that the mirror passed the header step
  // and reached the line height.
  EXPECT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("1.3"));
  EXPECT_FALSE(w->mbUpdatingFormat);
  ASSERT_TRUE(caretInto("done"));
  EXPECT_EQ(w->pmList()->SelectedRowText(), QStringLiteral("Checked"));
  ASSERT_TRUE(caretInto("open"));
  // The popup has one row for both kinds of check list, whether the item is ticked or open.
  EXPECT_EQ(w->pmList()->SelectedRowText(), QStringLiteral("Checked"));
  ASSERT_TRUE(caretInto("bullet"));
  EXPECT_EQ(w->pmList()->SelectedRowText(), QStringLiteral("Unordered"));
  ASSERT_TRUE(caretInto("cell"));
  EXPECT_TRUE(w->chkTable()->Value());
  // A click must leave the box as it was: it shows whether the caret is in a table and is not a
  // way to make or remove one.
  testinput::Click(w->chkTable(), QPointF(8, 10));
  EXPECT_TRUE(w->chkTable()->Value());
  ASSERT_TRUE(caretInto("end"));
  EXPECT_FALSE(w->chkTable()->Value());
  EXPECT_EQ(w->pmList()->SelectedRowText(), QStringLiteral("None"));
  EXPECT_FALSE(w->mbUpdatingFormat);
  // Following the caret changed nothing in the document.
  EXPECT_EQ(value(contents).StringValue(), document);

  // The page as it stands, for the eye: the Formatting page is selected.
  for (double scale : {1.0, 2.0})
    demotest::RenderWindow(w, scale).save(QStringLiteral("%1/simpleeditor-formatting-%2.png").arg(QDir::tempPath()).arg(scale));

  // The choices on the line of "end".
  const QString headers = QStringLiteral("$('.ql-editor h2').length;");
  // Row 2 is Header2. The document already has one h2, so turning this line into another raises
  // the count to 2, and row 0 brings it back to 1.
  w->pmHeader()->SelectedRowIndex(2);
  EXPECT_TRUE(WaitFor([&] { return value(headers).IntegerValue() == 2; }));
  w->pmHeader()->SelectedRowIndex(0);
  EXPECT_TRUE(WaitFor([&] { return value(headers).IntegerValue() == 1; }));
  // The choice is read back from the page's own elements: the item with the text "end" must sit in
  // a list marked as a check list and not ticked.
  w->pmList()->SelectedRowIndex(1);
  EXPECT_TRUE(WaitFor([&] {
    return value(QStringLiteral("$('.ql-editor li').filter(function() { return $(this).text() === 'end'; })"
                                ".parent().attr('data-checked');"))
               .StringValue() == QStringLiteral("false");
  }));
  // A whole line height chosen on that line reads back as its row (the
  // browser keeps it as "2em").
  w->pmLineHeight()->SelectedRowIndex(8);
  ASSERT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("2.0"));
  EXPECT_TRUE(WaitFor([&] { return value(contents).StringValue().contains(R"("lineheight":"2em")"); }))
      << value(contents).StringValue().toStdString();
  // Leaving the line and coming back makes the mirror set the popup afresh. Without the detour,
  // 2.0 could simply be the row left there by the choice.
  ASSERT_TRUE(caretInto("bold"));
  EXPECT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("1.3"));
  ASSERT_TRUE(caretInto("end"));
  EXPECT_EQ(w->pmLineHeight()->SelectedRowText(), QStringLiteral("2.0"));
}

}  // namespace
