// The drop-down painters and the marker fills. Sections:
//   1. Marker fills: triangles and the diamond
//   2. The arrow
//   3. Bevelled drop-downs: Win16 and Win32
//   4. XP drop-downs: one face, divided, soft
// The drop-down part's width is in pixels of the button picture (22, 21 or
// 20 by look); the pointer's drop-down zone is 20 points, kept apart.

#include "controls/button/KestovaButton.h"
#include "controls/button/KestovaButtonPaint.h"
#include "framework/core/Truncate.h"

using fw::Color;
using fw::Graphics;
using fw::TruncToInt64;
using namespace kestova_button_paint;

namespace {

double whole(double v) { return double(TruncToInt64(v)); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Marker fills
// ---------------------------------------------------------------------------

void KestovaButton::FillDiamond(Graphics& g) const {
  const double W = g.Width(), H = g.Height();
  g.FillPolygon({{whole(W / 2 - 1), 0}, {0, whole(H / 2 - 1)}, {whole(W / 2 - 1), whole(H - 1)},
                 {whole(W - 1), whole(H / 2 - 1)}});
}

void KestovaButton::FillTriangleH(Graphics& g, bool up) const {
  const double W = g.Width(), H = g.Height();
  if (up) g.FillPolygon({{whole((W - 1) / 2), 0}, {whole(W - 1), whole(H - 1)}, {0, whole(H - 1)}});
  else g.FillPolygon({{0, 0}, {whole(W - 1), 0}, {whole((W - 1) / 2), whole(H - 1)}});
}

void KestovaButton::FillTriangleV(Graphics& g, bool left) const {
  const double W = whole(g.Width()), H = whole(g.Height());
  if (left) g.FillPolygon({{0, whole(H / 2)}, {W, 0}, {W, H}});
  else g.FillPolygon({{W, whole(H / 2)}, {0, 0}, {0, H}});
}

void KestovaButton::DrawTriangleH(Graphics& g, bool up) const {
  const double W = whole(g.Width()), H = whole(g.Height());
  if (up) g.DrawPolygon({{whole(W / 2), 0}, {W, H}, {0, H}});
  else g.DrawPolygon({{0, 0}, {W, 0}, {whole(W / 2), H}});
}

void KestovaButton::DrawTriangleV(Graphics& g, bool left) const { FillTriangleV(g, left); }

// ---------------------------------------------------------------------------
// 2. The arrow
// ---------------------------------------------------------------------------

namespace {

// The arrow picture: 14 x 10 in the arrow colour, only its downward
// triangle opaque. Drawn at half size.
Pic arrowPicture(const KestovaButton& b, Color arrow, Pic picture,
                 void (KestovaButton::*fill)(Graphics&, bool) const) {
  Fill(picture->Graphics(), arrow, 0, 0, 14, 10);
  Graphics& m = MaskOf(picture);
  Fill(m, kWhite, 0, 0, 14, 10);
  m.DrawingColor(kBlack);
  (b.*fill)(m, false);
  return picture;
}

void drawArrow(Graphics& g, const Pic& arrow) {
  g.DrawPicture(arrow, g.Width() - 15, g.Height() / 2 - 2.5, 7, 5, 0, 0, 14, 10);
}

}  // namespace

// ---------------------------------------------------------------------------
// 3. Bevelled drop-downs
// ---------------------------------------------------------------------------

namespace {

// Both bevelled looks: Win16 adds the second ring of each bevel.
void bevelledDropDown(Graphics& g, Color face, Color light, Color dark, Color ddFace, Color ddLight, Color ddDark,
                      bool twoPixels) {
  const double W = g.Width(), H = g.Height();
  Fill(g, face, 0, 0, W - 22, H);
  Fill(g, ddFace, W - 22, 0, 22, H);
  Outline(g, light, 1, 1, W - 22, H - 2);
  if (twoPixels) g.DrawRectangle(2, 2, W - 24, H - 4);
  Outline(g, ddLight, W - 22, 1, 21, H - 2);
  if (twoPixels) g.DrawRectangle(W - 21, 2, 19, H - 4);
  Line(g, dark, W - 23, 1, W - 23, H - 2);
  if (twoPixels) g.DrawLine(W - 24, 2, W - 24, H - 2);
  g.DrawLine(1, H - 2, W - 24, H - 2);
  if (twoPixels) g.DrawLine(2, H - 3, W - 24, H - 3);
  Line(g, ddDark, W - 2, 1, W - 2, H - 2);
  if (twoPixels) g.DrawLine(W - 3, 2, W - 3, H - 2);
  g.DrawLine(W - 22, H - 2, W - 2, H - 2);
  if (twoPixels) g.DrawLine(W - 21, H - 3, W - 2, H - 3);
  Outline(g, kBlack, 0, 0, W, H);
}

}  // namespace

void KestovaButton::drawDropWin16(Graphics& g, Color face, Color light, Color dark, Color ddFace,
                                    Color ddLight, Color ddDark, Color arrow) const {
  bevelledDropDown(g, face, light, dark, ddFace, ddLight, ddDark, true);
  drawArrow(g, arrowPicture(*this, arrow, workPicture(14, 10), &KestovaButton::FillTriangleH));
}

void KestovaButton::drawDropWin32(Graphics& g, Color face, Color light, Color dark, Color ddFace,
                                    Color ddLight, Color ddDark, Color arrow) const {
  bevelledDropDown(g, face, light, dark, ddFace, ddLight, ddDark, false);
  drawArrow(g, arrowPicture(*this, arrow, workPicture(14, 10), &KestovaButton::FillTriangleH));
}

// ---------------------------------------------------------------------------
// 4. XP drop-downs
// ---------------------------------------------------------------------------

void KestovaButton::drawDropWinXP(Graphics& g, Color face, Color light, Color, Color, Color, Color,
                                    Color arrow) const {
  const double W = g.Width(), H = g.Height();
  const State s = PaintedState();
  if (s.isMouseDown || s.isMouseOver) DrawXPBG(g, face, kWhite);
  else DrawXPBG(g, Darken(face, 40), Lighten(face, 40));
  DrawXPBorder(g, light);
  Line(g, Lighten(kBlack, 150), W - 21, 1, W - 21, H - 2);
  drawArrow(g, arrowPicture(*this, arrow, workPicture(14, 10), &KestovaButton::FillTriangleH));
}

void KestovaButton::drawDropWinXPDiv(Graphics& g, Color face, Color light, Color, Color, Color, Color,
                                        Color arrow) const {
  const double W = g.Width(), H = g.Height();
  const State s = PaintedState();
  const bool engaged = s.isMouseDown || s.isMouseOver;
  const Color bottom = engaged ? face : Darken(face, 40), top = engaged ? kWhite : Lighten(face, 40);
  // The highlight goes to the drop-down part while it is pointed at or
  // held, to the main part otherwise. A part whose picture would have a
  // side below one pixel (the main part below 21 pixels wide) is left out.
  const bool onDropDown = s.isMouseOverDD || s.isMouseDownDD;
  Pic main = workPicture(W - 20, H);
  if (main) {
    DrawXPBG(main->Graphics(), bottom, top);
    if (onDropDown) drawXPBorderNOHL(main->Graphics());
    else DrawXPBorder(main->Graphics(), light);
  }
  Pic part = workPicture(21, H);
  if (part) {
    DrawXPBG(part->Graphics(), bottom, top);
    if (onDropDown) DrawXPBorder(part->Graphics(), light);
    else drawXPBorderNOHL(part->Graphics());
  }
  Pic arrowPic = arrowPicture(*this, arrow, workPicture(14, 10), &KestovaButton::FillTriangleH);
  // The parts overlap on column W - 21: the drop-down part's outline lies
  // over the main part's last column.
  if (main) g.DrawPicture(main, 0, 0, W - 20, H, 0, 0, main->Width(), main->Height());
  if (part) g.DrawPicture(part, W - 21, 0, 21, H, 0, 0, part->Width(), part->Height());
  drawArrow(g, arrowPic);
}

namespace {

// The look of one soft part: a hover look, a pressed look or the plain face.
struct SoftRule {
  bool hover, pressed;
};

}  // namespace

void KestovaButton::drawDropWinXPSoft(Graphics& g, Color face, Color light, Color dark, Color, Color, Color,
                                         Color arrow) const {
  const double W = g.Width(), H = g.Height();
  const State s = PaintedState();
  auto partLook = [&](Graphics& q, SoftRule rule) {
    const double Wq = q.Width(), Hq = q.Height();
    Fill(q, face, 0, 0, Wq, Hq);
    if (rule.hover) {
      const Color lit = Lighten(face, 20);
      Fill(q, lit, 0, 0, Wq, Hq);
      // The gradient shows along the bottom 4 rows only.
      if (Pic bevel = workPicture(Wq + 4, Hq + 4)) {
        DrawRoundRectGradient(bevel->Graphics(), lit, light, 0, 0, 0);
        q.DrawPicture(bevel, -2, -2, Wq + 4, Hq + 4, 0, 0, bevel->Width(), bevel->Height());
      }
      Fill(q, lit, 0, 0, Wq, Hq - 4);
      RoundOutline(q, dark, 0, 0, Wq, Hq, 5, 5);
    } else if (rule.pressed) {
      Fill(q, Lighten(face, 40), 0, 0, Wq, Hq);
      RoundOutline(q, dark, 0, 0, Wq, Hq, 5, 5);
    }
  };
  // A part whose picture would have a side below one pixel (the main part
  // below 21 pixels wide, both under 1 pixel high) is left out.
  Pic main = workPicture(W - 20, H);
  if (main)
    partLook(main->Graphics(), {s.isMouseOver && !s.isMouseDown && !s.hasFocus && !s.isMouseOverDD,
                                s.isMouseDown || s.hasFocus});
  Pic part = workPicture(20, H);
  if (part)
    partLook(part->Graphics(), {s.isMouseOverDD && !s.isMouseDownDD && !s.hasFocus, s.isMouseDownDD || s.hasFocus});
  Pic arrowPic = arrowPicture(*this, arrow, workPicture(14, 10), &KestovaButton::FillTriangleH);
  if (main) g.DrawPicture(main, 0, 0, main->Width(), H, 0, 0, main->Width(), main->Height());
  if (part) g.DrawPicture(part, W - 20, 0, part->Width(), H, 0, 0, part->Width(), part->Height());
  drawArrow(g, arrowPic);
}
