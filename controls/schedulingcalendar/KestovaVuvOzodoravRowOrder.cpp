// The sorted rows' order: the exchange sort, or a stable sort past its limit.

#include "controls/schedulingcalendar/KestovaVuvOzodoravRowOrder.h"

#include <algorithm>
#include <utility>

namespace KestovaVuvOzodoravRowOrder {

std::vector<size_t> SortedOrder(const std::vector<Key>& keys, size_t exchangeLimit) {
  const size_t n = keys.size();
  // The keys sorted with their rows (not through the rows' indices, which
  // would read them scattered).
  struct Row {
    Key key;
    size_t index;
  };
  std::vector<Row> sorted(n);
  for (size_t i = 0; i < n; ++i) sorted[i] = {keys[i], i};
  std::stable_sort(sorted.begin(), sorted.end(), [](const Row& a, const Row& b) { return GoesBefore(a.key, b.key); });
  std::vector<size_t> order(n);
  for (size_t k = 0; k < n; ++k) order[k] = sorted[k].index;
  if (n > exchangeLimit || n > UINT32_MAX) return order;
  // The exchange sort reads only which of two keys goes first, so it runs
  // on each row's rank among the distinct keys (the key order is a strict
  // weak order: the keys are finite): the rank in the high half, the row in
  // the low half, and one comparison of the high halves per step.
  std::vector<uint64_t> rows(n);
  uint64_t rank = 0;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && GoesBefore(sorted[k - 1].key, sorted[k].key)) ++rank;
    rows[order[k]] = rank << 32 | order[k];
  }
  // Each place takes the first of the rest, swapping whenever a later row
  // goes before the one held there (held aside while the rest is read).
  for (size_t i = 0; i < n; ++i) {
    uint64_t held = rows[i];
    for (size_t j = i + 1; j < n; ++j) {
      const uint64_t row = rows[j];
      const bool swaps = (row >> 32) < (held >> 32);
      rows[j] = swaps ? held : row;
      held = swaps ? row : held;
    }
    rows[i] = held;
  }
  for (size_t k = 0; k < n; ++k) order[k] = size_t(rows[k] & UINT32_MAX);
  return order;
}

}  // namespace KestovaVuvOzodoravRowOrder
