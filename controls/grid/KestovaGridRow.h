#pragma once
// KestovaGridRow: one row of a KestovaGrid: its cell values keyed by column
// ID, its own height and the caller's tag. The grid writes Bounds and
// IsVisible, and the two flags "_isOdd" and "_isSelected" in Data when it
// paints the row (a column whose ID is one of them shares that entry).
//
// A row tells nobody of a change: after changing values, ask the grid to
// repaint (UpdateRows, UpdateCell).

#include "framework/core/Dictionary.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>

#include <cstdint>
#include <optional>

class KestovaGridRow : public fw::Object {
 public:
  // data: the cells (Nil: none); height: points, -1 for the grid's RowHeight.
  explicit KestovaGridRow(fw::Ref<fw::Dictionary> data = nullptr, int64_t height = -1);
  ~KestovaGridRow() override;

  // ---- Fields -------------------------------------------------------------------
  // In points, in the grid's unscrolled content; an empty rectangle at the
  // origin until the grid lays the row out, Nil once a grid removed it.
  std::optional<fw::Rect> Bounds = fw::Rect();
  // The row's own height in points; the grid lays it out at no less than
  // its RowHeight.
  int64_t Height = -1;
  // The row lies in the band the grid paints.
  bool IsVisible = false;
  // The caller's own value.
  fw::Variant Tag;

  // ---- Values -------------------------------------------------------------------
  virtual bool HasKey(const QString& key) const { return data_->HasKey(key); }
  virtual fw::Variant Lookup(const QString& key, const fw::Variant& defaultValue) const {
    return data_->Lookup(key, defaultValue);
  }
  // Nil when the row holds no value under the key.
  virtual fw::Variant Value(const QString& key) const { return data_->Lookup(key, fw::Variant()); }
  virtual void Value(const QString& key, const fw::Variant& value) { data_->Value(key, value); }
  // The row's own dictionary, not a copy.
  virtual const fw::Ref<fw::Dictionary>& Values() const { return data_; }

 private:
  friend class KestovaGrid;
  fw::Ref<fw::Dictionary> data_;
  // Set by the grid only for the length of one of its operations (finding
  // its selected rows in one walk); false otherwise.
  bool mark_ = false;
};
