/*
 * The setters store a value and ask for a repaint only when it differs from the one held; painting
 * reads the stored values afresh. The fill is drawn first and the border over its edge, as one
 * outline for rounded corners or as four bands for square ones.
 */
#include "framework/ui/DesktopRectangle.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"

#include <algorithm>

namespace fw {

DesktopRectangle::DesktopRectangle() : fillColor_(New<ColorGroup>(Color::RGB(255, 255, 255))) {
  Width(100);
  Height(100);
}

DesktopRectangle::~DesktopRectangle() = default;

void DesktopRectangle::BorderThickness(double points) {
  if (points == borderThickness_) return;
  borderThickness_ = points;
  update();
}

void DesktopRectangle::CornerSize(double points) {
  if (points == cornerSize_) return;
  cornerSize_ = points;
  update();
}

void DesktopRectangle::BorderColor(Color color) {
  if (color == borderColor_) return;
  borderColor_ = color;
  update();
}

void DesktopRectangle::FillColor(Ref<ColorGroup> color) {
  if (color == fillColor_) return;
  fillColor_ = std::move(color);
  update();
}

void DesktopRectangle::FillColor(Color color) { FillColor(New<ColorGroup>(color)); }

void DesktopRectangle::paintSurface(Graphics& g, const std::vector<Rect>&) {
  const double w = g.Width(), h = g.Height();
  if (fillColor_) {
    g.DrawingColor(fillColor_->Value());
    g.FillRoundRectangle(0, 0, w, h, cornerSize_, cornerSize_);
  }
  // A negative thickness counts as no border; the fill is already drawn by now.
  if (borderThickness_ <= 0) return;
  g.DrawingColor(borderColor_);
  if (cornerSize_ > 0) {
    g.PenSize(borderThickness_);
    g.DrawRoundRectangle(0, 0, w, h, cornerSize_, cornerSize_);
    return;
  }
  // Square corners: four bands, so every corner pixel is the border's
  // whole (a stroked outline leaves its closing corner partly covered).
  const double t = std::min(borderThickness_, std::min(w, h) / 2);
  g.FillRectangle(0, 0, w, t);
  g.FillRectangle(0, h - t, w, t);
  // The side bands run between the top and bottom ones, so no corner is painted twice, which would
  // show with a translucent border colour.
  g.FillRectangle(0, t, t, h - 2 * t);
  g.FillRectangle(w - t, t, t, h - 2 * t);
}

}  // namespace fw
