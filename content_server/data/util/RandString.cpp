/*
 * Builds a text step by step, where the last step decides whether a consonant may follow and a
 * state table decides whether a digit may.
 */
#include "content_server/data/util/RandString.h"

#include <string_view>

#include "core/crypto/SecureRandom.h"

namespace pelluna::cms::RandString {
namespace {

enum Step { kConsonant, kVowel, kDoubledConsonant, kDigit };

/// By step.
constexpr std::string_view kCharacters[] = {"bcdfghjklmnprstv", "aeiou", "cdfglmnprst", "0123456789"};
/// By state and step. Digits become possible after consonant, vowel, consonant, and come at most two in a row.
constexpr int kStates[5][4] = {{1, 0, 0, 0}, {1, 2, 1, 0}, {3, 2, 3, 0}, {3, 3, 0, 4}, {0, 0, 0, 0}};

// One draw from 0 to 255 is compared with each limit in turn. Where a digit is allowed it takes 0
// to 124, which leaves no draw for a doubled consonant.
Step ChooseStep(bool allowsDigit, bool allowsConsonant, bool isInside) {
  const int draw = GetRandomByte();
  if (allowsDigit && draw <= 124) return kDigit;
  if (allowsConsonant && isInside && draw <= 24) return kDoubledConsonant;
  return allowsConsonant && draw <= 224 ? kConsonant : kVowel;
}

}  // namespace

std::string GeneratePronounceableString(int minLength, int maxLength, bool withDigits) {
  const int length = GetRandRange(minLength, maxLength);
  bool allowsConsonant = GetRandRange(0, 1) == 0;
  int state = 0;
  std::string text;
  while (std::ssize(text) < length) {
    // A doubled consonant adds two characters, so it needs two free places; otherwise the text
    // would pass `length`.
    const Step step =
        ChooseStep(withDigits && state >= 3, allowsConsonant, !text.empty() && std::ssize(text) < length - 1);
    const std::string_view choices = kCharacters[step];
    text.append(step == kDoubledConsonant ? 2 : 1, choices[GetRandRange(0, static_cast<int>(choices.size()) - 1)]);
    allowsConsonant = step == kVowel;
    state = kStates[state][step];
  }
  return text;
}

int GetRandRange(int min, int max) {
  const float value = GetRandomByte() / 255.0f * static_cast<float>(max - min) + static_cast<float>(min);
  // Adding 0.5 rounds to the nearest: for 0 to 4, byte 31 gives 0.49 and so 0, byte 32 gives 0.502
  // and so 1.
  return static_cast<int>(value + 0.5);
}

uint8_t GetRandomByte() { return SecureRandom::NextBytes(1).front(); }

}  // namespace pelluna::cms::RandString
