// A one-off and a yearly series lying in the later pass of the hour the
// clocks repeat (New York, 7 November 2027, 01:00 to 02:00; Berlin, 31
// October 2027, 02:00 to 03:00; Lord Howe Island, 4 April 2027, 01:30 to
// 02:00, half an hour; Havana, 7 November 2027, from midnight; Pyongyang,
// 14 August 2015, 23:30 to midnight, a change of zone with no summer time
// on either side), resized in the real page. The page's clock knows
// no hour twice: an end it puts after a start in the later pass goes on
// in that pass, so ten minutes longer (dragged with the mouse) lasts ten
// minutes more; an end at the start's wall time says no pass, so it is
// that wall time's first, before the start: refused, and the page goes
// back to what the calendar holds. The series ends on the next year's day
// of the repeat, in its later pass too (Pyongyang's at that wall time a
// year on), so its one occurrence is on the day of the repeat; the page's
// own process keeps its zone, where these hours are ordinary ones.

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

namespace laterpassresize {

using Zone = calendartest::LaterPassZone;

struct Resize {
  const char* name;
  bool series;
  bool tenLonger;  // else back to end at its start's wall time
};

const Resize kResizes[] = {
    {"OneOffToItsStart", false, false},
    {"OneOffTenMinutesLonger", false, true},
    {"SeriesToItsStart", true, false},
    {"SeriesTenMinutesLonger", true, true},
};

std::ostream& operator<<(std::ostream& out, const Resize& r) { return out << r.name; }

using Case = std::tuple<Zone, Resize>;

class CalendarLaterPassResize : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<Case> {
 protected:
  const Zone& zone() const { return std::get<0>(GetParam()); }
  QString text(const QString& script) { return Eval(script).StringValue(); }
  double number(const QString& script) { return Eval(script).DoubleValue(); }
  // The moment minutes after the later pass begins, this year or the next.
  static fw::Ref<fw::DateTime> later(const char* begins, int minutes) {
    const QDateTime t = QDateTime::fromString(QLatin1String(begins), Qt::ISODate);
    return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch() + int64_t(minutes) * 60000);
  }
  // "YYYY-MM-DD HH:mm": the slot's wall time on the day, minutes on.
  QString wall(int minutes) const {
    const QDateTime t(QDate::fromString(QLatin1String(zone().day), Qt::ISODate),
                      QTime::fromString(QLatin1String(zone().slot), QStringLiteral("HH:mm")), Qt::UTC);
    return t.addSecs(int64_t(minutes) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
  // The page's objects of the id, "start/end" wall times.
  QString shown(const QString& id) {
    return text(QStringLiteral("$('#inner').fullCalendar('clientEvents', '%1').map(function(e) {"
                               " return e.start.format('YYYY-MM-DD HH:mm') + '/' +"
                               " (e.end ? e.end.format('YYYY-MM-DD HH:mm') : 'none'); }).join(' ');")
                    .arg(id));
  }
};

TEST_P(CalendarLaterPassResize, EndsAreReadInThePassTheirResizeMeans) {
  const Zone& z = zone();
  const Resize& r = std::get<1>(GetParam());
  const kestova::test::LocalZoneScope pinned(z.zone);
  TestCalendar* calendar = OpenCalendar(900, 700);
  // The day in ten-minute rows, its repeated slot in view.
  ASSERT_TRUE(page.Show(calendartest::TenMinuteDay(z.day, z.slot, 60))) << "the day is not shown";

  // From five to fifteen minutes into the later pass; the series yearly
  // until the next year's day, at the same minutes of its later pass.
  const auto start = later(z.laterPass, 5);
  const auto end = later(r.series ? z.nextYear : z.laterPass, 15);
  const auto event = r.series ? fw::New<Event>(QStringLiteral("Yearly"), start, end,
                                               Event::RepeatFrequencies::Yearly, 1, fw::Color::RGB(1, 2, 3),
                                               fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9))
                              : fw::New<Event>(QStringLiteral("Once"), start, end);
  calendar->AddEvent(event);
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const QString drawn = QStringLiteral("$('.fc-time-grid-event')");
  const auto rows = [&] {
    return number(drawn + QStringLiteral(".outerHeight() / $('.fc-slats tr').first().outerHeight();"));
  };
  ASSERT_TRUE(WaitUntil([&] { return shown(event->id_) == wall(5) + QLatin1Char('/') + wall(15) && rows() > 0; }))
      << shown(event->id_).toStdString();

  calendar->messages.clear();
  if (r.tenLonger) {
    // The pointer over the event shows its resizer, where a press takes it
    // (the pointer taken away beside the event, on the hours, and back while
    // the page has not shown it); dragged a row down.
    QWidget* view = Control();
    const auto middle = [&] {
      const QStringList e = text(QStringLiteral("(function() { var r = $('.fc-time-grid-event')[0]"
                                                ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                                " r.top + r.height / 2].join(','); })();"))
                                .split(QLatin1Char(','));
      return e.size() == 2 ? QPointF(e[0].toDouble(), e[1].toDouble()) : QPointF();
    };
    const QPointF over = middle();
    ASSERT_FALSE(over.isNull());
    ASSERT_TRUE(HoverUntil(middle, QPointF(10, over.y()),
                           [&] { return HitAtItsMiddle(QStringLiteral("$('.fc-time-grid-event .fc-resizer')[0]")); }))
        << "no resizer under the pointer";
    const QStringList b = text(QStringLiteral("(function() { var r = $('.fc-time-grid-event .fc-resizer')[0]"
                                              ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                              " r.top + r.height / 2].join(','); })();"))
                              .split(QLatin1Char(','));
    ASSERT_EQ(b.size(), 2);
    const QPointF from(b[0].toDouble(), b[1].toDouble());
    const QPointF to = from + QPointF(0, number(QStringLiteral("$('.fc-slats tr').first().outerHeight();")));
    realinput::Press(view, from);
    realinput::MoveInSteps(view, from, to);
    realinput::Release(view, to);
    ASSERT_TRUE(WaitUntil([&] { return changed == 1; })) << "no resize came";
  } else {
    // The library's own end of a resize to the start's wall time: its
    // pointer drag would stop a row after the start.
    Eval(calendarpage::ResizeScript(event->id_, -10));
  }
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(calendar->messages.count(QStringLiteral("eventResize")), 1) << "the resize's end";

  const auto minutes = [](const fw::Ref<fw::DateTime>& d, const char* begins) {
    return (d->MillisecondsFrom1970() - later(begins, 0)->MillisecondsFrom1970()) / 60000.0;
  };
  const char* endYear = r.series ? z.nextYear : z.laterPass;
  EXPECT_EQ(changed, r.tenLonger ? 1 : 0);
  EXPECT_EQ(minutes(event->StartDate(), z.laterPass), 5);
  EXPECT_EQ(minutes(event->EndDate(), endYear), r.tenLonger ? 25 : 15)
      << "into the later pass; " << event->EndDate()->SQLDateTime().toStdString();
  // The page shows what the calendar holds, as long as it lasts.
  const int until = r.tenLonger ? 25 : 15;
  const QString expected = wall(5) + QLatin1Char('/') + wall(until);
  WaitUntil([&] { return shown(event->id_) == expected && std::abs(rows() - (until - 5) / 10.0) < 0.2; }, 3000);
  EXPECT_EQ(shown(event->id_).toStdString(), expected.toStdString());
  EXPECT_NEAR(rows(), (until - 5) / 10.0, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarLaterPassResize,
                         ::testing::Combine(::testing::ValuesIn(calendartest::kLaterPassZones), ::testing::ValuesIn(kResizes)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace laterpassresize
