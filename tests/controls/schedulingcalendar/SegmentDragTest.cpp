// An event that crosses midnight, 23:30 on Wednesday 13 March 2024 to 00:30
// on Thursday, dragged by either of its two pieces through the shown window
// (at the program's scale; its _at_2 run repeats it at 2): it moves by what
// the pointer moved, whichever piece was grabbed, in the agenda views (an
// hour down or up) as in the month and basic views (a week, or a day), and
// in an agenda scrolled so that the grabbed piece is partly out of view. The
// end of the later piece, dragged an hour down, ends it an hour later, and
// while it is held its preview reaches down to the pointer.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/support/RealInput.h"

#include "framework/ui/Keyboard.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace segmentdrag {

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Views = Calendar::CalendarViews;

struct DragCase {
  const char* name;
  Views view;
  const char* display;
  const char* grabbed;  // the day of the piece pressed, at its middle
  const char* drop;     // agenda views: day and time of the drop; else the day
  const char* start;    // the event's start after the drop
  const char* end;
  // Agenda views: the hours scrolled up out of view, the rest of the day
  // filling the grid.
  double hidden = 0;
};

class SegmentDrag : public CalendarFixture {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    fw::Keyboard::StartTracking();
  }
  // The whole day fits the agenda's 700 points (24 hours of the least slot
  // height under the headings), so both pieces and the hours around
  // midnight show at once; the window holds all of it. With hours hidden
  // the hours after them fill the grid, scrolled to its end.
  void place(Views view, const char* display, double hidden = 0) {
    window_->Height(700);
    cal_->TimeSlotHeight(0);
    cal_->ViewMode(view);
    cal_->DisplayDate(At(display));
    cal_->TimeMarkerVisible(false);
    event_ = fw::New<Event>(QStringLiteral("late"), QString(), At("2024-03-13 23:30"), At("2024-03-14 00:30"));
    event_->IsDraggable(true);
    event_->IsResizable(true);
    cal_->AddEvent(event_);
    cal_->EventMoved = [this](const auto&, const auto& start, const auto& end, bool&) {
      raised_ += "moved " + Show(*start) + " to " + Show(*end);
      return false;
    };
    cal_->EventResized = [this](const auto&, const auto& start, const auto& end, bool&) {
      raised_ += "resized " + Show(*start) + " to " + Show(*end);
      return false;
    };
    if (hidden > 0) {
      cal_->TimeSlotHeight((cal_->Height() - Access::GridTop(*cal_)) / (24 - hidden));
      // Shown up to the displayed day's last minute: the grid's end.
      cal_->ScrollTo(At((std::string(display) + " 23:59").c_str()));
    }
    Open();
    paint();
    Advance(1500);  // the scroll bars hide and leave the hours under them
    ASSERT_NEAR(Access::AgendaScroll(*cal_), hidden * Access::SlotHeight(*cal_), 1e-6);
    ASSERT_NEAR(Access::MaxAgendaScroll(*cal_), Access::AgendaScroll(*cal_), 1e-6);
  }
  // A paint as the shown window makes one, at the program's scale (the
  // screens' own factor at 1).
  QImage paint() { return Render(cal_, 1); }
  const Access::Layout& layout() { return Access::CachedLayoutOf(*cal_); }
  fw::Rect dayBounds(const fw::DateTime& day) {
    const auto& l = layout();
    for (size_t i = 0; i < l.dateBoundValues.size(); ++i)
      if (l.dateBoundValues[i]->ToQDateTime().date() == day.ToQDateTime().date()) return l.dateBoundRectangles[i];
    throw std::runtime_error("the day is not shown");
  }
  // The event's piece on that day.
  fw::Rect pieceOn(const char* day) {
    const fw::Rect cell = dayBounds(*At(day));
    const auto& l = layout();
    for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i) {
      const fw::Rect& r = l.eventSegmentBounds[i];
      if (l.eventSegmentEvents[i] == event_ && r.Height > 0 && cell.Contains(r.Center())) return r;
    }
    throw std::runtime_error("no piece on that day");
  }
  bool agenda() const {
    return cal_->ViewMode() == Views::WeekAgenda || cal_->ViewMode() == Views::DayAgenda;
  }
  // In the agenda views the line of that time in its day's column; else an
  // empty spot of the day's cell.
  QPointF at(const char* when) {
    const auto moment = At(when);
    const fw::Rect cell = dayBounds(*moment);
    if (!agenda()) return {cell.Left + cell.Width / 2, cell.Top + cell.Height - 5};
    const double hours = moment->Hour() + moment->Minute() / 60.0;
    return {cell.Left + cell.Width / 2,
            Access::GridTop(*cal_) + hours * Access::SlotHeight(*cal_) - Access::AgendaScroll(*cal_)};
  }
  static QPointF middle(const fw::Rect& r) { return {r.Left + r.Width / 2, r.Top + r.Height / 2}; }
  // Pressed, held through the halfway point, released.
  void drag(QPointF from, QPointF to) { realinput::DragThrough(cal_, from, {(from + to) / 2, to}); }
  std::string schedule() const {
    return Show(*event_->StartDateTime()) + " to " + Show(*event_->EndDateTime());
  }

  fw::Ref<Event> event_;
  std::string raised_;
};

class SegmentMove : public SegmentDrag, public testing::WithParamInterface<DragCase> {};

TEST_P(SegmentMove, MovesByWhatThePointerMoved) {
  const DragCase& c = GetParam();
  place(c.view, c.display, c.hidden);
  event_->IsResizable(false);  // the whole piece grabs the event
  drag(middle(pieceOn(c.grabbed)), at(c.drop));
  const std::string expected = std::string(c.start) + " to " + c.end;
  EXPECT_EQ(raised_, "moved " + expected);
  EXPECT_EQ(schedule(), expected);
}

// The agenda's pieces are pressed in their middle, 15 minutes below their
// top (23:45 and 00:15), and dropped an hour and five minutes lower or
// higher: the quarter hour below is an hour from the start. Scrolled by a
// quarter hour, the later piece shows from 00:15 and is pressed at 00:22:30;
// scrolled to 23:45, the first piece shows from there and is pressed at
// 23:52:30: the hidden quarter hour still counts.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SegmentMove,
    testing::Values(
        DragCase{"WeekAgendaFirstDown", Views::WeekAgenda, "2024-03-13", "2024-03-13", "2024-03-14 00:50",
                 "2024-03-14 00:30 +01:00", "2024-03-14 01:30 +01:00"},
        DragCase{"WeekAgendaFirstUp", Views::WeekAgenda, "2024-03-13", "2024-03-13", "2024-03-13 22:50",
                 "2024-03-13 22:30 +01:00", "2024-03-13 23:30 +01:00"},
        DragCase{"WeekAgendaLaterDown", Views::WeekAgenda, "2024-03-13", "2024-03-14", "2024-03-14 01:20",
                 "2024-03-14 00:30 +01:00", "2024-03-14 01:30 +01:00"},
        DragCase{"WeekAgendaLaterUp", Views::WeekAgenda, "2024-03-13", "2024-03-14", "2024-03-13 23:20",
                 "2024-03-13 22:30 +01:00", "2024-03-13 23:30 +01:00"},
        DragCase{"DayAgendaFirstUp", Views::DayAgenda, "2024-03-13", "2024-03-13", "2024-03-13 22:50",
                 "2024-03-13 22:30 +01:00", "2024-03-13 23:30 +01:00"},
        DragCase{"DayAgendaLaterDown", Views::DayAgenda, "2024-03-14", "2024-03-14", "2024-03-14 01:20",
                 "2024-03-14 00:30 +01:00", "2024-03-14 01:30 +01:00"},
        DragCase{"MonthFirstDown", Views::Month, "2024-03-13", "2024-03-13", "2024-03-20",
                 "2024-03-20 23:30 +01:00", "2024-03-21 00:30 +01:00"},
        DragCase{"MonthLaterDown", Views::Month, "2024-03-13", "2024-03-14", "2024-03-21",
                 "2024-03-20 23:30 +01:00", "2024-03-21 00:30 +01:00"},
        DragCase{"MonthLaterUp", Views::Month, "2024-03-13", "2024-03-14", "2024-03-07",
                 "2024-03-06 23:30 +01:00", "2024-03-07 00:30 +01:00"},
        DragCase{"WeekBasicFirstLeft", Views::WeekBasic, "2024-03-13", "2024-03-13", "2024-03-12",
                 "2024-03-12 23:30 +01:00", "2024-03-13 00:30 +01:00"},
        DragCase{"WeekBasicLaterRight", Views::WeekBasic, "2024-03-13", "2024-03-14", "2024-03-15",
                 "2024-03-14 23:30 +01:00", "2024-03-15 00:30 +01:00"},
        DragCase{"WeekAgendaLaterScrolledDown", Views::WeekAgenda, "2024-03-13", "2024-03-14", "2024-03-14 01:27",
                 "2024-03-14 00:30 +01:00", "2024-03-14 01:30 +01:00", 0.25},
        DragCase{"WeekAgendaLaterScrolledUp", Views::WeekAgenda, "2024-03-13", "2024-03-14", "2024-03-13 23:27",
                 "2024-03-13 22:30 +01:00", "2024-03-13 23:30 +01:00", 0.25},
        DragCase{"DayAgendaLaterScrolledDown", Views::DayAgenda, "2024-03-14", "2024-03-14", "2024-03-14 01:27",
                 "2024-03-14 00:30 +01:00", "2024-03-14 01:30 +01:00", 0.25},
        DragCase{"WeekAgendaFirstScrolledRight", Views::WeekAgenda, "2024-03-13", "2024-03-13",
                 "2024-03-14 23:53", "2024-03-14 23:30 +01:00", "2024-03-15 00:30 +01:00", 23.75}),
    [](const auto& info) { return std::string(info.param.name); });

// The later piece's lower edge, dragged from 00:30 to 01:30 of its own day,
// ends the event at 01:30 (to the minute a whole pixel of the pointer
// allows); the start stays. Held there, the preview covers the grid just
// above the pointer and nothing just below it. Scrolled by a quarter hour,
// the piece shows from 00:15 and is measured from its midnight all the same.
struct ResizeCase {
  const char* name;
  Views view;
  double hidden;
};

class SegmentResize : public SegmentDrag, public testing::WithParamInterface<ResizeCase> {};

TEST_P(SegmentResize, TheLaterPiecesEndFollowsThePointer) {
  place(GetParam().view, "2024-03-14", GetParam().hidden);
  const fw::Rect piece = pieceOn("2024-03-14");
  const QPointF edge(piece.Left + piece.Width / 2, piece.Top + piece.Height - 2);
  const QPointF to(edge.x(), at("2024-03-14 01:30").y());
  const QImage before = paint();
  realinput::Press(cal_, edge);
  realinput::Move(cal_, (edge + to) / 2);
  realinput::Move(cal_, to);
  const QImage held = paint();
  const auto pixel = [](const QImage& image, QPointF p) {
    const double s = image.devicePixelRatio();
    return image.pixelColor(int(p.x() * s), int(p.y() * s));
  };
  EXPECT_NE(pixel(held, to - QPointF(0, 3)), pixel(before, to - QPointF(0, 3)));
  EXPECT_EQ(pixel(held, to + QPointF(0, 3)), pixel(before, to + QPointF(0, 3)));
  realinput::Release(cal_, to);
  ASSERT_EQ(raised_.rfind("resized 2024-03-13 23:30 +01:00 to ", 0), 0u) << raised_;
  EXPECT_EQ(Show(*event_->StartDateTime()), "2024-03-13 23:30 +01:00");
  const double late = event_->EndDateTime()->SecondsFrom1970() - At("2024-03-14 01:30")->SecondsFrom1970();
  EXPECT_LE(std::abs(late), 3 * 60) << schedule();
}

INSTANTIATE_TEST_SUITE_P(Agendas, SegmentResize,
                         testing::Values(ResizeCase{"WeekAgenda", Views::WeekAgenda, 0},
                                         ResizeCase{"DayAgenda", Views::DayAgenda, 0},
                                         ResizeCase{"WeekAgendaScrolled", Views::WeekAgenda, 0.25},
                                         ResizeCase{"DayAgendaScrolled", Views::DayAgenda, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace segmentdrag
