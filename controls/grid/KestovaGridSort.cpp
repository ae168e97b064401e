// KestovaGrid: sorting the rows by a column.

#include "controls/grid/KestovaGrid.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// What a row sorts by: the class of its value first, then the value within
// the class, so a column of mixed kinds still has one stable order. Texts
// are case-folded into one shared pool: the sort compares within one block
// of memory instead of a string of its own per row.
struct SortKey {
  enum Class : int32_t { Real, Whole, Single, Text } cls = Text;
  size_t row = 0;  // the row's position before the sort
  int64_t whole = 0;
  double real = 0;
  qsizetype textAt = 0;
  qsizetype textSize = 0;
};

class SortKeys {
 public:
  explicit SortKeys(size_t rows) { keys_.reserve(rows); }

  void Add(const fw::Variant& v) {
    using K = fw::Variant::Kinds;
    SortKey k;
    k.row = keys_.size();
    switch (v.Kind()) {
      case K::Int32:
      case K::Int64:
      case K::Boolean:
        k.cls = SortKey::Whole;
        k.whole = v.IntegerValue();
        break;
      case K::Single:
        k.cls = SortKey::Single;
        k.real = v.DoubleValue();
        break;
      case K::Double:
      case K::Currency:
        k.cls = SortKey::Real;
        k.real = v.DoubleValue();
        break;
      default:
        addText(k, textOf(v));
        break;
    }
    keys_.push_back(k);
  }

  // The rows' positions before the sort, in sorted order.
  std::vector<SortKey>& Sorted() {
    std::stable_sort(keys_.begin(), keys_.end(), [this](const SortKey& a, const SortKey& b) { return less(a, b); });
    return keys_;
  }

 private:
  static QString textOf(const fw::Variant& v) {
    if (v.Kind() == fw::Variant::Kinds::Picture ||
        (v.Type() == fw::Variant::Types::Object && v.As<fw::Picture>()))
      return QStringLiteral("(picture)");
    try {
      return v.ToString();
    } catch (const fw::TypeMismatchException&) {
      return QStringLiteral("(object)");
    }
  }
  void addText(SortKey& k, const QString& text) {
    k.textAt = pool_.size();
    pool_.append(text.toCaseFolded());
    k.textSize = pool_.size() - k.textAt;
  }
  // NaN sorts before every number, so the order stays strict.
  static bool realLess(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && !std::isnan(b);
    return a < b;
  }
  bool less(const SortKey& a, const SortKey& b) const {
    if (a.cls != b.cls) return a.cls < b.cls;
    switch (a.cls) {
      case SortKey::Whole: return a.whole < b.whole;
      case SortKey::Real:
      case SortKey::Single: return realLess(a.real, b.real);
      case SortKey::Text:
        return QStringView(pool_).mid(a.textAt, a.textSize) < QStringView(pool_).mid(b.textAt, b.textSize);
    }
    return false;
  }

  std::vector<SortKey> keys_;
  QString pool_;
};

}  // namespace

void KestovaGrid::ClearSortDirections(const ColumnRef& keep) {
  for (const ColumnRef& c : columns_)
    if (c != keep) c->SortDirection(SortDirections::Unsorted);
}

bool KestovaGrid::SortData(const ColumnRef& column) {
  ClearSortDirections(column);
  if (!column) return false;
  const SortDirections direction = column->SortDirection();
  // The keys are sorted themselves, each carrying its row: the sort then
  // walks one contiguous list instead of reaching into the rows.
  SortKeys keys(rows_.size());
  // One look-up per row: a value no row can hold stands for a missing one.
  const fw::Variant missing(fw::New<fw::Object>());
  for (const RowRef& row : rows_) {
    const fw::Variant value = row->Lookup(column->ID, missing);
    // A row without the value cannot be placed: the rows stay as they are.
    if (value == missing) return false;
    keys.Add(value);
  }
  std::vector<RowRef> sorted;
  sorted.reserve(rows_.size());
  for (const SortKey& k : keys.Sorted()) sorted.push_back(rows_[k.row]);
  rows_ = std::move(sorted);
  // Descending is the ascending order reversed; Unsorted sorts ascending.
  // Either way the rows are laid out in their new order (unless locked).
  if (direction == SortDirections::Descending) ReverseRows();
  else rowsReordered();
  InvalidateAllRows();
  requestRepaint();
  return true;
}
