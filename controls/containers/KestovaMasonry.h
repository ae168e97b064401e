#pragma once
// KestovaMasonry: the arithmetic of the wall's masonry layout, kept apart
// from the widgets so it can be reasoned about (and tested) on plain numbers.
//
// Columns share one width W (the narrowest item's width plus the gutter);
// column c starts at x = c * W + gutterWidth. Every column keeps the top at
// which its next item goes ("column tops", starting at gutterHeight). An item
// spanning s columns goes to the leftmost run of s columns whose highest top
// is lowest, at that top; every column of the run then continues below it.

#include <cstdint>
#include <vector>

namespace KestovaMasonry {

// The column count for an available width (the wall's width less its
// vertical scroll bar): the largest whole number of columns that fits
// strictly inside it, at least 1. A fixed count of 0 or more replaces it;
// the minimum then wins over both.
int64_t ColumnCount(int64_t availableWidth, int64_t columnWidth, int64_t fixedColumns,
                    int64_t minimumColumns);

// Columns an item of this width covers: its width over W rounded up, at most
// the column count. 0 for an item of width 0.
int64_t Span(int64_t itemWidth, int64_t columnWidth, int64_t columnCount);

struct Slot {
  int64_t column = 0;
  int64_t left = 0;
  int64_t top = 0;
};

// Places one item of the span and height into the columns and advances the
// tops of the columns it covers to top + height + gutterHeight. With no
// column to cover (span 0, or no columns) the item goes to column 0 at top 0
// and no top changes.
Slot Place(std::vector<int64_t>& columnTops, int64_t span, int64_t height, int64_t columnWidth,
           int64_t gutterWidth, int64_t gutterHeight);

}  // namespace KestovaMasonry
