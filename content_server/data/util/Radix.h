#pragma once

#include <string>
#include <string_view>

#include "core/data/Bytes.h"

namespace pelluna::cms {

/// Bytes as text of a fixed alphabet, some bits to each character, without padding.
class Radix {
 public:
  /// Character i of the alphabet stands for the value i. `bits` is from 1 to 8.
  Radix(std::string_view charset, int bits);

  std::string Encode(ByteView input) const;
  /// Throws OutOfRangeError at a character that the alphabet lacks.
  Bytes Decode(std::string_view input) const;

  static std::string BinToBase64(ByteView input) { return Radix(kBase64, 6).Encode(input); }
  static Bytes Base64ToBin(std::string_view input) { return Radix(kBase64, 6).Decode(input); }
  static std::string BinToOskl64(ByteView input) { return Radix(kOskl64, 6).Encode(input); }
  static Bytes Oskl64ToBin(std::string_view input) { return Radix(kOskl64, 6).Decode(input); }
  static std::string BinToChar(ByteView input) { return Radix(kAlf, 5).Encode(input); }
  static Bytes CharToBin(std::string_view input) { return Radix(kAlf, 5).Decode(input); }
  static std::string BinToHex(ByteView input) { return Radix(kHex, 4).Encode(input); }
  static Bytes HexToBin(std::string_view input) { return Radix(kHex, 4).Decode(input); }

 private:
  static constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  static constexpr std::string_view kOskl64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  static constexpr std::string_view kAlf = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static constexpr std::string_view kHex = "0123456789ABCDEF";

  std::string charset;
  int bits;
};

}  // namespace pelluna::cms
