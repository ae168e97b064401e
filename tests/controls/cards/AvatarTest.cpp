// The avatar: initials, the drawn region as the only place that hovers and
// presses (an oval leaves the corners out), known before any paint, the
// status dot's geometry and colours at scale factors 1 and 2, and the
// clamping of BorderRadius.

#include "controls/cards/KestovaAvatar.h"
#include "controls/cards/KestovaAvatarText.h"
#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct InitialsCase {
  const char* name;
  const char* userName;
  const char* initials;
};

class Initials : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(Initials, FirstLetterOfEveryWordUpperCased) {
  EXPECT_EQ(KestovaAvatarText::getInitials(QString::fromUtf8(GetParam().userName)),
            QString::fromUtf8(GetParam().initials));
}

INSTANTIATE_TEST_SUITE_P(Names, Initials,
                         ::testing::Values(InitialsCase{"ExtraSpaces", " alpha  beta ", "AB"},
                                           InitialsCase{"ThreeWords", "alpha beta gamma", "ABG"},
                                           InitialsCase{"OneLetter", "x", "X"},
                                           InitialsCase{"Empty", "", ""},
                                           InitialsCase{"SpacesOnly", "   ", ""},
                                           // A character beyond the basic plane is one character.
                                           InitialsCase{"AnEmojiWord", "\U0001F600 bob", "\U0001F600B"},
                                           InitialsCase{"MathematicalLetters", "\U0001D400da \U0001D401yron",
                                                        "\U0001D400\U0001D401"},
                                           InitialsCase{"APairAfterACombiningMark", "\u0301\U0001F600 x",
                                                        "\u0301X"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exposes the geometry the paint and the hit test share.
class TestAvatar : public KestovaAvatar {
 public:
  using KestovaAvatar::inDrawnRegion;
  using KestovaAvatar::statusRects;
};

TEST(AvatarStatus, RingAndDotRectangles) {
  auto [ring, dot] = TestAvatar::statusRects(100, 100);
  EXPECT_EQ(ring, fw::Rect(76, 76, 24, 24));
  EXPECT_EQ(dot, fw::Rect(78, 78, 20, 20));
  std::tie(ring, dot) = TestAvatar::statusRects(120, 60);
  EXPECT_NEAR(ring.Left, 105.6, 1e-9);
  EXPECT_NEAR(ring.Top, 45.6, 1e-9);
  EXPECT_NEAR(ring.Width, 14.4, 1e-9);
  EXPECT_NEAR(dot.Left, 106.8, 1e-9);
  EXPECT_NEAR(dot.Top, 46.8, 1e-9);
  EXPECT_NEAR(dot.Width, 12, 1e-9);
}

class AvatarTest : public kestova::test::ControlTest {};

// The dot, the ring and the fill at scale factors 1 and 2, each pixel
// taken at its place in points times the scale.
class AvatarScale : public AvatarTest, public ::testing::WithParamInterface<double> {};

TEST_P(AvatarScale, DotIsDrawnInStatusColourInsideARingOfBorderColour) {
  const double s = GetParam();
  auto* avatar = Add<TestAvatar>(10, 10, 100, 100);
  avatar->BackgroundColor(fw::Color::RGB(255, 0, 0));
  avatar->BorderColor(fw::Color::RGB(0, 0, 255));
  avatar->StatusColor(fw::Color::RGB(0, 255, 0));
  avatar->HasStatus(true);
  const QImage image = Render(avatar, s);
  ASSERT_EQ(image.width(), int(100 * s));
  const auto at = [&](double x, double y) { return image.pixel(int(x * s), int(y * s)); };
  EXPECT_EQ(at(88, 88), qRgb(0, 255, 0));  // the dot's centre
  EXPECT_EQ(at(77, 88), qRgb(0, 0, 255));  // the ring, left of the dot
  EXPECT_EQ(at(50, 50), qRgb(255, 0, 0));  // the fill
}

INSTANTIATE_TEST_SUITE_P(Scales, AvatarScale, ::testing::Values(1.0, 2.0));

// The initials as drawn at scale factors 1 and 2: whole characters, the
// pixels of the initials' own text set where the avatar sets them (centred,
// at the size fitted to the box less its margin), not a half of a pair.
struct DrawnInitialsCase {
  const char* name;
  const char* userName;
  const char* initials;
};

class DrawnInitials : public AvatarTest,
                      public ::testing::WithParamInterface<std::tuple<DrawnInitialsCase, double>> {};

TEST_P(DrawnInitials, AreTheWholeCharacters) {
  const auto& [c, s] = GetParam();
  auto* avatar = Add<TestAvatar>(10, 10, 100, 100);
  avatar->BackgroundColor(fw::Color::RGB(255, 255, 255));
  avatar->TextColor(fw::Color::RGB(0, 0, 0));
  avatar->UserName(QString::fromUtf8(c.userName));
  const QImage image = Render(avatar, s);
  const int W = image.width(), H = image.height();
  ASSERT_EQ(W, int(100 * s));
  // The expected initials set on a white picture of the avatar's 100
  // points as the avatar sets them.
  const QString initials = QString::fromUtf8(c.initials);
  auto expected = fw::Picture::BitmapForCaching(100, 100, s);
  fw::Graphics& g = expected->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, 100, 100);
  g.FontSize(KestovaAvatarText::getFontSize(initials, 100 - 10 * s, 100 - 10 * s));
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  const double tw = g.TextWidth(initials), th = g.TextHeight(), a = g.FontAscent();
  g.DrawText(initials, (100 - tw) / 2, a + (100 - th) / 2, tw, false);
  const QImage want = expected->ToQImage().convertToFormat(image.format());
  // Inside the outline, pixel for pixel.
  int differ = 0, ink = 0;
  for (int y = H / 8; y < H - H / 8; ++y)
    for (int x = W / 8; x < W - W / 8; ++x) {
      if (image.pixel(x, y) != want.pixel(x, y)) ++differ;
      if (qGray(want.pixel(x, y)) < 128) ++ink;
    }
  EXPECT_GT(ink, 20) << "the initials draw";
  EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DrawnInitials,
    ::testing::Combine(::testing::Values(DrawnInitialsCase{"AnEmojiWord", "\U0001F600 bob", "\U0001F600B"},
                                         DrawnInitialsCase{"MathematicalLetters", "\U0001D5D4da \U0001D5D5yron",
                                                           "\U0001D5D4\U0001D5D5"},
                                         DrawnInitialsCase{"Letters", "ada byron", "AB"}),
                       ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) > 1 ? "At2" : "At1");
    });

TEST(AvatarBorderRadius, ClampedToHalfTheSmallerSideWhenSet) {
  KestovaAvatar avatar;
  avatar.Width(100);
  avatar.Height(60);
  avatar.BorderRadius(-4);
  EXPECT_EQ(avatar.BorderRadius(), 0);
  avatar.BorderRadius(80);
  EXPECT_EQ(avatar.BorderRadius(), 30);
  avatar.Width(40);
  avatar.Height(40);
  EXPECT_EQ(avatar.BorderRadius(), 30);  // not clamped again on resize
  avatar.BorderRadius(25);
  EXPECT_EQ(avatar.BorderRadius(), 20);
}

// An oval leaves the control's corners out of its drawn region: a release
// there raises nothing; the press position does not matter. The region is
// the layout's: none of these tests paints first.
class OvalAvatar : public AvatarTest {
 protected:
  void SetUp() override {
    AvatarTest::SetUp();
    avatar = Add<TestAvatar>(10, 10, 100, 100);
    avatar->Shape(KestovaAvatar::Shapes::Oval);
    avatar->UserName("Ada Lovelace");
    avatar->Pressed = [this] { ++pressed; };
  }
  void press(QPointF down, QPointF up) {
    testinput::Press(avatar, down);
    testinput::Release(avatar, up);
  }
  TestAvatar* avatar = nullptr;
  int pressed = 0;
};

TEST_F(OvalAvatar, DrawnRegionIsTheOval) {
  EXPECT_TRUE(avatar->inDrawnRegion(50, 50));
  EXPECT_FALSE(avatar->inDrawnRegion(3, 3));
  EXPECT_FALSE(avatar->inDrawnRegion(97, 97));
  EXPECT_FALSE(avatar->inDrawnRegion(-1, 50));  // outside the control
  EXPECT_FALSE(avatar->inDrawnRegion(100, 50));
}

TEST_F(OvalAvatar, RegionFollowsTheShape) {
  avatar->Shape(KestovaAvatar::Shapes::Rectangle);
  EXPECT_TRUE(avatar->inDrawnRegion(3, 3));
  avatar->Shape(KestovaAvatar::Shapes::Diamond);
  EXPECT_TRUE(avatar->inDrawnRegion(50, 50));
  EXPECT_FALSE(avatar->inDrawnRegion(10, 10));
  avatar->BorderRadius(50);
  avatar->Width(80);  // the radius is kept: too round to draw, no region at all
  avatar->Height(80);
  EXPECT_FALSE(avatar->inDrawnRegion(40, 40));
}

TEST_F(OvalAvatar, PressedOnlyForAReleaseInsideTheOval) {
  press({3, 3}, {3, 3});
  EXPECT_EQ(pressed, 0);
  press({50, 50}, {3, 3});
  EXPECT_EQ(pressed, 0);
  press({3, 3}, {50, 50});
  EXPECT_EQ(pressed, 1);
  press({50, 50}, {50, 50});
  EXPECT_EQ(pressed, 2);
}

TEST_F(OvalAvatar, ContextualClickAndDisabledRaiseNothing) {
  testinput::Press(avatar, {50, 50}, Qt::RightButton);
  testinput::Release(avatar, {50, 50}, Qt::RightButton);
  avatar->Enabled(false);
  press({50, 50}, {50, 50});
  EXPECT_EQ(pressed, 0);
}

TEST_F(OvalAvatar, HoversOnlyInsideTheOval) {
  int enters = 0, exits = 0;
  avatar->MouseEnter = [&] { ++enters; };
  avatar->MouseExit = [&] { ++exits; };
  testinput::Hover(avatar, {3, 3});
  EXPECT_EQ(enters, 0);
  testinput::Hover(avatar, {50, 50});
  testinput::Hover(avatar, {52, 50});
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(avatar->MouseCursor().Shape(), Qt::PointingHandCursor);
  testinput::Hover(avatar, {3, 3});
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(avatar->MouseCursor().Shape(), Qt::ArrowCursor);
}

// The region is where the shape goes, whatever its colour: a white diamond
// takes the pointer like any other.
TEST_F(AvatarTest, WhiteDiamondHoversAndPresses) {
  auto* avatar = Add<TestAvatar>(10, 10, 100, 100);
  avatar->Shape(KestovaAvatar::Shapes::Diamond);
  avatar->BorderRadius(10);
  avatar->BackgroundColor(fw::Color::RGB(255, 255, 255));
  int enters = 0, pressed = 0;
  avatar->MouseEnter = [&] { ++enters; };
  avatar->Pressed = [&] { ++pressed; };
  testinput::Hover(avatar, {50, 50});
  testinput::Click(avatar, {50, 50});
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
