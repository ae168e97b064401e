#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include "webcontrols/base/KestovaWebUIControl.h"

KestovaCalendarEvent::KestovaCalendarEvent(const QString& title, const fw::Ref<fw::DateTime>& start,
                                           const fw::Ref<fw::DateTime>& end)
    : mAllDay(!end), mStartDate(start), mEndDate(end), mID(GenerateUUID()), mTitle(title) {}

KestovaCalendarEvent::KestovaCalendarEvent(const QString& title, const fw::Ref<fw::DateTime>& start,
                                           const fw::Ref<fw::DateTime>& end, RepeatFrequencies frequency,
                                           int64_t period, fw::Color backgroundColor, fw::Color borderColor,
                                           fw::Color textColor)
    : mAllDay(false),
      mStartDate(start),
      mEndDate(end),
      mID(GenerateUUID()),
      mBackgroundColor(backgroundColor),
      mBorderColor(borderColor),
      mRepeatFrequency(frequency),
      mRepeatPeriod(period),
      mTextColor(textColor),
      mTitle(title) {}

KestovaCalendarEvent::~KestovaCalendarEvent() = default;

QString KestovaCalendarEvent::GenerateUUID() { return KestovaWebUIControl::GenerateUUID(); }

fw::Ref<KestovaCalendarEvent> KestovaCalendarEvent::Clone() const {
  auto copy = fw::New<KestovaCalendarEvent>(mTitle, mStartDate, mEndDate, mRepeatFrequency, mRepeatPeriod,
                                            mBackgroundColor, mBorderColor, mTextColor);
  // Through the setters, as any caller would; the copy has no owner yet.
  copy->AllDay(mAllDay);
  copy->CanMove(mCanMove);
  copy->CanResize(mCanResize);
  copy->Description(mDescription);
  copy->Location(mLocation);
  copy->Tag = Tag;
  copy->URL(mURL);
  return copy;
}

KestovaCalendarRestriction::KestovaCalendarRestriction(const fw::Ref<fw::DateTime>& start,
                                                       const fw::Ref<fw::DateTime>& end,
                                                       const std::vector<int64_t>& weekdays)
    : IsWeekly(!weekdays.empty()), TimeStart(start ? start : fw::DateTime::Now()), TimeEnd(end ? end : TimeStart) {
  bool* const days[] = {&Sunday, &Monday, &Tuesday, &Wednesday, &Thursday, &Friday, &Saturday};
  for (const int64_t day : weekdays)
    if (day >= 0 && day <= 6) *days[day] = true;
}
