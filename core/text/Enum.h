#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/text/TextFormatter.h"

/// Declares `enum class Name` with its names known at run time, in a namespace or inside a class:
///
///   PELLUNA_ENUM(Mood, Unknown = -1, Happy, Sleepy = 5);
///
/// A value is written with integer or character literals, earlier names, brackets and the operators - ~ + << |.
#define PELLUNA_ENUM(Name, ...) PELLUNA_DECLARE_ENUM(Name, int, false, #__VA_ARGS__, __VA_ARGS__)
/// The same with another underlying type than int.
#define PELLUNA_ENUM_OF(Name, Underlying, ...) PELLUNA_DECLARE_ENUM(Name, Underlying, false, #__VA_ARGS__, __VA_ARGS__)
/// An enum whose values combine with | & ^ ~ and are named "A, B" when combined.
#define PELLUNA_FLAGS(Name, ...) PELLUNA_DECLARE_ENUM(Name, int, true, #__VA_ARGS__, __VA_ARGS__)

#define PELLUNA_DECLARE_ENUM(Name, Underlying, isFlags, text, ...)          \
  enum class Name : Underlying { __VA_ARGS__ };                             \
  struct Name##EnumSource {                                                 \
    static constexpr bool IsFlags() { return isFlags; }                     \
    static ::pelluna::EnumTable Read() { return {#Name, text, IsFlags()}; } \
  };                                                                        \
  static_assert(sizeof(::pelluna::detail::EnumLink<Name, Name##EnumSource>) > 0)

namespace pelluna {

/// The names and values of one enum, in the order of declaration.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int64_t value;
  };

  /// `declaration` is the text between the enum's braces. Both texts must outlive the table.
  EnumTable(std::string_view typeName, std::string_view declaration, bool isFlags);

  std::string_view TypeName() const { return typeName; }
  const std::vector<Entry>& Entries() const { return entries; }
  bool IsDefined(int64_t value) const;
  /// The first name of the value, the names of its flags, or else its digits.
  std::string NameOf(int64_t value) const;
  /// Reads what NameOf writes.
  std::optional<int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

 private:
  std::string_view typeName;
  std::vector<Entry> entries;
  bool isFlags;
};

namespace detail {

// A macro used inside a class can neither specialise a trait nor declare a free function. It can instantiate
// EnumLink, though, and that defines the function which EnumKey only declares.
template <class E>
struct EnumKey {
  friend constexpr auto SourceOf(EnumKey);
};

template <class E, class Source>
struct EnumLink {
  friend constexpr auto SourceOf(EnumKey<E>) { return Source{}; }
};

template <class E>
using EnumSource = decltype(SourceOf(EnumKey<E>{}));

}  // namespace detail

/// An enum declared with one of the macros above.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { typename detail::EnumSource<E>; };

template <class E>
concept FlagsEnum = NamedEnum<E> && detail::EnumSource<E>::IsFlags();

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table = detail::EnumSource<E>::Read();
  return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

/// The value with that name, or with those digits whether it has a name or not.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
  const std::optional<int64_t> value = EnumTableOf<E>().Parse(text, ignoreCase);
  if (!value || static_cast<int64_t>(static_cast<E>(*value)) != *value) return std::nullopt;
  return static_cast<E>(*value);
}

template <NamedEnum E>
bool IsDefined(E value) {
  return EnumTableOf<E>().IsDefined(static_cast<int64_t>(value));
}

/// All values, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <FlagsEnum E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}
template <FlagsEnum E>
constexpr E operator^(E a, E b) {
  return static_cast<E>(static_cast<int>(a) ^ static_cast<int>(b));
}
template <FlagsEnum E>
constexpr E operator~(E a) {
  return static_cast<E>(~static_cast<int>(a));
}
template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}

/// Whether every bit of `flag` is set in `value`.
template <FlagsEnum E>
constexpr bool HasFlag(E value, E flag) {
  return (value & flag) == flag;
}

}  // namespace pelluna

template <pelluna::NamedEnum E>
struct fmt::formatter<E> : pelluna::TextFormatter {
  auto format(E value, format_context& context) const { return Write(pelluna::EnumName(value), context); }
};
