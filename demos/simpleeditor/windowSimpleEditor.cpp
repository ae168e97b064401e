/*
 * Builds the editor demonstration window and keeps its event log and activation state. The
 * constructor sets the menu bar and frame, then createControls makes the log, the left panel of
 * command pages and the right panel with its edit, source and view pages, and binds handlers.
 * Simple controls come from PageControl rows through make(); those that need more settings are
 * written out. Controls are later reached by name through typed lookups, so a name must agree
 * wherever it is used. Starting values are set before the matching handlers are bound, so that
 * building the window does not set them off.
 */
#include "demos/simpleeditor/windowSimpleEditor.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/simpleeditor/SimpleEditorDocuments.h"
#include "demos/simpleeditor/SimpleEditorFont.h"
#include "demos/simpleeditor/mnuHTMLEdit.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kLeftTop = Locks::Left | Locks::Top;

// A new kind needs a case in make(); without one, control would still be null when it reaches
// fw::Place.
enum class Kind { Button, CheckBox, Label, PopupMenu, Canvas, TextField, TextArea };

// A control of a page whose handlers and further settings its page's own
// code gives: made here so that every control exists, in the window's order.
struct PageControl {
  Kind kind;
  const char* name;
  // Zero-based index of the tab the control belongs to. make() does not read it; the caller passes
  // it to the panel.
  int page;
  int left, top, width, height;
  // UTF-8 caption for buttons, check boxes and labels. The other kinds ignore it and give an empty
  // string.
  const char* text;
  int tab;
  // Has a default so that a row in the system font can end after its tab number. A Calibri row has
  // to spell the locks out to reach the last member.
  Locks locks = kLeftTop;
  // Calibri at 12 points; otherwise the system font at its size.
  bool calibri = false;
};

// Page 1 is Inserts and page 2 is Editing. Rows stand in creation order and their tab numbers rise
// with it, against the layout: Undo is in the top row of its page but has tab 7.
const PageControl kInsertsAndEditing[] = {
    {Kind::Button, "btnInsertHR", 1, 86, 102, 125, 20, "Insert HR", 0},
    {Kind::Button, "btnInsertAudio", 1, 22, 70, 125, 20, "Insert Audio", 1},
    {Kind::Button, "btnInsertVideo", 1, 159, 70, 125, 20, "Insert Video", 3},
    {Kind::Button, "btnInsertImage", 1, 157, 38, 125, 20, "Insert Image", 4},
    {Kind::Button, "btnInsertLink", 1, 20, 38, 125, 20, "Insert Link", 5},
    {Kind::Button, "btnSpellcheck", 2, 90, 174, 125, 22, "Toggle Spellcheck", 0, kLeftTop, true},
    {Kind::Button, "btnSelAll", 2, 90, 140, 125, 22, "SelectAll", 1, kLeftTop, true},
    {Kind::Button, "btnDelete", 2, 159, 106, 125, 22, "Delete", 2, kLeftTop, true},
    {Kind::Button, "btnCut", 2, 20, 106, 125, 22, "Cut", 3, kLeftTop, true},
    {Kind::Button, "btnPaste", 2, 159, 72, 125, 22, "Paste", 4, kLeftTop, true},
    {Kind::Button, "btnCopy", 2, 20, 72, 125, 22, "Copy", 5, kLeftTop, true},
    {Kind::Button, "btnRedo", 2, 159, 38, 125, 22, "Redo", 6, kLeftTop, true},
    {Kind::Button, "btnUndo", 2, 20, 38, 125, 22, "Undo", 7, kLeftTop, true},
};

// Controls of page 3, with tab numbers 3 to 17. The controls that createControls adds later to the
// same page carry on from 18.
const PageControl kFormatting[] = {
    {Kind::CheckBox, "chkSup", 3, 20, 149, 110, 20, "Superscript", 3},
    {Kind::CheckBox, "chkSub", 3, 20, 126, 110, 20, "Subscript", 4},
    {Kind::PopupMenu, "pmAlign", 3, 168, 291, 117, 22, "", 5, kLeftTop, true},
    {Kind::Label, "lblHeader1", 3, 20, 291, 100, 20, "Alignment", 6, kLeftTop, true},
    {Kind::PopupMenu, "pmHeader", 3, 168, 257, 117, 22, "", 7, kLeftTop, true},
    {Kind::Label, "lblHeader", 3, 20, 257, 100, 20, "Header", 8, kLeftTop, true},
    {Kind::Canvas, "cvsSelTextColor", 3, 168, 203, 117, 18, "", 9},
    {Kind::Label, "lblSelTextColor", 3, 20, 203, 136, 20, "Text Color", 10},
    {Kind::TextField, "txtSize", 3, 206, 81, 80, 22, "", 11},
    {Kind::Label, "lblSelTextSize", 3, 169, 82, 36, 20, "Size", 12},
    {Kind::CheckBox, "chkStrike", 3, 20, 104, 110, 20, "Strikethrough", 13},
    {Kind::CheckBox, "chkUnderline", 3, 20, 82, 88, 20, "Underline", 14},
    {Kind::CheckBox, "chkItalic", 3, 20, 60, 64, 20, "Italic", 15},
    {Kind::Button, "btnSetPlain", 3, 169, 38, 117, 20, "Set Plain", 16},
    {Kind::CheckBox, "chkBold", 3, 20, 38, 64, 20, "Bold", 17},
};

// Builds one control from its row: type, caption and font first, then position and tab index. The
// result belongs to no panel yet, so the caller has to add it.
fw::DesktopUIControl* make(const PageControl& c) {
  const QString text = QString::fromUtf8(c.text);
  // Generic, so that the concrete pointer type survives and the cases below can go on to call
  // setters of that type. Without the calibri flag the control passes through unchanged.
  const auto font = [&c](auto* control) { return c.calibri ? calibri(control) : control; };
  fw::DesktopUIControl* control = nullptr;
  switch (c.kind) {
    case Kind::Button:
      control = font(new fw::DesktopButton(text));
      break;
    case Kind::CheckBox:
      control = font(new fw::DesktopCheckBox(text));
      break;
    case Kind::Label: {
      auto* label = font(new fw::DesktopLabel(text));
      label->TextColor(Color::RGB(0, 0, 0));
      control = label;
      break;
    }
    case Kind::PopupMenu:
      control = font(new fw::DesktopPopupMenu);
      break;
    case Kind::Canvas:
      // The font helper is not applied to a canvas, so a row's calibri flag would have no effect
      // here.
      control = new fw::DesktopCanvas;
      break;
    case Kind::TextField: {
      auto* field = font(new fw::DesktopTextField);
      field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
      field->TextColor(Color::RGB(0, 0, 0));
      control = field;
      break;
    }
    case Kind::TextArea: {
      auto* area = font(new fw::DesktopTextArea);
      area->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
      area->TextColor(Color::RGB(0, 0, 0));
      area->AllowStyledText(true);
      area->AllowSpellChecking(true);
      control = area;
      break;
    }
  }
  fw::Place(control, QString::fromLatin1(c.name), c.left, c.top, c.width, c.height, c.locks);
  control->TabIndex(c.tab);
  return control;
}

// A margin field as designed, not yet placed: top, right, bottom, left, a
// cross inside the margins box.
void designMargin(fw::DesktopTextField* field, int index) {
  // Width is not a member because the four fields share a width of 80.
  struct MarginPlace {
    int left, top, height, tab;
  };
  // The index counts top, right, bottom, left, and must be 0 to 3, as it is not checked. The top
  // field spans 113 to 193 and so is centred on 153, which is also the middle of the group box: 20
  // + 266 / 2.
  static constexpr MarginPlace kMargins[] = {{113, 504, 22, 0}, {186, 531, 22, 1}, {113, 558, 25, 2}, {40, 531, 22, 3}};
  const MarginPlace& m = kMargins[index];
  field->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  field->TextColor(Color::RGB(0, 0, 0));
  fw::Place(field, QStringLiteral("fldMargin"), m.left, m.top, 80, m.height, kLeftTop);
  calibri(field);
  field->TextAlignment(fw::DesktopTextControl::TextAlignments::Center);
  field->Format(QStringLiteral("####0"));
  field->ValidationMask(QStringLiteral("#####"));
  // Set while no change handler is bound, so the starting 4 is not taken for an edit.
  field->Text(QStringLiteral("4"));
  field->TabIndex(m.tab);
}

}  // namespace

windowSimpleEditor::fldMargin::fldMargin(windowSimpleEditor* window) {
  // Serves a field made outside createControls. Its holder is the group box, found by name, and
  // the callback gives the field its design and returns the set it is to join.
  fw::ControlSet::AddFurther(this, window ? demos::NamedControl<fw::DesktopGroupBox>(*window, "GroupBox1") : nullptr,
                             [this, window]() -> fw::ControlSet& {
                               // Uses the design of the top field, so a further field starts out
                               // from 113, 504.
                               designMargin(this, 0);
                               window->ShiftAsItsHolder(this);
                               // Joining the set binds the handler, after the
                               // design text is in.
                               return window->fldMargin_;
                             });
}

windowSimpleEditor::windowSimpleEditor(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  // The bar is shared, so nothing in this window may treat it as its own copy.
  MenuBar(mnuHTMLEdit::Instance());
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  // The window's own events are bound after this call, so none of the three handlers below can run
  // against a half-built window.
  createControls();
  AddMenuHandlers();
  Activated = [this] { windowActivated(); };
  Deactivated = [this] { windowDeactivated(); };
  MenuBarSelected = [this] { windowMenuBarSelected(); };
}

windowSimpleEditor::~windowSimpleEditor() = default;

// Like the accessors that follow, this searches by name and type, so it is of use only once
// createControls has added the control.
fw::DesktopListBox* windowSimpleEditor::lstEvents() const {
  return control<fw::DesktopListBox>(QStringLiteral("lstEvents"));
}
fw::DesktopTabPanel* windowSimpleEditor::TabPanel1() const {
  return control<fw::DesktopTabPanel>(QStringLiteral("TabPanel1"));
}
fw::DesktopTabPanel* windowSimpleEditor::TabPanel2() const {
  return control<fw::DesktopTabPanel>(QStringLiteral("TabPanel2"));
}
KestovaSimpleEditor* windowSimpleEditor::kwhMain() const {
  return control<KestovaSimpleEditor>(QStringLiteral("kwhMain"));
}
KestovaSyntaxEditor* windowSimpleEditor::kseHTML() const {
  return control<KestovaSyntaxEditor>(QStringLiteral("kseHTML"));
}
fw::DesktopHTMLViewer* windowSimpleEditor::htmView() const {
  return control<fw::DesktopHTMLViewer>(QStringLiteral("htmView"));
}

// The four margin fields share one name, so the index tells them apart: 0 top, 1 right, 2 bottom,
// 3 left.
windowSimpleEditor::fldMargin* windowSimpleEditor::fldMarginAt(int index) const {
  return demos::NamedControl<fldMargin>(*this, "fldMargin", index);
}

// Works through the controls in the window's order, which switches between pages, so the sequence
// has to be kept when a control is added. Pointers needed further down are held in locals; other
// controls are looked up by name.
void windowSimpleEditor::createControls() {
  // Sits below both panels. Locked left, right and bottom, it widens with the window and keeps its
  // height of 137.
  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("lstEvents"), 0, 606, 992, 137,
                        Locks::Left | Locks::Right | Locks::Bottom);
  AddControl(log);
  log->ColumnCount(2);
  log->HasHeader(true);
  log->HeaderAt(0, QStringLiteral("EventName"));
  log->HeaderAt(1, QStringLiteral("Message"));
  // The name column is 200 wide and the message column takes what remains.
  log->ColumnWidths(QStringLiteral("200,*"));
  calibri(log);
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->HasHorizontalScrollbar(false);
  log->AllowAutoHideScrollbars(true);
  log->AllowResizableColumns(false);
  log->AllowRowDragging(false);
  log->AllowRowReordering(false);
  log->AllowExpandableRows(false);
  log->DropIndicatorVisible(false);
  log->TabIndex(0);

  // The captions fix the page numbers used for this panel: 0 Basics, 1 Inserts, 2 Editing, 3
  // Formatting. Without a right lock it stays 320 wide as the window grows.
  auto* left = fw::Place(new fw::DesktopTabPanel({QStringLiteral("Basics"), QStringLiteral("Inserts"),
                                                  QStringLiteral("Editing"), QStringLiteral("Formatting")}),
                         QStringLiteral("TabPanel1"), 0, 0, 320, 607, Locks::Left | Locks::Top | Locks::Bottom);
  AddControl(left);
  // The tabs' font first: the pages take their place below the tabs.
  calibri(left);
  left->TabIndex(1);
  left->SelectedPanelIndex(0);
  const auto onLeft = [left](int page, fw::DesktopUIControl* c) {
    left->AddControlToPanel(page, c);
    return c;
  };
  // Creates and places a button but does not put it on a page; onLeft does that.
  const auto button = [](const char* name, const char* caption, int l, int t, int w, int h, int tab) {
    auto* b =
        fw::Place(new fw::DesktopButton(QString::fromUtf8(caption)), QString::fromLatin1(name), l, t, w, h, kLeftTop);
    b->TabIndex(tab);
    return b;
  };
  const auto calibriButton = [&button](const char* name, const char* caption, int l, int t, int w, int h, int tab) {
    return calibri(button(name, caption, l, t, w, h, tab));
  };

  // In the window's creation order, pages mixed as the order has them.
  auto* toggleEnabled = button("btnToggleEnabled", "Toggle Enabled", 159, 70, 125, 20, 0);
  onLeft(0, toggleEnabled);
  auto* setFocus = button("btnSetFocus", "Set Focus", 20, 70, 125, 20, 1);
  onLeft(0, setFocus);
  auto* setText = button("btnSetText", "Set Text", 159, 38, 125, 20, 2);
  onLeft(0, setText);
  auto* demoText = button("btnDemoText", "Set HTML", 20, 38, 125, 20, 3);
  onLeft(0, demoText);
  onLeft(0, calibriButton("btnToggleToolbar", "Toggle Toolbar", 159, 166, 125, 22, 4));
  onLeft(0, calibriButton("btnHideButtons", "Toggle Buttons", 20, 166, 125, 22, 5));
  auto* textLen = button("btnTextLen", "Text Length", 159, 134, 125, 20, 6);
  onLeft(0, textLen);
  auto* selText = button("btnSelText", "SelText", 20, 134, 125, 20, 7);
  onLeft(0, selText);
  auto* selLength = button("btnSelLength", "SelLength", 159, 102, 125, 20, 8);
  onLeft(0, selLength);
  auto* selStart = button("btnSelStart", "SelStart", 20, 102, 125, 20, 9);
  onLeft(0, selStart);
  // The two tables fill pages 1 to 3 between two runs of Basics controls, which is why each row
  // carries its own page.
  for (const PageControl& c : kInsertsAndEditing) onLeft(c.page, make(c));
  for (const PageControl& c : kFormatting) onLeft(c.page, make(c));
  onLeft(0, calibriButton("btnAddButton", "+ Toolbar Button", 20, 245, 127, 22, 12));
  onLeft(0, calibriButton("btnRemButton", "- Toolbar Button", 159, 245, 127, 22, 13));
  auto* test = calibriButton("btnTest", "Test HTML", 20, 279, 125, 22, 14);
  onLeft(0, test);
  auto* customContext = calibri(fw::Place(new fw::DesktopCheckBox(QStringLiteral("Custom ContextMenu")),
                                          QStringLiteral("chkCustomContext"), 20, 313, 264, 20, kLeftTop));
  customContext->TabIndex(15);
  // ValueChanged is bound near the end of this method, so this starting value does not call the
  // handler. The same holds for WordWrap below.
  customContext->Value(false);
  onLeft(0, customContext);
  auto* wordWrap = calibri(fw::Place(new fw::DesktopCheckBox(QStringLiteral("WordWrap")),
                                     QStringLiteral("chkWordWrap"), 20, 345, 100, 20, kLeftTop));
  wordWrap->TabIndex(17);
  wordWrap->Value(true);
  onLeft(0, wordWrap);
  onLeft(1, calibriButton("btnInsertDelta", "Insert Deltas", 86, 134, 125, 22, 6));

  auto* group = calibri(fw::Place(new fw::DesktopGroupBox(QStringLiteral("EditorMargins")),
                                  QStringLiteral("GroupBox1"), 20, 481, 266, 113, kLeftTop));
  group->TabIndex(18);
  onLeft(0, group);
  // One handler serves the whole set and receives the field that changed. It is registered before
  // the fields join, because Add is what binds it to them.
  fldMargin_.Handle<fldMargin>(&fldMargin::TextChanged, [this](fldMargin* sender) { fldMarginTextChanged(sender); });
  // The bound matches the four rows of kMargins in designMargin.
  for (int i = 0; i < 4; ++i) {
    auto* field = new fldMargin(i);
    designMargin(field, i);
    // The fields belong to the group box, yet their positions do not count from its corner: the
    // top field's 504 is on the same scale as the box's own 481.
    group->AddControl(field);
    // Joining the set binds the handler, after the design text is in.
    fldMargin_.Add(field);
  }

  onLeft(1, calibriButton("btnInsertHTML", "Insert HTML (preset)", 74, 503, 172, 22, 7));
  onLeft(1, calibriButton("btnInsertHTMLTextArea", "Insert HTML (textarea)", 74, 537, 172, 22, 8));
  // A row written in place. The page appears twice, and the argument to onLeft is the one that
  // counts, as make() ignores the member.
  onLeft(1, make({Kind::TextArea, "txtHTMLInsert", 1, 20, 168, 280, 323, "", 9, kLeftTop, true}));
  auto* loaderHide = calibriButton("btnLoaderHide", "Hide", 171, 447, 80, 22, 20);
  onLeft(0, loaderHide);
  auto* loader = fw::Place(new fw::DesktopLabel(QStringLiteral("Loader")), QStringLiteral("lblLoader"), 69, 415, 182,
                           20, kLeftTop);
  loader->TextColor(Color::RGB(0, 0, 0));
  calibri(loader);
  loader->Bold(true);
  loader->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  loader->TabIndex(21);
  onLeft(0, loader);
  auto* loaderShow = calibriButton("btnLoaderShow", "Show", 69, 447, 80, 22, 22);
  onLeft(0, loaderShow);
  onLeft(3, make({Kind::PopupMenu, "pmFont", 3, 169, 325, 116, 22, "", 18, kLeftTop, true}));
  onLeft(3, make({Kind::Label, "lblFont", 3, 20, 327, 100, 20, "Font", 19, kLeftTop, true}));
  onLeft(3, make({Kind::Canvas, "cvsSelBGColor", 3, 168, 225, 117, 18, "", 20}));
  onLeft(3, make({Kind::Label, "lblSelTextColor1", 3, 20, 225, 136, 20, "Background Color", 21}));
  onLeft(3, make({Kind::PopupMenu, "pmLineHeight", 3, 169, 359, 116, 22, "", 22, kLeftTop, true}));
  onLeft(3, make({Kind::Label, "lblLineHeight", 3, 20, 361, 100, 20, "Line Height", 23, kLeftTop, true}));
  onLeft(3, make({Kind::PopupMenu, "pmList", 3, 168, 393, 117, 22, "", 24, kLeftTop, true}));
  onLeft(3, make({Kind::Label, "lblList", 3, 20, 393, 100, 20, "List Type", 25, kLeftTop, true}));
  auto* table = make({Kind::CheckBox, "chkTable", 3, 20, 171, 110, 20, "Table", 26});
  // Starts disabled, so the user cannot tick it.
  table->Enabled(false);
  onLeft(3, table);
  auto* preview = calibriButton("btnPreview", "Preview", 159, 279, 125, 22, 23);
  onLeft(0, preview);

  // Starts at 321, just right of the left panel, and 321 + 671 = 992 matches the width of the log.
  // Locked on all sides, it takes up the growth of the window.
  auto* right =
      fw::Place(new fw::DesktopTabPanel({QStringLiteral("Edit"), QStringLiteral("Source"), QStringLiteral("View")}),
                QStringLiteral("TabPanel2"), 321, 0, 671, 607, Locks::All);
  AddControl(right);
  calibri(right);
  right->TabIndex(4);
  right->SelectedPanelIndex(0);
  // Bound after SelectedPanelIndex(0), so choosing the first page here does not run the handler.
  right->PanelChanged = [this, right] { tabPanel2PanelChanged(right); };
  auto* view = fw::Place(new fw::DesktopHTMLViewer, QStringLiteral("htmView"), 341, 38, 631, 549,
                         Locks::Left | Locks::Top | Locks::Right);
  view->TabIndex(0);
  // The view shows the document's own mark-up next to the program's bridge:
  // none of it may run.
  view->JavaScriptEnabled(false);
  right->AddControlToPanel(2, view);
  view->AddEditMenuHandlers();
  // These rows share the Source page with the code editor made below. From the top: a caption at
  // 38, the code editor from 70 to 298, a second caption at 310 and the plain text from 342 to
  // 587. Of these, only the plain text is locked to the bottom edge.
  const PageControl sourcePage[] = {
      {Kind::Label, "lblLoader1", 1, 341, 38, 539, 20, "HTML", 1, Locks::Left | Locks::Top | Locks::Right, true},
      {Kind::TextArea, "txtSourcePlain", 1, 341, 342, 631, 245, "", 2, Locks::Left | Locks::Right | Locks::Bottom,
       true},
      {Kind::Label, "lblLoader2", 1, 341, 310, 539, 20, "Plain-Text", 3, Locks::Left | Locks::Top | Locks::Right,
       true},
      {Kind::Button, "btnUpdate", 1, 892, 37, 80, 22, "Update", 5, Locks::Left | Locks::Top | Locks::Right, true},
      {Kind::Button, "btnUpdatePlain", 1, 892, 310, 80, 22, "Update", 6, Locks::Left | Locks::Top | Locks::Right,
       true},
  };
  for (const PageControl& c : sourcePage) right->AddControlToPanel(1, make(c));
  // The lookups by name work here because the loop above has already added both labels.
  for (fw::DesktopLabel* label : {lblLoader1(), lblLoader2()}) {
    label->Bold(true);
    label->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  }
  // The plain-text area keeps the area's defaults: multi-line, bordered,
  // editable, Tab moves on.
  // Until the code editor's page is ready its text reads as empty, which
  // would replace the whole document: kseHTMLUIReady enables it.
  btnUpdate()->Enabled(false);
  btnUpdate()->Pressed = [this] { btnUpdatePressed(); };
  btnUpdatePlain()->Pressed = [this] { btnUpdatePlainPressed(); };
  auto* source = fw::Place(new KestovaSyntaxEditor, QStringLiteral("kseHTML"), 341, 70, 631, 228,
                           Locks::Left | Locks::Top | Locks::Right);
  // Although it is made after the rows above, tab number 4 places it between the plain-text
  // caption (3) and the upper Update button (5).
  source->TabIndex(4);
  right->AddControlToPanel(1, source);
  // The whole record, as each setter sends it: some reach the page unlike the
  // page's own set-up (the font size in pixels, the drop captions).
  source->Mode(KestovaSyntaxEditor::Modes::HTML);
  source->ModeName(QString());
  source->Theme(KestovaSyntaxEditor::Themes::Ambiance);
  source->ThemeName(QString());
  source->FontFamily(QStringLiteral("Monospace"));
  source->FontSize(12);
  source->TabSize(4);
  source->UseSoftTabs(true);
  source->WordWrap(true);
  source->Autocomplete(true);
  source->AutoMatching(true);
  source->DisplayIndentGuides(true);
  source->ShowGutter(true);
  source->ShowFoldWidgets(true);
  source->FadeFoldWidgets(false);
  source->ShowInvisibles(false);
  source->ShowPrintMargin(false);
  source->PrintMarginColumn(80);
  // Drops show the zone; the window takes no dropped file (no FileDropped handler).
  source->FileDropAllowed(true);
  source->FileDropCaption(QStringLiteral("Drop a file here to load"));
  source->FileDropCaptionWorking(QString());
  source->Text(QString());
  source->SelText(QString());
  source->SelStart(0);
  source->SelLength(0);
  source->Enabled(true);
  source->Visible(true);
  source->UIReady = [this] { kseHTMLUIReady(); };

  // Both calls come after the named controls above exist and before the handlers below are bound.
  setUpFormattingPage();
  createEditor();

  // These handlers are set through pointers kept from creation. The table below serves buttons
  // that were added without keeping one.
  demoText->Pressed = [this] { btnDemoTextPressed(); };
  test->Pressed = [this] { btnTestPressed(); };
  setText->Pressed = [this] { btnSetTextPressed(); };
  setFocus->Pressed = [this] { btnSetFocusPressed(); };
  toggleEnabled->Pressed = [this] { btnToggleEnabledPressed(); };
  textLen->Pressed = [this] { btnTextLenPressed(); };
  selStart->Pressed = [this] { btnSelStartPressed(); };
  selLength->Pressed = [this] { btnSelLengthPressed(); };
  selText->Pressed = [this] { btnSelTextPressed(); };
  customContext->ValueChanged = [this] { chkCustomContextValueChanged(); };
  wordWrap->ValueChanged = [this] { chkWordWrapValueChanged(); };
  loaderShow->Pressed = [this] { btnLoaderShowPressed(); };
  loaderHide->Pressed = [this] { btnLoaderHidePressed(); };
  preview->Pressed = [this] { btnPreviewPressed(); };
  // A name has to match the one given at creation, since the loop below finds the button by it.
  const std::pair<const char*, void (windowSimpleEditor::*)()> commands[] = {
      {"btnToggleToolbar", &windowSimpleEditor::btnToggleToolbarPressed},
      {"btnHideButtons", &windowSimpleEditor::btnHideButtonsPressed},
      {"btnAddButton", &windowSimpleEditor::btnAddButtonPressed},
      {"btnRemButton", &windowSimpleEditor::btnRemButtonPressed},
      {"btnInsertHR", &windowSimpleEditor::btnInsertHRPressed},
      {"btnInsertAudio", &windowSimpleEditor::btnInsertAudioPressed},
      {"btnInsertVideo", &windowSimpleEditor::btnInsertVideoPressed},
      {"btnInsertImage", &windowSimpleEditor::btnInsertImagePressed},
      {"btnInsertLink", &windowSimpleEditor::btnInsertLinkPressed},
      {"btnInsertDelta", &windowSimpleEditor::btnInsertDeltaPressed},
      {"btnInsertHTML", &windowSimpleEditor::btnInsertHTMLPressed},
      {"btnInsertHTMLTextArea", &windowSimpleEditor::btnInsertHTMLTextAreaPressed},
  };
  // The init-capture copies the member pointer into the lambda. Structured bindings cannot be
  // captured by plain name before C++20, and the table is gone once this method returns, so a
  // reference into it would not do.
  for (const auto& [name, handler] : commands)
    control<fw::DesktopButton>(QString::fromLatin1(name))->Pressed = [this, handler = handler] { (this->*handler)(); };
  // No assignment above names any of the eight buttons on the Editing page.
  connectEditingPage();
}

// ---- Log and activation ----------------------------------------------------------------

void windowSimpleEditor::LogMessage(const QString& eventName, const QString& message) {
  // Newest first: the row goes in at index 0 and pushes older ones down. The message is then
  // written to the row added last, so no other row may be inserted between the two calls.
  fw::DesktopListBox* log = lstEvents();
  log->AddRowAt(0, eventName);
  log->CellTextAt(log->LastAddedRowIndex(), 1, message);
}

void windowSimpleEditor::windowActivated() {
  // The flag tells whether the window is active now, and the tick count beside it records when it
  // last became so.
  isActivated = true;
  lastActivate = fw::System::Ticks();
}

// lastActivate is left as it was, so the moment of the last activation can still be read while the
// window is inactive.
void windowSimpleEditor::windowDeactivated() { isActivated = false; }
