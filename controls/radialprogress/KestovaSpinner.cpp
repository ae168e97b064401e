// Animated icon spinner.
//
// Sections:
//   1. Construction and events
//   2. Animation
//   3. Paint frame and shared painter helpers
//   4. Spin
//   5. Pulse
//   6. Bounce
//   7. Glow
//   8. Flips

#include "controls/radialprogress/KestovaSpinner.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// White is the ground of the masks below: a mask pixel left white hides the picture, and the
// darker a pixel is, the more of the picture shows. Masks that take the icon's own pixels
// therefore follow its shades, not only its outline.
const fw::Color kSpinWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kSpinBlack = fw::Color::RGB(0, 0, 0);

void fillWhole(fw::Graphics& g, fw::Color c) {
  g.DrawingColor(c);
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and events
// ---------------------------------------------------------------------------

KestovaSpinner::KestovaSpinner() {
  // Only Opening, Pressed and Closing reach the owner.
  Withhold(fw::ControlEvents::MouseMove | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::DoublePressed | fw::ControlEvents::Keys |
           fw::ControlEvents::Focus | fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
  Withhold(GestureEvents::PointerDown | GestureEvents::PointerDrag | GestureEvents::PointerUp |
           GestureEvents::PointerDoublePress | GestureEvents::PointerLongPress | GestureEvents::Paint |
           GestureEvents::Resized);
}

// The handlers capture this as a raw pointer, so they are cleared here in case something else
// still holds the animator after the spinner is gone. After onClosing there is no animator left to
// clear.
KestovaSpinner::~KestovaSpinner() {
  if (!animator_) return;
  animator_->AnimationProgress = nullptr;
  animator_->AnimationComplete = nullptr;
  animator_->QueueEmptied = nullptr;
}

void KestovaSpinner::onPointerPress(fw::Point&, MouseButtons) { Pressed(); }

void KestovaSpinner::onResized() { Refresh(); }

void KestovaSpinner::onScaleFactorChanged(double) { Refresh(); }

// Goes to the animator directly rather than through Stop(), since no restart or repaint is wanted.
// Without icon_ a later Start returns at its first test, and the handlers are cleared before the
// reference is dropped.
void KestovaSpinner::onClosing() {
  if (animator_) {
    animator_->Stop();
    icon_ = nullptr;
    animator_->AnimationProgress = nullptr;
    animator_->AnimationComplete = nullptr;
    animator_->QueueEmptied = nullptr;
    animator_ = nullptr;
  }
  KestovaUIControl::onClosing();
}

// ---------------------------------------------------------------------------
// 2. Animation
// ---------------------------------------------------------------------------

fw::Ref<KestovaAnimatorOperation> KestovaSpinner::NextOperation(
    const fw::Ref<KestovaAnimatorOperation>& previous) const {
  using E = KestovaAnimatorEasing;
  // A remaining time of 0 or more, noted during a stop, replaces the full length for the next
  // operation; a negative one means nothing is left over.
  const double L = double(remainingTime_ >= 0 ? remainingTime_ : animationLength_);
  const auto op = [](const char* key, double from, double to, double length, E easing) {
    return fw::New<KestovaAnimatorOperation>(QString::fromLatin1(key), from, to, length, easing);
  };
  const auto previousIs = [&](const char* key) {
    return previous && previous->Name().compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
  };
  // The start and end values here are what the painters read as currentValue_: degrees for Spin, 0
  // to 100 for the others. A change of animation type takes effect in the chain when the next
  // operation is made.
  switch (animationType_) {
    case int64_t(AnimationTypes::Spin):
      return Reverse ? op("spin", 360, 0, L, E::Linear) : op("spin", 0, 360, L, E::Linear);
    case int64_t(AnimationTypes::Pulse):
      return Reverse ? op("pulse", 100, 0, L, E::QuadIn) : op("pulse", 0, 100, L, E::QuadIn);
    case int64_t(AnimationTypes::Bounce):
      // With L = 900 the rise takes 300 and the fall 600. Any previous operation other than
      // bounceOut leads to the fall, so a chain that switches here from another type begins with
      // bounceOut.
      if (!previous || previousIs("bounceOut")) return op("bounceIn", 0, 100, L / 3, E::QuadInOut);
      return op("bounceOut", 100, 0, L / 3 * 2, E::BounceOut);
    case int64_t(AnimationTypes::Glow):
      // Works like Bounce, but with equal halves: L = 900 gives 450 in and 450 out.
      if (!previous || previousIs("glowOut")) return op("glowIn", 0, 100, L / 2, E::ExpoIn);
      return op("glowOut", 100, 0, L / 2, E::ExpoOut);
    case int64_t(AnimationTypes::FlipHorizontal):
      // The flips count down unless Reverse is set, the other way round from Spin and Pulse; the
      // value becomes an angle in perspectiveFlip.
      return Reverse ? op("flipH", 0, 100, L, E::Linear) : op("flipH", 100, 0, L, E::Linear);
    case int64_t(AnimationTypes::FlipVertical):
      return Reverse ? op("flipV", 0, 100, L, E::Linear) : op("flipV", 100, 0, L, E::Linear);
    default: return nullptr;
  }
}

// Takes the entry at the head of the animator's queue. Null as long as no Start with an icon has
// made the animator, and again after closing.
fw::Ref<KestovaAnimatorOperation> KestovaSpinner::RunningOperation() const {
  if (!animator_) return nullptr;
  return fw::As<KestovaAnimatorOperation>(animator_->Operation(0));
}

// The animator is made on the first start that has an icon and is then reused. One operation is
// queued here; onAnimComplete keeps the chain going by adding the next.
void KestovaSpinner::Start() {
  if (!icon_) return;
  if (!animator_) {
    animator_ = fw::New<KestovaAnimator>(this);
    animator_->PreserveTimes(false);
    animator_->AnimationProgress = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op,
                                          double percent, double value) { onAnimProgress(op, percent, value); };
    animator_->AnimationComplete = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>& op) {
      onAnimComplete(op);
    };
    animator_->QueueEmptied = [this](KestovaAnimator&) { onQueueEmptied(); };
  }
  // A start during a stop is only noted. onAnimComplete turns the note into startAfterTick_, and
  // onQueueEmptied then makes the start.
  if (isStopping_) {
    isWaitingToStop_ = true;
    return;
  }
  // Already running (or its restart already set for the end of this tick):
  // a second chain would run beside the first.
  if (!stopped_ || startAfterTick_) return;
  const auto op = NextOperation(nullptr);
  // A type without an operation has nothing to run.
  if (!op) return;
  // Has to be cleared before Play: onAnimProgress takes no values and does not repaint while
  // stopped_ is set.
  stopped_ = false;
  animator_->AddAnimation(op);
  animator_->Play();
}

void KestovaSpinner::Stop() {
  // Only a running animation has an operation whose completion ends the
  // stop; on an idle spinner a stop would never end.
  if (!animator_ || stopped_) return;
  // Set before the animator is told to stop, so that events it raises from then on count as part
  // of the stop. stopped_ itself is set later, in onAnimComplete.
  isStopping_ = true;
  animator_->Stop();
  Refresh();
}

void KestovaSpinner::onAnimProgress(const fw::Ref<KestovaAnimatorOperation>& op, double percent, double value) {
  // currentValue_ stays as it was, so the icon freezes in its last position while the unplayed
  // time is noted. An operation of length 2000 at 25 percent gives 20 * 75 = 1500.
  if (stopped_ || isStopping_) {
    remainingTime_ = fw::TruncToInt64(double(op->Length()) / 100 * (100 - percent));
    return;
  }
  currentValue_ = value;
  Refresh();
}

void KestovaSpinner::onAnimComplete(const fw::Ref<KestovaAnimatorOperation>& op) {
  // This completion comes from Stop, not from an operation that ran its course, so no successor is
  // queued.
  if (isStopping_) {
    stopped_ = true;
    isStopping_ = false;
    if (isWaitingToStop_) {
      isWaitingToStop_ = false;
      // The animator ends whatever is queued during its stopping tick; the
      // start is made once that tick is over.
      startAfterTick_ = true;
    }
    return;
  }
  if (stopped_) return;
  // A full turn looks the same as none, so the value goes back to the start of the circle.
  if (currentValue_ == 360) currentValue_ = 0;
  // Must be reset before NextOperation, which would otherwise give the next operation the
  // shortened time too. The leftover serves one operation only.
  remainingTime_ = -1;
  const auto next = NextOperation(op);
  // The chain ends with a type that has no operation; the spinner is idle.
  if (!next) {
    stopped_ = true;
    return;
  }
  animator_->AddAnimation(next);
}

void KestovaSpinner::onQueueEmptied() {
  if (!startAfterTick_) return;
  // Cleared first, because Start returns at once while this flag is set.
  startAfterTick_ = false;
  Start();
}

// ---------------------------------------------------------------------------
// 3. Paint frame and shared painter helpers
// ---------------------------------------------------------------------------

void KestovaSpinner::onControlPaint(fw::Graphics& g) {
  if (backgroundColor_) {
    g.DrawingColor(backgroundColor_->Value());
    g.FillRoundRectangle(0, 0, g.Width(), g.Height(), borderRadius_, borderRadius_);
  }
  if (icon_) {
    // Draws from currentValue_ whether or not an animation runs, so an idle spinner still shows
    // its icon. A type outside the list shows no icon, but keeps its background and border.
    switch (animationType_) {
      case int64_t(AnimationTypes::Spin): drawSpin(g); break;
      case int64_t(AnimationTypes::Pulse): drawPulse(g); break;
      case int64_t(AnimationTypes::Bounce): drawBounce(g); break;
      case int64_t(AnimationTypes::Glow): drawGlow(g); break;
      case int64_t(AnimationTypes::FlipHorizontal): drawFlip(g, true); break;
      case int64_t(AnimationTypes::FlipVertical): drawFlip(g, false); break;
      default: break;
    }
  }
  if (borderSize_ > 0 && borderColor_) {
    g.DrawingColor(borderColor_->Value());
    g.PenSize(double(borderSize_));
    g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), borderRadius_, borderRadius_);
  }
}

KestovaSpinner::Box KestovaSpinner::iconBox(const fw::Graphics& g) const {
  // Border plus 4 on each side: with a border of 1, a 100 x 60 control leaves a 90 x 50 box. In a
  // tiny control the result can fall below 1 or be negative; the painters then draw no icon.
  const double inset = double(2 * (borderSize_ + 4));
  // A set size gives a square that ignores both the control's size and its border. Zero counts as
  // set and draws no icon.
  if (iconSize_ >= 0) return {double(iconSize_), double(iconSize_)};
  return {g.Width() - inset, g.Height() - inset};
}

// The accent colour is asked for on each call, so without an icon colour of its own the spinner
// picks up the current accent at its next paint.
fw::Color KestovaSpinner::iconColour() const {
  return iconColor_ ? iconColor_->Value() : KestovaColors::SystemAware::Accent();
}

fw::Ref<fw::Picture> KestovaSpinner::bitmap(double width, double height, const fw::Graphics& scaleOf) const {
  // A box under a point has no picture (and draws no icon).
  if (!(width >= 1 && height >= 1)) return nullptr;
  return BitmapForCaching(width, height, fw::Point(scaleOf.ScaleX(), scaleOf.ScaleY()), this);
}

// Stretches the icon over the whole target without keeping its proportions. Needs icon_ to be set,
// which onControlPaint checks before it calls a painter.
void KestovaSpinner::drawIcon(fw::Graphics& g) const {
  g.DrawPicture(icon_, 0, 0, g.Width(), g.Height(), 0, 0, icon_->Width(), icon_->Height());
}

// Replaces whatever p holds with the icon colour, cut to the icon's shape. If no mask can be made,
// p is left untouched.
void KestovaSpinner::silhouette(const fw::Ref<fw::Picture>& p) const {
  fw::Graphics& pg = p->Graphics();
  const auto mask = bitmap(pg.Width(), pg.Height(), pg);
  if (!mask) return;
  fillWhole(mask->Graphics(), kSpinWhite);
  drawIcon(mask->Graphics());
  fillWhole(pg, iconColour());
  p->ApplyMask(mask);
}

// ---------------------------------------------------------------------------
// 4. Spin
// ---------------------------------------------------------------------------

void KestovaSpinner::drawSpin(fw::Graphics& g) const {
  // The icon is turned inside a picture of the box's size, so corners that swing past its edges
  // are cut off.
  const Box box = iconBox(g);
  const auto p = bitmap(box.width, box.height, g);
  if (!p) return;
  fw::Graphics& pg = p->Graphics();
  const double pw = pg.Width(), ph = pg.Height();
  // 3.14 / 180 per degree, not pi: the turn the icon has always made.
  pg.Rotate(currentValue_ * 0.017444444444444446, pw / 2, ph / 2);
  drawIcon(pg);
  if (colorizeIcon_) {
    // The mask is taken from p after the turn, so it needs no rotation of its own. Only then is p
    // painted over with the colour, which would otherwise destroy the shape.
    const auto mask = bitmap(pw, ph, pg);
    if (mask) {
      fillWhole(mask->Graphics(), kSpinWhite);
      mask->Graphics().DrawPicture(p, 0, 0);
      pg.DrawingColor(iconColour());
      pg.FillRectangle(0, 0, pw, ph);  // through the rotation: over the turned square
      p->ApplyMask(mask);
    }
  }
  g.DrawPicture(p, (g.Width() - pw) / 2, (g.Height() - ph) / 2);
}

// ---------------------------------------------------------------------------
// 5. Pulse
// ---------------------------------------------------------------------------

void KestovaSpinner::drawPulse(fw::Graphics& g) const {
  const Box box = iconBox(g);
  if (!(box.width >= 1 && box.height >= 1)) return;
  const double v = currentValue_;
  // The icon grows from a quarter of the box, but at least 1 a side, to the full box. For a box 80
  // wide, mw is 20 and value 50 gives 20 + 60 / 100 * 50 = 50.
  const double mw = std::max(box.width / 4, 1.0), mh = std::max(box.height / 4, 1.0);
  const double w = mw + (box.width - mw) / 100 * v, h = mh + (box.height - mh) / 100 * v;
  // The grey level of the mask, which fades the icon as it grows: black at value 0 shows it fully,
  // 127 at value 50 about half, and near white at 100 almost nothing.
  const int q = fw::TruncToInt(2.55 * v);

  const auto frame = bitmap(w, h, g);
  if (!frame) return;
  fw::Graphics& fg = frame->Graphics();
  const double fw_ = fg.Width(), fh = fg.Height();
  const auto shape = bitmap(fw_, fh, fg);
  const auto tint = bitmap(fw_, fh, g);
  const auto fade = bitmap(fw_, fh, g);
  if (!shape || !tint || !fade) return;

  fillWhole(shape->Graphics(), kSpinWhite);
  drawIcon(shape->Graphics());
  // Grey q is cut to the icon's shape and laid on white. The resulting mask, fade, carries both
  // shape and strength, so one ApplyMask on the frame does both.
  fillWhole(tint->Graphics(), fw::Color::RGB(q, q, q));
  tint->ApplyMask(shape);
  fillWhole(fade->Graphics(), kSpinWhite);
  fade->Graphics().DrawPicture(tint, 0, 0);

  if (colorizeIcon_) fillWhole(fg, iconColour());
  else fg.DrawPicture(icon_, 0, 0, shape->Graphics().Width(), shape->Graphics().Height(), 0, 0, icon_->Width(),
                      icon_->Height());
  frame->ApplyMask(fade);
  g.DrawPicture(frame, (g.Width() - fw_) / 2, (g.Height() - fh) / 2);
}

// ---------------------------------------------------------------------------
// 6. Bounce
// ---------------------------------------------------------------------------

void KestovaSpinner::drawBounce(fw::Graphics& g) const {
  const Box box = iconBox(g);
  if (!(box.width >= 1 && box.height >= 1)) return;
  const double K = double(borderSize_ + 4);
  // Icon and jump together fill the box height. In a control 110 high with a border of 1 and no
  // set icon size, ph is 80 and jump 20: y is 25 at value 0, resting 5 above the lower edge, and 5
  // at value 100.
  const double pw = 0.8 * box.width, ph = 0.8 * box.height, jump = 0.2 * box.height;
  const double y = g.Height() - ph - K - (currentValue_ / 100) * jump;
  const auto p = bitmap(pw, ph, g);
  if (!p) return;
  if (colorizeIcon_) silhouette(p);
  else drawIcon(p->Graphics());
  g.DrawPicture(p, (g.Width() - p->Graphics().Width()) / 2, y);
}

// ---------------------------------------------------------------------------
// 7. Glow
// ---------------------------------------------------------------------------

void KestovaSpinner::drawGlow(fw::Graphics& g) const {
  // The blur reaches a third of the box width at value 100: 30 for a box 90 wide.
  const Box box = iconBox(g);
  // Not clamped: a value left from a spin (up to 360) glows wider.
  const double blur = box.width / 100 * (currentValue_ / 3);
  const auto p = bitmap(box.width, box.height, g);
  if (!p) return;
  fw::Graphics& pg = p->Graphics();
  // Without colouring, the icon keeps its own colours and iconColour() tints only the glow around
  // it.
  if (!colorizeIcon_) {
    pg.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, iconColour(), blur));
    drawIcon(pg);
  } else {
    const double w = pg.Width(), h = pg.Height();
    const auto mask = bitmap(w, h, pg);
    const auto dark = bitmap(w, h, g);
    const auto halo = bitmap(w, h, g);
    if (!mask || !dark || !halo) return;
    fillWhole(mask->Graphics(), kSpinWhite);
    drawIcon(mask->Graphics());
    // The icon's shape in solid black casts a black shadow on white. Used as a mask, black keeps
    // the icon and the greys of the shadow become a halo that thins outwards, both in the one
    // colour filled below.
    fillWhole(dark->Graphics(), kSpinBlack);
    dark->ApplyMask(mask);
    fillWhole(halo->Graphics(), kSpinWhite);
    halo->Graphics().ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, kSpinBlack, blur));
    halo->Graphics().DrawPicture(dark, 0, 0);
    fillWhole(pg, iconColour());
    p->ApplyMask(halo);
  }
  g.DrawPicture(p, (g.Width() - pg.Width()) / 2, (g.Height() - pg.Height()) / 2);
}

// ---------------------------------------------------------------------------
// 8. Flips
// ---------------------------------------------------------------------------

void KestovaSpinner::drawFlip(fw::Graphics& g, bool horizontal) const {
  const Box box = iconBox(g);
  const auto p = bitmap(box.width, box.height, g);
  if (!p) return;
  if (colorizeIcon_) silhouette(p);
  else drawIcon(p->Graphics());
  // The flip works in whole units, so fractions of the box are dropped; a side that drops to 0
  // yields no picture.
  const int w = fw::TruncToInt(box.width), h = fw::TruncToInt(box.height);
  const auto turned = horizontal ? PerspectiveFlipH(p, w, h, currentValue_) : PerspectiveFlipV(p, w, h, currentValue_);
  if (!turned) return;
  g.DrawPicture(turned, (g.Width() - turned->Width()) / 2, (g.Height() - turned->Height()) / 2);
}

namespace {

// A picture's pixels mirrored about the falling diagonal (x and y swapped).
fw::Ref<fw::Picture> transposed(const fw::Ref<fw::Picture>& p) {
  // The fixed 32-bit format is what allows the rows to be read and written as QRgb below.
  const QImage in = p->ToQImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(in.height(), in.width(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < in.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    // Pixel (x, y) lands at (y, x), so a row of the input becomes a column of the output, which
    // has width and height swapped.
    for (int x = 0; x < in.width(); ++x) reinterpret_cast<QRgb*>(out.scanLine(x))[y] = row[x];
  }
  return fw::Picture::FromQImage(out);
}

// The translucent black shape of a source, kept for the source it was made
// for: the same picture (held weakly, so a new picture at a freed address
// never matches) at the same size, not drawn into since. Kept transposed for
// the horizontal flip.
struct Silhouette {
  std::weak_ptr<fw::Picture> source;
  int width = 0;
  int height = 0;
  uint64_t generation = 0;
  fw::Ref<fw::Picture> dark;

  const fw::Ref<fw::Picture>& For(const fw::Ref<fw::Picture>& s, bool transpose) {
    // When neither owner sorts before the other, both pointers share one owner. The expired test
    // rules out the empty source of a Silhouette not yet used.
    const bool same = !source.owner_before(s.shared()) && !s.shared().owner_before(source) && !source.expired();
    if (!dark || !same || width != s->Width() || height != s->Height() || generation != s->Generation()) {
      dark = fw::New<fw::Picture>(s->Width(), s->Height());
      fillWhole(dark->Graphics(), fw::Color::RGB(0, 0, 0, 160));
      dark->ApplyMask(s->CopyMask());
      // Transposed once when built, to match the transposed source that perspectiveFlip hands to
      // turnRows. The transpose flag is not part of the comparison above, so one Silhouette must
      // always be asked with the same flag.
      if (transpose) dark = transposed(dark);
      source = s.shared();
      width = s->Width();
      height = s->Height();
      generation = s->Generation();
    }
    return dark;
  }
};

// The turn about the horizontal axis, row by row: W x H from source S (and
// its silhouette), which the horizontal turn reaches through transposed
// pictures (rows are far cheaper to draw than one-pixel columns).
void turnRows(fw::Graphics& rg, const fw::Ref<fw::Picture>& S, const fw::Ref<fw::Picture>& dark, int W, int H,
              double c, double s) {
  // c and s are the cosine and sine of the turn. The visible height shrinks with |c|, and the rows
  // are centred in H by offset.
  const double v = double(H) * std::abs(c);
  const double s2 = std::pow(std::abs(s), 2);
  const double k = std::abs(s) * 0.4;
  // Past a quarter turn the back faces the viewer, and the source rows are read from the last to
  // the first.
  const bool back = c < 0;
  // Decides which edge comes nearer: when true the bottom row is the widest and the top one is
  // shaded, otherwise the reverse.
  const bool same = s * c >= 0;
  const double offset = (double(H) - v) / 2;
  const int n = fw::TruncToInt(std::ceil(v));
  const double last = double(S->Height() - 1);
  // Cost: two strips per visible row.
  for (int i = 0; i < n; ++i) {
    // Runs from 0 at the top row to 1 at the bottom; the lower bound of 1 avoids dividing by zero
    // when a single row is visible.
    const double t = double(i) / std::max(1, n - 1);
    // With |s| = 0.5, k is 0.2 and the width factor goes from 0.8 at the far edge to 1.2 at the
    // near one. Rows wider than W get a negative left and run past both sides of the picture.
    const double f = same ? 1 + k * (2 * t - 1) : 1 - k * (2 * t - 1);
    const double len = std::max(1.0, double(W) * f);
    const double left = (double(W) - len) / 2;
    const double from = std::max(0.0, std::min(last * (back ? 1 - t : t), last));
    // The shade is strongest at the far edge and zero at the near one: with |s| = 0.5 it falls
    // from 0.25 to 0.
    const double shade = same ? (1 - t) * s2 : t * s2;
    // The two transparencies add up to 100: at shade 0.25 the source is drawn 25 percent
    // transparent and the silhouette over it 75 percent. Strips 1.1 high on a step of 1 overlap,
    // so no seams open between rows.
    rg.Transparency(100 * shade);
    rg.DrawPicture(S, left, double(i) + offset, len, 1.1, 0, from, S->Width(), 1);
    rg.Transparency((1 - shade) * 100);
    rg.DrawPicture(dark, left, double(i) + offset, len, 1.1, 0, from, S->Width(), 1);
  }
  rg.Transparency(0);
}

fw::Ref<fw::Picture> perspectiveFlip(const fw::Ref<fw::Picture>& source, int W, int H, double progress,
                                     bool horizontal, Silhouette& silhouette) {
  if (!source || W < 1 || H < 1) return nullptr;
  // Progress 100 is a full turn, so 25 and 75 stand edge-on and 50 shows the back.
  const double theta = progress / 100 * 6.2831853;
  const double c = std::cos(theta), s = std::sin(theta);
  auto result = fw::New<fw::Picture>(W, H);
  // Edge-on, with less than one unit visible, the result is an empty picture rather than null;
  // null is kept for a missing source or a size below 1.
  if ((horizontal ? double(W) : double(H)) * std::abs(c) < 1) return result;
  const fw::Ref<fw::Picture>& dark = silhouette.For(source, horizontal);
  if (!horizontal) {
    turnRows(result->Graphics(), source, dark, W, H, c, s);
    return result;
  }
  // Width and height are swapped here and in the call, so the columns of the horizontal turn are
  // drawn as rows; the last transposition restores the orientation.
  auto turned = fw::New<fw::Picture>(H, W);
  turnRows(turned->Graphics(), transposed(source), dark, H, W, c, s);
  return transposed(turned);
}

}  // namespace

fw::Ref<fw::Picture> KestovaSpinner::PerspectiveFlipH(const fw::Ref<fw::Picture>& source, int width, int height,
                                                      double progress) {
  // One silhouette is shared by all spinners for this direction. It is separate from the one in
  // PerspectiveFlipV because this one is stored transposed.
  static Silhouette silhouette;
  return perspectiveFlip(source, width, height, progress, true, silhouette);
}

fw::Ref<fw::Picture> KestovaSpinner::PerspectiveFlipV(const fw::Ref<fw::Picture>& source, int width, int height,
                                                      double progress) {
  static Silhouette silhouette;
  return perspectiveFlip(source, width, height, progress, false, silhouette);
}
