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

// The card area's third ancestor is its column element (column, card, card
// body, card area).
const char* const kColumnOfArea = "$(%1).parent().parent().parent().attr('id')";

QString columnOf(const char* area) { return QString::fromLatin1(kColumnOfArea).arg(QString::fromLatin1(area)); }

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
  mDarkMode = KestovaColors::SystemAware::IsDarkMode(false);
  QStringList pieces;
  pieces << QStringLiteral("<style id='theme'>");
  if (!mCustomTheme.isEmpty())
    pieces << insideStyleElement(mCustomTheme);
  else
    pieces << darkThemeBlock() << lightThemeBlock();
  pieces << QStringLiteral("</style>");
  // Bootstrap's bundle carries Popper for the drop-down menus. The
  // scrollintoview plug-in is carried for page code; the board's own scripts
  // do not call it.
  pieces << QStringLiteral("<script>\n") + asset("bootstrap-4.6.0/bootstrap.bundle.min.js") + QStringLiteral("\n") +
                asset("jquery.scrollintoview/jquery.scrollintoview.js") + QStringLiteral("\n") +
                asset("dragula/dragula.min.js") + QStringLiteral("\n</script>");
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
// Two dragula instances, kept as jQuery data of #inner: "dragula_columns"
// over #inner itself and "dragula_items" over the card areas (each column
// adds its own when it reaches the page). Each keeps its options object as
// kestovaOptions: dragula reads the spill options from that object at every
// release, so the drop behaviour setters change it there.
//
// What the rules read from the page: data-canmove="false" on a column or a
// card (it cannot be picked up), data-canleaveparent="false" on a card (only
// its own card area takes it), data-canreorder="false" on a column (a card
// from it goes back only to the place it came from), the class drag-handle
// (in handle mode the only place a drag starts) and kestovakanbanitem on
// cards (a grab inside one never moves its column).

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

// In handle mode a grab must be on a drag handle (or inside one, its icon).
const QString kHandleRule = QStringLiteral(
    "if (window.dragTarget === 'handle' && $(handle).closest('.drag-handle').length === 0) { return false; }");

}  // namespace

QString KestovaKanban::dragulaColumnOptionsToString() const {
  QStringList lines;
  lines << spillMember(mColumnDropBehavior) << QStringLiteral("moves: function (el, source, handle, sibling) {")
        << kHandleRule << QStringLiteral("if ($(handle).closest('.kestovakanbanitem').length > 0) { return false; }")
        << QStringLiteral("if ($(el).attr('data-canmove') === 'false') { return false; }")
        << QStringLiteral("return true;") << QStringLiteral("},");
  return lines.join(QString());
}

QString KestovaKanban::dragulaItemOptionsToString() const {
  QStringList lines;
  lines << spillMember(mDropBehavior) << QStringLiteral("accepts: function (el, target, source, sibling) {")
        << QStringLiteral("var sourceColumn = $(source).parent().parent().parent();")
        << QStringLiteral("var targetColumn = $(target).parent().parent().parent();")
        << QStringLiteral(
               "if ($(el).attr('data-canleaveparent') === 'false' && !$.contains(target, el)) { return false; }")
        << QStringLiteral(
               "if (sourceColumn.attr('data-canreorder') === 'false' && sourceColumn[0] === targetColumn[0]) { "
               "return false; }")
        << QStringLiteral("return true;") << QStringLiteral("},")
        << QStringLiteral("moves: function (el, source, handle, sibling) {") << kHandleRule
        << QStringLiteral("if ($(el).attr('data-canmove') === 'false') { return false; }")
        << QStringLiteral("return true;") << QStringLiteral("},");
  return lines.join(QString());
}

QString KestovaKanban::dragulaColumns() const {
  QStringList lines;
  lines << QStringLiteral("(function () {") << QStringLiteral("var inner = $('#inner');")
        << QStringLiteral("var existing = inner.data('dragula_columns');")
        << QStringLiteral("if ((!existing || existing.containers.length === 0) && inner.length > 0) {")
        << QStringLiteral("var options = {") + dragulaColumnOptionsToString() + QStringLiteral("};")
        << QStringLiteral("var drake = dragula([inner[0]], options);")
        << QStringLiteral("drake.kestovaOptions = options;") << QStringLiteral("inner.data('dragula_columns', drake);")
        << QStringLiteral(
               "drake.on('drop', function (el, target, source, sibling) { triggerServerEvent('dropColumn', [el.id, "
               "sibling ? sibling.id : null]); });")
        << QStringLiteral(
               "drake.on('remove', function (el, container, source) { triggerServerEvent('removeColumn', "
               "[el.id, ") +
               columnOf("container") + QStringLiteral(", ") + columnOf("source") + QStringLiteral("]); });")
        << QStringLiteral("}") << QStringLiteral("})();");
  return lines.join(QLatin1Char(' '));
}

QString KestovaKanban::dragulaItems() const {
  QStringList lines;
  lines << QStringLiteral("(function () {") << QStringLiteral("var inner = $('#inner');")
        << QStringLiteral("if (!inner.data('dragula_items')) {")
        << QStringLiteral("var options = {") + dragulaItemOptionsToString() + QStringLiteral("};")
        << QStringLiteral("var drake = dragula([], options);") << QStringLiteral("drake.kestovaOptions = options;")
        << QStringLiteral("inner.data('dragula_items', drake);")
        << QStringLiteral(
               "drake.on('drop', function (el, target, source, sibling) { triggerServerEvent('dropItem', [el.id, ") +
               columnOf("target") + QStringLiteral(", ") + columnOf("source") +
               QStringLiteral(", sibling ? sibling.id : null]); });")
        << QStringLiteral(
               "drake.on('remove', function (el, container, source) { triggerServerEvent('removeItem', "
               "[el.id, ") +
               columnOf("container") + QStringLiteral(", ") + columnOf("source") + QStringLiteral("]); });")
        << QStringLiteral("}") << QStringLiteral("})();");
  return lines.join(QLatin1Char(' '));
}

void KestovaKanban::updateDragBehavior() {
  fw::JSONItem options;
  if (mDragBehavior == DragBehaviors::Anywhere)
    options.Value(QStringLiteral("value"), QStringLiteral("anywhere"));
  else if (mDragBehavior == DragBehaviors::Handle)
    options.Value(QStringLiteral("value"), QStringLiteral("handle"));
  QStringList lines;
  lines << QStringLiteral("(function () {")
        << QStringLiteral("var options = ") + options.ToString() + QStringLiteral(";")
        << QStringLiteral("window.dragTarget = options.value;")
        << QStringLiteral("window.showDragHandles = ") +
               (mShowDragHandles ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(";")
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
  mDragBehavior = value;
  updateDragBehavior();
}

void KestovaKanban::ShowDragHandles(bool value) {
  mShowDragHandles = value;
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
  mDropBehavior = value;
  sendSpill("dragula_items", value);
}

void KestovaKanban::ColumnDropBehavior(DropBehaviors value) {
  mColumnDropBehavior = value;
  sendSpill("dragula_columns", value);
}

// ---------------------------------------------------------------------------
// 3. Theme and dark mode
// ---------------------------------------------------------------------------

void KestovaKanban::CustomTheme(const QString& css) {
  mCustomTheme = css;
  themeUpdate();
}

void KestovaKanban::themeUpdate() {
  // As JSON, so quotes, backslashes and line ends arrive unchanged; set as
  // the element's text (no HTML parsing: line ends kept as they are, and
  // nothing in the sheet can end the element).
  fw::JSONItem options;
  options.Value(QStringLiteral("theme"), mCustomTheme.isEmpty() ? darkThemeBlock() + lightThemeBlock() : mCustomTheme);
  QStringList lines;
  lines << QStringLiteral("(function () {") << QStringLiteral("var themeNode = document.getElementById('theme');")
        << QStringLiteral("var options = ") + options.ToString() + QStringLiteral(";")
        << QStringLiteral("themeNode.textContent = options.theme;") << QStringLiteral("})();");
  ExecuteJS(lines);
}

bool KestovaKanban::DarkMode() const { return KestovaColors::SystemAware::IsDarkMode(false); }

void KestovaKanban::DarkMode(bool) {
  mDarkMode = KestovaColors::SystemAware::IsDarkMode(false);
  const QString block = mDarkMode ? darkThemeBlock() : lightThemeBlock();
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
  // Ceiling(0.12 x percent) in whole numbers, so no binary fraction can
  // tip a boundary (25 gives 3, 26 gives 4).
  const int64_t twelfths = percent * 12;
  return twelfths >= 0 ? (twelfths + 99) / 100 : -((-twelfths) / 100);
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
  setColumnsWidth(mColumnsPerRowExtraSmall, "col-", percent);
}
void KestovaKanban::ColumnsWidthSmall(int64_t percent) { setColumnsWidth(mColumnsPerRowSmall, "col-sm-", percent); }
void KestovaKanban::ColumnsWidthMedium(int64_t percent) { setColumnsWidth(mColumnsPerRowMedium, "col-md-", percent); }
void KestovaKanban::ColumnsWidthLarge(int64_t percent) { setColumnsWidth(mColumnsPerRowLarge, "col-lg-", percent); }
void KestovaKanban::ColumnsWidthExtraLarge(int64_t percent) {
  setColumnsWidth(mColumnsPerRowExtraLarge, "col-xl-", percent);
}

// ---------------------------------------------------------------------------
// 5. Contextual colours
// ---------------------------------------------------------------------------

QString KestovaKanban::indicatorToClass(Indicators value) {
  static const char* const names[] = {"primary", "secondary", "success", "danger", "warning",
                                      "info",    "light",     "dark",    "link"};
  const auto n = int64_t(value);
  return n >= 1 && n <= 9 ? QString::fromLatin1(names[n - 1]) : QString();
}
