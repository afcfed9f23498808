#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data/Bytes.h"

struct evp_pkey_st;

namespace pelluna {

/// An RSA public key or key pair, for RSAES-PKCS1-v1_5. Threads may share one. Failures throw CryptoError.
class RsaKey {
 public:
  /// Both numbers are big-endian; leading zeros do no harm.
  static RsaKey FromPublic(ByteView modulus, ByteView exponent);
  /// A new pair of at least 512 bits, with the exponent 65537.
  static RsaKey Generate(int bits);
  static RsaKey FromPrivatePem(std::string_view pem);

  std::string ToPrivatePem() const;
  /// Big-endian, without leading zeros.
  Bytes Modulus() const;
  Bytes Exponent() const;
  /// The size of a cipher text. A plain text can have 11 bytes fewer.
  int BlockSize() const;

  Bytes Encrypt(ByteView plain) const;
  Bytes Decrypt(ByteView cipher) const;

 private:
  explicit RsaKey(evp_pkey_st* owned);

  std::shared_ptr<evp_pkey_st> key;
};

}  // namespace pelluna
