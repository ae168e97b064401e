// The colour swatch: its two forms of the colour kept in step (a table of
// setter cases), the checkerboard, inner border and glare in pixels at
// scale factors 2 and 1.5, tiny and empty buffers, and Click on every
// release.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "tests/controls/colorpicker/ColorPickerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using colorpickertest::Px;
using colorpickertest::RenderAt;
using colorpickertest::Word;

const fw::Color kGrey = fw::Color::RGB(150, 150, 150);
const fw::Color kWhite = fw::Color::RGB(255, 255, 255);
const fw::Color kClear = Word(0xFF000000);  // fully transparent: the checkerboard shows bare

class SwatchTest : public kestova::test::ControlTest {
 protected:
  KestovaColorPicker* Make(int width, int height) {
    swatch = Add<KestovaColorPicker>(10, 10, width, height);
    swatch->ColorChange = [this] { ++changes; };
    swatch->Click = [this] { ++clicks; return false; };
    Open();
    return swatch;
  }
  KestovaColorPicker* swatch = nullptr;
  int changes = 0;
  int clicks = 0;
};

// ---- The colour and its hex text ----------------------------------------------------

struct ValueCase {
  std::string name;
  std::optional<uint32_t> color;  // set through ColorValue ...
  QString hex;                    // ... or else through HexValue
  uint32_t expectedColor;
  QString expectedHex;
  int raised;
};

class SwatchValueTest : public SwatchTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SwatchValueTest, KeepsColourAndHexInStep) {
  const ValueCase& c = GetParam();
  Make(20, 20);
  if (c.color) swatch->ColorValue(Word(*c.color));
  else swatch->HexValue(c.hex);
  EXPECT_EQ(swatch->ColorValue(), Word(c.expectedColor));
  EXPECT_EQ(swatch->HexValue(), c.expectedHex);
  EXPECT_EQ(changes, c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwatchValueTest,
    ::testing::Values(
        ValueCase{"TranslucentRed", 0x80FF0000u, {}, 0x80FF0000u, "#FF000080", 1},
        // The colour the swatch already has is raised again (the window relies on it).
        ValueCase{"SameColourRaisedAgain", 0x000000u, {}, 0x000000u, "#000000", 1},
        ValueCase{"ShortHexKeptAsTyped", {}, "#F00", 0xFF0000u, "#F00", 1},
        ValueCase{"UnreadableHexIsBlack", {}, "12345", 0x000000u, "12345", 1},
        ValueCase{"EmptyHexChangesNothing", {}, "", 0x000000u, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(SwatchTest, ChangeHandlerReadsTheNewValues) {
  Make(20, 20);
  QString seen;
  swatch->ColorChange = [&] { seen = swatch->HexValue(); };
  swatch->ColorValue(fw::Color::RGB(0, 128, 255));
  EXPECT_EQ(seen, "#0080FF");
}

// ---- Pixels -------------------------------------------------------------------------

TEST_F(SwatchTest, NewSwatchPaintsOpaqueBlack) {
  Make(20, 20);
  EXPECT_EQ(swatch->Brightness(), 255);
  EXPECT_TRUE(swatch->HexValue().isEmpty());
  const QImage at1 = RenderAt(swatch, 1);
  for (int x : {0, 7, 19}) EXPECT_EQ(Px(at1, x, x), fw::Color::RGB(0, 0, 0)) << x;
}

// 20 x 20 points at 2: a 40 x 40 buffer, 10-pixel checks (top-left grey),
// the inner border outlining (1, 1) 38 x 38.
TEST_F(SwatchTest, CheckerboardAndInnerBorderAtScale2) {
  Make(20, 20);
  swatch->ColorValue(kClear);
  swatch->ShowInnerBorder(true);
  swatch->InnerBorderColor(fw::Color::RGB(255, 0, 0));
  const QImage at2 = RenderAt(swatch, 2);
  ASSERT_EQ(at2.size(), QSize(40, 40));
  EXPECT_EQ(Px(at2, 5, 5), kGrey);
  EXPECT_EQ(Px(at2, 9, 5), kGrey);    // the first check ends at column 9 ...
  EXPECT_EQ(Px(at2, 10, 5), kWhite);  // ... the second starts at 10
  EXPECT_EQ(Px(at2, 5, 15), kWhite);
  EXPECT_EQ(Px(at2, 15, 15), kGrey);
  const fw::Color red = fw::Color::RGB(255, 0, 0);
  for (auto [x, y] : {std::pair{1, 20}, {38, 20}, {20, 1}, {20, 38}})
    EXPECT_EQ(Px(at2, x, y), red) << x << "," << y;
  for (auto [x, y] : {std::pair{0, 25}, {2, 25}, {37, 25}, {39, 25}, {25, 0}, {25, 2}})
    EXPECT_NE(Px(at2, x, y), red) << x << "," << y;  // one pixel wide, one inside the edge
}

TEST_F(SwatchTest, GlareCoversRows0To19AtScale2) {
  Make(20, 20);
  swatch->ShowGlare(true);
  swatch->Brightness(0);  // an opaque glare over the black
  const QImage at2 = RenderAt(swatch, 2);
  for (int y : {0, 10, 19}) EXPECT_EQ(Px(at2, 30, y), kWhite) << y;
  for (int y : {20, 39}) EXPECT_EQ(Px(at2, 30, y), fw::Color::RGB(0, 0, 0)) << y;
  swatch->Brightness(255);  // invisible
  EXPECT_EQ(Px(RenderAt(swatch, 2), 30, 5), fw::Color::RGB(0, 0, 0));
}

// 22 x 22 points at 1.5: a 33 x 33 buffer, checks 7.5 pixels wide starting at
// the truncated columns 0, 7, 14, 21 and 28.
TEST_F(SwatchTest, ChecksStartAtTruncatedColumnsAtScale1_5) {
  Make(22, 22);
  swatch->ColorValue(kClear);
  const QImage at = RenderAt(swatch, 1.5);
  ASSERT_EQ(at.size(), QSize(33, 33));
  const int y = 3;  // inside the first row of checks
  EXPECT_EQ(Px(at, 2, y), kGrey);
  EXPECT_EQ(Px(at, 9, y), kWhite);
  EXPECT_EQ(Px(at, 13, y), kWhite);
  EXPECT_EQ(Px(at, 14, y), kGrey);  // starts at 14, not 15
  EXPECT_EQ(Px(at, 24, y), kWhite);
  EXPECT_EQ(Px(at, 27, y), kWhite);
  EXPECT_EQ(Px(at, 28, y), kGrey);  // starts at 28, not 30
  EXPECT_EQ(Px(at, 32, y), kGrey);
}

// A scale factor under 0.2 gives a step under one pixel; the board must
// still be laid (and end), and a control of no pixels paints nothing.
TEST_F(SwatchTest, TinyScaleAndEmptyBufferArePainted) {
  Make(20, 20);
  swatch->ColorValue(kClear);
  const QImage tiny = RenderAt(swatch, 0.15);
  EXPECT_LE(tiny.width(), 4);  // the scale factor took: 20 points are 3 pixels
  swatch->Width(0);
  RenderAt(swatch, 1);
  SUCCEED();
}

// ---- Input --------------------------------------------------------------------------

TEST_F(SwatchTest, EveryReleaseRaisesClick) {
  Make(20, 20);
  // Handled, so the colour window (tested with the window) stays closed.
  swatch->Click = [this] { ++clicks; return true; };
  testinput::Click(swatch, {5, 5});
  testinput::Press(swatch, {5, 5});
  testinput::Release(swatch, {-30, 80});  // the release's position is not examined
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(changes, 0);
}

}  // namespace
