// KestovaGrid: sorting the rows by a column.

#include "controls/grid/KestovaGrid.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// What a row sorts by: the class of its value first, then the value within
// the class, so a column of mixed kinds still has one stable order.
struct SortKey {
  enum Class : int { Real, Whole, Single, Text } cls = Text;
  int64_t whole = 0;
  double real = 0;
  QString text;  // case-folded
};

SortKey keyOf(const fw::Variant& v) {
  using K = fw::Variant::Kinds;
  SortKey k;
  switch (v.Kind()) {
    case K::Int32:
    case K::Int64:
    case K::Boolean:
      k.cls = SortKey::Whole;
      k.whole = v.IntegerValue();
      return k;
    case K::Single:
      k.cls = SortKey::Single;
      k.real = v.DoubleValue();
      return k;
    case K::Double:
    case K::Currency:
      k.cls = SortKey::Real;
      k.real = v.DoubleValue();
      return k;
    default:
      break;
  }
  if (v.Kind() == K::Picture || (v.Type() == fw::Variant::Types::Object && v.As<fw::Picture>())) {
    k.text = QStringLiteral("(picture)");
    return k;
  }
  try {
    k.text = v.ToString().toCaseFolded();
  } catch (const fw::TypeMismatchException&) {
    k.text = QStringLiteral("(object)");
  }
  return k;
}

// NaN sorts before every number, so the order stays strict.
bool realLess(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && !std::isnan(b);
  return a < b;
}

bool keyLess(const SortKey& a, const SortKey& b) {
  if (a.cls != b.cls) return a.cls < b.cls;
  switch (a.cls) {
    case SortKey::Whole: return a.whole < b.whole;
    case SortKey::Real:
    case SortKey::Single: return realLess(a.real, b.real);
    case SortKey::Text: return a.text < b.text;
  }
  return false;
}

}  // namespace

void KestovaGrid::ClearSortDirections(const ColumnRef& keep) {
  for (const ColumnRef& c : Columns)
    if (c != keep) c->SortDirection(SortDirections::Unsorted);
}

bool KestovaGrid::SortData(const ColumnRef& column) {
  ClearSortDirections(column);
  if (!column) return false;
  const SortDirections direction = column->SortDirection();
  std::vector<SortKey> keys;
  keys.reserve(Rows.size());
  for (const RowRef& row : Rows) {
    // A row without the value cannot be placed: the rows stay as they are.
    if (!row->HasKey(column->ID)) return false;
    keys.push_back(keyOf(row->Value(column->ID)));
  }
  std::vector<size_t> order(Rows.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keyLess(keys[a], keys[b]); });
  std::vector<RowRef> sorted;
  sorted.reserve(Rows.size());
  for (size_t i : order) sorted.push_back(Rows[i]);
  Rows = std::move(sorted);
  rowTops_.clear();
  rowBottoms_.clear();
  // Descending is the ascending order reversed; Unsorted sorts ascending.
  if (direction == SortDirections::Descending) ReverseRows();
  InvalidateAllRows();
  requestRepaint();
  return true;
}
