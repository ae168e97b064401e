#pragma once
// The demonstration window of the thumbnail list: the same ten pictures in
// three lists that differ only in their layout, `vert` (one column), `horz`
// (one row) and `grid` (a wrapping grid). "AddDirectory" adds the pictures of
// a chosen folder to all three; the check boxes switch multiple selection and
// drag reordering on all three. The grid takes dropped picture files, folders
// and pictures, tinted while a drag is over it.
//
// Every list's selection, hover, press, double press and reorder goes into
// the log `listEvents` (event, list, detail), appended and scrolled to; each
// list's context menu adds a "New Item", duplicates or removes the item
// under the pointer, or clears the list. One set of handlers serves the
// three lists, told which list raised the event.

#include "app/shell/windowProductDemo.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "framework/ui/Place.h"

#include <QPointer>
#include <QString>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopListBox;
class DragItem;
}  // namespace fw

class windowThumbList : public windowProductDemo {
 public:
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 558;

  explicit windowThumbList(const fw::Ref<fw::DatabaseRow>& product);
  ~windowThumbList() override;

  KestovaThumbList* vert() const { return vert_; }
  KestovaThumbList* horz() const { return horz_; }
  KestovaThumbList* grid() const { return grid_; }
  fw::DesktopButton* buttonAddDir() const { return buttonAddDir_; }
  fw::DesktopCheckBox* checkMulti() const { return checkMulti_; }
  fw::DesktopListBox* listEvents() const { return listEvents_; }
  fw::DesktopCheckBox* checkAllowReorder() const { return checkAllowReorder_; }

 protected:
  void onDemoOpening() override;

 private:
  using ItemRef = KestovaThumbList::ItemRef;
  using MenuRef = KestovaThumbList::MenuRef;

  KestovaThumbList* makeList(const QString& name, int left, int top, int width, int height, fw::Locks locks,
                             KestovaThumbList::Types type);
  // The eight list events of one list, each to the shared handler below.
  void wireList(KestovaThumbList* list);
  void buildItems();

  // ---- The lists' handlers (one set for the three lists)
  void listSelectionChanged(KestovaThumbList* list);
  void listItemMouseEnter(KestovaThumbList* list, const ItemRef& item);
  void listItemMouseExit(KestovaThumbList* list, const ItemRef& item);
  void listItemPressed(KestovaThumbList* list, const ItemRef& item);
  void listItemDoublePressed(KestovaThumbList* list, const ItemRef& item);
  void listItemReordered(KestovaThumbList* list, const ItemRef& item, int64_t oldIndex, int64_t newIndex);
  bool listConstructContextualMenu(KestovaThumbList* list, const MenuRef& base, const ItemRef& item);
  bool listContextualMenuItemSelected(KestovaThumbList* list, const MenuRef& chosen, const ItemRef& item);
  // One row at the bottom of the log, scrolled to.
  void logEvent(const QString& event, KestovaThumbList* list, const QString& info);

  // ---- The grid as a drop target, the button and the check boxes
  void gridOpening();
  bool gridDragEnter();
  void gridDragExit();
  void gridDropObject(fw::DragItem& item);
  void buttonAddDirPressed();
  void checkMultiValueChanged();
  void checkAllowReorderValueChanged();

  QPointer<KestovaThumbList> vert_;
  QPointer<KestovaThumbList> horz_;
  QPointer<KestovaThumbList> grid_;
  QPointer<fw::DesktopButton> buttonAddDir_;
  QPointer<fw::DesktopCheckBox> checkMulti_;
  QPointer<fw::DesktopListBox> listEvents_;
  QPointer<fw::DesktopCheckBox> checkAllowReorder_;
};
