// The radial gauge: the value clamp, names, the sweep and caption, the
// sector's geometry, the gradients, the text colour, the buffer at the scale
// factor and the pixels of the looks that carry numbers worth checking.

#include "controls/radialprogress/KestovaRadialProgress.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using fw::Color;
using Styles = KestovaRadialProgress::Styles;

QColor Q(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// The colour plane of a picture at a pixel (its mask not applied).
QColor ColourAt(const fw::Ref<fw::Picture>& p, int x, int y) { return Q(p->RGBSurface()->Pixel(x, y)); }
// The mask's grey at a pixel: 0 opaque, 255 transparent.
int MaskAt(const fw::Ref<fw::Picture>& p, int x, int y) { return p->Mask()->RGBSurface()->Pixel(x, y).Red(); }
// Within a step or two of antialiasing.
::testing::AssertionResult Near(QColor a, QColor b, int tolerance = 2) {
  if (std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
      std::abs(a.blue() - b.blue()) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.name().toStdString() << " is not near " << b.name().toStdString();
}
int AlphaAt(const fw::Ref<fw::Picture>& p, int x, int y) { return p->ToQImage().pixelColor(x, y).alpha(); }

class RadialTest : public kestova::test::ControlTest {
 protected:
  KestovaRadialProgress* Make(int w = 100, int h = 100) { return Add<KestovaRadialProgress>(10, 10, w, h); }
};

// ---- Properties -------------------------------------------------------------------

struct ClampCase {
  int64_t minimum, maximum, value, expected;
};
class ClampTest : public RadialTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, ValueLandsInTheRangeUpperBoundLast) {
  const ClampCase c = GetParam();
  auto* gauge = Make();
  gauge->Minimum(c.minimum);
  gauge->Maximum(c.maximum);
  gauge->Value(c.value);
  EXPECT_EQ(gauge->Value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampTest,
                         ::testing::Values(ClampCase{0, 100, 150, 100}, ClampCase{0, 100, -5, 0},
                                           ClampCase{0, 100, 40, 40},
                                           // An inverted range keeps the upper bound.
                                           ClampCase{50, 10, 30, 10}, ClampCase{50, 10, 70, 10},
                                           ClampCase{50, 10, 0, 10}));

TEST_F(RadialTest, NarrowingTheRangeLeavesTheValue) {
  auto* gauge = Make();
  gauge->Value(60);
  gauge->Maximum(40);
  EXPECT_EQ(gauge->Value(), 60);
  gauge->Minimum(80);
  EXPECT_EQ(gauge->Value(), 60);
}

TEST_F(RadialTest, StyleNames) {
  KestovaRadialProgress gauge;
  const char* names[] = {"Graphite", "Simple",   "EarthTonesGround", "EarthTonesSky", "Chrome",
                         "HighTech", "Ring",     "SegmentedRing",    "DarkGlow"};
  ASSERT_EQ(gauge.StyleCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(gauge.StyleName(i), QString::fromLatin1(names[i])) << i;
  EXPECT_EQ(gauge.StyleName(9), QString());
  EXPECT_EQ(gauge.StyleName(-1), QString());
}

// ---- Sweep and caption ---------------------------------------------------------------

struct SweepCase {
  int64_t minimum, maximum, value;
  int64_t narrowTo;  // a range end set after the value (0: none; >0 Maximum, <0 Minimum)
  int64_t sweep;
  const char* caption;
};
class SweepTest : public RadialTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, FromMinimumInWholeDegrees) {
  const SweepCase c = GetParam();
  auto* gauge = Make();
  gauge->Minimum(c.minimum);
  gauge->Maximum(c.maximum);
  gauge->Value(c.value);
  if (c.narrowTo > 0) gauge->Maximum(c.narrowTo);
  if (c.narrowTo < 0) gauge->Minimum(-c.narrowTo);
  EXPECT_EQ(gauge->Sweep(), c.sweep);
  EXPECT_EQ(gauge->Caption(), QString::fromLatin1(c.caption));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweepTest,
    ::testing::Values(
        // 1/3 x 100 x 3.6 is 119.99...: truncated, not rounded.
        SweepCase{0, 3, 1, 0, 119, "1%"}, SweepCase{0, 3, 2, 0, 239, "2%"},
        SweepCase{0, 100, 25, 0, 90, "25%"}, SweepCase{50, 150, 100, 0, 180, "100%"},
        SweepCase{0, 100, 0, 0, 0, "0%"}, SweepCase{0, 100, 100, 0, 360, "100%"},
        // The caption is the value, not its share.
        SweepCase{0, 200, 50, 0, 90, "50%"},
        // An empty range has no sector.
        SweepCase{5, 5, 5, 0, -1, "5%"}, SweepCase{0, 100, 0, 1, 0, "0%"},
        // A value left far above a narrowed range is one full disc, not many.
        SweepCase{0, 1000000, 1000000, 1, 360, "1000000%"},
        // A value left below a raised minimum has none.
        SweepCase{0, 100, 10, -50, -1, "10%"}));

TEST_F(RadialTest, ValueCaptionReplacesTheNumber) {
  auto* gauge = Make();
  gauge->ValueCaption("Working...");
  EXPECT_EQ(gauge->Caption(), "Working...");
  gauge->ValueCaption("");
  EXPECT_EQ(gauge->Caption(), "25%");
}

// ---- Value sector ---------------------------------------------------------------------

TEST_F(RadialTest, SectorPenAndRadius) {
  struct Case { int64_t n, pen, radius; };
  for (const Case c : {Case{100, 2, 49}, Case{400, 10, 195}, Case{60, 2, 29}}) {
    const auto s = KestovaRadialProgress::SectorFor(c.n);
    EXPECT_EQ(s.pen, c.pen) << c.n;
    EXPECT_EQ(s.radius, c.radius) << c.n;
  }
}

TEST_F(RadialTest, QuarterSectorFromTwelveToThreeAboutItsCentre) {
  KestovaRadialProgress gauge;  // 0-100 at 25
  const auto v = gauge.DrawValue(Color::RGB(10, 20, 30), 400, false);
  ASSERT_TRUE(v);
  EXPECT_EQ(ColourAt(v, 300, 300), QColor(10, 20, 30));  // the colour is everywhere
  EXPECT_EQ(MaskAt(v, 300, 100), 0);    // inside the quarter
  EXPECT_EQ(MaskAt(v, 100, 100), 255);  // before twelve o'clock
  EXPECT_EQ(MaskAt(v, 300, 300), 255);  // after three o'clock
  // The centre is (195, 195), not (200, 200): the radius ends at x 390 + pen.
  EXPECT_EQ(MaskAt(v, 380, 190), 0);
  EXPECT_EQ(MaskAt(v, 399, 150), 255);
}

TEST_F(RadialTest, EmptyRangeDrawsNoSector) {
  KestovaRadialProgress gauge;
  gauge.Maximum(0);  // 0-0
  const auto v = gauge.DrawValue(Color::RGB(10, 20, 30), 100, false);
  for (int y = 0; y < 100; y += 3)
    for (int x = 0; x < 100; x += 3) ASSERT_EQ(MaskAt(v, x, y), 255) << x << "," << y;
}

TEST_F(RadialTest, ShadedSectorRunsFromDarkenedToLightened) {
  KestovaRadialProgress gauge;
  const auto v = gauge.DrawValue(Color::RGB(100, 150, 200), 100, true);
  EXPECT_EQ(ColourAt(v, 50, 0), QColor(60, 110, 160));
  // Row 99 of 100: 60 x 1/100 + 140 x 99/100.
  EXPECT_EQ(ColourAt(v, 50, 99), QColor(139, 189, 239));
}

TEST_F(RadialTest, LinearGradientRows) {
  const auto p = fw::New<fw::Picture>(4, 10, 32);
  KestovaRadialProgress::DrawGradient(p->Graphics(), Color::RGB(0, 0, 0), Color::RGB(100, 100, 100), true);
  EXPECT_EQ(ColourAt(p, 1, 0), QColor(100, 100, 100));
  EXPECT_EQ(ColourAt(p, 1, 5), QColor(50, 50, 50));
  EXPECT_EQ(ColourAt(p, 1, 9), QColor(10, 10, 10));
}

TEST_F(RadialTest, OvalGradientIsBrighterInTheMiddleThanEitherColour) {
  const auto p = fw::New<fw::Picture>(100, 100, 32);
  KestovaRadialProgress::DrawOvalGradient(p->Graphics(), Color::RGB(160, 160, 160), Color::RGB(120, 120, 120), 0, 0);
  EXPECT_EQ(ColourAt(p, 0, 0).red(), 120);                // the fill
  EXPECT_NEAR(ColourAt(p, 50, 25).red(), 170, 1);         // oval 25: 120 x 0.75 + 160 x 0.5
  EXPECT_NEAR(ColourAt(p, 49, 49).red(), 218, 3);         // towards 120 x 0.5 + 160
}

TEST_F(RadialTest, DarkGlowRingColourAtTheHole) {
  // The dark glow's ring at side 300: 165 at the rim, oval 50 at the hole.
  const auto p = fw::New<fw::Picture>(300, 300, 32);
  KestovaRadialProgress::DrawOvalGradient(p->Graphics(), KestovaRadialProgress::Lighten(Color::RGB(165, 165, 165), 80),
                                          Color::RGB(165, 165, 165), 0, 0);
  EXPECT_EQ(ColourAt(p, 150, 50), QColor(219, 219, 219));
  EXPECT_EQ(ColourAt(p, 150, 0), QColor(165, 165, 165));
}

TEST_F(RadialTest, DarkenAndLightenHoldChannels) {
  EXPECT_EQ(KestovaRadialProgress::Darken(Color::RGB(30, 100, 200), 40), Color::RGB(0, 60, 160));
  EXPECT_EQ(KestovaRadialProgress::Lighten(Color::RGB(30, 100, 230, 40), 40), Color::RGB(70, 140, 255));
}

// ---- Text colour ------------------------------------------------------------------------

// Sets a dark or light palette for its lifetime.
class PaletteScope {
 public:
  explicit PaletteScope(bool dark) : saved_(QGuiApplication::palette()) {
    QPalette p = saved_;
    p.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
    p.setColor(QPalette::WindowText, dark ? QColor(230, 230, 230) : QColor(10, 10, 10));
    QGuiApplication::setPalette(p);
  }
  ~PaletteScope() { QGuiApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

class TextColourTest : public RadialTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TextColourTest, PerStyleAndAppearance) {
  const auto [style, dark] = GetParam();
  PaletteScope palette(dark);
  KestovaRadialProgress gauge;
  gauge.Style(style);
  const Color white = Color::RGB(255, 255, 255), black = Color::RGB(0, 0, 0);
  Color expected = black;
  switch (style) {
    case 0: case 8: expected = white; break;
    case 1: expected = Color::RGB(150, 150, 150); break;
    case 2: case 3: case 5: expected = black; break;
    case 4: case 6: case 7: expected = dark ? white : black; break;
    default: expected = Color::TextColor(); break;
  }
  EXPECT_EQ(gauge.TextColorForStyle(), expected);
  gauge.UseCustomColors(true);
  gauge.TextColor(Color::RGB(1, 2, 3));
  EXPECT_EQ(gauge.TextColorForStyle(), Color::RGB(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Styles, TextColourTest, ::testing::Combine(::testing::Range(0, 10), ::testing::Bool()));

// ---- Buffer, repaint and looks, at scale factors 1 and 2 -------------------------------------

class ScaledTest : public RadialTest, public ::testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    RadialTest::SetUp();
    scale_.emplace(GetParam());
  }
  void TearDown() override {
    scale_.reset();
    RadialTest::TearDown();
  }
  std::optional<kestova::test::EffectiveScale> scale_;
};

class RenderTest : public RadialTest, public ::testing::WithParamInterface<double> {};

TEST_P(RenderTest, BufferAtTheScaleWithTheFaceCentredAndClearAround) {
  auto* gauge = Make(200, 100);
  gauge->Style(Styles::Simple);
  Open();
  const QImage img = Render(gauge, GetParam());
  // The scale the paint ran at (the program's own factor included).
  const double s = img.devicePixelRatio();
  ASSERT_EQ(img.width(), int(200 * s));
  const auto buffer = gauge->Buffer();
  ASSERT_TRUE(buffer);
  EXPECT_EQ(buffer->Width(), int(200 * s));
  EXPECT_EQ(buffer->Height(), int(100 * s));
  // The square face of side 100 s sits from x 50 s to 150 s.
  EXPECT_EQ(AlphaAt(buffer, int(45 * s), int(50 * s)), 0);
  EXPECT_EQ(AlphaAt(buffer, int(155 * s), int(50 * s)), 0);
  EXPECT_EQ(AlphaAt(buffer, int(55 * s), int(50 * s)), 255);
  EXPECT_EQ(AlphaAt(buffer, int(52 * s), int(2 * s)), 0);  // outside the disc, in its square
  // Left of the value's quarter: the white disc; in it: the grey sector.
  EXPECT_EQ(img.pixelColor(int(80 * s), int(30 * s)), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(int(120 * s), int(30 * s)), QColor(200, 200, 200));
}

TEST_P(RenderTest, BufferKeptUntilTheScaleChanges) {
  auto* gauge = Make(100, 100);
  Open();
  Render(gauge, GetParam());
  const fw::Ref<fw::Picture> first = gauge->Buffer();
  ASSERT_TRUE(first);
  Render(gauge, GetParam());
  EXPECT_EQ(gauge->Buffer(), first);
  const QImage other = Render(gauge, GetParam() == 1.0 ? 2.0 : 1.0);
  EXPECT_NE(gauge->Buffer(), first);
  EXPECT_EQ(gauge->Buffer()->Width(), int(100 * other.devicePixelRatio()));
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderTest, ::testing::Values(1.0, 2.0));

TEST_P(ScaledTest, SettersRepaintAtOnce) {
  const double s = GetParam();
  auto* gauge = Make(100, 100);
  gauge->Style(Styles::Simple);
  Open();
  const auto buffer = gauge->Buffer();
  ASSERT_TRUE(buffer);
  // Lower left quadrant: white disc at 25, sector at 80.
  EXPECT_EQ(ColourAt(buffer, int(30 * s), int(70 * s)), QColor(255, 255, 255));
  gauge->Value(80);
  EXPECT_EQ(ColourAt(gauge->Buffer(), int(30 * s), int(70 * s)), QColor(200, 200, 200));
}

TEST_P(ScaledTest, RepaintLeavesNothingOfTheLastPaint) {
  auto* changed = Make(120, 100);
  changed->Style(Styles::DarkGlow);
  changed->Value(90);
  changed->ShowText(true);
  auto* fresh = Add<KestovaRadialProgress>(300, 10, 120, 100);
  Open();
  changed->Style(Styles::Simple);
  changed->Value(10);
  changed->ShowText(false);
  fresh->Style(Styles::Simple);
  fresh->Value(10);
  const QImage a = changed->Buffer()->ToQImage(), b = fresh->Buffer()->ToQImage();
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_P(ScaledTest, TextAloneWhenTheStyleHasNoLook) {
  const double s = GetParam();
  auto* gauge = Make(100, 100);
  gauge->Style(9);
  gauge->ShowText(true);
  gauge->UseCustomColors(true);
  gauge->TextColor(Color::RGB(255, 0, 0));
  Open();
  const auto buffer = gauge->Buffer();
  const QImage img = buffer->ToQImage();
  int red = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() == 255 && c.red() == 255 && c.green() == 0) ++red;
    }
  EXPECT_GT(red, 0);
  EXPECT_EQ(AlphaAt(buffer, 1, 1), 0);
  EXPECT_EQ(AlphaAt(buffer, int(50 * s), int(5 * s)), 0);
}

TEST_P(ScaledTest, NoTextWhereEvenSizeOneDoesNotFit) {
  auto* gauge = Make(3, 3);  // fitting starts at size 1 (or 2) for a side of 3 (or 6)
  gauge->Style(9);
  gauge->ShowText(true);
  gauge->ValueCaption("MMMMMMMM");
  Open();
  const QImage img = gauge->Buffer()->ToQImage();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) EXPECT_EQ(img.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTest, ::testing::Values(1.0, 2.0));

// ---- The looks' numbers ------------------------------------------------------------------------

TEST_F(RadialTest, HighTechStripes) {
  using V = std::vector<int64_t>;
  EXPECT_EQ(KestovaRadialProgress::StripePositions(155, false),
            (V{-124, -89, -54, -19, 15, 49, 83, 117, 151, 185, 219, 253}));
  EXPECT_EQ(KestovaRadialProgress::StripePositions(100, false),
            (V{-80, -58, -36, -14, 8, 30, 52, 74, 96, 118, 140, 162}));
  EXPECT_EQ(KestovaRadialProgress::StripePositions(100, true), (V{-20, 0, 20, 40, 60, 80, 100, 120}));
  // Below 5 pixels the step would truncate to 0; it still advances.
  EXPECT_EQ(KestovaRadialProgress::StripePositions(4, false), (V{-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(KestovaRadialProgress::StripePositions(0, false), (V{0}));
}

TEST_F(RadialTest, RingBandBetweenRimAndHole) {
  KestovaRadialProgress gauge;
  gauge.Style(Styles::Ring);
  gauge.Value(0);
  const auto face = gauge.Face(150);
  ASSERT_TRUE(face);
  EXPECT_EQ(MaskAt(face, 0, 0), 255);
  EXPECT_EQ(MaskAt(face, 10, 75), 0);    // the band
  EXPECT_EQ(MaskAt(face, 30, 75), 255);  // the hole (25, 25, 100, 100)
  EXPECT_EQ(MaskAt(face, 75, 75), 255);
  EXPECT_EQ(MaskAt(face, 120, 75), 255);
  EXPECT_EQ(MaskAt(face, 140, 75), 0);
  // The thick inner border, pen 3 on (22, 22, 106, 106), white.
  EXPECT_EQ(ColourAt(face, 23, 75), QColor(255, 255, 255));
  // The thin rim just outside the hole: (24, 24, 102, 102).
  EXPECT_TRUE(Near(ColourAt(face, 24, 75), QColor(136, 136, 136), 4));
  // The band's shading between.
  EXPECT_LT(ColourAt(face, 10, 75).red(), 255);
}

TEST_F(RadialTest, SegmentedRingCutsAreTransparent) {
  KestovaRadialProgress gauge;
  gauge.Style(Styles::SegmentedRing);
  gauge.Value(100);
  const auto face = gauge.Face(150);
  // The vertical cut at x 75 - 3 = 72, 3 wide, crosses the band at the top.
  EXPECT_EQ(MaskAt(face, 73, 10), 255);
  EXPECT_EQ(MaskAt(face, 60, 10), 0);
}

TEST_F(RadialTest, DarkGlowAt300) {
  KestovaRadialProgress gauge;
  gauge.Style(Styles::DarkGlow);
  gauge.Value(0);
  auto face = gauge.Face(300);
  EXPECT_TRUE(Near(ColourAt(face, 48, 150), QColor(217, 217, 217)));  // the ring by the hole
  EXPECT_TRUE(Near(ColourAt(face, 49, 150), QColor(136, 136, 136)));  // the inner thin outline
  EXPECT_EQ(ColourAt(face, 60, 150), QColor(61, 61, 61));      // the hole shows the face
  EXPECT_TRUE(Near(ColourAt(face, 1, 150), QColor(136, 136, 136)));  // the outer thin outline
  EXPECT_EQ(MaskAt(face, 60, 150), 0);
  gauge.UseCustomColors(true);
  gauge.BGColor(Color::RGB(100, 100, 100));
  gauge.BorderColor(Color::RGB(0, 0, 200));
  face = gauge.Face(300);
  // The outer thick border, pen 6 on (1, 1, 298, 298), under a thin outline at x 1.
  EXPECT_EQ(ColourAt(face, 5, 150), QColor(0, 0, 200));
  EXPECT_EQ(ColourAt(face, 8, 150).blue(), ColourAt(face, 8, 150).red());
  EXPECT_TRUE(Near(ColourAt(face, 1, 150), QColor(0, 0, 160)));  // darkened by 40
}

}  // namespace
