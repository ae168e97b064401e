// KestovaKanban: the scripts that patch an element of the page in place when
// its model object reports a changed property
//
//   1. Shared pieces
//   2. Columns
//   3. Cards
//   4. List entries and menu entries
//
// Each report sends one script, also for a value the object already held
// (nothing compares first). The element is never rebuilt, so what the page
// holds inside it (cards, entries, menus, their state) stays. An element not
// in the page yet matches nothing; the mark-up built later shows the current
// values. Scripts sent before the page is ready wait in the buffer.

#include "webcontrols/kanban/KestovaKanban.h"

#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

namespace {

// ---------------------------------------------------------------------------
// 1. Shared pieces
// ---------------------------------------------------------------------------

const QLatin1String kEventResult("console.log('eventResult');");

// Letter case is ignored, so "ButtonCaption" and "buttoncaption" take the same branch. The update
// methods below test their key through this, and a key that matches no branch sends nothing.
bool isKey(const QString& key, const char* name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// Makes a complete script string from raw text: callers pass the text unescaped and add no quotes
// of their own. Used for picture addresses and the avatar's tip, which go in as attribute values
// and not as mark-up.
QString quoted(const QString& text) {
  return QLatin1Char('\'') + KestovaWebUIControl::EscapeString(text) + QLatin1Char('\'');
}

// "console.log('eventResult');$('#<id><path>')<chain>;"
QString patch(const QString& id, const char* path, const QString& chain) {
  // The path follows the id directly, so it must bring its own leading space or be empty, which
  // selects the element itself. Neither id nor chain is escaped here; the chain must be finished
  // script that starts with a dot. For id "c1", kColButton and shownCss(false) the result is
  // console.log('eventResult');$('#c1 > div.card > div.card-body > button').css('display',
  // 'none');
  return kEventResult + QStringLiteral("$('#") + id + QString::fromLatin1(path) + QStringLiteral("')") + chain +
         QLatin1Char(';');
}

// Spells out add or remove instead of using jQuery's own toggleClass, which would flip the class
// again when the same value is reported twice.
QString toggleClass(bool add, const char* className) {
  return (add ? QStringLiteral(".addClass('") : QStringLiteral(".removeClass('")) + QString::fromLatin1(className) +
         QStringLiteral("')");
}

// The empty value takes the inline display setting away, so the style sheet decides again whether
// the element is a block, flex or inline one. An element hidden by a class stays hidden.
QString shownCss(bool shown) {
  return shown ? QStringLiteral(".css('display', '')") : QStringLiteral(".css('display', 'none')");
}

// The removal must come first: when old and new class are the same, as for a repeated report, the
// class is put back at once. In the other order it would be lost.
QString swapClass(const QString& removed, const QString& added) {
  return QStringLiteral(".removeClass('") + removed + QStringLiteral("').addClass('") + added + QStringLiteral("')");
}

// The mere presence of the attribute disables a button, so enabling takes it away instead of
// writing a value.
QString buttonEnabled(bool enabled) {
  return enabled ? QStringLiteral(".removeAttr('disabled')") : QStringLiteral(".attr('disabled',true)");
}

// Column paths, all by child steps from the column element, so none reaches
// into the column's cards.
const char* const kColFrame = " > div.card";
const char* const kColHeader = " > div.card > div.card-header";
const char* const kColMenuArea = " > div.card > div.card-header > div.card-actions";
const char* const kColMenuToggle = " > div.card > div.card-header > div.card-actions > div.dropdown > button";
// Matches an element of whatever tag with the title class, while kColTitleColour below asks for an
// h5. The subtitle pair differs in the same way, with h6.
const char* const kColTitle = " > div.card > div.card-header > .card-title";
const char* const kColSubtitle = " > div.card > div.card-header > .card-subtitle";
const char* const kColTitleColour = " > div.card > div.card-header > h5.card-title";
const char* const kColSubtitleColour = " > div.card > div.card-header > h6.card-subtitle";
const char* const kColBody = " > div.card > div.card-body";
const char* const kColButton = " > div.card > div.card-body > button";

// Card paths: through the card bodies, never into the list entries.
const char* const kCardImage = " .card-img-top";
const char* const kCardTitle = " > div.card-body > h5";
const char* const kCardContent = " > div.card-body > p";
// The label holds the check box, so hiding it hides both. The box inside keeps its tick and can
// still be patched through kCardCheck.
const char* const kCardCheckLabel = " > div.card-body > div.float-right > label";
const char* const kCardCheck = " > div.card-body > div.float-right > label > input";
const char* const kCardAvatar = " > div.card-body > div.float-right > img";
const char* const kCardButton = " > div.card-body > button";

}  // namespace

// ---------------------------------------------------------------------------
// 2. Columns
// ---------------------------------------------------------------------------

void KestovaKanban::updateColumnProperty(const ColumnRef& column, const QString& key) {
  // Values are read from the column here, so it must already hold the new value when it reports.
  // Branches that fill script share the ExecuteJS at the end; canDrag sends its own lines and
  // returns early.
  const QString& id = column->ID();
  QString script;
  if (isKey(key, "buttonCaption")) {
    // What markupOf returns goes between the brackets without quotes, so it must be a complete
    // script expression. The call replaces everything inside the button.
    script = patch(id, kColButton, QStringLiteral(".html(") + markupOf(column->ButtonCaption()) + QLatin1Char(')'));
  } else if (isKey(key, "buttonEnabled")) {
    script = patch(id, kColButton, buttonEnabled(column->ButtonEnabled()));
  } else if (isKey(key, "buttonOutline")) {
    // The mark-up's whole class list, so the width and the column button
    // class stay.
    script = patch(id, kColButton,
                   QStringLiteral(".removeClass().addClass('btn ") + getColButtonClasses(column) +
                       QStringLiteral(" btn-block kestovakanban-column-button')"));
  } else if (isKey(key, "hasButton")) {
    // A hidden button stays in the page, so caption, colour and enabled changes made meanwhile
    // still reach it and are in place when it is shown again.
    script = patch(id, kColButton, shownCss(column->HasButton()));
  } else if (isKey(key, "hasMenuButton")) {
    // Hides the whole actions area of the header, not just the toggle button in it.
    script = patch(id, kColMenuArea, shownCss(column->HasMenuButton()));
  } else if (isKey(key, "subtitle")) {
    script = patch(id, kColSubtitle, QStringLiteral(".html(") + markupOf(column->Subtitle()) + QLatin1Char(')'));
  } else if (isKey(key, "subtitleEdit")) {
    script = patch(id, kColSubtitle, toggleClass(column->CanEditSubtitle(), "kestovaKanbanCanEdit"));
  } else if (isKey(key, "title")) {
    script = patch(id, kColTitle, QStringLiteral(".html(") + markupOf(column->Title()) + QLatin1Char(')'));
  } else if (isKey(key, "titleEdit")) {
    script = patch(id, kColTitle, toggleClass(column->CanEditTitle(), "kestovaKanbanCanEdit"));
  } else if (isKey(key, "canDrag")) {
    // The column's own handle only: its cards' handles lie deeper.
    QStringList lines;
    // The first two lines form one declaration, joined by the comma, so they must stay together
    // and in this order. The marking is written as the text "true" or "false"; a reader has to
    // compare the text, since "false" is a non-empty string and counts as true in script.
    lines << kEventResult << QStringLiteral("let item = $('#") + id + QStringLiteral("'),")
          << QStringLiteral(
                 "    dragHandle = item.children('div.card').children('div.card-header').children('.drag-handle');")
          << QStringLiteral("item.attr('data-canmove', '") +
                 (column->CanDrag() ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("');");
    // The handle's visibility is touched in Handle mode alone; in other modes the data-canmove
    // marking is the whole change. The test is negated because d-none hides: a column that can be
    // dragged loses the class.
    if (dragBehavior_ == DragBehaviors::Handle)
      lines << QStringLiteral("dragHandle") + toggleClass(!column->CanDrag(), "d-none") + QLatin1Char(';');
    // Sent here as a list of lines, since the shared call at the end takes the single string in
    // script, which this branch leaves empty.
    ExecuteJS(lines);
    return;
  } else if (isKey(key, "allowReorder")) {
    script =
        patch(id, "",
              QStringLiteral(".attr('data-canreorder', '") +
                  (column->AllowReorder() ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("')"));
  } else if (isKey(key, "width")) {
    // As the mark-up: a fixed width in pixels from 0 up; below 0 none.
    const QString px = column->Width() >= 0 ? QString::number(column->Width()) + QStringLiteral("px") : QString();
    // Equal minimum and maximum pin the column, so it neither shrinks nor grows with its
    // neighbours. Width 300 sets both to 300px and 0 sets both to 0px, while -1 gives an empty
    // value that removes both inline settings. Built without patch(), so no 'eventResult' line
    // precedes it.
    script = QStringLiteral("$('#") + id + QStringLiteral("').css('min-width', '") + px +
             QStringLiteral("').css('max-width', '") + px + QStringLiteral("');");
  } else if (isKey(key, "borderSize")) {
    // As the mark-up: pixels from 0 up; below 0 the theme's border again.
    const QString px =
        column->BorderSize() >= 0 ? QString::number(column->BorderSize()) + QStringLiteral("px") : QString();
    // The border belongs to the card frame inside the column element, not to the element that
    // carries the width. Size 0 writes 0px, which is no border, and so differs from -1, which
    // clears the inline value.
    script = patch(id, kColFrame, QStringLiteral(".css('border-width', '") + px + QStringLiteral("')"));
  } else {
    // Not an error: a property without a branch here simply has no patch.
    return;
  }
  ExecuteJS(script, false);
}

// Handles the colour properties, where a class for the old value has to go before the new one
// fits. The new value is read from the column, so it must be stored before the report, and
// previous must be the value the page still shows; otherwise the old class stays beside the new
// one.
void KestovaKanban::updateColumnPropertyMultiple(const ColumnRef& column, const QString& key, Indicators previous) {
  const QString& id = column->ID();
  const QString outline = column->ButtonOutline() ? QStringLiteral("outline-") : QString();
  // The add button's colour: primary stands in for no colour.
  const auto buttonClass = [&](Indicators value) {
    // With the outline on, no colour gives btn-outline-primary; with it off, btn-primary. Both
    // sides of a swap use the present outline setting, which agrees with the page because a
    // buttonOutline report rewrites the button's class list.
    return QStringLiteral("btn-") + outline +
           (value == Indicators::None ? QStringLiteral("primary") : indicatorToClass(value));
  };
  // No colour has a class of its own here, text-muted, so it must be taken off when a colour
  // arrives and put back when the colour goes.
  const auto subtitleClass = [this](Indicators value) {
    return value == Indicators::None ? QStringLiteral("text-muted") : indicatorClass("text-", value);
  };
  QString script;
  if (isKey(key, "indicator")) {
    script = patch(id, kColBody, swapClass(indicatorClass("bg-", previous), indicatorClass("bg-", column->Indicator())));
  } else if (isKey(key, "indicatorBorder")) {
    script = patch(id, kColFrame,
                   swapClass(indicatorClass("border-", previous), indicatorClass("border-", column->IndicatorBorder())));
  } else if (isKey(key, "indicatorButton")) {
    script = patch(id, kColButton, swapClass(buttonClass(previous), buttonClass(column->IndicatorButton())));
  } else if (isKey(key, "indicatorButtonCaption")) {
    // previous is not needed: removeClass() without an argument clears the whole list, and the
    // full list is then written again. Classes that page code added to the button are lost with
    // it.
    script = patch(id, kColButton,
                   QStringLiteral(".removeClass().addClass('btn ") + getColButtonClasses(column) +
                       QStringLiteral(" btn-block kestovakanban-column-button')"));
  } else if (isKey(key, "indicatorHeader")) {
    script =
        patch(id, kColHeader, swapClass(indicatorClass("bg-", previous), indicatorClass("bg-", column->IndicatorHeader())));
  } else if (isKey(key, "indicatorMenuButton")) {
    const QString prefix = QStringLiteral("btn-") + outline;
    script =
        patch(id, kColMenuToggle,
              swapClass(prefix + indicatorToClass(previous), prefix + indicatorToClass(column->IndicatorMenuButton())));
  } else if (isKey(key, "indicatorSubtitle")) {
    script =
        patch(id, kColSubtitleColour, swapClass(subtitleClass(previous), subtitleClass(column->IndicatorSubtitle())));
  } else if (isKey(key, "indicatorTitle")) {
    script = patch(id, kColTitleColour,
                   swapClass(indicatorClass("text-", previous), indicatorClass("text-", column->IndicatorTitle())));
  } else {
    return;
  }
  ExecuteJS(script, false);
}

// ---------------------------------------------------------------------------
// 3. Cards
// ---------------------------------------------------------------------------

void KestovaKanban::updateItemProperty(const ItemRef& card, const QString& key) {
  const QString& id = card->ID();
  // Address and visibility change in one chain. An empty address also hides the image, so no
  // broken picture shows, and a later address brings it back.
  const auto picture = [&](const char* path, const QString& url) {
    return patch(id, path, QStringLiteral(".attr('src', ") + quoted(url) + QLatin1Char(')') + shownCss(!url.isEmpty()));
  };
  QString script;
  if (isKey(key, "avatar")) {
    script = picture(kCardAvatar, getItemAvatarURL(card));
  } else if (isKey(key, "avatarTip")) {
    // The tip is stored as the picture's alternative text, so it goes in as a quoted string and
    // not through markupOf.
    script = patch(id, kCardAvatar, QStringLiteral(".attr('alt', ") + quoted(card->AvatarTooltip()) + QLatin1Char(')'));
  } else if (isKey(key, "buttonCaption")) {
    script = patch(id, kCardButton, QStringLiteral(".html(") + markupOf(card->ButtonCaption()) + QLatin1Char(')'));
  } else if (isKey(key, "buttonEnabled")) {
    script = patch(id, kCardButton, buttonEnabled(card->ButtonEnabled()));
  } else if (isKey(key, "buttonOutline")) {
    // Unlike the column's button, nothing is added to the list here: getItemButtonClasses has to
    // supply the button's base classes too, as the old list is cleared completely.
    script = patch(id, kCardButton,
                   QStringLiteral(".removeClass().addClass('") + getItemButtonClasses(card) + QStringLiteral("')"));
  } else if (isKey(key, "canMove")) {
    QStringList lines;
    // find() takes a handle at whatever depth below the card, where the column's script goes down
    // child by child to stay out of its cards.
    lines << kEventResult << QStringLiteral("let item = $('#") + id + QStringLiteral("'),")
          << QStringLiteral("    dragHandle = item.find('.drag-handle');")
          << QStringLiteral("item.attr('data-canmove', '") +
                 (card->CanDrag() ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("');");
    // As for columns, the handle is shown or hidden in Handle mode alone, and a card that may be
    // dragged loses d-none.
    if (dragBehavior_ == DragBehaviors::Handle)
      lines << QStringLiteral("dragHandle") + toggleClass(!card->CanDrag(), "d-none") + QLatin1Char(';');
    ExecuteJS(lines);
    return;
  } else if (isKey(key, "canLeaveColumn")) {
    // The marking the card drag rules read: "false" keeps the card in its
    // own card area; no marking lets it go.
    script = patch(id, "",
                   card->CanLeaveColumn() ? QStringLiteral(".removeAttr('data-canleaveparent')")
                                          : QStringLiteral(".attr('data-canleaveparent', 'false')"));
  } else if (isKey(key, "content")) {
    script = patch(id, kCardContent, QStringLiteral(".html(") + markupOf(card->Content()) + QLatin1Char(')'));
  } else if (isKey(key, "hasButton")) {
    script = patch(id, kCardButton, shownCss(card->HasButton()));
  } else if (isKey(key, "hasCheckbox")) {
    // Hides the label around the box. The ticked state is left as it is and follows the "value"
    // key.
    script = patch(id, kCardCheckLabel, shownCss(card->HasCheckbox()));
  } else if (isKey(key, "image")) {
    script = picture(kCardImage, getItemImageURL(card));
  } else if (isKey(key, "title")) {
    script = patch(id, kCardTitle, QStringLiteral(".html(") + markupOf(card->Title()) + QLatin1Char(')'));
  } else if (isKey(key, "value")) {
    // The attribute alone does not tick a box the user has changed: the
    // live state is the property.
    script = patch(id, kCardCheck,
                   card->Value() ? QStringLiteral(".attr('checked', 'true').prop('checked', true)")
                                 : QStringLiteral(".removeAttr('checked').prop('checked', false)"));
  } else if (isKey(key, "contentEdit")) {
    script = patch(id, kCardContent, toggleClass(card->CanEditContent(), "kestovaKanbanCanEdit"));
  } else if (isKey(key, "titleEdit")) {
    script = patch(id, kCardTitle, toggleClass(card->CanEditTitle(), "kestovaKanbanCanEdit"));
  } else {
    // "borderSize" among them: the card's look has no border size.
    return;
  }
  ExecuteJS(script, false);
}

void KestovaKanban::updateItemPropertyMultiple(const ItemRef& card, const QString& key, Indicators previous) {
  const QString& id = card->ID();
  QString script;
  // Background and border colours sit on the card element itself, hence the empty path; a column
  // carries them on its body and its frame.
  if (isKey(key, "indicator")) {
    script = patch(id, "", swapClass(indicatorClass("bg-", previous), indicatorClass("bg-", card->Indicator())));
  } else if (isKey(key, "indicatorBorder")) {
    script =
        patch(id, "", swapClass(indicatorClass("border-", previous), indicatorClass("border-", card->IndicatorBorder())));
  } else if (isKey(key, "indicatorButtonCaption")) {
    // Swaps the text colour alone and leaves the button's other classes in place.
    script = patch(id, kCardButton,
                   swapClass(indicatorClass("text-", previous), indicatorClass("text-", card->IndicatorButtonCaption())));
  } else if (isKey(key, "indicatorContent")) {
    script = patch(id, kCardContent,
                   swapClass(indicatorClass("text-", previous), indicatorClass("text-", card->IndicatorContent())));
  } else if (isKey(key, "indicatorTitle")) {
    script =
        patch(id, kCardTitle, swapClass(indicatorClass("text-", previous), indicatorClass("text-", card->IndicatorTitle())));
  } else if (isKey(key, "indicatorButton")) {
    // The whole class list is replaced, so previous is not used. Whatever getItemButtonClasses
    // leaves out is gone afterwards, a caption colour set by the branch above included.
    script = patch(id, kCardButton,
                   QStringLiteral(".removeClass().addClass('") + getItemButtonClasses(card) + QStringLiteral("')"));
  } else {
    return;
  }
  ExecuteJS(script, false);
}

// ---------------------------------------------------------------------------
// 4. List entries and menu entries
// ---------------------------------------------------------------------------

void KestovaKanban::updateListItemProperty(const ListItemRef& listItem, const QString& key) {
  // List entry patches use the empty path throughout: text and state classes belong to the entry
  // element itself.
  const QString& id = listItem->ID();
  QString script;
  if (isKey(key, "caption")) {
    // Replaces the entry's whole inner mark-up, so anything else placed inside the entry goes with
    // the old caption.
    script = patch(id, "", QStringLiteral(".html(") + markupOf(listItem->Caption()) + QLatin1Char(')'));
  } else if (isKey(key, "canPress")) {
    script = patch(id, "", toggleClass(listItem->CanPress(), "list-group-item-action"));
  } else if (isKey(key, "enabled")) {
    // Negated, since the class marks the opposite state: an enabled entry loses "disabled".
    script = patch(id, "", toggleClass(!listItem->Enabled(), "disabled"));
  } else if (isKey(key, "canEdit")) {
    script = patch(id, "", toggleClass(listItem->CanEdit(), "kestovaKanbanCanEdit"));
  } else {
    return;
  }
  ExecuteJS(script, false);
}

void KestovaKanban::updateListItemPropertyMultiple(const ListItemRef& listItem, const QString& key,
                                                   Indicators previous) {
  // The indicator is the one colour a list entry has, so other keys leave before a script is
  // begun.
  if (!isKey(key, "indicator")) return;
  // No colour and Link are left alone both ways: a class an entry was built
  // with for Link stays.
  const auto coloured = [](Indicators value) { return value != Indicators::None && value != Indicators::Link; };
  QStringList lines;
  lines << kEventResult << QStringLiteral("var li = $('#") + listItem->ID() + QStringLiteral("');");
  // Removal and addition are decided separately. From no colour to a colour only the addition is
  // written, from a colour to Link only the removal, and from no colour to Link neither, though
  // the script is still sent. Removal stays first so that an unchanged colour survives.
  if (coloured(previous))
    lines << QStringLiteral("li.removeClass('") + indicatorClass("list-group-item-", previous) + QStringLiteral("');");
  if (coloured(listItem->Indicator()))
    lines << QStringLiteral("li.addClass('") + indicatorClass("list-group-item-", listItem->Indicator()) +
                 QStringLiteral("');");
  // The lines are joined with nothing between them, so each one must end with its own semicolon.
  ExecuteJS(lines.join(QString()), false);
}

// Menu entries are found by a full selector, an "a" element with the entry's id inside the element
// "inner", and not by id and path. That is why the scripts below are put together without patch()
// and add the 'eventResult' line and the closing semicolon themselves.
void KestovaKanban::updateMenuItemProperty(const MenuItemRef& menuItem, const QString& key) {
  // Regular entries only: headers and dividers are no "a" elements.
  const QString target = QStringLiteral("$('#inner a#") + menuItem->ID() + QStringLiteral("')");
  QString script;
  if (isKey(key, "caption")) {
    script = kEventResult + target + QStringLiteral(".html(") + markupOf(menuItem->Caption()) + QStringLiteral(");");
  } else if (isKey(key, "enabled")) {
    // A menu entry is a link, which has no disabled attribute as a button has, so its state is
    // shown by the class.
    script = kEventResult + target + toggleClass(!menuItem->Enabled(), "disabled") + QLatin1Char(';');
  } else {
    return;
  }
  ExecuteJS(script, false);
}
