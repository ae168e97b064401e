// Randomize: each press walks the calendar one step further through its
// switches, sizes, views, shown date and limits (all derived from the press
// count, so that successive presses cover every combination) and gives every
// colour property a fresh random pair. The schedule itself is never touched.

#include "demos/schedulingcalendar/windowVuvOzodorav.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/values/Random.h"

using Views = KestovaVuvOzodorav::CalendarViews;

// One count for the whole program: it goes on across windows.
int64_t& windowVuvOzodorav::testPassCounter() {
  // Starts at 0 and is handed out by reference, so the handler increments it in place and the
  // first press is pass 1.
  static int64_t count = 0;
  return count;
}

// Takes six numbers from the shared generator. A press makes 25 such calls, none inside a branch,
// so moving or adding one shifts the colours drawn after it.
fw::Ref<fw::ColorGroup> windowVuvOzodorav::randomColor() {
  const fw::Ref<fw::Random> random = fw::Random::Shared();
  auto channel = [&random](int low, int high) { return int(random->InRange(low, high)); };
  // Drawn in this order: red, green, blue of the light colour, then of the dark.
  const int lr = channel(150, 255), lg = channel(150, 255), lb = channel(150, 255);
  // Declarators in one declaration are evaluated left to right; drawn directly as arguments of
  // RGB, the channels would have no fixed order.
  const int dr = channel(0, 100), dg = channel(0, 100), db = channel(0, 100);
  return fw::New<fw::ColorGroup>(fw::Color::RGB(lr, lg, lb), fw::Color::RGB(dr, dg, db));
}

// The order of the steps matters: the limits go before the shown date, the
// selection mode before the selection, and the colours are drawn in order.
void windowVuvOzodorav::buttonRandomizePressed(fw::DesktopButton*) {
  // Parity and phase together repeat after six presses: passes 1 to 6 give phases 1, 2, 0, 1, 2,
  // 0, and 2, 4 and 6 are even.
  const int64_t pass = ++testPassCounter();
  const bool even = pass % 2 == 0;
  const int64_t phase = pass % 3;
  const QString n = QString::number(pass);
  // Counted from the current moment: pass 3 aims three days ahead, at the present time of day.
  const fw::Ref<fw::DateTime> target = fw::DateTime::Now()->AddInterval(fw::DateInterval(0, 0, int(pass)));
  KestovaVuvOzodorav* cal = calendar();

  // Goes before the limits below: when the handler of this box runs with the box unticked it
  // clears both limits, which would undo those of an even pass.
  checkRestrictView()->Value(false);
  cal->Enabled(true);
  cal->HighContrastEnabled(phase == 0);

  cal->BackgroundColor(randomColor());
  cal->BorderColor(randomColor());
  cal->HasBorder(even);

  cal->HeaderBackgroundColor(randomColor());
  cal->HeaderTextColor(randomColor());
  // Phases 0, 1 and 2 give 40, 48 and 56. The month day height steps likewise through 96, 120 and
  // 144, the time slot height through 24, 32 and 40.
  cal->HeaderHeight(double(40 + 8 * phase));

  cal->SlotBorderColor(randomColor());
  cal->MonthDayHeight(double(96 + 24 * phase));

  cal->WeekNumberVisible(even);
  cal->WeekNumberHeaderCaption(QStringLiteral("W") + n);
  cal->WeekNumberTextColor(randomColor());

  cal->DayOfYearVisible(phase != 0);
  cal->DayOfYearTextColor(randomColor());

  cal->TimeSlotHeight(double(24 + 8 * phase));
  cal->TimeMarkerVisible(even);
  cal->TimeMarkerColor(randomColor());

  cal->EventBackgroundColor(randomColor());
  cal->EventBorderColor(randomColor());
  cal->EventTextColor(randomColor());

  cal->MultipleEventSelectionEnabled(even);

  cal->SelectedEventBackgroundColor(randomColor());
  cal->SelectedEventBorderColor(randomColor());
  cal->SelectedEventTextColor(randomColor());
  cal->SelectedDateRangeColor(randomColor());

  if (even) {
    // On pass 2 the target is two days ahead, so the limits fall 12 days before and 16 days after
    // today, with the target midway between them.
    cal->DisplayDateMinimum(target->AddInterval(fw::DateInterval(0, 0, -14)));
    cal->DisplayDateMaximum(target->AddInterval(fw::DateInterval(0, 0, 14)));
  } else {
    cal->DisplayDateMinimum(nullptr);
    cal->DisplayDateMaximum(nullptr);
  }
  cal->DisplayDate(target);
  // The remainder runs from 0 to 8, so pass 9 gives view 0 and pass 10 view 1. The cast itself
  // checks no range.
  cal->ViewMode(Views(pass % 9));

  if (even) {
    // Takes the target's date but not its time: the range runs from 9:00 that day to 9:00 the
    // next.
    const auto start = fw::New<fw::DateTime>(target->Year(), target->Month(), target->Day(), 9, 0, 0);
    cal->SelectDateRange(start, start->AddInterval(fw::DateInterval(0, 0, 1)));
  } else {
    cal->ClearSelectedDateRange();
  }
  cal->ClearSelectedEvents();

  const int64_t last = cal->LastEventIndex();
  // With last at -1 the divisor last + 1 would be 0, so a negative index must skip both
  // selections.
  if (last >= 0) {
    cal->SelectEvent(cal->EventAt(pass % (last + 1)), false);
    // Needs two events or more, so that the neighbour is a different one. With five events, pass
    // 14 selects index 4 and then wraps to 0.
    if (even && last > 0) cal->SelectEvent(cal->EventAt((pass + 1) % (last + 1)), true);
  }

  cal->NavigationButtonsVisible(even);
  cal->PreviousButtonCaption(QStringLiteral("\u2039 ") + n);
  cal->PreviousButtonTooltip(QStringLiteral("Previous ") + n);
  cal->PreviousButtonBackgroundColor(randomColor());
  cal->PreviousButtonTextColor(randomColor());

  cal->NextButtonCaption(QStringLiteral("\u203A ") + n);
  cal->NextButtonTooltip(QStringLiteral("Next ") + n);
  cal->NextButtonBackgroundColor(randomColor());
  cal->NextButtonTextColor(randomColor());

  // Shown on odd passes, when the navigation buttons are hidden.
  cal->TodayButtonVisible(!even);
  cal->TodayButtonCaption(QStringLiteral("Today ") + n);
  cal->TodayButtonTooltip(QStringLiteral("Today ") + n);
  cal->TodayButtonBackgroundColor(randomColor());
  cal->TodayButtonTextColor(randomColor());

  cal->PopoverCloseButtonTooltip(QStringLiteral("Close ") + n);

  cal->HeaderViewButtonBackgroundColor(randomColor());
  cal->HeaderViewButtonTextColor(randomColor());
  cal->SelectedHeaderViewButtonBackgroundColor(randomColor());
  cal->SelectedHeaderViewButtonTextColor(randomColor());

  cal->ViewButtonMonthCaption(QStringLiteral("Month ") + n);
  cal->ViewButtonMonthTooltip(QStringLiteral("Month tooltip ") + n);
  cal->ViewButtonMonthListCaption(QStringLiteral("Month List ") + n);
  cal->ViewButtonMonthListTooltip(QStringLiteral("Month List tooltip ") + n);
  cal->ViewButtonWeekAgendaCaption(QStringLiteral("Week ") + n);
  cal->ViewButtonWeekAgendaTooltip(QStringLiteral("Week Agenda tooltip ") + n);
  cal->ViewButtonWeekBasicCaption(QStringLiteral("Week Basic ") + n);
  cal->ViewButtonWeekBasicTooltip(QStringLiteral("Week Basic tooltip ") + n);
  cal->ViewButtonWeekListCaption(QStringLiteral("Week List ") + n);
  cal->ViewButtonWeekListTooltip(QStringLiteral("Week List tooltip ") + n);
  cal->ViewButtonDayAgendaCaption(QStringLiteral("Day ") + n);
  cal->ViewButtonDayAgendaTooltip(QStringLiteral("Day Agenda tooltip ") + n);
  cal->ViewButtonDayBasicCaption(QStringLiteral("Day Basic ") + n);
  cal->ViewButtonDayBasicTooltip(QStringLiteral("Day Basic tooltip ") + n);
  cal->ViewButtonDayListCaption(QStringLiteral("Day List ") + n);
  cal->ViewButtonDayListTooltip(QStringLiteral("Day List tooltip ") + n);
  cal->ViewButtonYearListCaption(QStringLiteral("Year List ") + n);
  cal->ViewButtonYearListTooltip(QStringLiteral("Year List tooltip ") + n);

  // Comes last, once every property above has its value for this pass.
  cal->Refresh(false);
}
