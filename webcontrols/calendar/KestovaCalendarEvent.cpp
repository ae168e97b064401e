/*
 * Builds calendar event records and restriction rules: constructors fill the fields directly, so
 * nothing is reported, and each event draws a new identifier, which is also how a clone gets its
 * own.
 */
#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include "webcontrols/base/KestovaWebUIControl.h"

// Only a Nil end makes the event all-day; the times themselves are not compared.
KestovaCalendarEvent::KestovaCalendarEvent(const QString& title, const fw::Ref<fw::DateTime>& start,
                                           const fw::Ref<fw::DateTime>& end)
    : allDay_(!end), startDate_(start), endDate_(end), id_(GenerateUUID()), title_(title) {}

KestovaCalendarEvent::KestovaCalendarEvent(const QString& title, const fw::Ref<fw::DateTime>& start,
                                           const fw::Ref<fw::DateTime>& end, RepeatFrequencies frequency,
                                           int64_t period, fw::Color backgroundColor, fw::Color borderColor,
                                           fw::Color textColor)
    : allDay_(false),
      startDate_(start),
      endDate_(end),
      id_(GenerateUUID()),
      backgroundColor_(backgroundColor),
      borderColor_(borderColor),
      repeatFrequency_(frequency),
      repeatPeriod_(period),
      textColor_(textColor),
      title_(title) {}

KestovaCalendarEvent::~KestovaCalendarEvent() = default;

QString KestovaCalendarEvent::GenerateUUID() { return KestovaWebUIControl::GenerateUUID(); }

fw::Ref<KestovaCalendarEvent> KestovaCalendarEvent::Clone() const {
  // This constructor always starts with allDay_ false, so an all-day source needs the AllDay call
  // below to stay all-day.
  auto copy = fw::New<KestovaCalendarEvent>(title_, startDate_, endDate_, repeatFrequency_, repeatPeriod_,
                                            backgroundColor_, borderColor_, textColor_);
  // Through the setters, as any caller would; the copy has no owner yet.
  copy->AllDay(allDay_);
  copy->CanMove(canMove_);
  copy->CanResize(canResize_);
  copy->Description(description_);
  copy->Location(location_);
  copy->Tag = Tag;
  copy->URL(url_);
  return copy;
}

// TimeEnd may read TimeStart here because TimeStart is declared first in the class; swapping the
// declarations would read it before it is set.
KestovaCalendarRestriction::KestovaCalendarRestriction(const fw::Ref<fw::DateTime>& start,
                                                       const fw::Ref<fw::DateTime>& end,
                                                       const std::vector<int64_t>& weekdays)
    : IsWeekly(!weekdays.empty()), TimeStart(start ? start : fw::DateTime::Now()), TimeEnd(end ? end : TimeStart) {
  // The array order maps day numbers to flags: {1, 5, 9} sets Monday and Friday and skips 9, while
  // {9} sets no day yet leaves IsWeekly true.
  bool* const days[] = {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday};
  for (const int64_t day : weekdays)
    if (day >= 0 && day <= 6) *days[day] = true;
}
