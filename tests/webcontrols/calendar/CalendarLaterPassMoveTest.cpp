// A one-off and a yearly series moved and resized in the real page around
// the hour the clocks repeat (New York, 7 November 2027, 01:00 to 02:00;
// Berlin, 31 October 2027, 02:00 to 03:00; Lord Howe Island, 4 April 2027,
// 01:30 to 02:00, half an hour): within its later pass, from it into the
// hour before and the next hour, and back. The page's clock knows no hour
// twice and goes on from where it holds an event: a move of ten minutes
// within the later pass stays there, a move back into the repeated hour
// from the next hour lands in the later pass, one from the hour before in
// the first; an end at its start's wall time says no pass, so it is that
// wall time's first, before the start: refused, and the page goes back to
// what the calendar holds. Drags and resizes with the mouse where the page
// lets the pointer go, the library's own resize otherwise. The series ends
// on the next year's day of the repeat, so its one occurrence is on the day
// of the repeat, and its start and end lie a whole number of days apart as
// long as its occurrence lasts. The page's own process keeps the zone it
// started in, and each move is made both with a page in the events' zone,
// whose clock then repeats the hour too (a desktop user's), and with a page
// elsewhere; a case whose page zone this program's page does not run in is
// run by a copy of the program that starts its page there.

#include "tests/support/LocalZone.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarLaterPassZones.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QDateTime>
#include <QPointF>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;

namespace laterpassmove {

using Zone = calendartest::LaterPassZone;

// The events' zone and the zone the page's process runs in: the events'
// own, or another (Berlin's repeat comes a week before New York's).
struct Zones {
  const Zone* events;
  const char* page;
  const char* pageName;
};

const Zone& kNewYork = calendartest::kLaterPassZones[0];
const Zone& kBerlin = calendartest::kLaterPassZones[1];
const Zone& kLordHowe = calendartest::kLaterPassZones[2];

const Zones kZones[] = {
    {&kNewYork, "America/New_York", "NewYork"},     {&kNewYork, "Europe/Berlin", "Berlin"},
    {&kBerlin, "Europe/Berlin", "Berlin"},          {&kBerlin, "America/New_York", "NewYork"},
    {&kLordHowe, "Australia/Lord_Howe", "LordHowe"}, {&kLordHowe, "Europe/Berlin", "Berlin"},
};

// Set in a copy of the program run for one page zone: the zone its first
// page is made in.
const char* const kPageZoneVariable = "KESTOVA_TEST_PAGE_ZONE";

// Where a time lies: minutes from the moment the later pass begins, plus
// `passes` times the length of the repeated stretch (-1: the hour before
// it and the first pass, 1: the next hour).
struct At {
  int minutes;
  int passes;
};

struct Move {
  const char* name;
  bool resized;   // else dropped
  bool byMouse;   // else the library's own resize to the start's wall time
  At from, to;    // the event held (a series' end a year on)
  int minutes;    // how far the page moves the start (a drop) or the end (a resize)
  int byPasses;   // plus that many times the repeated stretch
  bool changed;   // else refused
  At start, end;  // what the calendar then holds
};

const Move kMoves[] = {
    {"DropWithinTheLaterPass", false, true, {5, 0}, {15, 0}, 10, 0, true, {15, 0}, {25, 0}},
    {"DropIntoTheHourBefore", false, true, {5, 0}, {15, 0}, -10, 0, true, {-5, -1}, {5, -1}},
    {"DropIntoTheNextHour", false, true, {5, 0}, {15, 0}, 0, 1, true, {5, 1}, {15, 1}},
    {"DropBackFromTheNextHour", false, true, {5, 1}, {15, 1}, 0, -1, true, {5, 0}, {15, 0}},
    {"DropBackFromTheHourBefore", false, true, {-5, -1}, {5, -1}, 10, 0, true, {5, -1}, {15, -1}},
    {"DropFromTheFirstPassIntoTheNextHour", false, true, {5, -1}, {15, -1}, 0, 1, true, {5, 1}, {15, 1}},
    {"ResizeWithinTheLaterPass", true, true, {5, 0}, {15, 0}, 10, 0, true, {5, 0}, {25, 0}},
    {"ResizeIntoTheNextHour", true, true, {5, 0}, {15, 0}, 0, 1, true, {5, 0}, {15, 1}},
    {"ResizeBackFromTheNextHour", true, true, {5, 0}, {15, 1}, 0, -1, true, {5, 0}, {15, 0}},
    {"ResizeToItsStart", true, false, {5, 0}, {15, 0}, -10, 0, false, {5, 0}, {15, 0}},
};

struct Kind {
  const char* name;
  bool series;
};

const Kind kKinds[] = {{"OneOff", false}, {"Series", true}};

std::ostream& operator<<(std::ostream& out, const Move& m) { return out << m.name; }
std::ostream& operator<<(std::ostream& out, const Kind& k) { return out << k.name; }
std::ostream& operator<<(std::ostream& out, const Zones& z) { return out << z.events->name << "_PageIn" << z.pageName; }

using Case = std::tuple<Zones, Kind, Move>;

// The copy of the program for a page zone, run once for all its cases: the
// cases whose page runs there. The longest copy (forty cases, the page in
// New York) takes about 80 s on a loaded machine and four minutes under a
// faked clock (libfaketime): its limit is twelve minutes, three within the
// test runner's own limit for the whole program, so that a copy that never
// ends is said to be one, with what it wrote.
const kestova::test::ProgramRun& runWithPageIn(const Zones& z) {
  static std::map<std::string, kestova::test::ProgramRun> runs;
  auto [at, added] = runs.try_emplace(z.pageName);
  if (!added) return at->second;
  kestova::test::RunOptions options;
  options.environment.insert(QLatin1String(kPageZoneVariable), QLatin1String(z.page));
  options.mergeErrors = true;
  options.seconds = 720;
  at->second = kestova::test::RunCopy(
      {QStringLiteral("--gtest_color=no"),
       QStringLiteral("--gtest_filter=Moves/CalendarLaterPassMove.*/*_PageIn%1_*").arg(QLatin1String(z.pageName))},
      options);
  // How the copy ended, once, in the case that ran it: a crash at the end,
  // or a copy stopped at its limit, with the end of what it wrote.
  EXPECT_TRUE(at->second.EndedWell()) << "the copy with the page in " << z.page;
  return at->second;
}

class CalendarLaterPassMove : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<Case> {
 protected:
  const Zone& zone() const { return *std::get<0>(GetParam()).events; }
  QString text(const QString& script) { return Eval(script).StringValue(); }
  double number(const QString& script) { return Eval(script).DoubleValue(); }
  int minutes(const At& at) const { return at.minutes + at.passes * zone().pass; }
  // The moment of `at`, this year or a year on.
  fw::Ref<fw::DateTime> moment(const At& at, bool nextYear = false) const {
    const QDateTime t = QDateTime::fromString(QLatin1String(nextYear ? zone().nextYear : zone().laterPass), Qt::ISODate);
    return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch() + int64_t(minutes(at)) * 60000);
  }
  // Minutes from the moment the later pass begins, this year or a year on.
  double held(const fw::Ref<fw::DateTime>& d, bool nextYear = false) const {
    return (d->MillisecondsFrom1970() - moment({0, 0}, nextYear)->MillisecondsFrom1970()) / 60000.0;
  }
  // "YYYY-MM-DD HH:mm" of `at` on the page, on the day: before the later
  // pass the wall clock reads a stretch later than the moments go.
  QString wall(const At& at) const {
    const int shown = minutes(at) < 0 ? minutes(at) + zone().pass : minutes(at);
    const QDateTime t(QDate::fromString(QLatin1String(zone().day), Qt::ISODate),
                      QTime::fromString(QLatin1String(zone().slot), QStringLiteral("HH:mm")), Qt::UTC);
    return t.addSecs(int64_t(shown) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
  QString shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id))).join(QLatin1Char(' '));
  }
  // The middle of the box of the first element the selector finds, at a
  // quarter of its height from the top with `upper`.
  QPointF point(const QString& selector, bool upper = false) {
    const QStringList r = text(QStringLiteral("(function() { var r = $('%1')[0].getBoundingClientRect();"
                                              " return [r.left + r.width / 2, r.top + r.height * %2].join(','); })();")
                                   .arg(selector, upper ? QStringLiteral("0.25") : QStringLiteral("0.5")))
                              .split(QLatin1Char(','));
    return r.size() == 2 ? QPointF(r[0].toDouble(), r[1].toDouble()) : QPointF();
  }
  void drag(QPointF from, int rows) {
    QWidget* view = Control();
    const QPointF to = from + QPointF(0, rows * number(QStringLiteral("$('.fc-slats tr').first().outerHeight();")));
    realinput::Move(view, from);
    realinput::Press(view, from);
    realinput::MoveInSteps(view, from, to);
    realinput::Release(view, to);
  }
};

TEST_P(CalendarLaterPassMove, TakesTheTimesInThePassTheMoveMeans) {
  const Zone& z = zone();
  const Zones& zones = std::get<0>(GetParam());
  const bool series = std::get<1>(GetParam()).series;
  const Move& m = std::get<2>(GetParam());
  // The page first, so that a page process it starts keeps the program's
  // zone, as the other tests of the program expect; in the program's copy
  // for a page zone, which runs these cases alone, it starts there.
  const QByteArray copyZone = qgetenv(kPageZoneVariable);
  std::optional<kestova::test::LocalZoneScope> pageZone;
  if (!copyZone.isEmpty()) pageZone.emplace(copyZone.constData());
  auto* calendar = Add<TestCalendar>(900, 700);
  WaitReady();
  pageZone.reset();
  const QString runsIn = text(QStringLiteral("Intl.DateTimeFormat().resolvedOptions().timeZone;"));
  if (runsIn != QLatin1String(zones.page)) {
    ASSERT_TRUE(copyZone.isEmpty()) << "the page runs in " << runsIn.toStdString();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
    const kestova::test::ProgramRun& copy = runWithPageIn(zones);
    const QString& output = copy.output;
    const qsizetype from = output.indexOf(QStringLiteral("[ RUN      ] ") + name + QLatin1Char('\n'));
    const qsizetype passed = output.indexOf(QStringLiteral("[       OK ] ") + name + QLatin1Char(' '));
    if (from < 0) {
      ADD_FAILURE() << "not run by the copy with the page in " << zones.page << ", which "
                    << copy.HowItEnded().toStdString();
      return;
    }
    EXPECT_TRUE(passed > from) << "with the page in " << zones.page << ":\n" << output.mid(from, 6000).toStdString();
    return;
  }
  const kestova::test::LocalZoneScope pinned(z.zone);
  StartDrawn(*calendar);
  // The day in ten-minute rows, the hour before the repeated slot in view.
  ASSERT_TRUE(page.Show(calendartest::TenMinuteDay(z.day, z.slot, 100))) << "the day is not shown";

  const auto event =
      series ? fw::New<Event>(QStringLiteral("Yearly"), moment(m.from), moment(m.to, true),
                              Event::RepeatFrequencies::Yearly, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                              fw::Color::RGB(7, 8, 9))
             : fw::New<Event>(QStringLiteral("Once"), moment(m.from), moment(m.to));
  calendar->AddEvent(event);
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const QString before = wall(m.from) + QLatin1Char('/') + wall(m.to);
  ASSERT_TRUE(WaitUntil(
      [&] { return shown(event->id_) == before && number(QStringLiteral("$('.fc-time-grid-event').height();")) > 0; }))
      << shown(event->id_).toStdString();

  calendar->messages.clear();
  const int by = m.minutes + m.byPasses * z.pass;
  const QString message = m.resized ? QStringLiteral("eventResize") : QStringLiteral("eventDrop");
  if (!m.byMouse) {
    // The library's own end of a resize to the start's wall time: its
    // pointer drag would stop a row after the start.
    Eval(calendarpage::ResizeScript(event->id_, by));
  } else if (m.resized) {
    // The pointer over the event shows its resizer, where a press takes it
    // (the pointer taken away beside the event, on the hours, and back while
    // the page has not shown it); dragged by the rows.
    const QPointF over = point(QStringLiteral(".fc-time-grid-event"));
    ASSERT_TRUE(HoverUntil([&] { return point(QStringLiteral(".fc-time-grid-event")); }, QPointF(10, over.y()),
                           [&] { return HitAtItsMiddle(QStringLiteral("$('.fc-time-grid-event .fc-resizer')[0]")); }))
        << "no resizer under the pointer";
    drag(point(QStringLiteral(".fc-time-grid-event .fc-resizer")), by / 10);
  } else {
    // Held in the first of its two rows, dragged by the rows.
    drag(point(QStringLiteral(".fc-time-grid-event"), true), by / 10);
  }
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(message); })) << "no move came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(calendar->messages.count(message), 1);

  EXPECT_EQ(changed, m.changed ? 1 : 0);
  EXPECT_EQ(held(event->StartDate()), minutes(m.start)) << event->StartDate()->SQLDateTime().toStdString();
  EXPECT_EQ(held(event->EndDate(), series), minutes(m.end)) << event->EndDate()->SQLDateTime().toStdString();
  if (series) {
    // Its occurrences last as long as the page draws them: the start and
    // the end, on the days of the repeat a year apart, lie whole days
    // apart and that much more.
    const int64_t day = 24 * 3600 * 1000;
    const int64_t lasts = (event->EndDate()->MillisecondsFrom1970() - event->StartDate()->MillisecondsFrom1970()) % day;
    EXPECT_EQ(lasts / 60000, minutes(m.end) - minutes(m.start)) << "an occurrence's length as moments";
  }
  // The page shows what the calendar holds.
  const QString after = wall(m.start) + QLatin1Char('/') + wall(m.end);
  WaitUntil([&] { return shown(event->id_) == after; }, 3000);
  EXPECT_EQ(shown(event->id_).toStdString(), after.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Moves, CalendarLaterPassMove,
                         ::testing::Combine(::testing::ValuesIn(kZones), ::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kMoves)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           const Zones& z = std::get<0>(info.param);
                           return std::string(z.events->name) + "_PageIn" + z.pageName + "_" +
                                  std::get<1>(info.param).name + "_" + std::get<2>(info.param).name;
                         });

}  // namespace laterpassmove
