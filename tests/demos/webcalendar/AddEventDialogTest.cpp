// The add-event dialog over the calendar window: its two layouts, the
// recurrence notice, its buttons, and what OK, Remove and Cancel do to the
// calendar (new events, edits, repetition rows, unreadable dates, events
// removed while a dialog was open).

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

#include <QApplication>

using calendarwindowtest::CalendarWindow;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace {

const QString kNotice = QStringLiteral(
    "For recurring events, your end date should be the date in the future where the event should no longer recur.");

class AddEventDialog : public CalendarWindow {
 protected:
  // The edit dialog of the event, as a click opens it.
  wndAddEvent* clickOpen(const KestovaCalendar::EventRef& event) {
    const auto before = OpenDialogs();
    cal->EventClick(event);
    for (wndAddEvent* d : OpenDialogs())
      if (std::find(before.begin(), before.end(), d) == before.end()) {
        modals.emplace_back(d);
        return d;
      }
    ADD_FAILURE() << "the click opened no dialog";
    return nullptr;
  }
  // Adds through a selected span, the dialog filled by fill before OK.
  void addThroughSpan(const std::function<void(wndAddEvent&)>& fill) {
    onModal = [fill](wndAddEvent& d) {
      fill(d);
      d.btnOK()->Press();
    };
    cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
    onModal = nullptr;
  }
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
    EXPECT_EQ(d.pmRepeat()->SelectedRowValue(), QStringLiteral("Don't Repeat "));
    EXPECT_EQ(d.DefaultButton(), d.btnOK());
    EXPECT_EQ(d.CancelButton(), d.btnCancel());
    EXPECT_EQ(d.editEvent(), nullptr);
    d.btnCancel()->Press();
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_TRUE(messages.isEmpty());  // the design row raised no notice
}

TEST_F(AddEventDialog, ReturnPressesOKAndEscapeCancel) {
  onModal = [](wndAddEvent& d) {
    d.fldTitle()->Text(QStringLiteral("By Return"));
    testinput::Key(d.fldTitle(), Qt::Key_Return);
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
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
  ASSERT_TRUE(demotest::ShowActive(d));
  d->Focus(d->pmRepeat());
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
  for (int round = 0; round < 2; ++round) {
    d->chkAllDay()->Value(true);
    EXPECT_EQ(tops(*d), QStringLiteral("264 159 167 180 195 230"));
    EXPECT_FALSE(d->cnvDateTime()->Visible());
    EXPECT_FALSE(d->fldStartDate()->isVisible());
    d->chkAllDay()->Value(false);
    EXPECT_EQ(tops(*d), QStringLiteral("335 230 238 251 266 301"));
    EXPECT_TRUE(d->fldStartDate()->isVisible());
  }
  EXPECT_EQ(d->fldStartDate()->Text(), start);
  EXPECT_EQ(d->fldEndTime()->Text(), end);
}

TEST_F(AddEventDialog, AnAllDayEventOpensInTheAllDayLayoutWithItsFieldsFilled) {
  wndAddEvent* d = clickOpen(Events()[0]);  // Event 0 is all-day
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->chkAllDay()->Value());
  EXPECT_EQ(d->Height(), wndAddEvent::kAllDayHeight);
  EXPECT_FALSE(d->fldStartDate()->Text().isEmpty());
}

TEST_F(AddEventDialog, EveryRepeatRowShowsTheNoticeAndARepeatingEventShowsItOnceOnOpening) {
  wndAddEvent* d = clickOpen(Events()[1]);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(messages.isEmpty());
  for (int row : {2, 0, 4}) d->pmRepeat()->SelectedRowIndex(row);
  EXPECT_EQ(messages, (QStringList{kNotice, kNotice, kNotice}));
  messages.clear();
  wndAddEvent* daily = clickOpen(Events()[21]);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->pmRepeat()->SelectedRowIndex(), 4);
  EXPECT_EQ(messages, QStringList{kNotice});
}

// ---- Commit ----------------------------------------------------------------------------------------

TEST_F(AddEventDialog, OKAddsANewEventWithTheFormsValuesAndItsOwnColours) {
  addThroughSpan([](wndAddEvent& d) { d.fldTitle()->Text(QStringLiteral("Review")); });
  addThroughSpan([](wndAddEvent& d) {
    d.fldTitle()->Text(QStringLiteral("Lunch"));
    d.fldLocation()->Text(QStringLiteral("Canteen"));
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
  EXPECT_FALSE(cal->LockUpdate());
}

TEST_F(AddEventDialog, AnEmptyEndDateEndsTheEventAtItsStart) {
  addThroughSpan([](wndAddEvent& d) {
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
  cal->Selected(fw::New<fw::DateTime>(2022, 5, 3), nullptr);
  const auto e = Events().back();
  ASSERT_EQ(Events().size(), 23u);
  EXPECT_TRUE(e->AllDay());
  EXPECT_EQ(e->StartDate()->SQLDateTime(), QStringLiteral("2022-05-03 00:00:00"));
  EXPECT_EQ(*e->EndDate(), *e->StartDate());
}

TEST_F(AddEventDialog, EditingKeepsIdentityColoursAndTheListAndReadsBackItsOwnDates) {
  const auto e = Events()[3];
  const QString start = e->StartDate()->SQLDateTime(), end = e->EndDate()->SQLDateTime();
  const auto colours = std::make_tuple(e->BackgroundColor(), e->BorderColor(), e->TextColor());
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->fldStartDate()->Text().right(5), QStringLiteral("/2022"));
  d->fldTitle()->Text(QStringLiteral("Renamed"));
  d->btnOK()->Press();
  EXPECT_TRUE(d->IsClosed());
  EXPECT_EQ(Events().size(), 22u);
  EXPECT_EQ(Events()[3], e);
  EXPECT_EQ(e->Title(), QStringLiteral("Renamed"));
  // A round trip through the fields keeps the century (the minute's seconds drop).
  EXPECT_EQ(e->StartDate()->SQLDateTime().left(16), start.left(16));
  EXPECT_EQ(e->EndDate()->SQLDateTime().left(16), end.left(16));
  EXPECT_EQ(std::make_tuple(e->BackgroundColor(), e->BorderColor(), e->TextColor()), colours);
}

TEST_F(AddEventDialog, RepeatRowsSetTheFrequencyAndRowsOneToFourThePeriod) {
  const auto e = Events()[21];  // daily
  e->RepeatPeriod(3);
  wndAddEvent* d = clickOpen(e);
  ASSERT_NE(d, nullptr);
  d->pmRepeat()->SelectedRowIndex(0);
  d->btnOK()->Press();
  EXPECT_EQ(e->RepeatFrequency(), Frequencies::None);
  EXPECT_EQ(e->RepeatPeriod(), 3);
  for (int row = 1; row <= 4; ++row) {
    e->RepeatPeriod(3);
    wndAddEvent* again = clickOpen(e);
    ASSERT_NE(again, nullptr);
    again->pmRepeat()->SelectedRowIndex(row);
    again->btnOK()->Press();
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
  d->fldEndDate()->Text(QStringLiteral("31/31/2022"));
  d->btnOK()->Press();
  EXPECT_FALSE(d->IsClosed());
  EXPECT_FALSE(cal->LockUpdate());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QLatin1String("31/31/2022")));
  EXPECT_EQ(e->Title(), title);
  d->fldEndDate()->Text(QStringLiteral("4/30/2022"));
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
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class AddEventDialogEnds : public AddEventDialog, public ::testing::WithParamInterface<EndCase> {};

// The first and last minutes of years 1 to 9999 are taken, and the calendar's
// iCalendar text brings them back; a time that carries past them is refused.
TEST_P(AddEventDialogEnds, TakeOnlyMomentsTheICalendarTextReadsBack) {
  const EndCase& c = GetParam();
  const size_t before = Events().size();
  bool closed = false;
  onModal = [&](wndAddEvent& d) {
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
  cal->ICSImport(cal->ICSExport(QStringLiteral("x")));
  const auto events = Events();
  ASSERT_EQ(events.size(), 2 * (before + 1));
  EXPECT_EQ(events.back()->StartDate()->MillisecondsFrom1970(), start);
  EXPECT_EQ(events.back()->EndDate()->MillisecondsFrom1970(), end);
}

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
  wndAddEvent* second = clickOpen(e);
  ASSERT_TRUE(first && second);
  Record();
  first->btnRemove()->Press();
  EXPECT_TRUE(first->IsClosed());
  EXPECT_EQ(Events().size(), 21u);
  recorder.Clear();
  second->fldTitle()->Text(QStringLiteral("Back?"));
  second->btnOK()->Press();
  EXPECT_TRUE(second->IsClosed());
  EXPECT_EQ(Events().size(), 21u);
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
  EXPECT_EQ(e->StartDate()->SQLDateTime(),
            QStringLiteral("2022-04-28 %1:%2:00").arg(c.hour, 2, 10, QLatin1Char('0')).arg(c.minute, 2, 10,
                                                                                            QLatin1Char('0')))
      << shown.toStdString();
}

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

}  // namespace
