#pragma once

#include <cstdint>
#include <string>

#include "core/data/Bytes.h"

namespace pelluna {

/// One code word of one bit or more. Read as a number, its first bit is the most significant.
class PlxBitCode {
 public:
  /// All zeros.
  explicit PlxBitCode(int len);
  PlxBitCode(int len, Bytes buf);

  const Bytes& array() const { return buf; }
  int depth() const { return len; }
  bool bit(int index) const;

  /// The bytes of the code plus `n`. Throws OutOfRangeError when the sum needs more bits.
  Bytes add(int n) const;
  PlxBitCode increment() const { return {len, add(1)}; }
  /// The code plus `count`, without its last bit.
  PlxBitCode popLevel(int count) const;

  /// Whether the first `n` bits agree.
  bool Equals(const PlxBitCode& that, int n) const;
  bool equalPrefix(const PlxBitCode& that) const;
  bool operator==(const PlxBitCode&) const = default;
  int32_t GetHashCode() const;
  std::string ToString() const;

 private:
  int len;
  Bytes buf;  // the bits after the last are 0
};

}  // namespace pelluna
