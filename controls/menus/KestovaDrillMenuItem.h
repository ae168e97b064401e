#pragma once
// KestovaDrillMenuItem: one node of the tree a KestovaDrillMenu shows one
// level at a time. It holds what its row shows, an optional style of its own
// and its ordered children. A change asks the menu for a repaint when it
// concerns the level on show. A for-each loop (MoveNext/Value) yields the
// direct children; the position lives in the item, so a loop stopped early
// is continued by the next one.

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class Picture;
}
class KestovaDrillMenu;

class KestovaDrillMenuItem : public fw::Object {
 public:
  using ItemRef = fw::Ref<KestovaDrillMenuItem>;

  KestovaDrillMenuItem(const QString& caption, fw::Ref<fw::Picture> icon, int64_t notificationCount);

  // ---- Plain fields (changing them notifies nobody) ---------------------------
  std::vector<ItemRef> Children;
  // The menu this item asks to repaint; set once, when the item is attached.
  QPointer<KestovaDrillMenu> ParentMenu;
  // The row as the menu last laid it out (points); the menu hit-tests with it.
  fw::Rect Bounds;
  QString HelpTag;
  fw::Variant Tag;

  // The parent item, Nil at the top. Held weakly so that a tree frees itself:
  // the parent's Children keep the children alive.
  ItemRef Parent() const { return ItemRef(parent_.lock()); }
  void Parent(const ItemRef& p) { parent_ = p.shared(); }

  // ---- Tree ---------------------------------------------------------------------
  // Nil is ignored. InvalidArgumentException for this item or one of its
  // ancestors: a cycle would make every walk of the tree endless.
  void AddItem(const ItemRef& child);
  // Index below 0 inserts first; past the last index appends.
  void InsertItem(int64_t index, const ItemRef& child);
  // Does nothing outside 0 .. ItemCount - 1. Removed children keep Parent.
  void RemoveItem(int64_t index);
  void RemoveAll();
  ItemRef Item(int64_t index) const;
  int64_t ItemCount() const { return int64_t(Children.size()); }
  bool isChildOf(const ItemRef& item) const;
  bool isParentOf(const ItemRef& item) const;
  bool isSiblingOf(const ItemRef& item) const;

  // ---- For-each over the children -----------------------------------------------
  KestovaDrillMenuItem& Iterator() { return *this; }
  bool MoveNext();
  // Nil before the first MoveNext and after the last.
  fw::Variant Value() const;
  ItemRef ValueItem() const;

  // ---- Properties -----------------------------------------------------------------
#define KESTOVA_DRILL_PROP(Type, Name, init)      \
  const Type& Name() const { return Name##_; }   \
  void Name(const Type& v) {                      \
    Name##_ = v;                                  \
    updateMenu();                                 \
  }                                               \
                                                  \
 private:                                         \
  Type Name##_ = init;                            \
                                                  \
 public:
  // Setters store without comparing: an assignment always asks for a repaint.
  KESTOVA_DRILL_PROP(QString, Caption, QString())
  KESTOVA_DRILL_PROP(fw::Ref<fw::Picture>, Icon, nullptr)
  KESTOVA_DRILL_PROP(int64_t, NotificationCount, -1)
  KESTOVA_DRILL_PROP(bool, ShiftIcon, true)
  KESTOVA_DRILL_PROP(QString, BackItemText, QString())
  KESTOVA_DRILL_PROP(bool, CustomStyle, false)
  KESTOVA_DRILL_PROP(fw::Color, BGColor, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, BGColorHover, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, BGColorSelected, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, BorderColor, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, BorderColorHover, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, BorderColorSelected, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, TextColor, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, TextColorHover, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, TextColorSelected, fw::Color())
  KESTOVA_DRILL_PROP(QString, TextFont, QStringLiteral("System"))
  KESTOVA_DRILL_PROP(QString, TextFontHover, QString())
  KESTOVA_DRILL_PROP(QString, TextFontSelected, QString())
  KESTOVA_DRILL_PROP(int64_t, TextSize, 0)
  KESTOVA_DRILL_PROP(int64_t, TextSizeHover, 0)
  KESTOVA_DRILL_PROP(int64_t, TextSizeSelected, 0)
  KESTOVA_DRILL_PROP(bool, TextBold, false)
  KESTOVA_DRILL_PROP(bool, TextBoldHover, false)
  KESTOVA_DRILL_PROP(bool, TextBoldSelected, false)
  KESTOVA_DRILL_PROP(bool, TextItalic, false)
  KESTOVA_DRILL_PROP(bool, TextItalicHover, false)
  KESTOVA_DRILL_PROP(bool, TextItalicSelected, false)
  KESTOVA_DRILL_PROP(bool, TextUnderline, false)
  KESTOVA_DRILL_PROP(bool, TextUnderlineHover, false)
  KESTOVA_DRILL_PROP(bool, TextUnderlineSelected, false)
  KESTOVA_DRILL_PROP(fw::Color, NotificationBGColor, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, NotificationBGColorHover, fw::Color())
  KESTOVA_DRILL_PROP(fw::Color, NotificationBGColorSelected, fw::Color())
#undef KESTOVA_DRILL_PROP

 private:
  void attach(const ItemRef& child);
  // Asks ParentMenu to repaint when this item lies on the level on show or
  // below it, or is the item on show itself (its children are the rows).
  void updateMenu();
  bool holds(const KestovaDrillMenuItem* item) const;

  std::weak_ptr<KestovaDrillMenuItem> parent_;
  int64_t iterationIndex_ = -1;
};
