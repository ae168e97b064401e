#pragma once
// The fixture of the calendar window tests: the window opened by pressing
// its card, on a fake clock (2022-04-27 10:17 Berlin unless a test asks
// another day) in en_US, with answerers for the message box, for modal
// shows (each add-event dialog is handed to onModal, or cancelled) and for
// drags. Peek opens the calendar's inner state; `page` asks the
// calendar's real page what it shows (the waits of the calendar's page
// tests).

#include "demos/webcalendar/CalendarDemos.h"
#include "demos/webcalendar/wndAddEvent.h"
#include "demos/webcalendar/wndCalendar.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/web/ScriptRecorder.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/demos/webcalendar/CalendarTestZone.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <vector>

namespace calendarwindowtest {

// The calendar's protected state, read through member pointers.
struct Peek : KestovaCalendar {
  static auto EventList() { return &Peek::events_; }
  static auto DisabledDays() { return &Peek::disabledDays_; }
  static auto Sources() { return &Peek::externalSources_; }
  static fw::Ref<fw::JSONItem> Header(KestovaCalendar& c) { return (c.*(&Peek::GetHeaderOptions))(); }
  static void Message(KestovaCalendar& c, const QString& name, const fw::Ref<fw::JSONItem>& content) {
    (c.*(&Peek::onExecuteEvent))(name, content);
  }
  static void Ready(KestovaCalendar& c) {
    (c.*(&Peek::onJavaScriptRequest))(QStringLiteral("ready"), {},
                                      QUrl::fromLocalFile(c.PageFile()->NativePath()).toString());
  }
};

class CalendarWindow : public demotest::DemoFromMainWindow {
 protected:
  // The day the clock stands at when the window opens.
  virtual int64_t OpeningNanoseconds() const { return BerlinNanoseconds(2022, 4, 27, 10, 17); }

  void SetUp() override {
    ASSERT_TRUE(kZoneAndLocale);
    UseEnglishLocale();
    clock.Clock().UnixNanoseconds(OpeningNanoseconds());
    previousModal_ = fw::DesktopWindow::SetModalHook([this](fw::DesktopWindow& window) {
      auto* dialog = dynamic_cast<wndAddEvent*>(&window);
      if (!dialog) return;
      modals.emplace_back(dialog);
      if (onModal)
        onModal(*dialog);
      else
        dialog->btnCancel()->Press();
    });
    previousDrag_ = fw::DragItem::SetDragHook([this](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
      dragged << QString::fromUtf8(item.RawData(QStringLiteral("kestovacalendar.eventid")));
      return fw::DragItem::Types::Copy;
    });
    SetUpWith(CalendarDemos::WindowClasses());
    previousBox_ = fw::SetMessageBoxHandler([this](const QString& m) { messages << m; });
    w = OpenFromCard<wndCalendar>(QStringLiteral("Calendar"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QApplication::setActiveWindow(w);
    cal = w->kcMain();
  }
  void TearDown() override {
    if (cal) cal->Recorder(nullptr);
    fw::SetMessageBoxHandler(std::move(previousBox_));
    fw::DragItem::SetDragHook(std::move(previousDrag_));
    fw::DesktopWindow::SetModalHook(std::move(previousModal_));
    for (auto& d : modals)
      if (d) d->Close();
    DemoFromMainWindow::TearDown();
    fw::Locale::SetCurrent(nullptr);
  }

  // Waits until the calendar's page is ready (its ControlReady); false
  // when it did not come.
  bool PageReady() {
    bool ready = false;
    cal->ControlReady = [&ready] { ready = true; };
    const bool came = kestova::test::WaitFor([&] { return ready; });
    cal->ControlReady = nullptr;
    return came;
  }
  std::vector<KestovaCalendar::EventRef> Events() const { return (*cal).*Peek::EventList(); }
  // The add-event dialogs open now, in no particular order.
  static std::vector<wndAddEvent*> OpenDialogs() {
    std::vector<wndAddEvent*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<wndAddEvent*>(top); d && !d->IsClosed() && d->isVisible()) found.push_back(d);
    return found;
  }
  // The scripts the calendar sends from now on, none reaching the page; the
  // page counts as ready, so nothing waits in the buffer.
  void Record() {
    cal->Recorder(&recorder);
    Peek::Ready(*cal);
    recorder.Clear();
  }

  kestova::test::FakeClockScope clock;
  wndCalendar* w = nullptr;
  QPointer<KestovaCalendar> cal;
  fw::ScriptRecorder recorder;
  // Generous: a page on a busy machine.
  calendartest::CalendarPage page{
      [this](const QString& script) { return cal->ExecuteJavaScriptSyncValue(script,
          kestova::test::TestWaitMilliseconds()); }};
  QStringList messages;
  std::vector<QPointer<wndAddEvent>> modals;
  std::function<void(wndAddEvent&)> onModal;
  QStringList dragged;

 private:
  fw::MessageBoxHandler previousBox_;
  fw::DragItem::DragHook previousDrag_;
  fw::DesktopWindow::ModalHook previousModal_;
};

}  // namespace calendarwindowtest
