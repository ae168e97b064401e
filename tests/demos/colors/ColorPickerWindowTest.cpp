// The colour swatch window opened from its card: its design start state,
// each control setting its one property of the demo swatch, and the glare
// the slider's low end gives.

#include "ColorDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "demos/colors/wndColorPicker.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopSlider.h"
#include "tests/support/ControlTest.h"

#include <functional>
#include <string>

using namespace colordemotest;

namespace {

// Drives the colour swatch window through its controls and reads the effect back from its demo
// swatch. One fixture opens the window from its card for each test and closes a colour window that
// a test left open. Two parameterised fixtures build on it: one takes a table of actions paired
// with checks, the other takes the scale factor at which the swatch is drawn and sampled pixel by
// pixel. Since the window is opened anew each time, a table row may count on the swatch's features
// being on until it switches one off.
const fw::Color kPickerBlack = fw::Color::RGB(0, 0, 0);

class ColorPickerWindow : public ColorDemoTest {
 protected:
  void SetUp() override {
    ColorDemoTest::SetUp();
    w = OpenFromCard<wndColorPicker>(QStringLiteral("ColorPicker"));
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use w and demo
    // without checking them; TearDown runs all the same and must not rely on either.
    ASSERT_NE(w, nullptr);
    demo = w->KestovaColorPicker1();
  }
  void TearDown() override {
    // ShowColorPicker leaves its window open after the test that called it, so it is closed here,
    // before the base class tears down; with no such window the pointer is null.
    if (KestovaColorPickerWindow* colours = KestovaColorPickerWindow::OpenInstance()) colours->Close();
    ColorDemoTest::TearDown();
  }

  wndColorPicker* w = nullptr;
  KestovaColorPicker* demo = nullptr;
};

TEST_F(ColorPickerWindow, OpensInTheDesignsStartState) {
  EXPECT_EQ(w->Title(), "ColorPicker");
  EXPECT_EQ(w->Width(), 300);
  EXPECT_EQ(w->Height(), 314);
  EXPECT_FALSE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_EQ(w->chkGlare()->Caption(), "ShowGlare");
  EXPECT_EQ(w->StaticText1()->Text(), "Brightness:");
  EXPECT_EQ(w->StaticText2()->Text(), "InnerBorderColor:");
  EXPECT_EQ(w->StaticText3()->Text(), "OuterBorderColor:");
  EXPECT_EQ(w->chkRealTime()->Caption(), "RealTime");
  EXPECT_EQ(demo->Top(), 14 + 74);
  // The boxes are clear while what they switch is on; the swatch keeps the
  // design's brightness and inner border although the slider and the small
  // swatch say otherwise.
  for (fw::DesktopCheckBox* box : {w->chkGlare(), w->chkInnerBorder(), w->chkOuterBorder(), w->chkRealTime()})
    EXPECT_FALSE(box->Value()) << box->Name().toStdString();
  for (KestovaColorPicker* swatch : {demo, w->kcpInnerBorder(), w->kcpOuter()}) {
    SCOPED_TRACE(swatch->Name().toStdString());
    EXPECT_TRUE(swatch->ShowGlare());
    EXPECT_TRUE(swatch->ShowInnerBorder());
    EXPECT_TRUE(swatch->ShowOuterBorder());
    EXPECT_TRUE(swatch->RealTime());
    EXPECT_EQ(swatch->Brightness(), 150);
    EXPECT_EQ(swatch->ColorValue(), kPickerBlack);
    EXPECT_EQ(swatch->HexValue(), "#000000");
    EXPECT_EQ(swatch->InnerBorderColor(), fw::Color::RGB(0xFF, 0xFE, 0xFE));
    EXPECT_EQ(swatch->OuterBorderColor(), kPickerBlack);
  }
  EXPECT_EQ(w->Slider1()->MaximumValue(), 100);
  EXPECT_EQ(w->Slider1()->MinimumValue(), 0);
}

// Each control and the one property of the demo swatch it sets.
struct Drive {
  const char* name;
  // The action gets the whole window, while the check gets only the demo swatch; a check that also
  // reads a neighbouring property catches a control wired to more than its own.
  std::function<void(wndColorPicker&)> act;
  std::function<bool(KestovaColorPicker&)> holds;
};

class ControlSetsItsProperty : public ColorPickerWindow, public ::testing::WithParamInterface<Drive> {};

TEST_P(ControlSetsItsProperty, OnTheDemoSwatchOnly) {
  GetParam().act(*w);
  EXPECT_TRUE(GetParam().holds(*demo));
  // The small swatches keep their own look.
  EXPECT_TRUE(w->kcpOuter()->ShowGlare());
  // 150 is the start value, so the "Slider" row, which sets the demo swatch to 40, would fail here
  // if the slider reached this swatch too.
  EXPECT_EQ(w->kcpOuter()->Brightness(), 150);
}

const fw::Color kRedColour = fw::Color::RGB(255, 0, 0);
const fw::Color kBlueColour = fw::Color::RGB(0, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Table, ControlSetsItsProperty,
    ::testing::Values(
        Drive{"GlareOnThenOff",
              [](wndColorPicker& w) {
                // The box starts clear although the glare is on, so it is ticked first; clearing
                // it is then a real change of value. The other rows that end in false do the same.
                w.chkGlare()->Value(true);
                w.chkGlare()->Value(false);
              },
              [](KestovaColorPicker& s) { return !s.ShowGlare() && s.ShowInnerBorder(); }},
        Drive{"GlareOn", [](wndColorPicker& w) { w.chkGlare()->Value(true); },
              [](KestovaColorPicker& s) { return s.ShowGlare(); }},
        Drive{"InnerBorderOff",
              [](wndColorPicker& w) {
                w.chkInnerBorder()->Value(true);
                w.chkInnerBorder()->Value(false);
              },
              [](KestovaColorPicker& s) { return !s.ShowInnerBorder() && s.ShowOuterBorder(); }},
        Drive{"OuterBorderOff",
              [](wndColorPicker& w) {
                w.chkOuterBorder()->Value(true);
                w.chkOuterBorder()->Value(false);
              },
              [](KestovaColorPicker& s) { return !s.ShowOuterBorder() && s.ShowGlare(); }},
        Drive{"RealTimeOff",
              [](wndColorPicker& w) {
                w.chkRealTime()->Value(true);
                w.chkRealTime()->Value(false);
              },
              [](KestovaColorPicker& s) { return !s.RealTime(); }},
        Drive{"Slider", [](wndColorPicker& w) { w.Slider1()->Value(40); },
              [](KestovaColorPicker& s) { return s.Brightness() == 40; }},
        Drive{"InnerBorderSwatch", [](wndColorPicker& w) { w.kcpInnerBorder()->ColorValue(kRedColour); },
              [](KestovaColorPicker& s) {
                // The outer border must still have its start colour, black; this tells setting the
                // inner border apart from setting both.
                return s.InnerBorderColor() == kRedColour && s.OuterBorderColor() == fw::Color::RGB(0, 0, 0);
              }},
        Drive{"OuterBorderSwatch", [](wndColorPicker& w) { w.kcpOuter()->ColorValue(kBlueColour); },
              [](KestovaColorPicker& s) {
                return s.OuterBorderColor() == kBlueColour &&
                       s.InnerBorderColor() == fw::Color::RGB(0xFF, 0xFE, 0xFE);
              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorPickerWindow, OpeningTheColourWindowFromTheInnerSwatchAppliesItsColourAtOnce) {
  ASSERT_EQ(demo->InnerBorderColor(), fw::Color::RGB(0xFF, 0xFE, 0xFE));
  // The inner swatch holds black while the demo's inner border starts as FFFEFE, so merely opening
  // the colour window, with nothing picked in it, is enough to turn that border black.
  w->kcpInnerBorder()->ShowColorPicker();
  EXPECT_EQ(demo->InnerBorderColor(), kPickerBlack);
  EXPECT_EQ(demo->ColorValue(), kPickerBlack) << "the demo swatch's own colour stays";
}

class SliderGlare : public ColorPickerWindow, public ::testing::WithParamInterface<double> {};

TEST_P(SliderGlare, AtZeroTheTopHalfIsOpaqueWhite) {
  const double scale = GetParam();
  w->Slider1()->Value(0);
  ASSERT_EQ(demo->Brightness(), 0);
  QImage image;
  {
    // The scale override lasts until the end of this block, so the grab has to happen inside it;
    // the pixel reads below need only the finished image.
    kestova::test::EffectiveScale at(scale);
    image = demo->grab().toImage();
  }
  // Inside the two border lines (outer at the edge, inner one pixel in).
  const int px = image.width() / 2;
  // Offsets are in image pixels: five points down is y = 5 at scale 1 and y = 10 at scale 2, past
  // both border lines and still in the white half. Three quarters of the height lies below that
  // half and shows the swatch's own black.
  EXPECT_EQ(image.pixelColor(px, int(5 * scale)), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(px, image.height() * 3 / 4), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(px, 0), QColor(0, 0, 0)) << "the outer border";
}

// Test names may hold only letters, digits and underscores, so the factors are spelled x1 and x2
// instead of 1.0 and 2.0.
INSTANTIATE_TEST_SUITE_P(Scales, SliderGlare, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? std::string("x1") : std::string("x2"); });

}  // namespace
