// System colours, dark mode from the palette, and colour groups.

#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// Sets an application palette for one test and puts the old one back.
class PaletteTest : public testing::Test {
 protected:
  // The palette belongs to the whole application, so a change left behind would reach the tests
  // that run afterwards.
  void SetUp() override { saved_ = QApplication::palette(); }
  void TearDown() override { QApplication::setPalette(saved_); }

  // Starts from the current palette and replaces three roles, leaving the others as they are.
  static void setPalette(QColor window, QColor text, QColor highlight) {
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Highlight, highlight);
    QApplication::setPalette(pal);
  }

 private:
  QPalette saved_;
};

// The highlight is the same in both palettes, so only the window and text colours can account for
// the changed answer.
TEST_F(PaletteTest, DarkModeFollowsThePalette) {
  setPalette(QColor(0xF0, 0xF0, 0xF0), Qt::black, QColor(0x30, 0x8C, 0xC6));
  EXPECT_FALSE(Color::IsDarkMode());
  setPalette(QColor(0x20, 0x20, 0x20), QColor(0xEE, 0xEE, 0xEE), QColor(0x30, 0x8C, 0xC6));
  EXPECT_TRUE(Color::IsDarkMode());
}

// The palette changes halfway through and the accessors must follow, so a value cached at the
// first call would fail. Alpha() counts transparency here: 0 means opaque, the reverse of QColor's
// alpha.
TEST_F(PaletteTest, SystemColoursAreReadAtEachCall) {
  setPalette(QColor(1, 2, 3), QColor(200, 201, 202), QColor(10, 20, 30));
  EXPECT_EQ(Color::FillColor(), Color::RGB(1, 2, 3));
  EXPECT_EQ(Color::TextColor(), Color::RGB(200, 201, 202));
  EXPECT_EQ(Color::HighlightColor(), Color::RGB(10, 20, 30));
  EXPECT_EQ(Color::AccentThemeColor(), Color::HighlightColor());
  setPalette(QColor(9, 9, 9), QColor(250, 250, 250), QColor(40, 50, 60));
  EXPECT_EQ(Color::FillColor(), Color::RGB(9, 9, 9));
  EXPECT_EQ(Color::HighlightColor(), Color::RGB(40, 50, 60));
  // Every accessor answers an opaque palette colour.
  for (Color c : {Color::FrameColor(), Color::DarkBevelColor(), Color::LightBevelColor(),
                  Color::DarkTingeColor(), Color::LightTingeColor(), Color::DisabledTextColor()})
    EXPECT_EQ(c.Alpha(), 0);
}

// The group stores both colours and picks one each time it is read, not when it is built. A group
// made from a single colour gives that colour in light and dark alike.
TEST_F(PaletteTest, ColorGroupPairFollowsTheAppearanceAtEachUse) {
  const Color light = Color::RGB(220, 38, 38);
  const Color dark = Color::RGB(248, 113, 113);
  auto pair = New<ColorGroup>(light, dark);
  auto single = New<ColorGroup>(light);
  EXPECT_TRUE(pair->IsPair());
  EXPECT_FALSE(single->IsPair());
  setPalette(Qt::white, Qt::black, Qt::blue);
  EXPECT_EQ(Color(*pair), light);
  setPalette(Qt::black, Qt::white, Qt::blue);
  EXPECT_EQ(Color(*pair), dark) << "the same group, resolved anew";
  EXPECT_EQ(single->Value(), light);
}

// A named group keeps the name and looks the colour up at each read, so its light and dark values
// agree under any one palette.
TEST_F(PaletteTest, ANamedGroupReadsItsSystemColourAtEachUse) {
  auto named = New<ColorGroup>(QStringLiteral("highlightcolor"));
  EXPECT_EQ(named->Kind(), ColorGroup::Kinds::Named);
  EXPECT_EQ(named->Name(), QStringLiteral("highlightcolor")) << "kept as given";
  EXPECT_FALSE(named->IsPair());
  setPalette(Qt::white, Qt::black, QColor(10, 20, 30));
  EXPECT_EQ(named->Value(), Color::RGB(10, 20, 30));
  setPalette(Qt::black, Qt::white, QColor(40, 50, 60));
  EXPECT_EQ(Color(*named), Color::RGB(40, 50, 60));
  EXPECT_EQ(named->Light(), named->Dark());
  // Ties the published list to the constructor: a name added to NamedColors() must also be one the
  // constructor accepts.
  for (const QString& name : ColorGroup::NamedColors()) EXPECT_NO_THROW(ColorGroup{name}) << name.toStdString();
  // Written with capitals, unlike the name above, and still found.
  EXPECT_EQ(New<ColorGroup>(QStringLiteral("TextColor"))->Value(), Color::TextColor());
}

// The kind follows from the constructor used: one colour, two colours or a name. Only known names
// are taken, and a space inside one, as in "Highlight Color", is enough to have it refused with an
// exception.
TEST(ColorGroupKinds, EachConstructorGivesItsKindAndOnlyNamedOnesHaveAName) {
  EXPECT_EQ(ColorGroup(Color::RGB(1, 2, 3)).Kind(), ColorGroup::Kinds::Single);
  EXPECT_EQ(ColorGroup(Color::RGB(1, 2, 3), Color::RGB(4, 5, 6)).Kind(), ColorGroup::Kinds::Dual);
  EXPECT_TRUE(ColorGroup(Color::RGB(1, 2, 3)).Name().isEmpty());
  for (const char* unknown : {"", "NoSuchColour", "Highlight Color", "systemBlueColor"})
    EXPECT_THROW(ColorGroup{QString::fromLatin1(unknown)}, InvalidArgumentException) << unknown;
}

}  // namespace
