#pragma once
// The task list demonstration window: one task list, filled with eleven
// sample cards when it opens, and beside it the list's title, the title's
// alignment and whether the list is enabled. A click on a card's body
// toggles its check mark; the first card ("Item 1", tag -1) refuses to be
// edited and says so in its own title; the numbered cards open the list's
// editor. The title bar and the ten numbered cards share one menu, whose
// entries do nothing.
//
// "Enabled" starts clear while the list starts enabled, as designed: its
// first tick changes nothing visible.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

class KestovaTaskList;
class KestovaTaskListItem;

namespace fw {
class DesktopCheckBox;
class DesktopLabel;
class DesktopMenuItem;
class DesktopPopupMenu;
class DesktopTextField;
}  // namespace fw

class wndTaskList : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 615;
  static constexpr int kDesignHeight = 400;
  // The title a card gets when it refuses to be edited.
  static QString RefusedEditTitle() { return QStringLiteral("Cannot Edit per ItemClickEdit"); }

  explicit wndTaskList(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTaskList() override;

  KestovaTaskList* ktlDemo() const { return ktlDemo_; }
  fw::DesktopPopupMenu* pmAlignment() const { return pmAlignment_; }
  fw::DesktopLabel* lblAlignment() const { return lblAlignment_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopTextField* fldTitle() const { return fldTitle_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }

 private:
  void CreateControls();
  void ktlDemoOpening(KestovaTaskList* list);
  void ktlDemoItemClick(KestovaTaskList* list, const fw::Ref<KestovaTaskListItem>& card);
  bool ktlDemoItemClickEdit(KestovaTaskList* list, const fw::Ref<KestovaTaskListItem>& card);
  void pmAlignmentSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>& item);
  void fldTitleTextChanged(fw::DesktopTextField* field);
  void chkEnabledValueChanged(fw::DesktopCheckBox* box);

  QPointer<KestovaTaskList> ktlDemo_;
  QPointer<fw::DesktopPopupMenu> pmAlignment_;
  QPointer<fw::DesktopLabel> lblAlignment_;
  QPointer<fw::DesktopLabel> label1_;
  QPointer<fw::DesktopTextField> fldTitle_;
  QPointer<fw::DesktopCheckBox> chkEnabled_;
};
