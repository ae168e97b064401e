#pragma once
// Cryptographic helpers over Qt: HMAC-SHA1, an MD5 digest fed in pieces,
// and random bytes from the system's cryptographic generator (never the
// seedable application-wide Random).

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdint>

namespace fw::Crypto {

// The 20-byte HMAC-SHA1 of the message under the key (an empty key is
// allowed).
QByteArray HMACSHA1(const QByteArray& key, const QByteArray& message);

// `count` bytes from the system's cryptographic generator; none for a
// count of 0 or less.
QByteArray RandomBytes(int64_t count);

// A whole number drawn uniformly from low to high, both included, from the
// system's cryptographic generator. InvalidArgumentException when low > high.
int64_t RandomInt(int64_t low, int64_t high);

// An MD5 digest of data given in pieces (a file read block by block).
class MD5Digest {
 public:
  void Process(const QByteArray& data) { hash_.addData(data); }
  // The 16-byte digest of everything processed so far; processing may go on.
  QByteArray Value() const;

 private:
  QCryptographicHash hash_{QCryptographicHash::Md5};
};

}  // namespace fw::Crypto
