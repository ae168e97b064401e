// The wall window opened from its card: the wall and its 27 items, the
// window centred on the first screen (also when larger than it), the panel
// showing its own start values and then driving the wall, and a tile's
// random size.

#include "ContainerDemoTestSupport.h"

#include "controls/containers/KestovaWall.h"
#include "demos/containers/wndWall.h"
#include "demos/shared/ccWallChild.h"
#include "demos/shared/ccWallSettings.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"

#include <optional>

using namespace containerdemotest;

namespace {

class WallWindow : public ContainerDemoTest {
 protected:
  // Opens the window, on a first screen of the given size when asked.
  void open(std::optional<fw::Size> screen = std::nullopt) {
    if (screen) {
      const fw::DesktopDisplay::Description d{fw::Rect(0, 0, screen->Width, screen->Height),
                                              fw::Rect(0, 0, screen->Width, screen->Height)};
      previous_ = fw::DesktopDisplay::SetDisplaySource([d] { return std::vector{d}; });
      faked_ = true;
    }
    w = OpenFromCard<wndWall>(QStringLiteral("Wall"));
    ASSERT_NE(w, nullptr);
    settle();
    wall = w->myWall();
  }
  void TearDown() override {
    if (faked_) fw::DesktopDisplay::SetDisplaySource(std::move(previous_));
    ContainerDemoTest::TearDown();
  }
  ccWallSettings* panel() const { return dynamic_cast<ccWallSettings*>(wall->Item(0)); }

  wndWall* w = nullptr;
  KestovaWall* wall = nullptr;

 private:
  fw::DesktopDisplay::Source previous_;
  bool faked_ = false;
};

TEST_F(WallWindow, TheWallFillsTheWindowWithThePanelThen26OpaqueTiles) {
  open();
  EXPECT_EQ(w->Title(), "Wall");
  EXPECT_EQ(w->Width(), 1052);
  EXPECT_EQ(w->Height(), 622);
  EXPECT_EQ(wall->Left(), 0);
  EXPECT_EQ(wall->Top(), 74);
  EXPECT_EQ(wall->Width(), 1052);
  EXPECT_EQ(wall->Height(), 548);
  ASSERT_EQ(wall->ItemCount(), 27);
  EXPECT_NE(panel(), nullptr);
  for (int i = 1; i < 27; ++i) {
    SCOPED_TRACE(i);
    auto* tile = dynamic_cast<ccWallChild*>(wall->Item(i));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Width(), 100);
    EXPECT_EQ(tile->Height(), 62);
    EXPECT_FALSE(tile->Transparent());
    EXPECT_EQ(tile->myWall(), wall);
    ASSERT_TRUE(tile->BackgroundColor());
    EXPECT_EQ(tile->BackgroundColor()->Value().Alpha(), 0);  // opaque
  }
  // The tiles lie inside the wall, not shifted by the header.
  EXPECT_LT(wall->Item(1)->Top(), 548);
}

struct CentreCase {
  int screenWidth;
  int screenHeight;
  int left;
  int top;
};

class WallCentring : public WallWindow, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(WallCentring, CentresOnTheFirstScreenFromTheGrownHeight) {
  open(fw::Size(GetParam().screenWidth, GetParam().screenHeight));
  // The offscreen platform moves a window it creates left of or above its
  // frame margin (2 device pixels) by that margin; a window manager places
  // it as asked.
  const int margin = int(2 / w->devicePixelRatioF());
  auto placed = [margin](int asked) { return asked < margin ? asked + margin : asked; };
  EXPECT_EQ(w->Left(), placed(GetParam().left));
  EXPECT_EQ(w->Top(), placed(GetParam().top));
}

// Top = height / 2 - 622 / 2, truncated toward zero; larger than the screen
// gives negative places.
INSTANTIATE_TEST_SUITE_P(Screens, WallCentring,
                         ::testing::Values(CentreCase{1920, 1080, 434, 229}, CentreCase{1921, 1081, 434, 229},
                                           CentreCase{1024, 600, -14, -11}));

TEST_F(WallWindow, ThePanelShowsItsOwnStartValuesThenDrivesTheWall) {
  open();
  ccWallSettings* p = panel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->PopupMenu1()->SelectedRowText(), "-1");
  EXPECT_EQ(p->PopupMenu2()->SelectedRowText(), "-1");
  EXPECT_FALSE(p->CheckBox1()->Value());
  EXPECT_EQ(p->txtGutterWidth()->Text(), "10");
  EXPECT_EQ(p->txtGutterHeight()->Text(), "10");
  // Not sent to the wall.
  EXPECT_EQ(wall->MinColumns(), 2);
  EXPECT_TRUE(wall->Animated());

  p->CheckBox1()->Value(true);
  p->CheckBox1()->Value(false);
  EXPECT_FALSE(wall->Animated());
  p->PopupMenu1()->SelectedRowIndex(4);
  EXPECT_EQ(wall->ColumnCount(), 4);
  p->PopupMenu2()->SelectedRowIndex(3);
  EXPECT_EQ(wall->MinColumns(), 3);
  p->txtGutterWidth()->Text(QStringLiteral("25"));
  EXPECT_EQ(wall->GutterWidth(), 25);
  p->txtGutterHeight()->Text(QStringLiteral("abc"));
  EXPECT_EQ(wall->GutterHeight(), 0);
}

TEST_F(WallWindow, ATilesResizeGivesAColumnMultipleAndTheWallLaysOutAgain) {
  open();
  auto* tile = dynamic_cast<ccWallChild*>(wall->Item(5));
  ASSERT_NE(tile, nullptr);
  int relaidOut = 0;
  wall->ContainerResized = [&](fw::DesktopContainer* item) {
    if (item == tile) ++relaidOut;
  };
  for (int i = 0; i < 20; ++i) {
    tile->btnResize()->Press();
    const int width = tile->Width();
    SCOPED_TRACE(width);
    EXPECT_TRUE(width == 100 || width == 210 || width == 320 || width == 430 || width == 540);
    EXPECT_GE(tile->Height(), 50);
    EXPECT_LE(tile->Height(), 400);
  }
  EXPECT_GE(relaidOut, 20);
}

}  // namespace
