/*
 * Wires the window's editor, preview and log together. The constructor has the controls made,
 * attachHandlers binds events by control name, and the handlers find their controls again through
 * the accessors generated here. When the editor opens, its toolbar, styles, fonts and shortcut are
 * extended; later events are noted through logMessage, newest first. Content flows one way, from
 * the editor as HTML into the preview viewer. Tags given to toolbar buttons at opening decide what
 * their presses do later.
 */
#include "demos/editor/wndEditor.h"

#include "app/shell/AppSettings.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/listbox/KestovaListbox.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Waiting.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <memory>

namespace EditorAssets {
// The path data of Font Awesome Free 5.15.1's solid "spray-can", read from
// the pinned package when the build is configured.
extern const char* const kSprayCanPath;
}  // namespace EditorAssets

using Icons = KestovaEditorToolbarItem::Icons;

wndEditor::wndEditor(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  // Has to come before the first accessor call: editorDemo() looks the control up by name and
  // throws when it does not exist yet.
  CreateControls();
  // "Copy" and "Cut" write the selection to the clipboard from the page.
  editorDemo()->AllowClipboardAccess(true);
}

wndEditor::~wndEditor() = default;

// The method's own name, turned into a string by #name, is the key of the lookup. Renaming an
// accessor therefore also changes which control it asks for, and the control's name has to be
// changed with it. A mismatch still compiles and shows only as an exception when the accessor is
// called.
#define KESTOVA_ACCESSOR(type, name) \
  type* wndEditor::name() const { return demos::NamedControl<type>(*this, #name); }
KESTOVA_ACCESSOR(fw::DesktopTabPanel, main)
KESTOVA_ACCESSOR(fw::DesktopHTMLViewer, previewViewer)
KESTOVA_ACCESSOR(fw::DesktopButton, previewPrint)
KESTOVA_ACCESSOR(KestovaEditor, editorDemo)
KESTOVA_ACCESSOR(KestovaListbox, events)
KESTOVA_ACCESSOR(fw::DesktopTabPanel, sidebar)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, basicsEnabled)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, basicsReadOnly)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, basicsVisible)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, basicsToolbarVisible)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, basicsRTL)
KESTOVA_ACCESSOR(fw::DesktopLabel, alertLabel)
KESTOVA_ACCESSOR(fw::DesktopTextField, alertText)
KESTOVA_ACCESSOR(fw::DesktopButton, alertShow)
KESTOVA_ACCESSOR(fw::DesktopButton, alertHide)
KESTOVA_ACCESSOR(fw::DesktopLabel, paddingLabel)
KESTOVA_ACCESSOR(fw::DesktopTextField, paddingValue)
KESTOVA_ACCESSOR(fw::DesktopButton, paddingSet)
KESTOVA_ACCESSOR(fw::DesktopLabel, localeLabel)
KESTOVA_ACCESSOR(fw::DesktopPopupMenu, localeMenu)
KESTOVA_ACCESSOR(fw::DesktopButton, localeSet)
KESTOVA_ACCESSOR(fw::DesktopLabel, historyLabel)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, historyCanUndo)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, historyCanRedo)
KESTOVA_ACCESSOR(fw::DesktopButton, historyUndo)
KESTOVA_ACCESSOR(fw::DesktopButton, historyRedo)
KESTOVA_ACCESSOR(fw::DesktopButton, historyReset)
KESTOVA_ACCESSOR(fw::DesktopLabel, actionsLabel)
KESTOVA_ACCESSOR(fw::DesktopButton, actionsCopy)
KESTOVA_ACCESSOR(fw::DesktopButton, actionsPaste)
KESTOVA_ACCESSOR(fw::DesktopButton, actionsCut)
KESTOVA_ACCESSOR(fw::DesktopButton, actionsDelete)
KESTOVA_ACCESSOR(fw::DesktopButton, actionsSelectAll)
KESTOVA_ACCESSOR(fw::DesktopButton, actionsDeselectAll)
KESTOVA_ACCESSOR(fw::DesktopLabel, insertsLabel)
KESTOVA_ACCESSOR(fw::DesktopButton, insertLink)
KESTOVA_ACCESSOR(fw::DesktopButton, insertImage)
KESTOVA_ACCESSOR(fw::DesktopButton, insertAudio)
KESTOVA_ACCESSOR(fw::DesktopButton, insertVideo)
KESTOVA_ACCESSOR(fw::DesktopButton, insertHR)
KESTOVA_ACCESSOR(fw::DesktopTextArea, insertHTMLText)
KESTOVA_ACCESSOR(fw::DesktopButton, insertHTML)
KESTOVA_ACCESSOR(fw::DesktopButton, insertTable)
KESTOVA_ACCESSOR(fw::DesktopLabel, formatAlignLabel)
KESTOVA_ACCESSOR(fw::DesktopPopupMenu, formatAlignMenu)
KESTOVA_ACCESSOR(fw::DesktopLabel, formatBlockLabel)
KESTOVA_ACCESSOR(fw::DesktopPopupMenu, formatBlockMenu)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, formatBold)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, formatItalic)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, formatUnderline)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, formatStrike)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, formatSubscript)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, formatSuperscript)
KESTOVA_ACCESSOR(fw::DesktopLabel, formatFaceLabel)
KESTOVA_ACCESSOR(fw::DesktopLabel, formatSizeLabel)
KESTOVA_ACCESSOR(fw::DesktopLabel, formatColorLabel)
KESTOVA_ACCESSOR(fw::DesktopLabel, formatHighlightLabel)
KESTOVA_ACCESSOR(fw::DesktopButton, formatSet)
KESTOVA_ACCESSOR(KestovaColorPicker, formatColorField)
KESTOVA_ACCESSOR(KestovaColorPicker, formatHighlightField)
KESTOVA_ACCESSOR(fw::DesktopPopupMenu, formatFaceMenu)
KESTOVA_ACCESSOR(fw::DesktopPopupMenu, formatSizeMenu)
KESTOVA_ACCESSOR(fw::DesktopLabel, propsLabel)
KESTOVA_ACCESSOR(fw::DesktopLabel, stateLocale)
KESTOVA_ACCESSOR(fw::DesktopCheckBox, stateDirty)
KESTOVA_ACCESSOR(fw::DesktopButton, stateReset)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine1)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine2)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine3)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine4)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine5)
KESTOVA_ACCESSOR(fw::DesktopLabel, findLabel)
KESTOVA_ACCESSOR(KestovaSeparator, decoLine6)
KESTOVA_ACCESSOR(fw::DesktopSearchField, fieldFind)
KESTOVA_ACCESSOR(fw::DesktopButton, buttonFindReset)
KESTOVA_ACCESSOR(fw::DesktopButton, buttonFindPrevious)
KESTOVA_ACCESSOR(fw::DesktopTextField, fieldReplace)
KESTOVA_ACCESSOR(fw::DesktopButton, buttonReplace)
KESTOVA_ACCESSOR(fw::DesktopButton, buttonFindNext)
#undef KESTOVA_ACCESSOR

void wndEditor::attachHandlers(fw::DesktopUIControl* c) {
  // The sidebar's handlers are bound first, then the name is compared with the three controls
  // dealt with here; for any other name nothing more happens.
  attachSidebarHandlers(c);
  const QString name = c->Name();
  if (name == QLatin1String("main")) {
    // The cast is unchecked: the name alone vouches for the type. A control called "main" that was
    // not a tab panel would give undefined behaviour. The lambda captures only the window and
    // looks the panel up again when the event comes, so it holds no pointer to the control.
    static_cast<fw::DesktopTabPanel*>(c)->PanelChanged = [this] { mainPanelChanged(*main()); };
  } else if (name == QLatin1String("previewPrint")) {
    static_cast<fw::DesktopButton*>(c)->Pressed = [this] { previewPrintPressed(*previewPrint()); };
  } else if (name == QLatin1String("editorDemo")) {
    auto* e = static_cast<KestovaEditor*>(c);
    // Must be assigned before the editor raises Opening; otherwise the custom toolbar, styles,
    // font and shortcut would never be added.
    e->Opening = [this] { editorDemoOpening(*editorDemo()); };
    e->CustomButtonPressed = [this](const fw::Ref<KestovaEditorToolbarButton>& b) {
      editorDemoCustomButtonPressed(*editorDemo(), b);
    };
    e->SaveButtonPressed = [this] { editorDemoSaveButtonPressed(*editorDemo()); };
    e->SelectionChanged = [this] { editorDemoSelectionChanged(*editorDemo()); };
    e->Changed = [this] { editorDemoChanged(*editorDemo()); };
    e->CustomMenuSelected = [this](const fw::Ref<KestovaEditorToolbarMenu>& m, const QString& v) {
      editorDemoCustomMenuSelected(*editorDemo(), m, v);
    };
    e->Ready = [this] { editorDemoReady(*editorDemo()); };
    e->FocusReceived = [this] { editorDemoFocusReceived(*editorDemo()); };
    e->ViewChanged = [this] { editorDemoViewChanged(*editorDemo()); };
    e->FocusLost = [this] { editorDemoFocusLost(*editorDemo()); };
    e->ShortcutPressed = [this](const fw::Ref<KestovaEditorShortcut>& s) {
      editorDemoShortcutPressed(*editorDemo(), s);
    };
  }
}

// ---- The preview ------------------------------------------------------------

void wndEditor::mainPanelChanged(fw::DesktopTabPanel& panel) {
  // Index 1 is the preview page. Going back to the editor's page returns here and leaves the last
  // preview loaded in the viewer.
  if (panel.SelectedPanelIndex() != 1) return;
  // A snapshot with every style written inline; the viewer's own page file,
  // replaced by the next preview and removed when the viewer goes.
  const QString source = editorDemo()->HTMLInline();
  previewViewer()->LoadPage(source);
}

// Prints what the viewer holds, that is the last preview loaded, whereas the toolbar's print
// button prints from the editor itself.
void wndEditor::previewPrintPressed(fw::DesktopButton&) { previewViewer()->Print(true); }

// ---- Set-up at opening ------------------------------------------------------

QString wndEditor::SprayCanSVG() {
  // The path data replaces %1 and the result is used as the icon of the toolbar's SVG menu. Since
  // fill is currentColor, the shape takes the text colour of the element around it and needs no
  // colour of its own.
  return QStringLiteral(
             "<svg aria-hidden=\"true\" focusable=\"false\" data-prefix=\"fas\" data-icon=\"spray-can\" "
             "class=\"svg-inline--fa fa-spray-can fa-w-16\" role=\"img\" xmlns=\"http://www.w3.org/2000/svg\" "
             "viewBox=\"0 0 512 512\"><path fill=\"currentColor\" d=\"%1\"></path></svg>")
      .arg(QString::fromLatin1(EditorAssets::kSprayCanPath));
}

QString wndEditor::EphesisHeadTags() {
  // Settings go into attributes: escaped, so a stray quote cannot end one.
  const QString styles = AppSettings::WebFontStyleAddress().toHtmlEscaped();
  // The font files come from a host of their own. Browsers fetch fonts in anonymous CORS mode, so
  // the early connection to that host is of use only with the crossorigin attribute in its tag.
  const QString files = AppSettings::WebFontFileAddress().toHtmlEscaped();
  // Both addresses go in through one arg call. With two chained calls, a percent-encoded part such
  // as "%2F" in the first address would be taken for the second placeholder. %1 stands twice, for
  // the early connection and for the style sheet. display=swap lets text show in a fallback font
  // until Ephesis has loaded.
  return QStringLiteral(
             "<link rel=\"preconnect\" href=\"%1\">\n"
             "<link rel=\"preconnect\" href=\"%2\" crossorigin>\n"
             "<link href=\"%1/css2?family=Ephesis&display=swap\" rel=\"stylesheet\">")
      .arg(styles, files);
}

// Makes all additions to the editor in one go. The order matters for the toolbar only, where
// positions are given by index and shift with each insertion.
void wndEditor::editorDemoOpening(KestovaEditor& editor) {
  editor.Templates()->Add(fw::New<KestovaEditorTemplate>(QStringLiteral("Sample"),
                                                         QStringLiteral("<strong>KestovaSuite <i>Rocks</i></strong>")));
  editor.Styles()->Add(fw::New<KestovaEditorStyle>(KestovaEditorStyle::Types(0), QStringLiteral("redText"),
                                                   QStringLiteral("Red Text"), QStringLiteral("color: #f00")));
  editor.Styles()->Add(fw::New<KestovaEditorStyle>(
      KestovaEditorStyle::Types(1), QStringLiteral("errorBlock"), QStringLiteral("Error Message"),
      QStringLiteral("color: #721c24;background-color: #f8d7da;border: 1px solid #f5c6cb;border-radius:0.25em;"
                     "padding:0.75em;")));

  auto custom =
      fw::New<KestovaEditorToolbarSection>(QStringLiteral("Custom"), std::vector<fw::Ref<KestovaEditorToolbarItem>>{});
  // This button and the next get no tag, so they match no branch in editorDemoCustomButtonPressed
  // and a press is merely logged with the title.
  custom->Add(fw::New<KestovaEditorToolbarButton>(QStringLiteral("Custom Button"), Icons(69)));
  auto awesome = fw::New<KestovaEditorToolbarButton>(QStringLiteral("FontAwesome Button"), Icons(76));
  // The picture is given by IconValue: a Font Awesome class name here and for the placeholders
  // menu, inline SVG for the SVG menu.
  awesome->IconValue(QStringLiteral("fas fa-adjust"));
  custom->Add(awesome);
  // One list is handed to both menus through the same pointer; give each its own list if their
  // entries are ever to differ.
  auto values = std::make_shared<QStringList>(QStringList{"One", "Two", "Three"});
  auto placeholders = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("Placeholders Menu"), Icons(76), values);
  placeholders->IconValue(QStringLiteral("fab fa-wpforms"));
  custom->Add(placeholders);
  auto svgMenu = fw::New<KestovaEditorToolbarMenu>(QStringLiteral("SVG Menu Button"), Icons(78), values);
  svgMenu->IconValue(SprayCanSVG());
  svgMenu->Tag(QStringLiteral("SVGMenuButton"));
  custom->Add(svgMenu);
  // Position 0 puts the custom section in front of the existing ones, moving each of them up by
  // one.
  editor.Toolbar()->AddAt(0, custom);

  // Read after the insertion, so the index fits the toolbar as it now stands: one that had
  // sections 0 to 4 now ends at 5.
  auto last = editor.Toolbar()->Item(editor.Toolbar()->LastIndex());
  auto preview = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Preview Button"), Icons(19));
  // The tag, not the title, ties the button to its action: editorDemoCustomButtonPressed compares
  // it with "preview" and, for the next button, "print". Titles can be reworded freely, tags only
  // together with that method.
  preview->Tag(QStringLiteral("preview"));
  last->AddAt(0, preview);
  auto print = fw::New<KestovaEditorToolbarButton>(QStringLiteral("Print"), Icons(20));
  print->Tag(QStringLiteral("print"));
  // Preview already stands at 0, so 1 places print directly behind it and ahead of the section's
  // own items.
  last->AddAt(1, print);

  // The name has to be the family name the style sheet defines, or text set in this font would
  // fall back to another one.
  editor.Fonts()->Add(QStringLiteral("Ephesis"), EphesisHeadTags());

  // Both lookups may come back empty: the section is then null, the item's index negative. In
  // either case the toolbar stays as it is.
  if (auto view = editor.Toolbar()->Item(QStringLiteral("View"))) {
    const int64_t codeView = view->Item(KestovaEditorToolbarItem::Types(30));
    if (codeView >= 0) view->Remove(codeView);
  }

  // Registers Ctrl+F. A press comes back through editorDemoShortcutPressed and appears in the log
  // as "Ctrl+F".
  auto find = fw::New<KestovaEditorShortcut>(QStringLiteral("F"));
  find->ControlKey(true);
  editor.RegisterShortcut(find);
}

// ---- Events and the log -----------------------------------------------------

void wndEditor::logMessage(const QString& name, const QString& details) {
  // The new row pushes the older ones down, so the details must be written to row 0 right after it
  // is inserted, before another row can take that place.
  events()->InsertRow(0, name, 0);
  events()->Cell(0, 1, details);
}

namespace {
// The bare event name of "window.control.event".
QString eventName(const char* qualified) { return QString::fromLatin1(qualified).section(QLatin1Char('.'), -1); }
}  // namespace

void wndEditor::editorDemoCustomButtonPressed(KestovaEditor&, const fw::Ref<KestovaEditorToolbarButton>& button) {
  // A Nil button is refused here, before its tag is read.
  if (!button) throw fw::NilObjectException(QStringLiteral("No toolbar button"));
  const QString tag = button->Tag().StringValue();
  // Case does not matter, so "Preview" would match as well. A tag that is neither of the two goes
  // straight on to the log.
  if (tag.compare(QLatin1String("preview"), Qt::CaseInsensitive) == 0) {
    // Selecting the page loads its own inline preview at once; the styled
    // page loads after it and stays.
    main()->SelectedPanelIndex(1);
    previewViewer()->LoadPage(editorDemo()->ToPage(QStringLiteral("Preview"), true, QString()));
  } else if (tag.compare(QLatin1String("print"), Qt::CaseInsensitive) == 0) {
    // The printer dialog may be up while the window closes: nothing is
    // logged then.
    editorDemo()->Print(true);
    // Has to stay directly behind Print: logMessage reaches the list through events(), which
    // throws when the control cannot be found.
    if (fw::Closed(this)) return;
  }
  // eventName keeps what follows the last dot: "wndEditor.editorDemo.CustomButtonPressed" is
  // logged as "CustomButtonPressed".
  logMessage(eventName("wndEditor.editorDemo.CustomButtonPressed"), button->Title());
}

// Writes no file; the press is only noted in the log, without details.
void wndEditor::editorDemoSaveButtonPressed(KestovaEditor&) {
  logMessage(eventName("wndEditor.editorDemo.SaveButtonPressed"), QString());
}

void wndEditor::editorDemoSelectionChanged(KestovaEditor&) {}

// Asks the editor afresh each time instead of counting steps. After a single edit has been undone,
// for example, CanUndo is false and CanRedo true: Undo is disabled, while Redo and Reset are
// enabled. Reset is disabled only when there is nothing to go to in either direction.
void wndEditor::showHistoryState() {
  const bool canUndo = editorDemo()->History()->CanUndo();
  historyCanUndo()->Value(canUndo);
  historyUndo()->Enabled(canUndo);
  const bool canRedo = editorDemo()->History()->CanRedo();
  historyCanRedo()->Value(canRedo);
  historyRedo()->Enabled(canRedo);
  historyReset()->Enabled(canUndo || canRedo);
}

// Every change refreshes the history controls and logs the editor's entire HTML, not just the part
// that changed.
void wndEditor::editorDemoChanged(KestovaEditor&) {
  showHistoryState();
  logMessage(eventName("wndEditor.editorDemo.Changed"), editorDemo()->HTML());
}

void wndEditor::editorDemoCustomMenuSelected(KestovaEditor&, const fw::Ref<KestovaEditorToolbarMenu>& menu,
                                              const QString& value) {
  if (!menu) throw fw::NilObjectException(QStringLiteral("No toolbar menu"));
  // Choosing "Two" in the placeholders menu logs "Placeholders Menu > Two".
  logMessage(eventName("wndEditor.editorDemo.CustomMenuSelected"), menu->Title() + QStringLiteral(" > ") + value);
}

void wndEditor::editorDemoReady(KestovaEditor&) {}

void wndEditor::editorDemoFocusReceived(KestovaEditor&) {
  logMessage(eventName("wndEditor.editorDemo.FocusReceived"), QString());
}

void wndEditor::editorDemoViewChanged(KestovaEditor&) {
  // Any view other than WYSIWYG is logged as "Code", so a further view would need a case of its
  // own.
  const bool wysiwyg = editorDemo()->View() == KestovaEditor::Views::WYSIWYG;
  logMessage(eventName("wndEditor.editorDemo.ViewChanged"),
             wysiwyg ? QStringLiteral("WYSIWYG") : QStringLiteral("Code"));
}

void wndEditor::editorDemoFocusLost(KestovaEditor&) {
  logMessage(eventName("wndEditor.editorDemo.FocusLost"), QString());
}

// Modifiers are collected in a fixed order, whatever order they were set in: the key "f" with
// Shift and Control gives "Ctrl+Shift+F". With no modifier the result is the key alone, without a
// plus sign.
QString wndEditor::ShortcutText(const KestovaEditorShortcut& shortcut) {
  QStringList words;
  if (shortcut.AltKey()) words << QStringLiteral("Alt");
  if (shortcut.ControlKey()) words << QStringLiteral("Ctrl");
  if (shortcut.ShiftKey()) words << QStringLiteral("Shift");
  if (shortcut.MetaKey()) words << QStringLiteral("Meta");
  words << shortcut.Key().toUpper();
  return words.join(QLatin1Char('+'));
}

void wndEditor::editorDemoShortcutPressed(KestovaEditor&, const fw::Ref<KestovaEditorShortcut>& shortcut) {
  // Checked before the dereference below, since ShortcutText takes a reference and cannot be given
  // Nil.
  if (!shortcut) throw fw::NilObjectException(QStringLiteral("No shortcut"));
  logMessage(eventName("wndEditor.editorDemo.ShortcutPressed"), ShortcutText(*shortcut));
}
