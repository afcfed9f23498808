/*
 * Converts one character to one byte and back through Mapped, so input and output have the same
 * length. Room is checked before the first write, so a call that throws leaves the output
 * untouched.
 */
#include "content_server/data/util/Latin1Encoding.h"

#include "core/diagnostics/Error.h"

namespace pelluna::cms {

void Latin1Encoding::SetIllegal(char32_t replacement) {
  // The replacement must itself be legal, so the cast loses nothing.
  if (IsIllegal(replacement)) throw ArgumentError("Illegal");
  illegal = static_cast<uint8_t>(replacement);
}

size_t Latin1Encoding::GetBytes(std::u32string_view characters, std::span<uint8_t> bytes) const {
  if (bytes.size() < characters.size()) throw OutOfRangeError("There is no room for {} bytes", characters.size());
  for (size_t i = 0; i < characters.size(); ++i) bytes[i] = Mapped(characters[i]);
  return characters.size();
}

size_t Latin1Encoding::GetChars(ByteView bytes, std::span<char32_t> characters) const {
  if (characters.size() < bytes.size()) throw OutOfRangeError("There is no room for {} characters", bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) characters[i] = Mapped(bytes[i]);
  return bytes.size();
}

}  // namespace pelluna::cms
