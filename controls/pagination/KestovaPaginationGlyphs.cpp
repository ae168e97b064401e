/*
 * Turns a glyph and a pixel size into a reference to static base64 text, from a table filled on
 * the first call.
 */
#include "controls/pagination/KestovaPaginationGlyphs.h"

#include "KestovaPaginationGlyphData.h"

namespace KestovaPaginationGlyphs {

const QString& Base64(Glyph glyph, int size) {
  using namespace KestovaPaginationGlyphData;
  // Made at build time by the glyph generator (controls/pagination/generator).
  static const QString table[4][3] = {
      {QString::fromLatin1(kFirst16), QString::fromLatin1(kFirst32), QString::fromLatin1(kFirst48)},
      {QString::fromLatin1(kPrevious16), QString::fromLatin1(kPrevious32), QString::fromLatin1(kPrevious48)},
      {QString::fromLatin1(kNext16), QString::fromLatin1(kNext32), QString::fromLatin1(kNext48)},
      {QString::fromLatin1(kLast16), QString::fromLatin1(kLast32), QString::fromLatin1(kLast48)}};
  // Static because the caller gets a reference, which must outlive the call.
  static const QString none;
  const int column = size == 16 ? 0 : size == 32 ? 1 : size == 48 ? 2 : -1;
  // Rows follow the order of Glyph's enumerators: Next (2) at size 32 gives table[2][1], kNext32.
  return column < 0 ? none : table[int(glyph)][column];
}

}  // namespace KestovaPaginationGlyphs
