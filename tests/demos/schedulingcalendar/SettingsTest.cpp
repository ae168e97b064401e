// The settings row: the view menu, Enabled, Restrict View and its month
// bounds, the background-event samples, the first day of the week and
// printing the view on show.

#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "tests/demos/schedulingcalendar/CalendarWindowSupport.h"
#include "tests/support/Input.h"

#include <QFile>
#include <QRegularExpression>

using namespace calendarwindowtest;

namespace {

// An absent date becomes "Nil", so a missing bound fails as a readable difference instead of being
// dereferenced.
std::string sql(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : "Nil"; }

// Whether the PDF's first page is wider than tall.
bool landscapePdf(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same answer as an upright page, so callers check first
  // that it exists.
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Latin-1 maps each byte to one character, so binary data in the PDF cannot upset the search.
  const QString text = QString::fromLatin1(file.readAll());
  // Takes the first page box that starts at 0 0 and captures its width and height: "/MediaBox [0 0
  // 842 595]" gives 842 and 595, which is landscape. Without a match the check below fails and
  // both numbers read as 0, so the result is false.
  const auto m = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(text);
  EXPECT_TRUE(m.hasMatch());
  return m.captured(1).toDouble() > m.captured(2).toDouble();
}

}  // namespace

TEST_F(CalendarWindow, ViewMenuRowsAreTheCalendarsViews) {
  ASSERT_TRUE(open(kThursdayFirst));
  // Row 0 comes last because the window opens on the month; chosen first, it would change nothing
  // and prove nothing.
  for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
    w->menuView()->SelectedRowIndex(row);
    settle();
    // Row numbers and view values must stay the same, since the row is converted straight into the
    // view.
    EXPECT_EQ(cal->ViewMode(), Views(row));
  }
}

TEST_F(CalendarWindow, HeaderViewButtonsLeaveTheMenuAndPrintTheViewOnShow) {
  ASSERT_TRUE(open(kThursdayFirst));
  const auto pdf = fw::FolderItem::TemporaryFile(QStringLiteral(".pdf"));
  // Where the print dialog's answer comes from in these tests: a file to print to, or null for a
  // cancelled dialog.
  printTo = pdf;

  w->buttonPrint()->Press();
  EXPECT_EQ(printDialogs, 1);
  ASSERT_TRUE(pdf->Exists());
  EXPECT_TRUE(landscapePdf(pdf->NativePath()));  // the month
  // Removed so that the next check for the file proves that the second press printed again.
  QFile::remove(pdf->NativePath());

  // The header's "Day" button: the menu stays on "Month".
  const fw::Rect day = Access::LayoutOf(*cal).headerViewButtonBounds.at(2);
  testinput::Click(cal, QPointF(day.Left + day.Width / 2, day.Top + day.Height / 2));
  settle();
  ASSERT_EQ(cal->ViewMode(), Views::DayAgenda);
  EXPECT_EQ(w->menuView()->SelectedRowIndex(), 0);
  w->buttonPrint()->Press();
  EXPECT_EQ(printDialogs, 2);
  ASSERT_TRUE(pdf->Exists());
  EXPECT_FALSE(landscapePdf(pdf->NativePath()));  // the day agenda, upright
  QFile::remove(pdf->NativePath());

  printTo = nullptr;  // cancelled: nothing printed, nothing changed
  w->buttonPrint()->Press();
  EXPECT_EQ(printDialogs, 3);
  // The file was deleted after the second print, so its absence shows that the cancelled one wrote
  // nothing.
  EXPECT_FALSE(pdf->Exists());
  EXPECT_EQ(cal->ViewMode(), Views::DayAgenda);
}

TEST_F(CalendarWindow, EnabledSwitchesTheCalendarOnlyAsTheBoxSays) {
  ASSERT_TRUE(open(kThursdayFirst));
  w->checkEnabled()->Value(false);
  EXPECT_FALSE(cal->Enabled());
  EXPECT_TRUE(cal->Visible());
  EXPECT_EQ(cal->LastEventIndex(), 19);
  // The box reaches the layout too: a disabled calendar drops its navigation arrows, and they
  // return once it is enabled.
  EXPECT_FALSE(Access::LayoutOf(*cal).showArrows);
  w->checkEnabled()->Value(true);
  EXPECT_TRUE(cal->Enabled());
  EXPECT_TRUE(Access::LayoutOf(*cal).showArrows);
}

TEST_F(CalendarWindow, RestrictViewBoundsTheMonthOfTheShownDate) {
  ASSERT_TRUE(open(kThursdayFirst));
  struct Case {
    Views view;
    const char* shown;
    const char* minimum;
    const char* maximum;
  };
  const Case cases[] = {
      {Views::Month, "2028-02-17 10:00", "2028-02-01 00:00:00", "2028-02-29 23:59:59"},
      {Views::Month, "2027-12-31 22:00", "2027-12-01 00:00:00", "2027-12-31 23:59:59"},
      {Views::Month, "2026-03-20 12:00", "2026-03-01 00:00:00", "2026-03-31 23:59:59"},  // across the clock change
      // A week that starts in February: the month of the shown date.
      {Views::WeekAgenda, "2028-03-01 09:00", "2028-03-01 00:00:00", "2028-03-31 23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    w->menuView()->SelectedRowIndex(int(c.view));
    // The date has to be set before the tick, because the bounds are taken from the month on show
    // at that moment.
    cal->DisplayDate(At(c.shown));
    w->checkRestrictView()->Value(true);
    EXPECT_EQ(sql(cal->DisplayDateMinimum()), c.minimum);
    EXPECT_EQ(sql(cal->DisplayDateMaximum()), c.maximum);
    // Restricting must not move the calendar to the start of the month.
    EXPECT_EQ(sql(cal->DisplayDate()), sql(At(c.shown)));
    EXPECT_FALSE(Access::NavigationAllowed(*cal));
    const auto& header = Access::LayoutOf(*cal);
    EXPECT_FALSE(header.showArrows);
    EXPECT_FALSE(header.showToday);
    EXPECT_TRUE(header.showViews);

    // Other views keep the bounds.
    w->menuView()->SelectedRowIndex(int(Views::DayList));
    // Leaves the month view and returns to it, to show that a change of view neither drops nor
    // recalculates the bounds.
    w->menuView()->SelectedRowIndex(int(Views::Month));
    EXPECT_EQ(sql(cal->DisplayDateMinimum()), c.minimum);
    EXPECT_EQ(sql(cal->DisplayDateMaximum()), c.maximum);

    // Off: both bounds go, the calendar stays where it is.
    const std::string shownBefore = sql(cal->DisplayDate());
    w->checkRestrictView()->Value(false);
    EXPECT_EQ(cal->DisplayDateMinimum(), nullptr);
    EXPECT_EQ(cal->DisplayDateMaximum(), nullptr);
    EXPECT_EQ(sql(cal->DisplayDate()), shownBefore);
    EXPECT_TRUE(Access::LayoutOf(*cal).showArrows);
  }

  // On again after moving to another month: that month.
  cal->DisplayDate(At("2028-02-10 08:00"));
  w->checkRestrictView()->Value(true);
  // Cleared first, as navigation is off while the view is restricted. The second tick then has to
  // take March from the date shown rather than reuse February.
  w->checkRestrictView()->Value(false);
  cal->NavigateNext();
  w->checkRestrictView()->Value(true);
  EXPECT_EQ(sql(cal->DisplayDateMinimum()), "2028-03-01 00:00:00");
  EXPECT_EQ(sql(cal->DisplayDateMaximum()), "2028-03-31 23:59:59");
}

TEST_F(CalendarWindow, BackgroundEventsComeAndGoOncePerSample) {
  ASSERT_TRUE(open(kThursdayFirst));
  const std::vector<EventRef> samples = w->backgroundEvents();
  ASSERT_EQ(samples.size(), 3u);
  const std::vector<std::string> schedule = titles();
  ASSERT_EQ(schedule.size(), 20u);

  w->updateBackgroundEvents();  // box clear, nothing there: nothing changes
  EXPECT_EQ(titles(), schedule);

  // The samples are expected after the schedule, in the order in which the window holds them.
  std::vector<std::string> withSamples = schedule;
  withSamples.insert(withSamples.end(), {"Release window", "Customer campaign", "Focus period"});
  // The second "on" shows that clearing the box loses nothing and that the samples come back in
  // the same places.
  for (bool on : {true, false, true}) {
    w->checkBackgroundEvents()->Value(on);
    EXPECT_EQ(titles(), on ? withSamples : schedule) << on;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cal->EventAt(20 + i), samples[size_t(i)]);  // the very objects
  // A second call with the samples already there adds none: 20 + 3 events, so the last index stays
  // 22.
  w->updateBackgroundEvents();
  EXPECT_EQ(cal->LastEventIndex(), 22);

  // A sample that left by other means comes back the next time.
  cal->RemoveEvent(samples[1], false);
  w->updateBackgroundEvents();
  // Only the missing sample is added, at the end, so it now follows "Focus period".
  EXPECT_EQ(titles().back(), "Customer campaign");
  EXPECT_EQ(cal->LastEventIndex(), 22);
}

TEST_F(CalendarWindow, BackgroundSamplesAreTintedRangesOfTheMonth) {
  ASSERT_TRUE(open(kThursdayFirst));
  struct Case {
    const char* title;
    const char* start;
    const char* end;
    fw::Color colour;
  };
  const Case cases[] = {
      {"Release window", "2026-10-05 00:00:00", "2026-10-13 23:59:59", fw::Color::RGB(59, 130, 246, 95)},
      {"Customer campaign", "2026-10-09 00:00:00", "2026-10-18 23:59:59", fw::Color::RGB(168, 85, 247, 95)},
      {"Focus period", "2026-10-15 00:00:00", "2026-10-22 23:59:59", fw::Color::RGB(16, 185, 129, 95)},
  };
  // Puts the samples into the calendar, which the last check needs when it asks for a day's
  // events.
  w->checkBackgroundEvents()->Value(true);
  ASSERT_EQ(w->backgroundEvents().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const EventRef& e = w->backgroundEvents()[i];
    SCOPED_TRACE(cases[i].title);
    EXPECT_EQ(e->Title(), cases[i].title);
    EXPECT_EQ(e->Description(), "");
    EXPECT_EQ(sql(e->StartDateTime()), cases[i].start);
    EXPECT_EQ(sql(e->EndDateTime()), cases[i].end);
    ASSERT_TRUE(e->BackgroundColor());
    EXPECT_EQ(e->BackgroundColor()->Light(), cases[i].colour);
    EXPECT_TRUE(e->IsBackground());
    EXPECT_FALSE(e->AllDay());
    // Added after the closing pass: neither draggable nor resizable.
    EXPECT_FALSE(e->IsDraggable());
    EXPECT_FALSE(e->IsResizable());
  }
  // The 10th lies in the first two.
  cal->DisplayDate(At("2026-10-10 12:00"));
  settle();
  std::vector<std::string> shown;
  for (const EventRef& e : Access::OnDate(*cal, At("2026-10-10")))
    if (e->IsBackground()) shown.push_back(e->Title().toStdString());
  // The 10th falls within 5 to 13 and 9 to 18 October but before the 15th, when "Focus period"
  // starts.
  EXPECT_EQ(shown, (std::vector<std::string>{"Release window", "Customer campaign"}));
}

TEST_F(CalendarWindow, FirstDayMenuFollowsTheLocaleOnAuto) {
  struct Case {
    const char* locale;
    int64_t first;
  };
  // The locale is read when the window opens, so each one gets a window of its own.
  for (const Case& c : {Case{"de_DE", 2}, Case{"en_US", 1}}) {
    SCOPED_TRACE(c.locale);
    ASSERT_TRUE(open(kMondayAfterSpring, c.locale));
    EXPECT_EQ(cal->FirstDayOfWeek(), c.first);
    // Rows 1 to 7 are the weekday numbers, with Sunday as 1, so row 4 is Wednesday. Row 0 is the
    // automatic choice.
    w->menuFirstDayOfWeek()->SelectedRowIndex(4);
    EXPECT_EQ(cal->FirstDayOfWeek(), 4);
    // The grid itself must move, not just the property: its first cell falls on the chosen
    // weekday.
    EXPECT_EQ(Access::FirstCell(*cal, cal->DisplayDate())->DayOfWeek(), 4);
    // Back on automatic, the locale's own day returns, so the fixed choice has left nothing
    // behind.
    w->menuFirstDayOfWeek()->SelectedRowIndex(0);
    EXPECT_EQ(cal->FirstDayOfWeek(), c.first);
    EXPECT_EQ(Access::FirstCell(*cal, cal->DisplayDate())->DayOfWeek(), c.first);
    w->menuFirstDayOfWeek()->SelectedRowIndex(7);
    EXPECT_EQ(cal->FirstDayOfWeek(), 7);
  }
}
