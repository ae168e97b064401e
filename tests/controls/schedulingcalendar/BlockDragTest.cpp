// An event across a night with a clock change, dragged in the agenda
// through the shown window by either of its blocks: the first (from its
// start to the day's end) or the later one (from the next day's start),
// whose top stands for that day's first instant. In Berlin (the program's
// zone) Sunday 27 October 2024 22:00 to Monday 03:00, after the clocks went
// back; in the Azores and in Havana a night whose midnight the clocks skip,
// so the later day begins at 01:00 and its block's top stands at the 1 AM
// line, with the grid above that line going on as the day before's last
// hour. A move takes the event as far as the pointer went, up as well as
// down, and a resize takes the end where the pointer takes the block's
// bottom, with the whole day in view or its first half hour scrolled out.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "framework/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

namespace blockdrag {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;

// Where and when: the event's first and later days, both shown.
struct Scene {
  const char* name;   // before each case's name; Berlin's rows have none
  const char* zone;   // none: the program's own Berlin rule
  Views view;
  int64_t firstDayOfWeek;
  const char* start;  // local times
  const char* end;
  const char* laterDay;  // the day of the later block, and where it begins
  const char* laterDayStart;
};

const Scene kScenes[] = {
    {"", nullptr, Views::WeekAgenda, 1, "2024-10-27 22:00", "2024-10-28 03:00", "2024-10-28", "2024-10-28 00:00"},
    // 31 March 2024 begins at 01:00 +00, straight after 30 March 24:00 -01.
    {"AzoresWeek", "Atlantic/Azores", Views::WeekAgenda, 2, "2024-03-30 22:00", "2024-03-31 03:00", "2024-03-31",
     "2024-03-31 01:00"},
    {"AzoresDay", "Atlantic/Azores", Views::DayAgenda, 2, "2024-03-30 22:00", "2024-03-31 03:00", "2024-03-31",
     "2024-03-31 01:00"},
    // 10 March 2024 begins at 01:00 CDT, straight after 9 March 24:00 CST.
    {"HavanaWeek", "America/Havana", Views::WeekAgenda, 2, "2024-03-09 22:00", "2024-03-10 03:00", "2024-03-10",
     "2024-03-10 01:00"},
    {"HavanaDay", "America/Havana", Views::DayAgenda, 2, "2024-03-09 22:00", "2024-03-10 03:00", "2024-03-10",
     "2024-03-10 01:00"},
};

struct BlockCase {
  const char* name;
  bool later;      // the later day's block, else the first day's
  double hours;    // how far the pointer goes, down positive
  double hidden;   // hours scrolled out above the grid
};

using Param = std::tuple<Scene, BlockCase>;

void PrintTo(const Param& p, std::ostream* os) { *os << std::get<0>(p).name << std::get<1>(p).name; }

QDate isoDay(const char* text) { return QDate::fromString(QString::fromLatin1(text), Qt::ISODate); }

class BlockDrag : public CalendarFixture, public testing::WithParamInterface<Param> {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    const auto& [scene, c] = GetParam();
    if (scene.zone) zone_ = std::make_unique<LocalZoneScope>(scene.zone);
    fw::Keyboard::StartTracking();
    window_->Height(700);
    cal_->TimeSlotHeight(0);
    cal_->FirstDayOfWeek(scene.firstDayOfWeek);
    cal_->ViewMode(scene.view);
    laterDay_ = isoDay(scene.laterDay);
    firstDay_ = QDate::fromString(QString::fromLatin1(scene.start).left(10), Qt::ISODate);
    // The day view shows the day of the block the case drags.
    const QDate shown = scene.view == Views::DayAgenda && !c.later ? firstDay_ : laterDay_;
    cal_->DisplayDate(fw::New<fw::DateTime>(shown.year(), shown.month(), shown.day(), 12));
    cal_->TimeMarkerVisible(false);
    event_ = fw::New<Event>(QStringLiteral("night"), QString(), At(scene.start), At(scene.end));
    event_->IsDraggable(true);
    cal_->AddEvent(event_);
    if (c.hidden > 0) {
      cal_->TimeSlotHeight((cal_->Height() - Access::GridTop(*cal_)) / (24 - c.hidden));
      cal_->ScrollTo(fw::New<fw::DateTime>(shown.year(), shown.month(), shown.day(), 23, 59));
    }
    Open();
    Render(cal_, 1);
    Advance(1500);  // the scroll bars hide
    ASSERT_NEAR(Access::AgendaScroll(*cal_), c.hidden * Access::SlotHeight(*cal_), 1e-6);
  }
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }

  // The event's block in the day's column, as drawn.
  fw::Rect block(const QDate& day) const {
    const auto& l = Access::CachedLayoutOf(*cal_);
    for (const auto& column : l.columns) {
      if (column.date->ToQDateTime().date() != day) continue;
      for (size_t i = column.timedBegin; i < column.end; ++i)
        if (l.eventSegmentEvents[i] == event_) return l.eventSegmentBounds[i];
    }
    ADD_FAILURE() << "no block on " << day.toString(Qt::ISODate).toStdString();
    return fw::Rect();
  }
  // The height of the line of a time of the column's day; 24 and more go on
  // below the grid's end.
  double lineOf(double hours) const {
    return Access::GridTop(*cal_) + hours * Access::SlotHeight(*cal_) - Access::AgendaScroll(*cal_);
  }
  std::string schedule() const { return Show(*event_->StartDateTime()) + " to " + Show(*event_->EndDateTime()); }

  fw::Ref<Event> event_;
  QDate firstDay_, laterDay_;
  std::unique_ptr<LocalZoneScope> zone_;
};

const BlockCase kCases[] = {
    {"LaterUpAnHour", true, -1, 0},          {"LaterUpHalfAnHour", true, -0.5, 0},
    {"LaterDownHalfAnHour", true, 0.5, 0},   {"LaterDownAnHour", true, 1, 0},
    {"FirstUpAnHour", false, -1, 0},         {"FirstUpHalfAnHour", false, -0.5, 0},
    {"FirstDownHalfAnHour", false, 0.5, 0},  {"FirstDownAnHour", false, 1, 0},
    {"LaterUpAnHourScrolled", true, -1, 0.5}, {"LaterUpHalfAnHourScrolled", true, -0.5, 0.5},
    {"LaterDownAnHourScrolled", true, 1, 0.5}, {"FirstUpAnHourScrolled", false, -1, 0.5},
    {"FirstDownHalfAnHourScrolled", false, 0.5, 0.5},
};

// Pressed at the later day's 02:00 or the first day's 22:30 and let go as
// far away as the case says and five minutes more (inside the quarter hour
// the drop rounds down to): the event starts and ends that much earlier or
// later.
TEST_P(BlockDrag, MovesAsFarAsThePointer) {
  const auto& [scene, c] = GetParam();
  const fw::Rect b = block(c.later ? laterDay_ : firstDay_);
  const double pressed = c.later ? 2 : 22.5;
  const QPointF from(b.Left + b.Width / 2, lineOf(pressed));
  ASSERT_TRUE(b.Contains(fw::Point(from.x(), from.y())));
  const QPointF to(from.x(), lineOf(pressed + c.hours + 5.0 / 60));
  realinput::DragThrough(cal_, from, {(from + to) / 2, to});
  const int minutes = int(std::lround(c.hours * 60));
  const auto moved = [&](const char* t) { return Show(*At(t)->AddInterval(fw::DateInterval(0, 0, 0, 0, minutes))); };
  EXPECT_EQ(schedule(), moved(scene.start) + " to " + moved(scene.end));
}

// The block's lower edge taken as far as the case says: the end follows to
// the minute a whole pixel allows; the start stays.
TEST_P(BlockDrag, ResizedEndFollowsTheBlocksBottom) {
  const auto& [scene, c] = GetParam();
  event_->IsResizable(true);
  Render(cal_, 1);
  const fw::Rect b = block(c.later ? laterDay_ : firstDay_);
  const double bottom = c.later ? 3 : 24;
  const QPointF from(b.Left + b.Width / 2, b.Bottom() - 2);
  const QPointF to(from.x(), lineOf(bottom + c.hours));
  realinput::DragThrough(cal_, from, {(from + to) / 2, to});
  EXPECT_EQ(Show(*event_->StartDateTime()), Show(*At(scene.start)));
  // The later day's start is the first block's bottom.
  const double want = At(c.later ? scene.end : scene.laterDayStart)->SecondsFrom1970() + c.hours * 3600;
  EXPECT_LE(std::abs(event_->EndDateTime()->SecondsFrom1970() - want), 3 * 60) << schedule();
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockDrag, testing::Combine(testing::ValuesIn(kScenes), testing::ValuesIn(kCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// An event that begins on a day whose midnight the clocks skip, at 02:00,
// pressed at 02:30 and dragged up past the 1 AM line, where that day
// begins: it starts there, as a day's first block goes no higher than its
// midnight elsewhere; the grid above the line is no hour of the day, and
// never reads as a later one.
struct EarlyCase {
  const char* name;
  const char* zone;
  Views view;
  const char* day;
  double hours;      // how far the pointer goes up
  const char* want;  // the new schedule
};

void PrintTo(const EarlyCase& c, std::ostream* os) { *os << c.name; }

class EarlyBlock : public CalendarFixture, public testing::WithParamInterface<EarlyCase> {
 protected:
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }
  std::unique_ptr<LocalZoneScope> zone_;
};

TEST_P(EarlyBlock, GoesUpNoFurtherThanTheDaysFirstInstant) {
  const EarlyCase& c = GetParam();
  zone_ = std::make_unique<LocalZoneScope>(c.zone);
  const QDate day = isoDay(c.day);
  const auto at = [&](int hour) { return fw::New<fw::DateTime>(day.year(), day.month(), day.day(), hour); };
  window_->Height(700);
  cal_->TimeSlotHeight(0);
  cal_->FirstDayOfWeek(2);
  cal_->ViewMode(c.view);
  cal_->DisplayDate(at(12));
  cal_->TimeMarkerVisible(false);
  const auto event = fw::New<Event>(QStringLiteral("early"), QString(), at(2), at(3));
  event->IsDraggable(true);
  cal_->AddEvent(event);
  Open();
  Render(cal_, 1);
  Advance(1500);  // the scroll bars hide
  const auto& l = Access::CachedLayoutOf(*cal_);
  const auto found = std::find(l.eventSegmentEvents.begin(), l.eventSegmentEvents.end(), event);
  ASSERT_NE(found, l.eventSegmentEvents.end());
  const fw::Rect b = l.eventSegmentBounds[size_t(found - l.eventSegmentEvents.begin())];
  const auto lineOf = [&](double hours) { return l.agendaGridTop + hours * l.slotHeight; };
  const QPointF from(b.Left + b.Width / 2, lineOf(2.5));
  ASSERT_TRUE(b.Contains(fw::Point(from.x(), from.y())));
  const QPointF to(from.x(), lineOf(2.5 - c.hours + 5.0 / 60));
  realinput::DragThrough(cal_, from, {(from + to) / 2, to});
  EXPECT_EQ(Show(*event->StartDateTime()) + " to " + Show(*event->EndDateTime()), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, EarlyBlock,
    testing::Values(EarlyCase{"AzoresWeek", "Atlantic/Azores", Views::WeekAgenda, "2024-03-31", 1.75,
                              "2024-03-31 01:00 +00:00 to 2024-03-31 02:00 +00:00"},
                    EarlyCase{"HavanaDay", "America/Havana", Views::DayAgenda, "2024-03-10", 1.25,
                              "2024-03-10 01:00 -04:00 to 2024-03-10 02:00 -04:00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace blockdrag
