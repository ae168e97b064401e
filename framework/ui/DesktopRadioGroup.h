#pragma once
// A group of radio buttons made from a list of captions: at most one is
// selected. SelectedIndex is the selected item's index (-1: none);
// SelectionChanged follows every change of it, by a click or in code, once.
// Setting the index it has, or an index outside the items, changes nothing.
// The items stand one below the other, or side by side when Horizontal.

#include "framework/ui/DesktopUIControl.h"

#include <QString>
#include <QStringList>

#include <vector>

class QBoxLayout;
class QButtonGroup;
class QRadioButton;

namespace fw {

class DesktopRadioGroup : public DesktopUIControl {
 public:
  DesktopRadioGroup();
  ~DesktopRadioGroup() override;

  void AddItem(const QString& caption);
  // Removes every item; a selection there was is gone (SelectionChanged).
  void RemoveAllItems();
  int ItemCount() const { return int(items_.size()); }
  // OutOfBoundsException outside 0 .. ItemCount - 1.
  QString ItemCaptionAt(int index) const;
  QStringList Items() const;

  int SelectedIndex() const { return selected_; }
  void SelectedIndex(int index);

  bool Horizontal() const { return horizontal_; }
  void Horizontal(bool on);

  Event<void()> SelectionChanged;

 protected:
  virtual void onSelectionChanged() { SelectionChanged(); }
  void applyHostedFocusPolicy(Qt::FocusPolicy policy) override;

 private:
  void showSelection();
  // The items take the focus, the box around them none: the group is one
  // Tab stop, its selected item (the first while none is), and the arrow
  // keys move between the items.
  void applyItemFocus();

  Qt::FocusPolicy itemPolicy_ = Qt::NoFocus;

  QWidget* box_;
  QBoxLayout* layout_;
  QButtonGroup* group_;
  std::vector<QRadioButton*> items_;
  int selected_ = -1;
  bool horizontal_ = false;
};

}  // namespace fw
