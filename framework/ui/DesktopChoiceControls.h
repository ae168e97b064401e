#pragma once
// Five standard controls that other code must tell apart by type (the
// proportional layout treats each its own way): a segmented button with its
// segments, a combo box, a pop-up arrow, a disclosure triangle and a
// date-time picker. The combo box is a native editable list and the picker
// a native date-time entry; the others hold their state and draw nothing of
// their own yet.

#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/MenuRows.h"
#include "framework/values/DateTime.h"

#include <QString>
#include <vector>

class QComboBox;
class QDateTimeEdit;

namespace fw {

// One segment of a segmented button. A reference object, so a segment can
// key a Dictionary by identity.
class Segment : public Object {
 public:
  Segment() = default;
  explicit Segment(const QString& caption, int width = 0) : caption_(caption), width_(width) {}
  QString Caption() const { return caption_; }
  void Caption(const QString& caption) { caption_ = caption; }
  int Width() const { return width_; }
  void Width(int width) { width_ = width; }
  bool Selected() const { return selected_; }
  void Selected(bool on) { selected_ = on; }

 private:
  QString caption_;
  int width_ = 0;
  bool selected_ = false;
};

class DesktopSegmentedButton : public DesktopUIControl {
 public:
  // Appends a segment; Nil is ignored.
  void AddSegment(Ref<Segment> segment);
  int SegmentCount() const { return int(segments_.size()); }
  // OutOfBoundsException outside 0 .. SegmentCount - 1.
  Ref<Segment> SegmentAt(int index) const;
  // Shares the control's width out among the segments: each takes the
  // whole points of an equal share, the last what is left over.
  void SizeToFit();

  // Presses the segment: raises Pressed with its index.
  // OutOfBoundsException outside 0 .. SegmentCount - 1.
  void Press(int index);
  Event<void(int segmentIndex)> Pressed;

 private:
  std::vector<Ref<Segment>> segments_;
};

class DesktopMenuItem;

// A text field with a list of rows to choose from. The text is free: typing
// changes it and leaves the chosen row alone; choosing a row (by the user or
// through SelectedRowIndex) puts the row's text in the field.
//
// TextChanged follows every real change of the text, typed or chosen, never
// an equal text. SelectionChanged(item) follows every change of the chosen
// row, after the TextChanged the choice causes; the item is Nil when none is
// chosen. RemoveAllRows and InitialValue clear the choice and raise nothing.
// AllowAutoComplete (off at first) completes typed text from the rows.
class DesktopComboBox : public DesktopUIControl {
 public:
  DesktopComboBox();
  ~DesktopComboBox() override;

  // ---- Rows ---------------------------------------------------------------------
  int RowCount() const { return rows_.Count(); }
  int LastRowIndex() const { return rows_.Last(); }
  // The index the last added row got; -1 before any (and after RemoveAllRows).
  int LastAddedRowIndex() const { return rows_.LastAdded(); }
  void AddRow(const QString& text, const Variant& tag = Variant());
  void RemoveAllRows();
  // The row's item and text; OutOfBoundsException outside 0 .. LastRowIndex.
  Ref<DesktopMenuItem> RowAt(int row) const;
  QString RowTextAt(int row) const;
  // The rows, one per line (LF, CR LF or CR); setting replaces every row.
  QString InitialValue() const;
  void InitialValue(const QString& text);

  // ---- The chosen row and the text --------------------------------------------
  // -1 when none. Setting another existing row (or -1) chooses it; a row
  // that does not exist changes nothing and raises nothing. -1 keeps the text.
  int SelectedRowIndex() const { return selected_; }
  void SelectedRowIndex(int row);
  Ref<DesktopMenuItem> SelectedRow() const;
  QString Text() const { return text_; }
  void Text(const QString& text);
  bool AllowAutoComplete() const { return autoComplete_; }
  void AllowAutoComplete(bool on);

  Event<void(const Ref<DesktopMenuItem>& item)> SelectionChanged;
  Event<void()> TextChanged;

 protected:
  virtual void onSelectionChanged(const Ref<DesktopMenuItem>& item) { SelectionChanged(item); }
  virtual void onTextChanged() { TextChanged(); }

 private:
  // Shows the rows, choice and text in the native box without raising.
  void syncNative(bool rebuild);
  void choose(int row);
  void textFrom(const QString& text);

  QComboBox* combo_;
  MenuRows rows_;
  int selected_ = -1;
  QString text_;
  bool autoComplete_ = false;
  bool syncing_ = false;
};

class DesktopPopupArrow : public DesktopUIControl {};

class DesktopDisclosureTriangle : public DesktopUIControl {
 public:
  bool Value() const { return value_; }
  void Value(bool open) { value_ = open; }

 private:
  bool value_ = false;
};

// A compact date and time entry: the date, the time or both, in the
// locale's short date (with the whole year) and a time without seconds
// unless DisplaySeconds, on the locale's clock or the one HourMode names.
// The user clicks a field (day, month, hour ...) and types over it or steps
// it with the arrow keys or the wheel; Tab moves on to the next field.
// With GraphicalDisplay the date drops down a month calendar.
//
// SelectedDate is the value as given: set in code, it comes back unchanged,
// with its seconds, fractions and zone, whatever the entry shows; an edit by
// the user gives the entry's new moment in the local zone. The entry holds
// years 100 to 9999.
class DesktopDateTimePicker : public DesktopUIControl {
 public:
  enum class DisplayModes { DateAndTime = 0, DateOnly = 1, TimeOnly = 2 };
  // Default: the locale's clock.
  enum class HourModes { Default = 0, TwelveHour = 1, TwentyFourHour = 2 };

  // Holds the moment it was made.
  DesktopDateTimePicker();
  ~DesktopDateTimePicker() override;

  // ---- The value -------------------------------------------------------------------
  Ref<DateTime> SelectedDate() const { return value_; }
  // NilObjectException for Nil; OutOfBoundsException outside the years the
  // entry holds.
  void SelectedDate(const Ref<DateTime>& value);

  // ---- Display ---------------------------------------------------------------------
  DisplayModes DisplayMode() const { return displayMode_; }
  void DisplayMode(DisplayModes mode);
  HourModes HourMode() const { return hourMode_; }
  void HourMode(HourModes mode);
  bool DisplaySeconds() const { return displaySeconds_; }
  void DisplaySeconds(bool on);
  bool GraphicalDisplay() const { return graphical_; }
  void GraphicalDisplay(bool on);
  // Kept for the designs that name it; the drop-down calendar has no Today
  // button to show it on.
  QString TodayButtonCaption() const { return todayCaption_; }
  void TodayButtonCaption(const QString& caption) { todayCaption_ = caption; }

 private:
  // Shows the format and the value in the native entry without raising.
  void syncNative();
  void edited(const QDateTime& moment);

  QDateTimeEdit* edit_;
  Ref<DateTime> value_;
  DisplayModes displayMode_ = DisplayModes::DateAndTime;
  HourModes hourMode_ = HourModes::Default;
  bool displaySeconds_ = false;
  bool graphical_ = false;
  QString todayCaption_;
  bool syncing_ = false;
};

}  // namespace fw
