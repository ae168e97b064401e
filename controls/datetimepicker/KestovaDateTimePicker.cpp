// Date-time picker: properties, calendar arithmetic, selection, pointer
// handling and the time setters. Layout and painting live in
// KestovaDateTimePickerPaint.cpp.
//
// Sections:
//   1. Construction, properties and opening
//   2. Calendar arithmetic and names
//   3. Selection and navigation
//   4. Time
//   5. Pointer handling

#include "controls/datetimepicker/KestovaDateTimePicker.h"

#include "foundation/base/KestovaPictureOps.h"
#include "framework/core/Exceptions.h"
#include "framework/ui/Waiting.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace {

// The order matters: a name's position is its weekday number, with Sunday at 0, the same numbering
// weekStart_ uses.
const QString kDefaultDays = QStringLiteral("Su;Mo;Tu;We;Th;Fr;Sa");
const QString kDefaultMonths = QStringLiteral("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");

// Counts separators, not names: an empty text has one field, "Su;Mo" has two, and a trailing ";"
// adds an empty field that counts as well.
int fieldCount(const QString& text) { return int(text.count(QLatin1Char(';'))) + 1; }

// Turns a Nil date into a NilObjectException before it is dereferenced, and hands the reference
// back so that callers can chain on it.
fw::Ref<fw::DateTime> checked(const fw::Ref<fw::DateTime>& d) {
  if (!d) throw fw::NilObjectException("The date is Nil.");
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, properties and opening
// ---------------------------------------------------------------------------

KestovaDateTimePicker::KestovaDateTimePicker() {
  // The owner learns of the pointer only through the picker's own events.
  Withhold(fw::ControlEvents::MouseDown | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseUp |
           fw::ControlEvents::MouseMove | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::KeyDown | fw::ControlEvents::Focus |
           fw::ControlEvents::ContextualMenu | fw::ControlEvents::ScaleFactorChanged |
           fw::ControlEvents::Opening);
  // Another view or month under a still pointer finds the part drawn there
  // again.
  HoverFollowsLayout();
}

KestovaDateTimePicker::~KestovaDateTimePicker() = default;

void KestovaDateTimePicker::FirstDayOfWeek(DaysOfWeek v) {
  // An enum class variable can hold a number outside its named values. The test keeps weekStart_
  // within 0 to 6, which WeekGetDayNames relies on when it indexes the seven names.
  const int64_t day = int64_t(v);
  if (day < 0 || day > 6) {
    invalidate(KestovaSuite::Dirty::Repaint);
    return;
  }
  setProperty(weekStart_, day, KestovaSuite::Dirty::Layout);
}

void KestovaDateTimePicker::Locale_Days(const QString& v) {
  // The default is chosen before the comparison, so a second text that is too short counts as no
  // change. The count also guarantees that the loop below finds fields 0 to 6; further fields stay
  // in the stored text but give no name.
  const QString text = fieldCount(v) < 7 ? kDefaultDays : v;
  if (text == localeDays_) return;
  localeDays_ = text;
  const QStringList fields = text.split(QLatin1Char(';'));
  for (int i = 0; i < 7; ++i) dayNames_[size_t(i)] = fields[i];
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaDateTimePicker::Locale_Months(const QString& v) {
  setProperty(localeMonths_, fieldCount(v) < 12 ? kDefaultMonths : v, KestovaSuite::Dirty::Layout);
}

void KestovaDateTimePicker::Time24Hour(bool v) {
  if (v == time24Hour_) return;
  time24Hour_ = v;
  ++quietStamp_;  // the next layout and face follow it; no repaint is asked
}

void KestovaDateTimePicker::ViewDate(fw::Ref<fw::DateTime> v) {
  // Compares the objects, not the moments: another object holding the same moment still replaces
  // the old one and drops the layout.
  if (v.get() == viewDate_.get()) return;
  viewDate_ = std::move(v);
  invalidate(KestovaSuite::Dirty::Layout);
}

// Serves both bounds. Unlike ViewDate it compares moments, so setting an equal bound again costs
// no new layout and keeps the object already held.
void KestovaDateTimePicker::setBound(fw::Ref<fw::DateTime>& bound, fw::Ref<fw::DateTime> v) {
  // The same moment is no change, whichever value holds it.
  if (bound && v ? *bound == *v : !bound && !v) return;
  bound = std::move(v);
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaDateTimePicker::MinimumDateTime(fw::Ref<fw::DateTime> v) { setBound(minimum_, std::move(v)); }
void KestovaDateTimePicker::MaximumDateTime(fw::Ref<fw::DateTime> v) { setBound(maximum_, std::move(v)); }

bool KestovaDateTimePicker::offersDay(int year, int month, int day) const {
  // Without bounds nothing is computed, so the exception below can't arise and a day at the end of
  // the range of moments is still offered.
  if (!minimum_ && !maximum_) return true;
  // The whole day has to fit. With a minimum of 10 March 09:00, 10 March starts too early and 11
  // March is the first day offered. With a maximum of 20 March 18:00, 19 March is the last.
  const QDate date(year, month, day);
  try {
    // Its first moment (where a clock change skips midnight, the change's)
    // and the first moment of the next day, in the local zone.
    if (minimum_ && *fw::DateTime::DayStart(date) < *minimum_) return false;
    // The next day's start less one millisecond is this day's last moment, which also holds for
    // days of 23 or 25 hours. A maximum equal to that moment still admits the day; one at
    // 23:59:59.000 does not, as the day runs on to 23:59:59.999.
    if (maximum_ && fw::DateTime::DayStartMilliseconds(date.addDays(1)) - 1 > maximum_->MillisecondsFrom1970())
      return false;
  } catch (const fw::InvalidArgumentException&) {
    return false;  // a day at the end of the moments held
  }
  return true;
}

bool KestovaDateTimePicker::skipsDay(const QDate& day) {
  try {
    return fw::DateTime::SkipsDay(day);
  } catch (const fw::InvalidArgumentException&) {
    return false;
  }
}

fw::Ref<fw::DateTime> KestovaDateTimePicker::shownDate() const {
  // While ViewDate is Nil each call reads the clock again, so code that needs several fields of
  // one moment takes the result into a local first.
  return viewDate_ ? viewDate_ : fw::DateTime::Now();
}

void KestovaDateTimePicker::onOpening() {
  // Set before Open is raised, so a handler finds a date in ViewDate and may replace it. A date
  // given before opening is kept.
  if (!viewDate_) ViewDate(fw::DateTime::Now());
  Open();
}

QString KestovaDateTimePicker::effectiveDays() const {
  // The setter stores no text that is too short, but the field starts out empty; this covers a
  // picker whose names were never set.
  return fieldCount(localeDays_) < 7 ? kDefaultDays : localeDays_;
}

QString KestovaDateTimePicker::effectiveMonths() const {
  return fieldCount(localeMonths_) < 12 ? kDefaultMonths : localeMonths_;
}

// ---------------------------------------------------------------------------
// 2. Calendar arithmetic and names
// ---------------------------------------------------------------------------

int64_t KestovaDateTimePicker::DateCompare(const fw::Ref<fw::DateTime>& a, const fw::Ref<fw::DateTime>& b) {
  // Orders by the moment, time of day included, so two times on one day differ here while
  // DateEqual calls them equal. Neither date may be Nil.
  const double sa = a->SecondsFrom1970(), sb = b->SecondsFrom1970();
  return sa > sb ? 1 : (sb > sa ? -1 : 0);
}

bool KestovaDateTimePicker::DateEqual(const fw::Ref<fw::DateTime>& a, const fw::Ref<fw::DateTime>& b) {
  // Two Nils are equal, a Nil and a date are not. Callers for which Nil must match nothing test
  // for it themselves.
  if (!a || !b) return !a && !b;
  // Only the calendar day counts: 09:00 and 17:00 on the same day are equal.
  return a->Month() == b->Month() && a->Day() == b->Day() && a->Year() == b->Year();
}

int64_t KestovaDateTimePicker::GetDecadeStart(const fw::Ref<fw::DateTime>& d) {
  const int64_t year = checked(d)->Year();
  // 2024 gives 2024 - 4 = 2020; GetDecadeEnd adds 9 for 2029, so both ends belong to the decade.
  return year - year % 10;
}

int64_t KestovaDateTimePicker::GetDecadeEnd(const fw::Ref<fw::DateTime>& d) { return GetDecadeStart(d) + 9; }

QString KestovaDateTimePicker::GetMonthName(int64_t month) const {
  // Reads the stored names rather than effectiveMonths, so the result is empty until Locale_Months
  // has been set, as it is for a month outside the list.
  const QStringList fields = localeMonths_.split(QLatin1Char(';'));
  if (month < 1 || month > fields.size()) return {};
  return fields[int(month - 1)];
}

std::vector<QString> KestovaDateTimePicker::WeekGetDayNames() const {
  std::vector<QString> names;
  // Rotates the Sunday-first names to the chosen first day. With weekStart_ 1, i = 0 reads index 1
  // (Monday) and i = 6 reads 7 % 7 = 0 (Sunday).
  for (int i = 0; i < 7; ++i) names.push_back(dayNames_[size_t((i + weekStart_) % 7)]);
  return names;
}

fw::Ref<fw::DateTime> KestovaDateTimePicker::WeekStartBefore(const fw::Ref<fw::DateTime>& d) const {
  const QDate day = checked(d)->Date();
  // weekStart_ counts Sunday as 0 while WeekStart counts it as 1, hence the + 1. For a Wednesday
  // in weeks that start on Monday, back is 2.
  const int back = int(fw::DateTime::WeekStart(day, weekStart_ + 1).daysTo(day));
  // A date already on the first weekday is copied, so the caller gets an object of its own and not
  // the argument.
  return back == 0 ? fw::New<fw::DateTime>(*d) : d->SubtractInterval(fw::DateInterval(0, 0, back));
}

int64_t KestovaDateTimePicker::WeeksInMonth(const fw::Ref<fw::DateTime>& firstOfMonth) const {
  const QDate first = checked(firstOfMonth)->Date();
  // The number of cells before the first in its week row, 0 to 6. It is measured from the date
  // given, so that has to be the first of the month.
  const int64_t offset = fw::DateTime::WeekStart(first, weekStart_ + 1).daysTo(first);
  const int64_t days = firstOfMonth->ToQDateTime().date().daysInMonth();
  // Adding 6 rounds the division up to whole rows. In weeks that start on Sunday, a 31-day month
  // beginning on a Saturday gives (6 + 31 + 6) / 7 = 6; a 28-day month beginning on a Sunday gives
  // (0 + 28 + 6) / 7 = 4.
  return (offset + days + 6) / 7;
}

bool KestovaDateTimePicker::IsToday(const fw::Ref<fw::DateTime>& d) {
  return d && DateEqual(d, fw::DateTime::Now());
}

fw::Color KestovaDateTimePicker::colorLighten(fw::Color c, int amount) {
  return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Opaque);
}

// ---------------------------------------------------------------------------
// 3. Selection and navigation
// ---------------------------------------------------------------------------

bool KestovaDateTimePicker::IsSelected(const fw::Ref<fw::DateTime>& d) const {
  // DateEqual would match Nil with a Nil entry, which a caller can put into the list through
  // Values.
  if (!d) return false;
  return std::any_of(selectedDates_->begin(), selectedDates_->end(),
                     [&](const fw::Ref<fw::DateTime>& e) { return DateEqual(e, d); });
}

void KestovaDateTimePicker::SelectValue(const fw::Ref<fw::DateTime>& date) {
  // SelectionType is not consulted, so code can select several days even in Single mode.
  if (!date || IsSelected(date)) return;
  selectedDates_->push_back(date);
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaDateTimePicker::Deselect(const fw::Ref<fw::DateTime>& date) {
  if (!date) return;
  auto& list = *selectedDates_;
  auto it = std::find_if(list.begin(), list.end(), [&](const fw::Ref<fw::DateTime>& e) { return DateEqual(e, date); });
  // A day that isn't selected leaves the list as it was and asks for no repaint.
  if (it == list.end()) return;
  list.erase(it);
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaDateTimePicker::DeselectAll() {
  // Clears the shared list rather than replacing it, so the pointer Values returned still refers
  // to the live selection.
  selectedDates_->clear();
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaDateTimePicker::DatesBetween() {
  auto& list = *selectedDates_;
  // Fills in a range from its two ends, which must already be in order: with the later day first
  // the loop below adds nothing. The caller invalidates.
  if (list.size() != 2) return;
  // Held by value, as the inserts below can move the list's storage and would leave references
  // into it dangling.
  const fw::Ref<fw::DateTime> first = list[0], last = list[1];
  // Compares calendar days, not moments, so the ends' times of day can neither add the last day a
  // second time nor drop the day before it.
  auto before = [](const fw::DateTime& a, const fw::DateTime& b) {
    if (a.Year() != b.Year()) return a.Year() < b.Year();
    if (a.Month() != b.Month()) return a.Month() < b.Month();
    return a.Day() < b.Day();
  };
  // Both ends are left out, being in the list already. Each day goes in right behind the first, so
  // the days between end up in reverse: 3 and 7 March become 3, 6, 5, 4, 7.
  for (fw::Ref<fw::DateTime> current = first->AddInterval(fw::DateInterval(0, 0, 1)); before(*current, *last);
       current = current->AddInterval(fw::DateInterval(0, 0, 1)))
    list.insert(list.begin() + 1, current);
}

// These four methods throw while ViewDate is Nil, whereas the header arrows go through shownDate
// and step from the current moment.
void KestovaDateTimePicker::NextMonth() { ViewDate(checked(viewDate_)->AddInterval(fw::DateInterval(0, 1))); }
void KestovaDateTimePicker::PreviousMonth() {
  ViewDate(checked(viewDate_)->SubtractInterval(fw::DateInterval(0, 1)));
}
void KestovaDateTimePicker::NextYear() { ViewDate(checked(viewDate_)->AddInterval(fw::DateInterval(1))); }
void KestovaDateTimePicker::PreviousYear() { ViewDate(checked(viewDate_)->SubtractInterval(fw::DateInterval(1))); }

void KestovaDateTimePicker::ShowDate(const fw::Ref<fw::DateTime>& date, ViewTypes view) {
  if (!date) return;
  ViewType(view);
  ViewDate(date);
}

// ---------------------------------------------------------------------------
// 4. Time
// ---------------------------------------------------------------------------

void KestovaDateTimePicker::UpdateTime(int64_t hour, int64_t minute) {
  // Checked before anything is stored, so a refused time changes nothing.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
    throw fw::InvalidArgumentException(QStringLiteral("No time of day %1:%2.").arg(hour).arg(minute));
  // Remembered for later clicks: a day picked afterwards gets this hour and minute.
  lastSelHour_ = hour;
  lastSelMinute_ = minute;
  auto& list = *selectedDates_;
  if (list.empty()) {
    // Taken once, so that year, month and day come from one moment even when ViewDate is Nil and
    // the clock is read.
    const fw::Ref<fw::DateTime> d = shownDate();
    ViewDate(fw::New<fw::DateTime>(d->Year(), d->Month(), d->Day(), int(hour), int(minute)));
  } else {
    // Each entry is replaced in the shared list by a new object on the same day; a date object
    // that a caller holds from before is not altered. ViewDate stays as it is in this case.
    for (auto& e : list) e = fw::New<fw::DateTime>(e->Year(), e->Month(), e->Day(), int(hour), int(minute));
  }
  invalidate(KestovaSuite::Dirty::Picture);
}

void KestovaDateTimePicker::SetTime(const fw::Ref<fw::DateTime>& value) {
  if (value) UpdateTime(value->Hour(), value->Minute());
}

void KestovaDateTimePicker::SetTime(int64_t hour, int64_t minute) { UpdateTime(hour, minute); }

// ---------------------------------------------------------------------------
// 5. Pointer handling
// ---------------------------------------------------------------------------

bool KestovaDateTimePicker::onMouseDown(double x, double y) {
  // A contextual click is not taken and leaves pressed_ alone.
  if (fw::IsContextualClick()) return false;
  pressed_ = partAt(x, y);
  return true;
}

void KestovaDateTimePicker::onMouseMove(double x, double y) {
  const double b = double(borderSize_);
  // On or outside the borders hovered_ keeps what it held until the pointer comes back in or
  // onMouseExit clears it.
  if (x <= b || x >= Width() - b || y <= b || y >= Height() - b) return;
  // Hit compares the part, the day and the value, so going from one day cell straight to its
  // neighbour counts as a change.
  const Hit previous = hovered_;
  hovered_ = partAt(x, y);
  // Only a change of what is drawn repaints, and then at once; an item's
  // hover event comes each time the pointer comes onto it.
  if (hovered_ == previous) return;
  invalidate(KestovaSuite::Dirty::Picture);
  // The handlers may ask their user, and the window may close meanwhile.
  switch (hovered_.part) {
    case Part::Day: {
      const QDate& day = hovered_.day;
      MouseOverDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day()));
      break;
    }
    case Part::Month: MouseOverMonth(hovered_.value); break;
    case Part::Year: MouseOverYear(hovered_.value); break;
    default: break;
  }
  if (fw::Closed(this)) return;
  Refresh(true);
}

// A release acts on the part the last move found (moves with the button held
// are not tracked), and in Days on the day under the release point. The
// hovered part is read afresh at each step, as an owner's handler may have
// ended the hover (by hiding the picker's window, say).
void KestovaDateTimePicker::onMouseUp(double x, double y) {
  pressed_ = {};
  switch (viewType_) {
    case ViewTypes::Days:
      if (const Hit at = partAt(x, y); at.part == Part::Day) {
        // The time is the one last given to UpdateTime, or 00:00 before that, with seconds 0.
        // After SetTime(14, 30) a picked day is that day at 14:30.
        const fw::Ref<fw::DateTime> sel = fw::New<fw::DateTime>(at.day.year(), at.day.month(), at.day.day(),
                                                                int(lastSelHour_), int(lastSelMinute_), 0);
        auto& list = *selectedDates_;
        switch (selectionType_) {
          case SelectionTypes::Single:
            // Emptied and refilled in place, as Values shares this list.
            list.clear();
            list.push_back(sel);
            break;
          case SelectionTypes::Multiple:
            if (IsSelected(sel))
              Deselect(sel);
            else
              list.push_back(sel);
            break;
          case SelectionTypes::Range:
            // lastDateClick_ is set only while a range has one end. The first click drops the old
            // range and sets that end, a click on the same day cancels it, and a click on another
            // day completes the range, so the click after that starts anew.
            if (!lastDateClick_) {
              DeselectAll();
              list.push_back(sel);
              lastDateClick_ = sel;
            } else if (DateEqual(lastDateClick_, sel)) {
              DeselectAll();
              lastDateClick_ = nullptr;
            } else {
              list.push_back(sel);
              // The ends may be clicked in either order, and DatesBetween needs the earlier one
              // first: 7 then 3 March becomes 3, 7.
              std::stable_sort(list.begin(), list.end(), [](const fw::Ref<fw::DateTime>& a, const fw::Ref<fw::DateTime>& b) {
                return DateCompare(a, b) < 0;
              });
              DatesBetween();
              lastDateClick_ = nullptr;
            }
            break;
        }
        invalidate(KestovaSuite::Dirty::Picture);
        // The handlers may ask their user, and the window may close meanwhile.
        DateClick(sel);
        if (fw::Closed(this)) return;
        SelectionChanged();
        if (fw::Closed(this)) return;
      } else if (hovered_.part == Part::NextArrow) {
        ViewDate(shownDate()->AddInterval(fw::DateInterval(0, 1)));
      } else if (hovered_.part == Part::PreviousArrow) {
        ViewDate(shownDate()->SubtractInterval(fw::DateInterval(0, 1)));
      } else if (hovered_.part == Part::Header) {
        ViewType(ViewTypes::Months);
      }
      break;
    case ViewTypes::Months:
      if (hovered_.part == Part::Month) {
        // Copied before the view changes: the new layout may put another part under the pointer,
        // and MonthClick must still report the month that was clicked.
        const int64_t month = hovered_.value;
        const fw::Ref<fw::DateTime> v = shownDate();
        // A day the month lacks becomes the month's last day.
        const int last = QDate(v->Year(), int(month), 1).daysInMonth();
        // From 31 January 2023, a click on month 2 gives last = 28 and min(31, 28) = 28 February.
        // The time of day is carried over.
        ViewDate(fw::New<fw::DateTime>(v->Year(), int(month), std::min(v->Day(), last), v->Hour(), v->Minute(),
                                       v->Second()));
        if (!lockView_) ViewType(ViewTypes::Days);
        MonthClick(month);
        if (fw::Closed(this)) return;
        SelectionChanged();
        if (fw::Closed(this)) return;
      } else if (hovered_.part == Part::NextArrow) {
        ViewDate(shownDate()->AddInterval(fw::DateInterval(1)));
      } else if (hovered_.part == Part::PreviousArrow) {
        ViewDate(shownDate()->SubtractInterval(fw::DateInterval(1)));
      } else if (hovered_.part == Part::Header) {
        ViewType(ViewTypes::Years);
      }
      break;
    case ViewTypes::Years:
      if (hovered_.part == Part::Year) {
        const int64_t year = hovered_.value;
        const fw::Ref<fw::DateTime> v = shownDate();
        // Matters for 29 February alone: moving from 2024 to 2023 gives 28 February.
        const int last = QDate(int(year), v->Month(), 1).daysInMonth();
        ViewDate(fw::New<fw::DateTime>(int(year), v->Month(), std::min(v->Day(), last), v->Hour(), v->Minute(),
                                       v->Second()));
        if (!lockView_) ViewType(ViewTypes::Months);
        YearClick(year);
        if (fw::Closed(this)) return;
        SelectionChanged();
        if (fw::Closed(this)) return;
      } else if (hovered_.part == Part::NextArrow || hovered_.part == Part::PreviousArrow) {
        const fw::Ref<fw::DateTime> v = shownDate();
        // Goes to the first of the month, which exists in every year; 29 February 2024 plus ten
        // years would name a day 2034 lacks.
        ViewDate(fw::New<fw::DateTime>(v->Year() + (hovered_.part == Part::NextArrow ? 10 : -10), v->Month(), 1,
                                       v->Hour(), v->Minute(), v->Second()));
      } else if (hovered_.part == Part::Header) {
        ViewType(ViewTypes::Days);
      }
      break;
    case ViewTypes::Time: {
      int hours = 0, minutes = 0;
      switch (hovered_.part) {
        case Part::HourUp: hours = 1; break;
        case Part::HourDown: hours = -1; break;
        case Part::MinuteUp: minutes = 1; break;
        case Part::MinuteDown: minutes = -1; break;
        // A period step is twelve hours, so it can change the day: up from 15:00 gives 03:00 on
        // the next day.
        case Part::PeriodUp: hours = 12; break;
        case Part::PeriodDown: hours = -12; break;
        default: break;
      }
      // A release on anything but the six arrows changes no time, but leaves only this switch, so
      // the view selector is still handled below.
      if (hours == 0 && minutes == 0) break;
      // Elapsed-time steps: crossing midnight moves to the next or previous day.
      const fw::DateInterval step(0, 0, 0, hours, minutes);
      const fw::Ref<fw::DateTime> moved = shownDate()->AddInterval(step);
      // Stored first because UpdateTime leaves ViewDate alone when there is a selection. One hour
      // up from 23:30 takes ViewDate to 00:30 on the next day, while the selected dates get 00:30
      // on their own days.
      ViewDate(moved);
      UpdateTime(moved->Hour(), moved->Minute());
      // Read again because, with nothing selected, UpdateTime has just replaced ViewDate with a
      // newly built date.
      const fw::Ref<fw::DateTime> now = shownDate();
      TimeChange(now->Hour(), now->Minute());
      if (fw::Closed(this)) return;
      break;
    }
  }
  // Relies on Time being the highest of the ViewTypes values. The way back leads to Days,
  // whichever date view was left for Time.
  if (hovered_.part == Part::ViewSelector) ViewType(viewType_ < ViewTypes::Time ? ViewTypes::Time : ViewTypes::Days);
  Refresh();
}

void KestovaDateTimePicker::onMouseExit() {
  // With nothing hovered there is no hover look to remove, so no repaint is asked.
  if (hovered_.part == Part::None) return;
  hovered_ = {};
  invalidate(KestovaSuite::Dirty::Picture);
}
