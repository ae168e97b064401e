// Badge.
//
// Sections:
//   1. Layout (the fitted font)
//   2. Painting
//   3. Pointer

#include "controls/cards/KestovaBadge.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/core/PersistentCache.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/FontIdentity.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QDataStream>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

KestovaBadge::KestovaBadge() {
  Withhold(fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseMove | fw::ControlEvents::Keys |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::Activation | fw::ControlEvents::Focus |
           fw::ControlEvents::ScaleFactorChanged);
}

KestovaBadge::~KestovaBadge() = default;

// ---------------------------------------------------------------------------
// 1. Layout
// ---------------------------------------------------------------------------

const KestovaBadge::Layout& KestovaBadge::layout() const {
  // The fit runs here, on the thread that paints: the font system serialises
  // every look-up behind one lock, so a fit on a thread of its own only held
  // up the window's other text (a slower start, measured).
  return layout_.Get(*this, [&] {
    const FitInput in = fitInput();
    if (const std::optional<double> stored = storedFit(in)) return Layout{*stored};
    // Not fitted before: the estimate paints now, and the whole fit follows
    // on the event loop's next turn, after the window's paint (settleFit).
    auto* self = const_cast<KestovaBadge*>(this);
    const QObject* target = self;
    if (fw::Timer::PendingCallCount(target, "settleFit") == 0)
      fw::Timer::CallLater(0, target, "settleFit", [self] { self->settleFit(); });
    return Layout{EstimatedFitFontSize(in)};
  });
}

void KestovaBadge::settleFit() {
  const double size = StoredFitFontSize(fitInput());
  if (size != layout().fontSize) invalidate(KestovaSuite::Dirty::Layout);
}

KestovaBadge::FitInput KestovaBadge::fitInput() const {
  return FitInput{text_, textFont_, bold_, italic_, underline_, isPill_, textPadding_, double(Width()), double(Height()),
                  ScaleFactor()};
}

void KestovaBadge::applyStyle(fw::Graphics& g) const {
  if (!textFont_.isEmpty()) g.FontName(textFont_);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
}

namespace {

// The sizes the fit tries, in order: 1, then each one plus 0.2 in single
// precision, up to the first at 1000 or above.
const std::vector<double>& fitSizes() {
  static const std::vector<double> sizes = [] {
    std::vector<double> v{1.0};
    while (v.back() < 1000) v.push_back(double(float(v.back() + 0.2)));
    return v;
  }();
  return sizes;
}

// The text measured at the fit's sizes, each size at most once: every size
// the font system has not seen yet costs it a font engine, and each engine a
// match against every installed font (most of a badge's first start).
class FitRuler {
 public:
  explicit FitRuler(const KestovaBadge::FitInput& in)
      : ruler_(KestovaSuite::MeasuringPicture(in.scale)),
        g_(ruler_->Graphics()),
        text_(in.text),
        known_(fitSizes().size(), Unknown) {
    if (!in.font.isEmpty()) g_.FontName(in.font);
    g_.Bold(in.bold);
    g_.Italic(in.italic);
    g_.Underline(in.underline);
    const double a = 6 * in.scale + 2 * double(in.padding);
    const double b = in.pill ? std::min(in.width, in.height) / 3 : a;
    roomWidth_ = in.width - b;
    roomHeight_ = in.height - a;
  }

  double roomWidth() const { return roomWidth_; }
  double roomHeight() const { return roomHeight_; }

  bool fits(size_t i) {
    if (known_[i] == Unknown) measure(i);
    return known_[i] == Fits;
  }
  void assumeOverflows(size_t i) { known_[i] = Overflows; }
  // The text's width and line height at size i (measured if need be).
  std::pair<double, double> measures(size_t i) {
    measure(i);
    return {width_, height_};
  }

 private:
  enum : signed char { Unknown, Fits, Overflows };
  void measure(size_t i) {
    g_.FontSize(fitSizes()[i]);
    width_ = g_.TextWidth(text_);
    height_ = g_.TextHeight();
    known_[i] = roomWidth_ > width_ && roomHeight_ > height_ ? Fits : Overflows;
  }

  fw::Ref<fw::Picture> ruler_;
  fw::Graphics& g_;
  QString text_;
  std::vector<signed char> known_;
  double roomWidth_ = 0, roomHeight_ = 0, width_ = 0, height_ = 0;
};

// The boundary the bisection over every size finds: fits(i - 1) (or i is 0)
// and not fits(i) (or i is the last size).
//
// The bisection's first probes halve the range down from 1000 points, far
// above any size a badge can hold, so one probe at least as large as the
// text's room is measured first (a line is never lower than its font size):
// where the text does not fit there, the bisection's larger probes, each
// about twice the next, do not fit either and are not measured. The probes
// and the result stay those of the plain bisection.
size_t bisectionBoundary(FitRuler& ruler) {
  const std::vector<double>& sizes = fitSizes();
  const size_t last = sizes.size() - 1;
  // The bisection's probes while every probe overflows, largest first.
  std::vector<size_t> descent;
  for (size_t hi = last; hi > 0; hi /= 2) descent.push_back(hi / 2);
  for (size_t k = descent.size(); k-- > 1;)
    if (sizes[descent[k]] >= ruler.roomHeight()) {
      if (!ruler.fits(descent[k]))
        for (size_t j = 0; j < k; ++j) ruler.assumeOverflows(descent[j]);
      break;
    }
  size_t lo = 0, hi = last;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (ruler.fits(mid)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// A boundary found from the text's measures at one size, as the text grows
// in proportion to its size: the size where it would reach its room, then
// the sizes next to it, widening the steps until the boundary is between
// two measured sizes. Wherever the text grows with its size there is one
// boundary, and this is it, in about three measurements instead of the
// bisection's eight.
size_t estimatedBoundary(FitRuler& ruler) {
  const std::vector<double>& sizes = fitSizes();
  const size_t last = sizes.size() - 1;
  // No text fits a room of no width or height (no measure is negative).
  if (!(ruler.roomWidth() > 0 && ruler.roomHeight() > 0)) return 0;
  const auto indexOf = [&](double size) {
    return std::min(size_t(std::lower_bound(sizes.begin(), sizes.end(), size) - sizes.begin()), last);
  };
  // A line is a little higher than its font size.
  const size_t first = indexOf(ruler.roomHeight() / 1.2);
  const auto [width, height] = ruler.measures(first);
  double ratio = std::numeric_limits<double>::infinity();
  if (width > 0) ratio = std::min(ratio, ruler.roomWidth() / width);
  if (height > 0) ratio = std::min(ratio, ruler.roomHeight() / height);
  const size_t guess = std::isfinite(ratio) ? indexOf(sizes[first] * ratio) : last;

  size_t lo, hi;  // fits(lo), not fits(hi)
  if (ruler.fits(guess)) {
    lo = guess;
    for (size_t step = 1;; step *= 2) {
      if (lo == last) return last;
      hi = last - lo > step ? lo + step : last;
      if (!ruler.fits(hi)) break;
      lo = hi;
    }
  } else {
    hi = guess;
    for (size_t step = 1;; step *= 2) {
      if (hi == 0) return 0;
      lo = hi > step ? hi - step : 0;
      if (ruler.fits(lo)) break;
      hi = lo;
    }
  }
  while (hi - lo > 1) {
    const size_t mid = lo + (hi - lo) / 2;
    if (ruler.fits(mid)) lo = mid;
    else hi = mid;
  }
  return hi;
}

}  // namespace

// The first size of the sequence at which the text no longer fits inside
// the margins (or the last one, 1000). Text grows with its size, so the
// boundary is found by bisection; a few steps below it are checked too, as
// hinting can make a width dip by a fraction of a point. Known cost: about
// 20 measurements, once per change of text, style or size.
double KestovaBadge::fitFontSize(const FitInput& in) {
  FitRuler ruler(in);
  size_t first = bisectionBoundary(ruler);
  for (size_t i = first >= 10 ? first - 10 : 0; i < first; ++i)
    if (!ruler.fits(i)) {
      first = i;
      break;
    }
  return fitSizes()[first];
}

double KestovaBadge::EstimatedFitFontSize(const FitInput& in) {
  FitRuler ruler(in);
  return fitSizes()[estimatedBoundary(ruler)];
}

namespace {

QByteArray fitKey(const KestovaBadge::FitInput& in) {
  static const QByteArray code =
      fw::PersistentCache::CodeIdentity(&KestovaBadge::StoredFitFontSize, &fw::FontSystemIdentity);
  QByteArray key;
  {
    QDataStream out(&key, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << code << fw::FontSystemIdentity() << QGuiApplication::font().toString() << in.text << in.font << in.bold
        << in.italic << in.underline << in.pill << qint64(in.padding) << in.width << in.height << in.scale;
  }
  return key;
}

fw::PersistentCache& fitCache() { return fw::PersistentCache::Named(QStringLiteral("badge-fits")); }

}  // namespace

std::optional<double> KestovaBadge::storedFit(const FitInput& in) {
  if (const std::optional<QByteArray> stored = fitCache().Find(fitKey(in)); stored && stored->size() == sizeof(double)) {
    double size = 0;
    std::memcpy(&size, stored->constData(), sizeof size);
    // Only a size the fit can give.
    if (std::binary_search(fitSizes().begin(), fitSizes().end(), size)) return size;
  }
  return std::nullopt;
}

double KestovaBadge::StoredFitFontSize(const FitInput& in) {
  if (const std::optional<double> stored = storedFit(in)) return *stored;
  const double size = fitFontSize(in);
  fitCache().Store(fitKey(in), QByteArray(reinterpret_cast<const char*>(&size), sizeof size));
  return size;
}

// ---------------------------------------------------------------------------
// 2. Painting
// ---------------------------------------------------------------------------

void KestovaBadge::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // Unset colours: the highlight and white, so a badge never fails to paint.
  fw::Color fill = backgroundColor_ ? backgroundColor_->Value() : fw::Color::HighlightColor();
  const auto shift = [](fw::Color c, double amount) {
    return KestovaColors::IsDark(c) ? KestovaColors::Lighten(c, amount) : KestovaColors::Darken(c, amount);
  };
  if (Enabled() && isMouseDown_ && isButton_) fill = shift(fill, 45);
  if (!Enabled()) fill = KestovaColors::Darken(fill, 75);
  const double r = isPill_ ? std::min(g.Width(), g.Height()) : double(borderRadius_);
  g.DrawingColor(fill);
  g.FillRoundRectangle(0, 0, g.Width(), g.Height(), r, r);

  if (isMouseOver_ && isButton_ && !isMouseDown_) {
    g.DrawingColor(shift(fill, 45));
    const double p = g.PenSize();
    g.PenSize(2 * p);
    g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), r, r);
    g.PenSize(p);
  }

  applyStyle(g);
  g.FontSize(layout().fontSize);

  fw::Color text = textColor_ ? textColor_->Value() : fw::Color::RGB(255, 255, 255);
  if (!Enabled()) text = KestovaColors::Darken(text, 75);
  g.DrawingColor(text);
  const double tw = g.TextWidth(text_), th = g.TextHeight();
  g.DrawText(text_, (g.Width() - tw) / 2, g.FontAscent() + (g.Height() - th) / 2, tw, false);
}

// ---------------------------------------------------------------------------
// 3. Pointer
// ---------------------------------------------------------------------------

bool KestovaBadge::onMouseDown(double, double) {
  if (!Enabled()) return false;
  setProperty(isMouseDown_, true, KestovaSuite::Dirty::Repaint);
  return true;
}

// Drawn up again, and no Pressed.
void KestovaBadge::onPressLost() { setProperty(isMouseDown_, false, KestovaSuite::Dirty::Repaint); }

void KestovaBadge::onMouseUp(double, double) {
  if (!Enabled()) return;
  setProperty(isMouseDown_, false, KestovaSuite::Dirty::Repaint);
  Pressed();
}

void KestovaBadge::onDoublePressed(double, double) {
  if (!Enabled()) return;
  setProperty(isMouseDown_, false, KestovaSuite::Dirty::Repaint);
  DoublePressed();
}

void KestovaBadge::onMouseEnter() {
  if (!Enabled()) return;
  setProperty(isMouseOver_, true, KestovaSuite::Dirty::Repaint);
  MouseEnter();
}

void KestovaBadge::onMouseExit() {
  if (!Enabled()) return;
  setProperty(isMouseOver_, false, KestovaSuite::Dirty::Repaint);
  MouseExit();
}
