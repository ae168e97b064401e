// The system image catalogue: every accessor asks its one system name, and
// the name table holds every display name once, in the catalogue's order.

#include "controls/nsimages/KestovaNSImages.h"
#include "controls/nsimages/KestovaNSImagesTable.h"
#include "framework/core/Exceptions.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <limits>

namespace {

namespace NS = KestovaNSImages;

// One lookup as the hook received it. The sizes stay 64-bit, so extreme values can be compared
// exactly.
struct Call {
  QString name;
  int64_t width;
  int64_t height;
};

// Records every lookup and answers with `answer` (no picture by default).
class Lookups : public ::testing::Test {
 protected:
  // The hook records a call before it decides whether to throw, so a lookup that fails still
  // counts in calls.
  void SetUp() override {
    NS::SetLookupForTesting([this](const QString& name, int64_t width, int64_t height) {
      calls.push_back({name, width, height});
      if (name == failOn) throw fw::RuntimeException("lookup failed");
      return answer;
    });
  }
  // The hook captures this fixture by pointer, so it has to be removed before the fixture is
  // destroyed; a later lookup would otherwise write into a dead object.
  void TearDown() override { NS::SetLookupForTesting({}); }

  std::vector<Call> calls;
  fw::Ref<fw::Picture> answer;
  // Starts as a null string, which equals no name beginning with "NS", so nothing throws until a
  // test sets it.
  QString failOn;
};

// The ends of the 64-bit range reveal a size narrowed on its way: cut to 32 bits, kMin would
// arrive as 0.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Finds an entry by exact, case-sensitive accessor name. The result refers into the table's own
// storage and is not a copy.
const NS::TableEntry& entryFor(const char* accessor) {
  for (const NS::TableEntry& entry : NS::Table())
    if (qstrcmp(entry.accessor, accessor) == 0) return entry;
  // A misspelt accessor ends the test with its name in the error instead of comparing against some
  // other entry.
  throw std::logic_error(accessor);
}

TEST(SystemImages, EveryAccessorYieldsNoPictureForAnySize) {
  const std::pair<int64_t, int64_t> sizes[] = {{32, 32}, {0, 0}, {-1, -40}, {kMin, kMax}, {kMax, kMin}};
  // Fixes the count first, since the loop below would pass without checking anything on an empty
  // table.
  ASSERT_EQ(NS::Table().size(), 391u);
  for (const NS::TableEntry& entry : NS::Table()) {
    for (auto [width, height] : sizes) {
      SCOPED_TRACE(entry.accessor);
      EXPECT_FALSE(entry.image(width, height));
    }
  }
}

// Runs without the recording hook. The names cover a null string, a plain name, one with a dot and
// one outside the catalogue.
TEST(SystemImages, FromNameYieldsNoPictureForAnyName) {
  for (const QString& name : {QString(), QStringLiteral("NSHSBButton"), QStringLiteral("NSNavEjectButton.normal"),
                              QStringLiteral("NoSuchImage")})
    EXPECT_FALSE(NS::FromName(name, 32, 32)) << name.toStdString();
}

TEST_F(Lookups, EachAccessorAsksOnceForItsSystemNameWithTheSizeUnchanged) {
  // A real picture is needed here: with the default null answer, an accessor that dropped the
  // result would still compare equal.
  answer = fw::New<fw::Picture>(4, 4);
  for (const NS::TableEntry& entry : NS::Table()) {
    // Cleared for each entry, so the count of one and calls[0] belong to this accessor alone.
    calls.clear();
    SCOPED_TRACE(entry.accessor);
    EXPECT_EQ(entry.image(kMin, -7), answer);  // the same object back
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, QString::fromLatin1(entry.systemName));
    EXPECT_EQ(calls[0].width, kMin);
    EXPECT_EQ(calls[0].height, -7);
  }
}

// Calls the functions by name, where the test above goes through the table's image members, so
// both routes are held to the same system names.
TEST_F(Lookups, TheDeclaredAccessorsAreTheTablesOwn) {
  NS::HSBButton(1, 2);
  NS::NavEjectButtonSmallRollOver(3, 4);
  NS::SmallSCurveFill_Active_Textured(5, 6);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "NSHSBButton");
  EXPECT_EQ(calls[1].name, "NSNavEjectButton.small.rollover");
  EXPECT_EQ(calls[2].name, "NSSmallSCurveFill_Active_Textured");
}

struct Naming {
  const char* accessor;
  const char* systemName;
};

class SystemName : public ::testing::TestWithParam<Naming> {};

TEST_P(SystemName, IsAsCatalogued) { EXPECT_STREQ(entryFor(GetParam().accessor).systemName, GetParam().systemName); }

// Tests are named after the accessor because test names may not hold the "." and "-" found in some
// system names.
INSTANTIATE_TEST_SUITE_P(
    SystemImages, SystemName,
    ::testing::Values(Naming{"NavEjectButtonRollOver", "NSNavEjectButton.rollover"},
                      Naming{"NavEjectButton", "NSNavEjectButton.normal"},
                      Naming{"NavEjectButtonSelected", "NSNavEjectButton.normalSelected"},
                      Naming{"NavEjectButtonSmallSelected", "NSNavEjectButton.small.normalSelected"},
                      Naming{"TriangleWhitePressedCollapsed", "NSTriangleWhite-Pressed-Collapsed"},
                      Naming{"TriangleWhiteTurning", "NSTriangleWhite-Turning"}, Naming{"HSBButton", "NSHSBButton"},
                      Naming{"TouchBarSkipAhead15SecondsTemplate", "NSTouchBarSkipAhead15SecondsTemplate"},
                      Naming{"SmallSCurveRightCap_Pressed_Textured", "NSSmallSCurveRightCap_Pressed_Textured"}),
    [](const auto& info) { return std::string(info.param.accessor); });

TEST(SystemImages, AllButThirteenNamesAreTheAccessorAfterNS) {
  int special = 0;
  QSet<QString> accessors, systemNames;
  for (const NS::TableEntry& entry : NS::Table()) {
    const QString systemName = QString::fromLatin1(entry.systemName);
    // HSBButton gives "NSHSBButton" and is not counted; NavEjectButton gives "NSNavEjectButton",
    // which differs from "NSNavEjectButton.normal" and is.
    if (systemName != "NS" + QString::fromLatin1(entry.accessor)) ++special;
    EXPECT_TRUE(systemName.startsWith("NS")) << entry.systemName;
    // Both length limits include the "NS" prefix.
    EXPECT_GE(systemName.size(), 10) << entry.systemName;
    EXPECT_LE(systemName.size(), 41) << entry.systemName;
    // Lower-cased before insertion, so two names differing only in case collapse into one and the
    // set falls short of 391.
    accessors.insert(QString::fromLatin1(entry.accessor).toLower());
    systemNames.insert(systemName.toLower());
  }
  EXPECT_EQ(special, 13);
  EXPECT_EQ(accessors.size(), 391);
  EXPECT_EQ(systemNames.size(), 391);
}

QStringList keysOf(const fw::Dictionary& table) {
  QStringList keys;
  for (int i = 0; i < table.KeyCount(); ++i) keys << table.Key(i).StringValue();
  return keys;
}

TEST(NameTable, HoldsEveryNameOnceWithNoPictures) {
  const fw::Ref<fw::Dictionary> table = NS::toDictionary();
  ASSERT_EQ(table->KeyCount(), 391);
  QSet<QString> folded;
  for (int i = 0; i < table->KeyCount(); ++i) {
    EXPECT_EQ(table->Key(i).Type(), fw::Variant::Types::String);
    EXPECT_TRUE(table->ValueAt(i).IsNil()) << table->Key(i).StringValue().toStdString();
    folded.insert(table->Key(i).StringValue().toLower());
  }
  EXPECT_EQ(folded.size(), 391);
}

TEST(NameTable, EachCallMakesANewTableWithTheSameKeys) {
  // Both tables stay alive through the comparison, so the second cannot reuse the first one's
  // address.
  const fw::Ref<fw::Dictionary> first = NS::toDictionary(), second = NS::toDictionary();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(keysOf(*first), keysOf(*second));
}

TEST(NameTable, KeysComeInTheCataloguesOrder) {
  const QStringList keys = keysOf(*NS::toDictionary());
  EXPECT_EQ(keys.mid(0, 2), (QStringList{"AddBookmarkTemplate", "AudioOutputMuteTemplate"}));
  // Index 13 is the fourteenth entry, the one the failing-lookup test below stops at.
  EXPECT_EQ(keys.at(13), "NavEjectButtonNormal");
  EXPECT_EQ(keys.at(39), "FastForwardTemplate");
  EXPECT_EQ(keys.last(), "WindowZoomH");
}

TEST(NameTable, KeysAreTheSystemNamesWithoutTheirPunctuation) {
  const QStringList keys = keysOf(*NS::toDictionary());
  for (const char* gone :
       {"NavEjectButton", "NavEjectButtonSelected", "NavEjectButtonSmall", "NavEjectButtonSmallSelected"})
    EXPECT_FALSE(keys.contains(gone, Qt::CaseSensitive)) << gone;
  for (const char* kept : {"NavEjectButtonNormal", "NavEjectButtonNormalSelected", "NavEjectButtonSmallNormal",
                           "TriangleWhitePressedCollapsed", "SmallSCurveFill_Active_Textured"})
    EXPECT_TRUE(keys.contains(kept, Qt::CaseSensitive)) << kept;
  // Differ from their accessors in one letter's case only.
  EXPECT_TRUE(keys.contains("NavEjectButtonRollover", Qt::CaseSensitive));
  EXPECT_TRUE(keys.contains("NavEjectButtonSmallRollover", Qt::CaseSensitive));
  EXPECT_FALSE(keys.contains("NavEjectButtonRollOver", Qt::CaseSensitive));

  // The six are the four accessors whose key gains "Normal" and the two spelt "RollOver" where the
  // key has "Rollover".
  int differing = 0;
  for (const NS::TableEntry& entry : NS::Table()) {
    if (qstrcmp(entry.key, entry.accessor) != 0) ++differing;
    // The key is the system name after "NS", each "." or "-" dropped and the letter after it capitalised.
    QString derived;
    bool upper = false;
    // "NSNavEjectButton.small.normalSelected" loses "NS", then each dot raises the next letter,
    // giving "NavEjectButtonSmallNormalSelected". Underscores pass through unchanged.
    for (QChar c : QString::fromLatin1(entry.systemName).mid(2)) {
      if (c == '.' || c == '-') {
        upper = true;
        continue;
      }
      derived += upper ? c.toUpper() : c;
      upper = false;
    }
    EXPECT_EQ(derived, QString::fromLatin1(entry.key)) << entry.accessor;
  }
  EXPECT_EQ(differing, 6);
}

TEST_F(Lookups, TheTableAsksEveryAccessorOnceAt32By32) {
  NS::toDictionary();
  ASSERT_EQ(calls.size(), 391u);
  for (const Call& call : calls) {
    EXPECT_EQ(call.width, 32);
    EXPECT_EQ(call.height, 32);
  }
  EXPECT_EQ(calls.front().name, "NSAddBookmarkTemplate");
}

TEST_F(Lookups, AnAccessorThatRaisesStopsTheTableAndPassesTheError) {
  failOn = "NSNavEjectButton.normal";  // the fourteenth entry
  // Declared outside the try block so it can be checked afterwards; the throw comes before the
  // assignment, so it stays null.
  fw::Ref<fw::Dictionary> table;
  try {
    table = NS::toDictionary();
    // FAIL returns from the test at once, so the checks after the catch run only when the
    // exception was caught.
    FAIL() << "no exception";
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message(), "lookup failed");
  }
  EXPECT_FALSE(table);
  EXPECT_EQ(calls.size(), 14u);  // nothing after the failing entry is asked
}

}  // namespace
