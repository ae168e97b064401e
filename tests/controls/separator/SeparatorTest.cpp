// The separator: its colour list and repaints, and its picture rendered
// offscreen: where each line style puts its marks, the relief strips, the
// gradient's columns, and separators too small for their picture.

#include "controls/separator/KestovaSeparator.h"
#include "tests/support/ControlTest.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Styles = KestovaSeparator::Styles;
using kestova::test::EffectiveScale;

const fw::Color kRed = fw::Color::RGB(255, 0, 0);
const QColor kLine(255, 0, 0);
// The window behind the separators: a colour no style draws.
const QColor kWindow(20, 160, 90);

// The control's place on the window, so what it leaves transparent shows
// the window's white.
QImage RenderAt(QWidget* control, double s) {
  EffectiveScale at(s);
  QWidget* window = control->window();
  return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
}

bool IsLine(const QImage& image, int x, int y) { return image.pixelColor(x, y) == kLine; }
bool IsClear(const QImage& image, int x, int y) { return image.pixelColor(x, y) == kWindow; }

// The rows of column x that show the line, and the columns of row y.
std::set<int> LineRows(const QImage& image, int x) {
  std::set<int> rows;
  for (int y = 0; y < image.height(); ++y)
    if (IsLine(image, x, y)) rows.insert(y);
  return rows;
}
std::set<int> LineColumns(const QImage& image, int y) {
  std::set<int> columns;
  for (int x = 0; x < image.width(); ++x)
    if (IsLine(image, x, y)) columns.insert(x);
  return columns;
}
bool AllClear(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!IsClear(image, x, y)) return false;
  return true;
}

class SeparatorTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    window_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(20, 160, 90)));
  }
  KestovaSeparator* Make(int width, int height, Styles style = Styles::Solid) {
    auto* s = Add<KestovaSeparator>(10, 10, width, height);
    s->Transparent(true);
    s->Style(style);
    return s;
  }
};

// ---- The control --------------------------------------------------------------------------

TEST_F(SeparatorTest, NewSeparatorIsABlackLineOnRow7) {
  KestovaSeparator* s = Add<KestovaSeparator>(10, 10, 316, 15);
  s->Transparent(true);
  Open();
  EXPECT_EQ(s->Style(), 0);
  EXPECT_EQ(s->BorderWidth(), 1);
  EXPECT_FALSE(s->IsGradient());
  const QImage image = RenderAt(s, 1);
  ASSERT_EQ(image.size(), QSize(316, 15));
  for (int x : {0, 100, 315}) {
    EXPECT_EQ(image.pixelColor(x, 7), QColor(0, 0, 0)) << x;
    EXPECT_TRUE(IsClear(image, x, 6)) << x;
    EXPECT_TRUE(IsClear(image, x, 8)) << x;
  }
}

class UnknownStyleTest : public SeparatorTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(UnknownStyleTest, IsTransparentWithoutError) {
  KestovaSeparator* s = Make(316, 15);
  s->AddColor(kRed);
  s->Style(GetParam());
  Open();
  EXPECT_TRUE(AllClear(RenderAt(s, 1)));
  EXPECT_TRUE(AllClear(RenderAt(s, 2)));
}

INSTANTIATE_TEST_SUITE_P(Table, UnknownStyleTest, ::testing::Values(15, -1));

// Changes to the colour list: what the list holds afterwards and whether
// the control repainted (each repaint rebuilds the picture once).
struct ColorCase {
  const char* name;
  void (*act)(KestovaSeparator&);
  std::vector<uint32_t> after;  // colour words
  int repaints;
};

const fw::Color kA = fw::Color::RGB(1, 1, 1), kB = fw::Color::RGB(2, 2, 2), kC = fw::Color::RGB(3, 3, 3),
                kX = fw::Color::RGB(9, 9, 9);

class ColorListTest : public SeparatorTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorListTest, ChangesAndRepaints) {
  const ColorCase& c = GetParam();
  KestovaSeparator* s = Make(316, 15);
  s->Colors = {kA, kB, kC};
  Open();
  const int64_t before = s->RepaintCount();
  c.act(*s);
  std::vector<uint32_t> words;
  for (fw::Color col : s->Colors) words.push_back(col.ToWord());
  EXPECT_EQ(words, c.after);
  EXPECT_EQ(s->RepaintCount() - before, c.repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColorListTest,
    ::testing::Values(
        ColorCase{"AddColor", [](KestovaSeparator& s) { s.AddColor(kX); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord(), kX.ToWord()}, 1},
        ColorCase{"ChangeColor", [](KestovaSeparator& s) { s.ChangeColor(1, kX); },
                  {kA.ToWord(), kX.ToWord(), kC.ToWord()}, 1},
        ColorCase{"ChangeColorNegative", [](KestovaSeparator& s) { s.ChangeColor(-1, kX); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord()}, 0},
        ColorCase{"ChangeColorAboveLast", [](KestovaSeparator& s) { s.ChangeColor(3, kX); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord()}, 0},
        ColorCase{"RemoveColor", [](KestovaSeparator& s) { s.RemoveColor(0); }, {kB.ToWord(), kC.ToWord()}, 1},
        ColorCase{"RemoveColorAboveLast", [](KestovaSeparator& s) { s.RemoveColor(3); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord()}, 1},
        ColorCase{"RemoveAllColors", [](KestovaSeparator& s) { s.RemoveAllColors(); }, {}, 1},
        ColorCase{"DirectAppendWaits", [](KestovaSeparator& s) { s.Colors.push_back(kX); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord(), kX.ToWord()}, 0},
        ColorCase{"UnchangedSetter", [](KestovaSeparator& s) { s.Style(0); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord()}, 0},
        ColorCase{"Setter", [](KestovaSeparator& s) { s.BorderWidth(2); },
                  {kA.ToWord(), kB.ToWord(), kC.ToWord()}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeparatorTest, RemoveColorNegativeRaisesAndChangesNothing) {
  KestovaSeparator* s = Make(316, 15);
  s->Colors = {kA, kB};
  Open();
  const int64_t before = s->RepaintCount();
  EXPECT_THROW(s->RemoveColor(-1), fw::OutOfBoundsException);
  EXPECT_EQ(s->Colors.size(), 2u);
  EXPECT_EQ(s->RepaintCount(), before);
}

TEST_F(SeparatorTest, DirectAppendShowsAtTheNextPaint) {
  KestovaSeparator* s = Make(316, 15);
  Open();
  s->Colors.push_back(kRed);
  EXPECT_TRUE(IsLine(RenderAt(s, 1), 50, 7));
}

// The picture lives on between paints: a translucent first colour is drawn
// opaque, the same at every paint, instead of building up.
TEST_F(SeparatorTest, TranslucentColourDoesNotBuildUp) {
  KestovaSeparator* s = Make(316, 15);
  s->AddColor(fw::Color::RGB(255, 0, 0, 128));
  Open();
  const QImage first = RenderAt(s, 1);
  s->Refresh(true);
  s->Refresh(true);
  EXPECT_EQ(RenderAt(s, 1), first);
  EXPECT_EQ(first.pixelColor(50, 7), kLine);
}

// ---- Line styles --------------------------------------------------------------------------

// Which rows a style marks (one column where it marks) and the pattern
// along one marked row: every pixel (solid), dashes (pixels p + S to
// p + 3S - 1 of every 4S) or dots (S pixels every 2S).
enum class Along { Solid, Dashes, Dots };
struct LineCase {
  const char* name;
  Styles style;
  double scale;
  int64_t border;
  std::set<int> rows;
  Along along;
};

class LineStyleTest : public SeparatorTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineStyleTest, MarksItsRowsAndPattern) {
  const LineCase& c = GetParam();
  KestovaSeparator* s = Make(316, 15, c.style);
  s->AddColor(kRed);
  s->BorderWidth(c.border);
  Open();
  const QImage image = RenderAt(s, c.scale);
  const double S = c.scale;
  ASSERT_EQ(image.width(), int(316 * S));
  const int column = c.along == Along::Dots ? 0 : int(2 * S);
  EXPECT_EQ(LineRows(image, column), c.rows);
  const int row = *c.rows.begin();
  for (int x = 0; x < image.width(); ++x) {
    bool expected = true;
    if (c.along == Along::Dashes) {
      const int p = int(x / (4 * S)) * int(4 * S);  // whole steps when 4S is whole
      expected = x >= p + S && x < p + 3 * S + S;
    } else if (c.along == Along::Dots) {
      expected = (x % int(2 * S)) < S;
    }
    ASSERT_EQ(IsLine(image, x, row), expected) << "x " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineStyleTest,
    ::testing::Values(
        // Scale 1: c = 7.5 - 0.5 = 7; lines 1 point apart.
        LineCase{"Solid1", Styles::Solid, 1, 1, {7}, Along::Solid},
        LineCase{"DoubleSolid1", Styles::DoubleSolid, 1, 1, {6, 8}, Along::Solid},
        LineCase{"TripleSolid1", Styles::TripleSolid, 1, 1, {5, 7, 9}, Along::Solid},
        LineCase{"Dashed1", Styles::Dashed, 1, 1, {7}, Along::Dashes},
        LineCase{"DoubleDashed1", Styles::DoubleDashed, 1, 1, {6, 8}, Along::Dashes},
        LineCase{"TripleDashed1", Styles::TripleDashed, 1, 1, {5, 7, 9}, Along::Dashes},
        LineCase{"Dotted1", Styles::Dotted, 1, 1, {7}, Along::Dots},
        LineCase{"DoubleDotted1", Styles::DoubleDotted, 1, 1, {6, 8}, Along::Dots},
        LineCase{"TripleDotted1", Styles::TripleDotted, 1, 1, {5, 7, 9}, Along::Dots},
        // Scale 2 with a border of 2 pixels: c = 15 - 1 = 14. The solid pen
        // stays 2 pixels (not doubled); marks have the pen of 2 pixels.
        LineCase{"Solid2", Styles::Solid, 2, 2, {14, 15}, Along::Solid},
        LineCase{"DoubleSolid2", Styles::DoubleSolid, 2, 2, {12, 13, 16, 17}, Along::Solid},
        LineCase{"TripleSolid2", Styles::TripleSolid, 2, 2, {10, 11, 14, 15, 18, 19}, Along::Solid},
        LineCase{"Dashed2", Styles::Dashed, 2, 2, {14, 15}, Along::Dashes},
        LineCase{"DoubleDashed2", Styles::DoubleDashed, 2, 2, {12, 13, 16, 17}, Along::Dashes},
        LineCase{"TripleDashed2", Styles::TripleDashed, 2, 2, {10, 11, 14, 15, 18, 19}, Along::Dashes},
        LineCase{"Dotted2", Styles::Dotted, 2, 2, {14, 15}, Along::Dots},
        LineCase{"TripleDotted2", Styles::TripleDotted, 2, 2, {10, 11, 14, 15, 18, 19}, Along::Dots}),
    [](const auto& info) { return std::string(info.param.name); });

// Scale 1.25 (395 x 18 pixels, border 0: c = 9): dashes every 5 pixels
// from p + 1.25 to p + 5, so pixel 5k is a gap and 5k + 2, 5k + 3 are
// covered; dots at 0, 2, 4, ... (2.5 added, the fraction dropped).
TEST_F(SeparatorTest, MarksAtScale1_25DropTheFractionAfterEachStep) {
  KestovaSeparator* dashed = Make(316, 15, Styles::Dashed);
  KestovaSeparator* dotted = Add<KestovaSeparator>(10, 40, 316, 15);
  dotted->Transparent(true);
  dotted->Style(Styles::Dotted);
  for (KestovaSeparator* s : {dashed, dotted}) {
    s->AddColor(kRed);
    s->BorderWidth(0);
  }
  Open();
  const QImage d = RenderAt(dashed, 1.25);
  ASSERT_EQ(d.width(), 395);
  for (int k = 0; k < 79; ++k) {
    EXPECT_TRUE(IsClear(d, 5 * k, 9)) << k;
    EXPECT_TRUE(IsLine(d, 5 * k + 2, 9)) << k;
    EXPECT_TRUE(IsLine(d, 5 * k + 3, 9)) << k;
  }
  const QImage o = RenderAt(dotted, 1.25);
  for (int x = 0; x < 394; x += 2) EXPECT_TRUE(IsLine(o, x, 9)) << x;
}

// Orientation 1 and 2 draw alike: the marks run down column c.
TEST_F(SeparatorTest, VerticalRunsDownTheCentreColumn) {
  std::vector<KestovaSeparator*> seps;
  for (int i = 0; i < 2; ++i) {
    KestovaSeparator* s = Add<KestovaSeparator>(10 + 40 * i, 10, 18, 325);
    s->Transparent(true);
    s->Style(Styles::Dashed);
    s->Orientation(1 + i);
    s->BorderWidth(0);  // c = 9
    s->AddColor(kRed);
    seps.push_back(s);
  }
  Open();
  const QImage image = RenderAt(seps[0], 1);
  EXPECT_EQ(LineColumns(image, 2), std::set<int>({9}));
  for (int y = 0; y < 325; ++y) ASSERT_EQ(IsLine(image, 9, y), y % 4 != 0) << y;
  EXPECT_EQ(RenderAt(seps[1], 1), image);
}

// ---- Relief styles ------------------------------------------------------------------------

// The mask: exactly the strips' rows (columns for a vertical one) show.
struct ReliefCase {
  const char* name;
  Styles style;
  double scale;
  std::set<int> rows;
};

std::set<int> Range(int from, int to) {
  std::set<int> r;
  for (int i = from; i <= to; ++i) r.insert(i);
  return r;
}
std::set<int> Union(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

class ReliefTest : public SeparatorTest, public ::testing::WithParamInterface<ReliefCase> {};

TEST_P(ReliefTest, StripsCoverTheirRows) {
  const ReliefCase& c = GetParam();
  KestovaSeparator* s = Make(316, 15, c.style);
  s->AddColor(kRed);
  s->BorderWidth(40);  // plays no part
  Open();
  const QImage image = RenderAt(s, c.scale);
  std::set<int> shown;
  for (int y = 0; y < image.height(); ++y)
    if (!IsClear(image, 100, y)) shown.insert(y);
  EXPECT_EQ(shown, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReliefTest,
    ::testing::Values(
        ReliefCase{"Inset1", Styles::Inset, 1, Range(6, 8)},
        ReliefCase{"Raised1", Styles::Raised, 1, Range(6, 8)},
        ReliefCase{"DoubleInset1", Styles::DoubleInset, 1, Union(Range(4, 6), Range(8, 10))},
        ReliefCase{"DoubleRaised1", Styles::DoubleRaised, 1, Union(Range(4, 6), Range(8, 10))},
        ReliefCase{"Inset2", Styles::Inset, 2, Range(12, 17)},
        ReliefCase{"DoubleRaised2", Styles::DoubleRaised, 2, Union(Range(8, 13), Range(16, 21))},
        // 474 x 22: the strip is trunc(4.5) = 4 pixels thick.
        ReliefCase{"Raised1_5", Styles::Raised, 1.5, Range(9, 12)},
        ReliefCase{"DoubleInset1_5", Styles::DoubleInset, 1.5, Union(Range(6, 9), Range(12, 15))},
        ReliefCase{"TripleInset1", Styles::TripleInset, 1, Range(3, 11)},
        ReliefCase{"TripleRaised1", Styles::TripleRaised, 1, Range(3, 11)},
        ReliefCase{"TripleRaised2", Styles::TripleRaised, 2, Range(6, 23)}),
    [](const auto& info) { return std::string(info.param.name); });

// Scale 1, one strip at rows 6 to 8: raised is light on top and dark below,
// inset dark on top; the inside keeps the fill colour.
TEST_F(SeparatorTest, ReliefShading) {
  KestovaSeparator* raised = Make(316, 15, Styles::Raised);
  KestovaSeparator* inset = Add<KestovaSeparator>(10, 40, 316, 15);
  inset->Transparent(true);
  inset->Style(Styles::Inset);
  for (KestovaSeparator* s : {raised, inset}) s->AddColor(kRed);
  Open();
  const QColor light = fw::Color::LightBevelColor().ToQColor();
  const QColor dark = fw::Color::DarkBevelColor().ToQColor();
  const QImage r = RenderAt(raised, 1);
  EXPECT_EQ(r.pixelColor(100, 6), light);
  EXPECT_EQ(r.pixelColor(100, 7), kLine);
  EXPECT_EQ(r.pixelColor(100, 8), dark);
  EXPECT_EQ(r.pixelColor(0, 7), light);    // the start
  EXPECT_EQ(r.pixelColor(315, 7), dark);   // the end
  const QImage i = RenderAt(inset, 1);
  EXPECT_EQ(i.pixelColor(100, 6), dark);
  EXPECT_EQ(i.pixelColor(100, 7), kLine);
  EXPECT_EQ(i.pixelColor(0, 7), dark);
}

// Three strips 3 points apart touch at scale 1 and 2. At 1.5 they are 4
// pixels thick at y = 4.5, 9 and 13.5: the rows wholly inside a strip
// show, those outside all three stay clear.
TEST_F(SeparatorTest, TripleStripsAtScale1_5) {
  KestovaSeparator* s = Make(316, 15, Styles::TripleInset);
  s->AddColor(kRed);
  Open();
  const QImage image = RenderAt(s, 1.5);
  ASSERT_EQ(image.width(), 474);
  for (int y : {5, 6, 7, 9, 10, 11, 12, 14, 15, 16}) EXPECT_FALSE(IsClear(image, 100, y)) << y;
  for (int y : {0, 1, 2, 3, 18, 19, 20, 21}) EXPECT_TRUE(IsClear(image, 100, y)) << y;
}

// A vertical strip 19 points wide: x = 9.5 - 1.5 = 8, columns 8 to 10 over
// the full height.
TEST_F(SeparatorTest, VerticalReliefStrip) {
  KestovaSeparator* s = Add<KestovaSeparator>(10, 10, 19, 325);
  s->Transparent(true);
  s->Style(Styles::Raised);
  s->Orientation(1);
  s->AddColor(kRed);
  Open();
  const QImage image = RenderAt(s, 1);
  for (int y : {0, 100, 324}) {
    std::set<int> shown;
    for (int x = 0; x < 19; ++x)
      if (!IsClear(image, x, y)) shown.insert(x);
    EXPECT_EQ(shown, Range(8, 10)) << y;
  }
  EXPECT_EQ(image.pixelColor(9, 100), kLine);
}

// ---- Gradient -----------------------------------------------------------------------------

struct GradientCase {
  const char* name;
  int width, height;
  int64_t orientation;
  double scale;
  int64_t border;  // places the solid line on whole pixels
  int across;      // a row (column, vertical) of that line
  std::vector<fw::Color> colors;
  std::vector<std::pair<int, QColor>> samples;  // along the line, colour
};

class GradientTest : public SeparatorTest, public ::testing::WithParamInterface<GradientCase> {};

// Read along a solid line, which shows the picture plane.
TEST_P(GradientTest, ColumnsAlongTheLine) {
  const GradientCase& c = GetParam();
  KestovaSeparator* s = Make(c.width, c.height, Styles::Solid);
  s->Orientation(c.orientation);
  s->BorderWidth(c.border);
  s->Colors = c.colors;
  s->IsGradient(true);
  Open();
  const QImage image = RenderAt(s, c.scale);
  for (const auto& [along, colour] : c.samples) {
    const QColor got = c.orientation == 0 ? image.pixelColor(along, c.across) : image.pixelColor(c.across, along);
    EXPECT_EQ(got, colour) << "at " << along;
  }
}

const fw::Color kR = fw::Color::RGB(255, 0, 0), kG = fw::Color::RGB(0, 255, 0), kBl = fw::Color::RGB(0, 0, 255),
                kW = fw::Color::RGB(200, 100, 50);

INSTANTIATE_TEST_SUITE_P(
    Table, GradientTest,
    ::testing::Values(
        GradientCase{"RedGreenBlue316", 316, 15, 0, 1, 1, 7, {kR, kG, kBl},
                     {{0, QColor(255, 0, 0)}, {1, QColor(253, 1, 0)}, {79, QColor(127, 127, 0)},
                      {157, QColor(1, 253, 0)}, {158, QColor(0, 255, 0)}, {315, QColor(0, 1, 253)}}},
        GradientCase{"RedGreenBlueAtScale2", 316, 15, 0, 2, 2, 14, {kR, kG, kBl},
                     {{0, QColor(255, 0, 0)}, {316, QColor(0, 255, 0)}, {631, QColor(0, 0, 254)}}},
        // Three segments of 33 pixels (columns 0 to 98); column 99 is the
        // fourth colour.
        GradientCase{"FourColoursOn100", 100, 15, 0, 1, 1, 7, {kR, kG, kBl, kW},
                     {{0, QColor(255, 0, 0)}, {33, QColor(0, 255, 0)}, {66, QColor(0, 0, 255)},
                      {99, QColor(200, 100, 50)}}},
        // 18 x 325: two segments of 162 rows; row 324 is the last colour.
        GradientCase{"Vertical", 18, 325, 1, 1, 2, 8, {kR, kG, kBl},
                     {{0, QColor(255, 0, 0)}, {162, QColor(0, 255, 0)}, {324, QColor(0, 0, 255)}}},
        GradientCase{"OneColour", 316, 15, 0, 1, 1, 7, {kW}, {{0, QColor(200, 100, 50)}, {315, QColor(200, 100, 50)}}},
        GradientCase{"NoColour", 316, 15, 0, 1, 1, 7, {}, {{0, QColor(0, 0, 0)}, {315, QColor(0, 0, 0)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Weights are formed first: a 7-pixel ramp between two reds of 255 comes
// out 254 on lines 1, 3, 4 and 6.
TEST(SeparatorGradient, EqualStopsCanComeOutOneLower) {
  const fw::Ref<fw::Picture> p = fw::New<fw::Picture>(7, 1, 32);
  KestovaSeparator::DrawGradient(p->Graphics(), fw::Color::RGB(255, 194, 119), fw::Color::RGB(255, 243, 202),
                                 false);
  std::vector<int> reds;
  for (int x = 0; x < 7; ++x) reds.push_back(p->RGBSurface()->Pixel(x, 0).Red());
  EXPECT_EQ(reds, std::vector<int>({255, 254, 255, 254, 254, 255, 254}));
}

// ---- Too small for a picture ----------------------------------------------------------------

// More colours than pixels: each segment keeps one pixel, the paint goes on.
TEST_F(SeparatorTest, MoreColoursThanPixelsStillPaints) {
  KestovaSeparator* s = Make(1, 15, Styles::Solid);
  s->Colors = {kR, kG, kBl};
  s->IsGradient(true);
  Open();
  const QImage image = RenderAt(s, 1);
  EXPECT_EQ(image.pixelColor(0, 7), QColor(255, 0, 0));
}

class PaintProbe : public KestovaSeparator {
 public:
  using KestovaSeparator::onPaint;
};

// A paint whose width or height truncates to 0 pixels draws nothing.
TEST_F(SeparatorTest, ZeroPixelPaintDrawsNothing) {
  auto* s = Add<PaintProbe>(10, 10, 316, 15);
  Open();
  const int64_t before = s->RepaintCount();
  QImage target(4, 4, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::white);
  for (auto size : {std::pair{0.0, 15.0}, std::pair{316.0, 0.4}}) {
    QPainter painter(&target);
    fw::Graphics g(painter, size.first, size.second, 1.0);
    EXPECT_NO_THROW(s->onPaint(g, {}));
  }
  EXPECT_EQ(s->RepaintCount(), before);
  EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
