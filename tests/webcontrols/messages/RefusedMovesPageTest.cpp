// Drags in a web control's real page whose change the control does not
// take: the timeline's item with one edge dragged past the other (the
// library lets it and draws the item as a line at its start), the
// calendar's event and series occurrence resized to end before they start
// (the library's own resize path; its pointer drag stops at the start).
// The control keeps what it held and raises nothing, and the page's item
// goes back to the times the control holds. A drag the control takes is a
// guard: the page and the control then agree. Each drag is made with the
// mouse on the shown window where the library lets one make it (the
// timeline's also released below its window, over another top-level window
// shown there, and out of the shown range); then the page is read for what
// it shows.

#include "tests/support/RealInput.h"
#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/timeline/KestovaTimeline.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QApplication>
#include <QPointF>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace refusedmoves {

using Event = KestovaCalendarEvent;
using Item = KestovaTimelineItem;

enum class Drag {
  TimelineEndPastItsStart,    // the selected item's right edge, with the mouse
  TimelineStartPastItsEnd,    // its left edge
  TimelineEndLater,           // its right edge on by a day
  // Its left edge past the right one and out of the shown week, which takes
  // the item out of the page while the drag goes on.
  TimelineStartPastItsEndAndTheView,
  CalendarEndBeforeItsStart,  // the library's resize of the event by two hours back
  CalendarOccurrenceEndBeforeItsStart,
  CalendarEndLater,  // the event's resizer, with the mouse, a slot down
};

struct DragCase {
  const char* name;
  Drag drag;
  bool taken;
  bool overAnotherWindow = false;  // released below the control's window, over another one
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

const DragCase kCases[] = {
    {"TimelineEndDraggedPastItsStart", Drag::TimelineEndPastItsStart, false},
    {"TimelineStartDraggedPastItsEnd", Drag::TimelineStartPastItsEnd, false},
    {"TimelineEndDraggedLater", Drag::TimelineEndLater, true},
    {"TimelineStartDraggedPastItsEndOverAnotherWindow", Drag::TimelineStartPastItsEnd, false, true},
    {"TimelineEndDraggedPastItsStartOverAnotherWindow", Drag::TimelineEndPastItsStart, false, true},
    {"TimelineEndDraggedLaterOverAnotherWindow", Drag::TimelineEndLater, true, true},
    {"TimelineStartDraggedPastItsEndAndTheViewsEnd", Drag::TimelineStartPastItsEndAndTheView, false},
    {"TimelineStartDraggedPastItsEndAndTheViewsEndOverAnotherWindow", Drag::TimelineStartPastItsEndAndTheView, false,
     true},
    {"CalendarResizedToEndBeforeItsStart", Drag::CalendarEndBeforeItsStart, false},
    {"CalendarOccurrenceResizedToEndBeforeItsStart", Drag::CalendarOccurrenceEndBeforeItsStart, false},
    {"CalendarResizedASlotLonger", Drag::CalendarEndLater, true},
};

// The controls noting the names of the page's messages. The timeline
// raises neither ControlReady nor ExecuteEvent of its own, which the page
// fixture waits for.
class NotingTimeline : public KestovaTimeline {
 public:
  QStringList messages;

 protected:
  void onControlReady() override {
    KestovaTimeline::onControlReady();
    KestovaWebUIControl::onControlReady();
  }
  void onExecuteEvent(const QString& name, const fw::Ref<fw::JSONItem>& content) override {
    messages << name;
    KestovaTimeline::onExecuteEvent(name, content);
    KestovaWebUIControl::onExecuteEvent(name, content);
  }
};

bool onTimeline(Drag d) {
  return d == Drag::TimelineEndPastItsStart || d == Drag::TimelineStartPastItsEnd || d == Drag::TimelineEndLater ||
         d == Drag::TimelineStartPastItsEndAndTheView;
}

// 2026-03-02 00:00 UTC onwards, a day apart, in milliseconds.
qint64 pageDay(int n) { return (1772409600LL + 86400LL * n) * 1000; }

class RefusedMoves : public kestova::test::WebPageTest, public ::testing::WithParamInterface<DragCase> {
 protected:
  QString text(const QString& script) { return Eval(script).StringValue(); }
  double number(const QString& script) { return Eval(script).DoubleValue(); }
  // The element's box in the control's coordinates: left, top, width, height.
  QRectF box(const QString& element) {
    const QStringList b = text(QStringLiteral("(function (el) { var r = el.getBoundingClientRect();"
                                              " return [r.left, r.top, r.width, r.height].join(','); })(") +
                               element + QStringLiteral(");"))
                              .split(QLatin1Char(','));
    EXPECT_EQ(b.size(), 4) << element.toStdString();
    if (b.size() != 4) return {};
    return {b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()};
  }
  // A press, the pointer moved as a hand moves it (the page given time
  // between the moves, which it would merge: the timeline's library then
  // sees a drag that went nowhere), and the release, once the page has had
  // it (and so sent what the release made it send). With over, the drag
  // ends outside the control's window, over another top-level window shown
  // there first: the press keeps the pointer, and the release takes it to
  // that window.
  void dragWithMouse(QPointF from, QPointF to, bool over = false) {
    QWidget* view = Control();
    const double ups = releases();
    std::unique_ptr<QWidget> other;
    if (over) {
      const QPoint at = view->mapToGlobal(to).toPoint();
      ASSERT_FALSE(view->window()->frameGeometry().contains(at)) << "a release in the control's window";
      other = std::make_unique<QWidget>();
      other->setGeometry(at.x() - 60, at.y() - 40, 120, 80);
      other->show();
      ASSERT_TRUE(WaitUntil([&] { return QApplication::widgetAt(at) == other.get(); }))
          << "the other window is not under the release";
    }
    realinput::Press(view, from);
    for (int i = 1; i <= 20; ++i) {
      const double seen = moves();
      realinput::Move(view, from + (to - from) * (i / 20.0));
      EXPECT_TRUE(WaitUntil([&] { return moves() > seen; })) << "the page had no move " << i;
    }
    realinput::Release(view, to);
    EXPECT_TRUE(WaitUntil([&] { return releases() > ups; })) << "the page had no release";
  }
  void clickWithMouse(QPointF at) {
    const double ups = releases();
    realinput::Click(Control(), at);
    EXPECT_TRUE(WaitUntil([&] { return releases() > ups; })) << "the page had no release";
  }
  // The pointer's moves the page has seen (counted before its own
  // handlers see them).
  double moves() {
    return number(QStringLiteral("if (window.kestovaTestMoves === undefined) { window.kestovaTestMoves = 0;"
                                 " window.addEventListener('pointermove', function() { kestovaTestMoves++; }, true); }"
                                 " kestovaTestMoves;"));
  }
  // The mouse buttons the page has seen released (counted before its own
  // handlers see them: read later, those have run).
  double releases() {
    return number(QStringLiteral("if (window.kestovaTestReleases === undefined) { window.kestovaTestReleases = 0;"
                                 " window.addEventListener('pointerup', function() { kestovaTestReleases++; }, true); }"
                                 " kestovaTestReleases;"));
  }
  // Every message the page sent before has been handled once this returns.
  void flush() { Send(QStringLiteral("flush"), QStringLiteral("[]")); }
  void timelineRow(const DragCase& c);
  void calendarRow(const DragCase& c);
};

TEST_P(RefusedMoves, LeaveThePageShowingWhatTheControlHolds) {
  const DragCase& c = GetParam();
  if (onTimeline(c.drag))
    timelineRow(c);
  else
    calendarRow(c);
}

// ---------------------------------------------------------------------------
// The timeline: a range item over two days of a week shown whole.
// ---------------------------------------------------------------------------

struct TimelineShown {
  qint64 start = 0, end = 0;
  double width = 0, span = 0;  // the drawn box, and the width its times take
};

void RefusedMoves::timelineRow(const DragCase& c) {
  // A drag out of the view ends beyond the control's right edge: the
  // control narrower keeps the end on the screen (where another window can
  // be shown under it).
  const bool outOfView = c.drag == Drag::TimelineStartPastItsEndAndTheView;
  auto* timeline = Add<NotingTimeline>(outOfView ? 500 : 900, 400);
  const auto item = fw::New<Item>(QStringLiteral("Two days"), fw::DateTime::FromMilliseconds(pageDay(2)),
                                  fw::DateTime::FromMilliseconds(pageDay(4)));
  item->Type(Item::ItemTypes::Range);
  // In a group: the page shows no item outside one once it has groups,
  // which it has from its first build.
  const auto group = fw::New<KestovaTimelineGroup>(QStringLiteral("Plans"), QString());
  timeline->AddGroup(group);
  item->Group(group);
  timeline->AddItem(item);
  int moved = 0;
  timeline->ItemMoved = [&](const KestovaTimeline::ItemRef&) { ++moved; };
  WaitReady();
  const QString drawn = QStringLiteral("timeline.itemSet.items['%1']").arg(item->ID);
  Eval(QStringLiteral("timeline.setWindow(new Date(%1), new Date(%2), {animation: false}); true;")
           .arg(pageDay(0))
           .arg(pageDay(7)));
  const auto shown = [&] {
    const QStringList v = text(QStringLiteral("(function (it) { var u = timeline.body.util;"
                                              " return [it.data.start.valueOf(), it.data.end.valueOf(),"
                                              " it.dom.box.getBoundingClientRect().width,"
                                              " u.toScreen(it.data.end) - u.toScreen(it.data.start)].join(','); })(") +
                              drawn + QStringLiteral(");"))
                             .split(QLatin1Char(','));
    TimelineShown s;
    if (v.size() == 4) s = {v[0].toLongLong(), v[1].toLongLong(), v[2].toDouble(), v[3].toDouble()};
    return s;
  };
  // Drawn where its times say, the width of two days of seven.
  ASSERT_TRUE(WaitUntil([&] { return std::abs(shown().width - shown().span) < 2 && shown().span > 100; }));

  // Selected by a click, it shows its edges' handles.
  const QRectF item0 = box(drawn + QStringLiteral(".dom.box"));
  clickWithMouse(item0.center());
  ASSERT_TRUE(WaitUntil([&] { return item->Selected(); }));
  const bool left = c.drag == Drag::TimelineStartPastItsEnd || c.drag == Drag::TimelineStartPastItsEndAndTheView;
  const QString handle = drawn + (left ? QStringLiteral(".dom.dragLeft") : QStringLiteral(".dom.dragRight"));
  ASSERT_TRUE(WaitUntil([&] { return number(QStringLiteral("!!") + handle + QStringLiteral(" ? 1 : 0;")) == 1; }));
  const QRectF edge = box(handle);
  const double day = item0.width() / 2;
  // Out of the week shown from day 0 to day 7 and the margin of a quarter
  // of it in which the library still keeps an item in the page: the start
  // from day 2 to day 10.
  const double by = [&] {
    switch (c.drag) {
      case Drag::TimelineEndPastItsStart: return -3.5 * day;
      case Drag::TimelineStartPastItsEnd: return 3.5 * day;
      case Drag::TimelineStartPastItsEndAndTheView: return 8.0 * day;
      default: return 1.0 * day;
    }
  }();
  // Below the window, over another one, the drag's end is where it would be.
  const QPointF to = edge.center() + QPointF(by, c.overAnotherWindow ? Window()->Height() + 60 - edge.center().y() : 0);
  timeline->messages.clear();
  dragWithMouse(edge.center(), to, c.overAnotherWindow);
  flush();
  EXPECT_EQ(timeline->messages.count(QStringLiteral("onMove")), 1) << "the drag's end";

  if (!c.taken) {
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(item->StartDate()->MillisecondsFrom1970(), pageDay(2));
    EXPECT_EQ(item->EndDate()->MillisecondsFrom1970(), pageDay(4));
  } else {
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(item->StartDate()->MillisecondsFrom1970(), pageDay(2));
    EXPECT_GT(item->EndDate()->MillisecondsFrom1970(), pageDay(4));
  }
  // The page shows what the timeline holds, drawn as long as it lasts.
  const qint64 start = item->StartDate()->MillisecondsFrom1970(), end = item->EndDate()->MillisecondsFrom1970();
  WaitUntil(
      [&] {
        const TimelineShown s = shown();
        return s.start == start && s.end == end && std::abs(s.width - s.span) < 2;
      },
      3000);
  const TimelineShown s = shown();
  EXPECT_EQ(s.start, start);
  EXPECT_EQ(s.end, end);
  EXPECT_NEAR(s.width, s.span, 2.0);
  EXPECT_GT(s.width, 100.0) << "not a line";
}

// ---------------------------------------------------------------------------
// The calendar: an hour on Friday 3 May 2024 from 09:00, or a daily series
// from 1 January 2024 at 10:00 to 11:30 until the 5th, in the week agenda.
// ---------------------------------------------------------------------------

void RefusedMoves::calendarRow(const DragCase& c) {
  auto* calendar = Add<calendartest::TestCalendar>(900, 700);
  WaitReady();
  const calendartest::CalendarPage page([this](const QString& script) { return Eval(script); });
  ASSERT_TRUE(page.StartDrawn(*calendar)) << "the page has not drawn its start";
  const bool series = c.drag == Drag::CalendarOccurrenceEndBeforeItsStart;
  const auto at = [](int y, int mo, int d, int h, int mi = 0) { return fw::New<fw::DateTime>(y, mo, d, h, mi); };
  const auto event = series ? fw::New<Event>(QStringLiteral("Daily"), at(2024, 1, 1, 10), at(2024, 1, 5, 11, 30),
                                             Event::RepeatFrequencies::Daily, 1, fw::Color::RGB(1, 2, 3),
                                             fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9))
                            : fw::New<Event>(QStringLiteral("Hour"), at(2024, 5, 3, 9), at(2024, 5, 3, 10));
  const char* day = series ? "2024-01-02" : "2024-05-03";
  const QString heldStart = event->StartDate()->SQLDateTime(), heldEnd = event->EndDate()->SQLDateTime();
  // The week, 08:00 at the top.
  calendartest::PageView week;
  week.date = QLatin1String(day);
  week.top = QStringLiteral("08:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week is not shown";
  calendar->AddEvent(event);
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  // The page's objects of the event, "start/end" wall times, and the drawn
  // height of the day's piece in half-hour slots.
  const QString objects =
      QStringLiteral("$('#inner').fullCalendar('clientEvents', '%1').map(function(e) {"
                     " return e.start.format('YYYY-MM-DD HH:mm') + '/' + (e.end ? e.end.format('YYYY-MM-DD HH:mm')"
                     " : 'none'); }).sort().join(' ');")
          .arg(event->id_);
  const QString piece = QStringLiteral("$('.fc-time-grid .fc-time-grid-event')"
                                       ".filter(function() { return $(this).closest('td').index() =="
                                       " $('.fc-day-header[data-date=\"%1\"]').index(); })")
                            .arg(QLatin1String(day));
  const auto tall = [&] {
    return number(piece + QStringLiteral(".outerHeight() / $('.fc-slats tr').first().outerHeight();"));
  };
  ASSERT_TRUE(WaitUntil([&] { return number(piece + QStringLiteral(".length;")) == 1 && tall() > 0; }));
  const double heldRows = tall();

  calendar->messages.clear();
  if (c.drag == Drag::CalendarEndLater) {
    // The pointer over the event shows its resizer, where a press takes it
    // (the pointer taken away beside the event, on the hours, and back while
    // the page has not shown it), which is dragged a slot down.
    const auto middle = [&] { return box(piece + QStringLiteral("[0]")).center(); };
    ASSERT_TRUE(HoverUntil(middle, QPointF(10, middle().y()),
                           [&] { return HitAtItsMiddle(piece + QStringLiteral(".find('.fc-resizer')[0]")); }))
        << "no resizer under the pointer";
    const QRectF resizer = box(piece + QStringLiteral(".find('.fc-resizer')[0]"));
    const double slot = number(QStringLiteral("$('.fc-slats tr').first().outerHeight();"));
    dragWithMouse(resizer.center(), resizer.center() + QPointF(0, slot));
  } else {
    // The library's own end of a resize, two hours back: its pointer
    // drag would stop at the start.
    Eval(calendarpage::ResizeScript(event->id_, -120, QLatin1String(day)));
  }
  flush();
  EXPECT_EQ(calendar->messages.count(QStringLiteral("eventResize")), 1) << "the resize's end";

  if (!c.taken) {
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), heldStart.toStdString());
    EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), heldEnd.toStdString());
  } else {
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), heldStart.toStdString());
    EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), "2024-05-03 10:30:00");
  }
  // The page's objects as the calendar holds them, drawn as long.
  const QString expected =
      series ? QStringLiteral("2024-01-01 10:00/2024-01-01 11:30 2024-01-02 10:00/2024-01-02 11:30"
                              " 2024-01-03 10:00/2024-01-03 11:30 2024-01-04 10:00/2024-01-04 11:30")
             : QStringLiteral("2024-05-03 09:00/") + event->EndDate()->SQLDateTime().left(16);
  const double rows = heldRows + (c.taken ? 1 : 0);
  WaitUntil([&] { return text(objects) == expected && std::abs(tall() - rows) < 0.2; }, 3000);
  EXPECT_EQ(text(objects).toStdString(), expected.toStdString());
  EXPECT_NEAR(tall(), rows, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Drags, RefusedMoves, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

}  // namespace refusedmoves
