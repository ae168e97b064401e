#pragma once
// Drawing shared by the colour picker controls: the two-colour gradient laid
// line by line, and the pointer dot that the wheel and the spectrum show
// while the user picks.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/System.h"

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

namespace KestovaColorPickerDrawing {

// Covers g with a linear gradient: `second` at the near edge (top when
// vertical, else left), `first` at the far edge. One line per position p
// from trunc(S) down to 0 (S the height or width), each channel, alpha
// included, second * (S - p) / S + first * p / S truncated.
void Gradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical);
// The same over a length of pixels, drawn only from first to last (for a
// picture of a part of the control, its Graphics moved to the control's).
void Gradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical, double length, int from, int to);

// The 8 x 8 pointer dot (at every scale factor): an oval filled with the
// colour, ringed in its readable complement.
fw::Ref<fw::Picture> Sampler(fw::Color color);
// The dot as a cursor, its hot spot at the top middle (4, 0), so the dot
// hangs below the pointer.
fw::MouseCursor SamplerCursor(fw::Color color);

}  // namespace KestovaColorPickerDrawing
