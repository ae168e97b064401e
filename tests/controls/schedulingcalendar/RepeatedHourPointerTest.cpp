// Where the clocks go back, the agenda draws the repeated hour's two passes
// in one row, the first in its upper half; where they go forward, the
// skipped hour's row stands empty above the moment they skip to. What the
// pointer takes from a place in such a row, on the shown calendar with real
// pointer events, in the week and the day view, is the moment drawn there:
// the end a resize leaves (to the minute), the start a move leaves (its
// quarter hour), the slot a click, a drag over slots, a double click or a
// contextual click names. An end dragged down never shortens the event.
// Cairo on Thursday 28 October 2027 (23:00 to 24:00 twice, the day's last
// hour), New York on 7 November 2027 (01:00 to 02:00 twice) and on 14 March
// 2027 (02:00 to 03:00 skipped).

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "framework/ui/DesktopMenuItem.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace repeatedhour {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;

constexpr double kSlot = 80;  // an hour's row, so quarter rows fall on whole points

enum class Gesture { Resize, Move, Click, Select, DoubleClick, Context };

// A day and the hours the table's places stand in.
struct Day {
  const char* name;
  const char* zone;
  const char* date;
  double scrolledTo;  // the hour at the grid's top (as far as it goes)
};

const Day kCairo{"Cairo", "Africa/Cairo", "2027-10-28", 21};
const Day kNewYorkBack{"NewYorkBack", "America/New_York", "2027-11-07", 0};
const Day kNewYorkForward{"NewYorkForward", "America/New_York", "2027-03-14", 0};

// Times as "YYYY-MM-DD HH:MM +hh:00", the offset naming the pass. Places are
// hours from the grid's top line of the day, as the rows are drawn.
struct Case {
  const char* name;
  const Day* day;
  Gesture gesture;
  const char* start;  // the event's, for a resize or a move
  const char* end;
  double from;  // a move: the place of the event's top; a drag over slots: where it begins
  double to;    // a resize: where the end goes; a move: where the top goes; a slot's place
  const char* want;     // the new end (resize), start (move), or the log line
  const char* wantEnd;  // a move's new end
  double drawn;         // where the new end (resize) or start (move) is drawn
};

struct Param {
  Case c;
  Views view;
};

void PrintTo(const Param& p, std::ostream* os) { *os << p.c.day->name << p.c.name; }

// An ISO text with its offset, as Show writes it, to its moment.
fw::Ref<fw::DateTime> moment(const char* shown) {
  QString text = QString::fromLatin1(shown);
  text.replace(10, 1, QLatin1Char('T'));
  text.replace(QStringLiteral(" "), QString());
  const QDateTime t = QDateTime::fromString(text, Qt::ISODate);
  EXPECT_TRUE(t.isValid()) << shown;
  return fw::DateTime::FromMilliseconds(t.toMSecsSinceEpoch());
}

const Case kCases[] = {
    // Cairo: an hour from the first pass's 23:00 (drawn down to the row's
    // middle), 86 minutes from 22:00, an hour from the second pass's 23:00.
    {"ResizeToTheMiddle", &kCairo, Gesture::Resize, "2027-10-28 23:00 +03:00", "2027-10-28 23:00 +02:00", 0,
     23.5, "2027-10-28 23:00 +02:00", nullptr, 23.5},
    {"ResizeToThreeQuarters", &kCairo, Gesture::Resize, "2027-10-28 23:00 +03:00", "2027-10-28 23:00 +02:00", 0,
     23.75, "2027-10-28 23:30 +02:00", nullptr, 23.75},
    {"ResizeToTheBottom", &kCairo, Gesture::Resize, "2027-10-28 23:00 +03:00", "2027-10-28 23:00 +02:00", 0, 24,
     "2027-10-29 00:00 +02:00", nullptr, 24},
    {"LongerResizeToAQuarter", &kCairo, Gesture::Resize, "2027-10-28 22:00 +03:00", "2027-10-28 23:26 +03:00", 0,
     23.25, "2027-10-28 23:30 +03:00", nullptr, 23.25},
    {"LongerResizeToTheMiddle", &kCairo, Gesture::Resize, "2027-10-28 22:00 +03:00", "2027-10-28 23:26 +03:00", 0,
     23.5, "2027-10-28 23:00 +02:00", nullptr, 23.5},
    {"LongerResizeToThreeQuarters", &kCairo, Gesture::Resize, "2027-10-28 22:00 +03:00", "2027-10-28 23:26 +03:00",
     0, 23.75, "2027-10-28 23:30 +02:00", nullptr, 23.75},
    {"LongerResizeToTheBottom", &kCairo, Gesture::Resize, "2027-10-28 22:00 +03:00", "2027-10-28 23:26 +03:00", 0,
     24, "2027-10-29 00:00 +02:00", nullptr, 24},
    {"MoveDownAQuarter", &kCairo, Gesture::Move, "2027-10-28 23:00 +03:00", "2027-10-28 23:00 +02:00", 23, 23.25,
     "2027-10-28 23:30 +03:00", "2027-10-28 23:30 +02:00", 23.25},
    {"MoveDownHalfARow", &kCairo, Gesture::Move, "2027-10-28 23:00 +03:00", "2027-10-28 23:00 +02:00", 23, 23.5,
     "2027-10-28 23:00 +02:00", "2027-10-29 00:00 +02:00", 23.5},
    {"MoveUpAQuarter", &kCairo, Gesture::Move, "2027-10-28 23:00 +02:00", "2027-10-29 00:00 +02:00", 23.5, 23.25,
     "2027-10-28 23:30 +03:00", "2027-10-28 23:30 +02:00", 23.25},
    {"MoveUpHalfARow", &kCairo, Gesture::Move, "2027-10-28 23:00 +02:00", "2027-10-29 00:00 +02:00", 23.5, 23,
     "2027-10-28 23:00 +03:00", "2027-10-28 23:00 +02:00", 23},
    {"MoveDownAQuarterInTheSecondPass", &kCairo, Gesture::Move, "2027-10-28 23:00 +02:00",
     "2027-10-29 00:00 +02:00", 23.5, 23.75, "2027-10-28 23:30 +02:00", "2027-10-29 00:30 +02:00", 23.75},
    {"ClickInTheUpperHalf", &kCairo, Gesture::Click, nullptr, nullptr, 0, 23.25,
     "DateRangeSelected 2027-10-28 23:30 +03:00 to 2027-10-28 23:45 +03:00", nullptr, 0},
    {"ClickInTheLowerHalf", &kCairo, Gesture::Click, nullptr, nullptr, 0, 23.75,
     "DateRangeSelected 2027-10-28 23:30 +02:00 to 2027-10-28 23:45 +02:00", nullptr, 0},
    {"SelectAcrossThePasses", &kCairo, Gesture::Select, nullptr, nullptr, 23.25, 23.75,
     "DateRangeSelected 2027-10-28 23:30 +03:00 to 2027-10-28 23:45 +02:00", nullptr, 0},
    {"DoubleClickInTheLowerHalf", &kCairo, Gesture::DoubleClick, nullptr, nullptr, 0, 23.75,
     "DateDoubleClicked 2027-10-28 23:30 +02:00", nullptr, 0},
    {"ContextualClickInTheLowerHalf", &kCairo, Gesture::Context, nullptr, nullptr, 0, 23.75,
     "DateTimeConstructContextualMenu 2027-10-28 23:30 +02:00", nullptr, 0},

    // New York: the same in the night.
    {"ResizeToTheMiddle", &kNewYorkBack, Gesture::Resize, "2027-11-07 01:00 -04:00", "2027-11-07 01:00 -05:00", 0,
     1.5, "2027-11-07 01:00 -05:00", nullptr, 1.5},
    {"ResizeToThreeQuarters", &kNewYorkBack, Gesture::Resize, "2027-11-07 01:00 -04:00", "2027-11-07 01:00 -05:00",
     0, 1.75, "2027-11-07 01:30 -05:00", nullptr, 1.75},
    {"ResizeToTheBottom", &kNewYorkBack, Gesture::Resize, "2027-11-07 01:00 -04:00", "2027-11-07 01:00 -05:00", 0,
     2, "2027-11-07 02:00 -05:00", nullptr, 2},
    {"LongerResizeToTheMiddle", &kNewYorkBack, Gesture::Resize, "2027-11-07 00:00 -04:00",
     "2027-11-07 01:26 -04:00", 0, 1.5, "2027-11-07 01:00 -05:00", nullptr, 1.5},
    {"LongerResizeToTheBottom", &kNewYorkBack, Gesture::Resize, "2027-11-07 00:00 -04:00",
     "2027-11-07 01:26 -04:00", 0, 2, "2027-11-07 02:00 -05:00", nullptr, 2},
    {"MoveDownAQuarter", &kNewYorkBack, Gesture::Move, "2027-11-07 01:00 -04:00", "2027-11-07 01:00 -05:00", 1,
     1.25, "2027-11-07 01:30 -04:00", "2027-11-07 01:30 -05:00", 1.25},
    {"MoveDownHalfARow", &kNewYorkBack, Gesture::Move, "2027-11-07 01:00 -04:00", "2027-11-07 01:00 -05:00", 1, 1.5,
     "2027-11-07 01:00 -05:00", "2027-11-07 02:00 -05:00", 1.5},
    {"MoveUpAQuarter", &kNewYorkBack, Gesture::Move, "2027-11-07 01:00 -05:00", "2027-11-07 02:00 -05:00", 1.5,
     1.25, "2027-11-07 01:30 -04:00", "2027-11-07 01:30 -05:00", 1.25},
    {"MoveUpHalfARow", &kNewYorkBack, Gesture::Move, "2027-11-07 01:00 -05:00", "2027-11-07 02:00 -05:00", 1.5, 1,
     "2027-11-07 01:00 -04:00", "2027-11-07 01:00 -05:00", 1},
    {"ClickInTheLowerHalf", &kNewYorkBack, Gesture::Click, nullptr, nullptr, 0, 1.75,
     "DateRangeSelected 2027-11-07 01:30 -05:00 to 2027-11-07 01:45 -05:00", nullptr, 0},
    {"SelectAcrossThePasses", &kNewYorkBack, Gesture::Select, nullptr, nullptr, 1.25, 1.75,
     "DateRangeSelected 2027-11-07 01:30 -04:00 to 2027-11-07 01:45 -05:00", nullptr, 0},
    {"DoubleClickInTheLowerHalf", &kNewYorkBack, Gesture::DoubleClick, nullptr, nullptr, 0, 1.75,
     "DateDoubleClicked 2027-11-07 01:30 -05:00", nullptr, 0},

    // New York's skipped hour: its row holds no moment, and a place in it
    // names the one drawn at its foot, 03:00 EDT.
    {"ResizeBeforeTheSkippedHour", &kNewYorkForward, Gesture::Resize, "2027-03-14 01:00 -05:00",
     "2027-03-14 01:30 -05:00", 0, 1.75, "2027-03-14 01:45 -05:00", nullptr, 1.75},
    {"ResizeIntoTheSkippedHour", &kNewYorkForward, Gesture::Resize, "2027-03-14 01:00 -05:00",
     "2027-03-14 01:30 -05:00", 0, 2.5, "2027-03-14 03:00 -04:00", nullptr, 3},
    {"ResizePastTheSkippedHour", &kNewYorkForward, Gesture::Resize, "2027-03-14 01:00 -05:00",
     "2027-03-14 01:30 -05:00", 0, 3.25, "2027-03-14 03:15 -04:00", nullptr, 3.25},
    {"MoveIntoTheSkippedHour", &kNewYorkForward, Gesture::Move, "2027-03-14 01:00 -05:00",
     "2027-03-14 01:30 -05:00", 1, 2.25, "2027-03-14 03:00 -04:00", "2027-03-14 03:30 -04:00", 3},
    {"MovePastTheSkippedHour", &kNewYorkForward, Gesture::Move, "2027-03-14 01:00 -05:00",
     "2027-03-14 01:30 -05:00", 1, 3.25, "2027-03-14 03:15 -04:00", "2027-03-14 03:45 -04:00", 3.25},
    {"ClickInTheSkippedHour", &kNewYorkForward, Gesture::Click, nullptr, nullptr, 0, 2.5,
     "DateRangeSelected 2027-03-14 03:00 -04:00 to 2027-03-14 03:15 -04:00", nullptr, 0},
    {"DoubleClickInTheSkippedHour", &kNewYorkForward, Gesture::DoubleClick, nullptr, nullptr, 0, 2.5,
     "DateDoubleClicked 2027-03-14 03:00 -04:00", nullptr, 0},
};

std::vector<Param> params() {
  std::vector<Param> all;
  for (const Views view : {Views::WeekAgenda, Views::DayAgenda})
    for (const Case& c : kCases) all.push_back({c, view});
  return all;
}

class RepeatedHour : public CalendarFixture, public testing::WithParamInterface<Param> {
 protected:
  void SetUp() override {
    zone_ = std::make_unique<LocalZoneScope>(GetParam().c.day->zone);
    CalendarFixture::SetUp();
    window_->Height(700);
    const Case& c = GetParam().c;
    day_ = QDate::fromString(QString::fromLatin1(c.day->date), Qt::ISODate);
    cal_->ViewMode(GetParam().view);
    cal_->TimeSlotHeight(kSlot);
    cal_->DisplayDate(fw::New<fw::DateTime>(day_.year(), day_.month(), day_.day(), 12));
    cal_->TimeMarkerVisible(false);
    cal_->DateRangeSelected = [this](const auto& s, const auto& e) {
      log_.push_back("DateRangeSelected " + Show(*s) + " to " + Show(*e));
    };
    cal_->DateDoubleClicked = [this](const auto& d) { log_.push_back("DateDoubleClicked " + Show(*d)); };
    cal_->DateTimeConstructContextualMenu = [this](fw::DesktopMenuItem&, const auto& d) {
      log_.push_back("DateTimeConstructContextualMenu " + Show(*d));
    };
    if (c.start) {
      event_ = fw::New<Event>(QStringLiteral("event"), QString(), moment(c.start), moment(c.end));
      event_->IsDraggable(true);
      event_->IsResizable(true);
      cal_->AddEvent(event_);
    }
    Open();
    Render(cal_, 1);
    Advance(1500);  // the scroll bars hide
    // Scrolled by whole points, so the rows' lines fall on them.
    Access::AgendaScroll(*cal_) =
        std::min(std::floor(Access::MaxAgendaScroll(*cal_)), c.day->scrolledTo * Access::SlotHeight(*cal_));
    Access::Relayout(*cal_);
    Render(cal_, 1);
    ASSERT_EQ(Access::SlotHeight(*cal_), kSlot);
    ASSERT_EQ(Access::AgendaScroll(*cal_), std::floor(Access::AgendaScroll(*cal_)));
  }
  void TearDown() override {
    CalendarFixture::TearDown();
    zone_.reset();
  }

  double lineOf(double hours) const {
    return Access::GridTop(*cal_) + hours * Access::SlotHeight(*cal_) - Access::AgendaScroll(*cal_);
  }
  double columnMiddle() {
    const auto& l = Access::LayoutOf(*cal_);
    for (const auto& column : l.columns)
      if (column.date->Date() == day_) return std::floor(column.x + l.dayWidth / 2);
    ADD_FAILURE() << "no column";
    return 0;
  }
  // The event's block in the day's column as the last paint laid it out.
  fw::Rect block() {
    const auto& l = Access::LayoutOf(*cal_);
    for (const auto& column : l.columns) {
      if (column.date->Date() != day_) continue;
      for (size_t i = column.timedBegin; i < column.end; ++i)
        if (l.eventSegmentEvents[i] == event_) return l.eventSegmentBounds[i];
    }
    ADD_FAILURE() << "no block";
    return fw::Rect();
  }

  std::unique_ptr<LocalZoneScope> zone_;
  QDate day_;
  fw::Ref<Event> event_;
  std::vector<std::string> log_;
};

TEST_P(RepeatedHour, TakesTheMomentDrawnAtThePointer) {
  const Case& c = GetParam().c;
  const double x = columnMiddle();
  switch (c.gesture) {
    case Gesture::Resize: {
      const double before = event_->EndDateTime()->SecondsFrom1970() - event_->StartDateTime()->SecondsFrom1970();
      const fw::Rect b = block();
      const QPointF from(x, std::floor(b.Bottom()) - 2);
      ASSERT_TRUE(b.Contains(fw::Point(from.x(), from.y())));
      // Through a point further down, so the resize starts wherever it ends.
      const QPointF to(x, lineOf(c.to));
      realinput::DragThrough(cal_, from, {{x, to.y() + 30}, to});
      EXPECT_EQ(Show(*event_->StartDateTime()), Show(*moment(c.start)));
      EXPECT_EQ(Show(*event_->EndDateTime()), c.want);
      EXPECT_EQ(event_->EndDateTime()->SecondsFrom1970(), moment(c.want)->SecondsFrom1970());
      const double after = event_->EndDateTime()->SecondsFrom1970() - event_->StartDateTime()->SecondsFrom1970();
      if (to.y() >= b.Bottom()) {
        EXPECT_GE(after, before) << "an end dragged down shortened the event";
      }
      Render(cal_, 1);
      EXPECT_NEAR(block().Bottom(), lineOf(c.drawn), 1e-6);
      break;
    }
    case Gesture::Move: {
      // Pressed 10 points below the top and let go with the top 2 points
      // below the place, inside the quarter hour it rounds down to.
      const QPointF from(x, lineOf(c.from) + 10);
      ASSERT_TRUE(block().Contains(fw::Point(from.x(), from.y())));
      const QPointF to(x, lineOf(c.to) + 12);
      realinput::DragThrough(cal_, from, {{x, (from.y() + to.y()) / 2}, to});
      EXPECT_EQ(Show(*event_->StartDateTime()) + " to " + Show(*event_->EndDateTime()),
                std::string(c.want) + " to " + c.wantEnd);
      EXPECT_EQ(event_->StartDateTime()->SecondsFrom1970(), moment(c.want)->SecondsFrom1970());
      Render(cal_, 1);
      EXPECT_NEAR(block().Top, lineOf(c.drawn), 1e-6);
      break;
    }
    case Gesture::Click:
      realinput::Click(cal_, {x, lineOf(c.to) + 2});
      EXPECT_EQ(log_, std::vector<std::string>{c.want});
      break;
    case Gesture::Select:
      realinput::DragThrough(cal_, {x, lineOf(c.from) + 2}, {{x, lineOf(c.to) - 10}, {x, lineOf(c.to) + 2}});
      EXPECT_EQ(log_, std::vector<std::string>{c.want});
      break;
    case Gesture::DoubleClick: {
      realinput::DoubleClick(cal_, {x, lineOf(c.to) + 2});
      EXPECT_NE(std::find(log_.begin(), log_.end(), std::string(c.want)), log_.end()) << testing::PrintToString(log_);
      break;
    }
    case Gesture::Context:
      realinput::Click(cal_, {x, lineOf(c.to) + 2}, Qt::RightButton);
      EXPECT_EQ(log_, std::vector<std::string>{c.want});
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Places, RepeatedHour, testing::ValuesIn(params()), [](const auto& info) {
  return std::string(info.param.view == Views::WeekAgenda ? "Week" : "Day") + info.param.c.day->name +
         info.param.c.name;
});

}  // namespace repeatedhour
