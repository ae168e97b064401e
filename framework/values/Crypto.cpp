#include "framework/values/Crypto.h"

#include "framework/core/Exceptions.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>

namespace fw::Crypto {

QByteArray HMACSHA1(const QByteArray& key, const QByteArray& message) {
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
  const uint64_t draw = span == UINT64_MAX ? system->generate64() : system->bounded(quint64(span) + 1);
  return int64_t(uint64_t(low) + draw);
}

QByteArray MD5Digest::Value() const { return hash_.result(); }

QByteArray SHA256(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256); }

bool Ed25519Verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                  reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
      &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                          size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
                          size_t(message.size())) == 1;
}

}  // namespace fw::Crypto
