#pragma once
// Time-based one-time passwords (RFC 6238 over the HOTP of RFC 4226) from
// one shared secret: HMAC-SHA-1, 30-second steps counted from 1970-01-01
// 00:00:00 UTC, six digits. The secret's UTF-8 bytes, unchanged, are the
// HMAC key (not decoded from Base32 or hex); the key URI carries their
// Base32 form.
//
//   KestovaTOTPProvider provider(QStringLiteral("a shared secret"));
//   uint64_t code = provider.Generate();          // 0 .. 999999
//   bool ok = provider.Verify(typedCode);          // one step either side
//   QString uri = provider.ToURI("ann", "mail", "KestovaSuite");
//
// Codes are numbers: 42 is the code whose six-digit form is 000042; the
// text form is the caller's to make.
//
// Replays: the provider keeps no state, so Verify accepts the same code on
// every call while its step lies within one step of now. A caller that must
// refuse a code used once (RFC 6238 section 5.2) records the step of the
// last accepted code and refuses codes of that step or an earlier one.
//
// The step counter is 64-bit, so codes stay right past the year 6053, when a
// 32-bit step would wrap to 0. Backup codes come from the system's
// cryptographic generator. Main thread only.

#include "framework/core/Ref.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class DateTime;
class Picture;
}  // namespace fw

class KestovaTOTPProvider {
 public:
  // Seconds per time step.
  static constexpr int kPeriod = 30;
  // The issuer of ToQRCode's address.
  static inline const QString kIssuer = QStringLiteral("KestovaSuite");

  // An empty Secret.
  KestovaTOTPProvider();
  // Raises fw::InvalidArgumentException "Invalid TOTP Secret supplied." for
  // an empty secret; any other text (a single space too) is taken as it is.
  explicit KestovaTOTPProvider(const QString& secret);
  virtual ~KestovaTOTPProvider();

  // ---- Properties ----------------------------------------------------------
  // Any text, the empty one included (then the HMAC key is empty).
  const QString& Secret() const { return secret_; }
  void Secret(const QString& secret) { secret_ = secret; }

  // ---- Codes ---------------------------------------------------------------
  // The code of the step holding the date (Nil: DateTime::Now). Only the
  // moment counts, not its time zone.
  virtual uint64_t Generate(const fw::Ref<fw::DateTime>& date = {}) const;
  // True when the code is that of now, 30 seconds earlier or 30 seconds
  // later (DateTime::Now read once).
  virtual bool Verify(uint64_t code) const;
  // `count` codes of six random digits each, as numbers (a first digit 0
  // gives a smaller number), all below 1000000; none for 0 or less. They are
  // not derived from the secret and not kept.
  virtual std::vector<int64_t> GenerateBackupCodes(int64_t count) const;

  // ---- Enrolment -----------------------------------------------------------
  // "otpauth://totp/<account>@<service>?secret=<Base32>&issuer=<issuer>
  // &digits=6&algorithm=SHA1&period=30", account, service and issuer
  // percent-encoded.
  virtual QString ToURI(const QString& accountName, const QString& serviceName, const QString& issuer) const;
  // The QR picture (width x height pixels) of ToURI with the issuer
  // "KestovaSuite"; Nil when the barcode cannot be made.
  virtual fw::Ref<fw::Picture> ToQRCode(const QString& accountName, const QString& serviceName, int width,
                                        int height) const;

  // RFC 4648 Base32 in upper case, without "=" padding: n bytes give
  // ceil(8n / 5) characters.
  static QString Base32Encode(const QByteArray& bytes);

 private:
  QString secret_;
};
