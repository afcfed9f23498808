#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/Bytes.h"

namespace pelluna {

class PlxOID;

/// Text conversions, and the public-key cipher for protected texts and the connection proof. For the main thread.
class PlxTextUtils {
 public:
  /// One byte a UTF-16 code unit; whatever is not ASCII becomes "?".
  static Bytes ToAsciiBytes(std::string_view text);
  static Bytes ToUtf8Bytes(std::string_view text);
  /// Invalid sequences become U+FFFD.
  static std::string FromUtf8Bytes(ByteView bytes);
  static Bytes ConvertToBigEndian(uint32_t value);

  /// Installs the servers' public key (Base64, big-endian) and its id, from the configuration. None is built in, and
  /// nothing can be encrypted without one. Throws FormatError and changes nothing when a text is not Base64.
  static void Configure(std::string_view modulus, std::string_view exponent, int64_t keyId);
  /// Replaces the key like Configure, but does nothing before the configured key has first been used.
  static void Set(std::string_view modulus, std::string_view exponent, PlxOID keyId);

  /// The text's ASCII bytes, encrypted with RSAES-PKCS1-v1_5. A 512-bit key takes 53 bytes at most.
  static Bytes GetBytes(std::string_view text);
  /// The same in upper-case hexadecimal.
  static std::string GetString(std::string_view text);
  /// The query of every WebSocket address: "?key=" with the key's id and "&value=" with the encrypted time.
  static std::string GetConnectionProof();
};

}  // namespace pelluna
