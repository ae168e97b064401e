#pragma once
// The menus' chevron glyph: two arms about a quarter of the size thick,
// meeting at the apex, spanning the full width and the rows from 3/16 to
// 13/16 of the size; the apex at the bottom for the down chevron.

#include "framework/graphics/Graphics.h"

namespace KestovaMenuGlyphs {

// Fills the chevron in g's drawing colour within the square (x, y, size).
void DrawChevron(fw::Graphics& g, double x, double y, double size, bool down);

}  // namespace KestovaMenuGlyphs
