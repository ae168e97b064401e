// Pictures: sizes, scale, the persistent Graphics, masks, pixels, image sets
// and encoding.

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageDecode.h"
#include "framework/graphics/Picture.h"
#include "tests/framework/graphics/PixelHelpers.h"
#include "tests/support/Photographs.h"
#include "tests/support/SpecialFiles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fw;
using namespace kestova::test;

namespace {

// ---- Sizes ------------------------------------------------------------------

struct SideCase {
  int width;
  int height;
  // Picks the half of the test that runs: true builds the picture and compares its sides, false
  // expects the exception.
  bool ok;
};

class PictureSides : public testing::TestWithParam<SideCase> {};

TEST_P(PictureSides, AcceptsOneTo32767AndNamesTheRangeOtherwise) {
  const SideCase c = GetParam();
  if (c.ok) {
    auto p = New<Picture>(c.width, c.height);
    EXPECT_EQ(p->Width(), c.width);
    EXPECT_EQ(p->Height(), c.height);
    return;
  }
  // A try block instead of EXPECT_THROW, because the wording of the message is part of what is
  // checked. FAIL is reached only when the constructor returns without throwing.
  try {
    New<Picture>(c.width, c.height);
    FAIL() << "no exception for " << c.width << " x " << c.height;
  } catch (const OutOfBoundsException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Width/Height needs to be in the range 1-32767"));
  }
}

// Both ends of the range are tried with the first value beyond them, and each side is put at fault
// in turn, so a check of the width alone would not pass. The longest accepted side is paired with
// 1, which keeps that picture to a single row of pixels.
INSTANTIATE_TEST_SUITE_P(Table, PictureSides,
                         testing::Values(SideCase{1, 1, true}, SideCase{32767, 1, true},
                                         SideCase{0, 10, false}, SideCase{10, 0, false},
                                         SideCase{-5, 10, false}, SideCase{32768, 1, false},
                                         SideCase{1, 32768, false}));

TEST(Picture, DepthConstructorHasTheSameRangeCheck) {
  EXPECT_THROW(New<Picture>(0, 5, 32), OutOfBoundsException);
}

// ---- BitmapForCaching -----------------------------------------------------------

struct CacheCase {
  // Width and height are in points. The expected pixel sides are points times scale with the
  // fraction dropped, and the expected resolution is 72 times the scale.
  double width, height, scale;
  int pixelsW, pixelsH, resolution;
};

class BitmapForCaching : public testing::TestWithParam<CacheCase> {};

TEST_P(BitmapForCaching, TruncatesPixelSizeAndScalesItsGraphics) {
  const CacheCase c = GetParam();
  auto p = Picture::BitmapForCaching(c.width, c.height, c.scale);
  EXPECT_EQ(p->Width(), c.pixelsW);
  EXPECT_EQ(p->Height(), c.pixelsH);
  EXPECT_EQ(p->HorizontalResolution(), c.resolution);
  EXPECT_EQ(p->VerticalResolution(), c.resolution);
  EXPECT_DOUBLE_EQ(p->Graphics().ScaleX(), c.scale);
  EXPECT_DOUBLE_EQ(p->Graphics().ScaleY(), c.scale);
  // Callers draw in points.
  EXPECT_DOUBLE_EQ(p->Graphics().Width(), c.pixelsW / c.scale);
  EXPECT_TRUE(p->HasAlphaChannel());
  EXPECT_EQ(Opacity(p, 0, 0), 0) << "starts transparent";
}

INSTANTIATE_TEST_SUITE_P(Table, BitmapForCaching,
                         testing::Values(CacheCase{10, 10, 1, 10, 10, 72},
                                         CacheCase{10.7, 5, 2, 21, 10, 144},
                                         CacheCase{3, 3, 1.5, 4, 4, 108},
                                         CacheCase{7, 9, 1.5, 10, 13, 108}));

TEST(BitmapForCachingErrors, RejectsBadScalesAndEmptySizes) {
  EXPECT_THROW(Picture::BitmapForCaching(10, 10, 0), InvalidArgumentException);
  // NaN compares false with every number, so a plain "scale <= 0" test would let it through; it
  // needs a case of its own.
  EXPECT_THROW(Picture::BitmapForCaching(10, 10, std::nan("")), InvalidArgumentException);
  // 0.4 points at scale 2 is no whole pixel.
  EXPECT_THROW(Picture::BitmapForCaching(0.4, 10, 2), OutOfBoundsException);
}

TEST(BitmapForCaching, FillsEveryPixelWhenDrawnInPoints) {
  // 10 x 5 points at scale 2 are 20 x 10 pixels, so 19, 9 is the last one. The fill below is given
  // in points and reaches it only if the Graphics scales what it draws.
  auto p = Picture::BitmapForCaching(10, 5, 2);
  Graphics& g = p->Graphics();
  g.DrawingColor(kRed);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  EXPECT_EQ(PixelAt(p, 19, 9), kRed) << "bottom-right pixel reached";
  EXPECT_EQ(Ink(p).Width(), 20);
}

// ---- The persistent Graphics ------------------------------------------------------

TEST(PictureGraphics, IsOneObjectWhoseSettingsPersist) {
  auto p = New<Picture>(20, 20);
  Graphics& g = p->Graphics();
  g.DrawingColor(kBlue);
  g.PenSize(3);
  g.FontName(QStringLiteral("DejaVu Sans"));
  g.FontSize(17);
  g.Bold(true);
  // Shifts everything drawn later by 5 to the right: the fill at 0 lands on pixel 5, and the one
  // at 1 further down lands on pixel 6.
  g.Translate(5, 0);
  g.FillRectangle(0, 0, 1, 1);
  // Reading pixels between calls must not lose the settings.
  EXPECT_EQ(PixelAt(p, 5, 0), kBlue);
  Graphics& again = p->Graphics();
  // Compares addresses, not settings. Code may hold the reference, as g is held here, and go on
  // using it after other calls on the picture.
  EXPECT_EQ(&again, &g);
  EXPECT_EQ(again.DrawingColor(), kBlue);
  EXPECT_DOUBLE_EQ(again.PenSize(), 3);
  EXPECT_DOUBLE_EQ(again.FontSize(), 17);
  EXPECT_TRUE(again.Bold());
  again.FillRectangle(1, 0, 1, 1);
  EXPECT_EQ(PixelAt(p, 6, 0), kBlue) << "the translation persisted too";
}

// ---- Masks ---------------------------------------------------------------------------

TEST(Masks, DepthPictureIsOpaqueWhiteWithABlackMaskMadeOnRequest) {
  auto p = New<Picture>(8, 8, 32);
  EXPECT_FALSE(p->HasAlphaChannel());
  EXPECT_EQ(PixelAt(p, 3, 3), kWhite);
  // Mask(false) only looks and gives nil while there is no mask. It has to be asked before the
  // plain Mask() below, which makes one.
  EXPECT_TRUE(p->Mask(false).IsNil());
  auto m = p->Mask();
  ASSERT_FALSE(m.IsNil());
  EXPECT_EQ(p->Mask(false), m) << "one mask, kept";
  // Black means opaque, so making the mask leaves the look of the picture unchanged until
  // something is drawn into the mask.
  EXPECT_EQ(PixelAt(m, 0, 0), kBlack);
  EXPECT_EQ(Opacity(p, 0, 0), 255);
}

TEST(Masks, WhiteInTheMaskIsTransparentBlackOpaqueGreyPartly) {
  auto p = New<Picture>(3, 1, 32);
  p->Graphics().DrawingColor(kRed);
  p->Graphics().FillRectangle(0, 0, 3, 1);
  Graphics& m = p->Mask()->Graphics();
  m.DrawingColor(kWhite);
  m.FillRectangle(0, 0, 1, 1);
  // Opacity is 255 less the grey of the mask: 255 - 127 = 128. The check allows a difference of 1
  // for rounding.
  m.DrawingColor(Color::RGB(127, 127, 127));
  m.FillRectangle(1, 0, 1, 1);
  EXPECT_EQ(Opacity(p, 0, 0), 0);
  EXPECT_NEAR(Opacity(p, 1, 0), 128, 1);
  EXPECT_EQ(Opacity(p, 2, 0), 255);
  EXPECT_EQ(PixelAt(p, 2, 0), kRed);
  // Drawing the mask again later shows at the next use.
  m.DrawingColor(kWhite);
  m.FillRectangle(2, 0, 1, 1);
  EXPECT_EQ(Opacity(p, 2, 0), 0);
}

TEST(Masks, DrawingAfterAReadShowsInTheNextRead) {
  // The masked look is cached; every way of drawing must refresh it.
  auto p = New<Picture>(3, 1, 32);
  p->Mask();
  // This read comes first on purpose: it fills the cache with the white look. Without it the first
  // drawing would be composed afresh, and a cache that was not refreshed would go unnoticed.
  EXPECT_EQ(PixelAt(p, 0, 0), kWhite);
  p->Graphics().DrawingColor(kBlue);
  p->Graphics().FillRectangle(0, 0, 1, 1);
  EXPECT_EQ(PixelAt(p, 0, 0), kBlue);
  // Each of the three ways of drawing writes a pixel of its own, followed by its own read, so a
  // failure points at the way that did not refresh the cache.
  p->Graphics().QtPainter().fillRect(1, 0, 1, 1, Qt::red);
  EXPECT_EQ(PixelAt(p, 1, 0), kRed);
  p->RGBSurface()->Pixel(2, 0, kBlack);
  EXPECT_EQ(PixelAt(p, 2, 0), kBlack);
}

TEST(Masks, MaskOfAnAlphaPictureKeepsItsLook) {
  auto p = New<Picture>(2, 1);
  p->Graphics().DrawingColor(kRed);
  p->Graphics().FillRectangle(0, 0, 1, 1);
  // Asking an alpha picture for its mask changes the picture itself: its transparency moves out of
  // the alpha channel into the mask, and HasAlphaChannel turns false. The drawn pixel becomes
  // black in the mask and the empty one white, so both look as before.
  auto m = p->Mask();
  EXPECT_FALSE(p->HasAlphaChannel());
  EXPECT_EQ(PixelAt(m, 0, 0), kBlack);
  EXPECT_EQ(PixelAt(m, 1, 0), kWhite);
  EXPECT_EQ(PixelAt(p, 0, 0), kRed);
  EXPECT_EQ(Opacity(p, 1, 0), 0);
}

TEST(Masks, CopyMaskIsGreyOfTheTransparency) {
  auto p = New<Picture>(3, 1);
  Graphics& g = p->Graphics();
  g.DrawingColor(kBlue);
  g.FillRectangle(0, 0, 1, 1);
  // The fourth value of a Color counts transparency, 0 for opaque and 255 for clear, the reverse
  // of what Opacity returns. The 200 here therefore appears as grey 200 in the copied mask and
  // would read as an opacity of about 55.
  g.DrawingColor(Color::RGB(0, 0, 255, 200));
  g.FillRectangle(1, 0, 1, 1);
  auto mask = p->CopyMask();
  EXPECT_FALSE(mask->HasAlphaChannel());
  EXPECT_EQ(PixelAt(mask, 0, 0), kBlack);
  EXPECT_NEAR(PixelAt(mask, 1, 0).Red(), 200, 1);
  EXPECT_EQ(PixelAt(mask, 2, 0), kWhite);
}

TEST(Masks, ApplyMaskOfCopyMaskCarriesTheShapeToAnotherPicture) {
  // A one-colour silhouette: fill a new picture, then take the source's mask.
  auto source = New<Picture>(4, 4);
  source->Graphics().DrawingColor(kBlue);
  source->Graphics().FillRectangle(1, 1, 2, 2);
  source->Graphics().DrawingColor(Color::RGB(0, 255, 0, 128));
  source->Graphics().FillRectangle(0, 0, 1, 1);

  // The source holds three kinds of pixel: an opaque 2 x 2 block in the middle, one half
  // transparent corner, and the rest clear. The silhouette starts fully red and opaque, so any
  // transparency it ends with came from the mask.
  auto silhouette = New<Picture>(4, 4);
  silhouette->Graphics().DrawingColor(kRed);
  silhouette->Graphics().FillRectangle(0, 0, 4, 4);
  silhouette->ApplyMask(source->CopyMask());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_NEAR(Opacity(silhouette, x, y), Opacity(source, x, y), 1) << x << "," << y;
      // The colour is compared only where enough of it shows; a clear pixel has no colour worth
      // checking. The half transparent corner, with an opacity of 255 - 128 = 127, is still
      // included, and the tolerance on red leaves room for rounding there.
      if (Opacity(silhouette, x, y) > 100) {
        const Color c = PixelAt(silhouette, x, y);
        EXPECT_NEAR(c.Red(), 255, 2);
        EXPECT_EQ(c.Green(), 0);
      }
    }
}

TEST(Masks, ApplyMaskOnADepthPictureFillsItsMask) {
  auto p = New<Picture>(2, 1, 32);
  // A depth picture starts white, so painting only pixel 0 black gives a mask of one opaque and
  // one clear pixel.
  auto grey = New<Picture>(2, 1, 32);
  grey->Graphics().DrawingColor(kBlack);
  grey->Graphics().FillRectangle(0, 0, 1, 1);
  p->ApplyMask(grey);
  EXPECT_EQ(Opacity(p, 0, 0), 255);
  EXPECT_EQ(Opacity(p, 1, 0), 0);
  // Nobody asked p for a mask before, so a mask found by Mask(false) was made by ApplyMask. It
  // holds the pixels of the mask passed in.
  EXPECT_EQ(PixelAt(p->Mask(false), 1, 0), kWhite);
}

TEST(Masks, TransparentMaskPixelsCountAsWhite) {
  // A glyph drawn black on a transparent picture acts as a mask of its shape.
  auto glyph = New<Picture>(2, 1);
  glyph->Graphics().DrawingColor(kBlack);
  glyph->Graphics().FillRectangle(0, 0, 1, 1);
  auto p = New<Picture>(2, 1);
  p->Graphics().DrawingColor(kRed);
  p->Graphics().FillRectangle(0, 0, 2, 1);
  // Pixel 1 of the glyph was never painted. If its missing colour were taken for black, p would
  // stay opaque there and the shape of the glyph would be lost.
  p->ApplyMask(glyph);
  EXPECT_EQ(Opacity(p, 0, 0), 255);
  EXPECT_EQ(Opacity(p, 1, 0), 0);
}

// An all-opaque mask over a picture with pixels drawn and one left empty:
// the drawn ones (opaque, partly transparent, black drawn on purpose) take
// the mask's opacity in their own colours; the empty one stays empty, not
// opaque black.
TEST(Masks, APixelNothingWasDrawnOnStaysEmpty) {
  auto p = New<Picture>(4, 1);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(kRed);
  g.FillRectangle(0, 0, 1, 1);
  g.DrawingColor(Color::RGB(0, 0, 255, 128));  // half transparent
  g.FillRectangle(1, 0, 1, 1);
  g.DrawingColor(kBlack);
  g.FillRectangle(2, 0, 1, 1);
  auto mask = New<Picture>(4, 1, 32);
  mask->Graphics().DrawingColor(kBlack);
  mask->Graphics().FillRectangle(0, 0, 4, 1);
  p->ApplyMask(mask);
  EXPECT_EQ(Opacity(p, 0, 0), 255);
  EXPECT_EQ(PixelAt(p, 0, 0), kRed);
  // The mask replaces the old transparency and is not multiplied with it: this pixel had an
  // opacity of about 127 and now has 255, with its blue kept.
  EXPECT_EQ(Opacity(p, 1, 0), 255);
  EXPECT_NEAR(PixelAt(p, 1, 0).Blue(), 255, 2);
  // Black that was drawn and a pixel that was never touched differ in their opacity before the
  // mask, not in their colour. That difference decides which one the mask may make opaque.
  EXPECT_EQ(Opacity(p, 2, 0), 255);
  EXPECT_EQ(PixelAt(p, 2, 0), kBlack);
  EXPECT_EQ(Opacity(p, 3, 0), 0) << "nothing was drawn there";
}

TEST(Masks, AMaskOfAnotherSizeIsScaled) {
  auto p = New<Picture>(4, 4);
  p->Graphics().DrawingColor(kRed);
  p->Graphics().FillRectangle(0, 0, 4, 4);
  auto mask = New<Picture>(2, 2, 32);
  mask->Graphics().DrawingColor(kBlack);  // black: all opaque
  mask->Graphics().FillRectangle(0, 0, 2, 2);
  p->ApplyMask(mask);
  // Pixel 3, 3 lies outside the mask's own 2 x 2 pixels, so it is covered only once the mask is
  // stretched to 4 x 4.
  EXPECT_EQ(Opacity(p, 3, 3), 255);
  EXPECT_THROW(p->ApplyMask(nullptr), NilObjectException);
}

// ---- Pixels --------------------------------------------------------------------------

TEST(RGBSurface, ReadsAndWritesColoursWithTransparency) {
  auto p = New<Picture>(3, 3);
  auto s = p->RGBSurface();
  EXPECT_EQ(s->Pixel(1, 1).Alpha(), 255) << "a new picture is clear";
  // Pixel with a colour writes and without one reads. A written transparency is stored as given,
  // not blended with what was there.
  s->Pixel(1, 1, Color::RGB(10, 200, 30));
  s->Pixel(2, 2, Color::RGB(255, 0, 0, 128));
  EXPECT_EQ(s->Pixel(1, 1), Color::RGB(10, 200, 30));
  const Color half = s->Pixel(2, 2);
  EXPECT_NEAR(half.Alpha(), 128, 1);
  EXPECT_NEAR(half.Red(), 255, 2);
  EXPECT_EQ(PixelAt(p, 1, 1), Color::RGB(10, 200, 30)) << "what is drawn";
  // Valid coordinates run from 0 to side - 1, so 3 is the first one outside a picture 3 wide.
  // Reads and writes are both checked, one past the far end and one before the start.
  EXPECT_THROW(s->Pixel(3, 0), OutOfBoundsException);
  EXPECT_THROW(s->Pixel(0, -1, kRed), OutOfBoundsException);
}

TEST(RGBSurface, WritesMixWithGraphicsDrawing) {
  auto p = New<Picture>(4, 1);
  Graphics& g = p->Graphics();
  g.DrawingColor(kBlue);
  g.FillRectangle(0, 0, 1, 1);
  // A direct write between two fills by the same Graphics. Pixel 0 shows that the paint before it
  // survived, pixel 1 the write itself, and pixel 2 that g still paints afterwards, still in blue.
  p->RGBSurface()->Pixel(1, 0, kRed);
  g.FillRectangle(2, 0, 1, 1);  // painting resumes after the pixel write
  EXPECT_EQ(PixelAt(p, 0, 0), kBlue);
  EXPECT_EQ(PixelAt(p, 1, 0), kRed);
  EXPECT_EQ(PixelAt(p, 2, 0), kBlue);
}

TEST(GraphicsPixel, ReadsAndReplacesThePointsPixels) {
  auto p = Picture::BitmapForCaching(4, 4, 2);
  Graphics& g = p->Graphics();
  g.DrawingColor(kBlue);
  g.FillRectangle(0, 0, 4, 4);
  g.Pixel(1, 1, Color::RGB(255, 0, 0, 255));  // a clear pixel replaces, not blends
  EXPECT_EQ(g.Pixel(1, 1).Alpha(), 255);
  // Point 1, 1 at scale 2 covers pixels 2 to 3 in both directions. Pixel 4, 4 belongs to the next
  // point and must keep its blue.
  EXPECT_EQ(Opacity(p, 2, 2), 0);
  EXPECT_EQ(Opacity(p, 3, 3), 0) << "a point is 2 x 2 pixels";
  EXPECT_EQ(Opacity(p, 4, 4), 255);
  EXPECT_EQ(g.Pixel(0, 0), kBlue);
  // The range is counted in points: 4 is outside a Graphics 4 points wide, although the picture
  // has 8 pixels across.
  EXPECT_THROW(g.Pixel(4, 0), OutOfBoundsException);
}

// ---- Image sets -------------------------------------------------------------------------

Ref<Picture> solid(int w, int h, Color c) {
  auto p = New<Picture>(w, h);
  p->Graphics().DrawingColor(c);
  p->Graphics().FillRectangle(0, 0, w, h);
  return p;
}

TEST(ImageSets, PickTheSmallestBitmapThatIsLargeEnough) {
  auto one = solid(16, 16, kRed);
  auto two = solid(32, 32, kBlue);
  auto three = solid(48, 48, kBlack);
  // The list is out of order on purpose, so the right choice cannot come from taking the first or
  // the last that fits.
  auto set = New<Picture>(16, 16, std::vector<Ref<Picture>>{three, one, two});
  EXPECT_TRUE(set->IsImageSet());
  EXPECT_EQ(set->Width(), 16);
  EXPECT_EQ(set->ImageCount(), 3);
  EXPECT_EQ(set->BestRepresentation(16, 16, 1), one);
  // 16 points at scale 1.5 need 24 pixels: 16 is too small, and 32 is the smallest that will do.
  // At scale 4 the need is 64, more than any bitmap here has, so the largest is taken.
  EXPECT_EQ(set->BestRepresentation(16, 16, 1.5), two);
  EXPECT_EQ(set->BestRepresentation(16, 16, 2), two);
  EXPECT_EQ(set->BestRepresentation(16, 16, 4), three) << "else the largest";
  EXPECT_EQ(one->BestRepresentation(99, 99, 3), one) << "a bitmap answers itself";
  EXPECT_EQ(one->ImageAt(0), one);
  EXPECT_THROW(set->ImageAt(3), OutOfBoundsException);
  // A set has no pixels of its own to draw on. Graphics() throws while RGBSurface() returns nil,
  // so a caller has to test the surface before using it.
  EXPECT_THROW(set->Graphics(), NilObjectException);
  EXPECT_TRUE(set->RGBSurface().IsNil());
}

TEST(ImageSets, DrawTheBitmapForTheTargetScaleAtThePointSize) {
  // The two bitmaps differ in colour, so the pixel read back tells which one was drawn.
  auto set = New<Picture>(4, 4, std::vector<Ref<Picture>>{solid(4, 4, kRed), solid(8, 8, kBlue)});
  auto at1 = New<Picture>(10, 10);
  at1->Graphics().DrawPicture(set, 0, 0);
  EXPECT_EQ(PixelAt(at1, 3, 3), kRed);
  EXPECT_EQ(Opacity(at1, 4, 4), 0);
  auto at2 = Picture::BitmapForCaching(10, 10, 2);
  at2->Graphics().DrawPicture(set, 0, 0);
  // At scale 2 the 4 points of the set cover 8 pixels, so blue ends at 7, 7 and pixel 8, 8 stays
  // clear. Drawn at its own 8 x 8 size in points, the blue bitmap would have covered 16.
  EXPECT_EQ(PixelAt(at2, 7, 7), kBlue);
  EXPECT_EQ(Opacity(at2, 8, 8), 0);
}

TEST(ImageSets, RejectEmptyAndNestedLists) {
  EXPECT_THROW(New<Picture>(4, 4, std::vector<Ref<Picture>>{}), InvalidArgumentException);
  // A set of a single bitmap is accepted, so the exception below comes from the nesting and not
  // from the length of the list.
  auto set = New<Picture>(4, 4, std::vector<Ref<Picture>>{solid(4, 4, kRed)});
  EXPECT_THROW(New<Picture>(4, 4, std::vector<Ref<Picture>>{set}), InvalidArgumentException);
}

// ---- Encoding ------------------------------------------------------------------------------

TEST(Encoding, PngRoundTripKeepsPixelsAndTransparency) {
  auto p = New<Picture>(5, 3);
  p->RGBSurface()->Pixel(1, 1, Color::RGB(12, 34, 56));
  p->RGBSurface()->Pixel(2, 1, Color::RGB(200, 100, 0, 100));
  const QByteArray png = p->ToData();
  // The escape ends before the P, which is no hex digit, so this compares the first four bytes of
  // the PNG signature.
  ASSERT_TRUE(png.startsWith("\x89PNG"));
  auto back = Picture::FromData(png);
  // An assertion that stops the test, because back is used from here on and a nil reference could
  // not be.
  ASSERT_FALSE(back.IsNil());
  EXPECT_EQ(back->Width(), 5);
  EXPECT_EQ(back->Height(), 3);
  EXPECT_EQ(PixelAt(back, 1, 1), Color::RGB(12, 34, 56));
  EXPECT_NEAR(PixelAt(back, 2, 1).Alpha(), 100, 1);
  EXPECT_EQ(Opacity(back, 0, 0), 0);
}

TEST(Encoding, MaskedPictureEncodesItsTransparency) {
  auto p = New<Picture>(2, 1, 32);
  p->Mask()->RGBSurface()->Pixel(1, 0, kWhite);
  // The picture's own colours are all white and opaque. The decoded pixel 1 is clear only if
  // ToData encodes the masked look and not the bare colours.
  auto back = Picture::FromData(p->ToData());
  EXPECT_EQ(Opacity(back, 0, 0), 255);
  EXPECT_EQ(Opacity(back, 1, 0), 0);
}

TEST(Encoding, BytesThatAreNoPictureGiveNil) {
  EXPECT_TRUE(Picture::FromData(QByteArray("not a picture")).IsNil());
  EXPECT_TRUE(Picture::FromData(QByteArray()).IsNil());
}

// PNG bytes go straight to Qt's PNG reader; they and every other format
// decode as the general reader decodes them, and a damaged PNG is no picture.
TEST(Encoding, DecodingGivesWhatTheGeneralReaderGives) {
  QImage source(5, 3, QImage::Format_ARGB32);
  source.fill(qRgba(10, 200, 30, 128));
  source.setPixel(1, 1, qRgba(12, 34, 56, 255));
  for (const char* format : {"PNG", "BMP"}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(source.save(&buffer, format));
    // The yardstick is Qt's own decoding of the same bytes and not source, since a format need not
    // keep everything in source, such as its alpha.
    QImage expected;
    ASSERT_TRUE(expected.loadFromData(bytes));
    EXPECT_EQ(DecodeImage(bytes), expected) << format;
    EXPECT_FALSE(Picture::FromData(bytes).IsNil()) << format;
    // Wrapped in a QByteArray because == on two char pointers would compare addresses, not text.
    if (QByteArray(format) == "PNG") {
      // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes leave a readable size
      // and cut off the pixels. The decoder must report this as a failure and not hand back an
      // image that is partly filled.
      EXPECT_TRUE(DecodeImage(bytes.left(40)).isNull());
      EXPECT_TRUE(Picture::FromData(bytes.left(40)).IsNil());
    }
  }
}

TEST(Encoding, SaveAndOpenAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.png"));
  solid(3, 2, kBlue)->Save(path);
  auto opened = Picture::Open(path);
  EXPECT_EQ(opened->Width(), 3);
  EXPECT_EQ(PixelAt(opened, 2, 1), kBlue);

  // The three failures are told apart: a file that cannot be read gives IOException, one that is
  // read but holds no picture gives UnsupportedFormatException, and saving into a folder that does
  // not exist gives IOException without creating the folder.
  EXPECT_THROW(Picture::Open(dir.filePath(QStringLiteral("missing.png"))), IOException);
  const QString text = dir.filePath(QStringLiteral("t.png"));
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("plain text");
  // Closing writes out what QFile still buffers. Otherwise Open might meet an empty file instead
  // of the text.
  f.close();
  EXPECT_THROW(Picture::Open(text), UnsupportedFormatException);
  EXPECT_THROW(solid(1, 1, kRed)->Save(dir.filePath(QStringLiteral("no/such/dir/x.png"))), IOException);
}

// A pipe, a device behind a link or a folder in the file's place is
// refused at once and left standing: an open for writing would wait on the
// pipe for good, and a replacement would put a file where the link leads.
class SaveOverSpecialItem : public ::testing::TestWithParam<kestova::test::SpecialItem::Kind> {};

TEST_P(SaveOverSpecialItem, IsRefusedAndLeftStanding) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("saved.png"));
  // Declared after dir, so it is destroyed first, while the folder still exists.
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  // The exception alone proves too little: Save could throw after waiting on the pipe or after
  // replacing the item. The two checks that follow rule these out.
  EXPECT_THROW(solid(4, 4, kRed)->Save(path), IOException);
  EXPECT_FALSE(item.Released()) << "the save waited on the pipe";
  EXPECT_TRUE(item.StandsAsMade());
}

// The lambda names each case after its kind instead of its index. GoogleTest needs these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SaveOverSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::PipeLink,
                                           kestova::test::SpecialItem::Kind::ZeroDevice,
                                           kestova::test::SpecialItem::Kind::Folder),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

TEST(Encoding, JpegHasNoAlphaSoShowsOverWhite) {
  auto p = New<Picture>(8, 8);  // clear
  auto back = Picture::FromData(p->ToData(Picture::Formats::JPEG, 95));
  ASSERT_FALSE(back.IsNil());
  const Color c = PixelAt(back, 4, 4);
  // JPEG is lossy, so white is accepted as anything above 240. An alpha of 0 in the next check
  // means fully opaque.
  EXPECT_GT(c.Red(), 240);
  EXPECT_EQ(c.Alpha(), 0);
}

}  // namespace

// A picture file from outside may be a pipe, a device or a folder under a
// picture's name: both openers refuse it at once, never waiting on it nor
// reading without end; a real picture, a link to one included, opens.
class PictureFromSpecialItem : public ::testing::TestWithParam<kestova::test::SpecialItem::Kind> {};

TEST_P(PictureFromSpecialItem, IsRefusedAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("picture.png"));
  const kestova::test::SpecialItem item(GetParam(), path);
  ASSERT_TRUE(item.Made());
  QElapsedTimer timer;
  timer.start();
  // The openers report the same refusal differently: Open throws, OpenWithin returns nil.
  EXPECT_THROW(fw::Picture::Open(path), fw::IOException);
  EXPECT_TRUE(fw::Picture::OpenWithin(path, fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels).IsNil());
  // One limit for both calls together. It is generous enough for a slow machine, yet an endless
  // read or a wait on the pipe would exceed it.
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_FALSE(item.Released());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureFromSpecialItem,
                         ::testing::Values(kestova::test::SpecialItem::Kind::Pipe,
                                           kestova::test::SpecialItem::Kind::Folder,
                                           kestova::test::SpecialItem::Kind::ZeroDevice),
                         [](const auto& info) { return std::string(kestova::test::SpecialItem::Name(info.param)); });

TEST(PictureFromAFile, OpensAPictureAndALinkToOneWithinItsBounds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("red.png"));
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(path, "PNG"));
  const QString link = dir.filePath(QStringLiteral("link.png"));
  ASSERT_TRUE(QFile::link(path, link));
  for (const QString& p : {path, link}) {
    EXPECT_EQ(fw::Picture::Open(p)->Width(), 4);
    // Both bounds are far above what this file needs, 1 MiB and 100 pixels for a 4 x 3 picture, so
    // a nil here could not be blamed on them.
    const fw::Ref<fw::Picture> within = fw::Picture::OpenWithin(p, 1 << 20, 100);
    ASSERT_FALSE(within.IsNil());
    EXPECT_EQ(within->Height(), 3);
  }
  // Each bound is set just one below the need while the other stays ample: the file's length less
  // one byte, then 11 pixels for a picture of 4 x 3 = 12. An off-by-one in either comparison would
  // show.
  EXPECT_TRUE(fw::Picture::OpenWithin(path, QFileInfo(path).size() - 1, 100).IsNil()) << "longer than the bound";
  EXPECT_TRUE(fw::Picture::OpenWithin(path, 1 << 20, 11).IsNil()) << "more pixels than the bound";
  EXPECT_TRUE(fw::Picture::OpenWithin(dir.filePath(QStringLiteral("missing.png")), 1 << 20, 100).IsNil());
}

// A photograph a user hands in opens within the handed bounds, past Qt's
// own allocation limit too (45 megapixels as JPEG and as PNG, which decode
// by different paths, and one of 100); one past the bound is refused by
// its header, at once.
struct HandedPicture {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  int width;
  int height;
  // Serves twice: as the format handed to QImage::save and, in lower case, as the file's
  // extension.
  const char* format;
};

class HandedPictures : public ::testing::TestWithParam<HandedPicture> {};

TEST_P(HandedPictures, OpenWithinTheHandedBounds) {
  const HandedPicture& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("photo.") + QString::fromLatin1(c.format).toLower());
  {
    // The image lives in a block of its own so that its memory is freed before the file is
    // decoded. The largest row holds about 407 MB at 4 bytes a pixel, and two such copies would
    // otherwise exist at once.
    QImage image(c.width, c.height, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    ASSERT_TRUE(image.save(path, c.format, 50));
  }
  const fw::Ref<fw::Picture> p =
      fw::Picture::OpenWithin(path, fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels);
  ASSERT_FALSE(p.IsNil());
  EXPECT_EQ(p->Width(), c.width);
  EXPECT_EQ(p->Height(), c.height);
  // The last pixel is the one a decode that stopped early would leave unfilled. The tolerance of 4
  // allows for JPEG loss at quality 50.
  const Color at = PixelAt(p, c.width - 1, c.height - 1);
  EXPECT_NEAR(at.Blue(), 200, 4) << "decoded whole, to the last pixel";
}

// At 4 bytes a pixel the first two rows need 48 and about 120 MB, below Qt's default limit of 128
// MB. The 8256 x 5504 rows need about 182 MB and the last about 407 MB, so those open only if that
// limit is raised or bypassed.
INSTANTIATE_TEST_SUITE_P(Sizes, HandedPictures,
                         ::testing::Values(HandedPicture{"Jpeg4000x3000", 4000, 3000, "JPEG"},
                                           HandedPicture{"Jpeg6720x4480", 6720, 4480, "JPEG"},
                                           HandedPicture{"Jpeg8256x5504", 8256, 5504, "JPEG"},
                                           HandedPicture{"Png8256x5504", 8256, 5504, "PNG"},
                                           HandedPicture{"Jpeg11648x8736", 11648, 8736, "JPEG"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Open and FromData take the same bound: a photograph past Qt's own 128 MB
// limit opens; one past the bound is no picture.
TEST(HandedPictures, OpenAndFromDataTakeAPhotographAndRefuseOnePastTheBound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString photo = kestova::test::WritePhotograph(dir.path(), 8256, 5504);
  ASSERT_FALSE(photo.isEmpty());
  {
    // The block releases this picture, about 182 MB of pixels, before FromData decodes the same
    // photograph again.
    const fw::Ref<fw::Picture> opened = fw::Picture::Open(photo);
    ASSERT_FALSE(opened.IsNil());
    EXPECT_EQ(opened->Width(), 8256);
    EXPECT_EQ(opened->Height(), 5504);
  }
  QFile file(photo);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  {
    const fw::Ref<fw::Picture> decoded = fw::Picture::FromData(file.readAll());
    ASSERT_FALSE(decoded.IsNil());
    EXPECT_EQ(decoded->Height(), 5504);
  }
  const QString huge = kestova::test::WriteHeaderOnlyPNG(dir.path(), 16000, 9000);
  ASSERT_FALSE(huge.isEmpty());
  // The same refusal takes two forms: Open throws for a file that it could read but not accept,
  // while FromData returns nil for the same bytes.
  EXPECT_THROW(fw::Picture::Open(huge), fw::UnsupportedFormatException);
  QFile hugeFile(huge);
  ASSERT_TRUE(hugeFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(fw::Picture::FromData(hugeFile.readAll()).IsNil());
}

TEST(HandedPicturesPastTheBound, AreRefusedByTheirHeaderAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 144 megapixels, 576 MB held: past the bound.
  const QString huge = kestova::test::WriteHeaderOnlyPNG(dir.path(), 16000, 9000);
  ASSERT_FALSE(huge.isEmpty());
  // Started after the file is written, so only the refusal is timed.
  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(fw::Picture::OpenWithin(huge, fw::Picture::kHandedMaxBytes, fw::Picture::kHandedMaxPixels).IsNil());
  EXPECT_LT(timer.elapsed(), 2000);
  // The last two checks guard the premise: Qt reads the intended size from the header, and that
  // size is above the bound. Without them a badly written file, or a bound raised later, could
  // leave the nil above proving something else.
  EXPECT_EQ(QImageReader(huge).size(), QSize(16000, 9000)) << "the header says what the test meant";
  EXPECT_GT(int64_t(16000) * 9000, fw::Picture::kHandedMaxPixels);
}
