#pragma once
// KestovaTabBar: a horizontal strip of tabs (KestovaTabBarItem), at most one
// of them selected, measured and painted entirely by an exchangeable
// renderer (KestovaTabBarRenderer) with a style record (KestovaTabBarStyle).
// Tabs wider together than the bar scroll horizontally; two overflow
// buttons, placed by OverflowType, show that tabs lie beyond an end and,
// except with Overlay, scroll the strip one tenth of the bar per click.
// Tabs may carry a close button and may be dragged to a new place.
//
// Input, gesture by gesture (only while the window is active, except the
// wheel; nothing while disabled):
// - Move: the tab or overflow button under the pointer becomes the hovered
//   one (ItemMouseExit, ItemMouseEnter; the tab's Tooltip becomes the bar's).
// - Release over a tab: selects it (CancelSelectionChange asked first when
//   another tab was selected); over its close button: ItemCancelClose, then
//   the tab goes (the selection moving to a neighbour first); over an
//   overflow button: scrolls. Right clicks do nothing.
// - Drag (more than 10 points, with AllowDragReordering): the tab follows
//   the pointer half transparent; DisallowReorder is asked once per drop
//   target and again on release, which moves it (ItemReordered); a target
//   that handler takes out leaves the tab where it is.
// - Left/up and right/down arrows (AllowKeyboardNavigation): the previous
//   or next tab, through CancelSelectionChange; no wrapping.
// - Wheel (AllowMouseWheelScrolling): scrolls 10 points per step.
// - The tabs moving under a still pointer (scrolled by the wheel, the
//   arrows, a click that brings a tab into view or code; a tab added,
//   removed, moved or measured anew): the tab or button drawn there is
//   found as a move would find it (HoverFollowsLayout).
//
// Geometry: the layout (the tabs' pictures and bounds in strip coordinates,
// the drawing area and the overflow buttons in control coordinates) is
// computed from the renderer at each paint and on demand after a change;
// hit tests read it. Before the first paint there is none: hits find
// nothing, scrollOffset writes are ignored and ScrollTo waits for a paint.
// A strip x shows at control x = strip x + drawingArea.Left + scrollOffset.
//
// Sections of the source: tabs and selection (KestovaTabBar.cpp), the
// layout and the paint (KestovaTabBarPaint.cpp), input
// (KestovaTabBarInput.cpp).

#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tabbar/KestovaTabBarRenderer.h"
#include "controls/tabbar/KestovaTabBarStyle.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/HeldItem.h"
#include "framework/core/Ref.h"
#include "framework/ui/Waiting.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaTabBar : public KestovaUIControl {
 public:
  using ItemRef = fw::Ref<KestovaTabBarItem>;

  // Where the two overflow buttons go while the tabs overflow. Any integer
  // is kept; one outside 0 to 3 lays out no buttons.
  enum class OverflowTypes : int64_t {
    Overlay = 0,       // at both ends over the tabs; they only show, take no clicks
    GroupedRight = 1,  // side by side at the right end
    GroupedLeft = 2,   // side by side at the left end
    BothEnds = 3,      // one at each end
    Shadow = Overlay,
    ButtonsRight = GroupedRight,
    ButtonsLeft = GroupedLeft,
    ButtonsBothEnds = BothEnds,
  };

  KestovaTabBar();
  ~KestovaTabBar() override;

  // ---- Events (Opening, MouseEnter and MouseExit are the control's own) ----------
  // Before a click (while another tab is selected) or an arrow key selects
  // item; True keeps the selection.
  fw::Event<bool(ItemRef item)> CancelSelectionChange;
  // During a drag, once per drop target, and on release; beforeItem is Nil
  // for the end. True forbids the move.
  fw::Event<bool(ItemRef item, ItemRef beforeItem)> DisallowReorder;
  // The pointer was released on item's close button; True keeps the tab.
  fw::Event<bool(ItemRef item)> ItemCancelClose;
  fw::Event<void(ItemRef item)> ItemMouseEnter;
  fw::Event<void(ItemRef item)> ItemMouseExit;
  fw::Event<void(ItemRef item, int64_t newIndex)> ItemReordered;
  // The selected tab changed (Nil included).
  fw::Event<void()> SelectionChanged;

  // ---- Properties ------------------------------------------------------------------
  bool AllowDragReordering() const { return allowDragReordering_; }
  void AllowDragReordering(bool v) { allowDragReordering_ = v; }
  bool AllowKeyboardNavigation() const { return allowKeyboardNavigation_; }
  void AllowKeyboardNavigation(bool v) { allowKeyboardNavigation_ = v; }
  bool AllowMouseWheelScrolling() const { return allowMouseWheelScrolling_; }
  void AllowMouseWheelScrolling(bool v) { allowMouseWheelScrolling_ = v; }
  // The tab under the pointer (during a drag, the dragged tab); Nil for none.
  const ItemRef& HoverItem() const { return hoverItem_; }
  void HoverItem(ItemRef v) { setProperty(hoverItem_, std::move(v), KestovaSuite::Dirty::Layout); }
  // Design-time text: one tab per line (CR, LF or CR LF), each trimmed,
  // made at opening. Stored only.
  const QString& InitialValue() const { return initialValue_; }
  void InitialValue(const QString& v) { initialValue_ = v; }
  OverflowTypes OverflowType() const { return overflowType_; }
  void OverflowType(OverflowTypes v) { setProperty(overflowType_, v, KestovaSuite::Dirty::Layout); }
  // Opening makes a base renderer when none was given. Assigning does not
  // repaint.
  const fw::Ref<KestovaTabBarRenderer>& Renderer() const { return renderer_; }
  void Renderer(fw::Ref<KestovaTabBarRenderer> v);
  // The position of the selected tab; -1 for none. Every assignment acts:
  // out of range clears the selection. The first value other than -1 ever
  // given is applied again at the end of opening.
  int64_t SelectedIndex() const { return IndexOf(selectedItem_); }
  void SelectedIndex(int64_t v);
  // Every assignment scrolls the tab into view and repaints; a change
  // raises SelectionChanged.
  const ItemRef& SelectedItem() const { return selectedItem_; }
  void SelectedItem(ItemRef v);
  // The renderer's style (Nil without a renderer); writing gives the
  // renderer the record (dropped without one) and repaints.
  fw::Ref<KestovaTabBarStyle> Style() const;
  void Style(fw::Ref<KestovaTabBarStyle> v);

  // ---- Tabs (index 0 leftmost) ------------------------------------------------------
  // Appends; Nil is ignored (both repaint).
  virtual void Add(ItemRef item);
  // Below 0 counts as 0; past the end appends through Add; Nil is ignored.
  virtual void AddAt(int64_t index, ItemRef item);
  // By identity; -1 when absent or Nil.
  virtual int64_t IndexOf(const ItemRef& item) const;
  // Nil outside 0 .. LastIndex.
  virtual ItemRef ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(items_.size()) - 1; }
  // Nil does nothing; a tab not in the bar raises OutOfBoundsException and
  // keeps its link to the bar it is in. Removing the selected tab clears the
  // selection through SelectedItem (SelectionChanged).
  virtual void Remove(const ItemRef& item);
  // Every tab, last first; no SelectionChanged.
  virtual void RemoveAll();
  // Outside 0 .. LastIndex does nothing; the selected tab's removal clears
  // the selection without SelectionChanged.
  virtual void RemoveAt(int64_t index);
  // Scrolls the least that shows the whole tab (a tab wider than the area
  // ends at its right edge); a tab not laid out yet waits for the next paint.
  virtual void ScrollTo(const ItemRef& item);

  // ---- Iteration (the bar is its own iterator: one cursor per bar) ------------------
  KestovaTabBar& Iterator() { return *this; }
  bool MoveNext();
  // The tab under the cursor; Nil outside the list.
  ItemRef Value() const;
  KestovaSelfIterator<KestovaTabBar, ItemRef> begin() {
    return KestovaSelfIterator<KestovaTabBar, ItemRef>(&Iterator());
  }
  KestovaSelfIterator<KestovaTabBar, ItemRef> end() { return {}; }

  // ---- The layout, for renderers -----------------------------------------------------
  // The strip's horizontal scroll in points, 0 or negative.
  int64_t scrollOffset() const { return scrollOffset_; }
  // The width of the strip laid out so far (the whole strip after a layout).
  double totalWidth() const { return totalWidth_; }
  // Where the strip shows; Nil before a layout placed it.
  const std::optional<fw::Rect>& drawingArea() const { return drawingArea_; }
  const std::optional<fw::Rect>& boundsScrollLeft() const { return boundsScrollLeft_; }
  const std::optional<fw::Rect>& boundsScrollRight() const { return boundsScrollRight_; }
  bool hoverOverflowLeft() const { return hoverOverflowLeft_; }
  bool hoverOverflowRight() const { return hoverOverflowRight_; }
  bool downOverflowLeft() const { return downOverflowLeft_; }
  bool downOverflowRight() const { return downOverflowRight_; }

  // A tab of the bar changed a visible property.
  void itemChanged();

 protected:
  // What a layout adds to the fields above: the overflow pictures it asked
  // for and where they are drawn (also with Overlay, whose hit rectangles
  // are Nil).
  struct Layout {
    fw::Ref<fw::Picture> overflowLeft, overflowRight;
    fw::Rect leftAt, rightAt;
  };
  // The layout for the current state, computed when something changed since
  // the last one (the paint always computes anew). Reading it before the
  // first paint is allowed; hit tests do not.
  const Layout& layout() const;
  bool painted() const { return painted_; }

  // Clamps against the drawing area and the strip (ignored without a
  // drawing area or before the first paint), stores and repaints.
  void scrollOffset(int64_t v);
  // Hit tests, from the layout; Nil before the first paint.
  ItemRef itemFromPoint(std::optional<fw::Point> position) const;
  ItemRef itemFromDragPoint(std::optional<fw::Point> position) const;
  bool hoverCloseButton(const ItemRef& item, const fw::Point& position) const;
  // Strip x of a control x.
  double stripX(double x) const;
  // The hover under position, with its exit and entry raised.
  void updateMouseState(const fw::Point& position);
  void resetDrag();
  // Asks CancelSelectionChange; True when the change may go on (its caller
  // asks whether the bar closed while the handler ran).
  bool verifyChange(const ItemRef& item);
  bool stillHeld(const ItemRef& item) const;
  // Clamps the offset again against the latest layout and paints at once.
  void delayedRefresh();

  // Input state.
  bool isActivated_ = false;
  bool isMouseIn_ = false;
  std::optional<fw::Point> dragStart_;
  // The strip's scroll offset at the drag's first step: the dragged tab's
  // picture follows the pointer from where the tab stood then, whatever the
  // wheel scrolls the strip by while the drag is held.
  int64_t dragStartScroll_ = 0;
  // The tab under the pointer when the press began: the one a drag of that
  // press carries, whatever the wheel has brought under the pointer since.
  fw::HeldItem<ItemRef> pressedTab_;
  // The tab a drag under way carries, while the bar holds it.
  ItemRef draggedTab() const { return dragStart_ ? pressedTab_.IfIn(items_) : ItemRef(); }
  // The drag of the press held now ended as the pointer left the bar: no
  // drag starts again for that press when the pointer comes back.
  bool dragLeftTheBar_ = false;
  double dragPosition_ = -1.0;
  ItemRef dragOverItem_;
  ItemRef lastDragOverItem_;
  bool lastDragDisallowResult_ = true;
  ItemRef scrollToWhenBounded_;
  int64_t initialSelectedIndex_ = -1;

  // Hooks.
  void onControlOpening() override;
  void onControlPaint(fw::Graphics& g) override;
  void onResized() override;
  bool onPointerDown(fw::Point& position, MouseButtons button) override;
  bool onPointerDrag(fw::Point& position) override;
  bool onPointerUp(fw::Point& position, MouseButtons button) override;
  // The press ended without its release (the bar disabled, hidden or
  // covered, its window deactivated while it was held): no tab moves, the
  // dragged tab's picture and marker go, an overflow button is let go
  // unscrolled, and the hover follows the pointer again.
  void onPointerLost() override;
  void onActivated() override;
  void onDeactivated() override;
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onMouseMove(double x, double y) override;
  // The strip scrolled under a held drag: the drop place follows the pointer.
  void onPointerRestsHeld(double x, double y) override { onMouseDrag(x, y); }
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  void onScaleFactorChanged(double factor) override;

 private:
  Layout computeLayout() const;
  // Draws the visible part of the strip into the drawing area.
  void drawStrip(fw::Graphics& g) const;
  void drawDragFeedback(fw::Graphics& g) const;
  // After a paint: the deferred re-clamp when the drawing area's centre
  // moved, else a pending ScrollTo.
  void settleScrolling(std::optional<fw::Rect> painted);
  // A tab's close box and a tab's drop; both raise, so their caller asks
  // whether the bar closed meanwhile.
  void closeItem(const ItemRef& item, const fw::Point& position);
  void dropItem(const ItemRef& dragged, const fw::Point& position);

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;
  bool allowKeyboardNavigation_ = true;
  bool allowMouseWheelScrolling_ = true;
  bool allowDragReordering_ = false;
  QString initialValue_;
  ItemRef hoverItem_;
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  ItemRef selectedItem_;
  OverflowTypes overflowType_ = OverflowTypes::Overlay;
  fw::Ref<KestovaTabBarRenderer> renderer_;
  int64_t scrollOffset_ = 0;
  bool hoverOverflowLeft_ = false;
  bool hoverOverflowRight_ = false;
  bool downOverflowLeft_ = false;
  bool downOverflowRight_ = false;

  // The layout's fields, rewritten by every layout.
  mutable double totalWidth_ = 0;
  mutable std::optional<fw::Rect> drawingArea_;
  mutable std::optional<fw::Rect> boundsScrollLeft_;
  mutable std::optional<fw::Rect> boundsScrollRight_;
  mutable Layout layout_;
  mutable KestovaSuite::CacheKey layoutKey_;
  mutable bool computing_ = false;
  // Set by the first paint: before it, no hit and no scrolling.
  mutable bool painted_ = false;
  // The drawing area of the last paint, for the deferred re-clamp.
  std::optional<fw::Rect> lastPaintedArea_;
};
