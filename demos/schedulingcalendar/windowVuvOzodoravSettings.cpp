// The settings row above the calendar: each handler writes one setting into
// the calendar and reads nothing back from it but what it needs.

#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Waiting.h"

using Views = KestovaVuvOzodorav::CalendarViews;

// The menu's rows stand in the calendar's order of views.
void windowVuvOzodorav::menuViewSelectionChanged(fw::DesktopPopupMenu* menu, const fw::Ref<fw::DesktopMenuItem>&) {
  calendar()->ViewMode(Views(menu->SelectedRowIndex()));
}

void windowVuvOzodorav::checkEnabledValueChanged(fw::DesktopCheckBox* box) { calendar()->Enabled(box->Value()); }

// Bounds the calendar to the month of the date it shows, from the 1st at
// midnight to the last second of the month; the calendar clamps its shown
// date itself and offers no period navigation while both bounds are set.
void windowVuvOzodorav::checkRestrictViewValueChanged(fw::DesktopCheckBox* box) {
  KestovaVuvOzodorav* cal = calendar();
  if (box->Value()) {
    const fw::Ref<fw::DateTime> shown = cal->DisplayDate();
    const auto first = fw::New<fw::DateTime>(shown->Year(), shown->Month(), 1);
    const auto last = first->AddInterval(fw::DateInterval(0, 1))->AddInterval(fw::DateInterval(0, 0, 0, 0, 0, -1));
    cal->DisplayDateMinimum(first);
    cal->DisplayDateMaximum(last);
  } else {
    cal->DisplayDateMinimum(nullptr);
    cal->DisplayDateMaximum(nullptr);
  }
}

void windowVuvOzodorav::checkBackgroundEventsValueChanged(fw::DesktopCheckBox*) { updateBackgroundEvents(); }

void windowVuvOzodorav::menuFirstDayOfWeekSelectionChanged(fw::DesktopPopupMenu* menu,
                                                            const fw::Ref<fw::DesktopMenuItem>&) {
  calendar()->FirstDayOfWeek(menu->SelectedRowIndex());
}

// The view on show, which the calendar's own header buttons may have
// changed behind menuView's back.
void windowVuvOzodorav::buttonPrintPressed(fw::DesktopButton*) {
  KestovaVuvOzodorav* cal = calendar();
  // A printer or a file that does not take the print is said, not dropped.
  try {
    cal->Print(cal->ViewMode());
  } catch (const fw::RuntimeException& e) {
    if (fw::Closed(this)) return;
    fw::MessageBox(QStringLiteral("The calendar could not be printed: ") + e.Message());
  }
}

void windowVuvOzodorav::updateBackgroundEvents() {
  KestovaVuvOzodorav* cal = calendar();
  for (const EventRef& sample : backgroundEvents_) {
    bool found = false;
    for (int64_t i = 0; i <= cal->LastEventIndex(); ++i) {
      if (cal->EventAt(i) == sample) {
        found = true;
        break;
      }
    }
    const bool shown = checkBackgroundEvents()->Value();
    if (shown && !found) {
      cal->AddEvent(sample);
    } else if (!shown && found) {
      cal->RemoveEvent(sample, false);  // this sample only, never a series
    }
  }
}
