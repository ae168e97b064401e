// Graphics over QPainter.
//
// Sections: state, painter set-up, shadows, surface and settings, state and
// transformation, shapes, pictures, text, pixels.
//
// Coordinate spaces: "points" are what callers use; the surface is
// Width x Height points or widthPx x heightPx pixels (pixels = points x
// ScaleX/ScaleY, before any Translate/Rotate/Scale). `base` maps points to
// the painter's coordinates; the user transformation comes before it. The
// clip is kept in points (with the user transformation applied) so it
// survives a painter that ends and begins again.

#include "framework/graphics/Graphics.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/GraphicsInternals.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <optional>

namespace fw {

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

namespace {

enum DirtyBits : unsigned {
  kDirtyHints = 1,
  kDirtyClip = 2,
  kDirtyTransform = 4,
  kDirtyFont = 8,
  kDirtyAll = 15,
};

struct State {
  Color color;  // opaque black
  double penSize = 1;
  QString fontName = QStringLiteral("System");
  double fontSize = 0;
  // Pixels per point of the application font's size, for a size 0 set with
  // a scale (FontSize(size, scale)); 1 otherwise.
  double defaultSizeScale = 1;
  Graphics::FontUnits fontUnit = Graphics::FontUnits::Default;
  bool bold = false;
  double characterSpacing = 0;
  bool italic = false;
  bool underline = false;
  bool antiAliased = true;
  double transparency = 0;
  Ref<GraphicsBrush> brush;
  Ref<ShadowBrush> shadow;
  Graphics::LineCapTypes cap = Graphics::LineCapTypes::Butt;
  Graphics::LineJoinTypes join = Graphics::LineJoinTypes::Miter;
  std::vector<double> dash;
  QTransform user;
  enum class Clip { None, Rect, Path } clip = Clip::None;
  QRectF clipRect;       // points
  QPainterPath clipPath;  // points
};

bool isFinite(double v) { return std::isfinite(v); }

Qt::PenJoinStyle qtJoin(Graphics::LineJoinTypes j) {
  switch (j) {
    case Graphics::LineJoinTypes::Bevel: return Qt::BevelJoin;
    case Graphics::LineJoinTypes::Round: return Qt::RoundJoin;
    case Graphics::LineJoinTypes::Miter: break;
  }
  return Qt::MiterJoin;
}

Qt::PenCapStyle qtCap(Graphics::LineCapTypes c) {
  switch (c) {
    case Graphics::LineCapTypes::Round: return Qt::RoundCap;
    case Graphics::LineCapTypes::Square: return Qt::SquareCap;
    case Graphics::LineCapTypes::Butt: break;
  }
  return Qt::FlatCap;
}

// Moves each time the application's font changes. Every font a Graphics
// makes is built over the application's (its family for "System", its size
// for none, the rest always), so a Graphics kept between uses (a measuring
// surface) resolves its font again then, as a new one would.
std::atomic<uint64_t> gAppFontGeneration{1};
// The application object watched; written on its own thread only.
std::atomic<const QCoreApplication*> gFontWatched{nullptr};

// Hears the application's font change, as the application itself does,
// until another application-wide filter hears it for it.
class AppFontWatch : public QObject {
 public:
  ~AppFontWatch() override;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ApplicationFontChange && watched == parent())
      gAppFontGeneration.fetch_add(1, std::memory_order_relaxed);
    return false;
  }
};

// The application's own watch, while it has one.
QPointer<AppFontWatch>& ownWatch() {
  static QPointer<AppFontWatch> watch;
  return watch;
}

AppFontWatch::~AppFontWatch() {
  // Gone with its application: the next one is watched anew.
  if (ownWatch().data() == this) gFontWatched.store(nullptr, std::memory_order_release);
}

uint64_t appFontGeneration() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app && gFontWatched.load(std::memory_order_acquire) != app && QThread::currentThread() == app->thread()) {
    // A new application object: its font is another, and it is watched.
    auto* watch = new AppFontWatch;
    watch->setParent(app);
    app->installEventFilter(watch);
    ownWatch() = watch;
    gFontWatched.store(app, std::memory_order_release);
    gAppFontGeneration.fetch_add(1, std::memory_order_relaxed);
  }
  return gAppFontGeneration.load(std::memory_order_relaxed);
}

}  // namespace

void Graphics::ApplicationFontChanged() { gAppFontGeneration.fetch_add(1, std::memory_order_relaxed); }

void Graphics::ApplicationFontHeard() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return;
  // The font may have changed before the other filter came: made again.
  if (gFontWatched.exchange(app, std::memory_order_acq_rel) != app) ApplicationFontChanged();
  if (AppFontWatch* watch = ownWatch().data()) {
    ownWatch() = nullptr;
    app->removeEventFilter(watch);
    watch->deleteLater();
  }
}

void Graphics::ApplicationFontUnheard() { gFontWatched.store(nullptr, std::memory_order_release); }

namespace {

// Paragraphs of a text: CR LF, CR and LF each end one.
QStringList paragraphs(const QString& text) {
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return {text};
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

}  // namespace

struct Graphics::Impl {
  Picture* picture = nullptr;
  std::unique_ptr<QPainter> own;   // paints the picture, begun on demand
  QPainter* external = nullptr;    // a paint event's painter
  QTransform externalWorld;
  double deviceScale = 1;          // surface pixels per painter unit at construction
  double widthPx = 0;
  double heightPx = 0;
  double sx = 1;
  double sy = 1;
  State st;
  std::vector<State> stack;
  unsigned dirty = kDirtyAll;
  bool fontValid = false;
  uint64_t fontGeneration = 0;  // of the application's font it was made over
  QFont font;
  std::optional<QFontMetricsF> metrics;

  QTransform base() const {
    return QTransform::fromScale(sx / deviceScale, sy / deviceScale) * externalWorld;
  }
  const QPaintDevice* fontDevice() const {
    return picture ? PictureInternals::FontDevice(*picture) : external->device();
  }
  double opacity() const { return 1 - std::clamp(st.transparency, 0.0, 100.0) / 100; }

  void ensureFont() {
    const uint64_t generation = appFontGeneration();
    if (fontValid && fontGeneration == generation) return;
    // Made again after the application's font changed: the painter takes it too.
    if (fontValid) dirty |= kDirtyFont;
    font = MakeFont(st.fontName, st.fontSize, int(st.fontUnit), st.bold, st.italic, st.underline,
                    fontDevice(), st.defaultSizeScale);
    if (st.characterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, st.characterSpacing);
    metrics.emplace(font, fontDevice());
    fontValid = true;
    fontGeneration = generation;
  }
  void fontChanged() {
    fontValid = false;
    dirty |= kDirtyFont;
  }
  // The font's measures, never negative: Qt's metrics overflow for fonts
  // of some ten thousand pixels and more (an ascent of -16384, say), and a
  // negative height would turn every layout built on it upside down.
  static double measure(double v) { return v > 0 ? v : 0; }
  double ascent() {
    ensureFont();
    return measure(metrics->ascent());
  }
  double descent() {
    ensureFont();
    return measure(metrics->descent());
  }
  double lineSpacing() {
    ensureFont();
    return measure(metrics->lineSpacing());
  }
  double advance(const QString& text) {
    ensureFont();
    return measure(metrics->horizontalAdvance(text));
  }

  QPainter& painter();
  void apply(QPainter& p, const QTransform& b, unsigned bits, bool layer);
  void touch() {
    if (picture) PictureInternals::Touch(*picture);
  }

  // Paint the surface: shadow fill or outline colour.
  QBrush paint() const { return st.brush ? st.brush->ToQBrush() : QBrush(st.color.ToQColor()); }
  QPen pen(Qt::PenCapStyle cap, Qt::PenJoinStyle join) const;

  // Runs one drawing operation; userBounds (in points, before the user
  // transformation; null for "anywhere") limits the shadow's work.
  template <typename F>
  void run(const QRectF& userBounds, F&& draw);
  template <typename F>
  void runWithShadow(QPainter& p, const QRectF& userBounds, F&& draw);

  std::vector<QString> layoutLines(const QString& text, double wrapWidth);
};

// ---------------------------------------------------------------------------
// Painter set-up
// ---------------------------------------------------------------------------

QPainter& Graphics::Impl::painter() {
  if (external) {
    if (dirty) apply(*external, base(), dirty, false);
    dirty = 0;
    return *external;
  }
  if (!own) own = std::make_unique<QPainter>();
  if (!own->isActive()) {
    if (!own->begin(&PictureInternals::PaintTarget(*picture)))
      throw RuntimeException(QStringLiteral("Cannot draw into the picture"));
    dirty = kDirtyAll;
  }
  if (dirty) apply(*own, base(), dirty, false);
  dirty = 0;
  return *own;
}

void Graphics::Impl::apply(QPainter& p, const QTransform& b, unsigned bits, bool layer) {
  if (bits & kDirtyHints) {
    p.setRenderHint(QPainter::Antialiasing, st.antiAliased);
    p.setRenderHint(QPainter::TextAntialiasing, st.antiAliased);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setOpacity(layer ? 1.0 : opacity());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  if (bits & kDirtyClip) {
    p.setWorldTransform(b);
    switch (st.clip) {
      case State::Clip::None: p.setClipping(false); break;
      case State::Clip::Rect: p.setClipRect(st.clipRect); break;
      case State::Clip::Path: p.setClipPath(st.clipPath); break;
    }
    bits |= kDirtyTransform;
  }
  if (bits & kDirtyTransform) p.setWorldTransform(st.user * b);
  if (bits & kDirtyFont) {
    ensureFont();
    p.setFont(font);
  }
}

QPen Graphics::Impl::pen(Qt::PenCapStyle cap, Qt::PenJoinStyle join) const {
  QPen pen(paint(), st.penSize, Qt::SolidLine, cap, join);
  pen.setMiterLimit(4);
  if (!st.dash.empty()) {
    QList<qreal> pattern;
    double sum = 0;
    for (double v : st.dash) {
      const double d = isFinite(v) && v > 0 ? v : 0.0;
      pattern.append(std::max(d, 1e-3));
      sum += d;
    }
    if (pattern.size() % 2) pattern.append(pattern);  // an odd list repeats, as in SVG
    if (sum > 0) pen.setDashPattern(pattern);
  }
  return pen;
}

template <typename F>
void Graphics::Impl::run(const QRectF& userBounds, F&& draw) {
  QPainter& p = painter();
  if (st.shadow)
    runWithShadow(p, userBounds, draw);
  else
    draw(p);
  touch();
}

// ---------------------------------------------------------------------------
// Shadows
// ---------------------------------------------------------------------------

namespace {

// Three box blurs approximating a Gaussian of the standard deviation.
std::vector<int> boxRadii(double sigma) {
  constexpr int n = 3;
  const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
  int wl = int(std::floor(ideal));
  if (wl % 2 == 0) --wl;
  const int wu = wl + 2;
  const double mIdeal = (12 * sigma * sigma - n * wl * wl - 4 * n * wl - 3 * n) / (-4.0 * wl - 4);
  const int m = int(std::lround(mIdeal));
  std::vector<int> radii;
  for (int i = 0; i < n; ++i) radii.push_back(((i < m ? wl : wu) - 1) / 2);
  return radii;
}

// Buffers reused from one shadow to the next: fresh ones cost a page fault
// per 4 KB. Kept per thread, grown to the largest recent use, and dropped
// after a use above kKeepPixels so one huge shadow does not pin memory.
constexpr qsizetype kKeepPixels = 1024 * 1024;
struct ShadowScratch {
  QImage layer;
  QImage shade;
  std::vector<uint8_t> alpha;
  std::vector<uint8_t> line;
  std::vector<uint8_t> copy;
  std::vector<int> sums;
};
thread_local ShadowScratch scratch;

// An image of at least the size, reused when the kept one is large enough.
QImage& scratchImage(QImage& kept, QSize size) {
  if (kept.width() < size.width() || kept.height() < size.height())
    kept = QImage(size.expandedTo(kept.size()), QImage::Format_ARGB32_Premultiplied);
  return kept;
}

void releaseLargeScratch() {
  if (qsizetype(scratch.layer.width()) * scratch.layer.height() > kKeepPixels) {
    scratch = ShadowScratch();
  }
}

// Rounded division by the window through a 24-bit reciprocal.
inline uint8_t average(int sum, uint32_t reciprocal) {
  return uint8_t((uint32_t(sum) * reciprocal + (1u << 23)) >> 24);
}

void boxBlurRows(uint8_t* plane, int w, int h, int r) {
  const int window = 2 * r + 1;
  const uint32_t reciprocal = (1u << 24) / uint32_t(window);
  std::vector<uint8_t>& padded = scratch.line;
  padded.assign(size_t(w + 2 * r + 1), 0);
  uint8_t* pad = padded.data();
  for (int y = 0; y < h; ++y) {
    uint8_t* row = plane + size_t(y) * size_t(w);
    std::copy(row, row + w, pad + r);
    int sum = 0;
    for (int i = 0; i < window; ++i) sum += pad[i];
    for (int x = 0; x < w; ++x) {
      row[x] = average(sum, reciprocal);
      sum += pad[x + window] - pad[x];
    }
  }
}

// Runs down every column at once, row by row, so memory is read in order.
void boxBlurColumns(uint8_t* plane, int w, int h, int r) {
  const int window = 2 * r + 1;
  const uint32_t reciprocal = (1u << 24) / uint32_t(window);
  scratch.copy.assign(plane, plane + size_t(w) * size_t(h));
  scratch.sums.assign(size_t(w), 0);
  const uint8_t* src = scratch.copy.data();
  int* sums = scratch.sums.data();
  for (int y = 0; y <= std::min(r, h - 1); ++y)
    for (int x = 0; x < w; ++x) sums[x] += src[size_t(y) * size_t(w) + size_t(x)];
  for (int y = 0; y < h; ++y) {
    uint8_t* out = plane + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) out[x] = average(sums[x], reciprocal);
    if (y + r + 1 < h) {
      const uint8_t* in = src + size_t(y + r + 1) * size_t(w);
      for (int x = 0; x < w; ++x) sums[x] += in[x];
    }
    if (y - r >= 0) {
      const uint8_t* gone = src + size_t(y - r) * size_t(w);
      for (int x = 0; x < w; ++x) sums[x] -= gone[x];
    }
  }
}

// The shadow of the top-left w x h of the layer, into the top-left of out.
void shadowOf(const QImage& layer, int w, int h, Color color, double sigmaX, double sigmaY,
              QImage& out) {
  const uint32_t colorAlpha = uint32_t(255 - color.Alpha());
  scratch.alpha.resize(size_t(w) * size_t(h));
  uint8_t* a = scratch.alpha.data();
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    uint8_t* o = a + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) o[x] = uint8_t((qAlpha(row[x]) * colorAlpha + 127) / 255);
  }
  // A box of radius 0 leaves the plane as it is (small blurs have two).
  if (sigmaX >= 0.5)
    for (int r : boxRadii(sigmaX))
      if (r > 0) boxBlurRows(a, w, h, r);
  if (sigmaY >= 0.5)
    for (int r : boxRadii(sigmaY))
      if (r > 0) boxBlurColumns(a, w, h, r);
  // The shadow is one colour: look its premultiplied pixel up by alpha.
  QRgb tint[256];
  for (int i = 0; i < 256; ++i) tint[i] = qPremultiply(qRgba(color.Red(), color.Green(), color.Blue(), i));
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    const uint8_t* in = a + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) row[x] = tint[in[x]];
  }
}

}  // namespace

// Draws the operation into a layer, then its blurred shadow and the layer
// onto the surface. Costs a layer the size of the drawing plus the blur.
template <typename F>
void Graphics::Impl::runWithShadow(QPainter& p, const QRectF& userBounds, F&& draw) {
  const fw::ShadowBrush& shadow = *st.shadow;
  const double blur = isFinite(shadow.BlurAmount()) ? std::max(0.0, shadow.BlurAmount()) : 0.0;
  const double sigmaX = blur / 2 * sx;
  const double sigmaY = blur / 2 * sy;
  const int marginX = int(std::ceil(3 * sigmaX)) + 1;
  const int marginY = int(std::ceil(3 * sigmaY)) + 1;
  const double offX = isFinite(shadow.Offset().X) ? shadow.Offset().X * sx : 0.0;
  const double offY = isFinite(shadow.Offset().Y) ? shadow.Offset().Y * sy : 0.0;

  const QRectF surface(0, 0, widthPx, heightPx);
  QRectF drawn = userBounds.isNull()
                     ? surface
                     : (st.user * QTransform::fromScale(sx, sy)).mapRect(userBounds).adjusted(-2, -2, 2, 2);
  // Drawing further out than the blur and offset reach cannot show.
  const QRectF reach = surface.adjusted(-marginX - std::abs(offX), -marginY - std::abs(offY),
                                        marginX + std::abs(offX), marginY + std::abs(offY));
  drawn = drawn.intersected(reach);
  if (drawn.isEmpty()) return;
  const QRect r = drawn.toAlignedRect().adjusted(-marginX, -marginY, marginX, marginY);

  QImage& layer = scratchImage(scratch.layer, r.size());
  QImage& shade = scratchImage(scratch.shade, r.size());
  if (layer.isNull() || shade.isNull()) {  // out of memory: draw without the shadow
    scratch = ShadowScratch();
    draw(p);
    return;
  }
  for (int y = 0; y < r.height(); ++y)
    std::fill_n(reinterpret_cast<QRgb*>(layer.scanLine(y)), r.width(), QRgb(0));
  const QPaintDevice* dev = fontDevice();
  layer.setDotsPerMeterX(qRound(dev->logicalDpiX() / 0.0254));
  layer.setDotsPerMeterY(qRound(dev->logicalDpiY() / 0.0254));
  {
    QPainter lp(&layer);
    apply(lp, QTransform::fromScale(sx, sy) * QTransform::fromTranslate(-r.x(), -r.y()), kDirtyAll,
          true);
    draw(lp);
  }
  shadowOf(layer, r.width(), r.height(), shadow.ShadowColor(), sigmaX, sigmaY, shade);
  const QRect used(QPoint(0, 0), r.size());
  p.save();
  p.setWorldTransform(QTransform::fromTranslate(r.x(), r.y()) * QTransform::fromScale(1 / sx, 1 / sy) *
                      base());
  p.drawImage(QPointF(offX, offY), shade, used);
  p.drawImage(QPointF(0, 0), layer, used);
  p.restore();
  releaseLargeScratch();
}

// ---------------------------------------------------------------------------
// Construction and surface
// ---------------------------------------------------------------------------

Graphics::Graphics(Picture& picture) : d_(std::make_unique<Impl>()) {
  d_->picture = &picture;
  d_->widthPx = picture.Width();
  d_->heightPx = picture.Height();
}

Graphics::Graphics(QPainter& painter, double widthPoints, double heightPoints, double scaleFactor)
    : d_(std::make_unique<Impl>()) {
  if (!painter.isActive())
    throw InvalidArgumentException(QStringLiteral("Graphics needs an active painter"));
  const double s = isFinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1.0;
  d_->external = &painter;
  painter.save();
  d_->externalWorld = painter.worldTransform();
  d_->deviceScale = s;
  d_->sx = d_->sy = s;
  d_->widthPx = std::max(0.0, widthPoints) * s;
  d_->heightPx = std::max(0.0, heightPoints) * s;
  if (painter.hasClipping()) {
    // A clip the caller set stays in force under ours.
    d_->st.clip = State::Clip::Path;
    d_->st.clipPath = painter.clipPath();
  }
}

Graphics::~Graphics() {
  if (d_->external && d_->external->isActive()) d_->external->restore();
  if (d_->own && d_->own->isActive()) d_->own->end();
}

void Graphics::suspend() {
  if (d_->own && d_->own->isActive()) d_->own->end();
}

QPainter& Graphics::QtPainter() {
  QPainter& p = d_->painter();
  d_->touch();  // the caller is about to draw
  return p;
}

double Graphics::Width() const { return d_->widthPx / d_->sx; }
double Graphics::Height() const { return d_->heightPx / d_->sy; }
double Graphics::ScaleX() const { return d_->sx; }
double Graphics::ScaleY() const { return d_->sy; }

void Graphics::ScaleX(double scale) {
  if (!(isFinite(scale) && scale > 0))
    throw InvalidArgumentException(QStringLiteral("ScaleX must be above 0"));
  d_->sx = scale;
  d_->dirty |= kDirtyClip | kDirtyTransform;
}

void Graphics::ScaleY(double scale) {
  if (!(isFinite(scale) && scale > 0))
    throw InvalidArgumentException(QStringLiteral("ScaleY must be above 0"));
  d_->sy = scale;
  d_->dirty |= kDirtyClip | kDirtyTransform;
}

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

Color Graphics::DrawingColor() const { return d_->st.color; }
void Graphics::DrawingColor(Color color) { d_->st.color = color; }
double Graphics::PenSize() const { return d_->st.penSize; }
void Graphics::PenSize(double size) { d_->st.penSize = isFinite(size) ? size : 0.0; }

QString Graphics::FontName() const { return d_->st.fontName; }
void Graphics::FontName(const QString& name) {
  if (d_->st.fontName == name) return;
  d_->st.fontName = name;
  d_->fontChanged();
}
double Graphics::FontSize() const { return d_->st.fontSize; }
void Graphics::FontSize(double size) { FontSize(size, 1); }
void Graphics::FontSize(double size, double scale) {
  const double k = isFinite(scale) && scale > 0 ? scale : 1.0;
  // A size that is no size stays as given, so FontSize() still answers 0,
  // and the application font's size is taken at the scale.
  const bool platform = !(isFinite(size) && size > 0);
  const double stored = platform ? size : size * k;
  const double defaultScale = platform ? k : 1.0;
  if (d_->st.fontSize == stored && d_->st.defaultSizeScale == defaultScale) return;
  d_->st.fontSize = stored;
  d_->st.defaultSizeScale = defaultScale;
  d_->fontChanged();
}
Graphics::FontUnits Graphics::FontUnit() const { return d_->st.fontUnit; }
void Graphics::FontUnit(FontUnits unit) {
  if (d_->st.fontUnit == unit) return;
  d_->st.fontUnit = unit;
  d_->fontChanged();
}
bool Graphics::Bold() const { return d_->st.bold; }
void Graphics::Bold(bool on) {
  if (d_->st.bold == on) return;
  d_->st.bold = on;
  d_->fontChanged();
}
bool Graphics::Italic() const { return d_->st.italic; }
void Graphics::Italic(bool on) {
  if (d_->st.italic == on) return;
  d_->st.italic = on;
  d_->fontChanged();
}
bool Graphics::Underline() const { return d_->st.underline; }
void Graphics::Underline(bool on) {
  if (d_->st.underline == on) return;
  d_->st.underline = on;
  d_->fontChanged();
}
double Graphics::CharacterSpacing() const { return d_->st.characterSpacing; }
void Graphics::CharacterSpacing(double points) {
  if (d_->st.characterSpacing == points || !isFinite(points)) return;
  d_->st.characterSpacing = points;
  d_->fontChanged();
}
bool Graphics::AntiAliased() const { return d_->st.antiAliased; }
void Graphics::AntiAliased(bool on) {
  d_->st.antiAliased = on;
  d_->dirty |= kDirtyHints;
}
double Graphics::Transparency() const { return d_->st.transparency; }
void Graphics::Transparency(double percent) {
  d_->st.transparency = isFinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
  d_->dirty |= kDirtyHints;
}
const Ref<GraphicsBrush>& Graphics::Brush() const { return d_->st.brush; }
void Graphics::Brush(Ref<GraphicsBrush> brush) { d_->st.brush = std::move(brush); }
const Ref<ShadowBrush>& Graphics::ShadowBrush() const { return d_->st.shadow; }
void Graphics::ShadowBrush(Ref<fw::ShadowBrush> shadow) { d_->st.shadow = std::move(shadow); }
Graphics::LineCapTypes Graphics::LineCap() const { return d_->st.cap; }
void Graphics::LineCap(LineCapTypes cap) { d_->st.cap = cap; }
Graphics::LineJoinTypes Graphics::LineJoin() const { return d_->st.join; }
void Graphics::LineJoin(LineJoinTypes join) { d_->st.join = join; }
const std::vector<double>& Graphics::LineDash() const { return d_->st.dash; }
void Graphics::LineDash(std::vector<double> pattern) { d_->st.dash = std::move(pattern); }

// ---------------------------------------------------------------------------
// State and transformation
// ---------------------------------------------------------------------------

void Graphics::SaveState() { d_->stack.push_back(d_->st); }

void Graphics::RestoreState() {
  if (d_->stack.empty()) return;
  d_->st = std::move(d_->stack.back());
  d_->stack.pop_back();
  d_->fontValid = false;
  d_->dirty = kDirtyAll;
}

void Graphics::Translate(double dx, double dy) {
  if (!isFinite(dx) || !isFinite(dy)) return;
  d_->st.user = QTransform::fromTranslate(dx, dy) * d_->st.user;
  d_->dirty |= kDirtyTransform;
}

void Graphics::Rotate(double angle, double centerX, double centerY) {
  if (!isFinite(angle) || !isFinite(centerX) || !isFinite(centerY)) return;
  QTransform t;
  t.translate(centerX, centerY);
  t.rotateRadians(angle);
  t.translate(-centerX, -centerY);
  d_->st.user = t * d_->st.user;
  d_->dirty |= kDirtyTransform;
}

void Graphics::Scale(double sx, double sy) {
  if (!isFinite(sx) || !isFinite(sy)) return;
  d_->st.user = QTransform::fromScale(sx, sy) * d_->st.user;
  d_->dirty |= kDirtyTransform;
}

void Graphics::ClipToRectangle(double x, double y, double width, double height) {
  State& st = d_->st;
  const QRectF r(x, y, std::max(0.0, width), std::max(0.0, height));
  if (st.user.type() <= QTransform::TxScale && st.clip != State::Clip::Path) {
    // Axis-aligned: a rectangle clip, which Qt paints fastest.
    const QRectF mapped = st.user.mapRect(r);
    st.clipRect = st.clip == State::Clip::Rect ? st.clipRect.intersected(mapped) : mapped;
    st.clip = State::Clip::Rect;
  } else {
    QPainterPath path;
    path.addRect(r);
    path = st.user.map(path);
    QPainterPath current;
    if (st.clip == State::Clip::Rect)
      current.addRect(st.clipRect);
    else
      current = st.clipPath;
    st.clipPath = st.clip == State::Clip::None ? path : current.intersected(path);
    st.clip = State::Clip::Path;
  }
  d_->dirty |= kDirtyClip;
}

// ---------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------

namespace {

// Fills the rectangle cut to the painter's surface (where the
// transformation keeps it a rectangle): a smoothed fill from the top row
// that reaches past the right edge leaves a 1/255 gap on its last row.
void fillOnSurface(QPainter& p, const QRectF& rect, const QBrush& brush) {
  QRectF r = rect;
  const QTransform& t = p.worldTransform();
  if (t.type() <= QTransform::TxScale && t.isInvertible())
    r = r.intersected(t.inverted().mapRect(QRectF(0, 0, p.device()->width(), p.device()->height())));
  if (!r.isEmpty()) p.fillRect(r, brush);
}

}  // namespace

void Graphics::FillRectangle(double x, double y, double width, double height) {
  if (!(width > 0 && height > 0)) return;
  const QRectF r(x, y, width, height);
  const QBrush b = d_->paint();
  d_->run(r, [&](QPainter& p) { fillOnSurface(p, r, b); });
}

void Graphics::DrawRectangle(double x, double y, double width, double height) {
  const double pen = d_->st.penSize;
  if (!(width > 0 && height > 0 && pen > 0)) return;
  if (2 * pen >= width || 2 * pen >= height) return FillRectangle(x, y, width, height);
  const QRectF r(x, y, width, height);
  if (d_->st.dash.empty()) {
    // The frame filled as one shape, the rectangle less its inside: a
    // stroke's sides each cover half of a corner pixel, which then shows
    // blended instead of square.
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(r);
    frame.addRect(r.adjusted(pen, pen, -pen, -pen));
    const QBrush b = d_->paint();
    d_->run(r, [&](QPainter& p) { p.fillPath(frame, b); });
    return;
  }
  const QPen qpen = d_->pen(Qt::FlatCap, Qt::MiterJoin);
  d_->run(r, [&](QPainter& p) {
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
  });
}

void Graphics::ClearRectangle(double x, double y, double width, double height) {
  if (!(width > 0 && height > 0)) return;
  QPainter& p = d_->painter();
  p.save();
  p.setOpacity(1);
  if (d_->picture && d_->picture->HasAlphaChannel()) {
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRectF(x, y, width, height), Qt::black);
  } else {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(x, y, width, height),
               d_->picture ? QColor(Qt::white) : Color::FillColor().ToQColor());
  }
  p.restore();
  d_->touch();
}

void Graphics::FillRoundRectangle(double x, double y, double width, double height, double arcWidth,
                                  double arcHeight) {
  if (!(width > 0 && height > 0)) return;
  const double rx = std::clamp(isFinite(arcWidth) ? arcWidth / 2 : 0.0, 0.0, width / 2);
  const double ry = std::clamp(isFinite(arcHeight) ? arcHeight / 2 : 0.0, 0.0, height / 2);
  if (rx <= 0 || ry <= 0) return FillRectangle(x, y, width, height);
  const QRectF r(x, y, width, height);
  const QBrush b = d_->paint();
  d_->run(r, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawRoundedRect(r, rx, ry);
  });
}

void Graphics::DrawRoundRectangle(double x, double y, double width, double height, double arcWidth,
                                  double arcHeight) {
  const double pen = d_->st.penSize;
  if (!(width > 0 && height > 0 && pen > 0)) return;
  if (2 * pen >= width || 2 * pen >= height)
    return FillRoundRectangle(x, y, width, height, arcWidth, arcHeight);
  const double rx = std::clamp(isFinite(arcWidth) ? arcWidth / 2 : 0.0, 0.0, width / 2);
  const double ry = std::clamp(isFinite(arcHeight) ? arcHeight / 2 : 0.0, 0.0, height / 2);
  const QRectF r(x, y, width, height);
  const QRectF inner = r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  // The pen's centre runs half a pen inside the outer edge, so its corner
  // radius is half a pen smaller.
  const double irx = std::max(0.0, rx - pen / 2);
  const double iry = std::max(0.0, ry - pen / 2);
  const QPen qpen = d_->pen(Qt::FlatCap, Qt::MiterJoin);
  d_->run(r, [&](QPainter& p) {
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    if (irx > 0 && iry > 0)
      p.drawRoundedRect(inner, irx, iry);
    else
      p.drawRect(inner);
  });
}

void Graphics::FillOval(double x, double y, double width, double height) {
  if (!(width > 0 && height > 0)) return;
  const QRectF r(x, y, width, height);
  const QBrush b = d_->paint();
  d_->run(r, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawEllipse(r);
  });
}

void Graphics::DrawOval(double x, double y, double width, double height) {
  const double pen = d_->st.penSize;
  if (!(width > 0 && height > 0 && pen > 0)) return;
  if (2 * pen >= width || 2 * pen >= height) return FillOval(x, y, width, height);
  const QRectF r(x, y, width, height);
  const QPen qpen = d_->pen(Qt::FlatCap, Qt::MiterJoin);
  d_->run(r, [&](QPainter& p) {
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
  });
}

namespace {

// The convex hull (anticlockwise) of a few points: the area a square sweeps.
QPolygonF convexHull(std::vector<QPointF> pts) {
  std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  std::vector<QPointF> hull(pts.size() * 2);
  size_t k = 0;
  for (const QPointF& p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

}  // namespace

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  const double pen = d_->st.penSize;
  if (!(pen > 0) || !isFinite(x1) || !isFinite(y1) || !isFinite(x2) || !isFinite(y2)) return;
  const QRectF bounds(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pen,
                      std::abs(y2 - y1) + pen);
  // The pen's square hangs right of and below the point, so its centre runs
  // half a pen off the line.
  const double o = pen / 2;
  if (d_->st.cap == LineCapTypes::Round || !d_->st.dash.empty()) {
    // Round ends and dashes are the pen's business.
    const QPen qpen = d_->pen(d_->st.cap == LineCapTypes::Round ? Qt::RoundCap : Qt::SquareCap,
                              Qt::MiterJoin);
    d_->run(bounds, [&](QPainter& p) {
      p.setPen(qpen);
      p.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
    });
    return;
  }
  const QBrush b = d_->paint();
  if (x1 == x2 || y1 == y2) {
    // A straight line along an axis sweeps a rectangle.
    d_->run(bounds, [&](QPainter& p) { fillOnSurface(p, bounds, b); });
    return;
  }
  // Exactly the area the square sweeps from one end to the other.
  const QPolygonF swept = convexHull({{x1, y1}, {x1 + pen, y1}, {x1, y1 + pen}, {x1 + pen, y1 + pen},
                                      {x2, y2}, {x2 + pen, y2}, {x2, y2 + pen}, {x2 + pen, y2 + pen}});
  d_->run(bounds, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawPolygon(swept);
  });
}

void Graphics::FillPolygon(const std::vector<Point>& points) {
  if (points.size() < 3) return;
  QPolygonF poly;
  for (const Point& pt : points) poly << pt.ToQPointF();
  const QBrush b = d_->paint();
  d_->run(poly.boundingRect(), [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawPolygon(poly, Qt::WindingFill);
  });
}

void Graphics::DrawPolygon(const std::vector<Point>& points) {
  const double pen = d_->st.penSize;
  if (points.size() < 2 || !(pen > 0)) return;
  const double o = pen / 2;
  QPolygonF poly;
  for (const Point& pt : points) poly << QPointF(pt.X + o, pt.Y + o);
  const QPen qpen = d_->pen(Qt::SquareCap, qtJoin(d_->st.join));
  d_->run(poly.boundingRect().adjusted(-pen * 2, -pen * 2, pen * 2, pen * 2), [&](QPainter& p) {
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly);
  });
}

void Graphics::FillPath(const Ref<GraphicsPath>& path, bool /*closePath: a fill is always closed*/) {
  QPainterPath qp = path->ToQPainterPath();
  if (qp.isEmpty()) return;
  qp.setFillRule(Qt::WindingFill);
  const QBrush b = d_->paint();
  d_->run(qp.boundingRect(), [&](QPainter& p) { p.fillPath(qp, b); });
}

void Graphics::DrawPath(const Ref<GraphicsPath>& path, bool closePath) {
  const double pen = d_->st.penSize;
  QPainterPath qp = path->ToQPainterPath();
  if (qp.isEmpty() || !(pen > 0)) return;
  if (closePath) qp.closeSubpath();
  const QPen qpen = d_->pen(qtCap(d_->st.cap), qtJoin(d_->st.join));
  d_->run(qp.boundingRect().adjusted(-pen * 2, -pen * 2, pen * 2, pen * 2),
          [&](QPainter& p) { p.strokePath(qp, qpen); });
}

void Graphics::DrawObject(const Ref<Object2D>& object, double x, double y) {
  const Object2D& obj = *object;
  const QPaintDevice* dev = d_->fontDevice();
  d_->run(QRectF(), [&](QPainter& p) {
    p.save();
    p.translate(x, y);
    obj.Render(p, dev);
    p.restore();
  });
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y) {
  const Picture& pic = *picture;
  DrawPicture(picture, x, y, pic.PointWidth(), pic.PointHeight(), 0, 0, pic.Width(), pic.Height());
}

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y, double destWidth,
                           double destHeight) {
  const Picture& pic = *picture;
  // Drawn at its own size: the destination takes this much of the picture.
  const double unitsPerPointX = pic.Width() / pic.PointWidth();
  const double unitsPerPointY = pic.Height() / pic.PointHeight();
  DrawPicture(picture, x, y, destWidth, destHeight, 0, 0, destWidth * unitsPerPointX,
              destHeight * unitsPerPointY);
}

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y, double destWidth,
                           double destHeight, double sourceX, double sourceY, double sourceWidth,
                           double sourceHeight) {
  Picture& pic = *picture;
  if (!(destWidth > 0 && destHeight > 0 && sourceWidth > 0 && sourceHeight > 0)) return;
  if (!isFinite(x) || !isFinite(y) || !isFinite(sourceX) || !isFinite(sourceY)) return;
  // An image set draws the bitmap that suits the pixels the destination
  // gives each unit of the source.
  const double pixelsPerUnit = std::max(destWidth / sourceWidth * d_->sx, destHeight / sourceHeight * d_->sy);
  Ref<Picture> bitmap = pic.BestRepresentation(pic.Width(), pic.Height(), pixelsPerUnit);
  const double kx = double(bitmap->Width()) / pic.Width();
  const double ky = double(bitmap->Height()) / pic.Height();
  const QRectF source(sourceX * kx, sourceY * ky, sourceWidth * kx, sourceHeight * ky);
  const QRectF inside = source.intersected(QRectF(0, 0, bitmap->Width(), bitmap->Height()));
  if (inside.isEmpty()) return;
  // The part of the source outside the picture contributes nothing: shrink
  // the destination with it rather than stretch what is inside.
  const double fx = destWidth / source.width();
  const double fy = destHeight / source.height();
  const QRectF dest(x + (inside.x() - source.x()) * fx, y + (inside.y() - source.y()) * fy,
                    inside.width() * fx, inside.height() * fy);
  const QImage* image = &PictureInternals::Drawable(*bitmap);
  QRectF from = inside;
  QImage copy;
  const QRect aligned = inside.toAlignedRect();
  const bool part = aligned != image->rect();
  const bool scaled = std::abs(dest.width() * d_->sx - inside.width()) > 1e-6 ||
                      std::abs(dest.height() * d_->sy - inside.height()) > 1e-6 ||
                      d_->st.user.type() > QTransform::TxTranslate;
  if ((part && scaled) || bitmap.get() == d_->picture) {
    // Smooth scaling samples past the source's edges: cut the part out so
    // the neighbouring pixels do not bleed in. A picture drawn onto itself
    // needs a copy anyway.
    copy = image->copy(aligned);
    from = inside.translated(-aligned.topLeft());
    image = &copy;
  }
  d_->run(dest, [&](QPainter& p) {
    if (!scaled) {
      // Drawn at its own size, a picture lands on whole device pixels: at a
      // fractional place smooth resampling would soften every edge of it.
      const QTransform device = p.deviceTransform();
      bool invertible = false;
      const QTransform back = device.inverted(&invertible);
      if (invertible && device.type() <= QTransform::TxScale) {
        const QPointF at = device.map(dest.topLeft());
        const QPointF whole(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5));
        p.drawImage(QRectF(back.map(whole), dest.size()), *image, from);
        return;
      }
    }
    p.drawImage(dest, *image, from);
  });
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

std::vector<QString> Graphics::Impl::layoutLines(const QString& text, double wrapWidth) {
  ensureFont();
  std::vector<QString> out;
  for (const QString& para : paragraphs(text)) {
    // Text exactly as wide as the wrap width stays on one line.
    if (wrapWidth <= 0 || para.isEmpty() || advance(para) <= wrapWidth + 1e-6) {
      out.push_back(para);
      continue;
    }
    QTextLayout layout(para, font, fontDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
      line.setLineWidth(wrapWidth);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      QString s = para.mid(line.textStart(), line.textLength());
      while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
      out.push_back(s);
    }
  }
  return out;
}

void Graphics::DrawText(const QString& text, double x, double y, double wrapWidth, bool condense) {
  if (text.isEmpty() || !isFinite(x) || !isFinite(y)) return;
  d_->ensureFont();
  std::vector<QString> lines;
  if (condense && wrapWidth > 0) {
    QString one = text;
    one.replace(QLatin1String("\r\n"), QLatin1String(" "));
    one.replace(QLatin1Char('\r'), QLatin1Char(' '));
    one.replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines.push_back(d_->metrics->elidedText(one, Qt::ElideRight, wrapWidth));
  } else {
    lines = d_->layoutLines(text, wrapWidth);
  }
  const double ascent = d_->ascent();
  const double step = d_->lineSpacing();
  QRectF bounds;
  if (d_->st.shadow) {
    double w = 0;
    for (const QString& l : lines) w = std::max(w, d_->advance(l));
    bounds = QRectF(x, y - ascent, w, step * double(lines.size()));
  }
  const QPen qpen(d_->paint(), 0);
  d_->run(bounds, [&](QPainter& p) {
    p.setPen(qpen);
    for (size_t i = 0; i < lines.size(); ++i)
      if (!lines[i].isEmpty()) p.drawText(QPointF(x, y + step * double(i)), lines[i]);
  });
}

double Graphics::TextWidth(const QString& text) {
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return d_->advance(text);
  double w = 0;
  for (const QString& line : paragraphs(text)) w = std::max(w, d_->advance(line));
  return w;
}

double Graphics::TextHeight() { return d_->lineSpacing(); }

double Graphics::TextHeight(const QString& text, double wrapWidth) {
  const double lines = double(std::max<size_t>(1, d_->layoutLines(text, wrapWidth).size()));
  return lines * d_->lineSpacing();
}

double Graphics::FontAscent() { return d_->ascent(); }

double Graphics::FontDescent() { return d_->descent(); }

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

Color Graphics::Pixel(double x, double y) {
  if (!d_->picture)
    throw UnsupportedOperationException(QStringLiteral("A control's drawing surface cannot be read"));
  const QImage& img = PictureInternals::Drawable(*d_->picture);
  const double px = std::floor(x * d_->sx);
  const double py = std::floor(y * d_->sy);
  if (!(px >= 0 && py >= 0 && px < img.width() && py < img.height()))
    throw OutOfBoundsException(QStringLiteral("Point (%1, %2) lies outside the picture").arg(x).arg(y));
  const QRgb c = qUnpremultiply(img.pixel(int(px), int(py)));
  return Color::RGB(qRed(c), qGreen(c), qBlue(c), 255 - qAlpha(c));
}

void Graphics::Pixel(double x, double y, Color color) {
  if (!isFinite(x) || !isFinite(y)) return;
  const QRectF cell(std::floor(x * d_->sx), std::floor(y * d_->sy), std::max(1.0, std::round(d_->sx)),
                    std::max(1.0, std::round(d_->sy)));
  QPainter& p = d_->painter();
  p.save();
  p.setWorldTransform(QTransform::fromScale(1 / d_->sx, 1 / d_->sy) * d_->base());
  p.setOpacity(1);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(cell, color.ToQColor());
  p.restore();
  d_->touch();
}

}  // namespace fw
