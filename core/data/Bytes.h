/*
 * Passes between text and raw bytes without changing their values. The As functions return views
 * into the caller's memory, which must outlive them, while the To functions copy.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelluna {

using Bytes = std::vector<uint8_t>;
/// Bytes that belong to someone else.
using ByteView = std::span<const uint8_t>;

// A view of a temporary string lasts only until the end of the full expression.
inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(ByteView bytes) { return std::string(AsText(bytes)); }

}  // namespace pelluna
