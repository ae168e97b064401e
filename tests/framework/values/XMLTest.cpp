/*
 * Checks an XML document and node API built on Ref handles: parsing text into a tree, walking and
 * changing that tree, and writing it back out. Many tests go round a loop of parse, ToString and
 * parse again, then compare names, values or text, so reader and writer are checked against each
 * other. Failures are checked through the exception type, the code it carries, and the state left
 * in the document afterwards. Table-driven suites feed document types, malformed input, escaped
 * values and names through shared test bodies. Each test builds its own documents, so no order
 * between tests matters.
 */
#include "framework/values/XML.h"

#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using fw::Ref;
using fw::XMLDocument;
using fw::XMLNode;
using Codes = fw::XMLDocument::ErrorCodes;
using Types = fw::XMLNode::Types;

namespace {

// Runs f and turns its outcome into a number that can be compared with an ErrorCodes value: 0 when
// nothing was thrown, otherwise the number in the XMLException. Other exception types are not
// caught here, so they escape and fail the calling test.
template <typename F>
int xmlError(F&& f) {
  try {
    f();
  } catch (const fw::XMLException& e) {
    return e.ErrorNumber();
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------
TEST(XMLDocument, ReadsElementsAttributesAndText) {
  // The input mixes both quote styles. The root ends up with three children because the comment
  // counts as a child node beside g and text.
  XMLDocument doc(QStringLiteral(
      "<svg width=\"10\" height='20'><g id=\"a\"><rect x=\"1\"/></g><!--note--><text>Hi &amp; bye</text></svg>"));
  const Ref<XMLNode> svg = doc.DocumentElement();
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->Name(), QStringLiteral("svg"));
  EXPECT_EQ(svg->Type(), Types::Element);
  EXPECT_EQ(svg->AttributeCount(), 2);
  EXPECT_EQ(svg->GetAttributeNode(0)->Name(), QStringLiteral("width"));
  EXPECT_EQ(svg->GetAttributeNode(1)->Value(), QStringLiteral("20"));
  EXPECT_EQ(svg->GetAttribute(QStringLiteral("height")), QStringLiteral("20"));
  // A missing name is not an error: the string lookup gives an empty value and the node lookup
  // gives nil. A bad index is treated differently and throws, as the last three checks show.
  EXPECT_EQ(svg->GetAttribute(QStringLiteral("missing")), QString());
  EXPECT_TRUE(svg->GetAttributeNode(QStringLiteral("missing")).IsNil());
  ASSERT_EQ(svg->ChildCount(), 3);
  EXPECT_EQ(svg->Child(0)->Child(0)->GetAttribute(QStringLiteral("x")), QStringLiteral("1"));
  EXPECT_EQ(svg->Child(1)->Type(), Types::Comment);
  EXPECT_EQ(svg->Child(1)->Value(), QStringLiteral("note"));
  const Ref<XMLNode> text = svg->Child(2);
  EXPECT_EQ(text->FirstChild()->Type(), Types::Text);
  EXPECT_EQ(text->FirstChild()->Name(), QStringLiteral("#text"));
  EXPECT_EQ(text->FirstChild()->Value(), QStringLiteral("Hi & bye"));
  EXPECT_EQ(text->Value(), QString());  // elements have no value of their own
  EXPECT_EQ(text->Text(), QStringLiteral("Hi & bye"));
  // With three children the valid indexes are 0 to 2, so 3 is the first one past the end. The same
  // boundary is tried for the two attributes with index 2.
  EXPECT_THROW(svg->Child(3), fw::OutOfBoundsException);
  EXPECT_THROW(svg->Child(-1), fw::OutOfBoundsException);
  EXPECT_THROW(svg->GetAttributeNode(2), fw::OutOfBoundsException);
}

TEST(XMLDocument, NavigatesSiblingsAndParents) {
  XMLDocument doc(QStringLiteral("<r><a/><b/><c/></r>"));
  const Ref<XMLNode> r = doc.DocumentElement();
  const Ref<XMLNode> b = r->FirstChild()->NextSibling();
  EXPECT_EQ(b->Name(), QStringLiteral("b"));
  EXPECT_EQ(b->PreviousSibling()->Name(), QStringLiteral("a"));
  // Walking past either end of the sibling list gives nil rather than an exception, so loops can
  // stop on IsNil.
  EXPECT_TRUE(r->LastChild()->NextSibling().IsNil());
  EXPECT_TRUE(r->FirstChild()->PreviousSibling().IsNil());
  EXPECT_TRUE(b->Parent()->IsSameNode(r));
  // The root element is not the top of the tree: its parent is the document node.
  EXPECT_EQ(r->Parent()->Type(), Types::Document);
  EXPECT_TRUE(b->FirstChild().IsNil());
  EXPECT_TRUE(r->GetAttributeNode(QStringLiteral("x")).IsNil());
}

TEST(XMLDocument, KeepsAttributesInDocumentOrder) {
  // The names are deliberately out of alphabetical order, so a store that sorts them would fail
  // the comparison below.
  const QString text = QStringLiteral("<e z=\"1\" a=\"2\" m=\"3\" b=\"4\" y=\"5\" c=\"6\" style=\"fill:red\" fill=\"blue\"/>");
  XMLDocument doc(text);
  const Ref<XMLNode> e = doc.DocumentElement();
  QStringList names;
  for (int i = 0; i < e->AttributeCount(); ++i) names << e->GetAttributeNode(i)->Name();
  EXPECT_EQ(names, QStringList({"z", "a", "m", "b", "y", "c", "style", "fill"}));
  // Taking off the last two characters and adding "/>" gives the input back, so the element must
  // be written exactly as read. ToString on a node adds no XML declaration.
  EXPECT_EQ(e->ToString(), text.chopped(2) + QStringLiteral("/>"));
}

TEST(XMLDocument, KeepsPrefixedNamesAndNamespaceDeclarations) {
  XMLDocument doc(QStringLiteral(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
      "<image xlink:href=\"data:image/png;base64,AAAA\"/></svg>"));
  const Ref<XMLNode> svg = doc.DocumentElement();
  // Namespace declarations count as ordinary attributes here: xmlns is at index 0 and xmlns:xlink
  // at index 1.
  EXPECT_EQ(svg->AttributeCount(), 2);
  EXPECT_EQ(svg->GetAttributeNode(1)->Name(), QStringLiteral("xmlns:xlink"));
  EXPECT_EQ(svg->Child(0)->GetAttribute(QStringLiteral("xlink:href")), QStringLiteral("data:image/png;base64,AAAA"));
  XMLDocument again(doc.ToString());
  EXPECT_EQ(again.DocumentElement()->Child(0)->GetAttribute(QStringLiteral("xlink:href")),
            QStringLiteral("data:image/png;base64,AAAA"));
}

TEST(XMLDocument, CDATAAndAllText) {
  // The paragraph has three children: the text "a", the element b and the CDATA section. Text()
  // joins the text of all of them in document order, "a" + "b" + "<c>&", and drops the markup
  // between them.
  XMLDocument doc(QStringLiteral("<p>a<b>b</b><![CDATA[<c>&]]></p>"));
  const Ref<XMLNode> p = doc.DocumentElement();
  EXPECT_EQ(p->Child(2)->Type(), Types::CDATA);
  EXPECT_EQ(p->Child(2)->Value(), QStringLiteral("<c>&"));
  EXPECT_EQ(p->Text(), QStringLiteral("ab<c>&"));
  // Compares the joined text after a round trip, so the characters < and & from the CDATA section
  // must be written in a form that reads back as data and not as markup.
  EXPECT_EQ(XMLDocument(doc.ToString()).DocumentElement()->Text(), QStringLiteral("ab<c>&"));
}

TEST(XMLDocument, WhitespaceOnlyTextIsDroppedUnlessPreserved) {
  // Four runs of white space lie around b, c and d. By default those runs and the single space
  // inside c are dropped, leaving three children and an empty c. The text in d has a letter in it,
  // so it is kept whole, with its outer spaces.
  const QString text = QStringLiteral("<a>\n  <b/>\n  <c> </c>\n  <d> x </d>\n</a>");
  XMLDocument plain(text);
  EXPECT_EQ(plain.DocumentElement()->ChildCount(), 3);
  EXPECT_EQ(plain.DocumentElement()->Child(1)->ChildCount(), 0);
  EXPECT_EQ(plain.DocumentElement()->Child(2)->FirstChild()->Value(), QStringLiteral(" x "));

  XMLDocument kept;
  // The flag has to be set before the text is parsed. The constructor that takes text parses at
  // once, so this document is created empty and loaded afterwards.
  kept.PreserveWhitespace(true);
  kept.LoadXML(text);
  // Four white space nodes plus three elements make seven children, which puts c at index 3.
  EXPECT_EQ(kept.DocumentElement()->ChildCount(), 7);
  EXPECT_EQ(kept.DocumentElement()->Child(3)->FirstChild()->Value(), QStringLiteral(" "));
  // Reading the preserved output with the default setting drops the white space again and must
  // give the same tree as the plain parse.
  EXPECT_EQ(XMLDocument(kept.ToString()).DocumentElement()->ToString(), plain.DocumentElement()->ToString());
}

// A document read and written unchanged writes the same text again: the
// white space before a document type is not taken into it.
class XMLDocumentType : public testing::TestWithParam<const char*> {};

// The first write may normalise the input, so later rounds are compared with that first output and
// not with the parameter. If line breaks before the document type were stored as part of it, each
// round would add another one. The search for two line breaks in a row catches that in the first
// output already.
TEST_P(XMLDocumentType, ReadsAndWritesBackTheSame) {
  const QString once = XMLDocument(QString::fromUtf8(GetParam())).ToString();
  EXPECT_EQ(XMLDocument(once).ToString(), once);
  EXPECT_EQ(XMLDocument(XMLDocument(once).ToString()).ToString(), once);
  EXPECT_FALSE(once.contains(QStringLiteral("\n\n"))) << once.toStdString();
}

// The cases place the document type first, after a declaration, after mixed white space, and after
// a comment with an internal subset.
INSTANTIATE_TEST_SUITE_P(Cases, XMLDocumentType,
                         testing::Values("<!DOCTYPE r><r/>", "<?xml version=\"1.0\"?>\n<!DOCTYPE r><r/>",
                                         "<?xml version=\"1.0\"?>\r\n \t<!DOCTYPE r SYSTEM \"r.dtd\">\n<r/>",
                                         "<!-- c -->\n<!DOCTYPE r [ <!ELEMENT r EMPTY> ]>\n<r/>"));

TEST(XMLDocument, KeepsTheDocumentType) {
  XMLDocument doc(QStringLiteral(
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg/>"));
  // The document type is a child of the document node and comes before the root element. The
  // declaration must therefore be reachable by index, while DocumentElement skips over it.
  EXPECT_EQ(doc.Child(0)->Type(), Types::DocumentType);
  EXPECT_EQ(doc.DocumentElement()->Name(), QStringLiteral("svg"));
  EXPECT_TRUE(doc.ToString().contains(QStringLiteral("<!DOCTYPE svg PUBLIC")));
  EXPECT_NO_THROW(XMLDocument(doc.ToString()));
}

// ---------------------------------------------------------------------------
// Malformed and hostile text
// ---------------------------------------------------------------------------
struct Malformed {
  // Used as the test name suffix by the lambda at the instantiation. GoogleTest needs these to be
  // unique and made of letters, digits or underscores.
  const char* name;
  const char* text;
  Codes code;
};

class XMLMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(XMLMalformed, RaisesAndKeepsTheDocument) {
  // Parses through the constructor first, where the exception is the sole way to learn the code
  // because no object is left to ask.
  EXPECT_EQ(xmlError([&] { XMLDocument(QString::fromUtf8(GetParam().text)); }), int(GetParam().code));

  XMLDocument doc(QStringLiteral("<kept/>"));
  // A failed load must leave the old tree in place and store the code and a message. The next
  // successful load sets the stored code back to 0.
  EXPECT_THROW(doc.LoadXML(QString::fromUtf8(GetParam().text)), fw::XMLException);
  EXPECT_EQ(doc.LastError(), int(GetParam().code));
  EXPECT_FALSE(doc.LastErrorMessage().isEmpty());
  EXPECT_EQ(doc.DocumentElement()->Name(), QStringLiteral("kept"));
  doc.LoadXML(QStringLiteral("<next/>"));
  EXPECT_EQ(doc.LastError(), 0);
}

// Input that stops while something is still required gives PrematureEnd: no text at all, an open
// element, or a declaration without a root. Input that breaks a rule where it stands gives
// NotWellFormed. For example, &nbsp; is not among the five entities XML predefines, so it fails
// without a declaration.
INSTANTIATE_TEST_SUITE_P(
    Cases, XMLMalformed,
    testing::Values(Malformed{"Empty", "", Codes::PrematureEnd}, Malformed{"Unclosed", "<a>", Codes::PrematureEnd},
                    Malformed{"OnlyProlog", "<?xml version=\"1.0\"?>", Codes::PrematureEnd},
                    Malformed{"Mismatched", "<a></b>", Codes::NotWellFormed},
                    Malformed{"UnquotedAttribute", "<a b=1/>", Codes::NotWellFormed},
                    Malformed{"DuplicateAttribute", "<a b=\"1\" b=\"2\"/>", Codes::NotWellFormed},
                    Malformed{"UndeclaredEntity", "<a>&nbsp;</a>", Codes::NotWellFormed},
                    Malformed{"PlainText", "just text", Codes::NotWellFormed},
                    Malformed{"TwoRoots", "<a/><b/>", Codes::NotWellFormed},
                    Malformed{"BareAmpersand", "<a>fish & chips</a>", Codes::NotWellFormed},
                    Malformed{"LessThanInAttribute", "<a b=\"<\"/>", Codes::NotWellFormed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XMLDocument, RefusesEntityExpansionBombs) {
  QString bomb = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lollollollollollollollollollol\">");
  // Each entity refers ten times to the one before it. For i = 1 the inner argument is empty,
  // giving "&lol;"; for i = 2 it is "1", giving "&lol1;". Expanding &lol9; in full would produce
  // 10^9 copies of the first string from a very short input, so the parser has to give up early.
  for (int i = 1; i <= 9; ++i)
    bomb += QStringLiteral("<!ENTITY lol%1 \"%2\">").arg(i).arg(QStringLiteral("&lol%1;").arg(i == 1 ? QString() : QString::number(i - 1)).repeated(10));
  bomb += QStringLiteral("]><lolz>&lol9;</lolz>");
  EXPECT_THROW(XMLDocument doc(bomb), fw::XMLException);
}

TEST(XMLDocument, NeverFetchesExternalEntities) {
  // Parsing itself must succeed here, since an exception from the constructor would fail the test.
  // The check looks for "root:", which a Unix password file normally contains, in the text where
  // the entity was referenced.
  XMLDocument doc(QStringLiteral("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"));
  EXPECT_FALSE(doc.DocumentElement()->Text().contains(QStringLiteral("root:")));
}

TEST(XMLDocument, RefusesNestingBeyondTheLimit) {
  // The text is well formed, with 5000 opening tags matched by 5000 closing ones, so a refusal can
  // come from the depth alone. The exact limit is not fixed here, just that it lies below 5000.
  const int depth = 5000;
  QString deep;
  for (int i = 0; i < depth; ++i) deep += QStringLiteral("<a>");
  for (int i = 0; i < depth; ++i) deep += QStringLiteral("</a>");
  EXPECT_THROW(XMLDocument doc(deep), fw::XMLException);
}

// ---------------------------------------------------------------------------
// Building and writing
// ---------------------------------------------------------------------------
TEST(XMLDocument, BuildsADocument) {
  XMLDocument doc;
  EXPECT_TRUE(doc.DocumentElement().IsNil());
  // Creating a node does not place it in the tree; AppendChild does, and it returns the appended
  // node so that calls can be chained.
  const Ref<XMLNode> root = doc.AppendChild(doc.CreateElement(QStringLiteral("settings")));
  const Ref<XMLNode> setting = root->AppendChild(doc.CreateElement(QStringLiteral("setting")));
  const Ref<XMLNode> name = doc.CreateAttribute(QStringLiteral("namestring"));
  name->Value(QStringLiteral("colour"));
  setting->SetAttributeNode(name);
  const Ref<XMLNode> value = doc.CreateAttribute(QStringLiteral("valuestring"));
  // Values are set as plain characters. Escaping happens on writing, where these three become
  // &amp;, &quot; and &lt;.
  value->Value(QStringLiteral("&\"<"));
  setting->SetAttributeNode(value);
  root->AppendChild(doc.CreateTextNode(QStringLiteral("a<b")));
  // A declaration is written even though the document was built without one. It is followed by a
  // line break, but no indentation is put between elements, as that would add text to the content.
  EXPECT_EQ(doc.ToString(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<settings><setting namestring=\"colour\" valuestring=\"&amp;&quot;&lt;\"/>a&lt;b</settings>"));
  EXPECT_EQ(name->ToString(), QStringLiteral("namestring=\"colour\""));
  // An attribute has no parent node, even while it is attached to an element.
  EXPECT_TRUE(name->Parent().IsNil());
}

TEST(XMLDocument, EmptyRootWritesAndReadsBack) {
  XMLDocument doc;
  doc.AppendChild(doc.CreateElement(QStringLiteral("settings")));
  // An element without content must still give a document that parses, with no child appearing on
  // the way.
  XMLDocument back(doc.ToString());
  EXPECT_EQ(back.DocumentElement()->Name(), QStringLiteral("settings"));
  EXPECT_EQ(back.DocumentElement()->ChildCount(), 0);
}

class XMLEscaping : public testing::TestWithParam<const char*> {};

// Whatever text goes into an attribute or a text node comes back exactly.
TEST_P(XMLEscaping, RoundTripsExactly) {
  const QString value = QString::fromUtf8(GetParam());
  XMLDocument doc;
  doc.PreserveWhitespace(true);
  const Ref<XMLNode> e = doc.AppendChild(doc.CreateElement(QStringLiteral("e")));
  e->SetAttribute(QStringLiteral("v"), value);
  e->AppendChild(doc.CreateTextNode(value));

  XMLDocument back;
  back.PreserveWhitespace(true);
  // The same value travels as attribute and as text, which follow different rules in XML. A raw
  // tab or line break in an attribute is read as a space, and a raw carriage return is read as a
  // line feed, so the writer has to use character references for an exact result.
  back.LoadXML(doc.ToString());
  EXPECT_EQ(back.DocumentElement()->GetAttribute(QStringLiteral("v")), value);
  EXPECT_EQ(back.DocumentElement()->Text(), value);
}

// Besides markup characters the cases cover "]]>", which may not stand unescaped in text, input
// that already looks escaped and must not be decoded twice, a character outside the Basic
// Multilingual Plane, and the empty string.
INSTANTIATE_TEST_SUITE_P(Cases, XMLEscaping,
                         testing::Values("&\"<", "a>b", "'single' \"double\"", "tab\there", "line\nbreak",
                                         "cr\rlf\r\n", "]]>", "&amp; &lt; literally", "\xF0\x9F\x98\x80 \xC3\xA9",
                                         "  leading and trailing  ", "", "<!-- not a comment -->"));

// The writer takes a name only when the reader reads it back: a name of
// today's XML 1.0 that the reader keeps to older rules for is refused. The
// element names are given; an attribute name is written exactly when it
// reads back (the reader's rules for the two differ).
struct NameCase {
  const char* name;
  // A QString rather than a C string, since some cases are built from a repeat count or a code
  // point.
  QString text;
  bool element;  // written as an element name
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// NameCase. It prints the short label in place of the name under test, which can be 5000
// characters long.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class XMLNames : public testing::TestWithParam<NameCase> {};

TEST_P(XMLNames, WrittenOnlyWhenTheyReadBack) {
  const NameCase& c = GetParam();
  XMLDocument doc;
  // An accepted name has to survive writing and parsing. A refused one must fail in CreateElement
  // already, before any node exists that could be written.
  if (c.element) {
    doc.AppendChild(doc.CreateElement(c.text));
    EXPECT_EQ(XMLDocument(doc.ToString()).DocumentElement()->Name(), c.text);
  } else {
    EXPECT_EQ(xmlError([&] { doc.CreateElement(c.text); }), int(Codes::InvalidName));
  }

  XMLDocument attributes;
  const Ref<XMLNode> e = attributes.AppendChild(attributes.CreateElement(QStringLiteral("e")));
  // The table holds no expectation for attributes, so the result of SetAttribute is taken as it
  // comes: 0 for accepted, or InvalidName. CreateAttribute must agree with it, and a name valid
  // for an element may not be refused here.
  const int error = xmlError([&] { e->SetAttribute(c.text, QStringLiteral("v")); });
  EXPECT_EQ(xmlError([&] { attributes.CreateAttribute(c.text); }), error);
  if (error != 0) {
    EXPECT_EQ(error, int(Codes::InvalidName));
    EXPECT_FALSE(c.element) << "an element name is an attribute name too";
    return;
  }
  const XMLDocument back(attributes.ToString());
  // The count guards against a name that smuggles in markup: "a=\"\" b", if written as it stands,
  // would read back as two attributes.
  ASSERT_EQ(back.DocumentElement()->AttributeCount(), 1);
  EXPECT_EQ(back.DocumentElement()->GetAttributeNode(0)->Name(), c.text);
}

// Accepted prefixes are not declared anywhere, so the reader must take a single inner colon
// without a namespace declaration. Colons at either end, or two of them, are refused for elements.
// The length cases show 200 characters accepted and 5000 refused, without fixing the limit between
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, XMLNames,
    testing::Values(NameCase{"plain", QStringLiteral("setting"), true},
                    NameCase{"onePrefix", QStringLiteral("xlink:href"), true},
                    NameCase{"allNameCharacters", QStringLiteral("_ok-1.x:y"), true},
                    NameCase{"accentedLetters", QStringLiteral("gr\u00F6\u00DFe"), true},
                    NameCase{"middleDotAndThai", QStringLiteral("a\u00B7b\u0E01"), true},
                    NameCase{"longPlain", QString(200, QLatin1Char('a')), true},
                    NameCase{"emoji", QStringLiteral("Colour_") + QString::fromUcs4(U"\U0001F600", 1), false},
                    NameCase{"leadingColon", QStringLiteral(":a"), false},
                    NameCase{"twoColons", QStringLiteral("a:b:c"), false},
                    NameCase{"trailingColon", QStringLiteral("a:"), false},
                    NameCase{"longerThanTheReaderTakes", QString(5000, QLatin1Char('a')), false},
                    NameCase{"space", QStringLiteral("my setting"), false},
                    NameCase{"trailingSpace", QStringLiteral("a "), false},
                    NameCase{"markup", QStringLiteral("a/><b"), false},
                    NameCase{"twoAttributes", QStringLiteral("a=\"\" b"), false}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(XMLDocument, RefusesBadNamesAndCharacters) {
  XMLDocument doc;
  // Digits and hyphens are allowed inside a name but not at its start, which is why "1abc" and
  // "-x" fail while "_ok-1.x:y" passes below.
  for (const char* bad : {"my setting", "1abc", "", "a>b", "-x", "a&b"})
    EXPECT_EQ(xmlError([&] { doc.CreateElement(QString::fromUtf8(bad)); }), int(Codes::InvalidName)) << bad;
  EXPECT_NO_THROW(doc.CreateElement(QStringLiteral("_ok-1.x:y")));
  EXPECT_NO_THROW(doc.CreateElement(QStringLiteral("größe")));
  const Ref<XMLNode> e = doc.AppendChild(doc.CreateElement(QStringLiteral("e")));
  EXPECT_EQ(xmlError([&] { e->SetAttribute(QStringLiteral("a b"), QStringLiteral("x")); }), int(Codes::InvalidName));
  EXPECT_EQ(xmlError([&] { doc.CreateAttribute(QStringLiteral("9")); }), int(Codes::InvalidName));
  // The bell character is 0x07, which XML 1.0 does not allow even as a character reference.
  // Escaping cannot help, so the value is refused when it is set.
  EXPECT_EQ(xmlError([&] { e->SetAttribute(QStringLiteral("a"), QStringLiteral("bell\a")); }), int(Codes::InvalidCharacter));
  EXPECT_EQ(xmlError([&] { doc.CreateTextNode(QString(QChar(0x1))); }), int(Codes::InvalidCharacter));
  // A lone surrogate is half of a UTF-16 pair and stands for no character. U+FFFF on the next line
  // is a single unit but lies outside the range XML allows.
  EXPECT_EQ(xmlError([&] { doc.CreateTextNode(QString(QChar(0xD800))); }), int(Codes::InvalidCharacter));
  EXPECT_EQ(xmlError([&] { doc.CreateTextNode(QString(QChar(0xFFFF))); }), int(Codes::InvalidCharacter));
  // Both refused SetAttribute calls, one for its name and one for its value, must leave no
  // half-made attribute behind.
  EXPECT_EQ(e->AttributeCount(), 0);
}

TEST(XMLDocument, KeepsTheTreeSound) {
  XMLDocument doc(QStringLiteral("<r><a><b/></a><c/></r>"));
  const Ref<XMLNode> r = doc.DocumentElement();
  const Ref<XMLNode> a = r->Child(0);
  const Ref<XMLNode> b = a->Child(0);
  // These calls would each break the tree: a second root, a node placed under its own descendant
  // or itself, text directly under the document, an attribute as a child, and removal through a
  // node that is not the direct parent (b is a grandchild of r).
  EXPECT_EQ(xmlError([&] { doc.AppendChild(doc.CreateElement(QStringLiteral("second"))); }), int(Codes::Hierarchy));
  EXPECT_EQ(xmlError([&] { b->AppendChild(a); }), int(Codes::Hierarchy));
  EXPECT_EQ(xmlError([&] { a->AppendChild(a); }), int(Codes::Hierarchy));
  EXPECT_EQ(xmlError([&] { doc.AppendChild(doc.CreateTextNode(QStringLiteral("x"))); }), int(Codes::Hierarchy));
  EXPECT_EQ(xmlError([&] { r->AppendChild(doc.CreateAttribute(QStringLiteral("x"))); }), int(Codes::Hierarchy));
  EXPECT_EQ(xmlError([&] { r->RemoveChild(b); }), int(Codes::Hierarchy));
  XMLDocument other;
  // Nodes are tied to the document that created them and cannot be appended into another one.
  EXPECT_EQ(xmlError([&] { r->AppendChild(other.CreateElement(QStringLiteral("x"))); }), int(Codes::WrongDocument));

  // Appending a node that has a parent moves it.
  r->AppendChild(b);
  EXPECT_EQ(a->ChildCount(), 0);
  // Besides the move, this exact text shows that none of the refused calls above left anything in
  // the tree.
  EXPECT_EQ(r->ToString(), QStringLiteral("<r><a/><c/><b/></r>"));
  r->RemoveChild(a);
  // A removed node stays usable through its Ref and merely loses its parent.
  EXPECT_TRUE(a->Parent().IsNil());
  EXPECT_EQ(r->ToString(), QStringLiteral("<r><c/><b/></r>"));
  EXPECT_THROW(r->Value(QStringLiteral("x")), fw::UnsupportedOperationException);
}

TEST(XMLDocument, AttributeNodesBelongToOneElement) {
  XMLDocument doc(QStringLiteral("<r><a k=\"old\"/><b/></r>"));
  const Ref<XMLNode> a = doc.DocumentElement()->Child(0);
  const Ref<XMLNode> b = doc.DocumentElement()->Child(1);
  const Ref<XMLNode> k = doc.CreateAttribute(QStringLiteral("k"));
  k->Value(QStringLiteral("new"));
  a->SetAttributeNode(k);  // replaces in place
  EXPECT_EQ(a->AttributeCount(), 1);
  EXPECT_EQ(a->GetAttribute(QStringLiteral("k")), QStringLiteral("new"));
  // The attribute still belongs to a, so b may not take it. It has to be removed from a first,
  // which happens below.
  EXPECT_EQ(xmlError([&] { b->SetAttributeNode(k); }), int(Codes::Hierarchy));
  // Setting by name changes the attached node instead of replacing it, so the Ref held in k sees
  // the new value.
  a->SetAttribute(QStringLiteral("k"), QStringLiteral("set"));
  EXPECT_EQ(k->Value(), QStringLiteral("set"));  // the same attribute
  a->RemoveAttribute(QStringLiteral("k"));
  // Removing a name that is not there is accepted silently.
  a->RemoveAttribute(QStringLiteral("absent"));
  EXPECT_EQ(a->AttributeCount(), 0);
  b->SetAttributeNode(k);  // free again
  EXPECT_EQ(b->GetAttribute(QStringLiteral("k")), QStringLiteral("set"));
}

TEST(XMLDocument, NodesOutliveTheirDocumentObject) {
  // Declared outside the block so that it is still held after the XMLDocument object has been
  // destroyed.
  Ref<XMLNode> root;
  {
    XMLDocument doc(QStringLiteral("<r><a>text</a></r>"));
    root = doc.DocumentElement();
  }
  EXPECT_EQ(root->Child(0)->Text(), QStringLiteral("text"));
  // Holding one element is enough to keep the tree alive upwards as well, including the document
  // node above it.
  EXPECT_EQ(root->Parent()->Type(), Types::Document);
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------
TEST(XMLDocument, SavesAndLoadsFiles) {
  // The directory and its contents are deleted when this object goes out of scope, so the files
  // need no cleanup.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("settings.xml"));
  XMLDocument doc;
  const Ref<XMLNode> root = doc.AppendChild(doc.CreateElement(QStringLiteral("settings")));
  // The value combines a non-ASCII letter, characters that need escaping and a line break, so both
  // the file encoding and the attribute escaping have to be right for it to come back.
  root->AppendChild(doc.CreateElement(QStringLiteral("setting")))->SetAttribute(QStringLiteral("valuestring"), QStringLiteral("ä&\"<\n"));
  doc.SaveXMLFile(path);
  EXPECT_EQ(doc.LastError(), 0);

  XMLDocument back;
  back.LoadXMLFile(path);
  EXPECT_EQ(back.DocumentElement()->Child(0)->GetAttribute(QStringLiteral("valuestring")), QStringLiteral("ä&\"<\n"));

  // A failed load reports through both the exception and LastError, and the tree loaded before
  // stays in place.
  EXPECT_EQ(xmlError([&] { back.LoadXMLFile(dir.filePath(QStringLiteral("missing.xml"))); }), int(Codes::FileNotReadable));
  EXPECT_EQ(back.LastError(), int(Codes::FileNotReadable));
  EXPECT_EQ(back.DocumentElement()->Name(), QStringLiteral("settings"));
  // Saving does not create missing folders; it fails with FileNotWritable.
  EXPECT_EQ(xmlError([&] { doc.SaveXMLFile(dir.filePath(QStringLiteral("no/such/folder/x.xml"))); }), int(Codes::FileNotWritable));
  EXPECT_EQ(doc.LastError(), int(Codes::FileNotWritable));
}

TEST(XMLDocument, ReadsTheDeclaredEncodingOfAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("latin1.xml"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Written as raw bytes, because the byte 0xE9 is é in ISO-8859-1 but not valid UTF-8 on its own.
  // The load can succeed only if the declared encoding is followed.
  f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xE9\"/>");
  f.close();
  XMLDocument doc;
  doc.LoadXMLFile(path);
  EXPECT_EQ(doc.DocumentElement()->GetAttribute(QStringLiteral("v")), QStringLiteral("é"));
}

TEST(XMLDocument, EmptyOrMalformedFileFailsWithoutChangingIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("empty.xml"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Opening for writing and closing again leaves a file of zero bytes. It opens without trouble,
  // so the expected code is PrematureEnd, as for an empty string, and not FileNotReadable.
  f.close();
  XMLDocument doc;
  EXPECT_EQ(xmlError([&] { doc.LoadXMLFile(path); }), int(Codes::PrematureEnd));
  // A document that was empty before the failed load stays empty, and the size check shows that
  // loading did not write to the file.
  EXPECT_TRUE(doc.DocumentElement().IsNil());
  EXPECT_EQ(QFileInfo(path).size(), 0);
}

}  // namespace
