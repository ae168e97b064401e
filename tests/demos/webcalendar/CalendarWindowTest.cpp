// The calendar window opened from its card: its frame and resize rules, the
// settings bar at rest, the calendar's set-up on two clock days, the event
// log and its painter, the settings handlers (theme, holiday feed, "Add
// 1000"), and the drag source with its drop message.

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/values/Date.h"
#include "tests/demos/webcalendar/CalendarWindowSupport.h"

#include <QSet>

using calendarwindowtest::BerlinNanoseconds;
using calendarwindowtest::CalendarWindow;
using calendarwindowtest::Peek;
using demotest::RowsAsText;
using Views = KestovaCalendar::Views;

namespace {

QString rect(const fw::DesktopUIControl* c) {
  return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

// ---- Frame ----------------------------------------------------------------------------

TEST_F(CalendarWindow, TheFrameTakesTheProductsNameAndTheDesignedPlaces) {
  EXPECT_EQ(w->Title(), QStringLiteral("Calendar"));
  const int header = w->Height() - wndCalendar::kDesignHeight;
  EXPECT_GT(header, 0);
  EXPECT_EQ(w->Width(), 1080);
  EXPECT_EQ(w->MinimumWidth(), 64);
  EXPECT_EQ(w->MinimumHeight(), 64);
  EXPECT_TRUE(w->Resizeable());
  const std::pair<const char*, QString> places[] = {{"kcMain", QStringLiteral("0,%1 780x350").arg(56 + header)},
                                                    {"ListBox1", QStringLiteral("780,%1 300x350").arg(56 + header)},
                                                    {"lbEvents", QStringLiteral("0,%1 1080x110").arg(406 + header)},
                                                    {"pmLang", QStringLiteral("20,%1 114x22").arg(20 + header)},
                                                    {"pmFirstDay", QStringLiteral("278,%1 130x20").arg(22 + header)},
                                                    {"btnAdd", QStringLiteral("754,%1 112x22").arg(19 + header)},
                                                    {"lblLoader", QStringLiteral("878,%1 182x20").arg(header)}};
  for (const auto& [name, expected] : places)
    EXPECT_EQ(rect(demotest::ControlOf<fw::DesktopUIControl>(w, QString::fromLatin1(name))), expected) << name;
  EXPECT_TRUE(w->lblLoader1()->Bold());
  EXPECT_EQ(w->lblLoader3()->Text(), QStringLiteral("First Day"));
}

TEST_F(CalendarWindow, ResizingStretchesTheCalendarAndKeepsTheListAndLogSizes) {
  const int header = w->Height() - wndCalendar::kDesignHeight;
  w->Width(1280);
  w->Height(w->Height() + 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(rect(cal), QStringLiteral("0,%1 980x450").arg(56 + header));
  EXPECT_EQ(rect(w->ListBox1()), QStringLiteral("980,%1 300x450").arg(56 + header));
  EXPECT_EQ(rect(w->lbEvents()), QStringLiteral("0,%1 1280x110").arg(506 + header));
  EXPECT_EQ(w->pmView()->Left(), 146);
  EXPECT_EQ(w->chkTheme()->Left(), 620);
  EXPECT_EQ(w->btnLoaderHide()->Left(), 1170);
  w->Width(10);
  w->Height(10);
  QCoreApplication::processEvents();
  EXPECT_GE(w->Width(), 64);
  EXPECT_GE(w->Height(), 64);
}

TEST_F(CalendarWindow, TheMenusRestAtTheirDesignRowsWithNothingLoggedOrSent) {
  EXPECT_EQ(w->pmView()->SelectedRowValue(), QStringLiteral("Month"));
  EXPECT_EQ(w->pmView()->RowCount(), 9);
  EXPECT_EQ(w->pmFirstDay()->SelectedRowValue(), QStringLiteral("Sunday"));
  EXPECT_EQ(cal->View(), Views::Month);
  EXPECT_EQ(cal->FirstDayOfWeek(), 0);
  EXPECT_EQ(w->pmLang()->RowCount(), 0);
  EXPECT_EQ(w->pmLang()->SelectedRowIndex(), -1);
  // The log's one design line shows as a row.
  EXPECT_EQ(RowsAsText(*w->lbEvents()), QStringList{QStringLiteral("Event\tInfo")});
  EXPECT_EQ(w->ListBox1()->HeaderAt(0), QStringLiteral("Drag Row to the Calendar"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CalendarWindow, TheLanguageMenuFillsWhenTheCalendarReportsItsLanguages) {
  cal->Languages = {QStringLiteral("af"), QStringLiteral("de"), QStringLiteral("en-gb")};
  cal->LanguagesLoaded();
  EXPECT_EQ(w->pmLang()->RowCount(), 3);
  EXPECT_EQ(w->pmLang()->SelectedRowIndex(), 0);
  EXPECT_EQ(cal->Language(), QStringLiteral("af"));
  EXPECT_EQ(RowsAsText(*w->lbEvents()).first(), QStringLiteral("LanguagesLoaded\t3 languages"));
  w->pmLang()->SelectedRowIndex(1);
  EXPECT_EQ(cal->Language(), QStringLiteral("de"));
  // Reported again, the menu is rebuilt, not extended.
  cal->Languages = {QStringLiteral("fr")};
  cal->LanguagesLoaded();
  EXPECT_EQ(w->pmLang()->RowCount(), 1);
  EXPECT_EQ(cal->Language(), QStringLiteral("fr"));
}

TEST_F(CalendarWindow, TheViewAndFirstDayMenusDriveTheCalendar) {
  w->pmView()->SelectedRowIndex(5);
  EXPECT_EQ(cal->View(), Views::DayAgenda);
  w->pmFirstDay()->SelectedRowIndex(6);
  EXPECT_EQ(cal->FirstDayOfWeek(), 6);
}

// ---- Set-up ------------------------------------------------------------------------------

class CalendarSetUp : public CalendarWindow, public ::testing::WithParamInterface<int> {
 protected:
  int64_t OpeningNanoseconds() const override {
    return GetParam() == 4 ? BerlinNanoseconds(2022, 4, 27, 10, 17) : BerlinNanoseconds(2022, 5, 18, 10, 17);
  }
};

TEST_P(CalendarSetUp, OpeningAddsTwentyOneSampleEventsAndADailyOne) {
  const int month = GetParam();
  const auto events = Events();
  ASSERT_EQ(events.size(), 22u);
  // Days 1 to 32 of this month at the clock's time (10:17, or 10:00 for the
  // even ones), moved by up to 12 hours either way: day 32 is the 2nd of May
  // after April, the 1st of June after May.
  const auto first = fw::New<fw::DateTime>(2022, month, 1, 10)->SubtractInterval(fw::DateInterval(0, 0, 0, 12));
  const auto last = fw::New<fw::DateTime>(2022, month, 1, 10, 17)->AddInterval(fw::DateInterval(0, 0, 31, 12));
  for (int i = 0; i <= 20; ++i) {
    const auto& e = events[size_t(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(e->Title(), QStringLiteral("Event %1").arg(i));
    EXPECT_EQ(e->Description(), e->Title());
    EXPECT_EQ(e->AllDay(), i % 10 == 0);
    EXPECT_EQ(e->StartDate()->Minute(), i % 2 == 0 ? 0 : 17);
    EXPECT_EQ(e->EndDate()->SecondsFrom1970() - e->StartDate()->SecondsFrom1970(), 3600.0);
    EXPECT_GE(*e->StartDate(), *first);
    EXPECT_LE(*e->StartDate(), *last);
    EXPECT_EQ(e->BorderColor(), KestovaColors::ComplementReadable(e->BackgroundColor()));
    EXPECT_EQ(e->TextColor(), e->BorderColor());
    EXPECT_EQ(e->RepeatFrequency(), KestovaCalendarEvent::RepeatFrequencies::None);
  }
  const auto& daily = events[21];
  EXPECT_EQ(daily->Title(), QStringLiteral("Daily Event"));
  EXPECT_EQ(daily->RepeatFrequency(), KestovaCalendarEvent::RepeatFrequencies::Daily);
  EXPECT_EQ(daily->RepeatPeriod(), 1);
  EXPECT_EQ(daily->Description(), QStringLiteral("Test\n"));
  EXPECT_EQ(daily->StartDate()->SQLDateTime(), QStringLiteral("2022-%1 10:17:00").arg(month == 4 ? "04-27" : "05-18"));
  EXPECT_EQ(daily->EndDate()->SQLDateTime(), QStringLiteral("2022-%1 11:17:00").arg(month == 4 ? "05-02" : "05-23"));
  EXPECT_TRUE(daily->CanMove());
  EXPECT_FALSE(daily->CanResize());
  EXPECT_TRUE(cal->ShowWeekNumbers());
  EXPECT_EQ(cal->WeekNumberLocation(), KestovaCalendar::WeekNumberLocations::WithinDays);
}

TEST_P(CalendarSetUp, WeekendsToThirtiethDecemberOfNextYearAndTheFixedDayAreDisabled) {
  const int month = GetParam();
  const auto days = (*cal).*Peek::DisabledDays();
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(days.front()->SQLDateTime(), QStringLiteral("2022-04-27 00:00:00"));
  QStringList expected;
  for (QDate d(2022, month, month == 4 ? 27 : 18); d < QDate(2023, 12, 31); d = d.addDays(1))
    if (d.dayOfWeek() >= 6) expected << d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 10:17:00");
  QStringList got;
  for (size_t i = 1; i < days.size(); ++i) got << days[i]->SQLDateTime();
  EXPECT_EQ(got, expected);
  EXPECT_EQ(got.last(), QStringLiteral("2023-12-30 10:17:00"));  // 31 December is a Sunday, never looked at
  const auto rule = cal->Restriction();
  ASSERT_TRUE(rule);
  EXPECT_TRUE(rule->Monday && rule->Friday && !rule->Saturday && !rule->Sunday);
}

INSTANTIATE_TEST_SUITE_P(ClockDays, CalendarSetUp, ::testing::Values(4, 5),
                         [](const auto& info) { return info.param == 4 ? "April27" : "May18"; });

TEST_F(CalendarWindow, TheHeaderHoldsTheYearAndTodayGroupsAndThreeViewButtons) {
  const auto header = Peek::Header(*cal);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Value(QStringLiteral("right")).StringValue(), QStringLiteral("month,agendaWeek,listDay"));
  EXPECT_EQ(header->Value(QStringLiteral("left")).StringValue(), QStringLiteral("prevYear,nextYear prev,today,next"));
}

// ---- Log ------------------------------------------------------------------------------------

TEST_F(CalendarWindow, ASelectedSpanIsLoggedAndOpensTheDialogFilledWithIt) {
  onModal = [](wndAddEvent& d) {
    EXPECT_EQ(d.fldStartDate()->Text(), QStringLiteral("4/28/2022"));
    EXPECT_EQ(d.fldStartTime()->Text().simplified(), QStringLiteral("9:30 AM"));
    EXPECT_EQ(d.fldEndDate()->Text(), QStringLiteral("4/28/2022"));
    EXPECT_EQ(d.fldEndTime()->Text().simplified(), QStringLiteral("11:00 AM"));
    EXPECT_FALSE(d.chkAllDay()->Value());
    d.btnCancel()->Press();
  };
  cal->Selected(fw::New<fw::DateTime>(2022, 4, 28, 9, 30), fw::New<fw::DateTime>(2022, 4, 28, 11, 0));
  EXPECT_EQ(modals.size(), 1u);
  EXPECT_EQ(RowsAsText(*w->lbEvents()).mid(0, 3),
            (QStringList{QStringLiteral("Selected\ttheView = 0"), QStringLiteral("\tend = 2022-04-28 11:00:00"),
                         QStringLiteral("\tstart = 2022-04-28 09:30:00")}));
  EXPECT_EQ(Events().size(), 22u);  // cancelled
}

TEST_F(CalendarWindow, CalendarEventsAreLoggedNewestOnTopWithTheirDetails) {
  const auto e = Events().front();
  cal->DayClick(fw::New<fw::DateTime>(2022, 4, 28), Views::Month);
  EXPECT_TRUE(modals.empty());
  cal->Deselected();
  cal->EventMouseOver(e);
  cal->EventMouseOut(e);
  cal->EventChanged(e);
  cal->ViewStart(fw::New<fw::DateTime>(2022, 3, 27));
  cal->ViewEnd(fw::New<fw::DateTime>(2022, 5, 8));
  cal->ViewChanged();
  const QStringList rows = RowsAsText(*w->lbEvents());
  EXPECT_EQ(
      rows.mid(0, 12),
      (QStringList{QStringLiteral("ViewChanged\tEndDate = 2022-05-08"), QStringLiteral("\tStartDate = 2022-03-27"),
                   QStringLiteral("\tView = 0"), QStringLiteral("EventChanged\ttarget.Title = Event 0"),
                   QStringLiteral("EventMouseOut\ttheView = 0"), QStringLiteral("\ttarget.title = Event 0"),
                   QStringLiteral("EventMouseOver\ttheView = 0"), QStringLiteral("\ttarget.Title = Event 0"),
                   QStringLiteral("Deselected\t"), QStringLiteral("DayClick\ttheView = 0"),
                   QStringLiteral("\ttheDay = 2022-04-28"), QStringLiteral("Event\tInfo")}));
}

TEST_F(CalendarWindow, EveryFilledCellGetsADarkRedTopLine) {
  cal->DayClick(fw::New<fw::DateTime>(2022, 4, 28), Views::Month);
  fw::DesktopListBox* log = w->lbEvents();
  auto topLine = [&](int64_t row, int column) {
    auto picture = fw::New<fw::Picture>(40, 10);
    fw::Graphics& g = picture->Graphics();
    EXPECT_FALSE(log->PaintCellBackground(g, row, column));
    return picture->RGBSurface()->Pixel(20, 0);
  };
  EXPECT_EQ(topLine(0, 0), fw::Color::RGB(100, 0, 0));  // "DayClick"
  EXPECT_EQ(topLine(1, 1), fw::Color::RGB(100, 0, 0));  // its first detail
  EXPECT_NE(topLine(1, 0), fw::Color::RGB(100, 0, 0));  // an empty name cell
  EXPECT_NE(topLine(7, 0), fw::Color::RGB(100, 0, 0));  // past the last row
}

// ---- Settings bar -----------------------------------------------------------------------------

TEST_F(CalendarWindow, AddThousandAddsOneThousandAndOneEvents) {
  w->ControlNamed(QStringLiteral("btnAdd"));
  static_cast<fw::DesktopButton*>(w->ControlNamed(QStringLiteral("btnAdd")))->Press();
  const auto events = Events();
  ASSERT_EQ(events.size(), 22u + 1001u);
  EXPECT_EQ(events[22]->Title(), QStringLiteral("Event 0"));
  EXPECT_EQ(events.back()->Title(), QStringLiteral("Event 1000"));
  EXPECT_FALSE(cal->LockUpdate());
}

TEST_F(CalendarWindow, TickingAndUntickingThemeLoadTheBundledSheetEachTime) {
  Record();
  w->chkTheme()->Value(true);
  EXPECT_TRUE(cal->CustomTheme());
  w->chkTheme()->Value(false);
  EXPECT_FALSE(cal->CustomTheme());
  int loads = 0;
  for (const QString& script : recorder.Texts())
    if (script.contains(QLatin1String("calendartheme"))) {
      ++loads;
      EXPECT_TRUE(script.contains(wndCalendar::ThemeAddress()));
    }
  EXPECT_EQ(loads, 2);
  // The bundled blitzer sheet, its pictures inside it.
  const QString address = wndCalendar::ThemeAddress();
  ASSERT_TRUE(address.startsWith(QLatin1String("data:text/css;base64,")));
  const QString sheet = QString::fromUtf8(QByteArray::fromBase64(address.mid(21).toLatin1()));
  EXPECT_TRUE(sheet.contains(QLatin1String("jQuery UI - v1.12.0")));
  EXPECT_TRUE(sheet.contains(QLatin1String("cc0000")));  // blitzer's red
  EXPECT_FALSE(sheet.contains(QLatin1String("url(\"images/")));
  EXPECT_TRUE(sheet.contains(QLatin1String("url(data:image/png;base64,")));
}

TEST_F(CalendarWindow, ThemeSettingWithAnHttpsAddressReplacesTheBundledSheetButPlainHttpDoesNot) {
  qputenv("KESTOVA_CALENDAR_THEME_ADDRESS", "http://example.com/t.css");
  EXPECT_TRUE(wndCalendar::ThemeAddress().startsWith(QLatin1String("data:")));
  qputenv("KESTOVA_CALENDAR_THEME_ADDRESS", "https://example.com/t.css");
  EXPECT_EQ(wndCalendar::ThemeAddress(), QStringLiteral("https://example.com/t.css"));
  qunsetenv("KESTOVA_CALENDAR_THEME_ADDRESS");
}

TEST_F(CalendarWindow, GoogleCalWithoutBothSettingsAddsNoSource) {
  Record();
  qunsetenv("KESTOVA_HOLIDAY_CALENDAR_ID");
  qputenv("KESTOVA_HOLIDAY_CALENDAR_KEY", "AIzaSyA-1234567890abcdefghijklmnopqrstu");
  w->btnGCal()->Press();
  qunsetenv("KESTOVA_HOLIDAY_CALENDAR_KEY");
  qputenv("KESTOVA_HOLIDAY_CALENDAR_ID", "en.usa#holiday@group.v.calendar.google.com");
  w->btnGCal()->Press();
  qunsetenv("KESTOVA_HOLIDAY_CALENDAR_ID");
  EXPECT_TRUE(((*cal).*Peek::Sources()).isEmpty());
  EXPECT_TRUE(recorder.Texts().isEmpty());
  EXPECT_EQ(RowsAsText(*w->lbEvents()), QStringList{QStringLiteral("Event\tInfo")});
}

TEST_F(CalendarWindow, GoogleCalHandsTheKeyToTheSourceOnlyAndLogsIt) {
  const QString key = QStringLiteral("AIzaSyA-1234567890abcdefghijklmnopqrstu");
  ASSERT_EQ(key.size(), 39);
  const QString id = QStringLiteral("en.usa#holiday@group.v.calendar.google.com");
  Record();
  qputenv("KESTOVA_HOLIDAY_CALENDAR_ID", id.toUtf8());
  qputenv("KESTOVA_HOLIDAY_CALENDAR_KEY", key.toUtf8());
  QStringList debugLines;
  cal->DebugMessage = [&](auto, const QString& m) { debugLines << m; };
  w->btnGCal()->Press();
  qunsetenv("KESTOVA_HOLIDAY_CALENDAR_ID");
  qunsetenv("KESTOVA_HOLIDAY_CALENDAR_KEY");
  EXPECT_EQ((*cal).*Peek::Sources(), QStringList{id});
  const QString scripts = recorder.Texts().join(QLatin1Char('\n'));
  EXPECT_TRUE(scripts.contains(key));
  EXPECT_TRUE(scripts.contains(QLatin1String("rgba(58,135,173,1")));
  EXPECT_FALSE(RowsAsText(*w->lbEvents()).join(QString()).contains(key));
  EXPECT_FALSE(messages.join(QString()).contains(key));
  EXPECT_FALSE(debugLines.join(QString()).contains(key));
}

// ---- Drag source ---------------------------------------------------------------------------------

TEST_F(CalendarWindow, TheDragListHoldsSomeMeetingAndEveryDragCarriesAFreshCopy) {
  fw::DesktopListBox* list = w->ListBox1();
  ASSERT_EQ(list->RowCount(), 1);
  EXPECT_EQ(list->CellTextAt(0, 0), QStringLiteral("Some Meeting"));
  const auto model = list->RowTagAt(0).As<KestovaCalendarEvent>();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->StartDate()->SQLDateTime(), QStringLiteral("2022-04-27 10:17:00"));
  EXPECT_EQ(model->EndDate()->SQLDateTime(), QStringLiteral("2022-04-28 10:17:00"));
  EXPECT_TRUE(list->MouseDown(10, 200));  // below the row too
  for (int i = 0; i < 3; ++i) {
    list->MouseDrag(12, 204);
    // The page reports a drop on a month day, then on agenda slots.
    // (the event's id, then start and end as year, month from 0, day, hour, minute, second).
    const int day = 10 + i, hour = i == 0 ? 0 : 14;
    auto drop = fw::New<fw::JSONItem>(
        QStringLiteral("[\"x\",2022,4,%1,%2,0,0,2022,4,%1,%3,0,0]").arg(day).arg(hour).arg(hour + 1));
    Peek::Message(*cal, QStringLiteral("externalDrop"), drop);
  }
  ASSERT_EQ(dragged.size(), 3);
  EXPECT_EQ(QSet<QString>(dragged.begin(), dragged.end()).size(), 3);
  const auto events = Events();
  ASSERT_EQ(events.size(), 25u);
  for (int i = 0; i < 3; ++i) {
    const auto& e = events[size_t(22 + i)];
    EXPECT_EQ(e->Title(), QStringLiteral("Some Meeting"));
    EXPECT_NE(e, model);
    EXPECT_EQ(e->EndDate()->SecondsFrom1970() - e->StartDate()->SecondsFrom1970(), 3600.0);
  }
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[0], QStringLiteral("Event Dropped\nTitle: Some Meeting\nStartDate: 2022-05-10 00:00:00\n"
                                        "EndDate: 2022-05-10 01:00:00"));
  EXPECT_EQ(messages[2], QStringLiteral("Event Dropped\nTitle: Some Meeting\nStartDate: 2022-05-12 14:00:00\n"
                                        "EndDate: 2022-05-12 15:00:00"));
  EXPECT_EQ(RowsAsText(*w->lbEvents()), QStringList{QStringLiteral("Event\tInfo")});
  EXPECT_EQ(model->Title(), QStringLiteral("Some Meeting"));
}

}  // namespace
