// The twenty glyphs the tree view's icons are tinted from: each one's size
// and where its mostly opaque pixels lie.

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One row of the table below. The last four numbers are inclusive pixel indices counted from 0, so
// left 2 and right 13 describe a box 12 columns wide. The data is kept as base64 text and is
// decoded only when the test runs.
struct Extent {
  const char* name;
  const char* base64;
  int pixels;
  int left, right, top, bottom;  // the first and last columns and rows at least half opaque
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// in a failure message. Without it the raw bytes of the struct would be printed.
void PrintTo(const Extent& e, std::ostream* os) { *os << e.name; }

class TreeIconGlyph : public ::testing::TestWithParam<Extent> {};

// Scans the whole picture and grows a box around the pixels that count as opaque, then compares
// the box with the table. Only the outermost columns and rows are checked, so a change inside the
// glyph that leaves its edges in place still passes.
TEST_P(TreeIconGlyph, CoversItsBoxOnly) {
  const Extent& e = GetParam();
  auto picture = fw::Picture::FromData(QByteArray::fromBase64(QByteArray(e.base64)));
  // These are assertions that stop the test, because the scan below dereferences the picture and
  // reads pixels up to the size given in the table.
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), e.pixels);
  ASSERT_EQ(picture->Height(), e.pixels);
  // The box starts inverted, with the minimums past the end and the maximums at -1. A picture
  // without an opaque pixel keeps 16, -1, 16, -1 at size 16 and so fails against the table.
  int left = e.pixels, right = -1, top = e.pixels, bottom = -1;
  for (int y = 0; y < e.pixels; ++y)
    for (int x = 0; x < e.pixels; ++x) {
      const fw::Color c = picture->Graphics().Pixel(x, y);
      // Alpha here counts transparency: 0 is opaque and 255 is clear. Below 128 therefore selects
      // the mostly opaque pixels, and turning the comparison round would measure the ground
      // instead.
      if (c.Alpha() < 128) {
        // The sum is 0 only when the three channels are, so an opaque pixel has to be pure black.
        // Clear and mostly clear pixels may have any colour.
        EXPECT_EQ(c.Red() + c.Green() + c.Blue(), 0) << x << ", " << y;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  EXPECT_EQ(left, e.left);
  EXPECT_EQ(right, e.right);
  EXPECT_EQ(top, e.top);
  EXPECT_EQ(bottom, e.bottom);
  // A transparent corner: the ground around the glyph.
  EXPECT_EQ(picture->Graphics().Pixel(e.pixels - 1, e.pixels - 1).Alpha(), 255);
}

using namespace KestovaGlyphData;

// The numbers in a row are size, left, right, top and bottom. The name also becomes the test's
// name, so it must be unique and made of letters, digits and underscores. The sizes are measured
// separately: the 32 pixel arrows swap their column and row ranges exactly, while the 16 pixel
// ones do not (rows 1 to 15 against columns 1 to 14).
INSTANTIATE_TEST_SUITE_P(Glyphs, TreeIconGlyph,
                         ::testing::Values(Extent{"Checked16", kTreeChecked_16_Palette4, 16, 0, 13, 2, 13},
                                           Extent{"Unchecked16", kTreeUnchecked_16_Palette4, 16, 2, 13, 2, 13},
                                           Extent{"Remove16", kTreeRemove_16_Palette4, 16, 2, 12, 2, 11},
                                           Extent{"Reorder16", kTreeReorder_16_Palette4, 16, 1, 14, 3, 13},
                                           Extent{"FolderClosed16", kTreeFolderClosed_16_Palette4, 16, 0, 14, 1, 13},
                                           Extent{"FolderOpen16", kTreeFolderOpen_16_Palette4, 16, 0, 15, 2, 13},
                                           Extent{"ArrowRight16", kTreeArrowRight_16_Palette4, 16, 3, 11, 1, 15},
                                           Extent{"ArrowDown16", kTreeArrowDown_16_Palette4, 16, 1, 14, 3, 11},
                                           Extent{"PlusBox16", kTreePlusBox_16_Palette4, 16, 1, 12, 2, 13},
                                           Extent{"MinusBox16", kTreeMinusBox_16_Palette4, 16, 1, 12, 2, 13},
                                           Extent{"Checked64", kTreeChecked_64_Palette8, 64, 2, 61, 6, 56},
                                           Extent{"Unchecked64", kTreeUnchecked_64_Palette8, 64, 6, 56, 6, 56},
                                           Extent{"Remove32", kTreeRemove_32_Palette8, 32, 5, 25, 5, 25},
                                           Extent{"Reorder32", kTreeReorder_32_Palette8, 32, 2, 28, 4, 26},
                                           Extent{"FolderClosed32", kTreeFolderClosed_32_Palette8, 32, 1, 30, 4, 28},
                                           Extent{"FolderOpen32", kTreeFolderOpen_32_Palette8, 32, 0, 31, 4, 27},
                                           // The right chevron is the down one turned.
                                           Extent{"ArrowRight32", kTreeArrowRight_32_Palette8, 32, 6, 24, 0, 29},
                                           Extent{"ArrowDown32", kTreeArrowDown_32_Palette8, 32, 0, 29, 6, 24},
                                           Extent{"PlusBox32", kTreePlusBox_32_Palette8, 32, 3, 27, 3, 27},
                                           Extent{"MinusBox32", kTreeMinusBox_32_Palette8, 32, 3, 27, 3, 27}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
