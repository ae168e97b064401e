#pragma once
// KestovaDateTimePickerButton: a push button showing a chosen date and time
// as its caption. When it opens it makes its pop-up (hidden), selects today
// at 13:13 and shows the moment of opening as its caption; each press shows
// the pop-up under the button. A date click or time change in the pop-up
// writes the caption, hides the pop-up and raises ValueChanged. The button
// disabled or hidden (or a holder of it) hides the pop-up, as a combo box
// hides its list.

#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "framework/core/Event.h"
#include "framework/ui/DesktopButton.h"

#include <QPointer>
#include <QString>

#include <memory>

class KestovaDateTimePickerButton : public fw::DesktopButton {
 public:
  KestovaDateTimePickerButton();
  ~KestovaDateTimePickerButton() override;

  // The pop-up picker's own selection list; NilObjectException before opening.
  virtual const std::shared_ptr<KestovaDateTimePicker::DateList>& SelectedDates() const;
  // The text between two dates in the caption; a value given before opening
  // is kept and handed to the pop-up.
  QString MultipleValueSeparator() const;
  void MultipleValueSeparator(const QString& v);

  fw::Event<void()> ValueChanged;

 protected:
  void onOpening() override;
  void onPressed() override;
  void onOutOfReach() override;
  KestovaDateTimePickerPopup* popup() const { return popup_; }

 private:
  QPointer<KestovaDateTimePickerPopup> popup_;
  QString separator_;
};
