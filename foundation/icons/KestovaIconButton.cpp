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

KestovaIconButton::KestovaIconButton(Family family) : family(family) {
  // The parent shows through the rounded-off corners and through the icon.
  Transparent(true);
}

KestovaIconButton::~KestovaIconButton() {
  // The parent may outlive this button and keep the backing button a while.
  if (backingButton) backingButton->Pressed = nullptr;
}

void KestovaIconButton::BackgroundColor(fw::Ref<fw::ColorGroup> color) {
  if (color == mBackgroundColor) return;
  mBackgroundColor = std::move(color);
  Refresh();
}

void KestovaIconButton::BackgroundColorHover(fw::Ref<fw::ColorGroup> color) {
  if (color == mBackgroundColorHover) return;
  mBackgroundColorHover = std::move(color);
  Refresh();
}

void KestovaIconButton::BorderRadius(int64_t radius) {
  if (radius == mBorderRadius) return;
  mBorderRadius = radius;
  refreshIcon();
}

void KestovaIconButton::Padding(int64_t padding) {
  if (padding == mPadding) return;
  mPadding = padding;
  refreshIcon();
}

void KestovaIconButton::IconName(const QString& name) {
  if (name == mIconName) return;
  mIconName = name;
  refreshIcon();
}

void KestovaIconButton::Default(bool on) {
  if (on == mDefault) return;
  mDefault = on;
  if (family == Family::FontAwesome) setupBackingButton();
  else if (backingButton) backingButton->Default(on);
}

void KestovaIconButton::Cancel(bool on) {
  if (on == mCancel) return;
  mCancel = on;
  if (family == Family::FontAwesome) setupBackingButton();
  else if (backingButton) backingButton->Cancel(on);
}

// ---------------------------------------------------------------------------
// 2. Geometry
// ---------------------------------------------------------------------------

fw::Rect KestovaIconButton::iconRect(double width, double height) const {
  // Centred by the icon's own size in points, never closer than half the
  // padding to the top-left; stretched over the tile less the padding.
  const double half = double(mPadding) / 2;
  const double iconW = icon ? icon->Width() / renderedScale : 0;
  const double iconH = icon ? icon->Height() / renderedScale : 0;
  return fw::Rect(std::max((width - iconW) / 2, half), std::max((height - iconH) / 2, half),
                  width - double(mPadding), height - double(mPadding));
}

// ---------------------------------------------------------------------------
// 3. Rendering the icon
// ---------------------------------------------------------------------------

void KestovaIconButton::renderIconPicture() {
  // White: the icon only serves to cut the tile (see painting).
  const auto white = fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255));
  const double scale = iconScale() > 0 ? iconScale() : 1;
  icon = renderFromStore(white, (Width() - double(mPadding)) * scale, (Height() - double(mPadding)) * scale);
  renderedScale = scale;
}

void KestovaIconButton::renderIcon() {
  renderIconPicture();
  Refresh();
}

void KestovaIconButton::refreshIcon() {
  if (mIconName.isEmpty()) return;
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
  if (family == Family::Standard) {
    Refresh();
    return;
  }
  if (mIconName.isEmpty()) return;
  try {
    renderIcon();
  } catch (const fw::RuntimeException&) {
  }
}

void KestovaIconButton::onScaleFactorChanged(double) { refreshIcon(); }

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

void KestovaIconButton::onControlPaint(fw::Graphics& g) {
  if (family == Family::FontAwesome && !icon && !mIconName.isEmpty()) {
    try {
      renderIconPicture();
    } catch (const fw::RuntimeException&) {
      // Painting goes on without the icon.
    }
  }
  const double w = std::trunc(g.Width()), h = std::trunc(g.Height());
  if (w < 1 || h < 1) return;
  const std::optional<fw::Point> scale = fw::Point(g.ScaleX(), g.ScaleY());

  // The tile in its colour of the moment.
  fw::Ref<fw::Picture> tile = BitmapForCaching(w, h, scale, this);
  fw::Graphics& tg = tile->Graphics();
  fw::Color colour = fw::Color::RGB(255, 255, 255);
  if (mBackgroundColor) colour = mBackgroundColor->Value();
  if (isHover && mBackgroundColorHover) colour = mBackgroundColorHover->Value();
  tg.DrawingColor(colour);
  tg.FillRectangle(0, 0, w, h);

  // The mask: black keeps the tile, white cuts it away; the rounded
  // rectangle keeps the tile and the white icon cuts its shape out of it.
  fw::Ref<fw::Picture> mask = BitmapForCaching(w, h, scale, this);
  fw::Graphics& mg = mask->Graphics();
  mg.DrawingColor(fw::Color::RGB(255, 255, 255));
  mg.FillRectangle(0, 0, w, h);
  mg.DrawingColor(fw::Color::RGB(0, 0, 0));
  mg.FillRoundRectangle(0, 0, w, h, double(mBorderRadius), double(mBorderRadius));
  if (icon) {
    const fw::Rect r = iconRect(w, h);
    mg.DrawPicture(icon, r.Left, r.Top, r.Width, r.Height, 0, 0, icon->Width(), icon->Height());
  }
  tile->ApplyMask(mask);
  g.DrawPicture(tile, 0, 0);
}

// ---------------------------------------------------------------------------
// 5. Pointer and keys (backing button)
// ---------------------------------------------------------------------------

void KestovaIconButton::onMouseEnter() {
  isHover = true;
  MouseCursor(fw::System::Cursors::FingerPointer());
  Refresh();
  if (family == Family::FontAwesome) MouseEnter();
}

void KestovaIconButton::onMouseExit() {
  isHover = false;
  MouseCursor(fw::System::Cursors::StandardPointer());
  Refresh();
  if (family == Family::FontAwesome) MouseExit();
}

void KestovaIconButton::onPointerPress(fw::Point&, MouseButtons) {
  if (!Enabled()) return;  // a disabled button raises nothing
  onPressed();
}

void KestovaIconButton::onControlOpening() {
  if (family == Family::FontAwesome) setupBackingButton();
  else if (!backingButton) createBackingButton();
  Opening();
}

void KestovaIconButton::onClosing() {
  if (backingButton) {
    backingButton->Pressed = nullptr;
    backingButton->Close();
  }
  Closing();
}

void KestovaIconButton::setupBackingButton() {
  if (!backingButton && (mDefault || mCancel)) {
    createBackingButton();
  } else if (backingButton && !mDefault && !mCancel) {
    closeBackingButton();
  } else if (backingButton) {
    backingButton->Default(mDefault);
    backingButton->Cancel(mCancel);
  }
}

void KestovaIconButton::createBackingButton() {
  // Not placed yet: the opening sets it up.
  fw::ControlParent* parent = Parent();
  if (!parent || !Window()) return;
  auto* button = new fw::DesktopButton();
  button->Default(mDefault);
  button->Cancel(mCancel);
  button->Enabled(true);
  button->Caption(QStringLiteral("Backing Button for ") + Name());
  // Wholly outside the parent's area, so it is never seen.
  button->Left(-10);
  button->Top(-10);
  button->Width(10);
  button->Height(10);
  button->Pressed = [this] { onBackingButtonPressed(); };
  parent->AddControl(button);  // the parent owns it from here on
  backingButton = button;
}

void KestovaIconButton::closeBackingButton() {
  if (!backingButton) return;
  backingButton->Pressed = nullptr;
  backingButton->Close();
  backingButton = nullptr;
}

void KestovaIconButton::onBackingButtonPressed() {
  if (!Enabled()) return;  // a disabled button raises nothing
  onPressed();
}
