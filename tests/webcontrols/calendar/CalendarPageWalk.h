#pragma once
// The tests' own walk of the page's occurrence script, its loop step by
// step as the script runs it, with Qt's calendar dates: from the start's
// day, moment's add of the period's days, weeks, months or years to the
// day before (a month or a year keeps the day of the month where the month
// has it and else takes its last day, and goes on from that), while before
// the end's day; a day the local clocks skip whole reads as the next. Each
// occurrence is that day at the start's hour and minute, read as a typed
// time is (the program's own reading of a wall time, fw::DateTime's).

#include "framework/values/DateTime.h"
#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

#include <cstdint>
#include <string>

namespace calendartest {

struct PageStep {
  QDate landed;  // the day the add lands on
  QDate day;     // the day the page's date reads: the next it has
};

// The page's date of a day: the next day the local clocks do not skip.
inline QDate PageDate(QDate day) {
  while (fw::DateTime::SkipsDay(day)) day = day.addDays(1);
  return day;
}

// The steps from the day `from` while before the day `until`, at most `most`.
inline QList<PageStep> PageWalk(const QDate& from, const QDate& until,
                                KestovaCalendarEvent::RepeatFrequencies frequency, int period = 1,
                                int most = 100000) {
  using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
  QList<PageStep> steps;
  const QDate end = PageDate(until);
  PageStep step{from, PageDate(from)};
  while (step.day < end && steps.size() < most) {
    steps << step;
    switch (frequency) {
      case Frequencies::Yearly: step.landed = step.day.addYears(period); break;
      case Frequencies::Monthly: step.landed = step.day.addMonths(period); break;
      case Frequencies::Weekly: step.landed = step.day.addDays(7 * period); break;
      default: step.landed = step.day.addDays(period); break;
    }
    step.day = PageDate(step.landed);
  }
  return steps;
}

// The days of the series from start to end, a step of period 1.
inline QList<QDate> PageDays(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end,
                             KestovaCalendarEvent::RepeatFrequencies frequency) {
  QList<QDate> days;
  for (const PageStep& step : PageWalk(QDate::fromString(start->SQLDate(), Qt::ISODate),
                                       QDate::fromString(end->SQLDate(), Qt::ISODate), frequency))
    days << step.day;
  return days;
}

// The wall time the page draws the hour and minute of `time` at on a day
// of its steps, as local fields.
inline QDateTime PageDrawn(const QDate& day, const QTime& time) {
  const fw::DateTime read(day.year(), day.month(), day.day(), time.hour(), time.minute());
  return QDateTime(QDate(read.Year(), read.Month(), read.Day()), QTime(read.Hour(), read.Minute()), Qt::UTC);
}

// An occurrence as the page draws it: its start's and end's wall times
// (UTC values showing them), the end invalid where it is not after the
// start (the page holds no end then).
struct PageOccurrence {
  QDateTime start, end;
  bool operator==(const PageOccurrence& o) const { return start == o.start && end == o.end; }
};

// The occurrences the page's script draws for a series of period 1 from
// start to end: each step's day from the start's hour and minute to the
// end's.
inline QList<PageOccurrence> PageOccurrences(const fw::Ref<fw::DateTime>& start, const fw::Ref<fw::DateTime>& end,
                                             KestovaCalendarEvent::RepeatFrequencies frequency) {
  QList<PageOccurrence> list;
  const QTime from(start->Hour(), start->Minute()), to(end->Hour(), end->Minute());
  for (const QDate& day : PageDays(start, end, frequency)) {
    PageOccurrence o{PageDrawn(day, from), PageDrawn(day, to)};
    if (!(o.end > o.start)) o.end = QDateTime();
    list << o;
  }
  return list;
}

// The same occurrences as the page shows them once a drag has moved them
// all by `by` milliseconds of its clock, which skips no hour.
inline QList<PageOccurrence> MovedBy(QList<PageOccurrence> list, int64_t by) {
  for (PageOccurrence& o : list) {
    o.start = o.start.addMSecs(by);
    if (o.end.isValid()) o.end = o.end.addMSecs(by);
  }
  return list;
}

inline std::string Describe(const QList<PageOccurrence>& list) {
  std::string out;
  for (const PageOccurrence& o : list)
    out += o.start.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() + "/" +
           (o.end.isValid() ? o.end.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() : std::string("none")) +
           " ";
  return out;
}

}  // namespace calendartest
