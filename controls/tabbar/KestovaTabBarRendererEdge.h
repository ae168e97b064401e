#pragma once
// KestovaTabBarRendererEdge: tabs standing on the bar's bottom edge, each a
// body with rounded top corners and straight sides whose feet sweep out in
// concave curves to the bottom corners. Neighbours overlap by 10 points as
// in the base look (the inherited offsets), so their feet cross; the state
// colours, shadow, background, border and overflow pictures are the base
// look's. The drop marker sits 3 points right of the bar's place.

#include "controls/tabbar/KestovaTabBarRenderer.h"

class KestovaTabBarRendererEdge : public KestovaTabBarRenderer {
 public:
  std::optional<fw::Point> CalculateDropIndicatorOffsets(const fw::Point& point,
                                                         const KestovaTabBar& bar) const override;
  // Insets of 14 (caption kept 12 from the right, the close button 6).
  fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const override;

  // The Edge outline for a picture width x height points: a body from x 6
  // to width - 6 with top corners of 6, feet curving 6 x 6 out to the
  // bottom corners, closed 5 points below the picture.
  fw::Ref<fw::FigureShape> getTabShape(double width, double height) const;
};
