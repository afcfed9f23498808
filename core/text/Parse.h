#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads a value from the whole of a text, whatever the locale. White space around it and a sign are allowed; anything
/// else, and a number that does not fit, is not. The plain forms throw FormatError where the Try forms give nothing.
namespace pelluna::Parse {

std::optional<int> TryInt(std::string_view text);
std::optional<int64_t> TryInt64(std::string_view text);
std::optional<uint64_t> TryUInt64(std::string_view text);
/// Hexadecimal digits without a prefix.
std::optional<uint64_t> TryHex(std::string_view text);
/// Finite numbers only.
std::optional<float> TryFloat(std::string_view text);
std::optional<double> TryDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryBool(std::string_view text);

int Int(std::string_view text);
int64_t Int64(std::string_view text);
uint64_t UInt64(std::string_view text);
float Float(std::string_view text);
double Double(std::string_view text);
bool Bool(std::string_view text);

}  // namespace pelluna::Parse
