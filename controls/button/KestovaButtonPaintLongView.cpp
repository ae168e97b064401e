// The LongView painters: LongView, Duo, Trio, Quatro, Quint and Hexad.
// Three devices make the family: a composite picture copied onto g last
// (LongView, Duo), a mirrored gradient drawn as two halves (Trio, Quint,
// Hexad; light at both ends, the face in the middle), and a white shine
// made partly transparent by its mask.

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"
#include "framework/core/Truncate.h"

using fw::Color;
using fw::Graphics;
using fw::TruncToInt64;
using namespace kestova_button_paint;


void KestovaButton::DrawLongView(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Pic composite = workPicture(W, H);
  if (!composite) return;
  Graphics& c = composite->Graphics();
  Fill(c, face, 0, 0, W, H);
  // The lower half runs from the face at mid-height to light at the bottom.
  if (Pic gradient = workPicture(W, H / 2)) {
    DrawGradient(gradient->Graphics(), light, face, true);
    c.DrawPicture(gradient, 0, H / 2, W, H);
  }
  Line(c, face, 0, 0, W, 0);
  Line(c, light, 0, 1, W, 1);
  // Both frames start above the picture: only the lower corners are round.
  RoundOutline(c, light, 1, -10, W - 2, H + 9, 10, 10);
  Line(c, Darken(light, 40), 0, 2, W, 2);
  Line(c, dark, 0, 0, W, 0);
  RoundOutline(c, dark, 0, -10, W, H + 10, 10, 10);
  g.DrawPicture(composite, 0, 0, W, H);
}

void KestovaButton::DrawLongViewDuo(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Pic composite = workPicture(W, H);
  if (!composite) return;
  Graphics& c = composite->Graphics();
  if (Pic gradient = workPicture(W, H)) {
    DrawGradient(gradient->Graphics(), face, kBlack, true);
    c.DrawPicture(gradient, 0, 0, W, H);
  }
  // The cap: the right halves of a dark and a light circle at the right end
  // (from a negative x when the button is taller than wide).
  if (Pic cap = workPicture(H, H)) {
    Graphics& cg = cap->Graphics();
    cg.DrawingColor(dark);
    cg.DrawOval(0, 0, H, H);
    cg.DrawingColor(light);
    cg.DrawOval(1, 1, H - 2, H - 2);
    Graphics& m = MaskOf(cap);
    Fill(m, kWhite, 0, 0, H, H);
    m.DrawingColor(kBlack);
    m.DrawOval(0, 0, H, H);
    m.DrawOval(1, 1, H - 2, H - 2);
    Fill(m, kWhite, 0, 0, H / 2, H);
    c.DrawPicture(cap, W - H, 0, H, H, 0, 0, cap->Width(), cap->Height());
  }
  Line(c, dark, 0, 0, 0, H);
  Line(c, dark, 0, 0, W, 0);
  Line(c, dark, 0, H - 1, W, H - 1);
  Line(c, light, 1, 1, 1, H - 2);
  Line(c, light, 1, 1, W - H / 2, 1);
  Line(c, light, 1, H - 2, W - H / 2, H - 2);
  if (Pic shine = workPicture(W, H)) {
    Fill(shine->Graphics(), kWhite, 0, 0, W, H);
    Graphics& m = MaskOf(shine);
    Fill(m, Grey(140), 0, 0, W, H / 3);
    Fill(m, kWhite, 0, H / 3, W, H);
    c.DrawPicture(shine, 2, 2, W, H);
  }
  g.DrawPicture(composite, 0, 0, W, H);
}

void KestovaButton::DrawLongViewTrio(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // Light at both ends, the face in the middle; an odd width leaves the
  // last column to what lies beneath.
  if (Pic half = workPicture(W / 2, H)) {
    const double hw = half->Width();
    DrawGradient(half->Graphics(), face, light, false);
    g.DrawPicture(half, 0, 0, hw, H);
    DrawGradient(half->Graphics(), light, face, false);
    g.DrawPicture(half, hw, 0, hw, H);
  }
  RoundOutline(g, dark, 0, 0, W, H, 10, 10);
}

void KestovaButton::DrawLongViewQuatro(Graphics& g, Color face, Color light, Color) const {
  const double W = g.Width(), H = g.Height();
  Pic shine = workPicture(W, H);
  if (shine) {
    const double sw = shine->Width(), sh = shine->Height();
    Fill(shine->Graphics(), kWhite, 0, 0, W, H);
    Graphics& m = MaskOf(shine);
    // Most opaque along the rim, then cut away below an arch.
    DrawOvalGradient(m, Darken(kWhite, 50), Lighten(kBlack, 50), 0, 0);
    m.DrawingColor(kWhite);
    m.FillOval(-W / 2, sh / 3, 2 * sw, 2 * sh);
  }
  Fill(g, face, 0, 0, W, H);
  DrawOvalGradient(g, kWhite, face, 0, TruncToInt64(H / 2));
  if (shine) g.DrawPicture(shine, 0, 0, W, H / 2);
  g.DrawingColor(light);
  g.DrawOval(0, 0, W, H);
}

void KestovaButton::DrawLongViewQuint(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, light, 0, 0, W, H);
  DrawGradient(g, light, Darken(light, 100), true);
  Line(g, Lighten(light, 50), 0, 1, W, 1);
  // The halves overlap by one column (the right one starts at hw + 2).
  if (Pic half = workPicture((W - 6) / 2, H - 6)) {
    const double hw = half->Width(), hh = half->Height();
    DrawGradient(half->Graphics(), face, light, false);
    g.DrawPicture(half, 3, 3, hw, hh);
    DrawGradient(half->Graphics(), light, face, false);
    g.DrawPicture(half, hw + 2, 3, hw, hh);
  }
  if (Pic shine = workPicture(W, H / 2)) {
    const double sw = shine->Width(), sh = shine->Height();
    Fill(shine->Graphics(), kWhite, 0, 0, sw, sh);
    DrawGradient(MaskOf(shine), Grey(150), Grey(75), true);
    g.DrawPicture(shine, 0, 0, sw, sh);
  }
  RoundOutline(g, Lighten(light, 50), 3, 4, W - 6, H - 6, 3, 3);
  RoundOutline(g, dark, 3, 3, W - 6, H - 6, 3, 3);
}

void KestovaButton::DrawLongViewHexad(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // Light at both ends, the face in the middle; an odd width leaves the
  // last column to what lies beneath.
  if (Pic half = workPicture(W / 2, H)) {
    const double hw = half->Width();
    DrawGradient(half->Graphics(), face, light, false);
    g.DrawPicture(half, 0, 0, hw, H);
    DrawGradient(half->Graphics(), light, face, false);
    g.DrawPicture(half, hw, 0, hw, H);
  }
  if (Pic shine = workPicture(W, H / 2)) {
    const double sw = shine->Width(), sh = shine->Height();
    Fill(shine->Graphics(), kWhite, 0, 0, sw, sh);
    DrawGradient(MaskOf(shine), Grey(150), Grey(75), true);
    g.DrawPicture(shine, 0, 0, sw, sh);
  }
  RoundOutline(g, Lighten(light, 50), 0, 1, W - 1, H - 1, 3, 3);
  RoundOutline(g, dark, 0, 0, W - 1, H - 1, 3, 3);
}
