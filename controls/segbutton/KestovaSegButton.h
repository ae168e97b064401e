#pragma once
// KestovaSegButton: a row of segments (KestovaSegButtonItem) of which the
// user selects one (Single), several (Multiple) or none (None: the segments
// act as push buttons). A segment shows a text and an optional icon; one
// with a Menu pops it up when activated instead of raising ItemClicked.
//
// Input:
// - A press shows the segment under the pointer pressed and takes the
//   focus when AllowFocus is on; the release activates the segment under
//   the pointer at the last move or drag (so dragging onto another segment
//   activates that one). A release over the overflow button pops up the
//   menu of the segments that did not fit.
// - Moving onto a segment raises MouseOverItem once; unless it answers True
//   the segment's HelpTag shows as the tooltip below the segment.
// - Left and right arrows move the keyboard focus through the segments,
//   wrapping at both ends; space and Return activate the focused segment.
//   The wheel moves the focus too: back for a positive delta.
// Activation first applies the selection type, then raises ItemClicked, or
// pops up the segment's menu and raises ItemMenuClicked for the entry chosen.
//
// Geometry (device pixels: points times scale): each segment's natural
// width is its text, its icon (12 points, a padding after it when there is
// a text) and a padding on each side. With AutoWidth off the segments share
// the control's width equally (the last takes the rounding); with it on
// each shows at its natural width, and after the paint the control's Width
// is fitted to their sum (WidthChanged raised when it changed). A subclass
// may show fewer segments (visibleMaximum): the rest go into an overflow
// menu behind a button right of the last one shown.

#include "controls/segbutton/KestovaSegButtonItem.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class DesktopMenuItem;
class DesktopWindow;
class Graphics;
class Picture;
}  // namespace fw

class KestovaSegButton : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using SegmentRef = fw::Ref<KestovaSegButtonItem>;
  enum class SelectionTypes : int64_t { Single = 0, Multiple = 1, None = 2 };
  enum class Alignments : int64_t { Left = 0, Right = 1 };

  KestovaSegButton();
  ~KestovaSegButton() override;

  // ---- Events -------------------------------------------------------------------
  // A segment without a menu was activated (pointer, key or overflow menu).
  fw::Event<void(const SegmentRef& segment)> ItemClicked;
  // An entry of a segment's menu was chosen; entry is the segment's own.
  fw::Event<void(const SegmentRef& segment, const fw::Ref<fw::DesktopMenuItem>& entry)> ItemMenuClicked;
  // The pointer came onto a segment; True keeps the tooltip as it is.
  fw::Event<bool(const SegmentRef& segment)> MouseOverItem;
  // AutoWidth fitted Width to the segments and it changed.
  fw::Event<void()> WidthChanged;

  // ---- Segments -------------------------------------------------------------------
  // Appends; Nil is ignored.
  virtual void AddItem(const SegmentRef& segment);
  // Appends a new segment with that text. Does not repaint by itself.
  virtual void AddItem(const QString& text);
  // Before the segment at index (clamped to 0 .. ItemCount); Nil raises
  // NilObjectException.
  virtual void InsertItem(int64_t index, const SegmentRef& segment);
  // Nil outside 0 .. ItemCount - 1.
  virtual SegmentRef Item(int64_t index) const;
  virtual int64_t ItemCount() const { return int64_t(items_.size()); }
  virtual void RemoveAll();
  // Nothing outside 0 .. ItemCount - 1.
  virtual void RemoveItem(int64_t index);

  // ---- Iteration: the control is its own iterator, with one shared cursor -----
  // The control itself; the cursor stays where it is, so a loop left early
  // goes on, in the next loop, after the segment it stopped at.
  KestovaSegButton& Iterator() { return *this; }
  // The cursor to the next segment; False past the last, which puts it back
  // before the first.
  bool MoveNext();
  // The segment at the cursor; Nil past the end (segments removed during the
  // loop). OutOfBoundsException before the first MoveNext.
  SegmentRef Value() const;
  // for (const auto& segment : control): Iterator, then MoveNext and Value.
  using SelfIterator = KestovaSelfIterator<KestovaSegButton, SegmentRef>;
  SelfIterator begin() { return SelfIterator(&Iterator()); }
  SelfIterator end() { return {}; }

  // ---- Properties -------------------------------------------------------------------
  bool AutoWidth() const { return autoWidth_; }
  void AutoWidth(bool v) { setProperty(autoWidth_, v, KestovaSuite::Dirty::Layout); }
  bool Bold() const { return bold_; }
  void Bold(bool v) { setProperty(bold_, v, KestovaSuite::Dirty::Layout); }
  // Any value but Left draws the icon after the text.
  Alignments IconAlignment() const { return iconAlignment_; }
  void IconAlignment(Alignments v) { setProperty(iconAlignment_, v); }
  // Segment texts separated by tabs; replaces every segment. The segments
  // made here report no changes (no observer). An empty text makes none.
  const QString& InitialValue() const { return initialValue_; }
  void InitialValue(const QString& v);
  bool Italic() const { return italic_; }
  void Italic(bool v) { setProperty(italic_, v, KestovaSuite::Dirty::Layout); }
  // Brings the segments' values into line: None clears all, Single keeps
  // the first selected one.
  SelectionTypes SelectionType() const { return selectionType_; }
  void SelectionType(SelectionTypes v);
  const QString& TextFont() const { return textFont_; }
  void TextFont(const QString& v) { setProperty(textFont_, v, KestovaSuite::Dirty::Layout); }
  // Device pixels; 0 stands for 13 points.
  int64_t TextSize() const { return textSize_; }
  void TextSize(int64_t v) { setProperty(textSize_, v, KestovaSuite::Dirty::Layout); }
  bool Underline() const { return underline_; }
  void Underline(bool v) { setProperty(underline_, v, KestovaSuite::Dirty::Layout); }

  // ---- Segments report here ------------------------------------------------------
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

  // A two-colour gradient line by line: line 0 (top row, or left column)
  // has `second`, line trunc(extent) `first`.
  static void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);

 protected:
  // ---- Layout ---------------------------------------------------------------------
  struct Layout {
    int width = 0, height = 0;  // the picture, device pixels
    int visibleMax = -1;        // last segment shown in the row
    std::vector<double> widths;  // each shown segment's drawn width
    std::optional<fw::Rect> disclosure;  // the overflow button
    int total = 0;              // width of the segments drawn
  };
  const Layout& layout() const;
  // The index of the last segment shown when room pixels are available.
  // Every segment by default; a subclass may hide some (getVisibleMax).
  virtual int visibleMaximum(double room) const;
  // Natural widths (calcWidth) of all segments, from the font and padding.
  void calculateWidths() const;
  // How many segments fit in width pixels when each takes its natural
  // width plus padding: the last index shown, -1 for none.
  int getVisibleMax(double width) const;
  // The segment drawn at (x, y) pixels; shared edges go to the lower index.
  SegmentRef getItemFromXY(int x, int y) const;
  // Screen point below the segment's bottom-left corner.
  int getTooltipLeft(const SegmentRef& segment) const;
  int getTooltipTop(const SegmentRef& segment) const;
  // The screen edges of a window as the platform's window rectangle call
  // would give them; this platform has no such call, so 0, and the tooltip
  // place above does not read them.
  static int64_t internal_GetTrueLeft(const fw::DesktopWindow*) { return 0; }
  static int64_t internal_GetTrueTop(const fw::DesktopWindow*) { return 0; }
  double segmentPadding() const { return segmentPadding_; }
  int focusIndex() const { return focusIndex_; }
  const SegmentRef& mouseOverItem() const { return mouseOverItem_; }
  // The menu of the segments not shown, each entry tagged with its segment
  // and holding copies of the segment's own menu entries.
  fw::Ref<fw::DesktopMenuItem> overflowMenu() const;

  // ---- Input ----------------------------------------------------------------------
  // Applies the selection type to the segment, moves the focus to it and
  // raises its event (entry: the menu entry chosen for it, or Nil). The
  // segment is held by value: while its menu runs, the pointer leaves the
  // control and the member a caller passed (mouseOverItem) is cleared.
  void handleChange(SegmentRef segment, const fw::Ref<fw::DesktopMenuItem>& entry);

  // ---- Painting -------------------------------------------------------------------
  fw::Ref<fw::Picture> linuxRepaint() const;
  fw::Ref<fw::Picture> linuxDrawSegment(const SegmentRef& segment, double width, double height) const;
  fw::Ref<fw::Picture> linuxDrawDisclosure(double height) const;
  fw::Ref<fw::Picture> linuxDrawDisclosureIcon() const;
  fw::Ref<fw::Picture> iconGet(const fw::Ref<fw::Picture>& icon, fw::Color colour) const;
  static void menuAssign(const fw::Ref<fw::DesktopMenuItem>& source, const fw::Ref<fw::DesktopMenuItem>& target,
                          const SegmentRef& segment);

  // ---- Framework events -------------------------------------------------------------
  void onOpening() override;
  // The segments' icons: one drawn anew shows at the next paint.
  void heldPictures(std::vector<const fw::Picture*>& pictures) const override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseDrag(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  bool onMouseWheel(double x, double y, int dx, int dy) override;
  bool onKeyDown(const QString& key) override;
  void onFocusReceived() override;
  void onFocusLost() override;
  void onScaleFactorChanged(double factor) override;

 private:
  Layout computeLayout() const;
  void adopt(const SegmentRef& segment);
  void release(const SegmentRef& segment);
  // After segments went: no removed segment stays under the pointer, and
  // the focus comes back into the list.
  void afterRemoval();
  void moveFocus(int by);
  void fitWidth();
  void hideTooltip() const;

  // The segments' changes added up: the caches below were made at these
  // counts (a segment reports to its observer alone, if it has one).
  uint64_t segmentChanges() const;
  mutable uint64_t layoutChanges_ = 0;
  uint64_t pictureChanges_ = 0;

  std::vector<SegmentRef> items_;
  bool autoWidth_ = false, bold_ = false, italic_ = false, underline_ = false;
  Alignments iconAlignment_ = Alignments::Left;
  QString initialValue_, textFont_;
  SelectionTypes selectionType_ = SelectionTypes::Single;
  int64_t textSize_ = 0;

  int focusIndex_ = 0;
  bool hasFocus_ = false;
  // -1: before the first segment. Removing segments leaves it where it is.
  int64_t iterationIndex_ = -1;
  bool mouseDown_ = false;
  bool mouseOverDisclosure_ = false;
  SegmentRef mouseOverItem_;
  // 4 points at the scale of the Opening; kept when the scale changes.
  double segmentPadding_ = 0;
  fw::Ref<fw::Picture> iconChevronDown_, iconChevronUp_;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
