// The banded, boxed, riveted, key and dented painters: Banded, Banded Top,
// Boxed Left and Right, Dented, Riveted and Keyboard Keys. Each draws its
// layers in order; the translucent ones are working pictures with a flat
// grey mask (grey 100 lets 155/255 through, grey 175 lets 80/255).

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"

using fw::Color;
using fw::Graphics;
using namespace kestova_button_paint;

void KestovaButton::DrawBanded(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  const Color lit = Lighten(face, 40), dim = Darken(face, 40);
  // Dark at the top and bottom edges, light across the middle.
  if (Pic body = workPicture(W, H / 2 + 1)) {
    const double bh = body->Height();
    DrawGradient(body->Graphics(), lit, dim, true);
    g.DrawPicture(body, 0, 0, W, bh);
    DrawGradient(body->Graphics(), dim, lit, true);
    g.DrawPicture(body, 0, bh, W, bh);
  }
  if (Pic sheen = workPicture(W, H / 3)) {
    Fill(sheen->Graphics(), kWhite, 0, 0, W, H);
    FillMask(sheen, Grey(100));
    g.DrawPicture(sheen, 0, 0, W, H / 3);
  }
  RoundOutline(g, dark, 0, 2, W, H - 4, 10, 40);
  // The narrow band near the left end, in shades of the light colour.
  if (Pic band = workPicture(5, H / 2 + 1)) {
    const double bh = band->Height();
    FillMask(band, Grey(100));
    DrawGradient(band->Graphics(), light, Darken(light, 40), true);
    g.DrawPicture(band, 7, 0, 5, bh);
    DrawGradient(band->Graphics(), Darken(light, 80), light, true);
    g.DrawPicture(band, 7, bh, 5, bh);
  }
  RoundOutline(g, Darken(light, 60), 7, 0, 5, H, 2, 2);
}

void KestovaButton::DrawBandedTop(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  DrawGradient(g, Lighten(face, 40), Darken(face, 40), false);
  // One-pixel stripes on every even column, up to W itself.
  if (Pic stripes = workPicture(W, H)) {
    Graphics& s = stripes->Graphics();
    Graphics& m = MaskOf(stripes);
    s.DrawingColor(Darken(face, 100));
    Fill(m, kWhite, 0, 0, W, H);
    m.DrawingColor(Grey(175));
    s.PenSize(1);
    m.PenSize(1);
    for (int64_t x = 0; double(x) <= W; x += 2) {
      s.DrawLine(double(x), 0, double(x), H);
      m.DrawLine(double(x), 0, double(x), H);
    }
    g.DrawPicture(stripes, 0, 0, W, H);
  }
  // The face covers all but the band from x = 5 to W - 5, y = 5 to 10.
  Fill(g, face, 0, 0, W, 5);
  Fill(g, face, 0, 10, W, H);
  Fill(g, face, 0, 5, 5, 5);
  Fill(g, face, W - 5, 5, 5, 5);
  Outline(g, dark, 0, 0, W, H);
  Outline(g, dark, 5, 5, W - 10, 5);
  Line(g, light, 0, 0, 0, H);
  Line(g, light, 0, 0, W, 0);
  Line(g, light, 5, 10, W - 5, 10);
  Line(g, light, W - 5, 5, W - 5, 10);
}

// Both boxed styles, drawn into one picture copied onto g last: a bar
// 2 pixels shorter than the button at top and bottom, and a full-height box
// at one end holding a shaded orb, open toward the bar.
void KestovaButton::drawBoxed(Graphics& g, Color face, Color light, Color dark, bool right) const {
  const double W = g.Width(), H = g.Height();
  Pic p = workPicture(W, H);
  if (!p) return;
  Graphics& c = p->Graphics();
  const double X = right ? W - H : 0;  // the box's left edge
  RoundFill(c, face, 0, 2, W, H - 4, 3, 3);
  RoundOutline(c, dark, 0, 2, W, H - 4, 3, 3);
  RoundOutline(c, light, right ? 1 : 0, 3, W - 1, H - 6, 3, 3);
  RoundFill(c, face, X, 0, H, H, 3, 3);
  // The orb: an oval gradient from the face at its rim to white, masked to
  // its disc. On the right it sits one pixel left of the centre.
  if (Pic orb = workPicture(H - 6, H - 6)) {
    const double ow = orb->Width(), oh = orb->Height();
    DrawOvalGradient(orb->Graphics(), kWhite, face, 0, 0);
    Graphics& m = MaskOf(orb);
    Fill(m, kWhite, 0, 0, ow, oh);
    m.DrawingColor(kBlack);
    m.FillOval(0, 0, ow, oh);
    c.DrawPicture(orb, right ? W - H + 2 : 3, 3, ow, oh);
  }
  RoundOutline(c, dark, X, 0, H, H, 3, 3);
  RoundOutline(c, light, X + 1, 1, H - 2, H - 2, 3, 3);
  // Open the box toward the bar: the face over its two frame lines there.
  const double open = right ? W - H : H - 2;
  Line(c, face, open, 3, open, H - 4);
  Line(c, face, open + 1, 3, open + 1, H - 4);
  g.DrawPicture(p, 0, 0, p->Width(), p->Height());
}

void KestovaButton::DrawBoxedLeft(Graphics& g, Color face, Color light, Color dark) const {
  drawBoxed(g, face, light, dark, false);
}

void KestovaButton::DrawBoxedRight(Graphics& g, Color face, Color light, Color dark) const {
  drawBoxed(g, face, light, dark, true);
}

void KestovaButton::DrawDentedButton(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Pic f = workPicture(W, H);
  if (!f) return;
  Graphics& c = f->Graphics();
  // Face at the top edge to light at mid-height, and back to the face at
  // the bottom edge.
  if (Pic top = workPicture(W, H / 2)) {
    DrawGradient(top->Graphics(), light, face, true);
    c.DrawPicture(top, 0, 0, W, H);
  }
  if (Pic bottom = workPicture(W, H / 2)) {
    DrawGradient(bottom->Graphics(), face, light, true);
    c.DrawPicture(bottom, 0, H / 2, W, H);
  }
  c.DrawingColor(dark);
  c.PenSize(2);
  c.DrawRectangle(1, 1, f->Width() - 1, f->Height() - 1);
  g.DrawPicture(f, 0, 0, W, H);
}

void KestovaButton::DrawRiveted(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  RoundFill(g, face, 0, 0, W, H, 3, 3);
  RoundOutline(g, light, 1, 1, W - 1, H - 1, 3, 3);
  RoundOutline(g, dark, 0, 0, W - 1, H - 1, 3, 3);
  if (Pic rivet = workPicture(5, 5)) {
    Graphics& r = rivet->Graphics();
    r.DrawingColor(Darken(face, 90));
    r.FillOval(0, 0, 5, 5);
    r.DrawingColor(Lighten(face, 90));
    r.FillOval(0, 0, 4, 4);
    Graphics& m = MaskOf(rivet);
    Fill(m, kWhite, 0, 0, 5, 5);
    m.DrawingColor(kBlack);
    m.FillOval(0, 0, 5, 5);
    m.FillOval(0, 0, 4, 4);
    g.DrawPicture(rivet, 3, 3, 5, 5);
    g.DrawPicture(rivet, 3, H - 8, 5, 5);
    g.DrawPicture(rivet, W - 8, 3, 5, 5);
    g.DrawPicture(rivet, W - 8, H - 8, 5, 5);
  }
  // A highlight on three rivets; the top-left one has none.
  const Color spot = Lighten(face, 70);
  g.Pixel(5, H - 5, spot);
  g.Pixel(W - 5, 5, spot);
  g.Pixel(W - 5, H - 5, spot);
}

void KestovaButton::DrawRoundedKeys(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // The darker wedge behind the key's face: an apex-up triangle.
  Pic wedge = workPicture(W, H - 2);
  if (wedge) {
    Graphics& k = wedge->Graphics();
    k.DrawingColor(Darken(face, 60));
    FillTriangleH(k, true);
    Graphics& m = MaskOf(wedge);
    Fill(m, kWhite, 0, 0, W, H);
    m.DrawingColor(kBlack);
    FillTriangleH(m, true);
  }
  // Held down (read here, whatever colours the state got): 2 pixels lower.
  // The painted state: a toggle that is on is held down in this paint
  // already, as its outline is.
  const double d = PaintedState().isMouseDown ? 2 : 0;
  RoundFill(g, light, 0, d, W, H - 2, 5, 15);
  if (wedge) g.DrawPicture(wedge, 0, d + 1, W, H - 2);
  RoundOutline(g, dark, 0, d, W, H - 2, 5, 15);
  RoundFill(g, face, 3, d + 1, W - 6, H - 6, 5, 15);
  RoundOutline(g, dark, 3, d + 1, W - 6, H - 6, 5, 15);
}
