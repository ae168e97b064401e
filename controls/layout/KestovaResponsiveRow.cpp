// KestovaResponsiveCell and KestovaResponsiveRow
//   1. Cell
//   2. Row: properties and cells
//   3. Row: iteration

#include "controls/layout/KestovaResponsiveRow.h"

#include "controls/layout/KestovaResponsive.h"
#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// 1. Cell
// ---------------------------------------------------------------------------

KestovaResponsiveCell::KestovaResponsiveCell(fw::DesktopContainer* container, const fw::Variant& tag)
    : container_(container), tag_(tag) {}

KestovaResponsiveCell::KestovaResponsiveCell(fw::DesktopUIControl* control, const fw::Variant& tag)
    : control_(control), tag_(tag) {}

fw::Ref<KestovaResponsiveRow> KestovaResponsiveCell::Parent() const { return parent_.lock(); }

// Not compared: every write places the grid again, the same span included.
void KestovaResponsiveCell::setSize(int index, int64_t value) {
  sizes_[index] = value;
  if (fw::Ref<KestovaResponsiveRow> row = parent_.lock()) row->Update();
}

void KestovaResponsiveCell::Close() {
  if (fw::DesktopContainer* container = container_) container->Close();
  container_ = nullptr;
  control_ = nullptr;
  parent_.reset();
}

// ---------------------------------------------------------------------------
// 2. Row: properties and cells
// ---------------------------------------------------------------------------

KestovaResponsiveRow::KestovaResponsiveRow(std::initializer_list<fw::Ref<KestovaResponsiveCell>> cells) {
  // A Nil entry would break every later placement of the grid.
  for (const auto& cell : cells)
    if (cell) cells_.push_back(cell);
}

KestovaResponsive* KestovaResponsiveRow::Parent() const { return parent_; }

// Height and HeightMode place the grid again on every write, the same value
// included.
void KestovaResponsiveRow::Height(int64_t v) {
  height_ = v;
  if (KestovaResponsive* grid = parent_) grid->Update();
}

void KestovaResponsiveRow::HeightMode(HeightModes v) {
  heightMode_ = v;
  if (KestovaResponsive* grid = parent_) grid->Update();
}

void KestovaResponsiveRow::adopt(const fw::Ref<KestovaResponsiveCell>& cell) {
  // A row made without fw::New has no shared owner to point back to.
  cell->parent_ = std::static_pointer_cast<KestovaResponsiveRow>(weak_from_this().lock());
}

void KestovaResponsiveRow::Add(const fw::Ref<KestovaResponsiveCell>& cell) {
  if (!cell) return;
  KestovaResponsive* grid = parent_;
  if (grid) grid->checkCell(*cell);
  adopt(cell);
  cells_.push_back(cell);
  if (grid) {
    grid->embedCell(*cell);
    grid->Update();
  }
}

void KestovaResponsiveRow::AddAt(int64_t index, const fw::Ref<KestovaResponsiveCell>& cell) {
  if (!cell) return;
  index = std::max<int64_t>(index, 0);
  if (!fw::InList(cells_, index)) {
    Add(cell);
    return;
  }
  KestovaResponsive* grid = parent_;
  if (grid) grid->checkCell(*cell);
  adopt(cell);
  cells_.insert(cells_.begin() + index, cell);
  if (grid) {
    grid->embedCell(*cell);
    grid->Update();
  }
}

fw::Ref<KestovaResponsiveCell> KestovaResponsiveRow::ItemAt(int64_t index) const {
  return fw::ElementOrNil(cells_, index);
}

void KestovaResponsiveRow::Remove(const fw::Ref<KestovaResponsiveCell>& cell) {
  if (!cell) return;
  auto it = std::find(cells_.begin(), cells_.end(), cell);
  if (it == cells_.end())
    throw fw::OutOfBoundsException(QStringLiteral("The cell is not in this row"));
  cells_.erase(it);
  if (KestovaResponsive* grid = parent_) grid->Update();
}

void KestovaResponsiveRow::RemoveAll() {
  cells_.clear();
  if (KestovaResponsive* grid = parent_) grid->Update();
}

void KestovaResponsiveRow::RemoveAt(int64_t index) {
  if (!fw::InList(cells_, index)) return;
  Remove(cells_[size_t(index)]);
}

void KestovaResponsiveRow::Update() {
  if (KestovaResponsive* grid = parent_) grid->Update();
}

void KestovaResponsiveRow::Close() {
  // A cell's close closes its container, whose Closing handler may change
  // the row's cells: each cell that stood is closed once, one a handler
  // took out is passed over, and one it added closes with the row too (the
  // row leaves its grid).
  for (auto closing = fw::HeldCopy(cells_); !closing.empty(); closing = fw::HeldCopy(cells_)) {
    fw::ForEachHeld(cells_, [](const fw::Ref<KestovaResponsiveCell>& cell) {
      if (cell) cell->Close();
    });
    cells_.erase(std::remove_if(cells_.begin(), cells_.end(),
                                [&closing](const fw::Ref<KestovaResponsiveCell>& cell) {
                                  return std::find(closing.begin(), closing.end(), cell) != closing.end();
                                }),
                 cells_.end());
  }
  parent_ = nullptr;
}

// ---------------------------------------------------------------------------
// 3. Row: iteration
// ---------------------------------------------------------------------------

bool KestovaResponsiveRow::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Ref<KestovaResponsiveCell> KestovaResponsiveRow::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("The iteration has not started"));
  return fw::ElementOrNil(cells_, iterationIndex_);
}
