// The switch: its flips under the pointer and the space key, the slide's
// offsets under the fake clock, where the knob rests, the painters' pixels
// and the captions' places, rendered at scale 1 and 2.

#include "controls/switch/KestovaSwitch.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using fw::Color;
using Styles = KestovaSwitch::Styles;
using kestova::test::EffectiveScale;

namespace {

// Opens the slide, the geometry and the painters to the tests.
class Probe : public KestovaSwitch {
 public:
  using KestovaSwitch::animOffset;
  using KestovaSwitch::animStep;
  using KestovaSwitch::animTimer;
  using KestovaSwitch::captionPlaces;
  using KestovaSwitch::DrawBG;
  using KestovaSwitch::DrawMask;
  using KestovaSwitch::DrawSwitch;
  using KestovaSwitch::DrawValues;
  using KestovaSwitch::drawValuesOutset;
  using KestovaSwitch::InvertValues;
  using KestovaSwitch::isAnimating;
  using KestovaSwitch::knobPlace;
  using KestovaSwitch::knobSize;
  using KestovaSwitch::outsetGetEnd;
  using KestovaSwitch::outsetGetStart;
  using KestovaSwitch::Repaint;
  using KestovaSwitch::travel;
  // One timer step, as the timer runs it.
  void Step() { animTimer()->Action(); }
};

// Mask pixels: edges of curves are grey, so each side has a margin.
bool Opaque(const QColor& c) { return c.red() < 60; }
bool Clear(const QColor& c) { return c.red() > 200; }

bool Near(const QColor& a, const QColor& b, int tolerance = 1) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor At(const fw::Ref<fw::Picture>& p, int x, int y) { return p->ToQImage().pixelColor(x, y); }

class SwitchTest : public kestova::test::ControlTest {
 protected:
  Probe* Make(int width = 80, int height = 29) {
    auto* s = Add<Probe>(10, 10, width, height);
    s->ValueChange = [this] { ++changes; };
    return s;
  }
  int changes = 0;
};

// ---------------------------------------------------------------------------
// Properties and flips
// ---------------------------------------------------------------------------

TEST_F(SwitchTest, DefaultsAndAPaintBeforeAnyProperty) {
  auto* s = Make();
  Open();
  EXPECT_EQ(s->Style(), Styles::ThreeD);
  EXPECT_FALSE(s->Value());
  EXPECT_FALSE(s->EnableAnimation());
  EXPECT_EQ(s->TextColor(), Color::RGB(255, 255, 255));
  EXPECT_EQ(s->TextSize(), 0);
  EXPECT_TRUE(s->TrueText().isEmpty());
  // Knob on the false side: the left half.
  const auto [kw, kh] = s->knobSize();
  const fw::Point at = s->knobPlace(kw, kh);
  EXPECT_EQ(at.X, 0);
  EXPECT_EQ(at.Y, 0);
  EXPECT_EQ(changes, 0);
}

// Each setter given the value the switch already holds: Value acts on every
// call (ValueChange, a new picture), the others return at once.
struct SameValueCase {
  const char* name;
  std::function<void(KestovaSwitch&)> assignCurrent;
  int changes;
  bool redraws;
};

class SwitchSameValueTest : public SwitchTest, public ::testing::WithParamInterface<SameValueCase> {};

TEST_P(SwitchSameValueTest, ActsAsItsSetterSays) {
  auto* s = Make();
  s->Value(true);
  s->Style(Styles::OvalFlat);
  s->TrueText(QStringLiteral("ON"));
  changes = 0;
  const uint64_t picture = s->PictureStamp(), layout = s->LayoutStamp();
  GetParam().assignCurrent(*s);
  GetParam().assignCurrent(*s);
  EXPECT_EQ(changes, GetParam().changes);
  EXPECT_EQ(s->PictureStamp() != picture, GetParam().redraws);
  EXPECT_EQ(s->LayoutStamp(), layout) << "an unchanged value moves nothing";
  EXPECT_TRUE(s->Value());
  EXPECT_FALSE(s->isAnimating()) << "setting Value from code never slides";
}

INSTANTIATE_TEST_SUITE_P(
    Setters, SwitchSameValueTest,
    ::testing::Values(SameValueCase{"Value", [](KestovaSwitch& s) { s.Value(true); }, 2, true},
                      SameValueCase{"Style", [](KestovaSwitch& s) { s.Style(Styles::OvalFlat); }, 0, false},
                      SameValueCase{"TrueText", [](KestovaSwitch& s) { s.TrueText(QStringLiteral("ON")); }, 0,
                                    false},
                      SameValueCase{"Bold", [](KestovaSwitch& s) { s.Bold(false); }, 0, false},
                      SameValueCase{"SwitchColor", [](KestovaSwitch& s) { s.SwitchColor(s.SwitchColor()); },
                                    0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchTest, AReleaseTogglesOnceAlsoOffTheControl) {
  auto* s = Make();
  Open();
  testinput::Press(s, {5, 5});
  testinput::Release(s, {200, 200});
  EXPECT_TRUE(s->Value());
  EXPECT_EQ(changes, 1);
}

TEST_F(SwitchTest, SpaceTogglesAndOtherKeysAreSwallowed) {
  auto* s = Make();
  Open();
  s->SetFocus();
  EXPECT_TRUE(testinput::Key(s, Qt::Key_A, "a"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(testinput::Key(s, Qt::Key_Space, " "));
  EXPECT_TRUE(s->Value());
  EXPECT_EQ(changes, 1);
}

TEST_F(SwitchTest, TabStillMovesTheFocus) {
  auto* s = Make();
  auto* other = Make();
  s->AllowFocus(true);
  other->AllowFocus(true);
  Open();
  s->SetFocus();
  ASSERT_TRUE(s->HasFocus());
  testinput::Key(s, Qt::Key_Tab, "\t");
  EXPECT_TRUE(other->HasFocus());
  EXPECT_EQ(changes, 0);
}

TEST_F(SwitchTest, TwoClicksWithoutAnimationToggleTwice) {
  auto* s = Make();
  Open();
  testinput::Click(s, {5, 5});
  testinput::Click(s, {5, 5});
  EXPECT_FALSE(s->Value());
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(s->animTimer()) << "no timer without animation";
}

TEST_F(SwitchTest, NothingFlipsWhileTheKnobSlides) {
  auto* s = Make();
  s->EnableAnimation(true);
  Open();
  testinput::Click(s, {5, 5});
  ASSERT_TRUE(s->isAnimating());
  testinput::Click(s, {5, 5});
  testinput::Key(s, Qt::Key_Space, " ");
  EXPECT_TRUE(s->Value());
  EXPECT_EQ(changes, 1);
  Advance(500);
  EXPECT_FALSE(s->isAnimating());
  testinput::Click(s, {5, 5});
  EXPECT_FALSE(s->Value());
  EXPECT_EQ(changes, 2);
}

TEST_F(SwitchTest, DarkenAndLightenAreOpaqueAndClamped) {
  EXPECT_EQ(KestovaSwitch::Lighten(Color::RGB(10, 20, 30, 128), 5), Color::RGB(15, 25, 35));
  EXPECT_EQ(KestovaSwitch::Darken(Color::RGB(10, 20, 30, 128), 0), Color::RGB(10, 20, 30));
  EXPECT_EQ(KestovaSwitch::Darken(Color::RGB(10, 200, 30), 30), Color::RGB(0, 170, 0));
  EXPECT_EQ(KestovaSwitch::Lighten(Color::RGB(240, 0, 0), 30), Color::RGB(255, 30, 30));
}

// ---------------------------------------------------------------------------
// Slide
// ---------------------------------------------------------------------------

struct SlideCase {
  const char* name;
  Styles style;
  bool to;                       // the value the flip gives
  std::vector<int64_t> offsets;  // after each step but the last, which ends it
  int steps;                     // steps until the slide ends
};

class SwitchSlideTest : public SwitchTest, public ::testing::WithParamInterface<SlideCase> {};

// An 80 x 40 switch at scale 1: travel 80, knob 40.
TEST_P(SwitchSlideTest, OffsetsUnderTheTimer) {
  const SlideCase& c = GetParam();
  EffectiveScale scale(1);
  auto* s = Make(80, 40);
  s->Style(c.style);
  s->EnableAnimation(true);
  if (!c.to) s->Value(true);
  Open();
  EXPECT_EQ(s->travel().max, 80);
  EXPECT_EQ(s->travel().size, 40);
  testinput::Click(s, {5, 5});
  ASSERT_TRUE(s->isAnimating());
  std::vector<int64_t> seen;
  int steps = 0;
  while (s->isAnimating() && steps < 100) {
    Advance(s->animTimer()->Period());
    ++steps;
    if (s->isAnimating()) seen.push_back(s->animOffset());
  }
  EXPECT_EQ(seen, c.offsets);
  EXPECT_EQ(steps, c.steps);
  EXPECT_EQ(s->animOffset(), 0);
  EXPECT_EQ(s->animTimer()->RunMode(), fw::Timer::RunModes::Off);
  EXPECT_FALSE(s->animTimer()->Action.IsImplemented());
}

INSTANTIATE_TEST_SUITE_P(
    Slides, SwitchSlideTest,
    ::testing::Values(SlideCase{"ThreeDToTrue", Styles::ThreeD, true, {16, 32}, 3},  // 48 ends it
                      SlideCase{"ThreeDToFalse", Styles::ThreeD, false, {34, 18, 2}, 4},  // -14 ends it
                      SlideCase{"DarkToTrue", Styles::Dark, true, {37, 29, 21, 13, 5}, 6},  // -3 ends it
                      SlideCase{"DarkToFalse", Styles::Dark, false, {8, 16, 24, 32}, 5}),  // 40 ends it
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchTest, SlideStartsFromTheFarSide) {
  EffectiveScale scale(1);
  auto* s = Make(80, 40);
  s->EnableAnimation(true);
  s->Value(true);
  Open();
  testinput::Click(s, {5, 5});
  EXPECT_EQ(s->animOffset(), 50);  // 80 - 10 - 40 / 2
  EXPECT_EQ(s->animStep(), -8);
  // Drawn one pixel past the offset.
  EXPECT_EQ(s->knobPlace(40, 40).X, 51);
}

struct PeriodCase {
  double scale;
  int period;
  int64_t step;
};
class SwitchPeriodTest : public SwitchTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(SwitchPeriodTest, PeriodAndStepFollowTheScale) {
  EffectiveScale scale(GetParam().scale);
  auto* s = Make(80, 40);
  s->EnableAnimation(true);
  Open();
  testinput::Click(s, {5, 5});
  ASSERT_TRUE(s->animTimer());
  EXPECT_EQ(s->animTimer()->Period(), GetParam().period);
  EXPECT_EQ(s->animStep(), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Scales, SwitchPeriodTest,
                         ::testing::Values(PeriodCase{1, 25, 8}, PeriodCase{2, 12, 4}, PeriodCase{3, 8, 3},
                                           PeriodCase{1.5, 16, 6}));

// A slide whose Value is set back from code meanwhile would wait for an end
// test that can no longer hold; it still ends, timer stopped and detached.
TEST_F(SwitchTest, ASlideEndsWhenCodeChangesValueOrStyle) {
  EffectiveScale scale(1);
  auto* s = Make(80, 40);
  s->EnableAnimation(true);
  Open();
  testinput::Click(s, {5, 5});  // to true: the offset grows
  s->Value(false);              // now it waits for offset <= 0
  Advance(2000);
  EXPECT_FALSE(s->isAnimating());
  EXPECT_EQ(s->animTimer()->RunMode(), fw::Timer::RunModes::Off);

  testinput::Click(s, {5, 5});
  ASSERT_TRUE(s->isAnimating());
  s->Style(Styles::Outset);
  Advance(2000);
  EXPECT_FALSE(s->isAnimating());
}

TEST_F(SwitchTest, DestroyingASlidingSwitchStopsItsTimer) {
  auto* s = Make(80, 40);
  s->EnableAnimation(true);
  Open();
  testinput::Click(s, {5, 5});
  fw::Ref<fw::Timer> timer = s->animTimer();
  delete s;
  EXPECT_EQ(timer->RunMode(), fw::Timer::RunModes::Off);
  EXPECT_FALSE(timer->Action.IsImplemented());
  Advance(200);
}

// ---------------------------------------------------------------------------
// Knob places
// ---------------------------------------------------------------------------

struct PlaceCase {
  const char* name;
  Styles style;
  int width, height;
  double scale;
  bool value, invert;
  int kw, kh;
  double x, y;
};
class SwitchPlaceTest : public SwitchTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SwitchPlaceTest, KnobRests) {
  const PlaceCase& c = GetParam();
  EffectiveScale scale(c.scale);
  auto* s = Make(c.width, c.height);
  s->Style(c.style);
  s->Value(c.value);
  s->InvertValues(c.invert);
  const auto size = s->knobSize();
  EXPECT_EQ(size.first, c.kw);
  EXPECT_EQ(size.second, c.kh);
  const fw::Point at = s->knobPlace(c.kw, c.kh);
  EXPECT_EQ(at.X, c.x);
  EXPECT_EQ(at.Y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SwitchPlaceTest,
    ::testing::Values(PlaceCase{"ThreeDTrue", Styles::ThreeD, 60, 20, 2, true, false, 60, 40, 60, 0},
                      PlaceCase{"ThreeDFalse", Styles::ThreeD, 60, 20, 2, false, false, 60, 40, 0, 0},
                      PlaceCase{"ThreeDInvertedTrue", Styles::ThreeD, 60, 20, 2, true, true, 60, 40, 0, 0},
                      PlaceCase{"ThreeDInvertedFalse", Styles::ThreeD, 60, 20, 2, false, true, 60, 40, 60, 0},
                      PlaceCase{"DarkTrue", Styles::Dark, 60, 20, 2, true, false, 60, 40, 0, 0},
                      PlaceCase{"DarkFalse", Styles::Dark, 60, 20, 2, false, false, 60, 40, 60, 0},
                      PlaceCase{"VerticalFlatTrue", Styles::Flat, 20, 60, 1, true, false, 20, 30, 0, 30},
                      PlaceCase{"VerticalFlatFalse", Styles::Flat, 20, 60, 1, false, false, 20, 30, 0, 0},
                      PlaceCase{"SquareIsHorizontal", Styles::Oval3D, 40, 40, 1, true, false, 20, 40, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchTest, OutsetKnobRestsAtTheTrackEnds) {
  EffectiveScale scale(2);
  auto* s = Make(80, 29);
  s->Style(Styles::Outset);
  s->TrueText("ON");
  s->FalseText("OFF");
  const int64_t start = s->outsetGetStart(), end = s->outsetGetEnd();
  const auto [kw, kh] = s->knobSize();
  EXPECT_EQ(kw, 29);  // a square of half the short side (58)
  s->Value(true);
  EXPECT_EQ(s->knobPlace(kw, kh).X, start);
  s->Value(false);
  EXPECT_EQ(s->knobPlace(kw, kh).X, end - kw);
  EXPECT_EQ(s->travel().min, start);
  EXPECT_EQ(s->travel().max, end - start);
  // Sliding, the knob stands at start + offset (no extra pixel here).
  s->EnableAnimation(true);
  Open();
  testinput::Click(s, {5, 5});
  ASSERT_TRUE(s->isAnimating());
  EXPECT_EQ(s->knobPlace(kw, kh).X, start + s->animOffset());
}

TEST_F(SwitchTest, OutsetKnobIsASquareOfHalfTheShortSide) {
  EffectiveScale scale(1);
  auto* s = Make(20, 60);
  s->Style(Styles::Outset);
  EXPECT_EQ(s->knobSize(), (std::pair<int, int>{10, 10}));
  EXPECT_EQ(s->knobPlace(10, 10).X, 5);
  EXPECT_EQ(s->knobPlace(10, 10).Y, s->outsetGetEnd() - 10);
}

// Captions wider than the switch: the track shrinks to nothing, never below.
TEST_F(SwitchTest, OutsetTrackNeverGoesNegative) {
  EffectiveScale scale(1);
  auto* s = Make(40, 20);
  s->Style(Styles::Outset);
  s->TrueText("A long caption");
  s->FalseText("and another one");
  EXPECT_EQ(s->outsetGetEnd(), s->outsetGetStart());
  EXPECT_EQ(s->travel().max, 0);
}

// With TextSize 0 the captions are drawn at 12 x scale; the track's ends
// are measured at that size too, so the track starts past the first caption.
TEST_F(SwitchTest, OutsetMeasuresAtTheDrawnSizeWhenTextSizeIs0) {
  EffectiveScale scale(2);
  auto* s = Make(120, 29);
  s->Style(Styles::Outset);
  s->TrueText("ON");
  s->FalseText("OFF");
  const auto at = s->captionPlaces(true);
  EXPECT_EQ(s->outsetGetStart(), at.w1 + 1);
  EXPECT_EQ(s->outsetGetEnd(), 240 - (at.w2 + 1));
}

// The Outset ends measure at TextSize x scale unrounded (19.5 at 1.5) while
// the captions are drawn at its truncation (19).
TEST_F(SwitchTest, OutsetMeasuresAtTheExactSize) {
  EffectiveScale scale(1.5);
  auto* s = Make(120, 29);
  s->Style(Styles::Outset);
  s->TrueText("ON");
  s->TextSize(13);
  auto scratch = fw::New<fw::Picture>(1, 1);
  fw::Graphics& g = scratch->Graphics();
  g.FontSize(19.5);
  EXPECT_EQ(s->outsetGetStart(), fw::TruncToInt64(g.TextWidth("ON") + 1) + 1);
  g.FontSize(19);
  EXPECT_EQ(s->captionPlaces(true).w1, fw::TruncToInt64(g.TextWidth("ON") + 1));
}

// ---------------------------------------------------------------------------
// Pixels of the painters
// ---------------------------------------------------------------------------

TEST_F(SwitchTest, DrawGradientLines) {
  auto p = fw::New<fw::Picture>(10, 3);
  fw::Graphics& g = p->Graphics();
  KestovaSwitch::DrawGradient(g, Color::RGB(51, 176, 245), Color::RGB(11, 136, 205), true);
  EXPECT_EQ(g.DrawingColor(), Color::RGB(11, 136, 205));
  const QImage image = p->ToQImage();
  EXPECT_EQ(image.pixelColor(5, 0), QColor(11, 136, 205));
  EXPECT_EQ(image.pixelColor(5, 1), QColor(24, 149, 218));
  EXPECT_EQ(image.pixelColor(5, 2), QColor(37, 162, 231));
}

class SwitchScaleTest : public SwitchTest, public ::testing::WithParamInterface<double> {};

// ThreeD, Value true: the track's gradient runs from 11,136,205 at the top
// to 51,176,245 at the bottom; the corners are cut by the mask.
TEST_P(SwitchScaleTest, ThreeDTrackAndCorners) {
  const double sc = GetParam();
  auto* s = Make(80, 29);
  s->Value(true);
  Open();
  EffectiveScale scale(sc);  // whatever scale the program runs under
  const QImage image = s->grab().toImage();
  const int W = int(fw::TruncToInt64(80 * sc)), H = int(fw::TruncToInt64(29 * sc));
  ASSERT_EQ(image.width(), W);
  // Inside the left half, clear of the outlines and captions: row y has
  // base lightened/darkened by 20 mixed by y / H.
  const int y = H / 2;
  const double t = double(y) / H;
  const QColor expected(int(11 * (1 - t) + 51 * t), int(136 * (1 - t) + 176 * t), int(205 * (1 - t) + 245 * t));
  EXPECT_TRUE(Near(image.pixelColor(4, y), expected, 1)) << image.pixelColor(4, y).name().toStdString();
  // The corner pixel is cut by the arc of 5: the window's white shows
  // through most of it (the track's red is at most 136 there).
  EXPECT_GT(image.pixelColor(0, 0).red(), 180);
  // The knob covers the right half from W / 2: the system fill colour
  // lightened and darkened by 30, mixed by the row.
  const Color fill = Color::FillColor();
  const auto knob = [&](int light, int dark) { return int(light * (1 - t) + dark * t); };
  const QColor knobRow(knob(std::min(fill.Red() + 30, 255), fill.Red() - 30),
                       knob(std::min(fill.Green() + 30, 255), fill.Green() - 30),
                       knob(std::min(fill.Blue() + 30, 255), fill.Blue() - 30));
  EXPECT_TRUE(Near(image.pixelColor(W * 3 / 4, y), knobRow, 1));
  EXPECT_TRUE(Near(image.pixelColor(W / 2 + 2, y), knobRow, 1));
  EXPECT_TRUE(Near(image.pixelColor(W / 2 - 2, y), expected, 1)) << "the track up to the knob";
}

TEST_P(SwitchScaleTest, OvalMaskIsAPillAndASquareOneACircle) {
  EffectiveScale scale(GetParam());
  auto* s = Make(80, 29);
  s->Style(Styles::Oval3D);
  auto m = s->DrawMask(Styles::Oval3D);
  const int W = m->Width(), H = m->Height();
  EXPECT_TRUE(Opaque(At(m, W / 2, 0))) << "the straight side is opaque";
  EXPECT_TRUE(Opaque(At(m, 1, H / 2))) << "the end's middle is opaque";
  EXPECT_TRUE(Clear(At(m, 1, 1))) << "outside the half circle";
  EXPECT_TRUE(Clear(At(m, H / 6, H / 6 - 2 * int(GetParam()))));
  s->Width(20);
  s->Height(20);
  auto c = s->DrawMask(Styles::Oval3D);
  const int D = c->Width();
  EXPECT_TRUE(Opaque(At(c, D / 2, D / 2)));
  EXPECT_TRUE(Opaque(At(c, D / 2, 1)));
  EXPECT_TRUE(Clear(At(c, 1, 1)));
  EXPECT_TRUE(Clear(At(c, D - 2, D - 2)));
}

TEST_P(SwitchScaleTest, ThreeDMaskCutsOnlyTheCorners) {
  EffectiveScale scale(GetParam());
  auto* s = Make(80, 29);
  auto m = s->DrawMask(Styles::ThreeD);
  const int W = m->Width(), H = m->Height();
  // Arcs stay 5 pixels at every scale.
  EXPECT_TRUE(Clear(At(m, 0, 0)));
  EXPECT_TRUE(Clear(At(m, W - 1, H - 1)));
  EXPECT_TRUE(Opaque(At(m, 3, 3)));
  EXPECT_EQ(At(m, 0, H / 2), QColor(0, 0, 0));
  auto flat = s->DrawMask(Styles::Flat);
  EXPECT_EQ(At(flat, 0, 0), QColor(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, SwitchScaleTest, ::testing::Values(1.0, 2.0));

TEST_F(SwitchTest, DarkKnobRowsAndOutlines) {
  EffectiveScale scale(2);
  auto* s = Make(60, 20);
  auto k = s->DrawSwitch(Styles::Dark);
  ASSERT_EQ(k->Width(), 60);
  ASSERT_EQ(k->Height(), 40);
  const QImage image = k->ToQImage();
  // Gradient from 100,214,251 (row 0) to 40,154,191 (row 40): row 20 is the base.
  EXPECT_TRUE(Near(image.pixelColor(30, 20), QColor(70, 184, 221)));
  EXPECT_TRUE(Near(image.pixelColor(30, 10), QColor(85, 199, 236)));
  // The inner light outline runs along row 1, the outer dark one along row 0.
  EXPECT_TRUE(Near(image.pixelColor(30, 1), QColor(133, 221, 250), 3));
  EXPECT_TRUE(Near(image.pixelColor(30, 0), QColor(20, 107, 145), 3));
  // Its mask rounds the corners.
  EXPECT_LT(image.pixelColor(0, 0).alpha(), 64);
  EXPECT_EQ(image.pixelColor(30, 20).alpha(), 255);
}

TEST_F(SwitchTest, DarkBackgroundHatch) {
  EffectiveScale scale(1);
  auto* s = Make(60, 20);
  s->Style(Styles::Dark);
  const QImage image = s->DrawBG(Styles::Dark)->ToQImage();
  // Along the middle row the hatch lightens the dark fill faintly, in a
  // pattern that repeats every 3 pixels.
  int lighter = 0, repeats = 0;
  for (int x = 3; x < 54; ++x) {
    const QColor c = image.pixelColor(x, 10);
    EXPECT_GE(c.red(), 42);
    EXPECT_LE(c.red(), 48);
    if (c.red() > 42) ++lighter;
    if (c == image.pixelColor(x + 3, 10)) ++repeats;
  }
  EXPECT_GT(lighter, 0);
  EXPECT_GE(repeats, 51 - 3);
}

TEST_F(SwitchTest, FlatFalseBackground) {
  EffectiveScale scale(1);
  auto* s = Make(60, 20);
  const QImage image = s->DrawBG(Styles::Flat)->ToQImage();
  EXPECT_EQ(image.pixelColor(10, 10), QColor(200, 200, 200));
  EXPECT_EQ(image.pixelColor(10, 19), QColor(136, 136, 136)) << "dark outline over the light one";
}

// ---------------------------------------------------------------------------
// Captions
// ---------------------------------------------------------------------------

// The columns where the caption mask holds glyphs, in a horizontal range.
std::pair<int, int> GlyphColumns(const QImage& mask, int from, int to) {
  int first = -1, last = -1;
  for (int x = from; x < to; ++x)
    for (int y = 0; y < mask.height(); ++y)
      if (mask.pixelColor(x, y).red() < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST_F(SwitchTest, CaptionsAreCentredInTheirHalves) {
  EffectiveScale scale(2);
  auto* s = Make(80, 29);
  s->TrueText("ON");
  s->FalseText("OFF");
  s->TextSize(10);
  const auto at = s->captionPlaces(false);
  // Boxes of measured width centred at W / 4 and 3W / 4 (W = 160).
  EXPECT_EQ(at.x1, fw::TruncToInt64(40 - at.w1 / 2));
  EXPECT_EQ(at.x2, fw::TruncToInt64(120 - at.w2 / 2));
  EXPECT_EQ(at.y1, at.y2);
  auto p = s->DrawValues(Color::RGB(0, 0, 0));
  const QImage mask = p->Mask(true)->ToQImage();
  const auto [l1, r1] = GlyphColumns(mask, 0, 80);
  const auto [l2, r2] = GlyphColumns(mask, 80, 160);
  EXPECT_GE(l1, at.x1);
  EXPECT_LE(r1, at.x1 + at.w1);
  EXPECT_GE(l2, at.x2);
  EXPECT_LE(r2, at.x2 + at.w2);
  // InvertValues swaps them.
  s->InvertValues(true);
  const auto swapped = s->captionPlaces(false);
  EXPECT_EQ(swapped.w1, at.w2);
  EXPECT_EQ(swapped.x1, fw::TruncToInt64(40 - at.w2 / 2));
}

TEST_F(SwitchTest, OutsetCaptionsStandFlushWithTheEnds) {
  EffectiveScale scale(2);
  auto* s = Make(80, 29);
  s->Style(Styles::Outset);
  s->TrueText("ON");
  s->FalseText("OFF");
  s->TextSize(10);
  const auto at = s->captionPlaces(true);
  EXPECT_EQ(at.x1, 0);
  EXPECT_EQ(at.x2, 160 - at.w2);
  // One free column between each caption box and the track.
  EXPECT_EQ(s->outsetGetStart(), at.w1 + 1);
  EXPECT_EQ(s->outsetGetEnd(), 160 - at.w2 - 1);
  // The mask shows the glyphs and the track, nothing between.
  const QImage m = s->DrawMask(Styles::Outset)->ToQImage();
  EXPECT_EQ(m.pixelColor(80, 29), QColor(0, 0, 0));
  EXPECT_EQ(m.pixelColor(80, 5), QColor(255, 255, 255));
  const auto [l1, r1] = GlyphColumns(m.copy(0, 0, int(at.w1), 58), 0, int(at.w1));
  EXPECT_GE(l1, 0);
  EXPECT_LE(r1, int(at.w1));
}

TEST_F(SwitchTest, CustomColoursGiveTheCaptionsTextColor) {
  EffectiveScale scale(1);
  auto* s = Make(80, 29);
  s->TrueText("ON");
  s->UseCustomColors(true);
  s->TextColor(Color::RGB(10, 200, 30));
  auto p = s->DrawValues(Color::RGB(0, 0, 0));
  // Wherever a glyph shows fully, it is TextColor, not the colour passed.
  const QImage image = p->ToQImage();
  int solid = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).alpha() == 255) {
        ++solid;
        EXPECT_EQ(image.pixelColor(x, y), QColor(10, 200, 30));
      }
  EXPECT_GT(solid, 0);
}

}  // namespace
