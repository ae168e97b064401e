/*
 * Assembles the editor page's style, library and script texts from embedded resource files.
 * Library texts nest: AceLibrary joins the Ace files, LibraryBlock puts jQuery before them in a
 * script element, and PageHead adds the style rules and the worker sources. The functions that
 * return a reference build their value on the first call and keep it in a function-local static,
 * so later calls cost nothing and the reference stays valid until the program ends. DropZoneScript
 * returns a new string because its text depends on the argument.
 */
#include "webcontrols/syntaxeditor/KestovaSyntaxEditorPage.h"

#include "webcontrols/assets/Assets.h"

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initSyntaxEditorAssets() { Q_INIT_RESOURCE(kestova_syntaxeditor_assets); }

namespace kestova::syntaxeditor {

namespace {

// A file of the editor's own resources: a pinned library or its page code.
QString resource(const QString& name) {
  // A static initialiser runs once, even with several threads, so registration is finished before
  // the first read below. The comma expression only gives the void call a value to store.
  static const bool ready = (initSyntaxEditorAssets(), true);
  (void)ready;
  return assets::Resource(QStringLiteral("syntaxeditor"), name);
}

QString library(const QString& name) { return resource(name + QStringLiteral(".js")); }

// A page file written one script piece per line: its lines joined with
// nothing between them, empty lines and whole-line comments left out.
QString pieces(const QString& name) {
  QString out;
  // Lines "a();", "", "// note", "b();" give "a();b();". With no line breaks left, each piece
  // needs its own semicolons, and a comment at the end of a code line would swallow everything
  // after it.
  for (const QString& line : resource(name).split(QLatin1Char('\n'))) {
    const QString code = line.trimmed();
    if (code.isEmpty() || code.startsWith(QLatin1String("//"))) continue;
    out += line;
  }
  return out;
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

// Bare names: AceLibrary adds the "theme-" prefix here and "mode-" for the modes, so each entry
// must match a resource file.
const char* const kThemes[] = {
    "ambiance", "chaos", "chrome", "clouds", "clouds_midnight", "cobalt", "crimson_editor", "dawn", "dreamweaver",
    "eclipse", "github", "idle_fingers", "iplastic", "katzenmilch", "kr_theme", "kuroir", "merbivore",
    "merbivore_soft", "mono_industrial", "monokai", "pastel_on_dark", "solarized_dark", "solarized_light",
    "sqlserver", "terminal", "textmate", "tomorrow", "tomorrow_night", "tomorrow_night_blue",
    "tomorrow_night_bright", "tomorrow_night_eighties", "twilight", "vibrant_ink", "xcode"};

// Full file names without ".js", because this list mixes two prefixes.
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
  // A first guess only: 1600 characters reserve 1702, and the string still grows if more need
  // escaping.
  out.reserve(text.size() + text.size() / 16 + 2);
  out += QLatin1Char('"');
  // One pass over the UTF-16 units, so backslashes added by an escape are never escaped again and
  // surrogate pairs pass through whole.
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
      // U+2028 and U+2029 end a line in older JavaScript engines and would break the literal
      // there.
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

}  // namespace

const QStringList& WorkerNames() {
  // Each name serves twice in PageHead: as the key handed to the page and as the file name
  // "worker-<name>.js".
  static const QStringList names = {QStringLiteral("coffee"),     QStringLiteral("css"),  QStringLiteral("html"),
                                    QStringLiteral("javascript"), QStringLiteral("json"), QStringLiteral("lua"),
                                    QStringLiteral("php"),        QStringLiteral("xml"),  QStringLiteral("xquery")};
  return names;
}

const QString& AceLibrary() {
  static const QString text = [] {
    QStringList parts;
    // The core goes first: the files after it register themselves through the loader it defines.
    parts << library(QStringLiteral("ace"));
    for (const char* m : kModes) parts << library(QStringLiteral("mode-") + QLatin1String(m));
    for (const char* t : kThemes) parts << library(QStringLiteral("theme-") + QLatin1String(t));
    for (const char* e : kExtras) parts << library(QLatin1String(e));
    // The line break keeps a file that ends in a line comment from hiding the start of the next.
    return parts.join(QLatin1Char('\n'));
  }();
  return text;
}

const QString& LibraryBlock() {
  // These texts go in unescaped, unlike the workers, so none of them may contain a closing script
  // tag.
  static const QString text = QStringLiteral("<script>") + assets::Text(QStringLiteral("jquery/jquery.min.js")) +
                              QStringLiteral("\n") + AceLibrary() + QStringLiteral("\n</script>");
  return text;
}

const QString& PageHead() {
  static const QString text = [] {
    QString workers;
    for (const QString& name : WorkerNames()) {
      if (!workers.isEmpty()) workers += QLatin1Char(',');
      // Builds "coffee":"...","css":"..." and so on. The sources travel as string data, so the
      // page does not run them while loading.
      workers +=
          QLatin1Char('"') + name + QStringLiteral("\":") + scriptLiteral(library(QStringLiteral("worker-") + name));
    }
    // The call follows workers.js in the same script element with no separator, so that file must
    // end in a complete statement.
    return QStringLiteral("<style>") + resource(QStringLiteral("syntaxeditor.css")) + QStringLiteral("</style>\n") +
           LibraryBlock() + QStringLiteral("<script>") + resource(QStringLiteral("workers.js")) +
           QStringLiteral("kestovaEmbedWorkers({") + workers + QStringLiteral("});</script>");
  }();
  return text;
}

QString DropZoneScript(qint64 maxFileBytes) {
  // Only the file text is kept; the call is appended anew each time, so 1048576 ends the script
  // with "window.kestovaDropZone(1048576);".
  static const QString definition = resource(QStringLiteral("dropzone.js"));
  return definition + QStringLiteral("window.kestovaDropZone(") + QString::number(maxFileBytes) + QStringLiteral(");");
}

const QString& ListenerScript() {
  static const QString text = [] {
    // The cursor listener is the selection listener under the other event.
    const QString selection = pieces(QStringLiteral("selection.js"));
    // The replacement works on a copy, since replace changes its string in place. It matches the
    // event name with its single quotes, so selection.js must keep that spelling or both listeners
    // would hang on the same event.
    return pieces(QStringLiteral("listeners.js")) + selection +
           QString(selection).replace(QStringLiteral("'changeSelection'"), QStringLiteral("'changeCursor'")) +
           pieces(QStringLiteral("helpers.js"));
  }();
  return text;
}

const QString& BoundedCountScript() {
  // Taken whole, not through pieces(), so its line breaks and comments stay.
  static const QString script = resource(QStringLiteral("bounded-count.js"));
  return script;
}

}  // namespace kestova::syntaxeditor
