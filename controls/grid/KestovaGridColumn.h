#pragma once
// KestovaGridColumn: one column of a KestovaGrid: the key of its cells in
// every row (ID), its header title, its width rule, its alignment, whether
// the user may resize it or sort by it, and its sort direction.
//
// Width rules: a number of points ("120"), a percentage of the grid's width
// ("10%"), or "flex", an equal share of what the other columns leave.
// OverrideWidth, 0 or more, replaces the rule by a width in device pixels
// (the grid sets it when the user resizes the column).
//
// Once a grid holds the column (AddColumn, InsertColumn), each property
// setter reports to that grid, on every call, the unchanged value included,
// by its lower-case key ("alignment", "canresize", "cansort",
// "overridewidth", "sortdirection", "title", "width"); the grid then
// repaints. A removed column keeps reporting to its former grid while that
// grid exists.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class KestovaGridColumn : public KestovaSuite::ItemKit {
 public:
  // Unsorted (also named None): the rows are not sorted by this column.
  // Descending is the ascending order reversed.
  enum class SortDirections : int64_t { Unsorted = 0, None = 0, Ascending = 1, Descending = 2 };
  // How a control shown in this column's cells is placed (values by
  // number): 0 fills the cell; 1 takes the cell's width, centred down; 2
  // sits at the cell's top, centred across; 3 is centred both ways. 1
  // keeps the control's height, 2 and 3 its size; any other value leaves
  // the control where it is.
  enum class Sizings : int64_t {};

  // width: points, kept as its decimal text (120 becomes "120").
  KestovaGridColumn(const QString& id, const QString& title, int64_t width);
  KestovaGridColumn(const QString& id, const QString& title, const QString& width);
  ~KestovaGridColumn() override;

  // ---- Fields -------------------------------------------------------------------
  // Not reported to the grid: it applies at the next placement.
  Sizings ControlSizing{};
  // The key of this column's cell in each row's Data.
  QString ID;

  // ---- Properties (each reports its key to the grid on every call) --------------
  // Of the title and the cell text: 0 left, 1 centred, 2 right.
  int64_t Alignment() const { return alignment_; }
  void Alignment(int64_t v) { setProperty(alignment_, v, "alignment", KestovaSuite::Always); }
  bool CanResize() const { return canResize_; }
  void CanResize(bool v) { setProperty(canResize_, v, "canresize", KestovaSuite::Always); }
  bool CanSort() const { return canSort_; }
  void CanSort(bool v) { setProperty(canSort_, v, "cansort", KestovaSuite::Always); }
  // -1 (or any negative value): none; the width rule applies.
  int64_t OverrideWidth() const { return overrideWidth_; }
  void OverrideWidth(int64_t v) { setProperty(overrideWidth_, v, "overridewidth", KestovaSuite::Always); }
  SortDirections SortDirection() const { return sortDirection_; }
  void SortDirection(SortDirections v) { setProperty(sortDirection_, v, "sortdirection", KestovaSuite::Always); }
  const QString& Title() const { return title_; }
  void Title(const QString& v) { setProperty(title_, v, "title", KestovaSuite::Always); }
  const QString& Width() const { return width_; }
  void Width(const QString& v) { setProperty(width_, v, "width", KestovaSuite::Always); }

 private:
  friend class KestovaGrid;
  void report(const char* key) override;
  // The grid to report to, and a guard that turns Nil when it is destroyed.
  void observe(KestovaUpdateInterface* observer, QObject* life);

  int64_t alignment_ = 0;
  bool canResize_ = true;
  bool canSort_ = true;
  KestovaUpdateInterface* observer_ = nullptr;
  QPointer<QObject> observerLife_;
  int64_t overrideWidth_ = -1;
  SortDirections sortDirection_ = SortDirections::Unsorted;
  QString title_;
  QString width_;
};
