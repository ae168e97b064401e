#pragma once
// KestovaTooltip: keeps a window's tooltip items and shows and hides them as
// the pointer moves over the controls they belong to.
//
// Two ways of use:
//  - automatic: BindTo(item, control) lists the item and takes the control's
//    MouseEnter, MouseMove and MouseExit slots: the tooltip shows at once on
//    entering, follows the pointer and hides on leaving;
//  - manual: Add only lists the item. The host handles the control's pointer
//    events itself (its slots stay its own), finds the item with Item and
//    calls its Show and Hide; a static tooltip is shown this way.
// Either way every showing and hiding of a listed item is reported as
// ItemShown and ItemHidden (entering a bound control reports ItemShown
// twice, once from the item and once from the manager).
//
// One control has at most one item as far as lookups go: the first listed
// one built for it.

#include "controls/overlay/KestovaTooltipItem.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fw {
class DesktopUIControl;
}

class KestovaTooltip {
 public:
  KestovaTooltip();
  virtual ~KestovaTooltip();
  KestovaTooltip(const KestovaTooltip&) = delete;
  KestovaTooltip& operator=(const KestovaTooltip&) = delete;

  // ---- Events ----------------------------------------------------------------
  // A listed item has been hidden, or is being closed (still listed then).
  fw::Event<void(const fw::Ref<KestovaTooltipItem>& item)> ItemHidden;
  // A listed item has been shown or moved to the pointer.
  fw::Event<void(const fw::Ref<KestovaTooltipItem>& item)> ItemShown;

  // ---- Operations ---------------------------------------------------------------
  // Lists the item (duplicates allowed). Nothing for Nil.
  virtual void Add(const fw::Ref<KestovaTooltipItem>& item);
  // Lists the item and takes the control's pointer slots. Nothing for a Nil
  // item or control. RuntimeException "A KestovaTooltipItem is already bound
  // to <control name>" when an item built for the control is listed already;
  // nothing changes then.
  virtual void BindTo(const fw::Ref<KestovaTooltipItem>& item, fw::DesktopUIControl* control);
  // Clears the control's pointer slots, then closes and removes the item.
  // Nothing for Nil. RuntimeException "A KestovaTooltipItem is not bound to
  // <control name>" when no item built for the control is listed.
  virtual void UnbindFrom(const fw::Ref<KestovaTooltipItem>& item, fw::DesktopUIControl* control);
  // "show" raises ItemShown, "hide" ItemHidden (ignoring case); anything else
  // nothing. The items report through it.
  virtual void Execute(const QString& action, const fw::Ref<KestovaTooltipItem>& item);
  // The first listed item built for the control; Nil when none.
  virtual fw::Ref<KestovaTooltipItem> Item(fw::DesktopUIControl* control) const;
  // The index of the item's first listing; -1 when absent or Nil.
  virtual int64_t Item(const fw::Ref<KestovaTooltipItem>& item) const;
  // The item at the index; Nil outside 0 .. LastIndex.
  virtual fw::Ref<KestovaTooltipItem> Item(int64_t index) const;
  // Items listed minus one; -1 when empty.
  virtual int64_t LastIndex() const { return int64_t(items_.size()) - 1; }
  // Closes every item in order and empties the list. Bound slots stay.
  virtual void RemoveAll();
  // Closes the item at the index and removes it; nothing out of range.
  // Bound slots stay.
  virtual void RemoveAt(int64_t index);

 private:
  void onMouseEnter(fw::DesktopUIControl* control);
  void onMouseExit(fw::DesktopUIControl* control);
  void onMouseMove(fw::DesktopUIControl* control);

  std::vector<fw::Ref<KestovaTooltipItem>> items_;
};
