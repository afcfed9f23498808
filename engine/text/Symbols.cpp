/*
 * Tells whether a character continues the symbol before it, judging by that character and the ones
 * in front of it, never by what follows.
 */
#include "engine/text/Symbols.h"

namespace pelluna {
namespace {

constexpr char32_t kJoiner = 0x200D;

bool Within(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }
bool IsFlagLetter(char32_t character) { return Within(character, 0x1F1E6, 0x1F1FF); }

bool IsModifier(char32_t character) {
  return Within(character, 0x300, 0x36F) || Within(character, 0x20D0, 0x20FF) || Within(character, 0xFE00, 0xFE0F) ||
         Within(character, 0x1F3FB, 0x1F3FF) || Within(character, 0xE0020, 0xE007F);
}

}  // namespace

bool JoinsPrevious(std::u32string_view characters, size_t index) {
  if (index == 0 || index >= characters.size()) return false;
  const char32_t character = characters[index];
  if (character == kJoiner || characters[index - 1] == kJoiner || IsModifier(character)) return true;
  if (!IsFlagLetter(character)) return false;
  // Flag letters pair up from the start of their unbroken run, so an odd number before this one
  // makes it a second half: in a run of four, indices 1 and 3 join, but 2 starts a new flag.
  size_t lettersBefore = 0;
  while (lettersBefore < index && IsFlagLetter(characters[index - 1 - lettersBefore])) ++lettersBefore;
  return lettersBefore % 2 == 1;
}

}  // namespace pelluna
