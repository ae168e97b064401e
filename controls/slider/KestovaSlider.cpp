// KestovaSlider.
//
// Sections:
//   1. Properties (clamping, ValueChange)
//   2. Layout (thumb rectangles in pixels and points)
//   3. Paint (composition into one picture at device pixels)
//   4. Input (press, drag, release, hover, tooltip)

#include "controls/slider/KestovaSlider.h"

#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/ScreenPlace.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <limits>

using KestovaSuite::Dirty;
namespace D = KestovaSliderDrawing;
namespace S = KestovaSliderStyles;

namespace {
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// v + d held to the Integer range: a step near the bounds must not wrap
// before the setter clamps it.
int64_t plus(int64_t v, int64_t d) {
  if (const auto r = fw::Checked(v, fw::CheckedOp::Add, d)) return *r;
  return d > 0 ? kMax : kMin;
}
int64_t minus(int64_t v, int64_t d) {
  if (const auto r = fw::Checked(v, fw::CheckedOp::Subtract, d)) return *r;
  return d < 0 ? kMax : kMin;
}
}  // namespace

KestovaSlider::KestovaSlider() : repeat_(fw::New<fw::Timer>(this)) {
  // Handled here and offered to nobody; a key passes on to the parent.
  Withhold(fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu |
           fw::ControlEvents::DoublePressed | fw::ControlEvents::Keys);
  repeat_->RunMode(fw::Timer::RunModes::Off);
  repeat_->Period(10);
  repeat_->Action = [this] { repeatStep(); };
}

KestovaSlider::~KestovaSlider() = default;

// ---------------------------------------------------------------------------
// 1. Properties
// ---------------------------------------------------------------------------

void KestovaSlider::Minimum(int64_t v) {
  if (v >= maximum_) v = maximum_ - 1;
  const int64_t low = valueLow_ < v ? v : valueLow_;
  if (v == minimum_ && low == valueLow_) return;
  valueLow_ = low;
  minimum_ = v;
  invalidate(Dirty::Layout);
}

void KestovaSlider::Maximum(int64_t v) {
  if (v <= minimum_) v = minimum_ + 1;
  const int64_t high = v < valueHigh_ ? v : valueHigh_;
  if (v == maximum_ && high == valueHigh_) return;
  valueHigh_ = high;
  maximum_ = v;
  invalidate(Dirty::Layout);
}

void KestovaSlider::Value(int64_t v) {
  v = std::clamp(v, minimum_, maximum_);
  setProperty(value_, v, Dirty::Layout, KestovaSuite::Always);
  ValueChange();
}

void KestovaSlider::ValueLow(int64_t v) {
  // The upper bound holds only while ValueHigh is above the constant 0.
  if (valueHigh_ > 0 && v > valueHigh_) v = valueHigh_;
  if (v < minimum_) v = minimum_;
  setProperty(valueLow_, v, Dirty::Layout, KestovaSuite::Always);
  ValueChange();
}

void KestovaSlider::ValueHigh(int64_t v) {
  if (v < valueLow_) v = valueLow_;
  if (v > maximum_) v = maximum_;
  setProperty(valueHigh_, v, Dirty::Layout, KestovaSuite::Always);
  ValueChange();
}

void KestovaSlider::Type(Types v) {
  setProperty(type_, v, Dirty::Layout, KestovaSuite::Always);
  ValueChange();
}

QString KestovaSlider::StyleName(int64_t index) const {
  static const char* const names[] = {"IndieDark",     "Soft",         "AquaRound",
                                      "GraphiteRound", "AquaPoint",    "GraphitePoint",
                                      "LightHandles",  "ModernDark",   "BlueSky"};
  if (index < 0 || index > 8) return {};
  return QString::fromLatin1(names[index]);
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

const KestovaSlider::Layout& KestovaSlider::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

S::SliderLook KestovaSlider::look() const {
  S::SliderLook l;
  const double s = ScaleFactor();
  l.bufferWidth = fw::TruncToInt(Width() * s);
  l.bufferHeight = fw::TruncToInt(Height() * s);
  l.scale = s;
  l.width = Width();
  l.height = Height();
  l.useDefaultColors = useDefaultColors_;
  l.sliderBG = sliderBGColor_;
  l.sliderBorder = sliderBorderColor_;
  l.trackBG = trackBGColor_;
  l.trackBorder = trackBorderColor_;
  l.value = valueColor_;
  l.colorDepth = fw::DesktopDisplay::DisplayCount() > 0 ? fw::DesktopDisplay::DisplayAt(0)->ColorDepth()
                                                         : fw::DesktopDisplay::MainColorDepth();
  return l;
}

KestovaSlider::Layout KestovaSlider::computeLayout() const {
  const S::SliderLook l = look();
  Layout out;
  out.bufferWidth = l.bufferWidth;
  out.bufferHeight = l.bufferHeight;
  out.pixels.type = int64_t(type_);  // the track fills read it even without a thumb
  const S::Size thumb = S::ThumbSize(int64_t(style_), l);
  if (thumb.IsEmpty() || (type_ != Types::Single && type_ != Types::Range)) return out;

  const double W = l.bufferWidth, H = l.bufferHeight;
  const double tw = double(thumb.w), th = double(thumb.h);
  const bool across = H < W;
  // Double arithmetic throughout: extreme Minimum and Maximum cannot overflow.
  const double span = double(maximum_) - double(minimum_);
  auto along = [&](int64_t v) -> int64_t {
    const double f = (double(v) - double(minimum_)) / span;
    if (across) return fw::TruncToInt64((W - tw) * f);  // not clamped: may lie outside
    const double p = double(fw::TruncToInt64((H - th) * f));
    double y = double(fw::TruncToInt64(H - p - th));
    if (y + th > H) y = double(fw::TruncToInt64(H - th));
    if (y < 0) y = 0;
    return int64_t(y);
  };
  const int64_t xC = fw::TruncToInt64(W / 2 - tw / 2), yC = fw::TruncToInt64(H / 2 - th / 2);

  D::ThumbRects& px = out.pixels;
  px.type = int64_t(type_);
  px.w = thumb.w;
  px.h = thumb.h;
  const bool range = type_ == Types::Range;
  const int64_t first = range ? valueLow_ : value_;
  if (across) {
    px.x = along(first), px.y = yC;
    if (range) px.xHigh = along(valueHigh_), px.yHigh = yC;
  } else {
    px.x = xC, px.y = along(first);
    if (range) px.xHigh = xC, px.yHigh = along(valueHigh_);
  }
  out.thumbCount = range ? 2 : 1;

  const double s = l.scale;
  auto pt = [s](int64_t v) { return fw::TruncToInt64(double(v) / s); };
  out.points = {true, pt(px.x), pt(px.y), pt(px.w), pt(px.h), pt(px.xHigh), pt(px.yHigh)};
  return out;
}

// ---------------------------------------------------------------------------
// 3. Paint
// ---------------------------------------------------------------------------

// The whole control at device pixels: thumbs, track over them, thumbs again
// over the track, each pass merging its shape into the picture's mask.
fw::Ref<fw::Picture> KestovaSlider::compose() const {
  const Layout& lay = layout();
  fw::Ref<fw::Picture> buffer = D::NewPicture(lay.bufferWidth, lay.bufferHeight);
  if (!buffer) return {};  // a control without a pixel to draw
  fw::Graphics& g = buffer->Graphics();
  fw::Graphics& m = buffer->Mask(true)->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, m.Width(), m.Height());

  S::SliderLook l = look();
  l.thumbs = lay.pixels;
  const int64_t style = int64_t(style_);
  fw::Ref<fw::Picture> thumb = lay.thumbCount > 0 ? S::DrawSlider(style, l) : fw::Ref<fw::Picture>();
  const D::ThumbRects& t = lay.pixels;
  auto eachThumb = [&](auto&& draw) {
    if (!thumb) return;
    draw(double(t.x), double(t.y));
    if (lay.thumbCount == 2) draw(double(t.xHigh), double(t.yHigh));
  };
  eachThumb([&](double x, double y) {
    g.DrawPicture(thumb, x, y);
    if (auto shape = D::MaskedMask(thumb)) m.DrawPicture(shape, x, y);
  });
  if (fw::Ref<fw::Picture> track = S::DrawTrack(style, l)) {
    const double kx = double(fw::TruncToInt64(g.Width() / 2 - track->Width() / 2.0));
    const double ky = double(fw::TruncToInt64(g.Height() / 2 - track->Height() / 2.0));
    g.DrawPicture(track, kx, ky);
    m.DrawPicture(track->Mask(true), kx, ky);
  }
  if (thumb) {
    const fw::Ref<fw::Picture> thumbMask = thumb->Mask(true);
    const fw::Ref<fw::Picture> shape = D::MaskedMask(thumbMask);
    eachThumb([&](double x, double y) {
      g.DrawPicture(thumb, x, y);
      if (shape) m.DrawPicture(shape, x, y);
    });
  }
  return buffer;
}

void KestovaSlider::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& buffer = picture_.Make(*this, [&] { return compose(); });
  if (buffer) {
    g.DrawPicture(buffer, 0, 0, g.Width(), g.Height(), 0, 0, buffer->Width(), buffer->Height());
  }
  const Thumbs& t = layout().points;
  if (visualTracking_ && t.HasThumb) {
    g.DrawingColor(fw::Color::RGB(255, 0, 0));
    g.DrawRectangle(double(t.SliderX), double(t.SliderY), double(t.SliderW), double(t.SliderH));
  }
}

// ---------------------------------------------------------------------------
// 4. Input
// ---------------------------------------------------------------------------

bool KestovaSlider::onMouseDown(double x, double y) {
  if (fw::IsContextualClick()) return false;
  const Thumbs& t = layout().points;
  auto hit = [&](int64_t left, int64_t top) {
    return t.HasThumb && double(left) <= x && x <= double(left + t.SliderW) && double(top) <= y &&
           y <= double(top + t.SliderH);
  };
  // The high thumb first: where the two overlap, it is the one taken.
  if (type_ == Types::Range && hit(t.SliderXHigh, t.SliderYHigh)) mouseOnKnobHigh_ = true;
  else if (hit(t.SliderX, t.SliderY)) mouseOnKnob_ = true;
  mouseDownTicks_ = fw::System::Ticks();
  if (!mouseOnKnob_ && !mouseOnKnobHigh_) {
    // Held, the press on the track repeats toward the pointer, moved or not.
    repeatAt_ = fw::Point(x, y);
    repeat_->RunMode(fw::Timer::RunModes::Multiple);
  }
  return true;
}

void KestovaSlider::onMouseDrag(double x, double y) {
  if (x < -20 || x > Width() + 20 || y < -20 || y > Height() + 20) {
    repeatAt_.reset();
    return;
  }
  // A grabbed thumb follows the pointer anywhere within the 20 points: the
  // pointer leaving the control ends its hover, not the drag.
  if (mouseOnKnob_ || mouseOnKnobHigh_) {
    if (x != lastDragX_ || y != lastDragY_) {
      const double span = double(maximum_) - double(minimum_), lo = double(minimum_);
      const int64_t v = horizontal()
                            ? fw::TruncToInt64(x / Width() * span + lo)
                            : fw::TruncToInt64((double(maximum_) + lo) - (y / Height() * span + lo));
      // The value's change handler may ask its user, and the window may close.
      if (type_ == Types::Single) Value(v);
      else if (mouseOnKnobHigh_) ValueHigh(v);
      else ValueLow(v);
      if (fw::Closed(this)) return;
      lastDragX_ = x;
      lastDragY_ = y;
    }
  } else {
    // The repeat timer steps toward this point.
    repeatAt_ = fw::Point(x, y);
  }
  updateTooltip();
}

void KestovaSlider::repeatStep() {
  if (!isMouseOver_ || !repeatAt_ || fw::System::Ticks() - mouseDownTicks_ <= 10) return;
  trackStep(smallChange_, repeatAt_->X, repeatAt_->Y);
  if (fw::Closed(this)) return;
  Refresh();
  didSmallChange_ = true;
  updateTooltip();
}

void KestovaSlider::onMouseUp(double x, double y) {
  if (!mouseOnKnob_ && !mouseOnKnobHigh_ && !didSmallChange_) {
    trackStep(largeChange_, x, y);
    if (fw::Closed(this)) return;
    Refresh();
  }
  endPress();
}

// The press ended without its release (the slider disabled, hidden or
// covered while it was held): the repeat stops and the thumb is let go, and
// no page step comes. The values it stepped to stay, each reported.
void KestovaSlider::onPressLost() { endPress(); }

void KestovaSlider::endPress() {
  repeat_->RunMode(fw::Timer::RunModes::Off);
  repeatAt_.reset();
  mouseDownTicks_ = 0;
  didSmallChange_ = mouseOnKnob_ = mouseOnKnobHigh_ = false;
  hideTooltip();
}

// Moves the value on the pointer's side one step toward the pointer.
void KestovaSlider::trackStep(int64_t d, double x, double y) {
  // The setters raise ValueChange, whose handler may ask its user: the
  // caller asks whether the slider closed meanwhile.
  const Thumbs& t = layout().points;
  const double sx = double(t.SliderX), sy = double(t.SliderY), sw = double(t.SliderW),
               sh = double(t.SliderH), hx = double(t.SliderXHigh), hy = double(t.SliderYHigh);
  if (type_ == Types::Single) {
    if (horizontal()) Value(x > sx + sw ? plus(value_, d) : minus(value_, d));
    else Value(y > sy + sh ? minus(value_, d) : plus(value_, d));
    return;
  }
  if (type_ != Types::Range) return;
  if (horizontal()) {
    const double M = sx + (hx - sx) / 2;
    if (x > hx + sw) ValueHigh(plus(valueHigh_, d));
    else if (x > M) ValueHigh(minus(valueHigh_, d));
    else if (x < sx) ValueLow(minus(valueLow_, d));
    else if (x < M) ValueLow(plus(valueLow_, d));
  } else {
    const double N = hy - (hy - sy) / 2;
    if (y < hy) ValueHigh(plus(valueHigh_, d));
    else if (y < N) ValueHigh(minus(valueHigh_, d));
    else if (y < sy) ValueLow(plus(valueLow_, d));
    else if (y > sy + sh) ValueLow(minus(valueLow_, d));
  }
}

void KestovaSlider::onMouseEnter() { isMouseOver_ = true; }

void KestovaSlider::onMouseExit() {
  isMouseOver_ = false;
  lastMousePosition.reset();
  hideTooltip();
}

void KestovaSlider::onMouseMove(double x, double y) { lastMousePosition = fw::Point(x, y); }

void KestovaSlider::hideTooltip() {
  if (fw::DesktopApplication* app = fw::App()) app->HideTooltip();
}

// The value under the control's bottom edge, following the pointer across
// the control's width on the screen.
void KestovaSlider::updateTooltip() {
  if (!ShowValueInTooltip) return;
  const fw::Point at = fw::ScreenPlaceOf(*this, 0, Height());
  const int64_t x0 = int64_t(at.X), y0 = int64_t(at.Y);
  const QString text = type_ == Types::Range
                           ? QStringLiteral("%1 - %2").arg(valueLow_).arg(valueHigh_)
                           : QString::number(value_);
  const double mouseX = fw::System::MouseX();
  const int x = fw::TruncToInt(std::max(double(x0), std::min(double(x0 + Width()), mouseX)));
  if (fw::DesktopApplication* app = fw::App()) app->ShowTooltip(text, x, fw::TruncToInt(double(y0)), true);
}
