// The masonry wall: column arithmetic, placement, the deferred refresh, the
// item list, scrolling with the bars and the wheel, animation, iteration.

#include "ContainersTestSupport.h"

#include "controls/containers/KestovaMasonry.h"
#include "controls/containers/KestovaWall.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <limits>
#include <memory>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using containers_test::Box;
using containers_test::ControlTest;

// ---------------------------------------------------------------------------
// Column arithmetic
// ---------------------------------------------------------------------------

struct ColumnCase {
  int64_t available, columnWidth, fixed, minimum, expected;
};

class MasonryColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(MasonryColumns, CountFollowsWidthThenFixedCountThenMinimum) {
  const ColumnCase c = GetParam();
  EXPECT_EQ(KestovaMasonry::ColumnCount(c.available, c.columnWidth, c.fixed, c.minimum), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MasonryColumns,
    ::testing::Values(ColumnCase{630, 210, -1, 1, 2},   // exactly three widths fit two columns
                      ColumnCase{634, 210, -1, 1, 3},   // a little more fits three
                      ColumnCase{100, 210, -1, 0, 1},   // never fewer than one by width
                      ColumnCase{634, 210, 1, 2, 2},    // the minimum wins over a smaller count
                      ColumnCase{634, 210, 0, 2, 2},    // a count of 0 gives the minimum
                      ColumnCase{634, 210, 3, 5, 5},    // also over an explicit count
                      ColumnCase{634, 210, -5, 1, 3},   // any negative count is automatic
                      ColumnCase{634, 210, 0, 0, 0}));  // no columns at all

TEST(MasonryPlace, SingleColumnItemsGoToTheLowestColumnLeftmostFirst) {
  std::vector<int64_t> tops{10, 10};
  const int64_t heights[] = {100, 50, 80};
  const int64_t expectedTop[] = {10, 10, 70};
  const int64_t expectedLeft[] = {10, 220, 220};
  for (int i = 0; i < 3; ++i) {
    const auto slot = KestovaMasonry::Place(tops, 1, heights[i], 210, 10, 10);
    EXPECT_EQ(slot.top, expectedTop[i]) << "item " << i;
    EXPECT_EQ(slot.left, expectedLeft[i]) << "item " << i;
  }
  EXPECT_EQ(tops, (std::vector<int64_t>{120, 160}));
}

TEST(MasonryPlace, ASpanningItemTakesTheRunWhoseHighestTopIsLowest) {
  // Runs of two over tops 50, 10, 30: free at 50 and at 30.
  std::vector<int64_t> tops{50, 10, 30};
  const auto slot = KestovaMasonry::Place(tops, 2, 40, 210, 10, 10);
  EXPECT_EQ(slot.column, 1);
  EXPECT_EQ(slot.top, 30);
  EXPECT_EQ(slot.left, 220);
  EXPECT_EQ(tops, (std::vector<int64_t>{50, 80, 80}));
}

TEST(MasonryPlace, AnItemAsWideAsAllColumnsGoesBelowTheHighestTop) {
  std::vector<int64_t> tops{50, 10, 30};
  const auto slot = KestovaMasonry::Place(tops, 3, 5, 210, 10, 10);
  EXPECT_EQ(slot.column, 0);
  EXPECT_EQ(slot.top, 50);
  EXPECT_EQ(tops, (std::vector<int64_t>{65, 65, 65}));
}

TEST(MasonryPlace, SpanZeroGoesToTheGutterAtTopZeroAndChangesNoColumn) {
  std::vector<int64_t> tops{50, 10};
  const auto slot = KestovaMasonry::Place(tops, 0, 30, 210, 10, 10);
  EXPECT_EQ(slot.left, 10);
  EXPECT_EQ(slot.top, 0);
  EXPECT_EQ(tops, (std::vector<int64_t>{50, 10}));
  std::vector<int64_t> none;
  EXPECT_EQ(KestovaMasonry::Place(none, 0, 30, 210, 10, 10).left, 10);
}

// ---------------------------------------------------------------------------
// The wall
// ---------------------------------------------------------------------------

// ---- The wall's integer-array utilities ------------------------------------

struct WallArrays : KestovaWall {
  using KestovaWall::ArrayMaximum;
  using KestovaWall::ArrayMaximumIndex;
  using KestovaWall::ArrayMerge;
  using KestovaWall::ArrayMinimum;
  using KestovaWall::ArrayMinimumIndex;
  using KestovaWall::ArraySlice;
};

struct ExtremesCase {
  const char* name;
  std::vector<int64_t> values;
  int64_t maximum, minimum, maximumIndex, minimumIndex;
};
void PrintTo(const ExtremesCase& c, std::ostream* os) { *os << c.name; }

class WallArrayExtremes : public ::testing::TestWithParam<ExtremesCase> {};

TEST_P(WallArrayExtremes, LargestAndSmallestAndTheirFirstIndexes) {
  const ExtremesCase& c = GetParam();
  EXPECT_EQ(WallArrays::ArrayMaximum(c.values), c.maximum);
  EXPECT_EQ(WallArrays::ArrayMinimum(c.values), c.minimum);
  EXPECT_EQ(WallArrays::ArrayMaximumIndex(c.values), c.maximumIndex);
  EXPECT_EQ(WallArrays::ArrayMinimumIndex(c.values), c.minimumIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, WallArrayExtremes,
    ::testing::Values(ExtremesCase{"Empty", {}, 0, -1, 0, 0},
                      ExtremesCase{"Mixed", {5, 9, -3, 9, -3}, 9, -3, 1, 2},
                      // 0 is larger than every element: the maximum is 0, its
                      // index still that of the largest element.
                      ExtremesCase{"AllNegative", {-4, -2, -7}, 0, -7, 1, 2},
                      ExtremesCase{"One", {12}, 12, 12, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WallArraySlice, BothEndsIncludedEmptyWhenReversedAndRefusedOutside) {
  const std::vector<int64_t> values{10, 20, 30, 40};
  EXPECT_EQ(WallArrays::ArraySlice(values, 1, 2), (std::vector<int64_t>{20, 30}));
  EXPECT_EQ(WallArrays::ArraySlice(values, 0, 3), values);
  EXPECT_EQ(WallArrays::ArraySlice(values, 3, 3), (std::vector<int64_t>{40}));
  EXPECT_TRUE(WallArrays::ArraySlice(values, 2, 1).empty());
  EXPECT_TRUE(WallArrays::ArraySlice(values, 9, -9).empty());
  EXPECT_THROW(WallArrays::ArraySlice(values, 2, 4), fw::OutOfBoundsException);
  EXPECT_THROW(WallArrays::ArraySlice(values, -1, 0), fw::OutOfBoundsException);
}

struct MergeCase {
  const char* name;
  std::vector<int64_t> target, source;
  int64_t start;
  std::vector<int64_t> merged;
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class WallArrayMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(WallArrayMerge, TakesTheSourceFromTheStartOn) {
  const MergeCase& c = GetParam();
  std::vector<int64_t> target = c.target;
  WallArrays::ArrayMerge(target, c.source, c.start);
  EXPECT_EQ(target, c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Arrays, WallArrayMerge,
    ::testing::Values(MergeCase{"SameSize", {1, 2, 3}, {7, 8, 9}, 1, {1, 8, 9}},
                      MergeCase{"LongerSourceAppends", {1, 2}, {7, 8, 9, 10}, 0, {7, 8, 9, 10}},
                      MergeCase{"LongerTargetKeepsItsTail", {1, 2, 3, 4}, {7, 8}, 1, {1, 8, 3, 4}},
                      // Past the target's end the source's elements follow it
                      // in index order, at the next free place.
                      MergeCase{"StartPastTheTarget", {1, 2}, {7, 8, 9, 10, 11}, 3, {1, 2, 10, 11}},
                      MergeCase{"StartPastBoth", {1, 2}, {7}, 5, {1, 2}},
                      MergeCase{"NegativeStart", {1, 2}, {7}, -2, {7, 2}},
                      MergeCase{"EmptyTarget", {}, {7, 8}, 0, {7, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// The wall with its record of one child's place in reach.
struct WallProbe : KestovaWall {
  using KestovaWall::updateDictionary;
};

class Wall : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    wall = new WallProbe;
    wall->Animated(false);
    wall->PositioningComplete = [this] { ++placements; };
    wall->ContainerResized = [this](fw::DesktopContainer* item) { resized.push_back(item); };
    wall->EmbedWithin(window_, 0, 0);
    Open();
    placements = 0;
  }
  // Adds items of the sizes and places them; counts placements from there.
  std::vector<fw::DesktopContainer*> Fill(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<fw::DesktopContainer*> out;
    for (auto [w, h] : sizes) {
      out.push_back(Box(w, h));
      wall->AddItem(out.back(), true);
    }
    wall->Update();
    Advance(KestovaWall::kRefreshDelay);  // the refresh the adds scheduled
    placements = 0;
    return out;
  }

  WallProbe* wall = nullptr;
  int placements = 0;
  std::vector<fw::DesktopContainer*> resized;
};

struct PlacementCase {
  int wallWidth;
  std::vector<int> heights;
  std::vector<int> lefts;
  std::vector<int> tops;
};

class WallPlacement : public Wall, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WallPlacement, ItemsTwoHundredWideWithGuttersOfTen) {
  const PlacementCase c = GetParam();
  wall->Width(c.wallWidth);
  wall->MinColumns(1);
  std::vector<std::pair<int, int>> sizes;
  for (int h : c.heights) sizes.emplace_back(200, h);
  const auto items = Fill(sizes);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->Left(), c.lefts[i]) << "item " << i;
    EXPECT_EQ(items[i]->Top(), c.tops[i]) << "item " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallPlacement,
    ::testing::Values(
        // 646 - 16 = 630: exactly three column widths of 210 give two columns.
        PlacementCase{646, {100, 100, 100}, {10, 220, 10}, {10, 10, 120}},
        // 650 - 16 = 634: three columns.
        PlacementCase{650, {100, 100, 100}, {10, 220, 430}, {10, 10, 10}},
        // Two columns: the third item goes under the shorter second one.
        PlacementCase{500, {100, 50, 80}, {10, 220, 220}, {10, 10, 70}}));

TEST_F(Wall, AHiddenItemKeepsItsPlaceButItsWidthStillSetsTheColumnWidth) {
  wall->Width(650);
  wall->MinColumns(1);
  auto* hidden = Box(100, 40);
  hidden->Visible(false);
  wall->AddItem(hidden, true);
  hidden->Left(500);
  hidden->Top(300);
  auto* a = Box(200, 50);
  auto* b = Box(200, 50);
  wall->AddItem(a, true);
  wall->AddItem(b, true);
  wall->Update();
  // W = 110: five columns; each item spans two.
  EXPECT_EQ(a->Left(), 10);
  EXPECT_EQ(b->Left(), 230);
  EXPECT_EQ(b->Top(), 10);
  EXPECT_EQ(hidden->Left(), 500);
  EXPECT_EQ(hidden->Top(), 300);
}

TEST_F(Wall, TheColumnWidthFollowsTheNarrowestItemDeletedElsewhere) {
  wall->Width(650);
  wall->MinColumns(1);
  const auto items = Fill({{100, 40}, {200, 50}, {200, 50}});
  // W = 110: five columns; the wide items span two.
  ASSERT_EQ(items[1]->Left(), 120);
  ASSERT_EQ(items[2]->Left(), 340);
  delete items[0];
  wall->Update();
  // W = 210: three columns of one each.
  EXPECT_EQ(items[1]->Left(), 10);
  EXPECT_EQ(items[2]->Left(), 220);
  EXPECT_EQ(items[2]->Top(), 10);
  EXPECT_EQ(placements, 1);
}

TEST_F(Wall, SettingsReplaceAtOnceAndMinColumnsWinsOverColumnCount) {
  const auto items = Fill({{100, 20}, {100, 20}, {100, 20}, {100, 20}, {100, 20}, {100, 20}});
  placements = 0;
  wall->MinColumns(5);
  wall->ColumnCount(3);
  EXPECT_EQ(placements, 2);
  const int lefts[] = {10, 120, 230, 340, 450, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(items[size_t(i)]->Left(), lefts[i]) << "item " << i;
  EXPECT_EQ(items[5]->Top(), 40);

  wall->GutterWidth(0);
  wall->GutterHeight(4);
  EXPECT_EQ(items[0]->Left(), 0);
  EXPECT_EQ(items[1]->Left(), 100);
  EXPECT_EQ(items[5]->Top(), 28);
}

// A fixed count far past the items (the largest Integer among them) places
// them as the columns the items can reach would: one column each, a wide
// item over two.
TEST_F(Wall, AColumnCountFarPastTheItemsPlacesThemSideBySide) {
  const auto items = Fill({{100, 20}, {210, 30}, {100, 20}});
  for (int64_t count : {int64_t(1000), std::numeric_limits<int64_t>::max()}) {
    SCOPED_TRACE(count);
    wall->ColumnCount(count);
    const int lefts[] = {10, 120, 340};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(items[size_t(i)]->Left(), lefts[i]) << "item " << i;
      EXPECT_EQ(items[size_t(i)]->Top(), 10) << "item " << i;
    }
  }
  EXPECT_TRUE(TakeCaught().empty());
}

TEST_F(Wall, AnEmptyWallRaisesNoPositioningComplete) {
  wall->Update();
  EXPECT_EQ(placements, 0);
}

// A PositioningComplete handler that closes the window (as a handler that
// asks its user may, its loop delivering the close) takes the wall with it:
// every placement path returns at once, touching nothing of the wall after.
struct ClosingPlacement {
  const char* name;
  bool animated;
  std::function<void(KestovaWall&, fw::DesktopContainer& item)> place;
};

class WallClosedByItsPlacement : public Wall, public ::testing::WithParamInterface<ClosingPlacement> {};

TEST_P(WallClosedByItsPlacement, ReturnsAtOnce) {
  const ClosingPlacement& c = GetParam();
  std::vector<fw::DesktopContainer*> items = Fill({{100, 40}, {100, 60}, {100, 50}});
  wall->Animated(c.animated);
  QPointer<KestovaWall> held(wall);
  int closes = 0;
  wall->PositioningComplete = [this, &closes] {
    ++closes;
    // The handler asks its user; the window closes while the question's
    // loop runs, and goes in it.
    QEventLoop asking;
    QTimer::singleShot(0, window_, [this] { window_->Close(); });
    QTimer::singleShot(20, &asking, &QEventLoop::quit);
    asking.exec();
  };
  c.place(*wall, *items[1]);
  Advance(KestovaWall::kRefreshDelay + 20 * KestovaWall::kAnimationTick);
  EXPECT_FALSE(held) << "the window's close takes the wall";
  EXPECT_EQ(closes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WallClosedByItsPlacement,
    ::testing::Values(
        ClosingPlacement{"ColumnCount", false, [](KestovaWall& w, fw::DesktopContainer&) { w.ColumnCount(2); }},
        ClosingPlacement{"Update", false, [](KestovaWall& w, fw::DesktopContainer&) { w.Update(); }},
        ClosingPlacement{"RefreshAfterAnAdd", false,
                         [](KestovaWall& w, fw::DesktopContainer&) { w.AddItem(containers_test::Box(100, 30), true); }},
        ClosingPlacement{"AnimatedFinalPass", true, [](KestovaWall& w, fw::DesktopContainer&) { w.ColumnCount(2); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wall, ThirtyQuickAddsGiveOneRefreshAQuarterSecondAfterTheLast) {
  for (int i = 0; i < 30; ++i) wall->AddItem(Box(100, 40 + i), true);
  EXPECT_EQ(wall->ItemCount(), 30);
  Advance(249);
  EXPECT_EQ(placements, 0);
  Advance(1);
  EXPECT_EQ(placements, 1);
  Advance(1000);
  EXPECT_EQ(placements, 1);
  EXPECT_EQ(wall->Item(1)->Left(), 120) << "the refresh placed the items";
}

TEST_F(Wall, EachAddPushesTheRefreshFurther) {
  wall->AddItem(Box(100, 40), true);
  Advance(200);
  wall->AddItem(Box(100, 40), true);
  Advance(200);
  EXPECT_EQ(placements, 0);
  Advance(50);
  EXPECT_EQ(placements, 1);
}

TEST_F(Wall, AddingNilChangesAndSchedulesNothing) {
  wall->AddItem(nullptr, true);
  wall->InsertItem(0, nullptr, true);
  EXPECT_EQ(wall->ItemCount(), 0);
  Advance(1000);
  EXPECT_EQ(placements, 0);
}

TEST_F(Wall, AddingTheSameContainerTwiceFailsWithTheTwoLineMessage) {
  auto* box = Box(100, 40);
  wall->AddItem(box, true);
  try {
    wall->AddItem(box, false);
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("KestovaWall is unable to attach an event listener to the target "
                             "DesktopContainer's Resized event.\n"
                             "Ensure that you are not embedding the same instance twice and have not "
                             "added a Resized Event Definition to your DesktopContainer class."));
  }
  EXPECT_EQ(wall->ItemCount(), 2);
}

TEST_F(Wall, AContainerWhoseResizedIsHandledElsewhereIsRefused) {
  auto* box = Box(100, 40);
  box->Resized = [] {};
  EXPECT_THROW(wall->AddItem(box, true), fw::RuntimeException);
  auto* other = Box(100, 40);
  other->Resized = [] {};
  EXPECT_THROW(wall->InsertItem(0, other, true), fw::RuntimeException);
  EXPECT_EQ(wall->ItemCount(), 2) << "the items stay in the list";
  Advance(1000);
  EXPECT_EQ(placements, 0) << "a refused item schedules no refresh";
}

TEST_F(Wall, InsertClampsANegativeIndexAndRefusesOnePastTheEnd) {
  auto* first = Box(100, 40);
  auto* front = Box(100, 40);
  wall->AddItem(first, true);
  wall->InsertItem(-5, front, true);
  EXPECT_EQ(wall->Item(0), front);
  EXPECT_EQ(wall->Item(1), first);
  auto* late = Box(100, 40);
  EXPECT_THROW(wall->InsertItem(3, late, true), fw::OutOfBoundsException);
  EXPECT_EQ(wall->ItemCount(), 2);
  delete late;
  EXPECT_EQ(wall->Item(-1), nullptr);
  EXPECT_EQ(wall->Item(2), nullptr);
}

TEST_F(Wall, RemoveItemClosesOneAndTheOthersCloseTheGapAtTheRefresh) {
  const auto items = Fill({{100, 40}, {100, 40}, {100, 40}});
  wall->RemoveItem(-1);
  wall->RemoveItem(3);
  EXPECT_EQ(wall->ItemCount(), 3);

  wall->RemoveItem(0);
  EXPECT_TRUE(items[0]->IsClosed());
  EXPECT_EQ(wall->ItemCount(), 2);
  EXPECT_EQ(items[1]->Left(), 120) << "a gap until the refresh";
  Advance(100);
  wall->RemoveItem(1);  // the third item
  Advance(249);
  EXPECT_EQ(placements, 0);
  Advance(1);
  EXPECT_EQ(placements, 1) << "one refresh, a quarter second after the second removal";
  EXPECT_EQ(items[1]->Left(), 10);
}

TEST_F(Wall, RemoveAllClosesEveryItem) {
  const auto items = Fill({{100, 40}, {100, 40}});
  wall->RemoveAll();
  EXPECT_EQ(wall->ItemCount(), 0);
  EXPECT_EQ(wall->Item(0), nullptr);
  for (auto* item : items) EXPECT_TRUE(item->IsClosed());
}

TEST_F(Wall, AnItemThatResizesItselfReplacesTheWallAndIsReported) {
  wall->ColumnCount(2);
  const auto items = Fill({{100, 40}, {100, 40}, {100, 40}});
  EXPECT_EQ(items[2]->Top(), 60);
  items[0]->Height(100);
  ASSERT_EQ(resized.size(), 1u);
  EXPECT_EQ(resized[0], items[0]);
  EXPECT_EQ(items[2]->Top(), 60) << "the shorter second column takes the third item";
  items[1]->Height(200);
  EXPECT_EQ(items[2]->Top(), 120);
}

TEST_F(Wall, ResizingTheWallReplacesAtOnceAndOnceMoreAfterTheDelay) {
  Fill({{100, 40}, {100, 40}});
  placements = 0;
  wall->Width(300);
  EXPECT_EQ(placements, 1);
  Advance(250);
  EXPECT_EQ(placements, 2);
}

// Counts the events of one type a widget receives: its paints, or the
// notices Qt gives a widget that moved up in its parent's stacking order.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

struct DeferredPaintCase {
  const char* name;
  bool placedBeforeTheRefresh;
  int expectedPaints;
};

class WallDeferredPaint : public Wall, public ::testing::WithParamInterface<DeferredPaintCase> {};

// The deferred refresh repaints the wall only when it moved something: a
// wall placed at once (as the main window does after adding its cards) is
// not painted again a quarter of a second later.
TEST_P(WallDeferredPaint, TheDeferredRefreshPaintsOnlyWhenItMovedSomething) {
  wall->Height(100);  // the content overflows: the vertical bar shows
  std::vector<fw::DesktopContainer*> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(Box(100, 40 + 10 * i));
    wall->AddItem(items.back(), true);
  }
  if (GetParam().placedBeforeTheRefresh) wall->Update();
  Advance(KestovaWall::kRefreshDelay - 10);  // the paints the adds asked for
  const int leftBefore = items[1]->Left();
  EventCounter paints(wall, QEvent::Paint);
  Advance(10);
  Advance(50);
  EXPECT_EQ(paints.count, GetParam().expectedPaints);
  EXPECT_EQ(items[1]->Left() != leftBefore, !GetParam().placedBeforeTheRefresh);
  EXPECT_EQ(items[1]->Left(), 120);
  EXPECT_TRUE(wall->Vert()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, WallDeferredPaint,
                         ::testing::Values(DeferredPaintCase{"MovesNothing", true, 0},
                                           DeferredPaintCase{"MovesTheItems", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Scroll bars, scrolling and the wheel
// ---------------------------------------------------------------------------

TEST_F(Wall, ContentThatFitsShowsNeitherBar) {
  Fill({{100, 40}});
  EXPECT_FALSE(wall->Vert()->Visible());
  EXPECT_FALSE(wall->Horz()->Visible());
}

TEST_F(Wall, TallContentShowsOnlyTheVerticalBarAlongTheWholeEdge) {
  Fill({{100, 1000}});
  EXPECT_TRUE(wall->Vert()->Visible());
  EXPECT_FALSE(wall->Horz()->Visible());
  EXPECT_EQ(wall->Vert()->Left(), 510 - 16);
  EXPECT_EQ(wall->Vert()->Height(), 460);
  EXPECT_EQ(wall->Vert()->MaximumValue(), 1010 - 444);
}

// Items added without Update wait at (0, 0) for the deferred refresh; the
// scroll range must come from where the refresh put them, not from where
// they waited, or the second row stays out of reach.
class WallRefreshRange : public Wall, public ::testing::WithParamInterface<bool> {};

TEST_P(WallRefreshRange, FollowsThePlacesTheDeferredRefreshGave) {
  wall->Animated(GetParam());
  wall->Width(500);
  wall->Height(300);
  wall->MinColumns(1);
  std::vector<fw::DesktopContainer*> items;
  for (int i = 0; i < 4; ++i) {
    items.push_back(Box(200, 290));
    wall->AddItem(items.back(), true);
  }
  Advance(KestovaWall::kRefreshDelay);
  for (int64_t tick = 0; tick < KestovaWall::kAnimationSteps; ++tick) Advance(KestovaWall::kAnimationTick);

  const int lefts[] = {10, 220, 10, 220};
  const int tops[] = {10, 10, 310, 310};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->Left(), lefts[i]) << "item " << i;
    EXPECT_EQ(items[i]->Top(), tops[i]) << "item " << i;
  }
  // Content 600 high in a view of 300 less the horizontal bar's 16.
  EXPECT_EQ(wall->Vert()->MaximumValue(), 600 - (300 - 16));
  EXPECT_TRUE(wall->Vert()->Visible());
  EXPECT_FALSE(wall->Horz()->Visible());
  wall->Vert()->Value(wall->Vert()->MaximumValue());
  EXPECT_EQ(items[2]->Top() + items[2]->Height(), 300 - 16) << "the second row scrolls fully into view";
}

INSTANTIATE_TEST_SUITE_P(Animated, WallRefreshRange, ::testing::Bool());

TEST_F(Wall, ScrollMovesTheChildrenByTheBarValuesFromTheirRecordedPlaces) {
  wall->ColumnCount(2);
  const auto items = Fill({{100, 300}, {100, 1000}, {100, 50}});
  ASSERT_EQ(items[2]->Top(), 320);
  wall->Vert()->Value(120);
  EXPECT_EQ(items[2]->Top(), 200);
  EXPECT_EQ(items[2]->Left(), 10);
  EXPECT_EQ(wall->Vert()->Value(), 120) << "scrolling does not move the bars";
}

TEST_F(Wall, ScrollSkipsAContainerAddedSinceTheLastRecordAndKeepsWorking) {
  const auto items = Fill({{100, 1000}});
  auto* late = Box(100, 40);
  wall->AddItem(late, true);
  wall->Vert()->Value(30);
  EXPECT_TRUE(caught_.messages.empty()) << caught_.messages.front().toStdString();
  EXPECT_EQ(items[0]->Top(), -20);
  EXPECT_EQ(late->Top(), 0) << "no record yet: stays";
  wall->Vert()->Value(50);
  EXPECT_EQ(items[0]->Top(), -40) << "scrolling is not blocked afterwards";
  Advance(250);
  wall->Vert()->Value(60);
  EXPECT_EQ(late->Top(), 10 - 60) << "recorded by the refresh";
}

TEST_F(Wall, ReplacingWhileScrolledKeepsTheItemsInStepWithTheBars) {
  wall->ColumnCount(2);
  const auto items = Fill({{100, 300}, {100, 1000}, {100, 50}});
  wall->Vert()->Value(100);
  ASSERT_EQ(items[2]->Top(), 220);

  // A resize re-records and re-places at once while the wall is scrolled.
  wall->Width(400);
  EXPECT_EQ(items[2]->Top(), 220) << "still shown scrolled";
  wall->Vert()->Value(120);
  EXPECT_EQ(items[2]->Top(), 200);
  EXPECT_EQ(items[1]->Top(), -110);

  // So does Update after a filter hid an item.
  items[0]->Visible(false);
  wall->Update();
  EXPECT_EQ(items[2]->Top(), 10 - 120);
  wall->Vert()->Value(0);
  EXPECT_EQ(items[2]->Top(), 10);
}

TEST_F(Wall, AnItemInsertedFirstIsPlacedFirstAndScrollsFromItsRecord) {
  // The items' order then differs from the order of the wall's children.
  wall->ColumnCount(2);
  const auto items = Fill({{100, 1000}, {100, 40}});
  auto* first = Box(100, 40);
  wall->InsertItem(0, first, true);
  wall->Update();
  EXPECT_EQ(first->Left(), 10);
  EXPECT_EQ(items[0]->Left(), 120);
  EXPECT_EQ(items[1]->Left(), 10);
  EXPECT_EQ(items[1]->Top(), 60);
  wall->Vert()->Value(30);
  EXPECT_EQ(first->Top(), 10 - 30);
  EXPECT_EQ(items[0]->Top(), 10 - 30);
  EXPECT_EQ(items[1]->Top(), 60 - 30);
}

TEST_F(Wall, AShorterRangePullsTheBarAndTheItemsBack) {
  const auto items = Fill({{100, 1000}});
  wall->Vert()->Value(500);
  ASSERT_EQ(items[0]->Top(), -490);
  items[0]->Height(500);  // range now 66
  EXPECT_EQ(wall->Vert()->Value(), 66);
  EXPECT_EQ(items[0]->Top(), 10 - 66);
}

// Recording one child's place: a control or container is recorded where it
// stands now and scrolling moves it from there, a child added since the last
// rebuild included; recording a scroll bar or any other object changes no
// place scrolling uses. The children are moved first, by (+20, +30) from
// where they stand, so a record that was not rewritten sends its child back
// to the old place. The same holds when the wall is scrolled at the time.
enum class Recorded { Label, Item, LateItem, ScrollBar, Window, PlainObject };

struct RecordCase {
  Recorded subject;
  bool scrolledFirst;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
  static const char* const names[] = {"Label", "Item", "LateItem", "ScrollBar", "Window", "PlainObject"};
  *os << names[int(c.subject)] << (c.scrolledFirst ? "WhileScrolled" : "Unscrolled");
}

class WallRecordOne : public Wall, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(WallRecordOne, ScrollMovesAControlOrContainerFromWhereItWasRecorded) {
  const RecordCase c = GetParam();
  auto* label = new fw::DesktopLabel;
  label->Width(80);
  label->Height(20);
  wall->AddControl(label);
  label->Left(300);
  label->Top(40);
  // A tall item and one wider than the wall: both bars have a range.
  const auto items = Fill({{100, 1000}, {700, 50}});
  ASSERT_EQ(items[0]->Left(), 10);
  ASSERT_EQ(items[0]->Top(), 10);
  auto* late = Box(100, 40);
  wall->AddItem(late, true);  // stands at (0, 0), not recorded yet

  int v = 0, h = 0;
  if (c.scrolledFirst) {
    v = 10;
    h = 5;
    wall->Vert()->Value(v);
    wall->Horz()->Value(h);
  }
  struct Child {
    fw::DesktopUIControl* control;
    QPoint recorded;  // unscrolled, before the move
  };
  const std::vector<Child> children = {{label, {300, 40}}, {items[0], {10, 10}}};
  for (const Child& child : children) {
    child.control->Left(child.control->Left() + 20);
    child.control->Top(child.control->Top() + 30);
  }
  late->Left(late->Left() + 20);
  late->Top(late->Top() + 30);
  const QPoint lateStood(late->Left(), late->Top());
  const QPoint vertStood(wall->Vert()->Left(), wall->Vert()->Top());

  QObject plain;
  const QObject* subject = nullptr;
  switch (c.subject) {
    case Recorded::Label: subject = label; break;
    case Recorded::Item: subject = items[0]; break;
    case Recorded::LateItem: subject = late; break;
    case Recorded::ScrollBar: subject = wall->Vert(); break;
    case Recorded::Window: subject = window_; break;
    case Recorded::PlainObject: subject = &plain; break;
  }
  wall->updateDictionary(subject);

  wall->Vert()->Value(30);
  wall->Horz()->Value(20);
  for (const Child& child : children) {
    SCOPED_TRACE(child.control == label ? "label" : "item");
    const QPoint unscrolled = child.recorded + (child.control == subject ? QPoint(20, 30) : QPoint());
    EXPECT_EQ(child.control->Left(), unscrolled.x() - 20);
    EXPECT_EQ(child.control->Top(), unscrolled.y() - 30);
  }
  if (c.subject == Recorded::LateItem) {
    // Recorded where it stood, which was already less the first offset.
    EXPECT_EQ(late->Left(), lateStood.x() + h - 20);
    EXPECT_EQ(late->Top(), lateStood.y() + v - 30);
  } else {
    EXPECT_EQ(QPoint(late->Left(), late->Top()), lateStood) << "no record: stays";
  }
  EXPECT_EQ(QPoint(wall->Vert()->Left(), wall->Vert()->Top()), vertStood) << "the bars never scroll";
  EXPECT_TRUE(caught_.messages.empty());
}

std::vector<RecordCase> recordCases() {
  std::vector<RecordCase> out;
  for (Recorded subject : {Recorded::Label, Recorded::Item, Recorded::LateItem, Recorded::ScrollBar,
                           Recorded::Window, Recorded::PlainObject})
    for (bool scrolled : {false, true}) out.push_back(RecordCase{subject, scrolled});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Subjects, WallRecordOne, ::testing::ValuesIn(recordCases()),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                           std::ostringstream name;
                           PrintTo(info.param, &name);
                           return name.str();
                         });

TEST_F(Wall, RecordingOneChildBeforeAnyRecordIsANilObject) {
  // The fixture's wall has opened but recorded nothing yet.
  auto* item = Box(100, 40);
  wall->AddItem(item, true);
  QObject plain;
  EXPECT_THROW(wall->updateDictionary(item), fw::NilObjectException);
  EXPECT_THROW(wall->updateDictionary(&plain), fw::NilObjectException);
  wall->Update();
  EXPECT_NO_THROW(wall->updateDictionary(item));
}

// A placement that moves its items at once records and measures each one as
// it moves it; where those are all the wall's children it spares the walk
// over the children. With a PositioningComplete handler (code that may move
// items in between) or a control on the wall that is no item, every child is
// read again. Both must give the same places, records and ranges, also with
// a hidden item and an item not recorded yet.
class WallReadBack : public Wall, public ::testing::WithParamInterface<bool> {};

TEST_P(WallReadBack, ItemsRecordedByThePlacementScrollAndMeasureAsTheFullWalkDoes) {
  const bool withStranger = GetParam();
  struct Outcome {
    std::vector<int> places;
    int maxV = 0, maxH = 0;
    bool operator==(const Outcome&) const = default;
  };
  const auto run = [withStranger](KestovaWall* w) {
    Outcome out;
    const auto note = [&](const std::vector<fw::DesktopContainer*>& items) {
      for (auto* item : items) {
        out.places.push_back(item->Left());
        out.places.push_back(item->Top());
      }
      out.places.push_back(w->Vert()->MaximumValue());
      out.places.push_back(w->Horz()->MaximumValue());
    };
    w->MinColumns(1);
    w->ColumnCount(2);
    std::vector<fw::DesktopContainer*> items;
    for (auto [width, height] : std::vector<std::pair<int, int>>{{100, 300}, {100, 1000}, {100, 50}, {100, 40}}) {
      items.push_back(Box(width, height));
      w->AddItem(items.back(), true);
    }
    items[3]->Visible(false);
    if (withStranger) {
      auto* stranger = new fw::DesktopContainer;  // on the wall, not an item
      stranger->Width(30);
      stranger->Height(1500);
      w->AddControl(stranger);
      stranger->Left(700);
    } else {
      // As tall and as wide, so that both cases scroll both ways.
      items[2]->Height(1500);
      items[0]->Width(730);
    }
    w->Update();
    note(items);
    w->Vert()->Value(100);
    w->Horz()->Value(40);
    note(items);
    auto* late = Box(100, 40);
    w->AddItem(late, true);  // no record until the next walk
    w->ColumnCount(3);
    items.push_back(late);
    note(items);
    w->Vert()->Value(30);
    note(items);
    items[3]->Visible(true);
    w->ColumnCount(2);
    note(items);
    w->Vert()->Value(0);
    note(items);
    out.maxV = w->Vert()->MaximumValue();
    out.maxH = w->Horz()->MaximumValue();
    return out;
  };
  const Outcome walked = run(wall);  // the fixture's wall has a handler
  auto* readBack = new KestovaWall;
  readBack->Animated(false);
  readBack->EmbedWithin(window_, 0, 0);
  const Outcome read = run(readBack);
  EXPECT_EQ(read.places, walked.places);
  EXPECT_EQ(read.maxV, walked.maxV);
  EXPECT_EQ(read.maxH, walked.maxH);
  EXPECT_GT(walked.maxV, 0);
  EXPECT_GT(walked.maxH, 0);
  EXPECT_TRUE(caught_.messages.empty());
}
INSTANTIATE_TEST_SUITE_P(Children, WallReadBack, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithAControlThatIsNoItem" : "OnlyItems"; });

struct WheelCase {
  int wallHeight;
  int contentHeight;
  int start;
  int deltaY;
  int expected;
};

class WallWheel : public Wall, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WallWheel, StepIsTheLargerOfAHundredthOfTheContentAndTheDeltaTimesTheDelta) {
  const WheelCase c = GetParam();
  wall->Height(c.wallHeight);
  Fill({{100, c.contentHeight - 10}});  // placed at top 10
  wall->Vert()->Value(c.start);
  wall->Horz()->Value(0);
  EXPECT_FALSE(containers_test::Wheel(wall, 0, c.deltaY)) << "the wheel is passed on";
  EXPECT_EQ(wall->Vert()->Value(), c.expected);
  EXPECT_EQ(wall->Horz()->Value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, WallWheel,
                         ::testing::Values(WheelCase{460, 2000, 600, 1, 620},
                                           WheelCase{460, 2000, 600, -1, 580},
                                           WheelCase{460, 2000, 600, 30, 1500},
                                           WheelCase{460, 2000, 600, -30, 0},
                                           WheelCase{100, 150, 10, 1, 11},
                                           WheelCase{100, 150, 10, -1, 8}));

// ---------------------------------------------------------------------------
// The bars above the items
// ---------------------------------------------------------------------------

namespace {

// Whether the two scroll bars are the topmost widgets on the wall.
bool barsOnTop(const KestovaWall* wall) {
  std::vector<const QObject*> top;
  const QObjectList& children = wall->children();
  for (auto it = children.rbegin(); it != children.rend() && top.size() < 2; ++it)
    if ((*it)->isWidgetType()) top.push_back(*it);
  return top.size() == 2 && ((top[0] == wall->Horz() && top[1] == wall->Vert()) ||
                             (top[0] == wall->Vert() && top[1] == wall->Horz()));
}

// A red item of the given size.
fw::DesktopContainer* RedBox(int width, int height) {
  auto* box = Box(width, height);
  box->HasBackgroundColor(true);
  box->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0)));
  return box;
}

}  // namespace

// Three columns of items 200 x 300 overflow the 510 x 460 wall both ways:
// the third column (430 .. 630) lies under the vertical bar, the second row
// (320 .. 620) under the horizontal one.
class WallBars : public Wall {
 protected:
  void SetUp() override {
    Wall::SetUp();
    wall->ColumnCount(3);
  }
  void AddRed(int count) {
    for (int i = 0; i < count; ++i) wall->AddItem(RedBox(200, 300), true);
  }
};

TEST_F(WallBars, ABurstOfEmbedsRaisesEachBarOnceBeforeTheNextPaint) {
  AddRed(6);
  Advance(KestovaWall::kRefreshDelay);
  ASSERT_TRUE(wall->Vert()->isVisible());
  ASSERT_TRUE(wall->Horz()->isVisible());

  EventCounter vert(wall->Vert(), QEvent::ZOrderChange);
  EventCounter horz(wall->Horz(), QEvent::ZOrderChange);
  // The wall's first paint after the burst must find the bars on top.
  struct FirstPaint : QObject {
    bool seen = false, barsAbove = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && !seen) {
        seen = true;
        barsAbove = barsOnTop(static_cast<KestovaWall*>(watched));
      }
      return false;
    }
  } firstPaint;
  wall->installEventFilter(&firstPaint);
  AddRed(30);
  wall->InsertItem(0, RedBox(200, 300), true);
  Advance(KestovaWall::kRefreshDelay);
  wall->removeEventFilter(&firstPaint);

  EXPECT_EQ(vert.count, 1) << "one raise for the whole burst, not one per item";
  EXPECT_EQ(horz.count, 1);
  EXPECT_TRUE(firstPaint.seen);
  EXPECT_TRUE(firstPaint.barsAbove);
  EXPECT_TRUE(barsOnTop(wall));
}

// What happens to the wall before the picture is taken.
struct BarsCase {
  const char* name;
  void (*act)(KestovaWall* wall);
  double scale;
};

void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.name; }

class WallBarsAbove : public WallBars, public ::testing::WithParamInterface<BarsCase> {};

// Where an item lies under a bar, the picture shows the bar: after adds,
// inserts, removals and an animation, at scale 1 and 2.
TEST_P(WallBarsAbove, WhereAnItemLiesUnderABarTheBarShows) {
  AddRed(6);
  Advance(KestovaWall::kRefreshDelay);
  GetParam().act(wall);
  Advance(KestovaWall::kRefreshDelay + KestovaWall::kAnimationTick * (KestovaWall::kAnimationSteps + 1));
  ASSERT_EQ(wall->Item(1)->Left(), 220) << "every item stands at its place, an animation ended";
  EXPECT_TRUE(barsOnTop(wall));

  const double s = GetParam().scale;
  const QImage image = Render(wall, s);
  const QPoint underVert(502, 100);
  const QPoint underHorz(100, 452);
  for (const QPoint at : {underVert, underHorz}) {
    bool covered = false;
    for (int64_t i = 0; i < wall->ItemCount(); ++i)
      covered = covered || wall->Item(i)->geometry().contains(at);
    ASSERT_TRUE(covered) << "an item lies under (" << at.x() << ", " << at.y() << ")";
    EXPECT_NE(image.pixel(int(at.x() * s), int(at.y() * s)), qRgb(255, 0, 0))
        << "the bar, not the item, at (" << at.x() << ", " << at.y() << ")";
  }
}

namespace {
void addOne(KestovaWall* wall) { wall->AddItem(RedBox(200, 300), true); }
void insertFirst(KestovaWall* wall) { wall->InsertItem(0, RedBox(200, 300), true); }
void removeFirst(KestovaWall* wall) { wall->RemoveItem(0); }
void animate(KestovaWall* wall) {
  wall->Animated(true);
  wall->InsertItem(1, RedBox(200, 300), true);
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, WallBarsAbove,
    ::testing::Values(BarsCase{"Add", addOne, 1}, BarsCase{"AddAt2", addOne, 2}, BarsCase{"Insert", insertFirst, 1},
                      BarsCase{"InsertAt2", insertFirst, 2}, BarsCase{"Remove", removeFirst, 1},
                      BarsCase{"RemoveAt2", removeFirst, 2}, BarsCase{"Animation", animate, 1},
                      BarsCase{"AnimationAt2", animate, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Animation
// ---------------------------------------------------------------------------

TEST_F(Wall, AnimatedMovesTruncateEachStepAndTheFinalPassLandsExactly) {
  const auto items = Fill({{100, 40}, {100, 40}});
  // Three points short of the target, and three points past it.
  items[0]->Left(7);
  items[1]->Left(123);
  wall->Animated(true);
  placements = 0;
  wall->Update();
  EXPECT_EQ(placements, 0) << "an animated pass raises nothing";
  EXPECT_EQ(items[0]->Left(), 7) << "nothing moves at once";

  const int expectedRight[] = {122, 121, 120, 120};
  for (int tick = 0; tick < 4; ++tick) {
    Advance(KestovaWall::kAnimationTick);
    EXPECT_EQ(items[0]->Left(), 7) << "a step under a pixel forward moves nothing, tick " << tick;
    EXPECT_EQ(items[1]->Left(), expectedRight[tick]) << "tick " << tick;
  }
  Advance(KestovaWall::kAnimationTick);
  EXPECT_EQ(items[0]->Left(), 10);
  EXPECT_EQ(items[1]->Left(), 120);
  EXPECT_EQ(placements, 1);
  EXPECT_TRUE(wall->Animated());
  Advance(200);
  EXPECT_EQ(placements, 1) << "the timer stopped";
}

TEST_F(Wall, AnAnimatedWallGlidesIntoTheGapOfARemovedItem) {
  const auto items = Fill({{100, 40}, {100, 40}, {100, 40}});
  wall->Animated(true);
  wall->RemoveItem(0);
  Advance(250);
  Advance(KestovaWall::kAnimationTick);
  EXPECT_GT(items[1]->Left(), 10);
  EXPECT_LT(items[1]->Left(), 120);
  Advance(KestovaWall::kAnimationTick * 4);
  EXPECT_EQ(items[1]->Left(), 10);
  EXPECT_EQ(items[2]->Left(), 120);
  EXPECT_EQ(placements, 1);
}

// ---------------------------------------------------------------------------
// Iteration
// ---------------------------------------------------------------------------

TEST_F(Wall, IterationSharesOneCursorAcrossLoops) {
  const auto items = Fill({{100, 40}, {100, 40}, {100, 40}, {100, 40}});
  items[1]->Visible(false);
  EXPECT_THROW(wall->Value(), fw::OutOfBoundsException);

  std::vector<fw::DesktopContainer*> seen;
  for (fw::DesktopContainer* item : *wall) seen.push_back(item);
  EXPECT_EQ(seen, items) << "every item in order, hidden ones included";

  seen.clear();
  for (fw::DesktopContainer* item : *wall) {
    seen.push_back(item);
    if (seen.size() == 2) break;
  }
  for (fw::DesktopContainer* item : *wall) seen.push_back(item);
  EXPECT_EQ(seen, items) << "a loop left early: the next one goes on after it";
  EXPECT_TRUE(wall->Iterator().MoveNext()) << "a finished loop starts again at the first item";
  EXPECT_EQ(wall->Value(), items[0]);
}

// A subclass may count its items differently; the index guards read the
// list itself, so nothing past its end is read, removed or inserted at.
class OverCountingWall : public KestovaWall {
 public:
  int64_t ItemCount() const override { return KestovaWall::ItemCount() + 2; }
};

TEST_F(Wall, AnOverriddenCountReadsAndRemovesNothingPastTheList) {
  auto* over = new OverCountingWall;
  over->Animated(false);
  over->EmbedWithin(window_, 0, 0);
  auto* first = Box(100, 40);
  over->AddItem(first, true);
  EXPECT_EQ(over->Item(1), nullptr);
  over->RemoveItem(1);
  EXPECT_EQ(over->Item(0), first);
  // Refused, so still the test's to delete.
  std::unique_ptr<fw::DesktopContainer> refused(Box(100, 40));
  EXPECT_THROW(over->InsertItem(2, refused.get(), true), fw::OutOfBoundsException);
  EXPECT_EQ(over->Item(1), nullptr) << "nothing was inserted";
}
