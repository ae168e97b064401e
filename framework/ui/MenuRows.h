#pragma once
// The rows of a native choice list, shared by the pop-up menu and the combo
// box: menu items (so a row's text and tag travel together), the index the
// last added row got, and the rows as lines of text.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;

namespace fw {

class DesktopMenuItem;

class MenuRows {
 public:
  int Count() const { return int(items_.size()); }
  int Last() const { return Count() - 1; }
  // -1 before any row is added and after Clear.
  int LastAdded() const { return lastAdded_; }
  void Add(const QString& text, const Variant& tag = Variant());
  void AddAll(const QStringList& texts);
  void Clear();
  bool Has(int row) const { return row >= 0 && row < Count(); }
  // OutOfBoundsException outside 0 .. Last.
  const Ref<DesktopMenuItem>& At(int row) const;
  // One row per line; setting splits at LF, CR LF or CR ("" is no rows).
  QString Lines() const;
  void Lines(const QString& text);
  // Fills the native list with the rows' texts.
  void ShowIn(QComboBox* combo) const;

 private:
  std::vector<Ref<DesktopMenuItem>> items_;
  int lastAdded_ = -1;
};

}  // namespace fw
