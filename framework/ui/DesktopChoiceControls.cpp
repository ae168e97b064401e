#include "framework/ui/DesktopChoiceControls.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MenuLoan.h"
#include "framework/ui/Waiting.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTimeZone>
#include <QCompleter>
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace fw {

// ---- Segmented button ---------------------------------------------------------------

namespace {
// The farthest left edge a segment is given: a button there still ends
// well inside int (controls keep their places within the same bound).
constexpr int64_t kFarthestSegment = int64_t(1) << 29;
}  // namespace

void Segment::Caption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  changed();
}

void Segment::Width(int width) {
  if (width == width_) return;
  width_ = width;
  changed();
}

void Segment::Selected(bool on) {
  if (on == selected_) return;
  selected_ = on;
  changed();
}

void Segment::changed() {
  if (button_) button_->showSegments();
}

DesktopSegmentedButton::DesktopSegmentedButton() : row_(new QWidget) {
  HostWidget(row_);
}

DesktopSegmentedButton::~DesktopSegmentedButton() {
  // The segments may outlive the button (a layout keys its widths by them).
  for (const Ref<Segment>& segment : segments_)
    if (segment->button_ == this) segment->button_ = nullptr;
}

void DesktopSegmentedButton::AddSegment(Ref<Segment> segment) {
  if (!segment) return;
  auto* button = new QToolButton(row_);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The row is one control: Tab passes over its segments.
  button->setFocusPolicy(Qt::NoFocus);
  const int index = SegmentCount();
  QObject::connect(button, &QToolButton::clicked, button,
                   [this, index] { Barrier::Guard([this, index] { Press(index); }); });
  button->show();
  segment->button_ = this;
  segments_.push_back(std::move(segment));
  buttons_.push_back(button);
  showSegments();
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

void DesktopSegmentedButton::SelectionStyle(SelectionStyles style) {
  if (style == selectionStyle_) return;
  selectionStyle_ = style;
  showSegments();
}

void DesktopSegmentedButton::Press(int index) {
  const Ref<Segment> pressed = SegmentAt(index);
  switch (selectionStyle_) {
    case SelectionStyles::Single:
      for (const Ref<Segment>& segment : segments_) segment->Selected(segment == pressed);
      break;
    case SelectionStyles::Multiple:
      pressed->Selected(!pressed->Selected());
      break;
    case SelectionStyles::None:
      break;
  }
  // Qt toggles a checkable button on its own; the segments say what shows.
  showSegments();
  Pressed(index);
}

QRect DesktopSegmentedButton::SegmentBounds(int index) const {
  (void)SegmentAt(index);
  return buttons_[size_t(index)]->geometry();
}

void DesktopSegmentedButton::sizeChanged(QSize oldSize) {
  DesktopUIControl::sizeChanged(oldSize);
  showSegments();
}

void DesktopSegmentedButton::showSegments() {
  const bool marks = selectionStyle_ != SelectionStyles::None;
  // A width may be any int (a layout scales them), and Qt keeps a widget's
  // right edge as left + width - 1 in an int: each button is held as any
  // native face is (the style paints it through an image of its whole
  // size), and the row's running edge to a place Qt reaches.
  int64_t x = 0;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const Segment& segment = *segments_[i];
    QToolButton* button = buttons_[i];
    button->setText(segment.Caption());
    button->setCheckable(marks);
    button->setChecked(marks && segment.Selected());
    const int width = segment.Width() > 0 ? segment.Width() : button->sizeHint().width();
    // As high as the row, the control's own face.
    const QSize face = FaceSizeFor(QSize(width, row_->height()));
    button->setGeometry(int(std::min(x, kFarthestSegment)), 0, face.width(), face.height());
    x = AddSat(x, face.width());
  }
}

// ---- Pop-up arrow and disclosure triangle --------------------------------------------

DesktopPopupArrow::DesktopPopupArrow() = default;

DesktopPopupArrow::~DesktopPopupArrow() = default;

void DesktopPopupArrow::FacingDirection(Directions direction) {
  if (direction == facing_) return;
  facing_ = direction;
  update();
}

void DesktopPopupArrow::paintSurface(Graphics& g, const std::vector<Rect>&) {
  QStyle::PrimitiveElement arrow = QStyle::PE_IndicatorArrowUp;
  switch (facing_) {
    case Directions::North:
      arrow = QStyle::PE_IndicatorArrowUp;
      break;
    case Directions::East:
      arrow = QStyle::PE_IndicatorArrowRight;
      break;
    case Directions::South:
      arrow = QStyle::PE_IndicatorArrowDown;
      break;
    case Directions::West:
      arrow = QStyle::PE_IndicatorArrowLeft;
      break;
  }
  QStyleOption option;
  option.initFrom(this);
  option.rect = rect();
  style()->drawPrimitive(arrow, &option, &g.QtPainter(), this);
}

DesktopDisclosureTriangle::DesktopDisclosureTriangle() = default;

DesktopDisclosureTriangle::~DesktopDisclosureTriangle() = default;

void DesktopDisclosureTriangle::Value(bool open) {
  if (open == value_) return;
  value_ = open;
  update();
  onValueChanged();
}

void DesktopDisclosureTriangle::FacingDirection(Directions direction) {
  if (direction == facing_) return;
  facing_ = direction;
  update();
}

bool DesktopDisclosureTriangle::onMouseDown(double x, double y) {
  const bool taken = DesktopUIControl::onMouseDown(x, y);  // the owner sees the press too
  if (Closed(this) || IsContextualClick()) return taken;
  // On the press, as a tree's own triangle turns.
  Value(!value_);
  return true;
}

void DesktopDisclosureTriangle::paintSurface(Graphics& g, const std::vector<Rect>&) {
  // The branch indicator of a tree row with children: the style turns it
  // for a right-to-left row, which is how it comes to point left.
  QStyleOption option;
  option.initFrom(this);
  option.rect = rect();
  option.state |= QStyle::State_Children;
  if (value_) option.state |= QStyle::State_Open;
  option.direction = facing_ == Directions::Left ? Qt::RightToLeft : Qt::LeftToRight;
  style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &g.QtPainter(), this);
}

// ---- Combo box ---------------------------------------------------------------------

DesktopComboBox::DesktopComboBox() : combo_(new KeepsEditThroughMenus<QComboBox>) {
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
  if (textChanges) {
    onTextChanged();
    if (fw::Closed(this)) return;
  }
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

// An entry's reading of text, for another entry to ask.
class ReadingEdit : public QDateTimeEdit {
 public:
  using QDateTimeEdit::QDateTimeEdit;
  using QDateTimeEdit::dateTimeFromText;
  using QDateTimeEdit::validate;
};

// The entry in the local zone. Qt's reading of a typed text finds no local
// time in the hour the spring change skips and falls back to the value it
// had; here such a wall time is read by DateTime's rule, with the offset
// before the change (02:30 becomes 03:30), as a step over the gap does.
class LocalWallEdit : public KeepsEditThroughMenus<QDateTimeEdit> {
 public:
  LocalWallEdit() : wall_(new ReadingEdit(this)) {
    wall_->setTimeSpec(Qt::UTC);
    wall_->setVisible(false);
  }

  QValidator::State validate(QString& text, int& pos) const override {
    const QValidator::State state = QDateTimeEdit::validate(text, pos);
    if (state == QValidator::Acceptable || !skipped(text)) return state;
    return QValidator::Acceptable;
  }
  QDateTime dateTimeFromText(const QString& text) const override {
    if (const auto moment = skipped(text)) return *moment;
    return QDateTimeEdit::dateTimeFromText(text);
  }

 private:
  // The moment of a text whose wall time the local zone skips, read by an
  // entry on UTC (which skips nothing) holding the same wall clock.
  std::optional<QDateTime> skipped(const QString& text) const {
    if (timeSpec() != Qt::LocalTime) return std::nullopt;
    wall_->setLocale(locale());
    wall_->setDisplayFormat(displayFormat());
    wall_->setDateTimeRange(asWall(minimumDateTime()), asWall(maximumDateTime()));
    wall_->setDateTime(asWall(dateTime()));
    QString copy = text;
    int pos = int(copy.size());
    if (wall_->validate(copy, pos) != QValidator::Acceptable) return std::nullopt;
    const QDateTime wall = wall_->dateTimeFromText(copy);
    const QDate day = wall.date();
    const QTime time = wall.time();
    const DateTime read(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second(),
                        time.msec() * 1000000, QTimeZone());
    if (read.Year() == day.year() && read.Month() == day.month() && read.Day() == day.day() &&
        read.Hour() == time.hour() && read.Minute() == time.minute())
      return std::nullopt;  // the wall time occurs: Qt's reading stands
    return read.ToQDateTime();
  }
  static QDateTime asWall(const QDateTime& local) { return QDateTime(local.date(), local.time(), Qt::UTC); }

  ReadingEdit* wall_;  // hidden, the entry's child
};

}  // namespace

DesktopDateTimePicker::DesktopDateTimePicker() : edit_(new LocalWallEdit), value_(DateTime::Now()) {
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
  // The value's own moment: Qt's local value works it out again from the
  // wall time, which in a repeated hour can be the other pass.
  const int64_t ms = value->MillisecondsFrom1970();
  if (ms < firstPickable().toMSecsSinceEpoch() || ms > lastPickable().toMSecsSinceEpoch())
    throw OutOfBoundsException(
        QStringLiteral("%1 is outside the years the picker holds").arg(value->ToQDateTime().toString(Qt::ISODate)));
  if (*value == *value_) return;
  value_ = value;
  syncNative();
}

void DesktopDateTimePicker::edited(const QDateTime& moment) {
  // The user sets a wall time, and Qt's value for it carries whichever pass
  // of a repeated hour its own conversion found: the fields decide, so a
  // wall time that occurs twice is its first pass.
  const QDate day = moment.date();
  const QTime time = moment.time();
  // Qt reads the text again on Return and when the focus leaves, also
  // when nothing was changed: the same wall time keeps the held moment
  // (its later pass of a repeated hour, its fractions).
  if (day == QDate(value_->Year(), value_->Month(), value_->Day()) && time.hour() == value_->Hour() &&
      time.minute() == value_->Minute() && time.second() == value_->Second())
    return;
  const QTimeZone zone = moment.timeSpec() == Qt::LocalTime ? QTimeZone() : moment.timeZone();
  Ref<DateTime> value = New<DateTime>(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second(),
                                      time.msec() * 1000000, zone);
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
