#pragma once
// The demonstration window of the kanban board: the board across the upper
// part, filled at its opening with six sample columns of two to six cards
// (the counts drawn from the shared random generator, which the window never
// seeds); below it a log of the board's events (newest on top, the bare
// event name and its details), "Add Column", which appends an empty column,
// and "CustomTheme", which switches the board to the Cerulean sheet and back.
//
// A click on a card toggles its border between no colour and "primary"; a
// card's button is enabled again after its press; a column's add button
// puts a "New Card" stamped with the current time into that column.

#include "app/shell/windowProductDemo.h"
#include "webcontrols/kanban/KestovaKanban.h"

#include <QString>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopListBox;
}  // namespace fw

class wndKanban : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 1042;
  static constexpr int kDesignHeight = 634;

  explicit wndKanban(const fw::Ref<fw::DatabaseRow>& product);
  ~wndKanban() override;

  // The controls, by name; NilObjectException once the window is gone.
  KestovaKanban* kkbDemo() const;
  fw::DesktopButton* btnAddCol() const;
  fw::DesktopCheckBox* checkTheme() const;

  // The theme sheet "CustomTheme" sets: the bundled Cerulean sheet.
  static const QString& ThemeSheet();

 private:
  using ColumnRef = KestovaKanban::ColumnRef;
  using ItemRef = KestovaKanban::ItemRef;

  void createControls();

  void kkbDemo_Opening(KestovaKanban& board);
  void kkbDemo_ListItemPressed(const ItemRef& card, const KestovaKanban::ListItemRef& listItem);
  void kkbDemo_ListItemChanged(const ItemRef& card, const KestovaKanban::ListItemRef& listItem);
  void kkbDemo_ItemValueChanged(const ItemRef& card);
  void kkbDemo_ItemTitleChanged(const ItemRef& card);
  void kkbDemo_ItemRemoved(const ItemRef& card, const ColumnRef& column);
  void kkbDemo_ItemMoved(const ItemRef& card, const ColumnRef& from, int64_t fromIndex, const ColumnRef& to,
                         int64_t toIndex);
  void kkbDemo_ItemContentChanged(const ItemRef& card);
  void kkbDemo_ItemButtonPressed(const ItemRef& card);
  void kkbDemo_ItemAvatarPressed(const ItemRef& card);
  void kkbDemo_ColumnTitleChanged(const ColumnRef& column);
  void kkbDemo_ColumnSubtitleChanged(const ColumnRef& column);
  void kkbDemo_ColumnRemoved(const ColumnRef& column);
  void kkbDemo_ColumnMoved(const ColumnRef& column, int64_t newIndex);
  void kkbDemo_ColumnMenuItemPressed(const ColumnRef& column, const KestovaKanban::MenuItemRef& entry);
  void kkbDemo_ColumnAddPressed(const ColumnRef& column);
  void kkbDemo_ItemPressed(const ItemRef& card);
  void btnAddCol_Pressed();
  void checkTheme_ValueChanged();

  fw::DesktopListBox* lstEvents() const;
  // One row at the top: the part of the name after its last ".", then the details.
  void logMessage(const QString& name, const QString& details);

  template <typename T>
  T* control(const char* name) const;
};
