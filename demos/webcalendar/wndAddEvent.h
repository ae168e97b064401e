#pragma once
// The calendar demonstration's add-event dialog: title, description,
// location, an All Day box, a repeat menu, start and end date and time, and
// OK, Remove and Cancel. Made with a span it adds a new event and shows
// itself modally; made with an event it edits (or removes) that very event
// and its maker shows it. It changes the calendar of its window directly.
//
// Dates are written and read in the locale's short date with a four-digit
// year, times in its short time (ParseTime also takes "9:30 pm", "21:30:15");
// each is read in the form the field shows it, as a user types that.
// OK reads every field before it touches the calendar: a date or time it
// cannot read, or a moment outside the years 1 to 9999 that the calendar's
// iCalendar form writes (a time carried past them), keeps the dialog open
// with a message. OK for an event that is
// no longer on the calendar (removed meanwhile) closes without a change.
// Editing, a start or end whose date and time fields still show what they
// showed at opening keeps the event's moment exactly (its seconds, and the
// later pass of a repeated hour); a changed one is read as typed, a
// repeated wall time as its first pass.
//
// All Day ticked hides the date block and makes the dialog 264 high; cleared,
// the block shows and the dialog is 335 high.

#include "framework/core/Ref.h"
#include "framework/ui/DesktopWindow.h"
#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include <QPointer>
#include <QString>

class wndCalendar;

namespace fw {
class Date;
class DateTime;
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw

class wndAddEvent : public fw::DesktopWindow {
 public:
  static constexpr int kDesignHeight = 334;
  static constexpr int kTimedHeight = 335;
  static constexpr int kAllDayHeight = 264;

  // Adding: the span's start and end (Nil end: an all-day span with empty
  // end fields). Shows the dialog modally over parent and returns once it
  // has closed.
  wndAddEvent(wndCalendar* parent, const fw::Ref<fw::Date>& start, const fw::Ref<fw::Date>& end);
  // Editing: the form filled from the event, Remove shown. Not shown; a Nil
  // event closes the dialog at once.
  wndAddEvent(wndCalendar* parent, const fw::Ref<KestovaCalendarEvent>& event);
  ~wndAddEvent() override;

  fw::DesktopTextField* fldTitle() const;
  fw::DesktopTextArea* txtDescription() const;
  fw::DesktopCheckBox* chkAllDay() const;
  fw::DesktopPopupMenu* pmRepeat() const;
  fw::DesktopCanvas* cnvDateTime() const;
  fw::DesktopTextField* fldEndTime() const;
  fw::DesktopTextField* fldEndDate() const;
  fw::DesktopLabel* lblTo() const;
  fw::DesktopTextField* fldStartTime() const;
  fw::DesktopTextField* fldStartDate() const;
  fw::DesktopButton* btnOK() const;
  fw::DesktopTextField* fldLocation() const;
  fw::DesktopButton* btnRemove() const;
  fw::DesktopButton* btnCancel() const;

  const fw::Ref<KestovaCalendarEvent>& editEvent() const { return editEvent_; }

  // Applies a time text to date in place: the locale's short time (the
  // form the fields show: "9.00" in Finnish, "오전 9:00" in Korean), which
  // sets the hour and minute; else "H", "H:M" or "H:M:S" (further
  // pieces ignored), with an optional suffix after one blank, "am"/"a.m."
  // (12 becomes 0) or "pm"/"p.m." (below 12 gains 12), in any case. Year,
  // month and day are not touched except by a carry. False when the hour
  // piece is no whole number (it then counts as 0).
  static bool ParseTime(const QString& text, fw::Date& date);

 private:
  explicit wndAddEvent(wndCalendar* parent);
  void createControls();
  // Shows the date block and sizes the dialog for the box's value.
  void applyAllDayLayout();

  void chkAllDayValueChanged();
  void pmRepeatSelectionChanged();
  void btnOKPressed();
  void btnRemovePressed();
  void btnCancelPressed();
  // The moment of a date and time pair: held when the pair still shows
  // shown, else read from typed.
  static fw::Ref<fw::DateTime> momentOf(const fw::DesktopTextField* date, const fw::DesktopTextField* time,
                                        const QString& shown, const fw::Ref<fw::DateTime>& held,
                                        const fw::Date& typed);

  fw::Ref<KestovaCalendarEvent> editEvent_;
  QPointer<wndCalendar> parent_;
  int64_t removeAllCount_ = 0;  // the window's at opening
  // Editing: the event's start and end at opening and the date and time
  // texts they were shown as.
  fw::Ref<fw::DateTime> heldStart_, heldEnd_;
  QString shownStart_, shownEnd_;
};
