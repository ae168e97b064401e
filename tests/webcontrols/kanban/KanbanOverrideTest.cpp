// A board's own colour words: every page builder and every colour update
// asks the board, so a subclass's words reach the page's classes. A column
// and a card may be overridden too (each subclass below overrides every
// operation of its class, so it compiles only while each is virtual), and
// iterating a column ends at the column's LastItemIndex.

#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include "framework/web/ScriptRecorder.h"
#include "tests/support/OverrideRoutes.h"

#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

using Indicators = KestovaKanban::Indicators;

class WordingBoard : public TestBoard {
 public:
  QString indicatorToClass(Indicators value) const override {
    const QString word = TestBoard::indicatorToClass(value);
    return word.isEmpty() ? word : QStringLiteral("house-") + word;
  }
};

struct WordCase {
  const char* name;
  // Builds or changes something on a ready board and answers the scripts it made.
  std::function<QString(WordingBoard&, fw::ScriptRecorder&)> act;
  const char* expected;
};

class KanbanColourWords : public ::testing::TestWithParam<WordCase> {
 protected:
  void SetUp() override {
    board.Recorder(&recorder);
    board.isReady(true);
    recorder.Clear();
  }
  fw::ScriptRecorder recorder;
  WordingBoard board;
};

TEST_P(KanbanColourWords, TheSubclasssWordIsInTheScript) {
  const QString scripts = GetParam().act(board, recorder);
  EXPECT_TRUE(scripts.contains(QLatin1String(GetParam().expected))) << scripts.toStdString();
}

// What a change sends, once the object is on the board.
QString changed(fw::ScriptRecorder& recorder, const std::function<void()>& change) {
  recorder.Clear();
  change();
  return recorder.Texts().join(QLatin1Char('\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Builders, KanbanColourWords,
    ::testing::Values(
        WordCase{"ColumnMarkUp",
                 [](WordingBoard& b, fw::ScriptRecorder&) {
                   const auto column = newColumn();
                   column->Indicator(Indicators::Success);
                   return b.columnToString(column);
                 },
                 "bg-house-success"},
        WordCase{"CardMarkUp",
                 [](WordingBoard& b, fw::ScriptRecorder&) {
                   const auto card = newCard();
                   card->Indicator(Indicators::Warning);
                   return b.itemToString(card);
                 },
                 "bg-house-warning"},
        WordCase{"ColumnColourChange",
                 [](WordingBoard& b, fw::ScriptRecorder& r) {
                   const auto column = newColumn();
                   b.AddColumn(column);
                   return changed(r, [&] { column->Indicator(Indicators::Danger); });
                 },
                 "addClass('bg-house-danger')"},
        WordCase{"CardColourChange",
                 [](WordingBoard& b, fw::ScriptRecorder& r) {
                   const auto column = newColumn();
                   const auto card = newCard();
                   b.AddColumn(column);
                   b.AddItem(column, card);
                   return changed(r, [&] { card->IndicatorBorder(Indicators::Info); });
                 },
                 "addClass('border-house-info')"},
        WordCase{"ListItemColourChange",
                 [](WordingBoard& b, fw::ScriptRecorder& r) {
                   const auto column = newColumn();
                   const auto card = newCard();
                   const auto entry = newEntry(QStringLiteral("e"));
                   b.AddColumn(column);
                   b.AddItem(column, card);
                   b.AddListItem(card, entry);
                   return changed(r, [&] { entry->Indicator(Indicators::Dark); });
                 },
                 "li.addClass('list-group-item-house-dark')"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Columns and cards -------------------------------------------------------------

// Every operation of the column, counted, then the column's own; the last
// index is the subclass's while it is set.
class CountingColumn : public KestovaKanbanColumn {
 public:
  kestova::test::OverrideCalls calls;
  std::optional<int64_t> lastItemIndex;

  void AddItem(const ItemRef& card) override { note("AddItem"); KestovaKanbanColumn::AddItem(card); }
  void InsertItem(int64_t index, const ItemRef& card) override {
    note("InsertItem"); KestovaKanbanColumn::InsertItem(index, card);
  }
  void RemoveItem(const ItemRef& card) override { note("RemoveItem"); KestovaKanbanColumn::RemoveItem(card); }
  void RemoveAllItems() override { note("RemoveAllItems"); KestovaKanbanColumn::RemoveAllItems(); }
  ItemRef Item(int64_t index) const override { note("Item"); return KestovaKanbanColumn::Item(index); }
  int64_t LastItemIndex() const override {
    note("LastItemIndex");
    return lastItemIndex ? *lastItemIndex : KestovaKanbanColumn::LastItemIndex();
  }
  void AddMenuItem(const MenuItemRef& entry) override { note("AddMenuItem"); KestovaKanbanColumn::AddMenuItem(entry); }
  void InsertMenuItem(int64_t index, const MenuItemRef& entry) override {
    note("InsertMenuItem"); KestovaKanbanColumn::InsertMenuItem(index, entry);
  }
  void RemoveMenuItem(const MenuItemRef& entry) override {
    note("RemoveMenuItem"); KestovaKanbanColumn::RemoveMenuItem(entry);
  }
  void RemoveAllMenuItems() override { note("RemoveAllMenuItems"); KestovaKanbanColumn::RemoveAllMenuItems(); }
  MenuItemRef MenuItem(int64_t index) const override { note("MenuItem"); return KestovaKanbanColumn::MenuItem(index); }
  int64_t LastMenuItemIndex() const override {
    note("LastMenuItemIndex"); return KestovaKanbanColumn::LastMenuItemIndex();
  }

 private:
  void note(const char* name) const { calls.Count(name); }
};

// Every list operation of the card; the card calls none of them itself.
class CountingCard : public KestovaKanbanItem {
 public:
  kestova::test::OverrideCalls calls;

  void AddListItem(const ListItemRef& entry) override { note("AddListItem"); KestovaKanbanItem::AddListItem(entry); }
  void InsertListItem(int64_t index, const ListItemRef& entry) override {
    note("InsertListItem"); KestovaKanbanItem::InsertListItem(index, entry);
  }
  void RemoveListItem(const ListItemRef& entry) override {
    note("RemoveListItem"); KestovaKanbanItem::RemoveListItem(entry);
  }
  void RemoveAllListItems() override { note("RemoveAllListItems"); KestovaKanbanItem::RemoveAllListItems(); }

 private:
  void note(const char* name) const { calls.Count(name); }
};

TEST(KanbanColumnOverrides, IterationEndsAtTheOverriddenLastItemIndex) {
  const auto column = fw::New<CountingColumn>();
  const auto first = newCard(QStringLiteral("first")), second = newCard(QStringLiteral("second"));
  column->AddItem(first);
  column->AddItem(second);
  column->lastItemIndex = 0;
  QStringList seen;
  for (const auto& card : *column) seen << card->Title();
  EXPECT_EQ(seen, QStringList{QStringLiteral("first")});
  EXPECT_GT(column->calls.Of("LastItemIndex"), 0);
  // The look-ups keep to the column's own list.
  EXPECT_EQ(column->Item(1), second);
}

}  // namespace
