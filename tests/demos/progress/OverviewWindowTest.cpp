// The style overview, opened by "View All" on the progress window: its 36
// bars (member i of every set in style i, the right-hand column and set 4
// in blocks, member 8 with a one-space text and the horizontal members 8
// thin), and its pixels at scale factors 1 and 2.

#include "ProgressDemoTestSupport.h"

#include "controls/progress/KestovaProgress.h"
#include "demos/progress/wndProgress.h"
#include "demos/progress/wndProgressOverview.h"
#include "framework/ui/DesktopButton.h"

#include <QImage>

#include <cstdlib>
#include <utility>

using namespace progressdemotest;

namespace {

class Overview : public ProgressDemoTest {
 protected:
  void SetUp() override {
    ProgressDemoTest::SetUp();
    auto* demo = OpenFromCard<wndProgress>(QStringLiteral("Progress"));
    ASSERT_NE(demo, nullptr);
    demo->btnAll()->Pressed();
    ASSERT_EQ(Overviews().size(), 1u);
    o = Overviews()[0];
    settle();
  }
  KestovaProgress* member(int set, int index) const {
    switch (set) {
      case 1: return o->KestovaProgress1(index);
      case 2: return o->KestovaProgress2(index);
      case 3: return o->KestovaProgress3(index);
      default: return o->KestovaProgress4(index);
    }
  }

  wndProgressOverview* o = nullptr;
};

TEST_F(Overview, HoldsNineFullBarsPerSetEachInTheStyleOfItsIndex) {
  int bars = 0;
  for (QWidget* child : o->findChildren<QWidget*>()) bars += dynamic_cast<KestovaProgress*>(child) ? 1 : 0;
  EXPECT_EQ(bars, 36);
  for (int set = 1; set <= 4; ++set) {
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(testing::Message() << "set " << set << " member " << i);
      KestovaProgress* bar = member(set, i);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->Index(), i);
      EXPECT_EQ(bar->Name(), QStringLiteral("KestovaProgress%1").arg(set));
      EXPECT_EQ(bar->Style(), i);
      EXPECT_EQ(bar->Direction(), set <= 2 ? 0 : 1);
      EXPECT_EQ(bar->ProgressStyle(), set % 2 == 0 ? 1 : 0) << "sets 2 and 4 in blocks";
      EXPECT_EQ(bar->Value(), 100);
      EXPECT_TRUE(bar->ShowProgressText());
      EXPECT_EQ(bar->CaptionText(), i == 8 ? QStringLiteral(" ") : QStringLiteral("100%"));
      EXPECT_FALSE(bar->AllowFocus());
    }
  }
  for (int set = 1; set <= 2; ++set) {
    KestovaProgress* thin = member(set, 8);
    EXPECT_EQ(thin->Height(), 10);
    EXPECT_EQ(thin->Top(), 294);
    EXPECT_EQ(thin->BorderRadius(), 10.0);
    EXPECT_EQ(member(set, 7)->Height(), 23);
    EXPECT_EQ(member(set, 7)->Top(), 14 + 7 * 35);
  }
  EXPECT_EQ(member(3, 6)->Left(), 20 + 6 * 34);
  EXPECT_EQ(member(4, 0)->Top(), 428);
  EXPECT_EQ(member(4, 8)->Top(), 652);
  EXPECT_EQ(member(4, 8)->Left(), 190);
  EXPECT_EQ(member(3, 7)->BorderRadius(), 22.0);
}

// Sharp colour changes along a line a few points inside the bar's long
// edge, away from its ends and from the centred text: a filled bar has
// almost none, a bar in blocks one at each gap.
int Transitions(const QImage& image, const QWidget* window, const KestovaProgress& bar) {
  const double scale = image.devicePixelRatio();
  const bool vertical = bar.Direction() == 1;
  const QPoint origin = bar.mapTo(window, QPoint(0, 0));
  // Horizontal bars: from 6 points in to 6 before the end. Vertical: the
  // upper third only (the text crosses the middle).
  const int from = int(6 * scale);
  const int to = int((vertical ? bar.Height() / 3 : bar.Width() - 6) * scale);
  const int across = int(4 * scale);
  auto at = [&](int along) {
    const int x = int(origin.x() * scale) + (vertical ? across : along);
    const int y = int(origin.y() * scale) + (vertical ? along : across);
    return image.pixelColor(x, y);
  };
  int count = 0;
  for (int p = from + 1; p < to; ++p) {
    const QColor a = at(p - 1), b = at(p);
    if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 90) ++count;
  }
  return count;
}

// The rows of the thin bar that differ from the window's background (taken
// left of the columns), in points: its first and one past its last.
std::pair<int, int> DrawnRows(const QImage& image, const QWidget* window, const KestovaProgress& bar) {
  const double scale = image.devicePixelRatio();
  const QPoint origin = bar.mapTo(window, QPoint(0, 0));
  const int x = int((origin.x() + bar.Width() / 2) * scale);
  const QColor background = image.pixelColor(int(5 * scale), int((origin.y() + 5) * scale));
  int first = -1, last = -1;
  for (int y = int((origin.y() - 8) * scale); y < int((origin.y() + bar.Height() + 8) * scale); ++y) {
    const QColor c = image.pixelColor(x, y);
    if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
            std::abs(c.blue() - background.blue()) > 30) {
      if (first < 0) first = y;
      last = y;
    }
  }
  return {int(first / scale), int(last / scale) + 1};
}

// Filled on the left and in set 3, blocks on the right and in set 4 (shown
// on the looks whose blocks stand apart sharply: 0, 1 and 6); the thin
// horizontal bars drawn 10 high from 294.
TEST_F(Overview, ShowsFilledAndBlockedBarsAtScales1And2) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const QImage image = demotest::RenderWindow(o, scale);
    // The program may run under a screen scale of its own, which multiplies.
    const double pixels = image.devicePixelRatio();
    ASSERT_GE(pixels, scale);
    ASSERT_EQ(image.width(), int(266 * pixels));
    ASSERT_EQ(image.height(), int(772 * pixels));
    for (int i : {0, 1, 6}) {
      SCOPED_TRACE(testing::Message() << "member " << i);
      EXPECT_LE(Transitions(image, o, *member(1, i)), 1) << "left column filled";
      EXPECT_GE(Transitions(image, o, *member(2, i)), 4) << "right column in blocks";
      EXPECT_LE(Transitions(image, o, *member(3, i)), 1) << "set 3 filled";
      EXPECT_GE(Transitions(image, o, *member(4, i)), 4) << "set 4 in blocks";
    }
    for (int set : {1, 2}) {
      const auto [first, end] = DrawnRows(image, o, *member(set, 8));
      EXPECT_NEAR(first, 294, 1);
      EXPECT_NEAR(end, 304, 1);
    }
  }
}

}  // namespace
