// The split-view pane content: the panel and the body follow any size the
// pane gives, the title keeps its line, the fill shows at scale factors 1
// and 2, and the texts are placed as given.

#include "SharedContentTestSupport.h"

#include "demos/shared/containerSplitView.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"

using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace splitviewcontent {

struct SizeCase {
  int width, height;
  QRect rectangle, title, body;
};

class SplitViewSizes : public ContentTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SplitViewSizes, PanelAndBodyFollowThePaneTheTitleKeepsItsLine) {
  const SizeCase& c = GetParam();
  auto* pane =
      Embed(new containerSplitView(QStringLiteral("Before (FillWidth)"), QStringLiteral("Lorem")));
  pane->Width(c.width);
  pane->Height(c.height);
  EXPECT_EQ(Bounds(pane->Rectangle1()), c.rectangle);
  EXPECT_EQ(Bounds(pane->labelTitle()), c.title);
  EXPECT_EQ(Bounds(pane->labelBody()), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitViewSizes,
    ::testing::Values(
        // The design.
        SizeCase{300, 122, {0, 0, 300, 122}, {0, 0, 300, 31}, {0, 43, 300, 79}},
        // The first pane of the demonstration, made 800 high.
        SizeCase{300, 800, {0, 0, 300, 800}, {0, 0, 300, 31}, {0, 43, 300, 757}},
        // Wider: all three stretch.
        SizeCase{500, 122, {0, 0, 500, 122}, {0, 0, 500, 31}, {0, 43, 500, 79}}));

class SplitViewPixels : public ContentTest, public ::testing::WithParamInterface<double> {};

TEST_P(SplitViewPixels, TheFramedPanelIsDarkBlueUnderTheTransparentTitle) {
  const double s = GetParam();
  auto* pane = Embed(new containerSplitView(QString(), QString()));
  const QImage image = Render(pane, s);
  ASSERT_EQ(image.size(), QSize(int(300 * s), int(122 * s)));
  // The border's first pixel, and the panel between the title and the body.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(int(150 * s), int(37 * s)), QColor(0, 49, 72));
  // Under the empty title the panel shows too.
  EXPECT_EQ(image.pixelColor(int(150 * s), int(15 * s)), QColor(0, 49, 72));
}

INSTANTIATE_TEST_SUITE_P(Scales, SplitViewPixels, ::testing::Values(1.0, 2.0));

struct TextCase {
  QString title, body;
};

class SplitViewTexts : public ContentTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SplitViewTexts, TheTextsArePlacedUnchanged) {
  const TextCase& c = GetParam();
  containerSplitView pane(c.title, c.body);
  EXPECT_EQ(pane.labelTitle()->Text(), c.title);
  EXPECT_EQ(pane.labelBody()->Text(), c.body);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitViewTexts,
                         ::testing::Values(TextCase{"", ""},
                                           TextCase{"  After (FillHeight) ", "\n"},
                                           TextCase{"Untitled", "vel gravida risus."}));

}  // namespace splitviewcontent
