/*
 * Converts between UTF-8, code points and UTF-16. Next decodes one character and Append encodes
 * one; the functions after them loop over these two, directly or through Decode. Malformed input
 * does not stop a loop: it turns into kReplacement, and Next moves by at least one byte even then.
 */
#include "core/text/Utf8.h"

namespace pelluna::Utf8 {
namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
bool IsCharacter(char32_t value) { return value <= 0x10FFFF && !IsHighSurrogate(value) && !IsLowSurrogate(value); }

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and a
  // lead above 0xF4 would pass 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() - offset < following) return kReplacement;
  // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes.
  char32_t character = lead & (0x3Fu >> following);
  for (size_t i = 0; i < following; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    // Only the lead byte has been passed here, so the next read resumes right after it and a good
    // character there is not lost.
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3Fu);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as E0 80 80, which gives 0 where three bytes must give at least
  // 0x800, and encoded surrogates.
  if (character < kSmallest[following] || !IsCharacter(character)) return kReplacement;
  offset += following;
  return character;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[following] | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

int Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

size_t OffsetOf(std::string_view text, int index) {
  size_t offset = 0;
  for (; index > 0 && offset < text.size(); --index) Next(text, offset);
  return offset;
}

bool IsValid(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    // A genuine U+FFFD takes three bytes, so a replacement after a single-byte step can only mean
    // malformed input.
    if (Next(text, offset) == kReplacement && offset == start + 1) return false;
  }
  return true;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) Append(text, character);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (char32_t character : Decode(text)) {
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      // Subtracting 0x10000 would not change the low ten bits. U+1F600 becomes D83D DE00.
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (IsHighSurrogate(character) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // The increment consumes the low half of the pair. An unpaired surrogate skips this branch,
      // and Append replaces it.
      character = 0x10000 + ((character - 0xD800) << 10) + (units[++i] - 0xDC00u);
    }
    Append(text, character);
  }
  return text;
}

}  // namespace pelluna::Utf8
