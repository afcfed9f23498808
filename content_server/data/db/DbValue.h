#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"

namespace pelluna::cms {

/// One value on its way to or from the database. The default is SQL NULL.
class DbValue {
 public:
  DbValue() = default;
  DbValue(bool flag) : content(flag) {}
  DbValue(int32_t number) : content(int64_t{number}) {}
  DbValue(int64_t number) : content(number) {}
  DbValue(float number) : content(number) {}
  DbValue(double number) : content(number) {}
  DbValue(const char* text) : content(std::string(text)) {}
  DbValue(std::string_view text) : content(std::string(text)) {}
  DbValue(std::string text) : content(std::move(text)) {}
  DbValue(const String& text);
  DbValue(DateTime time) : content(time) {}
  DbValue(Bytes bytes) : content(std::move(bytes)) {}

  template <typename T>
    requires std::is_enum_v<T>
  DbValue(T value) : content(static_cast<int64_t>(value)) {}

  template <typename T>
  DbValue(const std::optional<T>& value) : DbValue(value ? DbValue(*value) : DbValue()) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(content); }

  /// The content if it is of exactly that kind. Every integer is held as int64_t, every text as std::string.
  template <typename T>
  const T* If() const {
    return std::get_if<T>(&content);
  }

  // Conversions give the empty value for NULL, and throw when the content does not convert or does not fit.
  bool ToBool() const;
  int32_t ToInt32() const;
  int64_t ToInt64() const;
  double ToDouble() const;
  DateTime ToDateTime() const;
  Bytes ToBytes() const;
  /// A form that the database reads back. Booleans give "True" and "False".
  std::string ToText() const;

 private:
  std::variant<std::monostate, bool, int64_t, float, double, std::string, DateTime, Bytes> content;
};

namespace Convert {

/// The value as a member of type T holds it. Any other type than those named here is constructed from the value.
template <typename T>
T ChangeType(const DbValue& value) {
  if (value.IsNull()) return T();
  if constexpr (std::is_same_v<T, bool>) {
    return value.ToBool();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return value.ToInt32();
  } else if constexpr (std::is_same_v<T, int64_t> || std::is_enum_v<T>) {
    return static_cast<T>(value.ToInt64());
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(value.ToDouble());
  } else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, std::string>) {
    return value.ToText();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return value.ToDateTime();
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return value.ToBytes();
  } else if constexpr (requires(T optional) { optional.has_value(); }) {
    return ChangeType<typename T::value_type>(value);
  } else {
    return T(value);
  }
}

}  // namespace Convert
}  // namespace pelluna::cms
