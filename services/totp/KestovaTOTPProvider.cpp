/*
 * Turns a secret and a moment into a six-digit code. Generate reduces the date to a step number
 * and hands it with the secret's bytes to hotp, and Verify calls Generate for three neighbouring
 * steps. ToQRCode draws the address built by ToURI, which carries the secret through Base32Encode.
 */
#include "services/totp/KestovaTOTPProvider.h"

#include "framework/core/Exceptions.h"
#include "framework/barcode/Barcode.h"
#include "framework/graphics/Picture.h"
#include "framework/values/Crypto.h"
#include "framework/values/DateTime.h"
#include "framework/values/Encodings.h"

#include <cmath>

namespace {

constexpr uint64_t kCodeModulus = 1000000;  // six digits

// The HOTP value of RFC 4226 for the counter, under the key.
uint64_t hotp(const QByteArray& key, uint64_t counter) {
  QByteArray message(8, '\0');
  // Fills the message from its last byte to its first, so the counter goes in big-endian: 258 ends
  // in the bytes 1 and 2.
  for (int i = 7; i >= 0; --i, counter >>= 8) message[i] = char(counter & 0xFF);
  const QByteArray digest = fw::Crypto::HMACSHA1(key, message);
  // Dynamic truncation (RFC 4226 section 5.3).
  const int offset = digest.at(digest.size() - 1) & 0x0F;
  // The uint8_t casts keep a byte of 0x80 or more from spreading its sign over the other bytes;
  // the 0x7F mask clears the top bit.
  const uint32_t binary = (uint32_t(uint8_t(digest.at(offset))) & 0x7F) << 24 |
                          uint32_t(uint8_t(digest.at(offset + 1))) << 16 |
                          uint32_t(uint8_t(digest.at(offset + 2))) << 8 | uint32_t(uint8_t(digest.at(offset + 3)));
  return binary % kCodeModulus;
}

}  // namespace

KestovaTOTPProvider::KestovaTOTPProvider() = default;

KestovaTOTPProvider::KestovaTOTPProvider(const QString& secret) {
  if (secret.isEmpty()) throw fw::InvalidArgumentException(QStringLiteral("Invalid TOTP Secret supplied."));
  secret_ = secret;
}

KestovaTOTPProvider::~KestovaTOTPProvider() = default;

uint64_t KestovaTOTPProvider::Generate(const fw::Ref<fw::DateTime>& date) const {
  const fw::Ref<fw::DateTime> when = date ? date : fw::DateTime::Now();
  // The whole 64-bit step: a date before 1970 gives its two's complement.
  const double step = std::floor(when->SecondsFrom1970() / double(kPeriod));
  return hotp(secret_.toUtf8(), uint64_t(int64_t(step)));
}

bool KestovaTOTPProvider::Verify(uint64_t code) const {
  // One reading serves all three calls; separate readings could fall on both sides of a step
  // boundary.
  const fw::Ref<fw::DateTime> now = fw::DateTime::Now();
  const fw::DateInterval step(0, 0, 0, 0, 0, kPeriod);
  return code == Generate(now) || code == Generate(now->SubtractInterval(step)) ||
         code == Generate(now->AddInterval(step));
}

std::vector<int64_t> KestovaTOTPProvider::GenerateBackupCodes(int64_t count) const {
  std::vector<int64_t> codes;
  for (int64_t n = 0; n < count; ++n) {
    int64_t code = 0;
    // Digits 0, 0, 4, 2, 1, 7 build 4217. Codes are not compared with each other, so a list may
    // hold one twice.
    for (int digit = 0; digit < 6; ++digit) code = code * 10 + fw::Crypto::RandomInt(0, 9);
    codes.push_back(code);
  }
  return codes;
}

QString KestovaTOTPProvider::ToURI(const QString& accountName, const QString& serviceName,
                                   const QString& issuer) const {
  // The digits and period are fixed text here and must change together with kCodeModulus and
  // kPeriod.
  return QStringLiteral("otpauth://totp/") + fw::EncodeURLComponent(accountName) + QLatin1Char('@') +
         fw::EncodeURLComponent(serviceName) + QStringLiteral("?secret=") + Base32Encode(secret_.toUtf8()) +
         QStringLiteral("&issuer=") + fw::EncodeURLComponent(issuer) +
         QStringLiteral("&digits=6&algorithm=SHA1&period=30");
}

fw::Ref<fw::Picture> KestovaTOTPProvider::ToQRCode(const QString& accountName, const QString& serviceName, int width,
                                                   int height) const {
  // An error while building the address passes; only the picture's is caught.
  const QString uri = ToURI(accountName, serviceName, kIssuer);
  try {
    return fw::Barcode::Image(uri, width, height);
  } catch (const fw::RuntimeException&) {
    return {};
  }
}

QString KestovaTOTPProvider::Base32Encode(const QByteArray& bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  QString out;
  out.reserve((bytes.size() * 8 + 4) / 5);
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : bytes) {
    // Old bits are never cleared: at most 4 wait before a byte joins them, and the 0x1F mask hides
    // the used ones. The byte 0x41 gives 01000, "I"; the 001 left over is filled to 00100, "E".
    buffer = (buffer << 8) | uint8_t(c);
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out += QLatin1Char(kAlphabet[(buffer >> bits) & 0x1F]);
    }
  }
  // A last, shorter group is filled with zero bits on the right.
  if (bits > 0) out += QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 0x1F]);
  return out;
}
