#pragma once
// KestovaIconButton: what the four icon buttons (Font Awesome, Bootstrap
// Icons, Lineicons, Material) share. An icon button shows one icon of its
// store as a see-through shape cut out of a coloured tile with rounded
// corners; the tile takes BackgroundColorHover and the pointer becomes a
// pointing hand while the mouse is over it, and a click raises Pressed.
//
// Keyboard: the button takes no keys itself. With Default on, the window's
// Return (and Enter) raises Pressed; with Cancel on, Escape does. A hidden
// push button placed just outside the parent's area answers those keys for
// it; it takes no focus, so Tab never lands on it. A disabled button raises
// Pressed neither from the pointer nor from the keys.
//
// The icon is rendered in white, at the control's size less Padding times
// the window's scale factor, so it is sharp on high-resolution screens, and
// kept until one of its inputs changes; an icon that cannot be drawn anew
// (a picture too large, a failed drawing) leaves the one shown before.
// Whatever number Padding holds, each side of the icon stays within 1 point
// and twice the tile's larger side, so no value makes the button allocate a
// huge picture; a tile that Padding leaves less than 1 point of shows no
// icon. The tile with the icon cut out is a
// cached picture, composed again only when a property, the icon, the hover
// colour, the size or the scale factor changed.

#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace fw {
class ColorGroup;
class DesktopButton;
class Graphics;
class Picture;
}  // namespace fw

class KestovaIconButton : public KestovaUIControl {
 public:
  ~KestovaIconButton() override;

  // ---- Properties ---------------------------------------------------------------
  // Nil: the tile is opaque white.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> color) { setProperty(backgroundColor_, std::move(color)); }
  // Nil: under the mouse the tile keeps its normal colour.
  const fw::Ref<fw::ColorGroup>& BackgroundColorHover() const { return backgroundColorHover_; }
  void BackgroundColorHover(fw::Ref<fw::ColorGroup> color) {
    setProperty(backgroundColorHover_, std::move(color));
  }
  // Corner diameter of the tile in points; 0 gives square corners.
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t radius);
  // Taken off the tile's width and height once (half on each side) to give
  // the icon's size, in points (see IconSize).
  int64_t Padding() const { return padding_; }
  void Padding(int64_t padding);
  QString IconName() const { return iconName_; }
  void IconName(const QString& name);
  // Whether Return (Default) or Escape (Cancel) in the window press the button.
  bool Default() const { return default_; }
  void Default(bool on);
  bool Cancel() const { return cancel_; }
  void Cancel(bool on);

  // ---- Events -----------------------------------------------------------------
  // Opening and Closing are the control's own (DesktopUIControl).
  fw::Event<void()> Pressed;

  // The icon's size in points in a tile of width x height points: the tile
  // less Padding, each side at most twice the tile's larger side; nothing
  // when a side is under 1 point (no icon is drawn then).
  static std::optional<fw::Size> IconSize(double width, double height, int64_t padding);

 protected:
  // How a family member differs from the others.
  enum class Family {
    // The backing button exists only while Default or Cancel is on; a new
    // size renders the icon again; a paint without an icon renders it first;
    // MouseEnter and MouseExit are raised.
    FontAwesome,
    // The backing button is made at opening and kept; a new size only
    // repaints; a paint without an icon shows the tile alone; the pointer's
    // entering and leaving raise nothing.
    Standard,
  };

  explicit KestovaIconButton(Family family);

  // The icon from the store, tinted with the colour, at width x height
  // pixels; Nil when it cannot be drawn (the button then keeps the icon it
  // has) or the store has none (storeLacksIcon). Failures propagate.
  virtual fw::Ref<fw::Picture> renderFromStore(const fw::Ref<fw::ColorGroup>& color, double width,
                                               double height) = 0;
  // Whether a Nil from renderFromStore means the store has no such icon, so
  // that the button shows the tile alone.
  virtual bool storeLacksIcon() const { return false; }
  // Device pixels per point of the icon (the window's scale factor).
  virtual double iconScale() const { return ScaleFactor(); }
  // The icon as last rendered (Nil when none).
  const fw::Ref<fw::Picture>& iconPicture() const { return icon_; }

  // Renders the icon again when there is a name; failures are dropped and
  // leave the icon as it was. For the setters of the subclasses.
  void refreshIcon();

  // ---- Framework and gesture events, taken over --------------------------------
  void onControlOpening() override;
  void onClosing() override;
  void onControlPaint(fw::Graphics& g) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  void onResized() override;
  void onScaleFactorChanged(double factor) override;

  virtual void onPressed() { Pressed(); }

 private:
  // Where the icon goes in a tile of width x height points.
  fw::Rect iconRect(double width, double height) const;
  // Steps of the rendering: the store's white icon at the current size.
  void renderIconPicture();
  // The tile with the icon cut out, in points.
  void drawTile(fw::Graphics& g, double width, double height);
  void hover(bool on);
  void renderIcon();
  void setupBackingButton();
  void createBackingButton();
  void closeBackingButton();
  void onBackingButtonPressed();

  const Family family_;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  fw::Ref<fw::ColorGroup> backgroundColorHover_;
  int64_t borderRadius_ = 0;
  int64_t padding_ = 0;
  QString iconName_;
  bool default_ = false;
  bool cancel_ = false;

  fw::Ref<fw::Picture> icon_;
  double renderedScale_ = 1;  // pixels per point of icon
  bool isHover_ = false;
  QPointer<fw::DesktopButton> backingButton_;  // owned by the parent it is placed on
  KestovaSuite::PictureCache picture_;
};
