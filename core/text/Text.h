#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/collections/List.h"
#include "core/text/String.h"

/// Helpers for UTF-8 text. Positions and lengths count characters, and nothing depends on the user's locale.
namespace pelluna::Text {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

enum class EmptyParts { Keep, Drop };

/// With `EmptyParts::Keep`, n separators give n + 1 parts, so "" gives one.
List<String> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
List<String> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the given ASCII characters.
List<String> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty = EmptyParts::Keep);
/// Lines end with "\n" or "\r\n"; the last need not.
List<String> Lines(std::string_view text);

/// Joins anything that fmt can write.
template <class Items>
std::string Join(std::string_view separator, const Items& items) {
  std::string text;
  std::string_view gap;
  for (const auto& item : items) {
    text += fmt::format("{}{}", gap, item);
    gap = separator;
  }
  return text;
}

std::string Trim(std::string_view text, std::string_view asciiCharacters = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view asciiCharacters = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view asciiCharacters = kWhiteSpace);
/// Empty, or white space only.
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view part);
/// The order of a list shown to people: by letter whatever the case, then lower case first. Below zero when a is first.
int CompareAlphabetically(std::string_view a, std::string_view b);

/// Replaces every occurrence. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Repeat(std::string_view text, int count);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

int Length(std::string_view text);
/// Both throw OutOfRangeError when the range does not lie inside the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
/// At most the first `count` characters.
std::string Left(std::string_view text, int count);
/// -1 when absent.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);

bool IsLetter(char32_t character);
inline bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }
inline bool IsLetterOrDigit(char32_t character) { return IsLetter(character) || IsDigit(character); }
bool IsWhiteSpace(char32_t character);

std::string_view WithoutByteOrderMark(std::string_view text);

/// 32-bit FNV-1a: the same on every run and in every release. It protects nothing.
int32_t StableHash(std::string_view text);

}  // namespace pelluna::Text
