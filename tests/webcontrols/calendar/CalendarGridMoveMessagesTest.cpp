// A drop or resize of a one-off as our page reports it, with the grid's
// move after its times: in New York, around the hour its clocks repeat
// (7 November 2027, 01:00 to 02:00). A page in that zone puts a time it
// reaches in the later pass back in the first, so an hour's drag from the
// repeated hour reports the wall time it started at; the grid's move then
// says where it went. A move the page's clock could not have reported so,
// or a move value that names none, leaves the page's times to be read as
// they are; only a whole number names a move (digits as text do not); and
// a move taken raises EventChanged, one that changes nothing held too.
// Messages are handed in as the base hands them on.

#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace gridmovemessages {

using calendartest::Recorded;
using Event = KestovaCalendarEvent;

struct GridCase {
  const char* name;
  const char* message;
  int from, to;        // held: minutes from the later pass's start
  const char* times;   // the page's start and end, in its form (month from 0)
  const char* move;    // what follows them; none when empty
  int start, end;      // held after it
  bool changed;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

const char* const kAtTheLaterPass = "2027,10,7,1,5,0,2027,10,7,1,15,0";

const GridCase kCases[] = {
    {"DropByAnHour", "eventDrop", 5, 15, kAtTheLaterPass, "3600000", 65, 75, true},
    {"DropFromTheFirstPassByAnHour", "eventDrop", -55, -45, kAtTheLaterPass, "3600000", 65, 75, true},
    {"ResizeByAnHour", "eventResize", 5, 15, kAtTheLaterPass, "3600000", 5, 75, true},
    {"DropByTenMinutes", "eventDrop", 5, 15, "2027,10,7,1,15,0,2027,10,7,1,25,0", "600000", 15, 25, true},
    // From a page elsewhere: its times say the same as its move.
    {"DropByAnHourElsewhere", "eventDrop", 5, 15, "2027,10,7,2,5,0,2027,10,7,2,15,0", "3600000", 65, 75, true},
    {"NoMove", "eventDrop", 5, 15, kAtTheLaterPass, "", 5, 15, true},
    {"AMoveThePageCouldNotReportSo", "eventDrop", 5, 15, kAtTheLaterPass, "7200000", 5, 15, true},
    {"AMoveAsText", "eventDrop", 5, 15, kAtTheLaterPass, "\"an hour\"", 5, 15, true},
    {"AMoveAsDigitsInText", "eventDrop", 5, 15, kAtTheLaterPass, "\"3600000\"", 5, 15, true},
    {"AResizeAsDigitsInText", "eventResize", 5, 15, kAtTheLaterPass, "\"3600000\"", 5, 15, true},
    {"AMoveInPieces", "eventDrop", 5, 15, kAtTheLaterPass, "3600000.5", 5, 15, true},
    {"AMoveBeyondAnyYear", "eventDrop", 5, 15, kAtTheLaterPass, "1e300", 5, 15, true},
    {"AMoveInAnArray", "eventResize", 5, 15, kAtTheLaterPass, "[3600000]", 5, 15, true},
    {"AMoveAsNull", "eventResize", 5, 15, kAtTheLaterPass, "null", 5, 15, true},
    {"AMoveAsABoolean", "eventDrop", 5, 15, kAtTheLaterPass, "true", 5, 15, true},
    // A drop by as much as it moved: digits as text, the times as the page has them.
    {"AnHoursDropAsDigitsInText", "eventDrop", 5, 15, "2027,10,7,2,5,0,2027,10,7,2,15,0", "\"3600000\"", 65, 75, true},
};

class CalendarGridMoveMessages : public ::testing::TestWithParam<GridCase> {
 protected:
  void SetUp() override {
    r.Ready();
    r.Take();
  }
  static fw::Ref<fw::DateTime> fromLaterPass(int minutes) {
    return fw::DateTime::FromMilliseconds(
        QDateTime::fromString(QStringLiteral("2027-11-07T06:00:00Z"), Qt::ISODate).toMSecsSinceEpoch() +
        int64_t(minutes) * 60000);
  }
  static double minutes(const fw::Ref<fw::DateTime>& d) {
    return (d->MillisecondsFrom1970() - fromLaterPass(0)->MillisecondsFrom1970()) / 60000.0;
  }
  const kestova::test::LocalZoneScope zone{"America/New_York"};
  Recorded r;
};

TEST_P(CalendarGridMoveMessages, ReadTheMoveWhereTheGridPutIt) {
  const GridCase& c = GetParam();
  auto event = fw::New<Event>(QStringLiteral("Once"), fromLaterPass(c.from), fromLaterPass(c.to));
  r.calendar->AddEvent(event);
  r.Take();
  int changed = 0;
  r.calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  const QString move = *c.move ? QStringLiteral(",") + QLatin1String(c.move) : QString();
  r.calendar->message(QLatin1String(c.message),
                      QStringLiteral(R"(["%1",%2%3])").arg(event->id_, QLatin1String(c.times), move));
  EXPECT_EQ(changed, c.changed ? 1 : 0);
  EXPECT_EQ(minutes(event->StartDate()), c.start);
  EXPECT_EQ(minutes(event->EndDate()), c.end);
  // Where the page shows a time at another wall time, it is given the
  // times held.
  const QStringList f = QString::fromLatin1(c.times).split(QLatin1Char(','));
  const auto shown = [&](int i) {
    return QStringLiteral("%1-%2-%3T%4:%5:00")
        .arg(f[i])
        .arg(f[i + 1].toInt() + 1, 2, 10, QLatin1Char('0'))
        .arg(f[i + 2].toInt(), 2, 10, QLatin1Char('0'))
        .arg(f[i + 3].toInt(), 2, 10, QLatin1Char('0'))
        .arg(f[i + 4].toInt(), 2, 10, QLatin1Char('0'));
  };
  const auto wall = [](const fw::Ref<fw::DateTime>& d) {
    return QDateTime::fromMSecsSinceEpoch(d->MillisecondsFrom1970()).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  };
  const QString sent = r.Take().join(QLatin1Char('\n'));
  if (wall(event->StartDate()) != shown(0) || wall(event->EndDate()) != shown(6)) {
    EXPECT_TRUE(sent.contains(wall(event->StartDate()))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(wall(event->EndDate()))) << sent.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, CalendarGridMoveMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace gridmovemessages
