#pragma once
// Pixel reading for the graphics tests.

#include "framework/core/Color.h"
#include "framework/graphics/Picture.h"

namespace kestova::test {

// Opacity 0 (clear) to 255 (opaque) of a picture's pixel as drawn.
int Opacity(const fw::Ref<fw::Picture>& pic, int x, int y);
// The drawn colour (mask applied), alpha as transparency.
fw::Color PixelAt(const fw::Ref<fw::Picture>& pic, int x, int y);
// The box of pixels at least this opaque; empty (width 0) when none are.
struct InkBox {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool Empty() const { return right < left; }
};
InkBox Ink(const fw::Ref<fw::Picture>& pic, int minOpacity = 128);

inline const fw::Color kRed = fw::Color::RGB(255, 0, 0);
inline const fw::Color kBlue = fw::Color::RGB(0, 0, 255);
inline const fw::Color kBlack = fw::Color::RGB(0, 0, 0);
inline const fw::Color kWhite = fw::Color::RGB(255, 255, 255);

}  // namespace kestova::test
