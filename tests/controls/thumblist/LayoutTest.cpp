// The layout pass, the bars, the hide timer and ScrollTo.

#include "tests/controls/thumblist/ThumbListTestSupport.h"

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Exceptions.h"

#include <cmath>

using namespace thumbtest;
using Types = KestovaThumbList::Types;

namespace {

// The caption line's height at the list's scale and default font.
double LineHeight(const KestovaThumbList& list) {
  auto p = KestovaSuite::MeasuringPicture(list.ScaleFactor());
  // Size 0 stands for the default font size, the one captions use while neither list nor item sets
  // another.
  p->Graphics().FontSize(0);
  return p->Graphics().TextHeight();
}

}  // namespace

// Sizes are worked back from cell heights because the caption's line height depends on the font
// and scale. With a line of 16.4 points, SizeForHeight(60) gives 60 - 4 - 16 = 40, and the cells
// come out 60 high on any machine. The list must exist first, since its scale is read.
class ThumbLayoutTest : public ThumbListTest {
 protected:
  // Lets the repaints (and the bars' sync after them) run.
  void Settle() { Advance(30); }
  // An ItemSize whose grid or column cells are `height` points high.
  int64_t SizeForHeight(int height) const { return height - 4 - int64_t(std::floor(LineHeight(*list))); }
};

TEST_F(ThumbLayoutTest, GridRowsWrapAtTheWidth) {
  MakeList(448, 300);
  Open();
  // Cells are 8 wider than the item size, so 72. Six end at 4 + 6 * 72 = 436; a seventh would need
  // 508 and wraps.
  list->ItemSize(64);
  for (int i = 0; i < 7; ++i) list->Add(Thumb());
  list->layout();
  const std::vector<double> expected{4, 76, 148, 220, 292, 364, 4};
  EXPECT_EQ(Lefts(), expected);
  EXPECT_EQ(list->ItemAt(6)->bounds->Top, 4 + list->ItemAt(0)->bounds->Height);
  EXPECT_EQ(list->scrollWidth(), 8 + 72);  // the last row's width
  EXPECT_EQ(list->scrollHeight(), 8 + 2 * list->ItemAt(0)->bounds->Height);

  // The right margin now starts at 440 - 4 = 436, exactly where the sixth cell ends: touching it
  // still counts as fitting.
  list->Width(440);  // the sixth cell's right edge at 436 still fits
  list->layout();
  EXPECT_EQ(list->ItemAt(5)->bounds->Left, 364);
  EXPECT_EQ(list->ItemAt(6)->bounds->Left, 4);
}

TEST_F(ThumbLayoutTest, ACellWiderThanTheListStandsAlone) {
  MakeList(50, 300);
  Open();
  list->ItemSize(64);
  list->AddItems(Thumb(), Thumb());
  list->layout();
  // A row always takes at least one cell, so a cell of 72 in a list of 50 is neither dropped nor
  // put off for ever.
  EXPECT_EQ(Lefts(), (std::vector<double>{4, 4}));
  EXPECT_GT(list->ItemAt(1)->bounds->Top, list->ItemAt(0)->bounds->Top);
}

TEST_F(ThumbLayoutTest, EmptyListHasMarginsOnlyAndNoBar) {
  MakeList(200, 100);
  Open();
  Settle();
  // The two margins of 4, with no content between them.
  EXPECT_EQ(list->scrollWidth(), 8);
  EXPECT_EQ(list->scrollHeight(), 8);
  EXPECT_FALSE(list->scrollbarH()->Visible());
  EXPECT_FALSE(list->scrollbarV()->Visible());
}

TEST_F(ThumbLayoutTest, VerticalColumnSetsTheBarRange) {
  MakeList(150, 200);
  Open();
  list->Type(Types::Vertical);
  list->ItemSize(SizeForHeight(60));
  for (int i = 0; i < 5; ++i) list->Add(Thumb());
  Settle();
  ASSERT_EQ(list->ItemAt(0)->bounds->Height, 60);
  // Four cells of 60 below the top margin: 4 + 240. The content is 8 + 5 * 60 = 308 high, which
  // leaves 308 - 200 = 108 to scroll.
  EXPECT_EQ(list->ItemAt(4)->bounds->Top, 244);
  EXPECT_EQ(list->ItemAt(4)->bounds->Left, 4);
  EXPECT_EQ(list->scrollHeight(), 308);
  // Only the margins count sideways, so a column never scrolls that way.
  EXPECT_EQ(list->scrollWidth(), 8);
  EXPECT_EQ(list->scrollbarV()->MaximumValue(), 108);
  EXPECT_EQ(list->scrollbarV()->PageStep(), 200);
  EXPECT_FALSE(list->scrollbarV()->Visible());  // painting never shows a bar

  list->RemoveAt(4);
  list->RemoveAt(3);
  Settle();
  EXPECT_EQ(list->scrollHeight(), 188);
  EXPECT_FALSE(list->scrollbarV()->Visible());
}

TEST_F(ThumbLayoutTest, BarMaximumIsCapped) {
  // Cells as wide as a picture may be, in a row 1,000,000 points long.
  MakeList(200, 10);
  Open();
  list->Type(Types::Horizontal);
  list->ItemSize(100000);
  std::vector<ItemRef> items;
  for (int i = 0; i < 70; ++i) items.push_back(Thumb(QString(), nullptr));
  list->AddItems(items);
  Settle();
  // Makes sure the uncapped range really passes the cap; otherwise the next check would prove
  // nothing.
  ASSERT_GT(list->scrollWidth() - 200, 999999);
  EXPECT_EQ(list->scrollbarH()->MaximumValue(), 999999);
}

TEST_F(ThumbLayoutTest, BarsHideOneSecondAfterTheLastScroll) {
  MakeList(150, 200);
  Open();
  list->Type(Types::Vertical);
  list->ItemSize(SizeForHeight(60));
  for (int i = 0; i < 5; ++i) list->Add(Thumb());
  Settle();
  const int paints = list->paints;
  // Setting the bar moves the content and shows the bar, as a user's scroll would.
  list->scrollbarV()->Value(50);
  EXPECT_EQ(list->scrollOffsetY(), 50);
  EXPECT_TRUE(list->scrollbarV()->Visible());
  Settle();
  EXPECT_GT(list->paints, paints);
  EXPECT_EQ(list->ItemAt(0)->bounds->Top, 4 - 50);
  Advance(900);
  list->scrollbarV()->Value(60);  // a new scroll restarts the timer
  Advance(900);
  EXPECT_TRUE(list->scrollbarV()->Visible());
  // 1100 ms after the second scroll, so the bar is gone. At the check before it 900 ms had passed
  // since that scroll but over 1800 since the first, so the timer must have started anew.
  Advance(200);
  EXPECT_FALSE(list->scrollbarV()->Visible());
  EXPECT_FALSE(list->scrollbarH()->Visible());
}

TEST_F(ThumbLayoutTest, OffsetComesBackWhenTheContentShrinks) {
  MakeList(150, 200);
  Open();
  list->Type(Types::Vertical);
  list->ItemSize(SizeForHeight(60));
  for (int i = 0; i < 5; ++i) list->Add(Thumb());
  Settle();
  list->scrollbarV()->Value(100);
  // Four cells make 8 + 240 = 248, so the offset of 100 is pulled back to 48.
  list->RemoveAt(4);  // maximum 48
  Settle();
  EXPECT_EQ(list->scrollOffsetY(), 48);
  list->RemoveAt(3);  // fits
  Settle();
  EXPECT_EQ(list->scrollOffsetY(), 0);
  EXPECT_EQ(list->ItemAt(0)->bounds->Top, 4);
}

TEST_F(ThumbLayoutTest, ScrollToBringsACellFourPointsInside) {
  MakeList(200, 100);
  Open();
  list->Type(Types::Horizontal);
  list->ItemSize(66);  // cells 74 wide: the fifth starts at 300
  for (int i = 0; i < 10; ++i) list->Add(Thumb());
  Settle();
  list->scrollbarH()->Value(400);
  list->ScrollTo(list->ItemAt(4));
  // The cell lies left of the view, so its left edge at 300 is brought 4 points inside.
  EXPECT_EQ(list->scrollOffsetX(), 296);
  EXPECT_EQ(list->scrollbarH()->Value(), 296);
  EXPECT_TRUE(list->scrollbarH()->Visible());
  list->ScrollTo(list->ItemAt(0));
  EXPECT_EQ(list->scrollOffsetX(), 0);

  list->ItemSize(50);  // cells 58 wide: the twelfth spans 642 to 700
  for (int i = 0; i < 10; ++i) list->Add(Thumb());
  Settle();
  list->ScrollTo(list->ItemAt(11));
  // This cell lies right of the view, so its right edge decides: 700 + 4 - 200 = 504.
  EXPECT_EQ(list->scrollOffsetX(), 504);
}

TEST_F(ThumbLayoutTest, ScrollToInAColumnStopsAtTheContentEnd) {
  MakeList(150, 200);
  Open();
  list->Type(Types::Vertical);
  list->ItemSize(SizeForHeight(60));
  for (int i = 0; i < 5; ++i) list->Add(Thumb());
  Settle();
  list->ScrollTo(list->ItemAt(4));  // 308 + 4 - 200 would pass the end of 108
  EXPECT_EQ(list->scrollOffsetY(), 108);
  Settle();
  const int paints = list->paints;
  list->ScrollTo(Thumb());  // not in the list: nothing at all
  Settle();
  EXPECT_EQ(list->paints, paints);
}

TEST_F(ThumbLayoutTest, ScrollToBeforeOpeningRaisesBeforeMoving) {
  MakeList(200, 100, 3);
  // The exception comes before any offset is written, so a failed call leaves the list where it
  // was.
  EXPECT_THROW(list->ScrollTo(list->ItemAt(2)), fw::NilObjectException);
  EXPECT_EQ(list->scrollOffsetX(), 0);
  EXPECT_EQ(list->scrollOffsetY(), 0);
  list->ScrollTo(nullptr);  // not in the list: nothing
}

TEST_F(ThumbLayoutTest, TypeReturnsToTheOriginOnEveryAssignment) {
  MakeList(150, 200);
  Open();
  list->Type(Types::Vertical);
  list->ItemSize(SizeForHeight(60));
  for (int i = 0; i < 5; ++i) list->Add(Thumb());
  Settle();
  list->scrollbarV()->Value(40);
  // The type does not change here, yet assigning it still resets both the offset and the bar.
  list->Type(Types::Vertical);
  EXPECT_EQ(list->scrollOffsetY(), 0);
  EXPECT_EQ(list->scrollbarV()->Value(), 0);
}
