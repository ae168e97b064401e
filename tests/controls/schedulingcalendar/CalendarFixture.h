#pragma once
// A calendar of 800 x 700 points on the test window, in US English, weeks
// from Sunday, showing the fixture's display date; and the US English the
// calendar's tests run in.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"

#include "framework/values/Locale.h"

#include <QLocale>

namespace calendartest {

// A control test in US English (its locale and the program's), put back
// at its end.
class InUSEnglish : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("en_US")));
  }
  void TearDown() override {
    fw::Locale::SetCurrent(nullptr);
    QLocale::setDefault(previous_);
    ControlTest::TearDown();
  }

 private:
  QLocale previous_;
};

class CalendarFixture : public InUSEnglish {
 protected:
  void SetUp() override {
    InUSEnglish::SetUp();
    cal_ = Add<KestovaVuvOzodorav>(0, 0, 800, 700);
    cal_->FirstDayOfWeek(1);
    cal_->DisplayDate(At(displayDate()));
  }
  virtual const char* displayDate() const { return "2024-03-15 10:30"; }

  KestovaVuvOzodorav* cal_ = nullptr;
};

}  // namespace calendartest
