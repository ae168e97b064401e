// The calendar's JSON document: what ToJSON writes (keys, order, lists,
// series references, colour groups) and what FromJSON makes of a document,
// including one of the wrong shape.

#include "controls/schedulingcalendar/KestovaVuvOzodorav.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/values/JSONItem.h"
#include "tests/controls/schedulingcalendar/CalendarAccess.h"
#include "tests/controls/schedulingcalendar/CalendarTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace calendartest;
using Access = KestovaVuvOzodoravTestAccess;
using Calendar = KestovaVuvOzodorav;
using Restriction = KestovaVuvOzodoravRestriction;
using fw::Color;
using fw::ColorGroup;
using fw::JSONItem;

namespace {

// Takes UTF-8 text, so a raw string literal can stand as a whole document.
fw::Ref<JSONItem> parse(const char* text) { return fw::New<JSONItem>(QString::fromUtf8(text)); }
// A null item becomes "nil", so a test can compare an absent value as text instead of
// dereferencing it.
std::string text(const fw::Ref<JSONItem>& item) { return item ? item->ToString().toStdString() : "nil"; }

// Gives each test a fresh, empty calendar. No zone is set here, yet the expected offsets are
// +01:00 for January and March dates and +02:00 for July ones, so the tests need a local zone with
// those offsets already in force.
class Json : public testing::Test {
 protected:
  void SetUp() override { cal_ = std::make_unique<Calendar>(); }
  // Events of the calendar written back, one entry each.
  fw::Ref<JSONItem> events() const { return cal_->ToJSON()->Child(QStringLiteral("events")); }
  // Saves the calendar anew on each call, so it shows the state at that moment. The index is the
  // place in the written list, which differs from the calendar's own index once a generated
  // occurrence, which is not written, stands before the event.
  fw::Ref<JSONItem> entry(int i) const { return events()->ChildAt(i); }
  std::unique_ptr<Calendar> cal_;
};

// ---- Writing ----------------------------------------------------------------------------

TEST_F(Json, AnEmptyCalendarWritesVersionOneAndEmptyObjects) {
  // Empty lists are written as {} and not []. FromJSON has to take both forms as an empty list, as
  // the reading tests below do.
  EXPECT_EQ(text(cal_->ToJSON()), R"({"version":1,"events":{},"restrictions":{}})");
}

// Pins the exact text, so a key that is added, renamed or moved fails here. A colour key appears
// just for a colour that is set: textColor stands between isBackground and recurrenceFrequency,
// while the unset background and border leave no key at all.
TEST_F(Json, AnEventWritesItsKeysInOrder) {
  auto e = HourAt("2024-03-04 09:00", QStringLiteral("Stand-up"));
  e->TextColor(fw::New<ColorGroup>(Color::RGB(1, 2, 3)));
  cal_->AddEvent(e);
  // The null end is written as an empty text, not left out. The disabled state and the grey fill
  // expected below are the restriction's defaults, since nothing sets them here.
  cal_->AddRestriction(fw::New<Restriction>(At("2024-03-10 18:00"), nullptr, QStringLiteral("closed")));
  EXPECT_EQ(entry(0)->Keys().join(QLatin1Char(',')).toStdString(),
            "title,description,startDateTime,endDateTime,isDraggable,isResizable,allDay,isBackground,textColor,"
            "recurrenceFrequency,recurrenceInterval,recurrenceOccurrenceCount,recurrenceEndDateTime,"
            "recurrenceWeekdays,excludedOccurrenceStartDateTimes,isOccurrenceOverride");
  EXPECT_EQ(text(entry(0)),
            R"({"title":"Stand-up","description":"","startDateTime":"20240304T090000","endDateTime":"20240304T100000",)"
            R"("isDraggable":false,"isResizable":false,"allDay":false,"isBackground":false,)"
            R"("textColor":{"mode":"single","values":[{"red":1,"green":2,"blue":3,"alpha":0}]},)"
            R"("recurrenceFrequency":"","recurrenceInterval":1,"recurrenceOccurrenceCount":0,)"
            R"("recurrenceEndDateTime":"","recurrenceWeekdays":[false,false,false,false,false,false,false],)"
            R"("excludedOccurrenceStartDateTimes":{},"isOccurrenceOverride":false})");
  EXPECT_EQ(text(cal_->ToJSON()->Child(QStringLiteral("restrictions"))),
            R"([{"description":"closed","startDateTime":"20240310T180000","endDateTime":"","isDisabled":true,)"
            R"("fillColor":{"red":230,"green":230,"blue":230,"alpha":0}}])");
}

// A seriesIndex is the series' place among the written entries, not in the calendar. The calendar
// holds generated 0, override 1, series 2, elsewhere's override 3, orphan 4. Without the generated
// one the entries are override 0, series 1, elsewhere's override 2, orphan 3, so the first
// override must say 1 and not 2.
TEST_F(Json, SeriesIndexCountsOnlyTheEventsWritten) {
  auto series = HourAt("2024-03-04 09:00", QStringLiteral("series"));
  series->RecurrenceFrequency(Frequency::Weekly);
  series->ExcludeOccurrence(At("2024-03-11 09:00"));
  // Kept alive to the end of the test but never added to the calendar. Its override still knows
  // its series, but the series has no entry to point at, hence -1.
  auto elsewhere = HourAt("2024-03-04 12:00");
  elsewhere->RecurrenceFrequency(Frequency::Daily);
  auto released = HourAt("2024-03-04 15:00");
  released->RecurrenceFrequency(Frequency::Daily);
  const auto orphan = released->CreateOccurrence(At("2024-03-05 15:00"), false);
  // Drops the last reference to this series while its occurrence lives on. The occurrence must not
  // keep the series alive: if it did, entry 3 would be written as an override with -1, like entry
  // 2, and not as a plain event.
  released = nullptr;
  cal_->AddEvent(series->CreateOccurrence(At("2024-03-18 09:00"), true));  // generated: not written
  cal_->AddEvent(series->CreateOccurrence(At("2024-03-25 09:00"), false));
  cal_->AddEvent(series);
  cal_->AddEvent(elsewhere->CreateOccurrence(At("2024-03-05 12:00"), false));
  cal_->AddEvent(orphan);
  ASSERT_EQ(events()->Count(), 4);
  EXPECT_EQ(entry(0)->Value(QStringLiteral("seriesIndex")).IntegerValue(), 1);
  EXPECT_EQ(entry(0)->Value(QStringLiteral("originalOccurrenceStartDateTime")).StringValue(), "20240325T090000");
  // The list starts with Sunday: 4 March 2024 is a Monday, weekday 2, so the second place is true.
  EXPECT_EQ(text(entry(1)->Child(QStringLiteral("recurrenceWeekdays"))), "[false,true,false,false,false,false,false]")
      << "a weekly series without chosen days recurs on its start's";
  EXPECT_EQ(text(entry(1)->Child(QStringLiteral("excludedOccurrenceStartDateTimes"))), R"(["20240311T090000"])");
  EXPECT_EQ(entry(1)->Value(QStringLiteral("recurrenceFrequency")).StringValue(), "WEEKLY");
  EXPECT_FALSE(entry(1)->HasKey(QStringLiteral("seriesIndex")));
  EXPECT_EQ(entry(2)->Value(QStringLiteral("seriesIndex")).IntegerValue(), -1);
  EXPECT_FALSE(entry(3)->Value(QStringLiteral("isOccurrenceOverride")).BooleanValue());
  EXPECT_FALSE(entry(3)->HasKey(QStringLiteral("originalOccurrenceStartDateTime")));
}

// A group holds a name, one colour or a light and dark pair, and each has its own mode. An unset
// group gives no item at all, which is how the colour keys of an event come to be missing.
TEST(JsonColorGroup, TheThreeKindsAreWrittenAndRead) {
  EXPECT_EQ(text(Access::GroupToJSON(nullptr)), "nil");
  EXPECT_EQ(text(Access::GroupToJSON(fw::New<ColorGroup>(QStringLiteral("HighlightColor")))),
            R"({"mode":"named","name":"HighlightColor"})");
  EXPECT_EQ(text(Access::GroupToJSON(fw::New<ColorGroup>(Color::RGB(10, 20, 30, 40)))),
            R"({"mode":"single","values":[{"red":10,"green":20,"blue":30,"alpha":40}]})");
  const auto dual = fw::New<ColorGroup>(Color::RGB(1, 2, 3), Color::RGB(4, 5, 6, 255));
  EXPECT_EQ(
      text(Access::GroupToJSON(dual)),
      R"({"mode":"dual","values":[{"red":1,"green":2,"blue":3,"alpha":0},{"red":4,"green":5,"blue":6,"alpha":255}]})");
  // Sent through both directions, since a pair could lose its second colour or swap the two
  // without either text looking wrong by itself.
  const auto back = Access::GroupFromJSON(Access::GroupToJSON(dual));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsPair());
  EXPECT_EQ(back->Light(), dual->Light());
  EXPECT_EQ(back->Dark(), dual->Dark());
}

// Lists how lenient the reader is. Missing, empty or unknown content gives no group, while values
// of the wrong type, tested last, throw.
TEST(JsonColorGroup, ReadingRules) {
  struct Case {
    const char* json;
    const char* expected;  // kind:light[/dark] as words, or "nil"
  };
  // A named group is reported by its name before its colours are looked at, so these cases do not
  // depend on what colour the name stands for.
  auto describe = [](const fw::Ref<ColorGroup>& g) -> std::string {
    if (!g) return "nil";
    if (g->Kind() == ColorGroup::Kinds::Named) return "named:" + g->Name().toStdString();
    std::string s = (g->IsPair() ? "dual:" : "single:") + g->Light().ToString().toStdString();
    if (g->IsPair()) s += "/" + g->Dark().ToString().toStdString();
    return s;
  };
  // The mode is matched in any case, and without one the values decide. An absent red, green or
  // blue reads as 0 but an absent alpha as 255: {"green":255} gives &hFF00FF00, alpha first. A
  // dual with one value falls back to single, a single with two takes the first, and a named group
  // without a known name is nil even if values are given.
  for (const Case& c : {
           Case{R"({"mode":"NAMED","name":"textcolor"})", "named:textcolor"},
           Case{R"({"mode":"named","name":"","values":[{"red":1}]})", "nil"},
           Case{R"({"mode":"named","values":[{"red":1}]})", "nil"},
           Case{R"({"mode":"named","name":"NoSuchColour"})", "nil"},
           Case{R"({"values":[{"red":255,"green":0,"blue":0,"alpha":0}]})", "single:&h00FF0000"},
           Case{R"({"mode":"single","values":[{"green":255}]})", "single:&hFF00FF00"},
           Case{R"({"mode":"dual","values":[{"blue":9,"alpha":0}]})", "single:&h00000009"},
           Case{R"({"mode":"single","values":[{"alpha":0},{"red":9,"alpha":0}]})", "single:&h00000000"},
           Case{R"({"mode":"Dual","values":[{"alpha":0},{"red":9,"alpha":0}]})", "dual:&h00000000/&h00090000"},
           Case{R"({"mode":"single","values":[]})", "nil"},
           Case{R"({"mode":"single","values":{}})", "nil"},
           Case{R"({"mode":"single"})", "nil"},
       })
    EXPECT_EQ(describe(Access::GroupFromJSON(parse(c.json))), c.expected) << c.json;
  EXPECT_THROW(Access::GroupFromJSON(parse(R"({"values":[5]})")), fw::RuntimeException);
  EXPECT_THROW(Access::GroupFromJSON(parse(R"({"values":"red"})")), fw::RuntimeException);
}

// ---- Reading ----------------------------------------------------------------------------

TEST_F(Json, ANilDocumentChangesNothing) {
  // The event and the true flag give the call something it could remove; the unchanged repaint
  // count shows that it does not even redraw.
  cal_->AddEvent(HourAt("2024-03-04 09:00"));
  const int64_t before = Access::Repaints(*cal_);
  cal_->FromJSON(nullptr, true);
  EXPECT_EQ(cal_->LastEventIndex(), 0);
  EXPECT_EQ(Access::Repaints(*cal_), before);
}

// The second argument of FromJSON decides whether the restrictions are replaced. The same document
// is read with false and then with true, so the flag alone makes the difference.
TEST_F(Json, RestrictionsAreReplacedOnlyWhenAsked) {
  cal_->AddRestriction(fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QStringLiteral("kept")));
  const auto doc = parse(R"({"events":[],"restrictions":[{"description":"new","startDateTime":"20240401",)"
                         R"("endDateTime":"20240402T120000","fillColor":{"red":255,"green":0,"blue":0}},)"
                         R"({"startDateTime":"20240401","endDateTime":"bad"}]})");
  cal_->FromJSON(doc, false);
  ASSERT_EQ(cal_->LastRestrictionIndex(), 0);
  EXPECT_EQ(cal_->RestrictionAt(0)->Description(), "kept");
  cal_->FromJSON(doc, true);
  ASSERT_EQ(cal_->LastRestrictionIndex(), 0) << "an unreadable end skips the entry";
  const auto r = cal_->RestrictionAt(0);
  EXPECT_EQ(r->Description(), "new");
  // The entry has no isDisabled key, so this is the default.
  EXPECT_TRUE(r->IsDisabled());
  EXPECT_EQ(r->FillColor(), Color::RGB(255, 0, 0, 255)) << "no alpha: fully transparent";
  // With true, a document that has no restrictions key still empties the list; -1 is the last
  // index of an empty one.
  cal_->FromJSON(parse(R"({"events":{}})"), true);
  EXPECT_EQ(cal_->LastRestrictionIndex(), -1);
}

// Seven entries, places 0 to 6, read in one go because the rules act on each other. A seriesIndex
// counts entries of the document, and the override at 0 names the series at 2, so a reference may
// point forward and cannot be resolved in a single pass from the top. The last entry has no
// readable start and is skipped, which leaves six events.
TEST_F(Json, EntriesAreReadAsTheDocumentMeansThem) {
  cal_->FromJSON(parse(R"({"events":[
      {"title":"override","isOccurrenceOverride":true,"seriesIndex":2,"originalOccurrenceStartDateTime":"20240311T090000",
       "startDateTime":"20240311T140000","endDateTime":"20240311T150000"},
      {"title":"date only","startDateTime":"20240105"},
      {"title":"series","startDateTime":"20240304T090000","endDateTime":"20240304T100000","recurrenceFrequency":"weekly",
       "recurrenceInterval":0,"recurrenceOccurrenceCount":-3,"recurrenceWeekdays":[true,false,true],
       "excludedOccurrenceStartDateTimes":["20240318T090000","bad","20240318T090000"]},
      {"title":"utc","startDateTime":"20240701T120000Z","recurrenceFrequency":" WEEKLY",
       "excludedOccurrenceStartDateTimes":["20240708T120000"],
       "backgroundColor":[1,2],"borderColor":{"values":[{"red":5}]},"recurrenceInterval":4},
      {"isOccurrenceOverride":true,"seriesIndex":5,"startDateTime":"20240320T080000"},
      {"title":"after","isOccurrenceOverride":true,"seriesIndex":2,"originalOccurrenceStartDateTime":"20240325T090000",
       "startDateTime":"20240325T100000"},
      {"title":"no start","startDateTime":"2024"}
    ]})"),
                 false);
  ASSERT_EQ(cal_->LastEventIndex(), 5);
  // Every event stands where its entry does; the skipped entry has no place.
  const auto before = cal_->EventAt(0);
  const auto dateOnly = cal_->EventAt(1);
  // A bare date reads as local midnight and does not make the event all-day; without an end, the
  // event ends where it starts.
  EXPECT_EQ(Show(*dateOnly->StartDateTime()), "2024-01-05 00:00 +01:00");
  EXPECT_EQ(dateOnly->EndDateTime(), dateOnly->StartDateTime());
  EXPECT_FALSE(dateOnly->AllDay());

  const auto series = cal_->EventAt(2);
  EXPECT_EQ(series->RecurrenceFrequency(), Frequency::Weekly);
  // Values out of range are put right rather than refused: interval 0 becomes 1 and count -3
  // becomes 0. The short weekday list fills weekdays 1 to 3 from its places 0 to 2.
  EXPECT_EQ(series->RecurrenceInterval(), 1);
  EXPECT_EQ(series->RecurrenceOccurrenceCount(), 0);
  EXPECT_TRUE(series->RecursOnWeekday(1));
  EXPECT_FALSE(series->RecursOnWeekday(2));
  EXPECT_TRUE(series->RecursOnWeekday(3));
  // Last index 0 means one exclusion: of the three texts, "bad" is passed over and the repeated 18
  // March is held once.
  EXPECT_EQ(series->LastExcludedOccurrenceIndex(), 0);

  const auto utc = cal_->EventAt(3);
  // The Z marks UTC, so 12:00 turns into 14:00 at the summer offset of two hours.
  EXPECT_EQ(Show(*utc->StartDateTime()), "2024-07-01 14:00 +02:00");
  EXPECT_EQ(utc->RecurrenceFrequency(), Frequency::None) << "a text with a blank is no frequency";
  EXPECT_EQ(utc->LastExcludedOccurrenceIndex(), -1) << "nothing to exclude from";
  EXPECT_FALSE(utc->BackgroundColor());
  EXPECT_FALSE(utc->BorderColor()) << "a faulty colour ends the colours";
  EXPECT_EQ(utc->RecurrenceInterval(), 4) << "but nothing else";

  EXPECT_TRUE(before->IsOccurrenceOverride());
  EXPECT_EQ(before->SeriesEvent(), series);
  EXPECT_EQ(before->Title(), "override");
  EXPECT_EQ(Show(*before->OriginalOccurrenceStartDateTime()), "2024-03-11 09:00 +01:00");
  EXPECT_EQ(Show(*before->StartDateTime()), "2024-03-11 14:00 +01:00");
  const auto standAlone = cal_->EventAt(4);
  EXPECT_FALSE(standAlone->IsRecurring()) << "seriesIndex 5 of 7 entries names an empty slot";
  EXPECT_EQ(standAlone->Title(), "");
  const auto after = cal_->EventAt(5);
  EXPECT_EQ(after->SeriesEvent(), series);
  // The override starts as a copy of the occurrence of 25 March, 09:00 to 10:00. Its entry moves
  // the start to 10:00 and gives no end, so the end stays at 10:00.
  EXPECT_EQ(Show(*after->EndDateTime()), "2024-03-25 10:00 +01:00") << "the end it was made with";
}

// The document has places 0 to 2. Index 5 lies past the end and index 2 is the entry's own place;
// both must end as plain events, not as an error or an event that is its own series.
TEST_F(Json, ASeriesIndexBeyondTheDocumentMakesAPlainEvent) {
  cal_->FromJSON(parse(R"({"events":[{"title":"s","startDateTime":"20240304T090000","recurrenceFrequency":"DAILY"},
      {"title":"x","isOccurrenceOverride":true,"seriesIndex":5,"startDateTime":"20240305T090000"},
      {"title":"y","isOccurrenceOverride":true,"seriesIndex":2,"startDateTime":"20240306T090000"}]})"),
                 false);
  ASSERT_EQ(cal_->LastEventIndex(), 2);
  EXPECT_FALSE(cal_->EventAt(1)->IsRecurring());
  EXPECT_FALSE(cal_->EventAt(2)->IsRecurring()) << "its own place";
}

// Mended: a document of the wrong shape is refused whole, before anything
// is removed.
TEST_F(Json, ADocumentOfTheWrongShapeChangesNothing) {
  // An event, a restriction and a selection are all in place, so that anything removed too early
  // shows. The flag passed below is true, which puts the restriction at stake as well.
  const auto held = HourAt("2024-03-04 09:00");
  cal_->AddEvent(held);
  cal_->AddRestriction(fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QStringLiteral("kept")));
  cal_->SelectEvent(held, false);
  // The second document has a good entry before the bad one, so checking entries while adding them
  // would fail here. A restriction's fillColor of the wrong type refuses the document, whereas a
  // faulty colour of an event is tolerated.
  for (const char* doc : {
           R"({"events":"none"})",
           R"({"events":[{"title":"fine","startDateTime":"20240304T090000"},7]})",
           R"({"events":[{"title":"w","startDateTime":"20240304T090000","recurrenceWeekdays":{"a":1}}]})",
           R"({"events":[{"title":"x","startDateTime":"20240304T090000","excludedOccurrenceStartDateTimes":[[1]]}]})",
           R"({"events":[{"title":{"a":1},"startDateTime":"20240304T090000"}]})",
           R"({"events":[],"restrictions":[{"startDateTime":"20240401","endDateTime":"20240402","fillColor":3}]})",
       }) {
    const int64_t before = Access::Repaints(*cal_);
    EXPECT_THROW(cal_->FromJSON(parse(doc), true), fw::RuntimeException) << doc;
    ASSERT_EQ(cal_->LastEventIndex(), 0) << doc;
    EXPECT_EQ(cal_->EventAt(0), held);
    EXPECT_EQ(cal_->LastRestrictionIndex(), 0) << doc;
    EXPECT_EQ(cal_->SelectedEvent(), held);
    EXPECT_EQ(Access::Repaints(*cal_), before);
  }
}

// 6 March 2024 is a Wednesday, weekday 4. The series has no chosen days and follows its start, but
// the weekday list written for it names Wednesday, so after reading the day is fixed and moving
// the start to Thursday, weekday 5, no longer moves it.
TEST_F(Json, TheStartsWeekdayComesBackChosen) {
  auto weekly = HourAt("2024-03-06 09:00");
  weekly->RecurrenceFrequency(Frequency::Weekly);
  cal_->AddEvent(weekly);
  // The events are replaced even with false, so EventAt(0) below is the one read and not `weekly`.
  cal_->FromJSON(cal_->ToJSON(), false);
  const auto back = cal_->EventAt(0);
  back->StartDateTime(At("2024-03-07 09:00"));
  EXPECT_TRUE(back->RecursOnWeekday(4)) << "Wednesday, chosen now";
  EXPECT_FALSE(back->RecursOnWeekday(5));
}

// Sets nearly every property away from its default, then requires a second save to equal the
// first. Comparing texts spares a check per property and also covers order and series references.
TEST_F(Json, EveryKindOfEventComesBackAsWritten) {
  auto series = HourAt("2024-03-04 09:00", QStringLiteral("series"));
  series->RecurrenceFrequency(Frequency::Weekly);
  series->SetRecurrenceWeekday(2, true);
  series->SetRecurrenceWeekday(4, true);
  series->RecurrenceInterval(2);
  series->RecurrenceOccurrenceCount(9);
  series->RecurrenceEndDateTime(At("2024-06-01 09:00"));
  // Has to be a start of the series: Monday 18 March is two weeks after the first, which fits the
  // interval of 2. Wednesday 6 March, overridden below, fits as well.
  series->ExcludeOccurrence(At("2024-03-18 09:00"));
  series->BackgroundColor(fw::New<ColorGroup>(Color::RGB(1, 2, 3), Color::RGB(4, 5, 6)));
  series->BorderColor(fw::New<ColorGroup>(QStringLiteral("FrameColor")));
  // Quotes and a line break need escaping in JSON, so this text also tests the writer's escapes
  // against the parser.
  series->Description(QStringLiteral("with \"quotes\", commas; and\nlines"));
  auto allDay = HourAt("2024-03-08 00:00", QStringLiteral("all day"));
  allDay->AllDay(true);
  allDay->IsBackground(true);
  allDay->IsDraggable(true);
  allDay->IsResizable(true);
  cal_->AddEvent(series);
  cal_->AddEvent(allDay);
  cal_->CreateOccurrenceOverride(series, At("2024-03-06 09:00"))->Title(QStringLiteral("moved"));
  cal_->AddRestriction(fw::New<Restriction>(At("2024-03-10"), At("2024-03-12"), QStringLiteral("r")));
  const std::string written = text(cal_->ToJSON());
  Calendar other;
  other.FromJSON(parse(written.c_str()), true);
  EXPECT_EQ(text(other.ToJSON()), written);
}

// Mended: an override read back took its series' colours wherever its entry
// gave none, since it is made as a copy of the series.
TEST_F(Json, AnOverrideComesBackWithItsOwnColoursOnly) {
  struct Case {
    const char* name;
    bool background, border, text;  // the override's own colours
  };
  for (const Case& c : {Case{"none", false, false, false}, Case{"text", false, false, true},
                        Case{"background and border", true, true, false}, Case{"all", true, true, true}}) {
    SCOPED_TRACE(c.name);
    Calendar cal;
    auto series = HourAt("2024-03-04 09:00", QStringLiteral("series"));
    series->RecurrenceFrequency(Frequency::Daily);
    cal.AddEvent(series);
    // An occurrence moved, then the series coloured.
    const auto moved = cal.CreateOccurrenceOverride(series, At("2024-03-05 09:00"));
    moved->StartDateTime(At("2024-03-05 11:00"));
    moved->EndDateTime(At("2024-03-05 12:00"));
    const auto own = fw::New<ColorGroup>(Color::RGB(9, 8, 7));
    if (c.background) moved->BackgroundColor(own);
    if (c.border) moved->BorderColor(own);
    if (c.text) moved->TextColor(own);
    // Coloured after the override was made, because an override begins as a copy of its series. In
    // the other order it could already hold these colours, and "none" would not be a case of its
    // own.
    series->BackgroundColor(fw::New<ColorGroup>(Color::RGB(200, 0, 0)));
    series->BorderColor(fw::New<ColorGroup>(QStringLiteral("FrameColor")));
    series->TextColor(fw::New<ColorGroup>(Color::RGB(0, 0, 200), Color::RGB(0, 0, 100)));
    const std::string written = text(cal.ToJSON());
    Calendar other;
    other.FromJSON(parse(written.c_str()), false);
    const auto back = other.EventAt(1);
    ASSERT_TRUE(back && back->IsOccurrenceOverride());
    EXPECT_EQ(bool(back->BackgroundColor()), c.background);
    EXPECT_EQ(bool(back->BorderColor()), c.border);
    EXPECT_EQ(bool(back->TextColor()), c.text);
    // Guards the call: without a text colour there is no group to ask for its light colour.
    if (c.text) {
      EXPECT_EQ(back->TextColor()->Light(), own->Light());
    }
    EXPECT_EQ(text(other.ToJSON()), written);
  }
}

// Two rules meet here: a faulty colour ends the reading of an entry's colours, and an override
// must not keep those copied from its series. The moved event therefore ends with neither the
// series' colours nor its own valid blue one.
TEST_F(Json, AFaultyColourLeavesAnOverrideNoneOfItsSeriesColours) {
  cal_->FromJSON(parse(R"({"events":[
      {"title":"series","startDateTime":"20240304T090000","recurrenceFrequency":"DAILY",
       "backgroundColor":{"values":[{"red":200}]},"textColor":{"mode":"named","name":"TextColor"}},
      {"title":"moved","isOccurrenceOverride":true,"seriesIndex":0,"originalOccurrenceStartDateTime":"20240305T090000",
       "startDateTime":"20240305T110000","backgroundColor":[1],"textColor":{"values":[{"blue":9}]}}
    ]})"),
                 false);
  ASSERT_EQ(cal_->LastEventIndex(), 1);
  // Makes sure the series did get a colour; otherwise the override would have had nothing to
  // inherit and the checks below would prove nothing.
  ASSERT_TRUE(cal_->EventAt(0)->BackgroundColor());
  const auto moved = cal_->EventAt(1);
  ASSERT_TRUE(moved->IsOccurrenceOverride());
  EXPECT_FALSE(moved->BackgroundColor());
  EXPECT_FALSE(moved->TextColor()) << "not read after the faulty one, as on any event";
}

// Mended: an override whose series has left the calendar is written as a
// plain event; read back ahead of the override before it, it made a second
// save differ from the first.
TEST_F(Json, EventsComeBackInTheirOrder) {
  auto series = HourAt("2024-03-04 09:00", QStringLiteral("series"));
  series->RecurrenceFrequency(Frequency::Daily);
  auto gone = HourAt("2024-03-04 15:00", QStringLiteral("gone"));
  gone->RecurrenceFrequency(Frequency::Weekly);
  cal_->AddEvent(series);
  cal_->AddEvent(gone);
  cal_->CreateOccurrenceOverride(series, At("2024-03-05 09:00"))->Title(QStringLiteral("moved"));
  cal_->CreateOccurrenceOverride(gone, At("2024-03-11 15:00"))->Title(QStringLiteral("left behind"));
  cal_->AddEvent(HourAt("2024-03-06 09:00", QStringLiteral("last")));
  // Takes out the series but leaves its override in the calendar. The local reference must go too,
  // on the next line, since the override counts as one for as long as its series lives.
  cal_->RemoveEvent(gone, false);
  gone = nullptr;
  const std::string written = text(cal_->ToJSON());
  // Confirms the setup: the entries are now series, moved, left behind, last, and the third is
  // written as a plain event standing after a true override.
  ASSERT_FALSE(entry(2)->Value(QStringLiteral("isOccurrenceOverride")).BooleanValue());
  Calendar other;
  other.FromJSON(parse(written.c_str()), false);
  std::string titles;
  for (int64_t i = 0; i <= other.LastEventIndex(); ++i) titles += other.EventAt(i)->Title().toStdString() + ";";
  EXPECT_EQ(titles, "series;moved;left behind;last;");
  EXPECT_EQ(text(other.ToJSON()), written);
}

}  // namespace
