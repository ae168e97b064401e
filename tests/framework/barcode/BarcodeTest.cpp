// QR pictures: the requested size, white quiet zone, whole-pixel modules
// with the finder pattern in the top-left corner, and the one error for
// inputs that cannot make a picture.

#include "framework/core/Exceptions.h"
#include "framework/barcode/Barcode.h"
#include "framework/graphics/Picture.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace fw;

TEST(Barcode, QRPictureHasItsSizeQuietZoneAndFinder) {
  Ref<Picture> p = Barcode::Image(QStringLiteral("otpauth://totp/a@b?secret=GEZDGNBV"), 150, 120);
  ASSERT_TRUE(p);
  QImage image = p->ToQImage();
  ASSERT_EQ(image.width(), 150);
  ASSERT_EQ(image.height(), 120);
  // The corners belong to the quiet zone: white.
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(149, 119), qRgb(255, 255, 255));
  // The symbol is centred: its left edge lies 15 pixels further from the
  // picture's edge than its top, so the top-left finder's corner is the
  // first black pixel on the line x = y + 15, with white left of it and
  // above it (the quiet zone).
  int top = 0;
  while (top < 60 && image.pixel(top + 15, top) != qRgb(0, 0, 0)) ++top;
  ASSERT_LT(top, 60);
  ASSERT_GT(top, 0);
  EXPECT_EQ(image.pixel(top + 14, top), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(top + 15, top - 1), qRgb(255, 255, 255));
}

TEST(Barcode, InputsThatMakeNoPictureRaiseOneError) {
  for (auto make : {+[] { return Barcode::Image(QStringLiteral("x"), 0, 100); },
                    +[] { return Barcode::Image(QStringLiteral("x"), 100, -1); },
                    +[] { return Barcode::Image(QStringLiteral("x"), 20, 20); },  // 29 modules need 29 pixels
                    +[] { return Barcode::Image(QString(3000, QLatin1Char('x')), 2000, 2000); }}) {
    try {
      make();
      ADD_FAILURE() << "no error";
    } catch (const InvalidArgumentException& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Barcode could not be created with the supplied inputs."));
    }
  }
  // An empty text still makes a code.
  EXPECT_TRUE(Barcode::Image(QString(), 29, 29));
}
