// Colour arithmetic and text forms of the colour module.

#include "foundation/colors/KestovaColors.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <vector>

namespace {

using fw::Color;
namespace KC = KestovaColors;

// Pins text forms, channel arithmetic, HSV adjustments, contrast figures and the nearest-name
// lookup of the colour module to known values. Much of it is table-driven: a struct holds input
// and expected output, a TEST_P body compares them and an instantiation supplies the rows. In rgb
// and grey the last argument is transparency, so 0 is opaque and 255 invisible. SameColor demands
// equality, while NearColor allows one step per channel for results that pass through HSV. The
// locale test changes the process default and puts it back before it ends.
Color rgb(int r, int g, int b, int a = 0) { return Color::RGB(r, g, b, a); }
// Equal channels mean HSV saturation 0 and a brightness equal to v, which keeps the expected
// numbers below easy to work out by hand.
Color grey(int v, int a = 0) { return Color::RGB(v, v, v, a); }

::testing::AssertionResult SameColor(Color expected, Color actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  // Printed with toHex8 because its last pair shows the alpha even when it is 0, so colours that
  // differ in transparency alone can be told apart.
  return ::testing::AssertionFailure() << "expected " << qPrintable(KC::toHex8(expected)) << ", got "
                                       << qPrintable(KC::toHex8(actual));
}

// Within one step per channel: HSV round trips may land either side of a half.
::testing::AssertionResult NearColor(Color expected, Color actual) {
  // Alpha has to match exactly, since the HSV adjustments leave it alone. The other channels get
  // slack for halves: red darkened by 50 comes to 127.5, and both 127 and 128 pass against an
  // expected 128.
  if (std::abs(expected.Red() - actual.Red()) <= 1 && std::abs(expected.Green() - actual.Green()) <= 1 &&
      std::abs(expected.Blue() - actual.Blue()) <= 1 && expected.Alpha() == actual.Alpha())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected about " << qPrintable(KC::toHex8(expected)) << ", got "
                                       << qPrintable(KC::toHex8(actual));
}

// ---- Reading hexadecimal text ---------------------------------------------

struct HexInCase {
  const char* text;
  // For unreadable text this is opaque black. The returned colour carries no other sign of
  // failure, so a caller cannot tell bad text from real black.
  Color expected;
};

class FromHexTest : public ::testing::TestWithParam<HexInCase> {};

TEST_P(FromHexTest, Reads) {
  // The text is streamed in quotes so that an empty string or a leading blank can be recognised in
  // the failure message.
  EXPECT_TRUE(SameColor(GetParam().expected, KC::FromHex(QString::fromUtf8(GetParam().text))))
      << "text: \"" << GetParam().text << "\"";
}

// Three digits are doubled, so F becomes FF. The length is judged after the # signs are gone:
// "#F#F#F" counts as three digits, while " #FFF" keeps its blank, counts as four and falls to
// black. In "&HFF8000" the pairs are &H, FF, 80 and 00; the first is no number and reads as 0,
// which gives red 0, green 255, blue 128 and alpha 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromHexTest,
    ::testing::Values(HexInCase{"#F00", rgb(255, 0, 0)}, HexInCase{"F00", rgb(255, 0, 0)},
                      HexInCase{"#FF0000", rgb(255, 0, 0)}, HexInCase{"ff0000", rgb(255, 0, 0)},
                      HexInCase{"#0a1B2c", rgb(10, 27, 44)},
                      // Eight digits: the last pair is transparency, as toHex8 writes it.
                      HexInCase{"#FF000080", rgb(255, 0, 0, 128)}, HexInCase{"#010203FF", rgb(1, 2, 3, 255)},
                      // Every "#" goes, wherever it stands.
                      HexInCase{"#F#F#F", rgb(255, 255, 255)},
                      // Lengths other than 3, 6 and 8 give opaque black; blanks count.
                      HexInCase{"#FF00", rgb(0, 0, 0)}, HexInCase{"", rgb(0, 0, 0)},
                      HexInCase{" #FFF", rgb(0, 0, 0)}, HexInCase{"#FFFFFFF", rgb(0, 0, 0)},
                      // "&H" is no prefix: eight characters, read as four pairs.
                      HexInCase{"&HFF8000", rgb(0, 255, 128, 0)}));

// ---- Reading CSS text ------------------------------------------------------

struct RGBAInCase {
  const char* text;
  // Alpha here is transparency although the text carries opacity, so the two run in opposite
  // directions.
  Color expected;
};

class FromRGBAStringTest : public ::testing::TestWithParam<RGBAInCase> {};

TEST_P(FromRGBAStringTest, Reads) {
  EXPECT_TRUE(SameColor(GetParam().expected, KC::FromRGBAString(QString::fromUtf8(GetParam().text))))
      << "text: \"" << GetParam().text << "\"";
}

// Opacity becomes transparency with the fraction cut off: 0.5 gives 127.5 and so 127, 0.75 gives
// 63.75 and so 63, 0.25 gives 191.25 and so 191. Without a fourth field the colour is opaque.
// Fewer than three fields, or no opening bracket, give opaque black. The closing bracket may be
// missing after "rgba(" but not after a bare bracket.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromRGBAStringTest,
    ::testing::Values(RGBAInCase{"rgba(255,0,0,0.5)", rgb(255, 0, 0, 127)},
                      RGBAInCase{"rgba(255, 0, 0, 0.75)", rgb(255, 0, 0, 63)},
                      RGBAInCase{"rgba(1,2,3,1)", rgb(1, 2, 3, 0)}, RGBAInCase{"rgba(1,2,3,0.25)", rgb(1, 2, 3, 191)},
                      RGBAInCase{"rgba(1,2,3,0)", rgb(1, 2, 3, 255)},
                      RGBAInCase{"rgb(10,20,30)", rgb(10, 20, 30)}, RGBAInCase{"(10,20,30)", rgb(10, 20, 30)},
                      RGBAInCase{"rgb( 10 , 20 , 30 )", rgb(10, 20, 30)},
                      RGBAInCase{"rgba(10,20,30", rgb(10, 20, 30)},
                      // Fields after the fourth are ignored.
                      RGBAInCase{"rgba(10,20,30,1,99)", rgb(10, 20, 30)},
                      RGBAInCase{"rgba(10,20)", rgb(0, 0, 0)}, RGBAInCase{"10,20,30", rgb(0, 0, 0)},
                      RGBAInCase{"(10,20,30", rgb(0, 0, 0)}, RGBAInCase{"", rgb(0, 0, 0)},
                      // Out-of-range fields go to the constructor, which clamps.
                      RGBAInCase{"rgb(300,-5,20)", rgb(255, 0, 20)}));

// ---- Writing text ----------------------------------------------------------

struct TextOutCase {
  Color color;
  // Six digits for an opaque colour, eight as soon as alpha is above 0.
  const char* hex;
  // Eight digits whatever the alpha, so an opaque colour ends in 00, not FF.
  const char* hex8;
  // Opacity rounded to two decimals: alpha 128 leaves 127 of 255, or 0.498, written 0.50. Alpha 1
  // leaves 254 of 255 and already reads 1.00.
  const char* rgba;
};

class TextOutTest : public ::testing::TestWithParam<TextOutCase> {};

TEST_P(TextOutTest, Writes) {
  const TextOutCase& c = GetParam();
  EXPECT_EQ(QString::fromLatin1(c.hex), KC::toHex(c.color));
  EXPECT_EQ(QString::fromLatin1(c.hex8), KC::toHex8(c.color));
  EXPECT_EQ(QString::fromLatin1(c.rgba), KC::toRGBAStringWeb(c.color));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextOutTest,
    ::testing::Values(TextOutCase{rgb(255, 0, 0), "#FF0000", "#FF000000", "rgba(255,0,0,1.00)"},
                      TextOutCase{rgb(255, 0, 0, 1), "#FF000001", "#FF000001", "rgba(255,0,0,1.00)"},
                      TextOutCase{rgb(1, 2, 3), "#010203", "#01020300", "rgba(1,2,3,1.00)"},
                      TextOutCase{rgb(171, 205, 239, 128), "#ABCDEF80", "#ABCDEF80", "rgba(171,205,239,0.50)"},
                      TextOutCase{rgb(0, 0, 0, 255), "#000000FF", "#000000FF", "rgba(0,0,0,0.00)"}));

TEST(ColorText, ReadsBackWhatItWrites) {
  // A spread of channel values, alpha included.
  for (int i = 0; i < 256; i += 5) {
    // The factors 7 and 3 with the wrap at 256 move the channels out of step with each other.
    // Alpha is 0 at i = 0 alone and reaches 255 at i = 85, so both ends of its range are met.
    const Color c = rgb(i, 255 - i, (i * 7) % 256, (i * 3) % 256);
    EXPECT_TRUE(SameColor(c, KC::FromHex(KC::toHex8(c))));
    // Exact in spite of the changing length: i = 0 is written with six digits, and the pair left
    // out reads back as alpha 0.
    EXPECT_TRUE(SameColor(c, KC::FromHex(KC::toHex(c))));
    const Color back = KC::FromRGBAString(KC::toRGBAStringWeb(c));
    EXPECT_EQ(c.Red(), back.Red());
    EXPECT_EQ(c.Green(), back.Green());
    EXPECT_EQ(c.Blue(), back.Blue());
    // Two decimals shift the opacity by at most 0.005, which is 1.275 of 255, and cutting the
    // fraction on reading takes less than 1 more. The sum stays below 2.275, so a difference in
    // whole numbers cannot exceed 2.
    EXPECT_NEAR(c.Alpha(), back.Alpha(), 2);
  }
  // Opacity to two decimals loses a little alpha.
  EXPECT_EQ(127, KC::FromRGBAString(KC::toRGBAStringWeb(rgb(0, 0, 0, 128))).Alpha());
  // 254 of 255 is 0.996, which is written as 1.00 and read back as fully opaque.
  EXPECT_EQ(0, KC::FromRGBAString(KC::toRGBAStringWeb(rgb(0, 0, 0, 1))).Alpha());
}

TEST(ColorText, IgnoresTheProcessLocale) {
  // A locale with a decimal comma must not change the web form or its reading.
  const QLocale saved;
  // Under German rules 0.50 would be written 0,50, and that comma would split the opacity into two
  // fields.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(QStringLiteral("rgba(0,0,0,0.50)"), KC::toRGBAStringWeb(rgb(0, 0, 0, 128)));
  EXPECT_EQ(127, KC::FromRGBAString(QStringLiteral("rgba(0,0,0,0.5)")).Alpha());
  // The default locale belongs to the whole process, so a German one left behind would reach tests
  // that run later. The checks above are EXPECT, not ASSERT, so a failed one still gets to this
  // line.
  QLocale::setDefault(saved);
}

// ---- Channel arithmetic ----------------------------------------------------

struct ArithmeticCase {
  const char* what;
  // Holds the finished colour: the operation runs while the rows are built, not in the test body,
  // so a breakpoint inside it is hit outside the test that reports the failure.
  Color result;
  Color expected;
};

class ChannelArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ChannelArithmeticTest, Computes) {
  EXPECT_TRUE(SameColor(GetParam().expected, GetParam().result)) << GetParam().what;
}

// Brighten adds 2.55 per point to each channel, cuts the fraction and clamps: 10 + 25.5 gives 35,
// 100 - 25.5 gives 74. Monochromatic turns 10, 20, 31 into 20, in line with the mean 61 / 3;
// brightness weights would give 18. ComplementReadable switches at 128, as IsLight does, and
// answers opaque. Blend rounds instead of cutting: two layers of alpha 128 leave 128 * 128 / 255,
// about 64, as transparency, and blue comes to 169.8, stored as 170.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelArithmeticTest,
    ::testing::Values(
        // 2.55 * 100 is 254.99999999999997 in doubles: truncation gives 254.
        ArithmeticCase{"Brighten black 100", KC::Brighten(grey(0), 100), grey(254)},
        ArithmeticCase{"Brighten black 10", KC::Brighten(grey(0), 10), grey(25)},
        ArithmeticCase{"Brighten black 50", KC::Brighten(grey(0), 50), grey(127)},
        ArithmeticCase{"Brighten keeps alpha", KC::Brighten(rgb(10, 20, 30, 99), 10), rgb(35, 45, 55, 99)},
        ArithmeticCase{"Brighten negative darkens", KC::Brighten(grey(100), -10), grey(74)},
        ArithmeticCase{"Brighten white stays white", KC::Brighten(grey(255), 10), grey(255)},
        ArithmeticCase{"Mix 50", KC::Mix(grey(0), grey(255), 50), grey(127)},
        ArithmeticCase{"Mix 0", KC::Mix(rgb(1, 2, 3, 4), grey(255), 0), rgb(1, 2, 3, 4)},
        ArithmeticCase{"Mix 100", KC::Mix(rgb(1, 2, 3, 4), rgb(9, 8, 7, 6), 100), rgb(9, 8, 7, 6)},
        ArithmeticCase{"Mix alpha", KC::Mix(grey(0, 0), grey(0, 255), 50), grey(0, 127)},
        ArithmeticCase{"Mix downwards truncates", KC::Mix(grey(255), grey(0), 50), grey(127)},
        ArithmeticCase{"Monochromatic", KC::Monochromatic(rgb(10, 20, 31, 7)), grey(20, 7)},
        ArithmeticCase{"Invert", KC::Invert(grey(255, 128)), grey(0, 128)},
        ArithmeticCase{"SetAlphaChannel", KC::SetAlphaChannel(rgb(1, 2, 3, 4), 200), rgb(1, 2, 3, 200)},
        ArithmeticCase{"ComplementReadable 128", KC::ComplementReadable(grey(128, 128)), grey(0)},
        ArithmeticCase{"ComplementReadable 127", KC::ComplementReadable(grey(127, 128)), grey(255)},
        ArithmeticCase{"Blend opaque overlay", KC::Blend(rgb(1, 2, 3), rgb(200, 100, 50)), rgb(200, 100, 50)},
        ArithmeticCase{"Blend invisible overlay", KC::Blend(rgb(1, 2, 3, 40), rgb(200, 100, 50, 255)),
                       rgb(1, 2, 3, 40)},
        ArithmeticCase{"Blend half black over white", KC::Blend(grey(255), grey(0, 128)), grey(128)},
        ArithmeticCase{"Blend two half-transparent", KC::Blend(rgb(255, 0, 0, 128), rgb(0, 0, 255, 128)),
                       rgb(85, 0, 170, 64)}));

TEST(ColorArithmetic, BlendOfTwoInvisibleColoursIsInvisible) {
  // With both opacities at 0 there is no weight to mix the channels by, so the test states a rule
  // for alpha only.
  EXPECT_EQ(255, KC::Blend(grey(10, 255), grey(20, 255)).Alpha());
}

TEST(ColorArithmetic, RandomColorIsOpaqueUnlessAskedOtherwise) {
  bool sawTransparent = false;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(0, KC::RandomColor(false).Alpha());
    // The || stops calling RandomColor(true) after the first hit. One non-zero alpha in up to 200
    // draws is enough, because a random alpha may also come out as 0.
    sawTransparent = sawTransparent || KC::RandomColor(true).Alpha() != 0;
  }
  EXPECT_TRUE(sawTransparent);
}

// ---- HSV adjustments -------------------------------------------------------

class HSVAdjustmentTest : public ::testing::TestWithParam<ArithmeticCase> {};

// Takes the same row type as the channel table but judges with NearColor, since these results are
// converted to HSV and back.
TEST_P(HSVAdjustmentTest, Computes) { EXPECT_TRUE(NearColor(GetParam().expected, GetParam().result)) << GetParam().what; }

// A point is a hundredth of the full HSV range: 51 is value 0.2, and 20 points make it 0.4, or
// 102. Results stop at the ends of the range, so pure red, already at value 1, cannot be
// lightened. Desaturating red leaves value 1 without colour, which is white. Grey counts as hue 0,
// so saturating it gives a red tint. For Hue, 25 points are a quarter turn.
INSTANTIATE_TEST_SUITE_P(
    Cases, HSVAdjustmentTest,
    ::testing::Values(
        // Amounts are points of the whole range, not percent of the current value.
        ArithmeticCase{"Lighten black 10", KC::Lighten(grey(0), 10), grey(26)},
        ArithmeticCase{"Lighten grey 51 by 20", KC::Lighten(grey(51), 20), grey(102)},
        ArithmeticCase{"Lighten keeps alpha", KC::Lighten(grey(0, 77), 10), grey(26, 77)},
        ArithmeticCase{"Lighten beyond white", KC::Lighten(rgb(255, 0, 0), 20), rgb(255, 0, 0)},
        ArithmeticCase{"Darken white 20", KC::Darken(grey(255), 20), grey(204)},
        ArithmeticCase{"Darken red 50", KC::Darken(rgb(255, 0, 0, 5), 50), rgb(128, 0, 0, 5)},
        ArithmeticCase{"Darken below black", KC::Darken(grey(10), 50), grey(0)},
        ArithmeticCase{"Desaturate red 100", KC::Desaturate(rgb(255, 0, 0), 100), grey(255)},
        ArithmeticCase{"Saturate grey 50", KC::Saturate(grey(128), 50), rgb(128, 64, 64)},
        ArithmeticCase{"Hue of red by a quarter", KC::Hue(rgb(255, 0, 0), 25), rgb(128, 255, 0)},
        ArithmeticCase{"Complement red", KC::Complement(rgb(255, 0, 0, 9)), rgb(0, 255, 255, 9)}));

TEST(ColorHSV, ComplementTurnsHalfAWayRoundAndKeepsTheRest) {
  // Hue, saturation, value and alpha all differ from their defaults, so a complement that reset or
  // swapped one of them would show.
  const Color violet = Color::HSV(0.75, 0.8, 0.6, 33);
  const Color c = KC::Complement(violet);
  // 0.75 + 0.5 is 1.25, which wraps to 0.25.
  EXPECT_NEAR(0.25, c.Hue(), 0.01);
  EXPECT_NEAR(violet.Saturation(), c.Saturation(), 0.01);
  EXPECT_NEAR(violet.Value(), c.Value(), 0.01);
  EXPECT_EQ(33, c.Alpha());
  // 0.5 + 0.5 is exactly one full turn and has to come back as 0, not 1.
  EXPECT_NEAR(0.0, KC::Complement(Color::HSV(0.5, 1, 1)).Hue(), 0.01);
}

// ---- Brightness, contrast and readability ----------------------------------

TEST(ColorBrightness, FollowsTheW3CFormula) {
  EXPECT_DOUBLE_EQ(255, KC::GetBrightness(grey(255)));
  EXPECT_DOUBLE_EQ(0, KC::GetBrightness(grey(0)));
  EXPECT_DOUBLE_EQ(128, KC::GetBrightness(grey(128)));
  // Each pure channel shows its weight: 0.299 * 255 = 76.245, 0.587 * 255 = 149.685, 0.114 * 255 =
  // 29.07. The weights add up to 1, which is why a grey's brightness is its own channel value.
  EXPECT_DOUBLE_EQ(76.245, KC::GetBrightness(rgb(255, 0, 0)));
  EXPECT_DOUBLE_EQ(149.685, KC::GetBrightness(rgb(0, 255, 0)));
  EXPECT_DOUBLE_EQ(29.07, KC::GetBrightness(rgb(0, 0, 255)));
  // The border is 128, which itself counts as light. Of the three pure primaries only green, at
  // 149.685, lies above it.
  EXPECT_TRUE(KC::IsLight(grey(128)));
  EXPECT_TRUE(KC::IsDark(grey(127)));
  EXPECT_TRUE(KC::IsDark(rgb(255, 0, 0)));
  EXPECT_TRUE(KC::IsDark(rgb(0, 0, 255)));
  EXPECT_TRUE(KC::IsLight(rgb(0, 255, 0)));
  EXPECT_FALSE(KC::IsLight(grey(127)));
}

struct ContrastCase {
  Color color;
  double contrastWithWhite;
  // Expected answers for the limits 3, 4.5 and 7. Passing a higher limit implies the lower ones,
  // so a row with small true has all three true.
  bool large, medium, small;
};

class ContrastTest : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastTest, AgainstWhiteAcrossTheWCAGThresholds) {
  const ContrastCase& c = GetParam();
  const Color white = grey(255);
  EXPECT_NEAR(c.contrastWithWhite, KC::GetContrast(c.color, white), 0.001);
  // The ratio puts the lighter luminance over the darker one, so swapping the arguments must
  // change nothing.
  EXPECT_DOUBLE_EQ(KC::GetContrast(c.color, white), KC::GetContrast(white, c.color));
  EXPECT_EQ(c.large, KC::IsReadableLarge(c.color, white));
  EXPECT_EQ(c.medium, KC::IsReadableMedium(c.color, white));
  EXPECT_EQ(c.small, KC::IsReadableSmall(c.color, white));
}

// Neighbouring greys straddle each limit: 89 and 90 around 7, 118 and 119 around 4.5, 148 and 149
// around 3. One grey step flips one flag, so a moved limit or a changed luminance curve shows at
// once. Red has luminance 0.2126, and 1.05 / 0.2626 gives 3.9985.
INSTANTIATE_TEST_SUITE_P(Cases, ContrastTest,
                         ::testing::Values(ContrastCase{grey(0), 21, true, true, true},
                                           ContrastCase{grey(89), 7.0047, true, true, true},
                                           ContrastCase{grey(90), 6.8969, true, true, false},
                                           ContrastCase{grey(118), 4.5422, true, true, false},
                                           ContrastCase{grey(119), 4.4781, true, false, false},
                                           ContrastCase{grey(148), 3.0335, true, false, false},
                                           ContrastCase{grey(149), 2.9953, false, false, false},
                                           ContrastCase{rgb(255, 0, 0), 3.9985, true, false, false},
                                           ContrastCase{grey(255), 1, false, false, false}));

TEST(ColorContrast, IgnoresAlphaAndOrder) {
  EXPECT_DOUBLE_EQ(21, KC::GetContrast(grey(255), grey(0)));
  // GetContrast does not lay a translucent colour over its background. A caller who needs the
  // contrast as seen has to Blend first.
  EXPECT_DOUBLE_EQ(1, KC::GetContrast(rgb(12, 34, 56), rgb(12, 34, 56, 200)));
  EXPECT_DOUBLE_EQ(KC::GetLuminance(rgb(1, 2, 3)), KC::GetLuminance(rgb(1, 2, 3, 255)));
  EXPECT_DOUBLE_EQ(1, KC::GetLuminance(grey(255)));
  EXPECT_DOUBLE_EQ(0, KC::GetLuminance(grey(0)));
}

// ---- Distances and the closest named colour -------------------------------

TEST(ColorDistance, OnHSVFractionsWithoutAlpha) {
  EXPECT_DOUBLE_EQ(0, KC::GetDistance(rgb(10, 200, 30, 0), rgb(10, 200, 30, 255)));
  EXPECT_DOUBLE_EQ(0, KC::CartesianDistance(rgb(10, 200, 30, 0), rgb(10, 200, 30, 255)));
  // Black against white: value differs by 1, nothing else.
  EXPECT_NEAR(1, KC::GetDistance(grey(0), grey(255)), 1e-6);
  // Red against cyan: half a turn of hue, same saturation and value.
  EXPECT_NEAR(0.5, KC::GetDistance(rgb(255, 0, 0), rgb(0, 255, 255)), 1e-3);
  EXPECT_NEAR(0.5, KC::CartesianDistance(rgb(255, 0, 0), rgb(0, 255, 255)), 1e-3);
  // Hue differences do not wrap around.
  const Color a = Color::HSV(0.01, 1, 1), b = Color::HSV(0.99, 1, 1);
  // The expected value comes from the stored hues, not from 0.01 and 0.99, because turning HSV
  // into a colour and back may shift them slightly.
  EXPECT_NEAR(a.Hue() > b.Hue() ? a.Hue() - b.Hue() : b.Hue() - a.Hue(), KC::GetDistance(a, b), 1e-6);
  // The short way round the circle would be about 0.02, the plain difference is about 0.98. Two
  // reds on either side of hue 0 therefore count as far apart.
  EXPECT_GT(KC::GetDistance(a, b), 0.9);
}

TEST(NamedClosest, NamesEveryTableColourAndPrefersTheEarlierTwin) {
  const fw::Ref<fw::Dictionary> named = KC::Named::toDictionary();
  // The table supplies both the questions and the expected answers, so a name added to it is
  // covered without a change here.
  for (int i = 0; i < named->KeyCount(); ++i) {
    const Color c = named->ValueAt(i).ColorValue();
    const fw::Ref<fw::Dictionary> r = KC::NamedClosest(c);
    // ASSERT, because the next lines read two entries by index.
    ASSERT_EQ(2, r->KeyCount());
    EXPECT_EQ(QStringLiteral("name"), r->Key(0).StringValue());
    EXPECT_EQ(QStringLiteral("value"), r->Key(1).StringValue());
    EXPECT_TRUE(SameColor(c, r->Value("value").ColorValue()));
    // The first entry of that colour in table order wins a tie.
    QString first;
    // The search ends at the first hit, as the name is then no longer empty. For the colour of
    // Cyan it finds Aqua, which stands earlier with the same value.
    for (int j = 0; j < named->KeyCount() && first.isEmpty(); ++j)
      if (named->ValueAt(j).ColorValue() == c) first = named->Key(j).StringValue();
    EXPECT_EQ(first, r->Value("name").StringValue());
  }
  EXPECT_EQ(QStringLiteral("Aqua"), KC::NamedClosest(rgb(0, 255, 255))->Value("name").StringValue());
  EXPECT_EQ(QStringLiteral("Fuchsia"), KC::NamedClosest(rgb(255, 0, 255))->Value("name").StringValue());
  EXPECT_EQ(QStringLiteral("DarkGray"), KC::NamedClosest(grey(169))->Value("name").StringValue());
}

TEST(NamedClosest, AnswersOpaqueForTranslucentColours) {
  // In HSV this lies close to pure red, with saturation 0.992 and value 0.980. The answer is the
  // table's own entry, so the alpha of 128 is not carried over.
  const fw::Ref<fw::Dictionary> r = KC::NamedClosest(rgb(250, 4, 2, 128));
  EXPECT_EQ(QStringLiteral("Red"), r->Value("name").StringValue());
  EXPECT_TRUE(SameColor(rgb(255, 0, 0), r->Value("value").ColorValue()));
}

}  // namespace
