#include "framework/ui/DesktopChoiceControls.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QComboBox>
#include <QCompleter>
#include <QScopedValueRollback>

namespace fw {

void DesktopSegmentedButton::AddSegment(Ref<Segment> segment) {
  if (segment) segments_.push_back(std::move(segment));
}

Ref<Segment> DesktopSegmentedButton::SegmentAt(int index) const {
  if (index < 0 || index >= SegmentCount())
    throw OutOfBoundsException(QStringLiteral("Segment index %1 out of bounds").arg(index));
  return segments_[size_t(index)];
}

// ---- Combo box ---------------------------------------------------------------------

DesktopComboBox::DesktopComboBox() : combo_(new QComboBox) {
  combo_->setEditable(true);
  // The rows are the program's: Return never adds the typed text as a row.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  HostWidget(combo_);
  AllowFocus(true);
  Height(20);
  // Only the user's changes arrive here; code changes go through syncing_.
  QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this](const QString& text) {
    if (syncing_) return;
    Barrier::Guard([this, text] { textFrom(text); });
  });
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this](int index) {
    if (syncing_) return;
    Barrier::Guard([this, index] { choose(index); });
  });
}

DesktopComboBox::~DesktopComboBox() = default;

void DesktopComboBox::syncNative(bool rebuild) {
  QScopedValueRollback<bool> quiet(syncing_, true);
  if (rebuild) rows_.ShowIn(combo_);
  combo_->setCurrentIndex(selected_);
  // Choosing no row blanks Qt's field; the text is kept.
  if (combo_->currentText() != text_) combo_->setEditText(text_);
}

void DesktopComboBox::AddRow(const QString& text, const Variant& tag) {
  rows_.Add(text, tag);
  syncNative(true);
}

void DesktopComboBox::RemoveAllRows() {
  rows_.Clear();
  selected_ = -1;
  syncNative(true);
}

Ref<DesktopMenuItem> DesktopComboBox::RowAt(int row) const { return rows_.At(row); }

QString DesktopComboBox::RowTextAt(int row) const { return RowAt(row)->Text(); }

QString DesktopComboBox::InitialValue() const { return rows_.Lines(); }

void DesktopComboBox::InitialValue(const QString& text) {
  rows_.Lines(text);
  selected_ = -1;
  syncNative(true);
}

void DesktopComboBox::SelectedRowIndex(int row) { choose(row); }

void DesktopComboBox::choose(int row) {
  if (row < -1 || row >= RowCount() || row == selected_) return;
  selected_ = row;
  const bool textChanges = row >= 0 && rows_.At(row)->Text() != text_;
  if (textChanges) text_ = rows_.At(row)->Text();
  syncNative(false);
  if (textChanges) onTextChanged();
  onSelectionChanged(SelectedRow());
}

Ref<DesktopMenuItem> DesktopComboBox::SelectedRow() const {
  return selected_ < 0 ? Ref<DesktopMenuItem>() : rows_.At(selected_);
}

void DesktopComboBox::Text(const QString& text) {
  if (text == text_) return;
  text_ = text;
  syncNative(false);
  onTextChanged();
}

void DesktopComboBox::textFrom(const QString& text) {
  if (text == text_) return;
  text_ = text;
  onTextChanged();
}

void DesktopComboBox::AllowAutoComplete(bool on) {
  if (on == autoComplete_) return;
  autoComplete_ = on;
  if (!on) {
    combo_->setCompleter(nullptr);
    return;
  }
  auto* completer = new QCompleter(combo_->model(), combo_);
  completer->setCompletionMode(QCompleter::InlineCompletion);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  combo_->setCompleter(completer);
}

}  // namespace fw
