// Signature pad.
//
// Sections:
//   1. Strokes
//   2. Rendering and export
//   3. Pointer and sampling

#include "controls/signature/KestovaSignature.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"

#include <cmath>

KestovaSignature::KestovaSignature() = default;

KestovaSignature::~KestovaSignature() = default;

// ---------------------------------------------------------------------------
// 1. Strokes
// ---------------------------------------------------------------------------

void KestovaSignature::append(double x, double y) {
  points_.emplace_back(fw::Point(x, y));
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaSignature::Clear() {
  points_.clear();
  strokeStart_ = 0;
  invalidate(KestovaSuite::Dirty::Picture);
  Changed();
}

// ---------------------------------------------------------------------------
// 2. Rendering and export
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaSignature::toPicture(bool fillBackground, bool drawBorder,
                                                 bool drawGuide, fw::Color ink) {
  const double s = ScaleFactor();
  auto picture = fw::New<fw::Picture>(int(Width() * s), int(Height() * s));
  drawInto(picture, fillBackground, drawBorder, drawGuide, ink);
  return picture;
}

void KestovaSignature::drawInto(const fw::Ref<fw::Picture>& picture, bool fillBackground, bool drawBorder,
                                bool drawGuide, fw::Color ink) const {
  const double s = ScaleFactor();
  fw::Graphics& g = picture->Graphics();
  const double W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);

  if (fillBackground) {
    g.DrawingColor(backgroundColor_);
    g.FillRectangle(0, 0, W, H);
  }
  if (drawGuide) {
    const double x0 = std::trunc(W / 20), y0 = std::trunc(H - H / 15);
    g.DrawingColor(guideColor_);
    g.FontSize(22 * s);
    g.DrawText(QStringLiteral("X"), x0, y0 - g.FontSize() / 2);
    g.PenSize(s);
    g.DrawLine(x0, y0, W - x0, y0);
  }

  g.DrawingColor(ink);
  g.PenSize(penSize_ > 0 ? double(penSize_) : std::trunc(s));
  // Known cost: every segment of every stroke; paid once per change, the
  // paint draws the cached result.
  for (size_t i = 1; i < points_.size(); ++i) {
    const auto& from = points_[i - 1];
    const auto& to = points_[i];
    if (from && to) g.DrawLine(from->X * s, from->Y * s, to->X * s, to->Y * s);
  }

  if (drawBorder) {
    g.DrawingColor(borderColor_);
    g.DrawRectangle(0, 0, W, H);
  }
}

QString KestovaSignature::toBASE64() {
  const QByteArray jpeg = toPicture(true, true, true, fw::Color::RGB(0, 0, 0))->ToData(fw::Picture::Formats::JPEG, -1);
  if (jpeg.isEmpty()) throw fw::NilObjectException(QStringLiteral("toBASE64: the drawing gave no JPEG data"));
  return QStringLiteral("data:image/jpeg;base64,") + fw::EncodeBase64(jpeg, 0);
}

void KestovaSignature::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& picture =
      picture_.Make(*this, [&] {
        // The whole pad through toPicture, which a subclass may replace; of
        // a pad too large for a picture, the part in view.
        const KestovaSuite::PictureArea& area = picture_.Area();
        const double s = ScaleFactor();
        if (area.x == 0 && area.y == 0 && area.width == int(Width() * s) && area.height == int(Height() * s))
          return toPicture(true, true, drawGuide_, penColor_);
        fw::Ref<fw::Picture> p = area.NewPicture();
        if (p) drawInto(p, true, true, drawGuide_, penColor_);
        return p;
      });
  if (picture) picture_.Draw(g);
}

// ---------------------------------------------------------------------------
// 3. Pointer and sampling
// ---------------------------------------------------------------------------

bool KestovaSignature::onMouseDown(double x, double y) {
  isMouseDown_ = true;
  strokeStart_ = points_.size();
  if (captureMethod_ != Methods::Timer) return true;
  if (!tmrDraw_) {
    tmrDraw_ = fw::New<fw::Timer>(this);
    tmrDraw_->RunMode(fw::Timer::RunModes::Off);
    tmrDraw_->Action = [this] { sample(); };
  }
  // The new stroke starts here: a tick before the first drag must not
  // repeat where the previous stroke ended.
  lastX_ = x;
  lastY_ = y;
  append(x, y);
  tmrDraw_->Period(1);
  tmrDraw_->RunMode(fw::Timer::RunModes::Multiple);
  return true;
}

void KestovaSignature::onMouseDrag(double x, double y) {
  if (captureMethod_ == Methods::DragEvent && isMouseDown_ && x != lastX_ && y != lastY_) append(x, y);
  lastX_ = x;
  lastY_ = y;
}

void KestovaSignature::onMouseUp(double, double) {
  isMouseDown_ = false;
  points_.emplace_back(std::nullopt);
  Changed();
}

// The press ended without its release (the pad disabled, hidden or covered
// while the button was held): the stroke is taken back, so the drawing is as
// its owner last heard of it, and the next stroke starts on its own; the
// sampling timer stops.
void KestovaSignature::onPressLost() {
  isMouseDown_ = false;
  if (strokeStart_ < points_.size()) {
    points_.erase(points_.begin() + std::ptrdiff_t(strokeStart_), points_.end());
    invalidate(KestovaSuite::Dirty::Picture);
  }
  if (tmrDraw_) tmrDraw_->RunMode(fw::Timer::RunModes::Off);
}

void KestovaSignature::sample() {
  if (!isMouseDown_) {
    tmrDraw_->RunMode(fw::Timer::RunModes::Off);
    return;
  }
  if (lastX_ > 0 && lastY_ > 0) append(lastX_, lastY_);
}
