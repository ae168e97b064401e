// The Windows and web-look painters. Sections:
//   1. Row gradient
//   2. Windows looks: Windows 16-bit, the XP face and border, TabXP,
//      Win7 Default
//   3. Web looks: WordPress, Vintage AOL, ThinPill, Yahoo!

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"
#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Truncate.h"

using fw::Color;
using fw::Graphics;
using fw::TruncToInt;
using fw::TruncToInt64;
using namespace kestova_button_paint;

// ---------------------------------------------------------------------------
// 1. Row gradient
// ---------------------------------------------------------------------------

namespace {

// Rows from `top` on row 0 to `bottom` on row trunc(H), one line per row,
// weighted by the row's distance from the top. With no height there is no
// row to weigh (0 / 0): nothing is drawn.
void rowGradient(Graphics& g, Color top, Color bottom) { KestovaPictureOps::DrawLineGradient(g, bottom, top, true); }

}  // namespace

void KestovaButton::DrawXPBG(Graphics& g, Color bottom, Color top) const { rowGradient(g, top, bottom); }

// ---------------------------------------------------------------------------
// 2. Windows looks
// ---------------------------------------------------------------------------

void KestovaButton::DrawWin16(Graphics& g, Color face, Color light, Color dark) const {
  Fill(g, face, 0, 0, g.Width(), g.Height());
  Draw2PXFrame(g, light, dark, -1, -1, -1, -1);
}

void KestovaButton::DrawXPBorder(Graphics& g, Color highlight) const {
  // The button's own flags, also on a part picture of a drop-down look.
  const State s = PaintedState();
  if (s.isMouseOver || s.isMouseDown || s.hasFocus) {
    g.PenSize(4);
    RoundOutline(g, highlight, 1, 1, g.Width() - 1, g.Height() - 1, 2, 2);
  }
  drawXPBorderNOHL(g);
}

void KestovaButton::drawXPBorderNOHL(Graphics& g) const {
  g.PenSize(1);
  RoundOutline(g, kBlack, 0, 0, g.Width(), g.Height(), 2, 2);
}

void KestovaButton::DrawXPTab(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  RoundFill(g, face, 0, 0, W, H, 5, 3);
  // The band: a rounded top in the dark colour, cut off below row 4.
  RoundFill(g, dark, 0, 0, W, 10, 5, 3);
  g.ClearRectangle(0, 5, W, 5);
  RoundOutline(g, light, 0, 0, W, H, 5, 3);
  // Square bottom corners: the rounded ones are cleared and drawn again.
  g.ClearRectangle(0, H - 4, W, H);
  Fill(g, face, 0, H - 4, W, H);
  g.FillRectangle(1, 5, W - 2, 5);
  Line(g, light, 0, H - 4, 0, H);
  g.DrawLine(0, H - 1, W, H - 1);
  g.DrawLine(W - 1, H - 4, W - 1, H);
}

void KestovaButton::DrawWin7Default(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height(), s = ScaleFactor();
  Fill(g, face, 0, 0, W, H);
  // A white veil: every pixel of the face blended with white alike.
  if (Pic veil = workPicture(W, H)) {
    Fill(veil->Graphics(), kWhite, 0, 0, W, H);
    FillMask(veil, Grey(150));
    g.DrawPicture(veil, 0, 0, W, H, 0, 0, veil->Width(), veil->Height());
  }
  g.PenSize(2 * s);
  RoundOutline(g, light, 0, 0, W - 1, H - 1, 5 * s, 5 * s);
  g.PenSize(s);
  RoundOutline(g, dark, 0, 0, W - 1, H - 1, 5 * s, 5 * s);
}

// ---------------------------------------------------------------------------
// 3. Web looks
// ---------------------------------------------------------------------------

void KestovaButton::DrawWP(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  rowGradient(g, face, light);
  Outline(g, dark, 0, 0, W, H);
  g.DrawRectangle(2, 2, W - 4, H - 4);
}

void KestovaButton::DrawVAOL(Graphics& g, Color face, Color light, Color dark) const {
  Fill(g, face, 0, 0, g.Width(), g.Height());
  Draw1PXFrame(g, light, dark, false);
}

void KestovaButton::DrawThinPill(Graphics& g, Color face, Color light, Color dark) const {
  const double W = g.Width(), H = g.Height();
  // The sheen: opaque white on its top row, fading out toward mid-height.
  // Below 2 pixels high it would have no row and is left out.
  Pic sheen = workPicture(W, H / 2);
  if (sheen) {
    Fill(sheen->Graphics(), kWhite, 0, 0, W, H);
    Graphics& m = MaskOf(sheen);
    Fill(m, kWhite, 0, 0, W, H);
    DrawGradient(m, kWhite, kBlack, true);
  }
  // The outline: two strokes, the only opaque pixels of their picture.
  Pic outline = workPicture(W, H);
  if (outline) {
    Graphics& o = outline->Graphics();
    RoundOutline(o, dark, 0, 0, W, H, H, H);
    RoundOutline(o, light, 1, 1, W - 2, H - 2, H - 2, H - 2);
    Graphics& m = MaskOf(outline);
    Fill(m, kWhite, 0, 0, W, H);
    RoundOutline(m, kBlack, 0, 0, W, H, H, H);
    m.DrawRoundRectangle(1, 1, W - 2, H - 2, H - 2, H - 2);
  }
  Fill(g, face, 0, 0, W, H);
  if (sheen) g.DrawPicture(sheen, 0, 0, sheen->Width(), sheen->Height(), 0, 0, sheen->Width(), sheen->Height());
  if (outline) g.DrawPicture(outline, 0, 0, W, H, 0, 0, outline->Width(), outline->Height());
}

void KestovaButton::DrawYahoo(Graphics& g, Color face, Color, Color dark) const {
  const double W = g.Width(), H = g.Height();
  DrawGradient(g, face, kWhite, true);
  g.PenSize(2);
  RoundOutline(g, dark, 1, 1, W - 1, H - 1, 4, 4);
}
