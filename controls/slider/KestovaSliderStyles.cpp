// The slider's style painters.
//
// Sections:
//   1. Sizes and dispatch
//   2. Shared pieces (track rim, picture masks)
//   3. Pointed thumb outline and mask (AquaPoint, GraphitePoint)
//   4. Aqua styles
//   5. Graphite and IndieDark styles
//   6. BlueSky
//   7. ModernDark, Soft, LightHandles
//
// Every picture is in device pixels: design lengths in points times the
// scale factor, except the few fixed pixel counts (track arcs 5 and 15, the
// 6 taken off the round thumbs, the ModernDark knob's 1-pixel offsets).

#include "controls/slider/KestovaSliderStyles.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace KestovaSliderStyles {

using namespace KestovaSliderDrawing;
using fw::Color;
using fw::Ref;
using fw::Picture;

namespace {

constexpr Color hex(uint32_t rgb) { return Color::FromWord(rgb & 0xFFFFFF); }
// Used in masks, these are degrees of cover: white none, black full, kHalf about half, which
// softens the rims of the round thumbs.
const Color kWhite = hex(0xFFFFFF), kBlack = hex(0x000000), kHalf = hex(0x808080);

// The composed picture is horizontal when lower than wide; a square is vertical.
bool bufferHorizontal(const SliderLook& l) { return l.bufferHeight < l.bufferWidth; }
// Compares points, not pixels. The pointed thumb's size, outline, mask and gradients all use this
// test and must keep using the same one, or the tip and the picture's proportions could disagree
// on a nearly square control.
bool controlHorizontal(const SliderLook& l) { return l.height < l.width; }
// The control's thickness in pixels, from which the round thumbs take their diameter.
int64_t shortSide(const SliderLook& l) { return bufferHorizontal(l) ? l.bufferHeight : l.bufferWidth; }
Color pick(const SliderLook& l, Color builtIn, Color custom) { return l.useDefaultColors ? builtIn : custom; }

// A picture's mask cleared to transparent, ready for a shape drawn in black.
fw::Graphics& clearedMask(const Ref<Picture>& p) {
  // The drawing colour is still white on return, so a caller has to set black (or a grey) before
  // it draws the shape; otherwise the mask stays empty and the picture is invisible.
  fw::Graphics& m = p->Mask(true)->Graphics();
  m.DrawingColor(kWhite);
  m.FillRectangle(0, 0, m.Width(), m.Height());
  return m;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Sizes and dispatch
// ---------------------------------------------------------------------------

Size ThumbSize(int64_t style, const SliderLook& l) {
  // Layout and painters both call this, so hit rectangles and drawn thumbs agree in size. A side
  // that comes out below 1 makes NewPicture() return an empty Ref, and the painter then returns no
  // thumb.
  const double s = l.scale;
  switch (Style(style)) {
    case Style::IndieDark:
      // The longer side lies across the track: at scale 2 a horizontal slider gets 16 x 20 pixels,
      // an upright one 20 x 16.
      return bufferHorizontal(l) ? Size{fw::TruncToInt64(8 * s), fw::TruncToInt64(10 * s)}
                                 : Size{fw::TruncToInt64(10 * s), fw::TruncToInt64(8 * s)};
    case Style::Soft:
      // 32 points along the track and one pixel less than the control across it: a bar 30 pixels
      // high at scale 1 gets a 32 x 29 thumb.
      return bufferHorizontal(l) ? Size{fw::TruncToInt64(32 * s), int64_t(l.bufferHeight) - 1}
                                 : Size{int64_t(l.bufferWidth) - 1, fw::TruncToInt64(32 * s)};
    case Style::AquaRound:
    case Style::GraphiteRound:
    case Style::ModernDark:
      // The 6 is in pixels at every scale: a thickness of 24 gives a diameter of 18, and one of 6
      // or less gives no thumb.
      return {shortSide(l) - 6, shortSide(l) - 6};
    case Style::AquaPoint:
    case Style::GraphitePoint:
      return controlHorizontal(l) ? Size{fw::TruncToInt64(16 * s), fw::TruncToInt64(18 * s)}
                                  : Size{fw::TruncToInt64(18 * s), fw::TruncToInt64(16 * s)};
    case Style::LightHandles:
      return {fw::TruncToInt64(18 * s), fw::TruncToInt64(18 * s)};
    case Style::BlueSky: {
      // Here the 6 is in points and grows with the scale: 48 pixels of thickness at scale 2 leave
      // 48 - 12 = 36.
      const int64_t side = fw::TruncToInt64(double(shortSide(l)) - 6 * s);
      return {side, side};
    }
  }
  // Reached by a style number outside the enumeration. The empty size makes computeLayout() stop
  // before it places any thumb.
  return {};
}

namespace {
// Declared ahead of the dispatchers; the definitions follow in later unnamed namespace blocks of
// the same translation unit.
Ref<Picture> pointedThumb(const SliderLook& l, Color first, Color second);
Ref<Picture> roundThumb(const SliderLook& l, Color upperFirst, Color upperSecond, Color lowerFirst,
                        Color lowerSecond, Color outline);
Ref<Picture> indieDarkThumb(const SliderLook& l);
Ref<Picture> blueSkyThumb(const SliderLook& l);
Ref<Picture> modernDarkThumb(const SliderLook& l);
Ref<Picture> softThumb(const SliderLook& l);
Ref<Picture> lightHandlesThumb(const SliderLook& l);
Ref<Picture> plainTrack(const SliderLook& l, Color builtInValue);
Ref<Picture> blueSkyTrack(const SliderLook& l);
Ref<Picture> modernDarkTrack(const SliderLook& l);
Ref<Picture> softTrack(const SliderLook& l);
}  // namespace

// Each painter takes its size from ThumbSize() itself, so only the colours are chosen here. The
// result may be an empty Ref, which the caller has to test.
Ref<Picture> DrawSlider(int64_t style, const SliderLook& l) {
  const Color bg = l.sliderBG;
  switch (Style(style)) {
    case Style::IndieDark: return indieDarkThumb(l);
    case Style::Soft: return softThumb(l);
    case Style::AquaRound:
      // With custom colours AquaRound and GraphiteRound pass identical arguments and look the
      // same; they differ only in their built-in palettes.
      return l.useDefaultColors
                 ? roundThumb(l, hex(0x8ABBEE), hex(0xE6F0FC), hex(0xCAF5FC), hex(0x8ABBEE), kBlack)
                 : roundThumb(l, Lighten(bg, 35), bg, bg, Lighten(bg, 25), l.sliderBorder);
    case Style::GraphiteRound:
      return l.useDefaultColors
                 ? roundThumb(l, hex(0x969696), hex(0xC8C8C8), hex(0x646464), hex(0x7D7D7D), hex(0x646464))
                 : roundThumb(l, Lighten(bg, 35), bg, bg, Lighten(bg, 25), l.sliderBorder);
    // The pointed thumbs get these base colours in both colour modes; pointedThumb() derives its
    // lighter and darker shades from them.
    case Style::AquaPoint: return pointedThumb(l, hex(0x8ABBEE), hex(0xE6F0FC));
    case Style::GraphitePoint: return pointedThumb(l, hex(0x969696), hex(0x969696));
    case Style::LightHandles: return lightHandlesThumb(l);
    case Style::ModernDark: return modernDarkThumb(l);
    case Style::BlueSky: return blueSkyThumb(l);
  }
  return {};
}

// Several styles share plainTrack() and differ only in the built-in value colour, so a change
// there shows in six of the nine. The painters read l.thumbs, which the caller must have filled in
// before this call.
Ref<Picture> DrawTrack(int64_t style, const SliderLook& l) {
  switch (Style(style)) {
    case Style::IndieDark: return plainTrack(l, hex(0x7D7D7D));
    case Style::Soft: return softTrack(l);
    case Style::AquaRound:
    case Style::AquaPoint: return plainTrack(l, hex(0x8ABBEE));
    case Style::GraphiteRound:
    case Style::GraphitePoint:
    case Style::LightHandles: return plainTrack(l, hex(0x969696));
    case Style::ModernDark: return modernDarkTrack(l);
    case Style::BlueSky: return blueSkyTrack(l);
  }
  return {};
}

// ---------------------------------------------------------------------------
// 2. Shared pieces
// ---------------------------------------------------------------------------

namespace {

// The track's rim: a gradient across its thickness that shows only along
// a one-pixel rounded outline. Skipped when its picture cannot be made.
void drawRim(const Ref<Picture>& track, Color first, Color second, double arc) {
  fw::Graphics& g = track->Graphics();
  Ref<Picture> rim = NewPicture(g.Width(), g.Height());
  if (!rim) return;
  // The gradient fills the whole scratch picture; the mask set up next decides how little of it is
  // seen.
  DrawGradient(rim->Graphics(), first, second, g.Width() > g.Height());
  fw::Graphics& m = clearedMask(rim);
  m.DrawingColor(kBlack);
  // Only the outline is black, so drawing the rim leaves the background and value part inside it
  // untouched. The arc must equal the one used for the track's own mask, or the line leaves the
  // rounded ends.
  m.DrawRoundRectangle(0, 0, m.Width(), m.Height(), arc, arc);
  g.DrawPicture(rim, 0, 0);
}

void drawTrackRim(const SliderLook& l, const Ref<Picture>& track, double arc) {
  // DrawGradient() puts its second colour at the top (upright: left), so the rim is dark there and
  // light on the opposite side, which makes the track look sunken.
  if (l.useDefaultColors) drawRim(track, kWhite, hex(0x7D7D7D), arc);
  else drawRim(track, Lighten(l.trackBorder, 25), Darken(l.trackBorder, 25), arc);
}

// A track picture as long as the composed picture, `thickness` across it,
// its mask a bar with rounded ends.
Ref<Picture> newTrack(const SliderLook& l, double thickness, double arc) {
  // Full length along the slider, so the thumb positions of the composed picture apply along the
  // track without an offset. Across it only the thickness is covered, and compose() centres the
  // result: 12 pixels in a height of 30 land at y = 9.
  Ref<Picture> track = bufferHorizontal(l) ? NewPicture(l.bufferWidth, thickness)
                                           : NewPicture(thickness, l.bufferHeight);
  if (!track) return {};
  fw::Graphics& m = clearedMask(track);
  m.DrawingColor(kBlack);
  m.FillRoundRectangle(0, 0, m.Width(), m.Height(), arc, arc);
  return track;
}

}  // namespace

// ---------------------------------------------------------------------------
// 3. Pointed thumb outline and mask
// ---------------------------------------------------------------------------

namespace {
Ref<Picture> pointedPicture(const SliderLook& l) {
  // Also serves GraphitePoint, which shares AquaPoint's case in ThumbSize(). If the two sizes ever
  // part, this needs the style as an argument.
  const Size size = ThumbSize(int64_t(Style::AquaPoint), l);
  return NewPicture(double(size.w), double(size.h));
}
}  // namespace

Ref<Picture> DrawSlider_AquaPoint_Border(const SliderLook& l) {
  Ref<Picture> p = pointedPicture(l);
  if (!p) return {};
  fw::Graphics& g = p->Graphics();
  const double W = g.Width(), H = g.Height(), arc = 4 * l.scale;
  // The picture is solid black and its mask carries the drawing: grey 100 lets about 61% of the
  // black through, grey 200 about 22%. Laid over the thumb, it darkens the gradients instead of
  // replacing them.
  g.DrawingColor(kBlack);
  g.FillRectangle(0, 0, W, H);
  fw::Graphics& m = p->Mask(true)->Graphics();
  m.DrawingColor(kWhite);
  m.FillRectangle(-1, -1, W + 2, H + 2);
  // The faint inner line goes first so that the stronger outer line wins where they touch at the
  // corners.
  m.DrawingColor(hex(0xC8C8C8));
  m.DrawRoundRectangle(1, 1, W - 2, H - 2, arc, arc);
  m.DrawingColor(hex(0x646464));
  m.DrawRoundRectangle(0, 0, W, H, arc, arc);
  const bool horizontal = controlHorizontal(l);
  m.DrawingColor(kWhite);
  // Wipes the rounded outline from the pointed half. This has to come after both outlines and
  // before the two slanted lines that replace it.
  if (horizontal) m.FillRectangle(0, H / 2 + 1, W, H / 2);
  else m.FillRectangle(W / 2 + 1, 0, W / 2, H);
  m.DrawingColor(hex(0x646464));
  if (horizontal) {
    // For a 16 x 18 thumb the lines run (0, 9) to (8, 18) and (8, 18) to (15, 9); the W - 1 keeps
    // the far end inside the picture.
    m.DrawLine(0, H / 2, W / 2, H);
    m.DrawLine(W / 2, H, W - 1, H / 2);
  } else {
    m.DrawLine(W / 2, 0, W, H / 2);
    m.DrawLine(W, H / 2, W / 2, H - 1);
  }
  return p;
}

Ref<Picture> DrawSlider_AquaPoint_Mask(const SliderLook& l) {
  Ref<Picture> p = pointedPicture(l);
  if (!p) return {};
  fw::Graphics& g = p->Graphics();
  const double W = g.Width(), H = g.Height(), arc = 4 * l.scale;
  // The shape is drawn in the picture's colours, not in its mask, because pointedThumb() hands the
  // whole picture to ApplyMask().
  g.DrawingColor(kWhite);
  g.FillRectangle(-1, -1, W + 2, H + 2);
  g.DrawingColor(kBlack);
  // The diamond supplies the point and the rounded rectangle squares off the other half. For 16 x
  // 18 the body covers rows 0 to 8 and the diamond narrows from there to the tip at (8, 18).
  FillDiamond(g);
  if (controlHorizontal(l)) g.FillRoundRectangle(0, 0, W, H / 2, arc, arc);
  else g.FillRoundRectangle(0, 0, W / 2, H, arc, arc);
  return p;
}

namespace {

// Both pointed thumbs: two gradient halves (the pointed half first), the
// outline, then the shape as the mask. `a` and `b` are the style's two base
// colours (AquaPoint: blue and pale; GraphitePoint: one grey for both).
Ref<Picture> pointedThumb(const SliderLook& l, Color a, Color b) {
  Ref<Picture> thumb = pointedPicture(l);
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  const double w = g.Width(), h = g.Height();
  const bool horizontal = controlHorizontal(l);
  // One scratch picture serves both halves: it is shaded and drawn for the pointed half, then
  // shaded again for the other. Each draw must follow its own gradient.
  if (Ref<Picture> half = horizontal ? NewPicture(w, h / 2) : NewPicture(w / 2, h)) {
    DrawGradient(half->Graphics(), Lighten(a, 60), Darken(b, 60), horizontal);
    if (horizontal) g.DrawPicture(half, 0, h / 2);
    else g.DrawPicture(half, w / 2, 0);
    // With both base colours at 150, as for GraphitePoint, the top is 150 + 110, clamped to 255,
    // and falls to 90 at the middle. The pointed half starts there at 90 and rises to 210 at the
    // tip, so the halves meet in one shade.
    DrawGradient(half->Graphics(), Darken(a, 60), Lighten(b, 110), horizontal);
    g.DrawPicture(half, 0, 0);
  }
  if (Ref<Picture> border = DrawSlider_AquaPoint_Border(l)) g.DrawPicture(border, 0, 0);
  // Cuts the finished rectangle to shape. Gradients and outline are painted without regard to the
  // corners, so without this step the thumb would show as a block.
  if (Ref<Picture> mask = DrawSlider_AquaPoint_Mask(l)) thumb->ApplyMask(mask);
  return thumb;
}

// ---------------------------------------------------------------------------
// 4. Aqua styles (the round thumb is shared with GraphiteRound)
// ---------------------------------------------------------------------------

Ref<Picture> roundThumb(const SliderLook& l, Color upperFirst, Color upperSecond, Color lowerFirst,
                        Color lowerSecond, Color outline) {
  // GraphiteRound uses this size too; both styles share one case in ThumbSize().
  const Size size = ThumbSize(int64_t(Style::AquaRound), l);
  Ref<Picture> thumb = NewPicture(double(size.w), double(size.h));
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  const double w = g.Width(), h = g.Height();
  // Cut to whole pixels so that the lower half starts exactly where the upper one ends. A thumb
  // one pixel high gives 0, both halves are then skipped and only the ovals are drawn.
  const double halfH = double(fw::TruncToInt64(h / 2));
  if (Ref<Picture> upper = NewPicture(w, halfH)) {
    // The second colour is at the top of each half. In the built-in Aqua palette the upper half
    // goes from pale to 0x8ABBEE at the middle, and the lower half starts from that same blue and
    // pales toward the bottom.
    DrawGradient(upper->Graphics(), upperFirst, upperSecond, true);
    g.DrawPicture(upper, 0, 0);
  }
  if (Ref<Picture> lower = NewPicture(w, halfH)) {
    DrawGradient(lower->Graphics(), lowerFirst, lowerSecond, true);
    g.DrawPicture(lower, 0, halfH);
  }
  // A white ring one pixel in gives the bevel; the outline follows on the outermost pixel.
  g.DrawingColor(kWhite);
  g.DrawOval(1, 1, w - 2, h - 2);
  g.DrawingColor(outline);
  g.DrawOval(0, 0, w, h);
  fw::Graphics& m = clearedMask(thumb);
  m.DrawingColor(kBlack);
  m.FillOval(0, 0, w, h);
  // The two outer rings, outline and bevel alike, are reduced to about half cover so that the
  // round edge blends with what lies behind. They must follow the black oval, which would
  // otherwise cover them.
  m.DrawingColor(kHalf);
  m.DrawOval(0, 0, w, h);
  m.DrawOval(1, 1, w - 2, h - 2);
  return thumb;
}

// The Aqua, Graphite and IndieDark tracks (and the LightHandles track):
// background, value part, shaded rim; only the value colour differs.
Ref<Picture> plainTrack(const SliderLook& l, Color builtInValue) {
  // Six points thick, in whole pixels: 9 at scale 1.5. The arc 5 is passed again to drawTrackRim()
  // below, and the two have to stay equal.
  Ref<Picture> track = newTrack(l, double(fw::TruncToInt64(6 * l.scale)), 5);
  if (!track) return {};
  fw::Graphics& g = track->Graphics();
  g.DrawingColor(pick(l, hex(0xC8C8C8), l.trackBG));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  // FillTrack() paints in the current drawing colour, so this must stay directly before it and
  // after the background fill.
  g.DrawingColor(pick(l, builtInValue, l.value));
  FillTrack(g, l.thumbs);
  drawTrackRim(l, track, 5);
  return track;
}

// ---------------------------------------------------------------------------
// 5. IndieDark thumb (Graphite thumbs are the pointed and round ones above)
// ---------------------------------------------------------------------------

Ref<Picture> indieDarkThumb(const SliderLook& l) {
  const Size size = ThumbSize(int64_t(Style::IndieDark), l);
  Ref<Picture> thumb = NewPicture(double(size.w), double(size.h));
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  const double w = g.Width(), h = g.Height(), arc = 4 * l.scale;
  fw::Graphics& m = clearedMask(thumb);
  m.DrawingColor(kBlack);
  // Same rectangle and arc as the border drawn at the end, so the outline follows the edge of the
  // visible shape.
  m.FillRoundRectangle(0, 0, w, h, arc, arc);
  // Light at the top, dark at the bottom: a custom component of 100 runs from 125 down to 75.
  // DrawGradient() changes the drawing colour, hence the border colour is set after it.
  if (l.useDefaultColors) DrawGradient(g, hex(0x191919), hex(0x4B4B4B), true);
  else DrawGradient(g, Darken(l.sliderBG, 25), Lighten(l.sliderBG, 25), true);
  g.DrawingColor(pick(l, kBlack, l.sliderBorder));
  g.DrawRoundRectangle(0, 0, w, h, arc, arc);
  return thumb;
}

// ---------------------------------------------------------------------------
// 6. BlueSky
// ---------------------------------------------------------------------------

Ref<Picture> blueSkyThumb(const SliderLook& l) {
  const Size size = ThumbSize(int64_t(Style::BlueSky), l);
  // The thumb and its scratch pictures take the first screen's depth.
  Ref<Picture> thumb = NewPicture(double(size.w), double(size.h), l.colorDepth);
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  const double w = g.Width(), h = g.Height(), sf = l.scale;
  // Fills the whole thumb first; the upper half keeps this flat colour beneath the shine, and the
  // gradient covers the lower half.
  const Color bg = pick(l, hex(0x8ABBEE), l.sliderBG);
  g.DrawingColor(bg);
  g.FillRectangle(0, 0, w, h);
  if (Ref<Picture> lower = NewPicture(w, double(fw::TruncToInt64(h / 2)), l.colorDepth)) {
    // The built-in gradient begins with the background's own blue, so no seam shows at the middle,
    // and pales toward the bottom.
    if (l.useDefaultColors) DrawGradient(lower->Graphics(), hex(0xCAF5FC), hex(0x8ABBEE), true);
    else DrawGradient(lower->Graphics(), l.sliderBG, Lighten(l.sliderBG, 25), true);
    g.DrawPicture(lower, 0, h / 2);
  }
  // The shine: white through an oval gradient, half outside the thumb so
  // that it lights the upper (upright: left) half.
  const bool horizontal = controlHorizontal(l);
  // Half as long again as the thumb along the slider. For a 20 x 20 thumb on a horizontal slider
  // the shine is 30 x 20, drawn at (-5, -10): centred sideways, with its lower half over the
  // thumb's upper half.
  if (Ref<Picture> shine = horizontal ? NewPicture(w / 2 + w, h, l.colorDepth)
                                      : NewPicture(w, h / 2 + h, l.colorDepth)) {
    fw::Graphics& s = shine->Graphics();
    s.DrawingColor(kWhite);
    s.FillRectangle(0, 0, w, h);
    // A new mask here starts transparent over the whole shine, so the part
    // outside the oval adds nothing.
    fw::Graphics& sm = clearedMask(shine);
    // These greys are cover, not colour: the oval's rim (0x88) shows about 47% of the white, its
    // centre (0xED) about 7%. The last argument is false because a filled background would let
    // white through outside the oval as well.
    DrawOvalGradient(sm, hex(0xEDEDED), hex(0x888888), 0, 0, false);
    if (horizontal) g.DrawPicture(shine, -w / 4, -h / 2);
    else g.DrawPicture(shine, -w / 2, -h / 4);
  }
  // Drawn after the shine so that the outline is not lightened by it. The built-in blue (138, 187,
  // 238) becomes (38, 87, 138).
  g.DrawingColor(pick(l, Darken(hex(0x8ABBEE), 100), l.sliderBorder));
  g.DrawOval(0, 0, w, h);
  // The mask is cut last, around gradients and shine that were painted over the full rectangle.
  fw::Graphics& m = clearedMask(thumb);
  m.DrawingColor(kBlack);
  m.FillOval(0, 0, w, h);
  m.DrawingColor(kHalf);
  m.DrawOval(0, 0, w, h);
  // The second soft ring sits one point in, so 2 pixels at scale 2, where roundThumb() uses a
  // single pixel at every scale.
  m.DrawOval(sf, sf, w - 2 * sf, h - 2 * sf);
  return thumb;
}

Ref<Picture> blueSkyTrack(const SliderLook& l) {
  Ref<Picture> track = newTrack(l, double(fw::TruncToInt64(10 * l.scale)), 5);
  if (!track) return {};
  fw::Graphics& g = track->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(pick(l, hex(0x8ABBEE), l.trackBG));
  g.FillRectangle(0, 0, W, H);
  const Color v = pick(l, hex(0x3A90D9), l.value);
  // The lighter shade is the second colour and so lies at the top (upright: left), the darker one
  // opposite.
  FillTrackWithGradiant(g, l.thumbs, Darken(v, 25), Lighten(v, 25));
  const bool wide = W > H;
  // A third of the thickness, cut to whole pixels: 10 gives 3 rows. A track under 3 pixels thick
  // gets no gloss. The picture has its own alpha channel because the fill is translucent and the
  // track must show through.
  if (Ref<Picture> gloss = wide ? NewAlphaPicture(W, H / 3) : NewAlphaPicture(W / 3, H)) {
    fw::Graphics& b = gloss->Graphics();
    b.DrawingColor(Color::RGB(255, 255, 255, 200));
    if (wide) b.FillRectangle(0, 0, W, H / 3);
    else b.FillRectangle(0, 0, W / 3, H);
    g.DrawPicture(gloss, 0, 0);
  }
  // Drawn last so that the gloss does not cover the rim's edge.
  drawTrackRim(l, track, 5);
  return track;
}

// ---------------------------------------------------------------------------
// 7. ModernDark, Soft, LightHandles
// ---------------------------------------------------------------------------

Ref<Picture> modernDarkThumb(const SliderLook& l) {
  const Size size = ThumbSize(int64_t(Style::ModernDark), l);
  Ref<Picture> thumb = NewPicture(double(size.w), double(size.h));
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  const double w = g.Width(), h = g.Height();
  // Whole-pixel quarters place the inner knob: a thumb of 18 gives 4, so the knob is 10 wide and
  // centred.
  const double q = double(fw::TruncToInt64(w / 4)), r = double(fw::TruncToInt64(h / 4));
  const Color c = pick(l, hex(0x565656), l.sliderBG);
  g.DrawingColor(c);
  DrawGradient(g, Darken(c, 25), Lighten(c, 25), true);
  // DrawGradient() leaves the drawing colour at its second shade, so the ovals need theirs set
  // here.
  g.DrawingColor(pick(l, hex(0x9A9A9A), Lighten(l.sliderBorder, 50)));
  g.FillOval(q, r, w - 2 * q, h - 2 * r);
  g.DrawOval(0, 1, w, h + 1);
  g.FillOval(q, r, w - 2 * q, h - 2 * r - 1);
  g.DrawingColor(pick(l, hex(0x323232), Darken(l.sliderBorder, 50)));
  // One pixel shorter than the first light oval, which leaves a light edge below the knob: with h
  // = 18 the light one reaches down to 14, the dark outline to 13.
  g.DrawOval(q, r, w - 2 * q, h - 2 * r - 1);
  g.DrawOval(0, 0, w, h);
  fw::Graphics& m = clearedMask(thumb);
  m.DrawingColor(kBlack);
  // Black only, without the half-covered rings of the other round thumbs, so the edge is cut hard.
  m.FillOval(0, 0, w, h);
  return thumb;
}

Ref<Picture> modernDarkTrack(const SliderLook& l) {
  Ref<Picture> track = newTrack(l, double(fw::TruncToInt64(10 * l.scale)), 5);
  if (!track) return {};
  fw::Graphics& g = track->Graphics();
  g.DrawingColor(pick(l, hex(0xC8C8C8), l.trackBG));
  g.FillRectangle(0, 0, g.Width(), g.Height());
  const Color v = pick(l, hex(0x3A90D9), l.value);
  g.DrawingColor(v);
  // Takes its shades as arguments and paints over the background just filled; the rim then closes
  // over both.
  FillTrackWithGradiant(g, l.thumbs, Darken(v, 25), Lighten(v, 25));
  drawTrackRim(l, track, 5);
  return track;
}

Ref<Picture> softThumb(const SliderLook& l) {
  const Size size = ThumbSize(int64_t(Style::Soft), l);
  Ref<Picture> thumb = NewPicture(double(size.w), double(size.h));
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  // The arc grows with the scale here, while the Soft track's arc of 15 is in pixels.
  const double w = g.Width(), h = g.Height(), arc = 15 * l.scale;
  fw::Graphics& m = clearedMask(thumb);
  m.DrawingColor(kBlack);
  m.FillRoundRectangle(0, 0, w, h, arc, arc);
  // Row by row in both orientations.
  if (l.useDefaultColors) DrawGradient(g, hex(0x64646E), hex(0xC8C8D2), true);
  else DrawGradient(g, Darken(l.sliderBG, 25), Lighten(l.sliderBG, 25), true);
  g.DrawingColor(hex(0x969696));
  // A fixed grey line one pixel down, in both colour modes. The border drawn next covers its sides
  // and bottom, so it shows mainly just under the top edge.
  g.DrawRoundRectangle(0, 1, w, h - 1, arc, arc);
  g.DrawingColor(pick(l, hex(0x505050), l.sliderBorder));
  g.DrawRoundRectangle(0, 0, w, h, arc, arc);
  return thumb;
}

Ref<Picture> softTrack(const SliderLook& l) {
  // As large as the composed picture, not a thin bar, so it hides the thumbs painted before it.
  // They are seen only because compose() draws them a second time over the track.
  Ref<Picture> track = NewPicture(l.bufferWidth, l.bufferHeight);
  if (!track) return {};
  fw::Graphics& m = clearedMask(track);
  m.DrawingColor(kBlack);
  // The same arc of 15 goes to drawTrackRim() below; change both together.
  m.FillRoundRectangle(0, 0, m.Width(), m.Height(), 15, 15);
  fw::Graphics& g = track->Graphics();
  const bool wide = g.Width() > g.Height();
  if (l.useDefaultColors) DrawGradient(g, hex(0xC8C8C8), hex(0xE1E1E1), wide);
  else DrawGradient(g, Lighten(l.trackBG, 25), Darken(l.trackBG, 25), wide);
  const Color v = pick(l, hex(0xE1E1E1), l.value);
  // Light and dark are swapped compared with the other gradient tracks, so the value part is
  // darker at the top: the built-in 225 runs from 200 down to 250 at the bottom.
  FillTrackWithGradiant(g, l.thumbs, Lighten(v, 25), Darken(v, 25));
  drawTrackRim(l, track, 15);
  return track;
}

Ref<Picture> lightHandlesThumb(const SliderLook& l) {
  const Size size = ThumbSize(int64_t(Style::LightHandles), l);
  // The shape comes from the alpha channel, so no mask is cleared or drawn here as in the other
  // thumbs.
  Ref<Picture> thumb = NewAlphaPicture(double(size.w), double(size.h));
  if (!thumb) return {};
  fw::Graphics& g = thumb->Graphics();
  const double w = g.Width(), h = g.Height(), s = l.scale;
  g.DrawingColor(pick(l, hex(0xE1E1E1), l.sliderBG));
  g.FillRoundRectangle(0, 0, w, h, 3 * s, 3 * s);
  g.DrawingColor(pick(l, hex(0x323232), l.sliderBorder));
  g.DrawRoundRectangle(0, 0, w, h, 3 * s, 3 * s);
  const bool horizontal = controlHorizontal(l);
  // Draws two lines across the slider's direction at a and b points, 3 points short of either
  // edge. At scale 2 the thumb is 36 pixels, and the lines of the first call lie at 14 and 22,
  // each from 6 to 30.
  auto grips = [&](double a, double b) {
    if (horizontal) {
      g.DrawLine(a * s, 3 * s, a * s, h - 3 * s);
      g.DrawLine(b * s, 3 * s, b * s, h - 3 * s);
    } else {
      g.DrawLine(3 * s, a * s, w - 3 * s, a * s);
      g.DrawLine(3 * s, b * s, w - 3 * s, b * s);
    }
  };
  g.DrawingColor(pick(l, hex(0x969696), Lighten(l.sliderBorder, 100)));
  grips(7, 11);
  // The lighter pair lies one point after the darker one, so each grip reads as a groove. With
  // custom colours the shift is clamped: a border component of 80 gives 180 for the first pair and
  // 255 for this one.
  g.DrawingColor(pick(l, hex(0xFAFAFA), Lighten(l.sliderBorder, 200)));
  grips(8, 12);
  return thumb;
}

}  // namespace

}  // namespace KestovaSliderStyles
