// A slide's rendering: the picture covering the slide, the caption band's
// height for each mix of title, caption and indicator, where the texts go,
// the band's and the texts' colours, and what drops the cached rendering.

#include "SlideshowTestSupport.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <functional>

namespace {

using namespace slideshowtest;

// A show of the given size with one slide, not rendered yet.
class RenderingTest : public SlideshowTest {
 protected:
  fw::Ref<Slide> Place(fw::Ref<fw::Picture> image, int width, int height) {
    show = Add<KestovaSlideshow>(10, 10, width, height);
    auto slide = fw::New<Slide>(std::move(image));
    show->Add(slide);
    Open();
    return slide;
  }
  // The slide rendered at the scale factor, as an image in pixels.
  QImage Rendered(const fw::Ref<Slide>& slide, double scale) {
    kestova::test::EffectiveScale effective(scale);
    slide->Invalidate();
    slide->paint(show->Width(), show->Height());
    return slide->buffer()->ToQImage();
  }
};

class SlideRendering : public RenderingTest, public ::testing::WithParamInterface<double> {};

TEST_P(SlideRendering, AWidePictureInATallShowIsCroppedEquallyLeftAndRight) {
  const double s = GetParam();
  // 300 x 100: red left half, blue right half. Covering 100 x 200 scales it
  // by 2 to 600 x 200, of which the middle 100 show: 50 red, 50 blue.
  auto pic = Solid(300, 100, fw::Color::FromWord(0x00FF0000));
  pic->Graphics().DrawingColor(fw::Color::FromWord(0x000000FF));
  pic->Graphics().FillRectangle(150, 0, 150, 100);
  auto slide = Place(pic, 100, 200);
  show->ShowSelectionIndicator(false);
  const QImage image = Rendered(slide, s);
  ASSERT_EQ(image.width(), int(100 * s));
  ASSERT_EQ(image.height(), int(200 * s));
  EXPECT_EQ(image.pixel(0, 0), kRed);
  EXPECT_EQ(At(image, 48, 100, s).rgba(), kRed);    // the seam lies at the middle
  EXPECT_EQ(At(image, 51, 100, s).rgba(), kBlue);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), kBlue);
}

TEST_P(SlideRendering, ASmallPictureIsEnlargedToCoverTheSlide) {
  const double s = GetParam();
  auto slide = Place(Solid(10, 10, fw::Color::FromWord(0x00FF0000)), 300, 120);
  show->ShowSelectionIndicator(false);
  const QImage image = Rendered(slide, s);
  for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                        QPoint(image.width() - 1, image.height() - 1)})
    EXPECT_EQ(image.pixel(corner), kRed) << corner.x() << ", " << corner.y();
}

// The rows of the band: pixels of column x = 2 (no text reaches it) that are
// more than half opaque, counted from the bottom.
int bandRows(const QImage& image) {
  int rows = 0;
  for (int y = image.height() - 1; y >= 0 && image.pixelColor(2, y).alpha() > 127; --y) ++rows;
  return rows;
}

struct Band {
  const char* name;
  QString title, content;
  bool indicator;
  // The band's height in points from the title's line height and the
  // caption's wrapped height.
  std::function<double(double title, double content)> height;
};

class BandHeight : public RenderingTest, public ::testing::WithParamInterface<std::tuple<Band, double>> {};

TEST_P(BandHeight, FollowsTheTextsAndTheIndicator) {
  const auto& [band, s] = GetParam();
  auto slide = Place(nullptr, 300, 200);
  show->ContentBackgroundColor(Group(0x00808080));
  show->ShowSelectionIndicator(band.indicator);
  slide->Title(band.title);
  slide->Content(band.content);
  // The heights measured as the slide measures them: the title in the system
  // font, the caption at 12 points wrapped at 300 - 16.
  auto measure = fw::Picture::BitmapForCaching(10, 10, s);
  fw::Graphics& g = measure->Graphics();
  g.FontSize(0);
  const double titleHeight = g.TextHeight();
  g.FontSize(12);
  const double contentHeight = band.content.isEmpty() ? 0 : g.TextHeight(band.content, 284);
  const QImage image = Rendered(slide, s);
  EXPECT_NEAR(bandRows(image), band.height(titleHeight, contentHeight) * s, 1.0);
}

const Band kBands[] = {
    {"TitleOnly", QStringLiteral("Title"), {}, true, [](double t, double) { return 14 + t + 4; }},
    {"CaptionOnly", {}, QStringLiteral("A caption"), true, [](double, double c) { return 14 + c + 4; }},
    {"Both", QStringLiteral("Title"), QStringLiteral("A caption"), true,
     [](double t, double c) { return 14 + t + c + 24; }},
    {"BothWithoutIndicator", QStringLiteral("Title"), QStringLiteral("A caption"), false,
     [](double t, double c) { return t + c + 24; }},
    {"NoneWithIndicator", {}, {}, true, [](double, double) { return 18.0; }},
    {"NoneWithoutIndicator", {}, {}, false, [](double, double) { return 0.0; }},
};

INSTANTIATE_TEST_SUITE_P(Slide, BandHeight, ::testing::Combine(::testing::ValuesIn(kBands), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_at" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

// The extent of the pixels darker than mid-grey (the texts in the light
// appearance, over a mid-grey band), in pixels.
QRect darkPixels(const QImage& image) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 200 && c.red() < 60) r = r.united(QRect(x, y, 1, 1));
    }
  return r;
}

TEST_P(SlideRendering, ALongTitleEndsInAnEllipsisWithinTheMargins) {
  const double s = GetParam();
  auto slide = Place(nullptr, 200, 150);
  show->ContentBackgroundColor(Group(0x00808080));
  slide->Title(QString(60, QChar('W')));
  const QRect ink = darkPixels(Rendered(slide, s));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), int(8 * s) - 1);
  EXPECT_LE(ink.right(), int(192 * s) + 1);
  EXPECT_GE(ink.right(), int(160 * s));  // it uses the width up to the margin
  auto measure = fw::Picture::BitmapForCaching(10, 10, s);
  EXPECT_LE(ink.height(), int(measure->Graphics().TextHeight() * s) + 2);  // one line
}

TEST_P(SlideRendering, ALongCaptionWrapsFromTheLeftMarginToTheRightOne) {
  const double s = GetParam();
  auto slide = Place(nullptr, 200, 300);
  show->ContentBackgroundColor(Group(0x00808080));
  slide->Content(QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen"));
  const QRect ink = darkPixels(Rendered(slide, s));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), int(8 * s) - 1);
  EXPECT_LE(ink.left(), int(10 * s));
  EXPECT_LE(ink.right(), int(192 * s) + 1);
  auto measure = fw::Picture::BitmapForCaching(10, 10, s);
  measure->Graphics().FontSize(12);
  EXPECT_GT(ink.height(), int(2 * measure->Graphics().TextHeight() * s));  // three lines or more
}

// Pixels of the band close to a colour.
int count(const QImage& image, QColor c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.pixelColor(x, y), c, 30)) ++n;
  return n;
}

TEST_P(SlideRendering, TheBandTakesItsColourAndTheTextsFollowTheAppearance) {
  const double s = GetParam();
  auto slide = Place(nullptr, 300, 100);
  show->ContentBackgroundColor(Group(0x00FF0000));
  slide->Title(QStringLiteral("MMMM WWWW"));
  show->TitleFontSize(24);
  show->TitleFontBold(true);
  const QImage light = Rendered(slide, s);
  EXPECT_EQ(light.pixel(2, light.height() - 2), kRed);
  // Black text over its white shadow: the text's colour wins.
  EXPECT_GT(count(light, Qt::black), count(light, Qt::white));

  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  const bool isDark = fw::Color::IsDarkMode();
  const QImage darkImage = Rendered(slide, s);
  QApplication::setPalette(saved);
  ASSERT_TRUE(isDark);
  EXPECT_EQ(darkImage.pixel(2, darkImage.height() - 2), kRed);
  EXPECT_GT(count(darkImage, Qt::white), count(darkImage, Qt::black));
}

TEST_P(SlideRendering, TheDefaultBandIsTranslucentWhiteInTheLightAppearance) {
  const double s = GetParam();
  auto slide = Place(nullptr, 100, 100);
  const QImage image = Rendered(slide, s);
  // 18 points of &hA5FFFFFF over nothing: white at 90 of 255.
  EXPECT_TRUE(Near(At(image, 2, 95, s), QColor(255, 255, 255, 90), 2)) << At(image, 2, 95, s).name(QColor::HexArgb).toStdString();
  EXPECT_EQ(At(image, 2, 80, s).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, SlideRendering, ::testing::Values(1.0, 2.0));

// ---- The cache ------------------------------------------------------------------

struct Setter {
  const char* name;
  std::function<void(Slide&)> set;
};

class SlideSetter : public SlideshowTest, public ::testing::WithParamInterface<Setter> {};

TEST_P(SlideSetter, DropsTheRenderingButNotForTheSameValue) {
  Make(1, 100, 80);
  auto slide = SlideAt(0);
  slide->Title(QStringLiteral("Title"));
  slide->Content(QStringLiteral("Content"));
  slide->paint(100, 80);
  ASSERT_TRUE(slide->buffer());
  GetParam().set(*slide);
  EXPECT_FALSE(slide->buffer());
  slide->paint(100, 80);
  const auto second = slide->buffer();
  GetParam().set(*slide);  // the same value again
  EXPECT_EQ(slide->buffer(), second);
}

const fw::Ref<fw::Picture>& other() {
  static const auto picture = Solid(5, 5, fw::Color::FromWord(0x0000FF00));
  return picture;
}

INSTANTIATE_TEST_SUITE_P(Slide, SlideSetter,
                         ::testing::Values(Setter{"Title", [](Slide& s) { s.Title(QStringLiteral("Other")); }},
                                           Setter{"Content", [](Slide& s) { s.Content(QStringLiteral("Other")); }},
                                           Setter{"Image", [](Slide& s) { s.Image(other()); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlideshowTest, ASecondPaintWithoutInvalidationChangesNothingWhateverTheSize) {
  Make(1, 100, 80);
  auto slide = SlideAt(0);
  slide->paint(100, 80);
  const auto first = slide->buffer();
  slide->paint(300, 300);
  EXPECT_EQ(slide->buffer(), first);
  EXPECT_EQ(first->PointWidth(), 100);
}

TEST_F(SlideshowTest, ASlideWithoutAShowOrWithoutRoomRendersNothing) {
  auto loose = fw::New<Slide>(Solid(4, 4, fw::Color::FromWord(0)));
  loose->paint(100, 100);
  EXPECT_FALSE(loose->buffer());
  Make(0, 100, 80);
  show->Add(loose);
  loose->paint(0, 80);
  EXPECT_FALSE(loose->buffer());
  loose->paint(100, 0);
  EXPECT_FALSE(loose->buffer());
  loose->paint(100, 80);
  EXPECT_TRUE(loose->buffer());
}

TEST_F(SlideshowTest, ASlideWiderThanAPictureRendersAtALowerResolution) {
  Make(1, 100, 80);
  auto slide = SlideAt(0);
  kestova::test::EffectiveScale effective(2);
  slide->Invalidate();
  slide->paint(40000, 20);
  ASSERT_TRUE(slide->buffer());
  EXPECT_LE(slide->buffer()->Width(), fw::Picture::kMaxSide);
  EXPECT_EQ(slide->buffer()->Height(), 40);
  // A slide large both ways stays within 128 MB.
  slide->Invalidate();
  slide->paint(30000, 30000);
  ASSERT_TRUE(slide->buffer());
  EXPECT_LE(double(slide->buffer()->Width()) * slide->buffer()->Height(), double(1 << 25));
}

}  // namespace

namespace {

using namespace slideshowtest;

TEST_F(SlideshowTest, APaintAtAnotherScaleFactorRendersTheSlidesAtIt) {
  Make(1, 100, 60);
  Shot(1);
  ASSERT_TRUE(SlideAt(0)->buffer());
  EXPECT_EQ(SlideAt(0)->buffer()->Width(), 100);
  Shot(2);
  ASSERT_TRUE(SlideAt(0)->buffer());
  EXPECT_EQ(SlideAt(0)->buffer()->Width(), 200);
  EXPECT_EQ(SlideAt(0)->buffer()->PointWidth(), 100);
}

TEST_F(SlideshowTest, FontSizesAtTheLimitsRender) {
  Make(1, 200, 100);
  auto slide = SlideAt(0);
  slide->Title(QStringLiteral("Title"));
  slide->Content(QStringLiteral("Content"));
  for (int64_t size : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t(0)}) {
    show->TitleFontSize(size);
    show->ContentFontSize(size);
    slide->paint(200, 100);
    EXPECT_TRUE(slide->buffer());
    Shot();
  }
}

}  // namespace
