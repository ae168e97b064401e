#pragma once
// The rows and cells of the responsive grid (KestovaResponsive).
//
// A cell holds one piece of content, a container or a control, and its span
// out of 12 columns at each of six width breakpoints (0: not set there; the
// grid falls back to the next smaller breakpoint). A row holds cells in the
// order the grid flows them, and the height of its lines. Changes travel up:
// a cell tells its row, a row tells its grid, and the grid places everything
// again (once per batch while its LockUpdate is on).
//
// Make rows and cells with fw::New; a child's Parent does not keep its owner
// alive. A row is its own iterator over its cells, with one cursor.

#include "foundation/base/KestovaSelfIterator.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopUIControl.h"

#include <QPointer>
#include <cstdint>
#include <initializer_list>
#include <vector>

class KestovaResponsive;
class KestovaResponsiveRow;

class KestovaResponsiveCell : public fw::Object {
 public:
  KestovaResponsiveCell() = default;
  KestovaResponsiveCell(fw::DesktopContainer* container, const fw::Variant& tag);
  KestovaResponsiveCell(fw::DesktopUIControl* control, const fw::Variant& tag);

  fw::DesktopContainer* Container() const { return container_; }
  fw::DesktopUIControl* Control() const { return control_; }
  fw::Ref<KestovaResponsiveRow> Parent() const;
  // The width the last placement gave the cell; negative when it is hidden.
  int64_t ActualWidth() const { return actualWidth_; }

  // Spans per breakpoint, stored as given (negative and above 12 included).
  int64_t SizeExtraSmall() const { return sizes_[0]; }
  void SizeExtraSmall(int64_t v) { setSize(0, v); }
  int64_t SizeSmall() const { return sizes_[1]; }
  void SizeSmall(int64_t v) { setSize(1, v); }
  int64_t SizeMedium() const { return sizes_[2]; }
  void SizeMedium(int64_t v) { setSize(2, v); }
  int64_t SizeLarge() const { return sizes_[3]; }
  void SizeLarge(int64_t v) { setSize(3, v); }
  int64_t SizeExtraLarge() const { return sizes_[4]; }
  void SizeExtraLarge(int64_t v) { setSize(4, v); }
  int64_t SizeExtraExtraLarge() const { return sizes_[5]; }
  void SizeExtraExtraLarge(int64_t v) { setSize(5, v); }

  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& tag) { tag_ = tag; }

  // Closes a container it holds, forgets its content and its row. Twice
  // does nothing more.
  virtual void Close();

 private:
  friend class KestovaResponsive;
  friend class KestovaResponsiveRow;
  void setSize(int index, int64_t value);

  QPointer<fw::DesktopContainer> container_;
  QPointer<fw::DesktopUIControl> control_;
  int64_t sizes_[6] = {0, 0, 0, 0, 0, 0};
  fw::WeakRef<KestovaResponsiveRow> parent_;
  int64_t actualWidth_ = 0;
  // The span the last placement chose; 0 for a cell sharing what is left.
  int64_t span_ = 0;
  fw::Variant tag_;
};

class KestovaResponsiveRow : public fw::Object {
 public:
  enum class HeightModes : int64_t { Pixels = 0, Percentage = 1 };
  enum class HorizontalAlignments : int64_t { Left = 0 };
  enum class VerticalAlignments : int64_t { Top = 0 };

  // The cells given become the row's, in order (Nil entries are left out);
  // they answer to the row once it is added to a grid.
  KestovaResponsiveRow() = default;
  KestovaResponsiveRow(std::initializer_list<fw::Ref<KestovaResponsiveCell>> cells);

  // ---- Properties ------------------------------------------------------------------
  // The height of one line: pixels, or a percentage of the grid's height.
  int64_t Height() const { return height_; }
  void Height(int64_t v);
  HeightModes HeightMode() const { return heightMode_; }
  void HeightMode(HeightModes v);
  // Stored only; placement does not read them.
  HorizontalAlignments HorizontalAlignment() const { return horizontalAlignment_; }
  void HorizontalAlignment(HorizontalAlignments v) { horizontalAlignment_ = v; }
  VerticalAlignments VerticalAlignment() const { return verticalAlignment_; }
  void VerticalAlignment(VerticalAlignments v) { verticalAlignment_ = v; }
  // Where the last placement put the row's first line (-1: no cells), and
  // the height of one of its lines.
  int64_t ActualTop() const { return actualTop_; }
  int64_t ActualHeight() const { return actualHeight_; }
  KestovaResponsive* Parent() const;
  const fw::Variant& Tag() const { return tag_; }
  void Tag(const fw::Variant& tag) { tag_ = tag; }

  // ---- Cells -------------------------------------------------------------------------
  // Nil is ignored. On a row in a grid the cell's content is placed in the
  // grid too; InvalidArgumentException, with nothing changed, for a
  // container already embedded outside the grid.
  virtual void Add(const fw::Ref<KestovaResponsiveCell>& cell);
  // A negative index counts as 0; past the end appends.
  virtual void AddAt(int64_t index, const fw::Ref<KestovaResponsiveCell>& cell);
  // Nil outside 0 .. LastIndex.
  virtual fw::Ref<KestovaResponsiveCell> ItemAt(int64_t index) const;
  virtual int64_t LastIndex() const { return int64_t(cells_.size()) - 1; }
  // Takes out the first entry of the cell, which stays as it is (content,
  // parent). OutOfBoundsException for a cell the row does not hold.
  virtual void Remove(const fw::Ref<KestovaResponsiveCell>& cell);
  virtual void RemoveAll();
  // Does nothing outside 0 .. LastIndex.
  virtual void RemoveAt(int64_t index);
  // Asks the grid, if any, to place again.
  virtual void Update();
  // Closes every cell, empties the row and leaves the grid (no placement).
  virtual void Close();

  // ---- Iteration ---------------------------------------------------------------------
  KestovaResponsiveRow* Iterator() { return this; }
  bool MoveNext();
  // OutOfBoundsException before the first MoveNext.
  fw::Ref<KestovaResponsiveCell> Value() const;
  KestovaSelfIterator<KestovaResponsiveRow, fw::Ref<KestovaResponsiveCell>> begin() {
    return KestovaSelfIterator<KestovaResponsiveRow, fw::Ref<KestovaResponsiveCell>>(this);
  }
  KestovaSelfIterator<KestovaResponsiveRow, fw::Ref<KestovaResponsiveCell>> end() { return {}; }

 private:
  friend class KestovaResponsive;
  void adopt(const fw::Ref<KestovaResponsiveCell>& cell);

  std::vector<fw::Ref<KestovaResponsiveCell>> cells_;
  int64_t iterationIndex_ = -1;
  int64_t height_ = 50;
  HeightModes heightMode_ = HeightModes::Pixels;
  HorizontalAlignments horizontalAlignment_ = HorizontalAlignments::Left;
  VerticalAlignments verticalAlignment_ = VerticalAlignments::Top;
  int64_t actualTop_ = 0;
  int64_t actualHeight_ = 0;
  QPointer<KestovaResponsive> parent_;
  fw::Variant tag_;
};
