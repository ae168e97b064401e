// Days and places around clock changes, in zones of the time-zone database:
// the same instants draw at the same place of the agenda's face, each pass
// of a repeated half hour at its own (whichever is read first); a week's
// title names the first and last of its days that exist; and every view
// files a moment under the same day, where the clocks went back past
// midnight too. Basic and agenda columns carry the shown date's time of
// day.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/RealInput.h"

#include "framework/graphics/ColorGroup.h"

#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zoneday {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;

// A moment in UTC, "YYYY-MM-DD HH:MM".
fw::Ref<fw::DateTime> utc(const char* text) {
  QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
  t.setTimeSpec(Qt::UTC);
  return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch());
}

QDate isoDay(const char* text) { return QDate::fromString(QString::fromLatin1(text), Qt::ISODate); }

std::string dayText(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

// The calendar in a zone for the test's length.
class InZone : public CalendarFixture {
 protected:
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }
  void inZone(const char* zone) {
    zone_ = std::make_unique<LocalZoneScope>(zone);
    Access::Relayout(*cal_);
  }
  std::unique_ptr<LocalZoneScope> zone_;
};

std::string viewName(Views v) {
  static const char* const names[] = {"Month",     "MonthList", "WeekAgenda", "WeekBasic", "WeekList",
                                      "DayAgenda", "DayBasic",  "DayList",    "YearList"};
  return names[int(v)];
}

// ---- Places on the agenda's face ----

struct Block {
  const char* start;  // UTC
  const char* end;
  double top;  // hours from the grid's top
};

struct PlaceCase {
  const char* name;
  const char* zone;
  const char* day;
  std::vector<Block> blocks;  // added in this order
  double empty = -1;          // an hour of the face where nothing is drawn
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class Places : public InZone, public testing::WithParamInterface<std::tuple<PlaceCase, double>> {};

// Each block's top stands where its first instant on the day does, and it
// is drawn in its own colour there.
TEST_P(Places, TheSameInstantsDrawAtTheSamePlace) {
  const auto& [c, scale] = GetParam();
  inZone(c.zone);
  const fw::Color colours[] = {fw::Color::RGB(220, 0, 0), fw::Color::RGB(0, 0, 220)};
  std::vector<fw::Ref<Event>> events;
  for (size_t i = 0; i < c.blocks.size(); ++i) {
    auto e = fw::New<Event>(QStringLiteral("e%1").arg(i), QString(), utc(c.blocks[i].start), utc(c.blocks[i].end));
    e->BackgroundColor(fw::New<fw::ColorGroup>(colours[i]));
    events.push_back(e);
  }
  cal_->AddEvents(events);
  cal_->TimeMarkerVisible(false);
  cal_->TimeSlotHeight(120);
  cal_->ViewMode(Views::DayAgenda);
  const QDate day = isoDay(c.day);
  cal_->DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
  Open();
  const double slot = Access::SlotHeight(*cal_);
  Access::AgendaScroll(*cal_) = std::clamp((c.blocks[0].top - 2) * slot, 0.0, Access::MaxAgendaScroll(*cal_));
  Access::Relayout(*cal_);
  Render(cal_, scale);
  Advance(1500);  // the scroll bars hide and leave the hours under them
  const QImage image = Render(cal_, scale);
  const auto& l = Access::CachedLayoutOf(*cal_);
  const double scroll = Access::AgendaScroll(*cal_);
  const auto pixel = [&](double x, double y) {
    const double s = image.devicePixelRatio();
    return image.pixelColor(int(x * s), int(y * s));
  };
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    auto found = std::find(l.eventSegmentEvents.begin(), l.eventSegmentEvents.end(), events[i]);
    ASSERT_NE(found, l.eventSegmentEvents.end());
    const fw::Rect b = l.eventSegmentBounds[size_t(found - l.eventSegmentEvents.begin())];
    EXPECT_NEAR(b.Top, l.agendaGridTop + c.blocks[i].top * slot - scroll, 1e-6);
    const fw::Color want = colours[i];
    EXPECT_EQ(pixel(b.Left + b.Width / 2, b.Top + b.Height / 2), QColor(want.Red(), want.Green(), want.Blue()));
  }
  if (c.empty >= 0) {
    const QColor seen = pixel(l.columns.at(0).x + l.dayWidth / 2, l.agendaGridTop + c.empty * slot - scroll);
    for (const fw::Color& colour : colours) EXPECT_NE(seen, QColor(colour.Red(), colour.Green(), colour.Blue()));
  }
}

const PlaceCase kPlaces[] = {
    // Midnight skipped: 10 March begins at 01:00 CDT (05:00Z). An event
    // from 9 March 23:30 CST goes on from there, beside one that starts then.
    {"HavanaSkippedMidnight", "America/Havana", "2024-03-10",
     {{"2024-03-10 04:30", "2024-03-10 05:30", 1}, {"2024-03-10 05:00", "2024-03-10 05:30", 1}}, 0.5},
    // 31 March begins at 01:00 +00 (01:00Z), after 30 March 24:00 -01.
    {"AzoresSkippedMidnight", "Atlantic/Azores", "2024-03-31",
     {{"2024-03-31 00:30", "2024-03-31 01:30", 1}, {"2024-03-31 01:00", "2024-03-31 01:30", 1}}, 0.5},
    // Back from 24:00 +09 to 23:30 +0830 (15:00Z): 23:40 is read twice, the
    // first pass (14:40Z) in the upper half of the half hour, the second
    // (15:10Z) in the lower.
    {"PyongyangPassesInOrder", "Asia/Pyongyang", "2015-08-14",
     {{"2015-08-14 14:40", "2015-08-14 14:50", 23.5 + 5.0 / 60}, {"2015-08-14 15:10", "2015-08-14 15:20", 23.5 + 20.0 / 60}}},
    {"PyongyangSecondPassFirst", "Asia/Pyongyang", "2015-08-14",
     {{"2015-08-14 15:10", "2015-08-14 15:20", 23.5 + 20.0 / 60}, {"2015-08-14 14:40", "2015-08-14 14:50", 23.5 + 5.0 / 60}}},
};

INSTANTIATE_TEST_SUITE_P(Zones, Places, testing::Combine(testing::ValuesIn(kPlaces), testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 1 ? "_x1" : "_x2");
                         });

// A selected range stands where events at its instants do: from the first
// hour of a day whose midnight the clocks skip, and in the lower half of a
// repeated hour for its second pass.
struct RangeCase {
  const char* name;
  const char* zone;
  const char* day;
  const char* from;  // UTC
  const char* to;
  double inside, outside;  // hours of the face
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class SelectedRanges : public InZone, public testing::WithParamInterface<std::tuple<RangeCase, double>> {};

TEST_P(SelectedRanges, StandWhereTheirInstantsDo) {
  const auto& [c, scale] = GetParam();
  inZone(c.zone);
  cal_->TimeMarkerVisible(false);
  cal_->TimeSlotHeight(0);  // the whole day in view
  cal_->ViewMode(Views::DayAgenda);
  const QDate day = isoDay(c.day);
  cal_->DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
  Open();
  Render(cal_, scale);
  Advance(1500);  // the scroll bars hide
  const QImage before = Render(cal_, scale);
  cal_->SelectDateRange(utc(c.from), utc(c.to));
  const QImage after = Render(cal_, scale);
  const auto& l = Access::CachedLayoutOf(*cal_);
  const auto pixel = [&](const QImage& image, double hours) {
    const double s = image.devicePixelRatio();
    const double x = l.columns.at(0).x + l.dayWidth / 2;
    return image.pixelColor(int(x * s), int((l.agendaGridTop + hours * l.slotHeight) * s));
  };
  EXPECT_NE(pixel(after, c.inside), pixel(before, c.inside));
  EXPECT_EQ(pixel(after, c.outside), pixel(before, c.outside));
}

const RangeCase kRanges[] = {
    {"HavanaSkippedMidnight", "America/Havana", "2024-03-10", "2024-03-10 05:00", "2024-03-10 06:00", 1.5, 0.5},
    {"AzoresSkippedMidnight", "Atlantic/Azores", "2024-03-31", "2024-03-31 01:00", "2024-03-31 02:00", 1.5, 0.5},
    // Berlin, 27 October 2024: 02:30 to 03:00 CET, the second pass, stands
    // below the first pass's half of the hour of 02:00.
    {"BerlinSecondPass", "Europe/Berlin", "2024-10-27", "2024-10-27 01:30", "2024-10-27 02:00", 2.85, 2.6},
};

INSTANTIATE_TEST_SUITE_P(Zones, SelectedRanges, testing::Combine(testing::ValuesIn(kRanges), testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 1 ? "_x1" : "_x2");
                         });

// ---- Week titles ----

struct TitleCase {
  const char* name;
  const char* zone;
  int64_t firstDayOfWeek;
  const char* shown;  // a day of the week
  const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class WeekTitles : public InZone, public testing::WithParamInterface<std::tuple<TitleCase, Views>> {};

TEST_P(WeekTitles, NameTheFirstAndLastDaysThatExist) {
  const auto& [c, view] = GetParam();
  inZone(c.zone);
  cal_->FirstDayOfWeek(c.firstDayOfWeek);
  cal_->ViewMode(view);
  const QDate day = isoDay(c.shown);
  cal_->DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
  EXPECT_EQ(Access::PeriodTitle(*cal_).toStdString(), c.title);
}

const TitleCase kTitles[] = {
    // Saturday 21 August 1993 skipped: the week of the 15th ends on the 20th,
    // and the 22nd begins the next.
    {"KwajaleinLastDaySkipped", "Pacific/Kwajalein", 1, "1993-08-18", "8/15/93 - 8/20/93"},
    {"KwajaleinNextWeek", "Pacific/Kwajalein", 1, "1993-08-24", "8/22/93 - 8/28/93"},
    // Friday 30 December 2011 skipped: weeks from Friday begin on the 31st.
    {"SamoaFirstDaySkipped", "Pacific/Apia", 6, "2012-01-02", "12/31/11 - 1/5/12"},
    {"SamoaDaySkippedWithin", "Pacific/Apia", 1, "2011-12-28", "12/25/11 - 12/31/11"},
};

INSTANTIATE_TEST_SUITE_P(Weeks, WeekTitles,
                         testing::Combine(testing::ValuesIn(kTitles),
                                          testing::Values(Views::WeekAgenda, Views::WeekBasic, Views::WeekList)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + viewName(std::get<1>(info.param));
                         });

// ---- One moment, one day ----

// St John's put its clocks back at 00:01 on 7 November 2010, from 00:01 NDT
// (02:31Z) to 23:01 NST of the 6th: the 7th began at its first midnight
// (02:30Z), and the late evening of the 6th read again after it lies on the
// 7th. Each view, on each day it shows, files each event under one day.
class OneDay : public InZone, public testing::WithParamInterface<Views> {
 protected:
  void SetUp() override {
    InZone::SetUp();
    inZone("America/St_Johns");
    cal_->FirstDayOfWeek(2);  // the 6th and the 7th in one week
    cal_->TimeSlotHeight(0);
    cal_->AddEvents({fw::New<Event>(QStringLiteral("first pass"), QString(), utc("2010-11-07 02:00"),
                                    utc("2010-11-07 02:10")),
                     fw::New<Event>(QStringLiteral("second pass"), QString(), utc("2010-11-07 03:00"),
                                    utc("2010-11-07 03:10"))});
  }
  // The days each title is shown under, the view showing the day.
  void collect(const QDate& day, std::map<std::string, std::set<std::string>>& days) {
    cal_->ViewMode(GetParam());
    cal_->DisplayDate(fw::New<fw::DateTime>(day.year(), day.month(), day.day(), 12));
    const Access::Layout& l = Access::LayoutOf(*cal_);
    for (const auto& cell : l.cells)
      if (cell.date)
        for (size_t i = cell.segmentsBegin; i < cell.segmentsEnd; ++i)
          days[l.eventSegmentEvents[i]->Title().toStdString()].insert(dayText(cell.day));
    for (const auto& column : l.columns)
      for (size_t i = column.allDayBegin; i < column.end; ++i)
        days[l.eventSegmentEvents[i]->Title().toStdString()].insert(dayText(column.date->ToQDateTime().date()));
    const auto [events, sections] = Access::ListRows(*cal_);
    for (size_t i = 0; i < events.size(); ++i)
      days[events[i]->Title().toStdString()].insert(dayText(sections[i]->ToQDateTime().date()));
  }
};

TEST_P(OneDay, EveryViewFilesAMomentUnderTheSameDay) {
  std::map<std::string, std::set<std::string>> days;
  collect(QDate(2010, 11, 6), days);
  collect(QDate(2010, 11, 7), days);
  const std::map<std::string, std::set<std::string>> want{{"first pass", {"2010-11-06"}},
                                                          {"second pass", {"2010-11-07"}}};
  EXPECT_EQ(days, want);
}

INSTANTIATE_TEST_SUITE_P(Views, OneDay,
                         testing::Values(Views::Month, Views::WeekAgenda, Views::WeekBasic, Views::DayAgenda,
                                         Views::DayBasic, Views::MonthList, Views::WeekList, Views::DayList,
                                         Views::YearList),
                         [](const auto& info) { return viewName(info.param); });

// ---- Basic and agenda columns ----

// The shown control with an hour from the first instant of `day` and one
// that ends there; the titles of a run of the layout's segments, and the
// dates DateClicked gives.
class ShownColumns : public CalendarFixture {
 protected:
  void show(Views view, const char* shown, const QDate& day) {
    const auto at = [&](int hour) { return fw::New<fw::DateTime>(day.year(), day.month(), day.day(), hour); };
    cal_->AddEvents({fw::New<Event>(QStringLiteral("early"), QString(), at(0), at(1)),
                     fw::New<Event>(QStringLiteral("before"), QString(),
                                    at(0)->AddInterval(fw::DateInterval(0, 0, -1, 23)), at(0))});
    cal_->ViewMode(view);
    cal_->DisplayDate(At(shown));
    cal_->DateClicked = [&](const auto& d) { clicked_.push_back(Show(*d)); };
    window_->Height(700);
    Open();
    Render(cal_, 1);
  }
  std::vector<std::string> titles(size_t begin, size_t end) const {
    const auto& l = Access::CachedLayoutOf(*cal_);
    std::vector<std::string> found;
    for (size_t i = begin; i < end; ++i) found.push_back(l.eventSegmentEvents[i]->Title().toStdString());
    return found;
  }
  std::vector<std::string> clicked_;
};

struct ColumnCase {
  const char* name;
  Views view;
  const char* shown;    // the display date, local
  const char* clicked;  // the column's day
  const char* date;     // what DateClicked gives
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class BasicColumns : public ShownColumns, public testing::WithParamInterface<ColumnCase> {};

// Each column's date is its day at the shown date's time of day (a time the
// clocks skip moves on by the gap), and a click on it gives that date; its
// events are still the whole day's, from its first instant to the next
// day's.
TEST_P(BasicColumns, CarryTheShownTimeOfDayAndHoldTheWholeDay) {
  const ColumnCase& c = GetParam();
  const QDate day = isoDay(c.clicked);
  show(c.view, c.shown, day);
  const auto& l = Access::CachedLayoutOf(*cal_);
  const auto cell = std::find_if(l.cells.begin(), l.cells.end(), [&](const auto& m) { return m.day == day; });
  ASSERT_NE(cell, l.cells.end());
  EXPECT_EQ(titles(cell->segmentsBegin, cell->segmentsEnd), std::vector<std::string>{"early"});
  realinput::Click(cal_, {cell->bounds.Left + cell->bounds.Width / 2, cell->bounds.Top + 200});
  EXPECT_EQ(clicked_, std::vector<std::string>{c.date});
}

INSTANTIATE_TEST_SUITE_P(
    Views, BasicColumns,
    testing::Values(ColumnCase{"WeekBasic", Views::WeekBasic, "2024-03-15 10:30", "2024-03-13", "2024-03-13 10:30 +01:00"},
                    ColumnCase{"DayBasic", Views::DayBasic, "2024-03-15 10:30", "2024-03-15", "2024-03-15 10:30 +01:00"},
                    // Berlin skips 02:00 to 03:00 on Sunday 31 March 2024.
                    ColumnCase{"WeekBasicSkippedTime", Views::WeekBasic, "2024-04-02 02:30", "2024-03-31",
                               "2024-03-31 03:30 +02:00"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AgendaColumnCase {
  const char* name;
  Views view;
  const char* shown;    // the display date, local
  const char* clicked;  // the column's day
  const char* date;     // the column's stored date
  const char* pressed;  // what DateClicked gives: the grid's day under the point
  const char* slot;     // where the range selected at the point starts
};

void PrintTo(const AgendaColumnCase& c, std::ostream* os) { *os << c.name; }

class AgendaColumns : public ShownColumns, public testing::WithParamInterface<AgendaColumnCase> {};

// Each column's stored date is its day at the shown date's time of day (a
// time the clocks skip moves on by the gap); what the column shows is still
// the whole day's, placed from its first instant; a press in the grid gives
// the day under the point and the range starts at the slot under it.
TEST_P(AgendaColumns, StoreTheShownTimeOfDayAndHoldTheWholeDay) {
  const AgendaColumnCase& c = GetParam();
  const QDate day = isoDay(c.clicked);
  std::vector<std::string> selected;
  cal_->DateRangeSelected = [&](const auto& from, const auto&) { selected.push_back(Show(*from)); };
  show(c.view, c.shown, day);
  const auto& l = Access::CachedLayoutOf(*cal_);
  const auto column = std::find_if(l.columns.begin(), l.columns.end(), [&](const auto& k) {
    return QDate(k.start->Year(), k.start->Month(), k.start->Day()) == day;
  });
  ASSERT_NE(column, l.columns.end());
  EXPECT_EQ(titles(column->allDayBegin, column->end), std::vector<std::string>{"early"});
  ASSERT_EQ(column->end - column->timedBegin, 1u);
  EXPECT_DOUBLE_EQ(l.eventSegmentTops[column->timedBegin], l.agendaGridTop - Access::AgendaScroll(*cal_));
  // A free point at 09:00 plus a little of the column.
  const fw::Point point(column->x + l.dayWidth / 2,
                        l.agendaGridTop + 9.125 * l.slotHeight - Access::AgendaScroll(*cal_));
  ASSERT_GT(point.Y, l.agendaGridTop);
  ASSERT_LT(point.Y, 700);
  const auto stored = std::find_if(l.dateBoundRectangles.begin(), l.dateBoundRectangles.end(),
                                   [&](const fw::Rect& r) { return r.Contains(point); });
  ASSERT_NE(stored, l.dateBoundRectangles.end());
  EXPECT_EQ(Show(*l.dateBoundValues[size_t(stored - l.dateBoundRectangles.begin())]), c.date);
  realinput::Click(cal_, {point.X, point.Y});
  EXPECT_EQ(clicked_, std::vector<std::string>{c.pressed});
  EXPECT_EQ(selected, std::vector<std::string>{c.slot});
}

INSTANTIATE_TEST_SUITE_P(
    Views, AgendaColumns,
    testing::Values(AgendaColumnCase{"WeekAgenda", Views::WeekAgenda, "2024-03-15 10:30", "2024-03-13",
                                     "2024-03-13 10:30 +01:00", "2024-03-13 00:00 +01:00", "2024-03-13 09:00 +01:00"},
                    AgendaColumnCase{"DayAgenda", Views::DayAgenda, "2024-03-15 10:30", "2024-03-15",
                                     "2024-03-15 10:30 +01:00", "2024-03-15 00:00 +01:00", "2024-03-15 09:00 +01:00"},
                    // Berlin skips 02:00 to 03:00 on Sunday 31 March 2024.
                    AgendaColumnCase{"WeekAgendaSkippedTime", Views::WeekAgenda, "2024-04-02 02:30", "2024-03-31",
                                     "2024-03-31 03:30 +02:00", "2024-03-31 00:00 +01:00", "2024-03-31 09:00 +02:00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace zoneday
