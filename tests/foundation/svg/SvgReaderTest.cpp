// The renderer's reading of SVG text: the nodes and errors must be exactly
// those of the framework's XMLDocument. The scanner for plain text must
// accept only what the reader reads the same way, and hand everything else
// (entities, declarations, malformed text, other characters) to the reader.

#include "foundation/svg/KestovaSVGTolmar.h"
#include "foundation/svg/KestovaSVGTolmarInternal.h"
#include "tests/foundation/svg/SvgLargeInputs.h"
#include "tests/foundation/svg/SvgTestSupport.h"

#include "framework/core/Exceptions.h"
#include "framework/values/XML.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace T = KestovaSVGTolmar;
using T::detail::Document;

// The tree as text: kind, name, value, attributes, children.
void describe(const T::Node& n, QString& out) {
  out += QStringLiteral("(%1 [%2] [%3]").arg(int(n.type)).arg(n.name, n.value);
  for (const auto& [name, value] : n.attributes) out += QStringLiteral(" %1=[%2]").arg(name, value);
  for (const T::Node* c : n.children) describe(*c, out);
  out += QLatin1Char(')');
}

// The tree, or "error <code>".
QString readWith(const std::function<std::unique_ptr<Document>()>& read) {
  try {
    const std::unique_ptr<Document> doc = read();
    if (!doc) return QStringLiteral("declined");
    QString out;
    describe(doc->root, out);
    return out;
  } catch (const fw::XMLException& e) {
    return QStringLiteral("error %1").arg(e.ErrorNumber());
  }
}

QString framework(const QString& text) {
  return readWith([&] { return T::detail::documentOf(*fw::New<fw::XMLDocument>(text)); });
}
QString renderer(const QString& text) {
  return readWith([&] { return T::detail::parseDocument(text); });
}
QString reader(const QString& text) {
  return readWith([&] { return T::detail::parseDocumentWithReader(text); });
}
QString scanner(const QString& text) {
  return readWith([&] { return T::detail::scanPlainDocument(text); });
}

// Both readers agree with the framework; the scanner gives the same tree or
// declines.
void expectSameReading(const QString& text) {
  const QString expected = framework(text);
  EXPECT_EQ(expected, reader(text)) << text.left(200).toStdString();
  EXPECT_EQ(expected, renderer(text)) << text.left(200).toStdString();
  const QString scanned = scanner(text);
  if (scanned != QLatin1String("declined")) {
    EXPECT_EQ(expected, scanned) << text.left(200).toStdString();
  }
}

// Plain text: the scanner reads it, as the framework does.
class PlainReading : public testing::TestWithParam<const char*> {};

TEST_P(PlainReading, IsScannedAsTheFrameworkReadsIt) {
  const QString text = QString::fromUtf8(GetParam());
  EXPECT_EQ(framework(text), scanner(text));
  expectSameReading(text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlainReading,
    testing::Values("<svg/>", "<svg></svg>", " \n\t<svg/> \n", "<!--c--><svg/><!--d-->", "<svg a = '1' b=\"2\"\n/>",
                    "<svg><g><path d='M0 0'/></g></svg>", "<svg>text</svg>", "<svg>  </svg>", "<svg>a<g/>b</svg>",
                    "<svg>a<!--c-->b</svg>", "<svg> <!--c--> b </svg>", "<svg>a>b</svg>", "<svg a='\"' b=\"'\"/>",
                    "<svg a='x>y'/>", "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='x' xlink:href='#a'/>",
                    "<svg xlink:href='#a'/>", "<svg:svg/>", "<_x/>", "<x-y.z_1/>", "<svg></svg >",
                    "<svg><!----></svg>", "<svg/>\n<!--after-->\n"));

// Everything else: the scanner declines or agrees, and the reader decides.
class Reading : public testing::TestWithParam<const char*> {};

TEST_P(Reading, MatchesTheFrameworkDocument) { expectSameReading(QString::fromUtf8(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    testing::Values(
        "<svg><!-- a -- b --></svg>", "<svg><!---></svg>", "<svg><!-- x ---></svg>", "<svg a='1'b='2'/>",
        "<svg a='1' a='2'/>", "<svg a:b:c='1'/>", "<a:b:c/>", "<svg a:='1'/>", "<:a/>", "<1a/>", "< svg/>",
        "<svg></ svg>", "<svg>a]]>b</svg>", "<svg><g></svg>", "<svg></g>", "</svg>", "<svg/><svg/>",
        "text<svg/>", "<svg/>text", "", "   ", "<svg", "<svg a='1", "<svg>", "<svg>text", "<svg a='<'/>",
        "<svg a='&amp;&lt;'/>", "<svg a='&unknown;'/>", "<svg a='x\ny\tz'/>", "<svg a='x\r\ny'/>",
        "<svg>\r\n</svg>", "<svg>a\rb</svg>", "<svg a=1/>", "<?xml version='1.0' encoding='UTF-8'?><svg/>",
        "<?xml version='9'?><svg/>", "<?pi data?><svg/>", "<svg><?pi data?></svg>",
        "<!DOCTYPE svg><svg/>", "<!DOCTYPE svg [<!ENTITY e 'ab'>]><svg>&e;&e;</svg>",
        "<!DOCTYPE svg SYSTEM 'file:///etc/passwd'><svg/>",
        "<!DOCTYPE svg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><svg>&x;</svg>", "<svg><![CDATA[x]]></svg>",
        "<svg>a<![CDATA[x]]>b</svg>", "<svg>&#65;&#x42;</svg>", "<svg>\xc3\xa9</svg>", "\xef\xbb\xbf<svg/>",
        "<svg>\x01</svg>", "<svg a='\x7f'/>", "<svg>\xef\xbf\xbe</svg>", "<svg xml:space='preserve'/>",
        "<xml/>", "<svg xmlns=''/>", "<svg xmlns:a=''/>", "<svg xmlns:xml='x'/>", "<svg xmlns:xmlns='x'/>",
        "<svg a=''/>", "<svg a='1'/ >", "<svg>  text  </svg>", "<svg>\n<g/>\n<!-- - -->\n</svg>",
        "<svg></svg><!-- c -->", "<!-- only -->", "<svg><!-- open"));

// The depth bound of the framework's reader holds on both paths.
TEST(ReadingBounds, NestingDepthAsTheFramework) {
  for (int depth : {4095, 4096, 4097}) {
    const QString text = QStringLiteral("<g>").repeated(depth) + QStringLiteral("</g>").repeated(depth);
    expectSameReading(text);
  }
}

// The attribute bound counts "=" after "<" and a letter outside quotes, in
// comments too, however the text is read.
TEST(ReadingBounds, AttributeCountCoversComments) {
  auto svg = [](int signs) {
    return QStringLiteral("<svg viewBox='0 0 4 4'><!-- <a ") + QStringLiteral("=").repeated(signs) +
           QStringLiteral(" --><rect width='4' height='4'/></svg>");
  };
  EXPECT_TRUE(T::ToPicture(svg(T::Limits::kMaxAttributes), -1, -1));
  EXPECT_FALSE(T::ToPicture(svg(T::Limits::kMaxAttributes + 1), -1, -1));
}

// Every file of the fuzz corpus, and the large hostile inputs.
TEST(ReadingBounds, CorpusAndLargeInputs) {
  const QDir corpus(svgtest::sourceRoot() + QStringLiteral("/tests/foundation/svg/corpus"));
  const QStringList files = corpus.entryList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile f(corpus.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    expectSameReading(QString::fromUtf8(f.readAll()));
  }
  for (const auto& [name, svg] : svgtest::largeInputs()) expectSameReading(svg);
}

// Every icon of the installed icon sets: the scanner reads each (they are
// plain text), as the framework does.
TEST(ReadingBounds, IconSetsAreScannedAsTheFrameworkReadsThem) {
  const QString modules = svgtest::sourceRoot() + QStringLiteral("/node_modules");
  int icons = 0;
  for (const char* folder : {"/bootstrap-icons/icons", "/@fortawesome/fontawesome-free/svgs/solid"}) {
    QDirIterator it(modules + QLatin1String(folder), {QStringLiteral("*.svg")}, QDir::Files);
    while (it.hasNext()) {
      QFile f(it.next());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QString text = QString::fromUtf8(f.readAll());
      ASSERT_EQ(framework(text), scanner(text)) << f.fileName().toStdString();
      ++icons;
    }
  }
  if (icons == 0) GTEST_SKIP() << "No icon sets under node_modules";
}

}  // namespace
