// The editor's page: head (style sheets), body (hidden text area and the
// library scripts) and the three variants of the library's contents sheet.

#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/PageSanitizer.h"
#include "webcontrols/editor/KestovaEditor.h"

#include <QRegularExpression>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initEditorAssets() { Q_INIT_RESOURCE(kestova_editor_assets); }

namespace {

QString asset(const char* alias) { return kestova::assets::Text(QLatin1String(alias)); }

// A page file of the editor's own (page/ beside this file).
QString pageFile(const char* name) {
  // The comma expression registers the resources and yields true; as a static it runs on the first
  // call only, before the lookup that needs it.
  static const bool ready = (initEditorAssets(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("editor"), QLatin1String(name));
}

// One piece of a style sheet at the top level: a comment, a rule or an
// at-rule block, with the white space before it.
struct CSSPiece {
  QString text;
  bool comment = false;
};

// Cuts a sheet into pieces that, joined in order, give the input back except for white space at
// its very end. "a{b} @media x{c{d}} " gives "a{b}" and " @media x{c{d}}".
std::vector<CSSPiece> splitCSS(const QString& css) {
  std::vector<CSSPiece> pieces;
  int i = 0;
  const int n = css.size();
  while (i < n) {
    int start = i;
    while (i < n && css[i].isSpace()) ++i;
    if (i >= n) break;
    if (css.mid(i, 2) == QLatin1String("/*")) {
      const int end = css.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
      pieces.push_back({css.mid(start, i - start), true});
      continue;
    }
    // Counting the depth keeps an at-rule whole: in "@media x{c{d}}" it goes 1, 2, 1, 0, and only
    // the last brace ends the piece.
    int depth = 0;
    while (i < n) {
      const QChar c = css[i++];
      if (c == QLatin1Char('{'))
        ++depth;
      else if (c == QLatin1Char('}') && --depth <= 0)
        break;
    }
    pieces.push_back({css.mid(start, i - start), false});
  }
  return pieces;
}

// White space is folded so that a selector list spread over several lines compares equal to the
// one-line strings in contentsSheet. Without a brace the whole text comes back.
QString selectorOf(const QString& rule) { return rule.left(rule.indexOf(QLatin1Char('{'))).simplified(); }

// Editing keeps every rule of the source. Export leaves out the show-block and custom style rules.
// Inline also leaves out the comments and the selected-cell and component rules, and gets a class
// of its own.
enum class SheetKind { Editing, Export, Inline };

bool isShowBlock(const QString& selector) { return selector.contains(QLatin1String("se-show-block")); }
bool isCustomStyle(const QString& rule, const QString& selector) {
  return selector.contains(QLatin1String("__se__p-")) || selector.contains(QLatin1String("__se__t-")) ||
         rule.trimmed().startsWith(QLatin1String("@keyframes neonFlicker"));
}

// Changes declarations the rule already has and adds none. The character before the name is
// captured and put back, so "border" matches in "{border: 0;" but not in "x-border"; the colon
// keeps "border-collapse" out. The value ends before ";" or "}", which stays.
QString setDeclaration(QString rule, const QString& property, const QString& value) {
  const QRegularExpression re(QStringLiteral("(^|[;{\\s])") + QRegularExpression::escape(property) +
                              QStringLiteral("\\s*:[^;}]*"));
  rule.replace(re, QStringLiteral("\\1") + property + QStringLiteral(": ") + value);
  return rule;
}

// Takes the line break and indentation before the declaration and the semicolon after it too, so
// no blank line is left behind.
QString dropDeclaration(QString rule, const QString& property) {
  const QRegularExpression re(QStringLiteral("\\n?[ \\t]*") + QRegularExpression::escape(property) +
                              QStringLiteral("\\s*:[^;}]*;?"));
  rule.replace(re, QString());
  return rule;
}

const char* const kHeadingSizes[] = {"32px", "24px", "18px", "16px", "14px", "8px"};

// Filters first, then adjusts, then renames. The tests compare the selector as the library wrote
// it, so the order matters: a new test belongs above the renaming.
QString contentsSheet(SheetKind variant) {
  const QString source = asset("suneditor/suneditor-contents.css");
  const bool editing = variant == SheetKind::Editing;
  const QString blockMargin = editing ? QStringLiteral("1rem") : QStringLiteral("1em");
  QString out;
  for (const CSSPiece& piece : splitCSS(source)) {
    if (piece.comment) {
      if (variant != SheetKind::Inline) out += piece.text;
      continue;
    }
    QString rule = piece.text;
    const QString selector = selectorOf(rule);
    if (variant != SheetKind::Editing && (isShowBlock(selector) || isCustomStyle(rule, selector))) continue;
    if (variant == SheetKind::Inline &&
        (selector.contains(QLatin1String("se-table-selected-cell")) ||
         selector == QLatin1String(".sun-editor-editable[contenteditable=true] .se-component")))
      continue;
    if (selector == QLatin1String(".sun-editor-editable ol") || selector == QLatin1String(".sun-editor-editable ul") ||
        selector == QLatin1String(".sun-editor-editable blockquote")) {
      rule = setDeclaration(rule, QStringLiteral("margin-block-start"), blockMargin);
      rule = setDeclaration(rule, QStringLiteral("margin-block-end"), blockMargin);
    }
    for (int h = 1; h <= 6; ++h) {
      if (selector != QStringLiteral(".sun-editor-editable h%1").arg(h)) continue;
      // While editing, the heading gets a fixed size (h1 takes entry 0, 32px) and loses the
      // sheet's margins, so other styles or the browser decide them. The other two sheets keep the
      // library's size and only zero the side margins.
      if (editing) {
        rule = setDeclaration(rule, QStringLiteral("font-size"), QLatin1String(kHeadingSizes[h - 1]));
        for (const char* margin :
             {"margin-block-start", "margin-block-end", "margin-inline-start", "margin-inline-end"})
          rule = dropDeclaration(rule, QLatin1String(margin));
      } else {
        rule = setDeclaration(rule, QStringLiteral("margin-inline-start"), QStringLiteral("0px"));
        rule = setDeclaration(rule, QStringLiteral("margin-inline-end"), QStringLiteral("0px"));
      }
    }
    // Table, row and cell borders are one pixel wide while editing and zero wide in the other two
    // sheets, which therefore draw no table lines of their own.
    const QString width = editing ? QStringLiteral("1px") : QStringLiteral("0px");
    if (selector == QLatin1String(".sun-editor-editable table"))
      rule = setDeclaration(rule, QStringLiteral("border"), width + QStringLiteral(" solid rgb(204, 204, 204)"));
    else if (selector == QLatin1String(".sun-editor-editable table tr"))
      rule = setDeclaration(rule, QStringLiteral("border"), width + QStringLiteral(" solid #efefef"));
    else if (selector.startsWith(QLatin1String(".sun-editor-editable table th, .sun-editor-editable table td"))) {
      rule = setDeclaration(rule, QStringLiteral("border"), width + QStringLiteral(" solid #e1e1e1"));
      rule =
          setDeclaration(rule, QStringLiteral("padding"), editing ? QStringLiteral("0.4rem") : QStringLiteral("0.4em"));
    } else if (selector == QLatin1String(".sun-editor-editable figure figcaption"))
      rule = setDeclaration(rule, QStringLiteral("padding"),
                            editing ? QStringLiteral("1em .5rem") : QStringLiteral("1em .5em"));
    if (variant == SheetKind::Inline)
      rule.replace(QLatin1String(".sun-editor-editable"), QLatin1String(".sun-editor-inline"));
    out += rule;
  }
  if (!editing)
    out += QStringLiteral(
        "\n.sun-editor-editable .__se__float-center figure {margin: auto !important;float: none !important;}");
  return out;
}

// Every pack, whatever the locale: the start-up script picks one.
const char* const kLanguagePacks[] = {"da", "de", "en",    "es", "fr",  "he", "it", "ja", "ko",   "lv",
                                      "nl", "pl", "pt_br", "ro", "ckb", "ru", "se", "ua", "zh_cn"};

}  // namespace

// Rewrites the list in place and returns the same reference, so the caller's own object changes.
// Without keys the entries are taken as plain texts; with keys, as objects whose named values are
// rewritten, and a key that an entry lacks is not added. Nil or a non-array comes back untouched.
fw::Ref<fw::JSONItem> KestovaEditor::shownAsText(const fw::Ref<fw::JSONItem>& list,
                                                 std::initializer_list<const char*> keys) {
  if (!list || !list->IsArray()) return list;
  for (int i = 0; i < list->Count(); ++i) {
    if (keys.size() == 0) {
      list->ValueAt(i, attributeValue(list->ValueAt(i).ToString()));
      continue;
    }
    const fw::Ref<fw::JSONItem> entry = list->ChildAt(i);
    for (const char* key : keys) {
      const QString name = QLatin1String(key);
      if (entry->HasKey(name)) entry->Value(name, attributeValue(entry->Value(name).ToString()));
    }
  }
  return list;
}

// An HTML parser ends a style element at its closing tag even inside a CSS string or comment, so
// the slash gets a backslash, which a CSS string reads as the same slash. Moving on by 2 skips
// only the "<" and the slash; the name is then copied with its case kept.
QString KestovaEditor::styleElementText(const QString& css) {
  QString out;
  int from = 0;
  for (;;) {
    const int at = css.indexOf(QLatin1String("</style"), from, Qt::CaseInsensitive);
    if (at < 0) break;
    out += css.mid(from, at - from) + QStringLiteral("<\\/");
    from = at + 2;
  }
  return out + css.mid(from);
}

QString KestovaEditor::onSetupHeader() {
  // Pasted HTML passes the suite's sanitiser.
  QString head = kestova::web::PageSanitizer::Tag();
  head += QStringLiteral("<style>");
  head += asset("suneditor/suneditor.min.css");
  head += contentsSheet(SheetKind::Editing);
  head += contentsSheet(SheetKind::Inline);
  head += pageFile("dark-mode.css");
  head += QStringLiteral("</style>");
  head += QStringLiteral("<style>");
  head += asset("codemirror/codemirror.css");
  head += asset("codemirror/theme/lesser-dark.css");
  head += asset("fontawesome-5.15.1/fontawesome-base64.css");
  head += pageFile("toolbar.css");
  head += QStringLiteral("</style>");
  // Placed after the built-in sheets, so that at equal specificity and importance the additional
  // rules win.
  head += QStringLiteral("<style id='additionalCss'>") + styleElementText(additionalCSS_) + QStringLiteral("</style>");
  head += fonts_->getFontTags();
  return head;
}

// CodeMirror's core comes before its modes, which register with it as they load. Each library has
// a script element of its own, so an error while one loads does not stop the next; the page files
// share one element and run in the listed order.
QString KestovaEditor::onSetupHTML() {
  QString body =
      QStringLiteral("<textarea id='") + PageName() + QStringLiteral("_editor' style='display:none'></textarea>");
  body += QStringLiteral("<script>") + asset("codemirror/codemirror.js") + asset("codemirror/mode/htmlmixed.js") +
          asset("codemirror/mode/xml.js") + asset("codemirror/mode/css.js") + QStringLiteral("</script>");
  body += QStringLiteral("<script>") + asset("suneditor/suneditor.min.js") + QStringLiteral("</script>");
  body += QStringLiteral("<script>");
  for (const char* pack : kLanguagePacks)
    body += kestova::assets::Text(QStringLiteral("suneditor/lang/") + QLatin1String(pack) + QStringLiteral(".js"));
  body += QStringLiteral("</script>");
  body += QStringLiteral("<script>") + asset("rangy/rangy-core.js") + QStringLiteral("</script>");
  body += QStringLiteral("<script>") + pageFile("handlers.js") + pageFile("kept.js") + pageFile("layout.js") +
          pageFile("content.js") + pageFile("selection.js") + pageFile("history.js") + pageFile("images.js") +
          QStringLiteral("</script>");
  return body;
}

QString KestovaEditor::Stylesheet() const { return contentsSheet(SheetKind::Export); }

QString KestovaEditor::editingStylesheet() { return contentsSheet(SheetKind::Editing); }
