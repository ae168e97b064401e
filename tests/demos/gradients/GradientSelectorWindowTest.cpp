// The gradient selector window opened from its card: the random opening
// gradient and "Randomize" (rows and stops in step), the editors of the
// selected row, the selector's own mouse editing followed in the list
// (drag, drop outside, new stops through the colour dialog, marker
// clicks), the angle (slider, field, the rotation timer), style, markers
// and background fill, and the list's picture.

#include "GradientDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/gradientselector/KestovaGradientSelector.h"
#include "demos/gradients/wndGradientSelector.h"
#include "framework/core/Timer.h"
#include "framework/core/Truncate.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/Text.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <cmath>
#include <string>

using namespace gradientdemotest;
using demotest::RowsAsText;

namespace {

// Where a stop's marker is centred on the 460-point selector: its left edge
// lies at Position percent of the 447 points the markers travel.
double markerX(int64_t position) { return 6.5 + double(position) * 4.47; }
// The selector is 107 points tall, so 100 lies in its bottom band where presses take hold of a
// stop's marker; the tests press the preview at 50.
constexpr double kMarkerY = 100;

// Holds one freshly opened window per test. Rows and stops are compared by index, so a test that
// leaves text in a row which is not the stop's plain number, such as "12.9" or an empty text,
// cannot use expectInStep().
class GradientSelectorWindow : public GradientDemoTest {
 protected:
  // The base set-up comes first because the window can be opened only after its class is
  // registered. A fatal failure here makes GoogleTest skip the test body, so the tests use the
  // three pointers without checking them.
  void SetUp() override {
    GradientDemoTest::SetUp();
    w = OpenFromCard<wndGradientSelector>(QStringLiteral("GradientSelector"));
    ASSERT_NE(w, nullptr);
    sel = w->GradientSelector1();
    list = w->lstColors();
  }
  // A snapshot in the selector's own order. It holds references, so a stop taken before an edit
  // can still be compared with the stops left afterwards, but its Position has to be saved as a
  // number if the old value is needed.
  std::vector<fw::Ref<KSColor>> stops() {
    std::vector<fw::Ref<KSColor>> out;
    for (const auto& stop : *sel) out.push_back(stop);
    return out;
  }
  // Every row reads its stop's position and holds its stop's colour.
  void expectInStep() {
    const auto all = stops();
    // Stops the helper before it reads rows or stops that do not exist. The fatal failure ends
    // just this helper; the calling test goes on.
    ASSERT_EQ(list->RowCount(), int64_t(all.size()));
    for (size_t i = 0; i < all.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(list->CellTextAt(int64_t(i), 0), QString::number(all[i]->Position));
      EXPECT_EQ(list->CellTagAt(int64_t(i), 0).ColorValue(), all[i]->Value);
    }
  }
  // Rows 0, s, 2s ... up to 100; answers s.
  int64_t expectEvenSteps() {
    // The step is random, so it is read back from the second row. With fewer than two rows it
    // becomes 0, which the next check reports.
    const int64_t step = list->RowCount() > 1 ? fw::TruncToInt64(fw::Val(list->CellTextAt(1, 0))) : 0;
    EXPECT_GE(step, 1);
    // Keeps the division below from dividing by zero after the failure has been recorded.
    if (step < 1) return 0;
    // Integer division counts the steps that fit, and the 1 is the row at zero: a step of 45 gives
    // 100 / 45 + 1 = 3 rows, at 0, 45 and 90.
    EXPECT_EQ(list->RowCount(), 100 / step + 1);
    for (int64_t r = 0; r < list->RowCount(); ++r) EXPECT_EQ(list->CellTextAt(r, 0), QString::number(r * step));
    expectInStep();
    return step;
  }
  // Coordinates are points inside the selector, not the window, for this and the next three
  // helpers.
  void press(double x, double y) { testinput::Press(sel, {x, y}); }
  void drag(double x, double y) { testinput::Drag(sel, {x, y}); }
  void release(double x, double y) { testinput::Release(sel, {x, y}); }
  void click(double x, double y) {
    // The clock is not advanced between press and release; that is what sets this apart from a
    // press followed by hold().
    press(x, y);
    release(x, y);
  }
  void hold() { Advance(200); }  // past the ticks of a click
  // Runs the timer's action directly, so a test gets a known number of steps whatever the clock
  // and the period say.
  void tick() { demotest::RunTimerAction(w->tmrRotate()); }
  // The angle is kept in three places that update one another, so a change made through one of
  // them is checked in the other two as well.
  void expectAngle(int angle) {
    EXPECT_EQ(sel->Angle(), angle);
    EXPECT_EQ(w->Slider1()->Value(), angle);
    EXPECT_EQ(w->txtAngle()->Text(), QString::number(angle));
  }

  wndGradientSelector* w = nullptr;
  KestovaGradientSelector* sel = nullptr;
  fw::DesktopListBox* list = nullptr;
};

TEST_F(GradientSelectorWindow, OpensWithThreeRandomStopsAtEvenSteps) {
  EXPECT_EQ(w->Title(), "GradientSelector");
  EXPECT_EQ(w->Width(), 500);
  EXPECT_EQ(w->Height(), 681);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(QRect(sel->Left(), sel->Top(), sel->Width(), sel->Height()), QRect(20, 88, 460, 107));
  EXPECT_FALSE(sel->LockLeft() || sel->LockTop() || sel->LockRight() || sel->LockBottom());
  ASSERT_EQ(list->RowCount(), 3);
  const int64_t step = expectEvenSteps();
  // Tighter than the row count alone: a step from 34 to 50 would also give three rows.
  EXPECT_GE(step, 45);
  EXPECT_LE(step, 50);
  for (const auto& stop : stops()) {
    EXPECT_EQ(stop->Scale, 50);
    EXPECT_EQ(stop->Value.Alpha(), 0);
  }
  EXPECT_FALSE(sel->NoUpdate());
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  EXPECT_FALSE(w->blnChanging());
  // The design's start: markers shown while "ShowControls" is clear.
  EXPECT_TRUE(sel->ShowControls());
  EXPECT_FALSE(w->chkControls()->Value());
  EXPECT_TRUE(w->radLinear()->Value());
  EXPECT_EQ(sel->Style(), KestovaGradientSelector::Styles::Linear);
  EXPECT_EQ(w->lblPosition()->Text(), "0%");
  EXPECT_TRUE(w->fldPosition()->Text().isEmpty());
  expectAngle(0);
  EXPECT_EQ(w->tmrRotate().RunMode(), fw::Timer::RunModes::Off);
  EXPECT_EQ(w->tmrRotate().Period(), 5);
  // The swatch's opening gives the selector the platform's fill colour, fill off.
  EXPECT_EQ(w->cpBG()->ColorValue(), fw::Color::FillColor());
  EXPECT_EQ(sel->FillBackgroundColor(), fw::Color::FillColor());
  EXPECT_FALSE(sel->FillBackground());
}

TEST_F(GradientSelectorWindow, RandomizeMakesEvenStepsFromZeroAndKeepsAngleAndStyle) {
  // Angle and style are moved off their opening values first; otherwise a reset by "Randomize"
  // would look the same as keeping them.
  w->Slider1()->Value(30);
  w->radRadial()->Value(true);
  // The stops are random, so a single press could land on a good gradient by luck.
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    w->btnRand()->Press();
    expectEvenSteps();
    EXPECT_EQ(list->SelectedRowIndex(), -1);
  }
  EXPECT_EQ(sel->Angle(), 30);
  EXPECT_EQ(sel->Style(), KestovaGradientSelector::Styles::Radial);
  EXPECT_FALSE(sel->NoUpdate());
}

// ---- The editors of the selected row ------------------------------------------------------

struct PositionCase {
  const char* name;
  const char* before;  // typed first (nullptr: nothing)
  const char* typed;
  // The whole number the stop must hold, while the row keeps the text as typed.
  int64_t position;
};

class SelectorPosition : public GradientSelectorWindow, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SelectorPosition, TheRowShowsTheTextAndTheStopMovesToItsNumber) {
  const PositionCase& c = GetParam();
  // Set before typing, since the field edits the selected row and has no effect without one.
  list->SelectedRowIndex(1);
  // The field opens empty, so an empty text is a change only after something else has been typed:
  // the row goes to "7" and then to "".
  if (c.before) w->fldPosition()->Text(QString::fromLatin1(c.before));
  w->fldPosition()->Text(QString::fromLatin1(c.typed));
  // Row and stop may differ here: "12.9" stays in the row while the stop holds 12, which is why
  // expectInStep() is not called.
  EXPECT_EQ(list->CellTextAt(1, 0), c.typed);
  EXPECT_EQ(stops()[1]->Position, c.position);
  EXPECT_EQ(list->RowCount(), 3);
  EXPECT_FALSE(w->blnChanging());
}

INSTANTIATE_TEST_SUITE_P(Table, SelectorPosition,
                         ::testing::Values(PositionCase{"AFractionIsCut", nullptr, "12.9", 12},
                                           PositionCase{"NegativeIsKept", nullptr, "-5", -5},
                                           PositionCase{"AboveAHundredIsKept", nullptr, "250", 250},
                                           PositionCase{"EmptyIsZero", "7", "", 0},
                                           PositionCase{"LettersAreZero", nullptr, "abc", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GradientSelectorWindow, WithoutASelectedRowTheEditorsChangeNothing) {
  const auto before = RowsAsText(*list);
  // The window opens with no row selected, so neither the field nor the swatch has a row to write
  // to.
  w->fldPosition()->Text(QStringLiteral("33"));
  w->cpSelect()->ColorValue(kRed);
  EXPECT_EQ(RowsAsText(*list), before);
  expectInStep();
  // Remove has no target either and must not fall back to the first or last row.
  w->btnRemove()->Press();
  EXPECT_EQ(list->RowCount(), 3);
}

TEST_F(GradientSelectorWindow, ThePickedColourRecoloursTheSelectedRowAndStop) {
  list->SelectedRowIndex(2);
  const fw::Color picked = fw::Color::RGB(12, 34, 56);
  w->cpSelect()->ColorValue(picked);
  EXPECT_EQ(list->CellTagAt(2, 0).ColorValue(), picked);
  EXPECT_EQ(stops()[2]->Value, picked);
  expectInStep();
}

TEST_F(GradientSelectorWindow, APressedRowIsLoadedIntoTheEditorsAndNothingElseChanges) {
  // Lets the list finish its layout before the row's bounds are used to aim the click.
  settle();
  // Taken before the press, because loading the editors sets their values, and those same editors
  // write to the selected row when a user changes them.
  const auto rows = RowsAsText(*list);
  const auto colours = RowColours(*list);
  const fw::Color stopColour = stops()[1]->Value;
  testinput::Click(list, RowMiddle(*list, 1));
  EXPECT_EQ(list->SelectedRowIndex(), 1);
  EXPECT_EQ(w->cpSelect()->ColorValue(), colours[1]);
  EXPECT_EQ(w->fldPosition()->Text(), rows[1]);
  EXPECT_EQ(RowsAsText(*list), rows);
  EXPECT_EQ(RowColours(*list), colours);
  EXPECT_EQ(stops()[1]->Value, stopColour);
  EXPECT_FALSE(w->blnChanging());
}

TEST_F(GradientSelectorWindow, AddAndRemoveKeepRowsAndStopsInStep) {
  w->cpSelect()->ColorValue(kBlue);
  w->btnAdd()->Press();  // the field is empty
  ASSERT_EQ(list->RowCount(), 4);
  // The row keeps the empty text while its stop reads it as 0, so this pair is checked by hand.
  EXPECT_EQ(list->CellTextAt(3, 0), "");
  EXPECT_EQ(stops()[3]->Position, 0);
  EXPECT_EQ(stops()[3]->Value, kBlue);
  list->SelectedRowIndex(0);
  w->btnRemove()->Press();
  EXPECT_EQ(list->RowCount(), 3);
  EXPECT_EQ(stops().size(), 3u);
  // Removing row 0 moves the later stops up by one, so the blue one goes from index 3 to 2.
  EXPECT_EQ(stops()[2]->Value, kBlue);
  w->btnRemAll()->Press();
  EXPECT_EQ(list->RowCount(), 0);
  EXPECT_TRUE(stops().empty());
}

// ---- The selector's own editing ---------------------------------------------------------

TEST_F(GradientSelectorWindow, ADraggedMarkerShowsItsPlaceAndItsRowFollowsAtTheRelease) {
  // Saved as a number, because the stop itself changes during the drag and the old row text is
  // compared later.
  const int64_t s = stops()[1]->Position;
  press(markerX(s), kMarkerY);
  hold();
  // The extra point keeps the result off a boundary. By markerX, 37 lies at 171.89; at 172.89 the
  // place is about 37.2, which gives 37 whether it is cut or rounded.
  drag(markerX(37) + 1, kMarkerY + 1);
  EXPECT_EQ(stops()[1]->Position, 37);
  EXPECT_EQ(w->lblPosition()->Text(), "37%");
  EXPECT_EQ(list->CellTextAt(1, 0), QString::number(s)) << "the row waits for the release";
  release(markerX(37) + 1, kMarkerY + 1);
  EXPECT_EQ(list->CellTextAt(1, 0), "37");
  EXPECT_EQ(w->lblPosition()->Text(), "37%");
  expectInStep();
}

TEST_F(GradientSelectorWindow, AMarkerDroppedOutsideTakesItsRowAlong) {
  const auto before = stops();
  press(markerX(before[1]->Position), kMarkerY);
  hold();
  // 160 is below the selector's 107 points, so the release happens outside it.
  drag(200, 160);
  release(200, 160);
  const auto after = stops();
  ASSERT_EQ(after.size(), 2u);
  // The outer two stops must be the ones from before and in the same order; a count of two alone
  // would not show which one went.
  EXPECT_TRUE(after[0] == before[0]);
  EXPECT_TRUE(after[1] == before[2]);
  expectInStep();
}

TEST_F(GradientSelectorWindow, AClickOnTheEmptyPreviewAddsTheChosenColourLast) {
  answer = fw::Color::RGB(1, 2, 3);
  // 115 of the 460 points is exactly 25 percent, so rounding plays no part. A click counts over
  // the full width, not the 447 points of marker travel used by markerX.
  click(115, 50);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].start, kBlack);
  EXPECT_EQ(dialogs[0].prompt, "Select a new marker color");
  ASSERT_EQ(list->RowCount(), 4);
  EXPECT_EQ(list->CellTextAt(3, 0), QString::number(115 * 100 / 460));
  EXPECT_EQ(stops()[3]->Position, 115 * 100 / 460);
  EXPECT_EQ(stops()[3]->Value, fw::Color::RGB(1, 2, 3));
  expectInStep();

  answer.reset();  // cancelled
  // The dialog is asked for again, but without an answer neither a row nor a stop may appear.
  click(300, 50);
  EXPECT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(list->RowCount(), 4);
  EXPECT_EQ(stops().size(), 4u);
}

TEST_F(GradientSelectorWindow, AMarkerClickRecoloursItsStopAndRowUnlessCancelled) {
  const fw::Color old = stops()[0]->Value;
  answer.reset();
  // The first stop always opens at position 0, so its marker is centred at 6.5.
  click(markerX(0), kMarkerY);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].start, old);
  EXPECT_EQ(stops()[0]->Value, old);
  EXPECT_EQ(list->CellTagAt(0, 0).ColorValue(), old);

  answer = fw::Color::RGB(9, 8, 7);
  click(markerX(0), kMarkerY);
  EXPECT_EQ(stops()[0]->Value, fw::Color::RGB(9, 8, 7));
  expectInStep();
}

TEST_F(GradientSelectorWindow, AMarkerRecolouredWhileTheFocusIsElsewhereRedrawsItsRow) {
  w->txtAngle()->SetFocus();
  // Focus may arrive some time after the request, so it is waited for; the test means nothing if
  // the list could have it.
  ASSERT_TRUE(kestova::test::WaitFor([&] { return w->txtAngle()->HasFocus(); }, 3000));
  settle();
  // The row as the window shows it: right of the number, inside the frame.
  const auto shownColour = [&] {
    const QImage shown = screenpixels::Stored(list);
    // The picture may hold more pixels than the list has points, so positions in points are scaled
    // before a pixel is read.
    const double scale = double(shown.width()) / list->width();
    const fw::Rect cell = list->CellBoundsAt(0, 0);
    return shown.pixelColor(int((cell.Left + cell.Width - 20) * scale), int((cell.Top + cell.Height / 2) * scale));
  };
  // Shows that the probe really hits the row's colour before the change, so the last check cannot
  // be met by a wrong spot.
  ASSERT_EQ(shownColour(), stops()[0]->Value.ToQColor());
  answer = fw::Color::RGB(9, 8, 7);
  click(markerX(stops()[0]->Position), kMarkerY);
  ASSERT_EQ(dialogs.size(), 1u);
  expectInStep();
  EXPECT_TRUE(w->txtAngle()->HasFocus());
  EXPECT_EQ(shownColour(), QColor(9, 8, 7));
}

TEST_F(GradientSelectorWindow, ShowControlsPressedTwiceHidesTheMarkersAndClicksDoNothing) {
  w->chkControls()->Value(true);
  EXPECT_TRUE(sel->ShowControls()) << "the first press sets what is already set";
  w->chkControls()->Value(false);
  EXPECT_FALSE(sel->ShowControls());
  // An answer is ready, so a dialog that opened by mistake would also change a stop or a row.
  answer = kRed;
  const auto rows = RowsAsText(*list);
  // The same gestures that add, recolour and remove a stop in the tests above, now with the
  // markers hidden.
  click(115, 50);
  click(markerX(0), kMarkerY);
  press(markerX(stops()[1]->Position), kMarkerY);
  hold();
  drag(200, 160);
  release(200, 160);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(RowsAsText(*list), rows);
  EXPECT_EQ(stops().size(), 3u);
}

// ---- Angle, style and fill ------------------------------------------------------------------

TEST_F(GradientSelectorWindow, AutoTurnsOneDegreeATickAndWrapsToZero) {
  w->Slider1()->Value(357);
  expectAngle(357);
  w->chkAuto()->Value(true);
  EXPECT_EQ(w->tmrRotate().RunMode(), fw::Timer::RunModes::Multiple);
  // After 359 comes 0, not 360.
  for (int expected : {358, 359, 0, 1}) {
    tick();
    expectAngle(expected);
  }
  // The slider accepts 360 as a value of its own, and the next tick must lead from it to 0, not to
  // 361.
  w->Slider1()->Value(360);
  expectAngle(360);
  tick();
  expectAngle(0);
  EXPECT_FALSE(w->blnChanging());
}

TEST_F(GradientSelectorWindow, TheFakeClockDrivesTheTimerWhileAutoIsOn) {
  // The timer is still off, so time passing must not turn anything.
  Advance(50);
  expectAngle(0);
  w->chkAuto()->Value(true);
  Advance(50);
  // Any turn is enough: the exact number of ticks in that time is not fixed here, and the three
  // displays are compared with whatever was reached.
  const int64_t turned = sel->Angle();
  EXPECT_GT(turned, 0);
  expectAngle(int(turned));
  w->chkAuto()->Value(false);
  EXPECT_EQ(w->tmrRotate().RunMode(), fw::Timer::RunModes::Off);
  Advance(50);
  EXPECT_EQ(sel->Angle(), turned);
}

TEST_F(GradientSelectorWindow, TheAngleFieldMovesTheSliderWhichWritesTheFieldBack) {
  w->txtAngle()->Text(QStringLiteral("90"));
  expectAngle(90);
  // The slider takes the whole number 45 and writes it back, so the fraction disappears from the
  // field too.
  w->txtAngle()->Text(QStringLiteral("45.9"));
  EXPECT_EQ(sel->Angle(), 45);
  EXPECT_EQ(w->Slider1()->Value(), 45);
  EXPECT_EQ(w->txtAngle()->Text(), "45");
  // Text without a number reads as 0, and the field then shows "0" in place of the letter.
  w->txtAngle()->Text(QStringLiteral("x"));
  expectAngle(0);
}

TEST_F(GradientSelectorWindow, StyleAndBackgroundFill) {
  w->radRadial()->Value(true);
  EXPECT_EQ(sel->Style(), KestovaGradientSelector::Styles::Radial);
  w->radLinear()->Value(true);
  EXPECT_EQ(sel->Style(), KestovaGradientSelector::Styles::Linear);
  w->chkBG()->Value(true);
  EXPECT_TRUE(sel->FillBackground());
  EXPECT_EQ(sel->FillBackgroundColor(), fw::Color::FillColor());
  w->cpBG()->ColorValue(kGreen);
  EXPECT_EQ(sel->FillBackgroundColor(), kGreen);
  // Turning the fill off comes after the colour change, which shows that the box and the swatch
  // work separately.
  w->chkBG()->Value(false);
  EXPECT_FALSE(sel->FillBackground());
}

// ---- The list's picture ----------------------------------------------------------------------

class SelectorListPicture : public GradientSelectorWindow, public ::testing::WithParamInterface<double> {};

TEST_P(SelectorListPicture, RowsInTheirStopsColoursWithWhiteNumbersAndTheSelectedRowFramed) {
  // Row 1 carries the frame, which leaves row 0 as the plain one to compare with.
  list->SelectedRowIndex(1);
  settle();
  const QImage image = Render(list, GetParam());
  // Pixels per point, whatever scale factor the program runs under.
  const double scale = double(image.width()) / list->width();
  const auto colours = RowColours(*list);
  auto pixel = [&](double x, double y) { return image.pixelColor(int(x * scale), int(y * scale)); };
  for (int64_t row = 0; row < list->RowCount(); ++row) {
    SCOPED_TRACE(row);
    const fw::Rect cell = list->CellBoundsAt(row, 0);
    // Right of the number, inside the frame.
    EXPECT_EQ(pixel(cell.Left + cell.Width - 20, cell.Top + cell.Height / 2), colours[size_t(row)].ToQColor());
    // The number, drawn in white at the left: a pixel at least halfway from
    // the row's colour to white. The number is the stop's random position, and
    // at scale factor 1 a thin one may cover no pixel fully.
    const QColor row_colour = colours[size_t(row)].ToQColor();
    // The distance from the row's colour to white, summed over the three channels: a row of (200,
    // 100, 50) has 765 - 350 = 415, so a pixel counts as white ink from a lift of 208.
    const int gap = 3 * 255 - row_colour.red() - row_colour.green() - row_colour.blue();
    if (gap < 60) continue;  // too close to white to tell white ink from it
    bool white = false;
    for (int x = 0; x < int(40 * scale) && !white; ++x)
      for (int y = int(cell.Top * scale); y < int((cell.Top + cell.Height) * scale) && !white; ++y) {
        const QColor p = image.pixelColor(int(cell.Left * scale) + x, y);
        const int lift = p.red() + p.green() + p.blue() - row_colour.red() - row_colour.green() - row_colour.blue();
        // No channel may be darker than the row's colour, so a pixel that merely changes hue, or
        // one of the black frame, is not taken for white ink.
        white = p.red() >= row_colour.red() && p.green() >= row_colour.green() && p.blue() >= row_colour.blue() &&
                2 * lift >= gap;
      }
    EXPECT_TRUE(white);
  }
  const fw::Rect cell = list->CellBoundsAt(1, 0);
  // The frame is two lines, black outside and white inside. The half points at the bottom land in
  // the last and the last but one point: with a top of 0 and a height of 20, at scale 1, in pixel
  // rows 19 and 18.
  EXPECT_EQ(pixel(cell.Left + cell.Width / 2, cell.Top), QColor(Qt::black));
  EXPECT_EQ(pixel(cell.Left + cell.Width / 2, cell.Top + 1), QColor(Qt::white));
  EXPECT_EQ(pixel(cell.Left + cell.Width / 2, cell.Top + cell.Height - 0.5), QColor(Qt::black));
  EXPECT_EQ(pixel(cell.Left + cell.Width / 2, cell.Top + cell.Height - 1.5), QColor(Qt::white));
  // Row 0 is not framed.
  const fw::Rect first = list->CellBoundsAt(0, 0);
  // The same spot that is black in the framed row.
  EXPECT_EQ(pixel(first.Left + first.Width / 2, first.Top + first.Height - 0.5), colours[0].ToQColor());
}

INSTANTIATE_TEST_SUITE_P(Scales, SelectorListPicture, ::testing::Values(1.0, 2.0));

// Each scale marker of the window's selector (ScaleMarkerBGColor C8C8C8)
// down its middle column as the window paints it, at the window's scale
// factors and those between: opaque and of the glossy fill from below its
// outline to its point, none of its rows the black of a row left unpainted,
// and B - 60 across the middle.
class GradientSelectorWindowMarkers : public GradientSelectorWindow, public ::testing::WithParamInterface<double> {};

TEST_P(GradientSelectorWindowMarkers, TheScaleMarkersAreDarkestAcrossTheMiddleAndNeverBlack) {
  const double s = GetParam();
  w->Show();
  const auto face = sel->Layout();
  // Without markers the loop below would check nothing and the test would pass.
  ASSERT_FALSE(face.scaleMarkers.empty());
  // Declared outside the block so that the picture outlives the temporary scale, which ends with
  // the block.
  QImage image;
  {
    const kestova::test::EffectiveScale at(s);  // whatever scale factor the run has
    image = sel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }
  for (double left : face.scaleMarkers) {
    SCOPED_TRACE(left);
    // The marker's left edge plus 6.5 points is its middle, as in markerX, turned into a pixel
    // column by the scale.
    const int x = int((left + 6.5) * s);
    for (int y = int(2 * s); y < int(8 * s); ++y) {
      const QColor c = image.pixelColor(x, y);
      EXPECT_EQ(c.alpha(), 255) << "row " << y;
      // The darkest wanted value is 200 - 60 = 140; four below it is allowed for blending, and an
      // unpainted black row falls far short.
      EXPECT_GE(c.red(), 136) << "row " << y;
      // The fill is a grey, so red and blue must agree apart from rounding.
      EXPECT_NEAR(c.red(), c.blue(), 3) << "row " << y;
    }
    EXPECT_NEAR(image.pixelColor(x, int(4.5 * s)).red(), 140, 4) << "the middle";
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, GradientSelectorWindowMarkers, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 100)); });

}  // namespace
