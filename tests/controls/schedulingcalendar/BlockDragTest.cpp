// An event across the night after the clocks went back, Sunday 27 October
// 2024 22:00 to Monday 03:00 (Berlin, the program's zone), dragged in the
// week agenda through the shown window by either of its blocks: the Sunday
// block (22:00 to the day's end) or the Monday one (from the day's start),
// whose top stands for Monday's first instant. A move takes the event as
// far as the pointer went, up as well as down, and a resize takes the end
// where the pointer takes the block's bottom, with the whole day in view
// or its first half hour scrolled out.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "framework/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace blockdrag {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;

struct BlockCase {
  const char* name;
  bool later;      // the Monday block, else the Sunday one
  double hours;    // how far the pointer goes, down positive
  double hidden;   // hours scrolled out above the grid
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockDrag : public CalendarFixture, public testing::WithParamInterface<BlockCase> {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    fw::Keyboard::StartTracking();
    window_->Height(700);
    cal_->TimeSlotHeight(0);
    cal_->ViewMode(Views::WeekAgenda);
    cal_->DisplayDate(At("2024-10-28 12:00"));
    cal_->TimeMarkerVisible(false);
    event_ = fw::New<Event>(QStringLiteral("night"), QString(), At("2024-10-27 22:00"), At("2024-10-28 03:00"));
    event_->IsDraggable(true);
    cal_->AddEvent(event_);
    const double hidden = GetParam().hidden;
    if (hidden > 0) {
      cal_->TimeSlotHeight((cal_->Height() - Access::GridTop(*cal_)) / (24 - hidden));
      cal_->ScrollTo(At("2024-10-28 23:59"));
    }
    Open();
    Render(cal_, 1);
    Advance(1500);  // the scroll bars hide
    ASSERT_NEAR(Access::AgendaScroll(*cal_), hidden * Access::SlotHeight(*cal_), 1e-6);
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

// Pressed at Monday 02:00 or Sunday 22:30 and let go as far away as the
// case says and five minutes more (inside the quarter hour the drop
// rounds down to): the event starts and ends that much earlier or later.
TEST_P(BlockDrag, MovesAsFarAsThePointer) {
  const BlockCase& c = GetParam();
  const QDate day = c.later ? QDate(2024, 10, 28) : QDate(2024, 10, 27);
  const fw::Rect b = block(day);
  const double pressed = c.later ? 2 : 22.5;
  const QPointF from(b.Left + b.Width / 2, lineOf(pressed));
  ASSERT_TRUE(b.Contains(fw::Point(from.x(), from.y())));
  const QPointF to(from.x(), lineOf(pressed + c.hours + 5.0 / 60));
  realinput::DragThrough(cal_, from, {(from + to) / 2, to});
  const int minutes = int(std::lround(c.hours * 60));
  const auto moved = [&](const char* t) { return Show(*At(t)->AddInterval(fw::DateInterval(0, 0, 0, 0, minutes))); };
  EXPECT_EQ(schedule(), moved("2024-10-27 22:00") + " to " + moved("2024-10-28 03:00"));
}

// The block's lower edge taken as far as the case says: the end follows to
// the minute a whole pixel allows; the start stays.
TEST_P(BlockDrag, ResizedEndFollowsTheBlocksBottom) {
  const BlockCase& c = GetParam();
  event_->IsResizable(true);
  Render(cal_, 1);
  const QDate day = c.later ? QDate(2024, 10, 28) : QDate(2024, 10, 27);
  const fw::Rect b = block(day);
  const double bottom = c.later ? 3 : 24;
  const QPointF from(b.Left + b.Width / 2, b.Bottom() - 2);
  const QPointF to(from.x(), lineOf(bottom + c.hours));
  realinput::DragThrough(cal_, from, {(from + to) / 2, to});
  EXPECT_EQ(Show(*event_->StartDateTime()), "2024-10-27 22:00 +01:00");
  // Monday's midnight is the Sunday block's bottom.
  const double want = At("2024-10-28 00:00")->SecondsFrom1970() + ((c.later ? 3 : 0) + c.hours) * 3600;
  EXPECT_LE(std::abs(event_->EndDateTime()->SecondsFrom1970() - want), 3 * 60) << schedule();
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockDrag, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace blockdrag
