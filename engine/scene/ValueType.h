#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/collections/List.h"
#include "core/collections/OrderedMap.h"
#include "core/object/Ref.h"
#include "core/text/Enum.h"
#include "core/text/String.h"
#include "engine/scene/Asset.h"

namespace pelluna {

class CloneMap;
class Component;
class Curve;
class EventBindings;
class SceneObject;
class TypeInfo;
struct Bounds;
struct Color;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;

enum class ValueKind {
  // A pointer to one of these can be cast to the type of the same name.
  Bool,
  Float,
  Double,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Rect,
  Bounds,
  Curve,
  // These are reached through the members of ValueType that name them.
  Integer,
  Enum,
  Text,
  Object,
  Component,
  Asset,
  List,
  Map,
  Optional,
  Record,
  Event,
  /// A type that another module has taught to read itself from text.
  Custom,
};

/// What is known at run time about the C++ type of a field. Values are passed as untyped pointers.
struct ValueType {
  ValueKind kind = ValueKind::Custom;
  const std::type_info* cppType = nullptr;

  size_t size = 0;
  void (*construct)(void* memory) = nullptr;
  void (*destroy)(void* value) = nullptr;
  /// Copies deeply, replacing references to objects that were cloned by their clones.
  void (*copy)(const void* from, void* to, const CloneMap& clones) = nullptr;

  /// Integer, Enum. The setter is false when the number does not fit.
  int64_t (*getInteger)(const void* value) = nullptr;
  bool (*setInteger)(void* value, int64_t number) = nullptr;

  /// Text, Enum (by name), Custom. False when the text means nothing to the type.
  bool (*setText)(void* value, std::string_view text) = nullptr;

  /// Enum.
  const EnumTable* names = nullptr;

  /// Object, Component, Asset: the class or interface referred to, and a setter that is false when `target` is not
  /// one. A null target clears the reference.
  const std::type_info* target = nullptr;
  bool (*setTarget)(void* value, Counted* target) = nullptr;

  /// List, Map, Optional: the type of what they hold, and how to empty them.
  const ValueType& (*element)() = nullptr;
  void (*clear)(void* value) = nullptr;
  /// List: appends a default element. Optional: makes the value present. Gives the element.
  void* (*emplace)(void* value) = nullptr;
  /// Map: the element under `key`, added if need be.
  void* (*insert)(void* value, std::string_view key) = nullptr;

  /// Record: its fields. The pointer to the value is their owner.
  const TypeInfo& (*record)() = nullptr;

  /// Event.
  EventBindings& (*bindings)(void* value) = nullptr;
};

/// Specialise this to let fields have a new type. `Describe(ValueType&)` sets the kind and that kind's members;
/// `copy` is plain assignment unless it is replaced.
template <class V>
struct ValueTraits;

template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// A class with a public `static void Describe(Type<T>&)` of its own.
template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

template <class V>
const ValueType& ValueTypeOf() {
  static const ValueType type = [] {
    ValueType made;
    made.cppType = &typeid(V);
    made.size = sizeof(V);
    made.construct = [](void* memory) { new (memory) V(); };
    made.destroy = [](void* value) { static_cast<V*>(value)->~V(); };
    if constexpr (std::is_copy_assignable_v<V>) {
      made.copy = [](const void* from, void* to, const CloneMap&) {
        *static_cast<V*>(to) = *static_cast<const V*>(from);
      };
    }
    ValueTraits<V>::Describe(made);
    return made;
  }();
  return type;
}

/// The clone of `original` if it is part of what is being cloned, else `original`.
Counted* CloneOf(Counted* original, const CloneMap& clones);

namespace detail {

void CopyRecord(const TypeInfo& type, const void* from, void* to, const CloneMap& clones);

template <ValueKind kKind>
struct PlainValue {
  static void Describe(ValueType& type) { type.kind = kKind; }
};

template <class V, class Number>
void DescribeInteger(ValueType& type) {
  type.getInteger = [](const void* value) { return static_cast<int64_t>(*static_cast<const V*>(value)); };
  type.setInteger = [](void* value, int64_t number) {
    if (static_cast<int64_t>(static_cast<Number>(number)) != number) return false;
    *static_cast<V*>(value) = static_cast<V>(number);
    return true;
  };
}

template <class V>
struct TextValue {
  static void Describe(ValueType& type) {
    type.kind = ValueKind::Text;
    type.setText = [](void* value, std::string_view text) {
      *static_cast<V*>(value) = V(text);
      return true;
    };
  }
};

template <class Pointer, class T>
bool SetTarget(void* value, Counted* target) {
  T* typed = dynamic_cast<T*>(target);
  if (target && !typed) return false;
  *static_cast<Pointer*>(value) = typed;
  return true;
}

}  // namespace detail

// clang-format off
template <> struct ValueTraits<bool> : detail::PlainValue<ValueKind::Bool> {};
template <> struct ValueTraits<float> : detail::PlainValue<ValueKind::Float> {};
template <> struct ValueTraits<double> : detail::PlainValue<ValueKind::Double> {};
template <> struct ValueTraits<Vector2> : detail::PlainValue<ValueKind::Vector2> {};
template <> struct ValueTraits<Vector3> : detail::PlainValue<ValueKind::Vector3> {};
template <> struct ValueTraits<Vector4> : detail::PlainValue<ValueKind::Vector4> {};
template <> struct ValueTraits<Quaternion> : detail::PlainValue<ValueKind::Quaternion> {};
template <> struct ValueTraits<Color> : detail::PlainValue<ValueKind::Color> {};
template <> struct ValueTraits<Rect> : detail::PlainValue<ValueKind::Rect> {};
template <> struct ValueTraits<Bounds> : detail::PlainValue<ValueKind::Bounds> {};
template <> struct ValueTraits<Curve> : detail::PlainValue<ValueKind::Curve> {};
template <> struct ValueTraits<String> : detail::TextValue<String> {};
template <> struct ValueTraits<std::string> : detail::TextValue<std::string> {};
// clang-format on

template <class V>
  requires std::is_integral_v<V>
struct ValueTraits<V> {
  static void Describe(ValueType& type) {
    type.kind = ValueKind::Integer;
    detail::DescribeInteger<V, V>(type);
  }
};

/// The enum must be declared with PELLUNA_ENUM.
template <class V>
  requires std::is_enum_v<V>
struct ValueTraits<V> {
  static void Describe(ValueType& type) {
    type.kind = ValueKind::Enum;
    type.names = &EnumTableOf<V>();
    detail::DescribeInteger<V, std::underlying_type_t<V>>(type);
    type.setText = [](void* value, std::string_view text) {
      const std::optional<V> parsed = ParseEnum<V>(text);
      if (parsed) *static_cast<V*>(value) = *parsed;
      return parsed.has_value();
    };
  }
};

template <Described V>
struct ValueTraits<V> {
  static void Describe(ValueType& type) {
    type.kind = ValueKind::Record;
    type.record = &TypeOf<V>;
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      detail::CopyRecord(TypeOf<V>(), from, to, clones);
    };
  }
};

/// A scene object, a component, or an interface of one.
template <class T>
struct ValueTraits<Weak<T>> {
  static_assert(!std::is_base_of_v<Asset, T>, "A field holds an asset by Ref");

  static void Describe(ValueType& type) {
    type.kind = std::is_same_v<T, SceneObject> ? ValueKind::Object : ValueKind::Component;
    type.target = &typeid(T);
    type.setTarget = &detail::SetTarget<Weak<T>, T>;
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      Counted* original = static_cast<const Weak<T>*>(from)->Object();
      detail::SetTarget<Weak<T>, T>(to, CloneOf(original, clones));
    };
  }
};

/// An asset, which clones share, or a described record, of which each clone gets its own.
template <class T>
struct ValueTraits<Ref<T>> {
  static_assert(!std::is_base_of_v<Component, T> && !std::is_same_v<T, SceneObject>,
                "A field holds a scene object or a component by Weak");

  static void Describe(ValueType& type) {
    if constexpr (std::is_base_of_v<Asset, T>) {
      type.kind = ValueKind::Asset;
      type.target = &typeid(T);
      type.setTarget = &detail::SetTarget<Ref<T>, T>;
    } else {
      type.kind = ValueKind::Optional;
      type.element = &ValueTypeOf<T>;
      type.clear = [](void* value) { *static_cast<Ref<T>*>(value) = nullptr; };
      type.emplace = &Emplace;
      type.copy = [](const void* from, void* to, const CloneMap& clones) {
        *static_cast<Ref<T>*>(to) = nullptr;
        if (const T* record = static_cast<const Ref<T>*>(from)->Get()) {
          ValueTypeOf<T>().copy(record, Emplace(to), clones);
        }
      };
    }
  }

  static void* Emplace(void* value) {
    Ref<T>& record = *static_cast<Ref<T>*>(value);
    if (!record) record = New<T>();
    return record.Get();
  }
};

template <class E>
struct ValueTraits<std::optional<E>> {
  static void Describe(ValueType& type) {
    type.kind = ValueKind::Optional;
    type.element = &ValueTypeOf<E>;
    type.clear = [](void* value) { static_cast<std::optional<E>*>(value)->reset(); };
    type.emplace = [](void* value) -> void* {
      auto& optional = *static_cast<std::optional<E>*>(value);
      return optional ? &*optional : &optional.emplace();
    };
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      const auto& source = *static_cast<const std::optional<E>*>(from);
      auto& target = *static_cast<std::optional<E>*>(to);
      target.reset();
      if (source) ValueTypeOf<E>().copy(&*source, &target.emplace(), clones);
    };
  }
};

template <class E>
struct ValueTraits<std::vector<E>> {
  static_assert(!std::is_same_v<E, bool>, "The elements of a vector of bool have no address: use a List");

  static void Describe(ValueType& type) {
    type.kind = ValueKind::List;
    type.element = &ValueTypeOf<E>;
    type.clear = [](void* value) { static_cast<std::vector<E>*>(value)->clear(); };
    type.emplace = [](void* value) -> void* { return &static_cast<std::vector<E>*>(value)->emplace_back(); };
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      auto& target = *static_cast<std::vector<E>*>(to);
      target.clear();
      for (const E& element : *static_cast<const std::vector<E>*>(from)) {
        ValueTypeOf<E>().copy(&element, &target.emplace_back(), clones);
      }
    };
  }
};

/// A clone gets a list of its own, and an empty one where the original has none.
template <class E>
struct ValueTraits<List<E>> {
  static void Describe(ValueType& type) {
    type.kind = ValueKind::List;
    type.element = &ValueTypeOf<E>;
    type.clear = &Clear;
    type.emplace = &Emplace;
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      Clear(to);
      for (const E& element : *static_cast<const List<E>*>(from)) ValueTypeOf<E>().copy(&element, Emplace(to), clones);
    };
  }

  static void Clear(void* value) { *static_cast<List<E>*>(value) = List<E>::Create(); }

  static void* Emplace(void* value) {
    List<E>& list = *static_cast<List<E>*>(value);
    list.Add(E());
    return &list.Last();
  }
};

template <class E>
struct ValueTraits<OrderedMap<String, E>> {
  using Entries = OrderedMap<String, E>;

  static void Describe(ValueType& type) {
    type.kind = ValueKind::Map;
    type.element = &ValueTypeOf<E>;
    type.clear = [](void* value) { *static_cast<Entries*>(value) = Entries(); };
    type.insert = [](void* value, std::string_view key) -> void* {
      return &(*static_cast<Entries*>(value))[String(key)];
    };
    type.copy = [](const void* from, void* to, const CloneMap& clones) {
      Entries& target = *static_cast<Entries*>(to) = Entries();
      for (const auto& [key, element] : *static_cast<const Entries*>(from)) {
        ValueTypeOf<E>().copy(&element, &target[key], clones);
      }
    };
  }
};

}  // namespace pelluna
