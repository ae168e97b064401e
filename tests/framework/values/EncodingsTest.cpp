/*
 * Checks the conversions between bytes or text and their Base64, percent-encoded and hexadecimal
 * forms. Base64 and percent-encoding are run in both directions, from tables of pairs and from
 * single cases for odd input, whereas hexadecimal is only written. The two decoders treat bad
 * input differently: Base64 gives up the whole result, but percent-decoding keeps the characters
 * it cannot read.
 */
#include "framework/values/Encodings.h"

#include <gtest/gtest.h>

namespace {

struct Base64Case {
  const char* bytes;
  const char* text;
};

class Base64Table : public testing::TestWithParam<Base64Case> {};

// The RFC 4648 test vectors, both ways.
TEST_P(Base64Table, EncodesAndDecodes) {
  // Built from a C string, so the bytes end at the first zero; the vectors hold none.
  const QByteArray bytes(GetParam().bytes);
  EXPECT_EQ(fw::EncodeBase64(bytes), QLatin1String(GetParam().text));
  EXPECT_EQ(fw::DecodeBase64(QLatin1String(GetParam().text)), bytes);
}

// Lengths nought to six go twice through the remainders of three: one byte left over ends in "==",
// two end in "=", and none needs padding.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Table,
                         testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                         Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                         Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"}));

TEST(Base64, DecodesLenientlyButNotWrongly) {
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral("Zg")), QByteArray("f"));  // padding missing
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral("Zm9v\r\nYmFy\n")), QByteArray("foobar"));
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral(" Zm9v YmE= ")), QByteArray("fooba"));
  // Characters outside the alphabet, or a text cut inside a byte, give nothing.
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral("Zm9v!")), QByteArray());
  // Four characters give "foo", but the fifth carries only six bits, too few for a byte. The
  // result is empty rather than the part that could be read.
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral("Zm9vY")), QByteArray());
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral("Zm9v\u00e9")), QByteArray());
  // The "-" and "_" of the URL-safe alphabet are not accepted in place of "+" and "/".
  EXPECT_EQ(fw::DecodeBase64(QStringLiteral("Zm-_")), QByteArray());
}

TEST(Base64, BreaksLinesOnlyWhenAsked) {
  const QByteArray data(100, '\xAB');
  const QString flat = fw::EncodeBase64(data);
  EXPECT_FALSE(flat.contains(u'\n'));
  // 100 bytes make 34 groups of three, the last one padded, and 34 * 4 = 136 characters.
  EXPECT_EQ(flat.size(), 136);
  const QString wrapped = fw::EncodeBase64(data, 76);
  EXPECT_EQ(wrapped.indexOf(QStringLiteral("\r\n")), 76);
  // The 136 characters split into 76 and 60, with a break between the lines and none after the
  // last.
  EXPECT_EQ(wrapped.count(QStringLiteral("\r\n")), 1);
  EXPECT_EQ(fw::DecodeBase64(wrapped), data);
  // Every byte value survives.
  QByteArray all;
  for (int i = 0; i < 256; ++i) all += char(i);
  EXPECT_EQ(fw::DecodeBase64(fw::EncodeBase64(all)), all);
}

struct UrlCase {
  const char* text;
  const char* encoded;
};

class UrlTable : public testing::TestWithParam<UrlCase> {};

// Escapes stand for the UTF-8 bytes, not for characters, so "ß" becomes "%C3%9F". Their hex digits
// are upper case.
TEST_P(UrlTable, PercentEncodesEveryReservedByte) {
  const QString text = QString::fromUtf8(GetParam().text);
  EXPECT_EQ(fw::EncodeURLComponent(text), QLatin1String(GetParam().encoded));
  EXPECT_EQ(fw::DecodeURLComponent(QLatin1String(GetParam().encoded)), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlTable,
    testing::Values(UrlCase{"abcXYZ019", "abcXYZ019"}, UrlCase{"-._~", "-._~"},
                    UrlCase{"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"}, UrlCase{"+%,;:@$!*'()[]", "%2B%25%2C%3B%3A%40%24%21%2A%27%28%29%5B%5D"},
                    UrlCase{"Bahnhofstraße 1, Zürich", "Bahnhofstra%C3%9Fe%201%2C%20Z%C3%BCrich"},
                    UrlCase{"\xF0\x9F\x98\x80", "%F0%9F%98%80"}, UrlCase{"line\nbreak", "line%0Abreak"}, UrlCase{"", ""}));

TEST(URLComponent, DecodingLeavesWhatIsNotAnEscape) {
  // A plus sign stays a plus, as a blank is written "%20" here and not in the form-data way.
  EXPECT_EQ(fw::DecodeURLComponent(QStringLiteral("a+b")), QStringLiteral("a+b"));
  EXPECT_EQ(fw::DecodeURLComponent(QStringLiteral("%zz%4")), QStringLiteral("%zz%4"));
  // Lower-case digits are read as well, and the two bytes are joined before being read as UTF-8.
  EXPECT_EQ(fw::DecodeURLComponent(QStringLiteral("%c3%a9")), QStringLiteral("é"));
}

TEST(Hex, UpperCaseWithOptionalBlanks) {
  // The length is given because the first byte is zero and would otherwise end the data at once.
  const QByteArray data("\x00\xAB\xff\x10", 4);
  EXPECT_EQ(fw::EncodeHex(data), QStringLiteral("00ABFF10"));
  EXPECT_EQ(fw::EncodeHex(data, true), QStringLiteral("00 AB FF 10"));
  EXPECT_EQ(fw::EncodeHex(QByteArray()), QString());
}

}  // namespace
