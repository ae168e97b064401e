#pragma once
// KestovaTabBarItem: one tab of a KestovaTabBar: its caption, icon, close
// button, an optional style of its own, the rule for its width, a free tag
// and a tooltip. A change of a visible property repaints the bar that holds
// the tab; a tab on no bar (or whose bar is gone) only stores.
//
// The bar's layout writes image, bounds and closeBounds (strip
// coordinates) on every layout; the renderer's PaintItem writes closeBounds
// in the tab picture's coordinates first. Hit tests read them.

#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace fw {
class Picture;
}  // namespace fw

class KestovaTabBar;
class KestovaTabBarStyle;

class KestovaTabBarItem : public KestovaSuite::ItemKit {
 public:
  // How the tab's width is decided. Any other value counts as Automatic.
  enum class WidthTypes : int64_t {
    Automatic = 0,  // as wide as its content
    Fixed = 1,      // Width points, at least 50
    Percent = 2,    // Width percent of the bar's width, at least 50 points
    Auto = Automatic,
    Percentage = Percent,
  };

  KestovaTabBarItem();
  explicit KestovaTabBarItem(fw::Ref<fw::Picture> icon);
  KestovaTabBarItem(const QString& text, fw::Ref<fw::Picture> icon);
  ~KestovaTabBarItem() override;

  // ---- Properties (each change repaints the bar holding the tab) ------------------
  bool HasCloseButton() const { return hasCloseButton_; }
  void HasCloseButton(bool v) { setProperty(hasCloseButton_, v); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setProperty(icon_, std::move(v)); }
  // Nil: the renderer's style.
  const fw::Ref<KestovaTabBarStyle>& Style() const { return style_; }
  void Style(fw::Ref<KestovaTabBarStyle> v) { setProperty(style_, std::move(v)); }
  const QString& Text() const { return text_; }
  void Text(const QString& v) { setProperty(text_, v); }
  // Points (Fixed) or percent of the bar's width (Percent); kept as given.
  int64_t Width() const { return width_; }
  void Width(int64_t v) { setProperty(width_, v); }
  // Kept as given, any integer.
  WidthTypes WidthType() const { return widthType_; }
  void WidthType(WidthTypes v) { setProperty(widthType_, v); }

  // ---- Plain fields (assigning them repaints nothing) ------------------------------
  fw::Variant Tag;
  // Shown as the bar's tooltip while the pointer is over the tab.
  QString Tooltip;

  // ---- Layout, written by the bar's layout and its renderer -------------------------
  // The tab's rectangle in strip coordinates; Nil before the tab was laid
  // out or while its renderer gives no picture.
  std::optional<fw::Rect> bounds;
  // The close button's rectangle (strip coordinates after the layout).
  std::optional<fw::Rect> closeBounds;
  // The tab's picture at the last layout.
  fw::Ref<fw::Picture> image;
  // The bar holding the tab; set by its Add and AddAt, cleared by its
  // Remove and RemoveAt. Nil when the bar is gone.
  QPointer<KestovaTabBar> parent_;

 private:
  // Asks the bar for a repaint.
  void report(const char* key) override;

  bool hasCloseButton_ = false;
  fw::Ref<fw::Picture> icon_;
  fw::Ref<KestovaTabBarStyle> style_;
  QString text_;
  int64_t width_ = 0;
  WidthTypes widthType_ = WidthTypes::Automatic;
};
