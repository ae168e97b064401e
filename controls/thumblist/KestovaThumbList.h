#pragma once
// KestovaThumbList: thumbnails (KestovaThumbListItem: a picture with a
// one-line caption) as a grid, a single row or a single column. The content
// scrolls along one axis with a scroll bar of the list's own that shows only
// while the user scrolls and hides 1000 ms after the last scroll (a thumb
// held still is scrolling yet: the bar hides 1000 ms after its release).
//
// Input, gesture by gesture:
// - Press over an enabled item: single selection selects it (the others
//   cleared); Multiselect toggles it. A press elsewhere keeps the selection.
//   Either button selects; the release over an enabled item raises
//   ItemPressed, and a contextual (right) release over an enabled item or
//   empty space asks ConstructContextualMenu, whose True pops the menu up
//   (its choice is raised for the item only while the list still holds it).
// - Double press over any item, enabled or not: ItemDoublePressed.
// - Drag (AllowReorder): a press on an item, dragged beyond 10 points to a
//   place over an item (ItemDragStart may refuse; off the list no item is
//   under the pointer), shows the drop line; the release moves the item
//   there (ItemReordered) and raises no press.
// - Arrow keys: left/up the previous, right/down the next enabled item, in
//   every layout; with nothing selected, the first or the last item.
// - Wheel: 10 points per notch along the scrolling axis; False at the ends.
// - Moving over an item shows its Tooltip as the list's (plain text).
//
// Geometry: one cached layout gives every item its bounds (control
// coordinates, scroll applied) and builds the missing surfaces; paint and
// the hit tests read it. Sections of the source: items, properties and
// layout (KestovaThumbList.cpp); input and selection
// (KestovaThumbListInput.cpp).

#include "controls/thumblist/KestovaThumbListItem.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class FolderItem;
class Timer;
}  // namespace fw

class KestovaThumbList : public KestovaUIControl {
 public:
  using ItemRef = fw::Ref<KestovaThumbListItem>;
  using MenuRef = fw::Ref<fw::DesktopMenuItem>;
  using ColorRef = fw::Ref<fw::ColorGroup>;

  enum class Types : int64_t {
    Grid = 0,        // rows that wrap; scrolls up and down
    Horizontal = 1,  // one row; scrolls sideways
    Vertical = 2,    // one column; scrolls up and down
  };

  // Fixed numbers of the layout and the bars.
  static constexpr int kMargin = 4;
  static constexpr int kBarThickness = 14;
  static constexpr int kMaxBarValue = 999999;
  static constexpr int kHideMilliseconds = 1000;
  // Bounds of a folder import: at most this many entries looked at in all.
  static constexpr int64_t kMaxDirectoryEntries = 100'000;

  KestovaThumbList();
  ~KestovaThumbList() override;

  // ---- Events ----------------------------------------------------------------
  // A contextual release over an enabled item (Nil: empty space); x and y
  // in whole points. True pops base up at the pointer.
  fw::Event<bool(const MenuRef& base, const ItemRef& item, int64_t x, int64_t y)> ConstructContextualMenu;
  fw::Event<bool(const MenuRef& chosen, const ItemRef& item)> ContextualMenuItemSelected;
  fw::Event<void(const ItemRef& item, MouseButtons button)> ItemDoublePressed;
  // True keeps the drag from starting.
  fw::Event<bool(const ItemRef& item)> ItemDragStart;
  fw::Event<void(const ItemRef& item)> ItemMouseEnter;
  fw::Event<void(const ItemRef& item)> ItemMouseExit;
  fw::Event<void(const ItemRef& item, MouseButtons button)> ItemPressed;
  fw::Event<void(const ItemRef& item, int64_t oldIndex, int64_t newIndex)> ItemReordered;
  // After a selection by pointer or key, SelectAll, DeselectAll, every
  // assignment of SelectedItem, and Add/AddAt of a selected item.
  fw::Event<void()> SelectionChanged;

  // ---- Properties --------------------------------------------------------------
  // Read by the drag; no repaint.
  bool AllowReorder() const { return allowReorder_; }
  void AllowReorder(bool v) { allowReorder_ = v; }
  const ColorRef& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(ColorRef v);
  const ColorRef& BorderColor() const { return borderColor_; }
  void BorderColor(ColorRef v);
  const ColorRef& DropIndicatorColor() const { return dropIndicatorColor_; }
  void DropIndicatorColor(ColorRef v);
  // The item-look settings: each change rebuilds every thumbnail.
  const ColorRef& ItemBackgroundColor() const { return itemBackgroundColor_; }
  void ItemBackgroundColor(ColorRef v) { setLook(itemBackgroundColor_, std::move(v)); }
  const ColorRef& ItemBackgroundColorSelected() const { return itemBackgroundColorSelected_; }
  void ItemBackgroundColorSelected(ColorRef v) { setLook(itemBackgroundColorSelected_, std::move(v)); }
  const ColorRef& ItemBorderColor() const { return itemBorderColor_; }
  void ItemBorderColor(ColorRef v) { setLook(itemBorderColor_, std::move(v)); }
  const ColorRef& ItemBorderColorSelected() const { return itemBorderColorSelected_; }
  void ItemBorderColorSelected(ColorRef v) { setLook(itemBorderColorSelected_, std::move(v)); }
  // Points; at least 8 (smaller values store 8). The picture's side is
  // ItemSize - 8, a grid cell ItemSize + 8 wide.
  int64_t ItemSize() const { return imageSize_; }
  void ItemSize(int64_t v);
  bool ItemTextBold() const { return itemTextBold_; }
  void ItemTextBold(bool v) { setLook(itemTextBold_, v); }
  const ColorRef& ItemTextColor() const { return itemTextColor_; }
  void ItemTextColor(ColorRef v) { setLook(itemTextColor_, std::move(v)); }
  const ColorRef& ItemTextColorDisabled() const { return itemTextColorDisabled_; }
  void ItemTextColorDisabled(ColorRef v) { setLook(itemTextColorDisabled_, std::move(v)); }
  // The caption of selected, enabled items.
  const ColorRef& itemTextColorSelected() const { return itemTextColorSelected_; }
  void itemTextColorSelected(ColorRef v) { setLook(itemTextColorSelected_, std::move(v)); }
  const QString& ItemTextFontName() const { return itemTextFontName_; }
  void ItemTextFontName(const QString& v) { setLook(itemTextFontName_, v); }
  // Points; 0 (or less) the default size.
  int64_t ItemTextFontSize() const { return itemTextFontSize_; }
  void ItemTextFontSize(int64_t v) { setLook(itemTextFontSize_, v); }
  bool ItemTextItalic() const { return itemTextItalic_; }
  void ItemTextItalic(bool v) { setLook(itemTextItalic_, v); }
  bool ItemTextUnderline() const { return itemTextUnderline_; }
  void ItemTextUnderline(bool v) { setLook(itemTextUnderline_, v); }
  // Read by the selection; no repaint.
  bool Multiselect() const { return multiselect_; }
  void Multiselect(bool v) { multiselect_ = v; }
  // Every assignment, the current value included, scrolls back to the origin.
  Types Type() const { return type_; }
  void Type(Types v);

  // ---- Items -----------------------------------------------------------------
  // Nil raises NilObjectException before anything changes. A selected item
  // joining a single-selection list deselects the others; a selected item
  // raises SelectionChanged. Repaints at once.
  virtual void Add(const ItemRef& item);
  // Before the item at index; the item count appends. Outside 0 .. count
  // raises OutOfBoundsException before anything changes.
  virtual void AddAt(int64_t index, const ItemRef& item);
  // Appends in order without looking at Selected; one repaint, none for no
  // items. A Nil item raises NilObjectException before anything changes.
  virtual void AddItems(const std::vector<ItemRef>& items);
  template <typename... Items>
  void AddItems(const ItemRef& first, const Items&... rest) {
    AddItems(std::vector<ItemRef>{first, rest...});
  }
  // Every file of the folder that opens as a picture, captioned (and
  // tooltipped) with its name up to the first "."; with subfolders, their
  // pictures after the folder's own. Folders reached through a symbolic
  // link are not entered; files that hold no picture, files longer than
  // KestovaThumbListItem::kMaxFileBytes and pictures beyond its kMaxPixels
  // are skipped. Nil, a missing path or a file adds nothing. A file that is
  // gone or cannot be read raises the item's UnsupportedOperationException
  // "Invalid file supplied. Nil or unreadable." and nothing is added.
  virtual void AddDirectory(const fw::Ref<fw::FolderItem>& folder, bool includeSubfolders);
  // -1 when absent.
  virtual int64_t IndexOf(const ItemRef& item) const;
  // Drops the item's surface; no repaint. Nil raises NilObjectException.
  virtual void Invalidate(const ItemRef& item);
  // Drops every surface; no repaint.
  virtual void InvalidateAll();
  // OutOfBoundsException outside 0 .. LastIndex.
  virtual ItemRef ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(items_.size()) - 1; }
  // Absent: nothing at all.
  virtual void Remove(const ItemRef& item);
  // RemoveAt for each index from the last down to 0, so an override of
  // RemoveAt sees every removal; one repaint at the end.
  virtual void RemoveAll();
  // OutOfBoundsException outside 0 .. LastIndex. The item keeps Selected and
  // its bounds, loses its list and surface; no SelectionChanged.
  virtual void RemoveAt(int64_t index);
  // Scrolls so the item lies in view, 4 points inside the near or far edge.
  // An item not in the list does nothing; before opening (no bars yet)
  // raises NilObjectException before anything changes.
  virtual void ScrollTo(const ItemRef& item);

  // ---- Selection ---------------------------------------------------------------
  virtual void DeselectAll();
  // Every item, disabled ones included, whatever Multiselect says.
  virtual void SelectAll();
  // The first selected item in list order; Nil when none.
  virtual ItemRef SelectedItem() const;
  // Clears every item, selects item (when not Nil) and raises
  // SelectionChanged, on every call.
  virtual void SelectedItem(const ItemRef& item);
  virtual std::vector<ItemRef> SelectedItems() const;

  // ---- Scrolling state (for tests and the demonstration) -------------------------
  int64_t scrollOffsetX() const { return scrollOffsetX_; }
  int64_t scrollOffsetY() const { return scrollOffsetY_; }
  // The laid-out content's size, margins included.
  double scrollWidth() const { return layout().scrollWidth; }
  double scrollHeight() const { return layout().scrollHeight; }
  fw::DesktopScrollbar* scrollbarH() const { return scrollbarH_.data(); }
  fw::DesktopScrollbar* scrollbarV() const { return scrollbarV_.data(); }

  // An item changed a look setting: its surface is gone; repaint.
  void itemChanged();

 protected:
  struct Layout {
    double scrollWidth = 2 * kMargin;
    double scrollHeight = 2 * kMargin;
  };
  // Lays every item out (building missing surfaces) when something changed
  // since the last time.
  const Layout& layout() const;
  // The first laid-out item whose bounds contain the point; none for a
  // point off the list.
  ItemRef itemFromPoint(const fw::Point& position) const;
  // The insertion index (0 .. count) for a drop at the point.
  int64_t calculateDropIndex(const fw::Point& position) const;
  void deselectAllInternal();
  void selectAllInternal();
  // The bar of the current layout: scrolled by a user's change.
  void onScrollbarChanged(fw::DesktopScrollbar* bar);
  // Shows the bar of the current layout when it can scroll, and restarts
  // the hide timer.
  void onScrollbarVisibility();
  // Hides both bars, unless a thumb is held.
  void onHideTimerAction();
  // Places and sizes the bar of the current layout; hides the other (and
  // this one when the content fits). Never shows a bar.
  void syncScrollbars();

  // The item the press held now hit (Nil over empty space): its release
  // names that item, whatever the wheel has brought under the pointer.
  fw::HeldItem<ItemRef> pressedItem_;
  // Drag state. The item pressed: the release moves it from where it
  // stands then, and nothing once it is gone.
  fw::HeldItem<ItemRef> draggingItem_;
  fw::Point dragStartPoint_;
  int64_t dropIndex_ = -1;
  bool isDragging_ = false;
  // Hover state.
  ItemRef lastHoverItem_;
  QString controlTooltip_;

  // Hooks.
  void onControlOpening() override;
  void onControlPaint(fw::Graphics& g) override;
  void onResized() override;
  void onScaleFactorChanged(double factor) override;
  bool onPointerDown(fw::Point& position, MouseButtons button) override;
  bool onPointerDrag(fw::Point& position) override;
  bool onPointerUp(fw::Point& position, MouseButtons button) override;
  // The press ended without its release: no item moves, and the drop
  // marker goes.
  void onPointerLost() override;
  void onPointerPress(fw::Point& position, MouseButtons button) override;
  void onPointerDoublePress(fw::Point& position, MouseButtons button) override;
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onMouseMove(double x, double y) override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  // The items scrolled under a held drag: the drop index follows the pointer.
  void onPointerRestsHeld(double x, double y) override { onMouseDrag(x, y); }

 private:
  template <typename T, typename V>
  void setLook(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    InvalidateAll();
    invalidate(KestovaSuite::Dirty::Layout);
  }
  void setOffset(int64_t& offset, int64_t value);
  Layout calculateLayout(int width) const;
  // The bar, offset and extent of the scrolling axis.
  bool scrollsSideways() const { return type_ == Types::Horizontal; }
  fw::DesktopScrollbar* currentBar() const;
  void drawDropLine(fw::Graphics& g) const;
  void selectTarget(const ItemRef& target);

  std::vector<ItemRef> items_;
  // Set while RemoveAll runs: its RemoveAt calls leave the repaint to it.
  bool removingAll_ = false;
  bool allowReorder_ = true;
  ColorRef backgroundColor_;
  ColorRef borderColor_;
  ColorRef dropIndicatorColor_;
  int64_t imageSize_ = 24;
  ColorRef itemBackgroundColor_;
  ColorRef itemBackgroundColorSelected_;
  ColorRef itemBorderColor_;
  ColorRef itemBorderColorSelected_;
  bool itemTextBold_ = false;
  ColorRef itemTextColor_;
  ColorRef itemTextColorDisabled_;
  ColorRef itemTextColorSelected_;
  QString itemTextFontName_;
  int64_t itemTextFontSize_ = 0;
  bool itemTextItalic_ = false;
  bool itemTextUnderline_ = false;
  bool multiselect_ = false;
  Types type_ = Types::Grid;
  int64_t scrollOffsetX_ = 0;
  int64_t scrollOffsetY_ = 0;

  fw::Ref<fw::Timer> hideTimer_;
  QPointer<fw::DesktopScrollbar> scrollbarH_;
  QPointer<fw::DesktopScrollbar> scrollbarV_;

  // The layout, and what the surfaces were built for: a change of size,
  // scale, type, enabled state or the system's fonts and colours drops
  // them all at the next layout.
  struct SurfaceKey {
    int width = -1, height = -1;
    double scale = 0;
    Types type = Types::Grid;
    bool enabled = false;
    uint64_t appearance = 0;
    bool operator==(const SurfaceKey&) const = default;
  };
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable SurfaceKey surfaceKey_;
};
