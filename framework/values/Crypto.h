#pragma once
// Cryptographic helpers: HMAC-SHA1, MD5 and SHA-256 digests fed in pieces,
// Ed25519 signature checks (OpenSSL) and random bytes from the system's
// cryptographic generator (never the seedable application-wide Random).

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

// A SHA-256 digest of data given in pieces.
class SHA256Digest {
 public:
  void Process(const QByteArray& data) { hash_.addData(data); }
  // The 32-byte digest of everything processed so far; processing may go on.
  QByteArray Value() const { return hash_.result(); }

 private:
  QCryptographicHash hash_{QCryptographicHash::Sha256};
};

// The 32-byte SHA-256 digest of the data.
QByteArray SHA256(const QByteArray& data);

// Whether signature (64 bytes) is a valid Ed25519 signature of message under
// publicKey (32 raw bytes). A key or signature of the wrong length, or one
// that OpenSSL refuses, gives false: a check never throws.
bool Ed25519Verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

}  // namespace fw::Crypto
