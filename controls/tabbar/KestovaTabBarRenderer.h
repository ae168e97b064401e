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
#include <functional>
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
  // ---- What the looks share -----------------------------------------------------------
  // The built-in colours: the accent (0D6EFD), the dark and light faces
  // (212529, F8F9FA) and black made fully transparent.
  static const fw::Color kAccent;
  static const fw::Color kDarkFace;
  static const fw::Color kLightFace;
  static const fw::Color kClear;
  // The accent lightened by 50, the hover colour of every look.
  static fw::Color hoverAccent();
  static bool isDark();
  // The face of a plain bar in the current appearance (212529 or F8F9FA),
  // and the caption colour that reads on it (F8F9FA or 212529).
  static fw::Color plainFace();
  static fw::Color plainText();
  // The group's colour when it is set, else the fallback.
  static fw::Color pick(const KestovaTabBarStyle::Group& group, fw::Color fallback);
  // Fills g with plainFace (or the style's BackgroundColor) in a rounded
  // rectangle of corner arcs `radius`.
  void paintPlainBackground(fw::Graphics& g, double radius) const;
  // Outlines g in the style's BorderColor (invisible without one) with its
  // BorderWidth and corner arcs `radius`.
  void paintFrameBorder(fw::Graphics& g, double radius) const;

  // One tab as its painter measured it: the state (hover and selected by
  // identity with the bar's items), the effective style (the item's own
  // record replaces the renderer's whole), the caption's size in that font,
  // the icon and close pictures, and how many parts (caption, icon, close
  // button) it shows.
  struct TabContent {
    const KestovaTabBarStyle* style = nullptr;
    bool isHover = false;
    bool isSelected = false;
    double textWidth = 0;
    double textHeight = 0;
    bool hasIcon = false;  // the room is kept even without a representation
    fw::Ref<fw::Picture> icon;
    bool hasClose = false;  // likewise
    fw::Ref<fw::Picture> close;
    int parts = 0;
  };
  // The style's item groups of one state: the fill, the border (or line)
  // and the caption colour; hover wins over selected.
  struct StateGroups {
    const KestovaTabBarStyle::Group& fill;
    const KestovaTabBarStyle::Group& border;
    const KestovaTabBarStyle::Group& text;
  };
  static StateGroups groupsFor(const KestovaTabBarStyle& s, bool isHover, bool isSelected);
  // Makes a tab's close picture for its state.
  using CloseMaker = std::function<fw::Ref<fw::Picture>(const KestovaTabBar&, bool isHover, bool isSelected)>;
  // Measures a tab; `close` (DrawCloseButton when empty) makes its close
  // picture. `wrapped` measures the caption's height as laid out at its own
  // width rather than one line's.
  TabContent measureTab(const KestovaTabBar& bar, KestovaTabBarItem& item, const CloseMaker& close = {},
                        bool wrapped = false) const;
  static void applyFont(fw::Graphics& g, const KestovaTabBarStyle& s);

  // How a row of icon, caption and close button sits in a tab picture.
  struct RowMetrics {
    double inset = 8;              // before the first part and after the last
    double margin = 0;             // kept free right of the caption and the close button
    bool gapsFloorAtZero = false;  // else an empty tab gives up one gap
    double heightCut = 0;          // the picture is the bar's height less this
  };
  // Paints the tab's face in its state and returns the caption colour.
  using FacePainter = std::function<fw::Color(fw::Graphics& g, const TabContent& c)>;
  // A tab laid out as a row: its width from the content (or its WidthType),
  // the face, then the icon, the caption (shortened to fit) and the close
  // button, which writes closeBounds (Nil when it does not fit). Nil for a
  // Nil bar or item, and for a picture under one point high.
  fw::Ref<fw::Picture> paintRowTab(const KestovaTabBar* bar, const ItemRef& item, const RowMetrics& m,
                                   const FacePainter& face, const CloseMaker& close = {}) const;
  // The tab's width by its WidthType, no wider than a picture can be, so
  // that what fits is decided on the width drawn.
  static double fittedWidth(const KestovaTabBar& bar, const KestovaTabBarItem& item, double content);
  // Writes the close rectangle `at` into closeBounds and draws the close
  // picture there when its right edge is within `limit`; else closeBounds
  // becomes Nil.
  static void placeClose(fw::Graphics& g, KestovaTabBarItem& item, const fw::Ref<fw::Picture>& close,
                         const fw::Rect& at, double limit);
  // The outlined face of the base look: the shape filled and bordered in
  // the state's colours (hover over selected over normal); returns the
  // caption colour.
  static fw::Color paintOutlinedFace(fw::Graphics& g, const TabContent& c, const fw::Ref<fw::FigureShape>& shape);
  // The flat face: the style's fill for the state (clear by default) and a
  // line 4 points thick at y (the accent for the selected tab, its lightened
  // form for the hovered one, clear otherwise; the ItemBorderColor groups
  // replace it); returns the caption colour (plainText unless the style's).
  static fw::Color paintFlatFace(fw::Graphics& g, const TabContent& c, double lineY);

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

  // The close picture for a state in the renderer style's colours: a face
  // with corners of a quarter of its side and a cross inset as much, or
  // (round) a disc with the cross inset 4 points.
  fw::Ref<fw::Picture> paintCloseButton(const KestovaTabBar& bar, bool isHover, bool isSelected, bool round) const;
  // Segments of an outline: a line (through single precision) and a
  // quadratic curve with one control point.
  static void addLine(fw::FigureShape& shape, double x1, double y1, double x2, double y2);
  static void addCurve(fw::FigureShape& shape, double x1, double y1, double x2, double y2, double cx, double cy);
  // The overflow picture of the left or right end: the shadow strip, or a
  // button filled whole under a rounded outline (round: a circle 20 points
  // across, its outline ignoring OverflowBorderRadius).
  fw::Ref<fw::Picture> paintOverflow(const KestovaTabBar& bar, bool isHover, bool isPressed, bool left,
                                     bool round) const;

 private:
  void drawArrow(const KestovaTabBar& bar, fw::Graphics& g, bool left) const;
};
