/*
 * Draws tabs with rounded shoulders and outward-curving feet. PaintItem leaves the layout to
 * paintRowTab, whose callback builds the outline with getTabShape and has paintOutlinedFace paint
 * it.
 */
#include "controls/tabbar/KestovaTabBarRendererEdge.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Shapes.h"

std::optional<fw::Point> KestovaTabBarRendererEdge::CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                                  const KestovaTabBar&) const {
  return fw::Point(point.X + 3, point.Y);
}

fw::Ref<fw::Picture> KestovaTabBarRendererEdge::PaintItem(const KestovaTabBar* bar, const ItemRef& item) const {
  RowMetrics m;
  m.inset = 14;
  m.margin = 6;
  return paintRowTab(bar, item, m, [&](fw::Graphics& g, const TabContent& c) {
    // Built inside the callback, because the tab's final size is read from its graphics.
    return paintOutlinedFace(g, c, getTabShape(g.Width(), g.Height()));
  });
}

fw::Ref<fw::FigureShape> KestovaTabBarRendererEdge::getTabShape(double w, double h) const {
  auto shape = fw::New<fw::FigureShape>();
  fw::FigureShape& s = *shape;
  // The closing strip lies below the picture, so no bottom border shows.
  addLine(s, 0, h, 0, h + 5);
  addLine(s, 0, h + 5, w, h + 5);
  addLine(s, w, h + 5, w, h);
  // Each segment starts where the last ended. At w 100 this foot runs from (100, h) to (94, h -
  // 6), pulled towards (94, h), which makes it concave.
  addCurve(s, w, h, w - 6, h - 6, w - 6, h);
  addLine(s, w - 6, h - 6, w - 6, 6);
  addCurve(s, w - 6, 6, w - 12, 0, w - 6, 0);
  addLine(s, w - 12, 0, 12, 0);
  addCurve(s, 12, 0, 6, 6, 6, 0);
  addLine(s, 6, 6, 6, h - 6);
  addCurve(s, 6, h - 6, 0, h, 6, h);
  return shape;
}
