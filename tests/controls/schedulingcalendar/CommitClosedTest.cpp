// A move or resize dropped through the shown window writes the program's
// items as one change, even where a handler of the items' Changed closes
// the window at the first, a middle or the last of the writes: every write
// is made (as the same commit on a calendar that stays open makes them),
// and nothing of the calendar is painted or raised after the close. Real
// presses and moves, at scale factors 1 and 2.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/core/FreeAfterWaits.h"
#include "tests/controls/schedulingcalendar/CalendarFixture.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RaiseClosed.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include "framework/values/Locale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Item = KestovaVuvOzodoravEvent;

namespace {

// RowName uses the numeric value of both enums as an index into its name tables, so a new or
// reordered enumerator needs the same change there and in Rows.
enum class Gesture { MoveEvent, ResizeEvent, MoveSeries, ResizeSeries };
enum class CloseAt { Never, First, Middle, Last };

struct Row {
  Gesture gesture;
  CloseAt at;
};

bool IsSeries(Gesture g) { return g == Gesture::MoveSeries || g == Gesture::ResizeSeries; }
bool IsResize(Gesture g) { return g == Gesture::ResizeEvent || g == Gesture::ResizeSeries; }

// The program's items: a plain event on Tuesday 12 March, or a weekly
// series on Tuesdays from 5 March to 2 April with the 26th excluded and the
// 19th overridden (moved to 11:00). The dragged one is the 12th's.
struct Items {
  fw::Ref<Item> main;
  // Null for the plain event gestures; StateOf then prints "none" for it, and the test hooks no
  // handler to it.
  fw::Ref<Item> override_;
};

// Called once per calendar with the same gesture, so both start from equal but separate items.
// Their end states can then be compared as text.
Items Make(Calendar& cal, Gesture g) {
  Items items;
  if (!IsSeries(g)) {
    items.main = HourAt("2024-03-12 09:00", QStringLiteral("e"));
    items.main->IsDraggable(true);
    items.main->IsResizable(true);
    cal.AddEvent(items.main);
    return items;
  }
  items.main = HourAt("2024-03-05 09:00", QStringLiteral("s"));
  items.main->RecurrenceFrequency(Item::RecurrenceFrequencies::Weekly);
  items.main->SetRecurrenceWeekday(3, true);  // Tuesday
  items.main->RecurrenceEndDateTime(At("2024-04-02 23:00"));
  // StateOf prints the excluded starts and the override's slot, so a series commit that treats
  // either differently from the model's shows up as a mismatch.
  items.main->ExcludeOccurrence(At("2024-03-26 09:00"));
  items.main->IsDraggable(true);
  items.main->IsResizable(true);
  cal.AddEvent(items.main);
  items.override_ = cal.CreateOccurrenceOverride(items.main, At("2024-03-19 09:00"));
  items.override_->StartDateTime(At("2024-03-19 11:00"));
  items.override_->EndDateTime(At("2024-03-19 12:00"));
  return items;
}

std::string Text(const fw::Ref<fw::DateTime>& d) { return d ? Show(*d) : std::string("nil"); }

// Everything a commit may write to one item.
std::string StateOf(const fw::Ref<Item>& e) {
  if (!e) return "none";
  std::string s = Text(e->StartDateTime()) + " to " + Text(e->EndDateTime()) +
                  (e->AllDay() ? " all day" : "") + ", until " + Text(e->RecurrenceEndDateTime()) + ", on";
  for (int day = 1; day <= 7; ++day)
    if (e->RecursOnWeekday(day)) s += " " + std::to_string(day);
  s += ", excluded";
  // The count of exclusions is not asked for: the loop stops at the first index that yields null.
  for (int64_t i = 0; e->ExcludedOccurrenceAt(i); ++i) s += " " + Text(e->ExcludedOccurrenceAt(i));
  return s + ", slot " + Text(e->OriginalOccurrenceStartDateTime());
}

std::string StateOf(const Items& items) { return StateOf(items.main) + " | " + StateOf(items.override_); }

class CommitClosed : public calendartest::InUSEnglish, public ::testing::WithParamInterface<Row> {
 protected:
  // The display date puts the month grid on March 2024, which holds both the dragged 12th and the
  // target 14th. The second calendar goes at top 560, the height of the first, so the two do not
  // overlap.
  Calendar* place(int top) {
    auto* cal = Add<Calendar>(0, top, 800, 560);
    cal->FirstDayOfWeek(1);
    cal->ViewMode(Calendar::CalendarViews::Month);
    cal->DisplayDate(At("2024-03-15 10:30"));
    cal->TimeMarkerVisible(false);
    return cal;
  }
};

// The drop raises the handler below, which first runs the same commit on the hidden model. That
// gives the expected text and the number of the write at which to close. The shown calendar then
// makes its own writes, and onChanged closes the window at the chosen one.
TEST_P(CommitClosed, WritesTheWholeChangeThenStops) {
  const Row row = GetParam();
  Calendar* cal = place(0);
  // The same commit on a calendar that no handler closes: what the change
  // writes, and how many Changed it raises (the model calendar never shows).
  Calendar* model = place(560);
  model->Visible(false);
  const Items items = Make(*cal, row.gesture);
  const Items modelItems = Make(*model, row.gesture);

  bool closed = false;
  // A closeAt of 0 means no close, because onChanged compares it with a count that starts at 1.
  int afterClose = 0, paintsAfterClose = 0, changes = 0, closeAt = 0;
  std::string expected;
  std::optional<std::string> proposed;
  const auto raised = [&](const fw::Ref<Item>& event, const fw::Ref<fw::DateTime>& start,
                          const fw::Ref<fw::DateTime>& end, bool& applyToSeries) {
    if (closed) ++afterClose;
    applyToSeries = IsSeries(row.gesture);
    proposed = Text(start) + " to " + Text(end);
    // The model has to be given its own item, not the shown calendar's. A generated occurrence is
    // neither main nor override_, so its counterpart is looked up by its original start.
    fw::Ref<Item> twin = modelItems.main;
    if (event->IsGeneratedOccurrence())
      twin = Access::RenderedOccurrence(modelItems.main, event->OriginalOccurrenceStartDateTime());
    else if (event == items.override_)
      twin = modelItems.override_;
    int writes = 0;
    const auto count = [&writes](Item&) { ++writes; };
    // The counters are attached only around the commit, so writes holds just what this change
    // raises on main and override together.
    const auto a = modelItems.main->Changed.AddHandler(count);
    const auto b = modelItems.override_ ? modelItems.override_->Changed.AddHandler(count) : 0;
    EXPECT_TRUE(Access::Commit(*model, twin, start, end, applyToSeries));
    modelItems.main->Changed.RemoveHandler(a);
    if (modelItems.override_) modelItems.override_->Changed.RemoveHandler(b);
    expected = StateOf(modelItems);
    EXPECT_GE(writes, 1) << "the change writes the program's items";
    switch (row.at) {
      case CloseAt::Never: break;
      case CloseAt::First: closeAt = 1; break;
      // Rounds up: 3 writes close at the 2nd and 4 also at the 2nd. With 1 write the first, middle
      // and last cases coincide.
      case CloseAt::Middle: closeAt = (writes + 1) / 2; break;
      case CloseAt::Last: closeAt = writes; break;
    }
    return false;
  };
  cal->EventMoved = raised;
  cal->EventResized = raised;
  cal->SelectionChanged = [&] {
    if (closed) ++afterClose;
  };
  cal->EventSelected = [&](const auto&) {
    if (closed) ++afterClose;
  };
  cal->DateRangeSelected = [&](const auto&, const auto&) {
    if (closed) ++afterClose;
  };
  const auto onChanged = [&](Item&) {
    // The increment stands first so that each Changed is counted, even after the close. With
    // closeAt 2, the first call returns at 1, the second closes, and the third returns at 3.
    if (++changes != closeAt || closed) return;
    // Set before Close, so that whatever is raised while the window is closing already counts as
    // after the close.
    closed = true;
    window_->Close();
  };
  // Hooked up after Make, so setting up the items does not advance the count. Main and override
  // share one counter, which gives their writes a single order.
  items.main->Changed = onChanged;
  if (items.override_) items.override_->Changed = onChanged;
  cal->installEventFilter(new raisesclosed::PaintsAfter(closed, paintsAfterClose, cal));

  Open();
  ASSERT_TRUE(kestova::test::WaitFor([this] { return window_->isActiveWindow(); }, 5000));
  QCoreApplication::processEvents();
  const auto& layout = Access::LayoutOf(*cal);
  std::optional<fw::Rect> segment, target;
  // Events and bounds are parallel lists sharing an index. Matching is by start time because a
  // series shows its 12th as an occurrence, not as items.main, which starts on the 5th.
  for (size_t i = 0; i < layout.eventSegmentEvents.size(); ++i)
    if (Text(layout.eventSegmentEvents[i]->StartDateTime()) == Text(At("2024-03-12 09:00")))
      segment = layout.eventSegmentBounds[i];
  for (const auto& c : layout.cells)
    if (*c.date == *At("2024-03-14")) target = c.bounds;
  ASSERT_TRUE(segment && target) << "the 12th's event and the 14th are laid out";
  const fw::Rect s = *segment, d = *target;
  // A resize grabs just inside the right edge, on a whole coordinate: a right edge of 250.4 gives
  // 247.4, rounded up to 248. A move grabs the middle of the segment.
  const QPointF from = IsResize(row.gesture) ? QPointF(std::ceil(s.Right() - 3), s.Top + s.Height / 2)
                                              : QPointF(s.Left + s.Width / 2, s.Top + s.Height / 2);
  const QPointF to(d.Left + d.Width / 2, d.Top + d.Height - 5);
  // These become null when the widgets are destroyed, so they can be tested after the close, when
  // the raw pointers may dangle.
  QPointer<QWidget> held(cal);
  QPointer<fw::DesktopWindow> window(window_);
  realinput::Move(cal, from);
  realinput::Press(cal, from);
  realinput::MoveInSteps(cal, from, to);
  realinput::Release(cal, to);
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();

  // Must stay ahead of the other checks: the same handler fills expected, and the next message
  // dereferences proposed.
  ASSERT_TRUE(proposed.has_value()) << "the drop raised its event";
  EXPECT_EQ(StateOf(items), expected) << "every write of the change is made (" << *proposed << ")";
  EXPECT_EQ(afterClose, 0) << "nothing of the calendar is raised after the close";
  EXPECT_EQ(paintsAfterClose, 0) << "nothing is painted after the close";
  // Only here is cal sure to be alive still, so it is read in this branch alone.
  if (row.at == CloseAt::Never) {
    EXPECT_FALSE(closed);
    EXPECT_EQ(cal->SelectedEvent() != nullptr, true) << "the committed event is selected";
    return;
  }
  EXPECT_TRUE(closed) << "a Changed handler closed the window";
  // Deferred deletes are flushed explicitly, since processEvents alone does not reliably deliver
  // them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window) << "the closed window is freed once the event is through";
  EXPECT_FALSE(held);
}

// Crosses four gestures with four closing points, giving 16 rows.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (Gesture g : {Gesture::MoveEvent, Gesture::ResizeEvent, Gesture::MoveSeries, Gesture::ResizeSeries})
    for (CloseAt at : {CloseAt::Never, CloseAt::First, CloseAt::Middle, CloseAt::Last}) rows.push_back({g, at});
  return rows;
}

// Builds a unique test name from the two values: ResizeSeries with Last gives
// "ResizeSeries_ClosedAtTheLastWrite".
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  static const char* const gestures[] = {"MoveEvent", "ResizeEvent", "MoveSeries", "ResizeSeries"};
  static const char* const ats[] = {"NoClose", "ClosedAtTheFirstWrite", "ClosedAtAMiddleWrite",
                                    "ClosedAtTheLastWrite"};
  return std::string(gestures[int(info.param.gesture)]) + "_" + ats[int(info.param.at)];
}

INSTANTIATE_TEST_SUITE_P(Calendar, CommitClosed, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
