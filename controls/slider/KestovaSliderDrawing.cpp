/*
 * Draws the building blocks of the slider's pictures. A painter makes a picture with NewPicture()
 * or NewAlphaPicture(), tests the Ref it gets back, then hands the picture's Graphics to the
 * gradient, track or diamond routines. The track fills read the orientation from that picture's
 * own sides and the value's extent from ThumbRects. FillTrack() and FillDiamond() paint in the
 * drawing colour set beforehand, while the gradient routines take their colours as arguments. In a
 * mask, white hides, black shows and greys show in part.
 */
#include "controls/slider/KestovaSliderDrawing.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Geometry.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <vector>

namespace KestovaSliderDrawing {

namespace {

fw::Color rgb(double r, double g, double b) {
  return fw::Color::RGB(fw::TruncToInt(r), fw::TruncToInt(g), fw::TruncToInt(b));
}
}  // namespace

fw::Ref<fw::Picture> NewPicture(double width, double height, int depth) {
  // Sides are cut to whole pixels before the test: 7.9 makes 7 pixels, while 0.9 becomes 0 and
  // yields an empty Ref. Code that aligns a picture by its far edge must therefore read the size
  // back from it.
  const int w = fw::TruncToInt(width), h = fw::TruncToInt(height);
  if (!fw::Picture::Fits(w, h)) return {};
  return fw::New<fw::Picture>(w, h, depth);
}

fw::Ref<fw::Picture> NewAlphaPicture(double width, double height) {
  const int w = fw::TruncToInt(width), h = fw::TruncToInt(height);
  if (!fw::Picture::Fits(w, h)) return {};
  return fw::New<fw::Picture>(w, h);
}

fw::Color Darken(fw::Color c, int64_t amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

fw::Color Lighten(fw::Color c, int64_t amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

// ---------------------------------------------------------------------------
// Gradients
// ---------------------------------------------------------------------------

void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical, {.weights = KestovaPictureOps::RampWeights::Shares});
}

void DrawOvalGradient(fw::Graphics& g, fw::Color first, fw::Color second, int64_t x, int64_t y,
                      bool fillFirst) {
  const double W = g.Width(), H = g.Height();
  if (fillFirst) {
    g.DrawingColor(second);
    g.FillRectangle(0, 0, W, H);
  }
  int64_t w = fw::TruncToInt64(W), h = fw::TruncToInt64(H);
  // The origin moves in by 1 while both sides shrink by 2, which keeps the ovals concentric, each
  // painted over the one before. With H = 20 there are 11 steps: i = 0 is wholly second, i = 3 has
  // f = 0.3 and height 14, i = 10 is wholly first.
  for (int64_t i = 0; double(i) <= H / 2; ++i, w -= 2, h -= 2) {
    const double f = double(i) / (H / 2);
    g.DrawingColor(rgb(second.Red() * (1 - f) + first.Red() * f,
                       second.Green() * (1 - f) + first.Green() * f,
                       second.Blue() * (1 - f) + first.Blue() * f));
    g.FillOval(double(x + i), double(y + i), double(w), double(h));
  }
}

// ---------------------------------------------------------------------------
// Track fills
// ---------------------------------------------------------------------------

void FillTrack(fw::Graphics& g, const ThumbRects& t) {
  const double W = g.Width(), H = g.Height();
  const double halfW = double(t.w) / 2, halfH = double(t.h) / 2;
  double x = 0, y = 0, w = 0, h = 0;
  if (H < W) {
    // A single value fills up to the thumb's centre: x 40 and w 8 give 44 pixels. A range starts
    // at the low thumb's centre and ends at the high thumb's right edge: x 10, xHigh 50 and w 8
    // start at 14 and run 44, to 58.
    if (t.type == kSingle) w = double(t.x) + halfW, h = H;
    else if (t.type == kRange) x = double(t.x) + halfW, w = double(t.xHigh - t.x) + halfW, h = H;
  } else {
    // Upright, the value lies below the thumb. The single case passes the full H and lets the
    // picture's bottom edge cut off the excess.
    if (t.type == kSingle) y = double(t.y) + halfH, w = W, h = H;
    else if (t.type == kRange) y = double(t.yHigh) + halfH, w = W, h = double(t.y - t.yHigh) + halfH;
  }
  // A thumb left outside the scale gives a negative extent: nothing to fill.
  if (w <= 0 || h <= 0) return;
  g.FillRectangle(x, y, w, h);
}

void FillTrackWithGradiant(fw::Graphics& g, const ThumbRects& t, fw::Color first, fw::Color second) {
  const double W = g.Width(), H = g.Height();
  const bool horizontal = H < W;
  const double halfW = double(t.w) / 2, halfH = double(t.h) / 2;
  fw::Ref<fw::Picture> part;
  double x = 0, y = 0;
  if (t.type == kSingle) {
    if (horizontal) {
      part = NewPicture(double(t.x) + halfW, H);
    } else {
      part = NewPicture(W, H - (double(t.y) + halfH));
      // Aligned by the real height, since NewPicture() drops fractions: H = 101 with the thumb's
      // centre at 40.5 asks for 60.5, gets 60 rows and starts at 41, flush with the bottom.
      if (part) y = H - part->Height();
    }
  } else if (horizontal) {
    // At least one pixel, so that two thumbs at the same place still leave a picture to draw.
    part = NewPicture(std::max(double(t.xHigh - t.x), 1.0), H);
    x = double(t.x) + halfW;
  } else {
    part = NewPicture(W, std::max(double(t.y - t.yHigh) + halfH, 2.0));
    y = double(t.yHigh) + halfH;
  }
  if (!part) return;  // a side under one pixel: nothing of the value shows
  // A horizontal track is shaded row by row and an upright one column by column, so the shade
  // never runs along the value.
  DrawGradient(part->Graphics(), first, second, horizontal);
  g.DrawPicture(part, x, y);
}

// ---------------------------------------------------------------------------
// Shapes and masks
// ---------------------------------------------------------------------------

void FillDiamond(fw::Graphics& g) {
  const double W = g.Width(), H = g.Height();
  // The centre is cut to whole pixels: a width of 17 puts the top and bottom tips at 8.
  const double mx = double(fw::TruncToInt64(W / 2)), my = double(fw::TruncToInt64(H / 2));
  const double w = double(fw::TruncToInt64(W)), h = double(fw::TruncToInt64(H));
  g.FillPolygon({{mx, 0}, {0, my}, {mx, h}, {w, my}});
}

fw::Ref<fw::Picture> MaskedMask(const fw::Ref<fw::Picture>& p) {
  if (!p) return {};
  fw::Ref<fw::Picture> r = NewPicture(p->Width(), p->Height());
  if (!r) return {};
  r->Graphics().DrawPicture(p, 0, 0);
  // With p a mask image, its white areas become transparent here. Drawing the result into another
  // mask then adds only p's dark shape and leaves shapes already there alone, which
  // KestovaSlider::compose() relies on to merge thumbs and track.
  r->Mask(true)->Graphics().DrawPicture(p, 0, 0);
  return r;
}

fw::Ref<fw::Picture> Draw_Border_Shadow(int64_t width) {
  fw::Ref<fw::Picture> strip = NewPicture(double(width), 3);
  if (!strip) return {};
  fw::Graphics& g = strip->Graphics();
  g.DrawingColor(fw::Color::RGB(75, 75, 75));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  fw::Graphics& m = strip->Mask(true)->Graphics();
  // Mask greys, darker meaning more cover: 100 shows about 61% of the strip's colour, 150 about
  // 41% and 200 about 22%.
  const int greys[] = {100, 150, 200};
  for (int row = 0; row < 3; ++row) {
    m.DrawingColor(fw::Color::RGB(greys[row], greys[row], greys[row]));
    m.DrawLine(0, row, double(width), row);
  }
  return strip;
}

}  // namespace KestovaSliderDrawing
