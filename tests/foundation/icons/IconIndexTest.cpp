// The sets' indexes over their texts, as the build made them: every listed
// icon's text is a whole SVG text (an offset or length off by one byte cuts
// one), every name of every store renders, names the index lacks are not
// found by near misses (another letter case, a prefix, a group's key), and a
// set that is not in the program fails by name.

#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaIconSet.h"
#include "foundation/icons/KestovaLineicons.h"
#include "foundation/icons/KestovaMaterialIcons.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using FA = KestovaFontAwesome;
using LI = KestovaLineicons;
using MI = KestovaMaterialIcons;
using KestovaIconSet::Index;

namespace {

// Some packages open their files with an XML declaration or a comment.
bool wholeSvg(const QString& text) {
  const QString t = text.trimmed();
  // Two openings pass, <svg and <?xml. The contains check matters for the second, where the start
  // alone does not show that an svg element follows. A slice that has lost its leading < or its
  // closing > fails.
  return (t.startsWith(QLatin1String("<svg")) || t.startsWith(QLatin1String("<?xml"))) &&
         t.contains(QLatin1String("<svg")) && t.endsWith(QLatin1String("</svg>"));
}

// The order counts: the styles of an entry are compared with this list as a whole, so a missing,
// extra or reordered style fails.
const QStringList kMaterialStyles = {"materialicons", "materialiconsoutlined", "materialiconsround",
                                     "materialiconssharp", "materialiconstwotone"};

struct SetCase {
  const char* set;
  // Keys as the index spells them. They are passed unchanged to Names and Find, and a key the
  // index lacks makes Find throw.
  QStringList groups;
  bool styled;  // icons come in styles (Material)
};

class IndexTexts : public ::testing::TestWithParam<SetCase> {};

TEST_P(IndexTexts, EveryListedIconIsAWholeSvgText) {
  const SetCase& c = GetParam();
  const std::unique_ptr<Index> index = Index::Load(QString::fromLatin1(c.set));
  int icons = 0;
  for (const QString& group : c.groups) {
    // Names comes before Find here, so these look-ups run on a group that was already listed. The
    // next test covers Find on a group not yet listed.
    for (const QString& name : index->Names(group)) {
      ++icons;
      const Index::Entry* entry = index->Find(group, name);
      ASSERT_TRUE(entry) << name.toStdString();
      if (!c.styled) {
        // An unstyled icon has one text, placed by the entry itself. A styled icon has a text for
        // each style, placed by that style's own offset and length, which is why Text is called
        // with the entry here and with the style below.
        ASSERT_TRUE(entry->styles.empty()) << name.toStdString();
        ASSERT_TRUE(wholeSvg(index->Text(*entry))) << group.toStdString() << "/" << name.toStdString();
        continue;
      }
      // The five styles, in order, each with its own 24-pixel SVG text.
      QStringList keys;
      for (const Index::Style& style : entry->styles) {
        keys << style.key;
        ASSERT_TRUE(wholeSvg(index->Text(style))) << name.toStdString() << " " << style.key.toStdString();
      }
      ASSERT_EQ(keys, kMaterialStyles) << name.toStdString();
    }
  }
  // Guards against passing on nothing: if the groups listed no names, the loops above would check
  // nothing and still succeed.
  EXPECT_GT(icons, 500);
}

// A look-up before the group was read reads the icon's line alone: the same
// place and styles as the whole group gives, and nothing for a name the
// group lacks, a name's beginning among them.
TEST_P(IndexTexts, ALookUpBeforeTheGroupIsReadFindsTheSameIcon) {
  const SetCase& c = GetParam();
  // Two indexes of the same set, because listing a group could change how later look-ups in it are
  // answered. whole lists each group first and gives the expected entries; single is asked for
  // icons before its Names is called for that group.
  const std::unique_ptr<Index> whole = Index::Load(QString::fromLatin1(c.set));
  const std::unique_ptr<Index> single = Index::Load(QString::fromLatin1(c.set));
  for (const QString& group : c.groups) {
    const QStringList& names = whole->Names(group);
    ASSERT_FALSE(names.isEmpty());
    // Samples the group instead of taking every name: 100 names give a step of 14 and the places
    // 0, 14, up to 98, eight look-ups. With fewer than 7 names the division gives 0, and the lower
    // bound of 1 keeps the loop moving.
    for (qsizetype i = 0; i < names.size(); i += std::max<qsizetype>(1, names.size() / 7)) {
      const Index::Entry* expected = whole->Find(group, names[i]);
      const Index::Entry* found = single->Find(group, names[i]);
      ASSERT_TRUE(expected && found) << names[i].toStdString();
      EXPECT_EQ(found->offset, expected->offset) << names[i].toStdString();
      EXPECT_EQ(found->length, expected->length) << names[i].toStdString();
      ASSERT_EQ(found->styles.size(), expected->styles.size()) << names[i].toStdString();
      for (size_t k = 0; k < found->styles.size(); ++k) {
        EXPECT_EQ(found->styles[k].key, expected->styles[k].key);
        EXPECT_EQ(found->styles[k].offset, expected->styles[k].offset);
        EXPECT_EQ(found->styles[k].length, expected->styles[k].length);
      }
      // Compares pointers, not contents: a repeated look-up must return the very entry handed out
      // before, not an equal copy.
      EXPECT_EQ(single->Find(group, names[i]), found) << "asked again, the same icon";
      const QString beginning = names[i].chopped(1);
      // The shortened name may itself be an icon, so the expectation is taken from the full list.
      // In a group with both star and stars, chopping stars must find star; in a group without
      // star it must find nothing.
      EXPECT_EQ(single->Find(group, beginning) != nullptr, names.contains(beginning)) << beginning.toStdString();
    }
    EXPECT_EQ(single->Find(group, QStringLiteral("no-such-icon")), nullptr);
    // The look-ups above must leave no trace in the list: the same names in the same order, none
    // doubled and none left out because it was read singly before.
    EXPECT_EQ(single->Names(group), names) << "the group still reads whole afterwards";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, IndexTexts,
    ::testing::Values(SetCase{"fontawesome", {"brands", "regular", "solid"}, false},
                      SetCase{"bootstrap-icons", {QString()}, false},
                      SetCase{"lineicons",
                              {"brand", "business", "communication", "construction", "currency", "design",
                               "direction", "education", "food-and-restaurant", "health-and-medical",
                               "interface-and-sign", "marketing", "media", "nature", "party-and-fest", "personal",
                               "smileys", "spinner", "text-editor", "travel", "weather", "web-and-technology"},
                              false},
                      SetCase{"material-icons",
                              {"action", "alert", "av", "communication", "content", "device", "editor", "file",
                               "hardware", "home", "image", "maps", "navigation", "notification", "places",
                               "social", "toggle"},
                              true}),
    [](const auto& info) {
      std::string name = info.param.set;
      // googletest allows only letters, digits and underscores in a test name, so bootstrap-icons
      // becomes bootstrap_icons.
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

TEST(IndexLoad, ASetNotInTheProgramFailsByName) {
  try {
    Index::Load(QStringLiteral("no-such-set"));
    // FAIL records the failure and returns from the test, so the handler below does not see it. An
    // exception of another type is not caught here and also fails the test.
    FAIL() << "no exception";
  } catch (const fw::IOException& e) {
    EXPECT_EQ(e.Message(), "The icon set no-such-set is not in the program.");
  }
}

TEST(IndexLoad, AnUnknownGroupFailsAsTheSetsLookUp) {
  const std::unique_ptr<Index> index = Index::Load(QStringLiteral("fontawesome"));
  try {
    // An unknown group throws, whereas an unknown name in a known group gives a null entry. The
    // message carries the group's key, not the icon's name.
    index->Find(QStringLiteral("light"), QStringLiteral("heart"));
    FAIL() << "no exception";
  } catch (const fw::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "Key not found: light");
  }
}

// ---------------------------------------------------------------------------
// Every name a store lists, it renders
// ---------------------------------------------------------------------------

struct StoreCase {
  const char* name;
  std::function<int()> renderAll;  // the number of names rendered; fails the test on a Nil picture
};

class EveryName : public ::testing::TestWithParam<StoreCase> {};

// The pictures are checked inside renderAll. The count only makes sure that the store listed names
// at all, since an empty list would render without complaint.
TEST_P(EveryName, Renders) { EXPECT_GT(GetParam().renderAll(), 100); }

int renderEach(const QStringList& names, const std::function<fw::Ref<fw::Picture>(const QString&)>& render) {
  int rendered = 0;
  for (const QString& name : names) {
    const fw::Ref<fw::Picture> picture = render(name);
    // Tests the pointer first, so a null picture fails without being dereferenced. The 6 is the
    // size that the callers below pass to Render and must change along with it.
    EXPECT_TRUE(picture && picture->Width() == 6) << name.toStdString();
    // Counts the name even when its picture failed; the expectation above has already failed the
    // test by then.
    ++rendered;
  }
  return rendered;
}

INSTANTIATE_TEST_SUITE_P(
    Stores, EveryName,
    ::testing::Values(
        StoreCase{"FontAwesome",
                  [] {
                    int n = 0;
                    for (const auto style : {FA::IconTypes::Regular, FA::IconTypes::Solid, FA::IconTypes::Brands})
                      n += renderEach(FA::Names(style),
                                      [style](const QString& name) { return FA::Render(style, name, nullptr, 6, 6); });
                    return n;
                  }},
        StoreCase{"BootstrapIcons",
                  [] {
                    return renderEach(KestovaBootstrapIcons::Names(), [](const QString& name) {
                      return KestovaBootstrapIcons::Render(name, nullptr, 6, 6);
                    });
                  }},
        StoreCase{"Lineicons",
                  [] {
                    int n = 0;
                    // Casts the numbers 0 to 21 to the 22 categories, as many as the lineicons
                    // groups listed above. A category numbered beyond 21 would go unrendered until
                    // this bound is raised.
                    for (int c = 0; c <= 21; ++c) {
                      const auto category = LI::IconTypes(c);
                      n += renderEach(LI::Names(category), [category](const QString& name) {
                        return LI::Render(category, name, nullptr, 6, 6);
                      });
                    }
                    return n;
                  }},
        StoreCase{"MaterialIcons", [] {
                    int n = 0;
                    // 17 categories with 5 types each make 85 rounds. The names depend on the
                    // category alone, so each name is rendered, and counted, five times.
                    for (int c = 0; c <= 16; ++c)
                      for (int t = 0; t <= 4; ++t) {
                        const auto category = MI::IconCategories(c);
                        const auto type = MI::IconTypes(t);
                        n += renderEach(MI::Names(category), [category, type](const QString& name) {
                          return MI::Render(category, type, name, nullptr, 6, 6);
                        });
                      }
                    return n;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Near misses are not in the index
// ---------------------------------------------------------------------------

struct MissCase {
  const char* name;
  std::function<void()> call;
  // The whole message, compared exactly. Its wording differs by store: Font Awesome and Lineicons
  // quote the icon name, while Bootstrap gives the bare key.
  QString message;
};

class NearMiss : public ::testing::TestWithParam<MissCase> {};

TEST_P(NearMiss, IsNotFound) {
  try {
    // Only the exception matters; the calls drop whatever picture Render returns, and returning at
    // all leads to the failure below.
    GetParam().call();
    FAIL() << "no exception";
  } catch (const fw::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// Each name is close to a real one in a single respect: letter case, a missing last letter, a
// trailing blank that must not be trimmed, a group's key, or the wrong category. heart-fill, for
// example, is used with InterfaceAndSign elsewhere in the icon tests, but asking Weather for it
// must not search the other categories.
INSTANTIATE_TEST_SUITE_P(
    Names, NearMiss,
    ::testing::Values(
        MissCase{"FontAwesomeOtherCase", [] { FA::Render(FA::IconTypes::Solid, "Heart", nullptr, 8, 8); },
                 "Icon name 'Heart' does not exist."},
        MissCase{"FontAwesomePrefixOfAName", [] { FA::Render(FA::IconTypes::Solid, "hear", nullptr, 8, 8); },
                 "Icon name 'hear' does not exist."},
        MissCase{"FontAwesomeNameWithABlank", [] { FA::Render(FA::IconTypes::Solid, "heart ", nullptr, 8, 8); },
                 "Icon name 'heart ' does not exist."},
        MissCase{"FontAwesomeAStyleKeyAsName", [] { FA::Render(FA::IconTypes::Solid, "solid", nullptr, 8, 8); },
                 "Icon name 'solid' does not exist."},
        MissCase{"BootstrapEmptyName", [] { KestovaBootstrapIcons::Render("", nullptr, 8, 8); }, "Key not found: "},
        MissCase{"BootstrapOtherCase", [] { KestovaBootstrapIcons::Render("Heart", nullptr, 8, 8); },
                 "Key not found: Heart"},
        MissCase{"LineiconsNameOfAnotherCategory",
                 [] { LI::Render(LI::IconTypes::Weather, "heart-fill", nullptr, 8, 8); },
                 "Icon name 'heart-fill' does not exist."},
        MissCase{"LineiconsCategoryKeyAsName", [] { LI::Render(LI::IconTypes::Brand, "brand", nullptr, 8, 8); },
                 "Icon name 'brand' does not exist."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NearMiss, MaterialAnswersAStyleKeyOrAnotherCaseWithNoPicture) {
  EXPECT_FALSE(MI::HasRepresentation(MI::IconCategories::Action, MI::IconTypes::Default, "materialicons"));
  EXPECT_FALSE(MI::HasRepresentation(MI::IconCategories::Action, MI::IconTypes::Default, "Home"));
  // Material reports an unknown name with a null picture instead of an exception, so its misses
  // cannot go through the table above.
  EXPECT_FALSE(MI::Render(MI::IconCategories::Action, MI::IconTypes::Default, "hom", nullptr, 8, 8));
  // The counter-check: the exact name is found in the same category and type, so the refusals
  // above are due to the names.
  EXPECT_TRUE(MI::HasRepresentation(MI::IconCategories::Action, MI::IconTypes::Default, "home"));
}

}  // namespace
