#include "protocol/util/PlxDoubleConverter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pelluna {

std::string PlxDoubleConverter::ToExactString(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Infinity" : "-Infinity";
  if (value == 0) return "0";

  constexpr int kMostDecimals = 1074;
  constexpr int kMostWholeDigits = 309;
  std::array<char, kMostWholeDigits + kMostDecimals + 2> digits;
  char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, kMostDecimals).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return {digits.begin(), end};
}

}  // namespace pelluna
