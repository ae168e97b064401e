// KestovaResponsive
//   1. Life: opening, resizing
//   2. Properties
//   3. Rows and embedding
//   4. Iteration
//   5. Placement

#include "controls/layout/KestovaResponsive.h"

#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Waiting.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kEmbedded = QStringLiteral(
    "KestovaResponsiveCell's container cannot already be embedded outside of the target "
    "KestovaResponsive instance.");

// What placement moves for a cell: its container, else its control.
fw::DesktopUIControl* contentOf(const KestovaResponsiveCell& cell) {
  if (fw::DesktopContainer* container = cell.Container()) return container;
  return cell.Control();
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Life: opening, resizing
// ---------------------------------------------------------------------------

KestovaResponsive::KestovaResponsive() {
  // The area raises these slots of its own after its set-up and re-layout;
  // the grid's events of the same names are the owner's.
  fw::DesktopUIControl::Opening = [this] { areaOpened(); };
  fw::DesktopContainer::Resized = [this] {
    positionItems();
    Resized();
  };
  fw::DesktopContainer::Resizing = [this] {
    positionItems();
    Resizing();
  };
}

KestovaResponsive::~KestovaResponsive() = default;

void KestovaResponsive::areaOpened() {
  auto* inner = new fw::DesktopContainer;
  innerContainer_ = inner;
  Container(inner);
  ContainerSize(ContainerSizes::FillWidth);
  // Rows added before the grid opened had nowhere to go yet. Embedding runs
  // the containers' Opening, whose handlers may add or remove rows: one
  // added meanwhile was embedded by its own Add.
  fw::ForEachHeld(rows_, [this](const fw::Ref<KestovaResponsiveRow>& row) {
    initializeRow(*row);
    return !fw::Closed(this);
  });
  if (fw::Closed(this)) return;
  Opening();
  if (fw::Closed(this)) return;
  positionItems();
}

// ---------------------------------------------------------------------------
// 2. Properties
// ---------------------------------------------------------------------------

// The paddings and LockUpdate(False) place on every write, the same value
// included: a write is how an owner asks for a placement.
void KestovaResponsive::CellPadding(int64_t v) {
  cellPadding_ = v;
  positionItems();
}

void KestovaResponsive::RowPadding(int64_t v) {
  rowPadding_ = v;
  positionItems();
}

void KestovaResponsive::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (!v) positionItems();
}

// ---------------------------------------------------------------------------
// 3. Rows and embedding
// ---------------------------------------------------------------------------

bool KestovaResponsive::holds(const fw::DesktopUIControl* item) const {
  for (fw::ControlParent* p = item->Parent(); p;) {
    auto* control = dynamic_cast<fw::DesktopUIControl*>(p);
    if (!control) return false;  // a window
    if (control == this || control == innerContainer_.data()) return true;
    p = control->Parent();
  }
  return false;
}

void KestovaResponsive::checkCell(const KestovaResponsiveCell& cell) const {
  fw::DesktopContainer* container = cell.Container();
  if (!container) return;
  if ((container->Parent() || container->Window()) && !holds(container))
    throw fw::InvalidArgumentException(kEmbedded);
}

void KestovaResponsive::checkRow(const KestovaResponsiveRow& row) const {
  for (const auto& cell : row.cells_)
    if (cell) checkCell(*cell);
}

void KestovaResponsive::embedCell(const KestovaResponsiveCell& cell) {
  if (!innerContainer_) return;  // placed when the grid opens
  if (fw::DesktopContainer* container = cell.Container()) {
    if (!container->Parent() && !container->Window()) container->EmbedWithin(innerContainer_, 0, 0, -1, -1);
  } else if (fw::DesktopUIControl* control = cell.Control()) {
    if (control->Parent() != innerContainer_.data()) innerContainer_->AddControl(control);
  }
}

void KestovaResponsive::initializeRow(const KestovaResponsiveRow& row) {
  // A container's Opening may change the row's cells: one added meanwhile
  // is the handler's, one it took out is passed over.
  fw::ForEachHeld(row.cells_, [this](const fw::Ref<KestovaResponsiveCell>& cell) {
    if (cell) embedCell(*cell);
    return !fw::Closed(this);
  });
}

void KestovaResponsive::Add(const fw::Ref<KestovaResponsiveRow>& row) {
  if (!row) return;
  checkRow(*row);
  row->parent_ = this;
  // Cells given to the row's constructor answer to it from now on.
  for (const auto& cell : row->cells_)
    if (cell && !cell->Parent()) row->adopt(cell);
  rows_.push_back(row);
  initializeRow(*row);
  positionItems();
}

void KestovaResponsive::AddAt(int64_t index, const fw::Ref<KestovaResponsiveRow>& row) {
  if (!row) return;
  index = std::max<int64_t>(index, 0);
  if (!fw::InList(rows_, index)) {
    Add(row);
    return;
  }
  checkRow(*row);
  row->parent_ = this;
  for (const auto& cell : row->cells_)
    if (cell && !cell->Parent()) row->adopt(cell);
  rows_.insert(rows_.begin() + index, row);
  initializeRow(*row);
  positionItems();
}

fw::Ref<KestovaResponsiveRow> KestovaResponsive::ItemAt(int64_t index) const {
  return fw::ElementOrNil(rows_, index);
}

void KestovaResponsive::Remove(const fw::Ref<KestovaResponsiveRow>& given) {
  // Held here: the caller's reference may be the list's own element, which
  // the erase below destroys.
  const fw::Ref<KestovaResponsiveRow> row = given;
  if (!row) return;
  auto it = std::find(rows_.begin(), rows_.end(), row);
  if (it == rows_.end()) throw fw::OutOfBoundsException(QStringLiteral("The row is not in this grid"));
  rows_.erase(it);
  row->Close();
  positionItems();
}

void KestovaResponsive::RemoveAll() {
  // Closing a row closes its cells' containers, whose Closing handlers may
  // change the rows: each row that stood is closed once, then taken out
  // where it then stands; one a handler took out is passed over, and one it
  // added is its own and stays.
  const auto rows = fw::HeldCopy(rows_);
  fw::ForEachHeld(rows_, [](const fw::Ref<KestovaResponsiveRow>& row) { row->Close(); });
  for (const auto& row : rows) fw::EraseHeld(rows_, row, 0);
  if (fw::Closed(this)) return;
  positionItems();
}

void KestovaResponsive::RemoveAt(int64_t index) {
  if (!fw::InList(rows_, index)) return;
  Remove(rows_[size_t(index)]);
}

void KestovaResponsive::Update() { positionItems(); }

// ---------------------------------------------------------------------------
// 4. Iteration
// ---------------------------------------------------------------------------

bool KestovaResponsive::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Ref<KestovaResponsiveRow> KestovaResponsive::Value() const {
  if (iterationIndex_ < 0)
    throw fw::OutOfBoundsException(QStringLiteral("The iteration has not started"));
  return fw::ElementOrNil(rows_, iterationIndex_);
}

// ---------------------------------------------------------------------------
// 5. Placement
// ---------------------------------------------------------------------------

KestovaResponsive::Breakpoints KestovaResponsive::GetBreakpoint(int64_t width) {
  if (width < 576) return Breakpoints::ExtraSmall;
  if (width < 768) return Breakpoints::Small;
  if (width < 992) return Breakpoints::Medium;
  if (width < 1200) return Breakpoints::Large;
  if (width < 1400) return Breakpoints::ExtraLarge;
  return Breakpoints::ExtraExtraLarge;
}

int64_t KestovaResponsive::GetCellSpan(Breakpoints breakpoint, const KestovaResponsiveCell& cell) {
  for (int64_t b = int64_t(breakpoint); b >= 0; --b) {
    const int64_t span = cell.sizes_[b];
    if (span > 0) return span;
  }
  return 0;
}

void KestovaResponsive::positionItems() {
  fw::DesktopContainer* inner = innerContainer_;
  if (lockUpdate_ || !inner) return;

  const double W = inner->Width();
  const double gridHeight = Height();
  const double padding = double(cellPadding_);
  const Breakpoints breakpoint = GetBreakpoint(fw::TruncToInt64(W));
  const double column = (W - padding * 11) / 12;
  double y = 0;

  auto setWidth = [](KestovaResponsiveCell& cell) {
    if (fw::DesktopUIControl* content = contentOf(cell)) content->Width(fw::TruncToInt(double(cell.actualWidth_)));
  };

  // Each content's geometry and Visible may run the program's handlers (a
  // cell container's Resized), which may add, remove or change rows and
  // cells, and so place the grid again: the pass walks copies of the rows
  // and of each row's cells, and once a placement has run inside it, it
  // leaves the grid to that one.
  const uint64_t pass = ++placingPasses_;
  const auto overtaken = [this, pass] { return placingPasses_ != pass || fw::Closed(this); };
  const auto rows = fw::HeldCopy(rows_);
  for (size_t r = 0; r < rows.size(); ++r) {
    KestovaResponsiveRow& row = *rows[r];
    row.actualTop_ = -1;
    const auto cells = fw::HeldCopy(row.cells_);
    if (cells.empty()) continue;  // no space, no padding

    double remaining = W - double(cells.size()) * padding;
    row.actualTop_ = fw::TruncToInt64(y);
    if (row.heightMode_ == KestovaResponsiveRow::HeightModes::Pixels)
      row.actualHeight_ = row.height_;
    else if (row.heightMode_ == KestovaResponsiveRow::HeightModes::Percentage)
      row.actualHeight_ = fw::TruncToInt64(gridHeight / 100 * double(row.height_));

    // Widths of the fixed cells; the others share what they leave.
    int64_t shares = 0;
    for (const auto& cell : cells) {
      cell->actualWidth_ = 0;
      cell->span_ = GetCellSpan(breakpoint, *cell);
      if (cell->span_ > 0) {
        cell->actualWidth_ = fw::TruncToInt64(double(cell->span_) * column);
        remaining -= double(cell->actualWidth_);
      } else {
        ++shares;
      }
    }

    // Flow into lines.
    double cursor = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
      KestovaResponsiveCell& cell = *cells[i];
      fw::DesktopUIControl* content = contentOf(cell);
      if (cell.actualWidth_ == 0) {
        // A fixed cell truncated to 0 in a row without share cells has
        // nothing to share: it is hidden like a cell of negative width.
        cell.actualWidth_ = shares > 0 ? fw::TruncToInt64(std::floor(remaining / double(shares))) : -1;
      }
      if (cell.actualWidth_ < 0) {
        if (content) content->Visible(false);
        if (overtaken()) return;
        continue;
      }
      if (cell.actualWidth_ > 0) {
        if (content && !content->Visible()) content->Visible(true);
        if (overtaken()) return;
      } else {
        cell.actualWidth_ = fw::TruncToInt64(W);
      }

      // Ending exactly on the right edge wraps too.
      const bool wraps = cursor + double(cell.actualWidth_) >= W && cursor < W && i >= 1;
      if (wraps) {
        KestovaResponsiveCell& before = *cells[i - 1];
        if (before.span_ == 0 || before.span_ == 12) {
          before.actualWidth_ = fw::TruncToInt64(double(before.actualWidth_) + (W - cursor) + padding);
          setWidth(before);
          if (overtaken()) return;
        }
        y += double(row.actualHeight_) + padding;
        cursor = 0;
        remaining = W;
      }

      if (content) {
        if (content->Left() != cursor) content->Left(fw::TruncToInt(cursor));
        if (overtaken()) return;
        if (content->Top() != y) content->Top(fw::TruncToInt(y));
        if (overtaken()) return;
        content->Width(fw::TruncToInt(double(cell.actualWidth_)));
        if (overtaken()) return;
        content->Height(fw::TruncToInt(double(row.actualHeight_)));
        if (overtaken()) return;
      }
      cursor += double(cell.actualWidth_);
      if (i + 1 < cells.size()) cursor += padding;
    }

    // The last cell reaches the right edge.
    if (cursor < W) {
      KestovaResponsiveCell& last = *cells.back();
      last.actualWidth_ = fw::TruncToInt64(double(last.actualWidth_) + (W - cursor));
      setWidth(last);
      if (overtaken()) return;
    }
    y += double(row.actualHeight_);
    if (r + 1 < rows.size()) y += double(rowPadding_);
  }
  inner->Height(fw::TruncToInt(y));
}
