/*
 * Moves integers between a uint64_t and a run of bytes; only PlaceOf knows the byte order, so both
 * loops count from the lowest byte.
 */
#include "protocol/util/PlxEndianBitConverter.h"

#include "core/diagnostics/Error.h"

namespace pelluna {

uint64_t PlxEndianBitConverter::FromBytes(ByteView bytes, int startIndex, int count) const {
  // The signed difference turns negative when there are fewer bytes than count, which refuses even
  // index 0.
  if (startIndex < 0 || startIndex > std::ssize(bytes) - count) throw OutOfRangeError("startIndex");
  uint64_t value = 0;
  for (int k = 0; k < count; ++k) value |= uint64_t{bytes[startIndex + PlaceOf(k, count)]} << (8 * k);
  return value;
}

void PlxEndianBitConverter::ToBytes(uint64_t value, int count, std::span<uint8_t> buffer, int index) const {
  if (index < 0 || index > std::ssize(buffer) - count) throw OutOfRangeError("Buffer not big enough for value");
  // Big-endian 0x0102: k = 0 puts 02 at index + 1, then k = 1 puts 01 at index.
  for (int k = 0; k < count; ++k) buffer[index + PlaceOf(k, count)] = static_cast<uint8_t>(value >> (8 * k));
}

std::string PlxEndianBitConverter::ToString(ByteView bytes) {
  std::string text;
  for (const uint8_t byte : bytes) text += fmt::format("{}{:02X}", text.empty() ? "" : "-", byte);
  return text;
}

}  // namespace pelluna
