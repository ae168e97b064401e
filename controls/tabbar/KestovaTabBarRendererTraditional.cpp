#include "controls/tabbar/KestovaTabBarRendererTraditional.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"

std::optional<fw::Point> KestovaTabBarRendererTraditional::CalculateDropIndicatorOffsets(
    const fw::Point& point, const KestovaTabBar&) const {
  return point;
}

fw::Point KestovaTabBarRendererTraditional::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                                const ItemRef&, int64_t index) const {
  // One point of overlap, so neighbours share a border line.
  if (index <= 0) return point;
  return fw::Point(point.X - 1, point.Y);
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRendererTraditional::ItemShadowBrush() const { return nullptr; }

fw::Ref<fw::Picture> KestovaTabBarRendererTraditional::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  auto face = [](fw::Graphics& g, const TabContent& c) {
    const double H = g.Height();
    // Selected over hover over normal. The default caption colour reads on
    // the built-in fill, whatever fill the style gives.
    const bool selected = c.isSelected;
    const bool hover = !selected && c.isHover;
    const fw::Color builtIn = selected ? kAccent : hover ? hoverAccent() : plainFace();
    const StateGroups groups = groupsFor(*c.style, hover, selected);
    const fw::Color text = pick(groups.text, KestovaColors::ComplementReadable(builtIn));
    const fw::Color fill = pick(groups.fill, builtIn);
    // The built-in outline is the plain caption colour: 212529 light, F8F9FA dark.
    const fw::Color border = pick(groups.border, plainText());
    // A marked tab without a border colour of its own rises to the top; the
    // selected one reaches 2 points below the picture, open at the bottom.
    double top = 2;
    if (!groups.border && (selected || hover)) top = 0;
    const double height = selected ? H + 2 : hover ? H : H - 2;
    g.DrawingColor(fill);
    g.FillRectangle(0, top, g.Width(), height);
    g.DrawingColor(border);
    g.PenSize(1);
    g.DrawRectangle(0, top, g.Width(), height);
    return text;
  };
  return paintRowTab(bar, item, RowMetrics{}, face);
}
