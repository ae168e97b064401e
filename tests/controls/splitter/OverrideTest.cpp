// The splitter's operations may be overridden, and its own paths reach the
// overrides: a drag moves the bar through SplitV (SplitH for a horizontal
// bar), the paint draws through repaint and the look of the style, at scale
// factors 1 and 2, and the shaded looks through DrawGradient. The subclass
// overrides every such operation, so it compiles only while each is
// virtual. The pointer comes as a user's, through the shown window.

#include "controls/splitter/KestovaSplitter.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/OverrideRoutes.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace splitteroverride {

// The plain look in magenta; every other operation noted and passed on.
class Overriding : public KestovaSplitter {
 public:
  using Base = KestovaSplitter;
  kestova::test::OverrideCalls calls;
  std::vector<int64_t> splitV, splitH;

  int64_t PercentToValue(int64_t percent, int64_t total) const override {
    return note("PercentToValue"), Base::PercentToValue(percent, total);
  }
  void SplitH(int64_t delta) override { splitH.push_back(delta), Base::SplitH(delta); }
  void SplitV(int64_t delta) override { splitV.push_back(delta), Base::SplitV(delta); }
  fw::Ref<fw::Picture> DrawPlain() const override {
    note("DrawPlain");
    fw::Ref<fw::Picture> look = Base::DrawPlain();
    look->Graphics().DrawingColor(fw::Color::RGB(255, 0, 255));
    look->Graphics().FillRectangle(0, 0, look->Width(), look->Height());
    return look;
  }
  fw::Ref<fw::Picture> DrawOSX() const override { return note("DrawOSX"), Base::DrawOSX(); }
  fw::Ref<fw::Picture> DrawBlueOffice() const override { return note("DrawBlueOffice"), Base::DrawBlueOffice(); }
  fw::Ref<fw::Picture> DrawLinux() const override { return note("DrawLinux"), Base::DrawLinux(); }
  void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) const override {
    return note("DrawGradient"), Base::DrawGradient(g, first, second, vertical);
  }

 protected:
  void repaint() override { return note("repaint"), Base::repaint(); }

 private:
  void note(const char* name) const { calls.Count(name); }
};

class SplitterOverride : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  // A vertical bar, 12 x 185, in the window.
  void SetUp() override {
    ControlTest::SetUp();
    bar = Add<Overriding>(100, 10, 12, 185);
    bar->Style(0);
    Open();
  }
  Overriding* bar = nullptr;
};

TEST_P(SplitterOverride, ThePaintShowsTheStylesOwnLook) {
  const double s = GetParam();
  const QImage image = Render(bar, s);
  const double k = image.devicePixelRatio();
  EXPECT_EQ(image.pixelColor(int(6 * k), int(20 * k)), QColor(255, 0, 255));
  EXPECT_GT(bar->calls.Of("repaint"), 0);
  EXPECT_GT(bar->calls.Of("DrawPlain"), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, SplitterOverride, ::testing::Values(1.0, 2.0));

TEST_F(SplitterOverride, TheShadedLookShadesThroughDrawGradient) {
  bar->Style(1);  // repaints at once
  Render(bar, 1);
  EXPECT_GT(bar->calls.Of("DrawOSX"), 0);
  EXPECT_GT(bar->calls.Of("DrawGradient"), 0);
}

TEST_F(SplitterOverride, ADragMovesTheBarThroughSplitV) {
  realinput::DragThrough(bar, {6, 90}, {{16, 90}});
  // The bar follows the pointer, so the release's place is a step too.
  ASSERT_FALSE(bar->splitV.empty());
  EXPECT_EQ(bar->splitV.front(), 10);
  EXPECT_TRUE(bar->splitH.empty());
  EXPECT_EQ(static_cast<KestovaSplitter*>(bar)->PercentToValue(50, 211), 105);
}

}  // namespace splitteroverride
