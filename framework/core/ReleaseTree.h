#pragma once
// Releasing a tree of owned items without one call per level. Left to the
// items' own destructors, each releases its children, they theirs, and a
// deep enough tree (some ten thousand levels) runs out of stack. Called from
// an item's destructor with its children, ReleaseTree takes the children of
// every item about to go (one that nothing else holds) into a work list
// first, so each item goes with no children left to release. An item still
// held elsewhere keeps its subtree.
//
// childrenOf(item) gives the item's children vector; it may first undo what
// links the children back to the item.

#include "framework/core/Ref.h"

#include <utility>
#include <vector>

namespace fw {

template <typename T, typename ChildrenOf>
void ReleaseTree(std::vector<Ref<T>>& children, ChildrenOf childrenOf) {
  std::vector<Ref<T>> work;
  work.swap(children);
  while (!work.empty()) {
    Ref<T> item = std::move(work.back());
    work.pop_back();
    if (!item || item.shared().use_count() != 1) continue;
    std::vector<Ref<T>>& below = childrenOf(*item);
    for (Ref<T>& child : below) work.push_back(std::move(child));
    below.clear();
  }
}

}  // namespace fw
