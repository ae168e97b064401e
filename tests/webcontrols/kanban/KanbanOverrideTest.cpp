// A board's own colour words: every page builder and every colour update
// asks the board, so a subclass's words reach the page's classes.

#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include "framework/web/ScriptRecorder.h"

#include <functional>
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

}  // namespace
