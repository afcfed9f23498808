#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/String.h"

/// Numbers as players and files see them, whatever the locale. For anything else there is fmt::format.
namespace pelluna::Format {

/// 12500 is "12,500" and 0 is "0".
std::string Grouped(int64_t value);
/// At least that many digits after the sign: Padded(-7, 2) is "-07".
std::string Padded(int64_t value, int digits);
/// Exactly that many decimals. A half is shown rounded away from zero, and zero has no sign.
std::string Fixed(double value, int decimals);
/// Like Fixed, without zeros at the end.
std::string UpToDecimals(double value, int decimals);
/// Up to 7 significant digits of a float and 15 of a double: "0.1", "12", "1E+20".
std::string Number(float value);
std::string Number(double value);
/// "True" or "False".
std::string Bool(bool value);

/// Fills "{0}", "{1}" and so on in a text that comes from content or a server. "{0:00}" and "{0:D2}" pad a whole number
/// and "{0:N0}" groups it; "{{" and "}}" are braces. What names no argument stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string> arguments);

template <class... Args>
std::string Fill(std::string_view pattern, const Args&... arguments) {
  return FillIn(pattern, {fmt::format("{}", arguments)...});
}

}  // namespace pelluna::Format
