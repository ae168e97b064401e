// Font engines' matches with the font choice shared across sizes: every
// result is the one fontconfig's own match gives, size by size (the rules
// that depend on the size still apply), and the choice is kept once a face.

#include "framework/graphics/FontMatchShare.h"

#include <QFont>
#include <QFontMetricsF>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct PatternFree {
  void operator()(FcPattern* p) const {
    if (p) FcPatternDestroy(p);
  }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The file and face index fontconfig gives for a family and style.
bool faceOf(const char* family, const char* style, std::string& file, int& index) {
  Pattern request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(request.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result = FcResultNoMatch;
  fw::FontMatchShare::Enable(false);
  Pattern font(FcFontMatch(nullptr, request.get(), &result));
  fw::FontMatchShare::Enable(true);
  FcChar8* path = nullptr;
  if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &path) != FcResultMatch) return false;
  file = reinterpret_cast<const char*>(path);
  index = 0;
  FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
  return true;
}

// A font engine's request, as the font system makes it: the family, the
// face's file and index, the pixel size, then the configuration's
// substitutions.
Pattern engineRequest(const char* family, const std::string& file, int index, double pixelSize) {
  Pattern request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(request.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(request.get(), FC_INDEX, index);
  FcPatternAddDouble(request.get(), FC_PIXEL_SIZE, pixelSize);
  FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  return request;
}

Pattern match(FcPattern* request, bool share, FcResult& result) {
  fw::FontMatchShare::Enable(share);
  result = FcResultNoMatch;
  Pattern found(FcFontMatch(nullptr, request, &result));
  fw::FontMatchShare::Enable(true);
  return found;
}

struct Face {
  const char* family;
  const char* style;
};

class FontMatchShareTest : public ::testing::TestWithParam<Face> {};

// DejaVu Sans is drawn unhinted below 7.5 pixels (a rule on the prepared
// font that tests the size), so its sizes must not all come out alike.
TEST_P(FontMatchShareTest, EverySizeMatchesAsFontconfigDoes) {
  const Face face = GetParam();
  std::string file;
  int index = 0;
  ASSERT_TRUE(faceOf(face.family, face.style, file, index)) << face.family;
  const int keptBefore = fw::FontMatchShare::ChoicesKept();
  for (double size : {5.0, 7.0, 7.49, 7.5, 8.0, 10.0, 12.0, 13.333333333333334, 16.0, 24.0, 48.0, 96.0}) {
    SCOPED_TRACE(size);
    Pattern request = engineRequest(face.family, file, index, size);
    FcResult ownResult = FcResultNoMatch, sharedResult = FcResultNoMatch;
    Pattern own = match(request.get(), false, ownResult);
    Pattern shared = match(request.get(), true, sharedResult);
    ASSERT_TRUE(own);
    ASSERT_TRUE(shared);
    EXPECT_EQ(sharedResult, ownResult);
    EXPECT_TRUE(FcPatternEqual(own.get(), shared.get()));
    double pixelSize = 0;
    ASSERT_EQ(FcPatternGetDouble(shared.get(), FC_PIXEL_SIZE, 0, &pixelSize), FcResultMatch);
    EXPECT_DOUBLE_EQ(pixelSize, size);
  }
  // One choice for the face, whichever earlier test made it.
  EXPECT_LE(fw::FontMatchShare::ChoicesKept() - keptBefore, 1);
  EXPECT_GE(fw::FontMatchShare::ChoicesKept(), 1);
}

INSTANTIATE_TEST_SUITE_P(PinnedFaces, FontMatchShareTest,
                         ::testing::Values(Face{"DejaVu Sans", "Book"}, Face{"DejaVu Sans", "Bold"},
                                           Face{"DejaVu Serif", "Book"}, Face{"DejaVu Sans Mono", "Book"},
                                           Face{"Liberation Sans", "Regular"}, Face{"Liberation Sans", "Bold"},
                                           Face{"Liberation Serif", "Italic"}, Face{"Liberation Mono", "Regular"}));

TEST(FontMatchShare, DejaVuSansSmallSizesStayUnhinted) {
  std::string file;
  int index = 0;
  ASSERT_TRUE(faceOf("DejaVu Sans", "Book", file, index));
  FcResult result = FcResultNoMatch;
  Pattern large = match(engineRequest("DejaVu Sans", file, index, 12).get(), true, result);
  Pattern small = match(engineRequest("DejaVu Sans", file, index, 7).get(), true, result);
  ASSERT_TRUE(large);
  ASSERT_TRUE(small);
  FcBool largeHinting = FcFalse, smallHinting = FcTrue;
  ASSERT_EQ(FcPatternGetBool(large.get(), FC_HINTING, 0, &largeHinting), FcResultMatch);
  ASSERT_EQ(FcPatternGetBool(small.get(), FC_HINTING, 0, &smallHinting), FcResultMatch);
  EXPECT_TRUE(largeHinting);
  EXPECT_FALSE(smallHinting);
}

// A match without a file is a family look-up: it goes to fontconfig's own
// match and keeps nothing.
TEST(FontMatchShare, RequestWithoutAFileKeepsNoChoice) {
  Pattern request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddDouble(request.get(), FC_PIXEL_SIZE, 11);
  FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  const int keptBefore = fw::FontMatchShare::ChoicesKept();
  FcResult ownResult = FcResultNoMatch, sharedResult = FcResultNoMatch;
  Pattern own = match(request.get(), false, ownResult);
  Pattern shared = match(request.get(), true, sharedResult);
  ASSERT_TRUE(own);
  ASSERT_TRUE(shared);
  EXPECT_TRUE(FcPatternEqual(own.get(), shared.get()));
  EXPECT_EQ(fw::FontMatchShare::ChoicesKept(), keptBefore);
}

// The font system's own engines go through the shared choice: a face drawn
// at several sizes keeps one choice.
TEST(FontMatchShare, TheFontSystemsEnginesShareTheChoice) {
  ASSERT_TRUE(fw::FontMatchShare::Active());
  QFont font(QStringLiteral("Liberation Serif"));
  font.setBold(true);
  font.setPixelSize(9);
  (void)QFontMetricsF(font).height();
  const int kept = fw::FontMatchShare::ChoicesKept();
  for (int size : {10, 11, 17, 31}) {
    font.setPixelSize(size);
    EXPECT_GT(QFontMetricsF(font).height(), 0);
  }
  EXPECT_EQ(fw::FontMatchShare::ChoicesKept(), kept);
  EXPECT_GE(kept, 1);
}

}  // namespace
