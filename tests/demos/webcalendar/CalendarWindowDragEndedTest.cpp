// "Some Meeting" dragged from the calendar window's list through the
// platform's own drag loop (no drag hook), the drag ending without a drop
// onto the page: on an X server, with the pointer and the keys the server's
// (XTest), cancelled with Escape or released back over the list, which takes
// no drop, or over another widget of the program, which takes it;
// offscreen, whose platform takes no drop, the drag ends at once,
// refused. Nothing stays pending: the calendar holds no dragged event, the
// page no drag element, and a drop onto the page afterwards (through the
// page's own listeners) adds nothing. The next drag (the fixture's hook
// playing the platform) and its drop add their own event, once. The guard,
// on X: the same drag released over a day of the page adds the event
// there, once. (At scale 2 the X server's screen is narrower than the
// window, its list off it: those rows run at scale 1.)

#include "framework/listbox/DesktopListBox.h"
#include "tests/demos/webcalendar/CalendarWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/XServer.h"
#include "tests/webcontrols/calendar/CalendarPageScripts.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <X11/keysym.h>

#include <memory>
#include <string>

using calendarwindowtest::CalendarWindow;
using kestova::test::WaitFor;

namespace {

// The event the calendar holds for a drag from outside, until its drop.
struct PendingPeek : KestovaCalendar {
  static auto Pending() { return &PendingPeek::externalDragEvent_; }
};

enum class Ending { Escape, ReleasedOverTheList, TakenByAnotherWidget, DroppedOnThePage };

// A widget of the program that takes every drop, over the window's list.
class Taker : public QWidget {
 public:
  using QWidget::QWidget;
  int drops = 0;

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
  void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
  void dropEvent(QDropEvent* e) override {
    ++drops;
    e->acceptProposedAction();
  }
};
struct DragEnd {
  const char* name;
  Ending ending;
};
void PrintTo(const DragEnd& c, std::ostream* os) { *os << c.name; }

class CalendarWindowDragEnded : public CalendarWindow, public testing::WithParamInterface<DragEnd> {
 protected:
  static QPoint server(QPoint global) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio));
  }
  bool pending() const { return bool((*cal).*PendingPeek::Pending()); }
};

TEST_P(CalendarWindowDragEnded, LeavesNothingPending) {
  const DragEnd& c = GetParam();
  std::unique_ptr<xserver::Hand> hand;
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    hand = std::make_unique<xserver::Hand>();
    if (!hand->Ready()) GTEST_SKIP() << "the X server has no XTest";
  } else if (c.ending != Ending::Escape) {
    GTEST_SKIP() << "offscreen, every drag ends at once, refused: the first row holds it";
  }
  ASSERT_TRUE(PageReady());
  calendartest::PageView month;
  month.name = QStringLiteral("month");
  month.date = QStringLiteral("2022-04-20");
  ASSERT_TRUE(page.Show(month)) << "April 2022 is not shown";
  const size_t before = Events().size();

  // The platform's own drag loop: the fixture's hook set aside for it.
  const fw::DragItem::DragHook hook = fw::DragItem::SetDragHook(nullptr);
  fw::DesktopListBox* list = w->ListBox1();
  const fw::Point middle = list->CellBoundsAt(0, 0).Center();
  const QPoint row(qRound(middle.X), qRound(middle.Y));
  const QPoint on = row + QPoint(30, 0);
  const QPointF day = page.Middle(QStringLiteral("$('.fc-day[data-date=\"2022-04-20\"]')[0]"));
  ASSERT_FALSE(day.isNull());
  // Where the case asks, a widget that takes the drop, beside the list's row.
  QPointer<Taker> taker;
  if (c.ending == Ending::TakenByAnotherWidget) {
    taker = new Taker(w);
    taker->setAcceptDrops(true);
    taker->setGeometry(QRect(list->mapTo(w, row + QPoint(0, 40)), QSize(40, 40)));
    taker->show();
    taker->raise();
  }
  bool began = false;
  if (!hand) {
    realinput::Press(list, row);
    realinput::MoveInSteps(list, row, on);
    realinput::Release(list, on);
    began = true;
  } else {
    // At scale 2 the window is wider than the server's screen, and the list
    // off it (a window moved there is at times taken back by a late report
    // of where the server had it).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (!screen.contains(list->mapToGlobal(on) + QPoint(40, 0)))
      GTEST_SKIP() << "the window's list lies off the X server's screen at this scale";
    // The pointer brought onto the row from elsewhere until the list hears
    // of it, the window raised over the application's own (no window
    // manager stacks them).
    bool onList = false;
    for (int attempt = 0; attempt < 10 && !onList; ++attempt) {
      w->raise();
      hand->MoveTo(server(list->mapToGlobal(row) + QPoint(0, 300)));
      hand->MoveTo(server(list->mapToGlobal(row)));
      onList = WaitFor([&] { return list->underMouse(); });
    }
    ASSERT_TRUE(onList) << "the pointer is not over the list";
    hand->Press(1);
    ASSERT_TRUE(hand->WaitReceived());
    // Inside the drag's own loop, once the drag holds its event: ended as
    // the case says.
    QTimer inLoop;
    inLoop.setInterval(20);
    QObject::connect(&inLoop, &QTimer::timeout, [&] {
      if (!pending()) return;
      inLoop.stop();
      began = true;
      if (c.ending == Ending::Escape) {
        hand->Key(XK_Escape);
      } else if (c.ending == Ending::TakenByAnotherWidget) {
        hand->MoveTo(server(taker->mapToGlobal(QPoint(8, 8))));
        hand->MoveTo(server(taker->mapToGlobal(QPoint(10, 10))));
        hand->Release(1);
      } else if (c.ending == Ending::DroppedOnThePage) {
        hand->MoveTo(server(cal->mapToGlobal(day.toPoint()) + QPoint(2, 2)));
        hand->MoveTo(server(cal->mapToGlobal(day.toPoint())));
        hand->Release(1);
      } else {
        hand->MoveTo(server(list->mapToGlobal(row + QPoint(0, 4))));
        hand->Release(1);
      }
    });
    inLoop.start();
    hand->MoveTo(server(list->mapToGlobal(on)));
    ASSERT_TRUE(WaitFor([&] { return began; })) << "no drag began";
    if (c.ending == Ending::Escape) hand->Release(1);
  }
  fw::DragItem::SetDragHook(hook);
  ASSERT_TRUE(began);
  if (c.ending == Ending::DroppedOnThePage) {
    // The guard: dropped onto the page, the event is added there, once.
    ASSERT_TRUE(WaitFor([&] { return !messages.isEmpty(); })) << "the drop came not";
    EXPECT_FALSE(pending());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("StartDate: 2022-04-20"))) << messages[0].toStdString();
    EXPECT_EQ(Events().size(), before + 1);
    return;
  }
  if (taker) {
    EXPECT_EQ(taker->drops, 1) << "the other widget took no drop";
    delete taker.data();
  }
  EXPECT_TRUE(WaitFor([&] { return !pending(); })) << "the dragged event is still pending";
  EXPECT_TRUE(page.Until(QStringLiteral("$('#dragObject').length == 0;"))) << "the page keeps its drag element";

  // A drop onto the page through its own listeners: nothing to add.
  page.Eval(calendarpage::DropScript(QStringLiteral(".fc-day[data-date=\"2022-04-20\"]")));
  // The next drag, and its drop: its own event alone.
  list->MouseDown(10, 200);
  list->MouseDrag(12, 204);
  ASSERT_TRUE(page.Until(QStringLiteral("$('#dragObject').length == 1;")));
  page.Eval(calendarpage::DropScript(QStringLiteral(".fc-day[data-date=\"2022-04-21\"]")));
  ASSERT_TRUE(WaitFor([&] { return !messages.isEmpty(); })) << "the next drop came not";
  EXPECT_EQ(messages, QStringList{QStringLiteral("Event Dropped\nTitle: Some Meeting\nStartDate: 2022-04-21 00:00:00\n"
                                                 "EndDate: 2022-04-21 01:00:00")});
  EXPECT_EQ(Events().size(), before + 1);
}

// The calendar taken away inside its drag's loop (the platform's receiver
// playing it here), the drag then refused: the drag's end touches nothing.
TEST_F(CalendarWindow, ACalendarGoneInItsDragsLoopIsNotTouchedAfter) {
  ASSERT_TRUE(PageReady());
  const fw::DragItem::DragHook hook =
      fw::DragItem::SetDragHook([this](fw::DragItem&, fw::DesktopUIControl* source, fw::DragItem::Types) {
        EXPECT_EQ(source, cal.data());
        delete cal.data();
        return fw::DragItem::Types::Default;
      });
  w->ListBox1()->MouseDown(10, 200);
  w->ListBox1()->MouseDrag(12, 204);
  fw::DragItem::SetDragHook(hook);
  EXPECT_TRUE(cal.isNull());
}

INSTANTIATE_TEST_SUITE_P(Drags, CalendarWindowDragEnded,
                         testing::Values(DragEnd{"CancelledWithEscape", Ending::Escape},
                                         DragEnd{"ReleasedOverTheList", Ending::ReleasedOverTheList},
                                         DragEnd{"TakenByAnotherWidget", Ending::TakenByAnotherWidget},
                                         DragEnd{"DroppedOnThePage", Ending::DroppedOnThePage}),
                         [](const testing::TestParamInfo<DragEnd>& info) { return std::string(info.param.name); });

}  // namespace
