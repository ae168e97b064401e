// The timeline's objects: items, groups, bars and restrictions, their
// notices to an owner, and how restrictions are written.

#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Item = KestovaTimelineItem;
using Restriction = KestovaTimelineRestriction;

// The pattern is anchored at both ends, so an empty id, one with a digit or one of 26 letters
// fails.
bool isId(const QString& id) { return QRegularExpression(QStringLiteral("^[a-zA-Z]{25}$")).match(id).hasMatch(); }

// Keeps the order in which the notices arrived and repeats a key for each repeat, so comparing the
// result with a full list also catches a notice too many, too few or out of turn.
QStringList keys(const NoticeRecorder& owner) {
  QStringList list;
  for (const auto& notice : owner.notices) list << notice.key;
  return list;
}

TEST(TimelineItem, NewItemHoldsTheDefaultsAndTwoClockReads) {
  const auto before = fw::DateTime::Now();
  const auto item = fw::New<Item>();
  const auto after = fw::DateTime::Now();
  EXPECT_TRUE(isId(item->ID));
  EXPECT_TRUE(item->Content().isEmpty());
  EXPECT_EQ(item->Type(), Item::ItemTypes::Box);
  EXPECT_EQ(item->Alignment(), KestovaTimeline::Alignments::Auto);
  EXPECT_TRUE(item->EditGroup() && item->EditRemove() && item->EditTime() && item->Selectable());
  EXPECT_FALSE(item->Selected());
  // The permissions above read as true while these flags are false: the flags tell a value
  // assigned to the item from a default, and construction must not set them.
  EXPECT_FALSE(item->HasEditGroup || item->HasEditRemove || item->HasEditTime || item->HasSelectable);
  EXPECT_FALSE(item->Group());
  EXPECT_TRUE(item->observer_.expired());
  ASSERT_TRUE(item->StartDate() && item->EndDate());
  // Start and end must be two separate date objects, even when both clock reads give the same
  // time.
  EXPECT_NE(item->StartDate().get(), item->EndDate().get());
  // The chain before <= start <= end <= after shows that both dates are read during construction,
  // start first. The comparisons allow equality because neighbouring clock reads may coincide.
  EXPECT_LE(*before, *item->StartDate());
  EXPECT_LE(*item->StartDate(), *item->EndDate());
  EXPECT_LE(*item->EndDate(), *after);
  EXPECT_NE(fw::New<Item>()->ID, item->ID);
}

TEST(TimelineItem, ContentStartAndEndAreExactlyThoseGiven) {
  const auto start = At(100), end = At(200);
  const auto item = fw::New<Item>(QStringLiteral("Meeting"), start, end);
  EXPECT_EQ(item->Content(), QStringLiteral("Meeting"));
  // Comparing the raw pointers checks that the item holds the very date object passed in, where an
  // equal copy would fail.
  EXPECT_EQ(item->StartDate().get(), start.get());
  EXPECT_EQ(item->EndDate().get(), end.get());
  EXPECT_FALSE(item->HasEditGroup || item->HasEditRemove || item->HasEditTime || item->HasSelectable);
}

TEST(TimelineItem, EveryAssignmentNotifiesTheOwnerWithItsKeyAndTheItem) {
  auto owner = std::make_shared<NoticeRecorder>();
  const auto item = fw::New<Item>();
  const auto group = fw::New<KestovaTimelineGroup>();
  // The item does not keep its observer alive, so the local shared pointer has to last as long as
  // notices are expected.
  item->observer_ = owner;
  item->Alignment(KestovaTimeline::Alignments::Left);
  item->Content(QStringLiteral("a"));
  item->Content(QStringLiteral("a"));  // the same value notifies again
  item->CSSClassName(QStringLiteral("c"));
  item->EditGroup(true);
  item->EditRemove(true);
  item->EditTime(false);
  item->EndDate(At(5));
  item->Group(group);
  item->HelpTag(QStringLiteral("h"));
  item->Selectable(true);
  item->Selected(true);
  item->StartDate(At(1));
  item->Type(Item::ItemTypes::Range);
  // Fourteen assignments must give fourteen keys in the order made, with Content twice because it
  // was assigned twice.
  EXPECT_EQ(keys(*owner), QStringList({"KestovaTimelineItem.Alignment.Set", "KestovaTimelineItem.Content.Set",
                                       "KestovaTimelineItem.Content.Set", "KestovaTimelineItem.CSSClassName.Set",
                                       "KestovaTimelineItem.EditGroup.Set", "KestovaTimelineItem.EditRemove.Set",
                                       "KestovaTimelineItem.EditTime.Set", "KestovaTimelineItem.EndDate.Set",
                                       "KestovaTimelineItem.Group.Set", "KestovaTimelineItem.HelpTag.Set",
                                       "KestovaTimelineItem.Selectable.Set", "KestovaTimelineItem.Selected.Set",
                                       "KestovaTimelineItem.StartDate.Set", "KestovaTimelineItem.Type.Set"}));
  for (const auto& notice : owner->notices) EXPECT_EQ(notice.object.As<Item>(), item);
  // Assigning the value held already still marks the permission as the item's own.
  EXPECT_TRUE(item->HasEditRemove && item->HasEditGroup && item->HasEditTime && item->HasSelectable);
}

TEST(TimelineItem, WriteBacksNotifyNobodyAndTheNextAssignmentCarriesThem) {
  auto owner = std::make_shared<NoticeRecorder>();
  const auto item = fw::New<Item>();
  const auto group = fw::New<KestovaTimelineGroup>();
  item->observer_ = owner;
  // SetSelection and Update store values as the setters do but stay silent, unlike Selected(true)
  // or StartDate(...), which would each add a notice here.
  item->SetSelection(true);
  const auto start = At(10), end = At(20);
  item->Update(start, end, group);
  EXPECT_TRUE(owner->notices.empty());
  EXPECT_TRUE(item->Selected());
  // An assignment to an unrelated property is enough: the notice carries the whole item, so the
  // dates and group stored silently before travel with it.
  item->HelpTag(QStringLiteral("x"));
  // This has to stop the test on failure, since the next line reads the first notice and would run
  // past the end of an empty list.
  ASSERT_EQ(owner->notices.size(), 1u);
  const auto sent = owner->notices[0].object.As<Item>();
  EXPECT_EQ(sent->StartDate().get(), start.get());
  EXPECT_EQ(sent->EndDate().get(), end.get());
  EXPECT_EQ(sent->Group(), group);
}

TEST(TimelineItem, AnItemNeverAddedAndOneWhoseOwnerIsGoneNotifyNobody) {
  const auto loose = fw::New<Item>();
  loose->Content(QStringLiteral("x"));  // no owner: stores only
  EXPECT_EQ(loose->Content(), QStringLiteral("x"));
  // Created outside the block so that the item outlives the timeline it is added to.
  const auto item = fw::New<Item>();
  {
    TestTimeline timeline;
    timeline.AddItem(item);
    EXPECT_FALSE(item->observer_.expired());
  }
  EXPECT_TRUE(item->observer_.expired());
  item->Content(QStringLiteral("after"));  // reaches no timeline that is gone
}

TEST(TimelineGroup, NewGroupsAndTheirNotices) {
  const auto group = fw::New<KestovaTimelineGroup>();
  EXPECT_TRUE(isId(group->ID));
  EXPECT_TRUE(group->Content().isEmpty() && group->CSSClassName().isEmpty() && group->HelpTag().isEmpty());
  EXPECT_TRUE(group->Visible());
  EXPECT_TRUE(group->observer_.expired());
  const auto made = fw::New<KestovaTimelineGroup>(QStringLiteral("Row"), QStringLiteral("Tip"));
  EXPECT_EQ(made->Content(), QStringLiteral("Row"));
  EXPECT_EQ(made->HelpTag(), QStringLiteral("Tip"));
  EXPECT_TRUE(made->CSSClassName().isEmpty());

  auto owner = std::make_shared<NoticeRecorder>();
  group->observer_ = owner;
  // A null string assigned to a group whose content is already empty still counts as an
  // assignment, as does Visible(true) below on a group that is visible by default.
  group->Content(QString());
  group->CSSClassName(QStringLiteral("c"));
  group->HelpTag(QString());
  group->Visible(true);
  EXPECT_EQ(keys(*owner), QStringList({"KestovaTimelineGroup.Content.Set", "KestovaTimelineGroup.CSSClassName.Set",
                                       "KestovaTimelineGroup.HelpTag.Set", "KestovaTimelineGroup.Visible.Set"}));
  EXPECT_EQ(owner->notices[0].object.As<KestovaTimelineGroup>(), group);
}

TEST(TimelineBar, NewBarsAndTheirNotices) {
  const auto position = At(3600);
  const auto bar = fw::New<KestovaTimelineBar>(position);
  EXPECT_TRUE(isId(bar->ID));
  EXPECT_EQ(bar->Position().get(), position.get());
  EXPECT_TRUE(bar->Title().isEmpty());
  EXPECT_TRUE(bar->Editable());
  EXPECT_EQ(fw::New<KestovaTimelineBar>(position, QStringLiteral("Now"))->Title(), QStringLiteral("Now"));

  auto owner = std::make_shared<NoticeRecorder>();
  bar->observer_ = owner;
  bar->Editable(false);  // stored only
  EXPECT_FALSE(bar->Editable());
  EXPECT_TRUE(owner->notices.empty());
  bar->Title(QString());  // its value: notifies all the same
  bar->Position(position);
  // Moves the bar from 3600 to 7200 without a notice, so the list below ends with the Position
  // assignment while the position read after it is the new one.
  bar->Update(At(7200));  // the page's write-back
  EXPECT_EQ(keys(*owner), QStringList({"KestovaTimelineBar.Title.Set", "KestovaTimelineBar.Position.Set"}));
  EXPECT_EQ(bar->Position()->SecondsFrom1970(), 7200);
}

TEST(TimelineRestriction, FieldsNoticesAndAFixedId) {
  const auto restriction = fw::New<Restriction>(At(1), At(2), Restriction::RepeatIntervals::Daily);
  // The id is copied before the assignment below, so the later comparison is against the original
  // value.
  const QString id = restriction->ID();
  EXPECT_TRUE(isId(id));
  auto owner = std::make_shared<NoticeRecorder>();
  restriction->observer_ = owner;
  restriction->ID(QStringLiteral("other"));  // kept, and nobody told
  EXPECT_EQ(restriction->ID(), id);
  restriction->StartDate(At(3));
  restriction->EndDate(At(4));
  restriction->Repeat(Restriction::RepeatIntervals::None);
  // Four properties were assigned but three keys are expected, because the ID assignment leaves no
  // notice.
  EXPECT_EQ(keys(*owner),
            QStringList({"KestovaTimelineRestriction.StartDate.Set", "KestovaTimelineRestriction.EndDate.Set",
                         "KestovaTimelineRestriction.Repeat.Set"}));
}

// Restrictions carry a fixed id here: the writer puts it in unchanged.
class RestrictionText : public ::testing::Test {
 protected:
  // Each restriction gets its own generated id, so it is swapped for 'abc' to let the tests
  // compare against literal text.
  static QString text(const fw::Ref<Restriction>& restriction) {
    return TestTimeline::RestrictionToString(restriction).replace(restriction->ID(), QStringLiteral("abc"));
  }
};

TEST_F(RestrictionText, RepeatWords) {
  // The index is the numeric value of RepeatIntervals, so the order here must follow the enum. The
  // null entry at 0 stands for no repeat part at all.
  const char* const words[] = {nullptr, "daily", "weekly", "monthly", "yearly"};
  for (int repeat = 0; repeat <= 4; ++repeat) {
    const auto r = fw::New<Restriction>(At(3600), At(7200), Restriction::RepeatIntervals(repeat));
    // For repeat 0 this gives {id: 'abc',start: moment.unix(3600),end: moment.unix(7200),} and for
    // 1 the text repeat: 'daily' stands before the closing brace. The comma after the end date is
    // there in both cases.
    const QString expected =
        QStringLiteral("{id: 'abc',start: moment.unix(3600),end: moment.unix(7200),") +
        (words[repeat] ? QStringLiteral("repeat: '%1'").arg(QLatin1String(words[repeat])) : QString()) +
        QStringLiteral("}");
    EXPECT_EQ(text(r), expected) << repeat;
  }
}

TEST_F(RestrictionText, WithoutDatesAndInLists) {
  // A null date leaves out its whole part rather than writing an empty value, and the comma after
  // the id remains.
  EXPECT_EQ(text(fw::New<Restriction>(nullptr, nullptr, Restriction::RepeatIntervals::None)),
            QStringLiteral("{id: 'abc',}"));
  TestTimeline timeline;
  EXPECT_EQ(timeline.RestrictionsToString(), QString());
  // One restriction lacks its end and the other its start, so the list is also built from
  // half-filled entries.
  const auto first = fw::New<Restriction>(At(0), nullptr, Restriction::RepeatIntervals::None);
  const auto second = fw::New<Restriction>(nullptr, At(60), Restriction::RepeatIntervals::Yearly);
  timeline.AddRestriction(first);
  timeline.AddRestriction(second);
  // The expected text comes from the same single-object writer, so this checks the joining: the
  // order of adding, one comma between entries and none at the ends.
  EXPECT_EQ(timeline.RestrictionsToString(),
            TestTimeline::RestrictionToString(first) + QLatin1Char(',') + TestTimeline::RestrictionToString(second));
}

}  // namespace
