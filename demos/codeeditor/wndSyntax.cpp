/*
 * Builds the code editor demonstration window and joins its controls to one KestovaSyntaxEditor.
 * Controls are created under names and found again by name, not through stored pointers. Commands
 * run from buttons, check boxes and choosers to the editor; the editor's events run back into the
 * log, the status line and the read-outs, and fold events also reload this window's open fold
 * lists. The tab panel must exist before a page is filled, and the controls before connectCommands
 * looks them up. The handlers capture the window, so releaseEditor detaches the editor's before
 * the window goes.
 */
#include "demos/codeeditor/wndSyntax.h"

#include "demos/codeeditor/MenuSyntax.h"
#include "demos/codeeditor/SyntaxCustomScripts.h"
#include "demos/codeeditor/SyntaxSamplePage.h"
#include "demos/codeeditor/wndSyntaxFolds.h"
#include "demos/shared/DemoWindowDesign.h"
#include "demos/shared/NamedControl.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/Place.h"
#include "framework/values/Random.h"

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kLeftTop = Locks::Left | Locks::Top;

// The extensions named here must match the loadable list in kseMainFileDropped, which decides what
// is loaded: html, htm, js, json and php in both. The text is converted with fromLatin1, so it has
// to stay within Latin-1.
const char* const kDropCaption =
    "<h3>Drop a file here to load.</h3>\n"
    "Accepted formats:\n"
    "<ul>\n"
    "<li>html</li>\n"
    "<li>htm</li>\n"
    "<li>js</li>\n"
    "<li>json</li>\n"
    "<li>php</li>\n"
    "</ul>\n"
    "<small>You may also drag plain text from other applications.</small>";

// Ten lines joined by single line feeds, with none after the last, so the text ends on End Sub and
// not on an empty line. Its nested if and select blocks suit the Xojo mode the editor is designed
// with.
const char* const kSampleText =
    "Sub Opening() Handles Opening\n"
    "  if me.HashTag.Length > 0 then\n"
    "    select case me.HashTag\n"
    "    case \"billing\"\n"
    "      System.DebugLog( \"Loading Billing portal\" )\n"
    "    case \"support\"\n"
    "      System.DebugLog( \"Loading Support portal\" )\n"
    "    end select\n"
    "  end if\n"
    "End Sub";

// Gives the label a height of 20, black text and a left and top lock. The pointer comes back so
// that the caller can change this before adding the label: lblLoader turns bold, and lblStatus
// swaps its top lock for a bottom one.
fw::DesktopLabel* label(const QString& name, const QString& text, int left, int top, int width, int tabIndex) {
  auto* l = fw::Place(new fw::DesktopLabel(text), name, left, top, width, 20, kLeftTop);
  l->TextColor(Color::RGB(0, 0, 0));
  l->TabIndex(tabIndex);
  return l;
}

// Leaves the button without a handler: createControls0 attaches those of the two find buttons,
// connectCommands the others. The height is 22 unless given; btnAllFolds and btnShowFind pass 20.
fw::DesktopButton* button(const QString& name, const QString& caption, int left, int top, int width, int tabIndex,
                          int height = 22) {
  auto* b = fw::Place(new fw::DesktopButton(caption), name, left, top, width, height, kLeftTop);
  b->TabIndex(tabIndex);
  return b;
}

// The value is set before a ValueChanged handler exists, so it does not reach the editor. The
// starting values must therefore agree by hand with what createControls1 gives the editor:
// chkEnabled true with Enabled(true), chkSoftTabs false with UseSoftTabs(false), chkAutocomplete
// true with Autocomplete(true).
fw::DesktopCheckBox* checkBox(const QString& name, const QString& caption, int left, int top, int width, bool value,
                              int tabIndex) {
  auto* c = fw::Place(new fw::DesktopCheckBox(caption), name, left, top, width, 20, kLeftTop);
  c->Value(value);
  c->TabIndex(tabIndex);
  return c;
}

// Serves both the search and replace fields, which take typing, and the three selection read-outs,
// which createControls1 disables afterwards.
fw::DesktopTextField* textField(const QString& name, int left, int top, int width, int tabIndex) {
  auto* f = fw::Place(new fw::DesktopTextField, name, left, top, width, 22, kLeftTop);
  f->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  f->TextColor(Color::RGB(0, 0, 0));
  f->TabIndex(tabIndex);
  return f;
}

// Pages count from 1 here, while the tab panel counts from 0; addToPage takes off the one. The
// order must follow the TabDefinition text in createControls0: Selection = 2 becomes panel 1, the
// second title.
enum Page { General = 1, Selection = 2, FindReplace = 3 };

}  // namespace

// The order of the steps matters. createControls0 makes the tab panel that createControls1 goes on
// filling, and connectCommands looks up controls made by both, so it has to follow them.
wndSyntax::wndSyntax(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  MenuBar(MenuSyntax::Instance());
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);
  createControls0();
  createControls1();
  connectCommands();
  AddMenuHandlers();
}

// The handlers are dropped here too, in case the window is destroyed without passing through
// onCancelClosing; a second run only empties what is already empty. They capture this, and once
// this body ends the wndSyntax part of the object is gone, so a late editor event would call a
// method on a destroyed window.
wndSyntax::~wndSyntax() { releaseEditor(); }

// Returns true to keep the window open. The base class is asked first, and the editor is released
// only when it agrees: releasing earlier would leave a window that stays open with an editor that
// no longer logs, updates the read-outs or loads dropped files.
bool wndSyntax::onCancelClosing(bool appQuitting) {
  if (windowProductDemo::onCancelClosing(appQuitting)) return true;
  releaseEditor();
  return false;
}

// Closing closes the log before the editor, which still reports its focus
// leaving as it closes: from then on the editor's events reach no handler
// of the window.
void wndSyntax::releaseEditor() {
  // The cast gives null for a null pointer and for a control of another class, and the method then
  // returns, so it can run during destruction as well as on an ordinary close.
  auto* editor = dynamic_cast<KestovaSyntaxEditor*>(ControlNamed(QStringLiteral("kseMain")));
  if (!editor) return;
  // The list must cover each handler that createControls1 attaches to the editor, ten in all. A
  // new editor event needs a line in both places, or it could still call into the window while it
  // closes.
  editor->FocusReceived = nullptr;
  editor->FocusLost = nullptr;
  editor->Change = nullptr;
  editor->BreakpointAdded = nullptr;
  editor->BreakpointRemoved = nullptr;
  editor->SelChange = nullptr;
  editor->Opening = nullptr;
  editor->FileDropped = nullptr;
  editor->FoldAdded = nullptr;
  editor->FoldRemoved = nullptr;
}

// clang-format off
fw::DesktopTabPanel* wndSyntax::TabPanel1() const { return demos::NamedControl<fw::DesktopTabPanel>(*this, "TabPanel1"); }
// The accessors search by name at each call, and the string must equal the name given in
// createControls0 or createControls1 letter for letter. A control renamed in one place still
// compiles and is missed only at run time. The type argument has to fit the class created there.
fw::DesktopLabel* wndSyntax::Label1() const { return demos::NamedControl<fw::DesktopLabel>(*this, "Label1"); }
fw::DesktopPopupMenu* wndSyntax::pmTheme() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmTheme"); }
fw::DesktopLabel* wndSyntax::Label2() const { return demos::NamedControl<fw::DesktopLabel>(*this, "Label2"); }
fw::DesktopPopupMenu* wndSyntax::pmMode() const { return demos::NamedControl<fw::DesktopPopupMenu>(*this, "pmMode"); }
fw::DesktopButton* wndSyntax::btnUndo() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnUndo"); }
fw::DesktopButton* wndSyntax::btnRedo() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnRedo"); }
fw::DesktopButton* wndSyntax::btnReset() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnReset"); }
fw::DesktopTextField* wndSyntax::fldFind() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldFind"); }
fw::DesktopButton* wndSyntax::btnFind() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnFind"); }
fw::DesktopButton* wndSyntax::btnFindAll() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnFindAll"); }
fw::DesktopButton* wndSyntax::btnSelAll() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSelAll"); }
fw::DesktopButton* wndSyntax::btnDeselAll() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnDeselAll"); }
fw::DesktopButton* wndSyntax::btnFindPrev() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnFindPrev"); }
fw::DesktopButton* wndSyntax::btnFindNext() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnFindNext"); }
fw::DesktopButton* wndSyntax::btnSelWord() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSelWord"); }
fw::DesktopButton* wndSyntax::btnSelLine() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSelLine"); }
fw::DesktopButton* wndSyntax::btnSelWordL() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSelWordL"); }
fw::DesktopButton* wndSyntax::btnSelWordR() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSelWordR"); }
fw::DesktopButton* wndSyntax::btnSelRandom() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSelRandom"); }
fw::DesktopButton* wndSyntax::btnIndent() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnIndent"); }
fw::DesktopButton* wndSyntax::btnOutdent() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnOutdent"); }
fw::DesktopButton* wndSyntax::btnInsert() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnInsert"); }
fw::DesktopTextField* wndSyntax::fldReplace() const { return demos::NamedControl<fw::DesktopTextField>(*this, "fldReplace"); }
fw::DesktopButton* wndSyntax::btnRep() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnRep"); }
fw::DesktopButton* wndSyntax::btnRepAll() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnRepAll"); }
fw::DesktopCheckBox* wndSyntax::chkEnabled() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkEnabled"); }
fw::DesktopButton* wndSyntax::btnSetText() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnSetText"); }
fw::DesktopCheckBox* wndSyntax::chkSoftTabs() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkSoftTabs"); }
fw::DesktopCheckBox* wndSyntax::chkAutocomplete() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkAutocomplete"); }
fw::DesktopCheckBox* wndSyntax::chkFolded() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkFolded"); }
fw::DesktopButton* wndSyntax::btnAllFolds() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnAllFolds"); }
fw::DesktopButton* wndSyntax::btnShowFind() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnShowFind"); }
fw::DesktopCheckBox* wndSyntax::chkCanUndo() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanUndo"); }
fw::DesktopCheckBox* wndSyntax::chkCanRedo() const { return demos::NamedControl<fw::DesktopCheckBox>(*this, "chkCanRedo"); }
fw::DesktopLabel* wndSyntax::selectionStartLabel() const { return demos::NamedControl<fw::DesktopLabel>(*this, "selectionStartLabel"); }
fw::DesktopLabel* wndSyntax::selectionLengthLabel() const { return demos::NamedControl<fw::DesktopLabel>(*this, "selectionLengthLabel"); }
fw::DesktopLabel* wndSyntax::selectionTextLabel() const { return demos::NamedControl<fw::DesktopLabel>(*this, "selectionTextLabel"); }
fw::DesktopTextField* wndSyntax::selectionStartField() const { return demos::NamedControl<fw::DesktopTextField>(*this, "selectionStartField"); }
fw::DesktopTextField* wndSyntax::selectionLengthField() const { return demos::NamedControl<fw::DesktopTextField>(*this, "selectionLengthField"); }
fw::DesktopTextField* wndSyntax::selectionTextField() const { return demos::NamedControl<fw::DesktopTextField>(*this, "selectionTextField"); }
fw::DesktopButton* wndSyntax::btnLoaderHide() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnLoaderHide"); }
fw::DesktopLabel* wndSyntax::lblLoader() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblLoader"); }
fw::DesktopButton* wndSyntax::btnLoaderShow() const { return demos::NamedControl<fw::DesktopButton>(*this, "btnLoaderShow"); }
fw::DesktopListBox* wndSyntax::lstLog() const { return demos::NamedControl<fw::DesktopListBox>(*this, "lstLog"); }
fw::DesktopLabel* wndSyntax::lblStatus() const { return demos::NamedControl<fw::DesktopLabel>(*this, "lblStatus"); }
KestovaSyntaxEditor* wndSyntax::kseMain() const { return demos::NamedControl<KestovaSyntaxEditor>(*this, "kseMain"); }
// clang-format on

fw::Ref<fw::DesktopMenuItem> wndSyntax::MenuItem(const QString& name) const {
  // The name is the item's internal one, such as EditFind, not its caption "&Find". The result is
  // never null: a window without a bar and an unknown name both throw NilObjectException, the
  // second with the name in its message.
  const fw::Ref<fw::DesktopMenuBar>& bar = MenuBar();
  if (!bar) throw fw::NilObjectException(QStringLiteral("The window has no menu bar"));
  if (fw::Ref<fw::DesktopMenuItem> item = bar->Find(name)) return item;
  throw fw::NilObjectException(QStringLiteral("No menu item ") + name);
}

// Turns a Page value into the panel's index: General (1) goes to panel 0, FindReplace (3) to panel
// 2.
void wndSyntax::addToPage(int page, fw::DesktopUIControl* c) { TabPanel1()->AddControlToPanel(page - 1, c); }

// ---- Controls ---------------------------------------------------------------------------
// Each control gets its design settings before its handlers, so building the
// window runs none of them.

void wndSyntax::createControls0() {
  // Positions are the window's, for the controls on the pages too: the panel spans 592 to 814, and
  // page controls between 612 and 794 leave 20 on either side. Without a left lock the panel keeps
  // its width and moves with the right edge, while the top and bottom locks stretch its height.
  auto* tabs = fw::Place(new fw::DesktopTabPanel, QStringLiteral("TabPanel1"), 592, 20, 222, 470,
                         Locks::Top | Locks::Right | Locks::Bottom);
  tabs->TabDefinition(QStringLiteral("General\nSelection\nFind/Replace"));
  tabs->TabIndex(1);
  // Added before a page is filled, because addToPage finds the panel by its name among the
  // window's controls.
  AddControl(tabs);

  addToPage(General, label(QStringLiteral("Label1"), QStringLiteral("Theme"), 612, 58, 69, 0));
  // No rows are added here. Both choosers get them from their Opening handlers, which
  // connectCommands attaches.
  auto* theme = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmTheme"), 693, 58, 101, 22, kLeftTop);
  theme->TabIndex(1);
  addToPage(General, theme);
  addToPage(General, label(QStringLiteral("Label2"), QStringLiteral("Mode"), 612, 90, 69, 2));
  auto* mode = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmMode"), 693, 90, 101, 22, kLeftTop);
  mode->TabIndex(3);
  addToPage(General, mode);

  addToPage(Selection, button(QStringLiteral("btnUndo"), QStringLiteral("Undo"), 612, 58, 80, 0));
  addToPage(Selection, button(QStringLiteral("btnRedo"), QStringLiteral("Redo"), 714, 58, 80, 1));
  addToPage(Selection, button(QStringLiteral("btnReset"), QStringLiteral("ClearHistory"), 612, 92, 182, 2));
  addToPage(FindReplace, textField(QStringLiteral("fldFind"), 612, 58, 100, 0));
  auto* find = button(QStringLiteral("btnFind"), QStringLiteral("1"), 724, 57, 33, 1);
  addToPage(FindReplace, find);
  // The two find buttons get their handlers here, which is why the command table in
  // connectCommands leaves them out.
  find->Pressed = [this] { btnFindPressed(); };
  auto* findAll = button(QStringLiteral("btnFindAll"), QStringLiteral("A"), 761, 57, 33, 2);
  addToPage(FindReplace, findAll);
  findAll->Pressed = [this] { btnFindAllPressed(); };
  addToPage(Selection, button(QStringLiteral("btnSelAll"), QStringLiteral("SelectAll"), 612, 126, 80, 3));
  addToPage(Selection, button(QStringLiteral("btnDeselAll"), QStringLiteral("DeselectAll"), 714, 126, 80, 4));
  auto* findPrev = button(QStringLiteral("btnFindPrev"), QStringLiteral("FindPrev"), 612, 92, 80, 3);
  // Stepping and replacing build on an earlier search, so FindPrev, FindNext and the two replace
  // buttons start disabled; enableSearchFollowUps opens all four together.
  findPrev->Enabled(false);
  addToPage(FindReplace, findPrev);
  auto* findNext = button(QStringLiteral("btnFindNext"), QStringLiteral("FindNext"), 714, 92, 80, 4);
  findNext->Enabled(false);
  addToPage(FindReplace, findNext);
  addToPage(Selection, button(QStringLiteral("btnSelWord"), QStringLiteral("SelectWord"), 669, 194, 67, 5));
  addToPage(Selection, button(QStringLiteral("btnSelLine"), QStringLiteral("SelectLine"), 612, 160, 182, 6));
  addToPage(Selection, button(QStringLiteral("btnSelWordL"), QStringLiteral("Left"), 612, 194, 45, 7));
  addToPage(Selection, button(QStringLiteral("btnSelWordR"), QStringLiteral("Right"), 749, 194, 45, 8));
  addToPage(Selection, button(QStringLiteral("btnSelRandom"), QStringLiteral("SelectRandom"), 612, 228, 182, 9));
  addToPage(Selection, button(QStringLiteral("btnIndent"), QStringLiteral("Indent"), 612, 262, 80, 10));
  addToPage(Selection, button(QStringLiteral("btnOutdent"), QStringLiteral("Outdent"), 714, 262, 80, 11));
  addToPage(General, button(QStringLiteral("btnInsert"), QStringLiteral("InsertText"), 612, 188, 182, 4));
  addToPage(FindReplace, textField(QStringLiteral("fldReplace"), 612, 126, 100, 6));
  auto* rep = button(QStringLiteral("btnRep"), QStringLiteral("1"), 724, 126, 33, 7);
  rep->Enabled(false);
  addToPage(FindReplace, rep);
  auto* repAll = button(QStringLiteral("btnRepAll"), QStringLiteral("A"), 761, 126, 33, 8);
  repAll->Enabled(false);
  addToPage(FindReplace, repAll);
  addToPage(General, checkBox(QStringLiteral("chkEnabled"), QStringLiteral("Enabled"), 612, 122, 100, true, 5));
  addToPage(General, button(QStringLiteral("btnSetText"), QStringLiteral("Set Text"), 612, 154, 182, 6));
  addToPage(General, checkBox(QStringLiteral("chkSoftTabs"), QStringLiteral("UseSoftTabs"), 612, 222, 182, false, 11));
  addToPage(General,
            checkBox(QStringLiteral("chkAutocomplete"), QStringLiteral("Autocomplete"), 612, 254, 182, true, 12));
}

void wndSyntax::createControls1() {
  addToPage(General, checkBox(QStringLiteral("chkFolded"), QStringLiteral("IsLineFolded"), 612, 286, 182, false, 13));
  addToPage(General, button(QStringLiteral("btnAllFolds"), QStringLiteral("Get All Folds"), 612, 318, 182, 14, 20));
  addToPage(FindReplace, button(QStringLiteral("btnShowFind"), QStringLiteral("Show Find"), 612, 160, 182, 9, 20));
  // The undo and redo read-outs only show the editor's state.
  auto* canUndo = checkBox(QStringLiteral("chkCanUndo"), QStringLiteral("CanUndo"), 612, 350, 100, false, 15);
  canUndo->Enabled(false);
  addToPage(General, canUndo);
  auto* canRedo = checkBox(QStringLiteral("chkCanRedo"), QStringLiteral("CanRedo"), 612, 382, 100, false, 16);
  canRedo->Enabled(false);
  addToPage(General, canRedo);
  addToPage(Selection, label(QStringLiteral("selectionStartLabel"), QStringLiteral("SelStart"), 612, 296, 80, 12));
  addToPage(Selection, label(QStringLiteral("selectionLengthLabel"), QStringLiteral("SelLength"), 612, 328, 80, 13));
  addToPage(Selection, label(QStringLiteral("selectionTextLabel"), QStringLiteral("SelText"), 612, 360, 80, 14));
  // The selection read-outs show only what the window writes into them.
  int tabIndex = 15;
  // tabIndex does two jobs: it is the field's tab position, 15 to 17 after the labels' 12 to 14,
  // and less 15 it picks the name. In the second round top is 328 and tabIndex 16, which gives
  // names[1], selectionLengthField. A fourth height would need a fourth name, or the index would
  // run past the array.
  for (int top : {296, 328, 360}) {
    static const char* const names[] = {"selectionStartField", "selectionLengthField", "selectionTextField"};
    auto* field = textField(QString::fromLatin1(names[tabIndex - 15]), 704, top, 90, tabIndex);
    field->Enabled(false);
    addToPage(Selection, field);
    ++tabIndex;
  }
  // The loader controls are created out of tab order; the last argument sets the order instead:
  // Show is 8, the caption 9 and Hide 10.
  addToPage(General, button(QStringLiteral("btnLoaderHide"), QStringLiteral("Hide"), 714, 448, 80, 10));
  auto* loader = label(QStringLiteral("lblLoader"), QStringLiteral("Loader"), 612, 416, 182, 9);
  loader->Bold(true);
  addToPage(General, loader);
  addToPage(General, button(QStringLiteral("btnLoaderShow"), QStringLiteral("Show"), 612, 448, 80, 8));

  // The log ends at 352 + 138 = 490, level with the tab panel's 20 + 470. Locked left, right and
  // bottom, it widens with the window but keeps its height, which leaves growth in height to the
  // editor above.
  auto* log = fw::Place(new fw::DesktopListBox, QStringLiteral("lstLog"), 20, 352, 560, 138,
                        Locks::Left | Locks::Right | Locks::Bottom);
  log->TabIndex(2);
  log->ColumnCount(2);
  log->ColumnWidths(QStringLiteral("150,*"));
  log->HasHeader(false);
  // With the header hidden the line is the log's first row.
  log->InitialValue(QStringLiteral("Event\tContent"));
  log->RowSelectionType(fw::DesktopListBox::RowSelectionTypes::Single);
  log->RequiresSelection(false);
  log->HasBorder(true);
  log->HasVerticalScrollbar(true);
  log->HasHorizontalScrollbar(false);
  log->AllowAutoHideScrollbars(true);
  AddControl(log);

  // The text stands until writeStatus first replaces it. label() locks to the top, so the lock is
  // moved to the bottom: the line then follows the editor's lower edge when the window grows,
  // instead of staying put while the editor extends over it.
  auto* status = label(QStringLiteral("lblStatus"), QStringLiteral("(0,0)"), 20, 316, 560, 3);
  status->LockTop(false);
  status->LockBottom(true);
  status->Transparent(true);
  AddControl(status);

  auto* editor = fw::Place(new KestovaSyntaxEditor, QStringLiteral("kseMain"), 20, 20, 560, 297, Locks::All);
  editor->TabIndex(4);
  editor->Enabled(true);
  editor->Autocomplete(true);
  editor->AutoMatching(true);
  editor->DisplayIndentGuides(true);
  editor->FadeFoldWidgets(false);
  editor->FileDropAllowed(true);
  editor->FileDropCaption(QString::fromLatin1(kDropCaption));
  editor->FileDropCaptionWorking(QStringLiteral("<h3>Loading File...</h3>"));
  editor->FontFamily(QStringLiteral("Monospace"));
  editor->FontSize(12);
  // Mode and theme are only starting values: kseMainOpening switches both to the custom pair. The
  // choosers select the same two entries when they open, so a change here should be made in
  // pmModeOpening or pmThemeOpening as well.
  editor->Mode(KestovaSyntaxEditor::Modes::Xojo);
  editor->ModeName(QString());
  editor->PrintMarginColumn(80);
  editor->ShowFoldWidgets(true);
  editor->ShowGutter(true);
  editor->ShowInvisibles(false);
  editor->ShowLoaderOnEvents(false);
  editor->ShowPrintMargin(false);
  editor->TabSize(4);
  editor->Text(QString::fromLatin1(kSampleText));
  editor->Theme(KestovaSyntaxEditor::Themes::Ambiance);
  editor->ThemeName(QString());
  editor->UseSoftTabs(false);
  editor->WordWrap(false);
  AddControl(editor);
  // Opening has to be in place before the editor opens, because kseMainOpening registers the
  // custom mode and theme. Rows and fold bounds are handed on as the editor reports them, without
  // any shift.
  editor->FocusReceived = [this] { kseMainFocusReceived(); };
  editor->FocusLost = [this] { kseMainFocusLost(); };
  editor->Change = [this] { kseMainChange(); };
  editor->BreakpointAdded = [this](int64_t row) { kseMainBreakpointAdded(row); };
  editor->BreakpointRemoved = [this](int64_t row) { kseMainBreakpointRemoved(row); };
  editor->SelChange = [this] { kseMainSelChange(); };
  editor->Opening = [this] { kseMainOpening(); };
  editor->FileDropped = [this](const QString& name, const QString& content) { kseMainFileDropped(name, content); };
  editor->FoldAdded = [this](int64_t start, int64_t end) { kseMainFoldAdded(start, end); };
  editor->FoldRemoved = [this](int64_t start, int64_t end) { kseMainFoldRemoved(start, end); };
}

// ---- Search ---------------------------------------------------------------------------------
// The follow-up buttons open up with the first search, found or not.

void wndSyntax::btnFindPressed() {
  // The search text is read at each press, so the field may change between searches. An empty
  // field is passed on as an empty string.
  KestovaSyntaxEditor* editor = kseMain();
  editor->Find(fldFind()->Text(), false, true, false, false);
  enableSearchFollowUps();
}

void wndSyntax::btnFindAllPressed() {
  KestovaSyntaxEditor* editor = kseMain();
  editor->FindAll(fldFind()->Text());
  enableSearchFollowUps();
}

// No method here disables the four buttons again, so they stay usable even after the search field
// is emptied. Their handlers are attached at construction; until the first search only the
// disabled state holds them back.
void wndSyntax::enableSearchFollowUps() {
  btnRep()->Enabled(true);
  btnRepAll()->Enabled(true);
  btnFindNext()->Enabled(true);
  btnFindPrev()->Enabled(true);
}

// Sends the replacement alone. What is to be replaced comes from the editor's earlier search,
// which is why the button stays disabled until one has run.
void wndSyntax::btnRepPressed() { kseMain()->Replace(fldReplace()->Text()); }

void wndSyntax::btnRepAllPressed() { kseMain()->ReplaceAll(fldReplace()->Text()); }

// ---- Commands ------------------------------------------------------------------------------

void wndSyntax::connectCommands() {
  using Command = void (KestovaSyntaxEditor::*)();
  // Pairs a button with an editor method that takes no argument and returns nothing, the shape
  // Command demands. Calls with arguments, such as Replace or InsertText, are attached one by one
  // after the loop. A further plain command takes one more row, but its button must already exist,
  // since the accessors run while the array is built.
  const std::pair<fw::DesktopButton*, Command> commands[] = {
      {btnUndo(), &KestovaSyntaxEditor::Undo},
      {btnRedo(), &KestovaSyntaxEditor::Redo},
      {btnReset(), &KestovaSyntaxEditor::ClearHistory},
      {btnSelAll(), &KestovaSyntaxEditor::SelectAll},
      {btnDeselAll(), &KestovaSyntaxEditor::DeselectAll},
      {btnSelWord(), &KestovaSyntaxEditor::SelectWord},
      {btnSelLine(), &KestovaSyntaxEditor::SelectLine},
      {btnSelWordL(), &KestovaSyntaxEditor::SelectWordLeft},
      {btnSelWordR(), &KestovaSyntaxEditor::SelectWordRight},
      {btnIndent(), &KestovaSyntaxEditor::Indent},
      {btnOutdent(), &KestovaSyntaxEditor::Outdent},
      {btnFindPrev(), &KestovaSyntaxEditor::FindPrev},
      {btnFindNext(), &KestovaSyntaxEditor::FindNext},
      {btnShowFind(), &KestovaSyntaxEditor::ShowFind},
      {btnLoaderShow(), &KestovaSyntaxEditor::LoaderShow},
      {btnLoaderHide(), &KestovaSyntaxEditor::LoaderHide},
  };
  // The closure copies the member pointer: the array is gone when this method returns, and a
  // reference into it would dangle. The editor is looked up at the press, not captured. The inner
  // parentheses are needed because a call binds tighter than ->*; without them the line would not
  // compile.
  for (const auto& [button, command] : commands)
    button->Pressed = [this, command = command] { (kseMain()->*command)(); };
  btnRep()->Pressed = [this] { btnRepPressed(); };
  btnRepAll()->Pressed = [this] { btnRepAllPressed(); };
  btnSelRandom()->Pressed = [this] { btnSelRandomPressed(); };
  btnInsert()->Pressed = [this] { kseMain()->InsertText(QStringLiteral("if X = 0 then break")); };
  btnSetText()->Pressed = [this] { btnSetTextPressed(); };
  btnAllFolds()->Pressed = [this] { btnAllFoldsPressed(); };
  chkEnabled()->ValueChanged = [this] { chkEnabledValueChanged(); };
  chkSoftTabs()->ValueChanged = [this] { chkSoftTabsValueChanged(); };
  chkAutocomplete()->ValueChanged = [this] { chkAutocompleteValueChanged(); };
  // The choosers are filled when they open, so these handlers must be attached before that. The
  // item passed to SelectionChanged is ignored, since the methods read the tag of the selected row
  // themselves.
  pmTheme()->Opening = [this] { pmThemeOpening(); };
  pmTheme()->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmThemeSelectionChanged(); };
  pmMode()->Opening = [this] { pmModeOpening(); };
  pmMode()->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) { pmModeSelectionChanged(); };
}

// A random range: the start from 1 to half the text, the length from one
// past the start to the whole text (the editor ends the selection at the
// text's end). A text of fewer than two characters, or no page yet, leaves
// no start to draw from.
void wndSyntax::btnSelRandomPressed() {
  KestovaSyntaxEditor* editor = kseMain();
  fw::Random random;
  // The division rounds down: one character gives 0 and the method returns, two give 1, which
  // leaves 1 as the only start.
  const int64_t half = editor->Text().length() / 2;
  if (half < 1) return;
  const int64_t start = random.InRange(1, half);
  // With 10 characters the start lies between 1 and 5. A start of 4 allows a length of 5 to 10;
  // start 4 with length 10 would reach 14, so the editor's cut at the end of the text is relied
  // on. The check that follows keeps the lower bound of the second draw from passing the upper
  // one: a start of 4 needs at least 5 characters.
  const int64_t whole = editor->Text().length();
  if (whole < start + 1) return;  // the text shrank between the two reads
  const int64_t length = random.InRange(start + 1, whole);
  editor->SelStart(start);
  editor->SelLength(length);
}

void wndSyntax::btnSetTextPressed() { kseMain()->Text(SyntaxSamplePage::Text()); }

// Each press opens one more list, loaded with the folds of the moment.
void wndSyntax::btnAllFoldsPressed() {
  // The window passes itself as owner, and refreshFoldList later compares that owner to tell its
  // lists from those of another editor window. No pointer is kept, so several lists can be open
  // side by side.
  auto* folds = new wndSyntaxFolds(this);
  folds->Show();
  folds->load();
  // Set at the first press and not reset here when the lists close. It spares a window that has
  // not opened a list the search through the application's windows at each fold event.
  foldsShown = true;
}

// This box and the next two drive the editor in one direction. Code that sets these editor
// properties directly leaves the boxes as they were.
void wndSyntax::chkEnabledValueChanged() { kseMain()->Enabled(chkEnabled()->Value()); }

void wndSyntax::chkSoftTabsValueChanged() { kseMain()->UseSoftTabs(chkSoftTabs()->Value()); }

void wndSyntax::chkAutocompleteValueChanged() { kseMain()->Autocomplete(chkAutocomplete()->Value()); }

// ---- Choosers ------------------------------------------------------------------------------
// Rows in the editor's order, each tagged with its value; the last row
// selects the window's own theme or mode.

namespace {

// Row numbers of the last caption, "Custom", in the two lists: 35 themes fill rows 0 to 34, and
// 144 modes rows 0 to 143. Adding or removing a caption moves that last row, and the constant has
// to follow.
constexpr int kCustomTheme = 34;
constexpr int kCustomMode = 143;

// Tags each row with its own index, so a caption's place in the list becomes its enumeration
// value: Chrome is the third theme, gets row 2 and tag 2, and is later cast to Themes(2). Rows are
// appended without clearing the chooser, so it is expected to be empty; a second run would list
// every caption twice.
void fill(fw::DesktopPopupMenu* chooser, const QStringList& captions, int initialRow) {
  for (const QString& caption : captions) {
    chooser->AddRow(caption);
    chooser->RowTagAt(chooser->LastAddedRowIndex(), fw::Variant(int64_t(chooser->LastAddedRowIndex())));
  }
  // The selection comes after the loop because the row must exist first: the modes' row 140 is
  // there only once 141 captions have been added.
  chooser->SelectedRowIndex(initialRow);
}

// Needs a selected row. Index and tag are equal as filled, but reading the tag keeps the value
// tied to the caption even if the rows were put in another order.
int64_t chosenTag(fw::DesktopPopupMenu* chooser) {
  return chooser->RowTagAt(chooser->SelectedRowIndex()).IntegerValue();
}

}  // namespace

// The order is a contract with KestovaSyntaxEditor::Themes, because rows become values by
// position; a caption put in the middle shifts all that follow. The list is built at the first
// call, and the returned reference stays valid until the program ends.
const QStringList& wndSyntax::ThemeCaptions() {
  static const QStringList captions = {"Ambiance",
                                       "Chaos",
                                       "Chrome",
                                       "Clouds",
                                       "CloudsMidnight",
                                       "Cobalt",
                                       "CrimsonEditor",
                                       "Dawn",
                                       "Dreamweaver",
                                       "Eclipse",
                                       "GitHub",
                                       "IdleFingers",
                                       "iPlastic",
                                       "Katzenmilch",
                                       "KRTheme",
                                       "Kuroir",
                                       "Merbivore",
                                       "MerbivoreSoft",
                                       "MonoIndustrial",
                                       "Monokai",
                                       "PastelOnDark",
                                       "SolarizedDark",
                                       "SolarizedLight",
                                       "SQLServer",
                                       "Terminal",
                                       "TextMate",
                                       "Tomorrow",
                                       "TomorrowNight",
                                       "TomorrowNightBlue",
                                       "TomorrowNightBright",
                                       "TomorrowNightEighties",
                                       "Twilight",
                                       "VibrantInk",
                                       "XCode",
                                       "Custom"};
  return captions;
}

// Position counts here as it does for the themes. Near twins such as Live_Script and LiveScript
// (rows 69 and 70) or MIPS_Assembler and MIPSAssembler (82 and 83) are separate values. Merging
// one pair would move each later row up by one place: Xojo would land on 139, and the starting row
// 140 would show XQuery.
const QStringList& wndSyntax::ModeCaptions() {
  static const QStringList captions = {"ABAP",
                                       "ABC",
                                       "ActionScript",
                                       "ADA",
                                       "ApacheConf",
                                       "AppleScript",
                                       "ASCIIDoc",
                                       "AssemblyX86",
                                       "AutoHotKey",
                                       "BatchFile",
                                       "Bro",
                                       "C_CPP",
                                       "C9Search",
                                       "Cirru",
                                       "Clojure",
                                       "Cobol",
                                       "CoffeeScript",
                                       "ColdFusion",
                                       "CSharp",
                                       "CSS",
                                       "Curly",
                                       "D",
                                       "Dart",
                                       "Diff",
                                       "Django",
                                       "DockerFile",
                                       "Dot",
                                       "Drools",
                                       "Eiffel",
                                       "EJS",
                                       "Elixir",
                                       "Elm",
                                       "ERLang",
                                       "Forth",
                                       "Fortran",
                                       "FTL",
                                       "GCode",
                                       "Gherkin",
                                       "GitIgnore",
                                       "GLSL",
                                       "Gobstones",
                                       "GOLang",
                                       "Groovy",
                                       "HAML",
                                       "Handlebars",
                                       "Haskell",
                                       "HaskellCabal",
                                       "Haxe",
                                       "HJSON",
                                       "HTML",
                                       "HTMLElixir",
                                       "HTMLRuby",
                                       "INI",
                                       "IO",
                                       "Jack",
                                       "Jade",
                                       "Java",
                                       "JavaScript",
                                       "JSON",
                                       "JSONIQ",
                                       "JSP",
                                       "JSX",
                                       "Julia",
                                       "Kotlin",
                                       "LaTeX",
                                       "Lean",
                                       "LESS",
                                       "Liquid",
                                       "LISP",
                                       "Live_Script",
                                       "LiveScript",
                                       "LogIQL",
                                       "LSL",
                                       "LUA",
                                       "LUAPage",
                                       "Lucene",
                                       "MakeFile",
                                       "Markdown",
                                       "Mask",
                                       "MatLab",
                                       "Maze",
                                       "Mel",
                                       "MIPS_Assembler",
                                       "MIPSAssembler",
                                       "MushCode",
                                       "MySQL",
                                       "Nix",
                                       "NSIS",
                                       "ObjectiveC",
                                       "OCAML",
                                       "Pascal",
                                       "Perl",
                                       "PGSQL",
                                       "PHP",
                                       "PlainText",
                                       "PowerShell",
                                       "Praat",
                                       "Prolog",
                                       "Properties",
                                       "Protobuf",
                                       "Python",
                                       "R",
                                       "Razor",
                                       "RDoc",
                                       "RHTML",
                                       "RST",
                                       "Ruby",
                                       "Rust",
                                       "SASS",
                                       "SCAD",
                                       "Scala",
                                       "Scheme",
                                       "SCSS",
                                       "SH",
                                       "SJS",
                                       "Smarty",
                                       "Snippets",
                                       "SoyTemplate",
                                       "Space",
                                       "SQL",
                                       "SQLServer",
                                       "Stylus",
                                       "SVG",
                                       "Swift",
                                       "Swig",
                                       "TCL",
                                       "Tex",
                                       "Text",
                                       "Textile",
                                       "TOML",
                                       "TSX",
                                       "Twig",
                                       "TypeScript",
                                       "Vala",
                                       "VBScript",
                                       "Velocity",
                                       "Verilog",
                                       "VHDL",
                                       "Wollok",
                                       "XML",
                                       "Xojo",
                                       "XQuery",
                                       "YAML",
                                       "Custom"};
  return captions;
}

// Row 0 is Ambiance, the theme createControls1 gives the editor.
void wndSyntax::pmThemeOpening() { fill(pmTheme(), ThemeCaptions(), 0); }

// Row 140 is Xojo, the mode from createControls1. The number has to move with any caption added or
// removed before it.
void wndSyntax::pmModeOpening() { fill(pmMode(), ModeCaptions(), 140); }

// The value goes first: the editor takes a custom name only while its
// theme (mode) is the custom one, and applies it again at every choice.
void wndSyntax::pmThemeSelectionChanged() {
  // Tag 2 sets Chrome and nothing more; tag 34 sets the custom theme and then names the script to
  // use. The cast to Themes accepts any number, so the result is right only as long as the tags
  // match the enumeration.
  const int64_t tag = chosenTag(pmTheme());
  KestovaSyntaxEditor* editor = kseMain();
  editor->Theme(KestovaSyntaxEditor::Themes(tag));
  if (tag == kCustomTheme) editor->ThemeName(QStringLiteral("customTheme"));
}

void wndSyntax::pmModeSelectionChanged() {
  const int64_t tag = chosenTag(pmMode());
  KestovaSyntaxEditor* editor = kseMain();
  editor->Mode(KestovaSyntaxEditor::Modes(tag));
  // The name must be the one kseMainOpening registers with AddMode. For the other modes the value
  // alone is enough and no name is sent.
  if (tag == kCustomMode) editor->ModeName(QStringLiteral("customTest"));
}

// ---- Menus ---------------------------------------------------------------------------------

void wndSyntax::AddMenuHandlers() {
  // The bar is shared between the windows, but this handler captures its own window, so Print goes
  // to the editor of the window that answers the menu.
  AddMenuHandler(QStringLiteral("FilePrint"), [this] { return filePrintAction(); });
}

bool wndSyntax::filePrintAction() {
  // The print page is always light, whatever the editor shows.
  kseMain()->PrintDocument(QStringLiteral("KestovaSyntaxEditor"), KestovaSyntaxEditor::Themes::Chrome, true, false);
  return true;
}

// ---- Log -------------------------------------------------------------------------------------

void wndSyntax::LogEvent(const QString& name, const QString& details) {
  // Rows go in at 0, so the newest event stands first and the "Event", "Content" line from
  // createControls1 sinks to the bottom. The details are written to the row LastAddedRowIndex
  // reports, so no other row may be added between the two calls.
  fw::DesktopListBox* log = lstLog();
  log->AddRowAt(0, name);
  log->CellTextAt(log->LastAddedRowIndex(), 1, details);
}

// ---- Editor events ------------------------------------------------------------------------

void wndSyntax::kseMainOpening() {
  KestovaSyntaxEditor* editor = kseMain();
  // Files of every type reach FileDropped (the page reads them); the
  // handler decides what to load.
  editor->FileDropAllowed(true);
  // Mode and theme each take three steps in a fixed order: register the script under a name,
  // switch to Custom, then give the name. Naming a script before it is registered would refer to
  // something the editor does not know yet. The pair takes the place of the Xojo mode and Ambiance
  // theme set at construction.
  editor->AddMode(QStringLiteral("customTest"), SyntaxCustomScripts::ModeDefinition());
  editor->Mode(KestovaSyntaxEditor::Modes::Custom);
  editor->ModeName(QStringLiteral("customTest"));
  editor->AddTheme(QStringLiteral("customtheme"), SyntaxCustomScripts::ThemeDefinition());
  editor->Theme(KestovaSyntaxEditor::Themes::Custom);
  // Registered names are matched ignoring case.
  editor->ThemeName(QStringLiteral("customTheme"));
  // Comes last, once mode and theme are chosen. The focus handlers are already attached by now, so
  // the editor's focus report can reach the log.
  editor->SetFocus();
}

void wndSyntax::kseMainFocusReceived() { LogEvent(QStringLiteral("GotFocus"), QString()); }

void wndSyntax::kseMainFocusLost() { LogEvent(QStringLiteral("LostFocus"), QString()); }

void wndSyntax::kseMainChange() {
  KestovaSyntaxEditor* editor = kseMain();
  // The log row takes the full text, not just the part that changed. The undo and redo states are
  // read after the change, and the two boxes they go into have no ValueChanged handler, so writing
  // them starts nothing further.
  LogEvent(QStringLiteral("Change"), editor->Text());
  chkCanUndo()->Value(editor->CanUndo());
  chkCanRedo()->Value(editor->CanRedo());
  // The selection report comes before the change report, while the
  // editor's lines are still the old ones: the caret's line again, now
  // from the text just reported.
  writeStatus();
}

void wndSyntax::kseMainBreakpointAdded(int64_t row) {
  // The row is logged with the editor's own numbering, with nothing added or taken off.
  LogEvent(QStringLiteral("BreakpointAdded"), QString::number(row));
}

void wndSyntax::kseMainBreakpointRemoved(int64_t row) {
  LogEvent(QStringLiteral("BreakpointRemoved"), QString::number(row));
}

int64_t wndSyntax::writeStatus() {
  KestovaSyntaxEditor* editor = kseMain();
  const int64_t line = editor->CurrentLine();
  const int64_t column = editor->CurrentColumn();
  lblStatus()->Text(QStringLiteral("(%1, %2) ").arg(line).arg(column) + editor->GetLine(line).trimmed());
  return line;
}

void wndSyntax::kseMainSelChange() {
  KestovaSyntaxEditor* editor = kseMain();
  // The line comes from writeStatus, so the status text and the fold mark below describe the same
  // row without a second query.
  const int64_t line = writeStatus();
  // chkFolded has no handler attached, so this tick only mirrors the caret's row; setting it does
  // not fold or unfold anything.
  chkFolded()->Value(editor->IsRowFolded(line));
  selectionStartField()->Text(QString::number(editor->SelStart()));
  selectionLengthField()->Text(QString::number(editor->SelLength()));
  selectionTextField()->Text(editor->SelText());
}

void wndSyntax::kseMainFileDropped(const QString& name, const QString& content) {
  // The extension is what follows the last dot: "page.min.js" gives "js", and "notes." gives an
  // empty string, which is refused. A name without a dot is compared whole, so a file called just
  // "php" is loaded, while "README" is refused.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString extension = dot < 0 ? name : name.mid(dot + 1);
  static const QStringList loadable = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("js"),
                                       QStringLiteral("json"), QStringLiteral("php")};
  // Whole extensions are compared without regard to case: "PHP" is loaded, "htmlx" is not. A
  // refused file brings up the message and leaves the editor's text as it is. The list has to stay
  // in step with the formats named in kDropCaption.
  if (loadable.contains(extension, Qt::CaseInsensitive))
    kseMain()->Text(content);
  else
    fw::MessageBox(QStringLiteral("Unsupported file format dropped."));
}

// A fold over rows 3 to 8 is logged as "Start: 3, End: 8". The bounds go into the log alone; the
// open lists are not patched with them but told to load again, and kseMainFoldRemoved does the
// same.
void wndSyntax::kseMainFoldAdded(int64_t startRow, int64_t endRow) {
  LogEvent(QStringLiteral("FoldAdded"), QStringLiteral("Start: %1, End: %2").arg(startRow).arg(endRow));
  refreshFoldList();
}

void wndSyntax::kseMainFoldRemoved(int64_t startRow, int64_t endRow) {
  LogEvent(QStringLiteral("FoldRemoved"), QStringLiteral("Start: %1, End: %2").arg(startRow).arg(endRow));
  refreshFoldList();
}

// Only the open lists of this window: a fold event never opens one, and
// two code editor windows keep their lists apart.
void wndSyntax::refreshFoldList() {
  if (!foldsShown) return;
  fw::DesktopApplication* app = fw::DesktopApplication::Current();
  // Without an application object there are no windows to search, so the lists are left alone.
  if (!app) return;
  for (fw::DesktopWindow* window : app->Windows()) {
    // Lists are recognised by class and owner among the application's windows, not through stored
    // pointers, so no record has to be cleared here when one closes. For windows of other classes
    // the cast gives null, and the null test must come before Owner() is called.
    auto* folds = dynamic_cast<wndSyntaxFolds*>(window);
    if (folds && folds->Owner() == this) folds->load();
  }
}
