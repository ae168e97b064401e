#pragma once
// Picture operations shared by the drawn controls: a blur built only from
// offset, half-transparent draws of a picture over itself, and a scaler with
// a choice of quality. Pixels in, pixels out: every size is in pixels, and a
// picture is drawn whole (source 0, 0, its width and height), whatever its
// resolution.
//
// Nothing is cached and the caller's picture is never changed. Where no work
// is needed a function returns the very picture it was given, not a copy.
// Pictures come from the framework's constructor, which accepts sides of 1
// to 32767 pixels only: a size outside that range raises its
// OutOfBoundsException "Width/Height needs to be in the range 1-32767".

#include "framework/core/Ref.h"

#include <cstdint>
#include <vector>

namespace fw {
class Picture;
}

namespace KestovaPictureOps {

// One call of Blur, as a trace records it (the outer call and each one of
// its own): the size of the picture it blurred, its radius and mode.
struct BlurStep {
  int width = 0;
  int height = 0;
  int64_t radius = 0;
  int64_t mode = 0;
  bool operator==(const BlurStep&) const = default;
};

// A blurred copy of p, of p's size, in pictures of colorDepth bits.
// - radius 0 gives p itself; a Nil p gives Nil; a negative radius acts as
//   its magnitude.
// - Direct path (mode <= 0 or |radius| <= 1): for n from |radius| down to 1,
//   four copies shifted by n (axisSwitch != 0: left, right, up, down;
//   0: the four diagonals) are laid over the picture at weight 128/255.
// - Reduced path (mode > 0 and radius > 1): the blur runs on a copy at 50 %
//   (or, mode 2 with radius above 5, at 25 % and again at 50 %) with smaller
//   radii and is scaled back; mode 1 adds one full-size pass of radius 1.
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
