#include "framework/values/Crypto.h"

#include "framework/core/Exceptions.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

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

}  // namespace fw::Crypto
