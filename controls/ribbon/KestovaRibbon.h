#pragma once
// KestovaRibbon: a canvas-drawn, tabbed toolbar. It owns an ordered list of
// tabs (KestovaRibbonTab, see KestovaRibbonTree.h), knows the selected tab,
// holds an optional static button for the tab bar, and raises ButtonClick,
// ButtonMenu, ItemHover, Opening and TabChange.
//
// It is the observer of every element under its tabs: each report of an
// element (every assignment, add or remove) asks for a repaint and places
// the hosted controls again at once. LockUpdate holds the drawing back, not
// that placing. Removed tabs and elements keep reporting to the ribbon.
//
// Hosted controls and containers (KestovaRibbonControl,
// KestovaRibbonContainer) are controls of the window: after a paint the
// ribbon becomes their parent (they keep window coordinates) and moves,
// sizes and shows each one at its item's bounds, touching only what
// differs; changing the selected tab or removing tabs hides them.
//
// Its own iterator: a For-Each over the ribbon yields its tabs through one
// shared cursor (KestovaSelfIterator).

#include "controls/ribbon/KestovaRibbonTree.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {
class Picture;
}

class KestovaRibbon : public KestovaSuite::BaseCanvas, public KestovaUpdateInterface {
 public:
  using TabRef = fw::Ref<KestovaRibbonTab>;
  using ItemRef = fw::Ref<KestovaRibbonItem>;
  using ButtonRef = fw::Ref<KestovaRibbonButton>;

  KestovaRibbon();
  ~KestovaRibbon() override;

  // ---- Events (Opening is the control's own, raised after the icons exist) -------
  fw::Event<void(const ButtonRef& button)> ButtonClick;
  fw::Event<void(const ButtonRef& button, const fw::Ref<fw::DesktopMenuItem>& entry)> ButtonMenu;
  // Nil when the pointer left every element.
  fw::Event<void(const ItemRef& item)> ItemHover;
  // Every assignment of SelectedTab (the removals included), and a tab
  // chosen by the pointer.
  fw::Event<void()> TabChange;

  // ---- Tabs ------------------------------------------------------------------------
  // Appends the tab (twice if given twice), makes the ribbon the observer of
  // its whole subtree and asks for a repaint; selects nothing.
  // NilObjectException for Nil.
  void AddTab(const TabRef& tab);
  // Nil outside 0 .. LastTabIndex.
  TabRef Tab(int64_t index) const;
  TabRef Child(int64_t index) const { return Tab(index); }
  int64_t Count() const { return int64_t(Tabs.size()); }
  int64_t LastTabIndex() const { return Count() - 1; }
  // Removes the first occurrence of the tab and selects the tab before it
  // (or the first), raising TabChange; Nil or a tab not listed does nothing.
  void Remove(const TabRef& tab);
  // The same by position; nothing outside 0 .. LastTabIndex.
  void Remove(int64_t index);
  // Removes every tab and selects Nil (raising TabChange, also when empty).
  void RemoveAll();

  // ---- For-Each over the tabs (one shared cursor) ------------------------------------
  KestovaRibbon& Iterator() { return *this; }
  bool MoveNext();
  // The tab at the cursor; Nil past the end. OutOfBoundsException before
  // the first MoveNext and after a finished loop.
  fw::Variant Value() const;
  KestovaSelfIterator<KestovaRibbon, fw::Variant> begin() { return KestovaSelfIterator<KestovaRibbon, fw::Variant>(this); }
  KestovaSelfIterator<KestovaRibbon, fw::Variant> end() { return {}; }

  // ---- Properties ------------------------------------------------------------------
  // True holds every paint back; False asks for one repaint. Acts on every
  // call.
  bool LockUpdate() const { return mLockUpdate; }
  void LockUpdate(bool v);
  // Any tab, listed or not, or Nil: hides the hosted controls shown so far,
  // repaints at once and raises TabChange, on every assignment.
  const TabRef& SelectedTab() const { return mSelectedTab; }
  void SelectedTab(const TabRef& tab);
  // Drawn on the tab bar; the ribbon does not observe it.
  const ButtonRef& StaticButton() const { return mStaticButton; }
  void StaticButton(const ButtonRef& button);
  bool TabBarVisible() const { return mTabBarVisible; }
  void TabBarVisible(bool v);

  // ---- Finding elements --------------------------------------------------------------
  // The first tab, group or button (depth first, a container before its
  // children, a column's buttons at the column's place) whose caption
  // contains the text, ignoring case; Nil when none.
  ItemRef FindByCaption(const QString& caption) const;
  // The same for the first whose Tag equals the value (texts ignoring case).
  ItemRef FindByTag(const fw::Variant& value) const;

  // ---- Change notification ----------------------------------------------------------
  // Every key alike: asks for a repaint and places the hosted controls again
  // (right after the paint in progress, if any).
  void UpdateProperty(const fw::Variant& sender, const QString& key) override;
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override {}

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  friend class KestovaRibbonGroup;
  friend class KestovaRibbonColumn;
  friend struct KestovaRibbonTestAccess;

  // What the drawing reads, computed from the size, the scale factor and
  // TabBarVisible outside any paint.
  struct Layout {
    // The content area below the tab bar (all of it while the bar is
    // hidden), in buffer pixels.
    fw::Rect tabArea;
  };
  const Layout& layout() const {
    return layout_.Get(*this, [&] { return computeLayout(); });
  }
  Layout computeLayout() const;

  // ---- Class tests: exact class, never a subclass --------------------------------------
  static bool IsContainer(const KestovaRibbonItem& item);
  static bool IsControl(const KestovaRibbonItem& item);
  static bool IsDecorator(const KestovaRibbonItem& item);

  // ---- Layout rules ------------------------------------------------------------------
  // A group's width in buffer pixels: −1 for "flex", 0 for Nil or a text
  // that is no width.
  int64_t getGroupWidth(const fw::Ref<KestovaRibbonGroup>& group) const;
  // Whether a group or column holds a button, directly or in a column.
  static bool hasHiddenItems(const ItemRef& item);

  // ---- Hosted controls ------------------------------------------------------------------
  // Moves, sizes, parents and shows the child of every hosted item of
  // rectChildren where it differs from the item's bounds.
  void rectsUpdate();
  // Hides those children, then repaints at once.
  void rectsHide();

  // An image set of size x size points from Base64 picture files.
  // UnsupportedFormatException for a text that is no picture.
  static fw::Ref<fw::Picture> buildRetinaPicture(int64_t size, const std::vector<QString>& pictures);
  static fw::Ref<fw::Picture> retinaPicture(int64_t size, const std::vector<fw::Ref<fw::Picture>>& bitmaps);

  static ItemRef find_InCaption(const ItemRef& item, const QString& caption);
  static ItemRef find_InTag(const ItemRef& item, const fw::Variant& value);

  // Removes the tab at i (steps shared by both Remove forms).
  void removeAt(int64_t i);

  std::vector<TabRef> hiddenTabs;
  fw::Ref<fw::Picture> icon_Dropdown_Caret;
  fw::Ref<fw::Picture> icon_Dropdown_Tick;
  int64_t iterationIndex = -1;
  bool mLockUpdate = false;
  TabRef mSelectedTab;
  ButtonRef mStaticButton;
  bool mTabBarVisible = true;
  // The hosted items the last paint placed or moved out of sight.
  std::vector<ItemRef> rectChildren;
  std::optional<fw::Rect> tabCaretBounds;
  std::vector<TabRef> Tabs;

  mutable KestovaSuite::LayoutCache<Layout> layout_;
  // Placing passes run so far (tests and benchmarks).
  int64_t placingPasses_ = 0;
};
