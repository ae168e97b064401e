// The pieces the rows of the web boards share: a control placed with its
// page scripts after the close counted, the page waited for once, its
// elements reached by script, and the presses, drags and page calls that
// raise through the shown window.

#pragma once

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
inline Watched<T>* PlaceWatched(RaiseClosed& t, int width, int height) {
  auto* control = t.Place<Watched<T>>(0, 0, width, height);
  control->Watch(t);
  return control;
}

// The script's value as the control's page has it; Nil when none came.
inline fw::Variant OnPage(KestovaWebUIControl* control, const QString& script) {
  try {
    return control->ExecuteJavaScriptSyncValue(script, kestova::test::TestWaitMilliseconds());
  } catch (const fw::RuntimeException&) {
    return {};
  }
}

// The middle of the element the script expression gives, in the control's
// points, where a press there reaches it; none while it has no box or
// another element covers it.
inline std::optional<QPointF> Middle(KestovaWebUIControl* control, const QString& element) {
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
inline void FollowWithItsView(RaiseClosed& t, QWidget* control) {
  for (QWidget* view : control->findChildren<QWidget*>())
    view->installEventFilter(new PaintsAfter(t.closed, t.paintsAfterClose, view));
}

// The window shown, once: the control's page ready and showing the
// element, whose middle is given (the origin when the time ran out).
inline QPointF Shown(RaiseClosed& t, KestovaWebUIControl* control, const QString& element) {
  t.Follow(control);
  t.OpenWindow();
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        if (control->isReady()) at = Middle(control, element);
        return at.has_value();
      }))
      << "the page never showed " << element.toStdString();
  FollowWithItsView(t, control);
  return at.value_or(QPointF());
}

// A press and release of the button at p through the shown window (the
// release only where the press left the control standing), then the wait
// for the page's message that raises.
inline std::function<void()> PressedAt(RaiseClosed& t, QWidget* control, QPointF p,
                                       Qt::MouseButton button = Qt::LeftButton) {
  return [&t, control, p, button] {
    QPointer<QWidget> held(control);
    realinput::Move(control, p - QPointF(4, 0));
    realinput::Move(control, p);
    QCoreApplication::processEvents();
    realinput::Press(control, p, button);
    if (held) realinput::Release(control, p, button);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
  };
}

// A drag with the left button from one point to another, then the wait
// for the page's message that raises.
inline std::function<void()> DraggedTo(RaiseClosed& t, QWidget* control, QPointF from, QPointF to) {
  return [&t, control, from, to] {
    QPointer<QWidget> held(control);
    realinput::Move(control, from - QPointF(4, 0));
    realinput::Move(control, from);
    QCoreApplication::processEvents();
    realinput::Press(control, from);
    realinput::MoveInSteps(control, from, to);
    if (held) realinput::Release(control, to);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
  };
}

// A click at p through the shown window, where the row begins what its
// input then ends.
inline void PressedOn(QWidget* control, QPointF p) {
  realinput::Move(control, p - QPointF(4, 0));
  realinput::Move(control, p);
  QCoreApplication::processEvents();
  realinput::Click(control, p);
}

// Two clicks at p within the double-click time, then the wait for the
// page's message that raises.
inline std::function<void()> DoublePressedAt(RaiseClosed& t, QWidget* control, QPointF p) {
  return [&t, control, p] {
    realinput::Move(control, p - QPointF(4, 0));
    realinput::Move(control, p);
    QCoreApplication::processEvents();
    realinput::DoubleClick(control, p);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
  };
}

// A program's handler that calls the page and waits for its answer, and
// the handler under test, which the page's next message of the same press
// raises: once that call's handler returned, never inside its wait (the
// page's calls are handled one at a time). The call returns however the
// wait ended: with its answer, or unwound where the window closed meanwhile.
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
    if (inCall) raisedInCall = true;
    t.Raised();
  }
};

// The act, then the checks of the call (held here too: the handlers that
// hold it go with the closed window).
inline std::function<void()> ThenTheCall(const std::shared_ptr<InACall>& during, std::function<void()> act) {
  return [during, act = std::move(act)] {
    act();
    EXPECT_TRUE(kestova::test::WaitFor([&during] { return during->returned; })) << "the page call returned";
    EXPECT_FALSE(during->raisedInCall) << "raised once the page call's handler returned, not while it waited";
  };
}

// The calendar's month of 13 May 2027 with one event that day, 10:00 to
// 11:00; every event of the calendar a user's press can raise after the
// one under test counts as raised after.
inline KestovaCalendar* Calendar(RaiseClosed& t) {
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
inline const QString kCalendarEvent = QStringLiteral("document.querySelector('.fc-event')");
// The month's 20 May, a day with no event.
inline const QString kCalendarDay = QStringLiteral("document.querySelector('.fc-day-top[data-date=\"2027-05-20\"]')");

// A bar chart of three months and two series, drawn without animation.
inline KestovaChart* Chart(RaiseClosed& t, const std::shared_ptr<int>& drawn) {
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
inline QPointF ChartBar(RaiseClosed& t, KestovaChart* chart, const std::shared_ptr<int>& drawn) {
  (void)Shown(t, chart, QStringLiteral("document.getElementById('sales_chart')"));
  EXPECT_TRUE(kestova::test::WaitFor([&] { return *drawn > 0; })) << "the chart was never drawn";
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
inline Board Kanban(RaiseClosed& t) {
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
inline QString CardPart(const Board& b, const char* part) {
  return QStringLiteral("document.querySelector('[id=\"%1\"] %2')").arg(b.card->ID(), QLatin1String(part));
}
inline QString ColumnPart(const Board& b, const char* part) {
  return QStringLiteral("document.querySelector('[id=\"%1\"] %2')").arg(b.column->ID(), QLatin1String(part));
}

// A timeline showing the week from 2 March 2026 with a two-day item in
// one group.
struct Line {
  KestovaTimeline* timeline;
  KestovaTimeline::ItemRef item;
};
// 2 March 2026 00:00 UTC onwards, a day apart, in milliseconds.
inline qint64 LineDay(int n) { return (1772409600LL + 86400LL * n) * 1000; }
inline Line Timeline(RaiseClosed& t) {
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
inline QPointF LineItem(RaiseClosed& t, const Line& l) {
  t.Follow(l.timeline);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return l.timeline->isReady(); })) << "the page was never ready";
  OnPage(l.timeline, QStringLiteral("timeline.setWindow(new Date(%1), new Date(%2), {animation: false}); true;")
                         .arg(LineDay(0))
                         .arg(LineDay(7)));
  // The page lays the new week out at its next frames, which a loaded
  // machine delays: the item's place is taken once it has stayed put over
  // two frames the page drew.
  OnPage(l.timeline, QStringLiteral("window.kestovaFrames = 0; (function count() { ++window.kestovaFrames;"
                                    " requestAnimationFrame(count); })(); true;"));
  const auto frames = [&l] { return OnPage(l.timeline, QStringLiteral("window.kestovaFrames;")).IntegerValue(); };
  std::optional<QPointF> at;
  int64_t since = frames();
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        const std::optional<QPointF> now =
            Middle(l.timeline, QStringLiteral("(timeline.itemSet.items['%1'] || {dom: {}}).dom.box").arg(l.item->ID));
        if (!now || !at || *now != *at) {
          at = now;
          since = frames();
          return false;
        }
        return frames() - since >= 2;
      }))
      << "the item was never drawn at rest";
  FollowWithItsView(t, l.timeline);
  return at.value_or(QPointF());
}

// An organisation chart of two nodes, the first with its "+" and "x".
struct Tree {
  KestovaOrgChart* chart;
  KestovaOrgChart::ItemRef first, second;
};
inline Tree OrgChart(RaiseClosed& t) {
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
inline QString NodePart(const KestovaOrgChart::ItemRef& item, const char* part) {
  return QStringLiteral("document.querySelector('[id=\"%1\"] %2')").arg(item->ID, QLatin1String(part));
}

// The node's part (".title", ".content") pressed until the page edits it;
// the act then types X and Return, which ends the edit and raises.
inline Rig NodeEdited(RaiseClosed& t, const Tree& tree, const KestovaOrgChart::ItemRef& item, const char* part) {
  const QString element = NodePart(item, part);
  const QPointF at = Shown(t, tree.chart, element);
  PressedOn(tree.chart, at);
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] { return OnPage(tree.chart, element + QStringLiteral(" === document.activeElement;")) == fw::Variant(true); }))
      << "the node's " << part << " is not being edited";
  QWidget* window = tree.chart->window();
  return Rig{tree.chart, [&t, window] {
               realinput::Key(window, Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
               realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
               EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
             }};
}

// The element double pressed until the page edits it (it has the focus),
// then the act: a letter typed into it and Return, which ends the edit.
inline std::function<void()> EditedAt(RaiseClosed& t, KestovaWebUIControl* control, const QString& element) {
  const QPointF at = Shown(t, control, element);
  realinput::Move(control, at);
  QCoreApplication::processEvents();
  realinput::DoubleClick(control, at);
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        return OnPage(control, element + QStringLiteral(" === document.activeElement;")) == fw::Variant(true);
      }))
      << "the page never edited " << element.toStdString();
  QWidget* window = control->window();
  return [&t, window] {
    realinput::Key(window, Qt::Key_X, Qt::NoModifier, QStringLiteral("X"));
    realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
  };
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

}  // namespace raisesclosed
