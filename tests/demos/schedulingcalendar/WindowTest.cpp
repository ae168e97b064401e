// The calendar window opened from its card: its frame, the places, locks,
// texts and tab order of its nine controls, how they follow a resize, and
// the calendar's design values.

#include "framework/io/DatabaseRow.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/Place.h"
#include "tests/demos/schedulingcalendar/CalendarWindowSupport.h"

#include <memory>

using namespace calendarwindowtest;
using demotest::ControlOf;
using fw::Locks;

namespace {

// Collects the row texts in menu order, so one comparison with a QStringList catches a missing, an
// extra or a moved row alike.
QStringList rowsOf(const fw::DesktopPopupMenu& menu) {
  QStringList rows;
  for (int i = 0; i < menu.RowCount(); ++i) rows << menu.RowTextAt(i);
  return rows;
}

// The control answers its locks as four separate booleans. Packing them into one mask lets a table
// row state them as a single value: a control locked at the top and right gives Locks::Top |
// Locks::Right, and a lock it should not have changes the mask just as a missing one does.
Locks locksOf(const fw::DesktopUIControl& c) {
  return Locks((c.LockLeft() ? uint8_t(Locks::Left) : 0) | (c.LockTop() ? uint8_t(Locks::Top) : 0) |
               (c.LockRight() ? uint8_t(Locks::Right) : 0) | (c.LockBottom() ? uint8_t(Locks::Bottom) : 0));
}

}  // namespace

TEST_F(CalendarWindow, OpensCentredWithItsFrame) {
  // The assertion ends the test when the opening fails, because every line after it reads through
  // w.
  ASSERT_TRUE(open(kThursdayFirst));
  EXPECT_EQ(w->Title(), "VuvOzodorav");
  EXPECT_EQ(w->Width(), 930);
  EXPECT_EQ(w->Height(), 636 + 74);  // the demonstration header's 74 on top
  EXPECT_EQ(w->DefaultLocation(), fw::DesktopWindow::Locations::MainScreen);
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MinimumHeight(), 64);
  EXPECT_EQ(w->MaximumWidth(), 32000);
  EXPECT_EQ(w->MaximumHeight(), 32000);
  EXPECT_TRUE(w->Resizeable());
}

// Creating the controls sets their design values before any handler is
// attached, and the schedule waits for the opening.
TEST_F(CalendarWindow, ConstructionBuildsNoScheduleAndRaisesNothing) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), QStringLiteral("VuvOzodorav"));
  // The window is built directly instead of through open(), since the state before the opening is
  // what is examined. The unique_ptr owns it and destroys it when the test ends.
  std::unique_ptr<windowVuvOzodorav> window(new windowVuvOzodorav(row));
  KestovaVuvOzodorav* calendar = window->calendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(window->Title(), "VuvOzodorav");
  EXPECT_EQ(window->Height(), 636);  // no header before it opens
  EXPECT_TRUE(window->backgroundEvents().empty());
  // The last index of an empty list is -1, so neither an event nor a restriction exists yet.
  EXPECT_EQ(calendar->LastEventIndex(), -1);
  EXPECT_EQ(calendar->LastRestrictionIndex(), -1);
  EXPECT_EQ(calendar->MonthDayTitle(calendar->DisplayDate()), "");
  EXPECT_EQ(calendar->DisplayDateMinimum(), nullptr);
  EXPECT_EQ(window->listEvents()->RowCount(), 0);
  // Its handlers are in place for what the user does next.
  EXPECT_TRUE(bool(calendar->Opening));
  // Converting an event to bool tells whether a handler is attached without raising the event.
  EXPECT_TRUE(bool(window->menuView()->SelectionChanged));
  EXPECT_TRUE(bool(window->checkRestrictView()->ValueChanged));
  EXPECT_TRUE(bool(window->buttonPrint()->Pressed));
  EXPECT_FALSE(bool(calendar->DateClicked));  // the one calendar event the window leaves alone
}

TEST_F(CalendarWindow, PlacesLocksAndTabOrderOfTheControls) {
  ASSERT_TRUE(open(kThursdayFirst));
  struct Case {
    const char* name;
    int left, top, width, height;
    Locks locks;
  };
  const Locks leftTop = Locks::Left | Locks::Top;
  // The order of the rows is part of the expectation, because tabIndex counts along them: calendar
  // is 0, menuView 1, buttonPrint 8. It is not the order on screen, as menuView at 681 comes
  // before checkEnabled at 20. The heights fit together downwards: the calendar ends at 126 + 445
  // = 571, the list starts 12 lower at 583 and ends at 690, which leaves 20 of the window's 710.
  const Case cases[] = {
      {"calendar", 20, 126, 890, 445, Locks::All},
      {"menuView", 681, 94, 131, 20, Locks::Top | Locks::Right},
      {"checkEnabled", 20, 94, 100, 20, leftTop},
      {"checkRestrictView", 130, 94, 120, 20, leftTop},
      {"checkBackgroundEvents", 260, 94, 150, 20, leftTop},
      {"buttonRandomize", 422, 94, 112, 20, leftTop},
      {"listEvents", 20, 583, 890, 107, Locks::Left | Locks::Right | Locks::Bottom},
      {"menuFirstDayOfWeek", 546, 94, 123, 20, leftTop},
      {"buttonPrint", 824, 94, 80, 20, Locks::Top | Locks::Right},
  };
  int tabIndex = 0;
  for (const Case& c : cases) {
    // Adds the control's name to any failure in this pass; without it the nine cases would report
    // the same source lines and could not be told apart.
    SCOPED_TRACE(c.name);
    auto* control = ControlOf(w, QString::fromLatin1(c.name));
    // The control is dereferenced next, so a name that is not found ends the whole test, the
    // remaining rows included.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Left(), c.left);
    EXPECT_EQ(control->Top(), c.top);
    EXPECT_EQ(control->Width(), c.width);
    EXPECT_EQ(control->Height(), c.height);
    // Comparing the masks as plain numbers checks all four sides at once.
    EXPECT_EQ(uint8_t(locksOf(*control)), uint8_t(c.locks));
    // EXPECT_EQ evaluates each argument once, so the counter moves on by exactly one per control,
    // even when the comparison fails.
    EXPECT_EQ(control->TabIndex(), tabIndex++);  // the order of creation
    EXPECT_TRUE(control->Enabled());
  }
  // The accessors answer the controls of those names.
  EXPECT_EQ(w->calendar(), ControlOf(w, QStringLiteral("calendar")));
  EXPECT_EQ(w->listEvents(), ControlOf(w, QStringLiteral("listEvents")));
  EXPECT_EQ(w->menuFirstDayOfWeek(), ControlOf(w, QStringLiteral("menuFirstDayOfWeek")));
}

TEST_F(CalendarWindow, SettingsRowAndLogStartAsDesigned) {
  ASSERT_TRUE(open(kThursdayFirst));
  EXPECT_EQ(w->checkEnabled()->Caption(), "Enabled");
  EXPECT_TRUE(w->checkEnabled()->Value());
  EXPECT_EQ(w->checkEnabled()->Tooltip(), "");
  EXPECT_EQ(w->checkRestrictView()->Caption(), "Restrict View");
  EXPECT_FALSE(w->checkRestrictView()->Value());
  EXPECT_EQ(w->checkRestrictView()->Tooltip(), "Limit navigation to the displayed month");
  EXPECT_EQ(w->checkBackgroundEvents()->Caption(), "Background Events");
  EXPECT_FALSE(w->checkBackgroundEvents()->Value());
  EXPECT_EQ(w->checkBackgroundEvents()->Tooltip(), "Show the background-event samples");
  EXPECT_EQ(w->buttonRandomize()->Caption(), "Randomize");
  EXPECT_EQ(w->buttonPrint()->Caption(), "Print");
  for (fw::DesktopButton* b : {w->buttonRandomize(), w->buttonPrint()}) {
    EXPECT_FALSE(b->Default());
    EXPECT_FALSE(b->Cancel());
  }

  // The rows are compared with their order, since the selection below is an index: row 0 is
  // "Month", which agrees with the Month view the calendar starts in.
  EXPECT_EQ(rowsOf(*w->menuView()), (QStringList{"Month", "MonthList", "WeekAgenda", "WeekBasic", "WeekList",
                                                 "DayAgenda", "DayBasic", "DayList", "YearList"}));
  EXPECT_EQ(w->menuView()->SelectedRowIndex(), 0);
  // The number at the start of each text equals the row's index, so "1 - Sunday" is row 1. Row 0,
  // "0 - Auto", is the selected one at the start.
  EXPECT_EQ(rowsOf(*w->menuFirstDayOfWeek()),
            (QStringList{"0 - Auto", "1 - Sunday", "2 - Monday", "3 - Tuesday", "4 - Wednesday", "5 - Thursday",
                         "6 - Friday", "7 - Saturday"}));
  EXPECT_EQ(w->menuFirstDayOfWeek()->SelectedRowIndex(), 0);

  fw::DesktopListBox* log = w->listEvents();
  EXPECT_EQ(log->ColumnCount(), 2);
  EXPECT_TRUE(log->HasHeader());
  EXPECT_EQ(log->HeaderAt(0), "Source");
  EXPECT_EQ(log->HeaderAt(1), "Data");
  EXPECT_EQ(log->RowCount(), 0);  // opening logs nothing
}

TEST_F(CalendarWindow, CalendarTakesItsDesignValues) {
  ASSERT_TRUE(open(kThursdayFirst));
  EXPECT_EQ(cal->ViewMode(), Views::Month);
  // The two captions are the single angle quotation marks, written as escapes so that the source
  // stays plain ASCII.
  EXPECT_EQ(cal->PreviousButtonCaption(), QString::fromUtf8("\u2039"));
  EXPECT_EQ(cal->NextButtonCaption(), QString::fromUtf8("\u203A"));
  EXPECT_EQ(cal->WeekNumberHeaderCaption(), "Wk");
  EXPECT_FALSE(cal->WeekNumberVisible());
  EXPECT_EQ(cal->PreviousButtonTooltip(), "Previous period");
  EXPECT_EQ(cal->NextButtonTooltip(), "Next period");
  EXPECT_EQ(cal->TodayButtonTooltip(), "Show today");
  EXPECT_EQ(cal->PopoverCloseButtonTooltip(), "Close");
  // An empty caption does not leave the button blank: the layout read further down still carries
  // "Today".
  EXPECT_EQ(cal->TodayButtonCaption(), "");
  EXPECT_DOUBLE_EQ(cal->HeaderHeight(), 40);
  EXPECT_DOUBLE_EQ(cal->MonthDayHeight(), 96);
  EXPECT_DOUBLE_EQ(cal->TimeSlotHeight(), 40);
  EXPECT_TRUE(cal->MultipleEventSelectionEnabled());
  EXPECT_TRUE(cal->TimeMarkerVisible());
  EXPECT_TRUE(cal->NavigationButtonsVisible());
  EXPECT_TRUE(cal->TodayButtonVisible());
  EXPECT_FALSE(cal->HasBorder());
  EXPECT_FALSE(cal->DayOfYearVisible());
  EXPECT_FALSE(cal->HighContrastEnabled());
  EXPECT_TRUE(cal->AllowFocus());
  EXPECT_EQ(cal->FirstDayOfWeek(), 1);  // en_US: Sunday
  EXPECT_EQ(cal->BackgroundEventCollisionBehavior(), KestovaVuvOzodorav::BackgroundEventCollisionBehaviors::Overlay);
  // Null stands for no limit on either side, which goes with "Restrict View" starting unchecked.
  EXPECT_EQ(cal->DisplayDateMinimum(), nullptr);
  EXPECT_EQ(cal->DisplayDateMaximum(), nullptr);

  // The header: "Today", the arrows, and the three view buttons with the
  // captions and tooltips of the design.
  const auto& layout = Access::LayoutOf(*cal);
  EXPECT_EQ(layout.todayCaption, "Today");
  EXPECT_TRUE(layout.showArrows);
  EXPECT_TRUE(layout.showToday);
  // A last index of 2 means three buttons. This is asserted because the loop below asks for the
  // buttons 0 to 2.
  ASSERT_EQ(cal->LastViewButtonIndex(), 2);
  // The three arrays run in parallel, one entry per button from left to right in index order. At
  // index 1 the view WeekAgenda carries the shorter caption "Week", so the header's texts differ
  // from the names in the view menu.
  const Views buttons[] = {Views::Month, Views::WeekAgenda, Views::DayAgenda};
  const char* captions[] = {"Month", "Week", "Day"};
  const char* tooltips[] = {"Show month view", "Show week agenda", "Show day agenda"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cal->ViewButtonAt(i), buttons[i]);
    EXPECT_EQ(Access::Caption(*cal, buttons[i]), captions[i]);
    EXPECT_EQ(Access::Tooltip(*cal, buttons[i]), tooltips[i]);
  }
  // The views the header does not offer keep their designed texts for the
  // menu's sake.
  EXPECT_EQ(Access::Caption(*cal, Views::YearList), "Year List");
  EXPECT_EQ(Access::Tooltip(*cal, Views::WeekBasic), "Show week basic view");
}

TEST_F(CalendarWindow, ControlsFollowTheirLocksWhenTheWindowGrows) {
  ASSERT_TRUE(open(kThursdayFirst));
  // The window goes from 930 by 710 to 1030 by 760, so it gains 100 in width and 50 in height. The
  // calendar, locked on all sides, takes both: 890 + 100 = 990 and 445 + 50 = 495, with its left
  // and top unchanged.
  w->Width(1030);
  w->Height(760);
  // The geometry is read only after the resize has been given the chance to reach the controls.
  settle();
  EXPECT_EQ(cal->Left(), 20);
  EXPECT_EQ(cal->Top(), 126);
  EXPECT_EQ(cal->Width(), 990);
  EXPECT_EQ(cal->Height(), 495);
  // Locked at the right but not at the left, a control moves instead of stretching: 681 + 100 =
  // 781 here, and 824 + 100 = 924 for the print button.
  EXPECT_EQ(w->menuView()->Left(), 781);
  EXPECT_EQ(w->buttonPrint()->Left(), 924);
  // The list type is spelled out because the controls are of different classes, and a braced list
  // of mixed pointer types has no type to deduce.
  for (auto* stays : std::initializer_list<fw::DesktopUIControl*>{w->checkEnabled(), w->checkRestrictView(),
                                                                  w->checkBackgroundEvents(), w->buttonRandomize(),
                                                                  w->menuFirstDayOfWeek()})
    EXPECT_EQ(stays->Top(), 94) << stays->Name().toStdString();
  EXPECT_EQ(w->checkRestrictView()->Left(), 130);
  EXPECT_EQ(w->menuFirstDayOfWeek()->Left(), 546);
  fw::DesktopListBox* log = w->listEvents();
  EXPECT_EQ(log->Width(), 990);
  // The list is locked at the bottom but not at the top, so it keeps its height and moves down by
  // 50, from 583 to 633.
  EXPECT_EQ(log->Height(), 107);
  // The gap of 12 above the list survives the resize: 126 + 495 + 12 = 633. The margin of 20 below
  // it does too: 633 + 107 = 740 = 760 - 20.
  EXPECT_EQ(log->Top(), cal->Top() + cal->Height() + 12);
  EXPECT_EQ(log->Top() + log->Height(), 760 - 20);
}

TEST_F(CalendarWindow, EachOpeningHasItsOwnCalendarAndSamples) {
  ASSERT_TRUE(open(kThursdayFirst));
  // The second open() makes w and cal refer to the new window, so the first one has to be
  // remembered before that call.
  windowVuvOzodorav* first = w;
  ASSERT_TRUE(open(kThursdayFirst));
  ASSERT_NE(first, w);
  // Only the first window's box is ticked. Its last event index is then 22 against 19 in the
  // second, three events more, which would show up in both if the windows shared a calendar.
  first->checkBackgroundEvents()->Value(true);
  EXPECT_EQ(first->calendar()->LastEventIndex(), 22);
  EXPECT_EQ(cal->LastEventIndex(), 19);
  // Compares the event objects themselves, not their contents. The second window's box was never
  // ticked, yet its list has a first element: the samples exist once a window is open, and the box
  // governs whether the calendar holds them.
  EXPECT_NE(first->backgroundEvents().front(), w->backgroundEvents().front());
}

// The calendar's own rendering in the window at both scales; the month of
// the Thursday the 1st, the schedule in place.
TEST_F(CalendarWindow, RendersTheMonthWithItsSchedule) {
  ASSERT_TRUE(open(kThursdayFirst));
  for (double scale : {1.0, 2.0}) {
    const QImage img = demotest::RenderWindow(w, scale);
    // Under a program run at scale 2 the screen's own factor multiplies.
    const double pixels = img.width() / 930.0;
    // The factor is measured from the image, so the later coordinates fit whatever size was really
    // rendered. At a factor of 2 the image is 1860 by 1420 pixels.
    ASSERT_GE(pixels, scale);
    ASSERT_EQ(img.height(), int(710 * pixels));
    // Writes the image for viewing only when the variable names a folder; the checks do not depend
    // on it.
    if (!qEnvironmentVariableIsEmpty("KESTOVA_SAVE_RENDERS"))
      img.save(
          QStringLiteral("%1/windowVuvOzodorav@%2.png").arg(qEnvironmentVariable("KESTOVA_SAVE_RENDERS")).arg(pixels));
    // The "Month Kickoff" title band of the 1st stands in the calendar's
    // area in its indigo.
    const QColor kickoff(79, 70, 229);
    // One pixel of exactly this colour is enough, so blended pixels at the edges of the band do no
    // harm. Both loops test the flag, which ends the search at the first match.
    bool found = false;
    // The calendar's place from the table of controls, turned into image pixels: at a factor of 2
    // it starts at 40, 252 and measures 1780 by 890. The same colour elsewhere in the window does
    // not count.
    const QRect area(int(20 * pixels), int(126 * pixels), int(890 * pixels), int(445 * pixels));
    for (int y = area.top(); y < area.bottom() && !found; ++y)
      for (int x = area.left(); x < area.right() && !found; ++x) found = img.pixelColor(x, y) == kickoff;
    EXPECT_TRUE(found) << scale;
  }
}
