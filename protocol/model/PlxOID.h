#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace pelluna {

/// The id of an object that the servers keep: a class, a type (PlxZqObjectTypes), a server and a 40-bit number.
/// A default id is none, which tests false and whose parts read as 0. It differs from an id whose number is 0.
class PlxOID {
 public:
  static constexpr int64_t kNumMask = 0xFF'FFFF'FFFF;

  constexpr PlxOID() = default;
  constexpr PlxOID(std::same_as<std::nullptr_t> auto) {}
  /// Keeps the low 8 bits of the first three. Throws ArgumentError for a number outside 40 bits.
  constexpr PlxOID(int objectClass, int objectType, int server, int64_t number) : present(true) {
    SetObjectClass(objectClass);
    SetObjectType(objectType);
    SetServer(server);
    SetObjectNumber(number);
  }
  /// Unpacks the result of ToLong.
  constexpr explicit PlxOID(int64_t packed) : bits(static_cast<uint64_t>(packed)), present(true) {}
  /// The all-zero id, which is not none.
  static constexpr PlxOID Unset() { return PlxOID(int64_t{0}); }

  constexpr explicit operator bool() const { return present; }
  constexpr bool IsNone() const { return !present; }
  /// Whether the id names an object: its number is not 0.
  constexpr bool IsSet() const { return ObjectNumber() != 0; }

  constexpr int ObjectClass() const { return Part(kClassShift); }
  constexpr int ObjectType() const { return Part(kTypeShift); }
  constexpr int Server() const { return Part(kServerShift); }
  constexpr int64_t ObjectNumber() const { return ToLong() & kNumMask; }
  constexpr void SetObjectClass(int value) { SetPart(kClassShift, 0xFF, value); }
  constexpr void SetObjectType(int value) { SetPart(kTypeShift, 0xFF, value); }
  constexpr void SetServer(int value) { SetPart(kServerShift, 0xFF, value); }
  constexpr void SetObjectNumber(int64_t value) {
    if ((value & ~kNumMask) != 0) RejectNumber(value);
    SetPart(0, kNumMask, value);
  }
  /// Takes over `other` unless that is none.
  constexpr void Set(PlxOID other) {
    if (other) *this = other;
  }

  constexpr int64_t ToLong() const { return static_cast<int64_t>(bits); }
  constexpr int32_t GetHashCode() const {
    return static_cast<int32_t>(31 * static_cast<uint32_t>(bits ^ bits >> 32) + 31);
  }
  /// "OID=4-6-0-9228526"; "OID=~" for an id that is not set; empty for none.
  std::string ToString(std::string_view prefix = "OID") const;

  friend constexpr auto operator<=>(const PlxOID&, const PlxOID&) = default;

 private:
  static constexpr int kClassShift = 56;
  static constexpr int kTypeShift = 48;
  static constexpr int kServerShift = 40;

  [[noreturn]] static void RejectNumber(int64_t value);
  constexpr int Part(int shift) const { return static_cast<int>(bits >> shift & 0xFF); }
  constexpr void SetPart(int shift, uint64_t mask, int64_t value) {
    bits = (bits & ~(mask << shift)) | (static_cast<uint64_t>(value) & mask) << shift;
    present = true;
  }

  uint64_t bits = 0;
  bool present = false;
};

/// Lets test failures show ids as text.
void PrintTo(const PlxOID& id, std::ostream* out);

}  // namespace pelluna

template <>
struct std::hash<pelluna::PlxOID> {
  size_t operator()(const pelluna::PlxOID& id) const noexcept { return static_cast<size_t>(id.ToLong()); }
};

template <>
struct fmt::formatter<pelluna::PlxOID> : fmt::formatter<fmt::string_view> {
  auto format(const pelluna::PlxOID& id, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(id.ToString(), context);
  }
};
