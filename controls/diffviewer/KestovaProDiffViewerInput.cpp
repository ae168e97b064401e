// KestovaProDiffViewer: input, selection, copy and scrolling.
//
// Sections:
//   1. Hit tests
//   2. Keys
//   3. Pointer and wheel
//   4. Selection, copy and the context menu
//   5. Hunks
//   6. Scrolling: ScrollTo, the animation, the overlay bars

#include "controls/diffviewer/KestovaProDiffViewer.h"

#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/Keyboard.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using Type = KestovaProDiffViewerRange::ChangeTypes;

// ============================================================================
// 1. Hit tests
// ============================================================================

int64_t KestovaProDiffViewer::LineIndexAtY(double y) const {
  const Layout& L = layout();
  if (L.count == 0 || !(L.lineHeight > 0) || !std::isfinite(y)) return -1;
  const double scroll = scrollbarY_ ? scrollbarY_->Value() : 0;
  const double p = std::floor((y + scroll) / L.lineHeight);
  // The range is tested while p is still a double, so a huge y is rejected before the cast to
  // int64_t, which could not hold it.
  if (p < 0 || p > double(L.count - 1)) return -1;
  return int64_t(p);
}

// The bounds are written as negated comparisons so that a NaN coordinate is rejected too. The
// final index into diffs_ is not checked again: it relies on the Inline layout counting one
// display line for each range.
DiffRangeRef KestovaProDiffViewer::diffRangeFromPoint(double x, double y, int64_t& position) const {
  position = -1;
  if (mode_ == Modes::SideBySide || !(y >= 0 && y <= Height()) || !(x >= 0 && x <= Width())) return {};
  const int64_t p = LineIndexAtY(y);
  if (p < 0) return {};
  position = p;
  return diffs_[size_t(p)];
}

// ============================================================================
// 2. Keys
// ============================================================================

bool KestovaProDiffViewer::takesControlKey(const QString& key) const {
  // Keep these letters the same as the ones onKeyDown handles under Control. Lower-casing lets "C"
  // and "A" through as well.
  const QString k = key.toLower();
  return k == QLatin1String("c") || k == QLatin1String("a");
}

bool KestovaProDiffViewer::onKeyDown(const QString& key) {
  if (fw::Keyboard::ControlKey()) {
    const QString k = key.toLower();
    if (k == QLatin1String("c")) return Copy(), true;
    if (k == QLatin1String("a")) return SelectAll(), true;
  }
  if (diffs_.empty() || key.size() != 1) return false;
  const int code = key.at(0).unicode();
  if (code < 28 || code > 31) return false;
  // The count comes from the layout and not from diffs_, because side by side the display lines
  // are rows and their number can differ.
  const int64_t last = layout().count - 1;
  // The highest selected line among those displayed.
  int64_t current = -1;
  // The set is ordered, so walking it backwards meets the highest position first. Positions beyond
  // the current display are passed over, and current stays -1 when none is left.
  for (auto it = selectedIndexes_.rbegin(); it != selectedIndexes_.rend(); ++it)
    if (*it >= 0 && *it <= last) {
      current = *it;
      break;
    }
  if (code == 28 || code == 29) {
    if (current < 0) return false;
    const std::optional<int64_t> hunk = hunkAt(current);
    if (!hunk) return false;
    const bool expanded = isHunkExpanded(*hunk);
    const bool open = code == 29;
    // Right on an open header, or Left on a closed one, changes nothing and is reported as not
    // handled.
    if (open == expanded) return false;
    // The flag has to be stored before updateTexts, because the comparison works on a snapshot of
    // the inputs taken when it starts.
    expandedHunks_->Value(QString::number(*hunk), open);
    hunkToggled_ = true;
    updateTexts();
    // The header's place in the list shown until the new result arrives.
    for (int64_t p = 0; p <= last; ++p)
      if (hunkAt(p) == hunk) {
        SelectLine(p, false);
        ScrollTo(p, true);
        break;
      }
    Refresh(false);
    return true;
  }
  const bool extend = fw::Keyboard::ShiftKey();
  int64_t target = current;
  if (code == 30) target = current > 0 ? current - 1 : current == -1 ? last : current;
  if (code == 31) target = current < last ? current + 1 : current;
  if (target == current || target < 0 || target > last) return false;
  SelectLine(target, extend);
  ScrollTo(target, true);
  Refresh(false);
  return true;
}

// ============================================================================
// 3. Pointer and wheel
// ============================================================================

bool KestovaProDiffViewer::onMouseDown(double, double y) {
  registerScrollActivity();
  const int64_t p = LineIndexAtY(y);
  if (p < 0) return false;
  // A contextual click inside the selection keeps it, so that Copy in the menu takes all the
  // selected lines; a click elsewhere first selects the clicked line alone.
  if (fw::IsContextualClick()) {
    if (!isLineSelected(p)) {
      selectedIndexes_.clear();
      selectedIndexes_.insert(p);
      selectionAnchorIndex_ = p;
      Refresh(false);
    }
    // The control may be closed while the menu is up, so no member may be touched after this call.
    showContextMenu();
    return true;
  }
  // hunkAt reads p as a position of the current mode, while ToggleHunkAt wants an index into
  // diffs_. Side by side the two differ, so the header is looked up in diffs_ by its hunk index. A
  // press here starts no drag and leaves the selection alone.
  if (const std::optional<int64_t> hunk = hunkAt(p)) {
    for (size_t k = 0; k < diffs_.size(); ++k)
      if (diffs_[k]->IsHunkHeader() && diffs_[k]->DestinationLineStart == *hunk) {
        ToggleHunkAt(int64_t(k));
        break;
      }
    Refresh(false);
    return true;
  }
  const bool shift = fw::Keyboard::ShiftKey(), ctrl = fw::Keyboard::ControlKey();
  // Shift is tested before Control, so with both held the press extends. The anchor stays put
  // here, which lets a further Shift press extend from the same line again.
  if (shift && selectionAnchorIndex_ >= 0) {
    selectRange(selectionAnchorIndex_, p);
  } else if (!ctrl) {
    selectedIndexes_.clear();
    selectedIndexes_.insert(p);
    selectionAnchorIndex_ = p;
  } else {
    // erase returns 0 when the line was not selected, and only then is it inserted. The anchor
    // moves to the line even when the press deselected it.
    if (!selectedIndexes_.erase(p)) selectedIndexes_.insert(p);
    selectionAnchorIndex_ = p;
  }
  isDraggingSelection_ = true;
  lastMouseY_ = y;
  Refresh(false);
  return true;
}

void KestovaProDiffViewer::onMouseDrag(double, double y) {
  if (!isDraggingSelection_ || selectionAnchorIndex_ == -1) return;
  lastMouseY_ = y;
  // The band has no outer limit: a pointer dragged above or below the control still counts as
  // inside it and keeps the scrolling going.
  const bool inBand = y < 20 || y > Height() - 20;
  if (autoScrollTimer_) {
    if (!inBand)
      autoScrollTimer_->RunMode(fw::Timer::RunModes::Off);
    else if (autoScrollTimer_->RunMode() == fw::Timer::RunModes::Off)
      autoScrollTimer_->RunMode(fw::Timer::RunModes::Multiple);
  }
  const int64_t p = LineIndexAtY(y);
  // With Control held the drag leaves the selection as the press made it, since selectRange would
  // drop the other toggled lines.
  if (p >= 0 && !fw::Keyboard::ControlKey()) selectRange(selectionAnchorIndex_, p);
  Refresh(false);
}

void KestovaProDiffViewer::onMouseUp(double, double) { endDragSelection(); }

// The press ended without its release: the drag selection stops where it
// is, as at a release.
void KestovaProDiffViewer::onPressLost() { endDragSelection(); }

void KestovaProDiffViewer::endDragSelection() {
  isDraggingSelection_ = false;
  if (autoScrollTimer_) autoScrollTimer_->RunMode(fw::Timer::RunModes::Off);
}

void KestovaProDiffViewer::autoScrollTimerAction() {
  if (!isDraggingSelection_ || selectionAnchorIndex_ == -1) {
    if (autoScrollTimer_) autoScrollTimer_->RunMode(fw::Timer::RunModes::Off);
    return;
  }
  const double y = lastMouseY_, H = Height();
  // Speed is half a point for each point into the band, negative for upwards. At y = 4 it is (4 -
  // 20) * 0.5 = -8; in a control 300 high, y = 310 gives (310 - 280) * 0.5 = 15.
  const double speed = y < 20 ? (y - 20) * 0.5 : y > H - 20 ? (y - (H - 20)) * 0.5 : 0;
  if (speed != 0 && scrollbarY_) {
    const double v = std::max(0.0, std::min(double(scrollbarY_->MaximumValue()), scrollbarY_->Value() + speed));
    // The value is cut to a whole number before it is compared, so once the bar rests at an end
    // nothing is written and no scroll activity is recorded from here.
    if (fw::TruncToInt(v) != scrollbarY_->Value()) {
      scrollbarY_->Value(fw::TruncToInt(v));
      registerScrollActivity();
    }
  }
  // A pointer held still sends no drag, yet the lines pass beneath it, so the selection is
  // extended here from the last known y.
  const int64_t p = LineIndexAtY(lastMouseY_);
  if (p >= 0 && !fw::Keyboard::ControlKey()) selectRange(selectionAnchorIndex_, p);
  Refresh(false);
}

bool KestovaProDiffViewer::onMouseWheel(double, double, int deltaX, int deltaY) {
  registerScrollActivity();
  bool moved = false;
  // The product is formed in 64 bits and clamped before it returns to int, so a large delta cannot
  // overflow. A bar at 100 with a line step of 18 and a delta of 3 goes to 154. A bar already at
  // its end still counts as moved, so the turn is reported as handled.
  const auto turn = [&](fw::DesktopScrollbar* bar, int delta) {
    if (delta == 0 || !bar || bar->MaximumValue() < 1) return;
    const int64_t v = int64_t(bar->Value()) + int64_t(delta) * bar->LineStep();
    bar->Value(int(std::clamp<int64_t>(v, 0, bar->MaximumValue())));
    moved = true;
  };
  turn(scrollbarY_.data(), deltaY);
  turn(scrollbarX_.data(), deltaX);
  if (moved) Refresh(false);
  return moved;
}

// ============================================================================
// 4. Selection, copy and the context menu
// ============================================================================

void KestovaProDiffViewer::selectRange(int64_t from, int64_t to) {
  // Both ends are included and may come in either order. The anchor is not touched, so a drag can
  // shrink or cross it: from anchor 5, going to 3 selects 3 to 5, and then going to 7 selects 5 to
  // 7.
  selectedIndexes_.clear();
  for (int64_t p = std::min(from, to); p <= std::max(from, to); ++p) selectedIndexes_.insert(p);
}

void KestovaProDiffViewer::SelectLine(int64_t position, bool extend) {
  // The anchor is left as it was; only the set of selected positions changes.
  if (position < 0 || position > layout().count - 1) return;
  if (!extend) selectedIndexes_.clear();
  selectedIndexes_.insert(position);
}

// The empty case needs its own branch: selectRange orders its ends, so a call with 0 and -1 would
// select both of those positions.
void KestovaProDiffViewer::SelectAll() {
  // An empty comparison has no line to select.
  if (const int64_t count = layout().count; count > 0) selectRange(0, count - 1);
  else selectedIndexes_.clear();
  selectionAnchorIndex_ = 0;
  Refresh(false);
}

namespace {

// An unmarked line gets a space, so its text stays in the same column as that of lines with a
// one-character marker. Header text is copied as it is.
QString prefixed(const KestovaProDiffViewerRange& r) {
  if (r.IsHunkHeader()) return r.Content;
  const QString marker = KestovaProDiffViewer::Marker(r);
  return (marker.isEmpty() ? QStringLiteral(" ") : marker) + r.Content;
}

// Only a move needs to know its side: the same type is a departure on the left and an arrival on
// the right.
QString sidePrefix(Type t, bool left) {
  if (t == Type::Moved) return left ? QStringLiteral("←") : QStringLiteral("→");
  if (t == Type::Deleted) return QStringLiteral("-");
  if (t == Type::Added) return QStringLiteral("+");
  return QStringLiteral(" ");
}

}  // namespace

void KestovaProDiffViewer::Copy() {
  if (selectedIndexes_.empty()) return;
  QStringList lines;
  if (mode_ == Modes::SideBySide) {
    // Per row: a header's text; an unchanged row once; else the numbered
    // left side, then the numbered right side, each with its marker.
    for (int64_t p : selectedIndexes_) {
      if (p < 0 || p >= int64_t(sideBySideRows_.size())) continue;
      const KestovaProDiffViewerRow& row = *sideBySideRows_[size_t(p)];
      if (row.IsHunkHeader) {
        lines << row.HeaderText;
      } else if (row.LeftType == Type::Unchanged && row.RightType == Type::Unchanged && row.LeftLineNum >= 1 &&
                 row.RightLineNum >= 1) {
        lines << QStringLiteral(" ") + row.LeftContent;
      } else {
        if (row.LeftLineNum >= 1 || !row.LeftContent.isEmpty())
          lines << QStringLiteral("%1 %2%3").arg(row.LeftLineNum).arg(sidePrefix(row.LeftType, true), row.LeftContent);
        if (row.RightLineNum >= 1 || !row.RightContent.isEmpty())
          lines << QStringLiteral("%1 %2%3").arg(row.RightLineNum).arg(sidePrefix(row.RightType, false), row.RightContent);
      }
    }
  } else {
    for (int64_t p : selectedIndexes_)
      if (p >= 0 && p < int64_t(diffs_.size())) lines << prefixed(*diffs_[size_t(p)]);
  }
  fw::Clipboard().Text(lines.join(QLatin1Char('\n')));
}

void KestovaProDiffViewer::showContextMenu() {
  auto menu = fw::New<fw::DesktopMenuItem>();
  auto copy = fw::New<fw::DesktopMenuItem>(QStringLiteral("Copy"));
  copy->Enabled(!selectedIndexes_.empty());
  auto all = fw::New<fw::DesktopMenuItem>(QStringLiteral("Select All"));
  all->Enabled(!diffs_.empty());
  menu->AddMenu(copy);
  menu->AddMenu(all);
  const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this);
  // The closed test must come before any other use of the control, since it can go away while the
  // menu is open.
  if (fw::Closed(this) || !chosen) return;
  if (chosen.shared() == copy.shared()) Copy();
  if (chosen.shared() == all.shared()) SelectAll();
}

// ============================================================================
// 5. Hunks
// ============================================================================

bool KestovaProDiffViewer::isHunkExpanded(int64_t hunk) const {
  const QString key = QString::number(hunk);
  // A hunk that was never toggled has no entry and counts as closed, the same as one whose flag is
  // false.
  return expandedHunks_->HasKey(key) && expandedHunks_->Value(key).BooleanValue();
}

std::optional<KestovaProDiffViewer::LineKey> KestovaProDiffViewer::lineKey(int64_t position) const {
  if (position < 0) return std::nullopt;
  if (mode_ == Modes::SideBySide) {
    if (position >= int64_t(sideBySideRows_.size())) return std::nullopt;
    const KestovaProDiffViewerRow& row = *sideBySideRows_[size_t(position)];
    // The first element tells the modes apart, so a key taken side by side never equals one taken
    // inline. A row that is no header carries -1 in place of its hunk index.
    return LineKey{1, row.IsHunkHeader ? row.HunkIndex : -1, row.LeftLineNum, row.RightLineNum};
  }
  if (position >= int64_t(diffs_.size())) return std::nullopt;
  const KestovaProDiffViewerRange& r = *diffs_[size_t(position)];
  return LineKey{0, int64_t(r.Type), r.LineStart, r.DestinationLineStart};
}

std::optional<int64_t> KestovaProDiffViewer::hunkAt(int64_t position) const {
  if (position < 0) return std::nullopt;
  if (mode_ == Modes::SideBySide) {
    if (position >= int64_t(sideBySideRows_.size()) || !sideBySideRows_[size_t(position)]->IsHunkHeader) return std::nullopt;
    return sideBySideRows_[size_t(position)]->HunkIndex;
  }
  if (position >= int64_t(diffs_.size()) || !diffs_[size_t(position)]->IsHunkHeader()) return std::nullopt;
  // In a header range DestinationLineStart holds the hunk index, not a line number.
  return diffs_[size_t(position)]->DestinationLineStart;
}

// The position indexes diffs_ whatever the mode, so a caller holding a side-by-side row has to
// find the matching range first, as onMouseDown does.
void KestovaProDiffViewer::ToggleHunkAt(int64_t position) {
  if (position < 0 || position >= int64_t(diffs_.size())) return;
  const KestovaProDiffViewerRange& r = *diffs_[size_t(position)];
  if (!r.IsHunkHeader()) return;
  const bool expanded = isHunkExpanded(r.DestinationLineStart);
  expandedHunks_->Value(QString::number(r.DestinationLineStart), !expanded);
  // Set before the restart, so that the result this toggle leads to is known to move the lines.
  hunkToggled_ = true;
  updateTexts();
}

// ============================================================================
// 6. Scrolling
// ============================================================================

double KestovaProDiffViewer::now() const { return fw::System::Microseconds() / 1'000'000.0; }

void KestovaProDiffViewer::setScrollY(double value) {
  if (!scrollbarY_) return;
  const int v = fw::TruncToInt(value);
  // The bar's range follows the content at the next paint; the target may
  // lie beyond the range the last paint set.
  if (scrollbarY_->MaximumValue() < v) scrollbarY_->MaximumValue(v);
  scrollbarY_->Value(v);
}

void KestovaProDiffViewer::ScrollTo(int64_t position, bool animated) {
  const Layout& L = layout();
  if (position < 0 || position > L.count - 1 || !scrollbarY_) return;
  const double LH = L.lineHeight;
  const double top = double(position) * LH;
  const double current = scrollbarY_->Value();
  // The horizontal bar lies over the content, so while it shows, the lowest 14 points do not count
  // as visible.
  const double view = Height() - (scrollbarX_ && scrollbarX_->Visible() ? kBarThickness : 0);
  double target;
  if (top < current)
    target = top;
  else if (top + LH > current + view)
    target = top + LH - view;
  else
    return;
  if (!animated || std::abs(target - current) < 3 * LH) {
    if (smoothScrollTimer_) smoothScrollTimer_->RunMode(fw::Timer::RunModes::Off);
    setScrollY(target);
    Refresh(false);
    return;
  }
  // A call during an animation starts over from where the view is now, so the movement continues
  // without a leap.
  startScrollY_ = current;
  targetScrollY_ = target;
  scrollAnimationStartTime_ = now();
  if (!smoothScrollTimer_) {
    smoothScrollTimer_ = fw::New<fw::Timer>(this);
    smoothScrollTimer_->Period(16);
    // The action holds a guarded pointer, which turns null when the control is destroyed, so a
    // late tick does nothing.
    QPointer<KestovaProDiffViewer> self(this);
    smoothScrollTimer_->Action = [self] {
      if (self) self->animateScrollStep();
    };
  }
  smoothScrollTimer_->RunMode(fw::Timer::RunModes::Off);
  smoothScrollTimer_->RunMode(fw::Timer::RunModes::Multiple);
}

void KestovaProDiffViewer::animateScrollStep() {
  if (!smoothScrollTimer_) return;
  const double t = (now() - scrollAnimationStartTime_) / kScrollSeconds;
  // The last step sets the target itself, so the end position does not depend on when the ticks
  // fall.
  if (t >= 1) {
    smoothScrollTimer_->RunMode(fw::Timer::RunModes::Off);
    setScrollY(targetScrollY_);
  } else {
    // The movement starts fast and slows down: after half the time, 1 - 0.5 * 0.5 = 0.75 of the
    // way is done, so a scroll from 0 to 196 stands at 147.
    const double eased = 1 - (1 - t) * (1 - t);
    setScrollY(startScrollY_ + (targetScrollY_ - startScrollY_) * eased);
  }
  Refresh(false);
}

void KestovaProDiffViewer::registerScrollActivity() {
  lastScrollActivity_ = now();
  for (fw::DesktopScrollbar* bar : {scrollbarY_.data(), scrollbarX_.data()})
    if (bar && bar->MaximumValue() > 0) bar->Visible(true);
  // This comes after the bars are shown, because each bar's length depends on whether the other is
  // visible.
  layoutScrollBars();
}

void KestovaProDiffViewer::autoHideTimerAction() {
  if (now() - lastScrollActivity_ <= kHideSeconds) return;
  // A held thumb may record no new activity while it rests, so it is asked about separately before
  // the bars are hidden.
  if (fw::AnyThumbHeld({scrollbarY_.data(), scrollbarX_.data()})) return;
  hideScrollbars();
}

void KestovaProDiffViewer::layoutScrollBars() {
  if (!scrollbarX_ || !scrollbarY_) return;
  const bool xShown = scrollbarX_->Visible(), yShown = scrollbarY_->Visible();
  // When both bars show, each gives up 14 points so that they do not overlap in the corner. For a
  // control at left 0 and 500 wide, a bar starting at 68 gets 432 points alone and 418 beside the
  // vertical one. The minimum of 1 keeps the size positive in a tiny control.
  if (xShown)
    scrollbarX_->Width(std::max(1, Left() + Width() - scrollbarX_->Left() - (yShown ? kBarThickness : 0)));
  if (yShown) scrollbarY_->Height(std::max(1, Height() - (xShown ? kBarThickness : 0)));
}

void KestovaProDiffViewer::onScroll() {
  registerScrollActivity();
  Refresh(false);
}
