// The electric, glass, flock, neon, metal and HotNET painters: Electric,
// Flock, GlassTech, Pro Outlined Bevel (DrawMetalPipe), HotNET and Neon And
// Steel. Most layers are masked overlays: a working picture of one colour
// whose mask, flat or graded, makes it partly transparent (shadows, shines,
// soft bands, a glow). Flock draws at twice the size and shrinks the result.

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"
#include "framework/core/Truncate.h"

using fw::Color;
using fw::Graphics;
using fw::TruncToInt64;
using namespace kestova_button_paint;

void KestovaButton::DrawElectric(Graphics& g, Color face, Color, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, Color::RGB(220, 220, 220), 0, 0, W, H);
  // The panel's inner shadow along its top and left: black at falling
  // opacity in rows and columns 0-5, 6 and 7, clear from (8, 8) on.
  if (Pic shadow = workPicture(W, H)) {
    Fill(shadow->Graphics(), kBlack, 0, 0, W, H);
    Graphics& m = MaskOf(shadow);
    Fill(m, Grey(100), 0, 0, W, H);
    RoundFill(m, Grey(150), 6, 6, W, H, 3, 3);
    RoundFill(m, Grey(200), 7, 7, W, H, 3, 3);
    RoundFill(m, kWhite, 8, 8, W, H, 3, 3);
    g.DrawPicture(shadow, 0, 0, W, H);
  }
  // The frame band: opaque in its outer 6 pixels, clear inside.
  Pic band = workPicture(W, H);
  if (!band) return;
  const double FW = band->Width(), FH = band->Height();
  Graphics& f = band->Graphics();
  Fill(f, face, 0, 0, FW, FH);
  if (Pic shine = workPicture(FW, FH / 2)) {
    Fill(shine->Graphics(), kWhite, 0, 0, shine->Width(), shine->Height());
    FillMask(shine, Grey(150));
    f.DrawPicture(shine, 0, 0, FW, FH / 2);
  }
  RoundOutline(f, dark, 0, 0, FW, FH, 3, 3);
  RoundOutline(f, dark, 5, 5, FW - 10, FH - 10, 3, 3);
  Line(f, dark, 0, FH - 1, FW, FH - 1);
  Graphics& m = MaskOf(band);
  Fill(m, kBlack, 0, 0, FW, FH);
  Fill(m, kWhite, 6, 6, FW - 12, FH - 12);
  g.DrawPicture(band, 0, 0, W, FH);
}

Pic KestovaButton::DrawFlock(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  const double W2 = double(TruncToInt64(2 * W)), H2 = double(TruncToInt64(2 * H));
  // Four times the area: the costliest of the family.
  Pic shine = workPicture(W2, H2 / 2);
  if (shine) {
    Fill(shine->Graphics(), kWhite, 0, 0, W2, H2);
    DrawGradient(MaskOf(shine), Grey(150), kWhite, true);
  }
  Pic twice = workPicture(W2, H2);
  if (!twice) return nullptr;
  Graphics& d = twice->Graphics();
  Fill(d, face, 0, 0, W2, H2);
  // At its own size: it whitens the upper half only.
  if (shine) d.DrawPicture(shine, 0, 0, W2, H2);
  d.PenSize(2);
  d.DrawingColor(light);
  d.DrawOval(1, 1, W2 - 1, H2);
  d.DrawingColor(dark);
  d.DrawOval(0, 0, W2, H2);
  // Drawn before its mask exists: g gets the whole rectangle, corners in
  // the face included; the returned mask gives the oval shape.
  g.DrawPicture(twice, 0, 0, W, H, 0, 0, W2, H2);
  Graphics& m = MaskOf(twice);
  m.PenSize(2);
  Fill(m, kWhite, 0, 0, W2, H2);
  m.DrawingColor(kBlack);
  m.FillOval(0, 0, W2, H2);
  m.DrawingColor(Grey(125));
  m.DrawOval(-1, -1, W2 + 1, H2 + 1);
  return twice->Mask();
}

std::vector<int64_t> KestovaButton::GlassTechHatch(double width) {
  std::vector<int64_t> starts;
  for (int64_t i = -20; double(i) <= width; i += 3) starts.push_back(i);
  return starts;
}

void KestovaButton::DrawGlassTech(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W, H);
  // Slanted lines from (i + 15, 0) to (i, bottom), 31 per cent opaque.
  if (Pic hatch = workPicture(W, H)) {
    const double PH = hatch->Height();
    Graphics& h = hatch->Graphics();
    Graphics& m = MaskOf(hatch);
    h.DrawingColor(Darken(face, 100));
    Fill(m, kWhite, 0, 0, W, H);
    m.DrawingColor(Grey(175));
    h.PenSize(1);
    m.PenSize(1);
    for (int64_t i : GlassTechHatch(W)) {
      h.DrawLine(double(i + 15), 0, double(i), PH);
      m.DrawLine(double(i + 15), 0, double(i), PH);
    }
    g.DrawPicture(hatch, 0, 0, W, H);
  }
  // The shine: squeezed into the top 5 rows, then from row 5 fading down.
  if (Pic shine = workPicture(W, H)) {
    Graphics& m = MaskOf(shine);
    DrawGradient(m, Grey(50), Grey(205), true);
    Fill(shine->Graphics(), kWhite, 0, 0, W, H);
    g.DrawPicture(shine, 0, 0, W, 5, 0, 0, W, H);
    DrawGradient(m, Grey(205), Grey(50), true);
    Fill(shine->Graphics(), kWhite, 0, 0, W, H);
    g.DrawPicture(shine, 0, 5, W, H, 0, 0, W, H);
  }
  Outline(g, light, 0, 0, W, H);
  Line(g, dark, W - 1, 0, W - 1, H);
  Line(g, dark, 0, H - 1, W, H - 1);
}

void KestovaButton::DrawMetalPipe(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // One band picture, 20 rows whatever the height, squeezed into 5 rows at
  // each use. Its fills cover H rows of it, as the bands were designed on
  // buttons at least 20 high.
  Pic band = workPicture(W, 20);
  if (band) DrawGradient(MaskOf(band), Grey(100), kWhite, true);
  Fill(g, face, 0, 0, W, H);
  if (band) {
    const double bw = band->Width(), bh = band->Height();
    Graphics& b = band->Graphics();
    // Fading in downwards: light on rows 0-1, dark on rows H - 8 to H - 4.
    Fill(b, light, 0, 0, W, H);
    g.DrawPicture(band, 0, -3, W, 5, 0, 0, bw, bh);
    Fill(b, dark, 0, 0, W, H);
    g.DrawPicture(band, 0, H - 8, W, 5, 0, 0, bw, bh);
    // Fading out downwards: light from row 2, dark from row H - 3.
    DrawGradient(MaskOf(band), kWhite, Grey(100), true);
    Fill(b, light, 0, 0, W, H);
    g.DrawPicture(band, 0, 2, W, 5, 0, 0, bw, bh);
    Fill(b, dark, 0, 0, W, H);
    g.DrawPicture(band, 0, H - 3, W, 5, 0, 0, bw, bh);
  }
  Line(g, light, 0, 0, W, 0);
  Line(g, light, 0, H - 1, W, H - 1);
}

void KestovaButton::DrawHotNET(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // Four stripes a quarter wide each, darkened by 50.
  Fill(g, Darken(Color::RGB(255, 255, 0), 50), 0, 0, W / 4, H);
  Fill(g, Darken(Color::RGB(255, 0, 0), 50), W / 4, 0, W / 4, H);
  Fill(g, Darken(Color::RGB(0, 0, 255), 50), W / 2, 0, W / 4, H);
  Fill(g, Darken(Color::RGB(0, 255, 0), 50), W - W / 4, 0, W / 4, H);
  RoundOutline(g, dark, 0, 0, W, H, 3, 3);
  // The panel covers all but rows H - 3 and H - 2 of the stripes; its
  // outline is one pixel larger than it, so only its top and left show.
  if (Pic panel = workPicture(W - 2, H - 4)) {
    const double PW = panel->Width(), PH = panel->Height();
    DrawGradient(panel->Graphics(), Darken(face, 40), face, true);
    Outline(panel->Graphics(), light, 0, 0, PW + 1, PH + 1);
    g.DrawPicture(panel, 1, 1, PW, PH);
  }
}

void KestovaButton::DrawNeonSteel(Graphics& g, Color face, Color frame, Color neon) const {
  const double W = g.Width(), H = g.Height();
  DrawXPBG(g, frame, face);
  Outline(g, frame, 0, 0, W, H);
  Outline(g, frame, 0, 0, 9, H);
  Fill(g, neon, 2, 3, 5, H - 6);
  // The glow: clear at its outer ring, more opaque toward the middle column.
  if (Pic glow = workPicture(9, H)) {
    const double GH = glow->Height();
    Fill(glow->Graphics(), neon, 0, 0, 9, GH);
    DrawRectGradient(MaskOf(glow), kBlack, kWhite, 0);
    g.DrawPicture(glow, 0, 0, 9, GH);
  }
  // The tube in two halves, each with a bright line across its middle:
  // brightening toward the centre of the button's height.
  if (Pic tube = workPicture(3, H / 2 - 4)) {
    const double TH = tube->Height();
    Graphics& t = tube->Graphics();
    DrawXPBG(t, Lighten(neon, 40), Darken(neon, 40));
    Line(t, Lighten(neon, 100), 0, TH / 2, 3, TH / 2);
    g.DrawPicture(tube, 3, 4, 3, H / 2 - 4, 0, 0, 3, TH);
    DrawXPBG(t, Darken(neon, 40), Lighten(neon, 40));
    Line(t, Lighten(neon, 100), 0, TH / 2, 3, TH / 2);
    g.DrawPicture(tube, 3, H / 2, 3, H / 2 - 4, 0, 0, 3, TH);
  }
}
