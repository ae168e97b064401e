// The four icon stores over the sets generated from the pinned packages:
// counts per group, rendering (size, colour in the middle, clear corners),
// the exact error texts, the size rules, Material's styles and fallback, and
// the Bootstrap Icons iteration.

#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/icons/KestovaLineicons.h"
#include "foundation/icons/KestovaMaterialIcons.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/values/JSONItem.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using FA = KestovaFontAwesome;
using LI = KestovaLineicons;
using MI = KestovaMaterialIcons;

// Reaches the Material store's style fallback, which no icon of the pinned
// package needs (every icon there has all five styles). The icon is written
// as the package's layout reads: style -> {"24px": SVG text}.
struct KestovaMaterialIconsTestAccess {
  // Wraps the JSON item in a look-up from style name to SVG text and hands it to MI::getIcon, so
  // the tests run the store's own fallback on hand-written data. The look-up captures the caller's
  // item by reference, so it is only good for the length of this call.
  static QString getIcon(const fw::Ref<fw::JSONItem>& icon, MI::IconTypes type) {
    return MI::getIcon(
        [&icon](const QString& style) -> std::optional<QString> {
          // An absent style and a style without a "24px" text both give nullopt, which tells the
          // fallback to go on to the next style.
          if (!icon->HasKey(style)) return std::nullopt;
          const fw::Ref<fw::JSONItem> sizes = icon->Child(style);
          if (!sizes->HasKey(QStringLiteral("24px"))) return std::nullopt;
          // A "24px" entry counts as present even when its text is empty, because the optional
          // then holds an empty string and is not nullopt.
          return sizes->Value(QStringLiteral("24px")).StringValue();
        },
        type);
  }
};

namespace {

fw::Ref<fw::ColorGroup> red() { return fw::New<fw::ColorGroup>(fw::Color::RGB(255, 0, 0)); }

// ---------------------------------------------------------------------------
// Counts of the pinned sets
// ---------------------------------------------------------------------------

struct CountCase {
  // Becomes the last part of the generated test's name, so it must be unique within its suite and
  // hold only letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // A function and not a ready list, so the set is read while the test runs and an exception from
  // the store is reported against that case.
  std::function<QStringList()> names;
  int expected;
};

// The plain tests named SetCounts further down do not use this fixture. GoogleTest keeps them
// apart, because the parameterised ones run under the prefix "Pinned/".
class SetCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(SetCounts, MatchThePinnedPackage) {
  // Kept in a variable because the begin and end iterators used below must come from one and the
  // same list.
  const QStringList names = GetParam().names();
  EXPECT_EQ(names.size(), GetParam().expected);
  // Every name once: a generator that merged two folders would repeat some.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

// The enumerator's name serves twice, as code and as text: LI_CASE(Brand, 212) asks for
// LI::IconTypes::Brand and is named "LineiconsBrand". The lambda therefore needs no capture.
#define LI_CASE(member, n) CountCase{"Lineicons" #member, [] { return LI::Names(LI::IconTypes::member); }, n}
#define MI_CASE(member, n) CountCase{"Material" #member, [] { return MI::Names(MI::IconCategories::member); }, n}

// The 22 Lineicons rows add up to 597 and the 17 Material rows to 2191, the totals given beside
// them. When a package is updated, its rows and its total have to change together, and so does the
// 2191 in the test of the five styles.
INSTANTIATE_TEST_SUITE_P(
    Pinned, SetCounts,
    ::testing::Values(
        // @fortawesome/fontawesome-free 6.5.2
        CountCase{"FontAwesomeRegular", [] { return FA::Names(FA::IconTypes::Regular); }, 163},
        CountCase{"FontAwesomeSolid", [] { return FA::Names(FA::IconTypes::Solid); }, 1392},
        CountCase{"FontAwesomeBrands", [] { return FA::Names(FA::IconTypes::Brands); }, 490},
        // bootstrap-icons 1.11.3
        CountCase{"BootstrapIcons", [] { return KestovaBootstrapIcons::Names(); }, 2050},
        // lineicons 1.0.3 (597 icons)
        LI_CASE(Brand, 212), LI_CASE(Business, 26), LI_CASE(Communication, 28), LI_CASE(Construction, 13),
        LI_CASE(Currency, 14), LI_CASE(Design, 15), LI_CASE(Direction, 38), LI_CASE(Education, 15),
        LI_CASE(FoodAndRestaurant, 9), LI_CASE(HealthAndMedical, 15), LI_CASE(InterfaceAndSign, 43),
        LI_CASE(Marketing, 6), LI_CASE(Media, 15), LI_CASE(Nature, 9), LI_CASE(PartyAndFest, 7),
        LI_CASE(Personal, 7), LI_CASE(Smileys, 8), LI_CASE(Spinner, 4), LI_CASE(TextEditor, 23),
        LI_CASE(Travel, 3), LI_CASE(Weather, 8), LI_CASE(WebAndTechnology, 79),
        // @material-icons/svg 1.0.33 (2191 icons; categories from its data.json)
        MI_CASE(Action, 489), MI_CASE(Alert, 7), MI_CASE(AV, 126), MI_CASE(Communication, 99),
        MI_CASE(Content, 83), MI_CASE(Device, 220), MI_CASE(Editor, 134), MI_CASE(File, 44),
        MI_CASE(Hardware, 78), MI_CASE(Home, 27), MI_CASE(Image, 246), MI_CASE(Maps, 210),
        MI_CASE(Navigation, 57), MI_CASE(Notification, 70), MI_CASE(Places, 83), MI_CASE(Social, 205),
        MI_CASE(Toggle, 13)),
    [](const auto& info) { return std::string(info.param.name); });

// Holds in one direction only: there are 163 regular names against 1392 solid ones, and
// "house-chimney", used in the error cases, is solid without being regular.
TEST(SetCounts, EveryRegularFontAwesomeIconIsAlsoSolid) {
  const QStringList solid = FA::Names(FA::IconTypes::Solid);
  const QSet<QString> solidSet(solid.begin(), solid.end());
  for (const QString& name : FA::Names(FA::IconTypes::Regular)) EXPECT_TRUE(solidSet.contains(name)) << name.toStdString();
}

TEST(SetCounts, EveryMaterialIconOfThePackageHasAllFiveStyles) {
  int icons = 0;
  // Categories and styles are made from plain numbers, 0 to 16 and 0 to 4. A category or style
  // added to the enums is not visited until these bounds are raised.
  for (int c = 0; c <= 16; ++c) {
    const auto category = MI::IconCategories(c);
    for (const QString& name : MI::Names(category)) {
      ++icons;
      // ASSERT leaves the test at the first missing style, so a broken set gives one message and
      // not up to 10955 (2191 icons times 5 styles).
      for (int t = 0; t <= 4; ++t)
        ASSERT_TRUE(MI::HasRepresentation(category, MI::IconTypes(t), name)) << name.toStdString() << " " << t;
    }
  }
  EXPECT_EQ(icons, 2191);  // each icon in exactly one category
}

// ---------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------

struct RenderCase {
  const char* name;
  // Takes the colour as its only argument so that one case serves both tests: a colour group for
  // the tinted render, null for the untinted one.
  std::function<fw::Ref<fw::Picture>(const fw::Ref<fw::ColorGroup>&)> render;
};

// Both tests below run for each case. A new icon must therefore cover the pixel (16, 16)
// completely and leave the corners empty, or it fails for its shape and not for a fault in
// rendering.
class KnownIcon : public ::testing::TestWithParam<RenderCase> {};

// Icons filled in their middle with clear corners: a tinted render must be
// the colour at (16, 16) and transparent at the four corner pixels.
TEST_P(KnownIcon, TintedRenderIsColouredInTheMiddleAndClearInTheCorners) {
  const fw::Ref<fw::Picture> picture = GetParam().render(red());
  ASSERT_TRUE(picture);
  // The size is asserted before any pixel is read, since QImage::pixel gives no defined result for
  // a position outside the image, and (31, 31) is only inside when both sides reach 32.
  ASSERT_EQ(picture->Width(), 32);
  ASSERT_EQ(picture->Height(), 32);
  const QImage image = picture->ToQImage();
  const QRgb middle = image.pixel(16, 16);
  // Exact values are possible because the pixel lies well inside the shape. On an outline,
  // antialiasing would give a partial alpha.
  EXPECT_EQ(qAlpha(middle), 255);
  EXPECT_EQ(qRed(middle), 255);
  EXPECT_EQ(qGreen(middle), 0);
  EXPECT_EQ(qBlue(middle), 0);
  // Only alpha is compared here, because the colour channels of a fully clear pixel show nothing.
  for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
    EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

// Without a colour the icon keeps the renderer's black.
TEST_P(KnownIcon, UntintedRenderIsBlackInTheMiddle) {
  const fw::Ref<fw::Picture> picture = GetParam().render(nullptr);
  ASSERT_TRUE(picture);
  const QRgb middle = picture->ToQImage().pixel(16, 16);
  EXPECT_EQ(qAlpha(middle), 255);
  // The three channels are summed to allow a near-black: 9, 9 and 9 give 27 and pass, while 10, 10
  // and 10 give 30 and fail.
  EXPECT_LT(qRed(middle) + qGreen(middle) + qBlue(middle), 30);
}

// Each lambda fixes the icon and the size of 32 by 32 and passes on only the colour. The pixel
// positions in the tests depend on that size.
INSTANTIATE_TEST_SUITE_P(
    Sets, KnownIcon,
    ::testing::Values(
        RenderCase{"FontAwesomeSquare",
                   [](const auto& c) { return FA::Render(FA::IconTypes::Solid, "square", c, 32, 32); }},
        RenderCase{"BootstrapCircleFill",
                   [](const auto& c) { return KestovaBootstrapIcons::Render("circle-fill", c, 32, 32); }},
        RenderCase{"LineiconsHeartFill",
                   [](const auto& c) { return LI::Render(LI::IconTypes::InterfaceAndSign, "heart-fill", c, 32, 32); }},
        RenderCase{"MaterialCircle", [](const auto& c) {
                     return MI::Render(MI::IconCategories::Image, MI::IconTypes::Default, "circle", c, 32, 32);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontAwesomeRender, PrefixIsOptionalInAnyCase) {
  // The render without a prefix is the reference. QImage's comparison looks at the contents, so
  // equal images mean that the prefixed names led to the same icon.
  const QImage plain = FA::Render(FA::IconTypes::Solid, "heart", nullptr, 24, 24)->ToQImage();
  EXPECT_EQ(FA::Render(FA::IconTypes::Solid, "fa-heart", nullptr, 24, 24)->ToQImage(), plain);
  EXPECT_EQ(FA::Render(FA::IconTypes::Solid, "FA-heart", nullptr, 24, 24)->ToQImage(), plain);
}

// Half a pixel is above zero, so it passes the check that raises "Invalid icon dimensions
// supplied", but cut to whole pixels it is 0. Callers thus meet three outcomes: an exception for
// 0, null for 0.5 and a picture from 1 upwards.
TEST(FontAwesomeRender, SizeBelowOnePixelGivesNoPicture) {
  EXPECT_FALSE(FA::Render(FA::IconTypes::Solid, "heart", red(), 0.5, 32));
}

TEST(FontAwesomeRender, SizesAreCutToWholePixels) {
  // The two fractions rule out other ways of rounding: 23.9 would become 24 if rounded to the
  // nearest, and 16.2 would become 17 if rounded up.
  const auto picture = FA::Render(FA::IconTypes::Solid, "heart", nullptr, 23.9, 16.2);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 23);
  EXPECT_EQ(picture->Height(), 16);
}

// Each side is replaced on its own, so 0 by 32 becomes 512 by 32 and the proportions are not kept.
// Font Awesome differs: there a zero or negative side raises an exception.
TEST(StoreSizes, BootstrapAndLineiconsReplaceANonPositiveSideBy512) {
  auto b = KestovaBootstrapIcons::Render("heart", nullptr, 0, 32);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Width(), 512);
  EXPECT_EQ(b->Height(), 32);
  auto l = LI::Render(LI::IconTypes::Brand, "google meet", nullptr, 0, 32);  // the name with a space
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Width(), 512);
  EXPECT_EQ(l->Height(), 32);
  // Material follows the same rule. Zero and a negative number are tried together, and both sides
  // become 512.
  auto m = MI::Render(MI::IconCategories::Image, MI::IconTypes::Default, "circle", nullptr, 0, -5);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Width(), 512);
  EXPECT_EQ(m->Height(), 512);
}

// ---------------------------------------------------------------------------
// Errors
// ---------------------------------------------------------------------------

enum class Kind { Runtime, KeyNotFound };

struct ErrorCase {
  const char* name;
  // Any picture the call returns is dropped, as only the exception counts.
  std::function<void()> call;
  Kind kind;
  QString message;  // empty: only the kind is checked
};

class StoreErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(StoreErrors, RaiseTheExactText) {
  const ErrorCase& c = GetParam();
  try {
    c.call();
    // Reached only when the call returned normally. FAIL records the failure and returns from the
    // test, so by default it does not pass through the handlers below.
    FAIL() << "no exception";
  } catch (const fw::KeyNotFoundException& e) {
    // Handlers are tried in order, so this one has to stay ahead of the RuntimeException handler
    // for any exception that both would accept. The kind is checked as well, since landing in a
    // handler does not show that the case expected it.
    EXPECT_EQ(c.kind, Kind::KeyNotFound);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(e.Message(), c.message);
    }
  } catch (const fw::RuntimeException& e) {
    // The type name is printed because this handler can also receive types derived from
    // RuntimeException, and the kind alone would not tell which one came.
    EXPECT_EQ(c.kind, Kind::Runtime) << e.TypeName();
    if (!c.message.isEmpty()) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// The size texts quote the numbers as they were passed, before any cutting to pixels: 24.5 and -2
// read "24.5x-2". Names are quoted after the prefix is dropped, so "fa-fa-heart" is reported as
// "fa-heart".
INSTANTIATE_TEST_SUITE_P(
    Texts, StoreErrors,
    ::testing::Values(
        ErrorCase{"FontAwesomeEmptyName", [] { FA::Render(FA::IconTypes::Solid, "", nullptr, 32, 32); },
                  Kind::Runtime, "Empty icon name supplied."},
        // The name is checked before the size.
        ErrorCase{"FontAwesomeEmptyNameAndZeroWidth", [] { FA::Render(FA::IconTypes::Solid, "", nullptr, 0, 32); },
                  Kind::Runtime, "Empty icon name supplied."},
        ErrorCase{"FontAwesomeZeroWidth", [] { FA::Render(FA::IconTypes::Solid, "heart", nullptr, 0, 32); },
                  Kind::Runtime, "Invalid icon dimensions supplied: 0x32"},
        ErrorCase{"FontAwesomeNegativeHeight",
                  [] { FA::Render(FA::IconTypes::Solid, "heart", nullptr, 24.5, -2); }, Kind::Runtime,
                  "Invalid icon dimensions supplied: 24.5x-2"},
        ErrorCase{"FontAwesomeUnknownName", [] { FA::Render(FA::IconTypes::Solid, "no-such-icon", nullptr, 32, 32); },
                  Kind::KeyNotFound, "Icon name 'no-such-icon' does not exist."},
        // "fa-" alone strips to the empty name, which is then not found.
        ErrorCase{"FontAwesomePrefixOnly", [] { FA::Render(FA::IconTypes::Solid, "fa-", nullptr, 32, 32); },
                  Kind::KeyNotFound, "Icon name '' does not exist."},
        // Only one prefix is dropped.
        ErrorCase{"FontAwesomeDoublePrefix", [] { FA::Render(FA::IconTypes::Solid, "fa-fa-heart", nullptr, 32, 32); },
                  Kind::KeyNotFound, "Icon name 'fa-heart' does not exist."},
        // "house-chimney" is solid only.
        ErrorCase{"FontAwesomeSolidOnlyUnderRegular",
                  [] { FA::Render(FA::IconTypes::Regular, "house-chimney", nullptr, 32, 32); }, Kind::KeyNotFound,
                  "Icon name 'house-chimney' does not exist."},
        ErrorCase{"FontAwesomeStyleOutOfRange", [] { FA::Names(FA::IconTypes(7)); }, Kind::KeyNotFound, ""},
        ErrorCase{"LineiconsUnknownName", [] { LI::Render(LI::IconTypes::Brand, "no-such-icon", nullptr, 32, 32); },
                  Kind::KeyNotFound, "Icon name 'no-such-icon' does not exist."},
        ErrorCase{"LineiconsCategoryOutOfRange", [] { LI::Names(LI::IconTypes(22)); }, Kind::KeyNotFound, ""},
        // Bootstrap Icons has no check of its own: the set's look-up fails.
        ErrorCase{"BootstrapUnknownName", [] { KestovaBootstrapIcons::Render("no-such-icon", nullptr, 32, 32); },
                  Kind::KeyNotFound, ""},
        ErrorCase{"MaterialCategoryOutOfRange", [] { MI::Names(MI::IconCategories(17)); }, Kind::KeyNotFound, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the error case under Regular: the same name works here, so the failure there
// comes from the style and not from a misspelt name.
TEST(FontAwesomeRender, SolidOnlyIconRendersUnderSolid) {
  EXPECT_TRUE(FA::Render(FA::IconTypes::Solid, "house-chimney", nullptr, 16, 16));
}

// ---------------------------------------------------------------------------
// Material styles
// ---------------------------------------------------------------------------

TEST(MaterialStyles, MissingIconOrStyleGivesNoPictureAndNoError) {
  // Unlike the other three stores, which raise KeyNotFoundException for an unknown name, Material
  // answers with false or a null picture, so its callers must test the result.
  EXPECT_FALSE(MI::HasRepresentation(MI::IconCategories::Action, MI::IconTypes::Default, "no_such_icon"));
  EXPECT_FALSE(MI::Render(MI::IconCategories::Action, MI::IconTypes::Default, "no_such_icon", red(), 24, 24));
  // "circle" lives in Image, not in Action.
  EXPECT_FALSE(MI::Render(MI::IconCategories::Action, MI::IconTypes::Default, "circle", red(), 24, 24));
  // "circle" has all five styles, so the fallback by itself would find it a text even for style 9.
  // The null picture shows that Render turns an unknown style down before that.
  EXPECT_FALSE(MI::HasRepresentation(MI::IconCategories::Image, MI::IconTypes(9), "circle"));
  EXPECT_FALSE(MI::Render(MI::IconCategories::Image, MI::IconTypes(9), "circle", red(), 24, 24));
}

TEST(MaterialStyles, EachStyleDrawsItsOwnText) {
  // The two-tone "home" fills its inside with a light layer; the plain one does not.
  const auto plain = MI::Render(MI::IconCategories::Action, MI::IconTypes::Default, "home", nullptr, 48, 48);
  const auto twoTone = MI::Render(MI::IconCategories::Action, MI::IconTypes::TwoTone, "home", nullptr, 48, 48);
  ASSERT_TRUE(plain && twoTone);
  // Were the two-tone request answered with the Default text, both images would be equal. The test
  // asks only for a difference, not for particular pixels.
  EXPECT_NE(plain->ToQImage(), twoTone->ToQImage());
}

fw::Ref<fw::JSONItem> icon(const char* json) { return fw::New<fw::JSONItem>(QString::fromUtf8(json)); }

TEST(MaterialStyles, FallbackGoesToTheNearestLowerStyleWithA24PixelText) {
  using Access = KestovaMaterialIconsTestAccess;
  // Sharp missing, Round without "24px", Outlined missing: Default answers.
  const auto a = icon(R"({"materialicons":{"24px":"D"},"materialiconsround":{"20px":"r"},)"
                      R"("materialiconstwotone":{"24px":"T"}})");
  // Traced downwards: Sharp has no entry, Round has only "20px", Outlined has no entry, and
  // "materialicons" has a "24px" text, so the answer is "D".
  EXPECT_EQ(Access::getIcon(a, MI::IconTypes::Sharp), "D");
  EXPECT_EQ(Access::getIcon(a, MI::IconTypes::Round), "D");
  EXPECT_EQ(Access::getIcon(a, MI::IconTypes::TwoTone), "T");
  // Higher styles are never tried.
  const auto b = icon(R"({"materialiconstwotone":{"24px":"T"}})");
  // Default is the lowest style, so nothing is left to try after it. Running out of styles gives
  // an empty string, not an exception.
  EXPECT_EQ(Access::getIcon(b, MI::IconTypes::Default), "");
  EXPECT_EQ(Access::getIcon(b, MI::IconTypes::Sharp), "");
  EXPECT_EQ(Access::getIcon(b, MI::IconTypes(9)), "T");  // out of range starts above TwoTone
}

// ---------------------------------------------------------------------------
// Bootstrap Icons iteration
// ---------------------------------------------------------------------------

TEST(BootstrapIteration, WalksEveryNameThenStartsAgain) {
  // The position belongs to the object that this reference names, not to a separate iterator.
  // Value() raises until the first MoveNext() has put it on a name.
  KestovaBootstrapIcons& store = KestovaBootstrapIcons::Instance().Iterator();
  EXPECT_THROW(store.Value(), fw::OutOfBoundsException);
  int count = 0;
  QString first;
  // The MoveNext() that returns false also puts the position back before the first name, which is
  // why the walk can begin again without a reset.
  while (store.MoveNext()) {
    if (count == 0) first = store.Value().StringValue();
    ++count;
  }
  EXPECT_EQ(count, 2050);
  EXPECT_THROW(store.Value(), fw::OutOfBoundsException);  // back before the first
  // A loop left early keeps its place for the next loop.
  ASSERT_TRUE(store.MoveNext());
  EXPECT_EQ(store.Value().StringValue(), first);
  ASSERT_TRUE(store.MoveNext());
  const QString second = store.Value().StringValue();
  EXPECT_NE(second, first);
  // Index 1 is the second name, so the iteration follows the same order as Names().
  EXPECT_EQ(KestovaBootstrapIcons::Names().at(1), second);
  // Runs the walk to its end so that the position is before the first name again. Left on the
  // second name, the store would fail the opening check if this test were repeated in the same
  // process.
  while (store.MoveNext()) {
  }
}

}  // namespace
