#pragma once
// An item held across a change: a raise that hands it to the program, a wait
// (a pop-up menu, a modal, a synchronous page call), or a gesture between its
// press and its release. The holder keeps the item itself, never only the
// place it had; when it acts again it asks where the item stands now, or
// learns that it is gone, as QPersistentModelIndex answers for a model's row.
// Nothing needs telling of the change: each question reads the container as
// it is at that moment.
//
//   fw::HeldItem<TabRef> pressed(tab, index);
//   ... raise, wait or gesture ...
//   const int64_t at = pressed.IndexIn(tabs_);
//   if (at < 0) return;  // the program took it out meanwhile
//
// The place given with the item (or last found) is where IndexIn looks
// first, so in a list that kept its order the answer costs one comparison
// however long the list; only an item that moved is looked for.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace fw {

template <typename Item>
class HeldItem {
 public:
  HeldItem() = default;
  HeldItem(Item item) : item_(std::move(item)) {}  // NOLINT: held as given
  // The item and the place it stands at now.
  HeldItem(Item item, int64_t at) : item_(std::move(item)), at_(at) {}

  // The item held (its empty value when none is).
  const Item& Get() const { return item_; }
  // Whether an item is held at all (not whether a container still has it).
  explicit operator bool() const { return static_cast<bool>(item_); }
  void Clear() {
    item_ = Item();
    at_ = -1;
  }

  // Where the item stands now in list, or -1 when nothing is held or the
  // list no longer holds it: the place it was given or last found at while
  // it still stands there, else its first place.
  template <typename List>
  int64_t IndexIn(const List& list) const {
    if (!*this) return -1;
    if constexpr (requires(const List& l, size_t i) {
                    l[i];
                    std::size(l);
                  }) {
      if (at_ >= 0 && at_ < int64_t(std::size(list)) && list[size_t(at_)] == item_) return at_;
    }
    int64_t index = 0;
    for (auto it = std::begin(list); it != std::end(list); ++it, ++index)
      if (*it == item_) return at_ = index;
    return -1;
  }

  // The same answer for a list that holds each item once, looked for first
  // at near (where the item stood when last asked): found at once while
  // nothing moved it, so a list of a million rows is not walked at every
  // question. The list needs size() and [] beside its iteration.
  template <typename List>
  int64_t IndexIn(const List& list, int64_t near) const {
    if (!*this) return -1;
    if (near >= 0 && near < int64_t(std::size(list)) && list[size_t(near)] == item_) return near;
    return IndexIn(list);
  }

  // Whether list still holds the item.
  template <typename List>
  bool In(const List& list) const {
    return IndexIn(list) >= 0;
  }

  // The same question for a container that is not one list (a tree, rows
  // behind a view): holds(item) answers whether it still holds the item.
  template <typename Holds>
  bool HeldBy(Holds&& holds) const {
    return *this && std::forward<Holds>(holds)(item_);
  }

  // The item when list still holds it, else the empty value: the form for
  // code that goes on with the item only while it is there.
  template <typename List>
  Item IfIn(const List& list) const {
    return In(list) ? item_ : Item();
  }

 private:
  Item item_{};
  // Where the item was last known to stand: only where IndexIn looks first.
  mutable int64_t at_ = -1;
};

}  // namespace fw
