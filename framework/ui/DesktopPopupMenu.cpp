#include "framework/ui/DesktopPopupMenu.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QComboBox>
#include <QRegularExpression>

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

void DesktopPopupMenu::checkRow(int row) const {
  if (row < 0 || row >= RowCount())
    throw OutOfBoundsException(
        QStringLiteral("Row %1 is out of bounds (0 to %2)").arg(row).arg(LastRowIndex()));
}

void DesktopPopupMenu::syncNative(bool rebuild) {
  syncing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{syncing_};
  if (rebuild) {
    combo_->clear();
    for (const Ref<DesktopMenuItem>& item : rows_) combo_->addItem(item->Text());
  }
  combo_->setCurrentIndex(selected_);
}

void DesktopPopupMenu::AddRow(const QString& text, const Variant& tag) {
  rows_.push_back(New<DesktopMenuItem>(text, tag));
  lastAdded_ = LastRowIndex();
  syncNative(true);
}

void DesktopPopupMenu::AddAllRows(const QStringList& texts) {
  if (texts.isEmpty()) return;
  for (const QString& text : texts) rows_.push_back(New<DesktopMenuItem>(text));
  lastAdded_ = LastRowIndex();
  syncNative(true);
}

void DesktopPopupMenu::RemoveAllRows() {
  rows_.clear();
  selected_ = -1;
  lastAdded_ = -1;
  syncNative(true);
}

Ref<DesktopMenuItem> DesktopPopupMenu::RowAt(int row) const {
  checkRow(row);
  return rows_[size_t(row)];
}

QString DesktopPopupMenu::RowTextAt(int row) const { return RowAt(row)->Text(); }

Variant DesktopPopupMenu::RowTagAt(int row) const { return RowAt(row)->Tag(); }

void DesktopPopupMenu::RowTagAt(int row, const Variant& tag) { RowAt(row)->Tag(tag); }

QString DesktopPopupMenu::InitialValue() const {
  QStringList lines;
  for (const Ref<DesktopMenuItem>& item : rows_) lines << item->Text();
  return lines.join(QLatin1Char('\n'));
}

void DesktopPopupMenu::InitialValue(const QString& text) {
  rows_.clear();
  selected_ = -1;
  lastAdded_ = -1;
  if (!text.isEmpty()) {
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(kLineBreak)) rows_.push_back(New<DesktopMenuItem>(line));
    lastAdded_ = LastRowIndex();
  }
  syncNative(true);
}

void DesktopPopupMenu::SelectedRowIndex(int row) { choose(row); }

void DesktopPopupMenu::choose(int row) {
  if (row < -1 || row >= RowCount() || row == selected_) return;
  selected_ = row;
  syncNative(false);
  onSelectionChanged(SelectedRow());
}

Ref<DesktopMenuItem> DesktopPopupMenu::SelectedRow() const {
  return selected_ < 0 ? Ref<DesktopMenuItem>() : rows_[size_t(selected_)];
}

QString DesktopPopupMenu::SelectedRowText() const {
  return selected_ < 0 ? QString() : rows_[size_t(selected_)]->Text();
}

}  // namespace fw
