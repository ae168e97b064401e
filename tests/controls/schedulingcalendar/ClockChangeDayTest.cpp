// Days around clock changes at midnight, in zones of the time-zone database:
// where the clocks go back from 01:00 to midnight (midnight comes twice) and
// where they skip midnight. Every instant lies on exactly one day, the day
// starting at its first instant, and the month's cells, IsEventOnDate, the
// "+N More" list and both agendas agree on it whatever order the file gives
// the events in and whatever was converted before.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravSchedule.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/RealInput.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;

namespace {

struct ClockChange {
  const char* name;
  const char* zone;
  const char* day;      // the day of the change
  const char* display;  // a time in the month shown
  // The first instants of the day before, the day, the day after and the
  // one after that, in UTC ("YYYY-MM-DD HH:MM"), read off `zdump -v`.
  std::array<const char*, 4> starts;
};

void PrintTo(const ClockChange& c, std::ostream* os) { *os << c.name; }

qint64 utc(const char* text) {
  QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
  t.setTimeSpec(Qt::UTC);
  return t.toSecsSinceEpoch();
}

// An event of the file: its title and its ends, in seconds from the start
// of the day of the change (or of the day after).
struct Edge {
  const char* title;
  int day;  // 1 the day of the change, 2 the day after
  int from, to;
};

// In the repeated hour of a change back, the first pass is the day's first
// hour and the second pass its second; where midnight is skipped the day's
// first instant is the change itself.
constexpr std::array<Edge, 8> kEdges{{
    {"first pass", 1, 15 * 60, 35 * 60},
    {"second pass", 1, 75 * 60, 95 * 60},
    {"at the start", 1, 0, 0},
    {"just before", 1, -1, -1},
    {"ends at the start", 1, -20 * 60, 0},
    {"across the change", 1, -30 * 60, 120 * 60},
    {"ends at the next start", 2, -30 * 60, 0},
    {"at the next start", 2, 0, 0},
}};

class ClockChangeDays : public CalendarFixture, public testing::WithParamInterface<ClockChange> {
 protected:
  void SetUp() override {
    zone_ = std::make_unique<LocalZoneScope>(GetParam().zone);
    CalendarFixture::SetUp();
    window_->Height(700);  // the whole month on the window, its last row too
    for (size_t i = 0; i < 4; ++i) starts_[i] = utc(GetParam().starts[i]);
  }
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }
  const char* displayDate() const override { return GetParam().display; }

  QDate day(int offset) const { return QDate::fromString(QString::fromLatin1(GetParam().day), Qt::ISODate).addDays(offset); }
  fw::Ref<fw::DateTime> noon(int offset) const {
    const QDate d = day(offset);
    return fw::New<fw::DateTime>(d.year(), d.month(), d.day(), 12);
  }

  // The file, its events in the order given.
  QString file(bool reversed) const {
    QStringList events;
    for (const Edge& e : kEdges) {
      const qint64 base = starts_[size_t(e.day)];
      auto stamp = [](qint64 s) {
        return QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
      };
      events << QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nSUMMARY:%1\r\nDTSTART:%2\r\nDTEND:%3\r\nEND:VEVENT\r\n")
                    .arg(QString::fromLatin1(e.title), stamp(base + e.from), stamp(base + e.to));
    }
    if (reversed) std::reverse(events.begin(), events.end());
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + events.join(QString()) +
           QStringLiteral("END:VCALENDAR\r\n");
  }

  // The titles on the day before (-1), of (0) and after (1) the change, by
  // the day starts of the table: a day holds an event that starts before
  // the next day starts and ends after the day starts, or one of no length
  // that lies within it.
  std::vector<std::string> expected(int offset) const {
    const qint64 from = starts_[size_t(offset + 1)], to = starts_[size_t(offset + 2)];
    std::vector<std::string> titles;
    for (const Edge& e : kEdges) {
      const qint64 s = starts_[size_t(e.day)] + e.from, end = starts_[size_t(e.day)] + e.to;
      if (s == end ? from <= s && s < to : s < to && end > from) titles.emplace_back(e.title);
    }
    std::sort(titles.begin(), titles.end());
    return titles;
  }

  static std::vector<std::string> sorted(const std::vector<fw::Ref<Event>>& events) {
    std::vector<std::string> titles;
    for (const auto& e : events) titles.push_back(e->Title().toStdString());
    std::sort(titles.begin(), titles.end());
    return titles;
  }

  // What each part of the calendar shows on the day.
  std::vector<fw::Ref<Event>> events() const {
    std::vector<fw::Ref<Event>> all;
    for (int64_t i = 0; i <= cal_->LastEventIndex(); ++i) all.push_back(cal_->EventAt(i));
    return all;
  }
  std::vector<std::string> onDate(int offset) {
    std::vector<fw::Ref<Event>> found;
    for (const auto& e : events())
      if (KestovaVuvOzodoravSchedule::IsEventOnDate(e, noon(offset))) found.push_back(e);
    return sorted(found);
  }
  std::vector<std::string> monthCell(int offset) {
    cal_->ViewMode(Views::Month);
    cal_->DisplayDate(At(GetParam().display));
    Render(cal_, 1);
    const auto& l = Access::CachedLayoutOf(*cal_);  // what the paint drew
    for (const auto& cell : l.cells) {
      if (cell.date->ToQDateTime().date() != day(offset)) continue;
      // Bars that fit, and the "+N More" link for the rest.
      const std::vector<fw::Ref<Event>> bars(l.eventSegmentEvents.begin() + int64_t(cell.segmentsBegin),
                                             l.eventSegmentEvents.begin() + int64_t(cell.segmentsEnd));
      EXPECT_EQ(bars.size() + size_t(cell.moreCount), expected(offset).size());
      for (const auto& bar : bars) EXPECT_TRUE(std::ranges::count(expected(offset), bar->Title().toStdString()));
      return sorted(Access::OnDate(*cal_, cell.date));
    }
    ADD_FAILURE() << "no cell laid out";
    return {};
  }
  // The list a click on the day's "+N More" link opens, on the shown
  // month; nothing when the day's bars all fit.
  std::optional<std::vector<std::string>> moreList(int offset) {
    cal_->ViewMode(Views::Month);
    cal_->DisplayDate(At(GetParam().display));
    Open();
    Render(cal_, 1);
    fw::Rect link;
    for (const auto& cell : Access::CachedLayoutOf(*cal_).cells)
      if (cell.date->ToQDateTime().date() == day(offset) && cell.moreCount > 0) link = cell.moreLink;
    if (link.Width <= 0) return std::nullopt;
    realinput::Click(cal_, QPointF(link.Left + link.Width / 2, link.Top + link.Height / 2));
    EXPECT_TRUE(Access::PopoverActive(*cal_));
    Render(cal_, 1);
    const auto& l = Access::CachedLayoutOf(*cal_);
    std::vector<fw::Ref<Event>> rows;
    for (const fw::Rect& row : l.popoverEventBounds)
      rows.push_back(Access::PopoverEventAt(*cal_, row.Left + row.Width / 2, row.Top + row.Height / 2));
    Access::PopoverActive(*cal_) = false;
    return sorted(rows);
  }
  std::vector<std::string> agenda(Views view, int offset) {
    cal_->ViewMode(view);
    cal_->DisplayDate(noon(offset));
    Render(cal_, 1);
    const auto& l = Access::CachedLayoutOf(*cal_);
    for (const auto& column : l.columns) {
      if (column.date->ToQDateTime().date() != day(offset)) continue;
      return sorted({l.eventSegmentEvents.begin() + int64_t(column.allDayBegin),
                     l.eventSegmentEvents.begin() + int64_t(column.end)});
    }
    ADD_FAILURE() << "no column for the day";
    return {};
  }

  std::unique_ptr<LocalZoneScope> zone_;
  std::array<qint64, 4> starts_{};
};

TEST_P(ClockChangeDays, EachDayStartsAtItsFirstInstant) {
  for (int offset = -1; offset <= 2; ++offset) {
    SCOPED_TRACE(offset);
    // Before and after conversions that leave the C library guessing
    // either side of the change.
    for (int primed : {-1, 1}) {
      (void)fw::DateTime(day(primed).year(), day(primed).month(), day(primed).day(), 12);
      const auto [start, end] = KestovaVuvOzodoravSchedule::DayBounds(day(offset));
      EXPECT_EQ(qint64(start->SecondsFrom1970()), starts_[size_t(offset + 1)]);
      if (offset < 2) {
        EXPECT_EQ(qint64(end->SecondsFrom1970()), starts_[size_t(offset + 2)]);
      }
      EXPECT_EQ(start->ToQDateTime().date(), day(offset));
    }
  }
}

TEST_P(ClockChangeDays, EveryPartShowsAnEventOnTheDaysItLiesOn) {
  for (const bool reversed : {false, true}) {
    cal_->FromICS(file(reversed));
    ASSERT_EQ(events().size(), kEdges.size());
    for (int offset = -1; offset <= 1; ++offset) {
      SCOPED_TRACE(std::string(reversed ? "reversed, " : "in order, ") + day(offset).toString(Qt::ISODate).toStdString());
      const std::vector<std::string> want = expected(offset);
      EXPECT_EQ(onDate(offset), want);
      EXPECT_EQ(monthCell(offset), want);
      const auto more = moreList(offset);
      // The day of the change holds more than its cell shows.
      if (offset == 0) {
        EXPECT_TRUE(more.has_value());
      }
      if (more) {
        EXPECT_EQ(*more, want);
      }
      EXPECT_EQ(agenda(Views::DayAgenda, offset), want);
      EXPECT_EQ(agenda(Views::WeekAgenda, offset), want);
    }
  }
}

// Each short event lies on one day, the one holding its start.
TEST_P(ClockChangeDays, AShortEventLiesOnOneDay) {
  cal_->FromICS(file(false));
  for (const auto& e : events()) {
    if (e->Title() == QStringLiteral("across the change")) continue;
    int days = 0;
    for (int offset = -2; offset <= 2; ++offset) days += KestovaVuvOzodoravSchedule::IsEventOnDate(e, noon(offset));
    EXPECT_EQ(days, 1) << e->Title().toStdString();
  }
}

// What the calendar keeps per day (the month's day titles, the day-title
// colours) is found from every moment of the day, whichever way the
// conversions before it left the C library reading a repeated midnight.
TEST_P(ClockChangeDays, ADaysOwnValuesHoldForEveryMomentOfIt) {
  auto moment = [](qint64 s) { return fw::New<fw::DateTime>(double(s)); };
  auto prime = [&](int side) { (void)fw::DateTime(day(side).year(), day(side).month(), day(side).day(), 12); };
  const fw::Color colour = fw::Color::RGB(200, 40, 40);
  for (int offset = -1; offset <= 1; ++offset) {
    SCOPED_TRACE(offset);
    const qint64 from = starts_[size_t(offset + 1)], to = starts_[size_t(offset + 2)];
    const QString title = QStringLiteral("day %1").arg(offset);
    for (int primed : {-1, 1}) {
      SCOPED_TRACE(primed);
      prime(primed);
      cal_->MonthDayTitle(moment(from), title);
      cal_->DayTitleBackgroundColor(moment(from), colour);
      for (const qint64 s : {from, from + 15 * 60, from + 75 * 60, to - 1}) {
        prime(-primed);
        EXPECT_EQ(cal_->MonthDayTitle(moment(s)), title) << s - from;
        EXPECT_EQ(cal_->DayTitleBackgroundColor(moment(s)).ToWord(), colour.ToWord()) << s - from;
      }
      // The instants either side belong to the days beside it.
      EXPECT_NE(cal_->MonthDayTitle(moment(from - 1)), title);
      EXPECT_NE(cal_->MonthDayTitle(moment(to)), title);
      cal_->MonthDayTitle(moment(to - 1), QString());
      cal_->DayTitleBackgroundColor(moment(to - 1), fw::Color());
      EXPECT_TRUE(cal_->MonthDayTitle(moment(from)).isEmpty());
      EXPECT_EQ(cal_->DayTitleBackgroundColor(moment(from)).ToWord(), 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ClockChangeDays,
    testing::Values(
        // Back from 01:00 to midnight: 00:00 CDT (04:00Z) then 00:00 CST (05:00Z).
        ClockChange{"HavanaBack", "America/Havana", "2024-11-03", "2024-11-15 12:00",
                    {"2024-11-02 04:00", "2024-11-03 04:00", "2024-11-04 05:00", "2024-11-05 05:00"}},
        // Back from 01:00 to midnight: 00:00 +00 (00:00Z) then 00:00 -01 (01:00Z).
        ClockChange{"AzoresBack", "Atlantic/Azores", "2024-10-27", "2024-10-15 12:00",
                    {"2024-10-26 00:00", "2024-10-27 00:00", "2024-10-28 01:00", "2024-10-29 01:00"}},
        // Midnight skipped: the day begins at 01:00 CDT (05:00Z).
        ClockChange{"HavanaForward", "America/Havana", "2024-03-10", "2024-03-15 12:00",
                    {"2024-03-09 05:00", "2024-03-10 05:00", "2024-03-11 04:00", "2024-03-12 04:00"}},
        // Midnight skipped: the day begins at 01:00 EEST (22:00Z the day before).
        ClockChange{"BeirutForward", "Asia/Beirut", "2024-03-31", "2024-03-15 12:00",
                    {"2024-03-29 22:00", "2024-03-30 22:00", "2024-03-31 21:00", "2024-04-01 21:00"}},
        // Midnight skipped: the day begins at 01:00 -03 (04:00Z).
        ClockChange{"AsuncionForward", "America/Asuncion", "2024-10-06", "2024-10-15 12:00",
                    {"2024-10-05 04:00", "2024-10-06 04:00", "2024-10-07 03:00", "2024-10-08 03:00"}}),
    [](const testing::TestParamInfo<ClockChange>& info) { return std::string(info.param.name); });

}  // namespace
