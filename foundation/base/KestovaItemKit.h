#pragma once
// The item kit: the setter rule of the item objects a control holds (a step,
// a segment, a tag, a row of choices, an avatar, a task card, a bar button),
// the control kit's rule for items.
//
// - A setter is one line: setProperty(field, value, "key"). It returns at
//   once on an unchanged value; otherwise it stores and reports the change
//   once through the item's report(key) to the control that holds it, which
//   repaints or raises an event before the setter returns.
// - A setter that reports on every call, the current value included, says
//   so where it is declared: setProperty(field, value, "key", Always).
// - reportTo hands a change to a KestovaUpdateInterface observer as
//   UpdateProperty(this item, key).

#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <utility>

namespace KestovaSuite {

// When a setter acts: only on a changed value (the default), or on every
// call (it raises its event or does its work for the current value too).
enum class Acts : uint8_t { OnChange, Always };
inline constexpr Acts Always = Acts::Always;

class ItemKit : public fw::Object {
 public:
  ~ItemKit() override;

 protected:
  ItemKit() = default;
  ItemKit(const ItemKit&) = default;
  ItemKit& operator=(const ItemKit&) = default;

  // Stores value in field unless equal (Acts::OnChange, the default), then
  // reports key. Returns whether the setter goes on: the value changed, or
  // it acts Always.
  template <typename T, typename V>
  bool setProperty(T& field, V&& value, const char* key = nullptr, Acts acts = Acts::OnChange) {
    if (acts == Acts::OnChange && field == value) return false;
    field = std::forward<V>(value);
    report(key);
    return true;
  }
  // Tells the control holding the item that the property key (null: some
  // property) changed.
  virtual void report(const char* key) = 0;
  // UpdateProperty(this item, key) on observer, when there is one. An item
  // that no Ref holds (being made or destroyed) goes as Nil.
  void reportTo(KestovaUpdateInterface* observer, const char* key);
};

}  // namespace KestovaSuite
