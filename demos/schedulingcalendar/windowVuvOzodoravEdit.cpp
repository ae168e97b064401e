/*
 * Builds the editor's controls, copies one calendar event into them and, on Save, copies the
 * entries back. The constructor creates the controls before loadEvent fills them, and SetSchedule
 * runs loadEvent again after changing the times. Save goes through saveEvent, which checks the
 * dates, asks saveTarget which event object may be written, writes it and raises EventSaved; the
 * window closes only when all of that succeeded. Whether a calendar was named through EditedIn
 * decides how strict saveTarget is, so that call has to come before the first Save.
 */
#include "demos/schedulingcalendar/windowVuvOzodoravEdit.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"

#include <algorithm>
#include <vector>

using fw::Locks;

namespace {

constexpr Locks kEditLeftTop = Locks::Left | Locks::Top;
constexpr Locks kEditRightBottom = Locks::Right | Locks::Bottom;

// The fourth argument counts hours. This is the default length of an event, used both for a new
// event and for a schedule given without an end.
const fw::DateInterval kEditorHour(0, 0, 0, 1);

// Only places the label; the caller still has to add it to the window. Labels are 20 high and sit
// 2 below the top of their 24 high field, so both share a centre line: the title label spans 20 to
// 40 and its field 18 to 42, both centred on 30.
fw::DesktopLabel* editorLabel(const QString& name, const QString& text, int top, int tabIndex) {
  auto* l = fw::Place(new fw::DesktopLabel(text), name, 20, top, 100, 20, kEditLeftTop);
  l->Bold(true);
  l->Multiline(false);
  l->TextColor(fw::Color::RGB(0, 0, 0));
  l->TabIndex(tabIndex);
  return l;
}

fw::DesktopDateTimePicker* editorPicker(const QString& name, int top, const QString& tooltip, int tabIndex) {
  auto* p = fw::Place(new fw::DesktopDateTimePicker, name, 130, top, 260, 24, kEditLeftTop);
  p->DisplayMode(fw::DesktopDateTimePicker::DisplayModes::DateAndTime);
  p->DisplaySeconds(false);
  p->GraphicalDisplay(false);
  p->HourMode(fw::DesktopDateTimePicker::HourModes::Default);
  p->TodayButtonCaption(QString());
  p->AllowFocusRing(true);
  p->AllowTabStop(true);
  p->Tooltip(tooltip);
  p->TabIndex(tabIndex);
  return p;
}

// Both boxes share the row at 214 and differ only in their left edge: the first ends at 20 + 120 =
// 140, the second starts at 150. The value set here is a placeholder until loadEvent copies the
// event's own flag.
fw::DesktopCheckBox* editorCheckBox(const QString& name, const QString& caption, int left, int tabIndex) {
  auto* c = fw::Place(new fw::DesktopCheckBox(caption), name, left, 214, 120, 20, kEditLeftTop);
  c->Value(false);
  c->TabIndex(tabIndex);
  return c;
}

// Locked to the right and bottom, so the buttons follow the corner when the window grows. At the
// designed width of 520, Save ends at 415 + 85 = 500, in line with the right edge of the text
// fields (130 + 370).
fw::DesktopButton* editorButton(const QString& name, const QString& caption, int left, int tabIndex) {
  auto* b = fw::Place(new fw::DesktopButton(caption), name, left, 250, 85, 28, kEditRightBottom);
  b->TabIndex(tabIndex);
  return b;
}

}  // namespace

// isNewEvent_ is taken from the argument, before the body replaces a Nil event with a fresh one.
// Afterwards calendarEvent_ is set in both cases and could no longer tell a new event from an
// existing one.
windowVuvOzodoravEdit::windowVuvOzodoravEdit(const EventRef& event) : calendarEvent_(event), isNewEvent_(!event) {
  createControls();
  if (!calendarEvent_) {
    calendarEvent_ = fw::New<KestovaVuvOzodoravEvent>();
    calendarEvent_->EndDateTime(calendarEvent_->StartDateTime()->AddInterval(kEditorHour));
  }
  loadEvent();
}

windowVuvOzodoravEdit::~windowVuvOzodoravEdit() = default;

void windowVuvOzodoravEdit::createControls() {
  BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .minimumWidth = 430,
                            .minimumHeight = 300,
                            .minimizeButton = false,
                            .maximizeButton = false,
                            .location = fw::DesktopWindow::Locations::ParentWindow});
  HasBackgroundColor(false);
  Title(QStringLiteral("Event"));

  labelTitle_ = editorLabel(QStringLiteral("labelTitle"), QStringLiteral("Title"), 20, 0);
  AddControl(labelTitle_);

  fieldTitle_ = fw::Place(new fw::DesktopTextField, QStringLiteral("fieldTitle"), 130, 18, 370, 24,
                          Locks::Left | Locks::Top | Locks::Right);
  fieldTitle_->AllowTabs(false);
  fieldTitle_->AllowFocusRing(true);
  fieldTitle_->MaximumCharactersAllowed(0);
  fieldTitle_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  fieldTitle_->TextColor(fw::Color::RGB(0, 0, 0));
  fieldTitle_->TabIndex(1);
  AddControl(fieldTitle_);

  labelDescription_ = editorLabel(QStringLiteral("labelDescription"), QStringLiteral("Description"), 58, 2);
  AddControl(labelDescription_);

  fieldDescription_ = fw::Place(new fw::DesktopTextArea, QStringLiteral("fieldDescription"), 130, 56, 370, 58,
                                Locks::Left | Locks::Top | Locks::Right);
  fieldDescription_->MultiLine(true);
  fieldDescription_->AllowTabs(false);  // Tab moves on to the next control
  fieldDescription_->AllowFocusRing(true);
  fieldDescription_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
  fieldDescription_->TextColor(fw::Color::RGB(0, 0, 0));
  fieldDescription_->AllowStyledText(true);
  fieldDescription_->AllowSpellChecking(true);
  fieldDescription_->TabIndex(3);
  AddControl(fieldDescription_);

  labelStart_ = editorLabel(QStringLiteral("labelStart"), QStringLiteral("Starts"), 130, 4);
  AddControl(labelStart_);
  pickerStart_ =
      editorPicker(QStringLiteral("pickerStart"), 128, QStringLiteral("Select the event start date and time"), 5);
  AddControl(pickerStart_);

  labelEnd_ = editorLabel(QStringLiteral("labelEnd"), QStringLiteral("Ends"), 168, 6);
  AddControl(labelEnd_);
  pickerEnd_ = editorPicker(QStringLiteral("pickerEnd"), 166, QStringLiteral("Select the event end date and time"), 7);
  AddControl(pickerEnd_);

  checkDraggable_ = editorCheckBox(QStringLiteral("checkDraggable"), QStringLiteral("Draggable"), 20, 8);
  AddControl(checkDraggable_);
  checkResizable_ = editorCheckBox(QStringLiteral("checkResizable"), QStringLiteral("Resizable"), 150, 9);
  AddControl(checkResizable_);

  // TabIndex 10 and 11 are unused: the buttons follow the check boxes.
  buttonCancel_ = editorButton(QStringLiteral("buttonCancel"), QStringLiteral("Cancel"), 320, 12);
  buttonCancel_->Cancel(true);
  buttonCancel_->Default(false);
  AddControl(buttonCancel_);
  buttonSave_ = editorButton(QStringLiteral("buttonSave"), QStringLiteral("Save"), 415, 13);
  buttonSave_->Default(true);
  buttonSave_->Cancel(false);
  AddControl(buttonSave_);

  // The lambdas copy the button pointers at this moment, so the wiring has to follow the creation
  // of both buttons.
  buttonCancel_->Pressed = [this, b = buttonCancel_.data()] { buttonCancel_Pressed(b); };
  buttonSave_->Pressed = [this, b = buttonSave_.data()] { buttonSave_Pressed(b); };
}

// The event is raised while the window is still open, so a handler can still read the sender.
// Nothing has to be undone, because entries reach the event only in saveEvent.
void windowVuvOzodoravEdit::buttonCancel_Pressed(fw::DesktopButton*) {
  EditingCancelled(*this);
  Close();
}

void windowVuvOzodoravEdit::buttonSave_Pressed(fw::DesktopButton*) {
  // A refused save keeps the window open with the entries intact, so the user can correct them.
  if (saveEvent()) Close();
}

// Overwrites every entry control, so text typed but not yet saved is lost when SetSchedule calls
// this on an open editor.
void windowVuvOzodoravEdit::loadEvent() {
  if (!calendarEvent_) return;
  Title(isNewEvent_ ? QStringLiteral("New Event") : QStringLiteral("Edit Event"));
  const QString title = calendarEvent_->Title();
  // An existing event shows its title as stored, even an empty one.
  fieldTitle_->Text(isNewEvent_ && title.trimmed().isEmpty() ? QStringLiteral("New Event") : title);
  fieldDescription_->Text(calendarEvent_->Description());
  // An event without a start or end leaves that picker at the date it already shows, and a later
  // Save would write that date into the event.
  if (calendarEvent_->StartDateTime()) pickerStart_->SelectedDate(calendarEvent_->StartDateTime());
  if (calendarEvent_->EndDateTime()) pickerEnd_->SelectedDate(calendarEvent_->EndDateTime());
  checkDraggable_->Value(calendarEvent_->IsDraggable());
  checkResizable_->Value(calendarEvent_->IsResizable());
}

// Writes into the event itself, not just the pickers, so Cancel does not take it back. With a
// start of 14:00 and a Nil end the event runs to 15:00. The order of start and end is not checked
// here; saveEvent does that.
void windowVuvOzodoravEdit::SetSchedule(const DateRef& start, const DateRef& end) {
  if (!calendarEvent_ || !start) return;
  calendarEvent_->StartDateTime(start);
  calendarEvent_->EndDateTime(end ? end : start->AddInterval(kEditorHour));
  loadEvent();
}

windowVuvOzodoravEdit::EventRef windowVuvOzodoravEdit::saveTarget() {
  // A new event is in no calendar yet, and without EditedIn there is none to ask, so the edited
  // object itself is the target.
  if (isNewEvent_ || !editsForCalendar_) return calendarEvent_;
  // calendar_ turns null by itself when the calendar is destroyed. editsForCalendar_ remembers
  // that one was set, which separates a calendar that is gone from one that was never given.
  if (!calendar_) return nullptr;  // its window has closed
  std::vector<EventRef> held;
  // The bound is the last index, not a count, hence the <=.
  for (int64_t i = 0; i <= calendar_->LastEventIndex(); ++i) held.push_back(calendar_->EventAt(i));
  auto holds = [&held](const EventRef& e) { return std::find(held.begin(), held.end(), e) != held.end(); };
  // An ordinary event, or an override that already exists, is written directly, provided the
  // calendar still holds it.
  if (!calendarEvent_->IsGeneratedOccurrence()) return holds(calendarEvent_) ? calendarEvent_ : nullptr;
  const EventRef series = calendarEvent_->SeriesEvent();
  const DateRef slot = calendarEvent_->OriginalOccurrenceStartDateTime();
  // The occurrence still exists only if its series is held, still recurs and has not had this slot
  // excluded while the editor was open.
  if (!series || !slot || !holds(series) || !series->IsRecurring() || series->IsOccurrenceExcluded(slot))
    return nullptr;
  // Looks for an override first, so that a slot already changed elsewhere is written again instead
  // of receiving a second override.
  if (EventRef existing = KestovaVuvOzodoravSchedule::OccurrenceOverrideFor(held, series, slot)) return existing;
  return calendar_->CreateOccurrenceOverride(series, slot);
}

bool windowVuvOzodoravEdit::saveEvent() {
  const DateRef start = pickerStart_->SelectedDate();
  const DateRef end = pickerEnd_->SelectedDate();
  // The Nil tests come first because the comparison dereferences both dates. Equal times are
  // refused too: 10:00 to 10:00 has no length.
  if (!start || !end || *end <= *start) {
    fw::MessageBox(QStringLiteral("Choose a valid start and end. The end must be after the start."));
    return false;
  }
  // Asked only after the dates have passed, because saveTarget may create an override in the
  // calendar; invalid entries must not leave one behind.
  const EventRef target = saveTarget();
  if (!target) {
    fw::MessageBox(QStringLiteral("This event is no longer in the calendar."));
    return false;
  }
  // For a generated occurrence this switches the editor from the copy to the override, so
  // CalendarEvent and the handlers of EventSaved see the object that was really written.
  calendarEvent_ = target;
  calendarEvent_->Title(fieldTitle_->Text().trimmed());
  calendarEvent_->Description(fieldDescription_->Text().trimmed());
  calendarEvent_->StartDateTime(start);
  calendarEvent_->EndDateTime(end);
  calendarEvent_->IsDraggable(checkDraggable_->Value());
  calendarEvent_->IsResizable(checkResizable_->Value());
  // Raised last, so that handlers read the finished event, and before buttonSave_Pressed closes
  // the window, so the sender is still open.
  EventSaved(*this, calendarEvent_, isNewEvent_);
  return true;
}
