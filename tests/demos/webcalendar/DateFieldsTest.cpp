// The legacy Date's field carries, its four-digit short date read back by
// ParseDate, and the dialog's ParseTime over the time texts a user types.

#include "demos/webcalendar/wndAddEvent.h"
#include "framework/values/Date.h"
#include "tests/demos/webcalendar/CalendarTestZone.h"

#include <gtest/gtest.h>

namespace {

using calendarwindowtest::UseEnglishLocale;

class DateFields : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(calendarwindowtest::kZoneAndLocale);
    UseEnglishLocale();
  }
  void TearDown() override { fw::Locale::SetCurrent(nullptr); }
};

struct Carry {
  const char* what;
  fw::Date start;
  void (*change)(fw::Date&);
  const char* expected;
};

class DateCarries : public DateFields, public ::testing::WithParamInterface<Carry> {};

TEST_P(DateCarries, AFieldOutsideItsRangeCarriesIntoTheNextUnit) {
  fw::Date d = GetParam().start;
  GetParam().change(d);
  EXPECT_EQ(d.SQLDateTime(), QString::fromLatin1(GetParam().expected)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DateCarries,
    ::testing::Values(
        Carry{"day 32 of a 31-day month", fw::Date(2022, 5, 18, 10, 17), [](fw::Date& d) { d.Day(32); },
              "2022-06-01 10:17:00"},
        Carry{"day 32 of a 30-day month", fw::Date(2022, 4, 27, 10, 17), [](fw::Date& d) { d.Day(32); },
              "2022-05-02 10:17:00"},
        Carry{"day 32 of December", fw::Date(2022, 12, 5), [](fw::Date& d) { d.Day(32); }, "2023-01-01 00:00:00"},
        Carry{"day 0", fw::Date(2022, 3, 5), [](fw::Date& d) { d.Day(0); }, "2022-02-28 00:00:00"},
        Carry{"hour -2", fw::Date(2022, 4, 27, 10, 17), [](fw::Date& d) { d.Hour(-2); }, "2022-04-26 22:17:00"},
        Carry{"hour -3 on the 1st", fw::Date(2022, 5, 1, 10), [](fw::Date& d) { d.Hour(-3); }, "2022-04-30 21:00:00"},
        Carry{"hour 25", fw::Date(2022, 4, 27, 10, 17), [](fw::Date& d) { d.Hour(25); }, "2022-04-28 01:17:00"},
        Carry{"hour 24 on 31 December", fw::Date(2022, 12, 31), [](fw::Date& d) { d.Hour(24); }, "2023-01-01 00:00:00"},
        Carry{"minute 75", fw::Date(2022, 4, 27, 10), [](fw::Date& d) { d.Minute(75); }, "2022-04-27 11:15:00"},
        Carry{"second -1", fw::Date(2022, 4, 27), [](fw::Date& d) { d.Second(-1); }, "2022-04-26 23:59:59"},
        Carry{"month 13", fw::Date(2022, 4, 27), [](fw::Date& d) { d.Month(13); }, "2023-01-27 00:00:00"},
        Carry{"month 0", fw::Date(2022, 4, 27), [](fw::Date& d) { d.Month(0); }, "2021-12-27 00:00:00"},
        Carry{"31 January to February", fw::Date(2022, 1, 31), [](fw::Date& d) { d.Month(2); },
              "2022-03-03 00:00:00"}));

TEST_F(DateFields, TheShortDateHasAFourDigitYearAndReadsBackTheSameDay) {
  const fw::Date d(2026, 4, 27, 21, 5);
  EXPECT_EQ(d.ShortDate(), QStringLiteral("4/27/2026"));
  EXPECT_EQ(d.ShortTime().simplified(), QStringLiteral("9:05 PM"));
  fw::Ref<fw::Date> read;
  ASSERT_TRUE(fw::ParseDate(d.ShortDate(), read));
  EXPECT_EQ(read->SQLDateTime(), QStringLiteral("2026-04-27 00:00:00"));
  // A date far from the present keeps its century too.
  ASSERT_TRUE(fw::ParseDate(fw::Date(1926, 1, 2).ShortDate(), read));
  EXPECT_EQ(read->Year(), 1926);
}

TEST_F(DateFields, ParseDateReadsTheSQLFormAndRefusesTheRestLeavingTheDate) {
  fw::Ref<fw::Date> read;
  ASSERT_TRUE(fw::ParseDate(QStringLiteral("2022-05-18"), read));
  EXPECT_EQ(read->SQLDate(), QStringLiteral("2022-05-18"));
  const fw::Ref<fw::Date> before = read;
  for (const char* text : {"", "  ", "31/31/2022", "2/30/2022", "4/27/26", "tomorrow", "2022-13-01"}) {
    EXPECT_FALSE(fw::ParseDate(QString::fromLatin1(text), read)) << text;
    EXPECT_EQ(read, before) << text;
  }
}

TEST_F(DateFields, AGermanLocaleWritesAndReadsItsOwnShortDate) {
  fw::Locale::SetCurrent(fw::New<fw::Locale>(QStringLiteral("de_DE")));
  const fw::Date d(2022, 5, 18, 15, 30);
  EXPECT_EQ(d.ShortDate(), QStringLiteral("18.05.2022"));
  EXPECT_EQ(d.ShortTime(), QStringLiteral("15:30"));
  fw::Ref<fw::Date> read;
  ASSERT_TRUE(fw::ParseDate(QStringLiteral("18.05.2022"), read));
  EXPECT_EQ(read->SQLDate(), QStringLiteral("2022-05-18"));
}

struct TimeCase {
  const char* text;
  const char* expected;  // the date's fields afterwards, from 2022-04-27 08:10:20
};

class ParseTimes : public DateFields, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ParseTimes, TheTextSetsTheClockFieldsOfTheDate) {
  fw::Date d(2022, 4, 27, 8, 10, 20);
  wndAddEvent::ParseTime(QString::fromLatin1(GetParam().text), d);
  EXPECT_EQ(d.SQLDateTime(), QString::fromLatin1(GetParam().expected)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTimes,
    ::testing::Values(TimeCase{"9:30 pm", "2022-04-27 21:30:20"}, TimeCase{"12:15 am", "2022-04-27 00:15:20"},
                      TimeCase{"12:15 pm", "2022-04-27 12:15:20"}, TimeCase{"13:05 pm", "2022-04-27 13:05:20"},
                      TimeCase{"0:40 am", "2022-04-27 00:40:20"}, TimeCase{"7 pm", "2022-04-27 19:10:20"},
                      TimeCase{"9:30:45", "2022-04-27 09:30:45"}, TimeCase{"9:30:45:10", "2022-04-27 09:30:45"},
                      TimeCase{"15:30", "2022-04-27 15:30:20"}, TimeCase{"9:30 AM", "2022-04-27 09:30:20"},
                      TimeCase{"12:30 AM", "2022-04-27 00:30:20"}, TimeCase{"9:30 Pm", "2022-04-27 21:30:20"},
                      TimeCase{"12:30 A.M.", "2022-04-27 00:30:20"}, TimeCase{"9:30 P.M.", "2022-04-27 21:30:20"},
                      TimeCase{"9:30 p", "2022-04-27 09:30:20"}, TimeCase{"9:30 pm.", "2022-04-27 09:30:20"},
                      TimeCase{"9:30  pm", "2022-04-27 09:30:20"}, TimeCase{"25:00", "2022-04-28 01:00:20"}));

// Every locale Qt holds: the short date and time the dialog's fields show
// read back as the same day, and the same hour and minute (midnight's and
// noon's hours, a day and a month that could swap).
TEST_F(DateFields, EveryLocalesShortDateAndTimeReadBack) {
  QStringList wrong;
  int locales = 0;
  for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (l.language() == QLocale::C) continue;
    QStringList parts{QLocale::languageToCode(l.language())};
    if (l.script() != QLocale::AnyScript) parts << QLocale::scriptToCode(l.script());
    if (l.territory() != QLocale::AnyTerritory) parts << QLocale::territoryToCode(l.territory());
    const QString id = parts.join(QLatin1Char('_'));
    fw::Locale::SetCurrent(fw::New<fw::Locale>(id));
    ++locales;
    for (const fw::Date& d :
         {fw::Date(2027, 1, 21, 0, 5), fw::Date(2027, 12, 3, 12, 30), fw::Date(1999, 3, 9, 21, 30)}) {
      fw::Ref<fw::Date> day;
      if (!fw::ParseDate(d.ShortDate(), day) || day->SQLDate() != d.SQLDate())
        wrong << id + QStringLiteral(": ") + d.ShortDate();
      fw::Date time(2022, 4, 27, 8, 10, 20);
      if (!wndAddEvent::ParseTime(d.ShortTime(), time) || time.Hour() != d.Hour() || time.Minute() != d.Minute())
        wrong << id + QStringLiteral(": ") + d.ShortTime();
    }
  }
  EXPECT_GT(locales, 300);
  EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " unread: " << wrong.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(DateFields, ParseTimeReportsWhetherTheHourWasAWholeNumber) {
  fw::Date d(2022, 4, 27, 8, 10, 20);
  EXPECT_TRUE(wndAddEvent::ParseTime(QStringLiteral("7 pm"), d));
  EXPECT_FALSE(wndAddEvent::ParseTime(QString(), d));
  EXPECT_FALSE(wndAddEvent::ParseTime(QStringLiteral("noon"), d));
  EXPECT_EQ(d.SQLDate(), QStringLiteral("2022-04-27"));
}

}  // namespace
