// The badge: its events follow the pointer while enabled, whatever IsButton
// says, Pressed comes with a release outside the badge too, and a disabled
// badge takes no press.

#include "controls/cards/KestovaBadge.h"
#include "framework/graphics/ColorGroup.h"
#include "tests/framework/ui/UiTestHelpers.h"
#include "tests/support/FakeClock.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Badge : public ::testing::Test {
 protected:
  void SetUp() override {
    badge.Width(80);
    badge.Height(24);
    badge.BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(30, 30, 120)));
    badge.TextColor(fw::New<fw::ColorGroup>(fw::Color::RGB(255, 255, 255)));
    badge.Pressed = [this] { log.push_back("pressed"); };
    badge.MouseEnter = [this] { log.push_back("enter"); };
    badge.MouseExit = [this] { log.push_back("exit"); };
  }
  kestova::test::FakeClockScope time;
  KestovaBadge badge;
  std::vector<std::string> log;
};

TEST_F(Badge, EventsFollowThePointerWithOrWithoutIsButton) {
  for (bool button : {false, true}) {
    badge.IsButton(button);
    uitest::Enter(&badge);
    uitest::Press(&badge, {10, 10});
    uitest::Release(&badge, {200, 200});  // outside the badge
    uitest::Leave(&badge);
    time.Advance(600);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "pressed", "exit", "enter", "pressed", "exit"}));
}

TEST_F(Badge, DisabledRaisesNothing) {
  badge.Enabled(false);
  uitest::Enter(&badge);
  uitest::Click(&badge, {10, 10});
  uitest::Leave(&badge);
  EXPECT_TRUE(log.empty());
}

TEST_F(Badge, PillFillsItsMiddleWithTheBackground) {
  badge.IsPill(true);
  badge.Text("");
  QImage image(badge.size(), QImage::Format_ARGB32_Premultiplied);
  badge.render(&image);
  EXPECT_EQ(image.pixel(40, 12), qRgb(30, 30, 120));
}

}  // namespace
