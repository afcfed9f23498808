/*
 * Parses numbers and truth values strictly: the trimmed text must be used up to its last
 * character. The numeric Try functions go through the Number template, TryBool compares words, and
 * the throwing forms wrap the Try forms in Required.
 */
#include "core/text/Parse.h"

#include <charconv>
#include <cmath>

#include "core/diagnostics/Error.h"
#include "core/text/Text.h"

namespace pelluna::Parse {
namespace {

// `base` is passed for TryHex alone, since from_chars takes no integer base for floating-point
// types.
template <class T, class... Base>
std::optional<T> Number(std::string_view text, Base... base) {
  const std::string trimmed = Text::Trim(text);
  // from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus and
  // fails; otherwise it would read as -5.
  const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* const end = trimmed.data() + trimmed.size();
  T value{};
  const auto result = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value, base...);
  // Leftovers as in "12abc" stop before `end`, overflow sets `ec`, and isfinite turns away the
  // "inf" and "nan" that from_chars reads.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view what) {
  if (!value) throw FormatError("\"{}\" is not {}", text, what);
  return *value;
}

}  // namespace

std::optional<int> TryInt(std::string_view text) { return Number<int>(text); }
std::optional<int64_t> TryInt64(std::string_view text) { return Number<int64_t>(text); }
std::optional<uint64_t> TryUInt64(std::string_view text) { return Number<uint64_t>(text); }
std::optional<uint64_t> TryHex(std::string_view text) { return Number<uint64_t>(text, 16); }
std::optional<float> TryFloat(std::string_view text) { return Number<float>(text); }
std::optional<double> TryDouble(std::string_view text) { return Number<double>(text); }

std::optional<bool> TryBool(std::string_view text) {
  const std::string word = Text::ToLower(Text::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int Int(std::string_view text) { return Required(TryInt(text), text, "a 32-bit integer"); }
int64_t Int64(std::string_view text) { return Required(TryInt64(text), text, "a 64-bit integer"); }
uint64_t UInt64(std::string_view text) { return Required(TryUInt64(text), text, "an unsigned 64-bit integer"); }
float Float(std::string_view text) { return Required(TryFloat(text), text, "a number"); }
double Double(std::string_view text) { return Required(TryDouble(text), text, "a number"); }
bool Bool(std::string_view text) { return Required(TryBool(text), text, "true or false"); }

}  // namespace pelluna::Parse
