// The scheduling calendar's occurrence expansion. Two ratios, each measured
// side by side: both cases in every round, the counter ratio the median of
// the rounds' ratios.
//
// BM_CalendarSeriesAgeRatio: EventsForRange of one month for 100 daily and
// 100 weekly series begun ten years before it, half of them with a COUNT,
// over the same series begun at the month's start. The walk jumps to the
// range, so the age of a series costs next to nothing: about 1 (at most
// about 2; listing the zone's changes for each COUNT series' jump anew
// would make it about 8).
//
// BM_CalendarRangeLengthRatio: EventsForRange of ten years over one year,
// for the same 200 series begun ten years before. The work follows the
// occurrences shown: about 10.
//
// BM_CalendarICalendarExclusionsRatio: FromICS of one daily series with
// 20,000 EXDATE lines over the same with 2,000. Each exclusion is checked
// against a set of instants, not the list: about 10 (a walk of the list
// would make it about 100).
//
// BM_CalendarDayIndexRatio: the per-day index of a YearList's rendered
// events, 10,000 events over 1,000. Each event is filed under the days it
// spans only: about 10, and each build costs a few tests per event instead
// of one for every event on each of the year's 366 days.
//
// BM_CalendarLongOccurrencesIndexRatio: the per-day index of a YearList of
// 64 weekly series of occurrences lasting 20 to 200 days and one daily
// series of one-hour events, over the same with 8 of the long series. An
// occurrence is held once with the days it covers however many days begin
// or end others ("spans" counts them: one per occurrence), so the build
// follows the occurrences: about 3.
//
// BM_CalendarWeekAgendaPaintRatio: a whole paint (layout, lanes and
// drawing) of a WeekAgenda holding 2,000 timed events in its week over the
// same with 200. The lanes are laid out per day and every block is drawn
// once: about 10 (at most about 12).
//
// BM_CalendarHoverRatio: 200 pointer moves over the painted WeekAgenda of
// 2,000 events over the same with 200. A move scans the last paint's
// segment list and lays nothing out again, so the fixed cost of a move
// (cursor, tooltip) weighs most: about 2, at most about 10.
//
// BM_CalendarWheelTickRatio: one tick of the wheel's scroll animation with
// the paint it asks for, in a Month holding 2,000 events in its month over
// the same with 200. A tick moves the offset and lays the month out again
// from the events already rendered (nothing is expanded or indexed anew),
// and each day cell lays out only the bars it has room for: at most about
// 3.
//
// BM_CalendarMonthBoundsPaintRatio and BM_CalendarMonthBoundsPressRatio: a
// paint of the Month after its events changed (events rendered and indexed
// anew, the layout made again), and a press and release on a day with the
// layout made again, with display bounds 0001-01-01 to 9999-12-31 over the
// same with bounds of one year; both show the same weeks of 2024 holding
// the same 200 events. Only the rows in or near view get cells, the day
// index files the days that hold events, and a press finds its day by
// arithmetic: about 1, at most 2.
//
// BM_CalendarYearListPaintRatio: a paint of the YearList of 4,000 one-day
// all-day events with its rows made anew, over the same with 400. Each
// row's keys are read once before the exchange sort, so its comparisons
// are cheap: about 8, the larger paint tens of milliseconds ("many_ms"),
// not seconds.
//
// BM_CalendarHostileMonthListPaintRatio: a paint of the MonthList of a
// daily all-day series of 12,000-day occurrences (310,000 rows, as a
// hostile file may hold), its rows made anew, over a MonthList of 400
// events of an hour. Each day of the rows is made once and shared, and
// past the exchange sort's limit a stable sort orders the rows: the larger
// paint ("many_ms") well under a second.
//
// BM_CalendarListPrintRatio: a Print of the YearList of 100,000 one-day
// all-day events (about 5,000 pages) into a PDF file through the print
// dialog's seam, over the same with 10,000. The pages share the rows made
// once for the print, and each page draws its own rows alone: about 10
// (laying the whole list out again for every page made it grow with the
// square of the rows: 100,000 did not finish in minutes).
//
// BM_CalendarHostileMonthPaintRatio: a paint of the Month of March 2024,
// events rendered and indexed anew, of the hostile document's four daily
// all-day series whose occurrences last thousands of years (38,038
// occurrences, nearly all on every day of the strip), over the same with
// its first series alone. Each occurrence's first and last day are found
// once and the index holds it once with them, so the cost follows the
// occurrences: about 4, the larger paint ("many_ms") a
// few hundred milliseconds (testing each occurrence on each day took 11 s).
//
// BM_CalendarHostileMonthLookupRatio/4 and /64: a paint of that Month (its
// layout made again, its events already rendered and indexed) with 4 and
// with 64 daily all-day series of 5,000-year occurrences (40,000 and
// 640,000 occurrences, every one on every day), done the old way over the
// way it is now. The old paint asked the day index for each drawn cell's
// events a second time (for its background events) after the layout had
// asked once; a copy of that second lookup runs beside the paint here. Now
// the layout's one lookup per cell keeps the background events for the
// paint, and as the lookups are most of the paint the ratio is about 2
// (1.9 with 4 series, 144 ms over 68; 2.05 with 64, 1.65 s over 0.77 s).
// "old_ms" and "new_ms" are the median paints.
//
// BM_CalendarHostileMonthLookupZoneFileRatio/4: the same lookups with TZ
// unset, as a desktop runs (the zone the system's file, /etc/localtime).
// The paint of events already rendered walks no series, so this times the
// day index's lookups, not the zone's readings: about 1.8, as with TZ set.
//
// BM_CalendarICalendarZoneNamesRatio: FromICS, with TZ unset as a desktop
// runs, of a file whose times all carry TZID=Europe/Berlin (one daily
// series with 2,000 EXDATE lines and 1,000 one-off events with a start and
// an end: 4,002 zoned values) over the same file with every TZID left out
// (floating local times). A reading looks each TZID text's zone file up
// once, so a zoned value costs its conversion alone: about 3.5 (3.4 to 3.9
// us a zoned value, 1 to 1.2 a floating one). A look at the zone file for
// every value (twice for an EXDATE line) made it about 18, 22 us a value;
// Qt's listed zones read without a look, about 3.8.
// "zoned_us" and "floating_us" are the median imports per value, "zone_us"
// the median of the rounds' differences per value: what a TZID adds.
//
// BM_CalendarICalendarEndlessSeriesRatio/0 and /1: ToICS of 100 endless
// timed series from a midnight to the next (weekly, monthly and yearly,
// on days no change of Berlin's clocks falls on, so that each is written
// as whole days and its check looks as far as it looks) over the same
// series each ending a year after its start; /0 in Berlin's rule (TZ the
// rule alone), /1 with TZ=Europe/Berlin, whose file writes changes out to
// 2037. The zone's changes, those its file writes and one 400-year cycle
// of its rule, are read once for its rules (in the round before the
// measured ones: "first_ms", 3 and 15 ms), and each series is then tested
// against them by arithmetic on its days, once a save: about 1 (0.8 to
// 1.2; the endless save about 0.5 ms, "endless_ms"). A walk of every
// change for 400 years past the written ones, for each series and twice a
// series, took 700 ms (the rule) and 3.5 s (the file) for the endless
// save, a ratio of 640 and 3,300.
//
// BM_CalendarICalendarBirthdayAgeRatio/0 and /1: ToICS of 100 yearly
// series from 12 April 1965 at midnight to the next, without end, over the
// same series from 1975, each round's texts checked (every series whole
// days); /0 in UTC, which writes no change, /1 in Berlin's rule (TZ the
// rule alone). The series' first copy of the rule's cycle is its start,
// and the copies stand for every later year: about 1 (1.00 both, a save
// about 0.4 ms, "from1965_ms"). Before, the span
// from a start before 1970 to the end of time overflowed, and the save
// never returned.
//
// BM_CalendarZonePaint/0 to /3: paints in the system's zone as a desktop
// meets it, three ways in every round (each round begun with the next
// way, as the paints after a round's last way run a little slower): TZ
// naming the system's zone file's zone, TZ unset with the file present,
// and TZ unset with no file (a container without one). /0 and /1 are first
// paints, the first after the local zone's rules were read, so every offset
// is read anew: /0 the Month of the hostile document's four series, /1 a
// MonthList of 16 daily all-day series of year-long occurrences; /2 and /3
// are their repaints with the events rendered anew and the offsets known.
// The file is hidden from the benchmark's thread alone: in a private view
// of the mounts an empty file system covers the folder the file
// /etc/localtime links into, so the link leads nowhere, for the C library
// as for the program's own look at it (root only; elsewhere
// "missing_ratio" is left out). The local conversions read the kept
// offsets and ask the C library only for a moment not yet known, with no
// look at the zone file for each, so "file_ratio" and "missing_ratio"
// (each over the TZ set paint, the median of the rounds' ratios) are about
// 1, at most 1.1 (0.99 to 1.06 where the system's zone is UTC, /0 about
// 100 ms; a first paint that read each offset through Qt's local time took
// 4 to 4.3 times as long with the file, 8 times without). Where the
// system's zone is another, no file means UTC, so "missing_ratio" then
// compares two zones. "set_ms", "file_ms" and "missing_ms" are the median
// paints.

#include "bench/support/BenchMain.h"
#include "bench/support/BenchRatio.h"
#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravEvent.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/HostileCalendar.h"

#include "framework/core/LocalZone.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Printing.h"
#include "framework/values/JSONItem.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// The calendar's own index builder, reached as the tests reach it.
struct KestovaVuvOzodoravTestAccess {
  static void Render(KestovaVuvOzodorav& c) { c.prepareRenderedEvents(); }
  static void BuildIndex(KestovaVuvOzodorav& c) { c.buildRenderedDateIndex(); }
  static size_t Rendered(const KestovaVuvOzodorav& c) { return c.renderedEvents_.size(); }
  static size_t StoredSpans(const KestovaVuvOzodorav& c) { return c.dayIndex_.StoredSpanCount(); }
  // A paint from scratch, as after any change: the layout made again.
  static void Paint(KestovaVuvOzodorav& c, fw::Graphics& g) {
    c.layout_.Drop();
    c.onPaint(g, {});
  }
  static void Hover(KestovaVuvOzodorav& c, double x, double y) { c.onMouseMove(x, y); }
  // An animation tick toward a target 300 points away, up or down, so the
  // strip's anchor never moves.
  static void WheelTick(KestovaVuvOzodorav& c, bool down) {
    c.verticalScrollTarget_ = c.monthScrollOffset_ + (down ? 300 : -300);
    c.verticalScrollAnimationTimerAction();
  }
  static double MonthScroll(const KestovaVuvOzodorav& c) { return c.monthScrollOffset_; }
  static void MonthScroll(KestovaVuvOzodorav& c, double offset) {
    c.monthScrollOffset_ = offset;
    c.layout_.Drop();
  }
  static void Stale(KestovaVuvOzodorav& c) { c.renderedEventsAreCurrent_ = false; }
  static void Press(KestovaVuvOzodorav& c, double x, double y) {
    c.layout_.Drop();
    c.onMouseDown(x, y);
    c.onMouseUp(x, y);
  }
  static size_t Cells(KestovaVuvOzodorav& c) { return c.layout().cells.size(); }
  // A copy of the lookup the paint used to make for each drawn day cell of
  // the Month, after the layout's own: the cell's background events.
  static void OldPaintLookups(KestovaVuvOzodorav& c) {
    for (const auto& cell : c.layout().cells) {
      if (!cell.visible || !cell.date) continue;
      std::vector<KestovaVuvOzodorav::EventRef> list;
      for (const uint32_t place : c.renderedEventPlacesOnDate(cell.date))
        if (c.renderedEventKind(place) & KestovaVuvOzodorav::kBackgroundEvent) list.push_back(c.renderedEvents_[place]);
      benchmark::DoNotOptimize(list);
    }
  }
};

using kestova::bench::Median;
using kestova::bench::ThreadSeconds;
using KestovaVuvOzodoravSchedule::EventList;
using Frequency = KestovaVuvOzodoravEvent::RecurrenceFrequencies;

namespace {

// Local times in Berlin's rules, so both daylight-saving changes are walked.
const kestova::bench::EnvironmentDefault kZone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");

fw::Ref<fw::DateTime> at(int year, int month, int day, int hour = 0) {
  return fw::New<fw::DateTime>(year, month, day, hour);
}

// 100 daily and 100 weekly series of an hour, starting on the first of the
// month at hours from 08:00 to 17:00; the weekly ones on Monday and Thursday.
// Every other one ends after 9,000 instances, past the month measured, so
// the jump's count of the instances before the range is paid too.
EventList series(int year, int month) {
  EventList events;
  for (int i = 0; i < 200; ++i) {
    const fw::Ref<fw::DateTime> start = at(year, month, 1, 8 + i % 10);
    auto e = fw::New<KestovaVuvOzodoravEvent>("series", "", start, start->AddInterval(fw::DateInterval(0, 0, 0, 1)));
    if (i < 100) {
      e->RecurrenceFrequency(Frequency::Daily);
    } else {
      e->RecurrenceFrequency(Frequency::Weekly);
      e->SetRecurrenceWeekday(2, true);
      e->SetRecurrenceWeekday(5, true);
    }
    if (i % 2 == 1) e->RecurrenceOccurrenceCount(9000);
    events.push_back(e);
  }
  return events;
}

// Memory freed stays with the process: pages new from the system cost more
// than the objects made in them on some machines, and the larger case would
// pay for them in every round while the smaller reuses what it freed.
void keepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
}

double timeRange(const EventList& events, const fw::Ref<fw::DateTime>& from, const fw::Ref<fw::DateTime>& to,
                 int calls) {
  const double start = ThreadSeconds();
  for (int i = 0; i < calls; ++i) benchmark::DoNotOptimize(KestovaVuvOzodoravSchedule::EventsForRange(events, from, to));
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarSeriesAgeRatio(benchmark::State& state) {
  keepFreedMemory();
  const EventList old = series(2016, 3);
  const EventList fresh = series(2026, 3);
  const auto from = at(2026, 3, 1), to = at(2026, 4, 1);
  std::vector<double> ratios;
  timeRange(old, from, to, 1);
  for (auto _ : state) ratios.push_back(timeRange(old, from, to, 5) / timeRange(fresh, from, to, 5));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarSeriesAgeRatio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_CalendarRangeLengthRatio(benchmark::State& state) {
  keepFreedMemory();
  const EventList events = series(2016, 1);
  const auto from = at(2026, 1, 1);
  const auto oneYear = at(2027, 1, 1), tenYears = at(2036, 1, 1);
  timeRange(events, from, tenYears, 1);  // the pages both cases then reuse
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeRange(events, from, tenYears, 1) / timeRange(events, from, oneYear, 1));
  state.counters["ratio"] = Median(ratios);
}
// A round takes seconds: five rounds, not a minimum time.
BENCHMARK(BM_CalendarRangeLengthRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// One daily series from 1 January 2000 with the given number of its days
// excluded, one EXDATE line each.
QString seriesWithExclusions(int exclusions) {
  QString text = QStringLiteral(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:series\r\nDTSTART:20000101T090000\r\n"
      "DTEND:20000101T100000\r\nSUMMARY:series\r\nRRULE:FREQ=DAILY\r\n");
  const auto first = at(2000, 1, 1, 9);
  for (int i = 0; i < exclusions; ++i) {
    const auto day = first->AddInterval(fw::DateInterval(0, 0, i));
    text += QStringLiteral("EXDATE:%1%2%3T090000\r\n")
                .arg(day->Year(), 4, 10, QLatin1Char('0'))
                .arg(day->Month(), 2, 10, QLatin1Char('0'))
                .arg(day->Day(), 2, 10, QLatin1Char('0'));
  }
  return text + QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n");
}

double timeImport(KestovaVuvOzodorav& calendar, const QString& text) {
  const double start = ThreadSeconds();
  calendar.FromICS(text);
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarICalendarExclusionsRatio(benchmark::State& state) {
  keepFreedMemory();
  const QString many = seriesWithExclusions(20000), few = seriesWithExclusions(2000);
  KestovaVuvOzodorav calendar;
  timeImport(calendar, many);  // the pages both cases then reuse
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeImport(calendar, many) / timeImport(calendar, few));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarICalendarExclusionsRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

// A YearList of 2024 holding n events: hour-long ones spread over the year
// and every tenth running over three days.
void fillYear(KestovaVuvOzodorav& calendar, int n) {
  calendar.ViewMode(KestovaVuvOzodorav::CalendarViews::YearList);
  calendar.DisplayDate(at(2024, 6, 15));
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < n; ++i) {
    const auto start = at(2024, 1, 1, 8 + i % 10)->AddInterval(fw::DateInterval(0, 0, int(int64_t(i) * 365 / n)));
    const auto end = start->AddInterval(i % 10 == 0 ? fw::DateInterval(0, 0, 3) : fw::DateInterval(0, 0, 0, 1));
    events.push_back(fw::New<KestovaVuvOzodoravEvent>("event", "", start, end));
  }
  calendar.AddEvents(events);
  KestovaVuvOzodoravTestAccess::Render(calendar);
}

double timeIndex(KestovaVuvOzodorav& calendar, int builds) {
  const double start = ThreadSeconds();
  for (int i = 0; i < builds; ++i) KestovaVuvOzodoravTestAccess::BuildIndex(calendar);
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarDayIndexRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillYear(many, 10000);
  fillYear(few, 1000);
  if (KestovaVuvOzodoravTestAccess::Rendered(many) != 10000) state.SkipWithError("events not rendered");
  timeIndex(many, 1);  // the pages both cases then reuse
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeIndex(many, 2) / timeIndex(few, 2));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarDayIndexRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

// A WeekAgenda of the week of 15 March 2024 with n timed events of 30 to
// 120 minutes spread over its days and hours, so many overlap.
void fillWeek(KestovaVuvOzodorav& calendar, int n) {
  calendar.Width(1000);
  calendar.Height(800);
  calendar.FirstDayOfWeek(1);
  calendar.ViewMode(KestovaVuvOzodorav::CalendarViews::WeekAgenda);
  calendar.DisplayDate(at(2024, 3, 15, 10));
  calendar.TimeMarkerVisible(false);
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < n; ++i) {
    const int minute = (i * 37) % (23 * 60);
    const auto start = at(2024, 3, 10 + i % 7)->AddInterval(fw::DateInterval(0, 0, 0, 0, minute));
    const auto end = start->AddInterval(fw::DateInterval(0, 0, 0, 0, 30 + (i * 13) % 91));
    events.push_back(fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("event %1").arg(i), "", start, end));
  }
  calendar.AddEvents(events);
}

double timePaint(KestovaVuvOzodorav& calendar, fw::Graphics& g, int paints) {
  const double start = ThreadSeconds();
  for (int i = 0; i < paints; ++i) KestovaVuvOzodoravTestAccess::Paint(calendar, g);
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarWeekAgendaPaintRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillWeek(many, 2000);
  fillWeek(few, 200);
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  timePaint(many, g, 1);  // the pages both cases then reuse
  if (KestovaVuvOzodoravTestAccess::Rendered(many) != 2000) state.SkipWithError("events not rendered");
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timePaint(many, g, 1) / timePaint(few, g, 1));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarWeekAgendaPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

double timeHover(KestovaVuvOzodorav& calendar) {
  const double start = ThreadSeconds();
  for (int i = 0; i < 200; ++i)
    KestovaVuvOzodoravTestAccess::Hover(calendar, 60 + (i * 47) % 930, 150 + (i * 31) % 640);
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarHoverRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillWeek(many, 2000);
  fillWeek(few, 200);
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  // Painted once: the hit lists are the paint's.
  timePaint(many, g, 1);
  timePaint(few, g, 1);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeHover(many) / timeHover(few));
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarHoverRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

// The Month of 15 March 2024 with n events of an hour spread over its days.
void fillMonth(KestovaVuvOzodorav& calendar, int n) {
  calendar.Width(1000);
  calendar.Height(800);
  calendar.FirstDayOfWeek(1);
  calendar.DisplayDate(at(2024, 3, 15, 10));
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < n; ++i) {
    const auto start = at(2024, 3, 1 + i % 31, 8 + (i * 7) % 10);
    events.push_back(fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("event %1").arg(i), "", start,
                                                      start->AddInterval(fw::DateInterval(0, 0, 0, 1))));
  }
  calendar.AddEvents(events);
}

double timeWheelTicks(KestovaVuvOzodorav& calendar, fw::Graphics& g, int ticks) {
  const double start = ThreadSeconds();
  for (int i = 0; i < ticks; ++i) {
    KestovaVuvOzodoravTestAccess::WheelTick(calendar, i % 2 == 0);
    KestovaVuvOzodoravTestAccess::Paint(calendar, g);
  }
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarWheelTickRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillMonth(many, 2000);
  fillMonth(few, 200);
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  timePaint(many, g, 1);  // rendered once: a tick only lays out again
  timePaint(few, g, 1);
  if (KestovaVuvOzodoravTestAccess::Rendered(many) != 2000) state.SkipWithError("events not rendered");
  const double offset = KestovaVuvOzodoravTestAccess::MonthScroll(many);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeWheelTicks(many, g, 10) / timeWheelTicks(few, g, 10));
  if (std::abs(KestovaVuvOzodoravTestAccess::MonthScroll(many) - offset) > 400)
    state.SkipWithError("the strip drifted");
  state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_CalendarWheelTickRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

// A Month bounded from the given year's first day to 9999-12-31 or to the
// end of 2024, scrolled so that the week of 4 March 2024 is its top row,
// with 200 events of an hour in March 2024.
void fillBounded(KestovaVuvOzodorav& calendar, int firstYear, bool toTheLastYear) {
  calendar.Width(1000);
  calendar.Height(800);
  calendar.FirstDayOfWeek(2);
  calendar.DisplayDate(at(2024, 3, 15, 10));
  calendar.DisplayDateMinimum(at(firstYear, 1, 1));
  calendar.DisplayDateMaximum(toTheLastYear ? at(9999, 12, 31) : at(2024, 12, 31));
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < 200; ++i) {
    const auto start = at(2024, 3, 1 + i % 31, 8 + (i * 7) % 10);
    events.push_back(fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("event %1").arg(i), "", start,
                                                      start->AddInterval(fw::DateInterval(0, 0, 0, 1))));
  }
  calendar.AddEvents(events);
  const QDate first(firstYear, 1, 1);
  const QDate firstCell = first.addDays(1 - first.dayOfWeek());  // weeks from Monday
  const double weeks = double(firstCell.daysTo(QDate(2024, 3, 4)) / 7);
  KestovaVuvOzodoravTestAccess::MonthScroll(calendar, weeks * calendar.MonthDayHeight());
}

double timeStalePaint(KestovaVuvOzodorav& calendar, fw::Graphics& g, int paints) {
  const double start = ThreadSeconds();
  for (int i = 0; i < paints; ++i) {
    KestovaVuvOzodoravTestAccess::Stale(calendar);
    KestovaVuvOzodoravTestAccess::Paint(calendar, g);
  }
  return ThreadSeconds() - start;
}

double timePress(KestovaVuvOzodorav& calendar, int presses) {
  const double start = ThreadSeconds();
  for (int i = 0; i < presses; ++i) KestovaVuvOzodoravTestAccess::Press(calendar, 100 + (i * 131) % 800, 300);
  return ThreadSeconds() - start;
}

// Both calendars painted once (the pages both cases then reuse), then the
// median over the rounds of time (long bounds) over time (one year).
template <class Time>
void boundsRatio(benchmark::State& state, Time time) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillBounded(many, 1, true);
  fillBounded(few, 2024, false);
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  timeStalePaint(many, g, 1);
  timeStalePaint(few, g, 1);
  if (KestovaVuvOzodoravTestAccess::Rendered(many) != 200 || KestovaVuvOzodoravTestAccess::Rendered(few) != 200)
    state.SkipWithError("events not rendered");
  if (KestovaVuvOzodoravTestAccess::Cells(many) != KestovaVuvOzodoravTestAccess::Cells(few))
    state.SkipWithError("the views differ");
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(time(many, g) / time(few, g));
  state.counters["ratio"] = Median(ratios);
}

}  // namespace

static void BM_CalendarMonthBoundsPaintRatio(benchmark::State& state) {
  boundsRatio(state, [](KestovaVuvOzodorav& c, fw::Graphics& g) { return timeStalePaint(c, g, 3); });
}
BENCHMARK(BM_CalendarMonthBoundsPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

// Painted once: the presses lay out again.
static void BM_CalendarMonthBoundsPressRatio(benchmark::State& state) {
  boundsRatio(state, [](KestovaVuvOzodorav& c, fw::Graphics&) { return timePress(c, 20); });
}
BENCHMARK(BM_CalendarMonthBoundsPressRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

// A 1000 x 800 calendar in the view, showing the date.
void frame(KestovaVuvOzodorav& calendar, KestovaVuvOzodorav::CalendarViews view, const fw::Ref<fw::DateTime>& shown) {
  calendar.Width(1000);
  calendar.Height(800);
  calendar.ViewMode(view);
  calendar.DisplayDate(shown);
}

// A YearList of 2024 holding n one-day all-day events spread over the year.
void fillYearOfDays(KestovaVuvOzodorav& calendar, int n) {
  frame(calendar, KestovaVuvOzodorav::CalendarViews::YearList, at(2024, 6, 15));
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < n; ++i) {
    const auto start = at(2024, 1, 1)->AddInterval(fw::DateInterval(0, 0, int(int64_t(i) * 366 / n)));
    auto e = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("day %1").arg(i), "", start,
                                              start->AddInterval(fw::DateInterval(0, 0, 1)));
    e->AllDay(true);
    events.push_back(e);
  }
  calendar.AddEvents(events);
}

// A MonthList of March 2024 with n events of an hour spread over its days.
void fillMonthList(KestovaVuvOzodorav& calendar, int n) {
  fillMonth(calendar, n);
  calendar.ViewMode(KestovaVuvOzodorav::CalendarViews::MonthList);
}

// A MonthList of March 2024 holding one daily all-day series from 1996
// whose occurrences last 12,000 days (as a hostile file may hold): every
// occurrence the walk gives (at most 10,000) lies under each of the
// month's 31 days.
void fillHostileMonthList(KestovaVuvOzodorav& calendar) {
  frame(calendar, KestovaVuvOzodorav::CalendarViews::MonthList, at(2024, 3, 15));
  const auto start = at(1996, 1, 1);
  auto series = fw::New<KestovaVuvOzodoravEvent>("long", "", start, start->AddInterval(fw::DateInterval(0, 0, 12000)));
  series->AllDay(true);
  series->RecurrenceFrequency(Frequency::Daily);
  calendar.AddEvent(series);
}

// The median over the rounds of a paint with the events and rows made
// anew, many over few; the larger case's median time in milliseconds too.
void listPaintRatio(benchmark::State& state, KestovaVuvOzodorav& many, KestovaVuvOzodorav& few, size_t rendered) {
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  timeStalePaint(many, g, 1);  // the pages both cases then reuse
  timeStalePaint(few, g, 1);
  if (KestovaVuvOzodoravTestAccess::Rendered(many) != rendered) state.SkipWithError("events not rendered");
  std::vector<double> ratios, times;
  for (auto _ : state) {
    const double t = timeStalePaint(many, g, 1);
    times.push_back(t * 1000);
    ratios.push_back(t / timeStalePaint(few, g, 1));
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["many_ms"] = Median(times);
}

}  // namespace

static void BM_CalendarYearListPaintRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillYearOfDays(many, 4000);
  fillYearOfDays(few, 400);
  listPaintRatio(state, many, few, 4000);
}
BENCHMARK(BM_CalendarYearListPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

static void BM_CalendarHostileMonthListPaintRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillHostileMonthList(many);
  fillMonthList(few, 400);
  listPaintRatio(state, many, few, 10000);
}
BENCHMARK(BM_CalendarHostileMonthListPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// One Print of the calendar's view into the file; its seconds, or a
// negative number when no PDF was written.
double timePrint(KestovaVuvOzodorav& calendar, const QString& path) {
  QFile::remove(path);
  const double start = ThreadSeconds();
  calendar.Print(calendar.ViewMode());
  const double seconds = ThreadSeconds() - start;
  return QFileInfo(path).size() > 0 ? seconds : -1;
}

}  // namespace

static void BM_CalendarListPrintRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillYearOfDays(many, 100000);
  fillYearOfDays(few, 10000);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  auto previous = fw::PrinterSetup::DialogAnswerer().Replace([&] { return fw::New<fw::FolderItem>(path); });
  std::vector<double> ratios, times;
  for (auto _ : state) {
    const double t = timePrint(many, path), f = timePrint(few, path);
    if (t < 0 || f < 0) {
      state.SkipWithError("nothing was printed");
      break;
    }
    times.push_back(t * 1000);
    ratios.push_back(t / f);
  }
  fw::PrinterSetup::DialogAnswerer().Replace(std::move(previous));
  state.counters["ratio"] = Median(ratios);
  state.counters["many_ms"] = Median(times);
}
BENCHMARK(BM_CalendarListPrintRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// A YearList of 2024 holding `series` weekly series of long occurrences and
// one daily series of one-hour events.
void fillLongOccurrences(KestovaVuvOzodorav& calendar, int series) {
  calendar.ViewMode(KestovaVuvOzodorav::CalendarViews::YearList);
  calendar.DisplayDate(at(2024, 6, 15));
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < series; ++i) {
    const auto start = at(2024, 1, 1, 8 + i % 10)->AddInterval(fw::DateInterval(0, 0, i % 7));
    auto e = fw::New<KestovaVuvOzodoravEvent>("long", "", start, start->AddInterval(fw::DateInterval(0, 0, 20 + 3 * i)));
    e->RecurrenceFrequency(Frequency::Weekly);
    events.push_back(e);
  }
  auto daily = fw::New<KestovaVuvOzodoravEvent>("daily", "", at(2024, 1, 1, 12), at(2024, 1, 1, 13));
  daily->RecurrenceFrequency(Frequency::Daily);
  events.push_back(daily);
  calendar.AddEvents(events);
  KestovaVuvOzodoravTestAccess::Render(calendar);
}

}  // namespace

static void BM_CalendarLongOccurrencesIndexRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillLongOccurrences(many, 64);
  fillLongOccurrences(few, 8);
  timeIndex(many, 1);
  std::vector<double> ratios;
  for (auto _ : state) ratios.push_back(timeIndex(many, 2) / timeIndex(few, 2));
  state.counters["ratio"] = Median(ratios);
  state.counters["occurrences"] = double(KestovaVuvOzodoravTestAccess::Rendered(many));
  state.counters["spans"] = double(KestovaVuvOzodoravTestAccess::StoredSpans(many));
}
BENCHMARK(BM_CalendarLongOccurrencesIndexRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// A 1000 x 800 month of 15 March 2024: the frame of the hostile grids.
void showHostileMonthFrame(KestovaVuvOzodorav& calendar) {
  calendar.Width(1000);
  calendar.Height(800);
  calendar.FirstDayOfWeek(1);
  calendar.DisplayDate(at(2024, 3, 15));
}

// The Month of 15 March 2024 holding the first `series` of the hostile
// document's four series.
void fillHostileMonth(KestovaVuvOzodorav& calendar, int series) {
  showHostileMonthFrame(calendar);
  calendar.FromJSON(fw::New<fw::JSONItem>(QString::fromUtf8(calendartest::kHostileCalendarJson)), false);
  while (calendar.LastEventIndex() >= series) calendar.RemoveEventAt(calendar.LastEventIndex(), true);
}

}  // namespace

static void BM_CalendarHostileMonthPaintRatio(benchmark::State& state) {
  keepFreedMemory();
  KestovaVuvOzodorav many, few;
  fillHostileMonth(many, 4);
  fillHostileMonth(few, 1);
  listPaintRatio(state, many, few, 38038);
}
BENCHMARK(BM_CalendarHostileMonthPaintRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// The Month of 15 March 2024 holding `series` daily all-day series of the
// hostile document's kind: begun from the year 1000 on, each occurrence
// lasting 5,000 years, so each series gives the 10,000 occurrences its walk
// allows, every one on every day of the strip.
void fillHostileSeries(KestovaVuvOzodorav& calendar, int series) {
  showHostileMonthFrame(calendar);
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < series; ++i) {
    const auto start = at(1000 + 15 * i, 1 + i % 12, 1);
    auto e = fw::New<KestovaVuvOzodoravEvent>("long", "", start, start->AddInterval(fw::DateInterval(5000)));
    e->AllDay(true);
    e->RecurrenceFrequency(Frequency::Daily);
    events.push_back(e);
  }
  calendar.AddEvents(events);
}

// A paint as the old one was: the paint's own, then the second lookup of
// each drawn cell's events.
double timeOldPaint(KestovaVuvOzodorav& calendar, fw::Graphics& g) {
  const double start = ThreadSeconds();
  KestovaVuvOzodoravTestAccess::Paint(calendar, g);
  KestovaVuvOzodoravTestAccess::OldPaintLookups(calendar);
  return ThreadSeconds() - start;
}

}  // namespace

namespace {

// TZ unset while it lives, then put back as it was.
class ZoneOfTheSystem {
 public:
  ZoneOfTheSystem() {
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    unsetenv("TZ");
    tzset();
  }
  ~ZoneOfTheSystem() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    tzset();
  }
  ZoneOfTheSystem(const ZoneOfTheSystem&) = delete;
  ZoneOfTheSystem& operator=(const ZoneOfTheSystem&) = delete;

 private:
  std::optional<std::string> previous_;
};

void hostileMonthLookup(benchmark::State& state) {
  keepFreedMemory();
  const int series = int(state.range(0));
  KestovaVuvOzodorav calendar;
  fillHostileSeries(calendar, series);
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  timeStalePaint(calendar, g, 1);  // rendered and indexed once, the pages made
  if (KestovaVuvOzodoravTestAccess::Rendered(calendar) != size_t(series) * 10000)
    state.SkipWithError("occurrences not rendered");
  std::vector<double> ratios, olds, news;
  for (auto _ : state) {
    const double old = timeOldPaint(calendar, g);
    const double now = timePaint(calendar, g, 1);
    olds.push_back(old * 1000);
    news.push_back(now * 1000);
    ratios.push_back(old / now);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["old_ms"] = Median(olds);
  state.counters["new_ms"] = Median(news);
  state.counters["occurrences"] = double(KestovaVuvOzodoravTestAccess::Rendered(calendar));
}

}  // namespace

static void BM_CalendarHostileMonthLookupRatio(benchmark::State& state) { hostileMonthLookup(state); }
BENCHMARK(BM_CalendarHostileMonthLookupRatio)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CalendarHostileMonthLookupZoneFileRatio(benchmark::State& state) {
  const ZoneOfTheSystem zone;
  hostileMonthLookup(state);
}
BENCHMARK(BM_CalendarHostileMonthLookupZoneFileRatio)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// One daily series from 1 January 2000 with its first `exclusions` days
// excluded, one EXDATE line each, then `events` one-off events of an hour
// on the days after; every time in the zone the parameter names (";TZID=..."),
// or floating where it is empty.
QString zonedFile(const QString& parameter, int exclusions, int events) {
  const auto stamp = [](const fw::Ref<fw::DateTime>& d) {
    return QStringLiteral("%1%2%3T%4%5%6")
        .arg(d->Year(), 4, 10, QLatin1Char('0'))
        .arg(d->Month(), 2, 10, QLatin1Char('0'))
        .arg(d->Day(), 2, 10, QLatin1Char('0'))
        .arg(d->Hour(), 2, 10, QLatin1Char('0'))
        .arg(d->Minute(), 2, 10, QLatin1Char('0'))
        .arg(0, 2, 10, QLatin1Char('0'));
  };
  const auto first = at(2000, 1, 1, 9);
  QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:series\r\n");
  text += QStringLiteral("DTSTART%1:%2\r\nDTEND%1:%3\r\nSUMMARY:series\r\nRRULE:FREQ=DAILY\r\n")
              .arg(parameter, stamp(first), stamp(at(2000, 1, 1, 10)));
  for (int i = 0; i < exclusions; ++i)
    text += QStringLiteral("EXDATE%1:%2\r\n").arg(parameter, stamp(first->AddInterval(fw::DateInterval(0, 0, i))));
  text += QStringLiteral("END:VEVENT\r\n");
  for (int i = 0; i < events; ++i) {
    const auto start = at(2006, 1, 1, 8 + i % 10)->AddInterval(fw::DateInterval(0, 0, i));
    text += QStringLiteral("BEGIN:VEVENT\r\nUID:one-%1\r\nDTSTART%2:%3\r\nDTEND%2:%4\r\nSUMMARY:one\r\nEND:VEVENT\r\n")
                .arg(QString::number(i), parameter, stamp(start), stamp(start->AddInterval(fw::DateInterval(0, 0, 0, 1))));
  }
  return text + QStringLiteral("END:VCALENDAR\r\n");
}

}  // namespace

static void BM_CalendarICalendarZoneNamesRatio(benchmark::State& state) {
  keepFreedMemory();
  const ZoneOfTheSystem zone;
  const int exclusions = 2000, events = 1000;
  const double values = 2 + exclusions + 2.0 * events;
  const QString zoned = zonedFile(QStringLiteral(";TZID=Europe/Berlin"), exclusions, events);
  const QString floating = zonedFile(QString(), exclusions, events);
  KestovaVuvOzodorav calendar;
  timeImport(calendar, zoned);  // the pages both cases then reuse
  if (calendar.LastEventIndex() != events) state.SkipWithError("events not read");
  std::vector<double> ratios, zonedTimes, floatingTimes, added;
  for (auto _ : state) {
    const double z = timeImport(calendar, zoned), f = timeImport(calendar, floating);
    ratios.push_back(z / f);
    zonedTimes.push_back(z / values * 1e6);
    floatingTimes.push_back(f / values * 1e6);
    added.push_back((z - f) / values * 1e6);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["zoned_us"] = Median(zonedTimes);
  state.counters["floating_us"] = Median(floatingTimes);
  state.counters["zone_us"] = Median(added);
}
BENCHMARK(BM_CalendarICalendarZoneNamesRatio)->Unit(benchmark::kMillisecond)->Iterations(7);

namespace {

// TZ naming the zone of the system's zone file, as a link to the zone
// database names it; the file's own path where it is no such link.
std::string systemZoneName() {
  char target[4096];
  const ssize_t n = readlink("/etc/localtime", target, sizeof target - 1);
  if (n > 0) {
    const std::string path(target, size_t(n));
    const std::string marker = "zoneinfo/";
    if (const size_t at = path.rfind(marker); at != std::string::npos) return path.substr(at + marker.size());
  }
  return ":/etc/localtime";
}

// The system's zone file hidden from this thread and shown again. The
// thread takes a private view of the mounts (the other threads keep the
// machine's), where an empty file system mounted over the folder that
// /etc/localtime links into leaves the link leading nowhere. Usable only
// where the file is such a link and the process may mount (root).
class ZoneFileHiding {
 public:
  ZoneFileHiding() {
    struct stat link {};
    if (lstat("/etc/localtime", &link) != 0 || !S_ISLNK(link.st_mode)) return;
    char* target = realpath("/etc/localtime", nullptr);
    if (!target) return;
    folder_ = target;
    std::free(target);
    folder_.erase(folder_.rfind('/'));
    if (folder_.empty() || folder_ == "/etc") return;
    usable_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }
  ~ZoneFileHiding() { Show(); }
  ZoneFileHiding(const ZoneFileHiding&) = delete;
  ZoneFileHiding& operator=(const ZoneFileHiding&) = delete;

  bool Usable() const { return usable_; }
  bool Hide() {
    if (!usable_ || hidden_) return hidden_;
    hidden_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4k") == 0;
    return hidden_;
  }
  void Show() {
    if (hidden_ && umount2(folder_.c_str(), MNT_DETACH) == 0) hidden_ = false;
  }

 private:
  std::string folder_;
  bool usable_ = false, hidden_ = false;
};

enum class ZoneWay { Set, File, Missing };

// The zone as the way has it; the program looks at the zone file at once.
void useZone(ZoneWay way, const std::string& name, ZoneFileHiding& hiding) {
  if (way == ZoneWay::Missing) hiding.Hide();
  else hiding.Show();
  if (way == ZoneWay::Set) setenv("TZ", name.c_str(), 1);
  else unsetenv("TZ");
  fw::LocalZoneRules::ZoneFile("/etc/localtime");
}

// A MonthList of March 2024 holding `series` daily all-day series of
// year-long occurrences, begun in other years and months: each of the
// month's days lists about 366 occurrences of each series.
void fillLongSeriesList(KestovaVuvOzodorav& calendar, int series) {
  frame(calendar, KestovaVuvOzodorav::CalendarViews::MonthList, at(2024, 3, 15));
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < series; ++i) {
    const auto start = at(1990 + i, 1 + i % 12, 1 + i);
    auto e = fw::New<KestovaVuvOzodoravEvent>("long", "", start, start->AddInterval(fw::DateInterval(1)));
    e->AllDay(true);
    e->RecurrenceFrequency(Frequency::Daily);
    events.push_back(e);
  }
  calendar.AddEvents(events);
}

}  // namespace

static void BM_CalendarZonePaint(benchmark::State& state) {
  keepFreedMemory();
  const bool first = state.range(0) < 2, list = state.range(0) % 2 == 1;
  const std::string name = systemZoneName();
  const char* outer = std::getenv("TZ");
  const std::optional<std::string> previous = outer ? std::optional<std::string>(outer) : std::nullopt;
  const auto picture = fw::New<fw::Picture>(1000, 800);
  fw::Graphics& g = picture->Graphics();
  ZoneFileHiding hiding;
  const int ways = hiding.Usable() ? 3 : 2;
  std::vector<double> times[3], fileRatios, missingRatios;
  {
    KestovaVuvOzodorav calendar;
    useZone(ZoneWay::Set, name, hiding);
    if (list) fillLongSeriesList(calendar, 16);
    else fillHostileMonth(calendar, 4);
    timeStalePaint(calendar, g, 1);  // the pages every way then reuses
    if (!list && KestovaVuvOzodoravTestAccess::Rendered(calendar) != 38038) state.SkipWithError("events not rendered");
    int rounds = 0;
    for (auto _ : state) {
      double round[3] = {0, 0, 0};
      // Each round begins with another way: the paints after the last
      // round's way are a little slower, whichever it is.
      for (int k = 0; k < ways; ++k) {
        const int w = (rounds + k) % ways;
        // Another way's rules: what the program kept of the zone is
        // dropped, so the next paint reads every offset anew.
        useZone(ZoneWay(w), name, hiding);
        if (!first) timeStalePaint(calendar, g, 1);
        round[w] = timeStalePaint(calendar, g, 1);
        times[w].push_back(round[w] * 1000);
      }
      fileRatios.push_back(round[1] / round[0]);
      if (ways == 3) missingRatios.push_back(round[2] / round[0]);
      ++rounds;
    }
  }
  hiding.Show();
  fw::LocalZoneRules::ZoneFile("/etc/localtime");
  if (previous) setenv("TZ", previous->c_str(), 1);
  else unsetenv("TZ");
  tzset();
  state.counters["file_ratio"] = Median(fileRatios);
  state.counters["set_ms"] = Median(times[0]);
  state.counters["file_ms"] = Median(times[1]);
  if (ways == 3) {
    state.counters["missing_ratio"] = Median(missingRatios);
    state.counters["missing_ms"] = Median(times[2]);
  }
}
BENCHMARK(BM_CalendarZonePaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(6);

namespace {

// 100 timed series from a midnight to the next, from 2027 on, in turn
// weekly (on the start's weekday), monthly and yearly, on weekdays and
// days of the month no change of Berlin's clocks falls on, so that every
// slot keeps whole days and the check looks as far as it looks; with
// `untilAYearOn`, each ends a year after its start.
void fillMidnightSeries(KestovaVuvOzodorav& calendar, bool untilAYearOn) {
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < 100; ++i) {
    // Mondays to Fridays of January to June, on days 1 to 22 of the month.
    QDate day(2027, 1 + i % 6, 1 + i % 20);
    if (day.dayOfWeek() >= 6) day = day.addDays(8 - day.dayOfWeek());
    const auto start = at(day.year(), day.month(), day.day());
    auto e = fw::New<KestovaVuvOzodoravEvent>("midnight", "", start, start->AddInterval(fw::DateInterval(0, 0, 1)));
    e->RecurrenceFrequency(i % 3 == 0 ? Frequency::Weekly : i % 3 == 1 ? Frequency::Monthly : Frequency::Yearly);
    if (untilAYearOn) e->RecurrenceEndDateTime(start->AddInterval(fw::DateInterval(1)));
    events.push_back(e);
  }
  calendar.AddEvents(events);
}

double timeSave(const KestovaVuvOzodorav& calendar, QString& text) {
  const double start = ThreadSeconds();
  text = calendar.ToICS();
  return ThreadSeconds() - start;
}

}  // namespace

static void BM_CalendarICalendarEndlessSeriesRatio(benchmark::State& state) {
  keepFreedMemory();
  const char* outer = std::getenv("TZ");
  const std::optional<std::string> previous = outer ? std::optional<std::string>(outer) : std::nullopt;
  if (state.range(0) == 1) setenv("TZ", "Europe/Berlin", 1);
  {
    KestovaVuvOzodorav endless, yearLong;
    fillMidnightSeries(endless, false);
    fillMidnightSeries(yearLong, true);
    QString endlessText, yearText;
    // The zone's changes, which both cases then reuse.
    const double first = timeSave(endless, endlessText);
    timeSave(yearLong, yearText);
    // Every series is whole days in both.
    if (endlessText.count(QStringLiteral("DTSTART;VALUE=DATE:")) != 100 ||
        yearText.count(QStringLiteral("DTSTART;VALUE=DATE:")) != 100)
      state.SkipWithError("a series is not written as whole days");
    std::vector<double> ratios, endlessMs, yearMs;
    for (auto _ : state) {
      const double many = timeSave(endless, endlessText), one = timeSave(yearLong, yearText);
      ratios.push_back(many / one);
      endlessMs.push_back(many * 1000);
      yearMs.push_back(one * 1000);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["endless_ms"] = Median(endlessMs);
    state.counters["year_ms"] = Median(yearMs);
    state.counters["first_ms"] = first * 1000;
  }
  if (previous) setenv("TZ", previous->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}
BENCHMARK(BM_CalendarICalendarEndlessSeriesRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);

namespace {

// 100 yearly series from 12 April of `year` at midnight to the next,
// without end: birthdays.
void fillBirthdays(KestovaVuvOzodorav& calendar, int year) {
  std::vector<fw::Ref<KestovaVuvOzodoravEvent>> events;
  for (int i = 0; i < 100; ++i) {
    const auto start = at(year, 4, 12);
    auto e = fw::New<KestovaVuvOzodoravEvent>("birthday", "", start, start->AddInterval(fw::DateInterval(0, 0, 1)));
    e->RecurrenceFrequency(Frequency::Yearly);
    events.push_back(e);
  }
  calendar.AddEvents(events);
}

}  // namespace

static void BM_CalendarICalendarBirthdayAgeRatio(benchmark::State& state) {
  keepFreedMemory();
  const char* outer = std::getenv("TZ");
  const std::optional<std::string> previous = outer ? std::optional<std::string>(outer) : std::nullopt;
  setenv("TZ", state.range(0) == 0 ? "UTC" : "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  {
    KestovaVuvOzodorav early, late;
    fillBirthdays(early, 1965);
    fillBirthdays(late, 1975);
    QString earlyText, lateText;
    // Every round's saves hold each series as whole days from its own start.
    const auto whole = [&] {
      return earlyText.count(QStringLiteral("DTSTART;VALUE=DATE:19650412")) == 100 &&
             lateText.count(QStringLiteral("DTSTART;VALUE=DATE:19750412")) == 100;
    };
    // The zone's changes, which both cases then reuse.
    const double first = timeSave(late, lateText);
    timeSave(early, earlyText);
    if (!whole()) state.SkipWithError("a birthday is not written as whole days");
    std::vector<double> ratios, earlyMs, lateMs;
    for (auto _ : state) {
      const double before = timeSave(early, earlyText), after = timeSave(late, lateText);
      if (!whole()) {
        state.SkipWithError("a birthday is not written as whole days");
        break;
      }
      ratios.push_back(before / after);
      earlyMs.push_back(before * 1000);
      lateMs.push_back(after * 1000);
    }
    if (!ratios.empty()) {
      state.counters["ratio"] = Median(ratios);
      state.counters["from1965_ms"] = Median(earlyMs);
      state.counters["from1975_ms"] = Median(lateMs);
    }
    state.counters["first_ms"] = first * 1000;
  }
  if (previous) setenv("TZ", previous->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}
BENCHMARK(BM_CalendarICalendarBirthdayAgeRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);
