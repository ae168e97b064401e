// An event dragged with the mouse to the time grid's bottom (or top) edge
// scrolls the grid as far as it goes; the pointer then brought back onto
// an hour the scrolling brought into view and released there drops the
// event at that hour: the drag's ghost lies under the pointer and the
// calendar holds the hour. In the week and the day view. A resize so
// carried to the edge and back puts the end where the pointer is, as it
// always did (a guard).

#include "tests/support/RealInput.h"
#include "tests/webcontrols/calendar/CalendarPageFixture.h"

#include <QPointF>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using calendartest::TestCalendar;
using Event = KestovaCalendarEvent;

namespace edgedrag {

struct Edge {
  const char* name;
  const char* view;
  bool resized;     // else dropped
  bool bottom;      // the edge it is carried to; else the top
  const char* top;  // the row at the scroller's top at first
  int from, to;     // the event's start and end on 14 May 2027, in minutes from midnight
};

std::ostream& operator<<(std::ostream& out, const Edge& e) { return out << e.name; }

const Edge kEdges[] = {
    {"DroppedFromTheWeeksBottomEdge", "agendaWeek", false, true, "08:00:00", 600, 690},
    {"DroppedFromTheDaysBottomEdge", "agendaDay", false, true, "08:00:00", 600, 690},
    {"DroppedFromTheWeeksTopEdge", "agendaWeek", false, false, "10:00:00", 720, 810},
    {"DroppedFromTheDaysTopEdge", "agendaDay", false, false, "10:00:00", 720, 810},
    {"ResizedFromTheDaysBottomEdge", "agendaDay", true, true, "08:00:00", 600, 690},
};

QString wall(int minutes) {
  return QStringLiteral("2027-05-14 %1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
QString row(int minutes) { return wall(minutes).mid(11) + QStringLiteral(":00"); }

class CalendarEdgeDrag : public calendartest::CalendarPageTest, public ::testing::WithParamInterface<Edge> {
 protected:
  double scrollTop() {
    return page.Number(QStringLiteral("$('#inner').fullCalendar('getView').scroller.getScrollTop();"));
  }
  // The scroller's box in the page: top, bottom.
  QPointF scroller() {
    return calendarpage::PointOf(page.Text(QStringLiteral(
        "(function() { var r = $('.fc-time-grid-container')[0].getBoundingClientRect();"
        " return [r.top, r.bottom].join(','); })();")));
  }
  // The row's top and bottom in the grid's own coordinates (where they
  // lie with the scroller at 0).
  double rowTop(int minutes) {
    return page.Number(QStringLiteral("$('.fc-slats tr[data-time=\"%1\"]').position().top;").arg(row(minutes)));
  }
  double rowBottom(int minutes) {
    return page.Number(QStringLiteral("(function() { var r = $('.fc-slats tr[data-time=\"%1\"]');"
                                      " return r.position().top + r.outerHeight(); })();")
                           .arg(row(minutes)));
  }
  // The middle of the row's height in the page, now.
  double rowMiddle(int minutes) {
    return page.Number(QStringLiteral("(function() { var r = $('.fc-slats tr[data-time=\"%1\"]')[0]"
                                      ".getBoundingClientRect(); return r.top + r.height / 2; })();")
                           .arg(row(minutes)));
  }
};

TEST_P(CalendarEdgeDrag, ReachesTheHoursTheScrollingBroughtIntoView) {
  const Edge& c = GetParam();
  TestCalendar* calendar = OpenCalendar(900, 700);
  calendartest::PageView view;
  view.name = QLatin1String(c.view);
  view.sheet = QStringLiteral(".fc-time-grid .fc-slats td { height: 30px; }");
  view.date = QStringLiteral("2027-05-14");
  view.top = QLatin1String(c.top);
  ASSERT_TRUE(page.Show(view)) << "the view is not shown";
  const auto event = fw::New<Event>(QStringLiteral("Once"), calendartest::at(2027, 5, 14, c.from / 60, c.from % 60),
                                    calendartest::at(2027, 5, 14, c.to / 60, c.to % 60));
  calendar->AddEvent(event);
  ASSERT_TRUE(page.Drawn(event->id_, {wall(c.from) + QLatin1Char('/') + wall(c.to) + QStringLiteral("/Once")}));
  // Each end of the grid's scrolling in a drag, counted.
  page.Eval(QStringLiteral(
      "(function() { var p = $.fullCalendar.DragListener.prototype, end = p.endAutoScroll;"
      " window.kestovaScrollsEnded = 0; p.endAutoScroll = function() {"
      " if (this.scrollIntervalId) kestovaScrollsEnded++; return end.apply(this, arguments); }; })(); true;"));
  int changed = 0;
  calendar->EventChanged = [&](const fw::Ref<Event>&) { ++changed; };
  calendar->messages.clear();

  // Pressed in the event's middle (a drop), or on its resizer, once the
  // pointer over the event shows it.
  QWidget* control = Control();
  const QString piece = calendartest::CalendarPage::PiecesOf(event->id_) + QStringLiteral("[0]");
  const QString resizer = QStringLiteral("$(%1).find('.fc-resizer')[0]").arg(piece);
  ASSERT_TRUE(HoverUntil([&] { return page.Middle(piece); }, QPointF(10, page.Middle(piece).y()),
                         [&] { return HitAtItsMiddle(c.resized ? resizer : piece); }))
      << "the event is not under the pointer";
  const QPointF press = page.Middle(c.resized ? resizer : piece);
  const double firstTop = scrollTop();
  const QPointF box = scroller();
  const double height = box.y() - box.x();
  // Carried to 5 pixels from the edge, where the grid scrolls, and held
  // there until it has scrolled as far as it goes.
  const QPointF edge(press.x(), c.bottom ? box.y() - 5 : box.x() + 5);
  realinput::Press(control, press);
  realinput::MoveInSteps(control, press, edge);
  ASSERT_TRUE(page.Until(QStringLiteral("window.kestovaScrollsEnded > 0;"), 20000)) << "the grid did not scroll";
  const double scrolled = scrollTop() - firstTop;
  ASSERT_GT(std::abs(scrolled), 8 * 30) << "scrolled too little";

  // The event is to start at the first hour the scrolling brought into
  // view (below the rows shown at first, or above them), or to end there.
  // The pointer goes as far as the event's start or end is to: from the
  // event's middle, in its second half-hour row, to the row half an hour
  // after the hour; from the resizer, in the end's last row, to the row
  // before the hour. That row lies well inside the scroller.
  int hour = -1, pointerRow = 0;
  for (int h = c.bottom ? 0 : 23; c.bottom ? h < 24 : h >= 0; c.bottom ? ++h : --h) {
    const bool hidden = c.bottom ? rowTop(h * 60) >= firstTop + height : rowBottom(h * 60 + 30) <= firstTop;
    const int through = c.resized ? h * 60 - 30 : h * 60 + 30;
    const double y = through >= 0 ? rowMiddle(through) : 0;
    if (hidden && y > box.x() + 60 && y < box.y() - 60) {
      hour = h;
      pointerRow = through;
      break;
    }
  }
  ASSERT_GE(hour, 0) << "no hour brought into view";
  const QPointF at(press.x(), rowMiddle(pointerRow));
  realinput::MoveInSteps(control, edge, at);
  const int seen = page.PointerMoves();
  realinput::Move(control, at + QPointF(0, 1));
  ASSERT_TRUE(WaitUntil([&] { return page.PointerMoves() > seen; })) << "the page had no move";
  // The ghost the drag draws lies where the event is to go.
  const QString ghost = QStringLiteral(
                            "(function() { var g = $('.fc-helper')[0], r = $('.fc-slats tr[data-time=\"%1\"]')[0];"
                            " if (!g || !r) return false; g = g.getBoundingClientRect(); r = r.getBoundingClientRect();"
                            " return Math.abs((%2 ? g.bottom : g.top) - r.top) < 4; })();")
                            .arg(row(hour * 60), c.resized ? QStringLiteral("true") : QStringLiteral("false"));
  EXPECT_TRUE(page.Until(ghost, 3000)) << "the ghost is not at " << hour << ":00";
  realinput::Release(control, at + QPointF(0, 1));
  const QString message = c.resized ? QStringLiteral("eventResize") : QStringLiteral("eventDrop");
  ASSERT_TRUE(WaitUntil([&] { return calendar->messages.contains(message); })) << "no move came";
  Send(QStringLiteral("flush"), QStringLiteral("[]"));
  EXPECT_EQ(changed, 1);
  const int start = c.resized ? c.from : hour * 60;
  const int end = c.resized ? hour * 60 : hour * 60 + (c.to - c.from);
  EXPECT_EQ(event->StartDate()->SQLDateTime().toStdString(), (wall(start) + QStringLiteral(":00")).toStdString());
  EXPECT_EQ(event->EndDate()->SQLDateTime().toStdString(), (wall(end) + QStringLiteral(":00")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Edges, CalendarEdgeDrag, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

}  // namespace edgedrag
