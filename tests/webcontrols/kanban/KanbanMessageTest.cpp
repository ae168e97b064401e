// The page's messages on the board's real page: each sent through the page's
// own triggerServerEvent (or by a real click), checked in the model, in the
// board's events and in the scripts the board sent meanwhile. One page.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/kanban/KanbanRecordingBoard.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using kestova::test::WebPageTest;
using ColumnRef = KestovaKanban::ColumnRef;
using ItemRef = KestovaKanban::ItemRef;
using ListItemRef = KestovaKanban::ListItemRef;
using MenuItemRef = KestovaKanban::MenuItemRef;

// A model object as the events list names it: its title or caption.
QString label(const ColumnRef& column) { return column ? column->Title() : QStringLiteral("nil"); }
QString label(const ItemRef& card) { return card ? card->Title() : QStringLiteral("nil"); }
QString label(const ListItemRef& entry) { return entry ? entry->Caption() : QStringLiteral("nil"); }
QString label(const MenuItemRef& entry) { return entry ? entry->Caption() : QStringLiteral("nil"); }

class KanbanMessages : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    board = Add<RecordingBoard>(900, 600);
    for (const char* name : {"A", "B", "C"}) {
      const ColumnRef column = newColumn(QString::fromLatin1(name));
      column->Width(250);
      columns.push_back(column);
      board->AddColumn(column);
    }
    for (const char* name : {"a1", "a2", "a3"}) {
      cards.push_back(newCard(QString::fromLatin1(name)));
      board->AddItem(columns[0], cards.back());
    }
    b1 = newCard(QStringLiteral("b1"));
    board->AddItem(columns[1], b1);
    b1Entry = newEntry(QStringLiteral("b1 entry"));
    b1->AddListItem(b1Entry);
    menuA = fw::New<KestovaKanbanMenuItem>(QStringLiteral("menu A"));
    menuB = fw::New<KestovaKanbanMenuItem>(QStringLiteral("menu B"));
    columns[0]->AddMenuItem(menuA);
    columns[1]->AddMenuItem(menuB);
    listen();
    WaitReady();
    board->log.clear();
  }

  // Every board event goes into the log, after the scripts sent before it.
  void listen() {
    auto& b = *board;
    auto note = [this](const QString& text) { board->log << QStringLiteral("event ") + text; };
    b.ColumnPressed = [=](const ColumnRef& c) { note("ColumnPressed " + label(c)); };
    b.ColumnAddPressed = [=](const ColumnRef& c) { note("ColumnAddPressed " + label(c)); };
    b.ColumnTitleChanged = [=](const ColumnRef& c) { note("ColumnTitleChanged " + label(c)); };
    b.ColumnSubtitleChanged = [=](const ColumnRef& c) { note("ColumnSubtitleChanged " + label(c)); };
    b.ColumnMenuItemPressed = [=](const ColumnRef& c, const MenuItemRef& m) {
      note("ColumnMenuItemPressed " + label(c) + " " + label(m));
    };
    b.ColumnMoved = [=](const ColumnRef& c, int64_t index) {
      note("ColumnMoved " + label(c) + " " + QString::number(index));
    };
    b.ColumnRemoved = [=, this](const ColumnRef& c) {
      note("ColumnRemoved " + label(c) + " of " + QString::number(board->LastColumnIndex() + 1));
    };
    b.ItemPressed = [=](const ItemRef& i) { note("ItemPressed " + label(i)); };
    b.ItemTitleChanged = [=](const ItemRef& i) { note("ItemTitleChanged " + label(i)); };
    b.ItemContentChanged = [=](const ItemRef& i) { note("ItemContentChanged " + label(i)); };
    b.ItemButtonPressed = [=](const ItemRef& i) { note("ItemButtonPressed " + label(i)); };
    b.ItemAvatarPressed = [=](const ItemRef& i) { note("ItemAvatarPressed " + label(i)); };
    b.ItemValueChanged = [=](const ItemRef& i) { note("ItemValueChanged " + label(i)); };
    b.ItemMoved = [=](const ItemRef& i, const ColumnRef& from, int64_t fromIndex, const ColumnRef& to,
                      int64_t toIndex) {
      note(QStringLiteral("ItemMoved %1 %2 %3 %4 %5")
               .arg(label(i), label(from))
               .arg(fromIndex)
               .arg(label(to))
               .arg(toIndex));
    };
    b.ItemRemoved = [=](const ItemRef& i, const ColumnRef& c) { note("ItemRemoved " + label(i) + " " + label(c)); };
    b.ListItemChanged = [=](const ItemRef& i, const ListItemRef& e) {
      note("ListItemChanged " + label(i) + " " + label(e));
    };
    b.ListItemPressed = [=](const ItemRef& i, const ListItemRef& e) {
      note("ListItemPressed " + label(i) + " " + label(e));
    };
  }

  // Sends through the page and returns what the board sent and raised.
  QStringList send(const char* name, const QString& args) {
    board->log.clear();
    Send(QString::fromLatin1(name), args);
    return std::exchange(board->log, {});
  }
  static QString ids(std::initializer_list<QString> values) {
    QStringList quoted;
    for (const QString& v : values)
      quoted << (v.isNull() ? QStringLiteral("null") : QStringLiteral("\"") + v + QStringLiteral("\""));
    return QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
  }
  QString order() const {
    QStringList titles;
    for (int64_t i = 0; i <= board->LastColumnIndex(); ++i) titles << board->Column(i)->Title();
    return titles.join(QLatin1Char(','));
  }
  static QString cardOrder(const ColumnRef& column) {
    QStringList titles;
    for (const ItemRef& card : column->Items) titles << card->Title();
    return titles.join(QLatin1Char(','));
  }
  static QStringList events(const char* text) { return {QStringLiteral("event ") + QString::fromLatin1(text)}; }

  RecordingBoard* board = nullptr;
  std::vector<ColumnRef> columns;
  std::vector<ItemRef> cards;
  ItemRef b1;
  ListItemRef b1Entry;
  MenuItemRef menuA, menuB;
};

TEST_F(KanbanMessages, NamesValueCountsAndColumnMessages) {
  {  // Names, value counts and ids.
    const QString a = columns[0]->ID();
    // An object, not an array: nothing, even under a known name.
    EXPECT_EQ(send("columnClick", QStringLiteral("{\"0\": \"%1\"}").arg(a)), QStringList());
    // Names in any case.
    EXPECT_EQ(send("COLUMNCLICK", ids({a})), events("ColumnPressed A"));
    EXPECT_EQ(send("noSuchMessage", ids({a})), QStringList());
    // Too few values: nothing; further values ignored.
    EXPECT_EQ(send("itemTitleChange", ids({cards[0]->ID()})), QStringList());
    EXPECT_EQ(cards[0]->Title(), QStringLiteral("a1"));
    const QStringList log = send("itemTitleChange", ids({cards[0]->ID(), "a1 new", "ignored"}));
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QLatin1String("a1 new"))) << log[0].toStdString();
    EXPECT_EQ(log[1], QStringLiteral("event ItemTitleChanged a1 new"));
    cards[0]->Title(QStringLiteral("a1"));
    // Ids that name nothing: a null, an empty text, a quote in an id.
    EXPECT_EQ(send("itemClick", QStringLiteral("[null]")), QStringList());
    EXPECT_EQ(send("itemClick", ids({""})), QStringList());
    EXPECT_EQ(send("dropItem", ids({"x'y", a, a, QString()})), QStringList());
    EXPECT_EQ(cardOrder(columns[0]), QStringLiteral("a1,a2,a3"));
    // Ids in another case find the object.
    EXPECT_EQ(send("itemAvatarPress", ids({cards[1]->ID().toLower()})), events("ItemAvatarPressed a2"));
  }
  {  // Column messages.
    const QString a = columns[0]->ID(), b = columns[1]->ID(), c = columns[2]->ID();
    EXPECT_EQ(send("dropColumn", ids({a, c})), events("ColumnMoved A 1"));
    EXPECT_EQ(order(), QStringLiteral("B,A,C"));
    EXPECT_EQ(send("dropColumn", ids({a, b})), events("ColumnMoved A 0"));
    EXPECT_EQ(send("dropColumn", ids({c, a})), events("ColumnMoved C 0"));
    EXPECT_EQ(order(), QStringLiteral("C,A,B"));
    EXPECT_EQ(send("dropColumn", ids({c, QString()})), events("ColumnMoved C 2"));
    EXPECT_EQ(order(), QStringLiteral("A,B,C"));
    EXPECT_EQ(send("dropColumn", ids({"nothing", a})), QStringList());

    // Written straight, no script: the page disabled the button itself.
    EXPECT_EQ(send("columnAddPress", ids({a})), events("ColumnAddPressed A"));
    EXPECT_FALSE(columns[0]->ButtonEnabled());

    // The title: the update script first, then the event; the page shows the
    // model's text.
    const QStringList log = send("columnTitleChange", ids({a, "A <b>bold</b>"}));
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QLatin1String(" > div.card > div.card-header > .card-title')")))
        << log[0].toStdString();
    EXPECT_EQ(log[1], QStringLiteral("event ColumnTitleChanged A <b>bold</b>"));
    EXPECT_EQ(Eval(QStringLiteral("$('#%1 .card-title').html();").arg(a)).ToString(), QStringLiteral("A <b>bold</b>"));
    columns[0]->Title(QStringLiteral("A"));
    EXPECT_EQ(send("columnSubtitleChange", ids({b, "sub"})).last(), QStringLiteral("event ColumnSubtitleChanged B"));
    EXPECT_EQ(columns[1]->Subtitle(), QStringLiteral("sub"));

    // A menu entry of another column: nothing.
    EXPECT_EQ(send("colDropdownPressed", ids({a, menuB->ID()})), QStringList());
    EXPECT_EQ(send("colDropdownPressed", ids({a, menuA->ID()})), events("ColumnMenuItemPressed A menu A"));
    // A real click on the entry.
    board->log.clear();
    Dispatch(QStringLiteral("#") + menuB->ID(), QStringLiteral("click"));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    EXPECT_EQ(board->log, events("ColumnMenuItemPressed B menu B"));

    // Out of the board before the event, which counts two columns; the
    // column keeps its contents.
    EXPECT_EQ(send("removeColumn", ids({a, "x", "y"})), events("ColumnRemoved A of 2"));
    EXPECT_EQ(order(), QStringLiteral("B,C"));
    EXPECT_EQ(cardOrder(columns[0]), QStringLiteral("a1,a2,a3"));
    EXPECT_EQ(send("removeColumn", ids({a})), QStringList());
  }
}

TEST_F(KanbanMessages, CardAndListEntryMessagesAndAThrowingHandler) {
  {  // Card messages.
    const QString a = columns[0]->ID(), b = columns[1]->ID();
    const QString a1 = cards[0]->ID(), a2 = cards[1]->ID(), a3 = cards[2]->ID();
    // Within one column: out first, so the new index is the final place.
    EXPECT_EQ(send("dropItem", ids({a1, a, a, a3})), events("ItemMoved a1 A 0 A 1"));
    EXPECT_EQ(cardOrder(columns[0]), QStringLiteral("a2,a1,a3"));
    // Into another column before nothing: appended.
    EXPECT_EQ(send("dropItem", ids({a1, b, a, QString()})), events("ItemMoved a1 A 1 B 1"));
    EXPECT_EQ(cardOrder(columns[0]), QStringLiteral("a2,a3"));
    EXPECT_EQ(cardOrder(columns[1]), QStringLiteral("b1,a1"));
    EXPECT_EQ(ColumnRef(cards[0]->owner_.lock()), columns[1]);
    // An entry added later names the card's new column in its click.
    const ListItemRef later = newEntry(QStringLiteral("later"));
    cards[0]->AddListItem(later);
    board->log.clear();
    Dispatch(QStringLiteral("#") + later->ID(), QStringLiteral("click"));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    EXPECT_EQ(board->log, events("ListItemPressed a1 later"));
    EXPECT_TRUE(
        board->Messages().contains(QStringLiteral("listItemClick [\"%1\",\"%2\",\"%3\"]").arg(b, a1, later->ID())))
        << board->Messages().join(QLatin1Char('\n')).toStdString();
    // A card not in the column of value 3: nothing.
    EXPECT_EQ(send("dropItem", ids({a2, a, b, QString()})), QStringList());
    EXPECT_EQ(cardOrder(columns[0]), QStringLiteral("a2,a3"));

    // A spilled card leaves its column's list too.
    EXPECT_EQ(send("removeItem", ids({a2, b, a})), QStringList());
    EXPECT_EQ(send("removeItem", ids({a2, a, a})), events("ItemRemoved a2 A"));
    EXPECT_EQ(cardOrder(columns[0]), QStringLiteral("a3"));

    // Check box and button: written straight, without a script.
    cards[2]->Value(true);
    EXPECT_EQ(send("itemCheckChange", QStringLiteral("[\"%1\", false]").arg(a3)), events("ItemValueChanged a3"));
    EXPECT_FALSE(cards[2]->Value());
    EXPECT_EQ(send("itemCheckChange", QStringLiteral("[\"%1\", true]").arg(a3)), events("ItemValueChanged a3"));
    EXPECT_TRUE(cards[2]->Value());
    EXPECT_EQ(send("itemButtonPress", ids({a3})), events("ItemButtonPressed a3"));
    EXPECT_FALSE(cards[2]->ButtonEnabled());
    const QStringList log = send("itemContentChange", ids({a3, "text"}));
    EXPECT_EQ(log.last(), QStringLiteral("event ItemContentChanged a3"));
    EXPECT_EQ(cards[2]->Content(), QStringLiteral("text"));
    // A real click on the card.
    board->log.clear();
    Dispatch(QStringLiteral("#") + a3, QStringLiteral("click"));
    Send(QStringLiteral("flush"), QStringLiteral("[]"));
    EXPECT_EQ(board->log, events("ItemPressed a3"));
  }
  {  // List entry messages and a throwing handler.
    const QString a = columns[0]->ID(), b = columns[1]->ID();
    EXPECT_EQ(send("listItemChange", ids({b1Entry->ID(), "edited"})).last(),
              QStringLiteral("event ListItemChanged b1 edited"));
    EXPECT_EQ(b1Entry->Caption(), QStringLiteral("edited"));
    // An entry that belongs to no card: nothing.
    b1Entry->owner_.reset();
    EXPECT_EQ(send("listItemChange", ids({b1Entry->ID(), "lost"})), QStringList());
    EXPECT_EQ(b1Entry->Caption(), QStringLiteral("edited"));
    b1Entry->owner_ = b1.shared();
    // The column no longer holds the card: the entry alone.
    EXPECT_EQ(send("listItemClick", ids({a, b1->ID(), b1Entry->ID()})), events("ListItemPressed nil edited"));
    EXPECT_EQ(send("listItemClick", ids({b, b1->ID(), b1Entry->ID()})), events("ListItemPressed b1 edited"));
    EXPECT_EQ(send("listItemClick", ids({b, b1->ID(), "none"})), QStringList());

    // A throwing handler reaches the framework once; the next message is
    // handled.
    std::vector<QString> reported;
    auto previous = fw::Barrier::SetReporter([&](const fw::RuntimeException& e) {
      reported.push_back(e.Message());
      return true;
    });
    board->ItemPressed = [](const ItemRef&) { throw fw::RuntimeException(QStringLiteral("from the handler")); };
    send("itemClick", ids({b1->ID()}));
    EXPECT_EQ(send("itemAvatarPress", ids({b1->ID()})), events("ItemAvatarPressed b1"));
    fw::Barrier::SetReporter(std::move(previous));
    EXPECT_EQ(reported, std::vector<QString>({QStringLiteral("from the handler")}));
  }
}

}  // namespace
