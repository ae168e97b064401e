// The SVG service: readiness with its queued callbacks, and Render,
// ToPicture and DrawSVG at the sizes callers ask for. Failures are Nil
// pictures (or nothing drawn), never exceptions.

#include "foundation/svg/KestovaSVG.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using svgtest::clear;
using svgtest::opaque;
using svgtest::pixel;

// Checks the service's public calls through their visible results: the ready flag, the order in
// which callbacks run, picture sizes and sampled pixels. The ready flag and the callback queue are
// shared by the whole process, so the Readiness fixture sets the service up before a test and
// turns it back on afterwards. The drawing tests share this icon, red in its left 12 units and
// empty in its right 12, so one pixel on either side shows both the scale and the part that was
// copied.
const QString kIcon = svgtest::doc(QStringLiteral(R"(<rect width="12" height="24" fill="red"/>)"),
                                   QStringLiteral("0 0 24 24"));

// ---- Readiness -------------------------------------------------------------------------------

class Readiness : public testing::Test {
 protected:
  void SetUp() override { KestovaSVG::Initialize(); }
  // Tests here switch the shared flag off; without this, later tests would find Render giving Nil.
  // It runs even when an ASSERT leaves the test body early.
  void TearDown() override { KestovaSVG::IsInitialized(true); }
  // Filled by callbacks that hold it by reference. As a fixture member it outlives TearDown, where
  // setting the flag can still run queued callbacks.
  std::vector<int> calls;
};

TEST_F(Readiness, AReadyServiceCallsBackAtOnce) {
  ASSERT_TRUE(KestovaSVG::IsInitialized());
  // The callback must run before Initialize returns, since the next line already reads its effect.
  KestovaSVG::Initialize([&] { calls.push_back(1); });
  EXPECT_EQ(std::vector<int>{1}, calls);
  KestovaSVG::Initialize(nullptr);
  EXPECT_EQ(std::vector<int>{1}, calls);
}

TEST_F(Readiness, CallbacksWaitUntilTheServiceIsReadyAgain) {
  KestovaSVG::IsInitialized(false);
  // While the flag is off, even a good drawing gives Nil; the same call succeeds at the end, once
  // the flag is on.
  EXPECT_FALSE(KestovaSVG::Render(kIcon, 24, 24));
  KestovaSVG::Initialize([&] { calls.push_back(1); });
  KestovaSVG::Initialize([&] { calls.push_back(2); });
  EXPECT_TRUE(calls.empty());
  KestovaSVG::IsInitialized(true);
  EXPECT_EQ((std::vector<int>{1, 2}), calls);
  KestovaSVG::IsInitialized(true);  // the queue is empty now
  EXPECT_EQ((std::vector<int>{1, 2}), calls);
  EXPECT_TRUE(KestovaSVG::Render(kIcon, 24, 24));
}

TEST_F(Readiness, AFailingCallbackStopsTheQueueAndKeepsIt) {
  // Captured by reference, so changing it later changes what the callback already in the queue
  // does.
  bool fail = true;
  KestovaSVG::IsInitialized(false);
  KestovaSVG::Initialize([&] {
    calls.push_back(1);
    if (fail) throw std::runtime_error("callback failed");
  });
  KestovaSVG::Initialize([&] { calls.push_back(2); });
  EXPECT_THROW(KestovaSVG::IsInitialized(true), std::runtime_error);
  EXPECT_EQ(std::vector<int>{1}, calls);
  fail = false;
  KestovaSVG::IsInitialized(true);
  // The first run stopped at callback 1, and the second starts again with that same callback: 1,
  // then 1 and 2. Callbacks must therefore tolerate being run again after they throw.
  EXPECT_EQ((std::vector<int>{1, 1, 2}), calls);
}

TEST_F(Readiness, ACallbackMaySetTheFlagWithoutRunningTheQueueTwice) {
  KestovaSVG::IsInitialized(false);
  KestovaSVG::Initialize([&] {
    calls.push_back(1);
    // This nested call comes while the queue is being run. If it started the queue afresh, calls
    // would hold more than one 1 or 2.
    KestovaSVG::IsInitialized(true);
  });
  KestovaSVG::Initialize([&] { calls.push_back(2); });
  KestovaSVG::IsInitialized(true);
  EXPECT_EQ((std::vector<int>{1, 2}), calls);
}

// ---- Render and ToPicture ----------------------------------------------------------------------

TEST(ServiceRender, GivesExactlyTheSizeAskedFor) {
  // The scale is 16/24, so the red 12 units end at x = 8: pixel 3 is inside and pixel 12 is in the
  // empty half.
  const auto p = KestovaSVG::Render(kIcon, 16, 16);
  ASSERT_TRUE(p);
  EXPECT_EQ(16, p->Width());
  EXPECT_EQ(16, p->Height());
  EXPECT_TRUE(opaque(pixel(p, 3, 8)));  // the whole drawing, scaled down
  EXPECT_TRUE(clear(pixel(p, 12, 8)));
  // A square viewBox asked for at 6:1 still gives a 48 x 8 picture; the size isn't reduced to keep
  // the proportions.
  const auto wide = KestovaSVG::Render(kIcon, 48, 8);
  EXPECT_EQ(48, wide->Width());
  EXPECT_EQ(8, wide->Height());
}

struct RefusedCase {
  const char* why;
  QString svg;
  // 64 bits wide, so that the 1 << 40 case reaches Render unchanged.
  int64_t width, height;
};
class ServiceRefuses : public testing::TestWithParam<RefusedCase> {};
TEST_P(ServiceRefuses, WithNil) {
  const RefusedCase& c = GetParam();
  EXPECT_FALSE(KestovaSVG::Render(c.svg, c.width, c.height)) << c.why;
}
// 32768 is one past the largest side. The last row shows that width and height attributes do not
// stand in for a viewBox.
INSTANTIATE_TEST_SUITE_P(
    Table, ServiceRefuses,
    testing::Values(RefusedCase{"empty text", QString(), 16, 16}, RefusedCase{"zero width", kIcon, 0, 16},
                    RefusedCase{"negative height", kIcon, 16, -1}, RefusedCase{"too wide", kIcon, 32768, 16},
                    RefusedCase{"too high", kIcon, 16, int64_t(1) << 40},
                    RefusedCase{"not XML", QStringLiteral("<svg viewBox='0 0 4 4'"), 16, 16},
                    RefusedCase{"no viewBox", QStringLiteral("<svg width='4' height='4'/>"), 16, 16}));

TEST(ServiceToPicture, NegativeSizesGiveTheViewBoxSizeAndBadSizesNil) {
  const auto own = KestovaSVG::ToPicture(kIcon, -1, -1);
  ASSERT_TRUE(own);
  EXPECT_EQ(24, own->Width());
  const auto sized = KestovaSVG::ToPicture(kIcon, 10, 30);
  EXPECT_EQ(10, sized->Width());
  EXPECT_EQ(30, sized->Height());
  // A side outside 1 to 32767 gives no picture (and never an exception).
  EXPECT_FALSE(KestovaSVG::ToPicture(kIcon, 0, 0));
  // One negative side is not filled in from the viewBox; only the pair -1, -1 asks for the
  // drawing's own size.
  EXPECT_FALSE(KestovaSVG::ToPicture(kIcon, -1, 5));
  EXPECT_FALSE(KestovaSVG::ToPicture(kIcon, 5, 40000));
  EXPECT_FALSE(KestovaSVG::ToPicture(QStringLiteral("junk"), -1, -1));
}

// ---- DrawSVG ---------------------------------------------------------------------------------------

class ServiceDraw : public testing::Test {
 protected:
  fw::Ref<fw::Picture> target = fw::New<fw::Picture>(100, 100);
  fw::Graphics& g() { return target->Graphics(); }
};

TEST_F(ServiceDraw, NegativeSidesMeanTheDrawingsOwnSize) {
  // Drawn at 24 x 24 from (10, 20), the icon covers x 10 to 33 and y 20 to 43, with red up to x =
  // 21. The checks below sit on both sides of those edges.
  KestovaSVG::DrawSVG(g(), kIcon, 10, 20, -1, -1, 0, 0, -1, -1);
  EXPECT_TRUE(opaque(pixel(target, 10, 20)));
  EXPECT_TRUE(opaque(pixel(target, 21, 43)));
  EXPECT_TRUE(clear(pixel(target, 22, 20)));  // the right half of the icon is empty
  EXPECT_TRUE(clear(pixel(target, 10, 44)));
  EXPECT_TRUE(clear(pixel(target, 9, 20)));
}

TEST_F(ServiceDraw, RendersAtTheDestinationSizeAndCopiesTheSourcePart) {
  // Rendered at 48 x 48 (red over x 0-24), its top-left 24 x 24, all red,
  // stretched over the 48 x 48 destination.
  KestovaSVG::DrawSVG(g(), kIcon, 0, 0, 48, 48, 0, 0, 24, 24);
  EXPECT_TRUE(opaque(pixel(target, 20, 20)));
  // Shows that only the source part was used: x = 40 would be in the empty half if the whole icon
  // had been drawn here.
  EXPECT_TRUE(opaque(pixel(target, 40, 40)));
  EXPECT_TRUE(clear(pixel(target, 50, 10)));
  // The whole drawing at 48 x 48: its right half stays empty.
  fw::Ref<fw::Picture> whole = fw::New<fw::Picture>(100, 100);
  KestovaSVG::DrawSVG(whole->Graphics(), kIcon, 0, 0, 48, 48, 0, 0, -1, -1);
  EXPECT_TRUE(opaque(pixel(whole, 20, 20)));
  EXPECT_TRUE(clear(pixel(whole, 30, 10)));
}

TEST_F(ServiceDraw, OriginsBeyondTheSurfaceOrPictureDrawNothing) {
  KestovaSVG::DrawSVG(g(), kIcon, 101, 0, -1, -1, 0, 0, -1, -1);
  KestovaSVG::DrawSVG(g(), kIcon, 0, 101, -1, -1, 0, 0, -1, -1);
  // The surface is 100 wide and the icon 24, so 101 above and the source x of 25 here both lie
  // just past the edge.
  KestovaSVG::DrawSVG(g(), kIcon, 0, 0, -1, -1, 25, 0, -1, -1);
  KestovaSVG::DrawSVG(g(), QStringLiteral("not svg"), 0, 0, -1, -1, 0, 0, -1, -1);
  // One count covers all four calls, so a single stray pixel from any of them fails the test.
  EXPECT_EQ(0, svgtest::inkCount(target));
}

}  // namespace
