// HMAC-SHA1 against RFC 2202's cases (and an empty key), the MD5 digest fed
// in pieces against RFC 1321's, and the system generator's bounds.

#include "framework/core/Exceptions.h"
#include "framework/values/Crypto.h"

#include <gtest/gtest.h>

#include <set>

using namespace fw;

TEST(Crypto, HMACSHA1MatchesTheReferenceDigests) {
  // At 20 bytes the key is shorter than SHA-1's 64-byte block, so HMAC pads it with zeros instead
  // of hashing it.
  EXPECT_EQ(Crypto::HMACSHA1(QByteArray(20, '\x0b'), "Hi There").toHex(),
            "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(Crypto::HMACSHA1("Jefe", "what do ya want for nothing?").toHex(),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  // A key longer than the block is hashed first.
  EXPECT_EQ(Crypto::HMACSHA1(QByteArray(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First").toHex(),
            "aa4ae5e15272d00e95705637ce8a3b55ed402112");
  // With no key the padded block is all zeros, and the digest is still a full 20 bytes.
  EXPECT_EQ(Crypto::HMACSHA1(QByteArray(), QByteArray()).toHex(), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Crypto, MD5InPiecesEqualsTheWholeDigest) {
  Crypto::MD5Digest digest;
  // Value before the first Process is the digest of the empty message.
  EXPECT_EQ(digest.Value().toHex(), "d41d8cd98f00b204e9800998ecf8427e");
  digest.Process("a");
  digest.Process("bc");
  // Reading Value must not end or reset the digest: the next piece continues after "abc", so the
  // last check covers the whole alphabet.
  EXPECT_EQ(digest.Value().toHex(), "900150983cd24fb0d6963f7d28e17f72");
  digest.Process("defghijklmnopqrstuvwxyz");
  EXPECT_EQ(digest.Value().toHex(), "c3fcd3d76192e4007dfb496cca67e13b");
}

TEST(Crypto, RandomBytesAndWholeNumbersStayInTheirBounds) {
  EXPECT_TRUE(Crypto::RandomBytes(0).isEmpty());
  // A negative count gives an empty array, as zero does, and doesn't throw.
  EXPECT_TRUE(Crypto::RandomBytes(-4).isEmpty());
  // 33 is no multiple of 4 or 8, so a length rounded to whole words would show here.
  EXPECT_EQ(Crypto::RandomBytes(33).size(), 33);
  std::set<int64_t> seen;
  for (int i = 0; i < 400; ++i) {
    const int64_t d = Crypto::RandomInt(0, 9);
    // ASSERT ends the test at the first draw out of bounds, where EXPECT could report up to 400.
    ASSERT_GE(d, 0);
    ASSERT_LE(d, 9);
    seen.insert(d);
  }
  // Ten distinct values need both 0 and 9, so each bound is itself drawn.
  EXPECT_EQ(seen.size(), 10u);  // 400 draws miss a digit with odds below 1e-17
  EXPECT_EQ(Crypto::RandomInt(5, 5), 5);
  // This range holds 2^64 values, a count that wraps to 0 in 64 bits.
  const int64_t wide = Crypto::RandomInt(INT64_MIN, INT64_MAX);
  (void)wide;  // the whole range is allowed
  EXPECT_THROW(Crypto::RandomInt(2, 1), InvalidArgumentException);
}

TEST(Crypto, SHA256InPiecesEqualsTheWholeDigest) {
  EXPECT_EQ(Crypto::SHA256(QByteArray()).toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  Crypto::SHA256Digest digest;
  digest.Process("a");
  digest.Process("bc");
  EXPECT_EQ(digest.Value().toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(digest.Value(), Crypto::SHA256("abc"));
}

// RFC 8032, section 7.1, tests 1 and 2.
TEST(Crypto, Ed25519AcceptsOnlyTheRightSignatureOfTheRightMessage) {
  const QByteArray key1 = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  const QByteArray sig1 = QByteArray::fromHex(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24"
      "655141438e7a100b");
  const QByteArray key2 = QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
  const QByteArray sig2 = QByteArray::fromHex(
      "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aee"
      "b00d291612bb0c00");
  const QByteArray msg2 = QByteArray::fromHex("72");
  EXPECT_TRUE(Crypto::Ed25519Verify(key1, QByteArray(), sig1));
  EXPECT_TRUE(Crypto::Ed25519Verify(key2, msg2, sig2));
  EXPECT_FALSE(Crypto::Ed25519Verify(key2, QByteArray(), sig1));  // another key
  EXPECT_FALSE(Crypto::Ed25519Verify(key2, QByteArray::fromHex("73"), sig2));  // another message
  QByteArray altered = sig2;
  // Flips the lowest bit of one byte, 0x82 to 0x83, in the first half of the signature; sig2
  // itself stays intact for the checks below.
  altered[10] = char(altered[10] ^ 1);
  EXPECT_FALSE(Crypto::Ed25519Verify(key2, msg2, altered));
  // A key is 32 bytes and a signature 64; one byte short of either is answered with false, not an
  // exception.
  EXPECT_FALSE(Crypto::Ed25519Verify(key2.left(31), msg2, sig2));
  EXPECT_FALSE(Crypto::Ed25519Verify(key2, msg2, sig2.left(63)));
  EXPECT_FALSE(Crypto::Ed25519Verify(QByteArray(), msg2, QByteArray()));
}
