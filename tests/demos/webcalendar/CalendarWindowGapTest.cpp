// The calendar window on its real page in the week that Berlin's clocks go
// forward (31 March 2024, 02:00 to 03:00): "Some Meeting" dragged from the
// list with the mouse and dropped on the 2am slot lasts an hour from 03:00,
// and is still drawn there after the week is drawn again. (The window
// greys weekends, and the clocks change on a Sunday: a span selected there
// opens no dialog.)

#include "framework/listbox/DesktopListBox.h"
#include "tests/demos/webcalendar/CalendarWindowSupport.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

using calendarwindowtest::BerlinNanoseconds;
using calendarwindowtest::CalendarWindow;
using kestova::test::WaitFor;

namespace {

class CalendarWindowGap : public CalendarWindow {
 protected:
  int64_t OpeningNanoseconds() const override { return BerlinNanoseconds(2024, 3, 28, 10, 17); }
  // The page's objects of the id as "start/end" wall times, after the week
  // is drawn again.
  QStringList shownAfterRedraw(const QString& id) {
    page.Eval(QStringLiteral("$('#inner').fullCalendar('next'); $('#inner').fullCalendar('prev'); true;"));
    return calendarpage::JsonTexts(page.Text(calendarpage::ClientEventsScript(id)));
  }
};

TEST_F(CalendarWindowGap, TheRowDroppedInTheSkippedHourLastsAnHour) {
  ASSERT_TRUE(PageReady());
  w->pmView()->SelectedRowIndex(2);  // the week agenda
  cal->MoveToDate(fw::New<fw::DateTime>(2024, 3, 31));
  ASSERT_TRUE(page.Until(QStringLiteral("$('.fc-slats').length + ' ' + $('#inner').fullCalendar('getView')"
                                        ".intervalStart.format('YYYY-MM-DD') == '1 2024-03-31';")));
  calendartest::PageView week;
  week.date = QStringLiteral("2024-03-31");
  week.top = QStringLiteral("01:00:00");
  ASSERT_TRUE(page.Show(week)) << "the week's 01:00 is not at the top";

  // The row pressed and dragged with the mouse; the drag lands on the slot
  // through the page's own listeners.
  const size_t before = Events().size();
  fw::DesktopListBox* list = w->ListBox1();
  realinput::Press(list, {20, 12});
  realinput::Move(list, {26, 22});
  ASSERT_TRUE(page.Until(QStringLiteral("$('#dragObject').length == 1;"), 5000));
  page.Eval(calendarpage::DropScript(QStringLiteral(".fc-bg .fc-day[data-date=\"2024-03-31\"]"),
                                QStringLiteral(".fc-slats tr[data-time=\"02:00:00\"]")));
  realinput::Release(list, {26, 22});
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 1; }));
  EXPECT_EQ(messages[0].toStdString(),
            "Event Dropped\nTitle: Some Meeting\nStartDate: 2024-03-31 03:00:00\nEndDate: 2024-03-31 04:00:00");
  ASSERT_EQ(Events().size(), before + 1);
  const auto dropped = Events().back();
  EXPECT_EQ(dropped->EndDate()->SecondsFrom1970() - dropped->StartDate()->SecondsFrom1970(), 3600.0);
  EXPECT_EQ(shownAfterRedraw(dropped->id_).join(QLatin1Char(' ')).toStdString(), "2024-03-31 03:00/2024-03-31 04:00");

}

}  // namespace
