#include "framework/ui/DesktopChoiceControls.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLocale>
#include <QCompleter>
#include <QScopedValueRollback>

#include <algorithm>

namespace fw {

void DesktopSegmentedButton::AddSegment(Ref<Segment> segment) {
  if (segment) segments_.push_back(std::move(segment));
}

Ref<Segment> DesktopSegmentedButton::SegmentAt(int index) const {
  if (index < 0 || index >= SegmentCount())
    throw OutOfBoundsException(QStringLiteral("Segment index %1 out of bounds").arg(index));
  return segments_[size_t(index)];
}

void DesktopSegmentedButton::SizeToFit() {
  const int count = SegmentCount();
  if (count == 0) return;
  const int share = std::max(0, Width()) / count;
  for (int i = 0; i < count; ++i)
    segments_[size_t(i)]->Width(i + 1 < count ? share : std::max(0, Width()) - share * (count - 1));
}

void DesktopSegmentedButton::Press(int index) {
  (void)SegmentAt(index);
  Pressed(index);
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

// ---- Date-time picker ---------------------------------------------------------------

namespace {

// The entry's format: the locale's short date with the whole year (a
// two-digit year would be edited in the wrong century), then the time.
QString pickerFormat(const QLocale& locale, DesktopDateTimePicker::DisplayModes mode,
                     DesktopDateTimePicker::HourModes hours, bool seconds) {
  using Modes = DesktopDateTimePicker::DisplayModes;
  QString date = locale.dateFormat(QLocale::ShortFormat);
  if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  bool twelve = hours == DesktopDateTimePicker::HourModes::TwelveHour;
  if (hours == DesktopDateTimePicker::HourModes::Default)
    twelve = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
  const QString minutes = seconds ? QStringLiteral("mm:ss") : QStringLiteral("mm");
  const QString time = twelve ? QStringLiteral("h:%1 AP").arg(minutes) : QStringLiteral("HH:%1").arg(minutes);
  switch (mode) {
    case Modes::DateOnly:
      return date;
    case Modes::TimeOnly:
      return time;
    case Modes::DateAndTime:
      break;
  }
  return date + QLatin1Char(' ') + time;
}

// The years the entry holds, in the local zone. Set again at every format:
// a format without a date narrows Qt's range to the shown day.
QDateTime firstPickable() { return QDateTime(QDate(100, 1, 1), QTime(0, 0)); }
QDateTime lastPickable() { return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)); }

}  // namespace

DesktopDateTimePicker::DesktopDateTimePicker() : edit_(new QDateTimeEdit), value_(DateTime::Now()) {
  // Compact: the arrow keys and the wheel step a field, so the text keeps
  // the room the step buttons would take.
  edit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  HostWidget(edit_);
  AllowFocus(true);
  Height(22);
  syncNative();
  // Only the user's edits arrive here; code changes go through syncing_.
  QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, edit_, [this](const QDateTime& moment) {
    if (syncing_) return;
    Barrier::Guard([this, moment] { edited(moment); });
  });
}

DesktopDateTimePicker::~DesktopDateTimePicker() = default;

void DesktopDateTimePicker::syncNative() {
  QScopedValueRollback<bool> quiet(syncing_, true);
  edit_->setDisplayFormat(pickerFormat(edit_->locale(), displayMode_, hourMode_, displaySeconds_));
  edit_->setDateTimeRange(firstPickable(), lastPickable());
  edit_->setCalendarPopup(graphical_);
  edit_->setDateTime(value_->ToQDateTime());
}

void DesktopDateTimePicker::SelectedDate(const Ref<DateTime>& value) {
  if (!value) throw NilObjectException(QStringLiteral("The picker's date is Nil"));
  const QDateTime moment = value->ToQDateTime();
  if (moment < firstPickable() || moment > lastPickable())
    throw OutOfBoundsException(
        QStringLiteral("%1 is outside the years the picker holds").arg(moment.toString(Qt::ISODate)));
  if (*value == *value_) return;
  value_ = value;
  syncNative();
}

void DesktopDateTimePicker::edited(const QDateTime& moment) {
  Ref<DateTime> value = New<DateTime>(moment);
  if (*value == *value_) return;
  value_ = value;
}

void DesktopDateTimePicker::DisplayMode(DisplayModes mode) {
  if (mode == displayMode_) return;
  displayMode_ = mode;
  syncNative();
}

void DesktopDateTimePicker::HourMode(HourModes mode) {
  if (mode == hourMode_) return;
  hourMode_ = mode;
  syncNative();
}

void DesktopDateTimePicker::DisplaySeconds(bool on) {
  if (on == displaySeconds_) return;
  displaySeconds_ = on;
  syncNative();
}

void DesktopDateTimePicker::GraphicalDisplay(bool on) {
  if (on == graphical_) return;
  graphical_ = on;
  syncNative();
}

}  // namespace fw
