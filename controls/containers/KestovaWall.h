#pragma once
// KestovaWall: a container that lays other containers (its items) out as a
// masonry wall. Columns share one width, the narrowest item's width plus
// GutterWidth; each visible item drops into the column, or run of adjacent
// columns, where it can sit highest (see KestovaMasonry). Items keep their
// own sizes. The wall scrolls its content with two scroll bars of its own
// (Vert, Horz) and the mouse wheel, re-places its items when it or an item
// changes size, and can animate the items' moves.
//
// Scrolling: every child of the wall has a recorded unscrolled place and
// stands there less the bars' values. Placement writes the records of the
// items it places and puts them at once in their scrolled places, so a
// re-layout while the wall is scrolled keeps the view where the bars are.
//
// Adding, inserting and removing items are cheap: the re-placement they need
// is coalesced into one refresh 250 ms after the last of them. Update,
// RemoveAll and the four layout settings re-place at once; hidden items are
// skipped by the placement (they still count for the column width), so a
// filter hides items and then calls Update.
//
// The wall watches each item's Resized event: that event slot belongs to the
// wall while the item is on it (a container that reacts to its own size
// overrides onResized instead). Adding a container whose Resized slot is
// already taken (the same container twice, or one whose owner handles
// Resized) raises RuntimeException.
//
// The wall handles its container events Opening (raising Opening and then
// placing the items), MouseWheel, Resized and Resizing itself; the last
// three are not raised to its owner. It takes no keyboard focus; a control
// on it that Tab or the program gives the focus is scrolled into view,
// through the bars, and one a press gives it, or one in view, is not.

#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopScrollbar.h"

#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fw {
class Timer;
}

class KestovaWall : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  KestovaWall();
  ~KestovaWall() override;

  // ---- Events ------------------------------------------------------------------
  // An item's own Resized, after the wall has re-placed and re-scrolled.
  fw::Event<void(fw::DesktopContainer* item)> ContainerResized;
  // The end of every placement that moves the items at once (while the wall
  // has items); for an animated placement, once, when the animation ends.
  fw::Event<void()> PositioningComplete;

  // ---- Items -------------------------------------------------------------------
  // Appends an item; with embed, embeds it in the wall at (0, 0) at its own
  // size (otherwise the caller has embedded it). Nil is ignored.
  // RuntimeException when the item's Resized slot is taken; the item then
  // stays in the list and no refresh is scheduled.
  virtual void AddItem(fw::DesktopContainer* item, bool embed);
  // As AddItem, at an index (negative counts as 0). OutOfBoundsException past
  // the item count, before anything changes.
  virtual void InsertItem(int64_t index, fw::DesktopContainer* item, bool embed);
  // Nil outside 0 .. ItemCount - 1.
  virtual fw::DesktopContainer* Item(int64_t index) const;
  // Hidden items included.
  virtual int64_t ItemCount() const;
  // Closes and removes every item, then re-places at once.
  virtual void RemoveAll();
  // Closes and removes one item (a closed item cannot be reused); the others
  // close the gap at the deferred refresh. An index out of range does nothing.
  virtual void RemoveItem(int64_t index);
  // Re-places the items now and records their places.
  virtual void Update();

  // ---- Iteration (the wall is its own iterator: one cursor per wall) -------------
  KestovaWall& Iterator() { return *this; }
  bool MoveNext();
  // The item under the cursor; Nil past the end. OutOfBoundsException before
  // the first MoveNext (or after the last).
  fw::DesktopContainer* Value() const;
  KestovaSelfIterator<KestovaWall, fw::DesktopContainer*> begin() {
    return KestovaSelfIterator<KestovaWall, fw::DesktopContainer*>(&Iterator());
  }
  KestovaSelfIterator<KestovaWall, fw::DesktopContainer*> end() { return {}; }

  // ---- Settings ----------------------------------------------------------------
  // Moves items to their new places over five 10 ms ticks instead of at once;
  // an animated wall also does no layout work during a live resize.
  bool Animated() const { return animated_; }
  void Animated(bool value) { animated_ = value; }
  // A fixed number of columns; negative lets the width decide. The four
  // settings are stored unchecked and a change re-places the wall at once.
  int64_t ColumnCount() const { return columns_; }
  void ColumnCount(int64_t value);
  // Gap below every item, and top margin of every column.
  int64_t GutterHeight() const { return gutterHeight_; }
  void GutterHeight(int64_t value);
  // Left margin of the first column and part of the column width.
  int64_t GutterWidth() const { return gutterWidth_; }
  void GutterWidth(int64_t value);
  // Least number of columns, also over a smaller ColumnCount.
  int64_t MinColumns() const { return minColumns_; }
  void MinColumns(int64_t value);

  // ---- Parts -------------------------------------------------------------------
  virtual fw::DesktopScrollbar* Vert() const { return vert_; }
  virtual fw::DesktopScrollbar* Horz() const { return horz_; }

  // Milliseconds from the last add, insert or removal to the refresh.
  static constexpr int kRefreshDelay = 250;
  // An animated move: this many ticks of this many milliseconds.
  static constexpr int64_t kAnimationSteps = 5;
  static constexpr int kAnimationTick = 10;

 protected:
  void onOpening() override;
  bool onMouseWheel(double x, double y, int deltaX, int deltaY) override;
  void onResizing() override;
  void onResized() override;

  // The scroll bars' handlers: either scrolls the wall to the bars' values.
  virtual void VertValueChanged();
  virtual void HorzValueChanged();

  // Integer-array utilities of the wall's arithmetic. The placement keeps
  // its column tops in KestovaMasonry and calls none of these.
  // The largest element, or 0 when 0 is larger (so 0 for an empty array).
  static int64_t ArrayMaximum(const std::vector<int64_t>& values);
  // The smallest element; -1 for an empty array.
  static int64_t ArrayMinimum(const std::vector<int64_t>& values);
  // The lowest index holding the largest (smallest) element; 0 for an
  // empty array.
  static int64_t ArrayMaximumIndex(const std::vector<int64_t>& values);
  static int64_t ArrayMinimumIndex(const std::vector<int64_t>& values);
  // The elements from first to last, both included; empty when last is
  // below first. OutOfBoundsException for an index outside the array.
  static std::vector<int64_t> ArraySlice(const std::vector<int64_t>& values, int64_t first, int64_t last);
  // From index start on, target takes source's elements: replaced where
  // both have the index, appended (in index order) where only source has
  // it, kept where only target has it. Elements below start stay.
  static void ArrayMerge(std::vector<int64_t>& target, const std::vector<int64_t>& source, int64_t start);

  // Records where one control or container stands now as its unscrolled
  // place, as the rebuild records each child (scrolling then moves it from
  // there); the scroll bars are recorded too, though scrolling never moves
  // them. Any other object changes nothing. NilObjectException before the
  // first rebuild, while there are no records. Nothing in the wall calls it.
  void updateDictionary(const QObject* object);

 private:
  // Where a child stands while the wall is not scrolled.
  struct Place {
    int64_t top = 0;
    int64_t left = 0;
  };
  // One item still gliding to its place.
  struct Move {
    QPointer<fw::DesktopContainer> item;
    int64_t x = 0;
    int64_t y = 0;
    double dX = 0;
    double dY = 0;
  };

  // Refresh and reactions
  void scheduleRefresh();
  void doRefresh();
  void itemResized(fw::DesktopContainer* item);
  void scrollbarChanged();
  // Scrolls a control on the wall that the keys (or the program) gave the
  // focus into view, through the bars.
  void revealFocus(QWidget* focused, const fw::Rect& where);
  void attachItem(fw::DesktopContainer* item);
  void detachItem(fw::DesktopContainer* item);
  void forgetItem(fw::DesktopContainer* item);
  // Placement. True when the wall went with its window in the
  // PositioningComplete handler.
  bool positionItems();
  // positionItems, then the records and the scroll ranges (buildDictionary)
  // as one pass over the children where the placement saw every one; true,
  // as positionItems, when the wall went in PositioningComplete.
  bool placeAndRecord();
  // Places the visible items at a column width; returns the column width the
  // items give (getMinColWidth), read on the way.
  int64_t placeItems(int64_t columnWidth);
  // How many of the columns placing can reach: all of them, or, when there
  // are more than items, the spans of the items placed added up.
  int64_t keptColumns(int64_t columns, int64_t columnWidth) const;
  int64_t getMinColWidth() const;
  void placeItem(fw::DesktopContainer* item, const Place& place, const Place& offset, bool spans,
                 size_t& hint);
  // Keeps the scroll bars above the items: raises them when an item lies
  // above them, at once (bringToFront) or for a burst of embeds once, before
  // the next paint (raiseBarsSoon).
  void bringToFront();
  void raiseBarsSoon();
  // Where a child stands and how it moves, in the wall's coordinates. A child
  // on the wall itself is read and moved directly: one move, and no search
  // for the coordinate root (Left and Top make one each, and each setter
  // moves the child once).
  Place standing(const fw::DesktopUIControl* control) const;
  void moveChild(fw::DesktopUIControl* control, int64_t left, int64_t top);
  // Records and scrolling
  Place scrollOffset() const;
  void buildDictionary();
  void getHeightWidth();
  void scroll();
  // The records are kept from one rebuild to the next: a rebuild over the
  // same children in the same order rewrites each record in its slot, with
  // no allocation and no hashing. Lookups try the slot after the last one
  // found first, as the children and the items usually come in one order.
  size_t findRecord(const QWidget* control, size_t& hint) const;
  void setRecord(const QWidget* control, const Place& place, size_t& hint);
  void rebuildRecords(const std::vector<fw::DesktopUIControl*>& controls, const Place& offset);
  // Whether the wall measures its children (not on a hidden page).
  bool measures() const;
  // Grows the extent (top: height, left: width) by a visible container.
  void measureChild(const fw::DesktopUIControl* control, const Place& offset, Place& extent) const;
  // Sets the scroll ranges and bars from the extent measured at that offset.
  void applyExtent(const Place& extent, const Place& offset);
  // Animation
  void animAction();

  std::vector<QPointer<fw::DesktopContainer>> items_;
  int64_t iterationIndex_ = -1;
  bool isScrolling_ = false;
  bool raisePending_ = false;
  int64_t intHeight_ = 0;
  int64_t intWidth_ = 0;
  std::vector<int64_t> columnsY_;
  // The column width the last placement found; none before the first.
  std::optional<int64_t> columnWidth_;
  // What the last placement pass learnt on its way, for placeAndRecord: the
  // extent of the items it placed, and whether it read every child of the
  // wall (then a walk over the children would find nothing else).
  struct PassSummary {
    bool seesAllChildren = false;
    int64_t children = 0;
    Place extent;
  };
  PassSummary pass_;
  // The unscrolled places; absent until the first rebuild. A slot whose
  // control is null was forgotten.
  struct Record {
    const QWidget* control = nullptr;
    Place place;
  };
  bool hasRecords_ = false;
  std::vector<Record> records_;
  std::unordered_map<const QWidget*, size_t> recordIndex_;
  // Items whose Resized slot this wall filled.
  std::unordered_set<const QWidget*> attached_;
  std::unique_ptr<fw::Timer> animTimer_;
  int64_t animSteps_ = 0;
  std::vector<Move> animParts_;

  bool animated_ = true;
  int64_t columns_ = -1;
  int64_t gutterHeight_ = 10;
  int64_t gutterWidth_ = 10;
  int64_t minColumns_ = 2;

  QPointer<fw::DesktopScrollbar> vert_;
  QPointer<fw::DesktopScrollbar> horz_;
};
