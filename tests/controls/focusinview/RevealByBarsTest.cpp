// Bringing a place into view through a host's two bars: each bar moves by
// the steps the place needs, within its range, and a first bar's change
// that takes the second away ends the reveal there.

#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/FocusInView.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

class TwoBars : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    kestova::test::ControlTest::SetUp();
    vert = Add<fw::DesktopScrollbar>(185, 0, 15, 200);
    horz = Add<fw::DesktopScrollbar>(0, 185, 200, 15);
    vert->MaximumValue(100);
    horz->MaximumValue(100);
    Open();
  }
  QPointer<fw::DesktopScrollbar> vert;
  QPointer<fw::DesktopScrollbar> horz;
};

TEST_F(TwoBars, EachBarMovesByWhatThePlaceNeedsWithinItsRange) {
  // The view is what the bars that show leave: 185 points each way.
  fw::RevealByBars(200, 200, vert, horz, fw::Rect(180, 10, 20, 20));
  EXPECT_EQ(vert->Value(), 0);   // shows whole already
  EXPECT_EQ(horz->Value(), 65);  // its right edge and the margin brought in
  fw::RevealByBars(200, 200, vert, horz, fw::Rect(0, 5000, 20, 20));
  EXPECT_EQ(vert->Value(), 100);  // held at the end of the range
}

TEST_F(TwoBars, ASecondBarTheFirstsChangeTakesAwayIsLeftAlone) {
  vert->ValueChanged = [this] { delete horz.data(); };
  fw::RevealByBars(200, 200, vert, horz, fw::Rect(500, 500, 20, 20));
  EXPECT_EQ(vert->Value(), 100);
  EXPECT_TRUE(horz.isNull());
}

TEST_F(TwoBars, ABarWithNoRangeStaysWhereItIs) {
  horz->MaximumValue(0);
  fw::RevealByBars(200, 200, vert, horz, fw::Rect(500, 500, 20, 20));
  EXPECT_EQ(horz->Value(), 0);
  EXPECT_EQ(vert->Value(), 100);
}

}  // namespace
