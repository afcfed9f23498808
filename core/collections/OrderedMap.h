#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>

#include "core/collections/CollectionErrors.h"
#include "core/collections/List.h"

namespace pelluna {

/// A hash map that is walked in insertion order: `for (auto& [key, value] : map)`. It is a value: copies are
/// independent. A reference to a value stays good until that key is removed, and a loop's body may change the map.
/// Removing a key takes time in proportion to the size.
template <class K, class V>
class OrderedMap {
  using Entry = std::pair<const K, V>;
  using Order = List<std::shared_ptr<Entry>>;

 public:
  template <class Item>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator() = default;
    explicit Iterator(typename Order::const_iterator place) : place(std::move(place)) {}

    Item& operator*() const { return **place; }
    Item* operator->() const { return place->get(); }
    Iterator& operator++() {
      ++place;
      return *this;
    }
    Iterator operator++(int) { return Iterator(place++); }
    bool operator==(const Iterator& other) const { return place == other.place; }

   private:
    typename Order::const_iterator place;
  };

  using value_type = Entry;
  using iterator = Iterator<Entry>;
  using const_iterator = Iterator<const Entry>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) {
    for (const Entry& entry : other) Append(entry.first, entry.second);
  }
  OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
  OrderedMap& operator=(OrderedMap other) noexcept {
    Swap(other);
    return *this;
  }

  int Count() const { return order.Count(); }
  bool IsEmpty() const { return order.IsEmpty(); }
  bool Contains(const K& key) const { return index.contains(key); }

  /// Null when the key is absent.
  V* Find(const K& key) { return Lookup(key); }
  const V* Find(const K& key) const { return Lookup(key); }
  /// Throws when the key is absent.
  V& At(const K& key) { return Require(key); }
  const V& At(const K& key) const { return Require(key); }
  /// A copy of the value, or `fallback` when the key is absent.
  V Get(const K& key, V fallback = V()) const {
    const V* value = Lookup(key);
    return value ? *value : fallback;
  }
  /// Adds a default value when the key is absent.
  V& operator[](const K& key) {
    V* value = Lookup(key);
    return value ? *value : Append(key, V());
  }

  /// Adds or replaces. A replaced key keeps its place.
  void Set(const K& key, V value) {
    if (V* old = Lookup(key)) {
      std::swap(*old, value);
    } else {
      Append(key, std::move(value));
    }
  }
  /// Throws when the key is present.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) detail::ThrowDuplicateKey();
  }
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }
  bool Remove(const K& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    const Entry* entry = found->second;
    index.erase(found);
    order.RemoveAt(order.FindIndex([entry](const auto& other) { return other.get() == entry; }));
    return true;
  }
  void Clear() {
    index.clear();
    order.Clear();
  }

  List<K> Keys() const {
    return order.Select([](const auto& entry) { return entry->first; });
  }
  List<V> Values() const {
    return order.Select([](const auto& entry) { return entry->second; });
  }

  iterator begin() { return iterator(std::as_const(order).begin()); }
  iterator end() { return iterator(std::as_const(order).end()); }
  const_iterator begin() const { return const_iterator(order.begin()); }
  const_iterator end() const { return const_iterator(order.end()); }
  size_t size() const { return order.size(); }

  /// The same keys with the same values, in any order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.Count() == b.Count() && a.order.All([&b](const auto& entry) {
      const V* value = b.Find(entry->first);
      return value && *value == entry->second;
    });
  }

 private:
  V* Lookup(const K& key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : std::addressof(found->second->second);
  }

  V& Require(const K& key) const {
    V* value = Lookup(key);
    if (!value) detail::ThrowMissingKey();
    return *value;
  }

  V& Append(const K& key, V value) {
    order.Add(std::make_shared<Entry>(key, std::move(value)));
    Entry* entry = order.Last().get();
    index.emplace(entry->first, entry);
    return entry->second;
  }

  void Swap(OrderedMap& other) noexcept {
    std::swap(order, other.order);
    index.swap(other.index);
  }

  Order order;
  std::unordered_map<K, Entry*> index;
};

}  // namespace pelluna
