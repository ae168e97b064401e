// Property changes of columns, cards and entries after they reached the
// board's real page: each patches its element in place (read back from the
// page), with one script per assignment; the dispatch by the object's class.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/kanban/KanbanRecordingBoard.h"

#include "framework/graphics/Picture.h"

#include <QRegularExpression>
#include <functional>

#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;
using Indicators = KestovaKanban::Indicators;
using DragBehaviors = KestovaKanban::DragBehaviors;
using ColumnRef = KestovaKanban::ColumnRef;
using ItemRef = KestovaKanban::ItemRef;
using ListItemRef = KestovaKanban::ListItemRef;
using MenuItemRef = KestovaKanban::MenuItemRef;

// kt.drag(from, to): a real dragula drag by mouse events from the centre of
// from to the empty end of the card area to (a selector).
const char* const kDrag = R"JS(
window.kt = {
  fire: function (el, type, p, buttons) {
    el.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true, view: window,
      clientX: p[0], clientY: p[1], button: 0, buttons: buttons}));
  },
  drag: function (from, to) {
    var r = document.querySelector(from).getBoundingClientRect();
    var start = [r.left + r.width / 2, r.top + r.height / 2];
    kt.fire(document.querySelector(from), 'mousedown', start, 1);
    var t = document.querySelector(to).getBoundingClientRect();
    var end = [t.left + t.width / 2, t.bottom - 6];
    var at = function (p) { return document.elementFromPoint(p[0], p[1]) || document.documentElement; };
    kt.fire(at(end), 'mousemove', end, 1);
    kt.fire(at(end), 'mousemove', end, 1);
    kt.fire(at(end), 'mouseup', end, 0);
    return true;
  }
};
true;
)JS";

QString el(const KestovaKanbanChild& object, const char* more = "") {
  return QStringLiteral("#") + object.ID() + QString::fromLatin1(more);
}

class KanbanUpdatePage : public WebPageTest {
 protected:
  // A board with column A (cards a1, a2) and column B (card b1), fixed
  // widths side by side; before pending runs, the page is not ready.
  void open(const std::function<void()>& pending = {}) {
    board = Add<RecordingBoard>(900, 700);
    a = newColumn(QStringLiteral("A"));
    b = newColumn(QStringLiteral("B"));
    for (const auto& column : {a, b}) {
      column->Width(280);
      board->AddColumn(column);
    }
    a1 = newCard(QStringLiteral("a1"));
    a2 = newCard(QStringLiteral("a2"));
    b1 = newCard(QStringLiteral("b1"));
    a->AddItem(a1);
    a->AddItem(a2);
    b->AddItem(b1);
    if (pending) pending();
    WaitReady();
    Eval(QString::fromUtf8(kDrag));
    board->log.clear();
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  QString q(const QString& selector, const QString& rest) {
    return text(QStringLiteral("String($('") + selector + QStringLiteral("')") + rest + QStringLiteral(");"));
  }
  QString classes(const QString& selector) { return q(selector, QStringLiteral(".attr('class')")); }
  bool has(const QString& selector, const char* className) {
    return Eval(QStringLiteral("$('%1').hasClass('%2');").arg(selector, QString::fromLatin1(className))).BooleanValue();
  }
  QString style(const QString& selector, const char* property) {
    return text(QStringLiteral("$('%1')[0].style['%2'];").arg(selector, QString::fromLatin1(property)));
  }
  QString attr(const QString& selector, const char* name) {
    return q(selector, QStringLiteral(".attr('%1')").arg(QString::fromLatin1(name)));
  }
  // The scripts sent since the last call.
  QStringList sent() { return std::exchange(board->log, {}); }
  // The page's messages from a real drag of the card to the end of the column's cards.
  QStringList drag(const ItemRef& card, const ColumnRef& to) {
    board->ClearMessages();
    Eval(QStringLiteral("kt.drag('%1', '%2');").arg(el(*card), el(*to, "_body")));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = board->Messages();
    list.removeAll(QStringLiteral("flush []"));
    board->ClearMessages();
    return list;
  }

  RecordingBoard* board = nullptr;
  ColumnRef a, b;
  ItemRef a1, a2, b1;
};

// ---- Columns

TEST_F(KanbanUpdatePage, Columns) {
  open();
  {  // Texts and keys.
    const QString title = el(*a, " > div.card > div.card-header > .card-title");
    const QString subtitle = el(*a, " > div.card > div.card-header > .card-subtitle");
    const QString button = el(*a, " > div.card > div.card-body > button");
    // Quotes, a backslash and a line break arrive intact; the icon tag is an icon.
    const QString tricky = QStringLiteral("it's \"x\" \\ one\ntwo <fas fa-star>");
    // The script carries CR LF; the page's HTML parser keeps a line feed.
    const QString arrived = QStringLiteral("it's \"x\" \\ one\ntwo ");
    board->log.clear();
    a->Title(tricky);
    EXPECT_TRUE(board->log.join(QString()).contains(QLatin1String("one\\r\\ntwo")))
        << board->log.join(QString()).toStdString();
    a->Subtitle(tricky);
    a->ButtonCaption(tricky);
    for (const QString& s : {title, subtitle, button}) {
      EXPECT_EQ(q(s, QStringLiteral(".text()")), arrived) << s.toStdString();
      EXPECT_EQ(q(s, QStringLiteral(".find('i.fas.fa-star').length")), QStringLiteral("1")) << s.toStdString();
    }
    // A key in any case.
    a->parent_ = nullptr;
    a->Title(QStringLiteral("upper"));
    a->parent_ = board;
    board->log.clear();
    board->UpdateProperty(Variant(a), QStringLiteral("TITLE"));
    EXPECT_EQ(q(title, QStringLiteral(".html()")), QStringLiteral("upper"));
    EXPECT_EQ(sent().size(), 1);

    // Width: both limits; a negative one clears them, without the console line.
    a->Width(250);
    EXPECT_EQ(style(el(*a), "minWidth"), QStringLiteral("250px"));
    EXPECT_EQ(style(el(*a), "maxWidth"), QStringLiteral("250px"));
    a->Width(-1);
    EXPECT_EQ(style(el(*a), "minWidth"), QString());
    EXPECT_EQ(style(el(*a), "maxWidth"), QString());
    EXPECT_EQ(sent().last(), QStringLiteral("$('#%1').css('min-width', '').css('max-width', '');").arg(a->ID()));
    a->Width(280);

    // Border width patched in place; below 0 the theme's again.
    a->BorderSize(4);
    EXPECT_EQ(style(el(*a, " > div.card"), "borderWidth"), QStringLiteral("4px"));
    a->BorderSize(-1);
    EXPECT_EQ(style(el(*a, " > div.card"), "borderWidth"), QString());

    // Shown again: the inline display cleared.
    a->HasButton(false);
    EXPECT_EQ(style(button, "display"), QStringLiteral("none"));
    a->HasButton(true);
    EXPECT_EQ(style(button, "display"), QString());
    const QString menu = el(*a, " > div.card > div.card-header > div.card-actions");
    a->HasMenuButton(false);
    EXPECT_EQ(style(menu, "display"), QStringLiteral("none"));
    a->HasMenuButton(true);
    EXPECT_EQ(style(menu, "display"), QString());

    // Editing switches.
    a->CanEditTitle(true);
    a->CanEditSubtitle(false);
    EXPECT_TRUE(has(title, "kestovaKanbanCanEdit"));
    EXPECT_FALSE(has(subtitle, "kestovaKanbanCanEdit"));

    // Enabled again after a press disabled it.
    Dispatch(button, QStringLiteral("click"));
    EXPECT_EQ(attr(button, "disabled"), QStringLiteral("disabled"));
    EXPECT_FALSE(a->ButtonEnabled());
    a->ButtonEnabled(true);
    EXPECT_EQ(attr(button, "disabled"), QStringLiteral("undefined"));

    // Unknown keys send nothing.
    board->log.clear();
    board->UpdateProperty(Variant(a), QStringLiteral("noSuchKey"));
    board->UpdatePropertyMultiple(QStringLiteral("noSuchKey"), Variant(a), Variant(int64_t(1)));
    EXPECT_EQ(sent(), QStringList());
  }
  {  // Colours, dragging and reordering.
    const QString body = el(*a, " > div.card > div.card-body");
    a->Indicator(Indicators::Primary);
    a->Indicator(Indicators::Danger);
    EXPECT_TRUE(has(body, "bg-danger"));
    EXPECT_FALSE(has(body, "bg-primary"));
    // The same value again: one more script, the class kept.
    board->log.clear();
    a->Indicator(Indicators::Danger);
    EXPECT_EQ(sent().size(), 1);
    EXPECT_TRUE(has(body, "bg-danger"));
    a->Indicator(Indicators::None);
    EXPECT_TRUE(has(body, "bg-"));
    EXPECT_FALSE(has(body, "bg-danger"));

    const QString subtitle = el(*a, " > div.card > div.card-header > h6.card-subtitle");
    EXPECT_TRUE(has(subtitle, "text-muted"));
    a->IndicatorSubtitle(Indicators::Info);
    EXPECT_TRUE(has(subtitle, "text-info"));
    EXPECT_FALSE(has(subtitle, "text-muted"));
    a->IndicatorSubtitle(Indicators::None);
    EXPECT_TRUE(has(subtitle, "text-muted"));
    EXPECT_FALSE(has(subtitle, "text-info"));

    const QString button = el(*a, " > div.card > div.card-body > button");
    a->ButtonOutline(true);
    EXPECT_EQ(classes(button), QStringLiteral("btn btn-outline-primary btn-block kestovakanban-column-button"));
    a->IndicatorButton(Indicators::Success);
    EXPECT_TRUE(has(button, "btn-outline-success"));
    a->IndicatorButton(Indicators::None);
    EXPECT_TRUE(has(button, "btn-outline-primary"));
    EXPECT_FALSE(has(button, "btn-outline-success"));
    // The whole list again: full width and the column button class stay.
    a->IndicatorButton(Indicators::Warning);
    a->IndicatorButtonCaption(Indicators::Dark);
    a->ButtonOutline(false);
    EXPECT_EQ(classes(button), QStringLiteral("btn btn-warning text-dark btn-block kestovakanban-column-button"));

    a->IndicatorHeader(Indicators::Info);
    EXPECT_TRUE(has(el(*a, " > div.card > div.card-header"), "bg-info"));
    a->IndicatorBorder(Indicators::Success);
    EXPECT_TRUE(has(el(*a, " > div.card"), "border-success"));
    a->IndicatorTitle(Indicators::Light);
    EXPECT_TRUE(has(el(*a, " > div.card > div.card-header > h5.card-title"), "text-light"));
    a->IndicatorMenuButton(Indicators::Secondary);
    EXPECT_TRUE(has(el(*a, "_dropdown"), "btn-secondary"));

    // Handle mode: the column's own handle only.
    board->DragBehavior(DragBehaviors::Handle);
    a->CanDrag(true);
    const QString handle = el(*a, " > div.card > div.card-header > .drag-handle");
    EXPECT_FALSE(has(handle, "d-none"));
    a->CanDrag(false);
    EXPECT_TRUE(has(handle, "d-none"));
    EXPECT_EQ(attr(el(*a), "data-canmove"), QStringLiteral("false"));
    EXPECT_FALSE(has(el(*a1, " .drag-handle"), "d-none"));
    board->DragBehavior(DragBehaviors::Anywhere);

    // A column that does not reorder refuses its own card back; True allows it.
    a->AllowReorder(false);
    EXPECT_EQ(attr(el(*a), "data-canreorder"), QStringLiteral("false"));
    EXPECT_EQ(drag(a1, a), QStringList());
    a->AllowReorder(true);
    EXPECT_EQ(drag(a1, a), QStringList(QStringLiteral("dropItem [\"%1\",\"%2\",\"%2\",null]").arg(a1->ID(), a->ID())));
  }
}

// ---- Cards

TEST_F(KanbanUpdatePage, Cards) {
  // Two drag changes before the page is ready both apply.
  open([this] {
    a1->CanDrag(false);
    a2->CanDrag(false);
  });
  {  // Check box, dragging and placing.
    EXPECT_EQ(attr(el(*a1), "data-canmove"), QStringLiteral("false"));
    EXPECT_EQ(attr(el(*a2), "data-canmove"), QStringLiteral("false"));

    // The box ticked again after the user cleared it.
    const QString label = el(*a1, " > div.card-body > div.float-right > label");
    const QString box = label + QStringLiteral(" > input");
    a1->HasCheckbox(true);
    a1->Value(true);
    EXPECT_EQ(q(box, QStringLiteral(".prop('checked')")), QStringLiteral("true"));
    Dispatch(box, QStringLiteral("click"));
    EXPECT_EQ(q(box, QStringLiteral(".prop('checked')")), QStringLiteral("false"));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    EXPECT_FALSE(a1->Value());
    a1->Value(true);
    EXPECT_EQ(q(box, QStringLiteral(".prop('checked')")), QStringLiteral("true"));
    EXPECT_EQ(attr(box, "checked"), QStringLiteral("checked"));
    // Hidden with its label; the state stays.
    a1->HasCheckbox(false);
    EXPECT_EQ(style(label, "display"), QStringLiteral("none"));
    EXPECT_EQ(q(box, QStringLiteral(".is(':visible')")), QStringLiteral("false"));
    EXPECT_EQ(q(box, QStringLiteral(".prop('checked')")), QStringLiteral("true"));
    a1->Value(false);
    EXPECT_EQ(q(box, QStringLiteral(".prop('checked')")), QStringLiteral("false"));
    EXPECT_EQ(attr(box, "checked"), QStringLiteral("undefined"));

    // Anywhere: the mark alone; handle mode: the handle too.
    const QString handle = el(*a1, " .drag-handle");
    const bool hiddenBefore = has(handle, "d-none");
    a1->CanDrag(true);
    EXPECT_EQ(attr(el(*a1), "data-canmove"), QStringLiteral("true"));
    EXPECT_EQ(has(handle, "d-none"), hiddenBefore);
    board->DragBehavior(DragBehaviors::Handle);
    a1->CanDrag(false);
    EXPECT_TRUE(has(handle, "d-none"));
    a1->CanDrag(true);
    EXPECT_FALSE(has(handle, "d-none"));
    board->DragBehavior(DragBehaviors::Anywhere);

    // Kept in its column once placed, let go again.
    b1->CanLeaveColumn(false);
    EXPECT_EQ(attr(el(*b1), "data-canleaveparent"), QStringLiteral("false"));
    EXPECT_EQ(drag(b1, a), QStringList());
    b1->CanLeaveColumn(true);
    EXPECT_EQ(attr(el(*b1), "data-canleaveparent"), QStringLiteral("undefined"));
    EXPECT_EQ(drag(b1, a),
              QStringList(QStringLiteral("dropItem [\"%1\",\"%2\",\"%3\",null]").arg(b1->ID(), a->ID(), b->ID())));

    // A card whose column is not placed: nothing changes; the column's later
    // mark-up shows the current values.
    const ColumnRef later = newColumn(QStringLiteral("later"));
    const ItemRef waiting = newCard(QStringLiteral("old"));
    board->AddItem(later, waiting);
    waiting->Title(QStringLiteral("new"));
    waiting->Indicator(Indicators::Success);
    EXPECT_EQ(q(el(*waiting), QStringLiteral(".length")), QStringLiteral("0"));
    board->AddColumn(later);
    EXPECT_EQ(q(el(*waiting, " > div.card-body > h5"), QStringLiteral(".html()")), QStringLiteral("new"));
    EXPECT_TRUE(has(el(*waiting), "bg-success"));
  }
  {  // The other keys.
    const QString title = el(*a1, " > div.card-body > h5");
    const QString content = el(*a1, " > div.card-body > p");
    const QString button = el(*a1, " > div.card-body > button");
    const QString avatar = el(*a1, " > div.card-body > div.float-right > img");
    const QString image = el(*a1, " .card-img-top");

    a1->Indicator(Indicators::Primary);
    a1->Indicator(Indicators::Danger);
    EXPECT_TRUE(has(el(*a1), "bg-danger"));
    EXPECT_FALSE(has(el(*a1), "bg-primary"));
    a1->Indicator(Indicators::None);
    EXPECT_TRUE(has(el(*a1), "bg-"));
    EXPECT_FALSE(has(el(*a1), "bg-danger"));
    a1->Indicator(Indicators::Primary);
    EXPECT_TRUE(has(el(*a1), "bg-primary"));
    EXPECT_FALSE(has(el(*a1), "bg-"));

    a1->HasButton(false);
    EXPECT_EQ(style(button, "display"), QStringLiteral("none"));
    a1->HasButton(true);
    EXPECT_EQ(style(button, "display"), QString());

    // Pictures: none hides; a picture wins as a PNG address.
    a1->AvatarURL(QString());
    EXPECT_EQ(attr(avatar, "src"), QString());
    EXPECT_EQ(style(avatar, "display"), QStringLiteral("none"));
    a1->AvatarURL(QStringLiteral("data:image/gif;base64,R0lGODlhAQABAAAAACw="));
    EXPECT_EQ(style(avatar, "display"), QString());
    a1->AvatarPicture(fw::New<fw::Picture>(8, 8));
    EXPECT_TRUE(attr(avatar, "src").startsWith(QLatin1String("data:image/png;base64,")));
    a1->ImageURL(QString());
    EXPECT_EQ(style(image, "display"), QStringLiteral("none"));
    a1->ImageURL(QStringLiteral("data:image/gif;base64,R0lGODlhAQABAAAAACw="));
    a1->ImagePicture(fw::New<fw::Picture>(8, 8));
    EXPECT_TRUE(attr(image, "src").startsWith(QLatin1String("data:image/png;base64,")));
    EXPECT_EQ(style(image, "display"), QString());
    a1->AvatarTooltip(QStringLiteral("<b>it's</b>"));
    EXPECT_EQ(attr(avatar, "alt"), QStringLiteral("<b>it's</b>"));

    // Texts: quotes and backslash unchanged, breaks as CR LF, icons.
    const QString tricky = QStringLiteral("it's \"x\" \\ one\ntwo <fas fa-star>");
    const QString arrived = QStringLiteral("it's \"x\" \\ one\ntwo ");
    board->log.clear();
    a1->Title(tricky);
    EXPECT_TRUE(board->log.join(QString()).contains(QLatin1String("one\\r\\ntwo")))
        << board->log.join(QString()).toStdString();
    a1->Content(tricky);
    a1->ButtonCaption(tricky);
    for (const QString& s : {title, content, button}) {
      EXPECT_EQ(q(s, QStringLiteral(".text()")), arrived) << s.toStdString();
      EXPECT_EQ(q(s, QStringLiteral(".find('i.fas.fa-star').length")), QStringLiteral("1")) << s.toStdString();
    }

    // Independent editing switches.
    a1->CanEditTitle(true);
    a1->CanEditContent(false);
    EXPECT_TRUE(has(title, "kestovaKanbanCanEdit"));
    EXPECT_FALSE(has(content, "kestovaKanbanCanEdit"));
    a1->CanEditTitle(false);
    a1->CanEditContent(true);
    EXPECT_FALSE(has(title, "kestovaKanbanCanEdit"));
    EXPECT_TRUE(has(content, "kestovaKanbanCanEdit"));

    // The whole class list from the card's button classes.
    a1->IndicatorButtonCaption(Indicators::Light);
    EXPECT_TRUE(has(button, "text-light"));
    a1->IndicatorButton(Indicators::Danger);
    EXPECT_EQ(classes(button), QStringLiteral("btn btn-sm btn-outline-danger text-light"));
    a1->ButtonOutline(false);
    EXPECT_EQ(classes(button), QStringLiteral("btn btn-sm btn-danger text-light"));
    a1->IndicatorTitle(Indicators::Info);
    EXPECT_TRUE(has(title, "text-info"));
    a1->IndicatorContent(Indicators::Dark);
    EXPECT_TRUE(has(content, "text-dark"));
    a1->IndicatorBorder(Indicators::Warning);
    EXPECT_TRUE(has(el(*a1), "border-warning"));

    // Enabled again after a press.
    Dispatch(button, QStringLiteral("click"));
    EXPECT_EQ(attr(button, "disabled"), QStringLiteral("disabled"));
    a1->ButtonEnabled(true);
    EXPECT_EQ(attr(button, "disabled"), QStringLiteral("undefined"));

    // No script for the border size and unknown keys; the key in any case.
    board->log.clear();
    a1->BorderSize(3);
    board->UpdateProperty(Variant(a1), QStringLiteral("noSuchKey"));
    board->UpdatePropertyMultiple(QStringLiteral("noSuchKey"), Variant(a1), Variant(int64_t(1)));
    EXPECT_EQ(sent(), QStringList());
    board->UpdateProperty(Variant(a1), QStringLiteral("HASBUTTON"));
    EXPECT_EQ(sent().size(), 1);
  }
}

// ---- Entries and the dispatch

TEST_F(KanbanUpdatePage, EntriesMenuEntriesAndDispatch) {
  ListItemRef entry, linked;
  MenuItemRef menuEntry, header;
  open([&] {
    entry = newEntry(QStringLiteral("entry"));
    linked = newEntry(QStringLiteral("linked"));
    linked->Indicator(Indicators::Link);
    a1->AddListItem(entry);
    a1->AddListItem(linked);
    menuEntry = fw::New<KestovaKanbanMenuItem>(QStringLiteral("menu"));
    header = fw::New<KestovaKanbanMenuItem>(true, QStringLiteral("header"));
    a->AddMenuItem(menuEntry);
    a->AddMenuItem(header);
  });
  const QString e = el(*entry);

  // Disabled: the class, and a click sends nothing.
  entry->Enabled(false);
  EXPECT_TRUE(has(e, "disabled"));
  board->ClearMessages();
  Dispatch(e, QStringLiteral("click"));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(board->Messages(), QStringList(QStringLiteral("flush []")));
  entry->Enabled(true);
  EXPECT_FALSE(has(e, "disabled"));
  entry->CanPress(false);
  EXPECT_FALSE(has(e, "list-group-item-action"));

  // Editable in place without a rebuild.
  entry->CanEdit(true);
  Dispatch(e, QStringLiteral("dblclick"));
  EXPECT_EQ(attr(e, "contenteditable"), QStringLiteral("true"));
  Dispatch(e, QStringLiteral("keydown"), QStringLiteral("{\"key\": \"Escape\", \"keyCode\": 27, \"which\": 27}"));
  entry->Caption(QStringLiteral("new <fas fa-star>"));
  EXPECT_EQ(q(e, QStringLiteral(".html()")), QStringLiteral("new <i class=\"fas fa-star\"></i>"));

  // Colours: only the classes of real colours come and go.
  const auto colours = [&](const QString& s) {
    QStringList list = classes(s).split(QLatin1Char(' '));
    list = list.filter(QRegularExpression(QStringLiteral("^list-group-item-(?!action)")));
    return list.join(QLatin1Char(' '));
  };
  entry->Indicator(Indicators::Primary);
  entry->Indicator(Indicators::Danger);
  EXPECT_EQ(colours(e), QStringLiteral("list-group-item-danger"));
  entry->Indicator(Indicators::None);
  EXPECT_EQ(colours(e), QString());
  entry->Indicator(Indicators::Success);
  EXPECT_EQ(colours(e), QStringLiteral("list-group-item-success"));
  entry->Indicator(Indicators::None);
  EXPECT_EQ(colours(e), QString());
  entry->Indicator(Indicators::Link);
  EXPECT_EQ(colours(e), QString());
  entry->Indicator(Indicators::Primary);
  EXPECT_EQ(colours(e), QStringLiteral("list-group-item-primary"));
  // The same value: sent again, the class kept.
  board->log.clear();
  entry->Indicator(Indicators::Primary);
  EXPECT_EQ(sent().size(), 1);
  EXPECT_EQ(colours(e), QStringLiteral("list-group-item-primary"));
  // Built with Link: that class stays beside the new colour.
  linked->Indicator(Indicators::Primary);
  EXPECT_EQ(colours(el(*linked)), QStringLiteral("list-group-item-link list-group-item-primary"));

  // Menu entries: caption and state of a regular entry; a header unchanged.
  menuEntry->Caption(QStringLiteral("renamed"));
  menuEntry->Enabled(false);
  EXPECT_EQ(q(el(*menuEntry), QStringLiteral(".html()")), QStringLiteral("renamed"));
  EXPECT_TRUE(has(el(*menuEntry), "disabled"));
  header->Caption(QStringLiteral("changed"));
  EXPECT_EQ(q(el(*header), QStringLiteral(".html()")), QStringLiteral("header"));
  board->log.clear();
  board->UpdatePropertyMultiple(QStringLiteral("caption"), Variant(menuEntry), Variant(int64_t(0)));
  EXPECT_EQ(sent(), QStringList());

  // Keys in any case; objects of other kinds do nothing.
  board->UpdateProperty(Variant(entry), QStringLiteral("ENABLED"));
  EXPECT_EQ(sent().size(), 1);
  board->UpdateProperty(Variant(fw::New<fw::JSONItem>()), QStringLiteral("caption"));
  board->UpdateProperty(Variant(), QStringLiteral("caption"));
  board->UpdateProperty(Variant(QStringLiteral("text")), QStringLiteral("caption"));
  board->UpdatePropertyMultiple(QStringLiteral("indicator"), Variant(fw::New<fw::JSONItem>()), Variant(int64_t(1)));
  EXPECT_EQ(sent(), QStringList());
}

}  // namespace
