#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/data/Bytes.h"
#include "core/text/Enum.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/BitAppender.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/WireSide.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// What a record hands its fields to, so that one list both writes and reads them. A record's header declares
/// `void Fields(Wire& wire) override;` and a source defines it, so that its includers do not compile this header:
///
///     void PlxGift::Fields(Wire& wire) {
///       PlxZqObject::Fields(wire);
///       wire(name, owner, items);
///     }
///
/// A field's type fixes its form (docs/protocol.md). The types are:
///  - the plain values bool, uint8_t, int16_t, char16_t, int32_t, int64_t, float and double, and std::optional of each;
///  - String, PlxOID, std::optional<DateTime>, std::optional<Bytes> and std::optional<std::vector<int32_t>>;
///  - a PELLUNA_ENUM, and std::optional of one;
///  - Ref<R> for a record R, which must be a complete type where Fields is defined;
///  - List<T> and Map<String, T> of any of these.
class Wire {
 public:
  template <class... Types>
  void operator()(Types&... fields) {
    if (appendTo) return AppendAll(fields...);
    (Field(fields), ...);
  }

  /// Whether fields are being filled. For the rare record whose wire form is computed from its members.
  bool IsReading() const { return reading; }
  WireSide Side() const { return side; }

  /// The bit before a value that may be absent. Gives whether the value follows; a reader ignores the argument.
  virtual bool Present(bool present) = 0;
  /// The count before a collection, negative for none. A reader ignores the argument.
  virtual int Count(int count) = 0;
  /// The fields of a record, with no presence bit.
  void Record(PlxTransportObject& record);

 protected:
  Wire(bool reading, WireSide side) : reading(reading), side(side) {}
  /// A writer that puts its values on `stream` in the bit protocol's forms, which lets records' plain fields skip the
  /// virtual calls.
  Wire(PlxBitStream& stream, WireSide side) : reading(false), side(side), appendTo(&stream) {}
  ~Wire() = default;

  virtual void Field(bool& value) = 0;
  virtual void Field(uint8_t& value) = 0;
  virtual void Field(int16_t& value) = 0;
  virtual void Field(int32_t& value) = 0;
  virtual void Field(int64_t& value) = 0;
  virtual void Field(float& value) = 0;
  virtual void Field(double& value) = 0;
  virtual void Field(String& value) = 0;
  virtual void Field(PlxOID& value) = 0;
  virtual void Field(std::optional<DateTime>& value) = 0;
  virtual void Field(std::optional<Bytes>& value) = 0;
  virtual void Enumeration(std::optional<int64_t>& value, const EnumTable& table) = 0;
  /// Like Present, before a plain element of a collection. Servers write such a bit and clients do not.
  virtual bool PlainElement() = 0;

  /// How many records enclose the current field.
  int Depth() const { return depth; }

 private:
  template <class T>
  static constexpr bool kIsList = false;
  template <class T>
  static constexpr bool kIsList<List<T>> = true;
  template <class T>
  static constexpr bool kIsRef = false;
  template <class R>
  static constexpr bool kIsRef<Ref<R>> = true;

  template <class T>
  static constexpr bool kIsOptionalPlain = requires(T value) {
    requires std::is_arithmetic_v<typename T::value_type>;
    value.has_value();
  };

  void Field(char16_t& value);
  void Field(std::optional<std::vector<int32_t>>& value);

  // The plain values of a run of fields go straight to the bit writer; the rest take the virtual path. Kept apart from
  // the reading path, which would not be inlined as well beside it.
  template <class... Types>
  [[gnu::noinline]] void AppendAll(Types&... fields) {
    BitAppender out(*appendTo, (int{BitAppender::kTakes<Types> || kIsRef<Types> || kIsList<Types>} + ... + 0));
    (Append(out, fields), ...);
    out.Pause();
  }

  template <class T>
  [[gnu::always_inline]] void Append(BitAppender& out, T& field) {
    if constexpr (BitAppender::kTakes<T>) {
      out.Put(field);
    } else {
      out.Pause();
      Field(field);
      out.Resume();
    }
  }

  // Lists are mostly empty or none, and then only their count is written.
  template <class T>
  [[gnu::always_inline]] void Append(BitAppender& out, List<T>& list) {
    if (list.IsEmpty()) return out.Put(int32_t{list ? 0 : -1});
    out.Pause();
    Field(list);
    out.Resume();
  }

  template <class R>
  [[gnu::always_inline]] void Append(BitAppender& out, Ref<R>& record) {
    out.Put(!record);
    if (!record) return;
    out.Pause();
    Record(*record);
    out.Resume();
  }

  template <class T>
    requires std::is_arithmetic_v<T>
  void Field(std::optional<T>& value) {
    if (!Present(value.has_value())) return value.reset();
    if (reading) value.emplace();
    Field(*value);
  }

  template <NamedEnum E>
  void Field(std::optional<E>& value) {
    std::optional<int64_t> number;
    if (value) number = static_cast<int64_t>(*value);
    Enumeration(number, EnumTableOf<E>());
    value = number ? std::optional(static_cast<E>(*number)) : std::nullopt;
  }

  template <NamedEnum E>
  void Field(E& value) {
    std::optional<E> named = value;
    Field(named);
    if (!named) MissingEnumValue();
    value = *named;
  }

  template <class R>
  void Field(Ref<R>& record) {
    const bool present = appendTo ? !appendTo->Put(!record) : Present(static_cast<bool>(record));
    if (reading) record = present ? New<R>() : nullptr;
    if (present) Record(*record);
  }

  template <class T>
  void Field(List<T>& list) {
    if (reading) return ReadList(list);
    Count(list ? list.Count() : -1);
    const std::type_info* firstClass = nullptr;
    for (T& element : list) {
      RequireOneClass(firstClass, element, "Collections");
      if constexpr (std::is_arithmetic_v<T>) PlainElement();
      Field(element);
    }
  }

  // A list of plain values is never none, and loses its absent elements.
  template <class T>
  void ReadList(List<T>& list) {
    constexpr bool kPlain = std::is_arithmetic_v<T> || kIsOptionalPlain<T>;
    const int count = Count(0);
    list = count >= 0 || kPlain ? List<T>::Create() : List<T>();
    for (int i = 0; i < count; ++i) {
      if (std::is_arithmetic_v<T> && !PlainElement()) continue;
      T element{};
      Field(element);
      if constexpr (kIsOptionalPlain<T>) {
        if (!element) continue;
      }
      list.Add(std::move(element));
    }
  }

  template <class T>
  void Field(Map<String, T>& map) {
    static_assert(!kIsOptionalPlain<T>, "Clients and servers disagree on where this presence bit stands");
    if (reading) return ReadMap(map);
    int count = map ? 0 : -1;
    for (auto& [key, value] : map) count += !key.IsEmpty();
    Count(count);
    const std::type_info* firstClass = nullptr;
    for (auto& [key, value] : map) {
      if (key.IsEmpty()) {
        EmptyKeyIgnored();
        continue;
      }
      RequireOneClass(firstClass, value, "Dictionaries");
      if constexpr (std::is_arithmetic_v<T>) PlainElement();
      Key(key);
      Field(value);
    }
  }

  template <class T>
  void ReadMap(Map<String, T>& map) {
    const int count = Count(0);
    map = count >= 0 ? Map<String, T>::Create() : Map<String, T>();
    for (int i = 0; i < count; ++i) {
      if (std::is_arithmetic_v<T> && !PlainElement()) continue;
      Field(map[Key({})]);
    }
  }

  // No element carries its class, so the records of one collection must all have the same.
  template <class R>
  static void RequireOneClass(const std::type_info*& first, const Ref<R>& element, const char* collection) {
    if (element && &typeid(*element) != first) RequireClassOf(first, *element, collection);
  }
  static void RequireOneClass(const std::type_info*&, const auto&, const char*) {}
  static void RequireClassOf(const std::type_info*& first, const PlxTransportObject& element, const char* collection);

  String Key(String key);
  [[noreturn]] static void MissingEnumValue();
  static void EmptyKeyIgnored();

  bool reading;
  WireSide side;
  PlxBitStream* appendTo = nullptr;
  int depth = 0;
};

}  // namespace pelluna
