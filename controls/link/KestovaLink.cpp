// KestovaLink
//
//   1. Properties and the pulse
//   2. Geometry
//   3. Paint
//   4. Input

#include "controls/link/KestovaLink.h"

#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaAnimatorObject.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/System.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <utility>

namespace {
// Milliseconds for one direction of the glow, so a full grow and shrink takes 1500.
constexpr double kPulseLength = 750;
}

// ---------------------------------------------------------------------------
// 1. Properties and the pulse
// ---------------------------------------------------------------------------

KestovaLink::KestovaLink() {
  Withhold(fw::ControlEvents::Mouse | fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::ScaleFactorChanged);
  // The pointer leaves a link under a drag without a MouseExit.
  ReportPassingDrags();
}

KestovaLink::~KestovaLink() {
  // Animator() hands out references, so the animator can outlive the link. Both handlers capture
  // this and are emptied before Stop, so that nothing the animator still does can call into a link
  // being destroyed.
  if (animator_) {
    animator_->AnimationProgress = nullptr;
    animator_->AnimationComplete = nullptr;
    animator_->Stop();
  }
}

void KestovaLink::IsPulsing(bool on) {
  if (KestovaColors::MacOS::IsReducedMotion()) return;
  isPulsing_ = on;
  if (!on) {
    if (animator_) animator_->Stop();
    pulseAmount_ = 0;
    return;
  }
  // The animator is made on the first start and kept, so its handlers are set once and later
  // starts reuse them.
  if (!animator_) {
    animator_ = fw::New<KestovaAnimator>(this);
    animator_->AnimationProgress = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&, double,
                                          double value) {
      // Cut to a whole number: a value of 9.8 gives a glow of 9.
      pulseAmount_ = int(value);
      Refresh();
    };
    // The pulse is a chain: the end of one half queues the other. Growing is followed by shrinking
    // without a look at isPulsing_, so the glow runs back to 0; the flag is read at the end of the
    // shrink, where the chain can stop.
    animator_->AnimationComplete = [this](KestovaAnimator& a, const fw::Ref<KestovaAnimatorOperation>& op) {
      if (op->Name().compare(QLatin1String("pulseIn"), Qt::CaseInsensitive) == 0) {
        queuePulse(false);
      } else if (op->Name().compare(QLatin1String("pulseOut"), Qt::CaseInsensitive) == 0) {
        if (isPulsing_) queuePulse(true);
      } else {
        // An operation of another name, which an owner can queue through Animator(), does not
        // touch the chain; the animator is just told to go on.
        a.Play();
      }
    };
  }
  pulseAmount_ = 0;
  queuePulse(true);
}

// Needs animator_, which IsPulsing creates before its first call. Growing runs from 0 to 10,
// shrinking from 10 to 0.
void KestovaLink::queuePulse(bool in) {
  animator_->AddAnimation(fw::New<KestovaAnimatorOperation>(in ? QStringLiteral("pulseIn") : QStringLiteral("pulseOut"),
                                                            in ? 0.0 : 10.0, in ? 10.0 : 0.0, kPulseLength,
                                                            KestovaAnimatorEasing::QuadIn));
  animator_->Play();
}

void KestovaLink::Press() { Pressed(); }

// ---------------------------------------------------------------------------
// 2. Geometry
// ---------------------------------------------------------------------------

void KestovaLink::applyFont(fw::Graphics& g) const {
  g.FontName(fontName_);
  g.FontSize(double(fontSize_));
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
}

const KestovaLink::Layout& KestovaLink::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

KestovaLink::Layout KestovaLink::computeLayout() const {
  // Measured on a picture of its own, at the link's scale factor, so layout() can be asked for
  // outside a paint.
  auto measuring = KestovaSuite::MeasuringPicture(ScaleFactor());
  fw::Graphics& g = measuring->Graphics();
  applyFont(g);
  const double W = Width(), H = Height(), P = padding_, S = double(iconSize_);
  const double th = g.TextHeight();
  const double asc = g.FontAscent();
  const double tw = text_.isEmpty() ? 0 : g.TextWidth(text_);
  Layout l;
  double w = W;
  l.y0 = (H - th) / 2;
  // With a width of 100 and a padding of 5, a text 120 wide gets 90. In a link narrower than both
  // paddings this goes negative, and onPaint then draws no text.
  l.textW = std::min(tw, W - 2 * P);
  if (!icon_) {
    switch (alignment_) {
      case TextAlignments::Left: l.x = P; break;
      case TextAlignments::Right: l.x = W - l.textW - P; break;
      default: l.x = (W - l.textW) / 2;
    }
  } else {
    double ix = 0, iy = 0;
    // With an icon the alignment is not read; the icon's position alone places the text.
    switch (iconPosition_) {
      case IconPositions::Left:
        ix = P;
        iy = (H - S) / 2;
        l.x = P + S + P;
        // Width 100, padding 5 and icon 16 put the text at 26 and leave it at most 69.
        l.textW = std::min(tw, W - l.x - P);
        break;
      case IconPositions::Top: {
        // The row is as wide as its widest part, so a text wider than the link starts at 0 instead
        // of left of it: for a link 60 wide and a text of 80, w is 80, the icon stands at 32 and
        // the text at 0.
        w = std::max({S, tw, W});
        const double e = text_.isEmpty() ? 0 : 2 * P;
        ix = (w - S) / 2;
        iy = std::max((H - (S + th + P + e)) / 2, P);
        l.x = (w - tw) / 2;
        l.textW = std::min(tw, w);
        l.y0 = S + iy + P;
        break;
      }
      case IconPositions::Right:
        ix = W - P - S;
        iy = (H - S) / 2;
        // Counted from the right edge: width 100, padding 5, icon 16 and text 40 give 34, so the
        // text ends at 74, one padding before the icon at 79.
        l.x = W - 2 * P - S - tw;
        l.textW = std::min(tw, W - l.x);
        break;
      default:
        l.x = 0;
    }
    l.icon = fw::Rect(ix, iy, S, S);
  }
  l.baseline = l.y0 + asc - (th - asc) / 2;
  return l;
}

// ---------------------------------------------------------------------------
// 3. Paint
// ---------------------------------------------------------------------------

fw::Color KestovaLink::CurrentColor() const {
  fw::Color c = textColor_ ? textColor_->Value() : KestovaColors::SystemAware::Accent();
  // A press takes the place of the hover colour, but disabling adds to it: a link disabled while
  // pressed is darkened by 10 and then by 50.
  if (isMouseOver_ && !isMouseDown_) c = KestovaColors::Lighten(c, 20);
  if (isMouseDown_) c = KestovaColors::Darken(c, 10);
  if (!Enabled()) c = KestovaColors::Darken(c, 50);
  return c;
}

void KestovaLink::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const Layout& l = layout();
  const fw::Color color = CurrentColor();
  g.DrawingColor(color);
  if (isPulsing_ && Enabled())
    g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, color, double(pulseAmount_)));
  else
    g.ShadowBrush(nullptr);
  applyFont(g);
  if (icon_) {
    const double S = double(iconSize_);
    auto best = icon_->BestRepresentation(S, S, ScaleFactor());
    // The whole picture is scaled into the square, so one that is not square is stretched. Without
    // a representation nothing is drawn, though the layout keeps the icon's room.
    if (best) g.DrawPicture(best, l.icon.Left, l.icon.Top, S, S, 0, 0, best->Width(), best->Height());
  }
  if (!text_.isEmpty() && l.textW > 0) g.DrawText(text_, l.x, l.baseline, l.textW, true);
  // Taken off again so that the glow does not stick to anything drawn later with the same
  // graphics.
  g.ShadowBrush(nullptr);
}

// ---------------------------------------------------------------------------
// 4. Input
// ---------------------------------------------------------------------------

void KestovaLink::onMouseEnter() {
  if (!Enabled()) return;
  MouseCursor(fw::System::Cursors::FingerPointer());
  // Set before MouseEnter is raised, so a handler that asks for CurrentColor gets the hover
  // colour.
  isMouseOver_ = true;
  Refresh();
  MouseEnter();
}

void KestovaLink::onMouseExit() {
  // The second test keeps one entry from being left twice, for instance when onDragExit has
  // already cleared the flag.
  if (!Enabled() || !isMouseOver_) return;
  MouseCursor(fw::System::Cursors::StandardPointer());
  isMouseOver_ = false;
  Refresh();
  MouseExit();
}

// Whatever the state, even disabled: the drag took the pointer away.
void KestovaLink::onDragExit(fw::DragItem&, fw::DragItem::Types) {
  MouseCursor(fw::System::Cursors::StandardPointer());
  isMouseOver_ = false;
  Refresh();
  MouseExit();
}

bool KestovaLink::onMouseDown(double, double) {
  if (!Enabled()) return false;
  isMouseDown_ = true;
  Refresh();
  return true;
}

// Drawn up again, and no Pressed.
void KestovaLink::onPressLost() {
  // Tests and clears in one step; without a held press there is nothing to redraw.
  if (!std::exchange(isMouseDown_, false)) return;
  Refresh();
}

void KestovaLink::onMouseUp(double, double) {
  if (!Enabled() || !isMouseDown_ || !isMouseOver_) return;
  // Cleared before Pressed is raised, so the handler finds the link up again.
  isMouseDown_ = false;
  Refresh();
  Pressed();
}

void KestovaLink::onDoublePressed(double, double) {
  if (!isMouseDown_ || !isMouseOver_) return;
  // With the flag cleared here, an onMouseUp that follows for the same press raises no further
  // Pressed.
  isMouseDown_ = false;
  Refresh();
  Pressed();
}

void KestovaLink::onScaleFactorChanged(double) { Refresh(); }
