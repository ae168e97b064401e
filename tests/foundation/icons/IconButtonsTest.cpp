// The icon buttons on a real (offscreen) window: Pressed from a click and
// from the window's Return and Escape through the hidden backing button,
// nothing at all while disabled, the painted tile (colour, rounded corners,
// the icon cut out, hover colour), the backing button's life, and the icon
// rendered at the window's scale factor.

#include "foundation/icons/KestovaBootstrapIconsButton.h"
#include "foundation/icons/KestovaFontAwesomeButton.h"
#include "foundation/icons/KestovaLineiconsButton.h"
#include "foundation/icons/KestovaMaterialIconsButton.h"
#include "framework/core/Color.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace uitest = testinput;

fw::Ref<fw::ColorGroup> colour(int r, int g, int b) { return fw::New<fw::ColorGroup>(fw::Color::RGB(r, g, b)); }

// One member of the family, set up with an icon that fills its middle.
struct Member {
  const char* name;
  std::function<KestovaIconButton*()> make;
};

KestovaIconButton* fontAwesome() {
  auto* b = new KestovaFontAwesomeButton();
  b->IconType(KestovaFontAwesome::IconTypes::Solid);
  b->IconName("square");
  return b;
}
KestovaIconButton* bootstrap() {
  auto* b = new KestovaBootstrapIconsButton();
  b->IconName("square-fill");
  return b;
}
KestovaIconButton* lineicons() {
  auto* b = new KestovaLineiconsButton();
  b->IconType(KestovaLineicons::IconTypes::InterfaceAndSign);
  b->IconName("heart-fill");
  return b;
}
KestovaIconButton* material() {
  auto* b = new KestovaMaterialIconsButton();
  b->IconCategory(KestovaMaterialIcons::IconCategories::Image);
  b->IconName("circle");
  return b;
}

QImage windowImage(fw::DesktopWindow* window) {
  auto picture = fw::New<fw::Picture>(window->Width(), window->Height());
  window->DrawInto(picture->Graphics(), 0, 0);
  return picture->ToQImage();
}

class IconButtonsBase : public kestova::test::ControlTest {
 protected:
  // A 40 x 40 point button of the member at (20, 20), red, Padding 8, on a
  // shown 200 x 150 window.
  void Make(const Member& member) {
    window = window_;
    window->Width(200);
    window->Height(150);
    // Green behind the button, to see through its cut-outs.
    window->HasBackgroundColor(true);
    window->BackgroundColor(colour(0, 255, 0));
    button = member.make();
    button->Name("buttonDemo");
    button->Left(20);
    button->Top(20);
    button->Width(40);
    button->Height(40);
    button->Padding(8);
    button->BackgroundColor(colour(255, 0, 0));
    button->Pressed = [this] { ++pressed; };
    window->AddControl(button);
    Open();
  }
  void click() {
    uitest::Click(button, {20, 20});
    clock_.Advance(600);  // the next click is no double press
  }
  void key(int qtKey, const QString& text) { uitest::Key(window, qtKey, text); }
  // The window as drawn, cut to the button's rectangle.
  QImage paint() { return windowImage(window).copy(button->Left(), button->Top(), button->Width(), button->Height()); }

  fw::DesktopWindow* window = nullptr;
  KestovaIconButton* button = nullptr;
  int pressed = 0;
};

class IconButtons : public IconButtonsBase, public ::testing::WithParamInterface<Member> {
 protected:
  void SetUp() override {
    IconButtonsBase::SetUp();
    Make(GetParam());
  }
};

TEST_P(IconButtons, ClickRaisesPressed) {
  click();
  EXPECT_EQ(pressed, 1);
}

TEST_P(IconButtons, ReturnRaisesPressedOnlyWhenDefault) {
  key(Qt::Key_Return, "\r");
  EXPECT_EQ(pressed, 0);
  button->Default(true);
  key(Qt::Key_Return, "\r");
  EXPECT_EQ(pressed, 1);
  key(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(pressed, 1);
}

TEST_P(IconButtons, EscapeRaisesPressedOnlyWhenCancel) {
  key(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(pressed, 0);
  button->Cancel(true);
  key(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(pressed, 1);
}

TEST_P(IconButtons, DisabledRaisesNothingFromPointerOrKeys) {
  button->Default(true);
  button->Cancel(true);
  button->Enabled(false);
  click();
  key(Qt::Key_Return, "\r");
  key(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(pressed, 0);
  button->Enabled(true);
  key(Qt::Key_Return, "\r");
  EXPECT_EQ(pressed, 1);
}

TEST_P(IconButtons, BackingButtonIsNamedAfterTheButtonAndHidden) {
  button->Default(true);
  fw::DesktopButton* backing = window->DefaultButton();
  ASSERT_NE(backing, nullptr);
  EXPECT_EQ(backing->Caption(), "Backing Button for buttonDemo");
  EXPECT_LE(backing->Left() + backing->Width(), 0);
  EXPECT_LE(backing->Top() + backing->Height(), 0);
}

// Tile red; the icon's shape cut out in the middle; square corners kept;
// a BorderRadius as large as the button rounds the corners off.
TEST_P(IconButtons, PaintsTheTileWithTheIconCutOut) {
  QImage image = paint();
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));   // tile, inside the padding
  EXPECT_EQ(image.pixel(20, 20), qRgb(0, 255, 0));  // the icon lets the parent through
  button->BorderRadius(40);
  image = paint();
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));    // rounded off
  EXPECT_EQ(image.pixel(20, 2), qRgb(255, 0, 0));  // the edge's middle stays
}

TEST_P(IconButtons, HoverTakesTheHoverColourAndThePointingHand) {
  button->BackgroundColorHover(colour(0, 0, 255));
  uitest::Enter(button);
  EXPECT_EQ(paint().pixel(1, 1), qRgb(0, 0, 255));
  EXPECT_EQ(button->MouseCursor().Shape(), Qt::PointingHandCursor);
  uitest::Leave(button);
  EXPECT_EQ(paint().pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(button->MouseCursor().Shape(), Qt::ArrowCursor);
}

TEST_P(IconButtons, UnknownNameDoesNotRaise) {
  button->IconName("no-such-icon");
  click();
  EXPECT_EQ(pressed, 1);
}

// A padding that leaves no room shows the tile alone; a hugely negative one
// paints without failure, its icon no larger than twice the tile.
TEST_P(IconButtons, ExtremePaddingsPaint) {
  button->Padding(99999);
  EXPECT_EQ(paint().pixel(20, 20), qRgb(255, 0, 0)) << "no icon: the tile alone";
  button->Padding(-99999);
  const QImage image = paint();
  EXPECT_EQ(image.size(), QSize(40, 40));
  // The filled square, twice the tile, is centred on it and cuts all of it.
  EXPECT_EQ(image.pixel(20, 20), qRgb(0, 255, 0));
  button->Padding(8);
  EXPECT_EQ(paint().pixel(1, 1), qRgb(255, 0, 0));
}

const Member kMembers[] = {Member{"FontAwesome", fontAwesome}, Member{"BootstrapIcons", bootstrap},
                           Member{"Lineicons", lineicons}, Member{"MaterialIcons", material}};

INSTANTIATE_TEST_SUITE_P(Family, IconButtons, ::testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.name); });

// The button alone at scale factors 1 and 2: an image of trunc(40 s) pixels
// a side, the tile red to its last pixel, the icon's middle cut through, and
// the rounded-off corners cut like it.
class IconButtonRender : public IconButtonsBase,
                         public ::testing::WithParamInterface<std::tuple<Member, double>> {};

TEST_P(IconButtonRender, TileAndCutOutLandOnTheirPixels) {
  const auto& [member, s] = GetParam();
  Make(member);
  QImage image = Render(button, s);
  ASSERT_EQ(image.width(), int(40 * s));
  ASSERT_EQ(image.height(), int(40 * s));
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_EQ(image.pixel(int(1 * s), int(1 * s)), red);
  EXPECT_EQ(image.pixel(int(40 * s) - 1, int(20 * s)), red) << "the tile's last column";
  // What shows through is the picture's own background, no longer red.
  const QRgb behind = image.pixel(int(20 * s), int(20 * s));
  EXPECT_NE(behind, red) << "the icon cuts the tile";
  button->BorderRadius(40);
  image = Render(button, s);
  EXPECT_EQ(image.pixel(0, 0), behind) << "rounded off";
  EXPECT_EQ(image.pixel(int(20 * s), int(2 * s)), red) << "the edge's middle stays";
}

std::string memberAtScale(const ::testing::TestParamInfo<std::tuple<Member, double>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 1.0 ? "At1" : "At2");
}

INSTANTIATE_TEST_SUITE_P(Family, IconButtonRender,
                         ::testing::Combine(::testing::ValuesIn(kMembers), ::testing::Values(1.0, 2.0)),
                         memberAtScale);

// A shown button that showed its icon keeps it when the icon cannot be
// drawn anew, here because a padding asks for a picture wider than a
// picture can be (32767 pixels) while the tile itself still fits; once no
// room is left for any icon, the tile shows alone.
class IconButtonUndrawable : public IconButtonsBase,
                             public ::testing::WithParamInterface<std::tuple<Member, double>> {};

TEST_P(IconButtonUndrawable, KeepsTheIconItShowed) {
  const auto& [member, s] = GetParam();
  kestova::test::ScaleScope at(s);
  Make(member);
  // 32700 pixels wide; a padding of -40 pixels asks for an icon of 32740,
  // one of -80 pixels for 32780.
  button->Width(int(32700 / s));
  button->Height(24);
  button->Padding(int64_t(-40 / s));
  const QRgb red = qRgb(255, 0, 0);
  const QPoint middle(int(32700 / 2), int(12 * s));
  QImage image = Render(button, s);
  ASSERT_EQ(image.width(), 32700);
  ASSERT_NE(image.pixel(middle), red) << "the icon shows";

  button->Padding(int64_t(-80 / s));
  EXPECT_NE(Render(button, s).pixel(middle), red) << "the icon it showed stays";

  button->Padding(99999);
  EXPECT_EQ(Render(button, s).pixel(middle), red) << "no room for any icon: the tile alone";
}

INSTANTIATE_TEST_SUITE_P(Family, IconButtonUndrawable,
                         ::testing::Combine(::testing::ValuesIn(kMembers), ::testing::Values(1.0, 2.0)),
                         memberAtScale);

// ---------------------------------------------------------------------------
// Family differences and the scale factor
// ---------------------------------------------------------------------------

class IconButtonFamily : public kestova::test::ControlTest {};

TEST_F(IconButtonFamily, FontAwesomeBackingButtonLivesOnlyWhileDefaultOrCancel) {
  fw::DesktopWindow* window = window_;
  auto* fa = new KestovaFontAwesomeButton();
  window->AddControl(fa);
  window->Show();
  EXPECT_EQ(window->DefaultButton(), nullptr);
  EXPECT_EQ(window->CancelButton(), nullptr);
  fa->Default(true);
  EXPECT_NE(window->DefaultButton(), nullptr);
  fa->Default(false);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->DefaultButton(), nullptr);
  fa->Cancel(true);
  EXPECT_NE(window->CancelButton(), nullptr);
}

TEST_F(IconButtonFamily, OtherMembersMakeTheirBackingButtonAtOpening) {
  fw::DesktopWindow* window = window_;
  auto* bi = new KestovaBootstrapIconsButton();
  bi->Default(true);  // before opening: kept for the backing button made then
  window->AddControl(bi);
  window->Show();
  EXPECT_NE(window->DefaultButton(), nullptr);
  bi->Default(false);
  EXPECT_EQ(window->DefaultButton(), nullptr);
  bi->Cancel(true);
  EXPECT_NE(window->CancelButton(), nullptr);
}

// A button that counts its paints.
class CountingButton : public KestovaBootstrapIconsButton {
 public:
  int paints = 0;

 protected:
  void onControlPaint(fw::Graphics& g) override {
    ++paints;
    KestovaBootstrapIconsButton::onControlPaint(g);
  }
};

TEST_F(IconButtonFamily, ThePointerRepaintsOnlyWhenAHoverColourChangesTheTile) {
  auto* b = new CountingButton;
  b->Width(40);
  b->Height(40);
  b->IconName("square-fill");
  window_->AddControl(b);
  Open();
  const int before = b->paints;
  ASSERT_GT(before, 0);
  uitest::Enter(b);
  uitest::Leave(b);
  QCoreApplication::processEvents();
  EXPECT_EQ(b->paints, before) << "no hover colour: nothing drawn changes";

  b->BackgroundColorHover(colour(0, 0, 255));
  QCoreApplication::processEvents();
  const int set = b->paints;
  b->BackgroundColorHover(b->BackgroundColorHover());
  QCoreApplication::processEvents();
  EXPECT_EQ(b->paints, set) << "an unchanged colour asks for no paint";
  uitest::Enter(b);
  QCoreApplication::processEvents();
  EXPECT_EQ(b->paints, set + 1);
}

TEST_F(IconButtonFamily, MaterialNameNotInTheCategoryClearsTheIcon) {
  fw::DesktopWindow* window = window_;
  window->HasBackgroundColor(true);
  window->BackgroundColor(colour(0, 255, 0));
  auto* mi = static_cast<KestovaMaterialIconsButton*>(material());
  mi->Width(40);
  mi->Height(40);
  mi->BackgroundColor(colour(255, 0, 0));
  window->AddControl(mi);
  window->Show();
  EXPECT_EQ(windowImage(window).pixel(20, 20), qRgb(0, 255, 0));
  mi->IconName("no_such_icon");
  EXPECT_EQ(windowImage(window).pixel(20, 20), qRgb(255, 0, 0));  // the tile alone
}

// A window at scale factor 2 (the seam stands for the screen).
template <typename Button>
class AtScale : public Button {
 public:
  double scale = 2;
  using Button::iconPicture;

 protected:
  double iconScale() const override { return scale; }
};

struct ScaleCase {
  const char* name;
  std::function<std::pair<KestovaIconButton*, std::function<fw::Ref<fw::Picture>()>>()> make;
};

class IconButtonScale : public ::testing::TestWithParam<ScaleCase> {};

// A 24 x 24 point button with Padding 8 asks for a 16 x 16 point icon, 32 x
// 32 pixels at scale 2, for every member of the family.
TEST_P(IconButtonScale, IconIsRenderedInDevicePixels) {
  auto [button, picture] = GetParam().make();
  std::unique_ptr<KestovaIconButton> owner(button);
  button->Width(24);
  button->Height(24);
  button->Padding(8);
  ASSERT_TRUE(picture());
  EXPECT_EQ(picture()->Width(), 32);
  EXPECT_EQ(picture()->Height(), 32);
}

// Whatever the padding, the icon's picture stays within 1 point and twice
// the tile's larger side (48 points, 96 pixels at scale 2); a tile the
// padding leaves under 1 point has no icon at all.
TEST_P(IconButtonScale, PaddingKeepsThePictureWithinItsLimits) {
  auto [button, picture] = GetParam().make();
  std::unique_ptr<KestovaIconButton> owner(button);
  button->Width(24);
  button->Height(24);
  struct Case {
    int64_t padding;
    int side;  // pixels; 0: no picture
  };
  for (const Case c : {Case{-99999, 96}, Case{-10, 68}, Case{23, 2}, Case{24, 0}, Case{99999, 0}}) {
    SCOPED_TRACE(c.padding);
    button->Padding(c.padding);
    if (c.side == 0) {
      EXPECT_EQ(picture(), nullptr);
      continue;
    }
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->Width(), c.side);
    EXPECT_EQ(picture()->Height(), c.side);
  }
  EXPECT_EQ(KestovaIconButton::IconSize(24, 10, -99999), fw::Size(48, 48));
  EXPECT_EQ(KestovaIconButton::IconSize(24, 10, 10), std::nullopt);
}

template <typename Button>
std::pair<KestovaIconButton*, std::function<fw::Ref<fw::Picture>()>> scaled(const std::function<void(Button&)>& set) {
  auto* b = new AtScale<Button>();
  set(*b);
  return {b, [b] { return b->iconPicture(); }};
}

INSTANTIATE_TEST_SUITE_P(
    Family, IconButtonScale,
    ::testing::Values(
        ScaleCase{"FontAwesome",
                  [] {
                    return scaled<KestovaFontAwesomeButton>([](auto& b) {
                      b.IconType(KestovaFontAwesome::IconTypes::Solid);
                      b.IconName("heart");
                    });
                  }},
        ScaleCase{"BootstrapIcons",
                  [] { return scaled<KestovaBootstrapIconsButton>([](auto& b) { b.IconName("heart"); }); }},
        ScaleCase{"Lineicons",
                  [] {
                    return scaled<KestovaLineiconsButton>([](auto& b) { b.IconName("google meet"); });
                  }},
        ScaleCase{"MaterialIcons",
                  [] { return scaled<KestovaMaterialIconsButton>([](auto& b) { b.IconName("home"); }); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
