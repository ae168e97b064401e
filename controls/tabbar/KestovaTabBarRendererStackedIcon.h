#pragma once
// KestovaTabBarRendererStackedIcon: each tab stacks its icon above its
// caption, both centred in one column that starts 8 points in; the close
// button, if any, stands right of the column. Tabs are inset 8 points from
// the bar's top and bottom and stand 4 points apart, each a rounded face
// (corners a quarter of its height) that only the hovered and the selected
// tab fill by default; no outline and no shadow, on a plain background.

#include "controls/tabbar/KestovaTabBarRenderer.h"

class KestovaTabBarRendererStackedIcon : public KestovaTabBarRenderer {
 public:
  // 2 points left of the bar's place, in the gap before the tab.
  std::optional<fw::Point> CalculateDropIndicatorOffsets(const fw::Point& point,
                                                         const KestovaTabBar& bar) const override;
  // (x + 4, y + 8) for every tab.
  fw::Point CalculateTabOffsets(const fw::Point& point, const KestovaTabBar& bar, const ItemRef& item,
                                int64_t index) const override;
  // None.
  fw::Ref<fw::ShadowBrush> ItemShadowBrush() const override;
  // 212529 or F8F9FA (not darkened), or the style's BackgroundColor.
  void PaintBackground(const KestovaTabBar& bar, fw::Graphics& g) const override;
  // Nil for a tab with neither icon nor caption, and on a bar 16 points
  // high or lower.
  fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const override;
};
