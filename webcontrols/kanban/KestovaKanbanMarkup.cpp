// KestovaKanban: the scripts that build the page elements of the model
//
//   1. Shared pieces: texts, in-place editing, indicator classes
//   2. List entries and menu entries
//   3. Cards
//   4. Columns
//
// Each builder leaves one new element, not yet placed, in a page variable
// (newListItem, newMenuItem, newCard, newColumn with newColumnCardArea);
// the collection operations add the lines that place it.

#include "webcontrols/kanban/KestovaKanban.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"
#include "webcontrols/base/PageSanitizer.h"
#include "webcontrols/base/PageTap.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

namespace {

QString literal(const QString& text) {
  return QLatin1Char('\'') + KestovaWebUIControl::EscapeString(text) + QLatin1Char('\'');
}

// What differs between the five editable texts (entry caption, card title
// and content, column title and subtitle).
struct EditRule {
  const char* variable;
  const char* changeEvent;
  QString id;
  bool clearsClasses;    // editing starts from no classes at all
  const char* extraOn;   // more on a double click
  const char* extraOff;  // undoes extraOn
};

// The four in-place editing handlers. The class kestovaKanbanCanEdit
// switches editing on; contenteditable "true" marks an edit in progress.
// Enter keeps the text (and reports it when it changed); Escape and a focus
// move restore the text and the classes from before the edit, so the page
// never shows a text the program does not hold.
QString editHandlers(const EditRule& rule) {
  const QString v = QString::fromLatin1(rule.variable);
  const QString editing = QStringLiteral(
      "var el = $(this); if (!el.hasClass('kestovaKanbanCanEdit') || el.attr('contenteditable') !== 'true') { "
      "return; } ");
  const QString restoreLook = QStringLiteral("el.removeClass(); ") + QString::fromLatin1(rule.extraOff) +
                              QStringLiteral(" el.attr('class', el.data('oldClasses')); ");
  // The text from before the edit goes back as nodes, never as a string the
  // page would parse once more.
  const QString restoreOld = kestova::web::PageSanitizer::NodesFunction() + QStringLiteral("(el.data('oldValue'))");
  QString s;
  s += v + QStringLiteral(
               ".on('dblclick', function () { var el = $(this); if (!el.hasClass('kestovaKanbanCanEdit')) { return; } "
               "el.data('oldValue', el.html()); el.data('oldClasses', el.attr('class') || ''); "
               "el.attr('contenteditable', 'true'); ");
  if (rule.clearsClasses) s += QStringLiteral("el.removeClass(); ");
  s += QStringLiteral("el.addClass('form-control kestovaKanbanCanEdit'); el.addClass('bg-light text-dark'); ") +
       QString::fromLatin1(rule.extraOn) + QStringLiteral(" el.focus(); })");
  s += QStringLiteral(".on('focusin', function () { ") + editing +
       QStringLiteral("document.execCommand('selectAll', false, null); })");
  s += QStringLiteral(".on('focusout', function () { ") + editing +
       QStringLiteral("el.attr('contenteditable', 'false'); ") + restoreLook +
       QStringLiteral("el.html(") + restoreOld + QStringLiteral("); })");
  s += QStringLiteral(".on('keydown', function (e) { ") + editing +
       QStringLiteral(
           "if (e.which === 13) { el.attr('contenteditable', 'false'); var html = el.html(); "
           "if (el.data('oldValue') !== html) { el.data('oldValue', html); triggerServerEvent('") +
       QString::fromLatin1(rule.changeEvent) + QStringLiteral("', ['") + rule.id + QStringLiteral("', html]); } ") +
       restoreLook +
       QStringLiteral("e.preventDefault(); } else if (e.which === 27) { el.attr('contenteditable', 'false'); ") +
       restoreLook + QStringLiteral("el.html(") + restoreOld + QStringLiteral("); e.preventDefault(); } });");
  return s;
}

// A handler that answers a touch end answers the tap as one click: the
// browser's press of the tap still moves the focus, and the handler leaves
// out its answer to the tap's click after (still stopping it as it stops
// a click). The check box's handler
// answers nothing: the click is the box's own. Nor does a button that
// disables itself as it reports (a card's button, a column's add button):
// it answers the click alone, a tap's included. Were it to answer the touch
// end, the tap's press and click would meet a disabled button, which the
// browser hands nothing, and the tap would end as no click does: the focus
// where it was, and nothing around the button hearing the click.
QString tapAnswered() { return QStringLiteral("if (!") + kestova::web::PageTap::Function() + QStringLiteral("(e)) "); }

// A click that starts in an editable text (or its editor) is the text's.
const char* const kClickInEditable =
    "var t = $(e.target); if (t.hasClass('form-control') || t.closest('.kestovaKanbanCanEdit').length > 0) { "
    "return; } ";

// A picture wins over an address; a picture that gives no PNG shows nothing.
QString pictureSource(const fw::Ref<fw::Picture>& picture, const QString& address) {
  if (!picture) return address;
  const QByteArray png = picture->ToData(fw::Picture::Formats::PNG);
  if (png.isEmpty()) return QString();
  return QStringLiteral("data:image/png;base64,") + fw::EncodeBase64(png);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Shared pieces
// ---------------------------------------------------------------------------

// A model text as a page expression giving its mark-up: "<fa...>" tags
// become icons, then the page's sanitiser takes anything that could run
// (event attributes, scripts) out of the HTML and hands back nodes, which
// jQuery inserts as they are.
QString KestovaKanban::markupOf(const QString& text) {
  const QString html = ParseForIcon(text, {}, 0, 0);
  // Without a "<" the parser makes text alone (entities decode to
  // characters), so the sanitiser, which costs a parse of its own per call,
  // has nothing to take out.
  if (!html.contains(QLatin1Char('<'))) return QStringLiteral("'") + EscapeString(html) + QStringLiteral("'");
  return kestova::web::PageSanitizer::NodesOf(html);
}

QString KestovaKanban::BuildClassString(const QString& className, const QString& optionName) {
  return QStringList({QStringLiteral("  if (options.") + optionName + QStringLiteral(") {"),
                      QStringLiteral("    e.find('.") + className + QStringLiteral("').addClass('") + className +
                          QStringLiteral(" ' + options.") + optionName + QStringLiteral(");"),
                      QStringLiteral("  }")})
      .join(QLatin1Char(' '));
}

bool KestovaKanban::showsHandle(bool canDrag) const {
  // As the drag-behaviour script decides for elements already in the page:
  // handle mode needs the handles, whatever ShowDragHandles says.
  return canDrag && (showDragHandles_ || dragBehavior_ == DragBehaviors::Handle);
}

// ---------------------------------------------------------------------------
// 2. List entries and menu entries
// ---------------------------------------------------------------------------

QString KestovaKanban::listItemToString(const ListItemRef& listItem) {
  if (!listItem) throw fw::NilObjectException(QStringLiteral("No list entry"));
  const ItemRef card(listItem->owner_.lock());
  if (!card) throw fw::NilObjectException(QStringLiteral("The list entry belongs to no card"));
  const ColumnRef column(card->owner_.lock());
  if (!column) throw fw::NilObjectException(QStringLiteral("The list entry's card belongs to no column"));
  const QString& id = listItem->ID();
  QStringList lines;
  lines << QStringLiteral("var newListItem = $('<a />').attr('id', '") + id +
               QStringLiteral("').attr('href', 'javascript:;').addClass('list-group-item').html(") +
               markupOf(listItem->Caption()) + QStringLiteral(");");
  if (!listItem->Enabled()) lines << QStringLiteral("newListItem.addClass('disabled');");
  if (listItem->CanPress()) lines << QStringLiteral("newListItem.addClass('list-group-item-action');");
  if (listItem->Indicator() != Indicators::None)
    lines << QStringLiteral("newListItem.addClass('") + indicatorClass("list-group-item-", listItem->Indicator()) +
                 QStringLiteral("');");
  if (listItem->CanEdit()) lines << QStringLiteral("newListItem.addClass('kestovaKanbanCanEdit');");
  lines << editHandlers(
      {"newListItem", "listItemChange", id, true, "el.css('height', 'auto');", "el.css('height', '');"});
  lines << QStringLiteral(
               "newListItem.on('click touchend', function (e) { var el = $(this); "
               "if (el.hasClass('list-group-item-action') && !el.hasClass('disabled')) { ") +
               tapAnswered() + QStringLiteral("triggerServerEvent('listItemClick', ['") +
               column->ID() + QStringLiteral("', '") + card->ID() + QStringLiteral("', '") + id +
               QStringLiteral("']); e.stopPropagation(); } });");
  return lines.join(QString());
}

// An entry's handler keeps the "#" link from being followed by taking the
// click's default; a touch end's default would take the tap's press with
// it, and so the focus move.
QString KestovaKanban::menuItemToString(const ColumnRef& column, const MenuItemRef& menuItem) {
  if (!column || !menuItem) throw fw::NilObjectException(QStringLiteral("No column or menu entry"));
  const QString& id = menuItem->ID();
  QStringList lines;
  if (!menuItem->IsSeparator && !menuItem->IsHeader) {
    lines << QStringLiteral("var newMenuItem = $('<a />').attr('href', '#').attr('id', '") + id +
                 QStringLiteral("').addClass('dropdown-item').html(") + markupOf(menuItem->Caption()) +
                 QStringLiteral(");");
    if (!menuItem->Enabled()) lines << QStringLiteral("newMenuItem.addClass('disabled');");
    lines << QStringLiteral(
                 "newMenuItem.on('click touchend', function (e) { if (e.type === 'click') { e.preventDefault(); } ") +
                 tapAnswered() + QStringLiteral("triggerServerEvent('colDropdownPressed', ['") +
                 column->ID() + QStringLiteral("', '") + id +
                 QStringLiteral("']); e.stopPropagation(); kestovaKanbanMenuChosen(this); });");
  } else if (menuItem->IsSeparator) {
    lines << QStringLiteral("var newMenuItem = $('<div />').attr('id', '") + id +
                 QStringLiteral("').addClass('dropdown-divider');");
  } else {
    lines << QStringLiteral("var newMenuItem = $('<h6 />').attr('id', '") + id +
                 QStringLiteral("').addClass('dropdown-header').html(") + markupOf(menuItem->Caption()) +
                 QStringLiteral(");");
  }
  return lines.join(QString());
}

// ---------------------------------------------------------------------------
// 3. Cards
// ---------------------------------------------------------------------------

QString KestovaKanban::getItemAvatarURL(const ItemRef& card) {
  if (!card) throw fw::NilObjectException(QStringLiteral("No card"));
  return pictureSource(card->AvatarPicture(), card->AvatarURL());
}

QString KestovaKanban::getItemImageURL(const ItemRef& card) {
  if (!card) throw fw::NilObjectException(QStringLiteral("No card"));
  return pictureSource(card->ImagePicture(), card->ImageURL());
}

QString KestovaKanban::getItemButtonClasses(const ItemRef& card) {
  if (!card) throw fw::NilObjectException(QStringLiteral("No card"));
  QString classes = QStringLiteral("btn btn-sm btn-");
  if (card->ButtonOutline()) classes += QStringLiteral("outline-");
  if (card->IndicatorButton() == Indicators::None) return classes + QStringLiteral("primary");
  classes += indicatorToClass(card->IndicatorButton());
  if (card->IndicatorButtonCaption() != Indicators::None)
    classes += QLatin1Char(' ') + indicatorClass("text-", card->IndicatorButtonCaption());
  return classes;
}

QString KestovaKanban::itemToString(const ItemRef& card) {
  if (!card) throw fw::NilObjectException(QStringLiteral("No card"));
  const QString avatar = getItemAvatarURL(card);
  const QString image = getItemImageURL(card);
  const QString& id = card->ID();
  const auto display = [](bool shown) { return shown ? QStringLiteral("''") : QStringLiteral("'none'"); };
  QStringList s;
  QString cardClasses = QStringLiteral("kestovakanbanitem card mb-3");
  if (card->Indicator() != Indicators::None) cardClasses += QLatin1Char(' ') + indicatorClass("bg-", card->Indicator());
  s << QStringLiteral("var newCard = $('<div />').addClass('") + cardClasses + QStringLiteral("').prop('id', '") + id +
           QStringLiteral("');");
  if (card->IndicatorBorder() != Indicators::None)
    s << QStringLiteral("newCard.addClass('") + indicatorClass("border-", card->IndicatorBorder()) + QStringLiteral("');");
  if (!card->CanDrag()) s << QStringLiteral("newCard.attr('data-canmove', 'false');");
  // The card drag rules keep such a card in its own card area.
  if (!card->CanLeaveColumn()) s << QStringLiteral("newCard.attr('data-canleaveparent', 'false');");
  s << QStringLiteral("newCard.on('click', function (e) { ") + QString::fromLatin1(kClickInEditable) +
           QStringLiteral("triggerServerEvent('itemClick', ['") + id + QStringLiteral("']); e.stopPropagation(); });");
  s << QStringLiteral("var newCardImage = $('<img />').addClass('card-img-top').attr('src', ") + literal(image) +
           QStringLiteral(").css('display', ") + display(!image.isEmpty()) + QStringLiteral(").appendTo(newCard);");
  s << QStringLiteral("var newCardBody = $('<div />').addClass('card-body p-3').appendTo(newCard);");
  s << QStringLiteral("var newCardMenu = $('<div />').addClass('float-right mr-n2').appendTo(newCardBody);");
  s << QStringLiteral(
      "var newCardLabel = $('<label />').addClass('custom-control custom-checkbox').appendTo(newCardMenu);");
  s << QStringLiteral(
      "var newCardCheck = $('<input />').prop('type', "
      "'checkbox').addClass('custom-control-input').appendTo(newCardLabel);");
  s << QStringLiteral("var newCardCheckLabel = $('<span />').addClass('custom-control-label').appendTo(newCardLabel);");
  if (card->HasCheckbox() && card->Value()) s << QStringLiteral("newCardCheck.attr('checked', 'true');");
  if (!card->HasCheckbox()) s << QStringLiteral("newCardLabel.css('display', 'none');");
  s << QStringLiteral(
      "var dragHandle = $('<span />').addClass('drag-handle fas fa-grip-vertical').appendTo(newCardBody);");
  if (!showsHandle(card->CanDrag())) s << QStringLiteral("dragHandle.addClass('d-none');");
  s << QStringLiteral("var newCardTitle = $('<h5 />').html(") + markupOf(card->Title()) +
           QStringLiteral(").appendTo(newCardBody);");
  if (card->CanEditTitle()) s << QStringLiteral("newCardTitle.addClass('kestovaKanbanCanEdit');");
  s << editHandlers({"newCardTitle", "itemTitleChange", id, false,
                     "el.css('width', '85%'); el.css('margin-bottom', '20px');",
                     "el.css('width', ''); el.css('margin-bottom', '');"});
  if (card->IndicatorTitle() != Indicators::None)
    s << QStringLiteral("newCardTitle.addClass('") + indicatorClass("text-", card->IndicatorTitle()) + QStringLiteral("');");
  s << QStringLiteral("var newCardContent = $('<p />').addClass('") + indicatorClass("text-", card->IndicatorContent()) +
           QStringLiteral("').html(") + markupOf(card->Content()) + QStringLiteral(").appendTo(newCardBody);");
  if (card->CanEditContent()) s << QStringLiteral("newCardContent.addClass('kestovaKanbanCanEdit');");
  s << editHandlers(
      {"newCardContent", "itemContentChange", id, true, "el.css('height', 'auto');", "el.css('height', '');"});
  s << QStringLiteral("var newList = $('<div />').addClass('list-group list-group-flush').appendTo(newCard);");
  if (card->ListItems.empty()) {
    s << QStringLiteral("newList.addClass('d-none');");
  } else {
    for (const ListItemRef& entry : card->ListItems) {
      if (!entry) continue;
      s << listItemToString(entry) + QStringLiteral("newListItem.appendTo(newList);");
    }
  }
  s << QStringLiteral("var newCardBottom = $('<div />').addClass('card-body p-3').appendTo(newCard);");
  s << QStringLiteral("var newCardAvatarArea = $('<div />').addClass('float-right mt-n1').appendTo(newCardBottom);");
  s << QStringLiteral("var newCardAvatarImg = $('<img />').addClass('rounded-circle').prop('src', ") + literal(avatar) +
           QStringLiteral(").prop('width', '32').prop('height', '32').prop('alt', ") + literal(card->AvatarTooltip()) +
           QStringLiteral(").appendTo(newCardAvatarArea);");
  s << QStringLiteral("newCardAvatarImg.css('display', ") + display(!avatar.isEmpty()) + QStringLiteral(");");
  s << QStringLiteral("var newCardViewButton = $('<button />').addClass('") + getItemButtonClasses(card) +
           QStringLiteral("').html(") + markupOf(card->ButtonCaption()) + QStringLiteral(").appendTo(newCardBottom);");
  if (!card->HasButton()) s << QStringLiteral("newCardViewButton.css('display', 'none');");
  // It disables itself: it answers clicks alone (see tapAnswered); a touch
  // end stops where it did.
  s << QStringLiteral(
           "newCardViewButton.on('touchend', function (e) { e.stopPropagation(); });"
           "newCardViewButton.on('click', function (e) { ") +
           QStringLiteral("$(this).attr('disabled', true); triggerServerEvent('itemButtonPress', ['") +
           id + QStringLiteral("']); e.stopPropagation(); });");
  s << QStringLiteral("newCardAvatarImg.on('click touchend', function (e) { ") + tapAnswered() +
           QStringLiteral("triggerServerEvent('itemAvatarPress', ['") +
           id + QStringLiteral("']); e.stopPropagation(); });");
  s << QStringLiteral("newCardCheck.on('change', function () { triggerServerEvent('itemCheckChange', ['") + id +
           QStringLiteral("', $(this).is(':checked')]); });");
  s << QStringLiteral(
      "$([newCardCheck[0], newCardCheckLabel[0], newCardMenu[0], newList[0]]).on('click touchend', function (e) { "
      "e.stopPropagation(); });");
  return s.join(QLatin1Char(' '));
}

// ---------------------------------------------------------------------------
// 4. Columns
// ---------------------------------------------------------------------------

QString KestovaKanban::getColButtonClasses(const ColumnRef& column) {
  if (!column) throw fw::NilObjectException(QStringLiteral("No column"));
  QString button = QStringLiteral("btn-");
  if (column->ButtonOutline()) button += QStringLiteral("outline-");
  if (column->IndicatorButton() == Indicators::None) return button + QStringLiteral("primary");
  return button + indicatorToClass(column->IndicatorButton()) + QLatin1Char(' ') +
         indicatorClass("text-", column->IndicatorButtonCaption());
}

QString KestovaKanban::columnToString(const ColumnRef& column) {
  if (!column) throw fw::NilObjectException(QStringLiteral("No column"));
  const QString& id = column->ID();
  QStringList s;
  QString classes = QStringLiteral("kestovakanbancolumn");
  if (column->Width() == -1) {
    const auto span = [](const char* prefix, int64_t percent) {
      return QLatin1Char(' ') + QString::fromLatin1(prefix) + QString::number(getColumnsWidth(percent));
    };
    classes += span("col-", columnsPerRowExtraSmall_) + span("col-sm-", columnsPerRowSmall_) +
               span("col-md-", columnsPerRowMedium_) + span("col-lg-", columnsPerRowLarge_) +
               span("col-xl-", columnsPerRowExtraLarge_);
  }
  classes += QStringLiteral(" mb-1");
  s << QStringLiteral("var newColumn = $('<div />').addClass('") + classes + QStringLiteral("').attr('id', '") + id +
           QStringLiteral("');");
  if (!column->CanDrag()) s << QStringLiteral("newColumn.attr('data-canmove', 'false');");
  if (!column->AllowReorder()) s << QStringLiteral("newColumn.attr('data-canreorder', 'false');");
  if (column->Width() >= 0) {
    const QString px = QString::number(column->Width()) + QStringLiteral("px");
    s << QStringLiteral("newColumn.css('min-width', '") + px + QStringLiteral("').css('max-width', '") + px +
             QStringLiteral("');");
  }
  // Menu entries are the menu's: headers and dividers, which have no handler
  // of their own, do not count as the column's either.
  s << QStringLiteral("newColumn.on('click', function (e) { ") + QString::fromLatin1(kClickInEditable) +
           QStringLiteral("if ($(e.target).closest('.dropdown-menu').length > 0) { return; } ") +
           QStringLiteral("triggerServerEvent('columnClick', ['") + id + QStringLiteral("']); });");
  s << QStringLiteral("var newColumnCard = $('<div />').addClass('card').appendTo(newColumn);");
  if (column->IndicatorBorder() != Indicators::None)
    s << QStringLiteral("newColumnCard.addClass('") + indicatorClass("border-", column->IndicatorBorder()) +
             QStringLiteral("');");
  if (column->BorderSize() >= 0)
    s << QStringLiteral("newColumnCard.css('border-width', '") + QString::number(column->BorderSize()) +
             QStringLiteral("px');");
  s << QStringLiteral("var newColumnHeader = $('<div />').addClass('card-header');");
  if (column->IndicatorHeader() != Indicators::None)
    s << QStringLiteral("newColumnHeader.addClass('") + indicatorClass("bg-", column->IndicatorHeader()) +
             QStringLiteral("');");
  s << QStringLiteral("newColumnHeader.appendTo(newColumnCard);");
  s << QStringLiteral(
      "var newColumnActions = $('<div />').addClass('card-actions float-right').appendTo(newColumnHeader);");
  if (!column->HasMenuButton()) s << QStringLiteral("newColumnActions.css('display', 'none');");
  s << QStringLiteral("var newColumnDropdown = $('<div />').addClass('dropdown').appendTo(newColumnActions);");
  QString menuButtonClasses = QStringLiteral("btn");
  if (column->IndicatorMenuButton() != Indicators::None)
    menuButtonClasses += QStringLiteral(" btn-") + (column->ButtonOutline() ? QStringLiteral("outline-") : QString()) +
                         indicatorToClass(column->IndicatorMenuButton());
  s << QStringLiteral("var newColumnActionLink = $('<button />').attr('id', '") + id +
           QStringLiteral("_dropdown').attr('data-toggle', 'dropdown').addClass('") + menuButtonClasses +
           QStringLiteral("').appendTo(newColumnDropdown);");
  s << QStringLiteral(
      "newColumnActionLink.html('<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
      "viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\" class=\"feather feather-more-horizontal align-middle\"><circle cx=\"12\" cy=\"12\" "
      "r=\"1\"></circle><circle cx=\"19\" cy=\"12\" r=\"1\"></circle><circle cx=\"5\" cy=\"12\" r=\"1\"></circle>"
      "</svg>');");
  s << QStringLiteral(
      "var newColumnDropdownMenu = $('<div />').addClass('dropdown-menu "
      "dropdown-menu-right').appendTo(newColumnDropdown);");
  for (const MenuItemRef& entry : column->MenuItems) {
    if (!entry) continue;
    s << menuItemToString(column, entry) << QStringLiteral("newMenuItem.appendTo(newColumnDropdownMenu);");
  }
  s << QStringLiteral("var dragHandle = $('<span />').addClass('drag-handle fas fa-bars').appendTo(newColumnHeader);");
  if (!showsHandle(column->CanDrag())) s << QStringLiteral("dragHandle.addClass('d-none');");
  QString titleClasses = QStringLiteral("card-title");
  if (column->IndicatorTitle() != Indicators::None)
    titleClasses += QLatin1Char(' ') + indicatorClass("text-", column->IndicatorTitle());
  s << QStringLiteral("var newColumnTitle = $('<h5 />').addClass('") + titleClasses + QStringLiteral("').html(") +
           markupOf(column->Title()) + QStringLiteral(").appendTo(newColumnHeader);");
  if (column->CanEditTitle()) s << QStringLiteral("newColumnTitle.addClass('kestovaKanbanCanEdit');");
  s << editHandlers({"newColumnTitle", "columnTitleChange", id, false,
                     "el.css('width', '85%'); el.css('margin-bottom', '20px');",
                     "el.css('width', ''); el.css('margin-bottom', '');"});
  const QString subtitleClass = column->IndicatorSubtitle() == Indicators::None
                                    ? QStringLiteral("text-muted")
                                    : indicatorClass("text-", column->IndicatorSubtitle());
  s << QStringLiteral("var newColumnSubtitle = $('<h6 />').addClass('card-subtitle ") + subtitleClass +
           QStringLiteral("').html(") + markupOf(column->Subtitle()) + QStringLiteral(").appendTo(newColumnHeader);");
  if (column->CanEditSubtitle()) s << QStringLiteral("newColumnSubtitle.addClass('kestovaKanbanCanEdit');");
  s << editHandlers(
      {"newColumnSubtitle", "columnSubtitleChange", id, false, "el.addClass('kestovaKanbanCanEdit');", ""});
  QString bodyClasses = QStringLiteral("card-body p-3");
  if (column->Indicator() != Indicators::None) bodyClasses += QLatin1Char(' ') + indicatorClass("bg-", column->Indicator());
  s << QStringLiteral("var newColumnBody = $('<div />').addClass('") + bodyClasses +
           QStringLiteral("').appendTo(newColumnCard);");
  s << QStringLiteral(
           "var newColumnCardArea = $('<div />').addClass('card-body p-0').css('min-height', '30px').attr('id', '") +
           id + QStringLiteral("_body').appendTo(newColumnBody);");
  for (const ItemRef& card : column->Items) {
    if (!card) continue;
    s << itemToString(card) << QStringLiteral("newCard.appendTo(newColumnCardArea);");
  }
  s << QStringLiteral("var addButton = $('<button />').addClass('btn ") + getColButtonClasses(column) +
           QStringLiteral(" btn-block kestovakanban-column-button').html(") + markupOf(column->ButtonCaption()) +
           QStringLiteral(").appendTo(newColumnBody);");
  if (!column->HasButton()) s << QStringLiteral("addButton.css('display', 'none');");
  // It disables itself: it answers clicks alone (see tapAnswered); the
  // click goes on to the column, which reports it too.
  s << QStringLiteral("addButton.on('click', function (e) { ") +
           QStringLiteral("$(this).attr('disabled', true); triggerServerEvent('columnAddPress', ['") +
           id + QStringLiteral("']); });");
  return s.join(QString());
}
