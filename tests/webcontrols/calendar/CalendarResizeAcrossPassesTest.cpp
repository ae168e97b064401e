// An event that runs from the first pass of the stretch the clocks repeat
// into its later pass (New York, 7 November 2027, 01:50 EDT to 01:10 EST;
// Berlin, 31 October 2027, 02:50 CEST to 02:10 CET; Lord Howe Island, 4
// April 2027, 01:50 to 01:40 in the later half hour: 20 minutes each), and
// a daily series from it, resized with the mouse in the real page: its end
// dragged three minutes back, ten minutes on and an hour on. The page's
// clock knows no hour twice, so it draws the one-off's end a stretch on
// (02:50 to 03:10 in Berlin), as long as it lasts; the end then moves from
// where the page drew it, by as much as the page moved it. The series'
// occurrences end at a time of day before their start's, so the page holds
// them without an end and draws them its default two hours long: their end
// goes where the page puts it, on from their start.

#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarLaterPassZones.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QDateTime>
#include <QPointF>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;

namespace resizeacrosspasses {

using Zone = calendartest::LaterPassZone;

struct Drag {
  const char* name;
  int minutes;  // how far the end is dragged
};

const Drag kDrags[] = {{"ThreeMinutesBack", -3}, {"TenMinutesOn", 10}, {"AnHourOn", 60}};

struct Kind {
  const char* name;
  bool series;
};

const Kind kKinds[] = {{"OneOff", false}, {"DailySeries", true}};

std::ostream& operator<<(std::ostream& out, const Drag& d) { return out << d.name; }
std::ostream& operator<<(std::ostream& out, const Kind& k) { return out << k.name; }

using Case = std::tuple<Zone, Kind, Drag>;

class CalendarResizeAcrossPasses : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<Case> {
 protected:
  const Zone& zone() const { return std::get<0>(GetParam()); }
  QString text(const QString& script) { return Eval(script).StringValue(); }
  double number(const QString& script) { return Eval(script).DoubleValue(); }
  // The moment minutes after the later pass begins, days on.
  fw::Ref<fw::DateTime> fromLaterPass(int minutes, int days = 0) const {
    const QDateTime t = QDateTime::fromString(QLatin1String(zone().laterPass), Qt::ISODate);
    return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch() + (int64_t(days) * 1440 + minutes) * 60000);
  }
  double minutes(const fw::Ref<fw::DateTime>& d, int days = 0) const {
    return (d->MillisecondsFrom1970() - fromLaterPass(0, days)->MillisecondsFrom1970()) / 60000.0;
  }
  // "YYYY-MM-DD HH:mm": the repeated slot's wall time on the day, minutes on.
  QString wall(int minutes) const {
    const QDateTime t(QDate::fromString(QLatin1String(zone().day), Qt::ISODate),
                      QTime::fromString(QLatin1String(zone().slot), QStringLiteral("HH:mm")), Qt::UTC);
    return t.addSecs(int64_t(minutes) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
  QString shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id))).join(QLatin1Char(' '));
  }
  QString first(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id, true))).value(0).section(QLatin1Char('/'), 0, 1);
  }
  // The middle of the first element the selector finds, or a point
  // `above` pixels above its bottom.
  QPointF middle(const QString& selector, int above = -1) {
    const QStringList r = text(QStringLiteral("(function() { var e = $('%1')[0]; if (!e) return '';"
                                              " var r = e.getBoundingClientRect(); return [r.left + r.width / 2,"
                                              " %2 < 0 ? r.top + r.height / 2 : r.bottom - %2].join(','); })();")
                                   .arg(selector)
                                   .arg(above))
                              .split(QLatin1Char(','));
    return r.size() == 2 ? QPointF(r[0].toDouble(), r[1].toDouble()) : QPointF();
  }
  double rowHeight() { return number(QStringLiteral("$('.fc-slats tr').first().outerHeight();")); }
};

TEST_P(CalendarResizeAcrossPasses, TheEndMovesFromWhereThePageDrewIt) {
  const Zone& z = zone();
  const bool series = std::get<1>(GetParam()).series;
  const Drag& d = std::get<2>(GetParam());
  const kestova::test::LocalZoneScope pinned(z.zone);
  TestCalendar* calendar = OpenCalendar(900, 700);
  // The day in ten-minute rows of 30 pixels, a minute to a step.
  calendartest::PageView day;
  day.name = QStringLiteral("agendaDay");
  day.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: 30px; }");
  day.slotDuration = QStringLiteral("00:10:00");
  day.snapDuration = QStringLiteral("00:01:00");
  day.date = QLatin1String(z.day);
  ASSERT_TRUE(page.Show(day)) << "the day is not shown";

  // Ten minutes before the later pass begins (its first pass) to ten
  // minutes into it; the series daily until that time two days on.
  const auto event =
      series ? fw::New<Event>(QStringLiteral("Daily"), fromLaterPass(-10), fromLaterPass(10, 2),
                              Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6),
                              fw::Color::RGB(7, 8, 9))
             : fw::New<Event>(QStringLiteral("Once"), fromLaterPass(-10), fromLaterPass(10));
  calendar->AddEvent(event);
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  // Drawn from its start's wall time; the one-off's end a stretch on from
  // its own, the occurrences the page's default two hours long.
  const int drawnFrom = z.pass - 10;
  const int drawnTo = series ? drawnFrom + 120 : z.pass + 10;
  const QString before = series ? wall(drawnFrom) + QStringLiteral("/none") : wall(drawnFrom) + QLatin1Char('/') + wall(drawnTo);
  const QString drawn = QStringLiteral(".fc-time-grid-event");
  ASSERT_TRUE(WaitUntil([&] { return first(event->id_) == before && number(QStringLiteral("$('%1').height();").arg(drawn)) > 0; }))
      << shown(event->id_).toStdString();
  // The drawn end's row in view, with room above and below.
  calendartest::PageView end;
  end.name = day.name;
  end.date = day.date;
  end.top = wall(drawnTo).right(5) + QStringLiteral(":00");
  end.above = 150;
  ASSERT_TRUE(page.Show(end)) << "the end's row is not shown";

  calendar->messages.clear();
  calendar->contents.clear();
  // The pointer over the event's foot shows its resizer, where a press
  // takes it (the pointer taken away beside the event and back while the
  // page has not shown it), held in the middle of a minute's step and
  // dragged by the minutes.
  QWidget* view = Control();
  const auto foot = [&] { return middle(drawn, 15); };
  ASSERT_TRUE(HoverUntil(foot, QPointF(10, foot().y()),
                         [&] { return HitAtItsMiddle(QStringLiteral("$('%1 .fc-resizer')[0]").arg(drawn)); }))
      << "no resizer under the pointer";
  const double step = rowHeight() / 10;
  const double top = number(QStringLiteral("$('.fc-slats')[0].getBoundingClientRect().top;"));
  QPointF from = middle(drawn + QStringLiteral(" .fc-resizer"));
  from.setY(top + (std::floor((from.y() - top) / step) + 0.5) * step);
  const QPointF to = from + QPointF(0, d.minutes * step);
  realinput::Press(view, from);
  realinput::MoveInSteps(view, from, to);
  realinput::Release(view, to);
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(QStringLiteral("eventResize")); }))
      << "no resize came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const QString sent = calendar->contents.join(QLatin1Char(' '));
  EXPECT_EQ(calendar->messages.count(QStringLiteral("eventResize")), 1);
  EXPECT_EQ(changed, 1) << sent.toStdString();
  EXPECT_EQ(minutes(event->StartDate()), -10) << event->StartDate()->SQLDateTime().toStdString();
  QString after;
  if (series) {
    // The occurrences end where the page put their end, at that wall time
    // on the series' last day; each as long as the page shows it.
    const QString until = wall(drawnTo + d.minutes);
    const QDate last = QDate::fromString(QLatin1String(z.day), Qt::ISODate).addDays(2);
    EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(),
              (last.toString(Qt::ISODate) + until.mid(10) + QStringLiteral(":00")).toStdString())
        << sent.toStdString();
    const QString nextDay = QDate::fromString(QLatin1String(z.day), Qt::ISODate).addDays(1).toString(Qt::ISODate);
    const QString once = wall(drawnFrom) + QLatin1Char('/') + until;
    after = once + QLatin1Char(' ') + QString(once).replace(QLatin1String(z.day), nextDay);
  } else {
    // The end moved from where the page drew it: as long as the page
    // showed it, drawn at its own wall time once past the later pass.
    const int end = 10 + d.minutes;
    EXPECT_EQ(minutes(event->EndDate()), end) << event->EndDate()->SQLDateTime().toStdString() << "\n"
                                              << sent.toStdString();
    EXPECT_EQ(minutes(event->EndDate()) - minutes(event->StartDate()), 20 + d.minutes) << "its length";
    after = wall(drawnFrom) + QLatin1Char('/') + wall(end < z.pass ? z.pass + end : end);
  }
  WaitUntil([&] { return shown(event->id_) == after; }, 3000);
  EXPECT_EQ(shown(event->id_).toStdString(), after.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarResizeAcrossPasses,
                         ::testing::Combine(::testing::Values(calendartest::kLaterPassZones[0],
                                                              calendartest::kLaterPassZones[1],
                                                              calendartest::kLaterPassZones[2]),
                                            ::testing::ValuesIn(kKinds), ::testing::ValuesIn(kDrags)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                  "_" + std::get<2>(info.param).name;
                         });

}  // namespace resizeacrosspasses
