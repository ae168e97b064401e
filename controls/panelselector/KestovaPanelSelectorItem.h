#pragma once
// KestovaPanelSelectorItem: one tile of a KestovaPanelSelector: an icon, a
// one-line title and a wrapped description in one centred column over a
// rounded panel, an optional background picture placed in one of four
// modes, colours for its three states (default, hovered, selected) and the
// rule for its length along the strip.
//
// The tile refers weakly to the selector that holds it (parent_): a property
// change drops the tile's cached picture and, while that selector exists,
// rebuilds and repaints it at once. A tile on no selector only stores.
// Setters return at once on an unchanged value; DescriptionColorDefault only
// stores (it shows when the tile is next drawn for another reason).
//
// Drawing (draw) is asked for by the selector's strip layout only; the
// selector's owner may take over the background, icon, title or description
// through the selector's events.

#include "controls/panelselector/KestovaPanelSelector.h"
#include "foundation/base/KestovaItemKit.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace fw {
class Graphics;
}  // namespace fw

class KestovaPanelSelectorItem : public KestovaSuite::ItemKit {
 public:
  using ColorRef = fw::Ref<fw::ColorGroup>;
  using PictureRef = fw::Ref<fw::Picture>;

  // How the background picture is placed.
  enum class BackgroundModes : int64_t {
    Center = 0,    // fitted inside, proportions kept, centred
    Cover = 1,     // covers the tile, proportions kept, centred
    Stretch = 2,   // to the tile's width and height
    Unscaled = 3,  // at its own size from the top-left corner
  };
  // How the tile's length along the strip is found.
  enum class Sizes : int64_t {
    Default = 0,     // the share the strip offers every tile
    Fixed = 1,       // SizeValue points
    Percentage = 2,  // SizeValue per cent of the selector's width (height when vertical)
  };

  KestovaPanelSelectorItem();
  // Stored as given, without invalidating.
  KestovaPanelSelectorItem(PictureRef icon, const QString& title, const QString& description);
  // Through the setters.
  KestovaPanelSelectorItem(const QString& title, const QString& description);
  ~KestovaPanelSelectorItem() override;

  // ---- Properties ------------------------------------------------------------------
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v); }
  const QString& Description() const { return description_; }
  void Description(const QString& v) { setProperty(description_, v); }
  const PictureRef& Icon() const { return image_; }
  void Icon(PictureRef v) { setProperty(image_, std::move(v)); }
  // Side of the square the icon is drawn into; 0 or less: the icon's longer side.
  int64_t IconSize() const { return imageSize_; }
  void IconSize(int64_t v) { setProperty(imageSize_, v); }
  // Setting a picture also records its size, which the placement scales from.
  const PictureRef& BackgroundImage() const { return backgroundImage_; }
  void BackgroundImage(PictureRef v);
  // The background picture's size when it was set (kept when set to Nil).
  fw::Size BackgroundOriginalSize() const { return backgroundOriginalSize_; }
  // Kept as given; a value outside the four modes draws no picture.
  BackgroundModes BackgroundImageMode() const { return backgroundImageMode_; }
  void BackgroundImageMode(BackgroundModes v) { setProperty(backgroundImageMode_, v); }
  Sizes SizeType() const { return sizeType_; }
  void SizeType(Sizes v) { setProperty(sizeType_, v); }
  // A whole number read by Fixed and Percentage ("75"); the number the text
  // starts with, 0 when none.
  const QString& SizeValue() const { return sizeValue_; }
  void SizeValue(const QString& v) { setProperty(sizeValue_, v); }

  // Colours of the three states; Nil leaves the choice to the selector.
  const ColorRef& BackgroundColorDefault() const { return backgroundColorDefault_; }
  void BackgroundColorDefault(ColorRef v) { setProperty(backgroundColorDefault_, std::move(v)); }
  const ColorRef& BackgroundColorHovered() const { return backgroundColorHovered_; }
  void BackgroundColorHovered(ColorRef v) { setProperty(backgroundColorHovered_, std::move(v)); }
  const ColorRef& BackgroundColorSelected() const { return backgroundColorSelected_; }
  void BackgroundColorSelected(ColorRef v) { setProperty(backgroundColorSelected_, std::move(v)); }
  const ColorRef& TitleColorDefault() const { return titleColorDefault_; }
  void TitleColorDefault(ColorRef v) { setProperty(titleColorDefault_, std::move(v)); }
  const ColorRef& TitleColorHovered() const { return titleColorHovered_; }
  void TitleColorHovered(ColorRef v) { setProperty(titleColorHovered_, std::move(v)); }
  const ColorRef& TitleColorSelected() const { return titleColorSelected_; }
  void TitleColorSelected(ColorRef v) { setProperty(titleColorSelected_, std::move(v)); }
  // Only stores: the tile is not drawn again for it.
  const ColorRef& DescriptionColorDefault() const { return descriptionColorDefault_; }
  void DescriptionColorDefault(ColorRef v) { descriptionColorDefault_ = std::move(v); }
  const ColorRef& DescriptionColorHovered() const { return descriptionColorHovered_; }
  void DescriptionColorHovered(ColorRef v) { setProperty(descriptionColorHovered_, std::move(v)); }
  const ColorRef& DescriptionColorSelected() const { return descriptionColorSelected_; }
  void DescriptionColorSelected(ColorRef v) { setProperty(descriptionColorSelected_, std::move(v)); }

  // ---- Fields the tile never reads ------------------------------------------------------
  fw::Variant Tag;
  // Shown by the selector while the pointer is on the tile.
  QString Tooltip;

  // ---- Shared with the selector ------------------------------------------------------------
  // The selector holding the tile: set by its Add and AddAt, cleared by its
  // RemoveAt (RemoveAll leaves it); Nil once that selector is gone.
  QPointer<KestovaPanelSelector> parent_;
  // The tile's picture at the selector's scale factor; Nil: draw again.
  PictureRef display;
  // The tile's rectangle in the strip, in points; none until laid out.
  std::optional<fw::Rect> bounds;
  // Drops the picture and counts the drop: the strip's layout tells by the
  // count that a tile's picture was dropped while it was drawn.
  void dropDisplay() {
    display = nullptr;
    ++drops_;
  }
  uint64_t drops_ = 0;

  // Drops the cached picture; the selector, while there is one, rebuilds its
  // strip and repaints at once.
  virtual void Invalidate();
  // The tile at width x height points (the strip's offer; the length along
  // the strip follows SizeType), padding inside and between elements. Nil
  // without a selector or when the length comes out under one point. A side
  // beyond a picture's limit is cut to it.
  virtual PictureRef draw(double width, double height, int64_t padding,
                          KestovaPanelSelector::Orientations orientation);
  virtual void updateParent();

  // ---- Measuring (the tile's drawing; public for tests) ------------------------------------
  // The length along the strip for the offered length.
  double calculateSize(double defaultExtent) const;
  // Draws text wrapped at spaces into a box width wide from (x, y), each line
  // aligned (0 and 1 left, 2 centre, 3 right, others not drawn) and followed
  // by spacing; returns the block's size (widest line, at most width; all
  // lines' height), each rounded up. Lines are never cut.
  static fw::Size drawTextBlock(fw::Graphics& g, const QString& text, double x, double y, double width,
                                double spacing, int64_t alignment);
  // Where drawTextBlock starts a line lineWidth wide; none for an alignment
  // it does not draw.
  static std::optional<double> LineLeft(double x, double width, double lineWidth, int64_t alignment);

  // The column as drawn when the owner changes no rectangle: where the icon,
  // title (Top is its baseline) and description start, for a tile of the
  // given size. lineHeight 0: no title; iconSide 0: no icon.
  struct ColumnInput {
    double width = 0, height = 0, padding = 0;
    double iconSide = 0;
    double titleWidth = 0, lineHeight = 0;
    bool hasDescription = false;
    double descriptionHeight = 0;
  };
  struct ColumnPlan {
    double measure = 0;  // the column's height, as centred
    double top = 0;
    fw::Rect icon, title, description;
  };
  static ColumnPlan PlanColumn(const ColumnInput& in);

 private:
  friend class KestovaPanelSelector;
  void report(const char*) override { Invalidate(); }
  void drawBackgroundImage(fw::Graphics& g) const;
  // The picture behind the content, cut to the rounded panel.
  void drawClippedBackground(fw::Graphics& g, const KestovaPanelSelector& selector) const;
  fw::Ref<KestovaPanelSelectorItem> self();

  QString title_;
  QString description_;
  PictureRef image_;
  int64_t imageSize_ = -1;
  PictureRef backgroundImage_;
  BackgroundModes backgroundImageMode_ = BackgroundModes::Center;
  Sizes sizeType_ = Sizes::Default;
  QString sizeValue_;
  ColorRef backgroundColorDefault_, backgroundColorHovered_, backgroundColorSelected_;
  ColorRef titleColorDefault_, titleColorHovered_, titleColorSelected_;
  ColorRef descriptionColorDefault_, descriptionColorHovered_, descriptionColorSelected_;
  fw::Size backgroundOriginalSize_;
};
