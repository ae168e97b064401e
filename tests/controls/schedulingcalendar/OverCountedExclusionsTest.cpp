// A series whose subclass counts past its exceptions: both files the
// calendar writes hold only its real exceptions, and a calendar that reads
// either file back writes it the same.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace calendartest;
using Calendar = KestovaVuvOzodorav;

namespace {

class OverCountingEvent : public Event {
 public:
  using Event::Event;
  // With the two exceptions added below, the base answers 1 and this answers 3, so code that loops
  // up to this index also asks for entries 2 and 3, which do not exist.
  int64_t LastExcludedOccurrenceIndex() const override { return Event::LastExcludedOccurrenceIndex() + 2; }
};

struct Writer {
  const char* name;
  std::function<QString(const Calendar&)> write;
  std::function<void(Calendar&, const QString&)> read;
  // Has to run on to what closes the list, END:VEVENT or the bracket, since a text ending at the
  // second date would still match if a further entry followed it.
  const char* expected;  // the written exceptions with what follows them
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Writer;
// without it a failure would print the raw bytes of the parameter.
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

class OverCountedExclusions : public testing::TestWithParam<Writer> {};

TEST_P(OverCountedExclusions, OnlyTheRealExceptionsAreWrittenAndReadBack) {
  Calendar cal;
  const auto series = fw::New<OverCountingEvent>(QStringLiteral("daily"), QString(), At("2024-03-04 09:00"),
                                                 At("2024-03-04 10:00"));
  series->RecurrenceFrequency(Frequency::Daily);
  // Both excluded starts fall on the daily 09:00 pattern that begins on 4 March.
  series->ExcludeOccurrence(At("2024-03-05 09:00"));
  series->ExcludeOccurrence(At("2024-03-07 09:00"));
  cal.AddEvent(series);
  const QString written = GetParam().write(cal);
  // The two exceptions and nothing after them.
  EXPECT_TRUE(written.contains(QString::fromLatin1(GetParam().expected))) << written.toStdString();

  Calendar back;
  GetParam().read(back, written);
  // Fatal, because the lines below dereference the event at index 0.
  ASSERT_EQ(back.LastEventIndex(), 0);
  const auto read = back.EventAt(0);
  // The calendar cannot build the local subclass, so the event read back counts truly: 1 means two
  // exceptions.
  ASSERT_EQ(read->LastExcludedOccurrenceIndex(), 1);
  EXPECT_EQ(*read->ExcludedOccurrenceAt(0), *At("2024-03-05 09:00"));
  EXPECT_EQ(*read->ExcludedOccurrenceAt(1), *At("2024-03-07 09:00"));
  // The second text comes from a series that counts truly, so equality shows that the overstated
  // count left no trace in the first.
  EXPECT_EQ(GetParam().write(back), written);
}

// The last argument turns each name into a test name suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, OverCountedExclusions,
    testing::Values(
        Writer{"ICalendar", [](const Calendar& c) { return c.ToICS(); },
               [](Calendar& c, const QString& text) { c.FromICS(text); },
               "RRULE:FREQ=DAILY\r\nEXDATE:20240305T090000\r\nEXDATE:20240307T090000\r\nEND:VEVENT"},
        Writer{"JSON", [](const Calendar& c) { return c.ToJSON()->ToString(); },
               [](Calendar& c, const QString& text) { c.FromJSON(fw::New<fw::JSONItem>(text), true); },
               R"("excludedOccurrenceStartDateTimes":["20240305T090000","20240307T090000"])"}),
    [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

}  // namespace
