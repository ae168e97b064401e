// The sixteen transition painters, each drawing a red outgoing and a blue
// incoming slide of 150 x 150 points, probed at progress 0, 50 and 100.

#include "SlideshowTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace slideshowtest;

// The place is in points and is multiplied by the scale factor when read; the colour must match
// exactly, alpha included.
struct Probe {
  double x, y;
  QRgb want;
};

// One transition at progress p, on a scale from 0 to 100, with the colours expected there.
struct Frame {
  const char* name;
  Transitions transition;
  double p;
  std::vector<Probe> probes;
};

constexpr QRgb R = kRed, B = kBlue;

// At 0 every painter shows the outgoing slide whole.
std::vector<Probe> whole(QRgb c) {
  // Four corners and the centre. The far corners at 148 stay inside the 150 points at scale 2 as
  // well, where they read pixel 296 of 300.
  return {{1, 1, c}, {148, 1, c}, {1, 148, c}, {148, 148, c}, {75, 75, c}};
}

// 15 bands of 10 points: the first half of each the incoming slide's.
std::vector<Probe> blinds(bool horizontal) {
  std::vector<Probe> probes;
  for (int i = 0; i < 15; ++i) {
    // Both probes keep clear of the edge between the halves. Band 3, for example, covers 30 to 40
    // with its edge at 35: 32 must be blue and 37 red.
    const double in = 10 * i + 2, out = 10 * i + 7;
    probes.push_back(horizontal ? Probe{75, in, B} : Probe{in, 75, B});
    probes.push_back(horizontal ? Probe{75, out, R} : Probe{out, 75, R});
  }
  return probes;
}

std::vector<Frame> frames() {
  std::vector<Frame> all;
  // The order must follow the enum's values, because the loop below turns the index into a
  // Transitions value.
  static const char* const names[] = {"Fade", "CrossFade", "SlideLeft", "SlideRight", "SlideUp", "SlideDown",
                                      "SlidingDoorsHorizontal", "SlidingDoorsVertical", "BlindsHorizontal",
                                      "BlindsVertical", "ScaleIn", "ScaleOut", "WipeLeft", "WipeRight", "WipeDown",
                                      "WipeUp"};
  for (int t = 0; t < 16; ++t) all.push_back({names[t], Transitions(t), 0, whole(R)});
  const auto at50 = [&](const char* name, Transitions t, std::vector<Probe> probes) {
    all.push_back({name, t, 50, std::move(probes)});
  };
  // Half of 150 puts the edge at 75, so probes at 70 and 80 lie 5 points to either side of it.
  at50("SlideLeft", Transitions::SlideLeft, {{70, 75, R}, {80, 75, B}, {148, 75, B}});
  at50("SlideRight", Transitions::SlideRight, {{70, 75, B}, {80, 75, R}});
  at50("SlideUp", Transitions::SlideUp, {{75, 70, R}, {75, 80, B}});
  at50("SlideDown", Transitions::SlideDown, {{75, 70, B}, {75, 80, R}});
  at50("SlidingDoorsHorizontal", Transitions::SlidingDoorsHorizontal, {{30, 75, B}, {75, 75, R}, {120, 75, B}});
  at50("SlidingDoorsVertical", Transitions::SlidingDoorsVertical, {{75, 30, B}, {75, 75, R}, {75, 120, B}});
  at50("BlindsHorizontal", Transitions::BlindsHorizontal, blinds(true));
  at50("BlindsVertical", Transitions::BlindsVertical, blinds(false));
  at50("ScaleIn", Transitions::ScaleIn, {{75, 75, B}, {10, 10, R}, {140, 140, R}});
  // A centred square of half the size spans 37.5 to 112.5, so 40 lies just inside it and 10 and
  // 140 lie outside.
  at50("ScaleOut", Transitions::ScaleOut, {{75, 75, R}, {40, 40, R}, {10, 10, B}, {140, 140, B}});
  // With slides of one colour, a wipe looks the same as a slide in the same direction, hence the
  // same probe places and colours.
  at50("WipeLeft", Transitions::WipeLeft, {{70, 75, R}, {80, 75, B}});
  at50("WipeRight", Transitions::WipeRight, {{70, 75, B}, {80, 75, R}});
  at50("WipeDown", Transitions::WipeDown, {{75, 70, B}, {75, 80, R}});
  at50("WipeUp", Transitions::WipeUp, {{75, 70, R}, {75, 80, B}});
  // The two fades are checked at their end, where only the incoming slide may be left, and have no
  // frame at 50.
  all.push_back({"Fade", Transitions::Fade, 100, whole(B)});
  all.push_back({"CrossFade", Transitions::CrossFade, 100, whole(B)});
  return all;
}

class Painters : public kestova::test::ControlTest, public ::testing::WithParamInterface<std::tuple<Frame, double>> {};

TEST_P(Painters, DrawTheFrame) {
  const auto& [frame, s] = GetParam();
  // The scale is captured by a copy of its own, since a structured binding cannot be captured
  // directly before C++20.
  auto slide = [s = s](uint32_t word) {
    auto pic = fw::Picture::BitmapForCaching(150, 150, s);
    pic->Graphics().DrawingColor(fw::Color::FromWord(word));
    pic->Graphics().FillRectangle(0, 0, 150, 150);
    return pic;
  };
  auto target = fw::Picture::BitmapForCaching(150, 150, s);
  // DrawTransition returns false when it has no painter for the value; reading pixels after that
  // would be pointless, so the test ends here.
  ASSERT_TRUE(KestovaSlideshow::DrawTransition(frame.transition, target->Graphics(), slide(0x00FF0000),
                                               slide(0x000000FF), frame.p));
  const QImage image = target->ToQImage();
  for (const Probe& probe : frame.probes)
    EXPECT_EQ(image.pixel(int(probe.x * s), int(probe.y * s)), probe.want) << probe.x << ", " << probe.y;
}

// Each frame runs at both scale factors, so one list of points covers both.
INSTANTIATE_TEST_SUITE_P(Slideshow, Painters, ::testing::Combine(::testing::ValuesIn(frames()), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           const Frame& f = std::get<0>(info.param);
                           // Gives names such as SlideLeft_p50_at2. The numbers are cut to whole
                           // ones because a test name may not hold a decimal point.
                           return std::string(f.name) + "_p" + std::to_string(int(f.p)) + "_at" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

TEST(PainterTable, AValueOutsideTheSixteenDrawsNothing) {
  auto target = fw::New<fw::Picture>(10, 10);
  auto pic = Solid(10, 10, fw::Color::FromWord(0x00FF0000));
  // 16 and -1 are the nearest values outside 0 to 15, one on each side.
  EXPECT_FALSE(KestovaSlideshow::DrawTransition(Transitions(16), target->Graphics(), pic, pic, 0));
  EXPECT_FALSE(KestovaSlideshow::DrawTransition(Transitions(-1), target->Graphics(), pic, pic, 0));
  // The source is opaque red, so a pixel still fully transparent shows that the target was not
  // touched there.
  EXPECT_EQ(target->ToQImage().pixel(5, 5), 0u);
}

}  // namespace
