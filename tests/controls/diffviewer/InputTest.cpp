// Keys, pointer, wheel, copy, ScrollTo and the overlay bars.

#include "tests/controls/diffviewer/DiffViewerTestSupport.h"
#include "tests/support/Input.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Keyboard.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace difftest {
namespace {

using Positions = std::vector<int64_t>;

using testinput::Modifiers;

class InputTest : public DiffViewerTest {
 protected:
  // Forty unchanged lines, nothing folded.
  void Forty(int height = 300) {
    // The context of -1 keeps positions equal to zero-based line numbers, which the tests below
    // rely on.
    MakeViewer(Lines(40), Lines(40), 400, height, -1);
    Render(viewer, 1);
  }
  // Turns a zero-based position into the y of its row's middle inside the control. The scroll
  // value is subtracted because the bar counts in points, so the result holds only until the next
  // scroll.
  double Mid(int64_t line) const { return (double(line) + 0.5) * viewer->lineHeight() - viewer->scrollbarY()->Value(); }
};

TEST_F(InputTest, DownMovesToTheLineAfterTheHighestAndShiftAddsIt) {
  Forty();
  viewer->SelectLine(3, false);
  // Extending through SelectLine adds this one line and leaves 4 to 6 out, unlike a press with
  // Shift, which takes the whole range.
  viewer->SelectLine(7, true);
  EXPECT_TRUE(testinput::Key(viewer, Qt::Key_Down));
  EXPECT_EQ(viewer->selectedPositions(), (Positions{8}));
  // The plain Down has replaced the selection, so it is built again before the Shift case.
  viewer->SelectLine(3, false);
  viewer->SelectLine(7, true);
  EXPECT_TRUE(testinput::Key(viewer, Qt::Key_Down, {}, Qt::ShiftModifier));
  EXPECT_EQ(viewer->selectedPositions(), (Positions{3, 7, 8}));
}

TEST_F(InputTest, ShiftUpTwiceStaysAtTwoLines) {
  Forty();
  viewer->SelectLine(5, false);
  EXPECT_TRUE(testinput::Key(viewer, Qt::Key_Up, {}, Qt::ShiftModifier));
  EXPECT_TRUE(testinput::Key(viewer, Qt::Key_Up, {}, Qt::ShiftModifier));
  // The second press steps from the highest selected line again, from 5 to 4. As 4 is already
  // selected, nothing changes; a step from the lowest line would have added 3.
  EXPECT_EQ(viewer->selectedPositions(), (Positions{4, 5}));
}

TEST_F(InputTest, ArrowsStopAtTheEnds) {
  Forty();
  viewer->SelectLine(0, false);
  // The arrow keys arrive as characters 28 to 31, for left, right, up and down. An arrow that
  // cannot move returns false, so the key is not taken.
  EXPECT_FALSE(viewer->onKeyDown(QString(QChar(30))));
  viewer->SelectLine(39, false);
  EXPECT_FALSE(viewer->onKeyDown(QString(QChar(31))));
  EXPECT_EQ(viewer->selectedPositions(), (Positions{39}));
}

TEST_F(InputTest, ControlCAndControlAAreTakenWhileEmpty) {
  MakeViewer("", "");
  // Both shortcuts count as handled even with nothing to copy or select, while an arrow is refused
  // when there are no lines.
  EXPECT_TRUE(testinput::Key(viewer, Qt::Key_C, QStringLiteral("c"), Qt::ControlModifier));
  EXPECT_TRUE(testinput::Key(viewer, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier));
  EXPECT_FALSE(viewer->onKeyDown(QString(QChar(31))));
}

TEST_F(InputTest, RightOpensAndLeftClosesASelectedHunk) {
  MakeViewer("a\nb\nc\nX", "a\nb\nc\nY", 400, 200, 0);
  ASSERT_EQ(Describe(viewer->diffs()).first(), "U -1 0 3 hidden lines...");
  viewer->SelectLine(0, false);
  EXPECT_TRUE(viewer->onKeyDown(QString(QChar(29))));
  // Opening or closing a hunk builds a new list on the worker, so the list may be read only after
  // settling.
  Settle(*viewer);
  EXPECT_EQ(Describe(viewer->diffs()).first(), "U -1 0 Collapse 3 context lines");
  EXPECT_EQ(viewer->selectedPositions(), (Positions{0}));
  // The hunk is already open, so Right has nothing to do and leaves the key untaken.
  EXPECT_FALSE(viewer->onKeyDown(QString(QChar(29))));
  EXPECT_TRUE(viewer->onKeyDown(QString(QChar(28))));
  Settle(*viewer);
  // The closed list holds the header, the deleted X and the added Y, which makes position 1 an
  // ordinary line.
  EXPECT_EQ(viewer->diffs().size(), 3u);
  viewer->SelectLine(1, false);
  EXPECT_FALSE(viewer->onKeyDown(QString(QChar(29)))) << "an ordinary line opens nothing";
}

TEST_F(InputTest, APressOnAHunkHeaderTogglesIt) {
  MakeViewer("a\nb\nc\nX", "a\nb\nc\nY", 400, 200, 0);
  // Half a line height down is the middle of row 0, the header.
  testinput::Press(viewer, {100, viewer->lineHeight() / 2});
  Settle(*viewer);
  // The header stays above its three lines, and the deletion and the addition follow: 1 + 3 + 2 =
  // 6. The press only toggles the hunk and selects nothing.
  EXPECT_EQ(viewer->diffs().size(), 6u);
  EXPECT_TRUE(viewer->selectedPositions().empty());
}

TEST_F(InputTest, DraggingUpFromLineTenSelectsFourToTen) {
  Forty(800);
  Modifiers none(Qt::NoModifier);
  testinput::Press(viewer, {100, Mid(10)});
  testinput::Drag(viewer, {100, Mid(4)});
  EXPECT_EQ(viewer->selectedPositions(), (Positions{4, 5, 6, 7, 8, 9, 10}));
  testinput::Drag(viewer, {100, Mid(12)});
  EXPECT_EQ(viewer->selectedPositions(), (Positions{10, 11, 12}));
  testinput::Release(viewer, {100, Mid(12)});
}

TEST_F(InputTest, ShiftAndControlPresses) {
  Forty(800);
  testinput::Press(viewer, {100, Mid(2)});
  testinput::Release(viewer, {100, Mid(2)});
  {
    Modifiers shift(Qt::ShiftModifier);
    testinput::Press(viewer, {100, Mid(5)});
  }
  testinput::Release(viewer, {100, Mid(5)});
  // Shift takes the range from the anchor, set by the first press at 2, to the pressed line. The
  // anchor stays, so a further Shift press would start from 2 again.
  EXPECT_EQ(viewer->selectedPositions(), (Positions{2, 3, 4, 5}));
  EXPECT_EQ(viewer->selectionAnchor(), 2);
  {
    Modifiers control(Qt::ControlModifier);
    testinput::Press(viewer, {100, Mid(3)});
  }
  testinput::Release(viewer, {100, Mid(3)});
  EXPECT_EQ(viewer->selectedPositions(), (Positions{2, 4, 5}));
  EXPECT_EQ(viewer->selectionAnchor(), 3);
}

TEST_F(InputTest, APressBelowTheLastLineIsNotTaken) {
  MakeViewer("a", "a", 400, 300);
  viewer->SelectLine(0, false);
  // One line is far shorter than the control, so y 250 hits no row. The press is refused and the
  // old selection survives.
  EXPECT_FALSE(viewer->onMouseDown(10, 250));
  EXPECT_EQ(viewer->selectedPositions(), (Positions{0}));
}

TEST_F(InputTest, HoldingTheDragTenPointsFromTheTopScrollsFivePointsAStep) {
  Forty(200);
  Modifiers none(Qt::NoModifier);
  // Starting away from the top leaves room to scroll upwards.
  viewer->scrollbarY()->Value(100);
  testinput::Press(viewer, {100, 100});
  testinput::Drag(viewer, {100, 10});
  // The timer step is called by hand, so exactly one step is measured: from 100 to 95.
  viewer->autoScrollTimerAction();
  EXPECT_EQ(viewer->scrollbarY()->Value(), 95);
  testinput::Drag(viewer, {100, 20});
  viewer->autoScrollTimerAction();
  EXPECT_EQ(viewer->scrollbarY()->Value(), 95) << "at y 20 nothing scrolls";
  testinput::Release(viewer, {100, 20});
}

TEST_F(InputTest, TheWheelMovesEighteenPointsAStepAndFittingContentPassesItOn) {
  Forty(200);
  EXPECT_TRUE(viewer->onMouseWheel(0, 0, 0, 2));
  // Two steps of 18 points each.
  EXPECT_EQ(viewer->scrollbarY()->Value(), 36);
  MakeViewer("a", "a", 400, 200);
  Render(viewer, 1);
  EXPECT_FALSE(viewer->onMouseWheel(0, 0, 0, 1));
}

TEST_F(InputTest, CopyWritesTheSelectedLinesInOrderWithTheirMarkers) {
  MakeViewer("x\ny\nk\nd", "y\nx\nk\nn", 400, 300, -1);
  ASSERT_EQ(viewer->diffs().size(), 6u);
  // The positions are added out of order, and 3, the unchanged k, is left out. The copied text
  // must follow the list's order, not the order of selection.
  for (int64_t p : {5, 1, 4, 2, 0}) viewer->SelectLine(p, true);
  viewer->Copy();
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral("→y (Moved from line 2)\n x\n←y (Moved to line 1)\n-d\n+n"));
}

TEST_F(InputTest, CopyInSideBySideWritesEachSideOfARowAndUnchangedRowsOnce) {
  MakeSideBySide("a\nb", "a\nc");
  viewer->SelectAll();
  viewer->Copy();
  // Positions count rows here, not records: the deleted b and the added c share row 1. That row is
  // written as two lines, each with its own line number, while the unchanged row appears once
  // without a number.
  EXPECT_EQ(fw::Clipboard().Text(), QStringLiteral(" a\n2 -b\n2 +c"));
  viewer->SelectLine(5, false);
  EXPECT_EQ(viewer->selectedPositions(), (Positions{0, 1})) << "positions past the rows are ignored";
}

TEST_F(InputTest, ScrollToAnimatesLongDistancesAndJumpsShortOnes) {
  Forty(200);
  const double L = viewer->lineHeight();
  const int far = fw::TruncToInt(16 * L - 200);
  // The line height comes from the font, so this makes sure that the distance really is a long
  // one. The check on the near distance does the same for the jump.
  ASSERT_GE(far, 3 * L);
  viewer->ScrollTo(15, true);
  EXPECT_EQ(viewer->scrollbarY()->Value(), 0) << "the animation moves it";
  clock_.Clock().Sleep(125);
  viewer->animateScrollStep();
  // The motion slows towards its end: 125 milliseconds cover three quarters of the way, and the
  // target is reached within the next 200.
  EXPECT_EQ(viewer->scrollbarY()->Value(), fw::TruncToInt(far * 0.75));
  Advance(200);
  EXPECT_EQ(viewer->scrollbarY()->Value(), far);
  viewer->scrollbarY()->Value(0);
  const int near = fw::TruncToInt(12 * L - 200);
  ASSERT_LT(near, 3 * L);
  viewer->ScrollTo(11, true);
  EXPECT_EQ(viewer->scrollbarY()->Value(), near) << "a short way jumps at once";
  viewer->scrollbarY()->Value(300);
  viewer->ScrollTo(2, false);
  // A line above the visible part is brought to the top edge, not to the bottom one.
  EXPECT_EQ(viewer->scrollbarY()->Value(), fw::TruncToInt(2 * L));
  viewer->ScrollTo(3, true);
  EXPECT_EQ(viewer->scrollbarY()->Value(), fw::TruncToInt(2 * L)) << "a visible line stays";
}

TEST_F(InputTest, TheBarsHideBetweenOneAndAHalfAndOnePointSevenSecondsAfterScrolling) {
  Forty(200);
  // The bar's first showing has to run out before the wheel starts a new period.
  Advance(2000);
  EXPECT_FALSE(viewer->scrollbarY()->Visible());
  viewer->onMouseWheel(0, 0, 0, 1);
  EXPECT_TRUE(viewer->scrollbarY()->Visible());
  Advance(1490);
  EXPECT_TRUE(viewer->scrollbarY()->Visible());
  // This brings the total to 1700 milliseconds. The two checks bracket the moment of hiding, which
  // depends on when the timer fires.
  Advance(210);
  EXPECT_FALSE(viewer->scrollbarY()->Visible());
}

}  // namespace
}  // namespace difftest

namespace difftest {
namespace {

TEST_F(InputTest, AContextualClickSelectsAnUnselectedLineAndOffersCopyAndSelectAll) {
  Forty(800);
  viewer->SelectLine(1, false);
  QStringList offered;
  // The hook answers in place of a real menu, so the press does not wait for a user. It notes each
  // entry with its state, then chooses the second one.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem& menu, int, int) {
    for (int i = 0; i < menu.Count(); ++i)
      offered << menu.MenuAt(i)->Text() + (menu.MenuAt(i)->Enabled() ? "" : " (off)");
    return menu.MenuAt(1);  // Select All
  });
  testinput::Press(viewer, {100, Mid(6)}, Qt::RightButton);
  testinput::Release(viewer, {100, Mid(6)}, Qt::RightButton);
  // The hook holds a reference to the local list, so it must be removed before the test returns.
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
  EXPECT_EQ(offered, (QStringList{"Copy", "Select All"}));
  EXPECT_EQ(viewer->selectedPositions().size(), 40u);
  EXPECT_EQ(viewer->selectionAnchor(), 0);
}

// Select All over an empty comparison selects nothing (so the menu's Copy
// stays off) and sets the anchor to 0; the next comparison starts with
// nothing selected.
TEST_F(InputTest, SelectAllOfAnEmptyComparisonSelectsNothing) {
  // The menu's route and the key's route must leave the same state. Each pass makes its own
  // viewer.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey);
    MakeViewer("", "", 400, 300, -1);
    ASSERT_TRUE(viewer->diffs().empty());
    if (byKey) testinput::Key(viewer, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    else viewer->SelectAll();
    EXPECT_TRUE(viewer->selectedPositions().empty());
    EXPECT_EQ(viewer->selectionAnchor(), 0);
    viewer->TextBase(QStringLiteral("a\nb"));
    viewer->TextCompare(QStringLiteral("a\nc"));
    Settle(*viewer);
    ASSERT_FALSE(viewer->diffs().empty());
    EXPECT_TRUE(viewer->selectedPositions().empty());
  }
}

TEST_F(InputTest, TheListingFaceIsTheSystemsMonospacedFontWithoutMonaco) {
  EXPECT_EQ(KestovaProDiffViewer::FontName(), "Monospace");
  auto picture = KestovaSuite::MeasuringPicture(1);
  picture->Graphics().FontName(KestovaProDiffViewer::FontName());
  picture->Graphics().FontSize(11);
  // In a proportional font the narrow letters would measure less than the wide ones, so equal
  // widths show that the face is monospaced.
  EXPECT_DOUBLE_EQ(picture->Graphics().TextWidth("iiii"), picture->Graphics().TextWidth("WWWW"));
}

}  // namespace
}  // namespace difftest
