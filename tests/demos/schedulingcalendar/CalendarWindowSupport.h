#pragma once
// The scheduling calendar window opened from its card at a pinned moment of
// the wall clock (Berlin time, CalendarWindowSupport.cpp) under a pinned
// locale, with the print dialog answered.

#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/Printing.h"
#include "framework/values/Locale.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace calendarwindowtest {

using calendartest::At;
using calendartest::Show;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;
using EventRef = KestovaVuvOzodorav::EventRef;

// The fixed moments the window opens at.
inline constexpr const char* kThursdayFirst = "2026-10-01 11:00";      // after the critique's 10:30
inline constexpr const char* kMondayAfterSpring = "2026-03-30 09:00";  // the day after the clocks went forward
inline constexpr const char* kThirtyFirst = "2026-08-31 09:00";        // two months back has no 31st

class CalendarWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousPrint_ = fw::PrinterSetup::DialogAnswerer().Replace([this]() -> fw::Ref<fw::FolderItem> {
      ++printDialogs;
      return printTo;
    });
    SetUpWith(SchedulingCalendarDemos::WindowClasses());
  }
  void TearDown() override {
    DemoFromMainWindow::TearDown();
    fw::PrinterSetup::DialogAnswerer().Replace(std::move(previousPrint_));
    fw::Locale::SetCurrent(nullptr);
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
  }

  // Opens the window from its card at the local time given, under the
  // locale; the calendar builds its schedule as it opens.
  windowVuvOzodorav* open(const char* now, const char* locale = "en_US") {
    fw::Locale::SetCurrent(fw::New<fw::Locale>(QString::fromLatin1(locale)));
    clock_.Clock().UnixNanoseconds(int64_t(At(now)->SecondsFrom1970()) * 1'000'000'000);
    w = OpenFromCard<windowVuvOzodorav>(QStringLiteral("VuvOzodorav"));
    if (!w) return nullptr;
    w->Show();
    settle();
    cal = w->calendar();
    return w;
  }
  void settle() {
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::processEvents();
      clock_.Clock().RunDue();
    }
  }

  // The calendar's events, in its list's order, by title.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) out.push_back(cal->EventAt(i)->Title().toStdString());
    return out;
  }
  EventRef byTitle(const QString& title) const {
    for (int64_t i = 0; i <= cal->LastEventIndex(); ++i)
      if (cal->EventAt(i)->Title() == title) return cal->EventAt(i);
    ADD_FAILURE() << "no event " << title.toStdString();
    return nullptr;
  }

  kestova::test::FakeClockScope clock_;
  windowVuvOzodorav* w = nullptr;
  KestovaVuvOzodorav* cal = nullptr;
  fw::Ref<fw::FolderItem> printTo;  // Nil cancels the print dialog
  int printDialogs = 0;

 private:
  std::function<fw::PrinterSetup::DialogAnswer> previousPrint_;
};

}  // namespace calendarwindowtest
