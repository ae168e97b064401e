// HMAC-SHA1 against RFC 2202's cases (and an empty key), the MD5 digest fed
// in pieces against RFC 1321's, and the system generator's bounds.

#include "framework/core/Exceptions.h"
#include "framework/values/Crypto.h"

#include <gtest/gtest.h>

#include <set>

using namespace fw;

TEST(Crypto, HMACSHA1MatchesTheReferenceDigests) {
  EXPECT_EQ(Crypto::HMACSHA1(QByteArray(20, '\x0b'), "Hi There").toHex(),
            "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(Crypto::HMACSHA1("Jefe", "what do ya want for nothing?").toHex(),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  // A key longer than the block is hashed first.
  EXPECT_EQ(Crypto::HMACSHA1(QByteArray(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First").toHex(),
            "aa4ae5e15272d00e95705637ce8a3b55ed402112");
  EXPECT_EQ(Crypto::HMACSHA1(QByteArray(), QByteArray()).toHex(), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Crypto, MD5InPiecesEqualsTheWholeDigest) {
  Crypto::MD5Digest digest;
  EXPECT_EQ(digest.Value().toHex(), "d41d8cd98f00b204e9800998ecf8427e");
  digest.Process("a");
  digest.Process("bc");
  EXPECT_EQ(digest.Value().toHex(), "900150983cd24fb0d6963f7d28e17f72");
  digest.Process("defghijklmnopqrstuvwxyz");
  EXPECT_EQ(digest.Value().toHex(), "c3fcd3d76192e4007dfb496cca67e13b");
}

TEST(Crypto, RandomBytesAndWholeNumbersStayInTheirBounds) {
  EXPECT_TRUE(Crypto::RandomBytes(0).isEmpty());
  EXPECT_TRUE(Crypto::RandomBytes(-4).isEmpty());
  EXPECT_EQ(Crypto::RandomBytes(33).size(), 33);
  std::set<int64_t> seen;
  for (int i = 0; i < 400; ++i) {
    const int64_t d = Crypto::RandomInt(0, 9);
    ASSERT_GE(d, 0);
    ASSERT_LE(d, 9);
    seen.insert(d);
  }
  EXPECT_EQ(seen.size(), 10u);  // 400 draws miss a digit with odds below 1e-17
  EXPECT_EQ(Crypto::RandomInt(5, 5), 5);
  const int64_t wide = Crypto::RandomInt(INT64_MIN, INT64_MAX);
  (void)wide;  // the whole range is allowed
  EXPECT_THROW(Crypto::RandomInt(2, 1), InvalidArgumentException);
}
