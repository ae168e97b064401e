/*
 * Looks up a glyph's base64 PNG text in a table filled once from the generated constants.
 */
#include "controls/rating/KestovaRatingGlyphs.h"

#include "KestovaRatingGlyphData.h"

namespace KestovaRatingGlyphs {

const QString& Base64(Shape shape, Role role, int size) {
  using namespace KestovaRatingGlyphData;
  // Nested in the declared order of Shape and Role, whose values index it: Heart, Half, 32 reads
  // [1][2][1].
  static const QString table[2][3][2] = {
      {{QString::fromLatin1(kStarSolid16), QString::fromLatin1(kStarSolid32)},
       {QString::fromLatin1(kStarOutline16), QString::fromLatin1(kStarOutline32)},
       {QString::fromLatin1(kStarHalf16), QString::fromLatin1(kStarHalf32)}},
      {{QString::fromLatin1(kHeartSolid16), QString::fromLatin1(kHeartSolid32)},
       {QString::fromLatin1(kHeartOutline16), QString::fromLatin1(kHeartOutline32)},
       {QString::fromLatin1(kHeartHalf16), QString::fromLatin1(kHeartHalf32)}}};
  // Static, since the returned reference must outlive the call.
  static const QString none;
  if (size != 16 && size != 32) return none;
  return table[int(shape)][int(role)][size == 16 ? 0 : 1];
}

}  // namespace KestovaRatingGlyphs
