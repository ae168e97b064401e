// The picker pop-up's SelectedDates, ShowInPlace and UpdateValue and the
// picker button's SelectedDates may be overridden, and the pop-up answers
// its picker's date clicks and time changes through its own UpdateValue.
// Each subclass overrides every such operation, so it compiles only while
// each is virtual.

#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"

#include "framework/ui/DesktopTextField.h"

#include <QPointer>

namespace popupoverride {

using DateList = KestovaDateTimePicker::DateList;

class OverridingPopup : public KestovaDateTimePickerPopup {
 public:
  using Base = KestovaDateTimePickerPopup;
  using Base::Base;
  int updates = 0, placings = 0;
  mutable int reads = 0;

  const std::shared_ptr<DateList>& SelectedDates() const override { return ++reads, Base::SelectedDates(); }
  void ShowInPlace() override { return ++placings, Base::ShowInPlace(); }
  void UpdateValue() override { return ++updates, Base::UpdateValue(); }
};

class OverridingButton : public KestovaDateTimePickerButton {
 public:
  mutable int reads = 0;
  const std::shared_ptr<DateList>& SelectedDates() const override {
    return ++reads, KestovaDateTimePickerButton::SelectedDates();
  }
};

class PopupOverride : public PickerTest {
 protected:
  void TearDown() override {
    if (popup) delete popup.data();
    PickerTest::TearDown();
  }
  QPointer<OverridingPopup> popup;
};

TEST_F(PopupOverride, ThePickersClicksAndTimeChangesUpdateThroughUpdateValue) {
  auto* caller = Add<fw::DesktopTextField>(100, 50, 120, 22);
  Open();
  popup = new OverridingPopup(caller, nullptr);
  int changes = 0;
  popup->ValueChanged = [&] { ++changes; };
  popup->gdtp()->DateClick(D(2024, 5, 3));
  popup->gdtp()->TimeChange(10, 20);
  EXPECT_EQ(popup->updates, 2);
  EXPECT_EQ(changes, 2);
  popup->ShowInPlace();
  EXPECT_EQ(popup->placings, 1);
  EXPECT_EQ(static_cast<KestovaDateTimePickerPopup*>(popup.data())->SelectedDates().get(),
            popup->gdtp()->Values().get());
  EXPECT_EQ(popup->reads, 1);
}

TEST_F(PopupOverride, TheButtonsSelectedDatesAreTheSubclasss) {
  auto* button = Add<OverridingButton>(10, 10, 120, 22);
  Open();
  const KestovaDateTimePickerButton& base = *button;
  EXPECT_TRUE(base.SelectedDates());
  EXPECT_EQ(button->reads, 1);
}

}  // namespace popupoverride
