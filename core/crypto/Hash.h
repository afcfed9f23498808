#pragma once

#include <string_view>

#include "core/data/Bytes.h"

namespace pelluna::Hash {

enum class Algorithm { Md5, Sha1, Sha256 };

Bytes Of(Algorithm algorithm, ByteView bytes);
inline Bytes Md5(ByteView bytes) { return Of(Algorithm::Md5, bytes); }
inline Bytes Sha1(ByteView bytes) { return Of(Algorithm::Sha1, bytes); }
inline Bytes Sha256(ByteView bytes) { return Of(Algorithm::Sha256, bytes); }

/// Derives `size` bytes from a password with PBKDF2 over the algorithm's HMAC.
Bytes Pbkdf2(Algorithm algorithm, std::string_view password, ByteView salt, int iterations, size_t size);

/// Compares secrets in a time that does not depend on where they differ.
bool ConstantTimeEquals(ByteView a, ByteView b);

}  // namespace pelluna::Hash
