// The timeline's page messages that name a held item, with values missing,
// short or of the wrong kind, through its real page: each is taken (its
// event raised) or refused, and a refused move, which the page has drawn
// already, leaves the page's item as the timeline holds it. A message that
// names no held item changes nothing. The edit callbacks' messages that
// carry an item's id decide which messages the table must hold.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace timelinenameditem {

using Item = KestovaTimelineItem;

// 2026-03-02 00:00 UTC onwards, a day apart.
double pageDay(int n) { return 1772409600.0 + 86400.0 * n; }

enum class Outcome {
  Taken,         // the message's event, once
  PutBack,       // no event, nothing held changes, the page's item is drawn as held again
  NamesNothing,  // no event, nothing held changes
};

struct NamedCase {
  const char* name;
  const char* message;
  const char* content;  // G: the item's group id, I: the item's id, S and E: days 3 and 4
  Outcome outcome;
};

std::ostream& operator<<(std::ostream& out, const NamedCase& c) { return out << c.name; }

const NamedCase kCases[] = {
    {"MoveOfGroupAndItemOnly", "onMove", "[G, I]", Outcome::PutBack},
    {"MoveWithoutItsEnd", "onMove", "[G, I, S]", Outcome::PutBack},
    {"MoveWithATextEnd", "onMove", "[G, I, S, 'late']", Outcome::PutBack},
    {"MoveWithANullStart", "onMove", "[G, I, null, E]", Outcome::PutBack},
    {"MoveWithAnObjectForItsGroup", "onMove", "[{}, I, S, E]", Outcome::PutBack},
    {"MoveWithAnArrayEnd", "onMove", "[G, I, S, [E]]", Outcome::PutBack},
    {"Move", "onMove", "[G, I, S, E]", Outcome::Taken},
    {"MoveOutOfEveryGroup", "onMove", "[null, I, S, E]", Outcome::Taken},
    {"MoveWithAValueMore", "onMove", "[G, I, S, E, 1]", Outcome::Taken},
    {"MoveOfAGroupOnly", "onMove", "[G]", Outcome::NamesNothing},
    {"MoveOfAnUnknownItem", "onMove", "[G, 'nobody', S]", Outcome::NamesNothing},
    {"MoveWithAnObjectForItsItem", "onMove", "[G, {}, S, E]", Outcome::NamesNothing},
    {"Update", "onUpdate", "[I]", Outcome::Taken},
    {"UpdateWithAValueMore", "onUpdate", "[I, 1]", Outcome::Taken},
    {"UpdateOfNothing", "onUpdate", "[]", Outcome::NamesNothing},
    {"Remove", "onRemove", "[I]", Outcome::Taken},
    {"RemoveWithAValueMore", "onRemove", "[I, S]", Outcome::Taken},
    {"RemoveOfNothing", "onRemove", "[]", Outcome::NamesNothing},
    {"RemoveWithAnObjectForItsItem", "onRemove", "[{}]", Outcome::NamesNothing},
};

class TimelineNamedItemMessages : public kestova::test::WebPageTest,
                                  public ::testing::WithParamInterface<NamedCase> {
 protected:
  // The page's drawn item: its start and end in seconds, "none" when it has none.
  QString drawn(const QString& id) {
    return Eval(QStringLiteral("(function (it) { return it ? it.data.start.valueOf() / 1000 + '/' +"
                               " it.data.end.valueOf() / 1000 : 'none'; })(timeline.itemSet.items['%1']);")
                    .arg(id))
        .StringValue();
  }
};

TEST_P(TimelineNamedItemMessages, AreTakenOrRefusedWithThePageItemPutBack) {
  const NamedCase& c = GetParam();
  auto* timeline = Add<TestTimeline>(800, 400);
  const auto group = fw::New<KestovaTimelineGroup>(QStringLiteral("Plans"), QString());
  timeline->AddGroup(group);
  const auto item = fw::New<Item>(QStringLiteral("first"), fw::New<fw::DateTime>(pageDay(0)),
                                  fw::New<fw::DateTime>(pageDay(1)));
  item->Type(Item::ItemTypes::Range);
  item->Group(group);
  timeline->AddItem(item);
  int events = 0;
  timeline->ItemMoved = [&](const TestTimeline::ItemRef& i) { events += i == item ? 1 : 100; };
  timeline->ItemAction = [&](const TestTimeline::ItemRef& i) { events += i == item ? 1 : 100; };
  timeline->ItemRemoved = [&](const TestTimeline::ItemRef& i) { events += i == item ? 1 : 100; };
  WaitReady();
  const QString held = QStringLiteral("%1/%2").arg(pageDay(0), 0, 'f', 0).arg(pageDay(1), 0, 'f', 0);
  ASSERT_TRUE(WaitUntil([&] { return drawn(item->ID) == held; }));

  // The page draws the item as a drag of its start past its end leaves it.
  Eval(QStringLiteral("timeline.itemSet.items['%1'].setData(Object.assign({}, timeline.itemSet.items['%1'].data,"
                      " {start: new Date(%2), end: new Date(%3)})); true;")
           .arg(item->ID)
           .arg(qint64(pageDay(6) * 1000))
           .arg(qint64(pageDay(1) * 1000)));
  const QString dragged = drawn(item->ID);
  ASSERT_NE(dragged, held);

  QString content = QString::fromLatin1(c.content);
  // Whole words only: the ids are letters too.
  const auto word = [](const char* w) { return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(w))); };
  content.replace(word("G"), QStringLiteral("'%1'").arg(group->ID))
      .replace(word("I"), QStringLiteral("'%1'").arg(item->ID))
      .replace(word("S"), QString::number(pageDay(3), 'f', 0))
      .replace(word("E"), QString::number(pageDay(4), 'f', 0));
  Eval(QStringLiteral("triggerServerEvent('%1', %2); true;").arg(QLatin1String(c.message), content));
  Send(QStringLiteral("flush"), QStringLiteral("[]"));

  const bool move = QLatin1String(c.message) == QLatin1String("onMove");
  const bool removal = QLatin1String(c.message) == QLatin1String("onRemove");
  if (c.outcome == Outcome::Taken) {
    EXPECT_EQ(events, 1);
    EXPECT_EQ(timeline->FindItem(item->ID) == nullptr, removal);
    if (move) {
      EXPECT_EQ(item->StartDate()->SecondsFrom1970(), pageDay(3));
      EXPECT_EQ(item->EndDate()->SecondsFrom1970(), pageDay(4));
    }
    return;
  }
  EXPECT_EQ(events, 0);
  EXPECT_EQ(timeline->FindItem(item->ID), item);
  EXPECT_EQ(item->StartDate()->SecondsFrom1970(), pageDay(0));
  EXPECT_EQ(item->EndDate()->SecondsFrom1970(), pageDay(1));
  if (c.outcome == Outcome::PutBack) {
    WaitUntil([&] { return drawn(item->ID) == held; }, 3000);
    EXPECT_EQ(drawn(item->ID), held) << "the page's item as the timeline holds it";
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, TimelineNamedItemMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NamedCase>& info) {
                           return std::string(info.param.name);
                         });

// Every edit callback's message that carries an item's id has rows, a
// refused one among them.
TEST(TimelineNamedItemMessageList, EveryMessageCarryingAnItemsIdIsInTheTable) {
  TestTimeline timeline;
  static const QRegularExpression sent(QStringLiteral("triggerServerEvent\\('([A-Za-z]+)', \\[([^\\]]*)\\]"));
  std::set<std::string> naming;
  for (auto it = sent.globalMatch(timeline.OptionsToString()); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(2).contains(QStringLiteral("item.id"))) naming.insert(m.captured(1).toStdString());
  }
  ASSERT_FALSE(naming.empty());
  std::set<std::string> rows, refused;
  for (const NamedCase& c : kCases) {
    rows.insert(c.message);
    if (c.outcome != Outcome::Taken) refused.insert(c.message);
  }
  EXPECT_EQ(naming, rows);
  EXPECT_EQ(naming, refused);
}

}  // namespace timelinenameditem
