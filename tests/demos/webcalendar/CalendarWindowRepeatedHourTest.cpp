// The calendar window on its real page in the week the clocks go back
// (Berlin, 27 October 2024, 02:00 to 03:00 twice; Havana, 3 November 2024,
// midnight to 01:00 twice): "Some Meeting" dragged from the list with the
// mouse onto the repeated slot starts at its first pass and lasts an
// elapsed hour (so both times read the same), is drawn an hour long, and
// dragged with the mouse onto the next day's slot keeps that hour, on the
// page through a week on and back and in the month, in its dialog and
// after the dialog's OK. An event from the repeated wall time's first pass
// to its later one, opened in its dialog by a click and confirmed, keeps
// its moments unless a field was changed, which reads as typed. The page's
// own process stays in Berlin, where Havana's repeated hour is an ordinary
// one.

#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Date.h"
#include "tests/demos/webcalendar/CalendarWindowSupport.h"
#include "tests/support/LocalZone.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/webcontrols/calendar/CalendarPageScripts.h"

#include <QApplication>

#include <climits>
#include <string>
#include <tuple>

using calendarwindowtest::BerlinNanoseconds;
using calendarwindowtest::CalendarWindow;
using kestova::test::WaitFor;

namespace windowrepeatedhour {

struct RepeatCase {
  const char* name;
  const char* zone;
  // The day of the repeat, its repeated slot and the next day, whose same
  // slot the event is moved to.
  int year, month, day, hour;
};

std::ostream& operator<<(std::ostream& out, const RepeatCase& c) { return out << c.name; }

const RepeatCase kCases[] = {
    {"Berlin", "Europe/Berlin", 2024, 10, 27, 2},
    {"Havana", "America/Havana", 2024, 11, 3, 0},
};

class RepeatedHourWindow : public CalendarWindow {
 protected:
  virtual const RepeatCase& Case() const = 0;
  int64_t OpeningNanoseconds() const override { return BerlinNanoseconds(2024, 10, 24, 10, 17); }
  fw::Variant eval(const QString& script) { return cal->ExecuteJavaScriptSyncValue(script,
      kestova::test::TestWaitMilliseconds()); }
  QString text(const QString& script) { return eval(script).StringValue(); }
  // The page's objects of the id as "start/end" wall times, blank between.
  std::string shown(const QString& id) {
    return calendarpage::JsonTexts(text(calendarpage::ClientEventsScript(id))).join(QLatin1Char(' ')).toStdString();
  }
  QString isoDay(int offset) const {
    const RepeatCase& c = Case();
    return QDate(c.year, c.month, c.day).addDays(offset).toString(Qt::ISODate);
  }
  // "YYYY-MM-DD HH:MM" of the slot's wall time on the day offset days on, minutes later.
  QString wall(int offset, int minutes) const {
    const RepeatCase& c = Case();
    return QDateTime(QDate(c.year, c.month, c.day).addDays(offset), QTime(c.hour, 0), Qt::UTC)
        .addSecs(minutes * 60)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  }
  QString slot() const { return QStringLiteral("%1:00:00").arg(Case().hour, 2, 10, QLatin1Char('0')); }
  // The window's week agenda from the Saturday before the repeat, its
  // repeated slot scrolled into view.
  void showRepeatWeek() {
    const RepeatCase& c = Case();
    ASSERT_TRUE(PageReady());
    w->pmFirstDay()->SelectedRowIndex(6);  // Saturday: the day of the repeat and the next in one week
    w->pmView()->SelectedRowIndex(2);      // the week agenda
    cal->MoveToDate(fw::New<fw::DateTime>(c.year, c.month, c.day));
    ASSERT_TRUE(page.Until(QStringLiteral("$('.fc-slats').length + ' ' + $('#inner').fullCalendar('getView')"
                                          ".intervalStart.format('YYYY-MM-DD') == '1 %1';")
                               .arg(isoDay(-1))));
    calendartest::PageView week;
    week.date = isoDay(0);
    week.top = slot();
    week.above = 40;
    ASSERT_TRUE(page.Show(week)) << "the repeated slot is not in view";
  }
  // The middle of the element the selector finds first, in the calendar's coordinates.
  QPointF middleOf(const QString& selector, double down = 0.5) {
    const QStringList box = text(QStringLiteral("(function() { var r = $('%1')[0].getBoundingClientRect();"
                                                " return [r.left, r.top, r.width, r.height].join(','); })();")
                                     .arg(selector))
                                .split(QLatin1Char(','));
    EXPECT_EQ(box.size(), 4) << selector.toStdString();
    if (box.size() != 4) return {};
    return {box[0].toDouble() + box[2].toDouble() / 2, box[1].toDouble() + box[3].toDouble() * down};
  }
};

class CalendarWindowRepeatedHour : public RepeatedHourWindow, public ::testing::WithParamInterface<RepeatCase> {
 protected:
  const RepeatCase& Case() const override { return GetParam(); }
};

TEST_P(CalendarWindowRepeatedHour, TheRowDroppedOnTheRepeatedSlotLastsAnHourAndKeepsItWhenDragged) {
  const kestova::test::LocalZoneScope zone(GetParam().zone);
  showRepeatWeek();
  if (HasFatalFailure()) return;

  // The row pressed and dragged with the mouse, landing on the slot through
  // the page's own listeners.
  const size_t before = Events().size();
  fw::DesktopListBox* list = w->ListBox1();
  realinput::Press(list, {20, 12});
  realinput::Move(list, {26, 22});
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('#dragObject').length;")).IntegerValue() == 1; }));
  eval(calendarpage::DropScript(QStringLiteral(".fc-bg .fc-day[data-date=\"%1\"]").arg(isoDay(0)),
                                QStringLiteral(".fc-slats tr[data-time=\"%1\"]").arg(slot())));
  realinput::Release(list, {26, 22});
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 1; }));
  const QString at = wall(0, 0) + QStringLiteral(":00");
  EXPECT_EQ(messages[0].toStdString(),
            ("Event Dropped\nTitle: Some Meeting\nStartDate: " + at + "\nEndDate: " + at).toStdString());
  ASSERT_EQ(Events().size(), before + 1);
  const auto event = Events().back();
  EXPECT_EQ(event->EndDate()->MillisecondsFrom1970() - event->StartDate()->MillisecondsFrom1970(), 3600000);
  EXPECT_EQ(shown(event->id_), (wall(0, 0) + QLatin1Char('/') + wall(0, 60)).toStdString());
  const QString drawn = QStringLiteral(".fc-time-grid-event:contains(\"Some Meeting\")");
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('%1').length;").arg(drawn)).IntegerValue() == 1; }));
  // A busy machine can show the element before its height.
  double rows = 0;
  WaitFor([&] {
    rows = eval(QStringLiteral("$('%1').outerHeight() / $('.fc-slats tr').first().outerHeight();").arg(drawn))
               .DoubleValue();
    return rows > 0;
  }, 3000);
  EXPECT_NEAR(rows, 2.0, 0.25) << "an hour: two half-hour rows";

  // Dragged with the mouse to the next day's column, the same height.
  const QPointF from = middleOf(drawn, 0.25);
  const QPointF to(middleOf(QStringLiteral(".fc-bg .fc-day[data-date=\"%1\"]").arg(isoDay(1))).x(), from.y());
  const QString startBefore = event->StartDate()->SQLDateTime();
  realinput::Press(cal, from);
  for (int i = 1; i <= 20; ++i) {
    const int seen = page.PointerMoves();
    realinput::Move(cal, from + (to - from) * (i / 20.0));
    ASSERT_TRUE(WaitFor([&] { return page.PointerMoves() > seen; })) << "the page had no move " << i;
  }
  realinput::Release(cal, to);
  ASSERT_TRUE(WaitFor([&] { return event->StartDate()->SQLDateTime() != startBefore; }));
  EXPECT_EQ(event->StartDate()->SQLDateTime().left(16).toStdString(), wall(1, 0).toStdString());
  EXPECT_EQ(event->EndDate()->SQLDateTime().left(16).toStdString(), wall(1, 60).toStdString());
  EXPECT_EQ(event->EndDate()->MillisecondsFrom1970() - event->StartDate()->MillisecondsFrom1970(), 3600000);
  const std::string moved = (wall(1, 0) + QLatin1Char('/') + wall(1, 60)).toStdString();
  EXPECT_EQ(shown(event->id_), moved);

  // Its dialog, opened by a click on it (once the page has drawn it where
  // it went), reads the hour, and its OK keeps it.
  ASSERT_TRUE(page.NothingToDraw()) << "the page is still drawing the event";
  realinput::Click(cal, middleOf(drawn, 0.25));
  ASSERT_TRUE(WaitFor([&] { return OpenDialogs().size() == 1; }));
  wndAddEvent* dialog = OpenDialogs().front();
  modals.emplace_back(dialog);
  const fw::Date start(*event->StartDate()), end(*event->EndDate());
  EXPECT_EQ(dialog->fldStartDate()->Text().toStdString(), start.ShortDate().toStdString());
  EXPECT_EQ(dialog->fldStartTime()->Text().toStdString(), start.ShortTime().toStdString());
  EXPECT_EQ(dialog->fldEndDate()->Text().toStdString(), start.ShortDate().toStdString());
  EXPECT_EQ(dialog->fldEndTime()->Text().toStdString(), end.ShortTime().toStdString());
  dialog->btnOK()->Press();
  EXPECT_EQ(event->StartDate()->SQLDateTime().left(16).toStdString(), wall(1, 0).toStdString());
  EXPECT_EQ(event->EndDate()->SQLDateTime().left(16).toStdString(), wall(1, 60).toStdString());

  // Drawn so after a week on and back, and in the month.
  eval(QStringLiteral("$('#inner').fullCalendar('next'); $('#inner').fullCalendar('prev'); true;"));
  EXPECT_EQ(shown(event->id_), moved);
  w->pmView()->SelectedRowIndex(0);
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('.fc-slats').length;")).IntegerValue() == 0; }));
  EXPECT_EQ(shown(event->id_), moved);
}

INSTANTIATE_TEST_SUITE_P(Zones, CalendarWindowRepeatedHour, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// A dialog opened on the event from the repeated wall time's first pass to
// its later one (drawn an hour long), closed with OK by the mouse or by
// Return: untouched fields keep both moments, a changed end time reads as
// typed (its first pass).
struct DialogRow {
  const char* name;
  bool byReturn;
  const char* newTitle;  // typed over the title, or none
  int endTyped;          // minutes after the slot typed as the end time, INT_MIN for none
  // The moments after OK, in minutes from the later pass's beginning, and
  // the drawn end in minutes from the slot's wall time.
  int start, end, drawnEnd;
};

std::ostream& operator<<(std::ostream& out, const DialogRow& r) { return out << r.name; }

const DialogRow kDialogRows[] = {
    {"UnchangedOKByMouse", false, nullptr, INT_MIN, -60, 0, 60},
    {"UnchangedOKByReturn", true, nullptr, INT_MIN, -60, 0, 60},
    {"TitleChanged", false, "Renamed", INT_MIN, -60, 0, 60},
    {"EndTimeChanged", true, nullptr, 30, -60, -30, 30},
};

class CalendarWindowRepeatedHourDialog : public RepeatedHourWindow,
                                         public ::testing::WithParamInterface<std::tuple<RepeatCase, DialogRow>> {
 protected:
  const RepeatCase& Case() const override { return std::get<0>(GetParam()); }
  // The moment minutes after the later pass of the slot begins: an hour
  // after the first pass's moment.
  fw::Ref<fw::DateTime> fromLaterPass(int minutes) const {
    const RepeatCase& c = Case();
    const fw::DateTime firstPass(c.year, c.month, c.day, c.hour);
    return fw::DateTime::FromMilliseconds(firstPass.MillisecondsFrom1970() + (60 + int64_t(minutes)) * 60000);
  }
  // Replaces the field's text by typing, as a user does after a click in it.
  static void typeOver(fw::DesktopTextField* field, const QString& typed) {
    realinput::Click(field, {10, field->height() / 2.0});
    realinput::Key(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : typed) realinput::Key(field, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
  }
};

TEST_P(CalendarWindowRepeatedHourDialog, OKKeepsTheMomentsOfUnchangedFields) {
  const RepeatCase& c = Case();
  const DialogRow& row = std::get<1>(GetParam());
  const kestova::test::LocalZoneScope zone(c.zone);
  showRepeatWeek();
  if (HasFatalFailure()) return;
  auto event = fw::New<KestovaCalendarEvent>(QStringLiteral("Repeated"), fromLaterPass(-60), fromLaterPass(0));
  cal->AddEvent(event);
  const QString drawn = QStringLiteral(".fc-time-grid-event:contains(\"Repeated\")");
  ASSERT_TRUE(WaitFor([&] { return eval(QStringLiteral("$('%1').length;").arg(drawn)).IntegerValue() == 1; }));
  EXPECT_EQ(shown(event->id_), (wall(0, 0) + QLatin1Char('/') + wall(0, 60)).toStdString());

  realinput::Click(cal, middleOf(drawn, 0.25));
  ASSERT_TRUE(WaitFor([&] { return OpenDialogs().size() == 1; }));
  wndAddEvent* dialog = OpenDialogs().front();
  modals.emplace_back(dialog);
  ASSERT_EQ(dialog->editEvent(), event);
  // Both ends show the same wall time.
  const fw::Date slotTime(*fromLaterPass(-60));
  EXPECT_EQ(dialog->fldStartTime()->Text().toStdString(), slotTime.ShortTime().toStdString());
  EXPECT_EQ(dialog->fldEndDate()->Text().toStdString(), slotTime.ShortDate().toStdString());
  EXPECT_EQ(dialog->fldEndTime()->Text().toStdString(), slotTime.ShortTime().toStdString());

  realinput::Activate(dialog);
  if (row.newTitle) typeOver(dialog->fldTitle(), QLatin1String(row.newTitle));
  if (row.endTyped != INT_MIN)
    typeOver(dialog->fldEndTime(), fw::Date(*fromLaterPass(-60 + row.endTyped)).ShortTime());
  if (row.byReturn) {
    if (!row.newTitle && row.endTyped == INT_MIN) realinput::Click(dialog->fldTitle(), {10, 11});
    realinput::Key(dialog, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  } else {
    realinput::Click(dialog->btnOK(), {40, 11});
  }
  ASSERT_TRUE(WaitFor([&] { return OpenDialogs().empty(); })) << "OK left the dialog open";

  EXPECT_EQ(event->StartDate()->MillisecondsFrom1970(), fromLaterPass(row.start)->MillisecondsFrom1970());
  EXPECT_EQ(event->EndDate()->MillisecondsFrom1970(), fromLaterPass(row.end)->MillisecondsFrom1970());
  EXPECT_EQ(event->Title().toStdString(), row.newTitle ? row.newTitle : "Repeated");
  EXPECT_EQ(shown(event->id_), (wall(0, 0) + QLatin1Char('/') + wall(0, row.drawnEnd)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CalendarWindowRepeatedHourDialog, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kDialogRows)),
    [](const ::testing::TestParamInfo<std::tuple<RepeatCase, DialogRow>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace windowrepeatedhour
