/*
 * Encrypts or decrypts a whole buffer in one call through OpenSSL's EVP interface. Both directions
 * share one routine and differ only in a flag, and the length of the key picks the cipher.
 */
#include "core/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

#include "core/crypto/CryptoError.h"

namespace pelluna::Aes {
namespace {

constexpr size_t kBlockSize = 16;

const EVP_CIPHER* CipherFor(ByteView key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw CryptoError("An AES key cannot have {} bytes", key.size());
  }
}

Bytes Transform(ByteView input, ByteView key, ByteView iv, bool encrypt) {
  if (iv.size() != kBlockSize) throw CryptoError("An AES initialisation vector cannot have {} bytes", iv.size());
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32 and need the extra block.
  Bytes output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  // The chain stops at the first failure, so a null context is never used and the final step runs
  // only after the update.
  CryptoError::Check(
      context && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), iv.data(), encrypt) &&
          EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
          EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
      encrypt ? "encrypt" : "decrypt");
  // The final step adds what the update held back: 20 bytes encrypt to a body of 16 and a tail of
  // 16.
  output.resize(static_cast<size_t>(body + tail));
  return output;
}

}  // namespace

Bytes Encrypt(ByteView plain, ByteView key, ByteView iv) { return Transform(plain, key, iv, true); }
Bytes Decrypt(ByteView cipher, ByteView key, ByteView iv) { return Transform(cipher, key, iv, false); }

}  // namespace pelluna::Aes
