// The flat, frame and browser-look painters. Sections:
//   1. Flat frames: KDE2, SimpleFlat, AYB:Framed, Picture Frame, Stock,
//      Oval Popup
//   2. Browser looks: FireFox, FireFox2 Middle, Left and Right
//   3. Gradient and picture looks: Faded, Dual Grip XP, Diamonesque,
//      Glowing Tool, Soft Bevel XP, Aurora

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"
#include "framework/core/Truncate.h"

using fw::Color;
using fw::Graphics;
using fw::TruncToInt;
using fw::TruncToInt64;
using namespace kestova_button_paint;

// ---------------------------------------------------------------------------
// 1. Flat frames
// ---------------------------------------------------------------------------

void KestovaButton::DrawKDE(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  Outline(g, light, 2, 2, W - 4, H - 4);
  Outline(g, dark, 0, 0, W, H);
}

void KestovaButton::DrawSimpleFlat(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  // W - 1 by H - 1: the dark outline covers its right and bottom sides, so
  // the light shows on the top and left only.
  Outline(g, light, 1, 1, W - 1, H - 1);
  Outline(g, dark, 0, 0, W, H);
}

void KestovaButton::DrawAYB(Graphics& g, Color frame, Color face, Color line) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, frame, 0, 0, W, H);
  RoundFill(g, face, 5, 5, W - 10, H - 10, 3, 3);
  RoundOutline(g, line, 8, 8, W - 16, H - 16, 3, 3);
}

void KestovaButton::DrawPictureFrame(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, Color::FillColor(), 0, 0, W, H);
  Outline(g, light, 0, 0, W, H);
  Outline(g, dark, 3, 3, W - 6, H - 6);
  Line(g, dark, 0, H - 1, W, H - 1);
  Line(g, dark, W - 1, 0, W - 1, H);
  Line(g, light, 3, H - 4, W - 3, H - 4);
  Line(g, light, W - 4, 3, W - 4, H - 4);
  Fill(g, face, 4, 4, W - 8, H - 8);
}

void KestovaButton::DrawStock(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  Outline(g, dark, 0, 0, W, H);
  // A fixed strip at the left, whatever the width.
  Line(g, dark, 19, 0, 19, H);
  Fill(g, light, 2, 2, 16, H - 4);
}

void KestovaButton::DrawOval(Graphics& g, Color fill, Color outline) const {
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(fill);
  g.FillOval(0, 0, W, H);
  g.DrawingColor(outline);
  g.DrawOval(0, 0, W, H);
}

// ---------------------------------------------------------------------------
// 2. Browser looks
// ---------------------------------------------------------------------------

void KestovaButton::DrawFireFox(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  DrawGradient(g, face, light, true);
  RoundOutline(g, dark, 0, 0, W, H, 2, 2);
  RoundOutline(g, light, 1, 1, W - 2, H - 2, 2, 2);
}

namespace {

// The face of the three segments: a lighter upper half.
void ff2Face(Graphics& g, Color face, Color upper) {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  Fill(g, upper, 0, 0, W, H / 2);
}

}  // namespace

void KestovaButton::DrawFF2Middle(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  ff2Face(g, face, Lighten(face, 10));
  Outline(g, dark, 0, 0, W, H);
  Outline(g, light, 1, 1, W - 2, H - 2);
}

void KestovaButton::DrawFF2Left(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  ff2Face(g, face, Lighten(face, 10));
  // The rounded outlines run 5 pixels past the right edge: square there.
  RoundOutline(g, dark, 0, 0, W + 5, H, 5, 5);
  Line(g, dark, W - 1, 0, W - 1, H);
  RoundOutline(g, light, 1, 1, W + 5, H - 2, 5, 5);
  Line(g, light, W - 2, 1, W - 2, H - 2);
  Line(g, dark, W - 1, 0, W - 1, H);
}

void KestovaButton::DrawFF2Right(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  ff2Face(g, face, Lighten(face, 10));
  // Starting 5 pixels left of the picture: square on the left.
  RoundOutline(g, dark, -5, 0, W + 5, H, 5, 5);
  RoundOutline(g, light, -5, 1, W + 4, H - 2, 5, 5);
  Line(g, light, 1, 1, 1, H - 2);
  Line(g, dark, 0, 0, 0, H);
}

// ---------------------------------------------------------------------------
// 3. Gradient and picture looks
// ---------------------------------------------------------------------------

void KestovaButton::DrawFaded(Graphics& g, Color face) const {
  const double W = g.Width(), H = g.Height();
  const Color k = Lighten(face, 40);
  // The face weighs four times what a plain gradient gives it: the upper
  // rows ask for channels past 255, which the colour clamps.
  auto mix = [](int f, int kc, double e, double s) { return TruncToInt(double(f) * e + double(kc) * s); };
  for (int64_t n = TruncToInt64(H); n >= 0; --n) {
    const double e = (H - double(n)) / (H / 4), s = double(n) / H;
    g.DrawingColor(Color::RGB(mix(face.Red(), k.Red(), e, s), mix(face.Green(), k.Green(), e, s),
                              mix(face.Blue(), k.Blue(), e, s)));
    g.DrawLine(0, double(n), W, double(n));
  }
}

void KestovaButton::DrawDualGripXP(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  DrawGradient(g, Darken(face, 40), face, true);
  // The grip: the left sixth, its picture's width truncated while the
  // lines stand at the exact fraction.
  if (Pic grip = workPicture(W / 6, H)) {
    DrawGradient(grip->Graphics(), Darken(light, 40), light, true);
    g.DrawPicture(grip, 0, 0, W, H);
  }
  Line(g, light, W / 6, 0, W / 6, H);
  Line(g, face, W / 6 + 1, 0, W / 6 + 1, H);
  RoundOutline(g, dark, 0, 0, W, H, 10, 5);
  const double G = (W / 6) / 2;
  Line(g, kWhite, G - 1, 6, G - 1, H - 6);
  Line(g, kWhite, G + 1, 6, G + 1, H - 6);
}

void KestovaButton::DrawDiamonesque(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // The inner diamond: a gradient with its own dark edge, masked to its shape.
  Pic inner = workPicture(W - 6, H - 6);
  if (inner) {
    Graphics& d = inner->Graphics();
    DrawGradient(d, Lighten(face, 40), Darken(face, 40), true);
    d.DrawingColor(dark);
    DrawDiamond(d);
    Graphics& m = MaskOf(inner);
    Fill(m, kWhite, 0, 0, W, H);
    m.DrawingColor(kBlack);
    FillDiamond(m);
  }
  DrawGradient(g, face, light, true);
  g.DrawingColor(dark);
  DrawDiamond(g);
  if (inner) g.DrawPicture(inner, 3, 3, W, H);
}

void KestovaButton::DrawGlowTool(Graphics& g, Color face, Color, Color) const {
  const double W = g.Width(), H = g.Height();
  Pic glow = workPicture(W, H - 6);
  // Covered wholly by an opaque face; a translucent one lets it show.
  DrawGradient(g, Lighten(face, 40), Darken(face, 40), true);
  Fill(g, face, 0, 0, W, H);
  if (glow) {
    Fill(glow->Graphics(), kWhite, 0, 0, W, H);
    Graphics& m = MaskOf(glow);
    DrawGradient(m, kWhite, Grey(100), true);
    g.DrawPicture(glow, 0, 3, W, H - 6);
    Fill(m, Grey(200), 0, 0, W, H);
    g.DrawPicture(glow, 0, 3, W, H / 2);
  }
  const Color bar = Darken(face, 40);
  Fill(g, bar, 0, 0, W, 3);
  Fill(g, bar, 0, H - 3, W, 3);
  // Their sides fall outside the picture: a black line on each bar's top
  // and bottom rows.
  Outline(g, kBlack, -1, 0, W + 2, 3);
  Outline(g, kBlack, -1, H - 3, W + 2, 3);
}

void KestovaButton::DrawSoftBevelXP(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  const State s = PaintedState();  // a toggle that is on counts as held
  const bool enabled = Enabled();
  if (s.isMouseOver && !s.isMouseDown && !s.hasFocus && enabled) {
    // Hover: a lighter face with a gradient toward the light colour along
    // its bottom 4 rows.
    Fill(g, Lighten(face, 20), 0, 0, W, H);
    if (Pic bevel = workPicture(W + 4, H + 4)) {
      DrawRoundRectGradient(bevel->Graphics(), g.DrawingColor(), light, 0, 0, 0);
      g.DrawPicture(bevel, -2, -2, W + 4, H + 4);
    }
    Fill(g, Lighten(face, 20), 0, 0, W, H - 4);
    RoundOutline(g, dark, 0, 0, W, H, 5, 5);
  } else if (s.isMouseDown || (s.hasFocus && enabled)) {
    Fill(g, Lighten(face, 40), 0, 0, W, H);
    RoundOutline(g, dark, 0, 0, W, H, 5, 5);
  }
}

void KestovaButton::DrawAurora(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // The glow: the light colour in rings that fade toward the edge, scaled
  // up so the rings lie along the button's edges, outside the face.
  if (Pic glow = workPicture(W, H)) {
    Fill(glow->Graphics(), light, 0, 0, W, H);
    if (Pic steps = workPicture(1, 5)) {
      DrawGradient(steps->Graphics(), kBlack, kWhite, true);
      Graphics& m = MaskOf(glow);
      const double w = glow->Graphics().Width(), h = glow->Graphics().Height();
      for (int b = 5; b >= 1; --b) {
        m.DrawingColor(steps->Graphics().Pixel(0, b - 1));
        m.DrawRectangle(b, b, w - 2 * b, h - 2 * b);
      }
    }
    g.DrawPicture(glow, -3, -3, W + 5, H + 5, 0, 0, W, H);
  }
  Fill(g, face, 5, 5, W - 10, H - 10);
  Outline(g, dark, 5, 5, W - 10, H - 10);
}
