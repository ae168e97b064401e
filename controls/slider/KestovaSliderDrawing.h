#pragma once
// The slider's drawing helpers, shared by every style painter: colour
// shifts, line-by-line gradients, the value part of a track, the pointed
// thumb's diamond, mask merging and a shadow strip.
//
// They draw in the pixels of the picture they are given and keep no state.
// A picture whose side would be under one pixel is never made: the helper
// that needs it draws nothing there, so a thumb far outside the scale or a
// tiny control still paints the rest.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <cstdint>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

namespace KestovaSliderDrawing {

// Mirrors KestovaSlider::Types; any other value is neither.
inline constexpr int64_t kSingle = 0;
inline constexpr int64_t kRange = 1;

// Where the thumbs of one composition are, in the pixels of the composed
// picture (and so of a track picture, which is as long as it along the
// slider). Both thumbs share w and h.
struct ThumbRects {
  int64_t type = kSingle;
  int64_t x = 0, y = 0, w = 0, h = 0;
  int64_t xHigh = 0, yHigh = 0;
};

// A new picture with a mask (of the colour depth given), or Nil when a
// side is outside 1-32767.
fw::Ref<fw::Picture> NewPicture(double width, double height, int depth = 32);
// The same with its own alpha channel instead of a mask.
fw::Ref<fw::Picture> NewAlphaPicture(double width, double height);

// Each component shifted by amount; the colour is opaque whatever c's alpha.
// Components outside 0-255 are clamped (the colour constructor's rule).
fw::Color Darken(fw::Color c, int64_t amount);
fw::Color Lighten(fw::Color c, int64_t amount);

// The whole of g, one line per pixel row (vertical) or column, from second
// at the top (left) to first at the bottom (right) edge, both included.
// Leaves g's drawing colour at second.
void DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);
// Ovals inset one pixel per step from (x, y, width, height) inward, from
// second at the rim to first at the centre; as many steps as half g's height.
void DrawOvalGradient(fw::Graphics& g, fw::Color first, fw::Color second, int64_t x, int64_t y,
                      bool fillFirst);
// The value part of a track in g's drawing colour (a track is horizontal
// when lower than wide). Draws nothing for an empty or negative extent.
void FillTrack(fw::Graphics& g, const ThumbRects& thumbs);
// The value part as a gradient across the track's thickness.
void FillTrackWithGradiant(fw::Graphics& g, const ThumbRects& thumbs, fw::Color first,
                           fw::Color second);
// The diamond through the midpoints of g's edges, in g's drawing colour.
void FillDiamond(fw::Graphics& g);
// A picture that shows p both in its colours and in its mask; Nil for Nil.
fw::Ref<fw::Picture> MaskedMask(const fw::Ref<fw::Picture>& p);
// A shadow strip width x 3 pixels fading from the top row down.
fw::Ref<fw::Picture> Draw_Border_Shadow(int64_t width);

}  // namespace KestovaSliderDrawing
