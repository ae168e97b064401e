// A daily series dropped with the mouse in the real page across the night
// Santiago de Chile's clocks go on from midnight to 01:00 (4 to 5
// September 2027), the page's own process in Santiago, as a desktop user's
// is: its script draws the series' midnight occurrence of 5 September at
// 01:00. That occurrence dropped ten minutes back (to 00:50 on the page's
// clock) moves the series to 00:50, so it stays on the 5th, drawn at 01:50
// (not to 23:50 the evening before, which would hold it on the 4th); the
// first occurrence dropped a day on moves the series a day, and the page,
// which moved each occurrence a day on its own clock (5 September at
// 00:00, a time that day lacks, and 6 September at 01:00), is sent the
// series again and draws 5 September at 01:00 and 6 September at midnight.
// Run by a copy of the program whose page starts in Santiago, where this
// program's page runs elsewhere.

#include "tests/support/LocalZone.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QDate>
#include <QDateTime>
#include <QPointF>
#include <QTime>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;

namespace skippedmidnightdrop {

constexpr const char* kSantiago = "America/Santiago";
// Set in the copy of the program: the zone its first page is made in.
constexpr const char* kPageZoneVariable = "KESTOVA_TEST_PAGE_ZONE";

struct Drop {
  const char* name;
  const char* start;      // the daily series, wall times
  const char* end;
  const char* from;       // where the page draws the dropped occurrence
  const char* to;         // where it is dropped
  const char* heldStart;  // the series then
  const char* heldEnd;
  // The page's objects before and after, as CalendarPage::Shown gives them.
  std::vector<const char*> before, after;
};

std::ostream& operator<<(std::ostream& out, const Drop& d) { return out << d.name; }

const Drop kDrops[] = {
    {"ItsMovedOnOccurrenceTenMinutesBack", "2027-09-03T00:00", "2027-09-06T02:00", "2027-09-05T01:00",
     "2027-09-05T00:50", "2027-09-03 00:50:00", "2027-09-06 02:50:00",
     {"2027-09-03 00:00/2027-09-03 02:00/Series", "2027-09-04 00:00/2027-09-04 02:00/Series",
      "2027-09-05 01:00/2027-09-05 02:00/Series"},
     {"2027-09-03 00:50/2027-09-03 02:50/Series", "2027-09-04 00:50/2027-09-04 02:50/Series",
      "2027-09-05 01:50/2027-09-05 02:50/Series"}},
    {"ItsFirstOccurrenceADayOn", "2027-09-02T00:00", "2027-09-06T02:00", "2027-09-02T00:00", "2027-09-03T00:00",
     "2027-09-03 00:00:00", "2027-09-07 02:00:00",
     {"2027-09-02 00:00/2027-09-02 02:00/Series", "2027-09-03 00:00/2027-09-03 02:00/Series",
      "2027-09-04 00:00/2027-09-04 02:00/Series", "2027-09-05 01:00/2027-09-05 02:00/Series"},
     {"2027-09-03 00:00/2027-09-03 02:00/Series", "2027-09-04 00:00/2027-09-04 02:00/Series",
      "2027-09-05 01:00/2027-09-05 02:00/Series", "2027-09-06 00:00/2027-09-06 02:00/Series"}},
};

fw::Ref<fw::DateTime> local(const char* text) {
  const QDateTime wall = QDateTime::fromString(QLatin1String(text), Qt::ISODate);
  return fw::New<fw::DateTime>(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(),
                               wall.time().minute());
}

// The copy of the program with its page in Santiago, run once for all the
// cases.
const kestova::test::ProgramRun& runWithPageInSantiago() {
  static std::optional<kestova::test::ProgramRun> run;
  if (run) return *run;
  kestova::test::RunOptions options;
  options.environment.insert(QLatin1String(kPageZoneVariable), QLatin1String(kSantiago));
  options.mergeErrors = true;
  options.seconds = 300;
  run = kestova::test::RunCopy(
      {QStringLiteral("--gtest_color=no"), QStringLiteral("--gtest_filter=Drops/CalendarSkippedMidnightDrop.*")},
      options);
  EXPECT_TRUE(run->EndedWell()) << "the copy with the page in " << kSantiago;
  return *run;
}

class CalendarSkippedMidnightDrop : public calendartest::CalendarPageTest,
                                    public ::testing::WithParamInterface<Drop> {};

TEST_P(CalendarSkippedMidnightDrop, LeavesTheOccurrenceWhereItWasDroppedAndThePageDrawingIt) {
  const Drop& d = GetParam();
  // The page first, its process in Santiago in the program's copy.
  const QByteArray copyZone = qgetenv(kPageZoneVariable);
  std::optional<kestova::test::LocalZoneScope> pageZone;
  if (!copyZone.isEmpty()) pageZone.emplace(copyZone.constData());
  auto* calendar = Add<TestCalendar>(900, 1000);
  WaitReady();
  pageZone.reset();
  const QString runsIn = Eval(QStringLiteral("Intl.DateTimeFormat().resolvedOptions().timeZone;")).StringValue();
  if (runsIn != QLatin1String(kSantiago)) {
    ASSERT_TRUE(copyZone.isEmpty()) << "the page runs in " << runsIn.toStdString();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
    const kestova::test::ProgramRun& copy = runWithPageInSantiago();
    const qsizetype from = copy.output.indexOf(QStringLiteral("[ RUN      ] ") + name + QLatin1Char('\n'));
    const qsizetype passed = copy.output.indexOf(QStringLiteral("[       OK ] ") + name + QLatin1Char(' '));
    ASSERT_GE(from, 0) << "not run by the copy, which " << copy.HowItEnded().toStdString();
    EXPECT_GT(passed, from) << "with the page in Santiago:\n" << copy.output.mid(from, 6000).toStdString();
    return;
  }
  const kestova::test::LocalZoneScope zone(kSantiago);
  StartDrawn(*calendar);
  // The week from Thursday 2 September in rows of ten minutes, midnight at
  // the top.
  calendartest::PageView week;
  week.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: 15px; line-height: 15px; font-size: 8px;"
                              " padding: 0; } .fc-time-grid-event .fc-content { font-size: 8px; }");
  week.firstDay = 4;
  week.date = QStringLiteral("2027-09-02");
  week.slotDuration = QStringLiteral("00:10:00");
  week.top = QStringLiteral("00:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  const auto event = fw::New<Event>(QStringLiteral("Series"), local(d.start), local(d.end),
                                    Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3),
                                    fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  calendar->AddEvent(event);
  // Its midnight of 5 September drawn at 01:00.
  const auto objects = [](const std::vector<const char*>& list) {
    QStringList out;
    for (const char* object : list) out << QLatin1String(object);
    return out;
  };
  ASSERT_TRUE(page.Drawn(event->id_, objects(d.before))) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
  ASSERT_TRUE(page.NothingToDraw());
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  calendar->messages.clear();

  // Pressed in the occurrence's first row, released in the row it is to
  // start in.
  const QDateTime from = QDateTime::fromString(QLatin1String(d.from), Qt::ISODate);
  const QDateTime to = QDateTime::fromString(QLatin1String(d.to), Qt::ISODate);
  const QPointF press = page.Slot(from.date(), from.time());
  const QPointF release = page.Slot(to.date(), to.time());
  ASSERT_FALSE(press.isNull() || release.isNull()) << "the rows are not in view";
  ASSERT_TRUE(HoverUntil([&] { return press; }, QPointF(10, press.y()), [&] { return page.PieceAt(press, event->id_); }))
      << "the occurrence is not under the pointer";
  QWidget* view = Control();
  realinput::Press(view, press);
  realinput::MoveInSteps(view, press, release);
  realinput::Release(view, release);
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(QStringLiteral("eventDrop")); }))
      << "no drop came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  const std::string sent = calendar->contents.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(changed, 1) << sent;
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), d.heldStart) << sent;
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), d.heldEnd) << sent;
  // The page draws what the calendar holds, without another change.
  EXPECT_TRUE(page.Drawn(event->id_, objects(d.after))) << page.Shown(event->id_).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Drops, CalendarSkippedMidnightDrop, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<Drop>& info) { return std::string(info.param.name); });

}  // namespace skippedmidnightdrop
