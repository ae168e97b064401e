/*
 * Paints flat, edge-to-edge tabs with their state line at the bottom; placement leaves the given
 * points unchanged, and paintRowTab does the row layout.
 */
#include "controls/tabbar/KestovaTabBarRendererUnderlined.h"

#include "framework/graphics/Graphics.h"

std::optional<fw::Point> KestovaTabBarRendererUnderlined::CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                                       const KestovaTabBar&) const {
  return point;
}

fw::Point KestovaTabBarRendererUnderlined::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                              const ItemRef&, int64_t) const {
  return point;
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRendererUnderlined::ItemShadowBrush() const { return nullptr; }

void KestovaTabBarRendererUnderlined::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  paintPlainBackground(g, double(style().BorderRadius));
}

fw::Ref<fw::Picture> KestovaTabBarRendererUnderlined::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  // The line's y comes from the picture's own height, so it is worked out in the callback: a tab
  // 30 high gives 26, leaving the last 4 points for the line.
  return paintRowTab(bar, item, RowMetrics{},
                     [](fw::Graphics& g, const TabContent& c) { return paintFlatFace(g, c, g.Height() - 4); });
}
