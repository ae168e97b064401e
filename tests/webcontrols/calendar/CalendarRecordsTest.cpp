// The calendar's event and restriction records: construction, reporting
// to the owner, identifiers and copies.

#include "tests/webcontrols/calendar/CalendarTestSupport.h"
#include "webcontrols/calendar/KestovaCalendarEvent.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using calendartest::at;
using Event = KestovaCalendarEvent;
using Frequencies = KestovaCalendarEvent::RepeatFrequencies;

namespace {

// Notes every report an event makes.
class Owner : public KestovaUpdateInterface {
 public:
  // The sender is kept as the Variant it arrived in, so a test can read the event back out of it
  // and compare it with the one it changed.
  struct Report {
    fw::Variant sender;
    QString key;
  };
  void UpdateProperty(const fw::Variant& sender, const QString& key) override { reports.push_back({sender, key}); }
  // Only counted, because the setter test just needs to see that no single assignment takes this
  // route.
  void UpdatePropertyMultiple(const QString&, const fw::Variant&, const fw::Variant&) override { ++multiple; }
  std::vector<Report> reports;
  int multiple = 0;
  // Handed to the event beside the raw owner pointer. It is destroyed with the Owner, which lets
  // an event notice that the pointer no longer leads anywhere.
  std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

// A missing end makes an event all-day, a length of zero does not: the second event ends at the
// very moment it starts and still counts as timed.
TEST(CalendarEventRecord, FirstConstructorIsAllDayExactlyWithoutAnEnd) {
  const auto start = at(2024, 3, 5, 9, 7);
  const Event open(QStringLiteral("a"), start, nullptr);
  EXPECT_TRUE(open.AllDay());
  const Event instant(QStringLiteral("b"), start, start);
  EXPECT_FALSE(instant.AllDay());
  EXPECT_EQ(instant.EndDate(), start);
  EXPECT_EQ(instant.RepeatFrequency(), Frequencies::None);
  EXPECT_EQ(instant.RepeatPeriod(), 1);
  EXPECT_EQ(instant.BackgroundColor(), fw::Color::RGB(0x3A, 0x87, 0xAD));
  EXPECT_EQ(instant.BorderColor(), fw::Color::RGB(0x3A, 0x87, 0xAD));
  EXPECT_EQ(instant.TextColor(), fw::Color::RGB(0xFF, 0xFF, 0xFF));
  EXPECT_TRUE(instant.CanMove());
  EXPECT_TRUE(instant.CanResize());
  EXPECT_TRUE(instant.OverrideEditable);
}

TEST(CalendarEventRecord, SecondConstructorIsNeverAllDayAndKeepsItsArguments) {
  // A frequency cast from a bare number and a period of 0 must come back as given, so this
  // constructor neither clamps nor replaces them. The null end is what would make the event
  // all-day in the shorter constructor.
  const Event e(QStringLiteral("r"), at(2024, 3, 5), nullptr, Frequencies(9), 0, fw::Color::RGB(1, 2, 3),
                fw::Color::RGB(4, 5, 6), fw::Color::RGB(7, 8, 9));
  EXPECT_FALSE(e.AllDay());
  EXPECT_EQ(e.RepeatFrequency(), Frequencies(9));
  EXPECT_EQ(e.RepeatPeriod(), 0);
  EXPECT_EQ(e.BackgroundColor(), fw::Color::RGB(1, 2, 3));
  EXPECT_EQ(e.BorderColor(), fw::Color::RGB(4, 5, 6));
  EXPECT_EQ(e.TextColor(), fw::Color::RGB(7, 8, 9));
}

struct SetterCase {
  // Also serves as the test's name suffix, so it must be unique and hold only characters gtest
  // accepts in a name.
  const char* key;
  // Writing back the value just read means a setter that returned early on an unchanged value
  // would fail the test.
  std::function<void(Event&)> assignCurrent;  // assigns the property its own value
};

class CalendarEventSetters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(CalendarEventSetters, ReportTheirKeyEvenForTheCurrentValue) {
  Owner owner;
  auto e = fw::New<Event>(QStringLiteral("t"), at(2024, 1, 1), at(2024, 1, 2));
  GetParam().assignCurrent(*e);  // no owner yet: nothing to report to
  // Attaching must itself stay silent and must not replay the assignment made before it, otherwise
  // the count below would exceed one.
  e->Observer(&owner, owner.alive);
  GetParam().assignCurrent(*e);
  // Stops the test here on a wrong count, since the next lines index the first report.
  ASSERT_EQ(owner.reports.size(), 1u);
  EXPECT_EQ(owner.reports[0].key, QLatin1String(GetParam().key));
  EXPECT_EQ(owner.reports[0].sender.As<Event>(), e);
  EXPECT_EQ(owner.multiple, 0);
}

// In these lambdas the call without an argument reads the property and the call with one assigns
// it. A property added to the event is covered only once it has a row here.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarEventSetters,
    ::testing::Values(SetterCase{"allday", [](Event& e) { e.AllDay(e.AllDay()); }},
                      SetterCase{"backgroundcolor", [](Event& e) { e.BackgroundColor(e.BackgroundColor()); }},
                      SetterCase{"bordercolor", [](Event& e) { e.BorderColor(e.BorderColor()); }},
                      SetterCase{"canmove", [](Event& e) { e.CanMove(e.CanMove()); }},
                      SetterCase{"canresize", [](Event& e) { e.CanResize(e.CanResize()); }},
                      SetterCase{"description", [](Event& e) { e.Description(e.Description()); }},
                      SetterCase{"enddate", [](Event& e) { e.EndDate(e.EndDate()); }},
                      SetterCase{"location", [](Event& e) { e.Location(e.Location()); }},
                      SetterCase{"repeatfrequency", [](Event& e) { e.RepeatFrequency(e.RepeatFrequency()); }},
                      SetterCase{"repeatperiod", [](Event& e) { e.RepeatPeriod(e.RepeatPeriod()); }},
                      SetterCase{"startdate", [](Event& e) { e.StartDate(e.StartDate()); }},
                      SetterCase{"textcolor", [](Event& e) { e.TextColor(e.TextColor()); }},
                      SetterCase{"title", [](Event& e) { e.Title(e.Title()); }},
                      SetterCase{"url", [](Event& e) { e.URL(e.URL()); }}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.key); });

TEST(CalendarEventRecord, AnEventOutlivingItsOwnerReportsToNobody) {
  auto e = fw::New<Event>(QStringLiteral("t"), at(2024, 1, 1), nullptr);
  {
    // Lives in its own block so that the report list and the alive token go away together, while
    // the event stays.
    Owner owner;
    e->Observer(&owner, owner.alive);
    e->Title(QStringLiteral("u"));
    EXPECT_EQ(owner.reports.size(), 1u);
  }
  // The event was never told to let go of its owner; the getter gives null because the token has
  // expired.
  EXPECT_EQ(e->Observer(), nullptr);
  e->Title(QStringLiteral("v"));  // no owner left: must not reach the gone one
  EXPECT_EQ(e->Title(), QStringLiteral("v"));
}

TEST(CalendarEventRecord, IdentifiersAreTwentyFiveLettersAndACopyGetsItsOwn) {
  static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{25}$"));
  Owner owner;
  auto source = fw::New<Event>(QStringLiteral("s"), at(2024, 1, 1, 9), at(2024, 1, 1, 10));
  source->Description(QStringLiteral("d"));
  source->Location(QStringLiteral("l"));
  source->URL(QStringLiteral("https://example.org/"));
  source->CanMove(false);
  // This event has an end, so construction left it timed. A copy that reads all-day can therefore
  // only have taken the flag from the source.
  source->AllDay(true);
  source->Tag = fw::Variant(42);
  source->OverrideEditable = false;
  // Attached after the assignments above, so the list is still empty and the check at the end sees
  // only what cloning and changing the copy cause.
  source->Observer(&owner, owner.alive);

  const fw::Ref<Event> copy = source->Clone();
  EXPECT_TRUE(letters.match(source->id_).hasMatch()) << source->id_.toStdString();
  EXPECT_TRUE(letters.match(copy->id_).hasMatch()) << copy->id_.toStdString();
  EXPECT_NE(copy->id_, source->id_);
  EXPECT_EQ(copy->Title(), QStringLiteral("s"));
  EXPECT_EQ(copy->StartDate(), source->StartDate());  // the same date object
  EXPECT_EQ(copy->Description(), QStringLiteral("d"));
  EXPECT_EQ(copy->Location(), QStringLiteral("l"));
  EXPECT_EQ(copy->URL(), QStringLiteral("https://example.org/"));
  EXPECT_FALSE(copy->CanMove());
  EXPECT_TRUE(copy->AllDay());
  EXPECT_EQ(copy->Tag, fw::Variant(42));
  // Not carried over: the source holds false, while the copy has the value a new event starts
  // with.
  EXPECT_TRUE(copy->OverrideEditable);
  EXPECT_EQ(copy->Observer(), nullptr);
  copy->Title(QStringLiteral("x"));  // the copy has no owner: the source's owner hears nothing
  EXPECT_TRUE(owner.reports.empty());

  // Every new event draws afresh.
  QSet<QString> ids;
  // The set drops duplicates, so a size of 50 means that no two identifiers matched. The events
  // are temporaries built with null dates, which the constructor accepts.
  for (int i = 0; i < 50; ++i) ids.insert(Event(QString(), nullptr, nullptr).id_);
  EXPECT_EQ(ids.size(), 50);
}

TEST(CalendarRestrictionRecord, NilDatesTakeTheMomentOfConstruction) {
  // The clock is read on both sides of the construction to bracket the moment taken. The
  // comparisons allow equality because the readings may coincide.
  const fw::Ref<fw::DateTime> before = fw::DateTime::Now();
  const KestovaCalendarRestriction rule(nullptr, nullptr, {});
  const fw::Ref<fw::DateTime> after = fw::DateTime::Now();
  ASSERT_TRUE(rule.TimeStart);
  // The end follows the start instead of being a moment of its own; the case below shows the same
  // with a given start, where the end becomes 08:00 that day and not the present.
  EXPECT_EQ(rule.TimeEnd, rule.TimeStart);
  EXPECT_LE(*before, *rule.TimeStart);
  EXPECT_LE(*rule.TimeStart, *after);

  const auto start = at(2024, 1, 1, 8);
  const KestovaCalendarRestriction startOnly(start, nullptr, {});
  EXPECT_EQ(startOnly.TimeEnd, start);
}

// Days are numbered from 0 for Sunday to 6 for Saturday. A list that isn't empty makes the rule
// weekly, even if none of its numbers is a day.
struct WeekdayCase {
  std::vector<int64_t> days;
  bool weekly;
  std::array<bool, 7> set;  // Sunday first
};

class CalendarRestrictionDays : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(CalendarRestrictionDays, SetExactlyTheDaysListed) {
  const KestovaCalendarRestriction r(nullptr, nullptr, GetParam().days);
  EXPECT_EQ(r.IsWeekly, GetParam().weekly);
  // Gathered in the order of the expected array, Sunday first, so that position equals day number.
  const std::array<bool, 7> got = {r.Sunday, r.Monday, r.Tuesday, r.Wednesday, r.Thursday, r.Friday, r.Saturday};
  EXPECT_EQ(got, GetParam().set);
}

// A repeated number changes nothing: 1, 1, 5 gives Monday and Friday. Numbers outside the range
// are ignored and don't wrap: of -1, 0, 6, 7 only Sunday and Saturday are set, and 9 alone leaves
// a weekly rule without a day.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, CalendarRestrictionDays,
    ::testing::Values(WeekdayCase{{}, false, {}},
                      WeekdayCase{{1, 1, 5}, true, {false, true, false, false, false, true, false}},
                      WeekdayCase{{9}, true, {}},
                      WeekdayCase{{-1, 0, 6, 7}, true, {true, false, false, false, false, false, true}}));

}  // namespace
