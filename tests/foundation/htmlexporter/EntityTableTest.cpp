// The entity table and the decoding of one reference.

#include "foundation/htmlexporter/KestovaHTMLExporter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

namespace HE = KestovaHTMLExporter;

// What the module does before anything has filled the table, observed once
// before the first test runs (any test may fill it).
struct BeforeFill {
  // Must be read before any other call into the module, because a later one may already have
  // filled the table.
  bool emptyAtStart = false;
  QString decodedWithoutAmpersand;
  bool emptyAfterPlainDecode = false;
  QString namedBeforeFill;
  QString numericBeforeFill;
};
// Written by FirstUse::SetUp and only read by the tests, so the result does not depend on the
// order in which they run.
BeforeFill gBeforeFill;

class FirstUse : public ::testing::Environment {
 public:
  void SetUp() override {
    gBeforeFill.emptyAtStart = HE::EntityPairs().empty();
    // The text has "<" and ";" but no "&", so there is nothing to decode and no reason to fill the
    // table; the next line checks that it stayed empty.
    gBeforeFill.decodedWithoutAmpersand = HE::HTMLEntityDecode(QStringLiteral("a < b; c"));
    gBeforeFill.emptyAfterPlainDecode = HE::EntityPairs().empty();
    // A name needs the table, which is still empty here, so the result is empty. The numeric
    // reference on the next line is worked out from its digits and succeeds without any rows.
    gBeforeFill.namedBeforeFill = HE::FromEntity(QStringLiteral("&amp;"));
    gBeforeFill.numericBeforeFill = HE::FromEntity(QStringLiteral("&#38;"));
  }
};
// The initialiser registers the environment while globals are set up, before RUN_ALL_TESTS starts.
// GoogleTest takes ownership of the object, so it must not be deleted here; the pointer exists
// just to make the call happen.
[[maybe_unused]] ::testing::Environment* const gFirstUse = ::testing::AddGlobalTestEnvironment(new FirstUse);

QString points(std::initializer_list<char32_t> cps) {
  QString s;
  for (char32_t cp : cps) s += QString::fromUcs4(&cp, 1);
  return s;
}

// at() checks the index, so a table that is too short ends in an exception and a failed test
// instead of a read past the end.
QString left(size_t i) { return HE::EntityPairs().at(i)->Left().ToString(); }
QString right(size_t i) { return HE::EntityPairs().at(i)->Right().ToString(); }

TEST(EntityTable, EmptyUntilFirstUseAndTextWithoutAmpersandDoesNotFillIt) {
  EXPECT_TRUE(gBeforeFill.emptyAtStart);
  EXPECT_EQ(gBeforeFill.decodedWithoutAmpersand, QStringLiteral("a < b; c"));
  EXPECT_TRUE(gBeforeFill.emptyAfterPlainDecode);
  EXPECT_EQ(gBeforeFill.namedBeforeFill, QString()) << "the look-up never fills the table itself";
  EXPECT_EQ(gBeforeFill.numericBeforeFill, QStringLiteral("&"));
}

TEST(EntityTable, FillHoldsTheRowsInOrder) {
  HE::getEntityPairs();
  // A fatal check, because the rows below reach up to index 237. Rows 131 and 236 share "&uuml;":
  // the single character U+00FC comes first, and it is the one FromEntity is expected to return.
  ASSERT_EQ(HE::EntityPairs().size(), 238u);
  const struct {
    size_t index;
    QString character;
    const char* entity;
  } rows[] = {
      {0, QStringLiteral("&"), "&amp;"},     {1, QStringLiteral("<"), "&lt;"},
      {2, QStringLiteral(">"), "&gt;"},      {3, QStringLiteral("\""), "&quot;"},
      {4, QStringLiteral("'"), "&apos;"},    {11, points({0xCA}), "&Ecirc;"},
      {82, points({0xEA}), "&ecirc;"},       {131, points({0xFC}), "&uuml;"},
      {236, points({0x75, 0x308}), "&uuml;"}, {237, QStringLiteral(" "), "&nbsp;"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(left(row.index), row.character) << row.index;
    EXPECT_EQ(right(row.index), QString::fromLatin1(row.entity)) << row.index;
  }
}

TEST(EntityTable, SecondFillAppendsNothingAndKeepsTheSameRows) {
  HE::getEntityPairs();
  // A copy, not a reference: with a reference both sides of the checks below would be the same
  // vector, and appended rows would go unnoticed.
  const std::vector<fw::Ref<fw::Pair>> before = HE::EntityPairs();
  HE::getEntityPairs();
  ASSERT_EQ(HE::EntityPairs().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(HE::EntityPairs()[i] == before[i]) << i;
}

TEST(EntityTable, CharactersAreDistinctAndNoneIsLeftOutOnPurpose) {
  HE::getEntityPairs();
  QSet<QString> characters;
  QSet<QString> entities;
  for (size_t i = 0; i < HE::EntityPairs().size(); ++i) {
    characters.insert(left(i));
    entities.insert(right(i));
  }
  // QString compares code units, so U+00FC and u followed by U+0308 count as two characters
  // although they share one name. That gives 238 characters but 237 names.
  EXPECT_EQ(characters.size(), 238);
  EXPECT_EQ(entities.size(), 237) << "only \"&uuml;\" stands twice";
  // No-break space, soft hyphen and middle dot are encoded numerically.
  for (char32_t cp : {0xA0, 0xAD, 0xB7}) EXPECT_FALSE(characters.contains(points({cp}))) << unsigned(cp);
}

// Every row but the decomposed u and the plain-space "&nbsp;" is the
// character the WHATWG list gives its name; the names left out are real
// names of that list.
TEST(EntityTable, MatchesTheWhatwgList) {
  QFile file(QStringLiteral(KESTOVA_ENTITIES_JSON));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << KESTOVA_ENTITIES_JSON << " is missing: run ./kestova setup";
  const QJsonObject named = QJsonDocument::fromJson(file.readAll()).object();
  // A failed parse yields an empty object, so this stops the test before the rows are blamed for a
  // broken or truncated file.
  ASSERT_GT(named.size(), 2000);
  HE::getEntityPairs();
  for (size_t i = 0; i < HE::EntityPairs().size(); ++i) {
    // The list gives U+00FC for "uuml" and U+00A0 for "nbsp", so the decomposed pair in row 236
    // and the plain space in row 237 would not match it.
    if (i == 236 || i == 237) continue;
    const QString entity = right(i);
    // The file's keys carry neither "&" nor ";": "&amp;" has 5 characters, and mid(1, 3) leaves
    // "amp".
    const QString name = entity.mid(1, entity.size() - 2);
    ASSERT_TRUE(named.contains(name)) << qPrintable(entity);
    EXPECT_EQ(left(i), named.value(name).toString()) << qPrintable(entity);
  }
  const char* leftOut[] = {"alefsym", "emsp", "ensp", "frasl", "image", "lang", "lrm", "middot",
                           "rang", "real", "rlm", "shy", "thinsp", "weierp", "zwj", "zwnj"};
  for (const char* name : leftOut) {
    EXPECT_TRUE(named.contains(QLatin1String(name))) << name;
    EXPECT_EQ(HE::FromEntity(QStringLiteral("&%1;").arg(QLatin1String(name))), QString()) << name;
  }
}

struct OneReference {
  const char* entity;
  // An empty string means that nothing was decoded. The comparison treats a null QString and an
  // empty one as equal, so the rows do not tell them apart.
  QString expected;
};

class FromEntityCase : public ::testing::TestWithParam<OneReference> {};

TEST_P(FromEntityCase, Decodes) {
  // FromEntity does not fill the table, and a filter may run a single case alone, so each case
  // fills it for itself.
  HE::getEntityPairs();
  EXPECT_EQ(HE::FromEntity(QString::fromUtf8(GetParam().entity)), GetParam().expected);
}

// The string must be exactly one reference: a space on either side, or a missing "&" or ";", gives
// nothing. Names are case-sensitive, so "&AMP;" fails while "&Agrave;" and "&agrave;" differ. A
// number may have leading zeros, and its fraction is dropped, so 65.7 gives "A". 55296 and 57343
// are the first and last surrogates, 0xD800 and 0xDFFF.
INSTANTIATE_TEST_SUITE_P(
    EntityTable, FromEntityCase,
    ::testing::Values(OneReference{"&amp;", QStringLiteral("&")}, OneReference{"&lt;", QStringLiteral("<")},
                      OneReference{"&#38;", QStringLiteral("&")}, OneReference{"&#038;", QStringLiteral("&")},
                      OneReference{"&#65.7;", QStringLiteral("A")}, OneReference{"&#160;", points({0xA0})},
                      OneReference{"&#128512;", points({0x1F600})}, OneReference{"&#;", QString()},
                      OneReference{"&#amp;", QString()}, OneReference{"&AMP;", QString()},
                      OneReference{"&Agrave;", points({0xC0})}, OneReference{"&agrave;", points({0xE0})},
                      OneReference{"&uuml;", points({0xFC})}, OneReference{"&nbsp;", QStringLiteral(" ")},
                      OneReference{"&apos;", QStringLiteral("'")}, OneReference{"&;", QString()},
                      OneReference{" &amp;", QString()}, OneReference{"&amp; ", QString()},
                      OneReference{"&amp", QString()}, OneReference{"amp;", QString()}, OneReference{"", QString()},
                      // No Unicode scalar value: nothing, so the decoder keeps the reference.
                      OneReference{"&#0;", QString()}, OneReference{"&#55296;", QString()},
                      OneReference{"&#57343;", QString()}, OneReference{"&#1114112;", QString()},
                      OneReference{"&#-65;", QString()}, OneReference{"&#1e300;", QString()}));

}  // namespace
