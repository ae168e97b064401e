/*
 * Places and paints tabs as separate pills on a rounded bar. The paint methods set the sizes and
 * colours of this look and pass them to shared painters: PaintItem gives paintRowTab its metrics
 * and two callbacks, while the background and the border both take their corners from cornerArc,
 * so their outlines match. The fixed 4 in CalculateTabOffsets is half of the heightCut of 8 in
 * PaintItem; changing one alone would leave the pills off the bar's middle.
 */
#include "controls/tabbar/KestovaTabBarRendererBubble.h"

#include "controls/tabbar/KestovaTabBar.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <cmath>

std::optional<fw::Point> KestovaTabBarRendererBubble::CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                                    const KestovaTabBar&) const {
  return point;
}

fw::Point KestovaTabBarRendererBubble::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                           const ItemRef&, int64_t index) const {
  // The incoming Y is dropped. Only index 0 is shifted right, because the later points already
  // follow on from the shifted first tab.
  return fw::Point(index == 0 ? point.X + 4 : point.X, 4);
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRendererBubble::ItemShadowBrush() const { return nullptr; }

double KestovaTabBarRendererBubble::cornerArc(const fw::Graphics& g) const {
  const double radius = double(style().BorderRadius);
  // A radius of 0 means fully round here, not square: a height of 30.5 gives an arc of 30.
  return radius == 0 ? std::trunc(g.Height()) : radius;
}

void KestovaTabBarRendererBubble::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  paintPlainBackground(g, cornerArc(g));
}

void KestovaTabBarRendererBubble::PaintBorder(const KestovaTabBar&, fw::Graphics& g) const {
  paintFrameBorder(g, cornerArc(g));
}

fw::Ref<fw::Picture> KestovaTabBarRendererBubble::PaintDropIndicator(const KestovaTabBar& bar) const {
  auto picture = newPicture(bar, 12, bar.Height());
  fw::Graphics& g = picture->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(pick(style().DropIndicatorColor, fw::Color::RGB(111, 66, 193)));
  // Centred by height: with W 12 and H 30 the disc spans y 9 to 21.
  g.FillOval(0, (H - W) / 2, W, W);
  g.PenSize(bar.ScaleFactor());
  const double s = g.PenSize();
  // Half a pen left of the middle: W 12 and a pen of 2 give x 5.
  g.DrawLine((W - s) / 2, 0, (W - s) / 2, H);
  return picture;
}

fw::Ref<fw::Picture> KestovaTabBarRendererBubble::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  RowMetrics m;
  m.inset = 8;
  m.heightCut = 8;
  auto face = [](fw::Graphics& g, const TabContent& c) {
    const StateGroups groups = groupsFor(*c.style, c.isHover, c.isSelected);
    const bool marked = c.isHover || c.isSelected;
    // Hover is tested first, so a tab both hovered and selected takes the hover accent; a fill
    // from the style replaces either.
    const fw::Color fill = pick(groups.fill, c.isHover ? hoverAccent() : c.isSelected ? kAccent : kClear);
    g.DrawingColor(fill);
    g.FillRoundRectangle(0, 0, g.Width(), g.Height(), g.Height(), g.Height());
    // A marked tab's caption reads on its fill; a plain one's on the bar.
    return pick(groups.text, marked ? KestovaColors::ComplementReadable(fill) : plainText());
  };
  auto disc = [this](const KestovaTabBar& b, bool isHover, bool isSelected) {
    return paintCloseButton(b, isHover, isSelected, true);
  };
  return paintRowTab(bar, item, m, face, disc);
}

fw::Ref<fw::Picture> KestovaTabBarRendererBubble::PaintOverflowLeft(const KestovaTabBar& bar, bool isHover,
                                                                    bool isPressed) const {
  return paintOverflow(bar, isHover, isPressed, true, true);
}

fw::Ref<fw::Picture> KestovaTabBarRendererBubble::PaintOverflowRight(const KestovaTabBar& bar, bool isHover,
                                                                     bool isPressed) const {
  return paintOverflow(bar, isHover, isPressed, false, true);
}
