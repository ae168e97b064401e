// The colour wheel.
//
// Sections: 1. the wheel picture, 2. composition and hit map, 3. paint,
// 4. input.

#include "controls/colorpicker/KestovaColorWheel.h"

#include "controls/colorpicker/KestovaColorPickerDrawing.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

KestovaColorWheel::KestovaColorWheel() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::Opening | fw::ControlEvents::ScaleFactorChanged);
}

KestovaColorWheel::~KestovaColorWheel() = default;

// ---------------------------------------------------------------------------
// 1. The wheel picture
// ---------------------------------------------------------------------------

namespace {

// The wheel's own constants, kept as the wheel has always drawn them (not
// full-precision pi and sqrt 3), so its colours stay the same.
constexpr double kPi = 3.141592654;
constexpr double kTwoPi = 6.283185308;
constexpr double kTan60 = 1.7320508081158195;

// 65535 * A / (A + B) for one channel in its own frame. Outside the circle
// (or at radius 0) there is no square root to take: the channel is 0.
float channel(int radius, double X, double Y) {
  const double under = double(radius) * radius - Y * Y;
  if (under < 0) return 0;
  const double s = std::sqrt(under);
  const double A = s + X;
  const double sum = s + std::fabs(Y) / kTan60;
  if (!(sum > 0)) return 0;
  return float(65535.0 * A / sum);
}

// The rotated frame of the green and blue channels.
float rotated(int radius, double angle, float distance, double offset) {
  double a = angle - offset;
  if (a < 0) a += kTwoPi;
  const double d = distance;
  double X = std::fabs(d * std::cos(a));
  if (a > 1.570796327 && a < 4.712388981) X = -X;
  const double Y = std::fabs(d * std::sin(a));
  return channel(radius, X, Y);
}

int toChannel(float value) {
  const int v = fw::TruncToInt(value);
  return std::max(0, fw::TruncToInt(v * 255.0 / 65535.0));
}

}  // namespace

KestovaColorWheel::Channels KestovaColorWheel::Sample(int radius, int x, int y) {
  const double d = std::max(std::sqrt(double(x) * x + double(y) * y), 1.0);
  const double a0 = std::asin(std::min(1.0, std::abs(y) / d));
  double a = a0;
  if (x < 0 && y > 0) a = kPi - a0;
  else if (x > 0 && y > 0) a = a0;
  else if (x < 0 && y <= 0) a = kPi + a0;
  else if (x >= 0 && y < 0) a = kTwoPi - a0;
  const float distance = float(d);
  return {toChannel(channel(radius, x, y)), toChannel(rotated(radius, a, distance, 2.0943951026666667)),
          toChannel(rotated(radius, a, distance, 4.1887902053333335))};
}

fw::Ref<fw::Picture> KestovaColorWheel::DrawWheel(int width, int height, double scale) {
  const int n = fw::TruncToInt(std::min(width, height) * scale);
  if (!fw::Picture::Fits(n, n) || !(scale > 0)) return {};
  auto wheel = fw::New<fw::Picture>(n, n);
  fw::Graphics& g = wheel->Graphics();
  g.AntiAliased(false);
  const int R = n / 2;
  // Columns step by the scale factor (every second one at 2); each sample
  // fills a square of that side. Cost: one sample per column and row.
  for (int x = -R; x <= R; x = std::max(x + 1, fw::TruncToInt(x + scale))) {
    for (int y = R; y >= -R; --y) {
      const Channels c = Sample(R, x, y);
      g.DrawingColor(fw::Color::RGB(c.red, c.green, c.blue));  // above 255 saturates
      g.FillRectangle(R + x, R - y, scale, scale);
    }
  }
  auto mask = fw::New<fw::Picture>(n, n, 32);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, 0, n, n);
  mg.DrawingColor(fw::Color::RGB(0, 0, 0));
  mg.FillOval(0, 0, 2 * R, 2 * R);
  wheel->ApplyMask(mask);
  return wheel;
}

// ---------------------------------------------------------------------------
// 2. Composition and hit map
// ---------------------------------------------------------------------------

const KestovaColorWheel::Composition& KestovaColorWheel::composition() const {
  const Composition& c = composition_.Get(*this, [&] { return compose(); });
  // A control too large for a picture is composed where it is in view,
  // which moves without a change of size.
  if (c.area == KestovaSuite::PictureAreaOf(*this)) return c;
  composition_.Drop();
  return composition_.Get(*this, [&] { return compose(); });
}

KestovaColorWheel::Composition KestovaColorWheel::compose() const {
  const double scale = ScaleFactor();
  const int W = fw::TruncToInt(Width() * scale);
  const int H = fw::TruncToInt(Height() * scale);
  Composition c;
  // The whole control, or the part in view of one too large for a picture;
  // drawn on in the control's own pixels.
  c.area = KestovaSuite::PictureAreaOf(*this);
  if (c.area.IsEmpty()) return c;
  c.image = c.area.NewPicture();
  fw::Graphics& g = c.image->Graphics();
  g.DrawingColor(KestovaColors::SystemAware::BackgroundControl());
  g.FillRectangle(0, 0, W, H);
  g.DrawingColor(fw::Color::DarkBevelColor());
  g.DrawRectangle(0, 0, W, H);
  c.map = c.area.NewOpaquePicture();
  fw::Graphics& mg = c.map->Graphics();
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, 0, W, H);
  if (fw::Ref<fw::Picture> wheel = DrawWheel(Width(), Height(), scale)) {
    const double ox = W / 2.0 - wheel->Width() / 2.0;
    const double oy = H / 2.0 - wheel->Height() / 2.0;
    g.DrawPicture(wheel, ox, oy);
    mg.DrawPicture(wheel->CopyMask(), ox, oy);
  }
  return c;
}

bool KestovaColorWheel::inWheel(int bx, int by) const {
  const Composition& c = composition();
  if (!c.map) return false;
  const int x = bx - c.area.x, y = by - c.area.y;
  if (bx <= 0 || by <= 0 || x < 0 || y < 0 || x >= c.map->Width() || y >= c.map->Height()) return false;
  // Only where the disc is fully opaque; its soft rim is grey in the map.
  return c.map->RGBSurface()->Pixel(x, y) == fw::Color::RGB(0, 0, 0);
}

fw::Color KestovaColorWheel::pixelAt(int bx, int by) const {
  const Composition& c = composition();
  return c.image->RGBSurface()->Pixel(bx - c.area.x, by - c.area.y);
}

// ---------------------------------------------------------------------------
// 3. Paint
// ---------------------------------------------------------------------------

void KestovaColorWheel::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Composition& c = composition();
  if (!c.image) return;
  c.area.Draw(g, c.image);
  if (!wheelPosition_ || isMouseDown_) return;
  // The marker: an upright cross 8 points wide in the readable complement
  // of the colour, centred on the last picked point.
  const double scale = ScaleFactor();
  const int mw = fw::TruncToInt(8 * scale);
  const int mh = mw;
  if (mw < 1) return;
  auto marker = fw::New<fw::Picture>(mw, mh);
  fw::Graphics& m = marker->Graphics();
  const double pen = 2 * scale;
  m.PenSize(pen);
  m.DrawingColor(KestovaColors::ComplementReadable(currentColor_));
  m.DrawLine(mw / 2.0 - pen / 2, 0, mw / 2.0 - pen / 2, mh);
  m.DrawLine(0, mh / 2.0 - pen / 2, mw, mh / 2.0 - pen / 2);
  g.DrawPicture(marker, wheelPosition_->X - mw / 2.0 / scale, wheelPosition_->Y - mh / 2.0 / scale,
                mw / scale, mh / scale, 0, 0, mw, mh);
}

// ---------------------------------------------------------------------------
// 4. Input
// ---------------------------------------------------------------------------

bool KestovaColorWheel::onMouseDown(double x, double y) {
  const double scale = ScaleFactor();
  if (!inWheel(fw::TruncToInt(x * scale), fw::TruncToInt(y * scale))) return false;
  isMouseDown_ = true;
  MouseCursor(KestovaColorPickerDrawing::SamplerCursor(currentColor_));
  return true;
}

void KestovaColorWheel::onMouseDrag(double x, double y) {
  const double scale = ScaleFactor();
  const int bx = fw::TruncToInt(x * scale);
  const int by = fw::TruncToInt(y * scale);
  if (!inWheel(bx, by)) {
    MouseCursor(fw::System::Cursors::StandardPointer());
    return;
  }
  currentColor_ = pixelAt(bx, by);
  MouseCursor(KestovaColorPickerDrawing::SamplerCursor(currentColor_));
  Changed(currentColor_);
  if (fw::Closed(this)) return;
  wheelPosition_ = fw::Point{x, y};
  invalidate(KestovaSuite::Dirty::Repaint);  // hides the marker while picking
}

// The sampler's cursor goes with the press, and the marker shows again.
void KestovaColorWheel::onPressLost() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  isMouseDown_ = false;
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaColorWheel::onMouseUp(double, double) {
  MouseCursor(fw::System::Cursors::StandardPointer());
  isMouseDown_ = false;
  invalidate(KestovaSuite::Dirty::Repaint);
}
