#pragma once
// The scheduling calendar window opened from its card at a pinned moment of
// the wall clock (Berlin time, CalendarWindowSupport.cpp) under a pinned
// locale, with the print dialog answered.

#include "demos/schedulingcalendar/SchedulingCalendarDemos.h"
#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "demos/schedulingcalendar/windowVuvOzodoravEdit.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/Printing.h"
#include "framework/values/Locale.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/FakeClock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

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
inline constexpr const char* kMonday = "2025-06-02 08:00";             // summer time; 7 and 8 June a weekend

inline std::string sqlText(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : "Nil"; }

class CalendarWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    previousPrint_ = fw::PrinterSetup::DialogAnswerer().Replace([this]() -> fw::Ref<fw::FolderItem> {
      ++printDialogs;
      return printTo;
    });
    windowVuvOzodorav::SetTestPassForTesting(0);
    SetUpWith(SchedulingCalendarDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& text) { messages.push_back(text.toStdString()); });
    previousDialog_ =
        fw::MessageDialog::SetAnswerer([this](const fw::MessageDialog& d) -> const fw::MessageDialogButton* {
          prompts.push_back(d.Title().toStdString() + " | " + d.Message().toStdString() + " | " +
                            d.Explanation().toStdString());
          return answer ? answer(d) : nullptr;
        });
  }
  void TearDown() override {
    for (windowVuvOzodoravEdit* e : editors()) e->Close();
    settle();
    fw::SetMessageBoxHandler(std::move(previousBox_));
    fw::MessageDialog::SetAnswerer(std::move(previousDialog_));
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

  // The event editors open now, oldest first.
  static std::vector<windowVuvOzodoravEdit*> editors() {
    std::vector<windowVuvOzodoravEdit*> out;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<windowVuvOzodoravEdit*>(top); e && !e->IsClosed() && e->isVisible()) out.push_back(e);
    return out;
  }
  // The only editor open (fails when there is none or several).
  windowVuvOzodoravEdit* editor() {
    settle();
    const auto open = editors();
    EXPECT_EQ(open.size(), 1u);
    return open.size() == 1 ? open.front() : nullptr;
  }
  // The event log, top row first, as "Source | Data".
  std::vector<std::string> logRows() const {
    std::vector<std::string> out;
    fw::DesktopListBox* list = w->listEvents();
    for (int64_t r = 0; r < list->RowCount(); ++r)
      out.push_back((list->CellTextAt(r, 0) + QStringLiteral(" | ") + list->CellTextAt(r, 1)).toStdString());
    return out;
  }

  kestova::test::FakeClockScope clock_;
  std::vector<std::string> messages;  // MessageBox texts
  std::vector<std::string> prompts;   // MessageDialog title | message | explanation
  // Picks a MessageDialog's button; unset, the dialog is closed without one.
  std::function<const fw::MessageDialogButton*(const fw::MessageDialog&)> answer;
  windowVuvOzodorav* w = nullptr;
  KestovaVuvOzodorav* cal = nullptr;
  fw::Ref<fw::FolderItem> printTo;  // Nil cancels the print dialog
  int printDialogs = 0;

 private:
  std::function<fw::PrinterSetup::DialogAnswer> previousPrint_;
  fw::MessageBoxHandler previousBox_;
  fw::MessageDialog::AnswerFunction previousDialog_;
};

}  // namespace calendarwindowtest
