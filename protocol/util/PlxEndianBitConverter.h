#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/data/Bytes.h"

namespace pelluna {

enum class Endianness { LittleEndian, BigEndian };

/// A 128-bit decimal as it travels: the low, middle and high words of its integer, then its scale and sign.
struct PlxDecimal {
  std::array<uint32_t, 4> words;

  bool operator==(const PlxDecimal&) const = default;
};

/// What a converter handles: bool, char16_t, the integers, float, double and PlxDecimal.
template <class T>
concept FixedWidth = std::is_arithmetic_v<T> || std::is_same_v<T, PlxDecimal>;

/// Converts between numbers and bytes in one byte order. A value that does not fit the bytes throws OutOfRangeError.
class PlxEndianBitConverter {
 public:
  constexpr explicit PlxEndianBitConverter(Endianness endianness) : endianness(endianness) {}
  static constexpr PlxEndianBitConverter Little() { return PlxEndianBitConverter(Endianness::LittleEndian); }
  static constexpr PlxEndianBitConverter Big() { return PlxEndianBitConverter(Endianness::BigEndian); }

  Endianness GetEndianness() const { return endianness; }
  bool IsLittleEndian() const { return endianness == Endianness::LittleEndian; }

  template <FixedWidth T>
  T To(ByteView bytes, int startIndex = 0) const {
    if constexpr (std::is_same_v<T, PlxDecimal>) {
      PlxDecimal value;
      for (int i = 0; i < 4; ++i) value.words[i] = To<uint32_t>(bytes, startIndex + 4 * i);
      return value;
    } else if constexpr (std::is_floating_point_v<T>) {
      return std::bit_cast<T>(To<BitsOf<T>>(bytes, startIndex));
    } else {
      return static_cast<T>(FromBytes(bytes, startIndex, sizeof(T)));
    }
  }

  template <FixedWidth T>
  void CopyBytes(T value, std::span<uint8_t> buffer, int index = 0) const {
    if constexpr (std::is_same_v<T, PlxDecimal>) {
      for (int i = 0; i < 4; ++i) CopyBytes(value.words[i], buffer, index + 4 * i);
    } else if constexpr (std::is_floating_point_v<T>) {
      CopyBytes(std::bit_cast<BitsOf<T>>(value), buffer, index);
    } else {
      ToBytes(static_cast<uint64_t>(value), sizeof(T), buffer, index);
    }
  }

  template <FixedWidth T>
  Bytes GetBytes(T value) const {
    Bytes bytes(sizeof(T));
    CopyBytes(value, bytes);
    return bytes;
  }

  /// "0A-FF-00".
  static std::string ToString(ByteView bytes);

 private:
  template <class T>
  using BitsOf = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

  uint64_t FromBytes(ByteView bytes, int startIndex, int count) const;
  void ToBytes(uint64_t value, int count, std::span<uint8_t> buffer, int index) const;
  /// Where byte `k` of a value of `count` bytes stands, the lowest being byte 0.
  int PlaceOf(int k, int count) const { return IsLittleEndian() ? k : count - 1 - k; }

  Endianness endianness;
};

}  // namespace pelluna
