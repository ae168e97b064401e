// The ribbon's layout while it draws: a column's stack (spacing, hidden
// buttons and their tick, hosted controls placed or moved out of view), a
// group's row (centred items, the caption, the divider, the overflow
// mark, hosted controls in window points), the tab's groups side by side
// (fixed, percentage and flex widths) and the tab bar (static button,
// tabs, the caret of the tabs that have no room). Expected places come
// from the measured pictures and captions, at 1, 1.5 and 2.

#include "RibbonTestSupport.h"

#include "framework/ui/DesktopCanvas.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ribbontest;
using Styles = KestovaRibbon::Styles;
using Rect = fw::Rect;

// Rectangles equal up to the rounding of points that are pixels / scale.
void expectRect(const std::optional<Rect>& got, const Rect& want, const char* what) {
  ASSERT_TRUE(got.has_value()) << what;
  EXPECT_NEAR(got->Left, want.Left, 1e-9) << what;
  EXPECT_NEAR(got->Top, want.Top, 1e-9) << what;
  EXPECT_NEAR(got->Width, want.Width, 1e-9) << what;
  EXPECT_NEAR(got->Height, want.Height, 1e-9) << what;
}

class RibbonContent : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // 114 points: a content area of 90 pixels at 1 (180 at 2).
    ribbon = Add<KestovaRibbon>(0, 0, 400, 114);
    ribbon->Style(Styles::Light);
    tab = tabNamed(QStringLiteral("Home"));
    ribbon->AddTab(tab);
    Open();
  }
  fw::Ref<KestovaRibbonButtonSmall> Small(const QString& caption) {
    return fw::New<KestovaRibbonButtonSmall>(caption, squareIcon(16));
  }
  fw::Ref<fw::Picture> Natural(const fw::Ref<KestovaRibbonButton>& b, int64_t width = -1) {
    return Access::drawButton(*ribbon, b.get(), width);
  }
  fw::DesktopCanvas* Hosted(int height) { return Add<fw::DesktopCanvas>(0, 300, 60, height); }
  KestovaRibbon* ribbon = nullptr;
  TabRef tab;
};

// ---- Columns ------------------------------------------------------------------------

// Three small buttons as wide as the widest: stacked from y 4 without
// gaps; at a height of 76 the third ends on the edge and is hidden, with
// the 4 x 4 tick 2 pixels in from the bottom right.
TEST_F(RibbonContent, AColumnStacksAndHides) {
  kestova::test::EffectiveScale at(1);
  const auto column = fw::New<KestovaRibbonColumn>();
  const std::vector<fw::Ref<KestovaRibbonButtonSmall>> buttons = {Small("Cut"), Small("Copy"), Small("Paste all")};
  int64_t w = 0;
  for (const auto& b : buttons) {
    column->AddItem(b);
    w = std::max<int64_t>(w, Natural(b)->Width());
  }
  auto picture = Access::drawColumn(*ribbon, column, 200, 80, 0, 0);
  ASSERT_FALSE(picture.IsNil());
  EXPECT_EQ(picture->Width(), w);
  EXPECT_EQ(picture->Height(), 80);
  for (int k = 0; k < 3; ++k) expectRect(buttons[size_t(k)]->bounds, Rect(0, 4 + 24 * k, double(w), 24), "button");
  EXPECT_TRUE(column->hiddenItems.empty());
  EXPECT_FALSE(anyDrawn(picture, int(w) - 6, 76, int(w), 80));

  picture = Access::drawColumn(*ribbon, column, 200, 76, 0, 0);
  ASSERT_EQ(column->hiddenItems.size(), 1u);
  EXPECT_EQ(column->hiddenItems[0], buttons[2]);
  expectRect(buttons[2]->bounds, Rect(), "hidden");
  EXPECT_EQ(alphaAt(picture, int(w) - 3, 73), 255);  // the tick's right angle at (w - 6 + 3, 70 + 3)
  EXPECT_FALSE(anyDrawn(picture, int(w) - 6, 52, int(w), 70));
  // The hidden button is offered by the column's overflow menu.
  EXPECT_EQ(Access::overflowMenu(*ribbon, column)->Count(), 1);
}

// A separator takes p above and below its line; a control item at scale 2
// is placed 2 s in from the column's left, in window points, and moves y
// by its height.
TEST_F(RibbonContent, AColumnSpacesSeparatorsAndPlacesControls) {
  {
    kestova::test::EffectiveScale at(1);
    const auto column = fw::New<KestovaRibbonColumn>();
    const auto a = Small("A"), b = Small("B");
    const auto line = fw::New<KestovaRibbonSeparator>();
    column->AddItem(a);
    column->AddItem(line);
    column->AddItem(b);
    ASSERT_FALSE(Access::drawColumn(*ribbon, column, 200, 200, 0, 0).IsNil());
    EXPECT_EQ(line->bounds->Top, 32);  // 4 below the first button's bottom
    EXPECT_EQ(b->bounds->Top, 36);
  }
  kestova::test::EffectiveScale at(2);
  auto* field = Hosted(22);
  const auto column = fw::New<KestovaRibbonColumn>();
  column->MinWidth(80);
  const auto first = fw::New<KestovaRibbonButtonSmall>(squareIcon(16));
  const auto control = fw::New<KestovaRibbonControl>(field, 50);
  const auto after = fw::New<KestovaRibbonButtonSmall>(squareIcon(16));
  column->AddItem(first);
  column->AddItem(control);
  column->AddItem(after);
  Access::clearRectChildren(*ribbon);
  ASSERT_FALSE(Access::drawColumn(*ribbon, column, 80, 400, 300, 50).IsNil());
  expectRect(control->bounds, Rect(304, 78, 72, 22), "control");  // reached at y 56 pixels
  EXPECT_EQ(after->bounds->Top, 50);                              // y 100 pixels
  ASSERT_EQ(Access::rectChildren(*ribbon).size(), 1u);

  // No room for the control (MinWidth 100 in 80): out of view, still
  // listed, and invisible once placed after the drawing (which touches no
  // control); every later button hidden, and the tick drawn.
  control->MinWidth(100);
  column->MinWidth(0);
  column->MaxWidth(80);
  Access::clearRectChildren(*ribbon);
  const auto picture = Access::drawColumn(*ribbon, column, 200, 400, 300, 50);
  expectRect(control->bounds, Rect(0, -10000, 80, 22), "hidden control");
  EXPECT_TRUE(field->Visible()) << "the drawing touches no control";
  EXPECT_EQ(Access::rectChildren(*ribbon).size(), 1u);
  Access::rectsUpdate(*ribbon);
  EXPECT_FALSE(field->Visible());
  ASSERT_EQ(column->hiddenItems.size(), 1u);
  EXPECT_EQ(column->hiddenItems[0], after);
  EXPECT_EQ(alphaAt(picture, 160 - 10 + 7, 400 - 10 + 7), 255);
}

// Collapsed (MinWidth above the room): 24 points wide, every button in
// its compact form. No room at all: no picture, the hosted controls out of
// view at their own size.
TEST_F(RibbonContent, ACollapsedOrEmptyColumn) {
  kestova::test::EffectiveScale at(1);
  const auto column = fw::New<KestovaRibbonColumn>();
  column->MinWidth(24);
  const auto b = Small("A long caption");
  column->AddItem(b);
  auto* field = Hosted(22);
  const auto control = fw::New<KestovaRibbonControl>(field, 10);
  column->AddItem(control);
  const auto picture = Access::drawColumn(*ribbon, column, 20, 80, 0, 0);
  ASSERT_FALSE(picture.IsNil());
  EXPECT_EQ(picture->Width(), 24);
  expectRect(b->bounds, Rect(0, 4, 24, 24), "compact");
  expectRect(control->bounds, Rect(2, 28, 20, 22), "placed");

  Access::clearRectChildren(*ribbon);
  EXPECT_TRUE(Access::drawColumn(*ribbon, column, 0, 80, 0, 0).IsNil());
  expectRect(control->bounds, Rect(0, -10000, 60, 22), "no room");
  EXPECT_TRUE(field->Visible()) << "the drawing touches no control";
  EXPECT_EQ(Access::rectChildren(*ribbon).size(), 1u);
  Access::rectsUpdate(*ribbon);
  EXPECT_FALSE(field->Visible());
  EXPECT_EQ(field->Height(), 22) << "out of view at its own size";
  // Nor a height under one pixel, nor no column.
  EXPECT_TRUE(Access::drawColumn(*ribbon, column, 200, 0, 0, 0).IsNil());
  EXPECT_TRUE(Access::drawColumn(*ribbon, nullptr, 200, 80, 0, 0).IsNil());
}

// A hosted item that has lost its control is passed over, in a column and
// in a group alike.
TEST_F(RibbonContent, AHostedItemWithoutAControlIsSkipped) {
  kestova::test::EffectiveScale at(1);
  const auto orphan = fw::New<KestovaRibbonControl>();
  const auto b = Small("A");
  const auto column = fw::New<KestovaRibbonColumn>();
  column->AddItem(orphan);
  column->AddItem(b);
  Access::clearRectChildren(*ribbon);
  ASSERT_FALSE(Access::drawColumn(*ribbon, column, 200, 80, 0, 0).IsNil());
  EXPECT_FALSE(orphan->bounds.has_value());
  EXPECT_EQ(b->bounds->Top, 4);
  const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
  group->AddItem(fw::New<KestovaRibbonControl>());
  group->AddItem(b);
  ASSERT_FALSE(Access::drawGroup(*ribbon, group, 200, 0, 0).IsNil());
  EXPECT_EQ(b->bounds->Left, 4);
  EXPECT_TRUE(Access::rectChildren(*ribbon).empty());
}

// ---- Groups -------------------------------------------------------------------------

class RibbonGroupScales : public RibbonContent, public ::testing::WithParamInterface<double> {};

// Two large buttons and a small one in a group one pixel too narrow for
// the third: centred in the band above the caption, p apart; the third
// hidden and the caret p right of the caption. One pixel wider, the third
// fits exactly and no mark is drawn.
TEST_P(RibbonGroupScales, AGroupLaysOutLeftToRight) {
  const double s = GetParam();
  kestova::test::EffectiveScale at(s);
  const QString caption = QStringLiteral("Clipboard");
  const auto group = fw::New<KestovaRibbonGroup>(caption);
  tab->AddGroup(group);
  const auto l1 = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Paste"), squareIcon());
  const auto l2 = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Format"), squareIcon());
  const auto s3 = Small("Cut");
  for (const auto& b : std::vector<fw::Ref<KestovaRibbonButton>>{l1, l2, s3}) group->AddItem(b);
  const auto p1 = Natural(l1), p2 = Natural(l2), p3 = Natural(s3);
  const double p = fw::TruncToInt64(4 * s), H = fw::TruncToInt64(Access::tabArea(*ribbon).Height);
  ASSERT_EQ(H, fw::TruncToInt64(90 * s));
  const double cw = double(Access::captionWidth(*ribbon, *group, caption));
  const double ch = fw::TruncToInt64(Access::captionHeight(*ribbon, *group, caption, cw));
  const double ct = fw::TruncToInt64(H - ch - 4 * s), b = ct - 2 * p;
  const double x2 = fw::TruncToInt64(p + double(p1->Width()) / s * s + p);
  const double x3 = fw::TruncToInt64(x2 + double(p2->Width()) / s * s + p);
  const int64_t W = int64_t(x3) + p3->Width() + int64_t(p) - 1;

  auto picture = Access::drawGroup(*ribbon, group, W, 0, 0);
  ASSERT_FALSE(picture.IsNil());
  EXPECT_EQ(picture->Width(), W);
  EXPECT_EQ(picture->Height(), H);
  expectRect(l1->bounds, Rect(p / s, (b / 2 - p1->Height() / 2.0) / s, p1->Width() / s, p1->Height() / s), "first");
  expectRect(l2->bounds, Rect(x2 / s, (b / 2 - p2->Height() / 2.0) / s, p2->Width() / s, p2->Height() / s), "second");
  ASSERT_EQ(group->hiddenItems.size(), 1u);
  EXPECT_EQ(group->hiddenItems[0], s3);
  expectRect(s3->bounds, Rect(), "hidden");
  const int64_t m = fw::TruncToInt64(7 * s);
  const double mx = fw::TruncToInt64(W / 2.0 - cw / 2) + cw + p;
  const double my = fw::TruncToInt64(std::min(ct + m / 2.0, H - m - 2 * s));
  EXPECT_TRUE(anyDrawn(picture, int(mx), int(my), int(mx + m), int(my + m)));
  EXPECT_FALSE(anyDrawn(picture, int(mx + m), int(my), int(W) - 1, int(my + m)));

  picture = Access::drawGroup(*ribbon, group, W + 1, 0, 0);
  EXPECT_TRUE(group->hiddenItems.empty());
  expectRect(s3->bounds, Rect(x3 / s, (b / 2 - p3->Height() / 2.0) / s, p3->Width() / s, p3->Height() / s), "fits");
  EXPECT_FALSE(anyDrawn(picture, int(mx), int(my), int(mx + m), int(my + m)));
  // The divider: one pixel, the selected tab's border colour, inset 1 at
  // the top and ending 2 above the bottom.
  const QColor divider = pixelOf(picture, int(W), int(H) / 2);
  EXPECT_EQ(divider.rgb(), qRgb(0x34, 0x98, 0xDB));
  EXPECT_EQ(alphaAt(picture, int(W), 0), 0);
  EXPECT_EQ(alphaAt(picture, int(W), int(H) - 1), 0);
  EXPECT_EQ(alphaAt(picture, int(W) - 1, int(H) / 2), 0);
  group->SeparatorVertical(false);
  EXPECT_EQ(alphaAt(Access::drawGroup(*ribbon, group, W + 1, 0, 0), int(W), int(H) / 2), 0);
}

// Without a caption the band is the whole height and the mark is the
// tick in the bottom-right corner, (194, 84) in a 200 x 90 group at 1.
TEST_P(RibbonGroupScales, WithoutACaptionTheTickSitsInTheCorner) {
  const double s = GetParam();
  kestova::test::EffectiveScale at(s);
  const auto group = fw::New<KestovaRibbonGroup>();
  tab->AddGroup(group);
  const auto big = fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Wide"), squareIcon());
  group->AddItem(big);
  const int64_t W = Natural(big)->Width();  // no room for p on the right
  const auto picture = Access::drawGroup(*ribbon, group, W, 0, 0);
  ASSERT_EQ(group->hiddenItems.size(), 1u);
  const double H = picture->Height();
  const int64_t t = fw::TruncToInt64(4 * s);
  const int tx = int(fw::TruncToInt64(W - t - 2 * s)), ty = int(fw::TruncToInt64(H - t - 2 * s));
  EXPECT_EQ(alphaAt(picture, tx + int(t) - 1, ty + int(t) - 1), 255);
  EXPECT_FALSE(anyDrawn(picture, 0, 0, int(W) - 1, ty));
  if (s == 1) {
    const auto wide = Access::drawGroup(*ribbon, group, 200, 0, 0);
    EXPECT_TRUE(group->hiddenItems.empty());
    expectRect(big->bounds, Rect(4, 45 - 32, double(W), 64), "centred in the whole height");
    group->AddItem(fw::New<KestovaRibbonButtonLarge>(QString::fromStdString(std::string(60, 'W'))));
    EXPECT_EQ(alphaAt(Access::drawGroup(*ribbon, group, 200, 0, 0), 197, 87), 255);  // tick at (194, 84)
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RibbonGroupScales, ::testing::Values(1.0, 1.5, 2.0));

// A flex control fills the group but p on each side, its bounds in window
// points and one p wider; a MinWidth beyond the room hides it (and every
// item after it) without listing it in hiddenItems.
TEST_F(RibbonContent, AGroupPlacesAFlexControl) {
  kestova::test::EffectiveScale at(1);
  auto* field = Hosted(22);
  const QString caption = QStringLiteral("Find");
  const auto group = fw::New<KestovaRibbonGroup>(caption);
  tab->AddGroup(group);
  const auto control = fw::New<KestovaRibbonControl>(field, 100);
  control->Width(QStringLiteral("FLEX"));
  const auto after = Small("After");
  group->AddItem(control);
  group->AddItem(after);
  const double cw = double(Access::captionWidth(*ribbon, *group, caption));
  const double ct = fw::TruncToInt64(90 - fw::TruncToInt64(Access::captionHeight(*ribbon, *group, caption, cw)) - 4);
  const double b = ct - 8;
  Access::clearRectChildren(*ribbon);
  ASSERT_FALSE(Access::drawGroup(*ribbon, group, 200, 300, 50).IsNil());
  expectRect(control->bounds, Rect(304, 50 + fw::TruncToInt64(b / 2 - 11), 192, 22), "flex");
  ASSERT_EQ(Access::rectChildren(*ribbon).size(), 1u);
  EXPECT_EQ(group->hiddenItems.size(), 1u);  // no room after it: x is 200

  control->MinWidth(190);
  Access::clearRectChildren(*ribbon);
  Access::drawGroup(*ribbon, group, 200, 300, 50);
  expectRect(control->bounds, Rect(300, 50, 0, 0), "hidden");
  EXPECT_TRUE(field->Visible()) << "the drawing touches no control";
  EXPECT_TRUE(Access::rectChildren(*ribbon).empty());
  ASSERT_EQ(Access::unplaced(*ribbon).size(), 1u);
  EXPECT_EQ(Access::unplaced(*ribbon)[0], control);
  Access::rectsUpdate(*ribbon);
  EXPECT_FALSE(field->Visible());
  ASSERT_EQ(group->hiddenItems.size(), 1u);
  EXPECT_EQ(group->hiddenItems[0], after);
}

// A column the group hides takes its hosted controls out of view with it.
TEST_F(RibbonContent, AHiddenColumnTakesItsControlsOutOfView) {
  kestova::test::EffectiveScale at(1);
  auto* field = Hosted(22);
  const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
  tab->AddGroup(group);
  const auto wide = fw::New<KestovaRibbonButtonLarge>(QString::fromStdString(std::string(20, 'W')));
  group->AddItem(wide);
  const auto column = fw::New<KestovaRibbonColumn>();
  const auto control = fw::New<KestovaRibbonControl>(field, 40);
  column->AddItem(control);
  group->AddItem(column);
  const int64_t W = Natural(wide)->Width() + 8 + 20;  // 20 points left for a 40-point column
  Access::clearRectChildren(*ribbon);
  Access::drawGroup(*ribbon, group, W, 0, 0);
  ASSERT_EQ(group->hiddenItems.size(), 1u);
  EXPECT_EQ(group->hiddenItems[0], column);
  EXPECT_EQ(control->bounds->Top, -10000);
  EXPECT_TRUE(field->Visible()) << "the drawing touches no control";
  Access::rectsUpdate(*ribbon);
  EXPECT_FALSE(field->Visible());
}

// A column that loses its room and gets it back puts its controls where
// they were, at their own heights: the stack is built from those heights.
TEST_F(RibbonContent, AColumnsControlsComeBackAsTheyWere) {
  const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
  group->Width(QStringLiteral("flex"));
  const auto column = fw::New<KestovaRibbonColumn>();
  auto* field = Hosted(22);
  auto* bar = Hosted(20);
  column->AddItem(fw::New<KestovaRibbonControl>(field, -1));
  column->AddItem(fw::New<KestovaRibbonControl>(bar, -1));
  group->AddItem(column);
  tab->AddGroup(group);
  for (double s : {1.0, 2.0}) {
    kestova::test::EffectiveScale at(s);
    ribbon->grab();
    const QRect fieldWas = field->geometry(), barWas = bar->geometry();
    ASSERT_EQ(fieldWas.height(), 22) << s;
    ribbon->Width(2);
    ribbon->grab();
    EXPECT_EQ(field->Top(), -10000) << s;
    EXPECT_EQ(bar->Top(), -10000) << s;
    ribbon->Width(400);
    ribbon->grab();
    EXPECT_EQ(field->geometry(), fieldWas) << s;
    EXPECT_EQ(bar->geometry(), barWas) << s;
  }
}

// The divider follows the selected tab's border colour; with none a
// group is still drawn.
TEST_F(RibbonContent, AGroupWithoutRoomOrGroup) {
  const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("G"));
  group->hiddenItems.push_back(group);
  EXPECT_TRUE(Access::drawGroup(*ribbon, group, 0, 0, 0).IsNil());
  EXPECT_TRUE(group->hiddenItems.empty());
  EXPECT_TRUE(Access::drawGroup(*ribbon, nullptr, 100, 0, 0).IsNil());
  ribbon->Height(24);  // a content area without height
  EXPECT_TRUE(Access::drawGroup(*ribbon, group, 100, 0, 0).IsNil());
}

// ---- Tab content --------------------------------------------------------------------

struct ContentCase {
  const char* name;
  double scale;
  int width;  // the ribbon's, points
  std::vector<const char*> widths;
  std::vector<int64_t> maxWidths;  // per group, −1 for none
  std::vector<double> lefts, groupWidths;  // points; a negative width: no picture
};

class RibbonTabContent : public RibbonContent, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(RibbonTabContent, GroupsSideBySide) {
  const ContentCase& c = GetParam();
  kestova::test::EffectiveScale at(c.scale);
  ribbon->Width(c.width);
  std::vector<GroupRef> groups;
  for (size_t k = 0; k < c.widths.size(); ++k) {
    auto g = fw::New<KestovaRibbonGroup>(QStringLiteral("G%1").arg(k));
    g->Width(QString::fromLatin1(c.widths[k]));
    if (k < c.maxWidths.size()) g->MaxWidth(c.maxWidths[k]);
    tab->AddGroup(g);
    groups.push_back(g);
  }
  const auto picture = Access::drawContent(*ribbon, tab);
  ASSERT_FALSE(picture.IsNil());
  EXPECT_EQ(picture->Width(), fw::TruncToInt64(c.width * c.scale));
  for (size_t k = 0; k < groups.size(); ++k) {
    if (c.groupWidths[k] < 0) {
      EXPECT_FALSE(groups[k]->bounds.has_value()) << k;
      continue;
    }
    expectRect(groups[k]->bounds, Rect(c.lefts[k], 0, c.groupWidths[k], 114), c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RibbonTabContent,
    ::testing::Values(ContentCase{"FlexShare", 1, 800, {"200", "flex", "flex"}, {}, {0, 200, 500}, {200, 300, 300}},
                      ContentCase{"OddRest", 1, 801, {"200", "Flex", "flex"}, {}, {0, 200, 500}, {200, 300, 300}},
                      ContentCase{"MaxWidthKeepsTheRest",
                                  1,
                                  800,
                                  {"200", "flex", "flex"},
                                  {-1, 100, -1},
                                  {0, 200, 300},
                                  {200, 100, 300}},
                      ContentCase{"PercentAt2", 2, 800, {"25%", "25%"}, {}, {0, 200}, {200, 200}},
                      ContentCase{"FixedBeyondTheArea", 1, 400, {"300", "flex", "300"}, {}, {0, 0, 300}, {300, -1, 300}},
                      ContentCase{"NoWidth", 1, 400, {"wide", "100"}, {}, {0, 0}, {-1, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibbonContent, NoTabNoContent) { EXPECT_TRUE(Access::drawContent(*ribbon, nullptr).IsNil()); }

// ---- Tab bar ------------------------------------------------------------------------

// The static button, then the tabs edge to edge 4 points further; room
// for the caret kept at the right end. One pixel short, the last tab is
// hidden behind the caret; once they fit again the caret's frame is empty.
TEST_F(RibbonContent, TheTabBarHidesWhatHasNoRoom) {
  kestova::test::EffectiveScale at(1);
  const auto file = fw::New<KestovaRibbonButton>(QStringLiteral("File"));
  ribbon->StaticButton(file);
  tab->Caption(QStringLiteral("Home"));
  const auto t1 = tabNamed(QStringLiteral("Insert")), t2 = tabNamed(QStringLiteral("Page layout"));
  ribbon->AddTab(t1);
  ribbon->AddTab(t2);
  const auto cell = [&](const KestovaRibbonItem& item, const QString& text) {
    return double(Access::captionWidth(*ribbon, item, text) + 16);
  };
  const double sw = cell(*file, file->Caption());
  const double w0 = cell(*tab, tab->Caption()), w1 = cell(*t1, t1->Caption()), w2 = cell(*t2, t2->Caption());
  const int fits = int(sw + 4 + w0 + w1 + w2 + 7 + 8);

  ribbon->Width(fits - 1);
  ribbon->grab();
  auto strip = Access::drawTabBar(*ribbon);
  ASSERT_FALSE(strip.IsNil());
  EXPECT_EQ(strip->Height(), 24);
  expectRect(file->bounds, Rect(0, 0, sw, 24), "static");
  expectRect(tab->bounds, Rect(sw + 4, 0, w0, 24), "first");
  expectRect(t1->bounds, Rect(sw + 4 + w0, 0, w1, 24), "second");
  expectRect(t2->bounds, Rect(), "hidden");
  ASSERT_EQ(Access::hiddenTabs(*ribbon).size(), 1u);
  expectRect(Access::tabCaretBounds(*ribbon), Rect(fits - 1 - 11, 8.5, 7, 7), "caret");
  EXPECT_TRUE(anyDrawn(strip, fits - 12, 8, fits - 5, 16));

  ribbon->Width(fits);
  ribbon->grab();
  strip = Access::drawTabBar(*ribbon);
  EXPECT_TRUE(Access::hiddenTabs(*ribbon).empty());
  expectRect(t2->bounds, Rect(sw + 4 + w0 + w1, 0, w2, 24), "third");
  expectRect(Access::tabCaretBounds(*ribbon), Rect(), "no caret");

  // A long second tab hides the third too, although it would fit.
  t1->Caption(QString::fromStdString(std::string(80, 'W')));
  Access::drawTabBar(*ribbon);
  EXPECT_EQ(Access::hiddenTabs(*ribbon), (std::vector<TabRef>{t1, t2}));
}

// The selected tab is open (filled, framed) also when disabled; another
// tab only while hovered and enabled.
TEST_F(RibbonContent, TheSelectedTabIsActive) {
  for (double s : {1.0, 2.0}) {
    kestova::test::EffectiveScale at(s);
    const auto other = tabNamed(QStringLiteral("Other"));
    ribbon->AddTab(other);
    ribbon->SelectedTab(tab);
    tab->Enabled(false);
    ribbon->grab();
    const auto strip = Access::drawTabBar(*ribbon);
    const int x0 = int(tab->bounds->Left * s), x1 = int(other->bounds->Left * s);
    const int y = int(fw::TruncToInt64(24 * s)) - 1;  // below the caption
    EXPECT_EQ(pixelOf(strip, x0 + 3, y).rgb(), qRgb(255, 255, 255)) << s;
    EXPECT_EQ(pixelOf(strip, x0, y).rgb(), qRgb(0x34, 0x98, 0xDB)) << s;  // its side
    EXPECT_EQ(alphaAt(strip, x1 + 3, y), 0) << s;
    Access::hover(*ribbon, other);
    EXPECT_EQ(pixelOf(Access::drawTabBar(*ribbon), x1 + 3, y).rgb(), qRgb(255, 255, 255)) << s;
    other->Enabled(false);
    EXPECT_EQ(alphaAt(Access::drawTabBar(*ribbon), x1 + 3, y), 0) << s;
    Access::hover(*ribbon, nullptr);
    ribbon->Remove(other);
    tab->Enabled(true);
  }
}

// The static button's menu tick sits 2 pixels in from the corner, 2 more
// while hovered, when side bars appear.
TEST_F(RibbonContent, TheStaticButtonsMenuMark) {
  kestova::test::EffectiveScale at(1);
  const auto file = fw::New<KestovaRibbonButton>(QStringLiteral("File"));
  file->Menu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Menu")));
  ribbon->StaticButton(file);
  ribbon->grab();
  auto strip = Access::drawTabBar(*ribbon);
  const int sw = int(file->bounds->Width);
  EXPECT_EQ(pixelOf(strip, sw - 3, 21).rgb(), qRgb(0, 0, 0));  // the tick's right angle
  EXPECT_EQ(pixelOf(strip, sw - 8, 21).rgb(), qRgb(0x00, 0x7B, 0xFF));
  Access::hover(*ribbon, file);
  strip = Access::drawTabBar(*ribbon);
  EXPECT_EQ(pixelOf(strip, sw - 5, 21).rgb(), qRgb(0x68, 0x92, 0xBD));  // hovered tick colour
  EXPECT_EQ(pixelOf(strip, sw - 1, 12).rgb(), qRgb(0x00, 0x40, 0x84));  // the side bar
  EXPECT_EQ(pixelOf(strip, 0, 12).rgb(), qRgb(0x00, 0x40, 0x84));
}

// A whole paint at both scales: the records of every renderer are set
// and no size makes a paint fail.
TEST_F(RibbonContent, APaintLaysEverythingOut) {
  const auto group = fw::New<KestovaRibbonGroup>(QStringLiteral("Clipboard"));
  group->Width(QStringLiteral("flex"));
  const auto column = fw::New<KestovaRibbonColumn>();
  column->AddItem(Small("Cut"));
  column->AddItem(fw::New<KestovaRibbonSeparator>());
  column->AddItem(Small("Copy"));
  group->AddItem(fw::New<KestovaRibbonButtonLarge>(QStringLiteral("Paste"), squareIcon()));
  group->AddItem(fw::New<KestovaRibbonSeparator>());
  group->AddItem(column);
  tab->AddGroup(group);
  for (double s : {1.0, 2.0}) {
    kestova::test::EffectiveScale at(s);
    ribbon->grab();
    EXPECT_EQ(Access::buffer(*ribbon)->Width(), fw::TruncToInt64(400 * s));
    expectRect(tab->bounds, Rect(0, 0, tab->bounds->Width, 24), "tab");
    expectRect(group->bounds, Rect(0, 0, 400, 114), "group");
    ASSERT_TRUE(column->bounds.has_value());
    EXPECT_GT(column->bounds->Width, 0);
  }
  kestova::test::EffectiveScale at(2);
  for (int side : {0, 1, 3, 30, 1000}) {
    ribbon->Width(side);
    ribbon->Height(114);
    ribbon->grab();
    ribbon->Width(400);
    ribbon->Height(side);
    ribbon->grab();
  }
}

}  // namespace
