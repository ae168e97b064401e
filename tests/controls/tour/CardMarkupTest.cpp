// The card's message mark-up: which words a message lays out into, with
// which spaces, in which link, and where lines break.

#include "tests/controls/tour/TourTestSupport.h"

#include "framework/graphics/Graphics.h"

#include <QStringList>

namespace {

using Token = KestovaTourCard::Token;

// One expected token. A space that follows a word is part of its content, and linkIndex is -1
// outside a link.
struct Word {
  QString content;
  int64_t linkIndex;
};

// One row of the table: the name becomes the suffix of the test's name, so it has to be unique and
// made of letters, digits and underscores.
struct MarkupCase {
  const char* name;
  QString message;
  std::vector<Word> words;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name instead
// of as raw bytes, so it has to stay in the namespace of MarkupCase.
std::ostream& operator<<(std::ostream& os, const MarkupCase& c) { return os << c.name; }

class TokenizerTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(TokenizerTable, WordsSpacesAndLinks) {
  KestovaTourCard card;
  card.MessageText(GetParam().message);
  // The width is far beyond what a row's message takes up, so wrapping plays no part in this
  // table.
  const std::vector<Token> tokens = KestovaTourCardProbe::Tokenize(card, 10000);
  std::vector<Word> got;
  for (const Token& t : tokens) {
    got.push_back({t.content, t.linkIndex});
    // The flag and the index state the same fact twice, and neither may change without the other.
    EXPECT_EQ(t.inLink, t.linkIndex >= 0) << t.content.toStdString();
  }
  // Stops the test here on a wrong count, because the loop below indexes the expected words with
  // the positions of the tokens found.
  ASSERT_EQ(got.size(), GetParam().words.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].content, GetParam().words[i].content) << "word " << i;
    EXPECT_EQ(got[i].linkIndex, GetParam().words[i].linkIndex) << "word " << i;
  }
}

// A space goes to the word before it, and a tag between two words counts as one: "word<link>link"
// gives "word " and "link ". Some punctuation takes no space in front, so "b -c" gives "b" and "-c
// ". Link indices count opening tags, not links with text: the empty link takes 0 and "x" gets 1.
// The last word of a paragraph has a space only if the message has one there.
INSTANTIATE_TEST_SUITE_P(
    Card, TokenizerTable,
    ::testing::Values(
        MarkupCase{"link_then_full_stop",
                   "Hello <link>world</link>.",
                   {{"Hello ", -1}, {"world", 0}, {".", -1}}},
        MarkupCase{
            "closed_link_then_word", "<link>a b</link> c", {{"a ", 0}, {"b ", 0}, {"c", -1}}},
        MarkupCase{"tags_without_spaces_separate_words",
                   "word<link>link</link>word",
                   {{"word ", -1}, {"link ", 0}, {"word", -1}}},
        MarkupCase{"link_in_brackets", "(<link>x</link>)", {{"( ", -1}, {"x", 0}, {")", -1}}},
        MarkupCase{"tags_in_any_case", "<LINK>Up</Link> and", {{"Up ", 0}, {"and", -1}}},
        MarkupCase{"punctuation_takes_no_space",
                   "a, b -c d:e (f) g?",
                   {{"a, ", -1}, {"b", -1}, {"-c ", -1}, {"d:e", -1}, {"(f) ", -1}, {"g?", -1}}},
        MarkupCase{"runs_of_spaces_count_once", "  a    b  ", {{"a ", -1}, {"b ", -1}}},
        MarkupCase{"empty_link_uses_an_index", "<link></link><link>x</link>", {{"x ", 1}}},
        MarkupCase{"second_opening_tag_starts_next_link",
                   "<link>a <link>b</link></link> c",
                   {{"a ", 0}, {"b ", 1}, {"c", -1}}},
        MarkupCase{"unclosed_link_runs_across_paragraphs",
                   "x <link>open\nstill here",
                   {{"x ", -1}, {"open", 0}, {"still ", 0}, {"here", 0}}},
        MarkupCase{"only_spaces_line_endings_and_tags", "  \r\n <link> </link> \n", {}},
        MarkupCase{"angle_brackets_are_text", "a <b> c", {{"a ", -1}, {"<b> ", -1}, {"c", -1}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST(CardMarkup, LinkTextIsItsWordsJoined) {
  KestovaTourCard card;
  // "the manual" ends without a space because a full stop follows its closing tag. The second link
  // keeps one at its end, because " now" follows.
  card.MessageText(QStringLiteral("Read <link>the manual</link>. Or <link>ask\nus</link> now"));
  card.Width(300);
  // The layout needs no drawing: it is made on demand, here by the lookups.
  EXPECT_EQ(KestovaTourCardProbe::LinkContent(card, 0), QStringLiteral("the manual"));
  // A line ending inside a link: the words run together.
  EXPECT_EQ(KestovaTourCardProbe::LinkContent(card, 1), QStringLiteral("askus "));
  // The message has only links 0 and 1; an index past them gives an empty text rather than a
  // failure.
  EXPECT_EQ(KestovaTourCardProbe::LinkContent(card, 7), QString());
}

TEST(CardMarkup, ParagraphsAndEmptyLinesMoveDownOneLineEach) {
  KestovaTourCard card;
  // Three line endings in three spellings: CR LF, CR alone, LF alone. CR LF has to count once, or
  // "b" would land on the fourth line instead of the third.
  card.MessageText(QStringLiteral("a\r\n\rb\nc"));
  const auto tokens = KestovaTourCardProbe::Tokenize(card, 1000);
  // The empty line makes no token of its own; it shows only in the y of the words after it.
  ASSERT_EQ(tokens.size(), 3u);
  const double h = tokens[0].height;
  EXPECT_GT(h, 0);
  EXPECT_DOUBLE_EQ(tokens[0].y, 0);
  EXPECT_DOUBLE_EQ(tokens[1].y, 2 * h);  // CR LF, then CR: one empty line between
  EXPECT_DOUBLE_EQ(tokens[2].y, 3 * h);
  for (const auto& t : tokens) EXPECT_DOUBLE_EQ(t.x, 0);
}

TEST(CardMarkup, AWordEndingExactlyAtTheWidthWraps) {
  KestovaTourCard card;
  card.MessageText(QStringLiteral("aaa bbb"));
  const auto wide = KestovaTourCardProbe::Tokenize(card, 10000);
  ASSERT_EQ(wide.size(), 2u);
  // Measured from a layout that cannot wrap, so the test holds for whatever font the machine has.
  const double full = wide[0].width + wide[1].width;  // "aaa " + "bbb"

  // A word stays on the line only if its right end is below the width. Here "bbb" would end
  // exactly at it, so it moves down; half a unit more, as in the layout below, keeps it on the
  // first line.
  const auto exact = KestovaTourCardProbe::Tokenize(card, full);
  EXPECT_DOUBLE_EQ(exact[1].x, 0);
  EXPECT_DOUBLE_EQ(exact[1].y, exact[0].height);

  const auto roomy = KestovaTourCardProbe::Tokenize(card, full + 0.5);
  EXPECT_DOUBLE_EQ(roomy[1].x, wide[0].width);
  EXPECT_DOUBLE_EQ(roomy[1].y, 0);
}

TEST(CardMarkup, AWordWiderThanTheWidthStandsAloneOnANewLine) {
  KestovaTourCard card;
  card.MessageText(QStringLiteral("Supercalifragilistic x"));
  const auto tokens = KestovaTourCardProbe::Tokenize(card, 20);
  ASSERT_EQ(tokens.size(), 2u);
  const double h = tokens[0].height;
  // The first line of the paragraph stays empty above it.
  EXPECT_DOUBLE_EQ(tokens[0].y, h);
  EXPECT_DOUBLE_EQ(tokens[1].y, 2 * h);
}

TEST(CardMarkup, LayoutIsKeptUntilSomethingItDependsOnChanges) {
  KestovaTourCard card;
  card.MessageText(QStringLiteral("one two"));
  card.Width(300);
  // Setting the text and the width lays nothing out; the first lookup of the tokens does.
  EXPECT_FALSE(KestovaTourCardProbe::LaidOut(card));
  const double narrow = KestovaTourCardProbe::Tokens(card).at(0).width;  // laid out on demand
  EXPECT_TRUE(KestovaTourCardProbe::LaidOut(card));
  card.MessageText(card.MessageText());  // the same text keeps it
  EXPECT_TRUE(KestovaTourCardProbe::LaidOut(card));
  card.MessageLinkColor(fw::New<fw::ColorGroup>(fw::Color::RGB(1, 2, 3)));  // drawing only
  EXPECT_TRUE(KestovaTourCardProbe::LaidOut(card));
  card.MessageFontSize(30);  // a font change lays the words out again
  EXPECT_FALSE(KestovaTourCardProbe::LaidOut(card));
  // This lookup also lays the card out again. Without it the layout would still be missing from
  // the font change, and the last check would pass whatever the new width did.
  EXPECT_GT(KestovaTourCardProbe::Tokens(card).at(0).width, narrow);
  card.Width(200);  // and so does a new width
  EXPECT_FALSE(KestovaTourCardProbe::LaidOut(card));
}

}  // namespace
