// The ribbon demonstration's pages: the tab page's centred label and pink
// ground, and the radio group's message, band, frame and bottom-locked
// buttons.

#include "SharedContentTestSupport.h"

#include "demos/shared/ccRibbonRadio.h"
#include "demos/shared/ccTabTwo.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/MessageBox.h"
#include "tests/support/Input.h"

#include <QRadioButton>

using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace ribbonpages {

// ---- ccTabTwo ---------------------------------------------------------------------

struct CentreCase {
  int page, label, top;
};

class TabTwoCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(TabTwoCentre, TheTopIsHalfThePageLessHalfTheLabelTruncatedTowardZero) {
  const CentreCase& c = GetParam();
  EXPECT_EQ(ccTabTwo::CenteredTop(c.page, c.label), c.top);
}

INSTANTIATE_TEST_SUITE_P(Table, TabTwoCentre,
                         ::testing::Values(CentreCase{60, 20, 20}, CentreCase{61, 20, 20},
                                           CentreCase{60, 21, 19}, CentreCase{10, 20, -5},
                                           CentreCase{11, 20, -4}));

using TabTwo = ContentTest;

TEST_F(TabTwo, AResizeCentresTheLabelAtItsHeightAfterTheLocks) {
  auto* page = Embed(new ccTabTwo);
  page->lblCenter()->Height(10);  // top 20, bottom margin now 30
  page->Height(80);               // the locks make it 30 high; then 40 - 15
  EXPECT_EQ(Bounds(page->lblCenter()), QRect(20, 25, 260, 30));
  page->Width(400);               // sideways only the locks act
  EXPECT_EQ(Bounds(page->lblCenter()), QRect(20, 25, 360, 30));
}

class TabTwoPixels : public ContentTest, public ::testing::WithParamInterface<double> {};

TEST_P(TabTwoPixels, TheWholePageIsLightPink) {
  const double s = GetParam();
  auto* page = Embed(new ccTabTwo);
  const QImage image = Render(page, s);
  ASSERT_EQ(image.size(), QSize(int(300 * s), int(60 * s)));
  for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                   QPoint(int(10 * s), int(30 * s))})
    EXPECT_EQ(image.pixelColor(p), QColor(255, 220, 220)) << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(Scales, TabTwoPixels, ::testing::Values(1.0, 2.0));

// ---- ccRibbonRadio ----------------------------------------------------------------

class RibbonRadio : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    previous_ = fw::SetMessageBoxHandler([this](const QString& m) { messages.push_back(m); });
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(previous_);
    ContentTest::TearDown();
  }
  std::vector<QString> messages;

 private:
  fw::MessageBoxHandler previous_;
};

TEST_F(RibbonRadio, EveryChangeOfOneShowsItsNameAndNothingElseDoes) {
  auto* group = Embed(new ccRibbonRadio);
  EXPECT_TRUE(messages.empty());  // "One" starts selected, silently
  EXPECT_TRUE(group->radTest()->Value());

  group->radTest1()->Value(true);  // clears "One"
  EXPECT_EQ(messages, (std::vector<QString>{"radTest"}));
  group->radTest2()->Value(true);  // "Two" -> "Three": not "One"
  EXPECT_EQ(messages.size(), 1u);
  // Choosing "One" again by a click.
  testinput::Click(group->radTest()->findChild<QRadioButton*>(), QPointF(6, 10));
  EXPECT_TRUE(group->radTest()->Value());
  EXPECT_FALSE(group->radTest2()->Value());
  EXPECT_EQ(messages, (std::vector<QString>{"radTest", "radTest"}));
}

class RibbonRadioHeights : public RibbonRadio, public ::testing::WithParamInterface<int> {};

TEST_P(RibbonRadioHeights, TheButtonsKeepTheirBottomDistancesAndTheCaptionStaysOnTop) {
  auto* group = Embed(new ccRibbonRadio);
  const int h = GetParam();
  group->Height(h);
  group->Width(150);
  EXPECT_EQ(Bounds(group->radTest()), QRect(6, h - 53 - 20, 138, 20));
  EXPECT_EQ(Bounds(group->radTest1()), QRect(6, h - 31 - 20, 138, 20));
  EXPECT_EQ(Bounds(group->radTest2()), QRect(6, h - 8 - 20, 138, 20));
  EXPECT_EQ(Bounds(group->Label1()), QRect(0, 2, 112, 20));
}

INSTANTIATE_TEST_SUITE_P(Table, RibbonRadioHeights, ::testing::Values(104, 160, 90));

class RibbonRadioPixels : public RibbonRadio, public ::testing::WithParamInterface<double> {};

TEST_P(RibbonRadioPixels, TheBandIsAsHighAsTheCaptionAndTheFrameDoublesItAtTheTop) {
  const double s = GetParam();
  auto* group = Embed(new ccRibbonRadio);
  group->Label1()->Text(QString());  // the band, not the caption's letters
  const QImage image = Render(group, s);
  const int x = int(56 * s);
  const int bandEnd = int(20 * s);  // the band: rows 0 .. 20 points
  // What shows through the transparent group (no band, no frame there).
  const int ground = image.pixelColor(x, int(25 * s)).red();
  ASSERT_GT(ground, 150);
  // Black at transparency 100 lets 100/255 of the ground through; twice
  // where the frame runs over the band.
  const int once = qRound(ground * 100 / 255.0);
  const int twice = qRound(ground * (100 / 255.0) * (100 / 255.0));
  EXPECT_NEAR(image.pixelColor(x, bandEnd - 1).red(), once, 2);
  EXPECT_EQ(image.pixelColor(x, bandEnd).red(), ground);
  EXPECT_NEAR(image.pixelColor(x, 0).red(), twice, 2);
  // The frame alone down the left edge, one point wide.
  EXPECT_NEAR(image.pixelColor(int(s) - 1, int(25 * s)).red(), once, 2);
  EXPECT_EQ(image.pixelColor(int(s), int(25 * s)).red(), ground);
}

INSTANTIATE_TEST_SUITE_P(Scales, RibbonRadioPixels, ::testing::Values(1.0, 2.0));

}  // namespace ribbonpages
