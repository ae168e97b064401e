// KestovaButton: the state a paint draws and the colours of that state.
//   1. Painted state and style
//   2. Colours

#include "controls/button/KestovaButton.h"

using fw::Color;

// ---------------------------------------------------------------------------
// 1. Painted state and style
// ---------------------------------------------------------------------------

KestovaButton::State KestovaButton::PaintedState() const {
  // Works on a copy, because this method is const and state_ must keep the real mouse flag while
  // the paint sees the adjusted one.
  State s = state_;
  // The flag itself follows after the paint; this paint already shows it.
  if (checkBoxBehavior_) s.isMouseDown = checkValue_;
  return s;
}

// A style number at or past StyleCount() falls back to Windows16Bit for painting, while style_
// itself keeps the value it was given.
KestovaButton::Styles KestovaButton::PaintedStyle() const {
  return int64_t(style_) >= StyleCount() ? Styles::Windows16Bit : style_;
}

// Disabled has no value of its own here and comes back as Normal, so a caller that draws disabled
// buttons differently must test Enabled() first, as CaptionColor and CaptionIcon do.
KestovaButton::PaintStates KestovaButton::PaintState(const State& s) const {
  if (!Enabled()) return PaintStates::Normal;
  // Down outranks Over: with both flags set this test fails and the next one answers Down. A
  // pressed button whose pointer has moved off it is Down as well.
  if (s.isMouseOver && !s.isMouseDown) return PaintStates::Over;
  if (s.isMouseDown) return PaintStates::Down;
  return PaintStates::Normal;
}

Color KestovaButton::CaptionColor(const RepaintColors& c, const State& s) const {
  // Has to come before the switch, since PaintState answers Normal for a disabled button and would
  // lead to the ordinary text colour.
  if (!Enabled()) return c.textDisabled;
  switch (PaintState(s)) {
    case PaintStates::Over: return c.textOver;
    case PaintStates::Down: return c.textDown;
    case PaintStates::Normal: break;
  }
  return c.text;
}

// A stored size of 0 stands for 10. The result is unscaled; the caption code multiplies it by
// ScaleFactor(), so 0 at a scale of 2 is set at size 20.
int64_t KestovaButton::CaptionFontSize() const { return fontSize_ == 0 ? 10 : fontSize_; }

// ---------------------------------------------------------------------------
// 2. Colours
// ---------------------------------------------------------------------------

namespace {

Color rgb(int r, int g, int b) { return Color::RGB(r, g, b); }

}  // namespace

// Fills in the colours of all the states at once and leaves the choice between them to the caller.
// The state passed in matters only to the few styles whose edge colours depend on focus or on the
// button being down.
KestovaButton::RepaintColors KestovaButton::ResolveColors(const State& s, Styles style) const {
  RepaintColors c;
  if (!useSystemColors_) {
    // The values are matched by position, so this list must keep the order in which RepaintColors
    // takes them: normal, over, down in each group, with the disabled colour as a fourth for the
    // text. The style's fixed colours are not applied on this path.
    c = {backColor_,          backOver_,           backDown_,
         borderColorLight_,   borderColorLightOver_, borderColorLightDown_,
         borderColorDark_,    borderColorDarkOver_,  borderColorDarkDown_,
         textColorNormal_,    textColorOver_,        textColorDown_,        textColorDisabled_,
         dropDownBackColor_,  dropDownBackOver_,     dropDownBackDown_,
         dropDownBorderLight_, dropDownBorderLightOver_, dropDownBorderLightDown_,
         dropDownBorderDark_, dropDownBorderDarkOver_, dropDownBorderDarkDown_,
         dropDownTriangle_,   dropDownTriangleOver_, dropDownTriangleDown_};
    return c;
  }

  // The system colours, read now so that a change of theme shows at the
  // next paint.
  const Color fill = Color::FillColor(), lightBevel = Color::LightBevelColor();
  const Color darkBevel = Color::DarkBevelColor(), textColor = Color::TextColor();
  const Color highlight = Color::HighlightColor();
  const Color black = rgb(0, 0, 0), white = rgb(255, 255, 255);
  // Every colour gets a system value before the switch, so a case needs to name only what differs.
  // A case that sets just c.light, for instance, keeps the system light bevel for over and down.
  c.face = c.faceOver = fill;
  c.faceDown = darkBevel;
  c.light = c.lightOver = c.lightDown = lightBevel;
  c.dark = c.darkOver = c.darkDown = darkBevel;
  c.text = c.textOver = c.textDown = textColor;
  c.textDisabled = Color::DisabledTextColor();
  c.ddFace = c.ddFaceOver = fill;
  c.ddFaceDown = darkBevel;
  c.ddLight = c.ddLightOver = c.ddLightDown = lightBevel;
  c.ddDark = c.ddDarkOver = c.ddDarkDown = darkBevel;
  c.ddTriangle = c.ddTriangleOver = c.ddTriangleDown = black;

  // These helpers take their colours in the order normal, over, down and write straight into c.
  auto faces = [&c](Color n, Color o, Color d) { c.face = n, c.faceOver = o, c.faceDown = d; };
  auto lights = [&c](Color n, Color o, Color d) { c.light = n, c.lightOver = o, c.lightDown = d; };
  auto darks = [&c](Color n, Color o, Color d) { c.dark = n, c.darkOver = o, c.darkDown = d; };
  auto texts = [&c](Color t) { c.text = c.textOver = c.textDown = t; };
  // Each style's fixed colours over the system ones; textDisabled stays.
  switch (int64_t(style)) {
    // Pressing swaps the bevel: the light edge turns to shade and the dark edge to white, so the
    // button looks sunken. The drop-down part follows the same pattern, and this is the only case
    // that changes its colours.
    case 0:
    case 53: {
      const Color grey = rgb(192, 192, 192), down = rgb(100, 100, 100), shade = rgb(128, 128, 128);
      faces(grey, grey, down);
      lights(white, white, shade);
      darks(shade, shade, white);
      c.ddFace = c.ddFaceOver = grey;
      c.ddFaceDown = down;
      c.ddLight = c.ddLightOver = c.ddDarkDown = white;
      c.ddDark = c.ddDarkOver = c.ddLightDown = shade;
      c.ddTriangle = c.ddTriangleOver = c.ddTriangleDown = black;
      break;
    }
    case 1:
    case 54:
    case 55:
      // The assignment runs from right to left, so the pressed face takes the system fill in place
      // of the dark bevel and the face looks the same in all three states.
      c.faceDown = c.faceOver = c.face;
      break;
    case 2:
    case 58:
    case 62:
      faces(rgb(230, 230, 230), rgb(230, 230, 230), rgb(210, 210, 210));
      c.light = c.lightOver = rgb(49, 178, 255);
      c.lightDown = rgb(255, 180, 40);
      break;
    case 3:
      // Over and down are the normal colour with 20 added to or taken from each channel, capped at
      // 255: red 94 becomes 114 and 74, and the light edge's green 235 becomes 255 and 215.
      faces(rgb(94, 161, 229), rgb(114, 181, 249), rgb(74, 141, 209));
      lights(rgb(174, 235, 255), rgb(194, 255, 255), rgb(154, 215, 235));
      darks(rgb(32, 103, 208), rgb(52, 123, 228), rgb(12, 83, 188));
      break;
    case 7:
    case 9:
      faces(rgb(146, 181, 221), rgb(126, 161, 201), rgb(106, 141, 181));
      break;
    case 11:
      faces(rgb(255, 94, 75), rgb(255, 193, 174), rgb(236, 56, 77));
      lights(rgb(255, 189, 164), rgb(255, 150, 150), rgb(236, 56, 77));
      darks(black, black, black);
      break;
    case 14:
      faces(white, white, rgb(200, 200, 200));
      // Focus shows only in the resting light edge, which takes the same orange as the hover edge.
      lights(s.hasFocus ? rgb(255, 180, 40) : white, rgb(255, 180, 40), rgb(49, 178, 255));
      break;
    case 15:
      lights(rgb(180, 180, 180), highlight, rgb(255, 100, 100));
      break;
    case 16:
    case 59:
    case 60:
    case 61:
      // Derived from the system highlight, so these faces follow the theme, unlike the styles with
      // literal colours.
      faces(highlight, Lighten(highlight, 40), Darken(highlight, 40));
      break;
    case 17:
      faces(lightBevel, Lighten(lightBevel, 40), Darken(lightBevel, 40));
      lights(highlight, Lighten(highlight, 40), Darken(highlight, 40));
      break;
    case 19:
      faces(rgb(202, 225, 252), rgb(255, 233, 169), rgb(255, 233, 169));
      break;
    case 20:
      faces(highlight, Lighten(highlight, 50), Darken(highlight, 50));
      break;
    case 21:
      faces(white, lightBevel, darkBevel);
      c.light = rgb(200, 200, 200);
      c.dark = highlight;
      break;
    case 25:
      c.light = highlight;
      c.dark = black;
      break;
    case 26:
      faces(black, rgb(100, 100, 255), rgb(180, 180, 255));
      // Each edge is lightened from the face of the same state, so a change to a face above has to
      // be repeated here.
      lights(Lighten(black, 150), Lighten(rgb(100, 100, 255), 150), Lighten(rgb(180, 180, 255), 150));
      c.dark = black;
      texts(white);
      break;
    case 27:
      faces(rgb(100, 100, 100), rgb(0, 200, 0), rgb(75, 255, 75));
      texts(white);
      break;
    case 28:
      faces(rgb(104, 164, 240), rgb(104, 164, 240), rgb(66, 121, 181));
      c.light = white;
      c.dark = Darken(rgb(104, 164, 240), 20);
      // Set one by one because texts() would give the pressed caption the same white as the other
      // two states.
      c.text = c.textOver = white;
      c.textDown = rgb(200, 200, 200);
      break;
    case 30:
    case 35:
    case 36: {
      const Color base = rgb(0, 109, 170);
      // The pressed face is lighter than the resting one here, and hovering leaves the face as it
      // is.
      faces(base, base, Lighten(base, 20));
      c.light = Lighten(base, 60);
      c.dark = black;
      texts(white);
      break;
    }
    case 31: {
      const Color base = rgb(115, 178, 232);
      faces(base, Lighten(base, 20), Darken(base, 20));
      c.light = rgb(24, 205, 28);
      c.dark = Darken(base, 80);
      texts(white);
      break;
    }
    case 32:
      faces(white, rgb(200, 200, 200), rgb(150, 150, 150));
      texts(black);
      break;
    case 33:
      faces(white, white, white);
      c.light = white;
      texts(black);
      break;
    case 34:
      faces(rgb(145, 145, 255), rgb(100, 100, 255), rgb(100, 100, 150));
      break;
    case 37:
      faces(rgb(100, 100, 255), rgb(0, 0, 255), rgb(0, 0, 200));
      c.light = rgb(100, 255, 255);
      c.dark = rgb(200, 200, 255);
      texts(white);
      break;
    case 38:
      faces(black, rgb(246, 135, 3), rgb(200, 100, 0));
      texts(white);
      break;
    case 39:
      faces(rgb(255, 200, 100), rgb(255, 100, 0), rgb(255, 150, 50));
      c.light = rgb(200, 200, 200);
      c.dark = black;
      break;
    case 41:
      faces(rgb(200, 200, 200), white, rgb(150, 150, 150));
      lights(rgb(0, 0, 255), rgb(255, 0, 0), rgb(0, 255, 0));
      break;
    case 42:
      faces(rgb(0, 88, 225), rgb(0, 128, 255), rgb(128, 128, 128));
      // Light and dark edges are equal within each state, which gives a border of one colour
      // instead of a bevel.
      lights(rgb(0, 200, 255), rgb(0, 0, 255), rgb(100, 100, 255));
      darks(rgb(0, 200, 255), rgb(0, 0, 255), rgb(100, 100, 255));
      break;
    case 43:
      faces(rgb(235, 241, 218), rgb(217, 245, 250), rgb(237, 237, 237));
      lights(rgb(164, 170, 147), rgb(146, 174, 179), rgb(166, 166, 166));
      darks(rgb(164, 170, 147), rgb(146, 174, 179), rgb(166, 166, 166));
      break;
    case 45: {
      const Color gold = rgb(255, 188, 18);
      faces(gold, rgb(255, 240, 78), rgb(231, 169, 19));
      // The edges equal the resting face in every state, so the border stands out from the face
      // only on hover or press.
      lights(gold, gold, gold);
      darks(gold, gold, gold);
      break;
    }
    case 46:
      faces(rgb(0, 25, 151), rgb(25, 50, 176), rgb(0, 0, 126));
      lights(rgb(50, 50, 151), rgb(50, 50, 151), rgb(50, 50, 151));
      texts(white);
      break;
    case 48:
    case 49:
    case 50: {
      faces(rgb(25, 25, 100), rgb(150, 150, 200), rgb(0, 0, 50));
      const Color l = rgb(59, 75, 100);
      // The dark edge is the only colour in which style 48 differs from 49 and 50.
      const Color d = int64_t(style) == 48 ? rgb(35, 51, 77) : black;
      lights(l, l, l);
      darks(d, d, d);
      texts(white);
      break;
    }
    case 51:
      // BlendAlpha(100) lies past white and comes out white.
      faces(BlendAlpha(80), BlendAlpha(100), BlendAlpha(60));
      lights(rgb(255, 128, 64), rgb(50, 50, 255), rgb(59, 75, 100));
      darks(rgb(244, 80, 0), rgb(0, 0, 100), black);
      texts(black);
      break;
    case 52:
    case 63:
      // The light edge must take the dark colour before the next line may replace it; in the other
      // order a focused button would get the highlight on both edges.
      c.light = c.dark;
      if (s.hasFocus || s.isMouseDown) c.dark = highlight;
      break;
    case 64: {
      const Color over = rgb(175, 222, 248), darkOver = rgb(60, 127, 177);
      // The pressed face and dark edge are darkened from the hover colours, not from the resting
      // grey.
      faces(rgb(230, 230, 230), over, Darken(over, 40));
      lights(rgb(240, 240, 240), rgb(240, 240, 240), rgb(240, 240, 240));
      darks(rgb(100, 100, 100), darkOver, Darken(darkOver, 40));
      break;
    }
    // A style without a case keeps the system colours set before the switch.
    default:
      break;
  }
  return c;
}
