// The kanban model objects without a page: identifiers, the reporting rule,
// defaults, list operations with and without a board, and iteration.

#include "tests/webcontrols/kanban/KanbanTestBoard.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"

#include "framework/core/Exceptions.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Indicators = KestovaKanban::Indicators;
using ColumnRef = KestovaKanban::ColumnRef;
using ItemRef = KestovaKanban::ItemRef;

// One report as the owner saw it.
struct Report {
  QString key;
  // A strong reference, so a report keeps its sender alive for as long as the recorder holds the
  // list.
  fw::Ref<fw::Object> sender;
  // Tells which of the two interface methods made the report: true only for
  // UpdatePropertyMultiple.
  bool multiple = false;
  // Stays -1 for a plain report, which carries no value, so a test can tell that from a reported
  // indicator of 0.
  int64_t previous = -1;
};

// Takes the place of a board behind the update interface. A test sets parent_ to it directly, so
// an object can report without being in any list and without a board acting on the report.
class Recorder : public KestovaUpdateInterface {
 public:
  void UpdateProperty(const fw::Variant& sender, const QString& key) override {
    reports.push_back({key, sender.ObjectValue(), false, -1});
  }
  // Here the key comes first and the sender second, the reverse of UpdateProperty. The value holds
  // the number the property had before the assignment.
  void UpdatePropertyMultiple(const QString& key, const fw::Variant& sender, const fw::Variant& value) override {
    reports.push_back({key, sender.ObjectValue(), true, value.IntegerValue()});
  }
  std::vector<Report> reports;
};

// A board that also notes every report it receives.
class NotingBoard : public KestovaKanban {
 public:
  // The key is noted first, then the report goes on to the base class, so the board still handles
  // it as it would without the note.
  void UpdateProperty(const fw::Variant& item, const QString& key) override {
    keys << key;
    KestovaKanban::UpdateProperty(item, key);
  }
  QStringList keys;
};

// Turns a card list into its titles, so one comparison checks both contents and order. Each
// reference is dereferenced unchecked, so the list must hold no null.
QStringList titles(const std::vector<ItemRef>& items) {
  QStringList list;
  for (const ItemRef& item : items) list << item->Title();
  return list;
}

// ---- Identifiers

TEST(KanbanModel, IdentifiersAreTwentyFiveLettersAndStable) {
  static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{25}$"));
  // Held through the common base type, so one loop covers all four kinds and reads ID the same way
  // for each.
  const std::vector<fw::Ref<KestovaKanbanChild>> objects = {
      fw::New<KestovaKanbanListItem>(), fw::New<KestovaKanbanMenuItem>(), fw::New<KestovaKanbanItem>(),
      fw::New<KestovaKanbanColumn>()};
  QSet<QString> seen;
  for (const auto& object : objects) {
    const QString id = object->ID();
    EXPECT_TRUE(letters.match(id).hasMatch()) << id.toStdString();
    // Both the tag and, for the card, the title change between the two reads of ID, which shows
    // that the identifier does not depend on either. The cast gives null for the other three
    // kinds, so they skip the title step.
    object->Tag = 5;
    if (auto card = fw::As<KestovaKanbanItem>(object)) card->Title(QStringLiteral("changed"));
    EXPECT_EQ(object->ID(), id);
    seen.insert(id);
  }
  // A set drops duplicates, so four members mean that no two objects share an identifier.
  EXPECT_EQ(seen.size(), 4);
}

// ---- The reporting rule (list entries)

TEST(KanbanModel, ADetachedEntryReportsNothing) {
  auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("First"));
  entry->Caption(QStringLiteral("Second"));
  EXPECT_EQ(entry->Caption(), QStringLiteral("Second"));
  EXPECT_EQ(entry->parent_, nullptr);
}

// The setter does not compare old and new text: two assignments of the caption it already has give
// two reports. A shortcut that skips equal values would break this rule.
TEST(KanbanModel, AnAttachedEntryReportsEveryAssignmentTheSameValueToo) {
  Recorder board;
  auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("Same"));
  // Linked only after construction, so the caption given to the constructor is not among the
  // reports counted below.
  entry->parent_ = &board;
  entry->Caption(QStringLiteral("Same"));
  entry->Caption(QStringLiteral("Same"));
  ASSERT_EQ(board.reports.size(), 2u);
  for (const Report& r : board.reports) {
    EXPECT_EQ(r.key, QStringLiteral("caption"));
    EXPECT_FALSE(r.multiple);
    EXPECT_EQ(r.sender.get(), entry.get());
  }
}

// One change of indicator, with the number the report must carry for the value being replaced.
struct IndicatorCase {
  Indicators from, to;
  int64_t previous;
};

class EntryIndicator : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(EntryIndicator, ReportsThePreviousValue) {
  Recorder board;
  auto entry = fw::New<KestovaKanbanListItem>();
  // Set while the entry has no parent, so this assignment goes unreported and the one after the
  // link is the only report.
  entry->Indicator(GetParam().from);
  entry->parent_ = &board;
  entry->Indicator(GetParam().to);
  ASSERT_EQ(board.reports.size(), 1u);
  EXPECT_EQ(board.reports[0].key, QStringLiteral("indicator"));
  EXPECT_TRUE(board.reports[0].multiple);
  EXPECT_EQ(board.reports[0].previous, GetParam().previous);
  EXPECT_EQ(entry->Indicator(), GetParam().to);
}

// Success is 3, so replacing it reports 3, and leaving None reports 0. The value 12 has no class
// name, yet it is stored and reported unchanged rather than clamped or turned into None.
INSTANTIATE_TEST_SUITE_P(Kanban, EntryIndicator,
                         ::testing::Values(IndicatorCase{Indicators::Success, Indicators::Danger, 3},
                                           IndicatorCase{Indicators::None, Indicators::Link, 0},
                                           IndicatorCase{Indicators(12), Indicators::Info, 12}));

TEST(KanbanModel, IndicatorClasses) {
  const TestBoard board;
  const char* names[] = {"primary", "secondary", "success", "danger", "warning", "info", "light", "dark", "link"};
  // Indicator numbers start at 1 for the named classes while the array starts at 0, hence i - 1:
  // Success is 3 and pairs with names[2], "success".
  for (int i = 1; i <= 9; ++i)
    EXPECT_EQ(board.indicatorToClass(Indicators(i)), QString::fromLatin1(names[i - 1]));
  // The neighbours of the range 1 to 9, and a negative number, give no class. QString compares
  // null and empty as equal, so either would pass here.
  for (int64_t outside : {0, 10, -1})
    EXPECT_EQ(board.indicatorToClass(Indicators(outside)), QString()) << outside;
}

// ---- Menu entries

TEST(KanbanModel, MenuEntryConstructors) {
  // The flag's meaning depends on the arguments: alone it makes a separator, together with a text
  // it makes a header. Adding or dropping the caption therefore changes the kind of entry.
  const auto separator = fw::New<KestovaKanbanMenuItem>(true);
  EXPECT_TRUE(separator->IsSeparator);
  EXPECT_FALSE(separator->IsHeader);
  EXPECT_EQ(separator->Caption(), QString());

  const auto header = fw::New<KestovaKanbanMenuItem>(true, QStringLiteral("Menu Header"));
  EXPECT_TRUE(header->IsHeader);
  EXPECT_FALSE(header->IsSeparator);
  EXPECT_EQ(header->Caption(), QStringLiteral("Menu Header"));

  const auto plain = fw::New<KestovaKanbanMenuItem>(QStringLiteral("Open"));
  EXPECT_FALSE(plain->IsHeader || plain->IsSeparator);
  EXPECT_TRUE(plain->Enabled());

  // The flags are plain fields: they report nothing.
  Recorder board;
  plain->parent_ = &board;
  plain->IsHeader = true;
  plain->IsSeparator = true;
  EXPECT_TRUE(board.reports.empty());
  // Enabled is a real property and does report. The single report expected next is this one, as
  // the two flag writes above left none.
  plain->Enabled(false);
  ASSERT_EQ(board.reports.size(), 1u);
  EXPECT_EQ(board.reports[0].key, QStringLiteral("enabled"));
}

// ---- Cards

TEST(KanbanModel, ATitleOnlyCardHasTheDefaults) {
  const auto card = fw::New<KestovaKanbanItem>(QStringLiteral("Task"));
  EXPECT_EQ(card->Title(), QStringLiteral("Task"));
  EXPECT_EQ(card->Content(), QString());
  EXPECT_EQ(card->ButtonCaption(), QStringLiteral("View"));
  EXPECT_TRUE(card->HasButton());
  EXPECT_TRUE(card->ButtonOutline());
  EXPECT_TRUE(card->ButtonEnabled());
  EXPECT_FALSE(card->HasCheckbox());
  EXPECT_FALSE(card->Value());
  EXPECT_TRUE(card->CanDrag());
  EXPECT_TRUE(card->CanLeaveColumn());
  EXPECT_FALSE(card->CanEditTitle() || card->CanEditContent());
  EXPECT_EQ(card->BorderSize(), -1);
  for (Indicators i : {card->Indicator(), card->IndicatorBorder(), card->IndicatorButton(),
                       card->IndicatorButtonCaption(), card->IndicatorContent(), card->IndicatorTitle()})
    EXPECT_EQ(i, Indicators::None);
  EXPECT_EQ(card->parent_, nullptr);
  // The owner link is a weak reference, so expired means that no column has taken the card yet.
  EXPECT_TRUE(card->owner_.expired());
}

// A null picture is accepted by the constructor and leaves both picture and URL empty, while the
// tooltip is still kept.
TEST(KanbanModel, ANilPictureKeepsTheAvatarEmpty) {
  const auto card = fw::New<KestovaKanbanItem>(QStringLiteral("T"), QStringLiteral("C"), fw::Ref<fw::Picture>(),
                                               QStringLiteral("Tip"));
  EXPECT_FALSE(card->AvatarPicture());
  EXPECT_EQ(card->AvatarURL(), QString());
  EXPECT_EQ(card->AvatarTooltip(), QStringLiteral("Tip"));
  EXPECT_EQ(card->Content(), QStringLiteral("C"));
}

// Keys differ from the setter names: CanDrag reports "canMove", CanEditTitle reports "titleEdit",
// and the avatar's URL and picture share "avatar". Whoever receives the reports must go by these
// keys.
TEST(KanbanModel, CardKeys) {
  Recorder board;
  const auto card = fw::New<KestovaKanbanItem>();
  card->parent_ = &board;
  // A card can be dragged by default, so this assignment changes nothing and still has to report.
  card->CanDrag(true);
  card->CanEditTitle(true);
  card->CanEditContent(true);
  card->AvatarURL(QStringLiteral("x"));
  card->AvatarPicture(nullptr);
  card->ImageURL(QString());
  card->IndicatorButton(Indicators::Success);
  card->IndicatorButton(Indicators::Danger);
  QStringList keys;
  for (const Report& r : board.reports) keys << r.key;
  EXPECT_EQ(keys, QStringList({"canMove", "titleEdit", "contentEdit", "avatar", "avatar", "image", "indicatorButton",
                               "indicatorButton"}));
  // The last report is the step from Success to Danger, so it carries 3, the number of Success.
  EXPECT_EQ(board.reports.back().previous, 3);
}

TEST(KanbanModel, ADetachedCardKeepsItsOwnEntries) {
  const auto card = fw::New<KestovaKanbanItem>(QStringLiteral("Card"));
  const auto a = fw::New<KestovaKanbanListItem>(QStringLiteral("a"));
  const auto b = fw::New<KestovaKanbanListItem>(QStringLiteral("b"));
  card->AddListItem(a);
  card->InsertListItem(0, b);
  // A null entry is ignored without an exception, which is why the list still has two members: b,
  // inserted at 0, then a.
  card->AddListItem(nullptr);
  ASSERT_EQ(card->ListItems.size(), 2u);
  EXPECT_EQ(card->ListItems[0], b);
  for (const auto& entry : {a, b}) {
    EXPECT_EQ(entry->owner_.lock(), card.shared());
    EXPECT_EQ(entry->parent_, nullptr);
  }
  // A bad index fails before anything changes.
  const auto stray = fw::New<KestovaKanbanListItem>();
  EXPECT_THROW(card->InsertListItem(3, stray), fw::OutOfBoundsException);
  EXPECT_TRUE(stray->owner_.expired());
  EXPECT_EQ(card->ListItems.size(), 2u);

  // An entry of another card changes nothing.
  const auto other = fw::New<KestovaKanbanItem>();
  const auto foreign = fw::New<KestovaKanbanListItem>(QStringLiteral("f"));
  other->AddListItem(foreign);
  card->RemoveListItem(foreign);
  EXPECT_EQ(card->ListItems.size(), 2u);
  EXPECT_EQ(other->ListItems.size(), 1u);
  card->RemoveAllListItems();
  EXPECT_TRUE(card->ListItems.empty());
  // Clearing the list does not clear the owner link of the removed entries. A set owner_ is
  // therefore no proof that the entry is still in the card's list.
  EXPECT_EQ(a->owner_.lock(), card.shared());
}

// ---- Columns

TEST(KanbanModel, ANewColumnHasTheDefaults) {
  const auto column =
      fw::New<KestovaKanbanColumn>(QStringLiteral("Column 1"), QStringLiteral("A column"), QStringLiteral("Add Card"));
  EXPECT_EQ(column->Title(), QStringLiteral("Column 1"));
  EXPECT_EQ(column->Subtitle(), QStringLiteral("A column"));
  EXPECT_EQ(column->ButtonCaption(), QStringLiteral("Add Card"));
  EXPECT_TRUE(column->AllowReorder());
  EXPECT_TRUE(column->ButtonEnabled());
  EXPECT_EQ(column->BorderSize(), -1);
  EXPECT_EQ(column->Width(), -1);
  EXPECT_FALSE(column->ButtonOutline() || column->CanDrag() || column->CanEditTitle() || column->CanEditSubtitle() ||
               column->HasButton() || column->HasMenuButton());
  EXPECT_EQ(column->LastItemIndex(), -1);
  EXPECT_EQ(column->LastMenuItemIndex(), -1);
  // Reading by index from an empty column gives a null reference instead of throwing, unlike
  // inserting at a bad index.
  EXPECT_FALSE(column->Item(0));
  EXPECT_FALSE(column->MenuItem(0));
  EXPECT_FALSE(column->isSent);
  EXPECT_EQ(fw::New<KestovaKanbanColumn>(QString(), QString(), QString())->ButtonCaption(), QString());
}

TEST(KanbanModel, AColumnReportsOnlyOnceAdopted) {
  NotingBoard board;
  const auto column = fw::New<KestovaKanbanColumn>();
  column->Title(QStringLiteral("Before"));
  EXPECT_TRUE(board.keys.isEmpty());
  // Adoption sets parent_ and isSent but makes no report through UpdateProperty: after the next
  // title change, "title" is the only key noted.
  board.AddColumn(column);
  EXPECT_EQ(column->parent_, &board);
  EXPECT_TRUE(column->isSent);
  column->Title(QStringLiteral("After"));
  EXPECT_EQ(board.keys, QStringList{"title"});
  column->CanEditTitle(true);
  column->CanEditSubtitle(true);
  column->ButtonEnabled(true);
  EXPECT_EQ(board.keys, QStringList({"title", "titleEdit", "subtitleEdit", "buttonEnabled"}));
}

TEST(KanbanModel, AColumnIndicatorReportsItsPreviousValue) {
  Recorder board;
  const auto column = fw::New<KestovaKanbanColumn>();
  column->Indicator(Indicators::Success);
  column->parent_ = &board;
  column->Indicator(Indicators::Danger);
  column->Indicator(Indicators::Danger);
  ASSERT_EQ(board.reports.size(), 2u);
  EXPECT_EQ(board.reports[0].previous, 3);
  // Danger is assigned over Danger, so the previous value equals the new one, 4. An equal
  // assignment is reported for indicators too.
  EXPECT_EQ(board.reports[1].previous, 4);
  EXPECT_EQ(board.reports[1].key, QStringLiteral("indicator"));
}

TEST(KanbanModel, ADetachedColumnKeepsItsOwnCards) {
  const auto column = fw::New<KestovaKanbanColumn>();
  const auto a = fw::New<KestovaKanbanItem>(QStringLiteral("a"));
  const auto b = fw::New<KestovaKanbanItem>(QStringLiteral("b"));
  const auto c = fw::New<KestovaKanbanItem>(QStringLiteral("c"));
  column->AddItem(a);
  column->AddItem(b);
  // Index 1 places c before b: a, b becomes a, c, b. The null card added next leaves the list as
  // it is.
  column->InsertItem(1, c);
  column->AddItem(nullptr);
  EXPECT_EQ(titles(column->Items), QStringList({"a", "c", "b"}));
  for (const auto& card : {a, b, c}) {
    EXPECT_EQ(card->owner_.lock(), column.shared());
    EXPECT_EQ(card->parent_, nullptr);
  }
  column->RemoveItem(a);
  EXPECT_EQ(titles(column->Items), QStringList({"c", "b"}));
  // The card is already out, so a second removal changes nothing and does not throw.
  column->RemoveItem(a);
  EXPECT_EQ(titles(column->Items), QStringList({"c", "b"}));
  column->AddItem(a);
  // A detached column does not reject a card it already holds, so a stands in the list twice.
  // RemoveItem then takes out one occurrence, not both.
  column->AddItem(a);
  EXPECT_EQ(titles(column->Items), QStringList({"c", "b", "a", "a"}));
  column->RemoveItem(a);
  EXPECT_EQ(titles(column->Items), QStringList({"c", "b", "a"}));
  EXPECT_FALSE(column->Item(-1));
  EXPECT_FALSE(column->Item(column->LastItemIndex() + 1));
  const auto stray = fw::New<KestovaKanbanItem>();
  // Without a board a bad index throws before the card gets an owner. A column on a board clamps
  // the index instead.
  EXPECT_THROW(column->InsertItem(-1, stray), fw::OutOfBoundsException);
  EXPECT_TRUE(stray->owner_.expired());

  const auto entry = fw::New<KestovaKanbanMenuItem>(QStringLiteral("m"));
  column->AddMenuItem(entry);
  EXPECT_EQ(column->MenuItem(0), entry);
  EXPECT_EQ(entry->owner_.lock(), column.shared());
  column->RemoveAllItems();
  column->RemoveAllMenuItems();
  EXPECT_EQ(column->LastItemIndex(), -1);
  EXPECT_EQ(column->LastMenuItemIndex(), -1);
}

TEST(KanbanModel, OnABoardTheColumnsOperationsGoToTheBoard) {
  KestovaKanban board;
  const auto column = fw::New<KestovaKanbanColumn>();
  const auto early = fw::New<KestovaKanbanItem>(QStringLiteral("early"));
  // Added while the column has no board, so the card has only its owner link until AddColumn
  // passes the board on to it.
  column->AddItem(early);
  board.AddColumn(column);
  const auto card = fw::New<KestovaKanbanItem>(QStringLiteral("late"));
  column->AddItem(card);
  EXPECT_EQ(column->Item(column->LastItemIndex()), card);
  EXPECT_EQ(card->parent_, &board);
  EXPECT_EQ(card->owner_.lock(), column.shared());
  // A card placed before its column reached the board gets the board with it.
  EXPECT_EQ(early->parent_, &board);
  EXPECT_EQ(early->owner_.lock(), column.shared());

  // The board clamps the index.
  const auto front = fw::New<KestovaKanbanItem>(QStringLiteral("front"));
  const auto back = fw::New<KestovaKanbanItem>(QStringLiteral("back"));
  // With early and late in the column, -5 becomes 0 and puts front first. Then 99 is cut to the
  // end of the three cards, so back comes last.
  column->InsertItem(-5, front);
  column->InsertItem(99, back);
  EXPECT_EQ(titles(column->Items), QStringList({"front", "early", "late", "back"}));

  // List entries of a card on the board: the board's add sets both links.
  const auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("x"));
  card->AddListItem(entry);
  EXPECT_EQ(entry->parent_, &board);
  EXPECT_EQ(entry->owner_.lock(), card.shared());
  EXPECT_EQ(board.LastListItemIndex(card), 0);
  EXPECT_EQ(board.ListItem(card, 0), entry);
  card->RemoveListItem(entry);
  EXPECT_EQ(board.LastListItemIndex(card), -1);
  EXPECT_EQ(entry->parent_, &board);  // kept on removal

  board.RemoveColumn(column);
  EXPECT_EQ(board.LastColumnIndex(), -1);
  // The removed column still points to the board although the board no longer lists it. To learn
  // whether a column is on the board, look in the board's list, not at parent_.
  EXPECT_EQ(column->parent_, &board);
}

TEST(KanbanModel, ABoardGoneFirstLeavesNoDanglingOwner) {
  const auto column = fw::New<KestovaKanbanColumn>();
  {
    // The inner scope destroys the board while the column lives on, the order in which a plain
    // pointer would be left dangling.
    KestovaKanban board;
    board.AddColumn(column);
    EXPECT_EQ(column->parent_, &board);
  }
  // The link reads null once the board is gone, so the setter below acts as on a detached column:
  // it stores the title and reports nothing.
  EXPECT_EQ(column->parent_, nullptr);
  column->Title(QStringLiteral("no report, no crash"));
}

// ---- Iteration

TEST(KanbanModel, AColumnLoopsOverItsCardsWithOneCursor) {
  const auto column = fw::New<KestovaKanbanColumn>();
  for (const char* t : {"a", "b", "c"}) column->AddItem(fw::New<KestovaKanbanItem>(QString::fromLatin1(t)));
  column->AddMenuItem(fw::New<KestovaKanbanMenuItem>(QStringLiteral("menu entries are not iterated")));
  // Runs one range loop and stops after the given number of cards. With -1 the size never matches,
  // so the loop runs to its end.
  const auto loop = [&](int stopAfter) {
    QStringList seen;
    for (const ItemRef& card : *column) {
      seen << card->Title();
      if (seen.size() == stopAfter) break;
    }
    return seen;
  };
  EXPECT_EQ(loop(-1), QStringList({"a", "b", "c"}));
  EXPECT_EQ(loop(-1), QStringList({"a", "b", "c"}));
  // The cursor belongs to the column, not to the loop. Leaving after a keeps the position, so the
  // next loop starts at b. A loop that reaches the end rewinds, which is why the two full loops
  // before this one both gave a, b, c.
  EXPECT_EQ(loop(1), QStringList({"a"}));
  EXPECT_EQ(loop(-1), QStringList({"b", "c"}));

  const auto empty = fw::New<KestovaKanbanColumn>();
  empty->AddMenuItem(fw::New<KestovaKanbanMenuItem>());
  int count = 0;
  for (const ItemRef& card : *empty) count += card ? 1 : 0;
  EXPECT_EQ(count, 0);
}

// The board keeps one cursor in the same way. The first loop breaks after A, the second continues
// with B and C and reaches the end, and the third starts over with A, B, C. Nested or interrupted
// loops over one board therefore affect each other.
TEST(KanbanModel, TheBoardLoopsOverItsColumnsWithOneCursor) {
  KestovaKanban board;
  for (const char* t : {"A", "B", "C"})
    board.AddColumn(fw::New<KestovaKanbanColumn>(QString::fromLatin1(t), QString(), QString()));
  QStringList seen;
  for (const ColumnRef& column : board) {
    seen << column->Title();
    break;
  }
  for (const ColumnRef& column : board) seen << column->Title();
  for (const ColumnRef& column : board) seen << column->Title();
  EXPECT_EQ(seen, QStringList({"A", "B", "C", "A", "B", "C"}));
  EXPECT_FALSE(board.Column(-1));
  // Three columns make 2 the last valid index, so 3 gives a null reference, as does -1.
  EXPECT_FALSE(board.Column(3));
  EXPECT_EQ(board.Column(1)->Title(), QStringLiteral("B"));
}

}  // namespace
