#pragma once
// KestovaTabBarRendererTraditional: the classic folder tab. Each tab is a
// square-cornered box with a one-point outline; neighbours overlap by one
// point so they share their border line, and no tab casts a shadow. The
// selected tab (which wins over hover here) stands two points taller and
// open at the bottom, in the accent; the hovered tab takes the lightened
// accent. The background, border and overflow pictures are the base look's.

#include "controls/tabbar/KestovaTabBarRenderer.h"

class KestovaTabBarRendererTraditional : public KestovaTabBarRenderer {
 public:
  // The given point itself.
  std::optional<fw::Point> CalculateDropIndicatorOffsets(const fw::Point& point,
                                                         const KestovaTabBar& bar) const override;
  // The given point for index 0 (or below), else one point to its left.
  fw::Point CalculateTabOffsets(const fw::Point& point, const KestovaTabBar& bar, const ItemRef& item,
                                int64_t index) const override;
  // None.
  fw::Ref<fw::ShadowBrush> ItemShadowBrush() const override;
  // Insets of 8. A normal box runs from y 2 to the bottom row; a marked one
  // from y 0, or 2 when the style gives its border colour.
  fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const override;
};
