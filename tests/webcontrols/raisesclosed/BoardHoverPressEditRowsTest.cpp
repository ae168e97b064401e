// Rows of the web boards: the calendar's hover, its selection undone
// and its languages; the board's column, avatar and menu presses, its
// titles, subtitle and content edited; the timeline's right clicks off its
// items, its double press on the lane, its item and its view dragged; the
// organisation chart's content edited. Each goes through its real page in
// the shown window.

#include "tests/webcontrols/raisesclosed/BoardPages.h"

namespace raisesclosed {

namespace boardpresses {


// The pointer moved onto p through the shown window, then the wait for the
// page's message that raises.
std::function<void()> MovedTo(RaiseClosed& t, QWidget* control, QPointF p) {
  return [&t, control, p] {
    realinput::MoveInSteps(control, p - QPointF(8, 0), p);
    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; })) << "the page's message raised";
  };
}

// The calendar's event, reached by the pointer before the act: the page
// has reported the hover.
QPointF Hovered(RaiseClosed& t, KestovaCalendar* calendar) {
  auto over = std::make_shared<int>(0);
  calendar->EventMouseOver = [over](const KestovaCalendar::EventRef&) { ++*over; };
  const QPointF at = boards::Shown(t, calendar, boards::kCalendarEvent);
  realinput::MoveInSteps(calendar, at - QPointF(8, 0), at);
  EXPECT_TRUE(kestova::test::WaitFor([over] { return *over > 0; })) << "the event was never hovered";
  calendar->EventMouseOver = [&t](const KestovaCalendar::EventRef&) { t.After(); };
  return at;
}

// The timeline's week shown, then the point of its lane right of the item,
// where only the group's background lies.
QPointF LineBackground(RaiseClosed& t, const boards::Line& l) {
  return boards::LineItem(t, l) + QPointF(250, 0);
}

// The timeline's item pressed and reported selected before the act, so a
// drag on it moves it.
QPointF SelectedItem(RaiseClosed& t, const boards::Line& l) {
  auto selected = std::make_shared<int>(0);
  l.timeline->ItemSelectionChange = [selected](const std::vector<KestovaTimeline::ItemRef>&) { ++*selected; };
  const QPointF at = boards::LineItem(t, l);
  boards::PressedOn(l.timeline, at);
  EXPECT_TRUE(kestova::test::WaitFor([selected] { return *selected > 0; })) << "the item was never selected";
  l.timeline->ItemSelectionChange = [&t](const std::vector<KestovaTimeline::ItemRef>&) { t.After(); };
  return at;
}

// A tiny image, so the card shows its avatar.
const QString kAvatar = QStringLiteral(
    "data:image/png;base64,"
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

}  // namespace boardpresses

const Case kBoardHoverPressEditCases[] = {
    // The calendar: the pointer onto its event, and off it again.
    {"KestovaCalendar_EventMouseOver",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->EventMouseOver = [&t](const KestovaCalendar::EventRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, calendar, boards::kCalendarEvent);
       return Rig{calendar, boardpresses::MovedTo(t, calendar, at)};
     }},
    {"KestovaCalendar_EventMouseOut",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       const QPointF at = boardpresses::Hovered(t, calendar);
       calendar->EventMouseOut = [&t](const KestovaCalendar::EventRef&) { t.Raised(); };
       return Rig{calendar, boardpresses::MovedTo(t, calendar, at + QPointF(0, 80))};
     }},
    // A day selected by a press, then a press elsewhere undoes the selection
    // (the new day's selection follows).
    {"KestovaCalendar_Deselected",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       auto selected = std::make_shared<int>(0);
       calendar->Selected = [selected](const fw::Ref<fw::DateTime>&, const fw::Ref<fw::DateTime>&) { ++*selected; };
       const QPointF day = boards::Shown(t, calendar, boards::kCalendarDay) + QPointF(0, 30);
       boards::PressedOn(calendar, day);
       EXPECT_TRUE(kestova::test::WaitFor([selected] { return *selected > 0; }))
           << "no day was selected";
       calendar->Selected = [&t](const fw::Ref<fw::DateTime>&, const fw::Ref<fw::DateTime>&) { t.After(); };
       calendar->Deselected = [&t] { t.Raised(); };
       const std::optional<QPointF> other = boards::Middle(
           calendar, QStringLiteral("document.querySelector('.fc-day-top[data-date=\"2027-05-18\"]')"));
       EXPECT_TRUE(other) << "the month shows no 18 May";
       return Rig{calendar, boards::PressedAt(t, calendar, other.value_or(day) + QPointF(0, 30))};
     }},
    // The page's list of languages, which it sends as it starts.
    {"KestovaCalendar_LanguagesLoaded",
     [](RaiseClosed& t) {
       KestovaCalendar* calendar = boards::Calendar(t);
       calendar->LanguagesLoaded = [&t] { t.Raised(); };
       t.Follow(calendar);
       return Rig{calendar, [&t, calendar] {
                    t.OpenWindow();
                    boards::FollowWithItsView(t, calendar);
                    EXPECT_TRUE(kestova::test::WaitFor([&t] { return t.asked > 0; }))
                        << "the page's languages raised";
                  }};
     }},
    // The board: its column's header pressed, the card's avatar.
    {"KestovaKanban_ColumnPressed",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.board->ColumnPressed = [&t](const KestovaKanban::ColumnRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, b.board, boards::ColumnPart(b, ".card-header"));
       return Rig{b.board, boards::PressedAt(t, b.board, at)};
     }},
    {"KestovaKanban_ItemAvatarPressed",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.card->AvatarURL(boardpresses::kAvatar);
       b.board->ItemAvatarPressed = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
       const QPointF at = boards::Shown(t, b.board, boards::CardPart(b, "img.rounded-circle"));
       return Rig{b.board, boards::PressedAt(t, b.board, at)};
     }},
    // The timeline: right clicks on its lane off the item, on its group's
    // label, on its time axis; its view dragged.
    {"KestovaTimeline_GroupBackgroundRightClick",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->GroupBackgroundRightClick = [&t](const KestovaTimeline::GroupRef&, const fw::Ref<fw::DateTime>&,
                                                    int64_t, int64_t) { t.Raised(); };
       l.timeline->RightClick = [&t](const fw::Ref<fw::DateTime>&, int64_t, int64_t) { t.After(); };
       const QPointF at = boardpresses::LineBackground(t, l);
       return Rig{l.timeline, boards::PressedAt(t, l.timeline, at, Qt::RightButton)};
     }},
    {"KestovaTimeline_GroupLabelRightClick",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->GroupLabelRightClick = [&t](const KestovaTimeline::GroupRef&, int64_t, int64_t) { t.Raised(); };
       (void)boards::LineItem(t, l);
       const std::optional<QPointF> at =
           boards::Middle(l.timeline, QStringLiteral("document.querySelector('.vis-labelset .vis-label')"));
       EXPECT_TRUE(at) << "the group shows no label";
       return Rig{l.timeline, boards::PressedAt(t, l.timeline, at.value_or(QPointF()), Qt::RightButton)};
     }},
    {"KestovaTimeline_AxisRightClick",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->AxisRightClick = [&t](const fw::Ref<fw::DateTime>&, int64_t, int64_t) { t.Raised(); };
       (void)boards::LineItem(t, l);
       const std::optional<QPointF> at =
           boards::Middle(l.timeline, QStringLiteral("document.querySelector('.vis-time-axis.vis-foreground')"));
       EXPECT_TRUE(at) << "the timeline shows no axis";
       return Rig{l.timeline, boards::PressedAt(t, l.timeline, at.value_or(QPointF()), Qt::RightButton)};
     }},
    {"KestovaTimeline_ViewChanged",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       // The week set before the act reports its view first.
       auto views = std::make_shared<int>(0);
       l.timeline->ViewChanged = [views] { ++*views; };
       const QPointF at = boardpresses::LineBackground(t, l);
       EXPECT_TRUE(kestova::test::WaitFor([views] { return *views > 0; })) << "no first view";
       l.timeline->ViewChanged = [&t] { t.Raised(); };
       return Rig{l.timeline, boards::DraggedTo(t, l.timeline, at, at - QPointF(200, 0))};
     }},
    // A double press on the lane off the item asks for a new item there.
    {"KestovaTimeline_TimeAction",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->TimeAction = [&t](const fw::Ref<fw::DateTime>&, const KestovaTimeline::GroupRef&) { t.Raised(); };
       const QPointF at = boardpresses::LineBackground(t, l);
       return Rig{l.timeline, boards::DoublePressedAt(t, l.timeline, at)};
     }},
    // The selected item dragged a day on.
    {"KestovaTimeline_ItemMoved",
     [](RaiseClosed& t) {
       const boards::Line l = boards::Timeline(t);
       l.timeline->ItemMoved = [&t](const KestovaTimeline::ItemRef&) { t.Raised(); };
       const QPointF at = boardpresses::SelectedItem(t, l);
       return Rig{l.timeline, boards::DraggedTo(t, l.timeline, at, at + QPointF(115, 0))};
     }},
    // The board: its card's title and its column's title edited, an entry
    // of the column's menu chosen.
    {"KestovaKanban_ItemTitleChanged",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.card->CanEditTitle(true);
       b.board->ItemTitleChanged = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
       return Rig{b.board, boards::EditedAt(t, b.board, boards::CardPart(b, "h5"))};
     }},
    {"KestovaKanban_ColumnTitleChanged",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.column->CanEditTitle(true);
       b.board->ColumnTitleChanged = [&t](const KestovaKanban::ColumnRef&) { t.Raised(); };
       return Rig{b.board, boards::EditedAt(t, b.board, boards::ColumnPart(b, "h5"))};
     }},
    {"KestovaKanban_ItemContentChanged",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.card->CanEditContent(true);
       b.board->ItemContentChanged = [&t](const KestovaKanban::ItemRef&) { t.Raised(); };
       return Rig{b.board, boards::EditedAt(t, b.board, boards::CardPart(b, "p"))};
     }},
    {"KestovaKanban_ColumnSubtitleChanged",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.column->Subtitle(QStringLiteral("This week"));
       b.column->CanEditSubtitle(true);
       b.board->ColumnSubtitleChanged = [&t](const KestovaKanban::ColumnRef&) { t.Raised(); };
       return Rig{b.board, boards::EditedAt(t, b.board, boards::ColumnPart(b, "h6.card-subtitle"))};
     }},
    {"KestovaKanban_ColumnMenuItemPressed",
     [](RaiseClosed& t) {
       const boards::Board b = boards::Kanban(t);
       b.column->HasMenuButton(true);
       b.column->AddMenuItem(fw::New<KestovaKanbanMenuItem>(QStringLiteral("Rename")));
       b.board->ColumnMenuItemPressed = [&t](const KestovaKanban::ColumnRef&, const KestovaKanban::MenuItemRef&) {
         t.Raised();
       };
       const QPointF button =
           boards::Shown(t, b.board, QStringLiteral("document.getElementById('%1_dropdown')").arg(b.column->ID()));
       boards::PressedOn(b.board, button);
       std::optional<QPointF> at;
       EXPECT_TRUE(kestova::test::WaitFor(
           [&] {
             at = boards::Middle(b.board, boards::ColumnPart(b, ".dropdown-item"));
             return at.has_value();
           }))
           << "the column's menu never opened";
       return Rig{b.board, boards::PressedAt(t, b.board, at.value_or(button))};
     }},
    // The organisation chart: its second node's content edited, typed into
    // and ended with Return.
    {"KestovaOrgChart_ItemContentChanged",
     [](RaiseClosed& t) {
       const boards::Tree tree = boards::OrgChart(t);
       tree.second->ContentEditable(true);
       tree.chart->ItemContentChanged = [&t](const KestovaOrgChart::ItemRef&) { t.Raised(); };
       return boards::NodeEdited(t, tree, tree.second, ".content");
     }},
};

INSTANTIATE_TEST_SUITE_P(BoardHoverPressEdit, RaiseClosed, ::testing::ValuesIn(Rows(kBoardHoverPressEditCases)),
                         RowName);

}  // namespace raisesclosed
