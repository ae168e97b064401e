/*
 * Drives an Ace editor inside a web view: setters, commands and queries become script strings for
 * the page, and the page answers with named messages. A setter stores its value in a field and
 * sends a script; onSetupJavascriptFramework and onControlReady send many of the stored fields
 * again when a page starts. Page messages enter at onExecuteEvent, and dispatch copies them into
 * the same fields and raises the events. Synchronous queries run the event loop while they wait,
 * so messages and handlers may run in the middle of one. Event handlers may also close the window,
 * so fw::Closed(this) is asked after them, before a member is touched again.
 */
#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include "foundation/htmlexporter/KestovaHTMLExporter.h"
#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/Clipboard.h"
#include "framework/values/Encodings.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/base/PageMessageValues.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include <QCursor>
#include <QDateTime>
#include <QTemporaryFile>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

using kestova::syntaxeditor::BoundedCountScript;
using kestova::syntaxeditor::DropZoneScript;
using kestova::syntaxeditor::LibraryBlock;
using kestova::syntaxeditor::ListenerScript;
using kestova::syntaxeditor::PageHead;

// clang-format off
// Page names by Modes value (0 to 142).
const char* const kModeNames[] = {
    "abap", "abc", "actionscript", "ada", "apache_conf", "applescript", "asciidoc", "assembly_x86", "autohotkey",
    "batchfile", "bro", "c_cpp", "c9search", "cirru", "clojure", "cobol", "coffee", "coldfusion", "csharp", "css",
    "curly", "d", "dart", "diff", "django", "dockerfile", "dot", "drools", "eiffel", "ejs", "elixir", "elm",
    "erlang", "forth", "fortran", "ftl", "gcode", "gherkin", "gitignore", "glsl", "gobstones", "golang", "groovy",
    "haml", "handlebars", "haskell", "haskell_cabal", "haxe", "hjson", "html", "html_elixir", "html_ruby", "ini",
    "io", "jack", "jade", "java", "javascript", "json", "jsoniq", "jsp", "jsx", "julia", "kotlin", "latex", "lean",
    "less", "liquid", "lisp", "live_script", "livescript", "logiql", "lsl", "lua", "luapage", "lucene", "makefile",
    "markdown", "mask", "matlab", "maze", "mel", "mips_assembler", "mipsassembler", "mushcode", "mysql", "nix",
    "nsis", "objectivec", "ocaml", "pascal", "perl", "pgsql", "php", "plain_text", "powershell", "praat",
    "prolog", "properties", "protobuf", "python", "r", "razor", "rdoc", "rhtml", "rst", "ruby", "rust", "sass",
    "scad", "scala", "scheme", "scss", "sh", "sjs", "smarty", "snippets", "soy_template", "space", "sql",
    "sqlserver", "stylus", "svg", "swift", "swig", "tcl", "tex", "text", "textile", "toml", "tsx", "twig",
    "typescript", "vala", "vbscript", "velocity", "verilog", "vhdl", "wollok", "xml", "xojo", "xquery", "yaml"};
// The table is indexed by the numeric value of Modes, so the count checked here catches a missing
// or extra name but not two names swapped. A new mode needs its name at the position of its enum
// value.
static_assert(std::size(kModeNames) == 143);

// Page names by Themes value (0 to 33).
const char* const kThemeNames[] = {
    "ambiance", "chaos", "chrome", "clouds", "clouds_midnight", "cobalt", "crimson_editor", "dawn", "dreamweaver",
    "eclipse", "github", "idle_fingers", "iplastic", "katzenmilch", "kr_theme", "kuroir", "merbivore",
    "merbivore_soft", "mono_industrial", "monokai", "pastel_on_dark", "solarized_dark", "solarized_light",
    "sqlserver", "terminal", "textmate", "tomorrow", "tomorrow_night", "tomorrow_night_blue",
    "tomorrow_night_bright", "tomorrow_night_eighties", "twilight", "vibrant_ink", "xcode"};
// As with the modes, this checks the length only: the order has to follow Themes by hand, since
// ThemeToString indexes straight into the table.
static_assert(std::size(kThemeNames) == 34);
// clang-format on

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
// Script text for a whole number in plain decimal digits, a minus sign for negative ones, with no
// grouping marks that would break the script it is pasted into.
QString number(int64_t value) { return QString::number(value); }
// The page builds a tab of that many spaces: beyond the largest tab size
// it would run out of memory.
QString tabSizeText(int64_t value) {
  // Only the script's number is capped. The tabSize_ field keeps what the caller gave, so each
  // place that sends the tab size (start-up, TabSize, printing) has to come through here.
  return number(std::min(value, KestovaSyntaxEditor::kMaximumTabSize));
}

// Files the edits the editor has not yet put in its history as one step.
const QString kCloseHistoryStep = QStringLiteral("window.editor.session.markUndoGroup();");

// The page sends changed text and selected text as Base64 of UTF-8 bytes; the bytes are decoded
// first and only then read as UTF-8, so characters of several bytes come back whole.
QString decodeBase64Text(const QString& text) { return QString::fromUtf8(fw::DecodeBase64(text)); }

// Line ends as the platform writes them (a line feed here).
QString platformLineEnds(const QString& text) {
  // The pairs must go first. Replacing lone carriage returns first would turn "\r\n" into two line
  // feeds and double the lines. In this order "a\r\nb\rc" becomes "a\nb\nc".
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

}  // namespace

// The handlers are registered once, at construction, and capture this; they work through the
// public commands, which themselves check whether the page is ready.
KestovaSyntaxEditor::KestovaSyntaxEditor() { addMenuHandlers(); }

KestovaSyntaxEditor::~KestovaSyntaxEditor() {
  // The timer's action captures this, so it is switched off before the members go. It exists only
  // if a drag has entered the page, hence the null check.
  if (dragTimer_) dragTimer_->RunMode(fw::Timer::RunModes::Off);
}

// Ties the names of the host's Edit menu items to the editor's commands. Each handler returns true
// whatever the command did, so an item counts as handled even when the command was dropped, for
// example because the page is not ready or the editor is read-only.
void KestovaSyntaxEditor::addMenuHandlers() {
  AddMenuHandler(QStringLiteral("EditCopy"), [this] {
    Copy();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditCut"), [this] {
    Cut();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditDelete"), [this] {
    Delete();
    return true;
  });
  // The demonstrations' Edit menus name their delete item EditClear.
  AddMenuHandler(QStringLiteral("EditClear"), [this] {
    Delete();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditFind"), [this] {
    ShowFind();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditGotoLine"), [this] {
    ShowGotoLine(QStringLiteral("Enter line number: "));
    return true;
  });
  AddMenuHandler(QStringLiteral("EditPaste"), [this] {
    Paste();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditRedo"), [this] {
    Redo();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditReplace"), [this] {
    ShowReplace();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditSelectAll"), [this] {
    SelectAll();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditUndo"), [this] {
    Undo();
    return true;
  });
}

// ---------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------

QString KestovaSyntaxEditor::ModeToString() const { return ModeToString(mode_); }

// The value is widened to a signed 64-bit number and checked against both ends of the table, so an
// enum value without a name gives an empty string instead of a read outside the array. Value 0
// gives "abap" and 142 gives "yaml".
QString KestovaSyntaxEditor::ModeToString(Modes mode) {
  const auto v = static_cast<int64_t>(mode);
  if (v < 0 || v >= int64_t(std::size(kModeNames))) return {};
  return QLatin1String(kModeNames[v]);
}

// Same bounds rule as ModeToString: 0 gives "ambiance", 33 gives "xcode", and anything outside
// gives an empty string.
QString KestovaSyntaxEditor::ThemeToString(Themes theme) {
  const auto v = static_cast<int64_t>(theme);
  if (v < 0 || v >= int64_t(std::size(kThemeNames))) return {};
  return QLatin1String(kThemeNames[v]);
}

// ---------------------------------------------------------------------------
// Page
// ---------------------------------------------------------------------------

QString KestovaSyntaxEditor::onSetupHeader() { return PageHead(); }

QString KestovaSyntaxEditor::onSetupHTML() {
  // Brings the stored text to line feeds before the page exists, and fills lines_ with it so that
  // GetLine can answer already. The text itself reaches a new page through onControlReady, because
  // Text() gives an empty string until the page is ready.
  storeText(platformLineEnds(content_));
  // The caption written here is never shown: the page puts its own in
  // before it shows the zone.
  return QStringLiteral("<div id='dropzone'><div id='dropzone-caption'>") + EscapeString(fileDropCaption_) +
         QStringLiteral("</div><div id='dropzone-overlay'></div></div>") +
         QStringLiteral("<div id='editor' style='z-index:1;position:absolute;left:0;top:0;width:100%;height:100%;'>") +
         Text() + QStringLiteral("</div>");
}

QString KestovaSyntaxEditor::onSetupJavascriptFramework() {
  // These options go through a JSON writer rather than string joining because the font family is
  // the caller's text: the writer quotes it, so a quote mark in the name stays part of the value.
  fw::JSONItem options;
  options.Compact(true);
  options.Value(QStringLiteral("enableBasicAutocompletion"), autoComplete_);
  options.Value(QStringLiteral("enableLiveAutocompletion"), autoComplete_);
  options.Value(QStringLiteral("behavioursEnabled"), enableBehaviours_);
  options.Value(QStringLiteral("fontFamily"), fontFamily_);
  options.Value(QStringLiteral("fontSize"), number(fontSize_) + QStringLiteral("pt"));

  // The order inside the script matters. window.editor has to be created by ace.edit before any
  // later statement uses it, and the listeners are attached after the first settings, so those
  // settings are made before anything listens.
  QString script =
      QStringLiteral("window.editor = ace.edit('editor');") +
      QStringLiteral("window.editor.$blockScrolling = Infinity;") +
      QStringLiteral("window.editor.setTheme('ace/theme/") + ThemeToString(theme_) + QStringLiteral("');") +
      QStringLiteral("window.editor.getSession().setMode('ace/mode/") + ModeToString() + QStringLiteral("');") +
      QStringLiteral("window.editor.setReadOnly(") + boolText(!enabled_) + QStringLiteral(");") +
      QStringLiteral("window.editor.getSession().setUseWrapMode(") + boolText(wordWrap_) + QStringLiteral(");") +
      QStringLiteral("window.editor.getSession().setTabSize(") + tabSizeText(tabSize_) + QStringLiteral(");") +
      QStringLiteral("window.editor.getSession().setUseSoftTabs(") + boolText(useSoftTabs_) + QStringLiteral(");") +
      QStringLiteral("window.editor.setDisplayIndentGuides(") + boolText(displayIndentGuides_) + QStringLiteral(");") +
      QStringLiteral("window.editor.setOptions(") + options.ToString() + QStringLiteral(");") + ListenerScript() + BoundedCountScript() +
      DropZoneScript(kMaximumDropFileBytes) +
      QStringLiteral("window.editor.on('mousemove dragenter dragover', function() {hideDropZone();});");
  // Both dictionaries are made here if no AddMode or AddTheme call has made them, so that the
  // loops below can ask for a key count without a null check.
  if (!modeCustomScripts_) modeCustomScripts_ = fw::New<fw::Dictionary>();
  if (!themeCustomScripts_) themeCustomScripts_ = fw::New<fw::Dictionary>();
  // Custom scripts registered before start-up run here, after the editor exists. AddMode and
  // AddTheme do not send a script while the page is not ready; they count on this loop to deliver
  // it.
  for (int i = 0; i < modeCustomScripts_->KeyCount(); ++i) script += modeCustomScripts_->ValueAt(i).StringValue();
  for (int i = 0; i < themeCustomScripts_->KeyCount(); ++i) script += themeCustomScripts_->ValueAt(i).StringValue();
  return script;
}

void KestovaSyntaxEditor::onControlReady() {
  // The text goes first: setting it replaces the document and its selection, and the selection
  // offsets restored below count characters in that text. Restored earlier, they would be clamped
  // to an empty document or lost.
  Text(content_);
  Enabled(enabled_);
  Mode(mode_);
  // A custom mode or theme chosen before the page was ready: the page
  // knows it only by its name.
  updateCustomMode();
  // Both setters send the full range from the two stored fields, so the page ends with the same
  // selection whichever is called first.
  SelLength(selLength_);
  SelStart(selStart_);
  TabSize(tabSize_);
  Theme(theme_);
  // Has to follow Theme, which sends the name from the built-in table; a custom theme must have
  // the last word. The same goes for updateCustomMode after Mode above.
  updateCustomTheme();
  WordWrap(wordWrap_);
}

// ---------------------------------------------------------------------------
// Focus
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::onControlFocusReceived() {
  // The view getting the focus is not enough for typing: the script moves it on to the editor
  // element inside the page. It is queued, so focus received before the page is ready is passed on
  // later.
  setFocus();
  hasFocus_ = true;
  KestovaWebUIControl::FocusReceived();
}

void KestovaSyntaxEditor::onControlFocusLost() {
  hasFocus_ = false;
  KestovaWebUIControl::FocusLost();
}

// Queued, not guarded: a focus request made while the page still loads is kept and carried out
// once it is ready. SetFocus is the public way, which also focuses the host control itself.
void KestovaSyntaxEditor::setFocus() { queued(QStringLiteral("window.editor.focus();")); }

void KestovaSyntaxEditor::SetFocus() {
  // The host control takes the keyboard first, then the page is told. In the other order the view,
  // on receiving the focus, could take it from the element just focused.
  fw::DesktopUIControl::SetFocus();
  // Outside the script wrapper and the buffer: once the page is ready, the
  // editor takes the keyboard a moment after the view has it.
  if (isReady()) ExecuteJavaScript(QStringLiteral("setTimeout(()=>{window.editor.focus();},10);"));
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::Autocomplete(bool value) {
  // Basic and live completion are switched together, the first answering a key and the second
  // offering words while typing. The field also feeds the start-up options, so a value set before
  // the page exists is not lost.
  autoComplete_ = value;
  ExecuteJS(QStringLiteral("window.editor.setOptions({enableBasicAutocompletion:") + boolText(value) +
                QStringLiteral(",enableLiveAutocompletion:") + boolText(value) + QStringLiteral("});"),
            false);
}

// Switches Ace's behaviours, such as adding the closing bracket or quote when the opening one is
// typed. The field enableBehaviours_ goes into the start-up options under the same option name.
void KestovaSyntaxEditor::AutoMatching(bool value) {
  enableBehaviours_ = value;
  ExecuteJS(QStringLiteral("window.editor.setOptions({behavioursEnabled:") + boolText(value) + QStringLiteral("});"),
            false);
}

// The state getters ask the page on every read; before it is ready they
// give the empty value.
bool KestovaSyntaxEditor::CanRedo() const {
  // Without this check the synchronous call would wait on a page that cannot answer yet. The
  // const_cast is needed because running a script is not const, although the question changes
  // nothing in this object.
  if (!isReady()) return false;
  return PageBoolean(const_cast<KestovaSyntaxEditor*>(this)->ExecuteJavaScriptSyncValue(
      QStringLiteral("window.editor.getSession().getUndoManager().hasRedo();")));
}

// Asks the page's undo manager itself. It is separate from the canUndo_ field, which the page's
// historystate message keeps up to date and which Undo consults so as not to wait.
bool KestovaSyntaxEditor::CanUndo() const {
  if (!isReady()) return false;
  return PageBoolean(const_cast<KestovaSyntaxEditor*>(this)->ExecuteJavaScriptSyncValue(
      QStringLiteral("window.editor.getSession().getUndoManager().hasUndo();")));
}

// Gives the column where the selection starts, counted from 0, not the caret's end of it. The page
// turns the number into text because the answer travels as a string, and fw::Val reads it back.
int64_t KestovaSyntaxEditor::CurrentColumn() const {
  if (!isReady()) return 0;
  return int64_t(fw::Val(const_cast<KestovaSyntaxEditor*>(this)->ExecuteJavaScriptSync(
      QStringLiteral("var selRange = window.editor.selection.getRange();selRange.start.column.toString(10);"))));
}

// Rows count from 0, and with a selection the first selected row is meant: rows 2 to 5 selected
// give 2 wherever the caret stands. GotoLine counts from 1, so going to the row reported here
// takes this value plus 1.
int64_t KestovaSyntaxEditor::CurrentLine() const {
  if (!isReady()) return 0;
  return int64_t(fw::Val(const_cast<KestovaSyntaxEditor*>(this)->ExecuteJavaScriptSync(
      QStringLiteral("var selRange = window.editor.selection.getRange();selRange.start.row.toString(10);"))));
}

// The field is used three times: for the running page here, in the start-up script, and in
// PrintDocument, so a printed page shows the same guides as the editor.
void KestovaSyntaxEditor::DisplayIndentGuides(bool value) {
  displayIndentGuides_ = value;
  ExecuteJS(QStringLiteral("window.editor.setDisplayIndentGuides(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::Enabled(bool value) {
  // Ace knows the opposite property, read-only, hence the negation in the script. The field
  // matters beyond the page: Undo, Redo, Cut, Delete, Paste and dropped text test enabled_
  // themselves, because read-only in Ace stops its keys but not changes made by script.
  enabled_ = value;
  if (isReady())
    ExecuteJS(QStringLiteral("window.editor.setReadOnly(") + boolText(!value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::FadeFoldWidgets(bool value) {
  // Neither the start-up script built above nor onControlReady sends this value. Set before the
  // page is ready, it gets there only because ExecuteJS keeps the script until then, so a
  // readiness check here would lose it. The other fold, gutter, print margin and invisibles
  // setters depend on the same thing.
  fadeFoldWidgets_ = value;
  ExecuteJS(QStringLiteral("window.editor.setFadeFoldWidgets(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::FileDropAllowed(bool value) {
  // The flag lives in the page as a global that the page's own drop code can read, so a change
  // takes effect without rebuilding any listener.
  allowFileDrop_ = value;
  ExecuteJS(QStringLiteral("window.allowFileDrop = ") + boolText(value) + QStringLiteral(";"), false);
}

// The caption is placed in a quoted script string, so it has to be escaped: a quote or line break
// in it would otherwise end the string and break the whole statement.
void KestovaSyntaxEditor::FileDropCaption(const QString& value) {
  fileDropCaption_ = value;
  ExecuteJS(QStringLiteral("window.fdCaption = '") + EscapeString(value) + QStringLiteral("';"), false);
}

void KestovaSyntaxEditor::FileDropCaptionWorking(const QString& value) {
  fileDropCaptionWorking_ = value;
  ExecuteJS(QStringLiteral("window.fdWorking = '") + EscapeString(value) + QStringLiteral("';"), false);
}

void KestovaSyntaxEditor::FontFamily(const QString& value) {
  fontFamily_ = value;
  // Built with the JSON writer for the same reason as the start-up options: the family name is
  // free text, and a list such as 'Fira Code', monospace contains quotes of its own.
  fw::JSONItem option;
  option.Compact(true);
  option.Value(QStringLiteral("fontFamily"), value);
  ExecuteJS(QStringLiteral("editor.setOptions(") + option.ToString() + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::FontSize(int64_t value) {
  fontSize_ = value;
  ExecuteJS(QStringLiteral("editor.setFontSize(") + number(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::Mode(Modes value) {
  // Sends the name from the built-in table only. A custom mode is put in place by
  // updateCustomMode, which Mode does not call, so on a running page Mode(Modes::Custom) has to
  // come before ModeName or AddMode for the custom name to be applied.
  mode_ = value;
  ExecuteJS(QStringLiteral("window.editor.getSession().setMode('ace/mode/") + ModeToString() + QStringLiteral("');"),
            false);
}

void KestovaSyntaxEditor::ModeName(const QString& value) {
  modeName_ = value;
  updateCustomMode();
}

void KestovaSyntaxEditor::PrintMarginColumn(int64_t value) {
  printMarginColumn_ = value;
  ExecuteJS(QStringLiteral("editor.setPrintMarginColumn(") + number(value) + QStringLiteral(");"), false);
}

namespace {

// The page's selection as [start, end] offsets; empty when it gives none.
QString selectionOffsets(KestovaSyntaxEditor& editor) {
  // rangeToCharPos turns Ace's rows and columns into offsets from the start of the text, which is
  // the form the program's SelStart and SelLength use. Stringifying makes the pair travel as text
  // such as "[3,5]".
  return editor.ExecuteJavaScriptSync(
      QStringLiteral("var selRange = window.editor.selection.getRange();"
                     "JSON.stringify(window.rangeToCharPos(selRange));"));
}

}  // namespace

// Asks the page and refreshes the stored length on the way. An answer of "[3,5]" gives 5 - 3 = 2.
// An answer of two characters or fewer, such as "[]", holds no pair, so the last known length is
// returned instead.
int64_t KestovaSyntaxEditor::SelLength() {
  if (!isReady()) return 0;
  const QString answer = selectionOffsets(*this);
  if (answer.size() <= 2) return selLength_;
  fw::JSONItem offsets(answer);
  if (offsets.IsArray() && offsets.Count() == 2)
    selLength_ = offsets.ValueAt(1).IntegerValue() - offsets.ValueAt(0).IntegerValue();
  return selLength_;
}

void KestovaSyntaxEditor::SelLength(int64_t value) {
  // Stored even when the page is not ready, since UpdateSelPos then does nothing and
  // onControlReady applies the value later. Start and length are sent together each time, so
  // setting one keeps the other as it is stored.
  selLength_ = value;
  UpdateSelPos();
}

int64_t KestovaSyntaxEditor::SelStart() {
  if (!isReady()) return 0;
  const QString answer = selectionOffsets(*this);
  if (answer.size() <= 2) return selStart_;
  fw::JSONItem offsets(answer);
  // Only the start is refreshed here. Reading SelStart does not bring selLength_ up to date;
  // SelLength makes its own request for that.
  if (offsets.IsArray() && offsets.Count() == 2) selStart_ = offsets.ValueAt(0).IntegerValue();
  return selStart_;
}

void KestovaSyntaxEditor::SelStart(int64_t value) {
  selStart_ = value;
  UpdateSelPos();
}

// Waits for the page and returns its current selection, which may be newer than the last
// seltextchange report. Copy and Cut depend on this. The result is also stored, so a later report
// of the same text raises no SelChange.
QString KestovaSyntaxEditor::SelText() {
  if (!isReady()) return {};
  selText_ = ExecuteJavaScriptSync(QStringLiteral("window.editor.getSelectedText();"));
  return selText_;
}

void KestovaSyntaxEditor::SelText(const QString& value) {
  // Replaces whatever the page has selected at that moment; an empty string therefore deletes it,
  // which is how Cut and Delete work. This method does not look at enabled_, so callers acting for
  // the user have to test it first. Before the page is ready only the field changes.
  selText_ = value;
  if (isReady()) {
    ExecuteJS(QStringLiteral("window.editor.getSession().replace(window.editor.getSelection().getRange(), '") +
                  EscapeString(value) + QStringLiteral("');"),
              false);
  }
}

void KestovaSyntaxEditor::ShowFoldWidgets(bool value) {
  showFoldWidgets_ = value;
  ExecuteJS(QStringLiteral("editor.setShowFoldWidgets(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::ShowGutter(bool value) {
  showGutter_ = value;
  ExecuteJS(QStringLiteral("window.editor.renderer.setShowGutter(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::ShowInvisibles(bool value) {
  showInvisibles_ = value;
  ExecuteJS(QStringLiteral("editor.setShowInvisibles(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::ShowPrintMargin(bool value) {
  showPrintMargin_ = value;
  ExecuteJS(QStringLiteral("editor.setShowPrintMargin(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::TabSize(int64_t value) {
  // Keeps the full value and caps just the script's number, so reading the property gives back
  // what was set even when the page uses a smaller tab.
  tabSize_ = value;
  ExecuteJS(QStringLiteral("window.editor.getSession().setTabSize(") + tabSizeText(value) + QStringLiteral(");"),
            false);
}

// Fetches the text from the page and refreshes content_ and lines_ with it, so after this call
// GetLine matches what the page holds. It waits for the page, which means messages may be handled
// before it returns.
QString KestovaSyntaxEditor::Text() {
  if (!isReady()) return {};
  const QString value = ExecuteJavaScriptSync(QStringLiteral("window?.editor?.getValue();"));
  if (value.isEmpty()) return content_;
  storeText(value);
  return content_;
}

void KestovaSyntaxEditor::Text(const QString& value) {
  // GetLine answers from the new text at once, not from the last report.
  storeText(value);
  if (isReady()) {
    // Ace files edits in its history from a timer, so edits made before it
    // fires become one step: the program's new text is a step of its own,
    // apart from the edits before and after it.
    ExecuteJS(QStringList{QStringLiteral("window.settingValue = true;"), kCloseHistoryStep,
                          QStringLiteral("window.editor.setValue('") + EscapeString(value) + QStringLiteral("');"),
                          kCloseHistoryStep, QStringLiteral("window.settingValue = false;")});
  }
}

// The one place that changes content_, so that lines_ can never describe another text. content_
// keeps the line ends it was given, while the split works on line feeds only: "a\r\nb" gives the
// lines "a" and "b", a text ending in a line break gives a last empty line, and an empty text
// gives one empty line.
void KestovaSyntaxEditor::storeText(const QString& text) {
  content_ = text;
  lines_ = platformLineEnds(text).split(QLatin1Char('\n'));
}

void KestovaSyntaxEditor::Theme(Themes value) {
  // The stored theme is the editor's own. PrintDocument takes a theme as a parameter and leaves
  // this one alone.
  theme_ = value;
  ExecuteJS(QStringLiteral("window.editor.setTheme('ace/theme/") + ThemeToString(value) + QStringLiteral("');"), false);
}

void KestovaSyntaxEditor::ThemeName(const QString& value) {
  themeName_ = value;
  updateCustomTheme();
}

void KestovaSyntaxEditor::UseSoftTabs(bool value) {
  useSoftTabs_ = value;
  ExecuteJS(QStringLiteral("window.editor.getSession().setUseSoftTabs(") + boolText(value) + QStringLiteral(");"),
            false);
}

void KestovaSyntaxEditor::WordWrap(bool value) {
  wordWrap_ = value;
  // Nothing is queued before the page is ready, and nothing is lost: the start-up script and
  // onControlReady both send wordWrap_.
  if (isReady()) {
    ExecuteJS(QStringLiteral("window.editor.getSession().setUseWrapMode(") + boolText(value) + QStringLiteral(");"),
              false);
  }
}

// ---------------------------------------------------------------------------
// Custom modes and themes
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::AddMode(const QString& name, const QString& script) {
  // Both parts are needed, the name being the key that updateCustomMode looks up later. The first
  // script registered under a name stays: a second call with the same name returns early and
  // neither replaces nor runs anything.
  if (name.isEmpty() || script.isEmpty()) return;
  if (modeCustomScripts_ && modeCustomScripts_->HasKey(name)) return;
  if (!modeCustomScripts_) modeCustomScripts_ = fw::New<fw::Dictionary>();
  modeCustomScripts_->Value(name, script);
  // On a running page the script has to define the mode now, as the start-up loop is already past.
  // Before that it is only stored, and the loop in onSetupJavascriptFramework runs it.
  if (isReady()) ExecuteJS(script, false);
  // Covers the order in which the name was chosen before its script was known: ModeName found no
  // script then and did nothing, so the switch is made now.
  if (!modeName_.isEmpty() && mode_ == Modes::Custom) updateCustomMode();
}

void KestovaSyntaxEditor::AddTheme(const QString& name, const QString& script) {
  if (name.isEmpty() || script.isEmpty()) return;
  // As with modes, the first script under a name wins and a repeat is ignored without a report.
  if (themeCustomScripts_ && themeCustomScripts_->HasKey(name)) return;
  if (!themeCustomScripts_) themeCustomScripts_ = fw::New<fw::Dictionary>();
  themeCustomScripts_->Value(name, script);
  if (isReady()) ExecuteJS(script, false);
  // If the program has already chosen this theme by name, the choice had no effect while its
  // script was missing; it is applied as soon as the script arrives.
  if (!themeName_.isEmpty() && theme_ == Themes::Custom) updateCustomTheme();
}

// Switches to a custom mode only when three things hold: a name is set, the mode is Custom, and a
// script is registered under the name. Otherwise it does nothing, so ModeName, AddMode and
// onControlReady can call it without checks. The registered script is sent ahead of the switch, in
// one piece, so the mode is defined when setMode asks for it.
void KestovaSyntaxEditor::updateCustomMode() {
  if (modeName_.isEmpty() || mode_ != Modes::Custom) return;
  if (!modeCustomScripts_ || !modeCustomScripts_->HasKey(modeName_)) return;
  // The name goes into a quoted script string: escaped, so a quote in it
  // cannot end the string.
  ExecuteJS(modeCustomScripts_->Value(modeName_).StringValue() +
                QStringLiteral("window.editor.getSession().setMode('ace/mode/") + EscapeString(modeName_) +
                QStringLiteral("');"),
            false);
}

// The same three conditions as for modes, but only the switch is sent. The definition has to be in
// the page already, put there by AddTheme or by the start-up script.
void KestovaSyntaxEditor::updateCustomTheme() {
  if (themeName_.isEmpty() || theme_ != Themes::Custom) return;
  if (!themeCustomScripts_ || !themeCustomScripts_->HasKey(themeName_)) return;
  ExecuteJS(QStringLiteral("window.editor.setTheme('ace/theme/") + EscapeString(themeName_) + QStringLiteral("');"),
            false);
}

// ---------------------------------------------------------------------------
// Command scripts
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::guarded(const QString& script) {
  // Drops the command when the page is not ready. This suits steps that depend on the current
  // caret or text, such as moving one word on, which would mean something else if replayed later
  // on a freshly loaded text.
  if (isReady()) ExecuteJS(script, false);
}

// Hands the script to ExecuteJS without a readiness check, so a command given early is kept and
// runs once the page is ready. Choosing between this and guarded decides what happens to a command
// given before that moment.
void KestovaSyntaxEditor::queued(const QString& script) { ExecuteJS(script, false); }

void KestovaSyntaxEditor::CenterSelection() { queued(QStringLiteral("editor.centerSelection();")); }
void KestovaSyntaxEditor::CommentBlockToggle() { queued(QStringLiteral("editor.toggleBlockComment();")); }
void KestovaSyntaxEditor::CommentToggle() { queued(QStringLiteral("editor.toggleCommentLines();")); }
void KestovaSyntaxEditor::DeselectAll() { guarded(QStringLiteral("window.editor.clearSelection();")); }
void KestovaSyntaxEditor::GotoPageDown() { guarded(QStringLiteral("window.editor.gotoPageDown();")); }
void KestovaSyntaxEditor::GotoPageUp() { guarded(QStringLiteral("window.editor.gotoPageUp();")); }
void KestovaSyntaxEditor::Indent() { guarded(QStringLiteral("window.editor.indent();")); }
// The first argument makes the jump select, the second widens the selection to take in the
// matching pair. MatchingJumpTo passes only the first.
void KestovaSyntaxEditor::MatchingExpandTo() { queued(QStringLiteral("editor.jumpToMatching(true,true);")); }
void KestovaSyntaxEditor::MatchingJumpTo() { queued(QStringLiteral("editor.jumpToMatching(true);")); }
void KestovaSyntaxEditor::NavigateDown(int64_t count) {
  guarded(QStringLiteral("window.editor.navigateDown(") + number(count) + QStringLiteral(");"));
}
void KestovaSyntaxEditor::NavigateEnd() { guarded(QStringLiteral("window.editor.navigateFileEnd();")); }
void KestovaSyntaxEditor::NavigateLeft(int64_t count) {
  guarded(QStringLiteral("window.editor.navigateLeft(") + number(count) + QStringLiteral(");"));
}
void KestovaSyntaxEditor::NavigateLineEnd() { guarded(QStringLiteral("window.editor.navigateLineEnd();")); }
void KestovaSyntaxEditor::NavigateLineStart() { guarded(QStringLiteral("window.editor.navigateLineStart();")); }
void KestovaSyntaxEditor::NavigateRight(int64_t count) {
  guarded(QStringLiteral("window.editor.navigateRight(") + number(count) + QStringLiteral(");"));
}
void KestovaSyntaxEditor::NavigateStart() { guarded(QStringLiteral("window.editor.navigateFileStart();")); }
// Row and column both count from 0 here, as CurrentLine and CurrentColumn report them, so a
// position read from those two can be passed back unchanged.
void KestovaSyntaxEditor::NavigateTo(int64_t row, int64_t column) {
  guarded(QStringLiteral("window.editor.navigateTo(") + number(row) + QLatin1Char(',') + number(column) +
          QStringLiteral(");"));
}
void KestovaSyntaxEditor::NavigateUp(int64_t count) {
  guarded(QStringLiteral("window.editor.navigateUp(") + number(count) + QStringLiteral(");"));
}
void KestovaSyntaxEditor::NavigateWordLeft() { guarded(QStringLiteral("window.editor.navigateWordLeft();")); }
void KestovaSyntaxEditor::NavigateWordRight() { guarded(QStringLiteral("window.editor.navigateWordRight();")); }
void KestovaSyntaxEditor::Outdent() { guarded(QStringLiteral("window.editor.blockOutdent();")); }
void KestovaSyntaxEditor::SelectDown() { queued(QStringLiteral("editor.getSelection().selectDown();")); }
void KestovaSyntaxEditor::SelectionCopyLinesDown() { queued(QStringLiteral("editor.copyLinesDown();")); }
void KestovaSyntaxEditor::SelectionCopyLinesUp() { queued(QStringLiteral("editor.copyLinesUp();")); }
void KestovaSyntaxEditor::SelectionDuplicate() { queued(QStringLiteral("editor.duplicateSelection();")); }
void KestovaSyntaxEditor::SelectionLowercase() { queued(QStringLiteral("editor.toLowerCase();")); }
// Adds the amount to the number at the caret, so a negative amount lowers it: -1 turns 10 into 9.
void KestovaSyntaxEditor::SelectionModifyNumber(int64_t amount) {
  queued(QStringLiteral("editor.modifyNumber(") + number(amount) + QStringLiteral(");"));
}
void KestovaSyntaxEditor::SelectionMoveLines() { queued(QStringLiteral("editor.moveLinesDown();")); }
void KestovaSyntaxEditor::SelectionMoveLinesUp() { queued(QStringLiteral("editor.moveLinesUp();")); }
void KestovaSyntaxEditor::SelectionSplitLine() { queued(QStringLiteral("editor.splitLine();")); }
void KestovaSyntaxEditor::SelectionTranspose() { queued(QStringLiteral("editor.transposeSelections(1);")); }
void KestovaSyntaxEditor::SelectionTransposeLetters() { queued(QStringLiteral("editor.transposeLetters();")); }
void KestovaSyntaxEditor::SelectionUppercase() { queued(QStringLiteral("editor.toUpperCase();")); }
void KestovaSyntaxEditor::SelectLine() {
  guarded(QStringLiteral("window.editor.getSession().getSelection().selectLine();"));
}
void KestovaSyntaxEditor::SelectPageDown() { queued(QStringLiteral("editor.getSelection().selectPageDown();")); }
void KestovaSyntaxEditor::SelectPageUp() { queued(QStringLiteral("editor.getSelection().selectPageUp();")); }
void KestovaSyntaxEditor::SelectToEnd() { queued(QStringLiteral("editor.getSelection().selectFileEnd();")); }
void KestovaSyntaxEditor::SelectToStart() { queued(QStringLiteral("editor.getSelection().selectFileStart();")); }
void KestovaSyntaxEditor::SelectUp() { queued(QStringLiteral("editor.getSelection().selectUp();")); }
void KestovaSyntaxEditor::SelectWord() { guarded(QStringLiteral("window.editor.getSelection().selectWord();")); }
void KestovaSyntaxEditor::SelectWordLeft() {
  guarded(QStringLiteral("window.editor.getSelection().selectWordLeft();"));
}
void KestovaSyntaxEditor::SelectWordRight() {
  guarded(QStringLiteral("window.editor.getSelection().selectWordRight();"));
}
void KestovaSyntaxEditor::ShowSettingsMenu() {
  // The menu is an extension that Ace loads when asked. showSettingsMenu exists on the editor only
  // after the module's init has run, so both calls have to stay inside the callback.
  // ShowShortcutsMenu follows the same pattern.
  queued(
      QStringLiteral("ace.config.loadModule('ace/ext/settings_menu', function(module) "
                     "{module.init(editor);editor.showSettingsMenu();});"));
}
void KestovaSyntaxEditor::ShowShortcutsMenu() {
  queued(
      QStringLiteral("ace.config.loadModule('ace/ext/keybinding_menu', function(module) "
                     "{module.init(editor);editor.showKeyboardShortcuts();});"));
}

void KestovaSyntaxEditor::SelectAll() {
  if (!isReady()) return;
  // The page decides: the search box's field when it has the focus.
  ExecuteJS(QStringList{QStringLiteral("var focusedEl = document.activeElement;"),
                        QStringLiteral("if(focusedEl.className == 'ace_search_field') {"),
                        QStringLiteral("$(focusedEl).select();"), QStringLiteral("} else {"),
                        QStringLiteral("window.editor.selectAll();"), QStringLiteral("}")});
}

namespace {

// Undo or redo in the focused search field ("undo" or "redo").
QStringList searchFieldHistory(const QString& step) {
  // Builds the script for either direction from one word, used as a method name and as a browser
  // command. A field with its own undoManager is stepped through that, any other through the
  // browser's history. When the focus has left the search field by the time the script runs, the
  // outer test fails and nothing happens.
  return {QStringLiteral("var focusedEl = document.activeElement;"),
          QStringLiteral("if(focusedEl.className == 'ace_search_field') {"),
          QStringLiteral("if (focusedEl.undoManager) {focusedEl.undoManager.") + step + QStringLiteral("();"),
          QStringLiteral("} else {"),
          QStringLiteral("document.execCommand('") + step + QStringLiteral("', false);"),
          QStringLiteral("}"),
          QStringLiteral("}")};
}

}  // namespace

// The editor's history steps as its own keys do: not while it is read-only
// (Ace's read-only stops its keys, not its history's own steps).
void KestovaSyntaxEditor::Undo() {
  if (!isReady()) return;
  // canUndo_ is the page's last report, so the decision needs no round trip. With the search field
  // focused, the first test fails and the second sends the step to that field, even if the editor
  // is read-only, because the document is not touched.
  if (!focusOnSearch_ && canUndo_ && enabled_) {
    // An edit not yet filed in the history is the step to undo.
    ExecuteJS(kCloseHistoryStep + QStringLiteral("window.editor.getSession().getUndoManager().undo(true);"), false);
    // The step just undone can be redone; the page's report follows.
    canRedo_ = true;
  } else if (focusOnSearch_) {
    ExecuteJS(searchFieldHistory(QStringLiteral("undo")));
  }
}

void KestovaSyntaxEditor::Redo() {
  if (!isReady()) return;
  // Mirrors Undo with the two flags exchanged: a redone step can be undone again, so canUndo_ is
  // set at once and a quick Undo after it is not refused while the page's report is still on its
  // way.
  if (!focusOnSearch_ && canRedo_ && enabled_) {
    ExecuteJS(QStringLiteral("window.editor.getSession().getUndoManager().redo(true);"), false);
    canUndo_ = true;
  } else if (focusOnSearch_) {
    ExecuteJS(searchFieldHistory(QStringLiteral("redo")));
  }
}

void KestovaSyntaxEditor::ClearHistory() {
  if (!isReady()) return;
  // The text stays as it is; only the way back is removed. Both flags are cleared here at once, so
  // an Undo called directly afterwards does nothing instead of acting on an old report.
  ExecuteJS(QStringLiteral("window.editor.getSession().getUndoManager().reset();"), false);
  canUndo_ = false;
  canRedo_ = false;
}

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::UpdateSelPos() {
  if (!isReady()) return;
  // Held at the ends of int64: the page clamps any offset to the text anyway.
  const int64_t end = fw::AddSat(selStart_, selLength_);
  // Ace selects by row and column, so both offsets are converted against the page's current text.
  // With the text "ab\ncd", a start of 3 and a length of 2, the end is 5: the offsets become row 1
  // column 0 and row 1 column 2, and "cd" is selected.
  ExecuteJS(
      QStringList{QStringLiteral("var rangeStart = window.editor.getSession().getDocument().indexToPosition(") +
                      number(selStart_) + QStringLiteral(");"),
                  QStringLiteral("var rangeEnd = window.editor.getSession().getDocument().indexToPosition(") +
                      number(end) + QStringLiteral(");"),
                  QStringLiteral("window.editor.getSelection().setSelectionRange({start: {row: rangeStart.row,column: "
                                 "rangeStart.column},end: {row: rangeEnd.row,column: rangeEnd.column}});")});
}

// ---------------------------------------------------------------------------
// Annotations and breakpoints
// ---------------------------------------------------------------------------

QString KestovaSyntaxEditor::AnnotationTypeToString(AnnotationTypes type) {
  // The words are the type names Ace uses to pick its gutter icons. There is no default branch, so
  // a compiler that warns about unhandled enum values can point here when a type is added; a value
  // outside the enum gives an empty string.
  switch (type) {
    case AnnotationTypes::Info:
      return QStringLiteral("info");
    case AnnotationTypes::Warning:
      return QStringLiteral("warning");
    case AnnotationTypes::Error:
      return QStringLiteral("error");
  }
  return {};
}

// Writes the list as a script array. One error at row 3 with the text "x" gives [ { row: 3,
// column: 1, text: 'x', type: 'error' } ]. Only the text is escaped, as the type is one of the
// fixed words from AnnotationTypeToString. An empty list gives "[ ]".
QString KestovaSyntaxEditor::AnnotationsToString() const {
  QStringList pieces{QStringLiteral("[")};
  for (size_t i = 0; i < annotations_.size(); ++i) {
    const fw::Dictionary& a = *annotations_[i];
    pieces << QStringLiteral("{")
           << QStringLiteral("row: ") + number(a.Value(QStringLiteral("row")).IntegerValue()) + QLatin1Char(',')
           << QStringLiteral("column: 1,")
           << QStringLiteral("text: '") + EscapeString(a.Value(QStringLiteral("text")).StringValue()) +
                  QStringLiteral("',")
           << QStringLiteral("type: '") + a.Value(QStringLiteral("type")).StringValue() + QLatin1Char('\'')
           << QStringLiteral("}");
    // A comma goes between records only: with two records it follows index 0 (0 + 1 < 2) and not
    // index 1.
    if (i + 1 < annotations_.size()) pieces << QStringLiteral(",");
  }
  pieces << QStringLiteral("]");
  return pieces.join(QLatin1Char(' '));
}

void KestovaSyntaxEditor::UpdateAnnotations() {
  // Not buffered: the next change after ready sends the whole list anyway.
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.editor.getSession().setAnnotations(") + AnnotationsToString() + QStringLiteral(");"),
            false);
}

void KestovaSyntaxEditor::AddAnnotation(int64_t row, const QString& text, AnnotationTypes type) {
  // Each annotation is a dictionary whose keys are read back by name in AnnotationsToString and
  // RemoveAnnotation, so the three spellings have to stay the same. A row may carry several
  // annotations; none is replaced.
  auto record = fw::New<fw::Dictionary>();
  record->Value(QStringLiteral("row"), row);
  record->Value(QStringLiteral("text"), text);
  record->Value(QStringLiteral("type"), AnnotationTypeToString(type));
  annotations_.push_back(record);
  UpdateAnnotations();
}

void KestovaSyntaxEditor::ClearAnnotations() {
  annotations_.clear();
  ExecuteJS(QStringLiteral("window.editor.getSession().clearAnnotations();"), false);
}

void KestovaSyntaxEditor::RemoveAnnotation(int64_t row) {
  // Finds the first record of that row and removes just that one. With two annotations on row 4,
  // one call leaves the second in place. If the row has none, the unchanged list is sent again.
  const auto it = std::find_if(annotations_.begin(), annotations_.end(), [row](const fw::Ref<fw::Dictionary>& a) {
    return a->Value(QStringLiteral("row")).IntegerValue() == row;
  });
  if (it != annotations_.end()) annotations_.erase(it);
  UpdateAnnotations();
}

void KestovaSyntaxEditor::AddBreakpoint(int64_t row) {
  // Ready only, so the list never holds a row the page lacks.
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.editor.getSession().setBreakpoint(") + number(row) + QStringLiteral(");"), false);
  // The list is updated at once, so IsBreakpoint is right straight after the call. If the page
  // also reports the row, InternalAddBreakpoint finds it there and adds no second entry.
  InternalAddBreakpoint(row);
}

void KestovaSyntaxEditor::ClearBreakpoints() {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.editor.getSession().clearBreakpoints();"), false);
  InternalClearBreakpoints();
}

void KestovaSyntaxEditor::RemoveBreakpoint(int64_t row) {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("window.editor.getSession().clearBreakpoint(") + number(row) + QStringLiteral(");"), false);
  InternalRemoveBreakpoint(row);
}

bool KestovaSyntaxEditor::IsBreakpoint(int64_t row) const {
  return std::find(breakpoints_.begin(), breakpoints_.end(), row) != breakpoints_.end();
}

void KestovaSyntaxEditor::InternalAddBreakpoint(int64_t row) {
  // Keeps each row in the list at most once. InternalRemoveBreakpoint relies on this: it erases a
  // single entry, and a duplicate would leave the row looking set after its removal.
  if (!IsBreakpoint(row)) breakpoints_.push_back(row);
}

// A row that is not listed is ignored, so a removal made by the program and then reported by the
// page does no harm.
void KestovaSyntaxEditor::InternalRemoveBreakpoint(int64_t row) {
  const auto it = std::find(breakpoints_.begin(), breakpoints_.end(), row);
  if (it != breakpoints_.end()) breakpoints_.erase(it);
}

// ---------------------------------------------------------------------------
// Search and folds
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::Find(const QString& text, bool backwards, bool wrap, bool caseSensitive, bool wholeWord) {
  if (!isReady()) return;
  // The search text is taken literally, since regExp is false: "a.b" finds those three characters
  // and not "axb". FindNext and FindPrev take no text and go on with the settings given here.
  ExecuteJS(QStringList{QStringLiteral("window.editor.find('") + EscapeString(text) + QStringLiteral("',{"),
                        QStringLiteral("backwards: ") + boolText(backwards) + QLatin1Char(','),
                        QStringLiteral("wrap: ") + boolText(wrap) + QLatin1Char(','),
                        QStringLiteral("caseSensitive: ") + boolText(caseSensitive) + QLatin1Char(','),
                        QStringLiteral("wholeWord: ") + boolText(wholeWord) + QLatin1Char(','),
                        QStringLiteral("regExp: false"), QStringLiteral("});")});
}

void KestovaSyntaxEditor::FindAll(const QString& text) {
  guarded(QStringLiteral("window.editor.findAll('") + EscapeString(text) + QStringLiteral("');"));
}
void KestovaSyntaxEditor::FindNext() { guarded(QStringLiteral("window.editor.findNext();")); }
void KestovaSyntaxEditor::FindPrev() { guarded(QStringLiteral("window.editor.findPrevious();")); }
void KestovaSyntaxEditor::Replace(const QString& text) {
  guarded(QStringLiteral("window.editor.replace('") + EscapeString(text) + QStringLiteral("');"));
}
void KestovaSyntaxEditor::ReplaceAll(const QString& text) {
  guarded(QStringLiteral("window.editor.replaceAll('") + EscapeString(text) + QStringLiteral("');"));
}

void KestovaSyntaxEditor::ShowFind() {
  if (!isReady()) return;
  // The focus listener is attached inside this script, right after the box is asked for. Its
  // focusShift message comes back to dispatch, which compares names in lower case and sets
  // focusOnSearch_; from then on Undo, Redo, Copy and Cut act on the search field.
  ExecuteJS(QStringList{QStringLiteral("ace.config.loadModule('ace/ext/searchbox', function(e) {e.Search(editor);});"),
                        QStringLiteral("$('input.ace_search_field').focus(function() {"),
                        QStringLiteral("triggerServerEvent('focusShift',[true]);"), QStringLiteral("});")});
}

void KestovaSyntaxEditor::ShowReplace() {
  guarded(QStringLiteral("ace.config.loadModule('ace/ext/searchbox', function(e) {e.Search(editor, true);});"));
}

void KestovaSyntaxEditor::Fold() { queued(QStringLiteral("editor.session.toggleFold(true);")); }
void KestovaSyntaxEditor::FoldAll() { queued(QStringLiteral("editor.session.foldAll();")); }
void KestovaSyntaxEditor::Unfold() { queued(QStringLiteral("editor.session.toggleFold(false);")); }
void KestovaSyntaxEditor::UnfoldAll() { queued(QStringLiteral("editor.session.unfold();")); }

// There are three outcomes: an empty list while the page is not ready, std::nullopt when the page
// has no folds or its answer cannot be read, and otherwise one dictionary per fold. Callers have
// to test the optional before using the list.
std::optional<std::vector<fw::Ref<fw::Dictionary>>> KestovaSyntaxEditor::GetFolds() {
  std::vector<fw::Ref<fw::Dictionary>> folds;
  if (!isReady()) return folds;
  const QString answer =
      ExecuteJavaScriptSync(QStringLiteral("var folds = editor.session.getAllFolds();"
                                           "var result = [];"
                                           "folds.forEach(function(fold, index) {"
                                           "  result[index] = {start:fold.start,end:fold.end};"
                                           "});"
                                           "JSON.stringify(result);"));
  try {
    fw::JSONItem list(answer);
    if (!list.IsArray() || list.Count() == 0) return std::nullopt;
    for (int i = 0; i < list.Count(); ++i) {
      const fw::Ref<fw::JSONItem> fold = list.ChildAt(i);
      const fw::Ref<fw::JSONItem> start = fold->Child(QStringLiteral("start"));
      const fw::Ref<fw::JSONItem> end = fold->Child(QStringLiteral("end"));
      const fw::Variant startRow = start->Value(QStringLiteral("row"));
      const fw::Variant endRow = end->Value(QStringLiteral("row"));
      // One fold without numeric rows discards the whole list rather than giving a partial one, as
      // do an answer that is no array and one that raises an exception.
      if (!startRow.IsNumeric() || !endRow.IsNumeric()) return std::nullopt;
      auto record = fw::New<fw::Dictionary>();
      record->Value(QStringLiteral("start"), startRow.IntegerValue());
      // The start row is passed on as the page counts it, the end row raised by 1. A fold from row
      // 4 to row 9 comes out as start 4 and end 10.
      record->Value(QStringLiteral("end"), endRow.IntegerValue() + 1);
      folds.push_back(record);
    }
  } catch (const fw::RuntimeException&) {
    // Not JSON, or an element without its rows: no list at all.
    return std::nullopt;
  }
  return folds;
}

bool KestovaSyntaxEditor::IsRowFolded(int64_t row) {
  if (!isReady()) return false;
  // The wait runs the event loop: selection reports handled meanwhile are
  // ignored, so they never re-enter a caller in its SelChange handler.
  isCheckingFold_ = true;
  QString answer;
  try {
    // The page is made to answer "1" or "0" so that the reply is a plain string; any other reply,
    // an empty one included, counts as not folded.
    answer = ExecuteJavaScriptSync(QStringLiteral("editor.session.isRowFolded(") + number(row) +
                                   QStringLiteral(") ? '1' : '0';"));
  } catch (const fw::Barrier::ControlGone&) {
    throw;  // the editor went with its window during the wait
  } catch (...) {
    // The flag has to be cleared on every way out on which the editor still exists; left set,
    // dispatch would go on ignoring selectionstate and seltextchange. In the branch above the
    // object is gone, so its flag must not be written.
    isCheckingFold_ = false;
    throw;
  }
  isCheckingFold_ = false;
  return answer == QLatin1String("1");
}

// ---------------------------------------------------------------------------
// Lines and text
// ---------------------------------------------------------------------------

QString KestovaSyntaxEditor::GetLine(int64_t row) const {
  // Rows count from 0 and a row outside the text gives an empty string, which looks the same as an
  // empty line. The answer comes from the stored lines without asking the page, so it is as fresh
  // as the last change message, Text call or textdrop-driven report.
  if (row < 0 || row >= lines_.size()) return {};
  return lines_[qsizetype(row)];
}

// The line counts from 1 here, as Ace's gotoLine does, while GetLine and CurrentLine count from 0:
// GotoLine(1) shows the line that GetLine(0) returns.
void KestovaSyntaxEditor::GotoLine(int64_t line) {
  guarded(QStringLiteral("window.editor.gotoLine(") + number(line) + QStringLiteral(");"));
}

void KestovaSyntaxEditor::InsertText(const QString& text) {
  guarded(QStringLiteral("window.editor.insert('") + EscapeString(text) + QStringLiteral("');"));
}

void KestovaSyntaxEditor::InsertLines(const QStringList& lines) {
  // An empty list returns early, so no pointless edit is sent. The lines go in at the row where
  // the selection starts, pushing that row down, and the selected text itself stays.
  if (!isReady() || lines.isEmpty()) return;
  QStringList pieces{QStringLiteral("var selRange = window.editor.getSelectionRange();"),
                     QStringLiteral("var currRow = selRange.start.row;"),
                     QStringLiteral("window.editor.getSession().getDocument().insertLines(currRow, [")};
  for (qsizetype i = 0; i < lines.size(); ++i) {
    pieces << QLatin1Char('\'') + EscapeString(lines[i]) + QLatin1Char('\'');
    if (i + 1 < lines.size()) pieces << QStringLiteral(",");
  }
  pieces << QStringLiteral("]);");
  ExecuteJS(pieces);
}

void KestovaSyntaxEditor::ShowGotoLine(const QString& prompt) {
  // A cancelled prompt gives null and free text gives no number either; parseInt turns both into
  // NaN, and the test then leaves the caret where it is.
  guarded(QStringLiteral("line = parseInt(prompt('") + EscapeString(prompt) + QStringLiteral("'), 10);") +
          QStringLiteral("if (!isNaN(line)) {editor.gotoLine(line);}"));
}

// ---------------------------------------------------------------------------
// Clipboard
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::Copy() {
  if (focusOnSearch_) {
    // With the focus in the search box, the selection meant is the one in that field, which
    // getSelectedText of the editor does not cover. The page's own helper handles it.
    ExecuteJS(QStringLiteral("copyFocusedElement();"), false);
    return;
  }
  // Read from the page, as Cut does: the stored selection is reported only
  // after the selection has settled, so a copy right after selecting would
  // take the one before.
  const QString text = SelText();
  fw::Clipboard clipboard;
  clipboard.Text(text);
}

void KestovaSyntaxEditor::Cut() {
  if (focusOnSearch_) {
    ExecuteJS(QStringLiteral("cutFocusedElement();"), false);
    return;
  }
  // A read-only editor gives nothing up. Ace's read-only stops its own
  // keys, not a change made to its document: the commands ask here.
  if (!enabled_) return;
  // The text has to be read and stored on the clipboard before the selection is replaced below,
  // for afterwards the page no longer has it. The inner block ends the clipboard object's life
  // before that script is sent.
  const QString text = SelText();
  {
    fw::Clipboard clipboard;
    clipboard.Text(text);
  }
  SelText(QString());
}

void KestovaSyntaxEditor::Delete() {
  // Replacing the selection with nothing removes it. The enabled_ test stands here because SelText
  // makes the change whether or not the editor is read-only.
  if (enabled_) SelText(QString());
}

void KestovaSyntaxEditor::Paste() {
  if (!isReady()) return;
  // Escaped once and used in both branches of the script. The page picks the branch when the
  // script runs, from the element that has the focus then, so focusOnSearch_ is not consulted
  // here.
  const QString pasted = EscapeString(fw::Clipboard().Text());
  QStringList pieces{QStringLiteral("var focusedEl = document.activeElement;"),
                     QStringLiteral("if(focusedEl.className == 'ace_search_field') {"),
                     QStringLiteral("var textInsert = '") + pasted + QStringLiteral("';"),
                     QStringLiteral("var jqEl = $(focusedEl);"),
                     QStringLiteral("jqEl.val(jqEl.val().substring(0, focusedEl.selectionStart) + textInsert + "
                                    "jqEl.val().substring(focusedEl.selectionEnd));")};
  // A read-only editor takes it in the search box's field only.
  if (enabled_)
    pieces << QStringLiteral("} else {")
           << QStringLiteral("window.editor.getSession().replace(window.editor.getSelection().getRange(), '") + pasted +
                  QStringLiteral("');");
  // Closes whichever branch was opened last: the else branch when the editor is enabled, otherwise
  // the if itself. In the search field the pasted text takes the place of the selected part:
  // "abcd" with "bc" selected and "X" pasted becomes "aXd".
  pieces << QStringLiteral("}");
  ExecuteJS(pieces);
}

// ---------------------------------------------------------------------------
// Printing and export
// ---------------------------------------------------------------------------

namespace {

// Text for the print page's mark-up, its own "&" escaped too (text holding
// "&lt;" must print "&lt;").
QString printText(const QString& text) {
  // Both the document and the title pass through here before going between tags. Without it,
  // source text such as "<div>" would be read as an element of the print page and vanish from the
  // print.
  return KestovaHTMLExporter::HTMLEscape(text, KestovaHTMLExporter::Escapes::Entities);
}

}  // namespace

// Writes a page of its own with the library and the text, opens it and returns the file. The mode,
// tab size and indent guides are the editor's, while theme, wrapping and width come from the
// parameters. The page prints itself and closes its window afterwards.
fw::Ref<fw::FolderItem> KestovaSyntaxEditor::PrintDocument(const QString& title, Themes theme, bool wrap,
                                                           bool landscape) {
  const QString width = !wrap ? QString() : landscape ? QStringLiteral("1123") : QStringLiteral("793");
  // Takes the text from the page rather than from the stored copy, so what was typed a moment ago
  // is printed as well. Line ends are unified before the escaping.
  const QString body = printText(platformLineEnds(Text()));
  // The order of the pieces is the order in which the browser runs them: library, editor element,
  // set-up, then print. maxLines set to Infinity is needed because Ace otherwise draws just the
  // rows in view, and the rest would be missing on paper.
  const QStringList lines{
      QStringLiteral("<html><head><title>") + printText(title) + QStringLiteral("</title>"),
      QStringLiteral("<style>body{padding:0;margin:0;height:auto;}#editor{min-height:100%;height:auto;width:") + width +
          QStringLiteral("px;}") +
          QStringLiteral(".ace_gutter-cell.ace_breakpoint{\r    background: rgba(255, 0, 0, 0.35); \r}</style>"),
      LibraryBlock(),
      QStringLiteral("</head><body><div id='editor'>") + body + QStringLiteral("\n</div>"),
      QStringLiteral("<script>window.editor = ace.edit('editor');"),
      QStringLiteral("window.editor.$blockScrolling = Infinity;"),
      QStringLiteral("window.editor.setTheme('ace/theme/") + ThemeToString(theme) + QStringLiteral("');"),
      QStringLiteral("window.editor.getSession().setMode('ace/mode/") + ModeToString() + QStringLiteral("');"),
      QStringLiteral("window.editor.setReadOnly(true);"),
      QStringLiteral("window.editor.getSession().setUseWrapMode(") + boolText(wrap) + QStringLiteral(");"),
      QStringLiteral("window.editor.getSession().setTabSize(") + tabSizeText(tabSize_) + QStringLiteral(");"),
      QStringLiteral("window.editor.getSession().setUseSoftTabs(") + boolText(useSoftTabs_) + QStringLiteral(");"),
      QStringLiteral("window.editor.setOptions({maxLines: Infinity});"),
      QStringLiteral("window.editor.setDisplayIndentGuides(") + boolText(displayIndentGuides_) + QStringLiteral(");"),
      QStringLiteral("$('#editor').removeAttr('contenteditable').blur();</script>"),
      QStringLiteral("<script>window.onafterprint = function() {window.close();};window.print();</script>"),
      QStringLiteral("</body></html>")};

  // A folder of this control's own (readable by the user only), a new
  // unique name each time: prints never replace each other and their
  // names cannot be guessed.
  if (!printFolder_ || !printFolder_->isValid()) {
    // The folder is kept in a member and not in a local because QTemporaryDir deletes its folder
    // when it is destroyed, while the browser reads the page after this method has returned. The
    // printed pages thus last as long as the control and are removed with it.
    printFolder_ = std::make_unique<QTemporaryDir>(fw::SpecialFolder::Temporary()->NativePath() +
                                                  QStringLiteral("/kestova-print-XXXXXX"));
    if (!printFolder_->isValid()) {
      // The reason is copied out first, as reset destroys the object that holds it. Resetting also
      // means the next print tries again with a new folder.
      const QString reason = printFolder_->errorString();
      printFolder_.reset();
      throw fw::IOException(QStringLiteral("Cannot make the print folder: ") + reason);
    }
  }
  QTemporaryFile file(printFolder_->path() + QStringLiteral("/XXXXXXXX_print.html"));
  // QTemporaryFile would otherwise delete the page at the end of this method, possibly before the
  // launched browser has opened it.
  file.setAutoRemove(false);
  if (!file.open()) throw fw::IOException(QStringLiteral("Cannot write the print page: ") + file.errorString());
  const QByteArray data = lines.join(QLatin1Char('\n')).toUtf8();
  // A short write and a failed flush both count as failure. The write may only fill a buffer, so a
  // full disk can show up as late as the flush.
  if (file.write(data) != data.size() || !file.flush()) {
    // Read before the file is removed, since the removal may change the stored error. The
    // half-written page is deleted so that no broken file stays behind.
    const QString reason = file.errorString();
    file.remove();
    throw fw::IOException(QStringLiteral("Cannot write the print page: ") + reason);
  }
  // Closed before the launch, so the other program finds a complete file that is not held open
  // here.
  file.close();
  auto item = fw::New<fw::FolderItem>(file.fileName());
  item->Launch();
  return item;
}

// Has Ace's static highlighter render the current text with the editor's mode and theme. Returns
// an empty string when the page is not ready or its answer is empty, no JSON, or an array. With
// withStyle the style sheet comes first, in a style element of its own; without it, only the
// mark-up with its class names is returned.
QString KestovaSyntaxEditor::toHTML(bool withStyle) {
  // Before the page is ready there is no editor to ask (and no wait).
  if (!isReady()) return {};
  const QString answer = ExecuteJavaScriptSync(
      QStringLiteral("var result;\n"
                     "ace.require(\"ace/config\").loadModule(\"ace/ext/static_highlight\", function(m) {\n"
                     "    result = m.renderSync(\n"
                     "        editor.getValue(), editor.session.getMode(), editor.renderer.theme\n"
                     "    )\n"
                     "});\n"
                     "\n"
                     "JSON.stringify(result);"));
  if (answer.isEmpty()) return {};
  fw::JSONItem rendering;
  try {
    rendering.Load(answer);
  } catch (const fw::JSONException&) {
    return {};
  }
  if (rendering.IsArray()) return {};
  const QString html = rendering.Lookup(QStringLiteral("html"), QString()).StringValue();
  if (!withStyle) return html;
  return QStringLiteral("<style>") + rendering.Lookup(QStringLiteral("css"), QString()).StringValue() +
         QStringLiteral("</style>\n") + html;
}

// ---------------------------------------------------------------------------
// Page messages
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  // Stays false when dispatch rejects the message or throws, and both lead to the same debug
  // report below; only an exception adds a reason in brackets.
  bool handled = false;
  QString problem;
  try {
    // The owner's handlers may ask their user, and the window may close
    // meanwhile.
    handled = dispatch(name, content);
    if (fw::Closed(this)) return;
  } catch (const fw::RuntimeException& e) {
    // Values of the wrong kind (a range that is no JSON, an object where
    // a number belongs) end the message, not the program.
    problem = QString::fromUtf8(e.what());
  }
  if (!handled) {
    KestovaWebUIControl::DebugMessage(
        MessageLevels::HostError,
        QStringLiteral("Unreadable page message dropped: ") + name +
            (content ? QStringLiteral(" ") + content->ToString() : QString()) +
            (problem.isEmpty() ? QString() : QStringLiteral(" (") + problem + QStringLiteral(")")));
  }
}

// Returns false only for a message whose values cannot be read, which the caller then reports.
// Messages that are ignored on purpose, carry nothing new or have an unknown name return true.
// Each branch checks and converts its values before it changes a field or raises an event, so a
// rejected message leaves the editor as it was.
bool KestovaSyntaxEditor::dispatch(const QString& rawName, const fw::Ref<fw::JSONItem>& content) {
  const QString name = rawName.toLower();
  const bool isArray = content && content->IsArray();
  const int count = isArray ? content->Count() : 0;
  // Asks for at least n values, so extra ones are accepted. A message without content or with
  // something other than an array fails even for small n, because isArray is tested first.
  auto needs = [&](int n) { return isArray && count >= n; };
  // Values convert as the framework converts them; an array or an object
  // where a text, number or flag stands reads as none, and the message is
  // dropped as unreadable.
  const PageMessageValues values(content);
  auto text = [&](int i) { return values.ConvertedText(i); };
  auto integer = [&](int i) { return values.ConvertedInteger(i); };
  auto flag = [&](int i) { return values.ConvertedBoolean(i); };

  if (name == QLatin1String("tohtml")) return true;
  if (name == QLatin1String("changefold")) {
    if (!needs(2)) return false;
    const auto action = text(0), rangeText = text(1);
    if (!action || !rangeText) return false;
    // The range is JSON text inside the message's array, so it needs a second parse. Text that
    // does not parse throws, and onExecuteEvent catches that.
    fw::JSONItem range(*rangeText);
    if (!range.HasKey(QStringLiteral("start")) || !range.HasKey(QStringLiteral("end"))) return false;
    const fw::Ref<fw::JSONItem> start = range.Child(QStringLiteral("start"));
    const fw::Ref<fw::JSONItem> end = range.Child(QStringLiteral("end"));
    if (!start || !end || !start->HasKey(QStringLiteral("row")) || !end->HasKey(QStringLiteral("row"))) return false;
    const auto startRow = PageValue::ConvertedInteger(start->Value(QStringLiteral("row")));
    const auto endRow = PageValue::ConvertedInteger(end->Value(QStringLiteral("row")));
    if (!startRow || !endRow) return false;
    // Any action other than "add", in whatever letter case, is reported as a removal.
    const bool added = action->compare(QLatin1String("add"), Qt::CaseInsensitive) == 0;
    if (added)
      FoldAdded(*startRow, *endRow);
    else
      FoldRemoved(*startRow, *endRow);
    if (fw::Closed(this)) return true;
    return true;
  }
  if (name == QLatin1String("isdirty")) {
    if (!isArray || count != 1) return false;
    const auto dirty = flag(0);
    if (!dirty) return false;
    // The message can only raise the flag; a report of false is accepted and changes nothing.
    if (*dirty) isDirty_ = true;
    return true;
  }
  if (name == QLatin1String("loadingfile")) {
    // From here until the file's contents arrive, the drop zone has to stay up to show that work
    // is going on. The flag stops dragTimerAction from hiding it, and the timer is switched off as
    // well.
    loadingFile_ = true;
    if (dragTimer_) dragTimer_->RunMode(fw::Timer::RunModes::Off);
    return true;
  }
  if (name == QLatin1String("dragenter")) {
    // The timer is made at the first drag and used again afterwards. Its handler is added inside
    // this block so that it is attached once; outside, each drag would add another and the action
    // would run several times per tick.
    if (!dragTimer_) {
      dragTimer_ = fw::New<fw::Timer>(this);
      dragTimer_->RunMode(fw::Timer::RunModes::Off);
      dragTimer_->Period(100);
      dragTimer_->Action.AddHandler([this] { dragTimerAction(); });
    }
    dragTimer_->RunMode(fw::Timer::RunModes::Multiple);
    return true;
  }
  if (name == QLatin1String("filedrop")) {
    if (!needs(2)) return false;
    const auto fileName = text(0), contents = text(1);
    if (!fileName || !contents) return false;
    // The handler may ask its user, and the window may close meanwhile.
    FileDropped(*fileName, *contents);
    if (fw::Closed(this)) return true;
    // Cleared only after the handler is done, so the zone stays up while the owner works on the
    // file. If the window closed meanwhile, the member no longer exists, hence the check before
    // it.
    loadingFile_ = false;
    if (dragTimer_) dragTimer_->RunMode(fw::Timer::RunModes::Off);
    ExecuteJS(QStringLiteral("hideDropZone();"), false);
    return true;
  }
  if (name == QLatin1String("textdrop")) {
    bool ok = isArray;
    QStringList dropped;
    // All pieces are converted before the first one is used. One unreadable piece thus rejects the
    // whole drop, and no handler has run and nothing has been inserted by then.
    for (int i = 0; i < count; ++i) {
      const auto piece = text(i);
      if (!piece) return false;
      dropped << *piece;
    }
    if (ok) {
      for (const QString& piece : dropped) {
        // A read-only editor takes no drop: asked again after each handler,
        // which may change it.
        if (!IsEventImplemented(TextDropped)) {
          if (!enabled_) continue;
          // An override may ask its user too.
          InsertText(piece);
          if (fw::Closed(this)) return true;
          continue;
        }
        const auto inserts = TextDropped(piece);
        if (fw::Closed(this)) return true;
        // When the event is handled, its return value decides: the piece goes in only if the
        // handler said so and the editor is still enabled after it. Without a handler every piece
        // is inserted while the editor is enabled.
        if (inserts && enabled_) {
          InsertText(piece);
          if (fw::Closed(this)) return true;
        }
      }
    }
    if (dragTimer_) dragTimer_->RunMode(fw::Timer::RunModes::Off);
    ExecuteJS(QStringLiteral("hideDropZone();"), false);
    return ok;
  }
  if (name == QLatin1String("forcopy")) {
    if (!needs(1)) return false;
    const auto copied = text(0);
    if (!copied) return false;
    fw::Clipboard clipboard;
    clipboard.Text(platformLineEnds(*copied));
    return true;
  }
  if (name == QLatin1String("change")) {
    if (!needs(1)) return false;
    const auto encoded = text(0);
    if (!encoded) return false;
    const QString decoded = decodeBase64Text(*encoded);
    // Compares with the stored text, so the echo of a text the program has just set raises no
    // Change. The store comes before the event, so a handler reading GetLine sees the new text.
    if (decoded.compare(content_, Qt::CaseSensitive) != 0) {
      storeText(decoded);
      isDirty_ = false;
      Change();
      if (fw::Closed(this)) return true;
      return true;
    }
    return true;
  }
  // A blur in the page changes nothing: the view's own focus-lost
  // notification reports the loss, once.
  if (name == QLatin1String("blur")) return true;
  if (name == QLatin1String("focus")) {
    // Calls the base's SetFocus and not this class's own, which would send a focus script back to
    // the page that has just reported having the focus.
    hasFocus_ = true;
    // The focus's own events may reach a handler that asks its user.
    fw::DesktopUIControl::SetFocus();
    if (fw::Closed(this)) return true;
    return true;
  }
  if (name == QLatin1String("focusshift")) {
    if (!needs(1)) return false;
    const auto search = flag(0);
    if (!search) return false;
    focusOnSearch_ = *search;
    return true;
  }
  if (name == QLatin1String("historystate")) {
    if (!needs(2)) return false;
    const auto undo = flag(0), redo = flag(1);
    if (!undo || !redo) return false;
    // These two flags are what Undo and Redo test. They replace the guesses those methods make
    // right after a step with the page's real state.
    canUndo_ = *undo;
    canRedo_ = *redo;
    return true;
  }
  if (name == QLatin1String("selectionstate")) {
    // Returns true, not false: the message is readable and left out on purpose while IsRowFolded
    // waits, so no debug report should appear.
    if (isCheckingFold_) return true;
    if (!needs(2)) return false;
    const auto startValue = integer(0), endValue = integer(1);
    if (!startValue || !endValue) return false;
    const int64_t start = *startValue;
    // The page's numbers may be any integers: the length stops at the 64-bit ends.
    const int64_t length = fw::SubSat(*endValue, start);
    // The page sends start and end, while the fields hold start and length. With 4 and 3 stored, a
    // report of 4 and 7 is the same selection and raises nothing; 4 and 9 gives a length of 5 and
    // raises SelChange.
    if (start != selStart_ || length != selLength_) {
      selStart_ = start;
      selLength_ = length;
      SelChange();
      if (fw::Closed(this)) return true;
      return true;
    }
    return true;
  }
  if (name == QLatin1String("seltextchange")) {
    if (isCheckingFold_) return true;
    if (!needs(1)) return false;
    const auto encoded = text(0);
    if (!encoded) return false;
    const QString decoded = decodeBase64Text(*encoded);
    // Selecting another stretch with the same characters does not count as a change here; the
    // moved offsets arrive by selectionstate, which raises its own event.
    if (decoded.compare(selText_, Qt::CaseSensitive) != 0) {
      selText_ = decoded;
      SelChange();
      if (fw::Closed(this)) return true;
      return true;
    }
    return true;
  }
  if (name == QLatin1String("addbreakpoint")) {
    if (!needs(1)) return false;
    const auto rowValue = integer(0);
    if (!rowValue) return false;
    const int64_t row = *rowValue;
    // The list is changed before the event, so a handler that calls IsBreakpoint for the row
    // already gets the new answer. The two branches below keep the same order.
    InternalAddBreakpoint(row);
    BreakpointAdded(row);
    if (fw::Closed(this)) return true;
    return true;
  }
  if (name == QLatin1String("clearbreakpoint")) {
    if (!needs(1)) return false;
    const auto rowValue = integer(0);
    if (!rowValue) return false;
    const int64_t row = *rowValue;
    InternalRemoveBreakpoint(row);
    BreakpointRemoved(row);
    if (fw::Closed(this)) return true;
    return true;
  }
  if (name == QLatin1String("changebreakpoint")) {
    if (!needs(1)) return false;
    const auto rowValue = integer(0);
    if (!rowValue) return false;
    const int64_t row = *rowValue;
    // A toggle: the program's list decides the direction, not the page. A listed row is removed
    // and reported as removed, any other is added and reported as added.
    if (IsBreakpoint(row)) {
      InternalRemoveBreakpoint(row);
      BreakpointRemoved(row);
      if (fw::Closed(this)) return true;
    } else {
      InternalAddBreakpoint(row);
      BreakpointAdded(row);
      if (fw::Closed(this)) return true;
    }
    return true;
  }
  if (name == QLatin1String("cursorpos")) {
    if (!needs(2)) return false;
    const auto line = integer(0), column = integer(1);
    if (!line || !column) return false;
    currentLine_ = *line;
    currentColumn_ = *column;
    return true;
  }
  if (name == QLatin1String("tabpress")) {
    // An override may ask its user too.
    if (mode_ == Modes::PHP || mode_ == Modes::HTML) {
      Indent();
      if (fw::Closed(this)) return true;
    }
    return true;
  }
  // Messages of other names are not the editor's: nothing to do.
  return true;
}

void KestovaSyntaxEditor::dragTimerAction() {
  // Runs every 100 milliseconds during a drag and compares the mouse position, in this control's
  // coordinates, with its area, edges included. A pointer at x = -1 is outside, so the zone is
  // hidden, unless a dropped file is still being loaded.
  const QPoint p = mapFromGlobal(QCursor::pos());
  const bool over = isVisible() && p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
  if (!over && !loadingFile_) ExecuteJS(QStringLiteral("hideDropZone();"), false);
}
