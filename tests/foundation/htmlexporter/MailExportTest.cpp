// The mark-up clean-up, the plain-text mail export and its tables.

#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include "tests/foundation/htmlexporter/Conversion.h"

#include <gtest/gtest.h>

namespace {

namespace HE = KestovaHTMLExporter;

using htmltest::Conversion;
using htmltest::caseName;

// ---- Clean-up -------------------------------------------------------------

class Cleanup : public ::testing::TestWithParam<Conversion> {};

TEST_P(Cleanup, Normalises) { EXPECT_EQ(HE::CleanupHTML(GetParam().input), GetParam().expected); }

// Only the bare spellings of br and hr are rewritten; one with an attribute, or with a space
// before the bracket, stays as it is. Letter case does not matter. Empty paragraphs are removed
// without looking again at what the removal leaves, so of two nested ones the outer survives. A
// paragraph around a lone break is different: once the inner pair has become a break, the outer
// pair encloses just that and is replaced as well.
INSTANTIATE_TEST_SUITE_P(
    Mail, Cleanup,
    ::testing::Values(
        Conversion{"empty", QString(), QString()},
        Conversion{"untouched", QStringLiteral("<p>a</p><b>x</b>"), QStringLiteral("<p>a</p><b>x</b>")},
        Conversion{"breakParagraphs", QStringLiteral("<p><br></p>|<p><br/></p>|<p><br /></p>"),
                   QStringLiteral("<br />|<br />|<br />")},
        Conversion{"rulesAndBreaks", QStringLiteral("<hr><hr/><br><br/>"),
                   QStringLiteral("<hr /><hr /><br /><br />")},
        Conversion{"alreadyNormal", QStringLiteral("<br /><hr />"), QStringLiteral("<br /><hr />")},
        Conversion{"emptyParagraph", QStringLiteral("a<p></p>b"), QStringLiteral("ab")},
        Conversion{"paragraphWithMore", QStringLiteral("<p> </p><p>a<br></p>"),
                   QStringLiteral("<p> </p><p>a<br /></p>")},
        Conversion{"attributesAndSpaceKept", QStringLiteral("<br class=\"x\"><br >"),
                   QStringLiteral("<br class=\"x\"><br >")},
        Conversion{"nestedEmptyParagraphs", QStringLiteral("<p><p></p></p>"), QStringLiteral("<p></p>")},
        Conversion{"nestedBreakParagraph", QStringLiteral("<p><p><br></p></p>"), QStringLiteral("<br />")},
        Conversion{"upperCase", QStringLiteral("<P><BR></P><HR><Br/><P></P>"), QStringLiteral("<br /><hr /><br />")}),
    caseName);

// ---- Helpers ---------------------------------------------------------------

TEST(Mail, TokenizeCutsTagsAndTexts) {
  // CR LF pairs become single line feeds, and a "<" that no ">" follows stays inside its text, so
  // "d < e" is one token.
  EXPECT_EQ(HE::TokenizeHTML(QStringLiteral("a\r\nb<p class=\"x\">c</p>d < e")),
            QStringList({QStringLiteral("a\nb"), QStringLiteral("<p class=\"x\">"), QStringLiteral("c"),
                         QStringLiteral("</p>"), QStringLiteral("d < e")}));
  // A tag starts at the last "<" before its ">", so the earlier "<a" comes out as text.
  EXPECT_EQ(HE::TokenizeHTML(QStringLiteral("<a<b>")), QStringList({QStringLiteral("<a"), QStringLiteral("<b>")}));
  EXPECT_TRUE(HE::TokenizeHTML(QString()).isEmpty());
}

TEST(Mail, GetPropertyValueReadsOneAttribute) {
  const QString tag = QStringLiteral("<a HREF=\"http://x.org/?a=1&b=2\" title='t'  data=x>");
  // The name is matched without regard to case, and the value ends at the next "=", so the part
  // from "=1" on is not returned. Double quotes are taken off, while single quotes remain part of
  // the value, as the title shows.
  EXPECT_EQ(HE::GetPropertyValue(tag, QStringLiteral("href")), QStringLiteral("http://x.org/?a"));
  EXPECT_EQ(HE::GetPropertyValue(tag, QStringLiteral("title")), QStringLiteral("'t'"));
  EXPECT_EQ(HE::GetPropertyValue(tag, QStringLiteral("data")), QStringLiteral("x"));
  EXPECT_EQ(HE::GetPropertyValue(tag, QStringLiteral("src")), QString());
  // An empty name gives an empty result even though the tag has an "=" with nothing before it.
  EXPECT_EQ(HE::GetPropertyValue(QStringLiteral("<a =x>"), QString()), QString());
}

TEST(Mail, IsURLAndSpace) {
  EXPECT_TRUE(HE::isURL(QStringLiteral("see HTTPS://example.org/a")));
  EXPECT_TRUE(HE::isURL(QStringLiteral("www.example.org")));
  EXPECT_FALSE(HE::isURL(QStringLiteral("data:image/png;base64,AAAA")));
  EXPECT_FALSE(HE::isURL(QStringLiteral("mailto:a@b.c")));
  EXPECT_EQ(HE::Space(3, QStringLiteral("ab")), QStringLiteral("ababab"));
  EXPECT_EQ(HE::Space(0, QStringLiteral("a")), QString());
  // A negative count acts like zero, so callers may pass a computed width without checking it
  // first.
  EXPECT_EQ(HE::Space(-2, QStringLiteral("a")), QString());
}

// ---- The export ------------------------------------------------------------

TEST(Mail, WorkedExample) {
  // One pass through headings, numbered items and a rule, to show how their line breaks add up.
  const QString html = QStringLiteral(
      "<h1>Title</h1><p>Hello</p><ol><li>one</li><li>two</li></ol><hr><p>End</p>");
  // The arguments after the mark-up are whether media are written, the text used for a rule, and
  // the indent of paragraphs. After the rule come three line feeds: two belong to the rule itself
  // and one is put before the paragraph "End". In the "ruleFirst" case below plain text follows
  // instead, and there are just two.
  EXPECT_EQ(HE::toEmail(html, true, QStringLiteral("==============="), 0),
            QStringLiteral("Title\n-----\nHello\n    1. one\n    2. two\n\n===============\n\n\nEnd"));
}

class Export : public ::testing::TestWithParam<Conversion> {};

TEST_P(Export, Writes) {
  EXPECT_EQ(HE::toEmail(GetParam().input, true, QStringLiteral("=="), 0), GetParam().expected);
}

// The line under a heading is five dashes whatever the heading's length or level. Numbering uses a
// counter that a nested list carries on: "a" gets 1, the nested "b" gets 2, "c" after it has no
// marker, and the next separate list starts at 1 again. Inside a link the text keeps its tags, so
// its break shows up in the form the clean-up gave it. A backslash followed by "n" in the text
// counts as a line feed: with two breaks and a real line feed, "backslashN" ends in four.
// References stay encoded.
INSTANTIATE_TEST_SUITE_P(
    Mail, Export,
    ::testing::Values(
        Conversion{"empty", QString(), QString()},
        Conversion{"plainText", QStringLiteral("a\r\nb"), QStringLiteral("a\nb")},
        Conversion{"unclosedTagDropped", QStringLiteral("<oops"), QString()},
        Conversion{"paragraphs", QStringLiteral("<p>a</p><p>b</p>"), QStringLiteral("a\nb")},
        Conversion{"breakParagraph", QStringLiteral("a<p><br></p>b<p></p>"), QStringLiteral("a\nb")},
        Conversion{"headingLevel6", QStringLiteral("<h6>Long heading</h6>"), QStringLiteral("Long heading\n-----")},
        Conversion{"headingUpperCase", QStringLiteral("<H2>T</H2>"), QStringLiteral("T\n-----")},
        Conversion{"bullets", QStringLiteral("<p>x</p><ul><li>a</li><li>b</li></ul>"),
                   QStringLiteral("x\n    - a\n    - b\n")},
        Conversion{"checkList", QStringLiteral("<ul data-checked=\"true\"><li>a</li></ul>"),
                   QStringLiteral("\n    - a\n")},
        Conversion{"indentedItem", QStringLiteral("<ol><li>a</li><li class=\"ql-indent-1\">b</li></ol>"),
                   QStringLiteral("\n    1. a\nb\n")},
        Conversion{"numberingAfterNestedList",
                   QStringLiteral("<ol><li>a</li><ol><li>b</li></ol><li>c</li></ol><ol><li>d</li></ol>"),
                   QStringLiteral("\n    1. a\n\n    2. b\nc\n\n    1. d\n")},
        Conversion{"ruleAfterItem", QStringLiteral("<ul><li>a</li></ul><hr>"), QStringLiteral("\n    - a\n\n==\n\n")},
        Conversion{"ruleAfterText", QStringLiteral("<p>a</p><hr/>"), QStringLiteral("a\n\n==\n\n")},
        Conversion{"ruleFirst", QStringLiteral("<hr>b"), QStringLiteral("\n==\n\nb")},
        Conversion{"quotations", QStringLiteral("<blockquote>a</blockquote><blockquote>b<br>c</blockquote>"),
                   QStringLiteral("> a\n> b\nc\n")},
        Conversion{"quotationAfterText", QStringLiteral("x<blockquote>a</blockquote>"), QStringLiteral("x\n> a\n")},
        Conversion{"link", QStringLiteral("<a href=\"http://a.org\">T</a>"), QStringLiteral("T(http://a.org)")},
        Conversion{"linkCutAtEquals", QStringLiteral("<a href=\"http://a.org/?q=1\">T</a>"),
                   QStringLiteral("T(http://a.org/?q)")},
        Conversion{"linkWithoutHref", QStringLiteral("<a name=\"x\">T</a>"), QStringLiteral("T()")},
        Conversion{"closingAnchorWithoutLink", QStringLiteral("<a>T</a>"), QStringLiteral("T()")},
        Conversion{"tagsInsideLink", QStringLiteral("<a href=\"u\"><b>T</b><br>x</a>"),
                   QStringLiteral("\n<b>T</b><br />x(u)")},
        Conversion{"pictureURL", QStringLiteral("a<img src=\"https://p.org/i.png\">b"),
                   QStringLiteral("ahttps://p.org/i.pngb")},
        Conversion{"pictureData", QStringLiteral("<img src=\"data:image/png;base64,AA\">"), QStringLiteral("[image]")},
        Conversion{"pictureOnlyParagraph", QStringLiteral("<p>a</p><p><img src=\"www.p.org\"></p>"),
                   QStringLiteral("a\nwww.p.org")},
        Conversion{"frameAndAudio", QStringLiteral("<iframe src=\"f\"></iframe><audio src=\"s\">"),
                   QStringLiteral("\nf\ns")},
        Conversion{"backslashN", QStringLiteral("a<br>\\n<br>\n"), QStringLiteral("a\n\n\n\n")},
        Conversion{"referencesNotDecoded", QStringLiteral("<p>&amp;&lt;</p>"), QStringLiteral("&amp;&lt;")},
        Conversion{"spanAndUnknownTagsDropped", QStringLiteral("<span style=\"x\">a</span><b>b</b>"),
                   QStringLiteral("ab")},
        Conversion{"table", QStringLiteral("<table><thead><tr><th>Name</th><th>Qty</th></tr></thead><tr><td>Apple</td>"
                                           "<td>3</td></tr><tr><td>Kiwi</td><td>12</td></tr></table>"),
                   QStringLiteral("\n----------\n|Name |Qty|\n----------\n|Apple|3 |\n|Kiwi |12|\n----------\n")},
        Conversion{"tableTagsInPlace", QStringLiteral("<table border=\"1\"><tr><td>a</td></tr></table>"),
                   QStringLiteral("|\ta\t|\n\n-\n-\n")}),
    caseName);

TEST(Mail, MediaLeftOutAndParagraphIndent) {
  const QString html = QStringLiteral("<p>a</p><p><img src=\"http://p.org/i\"></p><iframe src=\"f\"><p>b</p>");
  // Without media the picture's paragraph still brings its line break, which leaves the empty
  // line, while the frame adds nothing at all.
  EXPECT_EQ(HE::toEmail(html, false, QStringLiteral("=="), 4), QStringLiteral("    a\n\n    b"));
  // The indent applies to the text paragraphs; the picture's address and the frame's source start
  // at the margin.
  EXPECT_EQ(HE::toEmail(html, true, QStringLiteral("=="), 4), QStringLiteral("    a\nhttp://p.org/i\nf\n    b"));
}

// ---- Tables ----------------------------------------------------------------

TEST(Mail, PadCentresWithTheOddSpaceOnTheRight) {
  // Three spaces are to be shared out: 3 / 2 gives one on the left, and the remaining two go to
  // the right.
  EXPECT_EQ(HE::Pad(QStringLiteral("abc"), 6), QStringLiteral(" abc  "));
  EXPECT_EQ(HE::Pad(QStringLiteral("abc"), 3), QStringLiteral("abc"));
  // Text longer than the width is returned whole, never cut, so a table line can grow beyond its
  // column.
  EXPECT_EQ(HE::Pad(QStringLiteral("abcd"), 2), QStringLiteral("abcd"));
  // The character takes two UTF-16 units but counts as one, so two spaces are left over, one for
  // each side.
  EXPECT_EQ(HE::Pad(QStringLiteral("\U0001F600"), 3), QStringLiteral(" \U0001F600 ")) << "lengths count characters";
}

TEST(Mail, StripTagsUntilNoneIsLeft) {
  // Removing the three tags leaves "ab<c>d", in which a new tag has formed. It is removed by a
  // further round, and "abd" remains.
  EXPECT_EQ(HE::StripTags(QStringLiteral("a<b>b</b><<i>c>d")), QStringLiteral("abd"));
  EXPECT_EQ(HE::StripTags(QStringLiteral("1 < 2")), QStringLiteral("1 < 2"));
}

// TableToEmail works on tokens, not on mark-up, and the cases pass just the rows, without the
// enclosing table tag.
QStringList tableTokens(const QString& html) { return HE::TokenizeHTML(html); }

class Table : public ::testing::TestWithParam<Conversion> {};

TEST_P(Table, Lays) { EXPECT_EQ(HE::TableToEmail(tableTokens(GetParam().input)), GetParam().expected); }

// Column widths come from the body cells alone, and the dashed line is as long as those widths
// plus one bar per column plus one. In "headerInHead" the body widths are 5 and 2, so it has 5 + 2
// + 3 = 10 dashes, and "Qty" is written in full although its column is 2 wide. With no body
// columns a single dash remains. A header row outside a head also leaves an empty body row,
// written as a lone bar. Cells of class "tdbr" are left out, and mark-up inside a cell is
// stripped.
INSTANTIATE_TEST_SUITE_P(
    Mail, Table,
    ::testing::Values(
        Conversion{"headerInHead",
                   QStringLiteral("<thead><tr><th>Name</th><th>Qty</th></tr></thead><tbody><tr><td>Apple</td>"
                                  "<td>3</td></tr><tr><td>Kiwi</td><td>12</td></tr></tbody>"),
                   QStringLiteral("----------\n|Name |Qty|\n----------\n|Apple|3 |\n|Kiwi |12|\n----------")},
        Conversion{"empty", QString(), QStringLiteral("-\n-")},
        Conversion{"noHeader", QStringLiteral("<tr><td>a</td><td>bb</td></tr>"), QStringLiteral("------\n|a|bb|\n------")},
        Conversion{"headerRowOutsideHead", QStringLiteral("<tr><th>h</th></tr><tr><td>a</td></tr>"),
                   QStringLiteral("---\n|h|\n---\n|\n|a|\n---")},
        Conversion{"hiddenCell", QStringLiteral("<tr><td>a</td><td class=\"tdbr\">x</td><td>b</td></tr>"),
                   QStringLiteral("-----\n|a|b|\n-----")},
        Conversion{"markupInCell", QStringLiteral("<tr><td><b>a</b><br>b</td></tr>"), QStringLiteral("----\n|ab|\n----")},
        Conversion{"cellTagWithAttributes", QStringLiteral("<tr><td>a</td><td class=\"c\">b</td></tr>"),
                   QStringLiteral("------\n|a|ab|\n------")},
        Conversion{"shortRow", QStringLiteral("<tr><td>abc</td><td>d</td></tr><tr><td>a</td></tr>"),
                   QStringLiteral("-------\n|abc|d|\n| a |\n-------")},
        // A header beyond the body's columns is written at its own length.
        Conversion{"headerBeyondTheBody", QStringLiteral("<thead><tr><th>A</th><th>Long</th></tr></thead><tr><td>xyz</td></tr>"),
                   QStringLiteral("-----\n| A |Long|\n-----\n|xyz|\n-----")},
        Conversion{"headersWithoutBody", QStringLiteral("<tr><th>A</th></tr>"), QStringLiteral("-\n|A|\n-\n|\n-")}),
    caseName);

}  // namespace
