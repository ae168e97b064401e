#pragma once
// The seam between Crypto.cpp and the module kestova_fw_crypto
// (crypto/Ed25519.cpp), which holds what needs OpenSSL and is loaded with
// the first signature check. Linked, OpenSSL's libcrypto binds its few
// thousand symbols at every start of every program, which only the updater's
// checks use.

#include <cstddef>

namespace fw::Crypto {

// Whether signature (64 bytes) is a valid Ed25519 signature of the message
// (length bytes) under publicKey (32 bytes).
using Ed25519VerifyFunction = bool (*)(const unsigned char* publicKey, const unsigned char* message, size_t length,
                                       const unsigned char* signature);
inline constexpr char kEd25519VerifyName[] = "kestova_ed25519_verify";

}  // namespace fw::Crypto
