// The orb painters: Inset Orb, Plastic Orb and Round Media. They build lit,
// circular shapes from working pictures seen through oval masks; Round
// Media, the costliest, blurs its whole composite at every call.

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"

using fw::Color;
using fw::Graphics;
using namespace kestova_button_paint;

namespace {

// A soft oval edge on a mask already white: grey 100 on the outermost
// ring, grey 50 on the next, black inside.
void softOval(Graphics& m, double W, double H) {
  m.DrawingColor(Grey(100));
  m.FillOval(0, 0, W, H);
  m.DrawingColor(Grey(50));
  m.FillOval(1, 1, W - 2, H - 2);
  m.DrawingColor(kBlack);
  m.FillOval(2, 2, W - 4, H - 4);
}

}  // namespace

void KestovaButton::DrawInsetOrb(Graphics& g, Color face, Color dark, Color light) const {
  const double W = g.Width(), H = g.Height();
  DrawXPBG(g, face, Darken(face, 80));
  Outline(g, dark, 0, 0, W, H);
  // The lamp keeps its place and size near the left end at every width:
  // a groove at x = 10 and 11, two rings and the lamp from x = 6 to 16.
  Line(g, face, 10, 1, 10, H - 2);
  g.DrawOval(6, H / 2 - 5, 10, 10);
  const Color groove = Darken(face, 40);
  Line(g, groove, 11, 1, 11, H - 2);
  g.DrawOval(8, H / 2 - 5, 8, 8);
  g.DrawingColor(light);
  g.FillOval(8, H / 2 - 3, 6, 6);
  // Its highlight: white to the lamp colour, masked to a small oval.
  if (Pic spot = workPicture(5, 4)) {
    DrawGradient(spot->Graphics(), light, kWhite, true);
    Graphics& m = MaskOf(spot);
    Fill(m, kWhite, 0, 0, 5, 4);
    m.DrawingColor(kBlack);
    m.FillOval(0, 0, 5, 4);
    g.DrawPicture(spot, 8, H / 2 - 3, 5, 4);
  }
}

void KestovaButton::DrawPlasticOrb(Graphics& g, Color face) const {
  const double W = g.Width(), H = g.Height();
  Pic orb = workPicture(W, H);
  if (!orb) return;
  Graphics& c = orb->Graphics();
  c.DrawingColor(face);
  c.FillOval(0, 0, W, H);
  // The gloss, with a soft oval edge of its own, squeezed into the upper
  // half: its source rectangle is twice its height.
  if (Pic gloss = workPicture(orb->Width(), orb->Height())) {
    DrawGradient(gloss->Graphics(), face, kWhite, true);
    Graphics& m = MaskOf(gloss);
    Fill(m, kWhite, 0, 0, W, H);
    softOval(m, W, H);
    c.DrawPicture(gloss, 0, 0, W, H, 0, 0, W, 2 * H);
  }
  // Outside the oval g keeps what lay beneath.
  Graphics& m = MaskOf(orb);
  Fill(m, kWhite, 0, 0, W, H);
  m.DrawingColor(kBlack);
  m.FillOval(0, 0, W, H);
  softOval(m, W, H);
  g.DrawPicture(orb, 0, 0, W, H);
}

void KestovaButton::DrawRoundMedia(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  Pic composite = workPicture(W, H);
  if (!composite) return;
  Graphics& c = composite->Graphics();
  DrawGradient(c, face, Lighten(face, 40), true);
  c.DrawingColor(dark);
  c.DrawOval(0, 0, W, H);
  // The sheen: a white oval at the opacity of grey 100, lifted by half its
  // height so only its lower half lies along the top of the ring.
  Pic sheen = workPicture(W, H / 2);
  if (sheen) {
    const double sw = sheen->Width(), sh = sheen->Height();
    Fill(sheen->Graphics(), kWhite, 0, 0, sw, sh);
    Graphics& m = MaskOf(sheen);
    Fill(m, kWhite, 0, 0, W, H);
    m.DrawingColor(Grey(100));
    m.FillOval(0, 0, sw, sh);
  }
  // The ring, 6 pixels wide between the ovals inset by 1 and by 7.
  if (Pic ring = workPicture(W, H)) {
    Graphics& r = ring->Graphics();
    Fill(r, light, 0, 0, W, H);
    DrawOvalGradient(r, kWhite, light, 0, 0);
    if (sheen) {
      const double sw = sheen->Width(), sh = sheen->Height();
      r.DrawPicture(sheen, 0, -sh / 2, sw, sh);
    }
    Graphics& m = MaskOf(ring);
    Fill(m, kWhite, 0, 0, W, H);
    m.DrawingColor(kBlack);
    m.FillOval(1, 1, W - 2, H - 2);
    m.DrawingColor(kWhite);
    m.FillOval(7, 7, W - 14, H - 14);
    c.DrawPicture(ring, 0, 0, W, H, 0, 0, W, H);
  }
  c.DrawingColor(dark);
  c.DrawOval(0, 0, W, H);
  c.DrawOval(7, 7, W - 14, H - 14);
  g.DrawPicture(Blur(composite, 1, 1, 2, true), 0, 0, W, H);
}
