#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Characters (code points) in UTF-8 text. A malformed byte counts as one replacement character.
namespace pelluna::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

int Length(std::string_view text);
/// The byte at which character number `index` starts; the text's size when it has no such character.
size_t OffsetOf(std::string_view text, int index);
bool IsValid(std::string_view text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace pelluna::Utf8
