// The iCalendar codec alone, against RFC 5545's rules: TEXT escapes both
// ways, folding at 75 characters and unfolding, content lines with and
// without quoted parameter values, DATE and DATE-TIME values with "Z" and
// TZID, and the words and parts of a recurrence rule.

#include "foundation/icalendar/KestovaICalendar.h"
#include "tests/support/LocalZone.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace {

namespace ics = KestovaICalendar;

// Local time in Berlin's rules, set before main so that Qt reads no other
// zone; a POSIX rule needs no time-zone database.
[[maybe_unused]] const bool kBerlin = kestova::test::PinProgramZone("CET-1CEST,M3.5.0,M10.5.0/3");

// "YYYY-MM-DD HH:MM:SS" in local time, or "nil".
std::string show(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : "nil"; }

// ---- TEXT (RFC 5545 3.3.11) ----

struct TextCase {
  const char* name;
  QString plain;
  QString escaped;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class Text : public ::testing::TestWithParam<TextCase> {};

TEST_P(Text, EscapesAndReadsBack) {
  EXPECT_EQ(ics::EscapeText(GetParam().plain), GetParam().escaped);
  EXPECT_EQ(ics::UnescapeText(GetParam().escaped), QString(GetParam().plain).replace(QLatin1String("\r\n"), "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Codec, Text,
    ::testing::Values(TextCase{"plain", QStringLiteral("Lunch at noon"), QStringLiteral("Lunch at noon")},
                      TextCase{"separators", QStringLiteral("a;b,c"), QStringLiteral("a\\;b\\,c")},
                      TextCase{"backslashFirst", QStringLiteral("C:\\n"), QStringLiteral("C:\\\\n")},
                      TextCase{"lineFeed", QStringLiteral("one\ntwo"), QStringLiteral("one\\ntwo")},
                      TextCase{"crLfIsOneBreak", QStringLiteral("one\r\ntwo"), QStringLiteral("one\\ntwo")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ICalendarText, ReadsCapitalNAndKeepsWhatIsNoEscape) {
  EXPECT_EQ(ics::UnescapeText(QStringLiteral("a\\Nb")), QStringLiteral("a\nb"));
  EXPECT_EQ(ics::UnescapeText(QStringLiteral("\\x\\,")), QStringLiteral("\\x,"));
  EXPECT_EQ(ics::UnescapeText(QStringLiteral("end\\")), QStringLiteral("end\\"));
  EXPECT_EQ(ics::EscapeText(QStringLiteral("lone\rreturn")), QStringLiteral("lone\\nreturn"));
}

// ---- Folding and unfolding (3.1) ----

TEST(ICalendarLines, FoldsAt75AndUnfoldsBack) {
  // 149 characters: 75, then a blank and the other 74.
  const QString long149 = QStringLiteral("DESCRIPTION:") + QString(137, QLatin1Char('x'));
  const QString folded = ics::Fold(long149 + QStringLiteral("\r\nEND:VEVENT\r\n"));
  const QStringList lines = folded.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);  // two pieces, the short line, the empty rest
  EXPECT_EQ(lines[0].size(), 75);
  EXPECT_EQ(lines[1], QStringLiteral(" ") + QString(74, QLatin1Char('x')));
  EXPECT_EQ(lines[2], QStringLiteral("END:VEVENT"));
  EXPECT_EQ(ics::UnfoldLines(folded).first(), long149);
  // A continuation is itself held to 75, its blank included.
  EXPECT_EQ(ics::Fold(long149 + "x\r\n").split(QStringLiteral("\r\n")).at(2), QStringLiteral(" x"));
  // A line of exactly 75 stays whole; code points are counted, so a
  // character outside the basic plane is never cut in two.
  EXPECT_EQ(ics::Fold(QString(75, QLatin1Char('a')) + "\r\n"), QString(75, QLatin1Char('a')) + "\r\n");
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  const QString wide = ics::Fold(QString(74, QLatin1Char('a')) + clef + clef + "\r\n");
  EXPECT_EQ(wide, QString(74, QLatin1Char('a')) + clef + "\r\n " + clef + "\r\n");
}

TEST(ICalendarLines, EveryLineEndCountsAndTabsContinue) {
  EXPECT_EQ(ics::UnfoldLines(QStringLiteral("A:1\rB:2\nC:3\r\n\tx\r\n  y")),
            (QStringList{QStringLiteral("A:1"), QStringLiteral("B:2"), QStringLiteral("C:3x y")}));
  // A continuation with nothing before it stands alone, its blank kept.
  EXPECT_EQ(ics::UnfoldLines(QStringLiteral(" lead")), QStringList{QStringLiteral(" lead")});
}

// ---- Content lines (3.1, 3.2) ----

TEST(ICalendarLines, SplitsAtTheFirstColonOrTheFirstOutsideQuotes) {
  const QString line = QStringLiteral("DESCRIPTION;ALTREP=\"cid:part1\";LANGUAGE=en:Text: more");
  const auto quoted = ics::SplitLine(line, ics::Quoting::Quoted);
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->name, QStringLiteral("DESCRIPTION"));
  EXPECT_EQ(quoted->parameters, (QStringList{QStringLiteral("ALTREP=\"cid:part1\""), QStringLiteral("LANGUAGE=en")}));
  EXPECT_EQ(quoted->value, QStringLiteral("Text: more"));
  EXPECT_EQ(ics::Parameter(quoted->parameters, "altrep"), QStringLiteral("cid:part1"));
  EXPECT_EQ(ics::Parameter(quoted->parameters, "LANGUAGE"), QStringLiteral("en"));
  EXPECT_EQ(ics::Parameter(quoted->parameters, "TZID"), QString());
  const auto plain = ics::SplitLine(line, ics::Quoting::Plain);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->parameters, QStringList{QStringLiteral("ALTREP=\"cid")});
  EXPECT_EQ(plain->value, QStringLiteral("part1\";LANGUAGE=en:Text: more"));
  EXPECT_FALSE(ics::SplitLine(QStringLiteral("no colon"), ics::Quoting::Quoted));
  EXPECT_EQ(ics::SplitLine(QStringLiteral("SUMMARY:"), ics::Quoting::Plain)->value, QString());
}

// A parameter as both readers compare it: "name|value|assigned".
struct ParameterCase {
  const char* text;
  const char* read;
};

class Parameters : public testing::TestWithParam<ParameterCase> {};

TEST_P(Parameters, SetBlanksAndEnclosingQuotesAside) {
  const ics::LineParameter p = ics::ReadParameter(QString::fromLatin1(GetParam().text));
  EXPECT_EQ((p.name + QLatin1Char('|') + p.value + QLatin1Char('|') + (p.assigned ? "yes" : "no")).toStdString(),
            GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, Parameters,
    testing::Values(ParameterCase{"VALUE=DATE", "VALUE|DATE|yes"}, ParameterCase{" VALUE = DATE ", "VALUE|DATE|yes"},
                    ParameterCase{"TZID=\" Asia/Tokyo \"", "TZID|Asia/Tokyo|yes"},
                    ParameterCase{"ALTREP=\"cid:a;b\"", "ALTREP|cid:a;b|yes"},
                    // Quotes that enclose no whole value, and a lone one, stay.
                    ParameterCase{"VALUE=\"DATE\"X", "VALUE|\"DATE\"X|yes"}, ParameterCase{"X=\"", "X|\"|yes"},
                    ParameterCase{"VALUE=", "VALUE||yes"}, ParameterCase{" DATE ", "DATE||no"}));

TEST(ICalendarLines, ParameterFindsTheFirstOfANameAsReadParameterReadsIt) {
  const QStringList parameters{QStringLiteral("X-A=1"), QStringLiteral(" value = \" DATE \" "),
                               QStringLiteral("VALUE=DATE-TIME")};
  EXPECT_EQ(ics::Parameter(parameters, "VALUE"), QStringLiteral("DATE"));
}

// ---- DATE and DATE-TIME (3.3.4, 3.3.5) ----

TEST(ICalendarDates, WritesBothForms) {
  const auto d = fw::New<fw::DateTime>(2024, 5, 7, 9, 3, 4);
  EXPECT_EQ(ics::DateText(d), QStringLiteral("20240507"));
  EXPECT_EQ(ics::DateTimeText(d), QStringLiteral("20240507T090304"));
  EXPECT_EQ(ics::DateText(d, ics::DateForm::Extended), QStringLiteral("2024-05-07"));
  EXPECT_EQ(ics::DateTimeText(d, ics::DateForm::Extended), QStringLiteral("2024-05-07T09:03:04"));
  EXPECT_EQ(ics::DateTimeText(fw::New<fw::DateTime>(33, 1, 2)), QStringLiteral("00330102T000000"));
  EXPECT_EQ(ics::DateTimeText(nullptr), QString());
  EXPECT_EQ(ics::UtcDateTimeText(fw::DateTime::FromMilliseconds(1715072584000)), QStringLiteral("20240507T090304Z"));
  EXPECT_EQ(ics::DateTimeText(d, ics::DateForm::Extended, true), QStringLiteral("2024-05-07T07:03:04Z"));
  EXPECT_EQ(ics::DateTimeText(d, ics::DateForm::Basic, false), QStringLiteral("20240507T090304"));
}

// No form writes a year of five digits, which no reader takes: a value past
// the years 1 to 9999 is written as the nearest end.
TEST(ICalendarDates, AValuePastTheYearsIsWrittenAsTheirEnd) {
  const auto after = fw::New<fw::DateTime>(10000, 1, 1);
  EXPECT_EQ(ics::DateText(after), QStringLiteral("99991231"));
  EXPECT_EQ(ics::DateText(after, ics::DateForm::Extended), QStringLiteral("9999-12-31"));
  EXPECT_EQ(ics::DateTimeText(after), QStringLiteral("99991231T235959"));
  EXPECT_EQ(ics::DateTimeText(after, ics::DateForm::Extended), QStringLiteral("9999-12-31T23:59:59"));
  EXPECT_EQ(*ics::DateTimeFromText(ics::DateTimeText(after)), *fw::New<fw::DateTime>(9999, 12, 31, 23, 59, 59));
  // The last moment in Berlin is past the years in UTC.
  const auto last = fw::New<fw::DateTime>(9999, 12, 31, 23, 59, 59);
  EXPECT_EQ(ics::DateTimeText(last), QStringLiteral("99991231T235959"));
  EXPECT_EQ(ics::UtcDateTimeText(last), QStringLiteral("99991231T225959Z"));
}

// An event's own times in UTC where UTC carries them; a moment whose year
// there lies past 1 .. 9999 keeps its wall form, which reads back as
// itself, where UTC's nearest end would move it (00:30 of the year 1 in
// Berlin to 01:00). A series' wall form names the first pass.
TEST(ICalendarDates, UtcWhereItCarriesTheMoment) {
  struct Case {
    const char* zone;
    fw::Ref<fw::DateTime> (*value)();
    const char* utc;  // DateTimeText with utc true
  };
  const Case cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", [] { return fw::New<fw::DateTime>(1, 1, 1, 0, 30); }, "00010101T003000"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", [] { return fw::New<fw::DateTime>(1, 1, 1, 1, 30); }, "00010101T003000Z"},
      {"EST5EDT,M3.2.0,M11.1.0", [] { return fw::New<fw::DateTime>(9999, 12, 31, 23, 30); }, "99991231T233000"},
      {"EST5EDT,M3.2.0,M11.1.0", [] { return fw::New<fw::DateTime>(9999, 12, 31, 18, 30); }, "99991231T233000Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.utc);
    const kestova::test::LocalZoneScope zone(c.zone);
    const auto value = c.value();
    const QString text = ics::DateTimeText(value, ics::DateForm::Basic, true);
    EXPECT_EQ(text, QLatin1String(c.utc));
    EXPECT_EQ(*ics::DateTimeFromText(text), *value);
  }
  const auto laterPass = fw::DateTime::FromMilliseconds(1729992600000);  // 01:30Z, 02:30 CET
  EXPECT_EQ(ics::WallDateTimeText(laterPass), QStringLiteral("20241027T023000"));
  EXPECT_EQ(ics::WallDateTimeText(laterPass, ics::DateForm::Extended), QStringLiteral("2024-10-27T02:30:00"));
  EXPECT_EQ(ics::DateTimeText(laterPass, ics::DateForm::Basic, false), QStringLiteral("20241027T023000"));
  EXPECT_EQ(ics::WallDateTimeText(nullptr), QString());
  EXPECT_EQ(ics::DateTimeText(nullptr, ics::DateForm::Basic, true), QString());
}

struct DateCase {
  const char* name;
  const char* value;
  const char* tzid;
  const char* expected;  // local time, or "nil"
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, ReadInTheirZoneAsLocalTime) {
  const DateCase& c = GetParam();
  const QString value = QString::fromLatin1(c.value);
  EXPECT_EQ(show(ics::DateTimeFromText(value, ics::ZoneFor(value, QString::fromLatin1(c.tzid)))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codec, Dates,
    ::testing::Values(DateCase{"floating", "20240304T090000", "", "2024-03-04 09:00:00"},
                      DateCase{"utcInWinter", "20240304T090000Z", "", "2024-03-04 10:00:00"},
                      DateCase{"utcInSummer", "20240704T090000Z", "", "2024-07-04 11:00:00"},
                      DateCase{"zoneNamed", "20240304T090000", "UTC+03:00", "2024-03-04 07:00:00"},
                      DateCase{"zoneQuoted", "20240304T090000", "\"UTC+03:00\"", "2024-03-04 07:00:00"},
                      // Qt's UTC-offset names of hours alone, east and west.
                      DateCase{"offsetOfHours", "20240304T090000", "UTC+03", "2024-03-04 07:00:00"},
                      DateCase{"offsetWestOfHours", "20240304T090000", "UTC-05", "2024-03-04 15:00:00"},
                      DateCase{"zTakesPrecedence", "20240304T090000Z", "UTC+03:00", "2024-03-04 10:00:00"},
                      DateCase{"unknownZoneIsLocal", "20240304T090000", "Nowhere/Atlantis", "2024-03-04 09:00:00"},
                      DateCase{"dateIsLocalMidnight", "20240304", "UTC+03:00", "2024-03-04 00:00:00"},
                      DateCase{"trimmed", " 20240304T090000 ", "", "2024-03-04 09:00:00"},
                      DateCase{"tooShort", "2024030", "", "nil"},
                      // A time cut short is its date's midnight in its
                      // zone, no time read from it.
                      DateCase{"timeLeftOut", "20240304T", "", "2024-03-04 00:00:00"},
                      DateCase{"timeCutShort", "20240304T0930", "UTC+03:00", "2024-03-03 22:00:00"},
                      DateCase{"monthOutOfRange", "20241304T090000", "", "nil"},
                      DateCase{"dayThatDoesNotExist", "20240230T090000", "", "nil"},
                      DateCase{"skippedHourMovesOn", "20240331T023000", "", "2024-03-31 03:30:00"},
                      // A zoned moment past the four-digit years in local
                      // time is held at the last or first one the forms
                      // write, so that it reads back the same once written.
                      DateCase{"noEndEastOfUtcStaysInTheLastYear", "99991231T235959Z", "",
                               "9999-12-31 23:59:59"},
                      DateCase{"lastYearThroughAZone", "99991231T230000", "UTC-03:00", "9999-12-31 23:59:59"},
                      DateCase{"firstYearThroughAZone", "00010101T000000", "UTC+03:00", "0001-01-01 00:00:00"},
                      DateCase{"lastFloatingMomentIsKept", "99991231T235959", "", "9999-12-31 23:59:59"},
                      DateCase{"justInsideTheLastYear", "99991231T220000Z", "", "9999-12-31 23:00:00"},
                      // The Extended forms read as their Basic texts.
                      DateCase{"extendedFloating", "2024-03-04T09:00:00", "", "2024-03-04 09:00:00"},
                      DateCase{"extendedUtc", "2024-03-04T09:00:00Z", "", "2024-03-04 10:00:00"},
                      DateCase{"extendedLowerCaseZ", "2024-03-04T09:00:00z", "", "2024-03-04 10:00:00"},
                      DateCase{"extendedInAZone", " 2024-03-04T09:00:00 ", "UTC+03:00", "2024-03-04 07:00:00"},
                      DateCase{"extendedDateIsLocalMidnight", "2024-03-04", "UTC+03:00", "2024-03-04 00:00:00"},
                      DateCase{"dateWithOneDash", "2024-0304", "", "2024-03-04 00:00:00"},
                      DateCase{"extendedMonthOutOfRange", "2024-13-04T09:00:00", "", "nil"},
                      DateCase{"extendedDayThatDoesNotExist", "2024-02-30", "", "nil"},
                      DateCase{"extendedNoEndEastOfUtc", "9999-12-31T23:59:59Z", "", "9999-12-31 23:59:59"},
                      // Half one form, half the other, is no form: read at the Basic places.
                      DateCase{"mixedFormsAreNoForm", "2024-03-04T090000", "", "nil"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ICalendarDates, FormsAreRecognisedWholeOnly) {
  using F = ics::ValueForm;
  const struct {
    const char* value;
    F form;
  } cases[] = {
      {"20240517", F::Date},
      {"2024-05-17", F::Date},
      {"2024-0517", F::Date},
      {"202405-17", F::Date},
      {" 20240517\t", F::Date},
      {"20240517T093000", F::DateTime},
      {"20240517T093000Z", F::DateTime},
      {"2024-05-17T09:30:00", F::DateTime},
      {"2024-05-17T09:30:00Z", F::DateTime},
      {"2024-99-99T99:99:99", F::DateTime},  // ranges are the reader's concern
      {"20240517Z", F::None},                // a DATE has no zone
      {"20240517T093000z", F::None},
      {"2024-05-17T093000", F::None},
      {"20240517T09:30:00", F::None},
      {"2024-05-17T9:30:00", F::None},
      {"20240517T0930", F::None},
      {"20240517T093000ZZ", F::None},
      {"2024--05-17", F::None},
      {"+2024-05-17", F::None},
      {"tomorrow", F::None},
      {"", F::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ics::FormOf(QString::fromUtf8(c.value)), c.form) << c.value;
  // Digits of other scripts are no ASCII digits.
  EXPECT_EQ(ics::FormOf(QStringLiteral("\u0662\u0660\u0662\u0664\u0660\u0665\u0661\u0667")), F::None);
}

TEST(ICalendarDates, LocalDateTimeKeepsTheInstant) {
  const auto utc = ics::LocalDateTime(2024, 1, 1, 12, 0, 0, QTimeZone::utc());
  EXPECT_EQ(show(utc), "2024-01-01 13:00:00");
  EXPECT_EQ(utc->SecondsFrom1970(), 1704110400);
  EXPECT_EQ(show(ics::LocalDateTime(2024, 1, 1, 12, 0, 0, std::nullopt)), "2024-01-01 12:00:00");
}

// Around the clock changes of 2024 (Berlin's rules, this program's zone):
// a floating or zoned value in the repeated hour of 27 October is its first
// pass, one in the skipped hour of 31 March is read with the offset before
// it, whichever side of the change the C library read last; a moment in
// the later pass is written in UTC and reads back as itself.
TEST(ICalendarDates, ARepeatedHourReadsAsItsFirstPassAndTheLaterPassIsWrittenInUtc) {
  const struct {
    const char* value;
    const char* tzid;
    const char* utc;  // the moment read, in UTC
  } reads[] = {
      {"20241027T023000", "", "2024-10-27 00:30"},
      {"2024-10-27T02:30:00", "", "2024-10-27 00:30"},
      {"20241027T023000", "Europe/Berlin", "2024-10-27 00:30"},
      {"20241027T013000Z", "", "2024-10-27 01:30"},
      {"20240331T023000", "", "2024-03-31 01:30"},
      {"20240331T023000", "Europe/Berlin", "2024-03-31 01:30"},
  };
  for (const auto& r : reads) {
    // The C library left reading summer time, then winter time.
    for (const auto& [month, day] : {std::pair{7, 1}, std::pair{12, 1}}) {
      SCOPED_TRACE(std::string(r.value) + " " + r.tzid + " after month " + std::to_string(month));
      kestova::test::ConvertLocalWallTime(2024, month, day, 12, 0);
      const QString value = QString::fromLatin1(r.value);
      const auto read = ics::DateTimeFromText(value, ics::ZoneFor(value, QString::fromLatin1(r.tzid)));
      ASSERT_TRUE(read);
      EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(read->MillisecondsFrom1970(), Qt::UTC)
                    .toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                    .toStdString(),
                r.utc);
    }
  }
  const auto laterPass = fw::DateTime::FromMilliseconds(1729992600000);  // 01:30Z, 02:30 CET
  EXPECT_EQ(ics::DateTimeText(laterPass), QStringLiteral("20241027T013000Z"));
  EXPECT_EQ(ics::DateTimeText(laterPass, ics::DateForm::Extended), QStringLiteral("2024-10-27T01:30:00Z"));
  EXPECT_EQ(*ics::DateTimeFromText(ics::DateTimeText(laterPass)), *laterPass);
  EXPECT_EQ(*ics::DateTimeFromText(ics::DateTimeText(laterPass, ics::DateForm::Extended)), *laterPass);
  const auto firstPass = fw::DateTime::FromMilliseconds(1729989000000);  // 00:30Z, 02:30 CEST
  EXPECT_EQ(ics::DateTimeText(firstPass), QStringLiteral("20241027T023000"));
  EXPECT_EQ(*ics::DateTimeFromText(ics::DateTimeText(firstPass)), *firstPass);
  // The same moment held in a zone keeps that zone's fields, so its own
  // later pass is written the same way.
  const auto zoned = fw::DateTime::FromMilliseconds(1729992600000, 0, QTimeZone("Europe/Berlin"));
  EXPECT_EQ(ics::DateTimeText(zoned), QStringLiteral("20241027T013000Z"));
  EXPECT_EQ(ics::DateTimeText(fw::DateTime::FromMilliseconds(1729992600000, 0, QTimeZone::utc())),
            QStringLiteral("20241027T013000"));
  EXPECT_TRUE(ics::NeedsUtc(laterPass));
  EXPECT_TRUE(ics::NeedsUtc(zoned));
  EXPECT_FALSE(ics::NeedsUtc(firstPass));
  EXPECT_FALSE(ics::NeedsUtc(nullptr));
}

// ---- Recurrence rules (3.3.10) ----

TEST(ICalendarRules, WordsBothWays) {
  for (const auto f : {ics::Frequency::Daily, ics::Frequency::Weekly, ics::Frequency::Monthly, ics::Frequency::Yearly})
    EXPECT_EQ(ics::FrequencyFromWord(ics::FrequencyWord(f).toLower()), f);
  EXPECT_EQ(ics::FrequencyWord(ics::Frequency::None), QString());
  EXPECT_EQ(ics::FrequencyFromWord(QStringLiteral("HOURLY")), ics::Frequency::None);
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(ics::Weekday(ics::WeekdayCode(day).toLower()), day);
  EXPECT_EQ(ics::WeekdayCode(1), QStringLiteral("SU"));
  EXPECT_EQ(ics::WeekdayCode(0), QString());
  EXPECT_EQ(ics::Weekday(QStringLiteral("2MO")), 0);
}

TEST(ICalendarRules, PartsAndIntegers) {
  const auto parts = ics::RuleParts(QStringLiteral("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;X=a=b;BARE"));
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0].name, QStringLiteral("FREQ"));
  EXPECT_EQ(parts[0].value, QStringLiteral("WEEKLY"));
  EXPECT_EQ(parts[2].value, QStringLiteral("MO,TH"));
  EXPECT_EQ(parts[3].value, QStringLiteral("a=b"));
  EXPECT_TRUE(parts[3].assigned);
  EXPECT_EQ(parts[4].name, QStringLiteral("BARE"));
  EXPECT_FALSE(parts[4].assigned);
  EXPECT_EQ(ics::RuleInteger(QStringLiteral("12")), 12);
  EXPECT_EQ(ics::RuleInteger(QStringLiteral("-3x")), -3);
  EXPECT_EQ(ics::RuleInteger(QStringLiteral("x")), 0);
  EXPECT_EQ(ics::RuleInteger(QStringLiteral("99999999999999999999999")), INT64_MAX);
}

}  // namespace

namespace {

// ---- DURATION (RFC 5545 3.3.6) ----

// Written as exact hours, minutes and seconds, never nominal days; read
// back as the same seconds.
TEST(ICalendarDuration, WritesExactTimeAndReadsItBack) {
  const std::pair<int64_t, const char*> cases[] = {
      {9000, "PT2H30M"}, {0, "PT0S"}, {59, "PT59S"}, {-900, "-PT15M"}, {90061, "PT25H1M1S"}, {86400, "PT24H"},
      {INT64_MIN, "-PT2562047788015215H30M8S"}};
  for (const auto& [seconds, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ics::DurationText(seconds), QLatin1String(text));
    if (seconds == INT64_MIN) continue;  // past what a reader takes
    const auto read = ics::DurationFromText(QLatin1String(text));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->days, 0);
    EXPECT_EQ(read->seconds, seconds);
  }
}

// Weeks and days apart from the exact time, each part signed as the whole;
// any other text is no duration.
TEST(ICalendarDuration, ReadsNominalDaysApartAndRefusesOtherTexts) {
  struct Read {
    const char* text;
    int64_t days, seconds;
  };
  const Read good[] = {{"P1D", 1, 0},           {"P2W", 14, 0},      {"-P1DT2H", -1, -7200}, {"+PT1H", 0, 3600},
                       {" pt30m ", 0, 1800},    {"P0D", 0, 0},       {"P1DT0S", 1, 0},       {"PT1H0M5S", 0, 3605}};
  for (const Read& r : good) {
    SCOPED_TRACE(r.text);
    const auto read = ics::DurationFromText(QLatin1String(r.text));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->days, r.days);
    EXPECT_EQ(read->seconds, r.seconds);
  }
  for (const char* bad : {"", "P", "PT", "P1DT", "PT1D", "P1H", "PT1M1H", "PT1H1H", "P1W1D", "P1WT1H", "1H",
                          "PT-1H", "PT1.5H", "PTH", "20241027T013000", "P99999999999999999999D",
                          "PT9223372036854775807H"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ics::DurationFromText(QLatin1String(bad)));
  }
}

// ---- A writer's choices ----

fw::Ref<fw::DateTime> utcMoment(const char* iso) {
  return fw::DateTime::FromMilliseconds(QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toMSecsSinceEpoch());
}

struct ChoiceCase {
  const char* name;
  const char* zone;
  const char* moment;  // UTC
  const char* dayStart;  // DayStartText, Basic
  const char* until;     // UntilText
  const char* slot;      // ExceptionText as a slot of a series at 02:30, and as no slot
  const char* noSlot;
  // DayStartText of the start of an all-day event of no length; the day
  // start's where empty.
  const char* noLength = "";
  // Whether the midnight in full, read as any wall time, is the day start:
  // not where the gap begins before it, whose midnight reads an hour on
  // (the all-day readers take that text as the day's first moment).
  bool midnightIsDayStart = true;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class WriterChoices : public ::testing::TestWithParam<ChoiceCase> {};

// Each text read back where it was written names what it stands for: the
// day start its day's first moment, a slot the slot, an exception of no
// slot no other moment; an UNTIL no moment after the value, nor one before
// a later wall time that reads as one before it.
TEST_P(WriterChoices, NameWhatTheyStandFor) {
  const ChoiceCase& c = GetParam();
  const kestova::test::LocalZoneScope zone(c.zone);
  const auto value = utcMoment(c.moment);
  EXPECT_EQ(ics::DayStartText(value), QLatin1String(c.dayStart));
  EXPECT_EQ(ics::UntilText(value), QLatin1String(c.until));
  EXPECT_EQ(ics::ExceptionText(value, true, QTime(2, 30)), QLatin1String(c.slot));
  EXPECT_EQ(ics::ExceptionText(value, false, QTime(2, 30)), QLatin1String(c.noSlot));
  EXPECT_EQ(ics::DayStartText(value, ics::DateForm::Basic, true), QLatin1String(*c.noLength ? c.noLength : c.dayStart));
  if (*c.dayStart) {
    if (c.midnightIsDayStart) {
      EXPECT_EQ(*ics::DateTimeFromText(QLatin1String(c.dayStart)), *value);
    }
    // The date alone, as a DATE value writes it, names the same moment.
    EXPECT_EQ(*ics::DateTimeFromText(QLatin1String(c.dayStart).left(8)), *value);
    EXPECT_EQ(*ics::DateTimeFromText(QLatin1String(*c.noLength ? c.noLength : c.dayStart).left(8)), *value);
  }
  EXPECT_LE(*ics::DateTimeFromText(QLatin1String(c.until)), *value);
  EXPECT_EQ(*ics::DateTimeFromText(QLatin1String(c.noSlot)), *value);
}

INSTANTIATE_TEST_SUITE_P(
    Codec, WriterChoices,
    ::testing::Values(
        // An ordinary moment: its own wall time everywhere.
        ChoiceCase{"Ordinary", "Europe/Berlin", "2024-03-05T01:30:00Z", "", "20240305T023000", "20240305T023000",
                   "20240305T023000"},
        ChoiceCase{"Midnight", "Europe/Berlin", "2024-03-04T23:00:00Z", "20240305T000000", "20240305T000000",
                   "20240305T000000", "20240305T000000"},
        // Havana's 10 March 2024 starts at 01:00, 05:00Z.
        ChoiceCase{"SkippedMidnight", "America/Havana", "2024-03-10T05:00:00Z", "20240310T000000", "20240310T010000",
                   "20240310T010000", "20240310T010000"},
        // 02:30 skipped in Berlin on 31 March 2024: a slot at 02:30 shows at
        // 03:30 CEST, 01:30Z.
        ChoiceCase{"SlotInTheGap", "Europe/Berlin", "2024-03-31T01:30:00Z", "", "20240331T033000", "20240331T023000",
                   "20240331T033000"},
        // 02:30 CET, the later pass of 27 October 2024: the repeated hour
        // ends at 03:00.
        ChoiceCase{"LaterPass", "Europe/Berlin", "2024-10-27T01:30:00Z", "", "20241027T025959", "20241027T023000",
                   "20241027T013000Z"},
        // Havana's midnight twice on 3 November 2024: the first is the day's
        // start, the later one no text of that date names.
        ChoiceCase{"RepeatedMidnightFirst", "America/Havana", "2024-11-03T04:00:00Z", "20241103T000000",
                   "20241103T000000", "20241103T000000", "20241103T000000"},
        ChoiceCase{"RepeatedMidnightLater", "America/Havana", "2024-11-03T05:00:00Z", "", "20241103T005959",
                   "20241103T000000", "20241103T050000Z"},
        // Apia skips 30 December 2011: the 31st's first moment, 10:00Z, is
        // the only one an event of that day can have.
        ChoiceCase{"SkippedDay", "Pacific/Apia", "2011-12-30T10:00:00Z", "20111231T000000", "20111231T000000",
                   "20111231T000000", "20111231T000000", "20111230T000000"},
        // A gap from 23:30 on Sunday 10 March 2024 to 00:30: Monday starts at
        // 00:30 XDT, 04:30Z, not at the midnight read with the offset
        // before the change (05:00Z).
        ChoiceCase{"GapAcrossMidnight", "XST5XDT,M3.2.0/23:30,M11.1.0/1", "2024-03-11T04:30:00Z", "20240311T000000",
                   "20240311T003000", "20240311T003000", "20240311T003000", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A series' length goes in place of its end where its floating times lie
// another span apart than it lasts, read back where they were written (a
// start or an end in a later pass, not both in the same one) or in a zone
// with no change that day (a span across a change).
TEST(ICalendarChoices, TheLengthWhereTheFloatingEndWouldChangeIt) {
  const kestova::test::LocalZoneScope zone("Europe/Berlin");
  const struct {
    const char *start, *end;
    bool length;
  } cases[] = {
      {"2024-10-26T23:00:00Z", "2024-10-27T01:30:00Z", true},   // 01:00 to 02:30 CET
      {"2024-10-27T01:40:00Z", "2024-10-27T02:10:00Z", true},   // 02:40 CET to 03:10
      {"2024-10-27T01:10:00Z", "2024-10-27T01:40:00Z", false},  // both in the later pass
      {"2024-10-26T23:00:00Z", "2024-10-27T03:00:00Z", true},   // 01:00 to 04:00, four hours
      {"2024-10-26T23:30:00Z", "2024-10-27T02:30:00Z", true},   // 01:30 CEST to 03:30 CET, three hours
      {"2024-03-31T00:30:00Z", "2024-03-31T01:30:00Z", true},   // 01:30 CET to 03:30 CEST, one hour
      {"2024-03-30T00:30:00Z", "2024-03-30T02:30:00Z", false},  // 01:30 to 03:30 the day before
      {"2024-03-30T00:30:00Z", "2024-03-31T00:30:00Z", false},  // a day up to the change
      {"9999-12-30T23:00:00Z", "9999-12-31T22:59:59Z", false},  // 9999-12-31 in full (UTC readings held)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.end);
    EXPECT_EQ(ics::LengthInPlaceOfEnd(utcMoment(c.start), utcMoment(c.end)), c.length);
  }
  EXPECT_FALSE(ics::LengthInPlaceOfEnd(nullptr, utcMoment("2024-10-27T01:40:00Z")));
  EXPECT_EQ(ics::WholeSeconds(utcMoment("2024-10-27T01:40:00Z"), utcMoment("2024-10-27T02:10:00Z")), 1800);
}

}  // namespace
