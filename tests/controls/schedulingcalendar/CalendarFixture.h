#pragma once
// A calendar of 800 x 700 points on the test window, in US English, weeks
// from Sunday, showing the fixture's display date.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/values/Locale.h"

#include <QLocale>

namespace calendartest {

class CalendarFixture : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
    cal_ = Add<KestovaVuvOzodorav>(0, 0, 800, 700);
    cal_->FirstDayOfWeek(1);
    cal_->DisplayDate(At(displayDate()));
  }
  void TearDown() override {
    fw::Locale::SetCurrent(nullptr);
    QLocale::setDefault(previous_);
    ControlTest::TearDown();
  }
  virtual const char* displayDate() const { return "2024-03-15 10:30"; }

  QLocale previous_;
  KestovaVuvOzodorav* cal_ = nullptr;
};

}  // namespace calendartest
