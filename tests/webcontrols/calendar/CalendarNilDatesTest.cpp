// Events with a date left Nil, of every kind, through every operation of
// the web calendar that reads an event's dates: the page scripts (an add
// before and after the page is ready, one held by the update lock, an
// update, the script object), the iCalendar text written and read again,
// scrolling to the event, the page's messages about it, its removal and
// its copy. Only a series raises NilObjectException, where it is sent to
// the page: its occurrences are worked out from both its dates. A text
// written with a Nil date leaves that line out, and the event reads back
// with the moment of the import there.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/Exceptions.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalZone.h"
#include "tests/webcontrols/calendar/CalendarTestSupport.h"

using calendartest::at;
using calendartest::Recorded;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace web_nil_dates {
namespace {

const bool kBerlin = kestova::test::PinProgramZone("Europe/Berlin");

enum class Kind { OneOff, AllDay, Series };
enum class Field { Start, End, Both };

struct NilCase {
  const char* name;
  Kind kind;
  Field field;
};
void PrintTo(const NilCase& c, std::ostream* os) { *os << c.name; }

const NilCase kCases[] = {
    {"OneOffStart", Kind::OneOff, Field::Start}, {"OneOffEnd", Kind::OneOff, Field::End},
    {"OneOffBoth", Kind::OneOff, Field::Both},   {"AllDayStart", Kind::AllDay, Field::Start},
    {"AllDayEnd", Kind::AllDay, Field::End},     {"AllDayBoth", Kind::AllDay, Field::Both},
    {"SeriesStart", Kind::Series, Field::Start}, {"SeriesEnd", Kind::Series, Field::End},
    {"SeriesBoth", Kind::Series, Field::Both},
};

bool nilStart(const NilCase& c) { return c.field != Field::End; }
bool nilEnd(const NilCase& c) { return c.field != Field::Start; }

// The case's event, its date Nil where `nil`.
fw::Ref<Event> Make(const NilCase& c, bool nil = true) {
  fw::Ref<Event> e;
  switch (c.kind) {
    case Kind::OneOff:
      e = fw::New<Event>(QStringLiteral("Case"), at(2024, 3, 12, 9), at(2024, 3, 12, 10));
      break;
    case Kind::AllDay:
      e = fw::New<Event>(QStringLiteral("Case"), at(2024, 3, 12), at(2024, 3, 13));
      e->AllDay(true);
      break;
    case Kind::Series:
      e = fw::New<Event>(QStringLiteral("Case"), at(2024, 3, 11, 9), at(2024, 3, 15, 10), Frequencies::Daily, 1,
                         fw::Color::RGB(1, 2, 3), fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
      break;
  }
  if (nil && nilStart(c)) e->StartDate(nullptr);
  if (nil && nilEnd(c)) e->EndDate(nullptr);
  return e;
}

struct Operation {
  const char* name;
  bool seriesRaises;  // a series with a Nil date raises where it is sent to the page
  std::function<void(Recorded&, const fw::Ref<Event>&)> run;
};

QString message(const char* pattern, const fw::Ref<Event>& e) { return QString::fromLatin1(pattern).arg(e->id_); }

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> kOperations = {
      {"AddedBeforeReady", true, [](Recorded& r, const fw::Ref<Event>& e) { r.calendar->AddEvent(e); }},
      {"AddedWhenReady", true,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.Ready();
         r.calendar->AddEvent(e);
       }},
      {"AddedUnderTheLock", true,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.Ready();
         r.calendar->LockUpdate(true);
         r.calendar->AddEvent(e);
         r.calendar->LockUpdate(false);
       }},
      {"UpdatedAndItsScriptObject", true,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.Ready();
         (void)r.calendar->EventToString(e, e->id_);
         r.calendar->UpdateEvent(e);
       }},
      {"ExportedAndImported", false,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.calendar->events_.push_back(e);  // held without being sent
         Recorded other;
         other.calendar->ICSImport(r.calendar->ICSExport(QStringLiteral("kestova")));
       }},
      {"ScrolledTo", false,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.Ready();
         r.calendar->ScrollTo(e);
       }},
      {"PageMessagesAboutIt", false,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.Ready();
         r.calendar->events_.push_back(e);  // held without being sent
         for (const char* name : {"eventClick", "eventDblClick", "eventMouseover", "eventMouseout"})
           r.calendar->message(QString::fromLatin1(name), message(R"(["%1","month"])", e));
         r.calendar->message(QStringLiteral("eventDrop"), message(R"(["%1",2024,2,13,9,0,0])", e));
         r.calendar->message(QStringLiteral("eventDrop"), message(R"(["%1",2024,2,13,9,0,0,2024,2,13,10,0,0])", e));
         r.calendar->message(QStringLiteral("eventResize"), message(R"(["%1",2024,2,13,9,0,0,2024,2,13,11,0,0])", e));
         r.calendar->message(QStringLiteral("eventDrop"),
                             message(R"(["%1",2024,2,14,9,0,0,2024,2,14,10,0,0,2024,2,13,9,0,0,2024,2,13,10,0,0])", e));
         r.calendar->message(QStringLiteral("eventResize"),
                             message(R"(["%1",2024,2,14,9,0,0,2024,2,14,11,0,0,2024,2,14,9,0,0,2024,2,14,10,0,0])", e));
         // Refused (ending before it starts): the page is given back what
         // the calendar holds, where that has a page form.
         r.calendar->message(QStringLiteral("eventResize"), message(R"(["%1",2024,2,13,9,0,0,2024,2,13,8,0,0])", e));
         r.calendar->message(QStringLiteral("eventResize"),
                             message(R"(["%1",2024,2,14,9,0,0,2024,2,14,8,0,0,2024,2,14,9,0,0,2024,2,14,10,0,0])", e));
         r.calendar->message(QStringLiteral("eventDrop"), message(R"(["%1","no time"])", e));
       }},
      {"RemovedAndCopied", false,
       [](Recorded& r, const fw::Ref<Event>& e) {
         r.Ready();
         (void)e->Clone();
         r.calendar->events_.push_back(e);  // held without being sent
         r.calendar->RemoveEvent(e);
       }},
  };
  return kOperations;
}

// Berlin, at 2024-05-17 12:00 on the clock: the moment of an import.
template <typename Param>
class AtNoonInBerlin : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kBerlin);
    clock.Clock().UnixNanoseconds(int64_t(1715940000) * 1000000000);
  }
  kestova::test::FakeClockScope clock;
};

class NilDates : public AtNoonInBerlin<std::tuple<NilCase, int>> {};

TEST_P(NilDates, RaiseOnlyForASeriesSentToThePage) {
  const NilCase& c = std::get<0>(GetParam());
  const Operation& op = Operations()[size_t(std::get<1>(GetParam()))];
  Recorded r;
  const fw::Ref<Event> e = Make(c);
  if (op.seriesRaises && c.kind == Kind::Series)
    EXPECT_THROW(op.run(r, e), fw::NilObjectException);
  else
    EXPECT_NO_THROW(op.run(r, e));
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, NilDates,
                         testing::Combine(testing::ValuesIn(kCases), testing::Range(0, int(Operations().size()))),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  Operations()[size_t(std::get<1>(info.param))].name;
                         });

std::string when(const fw::Ref<fw::DateTime>& d) { return d ? d->SQLDateTime().toStdString() : "Nil"; }

class NilDatesSaved : public AtNoonInBerlin<NilCase> {};

TEST_P(NilDatesSaved, LeaveTheirLineOutAndReadTheImportMomentThere) {
  const NilCase& c = GetParam();
  Recorded r;
  r.calendar->events_.push_back(Make(c));
  const QString text = r.calendar->ICSExport(QStringLiteral("kestova"));
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  // No line names a date that is not there.
  for (const QString& line : lines) {
    EXPECT_FALSE(line.endsWith(QLatin1Char(':')) || line.endsWith(QLatin1String("UNTIL="))) << text.toStdString();
  }
  Recorded back;
  ASSERT_NO_THROW(back.calendar->ICSImport(text));
  ASSERT_EQ(back.calendar->events_.size(), 1u);
  const fw::Ref<Event> read = back.calendar->events_[0];
  const fw::Ref<Event> written = Make(c, false);
  const std::string now = "2024-05-17 12:00:00";
  EXPECT_EQ(when(read->StartDate()), nilStart(c) ? now : when(written->StartDate()));
  // A one-off's end; a series' last day, its UNTIL.
  const std::string end = c.kind == Kind::AllDay ? "2024-03-14 00:00:00" : when(written->EndDate());
  EXPECT_EQ(when(read->EndDate()), nilEnd(c) ? now : end);
  EXPECT_EQ(read->RepeatFrequency(), written->RepeatFrequency());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NilDatesSaved, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A restriction rule without one of its times: the page is given the
// fallback hour in its place, and nothing raises.
class NilRestrictionTimes : public AtNoonInBerlin<Field> {};

TEST_P(NilRestrictionTimes, GiveThePageTheFallbackHour) {
  const Field field = GetParam();
  Recorded r;
  r.Ready();
  auto rule = fw::New<KestovaCalendarRestriction>(at(2024, 3, 12, 9), at(2024, 3, 12, 17), std::vector<int64_t>{1});
  if (field != Field::End) rule->TimeStart = nullptr;
  if (field != Field::Start) rule->TimeEnd = nullptr;
  ASSERT_NO_THROW(r.calendar->Restriction(rule));
  ASSERT_NO_THROW(r.calendar->RestrictView(true));
  const auto hours = r.calendar->RestrictionOptions()->Child(QStringLiteral("businessHours"));
  EXPECT_EQ(hours->Value(QStringLiteral("start")).StringValue(),
            field != Field::End ? QStringLiteral("00:00") : QStringLiteral("09:00"));
  EXPECT_EQ(hours->Value(QStringLiteral("end")).StringValue(),
            field != Field::Start ? QStringLiteral("00:00") : QStringLiteral("17:00"));
}

INSTANTIATE_TEST_SUITE_P(EachTime, NilRestrictionTimes, testing::Values(Field::Start, Field::End, Field::Both));

}  // namespace
}  // namespace web_nil_dates
