/*
 * Draws random values from OpenSSL; the integers and UUIDs are built on NextBytes, which throws
 * when the draw fails.
 */
#include "core/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <cstring>

#include "core/crypto/CryptoError.h"
#include "core/data/Encoding.h"

namespace pelluna::SecureRandom {

Bytes NextBytes(size_t count) {
  Bytes bytes(count);
  CryptoError::Check(RAND_bytes_ex(nullptr, bytes.data(), count, 0) == 1, "draw random bytes");
  return bytes;
}

int Next(int count) {
  if (count <= 0) throw ArgumentError("Cannot draw one of {}", count);
  uint64_t bits = 0;  // 64 bits make the bias of the remainder too small to observe.
  std::memcpy(&bits, NextBytes(sizeof bits).data(), sizeof bits);
  return static_cast<int>(bits % static_cast<uint64_t>(count));
}

std::string NewUuid() {
  Bytes bytes = NextBytes(16);
  // The upper half of byte 6 holds the version and the top two bits of byte 8 the variant, which
  // leaves 122 random bits.
  bytes[6] = 0x40 | (bytes[6] & 0x0F);
  bytes[8] = 0x80 | (bytes[8] & 0x3F);
  // Inserting from the back keeps the earlier positions valid and gives groups of 8, 4, 4, 4 and
  // 12 digits.
  return Hex::EncodeLower(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

}  // namespace pelluna::SecureRandom
