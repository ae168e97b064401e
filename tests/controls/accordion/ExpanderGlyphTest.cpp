// The accordion's four chevrons: where each one's opaque pixels lie.

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// The extents include both ends: columns 3 to 12 are ten columns wide.
struct Extent {
  const char* base64;
  int pixels;
  int left, right, top, bottom;  // the first and last columns and rows with any opacity
};

class ExpanderGlyph : public ::testing::TestWithParam<Extent> {};

TEST_P(ExpanderGlyph, CoversItsColumnsAndRowsOnly) {
  const Extent& e = GetParam();
  auto picture = fw::Picture::FromData(QByteArray::fromBase64(QByteArray(e.base64)));
  // The size is asserted first because the loops below read pixels up to the expected size, not
  // the picture's own.
  ASSERT_EQ(picture->Width(), e.pixels);
  ASSERT_EQ(picture->Height(), e.pixels);
  // The starting values lie outside the picture on the wrong side, so a picture without a visible
  // pixel keeps them and fails. In this framework Alpha is 255 for a fully transparent pixel, so
  // anything below that counts as visible, faint edge pixels included.
  int left = e.pixels, right = -1, top = e.pixels, bottom = -1;
  for (int y = 0; y < e.pixels; ++y)
    for (int x = 0; x < e.pixels; ++x)
      if (picture->Graphics().Pixel(x, y).Alpha() < 255) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, e.left);
  EXPECT_EQ(right, e.right);
  EXPECT_EQ(top, e.top);
  EXPECT_EQ(bottom, e.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Chevrons, ExpanderGlyph,
    ::testing::Values(Extent{KestovaGlyphData::kExpanderForward_16_Palette4, 16, 3, 12, 0, 15},
                      Extent{KestovaGlyphData::kExpanderDown_16_Palette4, 16, 0, 15, 3, 12},
                      Extent{KestovaGlyphData::kExpanderForward_32_Palette8, 32, 5, 25, 0, 31},
                      Extent{KestovaGlyphData::kExpanderDown_32_Palette8, 32, 0, 30, 6, 25}));

}  // namespace
