/*
 * Computes digests through Qt, draws random values from the system generator and checks Ed25519
 * signatures through a function resolved at run time. The free functions share one piece of state,
 * that function's cached pointer, which the first signature check with well-sized inputs fills. A
 * module that fails to load turns into a false answer there, while RandomInt throws on reversed
 * bounds.
 */
#include "framework/values/Crypto.h"

#include "framework/core/Exceptions.h"
#include "framework/core/LibraryBeside.h"
#include "framework/values/CryptoModule.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace fw::Crypto {

namespace {

// The check of the crypto module, loaded with the first call; nothing when
// the module cannot be loaded.
Ed25519VerifyFunction ed25519Verify() {
  // Initialised once, even with threads racing here; a null from a failed load is kept too, so
  // later calls don't retry.
  static const Ed25519VerifyFunction verify = []() -> Ed25519VerifyFunction {
    try {
      return reinterpret_cast<Ed25519VerifyFunction>(ResolveBeside(
          reinterpret_cast<const void*>(&ed25519Verify), QStringLiteral(KESTOVA_CRYPTO_MODULE), kEd25519VerifyName));
    } catch (const RuntimeException&) {
      return nullptr;
    }
  }();
  return verify;
}

}  // namespace

QByteArray HMACSHA1(const QByteArray& key, const QByteArray& message) {
  // Qt takes the message before the key; both are QByteArray, so a swap would still compile.
  return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1);
}

QByteArray RandomBytes(int64_t count) {
  if (count <= 0) return {};
  QByteArray bytes(qsizetype(count), Qt::Uninitialized);
  QRandomGenerator* system = QRandomGenerator::system();
  for (char& b : bytes) b = char(system->bounded(256));
  return bytes;
}

int64_t RandomInt(int64_t low, int64_t high) {
  if (low > high) throw InvalidArgumentException(QStringLiteral("The lower bound is above the upper bound."));
  // bounded() draws without modulo bias; the span may need all 64 bits.
  const uint64_t span = uint64_t(high) - uint64_t(low);
  QRandomGenerator* system = QRandomGenerator::system();
  // A full span plus 1 would wrap to 0, hence generate64(). For -2 to 3 the span is 5 and
  // bounded(6) draws 0 to 5.
  const uint64_t draw = span == UINT64_MAX ? system->generate64() : system->bounded(quint64(span) + 1);
  return int64_t(uint64_t(low) + draw);
}

QByteArray MD5Digest::Value() const { return hash_.result(); }

QByteArray SHA256(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256); }

bool Ed25519Verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
  // The module gets bare pointers for key and signature, so their lengths must be checked here.
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  // Without the module no signature can be checked, so none is accepted.
  const Ed25519VerifyFunction verify = ed25519Verify();
  return verify && verify(reinterpret_cast<const unsigned char*>(publicKey.constData()),
                          reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()),
                          reinterpret_cast<const unsigned char*>(signature.constData()));
}

}  // namespace fw::Crypto
