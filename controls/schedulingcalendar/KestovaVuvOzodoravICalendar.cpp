#include "controls/schedulingcalendar/KestovaVuvOzodoravICalendar.h"

#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "foundation/icalendar/KestovaICalendar.h"

#include <QStringList>

#include <cmath>
#include <optional>

// Sections:
//   Writing    the date, the frequency, the rule, the all-day end
//   Reading    the rule

namespace KestovaVuvOzodoravICalendar {

using fw::DateTime;
using fw::Ref;
using Event = KestovaVuvOzodoravEvent;
using Frequencies = KestovaVuvOzodoravEvent::RecurrenceFrequencies;
namespace codec = KestovaICalendar;

namespace {

codec::Frequency codecFrequency(Frequencies frequency) {
  switch (frequency) {
    case Frequencies::Daily:
      return codec::Frequency::Daily;
    case Frequencies::Weekly:
      return codec::Frequency::Weekly;
    case Frequencies::Monthly:
      return codec::Frequency::Monthly;
    case Frequencies::Yearly:
      return codec::Frequency::Yearly;
    default:
      return codec::Frequency::None;
  }
}

}  // namespace

// ---- Writing ---------------------------------------------------------------

QString Date(const Ref<DateTime>& value) { return codec::DateText(value); }

QString FrequencyWord(int64_t frequency) { return codec::FrequencyWord(codecFrequency(Frequencies(frequency))); }

QString Rule(const Event& event, bool allDay) {
  QString rule = QStringLiteral("FREQ=") + FrequencyWord(int64_t(event.RecurrenceFrequency()));
  if (event.RecurrenceInterval() > 1) rule += QStringLiteral(";INTERVAL=%1").arg(event.RecurrenceInterval());
  if (event.RecurrenceOccurrenceCount() > 0) rule += QStringLiteral(";COUNT=%1").arg(event.RecurrenceOccurrenceCount());
  if (event.RecurrenceEndDateTime())
    rule += QStringLiteral(";UNTIL=") +
            (allDay ? Date(event.RecurrenceEndDateTime()) : codec::UntilText(event.RecurrenceEndDateTime()));
  if (event.RecurrenceFrequency() != Frequencies::Weekly) return rule;
  QStringList codes;
  for (int day = 1; day <= 7; ++day)
    if (event.RecursOnWeekday(day)) codes << codec::WeekdayCode(day);
  if (!codes.isEmpty()) rule += QStringLiteral(";BYDAY=") + codes.join(QLatin1Char(','));
  // Readers count weeks from Monday unless told otherwise; the calendar
  // counts them from the start's weekday. The two differ only when weeks are
  // skipped and a chosen day falls elsewhere in the start's week.
  const Ref<DateTime> start = event.StartDateTime();
  if (!start || event.RecurrenceInterval() <= 1 || start->DayOfWeek() == 2) return rule;
  for (int day = 1; day <= 7; ++day) {
    if (day != start->DayOfWeek() && event.RecursOnWeekday(day))
      return rule + QStringLiteral(";WKST=") + codec::WeekdayCode(start->DayOfWeek());
  }
  return rule;
}

QDate AllDayStart(const Ref<Event>& event) {
  if (!event || !event->StartDateTime()) return {};
  const Ref<DateTime> end = event->EndDateTime();
  return codec::AllDayDate(event->StartDateTime(), end && *end == *event->StartDateTime());
}

Ref<DateTime> AllDayEnd(const Ref<Event>& event) {
  if (!event || !event->StartDateTime() || !event->EndDateTime()) return nullptr;
  const DateTime& end = *event->EndDateTime();
  // Each midnight is its date's first moment (where the clocks skip
  // midnight, the change's, also where the gap begins the evening before:
  // 00:30 where they go from 23:30 to 00:30), never a day added to another
  // midnight, which after a skipped one would land an hour into the day.
  const auto midnight = [](const QDate& day) { return DateTime::DayStart(day); };
  const QDate startDate = AllDayStart(event);
  const QDate endDate(end.Year(), end.Month(), end.Day());
  // A midnight on another day than the start's already is the day boundary
  // (where the clocks skip midnight, the day's first moment is). That holds
  // for one before the start too, which the reader gives for a DTEND before
  // its DTSTART: a day added there would move the end by a day on every trip
  // through the text.
  const Ref<DateTime> endDay = midnight(endDate);
  const bool boundary = (end.Hour() == 0 && end.Minute() == 0 && end.Second() == 0) ||
                        std::floor(end.SecondsFrom1970()) == endDay->SecondsFrom1970();
  if (endDate != startDate && boundary) return endDay;
  // An end during the day before the start's: the day after it is the
  // start's own day, which reads back as an event of no length, and that is
  // written ending a day after its start. It is written so the first time.
  if (endDate.addDays(1) == startDate) return midnight(startDate.addDays(1));
  return midnight(endDate.addDays(1));
}

TimeForms OwnTimeForms(const Ref<Event>& event, WholeDays days, std::optional<bool> asDays) {
  if (!event) return {};
  if (days == WholeDays::AsDates && (asDays ? *asDays : KestovaVuvOzodoravSchedule::IsICalendarAllDayEvent(event)))
    return {TimeForm::Date, TimeForm::Date};  // that test holds only with a start and an end
  const Ref<DateTime> start = event->StartDateTime();
  const Ref<DateTime> end = event->EndDateTime();
  const bool dayStarts = days == WholeDays::AsDayStarts && event->AllDay();
  const bool series = event->IsRecurring() && !event->IsOccurrenceOverride();
  const bool utc = !series && (codec::NeedsUtc(start) || codec::NeedsUtc(end));
  const auto form = [&](const Ref<DateTime>& value) {
    if (!value) return TimeForm::Empty;
    if (dayStarts && !codec::DayStartText(value).isEmpty()) return TimeForm::Date;
    return utc ? TimeForm::Utc : TimeForm::Floating;
  };
  TimeForms forms{form(start), form(end)};
  if (!dayStarts && !utc && codec::LengthInPlaceOfEnd(start, end)) forms.end = TimeForm::Length;
  return forms;
}

QString OwnTimeText(const Event& event, const Ref<DateTime>& value, TimeForm form, const QString& dateText) {
  switch (form) {
    case TimeForm::Empty:
      return {};
    case TimeForm::Date:
      return dateText;
    case TimeForm::Length:
      return codec::DurationText(EventLength(event));
    case TimeForm::Floating:
    case TimeForm::Utc:
      break;
  }
  return codec::DateTimeText(value, codec::DateForm::Basic, form == TimeForm::Utc);
}

int64_t EventLength(const Event& event) { return codec::WholeSeconds(event.StartDateTime(), event.EndDateTime()); }

std::optional<QString> SlotText(const Ref<Event>& series, const Ref<DateTime>& value, codec::DateForm form,
                                bool allDay) {
  if (!series || !value) return std::nullopt;
  const Ref<DateTime> start = series->StartDateTime();
  const QTime time = start ? QTime(start->Hour(), start->Minute(), start->Second()) : QTime();
  // A series of whole days names its slots by their dates, and a day start
  // that is none is none in any zone either; any other time that names no
  // slot keeps its time, or it would name that day.
  if (allDay) {
    if (!codec::DayStartText(value).isEmpty() || KestovaVuvOzodoravSchedule::IsSeriesSlot(series, value))
      return std::nullopt;
    return codec::ExceptionText(value, false, time, form);
  }
  // Its own wall time names any other exception as it is, save one in a
  // later pass or away from the series' time of day (a slot a change
  // moved on): only those are looked for among the slots.
  const bool ownTime = QTime(value->Hour(), value->Minute(), value->Second()) == time;
  const bool slot = (codec::NeedsUtc(value) || !ownTime) && KestovaVuvOzodoravSchedule::IsSeriesSlot(series, value);
  return codec::ExceptionText(value, slot, time, form);
}

// ---- Reading ---------------------------------------------------------------

Ref<DateTime> EndAfter(const DateTime& start, const QDate& startDay, int64_t days, int64_t seconds) {
  constexpr int64_t kMostDays = 4000000;  // more than the years 1 to 9999 hold
  if (days > kMostDays || days < -kMostDays) return nullptr;
  const bool startIsDate = startDay.isValid();
  const QDate day = (startIsDate ? startDay : start.Date()).addDays(days);
  if (!day.isValid() || day.year() < 1 || day.year() > 9999) return nullptr;
  try {
    const Ref<DateTime> day0 = startIsDate ? KestovaVuvOzodoravSchedule::DayStart(day)
                                           : start.AddInterval(fw::DateInterval(0, 0, int(days)));
    const Ref<DateTime> end = !startIsDate && days == 0 ? Event::AddSeconds(start, seconds)
                                                        : Event::AddSeconds(*day0, seconds);
    // Seconds past the years are refused as days past them are: a text
    // would hold the end at their end, another length.
    return end->Year() >= 1 && end->Year() <= 9999 ? end : nullptr;
  } catch (const std::exception&) {
    return nullptr;  // past the moments a date-time holds
  }
}

void ApplyRule(const Ref<Event>& event, const QString& rule) {
  if (!event || rule.trimmed().isEmpty()) return;
  for (const codec::RulePart& part : codec::RuleParts(rule)) {
    if (!part.assigned) continue;
    const QString name = part.name.toUpper();
    const QString value = part.value.toUpper();
    if (name == QLatin1String("FREQ")) {
      for (int64_t f = 1; f <= 4; ++f)
        if (value == FrequencyWord(f)) event->RecurrenceFrequency(Frequencies(f));
    } else if (name == QLatin1String("INTERVAL")) {
      event->RecurrenceInterval(codec::RuleInteger(value));
    } else if (name == QLatin1String("COUNT")) {
      event->RecurrenceOccurrenceCount(codec::RuleInteger(value));
    } else if (name == QLatin1String("UNTIL")) {
      event->RecurrenceEndDateTime(codec::DateTimeFromText(value));
    } else if (name == QLatin1String("BYDAY")) {
      for (const QString& code : value.split(QLatin1Char(','))) {
        const int64_t day = codec::Weekday(code);
        if (day >= 1) event->SetRecurrenceWeekday(day, true);
      }
    }
  }
}

}  // namespace KestovaVuvOzodoravICalendar
