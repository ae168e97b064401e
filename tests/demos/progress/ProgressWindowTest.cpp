// The progress window opened from its card: its start state (bars, pinned
// mismatches, timer off, the font list), every handler on both bars, the
// text size cap, the timed wrap driven by the timer's tick and by the fake
// clock, and "View All" opening independent overviews.

#include "ProgressDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/progress/KestovaProgress.h"
#include "demos/progress/wndProgress.h"
#include "demos/progress/wndProgressOverview.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/Input.h"

#include <QPushButton>

#include <functional>

using namespace progressdemotest;

namespace {

// Fixture for the tests of the opened progress window. Its SetUp presses the card and fetches the
// two bars, the tests then change a control or step the timer, and `both` compares what the two
// bars read. The ranges matter for every expected value: bar 1 runs from 0 to 100 and bar 2 from
// -100 to 100, so equal values give different percentages and different wrap targets.
class ProgressWindow : public ProgressDemoTest {
 protected:
  void SetUp() override {
    // Must come first: it installs the fixed font list and prepares the main window whose card is
    // pressed next.
    ProgressDemoTest::SetUp();
    w = OpenFromCard<wndProgress>(QStringLiteral("Progress"));
    // A fatal failure here ends SetUp before the bars are fetched through a null window, and
    // GoogleTest then skips the test body.
    ASSERT_NE(w, nullptr);
    bar1 = w->KestovaProgress1();
    bar2 = w->KestovaProgress2();
  }
  // A value read from both bars, bar 1 first.
  template <typename T>
  std::pair<T, T> both(T (KestovaProgress::*getter)() const) const {
    // The parameter type accepts only const getters without arguments, which selects the reading
    // form of an overloaded name. T must match exactly in the expected pair, hence the int64_t
    // casts in the tests.
    return {(bar1->*getter)(), (bar2->*getter)()};
  }
  // Runs the timer's action directly, so a test can count exact steps without moving the fake
  // clock.
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) demotest::RunTimerAction(w->Timer1());
  }
  // Clicks the real push button inside the control, so the whole input path is covered. A fatal
  // assertion here leaves only this helper; the calling test goes on and finds too few overviews.
  void pressViewAll() {
    auto* button = w->btnAll()->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    testinput::Click(button, QPointF(40, 10));
  }

  // These stay null until SetUp has opened the window.
  wndProgress* w = nullptr;
  KestovaProgress* bar1 = nullptr;
  KestovaProgress* bar2 = nullptr;
};

TEST_F(ProgressWindow, OpensWithItsDesignedBarsAndControls) {
  EXPECT_EQ(w->Title(), "Progress");
  EXPECT_EQ(w->Width(), 323);
  EXPECT_EQ(w->Height(), 341);  // the header keeps its 74 points in this narrow window
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(bar1->CaptionText(), "0%");
  EXPECT_EQ(bar2->CaptionText(), "50") << "0 is the middle of -100 to 100, and bar 2 has no sign";
  EXPECT_EQ(bar1->Direction(), 0);
  EXPECT_EQ(bar2->Direction(), 1);
  EXPECT_EQ(w->TabPanel1()->SelectedPanelIndex(), 0);
  EXPECT_EQ(w->TabPanel1()->TabDefinition(), "Style\nValue\nColors");
  EXPECT_EQ(w->Timer1().RunMode(), fw::Timer::RunModes::Off);
  EXPECT_EQ(w->Timer1().Period(), 100);
  EXPECT_FALSE(w->CheckBox1()->Value());
  // Kept as designed: the box is clear and the menu says horizontal while
  // both bars show their text and bar 2 is vertical.
  EXPECT_FALSE(w->CheckBox2()->Value());
  EXPECT_EQ(both(&KestovaProgress::ShowProgressText), std::make_pair(true, true));
  EXPECT_EQ(w->PopupMenu2()->SelectedRowText(), "0 - Horizontal");
  EXPECT_EQ(w->PopupMenu1()->RowCount(), 9);
  EXPECT_EQ(w->PopupMenu1()->RowTextAt(8), "Gradient");
  // The font list in the system's order, nothing chosen.
  ASSERT_EQ(w->ComboBox1()->RowCount(), kFonts.size());
  for (int i = 0; i < int(kFonts.size()); ++i) EXPECT_EQ(w->ComboBox1()->RowTextAt(i), kFonts[i]);
  // -1 stands for no selection; the bars still report a font of their own, "System".
  EXPECT_EQ(w->ComboBox1()->SelectedRowIndex(), -1);
  EXPECT_TRUE(w->ComboBox1()->Text().isEmpty());
  EXPECT_EQ(both(&KestovaProgress::ProgressTextFont), std::make_pair(QString("System"), QString("System")));
  EXPECT_EQ(w->EditField1()->Text(), "0");
  for (KestovaColorPicker* swatch : {w->ColorPicker1(), w->ColorPicker8()})
    EXPECT_EQ(swatch->ColorValue(), fw::Color::RGB(0, 0, 0));
  // Without input nothing moves.
  Advance(1000);
  // The clock has moved ten periods of 100, so a timer that was running would have taken both bars
  // from 0 to 10.
  EXPECT_EQ(both(&KestovaProgress::Value), std::make_pair(int64_t(0), int64_t(0)));
}

// One row per handler: a change of its control, and what both bars then read.
struct HandlerCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  // Takes the window as an argument because the table is built without one; each case gets the
  // fresh window of its own fixture.
  std::function<void(wndProgress&)> change;
  // Returns text whatever the property's type, which lets one comparison serve numbers, switches,
  // colours and captions.
  std::function<QString(const KestovaProgress&)> read;
  QString expected;
};

class ProgressHandlers : public ProgressWindow, public ::testing::WithParamInterface<HandlerCase> {};

// One control must reach both bars, so each is checked separately and a handler that sets just one
// of them is named in the failure.
TEST_P(ProgressHandlers, SetBothBars) {
  const HandlerCase& c = GetParam();
  c.change(*w);
  EXPECT_EQ(c.read(*bar1), c.expected) << "bar 1";
  EXPECT_EQ(c.read(*bar2), c.expected) << "bar 2";
}



INSTANTIATE_TEST_SUITE_P(
    EachSetting, ProgressHandlers,
    ::testing::Values(
        HandlerCase{"Slider", [](wndProgress& w) { w.Slider1()->Value(37); },
                    [](const KestovaProgress& b) { return Num(b.Value()); }, "37"},
        HandlerCase{"StyleDark", [](wndProgress& w) { w.PopupMenu1()->SelectedRowIndex(7); },
                    [](const KestovaProgress& b) { return Num(b.Style()); }, "7"},
        HandlerCase{"StyleGradient", [](wndProgress& w) { w.PopupMenu1()->SelectedRowIndex(8); },
                    [](const KestovaProgress& b) { return Num(b.Style()); }, "8"},
        HandlerCase{"Direction", [](wndProgress& w) { w.PopupMenu2()->SelectedRowIndex(1); },
                    [](const KestovaProgress& b) { return Num(b.Direction()); }, "1"},
        HandlerCase{"Fill", [](wndProgress& w) { w.PopupMenu3()->SelectedRowIndex(1); },
                    [](const KestovaProgress& b) { return Num(b.ProgressStyle()); }, "1"},
        HandlerCase{"TextHidden",
                    [](wndProgress& w) {
                      // The box starts clear although the texts are shown. Ticking it first makes
                      // the clearing a real change of value, after which both bars must hide their
                      // text.
                      w.CheckBox2()->Value(true);
                      w.CheckBox2()->Value(false);
                    },
                    [](const KestovaProgress& b) { return OnOff(b.ShowProgressText()); }, "off"},
        HandlerCase{"CustomText", [](wndProgress& w) { w.fldText()->Text("Loading"); },
                    [](const KestovaProgress& b) { return b.CaptionText(); }, "Loading"},
        HandlerCase{"FontChosen", [](wndProgress& w) { w.ComboBox1()->SelectedRowIndex(2); },
                    [](const KestovaProgress& b) { return b.ProgressTextFont(); }, "Alpha Serif"},
        HandlerCase{"FontTyped", [](wndProgress& w) { w.ComboBox1()->Text("Deja"); },
                    [](const KestovaProgress& b) { return b.ProgressTextFont(); }, "Deja"},
        HandlerCase{"CustomScheme", [](wndProgress& w) { w.CheckBox3()->Value(true); },
                    [](const KestovaProgress& b) { return OnOff(b.UseCustomScheme()); }, "on"},
        HandlerCase{"BGColorLight", [](wndProgress& w) { w.ColorPicker1()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.BGColorLight()); }, Colour(kPicked)},
        HandlerCase{"BGColorDark", [](wndProgress& w) { w.ColorPicker2()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.BGColorDark()); }, Colour(kPicked)},
        HandlerCase{"BorderColor", [](wndProgress& w) { w.ColorPicker3()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.BorderColor()); }, Colour(kPicked)},
        HandlerCase{"ProgressColorLight", [](wndProgress& w) { w.ColorPicker5()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.ProgressColorLight()); }, Colour(kPicked)},
        HandlerCase{"ProgressColorDark", [](wndProgress& w) { w.ColorPicker6()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.ProgressColorDark()); }, Colour(kPicked)},
        HandlerCase{"ProgressTextColorLight", [](wndProgress& w) { w.ColorPicker7()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.ProgressTextColorLight()); }, Colour(kPicked)},
        HandlerCase{"ProgressTextColorDark", [](wndProgress& w) { w.ColorPicker8()->ColorValue(kPicked); },
                    [](const KestovaProgress& b) { return Colour(b.ProgressTextColorDark()); }, Colour(kPicked)}),
    [](const ::testing::TestParamInfo<HandlerCase>& info) { return std::string(info.param.name); });

// Sizes typed one after the other: numbers truncate toward zero, letters
// leave the size as it was, and no size above 400 reaches the bars.
TEST_F(ProgressWindow, SizeTextTruncatesIgnoresLettersAndIsCapped) {
  // The steps share one window and depend on their order: "abc" expects the 0 set before it. The
  // cap works on the upper side only, as -1000 passes unchanged, and 1e300 checks it with a number
  // far beyond the range of int64_t.
  const struct {
    const char* text;
    int64_t size;
  } steps[] = {{"12.7", 12}, {"-3.9", -3}, {"0", 0}, {"abc", 0}, {"9", 9}, {"9x", 9},
               {"1000000", 400}, {"400", 400}, {"-1000", -1000}, {"1e300", 400}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.text);
    w->EditField1()->Text(QString::fromLatin1(s.text));
    // Read after every step, since a later step overwrites the size.
    EXPECT_EQ(both(&KestovaProgress::ProgressTextSize), std::make_pair(s.size, s.size));
  }
}

TEST_F(ProgressWindow, AnEmptiedCustomTextShowsThePercentageAgain) {
  w->Slider1()->Value(50);
  w->fldText()->Text(QStringLiteral("Busy"));
  EXPECT_EQ(bar1->CaptionText(), "Busy");
  w->fldText()->Text(QString());
  // Value 50 is half of 0 to 100, but (50 + 100) / 200 = 75 percent of bar 2's range, shown there
  // without a sign.
  EXPECT_EQ(bar1->CaptionText(), "50%");
  EXPECT_EQ(bar2->CaptionText(), "75");
}

TEST_F(ProgressWindow, AtTheMaximumTheNextTickWrapsEachBarToItsMinimum) {
  w->CheckBox1()->Value(true);
  // 100 is the maximum of both bars, so a single slider value puts both at their end.
  w->Slider1()->Value(100);
  tick();
  EXPECT_EQ(both(&KestovaProgress::Value), std::make_pair(int64_t(0), int64_t(-100)));
  tick();
  // The wrap lands exactly on the minimum, and the next tick adds 1 from there.
  EXPECT_EQ(both(&KestovaProgress::Value), std::make_pair(int64_t(1), int64_t(-99)));
  EXPECT_EQ(w->Slider1()->Value(), 100) << "the animation leaves the slider alone";
}

TEST_F(ProgressWindow, FromZeroAHundredTicksFillBothAndOneMoreWraps) {
  w->CheckBox1()->Value(true);
  // Both bars start at 0 and gain 1 a tick, so they reach 100 together despite their different
  // ranges; they part only at the wrap.
  tick(100);
  EXPECT_EQ(both(&KestovaProgress::Value), std::make_pair(int64_t(100), int64_t(100)));
  tick();
  EXPECT_EQ(both(&KestovaProgress::Value), std::make_pair(int64_t(0), int64_t(-100)));
}

TEST_F(ProgressWindow, TheClockStepsTheBarsOnlyWhileTimedProgressionIsOn) {
  w->CheckBox1()->Value(true);
  EXPECT_EQ(w->Timer1().RunMode(), fw::Timer::RunModes::Multiple);
  Advance(500);
  // 500 on the clock at a period of 100 makes five ticks of 1 each.
  EXPECT_EQ(bar1->Value(), 5);
  w->CheckBox1()->Value(false);
  EXPECT_EQ(w->Timer1().RunMode(), fw::Timer::RunModes::Off);
  Advance(500);
  // Switching off keeps the bars where they stopped; it doesn't reset them.
  EXPECT_EQ(both(&KestovaProgress::Value), std::make_pair(int64_t(5), int64_t(5)));
}

TEST_F(ProgressWindow, ViewAllOpensANewIndependentOverviewAtEachPress) {
  // Starting from none makes the later count the result of the two presses alone.
  ASSERT_TRUE(Overviews().empty());
  pressViewAll();
  pressViewAll();
  std::vector<wndProgressOverview*> overviews = Overviews();
  ASSERT_EQ(overviews.size(), 2u);
  for (wndProgressOverview* o : overviews) {
    EXPECT_EQ(o->Title(), "Overview");
    EXPECT_EQ(o->Width(), 266);
    EXPECT_EQ(o->Height(), 772);
    EXPECT_FALSE(o->Resizeable());
    EXPECT_FALSE(o->HasMaximizeButton());
    // Without a parent an overview is a top-level window, which is also how `Overviews` finds it.
    EXPECT_EQ(o->parentWidget(), nullptr);
  }
  // QPointer turns null when its object is destroyed, which the plain pointers in the vector can't
  // show. From the Close on, overviews[0] must not be used.
  QPointer<wndProgressOverview> first = overviews[0];
  first->Close();
  settle();
  EXPECT_TRUE(first.isNull()) << "a closed overview frees itself";
  // Asks for the list again instead of reusing the old vector. The overview still open is deleted
  // in the base class's TearDown.
  ASSERT_EQ(Overviews().size(), 1u);
  EXPECT_FALSE(Overviews()[0]->IsClosed());
  EXPECT_FALSE(w->IsClosed());
}

}  // namespace
