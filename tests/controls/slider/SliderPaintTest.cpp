// The slider's composition, rendered offscreen at scale factors 1 and 2:
// where the thumbs and the track land, the stored thumb rectangles, the
// red tracking outline, an unknown style, and thumbs outside the scale or
// controls too small to hold one (which paint what fits, without error).

#include "controls/slider/KestovaSlider.h"
#include "tests/support/ControlTest.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Styles = KestovaSlider::Styles;
using Types = KestovaSlider::Types;
using kestova::test::EffectiveScale;

const QColor kTrack(0xC8, 0xC8, 0xC8);       // IndieDark track, built-in colours
const QColor kValuePart(0x7D, 0x7D, 0x7D);   // IndieDark value part
const QColor kThumbOutline(0, 0, 0);

class SliderPaintTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<double> {
 protected:
  KestovaSlider* Make(int width, int height) {
    KestovaSlider* s = Add<KestovaSlider>(10, 10, width, height);
    s->UseDefaultColors(true);
    return s;
  }
  // The pixel at (x, y) points, read at the centre of its s x s block.
  static QColor At(const QImage& image, double s, double x, double y) {
    return image.pixelColor(int(x * s), int(y * s));
  }
  double s() const { return GetParam(); }
};

// The control's pixels at an effective scale factor, whatever the
// program's own QT_SCALE_FACTOR.
QImage RenderAt(QWidget* control, double s) {
  EffectiveScale at(s);
  return control->grab().toImage();
}

// 200 x 20, IndieDark, 50: thumb 8 x 10 at (96, 5), track 200 x 6 at (0, 7).
TEST_P(SliderPaintTest, HorizontalComposition) {
  KestovaSlider* slider = Make(200, 20);
  slider->Value(50);
  Open();
  const QImage image = RenderAt(slider, s());
  ASSERT_EQ(image.size(), QSize(int(200 * s()), int(20 * s())));
  const int ps = int(s());
  const QColor kBackground = image.pixelColor(0, 0);  // above the track: the window shows
  // The thumb's top outline on row 5 and nothing above it.
  EXPECT_EQ(image.pixelColor(100 * ps, 5 * ps), kThumbOutline);
  EXPECT_EQ(image.pixelColor(100 * ps, 5 * ps - 1), kBackground);
  // Its left and right edges: columns 96 and 103 (points) are thumb, 95 and
  // 104 the track beside it (value part to the left, empty track right).
  EXPECT_EQ(image.pixelColor(96 * ps, 10 * ps), kThumbOutline);
  EXPECT_EQ(image.pixelColor(104 * ps - 1, 10 * ps), kThumbOutline);
  EXPECT_EQ(image.pixelColor(96 * ps - 1, 10 * ps), kValuePart);
  EXPECT_EQ(image.pixelColor(104 * ps, 10 * ps), kTrack);
  // The track: rows 7..12, its rim on the edges, background outside.
  EXPECT_EQ(image.pixelColor(150 * ps, 7 * ps - 1), kBackground);
  EXPECT_EQ(image.pixelColor(150 * ps, 13 * ps), kBackground);
  EXPECT_EQ(image.pixelColor(150 * ps, 10 * ps), kTrack);
  EXPECT_EQ(image.pixelColor(50 * ps, 10 * ps), kValuePart);
  // The hit rectangle is in points whatever the scale.
  const auto& t = slider->ThumbRects();
  EXPECT_TRUE(t.HasThumb);
  EXPECT_EQ(t.SliderX, 96);
  EXPECT_EQ(t.SliderY, 5);
  EXPECT_EQ(t.SliderW, 8);
  EXPECT_EQ(t.SliderH, 10);
}

// Both thumbs of a range, the value part between them.
TEST_P(SliderPaintTest, RangeComposition) {
  KestovaSlider* slider = Make(200, 20);
  slider->Type(Types::Range);
  slider->ValueHigh(80);  // x 153
  slider->ValueLow(20);   // x 38
  Open();
  const QImage image = RenderAt(slider, s());
  const auto& t = slider->ThumbRects();
  EXPECT_EQ(t.SliderX, 38);
  EXPECT_EQ(t.SliderXHigh, 153);
  EXPECT_EQ(t.SliderYHigh, 5);
  EXPECT_EQ(At(image, s(), 42, 5), kThumbOutline);
  EXPECT_EQ(At(image, s(), 157, 5), kThumbOutline);
  EXPECT_EQ(At(image, s(), 100, 10), kValuePart);
  EXPECT_EQ(At(image, s(), 20, 10), kTrack);
  EXPECT_EQ(At(image, s(), 180, 10), kTrack);
}

// Vertical: Maximum at the top; a square control is vertical too.
TEST_P(SliderPaintTest, VerticalPlacement) {
  KestovaSlider* slider = Make(20, 200);
  Open();
  EffectiveScale at(s());
  for (auto [value, y] : {std::pair<int64_t, int64_t>{25, 144}, {100, 0}, {0, 192}}) {
    slider->Value(value);
    EXPECT_EQ(slider->ThumbRects().SliderX, 5) << value;
    EXPECT_EQ(slider->ThumbRects().SliderY, y) << value;
    EXPECT_EQ(slider->ThumbRects().SliderW, 10) << value;
  }
  slider->Height(20);  // square
  slider->Value(100);
  EXPECT_EQ(slider->ThumbRects().SliderY, 0);
  EXPECT_EQ(slider->ThumbRects().SliderW, 10);  // the vertical thumb, 10 x 8
}

TEST_P(SliderPaintTest, TrackingOutlinesTheFirstThumbOnly) {
  KestovaSlider* slider = Make(200, 20);
  slider->Type(Types::Range);
  slider->ValueHigh(80);
  slider->ValueLow(20);
  slider->Style(Styles::AquaRound);  // a thumb that does not fill its corners
  slider->VisualTracking(true);
  Open();
  KestovaSlider::Thumbs t;
  {
    EffectiveScale at(s());  // the rectangles of this scale factor
    t = slider->ThumbRects();
  }
  const QImage image = RenderAt(slider, s());
  auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; };
  EXPECT_TRUE(red(At(image, s(), t.SliderX, t.SliderY)));
  EXPECT_TRUE(red(At(image, s(), t.SliderX + t.SliderW - 1, t.SliderY + t.SliderH - 1)));
  EXPECT_TRUE(red(At(image, s(), t.SliderX + t.SliderW / 2, t.SliderY)));
  EXPECT_FALSE(red(At(image, s(), t.SliderX + t.SliderW / 2, t.SliderY + t.SliderH / 2)));
  EXPECT_FALSE(red(At(image, s(), t.SliderXHigh, t.SliderYHigh)));
  EXPECT_FALSE(red(At(image, s(), t.SliderXHigh + t.SliderW / 2, t.SliderYHigh)));
}

TEST_P(SliderPaintTest, UnknownStyleDrawsNothing) {
  KestovaSlider* slider = Make(200, 20);
  slider->Value(50);
  slider->Style(Styles(9));
  Open();
  const QImage image = RenderAt(slider, s());
  EXPECT_FALSE(slider->ThumbRects().HasThumb);
  slider->Style(Styles::IndieDark);
  const QColor background = RenderAt(slider, s()).pixelColor(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, y), background) << x << "," << y;
}

// A value left below Minimum puts the thumb at x -48 (partly or wholly
// outside); the slider still paints its track, in every style.
TEST_P(SliderPaintTest, ValueBelowMinimumPaintsTheTrack) {
  KestovaSlider* slider = Make(200, 20);
  slider->Minimum(20);  // Value stays 0
  Open();
  EXPECT_EQ(slider->ThumbRects().SliderX, -48);
  for (int style = 0; style < 9; ++style) {
    slider->Style(Styles(style));
    const QImage image = RenderAt(slider, s());
    EXPECT_NE(At(image, s(), 150, 10), image.pixelColor(0, 0)) << slider->StyleName(style).toStdString();
  }
  EXPECT_TRUE(TakeCaught().empty());
}

// Extreme Minimum and Maximum place the thumb without overflow.
TEST_P(SliderPaintTest, ExtremeRangePlacesTheThumb) {
  KestovaSlider* slider = Make(200, 20);
  slider->Minimum(std::numeric_limits<int64_t>::min());
  slider->Maximum(std::numeric_limits<int64_t>::max());
  EffectiveScale at(s());
  slider->Value(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(slider->ThumbRects().SliderX, 192);
  slider->Value(0);
  EXPECT_EQ(slider->ThumbRects().SliderX, 96);
  slider->Value(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(slider->ThumbRects().SliderX, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, SliderPaintTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

// Every style, both types, on controls too small for some thumbs or tracks:
// what fits is painted and nothing throws.
struct SmallCase {
  int width, height;
};
class SliderTinyTest : public kestova::test::ControlTest, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(SliderTinyTest, PaintsWithoutError) {
  auto* slider = Add<KestovaSlider>(10, 10, GetParam().width, GetParam().height);
  Open();
  for (int style = 0; style < 9; ++style)
    for (Types type : {Types::Single, Types::Range}) {
      slider->Style(Styles(style));
      slider->Type(type);
      for (double scale : {1.0, 2.0}) RenderAt(slider, scale);
    }
  EXPECT_TRUE(TakeCaught().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SliderTinyTest,
                         ::testing::Values(SmallCase{3, 2}, SmallCase{2, 3}, SmallCase{1, 1},
                                           SmallCase{40, 6}, SmallCase{6, 40}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
