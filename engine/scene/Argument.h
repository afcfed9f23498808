#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/object/Ref.h"
#include "core/text/Enum.h"
#include "core/text/String.h"

namespace pelluna {

namespace detail {

/// What a Ref, a Weak or a raw pointer points at; void for every other type.
// clang-format off
template <class V> struct PointeeOf { using Class = void; };
template <class T> struct PointeeOf<Ref<T>> { using Class = T; };
template <class T> struct PointeeOf<Weak<T>> { using Class = T; };
template <class T> requires std::is_class_v<T> struct PointeeOf<T*> { using Class = T; };
// clang-format on

template <class V>
concept ObjectPointer = !std::is_void_v<typename PointeeOf<V>::Class>;

template <class V>
concept TextParameter =
    std::is_same_v<V, String> || std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>;

}  // namespace detail

/// How well an argument suits a parameter.
enum class Match { None, Converted, Exact };

/// One argument of a call by name. It lives no longer than the value it was made from.
class Argument {
 public:
  template <class V>
  Argument(const V& value) : type(&typeid(V)) {
    if constexpr (std::is_null_pointer_v<V>) {
      kind = Kind::None;
    } else if constexpr (std::is_same_v<V, bool>) {
      kind = Kind::Bool, integer = value;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
      kind = std::is_enum_v<V> ? Kind::Enum : Kind::Integer, integer = static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
      kind = Kind::Real, real = value;
    } else if constexpr (detail::TextParameter<V> || std::is_convertible_v<const V&, const char*>) {
      kind = Kind::Text, text = String(value);
    } else if constexpr (std::is_pointer_v<V>) {
      SetObject(dynamic_cast<Counted*>(value));
    } else if constexpr (detail::ObjectPointer<V>) {
      SetObject(value.Object());
    } else {
      kind = Kind::Other, other = &value;
    }
  }

  /// A constant written in content. It becomes whatever the parameter asks for: truth value, number, enum or text.
  static Argument Literal(const String& text);
  /// Stands for an argument that a message left out. Only an object parameter takes it, as none.
  static Argument Missing();

  template <class P>
  Match MatchTo() const {
    if (isMissing && !detail::ObjectPointer<P>) return Match::None;
    if constexpr (std::is_same_v<P, bool>) {
      return MatchBool();
    } else if constexpr (std::is_enum_v<P>) {
      if (kind == Kind::Enum) return *type == typeid(P) ? Match::Exact : Match::None;
      return NamedValue<P>() || MatchInteger() != Match::None ? Match::Converted : Match::None;
    } else if constexpr (std::is_integral_v<P>) {
      return MatchInteger();
    } else if constexpr (std::is_floating_point_v<P>) {
      return MatchReal();
    } else if constexpr (detail::TextParameter<P>) {
      return MatchText();
    } else if constexpr (detail::ObjectPointer<P>) {
      using T = typename detail::PointeeOf<P>::Class;
      return MatchObject(typeid(T), dynamic_cast<T*>(object.Get()) != nullptr);
    } else {
      if (kind == Kind::None && std::is_default_constructible_v<P>) return Match::Converted;
      return kind == Kind::Other && *type == typeid(P) ? Match::Exact : Match::None;
    }
  }

  /// Only for a `P` that matches.
  template <class P>
  P As() const {
    if constexpr (std::is_enum_v<P>) {
      return NamedValue<P>().value_or(static_cast<P>(integer));
    } else if constexpr (std::is_integral_v<P>) {
      return static_cast<P>(integer);
    } else if constexpr (std::is_floating_point_v<P>) {
      return kind == Kind::Integer ? static_cast<P>(integer) : static_cast<P>(real);
    } else if constexpr (std::is_same_v<P, String>) {
      return text;
    } else if constexpr (detail::TextParameter<P>) {
      return P(text.View());
    } else if constexpr (detail::ObjectPointer<P>) {
      return P(dynamic_cast<typename detail::PointeeOf<P>::Class*>(object.Get()));
    } else {
      if constexpr (std::is_default_constructible_v<P>) {
        if (kind == Kind::None) return P();
      }
      return *static_cast<const P*>(other);
    }
  }

 private:
  enum class Kind { None, Bool, Integer, Enum, Real, Text, Object, Other };

  void SetObject(Counted* value);
  Match MatchBool() const;
  Match MatchInteger() const;
  Match MatchReal() const;
  Match MatchText() const;
  Match MatchObject(const std::type_info& wanted, bool isInstance) const;

  template <class E>
  std::optional<E> NamedValue() const {
    if constexpr (NamedEnum<E>) {
      if (isLiteral) return ParseEnum<E>(text.View());
    }
    return std::nullopt;
  }

  Kind kind = Kind::None;
  bool isLiteral = false;
  bool isMissing = false;
  const std::type_info* type;
  int64_t integer = 0;
  double real = 0;
  String text;
  Ref<Counted> object;
  const void* other = nullptr;
};

using Arguments = std::span<const Argument>;

}  // namespace pelluna
