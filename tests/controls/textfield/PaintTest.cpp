// The text field drawn offscreen at scale factors 1 and 2: the colour table
// by pixel probes, the glow, the icon and text columns, the clear cross and
// the menu strip.

#include "TextFieldTestSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopMenuItem.h"

using namespace textfieldtest;
using Types = KestovaTextField::Types;
using States = KestovaTextField::States;
namespace SA = KestovaColors::SystemAware;

namespace {

// A 16 x 16 opaque picture of one colour.
fw::Ref<fw::Picture> Square(fw::Color c) {
  auto p = fw::New<fw::Picture>(16, 16);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, 16, 16);
  return p;
}


// ---------------------------------------------------------------------------
// The colour table: Type x State x enabled, at both scales
// ---------------------------------------------------------------------------

struct Look {
  Types type;
  States state;
  bool enabled;
};

class ColourTable : public TextFieldTest,
                    public ::testing::WithParamInterface<std::tuple<Look, double>> {};

fw::Color ExpectedLine(const Look& l) {
  if (!l.enabled || l.state == States::Unvalidated) return SA::BevelDark();
  return l.state == States::Valid ? KestovaTextField::ValidGreen() : KestovaTextField::InvalidRed();
}

fw::Color ExpectedIcon(const Look& l) {
  if (l.state == States::Unvalidated) return l.type == Types::Solid ? SA::TextControl() : SA::BevelDark();
  if (l.type == Types::Solid) return KestovaTextField::LightGrey();
  return l.state == States::Valid ? KestovaTextField::ValidGreen() : KestovaTextField::InvalidRed();
}

TEST_P(ColourTable, FillLineAndIcon) {
  const auto& [look, s] = GetParam();
  MakeField();
  field->Type(look.type);
  field->State(look.state);
  field->HasBorder(true);  // a Solid field draws its line only with it
  field->Icon(Square(fw::Color::RGB(0, 0, 255)));
  field->IconColorized(true);
  field->Enabled(look.enabled);
  auto* empty = Add<fw::DesktopCanvas>(300, 300, 250, 28);
  Open();
  const QImage image = Render(field, s);
  ASSERT_EQ(image.width(), int(250 * s));

  // Fill, in the middle of the text room (no text, no hint).
  if (look.type == Types::Solid) {
    fw::Color fill = !look.enabled ? SA::BackgroundControlDisabled()
                     : look.state == States::Valid   ? KestovaTextField::ValidGreen()
                     : look.state == States::Invalid ? KestovaTextField::InvalidRed()
                                                     : SA::BackgroundControl();
    EXPECT_EQ(At(image, 125, 14, s), Q(fill));
  } else {
    EXPECT_EQ(At(image, 125, 14, s), At(Render(empty, s), 125, 14, s));  // nothing of its own
  }
  // The line: the left edge at mid-height, BorderSize 1 inside the field.
  EXPECT_EQ(At(image, 0, 14, s), Q(ExpectedLine(look)));
  // The recoloured icon, its centre: the icon square is at (4s, 6), 16 wide.
  EXPECT_EQ(At(image, 4 * s + 8, 14, s), Q(ExpectedIcon(look)));
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ColourTable,
    ::testing::Combine(::testing::Values(Look{Types::Bordered, States::Unvalidated, true},
                                         Look{Types::Bordered, States::Valid, true},
                                         Look{Types::Bordered, States::Invalid, true},
                                         Look{Types::Bordered, States::Unvalidated, false},
                                         Look{Types::Bordered, States::Valid, false},
                                         Look{Types::Bordered, States::Invalid, false},
                                         Look{Types::Solid, States::Unvalidated, true},
                                         Look{Types::Solid, States::Valid, true},
                                         Look{Types::Solid, States::Invalid, true},
                                         Look{Types::Solid, States::Unvalidated, false},
                                         Look{Types::Solid, States::Valid, false},
                                         Look{Types::Solid, States::Invalid, false}),
                       ::testing::Values(1.0, 2.0)));

class Painting : public TextFieldTest, public ::testing::WithParamInterface<double> {};

TEST_P(Painting, ADarkAppearanceDrawsTheLineInLightBevelGrey) {
  const double s = GetParam();
  OpenField();
  DarkAppearance dark;
  EXPECT_EQ(At(Render(field, s), 0, 14, s), QColor(236, 236, 236));
}

TEST_P(Painting, ASolidFieldDrawsNoLineWithoutHasBorder) {
  const double s = GetParam();
  MakeField();
  field->Type(Types::Solid);
  Open();
  EXPECT_EQ(At(Render(field, s), 0, 14, s), Q(SA::BackgroundControl()));
}

TEST_P(Painting, AtFullPulseASolidFillIsLighterByForty) {
  const double s = GetParam();
  MakeField();
  field->Type(Types::Solid);
  field->State(States::Valid);
  Open();
  const QImage still = Render(field, s);
  field->IsPulsing(true);
  field->pulseAmount_ = 10;
  const QColor pulsed = At(Render(field, s), 125, 14, s);
  const QColor expected = Q(KestovaColors::Lighten(KestovaTextField::ValidGreen(), 40));
  EXPECT_NEAR(pulsed.red(), expected.red(), 1);
  EXPECT_NEAR(pulsed.green(), expected.green(), 1);
  EXPECT_NEAR(pulsed.blue(), expected.blue(), 1);
  // Off again: the plain fill from the next paint on.
  field->IsPulsing(false);
  EXPECT_EQ(Render(field, s), still);
}

TEST_P(Painting, AtFullPulseTheLineGlowsInItsOwnColour) {
  const double s = GetParam();
  MakeField();
  field->State(States::Valid);
  Open();
  field->IsPulsing(true);
  field->pulseAmount_ = 0;  // blur 0: the shadow lies under the line
  const QImage sharp = Render(field, s);
  field->pulseAmount_ = 10;
  const QImage glowing = Render(field, s);
  const QColor plain = At(sharp, 3, 14, s), glow = At(glowing, 3, 14, s);
  EXPECT_EQ(plain.red(), plain.green());  // only the grey under the field
  EXPECT_LT(glow.red(), plain.red());
  EXPECT_LT(glow.red(), glow.green());  // a trace of the valid green
  EXPECT_EQ(At(glowing, 0, 14, s), Q(KestovaTextField::ValidGreen()));
}

TEST_P(Painting, TheIconSitsAtPadAndTheTextStartsBehindIt) {
  const double s = GetParam(), pad = 4 * s;
  MakeField();
  field->Icon(Square(fw::Color::RGB(255, 0, 0)));
  field->Text("MMMM");
  Open();
  const QImage image = Render(field, s);
  EXPECT_EQ(At(image, pad, 14, s), QColor(255, 0, 0));
  EXPECT_NE(At(image, pad - 1, 14, s), QColor(255, 0, 0));
  // The first column holding ink of the text: 16 + pad + pad + 1 (25 at scale 1).
  const double textX = 16 + 2 * pad + 1;
  int first = -1;
  for (int x = int((16 + pad + 1) * s); x < int(120 * s) && first < 0; ++x)
    for (int y = int(4 * s); y < int(24 * s); ++y)
      if (image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).lightness() < 128) {
        first = x;
        break;
      }
  EXPECT_GE(first, int(textX * s));
  EXPECT_LE(first, int((textX + 2) * s));
}

TEST_P(Painting, TheClearCrossIsCentredInItsSquareAndRecordedAsVisible) {
  const double s = GetParam(), pad = 4 * s;
  MakeField();
  field->HasClearButton(true);
  field->ClearButtonColor(Group(fw::Color::RGB(0, 0, 255)));
  field->UseCustomColors(true);
  Open();
  Render(field, s);
  EXPECT_FALSE(field->lastClearVisible_);
  field->Text("abc");
  const QImage image = Render(field, s);
  EXPECT_TRUE(field->lastClearVisible_);
  const fw::Rect r(250 - 12 - pad, 8, 12, 12);  // pad left of the field's right edge
  auto blue = [&](double x, double y) { return At(image, x, y, s).blue() > 200 && At(image, x, y, s).red() < 100; };
  EXPECT_TRUE(blue(r.Center().X, r.Center().Y));
  // The four arms reach alike towards the corners.
  EXPECT_TRUE(blue(r.Left + 1, r.Top + 1));
  EXPECT_TRUE(blue(r.Right() - 1.5, r.Top + 1));
  EXPECT_TRUE(blue(r.Left + 1, r.Bottom() - 1.5));
  EXPECT_TRUE(blue(r.Right() - 1.5, r.Bottom() - 1.5));
  // Nothing of it beyond the square's sides, mid-way.
  EXPECT_FALSE(blue(r.Left - 1.5, r.Center().Y));
  EXPECT_FALSE(blue(r.Right() + 1, r.Center().Y));
}

TEST_P(Painting, TheMenuStripIsLighterOnHoverAndDarkerWithFocus) {
  const double s = GetParam(), pad = 4 * s;
  MakeField();
  field->Menu(fw::New<fw::DesktopMenuItem>());
  field->UseCustomColors(true);
  field->TextColor(Group(fw::Color::RGB(100, 100, 100)));
  Open();
  const double sepX = 250 - 12 - 2 * pad;
  const double triX = sepX + pad + 6, triY = 14 - 2;  // inside the triangle's upper half
  const QImage normal = Render(field, s);
  EXPECT_EQ(At(normal, sepX, 14, s), QColor(100, 100, 100));
  EXPECT_EQ(At(normal, triX, triY, s), QColor(100, 100, 100));
  EXPECT_NE(At(normal, sepX - 2, 14, s), QColor(100, 100, 100));
  testinput::Enter(field);
  const QImage hover = Render(field, s);
  EXPECT_GT(At(hover, sepX, 14, s).lightness(), 100);
  EXPECT_EQ(At(hover, triX, triY, s), At(hover, sepX, 14, s));
  Focus();
  const QImage focused = Render(field, s);
  EXPECT_LT(At(focused, sepX, 14, s).lightness(), 100);
  EXPECT_EQ(At(focused, triX, triY, s), At(focused, sepX, 14, s));
}

TEST_P(Painting, ALongHintOnOneLineStaysCentred) {
  const double s = GetParam();
  MakeField();
  field->Hint("one two three four five six seven eight nine ten eleven twelve thirteen");
  field->Text("");
  Open();
  const QImage longHint = Render(field, s);
  field->Hint("one");
  const QImage shortHint = Render(field, s);
  // The topmost row of ink is the same for both.
  auto topInk = [&](const QImage& im) {
    for (int y = 0; y < im.height(); ++y)
      for (int x = int(6 * s); x < int(30 * s); ++x)
        if (im.pixelColor(x, y).alpha() > 0 && im.pixelColor(x, y).lightness() < 200 && y > 2 * s &&
            y < im.height() - 2 * s)
          return y;
    return -1;
  };
  EXPECT_GE(topInk(shortHint), 0);
  EXPECT_EQ(topInk(longHint), topInk(shortHint));
}

TEST_P(Painting, ANewStateRedrawsTheKeptLine) {
  const double s = GetParam();
  OpenField();
  EXPECT_EQ(At(Render(field, s), 0, 14, s), Q(SA::BevelDark()));
  field->State(States::Invalid);
  EXPECT_EQ(At(Render(field, s), 0, 14, s), Q(KestovaTextField::InvalidRed()));
}

// Values outside the enumerations are stored and drawn as documented: an
// icon position of neither side puts the icon at the origin and the text at
// pad + 1; a type of neither kind draws its line only with HasBorder.
TEST_P(Painting, ValuesOutsideTheEnumerationsAreDrawnAsDocumented) {
  const double s = GetParam();
  MakeField();
  field->Icon(Square(fw::Color::RGB(255, 0, 0)));
  field->IconPosition(static_cast<KestovaTextField::IconPositions>(7));
  field->Type(static_cast<Types>(5));
  Open();
  EXPECT_EQ(static_cast<int>(field->IconPosition()), 7);
  QImage image = Render(field, s);
  EXPECT_EQ(At(image, 2, 2, s), QColor(255, 0, 0));
  EXPECT_EQ(field->layout().offset, 0);
  // No line: the left edge shows the fill, as the middle does.
  EXPECT_EQ(At(image, 0, 20, s), At(image, 125, 20, s));
  field->HasBorder(true);
  image = Render(field, s);
  EXPECT_EQ(At(image, 0, 20, s), Q(SA::BevelDark()));
}

INSTANTIATE_TEST_SUITE_P(Scales, Painting, ::testing::Values(1.0, 2.0));

}  // namespace
