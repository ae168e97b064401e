#pragma once
// KestovaTabBarRendererTicked: flat tabs edge to edge on a plain
// background, with no fill of their own (whatever the style says) and no
// shadow. The hovered and the selected tab carry a marker in the accent
// (lightened for hover) or the style's ItemBorderColorHover and
// ItemBorderColorSelected: a tick hanging from the middle of the top edge
// and a line 4 points thick along the bottom edge.

#include "controls/tabbar/KestovaTabBarRenderer.h"

class KestovaTabBarRendererTicked : public KestovaTabBarRenderer {
 public:
  // The given point itself.
  std::optional<fw::Point> CalculateDropIndicatorOffsets(const fw::Point& point,
                                                         const KestovaTabBar& bar) const override;
  // The given point itself, for every tab.
  fw::Point CalculateTabOffsets(const fw::Point& point, const KestovaTabBar& bar, const ItemRef& item,
                                int64_t index) const override;
  // None.
  fw::Ref<fw::ShadowBrush> ItemShadowBrush() const override;
  // 212529 or F8F9FA (not darkened), or the style's BackgroundColor.
  void PaintBackground(const KestovaTabBar& bar, fw::Graphics& g) const override;
  // Insets of 8; the tick is centred, so a tab under 30 points clips it.
  fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const override;

 private:
  // The tick, 30 points wide: (0, 0)-(10, 5), a curve to (20, 5) through
  // the control point (15, 10), (20, 5)-(30, 0); filled, it closes along
  // its top edge.
  static fw::Ref<fw::FigureShape> getPointShape();
};
