// The radial progress window opened from its card: its start state (the
// pinned caption and text box, the style rows, the one font row), the count
// that the timer writes into the value field and the gauge's clamp of it,
// driven by the timer's tick and by the fake clock, and each binding.

#include "ProgressDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/radialprogress/KestovaRadialProgress.h"
#include "demos/progress/wndRadialProgress.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"

#include <functional>

using namespace progressdemotest;

namespace {

// Opens the window through its card before each test and then works it from two ends: texts and
// choices go into the controls, and the results are read back from the gauge bound to them. The
// count lives in the text of fldVal: a timer run reads that text, steps it and writes it back, and
// the gauge takes the text as its value, held within its own range. So count() and gauge->Value()
// can differ, and the count table gives both.
class RadialProgressWindow : public ProgressDemoTest {
 protected:
  // A failed assertion in here makes GoogleTest skip the test body, so the tests use w and gauge
  // without checking them again.
  void SetUp() override {
    ProgressDemoTest::SetUp();
    w = OpenFromCard<wndRadialProgress>(QStringLiteral("RadialProgress"));
    ASSERT_NE(w, nullptr);
    gauge = w->KestovaRadialProgress1();
  }
  // Runs the timer's action directly, without moving the fake clock, so a case gets exactly the
  // number of counts it asks for; the clock's own path is tested apart, with Advance.
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) demotest::RunTimerAction(w->Timer1());
  }
  QString count() const { return w->fldVal()->Text(); }

  wndRadialProgress* w = nullptr;
  KestovaRadialProgress* gauge = nullptr;
};

TEST_F(RadialProgressWindow, OpensWithItsDesignedGaugeAndControls) {
  EXPECT_EQ(w->Title(), "RadialProgress");
  EXPECT_EQ(w->Width(), 294);
  EXPECT_EQ(w->Height(), 474);  // the header keeps its 74 points in this narrow window
  EXPECT_EQ(w->MinimumWidth(), 24);
  EXPECT_EQ(w->MinimumHeight(), 24);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_TRUE(w->HasMinimizeButton());
  ASSERT_EQ(w->pmStyle()->RowCount(), 9);
  EXPECT_EQ(w->pmStyle()->RowTextAt(0), "0 - Graphite");
  EXPECT_EQ(w->pmStyle()->RowTextAt(3), "3 - EarthTonesSky");
  EXPECT_EQ(w->pmStyle()->RowTextAt(8), "8 - DarkGlow");
  EXPECT_EQ(w->pmStyle()->SelectedRowIndex(), 0);
  EXPECT_EQ(gauge->Style(), 0);
  ASSERT_EQ(w->pmFont()->RowCount(), 1);
  EXPECT_EQ(w->pmFont()->RowTextAt(0), "System");
  EXPECT_EQ(w->pmFont()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), "Value\nColors\nText");
  EXPECT_EQ(w->Label11()->Text(), "Caption");
  EXPECT_EQ(w->fldTextSize()->Text(), "-1");
  EXPECT_EQ(gauge->TextSize(), -1);
  // Kept as designed: the box is clear and the field empty while the gauge
  // shows its text, the caption "Working...".
  EXPECT_FALSE(w->chkShowText()->Value());
  EXPECT_TRUE(w->fldTextSize1()->Text().isEmpty());
  EXPECT_TRUE(gauge->ShowText());
  EXPECT_EQ(gauge->Caption(), "Working...");
  EXPECT_FALSE(w->chkCustomColors()->Value());
  EXPECT_FALSE(gauge->UseCustomColors());
  EXPECT_EQ(w->colBG()->ColorValue(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(w->Timer1().RunMode(), fw::Timer::RunModes::Multiple);
  EXPECT_EQ(w->Timer1().Period(), 50);
}

TEST_F(RadialProgressWindow, TheCaptionShowsUntilEditedThenTheValueOnceEmpty) {
  // The value changes while the designed caption still stands, so the caption must win over it;
  // the 42 comes to light only once the caption field is emptied.
  w->fldVal()->Text(QStringLiteral("42"));
  EXPECT_EQ(gauge->Caption(), "Working...");
  w->fldTextSize1()->Text(QStringLiteral("Go"));
  EXPECT_EQ(gauge->Caption(), "Go");
  // An empty caption falls back to the value: 42 in the default range of 0 to 100 reads as 42%.
  w->fldTextSize1()->Text(QString());
  EXPECT_EQ(gauge->Caption(), "42%");
}

TEST_F(RadialProgressWindow, TheClockCountsEveryFiftyMilliseconds) {
  Advance(50);
  EXPECT_EQ(count(), "1");
  Advance(100);
  EXPECT_EQ(count(), "3");
  EXPECT_EQ(gauge->Value(), 3);
}

// Each step: what is typed first (a field and its text), then the field's
// count and the gauge after the ticks.
struct CountCase {
  // Ends the test's name through the generator below, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  // Applied in this order before the first tick; a field left out keeps its designed text.
  std::vector<std::pair<const char*, const char*>> typed;  // field name, text
  int ticks;
  const char* count;
  int64_t gaugeValue;
};

class RadialCount : public RadialProgressWindow, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RadialCount, Runs) {
  const CountCase& c = GetParam();
  for (const auto& [field, text] : c.typed)
    demotest::ControlOf<fw::DesktopTextField>(w, QString::fromLatin1(field))->Text(QString::fromLatin1(text));
  tick(c.ticks);
  // Field and gauge are checked apart because only the gauge clamps: with a maximum of -5 the
  // field gets the minimum, 0, while the gauge stands at -5.
  EXPECT_EQ(count(), c.count);
  EXPECT_EQ(gauge->Value(), c.gaugeValue);
}

// A run cuts the text to a whole number, adds one, and writes the minimum when the sum passes the
// maximum: 99 gives 100, and the next run makes 101, so 0. Only the maximum is tested, hence 3
// counts up to 5 under a minimum of 20. With minimum 50 above maximum 10, ten runs reach 10 and
// the eleventh writes 50, while the gauge stays at 10, as its maximum wins. At the 64-bit limit
// the sum stays put instead of overflowing, so it does not pass the maximum.
INSTANTIATE_TEST_SUITE_P(
    Counter, RadialCount,
    ::testing::Values(
        CountCase{"NinetyNineThenOneHundred", {{"fldVal", "99"}}, 1, "100", 100},
        CountCase{"OneHundredThenZero", {{"fldVal", "99"}}, 2, "0", 0},
        CountCase{"FractionTruncatedThenPlusOne", {{"fldVal", "7.9"}}, 1, "8", 8},
        CountCase{"AboveTheMaximumThenTheMinimum", {{"fldMin", "5"}, {"fldVal", "250"}}, 1, "5", 5},
        CountCase{"BelowTheMinimumCountsUpFromTyped", {{"fldMin", "20"}, {"fldVal", "3"}}, 2, "5", 20},
        CountCase{"LettersCountFromZero", {{"fldVal", "abc"}}, 1, "1", 1},
        CountCase{"NegativeMaximumGivesTheMinimum", {{"fldMax", "-5"}, {"fldVal", "abc"}}, 1, "0", -5},
        CountCase{"MinimumAboveMaximumShowsTheMaximum", {{"fldMin", "50"}, {"fldMax", "10"}}, 10, "10", 10},
        CountCase{"MinimumAboveMaximumWritesTheMinimum", {{"fldMin", "50"}, {"fldMax", "10"}}, 11, "50", 10},
        CountCase{"HugeTextSaturates", {{"fldMax", "1e300"}, {"fldVal", "1e300"}}, 1,
                  "9223372036854775807", 9223372036854775807LL}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// No tick runs here, so this shows the gauge clamping by itself, with the typed 250 left in the
// field.
TEST_F(RadialProgressWindow, AValueTypedAboveTheMaximumShowsTheMaximum) {
  w->fldVal()->Text(QStringLiteral("250"));
  EXPECT_EQ(gauge->Value(), 100);
  EXPECT_EQ(count(), "250");
}

// One row per binding: a change of its control and the one property it sets.
struct BindingCase {
  const char* name;
  std::function<void(wndRadialProgress&)> change;
  // Gives text whatever the property's type is, so numbers, switches, colours and strings fit one
  // table.
  std::function<QString(const KestovaRadialProgress&)> read;
  QString expected;
};

class RadialBindings : public RadialProgressWindow, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(RadialBindings, SetTheirProperty) {
  const BindingCase& c = GetParam();
  c.change(*w);
  EXPECT_EQ(c.read(*gauge), c.expected);
}

using Gauge = KestovaRadialProgress;

// Fractions are cut toward zero, not rounded: -7.9 gives a minimum of -7 and 18.6 a text size of
// 18. The value row ends at 0 instead, since -7 lies below the default minimum. An empty text size
// counts as 0, not as the designed -1.
INSTANTIATE_TEST_SUITE_P(
    EachControl, RadialBindings,
    ::testing::Values(
        BindingCase{"Style", [](auto& w) { w.pmStyle()->SelectedRowIndex(6); },
                    [](const Gauge& g) { return Num(g.Style()); }, "6"},
        BindingCase{"Value", [](auto& w) { w.fldVal()->Text("-7.9"); },
                    [](const Gauge& g) { return Num(g.Value()); }, "0"},
        BindingCase{"Minimum", [](auto& w) { w.fldMin()->Text("-7.9"); },
                    [](const Gauge& g) { return Num(g.Minimum()); }, "-7"},
        BindingCase{"Maximum", [](auto& w) { w.fldMax()->Text("7.9"); },
                    [](const Gauge& g) { return Num(g.Maximum()); }, "7"},
        BindingCase{"CustomColors", [](auto& w) { w.chkCustomColors()->Value(true); },
                    [](const Gauge& g) { return OnOff(g.UseCustomColors()); }, "on"},
        BindingCase{"BGColor", [](auto& w) { w.colBG()->ColorValue(kPicked); },
                    [](const Gauge& g) { return Colour(g.BGColor()); }, Colour(kPicked)},
        BindingCase{"BorderColor", [](auto& w) { w.colBorder()->ColorValue(kPicked); },
                    [](const Gauge& g) { return Colour(g.BorderColor()); }, Colour(kPicked)},
        BindingCase{"TextColor", [](auto& w) { w.colText()->ColorValue(kPicked); },
                    [](const Gauge& g) { return Colour(g.TextColor()); }, Colour(kPicked)},
        BindingCase{"ValueColor", [](auto& w) { w.colValue()->ColorValue(kPicked); },
                    [](const Gauge& g) { return Colour(g.ValueColor()); }, Colour(kPicked)},
        BindingCase{"ShowTextCleared",
                    [](auto& w) {
                      // The box starts clear while the gauge shows its text, so it is set first;
                      // clearing it is then a real change that reaches the gauge.
                      w.chkShowText()->Value(true);
                      w.chkShowText()->Value(false);
                    },
                    [](const Gauge& g) { return OnOff(g.ShowText()); }, "off"},
        BindingCase{"TextFontOnSelection",
                    [](auto& w) {
                      w.pmFont()->Text("Mono");  // typing alone reaches nothing
                      // Row 0 is the System row; choosing it sends that row's text, so the typed
                      // Mono is not what the gauge ends with.
                      w.pmFont()->SelectedRowIndex(0);
                    },
                    [](const Gauge& g) { return g.TextFont(); }, "System"},
        BindingCase{"TextFontTypedOnly", [](auto& w) { w.pmFont()->Text("Mono"); },
                    [](const Gauge& g) { return g.TextFont(); }, "System"},
        BindingCase{"TextSize", [](auto& w) { w.fldTextSize()->Text("18.6"); },
                    [](const Gauge& g) { return Num(g.TextSize()); }, "18"},
        BindingCase{"TextSizeEmpty", [](auto& w) { w.fldTextSize()->Text(""); },
                    [](const Gauge& g) { return Num(g.TextSize()); }, "0"},
        BindingCase{"Bold", [](auto& w) { w.chkBold()->Value(true); },
                    [](const Gauge& g) { return OnOff(g.Bold()); }, "on"},
        BindingCase{"Italic", [](auto& w) { w.chkItalic()->Value(true); },
                    [](const Gauge& g) { return OnOff(g.Italic()); }, "on"},
        BindingCase{"Underline", [](auto& w) { w.chkUnderline()->Value(true); },
                    [](const Gauge& g) { return OnOff(g.Underline()); }, "on"},
        BindingCase{"Caption", [](auto& w) { w.fldTextSize1()->Text("Done"); },
                    [](const Gauge& g) { return g.ValueCaption(); }, "Done"}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });

}  // namespace
