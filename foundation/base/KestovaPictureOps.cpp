#include "foundation/base/KestovaPictureOps.h"

#include "framework/core/Color.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace KestovaPictureOps {

namespace {

using fw::Picture;
using fw::Ref;

// Draws the whole of src into g at (x, y), scaled to w x h pixels.
void drawWhole(fw::Graphics& g, const Ref<Picture>& src, double x, double y, double w, double h) {
  g.DrawPicture(src, x, y, w, h, 0, 0, src->Width(), src->Height());
}

// A picture of the size whose mask is the grey of level 127: drawn over
// another, each of its pixels gets weight 128/255.
Ref<Picture> halfVeil(int width, int height, int depth) {
  auto veil = fw::New<Picture>(width, height, depth);
  fw::Graphics& m = veil->Mask()->Graphics();
  m.DrawingColor(fw::Color::RGB(127, 127, 127));
  m.FillRectangle(0, 0, width, height);
  return veil;
}

int side(int64_t v) { return int(std::clamp<int64_t>(v, -1, int64_t(Picture::kMaxSide) + 1)); }

// Past +-256 every channel ends at 0 or 255 anyway; bounding the amount
// first keeps the sum in range for every 64-bit amount.
int shift(int channel, int64_t amount) { return channel + int(std::clamp<int64_t>(amount, -256, 256)); }

}  // namespace

// ---------------------------------------------------------------------------
// Colour shifts
// ---------------------------------------------------------------------------

fw::Color Lighten(fw::Color c, int64_t amount, ShiftAlpha alpha) {
  return fw::Color::RGB(shift(c.Red(), amount), shift(c.Green(), amount), shift(c.Blue(), amount),
                        alpha == ShiftAlpha::Keep ? c.Alpha() : 0);
}

// Taking away the amount is adding its opposite, bounded before it is
// negated so that the most negative amount has one.
fw::Color Darken(fw::Color c, int64_t amount, ShiftAlpha alpha) {
  return Lighten(c, -std::clamp<int64_t>(amount, -256, 256), alpha);
}

// ---------------------------------------------------------------------------
// Tint
// ---------------------------------------------------------------------------

namespace {

// A picture of width x height pixels all of color, under no mask yet.
Ref<Picture> filled(fw::Color color, int w, int h) {
  auto result = fw::New<Picture>(w, h);
  fw::Graphics& g = result->Graphics();
  g.DrawingColor(color);
  g.FillRectangle(0, 0, w, h);
  return result;
}

// shape laid into a white mask of width x height pixels, and that mask
// applied to result.
void maskBy(const Ref<Picture>& result, const Ref<Picture>& shape, TintDraw draw, int w, int h) {
  auto mask = fw::New<Picture>(w, h);
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, w, h);
  if (draw == TintDraw::Whole) drawWhole(m, shape, 0, 0, w, h);
  else m.DrawPicture(shape, 0, 0);
  result->ApplyMask(mask);
}

}  // namespace

Ref<Picture> Tint(const Ref<Picture>& shape, fw::Color color, TintDraw draw) {
  const int w = shape->Width(), h = shape->Height();
  auto result = filled(color, w, h);
  if (draw == TintDraw::OwnMask) result->ApplyMask(shape->CopyMask());
  else maskBy(result, shape, draw, w, h);
  return result;
}

Ref<Picture> Tint(const Ref<Picture>& shape, fw::Color color, int width, int height) {
  // An opaque white plane under a mask of its own.
  auto result = fw::New<Picture>(width, height, 32);
  fw::Graphics& m = result->Mask()->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, width, height);
  drawWhole(m, shape, 0, 0, width, height);
  fw::Graphics& g = result->Graphics();
  g.DrawingColor(color);
  g.FillRectangle(0, 0, width, height);
  return result;
}

// ---------------------------------------------------------------------------
// Gradients of lines
// ---------------------------------------------------------------------------

fw::Color LineGradientColor(fw::Color first, fw::Color second, double i, double extent, LineGradient how) {
  const auto mix = [&](int a, int b) {
    switch (how.weights) {
      case RampWeights::Complement: {
        const double t = i / extent;
        return fw::TruncToInt(b * (1.0 - t) + a * t);
      }
      case RampWeights::Shares: return fw::TruncToInt(b * ((extent - i) / extent) + a * (i / extent));
      case RampWeights::Divided: break;
    }
    return fw::TruncToInt(b * (extent - i) / extent + a * i / extent);
  };
  return fw::Color::RGB(mix(first.Red(), second.Red()), mix(first.Green(), second.Green()),
                        mix(first.Blue(), second.Blue()), how.blendAlpha ? mix(first.Alpha(), second.Alpha()) : 0);
}

void DrawLineGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, LineGradient how) {
  DrawLineGradient(g, g.Width(), g.Height(), first, second, vertical, how);
}

void DrawLineGradient(fw::Graphics& g, double W, double H, fw::Color first, fw::Color second, bool vertical,
                      LineGradient how) {
  const double extent = vertical ? H : W;
  if (!(extent > 0)) return;
  // Cost: one line per pixel, the colour set once per line.
  for (int64_t n = fw::TruncToInt64(extent); n >= 0; --n) {
    const double i = double(n);
    g.DrawingColor(LineGradientColor(first, second, i, extent, how));
    if (vertical) g.DrawLine(0, i, W, i);
    else g.DrawLine(i, 0, i, H);
  }
}

// ---------------------------------------------------------------------------
// Blur
// ---------------------------------------------------------------------------

Ref<Picture> Blur(const Ref<Picture>& p, int64_t radius, int64_t mode, int64_t axisSwitch, bool overlay,
                  int colorDepth, std::vector<BlurStep>* trace) {
  if (radius == 0) return p;
  if (!p) return nullptr;
  const int w = p->Width(), h = p->Height();
  if (trace) trace->push_back({w, h, radius, mode});

  auto a = fw::New<Picture>(w, h, colorDepth);
  drawWhole(a->Graphics(), p, 0, 0, w, h);

  // The reductions need a picture that survives them: 2 x 2 for a half,
  // 8 x 8 for a quarter and back.
  const bool quarter = mode == 2 && radius > 5;
  const int least = quarter ? 8 : 2;
  if (mode > 0 && radius > 1 && w >= least && h >= least) {
    // Reduced scale: blur a smaller copy with smaller radii and scale back.
    const double q = 0.4 * double(radius);
    const int64_t r = std::llround(q);
    const int64_t k = radius - r;
    if (quarter) {
      Ref<Picture> quarter = Resize(a, 25);
      Ref<Picture> b = Blur(quarter, fw::TruncToInt64(double(k) * 0.5), 0, axisSwitch, false, colorDepth, trace);
      Ref<Picture> half = Resize(b, 200);
      b = Blur(half, fw::TruncToInt64(std::max(q, 1.0)), 0, axisSwitch, false, colorDepth, trace);
      a = Resize(b, w, h, 0);
    } else {
      Ref<Picture> half = Resize(a, 50);
      Ref<Picture> b = Blur(half, k, 0, axisSwitch, false, colorDepth, trace);
      a = Resize(b, w, h, 0);
      if (mode == 1) a = Blur(a, 1, 0, axisSwitch, false, colorDepth, trace);
    }
    if (overlay) {
      auto veil = halfVeil(w, h, colorDepth);
      drawWhole(veil->Graphics(), p, 0, 0, w, h);
      drawWhole(a->Graphics(), veil, 0, 0, w, h);
    }
    return a;
  }

  // Direct path: the largest shifts first, each copy at weight 128/255. A
  // shift as long as the larger side covers nothing; bounding the count
  // first also gives the most negative radius a magnitude.
  auto veil = halfVeil(w, h, colorDepth);
  const int64_t span = std::max(w, h);
  const int64_t bounded = std::clamp<int64_t>(radius, -span, span);
  const int64_t steps = bounded < 0 ? -bounded : bounded;
  for (int64_t n = steps; n >= 1; --n) {
    const double d = double(n);
    const double axes[4][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}};
    const double diagonals[4][2] = {{-d, -d}, {-d, d}, {d, d}, {d, -d}};
    for (const auto& offset : axisSwitch != 0 ? axes : diagonals) {
      drawWhole(veil->Graphics(), a, 0, 0, w, h);  // colours only; the veil's mask stays
      drawWhole(a->Graphics(), veil, offset[0], offset[1], w, h);
    }
  }
  if (overlay) {
    drawWhole(veil->Graphics(), p, 0, 0, w, h);
    drawWhole(a->Graphics(), veil, 0, 0, w, h);
  }
  return a;
}

// ---------------------------------------------------------------------------
// Resize by a percentage
// ---------------------------------------------------------------------------

Ref<Picture> Resize(const Ref<Picture>& p, int64_t percent, int64_t quality) {
  if (!p || percent == 100) return p;
  const double f = double(percent) / 100.0;
  const int sw = p->Width(), sh = p->Height();
  const double tw = sw * f, th = sh * f;
  if (tw == 0 || th == 0) return p;
  auto result = fw::New<Picture>(side(fw::TruncToInt64(tw)), side(fw::TruncToInt64(th)), 32);
  const int rw = result->Width(), rh = result->Height();
  fw::Graphics& g = result->Graphics();

  if (quality == 2 && percent < 100) {
    Ref<Picture> soft = percent < 26 ? Blur(p, 2, 2, 1, false) : Blur(p, 1, 1, 1, false);
    drawWhole(g, soft, 0, 0, rw, rh);
  } else if (quality == 2 && percent > 100) {
    drawWhole(g, p, 0, 0, rw, rh);
    Ref<Picture> soft = Blur(result, 1, 1, 1, false);
    drawWhole(g, soft, 0, 0, soft->Width(), soft->Height());
  } else if (quality == 1 && percent < 100) {
    // Nearest neighbour in strips: the rows of the result first, into a
    // picture of our own (the caller's picture is never written), then its
    // columns. Strip positions stay real, as the platform samples them.
    const double xr = double(sw) / rw, yr = double(sh) / rh;
    auto rows = fw::New<Picture>(sw, rh, 32);
    fw::Graphics& rg = rows->Graphics();
    for (int y = 0; y <= rh; ++y) rg.DrawPicture(p, 0, y, sw, 1, 0, y * yr, sw, 1);
    for (int x = 0; x <= rw; ++x) g.DrawPicture(rows, x, 0, 1, rh, x * xr, 0, 1, rh);
  } else if (quality == 3 && percent < 100) {
    const double xr = double(sw) / rw, yr = double(sh) / rh;
    Ref<fw::RGBSurface> from = p->RGBSurface();
    Ref<fw::RGBSurface> to = result->RGBSurface();
    for (int i = 0; i < rh; ++i)
      for (int j = 0; j < rw; ++j) to->Pixel(j, i, from->Pixel(fw::TruncToInt(j * xr), fw::TruncToInt(i * yr)));
  } else {
    drawWhole(g, p, 0, 0, rw, rh);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Resize to a size
// ---------------------------------------------------------------------------

Ref<Picture> Resize(const Ref<Picture>& p, int64_t width, int64_t height, int64_t sizingMode) {
  if (!p) return nullptr;
  const int sw = p->Width(), sh = p->Height();
  int64_t tw = 0, th = 0;
  switch (sizingMode) {
    case 0:
      tw = width;
      th = height;
      break;
    case 1:
      tw = fw::TruncToInt64(sw * (double(width) / 100.0));
      th = fw::TruncToInt64(sh * (double(height) / 100.0));
      break;
    case 2:
      tw = sw;
      th = sh;
      // Each turn shrinks a side that is too long; a side at 0 cannot shrink
      // further (a box with a side of 0 or less), so the loop ends there.
      while ((tw > width || th > height) && tw > 0 && th > 0) {
        const double r = tw > width ? double(width) / double(tw) : double(height) / double(th);
        tw = fw::TruncToInt64(double(tw) * r);
        th = fw::TruncToInt64(double(th) * r);
      }
      break;
    case 4:
      return nullptr;
    default:
      break;
  }
  if (tw == 0 && th == 0) return p;
  auto result = fw::New<Picture>(side(tw), side(th), 32);
  drawWhole(result->Graphics(), p, 0, 0, result->Width(), result->Height());
  return result;
}

}  // namespace KestovaPictureOps
