// Page navigation strip.
//
// Sections:
//   1. Properties and page rules
//   2. Layout and hit test
//   3. Colour and text helpers
//   4. Painters
//   5. Pointer

#include "controls/pagination/KestovaPagination.h"

#include "controls/pagination/KestovaPaginationGlyphs.h"
#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"

#include <QByteArray>
#include <QEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kNavWidth = 32;   // points per navigation button
constexpr double kNavTotal = 128;  // the four of them
constexpr double kMinPage = 40;    // points a page button gets at least

// The part of a band of the strip (`width` pixels from `left`, `height`
// high) that a picture of it needs: across, what `area` holds of it; down,
// the whole band when a picture can have it, else what `area` holds.
// Counted from the band's corner, so the band's pictures are drawn on in the
// band's own pixels, and only what is in view is made.
KestovaSuite::PictureArea bandPart(const KestovaSuite::PictureArea& area, int left, int width, int height) {
  KestovaSuite::PictureArea part = area.PartOf(left, 0, width, height);
  if (height <= fw::Picture::kMaxSide) {
    part.y = 0;
    part.height = height;
  }
  return part;
}

// The whole of a band: what a picture of a band in full view holds.
KestovaSuite::PictureArea wholeBand(int width, int height, double scale) { return {0, 0, width, height, scale}; }

}  // namespace

KestovaPagination::KestovaPagination() {
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseUp | fw::ControlEvents::MouseMove |
           fw::ControlEvents::MouseExit | fw::ControlEvents::ScaleFactorChanged);
  // Disabled, a move still clears the hover state.
  HandleWhileDisabled(fw::ControlEvents::MouseMove);
  // The page buttons laid out anew under a still pointer (another current
  // page, count or width) find the one drawn there again.
  HoverFollowsLayout();
}

KestovaPagination::~KestovaPagination() = default;

// ---------------------------------------------------------------------------
// 1. Properties and page rules
// ---------------------------------------------------------------------------

// The three setters run the page rule on every call, the value held
// included: a new bar's page 0 moves into range (raising Change) when a
// program sets any of them, as it would for a new value. Only the repaint
// is skipped for a value held.
void KestovaPagination::CurrentPage(int64_t page) {
  setProperty(currentPage_, page, KestovaSuite::Dirty::Layout);
  validatePage();  // the setter's last act
}

void KestovaPagination::NumberOfPages(int64_t count) {
  setProperty(numberOfPages_, count == 0 ? 1 : count, KestovaSuite::Dirty::Layout);
  validatePage();  // the setter's last act
}

void KestovaPagination::VisiblePages(int64_t count) {
  int64_t v = std::max<int64_t>(1, count);
  const double W = Width();
  // Every page button gets at least 40 points of what the four navigation
  // buttons leave; a control too narrow for one still shows one.
  if (W > 0 && (W - kNavTotal) / double(v) < kMinPage)
    v = std::max<int64_t>(1, fw::TruncToInt64((W - kNavTotal) / kMinPage));
  const bool changed = v != visiblePages_;
  visiblePages_ = v;
  // A page corrected raises Change, whose handler may close the window.
  validatePage();
  if (fw::Closed(this)) return;
  if (changed) invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaPagination::validatePage() {
  const int64_t v = std::max<int64_t>(1, std::min(currentPage_, numberOfPages_));
  if (v == currentPage_) return;
  CurrentPage(v);
  if (fw::Closed(this)) return;
  Change();
}

// ---------------------------------------------------------------------------
// 2. Layout and hit test
// ---------------------------------------------------------------------------

const KestovaPagination::Layout& KestovaPagination::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

KestovaPagination::Layout KestovaPagination::computeLayout() const {
  Layout L;
  const double s = ScaleFactor();
  L.s = s;
  L.width = fw::TruncToInt(Width() * s);
  L.height = fw::TruncToInt(Height() * s);
  const int nav = fw::TruncToInt(kNavWidth * s);
  double x = 0;
  L.first = {x, 0, double(nav), double(L.height)};
  x += nav;
  L.prev = {x, 0, double(nav), double(L.height)};
  x += nav;
  // No bar below 128 points (its width would be negative).
  L.barWidth = std::max(0, fw::TruncToInt((Width() - kNavTotal) * s));
  const int64_t N = numberOfPages_, V = visiblePages_, C = currentPage_;
  L.hasBar = N != 0 && L.barWidth > 0;
  if (L.hasBar) {
    // Exact integers: ceil(C - V / 2) and floor(C + V / 2) are C -/+ V / 2
    // truncated (C is never negative, V at least 1). The sums that can pass
    // the 64-bit ends (near the largest page count, or a huge negative
    // one) are taken in 128 bits; both results lie within 64.
    const int64_t start = std::max<int64_t>(1, C - V / 2);
    const int64_t first = int64_t(std::max<__int128>(std::min<__int128>(start - 1, __int128(N) - V), INT64_MIN));
    const int64_t last = int64_t(std::max<__int128>(std::min<__int128>(N, __int128(C) + V / 2), V));
    L.steps = {first, last};
    L.nominal = (Width() * s - kNavTotal * s) / double(std::max<int64_t>(1, std::min(V, N)));
    const fw::Ref<fw::Picture> ruler = KestovaSuite::MeasuringPicture(1);
    fw::Graphics& g = ruler->Graphics();
    double bx = 0;
    // Only the pages the bar places (at most VisiblePages + 2), measured
    // once per change of state.
    for (int64_t i = std::max<int64_t>(first, 0); i <= last && i < N; ++i) {
      applyTextProperties(i + 1, g);
      const double tw = g.TextWidth(QString::number(i + 1));
      const int w = fw::TruncToInt(std::max(L.nominal, tw + 2 * 8 * s));
      L.stepBounds.push_back({i + 1, fw::Rect(bx, 0, w, L.height)});
      bx += w;
    }
    x += L.barWidth;
  }
  L.next = {x, 0, double(nav), double(L.height)};
  x += nav;
  L.last = {x, 0, double(L.width - int(x)), double(L.height)};
  return L;
}

int64_t KestovaPagination::stepFromX(int x) const {
  const Layout& L = layout();
  if (!L.hasBar) return 0;
  const fw::Point probe{x - L.prev.Right(), 10};
  for (const auto& [page, r] : L.stepBounds)
    if (r.Contains(probe)) return page;
  return 0;
}

KestovaPagination::Hit KestovaPagination::partAt(double x, double y) const {
  const Layout& L = layout();
  const fw::Point p{x * L.s, y * L.s};
  if (L.first.Contains(p)) return Hit(Part::First);
  if (L.prev.Contains(p)) return Hit(Part::Previous);
  if (L.next.Contains(p)) return Hit(Part::Next);
  if (L.last.Contains(p)) return Hit(Part::Last);
  const int64_t page = stepFromX(fw::TruncToInt(x * L.s));
  return page > 0 ? Hit(Part::Page, page) : Hit();
}

bool KestovaPagination::enabledNav(Part n) const {
  if (!Enabled()) return false;
  switch (n) {
    case Part::First:
    case Part::Previous: return currentPage_ != 1;
    case Part::Next:
    case Part::Last: return currentPage_ != numberOfPages_;
    case Part::None:
    case Part::Page: break;
  }
  return false;
}

// ---------------------------------------------------------------------------
// 3. Colour and text helpers
// ---------------------------------------------------------------------------

fw::Color KestovaPagination::Darken(fw::Color c, int amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Keep); }

fw::Color KestovaPagination::Lighten(fw::Color c, int amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Keep); }

void KestovaPagination::DrawGradient(fw::Graphics& g, fw::Color one, fw::Color two, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, one, two, vertical);
}

fw::Ref<fw::Picture> KestovaPagination::pictureFromBase64(const QString& text, fw::Color colour) {
  const fw::Ref<fw::Picture> src = fw::Picture::FromData(QByteArray::fromBase64(text.toLatin1()));
  // The tint keeps the glyph bitmap's resolution, so the set below picks each
  // bitmap for its own scale factor.
  auto out = KestovaPictureOps::Tint(src, colour);
  out->HorizontalResolution(src->HorizontalResolution());
  out->VerticalResolution(src->VerticalResolution());
  return out;
}

void KestovaPagination::applyTextProperties(int64_t page, fw::Graphics& g) const {
  const double s = ScaleFactor();
  if (systemColors_) {
    g.FontName(QStringLiteral("System"));
    g.FontSize(12 * s);
    g.Bold(false);
    g.Italic(false);
    g.Underline(false);
    g.DrawingColor(Enabled() ? KestovaColors::SystemAware::TextControl()
                             : KestovaColors::SystemAware::TextControlDisabled());
  } else if (page == currentPage_) {
    g.FontName(pageTextFontSelected_);
    g.FontSize(double(pageTextSizeSelected_) * s);
    g.Bold(pageTextBoldSelected_);
    g.Italic(pageTextItalicSelected_);
    g.Underline(pageTextUnderlineSelected_);
    g.DrawingColor(pageTextColorSelected_);
  } else if (page == HoverPage()) {
    g.FontName(pageTextFontHover_);
    g.FontSize(double(pageTextSizeHover_) * s);
    g.Bold(pageTextBoldHover_);
    g.Italic(pageTextItalicHover_);
    g.Underline(pageTextUnderlineHover_);
    g.DrawingColor(pageTextColorHover_);
  } else {
    g.FontName(pageTextFont_);
    g.FontSize(double(pageTextSize_) * s);
    g.Bold(pageTextBold_);
    g.Italic(pageTextItalic_);
    g.Underline(pageTextUnderline_);
    g.DrawingColor(pageTextColor_);
  }
  if (g.FontSize() == 0) g.FontSize(12 * s);
}

// ---------------------------------------------------------------------------
// 4. Painters
// ---------------------------------------------------------------------------

void KestovaPagination::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  picture_.Make(*this, [&] { return compose(picture_.Area()); });
  picture_.Draw(g);
}

fw::Ref<fw::Picture> KestovaPagination::compose(const KestovaSuite::PictureArea& area) const {
  const Layout& L = layout();
  if (L.width <= 0 || L.height <= 0) return nullptr;
  // The strip where it is in view, drawn on in the control's own pixels.
  auto buffer = area.NewPicture();
  if (!buffer) return nullptr;
  fw::Graphics& G = buffer->Graphics();
  const double rr = double(borderRadius_) * L.s;
  G.DrawingColor(systemColors_ ? KestovaColors::SystemAware::BackgroundWindow() : backgroundColor_);
  G.FillRoundRectangle(0, 0, L.width, L.height, rr, rr);
  // Each band's picture holds its part in view, drawn where that part lies.
  const auto place = [&](const fw::Ref<fw::Picture>& p, int left, const KestovaSuite::PictureArea& part) {
    if (p) G.DrawPicture(p, left + part.x, part.y);
  };
  const auto nav = [&](Part n, const fw::Rect& r) {
    const KestovaSuite::PictureArea part = bandPart(area, int(r.Left), int(r.Width), L.height);
    if (!part.IsEmpty()) place(drawNav(n, int(r.Width), part), int(r.Left), part);
  };
  nav(Part::First, L.first);
  nav(Part::Previous, L.prev);
  const KestovaSuite::PictureArea barPart = bandPart(area, int(L.prev.Right()), L.barWidth, L.height);
  place(drawStepBar(barPart), int(L.prev.Right()), barPart);
  nav(Part::Next, L.next);
  if (L.last.Width > 0) nav(Part::Last, L.last);
  G.DrawingColor(systemColors_ ? fw::Color::DarkBevelColor() : borderColor_);
  G.DrawRoundRectangle(0, 0, L.width, L.height, rr, rr);
  auto mask = area.NewPicture();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, L.width, L.height);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, L.width, L.height, rr, rr);
  buffer->ApplyMask(mask);
  return buffer;
}

fw::Ref<fw::Picture> KestovaPagination::drawFirst() const {
  const int width = int(layout().first.Width);
  return drawNav(Part::First, width, wholeBand(width, layout().height, ScaleFactor()));
}

fw::Ref<fw::Picture> KestovaPagination::drawLast(int width) const {
  return drawNav(Part::Last, width, wholeBand(width, layout().height, ScaleFactor()));
}

fw::Ref<fw::Picture> KestovaPagination::drawNav(Part n, int width, const KestovaSuite::PictureArea& part) const {
  const double s = ScaleFactor();
  const int H = fw::TruncToInt(Height() * s);
  if (width <= 0 || H <= 0 || part.IsEmpty()) return nullptr;
  const bool enabled = enabledNav(n), hover = hovered_.part == n && enabled;
  // Background, its hover, glyph, its hover: the button's own colours.
  const auto colours = [&]() -> std::array<fw::Color, 4> {
    switch (n) {
      case Part::First:
        return {buttonFirstBGColor_, buttonFirstBGColorHover_, buttonFirstForeColor_, buttonFirstForeColorHover_};
      case Part::Previous:
        return {buttonPreviousBGColor_, buttonPreviousBGColorHover_, buttonPreviousForeColor_,
                buttonPreviousForeColorHover_};
      case Part::Next:
        return {buttonNextBGColor_, buttonNextBGColorHover_, buttonNextForeColor_, buttonNextForeColorHover_};
      default:
        return {buttonLastBGColor_, buttonLastBGColorHover_, buttonLastForeColor_, buttonLastForeColorHover_};
    }
  };
  const std::array<fw::Color, 4> mine = colours();
  auto pic = fw::New<fw::Picture>(part.width, part.height);
  fw::Graphics& g = pic->Graphics();
  const double W = width, Hg = H;
  fw::Color c = systemColors_ ? fw::Color::FillColor() : mine[0];
  if (hover) c = systemColors_ ? Lighten(KestovaColors::SystemAware::Accent(), 25) : mine[1];
  // The rows' gradient fills the picture (the band's whole height unless
  // that is more than a picture holds); the rest is drawn in band pixels.
  DrawGradient(g, Darken(c, 20), Lighten(c, 20), true);
  const KestovaSuite::AreaScope inBand({&g}, part);
  fw::Color icon = KestovaColors::SystemAware::TextControlDisabled();
  if (enabled) icon = systemColors_ ? KestovaColors::SystemAware::TextControl() : mine[hover ? 3 : 2];
  using KestovaPaginationGlyphs::Glyph;
  const Glyph glyph = n == Part::First      ? Glyph::First
                      : n == Part::Previous ? Glyph::Previous
                      : n == Part::Next     ? Glyph::Next
                                            : Glyph::Last;
  std::vector<fw::Ref<fw::Picture>> sizes;
  for (int size : {16, 32, 48}) sizes.push_back(pictureFromBase64(KestovaPaginationGlyphs::Base64(glyph, size), icon));
  // One picture of 16 points: its 16, 32 and 48-pixel bitmaps serve the
  // scale factors 1, 2 and 3.
  const auto set = fw::New<fw::Picture>(16, 16, sizes);
  const fw::Ref<fw::Picture> bitmap = set->BestRepresentation(16, 16, s);
  const double d = 10 * s;
  g.DrawPicture(bitmap, W / 2 - d / 2, Hg / 2 - d / 2, d, d, 0, 0, bitmap->Width(), bitmap->Height());
  g.DrawingColor(fw::Color::RGB(255, 255, 255, 220));
  g.PenSize(2 * s);
  g.DrawLine(1, 1, W, 1);
  g.PenSize(1 * s);
  if (n == Part::Last) return pic;
  if (systemColors_) {
    const fw::Color b = fw::Color::DarkBevelColor();
    g.DrawingColor(fw::Color::RGB(b.Red(), b.Green(), b.Blue(), 200));
  } else {
    g.DrawingColor(borderColor_);
  }
  g.DrawLine(W - 1, 0, W - 1, Hg);
  return pic;
}

fw::Ref<fw::Picture> KestovaPagination::drawStep(int64_t page, int width,
                                                 const KestovaSuite::PictureArea& part) const {
  const Layout& L = layout();
  const double s = L.s;
  if (width <= 0 || L.height <= 0 || part.IsEmpty()) return nullptr;
  auto pic = fw::New<fw::Picture>(part.width, part.height);
  fw::Graphics& g = pic->Graphics();
  applyTextProperties(page, g);
  const QString text = QString::number(page);
  const double tw = g.TextWidth(text);
  const double W = width, H = L.height, th = g.TextHeight(), asc = g.FontAscent();
  fw::Color c;
  if (page == currentPage_) {
    c = systemColors_ ? KestovaColors::SystemAware::Accent() : pageBGColorSelected_;
    if (!Enabled()) c = fw::Color::DarkBevelColor();
  } else if (page == HoverPage() && Enabled()) {
    c = systemColors_ ? Lighten(KestovaColors::SystemAware::Accent(), 25) : pageBGColorHover_;
  } else {
    c = systemColors_ ? fw::Color::FillColor() : pageBGColor_;
  }
  // As a navigation button's: the gradient fills the picture, the rest is
  // drawn in the button's own pixels.
  DrawGradient(g, Darken(c, 20), Lighten(c, 20), true);
  const KestovaSuite::AreaScope inBand({&g}, part);
  applyTextProperties(page, g);
  g.DrawText(text, L.nominal / 2 - tw / 2, H / 2 - th / 2 + asc, tw, false);
  g.DrawingColor(fw::Color::RGB(255, 255, 255, 220));
  g.PenSize(2 * s);
  g.DrawLine(1, 1, W, 1);
  g.PenSize(1 * s);
  if (systemColors_) {
    const fw::Color b = fw::Color::DarkBevelColor();
    g.DrawingColor(fw::Color::RGB(b.Red(), b.Green(), b.Blue(), 200));
  } else {
    g.DrawingColor(borderColor_);
  }
  g.DrawLine(W - 1, 0, W - 1, H);
  return pic;
}

fw::Ref<fw::Picture> KestovaPagination::drawStepBar(const KestovaSuite::PictureArea& part) const {
  const Layout& L = layout();
  stepsDrawn_ = 0;
  if (!L.hasBar || L.height <= 0) return nullptr;
  auto bar = part.NewPicture();
  if (!bar) return nullptr;
  fw::Graphics& g = bar->Graphics();
  // Only the pages the bar places are drawn: the same pixels as drawing all
  // of them and placing a few; and of those only what is in view.
  for (const auto& [page, r] : L.stepBounds) {
    ++stepsDrawn_;
    const KestovaSuite::PictureArea stepPart = bandPart(part, int(r.Left), int(r.Width), L.height);
    if (fw::Ref<fw::Picture> step = drawStep(page, int(r.Width), stepPart))
      g.DrawPicture(step, r.Left + stepPart.x, stepPart.y);
  }
  return bar;
}

// ---------------------------------------------------------------------------
// 5. Pointer
// ---------------------------------------------------------------------------

void KestovaPagination::clearHover() { hovered_ = Hit(); }

// The kit redraws for the new state; a disabled control keeps no hover.
void KestovaPagination::changeEvent(QEvent* e) {
  BaseCanvas::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && !Enabled()) clearHover();
}

bool KestovaPagination::onMouseDown(double x, double y) {
  if (!Enabled()) return false;
  pressed_ = partAt(x, y);
  return true;
}

void KestovaPagination::onMouseMove(double x, double y) {
  const Hit was = hovered_;
  hovered_ = Enabled() ? partAt(x, y) : Hit();
  // Repaint only when what is drawn changes; a disabled control shows no
  // hover look, so its cleared state needs none.
  if (!(hovered_ == was) && Enabled()) invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaPagination::onMouseExit() {
  clearHover();
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaPagination::onMouseUp(double x, double) {
  pressed_ = Hit();
  if (!Enabled()) return;
  const Part part = hovered_.part;
  bool moved = enabledNav(part);
  switch (moved ? part : Part::None) {
    case Part::First: currentPage_ = 1; break;
    case Part::Previous: currentPage_ -= 1; break;
    case Part::Next: currentPage_ += 1; break;
    case Part::Last: currentPage_ = numberOfPages_; break;
    default: moved = false; break;
  }
  if (moved) {
    invalidate(KestovaSuite::Dirty::Layout);
    validatePage();
    if (fw::Closed(this)) return;
    Change();
    return;
  }
  if (part == Part::Page) {
    currentPage_ = hovered_.page;
    invalidate(KestovaSuite::Dirty::Layout);
    validatePage();
    if (fw::Closed(this)) return;
    // The bar is laid out around the new page: the hover follows the page
    // now under the release.
    const int64_t page = stepFromX(fw::TruncToInt(x * ScaleFactor()));
    hovered_ = page > 0 ? Hit(Part::Page, page) : Hit();
    invalidate(KestovaSuite::Dirty::Layout);
    Change();
  }
}
