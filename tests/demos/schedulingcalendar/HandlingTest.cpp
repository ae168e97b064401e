// The calendar's events in the window: the event log, the context menus and
// their commands, and the prompts for a series when an occurrence is moved
// or removed. The calendar is driven through its events, and the drags
// through its hit geometry; a drag in the week agenda through real pointer
// events.

#include "framework/ui/DesktopMenuItem.h"
#include "tests/demos/schedulingcalendar/CalendarWindowSupport.h"
#include "tests/support/Input.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

using namespace calendarwindowtest;

namespace {

using Rows = std::vector<std::string>;

class Handling : public CalendarWindow {
 protected:
  // Only the events of the test in the calendar: a single event on Tuesday
  // and a daily stand-up until the 20th, both draggable and resizable.
  void ownSchedule() {
    cal->RemoveAllEvents();
    single = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("Solo"), QString(), At("2025-06-03 13:00"),
                                              At("2025-06-03 14:00"));
    standup = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("Standup"), QString(), At("2025-06-02 09:00"),
                                               At("2025-06-02 09:30"));
    standup->RecurrenceFrequency(KestovaVuvOzodoravEvent::RecurrenceFrequencies::Daily);
    standup->RecurrenceEndDateTime(At("2025-06-20 23:59"));
    for (const EventRef& e : {single, standup}) {
      e->IsDraggable(true);
      e->IsResizable(true);
      cal->AddEvent(e);
    }
    w->listEvents()->RemoveAllRows();
  }
  EventRef occurrenceOn(const char* day) {
    for (const EventRef& e : Access::OnDate(*cal, At(day)))
      if (e->IsGeneratedOccurrence() && e->SeriesEvent() == standup) return e;
    ADD_FAILURE() << "no occurrence on " << day;
    return nullptr;
  }
  // Paints the window, so the calendar's hit lists hold what is shown.
  void paint() { demotest::RenderWindow(w, 1.0); }
  QPointF centreOf(const EventRef& e) {
    const auto& l = Access::LayoutOf(*cal);
    for (size_t i = 0; i < l.eventSegmentEvents.size(); ++i)
      if (Access::SameSelection(l.eventSegmentEvents[i], e)) {
        const fw::Rect r = l.eventSegmentBounds[i];
        return {r.Left + r.Width / 2, r.Top + r.Height / 2};
      }
    ADD_FAILURE() << "no segment of " << e->Title().toStdString();
    return {};
  }
  // An empty spot low in a day's cell of the month.
  QPointF emptyOf(const char* day) {
    for (const auto& c : Access::LayoutOf(*cal).cells)
      if (*c.date == *At(day)) return {c.bounds.Left + c.bounds.Width / 2, c.bounds.Top + c.bounds.Height - 5};
    ADD_FAILURE() << "no cell " << day;
    return {};
  }
  void gesture(QPointF from, QPointF to) {
    testinput::Press(cal, from);
    testinput::Drag(cal, {from.x() + 3, from.y() + 3});
    testinput::Drag(cal, to);
    testinput::Release(cal, to);
    settle();
  }
  fw::Ref<fw::DesktopMenuItem> item(const char* caption, const char* tag) {
    return fw::New<fw::DesktopMenuItem>(QString::fromLatin1(caption), QString::fromLatin1(tag));
  }
  // Where the agenda draws a time of its day, hours below the grid's top.
  double lineOf(double hours) {
    return Access::GridTop(*cal) + hours * Access::SlotHeight(*cal) - Access::AgendaScroll(*cal);
  }
  // The week agenda of Thursday 28 October 2027 (in Cairo its last hour is
  // lived twice), 80 points an hour, scrolled to 21:00 or as far as it
  // goes; answers the middle of the day's column on a whole point in dayX.
  void agendaLateOn28October() {
    cal->ViewMode(Views::WeekAgenda);
    cal->TimeSlotHeight(80);
    cal->DisplayDate(At("2027-10-28 12:00"));
    paint();
    Access::AgendaScroll(*cal) = std::min(std::floor(Access::MaxAgendaScroll(*cal)), 21 * Access::SlotHeight(*cal));
    Access::Relayout(*cal);
    paint();
    ASSERT_EQ(Access::SlotHeight(*cal), 80);
    const auto& l = Access::LayoutOf(*cal);
    dayX = -1;
    for (const auto& column : l.columns)
      if (column.date->Date() == QDate(2027, 10, 28)) dayX = std::floor(column.x + l.dayWidth / 2);
    ASSERT_GE(dayX, 0);
  }

  EventRef single, standup;
  double dayX = -1;
};

}  // namespace

TEST_F(Handling, TheLogListsNewestFirstAndStaysAtItsTop) {
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  EXPECT_FALSE(cal->DateClicked.IsImplemented());  // a click on a date is not logged
  for (int i = 0; i < 30; ++i) w->logEvent(QStringLiteral("filler"), QString::number(i));
  w->listEvents()->ScrollPosition(20);
  cal->EventSelected(single);
  cal->SelectionChanged();
  cal->DateRangeSelected(At("2025-06-02 09:00"), At("2025-06-02 10:30"));
  EXPECT_EQ(w->listEvents()->ScrollPosition(), 0);
  const Rows rows = logRows();
  ASSERT_EQ(rows.size(), 33u);
  EXPECT_EQ(Rows(rows.begin(), rows.begin() + 4),
            (Rows{"DateRangeSelected | 2025-06-02 09:00:00 - 2025-06-02 10:30:00",
                  "SelectionChanged | 0 event(s) selected", "EventSelected | Solo", "filler | 29"}));
  // The selection count follows the calendar; a name without a dot is kept whole.
  cal->SelectEvent(single, false);
  EXPECT_EQ(logRows().front(), "SelectionChanged | 1 event(s) selected");
  w->logEvent(QStringLiteral("plain"), QStringLiteral("x"));
  EXPECT_EQ(logRows().front(), "plain | x");
}

TEST_F(Handling, AnEmptyTitleGivesEmptyDetailsAndTheEventMenuNamesNoItem) {
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  single->Title(QString());
  cal->EventSelected(single);
  cal->EventDoubleClicked(single);
  auto base = fw::New<fw::DesktopMenuItem>();
  cal->EventConstructContextualMenu(*base, single);
  cal->EventContextualMenuItemSelected(*item("Whatever", "other"), single);
  EXPECT_EQ(logRows(), (Rows{"EventContextualMenuItemSelected | ", "EventConstructContextualMenu | ",
                             "EventDoubleClicked | ", "EventSelected | "}));
  EXPECT_EQ(editors().size(), 1u);  // the double click's editor only: the unknown tag does nothing
  EXPECT_EQ(cal->LastEventIndex(), 1);
}

TEST_F(Handling, ContextMenusHoldTheirTwoItemsAndRunTheirCommands) {
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  auto dateMenu = fw::New<fw::DesktopMenuItem>();
  cal->DateTimeConstructContextualMenu(*dateMenu, At("2025-06-04 00:00"));
  ASSERT_EQ(dateMenu->Count(), 2);
  EXPECT_EQ(dateMenu->MenuAt(0)->Text().toStdString(), "Create Event");
  EXPECT_EQ(dateMenu->MenuAt(0)->Tag().StringValue().toStdString(), "create-event");
  EXPECT_EQ(dateMenu->MenuAt(1)->Text().toStdString(), "Select 1 Hour");
  EXPECT_EQ(dateMenu->MenuAt(1)->Tag().StringValue().toStdString(), "select-hour");
  auto eventMenu = fw::New<fw::DesktopMenuItem>();
  cal->EventConstructContextualMenu(*eventMenu, single);
  ASSERT_EQ(eventMenu->Count(), 2);
  EXPECT_EQ(eventMenu->MenuAt(0)->Text().toStdString(), "Edit Event");
  EXPECT_EQ(eventMenu->MenuAt(0)->Tag().StringValue().toStdString(), "edit-event");
  EXPECT_EQ(eventMenu->MenuAt(1)->Text().toStdString(), "Remove Event");
  EXPECT_EQ(eventMenu->MenuAt(1)->Tag().StringValue().toStdString(), "remove-event");

  // The tag chooses, without regard to case.
  cal->DateTimeContextualMenuItemSelected(*item("Create Event", "Create-Event"), At("2025-06-04 00:00"));
  windowVuvOzodoravEdit* e = editor();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Title().toStdString(), "New Event");
  EXPECT_EQ(sqlText(e->pickerStart()->SelectedDate()), "2025-06-04 00:00:00");
  e->Close();
  cal->EventContextualMenuItemSelected(*eventMenu->MenuAt(0), single);
  e = editor();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Title().toStdString(), "Edit Event");
  EXPECT_EQ(e->CalendarEvent(), single);
  e->Close();
  EXPECT_EQ(logRows().at(0), "EventContextualMenuItemSelected | Solo");
  EXPECT_EQ(logRows().at(1), "DateTimeContextualMenuItemSelected | 2025-06-04 00:00:00 selected Create Event");
}

TEST_F(Handling, SelectOneHourLogsTheRangeAboveTheMenuRows) {
  for (bool eventsSelected : {false, true}) {
    SCOPED_TRACE(eventsSelected);
    ASSERT_TRUE(open(kMonday));
    ownSchedule();
    if (eventsSelected) cal->SelectEvent(single, false);
    w->listEvents()->RemoveAllRows();
    const auto day = At("2025-06-02 00:00");
    auto menu = fw::New<fw::DesktopMenuItem>();
    cal->DateTimeConstructContextualMenu(*menu, day);
    cal->DateTimeContextualMenuItemSelected(*menu->MenuAt(1), day);
    Rows expected = {"DateRangeSelected | 2025-06-02 00:00:00 - 2025-06-02 01:00:00"};
    if (eventsSelected) expected.push_back("SelectionChanged | 0 event(s) selected");
    expected.push_back("DateTimeContextualMenuItemSelected | 2025-06-02 00:00:00 selected Select 1 Hour");
    expected.push_back("DateTimeConstructContextualMenu | 2025-06-02 00:00:00");
    EXPECT_EQ(logRows(), expected);
    EXPECT_EQ(sqlText(cal->SelectedRangeStart()), "2025-06-02 00:00:00");
    EXPECT_EQ(sqlText(cal->SelectedRangeEnd()), "2025-06-02 01:00:00");
    w->Close();
    settle();
  }
}

struct RemoveCase {
  const char* name;
  const char* answer;  // "Yes", "No" or "" (closed without a button)
  bool seriesGone;
};

class RemoveTable : public Handling, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveTable, RemovingAnOccurrenceAsksAndEveryAnswerRemovesIt) {
  const RemoveCase& c = GetParam();
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  const EventRef occurrence = occurrenceOn("2025-06-04");
  ASSERT_TRUE(occurrence);
  answer = [&c](const fw::MessageDialog& d) -> const fw::MessageDialogButton* {
    EXPECT_EQ(d.ActionButton().Caption().toStdString(), "Yes");
    EXPECT_EQ(d.CancelButton().Caption().toStdString(), "No");
    EXPECT_TRUE(d.CancelButton().Visible());
    EXPECT_FALSE(d.AlternateActionButton().Visible());
    if (c.answer == std::string("Yes")) return &d.ActionButton();
    if (c.answer == std::string("No")) return &d.CancelButton();
    return nullptr;
  };
  cal->EventContextualMenuItemSelected(*item("Remove Event", "remove-event"), occurrence);
  EXPECT_EQ(prompts,
            (Rows{"Remove Series | You are attempting to remove a recurring event. | Do you wish to remove all "
                  "events from the series?"}));
  EXPECT_EQ(logRows().front(), "EventContextualMenuItemSelected | Standup");
  if (c.seriesGone) {
    EXPECT_EQ(cal->LastEventIndex(), 0);
    EXPECT_EQ(cal->EventAt(0), single);
  } else {
    EXPECT_EQ(cal->LastEventIndex(), 1);
    EXPECT_TRUE(standup->IsOccurrenceExcluded(At("2025-06-04 09:00")));
    EXPECT_FALSE(standup->IsOccurrenceExcluded(At("2025-06-05 09:00")));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, RemoveTable,
                         testing::Values(RemoveCase{"Yes", "Yes", true}, RemoveCase{"No", "No", false},
                                         RemoveCase{"Closed", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Handling, RemovingASingleEventAsksNothing) {
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  cal->EventContextualMenuItemSelected(*item("Remove Event", "remove-event"), single);
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(cal->LastEventIndex(), 0);
  EXPECT_EQ(cal->EventAt(0), standup);
}

TEST_F(Handling, AResizedOccurrenceIsLoggedWithoutAPromptAndForItselfOnly) {
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  const EventRef occurrence = occurrenceOn("2025-06-02");
  ASSERT_TRUE(occurrence);
  bool series = false;
  EXPECT_FALSE(cal->EventResized(occurrence, occurrence->StartDateTime(), At("2025-06-02 10:00"), series));
  EXPECT_FALSE(series);
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(logRows(), (Rows{"EventResized | Standup (2025-06-02 09:00:00-2025-06-02 09:30:00) to (2025-06-02 "
                             "09:00:00-2025-06-02 10:00:00)"}));
}

// Dragged with the pointer: the prompt opens inside the release, and the
// drag it ended is over whatever the answer.
struct MoveCase {
  const char* name;
  const char* answer;  // "Yes", "No", "Cancel"
};

class MoveTable : public Handling, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTable, DraggingAnOccurrenceAsksForTheSeries) {
  const MoveCase& c = GetParam();
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  paint();
  const EventRef occurrence = occurrenceOn("2025-06-04");
  ASSERT_TRUE(occurrence);
  int asked = 0;
  answer = [&](const fw::MessageDialog& d) -> const fw::MessageDialogButton* {
    ++asked;
    EXPECT_EQ(d.ActionButton().Caption().toStdString(), "Yes");
    EXPECT_EQ(d.AlternateActionButton().Caption().toStdString(), "No");
    EXPECT_TRUE(d.AlternateActionButton().Visible());
    EXPECT_EQ(d.CancelButton().Caption().toStdString(), "Cancel");
    EXPECT_TRUE(d.CancelButton().Visible());
    // Modal inside the release: the calendar waits for the answer.
    EXPECT_EQ(sqlText(standup->StartDateTime()), "2025-06-02 09:00:00");
    const std::string a = c.answer;
    return a == "Yes" ? &d.ActionButton() : a == "No" ? &d.AlternateActionButton() : &d.CancelButton();
  };
  const QPointF to = emptyOf("2025-06-06");
  gesture(centreOf(occurrence), to);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(prompts, (Rows{"Event Moved | This event is part of a recurring series. | Do you wish to offset the "
                           "entire series?"}));
  EXPECT_FALSE(Access::Dragging(*cal));
  for (const std::string& row : logRows()) EXPECT_EQ(row.find("EventMoved"), std::string::npos);

  const std::string a = c.answer;
  if (a == "Yes") {  // the series shifted by two days, its end too
    EXPECT_EQ(sqlText(standup->StartDateTime()), "2025-06-04 09:00:00");
    EXPECT_EQ(sqlText(standup->EndDateTime()), "2025-06-04 09:30:00");
    EXPECT_EQ(sqlText(standup->RecurrenceEndDateTime()), "2025-06-22 23:59:00");
    EXPECT_EQ(cal->LastEventIndex(), 1);
  } else if (a == "No") {  // an override on the 6th; the series as it was
    EXPECT_EQ(sqlText(standup->StartDateTime()), "2025-06-02 09:00:00");
    ASSERT_EQ(cal->LastEventIndex(), 2);
    const EventRef moved = cal->EventAt(2);
    EXPECT_TRUE(moved->IsOccurrenceOverride());
    EXPECT_EQ(sqlText(moved->StartDateTime()), "2025-06-06 09:00:00");
    EXPECT_EQ(sqlText(moved->OriginalOccurrenceStartDateTime()), "2025-06-04 09:00:00");
  } else {  // put back
    EXPECT_EQ(sqlText(standup->StartDateTime()), "2025-06-02 09:00:00");
    EXPECT_EQ(sqlText(standup->RecurrenceEndDateTime()), "2025-06-20 23:59:00");
    EXPECT_EQ(cal->LastEventIndex(), 1);
  }

  // No stale drag: moving and releasing again drops nothing a second time.
  const std::string startBefore = sqlText(standup->StartDateTime());
  const int64_t countBefore = cal->LastEventIndex();
  testinput::Drag(cal, emptyOf("2025-06-05"));
  testinput::Release(cal, emptyOf("2025-06-05"));
  settle();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(sqlText(standup->StartDateTime()), startBefore);
  EXPECT_EQ(cal->LastEventIndex(), countBefore);
}

INSTANTIATE_TEST_SUITE_P(Answers, MoveTable,
                         testing::Values(MoveCase{"Yes", "Yes"}, MoveCase{"No", "No"}, MoveCase{"Cancel", "Cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the week agenda, the block an overnight event has on its later day,
// pressed and dragged up with real pointer events, moves the event by what
// the pointer moved: the block's top stands for that day's start, and the
// grid above it goes on as the day before's last hours. Where the day's
// midnight is skipped (the Azores, 31 March 2024, from 01:00 +00) that
// start is drawn at the 1 AM line, and the grid above it still reads the
// day before's last hours.
struct LaterBlockCase {
  const char* name;
  const char* zone;  // nullptr: the window's own
  const char* start;
  const char* end;
  QDate day;    // of the later block
  double grip;  // hours below the grid's top where the press goes
  double via;   // the moves, in the same hours
  double to;
  const char* movedStart;
  const char* movedEnd;
};
void PrintTo(const LaterBlockCase& c, std::ostream* os) { *os << c.name; }

class LaterBlock : public Handling, public testing::WithParamInterface<LaterBlockCase> {};

TEST_P(LaterBlock, DraggedUpMovesTheEventAsFarAsThePointer) {
  const LaterBlockCase& c = GetParam();
  std::optional<calendartest::LocalZoneScope> zone;
  if (c.zone) zone.emplace(c.zone);
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  const auto night = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("Night"), QString(), At(c.start), At(c.end));
  night->IsDraggable(true);
  cal->AddEvent(night);
  cal->ViewMode(Views::WeekAgenda);
  const QString day = c.day.toString(Qt::ISODate);
  cal->DisplayDate(At(qPrintable(day + QStringLiteral(" 12:00"))));
  cal->ScrollTo(At(qPrintable(day + QStringLiteral(" 00:00"))));
  paint();
  const auto& l = Access::LayoutOf(*cal);
  double x = -1;
  for (const auto& column : l.columns)
    if (QDate(column.date->Year(), column.date->Month(), column.date->Day()) == c.day) x = column.x + l.dayWidth / 2;
  ASSERT_GE(x, 0);
  ASSERT_GE(lineOf(c.to), Access::GridTop(*cal));
  ASSERT_EQ(Access::PartAt(*cal, x, lineOf(c.grip)).event, night);
  realinput::DragThrough(cal, {x, lineOf(c.grip)}, {{x, lineOf(c.via)}, {x, lineOf(c.to)}});
  settle();
  EXPECT_EQ(Show(*night->StartDateTime()), c.movedStart);
  EXPECT_EQ(Show(*night->EndDateTime()), c.movedEnd);
}

// Pressed at 02:00 and dragged an hour (and five minutes) up: an hour
// earlier. Pressed at the Azores' 01:15 and dragged half an hour (less five
// minutes) up: half an hour earlier, into the day before.
INSTANTIATE_TEST_SUITE_P(Days, LaterBlock,
                         testing::Values(LaterBlockCase{"OrdinaryMidnight", nullptr, "2025-06-03 22:00",
                                                        "2025-06-04 03:00", QDate(2025, 6, 4), 2, 1.5, 1 + 5.0 / 60,
                                                        "2025-06-03 21:00 +02:00", "2025-06-04 02:00 +02:00"},
                                         LaterBlockCase{"AzoresSkippedMidnight", "Atlantic/Azores", "2024-03-30 23:30",
                                                        "2024-03-31 01:30", QDate(2024, 3, 31), 1.25, 1,
                                                        0.75 + 5.0 / 60, "2024-03-30 23:00 -01:00",
                                                        "2024-03-31 01:00 +00:00"}),
                         [](const testing::TestParamInfo<LaterBlockCase>& info) {
                           return std::string(info.param.name);
                         });

// In the window's week agenda, in Cairo on Thursday 28 October 2027, whose
// last hour the clocks live twice (drawn in one row, the first pass in its
// upper half): an hour from the first pass's 23:00, its end taken with real
// pointer events to three quarters of the row, ends at the second pass's
// 23:30; moved down half a row, it starts at the second pass's 23:00.
struct RepeatedHourCase {
  const char* name;
  bool resize;  // else a move
  double to;    // the place the end (or the top) is taken to, in hours
  const char* wantStart;
  const char* wantEnd;
};
void PrintTo(const RepeatedHourCase& c, std::ostream* os) { *os << c.name; }

class RepeatedHourInWindow : public Handling, public testing::WithParamInterface<RepeatedHourCase> {};

TEST_P(RepeatedHourInWindow, TakesTheMomentDrawnAtThePointer) {
  const RepeatedHourCase& c = GetParam();
  const calendartest::LocalZoneScope zone("Africa/Cairo");
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  // 23:00 EEST to 23:00 EET.
  const auto hour = fw::New<KestovaVuvOzodoravEvent>(QStringLiteral("Late"), QString(),
                                                     fw::DateTime::FromMilliseconds(1824753600000),
                                                     fw::DateTime::FromMilliseconds(1824757200000));
  hour->IsDraggable(true);
  hour->IsResizable(true);
  cal->AddEvent(hour);
  ASSERT_NO_FATAL_FAILURE(agendaLateOn28October());
  const double x = dayX;
  ASSERT_EQ(Show(*hour->StartDateTime()), "2027-10-28 23:00 +03:00");
  if (c.resize) {
    const QPointF from(x, lineOf(23.5) - 2);
    ASSERT_EQ(Access::PartAt(*cal, from.x(), from.y()).event, hour);
    realinput::DragThrough(cal, from, {{x, lineOf(c.to) + 30}, {x, lineOf(c.to)}});
  } else {
    const QPointF from(x, lineOf(23) + 10);
    ASSERT_EQ(Access::PartAt(*cal, from.x(), from.y()).event, hour);
    realinput::DragThrough(cal, from, {{x, lineOf(c.to) + 30}, {x, lineOf(c.to) + 12}});
  }
  settle();
  EXPECT_EQ(Show(*hour->StartDateTime()) + " to " + Show(*hour->EndDateTime()),
            std::string(c.wantStart) + " to " + c.wantEnd);
}

INSTANTIATE_TEST_SUITE_P(Cairo, RepeatedHourInWindow,
                         testing::Values(RepeatedHourCase{"ResizeToThreeQuarters", true, 23.75,
                                                          "2027-10-28 23:00 +03:00", "2027-10-28 23:30 +02:00"},
                                         RepeatedHourCase{"MoveDownHalfARow", false, 23.5, "2027-10-28 23:00 +02:00",
                                                          "2027-10-29 00:00 +02:00"}),
                         [](const testing::TestParamInfo<RepeatedHourCase>& info) {
                           return std::string(info.param.name);
                         });

// The same day in the window's week agenda: a click on the second pass's
// 23:00 (the row's middle) and a key down focus its 23:15, ringed an eighth
// of the row lower, where the wall clock's 23:15 put the ring over the first
// pass; at scale factors 1 and 2.
TEST_F(Handling, TheKeyboardFocusInARepeatedHourIsRingedWhereItsPassIsDrawn) {
  const calendartest::LocalZoneScope zone("Africa/Cairo");
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  ASSERT_NO_FATAL_FAILURE(agendaLateOn28October());
  const double x = dayX + 0.5;
  realinput::Click(cal, {x, lineOf(23.5) + 2});
  ASSERT_TRUE(kestova::test::WaitFor([&] { return Access::HasFocus(*cal); }));
  realinput::Key(cal, Qt::Key_Down);
  realinput::Key(cal, Qt::Key_Escape);  // no selected range under the ring
  settle();
  ASSERT_TRUE(Access::KeyboardFocusDate(*cal));
  EXPECT_EQ(Show(*Access::KeyboardFocusDate(*cal)), "2027-10-28 23:15 +02:00");
  const auto bounds = Access::FocusBounds(*cal);
  ASSERT_TRUE(bounds);
  EXPECT_EQ(bounds->Top, lineOf(23.625));
  const fw::Color fill = KestovaVuvOzodorav::ThemeColorsFor(false, false).eventFill;
  const auto ringAt = [&](const QImage& image, double y) {
    const QColor p = image.pixelColor(int(x * image.devicePixelRatio()), int(y * image.devicePixelRatio()));
    return std::abs(p.red() - fill.Red()) <= 24 && std::abs(p.green() - fill.Green()) <= 24 &&
           std::abs(p.blue() - fill.Blue()) <= 24;
  };
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage image = kestova::test::Render(cal, scale);
    // The ring's top and bottom edges, a pen of 2 inside a rectangle 2
    // inside the quarter hour.
    EXPECT_TRUE(ringAt(image, lineOf(23.625) + 2));
    EXPECT_TRUE(ringAt(image, lineOf(23.875) - 3));
    EXPECT_FALSE(ringAt(image, lineOf(23.625) + 10));
    EXPECT_FALSE(ringAt(image, lineOf(23.25) + 2)) << "a ring over the first pass";
    EXPECT_FALSE(ringAt(image, lineOf(23.5) - 3));
  }
}

TEST_F(Handling, DraggingASingleEventAsksNothingAndLogsNothingOfTheMove) {
  ASSERT_TRUE(open(kMonday));
  ownSchedule();
  paint();
  gesture(centreOf(single), emptyOf("2025-06-05"));
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(sqlText(single->StartDateTime()), "2025-06-05 13:00:00");
  EXPECT_FALSE(Access::Dragging(*cal));
  for (const std::string& row : logRows()) EXPECT_EQ(row.find("EventMoved"), std::string::npos);
}
