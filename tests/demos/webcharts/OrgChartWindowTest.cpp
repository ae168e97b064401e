// The organisation chart window opened from its card, without waiting for
// its page: the frame, the chart's place and margins, and the sample tree
// that every opening draws anew.

#include "demos/webcharts/wndOrgChart.h"
#include "tests/demos/webcharts/WebChartsWindowSupport.h"
#include "webcontrols/orgchart/KestovaOrgChart.h"
#include "webcontrols/orgchart/KestovaOrgChartItem.h"

#include <set>

using webchartstest::WebChartsWindow;

namespace {

using ItemRef = fw::Ref<KestovaOrgChartItem>;

// Counts the items below (not counting) the node, checking that every node
// of levels 1 to 5 has one or two plain children numbered from 0 and that
// every branch ends at level 6.
int checkSubtree(const ItemRef& item, int level) {
  SCOPED_TRACE(level);
  if (level == 6) {
    EXPECT_EQ(item->LastIndex(), -1);
    return 0;
  }
  EXPECT_GE(item->LastIndex(), 0);
  EXPECT_LE(item->LastIndex(), 1);
  int count = 0;
  for (int64_t j = 0; j <= item->LastIndex(); ++j) {
    const ItemRef child = item->Item(j);
    EXPECT_EQ(child->Title(), QStringLiteral("Child %1").arg(j));
    EXPECT_EQ(child->Content(), QStringLiteral("A Child Item"));
    EXPECT_FALSE(child->TitleEditable() || child->ContentEditable() || child->HasAddButton() ||
                 child->HasRemoveButton());
    count += 1 + checkSubtree(child, level + 1);
  }
  return count;
}

class OrgChartWindow : public WebChartsWindow {};

TEST_F(OrgChartWindow, FrameAndChartKeepTheirMargins) {
  auto* w = Open<wndOrgChart>(QStringLiteral("OrgChart"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), QStringLiteral("OrgChart"));
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(926, 646));
  KestovaOrgChart* chart = w->KestovaOrgChart1();
  EXPECT_EQ(QRect(chart->Left(), chart->Top(), chart->Width(), chart->Height()), QRect(20, 94, 886, 532));
  EXPECT_EQ(chart->TabIndex(), 0);
  w->Width(1200);
  w->Height(900);
  QCoreApplication::processEvents();
  EXPECT_EQ(QRect(chart->Left(), chart->Top(), chart->Width(), chart->Height()), QRect(20, 94, 1160, 786));
}

TEST_F(OrgChartWindow, ThreeOpeningsDrawThreeFullTrees) {
  std::set<int> sizes;
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    auto* w = Open<wndOrgChart>(QStringLiteral("OrgChart"));
    ASSERT_NE(w, nullptr);
    KestovaOrgChart* chart = w->KestovaOrgChart1();
    EXPECT_EQ(chart->RootNodeTitle(), QStringLiteral("Root"));
    EXPECT_EQ(chart->RootNodeContent(), QStringLiteral("A basic <strong>chart</strong> example."));
    EXPECT_EQ(w->currentLevel, 1);
    ASSERT_EQ(chart->LastIndex(), 2);
    int items = 0;
    for (int64_t i = 0; i <= 2; ++i) {
      const ItemRef parent = chart->Item(i);
      EXPECT_EQ(parent->Title(), QStringLiteral("Parent %1").arg(i));
      EXPECT_EQ(parent->Content(), QStringLiteral("A Parent Node"));
      EXPECT_TRUE(parent->TitleEditable());
      EXPECT_TRUE(parent->ContentEditable());
      EXPECT_TRUE(parent->HasAddButton());
      EXPECT_EQ(parent->HasRemoveButton(), i == 1);
      const int below = checkSubtree(parent, 1);
      EXPECT_GE(below, 5);
      EXPECT_LE(below, 62);
      items += 1 + below;
    }
    EXPECT_GE(items, 18);
    EXPECT_LE(items, 189);
    sizes.insert(items);
  }
  // The trees come from fresh entropy; three of one size are rare but
  // possible, so the count alone proves nothing and is not asserted.
}

// The depth counter: nothing is generated below the sixth level.
TEST_F(OrgChartWindow, GenerateKidsStopsBelowLevelFive) {
  auto* w = Open<wndOrgChart>(QStringLiteral("OrgChart"));
  ASSERT_NE(w, nullptr);
  auto item = fw::New<KestovaOrgChartItem>(QStringLiteral("x"), QStringLiteral("y"));
  w->currentLevel = 6;
  w->generateKids(item);
  EXPECT_EQ(item->LastIndex(), -1);
  EXPECT_EQ(w->currentLevel, 6);
  w->currentLevel = 5;
  w->generateKids(item);
  EXPECT_GE(item->LastIndex(), 0);
  EXPECT_EQ(item->Item(0)->LastIndex(), -1);
  EXPECT_EQ(w->currentLevel, 5);
}

}  // namespace
