#pragma once
// Picture and colour operations shared by the drawn controls: channel
// shifts of a colour, a one-colour tint of an icon, a gradient painted one
// line per pixel, a blur built only from offset, half-transparent draws of a
// picture over itself, and a scaler with a choice of quality. The controls'
// own helpers of the same names forward here, each naming its variant.
// Pixels in, pixels out: every size is in pixels, and a picture is drawn
// whole (source 0, 0, its width and height), whatever its resolution.
//
// Nothing is cached and the caller's picture is never changed. Where no work
// is needed a function returns the very picture it was given, not a copy.
// Pictures come from the framework's constructor, which accepts sides of 1
// to 32767 pixels only: a size outside that range raises its
// OutOfBoundsException "Width/Height needs to be in the range 1-32767".

#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

namespace KestovaPictureOps {

// ---- Colour shifts ----------------------------------------------------------

// What a shift does with the colour's transparency byte.
enum class ShiftAlpha {
  Keep,    // the input's transparency stays
  Opaque,  // the result is opaque (transparency 0)
};

// amount added to (Lighten) or taken from (Darken) red, green and blue, each
// held to 0-255: plain channel arithmetic, not the colour library's HSV
// shades. Any amount saturates, the 64-bit ends included.
fw::Color Lighten(fw::Color c, int64_t amount, ShiftAlpha alpha);
fw::Color Darken(fw::Color c, int64_t amount, ShiftAlpha alpha);

// ---- Tint -------------------------------------------------------------------

// How the icon is laid into the mask.
enum class TintDraw {
  Whole,    // stretched over the result, whatever its resolution
  OwnSize,  // at its own size in points (its resolution decides)
  OwnMask,  // not drawn: the result takes shape's own mask, its colours unread
};

// A picture of shape's size in pixels, all of it color, as opaque as shape
// is dark when seen over white: black parts opaque, white and clear parts
// clear (OwnMask: as opaque as shape itself). shape must not be Nil.
fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& shape, fw::Color color, TintDraw draw = TintDraw::Whole);
// The same, width x height pixels, shape stretched over them, the result
// holding a mask of its own rather than an alpha channel. The two forms
// round apart by up to one level at an opaque colour's soft edges, and a
// colour with transparency is laid over white first here: each caller keeps
// the form its pixels were made with.
fw::Ref<fw::Picture> Tint(const fw::Ref<fw::Picture>& shape, fw::Color color, int width, int height);

// ---- Gradients of lines -----------------------------------------------------

// How a line's two weights are formed from its position i in an extent E.
// The forms round differently in the last bit, which truncation can turn
// into a whole step of a channel, so each painter keeps the form it had.
enum class RampWeights {
  Divided,     // second * (E - i) / E + first * i / E
  Complement,  // t = i / E: second * (1 - t) + first * t
  Shares,      // second * ((E - i) / E) + first * (i / E)
};

struct LineGradient {
  RampWeights weights = RampWeights::Divided;
  // Transparency blended like the channels; without this, lines are opaque.
  bool blendAlpha = false;
};

// The colour at position i of extent E (E > 0): the second colour at 0, the
// first one line past the end; each channel truncated.
fw::Color LineGradientColor(fw::Color first, fw::Color second, double i, double extent, LineGradient how = {});

// Fills g with lines one pixel apart across its height (vertical) or width,
// from the far edge back to 0, in LineGradientColor of each position. An
// extent of 0 (a surface with no pixels) draws nothing.
void DrawLineGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, LineGradient how = {});
// The same over a width x height band from g's origin.
void DrawLineGradient(fw::Graphics& g, double width, double height, fw::Color first, fw::Color second, bool vertical,
                      LineGradient how = {});

// One call of Blur, as a trace records it (the outer call and each one of
// its own): the size of the picture it blurred, its radius and mode.
struct BlurStep {
  int width = 0;
  int height = 0;
  int64_t radius = 0;
  int64_t mode = 0;
  bool operator==(const BlurStep&) const = default;
};

// ---- Blur and scaling -------------------------------------------------------

// A blurred copy of p, of p's size, in pictures of colorDepth bits.
// - radius 0 gives p itself; a Nil p gives Nil; a negative radius acts as
//   its magnitude.
// - Direct path (mode <= 0 or radius <= 1): for n from |radius| down to 1,
//   four copies shifted by n (axisSwitch != 0: left, right, up, down;
//   0: the four diagonals) are laid over the picture at weight 128/255. A
//   shift as long as p's larger side covers nothing, so n starts at that
//   side at most: any radius, the most negative included, costs at most
//   that many passes.
// - Reduced path (mode > 0 and radius > 1): the blur runs on a copy at 50 %
//   (or, mode 2 with radius above 5, at 25 % and again at 50 %) with smaller
//   radii and is scaled back; mode 1 adds one full-size pass of radius 1.
//   A picture too small for the reduction (below 2 x 2, or 8 x 8 for the
//   quarter) takes the direct path instead.
// - overlay lays p itself over the result at weight 128/255.
// trace, when given, receives one step per call, the outer one first.
fw::Ref<fw::Picture> Blur(const fw::Ref<fw::Picture>& p, int64_t radius, int64_t mode, int64_t axisSwitch,
                          bool overlay, int colorDepth = 32, std::vector<BlurStep>* trace = nullptr);

// p scaled by percent / 100 on both sides (sizes truncated), in a new
// 32-bit picture. Returns p itself when p is Nil, percent is 100, or a side
// comes to 0 before truncation. quality:
//   0 (and any other value) the platform's smooth scaling;
//   1 nearest neighbour in one-pixel strips, rows then columns (shrinking);
//   2 blurred first when shrinking, blurred after when enlarging;
//   3 nearest neighbour pixel by pixel (shrinking).
fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t percent, int64_t quality = 0);

// p scaled to a size the sizing mode picks, in a new 32-bit picture:
//   0 width x height; 1 width and height as percentages of p's sides;
//   2 fitted inside width x height, shrinking only (a picture that fits is
//     copied at its size); 4 Nil; any other mode a target of 0 x 0.
// A Nil p gives Nil; a target of 0 x 0 gives p itself.
fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t width, int64_t height, int64_t sizingMode);

}  // namespace KestovaPictureOps
