// Icon buttons, shared part.
//
// Sections:
//   1. Construction and properties
//   2. Geometry
//   3. Rendering the icon
//   4. Painting
//   5. Pointer and keys (backing button)

#include "foundation/icons/KestovaIconButton.h"

#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"

#include <algorithm>
#include <cmath>
#include <optional>

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaIconButton::KestovaIconButton(Family family) : family_(family) {
  // The parent shows through the rounded-off corners and through the icon.
  Transparent(true);
  // Only a whole press counts (PointerPress); the other gestures pass on.
  Withhold(GestureEvents::PointerDown | GestureEvents::PointerDrag | GestureEvents::PointerUp |
           GestureEvents::PointerDoublePress | GestureEvents::PointerLongPress);
  // Only the Font Awesome button tells its owner that the pointer came and went.
  if (family_ == Family::Standard) Withhold(fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit);
}

KestovaIconButton::~KestovaIconButton() {
  // The parent may outlive this button and keep the backing button a while.
  if (backingButton_) backingButton_->Pressed = nullptr;
}

void KestovaIconButton::BorderRadius(int64_t radius) {
  if (setProperty(borderRadius_, radius)) refreshIcon();
}

void KestovaIconButton::Padding(int64_t padding) {
  if (setProperty(padding_, padding)) refreshIcon();
}

void KestovaIconButton::IconName(const QString& name) {
  if (setProperty(iconName_, name)) refreshIcon();
}

// Both keys set up the backing button on every call, the value held too.
void KestovaIconButton::Default(bool on) {
  default_ = on;
  if (family_ == Family::FontAwesome) setupBackingButton();
  else if (backingButton_) backingButton_->Default(on);
}

void KestovaIconButton::Cancel(bool on) {
  cancel_ = on;
  if (family_ == Family::FontAwesome) setupBackingButton();
  else if (backingButton_) backingButton_->Cancel(on);
}

// ---------------------------------------------------------------------------
// 2. Geometry
// ---------------------------------------------------------------------------

std::optional<fw::Size> KestovaIconButton::IconSize(double width, double height, int64_t padding) {
  const double w = width - double(padding), h = height - double(padding);
  if (!(w >= 1 && h >= 1)) return std::nullopt;
  // A negative padding grows the icon past the tile; twice its larger side
  // is as far as that can usefully go, and bounds the picture rendered.
  const double limit = 2 * std::max(width, height);
  return fw::Size(std::min(w, limit), std::min(h, limit));
}

fw::Rect KestovaIconButton::iconRect(double width, double height) const {
  // Centred by the icon's own size in points, never closer than half the
  // padding to the top-left; stretched over the tile less the padding (as
  // IconSize bounds it). Empty when there is no room for an icon.
  const std::optional<fw::Size> size = IconSize(width, height, padding_);
  if (!size) return fw::Rect();
  const double halfW = (width - size->Width) / 2, halfH = (height - size->Height) / 2;
  const double iconW = icon_ ? icon_->Width() / renderedScale_ : 0;
  const double iconH = icon_ ? icon_->Height() / renderedScale_ : 0;
  return fw::Rect(std::max((width - iconW) / 2, halfW), std::max((height - iconH) / 2, halfH), size->Width,
                  size->Height);
}

// ---------------------------------------------------------------------------
// 3. Rendering the icon
// ---------------------------------------------------------------------------

void KestovaIconButton::renderIconPicture() {
  // White: the icon only serves to cut the tile (see painting).
  const auto white = fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255));
  const double scale = iconScale() > 0 ? iconScale() : 1;
  const std::optional<fw::Size> size = IconSize(Width(), Height(), padding_);
  // No room for an icon: the tile shows alone (the store would otherwise
  // take a side under 1 for its default size).
  fw::Ref<fw::Picture> drawn = size ? renderFromStore(white, size->Width * scale, size->Height * scale) : nullptr;
  // A drawing that failed (too large for a picture, a renderer error) is no
  // reason to lose the icon on screen; only a store without the icon clears it.
  if (size && !drawn && !storeLacksIcon()) return;
  icon_ = std::move(drawn);
  renderedScale_ = scale;
}

void KestovaIconButton::renderIcon() {
  renderIconPicture();
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaIconButton::refreshIcon() {
  if (iconName_.isEmpty()) return;
  try {
    QPointer<KestovaIconButton> self(this);
    KestovaSVG::Initialize([self] {
      if (self) self->renderIcon();
    });
  } catch (const fw::RuntimeException&) {
    // A name the store lacks, a size it rejects, a failing drawing: the
    // button goes on showing what it showed.
  }
}

void KestovaIconButton::onResized() {
  // Raised inside the paint at the new size, which the cached tile already
  // follows; the Font Awesome button renders its icon again after it.
  if (family_ == Family::Standard || iconName_.isEmpty()) return;
  QPointer<KestovaIconButton> self(this);
  AfterPaint([self] {
    if (!self) return;
    try {
      self->renderIcon();
    } catch (const fw::RuntimeException&) {
    }
  });
}

void KestovaIconButton::onScaleFactorChanged(double) { refreshIcon(); }

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaIconButton::onControlPaint(fw::Graphics& g) {
  if (family_ == Family::FontAwesome && !icon_ && !iconName_.isEmpty() &&
      IconSize(Width(), Height(), padding_)) {
    // The icon is a cache too: a paint finds it empty before any rendering
    // (a name set before the icon store was ready) and fills it.
    try {
      renderIconPicture();
      picture_.Drop();
    } catch (const fw::RuntimeException&) {
      // Painting goes on without the icon.
    }
  }
  const double w = std::trunc(g.Width()), h = std::trunc(g.Height());
  if (w < 1 || h < 1) return;
  const fw::Ref<fw::Picture>& tile = picture_.Get(*this, [&](fw::Graphics& pg) { drawTile(pg, w, h); });
  if (tile) g.DrawPicture(tile, 0, 0);
}

void KestovaIconButton::drawTile(fw::Graphics& g, double w, double h) {
  const std::optional<fw::Point> scale = fw::Point(g.ScaleX(), g.ScaleY());

  // The tile in its colour of the moment.
  fw::Ref<fw::Picture> tile = BitmapForCaching(w, h, scale, this);
  fw::Graphics& tg = tile->Graphics();
  fw::Color colour = fw::Color::RGB(255, 255, 255);
  if (backgroundColor_) colour = backgroundColor_->Value();
  if (isHover_ && backgroundColorHover_) colour = backgroundColorHover_->Value();
  tg.DrawingColor(colour);
  tg.FillRectangle(0, 0, w, h);

  // The mask: black keeps the tile, white cuts it away; the rounded
  // rectangle keeps the tile and the white icon cuts its shape out of it.
  fw::Ref<fw::Picture> mask = BitmapForCaching(w, h, scale, this);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, 0, w, h);
  mg.DrawingColor(fw::Color::RGB(0, 0, 0));
  mg.FillRoundRectangle(0, 0, w, h, double(borderRadius_), double(borderRadius_));
  const fw::Rect r = iconRect(w, h);
  if (icon_ && r.Width > 0) {
    mg.DrawPicture(icon_, r.Left, r.Top, r.Width, r.Height, 0, 0, icon_->Width(), icon_->Height());
  }
  tile->ApplyMask(mask);
  g.DrawPicture(tile, 0, 0);
}

// ---------------------------------------------------------------------------
// 5. Pointer and keys (backing button)
// ---------------------------------------------------------------------------

void KestovaIconButton::onMouseEnter() {
  MouseCursor(fw::System::Cursors::FingerPointer());
  hover(true);
  if (!Withholds(fw::ControlEvents::MouseEnter)) MouseEnter();
}

void KestovaIconButton::onMouseExit() {
  MouseCursor(fw::System::Cursors::StandardPointer());
  hover(false);
  if (!Withholds(fw::ControlEvents::MouseExit)) MouseExit();
}

void KestovaIconButton::hover(bool on) {
  if (on == isHover_) return;
  isHover_ = on;
  // Only a hover colour changes what is drawn.
  if (backgroundColorHover_) invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaIconButton::onPointerPress(fw::Point&, MouseButtons) {
  if (!Enabled()) return;  // a disabled button raises nothing
  onPressed();
}

void KestovaIconButton::onControlOpening() {
  if (family_ == Family::FontAwesome) setupBackingButton();
  else if (!backingButton_) createBackingButton();
  Opening();
}

void KestovaIconButton::onClosing() {
  if (backingButton_) {
    backingButton_->Pressed = nullptr;
    backingButton_->Close();
  }
  Closing();
}

void KestovaIconButton::setupBackingButton() {
  if (!backingButton_ && (default_ || cancel_)) {
    createBackingButton();
  } else if (backingButton_ && !default_ && !cancel_) {
    closeBackingButton();
  } else if (backingButton_) {
    backingButton_->Default(default_);
    backingButton_->Cancel(cancel_);
  }
}

void KestovaIconButton::createBackingButton() {
  // Not placed yet: the opening sets it up.
  fw::ControlParent* parent = Parent();
  if (!parent || !Window()) return;
  auto* button = new fw::DesktopButton();
  button->Default(default_);
  button->Cancel(cancel_);
  button->Enabled(true);
  // Only the window's Return and Escape reach it: it is never seen, so it
  // is no Tab stop either.
  button->AllowFocus(false);
  button->Caption(QStringLiteral("Backing Button for ") + Name());
  // Wholly outside the parent's area, so it is never seen.
  button->Left(-10);
  button->Top(-10);
  button->Width(10);
  button->Height(10);
  button->Pressed = [this] { onBackingButtonPressed(); };
  parent->AddControl(button);  // the parent owns it from here on
  backingButton_ = button;
}

void KestovaIconButton::closeBackingButton() {
  if (!backingButton_) return;
  backingButton_->Pressed = nullptr;
  backingButton_->Close();
  backingButton_ = nullptr;
}

void KestovaIconButton::onBackingButtonPressed() {
  if (!Enabled()) return;  // a disabled button raises nothing
  onPressed();
}
