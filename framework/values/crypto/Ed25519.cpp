// The module kestova_fw_crypto: Ed25519 signature checks over OpenSSL
// (CryptoModule.h).

#include "framework/values/CryptoModule.h"

#include <QtGlobal>

#include <openssl/evp.h>

#include <memory>
#include <type_traits>

// Builds an OpenSSL key from the raw bytes, then checks the whole message in one call, with no
// state kept between calls.
extern "C" Q_DECL_EXPORT bool kestova_ed25519_verify(const unsigned char* publicKey, const unsigned char* message,
                                                     size_t length, const unsigned char* signature) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey, 32), &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 hashes internally, so the digest stays null; naming one makes this fail.
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only 1 passes: a mismatch gives 0, and an error may give a negative value, which would convert
  // to true.
  return EVP_DigestVerify(context.get(), signature, 64, message, length) == 1;
}

// The module's function has the seam's type.
static_assert(std::is_same_v<decltype(&kestova_ed25519_verify), fw::Crypto::Ed25519VerifyFunction>);
