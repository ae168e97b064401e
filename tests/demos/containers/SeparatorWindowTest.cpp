// The separator window opened from its card: its design and start state, the
// colour rows kept in step with both separators' colours, the style menu and
// the width slider applied to both, and the pictures of a flat and a
// gradient separator at scale 1 and 2.

#include "ContainerDemoTestSupport.h"

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/separator/KestovaSeparator.h"
#include "demos/containers/wndSeparator.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSlider.h"
#include "tests/demos/DemoWindowSupport.h"

#include <QImage>

#include <algorithm>
#include <functional>
#include <vector>

using namespace containerdemotest;

namespace {

// The first three are the window's starting colours in row order; black is what Add appends while
// the picker is untouched.
const fw::Color kRed = fw::Color::RGB(255, 0, 0);
const fw::Color kGreen = fw::Color::RGB(0, 255, 0);
const fw::Color kBlue = fw::Color::RGB(0, 0, 255);
const fw::Color kBlack = fw::Color::RGB(0, 0, 0);

// Reads each colour from the tag of the row's first cell, not from text or pixels. An empty list
// gives an empty vector, which is what the remove-all case expects.
std::vector<fw::Color> rowColours(const fw::DesktopListBox& list) {
  std::vector<fw::Color> out;
  for (int64_t r = 0; r < list.RowCount(); ++r) out.push_back(list.CellTagAt(r, 0).ColorValue());
  return out;
}

// Opens a new window for each test and gives the tests one check for the list and both separators.
// The derived classes only add a parameter, so all of them start from the same three colours,
// solid style and width 1.
class SeparatorWindow : public ContainerDemoTest {
 protected:
  void SetUp() override {
    ContainerDemoTest::SetUp();
    w = OpenFromCard<wndSeparator>(QStringLiteral("Separator"));
    // A fatal failure here makes GoogleTest skip the test body, which is why the tests use w
    // without checking it again.
    ASSERT_NE(w, nullptr);
    settle();
  }
  // The list and both separators hold these colours, in this order.
  void expectColours(const std::vector<fw::Color>& colours) const {
    // Whole vectors are compared, so order, count and duplicates all matter. These are EXPECTs, so
    // one holder out of step does not hide the state of the other two.
    EXPECT_EQ(rowColours(*w->lstColors()), colours);
    EXPECT_EQ(w->KestovaSeparator1()->Colors, colours);
    EXPECT_EQ(w->KestovaSeparator2()->Colors, colours);
  }
  wndSeparator* w = nullptr;
};

TEST_F(SeparatorWindow, OpensWithThreeColoursAndOneSolidRedLine) {
  EXPECT_EQ(w->Title(), "Separator");
  EXPECT_EQ(w->Width(), 356);
  EXPECT_EQ(w->Height(), 430);
  KestovaSeparator* h = w->KestovaSeparator1();
  KestovaSeparator* v = w->KestovaSeparator2();
  EXPECT_EQ(QRect(h->Left(), h->Top(), h->Width(), h->Height()), QRect(12, 85, 316, 15));
  EXPECT_EQ(QRect(v->Left(), v->Top(), v->Width(), v->Height()), QRect(332, 85, 18, 325));
  EXPECT_EQ(h->Orientation(), 0);
  EXPECT_EQ(v->Orientation(), 1);
  for (KestovaSeparator* s : {h, v}) {
    EXPECT_EQ(s->Style(), 0);
    EXPECT_EQ(s->BorderWidth(), 1);
    // Three colours are set although the gradient is off; the flat line then shows only the first
    // of them, as the picture test confirms.
    EXPECT_FALSE(s->IsGradient());
  }
  expectColours({kRed, kGreen, kBlue});
  EXPECT_EQ(w->PopupMenu1()->SelectedRowText(), "0 - Solid");
  EXPECT_EQ(w->Slider1()->Value(), 1);
  EXPECT_EQ(w->StaticText3()->Text(), "1");
  EXPECT_FALSE(w->CheckBox1()->Value());
  // The group box's controls keep their window places.
  EXPECT_EQ(w->lstColors()->mapTo(w, QPoint(0, 0)), QPoint(20, 141 + 74));
}

class SeparatorRows : public SeparatorWindow, public ::testing::WithParamInterface<double> {};

TEST_P(SeparatorRows, ArePaintedInTheirColoursAndTheAreaBelowIsNot) {
  const QImage image = demotest::RenderWindow(w, GetParam());
  // The picture's factor is the program's own (QT_SCALE_FACTOR) times the one asked.
  const double dpr = image.devicePixelRatio();
  fw::DesktopListBox* list = w->lstColors();
  const int rowHeight = list->RowHeight();
  // Takes a height inside the list, maps it to window points and then to image pixels. With a
  // ratio of 2, the window point (100, 220) is read at pixel (200, 440).
  auto at = [&](int y) {
    const QPoint p = list->mapTo(w, QPoint(list->Width() / 2, y));
    return image.pixelColor(int(p.x() * dpr), int(p.y() * dpr));
  };
  // Each sample lies one point below the middle of its row. With rows 20 high the samples would be
  // at 11, 31 and 51, and the one below the last row at 71.
  EXPECT_EQ(at(rowHeight / 2 + 1), kRed.ToQColor());
  EXPECT_EQ(at(rowHeight + rowHeight / 2 + 1), kGreen.ToQColor());
  EXPECT_EQ(at(2 * rowHeight + rowHeight / 2 + 1), kBlue.ToQColor());
  // There is no fourth row, so this point must show none of the row colours; which colour it does
  // show is left open.
  const QColor below = at(3 * rowHeight + rowHeight / 2 + 1);
  for (const fw::Color c : {kRed, kGreen, kBlue}) EXPECT_NE(below, c.ToQColor());
}

INSTANTIATE_TEST_SUITE_P(Scales, SeparatorRows, ::testing::Values(1.0, 2.0));

struct ColourCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters GoogleTest accepts there.
  const char* name;
  // Takes the window as an argument because the table is built before any fixture has opened one.
  std::function<void(wndSeparator&)> act;
  std::vector<fw::Color> expected;
};

class SeparatorColours : public SeparatorWindow, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SeparatorColours, RowsAndBothSeparatorsStayInStep) {
  // Nothing is awaited between the action and the check, so list and separators must be up to date
  // when the action returns.
  GetParam().act(*w);
  expectColours(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeparatorColours,
    ::testing::Values(
        ColourCase{"AddAppendsTheSwatchesBlack", [](wndSeparator& w) { w.btnAdd()->Press(); },
                   {kRed, kGreen, kBlue, kBlack}},
        ColourCase{"AddTwiceAddsItTwice",
                   [](wndSeparator& w) {
                     w.btnAdd()->Press();
                     // The second press must add a second black; equal colours are not merged.
                     w.btnAdd()->Press();
                   },
                   {kRed, kGreen, kBlue, kBlack, kBlack}},
        ColourCase{"ChoosingAColourAloneChangesNothing",
                   [](wndSeparator& w) { w.cpSelect()->ColorValue(fw::Color::RGB(10, 20, 30)); },
                   {kRed, kGreen, kBlue}},
        ColourCase{"RemovingRowZeroLeavesGreenFirst",
                   [](wndSeparator& w) {
                     w.lstColors()->SelectedRowIndex(0);
                     w.btnRemove()->Press();
                   },
                   {kGreen, kBlue}},
        ColourCase{"RemoveWithoutSelectionChangesNothing",
                   [](wndSeparator& w) {
                     // Clears the selection explicitly, so the case does not depend on which row
                     // is selected at the start.
                     w.lstColors()->SelectedRowIndex(-1);
                     w.btnRemove()->Press();
                   },
                   {kRed, kGreen, kBlue}},
        ColourCase{"RemoveAllEmptiesAll", [](wndSeparator& w) { w.btnRemAll()->Press(); }, {}},
        ColourCase{"AfterRemoveAllTheNextAddIsTheFirst",
                   [](wndSeparator& w) {
                     w.btnRemAll()->Press();
                     // A colour not used so far shows that the new row comes from the picker and
                     // that nothing of the old list returns.
                     w.cpSelect()->ColorValue(fw::Color::RGB(10, 20, 30));
                     w.btnAdd()->Press();
                   },
                   {fw::Color::RGB(10, 20, 30)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeparatorWindow, TheStyleRowIsTheStyleOfBoth) {
  // Row index and style number are the same, 0 to 14. Row 0 is already selected at the start, so
  // the changes begin with row 1.
  for (int row = 0; row < 15; ++row) {
    SCOPED_TRACE(row);
    w->PopupMenu1()->SelectedRowIndex(row);
    EXPECT_EQ(w->KestovaSeparator1()->Style(), row);
    EXPECT_EQ(w->KestovaSeparator2()->Style(), row);
  }
  EXPECT_EQ(w->PopupMenu1()->RowTextAt(14), "14 - Triple Raised");
}

TEST_F(SeparatorWindow, TheSliderGivesBothWidthsAndTheLabel) {
  // The slider starts at 1, so each value is a real change, and 37 after 100 also covers a move
  // downwards.
  for (int value : {0, 100, 37}) {
    SCOPED_TRACE(value);
    w->Slider1()->Value(value);
    EXPECT_EQ(w->StaticText3()->Text(), QString::number(value));
    EXPECT_EQ(w->KestovaSeparator1()->BorderWidth(), value);
    EXPECT_EQ(w->KestovaSeparator2()->BorderWidth(), value);
  }
}

// The most saturated pixel across the separator at a point of its length:
// the window's background is grey and a line's soft edges are blends.
QColor inkAcross(const QImage& image, const QWidget* window, const KestovaSeparator* s, int along) {
  // Image pixels per window point, taken from the widths: a 712 pixel picture of the 356 wide
  // window gives 2.
  const double scale = image.devicePixelRatio() > 0 ? image.width() / double(window->width()) : 1;
  const bool horizontal = s->Orientation() == 0;
  const int across = horizontal ? s->Height() : s->Width();
  // Zero for any grey and 255 for a pure red, green or blue; a blend such as (200, 120, 120) gives
  // 80.
  auto spread = [](const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
  };
  // White has a spread of 0, so any tinted pixel replaces it. If the line is missing, white comes
  // back and dominant answers '-'.
  QColor best(255, 255, 255);
  for (int i = 0; i < across * int(scale); ++i) {
    const QPoint p = s->mapTo(window, QPoint(0, 0));
    // The place along the line is in points and gets scaled, while i already counts pixels. For
    // the horizontal separator at scale 2, along 158 gives x = 24 + 316 = 340, and y runs on from
    // 170.
    const int x = int(p.x() * scale) + (horizontal ? int(along * scale) : i);
    const int y = int(p.y() * scale) + (horizontal ? i : int(along * scale));
    const QColor c = image.pixelColor(x, y);
    if (spread(c) > spread(best)) best = c;
  }
  return best;
}

// The channel that leads a line's colour by a clear margin ('r', 'g' or
// 'b'), or '-': a 1-point line may fall across two pixel rows, each a blend
// of its colour with the background.
char dominant(const QColor& c) {
  // The lead is measured against the stronger of the other two channels, so at most one test can
  // hold. (228, 100, 100) leads by 128 and is 'r'; (150, 100, 100) leads by 50 and is '-'.
  const int r = c.red(), g = c.green(), b = c.blue();
  if (r - std::max(g, b) > 60) return 'r';
  if (g - std::max(r, b) > 60) return 'g';
  if (b - std::max(r, g) > 60) return 'b';
  return '-';
}

class SeparatorPictures : public SeparatorWindow, public ::testing::WithParamInterface<double> {};

TEST_P(SeparatorPictures, FlatIsRedAndTheGradientRunsRedGreenBlue) {
  KestovaSeparator* h = w->KestovaSeparator1();
  KestovaSeparator* v = w->KestovaSeparator2();
  QImage image = demotest::RenderWindow(w, GetParam());
  // The middle is the telling place: a gradient would be green there, so red proves the line is
  // flat.
  EXPECT_EQ(dominant(inkAcross(image, w, h, h->Width() / 2)), 'r');
  EXPECT_EQ(dominant(inkAcross(image, w, v, v->Height() / 2)), 'r');

  w->CheckBox1()->Value(true);
  // The earlier image is a snapshot, so the window must be rendered again after the box is ticked.
  image = demotest::RenderWindow(w, GetParam());
  // Samples sit just inside the ends, where the gradient is still close to its first and last
  // colour; the second of three colours falls in the middle.
  EXPECT_EQ(dominant(inkAcross(image, w, h, 1)), 'r');
  EXPECT_EQ(dominant(inkAcross(image, w, h, h->Width() / 2)), 'g');
  EXPECT_EQ(dominant(inkAcross(image, w, h, h->Width() - 2)), 'b');
  EXPECT_EQ(dominant(inkAcross(image, w, v, 1)), 'r');
  EXPECT_EQ(dominant(inkAcross(image, w, v, v->Height() - 2)), 'b');
}

INSTANTIATE_TEST_SUITE_P(Scales, SeparatorPictures, ::testing::Values(1.0, 2.0));

}  // namespace
