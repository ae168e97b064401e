// The styled button as a control: its defaults before and after opening,
// its setters against the paints they ask for, the pointer and key state
// table, its picture at several scale factors, and its style catalogue.

#include "ButtonProbe.h"

#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/RealInput.h"

#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <tuple>
#include <functional>
#include <string>
#include <vector>

using buttontest::ButtonProbe;
using buttontest::PaintCounter;
using Styles = KestovaButton::Styles;

namespace {

constexpr int kW = 100, kH = 30;

using kestova::test::EffectiveScale;

class ButtonTest : public kestova::test::ControlTest {
 protected:
  // A small window: the runs at high scale factors redraw it at each change.
  void SetUp() override {
    ControlTest::SetUp();
    window_->Width(300);
    window_->Height(260);
  }
  ButtonProbe* AddButton(Styles style = Styles::Windows16Bit) {
    auto* b = Add<ButtonProbe>(10, 10, kW, kH);
    b->Style(style);
    b->Action = [this](int64_t code, int64_t x, int64_t y) {
      log.push_back("Action(" + std::to_string(code) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    b->DropDownClick = [this] { log.push_back("DropDownClick"); };
    b->KeyPress = [this](const QString& key) { log.push_back("KeyPress(" + key.toStdString() + ")"); };
    return b;
  }
  // The paints a change asks for, once the event loop has run.
  static int PaintsAfter(QWidget* w, const std::function<void()>& change) {
    QCoreApplication::processEvents();
    PaintCounter counter(w);
    change();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return counter.paints;
  }
  std::vector<std::string> log;
};

// Whether every pixel is white, leaving out `corner` x `corner` pixels at
// each corner.
bool AllWhite(const QImage& image, int corner = 0) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const bool inCornerColumns = x < corner || x >= image.width() - corner;
      const bool inCornerRows = y < corner || y >= image.height() - corner;
      if (inCornerColumns && inCornerRows) continue;
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  return true;
}

class DisplaySource {
 public:
  explicit DisplaySource(fw::DesktopDisplay::Source s)
      : previous_(fw::DesktopDisplay::SetDisplaySource(std::move(s))) {}
  ~DisplaySource() { fw::DesktopDisplay::SetDisplaySource(std::move(previous_)); }

 private:
  fw::DesktopDisplay::Source previous_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Defaults and opening
// ---------------------------------------------------------------------------

TEST_F(ButtonTest, DefaultsBeforeAndAfterOpening) {
  auto* b = Add<ButtonProbe>(10, 10, kW, kH);
  EXPECT_EQ(b->IconPadding(), 5);
  EXPECT_EQ(b->Style(), Styles::Windows16Bit);
  EXPECT_FALSE(b->UseSystemColors());
  EXPECT_FALSE(b->ShowFocusRect());
  EXPECT_EQ(b->BackColor(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(b->FontSize(), 0);
  EXPECT_EQ(b->ColorDepth(), 0);
  EXPECT_EQ(b->KeyTimer(), nullptr);

  b->AllowFocus(false);
  b->Default(true);
  ASSERT_NE(b->KeyTimer(), nullptr);
  {
    DisplaySource one([] {
      return std::vector<fw::DesktopDisplay::Description>{{{0, 0, 1024, 768}, {0, 0, 1024, 768}, 1.0, 24}};
    });
    Open();
  }
  EXPECT_TRUE(b->ShowFocusRect());
  EXPECT_TRUE(b->AllowFocus());
  EXPECT_EQ(b->ColorDepth(), 24);
  // One timer, made again at opening for the button and its window.
  ASSERT_NE(b->KeyTimer(), nullptr);
  EXPECT_EQ(b->KeyTimer()->Button(), b);
  EXPECT_EQ(b->KeyTimer()->Window(), window_.data());
  EXPECT_EQ(b->KeyTimer()->Period(), 10);
  EXPECT_EQ(b->KeyTimer()->RunMode(), fw::Timer::RunModes::Multiple);

  // After opening the owner's choice holds.
  b->ShowFocusRect(false);
  EXPECT_FALSE(b->ShowFocusRect());
}

TEST_F(ButtonTest, ColorDepthIs32WithoutADisplay) {
  auto* b = Add<ButtonProbe>(10, 10, kW, kH);
  {
    DisplaySource none([] { return std::vector<fw::DesktopDisplay::Description>{}; });
    Open();
  }
  EXPECT_EQ(b->ColorDepth(), 32);
}

TEST_F(ButtonTest, DefaultAndCancelShareOneTimer) {
  auto* b = AddButton();
  Open();
  b->Default(true);
  b->Cancel(true);
  EXPECT_NE(b->KeyTimer(), nullptr);
  b->Cancel(false);  // Default still holds the timer
  EXPECT_NE(b->KeyTimer(), nullptr);
  b->Default(false);
  EXPECT_EQ(b->KeyTimer(), nullptr);
}

// ---------------------------------------------------------------------------
// Setters and paints
// ---------------------------------------------------------------------------

struct SetterCase {
  const char* name;
  std::function<void(ButtonProbe*)> change;
  int paints;
};

class ButtonSetters : public ButtonTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(ButtonSetters, AskForOnePaintOnlyOnAChange) {
  auto* b = AddButton();
  Open();
  EXPECT_EQ(PaintsAfter(b, [&] { GetParam().change(b); }), GetParam().paints) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonSetters,
    ::testing::Values(
        SetterCase{"BackColor", [](ButtonProbe* b) { b->BackColor(fw::Color::RGB(1, 2, 3)); }, 1},
        SetterCase{"BackColor unchanged", [](ButtonProbe* b) { b->BackColor(b->BackColor()); }, 0},
        SetterCase{"Text", [](ButtonProbe* b) { b->Text("OK"); }, 1},
        SetterCase{"many setters at once", [](ButtonProbe* b) {
                     for (int i = 0; i < 50; ++i) {
                       b->BackOver(fw::Color::RGB(i, 0, 0));
                       b->FontSize(i + 1);
                       b->Bold(i % 2 == 0);
                     }
                   }, 1},
        SetterCase{"Style unchanged", [](ButtonProbe* b) { b->Style(b->Style()); }, 0},
        SetterCase{"CheckValue of a push button", [](ButtonProbe* b) { b->CheckValue(true); }, 0},
        SetterCase{"CheckValue of a toggle button", [](ButtonProbe* b) {
                     b->CheckBoxBehavior(true);
                     QCoreApplication::processEvents();
                     b->CheckValue(true);
                   }, 2},
        SetterCase{"Default", [](ButtonProbe* b) { b->Default(true); }, 0}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(ButtonTest, FontSizeByNameForLayouts) {
  auto* button = Add<KestovaButton>(0, 0, 100, 30);
  button->FontSize(14);
  fw::Variant value;
  ASSERT_TRUE(button->ReadProperty(QStringLiteral("fontsize"), value));
  EXPECT_EQ(value.IntegerValue(), 14);
  EXPECT_TRUE(button->AssignProperty(QStringLiteral("FontSize"), fw::Variant(21.7)));
  EXPECT_EQ(button->FontSize(), 21);
  EXPECT_FALSE(button->ReadProperty(QStringLiteral("TextSize"), value));
  EXPECT_FALSE(button->AssignProperty(QStringLiteral("Caption"), fw::Variant(1)));
}

TEST_F(ButtonTest, StyleAndIconPositionRepaintAtOnce) {
  auto* b = AddButton();
  Open();
  QCoreApplication::processEvents();
  for (auto change : std::vector<std::function<void()>>{[&] { b->Style(Styles::Aqua); },
                                                        [&] { b->IconPosition(2); }}) {
    PaintCounter counter(b);
    change();
    EXPECT_EQ(counter.paints, 1);  // before the loop ran
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
  }
}

TEST_F(ButtonTest, CheckBoxBehaviorOffTurnsCheckValueOff) {
  auto* b = AddButton();
  b->CheckValue(true);  // stored without a toggle button
  EXPECT_TRUE(b->CheckValue());
  b->CheckBoxBehavior(true);
  b->CheckBoxBehavior(false);
  EXPECT_FALSE(b->CheckValue());
  b->CheckBoxBehavior(true);
  EXPECT_FALSE(b->CheckValue());
}

// An unknown style paints as style 0, reads 0 after the paint, and the
// reset asks for exactly one more paint (queued, never inside the paint).
TEST_F(ButtonTest, AnUnknownStylePaintsAsZeroAndIsSetBack) {
  auto* b = AddButton(Styles::Aqua);
  Open();
  QCoreApplication::processEvents();
  PaintCounter counter(b);
  b->Style(Styles(65));
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(b->Style(), Styles::Windows16Bit);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 2);
  // It paints what a button of style 0 paints.
  auto* zero = AddButton(Styles::Windows16Bit);
  for (ButtonProbe* button : {b, zero}) {
    button->ShowFocusRect(false);  // only one of them has the focus
    // The same face whichever of them shows the pointer-over look.
    button->BackColor(fw::Color::RGB(200, 190, 180));
    button->BackOver(fw::Color::RGB(200, 190, 180));
  }
  EXPECT_EQ(Render(b, 1), Render(zero, 1));
}

// Moves that change what is drawn ask for paints; the loop serves them all
// with one.
TEST_F(ButtonTest, ManyMovesBetweenTwoLoopTurnsGiveOnePaint) {
  auto* b = AddButton(Styles::Win16DropDown);
  Open();
  int moves = 0;
  b->MouseMove = [&](int64_t, int64_t) { ++moves; };
  EXPECT_EQ(PaintsAfter(b, [&] {
              for (int i = 0; i < 200; ++i) testinput::Hover(b, {i % 2 ? 90.0 : 50.0, 10});
            }),
            1);
  EXPECT_EQ(moves, 200);
  // Moves that change nothing drawn ask for none.
  EXPECT_EQ(PaintsAfter(b, [&] {
              for (int i = 0; i < 200; ++i) testinput::Hover(b, {81.0 + i % 19, 10});
            }),
            0);
}

// ---------------------------------------------------------------------------
// Pointer
// ---------------------------------------------------------------------------

// A press at (pressX, 12) and its release at (x, y), through the shown
// window, on each drop-down style and on a plain style. Where the press
// began plays no part: a plain style's press is a click wherever it is
// released, and a drop-down style decides by the release's x alone. A press
// off the button is none of its own.
struct ReleaseCase {
  int pressX;
  int x;
  int y;
  const char* plain;     // what a plain style raises
  const char* dropDown;  // what a drop-down style raises
};

class ButtonReleases : public ButtonTest,
                       public ::testing::WithParamInterface<std::tuple<Styles, ReleaseCase>> {};

TEST_P(ButtonReleases, RaiseByWhereTheyEnd) {
  const auto [style, c] = GetParam();
  auto* b = AddButton(style);
  Open();
  const QPointF press(c.pressX, 12), release(c.x, c.y);
  realinput::Move(b, press);
  realinput::Press(b, press);
  realinput::Move(b, release);
  realinput::Release(b, release);
  QCoreApplication::processEvents();
  const char* expected = style == Styles::Windows16Bit ? c.plain : c.dropDown;
  EXPECT_EQ(log, expected[0] ? std::vector<std::string>{expected} : std::vector<std::string>{});
  EXPECT_FALSE(b->state().isMouseDown);
  realinput::Move(window_, {-10, -10});
}

std::string Signed(int v) { return (v < 0 ? "m" : "") + std::to_string(std::abs(v)); }

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonReleases,
    ::testing::Combine(
        ::testing::Values(Styles::Windows16Bit, Styles::Win16DropDown, Styles::Win32DropDown,
                          Styles::WinXPDropDown, Styles::WinXPDropDownDivided, Styles::SoftBevelXPDropDown),
        ::testing::Values(
            // Pressed and released at one x.
            ReleaseCase{kW - 20, kW - 20, 12, "Action(0,80,12)", ""},  // the boundary is neither part
            ReleaseCase{kW - 19, kW - 19, 12, "Action(0,81,12)", "DropDownClick"},
            ReleaseCase{kW - 1, kW - 1, 12, "Action(0,99,12)", "DropDownClick"},
            ReleaseCase{kW, kW, 12, "", ""},  // pressed off the button
            ReleaseCase{0, 0, 12, "Action(0,0,12)", ""},
            ReleaseCase{-50, -50, 12, "", ""},
            // Pressed on the main part, released on it or off it.
            ReleaseCase{50, 50, 12, "Action(0,50,12)", "Action(0,50,12)"},
            ReleaseCase{50, kW, 12, "Action(0,100,12)", ""},  // past the right edge
            ReleaseCase{50, -50, 12, "Action(0,-50,12)", ""},  // out of the window
            ReleaseCase{50, 50, 200, "Action(0,50,200)", "Action(0,50,200)"},  // below: y is never looked at
            ReleaseCase{50, kW - 10, -40, "Action(0,90,-40)", "DropDownClick"})),
    [](const auto& info) {
      const ReleaseCase& c = std::get<1>(info.param);
      return std::to_string(int(std::get<0>(info.param))) + "_from" + Signed(c.pressX) + "_x" + Signed(c.x) + "_y" +
             Signed(c.y);
    });

// A toggle button's press released off it flips CheckValue before Action,
// as a release on it does; a contextual press released off it raises Action
// and flips nothing.
TEST_F(ButtonTest, AReleaseOffTheToggleButtonFlipsItAndRaisesAction) {
  auto* b = AddButton();
  b->CheckBoxBehavior(true);
  std::vector<bool> seen;
  b->Action = [&](int64_t code, int64_t x, int64_t y) {
    seen.push_back(b->CheckValue());
    log.push_back("Action(" + std::to_string(code) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
  };
  Open();
  const struct {
    QPointF release;
    Qt::MouseButton button;
  } gestures[] = {{{-50, 12}, Qt::LeftButton}, {{50, 200}, Qt::LeftButton}, {{50, 12}, Qt::LeftButton},
                  {{-50, 12}, Qt::RightButton}};
  for (const auto& g : gestures) {
    realinput::Move(b, {50, 12});
    realinput::Press(b, {50, 12}, g.button);
    realinput::Move(b, g.release);
    realinput::Release(b, g.release, g.button);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"Action(0,-50,12)", "Action(0,50,200)", "Action(0,50,12)",
                                           "Action(1,-50,12)"}));
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, true}));
  EXPECT_TRUE(b->CheckValue());
  realinput::Move(window_, {-10, -10});
}

TEST_F(ButtonTest, AToggleFlipsBeforeActionOnPrimaryClicksOnly) {
  auto* b = AddButton();
  b->CheckBoxBehavior(true);
  Open();
  bool seen = false;
  b->Action = [&](int64_t code, int64_t x, int64_t y) {
    seen = b->CheckValue();
    log.push_back("Action(" + std::to_string(code) + "," + std::to_string(x) + "," + std::to_string(y) + ")");
  };
  testinput::Click(b, {30, 12});
  EXPECT_TRUE(seen);
  EXPECT_TRUE(b->CheckValue());
  testinput::Click(b, {40, 5}, Qt::RightButton);
  EXPECT_TRUE(b->CheckValue());  // a contextual click never toggles
  EXPECT_EQ(log, (std::vector<std::string>{"Action(0,30,12)", "Action(1,40,5)"}));
}

TEST_F(ButtonTest, APressOnTheDropDownAreaKeepsTheLastMainPress) {
  auto* b = AddButton(Styles::WinXPDropDown);
  Open();
  testinput::Click(b, {30, 12}, Qt::RightButton);
  testinput::Press(b, {90, 12});
  EXPECT_TRUE(b->state().isMouseDownDD);
  testinput::Release(b, {30, 12});  // released over the main part
  EXPECT_EQ(log, (std::vector<std::string>{"Action(1,30,12)", "Action(1,30,12)"}));
  EXPECT_FALSE(b->state().isMouseDownDD);
}

TEST_F(ButtonTest, FocusAndPointerLooks) {
  auto* b = AddButton();
  auto* other = AddButton();
  Open();
  testinput::Enter(b);
  EXPECT_TRUE(b->state().isMouseOver);
  testinput::Press(b, {20, 10});
  EXPECT_TRUE(b->state().hasFocus);
  testinput::Release(b, {20, 10});
  testinput::Leave(b);
  EXPECT_TRUE(b->state().isMouseOver);  // a focused button keeps its over look
  other->SetFocus();
  EXPECT_FALSE(b->state().hasFocus);
  EXPECT_FALSE(b->state().isMouseOver);

  b->Enabled(false);
  int enters = 0;
  b->MouseEnter = [&] { ++enters; };
  testinput::Enter(b);
  EXPECT_EQ(enters, 1);  // raised while disabled, but no over look
  EXPECT_FALSE(b->state().isMouseOver);
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

TEST_F(ButtonTest, SpaceAndReturnPressAFocusedButtonOtherKeysAreKeyPresses) {
  auto* b = AddButton();
  b->CheckBoxBehavior(true);
  Open();
  b->SetFocus();
  ASSERT_TRUE(b->HasFocus());
  EXPECT_TRUE(testinput::Key(b, Qt::Key_Space, " "));
  EXPECT_TRUE(testinput::Key(b, Qt::Key_Return, "\r"));
  EXPECT_TRUE(testinput::Key(b, Qt::Key_A, "a"));
  EXPECT_EQ(log, (std::vector<std::string>{"Action(0,0,0)", "Action(0,0,0)", "KeyPress(a)"}));
  EXPECT_FALSE(b->CheckValue());  // keys never toggle
}

TEST_F(ButtonTest, ADisabledButtonRaisesNothingFromKeysYetTakesThem) {
  auto* b = AddButton();
  Open();
  b->SetFocus();
  b->Enabled(false);
  // Sent straight to the button, as a key that reaches it would be.
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(b, &space);
  QApplication::sendEvent(b, &letter);
  EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------------------
// Push and the catalogue
// ---------------------------------------------------------------------------

TEST_F(ButtonTest, PushRaisesActionAndChangesNothing) {
  auto* b = AddButton();
  b->CheckBoxBehavior(true);
  Open();
  b->Push(7);
  EXPECT_EQ(log, (std::vector<std::string>{"Action(7,0,0)"}));
  EXPECT_FALSE(b->CheckValue());
  EXPECT_FALSE(b->state().isMouseDown);
  b->Action = nullptr;
  b->Push(1);  // no handler: nothing
}

TEST(ButtonCatalogue, StyleNames) {
  KestovaButton b;
  EXPECT_EQ(b.StyleCount(), 65);
  const std::vector<std::pair<int64_t, QString>> names = {
      {0, "Windows 16-bit"}, {21, "AYB:Framed"}, {45, "Yahoo!"}, {64, "Win7 Default"}, {65, ""}, {-1, ""}};
  for (const auto& [id, name] : names) EXPECT_EQ(b.StyleName(id), name) << id;
}

// ---------------------------------------------------------------------------
// The picture at several scale factors
// ---------------------------------------------------------------------------

struct SizeCase {
  double scale;
  int width, height;
  int pixelWidth, pixelHeight;
};

class ButtonPictureSize : public ButtonTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ButtonPictureSize, IsTheSizeTimesTheScaleTruncated) {
  const SizeCase& c = GetParam();
  auto* b = Add<ButtonProbe>(0, 0, c.width, c.height);
  Open();
  EffectiveScale at(c.scale);
  ASSERT_NEAR(b->ScalingFactor(), c.scale, 1e-9);
  fw::Ref<fw::Picture> picture = b->Repaint();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), c.pixelWidth);
  EXPECT_EQ(picture->Height(), c.pixelHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ButtonPictureSize,
                         ::testing::Values(SizeCase{1.5, 75, 20, 112, 30}, SizeCase{1.25, 175, 43, 218, 53},
                                           SizeCase{2.0, 100, 30, 200, 60}));

TEST_F(ButtonTest, AButtonOfNoAreaPaintsNothing) {
  auto* b = Add<ButtonProbe>(0, 0, 0, 20);
  Open();
  EXPECT_FALSE(b->Repaint());
  b->Refresh(true);  // no picture to make, and nothing raised
}

// Rendered in this process at 1 and 2, and under the program's own scale
// factor: the image is the size times the scale, white all over (the ground
// every style paints on) but for the corners, where the style's rounded
// outline lets the window show.
class ButtonRender : public ButtonTest, public ::testing::WithParamInterface<double> {};

TEST_P(ButtonRender, FillsItsPixelsWithTheWhiteGround) {
  auto* b = AddButton(Styles::Win7Default);
  b->paintFaces = false;  // the ground and the outline mask only
  Open();
  b->ShowFocusRect(false);
  const QImage image = Render(b, GetParam());
  const double s = image.devicePixelRatio();
  // The program's own factor (QT_SCALE_FACTOR) multiplies the one asked for.
  const double program = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
  EXPECT_DOUBLE_EQ(s, GetParam() * program);
  EXPECT_EQ(image.width(), fw::TruncToInt(kW * s));
  EXPECT_EQ(image.height(), fw::TruncToInt(kH * s));
  // The corner arcs are 5 x s pixels across.
  EXPECT_TRUE(AllWhite(image, int(std::ceil(2.5 * s))));
  EXPECT_NE(image.pixel(0, 0), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Scales, ButtonRender, ::testing::Values(1.0, 2.0));

// A button wider than a picture is drawn where it shows, as a narrower
// button draws the same part: the left end, the top and bottom edges and a
// caption at the left. (The window is 300 points wide.)
class ButtonWiderThanAPicture : public ButtonTest, public ::testing::WithParamInterface<double> {};

TEST_P(ButtonWiderThanAPicture, DrawsThePartInViewAsANarrowerOne) {
  const double s = GetParam();
  auto* wide = Add<ButtonProbe>(10, 10, 40000, kH);
  auto* narrow = Add<ButtonProbe>(10, 60, 250, kH);
  Open();
  for (ButtonProbe* b : {wide, narrow}) {
    b->Style(Styles::Win7Default);
    b->Text("Left caption");
    b->TextPosition(KestovaButton::Positions::Left);
    b->ShowFocusRect(false);
  }
  EffectiveScale at(s);
  const QImage image = window_->grab().toImage();
  const auto part = [&](int top) { return image.copy(int(10 * s), int(top * s), int(200 * s), int(kH * s)); };
  EXPECT_FALSE(AllWhite(part(60)));
  EXPECT_EQ(part(10), part(60));
}

INSTANTIATE_TEST_SUITE_P(Scales, ButtonWiderThanAPicture, ::testing::Values(1.0, 2.0));
