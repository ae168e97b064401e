// Radial progress gauge.
//
// Sections:
//   1. Properties and names
//   2. Paint and repaint
//   3. Value sector, text and gradients
//   4. Dark glow
//   5. Chrome and graphite
//   6. Earth tones
//   7. High-tech
//   8. Ring and segmented ring
//   9. Simple

#include "controls/radialprogress/KestovaRadialProgress.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// In the masks of this control white means transparent and black means opaque, so these two
// colours also decide what is visible.
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// A side x side picture with its own mask, or Nil for no side.
fw::Ref<fw::Picture> squarePicture(int64_t side) {
  // The size is tested before it is narrowed to int, and each caller has to expect Nil.
  if (!fw::Picture::Fits(double(side), double(side))) return nullptr;
  return fw::New<fw::Picture>(int(side), int(side), 32);
}

// Leaves c as the drawing colour of g, so a caller sets its own colour before it draws on.
void fillAll(fw::Graphics& g, fw::Color c) {
  g.DrawingColor(c);
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

// The mask of a disc: white (transparent) around the oval, black inside.
void discMask(fw::Graphics& m, double x, double y, double w, double h) {
  // This wipes the whole mask, so lines or holes cut into a disc have to be drawn after this call.
  fillAll(m, kWhite);
  m.DrawingColor(kBlack);
  m.FillOval(x, y, w, h);
}

// a - b as a real number, exact while the integers do not overflow.
double difference(int64_t a, int64_t b) {
  // Subtracting as integers first keeps small differences between large numbers: 9007199254740993
  // - 9007199254740992 gives 1, where two doubles would give 0. Only when the integer result
  // overflows are the operands converted first, at the price of that precision.
  if (const auto d = fw::Checked(a, fw::CheckedOp::Subtract, b)) return double(*d);
  return double(a) - double(b);
}

}  // namespace

KestovaRadialProgress::KestovaRadialProgress() = default;
KestovaRadialProgress::~KestovaRadialProgress() = default;

// ---------------------------------------------------------------------------
// 1. Properties and names
// ---------------------------------------------------------------------------

void KestovaRadialProgress::Value(int64_t v) {
  // The lower bound is applied first, so the maximum wins if the two are crossed: with minimum 10
  // and maximum 5, a 7 becomes 10 and then 5.
  if (v < minimum_) v = minimum_;
  if (v > maximum_) v = maximum_;
  set(value_, v);
}

QString KestovaRadialProgress::StyleName(int64_t index) const {
  // The position in the table is the style number, so a new name goes at the end; inserting one
  // would shift the names after it. Indexes outside 0 to 8 give an empty string.
  static const char* const names[] = {"Graphite", "Simple",   "EarthTonesGround", "EarthTonesSky", "Chrome",
                                      "HighTech", "Ring", "SegmentedRing",    "DarkGlow"};
  // Bounded by the table itself: a subclass may count more looks.
  if (index < 0 || index >= int64_t(std::size(names))) return QString();
  return QString::fromLatin1(names[index]);
}

// ---------------------------------------------------------------------------
// 2. Paint and repaint
// ---------------------------------------------------------------------------

void KestovaRadialProgress::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The buffer is sized in device pixels: a control 100 wide at scale 1.5 gets 150. A fraction is
  // cut off, so 33 at 1.25 gives 41.
  const int w = fw::TruncToInt(g.Width() * ScaleFactor());
  const int h = fw::TruncToInt(g.Height() * ScaleFactor());
  // An empty control shows nothing; no picture has a side of 0.
  if (!fw::Picture::Fits(w, h)) return;
  // The buffer is kept between paints and replaced only when its pixel size changes; its content
  // is redrawn at each paint.
  if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h)
    picBuffer_ = fw::New<fw::Picture>(w, h);
  repaint();
  // Maps the whole buffer onto the whole control, which takes the scale factor out again.
  g.DrawPicture(picBuffer_, 0, 0, g.Width(), g.Height(), 0, 0, picBuffer_->Width(), picBuffer_->Height());
}

// Deferred: a paint run inside the platform's change of scale left the
// control blank at the new scale; the next paint makes the new buffer.
void KestovaRadialProgress::onScaleFactorChanged(double) { Refresh(); }

fw::Color KestovaRadialProgress::TextColorForStyle() const {
  if (useCustomColors_) return textColor_;
  // style_ is compared as a plain number, so a value outside the known styles falls to the default
  // branch instead of failing.
  switch (style_) {
    case int64_t(Styles::Graphite):
    case int64_t(Styles::DarkGlow): return kWhite;
    case int64_t(Styles::Simple): return fw::Color::RGB(150, 150, 150);
    case int64_t(Styles::EarthTonesGround):
    case int64_t(Styles::EarthTonesSky):
    case int64_t(Styles::HighTech): return kBlack;
    case int64_t(Styles::Chrome):
    case int64_t(Styles::Ring):
    case int64_t(Styles::SegmentedRing):
      // In the two ring styles the middle of the face is transparent, so the caption stands on
      // whatever lies behind the control.
      return KestovaColors::SystemAware::IsDarkMode(false) ? kWhite : kBlack;
    default: return KestovaColors::SystemAware::TextControl();
  }
}

// Each style has one drawing method that returns a square picture with its own mask. An unknown
// style, or a side no picture can have, gives Nil, and repaint then shows the caption alone.
fw::Ref<fw::Picture> KestovaRadialProgress::Face(int64_t side) const {
  switch (style_) {
    case int64_t(Styles::Graphite): return drawChromeOrGraphite(side, false);
    case int64_t(Styles::Simple): return drawSimple(side);
    case int64_t(Styles::EarthTonesGround): return drawEarthTones(side, fw::Color::RGB(50, 150, 50));
    case int64_t(Styles::EarthTonesSky): return drawEarthTones(side, fw::Color::RGB(44, 95, 181));
    case int64_t(Styles::Chrome): return drawChromeOrGraphite(side, true);
    case int64_t(Styles::HighTech): return drawHighTech(side);
    case int64_t(Styles::Ring): return drawRing(side, false);
    case int64_t(Styles::SegmentedRing): return drawRing(side, true);
    case int64_t(Styles::DarkGlow): return drawDarkGlow(side);
    default: return nullptr;
  }
}

// Colours and visibility are built side by side: bg takes the pixels, a separate mask takes the
// same shapes in black on white, and the two are joined at the end. Whatever is drawn into one has
// to be drawn at the same place in the other.
void KestovaRadialProgress::repaint() {
  if (!picBuffer_) return;
  fw::Graphics& bg = picBuffer_->Graphics();
  // Cleared first: the last paint's pixels would otherwise show through the
  // soft edges of the new mask.
  bg.ClearRectangle(0, 0, bg.Width(), bg.Height());
  const auto mask = fw::New<fw::Picture>(picBuffer_->Width(), picBuffer_->Height());
  fw::Graphics& mg = mask->Graphics();
  fillAll(mg, kWhite);

  // The face is a square on the shorter side, centred along the longer one. A buffer of 201 x 100
  // gets a face of 100 at x = trunc(100.5 - 50) = 50 and y = 0; the truncation keeps it on whole
  // pixels, so it is not blurred.
  const auto face = Face(std::min(picBuffer_->Width(), picBuffer_->Height()));
  if (face) {
    const double x = std::trunc(bg.Width() / 2 - double(face->Width()) / 2);
    const double y = std::trunc(bg.Height() / 2 - double(face->Height()) / 2);
    bg.DrawPicture(face, x, y);
    mg.DrawPicture(face->Mask(true), x, y);
  }
  // The caption comes after the face, so it lies on top, and its black glyphs in the mask keep it
  // visible even where the face is transparent, as in the hole of a ring.
  if (showText_) drawText(bg, mg, TextColorForStyle());
  picBuffer_->ApplyMask(mask);
}

// ---------------------------------------------------------------------------
// 3. Value sector, text and gradients
// ---------------------------------------------------------------------------

int64_t KestovaRadialProgress::Sweep() const {
  // 100 and 3.6 stay apart: 1 of 0-3 gives 119, not 120.
  const double a = difference(value_, minimum_) / difference(maximum_, minimum_) * 100 * 3.6;
  // An empty range has no finite share and so no sector.
  if (!std::isfinite(a) || a < 0) return -1;
  // Beyond a full turn the disc is full: 361 lines draw it.
  return std::min<int64_t>(fw::TruncToInt64(a), 360);
}

// Gives the pen and radius of the value sector for a square of side n. Side 200 has pen 5 and
// radius trunc(100 - 2.5) = 97; side 60 would have pen 1 and is raised to 2.
KestovaRadialProgress::SectorGeometry KestovaRadialProgress::SectorFor(int64_t n) {
  SectorGeometry s;
  s.pen = std::max<int64_t>(n / 40, 2);
  s.radius = fw::TruncToInt64(double(n) / 2 - double(s.pen) / 2);
  return s;
}

// The colour fills the whole square and only the mask holds the sector, so a caller can lay the
// result over its face with one DrawPicture.
fw::Ref<fw::Picture> KestovaRadialProgress::DrawValue(fw::Color c, int64_t side, bool gradient) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& mg = pic->Mask()->Graphics();
  fillAll(mg, kWhite);
  if (gradient) DrawGradient(g, Lighten(c, 40), Darken(c, 40), true);
  else fillAll(g, c);

  const SectorGeometry s = SectorFor(side);
  mg.DrawingColor(kBlack);
  mg.PenSize(double(s.pen));
  g.PenSize(double(s.pen));
  const double r = double(s.radius);
  // An empty range gives -1 and the loop draws nothing, leaving the picture fully transparent. A
  // value at the minimum gives 0 and still draws one line, straight up.
  const int64_t a = Sweep();
  // One line per degree; the pen is wider than their gap at the rim, so
  // they merge into a solid sector centred on (r, r).
  for (int64_t i = 0; i <= a; ++i) {
    // Degrees run clockwise from the top, since y grows downwards. With r = 97, i = 0 starts at
    // (97, 0) and i = 90 at (194, 97), each line ending at the centre.
    const double t = double(i) / 180 * 3.141592654;
    mg.DrawLine(r + std::sin(t) * r, r - std::cos(t) * r, r, r);
  }
  return pic;
}

QString KestovaRadialProgress::Caption() const {
  // The default text is the value itself, not its share of the range: 30 in a range of 0 to 60
  // sweeps half a turn and reads "30%".
  return valueCaption_.isEmpty() ? QString::number(value_) + QLatin1Char('%') : valueCaption_;
}

void KestovaRadialProgress::drawText(fw::Graphics& bg, fw::Graphics& mg, fw::Color c) const {
  double s = std::trunc(bg.Width());
  if (s > bg.Height()) s = std::trunc(bg.Height());
  // The starting size is two fifths of the shorter side, 80 for a side of 200. It also feeds the
  // limit further down, even when a fixed text size is set.
  int64_t b = fw::TruncToInt64(s / 2.5);
  // Both graphics need the same font, style and size; otherwise the glyphs in the mask would not
  // cover the coloured ones.
  for (fw::Graphics* g : {&mg, &bg}) {
    g->FontName(textFont_);
    g->Bold(bold_);
    g->Italic(italic_);
    g->Underline(underline_);
  }
  const QString caption = Caption();

  // A negative text size asks for automatic fitting: the size drops by 1 until the caption is no
  // wider than the shorter side, and nothing is drawn if it is still too wide at 1.
  if (textSize_ < 0) {
    // Size 0 would be the platform's default size: no text fits a gauge
    // that even size 1 overflows.
    if (b < 1) return;
    bg.FontSize(double(b));
    mg.FontSize(double(b));
    while (bg.TextWidth(caption) > s) {
      if (b <= 1) return;
      --b;
      bg.FontSize(double(b));
      mg.FontSize(double(b));
    }
  } else {
    // A fixed size is multiplied by the scale because the buffer counts device pixels.
    const double size = double(textSize_) * ScaleFactor();
    bg.FontSize(size);
    mg.FontSize(size);
  }
  // The constraint is a percentage of b and caps fixed and fitted sizes alike. For a side of 200
  // and a constraint of 50, b = 80 gives a limit of 40, so a fixed size of 60 at scale 1 is drawn
  // at 40.
  const double limit = double(b) * (double(textSizeConstraint_) / 100);
  bg.FontSize(std::min(bg.FontSize(), limit));
  mg.FontSize(std::min(mg.FontSize(), limit));

  const double w = bg.TextWidth(caption);
  const double h = bg.StringHeight(caption, w);
  if (w < 1 || h < 1) return;
  mg.DrawingColor(kBlack);
  bg.DrawingColor(c);
  const double x = bg.Width() / 2 - w / 2;
  // The text is placed by its baseline, so the ascent is added to the top of the centred block.
  const double y = bg.Height() / 2 - h / 2 + bg.FontAscent();
  bg.DrawText(caption, x, y, w, false);
  mg.DrawString(caption, x, y, w, false);
}

void KestovaRadialProgress::DrawGradient(fw::Graphics& g, fw::Color one, fw::Color two, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, one, two, vertical);
}

void KestovaRadialProgress::DrawOvalGradient(fw::Graphics& g, fw::Color one, fw::Color two, int64_t ox,
                                             int64_t oy) {
  // The corners outside the first oval keep this colour.
  fillAll(g, two);
  const int64_t W = fw::TruncToInt64(g.Width()), H = fw::TruncToInt64(g.Height());
  const double Hr = g.Height();
  // Ovals are painted from the outside in, each covering the middle of the one before, so the
  // order cannot be reversed. The first has colour two and the later ones take on more of one. At
  // height 100 there are 51 of them, the last with no size.
  for (int64_t i = 0; double(i) <= Hr / 2; ++i) {
    const double d = double(i);
    const auto mix = [&](int a, int b) { return fw::TruncToInt(double(b) * (Hr - d) / Hr + double(a) * d / (Hr / 2)); };
    g.DrawingColor(fw::Color::RGB(mix(one.Red(), two.Red()), mix(one.Green(), two.Green()),
                                  mix(one.Blue(), two.Blue())));
    g.FillOval(double(ox + i), double(oy + i), double(W - 2 * i), double(H - 2 * i));
  }
}

fw::Color KestovaRadialProgress::Darken(fw::Color c, int64_t amount) {
  return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque);
}

fw::Color KestovaRadialProgress::Lighten(fw::Color c, int64_t amount) {
  return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque);
}

// ---------------------------------------------------------------------------
// 4. Dark glow
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRadialProgress::drawDarkGlow(int64_t side) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  const bool custom = useCustomColors_;
  const double S = double(side);
  // The width of the band, by integer division: 33 for a side of 200, which leaves an inner disc
  // of 134.
  const double ring = double(side / 6);
  const double pen = double(std::max<int64_t>(side / 50, 1));
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();

  fillAll(g, custom ? bgColor_ : fw::Color::RGB(61, 61, 61));
  // The band is built in a picture of its own, so that its middle can be cut out without touching
  // the base disc. It has the same side as pic, which was just made, so it is not tested for Nil.
  const auto glow = squarePicture(side);
  const auto value = DrawValue(custom ? valueColor_ : fw::Color::RGB(3, 173, 206), side, true);
  // This colour stays set on g for the wide outer border below; the drawing in between goes to the
  // graphics of glow.
  if (custom) g.DrawingColor(borderColor_);

  const fw::Color c = custom ? bgColor_ : fw::Color::RGB(165, 165, 165);
  DrawOvalGradient(glow->Graphics(), Lighten(c, 80), c, 0, 0);
  fw::Graphics& gm = glow->Mask()->Graphics();
  discMask(gm, 1, 1, S - 2, S - 2);
  // The sector goes over the gradient of the track but only into the colours of glow, whose mask
  // still limits it to the disc.
  if (value) glow->Graphics().DrawPicture(value, 0, 0);
  // Whitening the middle of the mask turns disc and sector into a band. It has to happen before
  // glow is drawn onto g, where the base colour then shows through the hole.
  gm.DrawingColor(kWhite);
  gm.FillOval(ring, ring, S - 2 * ring, S - 2 * ring);
  g.DrawPicture(glow, 0, 0);

  if (custom) {
    g.PenSize(pen);
    g.DrawOval(1, 1, g.Width() - 2, g.Height() - 2);
    g.PenSize(1);
  }
  // The mask of the face itself stays a full disc, so the middle is opaque here, unlike in the
  // ring styles.
  discMask(m, 1, 1, m.Width() - 2, m.Height() - 2);
  if (custom) {
    g.DrawingColor(borderColor_);
    g.PenSize(pen);
    // The inner border starts one pen width outside the hole: side 200 has ring 33 and pen 4, so
    // the oval lies at 29 and is 142 wide.
    g.DrawOval(ring - pen, ring - pen, m.Width() - 2 * ring + 2 * pen, m.Height() - 2 * ring + 2 * pen);
    g.PenSize(1);
    g.DrawingColor(Darken(borderColor_, 40));
  } else {
    g.DrawingColor(fw::Color::RGB(136, 136, 136));
  }
  g.PenSize(1);
  // The thin outlines come last, over the wide borders, in the colour chosen by the branch above.
  g.DrawOval(1, 1, g.Width() - 2, g.Height() - 2);
  g.DrawOval(ring - 1, ring - 1, m.Width() - 2 * ring + 2, m.Height() - 2 * ring + 2);
  return pic;
}

// ---------------------------------------------------------------------------
// 5. Chrome and graphite
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRadialProgress::drawChromeOrGraphite(int64_t side, bool chrome) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  const bool custom = useCustomColors_;
  // Integer division gives 0 for sides below 50, so a minimum applies: 1 for chrome and 2 for
  // graphite. A side of 200 gives 4 for both.
  const int64_t p = std::max<int64_t>(side / 50, chrome ? 1 : 2);
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();

  const fw::Color one = custom ? Darken(bgColor_, 40) : fw::Color::RGB(136, 136, 136);
  const fw::Color two = custom ? Lighten(bgColor_, 40) : fw::Color::RGB(196, 196, 196);
  if (chrome) DrawOvalGradient(g, one, two, 0, 0);
  else DrawGradient(g, one, two, true);

  fw::Ref<fw::Picture> value;
  if (custom) value = DrawValue(valueColor_, side, true);
  else if (chrome) value = DrawValue(fw::Color::RGB(143, 223, 95), side, false);
  else value = DrawValue(fw::Color::RGB(112, 112, 112), side, true);
  // Set ahead of the sector but used by the border oval, which is drawn after it and so covers the
  // rim of the sector.
  g.DrawingColor(custom ? borderColor_ : fw::Color::RGB(119, 119, 119));
  if (value) g.DrawPicture(value, 0, 0);
  g.PenSize(double(p));
  g.DrawOval(0, 0, g.Width(), g.Height());
  g.PenSize(1);
  discMask(m, 0, 0, m.Width(), m.Height());

  if (chrome) {
    // White lines in the mask cut four diameters through the face, dividing it into eight
    // transparent-edged segments. At side 200 q is 4 and the cuts are 8 wide; their ends lie
    // beyond the square, so no line end shows at the rim.
    const double W = m.Width(), H = m.Height(), q = double(p);
    m.PenSize(2 * q);
    m.DrawingColor(kWhite);
    m.DrawLine(-q, -q, W + q, H + q);
    m.DrawLine(-q, H / 2 - q, W + q, H / 2 - q);
    m.DrawLine(-2 * q, H, W - q, -q);
    m.DrawLine(W / 2 - q, -q, W / 2 - q, H + q);
    // Chrome ends here; the gloss below is for graphite only.
    return pic;
  }
  const auto gloss = squarePicture(fw::TruncToInt64(g.Width()));
  // Without a gloss picture the face is still complete and is returned as it is.
  if (!gloss) return pic;
  // The gloss is plain white, and its mask runs from a light grey, which is faintly visible, to
  // white, which is invisible.
  DrawGradient(gloss->Mask()->Graphics(), fw::Color::RGB(220, 220, 220), kWhite, true);
  fillAll(gloss->Graphics(), kWhite);
  // Shifted up by half its height, the gloss covers only the upper half of the face with its own
  // lower half, fading out at the middle.
  g.DrawPicture(gloss, 0, -(double(gloss->Height()) / 2));
  return pic;
}

// ---------------------------------------------------------------------------
// 6. Earth tones
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRadialProgress::drawEarthTones(int64_t side, fw::Color tone) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  const bool custom = useCustomColors_;
  const double S = double(side);
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();
  if (custom) DrawGradient(g, Darken(bgColor_, 40), Lighten(bgColor_, 40), true);
  else DrawGradient(g, fw::Color::RGB(73, 52, 43), fw::Color::RGB(91, 77, 71), true);
  // The tone counts only without custom colours, so with them the ground and sky styles look the
  // same.
  const auto value = DrawValue(custom ? valueColor_ : tone, side, true);
  g.DrawingColor(custom ? borderColor_ : tone);
  if (value) g.DrawPicture(value, 0, 0);
  g.PenSize(double(std::max<int64_t>(side / 50, 2)));
  g.DrawOval(0, 0, S, S);
  g.PenSize(1);
  // The mask takes the same oval as the border, which makes the corners of the square transparent.
  discMask(m, 0, 0, S, S);
  return pic;
}

// ---------------------------------------------------------------------------
// 7. High-tech
// ---------------------------------------------------------------------------

std::vector<int64_t> KestovaRadialProgress::StripePositions(int64_t side, bool custom) {
  // All measures are in tenths of the side. With custom colours and side 100 the stripes start at
  // -20 and go on in steps of 20 up to 120, eight in all; the built-in look starts further out and
  // spaces them by 2.2 tenths.
  const double p = double(side) / 10;
  const double first = custom ? -2 * p : -8 * p;
  const double last = double(side) + (custom ? 2 * p : 8 * p);
  const double step = custom ? 2 * p : 2.2 * p;
  std::vector<int64_t> xs;
  // Positions start outside the square because the stripes lean to the right on their way down and
  // would otherwise leave the lower left bare.
  double x = std::trunc(first);
  while (x <= last) {
    xs.push_back(fw::TruncToInt64(x));
    // At least a pixel a step: below 5 pixels the truncated step is 0.
    x = std::max(std::trunc(x + step), x + 1);
  }
  return xs;
}

fw::Ref<fw::Picture> KestovaRadialProgress::drawHighTech(int64_t side) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  const bool custom = useCustomColors_;
  const double S = double(side), p = S / 10;
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();
  const fw::Color fill = custom ? bgColor_ : fw::Color::RGB(65, 116, 179);
  g.DrawingColor(fill);
  g.FillRectangle(0, 0, S, S);

  g.DrawingColor(Darken(fill, 25));
  g.PenSize(p);
  // The horizontal distance a stripe covers from top to bottom. Without custom colours it equals
  // the starting offset, so at side 100 the first stripe runs from (-80, -10) to (0, 110).
  const double run = custom ? 4 * p : 8 * p;
  for (int64_t x : StripePositions(side, custom)) g.DrawLine(double(x), -p, double(x) + run, S + p);
  g.PenSize(1);

  const auto value = custom ? DrawValue(valueColor_, side, true) : DrawValue(fw::Color::RGB(213, 223, 232), side, false);
  g.DrawingColor(custom ? borderColor_ : kWhite);
  // The sector is laid over the stripes, so they show only in the part not yet reached.
  if (value) g.DrawPicture(value, 0, 0);
  g.PenSize(double(std::max<int64_t>(side / 50, 1)));
  g.DrawOval(0, 0, S, S);
  g.PenSize(1);
  // A thin line one pixel further in is drawn over the wide border, along the edge of the mask set
  // below.
  g.DrawingColor(custom ? Darken(borderColor_, 40) : fw::Color::RGB(136, 136, 136));
  g.DrawOval(1, 1, S - 2, S - 2);
  discMask(m, 1, 1, S - 2, S - 2);
  return pic;
}

// ---------------------------------------------------------------------------
// 8. Ring and segmented ring
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRadialProgress::drawRing(int64_t side, bool segmented) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  const bool custom = useCustomColors_;
  const double S = double(side);
  const double w = double(std::max<int64_t>(side / 50, 1));
  // The width of the band, by integer division, 33 for a side of 200. Below 6 pixels it is 0, so
  // the hole cut later takes the whole disc and only the caption can show.
  const double k = double(side / 6);
  // The built-in segmented look has thin outlines only; the plain ring and custom colours add the
  // wide borders.
  const bool thick = !segmented || custom;
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();

  if (custom) DrawOvalGradient(g, Darken(bgColor_, 80), Lighten(bgColor_, 80), 0, 0);
  else DrawOvalGradient(g, kWhite, segmented ? fw::Color::RGB(50, 75, 50) : fw::Color::RGB(50, 50, 50), 0, 0);
  // The segmented flag doubles as the gradient switch: the plain ring gets a flat sector, the
  // segmented one a shaded one.
  const auto value = DrawValue(custom ? valueColor_ : fw::Color::RGB(70, 150, 70), side, segmented);
  const fw::Color border = custom ? borderColor_ : kWhite;
  g.DrawingColor(border);
  if (value) g.DrawPicture(value, 0, 0);
  if (thick) {
    g.PenSize(w);
    g.DrawOval(1, 1, S - 2, S - 2);
    g.PenSize(1);
  }
  // Has to come before the hole and the cuts below, because it repaints the whole mask.
  discMask(m, 1, 1, S - 2, S - 2);
  if (thick) {
    g.DrawingColor(border);
    g.PenSize(w);
    g.DrawOval(k - w, k - w, S - 2 * k + 2 * w, S - 2 * k + 2 * w);
    g.PenSize(1);
  }
  g.DrawingColor(custom ? Darken(borderColor_, 40) : fw::Color::RGB(136, 136, 136));
  g.DrawOval(1, 1, S - 2, S - 2);
  g.DrawOval(k - 1, k - 1, S - 2 * k + 2, S - 2 * k + 2);
  m.DrawingColor(kWhite);
  // Clears the middle of the mask, so what lies behind the control shows through the ring.
  m.FillOval(k, k, S - 2 * k, S - 2 * k);
  // Four lines through the mask part the ring into eight segments. They are one w wide, 4 at side
  // 200, and begin and end outside the square so that the cuts reach the rim.
  if (segmented) {
    const double c = S / 2;
    m.PenSize(w);
    m.DrawLine(-w, -w, S + w, S + w);
    m.DrawLine(-w, c - w, S + w, c - w);
    m.DrawLine(-2 * w, S, S - w, -w);
    m.DrawLine(c - w, -w, c - w, S + w);
  }
  return pic;
}

// ---------------------------------------------------------------------------
// 9. Simple
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaRadialProgress::drawSimple(int64_t side) const {
  const auto pic = squarePicture(side);
  if (!pic) return nullptr;
  const bool custom = useCustomColors_;
  const double S = double(side);
  fw::Graphics& g = pic->Graphics();
  fw::Graphics& m = pic->Mask()->Graphics();
  g.DrawingColor(custom ? bgColor_ : kWhite);
  g.FillRectangle(0, 0, S, S);
  // Without custom colours the sector and the border share this grey on a white disc.
  const fw::Color grey = fw::Color::RGB(200, 200, 200);
  // Flat colour, as this style has no gradients.
  const auto value = DrawValue(custom ? valueColor_ : grey, side, false);
  g.DrawingColor(custom ? borderColor_ : grey);
  if (value) g.DrawPicture(value, 0, 0);
  // The border is drawn after the sector, so it stays a whole circle at any value; it is at least
  // 2 wide and reaches 4 at side 200.
  g.PenSize(double(std::max<int64_t>(side / 50, 2)));
  g.DrawOval(0, 0, S, S);
  g.PenSize(1);
  discMask(m, 0, 0, S, S);
  return pic;
}
