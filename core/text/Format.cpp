/*
 * Turns numbers into text and fills the numbered fields of patterns. FillIn walks a pattern from
 * left to right and hands the inside of a brace pair to FieldText, which picks the argument;
 * Styled then reshapes it through Grouped or Padded. Arguments arrive as text, so Styled has to
 * parse the number back out before a style can apply.
 */
#include "core/text/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::Format {
namespace {

std::string Styled(const std::string& argument, std::string_view style) {
  constexpr int kWidest = 20;
  const std::optional<int64_t> number = Parse::TryInt64(argument);
  if (!number || style.empty()) return argument;
  if (style == "N0" || style == "#,#") return Grouped(*number);
  if (style.find_first_not_of('0') == style.npos) return Padded(*number, static_cast<int>(style.size()));
  // "D3" turns 7 into "007"; a bare "D" counts as one digit and "D99" is held to 20.
  if (style[0] == 'D') return Padded(*number, std::clamp(Parse::TryInt(style.substr(1)).value_or(1), 1, kWidest));
  return argument;
}

/// `field` is the text between a pair of braces.
std::optional<std::string> FieldText(std::string_view field, std::initializer_list<std::string> arguments) {
  const size_t colon = field.find(':');
  const std::optional<uint64_t> index = Parse::TryUInt64(field.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;
  return Styled(arguments.begin()[*index], colon == field.npos ? "" : field.substr(colon + 1));
}

}  // namespace

std::string Grouped(int64_t value) {
  std::string text = std::to_string(value);
  const size_t firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so positions still to come stay valid: "-1234567" becomes "-1234,567",
  // then "-1,234,567".
  for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

std::string Padded(int64_t value, int digits) {
  // fmt counts the sign in the width, hence one more for a negative value.
  return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0 ? 1 : 0));
}

std::string Fixed(double value, int decimals) {
  decimals = std::clamp(decimals, 0, 15);
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::abs(value) < 1e15 ? std::round(value * scale) / scale : value;
  // At one decimal -0.04 rounds to a negative zero, which equals 0 and is swapped for a plain one.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string UpToDecimals(double value, int decimals) {
  // Zeros go before the point: "100.00" becomes "100." and then "100". Without decimals nothing is
  // trimmed, or "100" would shrink to "1".
  return decimals > 0 ? Text::TrimEnd(Text::TrimEnd(Fixed(value, decimals), "0"), ".") : Fixed(value, 0);
}

std::string Number(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0 : value); }
std::string Number(double value) { return fmt::format("{:.15G}", value == 0 ? 0.0 : value); }
std::string Bool(bool value) { return value ? "True" : "False"; }

std::string FillIn(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const bool doubled = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = pattern[0] == '{' && !doubled ? pattern.find('}') : pattern.npos;
    const auto field = close == pattern.npos ? std::nullopt : FieldText(pattern.substr(1, close - 1), arguments);
    text += field ? *field : pattern.substr(0, 1);
    // A brace that fills nothing is copied alone and the scan goes on right behind it, so "{x}"
    // survives. Filled-in text is not scanned again.
    pattern.remove_prefix(field ? close + 1 : doubled ? 2 : 1);
  }
  return text;
}

}  // namespace pelluna::Format
