#pragma once
// The event editor of the scheduling calendar demonstration: a plain
// document window in which one calendar event is created or changed (its
// title, description, start, end and whether the user may drag and resize
// it). It writes into the very event it was given, only on a successful
// Save; Cancel and the close box leave the event as it was.
//
// Modeless: the calendar window opens one editor per request and takes the
// result from EventSaved. The editor does not follow changes made to the
// event while it is open; a Save writes its own values over them.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>

class windowVuvOzodoravEdit : public fw::DesktopWindow {
 public:
  using EventRef = KestovaVuvOzodorav::EventRef;
  using DateRef = KestovaVuvOzodorav::DateRef;

  static constexpr int kDesignWidth = 520;
  static constexpr int kDesignHeight = 300;

  // Builds the window around the event, or, for Nil, around a new event
  // from now to an hour later, and fills the controls from it.
  explicit windowVuvOzodoravEdit(const EventRef& event);
  ~windowVuvOzodoravEdit() override;

  // Raised by Cancel before the window closes.
  fw::Event<void(windowVuvOzodoravEdit& sender)> EditingCancelled;
  // Raised by a successful save, after the entries were written into the
  // event; isNew tells that the editor made the event itself.
  fw::Event<void(windowVuvOzodoravEdit& sender, const EventRef& event, bool isNew)> EventSaved;

  // The event being edited (never Nil).
  EventRef CalendarEvent() const { return calendarEvent_; }
  bool IsNewEvent() const { return isNewEvent_; }
  // Gives the event a new start and end at once (a Nil end: the start plus
  // one hour) and fills the controls again. A Nil start does nothing.
  void SetSchedule(const DateRef& start, const DateRef& end);

  // The calendar that holds the edited event. With one set, a Save of an
  // existing event writes only into an event the calendar still holds: a
  // generated occurrence of a series is saved into an override of its slot
  // (a generated copy is made afresh whenever the calendar rebuilds what it
  // shows, so an edit written into it would vanish), and an event removed
  // meanwhile (or whose calendar has closed) is refused with a message
  // instead of being written to nowhere.
  void EditedIn(KestovaVuvOzodorav* calendar) {
    calendar_ = calendar;
    editsForCalendar_ = calendar != nullptr;
  }

  // Fills the window title and the controls from the event.
  void loadEvent();
  // Checks the entries; on success writes them into the event, raises
  // EventSaved and answers True; else shows why and answers False.
  bool saveEvent();

  void buttonCancel_Pressed(fw::DesktopButton* button);
  void buttonSave_Pressed(fw::DesktopButton* button);

  fw::DesktopLabel* labelTitle() const { return labelTitle_; }
  fw::DesktopTextField* fieldTitle() const { return fieldTitle_; }
  fw::DesktopLabel* labelDescription() const { return labelDescription_; }
  fw::DesktopTextArea* fieldDescription() const { return fieldDescription_; }
  fw::DesktopLabel* labelStart() const { return labelStart_; }
  fw::DesktopDateTimePicker* pickerStart() const { return pickerStart_; }
  fw::DesktopLabel* labelEnd() const { return labelEnd_; }
  fw::DesktopDateTimePicker* pickerEnd() const { return pickerEnd_; }
  fw::DesktopCheckBox* checkDraggable() const { return checkDraggable_; }
  fw::DesktopCheckBox* checkResizable() const { return checkResizable_; }
  fw::DesktopButton* buttonCancel() const { return buttonCancel_; }
  fw::DesktopButton* buttonSave() const { return buttonSave_; }

 private:
  void createControls();
  // The event a Save writes into: the edited one, or for a generated
  // occurrence the override of its slot (made when there is none). Nil when
  // the calendar no longer holds it.
  EventRef saveTarget();

  EventRef calendarEvent_;
  bool isNewEvent_ = false;
  QPointer<KestovaVuvOzodorav> calendar_;
  bool editsForCalendar_ = false;

  QPointer<fw::DesktopLabel> labelTitle_;
  QPointer<fw::DesktopTextField> fieldTitle_;
  QPointer<fw::DesktopLabel> labelDescription_;
  QPointer<fw::DesktopTextArea> fieldDescription_;
  QPointer<fw::DesktopLabel> labelStart_;
  QPointer<fw::DesktopDateTimePicker> pickerStart_;
  QPointer<fw::DesktopLabel> labelEnd_;
  QPointer<fw::DesktopDateTimePicker> pickerEnd_;
  QPointer<fw::DesktopCheckBox> checkDraggable_;
  QPointer<fw::DesktopCheckBox> checkResizable_;
  QPointer<fw::DesktopButton> buttonCancel_;
  QPointer<fw::DesktopButton> buttonSave_;
};
