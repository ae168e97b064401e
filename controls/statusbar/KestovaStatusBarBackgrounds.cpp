// The background painters of KestovaStatusBar, one per look. Each covers
// the whole bar (a fill or a gradient), then adds its bands and lines. With
// UseCustomColors the fills come from BarColor and the lines from
// BarBorderColor, shifted by fixed amounts per look.
//
//   1. Bands (pictures of their own, some translucent)
//   2. Plain looks (KDE, Dark Mode, Win32, Mac OSX)
//   3. Gradient looks (WinVista, Leopard Graphite, Leopard Reflection, Gradient)
//   4. Windows XP looks (WinXP, XP Blue and XP Silver taskbars)

#include "controls/statusbar/KestovaStatusBar.h"
#include "controls/statusbar/KestovaStatusBarLook.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <cmath>

namespace StatusBarLook {

namespace {

// ---------------------------------------------------------------------------
// 1. Bands
// ---------------------------------------------------------------------------

// Mask levels of the translucent bands: opacity (255 - level) / 255 (a
// colour's transparency byte works the same way).
constexpr int kMaskTaskbarBand = 150;
constexpr int kMaskReflection = 100;
constexpr int kNoMask = -1;

enum class Depth { Alpha, Opaque32 };

// A band across the whole bar, `height` pixels high, drawn at (0, top)
// through a picture of its own (of the part the bar's picture holds). paint
// draws on the band's Graphics in the band's own pixels, given its full
// width and height; a mask level other than kNoMask makes the whole band
// that translucent.
template <typename Paint>
void band(const Surface& s, double top, int height, Depth depth, int maskLevel, Paint&& paint) {
  const int width = fw::TruncToInt(s.width);
  if (width < 1 || height < 1) return;  // nothing to cover
  const KestovaSuite::PictureArea part = s.area.PartOf(0, top, width, height);
  fw::Ref<fw::Picture> p = depth == Depth::Opaque32 ? part.NewOpaquePicture() : part.NewPicture();
  if (!p) return;  // out of the picture
  paint(p->Graphics(), double(width), double(height));
  if (maskLevel != kNoMask) {
    fw::Ref<fw::Picture> mask = p->Mask();
    mask->Graphics().DrawingColor(rgb(maskLevel, maskLevel, maskLevel));
    mask->Graphics().FillRectangle(0, 0, mask->Width(), mask->Height());
  }
  s.g.DrawPicture(p, part.x, top + part.y);
}

void fill(const Surface& s, fw::Color c) {
  s.g.DrawingColor(c);
  s.g.FillRectangle(0, 0, s.width, s.height);
}
void topLine(const Surface& s) { s.g.DrawLine(0, 0, s.width, 0); }
void bottomLine(const Surface& s) { s.g.DrawLine(0, s.height - 1, s.width, s.height - 1); }
void border(const Surface& s, fw::Color c) {
  s.g.DrawingColor(c);
  s.g.DrawRectangle(0, 0, s.width, s.height);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Plain looks
// ---------------------------------------------------------------------------

void BackgroundKDE(const KestovaStatusBar& bar, const Surface& s) {
  fill(s, bar.UseCustomColors() ? bar.BarColor() : rgb(255, 255, 255));
}

void BackgroundDarkMode(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  fill(s, custom ? bar.BarColor() : rgb(38, 38, 38));
  s.g.DrawingColor(custom ? bar.BarBorderColor() : rgb(48, 48, 48));
  topLine(s);
}

void BackgroundWin32(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  fill(s, custom ? bar.BarColor() : rgb(211, 207, 198));
  s.g.DrawingColor(custom ? Lighten(bar.BarBorderColor(), 20) : rgb(255, 255, 255));
  topLine(s);
  s.g.DrawingColor(custom ? Darken(bar.BarBorderColor(), 20) : rgb(130, 125, 121));
  bottomLine(s);
}

// A stripe every fourth row from row 4, then the top and bottom lines.
void BackgroundOSX(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  fill(s, custom ? bar.BarColor() : rgb(255, 255, 255));
  s.g.DrawingColor(custom ? Darken(bar.BarColor(), 40) : rgb(233, 233, 233));
  const int64_t n = fw::TruncToInt64(s.height);
  for (int64_t y = 4; y <= n; y += 4) s.g.DrawLine(0, double(y), s.width, double(y));
  s.g.DrawingColor(custom ? bar.BarBorderColor() : rgb(160, 160, 160));
  topLine(s);
  bottomLine(s);
}

// ---------------------------------------------------------------------------
// 3. Gradient looks
// ---------------------------------------------------------------------------

// A 4-pixel strip at the top, from the border colour down to the fill.
void BackgroundWinVista(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  const fw::Color face = custom ? bar.BarColor() : rgb(236, 236, 236);
  const fw::Color edge = custom ? bar.BarBorderColor() : rgb(215, 215, 215);
  fill(s, face);
  band(s, 0, 4, Depth::Opaque32, kNoMask,
       [&](fw::Graphics& g, double w, double h) { DrawGradient(g, face, edge, true, w, h); });
}

void BackgroundLeopardGraphite(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  const fw::Color base = custom ? bar.BarColor() : rgb(166, 166, 166);
  const fw::Color dark = Darken(base, custom ? 30 : 60);
  const fw::Color light = Lighten(base, 25);
  DrawGradient(s.g, dark, light, true, s.width, s.height);
  border(s, custom ? Darken(bar.BarBorderColor(), 20) : rgb(173, 173, 173));
}

// The upper half washed with white at about 61 % opacity: the opacity a
// band picture with a mask grey of 100 would give, laid on directly (a
// masked band as wide as the bar costs ten times the whole walk).
void BackgroundLeopardReflection(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  fill(s, custom ? bar.BarColor() : rgb(241, 240, 255));
  s.g.DrawingColor(fw::Color::RGB(255, 255, 255, kMaskReflection));
  s.g.FillRectangle(0, 0, std::trunc(s.width), std::trunc(s.height / 2));
  border(s, custom ? Darken(bar.BarBorderColor(), 20) : rgb(173, 173, 173));
}

// Two mirrored halves, light at the top and bottom edges and darkest in the
// middle, then the top line in the base colour.
void BackgroundGradient(const KestovaStatusBar& bar, const Surface& s) {
  const fw::Color base = bar.UseCustomColors() ? bar.BarColor() : rgb(178, 178, 178);
  const fw::Color light = Lighten(base, 50);
  const int half = fw::TruncToInt(std::ceil(s.height / 2));
  band(s, 0, half, Depth::Alpha, kNoMask,
       [&](fw::Graphics& g, double w, double h) { DrawGradient(g, base, light, true, w, h); });
  band(s, half, half, Depth::Alpha, kNoMask,
       [&](fw::Graphics& g, double w, double h) { DrawGradient(g, light, base, true, w, h); });
  s.g.DrawingColor(base);
  topLine(s);
}

// ---------------------------------------------------------------------------
// 4. Windows XP looks
// ---------------------------------------------------------------------------

// A 4-pixel strip at the top, two 2-pixel bands near the bottom, the top
// line in the edge colour; the last row keeps the fill.
void BackgroundWinXP(const KestovaStatusBar& bar, const Surface& s) {
  const bool custom = bar.UseCustomColors();
  const fw::Color face = custom ? bar.BarColor() : rgb(236, 233, 216);
  const fw::Color edge = custom ? bar.BarBorderColor() : rgb(148, 136, 141);
  fill(s, face);
  band(s, 0, 4, Depth::Opaque32, kNoMask,
       [&](fw::Graphics& g, double w, double h) { DrawGradient(g, face, Lighten(edge, 50), true, w, h); });
  band(s, s.height - 5, 2, Depth::Opaque32, kNoMask,
       [&](fw::Graphics& g, double w, double h) { DrawGradient(g, Lighten(edge, 70), face, true, w, h); });
  band(s, s.height - 3, 2, Depth::Opaque32, kNoMask,
       [&](fw::Graphics& g, double w, double h) { DrawGradient(g, face, Lighten(edge, 70), true, w, h); });
  s.g.DrawingColor(edge);
  topLine(s);
}

namespace {
// The taskbars: a gradient over the bar, a translucent 5-pixel band from
// white at row 1, then the top line.
void taskbar(const Surface& s, fw::Color first, fw::Color second, fw::Color bandFirst, fw::Color line) {
  DrawGradient(s.g, first, second, true, s.width, s.height);
  band(s, 1, 5, Depth::Opaque32, kMaskTaskbarBand, [&](fw::Graphics& g, double w, double h) {
    DrawGradient(g, bandFirst, rgb(255, 255, 255), true, w, h);
  });
  s.g.DrawingColor(line);
  topLine(s);
}
}  // namespace

// Built in, the top line repeats the gradient's row 0.
void BackgroundXPBlue(const KestovaStatusBar& bar, const Surface& s) {
  if (bar.UseCustomColors())
    taskbar(s, bar.BarColor(), Lighten(bar.BarColor(), 20), bar.BarColor(), bar.BarBorderColor());
  else
    taskbar(s, rgb(36, 93, 215), rgb(56, 113, 235), rgb(36, 93, 215), rgb(56, 113, 235));
}

void BackgroundXPSilver(const KestovaStatusBar& bar, const Surface& s) {
  if (bar.UseCustomColors())
    taskbar(s, rgb(255, 255, 255), bar.BarColor(), bar.BarColor(), bar.BarBorderColor());
  else
    taskbar(s, rgb(235, 235, 235), rgb(152, 152, 152), rgb(152, 152, 152), rgb(140, 140, 140));
}

}  // namespace StatusBarLook
