#pragma once
// A single-line search entry with a magnifier at its left and a clear button
// at its right. TextChanged follows every change of the text, typed or set
// in code.
//
// Recent searches: with AllowRecentItems, Return records the text (when not
// empty) at the top of RecentItems, dropping an older copy of it and the
// oldest entries beyond MaximumRecentItems; the key then goes on to the
// window as in a text field. A click on the magnifier shows
// RecentItemsMenu: the heading RecentItemsValue, the recent searches (one
// chosen becomes the field's text) and ClearMenuItemValue, which forgets
// them. Without AllowRecentItems nothing is recorded and the magnifier shows
// no menu.

#include "framework/ui/DesktopUIControl.h"

#include <QString>
#include <QStringList>

class QAction;
class QLineEdit;

namespace fw {

class DesktopMenuItem;

class DesktopSearchField : public DesktopUIControl {
 public:
  static constexpr int kDefaultRecentItems = 10;

  DesktopSearchField();
  ~DesktopSearchField() override;

  QString Text() const;
  void Text(const QString& text);
  // Grey text shown while the field is empty.
  QString Hint() const;
  void Hint(const QString& hint);

  // ---- Recent searches --------------------------------------------------------
  bool AllowRecentItems() const { return allowRecent_; }
  void AllowRecentItems(bool on) { allowRecent_ = on; }
  // How many searches are kept; below 0 the platform's default
  // (kDefaultRecentItems), 0 none. Lowering it drops the oldest at once.
  int MaximumRecentItems() const { return maxRecent_; }
  void MaximumRecentItems(int count);
  // The caption over the recent searches in the menu.
  QString RecentItemsValue() const { return recentCaption_; }
  void RecentItemsValue(const QString& caption) { recentCaption_ = caption; }
  // The caption of the menu item that forgets the recent searches.
  QString ClearMenuItemValue() const { return clearCaption_; }
  void ClearMenuItemValue(const QString& caption) { clearCaption_ = caption; }
  // Newest first.
  QStringList RecentItems() const { return recent_; }
  // The menu the magnifier shows, built afresh: the disabled heading, one
  // item per recent search (selecting it sets Text), a separator and the
  // clear item (selecting it forgets the searches; disabled when there are
  // none).
  Ref<DesktopMenuItem> RecentItemsMenu();

  Event<void()> TextChanged;
  // Return in the field: the search is submitted (after it is recorded).
  Event<void()> Pressed;

 protected:
  virtual void onTextChanged() { TextChanged(); }
  virtual void onPressed() { Pressed(); }

 private:
  void record();
  void showRecentMenu();
  int recentLimit() const;

  QLineEdit* edit_;
  QAction* magnifier_;
  bool allowRecent_ = false;
  int maxRecent_ = -1;
  QString recentCaption_ = QStringLiteral("Recent Searches");
  QString clearCaption_ = QStringLiteral("Clear");
  QStringList recent_;
};

}  // namespace fw
