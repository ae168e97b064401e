#pragma once
// Five standard controls that other code must tell apart by type (the
// proportional layout treats each its own way): a segmented button with its
// segments, a combo box, a pop-up arrow, a disclosure triangle and a
// date-time picker. The segmented button is a row of the desktop's tool
// buttons, the combo box a native editable list and the picker a native
// date-time entry; the arrow and the triangle are drawn by the desktop's
// style.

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
class QToolButton;

namespace fw {

class DesktopSegmentedButton;

// One segment of a segmented button. A reference object, so a segment can
// key a Dictionary by identity. A change of a segment shows at once on the
// button it was last added to.
class Segment : public Object {
 public:
  Segment() = default;
  explicit Segment(const QString& caption, int width = 0) : caption_(caption), width_(width) {}
  QString Caption() const { return caption_; }
  void Caption(const QString& caption);
  // In points; 0 (or less) makes the segment as wide as its caption needs.
  // Any value is kept; the segment shows at most 16384 points wide.
  int Width() const { return width_; }
  void Width(int width);
  bool Selected() const { return selected_; }
  void Selected(bool on);

 private:
  friend class DesktopSegmentedButton;
  void changed();

  QString caption_;
  int width_ = 0;
  bool selected_ = false;
  DesktopSegmentedButton* button_ = nullptr;
};

// A row of segments side by side, in the order they were added, each a
// caption on one of the desktop's tool buttons as wide as its Width, from
// the left edge. A click on a segment selects it as SelectionStyle says
// (Single: that segment alone; Multiple: that segment on or off; None: no
// segment stays selected, each acts as a push button) and then raises
// Pressed with its index; Press does the same in code. Selected segments
// show pressed in, except under None. The segments never take the keyboard
// focus.
class DesktopSegmentedButton : public DesktopUIControl {
 public:
  enum class SelectionStyles { Single = 0, Multiple = 1, None = 2 };

  DesktopSegmentedButton();
  ~DesktopSegmentedButton() override;

  // Appends a segment; Nil is ignored.
  void AddSegment(Ref<Segment> segment);
  int SegmentCount() const { return int(segments_.size()); }
  // OutOfBoundsException outside 0 .. SegmentCount - 1.
  Ref<Segment> SegmentAt(int index) const;
  // Shares the control's width out among the segments: each takes the
  // whole points of an equal share, the last what is left over.
  void SizeToFit();

  SelectionStyles SelectionStyle() const { return selectionStyle_; }
  void SelectionStyle(SelectionStyles style);

  // Presses the segment as a click does: selects it as SelectionStyle says,
  // then raises Pressed with its index.
  // OutOfBoundsException outside 0 .. SegmentCount - 1.
  void Press(int index);
  Event<void(int segmentIndex)> Pressed;

  // Where the segment's button lies, in the control's points.
  // OutOfBoundsException outside 0 .. SegmentCount - 1.
  QRect SegmentBounds(int index) const;

 protected:
  void sizeChanged(QSize oldSize) override;

 private:
  friend class Segment;
  // Shows every segment's caption, width, place and selection on its button.
  void showSegments();

  QWidget* row_;
  std::vector<Ref<Segment>> segments_;
  std::vector<QToolButton*> buttons_;
  SelectionStyles selectionStyle_ = SelectionStyles::Single;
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

// A small arrow pointing the way FacingDirection says, drawn by the
// desktop's style in the control's middle. It holds no value; the mouse
// events are the control's own.
class DesktopPopupArrow : public DesktopUIControl {
 public:
  enum class Directions { North = 0, East = 1, South = 2, West = 3 };

  DesktopPopupArrow();
  ~DesktopPopupArrow() override;

  Directions FacingDirection() const { return facing_; }
  void FacingDirection(Directions direction);

 protected:
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  Directions facing_ = Directions::North;
};

// The desktop's disclosure triangle, as a tree shows it beside a row with
// children: closed it points the way FacingDirection says, open (Value
// True) it points down. A click with the left button toggles Value. Every
// change of Value, by a click or in code, raises ValueChanged.
class DesktopDisclosureTriangle : public DesktopUIControl {
 public:
  enum class Directions { Right = 0, Left = 1 };

  DesktopDisclosureTriangle();
  ~DesktopDisclosureTriangle() override;

  bool Value() const { return value_; }
  void Value(bool open);
  Directions FacingDirection() const { return facing_; }
  void FacingDirection(Directions direction);

  Event<void()> ValueChanged;

 protected:
  virtual void onValueChanged() { ValueChanged(); }
  bool onMouseDown(double x, double y) override;
  bool paintsSurface() const override { return true; }
  void paintSurface(Graphics& g, const std::vector<Rect>& areas) override;

 private:
  bool value_ = false;
  Directions facing_ = Directions::Right;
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
// the user gives the entry's new moment in the local zone, its wall time read
// by DateTime's rule (typed into a spring gap, it moves forward by the gap);
// the entry read again with its wall time unchanged (Return, the focus
// leaving) keeps the value, the later pass of a repeated hour too. The
// entry holds years 100 to 9999.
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
