// System-aware roles and the appearance question, the Material roles, and the
// macOS and Windows accessors. The desktop's appearance is driven through the
// application palette, as the framework reads it.

#include "foundation/colors/KestovaColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace {

using fw::Color;
namespace KC = KestovaColors;
namespace SA = KestovaColors::SystemAware;

// Checks colours that depend on the desktop's appearance by setting the application palette and
// then asking the colour functions. The Appearance fixture saves the palette before a test and
// restores it afterwards; in between, useLight and useDark replace it. Colours have to be asked
// for after the switch, since a role is worked out at each call and a dictionary keeps the values
// of its moment. The platform accessors are tested without the fixture, as their answers are
// constant. A six-digit result from hex also proves opacity, because toHex adds a fourth pair
// otherwise.
QString hex(Color c) { return KC::toHex(c); }

// The palette is shared by the whole process. TearDown also runs after a failed ASSERT, so a test
// may leave its own palette set without disturbing the next one.
class Appearance : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = QApplication::palette(); }
  void TearDown() override { QApplication::setPalette(saved_); }

  // Starts from a fresh QPalette, so no colour set by an earlier useLight or useDark call is left
  // over. setColor without a group covers active, inactive and disabled alike. Tests of desktop
  // roles pass their own highlight, so that a match cannot come from a fixed colour.
  static void useLight(QColor highlight = QColor(0x30, 0x8C, 0xC6)) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    p.setColor(QPalette::Highlight, highlight);
    QApplication::setPalette(p);
  }
  // Window and text change sides together compared with useLight, with text 240 on window 53, so
  // the palette is dark by its background as well as by its text.
  static void useDark(QColor highlight = QColor(0x2A, 0x82, 0xDA)) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Highlight, highlight);
    QApplication::setPalette(p);
  }

 private:
  QPalette saved_;
};

// ---- The appearance question -----------------------------------------------

TEST_F(Appearance, IsDarkModeFollowsTheDesktopUnlessForcedLight) {
  useLight();
  EXPECT_FALSE(SA::IsDarkMode(false));
  EXPECT_FALSE(SA::IsDarkMode(true));
  useDark();
  EXPECT_TRUE(SA::IsDarkMode(false));
  // The flag works in one direction only: it turns the answer for a dark desktop to light and, as
  // checked above, leaves a light one as it is.
  EXPECT_FALSE(SA::IsDarkMode(true));
}

// ---- Roles -----------------------------------------------------------------

TEST_F(Appearance, FixedRolesStayTheSameInTheDark) {
  for (bool dark : {false, true}) {
    // Both rounds compare with the same literals, so moving a role over to the palette means
    // taking its line out of this loop.
    dark ? useDark() : useLight();
    EXPECT_EQ(QStringLiteral("#808080"), hex(SA::BackgroundControlDisabled()));
    EXPECT_EQ(QStringLiteral("#D3D3D3"), hex(SA::BackgroundScrollbar()));
    EXPECT_EQ(QStringLiteral("#808080"), hex(SA::BevelDark()));
    EXPECT_EQ(QStringLiteral("#ECECEC"), hex(SA::BevelLight()));
    EXPECT_EQ(QStringLiteral("#C0C0C0"), hex(SA::BorderWindow()));
    EXPECT_EQ(QStringLiteral("#ADD8E6"), hex(SA::FocusRing()));
    EXPECT_EQ(QStringLiteral("#ADD8E6"), hex(SA::Highlight()));
    EXPECT_EQ(QStringLiteral("#DC3545"), hex(SA::ProcessError()));
    EXPECT_EQ(QStringLiteral("#28A745"), hex(SA::ProcessSuccess()));
    EXPECT_EQ(QStringLiteral("#FFC107"), hex(SA::ProcessWarning()));
    EXPECT_EQ(QStringLiteral("#808080"), hex(SA::Separator()));
  }
}

TEST_F(Appearance, DesktopRolesFollowThePaletteAtEachCall) {
  // Three different channels, so red and blue swapped on the way from the palette would show.
  useLight(QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(QStringLiteral("#112233"), hex(SA::Accent()));
  EXPECT_EQ(QStringLiteral("#ADD8E6"), hex(SA::Highlight()));  // fixed, not the desktop's
  EXPECT_EQ(QStringLiteral("#EFEFEF"), hex(SA::BackgroundWindow()));
  EXPECT_EQ(QStringLiteral("#000000"), hex(SA::TextControl()));

  useDark(QColor(0x44, 0x55, 0x66));
  // The names become function pointers and are called inside the loop, after useDark, so they see
  // the new palette. The list needs one signature throughout; a role that gained a parameter would
  // no longer compile here.
  for (auto role : {SA::Accent, SA::BackgroundMenuItemSelected, SA::BackgroundTextHighlight, SA::TextLink,
                    SA::TextLinkHover})
    EXPECT_EQ(QStringLiteral("#445566"), hex(role()));
  for (auto role : {SA::BackgroundControl, SA::BackgroundControlSelected, SA::BackgroundMenu, SA::BackgroundWindow})
    EXPECT_EQ(QStringLiteral("#353535"), hex(role()));
  for (auto role : {SA::TextControl, SA::TextHighlight, SA::TextMenuItem, SA::TextMenuItemSelected, SA::TextWindow,
                    SA::TextWindowTitle})
    EXPECT_EQ(QStringLiteral("#F0F0F0"), hex(role()));
}

TEST_F(Appearance, DisabledAndPlaceholderTextAreTheTextColourLightened) {
  useLight();  // black text: HSV value 0
  for (Color c : {SA::TextControlDisabled(), SA::TextPlaceholder()}) {
    // Lightening adds 10 points of HSV value: 0 becomes 0.1, which is 25.5 as a channel. Stored as
    // 25 or 26 that reads back as 0.098 or 0.102, hence the tolerance of 0.005.
    EXPECT_NEAR(0.1, c.Value(), 0.005);
    // The paler text comes from a changed value, not from transparency.
    EXPECT_EQ(0, c.Alpha());
  }
  EXPECT_EQ(QStringLiteral("#000000"), hex(SA::TextControl()));
}

TEST_F(Appearance, DictionaryHoldsThe28RolesInOrder) {
  useDark();
  const auto d = SA::toDictionary();
  const QStringList expected = {
      "Accent",          "BackgroundControl",   "BackgroundControlDisabled", "BackgroundControlSelected",
      "BackgroundMenu",  "BackgroundMenuItemSelected", "BackgroundScrollBar", "BackgroundTextHighlight",
      "BackgroundWindow", "BevelDark",          "BevelLight",                "BorderWindow",
      "FocusRing",       "Highlight",           "ProcessError",              "ProcessSuccess",
      "ProcessWarning",  "Separator",           "TextControl",               "TextControlDisabled",
      "TextHighlight",   "TextLink",            "TextLinkHover",             "TextMenuItem",
      "TextMenuItemSelected", "TextPlaceholder", "TextWindow",               "TextWindowTitle"};
  QStringList keys;
  for (int i = 0; i < d->KeyCount(); ++i) {
    keys << d->Key(i).StringValue();
    EXPECT_EQ(fw::Variant::Types::Color, d->ValueAt(i).Type());
  }
  // Letter for letter: the scroll bar's key has a capital B.
  EXPECT_EQ(expected.join(','), keys.join(','));
  // IsDarkMode answers with a bool, not a colour, and stays out of the table.
  EXPECT_FALSE(d->HasKey("IsDarkMode"));
  // The palette has not changed since toDictionary ran, so asking the role directly has to give
  // the stored value.
  EXPECT_EQ(SA::Accent(), d->Value("Accent").ColorValue());
  // The function is spelled with a small b and the key with a capital one, so neither name can be
  // derived from the other.
  EXPECT_EQ(SA::BackgroundScrollbar(), d->Value("BackgroundScrollBar").ColorValue());
  EXPECT_EQ(SA::TextPlaceholder(), d->Value("TextPlaceholder").ColorValue());

  // Each call is a snapshot of its moment and a new object.
  d->RemoveAll();
  useLight(QColor(0x12, 0x34, 0x56));
  // If toDictionary handed out one kept object, RemoveAll would have emptied it and the count
  // would be 0. If it kept the values, Accent would still be #2A82DA from useDark.
  const auto later = SA::toDictionary();
  EXPECT_EQ(28, later->KeyCount());
  EXPECT_EQ(QStringLiteral("#123456"), hex(later->Value("Accent").ColorValue()));
}

// ---- Material roles ----------------------------------------------------------

TEST_F(Appearance, MaterialRolesPickTheirLightOrDarkValue) {
  struct Row {
    const char* key;
    // A function pointer, so the role is worked out inside the loop after the palette switch, not
    // when the rows are built.
    Color (*get)();
    const char* light;
    const char* dark;
  };
  // Rows stand in the dictionary's key order, since the loop compares by index; a new role has to
  // go in at the same place in both. OnSecondary, PrimaryVibrant and Secondary have one value for
  // both appearances, and in the dark SecondaryVibrant equals Secondary.
  const Row rows[] = {
      {"Background", KC::Material::Background, "#FFFFFF", "#121212"},
      {"Error", KC::Material::Error, "#B00020", "#CF6679"},
      {"OnBackground", KC::Material::OnBackground, "#000000", "#FFFFFF"},
      {"OnError", KC::Material::OnError, "#FFFFFF", "#000000"},
      {"OnPrimary", KC::Material::OnPrimary, "#FFFFFF", "#000000"},
      {"OnSecondary", KC::Material::OnSecondary, "#000000", "#000000"},
      {"OnSurface", KC::Material::OnSurface, "#000000", "#FFFFFF"},
      {"Primary", KC::Material::Primary, "#6200EE", "#BB86FC"},
      {"PrimaryVibrant", KC::Material::PrimaryVibrant, "#3700B3", "#3700B3"},
      {"Secondary", KC::Material::Secondary, "#03DAC6", "#03DAC6"},
      {"SecondaryVibrant", KC::Material::SecondaryVibrant, "#018786", "#03DAC6"},
      {"Surface", KC::Material::Surface, "#FFFFFF", "#121212"},
  };
  for (bool dark : {false, true}) {
    dark ? useDark() : useLight();
    // Built again in each round, because the table keeps the colours of the moment it is made.
    const auto d = KC::Material::toDictionary();
    // ASSERT keeps the fixed count of 12 below within the bounds of the dictionary.
    ASSERT_EQ(12, d->KeyCount());
    for (int i = 0; i < 12; ++i) {
      const Row& r = rows[i];
      EXPECT_EQ(QString::fromLatin1(dark ? r.dark : r.light), hex(r.get())) << r.key << (dark ? " dark" : " light");
      EXPECT_EQ(QString::fromLatin1(r.key), d->Key(i).StringValue());
      EXPECT_EQ(r.get(), d->ValueAt(i).ColorValue()) << r.key;
    }
  }
}

// ---- macOS and Windows accessors ---------------------------------------------

TEST(PlatformAccessors, GiveTheirFixedAnswersOnThisPlatform) {
  using KC::MacOS::SystemEffects;
  for (SystemEffects e : {SystemEffects::Normal, SystemEffects::Pressed, SystemEffects::DeepPressed,
                          SystemEffects::Disabled, SystemEffects::Rollover}) {
    // The zero word is opaque black, as alpha 0 means opaque; it does not stand for an invisible
    // colour.
    EXPECT_EQ(0u, KC::MacOS::BackgroundTextSelected(e).ToWord());
    EXPECT_EQ(0u, KC::MacOS::BevelLightHighlight(e).ToWord());
  }
  EXPECT_FALSE(KC::MacOS::IsReducedMotion());
  EXPECT_FALSE(KC::MacOS::IsReducedTransparency());

  KC::Windows::Init();
  // Called a second time because repeating Init has to be harmless.
  KC::Windows::Init();
  // The Immersive accessors can still be called while Supported is false; the loop below expects
  // the zero word from them.
  EXPECT_FALSE(KC::Windows::Immersive::Supported());
  namespace WI = KC::Windows::Immersive;
  for (auto get : {KC::Windows::BackgroundControl, KC::Windows::TextWindow, WI::ControlDarkCheckboxBackgroundDisabled,
                   WI::ControlDarkCheckboxBorderDisabled, WI::ControlDarkCheckboxGlyphDisabled,
                   WI::ControlLightCheckboxBackgroundDisabled, WI::ControlLightCheckboxBorderDisabled,
                   WI::ControlLightCheckboxGlyphDisabled})
    EXPECT_EQ(0u, get().ToWord());
}

}  // namespace
