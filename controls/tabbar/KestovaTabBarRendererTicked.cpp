/*
 * Paints flat tabs that show hover and selection by a tick and a bottom line instead of a fill.
 * PaintItem hands paintRowTab a callback that draws these markers and returns the caption colour.
 */
#include "controls/tabbar/KestovaTabBarRendererTicked.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Shapes.h"

std::optional<fw::Point> KestovaTabBarRendererTicked::CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                                    const KestovaTabBar&) const {
  return point;
}

fw::Point KestovaTabBarRendererTicked::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                           const ItemRef&, int64_t) const {
  return point;
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRendererTicked::ItemShadowBrush() const { return nullptr; }

void KestovaTabBarRendererTicked::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  paintPlainBackground(g, double(style().BorderRadius));
}

fw::Ref<fw::FigureShape> KestovaTabBarRendererTicked::getPointShape() {
  auto shape = fw::New<fw::FigureShape>();
  addLine(*shape, 0, 0, 10, 5);
  addCurve(*shape, 10, 5, 20, 5, 15, 10);
  addLine(*shape, 20, 5, 30, 0);
  return shape;
}

fw::Ref<fw::Picture> KestovaTabBarRendererTicked::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  auto face = [](fw::Graphics& g, const TabContent& c) {
    // No fill, and the normal border group plays no part.
    const StateGroups groups = groupsFor(*c.style, c.isHover, c.isSelected);
    const fw::Color text = pick(groups.text, plainText());
    // The caption colour is settled before this exit, since a plain tab needs it too but gets no
    // marker.
    if (!c.isHover && !c.isSelected) return text;
    const fw::Color marker = pick(groups.border, c.isHover ? hoverAccent() : kAccent);
    // A new shape for each paint, so setting its fill colour touches no other tab's tick.
    auto tick = getPointShape();
    tick->FillColor(marker);
    // A tab 100 wide puts the tick at x 35; one 20 wide puts it at -5.
    g.DrawObject(tick, (g.Width() - 30) / 2, 0);
    g.DrawingColor(marker);
    g.LineCap(fw::Graphics::LineCapTypes::Square);
    g.PenSize(4);
    // Pulled in by the pen size: on a 100 x 30 tab it runs from (0, 26) to (96, 26).
    g.DrawLine(0, g.Height() - g.PenSize(), g.Width() - g.PenSize(), g.Height() - g.PenSize());
    return text;
  };
  return paintRowTab(bar, item, RowMetrics{}, face);
}
