#pragma once
// A walk of a control's own list across anything that can reach a program's
// handler: a raise, a child's geometry, Visible, Enabled or focus (Resized,
// FocusLost), Show, Hide, Close or embedding (Closing, Opening), a wait. The
// handler may add, remove or move items of that very list, so the walk holds
// its own references (a copy of the items, here) and never an iterator, a
// reference or an index into the list across the call; what it removes or
// inserts after the call it finds by identity, where the item stands then
// (EraseHeld, HeldItem). The rule is told once in docs/ARCHITECTURE.md
// ("Walks across a handler") and beside the wait rule in framework/ui/Waiting.h.
//
//   fw::ForEachHeld(items_, [&](const ItemRef& item) {
//     item->ChildContainer()->Visible(false);  // a focused field's FocusLost runs
//     return !fw::Closed(this);                // false ends the walk
//   });
//
// An item a handler took out of the list meanwhile is passed over; one it
// added is not visited by this walk (the handler's own call placed it, or a
// pass that follows does). Where is asked first where the last item was
// found, so a walk of a list nobody changed costs one comparison an item.

#include "framework/core/HeldItem.h"

#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

namespace fw {

namespace detail {
template <typename Fn, typename Item>
bool WalkStep(Fn& fn, const Item& item) {
  if constexpr (std::is_same_v<std::invoke_result_t<Fn&, const Item&>, bool>) return fn(item);
  else {
    fn(item);
    return true;
  }
}
}  // namespace detail

// The items of list as they stand now: the walk's own references.
template <typename List>
auto HeldCopy(const List& list) {
  using Item = std::remove_cvref_t<decltype(*std::begin(list))>;
  return std::vector<Item>(std::begin(list), std::end(list));
}

// Calls fn(item) for each item of list, first to last, that list still
// holds when its turn comes. fn returns nothing, or False to end the walk.
template <typename List, typename Fn>
void ForEachHeld(const List& list, Fn&& fn) {
  using Item = std::remove_cvref_t<decltype(*std::begin(list))>;
  const std::vector<Item> items = HeldCopy(list);
  int64_t near = 0;
  for (const Item& item : items) {
    const int64_t at = HeldItem<Item>(item).IndexIn(list, near);
    if (at < 0) continue;
    near = at + 1;
    if (!detail::WalkStep(fn, item)) return;
  }
}

// The same walk from the last item to the first.
template <typename List, typename Fn>
void ForEachHeldBackward(const List& list, Fn&& fn) {
  using Item = std::remove_cvref_t<decltype(*std::begin(list))>;
  const std::vector<Item> items = HeldCopy(list);
  int64_t near = int64_t(items.size()) - 1;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const int64_t at = HeldItem<Item>(*it).IndexIn(list, near);
    if (at < 0) continue;
    near = at - 1;
    if (!detail::WalkStep(fn, *it)) return;
  }
}

// Takes item out of list where it stands now, looked for first at near;
// answers where it stood, or -1 when list no longer holds it (a handler
// took it out meanwhile).
template <typename List, typename Item>
int64_t EraseHeld(List& list, const Item& item, int64_t near = -1) {
  const int64_t at = HeldItem<Item>(item).IndexIn(list, near);
  if (at >= 0) list.erase(std::begin(list) + at);
  return at;
}

}  // namespace fw
