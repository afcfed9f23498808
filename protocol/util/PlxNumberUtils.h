#pragma once

#include <bit>
#include <cstdint>

#include "protocol/util/PlxEndianBitConverter.h"

namespace pelluna {

/// The bit patterns of floating-point numbers, copied and never converted.
namespace PlxNumberUtils {

constexpr int32_t GetIntBits(float value) { return std::bit_cast<int32_t>(value); }
constexpr float IntBitsToFloat(int32_t bits) { return std::bit_cast<float>(bits); }
constexpr int64_t GetLongBits(double value) { return std::bit_cast<int64_t>(value); }
constexpr double LongBitsToDouble(int64_t bits) { return std::bit_cast<double>(bits); }

/// Most significant byte first.
inline Bytes GetBytes(float value) { return PlxEndianBitConverter::Big().GetBytes(value); }
inline Bytes GetBytes(double value) { return PlxEndianBitConverter::Big().GetBytes(value); }

}  // namespace PlxNumberUtils

}  // namespace pelluna
