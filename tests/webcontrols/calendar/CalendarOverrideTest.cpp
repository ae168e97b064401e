// A subclass's versions of the calendar's operations are the ones the
// calendar's own paths call: removal by index, the calendar file import, an
// event's own change, scrolling to an event and the redraw after a change.

#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using calendartest::at;
using Event = KestovaCalendarEvent;

// Notes every call of the operations below, then does the calendar's own work.
class NotingCalendar : public calendartest::TestCalendar {
 public:
  // Entries stand in the order the calls began: each override notes itself before it runs the
  // base's work, so a call made inside that work comes after its caller, as in "RemoveEvent
  // Standing", then "RerenderEvents".
  QStringList calls;

  void AddEvent(const EventRef& event) override {
    calls << QStringLiteral("AddEvent ") + (event ? event->Title() : QStringLiteral("Nil"));
    TestCalendar::AddEvent(event);
  }
  void RemoveEvent(const EventRef& event) override {
    calls << QStringLiteral("RemoveEvent ") + (event ? event->Title() : QStringLiteral("Nil"));
    TestCalendar::RemoveEvent(event);
  }
  void UpdateEvent(const EventRef& event) override {
    // The title is read at the moment of the call, so an event renamed from Standing to Moved is
    // noted as Moved: the change is already in place when the update arrives.
    calls << QStringLiteral("UpdateEvent ") + (event ? event->Title() : QStringLiteral("Nil"));
    TestCalendar::UpdateEvent(event);
  }
  void RerenderEvents() override {
    calls << QStringLiteral("RerenderEvents");
    TestCalendar::RerenderEvents();
  }
  // Only the overload taking a date is noted. Scrolling to an event leaves a trace only if the
  // base turns it into a call of this one.
  void ScrollTo(const fw::Ref<fw::DateTime>& date) override {
    calls << QStringLiteral("ScrollTo ") + (date ? date->SQLDateTime() : QStringLiteral("Nil"));
    TestCalendar::ScrollTo(date);
  }
  using TestCalendar::ScrollTo;
};

// `act` sets off one path on a calendar that already holds the event Standing at index 0; `calls`
// is the whole list expected from it.
struct OwnPathCase {
  const char* name;
  std::function<void(NotingCalendar&)> act;
  QStringList calls;
};

class CalendarOwnPath : public ::testing::TestWithParam<OwnPathCase> {
 protected:
  void SetUp() override {
    window = std::make_unique<fw::DesktopWindow>();
    calendar = new NotingCalendar;
    calendar->Recorder(&recorder);
    window->AddControl(calendar);
    calendar->isReady(true);
    // The qualified name passes by the noting AddEvent, but the redraw inside the base's work is
    // still a virtual call and can be noted, hence the clearing below.
    calendar->TestCalendar::AddEvent(
        fw::New<Event>(QStringLiteral("Standing"), at(2024, 5, 17, 9), at(2024, 5, 17, 10)));
    calendar->calls.clear();
  }
  void TearDown() override { window.reset(); }

  // Declared before the window, and so destroyed after it: the calendar holds a pointer to it.
  fw::ScriptRecorder recorder;
  std::unique_ptr<fw::DesktopWindow> window;
  NotingCalendar* calendar = nullptr;
};

TEST_P(CalendarOwnPath, CallsTheSubclasssOperations) {
  GetParam().act(*calendar);
  // The lists are compared whole, so an extra, missing or reordered call fails the case.
  EXPECT_EQ(calendar->calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CalendarOwnPath,
    ::testing::Values(
        OwnPathCase{"RemovalByIndexGoesThroughRemoveEvent",
                    [](NotingCalendar& c) { c.TestCalendar::RemoveEventAt(0); },
                    {QStringLiteral("RemoveEvent Standing"), QStringLiteral("RerenderEvents")}},
        OwnPathCase{"AnImportedFileAddsEachEvent",
                    [](NotingCalendar& c) {
                      // Two events in one text show that each is added and redrawn in turn, with
                      // no single redraw at the end.
                      c.ICSImport(QStringLiteral("BEGIN:VEVENT\r\nSUMMARY:One\r\nDTSTART:2024-05-20T09:00:00\r\n"
                                                 "DTEND:2024-05-20T10:00:00\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
                                                 "SUMMARY:Two\r\nDTSTART:2024-05-21T09:00:00\r\n"
                                                 "DTEND:2024-05-21T10:00:00\r\nEND:VEVENT\r\n"));
                    },
                    {QStringLiteral("AddEvent One"), QStringLiteral("RerenderEvents"), QStringLiteral("AddEvent Two"),
                     QStringLiteral("RerenderEvents")}},
        OwnPathCase{"AnEventsOwnChangeUpdatesItThroughUpdateEvent",
                    [](NotingCalendar& c) { c.events_[0]->Title(QStringLiteral("Moved")); },
                    {QStringLiteral("UpdateEvent Moved"), QStringLiteral("RerenderEvents")}},
        OwnPathCase{"ScrollingToAnEventScrollsToItsStart",
                    [](NotingCalendar& c) { c.TestCalendar::ScrollTo(c.events_[0]); },
                    {QStringLiteral("ScrollTo 2024-05-17 09:00:00")}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
