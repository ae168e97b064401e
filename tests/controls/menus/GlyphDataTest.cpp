#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

using KestovaGlyphData::GlyphImage;

class GlyphDataTest : public ::testing::TestWithParam<GlyphImage> {};

uint32_t BigEndian(const QByteArray& bytes, int at) {
  return (uint32_t(uchar(bytes[at])) << 24) | (uint32_t(uchar(bytes[at + 1])) << 16) |
         (uint32_t(uchar(bytes[at + 2])) << 8) | uint32_t(uchar(bytes[at + 3]));
}

TEST_P(GlyphDataTest, DecodesWithTheSizeDepthAndPaletteItsNameGives) {
  const GlyphImage& glyph = GetParam();
  const QByteArray png = QByteArray::fromBase64(QByteArray(glyph.base64));
  ASSERT_GT(png.size(), 33);
  ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  // IHDR is the first chunk: width, height, bit depth, colour type.
  ASSERT_EQ(png.mid(12, 4), "IHDR");
  EXPECT_EQ(BigEndian(png, 16), uint32_t(glyph.pixels));
  EXPECT_EQ(BigEndian(png, 20), uint32_t(glyph.pixels));
  EXPECT_EQ(int(uchar(png[24])), glyph.bitDepth);
  EXPECT_EQ(int(uchar(png[25])), 3);
  const QString name = QString::fromLatin1(glyph.name);
  EXPECT_TRUE(name.endsWith(QStringLiteral("_%1_Palette%2").arg(glyph.pixels).arg(glyph.bitDepth)));
  // The transparency of the palette.
  EXPECT_GE(png.indexOf("tRNS"), 0);

  QImage image;
  ASSERT_TRUE(image.loadFromData(png, "PNG"));
  EXPECT_EQ(image.width(), glyph.pixels);
  EXPECT_TRUE(image.hasAlphaChannel());
  // The shapes of the chevrons; the tree view's icons have tests of their own.
  if (!name.startsWith(QStringLiteral("kChevron")) && !name.startsWith(QStringLiteral("kExpander"))) return;
  const int n = glyph.pixels;
  // The side chevrons are the down chevron turned: read them through the
  // turn so that one set of checks holds for all.
  const bool forward = name.contains(QStringLiteral("Forward")), back = name.contains(QStringLiteral("Back"));
  const bool down = name.contains(QStringLiteral("Down")) || forward || back;
  const auto pixel = [&](int x, int y) {
    return forward ? image.pixelColor(y, x) : back ? image.pixelColor(n - 1 - y, x) : image.pixelColor(x, y);
  };
  // Transparent ground above and below the glyph's rows; the outer apex
  // opaque, at the bottom for the down chevron.
  EXPECT_EQ(pixel(n / 2, 0).alpha(), 0);
  EXPECT_EQ(pixel(n / 2, n - 1).alpha(), 0);
  const QColor apex = pixel(n / 2, down ? 12 * n / 16 - 1 : 4 * n / 16);
  EXPECT_EQ(apex.alpha(), 255);
  EXPECT_EQ(apex.red() + apex.green() + apex.blue(), 0);
  // The arms reach the sides at the glyph's far rows.
  EXPECT_GT(pixel(0, down ? 3 * n / 16 : 13 * n / 16 - 1).alpha(), 127);
}

INSTANTIATE_TEST_SUITE_P(Images, GlyphDataTest, ::testing::ValuesIn(KestovaGlyphData::kGlyphImages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
