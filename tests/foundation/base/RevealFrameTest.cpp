// The twelve reveal styles, frame by frame: every style at the start, the
// middle and the end of its tween, for a content of 200 x 80 points at
// (100, 50) on an 800 x 600 canvas, with a picture of 400 x 160 pixels (the
// content at scale 2).

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "foundation/base/KestovaReveal.h"
#include "framework/core/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

namespace {

using KestovaSuite::ComposeReveal;
using KestovaSuite::RevealFadeFit;
using KestovaSuite::RevealFrame;
using KestovaSuite::RevealGeometry;
using KestovaSuite::RevealNoneOrigin;
using KestovaSuite::RevealStyle;

const fw::Rect kContent(100, 50, 200, 80);
const fw::Size kCanvas(800, 600);
const fw::Size kPicture(400, 160);
const fw::Rect kWhole(0, 0, 400, 160);

struct FrameCase {
  const char* name;
  RevealStyle style;
  RevealNoneOrigin none;
  double progress;
  RevealGeometry expected;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name << " at " << c.progress; }

class RevealFrameTable : public ::testing::TestWithParam<FrameCase> {};

void ExpectRect(const fw::Rect& actual, const fw::Rect& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_DOUBLE_EQ(actual.Left, expected.Left);
  EXPECT_DOUBLE_EQ(actual.Top, expected.Top);
  EXPECT_DOUBLE_EQ(actual.Width, expected.Width);
  EXPECT_DOUBLE_EQ(actual.Height, expected.Height);
}

TEST_P(RevealFrameTable, Frame) {
  const FrameCase& c = GetParam();
  const RevealGeometry frame =
      RevealFrame(c.style, c.progress, kContent, kCanvas, kPicture, c.none);
  ExpectRect(frame.destination, c.expected.destination, "destination");
  ExpectRect(frame.source, c.expected.source, "source");
  EXPECT_EQ(frame.composed, c.expected.composed);
}

constexpr auto kOwn = RevealNoneOrigin::Content;
constexpr auto kCentre = RevealNoneOrigin::Canvas;
using S = RevealStyle;

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllStyles, RevealFrameTable, ::testing::Values(
  // Fade and Doors stay in place and draw a composed picture whole.
  FrameCase{"Fade", RevealStyle::Fade, kOwn, 0, {kContent, kWhole, true}},
  FrameCase{"Fade", RevealStyle::Fade, kOwn, 50, {kContent, kWhole, true}},
  FrameCase{"Fade", RevealStyle::Fade, kOwn, 100, {kContent, kWhole, true}},
  FrameCase{"Doors", RevealStyle::Doors, kOwn, 0, {kContent, kWhole, true}},
  FrameCase{"Doors", RevealStyle::Doors, kOwn, 50, {kContent, kWhole, true}},
  FrameCase{"Doors", RevealStyle::Doors, kOwn, 100, {kContent, kWhole, true}},
  // Slides: from just beyond the canvas edge to the content's place.
  FrameCase{"SlideUp", RevealStyle::SlideUp, kOwn, 0, {{100, 600, 200, 80}, kWhole}},
  FrameCase{"SlideUp", RevealStyle::SlideUp, kOwn, 50, {{100, 325, 200, 80}, kWhole}},
  FrameCase{"SlideUp", RevealStyle::SlideUp, kOwn, 100, {kContent, kWhole}},
  FrameCase{"SlideDown", RevealStyle::SlideDown, kOwn, 0, {{100, -80, 200, 80}, kWhole}},
  FrameCase{"SlideDown", RevealStyle::SlideDown, kOwn, 50, {{100, -15, 200, 80}, kWhole}},
  FrameCase{"SlideDown", RevealStyle::SlideDown, kOwn, 100, {kContent, kWhole}},
  FrameCase{"SlideLeft", RevealStyle::SlideLeft, kOwn, 0, {{800, 50, 200, 80}, kWhole}},
  FrameCase{"SlideLeft", RevealStyle::SlideLeft, kOwn, 50, {{450, 50, 200, 80}, kWhole}},
  FrameCase{"SlideLeft", RevealStyle::SlideLeft, kOwn, 100, {kContent, kWhole}},
  FrameCase{"SlideRight", RevealStyle::SlideRight, kOwn, 0, {{-200, 50, 200, 80}, kWhole}},
  FrameCase{"SlideRight", RevealStyle::SlideRight, kOwn, 50, {{-50, 50, 200, 80}, kWhole}},
  FrameCase{"SlideRight", RevealStyle::SlideRight, kOwn, 100, {kContent, kWhole}},
  // Grow scales the whole picture about the content's centre.
  FrameCase{"Grow", RevealStyle::Grow, kOwn, 0, {{200, 90, 0, 0}, kWhole}},
  FrameCase{"Grow", RevealStyle::Grow, kOwn, 50, {{150, 70, 100, 40}, kWhole}},
  FrameCase{"Grow", RevealStyle::Grow, kOwn, 100, {kContent, kWhole}},
  // None grows like Grow (the modal) or from the canvas centre (the tour).
  FrameCase{"None", RevealStyle::None, kOwn, 0, {{200, 90, 0, 0}, kWhole}},
  FrameCase{"None", RevealStyle::None, kOwn, 50, {{150, 70, 100, 40}, kWhole}},
  FrameCase{"None", RevealStyle::None, kOwn, 100, {kContent, kWhole}},
  FrameCase{"NoneFromCanvas", RevealStyle::None, kCentre, 0, {{400, 300, 0, 0}, kWhole}},
  FrameCase{"NoneFromCanvas", RevealStyle::None, kCentre, 50, {{350, 280, 100, 40}, kWhole}},
  FrameCase{"NoneFromCanvas", RevealStyle::None, kCentre, 100, {{300, 260, 200, 80}, kWhole}},
  // The canvas origin changes None only.
  FrameCase{"GrowFromCanvasOrigin", RevealStyle::Grow, kCentre, 50, {{150, 70, 100, 40}, kWhole}},
  // Reveal uncovers the picture's middle unscaled.
  FrameCase{"Reveal", RevealStyle::Reveal, kOwn, 0, {{200, 90, 0, 0}, {200, 80, 0, 0}}},
  FrameCase{"Reveal", RevealStyle::Reveal, kOwn, 50, {{150, 70, 100, 40}, {100, 40, 200, 80}}},
  FrameCase{"Reveal", RevealStyle::Reveal, kOwn, 100, {kContent, kWhole}},
  FrameCase{"RollHorizontal", S::RollHorizontal, kOwn, 0, {{200, 50, 0, 80}, {200, 0, 0, 160}}},
  FrameCase{"RollHorizontal", S::RollHorizontal, kOwn, 50, {{150, 50, 100, 80}, {100, 0, 200, 160}}},
  FrameCase{"RollHorizontal", S::RollHorizontal, kOwn, 100, {kContent, kWhole}},
  FrameCase{"RollVertical", S::RollVertical, kOwn, 0, {{100, 90, 200, 0}, {0, 80, 400, 0}}},
  FrameCase{"RollVertical", S::RollVertical, kOwn, 50, {{100, 70, 200, 40}, {0, 40, 400, 80}}},
  FrameCase{"RollVertical", S::RollVertical, kOwn, 100, {kContent, kWhole}},
  // WindowShade pulls the top part down.
  FrameCase{"WindowShade", S::WindowShade, kOwn, 0, {{100, 50, 200, 0}, {0, 0, 400, 0}}},
  FrameCase{"WindowShade", S::WindowShade, kOwn, 50, {{100, 50, 200, 40}, {0, 0, 400, 80}}},
  FrameCase{"WindowShade", S::WindowShade, kOwn, 100, {kContent, kWhole}},
  // A style outside the twelve draws nothing.
  FrameCase{"Unknown", RevealStyle(12), kOwn, 50, {}}));
// clang-format on

// ---- The composed frames -----------------------------------------------------

// A 20 x 10 point picture at scale 2: left half red, right half blue.
fw::Ref<fw::Picture> TwoHalves() {
  auto picture = fw::Picture::BitmapForCaching(20, 10, 2);
  fw::Graphics& g = picture->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 0, 0));
  g.FillRectangle(0, 0, 10, 10);
  g.DrawingColor(fw::Color::RGB(0, 0, 255));
  g.FillRectangle(10, 0, 10, 10);
  return picture;
}

QImage Pixels(const fw::Ref<fw::Picture>& picture) { return picture->ToQImage(); }

TEST(ComposeReveal, OnlyFadeAndDoorsCompose) {
  EXPECT_FALSE(ComposeReveal(RevealStyle::Grow, 50, TwoHalves(), 20, 10, 2));
  EXPECT_FALSE(ComposeReveal(RevealStyle::Fade, 50, nullptr, 20, 10, 2));
}

TEST(ComposeReveal, FadeIsTheContentAtTheProgressOpacity) {
  const QImage half = Pixels(ComposeReveal(RevealStyle::Fade, 50, TwoHalves(), 20, 10, 2));
  ASSERT_EQ(half.size(), QSize(40, 20));  // the content's size at scale 2
  EXPECT_NEAR(qAlpha(half.pixel(5, 10)), 128, 2);
  EXPECT_EQ(
      qAlpha(Pixels(ComposeReveal(RevealStyle::Fade, 0, TwoHalves(), 20, 10, 2)).pixel(5, 10)), 0);
  const QImage full = Pixels(ComposeReveal(RevealStyle::Fade, 100, TwoHalves(), 20, 10, 2));
  EXPECT_EQ(full.pixel(5, 10), qRgb(255, 0, 0));
  EXPECT_EQ(full.pixel(35, 10), qRgb(0, 0, 255));
}

TEST(ComposeReveal, FadeFitsStretchedOrAtItsOwnSize) {
  // A content twice as wide as the picture: stretched, blue reaches the
  // right edge; at its own size the right half stays empty.
  const QImage stretched =
      Pixels(ComposeReveal(RevealStyle::Fade, 100, TwoHalves(), 40, 10, 2, RevealFadeFit::Stretch));
  EXPECT_EQ(stretched.pixel(75, 10), qRgb(0, 0, 255));
  const QImage natural =
      Pixels(ComposeReveal(RevealStyle::Fade, 100, TwoHalves(), 40, 10, 2, RevealFadeFit::Natural));
  EXPECT_EQ(natural.pixel(35, 10), qRgb(0, 0, 255));
  EXPECT_EQ(qAlpha(natural.pixel(75, 10)), 0);
}

TEST(ComposeReveal, DoorsSqueezeTheWholeLeftAndSlideTheRightPartIn) {
  EXPECT_EQ(
      qAlpha(Pixels(ComposeReveal(RevealStyle::Doors, 0, TwoHalves(), 20, 10, 2)).pixel(20, 10)),
      0);
  const QImage full = Pixels(ComposeReveal(RevealStyle::Doors, 100, TwoHalves(), 20, 10, 2));
  // Left strip (10 points): the whole picture squeezed, red then blue.
  EXPECT_EQ(full.pixel(2, 10), qRgb(255, 0, 0));
  EXPECT_EQ(full.pixel(17, 10), qRgb(0, 0, 255));
  // Right part: the picture's own right half, unscaled.
  EXPECT_EQ(full.pixel(30, 10), qRgb(0, 0, 255));
}

}  // namespace
