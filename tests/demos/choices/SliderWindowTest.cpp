// The slider window opened from its card: the design below the header, the
// style menu filled from the slider, every field's text applied to both
// members (member 0 first, lblH before lblV), the clamps of the limits, and
// the timed progression in single and range modes.

#include "ChoiceDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/slider/KestovaSlider.h"
#include "demos/choices/wndSlider.h"
#include "framework/core/Timer.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"

#include <string>
#include <vector>

using namespace choicedemotest;

namespace {

// Opens the window afresh for each test, keeps pointers to its two sliders and records every
// ValueChange they raise. Tests write to the window's fields, menus and boxes, then read both
// sliders, the readouts and the recorded list. Time moves in two ways: ticks() runs the timer's
// action a counted number of times, while Advance() lets the clock do it.
class SliderWindow : public ChoiceDemoTest {
 protected:
  void SetUp() override {
    ChoiceDemoTest::SetUp();
    w = OpenFromCard<wndSlider>(QStringLiteral("Slider"));
    ASSERT_NE(w, nullptr);
    settle();
    // Member 0 is the horizontal slider, read out in lblH, and member 1 the vertical one, read out
    // in lblV.
    s0 = w->gslideDemo(0);
    s1 = w->gslideDemo(1);
    // Each ValueChange as it arrives: the member and both readouts, after
    // the window's own handler has run.
    for (KestovaSlider* s : {s0, s1})
      s->ValueChange.AddHandler([this, s] {
        // One entry reads "index lblH | lblV", so a test can tell from lblV whether member 1 had
        // already been updated when member 0 reported.
        events.push_back(std::to_string(s->Index()) + " " + w->lblH()->Text().toStdString() + " | " +
                         w->lblV()->Text().toStdString());
      });
  }
  // The members' values as "value" or "low - high", member 0 then member 1.
  std::string values(bool range) const {
    // The range flag picks which properties are read and does not look at the slider's Type, so
    // the caller must pass the one that suits the mode under test.
    auto one = [range](KestovaSlider* s) {
      return range ? std::to_string(s->ValueLow()) + " - " + std::to_string(s->ValueHigh())
                   : std::to_string(s->Value());
    };
    return one(s0) + " / " + one(s1);
  }
  // Calling the action directly makes the number of steps exact, which the wrap tests need; no
  // clock time has to pass.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) demotest::RunTimerAction(w->tmrValue());
  }

  wndSlider* w = nullptr;
  KestovaSlider* s0 = nullptr;
  KestovaSlider* s1 = nullptr;
  // Filled only from the end of SetUp on and never cleared, so a test compares everything raised
  // since the window opened.
  std::vector<std::string> events;
};

TEST_F(SliderWindow, OpensAsDesignedBelowTheHeader) {
  EXPECT_EQ(w->Title(), "Slider");
  EXPECT_EQ(w->Width(), 600);
  EXPECT_EQ(w->Height(), 400 + kHeader);
  EXPECT_EQ(QRect(s0->Left(), s0->Top(), s0->Width(), s0->Height()), QRect(20, 88, 497, 26));
  EXPECT_EQ(QRect(s1->Left(), s1->Top(), s1->Width(), s1->Height()), QRect(20, 136, 26, 286));
  EXPECT_EQ(w->TabPanel1()->Top(), 136);
  EXPECT_EQ(w->lblH()->Top(), 91);
  EXPECT_EQ(w->lblV()->Top(), 434);
  for (KestovaSlider* s : {s0, s1}) {
    EXPECT_EQ(s->Minimum(), -100);
    EXPECT_EQ(s->Maximum(), 100);
    // Value and the low/high pair are held side by side: a Single slider already carries -50 and
    // 50 for the range mode.
    EXPECT_EQ(s->Value(), 50);
    EXPECT_EQ(s->ValueLow(), -50);
    EXPECT_EQ(s->ValueHigh(), 50);
    EXPECT_EQ(s->SmallChange(), 5);
    EXPECT_EQ(s->LargeChange(), 25);
    EXPECT_EQ(s->Style(), KestovaSlider::Styles::IndieDark);
    EXPECT_EQ(s->Type(), KestovaSlider::Types::Single);
    EXPECT_TRUE(s->UseDefaultColors());
    EXPECT_FALSE(s->ShowValueInTooltip);
  }
  QStringList styles;
  for (int i = 0; i < w->pmStyle()->RowCount(); ++i) styles << w->pmStyle()->RowTextAt(i);
  EXPECT_EQ(styles, (QStringList{"0 - IndieDark", "1 - Soft", "2 - AquaRound", "3 - GraphiteRound", "4 - AquaPoint",
                                 "5 - GraphitePoint", "6 - LightHandles", "7 - ModernDark", "8 - BlueSky"}));
  EXPECT_EQ(w->pmStyle()->SelectedRowIndex(), 0);
  EXPECT_EQ(w->pmType()->SelectedRowValue(), "0 - Single");
  const QStringList fields = {w->txtSChange()->Text(), w->txtLChange()->Text(), w->txtValue()->Text(),
                              w->txtValueHigh()->Text(), w->txtValueLow()->Text(), w->txtMax()->Text(),
                              w->txtMin()->Text()};
  EXPECT_EQ(fields, (QStringList{"5", "25", "50", "50", "-50", "100", "-100"}));
  // The percent sign belongs to the opening text only. The handler writes a bare number, so a
  // readout still showing "50%" has not been touched by a ValueChange.
  EXPECT_EQ(w->lblH()->Text(), "50%");
  EXPECT_EQ(w->lblV()->Text(), "50%");
  EXPECT_FALSE(w->chkDefColors()->Value()) << "clear although the members use their own colours";
  EXPECT_FALSE(w->chkTimer()->Value());
  EXPECT_EQ(w->tmrValue().RunMode(), fw::Timer::RunModes::Off);
  EXPECT_EQ(w->tmrValue().Period(), 55);
  EXPECT_EQ(w->cpValue()->ColorValue(), fw::Color::RGB(0, 0, 0));
}

// The window grows by 100 across and 50 down. The horizontal slider takes the width (497 to 597),
// the vertical one the height (286 to 336), and lblV moves down with its lower end (434 to 484).
TEST_F(SliderWindow, ResizingStretchesTheMembersAndCarriesTheReadouts) {
  w->Width(700);
  w->Height(474 + 50);
  settle();
  EXPECT_EQ(s0->Width(), 597);
  EXPECT_EQ(w->lblH()->Left(), 629);
  EXPECT_EQ(s1->Height(), 336);
  EXPECT_EQ(w->lblV()->Top(), 484);
  EXPECT_EQ(w->lblV()->Left(), 6);
  EXPECT_EQ(QRect(w->TabPanel1()->Left(), w->TabPanel1()->Top(), w->TabPanel1()->Width(), w->TabPanel1()->Height()),
            QRect(58, 136, 522, 318));
  EXPECT_EQ(w->txtMax()->Left(), 476);
}

// ---- Text to number, on both members ----------------------------------------------------

struct ValCase {
  const char* text;
  int64_t value;
};

class FieldNumber : public SliderWindow, public ::testing::WithParamInterface<ValCase> {};

// For "7" the entries are "0 7 | 50%" and then "1 7 | 7": member 0 reports before member 1 is set,
// so lblV still has its opening text in the first.
TEST_P(FieldNumber, ValuesGoToMemberZeroThenOneAndTheReadoutsFollowInThatOrder) {
  const ValCase c = GetParam();
  w->txtValue()->Text(QString::fromLatin1(c.text));
  EXPECT_EQ(s0->Value(), c.value);
  EXPECT_EQ(s1->Value(), c.value);
  const std::string v = std::to_string(c.value);
  EXPECT_EQ(events, (std::vector<std::string>{"0 " + v + " | 50%", "1 " + v + " | " + v}));
}

// Negative and zero steps are kept as well: "-2.9" leaves both step sizes at -2. Changing a step
// raises no ValueChange.
TEST_P(FieldNumber, StepsAreStoredUncheckedOnBoth) {
  const ValCase c = GetParam();
  w->txtSChange()->Text(QString::fromLatin1(c.text));
  w->txtLChange()->Text(QString::fromLatin1(c.text));
  for (KestovaSlider* s : {s0, s1}) {
    EXPECT_EQ(s->SmallChange(), c.value);
    EXPECT_EQ(s->LargeChange(), c.value);
  }
  EXPECT_TRUE(events.empty());
}

// Fractions are cut toward zero, so "-2.9" gives -2 where rounding down would give -3. Leading
// digits count up to the first other character, and text without a number gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, FieldNumber,
                         ::testing::Values(ValCase{"7", 7}, ValCase{"2.9", 2}, ValCase{"-2.9", -2},
                                           ValCase{"12abc", 12}, ValCase{"", 0}, ValCase{"-", 0},
                                           ValCase{"abc", 0}));

TEST_F(SliderWindow, AValueBeyondTheLimitsIsClampedAndTheFieldKeepsItsText) {
  w->txtValue()->Text(QStringLiteral("250"));
  EXPECT_EQ(w->txtValue()->Text(), "250");
  EXPECT_EQ(values(false), "100 / 100");
  EXPECT_EQ(w->lblV()->Text(), "100");
  w->txtValue()->Text(QStringLiteral("-250"));
  EXPECT_EQ(values(false), "-100 / -100");
}

// With Minimum at -100, the typed -200 becomes -100 + 1 = -99. ValueHigh is pulled down from 50 to
// -99, but Value stays put, and with no event the readout keeps its opening text.
TEST_F(SliderWindow, AMaximumBelowTheMinimumBecomesMinimumPlusOneWithoutValueChange) {
  w->txtMax()->Text(QStringLiteral("-200"));
  EXPECT_EQ(s0->Maximum(), -99);
  EXPECT_EQ(s1->Maximum(), -99);
  EXPECT_EQ(s0->ValueHigh(), -99);
  EXPECT_EQ(s0->Value(), 50) << "the value is not brought into range";
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(w->lblH()->Text(), "50%");
}

TEST_F(SliderWindow, EveryIntermediateMinimumApplies) {
  // A lone "-" on the way to "-20" sets Minimum 0, which lifts ValueLow.
  w->txtMin()->Text(QStringLiteral("-"));
  EXPECT_EQ(s0->Minimum(), 0);
  EXPECT_EQ(s1->ValueLow(), 0);
  w->txtMin()->Text(QStringLiteral("-2"));
  w->txtMin()->Text(QStringLiteral("-20"));
  for (KestovaSlider* s : {s0, s1}) {
    EXPECT_EQ(s->Minimum(), -20);
    // Lowering the limit again does not undo the lift: ValueLow went from -50 to 0 at the lone "-"
    // and stays there once Minimum is -20.
    EXPECT_EQ(s->ValueLow(), 0);
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(SliderWindow, MenusAndSwitchesReachBothMembers) {
  w->pmType()->SelectedRowIndex(1);
  // Switching the type raises ValueChange on each member although no number changed, which is how
  // the readouts turn from a single value to "low - high".
  EXPECT_EQ(events, (std::vector<std::string>{"0 -50 - 50 | 50%", "1 -50 - 50 | -50 - 50"}));
  w->pmStyle()->SelectedRowIndex(8);
  // The box opens clear while the members already use their own colours, so it is set first and
  // cleared later; only the clearing shows a change in the members.
  w->chkDefColors()->Value(true);
  w->chkTooltip()->Value(true);
  w->cpSBG()->ColorValue(fw::Color::RGB(1, 2, 3));
  for (KestovaSlider* s : {s0, s1}) {
    EXPECT_EQ(s->Type(), KestovaSlider::Types::Range);
    EXPECT_EQ(s->Style(), KestovaSlider::Styles::BlueSky);
    EXPECT_TRUE(s->UseDefaultColors());
    EXPECT_TRUE(s->ShowValueInTooltip);
    EXPECT_EQ(s->SliderBGColor(), fw::Color::RGB(1, 2, 3));
  }
  w->chkDefColors()->Value(false);
  EXPECT_FALSE(s1->UseDefaultColors());
  EXPECT_EQ(events.size(), 2u) << "only the type raised ValueChange";
}

// ---- Timed progression -----------------------------------------------------------------

TEST_F(SliderWindow, SingleProgressionStepsByOneAndWrapsEvery200Ticks) {
  // From 50, 49 ticks reach 99 and the 50th lands on -100, not 100. A full round is the 200 values
  // from -100 to 99, hence 199 ticks and one more.
  w->chkTimer()->Value(true);
  ticks(1);
  EXPECT_EQ(values(false), "51 / 51");
  EXPECT_EQ(w->lblH()->Text(), "51");
  EXPECT_EQ(w->lblV()->Text(), "51");
  ticks(48);
  EXPECT_EQ(values(false), "99 / 99");
  ticks(1);
  EXPECT_EQ(values(false), "-100 / -100");
  EXPECT_EQ(w->lblH()->Text(), "-100");
  ticks(199);
  EXPECT_EQ(values(false), "99 / 99");
  ticks(1);
  EXPECT_EQ(values(false), "-100 / -100");
}

// Both thumbs move by one and keep their distance of 100. When the high one would pass 99 the pair
// restarts at -100 and 0, so a round takes 100 ticks, half that of the single mode.
TEST_F(SliderWindow, RangeProgressionWrapsBothThumbsEvery100Ticks) {
  w->pmType()->SelectedRowIndex(1);
  w->chkTimer()->Value(true);
  ticks(1);
  EXPECT_EQ(w->lblH()->Text(), "-49 - 51");
  EXPECT_EQ(w->lblV()->Text(), "-49 - 51");
  ticks(48);
  EXPECT_EQ(values(true), "-1 - 99 / -1 - 99");
  ticks(1);
  EXPECT_EQ(values(true), "-100 - 0 / -100 - 0");
  EXPECT_EQ(w->lblV()->Text(), "-100 - 0");
  ticks(99);
  EXPECT_EQ(values(true), "-1 - 99 / -1 - 99");
  ticks(1);
  EXPECT_EQ(values(true), "-100 - 0 / -100 - 0");
}

// Low starts at 10 and high at 50, only 40 apart. After 49 ticks they stand at 59 and 99; the next
// tick leaves both at 60. They then climb together and reach 99 after 39 more, so the last of the
// 40 ticks already finds them at rest.
TEST_F(SliderWindow, ARangeWhoseLowValueStartsAboveTheMidpointStandsStillAt99) {
  w->txtValueLow()->Text(QStringLiteral("10"));
  w->pmType()->SelectedRowIndex(1);
  w->chkTimer()->Value(true);
  ticks(49);
  EXPECT_EQ(values(true), "59 - 99 / 59 - 99");
  ticks(1);
  EXPECT_EQ(values(true), "60 - 60 / 60 - 60");
  ticks(40);
  EXPECT_EQ(values(true), "99 - 99 / 99 - 99");
  ticks(25);
  EXPECT_EQ(values(true), "99 - 99 / 99 - 99");
  EXPECT_EQ(w->lblH()->Text(), "99 - 99");
}

// 550 ms is ten of the timer's 55 ms periods, but the test asks only that the value has risen, not
// by how much. Both members must agree, and after the box is cleared neither the values nor lblH
// may move.
TEST_F(SliderWindow, TheClockDrivesTheProgressionUntilTheBoxIsCleared) {
  Advance(550);
  EXPECT_EQ(values(false), "50 / 50") << "the timer starts off";
  w->chkTimer()->Value(true);
  Advance(550);
  EXPECT_GT(s0->Value(), 50);
  EXPECT_EQ(s1->Value(), s0->Value());
  w->chkTimer()->Value(false);
  const std::string last = values(false);
  const QString label = w->lblH()->Text();
  Advance(1000);
  EXPECT_EQ(values(false), last);
  EXPECT_EQ(w->lblH()->Text(), label);
}

}  // namespace
