#pragma once
// The rating's glyphs: black shapes on clear, their form in the alpha
// channel with smoothed edges, as base64 PNG text made at build time by the
// generator in generator/ (outlines at 16 pixels grey with alpha, the rest
// 8-bit palettes with per-entry transparency). Solid, outline and
// left-half-solid images of one shape and size line up pixel for pixel.

#include <QString>

namespace KestovaRatingGlyphs {

enum class Shape { Star, Heart };
enum class Role { Solid, Outline, Half };

// Sizes 16 and 32; any other size gives an empty text.
const QString& Base64(Shape shape, Role role, int size);

}  // namespace KestovaRatingGlyphs
