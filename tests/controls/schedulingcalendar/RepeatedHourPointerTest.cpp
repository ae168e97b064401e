// Where the clocks go back, the agenda draws the repeated hour's two passes
// in one row, the first in its upper half; where they go forward, the
// skipped hour's row stands empty above the moment they skip to. What the
// pointer takes from a place in such a row, on the shown calendar with real
// pointer events, in the week and the day view, is the moment drawn there:
// the end a resize leaves (to the minute), the start a move leaves (its
// quarter hour), the slot a click, a drag over slots, a double click or a
// contextual click names. An end dragged down never shortens the event.
// The other way round, a time is drawn, ringed and scrolled to where the
// face stands it: the keyboard's focus, clicked and moved with the keys, is
// ringed there (the pixels, at scale factors 1 and 2) and kept in view from
// there, its keys step through the quarter hours of its own pass, and
// ScrollTo puts a time a third of the way down. Cairo on Thursday 28
// October 2027 (23:00 to 24:00 twice, the day's last hour), New York on 7
// November 2027 (01:00 to 02:00 twice) and on 14 March 2027 (02:00 to 03:00
// skipped), and Tokyo on 7 November 2027, whose clocks do not change.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "tests/support/Wait.h"

#include "framework/ui/DesktopMenuItem.h"

#include <QColor>
#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace repeatedhour {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Views = KestovaVuvOzodorav::CalendarViews;

constexpr double kSlot = 80;  // an hour's row, so quarter rows fall on whole points

// Focus: a click, then keys, on the calendar as the fixture shows it.
// KeepInView: the same on a calendar cut to 81 points of grid, scrolled
// first; ScrollTo on such a calendar. KeysToEvent: a click, then keys down
// to the event's slot; ShiftKeys: a click, then Shift and keys down.
enum class Gesture {
  Resize,
  Move,
  Click,
  Select,
  DoubleClick,
  Context,
  Focus,
  KeepInView,
  ScrollTo,
  KeysToEvent,
  ShiftKeys
};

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
const Day kTokyo{"Tokyo", "Asia/Tokyo", "2027-11-07", 0};

// The grid's height on the short calendar: a third of it is 27 points.
constexpr double kShortGrid = 81;

// Times as "YYYY-MM-DD HH:MM +hh:00", the offset naming the pass. Places are
// hours from the grid's top line of the day, as the rows are drawn.
struct Case {
  const char* name;
  const Day* day;
  Gesture gesture;
  const char* start;  // the event's, for a resize or a move
  const char* end;
  double from;  // a move: the place of the event's top; a drag over slots: where it begins;
                // keeping in view: the hour scrolled to the grid's top first
  double to;    // a resize: where the end goes; a move: where the top goes; a slot's place
  const char* want;     // the new end (resize), start (move), the log line, the focus, the time scrolled to
  const char* wantEnd;  // a move's new end
  double drawn;         // where the new end (resize), start (move), focus or time is drawn
  int keys = 0;         // Down keys pressed after the click (Up where below 0)
  double scroll = 0;    // the agenda's offset that follows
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

    // The focus, ringed where the face draws it: in New York's repeated
    // hour the first pass's 01:30 a quarter of the row down, the second
    // pass's 01:00 at its middle (the wall clock's reading put both on the
    // other pass: at the default slot of 40 the 01:00 at 144, not 164), and
    // the keys step on in elapsed time, over from one pass to the other.
    {"FocusClickedInTheUpperHalf", &kNewYorkBack, Gesture::Focus, nullptr, nullptr, 0, 1.25,
     "2027-11-07 01:30 -04:00", nullptr, 1.25},
    {"FocusClickedInTheLowerHalf", &kNewYorkBack, Gesture::Focus, nullptr, nullptr, 0, 1.5,
     "2027-11-07 01:00 -05:00", nullptr, 1.5},
    {"FocusKeyedIntoTheSecondPass", &kNewYorkBack, Gesture::Focus, nullptr, nullptr, 0, 1.25,
     "2027-11-07 01:00 -05:00", nullptr, 1.5, 2},
    {"FocusKeyedBackIntoTheFirstPass", &kNewYorkBack, Gesture::Focus, nullptr, nullptr, 0, 1.75,
     "2027-11-07 01:45 -04:00", nullptr, 1.375, -3},
    {"FocusClickedInTheLowerHalf", &kCairo, Gesture::Focus, nullptr, nullptr, 0, 23.75, "2027-10-28 23:30 +02:00",
     nullptr, 23.75},
    {"FocusKeyedIntoTheSecondPass", &kCairo, Gesture::Focus, nullptr, nullptr, 0, 23.25, "2027-10-28 23:00 +02:00",
     nullptr, 23.5, 2},
    {"FocusClickedInTheSkippedHour", &kNewYorkForward, Gesture::Focus, nullptr, nullptr, 0, 2.5,
     "2027-03-14 03:00 -04:00", nullptr, 3},
    {"FocusKeyedOverTheSkippedHour", &kNewYorkForward, Gesture::Focus, nullptr, nullptr, 0, 1.75,
     "2027-03-14 03:00 -04:00", nullptr, 3, 1},
    {"FocusKeyed", &kTokyo, Gesture::Focus, nullptr, nullptr, 0, 1.5, "2027-11-07 02:00 +09:00", nullptr, 2, 2},

    // Kept in view from that place: Down from 00:45 into the second pass
    // scrolls only as far as its 01:00 at the row's middle needs (the wall
    // clock's 01:00 asked for nothing past 01:45's); Up from its 01:30 to its
    // 01:00, still in view, scrolls nothing. Cairo's second pass is reached
    // a quarter lower than the wall clock put it.
    {"KeptInViewDownIntoTheSecondPass", &kNewYorkBack, Gesture::KeepInView, nullptr, nullptr, 0, 0.75,
     "2027-11-07 01:00 -05:00", nullptr, 1.5, 5, 1.5 * kSlot + kSlot / 4 - kShortGrid},
    {"KeptInViewUpInTheSecondPass", &kNewYorkBack, Gesture::KeepInView, nullptr, nullptr, 1.3, 1.75,
     "2027-11-07 01:00 -05:00", nullptr, 1.5, -2, 1.3 * kSlot},
    {"KeptInViewDownIntoTheSecondPass", &kCairo, Gesture::KeepInView, nullptr, nullptr, 22.5, 23.25,
     "2027-10-28 23:00 +02:00", nullptr, 23.5, 2, 23.5 * kSlot + kSlot / 4 - kShortGrid},
    {"KeptInViewDownOverTheSkippedHour", &kNewYorkForward, Gesture::KeepInView, nullptr, nullptr, 0, 0.75,
     "2027-03-14 03:00 -04:00", nullptr, 3, 5, 3 * kSlot + kSlot / 4 - kShortGrid},
    {"KeptInViewDown", &kTokyo, Gesture::KeepInView, nullptr, nullptr, 0, 0.75, "2027-11-07 02:00 +09:00", nullptr,
     2, 5, 2 * kSlot + kSlot / 4 - kShortGrid},

    // ScrollTo puts the time's place a third of the way down the grid, as
    // far as the grid goes: the first pass's 01:30 a quarter of the row
    // down, the second pass's at three quarters (the wall clock scrolled
    // both to the middle: at the default slot of 40, 33 for 43).
    {"ScrollToTheFirstPass", &kNewYorkBack, Gesture::ScrollTo, nullptr, nullptr, 0, 0, "2027-11-07 01:30 -04:00",
     nullptr, 1.25, 0, 1.25 * kSlot - kShortGrid / 3},
    {"ScrollToTheSecondPass", &kNewYorkBack, Gesture::ScrollTo, nullptr, nullptr, 0, 0, "2027-11-07 01:30 -05:00",
     nullptr, 1.75, 0, 1.75 * kSlot - kShortGrid / 3},
    {"ScrollToTheFirstPass", &kCairo, Gesture::ScrollTo, nullptr, nullptr, 0, 0, "2027-10-28 23:15 +03:00", nullptr,
     23.125, 0, 23.125 * kSlot - kShortGrid / 3},
    {"ScrollToTheSecondPass", &kCairo, Gesture::ScrollTo, nullptr, nullptr, 0, 0, "2027-10-28 23:00 +02:00",
     nullptr, 23.5, 0, 24 * kSlot - kShortGrid},
    {"ScrollToAfterTheSkippedHour", &kNewYorkForward, Gesture::ScrollTo, nullptr, nullptr, 0, 0,
     "2027-03-14 03:00 -04:00", nullptr, 3, 0, 3 * kSlot - kShortGrid / 3},
    {"ScrollTo", &kTokyo, Gesture::ScrollTo, nullptr, nullptr, 0, 0, "2027-11-07 01:30 +09:00", nullptr, 1.5, 0,
     1.5 * kSlot - kShortGrid / 3},

    // The keys' slots are the quarter hours of the focus's own pass: Down
    // from the first pass's 01:30 reaches the event at the second pass's
    // 01:00 (the first pass's slot of that name held nothing, and the keys
    // went past it), and Shift with Down from the second pass's 01:00
    // selects its half hour (not from the first pass's 01:00 on).
    {"KeysReachAnEventInTheSecondPass", &kNewYorkBack, Gesture::KeysToEvent, "2027-11-07 01:00 -05:00",
     "2027-11-07 01:30 -05:00", 0, 1.25, "2027-11-07 01:00 -05:00", nullptr, 0, 3},
    {"ShiftKeysFromTheSecondPass", &kNewYorkBack, Gesture::ShiftKeys, nullptr, nullptr, 0, 1.5,
     "DateRangeSelected 2027-11-07 01:00 -05:00 to 2027-11-07 01:30 -05:00", nullptr, 0, 1},
    {"KeysReachAnEventInTheSecondPass", &kCairo, Gesture::KeysToEvent, "2027-10-28 23:00 +02:00",
     "2027-10-28 23:30 +02:00", 0, 23.25, "2027-10-28 23:00 +02:00", nullptr, 0, 3},
    {"ShiftKeysFromTheSecondPass", &kCairo, Gesture::ShiftKeys, nullptr, nullptr, 0, 23.5,
     "DateRangeSelected 2027-10-28 23:00 +02:00 to 2027-10-28 23:30 +02:00", nullptr, 0, 1},
    {"KeysReachAnEvent", &kTokyo, Gesture::KeysToEvent, "2027-11-07 02:00 +09:00", "2027-11-07 02:30 +09:00", 0, 1.5,
     "2027-11-07 02:00 +09:00", nullptr, 0, 3},
    {"ShiftKeys", &kTokyo, Gesture::ShiftKeys, nullptr, nullptr, 0, 1.5,
     "DateRangeSelected 2027-11-07 01:30 +09:00 to 2027-11-07 02:00 +09:00", nullptr, 0, 1},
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

  // The grid cut to kShortGrid points, scrolled to the hour given (as far
  // as it goes).
  void shorten(double hourAtTop) {
    cal_->Height(int(Access::GridTop(*cal_) + kShortGrid));
    Render(cal_, 1);
    ASSERT_EQ(double(cal_->Height()) - Access::GridTop(*cal_), kShortGrid);
    Access::AgendaScroll(*cal_) = std::min(Access::MaxAgendaScroll(*cal_), hourAtTop * Access::SlotHeight(*cal_));
    Access::Relayout(*cal_);
    Render(cal_, 1);
  }
  // A click at the place, on the shown calendar with the keyboard focus
  // let in; then the keys; then Escape, so no selected range is drawn
  // under the ring.
  void focusByHand(double place, int keys) {
    cal_->AllowFocus(true);
    realinput::Click(cal_, {columnMiddle(), lineOf(place) + 2});
    ASSERT_TRUE(kestova::test::WaitFor([&] { return Access::HasFocus(*cal_); })) << "the click gave no focus";
    for (int i = 0; i < std::abs(keys); ++i) realinput::Key(cal_, keys > 0 ? Qt::Key_Down : Qt::Key_Up);
    realinput::Key(cal_, Qt::Key_Escape);
    ASSERT_FALSE(cal_->SelectedRangeStart());
  }
  // The ring around the quarter hour from the place, as the keyboard
  // measures it and as the pixels down the middle of the day's column show
  // it: its top and bottom edges (the pen's 2 points inside a rectangle 2
  // inside the band) in the ring's colour and nothing else of the grid in
  // it, at scale 1 and 2.
  void expectRingAt(double place) {
    const double top = lineOf(place), band = Access::SlotHeight(*cal_) / 4;
    const auto bounds = Access::FocusBounds(*cal_);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->Top, top);
    EXPECT_EQ(bounds->Height, band);
    const fw::Color fill = KestovaVuvOzodorav::ThemeColorsFor(false, false).eventFill;
    const QColor ring(fill.Red(), fill.Green(), fill.Blue());
    const double x = columnMiddle() + 0.5;
    for (const double scale : {1.0, 2.0}) {
      const QImage image = Render(cal_, scale);
      const double pixels = image.devicePixelRatio();  // a point's, whatever factor the program runs under
      int edges = 0;
      for (int py = int(Access::GridTop(*cal_) * pixels); py < image.height(); ++py) {
        const double y = (py + 0.5) / pixels;  // the pixel's middle, in points
        const bool edge = (y > top + 2 && y < top + 4) || (y > top + band - 4 && y < top + band - 2);
        const QColor p = image.pixelColor(int(x * pixels), py);
        const bool inRingColour = std::abs(p.red() - ring.red()) <= 24 && std::abs(p.green() - ring.green()) <= 24 &&
                                  std::abs(p.blue() - ring.blue()) <= 24;
        if (edge) {
          EXPECT_TRUE(inRingColour) << "no ring at " << y << " at scale " << scale;
          ++edges;
        } else {
          EXPECT_FALSE(inRingColour) << "ring colour at " << y << ", the ring's band from " << top << " at scale "
                                     << scale;
        }
      }
      EXPECT_EQ(edges, int(4 * pixels)) << "both edges inside the grid at scale " << scale;
    }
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
    case Gesture::Focus:
    case Gesture::KeepInView: {
      const double before = Access::AgendaScroll(*cal_);
      if (c.gesture == Gesture::KeepInView) {
        shorten(c.from);
        ASSERT_EQ(Access::AgendaScroll(*cal_), c.from * Access::SlotHeight(*cal_));
      }
      focusByHand(c.to, c.keys);
      EXPECT_EQ(Show(*Access::KeyboardFocusDate(*cal_)), c.want);
      EXPECT_EQ(Access::KeyboardFocusDate(*cal_)->SecondsFrom1970(), moment(c.want)->SecondsFrom1970());
      EXPECT_EQ(Access::AgendaScroll(*cal_), c.gesture == Gesture::KeepInView ? c.scroll : before);
      expectRingAt(c.drawn);
      break;
    }
    case Gesture::KeysToEvent:
    case Gesture::ShiftKeys: {
      const bool shift = c.gesture == Gesture::ShiftKeys;
      cal_->AllowFocus(true);
      ASSERT_FALSE(event_ && block().Contains(fw::Point(x, lineOf(c.to) + 2))) << "the click lands on the event";
      realinput::Click(cal_, {x, lineOf(c.to) + 2});
      ASSERT_TRUE(kestova::test::WaitFor([&] { return Access::HasFocus(*cal_); })) << "the click gave no focus";
      for (int i = 0; i < c.keys; ++i) {
        if (shift)
          realinput::Chord(cal_, Qt::Key_Shift, Qt::Key_Down);
        else
          realinput::Key(cal_, Qt::Key_Down);
      }
      if (shift) {
        ASSERT_FALSE(log_.empty());
        EXPECT_EQ(log_.back(), c.want);
      } else {
        EXPECT_EQ(Access::KeyboardFocus(*cal_), event_) << "focus on " << Show(*Access::KeyboardFocusDate(*cal_));
        EXPECT_EQ(Show(*Access::KeyboardFocusDate(*cal_)), c.want);
      }
      break;
    }
    case Gesture::ScrollTo:
      shorten(0);
      cal_->ScrollTo(moment(c.want));
      EXPECT_EQ(Access::AgendaScroll(*cal_), c.scroll);
      EXPECT_EQ(cal_->DisplayDate()->Date(), day_);
      if (c.scroll < Access::MaxAgendaScroll(*cal_)) {
        EXPECT_EQ(lineOf(c.drawn), Access::GridTop(*cal_) + kShortGrid / 3) << "a third of the way down";
      }
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Places, RepeatedHour, testing::ValuesIn(params()), [](const auto& info) {
  return std::string(info.param.view == Views::WeekAgenda ? "Week" : "Day") + info.param.c.day->name +
         info.param.c.name;
});

}  // namespace repeatedhour
