// The badge: its events follow the pointer while enabled, whatever IsButton
// says, Pressed comes with a release outside the badge too, a disabled badge
// takes no press, the fitted font follows the text, and the badge renders at
// scale factors 1 and 2.

#include "controls/cards/KestovaBadge.h"
#include "framework/graphics/ColorGroup.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QColor kFill(30, 30, 120);

class BadgeTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    badge = Add<KestovaBadge>(10, 10, 80, 24);
    badge->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(30, 30, 120)));
    badge->TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
    badge->Pressed = [this] { log.push_back("pressed"); };
    badge->MouseEnter = [this] { log.push_back("enter"); };
    badge->MouseExit = [this] { log.push_back("exit"); };
  }
  // The rows holding the text's white ink, looked for in the middle half
  // of the width (clear of the rounded corners).
  static int InkHeight(const QImage& image) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
        if (image.pixelColor(x, y) == QColor(255, 255, 255)) {
          if (top < 0) top = y;
          bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
  }
  KestovaBadge* badge = nullptr;
  std::vector<std::string> log;
};

TEST_F(BadgeTest, EventsFollowThePointerWithOrWithoutIsButton) {
  for (bool button : {false, true}) {
    badge->IsButton(button);
    testinput::Enter(badge);
    testinput::Press(badge, {10, 10});
    testinput::Release(badge, {200, 200});  // outside the badge
    testinput::Leave(badge);
    Advance(600);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "pressed", "exit", "enter", "pressed", "exit"}));
}

TEST_F(BadgeTest, DisabledRaisesNothing) {
  badge->Enabled(false);
  testinput::Enter(badge);
  testinput::Click(badge, {10, 10});
  testinput::Leave(badge);
  EXPECT_TRUE(log.empty());
}

// The font is fitted once per text: a longer text is fitted anew, smaller.
TEST_F(BadgeTest, ALongerTextIsFittedSmaller) {
  badge->Text("Hi");
  const int shortText = InkHeight(Render(badge, 1));
  Render(badge, 1);  // painting again changes nothing
  EXPECT_EQ(InkHeight(Render(badge, 1)), shortText);
  badge->Text("Hi there, all");
  const int longText = InkHeight(Render(badge, 1));
  EXPECT_GT(longText, 0);
  EXPECT_LT(longText, shortText);
}

// A badge opened in its window fits as a badge painted alone does; a change
// made between the opening and the first paint is not lost to the fit.
TEST_F(BadgeTest, AFitAfterOpeningMatchesAFitAtThePaint) {
  Open();
  const auto place = [this](int top) {
    auto* b = new KestovaBadge;
    b->Text("Hi");
    b->Left(10);
    b->Top(top);
    b->Width(80);
    b->Height(24);
    window_->AddControl(b);  // opens it
    return b;
  };
  KestovaBadge* opened = place(40);
  KestovaBadge* renamed = place(70);
  renamed->Text("Hi there, all");  // changed after it opened
  const int fromOpening = InkHeight(Render(opened, 1));
  const int afterChange = InkHeight(Render(renamed, 1));
  badge->Text("Hi");
  EXPECT_EQ(fromOpening, InkHeight(Render(badge, 1)));
  badge->Text("Hi there, all");
  EXPECT_EQ(afterChange, InkHeight(Render(badge, 1)));
  EXPECT_LT(afterChange, fromOpening);
}

// A pill at scale factors 1 and 2: the middle is the fill, the far corner is
// outside the rounding, and the text stays inside the margins.
class BadgeScale : public BadgeTest, public ::testing::WithParamInterface<double> {};

TEST_P(BadgeScale, PillAtTheScale) {
  const double s = GetParam();
  badge->IsPill(true);
  badge->Text("");
  QImage image = Render(badge, s);
  ASSERT_EQ(image.width(), int(80 * s));
  ASSERT_EQ(image.height(), int(24 * s));
  EXPECT_EQ(image.pixelColor(int(40 * s), int(12 * s)), kFill);
  EXPECT_NE(image.pixelColor(0, 0), kFill);
  badge->Text("42");
  image = Render(badge, s);
  const int ink = InkHeight(image);
  EXPECT_GT(ink, int(6 * s));
  EXPECT_LT(ink, int(24 * s) - int(6 * s));
}

INSTANTIATE_TEST_SUITE_P(Scales, BadgeScale, ::testing::Values(1.0, 2.0));

}  // namespace
