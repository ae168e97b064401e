// The one-time password provider against the published vectors (RFC 6238
// Appendix B, RFC 4226 Appendix D), its 64-bit step, the verification
// window, Base32 (RFC 4648 section 6), the key URI, its QR picture read back
// by an independent decoder (zbar), backup codes and the constructor's check.

#include "services/totp/KestovaTOTPProvider.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Picture.h"
#include "framework/values/DateTime.h"
#include "tests/support/FakeClock.h"

#include <QImage>
#include <gtest/gtest.h>

#include <zbar.h>

#include <cmath>
#include <vector>

namespace {

const QString kKey = QStringLiteral("12345678901234567890");  // the reference SHA-1 key

fw::Ref<fw::DateTime> at(double secondsFrom1970) { return fw::New<fw::DateTime>(secondsFrom1970); }

// The texts of the QR codes zbar finds in the picture.
std::vector<QString> decodeQR(const fw::Ref<fw::Picture>& picture) {
  QImage grey = picture->ToQImage().convertToFormat(QImage::Format_Grayscale8);
  std::vector<unsigned char> pixels;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    pixels.insert(pixels.end(), line, line + grey.width());
  }
  zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  zbar::zbar_image_t* image = zbar::zbar_image_create();
  zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(image, unsigned(grey.width()), unsigned(grey.height()));
  zbar::zbar_image_set_data(image, pixels.data(), pixels.size(), nullptr);
  zbar::zbar_scan_image(scanner, image);
  std::vector<QString> texts;
  for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(image); s; s = zbar::zbar_symbol_next(s))
    texts.push_back(QString::fromUtf8(zbar::zbar_symbol_get_data(s), int(zbar::zbar_symbol_get_data_length(s))));
  zbar::zbar_image_destroy(image);
  zbar::zbar_image_scanner_destroy(scanner);
  return texts;
}

struct Vector {
  double seconds;
  uint64_t code;
};

class ReferenceCodes : public ::testing::TestWithParam<Vector> {};

}  // namespace

// RFC 6238 Appendix B (SHA-1, last six digits) and RFC 4226 Appendix D
// (counter n at n x 30 seconds).
TEST_P(ReferenceCodes, MatchThePublishedValues) {
  const KestovaTOTPProvider provider(kKey);
  EXPECT_EQ(provider.Generate(at(GetParam().seconds)), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc6238AndRfc4226, ReferenceCodes,
    ::testing::Values(Vector{59, 287082}, Vector{1111111109, 81804}, Vector{1111111111, 50471},
                      Vector{1234567890, 5924}, Vector{2000000000, 279037}, Vector{20000000000, 353130},
                      Vector{0, 755224}, Vector{30, 287082}, Vector{60, 359152}, Vector{90, 969429},
                      Vector{120, 338314}, Vector{150, 254676}, Vector{180, 287922}, Vector{210, 162583},
                      Vector{240, 399871}, Vector{270, 520489}));

TEST(TOTPProvider, StepsArePerThirtySecondsInAnyZoneAndPastThirtyTwoBits) {
  const KestovaTOTPProvider provider(kKey);
  // The same step: the same code, whatever the zone it is shown in.
  EXPECT_EQ(provider.Generate(at(1111111080)), provider.Generate(at(1111111109.999)));
  EXPECT_EQ(provider.Generate(fw::New<fw::DateTime>(1111111109.0, QTimeZone(QByteArray("Asia/Tokyo")))), 81804u);
  EXPECT_NE(provider.Generate(at(1111111110)), 81804u);
  // 2^32 steps from 1970 (the year 6053): a 32-bit step would wrap to step
  // 0 and repeat the code of 1970-01-01 00:00:00; the 64-bit one does not.
  const double wrap = 4294967296.0 * 30;
  EXPECT_NE(provider.Generate(at(wrap)), provider.Generate(at(0)));
  EXPECT_NE(provider.Generate(at(wrap + 30)), provider.Generate(at(30)));
}

TEST(TOTPProvider, GenerateWithoutADateUsesTheClock) {
  kestova::test::FakeClockScope clock;
  clock.Clock().UnixNanoseconds(int64_t(1234567890) * 1000000000);
  const KestovaTOTPProvider provider(kKey);
  EXPECT_EQ(provider.Generate(), 5924u);
}

TEST(TOTPProvider, VerifyAcceptsOneStepEitherSideAndTheSameCodeAgain) {
  kestova::test::FakeClockScope clock;
  const double now = 1111111109;
  clock.Clock().UnixNanoseconds(int64_t(now) * 1000000000);
  const KestovaTOTPProvider provider(kKey);
  for (int step : {-1, 0, 1}) EXPECT_TRUE(provider.Verify(provider.Generate(at(now + 30 * step)))) << step;
  for (int step : {-2, 2}) EXPECT_FALSE(provider.Verify(provider.Generate(at(now + 30 * step)))) << step;
  // The provider keeps no record: a replay within the window passes.
  EXPECT_TRUE(provider.Verify(81804));
  EXPECT_TRUE(provider.Verify(81804));
  EXPECT_FALSE(provider.Verify(81804 + 1000000));  // the full value counts
}

TEST(TOTPProvider, EmptySecretWorksWithAnEmptyKey) {
  KestovaTOTPProvider provider;
  EXPECT_TRUE(provider.Secret().isEmpty());
  const uint64_t code = provider.Generate(at(59));
  EXPECT_LT(code, 1000000u);
  provider.Secret(kKey);
  provider.Secret(QString());  // by property, not refused
  EXPECT_EQ(provider.Generate(at(59)), code);
  EXPECT_EQ(provider.ToURI("a", "b", "c"),
            QStringLiteral("otpauth://totp/a@b?secret=&issuer=c&digits=6&algorithm=SHA1&period=30"));
}

TEST(TOTPProvider, ConstructorRefusesOnlyTheEmptySecret) {
  try {
    KestovaTOTPProvider provider{QString()};
    ADD_FAILURE() << "no error";
  } catch (const fw::InvalidArgumentException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Invalid TOTP Secret supplied."));
  }
  const KestovaTOTPProvider blank(QStringLiteral(" "));
  EXPECT_EQ(blank.Secret(), QStringLiteral(" "));
}

TEST(TOTPProvider, Base32FollowsRfc4648WithoutPadding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "MY"}, {"fo", "MZXQ"}, {"foo", "MZXW6"}, {"foob", "MZXW6YQ"}, {"fooba", "MZXW6YTB"},
      {"foobar", "MZXW6YTBOI"}, {"12345678901234567890", "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"}};
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(KestovaTOTPProvider::Base32Encode(QByteArray(bytes)), QString::fromLatin1(text)) << bytes;
  EXPECT_EQ(KestovaTOTPProvider::Base32Encode(QByteArray("\xff\x00", 2)), QStringLiteral("74AA"));
}

TEST(TOTPProvider, URIEncodesAccountServiceAndIssuer) {
  const KestovaTOTPProvider provider(kKey);
  EXPECT_EQ(provider.ToURI("someuser", "someservice", "KestovaSuite"),
            QStringLiteral("otpauth://totp/someuser@someservice?secret=GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"
                           "&issuer=KestovaSuite&digits=6&algorithm=SHA1&period=30"));
  // An "&" in the issuer would start a parameter of its own: encoded.
  EXPECT_EQ(provider.ToURI("a b@c", "x&y", "Me & Co"),
            QStringLiteral("otpauth://totp/a%20b%40c@x%26y?secret=GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"
                           "&issuer=Me%20%26%20Co&digits=6&algorithm=SHA1&period=30"));
}

TEST(TOTPProvider, QRPictureDecodesToTheURI) {
  const KestovaTOTPProvider provider(QStringLiteral("A sample secret, longer than one block of Base32."));
  const fw::Ref<fw::Picture> qr = provider.ToQRCode("someuser", "someservice", 150, 150);
  ASSERT_TRUE(qr);
  EXPECT_EQ(qr->Width(), 150);
  EXPECT_EQ(qr->Height(), 150);
  const std::vector<QString> texts = decodeQR(qr);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], provider.ToURI("someuser", "someservice", "KestovaSuite"));
}

TEST(TOTPProvider, QRPictureThatCannotBeMadeIsNil) {
  const KestovaTOTPProvider provider(kKey);
  EXPECT_FALSE(provider.ToQRCode("someuser", "someservice", 10, 10));  // too small for the modules
  KestovaTOTPProvider huge;
  huge.Secret(QString(3000, QLatin1Char('s')));  // too long for any QR code
  EXPECT_FALSE(huge.ToQRCode("someuser", "someservice", 150, 150));
}

TEST(TOTPProvider, BackupCodesAreSixDigitNumbers) {
  const KestovaTOTPProvider provider(kKey);
  EXPECT_TRUE(provider.GenerateBackupCodes(0).empty());
  EXPECT_TRUE(provider.GenerateBackupCodes(-3).empty());
  const std::vector<int64_t> codes = provider.GenerateBackupCodes(4);
  ASSERT_EQ(codes.size(), 4u);
  for (int64_t c : codes) {
    EXPECT_GE(c, 0);
    EXPECT_LT(c, 1000000);
  }
  // Drawn, not derived from the secret: two draws of 40 differ.
  EXPECT_NE(provider.GenerateBackupCodes(40), provider.GenerateBackupCodes(40));
}
