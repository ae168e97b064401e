// The page navigation strip: its defaults and page rules with the Change
// counts they raise, the VisiblePages cut, the window of pages the bar
// places, presses on navigation and page buttons decided by the last
// pointer move, narrow controls, and the button pixels at scales 1 and 2.

#include "controls/pagination/KestovaPagination.h"
#include "controls/pagination/KestovaPaginationGlyphs.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace {

using kestova::test::EffectiveScale;

class PaginationTest : public kestova::test::ControlTest {
 protected:
  KestovaPagination* Make(int width, int height = 35) {
    pager = Add<KestovaPagination>(10, 10, width, height);
    pager->Change = [this] { ++changes; };
    return pager;
  }
  // Holds the scale for the rest of the test (do not mix with RenderAt).
  void AtScale(double s) { scale_.emplace(s); }
  QImage RenderAt(double s) {
    EffectiveScale at(s);
    return pager->grab().toImage();
  }
  KestovaPagination* pager = nullptr;
  int changes = 0;
  std::optional<EffectiveScale> scale_;
};

TEST_F(PaginationTest, Defaults) {
  Make(500);
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_EQ(pager->NumberOfPages(), 50);
  EXPECT_EQ(pager->VisiblePages(), 5);
  EXPECT_TRUE(pager->SystemStyle());
  EXPECT_EQ(pager->PageTextFont(), "System");
  EXPECT_EQ(pager->PageTextSize(), 12);
  EXPECT_EQ(pager->BorderRadius(), 0);
}

TEST_F(PaginationTest, ChangeCounts) {
  Make(500);
  pager->NumberOfPages(10);
  changes = 0;
  pager->CurrentPage(99);
  EXPECT_EQ(pager->CurrentPage(), 10);
  EXPECT_EQ(changes, 1);
  pager->CurrentPage(5);
  EXPECT_EQ(changes, 1);
  pager->NumberOfPages(0);
  EXPECT_EQ(pager->NumberOfPages(), 1);
  EXPECT_EQ(pager->CurrentPage(), 1);
  pager->NumberOfPages(10);
  pager->CurrentPage(8);
  changes = 0;
  pager->NumberOfPages(3);
  EXPECT_EQ(pager->CurrentPage(), 3);
  EXPECT_EQ(changes, 1);
  pager->NumberOfPages(-3);
  EXPECT_EQ(pager->NumberOfPages(), -3);
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_TRUE(pager->layout().stepBounds.empty());
}

struct CutCase {
  int width;
  int64_t set, stored;
};
class PaginationCutTest : public PaginationTest, public ::testing::WithParamInterface<CutCase> {};
TEST_P(PaginationCutTest, VisiblePagesCutToTheWidth) {
  const CutCase c = GetParam();
  Make(c.width);
  pager->VisiblePages(c.set);
  EXPECT_EQ(pager->VisiblePages(), c.stored);
}
INSTANTIATE_TEST_SUITE_P(Widths, PaginationCutTest,
                         ::testing::Values(CutCase{560, 20, 10}, CutCase{560, 11, 10}, CutCase{560, 10, 10},
                                           CutCase{560, 0, 1}, CutCase{0, 20, 20},
                                           // Narrower than 168 points: still one page.
                                           CutCase{150, 5, 1}, CutCase{100, 5, 1}));

struct WindowCase {
  int64_t n, v, c, first, last;
  std::vector<int64_t> placed;  // first and last page placed
};
class PaginationWindowTest : public PaginationTest, public ::testing::WithParamInterface<WindowCase> {};
TEST_P(PaginationWindowTest, TheBarPlacesTheWindow) {
  const WindowCase w = GetParam();
  AtScale(1);
  Make(500);
  pager->NumberOfPages(w.n);
  pager->VisiblePages(w.v);
  pager->CurrentPage(w.c);
  const auto& L = pager->layout();
  EXPECT_EQ(L.steps, std::make_pair(w.first, w.last));
  ASSERT_FALSE(L.stepBounds.empty());
  EXPECT_EQ(L.stepBounds.front().first, w.placed[0]);
  EXPECT_EQ(L.stepBounds.back().first, w.placed[1]);
}
INSTANTIATE_TEST_SUITE_P(
    Windows, PaginationWindowTest,
    ::testing::Values(WindowCase{50, 5, 1, 0, 5, {1, 6}}, WindowCase{50, 5, 2, 0, 5, {1, 6}},
                      WindowCase{50, 5, 3, 0, 5, {1, 6}}, WindowCase{50, 5, 4, 1, 6, {2, 7}},
                      WindowCase{50, 5, 25, 22, 27, {23, 28}}, WindowCase{50, 5, 47, 44, 49, {45, 50}},
                      WindowCase{50, 5, 48, 45, 50, {46, 50}}, WindowCase{50, 5, 50, 45, 50, {46, 50}},
                      WindowCase{50, 4, 25, 22, 27, {23, 28}}, WindowCase{3, 5, 2, -2, 5, {1, 3}}));

// Page counts at the 64-bit ends: the window is found without overflow, the
// bar draws the pages it places, and Last goes to the last page.
struct LimitCase {
  int64_t n, c, first, last;
  int64_t placedFirst, placedLast;  // 0, 0: none placed
  int64_t afterLast;                // the page after a press on Last
};
class PaginationLimits : public PaginationTest,
                         public ::testing::WithParamInterface<std::tuple<double, LimitCase>> {};
TEST_P(PaginationLimits, WindowPaintAndLast) {
  const auto& [s, c] = GetParam();
  AtScale(s);
  Make(500);
  pager->NumberOfPages(c.n);
  pager->CurrentPage(c.c);
  const auto& L = pager->layout();
  EXPECT_EQ(L.steps, std::make_pair(c.first, c.last));
  if (c.placedFirst == 0) {
    EXPECT_TRUE(L.stepBounds.empty());
  } else {
    ASSERT_FALSE(L.stepBounds.empty());
    EXPECT_EQ(L.stepBounds.front().first, c.placedFirst);
    EXPECT_EQ(L.stepBounds.back().first, c.placedLast);
  }
  const size_t placed = L.stepBounds.size();
  EXPECT_EQ(pager->grab().toImage().width(), int(500 * s));
  EXPECT_EQ(pager->StepsDrawn(), int64_t(placed));
  testinput::Hover(pager, {480, 10});
  testinput::Click(pager, {480, 10});
  EXPECT_EQ(pager->CurrentPage(), c.afterLast);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, PaginationLimits,
    ::testing::Combine(
        ::testing::Values(1.0, 2.0),
        ::testing::Values(LimitCase{INT64_MAX, INT64_MAX, INT64_MAX - 5, INT64_MAX, INT64_MAX - 4, INT64_MAX, INT64_MAX},
                          LimitCase{INT64_MAX, INT64_MAX - 2, INT64_MAX - 5, INT64_MAX, INT64_MAX - 4, INT64_MAX,
                                    INT64_MAX},
                          LimitCase{INT64_MAX, 1, 0, 5, 1, 6, INT64_MAX},
                          // A negative count keeps page 1 and places no page.
                          LimitCase{INT64_MIN, 7, INT64_MIN, 5, 0, 0, 1})));

// Buttons 74 pixels wide on a 500-point control at scale 1; five fill 370
// of the bar's 372 pixels.
TEST_F(PaginationTest, PageButtonsShareTheBar) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(25);
  const auto& L = pager->layout();
  EXPECT_EQ(L.barWidth, 372);
  ASSERT_EQ(L.stepBounds.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(L.stepBounds[i].second.Left, 74.0 * double(i));
    EXPECT_EQ(L.stepBounds[i].second.Width, 74);
  }
}

TEST_F(PaginationTest, FirstAndPreviousOnANewControl) {
  AtScale(1);
  Make(500);
  testinput::Hover(pager, {10, 10});
  testinput::Click(pager, {10, 10});
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(changes, 1);

  Make(500);
  changes = 0;
  testinput::Hover(pager, {40, 10});
  testinput::Click(pager, {40, 10});
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(changes, 2);  // clamped from -1, then the press
}

// Each point of the strip names one part; a page button carries its page.
TEST_F(PaginationTest, PartAtNamesEachButtonFromTheLayout) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(1);
  using Part = KestovaPagination::Part;
  using Hit = KestovaPagination::Hit;
  const std::pair<double, Hit> cases[] = {
      {10, Hit(Part::First)},          {40, Hit(Part::Previous)},
      {64 + 37, Hit(Part::Page, 1)},   {64 + 4 * 74 + 37, Hit(Part::Page, 5)},
      {500 - 64 + 10, Hit(Part::Next)}, {500 - 10, Hit(Part::Last)},
  };
  for (const auto& [x, hit] : cases) {
    SCOPED_TRACE(x);
    EXPECT_EQ(pager->partAt(x, 10), hit);
  }
  EXPECT_EQ(pager->partAt(10, 50), Hit(Part::None)) << "below the strip";
  // The press is remembered until its release; the release acts on the hover.
  testinput::Hover(pager, {40, 10});
  EXPECT_EQ(pager->Hovered(), Hit(Part::Previous));
  testinput::Press(pager, {40, 10});
  EXPECT_EQ(pager->Pressed(), Hit(Part::Previous));
  testinput::Release(pager, {40, 10});
  EXPECT_EQ(pager->Pressed(), Hit());
}

TEST_F(PaginationTest, AReleaseOnPage5MovesTheBar) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(1);
  changes = 0;
  const double x = 64 + 4 * 74 + 37;  // the middle of page 5
  testinput::Hover(pager, {x, 10});
  EXPECT_EQ(pager->HoverPage(), 5);
  testinput::Click(pager, {x, 10});
  EXPECT_EQ(pager->CurrentPage(), 5);
  EXPECT_EQ(pager->layout().stepBounds.front().first, 3);
  EXPECT_EQ(pager->HoverPage(), 7);
  EXPECT_EQ(changes, 1);
}

TEST_F(PaginationTest, APressOnTheCurrentPageRaisesChange) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(2);
  changes = 0;
  testinput::Hover(pager, {64 + 74 + 10, 10});
  testinput::Click(pager, {64 + 74 + 10, 10});
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_EQ(changes, 1);
}

// The hover state of the last move decides, not the release position.
TEST_F(PaginationTest, TheHoverStateDecidesTheRelease) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(10);
  testinput::Hover(pager, {10, 10});
  testinput::Press(pager, {10, 10});
  testinput::Release(pager, {250, 10});
  EXPECT_EQ(pager->CurrentPage(), 1);
}

TEST_F(PaginationTest, OnPageOneFirstAndPreviousDoNothing) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(1);
  changes = 0;
  for (double x : {10.0, 40.0}) {
    testinput::Hover(pager, {x, 10});
    testinput::Click(pager, {x, 10});
  }
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(changes, 0);
}

// 128 points: no bar, Next at 64, Last from 96 to 128; narrower: no bar and
// no failure.
TEST_F(PaginationTest, NarrowControls) {
  AtScale(1);
  Make(128);
  const auto& L = pager->layout();
  EXPECT_FALSE(L.hasBar);
  EXPECT_EQ(L.next.Left, 64);
  EXPECT_EQ(L.last.Left, 96);
  EXPECT_EQ(L.last.Right(), 128);
  const QImage image = pager->grab().toImage();
  EXPECT_EQ(image.width(), 128);
  pager->Width(90);
  EXPECT_FALSE(pager->layout().hasBar);
  EXPECT_EQ(pager->grab().toImage().width(), 90);
  pager->Width(160);
  pager->VisiblePages(5);
  EXPECT_EQ(pager->VisiblePages(), 1);
  EXPECT_EQ(pager->layout().nominal, 32);
}

// Only the pages the bar places are drawn, whatever NumberOfPages.
TEST_F(PaginationTest, DrawsOnlyThePlacedPages) {
  AtScale(1);
  Make(500);
  pager->NumberOfPages(100000);
  pager->CurrentPage(50000);
  pager->grab().toImage();
  EXPECT_EQ(pager->StepsDrawn(), 6);
}

// A disabled control: moves find nothing, presses are refused.
TEST_F(PaginationTest, DisabledTakesNoPress) {
  AtScale(1);
  Make(500);
  pager->CurrentPage(10);
  testinput::Hover(pager, {200, 10});
  EXPECT_GT(pager->HoverPage(), 0);
  pager->Enabled(false);
  EXPECT_EQ(pager->HoverPage(), 0);
  changes = 0;
  testinput::Hover(pager, {10, 10});
  testinput::Click(pager, {10, 10});
  EXPECT_EQ(pager->CurrentPage(), 10);
  EXPECT_EQ(changes, 0);
}

// Whether the icon holds fully opaque pixels of a colour.
bool HasInk(const QImage& img, const QColor& colour) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (img.pixelColor(x, y) == colour) return true;
  return false;
}

// The custom look under the pointer takes the hover colours; a disabled
// button keeps its background and takes the system's disabled text colour.
TEST_F(PaginationTest, CustomAndDisabledLooks) {
  AtScale(1);
  Make(500);
  pager->SystemStyle(false);
  pager->ButtonFirstBGColor(fw::Color::RGB(100, 100, 100));
  pager->ButtonFirstBGColorHover(fw::Color::RGB(30, 90, 30));
  pager->ButtonFirstForeColor(fw::Color::RGB(0, 0, 250));
  pager->ButtonFirstForeColorHover(fw::Color::RGB(250, 0, 0));
  pager->CurrentPage(5);
  testinput::Hover(pager, {10, 10});
  QImage img = pager->drawFirst()->ToQImage();
  // 3 rows down: the hover base lightened by 20 towards darkened by 20.
  EXPECT_EQ(img.pixelColor(16, 3), QColor(46, 106, 46));
  EXPECT_TRUE(HasInk(img, QColor(250, 0, 0)));
  pager->CurrentPage(1);
  img = pager->drawFirst()->ToQImage();
  EXPECT_EQ(img.pixelColor(16, 3), QColor(116, 116, 116));
  const fw::Color off = KestovaColors::SystemAware::TextControlDisabled();
  EXPECT_TRUE(HasInk(img, QColor(off.Red(), off.Green(), off.Blue())));
  EXPECT_FALSE(HasInk(img, QColor(250, 0, 0)));
}

class PaginationPixelsTest : public PaginationTest, public ::testing::WithParamInterface<double> {};

// The top row is the base lightened by 20; the icon is centred and 10
// points square; highlight and separator at the scale.
TEST_P(PaginationPixelsTest, NavigationButton) {
  const double s = GetParam();
  AtScale(s);
  Make(500);
  pager->SystemStyle(false);
  pager->ButtonFirstBGColor(fw::Color::RGB(128, 128, 128));
  pager->ButtonFirstForeColor(fw::Color::RGB(255, 0, 0));
  pager->BorderColor(fw::Color::RGB(0, 0, 255));
  pager->CurrentPage(5);
  const QImage img = pager->drawFirst()->ToQImage();
  ASSERT_EQ(img.width(), int(32 * s));
  ASSERT_EQ(img.height(), int(35 * s));
  // Below the 2-point highlight the gradient from 148 (row 0) to 108:
  // 148 - 40 * 3 / 35 at 3 points down.
  EXPECT_EQ(img.pixelColor(int(16 * s), int(3 * s)), QColor(144, 144, 144));
  // The separator: the last column in the border colour.
  EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() / 2), QColor(0, 0, 255));
  // The icon: red ink only inside the centred square of 10 points.
  int minX = 1 << 20, maxX = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width() - 2; ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  ASSERT_GE(maxX, 0);
  EXPECT_GE(minX, int(11 * s));
  EXPECT_LE(maxX, int(21 * s));
  // drawLast at 57 pixels: no separator at its right edge.
  const QImage last = pager->drawLast(57)->ToQImage();
  EXPECT_EQ(last.width(), 57);
  EXPECT_NE(last.pixelColor(56, last.height() / 2), QColor(0, 0, 255));
}

TEST_P(PaginationPixelsTest, CornersAreCutByTheRadius) {
  const double s = GetParam();
  Make(500);
  pager->SystemStyle(false);
  pager->BackgroundColor(fw::Color::RGB(10, 200, 10));
  pager->BorderRadius(8);
  const QImage image = RenderAt(s);
  ASSERT_EQ(image.width(), int(500 * s));
  EXPECT_NE(image.pixelColor(0, 0), QColor(10, 200, 10));
  EXPECT_NE(image.pixelColor(0, 0).alpha(), 0);  // the window shows through
}

// One page on a strip wider than a picture: its button, wider than a
// picture too, is drawn where the window shows it, and nothing raises.
TEST_P(PaginationPixelsTest, APageWiderThanAPictureIsDrawnInView) {
  const double s = GetParam();
  Make(40000);
  pager->SystemStyle(false);
  pager->PageBGColorSelected(fw::Color::RGB(200, 0, 0));
  pager->NumberOfPages(1);
  pager->CurrentPage(1);
  Open();
  const QImage image = Render(window_, s);
  EXPECT_TRUE(TakeCaught().empty());
  const double f = image.devicePixelRatio();
  // 100 points into the page button, which starts after First and Previous.
  const QColor page = image.pixelColor(int((10 + 64 + 100) * f), int((10 + 17) * f));
  EXPECT_TRUE(page.red() > 150 && page.green() < 60 && page.blue() < 60) << page.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, PaginationPixelsTest, ::testing::Values(1.0, 2.0));

TEST(PaginationHelpers, GradientRowZeroIsColourTwo) {
  auto pic = fw::New<fw::Picture>(10, 35);
  const fw::Color base = fw::Color::RGB(128, 128, 128);
  KestovaPagination::DrawGradient(pic->Graphics(), KestovaPagination::Darken(base, 20),
                                  KestovaPagination::Lighten(base, 20), true);
  const QImage img = pic->ToQImage();
  EXPECT_EQ(img.pixelColor(5, 0), QColor(148, 148, 148));
  EXPECT_EQ(img.pixelColor(5, 34), QColor(109, 109, 109));
}

TEST(PaginationHelpers, DarkenAndLightenKeepTransparencyAndClamp) {
  EXPECT_EQ(KestovaPagination::Lighten(fw::Color::RGB(250, 0, 10, 40), 20), fw::Color::RGB(255, 20, 30, 40));
  EXPECT_EQ(KestovaPagination::Darken(fw::Color::RGB(10, 100, 30), 20), fw::Color::RGB(0, 80, 10));
}

// The 16-pixel First glyph in red: red everywhere, clear where the image is
// white, opaque along the strokes.
TEST(PaginationGlyphs, ColouredGlyph) {
  using KestovaPaginationGlyphs::Glyph;
  const QString& text = KestovaPaginationGlyphs::Base64(Glyph::First, 16);
  const QImage source = QImage::fromData(QByteArray::fromBase64(text.toLatin1()));
  EXPECT_EQ(source.format(), QImage::Format_Grayscale8);
  const QImage red = KestovaPagination::pictureFromBase64(text, fw::Color::RGB(255, 0, 0))->ToQImage();
  ASSERT_EQ(red.size(), QSize(16, 16));
  int opaque = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QColor c = red.pixelColor(x, y);
      if (c.alpha() > 0) {
        EXPECT_EQ(c.red(), 255);
        EXPECT_EQ(c.green(), 0);
      }
      if (qGray(source.pixel(x, y)) == 255) {
        EXPECT_EQ(c.alpha(), 0);
      }
      if (qGray(source.pixel(x, y)) == 0) {
        EXPECT_EQ(c.alpha(), 255);
        ++opaque;
      }
    }
  EXPECT_GT(opaque, 4);
}

// The stored models: 8-bit grey at 16 and 48 pixels, 4-bit indexed at 32;
// no resolution chunk.
TEST(PaginationGlyphs, StoredColourModels) {
  using KestovaPaginationGlyphs::Glyph;
  for (Glyph g : {Glyph::First, Glyph::Previous, Glyph::Next, Glyph::Last})
    for (int size : {16, 32, 48}) {
      const QByteArray png = QByteArray::fromBase64(KestovaPaginationGlyphs::Base64(g, size).toLatin1());
      ASSERT_GT(png.size(), 26);
      // IHDR: bit depth at byte 24, colour type at byte 25.
      EXPECT_EQ(int(png[24]), size == 32 ? 4 : 8) << size;
      EXPECT_EQ(int(png[25]), size == 32 ? 3 : 0) << size;
      EXPECT_FALSE(png.contains("pHYs")) << size;
    }
}

TEST(PaginationGlyphs, ThirtyTwoPixelPalettesHoldGreys) {
  using KestovaPaginationGlyphs::Glyph;
  for (Glyph g : {Glyph::First, Glyph::Previous, Glyph::Next, Glyph::Last}) {
    const QImage image = QImage::fromData(QByteArray::fromBase64(KestovaPaginationGlyphs::Base64(g, 32).toLatin1()));
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 16);
    for (QRgb c : image.colorTable()) EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
  }
}

TEST(PaginationGlyphs, ThreeSizesServeThreeScales) {
  using KestovaPaginationGlyphs::Glyph;
  std::vector<fw::Ref<fw::Picture>> sizes;
  for (int size : {16, 32, 48})
    sizes.push_back(KestovaPagination::pictureFromBase64(KestovaPaginationGlyphs::Base64(Glyph::Next, size),
                                                         fw::Color::RGB(0, 0, 0)));
  const auto set = fw::New<fw::Picture>(16, 16, sizes);
  EXPECT_EQ(set->BestRepresentation(16, 16, 1)->Width(), 16);
  EXPECT_EQ(set->BestRepresentation(16, 16, 2)->Width(), 32);
  EXPECT_EQ(set->BestRepresentation(16, 16, 3)->Width(), 48);
}

}  // namespace
