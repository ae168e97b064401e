// A series whose start and end fall at one time of day (daily from 09:00
// to 09:00 the next day; weekly from 09:00 to 09:00 three weeks on, its
// occurrences of no length) reaches the page without an end: the page
// draws each occurrence its default two hours long, and a drop of one
// reports no former dates, only where the page's grid moved it. The series
// moves by that move, start and end alike, as every series moves; its end
// dragged goes where the page puts it. Dragged with the mouse in the real
// page; and the grid's move read from the message, a value that names no
// move refusing it (Berlin, whose clock the page's shares).

#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QDateTime>
#include <QPointF>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

using calendartest::at;
using calendartest::Recorded;
using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace serieswithoutlength {

struct Kind {
  const char* name;
  Frequencies frequency;
  const char* lastDay;  // the end's day, at 09:00; the start is Monday 13 May 2024, 09:00
  const char* shownDays[3];
};

const Kind kKinds[] = {
    {"DailyUntilTheNextDay", Frequencies::Daily, "2024-05-14", {"2024-05-13"}},
    {"WeeklyOfNoLength", Frequencies::Weekly, "2024-06-03", {"2024-05-13", "2024-05-20", "2024-05-27"}},
};

struct Gesture {
  const char* name;
  bool resized;
  int rows, columns;  // how far the pointer goes: half-hour rows down, days right
  // The series then, from 09:00 on its days: minutes and days its start
  // moved, and the minutes its end's time of day then lies from 09:00.
  int startMinutes, startDays, endMinutes;
};

const Gesture kGestures[] = {
    {"DroppedAnHourOn", false, 2, 0, 60, 0, 60},
    {"DroppedADayOn", false, 0, 1, 0, 1, 0},
    {"ItsEndDraggedHalfAnHourOn", true, 1, 0, 0, 0, 150},
};

std::ostream& operator<<(std::ostream& out, const Kind& k) { return out << k.name; }
std::ostream& operator<<(std::ostream& out, const Gesture& g) { return out << g.name; }

using Case = std::tuple<Kind, Gesture>;

class CalendarSeriesWithoutLength : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<Case> {
 protected:
  QString text(const QString& script) { return Eval(script).StringValue(); }
  double number(const QString& script) { return Eval(script).DoubleValue(); }
  QStringList shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id, true)));
  }
  // The point `above` pixels above the bottom of the first element the
  // selector finds, in its middle; at a quarter of its height with -1.
  QPointF point(const QString& selector, int above) {
    const QStringList r = text(QStringLiteral("(function() { var e = $('%1')[0]; if (!e) return '';"
                                              " var r = e.getBoundingClientRect(); return [r.left + r.width / 2,"
                                              " %2 < 0 ? r.top + r.height / 4 : r.bottom - %2].join(','); })();")
                                   .arg(selector)
                                   .arg(above))
                              .split(QLatin1Char(','));
    return r.size() == 2 ? QPointF(r[0].toDouble(), r[1].toDouble()) : QPointF();
  }
};

TEST_P(CalendarSeriesWithoutLength, MovesByTheGridsMove) {
  const Kind& k = std::get<0>(GetParam());
  const Gesture& g = std::get<1>(GetParam());
  const kestova::test::LocalZoneScope pinned("Europe/Berlin");
  TestCalendar* calendar = OpenCalendar(900, 700);
  // The week of 13 May in half-hour rows of 30 pixels, 08:00 at the top.
  calendartest::PageView week;
  week.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: 30px; }");
  week.firstDay = 1;
  week.date = QStringLiteral("2024-05-13");
  week.top = QStringLiteral("08:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  const QDate lastDay = QDate::fromString(QLatin1String(k.lastDay), Qt::ISODate);
  const auto event = fw::New<Event>(QStringLiteral("Series"), at(2024, 5, 13, 9, 0),
                                    at(lastDay.year(), lastDay.month(), lastDay.day(), 9, 0),
                                    k.frequency, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                                    fw::Color::RGB(7, 8, 9));
  calendar->AddEvent(event);
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const QString drawn = QStringLiteral(".fc-time-grid-event");
  ASSERT_TRUE(WaitUntil(
      [&] {
        return shown(event->id_).value(0) == QStringLiteral("2024-05-13 09:00/none/Series") &&
               number(QStringLiteral("$('%1').height();").arg(drawn)) > 0;
      }))
      << shown(event->id_).join(QLatin1Char(' ')).toStdString();

  calendar->messages.clear();
  calendar->contents.clear();
  QWidget* view = Control();
  const double row = number(QStringLiteral("$('.fc-slats tr').first().outerHeight();"));
  const double column = number(QStringLiteral("$('.fc-time-grid .fc-day').eq(1).outerWidth();"));
  QPointF from;
  if (g.resized) {
    // The pointer over the occurrence's foot shows its resizer, where a
    // press takes it (the pointer taken away beside the occurrence and back
    // while the page has not shown it).
    const auto foot = [&] { return point(drawn, 10); };
    ASSERT_TRUE(HoverUntil(foot, QPointF(10, foot().y()),
                           [&] { return HitAtItsMiddle(QStringLiteral("$('%1 .fc-resizer')[0]").arg(drawn)); }))
        << "no resizer under the pointer";
    from = point(drawn + QStringLiteral(" .fc-resizer"), 3);
  } else {
    from = point(drawn, -1);
    realinput::Move(view, from);
  }
  const QPointF to = from + QPointF(g.columns * column, g.rows * row);
  realinput::Press(view, from);
  realinput::MoveInSteps(view, from, to);
  realinput::Release(view, to);
  const QString message = g.resized ? QStringLiteral("eventResize") : QStringLiteral("eventDrop");
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(message); })) << "no move came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const std::string sent = calendar->contents.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(calendar->messages.count(message), 1);
  EXPECT_EQ(changed, 1) << sent;
  const QDateTime start(QDate(2024, 5, 13).addDays(g.startDays), QTime(9, 0).addSecs(g.startMinutes * 60));
  const QDateTime end(lastDay.addDays(g.startDays), QTime(9, 0).addSecs(g.endMinutes * 60));
  const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), start.toString(format).toStdString()) << sent;
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), end.toString(format).toStdString()) << sent;
  // The page shows the occurrences where the series now has them.
  QStringList after;
  for (const char* day : k.shownDays) {
    if (!day) break;
    const QDate on = QDate::fromString(QLatin1String(day), Qt::ISODate).addDays(g.startDays);
    const QString from = on.toString(Qt::ISODate) + QLatin1Char(' ') + start.time().toString(QStringLiteral("HH:mm"));
    const QString until = g.endMinutes > g.startMinutes
                              ? on.toString(Qt::ISODate) + QLatin1Char(' ') + end.time().toString(QStringLiteral("HH:mm"))
                              : QStringLiteral("none");
    after << from + QLatin1Char('/') + until + QStringLiteral("/Series");
  }
  WaitUntil([&] { return shown(event->id_) == after; }, 3000);
  EXPECT_EQ(shown(event->id_).join(QLatin1Char(' ')).toStdString(), after.join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Series, CalendarSeriesWithoutLength,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kGestures)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The drop of an occurrence of such a series as the page reports it: the
// new start and the grid's move. Only a whole number names a move.
struct MoveValue {
  const char* name;
  const char* move;  // what follows the start; nothing when empty
  const char* start;  // the page's new start (month from 0)
  bool taken;
  const char* heldStart;
  const char* heldEnd;
};

void PrintTo(const MoveValue& c, std::ostream* os) { *os << c.name; }

const char* const kAnHourOn = "2024,4,13,10,0,0";

const MoveValue kMoveValues[] = {
    {"AnHour", "3600000", kAnHourOn, true, "2024-05-13 10:00:00", "2024-05-14 10:00:00"},
    {"ADayBack", "-86400000", "2024,4,12,9,0,0", true, "2024-05-12 09:00:00", "2024-05-13 09:00:00"},
    {"AnHourInWholeNumberForm", "3600000.0", kAnHourOn, true, "2024-05-13 10:00:00", "2024-05-14 10:00:00"},
    {"Missing", "", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"DigitsAsText", "\"3600000\"", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"AFraction", "3600000.5", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"BeyondAnyYear", "1e300", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"InAnArray", "[3600000]", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"Null", "null", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"ABoolean", "true", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
    {"AnObject", "{\"ms\":3600000}", kAnHourOn, false, "2024-05-13 09:00:00", "2024-05-14 09:00:00"},
};

class CalendarSeriesMoveValues : public ::testing::TestWithParam<MoveValue> {
 protected:
  void SetUp() override {
    r.Ready();
    r.Take();
  }
  const kestova::test::LocalZoneScope zone{"Europe/Berlin"};
  Recorded r;
};

TEST_P(CalendarSeriesMoveValues, OnlyAWholeNumberMovesIt) {
  const MoveValue& c = GetParam();
  auto event = fw::New<Event>(QStringLiteral("Daily"), at(2024, 5, 13, 9, 0), at(2024, 5, 14, 9, 0), Frequencies::Daily,
                              1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  r.calendar->AddEvent(event);
  r.Take();
  int changed = 0;
  r.calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const QString move = *c.move ? QStringLiteral(",") + QLatin1String(c.move) : QString();
  r.calendar->message(QStringLiteral("eventDrop"),
                      QStringLiteral(R"(["%1",%2%3])").arg(event->id_, QLatin1String(c.start), move));
  EXPECT_EQ(changed, c.taken ? 1 : 0);
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), c.heldStart);
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), c.heldEnd);
  // Refused, the page is given the series as held.
  if (!c.taken) {
    EXPECT_TRUE(r.Take().join(QLatin1Char('\n')).contains(QStringLiteral("recur_") + event->id_));
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarSeriesMoveValues, ::testing::ValuesIn(kMoveValues),
                         [](const ::testing::TestParamInfo<MoveValue>& info) { return std::string(info.param.name); });

}  // namespace serieswithoutlength
