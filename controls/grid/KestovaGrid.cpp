// KestovaGrid: the class, its properties, start-up, iteration and the
// columns' reports.
//
//   Construction and start-up
//   Properties that do more than store
//   Iteration over the rows
//   Reports of the columns

#include "controls/grid/KestovaGrid.h"

#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/FocusInView.h"
#include "framework/ui/Waiting.h"

#include <QScopedValueRollback>

#include <algorithm>

// ---------------------------------------------------------------- Construction and start-up

KestovaGrid::KestovaGrid() {
  // The grid takes the focus on a press and answers keys.
  AllowFocus(true);
  AddMenuHandler(QStringLiteral("EditSelectAll"), [this] { return EditSelectAllAction(); });
  // Tab reaches the controls of cells cut by the grid's edges: the one it
  // reaches is scrolled in.
  fw::WatchFocusInside(this, [this](QWidget* focused, const fw::Rect& where) { revealFocus(focused, where); });
}
KestovaGrid::~KestovaGrid() = default;

namespace {

constexpr int kScrollbarSize = 17;  // points

// A 24 x 24 black triangle on white, pointing down or up: the sort mark,
// used as a mask by the header painter.
fw::Ref<fw::Picture> sortIcon(bool down) {
  auto icon = fw::New<fw::Picture>(24, 24);
  fw::Graphics& g = icon->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, 24, 24);
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  // Pointing down: rows 6 and 7 span columns 0-22, each row below is one
  // pixel narrower on each side, down to the apex at columns 11-12 in row
  // 18. Pointing up is the same mirrored top to bottom.
  for (int row = 6; row <= 18; ++row) {
    const int inset = std::max(0, row - 7);
    const int left = inset;
    const int right = row <= 7 ? 22 : std::min(22, 23 - inset);
    g.FillRectangle(left, down ? row : 23 - row, right - left + 1, 1);
  }
  return icon;
}

}  // namespace

void KestovaGrid::buildSortIcons() {
  pIconSortDown_ = sortIcon(true);
  pIconSortUp_ = sortIcon(false);
}

void KestovaGrid::onOpening() {
  currRows_.emplace();
  buildSortIcons();

  // The in-place editor lies over the cells, hidden until a cell is edited.
  auto* field = new fw::DesktopTextArea;
  field->Visible(false);
  field->HasBorder(false);
  field->MultiLine(true);
  // Its handlers hold the grid weakly: a field outliving the grid does nothing.
  const QPointer<KestovaGrid> grid(this);
  field->KeyDown = [grid](const QString& key) { return grid && grid->editKeyDown(key); };
  field->FocusLost = [grid] {
    if (grid) grid->editLostFocus();  // nothing follows, closed or not
  };
  AddControl(field);
  editField_ = field;

  // The scroll bars sit beside the grid on its parent, in the 17 points the
  // grid gives up for each.
  if (ControlParent* parent = Parent()) {
    if (hasScrollbars_) {
      Height(Height() - kScrollbarSize);
      shrunkForHorizontal_ = true;
    }
    auto* horizontal = new fw::DesktopScrollbar;
    horizontal->Left(Left());
    horizontal->Top(Top() + Height() - kScrollbarSize);
    horizontal->Width(Width());
    horizontal->Height(kScrollbarSize);
    if (hasScrollbars_) {
      Width(Width() - kScrollbarSize);
      shrunkForVertical_ = true;
    }
    auto* vertical = new fw::DesktopScrollbar;
    vertical->Left(Left() + Width());
    vertical->Top(Top());
    vertical->Width(kScrollbarSize);
    vertical->Height(Height());
    for (fw::DesktopScrollbar* bar : {horizontal, vertical}) {
      bar->AllowLiveScrolling(true);
      bar->LineStep(1);
      bar->PageStep(1);
      parent->AddControl(bar);
    }
    // A bar may outlive the grid: it then scrolls nothing.
    const QPointer<KestovaGrid> self(this);
    horizontal->ValueChanged = [self] {
      if (self) self->scrollbarChanged(true);
    };
    vertical->ValueChanged = [self] {
      if (self) self->scrollbarChanged(false);
    };
    scrollbarHorizontal_ = horizontal;
    scrollbarVertical_ = vertical;
  }
  UpdateScrollbars();
  Opening();
  if (fw::Closed(this)) return;
  requestRepaint();
}

void KestovaGrid::sizeChanged(QSize oldSize) {
  BaseCanvas::sizeChanged(oldSize);
  if (!lockUpdate_) UpdateRowVisibility();
}

void KestovaGrid::onScaleFactorChanged(double factor) {
  buildSortIcons();
  GetColumnWidths(Width());
  InvalidateAllRows();
  requestRepaint();
  BaseCanvas::onScaleFactorChanged(factor);
}

void KestovaGrid::UpdateScrollbars() {
  if (fromScrollbar_) return;
  const QScopedValueRollback writing(fromCanvas_, true);  // also when a handler throws
  fw::DesktopScrollbar* horizontal = scrollbarHorizontal_.data();
  fw::DesktopScrollbar* vertical = scrollbarVertical_.data();
  if (!hasScrollbars_) {
    // Hidden; the grid keeps its size, and the space it gave for a bar
    // stays given, so switching the bars on again takes none more.
    if (horizontal) horizontal->Visible(false);
    if (vertical) vertical->Visible(false);
    return;
  }
  if (horizontal) {
    const int64_t maxX = GetMaxX();
    const double visibleWidth = Width() * ScaleFactor();
    const bool show = double(maxX) > visibleWidth;
    if (show && !shrunkForHorizontal_) Height(Height() - kScrollbarSize);
    if (!show && shrunkForHorizontal_) Height(Height() + kScrollbarSize);
    shrunkForHorizontal_ = show;
    horizontal->Left(Left());
    horizontal->Top(Top() + Height());
    horizontal->Width(Width());
    horizontal->MinimumValue(0);
    horizontal->MaximumValue(fw::ClampToInt(fw::TruncToInt64(double(maxX) - visibleWidth)));
    // Negated saturating: ScrollTo may leave the offset at the 64-bit minimum.
    horizontal->Value(fw::ClampToInt(fw::SubSat(0, scrollPositionX_)));
    horizontal->Visible(show);
  }
  if (vertical) {
    const int64_t last = int64_t(rows_.size()) - 1;
    const bool show = last > 0;  // two rows or more, whether or not they fit
    if (show && !shrunkForVertical_) Width(Width() - kScrollbarSize);
    if (!show && shrunkForVertical_) Width(Width() + kScrollbarSize);
    shrunkForVertical_ = show;
    vertical->Left(Left() + Width());
    vertical->Top(Top());
    vertical->Height(Height());
    vertical->MinimumValue(0);
    vertical->MaximumValue(fw::ClampToInt(last));
    vertical->Value(fw::ClampToInt(scrollPositionY_));
    vertical->Visible(show);
  }
}

void KestovaGrid::scrollbarChanged(bool horizontal) {
  // A value the grid wrote is no scroll.
  if (fromCanvas_) return;
  const QScopedValueRollback applying(fromScrollbar_, true);
  if (horizontal) {
    if (scrollbarHorizontal_) ScrollPositionX(-int64_t(scrollbarHorizontal_->Value()));
  } else if (scrollbarVertical_) {
    ScrollPositionY(scrollbarVertical_->Value());
  }
}

void KestovaGrid::ScrollTo(int64_t x, int64_t y) {
  scrollPositionX_ = x;
  scrollPositionY_ = y;
  if (lockUpdate_) return;
  UpdateRowVisibility();
  requestRepaint();
  rowsMoved();
}

void KestovaGrid::ScrollIntoView(int64_t index) {
  const int64_t top = GetRowIndexFromXY(0, headerHeight_);
  const int64_t bottom = GetRowIndexFromXY(0, Height());
  // Both bounds are row indexes; the index may be any number. The scroll's
  // handler may close the window.
  if (index < top || index > bottom - 1) {
    const int64_t to = index < top ? index : fw::AddSat(index, top - bottom + 2);
    ScrollPositionY(to);
    if (fw::Closed(this)) return;
  }
  if (lockUpdate_) return;
  UpdateRowVisibility();
  requestRepaint();
}

void KestovaGrid::ScrollIntoView(const RowRef& row) { ScrollIntoView(GetRowIndex(row)); }

// ---------------------------------------------------------------- Properties that do more than store

fw::DesktopTextArea* KestovaGrid::EditField() const { return editField_.data(); }
fw::DesktopScrollbar* KestovaGrid::ScrollbarHorizontal() const { return scrollbarHorizontal_.data(); }
fw::DesktopScrollbar* KestovaGrid::ScrollbarVertical() const { return scrollbarVertical_.data(); }

int64_t KestovaGrid::CursorIndex() const {
  // The row where it stands now (looked for once per change that moved it),
  // -1 once the grid no longer holds it.
  return cursorRow_ ? cursorRow_.IndexIn(rows_) : cursorIndex_;
}

void KestovaGrid::CursorIndex(int64_t v) {
  const int64_t old = CursorIndex();
  cursorIndex_ = v;
  cursorRow_ = fw::HeldItem<RowRef>(fw::ElementOrNil(rows_, v), v);
  if (v == old) return;
  InvalidateRow(old);
  InvalidateRow(v);
}

void KestovaGrid::HeaderHeight(int64_t v) {
  if (v == headerHeight_) return;
  storeRepaint(headerHeight_, v);
  // More or fewer rows fit under it.
  if (!lockUpdate_) UpdateRowVisibility();
}

// Brings the bars up to date on every call, the value held too.
void KestovaGrid::HasScrollbars(bool v) {
  hasScrollbars_ = v;
  UpdateScrollbars();
}

void KestovaGrid::LockUpdate(bool v) {
  lockUpdate_ = v;
  if (v) return;
  CalculateRowPositions();
  UpdateRowVisibility();
  InvalidateAllRows();
  requestRepaint();
  rowsMoved();
}

void KestovaGrid::SelectionMode(SelectionModes v) {
  if (v == selectionMode_) return;
  selectionMode_ = v;
  requestRepaint();
}

void KestovaGrid::SystemColors(bool v) {
  if (v == systemColors_) return;
  systemColors_ = v;
  InvalidateAllRows();
  requestRepaint();
}

void KestovaGrid::ScrollPositionX(int64_t v) {
  if (editingRow_ && editingColumn_) return;
  // From the content's overflow to the left (none when it fits) up to 0;
  // truncated after the product, as the horizontal bar's maximum is.
  const int64_t overflow =
      std::min<int64_t>(0, -fw::TruncToInt64(double(GetMaxX()) - Width() * ScaleFactor()));
  scrollPositionX_ = std::clamp<int64_t>(v, overflow, 0);
  if (!lockUpdate_) {
    requestRepaint();
    UpdateRects();
  }
  Scroll();
}

void KestovaGrid::ScrollPositionY(int64_t v) {
  if (editingRow_ && editingColumn_) return;
  const int64_t before = scrollPositionY_;
  scrollPositionY_ = std::clamp<int64_t>(v, 0, std::max<int64_t>(0, int64_t(rows_.size()) - 1));
  if (scrollPositionY_ != before) rowsMoved();
  // Drop the pictures of the rows just outside the view.
  // The header's height may be any number: the point below it saturates.
  const int64_t top = GetRowIndexFromXY(0, fw::AddSat(headerHeight_, 1));
  const int64_t bottom = GetRowIndexFromXY(0, Height() - 1);
  ClearRows(top - 101, top - 1);
  ClearRows(bottom + 1, bottom + 101);
  if (!lockUpdate_) {
    UpdateRowVisibility();
    requestRepaint();
    UpdateRects();
  }
  Scroll();
}

// ---------------------------------------------------------------- Iteration over the rows

bool KestovaGrid::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > RowCount() - 1) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

fw::Variant KestovaGrid::Value() const {
  if (iterationIndex_ < 0) throw fw::OutOfBoundsException(QStringLiteral("Value: no MoveNext yet"));
  const RowRef row = GetRow(iterationIndex_);
  return row ? fw::Variant(row) : fw::Variant();
}

// ---------------------------------------------------------------- Reports of the columns

void KestovaGrid::UpdateProperty(const fw::Variant&, const QString&) {
  // A width rule or an override may have changed.
  dropLayout();
  InvalidateAllRows();
  requestRepaint();
}

void KestovaGrid::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}
