/*
 * Turns typed values into Json and back through one codec per type, chosen at compile time.
 * FromJson parses the text and ReadJson hands it to JsonCodec<T>::Read; for a record, that makes a
 * JsonFields and lets the record pass its members through it, and each member goes to its own
 * codec, so nesting is plain recursion. WriteJson and ToJson take the same path the other way.
 * Codecs read over an existing value, which is how defaults survive.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/data/Json.h"
#include "core/object/Ref.h"
#include "core/text/Enum.h"
#include "core/time/DateTime.h"

namespace pelluna {

/// How one type is read and written. Specialise it for a type that is not covered below.
template <class T>
struct JsonCodec;

/// The one list that both reads and writes a record:
///
///     struct Level {
///       String name;
///       int moves = 20;
///       void Fields(JsonFields& json) { json("name", name)("moves", moves); }
///     };
///     const auto level = FromJson<Level>(text);  // or FromJson<Ref<Level>> for a Counted record
///
/// Keys are case-sensitive. Unknown keys are ignored, and a field whose key is absent keeps its value.
class JsonFields {
 public:
  // Exactly one of the two pointers is set, and that alone decides the direction. Only the address
  // is kept, so the Json must outlive the JsonFields.
  static JsonFields Reading(const Json& source) { return JsonFields(&source, nullptr); }
  static JsonFields Writing(Json& target) { return JsonFields(nullptr, &target); }

  bool IsReading() const { return source != nullptr; }

  template <class T>
  JsonFields& operator()(std::string_view key, T& field) {
    if (IsReading()) {
      // The lambda captures nothing, so it converts to a plain function pointer. That lets one
      // ordinary function do the lookup and error handling for all types, while the cast here
      // restores the type that void* lost.
      ReadField(key, &field, [](const Json& json, void* into) { JsonCodec<T>::Read(json, *static_cast<T*>(into)); });
    } else {
      target->Set(key, JsonCodec<T>::Write(field));
    }
    return *this;
  }

 private:
  JsonFields(const Json* source, Json* target) : source(source), target(target) {}
  void ReadField(std::string_view key, void* field, void (*read)(const Json&, void*)) const;

  const Json* source;
  Json* target;
};

/// Reads over an existing value. Throws FormatError, naming the key, when a member is of the wrong kind.
template <class T>
void ReadJson(const Json& json, T& value) {
  JsonCodec<T>::Read(json, value);
}

template <class T>
T ReadJson(const Json& json) {
  // Starts from the type's own defaults, so T must be default-constructible. With the Level
  // example above, text without "moves" gives 20.
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
Json WriteJson(const T& value) {
  return JsonCodec<T>::Write(value);
}

template <class T>
T FromJson(std::string_view text) {
  return ReadJson<T>(Json::Parse(text));
}

template <class T>
std::string ToJson(const T& value, Json::Layout layout = Json::Layout::Compact) {
  return WriteJson(value).ToString(layout);
}

// Null makes a nullable value none and leaves any other as it is.

namespace detail {

[[noreturn]] void ThrowJsonDoesNotFit(const Json& json);

// Tested on a non-const record, because Fields takes its members by reference in order to fill
// them.
template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) { record.Fields(fields); };

/// Vectors, quaternions and colours, which are objects with a key for each part.
template <class T>
concept JsonParts =
    !JsonRecord<T> && (requires(T& value) { value.x + value.y; } || requires(T& value) { value.r + value.a; });

template <class Items>
Json WriteJsonArray(const Items& items) {
  Json array = Json::Array();
  // Naming value_type picks the element's own codec even where iterating yields a proxy, as a
  // std::vector<bool> may.
  for (const auto& item : items) array.Add(WriteJson<typename Items::value_type>(item));
  return array;
}

template <class Entries>
Json WriteJsonObject(const Entries& entries) {
  Json object = Json::Object();
  // Keys become text, so the integer key 7 is written as "7".
  for (const auto& [key, value] : entries) object.Set(fmt::format("{}", key), WriteJson(value));
  return object;
}

}  // namespace detail

template <class T>
  requires detail::JsonRecord<T> || detail::JsonParts<T>
struct JsonCodec<T> {
  static void Read(const Json& json, T& record) {
    if (json.IsNull()) return;
    json.Expect(Json::Kind::Object);
    Visit(record, JsonFields::Reading(json));
  }
  static Json Write(const T& record) {
    Json json = Json::Object();
    Visit(const_cast<T&>(record), JsonFields::Writing(json));  // Writing changes no field.
    return json;
  }

 private:
  // Reading and writing share this one list of keys, so they cannot drift apart. A type's own
  // Fields wins over its parts. The tests for z and w let the same branch serve types of two,
  // three and four parts.
  static void Visit(T& record, JsonFields fields) {
    if constexpr (detail::JsonRecord<T>) {
      record.Fields(fields);
    } else if constexpr (requires { record.r; }) {
      fields("r", record.r)("g", record.g)("b", record.b)("a", record.a);
    } else {
      fields("x", record.x)("y", record.y);
      if constexpr (requires { record.z; }) fields("z", record.z);
      if constexpr (requires { record.w; }) fields("w", record.w);
    }
  }
};

template <class T>
  requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
  static void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
      // There is no null test in this codec. The current value is passed along instead, as what
      // the field falls back to.
      value = json.AsBool(value);
    } else if constexpr (std::floating_point<T>) {
      value = static_cast<T>(json.AsDouble(value));
    } else if constexpr (std::same_as<T, uint64_t>) {
      // Has a branch of its own because values from 2^63 up do not fit the int64_t used below.
      value = json.AsUInt64(value);
    } else {
      const int64_t wide = json.AsInt64(value);
      // Converts to the narrow type and compares with the wide value. For int8_t, 100 comes back
      // as 100 and is taken, while 300 comes back as 44 and throws. The field is assigned only
      // after this, so it keeps its value on a throw.
      if (static_cast<T>(wide) != wide) detail::ThrowJsonDoesNotFit(json);
      value = static_cast<T>(wide);
    }
  }
  static Json Write(T value) { return value; }
};

/// Written as a number; read from a number or a name.
template <class T>
  requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Number = std::underlying_type_t<T>;

  static void Read(const Json& json, T& value) {
    if constexpr (NamedEnum<T>) {
      // A text that matches no name is not refused here but goes on to the number path below.
      if (const auto named = json.IsText() ? ParseEnum<T>(json.AsString(), true) : std::nullopt) {
        value = *named;
        return;
      }
    }
    // The null test is needed because ReadJson<Number> starts from zero, so a null would otherwise
    // set the enum to 0. The number is not compared with the enum's names.
    if (!json.IsNull()) value = static_cast<T>(ReadJson<Number>(json));
  }
  static Json Write(T value) { return static_cast<Number>(value); }
};

template <class T>
  requires std::same_as<T, String> || std::same_as<T, std::string>
struct JsonCodec<T> {
  static void Read(const Json& json, T& value) { value = json.AsString(); }
  static Json Write(const T& value) { return value; }
};

template <>
struct JsonCodec<Json> {
  // Copies the member as it stands, null included, so a record can carry a part whose shape it
  // does not know.
  static void Read(const Json& json, Json& value) { value = json; }
  static Json Write(const Json& value) { return value; }
};

template <>
struct JsonCodec<DateTime> {
  static void Read(const Json& json, DateTime& value) {
    // Tested before parsing, so that a null keeps the earlier date.
    if (!json.IsNull()) value = DateTime::Parse(json.AsString());
  }
  static Json Write(DateTime value) { return value.ToIsoString(); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Read(const Json& json, std::optional<T>& value) {
    // The inner value is built afresh, not read over the old one: keys absent from an inner record
    // get their defaults, even if the optional held something before.
    value = json.IsNull() ? std::nullopt : std::optional(ReadJson<T>(json));
  }
  static Json Write(const std::optional<T>& value) { return value ? WriteJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& value) {
    // An object that is already there is kept and filled in place, so everyone else who holds it
    // sees the new values, and absent keys keep theirs. A new one is made only when the reference
    // is empty. Null lets go of this reference without touching the object.
    value = json.IsNull() ? nullptr : value ? value : New<T>();
    if (value) ReadJson(json, *value);
  }
  static Json Write(const Ref<T>& value) { return value ? WriteJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static void Read(const Json& json, std::vector<T>& value) {
    if (json.IsNull()) return;
    // Checked before the clear, so a member of the wrong kind leaves the old items alone. After
    // that the array replaces them and does not append. If an item throws, the vector holds just
    // the items read before it.
    json.Expect(Json::Kind::Array);
    value.clear();
    for (const Json& item : json.Items()) value.push_back(ReadJson<T>(item));
  }
  static Json Write(const std::vector<T>& value) { return detail::WriteJsonArray(value); }
};

template <class T>
struct JsonCodec<List<T>> {
  static void Read(const Json& json, List<T>& value) {
    // Unlike a vector, a list can be none, so null is stored and not skipped. The items are
    // gathered in a new vector first, so a failure leaves the old list in place.
    value = json.IsNull() ? List<T>() : List<T>(ReadJson<std::vector<T>>(json));
  }
  static Json Write(const List<T>& value) { return value ? detail::WriteJsonArray(value) : Json(); }
};

/// Keys are texts, integers or named enums.
template <class K, class V>
struct JsonCodec<OrderedMap<K, V>> {
  static void Read(const Json& json, OrderedMap<K, V>& value) {
    if (json.IsNull()) return;
    json.Expect(Json::Kind::Object);
    value.Clear();
    // The key goes through the codec of K, just as a value would, which is how a key that names an
    // enum member finds its value.
    for (const Json::Member& member : json.Members()) value.Set(ReadJson<K>(member.key), ReadJson<V>(member.value));
  }
  static Json Write(const OrderedMap<K, V>& value) { return detail::WriteJsonObject(value); }
};

template <class K, class V>
struct JsonCodec<Map<K, V>> {
  static void Read(const Json& json, Map<K, V>& value) {
    // Reads by way of an OrderedMap, so keys follow the same rules there and here. The old map is
    // replaced only once the whole object has been read.
    value = json.IsNull() ? Map<K, V>() : Map<K, V>(ReadJson<OrderedMap<K, V>>(json));
  }
  static Json Write(const Map<K, V>& value) { return value ? detail::WriteJsonObject(value) : Json(); }
};

}  // namespace pelluna
