// Avatar.
//
// Sections:
//   1. Properties
//   2. Geometry and hit test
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

#include <algorithm>
#include <cmath>

namespace {
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
}  // namespace

// ---------------------------------------------------------------------------
// 1. Properties
// ---------------------------------------------------------------------------

KestovaAvatar::KestovaAvatar() = default;
KestovaAvatar::~KestovaAvatar() = default;

#define KESTOVA_AVATAR_SETTER(Name, Type, field) \
  void KestovaAvatar::Name(Type value) {         \
    if (field == value) return;                  \
    field = std::move(value);                    \
    Refresh();                                   \
  }

void KestovaAvatar::UserName(const QString& name) {
  if (mUsername == name) return;
  mUsername = name;
  Refresh();
}
KESTOVA_AVATAR_SETTER(Image, fw::Ref<fw::Picture>, mImage)
KESTOVA_AVATAR_SETTER(Shape, Shapes, mShape)
KESTOVA_AVATAR_SETTER(BorderWidth, int64_t, mBorderWidth)
KESTOVA_AVATAR_SETTER(BackgroundColor, fw::Color, mBackgroundColor)
KESTOVA_AVATAR_SETTER(BackgroundColorHover, fw::Color, mBackgroundColorHover)
KESTOVA_AVATAR_SETTER(BorderColor, fw::Color, mBorderColor)
KESTOVA_AVATAR_SETTER(BorderColorHover, fw::Color, mBorderColorHover)
KESTOVA_AVATAR_SETTER(TextColor, fw::Color, mTextColor)
KESTOVA_AVATAR_SETTER(TextColorHover, fw::Color, mTextColorHover)
KESTOVA_AVATAR_SETTER(HasStatus, bool, mHasStatus)
KESTOVA_AVATAR_SETTER(StatusColor, fw::Color, mStatusColor)
#undef KESTOVA_AVATAR_SETTER

void KestovaAvatar::BorderRadius(double radius) {
  // Clamped against the size of the moment; a later resize does not clamp again.
  const double half = std::min(Width(), Height()) / 2.0;
  radius = std::min(std::max(radius, 0.0), half);
  if (radius == mBorderRadius) return;
  mBorderRadius = radius;
  Refresh();
}

// ---------------------------------------------------------------------------
// 2. Geometry and hit test
// ---------------------------------------------------------------------------

std::pair<fw::Rect, fw::Rect> KestovaAvatar::statusRects(double width, double height) {
  // A dot a fifth of the smaller side, in a ring a tenth of the dot wide,
  // whose outer edge touches the right and bottom edges.
  const double d = 0.2 * std::min(width, height);
  const double q = 0.1 * d;
  return {fw::Rect(width - d - 2 * q, height - d - 2 * q, d + 2 * q, d + 2 * q),
          fw::Rect(width - d - q, height - d - q, d, d)};
}

bool KestovaAvatar::inDrawnRegion(double x, double y) const {
  if (!drawnRegion) return false;
  const int px = int(std::floor(x)), py = int(std::floor(y));
  if (px < 0 || py < 0 || px >= drawnRegion->Width() || py >= drawnRegion->Height()) return false;
  return drawnRegion->RGBSurface()->Pixel(px, py) != kWhite;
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

fw::Ref<fw::Picture> KestovaAvatar::getDiamondFill(double size, double r) const {
  // One pixel per point; the outline carries the screen's resolution.
  const int side = int(size);
  if (side < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(side, side);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(mBackgroundColor);
  g.FillPath(getDiamondPath(size, size, r));
  return picture;
}

fw::Ref<fw::Picture> KestovaAvatar::getDiamondBorder(double size, double r) const {
  const double sf = ScaleFactor();
  const int side = int(size * sf);
  if (side < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(side, side);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(mBorderColor);
  g.PenSize(double(mBorderWidth) * sf);
  g.DrawPath(getDiamondPath(side, side, r * sf));
  return picture;
}

fw::Ref<fw::Picture> KestovaAvatar::getImage(double width, double height) const {
  // The picture covers the box, centred, cropped evenly, clipped to the shape.
  if (!mImage || mImage->Width() < 1 || mImage->Height() < 1) return nullptr;
  const double sf = ScaleFactor();
  const double k = std::max(width / mImage->Width(), height / mImage->Height());
  const double sw = mImage->Width() * k, sh = mImage->Height() * k;
  const int pw = int(sw * sf), ph = int(sh * sf);
  if (pw < 1 || ph < 1) return nullptr;
  auto picture = fw::New<fw::Picture>(pw, ph);
  fw::Graphics& g = picture->Graphics();
  g.DrawPicture(mImage, (width - sw) / 2, (height - sh) / 2, sw, sh, 0, 0, mImage->Width(), mImage->Height());
  if (!Enabled()) {
    g.DrawingColor(fw::Color::RGB(50, 50, 50, 100));
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }
  fw::Ref<fw::Picture> mask = picture->CopyMask();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(kWhite);
  m.FillRectangle(0, 0, m.Width(), m.Height());
  m.DrawingColor(kBlack);
  switch (mShape) {
    case Shapes::Rectangle: m.FillRoundRectangle(0, 0, width, height, mBorderRadius, mBorderRadius); break;
    case Shapes::Oval: m.FillOval(0, 0, width, height); break;
    case Shapes::Diamond: m.FillPath(getDiamondPath(width, height, mBorderRadius)); break;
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
  const double r = mBorderRadius;
  const double size = std::min(W, H);
  const bool disabled = !Enabled();
  const auto pick = [&](fw::Color normal, fw::Color hover, fw::Color grey) {
    if (disabled) return grey;
    return isMouseOver ? hover : normal;
  };

  // The region the hit test reads: white, black where the fill goes.
  drawnRegion = nullptr;
  if (int(W) >= 1 && int(H) >= 1) {
    drawnRegion = fw::New<fw::Picture>(int(W), int(H));
    fw::Graphics& rg = drawnRegion->Graphics();
    rg.DrawingColor(kWhite);
    rg.FillRectangle(0, 0, rg.Width(), rg.Height());
    rg.DrawingColor(kBlack);
  }
  const auto region = [&](const auto& draw) {
    if (drawnRegion) draw(drawnRegion->Graphics());
  };

  // Background.
  g.DrawingColor(pick(mBackgroundColor, mBackgroundColorHover, fw::Color::RGB(150, 150, 150)));
  switch (mShape) {
    case Shapes::Rectangle:
      g.FillRoundRectangle(0, 0, W, H, r, r);
      region([&](fw::Graphics& rg) { rg.FillRoundRectangle(0, 0, W, H, r, r); });
      break;
    case Shapes::Oval:
      g.FillOval(0, 0, W, H);
      region([&](fw::Graphics& rg) { rg.FillOval(0, 0, W, H); });
      break;
    case Shapes::Diamond: {
      if (2 * r > size) return;  // too round to draw: nothing at all
      const fw::Ref<fw::Picture> fill = getDiamondFill(size, r);
      if (fill) {
        const double x = (W - fill->Width()) / 2, y = (H - fill->Height()) / 2;
        g.DrawPicture(fill, x, y);
        region([&](fw::Graphics& rg) { rg.DrawPicture(fill, x, y); });
      }
      break;
    }
  }

  // Content: the picture, or the initials.
  if (mImage && !(isMouseOver && mShowInitialsOnHover)) {
    if (const fw::Ref<fw::Picture> picture = getImage(W, H)) g.DrawPicture(picture, 0, 0);
  } else {
    const double m = 10 * sf;
    double widthBudget = W - m, heightBudget = H - m;
    if (mShape == Shapes::Diamond) {
      widthBudget *= 0.75;
      heightBudget *= 0.75;
    }
    const QString text = KestovaAvatarText::getInitials(mUsername);
    g.FontSize(KestovaAvatarText::getFontSize(text, heightBudget, widthBudget));
    const double tw = g.TextWidth(text), th = g.TextHeight(), a = g.FontAscent();
    g.DrawingColor(pick(mTextColor, mTextColorHover, fw::Color::RGB(100, 100, 100)));
    if (!text.isEmpty()) g.DrawText(text, (W - tw) / 2, a + (H - th) / 2, tw, false);
  }

  // Outline.
  g.PenSize(double(mBorderWidth));
  g.DrawingColor(pick(mBorderColor, mBorderColorHover, fw::Color::RGB(100, 100, 100)));
  switch (mShape) {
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
  if (mHasStatus) {
    const auto [ring, dot] = statusRects(W, H);
    g.DrawingColor(mBorderColor);
    g.FillOval(ring.Left, ring.Top, ring.Width, ring.Height);
    g.DrawingColor(mStatusColor);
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
  if (inside && !isMouseOver) {
    if (!Enabled()) return;
    MouseCursor(fw::System::Cursors::FingerPointer());
    if (fw::DesktopApplication* app = fw::DesktopApplication::Current())
      app->ShowTooltip(mUsername, fw::System::MouseX() + 5, fw::System::MouseY() + 5, true);
    isMouseOver = true;
    Refresh();
    onAvatarMouseEnter();
  } else if (!inside && isMouseOver) {
    leaveHover();
  }
}

void KestovaAvatar::onMouseExit() {
  if (isMouseOver) leaveHover();
}

void KestovaAvatar::leaveHover() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  if (fw::DesktopApplication* app = fw::DesktopApplication::Current()) app->HideTooltip();
  isMouseOver = false;
  Refresh();
  onAvatarMouseExit();
}
