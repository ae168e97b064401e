// The wall demonstration's settings panel and tiles, the layout test content
// and the menu window's content: the settings reach the wall (and only
// changes do), a tile's resize stays within its ranges on the wall's gutter,
// a missing wall ends in the barrier, and the plain contents keep their
// colours and sizes.

#include "SharedContentTestSupport.h"

#include "controls/containers/KestovaWall.h"
#include "demos/shared/ccWallChild.h"
#include "demos/shared/ccWallSettings.h"
#include "demos/shared/containerLayoutTest.h"
#include "demos/shared/kwmTestContainer.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QCheckBox>
#include <set>

using sharedcontent::Bounds;
using sharedcontent::ContentTest;

namespace wallcontent {

// ---- ccWallSettings -------------------------------------------------------------------

class WallSettings : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    wall = new KestovaWall;
    wall->Animated(false);
    // Differs from the 10 in the panel's own gutter field, so a value the panel sent unasked would
    // show up on the wall.
    wall->GutterWidth(33);
    wall->EmbedWithin(window_, 400, 0, 300, 300);
    // Built and embedded before the wall is known: any value sent at
    // construction would fail on the missing wall.
    settings = Embed(new ccWallSettings);
    settings->myWall(wall);
  }
  KestovaWall* wall = nullptr;
  ccWallSettings* settings = nullptr;
};

// Two traces are checked. A value sent before the wall was assigned would have failed and been
// caught, so the caught list must be empty; one sent afterwards would have replaced the wall's 33.
TEST_F(WallSettings, TheInitialValuesAreNotSent) {
  EXPECT_TRUE(TakeCaught().empty());
  EXPECT_EQ(settings->PopupMenu1()->SelectedRowText(), "-1");
  EXPECT_EQ(settings->txtGutterWidth()->Text(), "10");
  EXPECT_EQ(wall->GutterWidth(), 33);  // not the field's 10
  EXPECT_FALSE(settings->CheckBox1()->Value());
}

TEST_F(WallSettings, EachControlSetsItsWallSetting) {
  settings->PopupMenu1()->SelectedRowIndex(3);  // "3"
  EXPECT_EQ(wall->ColumnCount(), 3);
  settings->PopupMenu1()->SelectedRowIndex(0);  // "-1"
  EXPECT_EQ(wall->ColumnCount(), -1);
  settings->PopupMenu2()->SelectedRowIndex(10);  // "10"
  EXPECT_EQ(wall->MinColumns(), 10);
  // The fixture starts the wall with Animated off, so the box has to go on first; otherwise the
  // later check for off would hold without the box doing anything.
  settings->CheckBox1()->Value(true);
  EXPECT_TRUE(wall->Animated());
  settings->CheckBox1()->Value(false);
  EXPECT_FALSE(wall->Animated());
}

struct GutterCase {
  const char* text;
  int64_t value;
};

class WallGutters : public WallSettings, public ::testing::WithParamInterface<GutterCase> {};

// The leading number is read and its fraction cut toward zero: "12.9px" gives 12 and "-3.7" gives
// -3, not -4. Text without a leading number gives 0, and 1e30, beyond 64 bits, stops at INT64_MAX.
TEST_P(WallGutters, AGutterTextGivesTheNumberItBeginsWithTruncated) {
  const GutterCase& c = GetParam();
  settings->txtGutterWidth()->Text(QString::fromUtf8(c.text));
  settings->txtGutterHeight()->Text(QString::fromUtf8(c.text));
  EXPECT_EQ(wall->GutterWidth(), c.value);
  EXPECT_EQ(wall->GutterHeight(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, WallGutters,
                         ::testing::Values(GutterCase{"abc", 0}, GutterCase{"25", 25},
                                           GutterCase{"12.9px", 12}, GutterCase{"-3.7", -3},
                                           GutterCase{"", 0}, GutterCase{"1e30", INT64_MAX}));

TEST_F(WallSettings, AChangeWithoutAWallEndsInTheBarrier) {
  settings->myWall(nullptr);
  // The click goes to the QCheckBox inside the control, so the handler runs under Qt's event
  // delivery and its exception lands in the caught list. A direct Press, as in the tile's test
  // further down, lets the exception through to the caller.
  testinput::Click(settings->CheckBox1()->findChild<QCheckBox*>(), QPointF(6, 10));
  const auto caught = TakeCaught();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_TRUE(caught.front().contains("myWall")) << caught.front().toStdString();
}

class WallSettingsPixels : public ContentTest, public ::testing::WithParamInterface<double> {};

TEST_P(WallSettingsPixels, ThePanelIsBlue) {
  const double s = GetParam();
  auto* panel = Embed(new ccWallSettings);
  const QImage image = Render(panel, s);
  ASSERT_EQ(image.size(), QSize(int(320 * s), int(192 * s)));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0x34, 0x98, 0xDB));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0x34, 0x98, 0xDB));
}

INSTANTIATE_TEST_SUITE_P(Scales, WallSettingsPixels, ::testing::Values(1.0, 2.0));

// ---- ccWallChild ------------------------------------------------------------------------

class WallChildGutters : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(WallChildGutters, AResizeIsOneToFiveColumnsOnTheWallsGutterAndFiftyToFourHundredHigh) {
  const int gutter = GetParam();
  auto* wall = new KestovaWall;
  wall->Animated(false);
  wall->GutterWidth(gutter);
  // Wider than the widest allowed tile, which is 600 with a gutter of 25.
  wall->EmbedWithin(window_, 0, 0, 700, 500);
  auto* tile = new ccWallChild;
  tile->myWall(wall);
  wall->AddItem(tile, true);
  Open();
  std::set<int> widths;
  // The size is drawn anew at each press, so the height is checked against its range every time
  // and the widths are gathered to be judged together.
  for (int press = 0; press < 60; ++press) {
    tile->btnResize()->Press();
    EXPECT_GE(tile->Height(), 50);
    EXPECT_LE(tile->Height(), 400);
    widths.insert(tile->Width());
  }
  std::set<int> allowed;
  // n columns of 100 with n - 1 gutters between them. Gutter 10 allows 100, 210, 320, 430 and 540;
  // gutter 0 allows 100 to 500 in steps of 100.
  for (int n = 1; n <= 5; ++n) allowed.insert(n * (gutter + 100) - gutter);
  for (int w : widths) EXPECT_TRUE(allowed.count(w)) << "width " << w;
  EXPECT_GT(widths.size(), 1u);  // drawn, not fixed
}

INSTANTIATE_TEST_SUITE_P(Table, WallChildGutters, ::testing::Values(10, 0, 25));

using WallChild = ContentTest;

TEST_F(WallChild, OpeningGivesTheTileAnOpaqueBackgroundOfItsOwn) {
  auto* tile = new ccWallChild;
  EXPECT_FALSE(tile->HasBackgroundColor());
  Embed(tile);
  EXPECT_TRUE(tile->HasBackgroundColor());
  ASSERT_NE(tile->BackgroundColor(), nullptr);
  // Alpha counts transparency in this framework, the reverse of QColor, so 0 is fully opaque.
  EXPECT_EQ(tile->BackgroundColor()->Value().Alpha(), 0);
  EXPECT_EQ(Bounds(tile->btnResize()), QRect(20, 20, 60, 22));
}

// The press sets the height before it needs the wall, so the exception leaves the tile with its
// height already set and its width still 100.
TEST_F(WallChild, APressWithoutAWallFailsAfterTheHeightIsSet) {
  auto* tile = Embed(new ccWallChild);
  EXPECT_THROW(tile->btnResize()->Press(), fw::NilObjectException);
  EXPECT_GE(tile->Height(), 50);
  EXPECT_EQ(tile->Width(), 100);
}

// ---- containerLayoutTest and kwmTestContainer ----------------------------------------------

class LayoutTestPixels : public ContentTest, public ::testing::WithParamInterface<double> {};

TEST_P(LayoutTestPixels, ItFillsWithDarkRedAndItsLabelFollowsAnySize) {
  const double s = GetParam();
  auto* content = Embed(new containerLayoutTest, 180, 90);
  EXPECT_EQ(Bounds(content->Label1()), QRect(0, 0, 180, 90));
  EXPECT_EQ(content->Label1()->Text(), "Container");
  const QImage image = Render(content, s);
  ASSERT_EQ(image.size(), QSize(int(180 * s), int(90 * s)));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0x94, 0x11, 0x00));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0x94, 0x11, 0x00));
  // Wider and lower at once, and after opening, so the label has to follow growth as well as
  // shrinking.
  content->Width(640);
  content->Height(20);
  EXPECT_EQ(Bounds(content->Label1()), QRect(0, 0, 640, 20));
}

INSTANTIATE_TEST_SUITE_P(Scales, LayoutTestPixels, ::testing::Values(1.0, 2.0));

TEST(MenuWindowContent, ItIs300By300WithItsControlsInside) {
  kwmTestContainer content;
  EXPECT_EQ(content.Width(), 300);
  EXPECT_EQ(content.Height(), 300);
  EXPECT_TRUE(content.Transparent());
  // contains accepts a control that touches the edge but rejects a null rectangle, so a control of
  // zero width and height would fail too.
  const QRect inside(0, 0, 300, 300);
  for (fw::DesktopUIControl* c : content.Controls())
    EXPECT_TRUE(inside.contains(Bounds(c))) << c->Name().toStdString();
  // Without this count the loop above would also pass on an empty list.
  EXPECT_EQ(content.Controls().size(), 8u);
}

}  // namespace wallcontent
