// The board's collections and mark-up helpers as program-side behaviour, on a
// board whose scripts a recorder takes (no page): where objects stand, which
// scripts go out in which order, owners, lookups, iteration, and the class
// and address helpers of the mark-up.

#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"
#include "framework/web/ScriptRecorder.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Indicators = KestovaKanban::Indicators;
using ColumnRef = KestovaKanban::ColumnRef;
using ItemRef = KestovaKanban::ItemRef;
using ListItemRef = KestovaKanban::ListItemRef;
using MenuItemRef = KestovaKanban::MenuItemRef;

// Counts the calls that reach the overridable add operations.
class CountingBoard : public TestBoard {
 public:
  // An insert that ends up appending calls the virtual add, so these counters tell the two routes
  // apart: a rise means the append route, no change means the object was placed before another
  // one.
  int addColumnCalls = 0;
  int addListItemCalls = 0;
  // The base call is required: without it the column would only be counted, never stored or sent,
  // and the checks on order and scripts would fail.
  void AddColumn(const ColumnRef& column) override {
    ++addColumnCalls;
    TestBoard::AddColumn(column);
  }
  void AddListItem(const ItemRef& item, const ListItemRef& listItem) override {
    ++addListItemCalls;
    TestBoard::AddListItem(item, listItem);
  }
};

// Gives each test a fresh board that is already marked ready, so model changes and the scripts
// they cause can be checked right after a call, with no page and no waiting.
class KanbanCollections : public ::testing::Test {
 protected:
  void SetUp() override {
    board = std::make_unique<CountingBoard>();
    // Set before the board becomes ready, so the recorder is in place for whatever goes out from
    // then on.
    board->Recorder(&recorder);
    board->isReady(true);  // scripts go to the recorder at once
    // Drops anything recorded while the board was being set up. Tests index texts() from 0 and
    // compare whole lists, so a leftover script would shift every position.
    recorder.Clear();
  }
  QStringList texts() const { return recorder.Texts(); }
  // Reads the order through the public accessors. The bound is inclusive because LastColumnIndex()
  // is the last valid index; it is -1 on an empty board, so the loop then runs zero times.
  std::vector<ColumnRef> columns() {
    std::vector<ColumnRef> list;
    for (int64_t i = 0; i <= board->LastColumnIndex(); ++i) list.push_back(board->Column(i));
    return list;
  }
  // The exact script expected for one removal. Tests compare it as a whole, so any extra statement
  // sent with a removal makes them fail.
  static QString detach(const KestovaKanbanChild& object) {
    return QStringLiteral("$('#") + object.ID() + QStringLiteral("').detach();");
  }

  // Declared before the board, so it is destroyed after it: members go in reverse order, and the
  // board holds a plain pointer to the recorder.
  fw::ScriptRecorder recorder;
  std::unique_ptr<CountingBoard> board;
};

// ---- Columns

TEST_F(KanbanCollections, InsertPlacesBeforeTheFollowingColumnOrAppendsThroughAdd) {
  const auto a = newColumn(), b = newColumn(), c = newColumn(), d = newColumn();
  board->InsertColumn(0, a);  // empty board: through AddColumn
  EXPECT_EQ(board->addColumnCalls, 1);
  // A negative index counts as 0. As a already stands there, b is placed before it and the add
  // counter stays at 1.
  board->InsertColumn(-3, b);
  EXPECT_EQ(board->addColumnCalls, 1);
  EXPECT_EQ(columns(), std::vector<ColumnRef>({b, a}));
  ASSERT_EQ(texts().size(), 2);
  // The placing script finds its neighbour by id inside #inner, so the following column must
  // already be in the page when this script runs.
  EXPECT_TRUE(texts()[1].contains(QStringLiteral("var beforeColumn = $('#inner #") + a->ID() + QStringLiteral("');")));
  EXPECT_TRUE(texts()[1].contains(QLatin1String("newColumn.insertBefore(beforeColumn);")));
  EXPECT_FALSE(texts()[1].contains(QLatin1String("row.append")));
  // Dragula accepts drops only in containers it knows, so the script has to register the new
  // column's card area, here as its last step.
  EXPECT_TRUE(texts()[1].endsWith(QLatin1String("dragulaInstance.containers.push(newColumnCardArea.get(0));}")));

  board->InsertColumn(2, c);  // the count: appended
  // An index beyond the count is treated like the count itself. With the first insert, that makes
  // three of the four inserts go through AddColumn.
  board->InsertColumn(99, d);
  EXPECT_EQ(board->addColumnCalls, 3);
  EXPECT_EQ(columns(), std::vector<ColumnRef>({b, a, c, d}));
  EXPECT_TRUE(texts()[2].contains(QLatin1String("if (row.length > 0) {row.append(newColumn);}")));
  EXPECT_FALSE(texts()[3].contains(QLatin1String("insertBefore")));
  // Both routes, placing before and appending, must leave a column marked as sent and linked to
  // its board; later card changes depend on that mark to reach the page.
  for (const auto& column : {a, b, c, d}) {
    EXPECT_TRUE(column->isSent);
    EXPECT_EQ(column->parent_, board.get());
  }
}

// The tree is linked while no board exists, so nothing can be sent piece by piece; adding the
// column must deliver all of it and hand the board down to every level.
TEST_F(KanbanCollections, AColumnMadeBeforeAnyBoardBringsItsCardsEntriesAndMenu) {
  const auto column = newColumn();
  const auto card = newCard(QStringLiteral("t"));
  const auto entry = newEntry(QStringLiteral("e"));
  const auto menu = fw::New<KestovaKanbanMenuItem>(QStringLiteral("m"));
  card->AddListItem(entry);
  column->AddItem(card);
  column->AddMenuItem(menu);
  // Makes sure the links start out empty, otherwise the parent checks further down would prove
  // nothing.
  ASSERT_EQ(card->parent_, nullptr);

  board->InsertColumn(0, column);
  ASSERT_EQ(texts().size(), 1);
  const QString script = texts()[0];
  // The single script holds the card's mark-up exactly once; a second copy would put two elements
  // with the same id into the page.
  EXPECT_EQ(script.count(QStringLiteral("var newCard = ")), 1);
  // The click call carries the ids of column, card and entry, so the mark-up can only be built
  // once the entry can reach its card and the card its column.
  EXPECT_TRUE(script.contains(QStringLiteral("triggerServerEvent('listItemClick', ['") + column->ID() +
                              QStringLiteral("', '") + card->ID() + QStringLiteral("', '") + entry->ID() +
                              QStringLiteral("']);")));
  EXPECT_TRUE(script.contains(menu->ID()));
  // The column's card mark-up comes before the placing lines.
  EXPECT_LT(script.indexOf(card->ID()), script.indexOf(QLatin1String("var row = $('#inner');")));
  for (const KestovaKanbanChild* child :
       {static_cast<KestovaKanbanChild*>(card.get()), static_cast<KestovaKanbanChild*>(entry.get()),
        static_cast<KestovaKanbanChild*>(menu.get())})
    EXPECT_EQ(child->parent_, board.get());
  // owner_ is a weak link, hence lock(): a child does not keep its owner alive. Cards and menu
  // entries are owned by the column, while parent_ points to the board.
  EXPECT_EQ(card->owner_.lock(), column.shared());
  EXPECT_EQ(menu->owner_.lock(), column.shared());

  // Its setters now report to the board, which keeps working.
  entry->Caption(QStringLiteral("changed"));
}

TEST_F(KanbanCollections, TheSameColumnTwiceStandsTwiceAndRemoveTakesTheFirst) {
  const auto a = newColumn(), b = newColumn();
  board->AddColumn(a);
  board->AddColumn(b);
  board->AddColumn(a);
  // Adding does not look for duplicates: the model holds the same object at positions 0 and 2.
  EXPECT_EQ(columns(), std::vector<ColumnRef>({a, b, a}));
  EXPECT_EQ(texts()[0], texts()[2]);  // its mark-up sent twice
  recorder.Clear();
  // Removal searches from the front, so {a, b, a} becomes {b, a}. Both copies share one id, and a
  // single detach goes out.
  board->RemoveColumn(a);
  EXPECT_EQ(columns(), std::vector<ColumnRef>({b, a}));
  EXPECT_EQ(texts(), QStringList(detach(*a)));
}

TEST_F(KanbanCollections, RemovingKeepsTheColumnsLinksAndReaddingResendsItsCards) {
  const auto a = newColumn();
  const auto card = newCard();
  board->AddColumn(a);
  board->AddItem(a, card);
  recorder.Clear();
  // A column the board does not hold is ignored without a script, even though it is a valid
  // object.
  board->RemoveColumn(newColumn());  // not on the board
  EXPECT_TRUE(texts().isEmpty());
  board->RemoveColumn(a);
  EXPECT_EQ(texts(), QStringList(detach(*a)));
  // Removing only takes the column out of the board's list. Its parent, sent mark and cards stay,
  // which is why it can be added again later as it was.
  EXPECT_EQ(a->parent_, board.get());
  EXPECT_TRUE(a->isSent);
  EXPECT_EQ(a->Items, std::vector<ItemRef>({card}));
  board->RemoveColumn(a);  // gone already
  EXPECT_EQ(texts().size(), 1);

  board->AddColumn(a);
  // The recorder was not cleared after the removal, so index 0 is still the detach and index 1 is
  // the mark-up of the second adding.
  ASSERT_EQ(texts().size(), 2);
  EXPECT_EQ(texts()[1].count(
                QStringLiteral("var newCard = $('<div />').addClass('kestovakanbanitem card mb-3').prop('id', '") +
                card->ID()),
            1);
}

TEST_F(KanbanCollections, RemoveAllColumnsDetachesTheLastFirstAndTheColumnsKeepTheirCards) {
  const auto a = newColumn(), b = newColumn(), c = newColumn();
  const auto card = newCard();
  for (const auto& column : {a, b, c}) board->AddColumn(column);
  board->AddItem(b, card);
  recorder.Clear();
  board->RemoveAllColumns();
  // Scripts go out from the last column to the first, so the expected list is the reverse of the
  // adding order. The card in b gets no detach of its own; it leaves with its column's element.
  EXPECT_EQ(texts(), QStringList({detach(*c), detach(*b), detach(*a)}));
  EXPECT_EQ(board->LastColumnIndex(), -1);
  EXPECT_EQ(b->Items, std::vector<ItemRef>({card}));
}

// Columns only the board holds: each removal keeps the column it takes out
// alive until it is done with it (the sanitized run catches the reverse).
TEST_F(KanbanCollections, RemoveAllColumnsDropsColumnsOnlyTheBoardHolds) {
  // The test keeps no reference to these columns, so taking one off the list may drop its last one
  // while the removal still needs its id for the script.
  for (int i = 0; i < 3; ++i) board->AddColumn(newColumn());
  recorder.Clear();
  board->RemoveAllColumns();
  EXPECT_EQ(board->LastColumnIndex(), -1);
  EXPECT_EQ(texts().size(), 3);
}

TEST_F(KanbanCollections, PositionsOutsideTheListsGiveNone) {
  EXPECT_EQ(board->LastColumnIndex(), -1);
  EXPECT_EQ(board->Column(0), nullptr);
  const auto a = newColumn();
  board->AddColumn(a);
  // Reading does not clamp as inserting does: -1 and 1 on a board with one column both give null
  // instead of the nearest column.
  EXPECT_EQ(board->Column(-1), nullptr);
  EXPECT_EQ(board->Column(1), nullptr);
  EXPECT_EQ(board->Column(0), a);
  // A null column reads as an empty one, with last index -1 and no items; null cards are treated
  // differently below.
  EXPECT_EQ(board->LastItemIndex(nullptr), -1);
  EXPECT_EQ(board->LastItemIndex(a), -1);
  EXPECT_EQ(board->Item(nullptr, 0), nullptr);
  EXPECT_EQ(board->Item(a, 0), nullptr);
  EXPECT_EQ(board->MenuItem(nullptr, 0), nullptr);
  EXPECT_EQ(board->LastMenuItemIndex(nullptr), -1);
  // A card is required where the list is read.
  EXPECT_THROW(board->LastListItemIndex(nullptr), fw::NilObjectException);
  EXPECT_THROW(board->ListItem(nullptr, 0), fw::NilObjectException);
  // The negative index is answered before the card is looked at, so a null card throws for index 0
  // but gives null for -1.
  EXPECT_EQ(board->ListItem(nullptr, -1), nullptr);
  const auto card = newCard();
  EXPECT_EQ(board->LastListItemIndex(card), -1);
  EXPECT_EQ(board->ListItem(card, 0), nullptr);
}

TEST_F(KanbanCollections, NilArgumentsChangeAndSendNothing) {
  const auto a = newColumn();
  board->AddColumn(a);
  recorder.Clear();
  board->AddColumn(nullptr);
  board->InsertColumn(0, nullptr);
  board->RemoveColumn(nullptr);
  board->AddItem(a, nullptr);
  // Each call has just one null argument; the other is a real object, so the test also shows that
  // a half valid pair has no effect.
  board->AddItem(nullptr, newCard());
  board->InsertItem(0, a, nullptr);
  board->RemoveAllItems(nullptr);
  board->AddListItem(nullptr, newEntry());
  board->RemoveAllListItems(nullptr);
  board->AddMenuItem(a, nullptr);
  board->RemoveAllMenuItems(nullptr);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(board->LastColumnIndex(), 0);
  // The typed empty references choose the overload; a bare nullptr would fit both the column and
  // the card version and not compile.
  EXPECT_THROW(board->ScrollTo(ColumnRef()), fw::NilObjectException);
  EXPECT_THROW(board->ScrollTo(ItemRef()), fw::NilObjectException);
  // Checked again after the throws: the exception has to come before any script is sent.
  EXPECT_TRUE(texts().isEmpty());
}

TEST_F(KanbanCollections, ScrollToSendsItsScriptAlsoForARemovedColumn) {
  const auto a = newColumn();
  board->AddColumn(a);
  board->RemoveColumn(a);
  recorder.Clear();
  // The call does not ask whether the column is still on the board. The script tests for the
  // element itself, so scrolling to a column that has left the page does nothing there.
  board->ScrollTo(a);
  EXPECT_EQ(texts(), QStringList(QStringLiteral("(function() {  let element = document.getElementById('") + a->ID() +
                                 QStringLiteral("');  if (element) element.scrollIntoView();})();")));
}

TEST_F(KanbanCollections, LookupsIgnoreCaseAndFollowBoardOrder) {
  const auto a = newColumn(), b = newColumn();
  const auto inA = newCard(), inB = newCard();
  board->AddColumn(a);
  board->AddColumn(b);
  board->AddItem(a, inA);
  board->AddItem(b, inB);
  EXPECT_EQ(board->columnFromID(b->ID().toLower()), b);
  EXPECT_EQ(board->columnFromID(b->ID().toUpper()), b);
  EXPECT_EQ(board->columnFromID(QStringLiteral("nothing")), nullptr);
  EXPECT_EQ(board->itemFromID(inB->ID().toLower(), nullptr), inB);
  // The second argument limits the search to one column, while null searches the whole board. The
  // id exists here, but in b, so searching a finds nothing.
  EXPECT_EQ(board->itemFromID(inB->ID(), a), nullptr);  // only where told
  EXPECT_EQ(board->itemFromID(inB->ID(), b), inB);

  // Two entries with one id: the first in column, card and list order wins.
  const auto shared = newCard();
  // The same card object is put into both columns, so the whole-board search meets its entry
  // twice, first through a, which stands before b.
  board->AddItem(b, shared);
  board->AddItem(a, shared);
  const auto first = newEntry(QStringLiteral("first"));
  board->AddListItem(inA, newEntry());
  board->AddListItem(shared, first);
  EXPECT_EQ(board->listItemFromID(first->ID().toUpper(), nullptr), first);
  EXPECT_EQ(board->listItemFromID(first->ID(), inA), nullptr);
  EXPECT_EQ(board->listItemFromID(first->ID(), shared), first);

  const auto menu = fw::New<KestovaKanbanMenuItem>(QStringLiteral("m"));
  board->AddMenuItem(b, menu);
  EXPECT_EQ(board->menuItemFromID(menu->ID().toLower(), nullptr), menu);
  EXPECT_EQ(board->menuItemFromID(menu->ID(), a), nullptr);
}

// The board itself remembers the loop position. A loop that runs to its end starts the next one
// from the front; one left by break does not, so nested loops over one board would disturb each
// other.
TEST_F(KanbanCollections, IterationVisitsEveryColumnAndALoopLeftEarlyResumes) {
  const auto a = newColumn(), b = newColumn();
  board->AddColumn(a);
  board->AddColumn(b);
  std::vector<ColumnRef> seen;
  for (const ColumnRef& column : *board) seen.push_back(column);
  EXPECT_EQ(seen, std::vector<ColumnRef>({a, b}));
  // Stops after a, leaving the position between a and b. The next loop therefore yields only b.
  for (const ColumnRef& column : *board) {
    EXPECT_EQ(column, a);
    break;
  }
  seen.clear();
  for (const ColumnRef& column : *board) seen.push_back(column);
  EXPECT_EQ(seen, std::vector<ColumnRef>({b}));
}

// ---- Cards

TEST_F(KanbanCollections, CardsOfAnUnsentColumnChangeTheModelOnly) {
  const auto column = newColumn();
  const auto card = newCard(), front = newCard();
  board->AddItem(column, card);
  // The index is clamped to 0, so front goes before card. The column was never added to the board,
  // so it is not marked as sent and no script follows.
  board->InsertItem(-4, column, front);
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(column->Items, std::vector<ItemRef>({front, card}));
  // The links are set even when nothing is sent, so the card is ready for the moment its column
  // goes to the page.
  EXPECT_EQ(card->parent_, board.get());
  EXPECT_EQ(front->owner_.lock(), column.shared());
}

TEST_F(KanbanCollections, CardsOfASentColumnArePlacedInItsCardArea) {
  const auto column = newColumn();
  const auto a = newCard(), b = newCard(), c = newCard();
  board->AddColumn(column);
  recorder.Clear();
  board->AddItem(column, a);
  // The list goes from {a} to {b, a}, and index 2 then equals the count, giving {b, a, c}.
  board->InsertItem(0, column, b);
  board->InsertItem(2, column, c);  // the count: as AddItem
  EXPECT_EQ(column->Items, std::vector<ItemRef>({b, a, c}));
  ASSERT_EQ(texts().size(), 3);
  // The card area's id is the column's id with _body added. Both this script and the drag code
  // rely on that form.
  EXPECT_TRUE(texts()[0].endsWith(QStringLiteral("var colArea = $('#") + column->ID() +
                                  QStringLiteral("_body');newCard.appendTo(colArea);")));
  EXPECT_TRUE(texts()[1].endsWith(QStringLiteral("var beforeItem = $('#inner #") + a->ID() +
                                  QStringLiteral("');newCard.insertBefore(beforeItem);")));
  EXPECT_TRUE(texts()[2].endsWith(QLatin1String("newCard.appendTo(colArea);")));
  recorder.Clear();
  board->RemoveAllItems(column);
  // The reverse of the list {b, a, c}, not of the order in which the cards were added.
  EXPECT_EQ(texts(), QStringList({detach(*c), detach(*a), detach(*b)}));
}

// ---- List entries and menu entries

TEST_F(KanbanCollections, EntriesOfAnUnplacedCardChangeTheModelOnly) {
  const auto card = newCard();
  const auto entry = newEntry();
  card->AddListItem(entry);  // no board yet: the card's own list
  board->AddListItem(card, newEntry());
  board->InsertListItem(0, card, newEntry());
  board->RemoveListItem(card, entry);
  EXPECT_TRUE(texts().isEmpty());
  // Traced: {entry}, then one added behind it, one inserted before it, and entry removed. Two
  // remain, so the last index is 1.
  EXPECT_EQ(board->LastListItemIndex(card), 1);
  // Removal leaves the owner link as it was, so a set owner does not prove that the entry is still
  // in the card's list.
  EXPECT_EQ(entry->owner_.lock(), card.shared());
}

TEST_F(KanbanCollections, EntryInsertClampsAndPlacesBeforeTheFollowingEntry) {
  const auto column = newColumn();
  const auto card = newCard();
  board->AddColumn(column);
  board->AddItem(column, card);
  const auto a = newEntry(QStringLiteral("a")), b = newEntry(QStringLiteral("b"));
  const auto c = newEntry(QStringLiteral("c")), d = newEntry(QStringLiteral("d"));
  recorder.Clear();
  board->InsertListItem(0, card, a);  // empty list: through AddListItem
  EXPECT_EQ(board->addListItemCalls, 1);
  // Traced from {a}: index -5 becomes 0 and gives {b, a}; index 1 goes before a and gives {b, c,
  // a}; index 3 is the count, so d goes last.
  board->InsertListItem(-5, card, b);
  board->InsertListItem(1, card, c);  // the last index: before the last
  board->InsertListItem(3, card, d);  // the count: as add
  // Only a and d took the add route; b and c were placed before a.
  EXPECT_EQ(board->addListItemCalls, 2);
  EXPECT_EQ(card->ListItems, std::vector<ListItemRef>({b, c, a, d}));
  ASSERT_EQ(texts().size(), 4);
  // An append also removes d-none, because the list group is hidden while the card has no entries.
  // Placing before another entry needs no such step, as the list is then already showing.
  const QString addTail = QStringLiteral("var listArea = $('#") + card->ID() +
                          QStringLiteral(" .list-group').removeClass('d-none');newListItem.appendTo(listArea);");
  EXPECT_TRUE(texts()[0].endsWith(addTail));
  EXPECT_TRUE(texts()[1].endsWith(QStringLiteral("var beforeItem = $('#inner #") + a->ID() +
                                  QStringLiteral("');newListItem.insertBefore(beforeItem);")));
  EXPECT_TRUE(texts()[2].contains(QStringLiteral("$('#inner #") + a->ID()));
  EXPECT_TRUE(texts()[3].endsWith(addTail));
}

TEST_F(KanbanCollections, RemovingEntriesDetachesTheLastFirstAndHidesAnEmptiedList) {
  const auto column = newColumn();
  const auto card = newCard();
  board->AddColumn(column);
  board->AddItem(column, card);
  const auto a = newEntry(), b = newEntry(), c = newEntry();
  for (const auto& entry : {a, b, c}) board->AddListItem(card, entry);
  recorder.Clear();
  board->RemoveListItem(card, b);
  board->RemoveListItem(card, b);  // twice: nothing more
  EXPECT_EQ(texts(), QStringList(detach(*b)));
  // Adding b again puts it last, so the list is now {a, c, b}, and removing from the end gives b,
  // c, a.
  board->AddListItem(card, b);
  recorder.Clear();
  board->RemoveAllListItems(card);
  // Joined to the last detach as one script and sent only when the list becomes empty. The earlier
  // removal of b left two entries, so it carried no hiding part.
  const QString hide =
      QStringLiteral("var listArea = $('#") + card->ID() + QStringLiteral(" .list-group').addClass('d-none');");
  EXPECT_EQ(texts(), QStringList({detach(*b), detach(*c), detach(*a) + hide}));
  EXPECT_EQ(b->parent_, board.get());
  EXPECT_EQ(b->owner_.lock(), card.shared());
}

TEST_F(KanbanCollections, MenuEntriesGoAfterTheOthersOrBeforeTheFollowingOne) {
  const auto column = newColumn();
  const auto a = fw::New<KestovaKanbanMenuItem>(QStringLiteral("a"));
  const auto b = fw::New<KestovaKanbanMenuItem>(QStringLiteral("b"));
  board->AddColumn(column);
  recorder.Clear();
  board->AddMenuItem(column, a);
  // With a at position 0 there is a following entry, so b is placed before it; the menu ends as
  // {b, a} and is cleared from a to b.
  board->InsertMenuItem(0, column, b);
  EXPECT_EQ(column->MenuItems, std::vector<MenuItemRef>({b, a}));
  ASSERT_EQ(texts().size(), 2);
  EXPECT_TRUE(texts()[0].endsWith(QStringLiteral("$('#") + column->ID() +
                                  QStringLiteral(" .dropdown-menu').append(newMenuItem);")));
  EXPECT_TRUE(texts()[1].endsWith(QStringLiteral("var beforeItem = $('#inner #") + a->ID() +
                                  QStringLiteral("');newMenuItem.insertBefore(beforeItem);")));
  recorder.Clear();
  board->RemoveAllMenuItems(column);
  EXPECT_EQ(texts(), QStringList({detach(*a), detach(*b)}));
}

// Building an entry's mark-up needs the whole chain upwards. The first throw is for the missing
// card, the second for the missing column once the card is there; a menu entry takes its column as
// an argument.
TEST_F(KanbanCollections, AnEntryNeedsItsCardAndTheCardItsColumn) {
  const auto entry = newEntry();
  EXPECT_THROW(board->listItemToString(entry), fw::NilObjectException);
  const auto card = newCard();
  card->AddListItem(entry);
  EXPECT_THROW(board->listItemToString(entry), fw::NilObjectException);
  EXPECT_THROW(board->menuItemToString(nullptr, fw::New<KestovaKanbanMenuItem>()), fw::NilObjectException);
}

// ---- Mark-up helpers

TEST(KanbanMarkup, ColumnSpansRoundTheShareOfTwelveUp) {
  // The span is percent * 12 / 100 rounded towards plus infinity: 16 gives 1.92, so 2; 17 gives
  // 2.04, so 3; -10 gives -1.2, so -1. Nothing is clamped, so 101 gives 13. Multiplying INT64_MAX
  // by 12 directly would overflow, so the last two cases demand another way to the same result.
  const std::pair<int64_t, int64_t> cases[] = {{10, 2}, {16, 2},  {17, 3},   {25, 3}, {33, 4},   {34, 5},
                                               {50, 6}, {92, 12}, {100, 12}, {0, 0},  {101, 13}, {-10, -1},
                                               // The ends of int64: the span is still the exact ceiling.
                                               {INT64_MAX, 1106804644422573097}, {INT64_MIN, -1106804644422573096}};
  for (const auto& [percent, span] : cases) EXPECT_EQ(KestovaKanban::getColumnsWidth(percent), span) << percent;
}

// One set of button settings with the classes expected from each helper. The card text includes
// the base classes btn btn-sm; the column text holds only the colour part.
struct ButtonCase {
  bool outline;
  Indicators button, caption;
  const char* column;
  const char* card;
};

class KanbanButtonClasses : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(KanbanButtonClasses, OfColumnsAndCards) {
  const ButtonCase& p = GetParam();
  KestovaKanban board;
  const auto column = newColumn();
  column->ButtonOutline(p.outline);
  column->IndicatorButton(p.button);
  column->IndicatorButtonCaption(p.caption);
  EXPECT_EQ(board.getColButtonClasses(column), QString::fromLatin1(p.column));
  const auto card = newCard();
  card->ButtonOutline(p.outline);
  card->IndicatorButton(p.button);
  card->IndicatorButtonCaption(p.caption);
  EXPECT_EQ(board.getItemButtonClasses(card), QString::fromLatin1(p.card));
}

// Without a button indicator the primary colour is used and the caption's indicator has no effect:
// the first row sets Danger, yet no text class appears. With an indicator, Success and Light give
// btn-success text-light.
INSTANTIATE_TEST_SUITE_P(Kanban, KanbanButtonClasses,
                         ::testing::Values(ButtonCase{false, Indicators::None, Indicators::Danger, "btn-primary",
                                                      "btn btn-sm btn-primary"},
                                           ButtonCase{true, Indicators::None, Indicators::None, "btn-outline-primary",
                                                      "btn btn-sm btn-outline-primary"},
                                           ButtonCase{false, Indicators::Success, Indicators::Light,
                                                      "btn-success text-light", "btn btn-sm btn-success text-light"},
                                           ButtonCase{true, Indicators::Danger, Indicators::None,
                                                      "btn-outline-danger text-", "btn btn-sm btn-outline-danger"},
                                           ButtonCase{false, Indicators::Danger, Indicators::Light,
                                                      "btn-danger text-light", "btn btn-sm btn-danger text-light"}));

TEST(KanbanMarkup, ANewCardsButtonIsOutlinedPrimary) {
  KestovaKanban board;
  // The same text as the table's outlined row without indicators, so a card nobody has configured
  // starts with its outline on.
  EXPECT_EQ(board.getItemButtonClasses(newCard()), QStringLiteral("btn btn-sm btn-outline-primary"));
}

TEST(KanbanMarkup, APictureWinsOverItsAddressAsAPNGDataAddress) {
  KestovaKanban board;
  auto picture = fw::New<fw::Picture>(64, 64);
  const auto card = newCard();
  // Both addresses are set and read back first, so the later check shows the picture taking
  // precedence over an address that was really there.
  card->AvatarURL(QStringLiteral("https://example.com/a.png"));
  card->ImageURL(QStringLiteral("https://example.com/b.png"));
  EXPECT_EQ(board.getItemAvatarURL(card), QStringLiteral("https://example.com/a.png"));
  EXPECT_EQ(board.getItemImageURL(card), QStringLiteral("https://example.com/b.png"));
  card->AvatarPicture(picture);
  card->ImagePicture(picture);
  for (const QString& address : {board.getItemAvatarURL(card), board.getItemImageURL(card)}) {
    const QString prefix = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(address.startsWith(prefix));
    // Some Base64 encoders break their output every 76 characters; the address has to be one
    // unbroken line to serve as an image source.
    EXPECT_FALSE(address.contains(QLatin1Char('\n')));
    const QByteArray png = fw::DecodeBase64(address.mid(prefix.size()));
    // Decoding goes all the way back to a picture of the same size, so a correct prefix in front
    // of damaged or cut data would not pass.
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    const auto back = fw::Picture::FromData(png);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 64);
    EXPECT_EQ(back->Height(), 64);
  }
}

TEST(KanbanMarkup, HandlesShowForMovableElementsWhereHandlesShowOrAreNeeded) {
  KestovaKanban board;
  const auto column = newColumn();
  column->CanDrag(true);
  const auto card = newCard();
  const QString hidden = QStringLiteral("dragHandle.addClass('d-none');");
  // Being movable is not enough: under the board's initial drag setting a drag does not need the
  // handle, so it stays hidden on both elements.
  EXPECT_TRUE(board.columnToString(column).contains(hidden));
  EXPECT_TRUE(board.itemToString(card).contains(hidden));
  board.DragBehavior(KestovaKanban::DragBehaviors::Handle);  // the only place a drag starts
  EXPECT_FALSE(board.columnToString(column).contains(hidden));
  EXPECT_FALSE(board.itemToString(card).contains(hidden));
  // The element's own setting still counts in handle mode: a card that cannot be moved keeps its
  // handle hidden.
  card->CanDrag(false);
  EXPECT_TRUE(board.itemToString(card).contains(hidden));
}

TEST(KanbanMarkup, BuildClassStringText) {
  // The first argument serves as both selector and kept class, the second names the option.
  // Repeating title in front of the option's value keeps the base class, and an unset option
  // changes nothing. The comparison covers the spacing too.
  EXPECT_EQ(
      KestovaKanban::BuildClassString(QStringLiteral("title"), QStringLiteral("titleClass")),
      QStringLiteral("  if (options.titleClass) {     e.find('.title').addClass('title ' + options.titleClass);   }"));
}

TEST(KanbanMarkup, TextsEnterTheScriptEscapedAndThroughTheSanitiser) {
  KestovaKanban board;
  // Holds a tag, a quote, a backslash and a CR LF pair, each of which would end or alter a
  // single-quoted script string if copied as it is.
  const auto column = newColumn(QStringLiteral("<b>a'b\\c\r\nd</b>"));
  column->Subtitle(QStringLiteral("plain &lt;b&gt; text"));  // no "<": only text can come of it
  const QString script = board.columnToString(column);
  EXPECT_TRUE(script.contains(QStringLiteral("kestovaSanitizeNodes('\\u003cb>a\\'b\\\\c\\r\\nd\\u003c/b>')")));
  EXPECT_TRUE(script.contains(QStringLiteral(".html('plain &lt;b&gt; text')")));
  const auto card = newCard();
  // The address contains a quote followed by script text. Each quote comes out with a backslash,
  // so the whole value stays one string passed to prop instead of ending early and running as a
  // statement.
  card->AvatarURL(QStringLiteral("x'); triggerServerEvent('p',[]);//"));
  EXPECT_TRUE(
      board.itemToString(card).contains(QStringLiteral(".prop('src', 'x\\'); triggerServerEvent(\\'p\\',[]);//')")));
}

}  // namespace
