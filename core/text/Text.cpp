/*
 * Implements the text helpers on top of Utf8. Searching and cutting work on bytes; character
 * positions are converted on the way in by Utf8::OffsetOf and on the way out by CharacterIndex.
 * Case and letter classes come from one fixed locale, UnicodeTables, passed to the _l functions.
 * The splitters share SplitWith and differ in how they find the next separator.
 */
#include "core/text/Text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "core/diagnostics/Error.h"
#include "core/text/Utf8.h"

namespace pelluna::Text {
namespace {

// Made at first use and then kept. Where "C.UTF-8" does not exist, the "C" locale takes its place,
// which cannot be relied on beyond ASCII.
locale_t UnicodeTables() {
  static const locale_t tables = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return tables;
}

// One character maps to one, so "ß" never becomes "SS". The byte length may still change;
// `reserve` is a first guess.
std::string Mapped(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  std::string result;
  result.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) Utf8::Append(result, map(Utf8::Next(text, offset), UnicodeTables()));
  return result;
}

template <class FindSeparator>
List<String> SplitWith(std::string_view text, size_t separatorSize, EmptyParts empty, FindSeparator find) {
  auto parts = List<String>::Create();
  while (true) {
    const size_t end = find(text);
    const std::string_view part = text.substr(0, end);
    // Runs before the check for the end, so the rest behind the last separator is added too:
    // "a,,b" gives "a", "", "b", or "a", "b" with Drop.
    if (!part.empty() || empty == EmptyParts::Keep) parts.Add(part);
    if (end == text.npos) return parts;
    text.remove_prefix(end + separatorSize);
  }
}

std::string Padding(std::string_view text, int width, char fill) {
  return std::string(static_cast<size_t>(std::max(0, width - Length(text))), fill);
}

int CharacterIndex(std::string_view text, size_t offset) {
  return offset == text.npos ? -1 : Length(text.substr(0, offset));
}

}  // namespace

List<String> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
  // Searching for "" finds it at 0 every time and would never move on, so an empty separator
  // counts as absent.
  return SplitWith(text, separator.size(), empty,
                   [separator](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); });
}

List<String> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

List<String> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
  return SplitWith(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

List<String> Lines(std::string_view text) {
  List<String> lines = Split(Replace(text, "\r\n", "\n"), '\n');
  // Split keeps empty parts here, so there is a last one to look at. "a\nb\n" gives "a", "b", ""
  // and loses the ""; an empty text has no lines.
  if (lines.Last().IsEmpty()) lines.RemoveLast();
  return lines;
}

std::string Trim(std::string_view text, std::string_view asciiCharacters) {
  return TrimStart(TrimEnd(text, asciiCharacters), asciiCharacters);
}

std::string TrimStart(std::string_view text, std::string_view asciiCharacters) {
  // When every character is trimmed the search gives npos; held to the size, it yields "" where
  // substr would throw.
  return std::string(text.substr(std::min(text.find_first_not_of(asciiCharacters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view asciiCharacters) {
  // npos + 1 wraps to 0, so a text of trimmed characters alone becomes "".
  return std::string(text.substr(0, text.find_last_not_of(asciiCharacters) + 1));
}

bool IsBlank(std::string_view text) {
  // Decoded so that white space beyond ASCII counts, which Trim leaves alone by default.
  const std::u32string characters = Utf8::Decode(text);
  return std::all_of(characters.begin(), characters.end(), IsWhiteSpace);
}

std::string ToLower(std::string_view text) { return Mapped(text, towlower_l); }
std::string ToUpper(std::string_view text) { return Mapped(text, towupper_l); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return ToLower(text).find(ToLower(part)) != std::string::npos;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view part) {
  return ToLower(text).starts_with(ToLower(part));
}

int CompareAlphabetically(std::string_view a, std::string_view b) {
  // As the lowered texts would compare, letter by letter, without making them: lists of thousands are sorted so.
  const auto lowered = [](char32_t letter) -> wint_t {
    if (letter < 0x80) return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
    return towlower_l(letter, UnicodeTables());
  };
  size_t inA = 0;
  size_t inB = 0;
  while (inA < a.size() && inB < b.size()) {
    const wint_t fromA = lowered(Utf8::Next(a, inA));
    const wint_t fromB = lowered(Utf8::Next(b, inB));
    if (fromA != fromB) return fromA < fromB ? -1 : 1;
  }
  if (inA < a.size()) return 1;
  if (inB < b.size()) return -1;
  // Reached when the lowered texts are equal. Byte order puts "A" before "a"; comparing b with a
  // reverses that, so "apple" comes before "Apple".
  return std::clamp(b.compare(a), -1, 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string Repeat(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }
std::string PadRight(std::string_view text, int width, char fill) { return Padding(text, width, fill).insert(0, text); }

int Length(std::string_view text) { return Utf8::Length(text); }

std::string Substring(std::string_view text, int start) {
  return Substring(text, start, Length(text) - std::max(start, 0));
}

std::string Substring(std::string_view text, int start, int length) {
  // Subtracting avoids the overflow that start + length could meet. Of 5 characters, 2 from
  // position 3 fit and 3 do not.
  if (start < 0 || length < 0 || length > Length(text) - start) {
    throw OutOfRangeError("A text of {} characters has no {} from position {}", Length(text), length, start);
  }
  return Left(text.substr(Utf8::OffsetOf(text, start)), length);
}

std::string Left(std::string_view text, int count) { return std::string(text.substr(0, Utf8::OffsetOf(text, count))); }

int IndexOf(std::string_view text, std::string_view part, int start) {
  // The result counts from the beginning of the text, not from `start`: the second "=" of "é=é="
  // is at byte 5 and gives 3.
  return CharacterIndex(text, text.find(part, Utf8::OffsetOf(text, start)));
}

int LastIndexOf(std::string_view text, std::string_view part) { return CharacterIndex(text, text.rfind(part)); }

bool IsLetter(char32_t character) { return iswalpha_l(character, UnicodeTables()) != 0; }

bool IsWhiteSpace(char32_t character) {
  constexpr char32_t kNoBreakSpace = 0xA0;
  return character == kNoBreakSpace || iswspace_l(character, UnicodeTables()) != 0;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

int32_t StableHash(std::string_view text) {
  uint32_t hash = 2166136261u;
  // Goes through uint8_t because char may be signed, and a byte above 0x7F would then flip the
  // upper bits of the hash. The unsigned product wraps around by definition.
  for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
  return static_cast<int32_t>(hash);
}

}  // namespace pelluna::Text
