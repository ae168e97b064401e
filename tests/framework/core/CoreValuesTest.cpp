// Colour, Variant, Dictionary, Ref and Rect: the value semantics every
// control relies on.

#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fw;

// ---------------------------------------------------------------- Color

TEST(Color, AlphaIsTransparencyInTheTopByte) {
  // The fourth argument is transparency, so 0x78 (120) becomes a QColor alpha of 135, and an
  // opaque QColor (alpha 255) comes back as 0. Both directions must take the complement from 255,
  // or the round trip at the end would not return the same colour.
  const Color c = Color::RGB(0x12, 0x34, 0x56, 0x78);
  EXPECT_EQ(c.ToWord(), 0x78123456u);
  EXPECT_EQ(c.ToQColor().alpha(), 255 - 0x78);
  EXPECT_EQ(Color::FromQColor(QColor(1, 2, 3, 255)).Alpha(), 0);
  EXPECT_EQ(Color::FromQColor(c.ToQColor()), c);
}

// The channels are plain ints so that a row can hold values outside 0 to 255. The expected word
// holds transparency, red, green and blue, from the top byte down.
struct RgbCase {
  int r, g, b, a;
  uint32_t word;
};
class ColorRgbClamp : public testing::TestWithParam<RgbCase> {};
TEST_P(ColorRgbClamp, ClampsEveryChannel) {
  const auto& p = GetParam();
  EXPECT_EQ(Color::RGB(p.r, p.g, p.b, p.a).ToWord(), p.word);
}
// Values must be clamped, not cut to their low byte: 300 gives FF where a mask would give 2C, and
// 256 gives FF where a mask would give 00. Negative channels, transparency included, become 0.
INSTANTIATE_TEST_SUITE_P(Table, ColorRgbClamp,
                         testing::Values(RgbCase{300, -5, 128, 0, 0x00FF0080u},
                                         RgbCase{0, 0, 0, 400, 0xFF000000u},
                                         RgbCase{-15, 256, 255, -1, 0x0000FFFFu}));

// Hue is counted in turns, so 1.0 is a full circle; saturation and value are fractions from 0 to
// 1.
struct HsvCase {
  double h, s, v;
  uint32_t word;
};
class ColorHsv : public testing::TestWithParam<HsvCase> {};
TEST_P(ColorHsv, BuildsHexconeColours) {
  const auto& p = GetParam();
  EXPECT_EQ(Color::HSV(p.h, p.s, p.v).ToWord(), p.word) << p.h << " " << p.s << " " << p.v;
}
INSTANTIATE_TEST_SUITE_P(Table, ColorHsv,
                         testing::Values(HsvCase{0, 1, 1, 0x00FF0000u},         // red
                                         HsvCase{1.0 / 3, 1, 1, 0x0000FF00u},   // green
                                         HsvCase{2.0 / 3, 1, 1, 0x000000FFu},   // blue
                                         HsvCase{1.0, 1, 1, 0x00FF0000u},       // full turn wraps
                                         HsvCase{1.0 + 1.0 / 3, 1, 1, 0x0000FF00u},
                                         HsvCase{-1.0 / 3, 1, 1, 0x000000FFu},  // negative wraps
                                         HsvCase{0.5, 2.0, 1, 0x0000FFFFu},     // saturation clamped
                                         HsvCase{0.0, 0, -3, 0x00000000u},      // value clamped
                                         HsvCase{0.0, 0, 7, 0x00FFFFFFu}));

TEST(Color, HsvAccessorsRoundTrip) {
  const Color c = Color::HSV(0.25, 0.5, 0.75);
  // A channel has one byte in the word, and 0.75 of 255 is 191.25, which a byte cannot hold
  // exactly. The tolerance of 0.01 is wider than one byte step, about 0.004.
  EXPECT_NEAR(c.Hue(), 0.25, 0.01);
  EXPECT_NEAR(c.Saturation(), 0.5, 0.01);
  EXPECT_NEAR(c.Value(), 0.75, 0.01);
}

TEST(Color, Literals) {
  EXPECT_EQ(Color::FromLiteral("&cFF8000").ToWord(), 0x00FF8000u);
  // The literal gives transparency as its last pair of digits, yet it lands in the top byte: 40
  // moves from the end to the front. ToString below writes it first, in the order of the word.
  EXPECT_EQ(Color::FromLiteral("&cFF800040").ToWord(), 0x40FF8000u);
  EXPECT_EQ(Color::FromLiteral("#00ff00").ToWord(), 0x0000FF00u);
  EXPECT_THROW(Color::FromLiteral("&cXYZ"), InvalidArgumentException);
  EXPECT_EQ(Color::RGB(255, 0, 16, 1).ToString(), "&h01FF0010");
}

// ---------------------------------------------------------------- Variant

TEST(Variant, ConversionsFollowTheFrameworkRules) {
  EXPECT_TRUE(Variant().IsNil());
  EXPECT_EQ(Variant().ToString(), "");
  EXPECT_EQ(Variant(42).ToString(), "42");
  EXPECT_EQ(Variant(true).ToString(), "True");
  EXPECT_EQ(Variant(2.5).ToString(), "2.5");
  EXPECT_EQ(Variant("12abc").IntegerValue(), 12);
  // Out of range saturates, as every conversion to an integer does.
  EXPECT_EQ(Variant(1e30).IntegerValue(), std::numeric_limits<int64_t>::max());
  // Text too large for an integer saturates as a double does, here at the lower end.
  EXPECT_EQ(Variant("-1e30").IntegerValue(), std::numeric_limits<int64_t>::min());
  // NaN has no nearest integer to saturate to, so it reads as 0.
  EXPECT_EQ(Variant(std::nan("")).IntegerValue(), 0);
  EXPECT_DOUBLE_EQ(Variant(" 3.5e2x").DoubleValue(), 350.0);
  EXPECT_EQ(Variant(Color::RGB(1, 2, 3)).ColorValue(), Color::RGB(1, 2, 3));
  // Only Nil turns into empty text; an object has no text form and raises, as does asking a number
  // for an object.
  EXPECT_THROW(Variant(New<Dictionary>()).ToString(), TypeMismatchException);
  EXPECT_THROW(Variant(5).ObjectValue(), TypeMismatchException);
}

struct TextNumberCase {
  const char* text;
  double value;
};
class VariantTextToNumber : public testing::TestWithParam<TextNumberCase> {};
TEST_P(VariantTextToNumber, ReadsTheLeadingDecimalNumberOnly) {
  EXPECT_DOUBLE_EQ(Variant(GetParam().text).DoubleValue(), GetParam().value) << GetParam().text;
}
// Reading stops at the first character that cannot continue a decimal number. "1e" has no exponent
// digits, so it stays 1, and "0x1p3" stops after its 0, where C's strtod would read a hexadecimal
// 8. "inf" and "nan", which strtod also accepts, have no leading digits and give 0.
INSTANTIATE_TEST_SUITE_P(Table, VariantTextToNumber,
                         testing::Values(TextNumberCase{"-2.5e1x", -25}, TextNumberCase{"+7", 7},
                                         TextNumberCase{".5", 0.5}, TextNumberCase{"1e", 1},
                                         TextNumberCase{"3.5", 3.5}, TextNumberCase{"inf", 0},
                                         TextNumberCase{"nan", 0}, TextNumberCase{"0x1p3", 0},
                                         TextNumberCase{".", 0}, TextNumberCase{"", 0}));

TEST(Variant, EqualityIgnoresCaseForTextOnly) {
  EXPECT_EQ(Variant("Abc"), Variant("aBC"));
  // Equality does not convert between text and number, although an integer and a double of the
  // same value are equal.
  EXPECT_NE(Variant("1"), Variant(1));
  EXPECT_EQ(Variant(1), Variant(1.0));
  auto d = New<Dictionary>();
  EXPECT_EQ(Variant(d), Variant(d));
  // Objects are equal by identity, not content: both dictionaries are empty and still differ.
  EXPECT_NE(Variant(d), Variant(New<Dictionary>()));
}

TEST(Variant, HoldsObjectsByReference) {
  auto d = New<Dictionary>();
  Variant v(d);
  v.As<Dictionary>()->Value("k", 1);
  EXPECT_EQ(d->Value("k").IntegerValue(), 1);
  // A typed reference that holds nothing becomes a plain Nil, so IsNil is enough to test for it.
  EXPECT_TRUE(Variant(Ref<Dictionary>()).IsNil());
}

// Kind records what the value was made as, Type how it is stored; several kinds share one type,
// such as Single, Double and Currency over Double.
struct KindCase {
  const char* name;
  Variant value;
  Variant::Kinds kind;
  Variant::Types type;
};
class VariantKinds : public testing::TestWithParam<KindCase> {};
TEST_P(VariantKinds, KeepWhatTheValueWasMadeAsOverItsStoredType) {
  EXPECT_EQ(GetParam().value.Kind(), GetParam().kind) << GetParam().name;
  EXPECT_EQ(GetParam().value.Type(), GetParam().type) << GetParam().name;
}
// An unsigned int can reach 4294967295, which Int32 cannot hold, so its kind is Int64.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantKinds,
    testing::Values(KindCase{"nil", Variant(), Variant::Kinds::Nil, Variant::Types::Nil},
                    KindCase{"int", Variant(7), Variant::Kinds::Int32, Variant::Types::Integer},
                    KindCase{"int64", Variant(int64_t(7)), Variant::Kinds::Int64, Variant::Types::Integer},
                    KindCase{"unsigned", Variant(7u), Variant::Kinds::Int64, Variant::Types::Integer},
                    KindCase{"float", Variant(1.5f), Variant::Kinds::Single, Variant::Types::Double},
                    KindCase{"double", Variant(1.5), Variant::Kinds::Double, Variant::Types::Double},
                    KindCase{"currency", Variant::Currency(1.5), Variant::Kinds::Currency, Variant::Types::Double},
                    KindCase{"text", Variant("a"), Variant::Kinds::String, Variant::Types::String},
                    KindCase{"boolean", Variant(false), Variant::Kinds::Boolean, Variant::Types::Boolean},
                    KindCase{"colour", Variant(Color::RGB(1, 2, 3)), Variant::Kinds::Color, Variant::Types::Color},
                    KindCase{"object", Variant(New<Dictionary>()), Variant::Kinds::Object, Variant::Types::Object},
                    KindCase{"nil object", Variant(Ref<Dictionary>()), Variant::Kinds::Nil, Variant::Types::Nil}));

TEST(Variant, KindsOfOneTypeConvertAndCompareByValue) {
  EXPECT_EQ(Variant(3), Variant(int64_t(3)));
  EXPECT_EQ(Variant(1.5f), Variant(1.5));
  EXPECT_EQ(Variant::Currency(2.25), Variant(2.25));
  EXPECT_EQ(Variant::Currency(2.25).ToString(), "2.25");
  // The value needs more than 32 bits, so narrowing on the way in or out would show. The cast
  // comes before the shift because shifting a 32-bit int by 40 is undefined.
  EXPECT_EQ(Variant(int64_t(1) << 40).IntegerValue(), int64_t(1) << 40);
  // A copy keeps the kind.
  const Variant single = 0.5f;
  const Variant copy = single;
  EXPECT_EQ(copy.Kind(), Variant::Kinds::Single);
}

// ---------------------------------------------------------------- Dictionary

TEST(Dictionary, KeepsInsertionOrderAndReplacesInPlace) {
  Dictionary d;
  d.Value("b", 1);
  d.Value("a", 2);
  d.Value("c", 3);
  d.Value("B", 10);  // same key as "b": stays first
  ASSERT_EQ(d.KeyCount(), 3);
  // Replacing through "B" keeps the spelling of the first insertion as well as its position.
  EXPECT_EQ(d.Key(0).ToString(), "b");
  EXPECT_EQ(d.Value("b").IntegerValue(), 10);
  EXPECT_EQ(d.Key(1).ToString(), "a");
  d.Remove("a");
  // Removal closes the gap, so "c" moves from index 2 to 1, and the lookup by key that follows
  // must still find it.
  EXPECT_EQ(d.Key(1).ToString(), "c");
  EXPECT_EQ(d.Value("C").IntegerValue(), 3);
}

TEST(Dictionary, StringAndIntegerKeysAreDistinct) {
  Dictionary d;
  // Keys follow the same rule as Variant equality: the number 1 and the text "1" never match.
  d.Value(1, "int");
  d.Value("1", "text");
  EXPECT_EQ(d.KeyCount(), 2);
  EXPECT_EQ(d.Value(1).ToString(), "int");
  EXPECT_EQ(d.Value("1").ToString(), "text");
}

TEST(Dictionary, ErrorsAreTheFrameworkExceptions) {
  Dictionary d{{"x", 1}};
  EXPECT_THROW(d.Value("y"), KeyNotFoundException);
  EXPECT_THROW(d.Remove("y"), KeyNotFoundException);
  EXPECT_THROW(d.Key(1), OutOfBoundsException);
  EXPECT_THROW(d.Key(-1), OutOfBoundsException);
  // Lookup is the form for keys that may be absent: it returns the given default where Value
  // raises.
  EXPECT_EQ(d.Lookup("y", 7).IntegerValue(), 7);
}

TEST(Dictionary, CloneIsIndependent) {
  auto d = New<Dictionary>(Dictionary{{"a", 1}});
  auto c = d->Clone();
  // If the clone shared its entries with the original, this write would make the check below read
  // 2.
  c->Value("a", 2);
  EXPECT_EQ(d->Value("a").IntegerValue(), 1);
}

// ---------------------------------------------------------------- Ref

TEST(Ref, NilAccessRaisesNilObjectInsteadOfCrashing) {
  Ref<Dictionary> none;
  EXPECT_FALSE(none);
  // There is no object to call, so the arrow itself has to raise before KeyCount is entered.
  EXPECT_THROW(none->KeyCount(), NilObjectException);
  Ref<Object> base = New<Dictionary>();
  EXPECT_TRUE(As<Dictionary>(base));
}

// ---------------------------------------------------------------- Rect

TEST(Rect, ContainsEveryEdge) {
  // The arguments are left, top, width and height, so the right edge lies at 40 and the bottom at
  // 60.
  const Rect r(10, 20, 30, 40);
  EXPECT_TRUE(r.Contains(Point(10, 20)));
  EXPECT_TRUE(r.Contains(Point(40, 60)));  // right and bottom edges belong
  EXPECT_FALSE(r.Contains(Point(40.01, 60)));
  EXPECT_FALSE(r.Contains(Point(9.99, 30)));
  // The overlap runs from the larger left and top (30, 50) to the smaller right and bottom (40,
  // 60), hence 10 by 10.
  EXPECT_EQ(r.Intersection(Rect(30, 50, 100, 100)), Rect(30, 50, 10, 10));
  // Edges count differently here than in Contains: the point (40, 20) belongs to r, but a
  // rectangle starting there shares no area with it.
  EXPECT_FALSE(r.Intersects(Rect(40, 20, 5, 5)));  // touching is not overlapping
}
