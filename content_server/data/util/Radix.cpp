/*
 * Regroups bits between bytes and characters through a 32-bit accumulator, where `count` says how
 * many low bits are still unused and older, used bits may shift out at the top.
 */
#include "content_server/data/util/Radix.h"

#include "core/diagnostics/Error.h"
#include "core/text/Utf8.h"

namespace pelluna::cms {

constexpr int kByteBits = 8;

Radix::Radix(std::string_view charset, int bits) : charset(charset), bits(bits) {
  // The range of `bits` is tested first, so that the shift stays defined.
  if (bits < 1 || bits > kByteBits || charset.size() < (size_t{1} << bits)) {
    throw ArgumentError("An alphabet of {} characters cannot carry {} bits", charset.size(), bits);
  }
}

std::string Radix::Encode(ByteView input) const {
  const uint32_t mask = (1u << bits) - 1;
  std::string text;
  text.reserve((bits + kByteBits * input.size() - 1) / bits);
  uint32_t accumulator = 0;
  int count = 0;
  for (const uint8_t byte : input) {
    accumulator = accumulator << kByteBits | byte;
    for (count += kByteBits; count >= bits; count -= bits) text += charset[accumulator >> (count - bits) & mask];
  }
  // Left-over bits are filled up with zeros on the right: byte 255 at 6 bits gives the values 63
  // and 48.
  if (count > 0) text += charset[accumulator << (bits - count) & mask];
  return text;
}

Bytes Radix::Decode(std::string_view input) const {
  Bytes bytes;
  bytes.reserve(input.size() * bits / kByteBits);
  uint32_t accumulator = 0;
  int count = 0;
  for (size_t index = 0; index < input.size(); ++index) {
    const size_t value = charset.find(input[index]);
    if (value == std::string::npos) {
      size_t end = index;
      const uint32_t code = Utf8::Next(input, end);
      throw OutOfRangeError("Invalid character, [{}] {} {}", index, code, input.substr(index, end - index));
    }
    accumulator = (accumulator << bits) + static_cast<uint32_t>(value);
    count += bits;
    if (count >= kByteBits) {
      count -= kByteBits;
      bytes.push_back(static_cast<uint8_t>(accumulator >> count));
    }
  }
  // Fewer than 8 left-over bits are dropped: 63 and 48 make 12 bits, of which the first 8 give 255
  // again.
  return bytes;
}

}  // namespace pelluna::cms
