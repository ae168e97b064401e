// The colour tables: named colours, Bootstrap themes and palettes. Sizes,
// order, a few values per table, and that every call hands out new objects.

#include "foundation/colors/KestovaColors.h"
#include "foundation/colors/KestovaColorsBootstrap.h"
#include "foundation/colors/KestovaColorsPalettes.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

namespace {

using fw::Color;
namespace KC = KestovaColors;

// Checks the named colours, Bootstrap themes and palettes by walking the ordered dictionaries that
// their toDictionary functions return. hexOf and keysOf turn a table into text, so values compare
// as hex strings and order as string lists; as toHex writes eight digits for a colour that is not
// opaque, a six-digit match also proves opacity. Themes are reached through their own function and
// through the collection, and one parameterised suite holds the two against each other. Two tests
// change a returned table and ask again, which would expose a table shared between calls.
QString hexOf(const fw::Ref<fw::Dictionary>& d, const char* key) { return KC::toHex(d->Value(key).ColorValue()); }

// Reads by index, so the list keeps the dictionary's own order, and comparing it checks names,
// count and order in one step.
QStringList keysOf(const fw::Ref<fw::Dictionary>& d) {
  QStringList out;
  for (int i = 0; i < d->KeyCount(); ++i) out << d->Key(i).StringValue();
  return out;
}

// An ASSERT in a helper returns from the helper alone: after an entry that is no colour the rest
// of the table goes unchecked, but the calling test carries on with the failure recorded.
void expectAllOpaqueColors(const fw::Ref<fw::Dictionary>& d) {
  for (int i = 0; i < d->KeyCount(); ++i) {
    ASSERT_EQ(fw::Variant::Types::Color, d->ValueAt(i).Type()) << qPrintable(d->Key(i).StringValue());
    // Alpha is transparency, so 0 means opaque.
    EXPECT_EQ(0, d->ValueAt(i).ColorValue().Alpha()) << qPrintable(d->Key(i).StringValue());
  }
}

// Shared by the 22 themes other than Default5. The order matters, because the list is compared as
// a whole with keysOf.
const QStringList kRoles19 = {"Cyan",    "Danger",    "Dark",    "Gray",  "GrayDark", "Green",   "Indigo",
                              "Info",    "Light",     "Orange",  "Pink",  "Primary",  "Purple",  "Red",
                              "Secondary", "Success", "Teal",    "Warning", "Yellow"};

// ---- Named colours -----------------------------------------------------------

TEST(NamedColors, HoldsThe147NamesInTableOrder) {
  const auto d = KC::Named::toDictionary();
  // ASSERT also keeps first() and last() below from running on an empty list.
  ASSERT_EQ(147, d->KeyCount());
  expectAllOpaqueColors(d);
  const QStringList keys = keysOf(d);
  EXPECT_EQ(QStringLiteral("AliceBlue"), keys.first());
  EXPECT_EQ(QStringLiteral("YellowGreen"), keys.last());
  // Each "Grey" follows its "Gray" directly.
  EXPECT_EQ(keys.indexOf("DarkGray") + 1, keys.indexOf("DarkGrey"));
  // Plain sorting would put DarkGreen before DarkGrey, so re-sorting the table by name breaks this
  // check. The same goes for LightGreen and LightGrey.
  EXPECT_EQ(keys.indexOf("DarkGrey") + 1, keys.indexOf("DarkGreen"));
  EXPECT_EQ(keys.indexOf("Gray") + 1, keys.indexOf("Grey"));
  EXPECT_EQ(keys.indexOf("LightGrey") + 1, keys.indexOf("LightGreen"));
  // Spelled letter for letter.
  EXPECT_TRUE(keys.contains("Darkorange", Qt::CaseSensitive));
  EXPECT_TRUE(keys.contains("MediumAquaMarine", Qt::CaseSensitive));
  EXPECT_TRUE(keys.contains("Cornsilk", Qt::CaseSensitive));
}

TEST(NamedColors, KeepsItsOwnValuesWhereTheyDifferFromCSS) {
  const auto d = KC::Named::toDictionary();
  // CSS has #9370DB for this name and #DB7093 for PaleVioletRed; the table holds D8 in place of DB
  // in both.
  EXPECT_EQ(QStringLiteral("#9370D8"), hexOf(d, "MediumPurple"));
  EXPECT_EQ(QStringLiteral("#D87093"), hexOf(d, "PaleVioletRed"));
  // Opaque black is the zero word because alpha 0 stands for opaque, so a zero word must not be
  // read as "no colour".
  EXPECT_EQ(0u, d->Value("Black").ColorValue().ToWord());
  EXPECT_EQ(QStringLiteral("#FF8C00"), hexOf(d, "Darkorange"));
  EXPECT_EQ(d->Value("Aqua").ColorValue(), d->Value("Cyan").ColorValue());
  EXPECT_EQ(d->Value("Gray").ColorValue(), d->Value("Grey").ColorValue());
}

TEST(NamedColors, MatchesTheCSSKeywordsExceptTheTwoOwnValues) {
  // Qt knows the CSS keywords; it is an independent check of every value.
  const auto d = KC::Named::toDictionary();
  for (int i = 0; i < d->KeyCount(); ++i) {
    const QString name = d->Key(i).StringValue();
    // Both are pinned by literal values in the test above.
    if (name == QLatin1String("MediumPurple") || name == QLatin1String("PaleVioletRed")) continue;
    // CSS keywords are lower case. Lowering the name also means that the table's own capitals, as
    // in Darkorange, are not checked here.
    const QColor css = QColor::fromString(name.toLower());
    // An unknown name gives an invalid QColor whose channels are 0. Without this check it would be
    // compared as if it were black, and the message would mislead.
    ASSERT_TRUE(css.isValid()) << qPrintable(name);
    // Qt counts alpha 255 as opaque and the table counts 0, so FromQColor has to turn the alpha
    // round on the way.
    EXPECT_EQ(Color::FromQColor(css), d->ValueAt(i).ColorValue()) << qPrintable(name);
  }
}

// ---- Bootstrap themes --------------------------------------------------------

TEST(BootstrapThemes, CollectionHas23ThemesDefault5First) {
  const auto all = KC::Bootstrap::toDictionary();
  // Not purely alphabetical: Default5 and Default lead, and the other 21 follow by name.
  const QStringList expected = {"Default5", "Default", "Cerulean", "Cosmo",    "Cyborg",   "Darkly",
                                "Flatly",   "Journal", "Litera",   "Lumen",    "Lux",      "Materia",
                                "Minty",    "Pulse",   "Sandstone", "Simplex", "Sketchy",  "Slate",
                                "Solar",    "Spacelab", "Superhero", "United", "Yeti"};
  EXPECT_EQ(expected, keysOf(all));
}

struct ThemeCase {
  // Serves as test name, as key into the collection and as the switch for Default5, so it has to
  // match the collection's key.
  const char* name;
  std::function<fw::Ref<fw::Dictionary>()> table;
};

class BootstrapThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(BootstrapThemeTest, HasItsRolesInOrderAndMatchesTheCollection) {
  const auto theme = GetParam().table();
  // Wrapped on both sides because == on two const char pointers would compare addresses, not text.
  const bool isDefault5 = QLatin1String(GetParam().name) == QLatin1String("Default5");
  if (isDefault5) {
    EXPECT_EQ(31, theme->KeyCount());
  } else {
    EXPECT_EQ(kRoles19, keysOf(theme));
    // A sample of the names that Default5 has on top of the 19 shared roles.
    for (const char* absent : {"Blue", "White", "Black", "Gray100", "Gray900"}) EXPECT_FALSE(theme->HasKey(absent));
  }
  expectAllOpaqueColors(theme);
  // Relations that hold in every theme.
  EXPECT_EQ(theme->Value("Success").ColorValue(), theme->Value("Green").ColorValue());
  // Indigo, Pink and Teal hold one value across all 23 themes, Default5 included, so changing one
  // of them in a single theme fails here.
  EXPECT_EQ(QStringLiteral("#6610F2"), hexOf(theme, "Indigo"));
  EXPECT_EQ(QStringLiteral("#E83E8C"), hexOf(theme, "Pink"));
  EXPECT_EQ(QStringLiteral("#20C997"), hexOf(theme, "Teal"));

  const auto inCollection = KC::Bootstrap::toDictionary()->Value(GetParam().name).As<fw::Dictionary>();
  // A nil reference must not reach the dereferences below, so the test ends here if the entry does
  // not come back as a dictionary.
  ASSERT_FALSE(inCollection.IsNil());
  // The loop uses one index for both tables, so their sizes have to agree before it starts.
  ASSERT_EQ(theme->KeyCount(), inCollection->KeyCount());
  for (int i = 0; i < theme->KeyCount(); ++i) {
    EXPECT_EQ(theme->Key(i), inCollection->Key(i));
    EXPECT_EQ(theme->ValueAt(i), inCollection->ValueAt(i));
  }
}

// One token gives both the label and the function, so a row cannot pair a name with another
// theme's table.
#define THEME(Name) ThemeCase{#Name, &KC::Bootstrap::Name::toDictionary}
// The lambda at the end names each test after its theme instead of its index. GoogleTest wants
// such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, BootstrapThemeTest,
                         ::testing::Values(THEME(Default5), THEME(Default), THEME(Cerulean), THEME(Cosmo),
                                           THEME(Cyborg), THEME(Darkly), THEME(Flatly), THEME(Journal),
                                           THEME(Litera), THEME(Lumen), THEME(Lux), THEME(Materia), THEME(Minty),
                                           THEME(Pulse), THEME(Sandstone), THEME(Simplex), THEME(Sketchy),
                                           THEME(Slate), THEME(Solar), THEME(Spacelab), THEME(Superhero),
                                           THEME(United), THEME(Yeti)),
                         [](const auto& info) { return std::string(info.param.name); });
#undef THEME

struct ThemeValueCase {
  const char* theme;
  const char* role;
  const char* hex;
};

class BootstrapValueTest : public ::testing::TestWithParam<ThemeValueCase> {};

TEST_P(BootstrapValueTest, HoldsTheExactValue) {
  // Goes through the collection, so a theme stored under another theme's key would show here too.
  const auto theme = KC::Bootstrap::toDictionary()->Value(GetParam().theme).As<fw::Dictionary>();
  EXPECT_EQ(QString::fromLatin1(GetParam().hex), hexOf(theme, GetParam().role))
      << GetParam().theme << " " << GetParam().role;
}

// Do not tidy #333000 into #333333: Sketchy has #555000 for Secondary beside #555555 for Dark, and
// Materia has #222000 beside #222222. The role pairs matter in the same way: Simplex uses #D9831F
// for Danger but #D9230F for Red, so one role cannot be derived from the other.
INSTANTIATE_TEST_SUITE_P(
    Cells, BootstrapValueTest,
    ::testing::Values(
        // The cells that look like typos are the intended values.
        ThemeValueCase{"United", "GrayDark", "#333000"}, ThemeValueCase{"Spacelab", "Dark", "#333000"},
        ThemeValueCase{"Spacelab", "GrayDark", "#333000"}, ThemeValueCase{"Spacelab", "Light", "#EEE000"},
        ThemeValueCase{"Spacelab", "Secondary", "#999000"}, ThemeValueCase{"Sketchy", "Secondary", "#555000"},
        ThemeValueCase{"Sketchy", "Dark", "#555555"}, ThemeValueCase{"Materia", "GrayDark", "#222000"},
        ThemeValueCase{"Materia", "Dark", "#222222"},
        // Where role pairs part ways.
        ThemeValueCase{"Cerulean", "Info", "#033C73"}, ThemeValueCase{"Cerulean", "Cyan", "#2FA4E7"},
        ThemeValueCase{"Simplex", "Danger", "#D9831F"}, ThemeValueCase{"Simplex", "Red", "#D9230F"},
        ThemeValueCase{"Simplex", "Warning", "#9B479F"}, ThemeValueCase{"Sandstone", "Warning", "#F47C3C"},
        ThemeValueCase{"Sandstone", "Yellow", "#FFC107"}, ThemeValueCase{"Cosmo", "Orange", "#F0AD4E"},
        ThemeValueCase{"Cosmo", "Purple", "#613D7C"},
        // A few ordinary cells, first and last of the collection.
        ThemeValueCase{"Default", "Primary", "#007BFF"}, ThemeValueCase{"Default", "Light", "#F8F9FA"},
        ThemeValueCase{"Default5", "Primary", "#0D6EFD"}, ThemeValueCase{"Default5", "Black", "#000000"},
        ThemeValueCase{"Default5", "Gray300", "#DEE2E6"}, ThemeValueCase{"Default5", "White", "#FFFFFF"},
        ThemeValueCase{"Yeti", "Primary", "#008CBA"}, ThemeValueCase{"Yeti", "Yellow", "#E99002"},
        ThemeValueCase{"Pulse", "Dark", "#17141F"}, ThemeValueCase{"Minty", "Secondary", "#F3969A"}));

TEST(BootstrapThemes, Default5RolesAndTheirTwins) {
  const auto d5 = KC::Bootstrap::Default5::toDictionary();
  // In name order by character code: digits come before letters, which is why GrayDark follows
  // Gray900.
  const QStringList expected = {"Black",   "Blue",    "Cyan",     "Danger",  "Dark",    "Gray",   "Gray100",
                                "Gray200", "Gray300", "Gray400",  "Gray500", "Gray600", "Gray700", "Gray800",
                                "Gray900", "GrayDark", "Green",   "Indigo",  "Info",    "Light",  "Orange",
                                "Pink",    "Primary", "Purple",   "Red",     "Secondary", "Success", "Teal",
                                "Warning", "White",   "Yellow"};
  EXPECT_EQ(expected, keysOf(d5));
  // A failure is reported at this line whichever pair caused it, so the two names go into the
  // message.
  auto same = [&](const char* a, const char* b) { EXPECT_EQ(d5->Value(a), d5->Value(b)) << a << " " << b; };
  same("Blue", "Primary");
  same("Gray100", "Light");
  same("Gray600", "Gray");
  // With the line above, this makes Gray, Gray600 and Secondary one colour.
  same("Gray600", "Secondary");
  same("Gray800", "GrayDark");
  same("Gray900", "Dark");
}

TEST(BootstrapThemes, EveryCallHandsOutNewTables) {
  auto first = KC::Bootstrap::toDictionary();
  // Changes an inner table through the collection. If theme tables were kept and reused, Sketchy
  // would come back with 18 roles below.
  first->Value("Sketchy").As<fw::Dictionary>()->Remove("Primary");
  // Does the same to the outer table, which would then come back with 22 themes.
  first->Remove("Yeti");
  auto second = KC::Bootstrap::toDictionary();
  EXPECT_EQ(23, second->KeyCount());
  EXPECT_EQ(19, second->Value("Sketchy").As<fw::Dictionary>()->KeyCount());

  auto minty = KC::Bootstrap::Minty::toDictionary();
  // With a second argument Value writes the entry instead of reading it.
  minty->Value("Primary", Color::RGB(1, 2, 3));
  EXPECT_EQ(QStringLiteral("#78C2AD"), hexOf(KC::Bootstrap::Minty::toDictionary(), "Primary"));
}

// ---- Palettes ----------------------------------------------------------------

TEST(Palettes, SixtyPalettesOfFiveInAscendingNameOrder) {
  const auto d = KC::Palettes::toDictionary();
  ASSERT_EQ(60, d->KeyCount());
  const QStringList keys = keysOf(d);
  EXPECT_EQ(QStringLiteral("AndroidLolipop"), keys.first());
  EXPECT_EQ(QStringLiteral("YouTube"), keys.last());
  QStringList sorted = keys;
  // QString's < compares character codes, so capitals sort before small letters. A new palette has
  // to be placed by that rule.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, keys);
  for (int i = 0; i < d->KeyCount(); ++i) {
    const auto colors = d->ValueAt(i).As<KC::ColorArray>();
    ASSERT_FALSE(colors.IsNil()) << qPrintable(keys[i]);
    // Five colours in each palette is what makes the fixed indexes up to 4 in the next test valid.
    ASSERT_EQ(5u, colors->Colors.size()) << qPrintable(keys[i]);
    for (Color c : colors->Colors) EXPECT_EQ(0, c.Alpha());
  }
}

TEST(Palettes, ValuesInIndexOrder) {
  const auto blue = KC::Palettes::ShadesBlue();
  ASSERT_EQ(5u, blue.size());
  EXPECT_EQ(QStringLiteral("#011F4B"), KC::toHex(blue[0]));
  EXPECT_EQ(QStringLiteral("#B3CDE0"), KC::toHex(blue[4]));
  // Repeated colours stay repeated.
  const auto beige = KC::Palettes::ShadesBeige();
  // Dropping duplicates would shorten the palette and move later colours to other indexes.
  EXPECT_EQ(beige[0], beige[3]);
  const auto white = KC::Palettes::ShadesWhite();
  EXPECT_EQ(white[0], white[4]);
  EXPECT_EQ(QStringLiteral("#000000"), KC::toHex(KC::Palettes::MickeyMouse()[1]));
  EXPECT_EQ(QStringLiteral("#3BD6C6"), KC::toHex(KC::Palettes::ShadesTurqoise()[4]));
  // The collection holds the same colours as the palette's own function.
  const auto inTable = KC::Palettes::toDictionary()->Value("ShadesBlue").As<KC::ColorArray>();
  // Compares the whole lists, so length, order and values all have to agree.
  EXPECT_EQ(blue, inTable->Colors);
}

TEST(Palettes, EveryCallHandsOutNewArrays) {
  auto a = KC::Palettes::toDictionary();
  // Writes into the array held by the first collection; a shared array would show #010101 in the
  // second.
  a->Value("Beach").As<KC::ColorArray>()->Colors[0] = Color::RGB(1, 1, 1);
  auto b = KC::Palettes::toDictionary();
  EXPECT_EQ(QStringLiteral("#96CEB4"), KC::toHex(b->Value("Beach").As<KC::ColorArray>()->Colors[0]));
  // Both collections are still alive here, so two separate arrays cannot happen to have the same
  // address.
  EXPECT_NE(a->Value("Beach").As<KC::ColorArray>().get(), b->Value("Beach").As<KC::ColorArray>().get());
}

}  // namespace
