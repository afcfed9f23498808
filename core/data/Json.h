#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/String.h"

namespace pelluna {

/// A JSON value. Objects keep the order of their members, and 64-bit integers are exact. To read and write records, see
/// JsonFields.h.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
  enum class Layout { Compact, Indented };
  struct Member;

  Json();
  Json(std::nullptr_t) : Json() {}
  template <std::integral T>
  Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer) {
    integer = static_cast<int64_t>(value);
    isUnsigned = std::unsigned_integral<T> && integer < 0;
  }
  Json(float value);
  Json(double value);
  /// None gives null.
  Json(const String& value);
  Json(const char* value) : Json(String(value)) {}
  Json(const std::string& value) : Json(String(value)) {}
  Json(std::string_view value) : Json(String(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array() { return Json(Kind::Array); }
  static Json Object() { return Json(Kind::Object); }

  /// Throws FormatError, which says where. A byte-order mark and comments are skipped.
  static Json Parse(std::string_view source);
  std::string ToString(Layout layout = Layout::Compact) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  // Null gives the fallback. Numbers, truth values and texts that spell them convert to one another, as hand-written
  // files need; a fraction is cut off for an integer. Anything else throws FormatError.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  uint64_t AsUInt64(uint64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  double AsDouble(double fallback = 0) const;
  String AsString(const String& fallback = {}) const;

  /// Throws FormatError when the value is of another kind.
  void Expect(Kind wanted) const;

  /// Empty unless this is an array.
  const std::vector<Json>& Items() const { return items; }
  /// Empty unless this is an object.
  const std::vector<Member>& Members() const { return members; }
  int Count() const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  /// Null when there is no such member or item, so that lookups can be chained.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](int index) const;

  /// Null becomes an object or an array on the first Set or Add. Both return this value.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json value);
  bool Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  explicit Json(Kind kind);
  [[noreturn]] void ThrowIsNot(std::string_view what) const;

  Kind kind = Kind::Null;
  /// The integer is above the signed range.
  bool isUnsigned = false;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

struct Json::Member {
  bool operator==(const Member&) const = default;

  std::string key;
  Json value;
};

void PrintTo(const Json& json, std::ostream* out);

}  // namespace pelluna
