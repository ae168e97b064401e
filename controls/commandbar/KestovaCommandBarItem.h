#pragma once
// The items of a command bar: plain objects that the bar lays out, draws
// and hit-tests. KestovaCommandBarButton is a square icon button with a
// tooltip (also its row text in the bar's menus), an optional pop-up menu of
// its own, an on/off Value and optional custom colours; it draws its own
// face (toPicture). KestovaCommandBarSpacer is an empty gap, fixed,
// flexible or a percentage of the bar's height.
//
// An item refers weakly to the bar that took it in (parent_): a property
// change asks that bar to lay out or redraw, and an item that outlives its
// bar just stops asking. Setting an item's Value or Visible raises no event
// of the bar; the bar raises those for user actions only.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace fw {
class DesktopMenuItem;
class Picture;
}  // namespace fw

class KestovaCommandBar;

class KestovaCommandBarItem : public KestovaSuite::ItemKit {
 public:
  KestovaCommandBarItem();
  ~KestovaCommandBarItem() override;

  // Where the bar last laid the item out, in the bar's points; none while
  // the item is on no bar, hidden or in the overflow menu.
  std::optional<fw::Rect> bounds() const;

  // Whether the item takes part in the bar's layout.
  bool Visible() const { return visible_; }
  void Visible(bool on);

  // The program's picture the item draws (a button's icon); Nil for none.
  // The bar lists them at every change of its layout: a virtual call, not
  // a cast per item.
  virtual const fw::Picture* heldIcon() const { return nullptr; }

  // Free for the host; the bar never reads it.
  fw::Variant Tag;
  // The bar that took the item in; Nil when none (or when it is gone).
  QPointer<KestovaCommandBar> parent_;

 protected:
  // Asks the owning bar, if any, to lay out again or to redraw.
  void changed(KestovaSuite::Dirty what) const;
  // A property of the face changed: the bar redraws.
  void report(const char*) override { changed(KestovaSuite::Dirty::Picture); }

  // The picture last prepared for the item.
  fw::Ref<fw::Picture> cached_;

 private:
  bool visible_ = true;
};

class KestovaCommandBarButton : public KestovaCommandBarItem {
 public:
  // Any argument may be Nil or empty.
  KestovaCommandBarButton(fw::Ref<fw::Picture> icon, const QString& tooltip, fw::Ref<fw::DesktopMenuItem> menu);
  ~KestovaCommandBarButton() override;

  // ---- Properties -----------------------------------------------------------------
  // The six custom colours apply while UseCustomColors is on.
  fw::Color ForegroundActiveColor() const { return foregroundActiveColor_; }
  void ForegroundActiveColor(fw::Color c) { setProperty(foregroundActiveColor_, c); }
  fw::Color ForegroundColor() const { return foregroundColor_; }
  void ForegroundColor(fw::Color c) { setProperty(foregroundColor_, c); }
  fw::Color ForegroundHoverColor() const { return foregroundHoverColor_; }
  void ForegroundHoverColor(fw::Color c) { setProperty(foregroundHoverColor_, c); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> icon) { setProperty(icon_, std::move(icon)); }
  // True: the icon is drawn in one colour, the state's foreground; False:
  // in its own colours.
  bool IconShift() const { return iconShift_; }
  void IconShift(bool on) { setProperty(iconShift_, on); }
  fw::Color IndicatorActiveColor() const { return indicatorActiveColor_; }
  void IndicatorActiveColor(fw::Color c) { setProperty(indicatorActiveColor_, c); }
  fw::Color IndicatorColor() const { return indicatorColor_; }
  void IndicatorColor(fw::Color c) { setProperty(indicatorColor_, c); }
  fw::Color TickColor() const { return tickColor_; }
  void TickColor(fw::Color c) { setProperty(tickColor_, c); }
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool on) { setProperty(useCustomColors_, on); }
  // The on/off (selected) state.
  bool Value() const { return value_; }
  void Value(bool on) { setProperty(value_, on); }

  // The button's own pop-up menu (Nil for none) and its tooltip, which is
  // also its row text in the bar's menus. Plain fields.
  fw::Ref<fw::DesktopMenuItem> Menu;
  QString Tooltip;

  // ---- Face -------------------------------------------------------------------------
  // The button's face, trunc(size * scale) pixels square: an indicator strip
  // along the left edge while selected or pressed, the icon centred (tinted
  // or in its own colours) and, for a button with a menu, a tick in the
  // lower right corner. asMenuIcon asks for the small icon of a menu row (no
  // strip, no tick). Nil for a size of 0 or less, NaN, or a face wider than
  // a picture can be.
  virtual fw::Ref<fw::Picture> toPicture(double size, double scale, bool hovered, bool pressed, bool asMenuIcon);
  const fw::Picture* heldIcon() const override { return icon_.get(); }

 private:
  fw::Ref<fw::Picture> drawMenuTick(double scale) const;

  fw::Color foregroundActiveColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color foregroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color foregroundHoverColor_ = fw::Color::RGB(0, 0, 0);
  fw::Ref<fw::Picture> icon_;
  bool iconShift_ = true;
  fw::Color indicatorActiveColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color indicatorColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color tickColor_ = fw::Color::RGB(0, 0, 0);
  bool useCustomColors_ = false;
  bool value_ = false;
};

class KestovaCommandBarSpacer : public KestovaCommandBarItem {
 public:
  // How the spacer's length is found: Size times the scale factor, an equal
  // share of what the other items leave (less one point), or Size percent of
  // the bar's height times the scale factor.
  enum class Types : int64_t { Fixed = 0, Flexible = 1, Percentage = 2 };

  KestovaCommandBarSpacer();  // flexible
  KestovaCommandBarSpacer(double size, Types type);
  ~KestovaCommandBarSpacer() override;

  double Size() const { return size_; }
  void Size(double size);
  Types Type() const { return type_; }
  void Type(Types type);

 private:
  double size_ = 0;
  Types type_ = Types::Flexible;
};
