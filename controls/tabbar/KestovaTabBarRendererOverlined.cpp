/*
 * Paints flat, edge-to-edge tabs with their state line at the top; the points it is given pass
 * through unchanged, and paintRowTab does the row layout.
 */
#include "controls/tabbar/KestovaTabBarRendererOverlined.h"

#include "framework/graphics/Graphics.h"

std::optional<fw::Point> KestovaTabBarRendererOverlined::CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                                       const KestovaTabBar&) const {
  return point;
}

fw::Point KestovaTabBarRendererOverlined::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                              const ItemRef&, int64_t) const {
  return point;
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRendererOverlined::ItemShadowBrush() const { return nullptr; }

void KestovaTabBarRendererOverlined::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  paintPlainBackground(g, double(style().BorderRadius));
}

fw::Ref<fw::Picture> KestovaTabBarRendererOverlined::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  // The 0 is the y of the state line, so it hugs the top edge. The callback's result is the
  // caption colour.
  return paintRowTab(bar, item, RowMetrics{},
                     [](fw::Graphics& g, const TabContent& c) { return paintFlatFace(g, c, 0); });
}
