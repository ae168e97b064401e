// The gradient slider of one colour channel.
//
// Sections: 1. value from the pointer, 2. drawing, 3. input.

#include "controls/colorpicker/KestovaGradientSlider.h"

#include "controls/colorpicker/KestovaColorPickerDrawing.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <algorithm>

KestovaGradientSlider::KestovaGradientSlider() {
  Withhold(fw::ControlEvents::ContextualMenu | fw::ControlEvents::Focus | fw::ControlEvents::Keys |
           fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseMove | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit |
           fw::ControlEvents::MouseWheel);
}

KestovaGradientSlider::~KestovaGradientSlider() = default;

// ---------------------------------------------------------------------------
// 1. Value from the pointer
// ---------------------------------------------------------------------------

int64_t KestovaGradientSlider::ValueFromX(double x, int width) {
  if (width <= 0) return 0;
  x = std::clamp(x, 0.0, double(width));
  // 255.5 so that x = 0 gives 0 and x = width gives 255.
  return fw::TruncToInt64(255.5 / width * x);
}

double KestovaGradientSlider::clampX(double x) const { return std::clamp(x, 0.0, double(std::max(0, Width()))); }

// ---------------------------------------------------------------------------
// 2. Drawing
// ---------------------------------------------------------------------------

namespace {

// White with grey squares 5 points wide, the top-left one white. The
// square is at least one pixel, so a tiny scale factor cannot stall it.
void sliderCheckerboard(fw::Graphics& g, int W, int H, double scale) {
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, W, H);
  g.DrawingColor(fw::Color::RGB(128, 128, 128));
  const int c = std::max(1, fw::TruncToInt(5 * scale));
  int column = 0;
  for (int x = 0; x <= W + c; x += c, ++column) {
    int row = 0;
    for (int y = 0; y <= H + c; y += c, ++row) {
      if ((column + row) % 2 == 1) g.FillRectangle(x, y, c, c);
    }
  }
}

}  // namespace

fw::Ref<fw::Picture> KestovaGradientSlider::Repaint() const {
  const double scale = ScaleFactor();
  const int W = fw::TruncToInt(Width() * scale);
  const int H = fw::TruncToInt(Height() * scale);
  // The whole slider, or the part in view of one too wide for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  auto buffer = area.NewPicture();
  if (!buffer) return {};  // a buffer of no pixels is not painted
  fw::Graphics& g = buffer->Graphics();
  sliderCheckerboard(g, W, H, scale);
  KestovaColorPickerDrawing::Gradient(g, colorRight_, colorLeft_, false, W, area.x, area.x + area.width);
  // A value set by code may be any number: the marker's lines are placed
  // in real numbers (one far outside is simply not seen).
  const double p = fw::TruncToInt(W / 255.5 * double(value_));
  const int w = fw::TruncToInt(2 * scale);
  g.PenSize(w);
  g.DrawingColor(sliderColor_);
  g.DrawLine(p - w, 0, p - w, H);
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.DrawLine(p, 0, p, H);
  g.DrawingColor(sliderColor_);
  g.DrawLine(p + w, 0, p + w, H);
  // Outlines wider than the control: only their top and bottom edges show.
  g.PenSize(1);
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.DrawRectangle(-w / 2.0, 0, W + w, H);
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.DrawRectangle(-w / 2.0, w / 2.0, W + w, H - w);
  return buffer;
}

void KestovaGradientSlider::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& buffer = picture_.Make(*this, [&] { return Repaint(); });
  if (buffer) picture_.Draw(g);
}

// ---------------------------------------------------------------------------
// 3. Input
// ---------------------------------------------------------------------------

bool KestovaGradientSlider::onMouseDown(double x, double y) {
  lastX_ = clampX(x);
  lastY_ = y;
  value_ = ValueFromX(lastX_, Width());
  invalidate(KestovaSuite::Dirty::Picture);
  ValueChange(value_);
  if (fw::Closed(this)) return true;
  mouseDownTicks_ = fw::System::Ticks();
  return true;
}

void KestovaGradientSlider::onMouseDrag(double x, double y) {
  const double cx = clampX(x);
  // The tick gate and the position test are the throttle; the event loop
  // is never put to sleep.
  if (fw::System::Ticks() - mouseDownTicks_ < 10) return;
  if (cx == lastX_ && y == lastY_) return;
  lastX_ = cx;
  lastY_ = y;
  if (!(y > 0 && y < Height())) return;
  value_ = ValueFromX(cx, Width());
  invalidate(KestovaSuite::Dirty::Picture);
  ValueChange(value_);
}

void KestovaGradientSlider::onMouseUp(double, double) { invalidate(KestovaSuite::Dirty::Repaint); }
