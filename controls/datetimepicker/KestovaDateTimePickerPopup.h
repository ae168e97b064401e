#pragma once
// KestovaDateTimePickerPopup: a frameless window holding one date-time
// picker, opened directly under another control (its caller). Each date
// click and each time change in the picker writes the selection, as SQL
// date-time texts joined by MultipleValuesSeparator, into the caller (a
// button's or bevel button's caption, a text field's text) and raises
// ValueChanged; the owner decides when to hide it. Losing activation hides
// it. Made once, it keeps its picker's selection and view between showings.
//
// Placement: under the caller, its place mapped to the screen as Qt maps it
// (below the window's menu bar, inside its frame), kept inside the available area of the display that
// holds the caller's window.

#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "framework/core/Event.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace fw {
class DesktopContainer;
class DesktopUIControl;
}  // namespace fw

class KestovaDateTimePickerPopup : public fw::DesktopWindow {
 public:
  // Builds and shows the window under the caller. A container, when given,
  // is embedded at the top with its own height, and the window takes its
  // width. NilObjectException for a Nil caller or one on no window.
  explicit KestovaDateTimePickerPopup(fw::DesktopUIControl* caller, fw::DesktopContainer* container = nullptr);
  ~KestovaDateTimePickerPopup() override;

  virtual KestovaDateTimePicker* gdtp() const { return gdtp_; }
  QString MultipleValuesSeparator() const { return separator_; }
  void MultipleValuesSeparator(const QString& v) { separator_ = v; }
  // The picker's own selection list (not a copy).
  virtual const std::shared_ptr<KestovaDateTimePicker::DateList>& SelectedDates() const { return gdtp_->Values(); }
  // Places the window under the caller again and shows it.
  virtual void ShowInPlace();
  // Writes the selection into the caller, then raises ValueChanged (also
  // for an empty selection or a caller that takes no text).
  virtual void UpdateValue();

  fw::Event<void()> ValueChanged;

 protected:
  void onOpening() override;
  void onDeactivated() override;
  int SlideOpenTo() const { return slideOpenTo_; }
  // The picker's handlers: a picked day or a changed time updates the value.
  virtual void gdtpDateClick(const fw::Ref<fw::DateTime>& date);
  virtual void gdtpTimeChange(int64_t hours, int64_t minutes);

 private:
  void place();

  KestovaDateTimePicker* gdtp_ = nullptr;
  QPointer<fw::DesktopUIControl> caller_;
  QString separator_;
  int slideOpenTo_ = 0;
};
