#include "webcontrols/syntaxeditor/KestovaSyntaxEditor.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/Clipboard.h"
#include "framework/values/Encodings.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include <QCursor>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

using kestova::syntaxeditor::DropZoneScript;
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
static_assert(std::size(kModeNames) == 143);

// Page names by Themes value (0 to 33).
const char* const kThemeNames[] = {
    "ambiance", "chaos", "chrome", "clouds", "clouds_midnight", "cobalt", "crimson_editor", "dawn", "dreamweaver",
    "eclipse", "github", "idle_fingers", "iplastic", "katzenmilch", "kr_theme", "kuroir", "merbivore",
    "merbivore_soft", "mono_industrial", "monokai", "pastel_on_dark", "solarized_dark", "solarized_light",
    "sqlserver", "terminal", "textmate", "tomorrow", "tomorrow_night", "tomorrow_night_blue",
    "tomorrow_night_bright", "tomorrow_night_eighties", "twilight", "vibrant_ink", "xcode"};
static_assert(std::size(kThemeNames) == 34);
// clang-format on

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString number(int64_t value) { return QString::number(value); }

QString decodeBase64Text(const QString& text) { return QString::fromUtf8(fw::DecodeBase64(text)); }

// Line ends as the platform writes them (a line feed here).
QString platformLineEnds(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

}  // namespace

KestovaSyntaxEditor::KestovaSyntaxEditor() { addMenuHandlers(); }

KestovaSyntaxEditor::~KestovaSyntaxEditor() {
  if (dragTimer) dragTimer->RunMode(fw::Timer::RunModes::Off);
}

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

QString KestovaSyntaxEditor::ModeToString() const { return ModeToString(mMode); }

QString KestovaSyntaxEditor::ModeToString(Modes mode) {
  const auto v = static_cast<int64_t>(mode);
  if (v < 0 || v >= int64_t(std::size(kModeNames))) return {};
  return QLatin1String(kModeNames[v]);
}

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
  mContent = platformLineEnds(mContent);
  Lines = mContent.split(QLatin1Char('\n'));
  // The caption written here is never shown: the page puts its own in
  // before it shows the zone.
  return QStringLiteral("<div id='dropzone'><div id='dropzone-caption'>") + EscapeString(mFileDropCaption) +
         QStringLiteral("</div><div id='dropzone-overlay'></div></div>") +
         QStringLiteral("<div id='editor' style='z-index:1;position:absolute;left:0;top:0;width:100%;height:100%;'>") +
         Text() + QStringLiteral("</div>");
}

QString KestovaSyntaxEditor::onSetupJavascriptFramework() {
  fw::JSONItem options;
  options.Compact(true);
  options.Value(QStringLiteral("enableBasicAutocompletion"), mAutoComplete);
  options.Value(QStringLiteral("enableLiveAutocompletion"), mAutoComplete);
  options.Value(QStringLiteral("behavioursEnabled"), mEnableBehaviours);
  options.Value(QStringLiteral("fontFamily"), mFontFamily);
  options.Value(QStringLiteral("fontSize"), number(mFontSize) + QStringLiteral("pt"));

  QString script =
      QStringLiteral("window.editor = ace.edit('editor');") +
      QStringLiteral("window.editor.$blockScrolling = Infinity;") +
      QStringLiteral("window.editor.setTheme('ace/theme/") + ThemeToString(mTheme) + QStringLiteral("');") +
      QStringLiteral("window.editor.getSession().setMode('ace/mode/") + ModeToString() + QStringLiteral("');") +
      QStringLiteral("window.editor.setReadOnly(") + boolText(!mEnabled) + QStringLiteral(");") +
      QStringLiteral("window.editor.getSession().setUseWrapMode(") + boolText(mWordWrap) + QStringLiteral(");") +
      QStringLiteral("window.editor.getSession().setTabSize(") + number(mTabSize) + QStringLiteral(");") +
      QStringLiteral("window.editor.getSession().setUseSoftTabs(") + boolText(mUseSoftTabs) + QStringLiteral(");") +
      QStringLiteral("window.editor.setDisplayIndentGuides(") + boolText(mDisplayIndentGuides) + QStringLiteral(");") +
      QStringLiteral("window.editor.setOptions(") + options.ToString() + QStringLiteral(");") + ListenerScript() +
      DropZoneScript(kMaximumDropFileBytes) +
      QStringLiteral("window.editor.on('mousemove dragenter dragover', function() {hideDropZone();});");
  if (!modeCustomScripts) modeCustomScripts = fw::New<fw::Dictionary>();
  if (!themeCustomScripts) themeCustomScripts = fw::New<fw::Dictionary>();
  for (int i = 0; i < modeCustomScripts->KeyCount(); ++i) script += modeCustomScripts->ValueAt(i).StringValue();
  for (int i = 0; i < themeCustomScripts->KeyCount(); ++i) script += themeCustomScripts->ValueAt(i).StringValue();
  return script;
}

void KestovaSyntaxEditor::onControlReady() {
  Text(mContent);
  Enabled(mEnabled);
  Mode(mMode);
  SelLength(mSelLength);
  SelStart(mSelStart);
  TabSize(mTabSize);
  Theme(mTheme);
  WordWrap(mWordWrap);
}

// ---------------------------------------------------------------------------
// Focus
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::onControlFocusReceived() {
  ExecuteJS(QStringLiteral("window.editor.focus();"), false);
  hasFocus = true;
  KestovaWebUIControl::FocusReceived();
}

void KestovaSyntaxEditor::onControlFocusLost() {
  hasFocus = false;
  KestovaWebUIControl::FocusLost();
}

void KestovaSyntaxEditor::SetFocus() {
  fw::DesktopUIControl::SetFocus();
  if (isReady()) ExecuteJS(QStringLiteral("setTimeout(()=>{window.editor.focus();},10);"), false);
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::Autocomplete(bool value) {
  mAutoComplete = value;
  ExecuteJS(QStringLiteral("window.editor.setOptions({enableBasicAutocompletion:") + boolText(value) +
                QStringLiteral(",enableLiveAutocompletion:") + boolText(value) + QStringLiteral("});"),
            false);
}

void KestovaSyntaxEditor::AutoMatching(bool value) {
  mEnableBehaviours = value;
  ExecuteJS(QStringLiteral("window.editor.setOptions({behavioursEnabled:") + boolText(value) + QStringLiteral("});"),
            false);
}

bool KestovaSyntaxEditor::CanRedo() const {
  if (!isReady()) return mCanRedo;
  return PageBoolean(const_cast<KestovaSyntaxEditor*>(this)->ExecuteJavaScriptSyncValue(
      QStringLiteral("window.editor.getSession().getUndoManager().hasRedo();")));
}

bool KestovaSyntaxEditor::CanUndo() const {
  if (!isReady()) return mCanUndo;
  return PageBoolean(const_cast<KestovaSyntaxEditor*>(this)->ExecuteJavaScriptSyncValue(
      QStringLiteral("window.editor.getSession().getUndoManager().hasUndo();")));
}

int64_t KestovaSyntaxEditor::CurrentColumn() const {
  if (!isReady()) return mCurrentColumn;
  return const_cast<KestovaSyntaxEditor*>(this)
      ->ExecuteJavaScriptSyncValue(QStringLiteral("window.editor.getSelectionRange().start.column;"))
      .IntegerValue();
}

int64_t KestovaSyntaxEditor::CurrentLine() const {
  if (!isReady()) return mCurrentLine;
  return const_cast<KestovaSyntaxEditor*>(this)
      ->ExecuteJavaScriptSyncValue(QStringLiteral("window.editor.getSelectionRange().start.row;"))
      .IntegerValue();
}

void KestovaSyntaxEditor::DisplayIndentGuides(bool value) {
  mDisplayIndentGuides = value;
  ExecuteJS(QStringLiteral("window.editor.setDisplayIndentGuides(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::Enabled(bool value) {
  mEnabled = value;
  if (isReady())
    ExecuteJS(QStringLiteral("window.editor.setReadOnly(") + boolText(!value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::FadeFoldWidgets(bool value) {
  mFadeFoldWidgets = value;
  ExecuteJS(QStringLiteral("window.editor.setFadeFoldWidgets(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::FileDropAllowed(bool value) {
  mAllowFileDrop = value;
  ExecuteJS(QStringLiteral("window.allowFileDrop = ") + boolText(value) + QStringLiteral(";"), false);
}

void KestovaSyntaxEditor::FileDropCaption(const QString& value) {
  mFileDropCaption = value;
  ExecuteJS(QStringLiteral("window.fdCaption = '") + EscapeString(value) + QStringLiteral("';"), false);
}

void KestovaSyntaxEditor::FileDropCaptionWorking(const QString& value) {
  mFileDropCaptionWorking = value;
  ExecuteJS(QStringLiteral("window.fdWorking = '") + EscapeString(value) + QStringLiteral("';"), false);
}

void KestovaSyntaxEditor::FontFamily(const QString& value) {
  mFontFamily = value;
  fw::JSONItem option;
  option.Compact(true);
  option.Value(QStringLiteral("fontFamily"), value);
  ExecuteJS(QStringLiteral("editor.setOptions(") + option.ToString() + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::FontSize(int64_t value) {
  mFontSize = value;
  ExecuteJS(QStringLiteral("editor.setFontSize(") + number(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::Mode(Modes value) {
  mMode = value;
  ExecuteJS(QStringLiteral("window.editor.getSession().setMode('ace/mode/") + ModeToString() + QStringLiteral("');"),
            false);
}

void KestovaSyntaxEditor::ModeName(const QString& value) {
  mModeName = value;
  updateCustomMode();
}

void KestovaSyntaxEditor::PrintMarginColumn(int64_t value) {
  mPrintMarginColumn = value;
  ExecuteJS(QStringLiteral("editor.setPrintMarginColumn(") + number(value) + QStringLiteral(");"), false);
}

int64_t KestovaSyntaxEditor::SelLength() { return mSelLength; }

void KestovaSyntaxEditor::SelLength(int64_t value) {
  mSelLength = value;
  UpdateSelPos();
}

int64_t KestovaSyntaxEditor::SelStart() { return mSelStart; }

void KestovaSyntaxEditor::SelStart(int64_t value) {
  mSelStart = value;
  UpdateSelPos();
}

QString KestovaSyntaxEditor::SelText() {
  if (!isReady()) return {};
  mSelText = ExecuteJavaScriptSync(QStringLiteral("window.editor.getSelectedText();"));
  return mSelText;
}

void KestovaSyntaxEditor::SelText(const QString& value) {
  mSelText = value;
  if (isReady()) {
    ExecuteJS(QStringLiteral("window.editor.getSession().replace(window.editor.getSelection().getRange(), '") +
                  EscapeString(value) + QStringLiteral("');"),
              false);
  }
}

void KestovaSyntaxEditor::ShowFoldWidgets(bool value) {
  mShowFoldWidgets = value;
  ExecuteJS(QStringLiteral("editor.setShowFoldWidgets(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::ShowGutter(bool value) {
  mShowGutter = value;
  ExecuteJS(QStringLiteral("window.editor.renderer.setShowGutter(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::ShowInvisibles(bool value) {
  mShowInvisibles = value;
  ExecuteJS(QStringLiteral("editor.setShowInvisibles(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::ShowPrintMargin(bool value) {
  mShowPrintMargin = value;
  ExecuteJS(QStringLiteral("editor.setShowPrintMargin(") + boolText(value) + QStringLiteral(");"), false);
}

void KestovaSyntaxEditor::TabSize(int64_t value) {
  mTabSize = value;
  ExecuteJS(QStringLiteral("window.editor.getSession().setTabSize(") + number(value) + QStringLiteral(");"), false);
}

QString KestovaSyntaxEditor::Text() {
  if (!isReady()) return {};
  const QString value = ExecuteJavaScriptSync(QStringLiteral("window?.editor?.getValue();"));
  if (value.isEmpty()) return mContent;
  mContent = value;
  Lines = platformLineEnds(value).split(QLatin1Char('\n'));
  return mContent;
}

void KestovaSyntaxEditor::Text(const QString& value) {
  mContent = value;
  if (isReady()) {
    ExecuteJS(QStringList{QStringLiteral("window.settingValue = true;"),
                          QStringLiteral("window.editor.setValue('") + EscapeString(value) + QStringLiteral("');"),
                          QStringLiteral("window.settingValue = false;")});
  }
}

void KestovaSyntaxEditor::Theme(Themes value) {
  mTheme = value;
  ExecuteJS(QStringLiteral("window.editor.setTheme('ace/theme/") + ThemeToString(value) + QStringLiteral("');"), false);
}

void KestovaSyntaxEditor::ThemeName(const QString& value) {
  mThemeName = value;
  updateCustomTheme();
}

void KestovaSyntaxEditor::UseSoftTabs(bool value) {
  mUseSoftTabs = value;
  ExecuteJS(QStringLiteral("window.editor.getSession().setUseSoftTabs(") + boolText(value) + QStringLiteral(");"),
            false);
}

void KestovaSyntaxEditor::WordWrap(bool value) {
  mWordWrap = value;
  if (isReady()) {
    ExecuteJS(QStringLiteral("window.editor.getSession().setUseWrapMode(") + boolText(value) + QStringLiteral(");"),
              false);
  }
}

// ---------------------------------------------------------------------------
// Custom modes and themes
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::AddMode(const QString& name, const QString& script) {
  if (name.isEmpty() || script.isEmpty()) return;
  if (modeCustomScripts && modeCustomScripts->HasKey(name)) return;
  if (!modeCustomScripts) modeCustomScripts = fw::New<fw::Dictionary>();
  modeCustomScripts->Value(name, script);
  if (isReady()) ExecuteJS(script, false);
  if (!mModeName.isEmpty() && mMode == Modes::Custom) updateCustomMode();
}

void KestovaSyntaxEditor::AddTheme(const QString& name, const QString& script) {
  if (name.isEmpty() || script.isEmpty()) return;
  if (themeCustomScripts && themeCustomScripts->HasKey(name)) return;
  if (!themeCustomScripts) themeCustomScripts = fw::New<fw::Dictionary>();
  themeCustomScripts->Value(name, script);
  if (isReady()) ExecuteJS(script, false);
  if (!mThemeName.isEmpty() && mTheme == Themes::Custom) updateCustomTheme();
}

void KestovaSyntaxEditor::updateCustomMode() {
  if (mModeName.isEmpty() || mMode != Modes::Custom) return;
  if (!modeCustomScripts || !modeCustomScripts->HasKey(mModeName)) return;
  // The name goes into a quoted script string: escaped, so a quote in it
  // cannot end the string.
  ExecuteJS(modeCustomScripts->Value(mModeName).StringValue() +
                QStringLiteral("window.editor.getSession().setMode('ace/mode/") + EscapeString(mModeName) +
                QStringLiteral("');"),
            false);
}

void KestovaSyntaxEditor::updateCustomTheme() {
  if (mThemeName.isEmpty() || mTheme != Themes::Custom) return;
  if (!themeCustomScripts || !themeCustomScripts->HasKey(mThemeName)) return;
  ExecuteJS(QStringLiteral("window.editor.setTheme('ace/theme/") + EscapeString(mThemeName) + QStringLiteral("');"),
            false);
}

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::UpdateSelPos() {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("var doc = window.editor.getSession().getDocument();"
                           "var start = doc.indexToPosition(") +
                number(mSelStart) + QStringLiteral(", 0);var end = doc.indexToPosition(") +
                number(mSelStart + mSelLength) +
                QStringLiteral(", 0);var Range = ace.require('ace/range').Range;"
                               "window.editor.selection.setSelectionRange(new Range(start.row, start.column, "
                               "end.row, end.column));"),
            false);
}

void KestovaSyntaxEditor::InsertText(const QString& text) {
  if (isReady())
    ExecuteJS(QStringLiteral("window.editor.insert('") + EscapeString(text) + QStringLiteral("');"), false);
}

void KestovaSyntaxEditor::Indent() {
  if (isReady()) ExecuteJS(QStringLiteral("window.editor.indent();"), false);
}

bool KestovaSyntaxEditor::IsBreakpoint(int64_t row) const {
  return std::find(Breakpoints.begin(), Breakpoints.end(), row) != Breakpoints.end();
}

void KestovaSyntaxEditor::InternalAddBreakpoint(int64_t row) {
  if (!IsBreakpoint(row)) Breakpoints.push_back(row);
}

void KestovaSyntaxEditor::InternalRemoveBreakpoint(int64_t row) {
  const auto it = std::find(Breakpoints.begin(), Breakpoints.end(), row);
  if (it != Breakpoints.end()) Breakpoints.erase(it);
}

void KestovaSyntaxEditor::Copy() {
  if (focusOnSearch) {
    ExecuteJS(QStringLiteral("copyFocusedElement();"), false);
    return;
  }
  fw::Clipboard clipboard;
  clipboard.Text(mSelText);
}

void KestovaSyntaxEditor::Cut() {
  if (focusOnSearch) {
    ExecuteJS(QStringLiteral("cutFocusedElement();"), false);
    return;
  }
  const QString text = SelText();
  {
    fw::Clipboard clipboard;
    clipboard.Text(text);
  }
  SelText(QString());
}

void KestovaSyntaxEditor::Delete() { SelText(QString()); }

void KestovaSyntaxEditor::Paste() {
  if (!isReady()) return;
  const QString text = EscapeString(fw::Clipboard().Text());
  ExecuteJS(QStringLiteral("var el = document.activeElement;"
                           "if (el && el.className == 'ace_search_field') {"
                           "var s = el.selectionStart, e = el.selectionEnd;"
                           "el.value = el.value.substring(0, s) + '") +
                text +
                QStringLiteral("' + el.value.substring(e);"
                               "el.selectionStart = el.selectionEnd = s + '") +
                text +
                QStringLiteral("'.length;"
                               "} else {"
                               "window.editor.getSession().replace(window.editor.getSelection().getRange(), '") +
                text + QStringLiteral("');}"),
            false);
}

void KestovaSyntaxEditor::Undo() {
  if (!isReady()) return;
  if (focusOnSearch) {
    ExecuteJS(QStringLiteral("var el = document.activeElement;"
                             "if (el && el.undoManager) {el.undoManager.undo();} else {document.execCommand('undo');}"),
              false);
    return;
  }
  if (!mCanUndo) return;
  ExecuteJS(QStringLiteral("window.editor.getSession().getUndoManager().undo(true);"), false);
  mCanRedo = true;
}

void KestovaSyntaxEditor::Redo() {
  if (!isReady()) return;
  if (focusOnSearch) {
    ExecuteJS(QStringLiteral("var el = document.activeElement;"
                             "if (el && el.undoManager) {el.undoManager.redo();} else {document.execCommand('redo');}"),
              false);
    return;
  }
  if (!mCanRedo) return;
  ExecuteJS(QStringLiteral("window.editor.getSession().getUndoManager().redo(true);"), false);
  mCanUndo = true;
}

void KestovaSyntaxEditor::SelectAll() {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("var el = document.activeElement;"
                           "if (el && el.className == 'ace_search_field') {el.select();} else "
                           "{window.editor.selectAll();}"),
            false);
}

void KestovaSyntaxEditor::ShowFind() {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("ace.config.loadModule('ace/ext/searchbox', function(e) {e.Search(editor);"
                           "var field = document.querySelector('.ace_search_field');"
                           "if (field) {field.addEventListener('focus', function() "
                           "{window.triggerServerEvent('focusShift', [true]);});}});"),
            false);
}

void KestovaSyntaxEditor::ShowReplace() {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("ace.config.loadModule('ace/ext/searchbox', function(e) {e.Search(editor, true);});"),
            false);
}

void KestovaSyntaxEditor::ShowGotoLine(const QString& prompt) {
  if (!isReady()) return;
  ExecuteJS(QStringLiteral("line = parseInt(prompt('") + EscapeString(prompt) + QStringLiteral("'), 10);") +
                QStringLiteral("if (!isNaN(line)) {editor.gotoLine(line);}"),
            false);
}

// ---------------------------------------------------------------------------
// Page messages
// ---------------------------------------------------------------------------

void KestovaSyntaxEditor::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  bool handled = false;
  QString problem;
  try {
    handled = dispatch(name, content);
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

bool KestovaSyntaxEditor::dispatch(const QString& rawName, const fw::Ref<fw::JSONItem>& content) {
  const QString name = rawName.toLower();
  const bool isArray = content && content->IsArray();
  const int count = isArray ? content->Count() : 0;
  auto needs = [&](int n) { return isArray && count >= n; };
  auto at = [&](int i) { return content->ValueAt(i); };

  if (name == QLatin1String("tohtml")) return true;
  if (name == QLatin1String("changefold")) {
    if (!needs(2)) return false;
    const QString action = at(0).StringValue();
    fw::JSONItem range(at(1).StringValue());
    if (!range.HasKey(QStringLiteral("start")) || !range.HasKey(QStringLiteral("end"))) return false;
    const fw::Ref<fw::JSONItem> start = range.Child(QStringLiteral("start"));
    const fw::Ref<fw::JSONItem> end = range.Child(QStringLiteral("end"));
    if (!start || !end || !start->HasKey(QStringLiteral("row")) || !end->HasKey(QStringLiteral("row"))) return false;
    const int64_t startRow = start->Value(QStringLiteral("row")).IntegerValue();
    const int64_t endRow = end->Value(QStringLiteral("row")).IntegerValue();
    if (action.compare(QLatin1String("add"), Qt::CaseInsensitive) == 0)
      FoldAdded(startRow, endRow);
    else
      FoldRemoved(startRow, endRow);
    return true;
  }
  if (name == QLatin1String("isdirty")) {
    if (!isArray || count != 1) return false;
    if (at(0).BooleanValue()) mIsDirty = true;
    return true;
  }
  if (name == QLatin1String("loadingfile")) {
    loadingFile = true;
    if (dragTimer) dragTimer->RunMode(fw::Timer::RunModes::Off);
    return true;
  }
  if (name == QLatin1String("dragenter")) {
    if (!dragTimer) {
      dragTimer = fw::New<fw::Timer>();
      dragTimer->RunMode(fw::Timer::RunModes::Off);
      dragTimer->Period(100);
      dragTimer->Action.AddHandler([this] { dragTimer_Action(); });
    }
    dragTimer->RunMode(fw::Timer::RunModes::Multiple);
    return true;
  }
  if (name == QLatin1String("filedrop")) {
    if (!needs(2)) return false;
    const QString fileName = at(0).StringValue();
    const QString contents = at(1).StringValue();
    FileDropped(fileName, contents);
    loadingFile = false;
    if (dragTimer) dragTimer->RunMode(fw::Timer::RunModes::Off);
    ExecuteJS(QStringLiteral("hideDropZone();"), false);
    return true;
  }
  if (name == QLatin1String("textdrop")) {
    bool ok = isArray;
    if (ok) {
      for (int i = 0; i < count; ++i) {
        const QString text = at(i).StringValue();
        if (!IsEventImplemented(TextDropped) || TextDropped(text)) InsertText(text);
      }
    }
    if (dragTimer) dragTimer->RunMode(fw::Timer::RunModes::Off);
    ExecuteJS(QStringLiteral("hideDropZone();"), false);
    return ok;
  }
  if (name == QLatin1String("forcopy")) {
    if (!needs(1)) return false;
    fw::Clipboard clipboard;
    clipboard.Text(platformLineEnds(at(0).StringValue()));
    return true;
  }
  if (name == QLatin1String("change")) {
    if (!needs(1)) return false;
    const QString text = decodeBase64Text(at(0).StringValue());
    if (text.compare(mContent, Qt::CaseSensitive) != 0) {
      mContent = text;
      Lines = platformLineEnds(text).split(QLatin1Char('\n'));
      mIsDirty = false;
      Change();
    }
    return true;
  }
  // A blur in the page changes nothing: the view's own focus-lost
  // notification reports the loss, once.
  if (name == QLatin1String("blur")) return true;
  if (name == QLatin1String("focus")) {
    hasFocus = true;
    fw::DesktopUIControl::SetFocus();
    return true;
  }
  if (name == QLatin1String("focusshift")) {
    if (!needs(1)) return false;
    focusOnSearch = at(0).BooleanValue();
    return true;
  }
  if (name == QLatin1String("historystate")) {
    if (!needs(2)) return false;
    const bool undo = at(0).BooleanValue();
    const bool redo = at(1).BooleanValue();
    mCanUndo = undo;
    mCanRedo = redo;
    return true;
  }
  if (name == QLatin1String("selectionstate")) {
    if (isCheckingFold) return true;
    if (!needs(2)) return false;
    const int64_t start = at(0).IntegerValue();
    const int64_t length = at(1).IntegerValue() - start;
    if (start != mSelStart || length != mSelLength) {
      mSelStart = start;
      mSelLength = length;
      SelChange();
    }
    return true;
  }
  if (name == QLatin1String("seltextchange")) {
    if (isCheckingFold) return true;
    if (!needs(1)) return false;
    const QString text = decodeBase64Text(at(0).StringValue());
    if (text.compare(mSelText, Qt::CaseSensitive) != 0) {
      mSelText = text;
      SelChange();
    }
    return true;
  }
  if (name == QLatin1String("addbreakpoint")) {
    if (!needs(1)) return false;
    const int64_t row = at(0).IntegerValue();
    InternalAddBreakpoint(row);
    BreakpointAdded(row);
    return true;
  }
  if (name == QLatin1String("clearbreakpoint")) {
    if (!needs(1)) return false;
    const int64_t row = at(0).IntegerValue();
    InternalRemoveBreakpoint(row);
    BreakpointRemoved(row);
    return true;
  }
  if (name == QLatin1String("changebreakpoint")) {
    if (!needs(1)) return false;
    const int64_t row = at(0).IntegerValue();
    if (IsBreakpoint(row)) {
      InternalRemoveBreakpoint(row);
      BreakpointRemoved(row);
    } else {
      InternalAddBreakpoint(row);
      BreakpointAdded(row);
    }
    return true;
  }
  if (name == QLatin1String("cursorpos")) {
    if (!needs(2)) return false;
    const int64_t line = at(0).IntegerValue();
    const int64_t column = at(1).IntegerValue();
    mCurrentLine = line;
    mCurrentColumn = column;
    return true;
  }
  if (name == QLatin1String("tabpress")) {
    if (mMode == Modes::PHP || mMode == Modes::HTML) Indent();
    return true;
  }
  // Messages of other names are not the editor's: nothing to do.
  return true;
}

void KestovaSyntaxEditor::dragTimer_Action() {
  const QPoint p = mapFromGlobal(QCursor::pos());
  const bool over = isVisible() && p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
  if (!over && !loadingFile) ExecuteJS(QStringLiteral("hideDropZone();"), false);
}
