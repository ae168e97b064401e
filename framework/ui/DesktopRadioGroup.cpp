/*
 * Keeps a list of native radio buttons in step with one selected index. Clicks and code both go
 * through SelectedIndex, which stores the index, shows it on the buttons and then raises the
 * event. Each change of the items or the selection also works out anew which button is the group's
 * Tab stop.
 */
#include "framework/ui/DesktopRadioGroup.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace fw {

DesktopRadioGroup::DesktopRadioGroup()
    : box_(new QWidget), layout_(new QBoxLayout(QBoxLayout::TopToBottom, box_)),
      group_(new QButtonGroup(box_)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(2);
  group_->setExclusive(true);
  HostWidget(box_);
  AllowFocus(true);
  Width(100);
  Height(45);
  QObject::connect(group_, &QButtonGroup::idClicked, box_,
                   [this](int id) { Barrier::Guard([&] { SelectedIndex(id); }); });
}

DesktopRadioGroup::~DesktopRadioGroup() = default;

void DesktopRadioGroup::AddItem(const QString& caption) {
  auto* button = new QRadioButton(caption, box_);
  // The button's id is its index in items_, so idClicked can hand it straight to SelectedIndex.
  // The ids stay right because items are appended at the end and removed only all together.
  group_->addButton(button, int(items_.size()));
  layout_->addWidget(button);
  items_.push_back(button);
  applyItemFocus();
}

void DesktopRadioGroup::RemoveAllItems() {
  for (QRadioButton* button : items_) {
    group_->removeButton(button);
    delete button;
  }
  items_.clear();
  applyItemFocus();
  if (selected_ < 0) return;
  // The list is empty and the index reset before the event is raised, so a handler sees the final
  // state and may add items again.
  selected_ = -1;
  onSelectionChanged();
}

// The index -1 throws as well, so a caller passing SelectedIndex must first check that something
// is selected.
QString DesktopRadioGroup::ItemCaptionAt(int index) const {
  if (index < 0 || index >= ItemCount())
    throw OutOfBoundsException(QStringLiteral("Radio group item %1 does not exist").arg(index));
  return items_[size_t(index)]->text();
}

QStringList DesktopRadioGroup::Items() const {
  QStringList out;
  for (QRadioButton* button : items_) out << button->text();
  return out;
}

void DesktopRadioGroup::SelectedIndex(int index) {
  // With three items, -1 to 2 pass, and -1 clears the selection. A click on the selected item ends
  // here, without an event.
  if (index == selected_ || index < -1 || index >= ItemCount()) return;
  selected_ = index;
  showSelection();
  onSelectionChanged();
}

void DesktopRadioGroup::showSelection() {
  // An exclusive group keeps one button checked: clearing takes it off.
  group_->setExclusive(false);
  // Every button is set, not just the two that change, so the display follows selected_ whatever a
  // click has already checked. The blocker keeps the buttons from signalling these changes.
  for (size_t i = 0; i < items_.size(); ++i) {
    const QSignalBlocker quiet(items_[i]);
    items_[i]->setChecked(int(i) == selected_);
  }
  group_->setExclusive(true);
  applyItemFocus();
}

void DesktopRadioGroup::applyHostedFocusPolicy(Qt::FocusPolicy policy) {
  itemPolicy_ = policy;
  applyItemFocus();
}

void DesktopRadioGroup::applyItemFocus() {
  box_->setFocusPolicy(Qt::NoFocus);
  QRadioButton* stop = nullptr;
  // Works from selected_, not from the checked state, so selected_ must be up to date before this
  // runs. With no items the stop stays null and the box gets no focus proxy.
  if (selected_ >= 0 && selected_ < ItemCount()) stop = items_[size_t(selected_)];
  else if (!items_.empty()) stop = items_.front();
  // As Qt does for an exclusive group: only the stop keeps Tab; a click or
  // an arrow key still reaches the others.
  for (QRadioButton* button : items_)
    button->setFocusPolicy(button == stop ? itemPolicy_ : Qt::FocusPolicy(itemPolicy_ & ~Qt::TabFocus));
  // Adding a second item leaves the stop as it was, so the Tab order is left alone; the policies
  // above are still applied to the new button.
  if (box_->focusProxy() == stop) return;
  // Focus given to the group goes to its stop; the stop takes the group's
  // place in the Tab order.
  box_->setFocusProxy(stop);
  rejoinTabOrder();
}

void DesktopRadioGroup::Horizontal(bool on) {
  if (on == horizontal_) return;
  horizontal_ = on;
  layout_->setDirection(on ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace fw
