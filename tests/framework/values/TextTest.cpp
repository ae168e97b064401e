/*
 * Checks the text functions: reading and writing numbers, formatting by pattern, cutting,
 * searching and changing text, fields and character codes. Most groups run from a table, a struct
 * of input and expected result fed to one parameterised test. Where two functions describe the
 * same thing they are checked against each other: IndexOf with InStr, Split with CountFields and
 * NthField, DoubleToString with Val, Chr with Asc. Positions and lengths count whole characters,
 * so a surrogate pair counts as one, and searching ignores case unless told otherwise.
 */
#include "framework/values/Text.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <string>

namespace {

// Makes a test name from a case's text by turning everything but letters and digits into
// underscores, as GoogleTest requires. Different texts can give the same name, as "-" and "+" do,
// so callers append the case's index. The cast matters because isalnum is undefined for a negative
// char, which bytes of UTF-8 may be.
std::string name(const char* s) {
  std::string out;
  for (const char* p = s; *p; ++p) out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return out;
}

// ---------------------------------------------------------------------------
// Val
// ---------------------------------------------------------------------------
struct ValCase {
  const char* text;
  double value;
};

class ValTable : public testing::TestWithParam<ValCase> {};

TEST_P(ValTable, ReadsTheLeadingNumber) {
  const double v = fw::Val(QString::fromUtf8(GetParam().text));
  // Infinity is compared exactly: EXPECT_DOUBLE_EQ accepts neighbouring values, and the largest
  // finite double is a neighbour of infinity.
  if (std::isinf(GetParam().value)) {
    EXPECT_EQ(v, GetParam().value);
  } else {
    EXPECT_DOUBLE_EQ(v, GetParam().value);
  }
}

// Reading stops at the first character that cannot continue the number, and text without a number
// gives 0. An exponent without digits is dropped, so "1e+" is 1, and a comma ends the number, so
// "1,000" is 1. Hexadecimal is written with &h, so "0x1A" yields just its leading 0. &hFFFFFFFF is
// 4294967295, not -1. Too large a number becomes infinity with its sign, too small a one 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValTable,
    testing::Values(ValCase{"12abc", 12}, ValCase{"abc", 0}, ValCase{" 3.5e2x", 350}, ValCase{"&hFF", 255},
                    ValCase{"&HfF", 255}, ValCase{"&o17", 15}, ValCase{"&b101", 5}, ValCase{"&h", 0},
                    ValCase{"&hFFFFFFFF", 4294967295.0}, ValCase{"-4.5", -4.5}, ValCase{"+7", 7}, ValCase{".5", 0.5},
                    ValCase{"5.", 5}, ValCase{"-.25", -0.25}, ValCase{"1,000", 1}, ValCase{"1e", 1},
                    ValCase{"1e+", 1}, ValCase{"2E-2", 0.02}, ValCase{"-", 0}, ValCase{".", 0}, ValCase{"", 0},
                    ValCase{"\t\n 42", 42}, ValCase{"0x1A", 0}, ValCase{"inf", 0}, ValCase{"nan", 0},
                    ValCase{"1e400", HUGE_VAL}, ValCase{"-1e400", -HUGE_VAL}, ValCase{"1e-400", 0},
                    ValCase{"  -0.25e-1", -0.025}, ValCase{"12 34", 12}, ValCase{"3.14.15", 3.14},
                    ValCase{"007", 7}, ValCase{"24px", 24}, ValCase{"50%", 50}),
    [](const auto& info) { return name(info.param.text) + "_" + std::to_string(info.index); });

// ---------------------------------------------------------------------------
// IsNumeric
// ---------------------------------------------------------------------------
struct NumericCase {
  const char* text;
  bool numeric;
};

class IsNumericTable : public testing::TestWithParam<NumericCase> {};

// Unlike Val, which takes what it can from the start, this needs the whole text to be a number:
// "1e" is 1 to Val but not numeric here.
TEST_P(IsNumericTable, AcceptsWholeNumbersOnly) {
  EXPECT_EQ(fw::IsNumeric(QString::fromUtf8(GetParam().text)), GetParam().numeric);
}

// Spaces around the number are allowed, between digits they are not. A prefix or sign alone does
// not count, so "&h" and "-" are refused, while a point needs digits on just one side: ".5" and
// "5." pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsNumericTable,
    testing::Values(NumericCase{"12", true}, NumericCase{" 12 ", true}, NumericCase{"-3.5", true},
                    NumericCase{"+3", true}, NumericCase{".5", true}, NumericCase{"5.", true},
                    NumericCase{"1e5", true}, NumericCase{"1E-5", true}, NumericCase{"&hFF", true},
                    NumericCase{"12abc", false}, NumericCase{"", false}, NumericCase{"  ", false},
                    NumericCase{".", false}, NumericCase{"-", false}, NumericCase{"1e", false},
                    NumericCase{"&h", false}, NumericCase{"&hG", false}, NumericCase{"1,000", false},
                    NumericCase{"24px", false}, NumericCase{"1 2", false}, NumericCase{"inf", false}),
    [](const auto& info) { return name(info.param.text) + "_" + std::to_string(info.index); });

// For a Variant that holds no text the type decides: integers and doubles are numeric, booleans,
// nil and colors are not.
TEST(IsNumeric, JudgesVariantsByType) {
  EXPECT_TRUE(fw::IsNumeric(3));
  EXPECT_TRUE(fw::IsNumeric(2.5));
  EXPECT_FALSE(fw::IsNumeric(true));
  EXPECT_FALSE(fw::IsNumeric(fw::Variant()));
  EXPECT_FALSE(fw::IsNumeric(fw::Color::RGB(0, 0, 0)));
}

// ---------------------------------------------------------------------------
// ToInteger
// ---------------------------------------------------------------------------
TEST(ToInteger, ReadsWholeNumbers) {
  // Spaces around the number and a sign are accepted, and both ends of the 64-bit range are
  // reached.
  EXPECT_EQ(fw::ToInteger(QStringLiteral("42")), 42);
  EXPECT_EQ(fw::ToInteger(QStringLiteral(" -7 ")), -7);
  EXPECT_EQ(fw::ToInteger(QStringLiteral("+5")), 5);
  EXPECT_EQ(fw::ToInteger(QStringLiteral("9223372036854775807")), INT64_MAX);
  EXPECT_EQ(fw::ToInteger(QStringLiteral("-9223372036854775808")), INT64_MIN);
}

// Stricter than IsNumeric: "4.5", "1e3" and "&hFF" are numbers but not plain whole ones.
// 9223372036854775808 is one above INT64_MAX and must raise instead of wrapping round to a
// negative number. Empty text raises too, where Val would give 0.
TEST(ToInteger, RaisesForAnythingElse) {
  for (const char* bad : {"", " ", "4.5", "12abc", "-", "+", "1e3", "9223372036854775808", "&hFF", "1 2"})
    EXPECT_THROW(fw::ToInteger(QString::fromUtf8(bad)), fw::InvalidArgumentException) << bad;
}

// ---------------------------------------------------------------------------
// Str and DoubleToString
// ---------------------------------------------------------------------------
struct NumberText {
  // Shared by the tables for Str and DoubleToString, which write the same value differently.
  double value;
  const char* text;
};

class StrTable : public testing::TestWithParam<NumberText> {};

TEST_P(StrTable, WritesSevenSignificantDigits) {
  EXPECT_EQ(fw::Str(GetParam().value), QLatin1String(GetParam().text));
}

// 1234567 just fits into seven digits; 12345678 needs eight, so it is rounded to 1.234568 and
// takes an exponent. On the small side 0.00001 is still written out and 0.000001 becomes 1e-6.
// Rounding can carry through all digits, as 9.99999999 turning into 10 shows, and trailing zeros
// are dropped. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrTable,
    testing::Values(NumberText{3.0, "3"}, NumberText{0.5, "0.5"}, NumberText{-2.25, "-2.25"},
                    NumberText{1.0 / 3, "0.3333333"}, NumberText{100.0, "100"}, NumberText{1234567.0, "1234567"},
                    NumberText{12345678.0, "1.234568e+7"}, NumberText{0.00001, "0.00001"},
                    NumberText{0.000001, "1e-6"}, NumberText{100.0 / 3, "33.33333"}, NumberText{9.99999999, "10"},
                    NumberText{0.0, "0"}, NumberText{-0.0, "0"}, NumberText{24.0, "24"},
                    NumberText{std::nan(""), "NaN"}, NumberText{HUGE_VAL, "INF"}, NumberText{-HUGE_VAL, "-INF"}));

TEST(Str, WritesWholeNumbersAndBooleans) {
  EXPECT_EQ(fw::Str(42), QStringLiteral("42"));
  // The magnitude is 2^53 + 1, which a double cannot hold. Going through one would end in 992
  // instead of 993, so integers need a path of their own.
  EXPECT_EQ(fw::Str(int64_t(-9007199254740993)), QStringLiteral("-9007199254740993"));
  EXPECT_EQ(fw::Str(true), QStringLiteral("True"));
  EXPECT_EQ(fw::Str(false), QStringLiteral("False"));
  // With a second argument Str follows a pattern, written as for Format.
  EXPECT_EQ(fw::Str(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1,234.50"));
}

class DoubleToStringTable : public testing::TestWithParam<NumberText> {};

// The text must read back through Val to the identical double, hence EXPECT_EQ without tolerance.
// Values that are not finite are left out, since NaN never equals itself and the words for
// infinity are not numbers to Val.
TEST_P(DoubleToStringTable, WritesTheShortestExactForm) {
  EXPECT_EQ(fw::DoubleToString(GetParam().value), QLatin1String(GetParam().text));
  if (std::isfinite(GetParam().value)) {
    EXPECT_EQ(fw::Val(fw::DoubleToString(GetParam().value)), GetParam().value);
  }
}

// As many digits are written as are needed to tell the double from its neighbours: 0.1 needs one,
// 0.1 + 0.2 needs seventeen. Exponents begin at 1e21 and at 1e-7, so 0.000001 is written out here
// while Str gives 1e-6. Infinity is spelled in full, where Str has INF.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleToStringTable,
    testing::Values(NumberText{52.520008, "52.520008"}, NumberText{13.404954, "13.404954"}, NumberText{0.1, "0.1"},
                    NumberText{0.1 + 0.2, "0.30000000000000004"}, NumberText{3.0, "3"}, NumberText{-0.5, "-0.5"},
                    NumberText{1e21, "1e+21"}, NumberText{1e20, "100000000000000000000"},
                    NumberText{1e-7, "1e-7"}, NumberText{0.000001, "0.000001"},
                    NumberText{1.23456e-8, "1.23456e-8"}, NumberText{-0.0, "0"},
                    NumberText{std::nan(""), "NaN"}, NumberText{HUGE_VAL, "Infinity"},
                    NumberText{-HUGE_VAL, "-Infinity"}));

// ---------------------------------------------------------------------------
// Format
// ---------------------------------------------------------------------------
struct FormatCase {
  // May hold up to three sections parted by semicolons, for positive, negative and zero values. A
  // negative section writes its own marks in place of the minus, so -3 becomes ($3.00). An empty
  // section falls back to the first one: with "0;;zero", -2 is written as -2.
  const char* pattern;
  double value;
  const char* text;
};

// In the patterns 0 stands for a digit that is always written and # for one written only when
// needed, so 7 is "07" with "00" and 0.5 is ".5" with "#.##". A backslash makes the next character
// literal.
class FormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, FollowsThePattern) {
  EXPECT_EQ(fw::Format(GetParam().value, QString::fromUtf8(GetParam().pattern)), QString::fromUtf8(GetParam().text))
      << GetParam().pattern << " with " << GetParam().value;
}

// Rounding works on the decimal digits as a person would write them: 2.675 is stored slightly
// below that value, yet gives 2.68, and 1.005 gives 1.01. A result that rounds to zero loses its
// minus, so -0.001 is 0.00. Percent multiplies by 100 first, which makes 0.125 into 12.5%. More
// integer digits than placeholders are kept: 123 with "00" stays 123. A pattern without
// placeholders is written as it stands, without a sign, and an empty one gives the same text as
// Str.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTable,
    testing::Values(
        // Digits only when significant, yet never an empty number.
        FormatCase{"#", 0, "0"}, FormatCase{"#", 5, "5"}, FormatCase{"#", 255, "255"}, FormatCase{"#", 2.5, "3"},
        FormatCase{"#", -2.5, "-3"}, FormatCase{"#", 1e20, "100000000000000000000"}, FormatCase{"#0", 0.4, "0"},
        FormatCase{"####0", 42.7, "43"}, FormatCase{"00", 7, "07"}, FormatCase{"00", 123, "123"},
        // Decimals, exact and optional, rounded half away from zero.
        FormatCase{"0.00", 1, "1.00"}, FormatCase{"0.00", 0.5, "0.50"}, FormatCase{"0.00", 2.675, "2.68"},
        FormatCase{"0.00", 1.005, "1.01"}, FormatCase{"0.00", 1.0 / 255 * 128, "0.50"},
        FormatCase{"0.00", -0.001, "0.00"}, FormatCase{"0", 0.5, "1"}, FormatCase{"0", -0.5, "-1"},
        FormatCase{"0.0", 0.25, "0.3"}, FormatCase{"#0.0", 1.25, "1.3"}, FormatCase{"#0.0", 2, "2.0"},
        FormatCase{"#0.0#", 1.5, "1.5"}, FormatCase{"#0.0#", 1.555, "1.56"}, FormatCase{"#0.0#", 2, "2.0"},
        FormatCase{"0.0#", 0.125, "0.13"}, FormatCase{"#0.#", 2, "2"}, FormatCase{"#0.#", 2.25, "2.3"},
        FormatCase{"#.##", 0.5, ".5"}, FormatCase{"#.##", 0, "0"},
        FormatCase{"#.000###########", 0.5, ".500"}, FormatCase{"#.000###########", 12.3456789, "12.3456789"},
        FormatCase{"#.000###########", 2, "2.000"}, FormatCase{"#0.00000#", 1.5, "1.50000"},
        FormatCase{"#0.00000#", 0.1234567, "0.123457"}, FormatCase{"#0.00", 33.3333, "33.33"},
        FormatCase{"-0.0##############", 3, "3.0"}, FormatCase{"-0.0##############", -0.5, "-0.5"},
        FormatCase{"-0.0##############", 1e-20, "0.0"},
        // Grouping.
        FormatCase{"#,##0", 1234567, "1,234,567"}, FormatCase{"#,##0", 999, "999"}, FormatCase{"#,##0", 0, "0"},
        FormatCase{"#,##0", -1234, "-1,234"}, FormatCase{"#,##0.00", 1234.5, "1,234.50"},
        FormatCase{"###,###,##0.00", 1234567.891, "1,234,567.89"},
        // Percent, signs and literals.
        FormatCase{"0%", 0.25, "25%"}, FormatCase{"0.0%", 0.125, "12.5%"}, FormatCase{"+0", 5, "+5"},
        FormatCase{"+0", -5, "-5"}, FormatCase{"-0", 5, "5"}, FormatCase{"(0)", 4, "(4)"},
        FormatCase{"###,###,###.00\\ \\l\\b\\s", 42.5, "42.50 lbs"}, FormatCase{"0 px", 12, "12 px"},
        // Sections for negative and zero values.
        FormatCase{"\\$###,###,###,###.00;\\(\\$###,###,###,###.00\\);--", 1234.5, "$1,234.50"},
        FormatCase{"\\$###,###,###,###.00;\\(\\$###,###,###,###.00\\);--", -3, "($3.00)"},
        FormatCase{"\\$###,###,###,###.00;\\(\\$###,###,###,###.00\\);--", 0, "--"},
        FormatCase{"\\$###,###,##0.00;(\\$###,###,##0.00);", 0, "$0.00"},
        FormatCase{"\\$###,###,##0.00;(\\$###,###,##0.00);", -1000, "($1,000.00)"},
        FormatCase{"0;;zero", -2, "-2"}, FormatCase{"0;;zero", 0, "zero"}, FormatCase{"none", -2, "none"},
        FormatCase{"", 2.5, "2.5"}, FormatCase{"", -1.0 / 3, "-0.3333333"},
        // Not numbers.
        FormatCase{"0.00", std::nan(""), "NaN"}, FormatCase{"#", HUGE_VAL, "INF"}, FormatCase{"#", -HUGE_VAL, "-INF"}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// German swaps the two marks and would write 1.234,50. Both Qt's default locale and that of the C
// library are changed, as number code may draw on either.
TEST(Format, IgnoresTheUserLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  // Also the C library's locale, where a German one is installed.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(fw::Format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1,234.50"));
  EXPECT_EQ(fw::Str(0.5), QStringLiteral("0.5"));
  EXPECT_DOUBLE_EQ(fw::Val(QStringLiteral("3.5")), 3.5);
  EXPECT_TRUE(fw::IsNumeric(QStringLiteral("3.5")));
  // Both locales belong to the whole process and have to be put back, or later tests would run
  // under German rules.
  std::setlocale(LC_ALL, cLocale.c_str());
  QLocale::setDefault(saved);
}

// ---------------------------------------------------------------------------
// Characters, parts and searching
// ---------------------------------------------------------------------------
TEST(Text, PartsCountFromZeroAndOne) {
  const QString s = QStringLiteral("Hello World");
  EXPECT_EQ(fw::Length(s), 11);
  EXPECT_EQ(fw::Left(s, 5), QStringLiteral("Hello"));
  // Counts of zero or less give empty text, and counts beyond the length give the whole text;
  // neither raises.
  EXPECT_EQ(fw::Left(s, 0), QString());
  EXPECT_EQ(fw::Left(s, -1), QString());
  EXPECT_EQ(fw::Left(s, 50), s);
  EXPECT_EQ(fw::Right(s, 5), QStringLiteral("World"));
  EXPECT_EQ(fw::Right(s, 50), s);
  // Middle counts from 0 and Mid from 1, so "World" starts at 6 here and at 7 for Mid below.
  EXPECT_EQ(fw::Middle(s, 6), QStringLiteral("World"));
  EXPECT_EQ(fw::Middle(s, 6, 3), QStringLiteral("Wor"));
  EXPECT_EQ(fw::Middle(s, 20, 3), QString());
  // A start before the text moves to its beginning without shortening the count: two characters
  // are still returned. Mid treats its position 0 the same way.
  EXPECT_EQ(fw::Middle(s, -3, 2), QStringLiteral("He"));
  EXPECT_EQ(fw::Mid(s, 7, 3), QStringLiteral("Wor"));
  EXPECT_EQ(fw::Mid(s, 1), s);
  EXPECT_EQ(fw::Mid(s, 0, 2), QStringLiteral("He"));
}

TEST(Text, SurrogatePairsAreOneCharacter) {
  // Four UTF-16 units but three characters. "b" is unit 3, yet the expected index is 2, so
  // counting QChars would fail here.
  const QString s = QStringLiteral("a\U0001F600b");
  EXPECT_EQ(fw::Length(s), 3);
  EXPECT_EQ(fw::Left(s, 2), QStringLiteral("a\U0001F600"));
  EXPECT_EQ(fw::Right(s, 2), QStringLiteral("\U0001F600b"));
  EXPECT_EQ(fw::Middle(s, 1, 1), QStringLiteral("\U0001F600"));
  EXPECT_EQ(fw::IndexOf(s, QStringLiteral("b")), 2);
  EXPECT_EQ(fw::InStr(s, QStringLiteral("b")), 3);
  EXPECT_EQ(fw::Split(s, QString()), QStringList({"a", QStringLiteral("\U0001F600"), "b"}));
  EXPECT_EQ(fw::Asc(fw::Middle(s, 1)), 0x1F600);
}

// Between characters and UTF-16 units, for code that talks to Qt.
TEST(Text, UnitsAndCharactersMapOntoEachOther) {
  const QString s = QStringLiteral("a\U0001F600e\u0301\U0001F601");  // a, pair, e, mark, pair: 7 units
  // The position is the character index, the value the unit where that character begins. The last
  // entry is the end of the text, 5 characters or 7 units, which must map in both directions too.
  // The combining mark counts as a character of its own, while each pair advances by two units.
  const int units[] = {0, 1, 3, 4, 5, 7};
  for (int c = 0; c <= 5; ++c) {
    EXPECT_EQ(fw::UnitIndex(s, c), units[c]) << c;
    EXPECT_EQ(fw::CharacterIndex(s, units[c]), c) << c;
  }
  // Positions outside the text are moved to its nearest end, in both directions of the mapping.
  EXPECT_EQ(fw::UnitIndex(s, 99), 7);
  EXPECT_EQ(fw::UnitIndex(s, -1), 0);
  EXPECT_EQ(fw::CharacterIndex(s, 2), 2) << "between the halves: the pair counts as before";
  EXPECT_EQ(fw::CharacterIndex(s, 99), 5);
  EXPECT_EQ(fw::CharacterIndex(s, -3), 0);
}

TEST(Text, WholeCharactersDropsLoneHalvesOnly) {
  // The two halves of U+1F600, which form a character only in this order.
  const QChar high(0xD83D), low(0xDE00);
  EXPECT_EQ(fw::WholeCharacters(QStringLiteral("a\U0001F600b")), QStringLiteral("a\U0001F600b"));
  EXPECT_EQ(fw::WholeCharacters(QString("a") + high + "b"), "ab");
  EXPECT_EQ(fw::WholeCharacters(QString("a") + low + "b"), "ab");
  // In the wrong order neither half has a partner, so both are dropped.
  EXPECT_EQ(fw::WholeCharacters(QString(low) + high), "");
  // The first high half is followed by another high half and goes; the second one pairs with the
  // low half and stays.
  EXPECT_EQ(fw::WholeCharacters(QString(high) + high + low), QStringLiteral("\U0001F600"));
  EXPECT_EQ(fw::WholeCharacters(QString()), QString());
}

// What an edit leaves under a limit of characters: the run it put in keeps
// its first characters, as many as the rest leaves room for.
struct LimitEditCase {
  const char* name;
  QString before, after;
  // Counted in characters; 0 means no limit.
  int limit;
  QString text;
  // Where the kept part of the run ends, in characters: after "a" and one emoji it is 2, though
  // that is three UTF-16 units.
  int caret;
};

class LimitEditTable : public testing::TestWithParam<LimitEditCase> {};

TEST_P(LimitEditTable, KeepsTheFirstWholeCharactersOfTheRun) {
  const LimitEditCase& c = GetParam();
  const fw::LimitedEdit edit = fw::LimitEdit(c.before, c.after, c.limit);
  EXPECT_EQ(edit.text, c.text);
  EXPECT_EQ(edit.caret, c.caret);
}

// These two characters share the high half 0xD83D and differ in the low one, so a comparison unit
// by unit would stop in the middle of a pair.
const QString kGrin = QStringLiteral("\U0001F600");
const QString kBeam = QStringLiteral("\U0001F601");

// What surrounds the run is kept first and the run gets the remaining room. From "ab" to "axyzb"
// with limit 4, a and b take two places, so xy stays and the caret is at 1 + 2 = 3. In
// ASelectionReplaced a and d leave one place out of 3, which goes to the first emoji. If the rest
// alone fills or exceeds the limit, nothing of the run is kept, but the old text is not cut:
// "abcd" remains at limit 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitEditTable,
    testing::Values(LimitEditCase{"WithinTheLimit", "ab", "ab" + kGrin, 3, "ab" + kGrin, 3},
                    LimitEditCase{"NoLimit", "ab", "abcdef", 0, "abcdef", 6},
                    LimitEditCase{"APairOverTheLimit", "ab", "ab" + kGrin, 2, "ab", 2},
                    LimitEditCase{"APairAndALetterCut", "ab", "ab" + kGrin + "c", 3, "ab" + kGrin, 3},
                    // The pairs share their high half: the shared start ends before it.
                    LimitEditCase{"APairBeforeAPair", "a" + kGrin, "a" + kBeam + kGrin, 2, "a" + kGrin, 1},
                    LimitEditCase{"TwoPairsIntoOneRoom", "a", "a" + kGrin + kBeam, 2, "a" + kGrin, 2},
                    LimitEditCase{"AfterACombiningMark", "e\u0301", "e\u0301" + kGrin + "x", 3,
                                  "e\u0301" + kGrin, 3},
                    LimitEditCase{"InTheMiddle", "ab", "axyzb", 4, "axyb", 3},
                    LimitEditCase{"ASelectionReplaced", "abcd", "a" + kGrin + kBeam + "d", 3, "a" + kGrin + "d", 2},
                    LimitEditCase{"TheRestAlreadyOver", "abcd", "abcdx", 3, "abcd", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The start and end two texts share, never between the halves of a pair
// and never overlapping: what an edit changed lies between them.
struct EndsCase {
  const char* name;
  QString a, b;
  // The end is counted backwards from the last character, so the changed part of a text is what
  // remains after taking off both.
  qsizetype start, end;
};

class SharedEndsTable : public testing::TestWithParam<EndsCase> {};

TEST_P(SharedEndsTable, StopAtWholeCharacters) {
  const EndsCase& c = GetParam();
  const fw::SharedEnds ends = fw::SharedEndsOf(c.a, c.b);
  EXPECT_EQ(ends.start, c.start);
  EXPECT_EQ(ends.end, c.end);
  // The order of the two texts must not matter, so insertions and deletions get the same ends.
  const fw::SharedEnds back = fw::SharedEndsOf(c.b, c.a);
  EXPECT_EQ(back.start, c.start);
  EXPECT_EQ(back.end, c.end);
}

// The start is measured first and the end gets what is left: "aa" and "aaa" share 2 at the start,
// which uses up the shorter text, so the end is 0 although the last letters match. U+1F480 and
// U+10480 both end in the low half 0xDC80; comparing units from the back would count it as shared,
// but the characters differ, so the end is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedEndsTable,
    testing::Values(EndsCase{"Equal", "abc", "abc", 3, 0}, EndsCase{"Inserted", "ab", "axb", 1, 1},
                    // Two pairs with the same high half, and the same low half.
                    EndsCase{"PairsSharingTheirHighHalf", "a" + kGrin + "b", "a" + kBeam + "b", 1, 1},
                    EndsCase{"PairsSharingTheirLowHalf", "x" + QStringLiteral("\U0001F480"),
                             "x" + QStringLiteral("\U00010480"), 1, 0},
                    EndsCase{"OneRunRepeated", "aa", "aaa", 2, 0}, EndsCase{"Empty", "", "ab", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchCase {
  const char* text;
  const char* find;
  int start;  // 0-based
  int index;  // IndexOf
};

class IndexOfTable : public testing::TestWithParam<SearchCase> {};

TEST_P(IndexOfTable, FindsIgnoringCase) {
  const auto& c = GetParam();
  const QString text = QString::fromUtf8(c.text), find = QString::fromUtf8(c.find);
  EXPECT_EQ(fw::IndexOf(text, find, c.start), c.index);
  // Start and result both shift by one, which also turns the -1 for "not found" into InStr's 0.
  EXPECT_EQ(fw::InStr(c.start + 1, text, find), c.index + 1);  // the 1-based twin
}

// The result counts from the start of the text, not from where the search began: "o" from 5 skips
// the one at 4 and gives 7. An empty search text is never found, a start past the end finds
// nothing, and case is ignored beyond ASCII as well, as "öü" in "ÄÖÜ" shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexOfTable,
    testing::Values(SearchCase{"Hello World", "world", 0, 6}, SearchCase{"Hello World", "O", 0, 4},
                    SearchCase{"Hello World", "o", 5, 7}, SearchCase{"Hello World", "xyz", 0, -1},
                    SearchCase{"Hello World", "", 0, -1}, SearchCase{"", "a", 0, -1},
                    SearchCase{"abcabc", "ABC", 1, 3}, SearchCase{"abc", "c", 10, -1},
                    SearchCase{"ÄÖÜ straße", "öü", 0, 1}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(Text, CaseSensitiveSearchOnRequest) {
  // Ignoring case, the answer would be 0, so this proves that the argument is heeded.
  EXPECT_EQ(fw::IndexOf(QStringLiteral("aAa"), QStringLiteral("A"), 0, Qt::CaseSensitive), 1);
  EXPECT_TRUE(fw::Contains(QStringLiteral("Kestova"), QStringLiteral("STOV")));
  EXPECT_FALSE(fw::Contains(QStringLiteral("Kestova"), QStringLiteral("STOV"), Qt::CaseSensitive));
  // Empty text is not contained in anything, in keeping with IndexOf, which gives -1 for it.
  // QString's own contains would say true.
  EXPECT_FALSE(fw::Contains(QStringLiteral("Kestova"), QString()));
}

TEST(Text, CompareIgnoresCaseUnlessTold) {
  EXPECT_EQ(fw::Compare(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
  // By character code "B" (66) comes before "a" (97), so -1 shows that case is set aside for the
  // order too, not just for equality.
  EXPECT_EQ(fw::Compare(QStringLiteral("a"), QStringLiteral("B")), -1);
  EXPECT_EQ(fw::Compare(QStringLiteral("b"), QStringLiteral("A")), 1);
  // The last argument selects the mode: 0 heeds case, 1 ignores it.
  EXPECT_NE(fw::StrComp(QStringLiteral("a"), QStringLiteral("A"), 0), 0);
  EXPECT_EQ(fw::StrComp(QStringLiteral("a"), QStringLiteral("A"), 1), 0);
}

TEST(Text, ChangingText) {
  EXPECT_EQ(fw::Trim(QStringLiteral(" \t a b \n")), QStringLiteral("a b"));
  EXPECT_EQ(fw::TrimLeft(QStringLiteral(" \t a b \n")), QStringLiteral("a b \n"));
  EXPECT_EQ(fw::TrimRight(QStringLiteral(" \t a b \n")), QStringLiteral(" \t a b"));
  EXPECT_EQ(fw::Lowercase(QStringLiteral("ÄbC")), QStringLiteral("äbc"));
  EXPECT_EQ(fw::Uppercase(QStringLiteral("äbc")), QStringLiteral("ÄBC"));
  // Replace changes the first match and leaves the rest; ReplaceAll below also changes the capital
  // A, because matching ignores case.
  EXPECT_EQ(fw::Replace(QStringLiteral("a-A-a"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("x-A-a"));
  EXPECT_EQ(fw::ReplaceAll(QStringLiteral("a-A-a"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("x-x-x"));
  // An empty search text changes nothing, so no "x" is put between the letters.
  EXPECT_EQ(fw::ReplaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
  EXPECT_EQ(fw::Replace(QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("x")), QStringLiteral("abc"));
  // A carriage return with its line feed is one line ending and gives a single mark; each of them
  // alone counts as well.
  EXPECT_EQ(fw::ReplaceLineEndings(QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("|")), QStringLiteral("a|b|c|d"));
  EXPECT_EQ(fw::EndOfLine(), QStringLiteral("\n"));
}

// A letter starts a word after a space or a hyphen, but not after an apostrophe or a digit:
// "don't" gives "Don't" and "3d" stays as it is. Other letters are lowered, so BROWN becomes
// Brown.
TEST(Text, Titlecase) {
  EXPECT_EQ(fw::Titlecase(QStringLiteral("the quick BROWN fox")), QStringLiteral("The Quick Brown Fox"));
  EXPECT_EQ(fw::Titlecase(QStringLiteral("don't stop")), QStringLiteral("Don't Stop"));
  EXPECT_EQ(fw::Titlecase(QStringLiteral("élan x-ray 3d")), QStringLiteral("Élan X-Ray 3d"));
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------
struct FieldCase {
  const char* text;
  const char* separator;
  int count;
  // Holds as many entries as the count says, since the test indexes it up to there.
  std::vector<const char*> fields;  // 1 .. count
};

class FieldsTable : public testing::TestWithParam<FieldCase> {};

// The three functions have to split alike, so NthField from 1 to the count must walk through the
// same fields as Split.
TEST_P(FieldsTable, SplitCountFieldsAndNthFieldAgree) {
  const auto& c = GetParam();
  const QString text = QString::fromUtf8(c.text), sep = QString::fromUtf8(c.separator);
  ASSERT_EQ(fw::CountFields(text, sep), c.count);
  const QStringList split = fw::Split(text, sep);
  // ASSERT ends the test on a wrong size, as the loop below would otherwise read past the end of
  // the list.
  ASSERT_EQ(split.size(), c.count);
  for (int i = 0; i < c.count; ++i) {
    EXPECT_EQ(fw::NthField(text, sep, i + 1), QString::fromUtf8(c.fields[size_t(i)])) << "field " << i + 1;
    EXPECT_EQ(split[i], QString::fromUtf8(c.fields[size_t(i)]));
  }
  // Fields before the first and after the last are empty text, not an error, so a caller cannot
  // tell them from an empty field without CountFields.
  EXPECT_EQ(fw::NthField(text, sep, 0), QString());
  EXPECT_EQ(fw::NthField(text, sep, c.count + 1), QString());
}

// Empty text has no fields at all, while a lone separator has two empty ones. Separators are
// matched from the left without overlap, so "aaa" split by "aa" gives an empty field and "a". They
// are found regardless of case, as "aXbxc" with "x" shows, and neighbouring separators are not
// merged.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldsTable,
    testing::Values(FieldCase{"a,b,,c", ",", 4, {"a", "b", "", "c"}}, FieldCase{"", ",", 0, {}},
                    FieldCase{"abc", ",", 1, {"abc"}}, FieldCase{",", ",", 2, {"", ""}},
                    FieldCase{"aXbxc", "x", 3, {"a", "b", "c"}}, FieldCase{"a--b--c", "--", 3, {"a", "b", "c"}},
                    FieldCase{"aaa", "aa", 2, {"", "a"}}, FieldCase{"one two  three", " ", 4, {"one", "two", "", "three"}}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(Text, JoinAndSplitIntoCharacters) {
  EXPECT_EQ(fw::Join({"a", "b", "c"}, QStringLiteral(", ")), QStringLiteral("a, b, c"));
  // An empty separator splits the text into its characters; leaving the argument out, as below,
  // splits at spaces.
  EXPECT_EQ(fw::Split(QStringLiteral("abc"), QString()), QStringList({"a", "b", "c"}));
  EXPECT_EQ(fw::Split(QStringLiteral("a b")), QStringList({"a", "b"}));
}

// ---------------------------------------------------------------------------
// Character codes
// ---------------------------------------------------------------------------
TEST(Text, ChrAndAsc) {
  EXPECT_EQ(fw::Chr(65), QStringLiteral("A"));
  EXPECT_EQ(fw::Chr(38), QStringLiteral("&"));
  EXPECT_EQ(fw::Chr(160), QString(QChar(0xA0)));
  EXPECT_EQ(fw::Chr(0x1F600), QStringLiteral("\U0001F600"));
  // Codes that are no character give empty text: negative ones, the surrogates 0xD800 to 0xDFFF,
  // and those above 0x10FFFF. The low 32 bits of 2^40 are all 0, so narrowing the number before
  // the check would wrongly accept it as character 0.
  for (int64_t bad : {int64_t(-1), int64_t(0xD800), int64_t(0xDFFF), int64_t(0x110000), int64_t(1) << 40})
    EXPECT_EQ(fw::Chr(bad), QString()) << bad;
  EXPECT_EQ(fw::Asc(QStringLiteral("A")), 65);
  EXPECT_EQ(fw::Asc(QStringLiteral("\U0001F600x")), 0x1F600);
  EXPECT_EQ(fw::Asc(QString()), 0);
  // Asc undoes Chr on both sides of the step from one UTF-16 unit to two, at 0x10000, and up to
  // the last code point. Code 0 is included: Chr gives a text of one character for it, though Asc
  // also answers 0 for empty text.
  for (int cp : {0, 9, 65, 0xE9, 0xFFFD, 0x10000, 0x10FFFF}) EXPECT_EQ(fw::Asc(fw::Chr(cp)), cp);
}

}  // namespace
