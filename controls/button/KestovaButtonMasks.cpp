// KestovaButton: what lies over the face, and the outline. Sections:
//   1. Disabled wash and focus mark
//   2. Outline masks
//   3. Mask helpers

#include "controls/button/KestovaButton.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <array>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

namespace {

const Color kMaskWhite = Color::RGB(255, 255, 255);
const Color kMaskBlack = Color::RGB(0, 0, 0);

}  // namespace

// ---------------------------------------------------------------------------
// 1. Disabled wash and focus mark
// ---------------------------------------------------------------------------

void KestovaButton::DrawDisabledWash(Graphics& g, Styles style) const {
  const double W = g.Width(), H = g.Height();
  auto wash = fw::New<Picture>(fw::TruncToInt(W), fw::TruncToInt(H), colorDepth_ > 0 ? int(colorDepth_) : 32);
  Graphics& wg = wash->Graphics();
  wg.DrawingColor(kMaskWhite);
  wg.FillRectangle(0, 0, wg.Width(), wg.Height());
  // Grey 150 on the mask lets the white through at 105/255.
  Graphics& m = wash->Mask()->Graphics();
  const Color grey = Color::RGB(150, 150, 150);
  if (style == Styles::LongViewQuint) {
    // Only inside the style's frame; the top inset is 4.
    m.DrawingColor(kMaskWhite);
    m.FillRectangle(0, 0, m.Width(), m.Height());
    m.DrawingColor(grey);
    m.FillRoundRectangle(3, 4, W - 6, H - 6, 3, 3);
  } else {
    m.DrawingColor(grey);
    m.FillRectangle(0, 0, m.Width(), m.Height());
  }
  g.DrawPicture(wash, 0, 0, W, H, 0, 0, wash->Width(), wash->Height());
}

void KestovaButton::DrawFocusMark(Graphics& g, Styles style, const State& s) const {
  // Shown whether or not the button is enabled.
  if (!(s.hasFocus && showFocusRect_)) return;
  if (style == Styles::Win7Default) DrawFocusRect7(g, kMaskBlack);
  else if (IsDropDownStyle(style)) DrawFocusRectDD(g, Color::HighlightColor());
  else DrawFocusRect(g, Color::HighlightColor());
}

// ---------------------------------------------------------------------------
// 2. Outline masks
// ---------------------------------------------------------------------------

void KestovaButton::FillOutlineMask(Picture& picture, Styles style, const State& s,
                                    const Ref<Picture>& doubleSize) const {
  Graphics& m = picture.Mask()->Graphics();
  const double W = picture.Graphics().Width(), H = picture.Graphics().Height();
  const int64_t id = int64_t(style);
  if (id == 28 && doubleSize) {
    // The scaled-down mask of the style's own drawing, greys and all.
    m.DrawPicture(doubleSize, 0, 0, W, H, 0, 0, doubleSize->Width(), doubleSize->Height());
    return;
  }
  auto clear = [&] {
    m.DrawingColor(kMaskWhite);
    m.FillRectangle(0, 0, W, H);
    m.DrawingColor(kMaskBlack);
  };
  auto round = [&m](double x, double y, double w, double h, double aw, double ah) {
    m.FillRoundRectangle(x, y, w, h, aw, ah);
  };
  switch (id) {
    case 2:
    case 11:
    case 58: clear(); round(0, 0, W, H, 2, 2); return;
    case 14: clear(); round(0, 0, W, H, 5, 3); return;
    case 16:
    case 46:
    case 51: clear(); m.FillOval(0, 0, W, H); return;
    case 24:
    case 47:
    case 49: clear(); round(0, 0, W - 1, H - 1, 3, 3); return;
    // The top corners lie above the picture: only the bottom ones round.
    case 26: clear(); round(0, -10, W, H + 10, 10, 10); return;
    case 27:
      clear();
      m.FillOval(W - H, 0, H, H);
      m.FillRectangle(0, 0, W - H / 2, H);
      return;
    case 29: clear(); round(0, 0, W, H, 10, 10); return;
    case 31: clear(); round(0, 0, W, H, 10, 5); return;
    // The key sits 2 pixels lower while pressed.
    case 33: clear(); round(0, s.isMouseDown ? 2 : 0, W, H - 2, 5, 15); return;
    case 35:
      clear();
      round(0, 2, W, H - 4, 3, 3);
      round(0, 0, H, H, 3, 3);
      return;
    case 36:
      clear();
      round(0, 2, W, H - 4, 3, 3);
      round(W - H, 0, H, H, 3, 3);
      return;
    case 39:
    case 44: clear(); round(0, 0, W, H, H, H); return;
    case 40: {
      clear();
      auto t = [](double v) { return double(fw::TruncToInt64(v)); };
      m.FillPolygon({{t(W / 2 - 1), 0}, {0, t(H / 2 - 1)}, {t(W / 2 - 1), t(H - 1)}, {t(W - 1), t(H / 2 - 1)}});
      return;
    }
    case 41:
      clear();
      round(0, 2, W, H - 4, 10, 40);
      round(7, 0, 5, H, 2, 2);
      return;
    case 45:
      m.PenSize(2);
      clear();
      round(1, 1, W - 1, H - 1, 5, 5);
      return;
    case 52: clear(); round(0, 0, W, H, 5, 5); return;
    // Rounded at the outer end only: the shape runs on past the inner one.
    case 55: clear(); round(0, 0, W + 5, H, 5, 5); return;
    case 56: clear(); round(-5, 0, W + 5, H, 5, 5); return;
    case 60: clear(); round(0, 0, 2 * W, H, H, H); return;
    case 61: clear(); round(-W / 2, 0, W + W / 2, H, H, H); return;
    // The main part and the drop-down part each rounded on their own.
    case 62:
      clear();
      round(0, 0, W - 20, H, 2, 2);
      round(W - 20, 0, 20, H, 2, 2);
      return;
    case 63:
      clear();
      round(0, 0, W - 20, H, 5, 5);
      round(W - 20, 0, 20, H, 5, 5);
      return;
    // The one outline that follows the scale factor.
    case 64: clear(); round(0, 0, W, H, 5 * ScaleFactor(), 5 * ScaleFactor()); return;
    default:
      m.DrawingColor(kMaskBlack);
      m.FillRectangle(0, 0, W, H);
      return;
  }
}

// ---------------------------------------------------------------------------
// 3. Mask helpers
// ---------------------------------------------------------------------------

bool KestovaButton::isTransStyle() const {
  // Not the styles the outline shapes: 6, 8, 12, 13 and 25 are listed, and
  // 49, 58 and 64 are not.
  static constexpr std::array<int64_t, 33> ids = {2,  6,  8,  11, 12, 13, 14, 16, 24, 25, 26,
                                                  27, 28, 29, 31, 33, 35, 36, 39, 40, 41, 44,
                                                  45, 46, 47, 51, 52, 55, 56, 60, 61, 62, 63};
  for (int64_t id : ids)
    if (int64_t(style_) == id) return true;
  return false;
}

Ref<Picture> KestovaButton::GenerateMask(const Ref<Picture>& source) const {
  const int w = source->Width(), h = source->Height();
  Ref<fw::RGBSurface> in = source->RGBSurface();
  const Color key = in->Pixel(0, 0);
  auto mask = fw::New<Picture>(w, h, colorDepth_ > 0 ? int(colorDepth_) : 32);
  Ref<fw::RGBSurface> out = mask->RGBSurface();
  // The whole colour value counts, alpha included.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out->Pixel(x, y, in->Pixel(x, y) == key ? kMaskWhite : kMaskBlack);
  return mask;
}
