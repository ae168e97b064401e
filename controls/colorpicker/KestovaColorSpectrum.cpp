// The colour spectrum.
//
// Sections: 1. the spectrum picture, 2. paint, 3. input.

#include "controls/colorpicker/KestovaColorSpectrum.h"

#include "controls/colorpicker/KestovaColorPickerDrawing.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>

// Draws a picture of hues and shades and turns a drag over it into a colour. Painting and picking
// take separate routes: onPaint shows the picture built by DrawSpectrum, while a drag asks ColorAt
// to work out the same pixel by arithmetic. The two must therefore change together, in their
// segment widths, overlay heights and rounding, or the picked colour drifts from the one on
// screen. The press, drag and release handlers share currentColor_, which outlives a gesture and
// tints the next press's pointer.
KestovaColorSpectrum::KestovaColorSpectrum() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseExit | fw::ControlEvents::ScaleFactorChanged);
}

KestovaColorSpectrum::~KestovaColorSpectrum() = default;

// ---------------------------------------------------------------------------
// 1. The spectrum picture
// ---------------------------------------------------------------------------

std::vector<fw::Color> KestovaColorSpectrum::Stops() {
  return {fw::Color::RGB(255, 0, 0), fw::Color::RGB(255, 255, 0), fw::Color::RGB(50, 205, 50),
          fw::Color::RGB(0, 255, 255), fw::Color::RGB(0, 0, 255),  fw::Color::RGB(255, 0, 0)};
}

fw::Ref<fw::Picture> KestovaColorSpectrum::DrawSpectrum(const std::vector<fw::Color>& stops, int w, int h) {
  if (!fw::Picture::Fits(w, h)) return {};
  auto picture = fw::New<fw::Picture>(w, h);
  fw::Graphics& g = picture->Graphics();
  // The number of segments between stops: -1 for an empty list, 0 for a single stop. Both leave
  // below, before the division by n.
  const int n = int(stops.size()) - 1;
  if (n <= 0) {
    g.DrawingColor(n == 0 ? stops[0] : fw::Color::RGB(0, 0, 0));
    g.FillRectangle(0, 0, w, h);
    return picture;
  }
  // Laid down first because the segments may not reach the right edge: with w = 103 and five
  // segments, segW is 20 and columns 100 to 102 keep this fill.
  g.DrawingColor(stops[n]);
  g.FillRectangle(0, 0, w, h);
  const int segW = w / n;
  if (segW >= 1) {
    for (int i = 0, x = 0; i < n; ++i, x += segW) {
      auto segment = fw::New<fw::Picture>(segW, h);
      // The helper takes the far colour first, so stops[i] lands on the left edge of the segment.
      KestovaColorPickerDrawing::Gradient(segment->Graphics(), stops[i + 1], stops[i], false);
      g.DrawPicture(segment, x, 0);
    }
  }
  const int half = h / 2;
  if (half >= 1) {
    const fw::Color clearBlack = fw::Color::FromWord(0xFF000000);
    auto top = fw::New<fw::Picture>(w, half);
    KestovaColorPickerDrawing::Gradient(top->Graphics(), clearBlack, fw::Color::RGB(255, 255, 255), true);
    g.DrawPicture(top, 0, 0);
    auto bottom = fw::New<fw::Picture>(w, half);
    KestovaColorPickerDrawing::Gradient(bottom->Graphics(), fw::Color::RGB(0, 0, 0), clearBlack, true);
    // Placed from the bottom edge, so an odd height keeps one row of pure hue: h = 5 gives half =
    // 2, overlays on rows 0-1 and 3-4, and row 2 untouched.
    g.DrawPicture(bottom, 0, h - half);
  }
  return picture;
}

namespace {
// The Gradient helper's mix: near at p = 0, far at p = size.
int mix(int near, int far, int p, int size) {
  // Needs size above 0, which callers check first. As p stops at size - 1, the far value is never
  // quite reached.
  return fw::TruncToInt(near * double(size - p) / size + far * double(p) / size);
}
// x * a / 255 rounded as the raster engine rounds it.
int mul255(int x, int a) {
  const int t = x * a;
  return (t + (t >> 8) + 0x80) >> 8;
}
// c at opacity a (0 .. 255) over an opaque base, as a paint composes it:
// the colour premultiplied, then the base's remaining share added.
int over(int c, int base, int a) { return mul255(c, a) + mul255(base, 255 - a); }
}  // namespace

fw::Color KestovaColorSpectrum::ColorAt(const std::vector<fw::Color>& stops, int w, int h, int x, int y) {
  if (w < 1 || h < 1) return fw::Color::RGB(0, 0, 0);
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  const int n = int(stops.size()) - 1;
  if (n < 0) return fw::Color::RGB(0, 0, 0);
  if (n == 0) return stops[0];
  fw::Color base = stops[n];
  const int segW = w / n;
  // Columns past the last whole segment keep the last stop, as in DrawSpectrum.
  if (segW >= 1 && x < n * segW) {
    const int i = x / segW, q = x % segW;
    const fw::Color a = stops[i], b = stops[i + 1];
    base = fw::Color::RGB(mix(a.Red(), b.Red(), q, segW), mix(a.Green(), b.Green(), q, segW),
                          mix(a.Blue(), b.Blue(), q, segW));
  }
  const int half = h / 2;
  if (half < 1) return base;
  if (y < half) {
    // White, fading out downwards (the colour's alpha is its transparency).
    const int white = mix(255, 0, y, half);
    // The white darkens as it fades, since it runs to clear black. With half = 100 and y = 50,
    // white is 127 and opacity 128, so pure red becomes (191, 64, 64).
    const int opacity = 255 - mix(0, 255, y, half);
    return fw::Color::RGB(over(white, base.Red(), opacity), over(white, base.Green(), opacity),
                          over(white, base.Blue(), opacity));
  }
  if (y >= h - half) {
    // Black, fading in downwards.
    const int opacity = 255 - mix(255, 0, y - (h - half), half);
    return fw::Color::RGB(over(0, base.Red(), opacity), over(0, base.Green(), opacity),
                          over(0, base.Blue(), opacity));
  }
  return base;
}

// ---------------------------------------------------------------------------
// 2. Paint
// ---------------------------------------------------------------------------

void KestovaColorSpectrum::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double scale = ScaleFactor();
  const fw::Ref<fw::Picture>& picture = picture_.Make(*this, [&] {
    return DrawSpectrum(Stops(), fw::TruncToInt(Width() * scale), fw::TruncToInt(Height() * scale));
  });
  painted_ = true;
  if (picture) g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

// ---------------------------------------------------------------------------
// 3. Input
// ---------------------------------------------------------------------------

bool KestovaColorSpectrum::onMouseDown(double, double) {
  MouseCursor(KestovaColorPickerDrawing::SamplerCursor(currentColor_));
  return true;
}

void KestovaColorSpectrum::onMouseDrag(double x, double y) {
  if (x < 0 || x > Width() || y < 0 || y > Height()) return;
  if (!painted_) return;  // nothing shown yet, nothing to pick from
  const double scale = ScaleFactor();
  // x = Width (y = Height) is accepted and reads the last column (row).
  const int w = fw::TruncToInt(Width() * scale), h = fw::TruncToInt(Height() * scale);
  if (w < 1 || h < 1) return;
  // Uses the same stops and truncated pixel size as onPaint, so the result matches the drawn
  // pixel.
  currentColor_ = ColorAt(Stops(), w, h, fw::TruncToInt(x * scale), fw::TruncToInt(y * scale));
  MouseCursor(KestovaColorPickerDrawing::SamplerCursor(currentColor_));
  // Raised last, once the colour and pointer are up to date, so nothing here touches the control
  // after a handler has run.
  Changed(currentColor_);
}

void KestovaColorSpectrum::onMouseUp(double, double) { MouseCursor(fw::System::Cursors::StandardPointer()); }

void KestovaColorSpectrum::onMouseExit() { MouseCursor(fw::System::Cursors::StandardPointer()); }
