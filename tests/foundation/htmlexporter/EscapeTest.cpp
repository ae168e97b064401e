// The one escaper of plain text going into mark-up, in its three forms.

#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include "tests/foundation/htmlexporter/Conversion.h"

#include <gtest/gtest.h>

namespace {

namespace HE = KestovaHTMLExporter;
using HE::Escapes;

// Conversion has no room for the form to use, hence a separate row type. It also needs its own
// PrintTo and name function, since caseName accepts Conversion rows only.
struct Escape {
  const char* name;
  Escapes escapes;
  QString input;
  QString expected;
};

void PrintTo(const Escape& c, std::ostream* os) { *os << c.name; }

class HTMLEscape : public ::testing::TestWithParam<Escape> {};

TEST_P(HTMLEscape, Escapes) { EXPECT_EQ(HE::HTMLEscape(GetParam().input, GetParam().escapes), GetParam().expected); }

// The forms differ most visibly in the apostrophe: Text keeps it, Attribute writes "&#39;" and
// Entities writes "&apos;". All three escape "&" even where it already starts a reference, so
// "&lt;" turns into "&amp;lt;". Only Entities touches characters outside the mark-up set: U+4E2D
// has no name in the table and becomes its decimal value, 20013, and the second of two spaces
// becomes "&nbsp;".
INSTANTIATE_TEST_SUITE_P(
    Table, HTMLEscape,
    ::testing::Values(
        Escape{"textEmpty", Escapes::Text, QString(), QString()},
        Escape{"textPlain", Escapes::Text, QStringLiteral("index.home.raft"), QStringLiteral("index.home.raft")},
        // Qt's toHtmlEscaped set: the apostrophe stays.
        Escape{"textMarkup", Escapes::Text, QStringLiteral("a<b>&\"c'd"),
               QStringLiteral("a&lt;b&gt;&amp;&quot;c'd")},
        Escape{"textReferencesEscapedAgain", Escapes::Text, QStringLiteral("&lt;&amp;"),
               QStringLiteral("&amp;lt;&amp;amp;")},
        Escape{"textOtherCharactersKept", Escapes::Text, QStringLiteral("caf\u00e9  \U0001F600\n\t"),
               QStringLiteral("caf\u00e9  \U0001F600\n\t")},
        Escape{"attributeBothQuotes", Escapes::Attribute, QStringLiteral("<img src=x onerror=\"a('b')\">&"),
               QStringLiteral("&lt;img src=x onerror=&quot;a(&#39;b&#39;)&quot;&gt;&amp;")},
        Escape{"attributeIconClass", Escapes::Attribute, QStringLiteral("fa \"q\"&amp"),
               QStringLiteral("fa &quot;q&quot;&amp;amp")},
        Escape{"attributeOtherCharactersKept", Escapes::Attribute, QStringLiteral("caf\u00e9  x"),
               QStringLiteral("caf\u00e9  x")},
        // The entity form: own "&" first, then every named character.
        Escape{"entitiesMarkup", Escapes::Entities, QStringLiteral("a &lt; b & </div>\"'"),
               QStringLiteral("a &amp;lt; b &amp; &lt;/div&gt;&quot;&apos;")},
        Escape{"entitiesNamedAndNumeric", Escapes::Entities, QStringLiteral("\u00e9\u4e2d"),
               QStringLiteral("&eacute;&#20013;")},
        Escape{"entitiesSecondSpace", Escapes::Entities, QStringLiteral("b  c"), QStringLiteral("b &nbsp;c")},
        Escape{"entitiesLineEndsKept", Escapes::Entities, QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")}),
    [](const ::testing::TestParamInfo<Escape>& info) { return std::string(info.param.name); });

// The entity form is what the print page built before: the mark-up
// characters escaped by hand, then the entity encoder.
TEST(HTMLEscapeEntities, MatchesMarkupEscapedThenEncoded) {
  // The sample mixes what the two steps treat differently: mark-up, a reference already present, a
  // named character and a double space.
  const QString text = QStringLiteral("</title><b>&amp; \u00e9  x > y");
  QString byHand = text;
  // "&" has to be replaced first; after the others it would turn a fresh "&lt;" into "&amp;lt;".
  // The encoder then leaves these references alone because it does not touch "&".
  byHand.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
  EXPECT_EQ(HE::HTMLEscape(text, Escapes::Entities), HE::HTMLEntityEncode(byHand));
}

}  // namespace
