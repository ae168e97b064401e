// The seven looks beside the base renderer: Edge, Bubble, StackedIcon,
// Overlined, Underlined, Ticked and Traditional. Their offsets, tab widths
// and close rectangles from the measured caption (DejaVu Sans through
// TextWidth), their faces and markers by state, and every look rendered on
// a bar at scale factors 1 and 2 in the light and the dark appearance.

#include "TabBarTestSupport.h"

#include "controls/tabbar/KestovaTabBarRendererBubble.h"
#include "controls/tabbar/KestovaTabBarRendererEdge.h"
#include "controls/tabbar/KestovaTabBarRendererOverlined.h"
#include "controls/tabbar/KestovaTabBarRendererStackedIcon.h"
#include "controls/tabbar/KestovaTabBarRendererTicked.h"
#include "controls/tabbar/KestovaTabBarRendererTraditional.h"
#include "controls/tabbar/KestovaTabBarRendererUnderlined.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Shapes.h"

#include <QPalette>

#include <functional>
#include <limits>

using namespace testing;
using Overflow = KestovaTabBar::OverflowTypes;
using WidthTypes = KestovaTabBarItem::WidthTypes;

namespace {

// The accent marks selected tabs. The other two change places with the appearance: light faces
// with dark text and borders, or the reverse.
const fw::Color kAccent = fw::Color::RGB(13, 110, 253);
const fw::Color kLight = fw::Color::RGB(248, 249, 250);
const fw::Color kDark = fw::Color::RGB(33, 37, 41);
// Goes through the colour library as the renderers' hover colours do. The sum is clamped per
// channel, so the result is (13, 111, 255) and not a plain addition of 50.
fw::Color HoverAccent() { return KestovaColors::Lighten(kAccent, 50); }

// Measures with the font System and size 0, the values of a new style, so the result fits only
// renderers whose text settings are untouched. The wrap width matters, as a caption broken into
// two lines is higher.
double LineHeight(const QString& text, double wrap) {
  auto p = fw::New<fw::Picture>(10, 10);
  p->Graphics().FontName("System");
  p->Graphics().FontSize(0);
  return p->Graphics().TextHeight(text, wrap);
}

// The square is filled to its edges in a colour no look uses by itself, so single pixels at its
// corners prove where the icon was placed.
fw::Ref<fw::Picture> RedIcon() {
  auto icon = fw::New<fw::Picture>(16, 16);
  icon->Graphics().DrawingColor(fw::Color::RGB(255, 0, 0));
  icon->Graphics().FillRectangle(0, 0, 16, 16);
  return icon;
}

// Gives a tab with any mix of the parts that add to its width. Tests that need a fixed or percent
// width set it on the result.
fw::Ref<KestovaTabBarItem> Full(const QString& text, bool icon, bool close) {
  auto tab = fw::New<KestovaTabBarItem>(text, icon ? RedIcon() : nullptr);
  tab->HasCloseButton(close);
  return tab;
}

// The graphics' size is in points, the picture's own in pixels. Layout is checked in points so
// that the expected numbers hold at any scale factor.
double PointsWide(const fw::Ref<fw::Picture>& p) { return p->Graphics().Width(); }
double PointsHigh(const fw::Ref<fw::Picture>& p) { return p->Graphics().Height(); }

// The pixel of a renderer's picture under the point (x, y), whatever its
// scale, with its alpha.
QRgb Px(const fw::Ref<fw::Picture>& p, double x, double y) {
  // Pixels per point: a picture 200 pixels wide for 100 points gives 2, and the point 3.5 then
  // falls in pixel 7.
  const double s = double(p->Width()) / p->Graphics().Width();
  const QImage image = p->ToQImage().convertToFormat(QImage::Format_ARGB32);
  // Truncation picks the pixel that contains the point, and a coordinate ending in .5 aims at its
  // middle at scale 1. The point must lie inside the picture, as there is no check here.
  return image.pixel(int(std::trunc(x * s)), int(std::trunc(y * s)));
}

// Only a fully transparent pixel counts as clear. An edge pixel that a shape covers in part does
// not.
bool Clear(QRgb pixel) { return qAlpha(pixel) == 0; }

// A pixel's colour near c, whatever its coverage.
::testing::AssertionResult Near(QRgb pixel, fw::Color c, int tolerance = 4) {
  // Alpha is left out on purpose: on a smoothed edge the colour stays close to the pen's or the
  // fill's while the coverage drops.
  if (std::abs(qRed(pixel) - c.Red()) <= tolerance && std::abs(qGreen(pixel) - c.Green()) <= tolerance &&
      std::abs(qBlue(pixel) - c.Blue()) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel)
                                       << " is not near " << c.Red() << "," << c.Green() << "," << c.Blue();
}

// The light or dark appearance for a scope.
class Appearance {
 public:
  // The palette is saved in the initialiser, before the body can change it. With dark false
  // nothing is set, so the light case relies on the application being light already. The events
  // are processed at once so that the change has arrived before the test paints.
  explicit Appearance(bool dark) : saved_(QApplication::palette()) {
    if (!dark) return;
    QPalette palette = saved_;
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }
  // Restores the palette even when an assertion leaves the test early, so a dark test cannot
  // colour the ones after it.
  ~Appearance() {
    QApplication::setPalette(saved_);
    QCoreApplication::processEvents();
  }

 private:
  QPalette saved_;
};

}  // namespace

class RendererTest : public TabBarTest {
 protected:
  // Puts a renderer of type R on a new bar and opens it. The reference returned is kept alive by
  // the bar alone, so it must not be used after the bar is given another renderer.
  template <typename R>
  R& Use(int width = 400, int height = 30) {
    MakeBar(width, height);
    auto renderer = fw::New<R>();
    R& r = *renderer;
    bar->Renderer(renderer);
    OpenAndSettle();
    return r;
  }
};

// ---- Edge ---------------------------------------------------------------------------

TEST_F(RendererTest, EdgeOffsetsOverlapBy10AndShiftTheDropMarkerBy3) {
  auto& r = Use<KestovaTabBarRendererEdge>();
  EXPECT_EQ(r.CalculateTabOffsets(fw::Point(250, 0), *bar, Tab(), 0), fw::Point(250, 0));
  // Each tab but the first moves 10 to the left, so that its slanted side lies over its
  // neighbour's: 250 becomes 240. The first has no neighbour and stays.
  EXPECT_EQ(r.CalculateTabOffsets(fw::Point(250, 0), *bar, Tab(), 3), fw::Point(240, 0));
  EXPECT_EQ(*r.CalculateDropIndicatorOffsets(fw::Point(100, 0), *bar), fw::Point(103, 0));
  EXPECT_TRUE(r.ItemShadowBrush()) << "the base look's shadow";
}

TEST_F(RendererTest, EdgeTabShapeOf100By30) {
  KestovaTabBarRendererEdge r;
  auto shape = r.getTabShape(100, 30);
  // Each row is start x and y, end x and y, the kind (0 a line, 1 a curve) and the curve's control
  // point. The path starts and ends at (0, 30) and runs 5 points below the tab's height. The feet
  // curve in by 6, so the upright sides stand at 6 and 94, and the top curves take another 6.
  ExpectSegments(*shape, {{0, 30, 0, 35, 0, 0, 0},
                          {0, 35, 100, 35, 0, 0, 0},
                          {100, 35, 100, 30, 0, 0, 0},
                          {100, 30, 94, 24, 1, 94, 30},
                          {94, 24, 94, 6, 0, 0, 0},
                          {94, 6, 88, 0, 1, 94, 0},
                          {88, 0, 12, 0, 0, 0, 0},
                          {12, 0, 6, 6, 1, 6, 0},
                          {6, 6, 6, 24, 0, 0, 0},
                          {6, 24, 0, 30, 1, 6, 30}});
}

TEST_F(RendererTest, EdgeWidthsAndCloseRectangle) {
  auto& r = Use<KestovaTabBarRendererEdge>();
  // The expectations add the caption as measured here to fixed paddings. An icon adds 24, its 16
  // and a gap of 8, and a close button another 24. The picture's width is cut to whole points, but
  // the close rectangle keeps the fraction.
  const double tw = MeasuredWidth("Caption");
  // 20 / 88 / 112 / 136 for a caption of 60.
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Tab())), 20);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Tab("Caption"))), std::trunc(28 + tw));
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Full("Caption", true, false))), std::trunc(52 + tw));
  auto all = Full("Caption", true, true);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, all)), std::trunc(76 + tw));
  // PaintItem also writes the close rectangle into the tab, which is where it must be read from
  // after painting. Its top of 7 centres 16 points in a height of 30.
  ASSERT_TRUE(all->closeBounds);
  EXPECT_EQ(*all->closeBounds, fw::Rect(46 + tw, 7, 16, 16));  // left 106 for a caption of 60
}

TEST_F(RendererTest, EdgeFixedTabsOf50And100HideTheCloseButton) {
  auto& r = Use<KestovaTabBarRendererEdge>();
  for (int64_t width : {50, 100}) {
    auto tab = Full("Caption", true, true);
    // A made-up rectangle stands in for one left by an earlier paint. For a caption of 60 the
    // button would span 106 to 122, beyond both widths, so painting must erase the old rectangle
    // and not just skip the button.
    tab->closeBounds = fw::Rect(1, 2, 3, 4);
    tab->WidthType(WidthTypes::Fixed);
    tab->Width(width);
    EXPECT_EQ(PointsWide(r.PaintItem(bar, tab)), width);
    EXPECT_FALSE(tab->closeBounds) << width;
  }
}

// After the icon the caption would start at 38: a tab of 50 (50 - 12 = 38)
// has no room for it, one of 60 shows its first letters.
TEST_F(RendererTest, EdgeDrawsTheCaptionOnlyWhileWidthLess12ExceedsItsStart) {
  auto& r = Use<KestovaTabBarRendererEdge>();
  // Counts dark samples in half-point steps between the caption's start and x 44. That is the
  // right side of the face in a tab of 50, its width less 6, so all samples lie on the face.
  // Beyond it a clear pixel would have a gray of 0 and count as ink.
  auto inkRightOfTheIcon = [&](int64_t width) {
    auto tab = Full("WWWW", true, false);
    tab->WidthType(WidthTypes::Fixed);
    tab->Width(width);
    auto p = r.PaintItem(bar, tab);
    int ink = 0;
    for (double x = 38; x < 44; x += 0.5)
      for (double y = 8; y < 22; y += 0.5) ink += qGray(Px(p, x, y)) < 200;
    return ink;
  };
  EXPECT_EQ(inkRightOfTheIcon(50), 0);
  EXPECT_GT(inkRightOfTheIcon(60), 0);
}

// ---- Bubble -------------------------------------------------------------------------

TEST_F(RendererTest, BubbleTabsStartAt4By4AndFollowWithoutGaps) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 30);
  EXPECT_EQ(r.CalculateDropIndicatorOffsets(fw::Point(70, 3), *bar), fw::Point(70, 3));
  EXPECT_FALSE(r.ItemShadowBrush());
  for (auto* text : {"One", "Two", "Three"}) bar->Add(Tab(text));
  Settle();
  // The bounds are set by painting, so the tabs added above must be rendered before their
  // positions can be read.
  Render(bar, 1);
  const auto first = *bar->ItemAt(0)->bounds;
  EXPECT_EQ(first.Left, 4);
  EXPECT_EQ(first.Top, 4);
  EXPECT_EQ(first.Height, 22) << "the bar's height less 8";
  // Unlike in the Edge look, each tab starts exactly where the one before it ends.
  EXPECT_EQ(*bar->ItemAt(1)->bounds, fw::Rect(first.Right(), 4, bar->ItemAt(1)->bounds->Width, 22));
  EXPECT_EQ(bar->ItemAt(2)->bounds->Left, bar->ItemAt(1)->bounds->Right());
}

// 16 + 60 + 16 + 16 + 2 x 8 = 124 for a caption of 60, on a bar of 36.
TEST_F(RendererTest, BubbleLaysOutIconCaptionAndClose) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 36);
  const double tw = MeasuredWidth("Caption");
  auto tab = Full("Caption", true, true);
  auto p = r.PaintItem(bar, tab);
  // The 64 are four gaps of 8, the icon's 16 and the button's 16. The height is the bar's 36 less
  // 8, and the button's top of 6 centres it in those 28.
  EXPECT_EQ(PointsWide(p), std::trunc(64 + tw));
  EXPECT_EQ(PointsHigh(p), 28);
  EXPECT_EQ(*tab->closeBounds, fw::Rect(40 + tw, 6, 16, 16));  // (100, 6) for 60
  // The icon's square at (8, 6).
  EXPECT_EQ(Px(p, 8.5, 6.5) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_EQ(Px(p, 23.5, 21.5) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_TRUE(Clear(Px(p, 7.5, 14))) << "a normal pill is clear";
  // A tab with no icon, caption or button still gets a picture 8 wide, whereas the StackedIcon
  // look gives none.
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Tab())), 8);
}

TEST_F(RendererTest, BubbleBackgroundArcsFollowTheHeightOrTheRadius) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 30);
  // A radius of 0 does not mean square corners here but arcs as high as the bar. The picture is
  // made at scale 1, so points and pixels agree.
  auto background = [&](int64_t radius) {
    r.Style->BorderRadius = radius;
    auto p = KestovaUIControl::BitmapForCaching(100, 30, fw::Point(1, 1), bar);
    r.PaintBackground(*bar, p->Graphics());
    return p;
  };
  // Arcs of 30 leave the corner at (3, 3) out; arcs of 6 fill it.
  auto pill = background(0);
  // With arcs of 30 the corner's circle has its centre at (15, 15) and a radius of 15. The point
  // (3.5, 3.5) is about 16.3 away and so outside. With arcs of 6 the centre is (3, 3) and the
  // point lies past the curve, in the filled part.
  EXPECT_TRUE(Clear(Px(pill, 3.5, 3.5)));
  EXPECT_EQ(Px(pill, 15, 15), Rgb(kLight));
  auto rounded = background(6);
  EXPECT_EQ(Px(rounded, 3.5, 3.5), Rgb(kLight));
  EXPECT_LT(qAlpha(Px(rounded, 0.2, 0.2)), 255) << "the corner's own pixel is cut";
}

TEST_F(RendererTest, BubbleDropIndicatorIsADiscWithALine) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 30);
  auto p = r.PaintDropIndicator(*bar);
  EXPECT_EQ(PointsWide(p), 12);
  EXPECT_EQ(PointsHigh(p), 30);
  // This violet is what the look uses while the style has no DropIndicatorColor. A colour set
  // later takes effect at the next call, as the last check shows.
  EXPECT_EQ(Px(p, 3, 15), Rgb(fw::Color::RGB(111, 66, 193)));
  EXPECT_TRUE(Clear(Px(p, 3, 2))) << "above the disc only the line";
  EXPECT_FALSE(Clear(Px(p, 5.9, 1)));
  r.Style->DropIndicatorColor = Group(fw::Color::RGB(0, 128, 0));
  EXPECT_EQ(Px(r.PaintDropIndicator(*bar), 3, 15), Rgb(fw::Color::RGB(0, 128, 0)));
}

TEST_F(RendererTest, BubbleOverflowButtonsAreCircles) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 30);
  // The overflow type decides whether there are buttons to paint. A value outside the enumeration,
  // as at the end of this test, gives no picture.
  bar->OverflowType(Overflow::GroupedRight);
  auto p = r.PaintOverflowLeft(*bar, false, false);
  ASSERT_EQ(PointsWide(p), 20);
  // The circle's square at (0, 5): its middle filled, its corners clear.
  EXPECT_EQ(Px(p, 10, 8), Rgb(kLight));
  // The circle has its centre at (10, 15) and a radius of 10. This corner is about 13.4 away from
  // it, and the point tested next lies one above the circle's top at 5.
  EXPECT_TRUE(Clear(Px(p, 0.5, 5.5)));
  EXPECT_TRUE(Clear(Px(p, 10, 4)));
  // The chevron at (7, 9), black on the light face: its tip, and the
  // face inside its open end.
  EXPECT_LT(qGray(Px(p, 7 + 1.0, 9 + 6.2)), 160);
  EXPECT_EQ(Px(p, 7 + 4.5, 9 + 6), Rgb(kLight));
  // The outline: darkened face at the circle's top; none with a pen of 0.
  EXPECT_TRUE(Near(Px(p, 10, 5.2), KestovaColors::Darken(kLight, 10)));
  r.Style->OverflowBorderWidth = 0;
  EXPECT_TRUE(Near(Px(r.PaintOverflowLeft(*bar, false, false), 10, 5.2), kLight, 1));
  // OverflowBorderRadius plays no part.
  r.Style->OverflowBorderRadius = 0;
  // The two pictures are compared whole, so any influence of the radius on shape or outline would
  // show. The buttons stay circles at 0 as well as at 10.
  const QImage square = r.PaintOverflowRight(*bar, true, false)->ToQImage();
  r.Style->OverflowBorderRadius = 10;
  EXPECT_EQ(square, r.PaintOverflowRight(*bar, true, false)->ToQImage());
  EXPECT_EQ(Px(r.PaintOverflowRight(*bar, false, true), 10, 8), Rgb(kAccent));
  bar->OverflowType(Overflow(7));
  EXPECT_FALSE(r.PaintOverflowLeft(*bar, false, false));
}

// On a bar of 16 the circle's square starts at -2 and is cut off.
TEST_F(RendererTest, BubbleOverflowCircleIsClippedOnA16PointBar) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 16);
  bar->OverflowType(Overflow::BothEnds);
  auto p = r.PaintOverflowRight(*bar, false, true);
  EXPECT_EQ(PointsHigh(p), 16);
  // With its top at -2 the circle runs to 18, so its middle column is filled from the first row to
  // the last of the 16. The corner at (0.5, 0.5) is about 12 from the centre at (10, 8) and stays
  // clear.
  EXPECT_TRUE(Near(Px(p, 10, 0.5), kAccent));
  EXPECT_TRUE(Near(Px(p, 10, 15), kAccent));
  EXPECT_TRUE(Clear(Px(p, 0.5, 0.5)));
}

TEST_F(RendererTest, BubbleHasNoPillOnABarOf8) {
  auto& r = Use<KestovaTabBarRendererBubble>(400, 8);
  // The pill's height is the bar's less 8, here 0, and with no height there is no picture to
  // return. Callers must be ready for nil.
  EXPECT_FALSE(r.PaintItem(bar, Tab("x")));
}

// ---- StackedIcon ----------------------------------------------------------------------

TEST_F(RendererTest, StackedIconOffsetsAndDropMarker) {
  auto& r = Use<KestovaTabBarRendererStackedIcon>(400, 69);
  // Each tab is moved by 4 and 8 whatever its index, so the first is set in like the rest. The
  // drop marker instead goes 2 to the left of the given point.
  for (int64_t index : {0, 1, 5}) EXPECT_EQ(r.CalculateTabOffsets(fw::Point(30, 0), *bar, Tab(), index), fw::Point(34, 8));
  EXPECT_EQ(*r.CalculateDropIndicatorOffsets(fw::Point(30, 0), *bar), fw::Point(28, 0));
  EXPECT_FALSE(r.ItemShadowBrush());
}

// Icon above a caption, close button beside them, on a bar of 69: a
// picture of 100 x 53 for a caption of 60 (icon at (30, 9), caption at 8,
// close at (76, 18.5)).
TEST_F(RendererTest, StackedIconStacksIconOverCaption) {
  auto& r = Use<KestovaTabBarRendererStackedIcon>(400, 69);
  const QString text = "Stacked caption";
  const double tw = MeasuredWidth(text);
  // The icon is centred over the caption, and the formula for its left edge holds only if the
  // caption is the wider of the two.
  ASSERT_GT(tw, 16);
  const double th = LineHeight(text, tw);
  auto tab = Full(text, true, true);
  auto p = r.PaintItem(bar, tab);
  EXPECT_EQ(PointsWide(p), std::trunc(tw + 40));
  EXPECT_EQ(PointsHigh(p), 53);
  const double top = std::max(8.0, (53 - (16 + 4 + th)) / 2);
  const double iconLeft = 8 + (tw - 16) / 2;
  EXPECT_EQ(Px(p, iconLeft + 0.5, top + 0.5) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_EQ(Px(p, iconLeft + 15.5, top + 15.5) | 0xFF000000u, qRgb(255, 0, 0));
  EXPECT_NE(Px(p, iconLeft - 0.5, top + 8) | 0xFF000000u, qRgb(255, 0, 0));
  // The button stands 8 right of the caption and is centred on the whole height, (53 - 16) / 2 =
  // 18.5. The half point is kept, not rounded.
  EXPECT_EQ(*tab->closeBounds, fw::Rect(tw + 16, 18.5, 16, 16));
}

TEST_F(RendererTest, StackedIconWidthsAndHiddenTabs) {
  auto& r = Use<KestovaTabBarRendererStackedIcon>(400, 69);
  EXPECT_FALSE(r.PaintItem(bar, Tab())) << "neither icon nor caption";
  EXPECT_EQ(PointsWide(r.PaintItem(bar, fw::New<KestovaTabBarItem>(RedIcon()))), 32);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Tab("Caption"))), std::trunc(16 + MeasuredWidth("Caption")));
  // A fixed width of 30 is raised to the smallest width, 50.
  EXPECT_EQ(PointsWide(r.PaintItem(bar, FixedTab(30, "x"))), 50);
  auto narrow = Full("A caption far wider than fifty", false, true);
  narrow->WidthType(WidthTypes::Fixed);
  narrow->Width(50);
  // As the caption alone is wider than the tab there is no room for the button, and the rectangle
  // left here must be gone after the paint.
  narrow->closeBounds = fw::Rect(1, 2, 3, 4);
  r.PaintItem(bar, narrow);
  EXPECT_FALSE(narrow->closeBounds);
}

TEST_F(RendererTest, StackedIconNeedsABarTallerThan16) {
  auto& r = Use<KestovaTabBarRendererStackedIcon>(400, 16);
  EXPECT_FALSE(r.PaintItem(bar, Tab("x")));
  // The tab's height is the bar's less 16 and is worked out at each paint, so the same renderer
  // goes from no picture at 16 to one a single point high at 17.
  bar->Height(17);
  EXPECT_EQ(PointsHigh(r.PaintItem(bar, Tab("x"))), 1);
}

// ---- Overlined ------------------------------------------------------------------------

TEST_F(RendererTest, OverlinedOffsetsAreTheGivenPoints) {
  auto& r = Use<KestovaTabBarRendererOverlined>();
  // The tabs neither overlap nor leave a gap: the point given is used as it is, for the first tab
  // and for later ones.
  for (int64_t index : {0, 3}) EXPECT_EQ(r.CalculateTabOffsets(fw::Point(60, 0), *bar, Tab(), index), fw::Point(60, 0));
  EXPECT_EQ(*r.CalculateDropIndicatorOffsets(fw::Point(60, 0), *bar), fw::Point(60, 0));
  EXPECT_FALSE(r.ItemShadowBrush());
}

// 16 + 40 + 16 + 16 + 2 x 8 = 104 for a caption of 40, close at 80.
TEST_F(RendererTest, OverlinedLayoutAndFixedWidth) {
  auto& r = Use<KestovaTabBarRendererOverlined>();
  const double tw = MeasuredWidth("Caption");
  auto tab = Full("Caption", true, true);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, tab)), std::trunc(64 + tw));
  EXPECT_EQ(*tab->closeBounds, fw::Rect(40 + tw, 7, 16, 16));
  // The same tab is painted again with a width too small for the button, whose right edge would be
  // at 56 plus the caption. The rectangle stored by the first paint must be removed.
  tab->WidthType(WidthTypes::Fixed);
  tab->Width(60);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, tab)), 60);
  EXPECT_FALSE(tab->closeBounds);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Tab())), 8);
}

// The line along the top: 4 points of the accent when selected, lightened
// when hovered, nothing on a normal tab unless ItemBorderColor gives one.
TEST_F(RendererTest, OverlinedLineByState) {
  auto& r = Use<KestovaTabBarRendererOverlined>();
  auto normal = FixedTab(80);
  auto other = FixedTab(80);
  bar->Add(normal);
  bar->Add(other);
  // Paints the tab afresh on every call, so each check sees the selection, hover and style as they
  // are at that moment.
  auto line = [&](const fw::Ref<KestovaTabBarItem>& tab, double x, double y) { return Px(r.PaintItem(bar, tab), x, y); };
  bar->SelectedItem(other);
  bar->HoverItem(nullptr);
  EXPECT_EQ(line(other, 40, 0.5), Rgb(kAccent));
  EXPECT_EQ(line(other, 79.5, 3.5), Rgb(kAccent)) << "the square pen reaches the right edge";
  EXPECT_TRUE(Clear(line(other, 40, 4.5)));
  EXPECT_TRUE(Clear(line(normal, 40, 1)));
  // The tab is now hovered and selected at once, and the hover colour wins.
  bar->HoverItem(other);
  EXPECT_EQ(line(other, 40, 1), Rgb(HoverAccent()));
  EXPECT_EQ(line(other, 40, 1), qRgb(13, 111, 255)) << "the colour library clamps the lightened accent";
  // Only this colour gives a tab at rest a line. Without it the same row was clear above.
  r.Style->ItemBorderColor = Group(fw::Color::RGB(0, 128, 0));
  EXPECT_EQ(line(normal, 40, 1), Rgb(fw::Color::RGB(0, 128, 0)));
}

// ---- Underlined -----------------------------------------------------------------------

TEST_F(RendererTest, UnderlinedLayoutAndWidths) {
  auto& r = Use<KestovaTabBarRendererUnderlined>(800);
  const double tw = MeasuredWidth("Caption");
  auto tab = Full("Caption", true, true);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, tab)), std::trunc(64 + tw));  // 124 for 60
  EXPECT_EQ(*tab->closeBounds, fw::Rect(40 + tw, 7, 16, 16));          // left 100 for 60
  EXPECT_EQ(PointsWide(r.PaintItem(bar, Tab("Caption"))), std::trunc(16 + tw));
  auto percent = Tab("x");
  percent->WidthType(WidthTypes::Percent);
  // Percent is taken of the bar's width at the time of painting: 10 of 800 gives 80, and 10 of 300
  // would give 30 but is raised to 50. The last case shows that 76.5 is cut, not rounded.
  percent->Width(10);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, percent)), 80);
  bar->Width(300);
  EXPECT_EQ(PointsWide(r.PaintItem(bar, percent)), 50);
  percent->Width(17);
  bar->Width(450);  // 76.5
  EXPECT_EQ(PointsWide(r.PaintItem(bar, percent)), 76);
}

// The close button is placed against the unrounded width: a width a
// hundredth above the button's right edge keeps it, though the picture is
// a point narrower.
TEST_F(RendererTest, UnderlinedComparesTheUnroundedWidth) {
  auto& r = Use<KestovaTabBarRendererUnderlined>();
  const QString text = "Underlined caption";
  const double right = 32 + MeasuredWidth(text);  // 8 + caption + 8 + close 16
  auto tab = Full(text, false, true);
  tab->WidthType(WidthTypes::Percent);
  tab->Width(1);
  // One percent of this width is the button's right edge rounded up to a hundredth. If the edge
  // were at 150.304, the bar would be 15031 wide, the tab 150.31 and its picture 150.
  bar->Width(int(std::ceil(right * 100)));
  auto p = r.PaintItem(bar, tab);
  EXPECT_EQ(PointsWide(p), std::trunc(bar->Width() / 100.0));
  // Guards the test's own premise: with a caption of a whole width the picture would be as wide as
  // the button needs, and the test would prove nothing.
  ASSERT_LT(PointsWide(p), right) << "a caption of a fractional width";
  ASSERT_TRUE(tab->closeBounds);
  EXPECT_DOUBLE_EQ(tab->closeBounds->Right(), right);
}

TEST_F(RendererTest, UnderlinedLineLiesAtHeightLess4) {
  auto& r = Use<KestovaTabBarRendererUnderlined>(400, 30);
  auto tab = FixedTab(80);
  bar->Add(tab);
  bar->SelectedItem(tab);
  auto p = r.PaintItem(bar, tab);
  // The line fills the rows from 26 to 30, the last 4 of the height. The checks at 25.5 and at the
  // top make sure that it is neither thicker nor drawn on the other side as in the Overlined look.
  EXPECT_EQ(Px(p, 40, 26.5), Rgb(kAccent));
  EXPECT_EQ(Px(p, 40, 29.5), Rgb(kAccent));
  EXPECT_TRUE(Clear(Px(p, 40, 25.5)));
  EXPECT_TRUE(Clear(Px(p, 40, 1)));
}

// ---- Ticked ---------------------------------------------------------------------------

// The tick hangs from the middle of the top edge: (0, 0)-(10, 5), a curve
// to (20, 5) whose lowest point is 7.5, (20, 5)-(30, 0), at ((W - 30) / 2, 0).
TEST_F(RendererTest, TickedMarksOnlyHoveredAndSelectedTabs) {
  auto& r = Use<KestovaTabBarRendererTicked>(400, 30);
  EXPECT_EQ(r.CalculateTabOffsets(fw::Point(60, 0), *bar, Tab(), 5), fw::Point(60, 0));
  EXPECT_EQ(*r.CalculateDropIndicatorOffsets(fw::Point(60, 0), *bar), fw::Point(60, 0));
  EXPECT_FALSE(r.ItemShadowBrush());
  auto normal = FixedTab(100);
  auto marked = FixedTab(100);
  bar->Add(normal);
  bar->Add(marked);
  bar->SelectedItem(marked);
  bar->HoverItem(nullptr);
  // On a tab of 100 the tick starts at (100 - 30) / 2 = 35, so x 50 is its middle. At x 40 its
  // edge is at 2.5, which is why y 1 is filled, while at 36.5 the edge is at 0.75 and y 2.5 is
  // clear.
  auto p = r.PaintItem(bar, marked);
  EXPECT_EQ(Px(p, 50, 6.5), Rgb(kAccent)) << "the tip";
  EXPECT_TRUE(Clear(Px(p, 50, 8))) << "below the tip";
  EXPECT_EQ(Px(p, 40, 1), Rgb(kAccent));   // under the first stroke's top edge
  EXPECT_TRUE(Clear(Px(p, 36.5, 2.5)));    // below the first stroke
  EXPECT_TRUE(Clear(Px(p, 34, 0.5)));      // left of the tick
  EXPECT_EQ(Px(p, 50, 28), Rgb(kAccent)) << "the underline";
  EXPECT_TRUE(Clear(Px(p, 50, 20)));
  // A normal tab shows neither, and no fill whatever the style gives.
  r.Style->ItemBorderColor = Group(fw::Color::RGB(0, 128, 0));
  r.Style->ItemBackgroundColor = Group(fw::Color::RGB(0, 128, 0));
  r.Style->ItemBackgroundColorSelected = Group(fw::Color::RGB(0, 128, 0));
  auto plain = r.PaintItem(bar, normal);
  // The three points are where the tick, the underline and a fill would be. All stay clear,
  // although the style now gives a border and a background colour.
  for (auto [x, y] : std::initializer_list<std::pair<double, double>>{{50, 3}, {50, 28}, {20, 15}})
    EXPECT_TRUE(Clear(Px(plain, x, y))) << x << "," << y;
  EXPECT_TRUE(Clear(Px(r.PaintItem(bar, marked), 20, 15)));
  bar->HoverItem(normal);
  EXPECT_EQ(Px(r.PaintItem(bar, normal), 50, 28), Rgb(HoverAccent()));
}

TEST_F(RendererTest, TickedTabUnder30ClipsItsTick) {
  auto& r = Use<KestovaTabBarRendererTicked>(400, 30);
  auto empty = Tab();
  bar->Add(empty);
  bar->SelectedItem(empty);
  auto p = r.PaintItem(bar, empty);
  ASSERT_EQ(PointsWide(p), 8);
  // The tick runs from -11 to 19: its middle fills the whole picture's top.
  EXPECT_EQ(Px(p, 0.5, 2), Rgb(kAccent));
  EXPECT_EQ(Px(p, 7.5, 2), Rgb(kAccent));
  EXPECT_EQ(Px(p, 4, 6.5), Rgb(kAccent));
}

// ---- Traditional ------------------------------------------------------------------------

TEST_F(RendererTest, TraditionalTabsShareTheirBorderLine) {
  auto& r = Use<KestovaTabBarRendererTraditional>(400, 30);
  EXPECT_EQ(r.CalculateTabOffsets(fw::Point(60, 0), *bar, Tab(), 0), fw::Point(60, 0));
  EXPECT_EQ(r.CalculateTabOffsets(fw::Point(60, 0), *bar, Tab(), -1), fw::Point(60, 0));
  // Only an index above 0 moves the tab, by the one point of the shared border. An index of -1 is
  // treated like the first tab.
  EXPECT_EQ(r.CalculateTabOffsets(fw::Point(60, 0), *bar, Tab(), 2), fw::Point(59, 0));
  EXPECT_EQ(*r.CalculateDropIndicatorOffsets(fw::Point(60, 0), *bar), fw::Point(60, 0));
  EXPECT_FALSE(r.ItemShadowBrush());
  for (int64_t w : {60, 70, 80}) bar->Add(FixedTab(w));
  Settle();
  Render(bar, 1);
  // The one point of overlap adds up along the strip: 0 to 60, then 59 to 129, then 128 to 208.
  // The three widths sum to 210, two more than the strip is wide.
  EXPECT_EQ(bar->ItemAt(0)->bounds->Left, 0);
  EXPECT_EQ(bar->ItemAt(1)->bounds->Left, 59);
  EXPECT_EQ(bar->ItemAt(2)->bounds->Left, 128);
  EXPECT_EQ(bar->ItemAt(2)->bounds->Right(), 208);
}

// Per state, down the middle column of a tab 30 high: what lies at y 0.5
// (above a normal box), 2.5 (a box's top row or fill), 15 and 29.5 (the
// bottom row: a border closes the box, a fill leaves it open).
struct TraditionalCase {
  const char* name;
  // The flag ownBorder gives the style a border colour for both the selected and the hovered
  // state, so the case's state decides which one is used.
  bool selected, hover, ownBorder;
  std::optional<fw::Color> at0, at2, at15, at29;  // nullopt: clear
};

class TraditionalStateTest : public RendererTest, public WithParamInterface<TraditionalCase> {};

TEST_P(TraditionalStateTest, BoxTopHeightAndColours) {
  const TraditionalCase& c = GetParam();
  auto& r = Use<KestovaTabBarRendererTraditional>(400, 30);
  const fw::Color green = fw::Color::RGB(0, 128, 0);
  if (c.ownBorder) {
    r.Style->ItemBorderColorSelected = Group(green);
    r.Style->ItemBorderColorHover = Group(green);
  }
  auto tab = FixedTab(80);
  bar->Add(tab);
  bar->Add(FixedTab(80));
  // When the tab is not the selected one its neighbour is, so the cases differ only in the state
  // of the painted tab and not in whether the bar has a selection.
  bar->SelectedItem(c.selected ? tab : bar->ItemAt(1));
  bar->HoverItem(c.hover ? tab : nullptr);
  auto p = r.PaintItem(bar, tab);
  // Samples x 40, the middle of the 80 points, far from the box's sides, so only the horizontal
  // edges and the fill can show.
  auto expect = [&](double y, const std::optional<fw::Color>& colour) {
    const QRgb px = Px(p, 40, y);
    if (colour)
      EXPECT_EQ(px, Rgb(*colour)) << "y " << y;
    else
      EXPECT_TRUE(Clear(px)) << "y " << y;
  };
  expect(0.5, c.at0);
  expect(2.5, c.at2);
  expect(15, c.at15);
  expect(29.5, c.at29);
}

const fw::Color kGreen = fw::Color::RGB(0, 128, 0);
// Selected or hovered tabs reach the top row unless the style gives a border colour: then the top
// row is clear and the border is found at 2.5. The selected box is open at the bottom in both
// cases, the hovered one only with its own border. When both states hold, the selected colours are
// used.
INSTANTIATE_TEST_SUITE_P(
    States, TraditionalStateTest,
    Values(TraditionalCase{"Normal", false, false, false, std::nullopt, kDark, kLight, kDark},
           TraditionalCase{"Selected", true, false, false, kDark, kAccent, kAccent, kAccent},
           TraditionalCase{"SelectedWithBorder", true, false, true, std::nullopt, kGreen, kAccent, kAccent},
           TraditionalCase{"Hovered", false, true, false, kDark, HoverAccent(), HoverAccent(), kDark},
           TraditionalCase{"HoveredWithBorder", false, true, true, std::nullopt, kGreen, HoverAccent(), HoverAccent()},
           TraditionalCase{"SelectedWinsOverHover", true, true, false, kDark, kAccent, kAccent, kAccent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, TraditionalNormalTabInTheDarkAppearance) {
  auto& r = Use<KestovaTabBarRendererTraditional>(400, 30);
  auto tab = FixedTab(80);
  bar->Add(tab);
  // Made after the bar has opened in the light appearance, so the colours must be chosen while
  // painting and not once at the start.
  Appearance dark(true);
  ASSERT_TRUE(fw::Color::IsDarkMode());
  auto p = r.PaintItem(bar, tab);
  EXPECT_EQ(Px(p, 40, 15), Rgb(kDark));
  EXPECT_EQ(Px(p, 40, 2.5), Rgb(kLight));
  EXPECT_EQ(Px(p, 40, 29.5), Rgb(kLight));
}

// ---- What every look shares ------------------------------------------------------------

struct Look {
  const char* name;
  // A factory instead of a renderer, so that each test gets its own and the style changes of one
  // test cannot reach another.
  std::function<fw::Ref<KestovaTabBarRenderer>()> make;
  bool selectedWinsOverHover = false;
};

// The lambda returns the common base type, so looks of different classes fit in one array.
template <typename R>
Look MakeLook(const char* name, bool selectedWins = false) {
  return Look{name, [] { return fw::Ref<KestovaTabBarRenderer>(fw::New<R>()); }, selectedWins};
}

// The order matters, as the pixel table further down picks its looks from here by index.
const Look kLooks[] = {MakeLook<KestovaTabBarRendererEdge>("Edge"),
                       MakeLook<KestovaTabBarRendererBubble>("Bubble"),
                       MakeLook<KestovaTabBarRendererStackedIcon>("StackedIcon"),
                       MakeLook<KestovaTabBarRendererOverlined>("Overlined"),
                       MakeLook<KestovaTabBarRendererUnderlined>("Underlined"),
                       MakeLook<KestovaTabBarRendererTicked>("Ticked"),
                       MakeLook<KestovaTabBarRendererTraditional>("Traditional", true)};

class LookTest : public RendererTest, public WithParamInterface<Look> {
 protected:
  // Does the same as Use, for a look known only at run time. Here too the bar alone keeps the
  // renderer alive once this returns.
  KestovaTabBarRenderer& UseLook(int width, int height) {
    MakeBar(width, height);
    auto renderer = GetParam().make();
    bar->Renderer(renderer);
    OpenAndSettle();
    return *renderer;
  }
};

// A hovered tab that is also selected paints as hovered only (as selected
// only in the Traditional look).
TEST_P(LookTest, HoverBeatsSelected) {
  auto& r = UseLook(400, 40);
  auto tab = Full("Caption", true, false);
  auto other = Tab("Other");
  bar->Add(tab);
  bar->Add(other);
  auto paint = [&](bool hover, bool selected) {
    bar->HoverItem(hover ? tab : nullptr);
    // The other tab takes the selection when this one has none, so the bar has a selected tab in
    // all three pictures.
    bar->SelectedItem(selected ? tab : other);
    return r.PaintItem(bar, tab)->ToQImage();
  };
  const QImage both = paint(true, true);
  const QImage winner = GetParam().selectedWinsOverHover ? paint(false, true) : paint(true, false);
  const QImage loser = GetParam().selectedWinsOverHover ? paint(true, false) : paint(false, true);
  EXPECT_EQ(both, winner);
  // Shows that the two states do look different. Without this, a look that ignored both would pass
  // the comparison above.
  EXPECT_NE(both, loser);
}

// An item's own style replaces the renderer's whole (a style without
// colours gives the built-in ones), while its close button keeps the
// renderer style's colours.
TEST_P(LookTest, AnItemStyleReplacesTheRendererStyleButNotTheCloseButtons) {
  auto& r = UseLook(400, 40);
  auto tab = Full("Caption", false, true);
  bar->Add(tab);
  const QImage plain = r.PaintItem(bar, tab)->ToQImage();
  r.Style->ItemForegroundColor = Group(fw::Color::RGB(0, 128, 0));
  r.Style->ItemBackgroundColor = Group(fw::Color::RGB(0, 0, 128));
  r.Style->ItemBorderColor = Group(fw::Color::RGB(128, 0, 0));
  // One of the three colours is enough to change the picture. The Ticked look, for one, shows
  // neither fill nor border on a tab at rest, so there it is the caption that changes.
  EXPECT_NE(plain, r.PaintItem(bar, tab)->ToQImage());
  // The item's style is empty, yet it is not filled up from the renderer's: the green, blue and
  // red set above disappear and the built-in colours return.
  tab->Style(fw::New<KestovaTabBarStyle>());
  EXPECT_EQ(plain, r.PaintItem(bar, tab)->ToQImage());
  r.Style->ItemCloseButtonForegroundColor = Group(fw::Color::RGB(255, 0, 255));
  EXPECT_NE(plain, r.PaintItem(bar, tab)->ToQImage());
}

// The renderer must be able to paint with no style at all. The result is compared pixel by pixel
// with that of an untouched style, so nil and empty have to mean the same.
TEST_P(LookTest, ANilStylePaintsWithTheDefaults) {
  auto& r = UseLook(400, 40);
  bar->Add(Full("Caption", true, true));
  const QImage before = Render(bar, 1);
  r.Style = nullptr;
  EXPECT_EQ(before, Render(bar, 1));
  EXPECT_TRUE(caught_.messages.empty());
}

TEST_P(LookTest, NumbersAtTheirLimitsPaintSoundly) {
  auto& r = UseLook(400, 40);
  // The tabs stay on the bar, so each paint below meets all three widths at once. The large
  // numbers test that a percent of the bar's width is worked out without overflow.
  for (int64_t w : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t(0)}) {
    auto tab = Full("x", true, true);
    tab->WidthType(WidthTypes::Percent);
    tab->Width(w);
    bar->Add(tab);
  }
  for (int64_t size : {std::numeric_limits<int64_t>::min(), int64_t(-1), int64_t(0), std::numeric_limits<int64_t>::max()}) {
    r.IconSize = size;
    Render(bar, 1);
  }
  // Back to a usual size, so that the heights below are tried on their own. At 0 to 16 some looks
  // have no height left for a tab and return nil, which the bar has to bear while painting.
  r.IconSize = 16;
  for (int height : {0, 1, 8, 16}) {
    bar->Height(height);
    Render(bar, 2);
  }
  bar->OverflowType(Overflow(std::numeric_limits<int64_t>::min()));
  EXPECT_FALSE(r.PaintOverflowLeft(*bar, false, false));
  EXPECT_TRUE(caught_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Looks, LookTest, ValuesIn(kLooks), [](const auto& info) { return std::string(info.param.name); });

// Every look on a bar, at scale factors 1 and 2 in both appearances: the
// bar's background right of the tabs, the selected tab's marking (its fill
// or its line) and the caption colour of a normal tab.
struct LookPixels {
  // A copy of the table's entry, from which the test makes its own renderer.
  Look look;
  // Where the selected tab (the second, 100 wide) shows the accent,
  // relative to its bounds.
  double markX, markY;
  bool baseBackground;  // the base look's darkened background
  // The normal tab's caption: true when it is the complement of the plain
  // face (black or white), false when the plain text colour.
  bool complementCaption;
};

// Copies entries of kLooks, so that array must be defined above it in the same file, as such
// objects are set up in order of definition. The marks at 46 hit an underline that covers 44 to 48
// of the bar, the one at 1 hits the overline, and the others lie in the tab's fill.
const LookPixels kLookPixels[] = {
    {kLooks[0], 50, 30, true, true},    {kLooks[1], 50, 20, false, false}, {kLooks[2], 50, 20, false, true},
    {kLooks[3], 50, 1, false, false},   {kLooks[4], 50, 46, false, false}, {kLooks[5], 50, 46, false, false},
    {kLooks[6], 50, 30, true, true},
};

class LookPaintTest : public RendererTest, public WithParamInterface<std::tuple<LookPixels, double, bool>> {};

TEST_P(LookPaintTest, BackgroundMarkingAndCaption) {
  const auto& [c, scale, dark] = GetParam();
  MakeBar(400, 48);
  auto renderer = c.look.make();
  // Large and bold letters have stems wide enough to cover whole pixels, also at scale 1. In thin
  // text every pixel might be blended with the face, and the true colour could not be read.
  renderer->Style->TextSize = 22;
  renderer->Style->TextBold = true;
  bar->Renderer(renderer);
  auto caption = Tab("HIH");
  auto selected = FixedTab(100, " ");  // a caption, or the stacked look hides it
  bar->Add(caption);
  bar->Add(selected);
  OpenAndSettle();
  bar->SelectedItem(selected);
  // Set only after the bar is open and before the picture is made. It lasts to the end of the test
  // and then puts the palette back.
  Appearance appearance(dark);
  const QImage image = Render(bar, scale);
  ASSERT_EQ(fw::Color::IsDarkMode(), dark);
  const fw::Color plainFace = dark ? kDark : kLight;
  // The base background is darkened from the dark colour or from a gray by appearance, while the
  // other looks use the same face as a plain tab.
  const fw::Color background =
      c.baseBackground ? KestovaColors::Darken(dark ? kDark : fw::Color::RGB(73, 80, 87), 5) : plainFace;
  EXPECT_EQ(PixelAt(image, 396, 24), Rgb(background));
  ASSERT_TRUE(selected->bounds);
  const fw::Rect mark = *selected->bounds;
  EXPECT_EQ(PixelAt(image, mark.Left + c.markX, mark.Top + c.markY), Rgb(kAccent));
  // The caption's ink: the pixel farthest from the plain face.
  const fw::Rect tab = *caption->bounds;
  // Starts from the face itself, at distance 0, so any pixel that differs replaces it. If no
  // caption were drawn, the ink would stay the face's colour and the checks below would fail.
  QRgb ink = Rgb(plainFace);
  auto distance = [&](QRgb p) {
    return std::abs(qRed(p) - plainFace.Red()) + std::abs(qGreen(p) - plainFace.Green()) +
           std::abs(qBlue(p) - plainFace.Blue());
  };
  // The inset of 8 and 6 points keeps borders, lines and the neighbouring tab out of the search,
  // as their colours could be farther from the face than the caption's.
  for (double x = tab.Left + 8; x < tab.Right() - 8; x += 0.5)
    for (double y = tab.Top + 6; y < tab.Bottom() - 6; y += 0.5)
      if (distance(PixelAt(image, x, y)) > distance(ink)) ink = PixelAt(image, x, y);
  const fw::Color expected =
      c.complementCaption ? (dark ? fw::Color::RGB(255, 255, 255) : fw::Color::RGB(0, 0, 0)) : (dark ? kLight : kDark);
  // The tolerance of 6 allows for a stem that is not fully covered at its darkest pixel.
  EXPECT_NEAR(qRed(ink), expected.Red(), 6);
  EXPECT_NEAR(qGreen(ink), expected.Green(), 6);
  EXPECT_NEAR(qBlue(ink), expected.Blue(), 6);
}

// Seven looks, two scale factors and two appearances give 28 tests, with names such as
// EdgeAt1Light or BubbleAt2Dark.
INSTANTIATE_TEST_SUITE_P(Looks, LookPaintTest, Combine(ValuesIn(kLookPixels), Values(1.0, 2.0), Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).look.name) +
                                  (std::get<1>(info.param) == 1.0 ? "At1" : "At2") +
                                  (std::get<2>(info.param) ? "Dark" : "Light");
                         });
