// KestovaSwitch
//
// Sections:
//   1. Construction, properties and colour helpers
//   2. Geometry (travel, knob place, Outset track ends)
//   3. Slide
//   4. Composition
//   5. Backgrounds
//   6. Masks
//   7. Knobs
//   8. Captions
//   9. Input and paint

#include "controls/switch/KestovaSwitch.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;
using Styles = KestovaSwitch::Styles;

namespace {

// A slide ends at the latest after this many timer steps: its end test
// reads the current Style and Value, which code may change meanwhile. An
// undisturbed slide needs a dozen at most.
constexpr int kStepBudget = 32;

// In the masks below white hides and black shows, with greys in between letting part of the
// picture through.
const Color kWhite = Color::RGB(255, 255, 255);
const Color kBlack = Color::RGB(0, 0, 0);

// Style can hold any integer cast to the enum, so Repaint tests the range 0 to 5 before drawing by
// it.
bool isValid(Styles s) { return int64_t(s) >= 0 && int64_t(s) <= 5; }

// Falls back to 32 bits when no display is reported.
int screenDepth() {
  auto display = fw::DesktopDisplay::DisplayAt(0);
  return display ? display->ColorDepth() : 32;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, properties and colour helpers
// ---------------------------------------------------------------------------

KestovaSwitch::KestovaSwitch() {
  // The owner hears ValueChange alone.
  Withhold(fw::ControlEvents::Mouse | fw::ControlEvents::Keys | fw::ControlEvents::Focus |
           fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu);
}

// A slide still running must not step on a destroyed control.
KestovaSwitch::~KestovaSwitch() { stopSlide(); }

// Changing the style dirties the layout and not just the picture, since the travel depends on the
// knob size and, for Outset, on the caption widths.
void KestovaSwitch::Style(Styles v) {
  setProperty(style_, v, KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::Now);
}

// ValueChange on every call, the current value included.
void KestovaSwitch::Value(bool v) {
  // No slide starts here: an assignment from code puts the knob straight at its resting place.
  // During a running slide the new value changes the end test that animateAction applies.
  setProperty(value_, v, KestovaSuite::Dirty::Picture, KestovaSuite::Always);
  ValueChange();
}

Color KestovaSwitch::Darken(Color c, int64_t amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

Color KestovaSwitch::Lighten(Color c, int64_t amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

void KestovaSwitch::DrawGradient(Graphics& g, Color first, Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical, {.weights = KestovaPictureOps::RampWeights::Complement});
}

// ---------------------------------------------------------------------------
// 2. Geometry
// ---------------------------------------------------------------------------

int KestovaSwitch::bufferWidth() const { return int(fw::TruncToInt64(Width() * ScaleFactor())); }
// Pixels, cut down to a whole number: a height of 25 at scale 1.5 gives 37.
int KestovaSwitch::bufferHeight() const { return int(fw::TruncToInt64(Height() * ScaleFactor())); }

// Knob size in buffer pixels. A buffer of 80 x 30 gives a 40 x 30 knob, half the long side, but a
// 15 x 15 one for Outset, whose track is half as thick as the switch. A square switch counts as
// horizontal.
std::pair<int, int> KestovaSwitch::knobSize() const {
  const int bw = bufferWidth(), bh = bufferHeight();
  const bool horizontal = bh <= bw;
  if (style_ == Styles::Outset) {
    const int side = horizontal ? bh / 2 : bw / 2;
    return {side, side};
  }
  return horizontal ? std::pair{bw / 2, bh} : std::pair{bw, bh / 2};
}

const KestovaSwitch::Travel& KestovaSwitch::travel() const {
  return travel_.Get(*this, [&] { return computeTravel(); });
}

// The units differ by style: for Outset max is the track length in buffer pixels, for the others
// it is the control's long side in points, which animateAction multiplies by the scale factor. The
// knob size is in pixels for both.
KestovaSwitch::Travel KestovaSwitch::computeTravel() const {
  Travel t;
  const bool vertical = Width() < Height();
  const auto [kw, kh] = knobSize();
  if (style_ == Styles::Outset) {
    const int64_t start = outsetGetStart();
    t.max = outsetGetEnd() - start;
    t.min = start;
  } else {
    t.max = vertical ? Height() : Width();
  }
  t.size = vertical ? kh : kw;
  return t;
}

// Top-left corner of the knob in buffer pixels. It is centred across the switch; along it, the
// place comes from animOffset_ during a slide and from the value at rest.
fw::Point KestovaSwitch::knobPlace(int kw, int kh) const {
  const double GW = bufferWidth(), GH = bufferHeight();
  const bool horizontal = GH <= GW;
  const double across =
      horizontal ? double(fw::TruncToInt64(GH / 2 - kh / 2.0)) : double(fw::TruncToInt64(GW / 2 - kw / 2.0));
  double along = 0;
  // Outset offsets count from the start of the track, not from the edge of the switch. At rest
  // true sits at the start and false ends flush with the track's end, the two swapped by
  // invertValues_.
  if (style_ == Styles::Outset) {
    const int64_t start = outsetGetStart(), end = outsetGetEnd();
    if (isAnimating_)
      along = double(start + animOffset_);
    else
      along = double(value_ != invertValues_ ? start : end - (horizontal ? kw : kh));
  } else if (isAnimating_) {
    along = double(animOffset_ + 1);
  } else {
    // The family rests on the far half for true, Dark on the near one.
    const bool far = style_ == Styles::Dark ? value_ == invertValues_ : value_ != invertValues_;
    // The far half starts at 40 in a buffer 80 wide, which fits the half-width knob from knobSize
    // exactly.
    along = far ? double(fw::TruncToInt64((horizontal ? GW : GH) / 2)) : 0.0;
  }
  return horizontal ? fw::Point(along, across) : fw::Point(across, along);
}

// Where the Outset track begins, just past the first caption. The 1 x 1 picture is there only to
// supply a Graphics for measuring. A caption 20.4 pixels wide gives w = 21 and a start of 22; a
// vertical switch uses the caption's height instead.
int64_t KestovaSwitch::outsetGetStart() const {
  auto scratch = fw::New<Picture>(1, 1);
  Graphics& g = scratch->Graphics();
  captionFont(g, true);
  const QString& t = firstCaption();
  const int64_t w = fw::TruncToInt64(g.TextWidth(t) + 1);
  if (Height() <= Width()) return w + 1;
  return fw::TruncToInt64(g.StringHeight(t, double(w)) + 1);
}

// Mirror of outsetGetStart, measured back from the far edge: a buffer 100 wide and a second
// caption of 20.4 give 100 - 22 = 78.
int64_t KestovaSwitch::outsetGetEnd() const {
  auto scratch = fw::New<Picture>(1, 1);
  Graphics& g = scratch->Graphics();
  captionFont(g, true);
  const QString& t = secondCaption();
  const int64_t w = fw::TruncToInt64(g.TextWidth(t) + 1);
  const int64_t end = Height() <= Width()
                          ? fw::TruncToInt64(double(bufferWidth()) - double(w + 1))
                          : fw::TruncToInt64(double(bufferHeight()) - (g.StringHeight(t, double(w)) + 1));
  // Captions wider than the switch leave a track of length 0, never less.
  return std::max(end, outsetGetStart());
}

// ---------------------------------------------------------------------------
// 3. Slide
// ---------------------------------------------------------------------------

void KestovaSwitch::Animate() {
  // A running slide is left to finish; it is never restarted from here.
  if (isAnimating_) return;
  // With animation off the knob jumps, as knobPlace then uses the resting place.
  if (!enableAnimation_) {
    Refresh(true);
    return;
  }
  const double sf = ScaleFactor();
  const Travel& t = travel();
  // A tenth of the travel, rounded up and divided by the scale because each advance multiplies by
  // it again. A max of 80 at scale 1 gives steps of 8.
  int64_t step = fw::TruncToInt64(std::ceil(double(t.max) / sf / 10));
  int64_t offset = 0;
  const bool nearTrue = style_ == Styles::Outset || style_ == Styles::Dark;
  // The knob runs backwards for true in Outset and Dark and for false in the other styles;
  // otherwise it starts at offset 0 and runs forwards. The caller has to set value_ first, as
  // toggle does.
  if (nearTrue ? value_ : !value_) {
    const double K = style_ == Styles::Outset ? 4 : style_ == Styles::Dark ? 15 : 10;
    step = -step;
    // Starting offset for the way back. A horizontal Oval3D switch with max 80 and a 40 pixel knob
    // at scale 1 starts at 80 - 10 - 20 = 50, with a step of -8.
    offset = fw::TruncToInt64(double(t.max) - K * sf - double(t.size) / (sf * 2));
  }
  // The timer is made and started before the control counts as sliding, so
  // a failure there leaves it idle.
  auto timer = fw::New<fw::Timer>(this);
  // The action holds a bare this, so stopSlide has to clear it before the control goes away; the
  // destructor sees to that.
  timer->Action = [this] { animateAction(); };
  // The period shrinks as the scale grows: 25 at scale 1, 12 at scale 2.
  timer->Period(int(fw::TruncToInt64(25 / sf)));
  timer->RunMode(fw::Timer::RunModes::Multiple);
  // Silences the timer of the previous slide before letting go of it, so that one timer alone
  // moves the offset.
  if (animTimer_) animTimer_->Action = nullptr;
  animTimer_ = std::move(timer);
  isAnimating_ = true;
  animOffset_ = offset;
  animStep_ = step;
  // Each slide gets the full step budget.
  animSteps_ = 0;
}

// One timer step: move the offset, test for the end by style and value, then have the picture
// composed again. Example: Oval3D going to true with max 80, a 40 pixel knob and scale 1 moves 16
// a step. Offsets 16 and 32 put the knob's front edge at 56 and 72; 48 puts it at 88, past 80, and
// the slide ends on the third step.
void KestovaSwitch::animateAction() {
  const double sf = ScaleFactor();
  const Travel& t = travel();
  const auto advance = [&] { animOffset_ = fw::TruncToInt64(double(animOffset_) + double(animStep_) * sf); };
  // The offset marks the knob's near edge, so its size is added to test the front edge against the
  // end of the track.
  const auto reachedFar = [&](double extent) { return std::abs(double(animOffset_)) + double(t.size) >= extent; };
  advance();
  bool end = false;
  double extent = double(t.max) * sf;
  switch (style_) {
    case Styles::Outset:
      // Outset's max is in pixels already and must not be scaled again.
      extent = double(t.max);
      end = value_ ? animOffset_ <= 0 : reachedFar(extent);
      break;
    case Styles::Dark:
      end = value_ ? animOffset_ <= 0 : reachedFar(extent);
      break;
    default:
      // Styles other than Outset and Dark move twice per timer step.
      advance();
      end = value_ ? reachedFar(extent) : animOffset_ <= t.min;
      break;
  }
  // A slide whose Style or Value changed under it may run away from its end
  // test: it ends when the knob leaves the track, or on the step budget.
  ++animSteps_;
  if (double(animOffset_) > extent || animSteps_ >= kStepBudget) end = true;
  // Stopping comes before the repaint request, so the last frame is drawn with isAnimating_ off
  // and the knob lands on its exact resting place, whatever offset the last step reached.
  if (end) stopSlide();
  invalidate(KestovaSuite::Dirty::Picture);
}

// Also works when no slide was ever started. At the end of a slide it runs inside the timer's own
// action; the timer stays in animTimer_, switched off, until Animate replaces it.
void KestovaSwitch::stopSlide() {
  animOffset_ = 0;
  if (animTimer_) {
    animTimer_->RunMode(fw::Timer::RunModes::Off);
    animTimer_->Action = nullptr;
  }
  isAnimating_ = false;
}

// ---------------------------------------------------------------------------
// 4. Composition
// ---------------------------------------------------------------------------

Ref<Picture> KestovaSwitch::newPicture(int width, int height) const {
  // Null when the size is not one a picture can have. The callers each test for it: a layer that
  // could not be made is left out, and without the buffer itself nothing is painted.
  if (!Picture::Fits(width, height)) return nullptr;
  return fw::New<Picture>(width, height, screenDepth());
}

// Composes the whole switch at pixel size: background, shape mask, knob, and for Dark the captions
// last. The result is kept by onPaint until something dirties it.
Ref<Picture> KestovaSwitch::Repaint() const {
  auto buffer = newPicture(bufferWidth(), bufferHeight());
  if (!buffer) return nullptr;
  Graphics& g = buffer->Graphics();
  auto mask = buffer->Mask(true);
  Graphics& mg = mask->Graphics();
  mg.DrawingColor(kWhite);
  // The mask starts out hiding everything, so just the area that DrawMask blackens becomes
  // visible.
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  // An unknown style shows nothing.
  if (!isValid(style_)) return buffer;

  const bool outset = style_ == Styles::Outset;
  auto background = DrawBG(style_);
  auto shape = DrawMask(style_);
  auto knob = DrawSwitch(style_);
  if (background) {
    if (outset)
      g.DrawPicture(background, 0, 0, g.Width(), g.Height(), 0, 0, background->Width(), background->Height());
    else
      g.DrawPicture(background, 0, 0);
  }
  if (shape) {
    if (outset)
      mg.DrawPicture(shape, 0, 0, mg.Width(), mg.Height(), 0, 0, shape->Width(), shape->Height());
    else
      mg.DrawPicture(shape, 0, 0);
  }
  if (knob) {
    const fw::Point at = knobPlace(knob->Width(), knob->Height());
    g.DrawPicture(knob, at.X, at.Y);
  }
  // Dark's captions go over the knob. In the other styles they belong to the background, so
  // outside Outset the knob covers the caption of the half it rests on.
  if (style_ == Styles::Dark) {
    if (auto captions = DrawValues(Color::RGB(97, 100, 105))) g.DrawPicture(captions, 0, 0);
  }
  return buffer;
}

// ---------------------------------------------------------------------------
// 5. Backgrounds
// ---------------------------------------------------------------------------

Ref<Picture> KestovaSwitch::DrawBG(Styles style) const {
  auto p = newPicture(bufferWidth(), bufferHeight());
  if (!p) return nullptr;
  Graphics& g = p->Graphics();
  const double W = g.Width(), H = g.Height();
  const Color custom = value_ ? trueBGColor_ : falseBGColor_;

  // Dark is finished inside this branch and returns without captions, which Repaint adds above the
  // knob.
  if (style == Styles::Dark) {
    g.DrawingColor(useCustomColors_ ? custom : Color::RGB(42, 45, 50));
    g.FillRectangle(0, 0, W, H);
    // A faint light hatch: a white picture shown through lines of 250 grey
    // in its mask, one every 3 pixels, slanting by 10.
    if (auto hatch = newPicture(p->Width(), p->Height())) {
      Graphics& hg = hatch->Graphics();
      hg.DrawingColor(kWhite);
      hg.FillRectangle(0, 0, hg.Width(), hg.Height());
      auto hm = hatch->Mask(true);
      Graphics& m = hm->Graphics();
      m.DrawingColor(kWhite);
      m.FillRectangle(0, 0, m.Width(), m.Height());
      // So close to white that about 2 percent of the hatch shows.
      m.DrawingColor(Color::RGB(250, 250, 250));
      m.PenSize(1);
      const double hw = hatch->Width(), hh = hatch->Height();
      if (hh <= hw) {
        // Each line slants by 10, so the loop runs 10 past both ends to leave no bare corner.
        for (double k = -10; k <= hw + 10; k += 3) m.DrawLine(k - 10, 0, k, hh);
      } else {
        for (double k = -10; k <= hh + 10; k += 3) m.DrawLine(0, k - 10, hw, k);
      }
      g.DrawPicture(hatch, 0, 0);
    }
    g.DrawingColor(useCustomColors_ ? borderColorDark_ : Color::RGB(29, 32, 39));
    g.PenSize(2);
    g.DrawRoundRectangle(0, 0, W, H, 5, 5);
    g.PenSize(1);
    g.DrawingColor(useCustomColors_ ? borderColorLight_ : Color::RGB(89, 93, 102));
    // Shifted by -1, this outline has its top and left edges outside the picture; the light line
    // shows along the right and bottom, over the dark one.
    g.DrawRoundRectangle(-1, -1, W + 1, H + 1, 5, 5);
    return p;
  }

  const bool flat = style == Styles::Flat || style == Styles::OvalFlat;
  Color base = value_ ? Color::RGB(31, 156, 225) : Color::RGB(200, 200, 200);
  // Order decides here: the system highlight replaces the built-in blue for flat styles that are
  // on, and a custom colour then replaces either.
  if (flat && value_) base = Color::HighlightColor();
  if (useCustomColors_) base = custom;
  g.DrawingColor(base);
  if (flat)
    g.FillRectangle(0, 0, W, H);
  else
    DrawGradient(g, Lighten(base, 20), Darken(base, 20), W >= H);
  // The built-in light outline lightens what the fill left as drawing colour.
  const Color light = useCustomColors_ ? borderColorLight_ : Lighten(g.DrawingColor(), 50);
  const Color dark = useCustomColors_ ? borderColorDark_ : Color::RGB(136, 136, 136);

  // Corner size equal to the shorter side, which rounds the ends of the oval styles fully.
  const double a = W >= H ? H : W;
  int64_t start = 0, end = 0;
  // Measuring text costs work, so it is done for the one style whose outline needs the track ends.
  if (style == Styles::Outset) {
    start = outsetGetStart();
    end = outsetGetEnd();
  }
  // Called twice with the same shape: first light with a pen of 2, then dark with a pen of 1 over
  // it, leaving a light edge beside the dark line.
  const auto outline = [&] {
    switch (style) {
      case Styles::Flat:
        g.DrawRectangle(0, 0, W, H);
        break;
      case Styles::Oval3D:
      case Styles::OvalFlat:
        g.DrawRoundRectangle(0, 0, W, H, a, a);
        break;
      // The track takes the middle half of the thickness, from a quarter to three quarters.
      // DrawMask fills the same rectangle, and the two have to change together or the outline is
      // cut off.
      case Styles::Outset: {
        const double length = double(end - start);
        if (W >= H)
          g.DrawRoundRectangle(double(start), H / 4, length, H / 2, H / 2, H / 2);
        else
          g.DrawRoundRectangle(W / 4, double(start), W / 2, length, W / 2, W / 2);
        break;
      }
      default:
        g.DrawRoundRectangle(0, 0, W, H, 5, 5);
        break;
    }
  };
  g.DrawingColor(light);
  g.PenSize(style == Styles::Outset ? 2 * ScalingFactor() : 2);
  outline();
  g.PenSize(1);
  g.DrawingColor(dark);
  outline();

  Ref<Picture> captions;
  if (style == Styles::Outset)
    captions = drawValuesOutset(kBlack);
  else
    captions = DrawValues(flat ? kBlack : kWhite);
  // Captions are drawn after the fill and outlines, which would otherwise cover them.
  if (captions) g.DrawPicture(captions, 0, 0);
  return p;
}

// ---------------------------------------------------------------------------
// 6. Masks
// ---------------------------------------------------------------------------

Ref<Picture> KestovaSwitch::DrawMask(Styles style) const {
  // Black marks what is shown of the switch. The shapes follow the outlines in DrawBG style by
  // style.
  auto m = newPicture(bufferWidth(), bufferHeight());
  if (!m) return nullptr;
  Graphics& g = m->Graphics();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(kWhite);
  g.FillRectangle(0, 0, W, H);
  switch (style) {
    case Styles::Flat:
      g.DrawingColor(kBlack);
      g.FillRectangle(0, 0, W, H);
      break;
    case Styles::Oval3D:
    case Styles::OvalFlat: {
      const double a = W >= H ? H : W;
      g.DrawingColor(kBlack);
      g.FillRoundRectangle(0, 0, W, H, a, a);
      break;
    }
    case Styles::Outset: {
      const int64_t start = outsetGetStart(), end = outsetGetEnd();
      const double length = double(end - start);
      // The captions' glyphs are shown as bare text beside the track.
      if (auto captions = drawValuesOutset(kBlack)) g.DrawPicture(captions->Mask(true), 0, 0);
      // The track must come after the caption mask, whose white ground covers the whole picture
      // and would wipe the track out.
      g.DrawingColor(kBlack);
      if (W >= H)
        g.FillRoundRectangle(double(start), H / 4, length, H / 2, H / 2, H / 2);
      else
        g.FillRoundRectangle(W / 4, double(start), W / 2, length, W / 2, W / 2);
      break;
    }
    default:
      g.DrawingColor(kBlack);
      g.FillRoundRectangle(0, 0, W, H, 5, 5);
      break;
  }
  return m;
}

// ---------------------------------------------------------------------------
// 7. Knobs
// ---------------------------------------------------------------------------

Ref<Picture> KestovaSwitch::DrawSwitch(Styles style) const {
  // Draws the knob alone in a picture of its own size, with a mask that hides its corners;
  // knobPlace decides where it goes.
  const auto [kw, kh] = knobSize();
  auto p = newPicture(kw, kh);
  if (!p) return nullptr;
  Graphics& g = p->Graphics();
  auto mask = p->Mask(true);
  Graphics& mg = mask->Graphics();
  const double W = g.Width(), H = g.Height();
  const double a = W >= H ? H : W;
  const bool dark = style == Styles::Dark;

  mg.DrawingColor(kWhite);
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  mg.DrawingColor(kBlack);
  switch (style) {
    case Styles::Oval3D:
    case Styles::OvalFlat:
      mg.FillRoundRectangle(0, 0, W, H, a, a);
      break;
    case Styles::Outset:
      mg.DrawOval(0, 0, W, H);
      // An Outset knob is square, so a corner size equal to its side makes this a circle. The oval
      // drawn before it adds the rim where the outline falls.
      mg.FillRoundRectangle(0, 0, W, H, a, a);
      break;
    default:
      mg.FillRoundRectangle(0, 0, W, H, 5, 5);
      break;
  }

  const Color base = useCustomColors_ ? switchColor_ : dark ? Color::RGB(70, 184, 221) : Color::FillColor();
  g.DrawingColor(base);
  // The shading runs from dark at the top to light at the bottom in both orientations, the reverse
  // of the background's light to dark.
  if (style == Styles::Flat || style == Styles::OvalFlat)
    g.FillRectangle(0, 0, W, H);
  else
    DrawGradient(g, Darken(base, 30), Lighten(base, 30), true);

  const Color light = useCustomColors_ ? borderColorLight_ : dark ? Color::RGB(133, 221, 250) : kWhite;
  const Color outer = useCustomColors_ ? borderColorDark_ : dark ? Color::RGB(20, 107, 145) : Color::RGB(136, 136, 136);
  const auto outline = [&](double x, double y, double w, double h) {
    switch (style) {
      case Styles::Flat:
        g.DrawRectangle(x, y, w, h);
        break;
      case Styles::Oval3D:
      case Styles::OvalFlat:
        g.DrawRoundRectangle(x, y, w, h, a, a);
        break;
      case Styles::Outset:
        g.DrawOval(x, y, w, h);
        break;
      default:
        g.DrawRoundRectangle(x, y, w, h, 5, 5);
        break;
    }
  };
  // The light outline comes first and is one pixel short, so the outer one drawn over it leaves it
  // visible just inside: below the top edge for Dark, inside the right and bottom edges for the
  // others.
  g.DrawingColor(light);
  if (dark)
    outline(0, 1, W, H - 1);
  else
    outline(0, 0, W - 1, H - 1);
  g.DrawingColor(outer);
  outline(0, 0, W, H);
  return p;
}

// ---------------------------------------------------------------------------
// 8. Captions
// ---------------------------------------------------------------------------

void KestovaSwitch::captionFont(Graphics& g, bool measuring) const {
  // Sets the font for drawing or measuring at buffer scale. A TextSize of 11 at scale 1.25 is
  // drawn at 13 and measured for the Outset ends at 13.75; a TextSize of 0 gives 15 for both.
  const double sf = ScaleFactor();
  // Drawn at trunc(TextSize x scale). The Outset ends measure at the exact
  // product, but at the drawn size when TextSize is 0, so the track never
  // runs under captions measured at size 0.
  double size = double(fw::TruncToInt64(double(textSize_) * sf));
  if (size == 0) size = double(fw::TruncToInt64(12 * sf));
  if (measuring && textSize_ != 0) size = double(textSize_) * sf;
  g.FontName(textFont_);
  g.FontSize(size);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
}

// Works out left edge, baseline and wrap width of both captions in buffer pixels. It uses the
// drawing font, as captionPicture does, so that the places fit the glyphs.
KestovaSwitch::CaptionPlaces KestovaSwitch::captionPlaces(bool outset) const {
  auto scratch = fw::New<Picture>(1, 1);
  Graphics& g = scratch->Graphics();
  captionFont(g, false);
  const double W = bufferWidth(), H = bufferHeight();
  const bool horizontal = H <= W;
  const QString &t1 = firstCaption(), &t2 = secondCaption();
  CaptionPlaces c;
  // The extra pixel keeps a caption from wrapping when this width is passed to DrawText.
  c.w1 = double(fw::TruncToInt64(g.TextWidth(t1) + 1));
  c.w2 = double(fw::TruncToInt64(g.TextWidth(t2) + 1));
  const double h1 = double(fw::TruncToInt64(g.StringHeight(t1, c.w1)));
  const double h2 = double(fw::TruncToInt64(g.StringHeight(t2, c.w2)));
  // DrawText takes a baseline, so each y is the top of the text plus the ascent: with ascent 10,
  // height 30 and text 12 high, 10 + 15 - 6 = 19.
  const double A = g.FontAscent();
  const auto T = [](double v) { return double(fw::TruncToInt64(v)); };
  // Each caption is centred in its own half: at width 80, two captions 21 wide start at 9 and 49.
  if (!outset) {
    if (horizontal) {
      c.x1 = T(W / 4 - c.w1 / 2);
      c.y1 = T(A + H / 2 - h1 / 2);
      c.x2 = T(W / 4 * 3 - c.w2 / 2);
      c.y2 = T(A + H / 2 - h2 / 2);
    } else {
      c.x1 = T(W / 2 - c.w1 / 2) + 1;
      c.y1 = T(A + H / 4 - h1 / 2);
      c.x2 = T(W / 2 - c.w2 / 2) + 1;
      c.y2 = T(A + H / 4 * 3 - h2 / 2);
    }
  } else if (horizontal) {
    // For Outset the captions sit against the outer edges instead, leaving the room between them
    // to the track.
    c.x1 = 0;
    c.y1 = T(A + H / 2 - h1 / 2);
    c.x2 = T(W - c.w2);
    c.y2 = T(A + H / 2 - h2 / 2);
  } else {
    c.x1 = T(W / 2 - c.w1 / 2) + 1;
    c.y1 = T(A);
    c.x2 = T(W / 2 - c.w2 / 2) + 1;
    c.y2 = T(A + H - h2);
  }
  return c;
}

// The picture is one solid colour and the text exists just in its mask. That lets DrawMask reuse
// the mask as the glyphs' shape for Outset. A custom text colour overrides the one passed in.
Ref<Picture> KestovaSwitch::captionPicture(Color c, bool outset) const {
  auto p = newPicture(bufferWidth(), bufferHeight());
  if (!p) return nullptr;
  Graphics& g = p->Graphics();
  g.DrawingColor(useCustomColors_ ? textColor_ : c);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  auto mask = p->Mask(true);
  Graphics& mg = mask->Graphics();
  mg.DrawingColor(kWhite);
  mg.FillRectangle(0, 0, mg.Width(), mg.Height());
  mg.DrawingColor(kBlack);
  // The text is drawn into the mask, so the font has to be set on the mask's Graphics and not on
  // the picture's.
  captionFont(mg, false);
  const CaptionPlaces at = captionPlaces(outset);
  mg.DrawText(firstCaption(), at.x1, at.y1, at.w1, false);
  mg.DrawText(secondCaption(), at.x2, at.y2, at.w2, false);
  return p;
}

Ref<Picture> KestovaSwitch::DrawValues(Color c) const { return captionPicture(c, false); }
Ref<Picture> KestovaSwitch::drawValuesOutset(Color c) const { return captionPicture(c, true); }

// ---------------------------------------------------------------------------
// 9. Input and paint
// ---------------------------------------------------------------------------

void KestovaSwitch::toggle() {
  // A click or key during a slide is dropped, with no change of value and no event.
  if (isAnimating_) return;
  // Written directly and not through Value, which would raise ValueChange a second time.
  value_ = !value_;
  invalidate(KestovaSuite::Dirty::Picture);
  Animate();
  // Raised last, so a handler sees the new value with the slide already under way, and may assign
  // Value or Style again.
  ValueChange();
}

// Taking the press is what brings the release to onMouseUp, where the toggle happens.
bool KestovaSwitch::onMouseDown(double, double) {
  if (AllowFocus()) SetFocus();
  return true;
}

// Where the pointer is released does not matter.
void KestovaSwitch::onMouseUp(double, double) { toggle(); }

// Takes every key, not just the space that onKeyUp acts on.
bool KestovaSwitch::onKeyDown(const QString&) { return true; }

void KestovaSwitch::onKeyUp(const QString& key) {
  // Character 32 is the space.
  if (key == QString(QChar(32))) toggle();
}

// Nothing drawn shows the focus.
void KestovaSwitch::onFocusReceived() {
  hasFocus_ = true;
  Refresh(true);
}

void KestovaSwitch::onFocusLost() {
  hasFocus_ = false;
  Refresh(true);
}

void KestovaSwitch::onPaint(Graphics& g, const std::vector<fw::Rect>&) {
  // Composes again after an invalidation; otherwise the stored picture is reused.
  const auto& picture = picture_.Make(*this, [&] { return Repaint(); });
  if (!picture) return;
  // Fits the pixel buffer to the control's area in points: at scale 2 a 160 x 60 buffer lands on
  // 80 x 30.
  g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}
