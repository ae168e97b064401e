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
#include <cstring>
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
  return layout_.Get(*this, [&] { return Layout{StoredFitFontSize(fitInput())}; });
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

}  // namespace

// The first size of the sequence at which the text no longer fits inside
// the margins (or the last one, 1000). Text grows with its size, so the
// boundary is found by bisection; a few steps below it are checked too, as
// hinting can make a width dip by a fraction of a point. Known cost: about
// 25 measurements, once per change of text, style or size.
//
// Each size the font system has not seen yet costs it a match against every
// installed font (most of a badge's start). The bisection's first probes
// halve the range down from 1000 points, far above any size a badge can
// hold, so one probe at least as large as the text's room is measured first
// (a line is never lower than its font size): where the text does not fit
// there, the bisection's larger probes, each about twice the next, do not
// fit either and are not measured. The probes and the result stay those of
// the plain bisection.
double KestovaBadge::fitFontSize(const FitInput& in) {
  const fw::Ref<fw::Picture> ruler = KestovaSuite::MeasuringPicture(in.scale);
  fw::Graphics& g = ruler->Graphics();
  if (!in.font.isEmpty()) g.FontName(in.font);
  g.Bold(in.bold);
  g.Italic(in.italic);
  g.Underline(in.underline);
  const double W = in.width, H = in.height;
  const double a = 6 * in.scale + 2 * double(in.padding);
  const double b = in.pill ? std::min(W, H) / 3 : a;
  const std::vector<double>& sizes = fitSizes();
  const size_t last = sizes.size() - 1;
  enum : signed char { Unknown, Fits, Overflows };
  std::vector<signed char> known(sizes.size(), Unknown);
  const auto fits = [&](size_t i) {
    if (known[i] == Unknown) {
      g.FontSize(sizes[i]);
      known[i] = W - b > g.TextWidth(in.text) && H - a > g.TextHeight() ? Fits : Overflows;
    }
    return known[i] == Fits;
  };
  // The bisection's probes while every probe overflows, largest first.
  std::vector<size_t> descent;
  for (size_t hi = last; hi > 0; hi /= 2) descent.push_back(hi / 2);
  for (size_t k = descent.size(); k-- > 1;)
    if (sizes[descent[k]] >= H - a) {
      if (!fits(descent[k]))
        for (size_t j = 0; j < k; ++j) known[descent[j]] = Overflows;
      break;
    }
  // Smallest i with !fits(i), or last.
  size_t lo = 0, hi = last;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (fits(mid)) lo = mid + 1;
    else hi = mid;
  }
  size_t first = lo;
  for (size_t i = first >= 10 ? first - 10 : 0; i < first; ++i)
    if (!fits(i)) {
      first = i;
      break;
    }
  return sizes[first];
}

double KestovaBadge::StoredFitFontSize(const FitInput& in) {
  static const QByteArray code = fw::PersistentCache::CodeIdentity(&KestovaBadge::StoredFitFontSize, &fw::FontSystemIdentity);
  QByteArray key;
  {
    QDataStream out(&key, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << code << fw::FontSystemIdentity() << QGuiApplication::font().toString() << in.text << in.font << in.bold
        << in.italic << in.underline << in.pill << qint64(in.padding) << in.width << in.height << in.scale;
  }
  fw::PersistentCache& cache = fw::PersistentCache::Named(QStringLiteral("badge-fits"));
  if (const std::optional<QByteArray> stored = cache.Find(key); stored && stored->size() == sizeof(double)) {
    double size = 0;
    std::memcpy(&size, stored->constData(), sizeof size);
    // Only a size the fit can give.
    if (std::binary_search(fitSizes().begin(), fitSizes().end(), size)) return size;
  }
  const double size = fitFontSize(in);
  cache.Store(key, QByteArray(reinterpret_cast<const char*>(&size), sizeof size));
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
