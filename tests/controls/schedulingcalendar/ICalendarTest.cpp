// The calendar's iCalendar text (RFC 5545): the text forms, the rule, the
// whole export against texts written by hand, and the import of texts from
// other writers. Times are local (Berlin's rules, CalendarTestSupport).

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "controls/schedulingcalendar/KestovaVuvOzodoravICalendar.h"
#include "foundation/icalendar/KestovaICalendar.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
namespace ics = KestovaVuvOzodoravICalendar;
namespace codec = KestovaICalendar;

namespace {

// Lines joined with CR LF, the last one ended too.
QString crlf(std::initializer_list<const char*> lines) {
  // The literals are read as UTF-8, so a list may hold characters beyond ASCII. An empty list
  // gives an empty text, with no line end at all.
  QString s;
  for (const char* line : lines) s += QString::fromUtf8(line) + QStringLiteral("\r\n");
  return s;
}

// The VEVENT lines of a text (its calendar lines dropped), unfolded.
std::vector<std::string> eventLines(const QString& text) {
  // The lines come back in the order written, with BEGIN:VEVENT and END:VEVENT kept, so a test can
  // compare whole events and their order.
  std::vector<std::string> out;
  // Unfolding comes before splitting: a fold is CR LF and a space, and once the text was split at
  // CR LF the continuation would stand as a line of its own. The filter drops a line holding
  // VCALENDAR anywhere, and one that merely starts with VERSION, PRODID or CALSCALE, so event
  // texts in these tests must not look like that.
  for (const QString& line : QString(text).replace(QLatin1String("\r\n "), QString()).split(QStringLiteral("\r\n")))
    if (!line.isEmpty() && !line.contains(QLatin1String("VCALENDAR")) && !line.startsWith(QLatin1String("VERSION")) &&
        !line.startsWith(QLatin1String("PRODID")) && !line.startsWith(QLatin1String("CALSCALE")))
      out.push_back(line.toStdString());
  return out;
}

// Each test gets a new, empty calendar, so UID numbers and event indexes count from the start
// again. add hands back the event it was given, which lets a test go on setting it after it is in
// the calendar; the export then shows the later settings.
class ICalendar : public testing::Test {
 protected:
  void SetUp() override { cal_ = std::make_unique<Calendar>(); }
  fw::Ref<Event> add(fw::Ref<Event> e) {
    cal_->AddEvent(e);
    return e;
  }
  std::unique_ptr<Calendar> cal_;
};

// ---- Writing ----------------------------------------------------------------------------

TEST_F(ICalendar, AnEmptyCalendarIsFiveLines) {
  // The header and footer are written even with no events. None of these lines depends on the
  // clock, which is what allows texts to be compared as a whole.
  EXPECT_EQ(cal_->ToICS(), crlf({"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//KestovaSuite//KestovaVuvOzodorav//EN",
                                 "CALSCALE:GREGORIAN", "END:VCALENDAR"}));
}

// A weekly series with an exclusion, a day-long event and a moved occurrence go through one
// export. The comparison covers the order of properties within an event as well as the order of
// events, so moving any written line breaks it.
TEST_F(ICalendar, TheWorkedExampleByteForByte) {
  auto meeting = add(HourAt("2024-03-04 09:00", QStringLiteral("Team meeting")));
  meeting->Description(QStringLiteral("Room 4; bring notes"));
  meeting->RecurrenceFrequency(Frequency::Weekly);
  // Weekdays are numbered from Sunday as 1, so 2 is Monday and 4 is Wednesday, giving BYDAY=MO,WE.
  // The series starts on 4 March 2024, a Monday.
  meeting->SetRecurrenceWeekday(2, true);
  meeting->SetRecurrenceWeekday(4, true);
  meeting->RecurrenceOccurrenceCount(10);
  meeting->ExcludeOccurrence(At("2024-03-13 09:00"));
  // AllDay is not set here. The event runs from midnight to midnight, and that alone makes the
  // writer use the VALUE=DATE form.
  add(fw::New<Event>(QStringLiteral("Holiday"), QString(), At("2024-03-08"), At("2024-03-09")));
  // The override is put into the calendar by this call, so it must not be added again. It is
  // exported third but carries the series' UID, kestova-1, and its RECURRENCE-ID stays at 09:00
  // although its start is moved to 11:00 below.
  auto moved = cal_->CreateOccurrenceOverride(meeting, At("2024-03-06 09:00"));
  moved->Title(QStringLiteral("Team meeting (moved)"));
  // An empty description leaves out the DESCRIPTION line, so the series' text about the room does
  // not show up in the override.
  moved->Description(QString());
  moved->StartDateTime(At("2024-03-06 11:00"));
  moved->EndDateTime(At("2024-03-06 12:00"));
  EXPECT_EQ(cal_->ToICS().toStdString(), crlf({"BEGIN:VCALENDAR",
                                               "VERSION:2.0",
                                               "PRODID:-//KestovaSuite//KestovaVuvOzodorav//EN",
                                               "CALSCALE:GREGORIAN",
                                               "BEGIN:VEVENT",
                                               "UID:kestova-1@KestovaVuvOzodorav",
                                               "DTSTART:20240304T090000",
                                               "DTEND:20240304T100000",
                                               "SUMMARY:Team meeting",
                                               "DESCRIPTION:Room 4\\; bring notes",
                                               "RRULE:FREQ=WEEKLY;COUNT=10;BYDAY=MO,WE",
                                               "EXDATE:20240313T090000",
                                               "END:VEVENT",
                                               "BEGIN:VEVENT",
                                               "UID:kestova-2@KestovaVuvOzodorav",
                                               "DTSTART;VALUE=DATE:20240308",
                                               "DTEND;VALUE=DATE:20240309",
                                               "SUMMARY:Holiday",
                                               "END:VEVENT",
                                               "BEGIN:VEVENT",
                                               "UID:kestova-1@KestovaVuvOzodorav",
                                               "RECURRENCE-ID:20240306T090000",
                                               "DTSTART:20240306T110000",
                                               "DTEND:20240306T120000",
                                               "SUMMARY:Team meeting (moved)",
                                               "END:VEVENT",
                                               "END:VCALENDAR"})
                                             .toStdString());
}

// A UID number is the event's place in the calendar, counted from 1, with two exceptions: an
// object already written keeps its first number, and an override takes the number of its series.
// The six events therefore give 1, 2, 3, 3, 5, 2; the number 4 is passed over because the fourth
// place holds a repeat.
TEST_F(ICalendar, UidNumbersFollowTheSeriesOrTheFirstPlace) {
  add(HourAt("2024-03-04 09:00"));
  auto series = add(HourAt("2024-03-05 09:00"));
  series->RecurrenceFrequency(Frequency::Daily);
  const auto plain = add(HourAt("2024-03-06 09:00"));
  add(plain);  // the same object twice
  auto elsewhere = HourAt("2024-03-07 09:00");
  elsewhere->RecurrenceFrequency(Frequency::Daily);
  // The series of this occurrence is never added to the calendar, so there is no series number to
  // share and the occurrence is numbered by its own place, 5. The second argument is false here;
  // an occurrence made with true is left out of the export.
  add(elsewhere->CreateOccurrence(At("2024-03-08 09:00"), false));
  cal_->CreateOccurrenceOverride(series, At("2024-03-09 09:00"));
  std::vector<std::string> uids;
  // "UID:kestova-" is 12 characters long, so the number runs from index 12 up to the @ sign.
  for (const auto& line : eventLines(cal_->ToICS()))
    if (line.rfind("UID:", 0) == 0) uids.push_back(line.substr(12, line.find('@') - 12));
  EXPECT_EQ(uids, (std::vector<std::string>{"1", "2", "3", "3", "5", "2"}));
}

TEST_F(ICalendar, TextsAreEscapedOntoOneLine) {
  // Semicolon, comma and backslash get a backslash in front. CR LF, a lone CR and a lone LF each
  // become one \n, so CR LF must be taken as a pair or it would give two. Colon, quotation mark
  // and tab pass unchanged.
  EXPECT_EQ(codec::EscapeText(QStringLiteral("a;b,c\\d\r\ne\rf\ng:\"h\"\t")),
            QStringLiteral("a\\;b\\,c\\\\d\\ne\\nf\\ng:\"h\"\t"));
  // A description of blanks only is treated as no description and writes no line, while the next
  // event shows that blanks around a word are kept. The count of one DESCRIPTION line at the end
  // checks both.
  add(HourAt("2024-03-04 09:00", QStringLiteral("x\r\ny")))->Description(QStringLiteral("   "));
  add(HourAt("2024-03-05 09:00", QString()))->Description(QStringLiteral("  word  "));
  const auto lines = eventLines(cal_->ToICS());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "SUMMARY:x\\ny"), 1);
  // A missing title still writes its property, with nothing after the colon, unlike a missing
  // description.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "SUMMARY:"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DESCRIPTION:  word  "), 1);
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("DESCRIPTION", 0) == 0; }),
      1);
}

// A continuation line starts with a space that counts towards its 75 characters, so it carries
// only 74 of the text. For 200 characters that is 75, then 74 with a space, then the remaining 51
// with a space: 75, 75 and 52. A length of exactly 75 must not fold.
TEST(ICalendarText, LinesFoldAtSeventyFiveCharacters) {
  struct Case {
    int length;
    std::vector<int> pieces;  // characters of each physical line, its leading space included
  };
  for (const Case& c : {Case{75, {75}}, Case{76, {75, 2}}, Case{200, {75, 75, 52}}, Case{0, {0}}}) {
    const QString line(c.length, QLatin1Char('x'));
    const QStringList folded = codec::Fold(line + QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    // The text ends in CR LF, so splitting it yields one extra, empty piece after the physical
    // lines. The assertion also keeps the indexes in the loop below within range.
    ASSERT_EQ(folded.size(), qsizetype(c.pieces.size()) + 1) << c.length;
    EXPECT_TRUE(folded.last().isEmpty());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_EQ(folded[qsizetype(i)].size(), c.pieces[i]) << c.length << " line " << i;
      if (i > 0) {
        EXPECT_TRUE(folded[qsizetype(i)].startsWith(QLatin1Char(' ')));
      }
    }
  }
  // Characters, not octets: 80 euro signs fold once, and no surrogate pair
  // is split.
  EXPECT_EQ(codec::Fold(QString(80, QChar(0x20AC)) + QStringLiteral("\r\n")).count(QStringLiteral("\r\n")), 2);
  // The clef lies outside the basic plane and takes two UTF-16 units, so 80 of them make a QString
  // of size 160. Counting units would fold too early, and at an odd count would cut a pair in
  // half.
  QString clefs;
  for (int i = 0; i < 80; ++i) clefs += QString::fromUcs4(U"\U0001D11E", 1);
  const QStringList folded = codec::Fold(clefs + QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
  // The sizes are taken in UTF-32, where one element is one character: 75 clefs on the first line,
  // then the leading space and the other 5.
  EXPECT_EQ(folded[0].toStdU32String().size(), 75u);
  EXPECT_EQ(folded[1].toStdU32String(), U" " + std::u32string(5, U'\U0001D11E'));
  EXPECT_EQ(codec::Fold(QStringLiteral("a\r\n\r\nb\r\n")), QStringLiteral("a\r\n\r\nb\r\n"))
      << "an inner empty line stays";
}

TEST(ICalendarText, DateForms) {
  EXPECT_EQ(ics::Date(At("2024-03-05 09:07:08")), "20240305");
  // Fractions of a second are cut off, not rounded: 08.75 is written as 08.
  EXPECT_EQ(codec::DateTimeText(At("2024-03-05 09:07:08.75")), "20240305T090708");
  // The year is padded to four digits. Without the zero the text would have seven characters and
  // could not be read back as a date of eight.
  EXPECT_EQ(ics::Date(fw::New<fw::DateTime>(987, 1, 2)), "09870102");
  // A missing date gives an empty text, so the caller need not test for null first.
  EXPECT_EQ(codec::DateTimeText(nullptr), "");
}

// The rule text is checked on its own, without an export. An interval of 1 and a count of 0 are
// defaults and are left out, a weekly rule without chosen days names the weekday of its start, and
// days set on a monthly rule are ignored.
TEST(ICalendarText, Rules) {
  struct Case {
    const char* start;
    Frequency frequency;
    int64_t interval, count;
    const char* until;
    std::vector<int> weekdays;
    bool allDay;
    const char* expected;
  };
  // 1 March 2024 is a Friday, 6 March a Wednesday, 4 March a Monday.
  for (const Case& c : {
           // Weeks are counted from the start's weekday, while a reader assumes Monday. For
           // Wednesday 6 March, every second week on MO,WE, the first week runs to Tuesday 12
           // March and includes Monday the 11th; with weeks from Monday, the 11th would fall in
           // the skipped week. WKST=WE prevents that. With interval 1, a Monday start, or only the
           // start's own weekday, both counts agree and WKST is left out.
           Case{"2024-03-01 09:00",
                Frequency::Weekly,
                2,
                10,
                nullptr,
                {},
                false,
                "FREQ=WEEKLY;INTERVAL=2;COUNT=10;BYDAY=FR"},
           Case{"2024-03-01 09:00",
                Frequency::Daily,
                1,
                5,
                "2024-03-20 09:00",
                {},
                false,
                "FREQ=DAILY;COUNT=5;UNTIL=20240320T090000"},
           Case{"2024-03-01 00:00",
                Frequency::Daily,
                1,
                5,
                "2024-03-20 00:00",
                {},
                true,
                "FREQ=DAILY;COUNT=5;UNTIL=20240320"},
           Case{"2024-03-01 09:00", Frequency::Monthly, 3, 0, nullptr, {2}, false, "FREQ=MONTHLY;INTERVAL=3"},
           Case{"2024-03-01 09:00", Frequency(9), 1, 0, nullptr, {}, false, "FREQ="},
           // Mended: the week start is named only where it changes the days.
           Case{"2024-03-06 09:00",
                Frequency::Weekly,
                2,
                0,
                nullptr,
                {2, 4},
                false,
                "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;WKST=WE"},
           Case{"2024-03-06 09:00", Frequency::Weekly, 1, 0, nullptr, {2, 4}, false, "FREQ=WEEKLY;BYDAY=MO,WE"},
           Case{"2024-03-04 09:00",
                Frequency::Weekly,
                2,
                0,
                nullptr,
                {2, 4},
                false,
                "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE"},
           Case{"2024-03-06 09:00", Frequency::Weekly, 3, 0, nullptr, {4}, false, "FREQ=WEEKLY;INTERVAL=3;BYDAY=WE"},
       }) {
    // The event itself is always an hour long and never marked as all day. Whether UNTIL is
    // written as a date or with a time depends on the flag passed to Rule, not on the event.
    auto e = HourAt(c.start);
    e->RecurrenceFrequency(c.frequency);
    e->RecurrenceInterval(c.interval);
    e->RecurrenceOccurrenceCount(c.count);
    // A null until leaves the series without an end, and no UNTIL is expected then.
    if (c.until) e->RecurrenceEndDateTime(At(c.until));
    for (int d : c.weekdays) e->SetRecurrenceWeekday(d, true);
    EXPECT_EQ(ics::Rule(*e, c.allDay).toStdString(), c.expected);
  }
}

// An end at midnight is already the exclusive boundary and stays; any other time moves on to the
// next midnight, so 7 March 15:00 gives 8 March. If the result is the start's own day, the day
// after the start is used instead, so that the event lasts at least one day.
TEST(ICalendarText, AllDayEndsAreExclusive) {
  struct Case {
    const char* start;
    const char* end;
    const char* expected;
  };
  for (const Case& c : {Case{"2024-03-05 00:00", "2024-03-06 00:00", "20240306"},
                        Case{"2024-03-05 09:00", "2024-03-05 17:00", "20240306"},
                        Case{"2024-03-05 00:00", "2024-03-07 15:00", "20240308"},
                        Case{"2024-03-05 00:00", "2024-03-05 00:00", "20240306"},
                        Case{"2024-03-05 09:00", "2024-03-03 10:00", "20240304"},
                        // The day after would be the start's own day, which
                        // reads as no length and is written a day longer.
                        Case{"2024-03-05 09:00", "2024-03-04 10:00", "20240306"},
                        Case{"2024-03-05 00:00", "2024-03-04 23:59", "20240306"},
                        // A midnight before the start is itself the boundary
                        // (a DTEND before its DTSTART, as read): a day added
                        // would move it on every trip.
                        Case{"2024-03-01 00:00", "2024-02-01 00:00", "20240201"}}) {
    auto e = fw::New<Event>(QString(), QString(), At(c.start), At(c.end));
    e->AllDay(true);
    EXPECT_EQ(ics::Date(ics::AllDayEnd(e)), c.expected) << c.start << " " << c.end;
  }
  // Without an end there is nothing to round, and the result is null rather than a day derived
  // from the start.
  EXPECT_FALSE(ics::AllDayEnd(fw::New<Event>(QString(), QString(), At("2024-03-05"), nullptr)));
}

// RRULE and EXDATE belong to series only, and EXDATE takes the form of the series' start: a date
// for all-day series, one line for each excluded day. Places count overrides too, so the timed
// series, added after two events and an override, is number 4.
TEST_F(ICalendar, RecurrenceAndExclusionsOnlyOnSeriesAndDatesForAllDay) {
  auto plain = add(HourAt("2024-03-04 09:00", QStringLiteral("plain")));
  // All day: a timed series from midnight to midnight is whole days only
  // where its days are all as long as it (this one reaches 31 March's 23 hours).
  auto allDaySeries = add(fw::New<Event>(QStringLiteral("days"), QString(), At("2024-03-04"), At("2024-03-05")));
  allDaySeries->AllDay(true);
  allDaySeries->RecurrenceFrequency(Frequency::Daily);
  allDaySeries->ExcludeOccurrence(At("2024-03-06"));
  allDaySeries->ExcludeOccurrence(At("2024-03-08"));
  const auto override_ = cal_->CreateOccurrenceOverride(allDaySeries, At("2024-03-07"));
  // The override is made timed while its series stays all day. RECURRENCE-ID must keep the series'
  // form, VALUE=DATE, because it names an occurrence of the series; DTSTART and DTEND follow the
  // override itself.
  override_->AllDay(false);
  override_->StartDateTime(At("2024-03-07 10:00"));
  override_->EndDateTime(At("2024-03-07 11:00"));
  auto timed = add(HourAt("2024-03-04 09:00", QStringLiteral("timed")));
  timed->RecurrenceFrequency(Frequency::Daily);
  // This is the opposite mix: RECURRENCE-ID keeps the time of the timed series, while the
  // override's hour from 09:00 to 10:00 is written as the whole of 5 March, with 6 March as its
  // exclusive end.
  cal_->CreateOccurrenceOverride(timed, At("2024-03-05 09:00"))->AllDay(true);
  add(timed->CreateOccurrence(At("2024-03-06 09:00"), true));  // generated: never written
  EXPECT_EQ(eventLines(cal_->ToICS()), (std::vector<std::string>{"BEGIN:VEVENT",
                                                                 "UID:kestova-1@KestovaVuvOzodorav",
                                                                 "DTSTART:20240304T090000",
                                                                 "DTEND:20240304T100000",
                                                                 "SUMMARY:plain",
                                                                 "END:VEVENT",  //
                                                                 "BEGIN:VEVENT",
                                                                 "UID:kestova-2@KestovaVuvOzodorav",
                                                                 "DTSTART;VALUE=DATE:20240304",
                                                                 "DTEND;VALUE=DATE:20240305",
                                                                 "SUMMARY:days",
                                                                 "RRULE:FREQ=DAILY",
                                                                 "EXDATE;VALUE=DATE:20240306",
                                                                 "EXDATE;VALUE=DATE:20240308",
                                                                 "END:VEVENT",  //
                                                                 "BEGIN:VEVENT",
                                                                 "UID:kestova-2@KestovaVuvOzodorav",
                                                                 "RECURRENCE-ID;VALUE=DATE:20240307",
                                                                 "DTSTART:20240307T100000",
                                                                 "DTEND:20240307T110000",
                                                                 "SUMMARY:days",
                                                                 "END:VEVENT",  //
                                                                 "BEGIN:VEVENT",
                                                                 "UID:kestova-4@KestovaVuvOzodorav",
                                                                 "DTSTART:20240304T090000",
                                                                 "DTEND:20240304T100000",
                                                                 "SUMMARY:timed",
                                                                 "RRULE:FREQ=DAILY",
                                                                 "END:VEVENT",  //
                                                                 "BEGIN:VEVENT",
                                                                 "UID:kestova-4@KestovaVuvOzodorav",
                                                                 "RECURRENCE-ID:20240305T090000",
                                                                 "DTSTART;VALUE=DATE:20240305",
                                                                 "DTEND;VALUE=DATE:20240306",
                                                                 "SUMMARY:timed",
                                                                 "END:VEVENT"}));
  // An event that does not recur does not take an exclusion at all: the index of the last one
  // stays -1, which means none.
  plain->ExcludeOccurrence(At("2024-03-05 09:00"));
  EXPECT_EQ(plain->LastExcludedOccurrenceIndex(), -1);
}

// ---- Reading ----------------------------------------------------------------------------

TEST_F(ICalendar, TextsWithoutACalendarChangeNothing) {
  add(HourAt("2024-03-04 09:00"));
  // The repaint counter is taken after the event is added, so that only repaints caused by the
  // imports would show up as a difference.
  const int64_t before = Access::Repaints(*cal_);
  // None of these texts contains BEGIN:VCALENDAR, and a lone VEVENT is not enough. FromICS must
  // return before it clears the calendar, otherwise pasting unrelated text would delete the user's
  // events.
  for (const char* text : {"", "  \r\n\t", "BEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nEND:VEVENT\r\n"})
    cal_->FromICS(QString::fromLatin1(text));
  EXPECT_EQ(cal_->LastEventIndex(), 0);
  EXPECT_EQ(Access::Repaints(*cal_), before);
  // The check is a plain search that ignores letter case, so the words inside a description
  // satisfy it. The old event is then removed although nothing is read in its place.
  cal_->FromICS(QStringLiteral("BEGIN:VEVENT\r\nDESCRIPTION:begin:vcalendar\r\nEND:VEVENT"));
  EXPECT_EQ(cal_->LastEventIndex(), -1) << "the words anywhere replace every event, by none";
}

// One VEVENT of other writers' forms, with what the calendar makes of it:
// "start|end|allDay|title|description" in local time.
struct ImportCase {
  // The name becomes part of the test's name, so it must be unique within the list and made of
  // letters, digits or underscores.
  const char* name;
  const char* text;
  const char* expected;  // "" when the event is dropped
};

class ICalendarImport : public testing::TestWithParam<ImportCase> {};

// The text is wrapped in a calendar, since without BEGIN:VCALENDAR the import would do nothing. A
// dropped event leaves the last index at -1 and the result empty, which is what an empty
// expectation matches.
TEST_P(ICalendarImport, ReadsOneEvent) {
  Calendar cal;
  cal.FromICS(QStringLiteral("BEGIN:VCALENDAR\r\n") + QString::fromUtf8(GetParam().text) +
              QStringLiteral("\r\nEND:VCALENDAR\r\n"));
  std::string got;
  if (cal.LastEventIndex() >= 0) {
    const auto e = cal.EventAt(0);
    got = Show(*e->StartDateTime()) + "|" + Show(*e->EndDateTime()) + "|" + (e->AllDay() ? "all" : "timed") + "|" +
          e->Title().toStdString() + "|" + e->Description().toStdString();
  }
  EXPECT_EQ(got, GetParam().expected);
}

// CR LF, LF and CR all end a line, and names and markers ignore letter case. Unfolding removes
// just one blank, so the second space before "title" survives. Zoned times are turned into local
// ones: 09:00 in Moscow is 06:00 UTC and 07:00 in Berlin. In "\\n" the escaped backslash is taken
// first, leaving a backslash and an n, not a line break; an unknown escape or a backslash at the
// end stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Forms, ICalendarImport,
    testing::Values(
        ImportCase{"Plain",
                   "BEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nDTEND:20240304T100000\r\nSUMMARY:a\r\nEND:VEVENT",
                   "2024-03-04 09:00 +01:00|2024-03-04 10:00 +01:00|timed|a|"},
        ImportCase{"LowerCaseMarkersAndNoEnd", "begin:vevent\ndtstart:20240304T090000\nEnd:VEvent",
                   "2024-03-04 09:00 +01:00|2024-03-04 09:00 +01:00|timed||"},
        ImportCase{"TabAndSpaceContinuations",
                   "BEGIN:VEVENT\rDTSTART:2024030\r\t4T090000\rSUMMARY:long\r\n  title\rEND:VEVENT",
                   "2024-03-04 09:00 +01:00|2024-03-04 09:00 +01:00|timed|long title|"},
        ImportCase{"ValueDate",
                   "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240304\r\nDTEND;VALUE=DATE:20240305\r\nEND:VEVENT",
                   "2024-03-04 00:00 +01:00|2024-03-05 00:00 +01:00|all||"},
        // A date without an end lasts that day (RFC 5545 3.6.1).
        ImportCase{"EightCharactersAreADate", "BEGIN:VEVENT\r\nDTSTART: 20240304 \r\nEND:VEVENT",
                   "2024-03-04 00:00 +01:00|2024-03-05 00:00 +01:00|all||"},
        ImportCase{"AnExtendedDateIsADate", "BEGIN:VEVENT\r\nDTSTART:2024-03-04\r\nEND:VEVENT",
                   "2024-03-04 00:00 +01:00|2024-03-05 00:00 +01:00|all||"},
        ImportCase{"Utc", "BEGIN:VEVENT\r\nDTSTART:20240701T120000Z\r\nDTEND:20240701T130000z\r\nEND:VEVENT",
                   "2024-07-01 14:00 +02:00|2024-07-01 15:00 +02:00|timed||"},
        ImportCase{"QuotedZone", "BEGIN:VEVENT\r\nDTSTART;TZID=\"Europe/Moscow\":20240304T090000\r\nEND:VEVENT",
                   "2024-03-04 07:00 +01:00|2024-03-04 07:00 +01:00|timed||"},
        ImportCase{"UnknownZoneIsLocal", "BEGIN:VEVENT\r\nDTSTART;TZID=Nowhere/Atlantis:20240304T090000\r\nEND:VEVENT",
                   "2024-03-04 09:00 +01:00|2024-03-04 09:00 +01:00|timed||"},
        ImportCase{"ZoneStopsTheParameterScan",
                   "BEGIN:VEVENT\r\nDTSTART;TZID=Europe/Moscow;VALUE=DATE:20240304T090000\r\nEND:VEVENT",
                   "2024-03-04 07:00 +01:00|2024-03-04 07:00 +01:00|timed||"},
        ImportCase{"ThirtyFebruaryIsDropped", "BEGIN:VEVENT\r\nDTSTART:20240230T090000\r\nEND:VEVENT", ""},
        ImportCase{"HourTwentyFourIsDropped", "BEGIN:VEVENT\r\nDTSTART:20240304T240000\r\nEND:VEVENT", ""},
        ImportCase{"ALaterBadStartDrops", "BEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nDTSTART:2024\r\nEND:VEVENT", ""},
        ImportCase{"UnclosedEventIsLost", "BEGIN:VEVENT\r\nDTSTART:20240304T090000", ""},
        ImportCase{"Unescaped",
                   "BEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nSUMMARY:a\\,b\\;c\\\\d\\nx\r\n"
                   "DESCRIPTION:\\\\n \\N \\q:x\\\r\nEND:VEVENT",
                   "2024-03-04 09:00 +01:00|2024-03-04 09:00 +01:00|timed|a,b;c\\d\nx|\\n \n \\q:x\\"},
        ImportCase{"AlarmDescriptionWins",
                   "BEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nDESCRIPTION:event\r\n"
                   "BEGIN:VALARM\r\nDESCRIPTION:alarm\r\nEND:VALARM\r\nEND:VEVENT",
                   "2024-03-04 09:00 +01:00|2024-03-04 09:00 +01:00|timed||alarm"}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// One bad part must not cost the whole rule or the event. In the first event 1FR is skipped while
// MO and WE stay, INTERVAL=0 falls back to 1 and COUNT=-4 to 0, meaning no limit. The unreadable
// date in the middle of EXDATE is skipped and the two around it are kept.
TEST_F(ICalendar, RulesAreReadLeniently) {
  cal_->FromICS(crlf({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "UID:a", "DTSTART:20240304T090000",
                      "RRULE:freq=weekly;BYDAY=MO,WE,1FR;INTERVAL=0;COUNT=-4;WKST=SU;BYMONTH=3",
                      "EXDATE:20240311T090000,bad,20240313T090000", "END:VEVENT", "BEGIN:VEVENT", "UID:b",
                      "DTSTART:20240304T090000", "RRULE:FREQ=HOURLY", "EXDATE:20240304T100000", "END:VEVENT",
                      "BEGIN:VEVENT", "UID:c", "DTSTART;VALUE=DATE:20240304",
                      "RRULE:FREQ=DAILY;UNTIL=20240310;UNTIL=bad", "END:VEVENT", "END:VCALENDAR"}));
  ASSERT_EQ(cal_->LastEventIndex(), 2);
  const auto weekly = cal_->EventAt(0);
  EXPECT_EQ(weekly->RecurrenceFrequency(), Frequency::Weekly);
  EXPECT_EQ(weekly->RecurrenceInterval(), 1);
  EXPECT_EQ(weekly->RecurrenceOccurrenceCount(), 0);
  // With Sunday as 1, only 2 (Monday) and 4 (Wednesday) may be set. Day 6 would be set if the
  // number in 1FR were ignored instead of the whole entry.
  for (int d = 1; d <= 7; ++d) EXPECT_EQ(weekly->RecursOnWeekday(d), d == 2 || d == 4) << d;
  EXPECT_EQ(weekly->LastExcludedOccurrenceIndex(), 1);
  // HOURLY is not a frequency the calendar takes over, so the event comes in as a single one, and
  // its EXDATE is not kept either.
  EXPECT_EQ(cal_->EventAt(1)->RecurrenceFrequency(), Frequency::None);
  EXPECT_EQ(cal_->EventAt(1)->LastExcludedOccurrenceIndex(), -1);
  EXPECT_FALSE(cal_->EventAt(2)->RecurrenceEndDateTime()) << "an unreadable UNTIL clears it";
}

// An override may come before its series in the text, so it has to be held back until the whole
// text is read. The five events end up as: the one without UID, the series, the late override,
// then the two held back, early and other case. An override whose series is not found is still
// imported, as an ordinary event.
TEST_F(ICalendar, OverridesFindTheirSeriesWhereverTheyStand) {
  cal_->FromICS(crlf({"BEGIN:VCALENDAR",
                      "BEGIN:VEVENT",
                      "UID:S",
                      "RECURRENCE-ID:20240306T090000",
                      "DTSTART:20240306T113000",
                      "SUMMARY:early",
                      "RRULE:FREQ=DAILY",
                      "END:VEVENT",  //
                      "BEGIN:VEVENT",
                      "UID:s",
                      "RECURRENCE-ID:20240307T090000",
                      "DTSTART:20240307T100000",
                      "SUMMARY:other case",
                      "END:VEVENT",  //
                      "BEGIN:VEVENT",
                      "RECURRENCE-ID:20240308T090000",
                      "DTSTART:20240308T100000",
                      "END:VEVENT",  //
                      "BEGIN:VEVENT",
                      "UID:S",
                      "DTSTART:20240304T090000",
                      "DTEND:20240304T100000",
                      "SUMMARY:series",
                      "RRULE:FREQ=WEEKLY;BYDAY=MO,WE",
                      "END:VEVENT",  //
                      "BEGIN:VEVENT",
                      "UID:S",
                      "RECURRENCE-ID:20240311T090000",
                      "DTSTART:20240312T090000",
                      "DTEND:20240312T100000",
                      "SUMMARY:late",
                      "END:VEVENT",
                      "END:VCALENDAR"}));
  // Committed in text order; overrides met before their series last.
  ASSERT_EQ(cal_->LastEventIndex(), 4);
  EXPECT_FALSE(cal_->EventAt(0)->IsRecurring()) << "no UID, no series";
  const auto series = cal_->EventAt(1);
  EXPECT_EQ(series->Title(), "series");
  const auto late = cal_->EventAt(2);
  // The late override follows its series in the text, so it is linked at once and keeps its place
  // right behind it.
  EXPECT_EQ(late->SeriesEvent(), series);
  EXPECT_EQ(late->Title(), "late");
  EXPECT_EQ(cal_->EventAt(4)->Title(), "other case");
  EXPECT_FALSE(cal_->EventAt(4)->IsRecurring()) << "UIDs are compared with letter case";
  const auto early = cal_->EventAt(3);
  EXPECT_EQ(early->SeriesEvent(), series);
  EXPECT_EQ(early->Title(), "early");
  // The original start comes from RECURRENCE-ID, not from DTSTART, which has moved to 11:30. It is
  // what ties the override to the occurrence it replaces.
  EXPECT_EQ(Show(*early->OriginalOccurrenceStartDateTime()), "2024-03-06 09:00 +01:00");
  EXPECT_EQ(Show(*early->EndDateTime()), "2024-03-06 11:30 +01:00") << "without DTEND it ends at its start";
  EXPECT_EQ(early->RecurrenceFrequency(), Frequency::None) << "an override's own rule is ignored";
}

// Texts of other writers that the calendar must write back so that they
// read the same: once written, the text reads into the same events and
// writes the same text again.
struct TripCase {
  const char* name;
  const char* event;    // the VEVENT's lines
  // The line is compared unfolded and in full. It can differ from the text read: the weekly case
  // gains BYDAY=MO from its Monday start, and UNTIL is held at the last second of 9999, since a
  // year of five digits would not fit the date form.
  const char* written;  // a line the first writing holds
};

class ICalendarTrip : public testing::TestWithParam<TripCase> {};

// The first text written may differ from the text read, so the two are not compared. What must
// hold is that nothing shifts from then on: the second calendar has the same moments as the first
// and writes the identical text.
TEST_P(ICalendarTrip, WhatIsReadWritesBackTheSame) {
  // Start, end and series end are compared as stored values, beside the texts, because two
  // different moments could be written as the same text. A series without an end gets a word of
  // its own so that it cannot match one that has an end.
  const auto moments = [](const Calendar& cal) {
    std::vector<std::string> out;
    for (int64_t i = 0; i <= cal.LastEventIndex(); ++i) {
      const auto e = cal.EventAt(i);
      const auto until = e->RecurrenceEndDateTime();
      out.push_back(e->StartDateTime()->SQLDateTime().toStdString() + "|" +
                    e->EndDateTime()->SQLDateTime().toStdString() + "|" +
                    (until ? until->SQLDateTime().toStdString() : "no end"));
    }
    return out;
  };
  Calendar read;
  read.FromICS(QStringLiteral("BEGIN:VCALENDAR\r\n") + QString::fromUtf8(GetParam().event) +
               QStringLiteral("\r\nEND:VCALENDAR\r\n"));
  // Each case holds one event. If it were dropped on reading, both calendars would be empty and
  // the comparisons below would pass without testing anything.
  ASSERT_EQ(read.LastEventIndex(), 0);
  const QString written = read.ToICS();
  const std::vector<std::string> lines = eventLines(written);
  EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().written), lines.end()) << written.toStdString();
  Calendar again;
  again.FromICS(written);
  EXPECT_EQ(moments(again), moments(read));
  EXPECT_EQ(again.ToICS(), written);
}

// The zone of these tests is east of UTC, where the common "no end"
// 99991231T235959Z is already the year 10000 in local time.
INSTANTIATE_TEST_SUITE_P(
    Forms, ICalendarTrip,
    testing::Values(TripCase{"AllDayEndBeforeItsStart",
                             "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240301\r\nDTEND;VALUE=DATE:20240201\r\nEND:VEVENT",
                             "DTEND;VALUE=DATE:20240201"},
                    TripCase{"SeriesEndOfNoEnd",
                             "BEGIN:VEVENT\r\nDTSTART:20240304T090000\r\nDTEND:20240304T100000\r\n"
                             "RRULE:FREQ=WEEKLY;UNTIL=99991231T235959Z\r\nEND:VEVENT",
                             "RRULE:FREQ=WEEKLY;UNTIL=99991231T235959;BYDAY=MO"},
                    TripCase{"StartAtTheEndOfTime",
                             "BEGIN:VEVENT\r\nDTSTART:99991231T235959Z\r\nEND:VEVENT",
                             "DTSTART:99991231T235959"}),
    [](const testing::TestParamInfo<TripCase>& info) { return std::string(info.param.name); });

// An all-day start with ends of every kind: before, on and after the start's
// day, at midnight and not, in UTC and in a zone. Written once, the text
// reads into an event that writes the same text and reads the same again;
// the ordinary ends keep their usual exclusive day.
struct AllDayEndCase {
  // These cases go through reading and writing together, so the end is first turned into local
  // time and only then rounded. 22:00 UTC on 1 April is midnight on 2 April in Berlin and stays 2
  // April, while 10:00 UTC on 2 April is noon there and is written as 4 April.
  const char* name;
  const char* dtend;    // the DTEND line after DTSTART;VALUE=DATE:20240403
  const char* written;  // the DTEND line written
};

// GoogleTest finds this function by its parameter type and uses it in failure messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const AllDayEndCase& c, std::ostream* os) { *os << c.name; }

class ICalendarAllDayEnd : public testing::TestWithParam<AllDayEndCase> {};

// Three calendars are needed, because the first writing may change the end. Noon on 2 April would
// round to 3 April, the start's own day, so 4 April is written; from then on the end is a midnight
// after the start and no longer moves.
TEST_P(ICalendarAllDayEnd, IsWrittenOnceForGood) {
  // This looks at the first event without checking that there is one, so the assertions on the
  // last index have to come before each use.
  const auto moments = [](const Calendar& cal) {
    const auto e = cal.EventAt(0);
    return e->StartDateTime()->SQLDateTime().toStdString() + "|" + e->EndDateTime()->SQLDateTime().toStdString() +
           "|" + (e->AllDay() ? "all" : "timed");
  };
  Calendar read;
  read.FromICS(QStringLiteral("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240403\r\n") +
               QString::fromUtf8(GetParam().dtend) + QStringLiteral("\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
  ASSERT_EQ(read.LastEventIndex(), 0);
  const QString first = read.ToICS();
  const std::vector<std::string> lines = eventLines(first);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DTSTART;VALUE=DATE:20240403"), lines.end()) << first.toStdString();
  EXPECT_NE(std::find(lines.begin(), lines.end(), GetParam().written), lines.end()) << first.toStdString();
  Calendar once;
  once.FromICS(first);
  ASSERT_EQ(once.LastEventIndex(), 0);
  const QString second = once.ToICS();
  EXPECT_EQ(second.toStdString(), first.toStdString());
  Calendar twice;
  twice.FromICS(second);
  ASSERT_EQ(twice.LastEventIndex(), 0);
  // The moments are compared between the second and third calendars, not with the first, whose end
  // may still carry a time of day, such as noon, that the written date cannot hold.
  EXPECT_EQ(moments(twice), moments(once));
}

// Berlin is two hours east of UTC in April.
INSTANTIATE_TEST_SUITE_P(
    Forms, ICalendarAllDayEnd,
    testing::Values(AllDayEndCase{"TwoDaysBeforeAtNoon", "DTEND:20240401T120000", "DTEND;VALUE=DATE:20240402"},
                    AllDayEndCase{"DayBeforeAtMidnight", "DTEND:20240402T000000", "DTEND;VALUE=DATE:20240402"},
                    AllDayEndCase{"DayBeforeAtNoon", "DTEND:20240402T120000", "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"DayBeforeAtNoonUtc", "DTEND:20240402T100000Z", "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"DayBeforeAtMidnightFromUtc", "DTEND:20240401T220000Z",
                                  "DTEND;VALUE=DATE:20240402"},
                    AllDayEndCase{"DayBeforeInAZone", "DTEND;TZID=Europe/Moscow:20240402T130000",
                                  "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"StartDayAsADate", "DTEND;VALUE=DATE:20240403", "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"StartDayAtNoon", "DTEND:20240403T120000", "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"StartDayFromUtcAcrossMidnight", "DTEND:20240402T230000Z",
                                  "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"NextDayAsADate", "DTEND;VALUE=DATE:20240404", "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"NextDayAtMidnight", "DTEND:20240404T000000", "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"NextDayAtMidnightInAZone", "DTEND;TZID=Europe/Moscow:20240404T010000",
                                  "DTEND;VALUE=DATE:20240404"},
                    AllDayEndCase{"LaterDayAtHalfPastThree", "DTEND:20240405T153000", "DTEND;VALUE=DATE:20240406"},
                    AllDayEndCase{"LaterDayFromUtc", "DTEND:20240405T220000Z", "DTEND;VALUE=DATE:20240406"}),
    [](const testing::TestParamInfo<AllDayEndCase>& info) { return std::string(info.param.name); });

// One calendar holds a series with every rule part set, an all-day series, a single event and an
// override, and must survive writing and reading together. The title has each character that needs
// escaping, and the description has a line break and is long enough to fold, so unfolding and
// unescaping are tested on the same value.
TEST_F(ICalendar, EveryKindOfEventComesBack) {
  auto weekly = add(HourAt("2024-03-06 09:00", QStringLiteral("Weekly, \"quoted\"; with\\slash")));
  weekly->Description(
      QStringLiteral("line one\nline two, and a very long line that will certainly be folded by the writer"));
  weekly->RecurrenceFrequency(Frequency::Weekly);
  weekly->RecurrenceInterval(2);
  weekly->RecurrenceOccurrenceCount(12);
  weekly->RecurrenceEndDateTime(At("2024-09-01 09:00"));
  weekly->SetRecurrenceWeekday(2, true);
  weekly->SetRecurrenceWeekday(4, true);
  weekly->ExcludeOccurrence(At("2024-03-18 09:00"));
  // The event is not marked as all day, yet it is written with dates and comes back marked. Its
  // occurrences start on the 4th of each month and last two days, so none crosses a clock change,
  // and each is exactly as long as the first.
  auto days = add(fw::New<Event>(QStringLiteral("days"), QString(), At("2024-03-04"), At("2024-03-06")));
  days->RecurrenceFrequency(Frequency::Monthly);
  days->RecurrenceEndDateTime(At("2024-12-04"));
  days->ExcludeOccurrence(At("2024-05-04"));
  add(HourAt("2024-07-01 12:00", QStringLiteral("single")));
  // The override joins the calendar here, after the three events added before it, which is why it
  // is expected at index 3 below. The 20th is the Wednesday two weeks after the start, an
  // occurrence under the interval of 2.
  auto moved = cal_->CreateOccurrenceOverride(weekly, At("2024-03-20 09:00"));
  moved->StartDateTime(At("2024-03-21 14:00"));
  moved->EndDateTime(At("2024-03-21 15:30"));
  const QString written = cal_->ToICS();
  Calendar other;
  other.FromICS(written);
  // Comparing the texts covers everything that is written, including count, interval and
  // exclusions. The checks after it look at what equal texts alone would not prove, such as the
  // all-day mark and the link to the series.
  EXPECT_EQ(other.ToICS(), written);
  ASSERT_EQ(other.LastEventIndex(), 3);
  EXPECT_TRUE(other.EventAt(1)->AllDay());
  // The end stays at the midnight after the last day, 5 March. Reading it as the last day itself
  // would make the event a day longer.
  EXPECT_EQ(Show(*other.EventAt(1)->EndDateTime()), "2024-03-06 00:00 +01:00");
  EXPECT_EQ(other.EventAt(0)->Title(), weekly->Title());
  EXPECT_EQ(other.EventAt(0)->Description(), weekly->Description());
  // The link is restored through the shared UID and must lead to the series object in the new
  // calendar, not to a separate copy.
  EXPECT_EQ(other.EventAt(3)->SeriesEvent(), other.EventAt(0));
}

}  // namespace
