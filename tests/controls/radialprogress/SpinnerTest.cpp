// The spinner: the operation table, starting and stopping on the fake clock,
// the frames of each painter at scale factors 1 and 2, the perspective
// flips, Pressed and Closing.

#include "controls/radialprogress/KestovaSpinner.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using fw::Color;
using Types = KestovaSpinner::AnimationTypes;
using Easing = KestovaAnimatorEasing;

// Sets the drawn value as the animation would.
class Probe : public KestovaSpinner {
 public:
  using KestovaSpinner::currentValue;
};

// A side x side icon: black, or only its inner square black on transparent.
fw::Ref<fw::Picture> BlackIcon(int side, int margin = 0) {
  auto p = fw::New<fw::Picture>(side, side);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(0, 0, 0));
  g.FillRectangle(margin, margin, side - 2 * margin, side - 2 * margin);
  return p;
}

class SpinnerTest : public kestova::test::ControlTest {
 protected:
  Probe* Make(int w = 100, int h = 100) {
    auto* s = Add<Probe>(10, 10, w, h);
    s->Icon(BlackIcon(40));
    s->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
    return s;
  }
};

// ---- Operations ----------------------------------------------------------------------------

struct OpCase {
  Types type;
  bool reverse;
  const char* previous;  // nullptr: a start
  const char* name;
  double from, to;
  int64_t length;
  Easing easing;
};

class OperationTest : public SpinnerTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(OperationTest, NameRangeLengthEasing) {
  const OpCase c = GetParam();
  KestovaSpinner spinner;
  spinner.AnimationType(c.type);
  spinner.Reverse = c.reverse;
  fw::Ref<KestovaAnimatorOperation> previous;
  if (c.previous) previous = fw::New<KestovaAnimatorOperation>(c.previous, 0, 1, 10, Easing::Linear);
  const auto op = spinner.NextOperation(previous);
  ASSERT_TRUE(op);
  EXPECT_EQ(op->Name(), QString::fromLatin1(c.name));
  EXPECT_EQ(op->ValueStart(), c.from);
  EXPECT_EQ(op->ValueEnd(), c.to);
  EXPECT_EQ(op->Length(), c.length);
  EXPECT_EQ(op->Easing(), c.easing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperationTest,
    ::testing::Values(OpCase{Types::Spin, true, nullptr, "spin", 360, 0, 2500, Easing::Linear},
                      OpCase{Types::Spin, false, nullptr, "spin", 0, 360, 2500, Easing::Linear},
                      OpCase{Types::Pulse, true, nullptr, "pulse", 100, 0, 2500, Easing::QuadIn},
                      OpCase{Types::Pulse, false, "pulse", "pulse", 0, 100, 2500, Easing::QuadIn},
                      OpCase{Types::Bounce, true, nullptr, "bounceIn", 0, 100, 833, Easing::QuadInOut},
                      OpCase{Types::Bounce, true, "bounceIn", "bounceOut", 100, 0, 1666, Easing::BounceOut},
                      OpCase{Types::Bounce, false, "BOUNCEOUT", "bounceIn", 0, 100, 833, Easing::QuadInOut},
                      // After a switch from another type the "Out" half comes first.
                      OpCase{Types::Bounce, true, "spin", "bounceOut", 100, 0, 1666, Easing::BounceOut},
                      OpCase{Types::Glow, true, nullptr, "glowIn", 0, 100, 1250, Easing::ExpoIn},
                      OpCase{Types::Glow, true, "glowIn", "glowOut", 100, 0, 1250, Easing::ExpoOut},
                      OpCase{Types::Glow, true, "glowout", "glowIn", 0, 100, 1250, Easing::ExpoIn},
                      OpCase{Types::Glow, true, "pulse", "glowOut", 100, 0, 1250, Easing::ExpoOut},
                      // The flips run the other way from spin and pulse.
                      OpCase{Types::FlipHorizontal, true, nullptr, "flipH", 0, 100, 2500, Easing::Linear},
                      OpCase{Types::FlipHorizontal, false, nullptr, "flipH", 100, 0, 2500, Easing::Linear},
                      OpCase{Types::FlipVertical, true, nullptr, "flipV", 0, 100, 2500, Easing::Linear},
                      OpCase{Types::FlipVertical, false, nullptr, "flipV", 100, 0, 2500, Easing::Linear}));

TEST_F(SpinnerTest, NoOperationForAnUnknownType) {
  KestovaSpinner spinner;
  spinner.AnimationType(6);
  EXPECT_FALSE(spinner.NextOperation(nullptr));
}

// ---- Start and stop ----------------------------------------------------------------------------

TEST_F(SpinnerTest, StartWithoutIconStaysIdle) {
  auto* s = Make();
  s->Icon(nullptr);
  s->Start();
  Advance(100);
  EXPECT_TRUE(s->IsStopped());
  EXPECT_FALSE(s->RunningOperation());
}

TEST_F(SpinnerTest, AStopKeepsTheTimeLeftForTheNextTurnOnly) {
  auto* s = Make();
  s->Start();  // the first tick, 10 ms on, starts the operation's time
  Advance(1000);
  s->Stop();
  Advance(10);  // the stopping tick: 1000 ms into the turn
  EXPECT_TRUE(s->IsStopped());
  EXPECT_EQ(s->RemainingTime(), 1500);
  const double shown = s->CurrentValue();
  Advance(100);
  EXPECT_EQ(s->CurrentValue(), shown);  // the last frame stays

  s->Start();
  ASSERT_TRUE(s->RunningOperation());
  EXPECT_EQ(s->RunningOperation()->Length(), 1500);
  Advance(1530);
  ASSERT_TRUE(s->RunningOperation());
  EXPECT_EQ(s->RunningOperation()->Length(), 2500);
  EXPECT_EQ(s->RemainingTime(), -1);
}

TEST_F(SpinnerTest, StopWhenIdleThenStartRuns) {
  auto* s = Make();
  s->Stop();
  s->Start();
  Advance(500);
  EXPECT_FALSE(s->IsStopped());
  EXPECT_NE(s->CurrentValue(), 0);
}

TEST_F(SpinnerTest, StopThenStartBeforeATickRestartsOnceAndKeepsAnimating) {
  auto* s = Make();
  s->Start();
  Advance(500);
  s->Stop();
  s->Start();
  Advance(10);  // the stopping tick; the held start follows it
  EXPECT_FALSE(s->IsStopped());
  Advance(100);
  const auto op = s->RunningOperation();
  ASSERT_TRUE(op);
  const double before = s->CurrentValue();
  Advance(300);
  EXPECT_NE(s->CurrentValue(), before);
  EXPECT_EQ(s->RunningOperation(), op);  // the same turn, not ended at once
  s->Stop();
  Advance(20);
  EXPECT_TRUE(s->IsStopped());
}

TEST_F(SpinnerTest, StartWhileRunningIsIgnored) {
  auto* s = Make();
  s->AnimationType(Types::Bounce);
  s->Start();
  Advance(900);  // past the rise, into the fall
  const auto op = s->RunningOperation();
  ASSERT_TRUE(op);
  ASSERT_EQ(op->Name(), "bounceOut");
  s->Start();
  Advance(20);
  EXPECT_EQ(s->RunningOperation(), op);
}

// A type without an operation runs nothing: the spinner stays (or becomes)
// idle, so a later Stop and Start still work.
TEST_F(SpinnerTest, ATypeWithoutOperationLeavesTheSpinnerIdle) {
  auto* s = Make();
  s->AnimationType(7);
  s->Start();
  Advance(50);
  EXPECT_TRUE(s->IsStopped());
  s->AnimationType(Types::Spin);
  s->Start();
  Advance(50);
  ASSERT_FALSE(s->IsStopped());
  s->AnimationType(7);  // the running turn plays to its end, then nothing follows
  Advance(2600);
  EXPECT_TRUE(s->IsStopped());
  s->Stop();
  s->AnimationType(Types::Pulse);
  s->Start();
  Advance(50);
  EXPECT_FALSE(s->IsStopped());
  ASSERT_TRUE(s->RunningOperation());
  EXPECT_EQ(s->RunningOperation()->Name(), "pulse");
}

TEST_F(SpinnerTest, ASpinAtItsEndShowsZero) {
  auto* s = Make();
  s->Reverse = false;
  s->Start();
  Advance(2520);  // one turn and a tick
  EXPECT_LT(s->CurrentValue(), 360);
  EXPECT_EQ(s->RunningOperation()->ValueStart(), 0);
}

// ---- Pressed and Closing ---------------------------------------------------------------------

TEST_F(SpinnerTest, PressedOncePerPress) {
  auto* s = Make();
  int pressed = 0;
  s->Pressed = [&] { ++pressed; };
  Open();
  testinput::Click(s, QPointF(20, 20));
  EXPECT_EQ(pressed, 1);
  Advance(600);
  testinput::Click(s, QPointF(20, 20), Qt::RightButton);
  EXPECT_EQ(pressed, 2);
}

TEST_F(SpinnerTest, ClosingLetsGoOfTheIconOnlyOnceStarted) {
  auto* idle = Make();
  auto* started = Add<Probe>(200, 10, 100, 100);
  started->Icon(BlackIcon(40));
  bool idleClosed = false, startedClosed = false, iconAtClosing = true;
  idle->Closing = [&] { idleClosed = true; };
  started->Closing = [&] {
    startedClosed = true;
    iconAtClosing = bool(started->Icon());
  };
  Open();
  started->Start();
  Advance(50);
  idle->Close();
  started->Close();
  EXPECT_TRUE(idleClosed);
  EXPECT_TRUE(startedClosed);
  EXPECT_TRUE(idle->Icon());
  EXPECT_FALSE(iconAtClosing);
  Advance(50);  // no tick reaches the closed spinners
}

// ---- Frames at scale factors 1 and 2 ---------------------------------------------------------

class FrameTest : public SpinnerTest, public ::testing::WithParamInterface<double> {
 protected:
  // The colour at a point (in points) of a render at the test's scale.
  QImage Frame(Probe* s, double value) {
    s->currentValue(value);
    return Render(s, GetParam());
  }
  static QColor At(const QImage& img, double x, double y) {
    const double e = img.devicePixelRatio();
    return img.pixelColor(int(x * e), int(y * e));
  }
  static bool Black(QColor c) { return c.red() < 30 && c.green() < 30 && c.blue() < 30; }
  static bool White(QColor c) { return c.red() > 225 && c.green() > 225 && c.blue() > 225; }
};

TEST_P(FrameTest, SpinBoxInsideTheBorderOrOfIconSize) {
  auto* s = Make();
  s->BorderSize(4);
  Open();
  QImage img = Frame(s, 0);
  EXPECT_TRUE(Black(At(img, 8.5, 50)));  // 84 x 84 at (8, 8)
  EXPECT_TRUE(Black(At(img, 91.5, 50)));
  EXPECT_TRUE(White(At(img, 7.5, 50)));
  EXPECT_TRUE(White(At(img, 50, 92.5)));
  s->IconSize(20);
  img = Frame(s, 0);
  EXPECT_TRUE(Black(At(img, 40.5, 50)));  // 20 x 20 at (40, 40)
  EXPECT_TRUE(White(At(img, 39.5, 50)));
  EXPECT_TRUE(White(At(img, 60.5, 50)));
  // An eighth of a turn: a diamond, cut to the box, leaves the box's corners clear.
  img = Frame(s, 45);
  EXPECT_TRUE(Black(At(img, 50, 41)));
  EXPECT_TRUE(White(At(img, 40.5, 40.5)));
}

TEST_P(FrameTest, BounceStandsOnTheFloorAndJumpsAFifth) {
  auto* s = Make();
  s->AnimationType(Types::Bounce);
  Open();
  // 73 x 73 points (73.6 asked) at x 13.5; y 22.4 at rest, 4 at the top.
  QImage img = Frame(s, 0);
  EXPECT_TRUE(Black(At(img, 14.5, 50)));
  EXPECT_TRUE(White(At(img, 12.5, 50)));
  EXPECT_TRUE(Black(At(img, 85.5, 50)));
  EXPECT_TRUE(White(At(img, 87.5, 50)));
  // Pictures land on whole device pixels: checked a pixel off each edge.
  EXPECT_TRUE(Black(At(img, 50, 23.5)));
  EXPECT_TRUE(White(At(img, 50, 21.5)));
  EXPECT_TRUE(Black(At(img, 50, 94.5)));
  EXPECT_TRUE(White(At(img, 50, 96.5)));
  img = Frame(s, 100);
  EXPECT_TRUE(Black(At(img, 50, 5)));
  EXPECT_TRUE(White(At(img, 50, 3)));
  EXPECT_TRUE(White(At(img, 50, 78.5)));
}

TEST_P(FrameTest, PulseGrowsAndFades) {
  auto* s = Make();
  s->AnimationType(Types::Pulse);
  Open();
  struct Step { double value, edge; int grey; };
  // 23 at (38.5, 38.5) opaque; 57 at 21.5, fade 127; 92 at 4, fade 254.
  for (const Step st : {Step{0, 38.5, 0}, Step{50, 21.5, 127}, Step{100, 4, 254}}) {
    const QImage img = Frame(s, st.value);
    EXPECT_NEAR(At(img, 50, 50).red(), st.grey, 3) << st.value;
    EXPECT_NEAR(At(img, st.edge + 1, 50).red(), st.grey, 3) << st.value;
    if (st.edge > 1) {
      EXPECT_TRUE(White(At(img, st.edge - 1, 50))) << st.value;
    }
  }
}

TEST_P(FrameTest, GlowWidensWithTheValue) {
  auto* s = Make();
  s->AnimationType(Types::Glow);
  s->Icon(BlackIcon(40, 10));  // black from 27 to 73 in the 92-point box
  s->IconColor(fw::New<fw::ColorGroup>(Color::RGB(255, 0, 0)));
  Open();
  QImage img = Frame(s, 0);
  EXPECT_TRUE(White(At(img, 20, 50)));
  EXPECT_TRUE(Black(At(img, 30, 50)));
  img = Frame(s, 100);  // blur 92 / 3, about 30.67
  const QColor near = At(img, 22, 50);
  EXPECT_GT(near.red() - near.green(), 20) << near.name().toStdString();
  EXPECT_TRUE(Black(At(img, 30, 50)));
  // Colourised: the icon in the icon colour with a halo of it.
  s->ColorizeIcon(true);
  img = Frame(s, 100);
  const QColor body = At(img, 50, 50);
  EXPECT_GT(body.red(), 200);
  EXPECT_LT(body.green(), 60);
  EXPECT_GT(At(img, 22, 50).red() - At(img, 22, 50).green(), 20);
}

TEST_P(FrameTest, FlipsBlankAtAQuarterWholeAtHalf) {
  auto* s = Make();
  s->AnimationType(Types::FlipHorizontal);
  Open();
  EXPECT_TRUE(Black(At(Frame(s, 0), 50, 50)));
  EXPECT_TRUE(White(At(Frame(s, 25), 50, 50)));
  EXPECT_TRUE(Black(At(Frame(s, 50), 50, 50)));
  s->AnimationType(Types::FlipVertical);
  EXPECT_TRUE(White(At(Frame(s, 75), 50, 50)));
  EXPECT_TRUE(Black(At(Frame(s, 50), 50, 50)));
}

TEST_P(FrameTest, BackgroundAndBorderWithoutIcon) {
  auto* s = Make();
  s->Icon(nullptr);
  s->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(0, 0, 255)));
  s->BorderColor(fw::New<fw::ColorGroup>(Color::RGB(255, 0, 0)));
  s->BorderSize(3);
  Open();
  QImage img = Frame(s, 0);
  EXPECT_EQ(At(img, 1, 50), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 0.5, 0.5), QColor(255, 0, 0));  // square corners at radius 0
  EXPECT_EQ(At(img, 50, 50), QColor(0, 0, 255));
  EXPECT_EQ(At(img, 4, 50), QColor(0, 0, 255));
  s->BorderSize(0);
  img = Frame(s, 0);
  EXPECT_EQ(At(img, 1, 50), QColor(0, 0, 255));
}

TEST_P(FrameTest, ATinyIconBoxDrawsNoIcon) {
  auto* s = Make(8, 8);  // the inset leaves no box
  for (Types t : {Types::Spin, Types::Pulse, Types::Bounce, Types::Glow, Types::FlipHorizontal,
                  Types::FlipVertical}) {
    s->AnimationType(t);
    Open();
    const QImage img = Frame(s, 50);
    EXPECT_TRUE(White(At(img, 4, 4))) << int(t);
  }
  s->IconSize(0);
  EXPECT_TRUE(White(At(Frame(s, 0), 4, 4)));
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameTest, ::testing::Values(1.0, 2.0));

// ---- Perspective flips ------------------------------------------------------------------------

// 92 x 92: left (or top) half black, the other half red.
fw::Ref<fw::Picture> Halves(bool vertical) {
  auto p = fw::New<fw::Picture>(92, 92);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(Color::RGB(0, 0, 0));
  if (vertical) g.FillRectangle(0, 0, 92, 46);
  else g.FillRectangle(0, 0, 46, 92);
  g.DrawingColor(Color::RGB(255, 0, 0));
  if (vertical) g.FillRectangle(0, 46, 92, 46);
  else g.FillRectangle(46, 0, 46, 92);
  return p;
}

QColor PixelOf(const fw::Ref<fw::Picture>& p, int x, int y) { return p->ToQImage().pixelColor(x, y); }

int OpaquePixels(const fw::Ref<fw::Picture>& p) {
  const QImage img = p->ToQImage();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y).alpha() > 0;
  return n;
}

TEST(PerspectiveFlip, BlankAtAQuarterMirroredAtAHalf) {
  const auto h = Halves(false), v = Halves(true);
  for (double progress : {25.0, 75.0}) {
    EXPECT_EQ(OpaquePixels(KestovaSpinner::PerspectiveFlipH(h, 92, 92, progress)), 0) << progress;
    EXPECT_EQ(OpaquePixels(KestovaSpinner::PerspectiveFlipV(v, 92, 92, progress)), 0) << progress;
  }
  auto r = KestovaSpinner::PerspectiveFlipH(h, 92, 92, 0);
  EXPECT_EQ(PixelOf(r, 10, 46), QColor(0, 0, 0));
  EXPECT_EQ(PixelOf(r, 80, 46), QColor(255, 0, 0));
  r = KestovaSpinner::PerspectiveFlipH(h, 92, 92, 50);
  EXPECT_EQ(PixelOf(r, 10, 46), QColor(255, 0, 0));
  EXPECT_EQ(PixelOf(r, 80, 46), QColor(0, 0, 0));
  r = KestovaSpinner::PerspectiveFlipV(v, 92, 92, 50);
  EXPECT_EQ(PixelOf(r, 46, 10), QColor(255, 0, 0));
  EXPECT_EQ(PixelOf(r, 46, 80), QColor(0, 0, 0));
}

TEST(PerspectiveFlip, SqueezedAndTaperedAtATenth) {
  // 36 degrees: 92 x cos 36 = 74.4 wide from 8.8; the left edge 70.4 tall.
  const auto r = KestovaSpinner::PerspectiveFlipH(Halves(false), 92, 92, 10);
  EXPECT_EQ(PixelOf(r, 7, 46).alpha(), 0);
  EXPECT_GT(PixelOf(r, 10, 46).alpha(), 0);
  EXPECT_GT(PixelOf(r, 82, 46).alpha(), 0);
  EXPECT_EQ(PixelOf(r, 85, 46).alpha(), 0);
  EXPECT_EQ(PixelOf(r, 10, 8).alpha(), 0);   // above the short edge: 92 - 70.4 over 2 = 10.8
  EXPECT_GT(PixelOf(r, 80, 2).alpha(), 0);   // the long edge is cut at the picture's top
}

TEST(PerspectiveFlip, EachSourceIsShadedInItsOwnShape) {
  const auto full = BlackIcon(92);
  const auto inner = BlackIcon(92, 30);  // same size, another shape
  // Shaded after the full square was: the inner square must not gain its outline.
  KestovaSpinner::PerspectiveFlipH(full, 92, 92, 10);
  const int afterOther = OpaquePixels(KestovaSpinner::PerspectiveFlipH(inner, 92, 92, 10));
  const int afterItself = OpaquePixels(KestovaSpinner::PerspectiveFlipH(inner, 92, 92, 10));
  EXPECT_EQ(afterOther, afterItself);
  EXPECT_EQ(PixelOf(KestovaSpinner::PerspectiveFlipH(inner, 92, 92, 10), 12, 46).alpha(), 0);
}

}  // namespace
