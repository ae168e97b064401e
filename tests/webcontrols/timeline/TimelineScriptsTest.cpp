// The timeline's generated scripts without a page: option words, the
// options object, object literals, and what each operation sends once the
// timeline counts as set up (scripts noted, nothing run).

#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include "framework/core/Exceptions.h"

#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Item = KestovaTimelineItem;
using Group = KestovaTimelineGroup;
using Bar = KestovaTimelineBar;
using Restriction = KestovaTimelineRestriction;
using Scales = KestovaTimeline::TimeScales;

// Label formats in the key order the options text is compared in. A default timeline writes this
// same object twice, once for the minor and once for the major labels, so a changed default or a
// reordered key fails each exact comparison built on it.
const QString kLabels = QStringLiteral(
    "{\"millisecond\":\"SSS\",\"second\":\"s\",\"minute\":\"HH:mm\",\"hour\":\"HH:mm\",\"weekday\":\"ddd D\","
    "\"day\":\"D\",\"week\":\"W\",\"month\":\"MMM\",\"year\":\"YYYY\"}");

// ---- Option words ----------------------------------------------------------------------

TEST(TimelineWords, EnumerationWordsAndFallbacks) {
  using T = TestTimeline;
  // Each converter has its own fallback for a value outside its enumeration: alignment gives
  // 'auto', axis orientation gives 'bottom', locale and time scale give an empty string. The casts
  // from plain numbers below stand for such values.
  EXPECT_EQ(T::AlignmentToString(KestovaTimeline::Alignments::Auto), QStringLiteral("auto"));
  EXPECT_EQ(T::AlignmentToString(KestovaTimeline::Alignments::Default), QStringLiteral("auto"));
  EXPECT_EQ(T::AlignmentToString(KestovaTimeline::Alignments::Right), QStringLiteral("right"));
  EXPECT_EQ(T::AlignmentToString(KestovaTimeline::Alignments(9)), QStringLiteral("auto"));
  EXPECT_EQ(T::AxisOrientationToString(KestovaTimeline::AxisOrientations::Both), QStringLiteral("both"));
  EXPECT_EQ(T::AxisOrientationToString(KestovaTimeline::AxisOrientations::None), QStringLiteral("none"));
  EXPECT_EQ(T::AxisOrientationToString(KestovaTimeline::AxisOrientations(-1)), QStringLiteral("bottom"));
  EXPECT_EQ(T::HeightModeToString(KestovaTimeline::HeightModes::FitItems), QStringLiteral("fitItems"));
  EXPECT_EQ(T::ItemOrientationToString(KestovaTimeline::ItemOrientations::Top), QStringLiteral("top"));
  // Locales are checked by number, so the order of the enumeration counts: 2 is en_EN, 19 is pl
  // and 20 is pl_PL, while 21 is already past the end and gives an empty string.
  EXPECT_EQ(T::LocaleToString(KestovaTimeline::SupportedLocales(2)), QStringLiteral("en_EN"));
  EXPECT_EQ(T::LocaleToString(KestovaTimeline::SupportedLocales(19)), QStringLiteral("pl"));
  EXPECT_EQ(T::LocaleToString(KestovaTimeline::SupportedLocales(20)), QStringLiteral("pl_PL"));
  EXPECT_EQ(T::LocaleToString(KestovaTimeline::SupportedLocales(21)), QString());
  EXPECT_EQ(T::TimeScaleToString(Scales::Year), QStringLiteral("year"));
  EXPECT_EQ(T::TimeScaleToString(Scales::Millisecond), QStringLiteral("millisecond"));
  // An empty word means there is no scale to write. None gives it, and so does 10, which lies
  // outside the words.
  EXPECT_EQ(T::TimeScaleToString(Scales::None), QString());
  EXPECT_EQ(T::TimeScaleToString(Scales(10)), QString());
}

TEST(TimelineWords, LabelFormatsClassFragmentAndCustomOptions) {
  TestTimeline timeline;
  EXPECT_EQ(timeline.formatToString(),
            QStringLiteral("{\"minorLabels\":") + kLabels + QStringLiteral(",\"majorLabels\":") + kLabels + "}");
  timeline.FormatMajorYear(QStringLiteral("Y\"\\"));
  EXPECT_TRUE(timeline.formatToString().endsWith(QStringLiteral("\"year\":\"Y\\\"\\\\\"}}")));
  // The spacing inside the fragment is part of the comparison. The first argument becomes both the
  // selector and the class put in front, and the second names the option that is tested and then
  // appended.
  EXPECT_EQ(TestTimeline::BuildClassString(QStringLiteral("vis-item"), QStringLiteral("itemClass")),
            QStringLiteral("  if (options.itemClass) {     e.find('.vis-item').addClass('vis-item ' + "
                           "options.itemClass);   }"));
  EXPECT_EQ(TestTimeline::CustomOptionsToString(), QStringLiteral("window.timelineCustomOptions = {};"));
}

// ---- The options object ------------------------------------------------------------------

QString defaultOptions() {
  // The options of a timeline on which nothing was set. It has no start, end, min or max and no
  // timeAxis, as those are written when they have a value. The event functions divide getTime() by
  // 1000 because the page counts milliseconds while the messages carry seconds. onAdd answers
  // callback(null), which makes vis drop its own new item, whereas onRemove passes the item back
  // and so lets the removal go on.
  return QStringLiteral(
             "var options = {locale: 'en',height: $('#inner').height(),width: $('#inner').width(),selectable: true,"
             "multiselect: true,multiselectPerGroup: false,moveable: true,zoomable: true,horizontalScroll: false,"
             "verticalScroll: true,showCurrentTime: true,showMajorLabels: true,showMinorLabels: true,"
             "showTooltips: true,zoomKey: 'ctrlKey',preferZoom: false,zoomMax: 31536000000000,zoomMin: 60000,"
             "format: {\"minorLabels\":") +
         kLabels + QStringLiteral(",\"majorLabels\":") + kLabels +
         QStringLiteral(
             "},rtl: false,hiddenDates: [],rollingMode: {  follow: false,  offset: 0.5,},align: 'auto',"
             "margin: {  axis: 20,  item: {    horizontal: 10,    vertical: 10  }},stack: true,"
             "groupHeightMode: 'auto',orientation: {  axis: 'bottom',  item: 'bottom'},"
             "editable: {  add: true,  remove: true,  updateGroup: true,  updateTime: true},"
             "groupEditable: {  remove: false,  order: false},"
             "groupOrder: function (a, b) {  return a.value - b.value;},"
             "groupOrderSwap: function (a, b, groups) {  var v = a.value;  a.value = b.value;  b.value = v;},"
             "onInitialDrawComplete: function() {  setTimeout(function() {   timeline.redraw();"
             "   timeline._setScrollTop(0);   timeline.redraw();  }, 1000);},"
             "onAdd: function(item, callback) {  var d = item.start;"
             "  triggerServerEvent('onAdd', [item.group, d.getTime() / 1000]);  callback(null);},"
             "onMove: function(item, callback) {  var d = item.start;  var e = item.end;"
             "  triggerServerEvent('onMove', [item.group, item.id, d.getTime() / 1000, e.getTime() / 1000]);},"
             "onUpdate: function(item, callback) {  triggerServerEvent('onUpdate', [item.id]);},"
             "onRemove: function(item, callback) {  triggerServerEvent('onRemove', [item.id]);  callback(item);},"
             "onMoveGroup: function(group, callback) {"
             "  var groups = timeline.groupsData.get({fields: ['id'], order: 'value'});"
             "  triggerServerEvent('onMoveGroup', [JSON.stringify(groups)]);},};");
}

// Compares the whole text, blanks included. A new or reordered option must be entered in
// defaultOptions() too, and the set-up script test, which embeds the same text, follows from
// there.
TEST(TimelineOptions, DefaultTextExactly) {
  TestTimeline timeline;
  EXPECT_EQ(timeline.OptionsToString(), defaultOptions());
}

// The scale decides whether the timeAxis block exists, and the step is then copied without any
// range check: 0 and -3 reach the text unchanged. The last check goes back to Auto with the step
// still at -3, and the block is gone, so a step alone does not bring it in.
TEST(TimelineOptions, TimeAxisOnlyWithAScaleAndItsStepAsGiven) {
  TestTimeline timeline;
  timeline.TimeAxisScale(Scales::Hour);
  timeline.TimeAxisStep(2);
  EXPECT_TRUE(timeline.OptionsToString().contains(
      QStringLiteral("align: 'auto',timeAxis: {  scale: 'hour',  step: 2,},margin: {")));
  timeline.TimeAxisStep(0);
  EXPECT_TRUE(timeline.OptionsToString().contains(QStringLiteral("  step: 0,")));
  timeline.TimeAxisStep(-3);
  EXPECT_TRUE(timeline.OptionsToString().contains(QStringLiteral("  step: -3,")));
  timeline.TimeAxisScale(Scales::Auto);
  EXPECT_FALSE(timeline.OptionsToString().contains(QStringLiteral("timeAxis")));
}

// The offset is set in percent and written as a fraction with at least one decimal: 5 gives 0.05,
// 100 gives 1.0. It is not held to 100, as 250 gives 2.5. The ",}," in the searched text pins the
// end of the number, so that 0.3 could not pass for 0.33.
TEST(TimelineOptions, RollingOffsetFractions) {
  const std::pair<int64_t, const char*> cases[] = {{50, "0.5"},  {100, "1.0"}, {5, "0.05"},
                                                   {33, "0.33"}, {0, "0.0"},   {250, "2.5"}};
  TestTimeline timeline;
  for (const auto& [percent, text] : cases) {
    timeline.RollingModeOffset(percent);
    EXPECT_TRUE(timeline.OptionsToString().contains(QStringLiteral("  offset: %1,},").arg(QLatin1String(text))))
        << percent;
  }
}

TEST(TimelineOptions, DatesOnlyWhenSet) {
  TestTimeline timeline;
  timeline.DateMaximum(At(1000.26));
  const QString text = timeline.OptionsToString();
  // 1000.26 is rounded to one decimal, 1000.3. Dates stand between the locale and the height, so
  // both neighbours are part of the searched text.
  EXPECT_TRUE(text.contains(QStringLiteral("locale: 'en',max: moment.unix(1000.3),height: ")));
  // The search is case sensitive, so the "zoomMin: " that the options do contain does not match
  // here.
  EXPECT_FALSE(text.contains(QStringLiteral("min: ")));
  timeline.ViewStart(At(10));
  timeline.ViewEnd(At(20));
  // Each setter builds the script anew, so the last rebuild is the first one that holds both start
  // and end.
  EXPECT_TRUE(timeline.rebuilds.last().contains(QStringLiteral("start: moment.unix(10),end: moment.unix(20),height")));
}

// A setter does not compare with the value it already holds: moveable is true by default, yet
// CanMove(true) still rebuilds. Three calls therefore give three rebuilds.
TEST(TimelineOptions, EverySetterRebuildsAlsoAtItsValue) {
  TestTimeline timeline;
  timeline.offline = true;
  timeline.CanMove(true);
  timeline.OverrideItemEdit(true);
  timeline.CustomStyling(QString());
  ASSERT_EQ(timeline.rebuilds.size(), 3);
  // A rebuild starts by destroying the timeline that stands, behind a test that there is one, and
  // then runs the same steps as a first creation.
  EXPECT_TRUE(timeline.rebuilds[0].startsWith(QStringLiteral("if (timeline) timeline.destroy();var myElement")));
  EXPECT_TRUE(timeline.OverrideItemEdit());
  EXPECT_EQ(timeline.OptionsToString(), defaultOptions());  // nothing in the page reads it
}

// ---- The set-up script --------------------------------------------------------------------

TEST(TimelineSetup, PiecesInOrderAndTheFitOnlyWithoutAScale) {
  // The order matters to the page: the options variable must exist before the constructor reads
  // it, and window.timeline must exist before groups, items and styling refer to it. The timeline
  // is created with null for its items, and the data sets are attached afterwards.
  TestTimeline timeline;
  timeline.offline = true;
  const QString empty = timeline.CreationScript(false);
  EXPECT_EQ(empty, QStringLiteral("var myElement = $('#inner')[0];") + defaultOptions() +
                       QStringLiteral("window.timelineCustomOptions = {};"
                                      "window.timeline = new vis.Timeline(myElement, null, options);"
                                      "var groups = new vis.DataSet();timeline.setGroups(groups);"
                                      "var items = new vis.DataSet();timeline.setItems(items);") +
                       timeline.EventsToString() +
                       QStringLiteral("var styleElement = $('#customCSS');styleElement.text('');"
                                      "timeline.fit({animation: false, zoom: true});timeline.redraw();"));
  // With a scale set, the styling is followed directly by the redraw. Looking at the end of the
  // script shows that the fit in between has gone.
  timeline.TimeAxisScale(Scales::Hour);
  EXPECT_TRUE(timeline.CreationScript(false).endsWith(QStringLiteral("styleElement.text('');timeline.redraw();")));
  // Both kinds of quote and the backslash gain a backslash. A lone line feed and a carriage return
  // with line feed both come out as the escapes \r\n, so the script has no raw line break inside
  // its string.
  timeline.CustomStyling(QStringLiteral("a'b\"c\\d\ne\r\nf"));
  EXPECT_TRUE(
      timeline.CreationScript(false).contains(QStringLiteral("styleElement.text('a\\'b\\\"c\\\\d\\r\\ne\\r\\nf');")));
}

// ---- Object literals -----------------------------------------------------------------------

// An item at fixed dates whose id reads "I" in the literal.
class ItemText : public ::testing::Test {
 protected:
  // The id differs from item to item, so it is swapped for "I" to let the tests compare whole
  // literals. The item is not added to the timeline, so the setters used in these tests have no
  // timeline to notify.
  QString text() const { return timeline.ItemToString(item).replace(item->ID, QStringLiteral("I")); }
  TestTimeline timeline;
  fw::Ref<Item> item = fw::New<Item>(QString(), At(0), At(60));
};

// Content, title and type are written even when they are empty or default. Group, class name,
// selectable, editable and align are left out until they are set.
TEST_F(ItemText, DefaultsWriteOnlyTheFixedPieces) {
  EXPECT_EQ(text(), QStringLiteral("{id: 'I',start: moment.unix(0),end: moment.unix(60),content: '',title: '',"
                                   "type: 'box'}"));
}

// Fixes the order of the optional pieces as well as their form: the group follows the dates and is
// written as its id alone, while selectable, editable and align stand between title and type. Only
// the permission that was set appears in editable.
TEST_F(ItemText, GroupClassTitleAndPermissions) {
  const auto group = fw::New<Group>();
  item->Group(group);
  item->HelpTag(QStringLiteral("it's"));
  item->Selectable(true);
  item->EditTime(false);
  item->Alignment(KestovaTimeline::Alignments::Center);
  item->Type(Item::ItemTypes::Point);
  EXPECT_EQ(text(), QStringLiteral("{id: 'I',start: moment.unix(0),end: moment.unix(60),group: '") + group->ID +
                        QStringLiteral("',content: '',title: 'it\\'s',selectable: true,editable: {updateTime: false},"
                                       "align: 'center',type: 'point'}"));
}

// The remove and updateGroup pieces each bring their own comma, which JavaScript accepts before a
// closing brace, whereas updateTime in the test above has none. A permission is written once it
// has been set, also when it is set to true, as EditGroup(true) shows.
TEST_F(ItemText, OnlyRemoveKeepsItsTrailingComma) {
  item->EditRemove(false);
  EXPECT_TRUE(text().contains(QStringLiteral("title: '',editable: {remove: false,},type: 'box'}")));
  item->EditGroup(true);
  EXPECT_TRUE(text().contains(QStringLiteral("editable: {remove: false,updateGroup: true,},")));
}

// Numbers outside the four types, here 7 and -1, are written as box. The type is the last piece of
// the literal, so the end of the text is enough to check it.
TEST_F(ItemText, TypeWords) {
  const std::pair<int64_t, const char*> cases[] = {{0, "box"},        {1, "point"}, {2, "range"},
                                                   {3, "background"}, {7, "box"},   {-1, "box"}};
  for (const auto& [type, word] : cases) {
    item->Type(Item::ItemTypes(type));
    EXPECT_TRUE(text().endsWith(QStringLiteral("type: '%1'}").arg(QLatin1String(word)))) << type;
  }
}

TEST_F(ItemText, ContentEscapedIconsExpandedAndClassNameKeptInItsString) {
  item->Content(QStringLiteral("a'b\"c\\d\ne<far fa-clock>"));
  EXPECT_TRUE(text().contains(
      QStringLiteral("content: 'a\\'b\\\"c\\\\d\\r\\ne\\u003ci class=\\'far fa-clock\\'>\\u003c/i>',")));
  // The quote in the class name is escaped, so what follows it remains part of the same string.
  // The other characters are written as they are.
  item->CSSClassName(QStringLiteral("x'); alert(1);//"));
  EXPECT_TRUE(text().contains(QStringLiteral("className: 'x\\'); alert(1);//',")));
}

TEST(TimelineDates, SecondsWithOneDigitAtMost) {
  // One decimal at most, and none when it would be zero: 1.25 gives 1.3, but 1.04 gives 1. The
  // last row rounds to zero from below and must read "0", without a minus sign.
  const std::pair<double, const char*> cases[] = {
      {-3600, "-3600"}, {0, "0"}, {1.25, "1.3"}, {1.04, "1"}, {1700000000.123, "1700000000.1"}, {-0.04, "0"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TestTimeline::DateToString(At(seconds)), QStringLiteral("moment.unix(%1)").arg(QLatin1String(text)))
        << seconds;
  // 1969-12-31 23:00 UTC, whatever the zone it is read in.
  EXPECT_EQ(TestTimeline::DateToString(fw::New<fw::DateTime>(1969, 12, 31, 23, 0, 0, 0, QTimeZone::utc())),
            QStringLiteral("moment.unix(-3600)"));
}

TEST(TimelineGroups, LiteralAndOrderValues) {
  TestTimeline timeline;
  // The icon form is expanded where it stands, and the text after it, with its leading blank, is
  // kept.
  const auto group = fw::New<Group>(QStringLiteral("<fab fa-linux> Row"), QString());
  // The order value is handed in by the caller and not read from the group, so any number, here 4,
  // can be checked without a timeline.
  EXPECT_EQ(TestTimeline::GroupToString(group, 4).replace(group->ID, QStringLiteral("G")),
            QStringLiteral("{id: 'G',content: '\\u003ci class=\\'fab fa-linux\\'>\\u003c/i> Row',title: '',"
                           "value: 4,visible: true}"));
  group->CSSClassName(QStringLiteral("a'b"));
  EXPECT_TRUE(TestTimeline::GroupToString(group, 0).contains(QStringLiteral("className: 'a\\'b',title")));

  const fw::Ref<Group> groups[] = {group, fw::New<Group>(), fw::New<Group>()};
  for (const auto& g : groups) timeline.AddGroup(g);
  // Collects the numbers after "value: " in the order they are written, so the checks below look
  // at the numbering alone and not at the generated ids.
  const auto values = [&](const QString& text) {
    QStringList list;
    for (const auto& match : QRegularExpression(QStringLiteral("value: (-?\\d+),")).globalMatch(text))
      list << match.captured(1);
    return list;
  };
  EXPECT_EQ(values(timeline.GroupsToString()), QStringList({"0", "1", "2"}));
  // A group added after set-up goes out by itself, with the next order value: 0, 1 and 2 are
  // taken, so it gets 3.
  timeline.fakeInitialized();
  timeline.AddGroup(fw::New<Group>());
  EXPECT_EQ(values(timeline.scripts.join(QString())), QStringList({"3"}));
  EXPECT_EQ(values(timeline.GroupsToString()), QStringList({"0", "1", "2", "3"}));
  // Asked a second time on purpose: writing the groups must not use up order values, or each
  // rebuild would number them differently.
  EXPECT_EQ(values(timeline.GroupsToString()), QStringList({"0", "1", "2", "3"}));
}

TEST(TimelineBars, OneTwoOrThreeStatements) {
  const auto bar = fw::New<Bar>(At(60));
  // Builds the text anew at each call, so the setters used between the checks take effect.
  const auto text = [&] { return TestTimeline::BarToString(bar).replace(bar->ID, QStringLiteral("B")); };
  EXPECT_EQ(text(), QStringLiteral("timeline.addCustomTime(moment.unix(60), 'B');"));
  // A fixed bar is made by switching off the drag handlers of the last entry in customTimes. That
  // entry is this bar only because addCustomTime has just appended it, so the two statements must
  // stay together and in this order.
  bar->Editable(false);
  EXPECT_EQ(text(), QStringLiteral("timeline.addCustomTime(moment.unix(60), 'B');timeline.customTimes["
                                   "timeline.customTimes.length-1].hammer.off('panstart panmove panend');"));
  bar->Editable(true);
  // The marker is set by the bar's id, so it too has to come after the statement that adds the
  // bar. The title is expanded and escaped like an item's content.
  bar->Title(QStringLiteral("<fas fa-flag> it's"));
  EXPECT_EQ(text(), QStringLiteral("timeline.addCustomTime(moment.unix(60), 'B');timeline.setCustomTimeMarker("
                                   "'\\u003ci class=\\'fas fa-flag\\'>\\u003c/i> it\\'s', 'B');"));
}

// ---- Adding, finding, selecting ------------------------------------------------------------

TEST(TimelineAdding, BeforeSetUpNothingIsSentAfterItOneScript) {
  TestTimeline timeline;
  const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  timeline.AddItem(item);
  timeline.AddBar(fw::New<Bar>(At(0)));
  timeline.AddGroup(fw::New<Group>());
  timeline.AddRestriction(fw::New<Restriction>(At(0), At(1), Restriction::RepeatIntervals::None));
  timeline.DeslectAll();
  EXPECT_TRUE(timeline.scripts.isEmpty());
  // The timeline is already the item's observer before set-up. The cast is needed because the
  // pointer held is to the interface part of the timeline, which need not have the same address
  // type as the whole.
  EXPECT_EQ(item->observer_.lock().get(), static_cast<KestovaUpdateInterface*>(&timeline));

  timeline.fakeInitialized();
  const auto next = fw::New<Item>(QStringLiteral("b"), At(0), At(1));
  timeline.AddItem(next);
  // Only the new item is sent. The one added before set-up is left to the creation script and is
  // not sent again.
  ASSERT_EQ(timeline.scripts.size(), 1);
  EXPECT_EQ(timeline.scripts[0], QStringLiteral("timeline.itemsData.getDataSet().add(") + timeline.ItemToString(next) +
                                     QStringLiteral(");"));
  const auto bar = fw::New<Bar>(At(5));
  timeline.AddBar(bar);
  EXPECT_EQ(timeline.scripts.last(), TestTimeline::BarToString(bar));
  // hiddenDates is replaced as a whole, so adding one restriction sends the full list, including
  // the one added before set-up. Sending just the new one would drop the other from the page.
  timeline.AddRestriction(fw::New<Restriction>(At(2), At(3), Restriction::RepeatIntervals::Weekly));
  EXPECT_EQ(timeline.scripts.last(), QStringLiteral("var newRestrictions = [") + timeline.RestrictionsToString() +
                                         QStringLiteral("];timeline.setOptions({hiddenDates: newRestrictions});"));
  EXPECT_EQ(timeline.LastRestrictionIndex(), 1);
  timeline.DeslectAll();
  EXPECT_EQ(timeline.scripts.last(), QStringLiteral("timeline.setSelection([]);"));
  // One script each for the item, the bar, the restriction and the cleared selection.
  EXPECT_EQ(timeline.scripts.size(), 4);
}

TEST(TimelineAdding, RefusedObjects) {
  TestTimeline timeline;
  timeline.fakeInitialized();
  const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  timeline.AddItem(item);
  timeline.AddItem(item);  // held already
  timeline.AddItem(nullptr);
  // A bar without a position is turned away quietly, unlike an item without dates, which raises.
  // It is not observed either, so later changes to it do not reach this timeline.
  const auto noPosition = fw::New<Bar>(nullptr);
  timeline.AddBar(noPosition);
  const auto group = fw::New<Group>();
  timeline.AddGroup(group);
  timeline.AddGroup(group);
  EXPECT_EQ(timeline.LastItemIndex(), 0);
  EXPECT_EQ(timeline.LastBarIndex(), -1);
  EXPECT_EQ(timeline.LastGroupIndex(), 0);
  EXPECT_TRUE(noPosition->observer_.expired());
  // One script for the item and one for the group; the refused calls add none.
  EXPECT_EQ(timeline.scripts.size(), 2);
  // The first group took order value 0. Had the second, refused call counted, this would be 1 and
  // the next group would leave a gap.
  EXPECT_EQ(timeline.maxOrder_, 0);
}

// An item without a start or an end cannot be written for the page: adding
// one raises before anything changes, whether or not the page is set up.
struct UndatedItem {
  const char* name;
  // Whether the item is given that date; false passes null.
  bool start, end;
  // Whether the timeline counts as set up before the first item is added.
  bool initialised;
};

// Lets GoogleTest print a row by its name when a case fails. It must stay in the namespace of the
// struct to be found.
std::ostream& operator<<(std::ostream& os, const UndatedItem& u) { return os << u.name; }

class TimelineUndatedItems : public ::testing::TestWithParam<UndatedItem> {};

TEST_P(TimelineUndatedItems, AddingRaisesAndChangesNothing) {
  const UndatedItem& row = GetParam();
  TestTimeline timeline;
  if (row.initialised) timeline.fakeInitialized();
  // A complete item is added first, so that "changes nothing" can be seen: the last index must
  // stay 0 and position 0 must still hold this item.
  const auto held = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  timeline.AddItem(held);
  // Once set up, adding the first item has sent a script. It is dropped here so that the check for
  // an empty list concerns the refused item alone.
  timeline.scripts.clear();
  const auto undated = fw::New<Item>(QStringLiteral("b"), row.start ? At(0) : nullptr, row.end ? At(1) : nullptr);
  EXPECT_THROW(timeline.AddItem(undated), fw::NilObjectException);
  EXPECT_EQ(timeline.LastItemIndex(), 0);
  EXPECT_EQ(timeline.ItemAt(0), held);
  EXPECT_TRUE(undated->observer_.expired());
  EXPECT_TRUE(timeline.scripts.isEmpty());
  EXPECT_FALSE(timeline.CreationScript(false).contains(undated->ID));
}

INSTANTIATE_TEST_SUITE_P(Rows, TimelineUndatedItems,
                         ::testing::Values(UndatedItem{"NoEndBeforeSetUp", true, false, false},
                                           UndatedItem{"NoStartBeforeSetUp", false, true, false},
                                           UndatedItem{"NoEndOnceSetUp", true, false, true},
                                           UndatedItem{"NeitherOnceSetUp", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once set up, a change of a held item without both dates, or of a bar
// without a position, raises to the code that made it: the value stays
// stored and nothing is sent. Before set-up the same changes are quiet.
using ObjectStep = std::function<void(const fw::Ref<Item>&, const fw::Ref<Bar>&)>;

struct UndatedChange {
  const char* name;
  ObjectStep before;  // run before set-up, quietly
  // Run in both passes: it must raise once set up and must not raise before.
  ObjectStep change;
  // Asked after the change in both passes. It holds even when the change raised, since the setter
  // stores the value before the timeline is told.
  std::function<bool(const fw::Ref<Item>&, const fw::Ref<Bar>&)> stored;
};

// For rows whose change is itself what takes the date away, so there is nothing to prepare.
const ObjectStep kNothing = [](const fw::Ref<Item>&, const fw::Ref<Bar>&) {};

std::ostream& operator<<(std::ostream& os, const UndatedChange& u) { return os << u.name; }

class TimelineUndatedChanges : public ::testing::TestWithParam<UndatedChange> {};

TEST_P(TimelineUndatedChanges, RaiseOnceSetUpAndSendNothing) {
  const UndatedChange& row = GetParam();
  // Both passes use a new timeline and new objects, as the change from the first pass stays stored
  // in them.
  for (const bool initialised : {false, true}) {
    SCOPED_TRACE(initialised ? "set up" : "before set-up");
    TestTimeline timeline;
    const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
    const auto bar = fw::New<Bar>(At(0));
    timeline.AddItem(item);
    timeline.AddBar(bar);
    // Has to run before fakeInitialized(): clearing a date on a timeline that is set up would
    // raise here instead of in the change under test.
    row.before(item, bar);
    if (initialised) timeline.fakeInitialized();
    timeline.scripts.clear();
    if (initialised)
      EXPECT_THROW(row.change(item, bar), fw::NilObjectException);
    else
      EXPECT_NO_THROW(row.change(item, bar));
    EXPECT_TRUE(row.stored(item, bar));
    // The exception comes before anything is sent, so the page does not receive half an update.
    EXPECT_TRUE(timeline.scripts.isEmpty());
    EXPECT_EQ(timeline.LastItemIndex(), 0);
    EXPECT_EQ(timeline.LastBarIndex(), 0);
  }
}

// Two kinds of row: some clear the date or position itself, others change an unrelated property of
// an object that already lacks one. The second kind raises too, because an update writes the
// object's date again along with the changed property.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimelineUndatedChanges,
    ::testing::Values(
        UndatedChange{"ItemEndCleared", kNothing, [](auto& i, auto&) { i->EndDate(nullptr); },
                      [](auto& i, auto&) { return !i->EndDate(); }},
        UndatedChange{"ItemStartCleared", kNothing, [](auto& i, auto&) { i->StartDate(nullptr); },
                      [](auto& i, auto&) { return !i->StartDate(); }},
        UndatedChange{"ContentOfAnItemWithoutEnd", [](auto& i, auto&) { i->EndDate(nullptr); },
                      [](auto& i, auto&) { i->Content(QStringLiteral("x")); },
                      [](auto& i, auto&) { return i->Content() == QStringLiteral("x"); }},
        UndatedChange{"BarPositionCleared", kNothing, [](auto&, auto& b) { b->Position(nullptr); },
                      [](auto&, auto& b) { return !b->Position(); }},
        UndatedChange{"TitleOfABarWithoutPosition", [](auto&, auto& b) { b->Position(nullptr); },
                      [](auto&, auto& b) { b->Title(QStringLiteral("y")); },
                      [](auto&, auto& b) { return b->Title() == QStringLiteral("y"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineAdding, DatesClearedAfterAddingAreSkippedAndTheRestWritten) {
  TestTimeline timeline;
  const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  const auto other = fw::New<Item>(QStringLiteral("b"), At(0), At(1));
  const auto bar = fw::New<Bar>(At(0)), last = fw::New<Bar>(At(9));
  timeline.AddItem(item);
  timeline.AddItem(other);
  timeline.AddBar(bar);
  timeline.AddBar(last);
  // Still before set-up, so clearing is quiet, and both objects stay held by the timeline without
  // a date to write.
  item->EndDate(nullptr);
  bar->Position(nullptr);
  const QString setup = timeline.CreationScript(false);
  EXPECT_FALSE(setup.contains(item->ID));
  EXPECT_FALSE(setup.contains(bar->ID));
  // The complete item and bar added after the undated ones are still written, so a skipped object
  // does not end the loop over the rest.
  EXPECT_TRUE(setup.contains(QStringLiteral("items.add(") + timeline.ItemToString(other)));
  EXPECT_TRUE(setup.contains(TestTimeline::BarToString(last)));
  timeline.fakeInitialized();
  // The script left these objects out, but the timeline still observes them, so a later change to
  // either raises.
  EXPECT_THROW(item->Content(QStringLiteral("x")), fw::NilObjectException);
  EXPECT_THROW(bar->Title(QStringLiteral("y")), fw::NilObjectException);
  EXPECT_TRUE(timeline.scripts.isEmpty());
}

TEST(TimelineLookups, PositionsIdsAndSelection) {
  TestTimeline timeline;
  EXPECT_EQ(timeline.LastItemIndex(), -1);
  EXPECT_EQ(timeline.LastGroupIndex(), -1);
  EXPECT_EQ(timeline.LastBarIndex(), -1);
  EXPECT_EQ(timeline.LastRestrictionIndex(), -1);
  const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  timeline.AddItem(item);
  // A position outside the list gives null instead of raising, on both sides: -1 and one past the
  // last.
  EXPECT_FALSE(timeline.ItemAt(-1));
  EXPECT_FALSE(timeline.ItemAt(timeline.LastItemIndex() + 1));
  EXPECT_EQ(timeline.ItemAt(0), item);
  // Ids are compared without regard to case: the same item is found by its id in upper and in
  // lower case.
  EXPECT_EQ(timeline.FindItem(item->ID.toUpper()), item);
  EXPECT_EQ(timeline.FindItem(item->ID.toLower()), item);
  EXPECT_FALSE(timeline.FindItem(QStringLiteral("nobody")));
  EXPECT_FALSE(timeline.GroupAt(0));
  EXPECT_FALSE(timeline.BarAt(0));
  EXPECT_FALSE(timeline.RestrictionAt(-1));
  item->SetSelection(true);
  // Before set-up the item's flag is cleared all the same; just the script to the page is left
  // out.
  timeline.DeslectAll();
  EXPECT_FALSE(item->Selected());
  EXPECT_TRUE(timeline.scripts.isEmpty());
  // Clearing the flags tells no owner.
  auto owner = std::make_shared<NoticeRecorder>();
  // Takes the timeline's place as observer to record what the item reports. The item holds it
  // weakly, so the local owner must live until the checks are done.
  item->observer_ = owner;
  item->SetSelection(true);
  timeline.ResetSelection();
  timeline.fakeInitialized();
  timeline.DeslectAll();
  EXPECT_FALSE(item->Selected());
  EXPECT_TRUE(owner->notices.empty());
  // ResetSelection() ran before set-up and left no script. The single one comes from DeslectAll().
  EXPECT_EQ(timeline.scripts, QStringList{"timeline.setSelection([]);"});
}

// ---- Operations ------------------------------------------------------------------------------

TEST(TimelineView, ZoomFractions) {
  // Percent becomes a fraction by the same rule as the rolling offset, with at least one decimal.
  // Nothing is clamped: 150 gives 1.5, and -10 is passed on as -0.1.
  const std::pair<int64_t, const char*> cases[] = {{50, "0.5"}, {25, "0.25"}, {100, "1.0"}, {5, "0.05"},
                                                   {0, "0.0"},  {150, "1.5"}, {-10, "-0.1"}};
  TestTimeline timeline;
  timeline.fakeInitialized();
  for (const auto& [percent, text] : cases) {
    timeline.ZoomIn(percent);
    EXPECT_EQ(timeline.scripts.last(),
              QStringLiteral("timeline.zoomIn(%1, {animation: true});").arg(QLatin1String(text)));
    timeline.ZoomOut(percent);
    EXPECT_EQ(timeline.scripts.last(),
              QStringLiteral("timeline.zoomOut(%1, {animation: true});").arg(QLatin1String(text)));
  }
}

TEST(TimelineView, NothingBeforeInitialisationThenOneScriptEach) {
  TestTimeline timeline;
  timeline.offline = true;
  const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  timeline.AddItem(item);
  timeline.Redraw();
  timeline.ShowAll();
  // Null is accepted here because nothing is read before set-up. The last line of this test makes
  // the same call once set up, and there it raises.
  timeline.ShowItem(nullptr);
  timeline.ShowTime(nullptr);
  timeline.ZoomIn(10);
  timeline.ZoomOut(10);
  timeline.UpdateProperty(fw::Variant(item), QString());
  EXPECT_TRUE(timeline.scripts.isEmpty());
  timeline.fakeInitialized();
  timeline.Redraw();
  timeline.ShowAll();
  timeline.ShowItem(item);
  timeline.ShowTime(At(-3600));
  // Joining the scripts checks their text, number and order at once: four calls, four scripts.
  EXPECT_EQ(timeline.scripts.join(QLatin1Char('|')),
            QStringLiteral("timeline.redraw();|timeline.fit({animation: true, zoom: true});|timeline.focus('") +
                item->ID +
                QStringLiteral("', {animation: true, zoom: true});|timeline.moveTo(moment.unix(-3600), "
                               "{animation: true, zoom: true});"));
  EXPECT_THROW(timeline.ShowItem(nullptr), fw::NilObjectException);
}

class TimelineRemovals : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& g : {g1, g2}) timeline.AddGroup(g);
    for (int i = 0; i < 4; ++i) {
      items.push_back(fw::New<Item>(QString::number(i), At(0), At(1)));
      timeline.AddItem(items.back());
    }
    items[0]->Group(g1);
    // Two items of the same group side by side: a loop that removes by position and then steps on
    // would miss the second, as it moves into the freed place.
    items[1]->Group(g1);  // neighbours
    items[2]->Group(g2);
    items[3]->Group(g1);
    // Comes last, so that building the fixture sends nothing and each test starts with an empty
    // list of scripts.
    timeline.fakeInitialized();
  }
  TestTimeline timeline;
  fw::Ref<Group> g1 = fw::New<Group>(), g2 = fw::New<Group>();
  std::vector<fw::Ref<Item>> items;
};

TEST_F(TimelineRemovals, GroupWithItsItemsInOneScript) {
  timeline.RemoveGroup(g1, true);
  // Items 0, 1 and 3 belong to g1 and go with it. Item 2 is left and moves to position 0.
  EXPECT_EQ(timeline.LastItemIndex(), 0);
  EXPECT_EQ(timeline.ItemAt(0), items[2]);
  // The page gets the removal of the group alone; the items that go with it bring no scripts of
  // their own.
  EXPECT_EQ(timeline.scripts, QStringList({"timeline.groupsData.getDataSet().remove('" + g1->ID + "');"}));
  // The removed edit nothing into the page.
  items[0]->Content(QStringLiteral("x"));
  g1->Content(QStringLiteral("x"));
  EXPECT_EQ(timeline.scripts.size(), 1);
}

TEST_F(TimelineRemovals, AbsentGroupRemovesNothingAndWithoutItemsTheyKeepTheirGroup) {
  // The flag asks for the items to go as well, but a group the timeline does not hold, or null,
  // must leave all four in place.
  timeline.RemoveGroup(fw::New<Group>(), true);
  timeline.RemoveGroup(nullptr, true);
  EXPECT_EQ(timeline.LastItemIndex(), 3);
  EXPECT_TRUE(timeline.scripts.isEmpty());
  timeline.RemoveGroup(g1, false);
  EXPECT_EQ(timeline.LastItemIndex(), 3);
  // Without the flag the items are not touched, so they go on naming a group that the timeline no
  // longer holds.
  EXPECT_EQ(items[0]->Group(), g1);
}

TEST_F(TimelineRemovals, ItemsBarsRestrictions) {
  timeline.RemoveItem(fw::New<Item>());
  EXPECT_TRUE(timeline.scripts.isEmpty());
  timeline.RemoveItem(items[1]);
  EXPECT_EQ(timeline.scripts.last(), "timeline.itemsData.getDataSet().remove('" + items[1]->ID + "');");
  items[1]->Content(QStringLiteral("edited"));
  EXPECT_EQ(timeline.scripts.size(), 1);
  // Removing an item also ends the observing, which is why the edit above sent nothing.
  EXPECT_TRUE(items[1]->observer_.expired());

  fw::Ref<Bar> bars[] = {fw::New<Bar>(At(1)), fw::New<Bar>(At(2)), fw::New<Bar>(At(3))};
  for (const auto& b : bars) timeline.AddBar(b);
  timeline.scripts.clear();
  // Bars are removed one by one from the last to the first, each by its id, so the expected
  // scripts run from bars[2] down to bars[0].
  timeline.RemoveAllBars();
  EXPECT_EQ(timeline.scripts, QStringList({"timeline.removeCustomTime('" + bars[2]->ID + "');",
                                           "timeline.removeCustomTime('" + bars[1]->ID + "');",
                                           "timeline.removeCustomTime('" + bars[0]->ID + "');"}));
  bars[0]->Title(QStringLiteral("gone"));
  EXPECT_EQ(timeline.scripts.size(), 3);

  const auto restriction = fw::New<Restriction>(At(0), At(1), Restriction::RepeatIntervals::None);
  timeline.AddRestriction(restriction);
  timeline.scripts.clear();
  // Sends an empty list in place of the old one, and the options text goes back to its default
  // form, so a later rebuild agrees with the page.
  timeline.RemoveAllRestrictions();
  EXPECT_FALSE(timeline.RestrictionAt(0));
  EXPECT_EQ(timeline.scripts, QStringList({"timeline.setOptions({hiddenDates: []});"}));
  EXPECT_TRUE(timeline.OptionsToString().contains(QStringLiteral("hiddenDates: [],")));

  timeline.RemoveAllItems();
  timeline.RemoveAllGroups();
  // The first script is the one that emptied the restrictions, so it is skipped. Items and groups
  // are cleared by handing the page a new, empty data set each, however many there were.
  EXPECT_EQ(timeline.scripts.mid(1),
            QStringList({"timeline.setItems(new vis.DataSet());", "timeline.setGroups(new vis.DataSet());"}));
  items[0]->Content(QStringLiteral("x"));
  g2->Content(QStringLiteral("x"));
  EXPECT_EQ(timeline.scripts.size(), 3);
}

TEST(TimelineUpdates, EachObjectKindAndAnyKey) {
  TestTimeline timeline;
  const auto g0 = fw::New<Group>(), g1 = fw::New<Group>();
  timeline.AddGroup(g0);
  timeline.AddGroup(g1);
  const auto item = fw::New<Item>(QStringLiteral("a"), At(0), At(1));
  timeline.AddItem(item);
  const auto bar = fw::New<Bar>(At(30), QStringLiteral("<fa x>'"));
  timeline.AddBar(bar);
  const auto restriction = fw::New<Restriction>(At(0), At(1), Restriction::RepeatIntervals::None);
  timeline.AddRestriction(restriction);
  restriction->Repeat(Restriction::RepeatIntervals::Daily);  // not initialised: no rebuild
  EXPECT_TRUE(timeline.rebuilds.isEmpty());
  timeline.fakeInitialized();

  // The whole group is written again, not just the changed property, and with the order value it
  // was given when added, here 1 as the second group. Any other value would move its row.
  g1->HelpTag(QStringLiteral("t"));
  EXPECT_EQ(timeline.scripts.last(), "var t = timeline;var groups = t.groupsData.getDataSet();var g = groups.get('" +
                                         g1->ID + "');g = " + TestTimeline::GroupToString(g1, 1) +
                                         ";groups.update(g);");
  item->Type(Item::ItemTypes::Range);
  const QString itemScript = "var t = timeline;var items = t.itemsData.getDataSet();var i = items.get('" + item->ID +
                             "');i = " + timeline.ItemToString(item) + ";items.update(i);";
  EXPECT_EQ(timeline.scripts.last(), itemScript);
  // The key does not narrow the update: an empty and an unknown one both send the same full item.
  for (const QString& key : {QString(), QStringLiteral("anything")}) {
    timeline.UpdateProperty(fw::Variant(item), key);
    EXPECT_EQ(timeline.scripts.last(), itemScript);
  }
  // A bar that exists is moved by its id with setCustomTime and is not added again, and its title
  // goes along in the same script although only the position changed.
  bar->Position(At(90));
  EXPECT_EQ(timeline.scripts.last(), "var t = timeline;t.setCustomTime(moment.unix(90),'" + bar->ID +
                                         "');t.setCustomTimeTitle('\\u003cfa x>\\'','" + bar->ID + "');");
  // The three calls that follow send nothing: a change of the bar's Editable, the call for several
  // properties, and an update whose value is plain text and not one of the timeline's objects.
  const auto sent = timeline.scripts.size();
  bar->Editable(false);
  timeline.UpdatePropertyMultiple(QStringLiteral("k"), fw::Variant(item), fw::Variant(item));
  timeline.UpdateProperty(fw::Variant(QStringLiteral("text")), QString());
  EXPECT_EQ(timeline.scripts.size(), sent);
  // A restriction is not patched in the page: a change to it rebuilds the whole timeline. The
  // count of one also shows that the change made before set-up was not caught up on later.
  restriction->Repeat(Restriction::RepeatIntervals::Weekly);
  ASSERT_EQ(timeline.rebuilds.size(), 1);
  EXPECT_TRUE(timeline.rebuilds[0].contains(QStringLiteral("repeat: 'weekly'}],")));
}

}  // namespace
