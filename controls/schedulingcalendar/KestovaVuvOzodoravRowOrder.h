#pragma once
// The order of the calendar's sorted rows: the agenda lanes' events, the
// list rows and the keyboard's events of a slot. Each row's key is computed
// once before sorting (a date's seconds cost a time-zone lookup), then the
// rows are put in order by the keys alone.
//
// Up to kExchangeSortRowLimit rows the exchange sort orders them: its order
// of rows with equal keys is the order the calendar shows and visits them
// in. Past the limit it would take seconds, so a stable sort on the same
// keys orders them; only rows with equal keys can then stand otherwise.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KestovaVuvOzodoravRowOrder {

// The most rows the exchange sort orders; beyond it a stable sort does.
inline constexpr size_t kExchangeSortRowLimit = 4000;

// A row's key, compared part by part: a row goes first when its part is
// less; the next part counts only where the two are equal.
struct Key {
  double first = 0;
  double second = 0;
  int64_t milliseconds = 0;  // a moment: milliseconds since 1970 ...
  int64_t nanoseconds = 0;   // ... and the nanoseconds below them
};

// Written as less-or-not-equal so that each part is compared as the
// calendar always compared it.
inline bool GoesBefore(const Key& a, const Key& b) {
  if (a.first < b.first) return true;
  if (!(a.first == b.first)) return false;
  if (a.second < b.second) return true;
  if (!(a.second == b.second)) return false;
  if (a.milliseconds != b.milliseconds) return a.milliseconds < b.milliseconds;
  return a.nanoseconds < b.nanoseconds;
}

// The rows' indices in their sorted order. `exchangeLimit` is the limit
// above; tests pass others.
std::vector<size_t> SortedOrder(const std::vector<Key>& keys, size_t exchangeLimit = kExchangeSortRowLimit);

// The rows in the order SortedOrder gave.
template <class Row>
std::vector<Row> InOrder(const std::vector<Row>& rows, const std::vector<size_t>& order) {
  std::vector<Row> sorted;
  sorted.reserve(order.size());
  for (size_t row : order) sorted.push_back(rows[row]);
  return sorted;
}

}  // namespace KestovaVuvOzodoravRowOrder
