/*
 * Paints an ellipse from a fill group and a border colour and width. The setters ignore an
 * unchanged value and otherwise store it and ask for a repaint, where paintSurface reads it.
 */
#include "framework/ui/DesktopOval.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"

#include <algorithm>

namespace fw {

DesktopOval::DesktopOval() : fillColor_(New<ColorGroup>(Color::RGB(255, 255, 255))) {
  Width(100);
  Height(100);
}

DesktopOval::~DesktopOval() = default;

void DesktopOval::BorderThickness(double points) {
  if (points == borderThickness_) return;
  borderThickness_ = points;
  update();
}

void DesktopOval::BorderColor(Color color) {
  if (color == borderColor_) return;
  borderColor_ = color;
  update();
}

void DesktopOval::FillColor(Ref<ColorGroup> color) {
  if (color == fillColor_) return;
  fillColor_ = std::move(color);
  update();
}

void DesktopOval::FillColor(Color color) { FillColor(New<ColorGroup>(color)); }

void DesktopOval::paintSurface(Graphics& g, const std::vector<Rect>&) {
  const double w = g.Width(), h = g.Height();
  if (w <= 0 || h <= 0) return;
  if (fillColor_) {
    g.DrawingColor(fillColor_->Value());
    g.FillOval(0, 0, w, h);
  }
  if (borderThickness_ <= 0) return;
  g.DrawingColor(borderColor_);
  // Half the shorter side is the widest pen: in a 100 by 10 control a thickness of 20 is drawn as
  // 5, while BorderThickness still reads 20.
  g.PenSize(std::min(borderThickness_, std::min(w, h) / 2));
  g.DrawOval(0, 0, w, h);
}

}  // namespace fw
