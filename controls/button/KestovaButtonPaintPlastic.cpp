// The plastic and gel painters: Aqua, Gel, GelCap (DrawPill), Sleek and the
// three plastic segments. Aqua and Gel share a row gradient from the face
// at the top toward the light colour at the bottom; the plastic segments
// share a face with two lighter bands and differ only in their frame.

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"

using fw::Color;
using fw::Graphics;
using namespace kestova_button_paint;

namespace {

// The face and its two bands, lightened by 30 over the upper half and by
// 50 over the upper half less 5 rows (nothing on a face under 10 rows).
void plasticFace(Graphics& g, Color face, Color band30, Color band50) {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  Fill(g, band30, 0, 0, W, H / 2);
  Fill(g, band50, 0, 0, W, H / 2 - 5);
}

}  // namespace

void KestovaButton::DrawAqua(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // Row 0 is the face; row H, just below the picture, would be the light colour.
  DrawGradient(g, light, face, true);
  RoundFill(g, light, 0, 0, W, H / 3, 5, 5);
  Outline(g, dark, 0, 0, W, H);
}

void KestovaButton::DrawGel(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  DrawGradient(g, light, face, true);
  // An oval centred on the top edge: its lower half is the gloss.
  g.DrawingColor(kWhite);
  g.FillOval(0, -H / 2, W, H);
  Outline(g, dark, 0, 0, W, H);
}

void KestovaButton::DrawPill(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Pic wash = workPicture(W, H / 2);
  if (wash) {
    Fill(wash->Graphics(), kWhite, 0, 0, W, H);
    FillMask(wash, Grey(150));
  }
  Fill(g, Lighten(face, 20), 0, 0, W / 2, H);
  Fill(g, Darken(face, 20), W / 2, 0, W / 2, H);
  Line(g, face, W / 2, 0, W / 2, H);
  // Drawn at its own size: it whitens the upper half only.
  if (wash) g.DrawPicture(wash, 0, 0, W, H);
  RoundOutline(g, dark, 0, 0, W, H, H, H);
  RoundOutline(g, light, 1, 1, W - 2, H - 2, H, H);
}

void KestovaButton::DrawSleek(Graphics& g, Color face) const {
  const double W = g.Width(), H = g.Height();
  // The sheen: the face lightened, or its opposite when lightening hardly
  // changes it (a face at or near white).
  Color s = Lighten(face, 50);
  if (CartesianDistance(face, s) < 0.1) s = OppositeColor(face);
  if (Pic top = workPicture(W, H / 2)) {
    DrawXPBG(top->Graphics(), s, Lighten(s, 100));
    g.DrawPicture(top, 0, 0, top->Width(), top->Height());
  }
  Line(g, Lighten(face, 25), 0, H / 2, W, H / 2);
  Fill(g, face, 0, H / 2 + 1, W, H / 2 + 1);
  // Left at 2 on g when the painter returns.
  g.PenSize(2);
  Line(g, Lighten(s, 150), 0, 0, W, 0);
  Line(g, Lighten(s, 150), 0, H - 2, W, H - 2);
}

void KestovaButton::DrawPlasticMiddle(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  plasticFace(g, face, Lighten(face, 30), Lighten(face, 50));
  // One pixel past both sides: only its top and bottom show.
  Outline(g, light, -1, 1, W + 2, H - 2);
  Outline(g, dark, 0, 0, W, H);
}

void KestovaButton::DrawPlasticLeft(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  plasticFace(g, face, Lighten(face, 30), Lighten(face, 50));
  // Twice the width: only the rounded left ends show.
  RoundOutline(g, light, 1, 1, 2 * W, H - 2, H, H);
  RoundOutline(g, dark, 0, 0, 2 * W, H, H, H);
  // The right edge is stroked twice (a translucent dark shows it stronger).
  Line(g, dark, W - 1, 0, W - 1, H);
  Line(g, dark, W - 1, 0, W - 1, H);
}

void KestovaButton::DrawPlasticRight(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  plasticFace(g, face, Lighten(face, 30), Lighten(face, 50));
  // Starting half a width to the left: only the rounded right ends show.
  RoundOutline(g, light, -W / 2, 1, W + W / 2 - 1, H - 2, H, H);
  RoundOutline(g, dark, -W / 2, 0, W + W / 2, H, H, H);
  Line(g, dark, 0, 0, 0, H);
}
