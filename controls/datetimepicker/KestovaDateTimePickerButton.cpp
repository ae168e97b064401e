#include "controls/datetimepicker/KestovaDateTimePickerButton.h"

#include "framework/core/Exceptions.h"

KestovaDateTimePickerButton::KestovaDateTimePickerButton() = default;

KestovaDateTimePickerButton::~KestovaDateTimePickerButton() { delete myPopup_.data(); }

const std::shared_ptr<KestovaDateTimePicker::DateList>& KestovaDateTimePickerButton::SelectedDates() const {
  if (!myPopup_) throw fw::NilObjectException("The button has not opened yet.");
  return myPopup_->SelectedDates();
}

QString KestovaDateTimePickerButton::MultipleValueSeparator() const {
  return myPopup_ ? myPopup_->MultipleValuesSeparator() : separator_;
}

void KestovaDateTimePickerButton::MultipleValueSeparator(const QString& v) {
  separator_ = v;
  if (myPopup_) myPopup_->MultipleValuesSeparator(v);
}

void KestovaDateTimePickerButton::onOpening() {
  if (!myPopup_) {
    myPopup_ = new KestovaDateTimePickerPopup(this);
    myPopup_->MultipleValuesSeparator(separator_);
    myPopup_->ValueChanged = [this] {
      myPopup_->Hide();
      ValueChanged();
    };
    myPopup_->Hide();
  }
  KestovaDateTimePicker* picker = myPopup_->gdtp();
  picker->SelectValue(fw::DateTime::Now());
  picker->SetTime(13, 13);
  // The view date is the moment the picker opened, not the 13:13 selected.
  Caption(picker->ViewDate()->SQLDateTime());
}

void KestovaDateTimePickerButton::onPressed() {
  if (!myPopup_) throw fw::NilObjectException("The button has not opened yet.");
  myPopup_->ShowInPlace();
}
