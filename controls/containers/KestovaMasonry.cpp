#include "controls/containers/KestovaMasonry.h"

#include "framework/core/Truncate.h"

#include <algorithm>
#include <cmath>

namespace KestovaMasonry {

int64_t ColumnCount(int64_t availableWidth, int64_t columnWidth, int64_t fixedColumns,
                    int64_t minimumColumns) {
  int64_t n = fixedColumns;
  if (n < 0) {
    // Strictly inside: exactly three column widths give two columns.
    const double fits = std::ceil(double(availableWidth) / double(std::max<int64_t>(1, columnWidth)));
    n = std::max<int64_t>(1, int64_t(fits) - 1);
  }
  return std::max(n, minimumColumns);
}

int64_t Span(int64_t itemWidth, int64_t columnWidth, int64_t columnCount) {
  const double span = std::ceil(double(itemWidth) / double(std::max<int64_t>(1, columnWidth)));
  return std::max<int64_t>(0, std::min(int64_t(span), columnCount));
}

Slot Place(std::vector<int64_t>& columnTops, int64_t span, int64_t height, int64_t columnWidth,
           int64_t gutterWidth, int64_t gutterHeight) {
  const int64_t n = int64_t(columnTops.size());
  Slot slot;
  if (span == 1 && n > 0) {
    // Lowest top, leftmost among equals.
    const auto lowest = std::min_element(columnTops.begin(), columnTops.end());
    slot.column = lowest - columnTops.begin();
    slot.top = *lowest;
  } else {
    // Candidate k: where the run of span columns starting at k is free, that
    // is the highest of their tops (never above 0).
    const int64_t runs = std::max<int64_t>(1, n - span + 1);
    for (int64_t k = 0; k < runs; ++k) {
      int64_t free = 0;
      for (int64_t i = k; i < k + span && i < n; ++i) free = std::max(free, columnTops[size_t(i)]);
      if (k == 0 || free < slot.top) {
        slot.column = k;
        slot.top = free;
      }
    }
  }
  // Saturating: the gutters may be any Integer.
  slot.left = fw::AddSat(fw::TruncToInt64(double(slot.column) * double(columnWidth)), gutterWidth);
  const int64_t bottom = fw::AddSat(fw::AddSat(slot.top, height), gutterHeight);
  for (int64_t i = slot.column; i < slot.column + span && i < n; ++i) columnTops[size_t(i)] = bottom;
  return slot;
}

}  // namespace KestovaMasonry
