// The selection and its tweens, scrolling a tile into view, the scroll
// position's limits, hit testing, the list and the iteration, and where the
// scroll bar lies.

#include "PanelSelectorTestSupport.h"

#include "framework/ui/DesktopScrollbar.h"

#include <QStringList>

#include <limits>

namespace {

using namespace panelselectortest;
using Visibility = KestovaPanelSelector::ScrollbarVisibilities;

using Selection = StripTest;

// ---- SelectedItem ----------------------------------------------------------------

TEST_F(Selection, TheFirstSelectionPlacesTheMarkerAtOnceEvenOutOfView) {
  for (const Orientations o : {Orientations::Horizontal, Orientations::Vertical}) {
    SCOPED_TRACE(int(o));
    // Strip appends to the tiles and never resets the counter, so the second orientation would
    // otherwise select a tile of the first selector and start with a count of 1.
    tiles.clear();
    changes = 0;
    Strip(5, o);
    sel->SelectedItem(tiles[4]);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(sel->animator());
    EXPECT_TRUE(Queue().isEmpty());
    EXPECT_FALSE(Playing());
    ASSERT_TRUE(sel->markerSpan());
    // Four tiles of 100 come before E, so its marker starts at 400, outside the 300-point view.
    // The scroll position stays 0 because a first selection does not scroll.
    EXPECT_EQ(sel->markerSpan()->position, 400);
    EXPECT_EQ(sel->markerSpan()->size, 100);
    EXPECT_EQ(sel->ScrollPosition(), 0);
    // The same tile again: nothing.
    sel->SelectedItem(tiles[4]);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Queue().isEmpty());
  }
}

TEST_F(Selection, ASecondSelectionSlidesSizesAndScrollsLinearlyOver800Milliseconds) {
  Strip(5);
  sel->SelectedItem(tiles[0]);
  sel->SelectedItem(tiles[3]);  // reaches past the far edge
  EXPECT_EQ(changes, 2);
  // A batch is its tweens followed by a keyframe. The scroll tween is there because D spans 300 to
  // 400 and the view ends at 300.
  EXPECT_EQ(Queue(), (QStringList{"slideSelection", "sizeSelection", "scrollPosition", "|"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Op(i)->Length(), 800);
    EXPECT_EQ(Op(i)->Easing(), KestovaAnimator::Easings::Linear);
  }
  EXPECT_EQ(Op(0)->ValueStart(), 0);
  EXPECT_EQ(Op(0)->ValueEnd(), 300);
  // D ends at 400 and the view is 300 long, so the scroll ends at 100.
  EXPECT_EQ(Op(2)->ValueEnd(), sel->getItemScrollPosition(tiles[3]));
  EXPECT_TRUE(Playing());
  Advance(400);
  // Half of 800 milliseconds puts the marker midway between 0 and 300 and the scroll midway
  // between 0 and 100. The tolerances allow for steps that do not land exactly on the half.
  EXPECT_NEAR(MarkerAt(), 150, 8);
  EXPECT_NEAR(double(sel->ScrollPosition()), 50, 3);
  Advance(500);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(MarkerAt(), 300);
  EXPECT_EQ(sel->ScrollPosition(), 100);
  // A tile wholly in view is not scrolled to.
  sel->SelectedItem(tiles[2]);
  // C spans 200 to 300 and the view now covers 100 to 400, so no scroll tween is queued. The
  // finished batch is no longer listed either.
  EXPECT_EQ(Queue(), (QStringList{"slideSelection", "sizeSelection", "|"}));
}

TEST_F(Selection, AThirdSelectionEndsTheRunningBatchAndStartsFromTheValuesReadThen) {
  Strip(5);
  sel->SelectedItem(tiles[0]);
  sel->SelectedItem(tiles[4]);
  Advance(400);
  ASSERT_TRUE(Playing());
  // No time passes between these readings and the third selection, so the new tweens' start values
  // can be compared exactly.
  const double marker = MarkerAt();
  const int64_t scroll = sel->ScrollPosition();
  ASSERT_GT(marker, 0);
  ASSERT_LT(marker, 400);
  const int64_t before = sel->animator()->OperationCount(false);
  sel->SelectedItem(tiles[0]);
  // The old batch (its size tween, 100 to 100, already done), then the new.
  const QStringList queue = Queue();
  ASSERT_EQ(queue.mid(int(before)), (QStringList{"slideSelection", "sizeSelection", "scrollPosition", "|"}));
  // The loop stops one short because the old batch's last entry is its keyframe, not a tween.
  for (int64_t i = 0; i + 1 < before; ++i) EXPECT_TRUE(Op(i)->Cancel());
  EXPECT_EQ(Op(before)->ValueStart(), marker);
  EXPECT_EQ(Op(before + 2)->ValueStart(), double(scroll));
  EXPECT_EQ(Op(before + 2)->ValueEnd(), 0);  // A's start
  // The next step puts the old batch at its end values.
  Advance(10);
  // Ending the old batch carries it to its targets: E's start at 400 and the full overflow of 500
  // - 300 = 200. The marker jumps there for a step, although the new tweens start from the values
  // read midway.
  EXPECT_EQ(MarkerAt(), 400);
  EXPECT_EQ(sel->ScrollPosition(), 200);
  Advance(900);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(MarkerAt(), 0);
  EXPECT_EQ(sel->ScrollPosition(), 0);
}

TEST_F(Selection, AMarkerOfNoSizeOnlySlides) {
  Strip(3);
  // A tile without bounds becomes the selection but gives the marker no place. The next selection
  // is then a second one and is tweened, unlike a first.
  sel->SelectedItem(NewItem());  // never laid out: no marker yet
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Queue().isEmpty());
  sel->SelectedItem(tiles[1]);
  ASSERT_EQ(Queue(), (QStringList{"slideSelection", "sizeSelection", "|"}));
  // With no earlier marker to shrink or grow from, the size tween starts at the new tile's own
  // 100, so it changes nothing while the other tween slides.
  EXPECT_EQ(Op(1)->ValueStart(), 100);
  EXPECT_EQ(Op(1)->ValueEnd(), 100);
  EXPECT_EQ(Op(0)->ValueEnd(), 100);
}

TEST_F(Selection, NilRaisesTheEventQueuesNothingAndLeavesTheMarker) {
  Strip(3);
  sel->SelectedItem(tiles[2]);
  sel->SelectedItem(nullptr);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(Queue().isEmpty());
  ASSERT_TRUE(sel->markerSpan());
  // C starts at 200. Clearing the selection keeps the marker's span, so code that needs to know
  // whether a tile is selected must ask SelectedItem, not the span.
  EXPECT_EQ(sel->markerSpan()->position, 200);
  EXPECT_EQ(sel->markerSpan()->size, 100);
}

TEST_F(Selection, ATileNotHeldIsAcceptedAndNeverScrolledTo) {
  Strip(5);
  sel->SelectedItem(tiles[0]);
  // A removed tile keeps its bounds and its selection.
  sel->RemoveAt(4);
  EXPECT_EQ(sel->SelectedItem(), tiles[0]);
  sel->RemoveAt(0);
  EXPECT_EQ(sel->SelectedItem(), tiles[0]);
  EXPECT_EQ(sel->getItemScrollPosition(tiles[4]), 1);
  // E still has the bounds of its last layout, so the marker can slide to it, but a tile outside
  // the list adds no scroll tween.
  sel->SelectedItem(tiles[4]);
  EXPECT_EQ(sel->SelectedItem(), tiles[4]);
  EXPECT_EQ(Queue(), (QStringList{"slideSelection", "sizeSelection", "|"}));
}

TEST_F(Selection, AProgressStepOfAnotherNameOnlyRepaints) {
  Strip(5);
  sel->SelectedItem(tiles[1]);
  Advance(50);
  const int paints = sel->paints;
  // Progress is matched by the operation's name. Had this one been taken for a slide, a resize or
  // a scroll, its value of 50 would show in one of the three checks below.
  sel->onAnimationProgress(fw::New<KestovaAnimatorOperation>(QStringLiteral("other"), 0, 50, 100,
                                                             KestovaAnimator::Easings::Linear),
                           50);
  EXPECT_EQ(MarkerAt(), 100);
  EXPECT_EQ(sel->markerSpan()->size, 100);
  EXPECT_EQ(sel->ScrollPosition(), 0);
  Advance(20);
  EXPECT_GT(sel->paints, paints);
}

// ---- Scrolling -----------------------------------------------------------------------

TEST_F(Selection, ScrollToAtOnceBringsATileIntoViewFromEitherSide) {
  Strip(5);
  sel->ScrollTo(tiles[1], true);  // in view
  EXPECT_EQ(sel->ScrollPosition(), 0);
  // The far edge one padding from the control's: 500 + 2 x 5 - 310.
  EXPECT_EQ(sel->getItemScrollPosition(tiles[4]), 200);
  // The tiles end at 500 and the view is 300 long, so bringing E's far edge into view takes 200.
  sel->ScrollTo(tiles[4], true);
  EXPECT_EQ(sel->ScrollPosition(), 200);
  // The view covers 200 to 500 and B starts at 100, so B is aligned by its start rather than its
  // end.
  sel->ScrollTo(tiles[1], true);  // starts before the view
  EXPECT_EQ(sel->ScrollPosition(), 100);
  // Neither Nil nor a tile that was never laid out has a place to scroll to, so the position
  // stays.
  sel->ScrollTo(nullptr, true);
  sel->ScrollTo(NewItem(), true);
  EXPECT_EQ(sel->ScrollPosition(), 100);
  EXPECT_TRUE(Queue().isEmpty());
}

TEST_F(Selection, AnAnimatedScrollToTweensButNeverInterruptsABatch) {
  Strip(5);
  sel->ScrollTo(tiles[4]);
  EXPECT_EQ(Queue(), (QStringList{"scrollPosition", "|"}));
  Advance(900);
  EXPECT_EQ(sel->ScrollPosition(), 200);
  // This is the first selection, which places the marker without queuing anything. The next one,
  // from E back to A, starts the batch.
  sel->SelectedItem(tiles[4]);
  sel->SelectedItem(tiles[0]);
  const QStringList batch = Queue();
  sel->ScrollTo(tiles[2]);
  EXPECT_EQ(Queue(), batch);
}

TEST_F(Selection, TheScrollPositionIsHeldToTheOverflow) {
  Strip(5);
  sel->ScrollPosition(-20);
  EXPECT_EQ(sel->ScrollPosition(), 0);
  sel->ScrollPosition(1000);
  EXPECT_EQ(sel->ScrollPosition(), 200);
  // The largest integer checks that limiting the value does not overflow on the way to 200.
  sel->ScrollPosition(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(sel->ScrollPosition(), 200);
  sel->RemoveAt(4);
  sel->RemoveAt(3);
  // The paint lays out the three tiles left. They fill exactly 300 points, so the overflow is 0
  // and a request for 50 is cut to 0.
  Shot();
  sel->ScrollPosition(50);  // the tiles fit
  EXPECT_EQ(sel->ScrollPosition(), 0);
}

// ---- Hit testing, list and iteration ---------------------------------------------------------

TEST_F(Selection, ItemFromPointTakesTheEarlierTileOnASharedEdgeAndNoneInAGap) {
  Strip(4);
  fw::Point edge(100, 50);
  // A ends at 100 and B starts there. Both edges count as inside, and the first tile in list order
  // wins.
  EXPECT_EQ(sel->itemFromPoint(edge), tiles[0]);
  sel->ScrollPosition(100);
  // Scrolled by 100, the same point falls on 200 in the strip, which B and C share, so B wins.
  EXPECT_EQ(sel->itemFromPoint(edge), tiles[1]);
  EXPECT_EQ(edge, fw::Point(100, 50));  // the caller's point stays
  EXPECT_TRUE(sel->itemFromPoint(fw::Point(50, 101)).IsNil());
}

TEST_F(Selection, ItemFromPointFindsNothingInAGapBetweenTiles) {
  Strip(3, Orientations::Vertical, 10);
  EXPECT_EQ(sel->itemFromPoint(fw::Point(50, 50)), tiles[0]);
  // With a gap of 10, A spans 0 to 100 and B 110 to 210; 105 lies between them, while 110 already
  // belongs to B.
  EXPECT_TRUE(sel->itemFromPoint(fw::Point(50, 105)).IsNil());
  EXPECT_EQ(sel->itemFromPoint(fw::Point(50, 110)), tiles[1]);
}

TEST_F(Selection, ItemAtOutsideTheListIsNil) {
  Strip(2);
  EXPECT_TRUE(sel->ItemAt(-1).IsNil());
  EXPECT_TRUE(sel->ItemAt(sel->LastIndex() + 1).IsNil());
  EXPECT_EQ(sel->ItemAt(sel->LastIndex()), tiles[1]);
}

TEST_F(Selection, IterationSharesOneCursorBackToTheStartAfterAFullLoop) {
  Strip(3);
  QStringList seen;
  for (const ItemRef& item : *sel) seen << item->Title();
  // Running off the end puts the cursor back before the first tile, so the second loop sees all
  // three again.
  for (const ItemRef& item : *sel) seen << item->Title();
  EXPECT_EQ(seen, (QStringList{"A", "B", "C", "A", "B", "C"}));
  // A loop left early: the next goes on after the tile it stopped at.
  seen.clear();
  for (const ItemRef& item : *sel) {
    seen << item->Title();
    break;
  }
  // The break left the cursor on A, so this loop yields B and C and then resets it.
  for (const ItemRef& item : *sel) seen << item->Title();
  EXPECT_EQ(seen, (QStringList{"A", "B", "C"}));
  sel->RemoveAll();
  int passes = 0;
  // Both branches add 1 on purpose of counting passes, not tiles: even a Nil handed out by an
  // empty list would be noticed.
  for (const ItemRef& item : *sel) passes += item ? 1 : 1;
  EXPECT_EQ(passes, 0);
  // The selector is its own iterator, which is why separate loops share one cursor.
  EXPECT_EQ(sel->Iterator(), sel);
}

// ---- The scroll bar ----------------------------------------------------------------------

TEST_F(Selection, TheVerticalBarKeepsTheBorderAtBothEndsWhileItIsDrawn) {
  Strip(5, Orientations::Vertical);
  fw::DesktopScrollbar* bar = sel->scrollbarVert();
  ASSERT_NE(bar, nullptr);
  // The selector is 100 x 300 at (10, 10) with a border of 2.
  EXPECT_EQ(bar->Top(), 10 + 2);
  EXPECT_EQ(bar->Height(), 300 - 4);
  EXPECT_EQ(bar->Width(), 16);
  EXPECT_EQ(bar->Left(), 10 + 100 - 16 - 2);
  // Five tiles make 500 points against a view of 300, so the bar runs to the same 200 that limits
  // the scroll position.
  EXPECT_EQ(bar->MaximumValue(), 200);
  // Without the border drawn only the far edge keeps its room.
  sel->HasBorder(false);
  Shot();
  EXPECT_EQ(bar->Top(), 10);
  EXPECT_EQ(bar->Height(), 300);
  // The right edge keeps its 2 points with the border off, so the bar stays at 92 while its length
  // grows from 296 to 300.
  EXPECT_EQ(bar->Left(), 10 + 100 - 16 - 2);
  fw::DesktopScrollbar* horz = sel->scrollbarHorz();
  sel->Orientation(Orientations::Horizontal);
  Shot();
  EXPECT_EQ(horz->Left(), 10);
  // Lying flat, the bar gives up the same 2 points at its right end, 98 of 100, but sits flush
  // with the bottom at 294.
  EXPECT_EQ(horz->Width(), 100 - 2);
  EXPECT_EQ(horz->Top(), 10 + 300 - 16);
}

TEST_F(Selection, TheVisibilityShowsOrHidesTheBarAtOnce) {
  Strip(5);
  fw::DesktopScrollbar* bar = sel->scrollbarHorz();
  sel->ScrollbarVisibility(Visibility::Always);
  EXPECT_TRUE(bar->Visible());
  sel->ScrollbarVisibility(Visibility::Automatic);
  // Automatic hides the bar at once even though the five tiles overflow the view.
  EXPECT_FALSE(bar->Visible());
}

}  // namespace
