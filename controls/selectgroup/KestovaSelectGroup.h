#pragma once
// KestovaSelectGroup: a title, a subtitle and selectable items
// (KestovaSelectGroupItem) shown as rounded chips that flow from left to
// right and wrap into lines, in single or multiple selection.
//
// The selection lives in the items' Value. SelectItem and DeselectItem (and
// presses on a chip) raise ValueChanged once per call; SelectAll,
// DeselectAll, ToggleSelection and the list operations raise nothing.

#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaSelectGroup : public KestovaUIControl {
 public:
  using Item = fw::Ref<KestovaSelectGroupItem>;
  using Colour = fw::Ref<fw::ColorGroup>;
  using TextAlignments = fw::DesktopLabel::TextAlignments;

  enum class SelectionModes : int64_t { Single = 0, Multiple = 1 };
  // The mark drawn in the value circle of a selected chip.
  enum class ValueTypes : int64_t { Checkmark = 0, Dash = 1, Dot = 2 };

  KestovaSelectGroup();
  ~KestovaSelectGroup() override;

  // ---- Events ---------------------------------------------------------------
  fw::Event<void()> FocusChanged;
  // 10 ms after the control changed its own Height under AutoHeight.
  fw::Event<void()> HeightChanged;
  fw::Event<void(const Item& item)> ItemDoublePressed;
  // The selection changed through SelectItem, DeselectItem or a press.
  fw::Event<void()> ValueChanged;

  // Read by the selection operations each time.
  SelectionModes SelectionMode = SelectionModes::Single;

  // ---- Items ------------------------------------------------------------------
  // Appends; NilObjectException "Item cannot be Nil." for Nil.
  virtual void Add(const Item& item);
  // Inserts at index (below 0: 0; past the end: appends).
  virtual void AddAt(int64_t index, const Item& item);
  // The first occurrence; NilObjectException "Item cannot be nil.",
  // InvalidArgumentException "Item does not exist.".
  virtual void Remove(const Item& item);
  // OutOfBoundsException outside 0 .. LastIndex.
  virtual void RemoveAt(int64_t index);
  virtual void RemoveAll();
  virtual int64_t IndexOf(const Item& item) const;
  // OutOfBoundsException outside 0 .. LastIndex.
  virtual Item ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const;

  // ---- Selection ----------------------------------------------------------------
  virtual void SelectItem(const Item& item);
  virtual void DeselectItem(const Item& item);
  virtual void SelectAll();
  virtual void DeselectAll();
  virtual void ToggleSelection();
  virtual Item SelectedItem() const;
  virtual std::vector<Item> SelectedItems() const;
  // The caption of SelectedItem; empty when none.
  virtual QString SelectedItemText() const;

  // ---- Hit test and scrolling ------------------------------------------------------
  // The first chip whose rectangle (edges included) holds the point, in
  // layout coordinates (control Y plus the scroll offset), where the layout
  // puts it now, painted or not; before the first paint no chip is laid
  // out and none is found. NilObjectException "Position cannot be Nil".
  virtual Item ItemFromPoint(const std::optional<fw::Point>& position) const;
  virtual Item ItemFromXY(int64_t x, int64_t y) const;
  // Brings the chip's top to the top of the chip area (Nil: the top).
  virtual void ScrollTo(const Item& item);

  // ---- Pictures -------------------------------------------------------------------
  // Drops the item's face and bounds; nothing for Nil.
  virtual void Invalidate(const Item& item);
  // Drops every face and the scroll measures, and scrolls back to the top.
  virtual void InvalidateAll();

  // ---- Properties -----------------------------------------------------------------
  bool AllowDeselectOnSingle() const { return allowDeselectOnSingle_; }
  void AllowDeselectOnSingle(bool v) { allowDeselectOnSingle_ = v; }
  bool AutoHeight() const { return autoHeight_; }
  void AutoHeight(bool v);
  const Colour& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(Colour v) { setProperty(backgroundColor_, std::move(v)); }
  const Colour& BorderColor() const { return borderColor_; }
  void BorderColor(Colour v) { setProperty(borderColor_, std::move(v)); }
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double v) { setProperty(borderRadius_, v); }
  // Above 0 draws a one-point outline.
  double BorderSize() const { return borderSize_; }
  void BorderSize(double v) { setProperty(borderSize_, v); }
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void HasBackgroundColor(bool v) { setProperty(hasBackgroundColor_, v); }
  const Colour& ItemBackgroundColor() const { return itemBackgroundColor_; }
  void ItemBackgroundColor(Colour v) { setItemLook(itemBackgroundColor_, std::move(v)); }
  const Colour& ItemBackgroundColorHover() const { return itemBackgroundColorHover_; }
  void ItemBackgroundColorHover(Colour v) { setItemLook(itemBackgroundColorHover_, std::move(v)); }
  const Colour& ItemBackgroundColorSelected() const { return itemBackgroundColorSelected_; }
  void ItemBackgroundColorSelected(Colour v) { setItemLook(itemBackgroundColorSelected_, std::move(v)); }
  const Colour& ItemBorderColor() const { return itemBorderColor_; }
  void ItemBorderColor(Colour v) { setItemLook(itemBorderColor_, std::move(v)); }
  const Colour& ItemBorderColorHover() const { return itemBorderColorHover_; }
  void ItemBorderColorHover(Colour v) { setItemLook(itemBorderColorHover_, std::move(v)); }
  const Colour& ItemBorderColorSelected() const { return itemBorderColorSelected_; }
  void ItemBorderColorSelected(Colour v) { setItemLook(itemBorderColorSelected_, std::move(v)); }
  int64_t ItemBorderRadius() const { return itemBorderRadius_; }
  void ItemBorderRadius(int64_t v) { setItemLook(itemBorderRadius_, v); }
  double ItemBorderSize() const { return itemBorderSize_; }
  void ItemBorderSize(double v) { setItemLook(itemBorderSize_, v); }
  const QString& ItemFontName() const { return itemFontName_; }
  void ItemFontName(const QString& v) { setItemLook(itemFontName_, v); }
  int64_t ItemFontSize() const { return itemFontSize_; }
  void ItemFontSize(int64_t v) { setItemLook(itemFontSize_, v); }
  const Colour& ItemTextColor() const { return itemTextColor_; }
  void ItemTextColor(Colour v) { setItemLook(itemTextColor_, std::move(v)); }
  const Colour& ItemTextColorHover() const { return itemTextColorHover_; }
  void ItemTextColorHover(Colour v) { setItemLook(itemTextColorHover_, std::move(v)); }
  const Colour& ItemTextColorSelected() const { return itemTextColorSelected_; }
  void ItemTextColorSelected(Colour v) { setItemLook(itemTextColorSelected_, std::move(v)); }
  const Colour& ItemValueColorHover() const { return itemValueColorHover_; }
  void ItemValueColorHover(Colour v) { setItemLook(itemValueColorHover_, std::move(v)); }
  const Colour& ItemValueColorSelected() const { return itemValueColorSelected_; }
  void ItemValueColorSelected(Colour v) { setItemLook(itemValueColorSelected_, std::move(v)); }
  // Upper limit of the automatic height; negative: none.
  int64_t MaximumHeight() const { return maximumHeight_; }
  void MaximumHeight(int64_t v) { setProperty(maximumHeight_, v, KestovaSuite::Dirty::Layout); }
  const QString& Subtitle() const { return subtitle_; }
  void Subtitle(const QString& v) { setProperty(subtitle_, v, KestovaSuite::Dirty::Layout); }
  TextAlignments SubtitleAlignment() const { return subtitleAlignment_; }
  void SubtitleAlignment(TextAlignments v) { setProperty(subtitleAlignment_, v, KestovaSuite::Dirty::Layout); }
  bool SubtitleBold() const { return subtitleBold_; }
  void SubtitleBold(bool v) { setProperty(subtitleBold_, v, KestovaSuite::Dirty::Layout); }
  const Colour& SubtitleColor() const { return subtitleColor_; }
  void SubtitleColor(Colour v) { setProperty(subtitleColor_, std::move(v)); }
  const QString& SubtitleFontName() const { return subtitleFontName_; }
  void SubtitleFontName(const QString& v) { setProperty(subtitleFontName_, v, KestovaSuite::Dirty::Layout); }
  int64_t SubtitleFontSize() const { return subtitleFontSize_; }
  void SubtitleFontSize(int64_t v) { setProperty(subtitleFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool SubtitleItalic() const { return subtitleItalic_; }
  void SubtitleItalic(bool v) { setProperty(subtitleItalic_, v, KestovaSuite::Dirty::Layout); }
  bool SubtitleUnderline() const { return subtitleUnderline_; }
  void SubtitleUnderline(bool v) { setProperty(subtitleUnderline_, v); }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v, KestovaSuite::Dirty::Layout); }
  TextAlignments TitleAlignment() const { return titleAlignment_; }
  void TitleAlignment(TextAlignments v) { setProperty(titleAlignment_, v, KestovaSuite::Dirty::Layout); }
  bool TitleBold() const { return titleBold_; }
  void TitleBold(bool v) { setProperty(titleBold_, v, KestovaSuite::Dirty::Layout); }
  const Colour& TitleColor() const { return titleColor_; }
  void TitleColor(Colour v) { setProperty(titleColor_, std::move(v)); }
  const QString& TitleFontName() const { return titleFontName_; }
  void TitleFontName(const QString& v) { setProperty(titleFontName_, v, KestovaSuite::Dirty::Layout); }
  int64_t TitleFontSize() const { return titleFontSize_; }
  void TitleFontSize(int64_t v) { setProperty(titleFontSize_, v, KestovaSuite::Dirty::Layout); }
  bool TitleItalic() const { return titleItalic_; }
  void TitleItalic(bool v) { setProperty(titleItalic_, v, KestovaSuite::Dirty::Layout); }
  bool TitleUnderline() const { return titleUnderline_; }
  void TitleUnderline(bool v) { setProperty(titleUnderline_, v); }
  ValueTypes ValueType() const { return valueType_; }
  void ValueType(ValueTypes v) { setItemLook(valueType_, v); }

 protected:
  // The focused chip shows the focus, in the accent colour.
  bool drawsOwnFocusRing() const override { return true; }
  const std::vector<Item>& items() const { return items_; }
  const Item& FocusedItem() const { return focusedItem_; }
  const Item& MouseOverItem() const { return mouseOverItem_; }
  fw::DesktopScrollbar* Scrollbar() const { return scrollbar_.data(); }
  // How many chip faces have been rendered; for tests and benchmarks.
  int64_t FaceRenders() const { return faceRenders_; }
  double ScrollAreaTop() const { return scrollAreaTop_; }
  double ScrollAreaHeight() const { return scrollAreaHeight_; }
  double ScrollAreaSize() const { return scrollAreaSize_; }

  // The chip above / below the item, by the best overlap of a probe one
  // chip's height away; Nil when none. NilObjectException "Item parameter
  // cannot be Nil".
  Item findItemAbove(const Item& item) const;
  Item findItemBelow(const Item& item) const;
  // Makes the scroll bar on first need (outside the grow-to-fit state) and
  // keeps it beside the chip area.
  void positionScrollbar();
  // Renders the chip into its face.
  void drawItem(const Item& item) const;
  // Draws a word-wrapped block with g's font and colour; returns its size
  // rounded up.
  fw::Size drawTextBlock(fw::Graphics& g, const QString& text, double left, double top, double width,
                         double extra, TextAlignments alignment, bool draw = true) const;
  struct StateColours {
    Colour normal, hover, selected;
  };
  Colour layeredColour(const Item& item, Colour base, const StateColours& group, const StateColours& own) const;
  Colour getItemBackgroundColor(const Item& item) const;
  Colour getItemBorderColor(const Item& item) const;
  Colour getItemTextColor(const Item& item) const;
  Colour getItemValueColor(const Item& item) const;
  // The disc of the value colour with the mark cut out; Nil when unselected.
  fw::Ref<fw::Picture> getValueIcon(const Item& item, double size) const;

  // ---- Framework events ----------------------------------------------------------
  void onControlPaint(fw::Graphics& g) override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  void onPointerDoublePress(fw::Point& position, MouseButtons button) override;
  void onResized() override;
  bool onKeyDown(const QString& key) override;
  std::optional<fw::Point> keyboardMenuPoint() override;
  void onKeyUp(const QString& key) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onMouseMove(double x, double y) override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  void onScaleFactorChanged(double factor) override;
  // Raises HeightChanged, then repaints at once.
  void raiseHeightChanged();
  // DeselectItem when selected, else SelectItem.
  void ToggleItem(const Item& item);

  // The layout that paint and the pointer both read: the scroll measures,
  // and the chips flowed from their faces (rendering the missing ones) into
  // their bounds. Returns the content's bottom, or nothing when there is
  // nothing to lay out.
  std::optional<double> ensureLayout() const;
  // The scroll measures: -1 after InvalidateAll until the next layout.
  mutable double scrollAreaTop_ = 0, scrollAreaHeight_ = 0, scrollAreaSize_ = 0;

 private:
  // A setter of something every chip draws: drops every face.
  template <typename T, typename V>
  void setItemLook(T& field, V&& v) {
    if (!setProperty(field, std::forward<V>(v), KestovaSuite::Dirty::Layout)) return;
    for (const auto& item : items_) item->face = nullptr;
  }
  static void requireItem(const Item& item);
  // The chips' area below the title and subtitle, in points, measured
  // outside any paint.
  struct Frame {
    double top = 0, height = 0;
  };
  Frame computeFrame() const;
  // The title's and the subtitle's font on g.
  void titleStyle(fw::Graphics& g) const;
  void subtitleStyle(fw::Graphics& g) const;
  // The same once the first paint showed the chips; nothing before it.
  void layoutIfShown() const {
    if (painted_) ensureLayout();
  }
  std::optional<double> layoutItems(double width) const;
  double scrollOffset() const;
  static void dropFace(const Item& item) {
    if (item) item->face = nullptr;
  }

  // What the last flow of the chips was made for; it is kept while the
  // chips keep their sizes (a hover or focus change renders a chip anew at
  // the same size).
  struct FlowKey {
    double width = -1, top = -1;
    uint64_t listVersion = 0;
    bool operator==(const FlowKey&) const = default;
  };
  mutable FlowKey flowKey_;
  mutable double flowBottom_ = 0;
  // Whether the chips' tops never decrease in list order (not so when an
  // item is listed twice: its bounds are those of its last place).
  mutable bool flowOrdered_ = true;
  mutable KestovaSuite::LayoutCache<Frame> frame_;
  // Set by the first paint: until then the pointer finds no chip.
  bool painted_ = false;
  uint64_t listVersion_ = 0;

  Item focusedItem_;
  bool hasFocus_ = false;
  bool mouseOver_ = false;
  Item mouseOverItem_;
  QPointer<fw::DesktopScrollbar> scrollbar_;
  mutable int64_t faceRenders_ = 0;

  std::vector<Item> items_;

  bool allowDeselectOnSingle_ = true;
  bool autoHeight_ = true;
  Colour backgroundColor_, borderColor_;
  double borderRadius_ = 0, borderSize_ = 0;
  bool hasBackgroundColor_ = false;
  Colour itemBackgroundColor_, itemBackgroundColorHover_, itemBackgroundColorSelected_;
  Colour itemBorderColor_, itemBorderColorHover_, itemBorderColorSelected_;
  int64_t itemBorderRadius_ = 10;
  double itemBorderSize_ = 1.0;
  QString itemFontName_ = QStringLiteral("System");
  int64_t itemFontSize_ = 0;
  Colour itemTextColor_, itemTextColorHover_, itemTextColorSelected_;
  Colour itemValueColorHover_, itemValueColorSelected_;
  int64_t maximumHeight_ = -1;
  QString subtitle_;
  TextAlignments subtitleAlignment_ = TextAlignments::Default;
  bool subtitleBold_ = false;
  Colour subtitleColor_;
  QString subtitleFontName_ = QStringLiteral("System");
  int64_t subtitleFontSize_ = 0;
  bool subtitleItalic_ = false, subtitleUnderline_ = false;
  QString title_;
  TextAlignments titleAlignment_ = TextAlignments::Default;
  bool titleBold_ = true;
  Colour titleColor_;
  QString titleFontName_ = QStringLiteral("System");
  int64_t titleFontSize_ = 16;
  bool titleItalic_ = false, titleUnderline_ = false;
  ValueTypes valueType_ = ValueTypes::Checkmark;
};
