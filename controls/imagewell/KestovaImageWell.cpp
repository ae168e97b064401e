// Image well.
//
// Sections:
//   1. Properties and zoom
//   2. Layout, snapping and the bounds rule
//   3. Pointer and keys
//   4. Caption slide
//   5. Painting: the buffer and its layers
//   6. Painting: the strip's icons

#include "controls/imagewell/KestovaImageWell.h"

#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {
// The strip is 20 points high; the slide moves it a buffer pixel a step.
constexpr double kStripHeight = 20;
constexpr int kSlideStepMs = 10;
// A release this many ticks (1/60 s) after its press is no click.
constexpr int64_t kClickTicks = 10;

// A percentage of opacity as the transparency percent of its grey level
// L = trunc((100 - opacity) / 100 * 255), which leaves alpha 255 - L.
double transparencyOf(int opacityPercent) {
  // In real numbers: an opacity set by code may be any Integer.
  const int grey = fw::TruncToInt((100.0 - opacityPercent) / 100.0 * 255);
  return std::clamp(grey, 0, 255) * 100.0 / 255;
}

// A side at a zoom level (not 0): times the level, or divided by its
// opposite and truncated. Levels set by code are not bounded, so the
// product is held to what an Integer holds, and the opposite is taken in
// 64 bits (that of the smallest level is no Integer).
int zoomed(int side, int level) {
  if (level <= -1) return int(side / -int64_t(level));
  return int(std::min<int64_t>(int64_t(side) * level, std::numeric_limits<int>::max()));
}

// The size, in points, that a Graphics left at its default font size uses.
double defaultFontSize() {
  const QFont app = QGuiApplication::font();
  if (app.pixelSize() > 0) return app.pixelSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return app.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}
}  // namespace

KestovaImageWell::KestovaImageWell() = default;

KestovaImageWell::~KestovaImageWell() = default;

// ---------------------------------------------------------------------------
// 1. Properties and zoom
// ---------------------------------------------------------------------------

void KestovaImageWell::Image(fw::Ref<fw::Picture> picture) {
  // Every set, of the picture held too, goes back to level 1 and the
  // centre: a program shows its picture anew so.
  image_ = std::move(picture);
  notePicture(image_, KestovaSuite::Dirty::Layout);
  zoomTo(1);
  if (image_) {
    imageX_ = int(Width() / 2.0 - image_->Width() / 2.0);
    imageY_ = int(Height() / 2.0 - image_->Height() / 2.0);
  }
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaImageWell::ZoomLevel(int level) {
  if (level == zoomLevel_) return;
  zoomTo(level);
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaImageWell::zoomTo(int level) {
  lastZoomLevel_ = zoomLevel_;
  zoomLevel_ = level;
  if (!image_) return;
  if (level == 0) {
    zoomLevel_ = lastZoomLevel_;  // no size at level 0: refused
    return;
  }
  zoomWidth_ = zoomed(image_->Width(), level);
  zoomHeight_ = zoomed(image_->Height(), level);
}

// The steps are taken in 64 bits: a level set by code may be either end.
bool KestovaImageWell::CanZoomIn() const { return image_ && int64_t(zoomLevel_) + 1 < 5; }

bool KestovaImageWell::CanZoomOut() const {
  if (!image_ || int64_t(zoomLevel_) - 1 < -4) return false;
  const int m = zoomLevel_ - 1 == 0 ? -1 : zoomLevel_ - 1;
  return zoomed(image_->Width(), m) >= 1 && zoomed(image_->Height(), m) >= 1;
}

void KestovaImageWell::clickZoomIn() {
  if (!CanZoomIn()) return;
  const int m = zoomLevel_ + 1;
  ZoomLevel(m == 0 ? 1 : m);
}

void KestovaImageWell::clickZoomOut() {
  if (!CanZoomOut()) return;
  const int m = zoomLevel_ - 1;
  ZoomLevel(m == 0 ? -1 : m);
}

// Both switches put the strip where their value places it on every set,
// also where a hover's slide left it.
void KestovaImageWell::ShowCaption(bool on) {
  showCaption_ = on;
  captionPosition_ = showCaptionOnHover_ ? 0 : int(kStripHeight * ScaleFactor());
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaImageWell::ShowCaptionOnHover(bool on) {
  showCaptionOnHover_ = on;
  captionPosition_ = on ? 0 : int(kStripHeight * ScaleFactor());
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 2. Layout, snapping and the bounds rule
// ---------------------------------------------------------------------------

const KestovaImageWell::Layout& KestovaImageWell::layout() const {
  return layout_.Get(*this, [&] {
    Layout l;
    l.stripTop = Height() - captionPosition_ / ScaleFactor();
    if (image_) l.picture = fw::Rect(imageX_, imageY_, zoomWidth_, zoomHeight_);
    return l;
  });
}

// Open on every edge, and never in the strip.
bool KestovaImageWell::inPicture(double x, double y) const {
  if (!image_) return false;
  const Layout& l = layout();
  return l.picture.Left < x && x < l.picture.Right() && l.picture.Top < y && y < l.picture.Bottom() &&
         y < l.stripTop;
}

namespace {
// The first grid point i = 0, step, 2 step ... up to limit nearest to v;
// a tie goes to the smaller. Known cost: limit / step points.
int nearest(int v, int step, int limit) {
  int best = 0;
  for (int i = 0; i <= limit; i += step)
    if (std::abs(i - v) < std::abs(best - v)) best = i;
  return best;
}
}  // namespace

int KestovaImageWell::GetNearestX(int value) const { return nearest(value, gridSize_, Width()); }
int KestovaImageWell::GetNearestY(int value) const { return nearest(value, gridSize_, Height()); }

bool KestovaImageWell::applyBounds() {
  const int W = Width(), H = Height();
  const int x = imageX_, y = imageY_;
  const bool offLeft = int64_t(imageX_) + zoomWidth_ < 10, offRight = imageX_ > W - 10;
  const bool offTop = int64_t(imageY_) + zoomHeight_ < 10, offBottom = imageY_ > H - 10;
  if (offLeft && !offRight) imageX_ = 0;
  if (offRight && !offLeft) imageX_ = W - zoomWidth_;
  if (offTop && !offBottom) imageY_ = 0;
  if (offBottom && !offTop) imageY_ = H - zoomHeight_;
  return x != imageX_ || y != imageY_;
}

// ---------------------------------------------------------------------------
// 3. Pointer and keys
// ---------------------------------------------------------------------------

bool KestovaImageWell::onMouseDown(double x, double y) {
  wasDrag_ = false;
  if (fw::IsContextualClick()) return false;
  downTicks_ = fw::System::Ticks();
  if (!image_) return true;  // a quick release still clicks
  if (!allowDrag_) return false;
  // Every taken press is where the pan measures from, so a drag that
  // starts beside the picture does not jump once it reaches it.
  lastX_ = x;
  lastY_ = y;
  if (inPicture(x, y)) {
    dragStartedInImage_ = true;
    MouseCursor(fw::System::Cursors::HandClosed());
  }
  return true;
}

void KestovaImageWell::onMouseDrag(double x, double y) {
  if (!image_) return;
  if (dragStartedInImage_ || inPicture(x, y)) {
    if (x != lastX_) {
      const int moved = imageX_ + int(x - lastX_);
      if (snapToGrid_) {
        imageX_ = GetNearestX(moved);
      } else {
        imageX_ = moved;
        wasDrag_ = true;
      }
    }
    if (y != lastY_) {
      const int moved = imageY_ + int(y - lastY_);
      if (snapToGrid_) {
        imageY_ = GetNearestY(moved);
      } else {
        imageY_ = moved;
        wasDrag_ = true;
      }
    }
    invalidate(KestovaSuite::Dirty::Layout);
  }
  lastX_ = x;
  lastY_ = y;
}

void KestovaImageWell::onMouseUp(double x, double y) {
  if (!HasFocus() && AllowFocus()) SetFocus();
  const double W = Width();
  // A press released off the well is no click.
  const bool onWell = ContainsPoint(x, y);
  if (onWell && fw::System::Ticks() - downTicks_ < kClickTicks && !wasDrag_) {
    if (inStrip(y) && x > W - 37 && showZoomInCaption_) {
      if (W - 37 < x && x < W - 21) clickZoomIn();
      else if (W - 18 < x && x < W - 2) clickZoomOut();
    } else if (inStrip(y) && 5 <= x && x <= 19 && showOpenInCaption_) {
      // The handlers may ask their user, and the window may close meanwhile.
      ClickOpen();
      if (fw::Closed(this)) return;
    } else {
      Click();
      if (fw::Closed(this)) return;
    }
  }
  if (image_) lastX_ = lastY_ = 0;
  dragStartedInImage_ = false;
  // A position the rule corrects shows at once.
  if (image_ && applyBounds()) invalidate(KestovaSuite::Dirty::Layout);
}

// The press ended without its release (the well disabled, hidden or covered
// while it was held): the pan ends there, raising nothing, as a release
// would end it, so the next drag begun beside the picture moves nothing.
void KestovaImageWell::onPressLost() {
  wasDrag_ = false;
  if (image_) lastX_ = lastY_ = 0;
  if (std::exchange(dragStartedInImage_, false)) MouseCursor(fw::System::Cursors::StandardPointer());
  if (image_ && applyBounds()) invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaImageWell::onMouseMove(double x, double y) {
  // A picture held by the pointer keeps the closed hand, also where the
  // held pointer comes back over the well.
  if (!Enabled() || dragStartedInImage_) return;
  if (inPicture(x, y)) {
    if (allowDrag_) MouseCursor(fw::System::Cursors::HandOpen());
    return;
  }
  const double W = Width();
  if (inStrip(y) && x > W - 39 && showZoomInCaption_ && image_) {
    const char* label = W - 39 < x && x < W - 22   ? "Zoom In"
                        : W - 22 < x && x < W - 2 ? "Zoom Out"
                                                  : nullptr;
    if (!label) return;  // between the bands and at the very end
    MouseCursor(fw::System::Cursors::FingerPointer());
    setProperty(actionLabel_, QString::fromLatin1(label));
  } else if (inStrip(y) && 5 <= x && x <= 19 && showOpenInCaption_) {
    MouseCursor(fw::System::Cursors::FingerPointer());
    setProperty(actionLabel_, QStringLiteral("Open File..."));
  } else {
    MouseCursor(fw::System::Cursors::StandardPointer());
    setProperty(actionLabel_, QString());
  }
}

bool KestovaImageWell::onKeyDown(const QString& key) {
  if (!image_ || !enableKeyboardMovement_) return false;
  const int step = fw::Keyboard::AsyncShiftKey() ? largeKeyboardMovement_ : smallKeyboardMovement_;
  // Held to an Integer: the place and the steps may each be any Integer.
  auto by = [](int& place, double delta) { place = fw::TruncToInt(place + delta); };
  bool arrow = true;
  switch (key.size() == 1 ? key[0].unicode() : 0) {
    case 28: by(imageX_, -double(step)); break;
    case 29: by(imageX_, step); break;
    case 30: by(imageY_, -double(step)); break;
    case 31: by(imageY_, step); break;
    default: arrow = false; break;
  }
  // Any key applies the rule; whatever moved the picture is shown.
  if (applyBounds() || arrow) invalidate(KestovaSuite::Dirty::Layout);
  return false;  // never consumed
}

// ---------------------------------------------------------------------------
// 4. Caption slide
// ---------------------------------------------------------------------------
//
// One buffer pixel per 10 ms tick, so the pointer handlers never wait. A
// slide that is running when the pointer enters or leaves gives way to the
// new one, which starts where it stopped.

void KestovaImageWell::onMouseEnter() {
  isMouseOver_ = true;
  if (showCaptionOnHover_) {
    invalidate(KestovaSuite::Dirty::Picture);  // the strip shows while over
    slide(showCaption_ ? +1 : 0);
  }
}

void KestovaImageWell::onMouseExit() {
  isMouseOver_ = false;
  if (showCaptionOnHover_) {
    invalidate(KestovaSuite::Dirty::Picture);
    slide(-1);
  }
}

void KestovaImageWell::slide(int direction) {
  slideDirection_ = direction;
  if (!slideTimer_) {
    slideTimer_ = fw::New<fw::Timer>(this);
    slideTimer_->RunMode(fw::Timer::RunModes::Off);
    slideTimer_->Period(kSlideStepMs);
    slideTimer_->Action = [this] { slideStep(); };
  }
  if (direction == 0) {
    slideTimer_->RunMode(fw::Timer::RunModes::Off);
    return;
  }
  slideStep();
  if (isAnimating_) slideTimer_->RunMode(fw::Timer::RunModes::Multiple);
}

void KestovaImageWell::slideStep() {
  const bool done = slideDirection_ > 0 ? captionPosition_ >= kStripHeight * ScaleFactor()
                                        : captionPosition_ < 1;
  if (done || slideDirection_ == 0) {
    isAnimating_ = false;
    slideTimer_->RunMode(fw::Timer::RunModes::Off);
    return;
  }
  isAnimating_ = true;
  captionPosition_ += slideDirection_;
  invalidate(KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 5. Painting: the buffer and its layers
// ---------------------------------------------------------------------------

void KestovaImageWell::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& buffer = picture_.Make(*this, [&] { return drawBuffer(); });
  if (buffer) picture_.Draw(g);
}

fw::Ref<fw::Picture> KestovaImageWell::drawBuffer() const {
  const double s = ScaleFactor();
  const int W = int(Width() * s), H = int(Height() * s);
  // The whole well, or the part in view of one too large for a picture;
  // every layer is drawn in the well's own pixels.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  auto buffer = area.NewPicture();
  if (!buffer) return nullptr;
  fw::Graphics& g = buffer->Graphics();
  DrawBG(g);
  DrawImage(g, W, H);
  if (showGrid_) {
    if (const fw::Ref<fw::Picture> grid = DrawGrid(W, H)) {
      g.Transparency(transparencyOf(gridOpacity_));
      area.Blit(g, grid);
      g.Transparency(0);
    }
  }
  if (showCaption_ || (showCaptionOnHover_ && isMouseOver_)) DrawCaption(g, W, H);
  DrawBorder(g, W, H);
  if (!Enabled()) DrawDisabledLayer(g, W, H);
  return buffer;
}

void KestovaImageWell::DrawBG(fw::Graphics& g) const {
  g.DrawingColor(bgColor_);
  const double s = ScaleFactor();
  g.FillRectangle(0, 0, std::trunc(Width() * s), std::trunc(Height() * s));
}

// The zoomed picture, drawn only where the buffer shows it: a picture
// zoomed far past the buffer costs and allocates no more than the buffer.
// Its transparent pixels show white, as on an opaque copy.
void KestovaImageWell::DrawImage(fw::Graphics& g, int W, int H) const {
  if (!image_) return;
  const double s = ScaleFactor();
  const fw::Rect zoomed(std::trunc(imageX_ * s), std::trunc(imageY_ * s), std::trunc(zoomWidth_ * s),
                        std::trunc(zoomHeight_ * s));
  if (zoomed.Width < 1 || zoomed.Height < 1) return;  // smaller than a pixel: nothing to show
  const fw::Rect shown = zoomed.Intersection(fw::Rect(0, 0, W, H));
  if (shown.Width <= 0 || shown.Height <= 0) return;
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(shown.Left, shown.Top, shown.Width, shown.Height);
  g.SaveState();
  g.ClipToRectangle(shown.Left, shown.Top, shown.Width, shown.Height);
  g.DrawPicture(image_, zoomed.Left, zoomed.Top, zoomed.Width, zoomed.Height, 0, 0, image_->Width(),
                image_->Height());
  g.RestoreState();
}

// One-pixel lines every GridSize points from the left and top edges, in
// GridColor; the caller draws the layer at GridOpacity, so crossings are
// no darker than lines.
fw::Ref<fw::Picture> KestovaImageWell::DrawGrid(int W, int H) const {
  if (gridSize_ <= 0 || W < 1 || H < 1) return nullptr;
  auto layer = KestovaSuite::PictureAreaOf(*this).NewPicture();
  if (!layer) return nullptr;
  fw::Graphics& g = layer->Graphics();
  g.DrawingColor(gridColor_);
  // Compared before the conversion: a line past the buffer may lie past
  // what an Integer holds (GridSize may be any number).
  const double step = gridSize_ * ScaleFactor();
  for (int k = 0;; ++k) {
    const double x = std::trunc(k * step);
    if (x > W) break;
    g.FillRectangle(int(x), 0, 1, H);
  }
  for (int k = 0;; ++k) {
    const double y = std::trunc(k * step);
    if (y > H) break;
    g.FillRectangle(0, int(y), W, 1);
  }
  return layer;
}

void KestovaImageWell::DrawCaption(fw::Graphics& buffer, int W, int H) const {
  const double s = ScaleFactor();
  const QString text = actionLabel_.isEmpty() ? caption_ : actionLabel_;
  // Across the part of the well its buffer covers, drawn in the well's pixels.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty() || int(kStripHeight * s) < 1) return;
  auto strip = fw::New<fw::Picture>(area.width, int(kStripHeight * s));
  fw::Graphics& g = strip->Graphics();
  g.Translate(-area.x, 0);
  const double sw = W, sh = strip->Height();
  g.DrawingColor(captionBGColor_);
  g.FillRectangle(0, 0, sw, sh);

  g.DrawingColor(captionForeColor_);
  g.FontSize(defaultFontSize() * s);
  const double tw = g.TextWidth(text), th = g.TextHeight(), a = g.FontAscent();
  const double textHeight = g.TextHeight(text, 999);
  // Whole on one line, centred across the strip, hanging a pixel below its top.
  g.DrawText(text, sw / 2 - tw / 2, textHeight / 2 - th / 2 + a + 1);

  const double iy = std::trunc(sh / 2 - 7 * s), side = 12 * s;
  const auto place = [&](const fw::Ref<fw::Picture>& icon, double x) {
    g.DrawPicture(icon, x, iy, side, side, 0, 0, icon->Width(), icon->Height());
  };
  if (showZoomInCaption_) {
    place(DrawZoomIn(captionForeColor_), sw - 39 * s);
    place(DrawZoomOut(captionForeColor_), sw - 22 * s);
  }
  if (showOpenInCaption_) place(DrawOpen(captionForeColor_), 6 * s);

  // The whole strip, text and icons, at one opacity.
  buffer.Transparency(transparencyOf(captionOpacity_));
  buffer.DrawPicture(strip, area.x, H - captionPosition_);
  buffer.Transparency(0);
}

// A one-pixel frame with an inner shadow along the top and left edges
// (31.4% then 21.6% twice) and a 41.2% line inside the right edge, drawn
// through a grey mask in whole pixels at every scale.
void KestovaImageWell::DrawBorder(fw::Graphics& buffer, int W, int H) const {
  if (!border_) return;
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  auto layer = area.NewOpaquePicture();
  if (!layer) return;
  fw::Graphics& c = layer->Graphics();
  c.DrawingColor(borderColor_);  // every pixel the mask leaves is the colour
  c.FillRectangle(0, 0, W, H);
  auto mask = area.NewOpaquePicture();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, W, H);
  m.PenSize(2);
  m.DrawingColor(fw::Color::RGB(150, 150, 150));
  m.DrawRectangle(0, 0, W, H + 1);
  m.DrawingColor(fw::Color::RGB(175, 175, 175));
  m.DrawRectangle(1, 1, W, H + 2);
  m.DrawingColor(fw::Color::RGB(200, 200, 200));
  m.DrawRectangle(2, 2, W, H + 3);
  m.PenSize(1);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.DrawRectangle(0, 0, W, H);
  layer->ApplyMask(mask);
  area.Blit(buffer, layer);
}

// White at 41.2% over everything.
void KestovaImageWell::DrawDisabledLayer(fw::Graphics& g, int W, int H) const {
  g.Transparency(150 * 100.0 / 255);
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, W, H);
  g.Transparency(0);
}

// ---------------------------------------------------------------------------
// 6. Painting: the strip's icons
// ---------------------------------------------------------------------------
//
// Square pictures of 32 units, a unit being a pixel at scale 1; lines hang
// right of and below their points (the framework's strokes).

namespace {
fw::Ref<fw::Picture> iconPicture(double scale, fw::Color c, double& u, double& S) {
  u = scale;
  auto icon = fw::New<fw::Picture>(int(32 * scale), int(32 * scale));
  S = icon->Width();
  icon->Graphics().DrawingColor(c);
  return icon;
}

// A ring 4 units thick touching the edges, and the plus's horizontal bar.
void ringAndBar(fw::Graphics& g, double u, double S) {
  g.PenSize(4 * u);
  g.DrawOval(0, 0, S, S);
  g.PenSize(6 * u);
  g.DrawLine(7 * u, S / 2 - 3 * u, S - 13 * u, S / 2 - 3 * u);
}
}  // namespace

fw::Ref<fw::Picture> KestovaImageWell::DrawZoomIn(fw::Color c) const {
  double u, S;
  auto icon = iconPicture(ScaleFactor(), c, u, S);
  fw::Graphics& g = icon->Graphics();
  ringAndBar(g, u, S);
  g.DrawLine(S / 2 - 3 * u, 7 * u, S / 2 - 3 * u, S - 13 * u);
  return icon;
}

fw::Ref<fw::Picture> KestovaImageWell::DrawZoomOut(fw::Color c) const {
  double u, S;
  auto icon = iconPicture(ScaleFactor(), c, u, S);
  ringAndBar(icon->Graphics(), u, S);
  return icon;
}

// A page with its top-right corner folded and six lines of text.
fw::Ref<fw::Picture> KestovaImageWell::DrawOpen(fw::Color c) const {
  double u, S;
  auto icon = iconPicture(ScaleFactor(), c, u, S);
  fw::Graphics& g = icon->Graphics();
  g.PenSize(2 * u);
  g.DrawLine(0, 0, 0, S);
  g.DrawLine(0, S - 2 * u, S, S - 2 * u);
  g.DrawLine(S - 2 * u, 12 * u, S - 2 * u, S);
  g.DrawLine(0, 0, S - 14 * u, 0);
  g.DrawLine(S - 14 * u, 0, S - 2 * u, 12 * u);
  g.DrawLine(S - 14 * u, 0, S - 14 * u, 12 * u);
  g.DrawLine(S - 14 * u, 12 * u, S - 2 * u, 12 * u);
  for (int i = 1; i <= 3; ++i) g.DrawLine(4 * u, 4 * i * u, S - 18 * u, 4 * i * u);
  for (int i = 4; i <= 6; ++i) g.DrawLine(4 * u, 4 * i * u, S - 6 * u, 4 * i * u);
  return icon;
}
