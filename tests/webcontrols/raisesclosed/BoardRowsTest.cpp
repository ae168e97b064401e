// The rows of the web boards and charts: the calendar, the chart, the
// kanban board, the timeline, the organisation chart and the map viewer,
// each in its real page. A row places the control, waits once for its page
// to show what the input needs, then presses or clicks there through the
// shown window; the page's message raises the handler under test.

#include "tests/webcontrols/raisesclosed/BoardPages.h"

namespace raisesclosed {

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
       EXPECT_TRUE(kestova::test::WaitFor([shown] { return *shown > 0; })) << "no first view";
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
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }))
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
           }))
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
       return boards::NodeEdited(t, tree, tree.second, ".title");
     }},
    // Raised after the program's own page call: the second message of one
    // press comes while the first one's handler waits for a page script
    // (the board's plain call, the organisation chart's Zoom, which reads
    // the page first), and is raised once that handler returned. The call
    // returns once the window closed, and the control goes no further.
    {"KestovaKanban_ColumnPressedAfterAPageCall",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       auto during = std::make_shared<boards::InACall>();
       b.board->ColumnAddPressed = [&t, board = b.board, during](const KestovaKanban::ColumnRef&) {
         during->Run(t, [board] { (void)board->ExecuteJavaScriptSyncValue(QStringLiteral("1"),
             kestova::test::TestWaitMilliseconds()); });
       };
       b.board->ColumnPressed = [&t, during](const KestovaKanban::ColumnRef&) {
         during->Raised(t);
       };
       const QPointF at = boards::Shown(t, b.board, boards::ColumnPart(b, ".kestovakanban-column-button"));
       return Rig{b.board, boards::ThenTheCall(during, boards::PressedAt(t, b.board, at))};
     }},
    {"KestovaOrgChart_SelectionChangedAfterAPageCall",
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
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }))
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
       EXPECT_TRUE(kestova::test::WaitFor([viewer] { return viewer->isReady(); }))
           << "the page was never ready";
       boards::FollowWithItsView(t, viewer);
       const auto route = fw::New<KestovaMap::Directions::Route>(fw::New<KestovaMap::Point>(52.52, 13.40),
                                                                 fw::New<KestovaMap::Point>(48.14, 11.58));
       return Rig{viewer, [viewer, route] { viewer->AddRoute(route); }};
     }},
};

INSTANTIATE_TEST_SUITE_P(Boards, RaiseClosed, ::testing::ValuesIn(Rows(kBoardCases)), RowName);

}  // namespace raisesclosed
