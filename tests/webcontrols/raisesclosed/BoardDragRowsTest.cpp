// Rows of the web boards: the board's cards and columns dragged
// to another place and off the board, its card's list entry pressed and
// edited, the board closed by the program; the timeline's bar dragged, its
// groups reordered by a drag of a label, a right click on its background
// where no group lies; the calendar's event dragged in from outside and
// dropped on a day. Each goes through its real page in the shown window;
// the drags are the page's own pointer gestures (a press, moves, a release),
// the drop from outside comes as the platform's drag events to the view's
// window.

#include "tests/webcontrols/raisesclosed/BoardPages.h"

#include "framework/ui/DesktopCanvas.h"

#include "tests/support/Drops.h"

#include <QMimeData>

#include <memory>

namespace raisesclosed {

namespace boarddrags {


// The board of one column with its card (boards::Kanban) and a second,
// empty column after it; the drags' and the list entries' events count as
// raised after the one under test.
struct TwoColumns {
  boards::Board b;
  KestovaKanban::ColumnRef second;
};
TwoColumns Columns(RaiseClosed& t) {
  const boards::Board b = boards::Kanban(t);
  // Wide enough for the columns side by side, and short of the window's
  // foot, which a drag off the board reaches.
  b.board->Width(800);
  b.board->Height(500);
  auto second = fw::New<KestovaKanbanColumn>(QStringLiteral("Done"), QString(), QStringLiteral("Add"));
  b.board->AddColumn(second);
  b.board->ColumnMoved = [&t](const KestovaKanban::ColumnRef&, int64_t) { t.After(); };
  b.board->ColumnRemoved = [&t](const KestovaKanban::ColumnRef&) { t.After(); };
  b.board->ItemMoved = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ColumnRef&, int64_t,
                            const KestovaKanban::ColumnRef&, int64_t) { t.After(); };
  b.board->ItemRemoved = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ColumnRef&) { t.After(); };
  b.board->ListItemChanged = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ListItemRef&) { t.After(); };
  b.board->ListItemPressed = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ListItemRef&) { t.After(); };
  return {b, second};
}
QString ById(const QString& id) { return QStringLiteral("document.getElementById('%1')").arg(id); }

// A drag with the left button that the page has taken up inside its view
// (its mirror of the dragged element shows) before the pointer leaves the
// view for to, then the wait for the page's message that raises. The
// board's drag library begins a drag at the first move it is given, and
// it looks for the element under the pointer there: outside the view
// there is none, and it fails.
std::function<void()> DraggedOff(RaiseClosed& t, KestovaWebUIControl* control, QPointF from, QPointF to) {
  return [&t, control, from, to] {
    QPointer<QWidget> held(control);
    realinput::Move(control, from - QPointF(4, 0));
    realinput::Move(control, from);
    QCoreApplication::processEvents();
    realinput::Press(control, from);
    realinput::MoveInSteps(control, from, from + QPointF(0, 10));
    EXPECT_TRUE(kestova::test::WaitFor(
        [&] {
          return !held ||
                 boards::OnPage(control, QStringLiteral("!!document.querySelector('.gu-mirror');")) == fw::Variant(true);
        }))
        << "the page never took up the drag";
    if (held) realinput::MoveInSteps(control, from + QPointF(0, 10), to);
    if (held) realinput::Release(control, to);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
  };
}

// The card's list entry, pressable or edited by a double press.
KestovaKanban::ListItemRef Entry(const boards::Board& b) {
  auto entry = fw::New<KestovaKanbanListItem>(QStringLiteral("Step"));
  b.card->AddListItem(entry);
  return entry;
}

// The element the script expression gives, its middle, once it is drawn.
QPointF Drawn(KestovaWebUIControl* control, const QString& element) {
  std::optional<QPointF> at;
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        at = boards::Middle(control, element);
        return at.has_value();
      }))
      << "the page never drew " << element.toStdString();
  return at.value_or(QPointF());
}

// A timeline with no group at all (and so no item: one without a group is
// not shown where the page keeps groups): its lane's background belongs to
// none. Its week is shown, and the middle of its lane given.
QPointF Ungrouped(RaiseClosed& t, KestovaTimeline* timeline) {
  timeline->ViewChanged = [&t] { t.After(); };
  timeline->AxisRightClick = [&t](const fw::Ref<fw::DateTime>&, int64_t, int64_t) { t.After(); };
  timeline->GroupBackgroundRightClick = [&t](const KestovaTimeline::GroupRef&, const fw::Ref<fw::DateTime>&, int64_t,
                                             int64_t) { t.After(); };
  t.Follow(timeline);
  t.OpenWindow();
  EXPECT_TRUE(kestova::test::WaitFor([&] { return timeline->isReady(); })) << "the page was never ready";
  boards::OnPage(timeline, QStringLiteral("timeline.setWindow(new Date(%1), new Date(%2), {animation: false}); true;")
                               .arg(boards::LineDay(0))
                               .arg(boards::LineDay(7)));
  const QPointF at = Drawn(timeline, QStringLiteral("timeline.dom.center"));
  boards::FollowWithItsView(t, timeline);
  return at;
}

}  // namespace boarddrags

const Case kBoardDragCases[] = {
    // The board: its card dragged into the second column, and onto its
    // column's header, off every card area, where a drop removes it; its
    // first column dragged after the second, and off the board.
    {"KestovaKanban_ItemMoved",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       c.b.board->ItemMoved = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ColumnRef&, int64_t,
                                   const KestovaKanban::ColumnRef&, int64_t) { t.Raised(); };
       const QPointF from = boards::Shown(t, c.b.board, boarddrags::ById(c.b.card->ID()));
       const QPointF to = boarddrags::Drawn(c.b.board, boarddrags::ById(c.second->ID() + QStringLiteral("_body")));
       return Rig{c.b.board, boards::DraggedTo(t, c.b.board, from, to)};
     }},
    {"KestovaKanban_ItemRemoved",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       c.b.board->DropBehavior(KestovaKanban::DropBehaviors::Remove);
       c.b.board->ItemRemoved = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ColumnRef&) { t.Raised(); };
       const QPointF from = boards::Shown(t, c.b.board, boarddrags::ById(c.b.card->ID()));
       const QPointF to = boarddrags::Drawn(c.b.board, boards::ColumnPart(c.b, ".card-header"));
       return Rig{c.b.board, boards::DraggedTo(t, c.b.board, from, to)};
     }},
    {"KestovaKanban_ColumnMoved",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       c.b.column->CanDrag(true);
       c.b.board->ColumnMoved = [&t](const KestovaKanban::ColumnRef&, int64_t) { t.Raised(); };
       const QPointF from = boards::Shown(t, c.b.board, boards::ColumnPart(c.b, ".card-header"));
       // The second column, in its lower half (the page orders its columns
       // by the pointer's height): the first column goes after it.
       const QPointF to = boarddrags::Drawn(c.b.board, boarddrags::ById(c.second->ID())) + QPointF(0, 120);
       return Rig{c.b.board, boards::DraggedTo(t, c.b.board, from, to)};
     }},
    {"KestovaKanban_ColumnRemoved",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       c.b.column->CanDrag(true);
       c.b.board->ColumnDropBehavior(KestovaKanban::DropBehaviors::Remove);
       c.b.board->ColumnRemoved = [&t](const KestovaKanban::ColumnRef&) { t.Raised(); };
       const QPointF from = boards::Shown(t, c.b.board, boards::ColumnPart(c.b, ".card-header"));
       // The board's page is its columns' drop area all over: off the
       // board, to the window's foot below it.
       return Rig{c.b.board, boarddrags::DraggedOff(t, c.b.board, from, QPointF(from.x(), c.b.board->Height() + 50))};
     }},
    // Its card's list entry pressed; edited, typed into and ended with
    // Return (the double press that begins the edit presses it too).
    {"KestovaKanban_ListItemPressed",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       const KestovaKanban::ListItemRef entry = boarddrags::Entry(c.b);
       c.b.board->ListItemPressed = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ListItemRef&) {
         t.Raised();
       };
       const QPointF at = boards::Shown(t, c.b.board, boarddrags::ById(entry->ID()));
       return Rig{c.b.board, boards::PressedAt(t, c.b.board, at)};
     }},
    {"KestovaKanban_ListItemChanged",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       const KestovaKanban::ListItemRef entry = boarddrags::Entry(c.b);
       entry->CanEdit(true);
       c.b.board->ListItemChanged = [&t](const KestovaKanban::ItemRef&, const KestovaKanban::ListItemRef&) {
         t.Raised();
       };
       return Rig{c.b.board, boards::EditedAt(t, c.b.board, boarddrags::ById(entry->ID()))};
     }},
    // The program closes the board, its page shown, while a canvas of the
    // window stands: the board's Close asks.
    {"KestovaKanban_Close",
     [](RaiseClosed& t) {
       const boarddrags::TwoColumns c = boarddrags::Columns(t);
       auto* standing = t.Place<fw::DesktopCanvas>(20, 520, 120, 60);
       c.b.board->Close = [&t] { t.Raised(); };
       (void)boards::Shown(t, c.b.board, boarddrags::ById(c.b.card->ID()));
       t.Follow(standing);
       // The event hides the control's Close(): the framework's, by its class.
       return Rig{standing, [board = c.b.board] { static_cast<fw::DesktopUIControl*>(board)->Close(); }};
     }},
    // The timeline: its bar dragged a day on; its first group's label
    // dragged onto the second's; a right click on the lane of a timeline
    // with no groups.
    {"KestovaTimeline_BarMoved",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       auto bar = fw::New<KestovaTimelineBar>(fw::DateTime::FromMilliseconds(boards::LineDay(1)));
       l.timeline->AddBar(bar);
       l.timeline->BarMoved = [&t](const KestovaTimeline::BarRef&) { t.Raised(); };
       (void)boards::LineItem(t, l);
       const QPointF at = boarddrags::Drawn(
           l.timeline,
           QStringLiteral("(timeline.customTimes.filter(function (c) { return c.options.id === '%1'; })[0] || {}).bar")
               .arg(bar->ID));
       return Rig{l.timeline, boards::DraggedTo(t, l.timeline, at, at + QPointF(115, 0))};
     }},
    {"KestovaTimeline_GroupsOrderChange",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->AddGroup(fw::New<KestovaTimelineGroup>(QStringLiteral("Later"), QString()));
       l.timeline->CanOrderGroups(true);
       l.timeline->GroupsOrderChange = [&t] { t.Raised(); };
       (void)boards::LineItem(t, l);
       const QPointF from =
           boarddrags::Drawn(l.timeline, QStringLiteral("document.querySelectorAll('.vis-labelset .vis-label')[0]"));
       const QPointF to =
           boarddrags::Drawn(l.timeline, QStringLiteral("document.querySelectorAll('.vis-labelset .vis-label')[1]"));
       return Rig{l.timeline, boards::DraggedTo(t, l.timeline, from, to + QPointF(0, 5))};
     }},
    {"KestovaTimeline_RightClick",
     [](RaiseClosed& t) {
       auto* timeline = boards::PlaceWatched<KestovaTimeline>(t, 800, 400);
       timeline->RightClick = [&t](const fw::Ref<fw::DateTime>&, int64_t, int64_t) { t.Raised(); };
       const QPointF at = boarddrags::Ungrouped(t, timeline);
       return Rig{timeline, boards::PressedAt(t, timeline, at, Qt::RightButton)};
     }},
    // The calendar: the program drags an event in from outside as the
    // user's drag leaves a canvas beside it. The platform's drag runs no
    // loop offscreen; the drag hook stands for it and brings the drag's
    // data over a day of the month and drops it there, with the events the
    // platform sends the view's window. The page's drop then raises.
    {"KestovaCalendar_EventDropped",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->Width(700);
       auto* source = t.Place<fw::DesktopCanvas>(710, 20, 80, 80);
       calendar->EventDropped = [&t](const KestovaCalendar::EventRef&) { t.Raised(); };
       const QPointF day = boards::Shown(t, calendar, boards::kCalendarDay) + QPointF(0, 30);
       auto visitor = fw::New<KestovaCalendarEvent>(QStringLiteral("Visitor"), fw::New<fw::DateTime>(2027, 6, 1, 9, 0),
                                                    fw::New<fw::DateTime>(2027, 6, 1, 10, 0));
       auto dropped = std::make_shared<bool>(false);
       source->MouseDown = [](double, double) { return true; };
       source->MouseDrag = [calendar, visitor, day, dropped](double, double) {
         if (*dropped) return;
         *dropped = true;
         const fw::DragItem::DragHook previous =
             fw::DragItem::SetDragHook([calendar, day](fw::DragItem& item, fw::DesktopUIControl*, fw::DragItem::Types) {
               const std::unique_ptr<QMimeData> data(item.ToMimeData());
               const QPoint at = day.toPoint();
               QPointer<QWidget> held(calendar);
               testdrop::Enter(calendar, *data, at - QPoint(40, 0));
               if (held) testdrop::Move(calendar, *data, at - QPoint(20, 0));
               if (held) testdrop::Move(calendar, *data, at);
               if (held) testdrop::Drop(calendar, *data, at);
               return fw::DragItem::Types::Copy;
             });
         calendar->BeginExternalDrag(visitor);
         fw::DragItem::SetDragHook(previous);
       };
       t.Follow(source);
       return Rig{calendar, [&t, source, dropped] {
                    QPointer<QWidget> held(source);
                    const QPointF grab(40, 40);
                    realinput::Move(source, grab);
                    realinput::Press(source, grab);
                    realinput::MoveInSteps(source, grab, grab - QPointF(8, 0));
                    if (held) realinput::Release(source, grab - QPointF(8, 0));
                    EXPECT_TRUE(*dropped) << "the drag never began";
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }))
                        << "the page's drop raised";
                  }};
     }},
    // The same drag ended with no drop while the program's question, asked
    // from inside the drag (as the platform's loop delivers it), is up: the
    // drag's page element is taken away only while the calendar stands.
    {"KestovaCalendar_ExternalDragEnded",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->Width(700);
       auto* source = t.Place<fw::DesktopCanvas>(710, 20, 80, 80);
       auto visitor = fw::New<KestovaCalendarEvent>(QStringLiteral("Visitor"), fw::New<fw::DateTime>(2027, 6, 1, 9, 0),
                                                    fw::New<fw::DateTime>(2027, 6, 1, 10, 0));
       auto began = std::make_shared<bool>(false);
       source->MouseDown = [](double, double) { return true; };
       source->MouseDrag = [&t, calendar, visitor, began](double, double) {
         if (*began) return;
         *began = true;
         const fw::DragItem::DragHook previous =
             fw::DragItem::SetDragHook([&t](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) {
               t.Raised();
               return fw::DragItem::Types::Default;
             });
         calendar->BeginExternalDrag(visitor);
         fw::DragItem::SetDragHook(previous);
       };
       t.Follow(source);
       (void)boards::Shown(t, calendar, boards::kCalendarDay);
       return Rig{calendar, [source, began] {
                    QPointer<QWidget> held(source);
                    const QPointF grab(40, 40);
                    realinput::Move(source, grab);
                    realinput::Press(source, grab);
                    realinput::MoveInSteps(source, grab, grab - QPointF(8, 0));
                    if (held) realinput::Release(source, grab - QPointF(8, 0));
                    EXPECT_TRUE(*began) << "the drag never began";
                  }};
     }},
};

INSTANTIATE_TEST_SUITE_P(BoardDrag, RaiseClosed, ::testing::ValuesIn(Rows(kBoardDragCases)), RowName);

}  // namespace raisesclosed
