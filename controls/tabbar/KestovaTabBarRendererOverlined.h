#pragma once
// KestovaTabBarRendererOverlined: a flat look. Tabs sit edge to edge on a
// plain background with no outline and no shadow; each shows its state by
// its fill (clear by default), its caption colour and a line 4 points thick
// along its top edge: the accent on the selected tab, lightened on the
// hovered one, clear on the others unless the style's ItemBorderColor
// gives one.

#include "controls/tabbar/KestovaTabBarRenderer.h"

class KestovaTabBarRendererOverlined : public KestovaTabBarRenderer {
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
  // Insets of 8; the caption shows while it starts inside the tab.
  fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const override;
};
