// Step faces: where the icon and the two text lines go for each alignment
// (the plan as a table), the icon and colours a step shows in each state,
// and the face as rendered at scale factors 1 and 2.

#include "tests/controls/stepbar/StepBarFixture.h"

#include "foundation/colors/KestovaColors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace SA = KestovaColors::SystemAware;
using Align = KestovaStepBarItem::Alignments;

// Input for planFace and the placement expected from it. The icon position is compared only when
// an icon is expected, but titleX and titleWrap are compared even when the title is not drawn:
// CenterTooNarrow still expects 35 and 10.
struct PlanCase {
  const char* name;
  StepBarProbe::FaceInput in;
  bool icon;
  double iconX, iconY;
  double titleX, titleWrap;
  bool titleDrawn;
};

// A face 150 x 40 with PointWidth 20: the icon is Min(130, 40) - 10 = 30.
StepBarProbe::FaceInput Face(Align a, double width = 150, double height = 40, double point = 20) {
  // The two lines are 15 and 13 high, a block of 28. On a face 40 high it starts at 6, which puts
  // the baselines at 6 + 12 = 18 and 6 + 15 + 10 = 31.
  StepBarProbe::FaceInput in;
  in.width = width;
  in.height = height;
  in.point = point;
  in.hasIcon = true;
  in.alignment = a;
  in.titleWidth = 60;
  in.titleHeight = 15;
  in.titleAscent = 12;
  in.descriptionWidth = 40;  // no wider than the title
  in.descriptionHeight = 13;
  in.descriptionAscent = 10;
  return in;
}

class FacePlanTest : public ::testing::TestWithParam<PlanCase> {};

// With the default face, Left has the icon from 5 to 35 and the title at 40. Center has the icon
// from 15 to 45 and the title from 50 to 110. Right has the icon from 30 to 60 and the title from
// 65 to 125, 5 short of the 130 that PointWidth leaves.
TEST_P(FacePlanTest, PlacesIconAndLines) {
  const PlanCase& c = GetParam();
  const auto plan = StepBarProbe::planFace(c.in);
  // Stops the case here on a mismatch, since the positions below mean little if the icon's
  // presence is already wrong.
  ASSERT_EQ(plan.icon, c.icon);
  if (c.icon) {
    EXPECT_DOUBLE_EQ(plan.iconX, c.iconX);
    EXPECT_DOUBLE_EQ(plan.iconY, c.iconY);
  }
  EXPECT_EQ(plan.title.drawn, c.titleDrawn);
  EXPECT_DOUBLE_EQ(plan.title.x, c.titleX);
  EXPECT_DOUBLE_EQ(plan.title.wrap, c.titleWrap);
  // Title and description are one block, centred vertically.
  const double top = (c.in.height - (c.in.titleHeight + c.in.descriptionHeight)) / 2;
  // Holds for every row, drawn or not, and is not held to the face: at a height of 10 the block
  // starts at -9, so the baselines are 3 and 16.
  EXPECT_DOUBLE_EQ(plan.title.baseline, top + c.in.titleAscent);
  EXPECT_DOUBLE_EQ(plan.description.baseline, top + c.in.titleHeight + c.in.descriptionAscent);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, FacePlanTest,
    ::testing::Values(PlanCase{"Left", Face(Align::Left), true, 5, 5, 40, 100, true},
                      PlanCase{"Center", Face(Align::Center), true, 15, 5, 50, 100, true},
                      PlanCase{"Right", Face(Align::Right), true, 30, 5, 65, 95, true},
                      // Ten points high: the icon would be 0, so none and no room for it.
                      PlanCase{"TooLowForAnIcon", Face(Align::Left, 150, 10), false, 0, 0, 5, 135, true},
                      PlanCase{"CenterWithoutIcon",
                               [] {
                                 // Called on the spot to change one field of the default face.
                                 // Without an icon the title alone is centred in the 130 before
                                 // the point: (130 - 60) / 2 = 35.
                                 auto in = Face(Align::Center);
                                 in.hasIcon = false;
                                 return in;
                               }(),
                               false, 0, 0, 35, 135, true},
                      // The wrap width is (60 - 15) - 35 = 10: no line, the icon centred.
                      PlanCase{"CenterTooNarrow", Face(Align::Center, 60, 40, 0), true, 15, 5, 35, 10, false},
                      PlanCase{"UnknownAlignmentDrawsNothing", Face(Align(7)), false, 0, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// ---- Colours ----------------------------------------------------------------------

struct ColourCase {
  const char* name;
  bool custom;
  bool barColours;
  bool itemColours;
  // 0 makes the tested step the active one; 1 selects its neighbour and leaves it inactive.
  int64_t selected;  // the step is index 0
  // Functions rather than values, so that the system colours are read when the test compares them
  // and not when the table is built.
  std::function<fw::Color()> fill, title, description;
};

// The bar's and the item's colours differ, so a result shows which of the two rules supplied it.
const fw::Color kBar = fw::Color::RGB(1, 2, 3);
const fw::Color kItem = fw::Color::RGB(4, 5, 6);
// Wraps a fixed colour so that it fits the same columns as the system colour functions; the lambda
// keeps its own copy.
std::function<fw::Color()> Is(fw::Color c) {
  return [c] { return c; };
}

class StepColourTest : public StepBarTest, public ::testing::WithParamInterface<ColourCase> {};

// The rules run from weak to strong: system colours, then the bar's groups if UseCustomColors is
// on, then the item's groups whatever that switch says. A bar that is switched to custom but has
// no groups falls back to the system colours.
TEST_P(StepColourTest, LaterRulesWin) {
  const ColourCase& c = GetParam();
  auto* b = MakeBar(300, 40, 2);
  b->UseCustomColors(c.custom);
  b->SelectedItem(c.selected);
  if (c.barColours) {
    // One group serves the active and inactive properties of all three parts, so the expected
    // colour is the same whichever step is selected.
    auto g = fw::New<fw::ColorGroup>(kBar);
    b->BGColorActive(g), b->BGColorInactive(g), b->TitleColorActive(g), b->TitleColorInactive(g);
    b->DescriptionColorActive(g), b->DescriptionColorInactive(g);
  }
  if (c.itemColours) {
    auto item = b->ItemAt(0);
    auto g = fw::New<fw::ColorGroup>(kItem);
    item->BackgroundColorActive(g), item->BackgroundColorInactive(g), item->TitleColorActive(g);
    item->TitleColorInactive(g), item->DescriptionColorActive(g), item->DescriptionColorInactive(g);
  }
  // Asked directly, with no window opened and nothing rendered; step 0 is the one the table
  // describes.
  const auto colours = b->stepColors(0);
  EXPECT_EQ(colours.fill, c.fill());
  EXPECT_EQ(colours.title, c.title());
  EXPECT_EQ(colours.description, c.description());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, StepColourTest,
    ::testing::Values(
        ColourCase{"SystemSelected", false, false, false, 0, SA::Accent, SA::TextHighlight, SA::TextHighlight},
        ColourCase{"SystemOther", false, false, false, 1, SA::BackgroundControl, SA::TextWindow, SA::TextControl},
        ColourCase{"BarColoursNeedCustom", false, true, false, 1, SA::BackgroundControl, SA::TextWindow,
                   SA::TextControl},
        ColourCase{"BarColoursWithCustom", true, true, false, 0, Is(kBar), Is(kBar), Is(kBar)},
        ColourCase{"CustomWithoutBarColours", true, false, false, 1, SA::BackgroundControl, SA::TextWindow,
                   SA::TextControl},
        ColourCase{"ItemWinsWithoutCustom", false, true, true, 1, Is(kItem), Is(kItem), Is(kItem)},
        ColourCase{"ItemWinsOverCustom", true, true, true, 0, Is(kItem), Is(kItem), Is(kItem)}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// ---- Rendered faces -----------------------------------------------------------------

class StepFaceRenderTest : public StepBarTest, public ::testing::WithParamInterface<double> {};

// One step 150 x 40 with PointWidth 20 draws a face 150 wide: a Left icon of
// 30 points at (5, 5), the active one only while the step is selected.
TEST_P(StepFaceRenderTest, IconFollowsTheSelection) {
  // Starts without steps, so that the one added below takes the whole width of 150.
  auto* b = MakeBar(150, 40, 0);
  b->PointWidth(20);
  b->Add(fw::New<KestovaStepBarItem>(SolidIcon(30, 255, 0, 0), SolidIcon(30, 0, 0, 255), QString(), QString()));
  b->SelectedItem(0);
  Open();
  const QImage active = Render(b, GetParam());
  // The icon covers 5 to 35 both ways, so (6, 6) and (34, 34) lie just inside opposite corners.
  // The same coordinates serve both scale factors.
  EXPECT_EQ(PixelAt(active, 6, 6), qRgb(255, 0, 0));
  EXPECT_EQ(PixelAt(active, 34, 34), qRgb(255, 0, 0));
  EXPECT_NE(PixelAt(active, 36, 20), qRgb(255, 0, 0));  // right of the icon
  EXPECT_NE(PixelAt(active, 20, 3.5), qRgb(255, 0, 0));  // above it
  // -1 selects no step, which leaves this one inactive and brings up the blue icon.
  b->SelectedItem(-1);
  EXPECT_EQ(PixelAt(Render(b, GetParam()), 20, 20), qRgb(0, 0, 255));
  b->ItemAt(0)->IconActive(nullptr);
  b->SelectedItem(0);  // selected without an active icon: the inactive one
  EXPECT_EQ(PixelAt(Render(b, GetParam()), 20, 20), qRgb(0, 0, 255));
}

// Looks for an exact match. The OR forces alpha to opaque, as qRgb builds its colours, so only
// red, green and blue decide. Blended edge pixels do not count, and an empty image gives false.
bool Contains(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) == colour) return true;
  return false;
}

// At a height of 10 the icon size comes to 10 - 10 = 0, so not one pixel of its red may appear.
TEST_P(StepFaceRenderTest, ALowControlDrawsNoIcon) {
  auto* b = MakeBar(150, 10, 0);
  b->Add(fw::New<KestovaStepBarItem>(SolidIcon(30, 255, 0, 0)));
  Open();
  EXPECT_FALSE(Contains(Render(b, GetParam()), qRgb(255, 0, 0)));
}

TEST_P(StepFaceRenderTest, TitleIsDrawnInTheItemsColour) {
  auto* b = MakeBar(300, 40, 0);
  b->Add(fw::New<KestovaStepBarItem>("MMMM", QString()));
  // Leaves the step inactive, so that the Inactive title colours set below are the ones that
  // apply.
  b->SelectedItem(-1);
  // Large bold letters have strokes wide enough to hold fully covered pixels. Thin text could
  // consist of blended pixels only, and Contains would miss its colour.
  b->TitleTextSize(24);
  b->TitleBold(true);
  b->TitleColorInactive(Group(220, 0, 0));  // ignored: UseCustomColors is off
  b->ItemAt(0)->TitleColorInactive(Group(0, 150, 0));
  Open();
  const QImage image = Render(b, GetParam());
  EXPECT_TRUE(Contains(image, qRgb(0, 150, 0)));
  // Searching for the bar's red as well shows that the item's colour replaced it rather than being
  // drawn beside it.
  EXPECT_FALSE(Contains(image, qRgb(220, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(Scales, StepFaceRenderTest, ::testing::Values(1.0, 2.0));

}  // namespace
