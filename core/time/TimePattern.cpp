/*
 * Holds the pattern expander and the scanner that dates and spans share. ExpandTimePattern cuts a
 * pattern into runs and asks a callback for the text of each. TimeScanner eats its input from the
 * front and remembers any failure, so a caller can read a whole form and test Finished once at the
 * end.
 */
#include "core/time/TimePattern.h"

#include <algorithm>
#include <cstdlib>

#include "core/time/TimeSpan.h"

namespace pelluna::detail {

std::string ExpandTimePattern(std::string_view pattern,
                              const std::function<std::optional<std::string>(char letter, int count)>& field) {
  std::string text;
  for (size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    if (letter == '\\') {
      // For a backslash that ends the pattern, substr starts at the size and gives an empty
      // string.
      text += pattern.substr(at + 1, 1);
      at += 2;
    } else if (letter == '\'') {
      // Without a closing quote, the rest of the pattern is copied.
      const size_t end = std::min(pattern.find('\'', at + 1), pattern.size());
      text += pattern.substr(at + 1, end - at - 1);
      at = end + 1;
    } else {
      const size_t count = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
      text += field(letter, static_cast<int>(count)).value_or(std::string(count, letter));
      at += count;
    }
  }
  return text;
}

// Drops the sign, which the caller must write itself. `digits` is a minimum, so longer numbers are
// not cut.
std::string ZeroPadded(int64_t value, int digits) { return fmt::format("{:0{}}", std::abs(value), digits); }

std::string SecondFraction(int64_t ticks, int digits) {
  // Padding to seven places first keeps the leading zeros: 500 ticks is "0000500", and three
  // digits of it are "000". Decimals are cut, not rounded.
  return ZeroPadded(ticks % TimeSpan::kTicksPerSecond, 7).substr(0, static_cast<size_t>(digits));
}

TimeScanner::TimeScanner(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first != text.npos) rest = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool TimeScanner::Take(std::string_view token) {
  if (!rest.starts_with(token)) return false;
  rest.remove_prefix(token.size());
  return true;
}

int TimeScanner::Number(int largest) {
  failed |= !AtDigit();
  int value = 0;
  for (; AtDigit(); rest.remove_prefix(1)) {
    value = value * 10 + (rest[0] - '0');
    // Stopping at the first excess also keeps a long run of digits from overflowing the int.
    if (value > largest) {
      failed = true;
      return 0;
    }
  }
  return value;
}

int64_t TimeScanner::MinutesAndSeconds() {
  Expect(":");
  int64_t ticks = Number(59) * TimeSpan::kTicksPerMinute;
  if (!Take(":")) return ticks;
  ticks += Number(59) * TimeSpan::kTicksPerSecond;
  if (!Take(".")) return ticks;
  failed |= !AtDigit();
  // `unit` reaches 0 after seven decimals, so further digits are consumed but add nothing.
  for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10, rest.remove_prefix(1)) {
    ticks += (rest[0] - '0') * unit;
  }
  return ticks;
}

}  // namespace pelluna::detail
