#pragma once

#include "core/data/Bytes.h"

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the initialisation vector 16. It hides data
/// but does not prove it unchanged. Failures throw CryptoError.
namespace pelluna::Aes {

Bytes Encrypt(ByteView plain, ByteView key, ByteView iv);
Bytes Decrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace pelluna::Aes
