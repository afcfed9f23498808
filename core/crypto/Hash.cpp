/*
 * Computes digests and password-derived keys with OpenSSL; one mapping from Algorithm to digest
 * serves both.
 */
#include "core/crypto/Hash.h"

#include <openssl/evp.h>

#include "core/crypto/CryptoError.h"

namespace pelluna::Hash {
namespace {

const EVP_MD* Digest(Algorithm algorithm) {
  return algorithm == Algorithm::Md5 ? EVP_md5() : algorithm == Algorithm::Sha1 ? EVP_sha1() : EVP_sha256();
}

}  // namespace

Bytes Of(Algorithm algorithm, ByteView bytes) {
  // OpenSSL writes straight into this buffer, so it must have the digest's size beforehand: 16
  // bytes for MD5, 20 for SHA-1 and 32 for SHA-256.
  Bytes hash(static_cast<size_t>(EVP_MD_get_size(Digest(algorithm))));
  CryptoError::Check(EVP_Digest(bytes.data(), bytes.size(), hash.data(), nullptr, Digest(algorithm), nullptr), "hash");
  return hash;
}

Bytes Pbkdf2(Algorithm algorithm, std::string_view password, ByteView salt, int iterations, size_t size) {
  Bytes key(size);
  CryptoError::Check(
      PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, Digest(algorithm), static_cast<int>(size), key.data()),
      "derive a key");
  return key;
}

bool ConstantTimeEquals(ByteView a, ByteView b) {
  // Different lengths return at once, so the time can show the length; for equal lengths
  // CRYPTO_memcmp goes through all the bytes.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pelluna::Hash
