/*
 * Holds the rows and the chosen index itself and uses the combo box as their display. The user's
 * choice and SelectedRowIndex meet in choose, which raises the event; changes from code reach the
 * combo box through syncNative, whose flag silences the signal coming back.
 */
#include "framework/ui/DesktopPopupMenu.h"

#include "framework/core/Barrier.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace fw {

DesktopPopupMenu::DesktopPopupMenu() : combo_(new QComboBox) {
  HostWidget(combo_);
  AllowFocus(true);
  Height(20);
  // Only the user's choices arrive here; code changes go through syncing_.
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this](int index) {
    if (syncing_) return;
    Barrier::Guard([this, index] { choose(index); });
  });
}

DesktopPopupMenu::~DesktopPopupMenu() = default;

void DesktopPopupMenu::syncNative(bool rebuild) {
  QScopedValueRollback<bool> quiet(syncing_, true);
  if (rebuild) rows_.ShowIn(combo_);
  // Set after the rows, because a combo box being refilled can pick a current index of its own.
  combo_->setCurrentIndex(selected_);
}

void DesktopPopupMenu::AddRow(const QString& text, const Variant& tag) {
  rows_.Add(text, tag);
  syncNative(true);
}

void DesktopPopupMenu::AddAllRows(const QStringList& texts) {
  if (texts.isEmpty()) return;
  rows_.AddAll(texts);
  syncNative(true);
}

void DesktopPopupMenu::RemoveAllRows() {
  rows_.Clear();
  selected_ = -1;
  syncNative(true);
}

Ref<DesktopMenuItem> DesktopPopupMenu::RowAt(int row) const { return rows_.At(row); }

QString DesktopPopupMenu::RowTextAt(int row) const { return RowAt(row)->Text(); }

Variant DesktopPopupMenu::RowTagAt(int row) const { return RowAt(row)->Tag(); }

void DesktopPopupMenu::RowTagAt(int row, const Variant& tag) { RowAt(row)->Tag(tag); }

QString DesktopPopupMenu::InitialValue() const { return rows_.Lines(); }

void DesktopPopupMenu::InitialValue(const QString& text) {
  rows_.Lines(text);
  selected_ = -1;
  syncNative(true);
}

void DesktopPopupMenu::SelectedRowIndex(int row) { choose(row); }

void DesktopPopupMenu::choose(int row) {
  // With three rows and row 1 chosen, -2, 1 and 3 stop here, while -1, 0 and 2 go on.
  if (row < -1 || row >= RowCount() || row == selected_) return;
  selected_ = row;
  syncNative(false);
  // Raised last, so a handler reads the new choice and may itself choose another row.
  onSelectionChanged(SelectedRow());
}

Ref<DesktopMenuItem> DesktopPopupMenu::SelectedRow() const {
  return selected_ < 0 ? Ref<DesktopMenuItem>() : rows_.At(selected_);
}

QString DesktopPopupMenu::SelectedRowText() const {
  return selected_ < 0 ? QString() : rows_.At(selected_)->Text();
}

}  // namespace fw
