#pragma once
// KestovaTabBarRendererBubble: a row of pills on a rounded bar. Tabs are
// 8 points lower than the bar, 4 points down, the first 4 points in and
// each next one where the last ends; they cast no shadow and have no
// outline. The hovered and the selected tab are filled with the accent
// (lightened for hover); the others are clear unless the style fills them.
// A tab's close button is a disc; the overflow buttons are circles 20
// points across (OverflowBorderRadius plays no part); the drop marker is a
// disc 12 across with a line through it.

#include "controls/tabbar/KestovaTabBarRenderer.h"

class KestovaTabBarRendererBubble : public KestovaTabBarRenderer {
 public:
  // The given point itself.
  std::optional<fw::Point> CalculateDropIndicatorOffsets(const fw::Point& point,
                                                         const KestovaTabBar& bar) const override;
  // (x + 4, 4) for the first tab, (x, 4) for the others.
  fw::Point CalculateTabOffsets(const fw::Point& point, const KestovaTabBar& bar, const ItemRef& item,
                                int64_t index) const override;
  // None.
  fw::Ref<fw::ShadowBrush> ItemShadowBrush() const override;
  // Corner arcs of BorderRadius, or of the bar's height when that is 0.
  void PaintBackground(const KestovaTabBar& bar, fw::Graphics& g) const override;
  void PaintBorder(const KestovaTabBar& bar, fw::Graphics& g) const override;
  fw::Ref<fw::Picture> PaintDropIndicator(const KestovaTabBar& bar) const override;
  // Nil on a bar 8 points high or lower, which leaves no room for a pill.
  fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const override;
  fw::Ref<fw::Picture> PaintOverflowLeft(const KestovaTabBar& bar, bool isHover, bool isPressed) const override;
  fw::Ref<fw::Picture> PaintOverflowRight(const KestovaTabBar& bar, bool isHover, bool isPressed) const override;

 private:
  double cornerArc(const fw::Graphics& g) const;
};
