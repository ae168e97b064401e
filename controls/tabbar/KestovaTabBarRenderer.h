#pragma once
// KestovaTabBarRenderer: the strategy that measures and paints a
// KestovaTabBar, and the bar's default look (outlined tabs with curved
// flanks overlapping their neighbours by 10 points, a drop indicator, a
// close button per tab, and fading shadows or scroll buttons where the
// tabs overflow).
//
// The bar calls the virtual operations below on every paint, in a fixed
// order (background; per tab PaintItem and CalculateTabOffsets; the item
// shadow; the overflow pictures; during a drag the drop indicator and its
// offset; the disabled layer; the border last). A subclass replaces any of
// them one by one. A renderer keeps nothing between calls besides IconSize
// and Style, so one object may serve several bars.
//
// Pictures are made at the bar window's scale factor and measured in
// points (their Graphics' Width and Height). A Nil Style paints with the
// default record (a new KestovaTabBarStyle's values).
//
// Sections of the source: the frame (offsets, shadow, background, border,
// disabled layer, drop indicator, tab outline), the tab painter, the close
// button, the chevrons and the overflow pictures.

#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tabbar/KestovaTabBarStyle.h"
#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <optional>

namespace fw {
class FigureShape;
class Graphics;
class Picture;
class ShadowBrush;
}  // namespace fw

class KestovaTabBar;

class KestovaTabBarRenderer : public fw::Object {
 public:
  using ItemRef = fw::Ref<KestovaTabBarItem>;

  // IconSize 16 and a new default style.
  KestovaTabBarRenderer();
  ~KestovaTabBarRenderer() override;

  // Side in points of a tab's icon and of its close button.
  int64_t IconSize = 16;
  // The record the renderer paints with (a tab's own style wins for that
  // tab). Nil paints with the default record.
  fw::Ref<KestovaTabBarStyle> Style;

  // ---- The contract, in slot order --------------------------------------------------
  // Adjusts the drop marker's top-left corner the bar computed (control
  // coordinates before scrolling); Nil draws no marker. Base: (x + 5, y).
  virtual std::optional<fw::Point> CalculateDropIndicatorOffsets(const fw::Point& point,
                                                                 const KestovaTabBar& bar) const;
  // The top-left corner of the tab at index in strip coordinates, given the
  // right edge of the tabs laid out so far as (x, 0). Base: the point
  // itself for index 0, else 10 points to the left.
  virtual fw::Point CalculateTabOffsets(const fw::Point& point, const KestovaTabBar& bar,
                                        const ItemRef& item, int64_t index) const;
  // A tab's close button picture, IconSize square.
  virtual fw::Ref<fw::Picture> DrawCloseButton(const KestovaTabBar& bar, bool isHover,
                                               bool isSelected) const;
  // The shadow every tab casts on the strip; Nil for none.
  virtual fw::Ref<fw::ShadowBrush> ItemShadowBrush() const;
  virtual void PaintBackground(const KestovaTabBar& bar, fw::Graphics& g) const;
  virtual void PaintBorder(const KestovaTabBar& bar, fw::Graphics& g) const;
  virtual void PaintDisabledLayer(const KestovaTabBar& bar, fw::Graphics& g) const;
  // The marker between tabs where a dragged tab would land; Nil for none.
  virtual fw::Ref<fw::Picture> PaintDropIndicator(const KestovaTabBar& bar) const;
  // The picture of one tab in its state (hover over selected over normal,
  // by identity with the bar's HoverItem and SelectedItem); its size is the
  // tab's size; Nil hides the tab. Writes the tab's closeBounds (picture
  // coordinates) when it draws a close button. Nil for a Nil bar or item.
  virtual fw::Ref<fw::Picture> PaintItem(const KestovaTabBar* bar, const ItemRef& item) const;
  // The left (scroll back) and right (scroll on) overflow pictures for the
  // bar's OverflowType; Nil for a type outside 0 to 3.
  virtual fw::Ref<fw::Picture> PaintOverflowLeft(const KestovaTabBar& bar, bool isHover,
                                                 bool isPressed) const;
  virtual fw::Ref<fw::Picture> PaintOverflowRight(const KestovaTabBar& bar, bool isHover,
                                                  bool isPressed) const;

  // ---- Helpers for the painters ------------------------------------------------------
  // The base tab outline for a picture width x height points: closed below
  // the picture, curved flanks inset 10 points, corners of 8.
  fw::Ref<fw::FigureShape> getTabShape(double width, double height) const;
  // A chevron pointing left or right, 6 x 12 points, centred on g in g's
  // drawing colour.
  void drawArrowLeft(const KestovaTabBar& bar, fw::Graphics& g) const;
  void drawArrowRight(const KestovaTabBar& bar, fw::Graphics& g) const;

 protected:
  // Style, or the default record when it is Nil.
  const KestovaTabBarStyle& style() const;
  // A transparent picture of width x height points at the bar's scale
  // factor, its sides kept within what a picture can hold (one point to
  // its largest side).
  static fw::Ref<fw::Picture> newPicture(const KestovaTabBar& bar, double width, double height);
  // The scale factor of the pictures newPicture makes.
  static double pictureScale(const KestovaTabBar& bar);
  // IconSize as painted: 0 to kMaxIconSize points.
  double iconSide() const;
  static constexpr double kMaxIconSize = 1024;
  // The tab's width in points by its WidthType, from the measured content
  // width for Automatic.
  static double tabWidth(const KestovaTabBar& bar, const KestovaTabBarItem& item, double content);

 private:
  fw::Ref<fw::Picture> paintOverflow(const KestovaTabBar& bar, bool isHover, bool isPressed,
                                     bool left) const;
  void drawArrow(const KestovaTabBar& bar, fw::Graphics& g, bool left) const;
};
