// The ruler: its defaults and the resolution rule, the scale picture's
// marks and numbers (horizontal and vertical, scrolled either way, fine
// resolutions, a far scroll offset), and the painted control at scale
// factors 1 and 2.

#include "controls/ruler/KestovaRuler.h"
#include "tests/support/ControlTest.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

namespace {

using kestova::test::EffectiveScale;

// The scale's mask: black where a mark or a number is.
struct Scale {
  explicit Scale(const fw::Ref<fw::Picture>& p) : picture(p), mask(p->Mask(false)->ToQImage()) {}
  bool Ink(int x, int y) const { return qGray(mask.pixel(x, y)) < 128; }
  int Width() const { return mask.width(); }
  int Height() const { return mask.height(); }
  fw::Ref<fw::Picture> picture;
  QImage mask;
};

// The ink of a number drawn alone where the ruler should draw it, the same
// way: over the box from x0 to x1 and y0 to y1 (columns and rows), the
// scale's ink equals the number's.
::testing::AssertionResult NumberAt(const Scale& scale, const QString& text, double x, double baseline,
                                    double wrap, int x0, int x1, int y0, int y1) {
  const fw::Ref<fw::Picture> ref = fw::New<fw::Picture>(scale.Width(), scale.Height(), 32);
  fw::Graphics& g = ref->Graphics();
  g.DrawingColor(fw::Color::RGB(255, 255, 255));
  g.FillRectangle(0, 0, scale.Width(), scale.Height());
  g.DrawingColor(fw::Color::RGB(0, 0, 0));
  g.FontName(QStringLiteral("System"));
  g.FontSize(8);
  g.DrawText(text, x, baseline, wrap);
  const QImage image = ref->ToQImage();
  int inked = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const bool want = qGray(image.pixel(x, y)) < 128;
      inked += want;
      if (scale.Ink(x, y) != want)
        return ::testing::AssertionFailure() << "'" << text.toStdString() << "' differs at " << x << "," << y;
    }
  if (inked == 0) return ::testing::AssertionFailure() << "'" << text.toStdString() << "' shows nothing";
  return ::testing::AssertionSuccess();
}

double TextWidth(const QString& text) {
  const fw::Ref<fw::Picture> p = fw::New<fw::Picture>(1, 1, 32);
  p->Graphics().FontName(QStringLiteral("System"));
  p->Graphics().FontSize(8);
  return p->Graphics().TextWidth(text);
}

class RulerTest : public kestova::test::ControlTest {
 protected:
  KestovaRuler* Make(int width, int height) { return Add<KestovaRuler>(10, 10, width, height); }
};

// ---- Properties ---------------------------------------------------------------------------

TEST_F(RulerTest, Defaults) {
  KestovaRuler* r = Make(575, 25);
  EXPECT_EQ(r->BorderColor(), fw::Color::RGB(173, 173, 173));
  EXPECT_EQ(r->ImageResolution(), 72);
  EXPECT_EQ(r->ImageScale(), 0.0);
  EXPECT_EQ(r->MarkerColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(r->MarkerTextColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(r->MarkerTextFont(), QStringLiteral("System"));
  EXPECT_EQ(r->MarkerTextSize(), 8);
  EXPECT_EQ(r->RulerBG(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(r->ScrollOffset(), 0);
  EXPECT_EQ(r->XYPosition(), 0);
}

class ResolutionTest : public RulerTest, public ::testing::WithParamInterface<std::pair<int64_t, int64_t>> {};

TEST_P(ResolutionTest, OneOrLessIsIgnored) {
  KestovaRuler* r = Make(575, 25);
  r->ImageResolution(30);
  r->ImageResolution(GetParam().first);
  EXPECT_EQ(r->ImageResolution(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, ResolutionTest,
                         ::testing::Values(std::pair<int64_t, int64_t>{1, 30}, std::pair<int64_t, int64_t>{0, 30},
                                           std::pair<int64_t, int64_t>{-5, 30}, std::pair<int64_t, int64_t>{2, 2}));

// ---- Horizontal scale ---------------------------------------------------------------------

// 575 x 25 at 72: a 575 x 16 scale; whole units every 72 pixels at full
// depth, quarter ticks to row 4 (height / 4) and half ticks to row 8.
TEST_F(RulerTest, HorizontalMarks) {
  KestovaRuler* r = Make(575, 25);
  const Scale s(r->DrawMarkers_H(1.0, false));
  ASSERT_EQ(s.Width(), 575);
  ASSERT_EQ(s.Height(), 16);
  for (int unit = 0; unit < 8; ++unit) {
    const int x = 72 * unit;
    EXPECT_TRUE(s.Ink(x, 15)) << x;
    for (int q : {18, 54}) {
      if (x + q >= 575) continue;
      EXPECT_TRUE(s.Ink(x + q, 4)) << x + q;
      EXPECT_FALSE(s.Ink(x + q, 5)) << x + q;
    }
    EXPECT_TRUE(s.Ink(x + 36, 8)) << x + 36;
    EXPECT_FALSE(s.Ink(x + 36, 9)) << x + 36;
    EXPECT_FALSE(s.Ink(x + 1, 0)) << x + 1;
  }
  EXPECT_TRUE(s.Ink(558, 0));  // the last mark
  EXPECT_EQ(r->MarksDrawn(), 32);
}

// Numbers 0 to 7, each drawn from one pixel right of its mark, on the
// scale's bottom edge.
TEST_F(RulerTest, HorizontalNumbers) {
  KestovaRuler* r = Make(575, 25);
  const Scale s(r->DrawMarkers_H(1.0, true));
  for (int unit = 0; unit < 8; ++unit) {
    const QString text = QString::number(unit);
    const int x = 72 * unit;
    EXPECT_TRUE(NumberAt(s, text, x + 1, 16, TextWidth(text) + 1, x + 1, x + 17, 0, 15));
  }
}

// Offset 100: marks from -100; number 1 at -28 is off the picture, the
// first number showing is 2, on the mark at 44.
TEST_F(RulerTest, ScrolledForward) {
  KestovaRuler* r = Make(575, 25);
  r->ScrollOffset(100);
  const Scale s(r->DrawMarkers_H(1.0, true));
  for (int y = 9; y < 16; ++y)
    for (int x = 0; x < 44; ++x) ASSERT_FALSE(s.Ink(x, y)) << x << "," << y;
  EXPECT_TRUE(s.Ink(8, 8));    // half tick at -100 + 108
  EXPECT_TRUE(s.Ink(26, 4));   // quarter tick
  EXPECT_TRUE(s.Ink(44, 15));  // whole unit 2
  EXPECT_TRUE(NumberAt(s, QStringLiteral("2"), 45, 16, TextWidth(QStringLiteral("2")) + 1, 45, 61, 0, 15));
}

// Offset -10: the mark numbered 0 at 10, nothing before it.
TEST_F(RulerTest, ScrolledBack) {
  KestovaRuler* r = Make(575, 25);
  r->ScrollOffset(-10);
  const Scale s(r->DrawMarkers_H(1.0, true));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_FALSE(s.Ink(x, y)) << x << "," << y;
  EXPECT_TRUE(s.Ink(10, 15));
  EXPECT_TRUE(NumberAt(s, QStringLiteral("0"), 11, 16, TextWidth(QStringLiteral("0")) + 1, 11, 27, 0, 15));
}

// Quarter steps below a pixel's multiple: the positions truncate.
struct FineCase {
  const char* name;
  int64_t resolution;
  std::set<int> marks;  // columns 0-21 on row 0
  std::set<int> units;  // columns 0-21 at full depth
};

class FineResolutionTest : public RulerTest, public ::testing::WithParamInterface<FineCase> {};

TEST_P(FineResolutionTest, MarksTruncate) {
  KestovaRuler* r = Make(575, 25);
  r->ImageResolution(GetParam().resolution);
  const Scale s(r->DrawMarkers_H(1.0, false));
  std::set<int> marks, units;
  for (int x = 0; x <= 21; ++x) {
    if (s.Ink(x, 0)) marks.insert(x);
    if (s.Ink(x, 15)) units.insert(x);
  }
  EXPECT_EQ(marks, GetParam().marks);
  EXPECT_EQ(units, GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FineResolutionTest,
    ::testing::Values(FineCase{"Ten", 10, {0, 2, 5, 7, 10, 12, 15, 17, 20}, {0, 10, 20}},
                      FineCase{"Two", 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                               {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// A far offset visits only the marks that can show, with the numbers that
// counting from the origin gives: the first mark at 0 or beyond lies at
// -10^9 + 18 x 55555556 = 8 and is whole unit 13888889.
TEST_F(RulerTest, FarOffsetKeepsPositionsAndNumbers) {
  KestovaRuler* r = Make(575, 25);
  r->ScrollOffset(1000000000);
  const Scale s(r->DrawMarkers_H(1.0, true));
  EXPECT_LE(r->MarksDrawn(), 33);
  EXPECT_TRUE(s.Ink(8, 15));
  const QString text = QStringLiteral("13888889");
  EXPECT_TRUE(NumberAt(s, text, 9, 16, TextWidth(text) + 1, 9, 25, 0, 15));
}

// The ends of the Integer range finish at once: the scale is computed,
// not counted, and positions saturate.
TEST_F(RulerTest, ExtremeOffsetsFinish) {
  KestovaRuler* r = Make(575, 25);
  for (int64_t resolution : {72, 2}) {
    r->ImageResolution(resolution);
    for (int64_t offset : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
      r->ScrollOffset(offset);
      EXPECT_EQ(r->DrawMarkers_H(1.0, true)->Width(), 575);
      EXPECT_LE(r->MarksDrawn(), 1000) << resolution << " " << offset;
    }
  }
}

// A number whose mark lies before the picture still shows the part of it
// that reaches in: offset 75 puts unit 1 at -3, drawn from -2.
TEST_F(RulerTest, NumberOfAMarkBeforeTheStartShowsItsTail) {
  KestovaRuler* r = Make(575, 25);
  r->ScrollOffset(75);
  const Scale s(r->DrawMarkers_H(1.0, true));
  EXPECT_TRUE(NumberAt(s, QStringLiteral("1"), -2, 16, TextWidth(QStringLiteral("1")) + 1, 0, 14, 0, 15));
}

// ---- Vertical scale -----------------------------------------------------------------------

// 25 x 374: a 16 x 374 scale; numbers right-aligned at 16 - w, w the text
// width plus 1 truncated, their top a pixel below the mark.
TEST_F(RulerTest, VerticalNumbersAreRightAligned) {
  KestovaRuler* r = Make(25, 374);
  const Scale s(r->DrawMarkers_V(1.0, true));
  ASSERT_EQ(s.Width(), 16);
  ASSERT_EQ(s.Height(), 374);
  for (int x = 0; x < 16; ++x) EXPECT_TRUE(s.Ink(x, 72)) << x;
  EXPECT_TRUE(s.Ink(3, 90));
  EXPECT_FALSE(s.Ink(5, 90));
  const fw::Ref<fw::Picture> probe = fw::New<fw::Picture>(1, 1, 32);
  probe->Graphics().FontName(QStringLiteral("System"));
  probe->Graphics().FontSize(8);
  const double ascent = probe->Graphics().FontAscent();
  for (int unit : {1, 4}) {
    const QString text = QString::number(unit);
    const int w = int(TextWidth(text) + 1);
    const int y = 72 * unit;
    EXPECT_TRUE(NumberAt(s, text, 16 - w, y + 1 + ascent, w, 5, 15, y + 1, y + 17)) << unit;
  }
}

// ---- The painted control ------------------------------------------------------------------

class RulerPaintTest : public RulerTest, public ::testing::WithParamInterface<double> {};

// Black background, grey frame, white marks over the top two thirds, at
// one pixel per point shown at the scale factor.
TEST_P(RulerPaintTest, BackgroundScaleAndFrame) {
  const double f = GetParam();
  KestovaRuler* r = Make(575, 25);
  r->MarkerColor(fw::Color::RGB(255, 255, 255));
  Open();
  EffectiveScale at(f);
  const QImage image = r->grab().toImage();
  ASSERT_EQ(image.size(), QSize(int(575 * f), int(25 * f)));
  const auto at2 = [&](double x, double y) { return image.pixelColor(int(x * f), int(y * f)); };
  EXPECT_EQ(at2(300, 0), QColor(173, 173, 173));  // the frame
  EXPECT_EQ(at2(0, 20), QColor(173, 173, 173));
  EXPECT_EQ(at2(300, 20), QColor(0, 0, 0));       // the bottom third: background only
  EXPECT_EQ(at2(144, 20), QColor(0, 0, 0));
  EXPECT_GT(qGray(at2(144, 10).rgb()), 128);      // a whole unit's mark
  EXPECT_LT(qGray(at2(150, 10).rgb()), 128);
}

// The numbers show in their own colour: the ink of "1" right of the mark
// at 72 (points 74 to 80, rows 8 to 15, clear of the mark even when
// scaled up) is red, whatever its soft edges.
TEST_P(RulerPaintTest, NumbersInTheirColour) {
  const double f = GetParam();
  KestovaRuler* r = Make(575, 25);
  r->MarkerColor(fw::Color::RGB(255, 255, 255));
  r->MarkerTextColor(fw::Color::RGB(255, 0, 0));
  Open();
  EffectiveScale at(f);
  const QImage image = r->grab().toImage();
  int red = 0;
  for (int y = int(8 * f); y < int(16 * f); ++y)
    for (int x = int(74 * f); x < int(81 * f); ++x) {
      const QColor c = image.pixelColor(x, y);
      EXPECT_EQ(c.green(), 0) << x << "," << y;  // red over black, nothing else
      red += c.red() > 128;
    }
  EXPECT_GT(red, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, RulerPaintTest, ::testing::Values(1.0, 2.0));

// The orientation follows the shape at each paint: square is horizontal,
// one point taller than wide vertical.
TEST_F(RulerTest, OrientationFollowsTheShape) {
  KestovaRuler* r = Make(30, 30);
  r->MarkerColor(fw::Color::RGB(255, 255, 255));
  Open();
  EffectiveScale at(1);
  QImage image = r->grab().toImage();
  EXPECT_EQ(image.pixelColor(18, 3), QColor(255, 255, 255));  // a quarter tick down from the top
  EXPECT_EQ(image.pixelColor(3, 18), QColor(0, 0, 0));
  r->Height(31);
  image = r->grab().toImage();
  EXPECT_EQ(image.pixelColor(3, 18), QColor(255, 255, 255));  // a quarter tick in from the left
  EXPECT_EQ(image.pixelColor(18, 3), QColor(0, 0, 0));
}

}  // namespace
