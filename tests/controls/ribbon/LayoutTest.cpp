// The ribbon's layout rules: a group's width from its Width text within
// MinWidth and MaxWidth, at scale factors 1, 1.5 and 2, and whether a group
// or column has buttons to offer in its overflow menu.

#include "RibbonTestSupport.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace ribbontest;

// Checks the width computed for a group and the test for overflow content, both called directly
// through Access without drawing. The width tests put a real ribbon of known size under a chosen
// scale factor, set the group's Width, MinWidth and MaxWidth, and compare the result in buffer
// pixels. The overflow tests need no ribbon: small builders assemble groups and columns, and the
// table states whether buttons are found in them.
struct WidthCase {
  const char* name;
  const char* width;
  int64_t minWidth;
  int64_t maxWidth;
  double scale;
  int64_t expected;  // buffer pixels
};

class RibbonGroupWidth : public kestova::test::ControlTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(RibbonGroupWidth, InBufferPixels) {
  const WidthCase& c = GetParam();
  kestova::test::EffectiveScale scale(c.scale);
  // The group is never added to the ribbon; the ribbon only supplies the size that percentages
  // refer to. At 1.5 its 400 points are 600 pixels, so 25% gives 150.
  auto* ribbon = Add<KestovaRibbon>(0, 0, 400, 100);  // 400 points: 800 pixels at 2
  const auto group = fw::New<KestovaRibbonGroup>();
  group->Width(QString::fromUtf8(c.width));
  group->MinWidth(c.minWidth);
  group->MaxWidth(c.maxWidth);
  EXPECT_EQ(Access::getGroupWidth(*ribbon, group), c.expected);
}

// The largest result possible: widths too big for int64_t stop here instead of overflowing, as
// with 1e300 at scale 2.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Points lose their fraction before scaling: 12.9 becomes 12, and 12 * 1.5 = 18, not 19. The
// minimum applies first and the maximum last, so 50 rises to 80 and then falls to 60. A maximum of
// -1 sets no limit, but 0 does. Flex in any of these spellings gives -1 and ignores both limits.
// Text that is no number, or has the percent sign first, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonGroupWidth,
    ::testing::Values(WidthCase{"FlexUpper", "FLEX", 0, -1, 1, -1}, WidthCase{"FlexMixed", "Flex", 50, 10, 2, -1},
                      WidthCase{"PointsAt2", "120", 0, -1, 2, 240}, WidthCase{"FractionDropped", "12.9", 0, -1, 1.5, 18},
                      WidthCase{"Negative", "-5", 0, -1, 1, 0}, WidthCase{"MinWidthRaises", "50", 80, -1, 1, 80},
                      WidthCase{"MaxWidthWins", "50", 80, 60, 1, 60}, WidthCase{"HalfAt2", "50%", 0, -1, 2, 400},
                      WidthCase{"HalfAt1", "50%", 0, -1, 1, 200}, WidthCase{"PercentAt1Point5", "25%", 0, -1, 1.5, 150},
                      WidthCase{"PercentAlone", "%", 0, -1, 1, 0}, WidthCase{"PercentFirst", "%50", 0, -1, 1, 0},
                      WidthCase{"Text", "abc", 0, -1, 1, 0}, WidthCase{"Empty", "", 0, -1, 1, 0},
                      WidthCase{"MaxWidthZeroPoints", "120", 0, 0, 2, 0}, WidthCase{"MaxWidthZeroPercent", "50%", 0, 0, 2, 0},
                      WidthCase{"Huge", "1e300", 0, -1, 2, kMax}, WidthCase{"HugeMinWidth", "10", kMax, -1, 2, kMax}),
    [](const auto& info) { return std::string(info.param.name); });

class RibbonLayout : public kestova::test::ControlTest {};

// Nil gives 0 and does not raise, so it cannot be confused with the -1 of a flexible group.
TEST_F(RibbonLayout, ANilGroupHasNoWidth) {
  auto* ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
  EXPECT_EQ(Access::getGroupWidth(*ribbon, nullptr), 0);
}

// The content area is below the tab bar's 24 points, or all of the ribbon
// while the bar is hidden: a percentage reads its width, not its height.
TEST_F(RibbonLayout, APercentageFollowsTheSize) {
  auto* ribbon = Add<KestovaRibbon>(0, 0, 400, 100);
  const auto group = fw::New<KestovaRibbonGroup>();
  group->Width(QStringLiteral("100%"));
  kestova::test::EffectiveScale scale(1);
  ribbon->TabBarVisible(false);
  EXPECT_EQ(Access::getGroupWidth(*ribbon, group), 400);
  // The width is worked out afresh at each call: 100% follows the ribbon from 400 to 300 with no
  // repaint or change to the group in between.
  ribbon->Width(300);
  EXPECT_EQ(Access::getGroupWidth(*ribbon, group), 300);
}

struct HiddenCase {
  const char* name;
  std::function<ItemRef()> make;
  bool expected;
};

class RibbonHiddenItems : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(RibbonHiddenItems, OnlyButtonsCount) { EXPECT_EQ(Access::hasHiddenItems(GetParam().make()), GetParam().expected); }

// Goes through AddItem, which silently drops kinds a group does not admit, so a case must list
// only admitted ones or it tests an emptier group than it shows.
ItemRef groupOf(std::initializer_list<ItemRef> items) {
  const auto group = fw::New<KestovaRibbonGroup>();
  for (const ItemRef& i : items) group->AddItem(i);
  return group;
}
ItemRef columnOf(std::initializer_list<ItemRef> items) {
  const auto column = fw::New<KestovaRibbonColumn>();
  for (const ItemRef& i : items) column->AddItem(i);
  return column;
}

// The question is about what a container holds, so a button passed by itself gives false, as do a
// tab and Nil. Buttons count directly or inside a column of the group; separators and hosted
// controls do not, and a column holding only a separator leaves its group at false.
INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonHiddenItems,
    ::testing::Values(
        HiddenCase{"ButtonsInsideAColumn", [] { return groupOf({fw::New<KestovaRibbonSeparator>(), columnOf({fw::New<KestovaRibbonButtonSmall>()})}); }, true},
        HiddenCase{"AButtonOfItsOwn", [] { return groupOf({fw::New<KestovaRibbonButtonTool>()}); }, true},
        HiddenCase{"HostedOnly", [] { return groupOf({fw::New<KestovaRibbonControl>(), fw::New<KestovaRibbonContainer>(), fw::New<KestovaRibbonSeparator>()}); }, false},
        HiddenCase{"EmptyColumn", [] { return groupOf({columnOf({fw::New<KestovaRibbonSeparator>()})}); }, false},
        HiddenCase{"AColumnItself", [] { return columnOf({fw::New<KestovaRibbonButton>()}); }, true},
        HiddenCase{"AButtonItself", [] { return ItemRef(fw::New<KestovaRibbonButton>()); }, false},
        HiddenCase{"ATab", [] { return ItemRef(fw::New<KestovaRibbonTab>()); }, false},
        HiddenCase{"Nil", [] { return ItemRef(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
