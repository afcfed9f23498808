#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/data/Bytes.h"

namespace pelluna::cms {

/// ISO 8859-1. Whatever lies outside 1 to 255 becomes a replacement character, in both directions.
class Latin1Encoding {
 public:
  explicit Latin1Encoding(char32_t illegal = U'?') { SetIllegal(illegal); }

  char32_t Illegal() const { return illegal; }
  void SetIllegal(char32_t replacement);
  static bool IsIllegal(int64_t code) { return code < 1 || code > 255; }

  /// Both convert all of the input and return its length. The output must have room for that.
  size_t GetBytes(std::u32string_view characters, std::span<uint8_t> bytes) const;
  size_t GetChars(ByteView bytes, std::span<char32_t> characters) const;

  static size_t GetByteCount(std::u32string_view characters) { return characters.size(); }
  static size_t GetCharCount(ByteView bytes) { return bytes.size(); }
  static size_t GetMaxByteCount(size_t characterCount) { return characterCount; }
  static size_t GetMaxCharCount(size_t byteCount) { return byteCount; }

 private:
  uint8_t Mapped(char32_t code) const { return IsIllegal(code) ? illegal : static_cast<uint8_t>(code); }

  uint8_t illegal = '?';
};

}  // namespace pelluna::cms
