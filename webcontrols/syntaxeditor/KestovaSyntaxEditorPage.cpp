#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include "webcontrols/assets/Assets.h"

#include <QFile>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initSyntaxEditorAssets() { Q_INIT_RESOURCE(kestova_syntaxeditor_assets); }

namespace kestova::syntaxeditor {

namespace {

QString library(const QString& name) {
  static const bool ready = (initSyntaxEditorAssets(), true);
  (void)ready;
  QFile f(QStringLiteral(":/syntaxeditor/") + name + QStringLiteral(".js"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// clang-format off
const char* const kModes[] = {
    "abap", "abc", "actionscript", "ada", "apache_conf", "applescript", "asciidoc", "assembly_x86", "autohotkey",
    "batchfile", "bro", "c9search", "c_cpp", "cirru", "clojure", "cobol", "coffee", "coldfusion", "csharp", "css",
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

const char* const kThemes[] = {
    "ambiance", "chaos", "chrome", "clouds", "clouds_midnight", "cobalt", "crimson_editor", "dawn", "dreamweaver",
    "eclipse", "github", "idle_fingers", "iplastic", "katzenmilch", "kr_theme", "kuroir", "merbivore",
    "merbivore_soft", "mono_industrial", "monokai", "pastel_on_dark", "solarized_dark", "solarized_light",
    "sqlserver", "terminal", "textmate", "tomorrow", "tomorrow_night", "tomorrow_night_blue",
    "tomorrow_night_bright", "tomorrow_night_eighties", "twilight", "vibrant_ink", "xcode"};

const char* const kExtras[] = {
    "ext-beautify", "ext-chromevox", "ext-elastic_tabstops_lite", "ext-emmet", "ext-error_marker",
    "ext-keybinding_menu", "ext-language_tools", "ext-linking", "ext-modelist", "ext-old_ie", "ext-searchbox",
    "ext-settings_menu", "ext-spellcheck", "ext-split", "ext-static_highlight", "ext-statusbar", "ext-textarea",
    "ext-themelist", "ext-whitespace", "keybinding-emacs", "keybinding-vim"};
// clang-format on

// A script text as a JSON string literal that may stand in a page's own
// <script> element ("<" escaped, so no "</script>" ends it early).
QString scriptLiteral(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 16 + 2);
  out += QLatin1Char('"');
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '"':
        out += QStringLiteral("\\\"");
        break;
      case '\\':
        out += QStringLiteral("\\\\");
        break;
      case '\n':
        out += QStringLiteral("\\n");
        break;
      case '\r':
        out += QStringLiteral("\\r");
        break;
      case '<':
        out += QStringLiteral("\\u003c");
        break;
      case 0x2028:
        out += QStringLiteral("\\u2028");
        break;
      case 0x2029:
        out += QStringLiteral("\\u2029");
        break;
      default:
        out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

const char* kStyle =
    "<style>.ace_gutter-cell.ace_breakpoint{\r\n"
    "    background: rgba(255, 0, 0, 0.35); \r\n"
    "}#dropzone {\n"
    "  box-sizing: border-box;\n"
    "  display: none;\n"
    "  position: fixed;\n"
    "  width: 100%;\n"
    "  height: 100%;\n"
    "  left: 0;\n"
    "  top: 0;\n"
    "  z-index: 99998;\n"
    "  background: rgba(0, 0, 0, 0.8);\n"
    "  border: 11px dashed rgba(96, 167, 220, 0.8);\n"
    "  line-height: 100%;\n"
    "}\n"
    "\n"
    "#dropzone-caption {\n"
    "  color: #fff;\n"
    "  font-weight: 400;\n"
    "  margin: 0;\n"
    "  position: absolute;\n"
    "  top: 50%;\n"
    "  left: 50%;\n"
    "  transform: translate(-50%, -50%);\n"
    "  font-family: Verdana;\n"
    "}\n"
    "\n"
    "#dropzone-overlay {\n"
    "  left: 0;\n"
    "  top: 0;\n"
    "  width: 100%;\n"
    "  height: 100%;\n"
    "  position: fixed;\n"
    "}</style>";

}  // namespace

const QStringList& WorkerNames() {
  static const QStringList names = {QStringLiteral("coffee"),     QStringLiteral("css"),  QStringLiteral("html"),
                                    QStringLiteral("javascript"), QStringLiteral("json"), QStringLiteral("lua"),
                                    QStringLiteral("php"),        QStringLiteral("xml"),  QStringLiteral("xquery")};
  return names;
}

const QString& AceLibrary() {
  static const QString text = [] {
    QStringList parts;
    parts << library(QStringLiteral("ace"));
    for (const char* m : kModes) parts << library(QStringLiteral("mode-") + QLatin1String(m));
    for (const char* t : kThemes) parts << library(QStringLiteral("theme-") + QLatin1String(t));
    for (const char* e : kExtras) parts << library(QLatin1String(e));
    return parts.join(QLatin1Char('\n'));
  }();
  return text;
}

const QString& LibraryBlock() {
  static const QString text = QStringLiteral("<script>") + assets::Text(QStringLiteral("jquery/jquery.min.js")) +
                              QStringLiteral("\n") + AceLibrary() + QStringLiteral("\n</script>");
  return text;
}

const QString& PageHead() {
  static const QString text = [] {
    // A page loaded from a file may neither start workers from files nor
    // import blob: scripts into them: Ace's worker (itself a blob:) imports
    // the embedded script as a data: address, made when the worker starts.
    QString workers = QStringLiteral("<script>(function() {var w = {");
    bool first = true;
    for (const QString& name : WorkerNames()) {
      if (!first) workers += QLatin1Char(',');
      first = false;
      workers +=
          QLatin1Char('"') + name + QStringLiteral("\":") + scriptLiteral(library(QStringLiteral("worker-") + name));
    }
    workers += QStringLiteral(
        "};var net = ace.require('ace/lib/net');var qualify = net.qualifyURL;"
        "net.qualifyURL = function(url) {var m = /^kestova-worker:(\\w+)$/.exec(url);"
        "if (m && Object.prototype.hasOwnProperty.call(w, m[1])) {"
        "return 'data:application/javascript;base64,' + btoa(unescape(encodeURIComponent(w[m[1]])));}"
        "return qualify.apply(this, arguments);};"
        "for (var k in w) {ace.config.setModuleUrl('ace/mode/' + k + '_worker', 'kestova-worker:' + k);}})();"
        "</script>");
    return QLatin1String(kStyle) + QStringLiteral("\n") + LibraryBlock() + workers;
  }();
  return text;
}

QString DropZoneScript(qint64 maxFileBytes) {
  return QStringLiteral(
             "window.dropZone = document.getElementById('dropzone');"
             "window.dropZoneOverlay = document.getElementById('dropzone-overlay');"
             "window.dropZoneLabel = document.getElementById('dropzone-caption');"
             "window.fdCaption = \"Drop file here to load\";"
             "window.fdWorking = \"Loading file...\";"
             "window.showDropZone = function() {dropZoneLabel.innerHTML = window.fdCaption;"
             "dropZone.style.display = 'block';};"
             "window.hideDropZone = function() {dropZone.style.display = 'none';};"
             "window.allowDrag = function(e) {if (window.allowFileDrop === true) {e.preventDefault();"
             "e.dataTransfer.dropEffect = 'copy';}};"
             "window.handleDrop = function(e) {"
             "e.preventDefault();"
             "var items = e.dataTransfer ? e.dataTransfer.items : [];"
             "for (var i = 0; i < items.length; i++) {"
             "var item = items[i];"
             "if (item.kind == 'file') {"
             "var file = item.getAsFile();"
             // A file too large to go over the bridge is refused whole.
             "if (file && file.size > %1) {hideDropZone(); continue;}"
             "triggerServerEvent('loadingfile', []);"
             "dropZoneLabel.innerHTML = window.fdWorking;"
             "if (file) {"
             "var reader = new FileReader();"
             "reader.onload = (function(f) {return function(ev) {"
             "triggerServerEvent('fileDrop', [f.name, ev.target.result]);};})(file);"
             "reader.readAsText(file);"
             "}"
             "} else if (item.kind == 'string') {"
             "triggerServerEvent('textDrop', [e.dataTransfer.getData('text/plain')]);"
             "}"
             "}"
             "};"
             "window.addEventListener('dragenter', function(e) {if (window.allowFileDrop === true) {"
             "triggerServerEvent('dragenter', []);showDropZone();}});"
             "dropZone.addEventListener('dragenter', allowDrag);"
             "dropZone.addEventListener('dragover', allowDrag);"
             "dropZoneOverlay.addEventListener('dragleave', function(e) {"
             // The element the pointer moves to; none when it leaves the page.
             "var dropElement = $(e.relatedTarget || null);"
             "if (!(dropElement.parents().length > 0)) {hideDropZone();}"
             "});"
             "dropZoneOverlay.addEventListener('drop', handleDrop);"
             "dropZoneLabel.addEventListener('drop', handleDrop);")
      .arg(maxFileBytes);
}

const QString& ListenerScript() {
  static const QString text = [] {
    const QString history = QStringLiteral(
        "window.triggerServerEvent('historystate',[window.editor.getSession().getUndoManager().hasUndo(),"
        "window.editor.getSession().getUndoManager().hasRedo()]);");
    const QString selectionBody = QStringLiteral(
        "  if (selectionTimer) clearTimeout(selectionTimer);"
        "  selectionTimer = setTimeout(function() {"
        "    var selRange = window.editor.selection.getRange();"
        "    window.triggerServerEvent('cursorPos',[selRange.start.row,selRange.start.column]);"
        "    window.triggerServerEvent('selectionstate',window.rangeToCharPos(selRange));"
        "    var dataString = btoa(unescape(encodeURIComponent(window.editor.getSelectedText())));"
        "    window.triggerServerEvent('seltextchange',[dataString]);"
        "  }, 100);"
        "});");
    return QStringLiteral(
               "window.editor.commands.bindKeys({'ctrl-,':null});"
               "window.editor.commands.bindKeys({'command-,':null});"
               "window.editor.on('blur', function() {window.triggerServerEvent('blur',[]);") +
           history + QStringLiteral("});") +
           QStringLiteral(
               "window.editor.on('focus', function() {var selRange = editor.selection.getRange();"
               "window.triggerServerEvent('cursorPos',[selRange.start.row,selRange.start.column]);"
               "window.triggerServerEvent('focus',[]);") +
           history + QStringLiteral("});") +
           QStringLiteral(
               "window.editor.on('change', function(e) {"
               "  if (!window.settingValue) {"
               "    triggerServerEvent('isDirty', [true]);"
               "  }"
               "  var theManager = window.editor.getSession().getUndoManager();"
               "  var hasUndo = theManager.hasUndo();"
               "  var hasRedo = theManager.hasRedo();"
               "  window.triggerServerEvent('historystate',[hasUndo,hasRedo]);"
               "  if(window.changeTimer) {clearTimeout(window.changeTimer);window.changeTimer = null;}"
               "  if(!window.changeTimer && !window.settingValue) {"
               "    window.changeTimer = setTimeout(function() {"
               "      try {"
               "        var dataString = btoa(unescape(encodeURIComponent(window.editor.getValue())));"
               "        triggerServerEvent('change', [dataString]);"
               "      } catch(e) {"
               "        console.log('Error sending data: ' + e.message);"
               "      }"
               "      window.changeTimer = null;"
               "    }, 1000);"
               "  }"
               "});"
               "editor.session.on('changeFold', function(e) {"
               "  triggerServerEvent('changeFold', [e.action, JSON.stringify(e.data.range)]);"
               "});"
               "window.editor.on('paste', function(e) {"
               "var theManager = window.editor.getSession().getUndoManager();"
               "var hasUndo = theManager.hasUndo();"
               "var hasRedo = theManager.hasRedo();"
               "window.triggerServerEvent('historystate',[hasUndo,hasRedo]);"
               "});"
               "var selectionTimer;"
               "window.editor.on('changeSelection', function() {") +
           selectionBody + QStringLiteral("window.editor.on('changeCursor', function() {") + selectionBody +
           QStringLiteral(
               "window.editor.on('guttermousedown', function(e) {"
               "if( e.domEvent.button > 1 ) { return; }"
               "var target = e.domEvent.target; "
               "if (target.className.indexOf('ace_gutter-cell') == -1) return; "
               "if (!editor.isFocused()) return; "
               "if (e.clientX > 25 + target.getBoundingClientRect().left) return;"
               "var row = e.getDocumentPosition().row;"
               "var breakpoints = e.editor.session.getBreakpoints(row, 0);"
               "if(breakpoints[row] == null) {"
               "e.editor.session.setBreakpoint(row);"
               "window.triggerServerEvent('addBreakpoint', [row]);"
               "} else {"
               "e.editor.session.clearBreakpoint(row);"
               "window.triggerServerEvent('clearBreakpoint', [row]);"
               "}"
               "e.stop();"
               "});"
               "$(window.editor.container).keyup(function(e) {"
               "var mode = editor.getSession().getMode().$id;"
               "mode = mode.substr(mode.lastIndexOf('/') + 1);"
               "if(mode == 'php' || mode == 'html') {"
               "if (e.keyCode == 9 && !e.shiftKey) {"
               "e.preventDefault();"
               "e.stopImmediatePropagation();"
               "window.editor.indent();"
               "}"
               "}"
               "});"
               "window.rangeToCharPos = function(range) {"
               "var r = window.editor.selection.getRange();"
               "var doc = window.editor.getSession().getDocument();"
               "return [doc.positionToIndex(r.start), doc.positionToIndex(r.end)];"
               "};"
               "$('*').focus(function() {"
               "window.triggerServerEvent('focusShift', [this.className == 'ace_search_field']);"
               "});"
               "window.copyFocusedElement = function() {"
               "var el = document.activeElement;"
               "if (el && el.className == 'ace_search_field') {"
               "window.triggerServerEvent('forCopy', [el.value.substring(el.selectionStart, el.selectionEnd)]);"
               "}"
               "};"
               "window.cutFocusedElement = function() {"
               "var el = document.activeElement;"
               "if (el && el.className == 'ace_search_field') {"
               "window.copyFocusedElement();"
               "$(el).val(el.value.substring(0, el.selectionStart) + el.value.substring(el.selectionEnd));"
               "}"
               "};");
  }();
  return text;
}

const QString& BoundedCountScript() {
  static const QString script = QStringLiteral(
      "(function (editor) {"
      " var left = editor.navigateLeft, right = editor.navigateRight,"
      "  up = editor.navigateUp, down = editor.navigateDown;"
      " function offset(position) { return editor.session.doc.positionToIndex(position, 0); }"
      " function endOffset() {"
      "  var doc = editor.session.doc, row = doc.getLength() - 1;"
      "  return offset({row: row, column: doc.getLine(row).length}); }"
      // Every step moves at least one character, so a count of at least
      // the distance to the start (or end) ends there.
      " editor.navigateLeft = function (times) {"
      "  if (times < 0) return;"
      "  if (editor.selection.isEmpty() && times >= offset(editor.getCursorPosition()))"
      "   return editor.navigateFileStart();"
      "  return left.call(editor, times); };"
      " editor.navigateRight = function (times) {"
      "  if (times < 0) return;"
      "  if (editor.selection.isEmpty() && times >= endOffset() - offset(editor.getCursorPosition()))"
      "   return editor.navigateFileEnd();"
      "  return right.call(editor, times); };"
      " editor.navigateUp = function (times) {"
      "  if (times < 0) return;"
      "  return up.call(editor, Math.min(times, editor.session.getScreenLength())); };"
      " editor.navigateDown = function (times) {"
      "  if (times < 0) return;"
      "  return down.call(editor, Math.min(times, editor.session.getScreenLength())); };"
      "})(window.editor);");
  return script;
}

}  // namespace kestova::syntaxeditor
