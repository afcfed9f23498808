#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/collections/OrderedMap.h"

namespace pelluna {

/// An OrderedMap that is shared between its copies and may be none. Like List, none is the default and reads as empty,
/// and adding to it creates the map.
template <class K, class V>
class Map {
  using Entries = OrderedMap<K, V>;

 public:
  using value_type = typename Entries::value_type;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  Map() = default;
  Map(std::nullptr_t) {}
  Map(std::initializer_list<value_type> entries) : entries(std::make_shared<Entries>(entries)) {}
  explicit Map(Entries entries) : entries(std::make_shared<Entries>(std::move(entries))) {}

  /// An empty map that is not none.
  static Map Create() { return Map(Entries()); }
  /// A map of its own with the same entries; none stays none.
  Map Clone() const { return entries ? Map(*entries) : Map(); }

  bool IsNone() const { return !entries; }
  /// True for none and for a map without entries.
  bool IsEmpty() const { return Count() == 0; }
  /// True unless none.
  explicit operator bool() const { return !IsNone(); }
  bool IsSameAs(const Map& other) const { return entries == other.entries; }
  int Count() const { return Read().Count(); }
  bool Contains(const K& key) const { return Read().Contains(key); }

  /// Null when the key is absent.
  V* Find(const K& key) { return entries ? entries->Find(key) : nullptr; }
  const V* Find(const K& key) const { return Read().Find(key); }
  /// Throws when the key is absent.
  V& At(const K& key) {
    if (!entries) detail::ThrowMissingKey();
    return entries->At(key);
  }
  const V& At(const K& key) const { return Read().At(key); }
  /// A copy of the value, or `fallback` when the key is absent.
  V Get(const K& key, V fallback = V()) const { return Read().Get(key, std::move(fallback)); }
  /// Adds a default value when the key is absent.
  V& operator[](const K& key) { return Edit()[key]; }

  /// Adds or replaces. A replaced key keeps its place.
  void Set(const K& key, V value) { Edit().Set(key, std::move(value)); }
  /// Throws when the key is present.
  void Add(const K& key, V value) { Edit().Add(key, std::move(value)); }
  bool TryAdd(const K& key, V value) { return Edit().TryAdd(key, std::move(value)); }
  bool Remove(const K& key) { return entries && entries->Remove(key); }
  /// Empties the map for all who share it; none stays none.
  void Clear() {
    if (entries) entries->Clear();
  }

  List<K> Keys() const { return Read().Keys(); }
  List<V> Values() const { return Read().Values(); }

  iterator begin() { return entries ? entries->begin() : iterator(); }
  iterator end() { return entries ? entries->end() : iterator(); }
  const_iterator begin() const { return Read().begin(); }
  const_iterator end() const { return Read().end(); }
  size_t size() const { return Read().size(); }

  /// Compares the entries. None equals only none.
  friend bool operator==(const Map& a, const Map& b) { return a.IsNone() == b.IsNone() && a.Read() == b.Read(); }
  friend bool operator==(const Map& map, std::nullptr_t) { return map.IsNone(); }

 private:
  const Entries& Read() const {
    static const Entries kNoEntries;
    return entries ? *entries : kNoEntries;
  }

  Entries& Edit() {
    if (!entries) entries = std::make_shared<Entries>();
    return *entries;
  }

  std::shared_ptr<Entries> entries;
};

}  // namespace pelluna
