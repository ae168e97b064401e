// The tab bar's layout and paint with the base renderer: tab widths, the
// drawing area and overflow buttons per OverflowType, the deferred re-clamp,
// close rectangles, and the base renderer's pictures at scale factors 1 and 2.

#include "TabBarTestSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Shapes.h"

#include <QPalette>

using namespace testing;
using Overflow = KestovaTabBar::OverflowTypes;

namespace {
// Lays out and paints tab bars, then compares what the paint left behind: tab and close
// rectangles, the drawing area, the scroll button rectangles, the number of paints and the pixels
// of rendered images. A typical test makes a bar, adds tabs, calls OpenAndSettle and only then
// reads, because these values come from painting. Other tests ask the renderer for a single
// picture or shape and measure that. Neighbouring tabs overlap by 10 points, so two tabs of 100
// make a strip of 190; many of the expected numbers rest on this.
fw::Ref<fw::Picture> Icon() {
  auto icon = fw::New<fw::Picture>(16, 16);
  icon->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
  icon->Graphics().FillRectangle(0, 0, 16, 16);
  return icon;
}
}  // namespace

// ---- Widths -------------------------------------------------------------------

TEST_F(TabBarTest, FixedAndPercentWidthsHaveAFloorOf50) {
  // The percent cases are taken of this 600: 25 percent gives 150, while 5 percent gives 30 and is
  // raised to 50. The floor also catches the negative fixed width. The type 9 matches no known
  // kind and is sized by content, so its empty tab gets 36, below the floor that holds for the
  // other two kinds.
  MakeBar(600);
  struct Case {
    KestovaTabBarItem::WidthTypes type;
    int64_t width;
    double expected;
  } cases[] = {{KestovaTabBarItem::WidthTypes::Fixed, 20, 50},   {KestovaTabBarItem::WidthTypes::Fixed, 180, 180},
               {KestovaTabBarItem::WidthTypes::Percent, 5, 50},  {KestovaTabBarItem::WidthTypes::Percent, 25, 150},
               {KestovaTabBarItem::WidthTypes::Fixed, -7, 50},   {KestovaTabBarItem::WidthTypes(9), 0, 36}};
  for (const Case& c : cases) {
    auto tab = Tab();
    tab->WidthType(c.type);
    tab->Width(c.width);
    bar->Add(tab);
  }
  OpenAndSettle();
  // Tabs were added in the order of the cases, so the index serves both. The streamed index names
  // the failing case.
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(bar->ItemAt(int64_t(i))->bounds->Width, cases[i].expected) << i;
}

TEST_F(TabBarTest, AFractionalWidthIsTruncatedWhenThePictureIsMade) {
  MakeBar(503);
  auto tab = Tab();
  tab->WidthType(KestovaTabBarItem::WidthTypes::Percent);
  tab->Width(20);  // 100.6 points
  bar->Add(tab);
  OpenAndSettle();
  // The bounds take the width of the finished picture, so the lost 0.6 must not come back here;
  // otherwise the next tab would be placed by a width that was never painted.
  EXPECT_EQ(tab->bounds->Width, 100);
}

TEST_F(TabBarTest, AHugeFixedWidthStopsAtWhatAPictureHolds) {
  MakeBar(400);
  bar->Add(FixedTab(std::numeric_limits<int64_t>::max()));
  OpenAndSettle();
  // The limit is in pixels and the bounds are in points, hence the scale: at a factor of 2 the tab
  // may be at most half of kMaxSide wide.
  EXPECT_LE(bar->ItemAt(0)->bounds->Width * bar->ScaleFactor(), fw::Picture::kMaxSide);
  EXPECT_TRUE(caught_.messages.empty());
}

TEST_F(TabBarTest, AutomaticWidthsAddContentAndGaps) {
  MakeBar(800);
  OpenAndSettle();
  // The caption's width depends on the font of the machine, so the expected widths are built from
  // a measurement instead of fixed numbers.
  const double tw = MeasuredWidth("Caption");
  auto nothing = Tab();
  auto caption = Tab("Caption");
  auto withIcon = fw::New<KestovaTabBarItem>("Caption", Icon());
  auto withClose = fw::New<KestovaTabBarItem>("Caption", Icon());
  withClose->HasCloseButton(true);
  auto& r = *bar->Renderer();
  // 36 is what a tab needs with no content at all. An icon adds 24 to it and a close button
  // another 24, which gives the 60 and 84 below. The sums are truncated because a picture's width
  // is whole while the measured caption may not be.
  EXPECT_EQ(r.PaintItem(bar, nothing)->Graphics().Width(), 36);
  EXPECT_EQ(r.PaintItem(bar, caption)->Graphics().Width(), std::trunc(36 + tw));
  EXPECT_EQ(r.PaintItem(bar, withIcon)->Graphics().Width(), std::trunc(60 + tw));
  EXPECT_EQ(r.PaintItem(bar, withClose)->Graphics().Width(), std::trunc(84 + tw));
  ASSERT_TRUE(withClose->closeBounds);
  // Counted from the right edge: 84 + tw, less 18 for the margin and 16 for the button, leaves 50
  // + tw.
  EXPECT_DOUBLE_EQ(withClose->closeBounds->Left, 50 + tw);  // 110 for a caption of 60
  EXPECT_EQ(withClose->closeBounds->Top, 7);
  EXPECT_EQ(r.PaintItem(nullptr, caption), nullptr);
  EXPECT_EQ(r.PaintItem(bar, nullptr), nullptr);
}

TEST_F(TabBarTest, AFixedTabOf50HidesCaptionAndClose) {
  MakeBar(400);
  OpenAndSettle();
  auto tab = fw::New<KestovaTabBarItem>("A long caption", Icon());
  tab->HasCloseButton(true);
  // A leftover rectangle from an earlier paint. PaintItem has to clear it when the button does not
  // fit, or a click could still hit a button that is not drawn.
  tab->closeBounds = fw::Rect(1, 2, 3, 4);
  tab->WidthType(KestovaTabBarItem::WidthTypes::Fixed);
  tab->Width(50);
  auto picture = bar->Renderer()->PaintItem(bar, tab);
  EXPECT_EQ(picture->Graphics().Width(), 50);
  EXPECT_FALSE(tab->closeBounds);
}

// ---- Overflow layouts ----------------------------------------------------------

struct OverflowCase {
  const char* name;
  Overflow type;
  // The full width of all tabs together with their overlaps taken off, as totalWidth reports it.
  double strip;
  // Whether a button rectangle is absent altogether. This differs from a rectangle of no width,
  // which stands for a button that exists in this layout but has nothing to scroll to.
  bool leftNil, rightNil;
  // left and right are compared only when their nil flag is false, so the Overlay case can leave
  // them empty.
  fw::Rect left, right, area;
};

class OverflowLayoutTest : public TabBarTest, public WithParamInterface<OverflowCase> {};

TEST_P(OverflowLayoutTest, PlacesTheButtonsAndTheDrawingArea) {
  const OverflowCase& c = GetParam();
  MakeBar(400, 30);
  bar->OverflowType(c.type);
  AddStrip(5, c.strip);
  OpenAndSettle();
  EXPECT_EQ(bar->totalWidth(), c.strip);
  ASSERT_TRUE(bar->drawingArea());
  EXPECT_EQ(*bar->drawingArea(), c.area);
  // The negation turns "has a rectangle" into "is nil", to match the flags. The rectangles are
  // dereferenced below only where the case expects them to be there.
  EXPECT_EQ(!bar->boundsScrollLeft(), c.leftNil);
  EXPECT_EQ(!bar->boundsScrollRight(), c.rightNil);
  if (!c.leftNil) {
    EXPECT_EQ(*bar->boundsScrollLeft(), c.left);
  }
  if (!c.rightNil) {
    EXPECT_EQ(*bar->boundsScrollRight(), c.right);
  }
}

// Every case is at scroll 0, so nothing lies to the left and the left button has no width. With
// 1000 points in a bar of 400, the right button takes 20: GroupedRight leaves 0 to 380 for tabs,
// GroupedLeft 20 to 400. Overlay gives up no room and has no rectangles. At exactly 400 the strip
// fits, so both rectangles exist but are empty.
INSTANTIATE_TEST_SUITE_P(
    Types, OverflowLayoutTest,
    Values(OverflowCase{"Overlay", Overflow::Overlay, 1000, true, true, {}, {}, {0, 0, 400, 30}},
           OverflowCase{"GroupedRight", Overflow::GroupedRight, 1000, false, false, {380, 0, 0, 0}, {380, 0, 20, 30},
                        {0, 0, 380, 30}},
           OverflowCase{"GroupedLeft", Overflow::GroupedLeft, 1000, false, false, {0, 0, 0, 0}, {0, 0, 20, 30},
                        {20, 0, 380, 30}},
           OverflowCase{"BothEnds", Overflow::BothEnds, 1000, false, false, {0, 0, 0, 0}, {380, 0, 20, 30},
                        {0, 0, 380, 30}},
           OverflowCase{"ExactFit", Overflow::GroupedRight, 400, false, false, {0, 0, 0, 0}, {0, 0, 0, 0},
                        {0, 0, 400, 30}}),
    [](const TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

TEST_F(TabBarTest, ABarWithoutTabsHasNoDrawingArea) {
  MakeBar();
  bar->Enabled(false);
  OpenAndSettle();
  // Without tabs the drawing area is absent rather than empty, so code that reads it has to test
  // it first. The left button's rectangle is still there, with all sides 0.
  EXPECT_FALSE(bar->drawingArea());
  EXPECT_EQ(bar->totalWidth(), 0);
  EXPECT_EQ(*bar->boundsScrollLeft(), fw::Rect());
}

TEST_F(TabBarTest, OneDeferredPaintFollowsAMovedCentre) {
  MakeBar(400);
  bar->OverflowType(Overflow::GroupedRight);
  AddStrip(4, 390);
  OpenAndSettle();
  // The strip of 390 fits in 400, so the centre of the drawing area is at 200. The added tab makes
  // it 390 + 100 - 10 = 480, the right button takes 20 and the centre moves to 190. One paint
  // finds this out and a second, deferred one follows it.
  const int before = bar->paints;
  bar->Add(FixedTab(100));  // the right button comes: the centre moves
  Settle();
  EXPECT_EQ(bar->paints, before + 2);
}

TEST_F(TabBarTest, EqualBothEndsButtonsLeaveTheCentreAndAddNoPaint) {
  MakeBar(400);
  bar->OverflowType(Overflow::BothEnds);
  AddStrip(5, 1000);
  OpenAndSettle();
  // Scrolled away from both ends of the 1000 points, so each side gets a button of 20 and the area
  // is 20 to 380, with its centre at 200.
  bar->scrollOffset(-300);
  Settle();
  ASSERT_EQ(*bar->drawingArea(), fw::Rect(20, 0, 360, 30));
  // The strip shrinks to fit: both buttons go at once.
  for (int i = 0; i < 4; ++i) bar->RemoveAt(bar->LastIndex());
  Settle();
  ASSERT_EQ(*bar->drawingArea(), fw::Rect(0, 0, 400, 30));
  // Counted only after the removals have settled, so that their paints are not mixed in. With both
  // buttons gone the centre is still 200, and it stays there when both come back, so the one paint
  // for the added tab is enough.
  const int before = bar->paints;
  bar->Add(FixedTab(800));  // scrolled and more to the right: both come
  Settle();
  EXPECT_EQ(*bar->drawingArea(), fw::Rect(20, 0, 360, 30));
  EXPECT_EQ(bar->paints, before + 1);
}

TEST_F(TabBarTest, CloseBoundsAreShiftedOnceHoweverOftenTheBarPaints) {
  MakeBar(400);
  bar->Add(FixedTab(100));
  auto tab = FixedTab(120);
  tab->HasCloseButton(true);
  bar->Add(tab);
  OpenAndSettle();
  // The renderer gives the close rectangle relative to the tab, and the bar moves it to the tab's
  // place. If a repaint shifted the same rectangle again, the left edge would go from 176 to 266
  // and on by 90 each time.
  for (int i = 0; i < 3; ++i) {
    Render(bar, 1);
    bar->Refresh(true);
  }
  // The renderer's rectangle: the larger of 18 and 120 - 16 - 18, at 90 in the strip.
  EXPECT_EQ(tab->bounds->Left, 90);
  EXPECT_EQ(tab->closeBounds->Left, 90 + 86);
}

// ---- Pixels ---------------------------------------------------------------------

class TabBarScaleTest : public TabBarTest, public WithParamInterface<double> {};

TEST_P(TabBarScaleTest, TheDefaultBackgroundIsDarkenedGreyAndTabsShowTheirFill) {
  MakeBar(300, 30);
  bar->Add(FixedTab(100));
  bar->Add(FixedTab(100));
  // The selected tab spans 90 to 190, so x = 150 is well inside it and x = 50 lies in the first
  // tab only, clear of the overlap at 90 to 100.
  bar->SelectedIndex(1);
  OpenAndSettle();
  const QImage image = Render(bar, GetParam());
  // Right of the tabs: the background, 495057 darkened by 5.
  EXPECT_EQ(PixelAt(image, 280, 15), Rgb(KestovaColors::Darken(fw::Color::RGB(0x49, 0x50, 0x57), 5)));
  // Inside the first (normal) tab: F8F9FA; the selected one: 0D6EFD.
  EXPECT_EQ(PixelAt(image, 50, 20), Rgb(fw::Color::RGB(248, 249, 250)));
  EXPECT_EQ(PixelAt(image, 150, 20), Rgb(fw::Color::RGB(13, 110, 253)));
}

TEST_P(TabBarScaleTest, ChevronsLandAt7And9InA30PointButton) {
  // Has to be a named variable: a temporary would be destroyed at the end of this line, before
  // anything is painted.
  kestova::test::EffectiveScale scale(GetParam());
  MakeBar(400, 30);
  bar->OverflowType(Overflow::GroupedRight);
  OpenAndSettle();
  // A canvas the size of one scroll button, at the tested scale. The arrow is drawn on it alone,
  // with no button face below, so any pixel that is not transparent belongs to the chevron.
  auto p = KestovaUIControl::BitmapForCaching(20, 30, fw::Point(GetParam(), GetParam()), bar);
  p->Graphics().DrawingColor(fw::Color::RGB(0, 0, 0));
  bar->Renderer()->drawArrowLeft(*bar, p->Graphics());
  const QImage image = p->ToQImage();
  const double s = GetParam();
  // Takes points and truncates to a pixel: x = 11.8 is pixel 11 at scale 1 and 23 at scale 2. Any
  // alpha above 0 counts, since thin strokes are smoothed at their edges.
  auto ink = [&](double x, double y) { return qAlpha(image.pixel(int(x * s), int(y * s))) > 0; };
  // The tip at the left middle, the ends at the right, nothing right of the middle.
  EXPECT_TRUE(ink(7 + 1.0, 9 + 6.2));
  EXPECT_TRUE(ink(7 + 4.8, 9 + 1.0));
  EXPECT_TRUE(ink(7 + 4.8, 9 + 10.8));
  EXPECT_FALSE(ink(7 + 4.5, 9 + 6));
  EXPECT_FALSE(ink(6, 15));
}

TEST_P(TabBarScaleTest, TheCloseCrossRunsBetweenItsInsets) {
  kestova::test::EffectiveScale scale(GetParam());
  MakeBar(400, 30);
  OpenAndSettle();
  auto p = bar->Renderer()->DrawCloseButton(*bar, false, false);
  // The width stays 16 points at either scale, while the image read below has 32 pixels a side at
  // scale 2.
  ASSERT_EQ(p->Graphics().Width(), 16);
  // ARGB32 stores colours not multiplied by their alpha, so a partly covered pixel still reads
  // close to the pen's own red, green and blue.
  const QImage image = p->ToQImage().convertToFormat(QImage::Format_ARGB32);
  const double s = GetParam();
  auto px = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
  // The centre, where the strokes cross: the neutral cross colour 495057.
  const QRgb centre = px(8, 8);
  // Smoothing can leave the centre partly transparent, so the alpha has only a lower bound and
  // each colour part may be off by 8 from 73, 80, 87 (49, 50, 57 in hex).
  EXPECT_GE(qAlpha(centre), 120);
  EXPECT_NEAR(qRed(centre), 73, 8);
  EXPECT_NEAR(qGreen(centre), 80, 8);
  EXPECT_NEAR(qBlue(centre), 87, 8);
  EXPECT_GT(qAlpha(px(5, 5)), 0);
  EXPECT_GT(qAlpha(px(10.5, 5.2)), 0);
  EXPECT_EQ(qAlpha(px(8, 2)), 0) << "no face in the neutral state";
  EXPECT_EQ(qAlpha(px(13, 13)), 0) << "the strokes end a pen in from the inset";
}

// Runs each TEST_P of this fixture at both scales, which catches positions that are right in
// points but wrong in pixels.
INSTANTIATE_TEST_SUITE_P(Scales, TabBarScaleTest, Values(1.0, 2.0));

// ---- The base renderer's frame ------------------------------------------------------

TEST_F(TabBarTest, TheTabShapeOf100By30) {
  KestovaTabBarRenderer r;
  auto shape = r.getTabShape(100, 30);
  // Each row is a start point, an end point, 0 for a line or 1 for a curve, and the curve's
  // control point. Each row starts where the one before ended and the last returns to (0, 30), so
  // the outline is closed. Its bottom edge is at 35, 5 points below the tab's height. The sides
  // slope over 10 points, the same amount by which neighbours overlap.
  ExpectSegments(*shape, {{0, 30, 0, 35, 0, 0, 0},
                          {0, 35, 100, 35, 0, 0, 0},
                          {100, 35, 100, 30, 0, 0, 0},
                          {100, 30, 90, 8, 1, 90, 24},
                          {90, 8, 82, 0, 1, 90, 0},
                          {82, 0, 18, 0, 0, 0, 0},
                          {18, 0, 10, 8, 1, 10, 0},
                          {10, 8, 0, 30, 1, 10, 24}});
}

TEST_F(TabBarTest, OffsetsShadowAndDropIndicator) {
  MakeBar(400, 30);
  OpenAndSettle();
  auto& r = *bar->Renderer();
  const fw::Point given(50, 0);
  EXPECT_EQ(r.CalculateTabOffsets(given, *bar, Tab(), 0), given);
  // The first tab stays where it is given and a later one moves 10 left. Index 3 moves by 10 and
  // not by 30, because the point passed in already contains the earlier shifts.
  EXPECT_EQ(r.CalculateTabOffsets(given, *bar, Tab(), 3), fw::Point(40, 0));
  EXPECT_EQ(*r.CalculateDropIndicatorOffsets(given, *bar), fw::Point(55, 0));
  auto shadow = r.ItemShadowBrush();
  EXPECT_EQ(shadow->Offset(), fw::Point(0, 0));
  EXPECT_EQ(shadow->ShadowColor(), fw::Color::RGB(0, 0, 0, 150));
  EXPECT_EQ(shadow->BlurAmount(), 3.0);
  // Each call makes a new brush, so a caller that changes one does not change the shadow of the
  // other tabs.
  EXPECT_NE(r.ItemShadowBrush().get(), shadow.get());
  auto indicator = r.PaintDropIndicator(*bar);
  EXPECT_EQ(indicator->Graphics().Width(), 6);
  EXPECT_EQ(indicator->Graphics().Height(), 30);
}

TEST_F(TabBarTest, OverflowPicturesByTypeAndState) {
  MakeBar(400, 30);
  OpenAndSettle();
  auto& r = *bar->Renderer();
  auto face = [&](bool hover, bool pressed) {
    const double s = bar->ScaleFactor();
    // Samples near the lower left corner, away from the chevron in the middle, so only the
    // button's face is read. The OR forces full alpha, which leaves just the colour to compare.
    return r.PaintOverflowRight(*bar, hover, pressed)->ToQImage().pixel(int(3 * s), int(25 * s)) | 0xFF000000u;
  };
  // Overlay: a shadow strip whatever the pointer does.
  bar->OverflowType(Overflow::Overlay);
  EXPECT_EQ(r.PaintOverflowLeft(*bar, false, false)->ToQImage(), r.PaintOverflowLeft(*bar, true, true)->ToQImage());
  for (Overflow type : {Overflow::GroupedRight, Overflow::GroupedLeft, Overflow::BothEnds}) {
    bar->OverflowType(type);
    EXPECT_EQ(face(false, true), Rgb(fw::Color::RGB(13, 110, 253)));
    // Pressed wins over hover: with both set the face has the same blue as when only pressed, and
    // the lightened blue appears for hover alone.
    EXPECT_EQ(face(true, true), Rgb(fw::Color::RGB(13, 110, 253)));
    EXPECT_EQ(face(true, false), Rgb(KestovaColors::Lighten(fw::Color::RGB(13, 110, 253), 50)));
    EXPECT_EQ(face(false, false), Rgb(fw::Color::RGB(248, 249, 250)));
  }
  // A value the renderer has no layout for yields no picture, so callers must be ready for null.
  bar->OverflowType(Overflow(4));
  EXPECT_FALSE(r.PaintOverflowLeft(*bar, false, false));
  EXPECT_FALSE(r.PaintOverflowRight(*bar, false, false));
}

// Mended: a Nil style paints with the default record instead of failing.
TEST_F(TabBarTest, ANilStylePaintsWithTheDefaults) {
  MakeBar(300, 30);
  bar->Add(FixedTab(100));
  OpenAndSettle();
  // Cleared only after the bar has painted once with a style, so the next render meets the change
  // on a bar already in use.
  bar->Style(nullptr);
  const QImage image = Render(bar, 1);
  EXPECT_TRUE(caught_.messages.empty());
  EXPECT_EQ(PixelAt(image, 50, 20), Rgb(fw::Color::RGB(248, 249, 250)));
}

// The dark appearance: the background from 212529 darkened by 5, a normal
// tab filled 212529 with a white caption colour.
TEST_F(TabBarTest, TheDarkAppearanceTakesItsOwnGrey) {
  MakeBar(300, 30);
  bar->Add(FixedTab(100));
  OpenAndSettle();
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  // Read while the dark palette is still set; after the restore below it would tell about the
  // light one.
  const bool isDark = fw::Color::IsDarkMode();
  const QImage image = Render(bar, 1);
  // The palette belongs to the whole application. It is put back before the first assertion, since
  // a failed ASSERT returns at once and would leave later tests with dark colours.
  QApplication::setPalette(light);
  QCoreApplication::processEvents();
  ASSERT_TRUE(isDark);
  EXPECT_EQ(PixelAt(image, 280, 15), Rgb(KestovaColors::Darken(fw::Color::RGB(0x21, 0x25, 0x29), 5)));
  EXPECT_EQ(PixelAt(image, 50, 20), Rgb(fw::Color::RGB(0x21, 0x25, 0x29)));
}

TEST_F(TabBarTest, NumbersAtTheirLimitsPaintSoundly) {
  MakeBar(400, 30);
  // The smallest and largest 64-bit values overflow if they are multiplied by the bar's width or
  // negated as integers, so the percent calculation must limit them first.
  for (int64_t w : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t(0)}) {
    auto tab = fw::New<KestovaTabBarItem>("x", Icon());
    tab->WidthType(KestovaTabBarItem::WidthTypes::Percent);
    tab->Width(w);
    tab->HasCloseButton(true);
    bar->Add(tab);
  }
  OpenAndSettle();
  for (int64_t size : {std::numeric_limits<int64_t>::min(), int64_t(-1), int64_t(0), std::numeric_limits<int64_t>::max()}) {
    // Set on a bar that is already open, so each size goes through a full paint of all three tabs,
    // with icon and close button.
    bar->Renderer()->IconSize = size;
    Render(bar, 1);
  }
  bar->OverflowType(Overflow(std::numeric_limits<int64_t>::min()));
  // The bar hands back the unknown type just as it was set instead of replacing it with a known
  // one.
  EXPECT_EQ(bar->OverflowType(), Overflow(std::numeric_limits<int64_t>::min()));
  bar->scrollOffset(std::numeric_limits<int64_t>::min());
  Render(bar, 2);
  // No pixels are compared here: the test passes when none of these paints has reported an error.
  EXPECT_TRUE(caught_.messages.empty());
}
