// Colour values: keywords, rgb(), hexadecimal notation and gradient stops.
// Colours are written #RRGGBB with the transparency byte beside them.

#include "foundation/svg/KestovaSVGTolmar.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QStringList>

namespace {

namespace T = KestovaSVGTolmar;

struct ColorCase {
  const char* text;
  // Packed as 0xRRGGBB with no alpha part; the transparency stands in its own field.
  uint32_t rgb;
  // Counts the opposite way to the usual alpha: 0 is opaque and 255 is fully clear. It is compared
  // with fw::Color's Alpha(), which uses the same direction.
  int transparency;
};

// Takes the packed value apart byte by byte: 0xFF8800 gives red 255, green 136 and blue 0. The
// source text is added to each message, as the table's cases are otherwise only numbered.
void expectColor(const ColorCase& c, fw::Color actual) {
  EXPECT_EQ(int((c.rgb >> 16) & 0xFF), actual.Red()) << c.text;
  EXPECT_EQ(int((c.rgb >> 8) & 0xFF), actual.Green()) << c.text;
  EXPECT_EQ(int(c.rgb & 0xFF), actual.Blue()) << c.text;
  EXPECT_EQ(c.transparency, actual.Alpha()) << c.text;
}

class DetermineColor : public testing::TestWithParam<ColorCase> {};
TEST_P(DetermineColor, Reads) { expectColor(GetParam(), T::determineColor(QString::fromUtf8(GetParam().text))); }
// Fractions are cut, so 127.9 becomes 127 (0x7F), and numbers out of range are clamped, so 300 and
// -5 become 255 and 0. Keywords and rgb() are read without regard to case or surrounding spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, DetermineColor,
    testing::Values(ColorCase{"red", 0xFF0000, 0}, ColorCase{"RED", 0xFF0000, 0}, ColorCase{"  Red ", 0xFF0000, 0},
                    ColorCase{"gray", 0x808080, 0}, ColorCase{"grey", 0x808080, 0},
                    ColorCase{"aqua", 0x00FFFF, 0}, ColorCase{"cyan", 0x00FFFF, 0},
                    ColorCase{"aquamarine", 0x7FFFD4, 0}, ColorCase{"mediumpurple", 0x9370DB, 0},
                    ColorCase{"fff", 0xFFFFFF, 0}, ColorCase{"#fff", 0xFFFFFF, 0}, ColorCase{"#FFF", 0xFFFFFF, 0},
                    ColorCase{"#f80", 0xFF8800, 0}, ColorCase{"#1a2B3c", 0x1A2B3C, 0},
                    ColorCase{"rgb(255,128,0)", 0xFF8000, 0}, ColorCase{" RGB(255,128,0) ", 0xFF8000, 0},
                    ColorCase{"rgb(127.9,0,0)", 0x7F0000, 0}, ColorCase{"rgb(50%,0,0)", 0x320000, 0},
                    ColorCase{"rgb( 1, 2, 3 )", 0x010203, 0}, ColorCase{"rgb(300,-5,0)", 0xFF0000, 0},
                    // Forms that name no colour read as opaque black.
                    ColorCase{"rgb(255,0)", 0x000000, 0}, ColorCase{"rgba(255,0,0,0.5)", 0x000000, 0},
                    ColorCase{"rgb(255,0,0", 0x000000, 0}, ColorCase{"rgb 1 2 3", 0x000000, 0},
                    ColorCase{"currentColor", 0x000000, 0}, ColorCase{"url(#g)", 0x000000, 0},
                    ColorCase{"#12345", 0x000000, 0},
                    // CSS's keyword: black that covers nothing.
                    ColorCase{"transparent", 0x000000, 255}, ColorCase{" Transparent ", 0x000000, 255},
                    ColorCase{"#gggggg", 0x000000, 0}, ColorCase{"", 0x000000, 0}));

TEST(ColorKeywords, HasTheSvgKeywordsWithTheirStandardValues) {
  // Qt's named colours are the same SVG list, plus "transparent".
  QStringList names = QColor::colorNames();
  // Removed because its alpha here is 255, while the loop expects every name to be opaque.
  names.removeAll(QStringLiteral("transparent"));
  // Guards the loop: with a short or empty list from Qt, the comparisons below would pass while
  // checking little or nothing.
  ASSERT_EQ(147, names.size());
  for (const QString& name : names) {
    const QColor expected = QColor::fromString(name);
    const fw::Color c = T::determineColor(name);
    EXPECT_EQ(expected.red(), c.Red()) << qPrintable(name);
    EXPECT_EQ(expected.green(), c.Green()) << qPrintable(name);
    EXPECT_EQ(expected.blue(), c.Blue()) << qPrintable(name);
    EXPECT_EQ(0, c.Alpha()) << qPrintable(name);
  }
}

// Doubling repeats each digit, so "f0c" becomes ff, 00, cc. After one hash is dropped, "##fff"
// still has four characters and reads as black. Spaces are not trimmed here, so " fff" is black
// too, whereas determineColor accepts "  Red ".
TEST(ColorFromHex, DropsOneHashAndDoublesThreeDigits) {
  expectColor({"f0c", 0xFF00CC, 0}, T::colorFromHex(QStringLiteral("f0c")));
  expectColor({"#0a0b0c", 0x0A0B0C, 0}, T::colorFromHex(QStringLiteral("#0a0b0c")));
  expectColor({"##fff", 0, 0}, T::colorFromHex(QStringLiteral("##fff")));
  expectColor({" fff", 0, 0}, T::colorFromHex(QStringLiteral(" fff")));
}

class StopColor : public testing::TestWithParam<ColorCase> {};
// The input is a whole style text, with declarations parted by semicolons, and not a single colour
// value.
TEST_P(StopColor, Reads) { expectColor(GetParam(), T::DetermineStopColor(QString::fromUtf8(GetParam().text))); }
INSTANTIATE_TEST_SUITE_P(
    Table, StopColor,
    testing::Values(ColorCase{"stop-color:#ff0000;stop-opacity:0.5", 0xFF0000, 127},
                    ColorCase{"stop-color: blue; stop-opacity: 0.25", 0x0000FF, 191},
                    ColorCase{"stop-opacity:0.75", 0x000000, 63}, ColorCase{"", 0x000000, 0},
                    ColorCase{"stop-color:red;stop-color:lime", 0x00FF00, 0},
                    ColorCase{"STOP-COLOR:#00f", 0x0000FF, 0},
                    ColorCase{"offset:0.5;stop-color:#0f0", 0x00FF00, 0},
                    ColorCase{"stop-color:rgb(0, 0, 255)", 0x0000FF, 0},
                    ColorCase{"stop-color:#f00;stop-opacity:0", 0xFF0000, 255},
                    ColorCase{"stop-opacity:none", 0x000000, 255},
                    // Out-of-range opacities are clamped.
                    ColorCase{"stop-opacity:1.5", 0x000000, 0}, ColorCase{"stop-opacity:-1", 0x000000, 255},
                    // A transparent stop stays transparent whatever its opacity.
                    ColorCase{"stop-color:transparent", 0x000000, 255},
                    ColorCase{"stop-color:transparent;stop-opacity:1", 0x000000, 255}));

}  // namespace
