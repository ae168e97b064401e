// Progress bar.
//
// Sections:
//   1. Properties and names
//   2. Caption
//   3. Drawing helpers
//   4. Painting

#include "controls/progress/KestovaProgress.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Draws a progress bar off screen and copies it to the window. onPaint takes the bar's size from
// faceOf, has repaint fill a picture of that size, cuts the picture to rounded corners and may
// stroke an outline. For looks 0 to 6 repaint picks the colours, then draws the background, the
// fill (drawProgressH or drawProgressV) and the caption (drawText); looks 7 and 8 are composed
// whole by drawDarkMode and drawRoundedGradient. The length of each fill comes from Fraction, so a
// change there moves every look. In the masks used here black keeps a pixel, white hides it and
// greys lie between.
KestovaProgress::KestovaProgress() {
  // A display only: every input event stays here (keys and the wheel answer
  // False); MouseDown, MouseUp and Closing reach the owner.
  Withhold(fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseMove | fw::ControlEvents::Keys |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::Activation | fw::ControlEvents::Focus |
           fw::ControlEvents::ScaleFactorChanged | fw::ControlEvents::MouseEnter |
           fw::ControlEvents::MouseExit | fw::ControlEvents::DoublePressed |
           fw::ControlEvents::ContextualMenu);
}

KestovaProgress::~KestovaProgress() = default;

// ---------------------------------------------------------------------------
// 1. Properties and names
// ---------------------------------------------------------------------------

// Both limits clamp on every call: setting the limit a bar already has pulls
// back a Value set beyond it since, and only a call that changed something
// asks for a picture.
void KestovaProgress::MaximumValue(int64_t v) {
  // With a Value of 150 and a limit of 100, calling this again with 100 leaves the limit as it was
  // but brings Value to 100. setProperty alone would see no change there, so a pulled Value passes
  // Acts::Always. Value is written first, so whatever setProperty sets off already finds the
  // clamped number.
  const bool pulled = v < value_;
  if (pulled) value_ = v;
  setProperty(maximumValue_, v, KestovaSuite::Dirty::Picture, pulled ? KestovaSuite::Acts::Always : KestovaSuite::Acts::OnChange);
}

// Mirror of MaximumValue: a Value below the new limit is raised to it before the limit is stored,
// and that raise alone is enough to ask for a picture.
void KestovaProgress::MinimumValue(int64_t v) {
  const bool pulled = value_ < v;
  if (pulled) value_ = v;
  setProperty(minimumValue_, v, KestovaSuite::Dirty::Picture, pulled ? KestovaSuite::Acts::Always : KestovaSuite::Acts::OnChange);
}

QString KestovaProgress::StyleName(int64_t index) const {
  // The position in this table is the style number that repaint and the fill methods switch on, so
  // an entry may not be moved without renumbering those cases.
  static const char* const names[] = {"Win 9x Flat", "Win 9x 3D", "Win XP", "Mac OSX",
                                      "KDE",         "WinVista",  "GelCore"};
  // Bounded by the table itself: a subclass may count more looks.
  if (index < 0 || index >= int64_t(std::size(names))) return QString();
  return QString::fromLatin1(names[index]);
}

void KestovaProgress::onOpening() {
  AllowFocus(false);
  BaseCanvas::onOpening();
}

// ---------------------------------------------------------------------------
// 2. Caption
// ---------------------------------------------------------------------------

double KestovaProgress::Fraction() const {
  // An empty range has no share; dividing by it would give NaN or infinity,
  // which no integer conversion may take.
  if (maximumValue_ == minimumValue_) return 0;
  // The differences in 128 bits: across the whole 64-bit range they overflow 64.
  return double(__int128(value_) - minimumValue_) / double(__int128(maximumValue_) - minimumValue_);
}

// The owner's text replaces the percentage entirely, sign included. The percentage is cut toward
// zero and not held to 0 to 100: on a range of 0 to 100 a Value of 150 reads 150, and an empty
// range reads 0.
QString KestovaProgress::CaptionText() const {
  if (!customText_.isEmpty()) return customText_;
  // Multiplied after dividing, as the caption always has: 29 of 100 reads 28.
  return QString::number(fw::TruncToInt64(Fraction() * 100)) + percentSign_;
}

// ---------------------------------------------------------------------------
// 3. Drawing helpers
// ---------------------------------------------------------------------------

fw::Color KestovaProgress::Darken(fw::Color c, int64_t amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

fw::Color KestovaProgress::Lighten(fw::Color c, int64_t amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

void KestovaProgress::DrawGradient(fw::Graphics& g, fw::Color one, fw::Color two, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, one, two, vertical, {.weights = KestovaPictureOps::RampWeights::Shares});
}

// The shared picture operations, the working pictures at the main display's
// depth.
fw::Ref<fw::Picture> KestovaProgress::Blur(const fw::Ref<fw::Picture>& input, int64_t radius, int64_t scaleMode,
                                           int64_t shiftMode, bool overlayInput) {
  return KestovaPictureOps::Blur(input, radius, scaleMode, shiftMode, overlayInput,
                                 fw::DesktopDisplay::MainColorDepth());
}

fw::Ref<fw::Picture> KestovaProgress::Resize(const fw::Ref<fw::Picture>& p, int64_t percent) {
  return KestovaPictureOps::Resize(p, percent);
}

fw::Ref<fw::Picture> KestovaProgress::Resize(const fw::Ref<fw::Picture>& p, int64_t percent,
                                             int64_t quality) {
  return KestovaPictureOps::Resize(p, percent, quality);
}

fw::Ref<fw::Picture> KestovaProgress::Resize(const fw::Ref<fw::Picture>& p, int64_t a, int64_t b,
                                             int64_t mode) {
  return KestovaPictureOps::Resize(p, a, b, mode);
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

int64_t KestovaProgress::fillWidth(double W) const {
  // Length of the fill in whole units, for a bar of the given length; drawProgressV passes the
  // height. Value may lie outside the limits, so the result is held to the bar plus 20: a length
  // of 100 at a fraction of 1000 gives 120, not 100000, which bounds the pictures and the stripe
  // loops built from it. A negative result is kept and ends in the callers' test for 2 or less.
  const double F = std::trunc(W * Fraction());
  const double visible = std::trunc(W) + 20;
  return fw::TruncToInt64(std::clamp(F, -visible, visible));
}

namespace {

// A working picture: one pixel per unit of the graphics it is copied onto,
// opaque white. Nil where a side would be below one pixel. Its sides are held
// to a picture's limit: only a bar longer than 32,767 points reaches it; its
// working pictures then stop there, or stretch from there where they are
// stretched.
fw::Ref<fw::Picture> workPicture(double width, double height) {
  // Fractions of a unit are cut off, so 26.7 gives 26 pixels and 0.9 gives 0, hence Nil. Callers
  // that need an exact target size pass it when they copy the picture.
  const int w = fw::Picture::LimitSide(fw::TruncToInt(width));
  const int h = fw::Picture::LimitSide(fw::TruncToInt(height));
  if (w < 1 || h < 1) return nullptr;
  return fw::New<fw::Picture>(w, h, fw::DesktopDisplay::MainColorDepth());
}

}  // namespace

namespace {

// White over the top of the target at the opacity the grey mask leaves.
void gloss(fw::Graphics& g, double width, double height, int maskGrey) {
  // The mask has one grey all over, so the white has an even opacity of (255 - maskGrey) / 255:
  // 150 gives about 41 per cent, 125 about 51 and 200 about 22. A higher grey means a weaker
  // gloss.
  const auto pic = workPicture(width, height);
  if (!pic) return;
  fw::Graphics& p = pic->Graphics();
  p.DrawingColor(fw::Color::RGB(255, 255, 255));
  p.FillRectangle(0, 0, p.Width(), p.Height());
  fw::Graphics& m = pic->Mask()->Graphics();
  m.DrawingColor(fw::Color::RGB(maskGrey, maskGrey, maskGrey));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  g.DrawPicture(pic, 0, 0, width, height);
}

}  // namespace

// A half-height gradient copied twice, mirrored about the middle; in blocks
// 8 wide on a pitch of 10 through its mask unless filled.
void KestovaProgress::mirroredHalves(fw::Graphics& g, int64_t F, double H, fw::Color light, fw::Color dark,
                                     bool filled) {
  // Two units shorter than the fill, which leaves one free at each end when it is copied to x = 1.
  // The horizontal caller has already turned away F and H of 2 or less, so neither side falls
  // below one pixel there.
  const fw::Ref<fw::Picture> half = workPicture(double(F - 2), H / 2);
  if (!half) return;
  // The mask is cut once and serves both copies: between them only the colours of the picture are
  // painted anew, with the gradient reversed.
  if (!filled) {
    fw::Graphics& m = half->Mask()->Graphics();
    m.DrawingColor(fw::Color::RGB(255, 255, 255));
    m.FillRectangle(0, 0, m.Width(), m.Height());
    m.DrawingColor(fw::Color::RGB(0, 0, 0));
    // For F = 50 the blocks start at 2, 12, 22, 32 and 42. The last would end at 50 but the
    // picture is 48 wide, so it is cut there.
    for (int64_t x = 2; x <= F - 2; x += 10) m.FillRectangle(double(x), 0, 8, m.Height());
  }
  DrawGradient(half->Graphics(), dark, light, true);
  g.DrawPicture(half, 1, 1, double(F - 2), H / 2);
  DrawGradient(half->Graphics(), light, dark, true);
  g.DrawPicture(half, 1, H / 2, double(F - 2), H / 2);
}

// The OS X tube: dark, light, dark from top to bottom; filled with ridges
// every 15 and a gloss over the top half, or shown through slanted bands.
void KestovaProgress::osxBar(fw::Graphics& g, int64_t F, double W, double H, fw::Color light, fw::Color dark,
                             bool filled) {
  const fw::Ref<fw::Picture> half = workPicture(double(F - 2), H / 2);
  const fw::Ref<fw::Picture> tube = workPicture(double(F - 2), H);
  if (!half || !tube) return;
  fw::Graphics& t = tube->Graphics();
  // One half-height picture is painted twice, with the two colours swapped for the second copy, so
  // the lower half of the tube mirrors the upper one. The first copy must be in the tube before
  // the picture is painted over.
  DrawGradient(half->Graphics(), light, dark, true);
  t.DrawPicture(half, 0, 0);
  DrawGradient(half->Graphics(), dark, light, true);
  t.DrawPicture(half, 0, H / 2);
  if (filled) {
    g.DrawPicture(tube, 0, 1, W, H);
    const auto ridge = workPicture(10, H);
    const auto ramp = workPicture(5, H);
    if (ridge && ramp) {
      // A ridge is a darker strip seen through a mask made of two mirrored ramps of 5 units each.
      // The greys run between 150 and 255, so the strip is nowhere more than about 41 per cent
      // opaque and fades out completely where the mask is white.
      fw::Graphics& r = ridge->Graphics();
      r.DrawingColor(Darken(dark, 30));
      r.FillRectangle(0, 0, 10, H);
      fw::Graphics& m = ridge->Mask()->Graphics();
      DrawGradient(ramp->Graphics(), fw::Color::RGB(150, 150, 150), fw::Color::RGB(255, 255, 255), false);
      m.DrawPicture(ramp, 0, 0, 5, H);
      DrawGradient(ramp->Graphics(), fw::Color::RGB(255, 255, 255), fw::Color::RGB(150, 150, 150), false);
      m.DrawPicture(ramp, 5, 0, 5, H);
      // The inner test lets through whole ridges only. For F = 50 they start at 2, 17 and 32; 47
      // passes the loop's limit but would end at 57, so it is left out.
      for (int64_t x = 2; x <= F - 2; x += 15)
        if (F >= x + 10) g.DrawPicture(ridge, double(x), 1);
    }
    gloss(g, W, H / 2, 150);
    return;
  }
  // The mask starts white, which hides the whole tube; the dark stripes copied into it below open
  // the slanted bands through which the tube shows.
  fw::Graphics& tm = tube->Mask()->Graphics();
  tm.DrawingColor(fw::Color::RGB(255, 255, 255));
  tm.FillRectangle(0, 0, tm.Width(), tm.Height());
  if (auto stripe = workPicture(25, H)) {
    fw::Graphics& sg = stripe->Graphics();
    sg.DrawingColor(fw::Color::RGB(0, 0, 0));
    sg.PenSize(10);
    // The line starts 10 above the picture and ends 10 below it, so the ends of the thick pen fall
    // outside and the band runs clean through both edges.
    sg.DrawLine(0, -10, 15, std::trunc(H) + 10);
    sg.PenSize(1);
    stripe = Blur(stripe, 2, 2, 2, true);
    // The stripe pictures are 25 wide on a pitch of 20, so each one overlaps the one before by 5.
    for (int64_t x = 0; x <= F - 2; x += 20) tm.DrawPicture(stripe, double(x), 1);
  }
  g.DrawPicture(tube, 0, 0, W, H);
}

void KestovaProgress::drawProgressH(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const {
  const double W = face.width;
  const int64_t F = fillWidth(W);
  // Fills of 2 or less draw nothing, because most looks build pictures F - 2 wide. This also
  // covers a Value at or below the minimum in an ordinary range, and the caption's second colour,
  // since drawText comes through here too.
  if (F <= 2) return;
  const double H = face.height;
  if (H <= 2) return;
  const bool filled = progressStyle_ == int64_t(FillStyles::Filled);
  switch (style_) {
    case 0:
    case 1: {
      g.DrawingColor(light);
      const int inset = style_ == 0 ? 1 : 2;
      if (filled) {
        g.FillRectangle(inset, inset, double(F - 2 * inset), H - 2 * inset);
      } else {
        // Blocks are 8 wide on a pitch of 10 and are not cut to the fill. At inset 1 and F = 44
        // they start at 2, 12, 22, 32 and 42, and the last one reaches 50. They also keep one unit
        // more distance from the top and bottom than the solid fill does.
        for (int64_t x = inset + 1; x <= F - 2; x += 10)
          g.FillRectangle(double(x), inset + 1, 8, H - 2 * (inset + 1));
      }
      break;
    }
    case 2:
      mirroredHalves(g, F, H, light, dark, filled);
      break;
    case 3:
      osxBar(g, F, W, H, light, dark, filled);
      break;
    case 4: {
      // The bar is copied into F - 4 by H - 4: nothing to show at fill 3 or 4.
      if (F <= 4 || H <= 4) break;
      const fw::Ref<fw::Picture> bar = workPicture(double(F - 2), H);
      if (!bar) break;
      DrawGradient(bar->Graphics(), light, dark, true);
      fw::Graphics& b = bar->Graphics();
      const double h = std::trunc(H);
      if (!filled) {
        // Used without a test for Nil: H is over 4 at this point, so both sides have at least one
        // pixel. Loosening the check on H above would make a test necessary.
        const fw::Ref<fw::Picture> stripe = workPicture(27, h);
        fw::Graphics& m = stripe->Mask()->Graphics();
        m.DrawingColor(fw::Color::RGB(255, 255, 255));
        m.FillRectangle(-1, -1, 29, h + 2);
        fw::Graphics& sg = stripe->Graphics();
        sg.DrawingColor(fw::Color::RGB(0, 0, 0));
        sg.PenSize(10);
        sg.DrawLine(0, -10, 17, h + 10);
        sg.PenSize(1);
        // The same line is drawn in the mask as in the picture, so the two must keep equal
        // coordinates and pen size. Grey 200 lets the black through at about 22 per cent, and the
        // white around it keeps the rest of each stripe picture from covering the bar or its
        // neighbour.
        m.DrawingColor(fw::Color::RGB(200, 200, 200));
        m.PenSize(10);
        m.DrawLine(0, -10, 17, h + 10);
        m.PenSize(1);
        for (int64_t x = 0; x <= F - 2; x += 20) b.DrawPicture(stripe, double(x), 1, 27, h);
      }
      // The bevel is drawn from the picture's own pixel size, since F - 2 by H has been cut to
      // whole pixels. It comes after the stripes so that they do not run over it.
      const double w = bar->Width(), bh = bar->Height();
      b.DrawingColor(Lighten(light, 80));
      b.DrawLine(0, 0, w, 0);
      b.DrawLine(0, 0, 0, bh);
      b.DrawingColor(Darken(dark, 80));
      b.DrawLine(0, bh - 1, W, bh - 1);
      b.DrawLine(w - 1, 0, w - 1, bh);
      // The whole picture, bevel included, is scaled into an area 2 in from every side. Passing
      // the source size keeps the right and bottom bevel lines in view although the target is
      // smaller than the picture.
      g.DrawPicture(bar, 2, 2, double(F - 4), H - 4, 0, 0, w, bh);
      break;
    }
    case 5:
    case 6:
      if (!filled) {
        mirroredHalves(g, F, H, light, dark, false);
      } else if (style_ == 5) {
        // Two mirrored ramps side by side. F / 2 is a whole-number division, so for F = 51 each is
        // 25 wide and together they cover 50.
        if (const auto half = workPicture(double(F / 2), H)) {
          const double v = half->Width();
          DrawGradient(half->Graphics(), light, dark, false);
          g.DrawPicture(half, 0, 0, v, H);
          DrawGradient(half->Graphics(), dark, light, false);
          g.DrawPicture(half, v, 0, v, H);
        }
        gloss(g, double(F), H / 4, 125);
        g.DrawingColor(light);
        // Drawn last, so the strip in the light colour stays free of the gloss. The height given
        // runs past the bottom and the picture's edge cuts it: for H = 24 the strip starts at 21
        // and 3 units show.
        g.FillRectangle(0, H - H / 8, double(F), H);
      } else {
        if (const auto bar = workPicture(double(F), H)) {
          DrawGradient(bar->Graphics(), light, dark, true);
          g.DrawPicture(bar, 0, 0, double(F), H);
        }
        gloss(g, double(F), H / 2, 200);
        g.DrawingColor(light);
        g.FillRectangle(0, H - H / 8, double(F), H);
      }
      break;
    default:
      break;
  }
}

namespace {

// The whole picture scaled into the rectangle.
void drawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& p, double x, double y, double w, double h) {
  // The source size is passed so that the whole picture is fitted, whatever its sides were cut to.
  // p must not be Nil, as its size is read here.
  g.DrawPicture(p, x, y, w, h, 0, 0, p->Width(), p->Height());
}

// The Blocked style's stripes over a fill: 5 wide, 10 apart, slanting.
void drawStripes(fw::Graphics& f, bool horizontal) {
  // Colour and pen size are left changed on return. Both callers set a colour of their own before
  // they write the caption on the same graphics.
  f.DrawingColor(fw::Color::RGB(0, 0, 0, 225));
  f.PenSize(5);
  const double w = f.Width(), h = f.Height(), p = 5;
  if (horizontal) {
    // Each stripe leans 10 units to the left on its way down, so the loop has to run past the
    // right edge: at a width of 100 the stripe at i = 100 starts outside but still crosses the
    // lower right corner. The callers cut the fill to the bar plus 10, which bounds the loop.
    for (int64_t i = 0; i <= fw::TruncToInt64(w) + 10; i += 10) f.DrawLine(double(i) + 5, -p, double(i) - 5, h + p);
  } else {
    // Counted from the bottom edge, where a vertical fill begins, so the stripes stay in place
    // relative to that edge while the fill grows upward.
    for (int64_t i = fw::TruncToInt64(h); i >= -10; i -= 10) f.DrawLine(-p, double(i) + 5, w + p, double(i) - 5);
  }
}

// Keeps of the picture only a rounded rectangle over all of it.
void clipRounded(const fw::Ref<fw::Picture>& pic, double radius) {
  // The mask takes the pixel size of the picture it is applied to. Whatever should be cut with the
  // corners, the caption included, must already be in the picture.
  const auto mask = fw::New<fw::Picture>(pic->Width(), pic->Height());
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, pic->Width(), pic->Height(), radius, radius);
  pic->ApplyMask(mask);
}

// A translucent picture of the given opacity (mask grey) in one colour.
fw::Ref<fw::Picture> veil(double width, double height, fw::Color color, int maskGrey) {
  // Same masking as gloss, but the picture is handed back so that the caller can place it. It is
  // Nil when a side is under one pixel, which the callers test before drawing.
  auto pic = workPicture(width, height);
  if (!pic) return nullptr;
  fw::Graphics& p = pic->Graphics();
  p.DrawingColor(color);
  p.FillRectangle(0, 0, p.Width(), p.Height());
  fw::Graphics& m = pic->Mask()->Graphics();
  m.DrawingColor(fw::Color::RGB(maskGrey, maskGrey, maskGrey));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  return pic;
}

// A black 10-wide diagonal stroke on a clear picture of width x 25.
fw::Ref<fw::Picture> diagonalStroke(double width, int maskGrey) {
  auto pic = workPicture(width, 25);
  if (!pic) return nullptr;
  fw::Graphics& m = pic->Mask()->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());
  fw::Graphics& p = pic->Graphics();
  p.DrawingColor(fw::Color::RGB(0, 0, 0));
  p.PenSize(10);
  p.DrawLine(-10, 0, p.Width() + 10, p.Height() - 10);
  p.PenSize(1);
  // With a grey of 0 or more the stroke is repeated in the mask: 200 shows it at about 22 per
  // cent. A negative value leaves the mask white throughout.
  if (maskGrey >= 0) {
    m.DrawingColor(fw::Color::RGB(maskGrey, maskGrey, maskGrey));
    m.PenSize(10);
    m.DrawLine(-10, 0, p.Width() + 10, p.Height() - 10);
    m.PenSize(1);
  }
  return pic;
}

}  // namespace

void KestovaProgress::drawProgressV(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const {
  const double W = face.width, H = face.height;
  // fillWidth is given the height here, as the fill runs along it. The fill stands on the bottom
  // edge, so its top is at H - f in the cases below.
  const int64_t fill = fillWidth(H);
  if (fill <= 2) return;
  const double f = double(fill);
  const bool filled = progressStyle_ == int64_t(FillStyles::Filled);
  // Light at both sides, dark down the middle; Nil when a part is empty.
  const auto splitRamp = [&]() -> fw::Ref<fw::Picture> {
    auto a = workPicture(W, H), b = workPicture(W / 2, H), c = workPicture(W / 2, H);
    if (!a || !b || !c) return nullptr;
    DrawGradient(b->Graphics(), dark, light, false);
    drawScaled(a->Graphics(), b, 1, 1, W / 2, H);
    DrawGradient(c->Graphics(), light, dark, false);
    drawScaled(a->Graphics(), c, W / 2, 1, W / 2, H);
    return a;
  };
  switch (style_) {
    case 0:
    case 1: {
      g.DrawingColor(light);
      const int inset = style_ == 0 ? 1 : 2;
      if (filled) {
        g.FillRectangle(inset, H - f, W - 2 * inset, f);
      } else {
        // The blocks are counted upward. For H = 100, a fill of 50 and inset 1, i = 2 covers 90 to
        // 98 and the last, i = 42, covers 50 to 58.
        for (int64_t i = inset + 1; i <= fill - 2; i += 10)
          g.FillRectangle(inset + 1, H - double(i + 8), W - 2 * (inset + 1), 8);
      }
      break;
    }
    case 2:
    case 5:
    case 6:
      if (!filled) {
        // Built at the full size of the bar rather than of the fill, so each block has a fixed
        // place and does not move as Value changes.
        auto a = workPicture(W, H), b = workPicture(W / 2, H), c = workPicture(W / 2, H);
        if (!a || !b || !c) break;
        fw::Graphics& m = a->Mask()->Graphics();
        m.DrawingColor(fw::Color::RGB(255, 255, 255));
        m.FillRectangle(0, 0, m.Width(), m.Height());
        m.DrawingColor(fw::Color::RGB(0, 0, 0));
        for (int64_t i = 2; i <= fill - 2; i += 10) m.FillRectangle(3, H - double(i + 8), W - 6, 8);
        DrawGradient(b->Graphics(), dark, light, false);
        drawScaled(a->Graphics(), b, 1, 1, W / 2, H);
        DrawGradient(c->Graphics(), light, dark, false);
        drawScaled(a->Graphics(), c, W / 2, 1, W / 2, H);
        // Copies just the lowest f units of the full-size picture to the same height on the bar:
        // for H = 100 and f = 50 the source and the target both start at 50.
        g.DrawPicture(a, 1, H - f, W, f, 1, a->Height() - f, W, f);
      } else if (style_ == 2) {
        if (auto a = splitRamp()) drawScaled(g, a, 1, H - f, W, f);
      } else if (style_ == 5) {
        // Two half-height ramps, mirrored by swapping the colours, are stacked to make the fill. A
        // fill of 3 still gives a picture one pixel high, as 3 / 2 is cut to 1.
        auto p = workPicture(W, double(fill / 2));
        if (!p) break;
        DrawGradient(p->Graphics(), dark, light, true);
        drawScaled(g, p, 0, H - f / 2, W, p->Height());
        DrawGradient(p->Graphics(), light, dark, true);
        drawScaled(g, p, 0, H - f, W, p->Height());
        if (auto v = veil(W / 4, f, fw::Color::RGB(255, 255, 255), 125)) drawScaled(g, v, 0, H - f, W / 4, f);
        g.DrawingColor(light);
        // The strip begins an eighth of the width before the right edge. Its stated width goes
        // beyond the bar and is cut by the picture.
        g.FillRectangle(W - W / 8, H - f, W, f);
      } else {
        auto p = workPicture(W, f);
        if (!p) break;
        DrawGradient(p->Graphics(), light, dark, false);
        drawScaled(g, p, 0, H - f, W, f);
        if (auto v = veil(W / 2, f, fw::Color::RGB(255, 255, 255), 200)) drawScaled(g, v, 0, H - f, W / 2, f);
        g.DrawingColor(light);
        g.FillRectangle(W - W / 8, H - f, W, f);
      }
      break;
    case 3: {
      auto p1 = workPicture(W / 2, f - 2), q = workPicture(W, f - 2);
      if (!p1 || !q) break;
      DrawGradient(p1->Graphics(), light, dark, false);
      q->Graphics().DrawPicture(p1, 0, 0);
      DrawGradient(p1->Graphics(), dark, light, false);
      q->Graphics().DrawPicture(p1, W / 2, 0);
      if (filled) {
        drawScaled(g, q, 1, H - f + 1, W, H);
        auto k = workPicture(W, 10), r = workPicture(W, 5);
        if (k && r) {
          k->Graphics().DrawingColor(Darken(dark, 30));
          k->Graphics().FillRectangle(0, 0, W, H);
          fw::Graphics& km = k->Mask()->Graphics();
          DrawGradient(r->Graphics(), fw::Color::RGB(150, 150, 150), fw::Color::RGB(255, 255, 255), true);
          drawScaled(km, r, 0, 0, W, 5);
          DrawGradient(r->Graphics(), fw::Color::RGB(255, 255, 255), fw::Color::RGB(150, 150, 150), true);
          drawScaled(km, r, 0, 5, W, 5);
          for (int64_t i = 2; i <= fill - 2; i += 15) g.DrawPicture(k, 1, H - double(i));
        }
        if (auto v = veil(W / 2, f, fw::Color::RGB(255, 255, 255), 150)) g.DrawPicture(v, 0, H - f);
      } else {
        fw::Graphics& qm = q->Mask()->Graphics();
        qm.DrawingColor(fw::Color::RGB(255, 255, 255));
        qm.FillRectangle(0, 0, qm.Width(), qm.Height());
        if (auto stroke = diagonalStroke(W, -1)) {
          stroke = Blur(stroke, 2, 2, 2, true);
          for (int64_t i = 0; i <= fill - 2; i += 20) qm.DrawPicture(stroke, 1, double(i));
        }
        drawScaled(g, q, 0, H - f + 1, W, H);
      }
      break;
    }
    case 4: {
      auto p = workPicture(W, f);
      if (!p) break;
      DrawGradient(p->Graphics(), light, dark, false);
      if (!filled) {
        auto stroke = diagonalStroke(W, 200);
        if (!stroke) break;
        // The strokes are laid out from the top of the fill's own picture, so the pattern moves up
        // with the top edge when the fill grows.
        for (int64_t i = 0; i <= fill - 2; i += 20) p->Graphics().DrawPicture(stroke, 1, double(i));
      }
      fw::Graphics& b = p->Graphics();
      const double pw = p->Width(), ph = p->Height();
      b.DrawingColor(Lighten(light, 80));
      b.DrawLine(0, 0, pw, 0);
      b.DrawLine(0, 0, 0, ph);
      b.DrawingColor(Darken(dark, 80));
      b.DrawLine(0, ph - 1, W, ph - 1);
      b.DrawLine(pw - 1, 0, pw - 1, ph);
      g.DrawPicture(p, 2, H - f, W - 4, f, 0, 0, pw, ph);
      break;
    }
    default:
      break;
  }
}

void KestovaProgress::captionFont(fw::Graphics& g, const QString& systemFace) const {
  // An empty name, or "system" in any case, selects the face named by the caller, which differs
  // between the two looks that use this method. The font has to be set before a caption is
  // measured, since widths, height and ascent depend on it.
  const bool system =
      progressTextFont_.isEmpty() || progressTextFont_.compare(QStringLiteral("system"), Qt::CaseInsensitive) == 0;
  g.FontName(system ? systemFace : progressTextFont_);
  g.FontSize(progressTextSize_ > 0 ? double(progressTextSize_) : 12);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
}

fw::Ref<fw::Picture> KestovaProgress::drawDarkMode(const Face& face) const {
  const fw::Ref<fw::Picture> P = face.area.NewScaledPicture();
  fw::Graphics& G = P->Graphics();
  // The shorter side serves as the corner size. The fill lies 4 in from the track on every side,
  // so its corners are cut with L - 8 further down.
  const double W = face.width, H = face.height, L = std::min(W, H);
  G.DrawingColor(useCustomScheme_ ? bgColorDark_ : fw::Color::RGB(0x0C, 0x0C, 0x0C));
  G.FillRoundRectangle(0, 0, W, H, L, L);

  const bool horizontal = direction_ == int64_t(Directions::Horizontal);
  const double along = horizontal ? W - 8 : H - 8;
  // Unclamped, but no longer than the track plus a stripe pitch can show.
  const double t = std::min(along * Fraction(), std::max(along, 0.0) + 10);
  fw::Ref<fw::Picture> F;
  // A fill of one unit or less, or a negative one, leaves F at Nil; the method then returns the
  // track with its caption alone. With a track of 200 a fraction of 0.25 gives t = 50, and a
  // fraction of 10 is held to 210.
  if (t > 1) {
    const int fw_ = fw::Picture::LimitSide(fw::TruncToInt(horizontal ? t : W - 8));
    const int fh = fw::Picture::LimitSide(fw::TruncToInt(horizontal ? H - 8 : t));
    // A track under 9 points across leaves no room for a fill.
    if (fw_ >= 1 && fh >= 1) F = fw::New<fw::Picture>(fw_, fh);
  }
  if (F) {
    const fw::Color c = useCustomScheme_ ? progressColorLight_ : fw::Color::RGB(0x77, 0x77, 0x77);
    DrawGradient(F->Graphics(), Darken(c, 20), Lighten(c, 20), true);
    if (progressStyle_ == int64_t(FillStyles::Blocked)) drawStripes(F->Graphics(), horizontal);
  }

  const QString text = CaptionText();
  // The caption is written twice, on the track and on the fill, and measured just once on the
  // track. Both need the same font settings or the two copies would not line up.
  const auto setFont = [this](fw::Graphics& g) { captionFont(g, QStringLiteral("System")); };
  setFont(G);
  G.DrawingColor(useCustomScheme_ ? progressTextColorLight_ : fw::Color::RGB(255, 255, 255));
  const double tw = G.TextWidth(text), th = G.TextHeight(text, tw);
  const double x = W / 2 - tw / 2, y = H / 2 - th / 2 + G.FontAscent();
  G.DrawText(text, x, y, tw, false);
  if (!F) return P;

  fw::Graphics& f = F->Graphics();
  setFont(f);
  f.DrawingColor(useCustomScheme_ ? progressTextColorDark_ : fw::Color::RGB(0, 0, 0));
  // Moves the caption's place into the fill's own coordinates, so that the second copy lies on the
  // first and the colour changes at the fill's edge. Vertical example: with H = 100 and t = 40 the
  // fill starts at 56, so a baseline of 52 becomes 52 - 60 + 4 = -4.
  const double x2 = x - 4, y2 = horizontal ? y - 4 : y - std::trunc(H - t) + 4;
  if (F->Width() > x2 || F->Height() > y2) f.DrawText(text, x2, y2, tw, false);

  // Comes after the caption is drawn, so the text in the second colour is cut to the rounded fill
  // as well.
  clipRounded(F, L - 8);
  if (horizontal) drawScaled(G, F, 4, 4, t, H - 8);
  else drawScaled(G, F, 4, H - 4 - t, W - 8, t);
  return P;
}

fw::Ref<fw::Picture> KestovaProgress::drawRoundedGradient(const Face& face) const {
  const fw::Ref<fw::Picture> P = face.area.NewScaledPicture();
  fw::Graphics& g = P->Graphics();
  const double W = face.width, H = face.height, r = borderRadius_;
  g.DrawingColor(useCustomScheme_ ? bgColorDark_ : KestovaColors::SystemAware::BackgroundMenu());
  g.FillRoundRectangle(0, 0, W, H, r, r);

  const bool horizontal = direction_ == int64_t(Directions::Horizontal);
  const double along = horizontal ? W : H;
  // Unclamped, but no longer than the bar plus a stripe pitch can show.
  const double whole = along * Fraction();
  const double L = std::min(whole, std::max(along, 0.0) + 10);
  // A vertical fill so cut loses its top, which lies above the bar: its
  // gradient keeps the place it has on the whole fill, so past twice the
  // bar only the start colour shows. Any cut of the bar's length shows that.
  const double cut = whole > L ? std::min(whole - L, along + 10) : 0;
  fw::Ref<fw::Picture> F;
  if (L > 1) {
    const int w = fw::Picture::LimitSide(fw::TruncToInt(horizontal ? L : W));
    const int h = fw::Picture::LimitSide(fw::TruncToInt(horizontal ? H : L));
    if (w >= 1 && h >= 1) F = fw::New<fw::Picture>(w, h);
  }
  if (F) {
    fw::Graphics& fg = F->Graphics();
    std::vector<fw::GradientStop> stops;
    if (useCustomScheme_) {
      // Reflected ramps return to their first colour at the end. With the system colours the
      // darker shade holds from a quarter to three quarters; with custom colours it is reached at
      // the middle alone.
      if (gradientReflected_)
        stops = {{0, progressColorLight_}, {0.5, progressColorDark_}, {1, progressColorLight_}};
      else
        stops = {{0, progressColorLight_}, {1, progressColorDark_}};
    } else {
      const fw::Color c = KestovaColors::SystemAware::Accent(), c25 = KestovaColors::Darken(c, 25);
      if (gradientReflected_) stops = {{0, c}, {0.25, c25}, {0.75, c25}, {1, c}};
      else stops = {{0, c}, {1, c25}};
    }
    // A horizontal ramp spans the bar, not the fill, so a fill of 50 on a bar of 200 shows its
    // first quarter. Vertical with H = 100 and a fraction of 1.5: whole is 150, L is 110 and cut
    // is 40, so the ramp runs from y = 60 to y = -40, 40 higher than on an uncut fill.
    const fw::Point start = horizontal ? fw::Point(0, 0) : fw::Point(0, H - cut);
    const fw::Point end = horizontal ? fw::Point(W, 0) : fw::Point(0, -cut);
    fg.Brush(fw::New<fw::LinearGradientBrush>(start, end, std::move(stops)));
    fg.FillRectangle(0, 0, fg.Width(), fg.Height());
    // The brush is taken off before the stripes and the caption, which are drawn with
    // DrawingColor.
    fg.Brush(nullptr);
    if (progressStyle_ == int64_t(FillStyles::Blocked)) drawStripes(fg, horizontal);
  }

  if (showProgressText_) {
    const QString text = CaptionText();
    const auto setFont = [this](fw::Graphics& t) { captionFont(t, QStringLiteral("Calibri")); };
    setFont(g);
    g.DrawingColor(useCustomScheme_ ? progressTextColorLight_ : fw::Color::RGB(255, 255, 255));
    const double tw = g.TextWidth(text), th = g.TextHeight(text, tw);
    const double x = W / 2 - tw / 2, y = H / 2 - th / 2 + g.FontAscent();
    g.DrawText(text, x, y, tw, false);
    if (F) {
      fw::Graphics& fg = F->Graphics();
      setFont(fg);
      fg.DrawingColor(useCustomScheme_ ? progressTextColorDark_ : fw::Color::RGB(0, 0, 0));
      // The fill starts at H - L with no margin, so that much is taken from the baseline and x
      // stays as it is. For H = 100 and L = 40 a baseline of 52 becomes -8.
      const double y2 = horizontal ? y : y - std::trunc(H - L);
      if (F->Width() > x || F->Height() > y2) fg.DrawText(text, x, y2, tw, false);
    }
  }
  if (!F) return P;
  clipRounded(F, r);
  if (horizontal) drawScaled(g, F, 0, 0, L, H);
  else drawScaled(g, F, 0, H - L, W, L);
  return P;
}

void KestovaProgress::drawOSXBG(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const {
  const double W = face.width, H = face.height;
  if (direction_ == int64_t(Directions::Horizontal)) {
    // One picture serves all three bands: it is painted once for the two outer thirds and again
    // with the colours swapped for the middle one. The middle is drawn last and lies over its
    // neighbours where they meet. A third under one pixel leaves the trough undrawn.
    const auto band = workPicture(W, H / 3);
    if (!band) return;
    DrawGradient(band->Graphics(), dark, light, true);
    g.DrawPicture(band, 0, 1, W, H / 3);
    g.DrawPicture(band, 0, H - H / 3, W, H - H / 3);
    DrawGradient(band->Graphics(), light, dark, true);
    g.DrawPicture(band, 0, H / 3 + 1, W, H / 3);
  } else if (direction_ == int64_t(Directions::Vertical)) {
    const auto band = workPicture(W / 3, H);
    if (!band) return;
    DrawGradient(band->Graphics(), dark, light, false);
    g.DrawPicture(band, 1, 0, W / 3, H);
    g.DrawPicture(band, W - W / 3, 0, W - W / 3, H);
    DrawGradient(band->Graphics(), light, dark, false);
    g.DrawPicture(band, W / 3 + 1, 1, W / 3, H);
  }
}

void KestovaProgress::drawVistaBG(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const {
  const double W = face.width, H = face.height;
  const bool horizontal = direction_ == int64_t(Directions::Horizontal);
  // The trough is split one to two: at a height of 30 the first ramp takes 10 units and the
  // reversed one the other 20, starting at t + 1.
  const double t = horizontal ? H / 3 : W / 3;
  // A trough under 3 points across has an empty third ramp: nothing to show.
  if (const auto third = horizontal ? workPicture(W, t) : workPicture(t, H)) {
    DrawGradient(third->Graphics(), dark, light, horizontal);
    if (horizontal) g.DrawPicture(third, 0, 1, W, t, 0, 0, third->Width(), third->Height());
    else g.DrawPicture(third, 1, 0, t, H, 0, 0, third->Width(), third->Height());
  }
  if (const auto rest = horizontal ? workPicture(W, H - t) : workPicture(W - t, H)) {
    DrawGradient(rest->Graphics(), light, dark, horizontal);
    if (horizontal) g.DrawPicture(rest, 0, t + 1, W, rest->Height(), 0, 0, rest->Width(), rest->Height());
    else g.DrawPicture(rest, t + 1, 0, rest->Width(), H, 0, 0, rest->Width(), rest->Height());
  }
}

void KestovaProgress::drawText(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const {
  if (!showProgressText_) return;
  const QString text = CaptionText();
  const double W = face.width, H = face.height;
  // The layer holds colours and the mask holds letters. The layer is painted in the dark colour,
  // the same fill method draws the bar over it with light for both colours, and the mask then
  // keeps just the letters. The caption thus changes colour where the fill, or each of its blocks,
  // passes behind it.
  const fw::Ref<fw::Picture> layer = face.area.NewScaledPicture();
  const fw::Ref<fw::Picture> mask = face.area.NewScaledPicture();
  fw::Graphics& m = mask->Graphics();
  m.FontName(progressTextFont_);
  m.FontSize(progressTextSize_ == 0 ? 12 : double(progressTextSize_));
  m.Bold(bold_);
  m.Italic(italic_);
  m.Underline(underline_);
  const double x = std::trunc(W / 2 - m.TextWidth(text) / 2);
  const double y = std::trunc(H / 2 + m.FontAscent() / 2 - 1);
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, W, H);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.DrawText(text, x, y, 999, false);

  fw::Graphics& l = layer->Graphics();
  l.DrawingColor(dark);
  l.FillRectangle(0, 0, W, H);
  // Both colours are passed as light so that the ramps come out in one shade. The face must be the
  // one used for the real fill, or the change of colour would not meet its edge.
  if (direction_ == int64_t(Directions::Horizontal)) drawProgressH(l, face, light, light);
  else drawProgressV(l, face, light, light);
  layer->ApplyMask(mask);
  face.area.Draw(g, layer);
}

void KestovaProgress::repaint(fw::Graphics& g, const Face& face) const {
  if (LockUpdate) return;
  // Local copies start from the owner's colours and are replaced when the custom scheme is off;
  // the fields stay untouched. Looks that set no bg2 below paint their background with bg1 alone,
  // and looks 7 and 8 choose their own colours in their drawing methods.
  fw::Color bg1 = bgColorLight_, bg2 = bgColorDark_, bar1 = progressColorLight_, bar2 = progressColorDark_;
  fw::Color text1 = progressTextColorLight_, text2 = progressTextColorDark_;
  if (!useCustomScheme_) {
    switch (style_) {
      case 0: case 1: case 4:
        bg1 = fw::Color::FillColor();
        bar1 = bar2 = fw::Color::HighlightColor();
        text1 = fw::Color::RGB(255, 255, 255);
        text2 = fw::Color::RGB(0, 0, 0);
        break;
      case 2:
        bg1 = fw::Color::RGB(255, 255, 255);
        bar1 = fw::Color::LightBevelColor();
        bar2 = fw::Color::RGB(0xE5, 0x91, 0x29);
        text1 = text2 = fw::Color::RGB(0, 0, 0);
        break;
      case 3:
        bg1 = fw::Color::RGB(255, 255, 255);
        bg2 = fw::Color::RGB(220, 220, 220);
        bar1 = fw::Color::RGB(0x8C, 0xCE, 0xFF);
        bar2 = fw::Color::RGB(0x4A, 0x94, 0xEB);
        text1 = text2 = fw::Color::RGB(0, 0, 0);
        break;
      case 5:
        bg1 = fw::Color::RGB(255, 255, 255);
        bg2 = fw::Color::RGB(220, 220, 220);
        bar1 = fw::Color::RGB(0xB2, 0xF0, 0x75);
        bar2 = fw::Color::RGB(0x47, 0x94, 0x00);
        text1 = text2 = fw::Color::RGB(0, 0, 0);
        break;
      case 6:
        bg1 = fw::Color::RGB(255, 255, 255);
        bar1 = fw::Color::RGB(0, 255, 0);
        bar2 = fw::Color::RGB(0, 200, 0);
        text1 = fw::Color::RGB(255, 255, 255);
        text2 = fw::Color::RGB(0, 0, 0);
        break;
      default: break;
    }
  }
  // The order is fixed: the background covers the whole face, the fill goes over it and the
  // caption comes last. A style number outside 0 to 8 draws nothing here.
  switch (style_) {
    case 0: case 1: case 2:
      g.DrawingColor(bg1);
      g.FillRectangle(0, 0, face.width, face.height);
      if (direction_ == int64_t(Directions::Horizontal)) drawProgressH(g, face, bar1, bar2);
      else drawProgressV(g, face, bar1, bar2);
      drawText(g, face, text1, text2);
      break;
    case 3: case 4: case 5: case 6:
      if (style_ == 3) drawOSXBG(g, face, bg1, bg2);
      else if (style_ == 5) drawVistaBG(g, face, bg1, bg2);
      else {
        g.DrawingColor(bg1);
        g.FillRectangle(0, 0, face.width, face.height);
      }
      if (direction_ == int64_t(Directions::Horizontal)) drawProgressH(g, face, bar1, bar2);
      else drawProgressV(g, face, bar1, bar2);
      drawText(g, face, text1, text2);
      break;
    case 7:
    case 8:
      face.area.Draw(g, style_ == 7 ? drawDarkMode(face) : drawRoundedGradient(face));
      break;
    default:
      break;
  }
}

KestovaProgress::Face KestovaProgress::faceOf() const {
  // The face is drawn at its window's scale factor: a bar on no window has
  // none to paint into, and says so to the paint's caller.
  if (!Window()) throw fw::NilObjectException(QStringLiteral("A progress bar on no window has no face to paint"));
  Face face;
  face.area = KestovaSuite::PictureAreaOf(*this);
  // Width and height are brought to whole pixels and back to points: 101 points at a scale of 1.5
  // are 151.5 pixels, cut to 151, which is about 100.67 points. A negative control size counts as
  // 0.
  const double s = face.area.scale;
  face.width = std::trunc(std::max(0, Width()) * s) / s;
  face.height = std::trunc(std::max(0, Height()) * s) / s;
  return face;
}

void KestovaProgress::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double W = g.Width(), H = g.Height();
  // Tested before faceOf, so a locked bar on no window returns quietly instead of raising the
  // exception.
  if (LockUpdate) return;
  const Face face = faceOf();
  if (face.area.IsEmpty()) return;
  const fw::Ref<fw::Picture> picture = face.area.NewScaledPicture();
  repaint(picture->Graphics(), face);

  // Everything outside the rounded rectangle is white in the mask and so hidden, which lets what
  // lies behind the bar show at the corners. The looks themselves can therefore paint right up to
  // the edges.
  const fw::Ref<fw::Picture> mask = face.area.NewScaledPicture();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, face.width, face.height);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, face.width, face.height, borderRadius_, borderRadius_);
  picture->ApplyMask(mask);

  face.area.Draw(g, picture);
  // The gradient look in its own colours is the one without an outline.
  if (!(style_ == int64_t(Styles::Gradient) && !useCustomScheme_)) {
    // Drawn straight onto the window's graphics at its full size, after the picture, so the line
    // lies on top and is not cut by the corner mask. It uses the same radius as the mask, which
    // keeps the two edges together.
    g.DrawingColor(borderColor_);
    g.DrawRoundRectangle(0, 0, W, H, borderRadius_, borderRadius_);
  }
}
