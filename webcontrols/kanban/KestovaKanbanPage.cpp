// KestovaKanban: the board's page
//
//   1. Head, container and start-up script
//   2. Drag and drop
//   3. Theme and dark mode
//   4. Column widths
//   5. Contextual colours

#include "webcontrols/kanban/KestovaKanban.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/values/JSONItem.h"
#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/PageSanitizer.h"
#include "webcontrols/base/PageTap.h"

#include <cmath>

// Resources of a shared library register when it loads; initialise them
// explicitly too (Q_INIT_RESOURCE must be used outside any namespace).
static void initKanbanAssets() { Q_INIT_RESOURCE(kestova_kanban_assets); }

namespace {

QString asset(const char* alias) { return kestova::assets::Text(QString::fromLatin1(alias)); }

// A page file of the board's own (page/ beside this file).
QString pageFile(const char* name) {
  static const bool ready = (initKanbanAssets(), true);
  (void)ready;
  return kestova::assets::Resource(QStringLiteral("kanban"), QString::fromLatin1(name));
}

// A style sheet from outside cannot end the style element it stands in: the
// parser ends it at "</style" in any case, whatever the sheet means there.
QString insideStyleElement(QString css) {
  const QLatin1String end("</style");
  for (qsizetype at = css.indexOf(end, 0, Qt::CaseInsensitive); at >= 0;
       at = css.indexOf(end, at + end.size() + 1, Qt::CaseInsensitive))
    css.insert(at + 1, QLatin1Char('\\'));
  return css;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Head, container and start-up script
// ---------------------------------------------------------------------------

QString KestovaKanban::darkThemeBlock() {
  return QStringLiteral("@media (prefers-color-scheme: dark) {\n") + asset("bootstrap-dark/bootstrap-dark.min.css") +
         QStringLiteral("\n}");
}

QString KestovaKanban::lightThemeBlock() {
  return QStringLiteral("@media (prefers-color-scheme: light) {\n") + asset("bootstrap-4.6.0/bootstrap.min.css") +
         QStringLiteral("\n}");
}

QString KestovaKanban::onSetupHeader() {
  darkMode_ = KestovaColors::SystemAware::IsDarkMode(false);
  QStringList pieces;
  pieces << QStringLiteral("<style id='theme'>");
  if (!customTheme_.isEmpty())
    pieces << insideStyleElement(customTheme_);
  else
    pieces << darkThemeBlock() << lightThemeBlock();
  pieces << QStringLiteral("</style>");
  // Bootstrap's bundle carries Popper for the drop-down menus. The
  // scrollintoview plug-in is carried for page code; the board's own scripts
  // do not call it.
  pieces << QStringLiteral("<script>\n") + asset("bootstrap-4.6.0/bootstrap.bundle.min.js") + QStringLiteral("\n") +
                asset("jquery.scrollintoview/jquery.scrollintoview.js") + QStringLiteral("\n") +
                asset("dragula/dragula.min.js") + QStringLiteral("\n") + pageFile("drag.js") +
                QStringLiteral("\n") + kestova::web::PageTap::Script() + QStringLiteral("\n</script>");
  // Every text the board puts into the page passes this sanitiser first.
  pieces << kestova::web::PageSanitizer::Tag();
  pieces << QStringLiteral("<style>") + asset("fontawesome-5.15.1/fontawesome-base64.css") +
                asset("dragula/dragula.min.css") + pageFile("kanban.css") + QStringLiteral("</style>");
  pieces << QStringLiteral("<style id='customCSS'></style>");
  return pieces.join(QLatin1Char(' '));
}

QString KestovaKanban::onSetupHTML() {
  return QStringLiteral(
      "<div id='inner' style='height:100%;width:100%;overflow:hidden;overflow:auto;padding-top:1em'></div>");
}

QString KestovaKanban::onSetupJavascriptFramework() {
  QStringList lines;
  lines << dragulaItems() << dragulaColumns() << pageFile("layout.js");
  // Not ready yet: this waits and runs after every column and card sent before.
  updateDragBehavior();
  return lines.join(QString());
}

// ---------------------------------------------------------------------------
// 2. Drag and drop
// ---------------------------------------------------------------------------
//
// The two dragula instances and their rules are the page file drag.js's; the
// board sends the data keys it keeps them under and the spill options.

namespace {

QString spillMember(KestovaKanban::DropBehaviors value) {
  switch (value) {
    case KestovaKanban::DropBehaviors::Revert:
      return QStringLiteral("revertOnSpill: true,");
    case KestovaKanban::DropBehaviors::Remove:
      return QStringLiteral("removeOnSpill: true,");
  }
  return {};
}

}  // namespace

QString KestovaKanban::dragulaColumnOptionsToString() const {
  return spillMember(columnDropBehavior_) + QStringLiteral("moves: kestovaKanbanDrag.movesColumn,");
}

QString KestovaKanban::dragulaItemOptionsToString() const {
  return spillMember(dropBehavior_) +
         QStringLiteral("accepts: kestovaKanbanDrag.acceptsCard,moves: kestovaKanbanDrag.movesCard,");
}

QString KestovaKanban::dragulaColumns() const {
  return QStringLiteral("kestovaKanbanDrag.columns('dragula_columns', {") + dragulaColumnOptionsToString() +
         QStringLiteral("});");
}

QString KestovaKanban::dragulaItems() const {
  return QStringLiteral("kestovaKanbanDrag.cards('dragula_items', {") + dragulaItemOptionsToString() +
         QStringLiteral("});");
}

void KestovaKanban::updateDragBehavior() {
  fw::JSONItem options;
  if (dragBehavior_ == DragBehaviors::Anywhere)
    options.Value(QStringLiteral("value"), QStringLiteral("anywhere"));
  else if (dragBehavior_ == DragBehaviors::Handle)
    options.Value(QStringLiteral("value"), QStringLiteral("handle"));
  QStringList lines;
  lines << QStringLiteral("(function () {")
        << QStringLiteral("var options = ") + options.ToString() + QStringLiteral(";")
        << QStringLiteral("window.dragTarget = options.value;")
        << QStringLiteral("window.showDragHandles = ") +
               (showDragHandles_ ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(";")
        // The handles in the page follow the setting and their own column
        // or card: shown where drag handles show (or the mode needs them)
        // and the element can move.
        << QStringLiteral("$('.drag-handle').each(function () {")
        << QStringLiteral("var owner = $(this).closest('.kestovakanbanitem, #inner > div');")
        << QStringLiteral(
               "var show = (window.showDragHandles || window.dragTarget === 'handle') && owner.attr('data-canmove') "
               "!== 'false';")
        << QStringLiteral("$(this).toggleClass('d-none', !show);") << QStringLiteral("});") << QStringLiteral("})();");
  ExecuteJS(lines);
}

void KestovaKanban::DragBehavior(DragBehaviors value) {
  dragBehavior_ = value;
  updateDragBehavior();
}

void KestovaKanban::ShowDragHandles(bool value) {
  showDragHandles_ = value;
  updateDragBehavior();
}

void KestovaKanban::sendSpill(const char* dataKey, DropBehaviors value) {
  const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
  QStringList lines;
  lines << QStringLiteral("var dragulaInstance = $('#inner').data('") + QString::fromLatin1(dataKey) +
               QStringLiteral("');")
        << QStringLiteral("dragulaInstance.kestovaOptions.removeOnSpill = ") + flag(value == DropBehaviors::Remove) +
               QStringLiteral(";")
        << QStringLiteral("dragulaInstance.kestovaOptions.revertOnSpill = ") + flag(value == DropBehaviors::Revert) +
               QStringLiteral(";");
  ExecuteJS(lines);
}

void KestovaKanban::DropBehavior(DropBehaviors value) {
  dropBehavior_ = value;
  sendSpill("dragula_items", value);
}

void KestovaKanban::ColumnDropBehavior(DropBehaviors value) {
  columnDropBehavior_ = value;
  sendSpill("dragula_columns", value);
}

// ---------------------------------------------------------------------------
// 3. Theme and dark mode
// ---------------------------------------------------------------------------

void KestovaKanban::CustomTheme(const QString& css) {
  customTheme_ = css;
  themeUpdate();
}

void KestovaKanban::themeUpdate() {
  // As JSON, so quotes, backslashes and line ends arrive unchanged; set as
  // the element's text (no HTML parsing: line ends kept as they are, and
  // nothing in the sheet can end the element).
  fw::JSONItem options;
  options.Value(QStringLiteral("theme"), customTheme_.isEmpty() ? darkThemeBlock() + lightThemeBlock() : customTheme_);
  QStringList lines;
  lines << QStringLiteral("(function () {") << QStringLiteral("var themeNode = document.getElementById('theme');")
        << QStringLiteral("var options = ") + options.ToString() + QStringLiteral(";")
        << QStringLiteral("themeNode.textContent = options.theme;") << QStringLiteral("})();");
  ExecuteJS(lines);
}

bool KestovaKanban::DarkMode() const { return KestovaColors::SystemAware::IsDarkMode(false); }

void KestovaKanban::DarkMode(bool) {
  darkMode_ = KestovaColors::SystemAware::IsDarkMode(false);
  const QString block = darkMode_ ? darkThemeBlock() : lightThemeBlock();
  // The theme element is in every page the board builds; the retry covers a
  // script that runs before the head is parsed.
  QStringList lines;
  lines << QStringLiteral("window.updateTheme = function () {") << QStringLiteral("var theme = $('style#theme');")
        << QStringLiteral("if (theme.length === 0) { setTimeout(window.updateTheme, 100); return; }")
        << QStringLiteral("theme.html('") + EscapeString(block) + QStringLiteral("');") << QStringLiteral("};")
        << QStringLiteral("window.updateTheme();");
  ExecuteJS(lines);
}

void KestovaKanban::AppearanceChanged() { DarkMode(KestovaColors::SystemAware::IsDarkMode(false)); }

// ---------------------------------------------------------------------------
// 4. Column widths
// ---------------------------------------------------------------------------

int64_t KestovaKanban::getColumnsWidth(int64_t percent) {
  // Ceiling(3 x percent / 25) in whole numbers, so no binary fraction can
  // tip a boundary (25 gives 3, 26 gives 4). Whole 25s and the rest apart:
  // 3 x percent itself would overflow at the ends of int64, the span never.
  const int64_t whole = percent / 25, rest = percent % 25;
  return 3 * whole + (rest >= 0 ? (3 * rest + 24) / 25 : -((-3 * rest) / 25));
}

void KestovaKanban::setColumnsWidth(int64_t& field, const char* prefix, int64_t percent) {
  const int64_t value = std::max<int64_t>(10, std::min<int64_t>(100, percent));
  const QString oldClass = QString::fromLatin1(prefix) + QString::number(getColumnsWidth(field));
  field = value;
  const QString newClass = QString::fromLatin1(prefix) + QString::number(getColumnsWidth(field));
  ExecuteJS(QStringLiteral("$('#inner > div').removeClass('") + oldClass + QStringLiteral("').addClass('") + newClass +
                QStringLiteral("');"),
            false);
}

void KestovaKanban::ColumnsWidthExtraSmall(int64_t percent) {
  setColumnsWidth(columnsPerRowExtraSmall_, "col-", percent);
}
void KestovaKanban::ColumnsWidthSmall(int64_t percent) { setColumnsWidth(columnsPerRowSmall_, "col-sm-", percent); }
void KestovaKanban::ColumnsWidthMedium(int64_t percent) { setColumnsWidth(columnsPerRowMedium_, "col-md-", percent); }
void KestovaKanban::ColumnsWidthLarge(int64_t percent) { setColumnsWidth(columnsPerRowLarge_, "col-lg-", percent); }
void KestovaKanban::ColumnsWidthExtraLarge(int64_t percent) {
  setColumnsWidth(columnsPerRowExtraLarge_, "col-xl-", percent);
}

// ---------------------------------------------------------------------------
// 5. Contextual colours
// ---------------------------------------------------------------------------

QString KestovaKanban::indicatorToClass(Indicators value) const {
  static const char* const names[] = {"primary", "secondary", "success", "danger", "warning",
                                      "info",    "light",     "dark",    "link"};
  const auto n = int64_t(value);
  return n >= 1 && n <= 9 ? QString::fromLatin1(names[n - 1]) : QString();
}

QString KestovaKanban::indicatorClass(const char* prefix, Indicators value) const {
  return QString::fromLatin1(prefix) + indicatorToClass(value);
}
