#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/math/Vector4.h"
#include "engine/assets/ContentError.h"

namespace pelluna {

/// A value written in a content file: nothing, a text, a list or a map. It remembers its place, and
/// every reader throws a ContentError with that place when the value is not what was expected.
///
///     value.AllowKeys({"radius", "color", "parts"});
///     float radius = value.Get("radius", 0.5f);
///     for (const ContentValue& part : value["parts"].AsList()) ...
struct ContentValue {
  enum class Shape : uint8_t { Nothing, Text, List, Map };

  Shape shape = Shape::Nothing;
  bool quoted = false;
  std::string key;  ///< The value's key, when it stands in a map.
  std::string text;
  std::vector<ContentValue> items;  ///< Of a list or a map, in the order written.
  SourcePlace place;
  /// Which of the templates that make up a tree wrote the value; its references start there.
  int scope = 0;

  bool IsNothing() const { return shape == Shape::Nothing; }
  bool IsText() const { return shape == Shape::Text; }
  bool IsList() const { return shape == Shape::List; }
  bool IsMap() const { return shape == Shape::Map; }
  bool IsNumber() const;

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  /// One number stands for all parts. A Vector3 given as [x, y] takes `z`.
  Vector2 AsVector2() const;
  Vector3 AsVector3(float z = 0) const;
  Vector4 AsVector4() const;
  /// A palette name or hex digits, either with an opacity after it ("sky 50%"), or [r, g, b, a].
  Color AsColor() const;
  /// The index of the text among `names`, ignoring case.
  int AsChoice(std::initializer_list<std::string_view> names) const;
  /// The items of a list, or the entries of a map (each with its `key`). Nothing counts as empty.
  const std::vector<ContentValue>& AsList() const;
  const std::vector<ContentValue>& AsMap() const;

  /// The entry of a map; null when it is absent or nothing.
  const ContentValue* Find(std::string_view name) const;
  /// An entry that has to be there.
  const ContentValue& operator[](std::string_view name) const;
  /// Fails on an entry with any other key, which catches misspellings.
  void AllowKeys(std::initializer_list<std::string_view> names) const;

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, bool>)
      return AsBool();
    else if constexpr (std::is_same_v<T, int>)
      return AsInt();
    else if constexpr (std::is_same_v<T, int64_t>)
      return AsInt64();
    else if constexpr (std::is_same_v<T, float>)
      return AsFloat();
    else if constexpr (std::is_same_v<T, double>)
      return AsDouble();
    else if constexpr (std::is_same_v<T, Vector2>)
      return AsVector2();
    else if constexpr (std::is_same_v<T, Vector3>)
      return AsVector3();
    else if constexpr (std::is_same_v<T, Vector4>)
      return AsVector4();
    else if constexpr (std::is_same_v<T, Color>)
      return AsColor();
    else
      return T(AsText());
  }

  /// An entry that may be left out.
  template <class T>
  T Get(std::string_view name, T fallback) const {
    const ContentValue* entry = Find(name);
    return entry ? entry->As<T>() : fallback;
  }

  [[noreturn]] void Fail(std::string_view problem) const;
  /// A text value at the same place and in the same scope.
  ContentValue WithText(std::string_view newText) const;
};

}  // namespace pelluna
