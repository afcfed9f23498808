#include "protocol/codec/huffman/PlxBitCode.h"

#include <algorithm>

#include "core/diagnostics/Error.h"

namespace pelluna {
namespace {

size_t BytesFor(int len) {
  if (len < 1) throw ArgumentError("len");
  return (static_cast<size_t>(len) + 7) / 8;
}

int SpareBits(int len) { return -len & 7; }

}  // namespace

PlxBitCode::PlxBitCode(int len) : len(len), buf(BytesFor(len)) {}

PlxBitCode::PlxBitCode(int len, Bytes bits) : len(len), buf(std::move(bits)) {
  if (buf.size() != BytesFor(len)) throw ArgumentError("buf");
  buf.back() &= 0xFF << SpareBits(len);
}

bool PlxBitCode::bit(int index) const {
  if (index < 0 || index >= len) throw OutOfRangeError("Bit {} of a code of {}", index, len);
  return buf[index / 8] & (0x80 >> index % 8);
}

Bytes PlxBitCode::add(int n) const {
  if (n < 0) throw ArgumentError("len");
  Bytes sum = buf;
  uint64_t carry = static_cast<uint64_t>(n) << SpareBits(len);
  for (auto byte = sum.rbegin(); byte != sum.rend(); ++byte) {
    carry += *byte;
    *byte = static_cast<uint8_t>(carry);
    carry >>= 8;
  }
  if (carry != 0) throw OutOfRangeError("overflow");
  return sum;
}

PlxBitCode PlxBitCode::popLevel(int count) const {
  if (len < 2) throw OutOfRangeError("Underflow");
  Bytes sum = add(count);
  sum.resize(BytesFor(len - 1));
  return {len - 1, std::move(sum)};
}

bool PlxBitCode::Equals(const PlxBitCode& that, int n) const {
  for (int i = 0; i < n; ++i) {
    if (bit(i) != that.bit(i)) return false;
  }
  return true;
}

bool PlxBitCode::equalPrefix(const PlxBitCode& that) const { return Equals(that, std::min(len, that.len)); }

int32_t PlxBitCode::GetHashCode() const {
  uint32_t hash = 629 + len;
  for (const uint8_t byte : buf) hash = 37 * hash + byte;
  return static_cast<int32_t>(hash);
}

std::string PlxBitCode::ToString() const {
  std::string text;
  for (int i = 0; i < len; ++i) text += bit(i) ? '1' : '0';
  return text;
}

}  // namespace pelluna
