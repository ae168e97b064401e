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

  void kkbDemoOpening(KestovaKanban& board);
  void kkbDemoListItemPressed(const ItemRef& card, const KestovaKanban::ListItemRef& listItem);
  void kkbDemoListItemChanged(const ItemRef& card, const KestovaKanban::ListItemRef& listItem);
  void kkbDemoItemValueChanged(const ItemRef& card);
  void kkbDemoItemTitleChanged(const ItemRef& card);
  void kkbDemoItemRemoved(const ItemRef& card, const ColumnRef& column);
  void kkbDemoItemMoved(const ItemRef& card, const ColumnRef& from, int64_t fromIndex, const ColumnRef& to,
                         int64_t toIndex);
  void kkbDemoItemContentChanged(const ItemRef& card);
  void kkbDemoItemButtonPressed(const ItemRef& card);
  void kkbDemoItemAvatarPressed(const ItemRef& card);
  void kkbDemoColumnTitleChanged(const ColumnRef& column);
  void kkbDemoColumnSubtitleChanged(const ColumnRef& column);
  void kkbDemoColumnRemoved(const ColumnRef& column);
  void kkbDemoColumnMoved(const ColumnRef& column, int64_t newIndex);
  void kkbDemoColumnMenuItemPressed(const ColumnRef& column, const KestovaKanban::MenuItemRef& entry);
  void kkbDemoColumnAddPressed(const ColumnRef& column);
  void kkbDemoItemPressed(const ItemRef& card);
  void btnAddColPressed();
  void checkThemeValueChanged();

  fw::DesktopListBox* lstEvents() const;
  // One row at the top: the part of the name after its last ".", then the details.
  void logMessage(const QString& name, const QString& details);

};
