#pragma once
// KestovaPanelSelector: a strip of large tiles (KestovaPanelSelectorItem),
// side by side (Horizontal) or stacked (Vertical), inside a padded frame
// with an optional background and border. The selected tile is outlined by
// a rounded marker; the strip scrolls with the control's own scroll bar.
//
// Drawing is cached twice: each tile keeps its own picture (display), drawn
// again only after the tile changed, its hover or selection state changed,
// InvalidateAll, a new size, scale factor, light/dark appearance or a change
// of the system's fonts or colours; the
// strip is laid out again after any change of it (contentsChanged) and the
// part of it in view composed into one picture from the tile pictures. A
// paint draws the background, that picture shifted by ScrollPosition, the
// marker and the border. The owner may draw the background (PaintBackground), the marker
// (DrawSelectionRect) and each tile's parts (PaintItemBackground,
// DrawItemIcon, DrawItemTitle, DrawItemDescription) itself.
//
// The two scroll bars are made when the control opens, as its own children
// (placed in its parent's coordinates, as it is), hidden; after each paint
// the bar of the orientation is laid along the bottom (Horizontal) or right
// edge, inset by BorderSize. With Automatic the bar shows while the pointer
// is over it (its thumb held included: the pointer on the bar has not left
// the selector) or the wheel turns, and hides a second after the last of
// these.
//
// Input: the pointer hovers tiles (ItemMouseEnter, ItemMouseExit, a finger
// cursor and the tile's Tooltip); a click selects the tile unless
// ItemPressed vetoes it; dragging farther than the press distance scrolls
// the strip with the pointer (AllowDragScrolling); the vertical wheel
// scrolls 10 points a notch along the strip in either orientation. Left and
// up select the previous tile, right and down the next (the first when
// none is selected), without wrapping. Of the framework's input events
// only MouseEnter and MouseExit reach the owner.
//
// The appearance setters act on every call, the value held or not, as the
// owner's way to ask for a redraw. Those that concern the tiles re-lay the strip out from the cached tile pictures, so
// set them before the first paint (the delayed refresh that follows it
// draws every tile again); BackgroundColor, HasBackground, HasBorder and
// SelectionColor only repaint; PanelBackgroundColorHovered and
// PanelBackgroundColorSelected only store. Colour getters answer what was
// set, Nil for a colour never set.

#include "foundation/base/KestovaAnimator.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/graphics/ColorGroup.h"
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

class KestovaPanelSelectorItem;

class KestovaPanelSelector : public KestovaUIControl {
 public:
  using ItemRef = fw::Ref<KestovaPanelSelectorItem>;
  using ColorRef = fw::Ref<fw::ColorGroup>;

  enum class Orientations : int64_t { Horizontal = 0, Vertical = 1 };
  enum class ScrollbarVisibilities : int64_t {
    Automatic = 0,  // on demand while the strip overflows
    Always = 1,     // shown; the view area gives way to it
    Never = 2,
  };

  KestovaPanelSelector();
  ~KestovaPanelSelector() override;

  // ---- Events (Opening, Closing, MouseEnter and MouseExit are the framework's) ----
  // Owner drawing of a tile's parts, in the tile picture's points; r is where
  // the tile draws the part (the icon's also moves what follows it). True:
  // the owner drew the part.
  fw::Event<bool(fw::Graphics& g, const ItemRef& item)> PaintItemBackground;
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& r)> DrawItemIcon;
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& r)> DrawItemTitle;
  fw::Event<bool(fw::Graphics& g, const ItemRef& item, fw::Rect& r)> DrawItemDescription;
  // Owner drawing on the control: True suppresses the background fill or the
  // marker's outline (r: the outline's rectangle).
  fw::Event<bool(fw::Graphics& g)> PaintBackground;
  fw::Event<bool(fw::Graphics& g, fw::Rect& r)> DrawSelectionRect;
  fw::Event<void(const ItemRef& item)> ItemMouseEnter;
  // The tile the pointer left.
  fw::Event<void(const ItemRef& item)> ItemMouseExit;
  // A click on a tile, position relative to the tile in points; True keeps
  // the selection (and raises no SelectionChanged).
  fw::Event<bool(const ItemRef& item, fw::Point& position)> ItemPressed;
  fw::Event<void()> SelectionChanged;

  // ---- Properties -------------------------------------------------------------------
  // False: dragging the pointer does not scroll the strip.
  bool AllowDragScrolling() const { return allowDragScrolling_; }
  void AllowDragScrolling(bool v) { allowDragScrolling_ = v; }
  KestovaAnimator::Easings AnimationEasing() const { return animationEasing_; }
  void AnimationEasing(KestovaAnimator::Easings v) { animationEasing_ = v; }
  // Milliseconds of the marker's and the strip's tweens.
  int64_t AnimationLength() const { return animationLength_; }
  void AnimationLength(int64_t v) { animationLength_ = v; }
  // Used while UseCustomColors is on.
  const ColorRef& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(ColorRef v) { setProperty(backgroundColor_, std::move(v), KestovaSuite::Dirty::Repaint, KestovaSuite::Always); }
  const ColorRef& BorderColor() const { return borderColor_; }
  void BorderColor(ColorRef v) { setStripProperty(borderColor_, std::move(v)); }
  // Pen of the border; also inset of the scroll bar.
  int64_t BorderSize() const { return borderSize_; }
  void BorderSize(int64_t v) { setStripProperty(borderSize_, v); }
  const ColorRef& DescriptionColorDefault() const { return descriptionColorDefault_; }
  void DescriptionColorDefault(ColorRef v) { setStripProperty(descriptionColorDefault_, std::move(v)); }
  const ColorRef& DescriptionColorHovered() const { return descriptionColorHovered_; }
  void DescriptionColorHovered(ColorRef v) { setStripProperty(descriptionColorHovered_, std::move(v)); }
  const ColorRef& DescriptionColorSelected() const { return descriptionColorSelected_; }
  void DescriptionColorSelected(ColorRef v) { setStripProperty(descriptionColorSelected_, std::move(v)); }
  bool DescriptionFontBold() const { return descriptionFontBold_; }
  void DescriptionFontBold(bool v) { setStripProperty(descriptionFontBold_, v); }
  bool DescriptionFontItalic() const { return descriptionFontItalic_; }
  void DescriptionFontItalic(bool v) { setStripProperty(descriptionFontItalic_, v); }
  const QString& DescriptionFontName() const { return descriptionFontName_; }
  void DescriptionFontName(const QString& v) { setStripProperty(descriptionFontName_, v); }
  // Points; 0 is the system size.
  int64_t DescriptionFontSize() const { return descriptionFontSize_; }
  void DescriptionFontSize(int64_t v) { setStripProperty(descriptionFontSize_, v); }
  bool DescriptionFontUnderline() const { return descriptionFontUnderline_; }
  void DescriptionFontUnderline(bool v) { setStripProperty(descriptionFontUnderline_, v); }
  bool HasBackground() const { return hasBackgroundColor_; }
  void HasBackground(bool v) { setProperty(hasBackgroundColor_, v, KestovaSuite::Dirty::Repaint, KestovaSuite::Always); }
  bool HasBorder() const { return hasBorder_; }
  void HasBorder(bool v) { setProperty(hasBorder_, v, KestovaSuite::Dirty::Repaint, KestovaSuite::Always); }
  // Hides both scroll bars.
  Orientations Orientation() const { return orientation_; }
  void Orientation(Orientations v);
  // Margin between the control's edge and the strip.
  int64_t Padding() const { return padding_; }
  void Padding(int64_t v) { setStripProperty(padding_, v); }
  const ColorRef& PanelBackgroundColorDefault() const { return panelBackgroundColorDefault_; }
  void PanelBackgroundColorDefault(ColorRef v) { setStripProperty(panelBackgroundColorDefault_, std::move(v)); }
  // Only stored: shows when the hovered (selected) tile is next drawn.
  const ColorRef& PanelBackgroundColorHovered() const { return panelBackgroundColorHovered_; }
  void PanelBackgroundColorHovered(ColorRef v) { panelBackgroundColorHovered_ = std::move(v); }
  const ColorRef& PanelBackgroundColorSelected() const { return panelBackgroundColorSelected_; }
  void PanelBackgroundColorSelected(ColorRef v) { panelBackgroundColorSelected_ = std::move(v); }
  // Corners of the tiles and of the marker.
  int64_t PanelBorderRadius() const { return panelBorderRadius_; }
  void PanelBorderRadius(int64_t v) { setStripProperty(panelBorderRadius_, v); }
  // Pen of the marker; below 0 counts as 0.
  double PanelBorderSize() const { return panelBorderSize_; }
  void PanelBorderSize(double v) { setStripProperty(panelBorderSize_, v); }
  // Gap between tiles, and each tile's inner padding.
  int64_t PanelPadding() const { return panelPadding_; }
  void PanelPadding(int64_t v) { setStripProperty(panelPadding_, v); }
  ScrollbarVisibilities ScrollbarVisibility() const { return scrollbarVisibility_; }
  void ScrollbarVisibility(ScrollbarVisibilities v);
  // Points along the strip, held to 0 .. the overflow (0 while it fits).
  int64_t ScrollPosition() const { return scrollPosition_; }
  void ScrollPosition(int64_t v);
  // Nil when none. A new selection raises SelectionChanged; the tiles whose
  // state changes are drawn again. The first selection places the marker at
  // once; later ones slide and size it over AnimationLength and scroll the
  // tile into view, ending a batch still running. Any tile is accepted, held
  // or not; one never laid out gets its marker when it is.
  const ItemRef& SelectedItem() const { return selectedItem_; }
  void SelectedItem(const ItemRef& item);
  const ColorRef& SelectionColor() const { return selectionColor_; }
  void SelectionColor(ColorRef v) { setProperty(selectionColor_, std::move(v), KestovaSuite::Dirty::Repaint, KestovaSuite::Always); }
  const ColorRef& TitleColorDefault() const { return titleColorDefault_; }
  void TitleColorDefault(ColorRef v) { setStripProperty(titleColorDefault_, std::move(v)); }
  const ColorRef& TitleColorHovered() const { return titleColorHovered_; }
  void TitleColorHovered(ColorRef v) { setStripProperty(titleColorHovered_, std::move(v)); }
  const ColorRef& TitleColorSelected() const { return titleColorSelected_; }
  void TitleColorSelected(ColorRef v) { setStripProperty(titleColorSelected_, std::move(v)); }
  bool TitleFontBold() const { return titleFontBold_; }
  void TitleFontBold(bool v) { setStripProperty(titleFontBold_, v); }
  bool TitleFontItalic() const { return titleFontItalic_; }
  void TitleFontItalic(bool v) { setStripProperty(titleFontItalic_, v); }
  const QString& TitleFontName() const { return titleFontName_; }
  void TitleFontName(const QString& v) { setStripProperty(titleFontName_, v); }
  int64_t TitleFontSize() const { return titleFontSize_; }
  void TitleFontSize(int64_t v) { setStripProperty(titleFontSize_, v); }
  bool TitleFontUnderline() const { return titleFontUnderline_; }
  void TitleFontUnderline(bool v) { setStripProperty(titleFontUnderline_, v); }
  // The selector's colours replace the system's where set.
  bool UseCustomColors() const { return useCustomColors_; }
  void UseCustomColors(bool v) { setStripProperty(useCustomColors_, v); }

  // ---- Tiles --------------------------------------------------------------------------
  // Each may be overridden. The arrow keys step through IndexOf, LastIndex
  // and ItemAt, iteration reads LastIndex and ItemAt, AddAt past the end
  // appends through Add, and ScrollTo asks IndexOf whether it holds the
  // tile; the layout and the indexed accessors read the list itself.
  //
  // A Nil tile is ignored; neither checks whether the tile is already held.
  virtual void Add(const ItemRef& item);
  // Below 0 inserts at the front; past the end appends.
  virtual void AddAt(int64_t index, const ItemRef& item);
  // The first position; -1 for Nil or a tile not held.
  virtual int64_t IndexOf(const ItemRef& item) const;
  // Nil outside the list.
  virtual ItemRef ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(items_.size()) - 1; }
  // The removed tiles keep their link, so their changes still repaint here.
  virtual void RemoveAll();
  // Nothing outside the list; the tile loses its link.
  virtual void RemoveAt(int64_t index);
  // Every tile is drawn again at the next paint (no repaint asked for).
  virtual void InvalidateAll();
  // Brings the tile wholly into view along the strip: at once, or as a tween
  // unless one is running. Nil, a tile not held or not laid out: nothing.
  // The default argument is the declared type's: an override keeps false.
  virtual void ScrollTo(const ItemRef& item, bool skipAnimation = false);

  // ---- Iteration: the selector is its own iterator, with one shared cursor ----
  // The selector itself; the cursor stays where it is (a loop left early
  // goes on after the tile it stopped at).
  KestovaPanelSelector* Iterator() { return this; }
  // The cursor to the next tile; False past the last, which puts it back
  // before the first.
  bool MoveNext();
  // The tile at the iteration cursor; Nil past the end. OutOfBoundsException
  // before the cursor was first moved.
  ItemRef Value() const;
  using SelfIterator = KestovaSelfIterator<KestovaPanelSelector, ItemRef>;
  SelfIterator begin() { return SelfIterator(this); }
  SelfIterator end() { return {}; }

  // ---- Shared with the tiles ------------------------------------------------------------
  // Raise the owner's drawing events; False when the owner handles none.
  virtual bool raisePaintItemBackground(fw::Graphics& g, const ItemRef& item);
  virtual bool raiseDrawItemIcon(fw::Graphics& g, const ItemRef& item, fw::Rect& r);
  virtual bool raiseDrawItemTitle(fw::Graphics& g, const ItemRef& item, fw::Rect& r);
  virtual bool raiseDrawItemDescription(fw::Graphics& g, const ItemRef& item, fw::Rect& r);
  // The strip must be laid out again at the next paint.
  bool contentsChanged = false;
  // The tile under the pointer.
  const ItemRef& mouseOverItem() const { return mouseOverItem_; }
  // Draws the old and the new hovered tile again.
  void mouseOverItem(const ItemRef& item);

 protected:
  void onControlOpening() override;
  void onClosing() override;
  void onControlPaint(fw::Graphics& g) override;
  void onScaleFactorChanged(double factor) override;
  void sizeChanged(QSize oldSize) override;
  // Input: hover, tooltips, wheel, arrow keys, drag scrolling, clicks.
  void onMouseEnter() override;
  void onMouseExit() override;
  void onMouseMove(double x, double y) override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  bool onKeyDown(const QString& key) override;
  void onKeyUp(const QString& key) override;
  bool onPointerDown(fw::Point& position, MouseButtons button) override;
  bool onPointerDrag(fw::Point& position) override;
  bool onPointerUp(fw::Point& position, MouseButtons button) override;
  // The press ended without its release: the drag scroll ends where it is.
  void onPointerLost() override;
  // Drags and drops stay here too.
  bool onDragEnter(fw::DragItem&, fw::DragItem::Types) override { return false; }
  bool onDragOver(double, double, fw::DragItem&, fw::DragItem::Types) override { return false; }
  void onDragExit(fw::DragItem&, fw::DragItem::Types) override {}
  void onDropObject(fw::DragItem&, fw::DragItem::Types) override {}

  // A point of the control in strip coordinates.
  fw::Point stripPoint(fw::Point point) const;
  // The tile drawn under the point (control coordinates; bounds' edges
  // inclusive, the first in the list on a shared edge); Nil when none.
  ItemRef itemFromPoint(fw::Point point) const;
  // The scroll position that shows the tile wholly along the strip, 1 when
  // it needs none (also for Nil, a tile not held or not laid out). A true
  // target of 1 cannot be told apart, so it is never scrolled to. Not
  // clamped.
  int64_t getItemScrollPosition(const ItemRef& item) const;
  // The tween engine's steps.
  void onAnimationProgress(const fw::Ref<KestovaAnimatorOperation>& operation, double value);
  void onAnimationComplete();
  void hideScrollbar(fw::DesktopScrollbar* bar);
  void showScrollbar(fw::DesktopScrollbar* bar);
  void updateScrollbar();
  bool isDragging() const { return isDragging_; }
  bool isMouseOver() const { return isMouseOver_; }

  // The view area for a paint of width x height points.
  fw::Size viewArea(double width, double height) const;
  // Lays the strip out for a view area: draws the tiles without a picture,
  // places every tile with one and makes the blank strip picture (of the
  // part of the strip in view).
  void prepareContents(double width, double height);
  // Draws the tile pictures in its part of the strip into the strip
  // picture's Graphics.
  void Repaint(fw::Graphics& g);
  // Marks the strip changed and asks for a repaint.
  using KestovaSuite::ControlKit<fw::DesktopCanvas>::invalidate;
  void invalidate();
  // View length minus strip length along the strip, for the current size:
  // below 0 while the strip overflows.
  int64_t maxScrollPosition() const;
  const fw::Ref<fw::Picture>& contents() const { return contents_; }
  // Where the strip picture starts along the strip.
  double contentsOrigin() const { return contentsOrigin_; }
  double stripLength() const { return stripLength_; }
  // The marker's start and length along the strip, in strip points; none
  // when there is no marker.
  struct Span {
    double position;
    int64_t size;
  };
  std::optional<Span> markerSpan() const;
  fw::DesktopScrollbar* scrollbarHorz() const { return scrollbarHorz_; }
  fw::DesktopScrollbar* scrollbarVert() const { return scrollbarVert_; }
  const fw::Ref<KestovaAnimator>& animator() const { return animator_; }

 private:
  // Stores the value; unless unchanged, the strip is laid out again.
  template <typename T, typename V>
  void setStripProperty(T& field, V&& value) {
    setProperty(field, std::forward<V>(value), KestovaSuite::Dirty::Repaint, KestovaSuite::Repaint::None,
                KestovaSuite::Always);
    invalidate();
  }
  void delayedRefresh();
  void hideScrollbars();
  // The bar of the orientation.
  fw::DesktopScrollbar* orientationBar() const;
  // The strip overflows and its bar shows on demand.
  bool autoHides() const;
  // Shows the bar of the orientation, dropping a pending hide.
  void showBarNow();
  // Hides the bar of the orientation 1000 ms from now; one hide is pending
  // at most, so each call restarts the wait.
  void hideBarLater();
  void makeAnimator();
  // Appends the keyframe that closes a batch and plays it.
  void closeBatch();
  void onScrollbarChange(fw::DesktopScrollbar* bar);
  fw::DesktopScrollbar* makeScrollbar(int left, int top, int width, int height);
  // Makes the strip picture when it is missing or out of date.
  void ensureContents(double width, double height);
  // Where a strip picture made now would start: the scroll position, within
  // the strip.
  double stripOrigin() const;
  void dropDisplay(const ItemRef& item);
  // Links the tile and puts it before position (0 .. the count).
  void insertItem(size_t position, const ItemRef& item);

  std::vector<ItemRef> items_;
  int64_t iterationIndex_ = -1;
  fw::Ref<fw::Picture> contents_;
  double stripLength_ = 0;
  double contentsOrigin_ = 0;
  double stripScale_ = 0;
  bool painted_ = false;
  bool lastModeIsDark_ = false;
  uint64_t tilesAppearance_ = 0;
  double selectionPosition_ = -1.0;
  int64_t selectionSize_ = 0;
  QPointer<fw::DesktopScrollbar> scrollbarHorz_, scrollbarVert_;
  bool scrollUpdating_ = false;
  fw::Ref<KestovaAnimator> animator_;
  ItemRef mouseOverItem_;
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  bool isMouseOver_ = false;
  bool isDragging_ = false;
  fw::Point downPosition_;
  int64_t batchSerial_ = 0;

  bool allowDragScrolling_ = true;
  KestovaAnimator::Easings animationEasing_{};
  int64_t animationLength_ = 800;
  ColorRef backgroundColor_, borderColor_;
  int64_t borderSize_ = 2;
  ColorRef descriptionColorDefault_, descriptionColorHovered_, descriptionColorSelected_;
  bool descriptionFontBold_ = false, descriptionFontItalic_ = false, descriptionFontUnderline_ = false;
  QString descriptionFontName_ = QStringLiteral("System");
  int64_t descriptionFontSize_ = 0;
  bool hasBackgroundColor_ = true;
  bool hasBorder_ = true;
  Orientations orientation_ = Orientations::Horizontal;
  int64_t padding_ = 5;
  ColorRef panelBackgroundColorDefault_, panelBackgroundColorHovered_, panelBackgroundColorSelected_;
  int64_t panelBorderRadius_ = 14;
  double panelBorderSize_ = 0;
  int64_t panelPadding_ = 0;
  ScrollbarVisibilities scrollbarVisibility_ = ScrollbarVisibilities::Automatic;
  int64_t scrollPosition_ = 0;
  ItemRef selectedItem_;
  ColorRef selectionColor_;
  ColorRef titleColorDefault_, titleColorHovered_, titleColorSelected_;
  bool titleFontBold_ = false, titleFontItalic_ = false, titleFontUnderline_ = false;
  QString titleFontName_ = QStringLiteral("System");
  int64_t titleFontSize_ = 0;
  bool useCustomColors_ = false;
};
