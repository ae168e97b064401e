#pragma once
// The navigation buttons' arrow glyphs: black chevrons with grey smoothed
// edges on white, as base64 PNG text at 16, 32 and 48 pixels (8-bit grey,
// 4-bit indexed grey, 8-bit grey), made at build time by the generator in
// generator/.

#include <QString>

namespace KestovaPaginationGlyphs {

enum class Glyph { First, Previous, Next, Last };

// Sizes 16, 32 and 48; any other size gives an empty text.
const QString& Base64(Glyph glyph, int size);

}  // namespace KestovaPaginationGlyphs
