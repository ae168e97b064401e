// The calendar's raise as a dragged event drops, a handler that asks its
// user while a timer closes the window: nothing of the calendar acts after
// the close (no selection, no paint), and the window is freed once the
// event is through.

#include "tests/support/RaiseClosed.h"

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <stdexcept>

namespace raisesclosed::calendardrop {

// An event of 12 March 2024 dragged to the 14th: EventMoved asks; the
// selection of the moved event comes only while the calendar stands.
raisesclosed::Rig EventMovedClosing(raisesclosed::RaiseClosed& t) {
  auto* cal = t.Place<KestovaVuvOzodorav>(0, 0, 800, 600);
  cal->FirstDayOfWeek(1);
  cal->ViewMode(KestovaVuvOzodorav::CalendarViews::Month);
  cal->DisplayDate(calendartest::At("2024-03-15 10:30"));
  cal->TimeMarkerVisible(false);
  const auto e = calendartest::HourAt("2024-03-12 09:00", QStringLiteral("e"));
  e->IsDraggable(true);
  cal->AddEvent(e);
  cal->EventMoved = [&t](const auto&, const auto&, const auto&, bool&) {
    t.Raised();
    return false;
  };
  cal->SelectionChanged = [&t] { t.After(); };
  t.Follow(cal);
  t.OpenWindow();
  const auto& layout = KestovaVuvOzodoravTestAccess::LayoutOf(*cal);
  std::optional<fw::Rect> segment;
  for (size_t i = 0; i < layout.eventSegmentEvents.size(); ++i)
    if (layout.eventSegmentEvents[i] == e) segment = layout.eventSegmentBounds[i];
  std::optional<fw::Rect> target;
  for (const auto& c : layout.cells)
    if (*c.date == *calendartest::At("2024-03-14")) target = c.bounds;
  EXPECT_TRUE(segment && target) << "the event and the day it goes to are laid out";
  const fw::Rect s = segment.value_or(fw::Rect()), d = target.value_or(fw::Rect());
  const QPointF from(s.Left + s.Width / 2, s.Top + s.Height / 2), to(d.Left + d.Width / 2, d.Top + d.Height - 5);
  // The press selects the event first; the drop's selection is the one
  // that must not come after the close.
  cal->SelectedEvent(e);
  QCoreApplication::processEvents();
  return {cal, [cal, from, to] {
            QPointer<QWidget> held(cal);
            realinput::Move(cal, from);
            realinput::Press(cal, from);
            realinput::MoveInSteps(cal, from, to);
            if (held) realinput::Release(cal, to);
          }};
}

// The same drop with no EventMoved handler: the calendar writes the new
// schedule into the event, whose Changed the program follows and asks at
// the first change; the program's event is written whole all the same (its
// later Changed are the event's own, CommitClosedTest checks the writes),
// and no selection is made once the window closed.
raisesclosed::Rig EventChangedByTheDrop(raisesclosed::RaiseClosed& t) {
  raisesclosed::Rig rig = EventMovedClosing(t);
  auto* cal = static_cast<KestovaVuvOzodorav*>(rig.control);
  cal->EventMoved = nullptr;
  const auto e = cal->EventAt(0);
  e->Changed = [&t](KestovaVuvOzodoravEvent&) {
    if (t.asked == 0) t.Raised();
  };
  return rig;
}

const raisesclosed::Case kCases[] = {
    {"KestovaVuvOzodorav_EventMoved", EventMovedClosing},
    {"KestovaVuvOzodorav_EventChangedByTheDrop", EventChangedByTheDrop},
};

}  // namespace raisesclosed::calendardrop

namespace raisesclosed {

INSTANTIATE_TEST_SUITE_P(Calendar, RaiseClosed, ::testing::ValuesIn(Rows(calendardrop::kCases)), RowName);

}  // namespace raisesclosed
