#include "controls/menus/KestovaMenuWindow.h"

#include "tests/support/ControlTest.h"

#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QApplication>

#include <vector>

namespace {

using kestova::test::ControlTest;
using kestova::test::EffectiveScale;

// The displays of the given descriptions for the life of the object.
class FakeDisplays {
 public:
  explicit FakeDisplays(std::vector<fw::DesktopDisplay::Description> displays)
      : previous_(fw::DesktopDisplay::SetDisplaySource([displays] { return displays; })) {}
  ~FakeDisplays() { fw::DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  fw::DesktopDisplay::Source previous_;
};

fw::DesktopDisplay::Description Display(fw::Rect bounds, fw::Rect available) { return {bounds, available}; }

class MenuWindowTest : public ControlTest {
 protected:
  void TearDown() override {
    if (menu_) delete menu_.data();
    ControlTest::TearDown();
  }
  // A caller at (10, 20), 80 x 24, on the window, and a content of the size.
  KestovaMenuWindow* Make(int contentWidth, int contentHeight, bool showNow = true) {
    caller_ = Add<fw::DesktopCanvas>(10, 20, 80, 24);
    Open();
    auto* content = new fw::DesktopContainer;
    content->Width(contentWidth);
    content->Height(contentHeight);
    menu_ = new KestovaMenuWindow(caller_, content, showNow);
    content_ = content;
    return menu_;
  }
  std::vector<int> SlideHeights() {
    std::vector<int> seen;
    while (menu_->IsSliding() && seen.size() < 20) {
      Advance(10);
      seen.push_back(menu_->Height());
    }
    return seen;
  }

  fw::DesktopCanvas* caller_ = nullptr;
  fw::DesktopContainer* content_ = nullptr;
  QPointer<KestovaMenuWindow> menu_;
};

// ---- Sliding open ---------------------------------------------------------------

struct SlideCase {
  int content;
  std::vector<int> heights;
};

class MenuWindowSlideTest : public MenuWindowTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(MenuWindowSlideTest, GrowsBy25EveryTickThenSettlesOnTheContent) {
  const SlideCase& c = GetParam();
  Make(200, c.content);
  EXPECT_TRUE(menu_->Visible());
  EXPECT_EQ(menu_->Height(), 0);
  EXPECT_EQ(SlideHeights(), c.heights);
  EXPECT_FALSE(menu_->IsSliding());
  Advance(50);
  EXPECT_EQ(menu_->Height(), c.content);
}

INSTANTIATE_TEST_SUITE_P(Heights, MenuWindowSlideTest,
                         ::testing::Values(SlideCase{100, {25, 50, 75, 100, 125, 100}},
                                           SlideCase{110, {25, 50, 75, 100, 125, 150, 110}},
                                           SlideCase{0, {25, 0}}));

// The window's edge and tool-window helpers, as a subclass reaches them.
struct MenuWindowHelpers : KestovaMenuWindow {
  using KestovaMenuWindow::GetTrueLeft;
  using KestovaMenuWindow::GetTrueTop;
  using KestovaMenuWindow::SetToolWindow;
};

TEST_F(MenuWindowTest, TheFrameEdgeHelpersAnswerZeroAndTheToolWindowHelperChangesNothing) {
  Make(200, 100);
  menu_->ShowAt(150, 120);
  Advance(100);
  ASSERT_EQ(menu_->Left(), 150);
  EXPECT_EQ(MenuWindowHelpers::GetTrueLeft(menu_), 0);
  EXPECT_EQ(MenuWindowHelpers::GetTrueTop(menu_), 0);
  EXPECT_EQ(MenuWindowHelpers::GetTrueLeft(window_), 0);
  EXPECT_EQ(MenuWindowHelpers::GetTrueTop(nullptr), 0);

  const Qt::WindowFlags flags = menu_->windowFlags();
  MenuWindowHelpers::SetToolWindow(menu_);
  MenuWindowHelpers::SetToolWindow(nullptr);
  EXPECT_EQ(menu_->windowFlags(), flags);
  EXPECT_EQ(menu_->Left(), 150);
  EXPECT_EQ(menu_->Top(), 120);
  EXPECT_EQ(menu_->Height(), 100);
  EXPECT_TRUE(menu_->Visible());
}

TEST_F(MenuWindowTest, ShowingAgainRestartsTheSlideFromZero) {
  Make(200, 100);
  Advance(30);
  EXPECT_EQ(menu_->Height(), 75);
  menu_->ShowInPlace();
  EXPECT_EQ(menu_->Height(), 0);
  EXPECT_EQ(SlideHeights(), (std::vector<int>{25, 50, 75, 100, 125, 100}));
  menu_->ShowAt(5, 6);
  EXPECT_EQ(menu_->Left(), 5);
  EXPECT_EQ(menu_->Top(), 6);
  EXPECT_EQ(SlideHeights(), (std::vector<int>{25, 50, 75, 100, 125, 100}));
}

// A window manager framing the window just shown may report it for a
// moment at the screen's corner; the slide's next step must not take the
// window there.
TEST_F(MenuWindowTest, APassingReportOfItsPlaceDoesNotMoveTheSlidingWindow) {
  FakeDisplays none({});
  Make(200, 100);
  const QPoint placed(menu_->Left(), menu_->Top());
  ASSERT_NE(placed, QPoint(0, 0));
  Advance(10);
  menu_->move(0, 0);
  Advance(10);
  EXPECT_EQ(QPoint(menu_->Left(), menu_->Top()), placed);
  EXPECT_EQ(menu_->Height(), 50);
  SlideHeights();
  EXPECT_EQ(QPoint(menu_->Left(), menu_->Top()), placed);
}

TEST_F(MenuWindowTest, MadeHiddenItShowsOnlyWhenAsked) {
  Make(200, 100, false);
  EXPECT_FALSE(menu_->Visible());
  EXPECT_FALSE(menu_->IsSliding());
  menu_->ShowInPlace();
  EXPECT_TRUE(menu_->Visible());
  EXPECT_TRUE(menu_->IsSliding());
}

TEST_F(MenuWindowTest, ContentIsEmbeddedAtTheWindowsWidthAndItsOwnHeight) {
  Make(200, 90, false);
  EXPECT_EQ(content_->Left(), 0);
  EXPECT_EQ(content_->Top(), 0);
  EXPECT_EQ(content_->Width(), 326);
  EXPECT_EQ(content_->Height(), 90);
}

TEST_F(MenuWindowTest, DeactivationHidesItWhileTheSlideRunsOn) {
  Make(200, 100);
  Advance(20);
  ASSERT_TRUE(menu_->Visible());
  window_->Show();
  QApplication::setActiveWindow(window_);
  QCoreApplication::processEvents();
  EXPECT_FALSE(menu_->Visible());
  EXPECT_TRUE(menu_->IsSliding());
  Advance(100);
  EXPECT_FALSE(menu_->IsSliding());
  EXPECT_EQ(menu_->Height(), 100);
  EXPECT_FALSE(menu_->Visible());
}

TEST_F(MenuWindowTest, WithoutContentShowingRaisesNilObject) {
  caller_ = Add<fw::DesktopCanvas>(10, 20, 80, 24);
  Open();
  menu_ = new KestovaMenuWindow(caller_, nullptr, false);
  EXPECT_THROW(menu_->ShowInPlace(), fw::NilObjectException);
  EXPECT_THROW(menu_->ShowAt(0, 0), fw::NilObjectException);
}

// ---- Placing ----------------------------------------------------------------------

TEST_F(MenuWindowTest, TheAnchorAddsEveryContainerAncestor) {
  FakeDisplays none({});
  auto* outer = new fw::DesktopContainer;
  outer->EmbedWithin(window_, 100, 50, 400, 300);
  auto* inner = new fw::DesktopContainer;
  inner->EmbedWithin(outer, 30, 40, 200, 200);
  auto* caller = new fw::DesktopCanvas;
  caller->Left(5);
  caller->Top(7);
  caller->Width(60);
  caller->Height(20);
  inner->AddControl(caller);
  Open();
  auto* content = new fw::DesktopContainer;
  content->Height(50);
  menu_ = new KestovaMenuWindow(caller, content);
  EXPECT_EQ(menu_->Left(), window_->Left() + 100 + 30 + 5);
  EXPECT_EQ(menu_->Top(), window_->Top() + 50 + 40 + 7 + 20);
}

TEST_F(MenuWindowTest, AControlBetweenAddsNothing) {
  FakeDisplays none({});
  auto* outer = new fw::DesktopContainer;
  outer->EmbedWithin(window_, 100, 50, 400, 300);
  // A control that holds controls, as a group box does.
  auto* group = new fw::DesktopCanvas;
  group->Left(20);
  group->Top(30);
  group->Width(200);
  group->Height(200);
  outer->AddControl(group);
  auto* caller = new fw::DesktopCanvas;
  caller->Left(25);
  caller->Top(37);
  caller->Width(60);
  caller->Height(20);
  group->AddControl(caller);
  Open();
  auto* content = new fw::DesktopContainer;
  content->Height(50);
  menu_ = new KestovaMenuWindow(caller, content);
  EXPECT_EQ(menu_->Left(), window_->Left() + 100 + caller->Left());
  EXPECT_EQ(menu_->Top(), window_->Top() + 50 + caller->Top() + 20);
}

// A window with a menu bar: its Left and Top lie above the bar, so the
// caller's corner on the screen is found only through Qt's mapping.
struct OnScreenCase {
  const char* name;
  double scale;
  QPoint first, second;  // the caller's window, shown at each in turn
};

class MenuWindowOnScreenTest : public MenuWindowTest, public ::testing::WithParamInterface<OnScreenCase> {};

TEST_P(MenuWindowOnScreenTest, ItsTopLeftIsTheCallersBottomLeftBelowTheMenuBar) {
  const OnScreenCase& c = GetParam();
  EffectiveScale at(c.scale);
  FakeDisplays none({});
  auto bar = fw::New<fw::DesktopMenuBar>();
  bar->AddMenu(fw::New<fw::DesktopMenuItem>(QStringLiteral("File")));
  window_->MenuBar(bar);
  Make(200, 100, false);
  for (const QPoint& place : {c.first, c.second}) {
    window_->Left(place.x());
    window_->Top(place.y());
    QCoreApplication::processEvents();
    const QPoint callerBottomLeft = caller_->mapToGlobal(QPoint(0, caller_->height()));
    // The bar lies between the window's top and its controls.
    ASSERT_GT(callerBottomLeft.y(), window_->Top() + 20 + 24) << place.x();
    menu_->ShowInPlace();
    EXPECT_EQ(menu_->geometry().topLeft(), callerBottomLeft) << place.x();
    SlideHeights();
    EXPECT_EQ(menu_->mapToGlobal(QPoint(0, 0)), callerBottomLeft) << place.x();
    EXPECT_EQ(menu_->Height(), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, MenuWindowOnScreenTest,
                         ::testing::Values(OnScreenCase{"Scale1", 1, {100, 80}, {420, 260}},
                                           OnScreenCase{"Scale2", 2, {100, 80}, {420, 260}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  int windowLeft, windowTop;  // the caller's window
  int contentWidth, contentHeight;
  int left, top;  // where the menu window lands
};

class MenuWindowFitTest : public MenuWindowTest, public ::testing::WithParamInterface<FitCase> {};

// Display 0 is 1000 x 800 with a 40-point panel at the bottom; display 1
// lies right of it, sharing the edge x = 1000, with a 40-point panel at its
// top and a 60-point one at its bottom.
TEST_P(MenuWindowFitTest, FitsIntoTheAvailableAreaOfTheCallersDisplay) {
  const FitCase& c = GetParam();
  FakeDisplays displays({Display({0, 0, 1000, 800}, {0, 0, 1000, 760}),
                         Display({1000, 0, 1000, 800}, {1000, 40, 1000, 700})});
  window_->Width(200);
  window_->Height(100);
  window_->Left(c.windowLeft);
  window_->Top(c.windowTop);
  caller_ = Add<fw::DesktopCanvas>(10, 20, 80, 24);
  Open();
  ASSERT_EQ(window_->Left(), c.windowLeft);
  auto* content = new fw::DesktopContainer;
  content->Width(c.contentWidth);
  content->Height(c.contentHeight);
  // Embedding gives the content the window's width: both take the case's.
  menu_ = new KestovaMenuWindow(caller_, content, false);
  menu_->Width(c.contentWidth);
  content->Width(c.contentWidth);
  menu_->ShowInPlace();
  EXPECT_EQ(menu_->Left(), c.left);
  EXPECT_EQ(menu_->Top(), c.top);
}

// The anchor is (windowLeft + 10, windowTop + 44).
INSTANTIATE_TEST_SUITE_P(
    Displays, MenuWindowFitTest,
    ::testing::Values(FitCase{"Fits", 100, 100, 300, 200, 110, 144},
                      FitCase{"TooWide", 800, 100, 300, 200, 700, 144},
                      FitCase{"WiderThanTheArea", 100, 100, 1200, 200, 0, 144},
                      FitCase{"TooTall", 100, 600, 300, 200, 110, 560},
                      FitCase{"TallerThanTheArea", 100, 100, 300, 900, 110, 0},
                      // The centre (1000, 150) lies on both displays: display 0
                      // wins, so the right edge is its own.
                      FitCase{"SharedEdgeTakesTheLowerIndex", 900, 100, 300, 200, 700, 144},
                      // Bottom 720 lies below 0 + 700 but above 40 + 700: the
                      // correction moves it down to end at 740.
                      FitCase{"AvailableAreaAsymmetry", 1100, 400, 300, 276, 1110, 464},
                      // Above the available area: moved down to its top.
                      FitCase{"AboveTheArea", 1100, -40, 300, 100, 1110, 40}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
