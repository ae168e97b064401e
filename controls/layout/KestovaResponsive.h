#pragma once
// KestovaResponsive: a scrolling grid of rows of cells over 12 columns. The
// span of each cell depends on the width class (breakpoint) of the grid's
// inner width; cells of a row flow left to right into lines, a cell that
// does not fit starts a new line, and the last cell of a line stretches to
// the right edge. The rows stack downwards and the grid scrolls vertically
// when they are taller than it.
//
// Rows are usually built in the grid's Opening event, between LockUpdate
// true and false, which leaves one placement for the whole batch. Every
// change of a row or cell places again (unless locked). Rows added before
// the grid opened are placed in it when it opens. The grid is its own
// iterator over its rows, with one cursor.
//
// Input is the scrollable area's (wheel and, when enabled, drag scrolling).

#include "controls/containers/KestovaScrollableArea.h"
#include "controls/layout/KestovaResponsiveRow.h"
#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <cstdint>
#include <vector>

class KestovaResponsive : public KestovaScrollableArea {
 public:
  // Width classes of the inner width, each selecting one span of a cell.
  enum class Breakpoints : int64_t {
    ExtraSmall = 0,       // below 576
    Small = 1,            // 576 to 767
    Medium = 2,           // 768 to 991
    Large = 3,            // 992 to 1199
    ExtraLarge = 4,       // 1200 to 1399
    ExtraExtraLarge = 5,  // 1400 and above
  };

  KestovaResponsive();
  ~KestovaResponsive() override;

  // ---- Events (to the owner) ---------------------------------------------------------
  // Once the inner container exists, before the first placement.
  fw::Event<void()> Opening;
  // After the placement that follows a resize.
  fw::Event<void()> Resized;
  fw::Event<void()> Resizing;

  // ---- Properties --------------------------------------------------------------------
  // The gap between cells of a line and between lines of a row.
  int64_t CellPadding() const { return cellPadding_; }
  void CellPadding(int64_t v);
  // The gap between rows.
  int64_t RowPadding() const { return rowPadding_; }
  void RowPadding(int64_t v);
  // While True nothing is placed; back to False places once.
  bool LockUpdate() const { return lockUpdate_; }
  void LockUpdate(bool v);
  // Holds every cell's content; Nil before the grid opens.
  fw::DesktopContainer* InnerContainer() const { return innerContainer_; }

  // ---- Rows ----------------------------------------------------------------------------
  // Nil is ignored. The row's content is placed in the grid (once it is
  // open). A cell container already embedded outside the grid raises
  // InvalidArgumentException and nothing changes.
  virtual void Add(const fw::Ref<KestovaResponsiveRow>& row);
  // A negative index counts as 0; past the end appends.
  virtual void AddAt(int64_t index, const fw::Ref<KestovaResponsiveRow>& row);
  virtual fw::Ref<KestovaResponsiveRow> ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(rows_.size()) - 1; }
  // Takes the row out and closes it. OutOfBoundsException for a row the
  // grid does not hold.
  virtual void Remove(const fw::Ref<KestovaResponsiveRow>& row);
  virtual void RemoveAll();
  virtual void RemoveAt(int64_t index);
  // Places everything again.
  virtual void Update();

  // ---- Iteration -------------------------------------------------------------------------
  KestovaResponsive* Iterator() { return this; }
  bool MoveNext();
  // OutOfBoundsException before the first MoveNext.
  fw::Ref<KestovaResponsiveRow> Value() const;
  KestovaSelfIterator<KestovaResponsive, fw::Ref<KestovaResponsiveRow>> begin() {
    return KestovaSelfIterator<KestovaResponsive, fw::Ref<KestovaResponsiveRow>>(this);
  }
  KestovaSelfIterator<KestovaResponsive, fw::Ref<KestovaResponsiveRow>> end() { return {}; }

  // ---- Placement rules -------------------------------------------------------------------
  static Breakpoints GetBreakpoint(int64_t width);
  // The first positive span at the breakpoint or below; 0 when none.
  static int64_t GetCellSpan(Breakpoints breakpoint, const KestovaResponsiveCell& cell);

 protected:
  // One placement of every row and cell (nothing while locked or closed).
  virtual void positionItems();

 private:
  friend class KestovaResponsiveRow;
  void areaOpened();
  // Raises InvalidArgumentException for a cell whose container sits
  // outside this grid; changes nothing.
  void checkCell(const KestovaResponsiveCell& cell) const;
  void checkRow(const KestovaResponsiveRow& row) const;
  void embedCell(const KestovaResponsiveCell& cell);
  void initializeRow(const KestovaResponsiveRow& row);
  bool holds(const fw::DesktopUIControl* item) const;

  std::vector<fw::Ref<KestovaResponsiveRow>> rows_;
  QPointer<fw::DesktopContainer> innerContainer_;
  int64_t iterationIndex_ = -1;
  int64_t cellPadding_ = 3;
  int64_t rowPadding_ = 10;
  bool lockUpdate_ = false;
  // Counts the placements: one that finds a placement ran inside its own
  // (a handler's change placed the grid as it then stood) stops.
  uint64_t placingPasses_ = 0;
};
