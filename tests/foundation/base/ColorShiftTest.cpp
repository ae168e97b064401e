// The shared channel shifts that the controls' Darken/Lighten forward to:
// every control's former copy gave these results (the same clamped channel
// arithmetic, differing only in what became of the transparency), and the
// integer ends saturate where the copies overflowed or wrapped.

#include "foundation/base/KestovaPictureOps.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using KestovaPictureOps::ShiftAlpha;

struct ShiftCase {
  uint32_t colour;   // alpha-red-green-blue, alpha as transparency
  int64_t amount;
  uint32_t lighter;  // with the transparency kept
  uint32_t darker;
};

// Colours: opaque black, invisible white, a half-transparent colour with a
// channel near each end, and one with channels at 1 and 254.
constexpr ShiftCase kShifts[] = {
    {0x00000000, 0, 0x00000000, 0x00000000},
    {0x00000000, 100, 0x00646464, 0x00000000},
    {0xFFFFFFFF, -1, 0xFFFEFEFE, 0xFFFFFFFF},
    {0xFFFFFFFF, 100, 0xFFFFFFFF, 0xFF9B9B9B},
    {0x800A80FA, 1, 0x800B81FB, 0x80097FF9},
    {0x800A80FA, 100, 0x806EE4FF, 0x80001C96},
    {0x800A80FA, -100, 0x80001C96, 0x806EE4FF},
    {0x800A80FA, 255, 0x80FFFFFF, 0x80000000},
    {0x0001FE7F, 1, 0x0002FF80, 0x0000FD7E},
    {0x0001FE7F, -1, 0x0000FD7E, 0x0002FF80},
    {0x0001FE7F, 256, 0x00FFFFFF, 0x00000000},
    {0x0001FE7F, -256, 0x00000000, 0x00FFFFFF},
    {0x0001FE7F, 1000, 0x00FFFFFF, 0x00000000},
    // The integer ends: copies that negated, summed or narrowed the amount
    // overflowed here (or, narrowed to 32 bits, wrapped to a small shift).
    {0x800A80FA, INT32_MIN, 0x80000000, 0x80FFFFFF},
    {0x800A80FA, INT32_MAX, 0x80FFFFFF, 0x80000000},
    {0x800A80FA, INT64_MIN, 0x80000000, 0x80FFFFFF},
    {0x800A80FA, INT64_MAX, 0x80FFFFFF, 0x80000000},
    {0x800A80FA, int64_t{1} << 32, 0x80FFFFFF, 0x80000000},
    {0x800A80FA, -(int64_t{1} << 32) + 5, 0x80000000, 0x80FFFFFF},
    {0xFFFFFFFF, INT64_MIN, 0xFF000000, 0xFFFFFFFF},
    {0x00000000, INT64_MAX, 0x00FFFFFF, 0x00000000},
};

class ColorShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ColorShift, ChannelsSaturateAndTheAlphaRuleHolds) {
  const ShiftCase& c = GetParam();
  const fw::Color in = fw::Color::FromWord(c.colour);
  EXPECT_EQ(KestovaPictureOps::Lighten(in, c.amount, ShiftAlpha::Keep).ToWord(), c.lighter);
  EXPECT_EQ(KestovaPictureOps::Darken(in, c.amount, ShiftAlpha::Keep).ToWord(), c.darker);
  // Opaque: the same channels, transparency 0 whatever the input's.
  EXPECT_EQ(KestovaPictureOps::Lighten(in, c.amount, ShiftAlpha::Opaque).ToWord(), c.lighter & 0x00FFFFFFu);
  EXPECT_EQ(KestovaPictureOps::Darken(in, c.amount, ShiftAlpha::Opaque).ToWord(), c.darker & 0x00FFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorShift, ::testing::ValuesIn(kShifts));

}  // namespace
