#pragma once
// The rating's glyphs: black shapes on transparent, their form in the alpha
// channel with smoothed edges. Solid, outline and left-half-solid images of
// one shape and size line up pixel for pixel, so an outline drawn over its
// solid glyph traces the glyph's edge.

#include <QImage>

namespace KestovaRatingGlyphs {

enum class Shape { Star, Heart };
enum class Role { Solid, Outline, Half };

// The glyph at size x size pixels (16 or 32); the outline is size / 16
// pixels wide.
QImage Draw(Shape shape, Role role, int size);

}  // namespace KestovaRatingGlyphs
