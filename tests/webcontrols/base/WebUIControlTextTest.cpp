// The web control's text side: page assembly, script escaping, title icon
// mark-up, the header-and-body reader and element ids. No web view needed.

#include "framework/graphics/Picture.h"
#include "framework/values/Encodings.h"
#include "webcontrols/assets/Assets.h"
#include "webcontrols/base/KestovaWebUIControl.h"

#include <QRegularExpression>
#include <QSet>
#include <cctype>
#include <ostream>
#include <string>
#include <gtest/gtest.h>

namespace {

// Opens the protected utilities to the tests.
class TextProbe : public KestovaWebUIControl {
 public:
  using KestovaWebUIControl::BuildPage;
  using KestovaWebUIControl::ParseContent;
  using KestovaWebUIControl::ParseForIcon;
  using KestovaWebUIControl::PageName;
  using KestovaWebUIControl::ParseHeaders;
  using KestovaWebUIControl::WrapScript;
};

// Both strings are read as UTF-8 by the tests, so a case can hold non-ASCII text directly. They
// end at the first zero byte, so a case cannot contain one.
struct TextCase {
  const char* input;
  const char* expected;
};

// A case's name in test listings: its input, letters and digits as they are,
// every other byte as _XX, so names stay unique and printable.
std::string caseName(const char* text) {
  // The prefix gives an empty input a visible name too. An underscore in the input is itself
  // written as _5F, so "a_20" cannot be confused with "a ", which gives in_a_20.
  std::string out = "in_";
  static const char* hex = "0123456789ABCDEF";
  // Bytes are read unsigned because std::isalnum is undefined for negative values other than EOF,
  // and a negative byte would also index outside the hex table below.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    // The limit of 128 keeps a locale that counts high bytes as letters from putting half a UTF-8
    // sequence into the name.
    if (std::isalnum(*p) && *p < 128) out += char(*p);
    else {
      out += '_';
      out += hex[*p >> 4];
      out += hex[*p & 15];
    }
  }
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TextCase. Without it, a failing parameter would be printed as the raw bytes of two pointers.
void PrintTo(const TextCase& c, std::ostream* os) { *os << caseName(c.input); }

// ---- EscapeString ---------------------------------------------------------------

class EscapeStringTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(EscapeStringTest, EscapesForAQuotedScriptLiteral) {
  EXPECT_EQ(KestovaWebUIControl::EscapeString(QString::fromUtf8(GetParam().input)),
            QString::fromUtf8(GetParam().expected));
}

// In "a\rb\r\n\nc" the lone CR, the CR LF pair and the last LF each become one escaped \r\n, three
// breaks in all. A backslash followed by a quote, two characters, becomes four; escaping the quote
// first and the backslashes afterwards would give five. Of the angle brackets only the opening one
// is rewritten, which is enough to break up both "</script" and "<!--".
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeStringTest,
    ::testing::Values(TextCase{"plain", "plain"}, TextCase{"", ""},
                      // In order: backslash, double quote, single quote, line break.
                      TextCase{"a\\b\"c'd\ne", "a\\\\b\\\"c\\'d\\r\\ne"},
                      // A CR LF pair is one line ending, not two.
                      TextCase{"end\r\n", "end\\r\\n"}, TextCase{"a\rb\r\n\nc", "a\\r\\nb\\r\\n\\r\\nc"},
                      // Added backslashes are not doubled again.
                      TextCase{"\\'", "\\\\\\'"}, TextCase{"Grüße 'ü'", "Grüße \\'ü\\'"},
                      // Nothing can close or hide a script element, nor end the line.
                      TextCase{"</script><!--", "\\u003c/script>\\u003c!--"},
                      TextCase{"a\u2028b\u2029", "a\\u2028b\\u2029"}));

// ---- ParseForIcon ------------------------------------------------------------------

class ParseForIconTest : public ::testing::TestWithParam<TextCase> {};

// The null picture and zero size mean no icon is supplied, so these cases cover the font tags
// alone; the picture case has its own test below.
TEST_P(ParseForIconTest, ConvertsIconTagsAndKeepsTheRest) {
  EXPECT_EQ(TextProbe::ParseForIcon(QString::fromUtf8(GetParam().input), nullptr, 0, 0),
            QString::fromUtf8(GetParam().expected));
}

// The tag prefix matches in any letter case, but the class text keeps its spelling, as "FA fa-x"
// shows. The class attribute is single-quoted, so a quote in the tag must become &#39; to stay
// inside it. An ampersand is escaped even where it begins something like an entity: "&amp" comes
// out as "&amp;amp".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseForIconTest,
    ::testing::Values(TextCase{"Done", "Done"}, TextCase{"", ""},
                      TextCase{"<fas fa-box> Box Item", "<i class='fas fa-box'></i> Box Item"},
                      TextCase{"<FA fa-x>", "<i class='FA fa-x'></i>"},
                      TextCase{"a <b>bold</b> c", "a <b>bold</b> c"},
                      // Adjacent tags, non-ASCII text around them.
                      TextCase{"ä<fas fa-a><far fa-b>ö<b>ü", "ä<i class='fas fa-a'></i><i class='far fa-b'></i>ö<b>ü"},
                      // Without a picture "<icon>" stays.
                      TextCase{"<icon> Title", "<icon> Title"},
                      // A lone bracket is no tag.
                      TextCase{"1 < 2 > 0", "1 < 2 > 0"},
                      // What goes into the attribute cannot leave it.
                      TextCase{"<fa x' onclick='alert(1)>", "<i class='fa x&#39; onclick=&#39;alert(1)'></i>"},
                      TextCase{"<fa \"q\"&amp>", "<i class='fa &quot;q&quot;&amp;amp'></i>"}));

TEST(ParseForIconPicture, IconBecomesAnInlinePngOfTheGivenSize) {
  // The picture is 4 by 4 while the requested size is 16 by 16, so the test can tell the encoded
  // pixels from the displayed size.
  auto icon = fw::New<fw::Picture>(4, 4);
  const QString out = TextProbe::ParseForIcon(QStringLiteral("<ICON> Save"), icon, 16, 16);
  // The capture group takes only the base64 text, and the anchors reject anything extra before the
  // image or after " Save".
  static const QRegularExpression pattern(
      QStringLiteral("^<img src='data:image/png;base64,([A-Za-z0-9+/=]+)' style='width:16px;height:16px;'> Save$"));
  const QRegularExpressionMatch match = pattern.match(out);
  // This has to stop the test on failure, since the captured text decoded next exists only after a
  // match.
  ASSERT_TRUE(match.hasMatch()) << out.toStdString();
  const auto decoded = fw::Picture::FromData(fw::DecodeBase64(match.captured(1)));
  ASSERT_TRUE(decoded);
  // Still 4 and not 16: the size goes into the style alone and the picture data is not rescaled.
  EXPECT_EQ(decoded->Width(), 4);
}

// ---- ParseHeaders and ParseContent -----------------------------------------------------

struct HeaderCase {
  const char* text;
  // Listed in the order the dictionary must return them, because the test compares by index.
  std::vector<std::pair<const char*, const char*>> expected;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << caseName(c.text); }

class ParseHeadersTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ParseHeadersTest, ReadsTheLinesAfterTheFirstUpToAnEmptyOne) {
  const fw::Ref<fw::Dictionary> headers = TextProbe::ParseHeaders(QString::fromUtf8(GetParam().text));
  // A wrong count must end the test here, as the loop runs to the dictionary's count and would
  // otherwise read past the end of the expected list.
  ASSERT_EQ(headers->KeyCount(), int(GetParam().expected.size()));
  for (int i = 0; i < headers->KeyCount(); ++i) {
    EXPECT_EQ(headers->Key(i).StringValue(), QString::fromUtf8(GetParam().expected[i].first));
    EXPECT_EQ(headers->ValueAt(i).StringValue(), QString::fromUtf8(GetParam().expected[i].second));
  }
}

// The text splits at ": ", and only the second part is the value, so "Key: a: b" gives "a". A line
// without a separator becomes a key with an empty value. Keys match regardless of case: "x: 2"
// replaces the value of "X", which keeps its first spelling and its place before "Y". "C: 3" is
// not read because it follows the empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHeadersTest,
    ::testing::Values(
        HeaderCase{"Name: value", {}},  // the first line is a status line
        HeaderCase{"HTTP/1.1 200 OK\r\nA: 1\r\nB: 2\r\n\r\nC: 3", {{"A", "1"}, {"B", "2"}}},
        HeaderCase{"GET /\nKey: a: b\nNoSeparator\nEmpty: ", {{"Key", "a"}, {"NoSeparator", ""}, {"Empty", ""}}},
        // Mixed line endings; a later line replaces an earlier one of the same key.
        HeaderCase{"S\rX: 1\r\nx: 2\nY: 3", {{"X", "2"}, {"Y", "3"}}}));

TEST(ParseContent, TakesTheTextBetweenTheFirstTwoEmptyLines) {
  EXPECT_EQ(TextProbe::ParseContent(QStringLiteral("H: 1\r\n\r\nbody\r\n\r\nrest")), QStringLiteral("body"));
  // With no second empty line the body runs to the end of the text. Its line breaks come back as a
  // single CR, whatever they were in the input.
  EXPECT_EQ(TextProbe::ParseContent(QStringLiteral("H: 1\n\nline1\nline2")), QStringLiteral("line1\rline2"));
  EXPECT_EQ(TextProbe::ParseContent(QStringLiteral("no empty line\nhere")), QString());
}

// ---- GenerateUUID -------------------------------------------------------------------------

TEST(GenerateUUID, MakesDistinctIdsOfTwentyFiveLetters) {
  // Ids made only of ASCII letters need no escaping in markup, script or selectors.
  static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{25}$"));
  QSet<QString> seen;
  for (int i = 0; i < 2000; ++i) {
    const QString id = KestovaWebUIControl::GenerateUUID();
    ASSERT_TRUE(letters.match(id).hasMatch()) << id.toStdString();
    seen.insert(id);
  }
  // The set drops duplicates, so its size equals the number of rounds only if no id came up twice.
  EXPECT_EQ(seen.size(), 2000) << "ids made in quick succession never repeat";
}

// ---- Page assembly --------------------------------------------------------------------------

TEST(BuildPage, AssemblesTheTemplateInOrder) {
  const QString page = TextProbe::BuildPage(QStringLiteral("<style>#mine{}</style>"),
                                            QStringLiteral("<p>body</p>"), QStringLiteral("editor1"));
  const QString jquery = kestova::assets::Text(QStringLiteral("jquery/jquery.min.js"));
  // An empty string is found at any position, so without this check the order test below would
  // pass on a page that lacks the library.
  ASSERT_FALSE(jquery.isEmpty());
  ASSERT_TRUE(jquery.contains(QStringLiteral("jQuery v2.1.1")));

  // The pieces in the order the page needs them.
  const QStringList order = {
      QStringLiteral("<!DOCTYPE html>"),
      QStringLiteral("<html lang=\"en\">"),
      QStringLiteral("<head>"),
      QStringLiteral("<meta charset=\"utf-8\">"),
      QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge,chrome=1\">"),
      QStringLiteral("<title></title>"),
      QStringLiteral("<meta name=\"description\" content=\"\">"),
      QStringLiteral("<meta http-equiv=\"Cache-Control\" content=\"no-cache, no-store, must-revalidate\" />"),
      QStringLiteral("<meta http-equiv=\"Pragma\" content=\"no-cache\" />"),
      QStringLiteral("<meta http-equiv=\"Expires\" content=\"0\" />"),
      QStringLiteral("html,body {overflow:hidden;display:block;box-sizing:border-box;width:100%;"
                     "height:calc(100% - 1px);padding: 0 !important;margin: 0 !important;}"),
      QStringLiteral("<script>") + jquery + QStringLiteral("</script>"),
      QStringLiteral("<style>#mine{}</style>"),  // the subclass's head comes first
      QStringLiteral("window.triggerServerEvent = function(name, content)"),
      QStringLiteral("function initConsole()"),
      QStringLiteral("$(window).resize(function() { window.triggerServerEvent('resize',[performance.now()]); });"),
      QStringLiteral(".lds-ring div:nth-child(3) {animation-delay: -0.15s;}"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
      QStringLiteral("</body>"),
      QStringLiteral("</html>"),
  };
  // Each search starts where the previous piece ended. A piece that is missing, or that occurs
  // only earlier, gives -1, which is below this position and fails the check.
  qsizetype at = 0;
  for (const QString& piece : order) {
    const qsizetype found = page.indexOf(piece, at);
    ASSERT_GE(found, at) << "missing or out of order: " << piece.left(80).toStdString();
    at = found + piece.size();
  }
  EXPECT_FALSE(page.contains(QStringLiteral("#HEAD#")));
  EXPECT_FALSE(page.contains(QStringLiteral("#CONTENT#")));

  // Cuts from the first "<body>" to the next "</body>", so the comparison is exact: the content
  // element with the given id, then the loader as its sibling, and nothing else.
  const QString body = page.section(QStringLiteral("<body>"), 1).section(QStringLiteral("</body>"), 0, 0);
  EXPECT_EQ(body,
            QStringLiteral("<div id='editor1' style='z-index:1;position:absolute;top:0;left:0;width:100%;height:100%;"
                           "overflow:hidden;'><p>body</p></div>"
                           "<div id='loader'><div id='loader_content'><div class='lds-ring'>"
                           "<div></div><div></div><div></div><div></div></div></div></div>"));
}

// The head goes in before the body, and only the first #CONTENT# is filled. When the head markup
// holds that text, the body lands there and the template's own placeholder remains as plain text.
TEST(BuildPage, HeadMarkupHoldingTheBodyPlaceholderReceivesTheBody) {
  const QString page = TextProbe::BuildPage(QStringLiteral("<!--#CONTENT#-->"), QStringLiteral("X"), QStringLiteral("c"));
  EXPECT_TRUE(page.contains(QStringLiteral("<!--<div id='c'")));
  EXPECT_TRUE(page.contains(QStringLiteral("<body>#CONTENT#</body>")));
}

// ---- Page code stand-ins ------------------------------------------------------------------

struct FillCase {
  // Becomes the last part of the test's name, so it must be unique and use only ASCII letters,
  // digits and underscores.
  const char* name;
  const char* code;
  bool oneLine;
  const char* expected;
};

class FillPageCode : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillPageCode, FillsEachStandInOnce) {
  // Keys are written without the KESTOVA_ prefix that the page code carries.
  const QHash<QString, QString> values{{QStringLiteral("NAME"), QStringLiteral("map1")},
                                       {QStringLiteral("EMPTY"), QString()},
                                       // A value naming a stand-in stays as it is.
                                       {QStringLiteral("TRAP"), QStringLiteral("KESTOVA_NAME")},
                                       {QStringLiteral("ROWS"), QStringLiteral("  a();  b();")}};
  EXPECT_EQ(KestovaWebUIControl::FillPageCode(QString::fromUtf8(GetParam().code), values, GetParam().oneLine),
            QString::fromUtf8(GetParam().expected));
}

// A name alone on its line with a semicolon takes the whole line with it: indentation, semicolon
// and break. So "  KESTOVA_ROWS;\n" becomes just "  a();  b();", and an empty value leaves no
// blank line. Elsewhere only the name is replaced: "KESTOVA_NAME_map" gives "map1_map", and the
// semicolon after a call on the same line stays. In one-line mode the breaks go but the
// indentation remains.
const FillCase kFillCases[] = {
    {"Inline", "window.initKESTOVA_NAME = $('#KESTOVA_NAME_map');", false, "window.initmap1 = $('#map1_map');"},
    {"StatementLineGoesWhole", "f(function() {\n  KESTOVA_ROWS;\n});\n", false, "f(function() {\n  a();  b();});\n"},
    {"EmptyStatementLeavesNothing", "x();\n    KESTOVA_EMPTY;\ny();", false, "x();\ny();"},
    {"ValuesAreNotScannedAgain", "v = 'KESTOVA_TRAP';", false, "v = 'KESTOVA_NAME';"},
    {"UnknownStaysAsItIs", "KESTOVA_OTHER(); KESTOVA_NAME;", false, "KESTOVA_OTHER(); map1;"},
    {"OneLineDropsTheFilesBreaksOnly", "a {\n  KESTOVA_ROWS;\n  b('KESTOVA_NAME');\n}\n", true,
     "a {  a();  b();  b('map1');}"},
    {"NoStandIns", "plain();\n", true, "plain();"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FillPageCode, ::testing::ValuesIn(kFillCases),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(WrapScript, PutsTheScriptOnItsOwnLineInsideTry) {
  // The script ends in a line comment on purpose: if the closing brace followed on the same line,
  // the comment would swallow it and the try block would never close.
  const QString wrapped = TextProbe::WrapScript(QStringLiteral("go(); // note"));
  EXPECT_TRUE(wrapped.startsWith(QStringLiteral("try {\n    go(); // note\n} catch (e) {\n")));
  EXPECT_TRUE(wrapped.contains(
      QStringLiteral("triggerServerEvent('exception',['type',e.linenumber,e.message,e.stack]);")));
  EXPECT_TRUE(wrapped.endsWith(QStringLiteral("\n    }\n}")));
}

// The name stands in element ids, selectors and page globals' names: a
// plain one as it is, any other character as "_" and four hex digits.
TEST(WebUIControlText, PageNameKeepsPlainNamesAndTurnsEveryOtherCharacter) {
  // One object serves all cases, so the page name has to follow each change of the object name.
  TextProbe probe;
  // The hex digits are lower case and always four, so the end of an escape is clear: in "a_002db"
  // the hyphen is _002d and the "b" is the next character. Letters outside ASCII are converted
  // too, as "é" shows.
  const std::pair<QString, QString> cases[] = {
      {QString(), QString()},
      {QStringLiteral("Chart1"), QStringLiteral("Chart1")},
      {QStringLiteral("my_chart_2"), QStringLiteral("my_chart_2")},
      {QStringLiteral("a-b c"), QStringLiteral("a_002db_0020c")},
      {QStringLiteral("x');y('"), QStringLiteral("x_0027_0029_003by_0028_0027")},
      {QStringLiteral("\u00e9</script>"), QStringLiteral("_00e9_003c_002fscript_003e")},
  };
  for (const auto& [name, expected] : cases) {
    probe.setObjectName(name);
    EXPECT_EQ(probe.PageName(), expected) << name.toStdString();
  }
}

// An ID in a quoted literal stays exactly itself; in a selector, CSS reads
// it first. Plain IDs go in unchanged either way.
TEST(WebUIControlText, IDsAsLiteralsAndAsSelectors) {
  // A selector is escaped twice, first for CSS and then for the script literal. "it's" becomes
  // it\'s for CSS, then the backslash is doubled and the quote escaped. A line break becomes \a
  // plus a space, since without the space the following "b" would be read as another hex digit. A
  // leading digit or a lone hyphen cannot form a CSS identifier and needs escaping as well.
  const struct {
    QString id, literal, selector;
  } cases[] = {
      {QStringLiteral("abcXYZ"), QStringLiteral("abcXYZ"), QStringLiteral("abcXYZ")},
      {QStringLiteral("a1_-b"), QStringLiteral("a1_-b"), QStringLiteral("a1_-b")},
      {QStringLiteral("it's"), QStringLiteral("it\\'s"), QStringLiteral("it\\\\\\'s")},
      {QStringLiteral("a\nb"), QStringLiteral("a\\nb"), QStringLiteral("a\\\\a b")},
      {QStringLiteral("1x"), QStringLiteral("1x"), QStringLiteral("\\\\31 x")},
      {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("\\\\-")},
      {QStringLiteral("a b.c"), QStringLiteral("a b.c"), QStringLiteral("a\\\\ b\\\\.c")},
      {QStringLiteral("</script>"), QStringLiteral("\\u003c/script>"), QStringLiteral("\\\\\\u003c\\\\/script\\\\>")},
      {QStringLiteral("l\u2028s"), QStringLiteral("l\\u2028s"), QStringLiteral("l\\u2028s")},
  };
  for (const auto& c : cases) {
    // Unlike EscapeString, which turns a lone line feed into \r\n, this must write it as \n, or
    // the literal would no longer equal the element's id.
    EXPECT_EQ(KestovaWebUIControl::EscapeID(c.id), c.literal) << c.id.toStdString();
    EXPECT_EQ(KestovaWebUIControl::EscapeSelectorID(c.id), c.selector) << c.id.toStdString();
  }
}

}  // namespace
