#pragma once
// KestovaAvatarGroup: a row of overlapping circular avatars, one per
// KestovaAvatarGroupItem, each a control's height wide and starting three
// quarters of that after the one before. When the row is too narrow the
// avatars that do not fit are left out and a trailing more item "+N" stands
// for them. Pointing at an avatar brings it to the top in its initials
// rendering and shows its name (the more item shows "More..."); a release
// raises Pressed with the avatar under the pointer at its last move, or
// PressedMore with the left-out items; a double click raises DoublePressed
// or DoublePressedMore. No keys.
//
// The row is laid out from the items, their Visible flags and the control's
// size, outside any paint: adding or removing an item or resizing names the
// more item at once. An item's Visible is a plain field; the row sees its
// change at the next paint and renames the more item right after it.
//
// The items are kept in order (Add, Item, IndexOf, Remove ...) and can be
// walked with Iterator, MoveNext and Value.

#include "controls/cards/KestovaAvatarGroupItem.h"
#include "foundation/base/KestovaHoverExit.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class Graphics;
}

class KestovaAvatarGroup : public KestovaSuite::BaseCanvas {
 public:
  using ItemRef = fw::Ref<KestovaAvatarGroupItem>;
  using ItemList = std::vector<ItemRef>;

  KestovaAvatarGroup();
  ~KestovaAvatarGroup() override;

  // ---- Items ----------------------------------------------------------------------
  // Takes the item (no check for duplicates) and repaints; Nil is ignored.
  virtual void Add(const ItemRef& item);
  // -1 for Nil or an absent item.
  virtual int64_t IndexOf(const ItemRef& item) const;
  // Nil outside 0 .. LastIndex.
  virtual ItemRef Item(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(items_.size()) - 1; }
  virtual void Remove(const ItemRef& item);
  // Ignored outside 0 .. LastIndex. The removed item keeps its group.
  virtual void RemoveAt(int64_t index);
  // Every item forgets its group.
  virtual void RemoveAll();

  // ---- Walking the items ------------------------------------------------------------
  KestovaAvatarGroup& Iterator() { return *this; }
  bool MoveNext();
  // OutOfBoundsException before the first MoveNext; Nil past the end.
  ItemRef Value() const;

  // ---- Events -------------------------------------------------------------------------
  // The More events carry the items the row leaves out.
  fw::Event<void(const ItemRef& item)> DoublePressed;
  fw::Event<void(const ItemList& hidden)> DoublePressedMore;
  fw::Event<void(const ItemRef& item)> MouseEnterItem;
  fw::Event<void(const ItemList& hidden)> MouseEnterMore;
  fw::Event<void(const ItemRef& item)> MouseExitItem;
  fw::Event<void(const ItemList& hidden)> MouseExitMore;
  fw::Event<void(const ItemRef& item)> Pressed;
  fw::Event<void(const ItemList& hidden)> PressedMore;

 protected:
  // The item at a point in the control: the more item first, then the
  // items from the last (drawn on top) down. Nil when none.
  ItemRef itemFromPoint(double x, double y) const;

  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double, double) override { return true; }
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;
  void sizeChanged(QSize oldSize) override;

 private:
  // A move reporting the part the pointer left, and whether the pointer
  // left the control meanwhile (a handler's question took it).
  KestovaSuite::HoverExit hoverExit_;
  friend struct KestovaAvatarGroupTestAccess;

  struct Placed {
    ItemRef item;
    fw::Rect bounds;
  };
  // The row: the items drawn, in order, and those left out.
  struct Layout {
    std::vector<bool> visible;  // every item's Visible when laid out
    std::vector<Placed> shown;
    ItemList hidden;
    std::optional<fw::Rect> more;  // the more item's square while items are left out
    QString moreName;
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  std::optional<fw::Rect> boundsOf(const ItemRef& item) const;
  // Lays the row out now and names the more item after what it stands for.
  void applyLayout();

  // The hover's exit from item (its caller asks whether the group closed).
  void raiseExit(const ItemRef& item);
  void raiseEnter(const ItemRef& item);
  ItemRef heldHover() const;

  ItemList items_;
  ItemRef moreItem_;
  ItemRef hoverItem_;
  int64_t iterationIndex_ = -1;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
