// The scripts the calendar sends, as text, without a page (a recorder takes
// them): the ready sequence and its delayed refresh, the header, options
// and restrictions, and the calendar's iteration.

#include "framework/core/Exceptions.h"
#include "framework/core/Timer.h"
#include "tests/support/FakeClock.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"
#include "webcontrols/calendar/KestovaCalendarPage.h"

#include <functional>
#include <gtest/gtest.h>

using calendartest::at;
using calendartest::Recorded;
using calendartest::TestCalendar;
using Views = KestovaCalendar::Views;

namespace {

// Builds the exact text UpdateHeader is expected to send, so the ready, header and setter tests
// compare against one wrapper. The argument goes in as raw JavaScript, which lets a case pass the
// bare word false where there is no header object.
QString header(const char* json) {
  return QStringLiteral("(function() {  var options = %1;  $('#inner').fullCalendar('option', 'header', options);})();")
      .arg(QLatin1String(json));
}

// The week number scripts for a calendar at its defaults, in the order they are sent. The ready
// test takes only the second and third from here, because it has turned week numbers on and so
// expects true in the first.
const QString kWeekNumbers[] = {
    QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbers', false);"),
    QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbersWithinDays', false);"),
    QStringLiteral("$('#inner').fullCalendar('option', 'weekNumberCalculation', 'local');"),
};

// ---- Construction and the ready sequence

TEST(CalendarControl, StartsWithItsDefaults) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  EXPECT_TRUE(c.events_.empty());
  // The last index is one below the number of events, so an empty calendar gives -1, the same
  // value the iteration cursor rests at.
  EXPECT_EQ(c.LastIndex(), -1);
  EXPECT_TRUE(c.viewButtons_.empty());
  EXPECT_TRUE(c.Languages.isEmpty());
  EXPECT_EQ(c.View(), Views::Month);
  EXPECT_EQ(c.Language(), QStringLiteral("en"));
  EXPECT_EQ(c.TimeFormat(), QStringLiteral("h(:mm)"));
  EXPECT_EQ(c.TextSize(), 12);
  EXPECT_EQ(c.BackgroundColor(), fw::Color::RGB(255, 255, 255));
  // The page counts weekdays from Sunday as 0, so the default week starts on Sunday.
  EXPECT_EQ(c.FirstDayOfWeek(), 0);
  EXPECT_TRUE(c.Enabled());
  EXPECT_FALSE(c.CustomTheme());
  EXPECT_TRUE(c.RestrictEventDisplay());
  EXPECT_TRUE(c.RestrictSelection());
  EXPECT_FALSE(c.RestrictView());
  EXPECT_FALSE(c.Restriction());
  EXPECT_EQ(c.WeekNumberLocation(), KestovaCalendar::WeekNumberLocations::Column);
  EXPECT_EQ(c.WeekNumberType(), KestovaCalendar::WeekNumberTypes::Local);
  EXPECT_EQ(kestova::calendar::PageBody(),
            QStringLiteral("<div id='inner' style='width:100%;height:100%;overflow:hidden' class='card'></div>"));
  EXPECT_TRUE(r.Take().isEmpty());  // the constructor sends nothing
}

TEST(CalendarControl, PageHeadCarriesItsSheetsAndLibrariesInOrder) {
  // Both palettes must give the same order; only the marker of the theme sheet differs between
  // them.
  for (const bool dark : {false, true}) {
    const QString head = kestova::calendar::PageHead(dark);
    const QStringList inOrder = {
        QStringLiteral("<style id='theme'>"),
        dark ? QStringLiteral("#191d21") : QStringLiteral("Bootstrap v4.5.0"),
        QStringLiteral("FullCalendar v3.10.2"),  // its sheet
        QStringLiteral("#inner {padding: 0.25em}"),
        QStringLiteral("<style id='calendartheme'>"),
        QStringLiteral("jQuery UI - v1.12.1"),  // the sheet's banner
        QStringLiteral("Font Awesome Free 5.15.1"),
        QStringLiteral(".popover-body {white-space:pre-wrap}"),
        QStringLiteral("//! version : 2.17.1"),
        QStringLiteral("jQuery v2.1.1"),
        QStringLiteral("jQuery UI - v1.12.1"),
        QStringLiteral("Federico Zivolo"),  // Popper
        QStringLiteral("Bootstrap v4.0.0"),
        QStringLiteral("FullCalendar v3.10.2"),
        QStringLiteral("locale(\"zh-tw\""),      // the locale bundle
        QStringLiteral("FullCalendar v3.10.2"),  // the Google Calendar plug-in
        QStringLiteral("jQuery Simulate"),
    };
    qsizetype from = 0;
    for (const QString& piece : inOrder) {
      // Each search starts behind the previous find. Some banners occur more than once
      // (FullCalendar's stands in its sheet, its library and its plug-in), and a search from the
      // top would let the first one satisfy all three and prove nothing about the order.
      const qsizetype at = head.indexOf(piece, from);
      ASSERT_GE(at, 0) << piece.toStdString() << (dark ? " (dark)" : " (light)");
      from = at + piece.size();
    }
    // The count is exact because HTML ends a script block at the first closing tag it meets: one
    // more inside a library's text would cut that library short and spill the rest into the page.
    EXPECT_EQ(head.count(QStringLiteral("</script>")), 8);
    // The banners alone would pass the search above; the size shows that the libraries' text is in
    // the head as well.
    EXPECT_GT(head.size(), 1'000'000);
  }
}

TEST(CalendarControl, ReadySequenceBatchesBufferedScriptsThenHeaderAndWeekNumbersThenRefreshesOnce) {
  // Declared before the recorder, so the fake time is in place when the calendar sets its timer
  // and is still there when the calendar is destroyed.
  kestova::test::FakeClockScope clock;
  Recorded r(true);
  TestCalendar& c = *r.calendar;
  int uiReady = 0;
  c.UIReady = [&] { ++uiReady; };
  c.resize();  // before ready: nothing, not even buffered
  // Unlike the resize, these two setters are buffered until the page is ready. They come out later
  // as the first batch, in the order they were called.
  c.TextSize(14);
  c.ShowWeekNumbers(true);
  EXPECT_TRUE(r.Take().isEmpty());

  c.reportReady();
  EXPECT_EQ(uiReady, 1);
  // The buffered scripts as one batch, then ControlReady's as another: the
  // page draws once for each, not once per option.
  const QStringList sent = r.Take();
  // In order: the framework with the focus script, the buffered setters, the header with the week
  // numbers, and the loader's removal. The check must be an ASSERT, since the lines below index
  // into the list.
  ASSERT_EQ(sent.size(), 4) << sent.join(QStringLiteral("\n")).toStdString();
  EXPECT_TRUE(sent[0].contains(QStringLiteral("$('#inner').fullCalendar({")));  // focus and framework scripts
  EXPECT_EQ(calendartest::BatchScripts(sent[1]),
            (QStringList{QStringLiteral("$('body').css('font-size', '14px');"),
                         QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbers', true);")}));
  // Week numbers are sent a second time although the buffered batch already held them: this batch
  // is built from the calendar's current state, not from what was set before ready.
  EXPECT_EQ(calendartest::BatchScripts(sent[2]),
            (QStringList{header(R"({"left":"prevYear,nextYear today","center":"prev title next","right":""})"),
                         QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbers', true);"), kWeekNumbers[1],
                         kWeekNumbers[2]}));
  // The loader goes last, after both batches, so it still covers the page while the options are
  // applied.
  EXPECT_EQ(sent[3], QStringLiteral("$('#loader').css('display','none');"));

  // One millisecond short of the delay nothing may come; the next step reaches 1000 and fires it.
  // Together they pin the delay to exactly a second.
  clock.Advance(999);
  EXPECT_TRUE(r.Take().isEmpty());
  clock.Advance(1);
  const QStringList refresh = r.Take();
  ASSERT_EQ(refresh.size(), 1);
  // The refresh repeats the week number options only. The header is not sent again.
  EXPECT_EQ(calendartest::BatchScripts(refresh[0]),
            (QStringList{QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbers', true);"), kWeekNumbers[1],
                         kWeekNumbers[2]}));
  clock.Advance(5000);
  EXPECT_TRUE(r.Take().isEmpty());  // once only

  // The same call that was dropped before ready now sends its script at once and unbatched.
  c.resize();
  EXPECT_EQ(r.Take(), QStringList{QStringLiteral("$('#inner').fullCalendar('option', 'height', 'parent');")});
}

TEST(CalendarControl, ClosingWithinTheSecondCancelsTheWeekNumberRefresh) {
  kestova::test::FakeClockScope clock;
  Recorded r(true);
  TestCalendar& c = *r.calendar;
  int closing = 0;
  c.Closing = [&] { ++closing; };
  c.reportReady();
  // Empties the recorder of the ready sequence, so that the last check sees only what the timer
  // would have sent.
  r.Take();
  clock.Advance(500);
  c.Close();
  EXPECT_EQ(closing, 1);
  // The pending call is looked up by the calendar's QObject address and the method's name, so this
  // shows the timer entry itself is gone, not merely that its script was held back.
  EXPECT_EQ(fw::Timer::PendingCallCount(static_cast<const QObject*>(&c), "updateWeekNumbers"), 0);
  // Takes the clock to 1500 ms after ready, well past the 1000 at which the refresh was due.
  clock.Advance(1000);
  EXPECT_TRUE(r.Take().isEmpty());
}

TEST(CalendarControl, ADroppedFileChangesNothingAndTellsNobody) {
  // The handler is set and the page made ready first, so that silence afterwards means the drop
  // was ignored and not that nobody was listening or that scripts were still being buffered.
  Recorded r(true);
  TestCalendar& c = *r.calendar;
  int dropped = 0;
  c.FileDropped = [&](const QString&) { ++dropped; };
  c.reportReady();
  r.Take();
  EXPECT_TRUE(c.askCancelLoad(QStringLiteral("file:///tmp/dropped.ics")));  // the navigation is cancelled
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(r.Take().isEmpty());
}

// ---- Iteration

TEST(CalendarIteration, OverNoEventsEndsAtOnceAtMinusOne) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  int seen = 0;
  for (const auto& e : c) {
    (void)e;
    ++seen;
  }
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(c.iterationIndex_, -1);
  // The cursor belongs to the calendar, not to the iterator object: this call and the next line
  // fetch the iterator anew and still work on the same position.
  EXPECT_FALSE(c.Iterator().MoveNext());
  // Value throws before the first event but gives Nil past the last, so the throw shows that the
  // failed MoveNext left the cursor at -1 and not at 0.
  EXPECT_THROW(c.Iterator().Value(), fw::OutOfBoundsException);  // the cursor is back before the first
}

// The cursor outlives the loop. With a, b and c it goes from -1 to 0 and 1, and the break leaves
// it at 1; the next loop therefore begins at 2 and returns only c. Running off the end puts it
// back to -1, so the third loop sees all three. Code that leaves a loop early must expect the next
// one to go on from there.
TEST(CalendarIteration, ALoopLeftEarlyResumesAfterTheLastEventReturned) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  for (const char* title : {"a", "b", "c"})
    c.events_.push_back(fw::New<KestovaCalendarEvent>(title, at(2024, 1, 1), nullptr));
  EXPECT_THROW(c.Iterator().Value(), fw::OutOfBoundsException);  // before the first MoveNext

  QStringList first;
  for (const auto& e : c) {
    first << e->Title();
    if (first.size() == 2) break;
  }
  EXPECT_EQ(first, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(c.iterationIndex_, 1);
  QStringList rest;
  for (const auto& e : c) rest << e->Title();
  EXPECT_EQ(rest, QStringList{QStringLiteral("c")});
  EXPECT_EQ(c.iterationIndex_, -1);
  QStringList again;
  for (const auto& e : c) again << e->Title();
  EXPECT_EQ(again.size(), 3);
  // Past the last event (without the loop's reset) Value gives Nil.
  c.iterationIndex_ = 3;
  EXPECT_FALSE(c.Iterator().Value());
}

// ---- Header

struct HeaderCase {
  const char* name;
  // The test passes these to the setters in this order. The year buttons go to the left, followed
  // by today, which navAtToday turns into prev,today,next. The title stands in the centre, and nav
  // puts prev and next around it.
  bool year, today, navAtToday, title, nav;
  // Become the right-hand buttons in the order given; a view listed twice gives two buttons.
  std::vector<Views> views;
  const char* json;  // "false" when there is no object
};

class CalendarHeader : public ::testing::TestWithParam<HeaderCase> {};

// The setters run before the page is ready and their output is thrown away, so the one script
// compared is what UpdateHeader makes of the final state.
TEST_P(CalendarHeader, IsBuiltFromTheButtonsAndViews) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  const HeaderCase& p = GetParam();
  c.ShowYearButtons(p.year);
  c.ShowTodayButton(p.today);
  c.ShowNavButtonsAtToday(p.navAtToday);
  c.ShowTitle(p.title);
  c.ShowNavButtons(p.nav);
  // Written straight into the field, which sends nothing; the explicit UpdateHeader below is what
  // carries it to the page.
  c.viewButtons_ = p.views;
  r.Ready();
  r.Take();
  c.UpdateHeader();
  EXPECT_EQ(r.Take(), QStringList{header(p.json)});
}

// Two options depend on another. The nav buttons appear only beside a title, so NothingAtAll
// leaves nav on and still has no button to show, and the header is sent as false. In the same way
// navAtToday has no effect without today, as NavAtTodayWithoutToday shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarHeader,
    ::testing::Values(
        HeaderCase{"Defaults",
                   true,
                   true,
                   false,
                   true,
                   true,
                   {},
                   R"({"left":"prevYear,nextYear today","center":"prev title next","right":""})"},
        HeaderCase{"NothingAtAll", false, false, false, false, true, {}, "false"},
        HeaderCase{"TitleOffNavOn",
                   true,
                   true,
                   false,
                   false,
                   true,
                   {},
                   R"({"left":"prevYear,nextYear today","center":"","right":""})"},
        HeaderCase{"TitleOnly",
                   true,
                   true,
                   false,
                   true,
                   false,
                   {},
                   R"({"left":"prevYear,nextYear today","center":"title","right":""})"},
        HeaderCase{"NavAtTodayWithoutToday",
                   true,
                   false,
                   true,
                   true,
                   true,
                   {},
                   R"({"left":"prevYear,nextYear","center":"prev title next","right":""})"},
        HeaderCase{"NavAtTodayNoYears",
                   false,
                   true,
                   true,
                   true,
                   false,
                   {},
                   R"({"left":"prev,today,next","center":"title","right":""})"},
        HeaderCase{"BothNavOptions",
                   true,
                   true,
                   true,
                   true,
                   true,
                   {},
                   R"({"left":"prevYear,nextYear prev,today,next","center":"prev title next","right":""})"},
        HeaderCase{"TodayOnly", false, true, false, false, false, {}, R"({"left":"today","center":"","right":""})"},
        HeaderCase{"ViewButtons",
                   false,
                   false,
                   false,
                   false,
                   false,
                   {Views::WeekAgenda, Views::Month},
                   R"({"left":"","center":"","right":"agendaWeek,month"})"},
        HeaderCase{"RepeatedView",
                   false,
                   false,
                   false,
                   false,
                   false,
                   {Views::DayList, Views::DayList, Views::YearList},
                   R"({"left":"","center":"","right":"listDay,listDay,listYear"})"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// Each call passes the value already held, and five calls still give five identical scripts. The
// setters neither compare with the old value nor gather their sends once the page is ready.
TEST(CalendarHeaderSetters, ResendTheHeaderAlsoForTheCurrentValue) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  r.Ready();
  r.Take();
  const QString defaults = header(R"({"left":"prevYear,nextYear today","center":"prev title next","right":""})");
  c.ShowTitle(true);
  c.ShowNavButtons(true);
  c.ShowNavButtonsAtToday(false);
  c.ShowTodayButton(true);
  c.ShowYearButtons(true);
  EXPECT_EQ(r.Take(), QStringList(5, defaults));
}

TEST(CalendarTheme, CustomThemeSwitchesTheThemeSystemAndSheetOnEveryAssignment) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  r.Ready();
  r.Take();
  c.CustomTheme(true);
  QStringList sent = r.Take();
  ASSERT_EQ(sent.size(), 2);
  // The built-in sheet in the style element named theme is emptied as the theme system changes, so
  // that its rules do not lie over the jQuery UI theme.
  EXPECT_EQ(sent[0], QStringLiteral("$('#inner').fullCalendar('option', 'theme',true);var theme = $('style#theme');"
                                    "$('#inner').fullCalendar('option', 'themeSystem', 'jquery-ui');theme.html('');"));
  // The same value again sends both scripts again: the assignment is not skipped when nothing
  // changes.
  c.CustomTheme(true);
  EXPECT_EQ(r.Take().size(), 2);
}

TEST(CalendarTheme, AnAppearanceChangeLeavesACustomThemedPageAlone) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  r.Ready();
  c.CustomTheme(true);
  r.Take();
  {
    // With a custom theme the built-in sheet is empty, and a script for the dark palette would
    // fill it again. The block ends this palette before the custom theme is switched off, so that
    // the one made below is a change of its own.
    calendartest::TestPalette dark(true);
    EXPECT_TRUE(r.Take().isEmpty());
  }
  c.CustomTheme(false);
  r.Take();
  calendartest::TestPalette dark(true);
  const QStringList sent = r.Take();
  ASSERT_EQ(sent.size(), 1);
  // Without a custom theme, a change of appearance replaces the text of the same style element in
  // one script, with no reload of the page.
  EXPECT_TRUE(sent[0].startsWith(QStringLiteral("var theme = $('style#theme').html('")));
  // A rule of the dark sheet, which tells it from the light one.
  EXPECT_TRUE(sent[0].contains(QStringLiteral(".fc-week-number {background: rgba(255, 255, 255, 0.2)")));
}

// ---- Options

struct OptionCase {
  const char* name;
  // Run on a calendar that is ready and whose earlier scripts have been taken, so what it sends
  // reaches the recorder directly.
  std::function<void(KestovaCalendar&)> set;
  // The whole of what the setter sends, in order; an empty list means it must send nothing.
  QStringList scripts;
  // Reads the value back through the getter, apart from the script, because the two may differ: a
  // first day of 7 is kept as 7 but sent as null.
  std::function<bool(const KestovaCalendar&)> stored;
};

class CalendarOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CalendarOptions, SendTheirScriptAndStoreTheValue) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  r.Ready();
  r.Take();
  GetParam().set(c);
  EXPECT_EQ(r.Take(), GetParam().scripts);
  EXPECT_TRUE(GetParam().stored(c));
}

// Takes a day number, or the word null for a value outside the week.
const QString kFirstDay = QStringLiteral("$('#inner').fullCalendar('option', 'firstDay', %1);");

// Values out of range are stored as given while the page gets a fallback: first day 7 or -1
// becomes null, an empty language becomes en, view 12 an empty name, week number location 2 false
// and type 2 local. Setting the view already held sends nothing, unlike the header setters. Quotes
// and backslashes are escaped for the script: x'y arrives as x\'y, and the time format goes as
// JSON, where the backslash is doubled.
INSTANTIATE_TEST_SUITE_P(
    Table, CalendarOptions,
    ::testing::Values(
        OptionCase{"FirstDayMonday",
                   [](KestovaCalendar& c) { c.FirstDayOfWeek(1); },
                   {kFirstDay.arg(1)},
                   [](const KestovaCalendar& c) { return c.FirstDayOfWeek() == 1; }},
        OptionCase{"FirstDaySeven",
                   [](KestovaCalendar& c) { c.FirstDayOfWeek(7); },
                   {kFirstDay.arg(QStringLiteral("null"))},
                   [](const KestovaCalendar& c) { return c.FirstDayOfWeek() == 7; }},
        OptionCase{"FirstDayMinusOne",
                   [](KestovaCalendar& c) { c.FirstDayOfWeek(-1); },
                   {kFirstDay.arg(QStringLiteral("null"))},
                   [](const KestovaCalendar& c) { return c.FirstDayOfWeek() == -1; }},
        OptionCase{"LanguageEmpty",
                   [](KestovaCalendar& c) { c.Language(QString()); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'locale', 'en');")},
                   [](const KestovaCalendar& c) { return c.Language().isEmpty(); }},
        OptionCase{"LanguageGerman",
                   [](KestovaCalendar& c) { c.Language(QStringLiteral("de")); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'locale', 'de');")},
                   [](const KestovaCalendar& c) { return c.Language() == QStringLiteral("de"); }},
        OptionCase{"LanguageQuote",
                   [](KestovaCalendar& c) { c.Language(QStringLiteral("x'y")); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'locale', 'x\\'y');")},
                   [](const KestovaCalendar& c) { return c.Language() == QStringLiteral("x'y"); }},
        OptionCase{"ViewUnchanged",
                   [](KestovaCalendar& c) { c.View(Views::Month); },
                   {},
                   [](const KestovaCalendar& c) { return c.View() == Views::Month; }},
        OptionCase{"ViewWeekAgenda",
                   [](KestovaCalendar& c) { c.View(Views::WeekAgenda); },
                   {QStringLiteral("$('#inner').fullCalendar('changeView','agendaWeek');")},
                   [](const KestovaCalendar& c) { return c.View() == Views::WeekAgenda; }},
        OptionCase{"ViewOutOfRange",
                   [](KestovaCalendar& c) { c.View(Views(12)); },
                   {QStringLiteral("$('#inner').fullCalendar('changeView','');")},
                   [](const KestovaCalendar& c) { return c.View() == Views(12); }},
        OptionCase{"WeekNumberLocationTwo",
                   [](KestovaCalendar& c) { c.WeekNumberLocation(KestovaCalendar::WeekNumberLocations(2)); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbersWithinDays', false);")},
                   [](const KestovaCalendar& c) { return int64_t(c.WeekNumberLocation()) == 2; }},
        OptionCase{"WeekNumbersWithinDays",
                   [](KestovaCalendar& c) { c.WeekNumberLocation(KestovaCalendar::WeekNumberLocations::WithinDays); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'weekNumbersWithinDays', true);")},
                   [](const KestovaCalendar&) { return true; }},
        OptionCase{"WeekNumberTypeTwo",
                   [](KestovaCalendar& c) { c.WeekNumberType(KestovaCalendar::WeekNumberTypes(2)); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'weekNumberCalculation', 'local');")},
                   [](const KestovaCalendar& c) { return int64_t(c.WeekNumberType()) == 2; }},
        OptionCase{"WeekNumberTypeISO",
                   [](KestovaCalendar& c) { c.WeekNumberType(KestovaCalendar::WeekNumberTypes::ISO); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'weekNumberCalculation', 'ISO');")},
                   [](const KestovaCalendar&) { return true; }},
        OptionCase{"Disabled",
                   [](KestovaCalendar& c) { c.Enabled(false); },
                   {QStringLiteral("$('body').css('pointer-events', 'none');")},
                   [](const KestovaCalendar& c) { return !c.Enabled(); }},
        OptionCase{"Enabled",
                   [](KestovaCalendar& c) { c.Enabled(true); },
                   {QStringLiteral("$('body').css('pointer-events', 'auto');")},
                   [](const KestovaCalendar& c) { return c.Enabled(); }},
        OptionCase{"TextSize",
                   [](KestovaCalendar& c) { c.TextSize(14); },
                   {QStringLiteral("$('body').css('font-size', '14px');")},
                   [](const KestovaCalendar& c) { return c.TextSize() == 14; }},
        OptionCase{"TimeFormatQuotes",
                   [](KestovaCalendar& c) { c.TimeFormat(QStringLiteral("H'h'\\mm")); },
                   {QStringLiteral("var options = {\"timeFormat\":\"H'h'\\\\mm\"};console.log(options.timeFormat);"
                                   "$('#inner').fullCalendar('option', 'timeFormat', options.timeFormat);")},
                   [](const KestovaCalendar& c) { return c.TimeFormat() == QStringLiteral("H'h'\\mm"); }},
        OptionCase{"Background",
                   [](KestovaCalendar& c) { c.BackgroundColor(fw::Color::RGB(58, 135, 173, 255)); },
                   {QStringLiteral("$('body').css('background-color', 'rgba(58,135,173,0.00)');")},
                   [](const KestovaCalendar& c) { return c.BackgroundColor() == fw::Color::RGB(58, 135, 173, 255); }},
        OptionCase{"AllDaySlot",
                   [](KestovaCalendar& c) { c.ShowAllDaySlot(false); },
                   {QStringLiteral("$('#inner').fullCalendar('option', 'allDaySlot',false);")},
                   [](const KestovaCalendar& c) { return !c.ShowAllDaySlot(); }},
        OptionCase{"Tooltips",
                   [](KestovaCalendar& c) { c.ShowEventTooltips(false); },
                   {QStringLiteral("window.tooltips = false;")},
                   [](const KestovaCalendar& c) { return !c.ShowEventTooltips(); }},
        OptionCase{"ViewRange",
                   [](KestovaCalendar& c) {
                     // The range is only stored: neither setter sends a script, so assigning it
                     // does not move the page.
                     c.ViewStart(at(2024, 1, 1));
                     c.ViewEnd(at(2024, 2, 1));
                   },
                   {},
                   [](const KestovaCalendar& c) { return c.ViewStart() && c.ViewEnd(); }}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(CalendarTextForms, ColoursDatesAndTimes) {
  EXPECT_EQ(KestovaCalendar::ColorToString(fw::Color::RGB(58, 135, 173)), QStringLiteral("rgba(58,135,173,1.00)"));
  // The fourth colour value counts transparency, the reverse of CSS alpha, and is turned over: 128
  // gives 1 - 128/255, about 0.50. The default of 0 gives 1.00 above, and 255 gives 0.00 in the
  // Background case.
  EXPECT_EQ(KestovaCalendar::ColorToString(fw::Color::RGB(0, 0, 0, 128)), QStringLiteral("rgba(0,0,0,0.50)"));
  EXPECT_EQ(KestovaCalendar::DateToString(at(2024, 3, 5, 9, 7), true), QStringLiteral("2024-03-05T09:07:00"));
  EXPECT_EQ(KestovaCalendar::DateToString(at(2024, 3, 5, 9, 7), false), QStringLiteral("2024-03-05"));
  EXPECT_EQ(KestovaCalendar::DateToString(nullptr, true), QString());
  EXPECT_EQ(KestovaCalendar::DateToTime24(at(2024, 3, 5, 9, 30), QStringLiteral("x")), QStringLiteral("09:30"));
  // A null date gives the second argument back unchanged; with a date, as in the line before, that
  // argument is not used.
  EXPECT_EQ(KestovaCalendar::DateToTime24(nullptr, QStringLiteral("23:59")), QStringLiteral("23:59"));
  // View names must survive the round trip for the values 0 to 8, or a view reported by the page
  // would be taken for another one.
  for (int v = 0; v <= 8; ++v) EXPECT_EQ(KestovaCalendar::GetView(KestovaCalendar::GetViewString(Views(v))), Views(v));
  // A name the calendar does not know falls back to the month view rather than failing.
  EXPECT_EQ(KestovaCalendar::GetView(QStringLiteral("timelineDay")), Views::Month);
}

// ---- Restrictions

fw::Ref<KestovaCalendarRestriction> weekdays(int fromHour, int toHour) {
  // Only the time of day of the two dates reaches the options, so their day does not matter:
  // weekdays(8, 17) gives 08:00 to 17:00. The list is Monday to Friday, counted from Sunday as 0.
  return fw::New<KestovaCalendarRestriction>(at(2024, 1, 1, fromHour), at(2024, 1, 1, toHour),
                                             std::vector<int64_t>{1, 2, 3, 4, 5});
}

struct RestrictionCase {
  const char* name;
  std::function<void(KestovaCalendar&)> set;
  // Compared as text, so the order of the keys counts as well as their values.
  const char* json;
};

class CalendarRestrictions : public ::testing::TestWithParam<RestrictionCase> {};

// No page is made ready here: the options object is built from the calendar's own state and can be
// read at any time.
TEST_P(CalendarRestrictions, GiveTheOptionsObject) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  GetParam().set(c);
  EXPECT_EQ(c.RestrictionOptions()->ToString(), QLatin1String(GetParam().json));
}

// The hidden days are there in each case, even when empty, and are not checked against the week: 9
// stays in the list. A rule adds the time limits. The business hours and the two constraints that
// refer to them need RestrictView as well; without it they are left out although both constraint
// flags are on by default.
INSTANTIATE_TEST_SUITE_P(
    Table, CalendarRestrictions,
    ::testing::Values(
        RestrictionCase{"Nothing", [](KestovaCalendar&) {}, R"({"hiddenDays":[]})"},
        RestrictionCase{"HiddenDays", [](KestovaCalendar& c) { c.HideDaysOfWeek(0, 6, 9); },
                        R"({"hiddenDays":[0,6,9]})"},
        RestrictionCase{
            "RuleWithRestrictView",
            [](KestovaCalendar& c) {
              c.Restriction(weekdays(8, 17));
              c.RestrictView(true);
              // With both limits set, their times replace the defaults; the rule's own hours,
              // 08:00 to 17:00, stay separate under businessHours.
              c.TimeMinimum(at(2024, 1, 1, 7, 30));
              c.TimeMaximum(at(2024, 1, 1, 19));
            },
            R"({"hiddenDays":[],"eventConstraint":"businessHours","selectConstraint":"businessHours",)"
            R"("minTime":"07:30","maxTime":"19:00","businessHours":{"dow":[1,2,3,4,5],"start":"08:00","end":"17:00"}})"},
        RestrictionCase{
            "RuleWithEmptyTimeLimits",
            [](KestovaCalendar& c) {
              // No time limits are set here, so the visible day runs from 00:00 to 23:59 and is
              // not narrowed to the rule's hours.
              c.Restriction(weekdays(8, 17));
              c.RestrictView(true);
            },
            R"({"hiddenDays":[],"eventConstraint":"businessHours","selectConstraint":"businessHours",)"
            R"("minTime":"00:00","maxTime":"23:59","businessHours":{"dow":[1,2,3,4,5],"start":"08:00","end":"17:00"}})"},
        RestrictionCase{
            "RuleWithoutConstraints",
            [](KestovaCalendar& c) {
              c.Restriction(weekdays(8, 17));
              c.RestrictView(true);
              // Both flags are on by default and must be turned off to lose the constraints. The
              // business hours remain, so the page can still mark them without enforcing them.
              c.RestrictEventDisplay(false);
              c.RestrictSelection(false);
            },
            R"({"hiddenDays":[],"minTime":"00:00","maxTime":"23:59","businessHours":{"dow":[1,2,3,4,5],"start":"08:00","end":"17:00"}})"},
        RestrictionCase{"RuleWithoutRestrictView", [](KestovaCalendar& c) { c.Restriction(weekdays(8, 17)); },
                        R"({"hiddenDays":[],"minTime":"00:00","maxTime":"23:59"})"}),
    [](const ::testing::TestParamInfo<RestrictionCase>& info) { return std::string(info.param.name); });

TEST(CalendarDisabledDays, ADayDisabledTwiceIsListedTwiceAndOneEnableRemovesBoth) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  r.Ready();
  r.Take();
  // The two calls name one day at different times. The list keeps both entries, and the script
  // carries the date alone, so the same date is pushed twice.
  c.DisableDay(at(2024, 3, 5, 10));
  c.DisableDay(at(2024, 3, 5, 18));
  c.DisableDay(nullptr);  // ignored
  QStringList sent = r.Take();
  // Three calls but two sends: the null date is not only left out of the list, it causes no script
  // either.
  ASSERT_EQ(sent.size(), 2);
  // The list is rebuilt from empty on each send, so the page holds exactly the calendar's days
  // whatever it held before. The restriction options follow in the same script.
  EXPECT_EQ(sent[1],
            QStringLiteral("window.disabledDays = [];disabledDays.push('2024-03-05');disabledDays.push('2024-03-05');"
                           "var restriction = {\"hiddenDays\":[]};$('#inner').fullCalendar('option', restriction);"));
  // Matched by day and not by time: 23:00 removes the entries made at 10:00 and 18:00, both in one
  // call.
  c.EnableDay(at(2024, 3, 5, 23));
  c.EnableDay(nullptr);
  sent = r.Take();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0],
            QStringLiteral("window.disabledDays = [];"
                           "var restriction = {\"hiddenDays\":[]};$('#inner').fullCalendar('option', restriction);"));
  EXPECT_TRUE(c.disabledDays_.empty());
  c.EnableDay(at(2024, 3, 5));  // nothing to remove: the state is still sent
  EXPECT_EQ(r.Take().size(), 1);
}

struct SpanCase {
  const char* name;
  fw::Ref<fw::DateTime> start, end;
  // Copied into the calendar's list as they stand. Their time of day plays no part: an entry at
  // 23:00 still disables a span that starts at midnight of that day.
  std::vector<fw::Ref<fw::DateTime>> disabled;
  bool expected;
};

class CalendarDateIsDisabled : public ::testing::TestWithParam<SpanCase> {};

// The cases fit a walk in whole days from the start's time of day, as long as the step lies before
// the end. From Monday 10:00 the next step is Tuesday 10:00: an end at 11:00 takes Tuesday in, an
// end at 09:00 does not, and an end at midnight is exclusive. The start's day is looked at even
// when the end lies before it. The walk stops after 44 days: from 4 March it reaches 17 April but
// not the 18th.
TEST_P(CalendarDateIsDisabled, ExaminesTheDaysTheSpanTouches) {
  Recorded r;
  TestCalendar& c = *r.calendar;
  // Set directly instead of through DisableDay, so the check runs on the list alone, with no
  // scripts and no page.
  c.disabledDays_ = GetParam().disabled;
  EXPECT_EQ(c.dateIsDisabled(GetParam().start, GetParam().end), GetParam().expected);
}

// 2024-03-04 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Spans, CalendarDateIsDisabled,
    ::testing::Values(
        SpanCase{"MidnightToMidnightMondayOnly", at(2024, 3, 4), at(2024, 3, 5), {at(2024, 3, 5)}, false},
        SpanCase{"MidnightToMidnightFindsMonday", at(2024, 3, 4), at(2024, 3, 5), {at(2024, 3, 4, 23)}, true},
        SpanCase{"TenToNineMondayOnly", at(2024, 3, 4, 10), at(2024, 3, 5, 9), {at(2024, 3, 5)}, false},
        SpanCase{"TenToElevenBothDays", at(2024, 3, 4, 10), at(2024, 3, 5, 11), {at(2024, 3, 5)}, true},
        SpanCase{"FortyFourDaysOnFound", at(2024, 3, 4), at(2024, 6, 1), {at(2024, 4, 17)}, true},
        SpanCase{"FortyFiveDaysOnNot", at(2024, 3, 4), at(2024, 6, 1), {at(2024, 4, 18)}, false},
        SpanCase{"EndBeforeStartStartDay", at(2024, 3, 4, 10), at(2024, 3, 1), {at(2024, 3, 4)}, true},
        SpanCase{
            "EndBeforeStartOnlyStartDay", at(2024, 3, 4, 10), at(2024, 3, 1), {at(2024, 3, 1), at(2024, 3, 5)}, false},
        SpanCase{"NoneDisabled", at(2024, 3, 4), at(2024, 3, 10), {}, false}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

}  // namespace
