// The tree view's scrolling: the wheel (rows, the header band, Shift for
// the columns, a disabled tree), the ranges and the bars that follow them,
// and the one guard per bar that keeps the control's own writes from
// coming back while every movement of the user's is taken.

#include "TreeViewControlSupport.h"

#include "framework/ui/Keyboard.h"
#include "tests/support/Input.h"

#include <QKeyEvent>

namespace {

using namespace treeviewtest;

using testinput::Modifiers;

class ScrollTest : public TreeViewControlTest {
 protected:
  // Forty painted roots in a 300 x 400 tree: the rows reach 32 + 40 x 29.
  void SetUp() override {
    TreeViewControlTest::SetUp();
    Make(300, 400);
    Roots(40);
    Settle();
  }
  // Two paints: the bars' visibility, which the ranges read, settles.
  void Settle() {
    Paint();
    Paint();
  }
  bool Wheel(double y, int deltaX, int deltaY) { return tree->onMouseWheel(10, y, deltaX, deltaY); }
  fw::DesktopScrollbar& Vertical() { return *tree->VerticalScroll(); }
  fw::DesktopScrollbar& Horizontal() { return *tree->HorizontalScroll(); }
};

TEST_F(ScrollTest, OneWheelStepIsOneRowWithinTheRange) {
  ASSERT_EQ(tree->ScrollMax(), 32 + 40 * 29 - 400);
  EXPECT_TRUE(Wheel(100, 0, 3));
  EXPECT_EQ(tree->ScrollPosition(), 87);
  EXPECT_EQ(Vertical().Value(), 87);
  tree->ScrollPosition(50);
  EXPECT_TRUE(Wheel(100, 0, -3));
  EXPECT_EQ(tree->ScrollPosition(), 0);
  EXPECT_TRUE(Wheel(100, 0, 100));
  EXPECT_EQ(tree->ScrollPosition(), tree->ScrollMax());
  EXPECT_TRUE(Wheel(100, 0, std::numeric_limits<int>::max()));
  EXPECT_EQ(tree->ScrollPosition(), tree->ScrollMax());
}

TEST_F(ScrollTest, TheWheelOverTheHeaderBandDoesNotScroll) {
  for (int y = 0; y <= 32; ++y) {
    EXPECT_TRUE(Wheel(y, 0, 1));
    EXPECT_EQ(tree->ScrollPosition(), 0) << y;
  }
  EXPECT_TRUE(Wheel(33, 0, 1));
  EXPECT_EQ(tree->ScrollPosition(), 29);
  tree->HasHeader(false);
  EXPECT_TRUE(Wheel(0, 0, 1));
  EXPECT_EQ(tree->ScrollPosition(), 58);
}

TEST_F(ScrollTest, ShiftScrollsTheColumnsFiveDevicePixelsAStepNeverBelowZero) {
  tree->ColumnWidths(QStringLiteral("800"));
  Settle();
  tree->ScrollPositionH(7);
  ASSERT_EQ(tree->ScrollPositionH(), 7);
  Modifiers shift(Qt::ShiftModifier);
  EXPECT_TRUE(Wheel(100, -2, 5));
  EXPECT_EQ(tree->ScrollPositionH(), 0);
  EXPECT_EQ(tree->ScrollPosition(), 0);
  EXPECT_TRUE(Wheel(100, 3, 0));
  EXPECT_EQ(tree->ScrollPositionH(), 15);
  EXPECT_EQ(Horizontal().Value(), 15);
}

TEST_F(ScrollTest, ADisabledTreeTakesTheWheelAndDoesNotScroll) {
  tree->Enabled(false);
  EXPECT_TRUE(Wheel(100, 0, 3));
  EXPECT_EQ(tree->ScrollPosition(), 0);
}

TEST_F(ScrollTest, TheHorizontalRangeIsTheColumnsPastTheViewInDevicePixels) {
  // The columns fit: no range, the bar hidden.
  EXPECT_EQ(tree->ScrollMaxH(), 0);
  EXPECT_FALSE(Horizontal().Visible());
  tree->ColumnWidths(QStringLiteral("800"));
  Settle();
  // The vertical bar is shown, so 300 - 18 points are in view.
  ASSERT_TRUE(Vertical().Visible());
  EXPECT_EQ(tree->ScrollMaxH(), 800 - 282);
  EXPECT_TRUE(Horizontal().Visible());
  tree->ScrollPositionH(100000);
  EXPECT_EQ(tree->ScrollPositionH(), 518);
  {
    kestova::test::EffectiveScale at(2);
    Settle();
    EXPECT_EQ(tree->ScrollMaxH(), 2 * 518);
  }
  // Fewer rows: the vertical bar goes and the whole width is in view.
  tree->RemoveAllNodes(nullptr);
  Settle();
  EXPECT_FALSE(Vertical().Visible());
  EXPECT_EQ(tree->ScrollMaxH(), 500);
  EXPECT_EQ(Horizontal().Width(), 300);
}

TEST_F(ScrollTest, TheBarsShareTheEdgesAndShowOnlyWithARange) {
  struct Case {
    bool header;
    const char* widths;
    int verticalHeight;
  };
  tree->Height(400);
  for (const Case& c : {Case{true, "800", 348}, Case{false, "800", 380}, Case{false, "100", 398}}) {
    tree->HasHeader(c.header);
    tree->ColumnWidths(QString::fromLatin1(c.widths));
    Settle();
    EXPECT_EQ(Vertical().Height(), c.verticalHeight) << c.header << " " << c.widths;
    EXPECT_EQ(Horizontal().Width(), 300 - 18) << c.header << " " << c.widths;
  }
  tree->RemoveAllNodes(nullptr);
  Settle();
  EXPECT_EQ(tree->ScrollMax(), 0);
  EXPECT_FALSE(Vertical().Visible());
  Roots(40);
  Settle();
  EXPECT_TRUE(Vertical().Visible());
}

TEST_F(ScrollTest, TheContentShrinkingHoldsThePositionToTheNewRange) {
  tree->ScrollPosition(500);
  ASSERT_EQ(tree->ScrollPosition(), 500);
  for (int i = 0; i < 30; ++i) tree->RemoveNode(tree->Node(0));
  Settle();
  EXPECT_EQ(tree->ScrollMax(), 0);  // 32 + 10 x 29 fits in 400
  EXPECT_EQ(tree->ScrollPosition(), 0);
  EXPECT_EQ(Vertical().Value(), 0);
}

// The guard table: after each programmatic change, the user's next
// movement of either bar is taken.
TEST_F(ScrollTest, TheControlsOwnWritesAreSwallowedAndTheUsersNextStepIsTaken) {
  tree->ColumnWidths(QStringLiteral("800"));
  Settle();

  // A position assigned, then written to the bar by the next paint.
  tree->ScrollPosition(100);
  Paint();
  EXPECT_EQ(Vertical().Value(), 100);
  EXPECT_EQ(tree->ScrollPosition(), 100);
  Vertical().Value(130);
  EXPECT_EQ(tree->ScrollPosition(), 130);

  // A position equal to what the bar shows: nothing is written, nothing
  // is swallowed.
  tree->ScrollPosition(130);
  Paint();
  Vertical().Value(159);
  EXPECT_EQ(tree->ScrollPosition(), 159);

  // The wheel writes the bar at once.
  Wheel(100, 0, 1);
  EXPECT_EQ(Vertical().Value(), 188);
  Vertical().Value(200);
  EXPECT_EQ(tree->ScrollPosition(), 200);

  // A horizontal write leaves the vertical bar's next step alone, and the
  // horizontal bar's own next step is taken too.
  tree->ScrollPositionH(40);
  Paint();
  EXPECT_EQ(Horizontal().Value(), 40);
  Vertical().Value(210);
  EXPECT_EQ(tree->ScrollPosition(), 210);
  Horizontal().Value(60);
  EXPECT_EQ(tree->ScrollPositionH(), 60);
  EXPECT_FALSE(tree->guardVertical_);
  EXPECT_FALSE(tree->guardHorizontal_);
}

}  // namespace

namespace {

using namespace treeviewtest;

// A bar made visible or hidden at a paint changes the vertical range: the
// vertical bar follows within the same paint's work.
TEST_F(TreeViewControlTest, OnePaintBringsBothBarsInLine) {
  Make(300, 400);
  Roots(40);
  Paint();
  // Made visible at opening, the horizontal bar has no range and went.
  EXPECT_FALSE(tree->HorizontalScroll()->Visible());
  EXPECT_EQ(tree->VerticalScroll()->MaximumValue(), tree->ScrollMax());
  EXPECT_EQ(tree->ScrollMax(), 32 + 40 * 29 - 400);
  tree->ColumnWidths(QStringLiteral("800"));
  Paint();
  EXPECT_TRUE(tree->HorizontalScroll()->Visible());
  EXPECT_EQ(tree->ScrollMax(), 32 + 40 * 29 - 400 + 18);
  EXPECT_EQ(tree->VerticalScroll()->MaximumValue(), tree->ScrollMax());
  EXPECT_EQ(tree->VerticalScroll()->Height(), 400 - 34 - 18);
}

}  // namespace
