// The rating: its defaults and Value setter, the pointer's value from the
// slot width of the last row painted (at scale factors 1 and 2), a click
// committing the previewed value, the icon view's width animation, the icons
// a value shows, the disabled background and the transparent corners.

#include "controls/rating/KestovaRating.h"
#include "controls/rating/KestovaRatingGlyphs.h"
#include "framework/graphics/Picture.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The icon colour, allowing for the smoothing of a small glyph.
bool IsYellow(const QColor& c) { return c.red() > 230 && c.green() > 220 && c.blue() < 110; }

using kestova::test::EffectiveScale;

class RatingTest : public kestova::test::ControlTest {
 protected:
  // The control's pixels at an effective scale factor s.
  QImage RenderAt(double s) {
    EffectiveScale at(s);
    return rating->grab().toImage();
  }
  // Paints the row of icons at s, for the hit test's slot width, leaving
  // the screens at s.
  void PaintRowAt(double s) {
    scale_.emplace(s);
    rating->View(KestovaRating::Views::Flat);
    rating->grab();
  }
  std::optional<EffectiveScale> scale_;
  void SetUp() override {
    ControlTest::SetUp();
    rating = Add<KestovaRating>(10, 10, 100, 30);
    rating->ValueChange = [this] { ++changes; };
    Open();
  }
  KestovaRating* rating = nullptr;
  int changes = 0;
};

TEST_F(RatingTest, Defaults) {
  EXPECT_EQ(rating->Value(), -1);
  EXPECT_EQ(rating->Caption(), "Rate Me!");
  EXPECT_EQ(rating->ValueFormat(), "%1 Stars");
  EXPECT_EQ(rating->IconColor(), fw::Color::RGB(0xFF, 0xF2, 0x42));
  EXPECT_EQ(rating->IconBorder(), fw::Color::RGB(0x89, 0x89, 0x89));
  EXPECT_EQ(rating->Style(), KestovaRating::Styles::Star);
  EXPECT_EQ(rating->View(), KestovaRating::Views::Button);
  ASSERT_TRUE(rating->StarFull());
  EXPECT_EQ(rating->StarFull()->ImageCount(), 2);
}

struct SetCase {
  double before, assigned, stored;
  int changes;
};
class RatingValueTest : public RatingTest, public ::testing::WithParamInterface<SetCase> {};

// The incoming value is compared before the clamp: 7 at 5 still raises.
TEST_P(RatingValueTest, ClampsAndRaisesOnce) {
  const SetCase c = GetParam();
  rating->Value(c.before);
  changes = 0;
  rating->Value(c.assigned);
  EXPECT_EQ(rating->Value(), c.stored);
  EXPECT_EQ(changes, c.changes);
}
INSTANTIATE_TEST_SUITE_P(Setter, RatingValueTest,
                         ::testing::Values(SetCase{0, -4, -1, 1}, SetCase{0, 9, 5, 1}, SetCase{3, 3, 3, 0},
                                           SetCase{3, 3.5, 3.5, 1}, SetCase{5, 7, 5, 1}, SetCase{0, 2.3, 2.3, 1},
                                           // Values at their limits: the infinities clamp, NaN is ignored
                                           // (the first assignment of NaN leaves the default, -1).
                                           SetCase{3, HUGE_VAL, 5, 1}, SetCase{3, -HUGE_VAL, -1, 1},
                                           SetCase{3, NAN, 3, 0}, SetCase{NAN, NAN, -1, 0}));

// Before any row is painted every slot collapses onto pixel 2.
TEST_F(RatingTest, ValueFromXBeforeTheFirstRowPaint) {
  EXPECT_EQ(rating->ValueFromX(0), 0);
  EXPECT_EQ(rating->ValueFromX(2), 0);
  EXPECT_EQ(rating->ValueFromX(3), 5);
}

TEST_F(RatingTest, ValueFromXAtScale1) {
  PaintRowAt(1);
  const std::vector<std::pair<std::pair<int, int>, double>> table = {
      {{0, 6}, 0},     {{7, 11}, 0.5},  {{12, 24}, 1},  {{25, 29}, 1.5}, {{30, 42}, 2},  {{43, 47}, 2.5},
      {{48, 60}, 3},   {{61, 65}, 3.5}, {{66, 78}, 4},  {{79, 83}, 4.5}, {{84, 200}, 5}};
  for (const auto& [range, value] : table)
    for (int x = range.first; x <= range.second; ++x) EXPECT_EQ(rating->ValueFromX(x), value) << x;
}

TEST_F(RatingTest, ValueFromXAtScale2) {
  PaintRowAt(2);
  for (int x = 0; x <= 11; ++x) EXPECT_EQ(rating->ValueFromX(x), 0) << x;
  EXPECT_EQ(rating->ValueFromX(12), 0.5);
  EXPECT_EQ(rating->ValueFromX(168), 4.5);
  EXPECT_EQ(rating->ValueFromX(169), 5);
}

// The release commits what the last move previewed, wherever it happens.
TEST_F(RatingTest, ClickCommitsThePreviewedValue) {
  PaintRowAt(1);
  testinput::Enter(rating, {50, 10});
  testinput::Hover(rating, {55, 10});  // the third slot's right half
  testinput::Press(rating, {55, 10});
  testinput::Drag(rating, {5, 10});
  testinput::Release(rating, {300, 300});
  EXPECT_EQ(rating->Value(), 3);
  EXPECT_EQ(changes, 1);
}

TEST_F(RatingTest, DisabledTakesNoValue) {
  PaintRowAt(1);
  rating->Enabled(false);
  testinput::Enter(rating, {50, 10});
  testinput::Hover(rating, {55, 10});
  testinput::Click(rating, {55, 10});
  EXPECT_EQ(rating->Value(), -1);
  EXPECT_EQ(changes, 0);
}

class RatingAnimationTest : public RatingTest {
 protected:
  void SetUp() override {
    RatingTest::SetUp();
    rating->View(KestovaRating::Views::Icon);
    rating->Width(32);
    rating->Resizing = [this] { widths.push_back(rating->Width()); };
    rating->Resized = [this] { widths.push_back(-rating->Width()); };
  }
  std::vector<int> widths;  // Resized as a negative width
};

TEST_F(RatingAnimationTest, WidensAndNarrows) {
  testinput::Enter(rating, {5, 5});
  Advance(300);
  EXPECT_EQ(widths, (std::vector<int>{38, 44, 50, 56, 62, 68, 74, 80, 86, 92, 98, -100}));
  widths.clear();
  testinput::Leave(rating);
  Advance(300);
  EXPECT_EQ(widths, (std::vector<int>{94, 88, 82, 76, 70, 64, 58, 52, 46, 40, 34, -32}));
}

// Leaving while still widening jumps to 100 and narrows from there.
TEST_F(RatingAnimationTest, AReversalJumpsToTheEndFirst) {
  testinput::Enter(rating, {5, 5});
  Advance(30);
  ASSERT_FALSE(widths.empty());
  ASSERT_LT(rating->Width(), 100);
  widths.clear();
  testinput::Leave(rating);
  EXPECT_EQ(rating->Width(), 100);
  Advance(300);
  EXPECT_EQ(widths.front(), 94);
  EXPECT_EQ(widths.back(), -32);
}

TEST_F(RatingAnimationTest, DisabledNeverAnimates) {
  rating->Enabled(false);
  testinput::Enter(rating, {5, 5});
  Advance(300);
  EXPECT_TRUE(widths.empty());
  EXPECT_EQ(rating->Width(), 32);
}

// The icon in slot i of a 100 x 30 row: its centre and a point left and
// right of it (the half icon's two sides).
struct IconCase {
  double value;
  std::vector<int> kinds;  // 2 full, 1 half, 0 empty
};
class RatingIconsTest : public RatingTest,
                        public ::testing::WithParamInterface<std::tuple<IconCase, double>> {};

TEST_P(RatingIconsTest, ShowTheValue) {
  const auto& [c, s] = GetParam();
  rating->View(KestovaRating::Views::Flat);
  rating->Value(c.value);
  const QImage image = RenderAt(s);
  const double slot = int((int(100 * s) - 6 * s) / 5);
  const int y = image.height() / 2;  // through the star's body
  for (int i = 0; i < 5; ++i) {
    const double centre = 4 * s + i * slot + slot / 2;
    const QColor left = image.pixelColor(int(centre - 2 * s), y);
    const QColor right = image.pixelColor(int(centre + 2 * s), y);
    const int kind = IsYellow(left) + IsYellow(right);
    EXPECT_EQ(kind, c.kinds[i]) << "icon " << i << " at scale " << s;
    if (kind == 1) {
      EXPECT_TRUE(IsYellow(left)) << "the half icon is solid on its left";
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Values, RatingIconsTest,
                         ::testing::Combine(::testing::Values(IconCase{2.5, {2, 2, 1, 0, 0}},
                                                              IconCase{2.49, {2, 2, 0, 0, 0}},
                                                              IconCase{5, {2, 2, 2, 2, 2}},
                                                              IconCase{-1, {0, 0, 0, 0, 0}},
                                                              IconCase{HUGE_VAL, {2, 2, 2, 2, 2}},
                                                              IconCase{-HUGE_VAL, {0, 0, 0, 0, 0}}),
                                            ::testing::Values(1.0, 2.0)));

class RatingScaleTest : public RatingTest, public ::testing::WithParamInterface<double> {};

TEST_P(RatingScaleTest, DisabledBackgroundIs50DarkerAndCornersAreClear) {
  const double s = GetParam();
  rating->View(KestovaRating::Views::Flat);
  rating->BackgroundColor(fw::Color::RGB(100, 120, 140));
  rating->Enabled(false);
  const QImage image = RenderAt(s);
  ASSERT_EQ(image.width(), int(100 * s));
  ASSERT_EQ(image.height(), int(30 * s));
  // Above the icons, clear of the outline.
  EXPECT_EQ(image.pixelColor(int(50 * s), int(4 * s)), QColor(50, 70, 90));
}

// Each look clears its corners: what lies behind the control shows there,
// the same at all four, and none of the control's colours.
TEST_P(RatingScaleTest, EveryLookClearsItsCorners) {
  const double s = GetParam();
  const fw::Color mine = fw::Color::RGB(100, 120, 140);
  rating->BackgroundColor(mine);
  rating->BorderColor(mine);
  rating->IconBackground(mine);
  rating->Caption("");
  for (auto view : {KestovaRating::Views::Button, KestovaRating::Views::Icon, KestovaRating::Views::Flat}) {
    rating->View(view);
    const QImage image = RenderAt(s);
    const int w = image.width() - 1, h = image.height() - 1;
    const QColor behind = image.pixelColor(0, 0);
    EXPECT_EQ(image.pixelColor(w, 0), behind) << int(view);
    EXPECT_EQ(image.pixelColor(0, h), behind) << int(view);
    EXPECT_EQ(image.pixelColor(w, h), behind) << int(view);
    for (const QColor& c : {QColor(100, 120, 140), QColor(110, 130, 150), QColor(50, 70, 90)})
      EXPECT_NE(behind, c) << int(view);
    // Inside, away from the icon, the control's own fill.
    EXPECT_EQ(image.pixelColor(w - int(3 * s), h / 2), QColor(100, 120, 140)) << int(view);
  }
}
INSTANTIATE_TEST_SUITE_P(Scales, RatingScaleTest, ::testing::Values(1.0, 2.0));

struct TextCase {
  double value;
  QString caption, format, button, icon;
};
class RatingTextTest : public RatingTest, public ::testing::WithParamInterface<TextCase> {};
TEST_P(RatingTextTest, TheLooksText) {
  const TextCase c = GetParam();
  rating->Caption(c.caption);
  rating->ValueFormat(c.format);
  rating->Value(c.value);
  EXPECT_EQ(rating->ButtonText(), c.button);
  EXPECT_EQ(rating->IconText(), c.icon);
}
INSTANTIATE_TEST_SUITE_P(
    Texts, RatingTextTest,
    ::testing::Values(TextCase{3.5, "Rate Me!", "%1 Stars", "3.5 Stars", "Rate Me!"},
                      TextCase{4, "", "%1 Stars", "4 Stars", "4"}, TextCase{0, "", "%1 Stars", "0 Stars", "0"},
                      TextCase{-1, "Rate Me!", "%1 Stars", "Rate Me!", ""},
                      TextCase{2, "Rate", "Rated", "Rated", "Rate"}));

// The button look draws its text in the text area; none at all in the icon
// look below 0.
TEST_F(RatingTest, TextInkFollowsTheLook) {
  const auto ink = [&](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
  };
  rating->TextColor(fw::Color::RGB(255, 0, 0));
  rating->TextSize(12);
  EXPECT_GT(ink(RenderAt(1)), 0);
  rating->View(KestovaRating::Views::Icon);
  rating->Width(60);
  rating->Height(50);
  EXPECT_EQ(ink(RenderAt(1)), 0);
  rating->Value(3);
  EXPECT_GT(ink(RenderAt(1)), 0);
}

// The stored models: outlines at 16 pixels grey with alpha (colour type 4),
// the rest 8-bit palettes (type 3) with a transparency chunk; pure black.
TEST(RatingGlyphs, StoredColourModelsAndBlackInk) {
  using namespace KestovaRatingGlyphs;
  for (Shape shape : {Shape::Star, Shape::Heart})
    for (Role role : {Role::Solid, Role::Outline, Role::Half})
      for (int size : {16, 32}) {
        const QByteArray png = QByteArray::fromBase64(Base64(shape, role, size).toLatin1());
        ASSERT_GT(png.size(), 26);
        const bool greyAlpha = role == Role::Outline && size == 16;
        EXPECT_EQ(int(png[24]), 8);
        EXPECT_EQ(int(png[25]), greyAlpha ? 4 : 3);
        EXPECT_EQ(png.contains("tRNS"), !greyAlpha);
        const QImage image = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        int ink = 0;
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) > 0) {
              EXPECT_EQ(qRed(c) | qGreen(c) | qBlue(c), 0);
              ++ink;
            }
          }
        EXPECT_GT(ink, size);
      }
}

TEST(RatingColors, ChannelsAreClampedAndOpaque) {
  EXPECT_EQ(KestovaRating::Lighten(fw::Color::RGB(255, 255, 255), 10), fw::Color::RGB(255, 255, 255));
  EXPECT_EQ(KestovaRating::Darken(fw::Color::RGB(0x20, 0x20, 0x20), 50), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(KestovaRating::Darken(fw::Color::RGB(100, 100, 100, 128), 50), fw::Color::RGB(50, 50, 50));
}

}  // namespace
