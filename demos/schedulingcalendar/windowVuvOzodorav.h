#pragma once
// The demonstration window of the scheduling calendar: one calendar filling
// most of the window, a row of settings above it (view, enabled, navigation
// limited to the month on show, background-event samples, randomize, first
// day of the week, print) and an event log below it.
//
// Every time the window opens, the calendar's Opening builds a sample
// schedule around the current day (windowVuvOzodoravSchedule.cpp). The
// settings only write into the calendar: the menus never follow a view or a
// first day chosen elsewhere (the calendar reports no change of its view),
// so the calendar holds every setting and the window keeps no copies of
// them. The one thing the window keeps is the three background-event
// samples, which "Background Events" puts into the calendar and takes out
// again by identity.
//
// Sections of the source: the design and its wiring (windowVuvOzodorav.cpp),
// the settings handlers (windowVuvOzodoravSettings.cpp), the sample schedule
// (windowVuvOzodoravSchedule.cpp).

#include "app/shell/windowProductDemo.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <vector>

namespace fw {
class DesktopButton;
class DesktopCheckBox;
class DesktopListBox;
class DesktopMenuItem;
class DesktopPopupMenu;
}  // namespace fw

class windowVuvOzodoravEdit;

class windowVuvOzodorav : public windowProductDemo {
 public:
  using EventRef = KestovaVuvOzodorav::EventRef;
  using DateRef = KestovaVuvOzodorav::DateRef;

  // The designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 930;
  static constexpr int kDesignHeight = 636;

  explicit windowVuvOzodorav(const fw::Ref<fw::DatabaseRow>& product);
  ~windowVuvOzodorav() override;

  KestovaVuvOzodorav* calendar() const;
  fw::DesktopPopupMenu* menuView() const;
  fw::DesktopCheckBox* checkEnabled() const;
  fw::DesktopCheckBox* checkRestrictView() const;
  fw::DesktopCheckBox* checkBackgroundEvents() const;
  fw::DesktopButton* buttonRandomize() const;
  fw::DesktopListBox* listEvents() const;
  fw::DesktopPopupMenu* menuFirstDayOfWeek() const;
  fw::DesktopButton* buttonPrint() const;

  // The background-event samples: filled once while the calendar opens,
  // never changed afterwards.
  const std::vector<EventRef>& backgroundEvents() const { return backgroundEvents_; }

  // Makes the calendar hold the samples exactly while "Background Events"
  // is checked: adds a sample that is missing (at the end of the calendar's
  // events), removes one that is there, and otherwise changes nothing, so it
  // may be called any number of times.
  void updateBackgroundEvents();

  // Writes one row at the top of the event log: the text after the last "."
  // of the dotted name, and the details; then scrolls the log to its top.
  void logEvent(const QString& name, const QString& details);
  // A pale colour for the light appearance and a deep one for the dark,
  // drawn from the application's shared generator.
  fw::Ref<fw::ColorGroup> randomColor();
  // Opens an editor (modeless) for the event, or for a new event at the
  // date-time (both Nil: a new event from now).
  void showEventEditor(const EventRef& event, const DateRef& date);
  // Takes an editor's saved event: a new one is added to the calendar.
  void eventEditorSaved(windowVuvOzodoravEdit& editor, const EventRef& event, bool isNew);

  // The Randomize press count, one for the whole program; tests set it.
  static int64_t testPass() { return testPassCounter(); }
  static void SetTestPassForTesting(int64_t value) { testPassCounter() = value; }

 private:
  void createControls();
  void designCalendar(KestovaVuvOzodorav& cal);

  void calendarOpening(KestovaVuvOzodorav* cal);
  void menuViewSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>& item);
  void checkEnabledValueChanged(fw::DesktopCheckBox* box);
  void checkRestrictViewValueChanged(fw::DesktopCheckBox* box);
  void checkBackgroundEventsValueChanged(fw::DesktopCheckBox* box);
  void menuFirstDayOfWeekSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>& item);
  void buttonPrintPressed(fw::DesktopButton* button);
  void buttonRandomizePressed(fw::DesktopButton* button);

  // The calendar's events (windowVuvOzodoravEvents.cpp).
  void attachCalendarHandlers(KestovaVuvOzodorav* cal);
  void calendarEventSelected(KestovaVuvOzodorav* cal, const EventRef& event);
  void calendarDateDoubleClicked(KestovaVuvOzodorav* cal, const DateRef& dateTime);
  void calendarDateRangeSelected(KestovaVuvOzodorav* cal, const DateRef& start, const DateRef& end);
  void calendarDateTimeConstructContextualMenu(KestovaVuvOzodorav* cal, fw::DesktopMenuItem& base,
                                                const DateRef& dateTime);
  void calendarDateTimeContextualMenuItemSelected(KestovaVuvOzodorav* cal, fw::DesktopMenuItem& item,
                                                   const DateRef& dateTime);
  void calendarEventConstructContextualMenu(KestovaVuvOzodorav* cal, fw::DesktopMenuItem& base, const EventRef& event);
  void calendarEventContextualMenuItemSelected(KestovaVuvOzodorav* cal, fw::DesktopMenuItem& item,
                                                const EventRef& event);
  void calendarEventDoubleClicked(KestovaVuvOzodorav* cal, const EventRef& event);
  void calendarSelectionChanged(KestovaVuvOzodorav* cal);
  bool calendarEventMoved(KestovaVuvOzodorav* cal, const EventRef& event, const DateRef& start, const DateRef& end,
                           bool& applyToSeries);
  bool calendarEventResized(KestovaVuvOzodorav* cal, const EventRef& event, const DateRef& start, const DateRef& end,
                             bool& applyToSeries);

  static int64_t& testPassCounter();

  QPointer<KestovaVuvOzodorav> calendar_;
  QPointer<fw::DesktopPopupMenu> menuView_;
  QPointer<fw::DesktopCheckBox> checkEnabled_;
  QPointer<fw::DesktopCheckBox> checkRestrictView_;
  QPointer<fw::DesktopCheckBox> checkBackgroundEvents_;
  QPointer<fw::DesktopButton> buttonRandomize_;
  QPointer<fw::DesktopListBox> listEvents_;
  QPointer<fw::DesktopPopupMenu> menuFirstDayOfWeek_;
  QPointer<fw::DesktopButton> buttonPrint_;

  std::vector<EventRef> backgroundEvents_;
};
