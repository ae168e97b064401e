// Entries, cards and columns as the board's real page builds them, and the
// collections that place them: classes, attributes and visibility read back
// from the page, clicks and in-place edits driven by page events and checked
// through the bridge messages they send; a column's menu used with real
// clicks and keys. One page per test.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/kanban/KanbanColumnMenu.h"
#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include "framework/graphics/Picture.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <gtest/gtest.h>

namespace {

using fw::Variant;
using kestova::test::WebPageTest;
using Indicators = KestovaKanban::Indicators;
using ColumnRef = KestovaKanban::ColumnRef;
using ItemRef = KestovaKanban::ItemRef;
using ListItemRef = KestovaKanban::ListItemRef;
using MenuItemRef = KestovaKanban::MenuItemRef;

QString sel(const KestovaKanbanChild& object, const char* more = "") {
  return QStringLiteral("#") + object.ID() + QString::fromLatin1(more);
}

class KanbanMarkupPage : public WebPageTest {
 protected:
  TestBoard* open() {
    board = Add<TestBoard>(900, 600);
    WaitReady();
    return board;
  }
  QString text(const QString& script) { return Eval(script).ToString(); }
  // $(selector) followed by the rest, as text.
  QString q(const QString& selector, const QString& rest) {
    return text(QStringLiteral("String($('") + selector + QStringLiteral("')") + rest + QStringLiteral(");"));
  }
  int count(const QString& selector) {
    return int(Eval(QStringLiteral("$('") + selector + QStringLiteral("').length;")).IntegerValue());
  }
  QString classes(const QString& selector) { return q(selector, QStringLiteral(".attr('class')")); }
  QString ids(const QString& selector) {
    return text(QStringLiteral("$('") + selector +
                QStringLiteral("').map(function () { return this.id; }).get().join(',');"));
  }
  void key(const QString& selector, int code) {
    Eval(QStringLiteral("$('") + selector + QStringLiteral("').trigger($.Event('keydown', {which: ") +
         QString::number(code) + QStringLiteral("})); true;"));
  }
  // The board's messages since the last call, every earlier one arrived.
  QStringList messages() {
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    QStringList list = board->Messages();
    list.removeAll(QStringLiteral("flush []"));
    board->ClearMessages();
    return list;
  }
  static QString message(const char* name, const QStringList& values) {
    return QString::fromLatin1(name) + QStringLiteral(" [\"") + values.join(QStringLiteral("\",\"")) +
           QStringLiteral("\"]");
  }

  TestBoard* board = nullptr;
};

// ---- Entries

TEST_F(KanbanMarkupPage, ListAndMenuEntries) {
  open();
  const auto column = newColumn();
  const auto card = newCard();
  const auto plain = newEntry(QStringLiteral("plain"));
  const auto link = newEntry(QStringLiteral("link"));
  link->Indicator(Indicators::Link);
  const auto disabled = newEntry(QStringLiteral("off"));
  disabled->Enabled(false);
  const auto editable = newEntry(QStringLiteral("Old <b>text</b>"));
  editable->CanEdit(true);
  const auto star = newEntry(QStringLiteral("<fas fa-star> star"));
  const auto sneaky = newEntry(QStringLiteral("<fas x' onmouseover='y>"));
  for (const auto& entry : {plain, link, disabled, editable, star, sneaky}) card->AddListItem(entry);
  const auto separator = fw::New<KestovaKanbanMenuItem>(true);
  separator->IsHeader = true;
  separator->Caption(QStringLiteral("hidden caption"));
  const auto header = fw::New<KestovaKanbanMenuItem>(true, QStringLiteral("Header"));
  header->Enabled(false);
  const auto item = fw::New<KestovaKanbanMenuItem>(QStringLiteral("Item"));
  for (const auto& entry : {separator, header, item}) column->AddMenuItem(entry);
  column->AddItem(card);
  board->AddColumn(column);
  messages();

  EXPECT_EQ(classes(sel(*plain)), QStringLiteral("list-group-item list-group-item-action"));
  EXPECT_EQ(classes(sel(*link)), QStringLiteral("list-group-item list-group-item-action list-group-item-link"));
  EXPECT_EQ(classes(sel(*disabled)), QStringLiteral("list-group-item disabled list-group-item-action"));
  EXPECT_EQ(q(sel(*plain), QStringLiteral(".attr('href')")), QStringLiteral("javascript:;"));

  // Clicks: an enabled entry reports itself (and not its card); a disabled
  // one sends nothing, and its card's list keeps the click from the card.
  Dispatch(sel(*plain), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList(message("listItemClick", {column->ID(), card->ID(), plain->ID()})));
  Dispatch(sel(*disabled), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList());

  // Editing: Enter with the text unchanged ends it silently.
  const QString before = classes(sel(*editable));
  EXPECT_EQ(before, QStringLiteral("list-group-item list-group-item-action kestovaKanbanCanEdit"));
  Dispatch(sel(*editable), QStringLiteral("dblclick"));
  EXPECT_EQ(q(sel(*editable), QStringLiteral(".attr('contenteditable')")), QStringLiteral("true"));
  EXPECT_EQ(classes(sel(*editable)), QStringLiteral("form-control kestovaKanbanCanEdit bg-light text-dark"));
  key(sel(*editable), 13);
  EXPECT_EQ(q(sel(*editable), QStringLiteral(".attr('contenteditable')")), QStringLiteral("false"));
  EXPECT_EQ(classes(sel(*editable)), before);
  EXPECT_EQ(messages(), QStringList());
  // Changed: one message with the new HTML.
  Dispatch(sel(*editable), QStringLiteral("dblclick"));
  Eval(QStringLiteral("$('") + sel(*editable) + QStringLiteral("').html('New <i>one</i>'); true;"));
  key(sel(*editable), 13);
  EXPECT_EQ(messages(), QStringList(message("listItemChange", {editable->ID(), "New \\u003ci>one\\u003c/i>"})));
  // Escape and a focus move restore the text and the classes.
  for (const char* leave : {"escape", "focusout"}) {
    Dispatch(sel(*editable), QStringLiteral("dblclick"));
    Eval(QStringLiteral("$('") + sel(*editable) + QStringLiteral("').html('typed'); true;"));
    if (QLatin1String(leave) == QLatin1String("escape"))
      key(sel(*editable), 27);
    else
      Eval(QStringLiteral("$('") + sel(*editable) + QStringLiteral("').trigger('focusout'); true;"));
    EXPECT_EQ(q(sel(*editable), QStringLiteral(".html()")), QStringLiteral("New <i>one</i>")) << leave;
    EXPECT_EQ(classes(sel(*editable)), before) << leave;
    EXPECT_EQ(q(sel(*editable), QStringLiteral(".attr('style') || ''")), QString()) << leave;
  }
  EXPECT_EQ(messages(), QStringList());
  // Without the edit class a double click changes nothing.
  Dispatch(sel(*plain), QStringLiteral("dblclick"));
  EXPECT_EQ(classes(sel(*plain)), QStringLiteral("list-group-item list-group-item-action"));
  EXPECT_EQ(q(sel(*plain), QStringLiteral(".attr('contenteditable')")), QStringLiteral("undefined"));

  // Icons: the tag becomes an icon element; a quote in it cannot add a handler.
  EXPECT_EQ(q(sel(*star), QStringLiteral(".html()")), QStringLiteral("<i class=\"fas fa-star\"></i> star"));
  EXPECT_EQ(count(sel(*sneaky, " i")), 1);
  EXPECT_EQ(text(QStringLiteral("$('") + sel(*sneaky, " i") + QStringLiteral("')[0].getAttributeNames().join(',');")),
            QStringLiteral("class"));

  // Menu entries: both flags make a divider without caption; a header is
  // never disabled and sends nothing; an entry reports itself.
  EXPECT_EQ(q(sel(*separator), QStringLiteral(".prop('tagName')")), QStringLiteral("DIV"));
  EXPECT_EQ(classes(sel(*separator)), QStringLiteral("dropdown-divider"));
  EXPECT_EQ(q(sel(*separator), QStringLiteral(".html()")), QString());
  EXPECT_EQ(q(sel(*header), QStringLiteral(".prop('tagName')")), QStringLiteral("H6"));
  EXPECT_EQ(classes(sel(*header)), QStringLiteral("dropdown-header"));
  Dispatch(sel(*header), QStringLiteral("click"));
  Dispatch(sel(*separator), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(classes(sel(*item)), QStringLiteral("dropdown-item"));
  Dispatch(sel(*item), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList(message("colDropdownPressed", {column->ID(), item->ID()})));
  EXPECT_EQ(ids(sel(*column, " .dropdown-menu > *")),
            QStringList({separator->ID(), header->ID(), item->ID()}).join(','));
}

// A column's menu with a header, a divider and two entries, used with
// real clicks and keys on the shown window (KanbanColumnMenu.h).
class KanbanColumnMenuPage : public KanbanMarkupPage,
                             public ::testing::WithParamInterface<kestova::test::kanbanmenu::Choice> {};

TEST_P(KanbanColumnMenuPage, ChoosingAnEntryClosesTheMenu) {
  open();
  int chosen = 0;
  board->ColumnMenuItemPressed = [&chosen](const ColumnRef&, const MenuItemRef&) { ++chosen; };
  const auto column = newColumn(QStringLiteral("Column"));
  column->HasMenuButton(true);
  const auto header = fw::New<KestovaKanbanMenuItem>(true, QStringLiteral("Header"));
  const auto first = fw::New<KestovaKanbanMenuItem>(QStringLiteral("First"));
  const auto divider = fw::New<KestovaKanbanMenuItem>(true);
  const auto second = fw::New<KestovaKanbanMenuItem>(QStringLiteral("Second"));
  for (const auto& entry : {header, first, divider, second}) column->AddMenuItem(entry);
  board->AddColumn(column);
  messages();
  kestova::test::kanbanmenu::Surface surface;
  surface.window = Window();
  surface.board = board;
  surface.eval = [this](const QString& script) { return Eval(script); };
  surface.settle = [this] { Send(QStringLiteral("flush"), QStringLiteral("[]")); };
  surface.chosen = [&chosen] { return chosen; };
  surface.column = column->ID();
  surface.entry = second->ID();
  kestova::test::kanbanmenu::Run(surface, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachWay, KanbanColumnMenuPage, ::testing::ValuesIn(kestova::test::kanbanmenu::kChoices),
                         kestova::test::kanbanmenu::Name);

// ---- Cards

TEST_F(KanbanMarkupPage, Cards) {
  open();
  board->ShowDragHandles(true);
  const auto column = newColumn();
  const auto empty = newCard();
  empty->AvatarTooltip(QStringLiteral("Tip"));
  const auto pictured = newCard(QStringLiteral("pictured"));
  pictured->AvatarPicture(fw::New<fw::Picture>(64, 64));
  pictured->AvatarURL(QStringLiteral("https://example.com/a.png"));
  pictured->ImagePicture(fw::New<fw::Picture>(64, 64));
  const auto listed = newCard(QStringLiteral("listed"));
  const auto a = newEntry(QStringLiteral("a")), b = newEntry(QStringLiteral("b")), c = newEntry(QStringLiteral("c"));
  for (const auto& entry : {a, b, c}) listed->AddListItem(entry);
  const auto fixed = newCard(QStringLiteral("fixed"));
  fixed->HasCheckbox(false);
  fixed->Value(true);
  fixed->CanDrag(false);
  fixed->CanLeaveColumn(false);
  fixed->HasButton(false);
  fixed->ButtonEnabled(false);
  fixed->BorderSize(7);
  const auto quoted = newCard(QStringLiteral("a'b\"c\\d\r\ne"));
  const auto editable = newCard(QStringLiteral("title"));
  editable->CanEditTitle(true);
  editable->HasCheckbox(true);
  editable->Content(QStringLiteral("content"));
  editable->CanEditContent(true);
  editable->IndicatorButton(Indicators::Danger);
  editable->IndicatorButtonCaption(Indicators::Light);
  editable->ButtonOutline(false);
  editable->AvatarURL(QStringLiteral("x'); triggerServerEvent('p',[]);//"));
  editable->AddListItem(newEntry(QStringLiteral("entry")));
  const auto hostile = newCard(QStringLiteral("<img src=x onerror=\"triggerServerEvent('q',[])\">"));
  const auto entities = newCard(QStringLiteral("&lt;img src=x onerror=\"triggerServerEvent('q',[])\"&gt;"));
  for (const auto& card : {empty, pictured, listed, fixed, quoted, editable, hostile, entities}) column->AddItem(card);
  board->AddColumn(column);
  WaitUntil([] { return false; }, 200);  // image loads and errors, if any, come in
  EXPECT_EQ(messages(), QStringList());
  TakeBlockedRequests();  // none expected; a hostile address must not fail by loading

  // An empty card still has its parts; hidden pictures with empty sources.
  EXPECT_EQ(classes(sel(*empty)), QStringLiteral("kestovakanbanitem card mb-3"));
  EXPECT_EQ(count(sel(*empty, " h5")), 1);
  EXPECT_EQ(classes(sel(*empty, " p")), QStringLiteral("text-"));
  EXPECT_EQ(q(sel(*empty, " img.card-img-top"), QStringLiteral(".attr('src')")), QString());
  EXPECT_EQ(q(sel(*empty, " img.card-img-top"), QStringLiteral("[0].style.display")), QStringLiteral("none"));
  EXPECT_EQ(q(sel(*empty, " img.rounded-circle"), QStringLiteral("[0].getAttribute('src')")), QString());
  EXPECT_EQ(q(sel(*empty, " img.rounded-circle"), QStringLiteral("[0].style.display")), QStringLiteral("none"));
  EXPECT_EQ(q(sel(*empty, " img.rounded-circle"), QStringLiteral(".attr('alt')")), QStringLiteral("Tip"));
  EXPECT_EQ(classes(sel(*empty, " .list-group")), QStringLiteral("list-group list-group-flush d-none"));
  EXPECT_EQ(count(sel(*empty, " .list-group > *")), 0);
  EXPECT_EQ(classes(sel(*empty, " button")), QStringLiteral("btn btn-sm btn-outline-primary"));

  // A picture wins over an address, as a PNG data address.
  EXPECT_EQ(q(sel(*pictured, " img.rounded-circle"), QStringLiteral("[0].getAttribute('src')")),
            board->getItemAvatarURL(pictured));
  EXPECT_TRUE(q(sel(*pictured, " img.rounded-circle"), QStringLiteral("[0].getAttribute('src')"))
                  .startsWith(QLatin1String("data:image/png;base64,")));
  EXPECT_EQ(q(sel(*pictured, " img.rounded-circle"), QStringLiteral("[0].style.display")), QString());
  EXPECT_TRUE(q(sel(*pictured, " img.card-img-top"), QStringLiteral(".attr('src')"))
                  .startsWith(QLatin1String("data:image/png;base64,")));

  EXPECT_EQ(ids(sel(*listed, " .list-group > *")), QStringList({a->ID(), b->ID(), c->ID()}).join(','));
  EXPECT_EQ(classes(sel(*listed, " .list-group")), QStringLiteral("list-group list-group-flush"));

  // Hidden check box left unchecked; no drag; stays in its column; hidden
  // button still bound and enabled; the border size shows nowhere.
  EXPECT_EQ(q(sel(*fixed, " label.custom-checkbox"), QStringLiteral("[0].style.display")), QStringLiteral("none"));
  EXPECT_EQ(q(sel(*fixed, " input"), QStringLiteral(".prop('checked')")), QStringLiteral("false"));
  EXPECT_EQ(q(sel(*fixed), QStringLiteral(".attr('data-canmove')")), QStringLiteral("false"));
  EXPECT_EQ(q(sel(*fixed), QStringLiteral(".attr('data-canleaveparent')")), QStringLiteral("false"));
  EXPECT_EQ(classes(sel(*fixed, " .drag-handle")), QStringLiteral("drag-handle fas fa-grip-vertical d-none"));
  EXPECT_EQ(classes(sel(*empty, " .drag-handle")), QStringLiteral("drag-handle fas fa-grip-vertical"));
  EXPECT_EQ(q(sel(*fixed), QStringLiteral(".attr('style') || ''")), QString());
  EXPECT_EQ(q(sel(*fixed, " button"), QStringLiteral("[0].style.display")), QStringLiteral("none"));
  EXPECT_EQ(q(sel(*fixed, " button"), QStringLiteral(".prop('disabled')")), QStringLiteral("false"));
  Dispatch(sel(*fixed, " button"), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList(message("itemButtonPress", {fixed->ID()})));
  EXPECT_EQ(q(sel(*fixed, " button"), QStringLiteral(".prop('disabled')")), QStringLiteral("true"));

  // Quotes, a backslash and a line break arrive as typed.
  EXPECT_EQ(q(sel(*quoted, " h5"), QStringLiteral(".text()")), QStringLiteral("a'b\"c\\d\ne"));

  // Clicks: the card body reports the card (not the column); an editable
  // title or content, the list, the button, the avatar and the check box do not.
  Dispatch(sel(*empty, " .card-body"), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList(message("itemClick", {empty->ID()})));
  Dispatch(sel(*editable, " h5"), QStringLiteral("click"));
  Dispatch(sel(*editable, " p"), QStringLiteral("click"));
  Dispatch(sel(*editable, " .list-group"), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList());
  Dispatch(sel(*editable, " img.rounded-circle"), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList(message("itemAvatarPress", {editable->ID()})));
  Dispatch(sel(*editable, " input"), QStringLiteral("click"));
  EXPECT_EQ(messages(),
            QStringList(QStringLiteral("itemCheckChange [\"") + editable->ID() + QStringLiteral("\",true]")));
  EXPECT_EQ(classes(sel(*editable, " button")), QStringLiteral("btn btn-sm btn-danger text-light"));

  // The hostile avatar address stays an address; the hostile title's image
  // stays without its handler.
  EXPECT_EQ(q(sel(*editable, " img.rounded-circle"), QStringLiteral("[0].getAttribute('src')")),
            QStringLiteral("x'); triggerServerEvent('p',[]);//"));
  EXPECT_EQ(count(sel(*hostile, " h5 img")), 1);
  EXPECT_EQ(q(sel(*hostile, " h5 img"), QStringLiteral(".attr('onerror') || ''")), QString());
  EXPECT_EQ(count(sel(*entities, " h5 *")), 0);
  EXPECT_EQ(q(sel(*entities, " h5"), QStringLiteral(".text()")),
            QStringLiteral("<img src=x onerror=\"triggerServerEvent('q',[])\">"));

  // Editing the title: Enter unchanged silent, changed reported, Escape and
  // a focus move restore; the content's focus move restores too.
  const QString title = sel(*editable, " h5");
  Dispatch(title, QStringLiteral("dblclick"));
  EXPECT_EQ(classes(title), QStringLiteral("kestovaKanbanCanEdit form-control bg-light text-dark"));
  key(title, 13);
  EXPECT_EQ(classes(title), QStringLiteral("kestovaKanbanCanEdit"));
  EXPECT_EQ(messages(), QStringList());
  Dispatch(title, QStringLiteral("dblclick"));
  Eval(QStringLiteral("$('") + title + QStringLiteral("').html('new'); true;"));
  key(title, 13);
  EXPECT_EQ(messages(), QStringList(message("itemTitleChange", {editable->ID(), "new"})));
  for (const QString& part : {title, sel(*editable, " p")}) {
    Dispatch(part, QStringLiteral("dblclick"));
    Eval(QStringLiteral("$('") + part + QStringLiteral("').html('typed'); true;"));
    Eval(QStringLiteral("$('") + part + QStringLiteral("').trigger('focusout'); true;"));
    EXPECT_NE(q(part, QStringLiteral(".html()")), QStringLiteral("typed")) << part.toStdString();
    Dispatch(part, QStringLiteral("dblclick"));
    Eval(QStringLiteral("$('") + part + QStringLiteral("').html('typed'); true;"));
    key(part, 27);
    EXPECT_NE(q(part, QStringLiteral(".html()")), QStringLiteral("typed")) << part.toStdString();
    EXPECT_EQ(q(part, QStringLiteral(".attr('style') || ''")), QString()) << part.toStdString();
  }
  EXPECT_EQ(q(sel(*editable, " p"), QStringLiteral(".html()")), QStringLiteral("content"));
  EXPECT_EQ(classes(sel(*editable, " p")), QStringLiteral("text- kestovaKanbanCanEdit"));
  EXPECT_EQ(messages(), QStringList());
}

// ---- Columns

TEST_F(KanbanMarkupPage, Columns) {
  open();
  const auto grid = newColumn(QStringLiteral("grid"));
  const auto wide = newColumn();
  wide->Width(250);
  wide->BorderSize(3);
  wide->IndicatorBorder(Indicators::Danger);
  const auto none = newColumn();
  none->Width(-5);
  none->HasMenuButton(false);
  none->AddMenuItem(fw::New<KestovaKanbanMenuItem>(QStringLiteral("hidden")));
  const auto editable = newColumn(QStringLiteral("Title"));
  editable->CanEditTitle(true);
  editable->CanEditSubtitle(true);
  editable->Subtitle(QStringLiteral("Sub"));
  editable->HasButton(true);
  editable->ButtonEnabled(false);
  editable->CanDrag(true);
  for (const auto& column : {grid, wide, none}) board->AddColumn(column);
  board->ShowDragHandles(true);
  board->AddColumn(editable);
  messages();

  EXPECT_EQ(classes(sel(*grid)), QStringLiteral("kestovakanbancolumn col-12 col-sm-6 col-md-6 col-lg-4 col-xl-3 mb-1"));
  EXPECT_EQ(q(sel(*grid), QStringLiteral(".attr('style') || ''")), QString());
  EXPECT_EQ(classes(sel(*wide)), QStringLiteral("kestovakanbancolumn mb-1"));
  EXPECT_EQ(q(sel(*wide), QStringLiteral(".attr('style')")), QStringLiteral("min-width: 250px; max-width: 250px;"));
  EXPECT_EQ(classes(sel(*none)), QStringLiteral("kestovakanbancolumn mb-1"));
  EXPECT_EQ(q(sel(*none), QStringLiteral(".attr('style') || ''")), QString());
  EXPECT_EQ(q(sel(*wide, " > .card"), QStringLiteral(".attr('style')")), QStringLiteral("border-width: 3px;"));
  EXPECT_EQ(classes(sel(*wide, " > .card")), QStringLiteral("card border-danger"));
  EXPECT_EQ(q(sel(*grid, " > .card"), QStringLiteral(".attr('style') || ''")), QString());

  EXPECT_EQ(classes(sel(*grid, " .kestovakanban-column-button")),
            QStringLiteral("btn btn-primary btn-block kestovakanban-column-button"));
  EXPECT_EQ(q(sel(*grid, " .kestovakanban-column-button"), QStringLiteral("[0].style.display")),
            QStringLiteral("none"));
  EXPECT_EQ(q(sel(*editable, " .kestovakanban-column-button"), QStringLiteral(".prop('disabled')")),
            QStringLiteral("false"));
  EXPECT_EQ(classes(sel(*grid, "_dropdown")), QStringLiteral("btn"));
  EXPECT_EQ(count(sel(*grid, "_dropdown svg circle")), 3);
  EXPECT_EQ(q(sel(*none, " .card-actions"), QStringLiteral("[0].style.display")), QStringLiteral("none"));
  EXPECT_EQ(count(sel(*none, " .dropdown-menu > a.dropdown-item")), 1);
  EXPECT_EQ(count(sel(*grid, "_body > *")), 0);
  EXPECT_EQ(q(sel(*grid, "_body"), QStringLiteral(".css('min-height')")), QStringLiteral("30px"));
  EXPECT_EQ(classes(sel(*grid, " h6")), QStringLiteral("card-subtitle text-muted"));

  // Handles: only a draggable column on a board that shows handles.
  EXPECT_EQ(classes(sel(*grid, " .drag-handle")), QStringLiteral("drag-handle fas fa-bars d-none"));
  EXPECT_EQ(q(sel(*grid), QStringLiteral(".attr('data-canmove')")), QStringLiteral("false"));
  EXPECT_EQ(classes(sel(*editable, " .drag-handle")), QStringLiteral("drag-handle fas fa-bars"));

  // Clicks: a plain title reports the column; an editable one does not.
  Dispatch(sel(*grid, " h5"), QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList(message("columnClick", {grid->ID()})));
  const QString title = sel(*editable, " h5.card-title");
  Dispatch(title, QStringLiteral("click"));
  EXPECT_EQ(messages(), QStringList());

  // Editing: Enter unchanged silent; Escape and a click elsewhere restore.
  Dispatch(title, QStringLiteral("dblclick"));
  EXPECT_EQ(q(title, QStringLiteral(".attr('contenteditable')")), QStringLiteral("true"));
  key(title, 13);
  EXPECT_EQ(classes(title), QStringLiteral("card-title kestovaKanbanCanEdit"));
  EXPECT_EQ(messages(), QStringList());
  Dispatch(title, QStringLiteral("dblclick"));
  Eval(QStringLiteral("$('") + title + QStringLiteral("').html('Renamed'); true;"));
  key(title, 13);
  EXPECT_EQ(messages(), QStringList(message("columnTitleChange", {editable->ID(), "Renamed"})));
  const QString subtitle = sel(*editable, " h6");
  for (const QString& part : {title, subtitle}) {
    const QString kept = q(part, QStringLiteral(".html()"));
    const QString look = classes(part);
    Dispatch(part, QStringLiteral("dblclick"));
    Eval(QStringLiteral("$('") + part + QStringLiteral("').html('typed'); true;"));
    key(part, 27);
    EXPECT_EQ(q(part, QStringLiteral(".html()")), kept);
    EXPECT_EQ(classes(part), look);
    Dispatch(part, QStringLiteral("dblclick"));
    Eval(QStringLiteral("$('") + part + QStringLiteral("').html('typed'); true;"));
    Eval(QStringLiteral("$('") + part + QStringLiteral("').trigger('focusout'); true;"));
    EXPECT_EQ(q(part, QStringLiteral(".html()")), kept);
    EXPECT_EQ(classes(part), look);
    EXPECT_EQ(q(part, QStringLiteral(".attr('style') || ''")), QString());
  }
  EXPECT_EQ(messages(), QStringList());

  // The add button: its press, then the column's click; then it is disabled
  // (a user's click on a disabled button reaches no handler; a scripted one
  // still reaches the column, so only the press is checked here).
  const QString add = sel(*editable, " .kestovakanban-column-button");
  Dispatch(add, QStringLiteral("click"));
  EXPECT_EQ(messages(),
            QStringList({message("columnAddPress", {editable->ID()}), message("columnClick", {editable->ID()})}));
  EXPECT_EQ(q(add, QStringLiteral(".prop('disabled')")), QStringLiteral("true"));
  Dispatch(add, QStringLiteral("click"));
  EXPECT_FALSE(messages().contains(message("columnAddPress", {editable->ID()})));
}

// ---- Collections

TEST_F(KanbanMarkupPage, CollectionsPlaceTheirElements) {
  board = Add<TestBoard>(900, 600);
  // Before the page is ready: the column waits and follows the start-up
  // script, its cards after it.
  const auto early = newColumn(QStringLiteral("early"));
  const auto first = newCard(QStringLiteral("first"));
  board->AddColumn(early);
  EXPECT_TRUE(early->isSent);
  board->AddItem(early, first);
  WaitReady();
  EXPECT_EQ(ids(QStringLiteral("#inner > div")), early->ID());
  EXPECT_EQ(ids(sel(*early, "_body > div")), first->ID());
  EXPECT_EQ(Eval(QStringLiteral("$('#inner').data('dragula_items').containers.length;")), Variant(1));
  EXPECT_EQ(text(QStringLiteral("$('#inner').data('dragula_items').containers[0].id;")),
            early->ID() + QStringLiteral("_body"));

  // A column holding cards inserted first shows each card once.
  const auto front = newColumn(QStringLiteral("front"));
  const auto x = newCard(), y = newCard();
  front->AddItem(x);
  front->AddItem(y);
  board->InsertColumn(-3, front);
  const auto last = newColumn(QStringLiteral("last"));
  board->InsertColumn(2, last);
  EXPECT_EQ(ids(QStringLiteral("#inner > div")), QStringList({front->ID(), early->ID(), last->ID()}).join(','));
  EXPECT_EQ(ids(sel(*front, "_body > div")), QStringList({x->ID(), y->ID()}).join(','));
  EXPECT_EQ(count(QStringLiteral("[id=") + x->ID() + QStringLiteral("]")), 1);

  // A card added to a column not yet sent shows when the column is added,
  // with an entry added to it meanwhile.
  const auto later = newColumn();
  const auto waiting = newCard();
  board->AddItem(later, waiting);
  const auto entry = newEntry(QStringLiteral("e"));
  waiting->AddListItem(entry);
  EXPECT_EQ(count(sel(*waiting)), 0);
  board->AddColumn(later);
  EXPECT_EQ(ids(sel(*later, "_body > div")), waiting->ID());
  EXPECT_EQ(ids(sel(*waiting, " .list-group > a")), entry->ID());

  // Entries of a placed card: the first shows the list group; insert at -5
  // goes first, at the last index before the last; removing the only entry
  // of a card hides that card's group alone.
  const auto a = newEntry(QStringLiteral("a")), b = newEntry(QStringLiteral("b")), c = newEntry(QStringLiteral("c"));
  EXPECT_EQ(classes(sel(*x, " .list-group")), QStringLiteral("list-group list-group-flush d-none"));
  board->AddListItem(x, a);
  EXPECT_EQ(classes(sel(*x, " .list-group")), QStringLiteral("list-group list-group-flush"));
  board->InsertListItem(-5, x, b);
  board->InsertListItem(1, x, c);
  EXPECT_EQ(ids(sel(*x, " .list-group > a")), QStringList({b->ID(), c->ID(), a->ID()}).join(','));
  const auto only = newEntry(QStringLiteral("only"));
  board->AddListItem(y, only);
  board->RemoveListItem(y, only);
  EXPECT_EQ(classes(sel(*y, " .list-group")), QStringLiteral("list-group list-group-flush d-none"));
  EXPECT_EQ(classes(sel(*x, " .list-group")), QStringLiteral("list-group list-group-flush"));
  board->RemoveAllListItems(x);
  EXPECT_EQ(count(sel(*x, " .list-group > a")), 0);
  EXPECT_EQ(classes(sel(*x, " .list-group")), QStringLiteral("list-group list-group-flush d-none"));

  // Menu entries: after the others, or first.
  const auto m1 = fw::New<KestovaKanbanMenuItem>(QStringLiteral("m1"));
  const auto m2 = fw::New<KestovaKanbanMenuItem>(QStringLiteral("m2"));
  board->AddMenuItem(front, m1);
  board->InsertMenuItem(0, front, m2);
  EXPECT_EQ(ids(sel(*front, " .dropdown-menu > *")), QStringList({m2->ID(), m1->ID()}).join(','));

  // Cards: insert before, remove; columns: remove all, scroll to a removed one.
  const auto z = newCard();
  board->InsertItem(1, front, z);
  EXPECT_EQ(ids(sel(*front, "_body > div")), QStringList({x->ID(), z->ID(), y->ID()}).join(','));
  board->RemoveItem(front, x);
  EXPECT_EQ(ids(sel(*front, "_body > div")), QStringList({z->ID(), y->ID()}).join(','));
  board->RemoveAllColumns();
  EXPECT_EQ(count(QStringLiteral("#inner > div")), 0);
  board->ScrollTo(front);
  board->ScrollTo(z);
  EXPECT_EQ(Eval(QStringLiteral("1;")), Variant(1));  // every script ran, none failed
}

}  // namespace
