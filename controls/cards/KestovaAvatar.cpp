// Avatar.
//
// Sections:
//   1. Properties
//   2. Layout and hit test
//   3. Pictures (diamond, fitted image)
//   4. Painting
//   5. Pointer

#include "controls/cards/KestovaAvatar.h"

#include "controls/cards/KestovaAvatarText.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopApplication.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
}  // namespace

// ---------------------------------------------------------------------------
// 1. Properties
// ---------------------------------------------------------------------------

KestovaAvatar::KestovaAvatar() {
  Withhold(fw::ControlEvents::MouseEnter | fw::ControlEvents::Keys | fw::ControlEvents::MouseWheel |
           fw::ControlEvents::Activation | fw::ControlEvents::Focus | fw::ControlEvents::ScaleFactorChanged);
}

KestovaAvatar::~KestovaAvatar() = default;

void KestovaAvatar::BorderRadius(double radius) {
  // Clamped against the size of the moment; a later resize does not clamp again.
  const double half = std::min(Width(), Height()) / 2.0;
  setProperty(borderRadius_, std::min(std::max(radius, 0.0), half), KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 2. Layout and hit test
// ---------------------------------------------------------------------------

std::pair<fw::Rect, fw::Rect> KestovaAvatar::statusRects(double width, double height) {
  // A dot a fifth of the smaller side, in a ring a tenth of the dot wide,
  // whose outer edge touches the right and bottom edges.
  const double d = 0.2 * std::min(width, height);
  const double q = 0.1 * d;
  return {fw::Rect(width - d - 2 * q, height - d - 2 * q, d + 2 * q, d + 2 * q),
          fw::Rect(width - d - q, height - d - q, d, d)};
}

const KestovaAvatar::Layout& KestovaAvatar::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

KestovaAvatar::Layout KestovaAvatar::computeLayout() const {
  Layout l;
  const double W = Width(), H = Height();
  const double r = borderRadius_;
  const double size = std::min(W, H);
  if (int(W) >= 1 && int(H) >= 1) {
    // A picture stops at 32,767 pixels: past that an avatar takes no pointer.
    l.region = fw::New<fw::Picture>(fw::Picture::LimitSide(int(W)), fw::Picture::LimitSide(int(H)));
    fw::Graphics& rg = l.region->Graphics();
    rg.DrawingColor(kWhite);
    rg.FillRectangle(0, 0, rg.Width(), rg.Height());
    rg.DrawingColor(kBlack);
    switch (shape_) {
      case Shapes::Rectangle: rg.FillRoundRectangle(0, 0, W, H, r, r); break;
      case Shapes::Oval: rg.FillOval(0, 0, W, H); break;
      case Shapes::Diamond:
        // Too round to draw: no region at all. Drawn in black whatever the
        // background, so a white or clear diamond still takes the pointer.
        if (2 * r > size) break;
        if (const fw::Ref<fw::Picture> fill = getDiamondFill(size, r, kBlack))
          rg.DrawPicture(fill, (W - fill->Width()) / 2, (H - fill->Height()) / 2);
        break;
    }
  }
  // The initials' font, fitted to the box less a margin (a diamond's less).
  const double m = 10 * ScaleFactor();
  double widthBudget = W - m, heightBudget = H - m;
  if (shape_ == Shapes::Diamond) {
    widthBudget *= 0.75;
    heightBudget *= 0.75;
  }
  l.initials = KestovaAvatarText::getInitials(username_);
  l.fontSize = KestovaAvatarText::getFontSize(l.initials, heightBudget, widthBudget);
  return l;
}

bool KestovaAvatar::inDrawnRegion(double x, double y) const {
  const fw::Ref<fw::Picture>& region = layout().region;
  if (!region) return false;
  const int px = int(std::floor(x)), py = int(std::floor(y));
  if (px < 0 || py < 0 || px >= region->Width() || py >= region->Height()) return false;
  return region->RGBSurface()->Pixel(px, py) != kWhite;
}

fw::Ref<fw::GraphicsPath> KestovaAvatar::getDiamondPath(double w, double h, double r) {
  // Corners at the midpoints of the box's sides, each rounded by a quadratic
  // curve whose control point is the corner itself.
  const double e = r / 2;
  auto path = fw::New<fw::GraphicsPath>();
  path->MoveToPoint((w - r) / 2, e);
  path->AddQuadraticCurveToPoint(w / 2, 0, (w + r) / 2, e);
  path->AddLineToPoint(w - e, (h - r) / 2);
  path->AddQuadraticCurveToPoint(w, h / 2, w - e, (h + r) / 2);
  path->AddLineToPoint((w + r) / 2, h - e);
  path->AddQuadraticCurveToPoint(w / 2, h, (w - r) / 2, h - e);
  path->AddLineToPoint(e, (h + r) / 2);
  path->AddQuadraticCurveToPoint(0, h / 2, e, (h - r) / 2);
  path->AddLineToPoint((w - r) / 2, e);
  return path;
}

// ---------------------------------------------------------------------------
// 3. Pictures
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaAvatar::getDiamondFill(double size, double r, fw::Color colour) {
  // One pixel per point; the outline carries the screen's resolution.
  const int side = int(size);
  if (side < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(side, side);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(colour);
  g.FillPath(getDiamondPath(size, size, r));
  return picture;
}

fw::Ref<fw::Picture> KestovaAvatar::getDiamondBorder(double size, double r) const {
  const double sf = ScaleFactor();
  const int side = int(size * sf);
  if (side < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(side, side);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(borderColor_);
  g.PenSize(double(borderWidth_) * sf);
  g.DrawPath(getDiamondPath(side, side, r * sf));
  return picture;
}

fw::Ref<fw::Picture> KestovaAvatar::getImage(double width, double height) const {
  // The picture covers the box, centred, cropped evenly, clipped to the shape.
  if (!image_ || image_->Width() < 1 || image_->Height() < 1) return nullptr;
  const double sf = ScaleFactor();
  const double k = std::max(width / image_->Width(), height / image_->Height());
  const double sw = image_->Width() * k, sh = image_->Height() * k;
  const int pw = int(sw * sf), ph = int(sh * sf);
  if (pw < 1 || ph < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(pw, ph);
  fw::Graphics& g = picture->Graphics();
  g.DrawPicture(image_, (width - sw) / 2, (height - sh) / 2, sw, sh, 0, 0, image_->Width(), image_->Height());
  if (!Enabled()) {
    g.DrawingColor(fw::Color::RGB(50, 50, 50, 100));
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  fw::Ref<fw::Picture> mask = picture->CopyMask();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(kWhite);
  m.FillRectangle(0, 0, m.Width(), m.Height());
  m.DrawingColor(kBlack);
  switch (shape_) {
    case Shapes::Rectangle: m.FillRoundRectangle(0, 0, width, height, borderRadius_, borderRadius_); break;
    case Shapes::Oval: m.FillOval(0, 0, width, height); break;
    case Shapes::Diamond: m.FillPath(getDiamondPath(width, height, borderRadius_)); break;
  }
  picture->ApplyMask(mask);
  return picture;
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaAvatar::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const double W = g.Width(), H = g.Height();
  const double sf = ScaleFactor();
  const double r = borderRadius_;
  const double size = std::min(W, H);
  const bool disabled = !Enabled();
  const auto pick = [&](fw::Color normal, fw::Color hover, fw::Color grey) {
    if (disabled) return grey;
    return isMouseOver_ ? hover : normal;
  };
  const Layout& l = layout();

  // Background.
  g.DrawingColor(pick(backgroundColor_, backgroundColorHover_, fw::Color::RGB(150, 150, 150)));
  switch (shape_) {
    case Shapes::Rectangle:
      g.FillRoundRectangle(0, 0, W, H, r, r);
      break;
    case Shapes::Oval:
      g.FillOval(0, 0, W, H);
      break;
    case Shapes::Diamond: {
      if (2 * r > size) return;  // too round to draw: nothing at all
      if (const fw::Ref<fw::Picture> fill = getDiamondFill(size, r, backgroundColor_))
        g.DrawPicture(fill, (W - fill->Width()) / 2, (H - fill->Height()) / 2);
      break;
    }
  }

  // Content: the picture, or the initials.
  if (image_ && !(isMouseOver_ && showInitialsOnHover_)) {
    if (const fw::Ref<fw::Picture> picture = getImage(W, H)) g.DrawPicture(picture, 0, 0);
  } else {
    const QString& text = l.initials;
    g.FontSize(l.fontSize);
    const double tw = g.TextWidth(text), th = g.TextHeight(), a = g.FontAscent();
    g.DrawingColor(pick(textColor_, textColorHover_, fw::Color::RGB(100, 100, 100)));
    if (!text.isEmpty()) g.DrawText(text, (W - tw) / 2, a + (H - th) / 2, tw, false);
  }

  // Outline.
  g.PenSize(double(borderWidth_));
  g.DrawingColor(pick(borderColor_, borderColorHover_, fw::Color::RGB(100, 100, 100)));
  switch (shape_) {
    case Shapes::Rectangle: g.DrawRoundRectangle(0, 0, W, H, r, r); break;
    case Shapes::Oval: g.DrawOval(0, 0, W, H); break;
    case Shapes::Diamond:
      if (const fw::Ref<fw::Picture> b = getDiamondBorder(size, r)) {
        const double bw = b->Width() / sf, bh = b->Height() / sf;
        g.DrawPicture(b, (W - bw) / 2, (H - bh) / 2, bw, bh, 0, 0, b->Width(), b->Height());
      }
      break;
  }

  // Status dot: the ring in the plain border colour, whatever the state.
  if (hasStatus_) {
    const auto [ring, dot] = statusRects(W, H);
    g.DrawingColor(borderColor_);
    g.FillOval(ring.Left, ring.Top, ring.Width, ring.Height);
    g.DrawingColor(statusColor_);
    g.FillOval(dot.Left, dot.Top, dot.Width, dot.Height);
  }
}

// ---------------------------------------------------------------------------
// 5. Pointer
// ---------------------------------------------------------------------------

bool KestovaAvatar::onMouseDown(double, double) {
  // Taken only when enabled and not a contextual click, so only then does
  // the release come back here.
  return Enabled() && !fw::IsContextualClick();
}

void KestovaAvatar::onMouseUp(double x, double y) {
  if (inDrawnRegion(x, y)) onPressed();
}

void KestovaAvatar::onDoublePressed(double x, double y) {
  if (inDrawnRegion(x, y)) onAvatarDoublePressed();
}

void KestovaAvatar::onMouseMove(double x, double y) {
  const bool inside = inDrawnRegion(x, y);
  if (inside && !isMouseOver_) {
    if (!Enabled()) return;
    MouseCursor(fw::System::Cursors::FingerPointer());
    if (fw::DesktopApplication* app = fw::DesktopApplication::Current())
      app->ShowTooltip(username_, fw::System::MouseX() + 5, fw::System::MouseY() + 5, true);
    setProperty(isMouseOver_, true, KestovaSuite::Dirty::Repaint);
    onAvatarMouseEnter();
  } else if (!inside && isMouseOver_) {
    leaveHover();
  }
}

void KestovaAvatar::onMouseExit() {
  if (isMouseOver_) leaveHover();
}

void KestovaAvatar::leaveHover() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  if (fw::DesktopApplication* app = fw::DesktopApplication::Current()) app->HideTooltip();
  setProperty(isMouseOver_, false, KestovaSuite::Dirty::Repaint);
  onAvatarMouseExit();
}
