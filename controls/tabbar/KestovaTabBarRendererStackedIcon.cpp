#include "controls/tabbar/KestovaTabBarRendererStackedIcon.h"

#include "controls/tabbar/KestovaTabBar.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

std::optional<fw::Point> KestovaTabBarRendererStackedIcon::CalculateDropIndicatorOffsets(
    const fw::Point& point, const KestovaTabBar&) const {
  return fw::Point(point.X - 2, point.Y);
}

fw::Point KestovaTabBarRendererStackedIcon::CalculateTabOffsets(const fw::Point& point, const KestovaTabBar&,
                                                                const ItemRef&, int64_t) const {
  return fw::Point(point.X + 4, point.Y + 8);
}

fw::Ref<fw::ShadowBrush> KestovaTabBarRendererStackedIcon::ItemShadowBrush() const { return nullptr; }

void KestovaTabBarRendererStackedIcon::PaintBackground(const KestovaTabBar&, fw::Graphics& g) const {
  paintPlainBackground(g, double(style().BorderRadius));
}

fw::Ref<fw::Picture> KestovaTabBarRendererStackedIcon::PaintItem(const KestovaTabBar* bar,
                                                                 const ItemRef& itemRef) const {
  if (!bar || !itemRef) return nullptr;
  KestovaTabBarItem& item = *itemRef;
  if (!item.Icon() && item.Text().isEmpty()) return nullptr;
  // The caption's height as laid out at its own width.
  const TabContent c = measureTab(*bar, item, {}, true);
  const double iconSize = iconSide();

  // Icon and caption share one column and count as one part.
  const double column = std::max(c.textWidth, c.hasIcon ? iconSize : 0.0);
  double width = column + 16;
  int parts = 1;
  if (c.hasClose) {
    width += iconSize;
    ++parts;
  }
  width += 8.0 * (parts - 1);
  double columnHeight = 0;
  if (c.hasIcon)
    columnHeight = c.textHeight > 0 ? iconSize + 4 + c.textHeight : iconSize;
  else if (c.textHeight > 0)
    columnHeight = c.textHeight;
  if (bar->Height() - 16 <= 0) return nullptr;
  width = fittedWidth(*bar, item, width);

  auto picture = newPicture(*bar, width, double(bar->Height()) - 16);
  fw::Graphics& g = picture->Graphics();
  applyFont(g, *c.style);

  // Hover over selected over normal; a normal face is clear (black in the
  // dark appearance, so its caption reads white there).
  const StateGroups groups = groupsFor(*c.style, c.isHover, c.isSelected);
  const fw::Color clear = isDark() ? kClear : fw::Color::RGB(255, 255, 255, 255);
  const fw::Color face = pick(groups.fill, c.isHover ? hoverAccent() : c.isSelected ? kAccent : clear);
  const fw::Color text = pick(groups.text, KestovaColors::ComplementReadable(face));
  g.DrawingColor(face);
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), g.Height() / 4, g.Height() / 4);
  g.DrawingColor(text);

  // Centred in the column, never closer than 8 to the top.
  double top = std::max(8.0, (g.Height() - columnHeight) / 2);
  if (c.icon) {
    g.DrawPicture(c.icon, 8 + (column - iconSize) / 2, top, iconSize, iconSize, 0, 0, c.icon->Width(),
                  c.icon->Height());
    top += iconSize + 4;
  }
  if (!item.Text().isEmpty()) {
    const double x = 8 + (column - c.textWidth) / 2;
    g.DrawText(item.Text(), x, g.FontAscent() + top, std::min(c.textWidth, width - x), true);
  }
  // Without a close picture the last closeBounds stays as it was.
  if (c.hasClose && c.close) {
    const double start = column > 0 ? 8 + column + 8 : 8;
    const fw::Rect at(std::max(start, g.Width() - iconSize - 8), (g.Height() - iconSize) / 2, iconSize, iconSize);
    placeClose(g, item, c.close, at, width);
  }
  return picture;
}
