// KestovaCalendar: its events in the page, the page's messages and the
// drag of an event in from outside.
//
//   1. Page forms of an event
//   2. Adding, updating, removing, the update lock
//   3. Page messages
//   4. Drag from outside

#include "webcontrols/calendar/KestovaCalendar.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DragItem.h"
#include "framework/core/Truncate.h"
#include "framework/ui/Waiting.h"
#include "webcontrols/base/PageMessageValues.h"
#include "webcontrols/calendar/KestovaCalendarPageSteps.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

QString scriptBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

using Frequencies = KestovaCalendarEvent::RepeatFrequencies;
using kestova::calendar::DayOf;
using kestova::calendar::kDay;
using kestova::calendar::PageSteps;
using kestova::calendar::TimeOfDay;

// The occurrence source of a repeating event. The page computes the
// occurrences: from the start's day, every {StepCount} {RepStep}, while the
// day lies before the end's day, each from the start's to the end's time of day.
const QString kOccurrenceTemplate = QStringLiteral(
    "$('#inner').fullCalendar( 'removeEventSource', 'recur_{RepeatID}');"
    "function getEvents() {"
    "var eventStart = moment('{StartYear}-{StartMonth}-{StartDay} 23:59:59', 'YYYY-MM-DD');"
    "var eventEnd = moment('{EndYear}-{EndMonth}-{EndDay} 23:59:59', 'YYYY-MM-DD');"
    "var moment_i = eventStart.clone();"
    "var events = [];"
    "while (moment_i.isBefore(eventEnd)) {"
    "var moment_ti = moment_i.clone();"
    "moment_ti.set('hour', {StartHour});"
    "moment_ti.set('minutes', {StartMin});"
    "var moment_tf = moment_i.clone();"
    "moment_tf.set('hour', {EndHour});"
    "moment_tf.set('minutes', {EndMin});"
    "events.push({"
    "id: '{RepeatID}',"
    "title: '{Title}',"
    "start: moment_ti.format(),"
    "end: moment_tf.format(),"
    "allDay: false,"
    "color: {Color},"
    "backgroundColor: {BGColor},"
    "borderColor: {BorderColor},"
    "textColor: {TextColor},"
    "description: '{Description}',"
    "location: '{Location}'"
    "});"
    "moment_i.add({StepCount}, '{RepStep}');"
    "}"
    "return events;"
    "}"
    "$('#inner').fullCalendar( 'addEventSource', {"
    "id: 'recur_{RepeatID}',"
    "events: getEvents()"
    "});");

// Fills every {Name} of text (any letter case) in one pass: a value put in
// is never scanned again, so a title holding "{BGColor}" stays that text.
QString fill(const QString& text, const std::map<QString, QString>& values) {
  static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z]+)\\}"));
  QString out;
  qsizetype last = 0;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(last, m.capturedStart() - last);
    const auto value = values.find(m.captured(1).toLower());
    out += value != values.end() ? value->second : m.captured(0);
    last = m.capturedEnd();
  }
  return out + text.mid(last);
}

QString quoted(const QString& text) { return QStringLiteral("'") + text + QStringLiteral("'"); }

// The content's values as the framework converts them; an array, an object
// or a missing value reads as none, and its message ends there.
std::optional<int> number(const fw::Ref<fw::JSONItem>& content, int index) {
  const auto value = PageMessageValues(content).ConvertedNumber(index);
  if (!value) return std::nullopt;
  return fw::TruncToInt(*value);
}
std::optional<QString> text(const fw::Ref<fw::JSONItem>& content, int index) {
  return PageMessageValues(content).ConvertedText(index);
}

// count values from first, as whole numbers; none when one of them cannot be read.
std::optional<std::vector<int>> numbers(const fw::Ref<fw::JSONItem>& content, int first, int count) {
  std::vector<int> list;
  for (int i = first; i < first + count; ++i) {
    const auto value = number(content, i);
    if (!value) return std::nullopt;
    list.push_back(*value);
  }
  return list;
}

// A date from its fields; Nil for fields that name no date (day 0, month 13).
fw::Ref<fw::DateTime> dateOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  try {
    return fw::New<fw::DateTime>(year, month, day, hour, minute, second);
  } catch (const fw::InvalidArgumentException&) {
    return nullptr;
  }
}

// A time the page sends: its wall fields, read as a typed time is (one in a
// skipped hour moves on by the gap), and the wall time itself, counted as a
// UTC clock showing it would count. The page's clock need not skip the
// hours the local zone skips, so the two can disagree.
struct PageTime {
  fw::Ref<fw::DateTime> moment;
  int64_t wall = 0;
  // How far the reading moved the time on: more than 0 in a skipped hour,
  // and never more than the skip (a wall time and its own reading).
  int64_t movedOn() const { return fw::DateTime::WallMilliseconds(moment->MillisecondsFrom1970()) - wall; }
};

std::optional<PageTime> pageTime(int year, int month, int day, int hour, int minute, int second) {
  const fw::Ref<fw::DateTime> moment = dateOf(year, month, day, hour, minute, second);
  if (!moment) return std::nullopt;
  const QDateTime wall(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
  return PageTime{moment, wall.toMSecsSinceEpoch()};
}

// Year, month, day, hour, minute, second from the values in that order at
// first (month plus monthOffset); none when one of them cannot be read.
std::optional<PageTime> timeFrom(const fw::Ref<fw::JSONItem>& content, int first, int monthOffset) {
  const auto v = numbers(content, first, 6);
  if (!v) return std::nullopt;
  return pageTime((*v)[0], fw::TruncToInt(double((*v)[1]) + monthOffset), (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
}

// The same in the page's order: year, day, month (counted from 0), then
// hour, minute, second when count is 6.
std::optional<PageTime> pageTimeFrom(const fw::Ref<fw::JSONItem>& content, int first, int count) {
  const auto v = numbers(content, first, count);
  if (!v) return std::nullopt;
  const int month = fw::TruncToInt(double((*v)[2]) + 1);
  if (count == 3) return pageTime((*v)[0], month, (*v)[1], 0, 0, 0);
  return pageTime((*v)[0], month, (*v)[1], (*v)[3], (*v)[4], (*v)[5]);
}

fw::Ref<fw::DateTime> pageDateFrom(const fw::Ref<fw::JSONItem>& content, int first, int count) {
  const auto time = pageTimeFrom(content, first, count);
  return time ? time->moment : nullptr;
}

// ---- The move rules' arithmetic ----
// Milliseconds of the page's wall clock, of moments, of lengths and of the
// grid's move are added and taken away through these two alone: a page
// message can name any time held and any move, and a sum of two can leave
// 64 bits. None where a side is none or the result does not fit.
using Ms = std::optional<int64_t>;

Ms sum(Ms a, Ms b) { return a && b ? fw::Checked(*a, fw::CheckedOp::Add, *b) : std::nullopt; }

Ms difference(Ms a, Ms b) { return a && b ? fw::Checked(*a, fw::CheckedOp::Subtract, *b) : std::nullopt; }

// The wall time at which a day begins.
Ms wallOfDay(int64_t day) { return fw::Checked(day, fw::CheckedOp::Multiply, kDay); }

int64_t dayOf(int64_t wall) { return DayOf(wall); }
int64_t timeOfDay(int64_t wall) { return TimeOfDay(wall); }
// The wall time at which a wall time's day begins.
Ms dayStart(Ms wall) { return wall ? difference(wall, timeOfDay(*wall)) : std::nullopt; }

// The moment length milliseconds after start; Nil beyond the moments held.
fw::Ref<fw::DateTime> after(const fw::Ref<fw::DateTime>& start, Ms length) {
  const Ms ms = sum(start->MillisecondsFrom1970(), length);
  if (!ms) return nullptr;
  try {
    return fw::DateTime::FromMilliseconds(*ms);
  } catch (const fw::InvalidArgumentException&) {
    return nullptr;
  }
}

// The moment as far after start as to lies after from; Nil beyond the
// moments held (two held moments can lie more than 64 bits apart).
fw::Ref<fw::DateTime> after(const fw::Ref<fw::DateTime>& start, const fw::DateTime& from, const fw::DateTime& to) {
  return after(start, difference(to.MillisecondsFrom1970(), from.MillisecondsFrom1970()));
}

// The end of a span the page gives, its start read already: the end read
// as typed, unless that leaves it at or before the start (both in one
// skipped hour, or the start moved on past it): then the page's length,
// kept in elapsed time, so 02:00-03:00 in Berlin's gap is 03:00-04:00.
fw::Ref<fw::DateTime> spanEnd(const PageTime& start, const PageTime& end) {
  if (*end.moment > *start.moment || end.wall <= start.wall) return end.moment;
  return after(start.moment, difference(end.wall, start.wall));
}

// Whether the page's span ends before it starts: no drag or selection
// makes one, and taken it would hold an event of negative length, so the
// message is refused whole, as one past the years held is.
bool reversed(const PageTime& start, const PageTime& end) { return end.wall < start.wall; }

// The page's time of a wall time, counted as a UTC clock showing it would
// count; none for none.
std::optional<PageTime> wallTime(Ms ms) {
  if (!ms) return std::nullopt;
  const QDateTime wall = QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
  if (!wall.isValid()) return std::nullopt;
  const QDate d = wall.date();
  const QTime t = wall.time();
  return pageTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

// A wall time moved by what separates from from to on the page's clock
// (whole days and the time of day alike), then read as typed.
std::optional<PageTime> shifted(const fw::Ref<fw::DateTime>& date, const PageTime& from, const PageTime& to,
                                int64_t movedOn = 0) {
  // Walls from either end of the years held lie more than 64 bits apart:
  // the time kept as far from the new time as from the former one, or the
  // page's move added to the time, whichever fits; one of the two does
  // wherever the result does.
  const int64_t wall = fw::DateTime::WallMilliseconds(date->MillisecondsFrom1970());
  Ms ms = sum(difference(wall, from.wall), to.wall);
  if (!ms) ms = sum(wall, difference(to.wall, from.wall));
  return wallTime(sum(ms, movedOn));
}

// The moment ms after moment, where its wall time is the page's `time`:
// then that moment, in whichever pass of a repeated hour it lies.
PageTime readingAfter(int64_t moment, Ms ms, PageTime time) {
  const Ms at = sum(moment, ms);
  if (!at) return time;
  try {
    if (fw::DateTime::WallMilliseconds(*at) == time.wall) time.moment = fw::DateTime::FromMilliseconds(*at);
  } catch (const fw::InvalidArgumentException&) {
  }
  return time;
}

// A time the page moved from the moment held, read in the pass its move
// means. The page's clock knows no hour twice: it moves an event by whole
// days on the wall clock and then by a length of time, so the new time is
// the held moment (or, a number of days on, that wall time as typed)
// moved on by that length, where that shows the page's wall time: in the
// later pass of a repeated hour too, which the wall time read as typed
// would leave for the first. Elsewhere (a skipped hour) it is read as typed.
PageTime movedFrom(const fw::Ref<fw::DateTime>& held, PageTime time) {
  try {
    const int64_t heldWall = fw::DateTime::WallMilliseconds(held->MillisecondsFrom1970());
    // The length after the whole days: from the held time of day to the page's.
    const Ms length = difference(timeOfDay(time.wall), timeOfDay(heldWall));
    if (dayOf(time.wall) == dayOf(heldWall)) return readingAfter(held->MillisecondsFrom1970(), length, time);
    const Ms daysOn = sum(dayStart(time.wall), timeOfDay(heldWall));
    if (!daysOn) return time;
    return readingAfter(fw::DateTime::FirstMomentReading(*daysOn), length, time);
  } catch (const fw::InvalidArgumentException&) {
    return time;
  }
}

// An end the page gives after a start read already: the page's clock goes
// on from the start without a second pass, so the end is the start moved
// on by as much, where that shows the end's wall time (an end after a
// start in the later pass of a repeated hour goes on in that pass); else
// read as typed. An end at the start's time of day says no pass of its
// own, so it is that wall time's first.
PageTime endFrom(const PageTime& start, PageTime end) {
  const Ms by = difference(end.wall, start.wall);
  if (!by || *by % kDay == 0) return end;
  return readingAfter(start.moment->MillisecondsFrom1970(), by, end);
}

// The time a move of the grid by `by` means for a time the page drew at
// the wall time `drawn`, where the page reports `reported`. In a zone that
// repeats an hour the page's clock goes on from the drawn time's first
// pass, by the grid's whole days on the wall clock and then by the rest
// in elapsed time, and a time it reaches in the later pass it puts back
// in the first: where the page reports just that, the drop meant the
// drawn time moved on by the grid's move; otherwise the page's time holds.
PageTime meantByGrid(int64_t drawn, int64_t by, const PageTime& reported) {
  const Ms meant = sum(drawn, by);
  if (!meant || *meant == reported.wall) return reported;
  try {
    // The grid's whole days, and the rest after them.
    const Ms days = difference(dayStart(meant), dayStart(drawn));
    const Ms on = sum(fw::DateTime::FirstMomentReading(drawn), difference(by, days));
    const Ms wall = on ? sum(fw::DateTime::WallMilliseconds(*on), days) : std::nullopt;
    if (!wall || fw::DateTime::WallMilliseconds(fw::DateTime::FirstMomentReading(*wall)) != reported.wall)
      return reported;
  } catch (const fw::InvalidArgumentException&) {
    return reported;
  }
  return wallTime(meant).value_or(reported);
}

// Whether the page shows a time other than the moment's wall time.
bool showsOther(const PageTime& shown, const fw::Ref<fw::DateTime>& moment) {
  try {
    return fw::DateTime::WallMilliseconds(moment->MillisecondsFrom1970()) != shown.wall;
  } catch (const fw::InvalidArgumentException&) {
    return shown.movedOn() != 0;
  }
}

// ---- Where the page draws a series ----

// The occurrence of a series that the page drew at the wall time `drawn`:
// its step from the series' start's day `from` (of `count`), and its own
// wall time, the series' hour and minute on the day that step landed on.
// The page draws it on that day at that time, or moved on where the day
// skips the time (Santiago's midnight of 5 September 2027, drawn at 01:00)
// or the whole day (Apia's 30 December 2011, drawn on the 31st): so the
// step is the last on or before the day drawn, or the one before it.
// None where no step is drawn there: the page draws the series otherwise
// than its steps here say (its process in another zone, say).
struct DroppedStep {
  int64_t step = 0;
  int64_t own = 0;
};

std::optional<DroppedStep> droppedStep(const PageSteps& steps, int64_t from, int64_t count, int64_t timeOfDay,
                                       int64_t drawn) {
  const int64_t day = dayOf(drawn);
  // The first step past the day drawn.
  int64_t low = 0, high = count;
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    const auto on = steps.After(from, middle);
    if (!on) return std::nullopt;
    if (*on <= day)
      low = middle + 1;
    else
      high = middle;
  }
  for (int64_t k = low - 1; k >= 0 && k >= low - 2; --k) {
    const auto on = steps.After(from, k), landed = steps.Landing(from, k);
    if (!on || !landed) return std::nullopt;
    if (PageSteps::DrawnWall(*on, timeOfDay) != drawn) continue;
    const Ms at = sum(wallOfDay(*landed), timeOfDay - timeOfDay % 60000);
    if (!at) return std::nullopt;
    return DroppedStep{k, *at};
  }
  return std::nullopt;
}

// A series as the page's occurrence script draws it: from its start's day
// while before its end's day, each occurrence from the start's hour and
// minute to the end's on its day (without an end where that is not after
// the start), each read as a typed time is.
struct DrawnSeries {
  int64_t from = 0, until = 0;  // the start's day and the end's
  int64_t start = 0, end = 0;   // their times of day
  static DrawnSeries Of(int64_t startWall, int64_t endWall) {
    return {dayOf(startWall), dayOf(endWall), timeOfDay(startWall), timeOfDay(endWall)};
  }
};

// Whether the page, which moved every occurrence of the series `held` by
// `by` on its clock (a drop), shows otherwise than it draws the series
// `now`: as many occurrences, each starting where the new one does, and
// ending where it does or, as it, without an end. Past so many occurrences
// it is taken to: the page is then sent the series again, as the answer
// of any doubt.
bool drawnOtherwise(const PageSteps& steps, const DrawnSeries& held, int64_t by, const DrawnSeries& now) {
  constexpr int64_t kMostCompared = 10000;
  const auto count = steps.Count(held.from, held.until);
  if (!count || *count > kMostCompared || steps.Count(now.from, now.until) != count) return true;
  int64_t was = steps.Read(held.from), is = steps.Read(now.from);
  for (int64_t j = 0; j < *count; ++j) {
    const auto start = PageSteps::DrawnWall(was, held.start), end = PageSteps::DrawnWall(was, held.end);
    const auto newStart = PageSteps::DrawnWall(is, now.start), newEnd = PageSteps::DrawnWall(is, now.end);
    if (!start || !end || !newStart || !newEnd) return true;
    // An end not after its start is none: the page draws its own length then.
    const bool hadEnd = *end > *start, hasEnd = *newEnd > *newStart;
    const Ms movedStart = sum(*start, by), movedEnd = sum(*end, by);
    if (!movedStart || !movedEnd || *movedStart != *newStart || hadEnd != hasEnd) return true;
    if (hasEnd && *movedEnd != *newEnd) return true;
    const auto nextWas = steps.After(was, 1), nextIs = steps.After(is, 1);
    if (!nextWas || !nextIs) return true;
    was = *nextWas;
    is = *nextIs;
  }
  return false;
}

// The day the end of a dropped series lies on (the wall time it starts),
// for a series of `count` occurrences whose occurrence `dropped` (its
// step, and the day it must now lie on) was dropped, so that its start is
// now `start`, and the day `endDay` the days' rule gives its end: the
// page's steps from the new start make as many occurrences as the held
// series had, the one dropped among them on the day it was dropped to.
// The rule's day where it does that, else the nearest that does: the day
// after the last occurrence, or the next step. Daily and weekly steps keep
// the rule's day but across a day the clocks skip whole. None where the
// dropped occurrence would lie elsewhere: the move is refused (no series
// the page's steps draw from there holds it there with as many
// occurrences). Steps that cannot be counted (beyond the dates held)
// leave the rule's day.
struct DroppedOnto {
  int64_t step = 0;
  int64_t day = 0;
};

Ms keptSteps(const PageSteps& steps, int64_t count, std::optional<DroppedOnto> dropped, const PageTime& start,
             Ms endDay) {
  if (!endDay || count == 0) return endDay;
  const int64_t to = dayOf(fw::DateTime::WallMilliseconds(start.moment->MillisecondsFrom1970()));
  const int64_t rule = dayOf(*endDay);
  if (dropped) {
    const auto now = steps.After(to, dropped->step);
    if (!now) return endDay;
    if (*now != dropped->day) return std::nullopt;
  }
  const auto last = steps.After(to, count - 1), next = steps.After(to, count);
  if (!last || !next) return endDay;
  int64_t day = rule;
  if (steps.Read(day) <= *last)
    day = steps.Read(*last + 1);
  else if (steps.Read(day) > *next)
    day = *next;
  return wallOfDay(day);
}

// What a drop of a series' occurrence says of the series' steps: one walk
// of them, made to read each span of days the drop asks about, how many
// occurrences the series holds, the step dropped and the day it must lie
// on. A drop moves the series by the page's move, where that leaves the
// dropped occurrence where it was dropped (the page's wall time read as
// a typed time is). Where it does not (the page drew the occurrence
// moved on from the series' time, on a day that skips that time or the
// whole day, and the move would take it elsewhere), from where it was
// dropped: by as much as the occurrence moved from its own time (the
// series' hour and minute on the day its step landed on), so that it
// lies there in the series too. Where the page drew no step of the
// series there (its process in another zone, say), by the page's move.
struct SeriesDrop {
  PageTime own;  // the time the series moves from: where it was drawn, or the occurrence's own
  std::optional<PageSteps> steps;
  std::optional<int64_t> count;
  std::optional<DroppedStep> step;
  std::optional<DroppedOnto> onto;
  std::optional<int64_t> stepOnItsDay;  // where no step was dropped: the step on the day drawn

  static SeriesDrop Of(PageSteps::Frequencies frequency, int64_t period, int64_t heldStart, int64_t heldEnd,
                       const PageTime& drawn, const PageTime& dropped) {
    SeriesDrop drop{drawn, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const int64_t from = dayOf(heldStart), until = dayOf(heldEnd);
    const int64_t drawnDay = dayOf(drawn.wall), droppedDay = dayOf(dropped.wall);
    const Ms movedWall = sum(heldStart, difference(dropped.wall, drawn.wall));
    const int64_t movedDay = movedWall ? dayOf(*movedWall) : from;
    drop.steps = PageSteps::Of(frequency, period, std::min({from, drawnDay, droppedDay, movedDay}),
                               std::max({until, drawnDay, droppedDay, movedDay}));
    if (!drop.steps) return drop;
    const PageSteps& steps = *drop.steps;
    drop.count = steps.Count(from, until);
    if (!drop.count) return drop;
    drop.step = droppedStep(steps, from, *drop.count, timeOfDay(heldStart), drawn.wall);
    if (!drop.step) {
      const int64_t k = steps.FirstStepReaching(from, std::max<int64_t>(*drop.count - 1, 0), drawnDay);
      if (steps.After(from, k) == drawnDay) drop.stepOnItsDay = k;
      return drop;
    }
    const auto target = PageSteps::DrawnWall(droppedDay, timeOfDay(dropped.wall));
    const auto byTheMove = movedWall ? steps.After(movedDay, drop.step->step) : std::nullopt;
    if (target && byTheMove && PageSteps::DrawnWall(*byTheMove, timeOfDay(*movedWall)) == *target) {
      drop.onto = DroppedOnto{drop.step->step, *byTheMove};
    } else {
      drop.own.wall = drop.step->own;
      drop.onto = DroppedOnto{drop.step->step, steps.Read(droppedDay)};
    }
    return drop;
  }

  // The day the moved series' end lies on (the wall time it starts), from
  // the rule's day endDay, for a series whose start moved from the day
  // `from` to the day `to`: the dropped occurrence must lie on the day it
  // was dropped to, or, where the page drew no step there, as many days
  // on from the one it was drawn on as the start moved. None where the
  // move is refused.
  Ms EndDay(Ms endDay, int64_t from, int64_t until, int64_t to, const PageTime& drawn, const PageTime& start) {
    // A count is only had from the walk.
    if (!endDay || !count) return endDay;
    steps->Cover(std::min(from, to), std::max(until, dayOf(*endDay)));
    if (stepOnItsDay) {
      const Ms day = sum(dayOf(drawn.wall), difference(to, from));
      if (!day) return std::nullopt;
      onto = DroppedOnto{*stepOnItsDay, *day};
    }
    return keptSteps(*steps, *count, onto, start, endDay);
  }

  // Whether the page, which moved every occurrence by the drop's move on
  // its clock, draws the series otherwise now: another day of a month's or
  // a year's steps, an occurrence on a day that skips the series' old time
  // or its new one, a start or an end read on, or the dropped occurrence
  // drawn otherwise than the steps say.
  bool DrawnOtherwise(const DrawnSeries& held, Ms by, const DrawnSeries& now) {
    if (!step || !by) return true;
    // A step is only had from the walk.
    steps->Cover(std::min(held.from, now.from), std::max(held.until, now.until));
    return drawnOtherwise(*steps, held, *by, now);
  }
};

// The end of a series moved to start at `start`: on the day endDay, at
// the end's time of day (a resize's where the page put it, endTime; a
// drop's the series' own, moved as the start was), read as a typed time
// is and on by as much as the start's reading moved it on; the end held
// where that is its wall time. None where it does not lie on that day (on
// a day whose clocks skip its last hour, Nuuk's 23:00 on the last Saturday
// of March, a time moves on into the next day, and the series would gain
// one).
std::optional<PageTime> seriesEndAt(Ms endDay, Ms endTime, const PageTime& start, const fw::Ref<fw::DateTime>& held) {
  auto end = wallTime(sum(sum(endDay, endTime), start.movedOn()));
  if (!end) return std::nullopt;
  if (end->wall == fw::DateTime::WallMilliseconds(held->MillisecondsFrom1970()))
    end->moment = held;
  else
    end = endFrom(start, *end);
  if (dayOf(fw::DateTime::WallMilliseconds(end->moment->MillisecondsFrom1970())) != dayOf(*endDay))
    return std::nullopt;
  return end;
}

}  // namespace

// A drop or resize as the page reports it, read once. The page sends the
// id and the new start; then, where it holds an end, the new end; then,
// for a series' occurrence, its former start and end; last, our page adds
// how far its grid moved the event (its end, for a resize) in
// milliseconds of its wall clock: 7, 13 or 25 values, one more with the
// grid's move. The form is what the message holds: the reader hands the
// rules only a message whose every time its form holds was read, so a
// rule that finds a time there may read it.
struct KestovaCalendar::MoveMessage {
  struct Span {
    PageTime start, end;
  };
  PageTime start;
  // Where the page holds an end (13 values or more).
  std::optional<PageTime> end;
  // A series' occurrence (25 values): where it was.
  std::optional<Span> former;
  // The grid's move: only a whole, finite number, and none beyond some
  // thirty thousand years, which no drag makes. A text, even of digits, or
  // any other value names no move, nor does a value at a place no form
  // ends at. It is not part of the form: a message without it is read.
  std::optional<int64_t> by;

  // None where the message names no move: a time its form holds cannot be
  // read, or a span it holds (the occurrence as it was or is, or the new
  // one) ends before it starts, which no drag or resize makes.
  static std::optional<MoveMessage> Read(const fw::Ref<fw::JSONItem>& content) {
    int count = content->Count();
    std::optional<int64_t> by;
    if (count == 8 || count == 14 || count == 26) {
      --count;
      constexpr double kLongest = 1e15;
      const auto value = PageMessageValues(content).Number(count);
      if (value && std::isfinite(*value) && std::abs(*value) <= kLongest && *value == std::trunc(*value))
        by = int64_t(*value);
    }
    const auto start = timeFrom(content, 1, 1);
    if (!start) return std::nullopt;
    MoveMessage m{*start, std::nullopt, std::nullopt, by};
    if (count >= 13) {
      m.end = timeFrom(content, 7, 1);
      if (!m.end || reversed(m.start, *m.end)) return std::nullopt;
    }
    if (count >= 25) {
      const auto formerStart = timeFrom(content, 13, 1), formerEnd = timeFrom(content, 19, 1);
      if (!formerStart || !formerEnd || reversed(*formerStart, *formerEnd)) return std::nullopt;
      m.former = Span{*formerStart, *formerEnd};
    }
    return m;
  }
};

// ---------------------------------------------------------------------------
// 1. Page forms of an event
// ---------------------------------------------------------------------------

QString KestovaCalendar::IntToFreq(Frequencies frequency) {
  switch (frequency) {
    case Frequencies::Daily:
      return QStringLiteral("days");
    case Frequencies::Weekly:
      return QStringLiteral("weeks");
    case Frequencies::Monthly:
      return QStringLiteral("months");
    case Frequencies::Yearly:
      return QStringLiteral("years");
    case Frequencies::None:
      break;
  }
  return {};
}

bool KestovaCalendar::isSeries(const KestovaCalendarEvent& event) {
  // A step below 1 or no unit would never end the page's loop.
  return !IntToFreq(event.RepeatFrequency()).isEmpty() && event.RepeatPeriod() >= 1;
}

QString KestovaCalendar::EventToString(const EventRef& event, const QString& id) const {
  const KestovaCalendarEvent& e = *event;
  QStringList pieces{
      QStringLiteral("{id: '"),
      EscapeString(id),
      QStringLiteral("',"),
      QStringLiteral("title: '"),
      EscapeString(e.Title()),
      QStringLiteral("',"),
      QStringLiteral("start: moment('"),
      DateToString(e.StartDate(), true),
      QStringLiteral("'),"),
  };
  if (e.EndDate())
    pieces << QStringLiteral("end: moment('") << PageEndString(e.StartDate(), e.EndDate()) << QStringLiteral("'),");
  pieces << QStringLiteral("textColor: '") << ColorToString(e.TextColor()) << QStringLiteral("',")
         << QStringLiteral("backgroundColor: '") << ColorToString(e.BackgroundColor()) << QStringLiteral("',")
         << QStringLiteral("borderColor: '") << ColorToString(e.BorderColor()) << QStringLiteral("',")
         << QStringLiteral("startEditable: ") << scriptBool(e.CanMove()) << QStringLiteral(",")
         << QStringLiteral("durationEditable: ") << scriptBool(e.CanResize()) << QStringLiteral(",")
         << QStringLiteral("description: '") << EscapeString(e.Description()) << QStringLiteral("',")
         << QStringLiteral("location: '") << EscapeString(e.Location()) << QStringLiteral("',")
         << QStringLiteral("allDay: ") << scriptBool(e.AllDay()) << QStringLiteral("}");
  return pieces.join(QString());
}

QString KestovaCalendar::PrepareEvent(const EventRef& event, const QString& id) const {
  const KestovaCalendarEvent& e = *event;
  const fw::Ref<fw::DateTime>& start = e.StartDate();
  const fw::Ref<fw::DateTime>& end = e.EndDate();
  if (!start || !end) throw fw::NilObjectException(QStringLiteral("A repeating event needs a start and an end"));
  const std::map<QString, QString> values{
      {QStringLiteral("title"), EscapeString(e.Title())},
      {QStringLiteral("startyear"), QString::number(start->Year())},
      {QStringLiteral("startmonth"), QString::number(start->Month())},
      {QStringLiteral("startday"), QString::number(start->Day())},
      {QStringLiteral("endyear"), QString::number(end->Year())},
      {QStringLiteral("endmonth"), QString::number(end->Month())},
      {QStringLiteral("endday"), QString::number(end->Day())},
      {QStringLiteral("starthour"), QString::number(start->Hour())},
      {QStringLiteral("startmin"), QString::number(start->Minute())},
      {QStringLiteral("endhour"), QString::number(end->Hour())},
      {QStringLiteral("endmin"), QString::number(end->Minute())},
      {QStringLiteral("repeatid"), EscapeString(id)},
      {QStringLiteral("color"), QStringLiteral("'black'")},
      {QStringLiteral("bgcolor"), quoted(ColorToString(e.BackgroundColor()))},
      {QStringLiteral("bordercolor"), quoted(ColorToString(e.BorderColor()))},
      {QStringLiteral("textcolor"), quoted(ColorToString(e.TextColor()))},
      {QStringLiteral("repstep"), IntToFreq(e.RepeatFrequency())},
      {QStringLiteral("stepcount"), QString::number(e.RepeatPeriod())},
      {QStringLiteral("description"), EscapeString(e.Description())},
      {QStringLiteral("location"), EscapeString(e.Location())},
  };
  return QStringLiteral("(function() {") + fill(kOccurrenceTemplate, values) + QStringLiteral("})();");
}

QString KestovaCalendar::updateScript(const EventRef& event) const {
  const KestovaCalendarEvent& e = *event;
  if (isSeries(e)) return PrepareEvent(event, e.id_);
  // Every page object with the id takes the values; a Nil end is sent as
  // moment(''), which FullCalendar reads as no end.
  return QStringList{
      QStringLiteral("$('#inner').fullCalendar('clientEvents', function (eventToUpdate) {"),
      QStringLiteral("if (eventToUpdate.id == '"),
      EscapeString(e.id_),
      QStringLiteral("') {"),
      QStringLiteral("eventToUpdate.start = moment('"),
      DateToString(e.StartDate(), true),
      QStringLiteral("');"),
      QStringLiteral("eventToUpdate.end = moment('"),
      PageEndString(e.StartDate(), e.EndDate()),
      QStringLiteral("');"),
      QStringLiteral("eventToUpdate.title = '"),
      EscapeString(e.Title()),
      QStringLiteral("';"),
      QStringLiteral("eventToUpdate.description = '"),
      EscapeString(e.Description()),
      QStringLiteral("';"),
      QStringLiteral("eventToUpdate.location = '"),
      EscapeString(e.Location()),
      QStringLiteral("';"),
      QStringLiteral("eventToUpdate.allDay = "),
      scriptBool(e.AllDay()),
      QStringLiteral(";"),
      QStringLiteral("eventToUpdate.backgroundColor = '"),
      ColorToString(e.BackgroundColor()),
      QStringLiteral("';"),
      QStringLiteral("eventToUpdate.borderColor = '"),
      ColorToString(e.BorderColor()),
      QStringLiteral("';"),
      QStringLiteral("eventToUpdate.textColor = '"),
      ColorToString(e.TextColor()),
      QStringLiteral("';"),
      QStringLiteral("eventToUpdate.startEditable = "),
      scriptBool(e.CanMove()),
      QStringLiteral(";"),
      QStringLiteral("eventToUpdate.durationEditable = "),
      scriptBool(e.CanResize()),
      QStringLiteral(";"),
      QStringLiteral("$('#inner').fullCalendar('updateEvent', eventToUpdate);"),
      QStringLiteral("}"),
      QStringLiteral("});"),
  }
      .join(QString());
}

// ---------------------------------------------------------------------------
// 2. Adding, updating, removing, the update lock
// ---------------------------------------------------------------------------

void KestovaCalendar::AddEvent(const EventRef& event) {
  if (!event) return;
  event->Observer(this, lifeToken_);
  events_.push_back(event);
  const bool series = isSeries(*event);
  if (lockUpdate_) {
    // Bulk adds reach the page as one script, one-offs in one call: the
    // page's cost per call, not per event, is what the lock saves.
    heldAdds_.emplace_back(!series, series ? PrepareEvent(event, event->id_) : EventToString(event, event->id_));
    return;
  }
  const QString script = series ? PrepareEvent(event, event->id_)
                                : QStringLiteral("var newEvent = ") + EventToString(event, event->id_) +
                                      QStringLiteral(";$('#inner').fullCalendar('renderEvent', newEvent, true);");
  ExecuteJS(script, false);
  RerenderEvents();
}

void KestovaCalendar::flushHeldAdds() {
  if (heldAdds_.empty()) return;
  QString joined;
  QStringList objects;
  const auto putObjects = [&] {
    if (objects.isEmpty()) return;
    joined += WrapScript(QStringLiteral("$('#inner').fullCalendar('renderEvents', [") + objects.join(QLatin1Char(',')) +
                         QStringLiteral("], true);"));
    objects.clear();
  };
  for (const auto& [object, text] : std::exchange(heldAdds_, {})) {
    if (object) {
      objects << text;
      continue;
    }
    putObjects();
    joined += WrapScript(text);
  }
  putObjects();
  send(joined);
}

void KestovaCalendar::ExecuteJS(const QString& script, bool force) {
  // Forced scripts go straight to the page; before ready everything else
  // waits in the batch.
  if (force) return KestovaWebUIControl::ExecuteJS(script, true);
  flushHeldAdds();
  send(script);
}

void KestovaCalendar::send(const QString& script) {
  if (batchOpen())
    batch_ << script;
  else
    KestovaWebUIControl::ExecuteJS(script, false);
}

void KestovaCalendar::UpdateEvent(const EventRef& event) {
  if (!event) return;
  if (lockUpdate_) {
    // Sent when the lock is cleared, so no edit is lost.
    if (std::find(lockedUpdates_.begin(), lockedUpdates_.end(), event) == lockedUpdates_.end())
      lockedUpdates_.push_back(event);
    return;
  }
  ExecuteJS(updateScript(event) + QStringLiteral("$('#inner').fullCalendar('rerenderEvents');"), false);
  RerenderEvents();
}

void KestovaCalendar::LockUpdate(bool value) {
  lockUpdate_ = value;
  if (value) return;
  const std::vector<EventRef> pending = std::move(lockedUpdates_);
  lockedUpdates_.clear();
  for (const EventRef& event : pending)
    if (std::find(events_.begin(), events_.end(), event) != events_.end()) ExecuteJS(updateScript(event), false);
  RerenderEvents();
}

void KestovaCalendar::RemoveEvent(const EventRef& given) {
  // Held here: the caller's reference may be the list's own element, which
  // the erase below destroys.
  const EventRef event = given;
  if (!event) throw fw::NilObjectException(QStringLiteral("RemoveEvent: the event is Nil"));
  const QString id = EscapeString(event->id_);
  const QStringList lines{
      QStringLiteral("$('#inner').fullCalendar('removeEvents', '") + id + QStringLiteral("');"),
      QStringLiteral("$('#inner').fullCalendar('removeEventSource', 'recur_") + id + QStringLiteral("');"),
  };
  const int64_t index = FindEventIndex(event->id_);
  if (index >= 0) events_.erase(events_.begin() + index);
  // Gone from the list: its later edits must not bring it back into the page.
  if (std::find(events_.begin(), events_.end(), event) == events_.end()) {
    std::erase(lockedUpdates_, event);
    if (event->Observer() == this) event->Observer(nullptr, {});
  }
  ExecuteJS(lines);
  RerenderEvents();
}

void KestovaCalendar::RemoveEventAt(int64_t index) {
  if (fw::InList(events_, index)) RemoveEvent(events_[size_t(index)]);
}

void KestovaCalendar::RemoveAllEvents() {
  ExecuteJS(QStringLiteral("$('#inner').fullCalendar('removeEvents');"), false);
}

void KestovaCalendar::RerenderEvents() {
  ExecuteJS(QStringLiteral("$('#inner').fullCalendar('rerenderEvents');"), false);
}

KestovaCalendar::EventRef KestovaCalendar::EventAt(int64_t index) const {
  return fw::ElementOrNil(events_, index);
}

int64_t KestovaCalendar::FindEventIndex(const QString& id) const {
  for (size_t i = 0; i < events_.size(); ++i)
    if (events_[i]->id_.compare(id, Qt::CaseInsensitive) == 0) return int64_t(i);
  return -1;
}

KestovaCalendar::EventRef KestovaCalendar::FindEvent(const QString& id) const {
  const int64_t index = FindEventIndex(id);
  return index < 0 ? nullptr : events_[size_t(index)];
}

KestovaCalendar::EventRef KestovaCalendar::GetEvent(const QString& id) const {
  for (const EventRef& event : events_)
    if (event->id_.compare(id, Qt::CaseInsensitive) == 0) return event;
  return nullptr;
}

void KestovaCalendar::UpdateProperty(const fw::Variant& sender, const QString&) {
  // Every key leads to the same full update.
  if (sender.Type() != fw::Variant::Types::Object) return;
  if (EventRef event = sender.As<KestovaCalendarEvent>()) UpdateEvent(event);
}

void KestovaCalendar::UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) {}

// ---------------------------------------------------------------------------
// 3. Page messages
// ---------------------------------------------------------------------------

void KestovaCalendar::onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) {
  const auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  const int count = content && content->IsArray() ? content->Count() : -1;
  if (is("externalDrop")) {
    if (count >= 13) externalDrop(content);
  } else if (is("viewChanged")) {
    if (count >= 0) viewChanged(content);
  } else if (is("dayClick")) {
    if (count < 4) return;
    const auto day = pageDateFrom(content, 0, 3);
    const auto view = text(content, 3);
    if (!day || !view) return;
    if (IsEventImplemented(DayClick)) DayClick(day, GetView(*view));
  } else if (is("eventClick") || is("eventDblClick") || is("eventMouseover") || is("eventMouseout")) {
    if (count < 2) return;
    const auto id = text(content, 0);
    if (!id) return;
    const EventRef event = GetEvent(*id);
    if (!event) return;  // an outside source's event, or gone
    if (is("eventClick"))
      EventClick(event);
    else if (is("eventDblClick"))
      EventDoubleClick(event);
    else if (is("eventMouseover"))
      EventMouseOver(event);
    else
      EventMouseOut(event);
  } else if (is("select")) {
    if (count < 13) return;
    const auto start = pageTimeFrom(content, 0, 6);
    const auto end = pageTimeFrom(content, 6, 6);
    if (!start || !end || reversed(*start, *end)) return;
    const fw::Ref<fw::DateTime> until = spanEnd(*start, *end);
    if (!until) return;
    if (!dateIsDisabled(start->moment, until)) Selected(start->moment, until);
  } else if (is("unselect")) {
    Deselected();
  } else if (is("eventDrop") || is("eventResize")) {
    if (count >= 0) eventMoved(content, is("eventResize"));
  } else if (is("LanguagesLoaded")) {
    if (count < 0) return;
    QStringList codes;
    for (int i = 0; i < count; ++i) {
      const auto code = text(content, i);
      if (!code) return;
      codes << *code;
    }
    Languages = codes;
    LanguagesLoaded();
  } else {
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
}

void KestovaCalendar::viewChanged(const fw::Ref<fw::JSONItem>& content) {
  const auto from = timeFrom(content, 1, 0);
  const auto to = timeFrom(content, 7, 0);
  const auto viewName = text(content, 0);
  if (!from || !to || !viewName || reversed(*from, *to)) return;
  const fw::Ref<fw::DateTime> start = from->moment;
  const fw::Ref<fw::DateTime> end = to->moment;
  const Views view = GetView(*viewName);
  if (!viewStart_) viewStart_ = fw::DateTime::Now();
  if (!viewEnd_) viewEnd_ = fw::DateTime::Now();
  const auto seconds = [](const fw::Ref<fw::DateTime>& d) { return int64_t(d->SecondsFrom1970()); };
  if (view == calendarView_ && seconds(start) == seconds(viewStart_) && seconds(end) == seconds(viewEnd_)) return;
  calendarView_ = view;
  viewStart_ = start;
  viewEnd_ = end;
  ViewChanged();
}

void KestovaCalendar::eventMoved(const fw::Ref<fw::JSONItem>& content, bool resized) {
  const auto id = text(content, 0);
  if (!id) return;
  const EventRef event = FindEvent(*id);
  if (!event) return;
  // A series that lost a date since the page drew it has no page form:
  // there is nothing to send it back as, and a page message never raises.
  const bool sendable = !isSeries(*event) || (event->StartDate() && event->EndDate());
  const auto same = [](const fw::Ref<fw::DateTime>& a, const fw::Ref<fw::DateTime>& b) {
    return a ? b && *a == *b : !b;
  };
  const fw::Ref<fw::DateTime> start = event->StartDate(), end = event->EndDate();
  const bool allDay = event->AllDay();
  // A message that names no move is refused as one the event cannot take.
  const std::optional<MoveMessage> message = MoveMessage::Read(content);
  const std::optional<bool> resend = message ? moveEvent(*event, *message, resized) : std::nullopt;
  if (!resend) {
    // Not taken, but the page shows the move already (its drag drew it):
    // its event goes back to the times held.
    if (sendable) UpdateEvent(event);
    return;
  }
  // Every move taken is reported, one that leaves every time as it was
  // too; the page, which drew the drag, is then given the times held.
  const bool unchanged = same(start, event->StartDate()) && same(end, event->EndDate()) && allDay == event->AllDay();
  // The handler may ask its user, and the window may close meanwhile.
  EventChanged(event);
  if (fw::Closed(this)) return;
  if ((*resend || unchanged) && sendable && std::find(events_.begin(), events_.end(), event) != events_.end())
    UpdateEvent(event);
  else
    RerenderEvents();
}

std::optional<bool> KestovaCalendar::moveEvent(KestovaCalendarEvent& event, const MoveMessage& message, bool resized) {
  return isSeries(event) ? moveSeries(event, message, resized) : moveOneOff(event, message, resized);
}

std::optional<bool> KestovaCalendar::moveSeries(KestovaCalendarEvent& event, const MoveMessage& message,
                                                bool resized) {
  // With a date lost since the page drew it, there is nothing to move.
  if (!event.startDate_ || !event.endDate_) return message.start.movedOn() != 0;
  // The page moved every occurrence of the id by the same amount. It adds
  // the occurrence's former start and end; of an occurrence it holds
  // without an end (its end at or before its start's time of day) it sends
  // only the new start and the grid's move, which say where it was as well.
  const PageTime& start = message.start;
  const PageTime end = message.end.value_or(start);
  std::optional<PageTime> formerStart;
  if (message.former) {
    // A resize leaves the start where it was: one that says it moved it is
    // none the page makes.
    if (resized && message.former->start.wall != start.wall) return std::nullopt;
    formerStart = message.former->start;
  } else {
    if (!message.by || (resized && !message.end)) return std::nullopt;
    const auto back = [&](const PageTime& t) { return wallTime(difference(t.wall, message.by)); };
    formerStart = resized ? std::optional<PageTime>(start) : back(start);
    // Only the start's former place is used, but a move whose end has no
    // former reading is none the page makes either.
    if (!formerStart || !back(end)) return std::nullopt;
  }
  // The occurrence as the page now has it, each time read in the pass the
  // message means, and compared as moments: where the page drew it (the
  // series' start moved as the page moves it), where it is now, and its
  // end on from that.
  const PageTime occurrenceFrom = movedFrom(event.startDate_, *formerStart);
  const PageTime occurrenceStart = movedFrom(occurrenceFrom.moment, start);
  const fw::Ref<fw::DateTime> occurrenceEnd = spanEnd(occurrenceStart, endFrom(occurrenceStart, end));
  if (!occurrenceEnd || *occurrenceEnd < *occurrenceStart.moment) return std::nullopt;
  const int64_t heldStart = fw::DateTime::WallMilliseconds(event.startDate_->MillisecondsFrom1970());
  const int64_t heldEnd = fw::DateTime::WallMilliseconds(event.endDate_->MillisecondsFrom1970());
  const int64_t from = dayOf(heldStart), until = dayOf(heldEnd);
  SeriesDrop drop{*formerStart, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  if (!resized)
    drop = SeriesDrop::Of(event.RepeatFrequency(), event.RepeatPeriod(), heldStart, heldEnd, *formerStart, start);
  // The series keeps its days (from its start's day to the day before its
  // end's), by one rule for a drop and a resize alike: its start moves as
  // the occurrence's start moved; its end's day moves by the whole days
  // its start's day moved (none for a resize), at the occurrence's new
  // end's time of day (of a drop, the series' end's time of day moved as
  // the start was), read as a typed time is, and on by as much as the
  // start's reading moved it on.
  auto seriesStart = shifted(event.startDate_, drop.own, start);
  if (!seriesStart) return std::nullopt;
  seriesStart = movedFrom(event.startDate_, *seriesStart);
  const int64_t to = dayOf(fw::DateTime::WallMilliseconds(seriesStart->moment->MillisecondsFrom1970()));
  // The end's day: as far from the start's new day as from its former one
  // (or the start's move added to it, whichever fits: days from either
  // end of the years held lie more than 64 bits apart).
  Ms endDay = dayStart(heldEnd);
  if (!resized) {
    const Ms fromDay = dayStart(heldStart);
    const Ms toDay = dayStart(fw::DateTime::WallMilliseconds(seriesStart->moment->MillisecondsFrom1970()));
    const Ms apart = sum(difference(endDay, fromDay), toDay);
    endDay = drop.EndDay(apart ? apart : sum(endDay, difference(toDay, fromDay)), from, until, to, *formerStart,
                         *seriesStart);
    if (!endDay) return std::nullopt;
  }
  // The end's time of day: a resize's where the page put it; a drop's the
  // series' own, moved as the start was (worked out on the times of day
  // alone, which a move from one end of the years held to the other keeps
  // inside 64 bits).
  const Ms endTime = resized && message.end
                         ? Ms(timeOfDay(end.wall))
                         : Ms(timeOfDay(timeOfDay(heldEnd) + timeOfDay(start.wall) - timeOfDay(drop.own.wall)));
  const auto seriesEnd = seriesEndAt(endDay, endTime, *seriesStart, event.endDate_);
  if (!seriesEnd) return std::nullopt;
  // Moved the other way round from its start, the series would end before
  // it starts.
  if (*seriesEnd->moment < *seriesStart->moment && !(*event.endDate_ < *event.startDate_)) return std::nullopt;
  event.startDate_ = seriesStart->moment;
  event.endDate_ = seriesEnd->moment;
  if (resized) return seriesStart->movedOn() != 0 || seriesEnd->movedOn() != 0;
  // The page is sent the series again wherever its script draws it
  // otherwise now.
  return drop.DrawnOtherwise(DrawnSeries::Of(heldStart, heldEnd),
                             difference(start.wall, formerStart->wall),
                             DrawnSeries::Of(fw::DateTime::WallMilliseconds(event.startDate_->MillisecondsFrom1970()),
                                             fw::DateTime::WallMilliseconds(event.endDate_->MillisecondsFrom1970())));
}

std::optional<bool> KestovaCalendar::moveOneOff(KestovaCalendarEvent& event, const MoveMessage& message,
                                                bool resized) {
  const PageTime& start = message.start;
  const fw::Ref<fw::DateTime> formerStart = event.startDate_;
  const fw::Ref<fw::DateTime> formerEnd = event.endDate_;
  // The page's start read in the pass its move means from the start held
  // (a resize leaves it where it was, also in the later pass of a
  // repeated hour). A timed event's drop is read where the grid put it.
  const bool byGrid = message.by && formerStart && !event.allDay_;
  PageTime meantStart = start;
  if (byGrid && !resized)
    meantStart = meantByGrid(fw::DateTime::WallMilliseconds(formerStart->MillisecondsFrom1970()), *message.by, start);
  const PageTime begin = formerStart ? movedFrom(formerStart, meantStart) : start;
  bool resend = showsOther(start, begin.moment);
  // A drop keeps the event's length in elapsed time: a timed event's
  // always, an all-day one's where the page holds no end (an event no
  // longer than nothing) and so sends none.
  const bool keepsLength = !resized && formerStart && formerEnd && *formerEnd >= *formerStart;
  fw::Ref<fw::DateTime> end;
  if (message.end) {
    const PageTime& pageEnd = *message.end;
    // Where the page drew the end held: a stretch on from its wall time
    // where it lies in the later pass of a repeated hour after a start
    // that is not.
    const int64_t drawnEnd = formerEnd ? PageEndWall(formerStart, *formerEnd) : pageEnd.wall;
    PageTime meantEnd = pageEnd;
    if (byGrid && resized && formerEnd) meantEnd = meantByGrid(drawnEnd, *message.by, pageEnd);
    if (keepsLength && !event.allDay_) {
      end = after(begin.moment, *formerStart, *formerEnd);
    } else if (resized && formerEnd && drawnEnd != fw::DateTime::WallMilliseconds(formerEnd->MillisecondsFrom1970()) &&
               dayOf(meantEnd.wall) == dayOf(drawnEnd)) {
      // The page drew that end a stretch on, on its clock that goes on
      // from the start without a second pass: the end moves from where it
      // was by as much as the page moved it, in elapsed time.
      end = after(formerEnd, difference(meantEnd.wall, drawnEnd));
    } else {
      // A resize, or an all-day event, ends where the page put its end,
      // read on from the start; compared as moments, since an end at the
      // wall time of a start in the later pass is that wall time's first pass.
      end = spanEnd(begin, endFrom(begin, meantEnd));
    }
    if (!end || *end < *begin.moment) return std::nullopt;
    resend = resend || PageEndWall(begin.moment, *end) != pageEnd.wall;
  } else if (keepsLength) {
    end = after(begin.moment, *formerStart, *formerEnd);
    if (!end) return std::nullopt;
  } else if (formerEnd && *formerEnd < *begin.moment) {
    // A move that names no end and takes none along keeps the end held (a
    // resize's, or a drop's of an event held without a start): with a
    // start past it, the event would end before it starts.
    return std::nullopt;
  }
  event.startDate_ = begin.moment;
  if (end) {
    event.endDate_ = end;
    if (message.end) event.allDay_ = false;
  }
  return resend;
}

void KestovaCalendar::externalDrop(const fw::Ref<fw::JSONItem>& content) {
  if (!externalDragEvent_) return;
  // The end is one hour after the start in elapsed time: the page adds the
  // hour on its own clock, which in a skipped hour names the start again.
  const auto start = timeFrom(content, 1, 1);
  const auto pageEnd = timeFrom(content, 7, 1);
  if (!start || !pageEnd || reversed(*start, *pageEnd)) return;
  const fw::Ref<fw::DateTime> end = after(start->moment, 3600 * 1000);
  if (!end) return;
  const EventRef event = externalDragEvent_;
  externalDragEvent_ = nullptr;
  event->StartDate(start->moment);
  event->EndDate(end);
  AddEvent(event);
  EventDropped(event);
}

// ---------------------------------------------------------------------------
// 4. Drag from outside
// ---------------------------------------------------------------------------

namespace {

// The widget a drag's drop was delivered to last, for as long as the drag
// runs (the platform's loop delivers it inside Drag). Nothing where no drop
// came to a widget of ours: a drag hook's, or one onto another program.
class DropWatch : public QObject {
 public:
  DropWatch() { QCoreApplication::instance()->installEventFilter(this); }
  // Where the drop came, or no drop came to us (another program's or a
  // hook's receiver, which tells no more than its answer).
  bool LandedIn(const QWidget* control) const {
    if (!dropped_) return true;
    return receiver_ && (receiver_ == control || control->isAncestorOf(receiver_));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    fw::Barrier::Guard([&] {
      if (e->type() != QEvent::Drop || !watched->isWidgetType()) return;
      dropped_ = true;
      receiver_ = static_cast<QWidget*>(watched);
    });
    return false;
  }

 private:
  bool dropped_ = false;
  QPointer<QWidget> receiver_;
};

}  // namespace

void KestovaCalendar::BeginExternalDrag(const EventRef& event) {
  if (!event) return;
  externalDragEvent_ = event;
  event->id_ = KestovaCalendarEvent::GenerateUUID();
  ExecuteJS(QStringList{
      QStringLiteral("(function() {"),
      QStringLiteral("  $('#dragObject').detach();"),
      QStringLiteral("  let event = ") + EventToString(event, event->id_) + QStringLiteral(";"),
      QStringLiteral("  $('<div />').attr('id', 'dragObject').addClass('draggable').data('event', event)"
                     ".appendTo($('body'))"),
      QStringLiteral("    .css({position: 'absolute',left: 0, top: 0,width: '1px',height:'1px',zIndex:999})"
                     ".draggable();"),
      QStringLiteral("})();"),
  });
  // The native drag: the page's drop listener finishes it with the element above.
  auto item = fw::New<fw::DragItem>();
  item->FilePaths({fw::SpecialFolder::Temporary()->Child(event->id_)->NativePath()});
  item->RawData(QStringLiteral("kestovacalendar.eventid"), event->id_.toUtf8());
  // The drag's loop may close the window under it (its page then hears
  // nothing more), or its program delete the calendar outright.
  const QPointer<KestovaCalendar> self(this);
  DropWatch watch;
  const fw::DragItem::Types done = item->Drag(this);
  if (!self || fw::Closed(this)) return;
  // The page's drop sends "externalDrop" later, which takes the event. A
  // drag that ended without a drop onto the page (cancelled, refused, or
  // taken by another control of ours) leaves nothing pending, so a later
  // drop onto the page adds nothing.
  const bool ontoPage = done != fw::DragItem::Types::Default && watch.LandedIn(this);
  if (ontoPage || externalDragEvent_ != event) return;
  externalDragEvent_ = nullptr;
  ExecuteJS(QStringLiteral("$('#dragObject').detach();"), false);
}
