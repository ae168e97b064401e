// The add-event dialog over the calendar window: its two layouts, the
// recurrence notice, its buttons, and what OK, Remove and Cancel do to the
// calendar (new events, edits, repetition rows, unreadable dates, events
// removed while a dialog was open), and the dates and times of every
// locale's own forms, as the fields show them and as a user types them.

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Date.h"
#include "framework/values/Locale.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/demos/webcalendar/CalendarWindowSupport.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>

using calendarwindowtest::CalendarWindow;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace {

// Drives the dialog through the calendar window in two ways: a selected span opens it for a new
// event, a click on an event opens it for editing. Span tests put their steps in onModal, which
// has to be set before Selected is called, and then look at the end of the event list. Click tests
// get a pointer to a dialog that stays open beside the others and work it step by step. Results
// are read from the event list, the collected messages and the recorder. The locale tables switch
// the current locale before the dialog opens, so that its texts are built in that locale's forms.
const QString kNotice = QStringLiteral(
    "For recurring events, your end date should be the date in the future where the event should no longer recur.");

class AddEventDialog : public CalendarWindow {
 protected:
  // The edit dialog of the event, as a click opens it.
  wndAddEvent* clickOpen(const KestovaCalendar::EventRef& event) {
    // The dialogs already open are noted first, so that the new one is found as the difference.
    // This matters when a test clicks the same event twice and keeps both dialogs.
    const auto before = OpenDialogs();
    cal->EventClick(event);
    for (wndAddEvent* d : OpenDialogs())
      if (std::find(before.begin(), before.end(), d) == before.end()) {
        modals.emplace_back(d);
        return d;
      }
    // ADD_FAILURE records the failure but does not end the test, so a null pointer comes back and
    // callers have to check it with an ASSERT before they use the dialog.
    ADD_FAILURE() << "the click opened no dialog";
    return nullptr;
  }
  // Adds through a selected span, the dialog filled by fill before OK.
  void addThroughSpan(const std::function<void(wndAddEvent&)>& fill) {
    // The handler keeps its own copy of fill and presses OK in the same call, so the commit has
    // been tried by the time Selected returns and the test can look at the events at once.
    onModal = [fill](wndAddEvent& d) {
      fill(d);
      d.btnOK()->Press();
    };
    cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
    // Without this reset the next span opened in the same test would run the old fill again.
    onModal = nullptr;
  }
  // Joins the height and five top positions into one text, so that a failed comparison shows the
  // whole layout at once. "335 230 238 251 266 301" reads as height 335, date block at 230, start
  // date at 238, label at 251, end time at 266 and OK at 301.
  static QString tops(wndAddEvent& d) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(d.Height())
        .arg(d.cnvDateTime()->Top())
        .arg(d.fldStartDate()->Top())
        .arg(d.lblTo()->Top())
        .arg(d.fldEndTime()->Top())
        .arg(d.btnOK()->Top());
  }
};

// ---- Window and fields --------------------------------------------------------------------------

TEST_F(AddEventDialog, AddingShowsTheTimedLayoutTheDesignTextsAndNoRemove) {
  onModal = [](wndAddEvent& d) {
    EXPECT_EQ(d.Title(), QStringLiteral("Add Event"));
    EXPECT_EQ(d.Type(), fw::DesktopWindow::Types::MovableModal);
    EXPECT_FALSE(d.Resizeable());
    EXPECT_EQ(d.Width(), 366);
    EXPECT_EQ(tops(d), QStringLiteral("335 230 238 251 266 301"));
    EXPECT_TRUE(d.cnvDateTime()->Visible());
    EXPECT_FALSE(d.btnRemove()->Visible());
    EXPECT_EQ(d.txtDescription()->Text(), QStringLiteral("Description"));
    EXPECT_EQ(d.fldTitle()->Text(), QString());
    // The row's value ends in a space and the comparison is exact, so trimming the menu text would
    // fail here.
    EXPECT_EQ(d.pmRepeat()->SelectedRowValue(), QStringLiteral("Don't Repeat "));
    EXPECT_EQ(d.DefaultButton(), d.btnOK());
    EXPECT_EQ(d.CancelButton(), d.btnCancel());
    EXPECT_EQ(d.editEvent(), nullptr);
    d.btnCancel()->Press();
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  // The expectations above run only if a dialog really opened; this count keeps the test from
  // passing when none did.
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_TRUE(messages.isEmpty());  // the design row raised no notice
}

TEST_F(AddEventDialog, ReturnPressesOKAndEscapeCancel) {
  onModal = [](wndAddEvent& d) {
    d.fldTitle()->Text(QStringLiteral("By Return"));
    testinput::Key(d.fldTitle(), Qt::Key_Return);
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  // The sample calendar starts with 22 events, so 23 means that Return added exactly one. After
  // Escape the count has to stay at 23.
  ASSERT_EQ(Events().size(), 23u);
  EXPECT_EQ(Events().back()->Title(), QStringLiteral("By Return"));
  onModal = [](wndAddEvent& d) {
    d.fldTitle()->Text(QStringLiteral("By Escape"));
    testinput::Key(d.fldTitle(), Qt::Key_Escape);
    EXPECT_TRUE(d.IsClosed());
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  EXPECT_EQ(Events().size(), 23u);
}

TEST_F(AddEventDialog, TabWalksTheDateBlockEndFieldsFirstThenOKThenLocation) {
  wndAddEvent* d = clickOpen(Events()[1]);
  ASSERT_NE(d, nullptr);
  // Keyboard focus moves only in an active window, so the dialog is shown and activated before the
  // walk begins.
  ASSERT_TRUE(demotest::ShowActive(d));
  d->Focus(d->pmRepeat());
  // The date block has tab index 9, between the repeat menu's 3 and OK's 10, and its controls are
  // numbered from 0 again inside it. From the repeat menu the walk therefore enters the block at
  // fldEndTime (0), passes over the label lblTo (2), leaves after fldStartDate (4) and reaches OK
  // (10) and then the location (11).
  EXPECT_EQ(demotest::TabWalk(d, 6),
            (QStringList{QStringLiteral("fldEndTime"), QStringLiteral("fldEndDate"), QStringLiteral("fldStartTime"),
                         QStringLiteral("fldStartDate"), QStringLiteral("btnOK"), QStringLiteral("fldLocation")}));
}

TEST_F(AddEventDialog, AllDayTogglesBetweenTheTwoLayoutsKeepingTheFieldTexts) {
  wndAddEvent* d = clickOpen(Events()[1]);  // a timed event
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Title(), QStringLiteral("Add Event"));
  EXPECT_TRUE(d->btnRemove()->Visible());
  const QString start = d->fldStartDate()->Text(), end = d->fldEndTime()->Text();
  // The second round shows that the shifts cancel out: a layout that moved controls by a little
  // too much or too little would drift and miss the same numbers the next time.
  for (int round = 0; round < 2; ++round) {
    d->chkAllDay()->Value(true);
    // Hiding the date block takes 71 off the height (335 - 264) and moves each of the listed tops
    // up by the same 71, for example OK from 301 to 230. A control added below the block has to
    // move by that amount too.
    EXPECT_EQ(tops(*d), QStringLiteral("264 159 167 180 195 230"));
    EXPECT_FALSE(d->cnvDateTime()->Visible());
    EXPECT_FALSE(d->fldStartDate()->isVisible());
    d->chkAllDay()->Value(false);
    EXPECT_EQ(tops(*d), QStringLiteral("335 230 238 251 266 301"));
    EXPECT_TRUE(d->fldStartDate()->isVisible());
  }
  // The texts were saved before the first toggle, so this fails if hiding the fields empties them
  // or showing them fills them in afresh.
  EXPECT_EQ(d->fldStartDate()->Text(), start);
  EXPECT_EQ(d->fldEndTime()->Text(), end);
}

TEST_F(AddEventDialog, AnAllDayEventOpensInTheAllDayLayoutWithItsFieldsFilled) {
  wndAddEvent* d = clickOpen(Events()[0]);  // Event 0 is all-day
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->chkAllDay()->Value());
  EXPECT_EQ(d->Height(), wndAddEvent::kAllDayHeight);
  // The date text is filled even though the all-day layout hides its field, so there is a date to
  // show when All Day is switched off.
  EXPECT_FALSE(d->fldStartDate()->Text().isEmpty());
}

TEST_F(AddEventDialog, EveryRepeatRowShowsTheNoticeAndARepeatingEventShowsItOnceOnOpening) {
  wndAddEvent* d = clickOpen(Events()[1]);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(messages.isEmpty());
  // Row 0, which stands for no repetition, raises the notice as well, and setting the row from
  // code counts as a choice. Three changes therefore give three notices.
  for (int row : {2, 0, 4}) d->pmRepeat()->SelectedRowIndex(row);
  EXPECT_EQ(messages, (QStringList{kNotice, kNotice, kNotice}));
  messages.clear();
  // Event 21 is the last of the 22 samples and repeats daily, which is row 4. The messages were
  // cleared just before, so the single notice comes from opening the dialog with that row already
  // chosen.
  wndAddEvent* daily = clickOpen(Events()[21]);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->pmRepeat()->SelectedRowIndex(), 4);
  EXPECT_EQ(messages, QStringList{kNotice});
}

// ---- Commit ----------------------------------------------------------------------------------------

TEST_F(AddEventDialog, OKAddsANewEventWithTheFormsValuesAndItsOwnColours) {
  // Only the title is set here, so the description, the dates and the times have to come from what
  // the dialog shows on opening: the design text "Description" and the selected span from 9:30 to
  // 11:00.
  addThroughSpan([](wndAddEvent& d) { d.fldTitle()->Text(QStringLiteral("Review")); });
  addThroughSpan([](wndAddEvent& d) {
    d.fldTitle()->Text(QStringLiteral("Lunch"));
    d.fldLocation()->Text(QStringLiteral("Canteen"));
    // The start date is left alone, so the event starts on the span's 28 April at the new time,
    // while both end fields change: 4/29/2022 with 1:05 pm becomes 2022-04-29 13:05.
    d.fldStartTime()->Text(QStringLiteral("12:15 pm"));
    d.fldEndDate()->Text(QStringLiteral("4/29/2022"));
    d.fldEndTime()->Text(QStringLiteral("1:05 pm"));
  });
  const auto events = Events();
  ASSERT_EQ(events.size(), 24u);
  const auto& review = events[22];
  EXPECT_EQ(review->Title(), QStringLiteral("Review"));
  EXPECT_EQ(review->Description(), QStringLiteral("Description"));
  EXPECT_EQ(review->StartDate()->SQLDateTime(), QStringLiteral("2022-04-28 09:30:00"));
  EXPECT_EQ(review->EndDate()->SQLDateTime(), QStringLiteral("2022-04-28 11:00:00"));
  EXPECT_FALSE(review->AllDay());
  EXPECT_EQ(review->RepeatFrequency(), Frequencies::None);
  const auto& lunch = events[23];
  EXPECT_EQ(lunch->Location(), QStringLiteral("Canteen"));
  EXPECT_EQ(lunch->StartDate()->SQLDateTime(), QStringLiteral("2022-04-28 12:15:00"));
  EXPECT_EQ(lunch->EndDate()->SQLDateTime(), QStringLiteral("2022-04-29 13:05:00"));
  // Three independent random colours each (equal by chance only once in 2^48).
  EXPECT_FALSE(review->BackgroundColor() == lunch->BackgroundColor() && review->BorderColor() == lunch->BorderColor());
  // The commit has to leave the calendar unlocked again, on success here and on a refusal in the
  // tests for unreadable dates.
  EXPECT_FALSE(cal->LockUpdate());
}

TEST_F(AddEventDialog, AnEmptyEndDateEndsTheEventAtItsStart) {
  addThroughSpan([](wndAddEvent& d) {
    // An end time without an end date does not count. The event ends at 09:30, where it starts,
    // and not at 23:45 on the same day.
    d.fldEndDate()->Text(QString());
    d.fldEndTime()->Text(QStringLiteral("11:45 PM"));
  });
  const auto e = Events().back();
  EXPECT_EQ(e->EndDate()->SQLDateTime(), e->StartDate()->SQLDateTime());
  EXPECT_EQ(e->StartDate()->SQLDateTime(), QStringLiteral("2022-04-28 09:30:00"));
}

TEST_F(AddEventDialog, ASpanWithoutEndOpensAllDayAndGivesNoLength) {
  onModal = [](wndAddEvent& d) {
    EXPECT_TRUE(d.chkAllDay()->Value());
    EXPECT_EQ(d.Height(), wndAddEvent::kAllDayHeight);
    EXPECT_EQ(d.fldEndDate()->Text(), QString());
    EXPECT_EQ(d.fldEndTime()->Text(), QString());
    d.btnOK()->Press();
  };
  // A null end is what makes the dialog open in the all-day layout with both end fields empty.
  // Committing that form gives an event whose end equals its start, midnight of 3 May.
  cal->Selected(fw::New<fw::DateTime>(2022, 5, 3), nullptr);
  const auto e = Events().back();
  ASSERT_EQ(Events().size(), 23u);
  EXPECT_TRUE(e->AllDay());
  EXPECT_EQ(e->StartDate()->SQLDateTime(), QStringLiteral("2022-05-03 00:00:00"));
  // The dereference compares the two moments by value; comparing the references would ask whether
  // both are the same object.
  EXPECT_EQ(*e->EndDate(), *e->StartDate());
}

TEST_F(AddEventDialog, EditingKeepsIdentityColoursAndTheListAndReadsBackItsOwnDates) {
  const auto e = Events()[3];
  const QString start = e->StartDate()->SQLDateTime(), end = e->EndDate()->SQLDateTime();
  // A new event draws random colours, so the colours are kept here to show that committing an edit
  // does not draw again.
  const auto colours = std::make_tuple(e->BackgroundColor(), e->BorderColor(), e->TextColor());
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  // The year has to be shown with four digits, because a two-digit year could be read back into
  // another century.
  EXPECT_EQ(d->fldStartDate()->Text().right(5), QStringLiteral("/2022"));
  d->fldTitle()->Text(QStringLiteral("Renamed"));
  d->btnOK()->Press();
  EXPECT_TRUE(d->IsClosed());
  EXPECT_EQ(Events().size(), 22u);
  // This compares references: the edit has to change the existing event in its place in the list,
  // not put a copy there.
  EXPECT_EQ(Events()[3], e);
  EXPECT_EQ(e->Title(), QStringLiteral("Renamed"));
  // A round trip through the fields keeps the century (the minute's seconds drop).
  EXPECT_EQ(e->StartDate()->SQLDateTime().left(16), start.left(16));
  EXPECT_EQ(e->EndDate()->SQLDateTime().left(16), end.left(16));
  EXPECT_EQ(std::make_tuple(e->BackgroundColor(), e->BorderColor(), e->TextColor()), colours);
}

TEST_F(AddEventDialog, RepeatRowsSetTheFrequencyAndRowsOneToFourThePeriod) {
  const auto e = Events()[21];  // daily
  // The period starts at 3 so that a change can be seen. Row 0 has to leave it at 3, while rows 1
  // to 4 have to set it to 1.
  e->RepeatPeriod(3);
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  d->pmRepeat()->SelectedRowIndex(0);
  d->btnOK()->Press();
  EXPECT_EQ(e->RepeatFrequency(), Frequencies::None);
  EXPECT_EQ(e->RepeatPeriod(), 3);
  for (int row = 1; row <= 4; ++row) {
    // The round before left the period at 1, so without this line the later rounds would pass even
    // if OK never touched it.
    e->RepeatPeriod(3);
    wndAddEvent* again = clickOpen(e);
    ASSERT_NE(again, nullptr);
    again->pmRepeat()->SelectedRowIndex(row);
    again->btnOK()->Press();
    // The menu's row number is used directly as the frequency's enumerator value, so the rows of
    // the menu and the enumerators have to keep the same order.
    EXPECT_EQ(e->RepeatFrequency(), Frequencies(row)) << row;
    EXPECT_EQ(e->RepeatPeriod(), 1) << row;
  }
}

TEST_F(AddEventDialog, AnUnreadableDateKeepsTheDialogOpenWithAMessageAndTheCalendarUnlocked) {
  const auto e = Events()[5];
  const QString title = e->Title();
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  d->fldTitle()->Text(QStringLiteral("Changed"));
  // There is no month 31, so this text is unreadable whichever part is taken as the month. The
  // title is changed as well, to show that a refusal leaves the event untouched and does not
  // commit the fields that were fine.
  d->fldEndDate()->Text(QStringLiteral("31/31/2022"));
  d->btnOK()->Press();
  EXPECT_FALSE(d->IsClosed());
  EXPECT_FALSE(cal->LockUpdate());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QLatin1String("31/31/2022")));
  EXPECT_EQ(e->Title(), title);
  d->fldEndDate()->Text(QStringLiteral("4/30/2022"));
  // Now the end date is good and the start time is bad, so the second message shows that the time
  // is checked too and that the dialog can still be used after a refusal.
  d->fldStartTime()->Text(QStringLiteral("half past"));
  d->btnOK()->Press();
  EXPECT_FALSE(d->IsClosed());
  EXPECT_EQ(messages.size(), 2);
  EXPECT_EQ(e->Title(), title);
}

// ---- The years the iCalendar form carries -------------------------------------------------

struct EndCase {
  const char* name;
  const char* startDate;
  const char* startTime;
  const char* endDate;
  const char* endTime;
  bool taken;  // else refused with a message naming the text
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its output;
// without it the struct would be shown as raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class AddEventDialogEnds : public AddEventDialog, public ::testing::WithParamInterface<EndCase> {};

// The first and last minutes of years 1 to 9999 are taken, and the calendar's
// iCalendar text brings them back; a time that carries past them is refused.
TEST_P(AddEventDialogEnds, TakeOnlyMomentsTheICalendarTextReadsBack) {
  const EndCase& c = GetParam();
  const size_t before = Events().size();
  // The dialog is looked at only inside the handler, so its state is carried out in this variable.
  // It is read before the clean-up closes a refused dialog, otherwise both outcomes would look the
  // same.
  bool closed = false;
  onModal = [&](wndAddEvent& d) {
    // All Day is switched off explicitly, so that the typed times count.
    d.chkAllDay()->Value(false);
    d.fldTitle()->Text(QStringLiteral("At the end"));
    d.fldStartDate()->Text(QString::fromLatin1(c.startDate));
    d.fldStartTime()->Text(QString::fromLatin1(c.startTime));
    d.fldEndDate()->Text(QString::fromLatin1(c.endDate));
    d.fldEndTime()->Text(QString::fromLatin1(c.endTime));
    d.btnOK()->Press();
    closed = d.IsClosed();
    if (!closed) d.Close();
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  onModal = nullptr;
  EXPECT_FALSE(cal->LockUpdate());
  if (!c.taken) {
    EXPECT_FALSE(closed);
    EXPECT_EQ(Events().size(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("outside the years 1 to 9999"))) << messages[0].toStdString();
    return;
  }
  EXPECT_TRUE(closed);
  ASSERT_EQ(Events().size(), before + 1);
  const auto added = Events().back();
  const int64_t start = added->StartDate()->MillisecondsFrom1970();
  const int64_t end = added->EndDate()->MillisecondsFrom1970();
  // Importing the calendar's own export adds copies behind the existing events and replaces
  // nothing. With 22 samples and one added event the list grows from 23 to 46, and the last entry
  // is the copy of the event under test.
  cal->ICSImport(cal->ICSExport(QStringLiteral("x")));
  const auto events = Events();
  ASSERT_EQ(events.size(), 2 * (before + 1));
  EXPECT_EQ(events.back()->StartDate()->MillisecondsFrom1970(), start);
  EXPECT_EQ(events.back()->EndDate()->MillisecondsFrom1970(), end);
}

// Hours past 23 carry into the next day: 24:30 on 12/31/9999 would be 00:30 on the first day of
// year 10000, and 25:00 would be 01:00 on that day. The last row leaves the end empty, so that the
// start alone causes the refusal.
INSTANTIATE_TEST_SUITE_P(
    Years, AddEventDialogEnds,
    ::testing::Values(EndCase{"FirstMinute", "1/1/0001", "12:00 am", "1/1/0001", "12:01 am", true},
                      EndCase{"LastMinute", "12/31/9999", "11:58 pm", "12/31/9999", "11:59 pm", true},
                      EndCase{"EndCarriedPastTheLastYear", "12/31/9999", "11:00 pm", "12/31/9999", "24:30", false},
                      EndCase{"StartCarriedPastTheLastYear", "12/31/9999", "25:00", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddEventDialog, CancelAndTheCloseButtonLeaveTheEventAsItWas) {
  const auto e = Events()[7];
  const QString title = e->Title();
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  d->fldTitle()->Text(QStringLiteral("Typed"));
  d->btnCancel()->Press();
  EXPECT_TRUE(d->IsClosed());
  wndAddEvent* other = clickOpen(e);
  ASSERT_NE(other, nullptr);
  other->fldTitle()->Text(QStringLiteral("Typed"));
  other->Close();
  EXPECT_EQ(e->Title(), title);
  EXPECT_EQ(Events().size(), 22u);
}

TEST_F(AddEventDialog, AClickAndADoubleClickOpenTwoDialogs) {
  const auto e = Events()[9];
  const size_t before = OpenDialogs().size();
  cal->EventClick(e);
  cal->EventDoubleClick(e);
  const auto now = OpenDialogs();
  for (auto* d : now) modals.emplace_back(d);
  EXPECT_EQ(now.size(), before + 2);
}

TEST_F(AddEventDialog, RemoveTakesTheEventOffAndOKInAnotherDialogDoesNotBringItBack) {
  const auto e = Events()[21];  // the daily series
  wndAddEvent* first = clickOpen(e);
  // Both dialogs are opened on the same event before it is removed, so the second one still refers
  // to an event that is no longer in the list when its OK is pressed.
  wndAddEvent* second = clickOpen(e);
  ASSERT_TRUE(first && second);
  Record();
  first->btnRemove()->Press();
  EXPECT_TRUE(first->IsClosed());
  EXPECT_EQ(Events().size(), 21u);
  // The removal itself is recorded too; clearing the recorder leaves only what the second dialog's
  // OK causes, which has to be nothing.
  recorder.Clear();
  second->fldTitle()->Text(QStringLiteral("Back?"));
  second->btnOK()->Press();
  EXPECT_TRUE(second->IsClosed());
  EXPECT_EQ(Events().size(), 21u);
  // The test holds its own reference to the event, so the title can still be read after the
  // removal.
  EXPECT_NE(e->Title(), QStringLiteral("Back?"));
  EXPECT_TRUE(recorder.Texts().isEmpty()) << recorder.Texts().join(QLatin1Char('\n')).left(400).toStdString();
}

TEST_F(AddEventDialog, RemoveAllLeavesAnOpenDialogsOKWithoutEffect) {
  const auto e = Events()[2];
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  Record();
  static_cast<fw::DesktopButton*>(w->ControlNamed(QStringLiteral("btnRemAll")))->Press();
  recorder.Clear();
  d->fldTitle()->Text(QStringLiteral("Back?"));
  d->btnOK()->Press();
  EXPECT_TRUE(d->IsClosed());
  EXPECT_NE(e->Title(), QStringLiteral("Back?"));
  EXPECT_TRUE(recorder.Texts().isEmpty());
  // A dialog opened after "Remove All" edits as usual.
  wndAddEvent* later = clickOpen(e);
  ASSERT_NE(later, nullptr);
  // This is the same event for which the first dialog's OK had no effect. What decides is whether
  // the dialog was already open when "Remove All" was pressed.
  later->fldTitle()->Text(QStringLiteral("Edited"));
  later->btnOK()->Press();
  EXPECT_EQ(e->Title(), QStringLiteral("Edited"));
}

TEST_F(AddEventDialog, RemoveIsNotReachableWhileAddingAndCancelAddsNothing) {
  onModal = [](wndAddEvent& d) {
    d.btnRemove()->Press();  // hidden; does nothing even when pressed
    EXPECT_FALSE(d.IsClosed());
    d.btnCancel()->Press();
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  EXPECT_EQ(Events().size(), 22u);
}

// Each control of the dialog, as a click opens it, has its designed tab index.
class AddEventDialogTab : public AddEventDialog, public ::testing::WithParamInterface<demotest::DesignedTab> {};

TEST_P(AddEventDialogTab, HasItsDesignedTabIndex) {
  wndAddEvent* d = clickOpen(Events()[1]);
  ASSERT_NE(d, nullptr);
  demotest::ExpectDesignedTab(d, GetParam());
}

using demotest::DesignedTab;
// Indices count within a parent, so 0 to 3 appear twice: once for controls of the dialog itself
// and once for controls inside cnvDateTime.
INSTANTIATE_TEST_SUITE_P(
    Controls, AddEventDialogTab,
    ::testing::Values(DesignedTab{"fldTitle", 0}, DesignedTab{"txtDescription", 1}, DesignedTab{"chkAllDay", 2},
                      DesignedTab{"pmRepeat", 3}, DesignedTab{"cnvDateTime", 9}, DesignedTab{"fldEndTime", 0},
                      DesignedTab{"fldEndDate", 1}, DesignedTab{"lblTo", 2}, DesignedTab{"fldStartTime", 3},
                      DesignedTab{"fldStartDate", 4}, DesignedTab{"btnOK", 10}, DesignedTab{"fldLocation", 11},
                      DesignedTab{"btnRemove", 12}, DesignedTab{"btnCancel", 13}),
    demotest::DesignedTabName);

// ---- Times in a locale's own digits ------------------------------------------------------------

struct DigitsCase {
  const char* name;
  const char* locale;
  int hour, minute;         // the time the start field is given, in the locale's short time form
  const char* typed;        // or this text, typed as it is (nullptr: the locale's form)
};
void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

class AddEventDialogDigits : public AddEventDialog, public ::testing::WithParamInterface<DigitsCase> {};

// The dialog's own time texts, and digits an input method types, are read
// by their digit values: the event starts at that time, nothing said.
TEST_P(AddEventDialogDigits, StartAtTheTimeTheirDigitsSay) {
  const DigitsCase& c = GetParam();
  // The locale is set before the dialog opens, because the dialog builds its own date and time
  // texts from the current one.
  fw::Locale::SetCurrent(fw::New<fw::Locale>(QString::fromLatin1(c.locale)));
  QString shown;
  addThroughSpan([&](wndAddEvent& d) {
    d.fldTitle()->Text(QStringLiteral("In digits"));
    shown = c.typed ? QString::fromUtf8(c.typed) : fw::Date(2022, 4, 28, c.hour, c.minute).ShortTime();
    d.fldStartTime()->Text(shown);
    // The end a day later, so that the start alone decides.
    d.fldEndDate()->Text(fw::Date(2022, 4, 29).ShortDate());
  });
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  const auto e = Events().back();
  EXPECT_EQ(e->Title(), QStringLiteral("In digits"));
  // Hour and minute are padded to two digits, so 21 and 5 give "2022-04-28 21:05:00". The expected
  // text has ASCII digits whatever digits were typed.
  EXPECT_EQ(e->StartDate()->SQLDateTime(),
            QStringLiteral("2022-04-28 %1:%2:00").arg(c.hour, 2, 10, QLatin1Char('0')).arg(c.minute, 2, 10,
                                                                                            QLatin1Char('0')))
      << shown.toStdString();
}

// The typed rows cross digits and locale on purpose: two give en_US digits of another script, and
// the last gives ar_EG plain ASCII. Reading must therefore go by each digit's value and not by the
// locale's own set. The hour and minute beside each escaped text say which time it has to give.
INSTANTIATE_TEST_SUITE_P(
    Locales, AddEventDialogDigits,
    ::testing::Values(DigitsCase{"ArabicMorning", "ar_EG", 10, 30, nullptr},
                      DigitsCase{"ArabicEvening", "ar_EG", 22, 30, nullptr},
                      DigitsCase{"Persian", "fa_IR", 22, 45, nullptr},
                      DigitsCase{"BengaliMorning", "bn_BD", 10, 30, nullptr},
                      DigitsCase{"BengaliEvening", "bn_BD", 21, 5, nullptr},
                      DigitsCase{"FullWidth", "en_US", 10, 30, "\xEF\xBC\x91\xEF\xBC\x90:\xEF\xBC\x93\xEF\xBC\x90"},
                      DigitsCase{"ArabicIndicTyped", "en_US", 14, 5, "\xD9\xA1\xD9\xA4:\xD9\xA0\xD9\xA5"},
                      DigitsCase{"Ascii", "en_US", 22, 30, nullptr},
                      DigitsCase{"AsciiTyped", "ar_EG", 9, 15, "9:15"}),
    [](const ::testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

// ---- Each locale's own forms -----------------------------------------------------------------

// Locales whose short time is no "H:mm" with a mark after it (a dot, the
// mark first, a letter before the hour), right-to-left ones, and usual ones.
const char* const kLocales[] = {"fi_FI", "da_DK", "id_ID", "ko_KR", "ta_IN", "zh_TW", "ar_EG", "fa_IR", "en_US",
                                "de_DE", "ja_JP", "bn_BD", "zh_HK", "he_IL", "my_MM", "sq_AL", "es_MX", "ne_NP"};

// The key that types a character, as a keyboard sends it.
int KeyOf(QChar c) {
  // Qt's key codes for digits and for letters run in sequence, so 'c' is Qt::Key_A + 2, which is
  // Qt::Key_C.
  if (c >= u'0' && c <= u'9') return Qt::Key_0 + (c.unicode() - u'0');
  if (c >= u'a' && c <= u'z') return Qt::Key_A + (c.unicode() - u'a');
  switch (c.unicode()) {
    case u' ': return Qt::Key_Space;
    case u'.': return Qt::Key_Period;
    case u'/': return Qt::Key_Slash;
    case u':': return Qt::Key_Colon;
    case u'-': return Qt::Key_Minus;
    // Qt's codes for printable Latin-1 keys equal the upper-case character, so 'B' gives
    // Qt::Key_B. For other scripts the code is just the character's number, and the text sent
    // along with the key in TypeInto says what was typed.
    default: return int(c.toUpper().unicode());
  }
}

bool Focused(fw::DesktopTextField* field) {
  QWidget* focus = QApplication::focusWidget();
  // The focus may sit on a widget inside the field, so a descendant counts as well. focusWidget is
  // null while no widget of the application has the focus, which gives false.
  return focus && (focus == field || field->isAncestorOf(focus));
}

// A field's text replaced as a user does it: a click on the field, Ctrl+A,
// Backspace, then one key for each character.
void TypeInto(fw::DesktopTextField* field, const QString& text) {
  realinput::Click(field, {6, field->Height() / 2.0});
  ASSERT_TRUE(kestova::test::WaitFor([&] { return Focused(field); })) << field->Name().toStdString();
  // Select all and Backspace come before the typing, so an empty text is also useful: it leaves
  // the field empty, which is how the tests below drop the end date.
  realinput::Chord(field, Qt::Key_Control, Qt::Key_A);
  realinput::Key(field, Qt::Key_Backspace);
  for (const QChar c : text) realinput::Key(field, KeyOf(c), Qt::NoModifier, QString(c));
}

// What a message asks the user to enter: the text between "Enter it as " and
// the closing full stop.
QString AskedForm(const QString& message) {
  const QString lead = QStringLiteral("Enter it as ");
  // The last occurrence is taken, so the same words earlier in the message do no harm. Only the
  // closing full stop is cut: a message ending in "Enter it as 2027. 1. 21.." gives "2027. 1. 21."
  // with its own stop kept. A message of another shape gives an empty text, which the test reports
  // as a failure.
  const qsizetype at = message.lastIndexOf(lead);
  if (at < 0 || !message.endsWith(QLatin1Char('.'))) return {};
  return message.mid(at + lead.size(), message.size() - at - lead.size() - 1);
}

// Cuts "2022-04-28 09:30:00" to "2022-04-28 09:30", because the fields carry no seconds.
QString Minutes(const fw::Ref<fw::DateTime>& t) { return t->SQLDateTime().left(16); }

class AddEventDialogLocale : public AddEventDialog, public ::testing::WithParamInterface<const char*> {
 protected:
  void UseRowLocale() { fw::Locale::SetCurrent(fw::New<fw::Locale>(QString::fromLatin1(GetParam()))); }
};

// OK on a span's dialog left as it opened adds the event over that very
// span, by Return on the shown dialog, nothing said: the fields' own texts
// read back (midnight's and noon's hours among them, a day and a month
// that could swap).
TEST_P(AddEventDialogLocale, OKReadsTheDialogsOwnTextsBack) {
  UseRowLocale();
  // With day and month swapped, 3 December would read as 12 March and 9 March as 3 September. Both
  // are valid dates that raise no message, so only comparing the stored dates finds the mistake.
  // The times 9:00 and 21:30 do the same for a lost morning or evening mark.
  const std::pair<fw::Ref<fw::DateTime>, fw::Ref<fw::DateTime>> spans[] = {
      {fw::New<fw::DateTime>(2027, 1, 21, 0, 5), fw::New<fw::DateTime>(2027, 12, 3, 12, 30)},
      {fw::New<fw::DateTime>(2027, 3, 9, 9, 0), fw::New<fw::DateTime>(2027, 3, 9, 21, 30)}};
  for (const auto& [start, end] : spans) {
    QStringList shown;
    onModal = [&shown](wndAddEvent& d) {
      // The texts are noted before Return is pressed, so that a failure can show what the dialog
      // had to read back.
      shown << d.fldStartDate()->Text() << d.fldStartTime()->Text() << d.fldEndDate()->Text()
            << d.fldEndTime()->Text();
      EXPECT_TRUE(demotest::ShowActive(&d));
      realinput::Key(&d, Qt::Key_Return);
      if (!d.IsClosed()) d.Close();
    };
    const size_t before = Events().size();
    cal->Selected(start, end);
    onModal = nullptr;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Events().size(), before + 1) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Minutes(Events().back()->StartDate()), Minutes(start)) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Minutes(Events().back()->EndDate()), Minutes(end)) << shown.join(QStringLiteral(" | ")).toStdString();
    messages.clear();
  }
}

// A date and a time it cannot read: the message names the form to enter,
// and that form typed as the message shows it is read, to today's date
// and time.
TEST_P(AddEventDialogLocale, TheFormsTheMessagesNameAreRead) {
  UseRowLocale();
  QStringList asked;
  onModal = [&](wndAddEvent& d) {
    // What is left open here is closed, so that a refusal fails the test.
    const auto steps = [&] {
      ASSERT_TRUE(demotest::ShowActive(&d));
      d.fldTitle()->Text(QStringLiteral("As asked"));
      TypeInto(d.fldStartDate(), QStringLiteral("x"));
      realinput::Key(&d, Qt::Key_Return);
      ASSERT_EQ(messages.size(), 1);
      asked << AskedForm(messages.back());
      TypeInto(d.fldStartDate(), asked.back());
      // The date is readable by now, so the second message has to be about the time.
      TypeInto(d.fldStartTime(), QStringLiteral("x"));
      realinput::Key(&d, Qt::Key_Return);
      ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('\n')).toStdString();
      asked << AskedForm(messages.back());
      TypeInto(d.fldStartTime(), asked.back());
      TypeInto(d.fldEndDate(), QString());
      realinput::Key(&d, Qt::Key_Return);
      EXPECT_EQ(messages.size(), 2) << messages.join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(d.IsClosed());
    };
    steps();
    if (!d.IsClosed()) d.Close();
  };
  const size_t before = Events().size();
  // The span lies in 2027 while the test's clock stands in 2022, so the expected start can only
  // come from the typed forms and not from texts left over from the opening.
  cal->Selected(fw::New<fw::DateTime>(2027, 1, 21, 9, 0), fw::New<fw::DateTime>(2027, 1, 21, 10, 0));
  onModal = nullptr;
  ASSERT_EQ(asked.size(), 2);
  EXPECT_FALSE(asked[0].isEmpty() || asked[1].isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(Events().size(), before + 1) << asked.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Events().back()->Title(), QStringLiteral("As asked"));
  // Today on the test's clock: 27 April 2022, 10:17 in Berlin.
  EXPECT_EQ(Minutes(Events().back()->StartDate()), QStringLiteral("2022-04-27 10:17"))
      << asked.join(QStringLiteral(" | ")).toStdString();
}

// The locale's name serves as the test's name. GoogleTest allows only letters, digits and
// underscores there, which names like "fi_FI" keep to.
INSTANTIATE_TEST_SUITE_P(Locales, AddEventDialogLocale, ::testing::ValuesIn(kLocales),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

struct TypedCase {
  const char* name;
  const char* locale;
  const char* date;
  const char* time;
  const char* expected;  // the start, to the minute
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class AddEventDialogTyped : public AddEventDialog, public ::testing::WithParamInterface<TypedCase> {};

// A date and a time typed in a locale's own forms, and in the forms the
// dialog read before, as a user types them: the event starts then.
TEST_P(AddEventDialogTyped, StartsAtTheTypedDateAndTime) {
  const TypedCase& c = GetParam();
  fw::Locale::SetCurrent(fw::New<fw::Locale>(QString::fromLatin1(c.locale)));
  onModal = [&c](wndAddEvent& d) {
    EXPECT_TRUE(demotest::ShowActive(&d));
    TypeInto(d.fldStartDate(), QString::fromUtf8(c.date));
    TypeInto(d.fldStartTime(), QString::fromUtf8(c.time));
    // The span's end is in April 2022, years before the typed starts of 2027. With the end date
    // emptied the event ends at its start, and only the typed start is tested.
    TypeInto(d.fldEndDate(), QString());
    realinput::Key(&d, Qt::Key_Return);
    if (!d.IsClosed()) d.Close();
  };
  const size_t before = Events().size();
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  onModal = nullptr;
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(Events().size(), before + 1);
  EXPECT_EQ(Minutes(Events().back()->StartDate()), QString::fromLatin1(c.expected));
}

// The day is 21 in every row, so it cannot pass for a month. An evening mark adds twelve hours,
// 9:30 becoming 21:30, and a morning mark turns 12:00 into 00:00. Without a mark the hour is taken
// as on a 24-hour clock, even in a locale that writes marks: "21:30" in ko_KR stays 21:30 and
// "9:30" in ar_EG is the morning.
INSTANTIATE_TEST_SUITE_P(
    Forms, AddEventDialogTyped,
    ::testing::Values(
        TypedCase{"FinnishDot", "fi_FI", "21.1.2027", "9.00", "2027-01-21 09:00"},
        TypedCase{"FinnishAfternoonDot", "fi_FI", "21.1.2027", "14.30", "2027-01-21 14:30"},
        TypedCase{"FinnishColon", "fi_FI", "21.1.2027", "14:30", "2027-01-21 14:30"},
        TypedCase{"DanishDot", "da_DK", "21.01.2027", "09.00", "2027-01-21 09:00"},
        TypedCase{"IndonesianDot", "id_ID", "21/01/2027", "21.30", "2027-01-21 21:30"},
        TypedCase{"KoreanMarkFirstAtMidnight", "ko_KR", "2027. 1. 21.", "\uC624\uC804 12:00", "2027-01-21 00:00"},
        TypedCase{"KoreanMarkFirstInTheEvening", "ko_KR", "2027. 1. 21.", "\uC624\uD6C4 9:30", "2027-01-21 21:30"},
        TypedCase{"KoreanNoMark", "ko_KR", "2027. 1. 21.", "21:30", "2027-01-21 21:30"},
        TypedCase{"TamilMarkFirst", "ta_IN", "21/1/2027",
                  "\u0BAA\u0BBF\u0BB1\u0BCD\u0BAA\u0B95\u0BB2\u0BCD 9:30", "2027-01-21 21:30"},
        TypedCase{"TaiwanOwn", "zh_TW", "2027/1/21", "B21:30", "2027-01-21 21:30"},
        TypedCase{"TaiwanPlain", "zh_TW", "2027/1/21", "21:30", "2027-01-21 21:30"},
        // Arabic's date as its field shows it, read from the left, and as read
        // from the right, without the marks it holds.
        TypedCase{"ArabicYearFirst", "ar_EG", "\u0662\u0660\u0662\u0667/\u0661/\u0662\u0661",
                  "\u0669:\u0663\u0660 \u0645", "2027-01-21 21:30"},
        TypedCase{"ArabicDayFirst", "ar_EG", "\u0662\u0661/\u0661/\u0662\u0660\u0662\u0667",
                  "\u0669:\u0663\u0660 \u0635", "2027-01-21 09:30"},
        TypedCase{"ArabicLatinDigitsDayFirst", "ar_EG", "21/1/2027", "9:30", "2027-01-21 09:30"},
        TypedCase{"PersianYearFirst", "fa_IR", "\u06F2\u06F0\u06F2\u06F7/\u06F1/\u06F2\u06F1",
                  "\u06F2\u06F1:\u06F3\u06F0", "2027-01-21 21:30"},
        TypedCase{"English", "en_US", "1/21/2027", "9:30 pm", "2027-01-21 21:30"},
        TypedCase{"EnglishTwentyFourHours", "en_US", "1/21/2027", "21:30", "2027-01-21 21:30"},
        TypedCase{"German", "de_DE", "21.01.2027", "21:30", "2027-01-21 21:30"},
        TypedCase{"Japanese", "ja_JP", "2027/01/21", "21:30", "2027-01-21 21:30"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

}  // namespace
