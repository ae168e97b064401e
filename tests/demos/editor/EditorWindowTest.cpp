// The editor window without waiting for its page: frame and geometry, the
// 80 controls, the sample before opening, the set-up the opening leaves in
// the editor's model, and the log and history controls driven by page
// messages whose questions are answered from a table.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/editor/EditorSample.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/io/DatabaseRow.h"
#include "tests/demos/editor/EditorWindowSupport.h"
#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <memory>

using editorwindowtest::EditorWindow;
using editorwindowtest::LogRows;
using editorwindowtest::Peek;

using kestova::test::WaitFor;

namespace {

// Packs position and size into one QRect, so a single expectation compares all four numbers. The
// order is left, top, width, height: the last two are sizes, not the right and bottom edges.
QRect bounds(const fw::DesktopUIControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

// Runs on the window that SetUp has already opened and shown. Its height of 776 is 74 more than
// the 702 of a window that has not been opened, and 74 is also where main and the sidebar start.
// The lower edges line up: the sidebar ends at 74 + 682 = 756 and the log at 597 + 159 = 756, both
// 20 above the window's bottom.
TEST_F(EditorWindow, FrameAndMainAreaAfterTheHeader) {
  EXPECT_EQ(w->Title(), "Editor");
  EXPECT_EQ(w->Width(), 962);
  EXPECT_EQ(w->Height(), 776);
  EXPECT_EQ(bounds(w->main()), QRect(317, 74, 625, 511));
  EXPECT_EQ(bounds(w->sidebar()), QRect(20, 74, 286, 682));
  EXPECT_EQ(bounds(w->events()), QRect(317, 597, 626, 159));
  EXPECT_EQ(w->editorDemo()->Width(), 585);
  EXPECT_EQ(w->editorDemo()->Height(), 453);
  EXPECT_EQ(w->previewViewer()->Width(), 585);
  EXPECT_EQ(w->previewViewer()->Height(), 421);
  EXPECT_EQ(w->previewPrint()->Caption(), "Print");
  EXPECT_EQ(w->previewPrint()->Width(), 80);
  EXPECT_EQ(w->previewPrint()->Height(), 20);
  EXPECT_EQ(w->main()->SelectedPanelIndex(), 0);
  EXPECT_FALSE(w->previewViewer()->JavaScriptEnabled());
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MinimumHeight(), 64);

  // Resizing: the log stays 12 points under main and keeps its height; the
  // sidebar keeps its width.
  w->Width(1162);
  w->Height(876);
  // The window grew by 200 across and 100 down, and main takes up all of it: 625 + 200 = 825 and
  // 511 + 100 = 611. The log is pushed down by the 100 and only widens, from 626 to 826. The
  // sidebar only gets taller, from 682 to 782.
  EXPECT_EQ(w->main()->Width(), 825);
  EXPECT_EQ(w->main()->Height(), 611);
  EXPECT_EQ(w->events()->Top(), w->main()->Top() + w->main()->Height() + 12);
  EXPECT_EQ(w->events()->Height(), 159);
  EXPECT_EQ(w->events()->Width(), 826);
  EXPECT_EQ(w->sidebar()->Width(), 286);
  EXPECT_EQ(w->sidebar()->Height(), 782);
}

// Checks the controls by two separate routes: by name through ControlNamed, and through the typed
// accessors. A control that is added or removed therefore has to change ControlNames, the accessor
// list and the count of 80 together.
TEST_F(EditorWindow, EveryControlIsFoundByNameWithItsClassAndPage) {
  const QStringList& names = wndEditor::ControlNames();
  ASSERT_EQ(names.size(), 80);
  // Putting the names in a set drops repeats, so a size of 80 shows that no name is listed twice.
  // Without this check a duplicate could hide a control that is not in the list.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 80);
  for (const QString& name : names) EXPECT_NE(w->ControlNamed(name), nullptr) << name.toStdString();
  // Each accessor casts to its class (NilObjectException otherwise).
  const std::vector<std::function<void*()>> accessors = {[&] { return w->main(); },
                                                         [&] { return w->previewViewer(); },
                                                         [&] { return w->previewPrint(); },
                                                         [&] { return w->editorDemo(); },
                                                         [&] { return w->events(); },
                                                         [&] { return w->sidebar(); },
                                                         [&] { return w->basicsEnabled(); },
                                                         [&] { return w->basicsReadOnly(); },
                                                         [&] { return w->basicsVisible(); },
                                                         [&] { return w->basicsToolbarVisible(); },
                                                         [&] { return w->basicsRTL(); },
                                                         [&] { return w->alertLabel(); },
                                                         [&] { return w->alertText(); },
                                                         [&] { return w->alertShow(); },
                                                         [&] { return w->alertHide(); },
                                                         [&] { return w->paddingLabel(); },
                                                         [&] { return w->paddingValue(); },
                                                         [&] { return w->paddingSet(); },
                                                         [&] { return w->localeLabel(); },
                                                         [&] { return w->localeMenu(); },
                                                         [&] { return w->localeSet(); },
                                                         [&] { return w->historyLabel(); },
                                                         [&] { return w->historyCanUndo(); },
                                                         [&] { return w->historyCanRedo(); },
                                                         [&] { return w->historyUndo(); },
                                                         [&] { return w->historyRedo(); },
                                                         [&] { return w->historyReset(); },
                                                         [&] { return w->actionsLabel(); },
                                                         [&] { return w->actionsCopy(); },
                                                         [&] { return w->actionsPaste(); },
                                                         [&] { return w->actionsCut(); },
                                                         [&] { return w->actionsDelete(); },
                                                         [&] { return w->actionsSelectAll(); },
                                                         [&] { return w->actionsDeselectAll(); },
                                                         [&] { return w->insertsLabel(); },
                                                         [&] { return w->insertLink(); },
                                                         [&] { return w->insertImage(); },
                                                         [&] { return w->insertAudio(); },
                                                         [&] { return w->insertVideo(); },
                                                         [&] { return w->insertHR(); },
                                                         [&] { return w->insertHTMLText(); },
                                                         [&] { return w->insertHTML(); },
                                                         [&] { return w->insertTable(); },
                                                         [&] { return w->formatAlignLabel(); },
                                                         [&] { return w->formatAlignMenu(); },
                                                         [&] { return w->formatBlockLabel(); },
                                                         [&] { return w->formatBlockMenu(); },
                                                         [&] { return w->formatBold(); },
                                                         [&] { return w->formatItalic(); },
                                                         [&] { return w->formatUnderline(); },
                                                         [&] { return w->formatStrike(); },
                                                         [&] { return w->formatSubscript(); },
                                                         [&] { return w->formatSuperscript(); },
                                                         [&] { return w->formatFaceLabel(); },
                                                         [&] { return w->formatSizeLabel(); },
                                                         [&] { return w->formatColorLabel(); },
                                                         [&] { return w->formatHighlightLabel(); },
                                                         [&] { return w->formatSet(); },
                                                         [&] { return w->formatColorField(); },
                                                         [&] { return w->formatHighlightField(); },
                                                         [&] { return w->formatFaceMenu(); },
                                                         [&] { return w->formatSizeMenu(); },
                                                         [&] { return w->propsLabel(); },
                                                         [&] { return w->stateLocale(); },
                                                         [&] { return w->stateDirty(); },
                                                         [&] { return w->stateReset(); },
                                                         [&] { return w->decoLine(); },
                                                         [&] { return w->decoLine1(); },
                                                         [&] { return w->decoLine2(); },
                                                         [&] { return w->decoLine3(); },
                                                         [&] { return w->decoLine4(); },
                                                         [&] { return w->decoLine5(); },
                                                         [&] { return w->findLabel(); },
                                                         [&] { return w->decoLine6(); },
                                                         [&] { return w->fieldFind(); },
                                                         [&] { return w->buttonFindReset(); },
                                                         [&] { return w->buttonFindPrevious(); },
                                                         [&] { return w->fieldReplace(); },
                                                         [&] { return w->buttonReplace(); },
                                                         [&] { return w->buttonFindNext(); }};
  // This has to stop the test on a mismatch, because the loop below uses the same index for names,
  // which holds exactly 80 entries. The accessors are listed in the order of ControlNames so that
  // a failure prints the right name; a wrong order would not fail by itself but would only
  // mislabel the message.
  ASSERT_EQ(accessors.size(), 80u);
  for (size_t i = 0; i < accessors.size(); ++i) EXPECT_NE(accessors[i](), nullptr) << names[int(i)].toStdString();

  // Pages: the editor on "Edit", the preview pair on "Preview", sidebar pages.
  EXPECT_EQ(w->main()->PanelCount(), 2);
  EXPECT_EQ(w->sidebar()->PanelCount(), 3);
  // The parent widget tells which page a control sits on, since each page has its own surface.
  // Page indexes start at 0: the editor is on page 0 of main and the preview pair on page 1, while
  // the sidebar has find on 0, history on 1 and format on 2.
  EXPECT_EQ(w->editorDemo()->parentWidget(), w->main()->PageSurface(0));
  EXPECT_EQ(w->previewViewer()->parentWidget(), w->main()->PageSurface(1));
  EXPECT_EQ(w->previewPrint()->parentWidget(), w->main()->PageSurface(1));
  EXPECT_EQ(w->historyUndo()->parentWidget(), w->sidebar()->PageSurface(1));
  EXPECT_EQ(w->formatSet()->parentWidget(), w->sidebar()->PageSurface(2));
  EXPECT_EQ(w->fieldFind()->parentWidget(), w->sidebar()->PageSurface(0));
  // Designed tab order of the main area.
  EXPECT_EQ(w->main()->TabIndex(), 2);
  EXPECT_EQ(w->sidebar()->TabIndex(), 3);
  EXPECT_EQ(w->events()->TabIndex(), 4);
  EXPECT_EQ(w->previewPrint()->TabIndex(), 1);
  // Text fields white on black from their creation on.
  EXPECT_EQ(w->alertText()->Text(), "Test alert text.");
  EXPECT_EQ(w->fieldReplace()->Hint(), "Replace with...");
  EXPECT_EQ(w->localeMenu()->RowCount(), 19);
  EXPECT_FALSE(w->historyUndo()->Enabled());
}

// Builds a second window directly and does not show it, so what is read here comes from
// construction alone. The fixture's own window cannot serve, because SetUp has already shown it
// and its opening has filled the toolbar and templates.
TEST_F(EditorWindow, BeforeOpeningTheEditorHoldsTheInvoiceAndNoHandlerRan) {
  auto row = fw::New<fw::DatabaseRow>();
  // The name is enough for a window that is not shown. A test that shows its own window also has
  // to fill the icon and release columns, as the web font test does.
  row->Column(QStringLiteral("name"), QStringLiteral("Editor"));
  std::unique_ptr<wndEditor> window(new wndEditor(row));
  KestovaEditor* e = window->editorDemo();
  EXPECT_FALSE(e->isReady());
  EXPECT_EQ(e->HTML(), EditorSample::InvoiceHTML());
  EXPECT_EQ(e->Padding(), 16);
  EXPECT_EQ(e->CustomCSS(), "");
  EXPECT_EQ(e->Toolbar()->Item(QStringLiteral("Custom")), nullptr);  // Opening not run
  // LastIndex is the index of the last entry, so -1 means an empty list. With the zero rows in the
  // log below, it shows that loading the invoice into the editor left neither a template nor a
  // logged change.
  EXPECT_EQ(e->Templates()->LastIndex(), -1);
  EXPECT_EQ(window->events()->ListCount(), 0);
  EXPECT_EQ(window->events()->Heading(0), "Event");
  EXPECT_EQ(window->events()->Heading(1), "Parameters");
  EXPECT_EQ(window->Height(), 702);
}

TEST_F(EditorWindow, TheSampleInvoiceAsAuthored) {
  const QString html = EditorSample::InvoiceHTML();
  for (const char* part : {"INVOICE", "000001", "2021-10-11", "2021-11-10", "ITM-001", "ITM-002", "ITM-003", "$711.49",
                           "Invoice designed in KestovaEditor.", "data-file-name=\"logo_50x50.png\"",
                           "font-size: 26px; color: rgb(0, 150, 255);", "<hr class=\"__se__dotted\">"})
    EXPECT_TRUE(html.contains(QLatin1String(part))) << part;
  // The loop above only proves that the dotted rule occurs; this fixes how often.
  EXPECT_EQ(html.count(QStringLiteral("<hr class=\"__se__dotted\">")), 2);
  EXPECT_TRUE(html.endsWith(QStringLiteral(", 2021</p>\n")));
  // The logo: a 50 x 50 RGBA PNG, its size as the attribute says.
  const QByteArray png = EditorSample::LogoPNG();
  // A failed decode gives a null image of size 0 x 0, so the size check below also covers
  // unreadable data.
  const QImage logo = QImage::fromData(png, "PNG");
  EXPECT_EQ(logo.size(), QSize(50, 50));
  EXPECT_TRUE(logo.hasAlphaChannel());
  // The attribute holds the byte count of the encoded PNG, not of its pixels. It is compared with
  // png.size() instead of a fixed number, so replacing the logo needs no change here as long as
  // the sample derives the attribute from the same bytes.
  EXPECT_TRUE(html.contains(QStringLiteral("data-file-size=\"%1\"").arg(png.size())));
  // The link goes to the site setting, attribute-escaped.
  qputenv("KESTOVA_SITE_ADDRESS", "https://example.org/a\"b/");
  // The sample was already built once above without this setting, so finding the new address here
  // shows that it is read at each call and not kept from the first. The quote in the address has
  // to come out as an entity, or it would end the href value early.
  const QString other = EditorSample::InvoiceHTML();
  qunsetenv("KESTOVA_SITE_ADDRESS");
  EXPECT_TRUE(other.contains(QStringLiteral("href=\"https://example.org/a&quot;b/\"")));
}

// Reads what the opening left in the editor's model: toolbar, templates, styles, shortcuts and
// font tags. Neither Record nor a wait for the page is needed, because the model answers these
// without asking the page.
TEST_F(EditorWindow, OpeningSetsUpTheToolbarStylesTemplateFontAndShortcut) {
  auto toolbar = editor->Toolbar();
  // LastIndex is inclusive, so 9 means ten sections, and the loops below run with <=. The test
  // stops here on a mismatch because later lines use the sections without checking them for null.
  ASSERT_EQ(toolbar->LastIndex(), 9);
  QStringList sections;
  for (int64_t i = 0; i <= toolbar->LastIndex(); ++i) sections << toolbar->Item(i)->Name();
  EXPECT_EQ(sections,
            (QStringList{"Custom", "Edit", "Font", "Color", "Style", "Indent", "Insert", "Template", "View", "Save"}));
  // Collects a section's titles in toolbar order. An empty section has LastIndex -1, so the loop
  // does not run and the list comes back empty.
  auto titles = [](const fw::Ref<KestovaEditorToolbarSection>& s) {
    QStringList list;
    for (int64_t i = 0; i <= s->LastIndex(); ++i) list << s->Item(i)->Title();
    return list;
  };
  EXPECT_EQ(titles(toolbar->Item(0)),
            (QStringList{"Custom Button", "FontAwesome Button", "Placeholders Menu", "SVG Menu Button"}));
  auto view = toolbar->Item(QStringLiteral("View"));
  ASSERT_EQ(view->LastIndex(), 0);
  // Looked up by type, Item answers with an index instead of an item, and -1 says the section has
  // none of that type. The single entry left in View is therefore of another type.
  EXPECT_EQ(view->Item(KestovaEditorToolbarItem::Types(30)), -1);
  auto save = toolbar->Item(QStringLiteral("Save"));
  ASSERT_EQ(save->LastIndex(), 2);
  EXPECT_EQ(save->Item(0)->Title(), "Preview Button");
  EXPECT_EQ(save->Item(0)->Tag().StringValue(), "preview");
  EXPECT_EQ(save->Item(1)->Title(), "Print");
  EXPECT_EQ(save->Item(1)->Tag().StringValue(), "print");
  EXPECT_EQ(toolbar->Item(0)->Item(3)->Tag().StringValue(), "SVGMenuButton");
  // The icon is read through the custom item class, so the general item has to be cast first. The
  // cast gives null for any other class, hence the ASSERT before it is used.
  auto svg = dynamic_cast<KestovaEditorCustomItem*>(toolbar->Item(0)->Item(3).get());
  ASSERT_NE(svg, nullptr);
  const QString icon = svg->IconValue().StringValue();
  EXPECT_TRUE(icon.startsWith(QStringLiteral("<svg aria-hidden=\"true\" focusable=\"false\" data-prefix=\"fas\"")));
  EXPECT_TRUE(icon.contains(QStringLiteral("viewBox=\"0 0 512 512\"><path fill=\"currentColor\" d=\"M224 32c")));
  EXPECT_FALSE(icon.contains(QLatin1Char('\n')));

  auto templates = editor->Templates();
  // The opening appends its template, so it is looked for at the end and not at a fixed index. The
  // count of 2 means that the JSON carries the name and the HTML and no further key.
  const auto sample = templates->Item(templates->LastIndex())->toJSON();
  EXPECT_EQ(sample->Count(), 2);
  EXPECT_EQ(sample->Value(QStringLiteral("name")).StringValue(), "Sample");
  EXPECT_EQ(sample->Value(QStringLiteral("html")).StringValue(), "<strong>KestovaSuite <i>Rocks</i></strong>");
  auto styles = editor->Styles();
  // The opening's two styles are the last two, whatever comes before them. At least two entries
  // are needed, since LastIndex() - 1 would otherwise fall below 0.
  ASSERT_GE(styles->LastIndex(), 1);
  EXPECT_EQ(styles->Item(styles->LastIndex() - 1)->toCSS(), ".__se__redText{color: #f00}");
  EXPECT_EQ(styles->Item(styles->LastIndex())->Name(), "errorBlock");
  EXPECT_EQ(styles->Item(styles->LastIndex())->DisplayName(), "Error Message");

  // The page is given the key as a small f, while the log writes the same shortcut as Ctrl+F. The
  // capital belongs to the display text only.
  const QString shortcuts = Peek::Shortcuts(*editor)->ToString();
  EXPECT_TRUE(shortcuts.contains(QStringLiteral("\"ctrlKey\":true"))) << shortcuts.toStdString();
  EXPECT_TRUE(shortcuts.contains(QStringLiteral("\"key\":\"f\""))) << shortcuts.toStdString();

  const QString tags = Peek::FontTags(*editor);
  EXPECT_TRUE(tags.contains(QStringLiteral("https://fonts.googleapis.com/css2?family=Ephesis&display=swap")));
  EXPECT_TRUE(tags.contains(QStringLiteral("https://fonts.gstatic.com")));
}

// EphesisHeadTags is static and reads both settings when called, so the variables only have to be
// set around each call. They are removed straight afterwards so that later windows in the same
// process do not pick them up.
TEST_F(EditorWindow, WebFontHostsComeFromTheSettingsAndAnInstalledFamilyAddsNothing) {
  qputenv("KESTOVA_WEB_FONT_STYLE_ADDRESS", "https://styles.example");
  qputenv("KESTOVA_WEB_FONT_FILE_ADDRESS", "https://files.example");
  const QString tags = wndEditor::EphesisHeadTags();
  qunsetenv("KESTOVA_WEB_FONT_STYLE_ADDRESS");
  qunsetenv("KESTOVA_WEB_FONT_FILE_ADDRESS");
  EXPECT_EQ(tags.split(QLatin1Char('\n')).size(), 3);
  EXPECT_TRUE(tags.contains(QStringLiteral("<link rel=\"preconnect\" href=\"https://files.example\" crossorigin>")));
  EXPECT_TRUE(tags.contains(QStringLiteral("href=\"https://styles.example/css2?family=Ephesis&display=swap\"")));
  qputenv("KESTOVA_WEB_FONT_FILE_ADDRESS", "https://files.example\" onload=\"x");
  // Only the file host is set for this call. Its quotes must become entities so that the text
  // after the first one stays inside href and does not turn into an onload attribute of its own.
  const QString quoted = wndEditor::EphesisHeadTags();
  qunsetenv("KESTOVA_WEB_FONT_FILE_ADDRESS");
  EXPECT_TRUE(quoted.contains(QStringLiteral("href=\"https://files.example&quot; onload=&quot;x\" crossorigin>")));

  // A window whose editor already lists "Ephesis" adds neither name nor tags.
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("Editor"));
  // The columns every product row has: the window's header reads them.
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-code"));
  row->Column(QStringLiteral("release_added"), 50.0);
  row->Column(QStringLiteral("release_updated"), 0.0);
  auto* window = new wndEditor(row);
  opened.emplace_back(window);
  // The family has to be listed before Show(), because showing the window runs the opening, which
  // decides then whether to add it. The count is taken after this Add, so it already includes the
  // family and must stay the same.
  window->editorDemo()->Fonts()->Add(QStringLiteral("Ephesis"));
  const int64_t before = window->editorDemo()->Fonts()->LastIndex();
  window->Show();
  // Proves that the opening ran. Without it, the unchanged font count and the absent tags would
  // also hold for a window that had not opened at all.
  ASSERT_NE(window->editorDemo()->Toolbar()->Item(QStringLiteral("Custom")), nullptr);  // opened
  EXPECT_EQ(window->editorDemo()->Fonts()->LastIndex(), before);
  EXPECT_FALSE(Peek::FontTags(*window->editorDemo()).contains(QStringLiteral("Ephesis&display")));
  window->Close();
}

// Needs no window, as ShortcutText is static and works from the shortcut object alone.
TEST(EditorShortcutText, ModifiersInFixedOrderThenTheKeyInCapitals) {
  struct Case {
    bool alt, ctrl, shift, meta;
    const char* key;
    const char* text;
  };
  // The flags stand in the order alt, ctrl, shift, meta, which is also the order of the text. All
  // four with k give Alt+Ctrl+Shift+Meta+K, alt and shift with x skip the others and give
  // Alt+Shift+X, and a key without modifiers stands alone with no plus sign.
  for (const Case& c :
       {Case{false, true, false, false, "F", "Ctrl+F"}, Case{true, true, true, true, "k", "Alt+Ctrl+Shift+Meta+K"},
        Case{false, false, false, false, "q", "Q"}, Case{true, false, true, false, "x", "Alt+Shift+X"}}) {
    KestovaEditorShortcut s{QString::fromLatin1(c.key)};
    s.AltKey(c.alt);
    s.ControlKey(c.ctrl);
    s.ShiftKey(c.shift);
    s.MetaKey(c.meta);
    EXPECT_EQ(wndEditor::ShortcutText(s), c.text);
  }
}

// ---- The log, from page messages -------------------------------------------

TEST_F(EditorWindow, EachChangeAddsOneTopRowWithTheWholeHTMLAndSetsTheHistoryControls) {
  Record();
  EXPECT_EQ(w->events()->ListCount(), 0);
  EXPECT_EQ(w->events()->Heading(0), "Event");
  EXPECT_EQ(w->events()->Heading(1), "Parameters");
  struct Case {
    bool undo, redo;
  };
  int rows = 0;
  // All four combinations of the two answers are used. Reset is enabled when either direction is
  // possible, so across these cases it goes on, off, on, on.
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << c.undo << c.redo);
    // The answers must be in the table before the message is sent, because the change handler asks
    // for them while it runs. AnswerHistory ends by clearing the noted scripts but leaves its
    // answers in force, so the sync count below starts from zero in each round.
    AnswerHistory(c.undo, c.redo);
    Peek::Message(*editor, QStringLiteral("onChange"), QStringLiteral("[]"));
    ++rows;
    // One more row per message, with the newest at row 0. The test stops if the count is off,
    // since the cells read next would belong to another change or not exist.
    ASSERT_EQ(w->events()->ListCount(), rows);
    EXPECT_EQ(w->events()->Cell(0, 0), "Changed");
    EXPECT_EQ(w->events()->Cell(0, 1), editor->HTML());
    EXPECT_EQ(w->historyCanUndo()->Value(), c.undo);
    EXPECT_EQ(w->historyUndo()->Enabled(), c.undo);
    EXPECT_EQ(w->historyCanRedo()->Value(), c.redo);
    EXPECT_EQ(w->historyRedo()->Enabled(), c.redo);
    EXPECT_EQ(w->historyReset()->Enabled(), c.undo || c.redo);
    // Two questions to the page, each sync.
    int sync = 0;
    for (const auto& s : recorder.Scripts()) sync += s.sync ? 1 : 0;
    // A lower bound, so further sync scripts during the round do no harm. The two questions have
    // to be sync because the handler needs their answers at once to set the controls.
    EXPECT_GE(sync, 2);
  }
}

TEST_F(EditorWindow, MenusShortcutsViewsFocusAndSavesAreLoggedSelectionAndReadyAreNot) {
  Record();
  auto custom = editor->Toolbar()->Item(0);
  // Page messages name a toolbar item by its ID, so the IDs are read from the model. The log shows
  // the title instead: the ID of item 2 with Two becomes Placeholders Menu > Two.
  const QString placeholders = custom->Item(2)->ID();
  const QString svgMenu = custom->Item(3)->ID();
  Peek::Message(*editor, QStringLiteral("customSubmenu"), QStringLiteral("[\"%1\",\"Two\"]").arg(placeholders));
  Peek::Message(*editor, QStringLiteral("customSubmenu"), QStringLiteral("[\"%1\",\"One\"]").arg(svgMenu));
  const QString custombutton = custom->Item(0)->ID();
  Peek::Message(*editor, QStringLiteral("customButtonAction"), QStringLiteral("[\"%1\"]").arg(custombutton));
  // The handler asks the page for the view.
  recorder.Clear();
  editor->View();
  // Calling View() once notes the exact script the editor uses as its question, and that text is
  // the key for the answers. The recorder was cleared just before, so it is the first entry.
  const QString viewQuestion = recorder.Texts().value(0);
  recorder.Answer(viewQuestion, fw::Variant(QStringLiteral("1")));
  Peek::Message(*editor, QStringLiteral("onViewChange"), QStringLiteral("[true]"));
  // Answering the same question again replaces the earlier answer. With 1 the row reads Code and
  // with 0 it reads WYSIWYG, so the second view message logs the other name.
  recorder.Answer(viewQuestion, fw::Variant(QStringLiteral("0")));
  Peek::Message(*editor, QStringLiteral("onViewChange"), QStringLiteral("[false]"));
  Peek::Message(*editor, QStringLiteral("onSelChange"), QStringLiteral("[3,4]"));
  Peek::Message(*editor, QStringLiteral("onSave"), QStringLiteral("[true]"));
  // A save reported while the state's reset is pending adds no row.
  editor->State()->Reset();
  Peek::Message(*editor, QStringLiteral("onSave"), QStringLiteral("[false]"));
  // The shortcut message also carries an ID, taken here from the first entry of the list that goes
  // to the page.
  const QString id = Peek::Shortcuts(*editor)->ChildAt(0)->Value(QStringLiteral("id")).StringValue();
  Peek::Message(*editor, QStringLiteral("onShortcutKey"), QStringLiteral("[\"%1\"]").arg(id));
  // The log has the newest row on top, so this list reads backwards through the messages sent
  // above. Nine messages give seven rows: the selection change and the second save add none, and
  // neither did the ready report sent by Record.
  EXPECT_EQ(
      LogRows(*w->events()),
      (QStringList{"ShortcutPressed | Ctrl+F", "SaveButtonPressed | ", "ViewChanged | WYSIWYG", "ViewChanged | Code",
                   "CustomButtonPressed | Custom Button", "CustomMenuSelected | SVG Menu Button > One",
                   "CustomMenuSelected | Placeholders Menu > Two"}));
  EXPECT_EQ(w->main()->SelectedPanelIndex(), 0);  // an untagged button only logs
}

TEST_F(EditorWindow, FocusInAndOutOfTheEditorIsLoggedNewestOnTop) {
  w->Focus(editor);
  // Waits until the editor really holds the focus before asking for the next change. If both
  // requests were made at once, the editor might not get the focus at all, and neither row would
  // be certain.
  ASSERT_TRUE(WaitFor([this] { return w->Focus() == editor.data(); }));
  w->Focus(w->alertText());
  ASSERT_TRUE(WaitFor([this] { return w->Focus() == w->alertText(); }));
  EXPECT_EQ(LogRows(*w->events()), (QStringList{"FocusLost | ", "FocusReceived | "}));
  // If the log could take the focus, using it would pull the focus out of the editor and add a
  // FocusLost row to the very list being read.
  EXPECT_FALSE(w->events()->AllowFocus());
}

}  // namespace
