#pragma once
// A pop-up menu: a button showing the chosen row of a list of texts, each row
// able to carry a tag. The rows are menu items (DesktopMenuItem), so a row's
// text and tag travel together.
//
// SelectionChanged(item) follows every change of the chosen row, by the
// user's choice or by SelectedRowIndex set in code; the item is the chosen
// row, Nil when none is chosen. RemoveAllRows and InitialValue, which clear
// the choice, raise nothing.
//
// The font settings (ControlFont.h) are those of the chosen row shown and of
// the rows of the open menu.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/MenuRows.h"

#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;

namespace fw {

class DesktopMenuItem;

class DesktopPopupMenu : public WithFont<DesktopUIControl> {
 public:
  DesktopPopupMenu();
  ~DesktopPopupMenu() override;

  // ---- Rows ---------------------------------------------------------------------
  int RowCount() const { return rows_.Count(); }
  int LastRowIndex() const { return rows_.Last(); }
  // The index the last added row got; -1 before any (and after RemoveAllRows).
  int LastAddedRowIndex() const { return rows_.LastAdded(); }
  // One row at the end, with its tag.
  void AddRow(const QString& text, const Variant& tag = Variant());
  // One row per text, at the end, without tags.
  void AddAllRows(const QStringList& texts);
  // Removes every row and clears the choice, raising nothing.
  void RemoveAllRows();
  // The row's menu item; OutOfBoundsException outside 0 .. LastRowIndex (as
  // for every row index below).
  Ref<DesktopMenuItem> RowAt(int row) const;
  QString RowTextAt(int row) const;
  Variant RowTagAt(int row) const;
  void RowTagAt(int row, const Variant& tag);
  // The rows, one per line (LF, CR LF or CR). Setting it replaces every row
  // and clears the choice, raising nothing; an empty text gives no rows.
  QString InitialValue() const;
  void InitialValue(const QString& text);

  // ---- The chosen row ---------------------------------------------------------
  // -1 when none. Setting another row (or -1) raises SelectionChanged;
  // setting the chosen one raises nothing, and so does a row that does not
  // exist (row 0 of an empty menu), which changes nothing either: callers
  // select a first row before they fill the menu.
  int SelectedRowIndex() const { return selected_; }
  void SelectedRowIndex(int row);
  // The chosen row's item and text; Nil and "" when none.
  Ref<DesktopMenuItem> SelectedRow() const;
  QString SelectedRowText() const;
  QString SelectedRowValue() const { return SelectedRowText(); }

  Event<void(const Ref<DesktopMenuItem>& item)> SelectionChanged;

 protected:
  virtual void onSelectionChanged(const Ref<DesktopMenuItem>& item) { SelectionChanged(item); }

 private:
  // Shows the choice (and, to rebuild, the rows) in the native button
  // without raising anything.
  void syncNative(bool rebuild);
  void choose(int row);

  QComboBox* combo_;
  MenuRows rows_;
  int selected_ = -1;
  bool syncing_ = false;
};

}  // namespace fw
