// The board's generated scripts as text, on a board whose scripts a
// recorder takes (no page): start-up, spill and drag-behaviour scripts,
// column widths, ControlReady and IsEventImplemented.

#include "tests/webcontrols/kanban/KanbanTestBoard.h"

#include "framework/web/ScriptRecorder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using DropBehaviors = KestovaKanban::DropBehaviors;
using DragBehaviors = KestovaKanban::DragBehaviors;

// Each test gets a fresh board and recorder, so every case starts from the board's default
// settings and an empty script list.
class KanbanScript : public ::testing::Test {
 protected:
  void SetUp() override {
    board = std::make_unique<TestBoard>();
    // The recorder is attached before the board turns ready, and cleared last, so texts() holds
    // only what the test body itself causes.
    board->Recorder(&recorder);
    board->isReady(true);  // scripts go to the recorder at once
    recorder.Clear();
  }
  QStringList texts() const { return recorder.Texts(); }

  // Members are destroyed in reverse order, so the recorder outlives the board that was given its
  // address.
  fw::ScriptRecorder recorder;
  std::unique_ptr<TestBoard> board;
};

// BoardControlReady runs the board's own handler directly, past TestBoard's override. Being ready
// does not count as being initialized: the flag is still false after SetUp and only this handler
// sets it here.
TEST_F(KanbanScript, ControlReadySendsNothingAndMarksTheBoardInitialized) {
  EXPECT_FALSE(board->isInitialized_);
  board->BoardControlReady();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_TRUE(board->isInitialized_);
}

// Uses no fixture, because SetUp would already have made the board ready.
TEST(KanbanStartUp, HoldsTheCardInstanceThenTheColumnInstanceButNotTheDragBehaviour) {
  TestBoard board;  // not ready: the drag-behaviour script waits in the buffer
  fw::ScriptRecorder recorder;
  board.Recorder(&recorder);
  const QString text = board.onSetupJavascriptFramework();
  const qsizetype items = text.indexOf(QLatin1String("'dragula_items'"));
  const qsizetype columns = text.indexOf(QLatin1String("'dragula_columns'"));
  // indexOf answers -1 for a missing text, and -1 would pass the order check below, so both
  // positions are asserted first.
  ASSERT_GE(items, 0);
  ASSERT_GE(columns, 0);
  EXPECT_LT(items, columns);
  EXPECT_TRUE(text.contains(QLatin1String("window.resizeFunction();")));
  EXPECT_FALSE(text.contains(QLatin1String("window.dragTarget = options")));
  // The waiting script shows up in neither place: not in the returned start-up text, and not in
  // the recorder.
  EXPECT_TRUE(recorder.Texts().isEmpty());
}

// Every change writes both flags, so a flag left over from an earlier behaviour cannot stay on.
// DropBehaviors(2) matches neither Remove nor Revert: both flags go false, yet the value is stored
// as given. The literals join where no comma stands between them, giving three scripts, one per
// assignment.
TEST_F(KanbanScript, SpillScriptsSetBothFlagsOnTheLiveOptions) {
  board->DropBehavior(DropBehaviors::Remove);
  board->ColumnDropBehavior(DropBehaviors::Revert);
  board->DropBehavior(DropBehaviors(2));
  EXPECT_EQ(texts(), QStringList({
                         "var dragulaInstance = $('#inner').data('dragula_items');"
                         "dragulaInstance.kestovaOptions.removeOnSpill = true;"
                         "dragulaInstance.kestovaOptions.revertOnSpill = false;",
                         "var dragulaInstance = $('#inner').data('dragula_columns');"
                         "dragulaInstance.kestovaOptions.removeOnSpill = false;"
                         "dragulaInstance.kestovaOptions.revertOnSpill = true;",
                         "var dragulaInstance = $('#inner').data('dragula_items');"
                         "dragulaInstance.kestovaOptions.removeOnSpill = false;"
                         "dragulaInstance.kestovaOptions.revertOnSpill = false;",
                     }));
  EXPECT_EQ(board->DropBehavior(), DropBehaviors(2));
}

// Unlike the live scripts, the option text names only the flag that applies, as its first member.
// With -1 there is none, so the column text starts directly at moves:.
TEST_F(KanbanScript, TheSpillMemberFollowsEachInstancesOwnBehaviour) {
  board->DropBehavior(DropBehaviors::Remove);
  board->ColumnDropBehavior(DropBehaviors::Revert);
  EXPECT_TRUE(board->dragulaItemOptionsToString().startsWith(QLatin1String("removeOnSpill: true,accepts:")));
  EXPECT_TRUE(board->dragulaColumnOptionsToString().startsWith(QLatin1String("revertOnSpill: true,moves:")));
  board->ColumnDropBehavior(DropBehaviors(-1));
  EXPECT_TRUE(board->dragulaColumnOptionsToString().startsWith(QLatin1String("moves:")));
}

struct DragCase {
  DragBehaviors value;
  const char* options;
};

class DragBehaviourScript : public KanbanScript, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragBehaviourScript, SetsTheDragTargetFromOneOptionsObject) {
  board->DragBehavior(GetParam().value);
  board->DragBehavior(GetParam().value);  // every assignment sends
  ASSERT_EQ(texts().size(), 2);
  // Only the start is compared, since the script goes on after the drag target. For
  // DragBehaviors(7) the object is {}, so options.value is undefined and so is window.dragTarget.
  EXPECT_TRUE(texts()[0].startsWith(QStringLiteral("(function () {var options = ") +
                                    QString::fromLatin1(GetParam().options) +
                                    QStringLiteral(";window.dragTarget = options.value;")))
      << texts()[0].toStdString();
  EXPECT_EQ(texts()[0], texts()[1]);
}

INSTANTIATE_TEST_SUITE_P(Kanban, DragBehaviourScript,
                         ::testing::Values(DragCase{DragBehaviors::Anywhere, R"({"value":"anywhere"})"},
                                           DragCase{DragBehaviors::Handle, R"({"value":"handle"})"},
                                           DragCase{DragBehaviors(7), "{}"}));

TEST_F(KanbanScript, ShowDragHandlesSendsTheDragBehaviourScriptWithItsFlag) {
  board->ShowDragHandles(true);
  board->ShowDragHandles(false);
  ASSERT_EQ(texts().size(), 2);
  EXPECT_TRUE(texts()[0].contains(QLatin1String("window.showDragHandles = true;")));
  EXPECT_TRUE(texts()[1].contains(QLatin1String("window.showDragHandles = false;")));
}

// ---- Column widths

struct WidthCase {
  // Widths are percentages kept within 10 to 100; the span is that share of 12 grid columns,
  // rounded up. 25 gives exactly 3, while 26 gives 3.12 and so 4.
  int64_t assigned, stored, span;
};

class ColumnWidths : public KanbanScript, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ColumnWidths, ClampAndSpan) {
  board->ColumnsWidthSmall(GetParam().assigned);
  EXPECT_EQ(board->ColumnsWidthSmall(), GetParam().stored);
  EXPECT_EQ(KestovaKanban::getColumnsWidth(GetParam().stored), GetParam().span);
  // The removed class comes from the width before the change: a fresh board has 50, hence col-sm-6
  // in every case.
  EXPECT_EQ(
      texts(),
      QStringList(
          QStringLiteral("$('#inner > div').removeClass('col-sm-6').addClass('col-sm-%1');").arg(GetParam().span)));
  // Only its own field.
  EXPECT_EQ(board->ColumnsWidthExtraSmall(), 100);
  EXPECT_EQ(board->ColumnsWidthMedium(), 50);
}

// Covers both limits and the rounding edges: 16 is 1.92 and gives 2, 17 is 2.04 and gives 3. The
// lower limit 10 is 1.2, so the smallest span is 2.
INSTANTIATE_TEST_SUITE_P(Kanban, ColumnWidths,
                         ::testing::Values(WidthCase{150, 100, 12}, WidthCase{5, 10, 2}, WidthCase{0, 10, 2},
                                           WidthCase{-3, 10, 2}, WidthCase{25, 25, 3}, WidthCase{26, 26, 4},
                                           WidthCase{50, 50, 6}, WidthCase{33, 33, 4}, WidthCase{20, 20, 3},
                                           WidthCase{92, 92, 12}, WidthCase{16, 16, 2}, WidthCase{17, 17, 3}));

// These are the default widths, so old and new class are equal. Removing must come before adding;
// the other way round the columns would lose the class. The extra small class has no size part in
// its name.
TEST_F(KanbanScript, TheSameWidthRemovesAndAddsTheSameClass) {
  board->ColumnsWidthLarge(33);
  board->ColumnsWidthExtraLarge(25);
  board->ColumnsWidthExtraSmall(100);
  EXPECT_EQ(texts(), QStringList({"$('#inner > div').removeClass('col-lg-4').addClass('col-lg-4');",
                                  "$('#inner > div').removeClass('col-xl-3').addClass('col-xl-3');",
                                  "$('#inner > div').removeClass('col-12').addClass('col-12');"}));
}

// ---- Events

TEST(KanbanEvents, IsEventImplementedAnswersForHandledEventsOnly) {
  TestBoard board;
  EXPECT_FALSE(board.IsEventImplemented(QStringLiteral("ItemMoved")));
  // Assigning a handler is what turns the answer from false to true; the name is then matched in
  // any case. A name without a handler and an unknown name both answer false.
  board.ItemMoved = [](const auto&, const auto&, int64_t, const auto&, int64_t) {};
  EXPECT_TRUE(board.IsEventImplemented(QStringLiteral("itemmoved")));
  EXPECT_FALSE(board.IsEventImplemented(QStringLiteral("ItemPressed")));
  EXPECT_FALSE(board.IsEventImplemented(QStringLiteral("NoSuchEvent")));
  board.Close = [] {};
  EXPECT_TRUE(board.IsEventImplemented(QStringLiteral("Close")));
}

}  // namespace
