#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

#include "core/time/DateTime.h"
#include "protocol/codec/PlxBitStream.h"
#include "protocol/codec/WireDate.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Puts the plain values of a record on a stream that is only appended to, in the forms of BitOutput. It keeps the
/// bits of the current byte in a register and stores a whole word after each value, so that a run of fields reads
/// nothing back from memory. Pause before anything else writes the stream, and Resume after. Everything is inlined, so
/// that the state stays in registers across a record's fields.
class BitAppender {
  template <class T>
  static constexpr bool kTakesPlain =
      std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
      std::is_same_v<T, char16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
      std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, PlxOID> ||
      std::is_same_v<T, std::optional<DateTime>>;

 public:
  /// The types that Put takes.
  template <class T>
  static constexpr bool kTakes = kTakesPlain<T> || requires(T value) {
    requires std::is_arithmetic_v<typename T::value_type> && kTakesPlain<typename T::value_type>;
    value.has_value();
  };

  /// Room for a value of any of those types, and the word stored after it.
  static constexpr int64_t kValueBytes = 24;

  /// Keeps room for `values` values ahead whenever it resumes.
  BitAppender(PlxBitStream& stream, int values) : stream(stream), room(kValueBytes * values + 8) { Resume(); }
  BitAppender(const BitAppender&) = delete;
  BitAppender& operator=(const BitAppender&) = delete;

  /// Hands the position back to the stream.
  [[gnu::always_inline]] void Pause() { stream.AppendedUpTo(static_cast<int64_t>(target - start) * 8 + used); }
  [[gnu::always_inline]] void Resume() {
    target = stream.AppendFrom(room * 8);
    start = stream.AppendStart();
    used = static_cast<int>(stream.Position() & 7);
    word = used == 0 ? 0 : uint64_t{*target} << 56 & ~(~uint64_t{0} >> used);
  }

  [[gnu::always_inline]] void Put(bool value) { Bits(value, 1); }
  [[gnu::always_inline]] void Put(uint8_t value) { Bits(value, 8); }
  [[gnu::always_inline]] void Put(int16_t value) { Compressed(value, sizeof value); }
  [[gnu::always_inline]] void Put(char16_t value) { Put(static_cast<int16_t>(value)); }
  [[gnu::always_inline]] void Put(int32_t value) { Compressed(value, sizeof value); }
  [[gnu::always_inline]] void Put(int64_t value) { Compressed(value, sizeof value); }
  [[gnu::always_inline]] void Put(float value) { Bits(std::bit_cast<uint32_t>(value), 32); }
  [[gnu::always_inline]] void Put(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    Bits(bits >> 32, 32);
    Bits(bits & 0xFFFF'FFFF, 32);
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  [[gnu::always_inline]] void Put(const std::optional<T>& value) {
    if (!value) return Put(true);
    Put(false);
    Put(*value);
  }
  /// The presence bit, class, type and server (each at most 12 bits, as they are below 256) go in one step.
  [[gnu::always_inline]] void Put(const PlxOID& value) {
    if (value.IsNone()) return Bits(1, 1);
    const auto objectClass = PlxBitStream::CompressedCode(value.ObjectClass(), sizeof(int32_t));
    const auto type = PlxBitStream::CompressedCode(value.ObjectType(), sizeof(int32_t));
    const auto server = PlxBitStream::CompressedCode(value.Server(), sizeof(int32_t));
    Bits((objectClass->bits << type->count | type->bits) << server->count | server->bits,
         1 + objectClass->count + type->count + server->count);
    Compressed(value.ObjectNumber(), sizeof(int64_t));
  }
  [[gnu::always_inline]] void Put(const std::optional<DateTime>& value) {
    if (!value) return Bits(1, 1);
    const auto seconds = static_cast<uint64_t>(WireDate::ToSeconds(*value));
    Bits(seconds >> 32, 33);
    Bits(seconds & 0xFFFF'FFFF, 32);
  }

 private:
  /// Puts the low `count` bits, at most 56, and stores the word.
  [[gnu::always_inline]] void Bits(uint64_t bits, int count) {
    word |= bits << (64 - used - count);
    used += count;
    const uint64_t stored = std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
    std::memcpy(target, &stored, sizeof stored);
    const int whole = used & ~7;
    target += whole >> 3;
    word <<= whole;
    used &= 7;
  }

  /// Mode 91 at `width` bytes.
  [[gnu::always_inline]] void Compressed(int64_t value, int width) {
    if (const auto code = PlxBitStream::CompressedCode(value, width)) [[likely]]
      return Bits(code->bits, code->count);
    LongForm(value, width);
  }
  [[gnu::always_inline]] void LongForm(int64_t value, int width) {
    const auto bits = static_cast<uint64_t>(value);
    const int magnitudeBits = std::bit_width(value < 0 ? ~bits : bits);
    const int sizeClass = (magnitudeBits + 7) / 8;
    if (sizeClass >= width) {
      // A zero and the full width.
      if (width < 8) return Bits(bits & ((uint64_t{1} << 8 * width) - 1), 8 * width + 1);
      Bits(bits >> 32, 33);
      return Bits(bits & 0xFFFF'FFFF, 32);
    }
    // Classes 6 and 7 of a long: the marker, then six or seven bytes.
    Bits(((uint64_t{2} << sizeClass) - 1) << 2 | (value < 0), sizeClass + 3);
    const int payloadBits = 8 * sizeClass;
    Bits((bits & ((uint64_t{1} << payloadBits) - 1)) >> 24, payloadBits - 24);
    Bits(bits & 0xFF'FFFF, 24);
  }

  PlxBitStream& stream;
  int64_t room;
  const uint8_t* start = nullptr;
  uint8_t* target = nullptr;
  /// The bits of the byte at `target` that are written, at the top of `word`.
  int used = 0;
  uint64_t word = 0;
};

}  // namespace pelluna
