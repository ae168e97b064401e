// The timeline's page messages that carry a start and an end, with the end
// before the start, through its real page: an item moved so would last
// less than nothing, and a range so shows nothing. Each is refused whole
// (nothing changes, no event); an end at its start is still taken. The
// page scripts' own messages with two times decide which rows the table
// must hold.

#include "tests/support/WebPageTest.h"
#include "tests/webcontrols/timeline/TimelineTestTimeline.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace timelinereversed {

using Item = KestovaTimelineItem;

// 2026-03-02 00:00 UTC onwards, a day apart.
double pageDay(int n) { return 1772409600.0 + 86400.0 * n; }

struct ReversedCase {
  const char* name;
  const char* message;
  int from, to;  // the page days the message names
  bool taken;
};

std::ostream& operator<<(std::ostream& out, const ReversedCase& c) { return out << c.name; }

const ReversedCase kCases[] = {
    {"MoveEndingBeforeItsStart", "onMove", 6, 5, false},
    {"MoveOfNoLength", "onMove", 5, 5, true},
    {"RangeEndingBeforeItsStart", "onRangeChanged", 14, 10, false},
    {"RangeOfNoLength", "onRangeChanged", 10, 10, true},
};

class TimelineReversedMessages : public kestova::test::WebPageTest,
                                 public ::testing::WithParamInterface<ReversedCase> {};

TEST_P(TimelineReversedMessages, AreRefusedWhole) {
  const ReversedCase& c = GetParam();
  auto* timeline = Add<TestTimeline>(800, 400);
  const auto item = fw::New<Item>(QStringLiteral("first"), fw::New<fw::DateTime>(pageDay(0)),
                                  fw::New<fw::DateTime>(pageDay(1)));
  timeline->AddItem(item);
  int moved = 0, views = 0;
  timeline->ItemMoved = [&](const TestTimeline::ItemRef&) { ++moved; };
  timeline->ViewChanged = [&] { ++views; };
  WaitReady();
  // The page reports its own range once drawn: that is the one held.
  ASSERT_TRUE(WaitUntil([&] { return views > 0; }));
  WaitUntil([] { return false; }, 500);
  const double viewStart = timeline->ViewStart()->SecondsFrom1970(), viewEnd = timeline->ViewEnd()->SecondsFrom1970();
  views = 0;

  const qint64 from = qint64(pageDay(c.from) * 1000), to = qint64(pageDay(c.to) * 1000);
  if (QLatin1String(c.message) == QLatin1String("onMove")) {
    // The library's own edit callback, as a drag ends.
    Eval(QStringLiteral("timeline.itemSet.options.onMove(Object.assign(timeline.itemsData.get('%1'),"
                        " {start: new Date(%2), end: new Date(%3)}), function () {}); true;")
             .arg(item->ID)
             .arg(from)
             .arg(to));
  } else {
    Eval(QStringLiteral("triggerServerEvent('onRangeChanged', [%1 / 1000, %2 / 1000]); true;").arg(from).arg(to));
  }
  Send(QStringLiteral("flush"), QStringLiteral("[]"));

  const bool move = QLatin1String(c.message) == QLatin1String("onMove");
  if (!c.taken) {
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(views, 0);
    EXPECT_EQ(item->StartDate()->SecondsFrom1970(), pageDay(0));
    EXPECT_EQ(item->EndDate()->SecondsFrom1970(), pageDay(1));
    EXPECT_EQ(timeline->ViewStart()->SecondsFrom1970(), viewStart);
    EXPECT_EQ(timeline->ViewEnd()->SecondsFrom1970(), viewEnd);
    return;
  }
  if (move) {
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(item->StartDate()->SecondsFrom1970(), pageDay(c.from));
    EXPECT_EQ(item->EndDate()->SecondsFrom1970(), pageDay(c.to));
  } else {
    EXPECT_GE(views, 1);
    EXPECT_EQ(timeline->ViewStart()->SecondsFrom1970(), pageDay(c.from));
    EXPECT_EQ(timeline->ViewEnd()->SecondsFrom1970(), pageDay(c.to));
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, TimelineReversedMessages, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReversedCase>& info) {
                           return std::string(info.param.name);
                         });

// Every message of the page scripts that carries two times has a reversed row.
TEST(TimelineReversedMessageList, EveryMessageWithTwoTimesIsInTheTable) {
  TestTimeline timeline;
  const QString scripts = timeline.EventsToString() + timeline.OptionsToString();
  static const QRegularExpression sent(QStringLiteral("triggerServerEvent\\('([A-Za-z]+)', \\[([^\\]]*)\\]"));
  std::set<std::string> spans, all;
  for (auto it = sent.globalMatch(scripts); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    all.insert(m.captured(1).toStdString());
    if (m.captured(2).count(QStringLiteral("getTime()")) >= 2) spans.insert(m.captured(1).toStdString());
  }
  ASSERT_GE(all.size(), 10u);
  std::set<std::string> rows;
  for (const ReversedCase& c : kCases)
    if (!c.taken) rows.insert(c.message);
  EXPECT_EQ(spans, rows);
}

}  // namespace timelinereversed
