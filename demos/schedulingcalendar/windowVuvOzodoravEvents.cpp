// The calendar's events: each is written to the event log (newest first)
// before anything else happens, so a row is there even when the handler goes
// on to open a window or a prompt. A double-click and the context menus open
// the event editor; moving an occurrence of a series asks whether the whole
// series is meant, removing one asks whether the whole series goes.

#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "demos/schedulingcalendar/windowVuvOzodoravEdit.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/Waiting.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/MessageDialog.h"

namespace {

// One hour, the length of the range that "Select 1 Hour" selects.
const fw::DateInterval kLogHour(0, 0, 0, 1);

// Gives the dotted form that logEvent expects and shortens again:
// "windowVuvOzodorav.calendar.EventSelected" is logged as "EventSelected".
QString logName(const char* event) { return QStringLiteral("windowVuvOzodorav.calendar.") + QLatin1String(event); }

// Menu choices are recognised by tag, not by caption, so a caption can be reworded freely. A tag
// must stay the same in the handler that builds the menu and in the one that answers it.
bool tagIs(const fw::DesktopMenuItem& item, const char* tag) {
  return item.Tag().StringValue().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// A Nil moment becomes an empty text, so a log row can be written without checking the dates
// first.
QString sql(const fw::Ref<fw::DateTime>& moment) { return moment ? moment->SQLDateTime() : QString(); }

}  // namespace

// The lambdas are stored in the calendar's own events and are called by it, which is why they can
// hold cal as a plain pointer. Each one only forwards to the member function that does the work.
void windowVuvOzodorav::attachCalendarHandlers(KestovaVuvOzodorav* cal) {
  // DateClicked stays unhandled: a single click on a date is not logged.
  cal->EventSelected = [this, cal](const EventRef& e) { calendarEventSelected(cal, e); };
  cal->DateDoubleClicked = [this, cal](const DateRef& d) { calendarDateDoubleClicked(cal, d); };
  cal->DateRangeSelected = [this, cal](const DateRef& s, const DateRef& e) { calendarDateRangeSelected(cal, s, e); };
  cal->DateTimeConstructContextualMenu = [this, cal](fw::DesktopMenuItem& base, const DateRef& d) {
    calendarDateTimeConstructContextualMenu(cal, base, d);
  };
  cal->DateTimeContextualMenuItemSelected = [this, cal](fw::DesktopMenuItem& item, const DateRef& d) {
    calendarDateTimeContextualMenuItemSelected(cal, item, d);
  };
  cal->EventConstructContextualMenu = [this, cal](fw::DesktopMenuItem& base, const EventRef& e) {
    calendarEventConstructContextualMenu(cal, base, e);
  };
  cal->EventContextualMenuItemSelected = [this, cal](fw::DesktopMenuItem& item, const EventRef& e) {
    calendarEventContextualMenuItemSelected(cal, item, e);
  };
  cal->EventDoubleClicked = [this, cal](const EventRef& e) { calendarEventDoubleClicked(cal, e); };
  cal->SelectionChanged = [this, cal] { calendarSelectionChanged(cal); };
  // Two answers travel back to the calendar: the returned bool, and the series flag, which has to
  // stay a reference all the way for the handler's change to arrive.
  cal->EventMoved = [this, cal](const EventRef& e, const DateRef& s, const DateRef& end, bool& series) {
    return calendarEventMoved(cal, e, s, end, series);
  };
  cal->EventResized = [this, cal](const EventRef& e, const DateRef& s, const DateRef& end, bool& series) {
    return calendarEventResized(cal, e, s, end, series);
  };
}

// A name without a dot is logged whole: lastIndexOf gives -1, and the text from position 0 is
// taken.
void windowVuvOzodorav::logEvent(const QString& name, const QString& details) {
  fw::DesktopListBox* list = listEvents();
  list->AddRowAt(0, name.mid(name.lastIndexOf(QLatin1Char('.')) + 1));
  // The first column was filled by AddRowAt; the details go into column 1 of the row just added.
  list->CellTextAt(list->LastAddedRowIndex(), 1, details);
  list->ScrollPosition(0);
}

void windowVuvOzodorav::calendarEventSelected(KestovaVuvOzodorav*, const EventRef& event) {
  logEvent(logName("EventSelected"), event->Title());
}

void windowVuvOzodorav::calendarDateDoubleClicked(KestovaVuvOzodorav*, const DateRef& dateTime) {
  logEvent(logName("DateDoubleClicked"), sql(dateTime));
  // No event and a date: the editor makes a new event that starts at the double-clicked moment and
  // lasts an hour.
  showEventEditor(nullptr, dateTime);
}

void windowVuvOzodorav::calendarDateRangeSelected(KestovaVuvOzodorav*, const DateRef& start, const DateRef& end) {
  logEvent(logName("DateRangeSelected"), sql(start) + QStringLiteral(" - ") + sql(end));
}

// Runs when the menu is being built, so the row is logged even if the user then picks nothing. The
// second text of each item is the tag that calendarDateTimeContextualMenuItemSelected tests.
void windowVuvOzodorav::calendarDateTimeConstructContextualMenu(KestovaVuvOzodorav*, fw::DesktopMenuItem& base,
                                                                 const DateRef& dateTime) {
  logEvent(logName("DateTimeConstructContextualMenu"), sql(dateTime));
  base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Create Event"), QStringLiteral("create-event")));
  base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Select 1 Hour"), QStringLiteral("select-hour")));
}

// An item with any other tag is logged and otherwise ignored.
void windowVuvOzodorav::calendarDateTimeContextualMenuItemSelected(KestovaVuvOzodorav* cal, fw::DesktopMenuItem& item,
                                                                    const DateRef& dateTime) {
  logEvent(logName("DateTimeContextualMenuItemSelected"), sql(dateTime) + QStringLiteral(" selected ") + item.Text());
  if (tagIs(item, "create-event")) {
    showEventEditor(nullptr, dateTime);
  } else if (tagIs(item, "select-hour")) {
    // A click at 09:30 selects 09:30 to 10:30. Unlike the log text, this needs a dateTime that is
    // not Nil.
    cal->SelectDateRange(dateTime, dateTime->AddInterval(kLogHour));
  }
}

// The tags set here are the ones calendarEventContextualMenuItemSelected acts on.
void windowVuvOzodorav::calendarEventConstructContextualMenu(KestovaVuvOzodorav*, fw::DesktopMenuItem& base,
                                                              const EventRef& event) {
  logEvent(logName("EventConstructContextualMenu"), event->Title());
  base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Edit Event"), QStringLiteral("edit-event")));
  base.AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("Remove Event"), QStringLiteral("remove-event")));
}

void windowVuvOzodorav::calendarEventContextualMenuItemSelected(KestovaVuvOzodorav* cal, fw::DesktopMenuItem& item,
                                                                 const EventRef& event) {
  logEvent(logName("EventContextualMenuItemSelected"), event->Title());
  if (tagIs(item, "edit-event")) {
    showEventEditor(event, nullptr);
  } else if (tagIs(item, "remove-event")) {
    // A single event goes without a question; the prompt below is only for a recurring one.
    if (!event->IsRecurring()) {
      cal->RemoveEvent(event, false);
      return;
    }
    // The user chose to remove: every answer removes at least this occurrence.
    fw::MessageDialog prompt;
    prompt.Title(QStringLiteral("Remove Series"));
    prompt.Message(QStringLiteral("You are attempting to remove a recurring event."));
    prompt.Explanation(QStringLiteral("Do you wish to remove all events from the series?"));
    prompt.ActionButton().Caption(QStringLiteral("Yes"));
    // The cancel button serves as "No" here, so this prompt offers no way to keep the event.
    // calendarEventMoved uses the alternate button for "No" and keeps Cancel as a real third
    // choice.
    prompt.CancelButton().Caption(QStringLiteral("No"));
    prompt.CancelButton().Visible(true);
    // The window may close while the question is up, the calendar with it.
    const auto answer = prompt.ShowModal();
    if (fw::Closed(cal)) return;
    // The second argument asks for the whole series. ShowModal answers with the address of one of
    // the prompt's own buttons, so only "Yes" gives true; anything else removes the single
    // occurrence.
    cal->RemoveEvent(event, answer == &prompt.ActionButton());
  }
}

void windowVuvOzodorav::calendarEventDoubleClicked(KestovaVuvOzodorav*, const EventRef& event) {
  logEvent(logName("EventDoubleClicked"), event->Title());
  showEventEditor(event, nullptr);
}

// The index counts from 0, so one is added to get the number: a last index of 2 logs "3 event(s)
// selected", and -1, for no selection, logs 0.
void windowVuvOzodorav::calendarSelectionChanged(KestovaVuvOzodorav* cal) {
  logEvent(logName("SelectionChanged"),
           QString::number(cal->LastSelectedEventIndex() + 1) + QStringLiteral(" event(s) selected"));
}

// A single event just moves; nothing is logged for a move.
bool windowVuvOzodorav::calendarEventMoved(KestovaVuvOzodorav*, const EventRef& event, const DateRef&, const DateRef&,
                                            bool& applyToSeries) {
  // Returning false lets the move go ahead; true, as further down, cancels it. applyToSeries keeps
  // the value the calendar passed in unless the user answers "Yes".
  if (!event->IsRecurring()) return false;
  fw::MessageDialog prompt;
  prompt.Title(QStringLiteral("Event Moved"));
  prompt.Message(QStringLiteral("This event is part of a recurring series."));
  prompt.Explanation(QStringLiteral("Do you wish to offset the entire series?"));
  prompt.ActionButton().Caption(QStringLiteral("Yes"));
  prompt.AlternateActionButton().Caption(QStringLiteral("No"));
  prompt.AlternateActionButton().Visible(true);
  prompt.CancelButton().Visible(true);
  const fw::MessageDialogButton* answer = prompt.ShowModal();
  // The event stays where it was, also when the window closed meanwhile.
  if (fw::Closed(this) || answer == &prompt.CancelButton()) return true;
  // "No" also ends in false, so the move happens, but for this occurrence alone.
  if (answer == &prompt.ActionButton()) applyToSeries = true;
  return false;
}

// A resize always applies to the one event or occurrence: no prompt.
bool windowVuvOzodorav::calendarEventResized(KestovaVuvOzodorav*, const EventRef& event, const DateRef& start,
                                              const DateRef& end, bool&) {
  // The event still has its old times here, since the calendar applies the new ones only after
  // this handler returns. The row therefore reads old to new, such as "Lunch (12:00-13:00) to
  // (12:00-14:00)", with full dates in SQL form.
  logEvent(logName("EventResized"), event->Title() + QStringLiteral(" (") + sql(event->StartDateTime()) +
                                        QStringLiteral("-") + sql(event->EndDateTime()) + QStringLiteral(") to (") +
                                        sql(start) + QStringLiteral("-") + sql(end) + QStringLiteral(")"));
  return false;
}

// Everything is set before Show, so a Save can't happen before the editor knows its calendar and
// has its handler.
void windowVuvOzodorav::showEventEditor(const EventRef& event, const DateRef& date) {
  auto* editor = new windowVuvOzodoravEdit(event);
  // The date counts only for a new event; an existing one keeps its own times.
  if (!event && date) editor->SetSchedule(date, nullptr);
  editor->EditedIn(calendar());
  // The editor is modeless and can outlive this window. The guarded pointer turns null when the
  // window is destroyed, and a later Save then skips the callback.
  QPointer<windowVuvOzodorav> self(this);
  editor->EventSaved = [self](windowVuvOzodoravEdit& sender, const EventRef& saved, bool isNew) {
    if (self) self->eventEditorSaved(sender, saved, isNew);
  };
  editor->Show();
  // Shown without a parent, so it stays modeless; placed over this window.
  editor->Left(Left() + (Width() - editor->Width()) / 2);
  editor->Top(Top() + (Height() - editor->Height()) / 2);
}

// Called from within the editor's saveEvent, after the entries were written and while the editor
// is still open. A new event joins the calendar only here, so one that is cancelled never appears
// in it.
void windowVuvOzodorav::eventEditorSaved(windowVuvOzodoravEdit&, const EventRef& event, bool isNew) {
  // An existing event has told the calendar of its changes itself.
  if (isNew) calendar()->AddEvent(event);
  calendar()->Refresh(false);
}
