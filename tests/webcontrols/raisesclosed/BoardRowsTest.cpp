// The rows of the web boards and charts: the calendar, the chart, the
// kanban board, the timeline, the organisation chart and the map viewer,
// each in its real page. A row places the control, waits once for its page
// to show what the input needs, then presses or clicks there through the
// shown window; the page's message raises the handler under test.

#include "tests/support/RaiseClosed.h"

#include "framework/core/Exceptions.h"
#include "framework/values/DateTime.h"
#include "framework/web/DesktopHTMLViewer.h"
#include "services/maps/KestovaMapRoute.h"
#include "tests/support/HttpTestServer.h"
#include "webcontrols/calendar/KestovaCalendar.h"
#include "webcontrols/calendar/KestovaCalendarEvent.h"
#include "webcontrols/chart/KestovaChart.h"
#include "webcontrols/chart/KestovaChartDataset.h"
#include "webcontrols/kanban/KestovaKanban.h"
#include "webcontrols/kanban/KestovaKanbanColumn.h"
#include "webcontrols/kanban/KestovaKanbanItem.h"
#include "webcontrols/mapviewer/KestovaMapViewer.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"
#include "webcontrols/timeline/KestovaTimeline.h"
#include "webcontrols/timeline/KestovaTimelineObjects.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace raisesclosed {

namespace boards {

constexpr int kWait = 20000;

// The control, its page scripts after the window closed counted: a closed
// view runs none (checked as the control goes).
template <typename T>
class Watched : public T {
 public:
  ~Watched() override { EXPECT_EQ(scriptsAfterClose_, 0) << "no page script runs on the closed view"; }
  void Watch(const RaiseClosed& t) { closed_ = &t.closed; }

 protected:
  void ExecuteJS(const QString& script, bool force) override {
    if (closed_ && *closed_) ++scriptsAfterClose_;
    T::ExecuteJS(script, force);
  }

 private:
  const bool* closed_ = nullptr;
  int scriptsAfterClose_ = 0;
};

template <typename T>
Watched<T>* PlaceWatched(RaiseClosed& t, int width, int height) {
  auto* control = t.Place<Watched<T>>(0, 0, width, height);
  control->Watch(t);
  return control;
}

// The script's value as the control's page has it; Nil when none came.
fw::Variant OnPage(KestovaWebUIControl* control, const QString& script) {
  try {
    return control->ExecuteJavaScriptSyncValue(script, kWait);
  } catch (const fw::RuntimeException&) {
    return {};
  }
}

// The middle of the element the script expression gives, in the control's
// points, where a press there reaches it; none while it has no box or
// another element covers it.
std::optional<QPointF> Middle(KestovaWebUIControl* control, const QString& element) {
  const QStringList at =
      OnPage(control, QStringLiteral("(function (e) { if (!e) return '';"
                                     " var b = e.getBoundingClientRect(); if (b.width <= 0 || b.height <= 0) return '';"
                                     " var x = b.left + b.width / 2, y = b.top + b.height / 2;"
                                     " var top = document.elementFromPoint(x, y);"
                                     " return top && (top === e || e.contains(top)) ? x + ',' + y : ''; })(%1);")
                          .arg(element))
          .ToString()
          .split(QLatin1Char(','));
  if (at.size() != 2) return std::nullopt;
  return QPointF(at[0].toDouble(), at[1].toDouble());
}

// The control followed as RaiseClosed::Follow follows it, and the paints
// of the page's view inside it (made as the window shows) counted too.
void FollowWithItsView(RaiseClosed& t, QWidget* control) {
  for (QWidget* view : control->findChildren<QWidget*>())
    view->installEventFilter(new PaintsAfter(t.closed, t.paintsAfterClose, view));
}

// The window shown, once: the control's page ready and showing the
// element, whose middle is given (the origin when the time ran out).
QPointF Shown(RaiseClosed& t, KestovaWebUIControl* control, const QString& element) {
  t.Follow(control);
  t.OpenWindow();
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        if (control->isReady()) at = Middle(control, element);
        return at.has_value();
      },
      kWait))
      << "the page never showed " << element.toStdString();
  FollowWithItsView(t, control);
  return at.value_or(QPointF());
}

// A press and release of the button at p through the shown window (the
// release only where the press left the control standing), then the wait
// for the page's message that raises.
std::function<void()> PressedAt(RaiseClosed& t, QWidget* control, QPointF p, Qt::MouseButton button = Qt::LeftButton) {
  return [&t, control, p, button] {
    QPointer<QWidget> held(control);
    realinput::Move(control, p - QPointF(4, 0));
    realinput::Move(control, p);
    QCoreApplication::processEvents();
    realinput::Press(control, p, button);
    if (held) realinput::Release(control, p, button);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, kWait)) << "the page's message raised";
  };
}

// A drag with the left button from one point to another, then the wait
// for the page's message that raises.
std::function<void()> DraggedTo(RaiseClosed& t, QWidget* control, QPointF from, QPointF to) {
  return [&t, control, from, to] {
    QPointer<QWidget> held(control);
    realinput::Move(control, from - QPointF(4, 0));
    realinput::Move(control, from);
    QCoreApplication::processEvents();
    realinput::Press(control, from);
    realinput::MoveInSteps(control, from, to);
    if (held) realinput::Release(control, to);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, kWait)) << "the page's message raised";
  };
}

// A click at p through the shown window, where the row begins what its
// input then ends.
void PressedOn(QWidget* control, QPointF p) {
  realinput::Move(control, p - QPointF(4, 0));
  realinput::Move(control, p);
  QCoreApplication::processEvents();
  realinput::Click(control, p);
}

// Two clicks at p within the double-click time, then the wait for the
// page's message that raises.
std::function<void()> DoublePressedAt(RaiseClosed& t, QWidget* control, QPointF p) {
  return [&t, control, p] {
    realinput::Move(control, p - QPointF(4, 0));
    realinput::Move(control, p);
    QCoreApplication::processEvents();
    realinput::DoubleClick(control, p);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, kWait)) << "the page's message raised";
  };
}

// A program's handler that calls the page and waits for its answer, and
// the handler under test raised meanwhile (by the page's next message). The
// call returns however the wait ended: with its answer, or unwound where
// the window closed meanwhile.
struct InACall {
  bool inCall = false, raisedInCall = false, returned = false;
  void Run(RaiseClosed& t, const std::function<void()>& call) {
    if (t.closed) return t.After();
    inCall = true;
    const auto ended = [this] {
      inCall = false;
      returned = true;
    };
    try {
      call();
    } catch (...) {
      ended();
      throw;  // to the barrier, as the call unwinds its caller
    }
    ended();
  }
  void Raised(RaiseClosed& t) {
    if (!t.closed && inCall) raisedInCall = true;
    t.Raised();
  }
};

// The act, then the checks of the call (held here too: the handlers that
// hold it go with the closed window).
std::function<void()> ThenTheCall(const std::shared_ptr<InACall>& during, std::function<void()> act) {
  return [during, act = std::move(act)] {
    act();
    EXPECT_TRUE(kestova::test::WaitFor([&during] { return during->returned; }, kWait)) << "the page call returned";
    EXPECT_TRUE(during->raisedInCall) << "raised while the page call waited";
  };
}

// The calendar's month of 13 May 2027 with one event that day, 10:00 to
// 11:00; every event of the calendar a user's press can raise after the
// one under test counts as raised after.
KestovaCalendar* Calendar(RaiseClosed& t) {
  auto* calendar = PlaceWatched<KestovaCalendar>(t, 800, 600);
  calendar->MoveToDate(fw::New<fw::DateTime>(2027, 5, 13, 12, 0));
  calendar->AddEvent(fw::New<KestovaCalendarEvent>(QStringLiteral("Meeting"), fw::New<fw::DateTime>(2027, 5, 13, 10, 0),
                                                   fw::New<fw::DateTime>(2027, 5, 13, 11, 0)));
  calendar->DayClick = [&t](const fw::Ref<fw::DateTime>&, KestovaCalendar::Views) { t.After(); };
  calendar->Selected = [&t](const fw::Ref<fw::DateTime>&, const fw::Ref<fw::DateTime>&) { t.After(); };
  calendar->Deselected = [&t] { t.After(); };
  calendar->EventClick = [&t](const KestovaCalendar::EventRef&) { t.After(); };
  calendar->EventDoubleClick = [&t](const KestovaCalendar::EventRef&) { t.After(); };
  calendar->EventMouseOver = [&t](const KestovaCalendar::EventRef&) { t.After(); };
  calendar->EventMouseOut = [&t](const KestovaCalendar::EventRef&) { t.After(); };
  calendar->EventChanged = [&t](const KestovaCalendar::EventRef&) { t.After(); };
  calendar->ViewChanged = [&t] { t.After(); };
  return calendar;
}
const QString kCalendarEvent = QStringLiteral("document.querySelector('.fc-event')");
// The month's 20 May, a day with no event.
const QString kCalendarDay = QStringLiteral("document.querySelector('.fc-day-top[data-date=\"2027-05-20\"]')");

// A bar chart of three months and two series, drawn without animation.
KestovaChart* Chart(RaiseClosed& t, const std::shared_ptr<int>& drawn) {
  auto* chart = PlaceWatched<KestovaChart>(t, 600, 400);
  chart->Name(QStringLiteral("sales"));
  chart->Opening = [chart] {
    chart->LockUpdate(true);
    chart->Animation(false);
    chart->ChartType(0);
    chart->Labels = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar")};
    for (const auto& [label, values] : {std::pair{"North", std::vector<double>{10, 20, 30}},
                                        std::pair{"South", std::vector<double>{5, 15, 25}}}) {
      const fw::Color fill = fw::Color::RGB(200, 0, 0);
      chart->AddDataset(fw::New<KestovaChartDataset>(QString::fromLatin1(label), fill, fw::Color::RGB(0, 0, 0), fill,
                                                     fill, fill, fill, fill, fill, values));
    }
    chart->LockUpdate(false);
  };
  chart->AnimationComplete = [&t, drawn] {
    ++*drawn;
    t.After();
  };
  chart->DataPointClicked = [&t](const fw::Ref<KestovaChartPoint>&) { t.After(); };
  chart->ContextClick = [&t] { t.After(); };
  return chart;
}
// The middle of the first bar, once the chart has been drawn.
QPointF ChartBar(RaiseClosed& t, KestovaChart* chart, const std::shared_ptr<int>& drawn) {
  (void)Shown(t, chart, QStringLiteral("document.getElementById('sales_chart')"));
  EXPECT_TRUE(kestova::test::WaitFor([&] { return *drawn > 0; }, kWait)) << "the chart was never drawn";
  const QStringList at =
      OnPage(chart, QStringLiteral("(function () { var b = window.kchartsales.datasets[0].bars[0];"
                                   " var r = document.getElementById('sales_chart').getBoundingClientRect();"
                                   " return (r.left + b.x) + ',' + (r.top + (b.y + b.base) / 2); })();"))
          .ToString()
          .split(QLatin1Char(','));
  EXPECT_EQ(at.size(), 2) << "the chart shows no bar";
  return at.size() == 2 ? QPointF(at[0].toDouble(), at[1].toDouble()) : QPointF();
}

// A board of one column with one card that shows its button; every event
// a press on the board raises counts as raised after the one under test.
struct Board {
  KestovaKanban* board;
  KestovaKanban::ColumnRef column;
  KestovaKanban::ItemRef card;
};
Board Kanban(RaiseClosed& t) {
  auto* board = PlaceWatched<KestovaKanban>(t, 600, 400);
  auto column = fw::New<KestovaKanbanColumn>(QStringLiteral("To do"), QString(), QStringLiteral("Add"));
  column->HasButton(true);
  board->AddColumn(column);
  auto card = fw::New<KestovaKanbanItem>(QStringLiteral("Card"));
  card->Content(QStringLiteral("Something to do"));
  card->HasButton(true);
  card->ButtonCaption(QStringLiteral("Open"));
  board->AddItem(column, card);
  board->ColumnPressed = [&t](const KestovaKanban::ColumnRef&) { t.After(); };
  board->ColumnAddPressed = [&t](const KestovaKanban::ColumnRef&) { t.After(); };
  board->ItemPressed = [&t](const KestovaKanban::ItemRef&) { t.After(); };
  board->ItemButtonPressed = [&t](const KestovaKanban::ItemRef&) { t.After(); };
  board->ItemAvatarPressed = [&t](const KestovaKanban::ItemRef&) { t.After(); };
  board->ItemValueChanged = [&t](const KestovaKanban::ItemRef&) { t.After(); };
  return {board, column, card};
}
QString CardPart(const Board& b, const char* part) {
  return QStringLiteral("document.querySelector('[id=\"%1\"] %2')").arg(b.card->ID(), QLatin1String(part));
}
QString ColumnPart(const Board& b, const char* part) {
  return QStringLiteral("document.querySelector('[id=\"%1\"] %2')").arg(b.column->ID(), QLatin1String(part));
}

// A timeline showing the week from 2 March 2026 with a two-day item in
// one group.
struct Line {
  KestovaTimeline* timeline;
  KestovaTimeline::ItemRef item;
};
// 2 March 2026 00:00 UTC onwards, a day apart, in milliseconds.
qint64 LineDay(int n) { return (1772409600LL + 86400LL * n) * 1000; }
Line Timeline(RaiseClosed& t) {
  auto* timeline = PlaceWatched<KestovaTimeline>(t, 800, 400);
  const auto group = fw::New<KestovaTimelineGroup>(QStringLiteral("Plans"), QString());
  timeline->AddGroup(group);
  auto item = fw::New<KestovaTimelineItem>(QStringLiteral("Two days"), fw::DateTime::FromMilliseconds(LineDay(2)),
                                           fw::DateTime::FromMilliseconds(LineDay(4)));
  item->Type(KestovaTimelineItem::ItemTypes::Range);
  item->Group(group);
  timeline->AddItem(item);
  timeline->ItemSelectionChange = [&t](const std::vector<KestovaTimeline::ItemRef>&) { t.After(); };
  timeline->ItemRightClick = [&t](const KestovaTimeline::ItemRef&, int64_t, int64_t) { t.After(); };
  timeline->ItemAction = [&t](const KestovaTimeline::ItemRef&) { t.After(); };
  timeline->ItemMoved = [&t](const KestovaTimeline::ItemRef&) { t.After(); };
  timeline->ItemRemoved = [&t](const KestovaTimeline::ItemRef&) { t.After(); };
  timeline->ViewChanged = [&t] { t.After(); };
  return {timeline, item};
}
// The item's box, in the week shown whole.
QPointF LineItem(RaiseClosed& t, const Line& l) {
  t.Follow(l.timeline);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return l.timeline->isReady(); }, kWait)) << "the page was never ready";
  OnPage(l.timeline, QStringLiteral("timeline.setWindow(new Date(%1), new Date(%2), {animation: false}); true;")
                         .arg(LineDay(0))
                         .arg(LineDay(7)));
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        at = Middle(l.timeline, QStringLiteral("(timeline.itemSet.items['%1'] || {dom: {}}).dom.box").arg(l.item->ID));
        return at.has_value();
      },
      kWait))
      << "the item was never drawn";
  FollowWithItsView(t, l.timeline);
  return at.value_or(QPointF());
}

// An organisation chart of two nodes, the first with its "+" and "x".
struct Tree {
  KestovaOrgChart* chart;
  KestovaOrgChart::ItemRef first, second;
};
Tree OrgChart(RaiseClosed& t) {
  auto* chart = PlaceWatched<KestovaOrgChart>(t, 800, 500);
  chart->setObjectName(QStringLiteral("Chart1"));
  auto first = fw::New<KestovaOrgChartItem>(QStringLiteral("First"), QStringLiteral("Body"));
  first->HasAddButton(true);
  first->HasRemoveButton(true);
  auto second = fw::New<KestovaOrgChartItem>(QStringLiteral("Second"), QStringLiteral("Body"));
  chart->AddItem(first);
  chart->AddItem(second);
  chart->SelectionChanged = [&t] { t.After(); };
  chart->ItemAdded = [&t](const KestovaOrgChart::ItemRef&) { t.After(); };
  chart->ItemRemoved = [&t](const KestovaOrgChart::ItemRef&) { t.After(); };
  chart->ItemTitleChanged = [&t](const KestovaOrgChart::ItemRef&) { t.After(); };
  return {chart, first, second};
}
QString NodePart(const KestovaOrgChart::ItemRef& item, const char* part) {
  return QStringLiteral("document.querySelector('[id=\"%1\"] %2')").arg(item->ID, QLatin1String(part));
}

// The map viewer's outside scripts served, empty, from a local server for
// the viewer's life: nothing is fetched from the map service, and the
// hosts come back as the viewer goes.
class MapHosts : public QObject {
 public:
  explicit MapHosts(QObject* viewer)
      : QObject(viewer),
        maps_(KestovaMapViewerHosts::MapsBaseURL()),
        words_(KestovaMapViewerHosts::ThreeWordsBaseURL()) {
    server_.Route("GET", "/maps/api/js", QByteArray(), "text/javascript");
    KestovaMapViewerHosts::MapsBaseURL(server_.Url(QString()));
    KestovaMapViewerHosts::ThreeWordsBaseURL(server_.Url(QStringLiteral("/")));
  }
  ~MapHosts() override {
    KestovaMapViewerHosts::MapsBaseURL(maps_);
    KestovaMapViewerHosts::ThreeWordsBaseURL(words_);
  }

 private:
  kestova::test::HttpTestServer server_;
  QString maps_, words_;
};

}  // namespace boards

const Case kBoardCases[] = {
    // The calendar: a click on the event (reported once the page knows it
    // is no double click), on a day of the month.
    {"KestovaCalendar_EventClick",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->EventClick = [&t](const KestovaCalendar::EventRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, calendar, boards::kCalendarEvent);
       return Rig{calendar, boards::PressedAt(t, calendar, at)};
     }},
    {"KestovaCalendar_EventDoubleClick",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->EventDoubleClick = [&t](const KestovaCalendar::EventRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, calendar, boards::kCalendarEvent);
       return Rig{calendar, boards::DoublePressedAt(t, calendar, at)};
     }},
    // The event dragged a week on: the calendar then gives the page the
    // times it holds, which it must not once the window closed.
    {"KestovaCalendar_EventChanged",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->EventChanged = [&t](const KestovaCalendar::EventRef&) { t.Raised(); };
       const QPointF from = boards::Shown(t, calendar, boards::kCalendarEvent);
       const std::optional<QPointF> day = boards::Middle(calendar, boards::kCalendarDay);
       EXPECT_TRUE(day) << "the month shows no 20 May";
       return Rig{calendar, boards::DraggedTo(t, calendar, from, day.value_or(from) + QPointF(0, 30))};
     }},
    // Its header's next button: the page shows the next month.
    {"KestovaCalendar_ViewChanged",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       // The page reports its first view as it starts; the row's handler
       // follows the view from then on.
       auto shown = std::make_shared<int>(0);
       calendar->ViewChanged = [shown] { ++*shown; };
       const QPointF at = boards::Shown(t, calendar, QStringLiteral("document.querySelector('.fc-next-button')"));
       EXPECT_TRUE(kestova::test::WaitFor([shown] { return *shown > 0; }, boards::kWait)) << "no first view";
       calendar->ViewChanged = [&t] { t.Raised(); };
       return Rig{calendar, boards::PressedAt(t, calendar, at)};
     }},
    {"KestovaCalendar_DayClick",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->DayClick = [&t](const fw::Ref<fw::DateTime>&, KestovaCalendar::Views) { t.Raised(); };
       const QPointF at = boards::Shown(t, calendar, boards::kCalendarDay);
       return Rig{calendar, boards::PressedAt(t, calendar, at + QPointF(0, 30))};
     }},
    {"KestovaCalendar_Selected",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->Selected = [&t](const fw::Ref<fw::DateTime>&, const fw::Ref<fw::DateTime>&) { t.Raised(); };
       const QPointF at = boards::Shown(t, calendar, boards::kCalendarDay);
       return Rig{calendar, boards::PressedAt(t, calendar, at + QPointF(0, 30))};
     }},
    // The chart: a click on a bar, a right click.
    {"KestovaChart_DataPointClicked",
     [](RaiseClosed& t) {
       auto drawn = std::make_shared<int>(0);
       KestovaChart* chart = boards::Chart(t, drawn);
       chart->DataPointClicked = [&t](const fw::Ref<KestovaChartPoint>&) { t.Raised(); };
       const QPointF at = boards::ChartBar(t, chart, drawn);
       return Rig{chart, boards::PressedAt(t, chart, at)};
     }},
    {"KestovaChart_ContextClick",
     [](RaiseClosed& t) {
       auto drawn = std::make_shared<int>(0);
       KestovaChart* chart = boards::Chart(t, drawn);
       chart->ContextClick = [&t] { t.Raised(); };
       const QPointF at = boards::ChartBar(t, chart, drawn);
       return Rig{chart, boards::PressedAt(t, chart, at, Qt::RightButton)};
     }},
    // Its drawing, which the window's showing begins.
    {"KestovaChart_AnimationComplete",
     [](RaiseClosed& t) {
       auto drawn = std::make_shared<int>(0);
       KestovaChart* chart = boards::Chart(t, drawn);
       chart->AnimationComplete = [&t] { t.Raised(); };
       t.Follow(chart);
       return Rig{chart, [&t, chart] {
                    t.OpenWindow();
                    boards::FollowWithItsView(t, chart);
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, boards::kWait))
                        << "the chart's drawing raised";
                  }};
     }},
    // The board: a card pressed, its button, the column's add button (the
    // column then reports its own press too).
    {"KestovaKanban_ItemPressed",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.board->ItemPressed = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, b.board, boards::CardPart(b, "p"));
       return Rig{b.board, boards::PressedAt(t, b.board, at)};
     }},
    {"KestovaKanban_ItemButtonPressed",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.board->ItemButtonPressed = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, b.board, boards::CardPart(b, "button"));
       return Rig{b.board, boards::PressedAt(t, b.board, at)};
     }},
    {"KestovaKanban_ItemValueChanged",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.card->HasCheckbox(true);
       b.board->ItemValueChanged = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, b.board, boards::CardPart(b, "label.custom-checkbox"));
       return Rig{b.board, boards::PressedAt(t, b.board, at)};
     }},
    {"KestovaKanban_ColumnAddPressed",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.board->ColumnAddPressed = [&t](const KestovaKanban::ColumnRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, b.board, boards::ColumnPart(b, ".kestovakanban-column-button"));
       return Rig{b.board, boards::PressedAt(t, b.board, at)};
     }},
    // The timeline: its item clicked (selected), right clicked.
    {"KestovaTimeline_ItemSelectionChange",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->ItemSelectionChange = [&t](const std::vector<KestovaTimeline::ItemRef>&) { t.Raised(); };
       const QPointF at = boards::LineItem(t, l);
       return Rig{l.timeline, boards::PressedAt(t, l.timeline, at)};
     }},
    {"KestovaTimeline_ItemRightClick",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->ItemRightClick = [&t](const KestovaTimeline::ItemRef&, int64_t, int64_t) { t.Raised(); };
       const QPointF at = boards::LineItem(t, l);
       return Rig{l.timeline, boards::PressedAt(t, l.timeline, at, Qt::RightButton)};
     }},
    {"KestovaTimeline_ItemAction",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->ItemAction = [&t](const KestovaTimeline::ItemRef&) { t.Raised(); };
       const QPointF at = boards::LineItem(t, l);
       return Rig{l.timeline, boards::DoublePressedAt(t, l.timeline, at)};
     }},
    // Selected first, the item shows its delete button.
    {"KestovaTimeline_ItemRemoved",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->ItemRemoved = [&t](const KestovaTimeline::ItemRef&) { t.Raised(); };
       const QPointF item = boards::LineItem(t, l);
       boards::PressedOn(l.timeline, item);
       std::optional<QPointF> at;
       EXPECT_TRUE(kestova::test::WaitFor(
           [&] {
             at = boards::Middle(l.timeline,
                                 QStringLiteral("(timeline.itemSet.items['%1'] || {dom: {}}).dom.deleteButton").arg(l.item->ID));
             return at.has_value();
           },
           boards::kWait))
           << "the item shows no delete button";
       return Rig{l.timeline, boards::PressedAt(t, l.timeline, at.value_or(item))};
     }},
    // The organisation chart: a node clicked (selected), its "+" (the new
    // node is then selected too).
    {"KestovaOrgChart_SelectionChanged",
     [](RaiseClosed& t) {
       const boards::Tree tree = boards::OrgChart(t);
       tree.chart->SelectionChanged = [&t] { t.Raised(); };
       const QPointF at = boards::Shown(t, tree.chart, boards::NodePart(tree.second, ".content"));
       return Rig{tree.chart, boards::PressedAt(t, tree.chart, at)};
     }},
    {"KestovaOrgChart_ItemAdded",
     [](RaiseClosed& t) {
       const boards::Tree tree = boards::OrgChart(t);
       tree.chart->ItemAdded = [&t](const KestovaOrgChart::ItemRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, tree.chart, boards::NodePart(tree.first, ".button-add"));
       return Rig{tree.chart, boards::PressedAt(t, tree.chart, at)};
     }},
    {"KestovaOrgChart_ItemRemoved",
     [](RaiseClosed& t) {
       const boards::Tree tree = boards::OrgChart(t);
       tree.chart->ItemRemoved = [&t](const KestovaOrgChart::ItemRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, tree.chart, boards::NodePart(tree.first, ".button-remove"));
       return Rig{tree.chart, boards::PressedAt(t, tree.chart, at)};
     }},
    // Its second node's title edited: typed into and ended with Return.
    {"KestovaOrgChart_ItemTitleChanged",
     [](RaiseClosed& t) {
       const boards::Tree tree = boards::OrgChart(t);
       tree.second->TitleEditable(true);
       tree.chart->ItemTitleChanged = [&t](const KestovaOrgChart::ItemRef&) { t.Raised(); };
       const QString title = boards::NodePart(tree.second, ".title");
       const QPointF at = boards::Shown(t, tree.chart, title);
       boards::PressedOn(tree.chart, at);
       EXPECT_TRUE(kestova::test::WaitFor(
           [&] {
             return boards::OnPage(tree.chart, title + QStringLiteral(" === document.activeElement;")) ==
                    fw::Variant(true);
           },
           boards::kWait))
           << "the title is not being edited";
       QWidget* window = tree.chart->window();
       return Rig{tree.chart, [&t, window] {
                    realinput::Key(window, Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
                    realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, boards::kWait))
                        << "the page's message raised";
                  }};
     }},
    // Raised inside the program's own page call: the second message of one
    // press comes while the first one's handler waits for a page script
    // (the board's plain call, the organisation chart's Zoom, which reads
    // the page first). The call returns once the window closed, and the
    // control goes no further.
    {"KestovaKanban_ColumnPressedDuringAPageCall",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       auto during = std::make_shared<boards::InACall>();
       b.board->ColumnAddPressed = [&t, board = b.board, during](const KestovaKanban::ColumnRef&) {
         during->Run(t, [board] { (void)board->ExecuteJavaScriptSyncValue(QStringLiteral("1"), boards::kWait); });
       };
       b.board->ColumnPressed = [&t, during](const KestovaKanban::ColumnRef&) {
         during->Raised(t);
       };
       const QPointF at = boards::Shown(t, b.board, boards::ColumnPart(b, ".kestovakanban-column-button"));
       return Rig{b.board, boards::ThenTheCall(during, boards::PressedAt(t, b.board, at))};
     }},
    {"KestovaOrgChart_SelectionChangedDuringAPageCall",
     [](RaiseClosed& t) {
       const boards::Tree tree = boards::OrgChart(t);
       auto during = std::make_shared<boards::InACall>();
       tree.chart->ItemAdded = [&t, chart = tree.chart, during](const KestovaOrgChart::ItemRef&) {
         during->Run(t, [chart] { chart->Zoom(1.0); });
       };
       tree.chart->SelectionChanged = [&t, during] { during->Raised(t); };
       const QPointF at = boards::Shown(t, tree.chart, boards::NodePart(tree.first, ".button-add"));
       return Rig{tree.chart, boards::ThenTheCall(during, boards::PressedAt(t, tree.chart, at))};
     }},
    // The map viewer: its page's load, which the window's showing begins
    // (the map service's own events need the service's map drawn).
    {"KestovaMapViewer_Ready",
     [](RaiseClosed& t) {
       auto* viewer = boards::PlaceWatched<KestovaMapViewer>(t, 600, 400);
       new boards::MapHosts(viewer);
       viewer->Ready = [&t] { t.Raised(); };
       viewer->Opening = [&t] { t.After(); };
       viewer->MouseEnter = [&t] { t.After(); };
       viewer->MouseExit = [&t] { t.After(); };
       t.Follow(viewer);
       return Rig{viewer, [&t, viewer] {
                    t.OpenWindow();
                    boards::FollowWithItsView(t, viewer);
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }, boards::kWait))
                        << "the page's load raised";
                  }};
     }},
    // A route added by the program with no key for the directions service.
    {"KestovaMapViewer_RouteError",
     [](RaiseClosed& t) {
       auto* viewer = boards::PlaceWatched<KestovaMapViewer>(t, 600, 400);
       new boards::MapHosts(viewer);
       viewer->RouteError = [&t](const KestovaMapViewer::RouteRef&, const QString&) { t.Raised(); };
       viewer->RouteChanged = [&t](const KestovaMapViewer::RouteRef&) { t.After(); };
       t.Follow(viewer);
       t.OpenWindow();
       EXPECT_TRUE(kestova::test::WaitFor([viewer] { return viewer->isReady(); }, boards::kWait))
           << "the page was never ready";
       boards::FollowWithItsView(t, viewer);
       const auto route = fw::New<KestovaMap::Directions::Route>(fw::New<KestovaMap::Point>(52.52, 13.40),
                                                                 fw::New<KestovaMap::Point>(48.14, 11.58));
       return Rig{viewer, [viewer, route] { viewer->AddRoute(route); }};
     }},
};

INSTANTIATE_TEST_SUITE_P(Boards, RaiseClosed, ::testing::ValuesIn(Rows(kBoardCases)), RowName);

}  // namespace raisesclosed
