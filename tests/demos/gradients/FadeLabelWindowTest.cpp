// The gradient label window opened from its card: its design and start
// state (the fonts sorted after "System", red, green and blue, the
// invisible background, the size field's "10" over the default size), the
// size field with its arrows, each setting's binding, and the colour list
// kept in step with the label's colours.

#include "GradientDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/textdisplay/KestovaFade.h"
#include "demos/gradients/wndFadeLabel.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopUpDownArrows.h"
#include "tests/support/Input.h"

#include <cstdint>
#include <functional>
#include <string>

using namespace gradientdemotest;

namespace {

// Every test starts from a window freshly opened by SetUp, works its controls through setters,
// button presses or clicks, and reads the outcome back from the label. The window and label
// pointers are shared with the derived fixtures, which add a parameter for the picture scale, the
// size cases or the colour cases. Changes made in code have to reach the label just as a click
// does, because most tests never send an input event. No test relies on state left by another.
class FadeLabelWindow : public GradientDemoTest {
 protected:
  void SetUp() override {
    GradientDemoTest::SetUp();
    w = OpenFromCard<wndFadeLabel>(QStringLiteral("FadeLabel"));
    // A fatal failure here leaves SetUp before the null window is used below, and GoogleTest then
    // skips the test body.
    ASSERT_NE(w, nullptr);
    label = w->KestovaFadeLabel1();
  }
  // The list and the label hold these colours, in this order.
  void expectColours(const std::vector<fw::Color>& colours) const {
    // Vector equality covers length and order, so a missing, extra or swapped row fails. Both
    // checks are non-fatal, so one run shows whether the list, the label or both went wrong.
    EXPECT_EQ(RowColours(*w->lstColors()), colours);
    EXPECT_EQ(label->Colors, colours);
  }
  wndFadeLabel* w = nullptr;
  KestovaFadeLabel* label = nullptr;
};

TEST_F(FadeLabelWindow, OpensWithItsDesignAndTheOpeningsStartState) {
  // Read before any paint: the label reports its default size as 12 once drawn.
  EXPECT_EQ(label->TextSize(), 0);
  EXPECT_EQ(w->fldSize()->Text(), "10");
  EXPECT_EQ(w->Title(), "FadeLabel");
  EXPECT_EQ(w->Width(), 314);
  EXPECT_EQ(w->Height(), 472);  // the header keeps its 74 points in this narrow window
  EXPECT_FALSE(w->Resizeable());
  EXPECT_FALSE(w->HasMaximizeButton());
  EXPECT_EQ(QRect(label->Left(), label->Top(), label->Width(), label->Height()), QRect(20, 88, 274, 28));

  QStringList fonts;
  for (int i = 0; i < w->pmFont()->RowCount(); ++i) fonts << w->pmFont()->RowTextAt(i);
  // Case is ignored in the sorting: by character code the lower-case "alpha Serif" would come
  // after "Zeta Sans". "System" stands outside the order and stays first.
  EXPECT_EQ(fonts, (QStringList{"System", "alpha Serif", "DejaVu Sans", "Zeta Sans"}));
  EXPECT_EQ(w->pmFont()->SelectedRowIndex(), 0);
  EXPECT_EQ(label->TextFont(), "System");

  expectColours({kRed, kGreen, kBlue});
  EXPECT_EQ(label->BackgroundColor(), fw::Color::RGB(0, 0, 0, 255));
  EXPECT_EQ(w->kcpBG()->ColorValue(), fw::Color::RGB(0, 0, 0, 255));

  EXPECT_EQ(label->Text(), "KestovaFadeLabel");
  EXPECT_EQ(w->fldText()->Text(), "KestovaFadeLabel");
  EXPECT_EQ(w->pmAlign()->SelectedRowText(), "0 - Left");
  EXPECT_EQ(label->Alignment(), 0);
  EXPECT_EQ(w->sldTrans()->Value(), 0);
  EXPECT_EQ(w->sldTrans()->MaximumValue(), 100);
  EXPECT_EQ(label->Transparency(), 0);
  // CheckBox1 is the box that switches the border, so it belongs with the label's Border being
  // off.
  for (fw::DesktopCheckBox* box : {w->chkBold(), w->chkItalic(), w->chkUnderline(), w->CheckBox1()})
    EXPECT_FALSE(box->Value());
  EXPECT_FALSE(label->Border());
  EXPECT_EQ(w->cpSelect()->ColorValue(), kBlack);
  EXPECT_EQ(w->cpBorder()->ColorValue(), kBlack);
  EXPECT_EQ(w->cpSelect()->InnerBorderColor(), kWhite);
  EXPECT_EQ(w->kcpBG()->InnerBorderColor(), kBlack);
  // The position is taken relative to the whole window, so the 74 points of header are added to
  // the list's 202, giving 276.
  EXPECT_EQ(w->lstColors()->mapTo(w, QPoint(0, 0)), QPoint(28, 202 + 74));
}

class FadeLabelListPicture : public FadeLabelWindow, public ::testing::WithParamInterface<double> {};

TEST_P(FadeLabelListPicture, RowsArePaintedInTheirColoursAndTheAreaBelowIsNot) {
  settle();
  fw::DesktopListBox* list = w->lstColors();
  const QImage image = Render(list, GetParam());
  // Pixels per point, whatever scale factor the program runs under.
  const double scale = double(image.width()) / list->width();
  // Takes points and cuts to a whole pixel: at scale 2, x = 10.5 reads pixel column 21.
  auto at = [&](double x, double y) { return image.pixelColor(int(x * scale), int(y * scale)); };
  const std::vector<fw::Color> colours{kRed, kGreen, kBlue};
  for (int64_t row = 0; row < 3; ++row) {
    const QPointF middle = RowMiddle(*list, row);
    EXPECT_EQ(at(middle.x(), middle.y()), colours[size_t(row)].ToQColor()) << row;
  }
  const fw::Rect last = list->CellBoundsAt(2, 0);
  // One and a half row heights from the last row's top is the middle of where a fourth row would
  // be. With Top 40 and Height 20 the row ends at 60 and the sample is at 70. The list must stay
  // tall enough to contain that point.
  const QColor below = at(last.Left + last.Width / 2, last.Top + last.Height * 1.5);
  for (const fw::Color c : colours) EXPECT_NE(below, c.ToQColor());
}

INSTANTIATE_TEST_SUITE_P(Scales, FadeLabelListPicture, ::testing::Values(1.0, 2.0));

// ---- The size field and its arrows ---------------------------------------------------------

struct SizeCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  const char* typed;  // nullptr: the field keeps its "10"
  int arrow;          // +1 Up, -1 Down, 0 none
  const char* field;
  int64_t size;
};

class FadeLabelSize : public FadeLabelWindow, public ::testing::WithParamInterface<SizeCase> {};

// Typing comes before the arrow, so the arrow steps from the typed number: "12.9" and Up give
// "13.9" in the field and 13 on the label.
TEST_P(FadeLabelSize, TheFieldsNumberCutTowardZeroIsTheSize) {
  const SizeCase& c = GetParam();
  if (c.typed) w->fldSize()->Text(QString::fromLatin1(c.typed));
  // The two heights pick the arrow: 4 points down lands on Up, 18 on Down. A change to the
  // control's height has to keep both points on their arrows.
  if (c.arrow > 0) testinput::Click(w->udSize(), {6, 4});
  if (c.arrow < 0) testinput::Click(w->udSize(), {6, 18});
  EXPECT_EQ(w->fldSize()->Text(), c.field);
  EXPECT_EQ(label->TextSize(), c.size);
}

// The arrows step the field's own number, not the cut size, which is why the fraction survives.
// Text without a number stays in the field but counts as 0, so Up makes it "1". Cutting goes
// toward zero, so -3.7 gives -3 and not -4, and a number too large for the size is held at the
// largest 64-bit value.
INSTANTIATE_TEST_SUITE_P(Table, FadeLabelSize,
                         ::testing::Values(SizeCase{"UpFromTheDesignsTen", nullptr, 1, "11", 11},
                                           SizeCase{"DownFromTheDesignsTen", nullptr, -1, "9", 9},
                                           SizeCase{"NoNumberIsZero", "abc", 0, "abc", 0},
                                           SizeCase{"UpFromNoNumber", "abc", 1, "1", 1},
                                           SizeCase{"AFractionIsCut", "12.9", 0, "12.9", 12},
                                           SizeCase{"UpKeepsTheFraction", "12.9", 1, "13.9", 13},
                                           SizeCase{"ANegativeFractionIsCutTowardZero", "-3.7", 0, "-3.7", -3},
                                           SizeCase{"DownFromZeroIsNegative", "0", -1, "-1", -1},
                                           SizeCase{"ANumberBeyondSixtyFourBitsIsHeld", "1e30", 0, "1e30",
                                                    INT64_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The settings -----------------------------------------------------------------------

TEST_F(FadeLabelWindow, EachSettingGoesToItsPropertyUnchanged) {
  // Row 0 is already selected at opening, so starting with 2 makes every step a real change,
  // including the return to 0.
  for (int row : {2, 1, 0}) {
    w->pmAlign()->SelectedRowIndex(row);
    EXPECT_EQ(label->Alignment(), row);
  }
  w->sldTrans()->Value(100);
  EXPECT_EQ(label->Transparency(), 100);
  w->fldText()->Text(QStringLiteral("Fade \u00e9"));
  EXPECT_EQ(label->Text(), QStringLiteral("Fade \u00e9"));
  w->pmFont()->SelectedRowIndex(2);
  EXPECT_EQ(label->TextFont(), "DejaVu Sans");
  w->chkBold()->Value(true);
  w->chkItalic()->Value(true);
  w->chkUnderline()->Value(true);
  // Checked only after all three boxes are set, so a style that cleared another would show.
  EXPECT_TRUE(label->Bold());
  EXPECT_TRUE(label->Italic());
  EXPECT_TRUE(label->Underline());
  // Four different channel values, so swapped or dropped channels cannot pass.
  w->kcpBG()->ColorValue(fw::Color::RGB(1, 2, 3, 4));
  EXPECT_EQ(label->BackgroundColor(), fw::Color::RGB(1, 2, 3, 4));
}

TEST_F(FadeLabelWindow, TheBorderColourWaitsForTheBorderBox) {
  const fw::Color orange = fw::Color::RGB(255, 128, 0);
  w->cpBorder()->ColorValue(orange);
  EXPECT_EQ(label->BorderColor(), orange);
  EXPECT_FALSE(label->Border());
  // Turning the border on must keep the colour chosen while it was off.
  w->CheckBox1()->Value(true);
  EXPECT_TRUE(label->Border());
  EXPECT_EQ(label->BorderColor(), orange);
}

// ---- The colour list -----------------------------------------------------------------------

struct ColourCase {
  const char* name;
  // Receives the window as an argument because the table is built before SetUp has opened one.
  std::function<void(wndFadeLabel&)> act;
  std::vector<fw::Color> expected;
};

class FadeLabelColours : public FadeLabelWindow, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(FadeLabelColours, RowsAndTheLabelsColoursStayInStep) {
  // The action starts from the red, green and blue of the opening, so each expected list is what
  // remains of those three plus what was added.
  GetParam().act(*w);
  expectColours(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FadeLabelColours,
    ::testing::Values(
        ColourCase{"TheFirstAddIsTheSwatchesBlack", [](wndFadeLabel& w) { w.btnAdd()->Press(); },
                   {kRed, kGreen, kBlue, kBlack}},
        ColourCase{"AddTakesThePickedColour",
                   [](wndFadeLabel& w) {
                     // The fourth channel is set too, so adding must carry it into both the row
                     // and the label.
                     w.cpSelect()->ColorValue(fw::Color::RGB(10, 20, 30, 40));
                     w.btnAdd()->Press();
                   },
                   {kRed, kGreen, kBlue, fw::Color::RGB(10, 20, 30, 40)}},
        ColourCase{"RemovingTheMiddleLeavesRedAndBlue",
                   [](wndFadeLabel& w) {
                     w.lstColors()->SelectedRowIndex(1);
                     w.btnRemove()->Press();
                   },
                   {kRed, kBlue}},
        ColourCase{"RemoveWithoutSelectionRemovesNothing",
                   [](wndFadeLabel& w) {
                     // Row -1 clears the selection, so the press has no row to act on.
                     w.lstColors()->SelectedRowIndex(-1);
                     w.btnRemove()->Press();
                   },
                   {kRed, kGreen, kBlue}},
        ColourCase{"RemoveAllThenAddLeavesOne",
                   [](wndFadeLabel& w) {
                     w.btnRemAll()->Press();
                     // The swatch was not touched, so the one colour added to the emptied list is
                     // its opening black.
                     w.btnAdd()->Press();
                   },
                   {kBlack}},
        ColourCase{"RemoveAllOnAnEmptyListIsHarmless",
                   [](wndFadeLabel& w) {
                     w.btnRemAll()->Press();
                     w.btnRemAll()->Press();
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
