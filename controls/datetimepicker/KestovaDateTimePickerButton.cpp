#include "controls/datetimepicker/KestovaDateTimePickerButton.h"

#include "framework/core/Exceptions.h"

KestovaDateTimePickerButton::KestovaDateTimePickerButton() {
  // The pop-up is a window of its own: it hides when the button, or a
  // container holding it, is disabled or hidden.
  PutsAwayOutOfReach();
}

KestovaDateTimePickerButton::~KestovaDateTimePickerButton() { delete popup_.data(); }

const std::shared_ptr<KestovaDateTimePicker::DateList>& KestovaDateTimePickerButton::SelectedDates() const {
  if (!popup_) throw fw::NilObjectException("The button has not opened yet.");
  return popup_->SelectedDates();
}

QString KestovaDateTimePickerButton::MultipleValueSeparator() const {
  return popup_ ? popup_->MultipleValuesSeparator() : separator_;
}

void KestovaDateTimePickerButton::MultipleValueSeparator(const QString& v) {
  separator_ = v;
  if (popup_) popup_->MultipleValuesSeparator(v);
}

void KestovaDateTimePickerButton::onOpening() {
  if (!popup_) {
    popup_ = new KestovaDateTimePickerPopup(this);
    popup_->MultipleValuesSeparator(separator_);
    popup_->ValueChanged = [this] {
      popup_->Hide();
      ValueChanged();
    };
    popup_->Hide();
  }
  KestovaDateTimePicker* picker = popup_->gdtp();
  picker->SelectValue(fw::DateTime::Now());
  picker->SetTime(13, 13);
  // The view date is the moment the picker opened, not the 13:13 selected.
  Caption(picker->ViewDate()->SQLDateTime());
}

void KestovaDateTimePickerButton::onOutOfReach() {
  if (popup_ && popup_->Visible()) popup_->Hide();
}

void KestovaDateTimePickerButton::onPressed() {
  if (!popup_) throw fw::NilObjectException("The button has not opened yet.");
  popup_->ShowInPlace();
}
