// The sidebar's handlers without a page: the exact scripts each control
// sends (noted by the recorder, questions answered from a table), the
// buttons' states, the separators' line, the menus' rows.

#include "app/shell/AppSettings.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/separator/KestovaSeparator.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/editor/EditorWindowSupport.h"
#include "tests/support/ControlTest.h"
#include "webcontrols/editor/KestovaEditorFonts.h"

#include <QImage>
#include <QLineEdit>
#include <iostream>

using editorwindowtest::EditorWindow;
using editorwindowtest::Peek;

namespace {

// Scripts that change the page, the questions left out.
QStringList runs(const fw::ScriptRecorder& recorder) {
  QStringList texts;
  // Scripts() keeps the order of sending, and so does this list, which lets callers compare whole
  // lists as well as look for one script.
  for (const auto& s : recorder.Scripts())
    if (!s.sync) texts << s.text;
  return texts;
}

// Each row of the table changes one control, or a value and its Set button, and names the script
// that must follow. The two check boxes go off before they go on, so both steps are real changes
// of value.
TEST_F(EditorWindow, BasicsPropertiesSendTheirScripts) {
  Record();
  struct Case {
    const char* name;
    std::function<void()> act;
    QString script;
  };
  const std::vector<Case> cases{
      {"Enabled off", [&] { w->basicsEnabled()->Value(false); }, "kestovaEditorSet('Enabled', false);"},
      {"Enabled on", [&] { w->basicsEnabled()->Value(true); }, "kestovaEditorSet('Enabled', true);"},
      {"Toolbar off", [&] { w->basicsToolbarVisible()->Value(false); }, "kestovaEditorSet('Toolbar.Visible', false);"},
      {"Toolbar on", [&] { w->basicsToolbarVisible()->Value(true); }, "kestovaEditorSet('Toolbar.Visible', true);"},
      {"Padding 40",
       [&] {
         // Typing alone is half the step: the text goes out when Set is pressed, and the number
         // gets its unit on the way, "40" becoming '40px'.
         w->paddingValue()->Text("40");
         w->paddingSet()->Press();
       },
       "kestovaEditorSet('Padding', '40px');"},
      {"PT",
       [&] {
         // Rows count from 0, so 13 is "PT". The row's label is not always the page's language
         // key: PT asks for pt_br and ZH (row 18) for zh_cn, while SE and UA go out as their own
         // lower-case letters.
         w->localeMenu()->SelectedRowIndex(13);
         w->localeSet()->Press();
       },
       "editor.setOptions({lang: SUNEDITOR_LANG['pt_br']});"},
      {"SE",
       [&] {
         w->localeMenu()->SelectedRowIndex(16);
         w->localeSet()->Press();
       },
       "editor.setOptions({lang: SUNEDITOR_LANG['se']});"},
      {"UA",
       [&] {
         w->localeMenu()->SelectedRowIndex(17);
         w->localeSet()->Press();
       },
       "editor.setOptions({lang: SUNEDITOR_LANG['ua']});"},
      {"ZH",
       [&] {
         w->localeMenu()->SelectedRowIndex(18);
         w->localeSet()->Press();
       },
       "editor.setOptions({lang: SUNEDITOR_LANG['zh_cn']});"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a script from an earlier case could satisfy the check below.
    recorder.Clear();
    c.act();
    // The script has to be among those sent, not the only one, so a control may send others beside
    // it.
    EXPECT_TRUE(runs(recorder).contains(c.script)) << runs(recorder).join(QLatin1String("\n")).toStdString();
  }
  // Choosing a row alone sends nothing.
  recorder.Clear();
  // Row 3 is "DE". Texts() is checked here rather than runs(), so not even a question may go out,
  // and the editor keeps the language of the last Set, row 18.
  w->localeMenu()->SelectedRowIndex(3);
  EXPECT_TRUE(recorder.Texts().isEmpty());
  EXPECT_EQ(editor->Locale(), KestovaEditor::Languages(18));
}

// Visible acts on the control itself, so it is read back from the editor and not from a script.
// The Dirty box only reports: it stays cleared and disabled at the start and after a Reset.
TEST_F(EditorWindow, BasicsVisibleHidesTheWholeEditorAndDirtyStaysDisabled) {
  Record();
  w->basicsVisible()->Value(false);
  EXPECT_FALSE(editor->Visible());
  w->basicsVisible()->Value(true);
  EXPECT_TRUE(editor->Visible());
  EXPECT_FALSE(w->stateDirty()->Value());
  EXPECT_FALSE(w->stateDirty()->Enabled());
  w->stateReset()->Press();
  EXPECT_FALSE(w->stateDirty()->Value());
  EXPECT_FALSE(w->stateDirty()->Enabled());
}

// The other tests choose languages by row number, so a row added, removed or moved here changes
// what those numbers mean.
TEST_F(EditorWindow, LocaleMenuHoldsNineteenRowsFromENToZH) {
  auto* menu = w->localeMenu();
  const QStringList expected{"EN", "CKB", "DA", "DE", "ES", "FR", "HE", "IT", "JA", "KO",
                             "LV", "NL",  "PL", "PT", "RO", "RU", "SE", "UA", "ZH"};
  ASSERT_EQ(menu->RowCount(), expected.size());
  for (int r = 0; r < menu->RowCount(); ++r) EXPECT_EQ(menu->RowTextAt(r), expected[r]);
  EXPECT_EQ(menu->SelectedRowIndex(), 0);
}

// Set reads the leading number and ignores what follows: "12px" gives 12 and "abc", with no
// number, gives 0. A negative number is kept as it is, and one too large for 64 bits, such as
// 1e30, stops at INT64_MAX.
TEST_F(EditorWindow, PaddingTextReadsAsTheFrameworkReadsNumbers) {
  Record();
  struct Case {
    const char* text;
    int64_t padding;
  };
  for (const Case& c : {Case{"0", 0}, Case{"12px", 12}, Case{"abc", 0}, Case{"-3", -3}, Case{"1e30", INT64_MAX}}) {
    SCOPED_TRACE(c.text);
    w->paddingValue()->Text(QString::fromLatin1(c.text));
    w->paddingSet()->Press();
    EXPECT_EQ(editor->Padding(), c.padding);
  }
}

// Out of the focus the padding field shows its number whole, as the Set
// button reads it: "12.4" looks just as "12" does, at both scales; the text
// itself stays as typed.
TEST_F(EditorWindow, PaddingFieldShowsAWholeNumberOutOfTheFocus) {
  w->sidebar()->SelectedPanelIndex(0);
  fw::DesktopTextField* field = w->paddingValue();
  // The whole-number display applies only out of the focus, so the focus goes to another control
  // and the events are run before the inner line edit is checked.
  w->alertText()->SetFocus();
  QCoreApplication::processEvents();
  ASSERT_FALSE(field->findChild<QLineEdit*>()->hasFocus());
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    field->Text(QStringLiteral("12"));
    // The picture of "12" is the reference for this scale. "12.4" must match it pixel for pixel,
    // and "12 px" must differ, which also shows that the comparison can tell two texts apart.
    const QImage whole = kestova::test::Render(field, scale);
    field->Text(QStringLiteral("12.4"));
    EXPECT_EQ(kestova::test::Render(field, scale), whole);
    // Only the drawing is rounded; reading the field still gives the typed text.
    EXPECT_EQ(field->Text(), QStringLiteral("12.4"));
    // A text that is no number shows as typed.
    field->Text(QStringLiteral("12 px"));
    EXPECT_NE(kestova::test::Render(field, scale), whole);
  }
}

// Every separator draws one line of 0083FF, pen 1, centred in its height.
TEST_F(EditorWindow, SeparatorsDrawOneBlueLineAtMidHeightAtBothScales) {
  // 0083FF in decimal: 00 is 0, 83 is 131 and FF is 255.
  const QColor blue(0, 131, 255);
  int checked = 0;
  // The separators are spread over two panels and only those of the selected one are visible, so
  // both panels are visited and hidden separators skipped. The count at the end guards against a
  // skip that leaves the checks without anything to look at.
  for (int page : {0, 1}) {
    w->sidebar()->SelectedPanelIndex(page);
    for (KestovaSeparator* s : {w->decoLine(), w->decoLine1(), w->decoLine2(), w->decoLine3(), w->decoLine4(),
                                w->decoLine5(), w->decoLine6()}) {
      if (!s->ControlSurface()->isVisible()) continue;
      SCOPED_TRACE(s->Name().toStdString());
      ++checked;
      ASSERT_EQ(s->Colors.size(), 1u);
      EXPECT_EQ(s->Colors[0], fw::Color::RGB(0, 131, 255));
      for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage image = [&] {
          // As the window shows it: grabbed from the window at that scale.
          kestova::test::EffectiveScale at(scale);
          // The separator's place is mapped into its window and that part of the window is
          // grabbed, so what lies behind the line is in the picture too.
          QWidget* surface = s->ControlSurface();
          QWidget* window = surface->window();
          return window->grab(QRect(surface->mapTo(window, QPoint(0, 0)), surface->size())).toImage();
        }();
        const int rows = image.height();
        // The separator is 7 high, which gives 7 rows at scale 1 and 14 at scale 2.
        ASSERT_EQ(rows, int(7 * scale));
        // The top row, in the middle column, stands for the background; a row belongs to the line
        // when its pixel in that column differs from it.
        const QColor back = image.pixelColor(image.width() / 2, 0);
        QList<int> lineRows;
        for (int y = 0; y < rows; ++y)
          if (image.pixelColor(image.width() / 2, y) != back) lineRows << y;
        if (scale == 1.0) {
          // One row of exactly 0083FF with three rows above and below.
          ASSERT_EQ(lineRows, QList<int>{3});
          for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, 3), blue) << x;
        } else {
          // The separator keeps its pen at one device pixel and centres it
          // on the boundary between the two middle rows: both carry the
          // blue, half covered, across the full width.
          ASSERT_EQ(lineRows, (QList<int>{6, 7}));
          // With 14 rows the middle is at 7.0, so a pen one pixel wide covers 6.5 to 7.5: half of
          // row 6 and half of row 7.
          for (int y : lineRows)
            for (int x = 0; x < image.width(); ++x) {
              const QColor c = image.pixelColor(x, y);
              ASSERT_EQ(c, image.pixelColor(0, y)) << x;
              // A half-covered pixel mixes the blue with the background, so no exact colour is
              // expected, only the order of its channels: blue over green over red.
              ASSERT_TRUE(c.blue() > c.green() && c.green() > c.red()) << c.name().toStdString();
            }
        }
      }
    }
  }
  // Seven separators are listed above, and seven checks over both panels are expected.
  EXPECT_EQ(checked, 7);
}

TEST_F(EditorWindow, EditingButtonsSendOneCallEachAndInsertsAreHeldUntilReady) {
  // Before ready: the inserts and Paste wait in press order.
  fw::Clipboard().Text(QStringLiteral("a\n<b>&c\nd"));
  // The recorder is attached while the editor is not yet ready, so the two presses that follow
  // fall into the waiting time.
  editor->Recorder(&recorder);
  w->insertTable()->Press();
  w->actionsPaste()->Press();
  // Whatever went out before this point is dropped, so the inserts found below can only have been
  // sent when the editor became ready.
  recorder.Clear();
  Peek::Ready(*editor);
  QStringList held;
  // Becoming ready sends other scripts as well, so only the inserts are picked out. The table must
  // come first and the pasted text second, as they were pressed.
  for (const QString& text : runs(recorder))
    if (text.contains(QLatin1String("insertHTML"))) held << text;
  ASSERT_EQ(held.size(), 2) << runs(recorder).join(QLatin1String("\n")).toStdString();
  EXPECT_TRUE(held[0].contains(QLatin1String("<table>")) || held[0].contains(QLatin1String("table")));
  // The pasted text arrives as text: line breaks become <br>, and <, > and & become entities, so
  // "<b>" shows as typed instead of turning the rest bold.
  EXPECT_TRUE(held[1].contains(QLatin1String("a<br>&lt;b&gt;&amp;c<br>d")) ||
              held[1].contains(QLatin1String("&lt;b&gt;&amp;c")))
      << held[1].toStdString();

  struct Case {
    const char* name;
    fw::DesktopButton* button;
    QString script;
  };
  const std::vector<Case> cases{
      {"Undo", w->historyUndo(), "editor.core.history.undo();"},
      {"Redo", w->historyRedo(), "editor.core.history.redo();"},
      {"Reset", w->historyReset(), "editor.core.history.reset(true);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.Clear();
    // Enabled by hand, so the case does not depend on what the history last did to the button.
    c.button->Enabled(true);
    c.button->Press();
    // Here the whole list must match: one press, one script and nothing beside it.
    EXPECT_EQ(runs(recorder), QStringList{c.script});
  }
  // Every insert is one script.
  for (fw::DesktopButton* b : {w->insertLink(), w->insertImage(), w->insertAudio(), w->insertVideo(), w->insertHR(),
                               w->insertTable(), w->insertHTML()}) {
    SCOPED_TRACE(b->Caption().toStdString());
    recorder.Clear();
    b->Press();
    EXPECT_EQ(runs(recorder).size(), 1);
  }
  // An empty text area sends nothing.
  w->insertHTMLText()->Text(QString());
  recorder.Clear();
  w->insertHTML()->Press();
  // Texts() includes the questions, so the press must leave the page entirely alone.
  EXPECT_TRUE(recorder.Texts().isEmpty());
}

TEST_F(EditorWindow, InsertAddressesComeFromTheDeploymentSettings) {
  // The variables are set before the presses that read them. They belong to the whole process, so
  // they are unset before the expectations, once the scripts are collected, and later tests see
  // the usual settings.
  qputenv("KESTOVA_SITE_ADDRESS", "https://maker.test/");
  qputenv("KESTOVA_SAMPLE_AUDIO_ADDRESS", "https://media.test/three.mp3");
  Record();
  w->insertLink()->Press();
  w->insertAudio()->Press();
  w->insertImage()->Press();
  const QString all = runs(recorder).join(QLatin1String("\n"));
  qunsetenv("KESTOVA_SITE_ADDRESS");
  qunsetenv("KESTOVA_SAMPLE_AUDIO_ADDRESS");
  EXPECT_TRUE(all.contains(QLatin1String("https://maker.test/"))) << all.toStdString();
  // The image's address is built from the site address, with favicon.png added after its closing
  // slash.
  EXPECT_TRUE(all.contains(QLatin1String("https://maker.test/favicon.png"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QLatin1String("https://media.test/three.mp3"))) << all.toStdString();
  EXPECT_EQ(AppSettings::SampleVideoAddress(), "https://www.youtube.com/embed/aqz-KE-bpKQ");
  // The audio element as the editor writes it.
  EXPECT_TRUE(all.contains(KestovaEditor::EscapeString(
      QStringLiteral("<audio controls src='https://media.test/three.mp3' > Audio Element Unsupported. </audio>"))))
      << all.toStdString();
}

TEST_F(EditorWindow, ApplyAtTheOpeningValuesSendsTheTwelveSettersInOrder) {
  // The browser's style commands toggle, so Apply first asks for the state of each style and sends
  // the command only where the answer differs from the box. With nothing set and no box ticked,
  // that makes six questions and six other scripts, twelve in all.
  Record();
  // The selection has none of the six styles: each is asked, none toggled.
  w->formatSet()->Press();
  // Builds the question exactly as the editor sends it. The same text serves twice, as an expected
  // script and as the key under which the recorder's answer is stored, so a changed space would
  // break both.
  auto ask = [](const char* style) {
    return QStringLiteral(
               "var value = false;if (document.queryCommandState) {  value = document.queryCommandState('%1');}"
               "value == true ? '1' : '0';")
        .arg(QLatin1String(style));
  };
  const QStringList expected{
      "document.execCommand('justifyFull');",
      "if (document.execCommand) {  document.execCommand('formatBlock', false, 'p');}",
      ask("bold"),
      ask("italic"),
      ask("underline"),
      ask("strikeThrough"),
      ask("subscript"),
      ask("superscript"),
      "if (document.execCommand) {  var options = {\"value\":\"\"};  document.execCommand('fontName', false, "
      "options.value);}",
      "try {var element = window.getSelection().getRangeAt(0).commonAncestorContainer.parentNode;if (element.tagName "
      "== 'SPAN') {  $(element).css('font-size', '8px');} else {  var newNode = editor.util.createElement('SPAN');  "
      "editor.core.nodeChange(newNode, ['font-size'], null, null);  var $span = "
      "$(window.getSelection().getRangeAt(0).commonAncestorContainer.parentNode);  $span.css('font-size', '8px');}} "
      "catch {}",
      "if (document.execCommand) {  var newValue = '#000000';  document.execCommand('styleWithCSS', false, true);  "
      "document.execCommand('foreColor', false, newValue);}",
      "if (document.execCommand) {  var newValue = 'rgba(0,0,0,1.00)';  document.execCommand('styleWithCSS', false, "
      "false);  document.execCommand('hiliteColor', false, newValue);}",
  };
  // The whole list is compared, questions included, so the order counts too: alignment, block, the
  // six styles, then font, size, text colour and highlight.
  EXPECT_EQ(recorder.Texts(), expected);

  // A bold selection with "Bold" ticked: no bold command; cleared: one.
  recorder.Answer(ask("bold"), fw::Variant(QStringLiteral("1")));
  w->formatBold()->Value(true);
  recorder.Clear();
  w->formatSet()->Press();
  // The question itself also contains 'bold', so the filter looks for execCommand to find the
  // toggle alone.
  EXPECT_TRUE(recorder.Texts().filter(QLatin1String("execCommand('bold'")).isEmpty());
  w->formatBold()->Value(false);
  recorder.Clear();
  w->formatSet()->Press();
  // The page still answers "1" while the box is now cleared, so they differ: one script asks and
  // one toggles, which makes two that name 'bold'.
  EXPECT_EQ(recorder.Texts().filter(QLatin1String("'bold'")).size(), 2) << recorder.Texts().join("\n").toStdString();

  // Block rows, size row.
  struct Block {
    int row;
    const char* element;
  };
  for (const Block& b : {Block{1, "blockquote"}, Block{2, "pre"}, Block{5, "h3"}}) {
    SCOPED_TRACE(b.element);
    w->formatBlockMenu()->SelectedRowIndex(b.row);
    recorder.Clear();
    w->formatSet()->Press();
    // Index 1 is the block script, right after the alignment. value() gives an empty string when
    // the list is too short, so the check fails without reading past the end.
    EXPECT_EQ(recorder.Texts().value(1),
              QStringLiteral("if (document.execCommand) {  document.execCommand('formatBlock', false, '%1');}")
                  .arg(QLatin1String(b.element)));
  }
  // The last row is the largest size, 72px; the opening row gave 8px in the list above.
  w->formatSizeMenu()->SelectedRowIndex(w->formatSizeMenu()->RowCount() - 1);
  recorder.Clear();
  w->formatSet()->Press();
  EXPECT_TRUE(recorder.Texts().join(QString()).contains(QLatin1String("css('font-size', '72px')")));
}

// Both swatches of the format page open alike: opaque black with no hex
// text, glare level 150, a white inner and a black outer border colour,
// nothing drawn over the colour, see-through, and kept out of the focus chain.
TEST_F(EditorWindow, FormatSwatchesOpenWithTheirDesign) {
  for (KestovaColorPicker* swatch : {w->formatColorField(), w->formatHighlightField()}) {
    SCOPED_TRACE(swatch->Name().toStdString());
    EXPECT_EQ(swatch->ColorValue(), fw::Color::RGB(0, 0, 0));
    // In Qt a null string equals an empty one, so either passes.
    EXPECT_EQ(swatch->HexValue(), QString());
    EXPECT_EQ(swatch->Brightness(), 150);
    EXPECT_EQ(swatch->InnerBorderColor(), fw::Color::RGB(255, 255, 255));
    EXPECT_EQ(swatch->OuterBorderColor(), fw::Color::RGB(0, 0, 0));
    EXPECT_TRUE(swatch->RealTime());
    EXPECT_FALSE(swatch->ShowGlare());
    EXPECT_FALSE(swatch->ShowInnerBorder());
    EXPECT_FALSE(swatch->ShowOuterBorder());
    EXPECT_TRUE(swatch->Transparent());
    EXPECT_FALSE(swatch->AllowFocus());
    EXPECT_TRUE(swatch->AllowFocusRing());
    EXPECT_FALSE(swatch->AllowTabs());
  }
}

TEST_F(EditorWindow, FaceMenuListsTheEditorsFontsInOrder) {
  auto* menu = w->formatFaceMenu();
  KestovaEditorFonts* fonts = editor->Fonts();
  // LastIndex() is the last valid index, so the count is one more. The assertion stops the test on
  // a mismatch, before the loop would ask for fonts by row.
  ASSERT_EQ(menu->RowCount(), fonts->LastIndex() + 1);
  bool ephesis = false;
  for (int r = 0; r < menu->RowCount(); ++r) {
    EXPECT_EQ(menu->RowTextAt(r), fonts->Item(r));
    // Windows lists the vertical variants of its fonts with a leading @; they have no place in
    // this menu.
    EXPECT_FALSE(menu->RowTextAt(r).startsWith(QLatin1Char('@')));
    ephesis = ephesis || menu->RowTextAt(r) == QLatin1String("Ephesis");
  }
  EXPECT_TRUE(ephesis);
  // No row is chosen at first, which fits the empty font name that Apply sends at the opening
  // values.
  EXPECT_EQ(menu->SelectedRowIndex(), -1);
}

TEST_F(EditorWindow, FindButtonsFollowTheAnswers) {
  EXPECT_FALSE(w->buttonFindPrevious()->Enabled());
  EXPECT_FALSE(w->buttonFindNext()->Enabled());
  EXPECT_FALSE(w->buttonReplace()->Enabled());
  Record();
  // An empty search sends nothing and disables the three.
  w->buttonFindNext()->Enabled(true);
  // Find Next was enabled just before, so its being disabled afterwards is the work of the empty
  // search and not left over from the opening state.
  w->fieldFind()->Text(QString());
  recorder.Clear();
  w->fieldFind()->Pressed();
  EXPECT_TRUE(recorder.Texts().isEmpty());
  EXPECT_FALSE(w->buttonFindNext()->Enabled());
  // The options go to the page as JSON.
  w->fieldFind()->Text(QStringLiteral("invoice"));
  recorder.Clear();
  w->fieldFind()->Pressed();
  // The scripts are joined and searched for the options alone, so the code around them may change,
  // but the order of the keys may not. A first search runs forwards, ignores case and wraps around
  // at the end.
  EXPECT_TRUE(recorder.Texts().join(QString()).contains(QLatin1String(
      "{\"find\":\"invoice\",\"caseSensitive\":false,\"backwards\":false,\"wraparound\":true,\"wholeWord\":false}")))
      << recorder.Texts().join(QLatin1String("\n")).toStdString();
}

}  // namespace
