// The entity encoder and decoder, whole and between tags.

#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include "tests/foundation/htmlexporter/Conversion.h"

#include <gtest/gtest.h>

namespace {

namespace HE = KestovaHTMLExporter;

using htmltest::Conversion;
using htmltest::caseName;

// A code point above U+FFFF becomes two UTF-16 units here, so cp(0x1F600) is a string of size 2.
// The expected texts below count on the encoder reading such a pair as one character.
QString cp(char32_t point) { return QString::fromUcs4(&point, 1); }

// A row's name becomes part of the test's name through caseName, so names must differ within a
// suite and hold only letters, digits and underscores, as GoogleTest requires.
class Encode : public ::testing::TestWithParam<Conversion> {};

TEST_P(Encode, Converts) { EXPECT_EQ(HE::HTMLEntityEncode(GetParam().input), GetParam().expected); }

// The encoder leaves "&" alone, so text that already holds references is not escaped twice;
// HTMLEscape is the one that escapes it. In a run of spaces every second one turns into "&nbsp;",
// so four give " &nbsp; &nbsp;". A plain u followed by U+0308 is matched as a pair and gives
// "&uuml;", while o with the same mark has no such row: the o stays and the mark becomes "&#776;",
// since 0x308 is 776. U+1F600 gives the single reference 128512, not one for each surrogate.
INSTANTIATE_TEST_SUITE_P(
    Codec, Encode,
    ::testing::Values(
        Conversion{"markup", QStringLiteral("<a href=\"x\">it's</a>"),
                   QStringLiteral("&lt;a href=&quot;x&quot;&gt;it&apos;s&lt;/a&gt;")},
        Conversion{"ampersandKept", QStringLiteral("a & b &amp; c"), QStringLiteral("a & b &amp; c")},
        Conversion{"caseSelectsTheRow", cp(0xE9) + cp(0xC9), QStringLiteral("&eacute;&Eacute;")},
        Conversion{"euro", cp(0x20AC), QStringLiteral("&euro;")},
        Conversion{"middleDotNumeric", cp(0xB7), QStringLiteral("&#183;")},
        Conversion{"noBreakSpaceNumeric", cp(0xA0), QStringLiteral("&#160;")},
        Conversion{"decomposedU", QStringLiteral("u") + cp(0x308), QStringLiteral("&uuml;")},
        Conversion{"decomposedO", QStringLiteral("o") + cp(0x308), QStringLiteral("o&#776;")},
        Conversion{"outsideTheBasicPlane", cp(0x1F600), QStringLiteral("&#128512;")},
        Conversion{"deleteAndTilde", QStringLiteral("~") + cp(0x7F), QStringLiteral("~&#127;")},
        Conversion{"controlsKept", QStringLiteral("a\tb\nc"), QStringLiteral("a\tb\nc")},
        Conversion{"oneSpace", QStringLiteral("a b"), QStringLiteral("a b")},
        Conversion{"twoSpaces", QStringLiteral("a  b"), QStringLiteral("a &nbsp;b")},
        Conversion{"threeSpaces", QStringLiteral("a   b"), QStringLiteral("a &nbsp; b")},
        Conversion{"fourSpaces", QStringLiteral("    "), QStringLiteral(" &nbsp; &nbsp;")},
        Conversion{"empty", QString(), QString()}),
    caseName);

class Decode : public ::testing::TestWithParam<Conversion> {};

TEST_P(Decode, Converts) { EXPECT_EQ(HE::HTMLEntityDecode(GetParam().input), GetParam().expected); }

// What a replacement or deletion leaves behind is read again: "&amp;lt;" becomes "&lt;" and then
// "<", and deleting "&foo;" from "&l&foo;t;" also forms "&lt;". Numeric references build on each
// other too: "&#56;" is "8", which turns "&#3&#56;;" into "&#38;" and then "&". Names are not
// looked for again after that, so "&#38;lt;" ends as "&lt;". One digit, nine digits and
// hexadecimal are left as they stand, as are zero, the surrogate 55296 (0xD800) and 1114112
// (0x110000), one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Codec, Decode,
    ::testing::Values(
        Conversion{"markup", QStringLiteral("&lt;b&gt; &quot;&apos;&amp;"), QStringLiteral("<b> \"'&")},
        Conversion{"nbspIsAPlainSpace", QStringLiteral("a&nbsp;b"), QStringLiteral("a b")},
        Conversion{"numericNbsp", QStringLiteral("a&#160;b"), QStringLiteral("a") + cp(0xA0) + QStringLiteral("b")},
        Conversion{"precomposedU", QStringLiteral("&uuml;"), cp(0xFC)},
        Conversion{"caseSelectsTheRow", QStringLiteral("&Aacute;&aacute;"), cp(0xC1) + cp(0xE1)},
        Conversion{"unknownNameDeleted", QStringLiteral("a&foo;b"), QStringLiteral("ab")},
        Conversion{"ampersandAndSpaceKept", QStringLiteral("a & b"), QStringLiteral("a & b")},
        Conversion{"decimal", QStringLiteral("&#65;"), QStringLiteral("A")},
        Conversion{"hexadecimalKept", QStringLiteral("&#x41;"), QStringLiteral("&#x41;")},
        Conversion{"oneDigitKept", QStringLiteral("&#9;"), QStringLiteral("&#9;")},
        Conversion{"longReferenceKept", QStringLiteral("&#000000065;"), QStringLiteral("&#000000065;")},
        Conversion{"noCodePointKept", QStringLiteral("&#00;&#55296;&#1114112;"),
                   QStringLiteral("&#00;&#55296;&#1114112;")},
        Conversion{"formedByAReplacement", QStringLiteral("&amp;lt;"), QStringLiteral("<")},
        Conversion{"formedAcrossADeletion", QStringLiteral("&l&foo;t;"), QStringLiteral("<")},
        Conversion{"formedAfterAWordAndDeletions", QStringLiteral("word&foo;&bar;&l&baz;t;"),
                   QStringLiteral("word<")},
        Conversion{"numericFormedByANumeric", QStringLiteral("&#3&#56;;"), QStringLiteral("&")},
        Conversion{"numericAfterKeptOnes", QStringLiteral("&#x41;&#66;&#x43;&#68;"),
                   QStringLiteral("&#x41;B&#x43;D")},
        Conversion{"numericAmpersandStartsNoName", QStringLiteral("&#38;lt;"), QStringLiteral("&lt;")},
        Conversion{"empty", QString(), QString()}),
    caseName);

class SkipTags : public ::testing::TestWithParam<Conversion> {};

TEST_P(SkipTags, DecodesOnlyBetweenTags) {
  EXPECT_EQ(HE::HTMLEntityDecodeSkipTags(GetParam().input), GetParam().expected);
}

// Each stretch of text between tags is decoded by itself, so "&am" and "p;" on either side of a
// tag never join into a reference.
INSTANTIATE_TEST_SUITE_P(
    Codec, SkipTags,
    ::testing::Values(
        Conversion{"attributesUntouched", QStringLiteral("<a title=\"&amp;&lt;\">x&amp;y</a>"),
                   QStringLiteral("<a title=\"&amp;&lt;\">x&y</a>")},
        Conversion{"textAfterTheLastTag", QStringLiteral("<br>&lt;"), QStringLiteral("<br><")},
        Conversion{"referenceCutByATagNotSeen", QStringLiteral("&am<b>p;"), QStringLiteral("&am<b>p;")},
        Conversion{"noTag", QStringLiteral("&lt;&gt;"), QStringLiteral("<>")}),
    caseName);

TEST(Codec, EncodeSkipTagsKeepsTagsByteForByte) {
  // The tag carries what the encoder would change in text: quotes, a double space and U+00E9. Any
  // encoding inside a tag therefore shows up as a difference.
  const QString tag = QStringLiteral("<p class=\"x\"  data-a='") + cp(0xE9) + QStringLiteral("'>");
  // The "<" before the quoted text meets another "<" before any ">", so it counts as text and is
  // encoded, while the tag after it is still recognised.
  EXPECT_EQ(HE::HTMLEntityEncodeSkipTags(tag + QStringLiteral("<\"a  b\"") + tag + cp(0xE9) + cp(0x1F600)),
            tag + QStringLiteral("&lt;&quot;a &nbsp;b&quot;") + tag + QStringLiteral("&eacute;&#128512;"));
  EXPECT_EQ(HE::HTMLEntityEncodeSkipTags(QStringLiteral("1 < 2 <b>")), QStringLiteral("1 &lt; 2 <b>"));
  EXPECT_EQ(HE::HTMLEntityEncodeSkipTags(cp(0xE9)), QStringLiteral("&eacute;"));
}

// Encoding then decoding gives back the text, but for what the pair reads
// differently on purpose: "&nbsp;" comes back as a plain space.
TEST(Codec, DecodeUndoesEncode) {
  // The spaces stand singly, so no "&nbsp;" arises, and the bare "&" is followed by a space, so
  // the decoder does not take it for the start of a reference.
  const QString text = QStringLiteral("Caf") + cp(0xE9) + QStringLiteral(" <b>\"x\" & 'y'</b> ") + cp(0x20AC) +
                       cp(0x1F600) + cp(0xB7);
  EXPECT_EQ(HE::HTMLEntityDecode(HE::HTMLEntityEncode(text)), text);
}

}  // namespace
