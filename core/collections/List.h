#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/CollectionErrors.h"
#include "core/collections/StableOrder.h"

namespace pelluna {

/// A list that is shared between its copies and may be none.
///
/// - None is the default. It reads as empty, and adding to it creates the list (for this copy only: share a list after
///   it exists). `Create()` gives an empty list that is not none, `Clone()` an independent one.
/// - Every index is checked.
/// - A range-for walks the items that the list had when the loop began, so its body may change the list freely.
template <class T>
class List {
  // vector<bool> cannot hand out references.
  using Items = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

 public:
  /// Keeps the items that it walks alive and in place.
  template <class Item>
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator() = default;
    Iterator(std::shared_ptr<Items> items, difference_type index) : items(std::move(items)), index(index) {}

    Item& operator*() const { return (*items)[static_cast<size_t>(index)]; }
    Item* operator->() const { return std::addressof(**this); }
    Item& operator[](difference_type step) const { return *(*this + step); }
    Iterator& operator+=(difference_type step) {
      index += step;
      return *this;
    }
    Iterator& operator-=(difference_type step) { return *this += -step; }
    Iterator& operator++() { return *this += 1; }
    Iterator& operator--() { return *this += -1; }
    Iterator operator++(int) { return {items, index++}; }
    Iterator operator--(int) { return {items, index--}; }
    Iterator operator+(difference_type step) const { return {items, index + step}; }
    Iterator operator-(difference_type step) const { return {items, index - step}; }
    friend Iterator operator+(difference_type step, const Iterator& from) { return from + step; }
    difference_type operator-(const Iterator& other) const { return index - other.index; }
    bool operator==(const Iterator& other) const { return index == other.index; }
    std::strong_ordering operator<=>(const Iterator& other) const { return index <=> other.index; }

   private:
    std::shared_ptr<Items> items;
    difference_type index = 0;
  };

  using value_type = T;
  using iterator = Iterator<T>;
  using const_iterator = Iterator<const T>;

  List() = default;
  List(std::nullptr_t) {}
  List(std::initializer_list<T> items) { Edit().assign(items); }
  List(std::vector<T> items) {
    if constexpr (std::is_same_v<T, bool>) {
      Edit().assign(items.begin(), items.end());
    } else {
      Edit() = std::move(items);
    }
  }

  /// An empty list that is not none.
  static List Create() {
    List list;
    list.Edit();
    return list;
  }
  static List Filled(int count, const T& value = T()) {
    List list;
    list.Resize(count, value);
    return list;
  }
  /// A list of its own with the same items; none stays none.
  List Clone() const { return shared ? Range(0, Count()) : List(); }
  std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

  bool IsNone() const { return !shared; }
  /// True for none and for a list without items.
  bool IsEmpty() const { return Count() == 0; }
  /// True unless none.
  explicit operator bool() const { return !IsNone(); }
  int Count() const { return shared ? static_cast<int>(shared->items->size()) : 0; }
  bool HasIndex(int64_t index) const { return index >= 0 && index < Count(); }
  bool IsSameAs(const List& other) const { return shared == other.shared; }
  /// Counts the changes to the items (adds, removes, reorders) made through any copy, so that one who keeps something
  /// worked out from the list can tell that it has changed. Writing through a reference to an item is not counted.
  uint64_t Changes() const { return shared ? shared->changes : 0; }

  T& operator[](int64_t index) { return At(index); }
  const T& operator[](int64_t index) const { return At(index); }
  T& First() { return At(0); }
  const T& First() const { return At(0); }
  T& Last() { return At(Count() - 1); }
  const T& Last() const { return At(Count() - 1); }
  T FirstOrDefault() const { return IsEmpty() ? T() : First(); }
  T LastOrDefault() const { return IsEmpty() ? T() : Last(); }

  iterator begin() { return {Pin(), 0}; }
  iterator end() { return {Pin(), Count()}; }
  const_iterator begin() const { return {Pin(), 0}; }
  const_iterator end() const { return {Pin(), Count()}; }
  size_t size() const { return static_cast<size_t>(Count()); }

  void Add(T item) { Edit().push_back(std::move(item)); }
  template <class Source = std::initializer_list<T>>
  void AddRange(const Source& source) {
    Edit();
    for (const auto& item : source) Add(item);
  }
  void Insert(int index, T item) {
    CheckRange(index, 0);
    Items& items = Edit();
    items.insert(items.begin() + index, std::move(item));
  }
  void Resize(int count, T value = T()) {
    if (count < 0) detail::ThrowIndexOutOfRange(count, Count());
    Edit().resize(static_cast<size_t>(count), value);
  }

  /// Removes an item and returns it.
  T RemoveAt(int index) {
    CheckRange(index, 1);
    Items& items = Edit();
    T item = std::move(items[static_cast<size_t>(index)]);
    items.erase(items.begin() + index);
    return item;
  }
  T RemoveFirst() { return RemoveAt(0); }
  T RemoveLast() { return RemoveAt(Count() - 1); }
  /// Removes the first equal item, if there is one.
  template <class Value = T>
  bool Remove(const Value& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void RemoveRange(int index, int count) {
    const List removed = Range(index, count);  // their destructors run once the list is whole again
    Items& items = Edit();
    items.erase(items.begin() + index, items.begin() + index + count);
  }
  /// Returns how many items were removed.
  template <class Predicate>
  int RemoveAll(Predicate matches) {
    const int before = Count();
    const List kept = Where([&](const T& item) { return !matches(item); });
    if (kept.Count() != before) Replace(kept.Pin());
    return before - kept.Count();
  }
  /// Empties the list for all who share it; none stays none.
  void Clear() {
    if (!IsEmpty()) Replace(std::make_shared<Items>());
  }

  void Reverse() {
    if (IsEmpty()) return;
    Items& items = Edit();
    std::reverse(items.begin(), items.end());
  }
  /// A stable sort that is safe with any comparison. `compare` returns either a bool (a comes before b) or a number or
  /// ordering (below zero when a comes before b).
  template <class Compare>
  void Sort(Compare compare) {
    if (Count() < 2) return;
    const std::shared_ptr<Items> items = Pin();
    const auto before = [&](int a, int b) {
      const auto result = compare((*items)[static_cast<size_t>(a)], (*items)[static_cast<size_t>(b)]);
      if constexpr (std::is_same_v<decltype(result), const bool>) {
        return result;
      } else {
        return result < 0;
      }
    };
    auto sorted = std::make_shared<Items>();
    for (int index : StableOrder(Count(), before)) sorted->push_back((*items)[static_cast<size_t>(index)]);
    Replace(std::move(sorted));
  }
  void Sort() {
    Sort([](const T& a, const T& b) { return a < b; });
  }
  template <class Key>
  void SortBy(Key key) {
    Sort([&](const T& a, const T& b) { return key(a) < key(b); });
  }
  template <class Key>
  void SortByDescending(Key key) {
    Sort([&](const T& a, const T& b) { return key(b) < key(a); });
  }

  /// -1 when no item is equal.
  template <class Value = T>
  int IndexOf(const Value& value) const {
    return FindIndex([&](const T& item) { return item == value; });
  }
  template <class Value = T>
  bool Contains(const Value& value) const {
    return IndexOf(value) >= 0;
  }
  /// -1 when no item matches.
  template <class Predicate>
  int FindIndex(Predicate matches) const {
    int index = 0;
    for (const T& item : *this) {
      if (matches(item)) return index;
      ++index;
    }
    return -1;
  }
  /// The first match, or a default T (an empty Ref, a none String, 0).
  template <class Predicate>
  T Find(Predicate matches) const {
    for (const T& item : *this) {
      if (matches(item)) return item;
    }
    return T();
  }
  template <class Predicate>
  T FindLast(Predicate matches) const {
    return Where(matches).LastOrDefault();
  }
  template <class Predicate>
  bool Any(Predicate matches) const {
    return FindIndex(matches) >= 0;
  }
  template <class Predicate>
  bool All(Predicate matches) const {
    return !Any([&](const T& item) { return !matches(item); });
  }
  template <class Predicate>
  int Count(Predicate matches) const {
    int count = 0;
    for (const T& item : *this) count += matches(item) ? 1 : 0;
    return count;
  }

  // Each of these gives a new list that is never none.

  template <class Predicate>
  List Where(Predicate matches) const {
    List result = Create();
    for (const T& item : *this) {
      if (matches(item)) result.Add(item);
    }
    return result;
  }
  template <class Function>
  auto Select(Function convert) const {
    auto result = List<std::decay_t<decltype(convert(First()))>>::Create();
    for (const T& item : *this) result.Add(convert(item));
    return result;
  }
  List Distinct() const {
    List result = Create();
    for (const T& item : *this) {
      if (!result.Contains(item)) result.Add(item);
    }
    return result;
  }
  List Range(int index, int count) const {
    CheckRange(index, count);
    List result;
    result.Edit().assign(begin() + index, begin() + index + count);
    return result;
  }

  /// Compares the items. None equals only none.
  friend bool operator==(const List& a, const List& b) {
    return a.IsNone() == b.IsNone() && std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const List& list, std::nullptr_t) { return list.IsNone(); }

 private:
  struct Shared {
    std::shared_ptr<Items> items = std::make_shared<Items>();
    uint64_t changes = 0;
  };

  std::shared_ptr<Items> Pin() const { return shared ? shared->items : nullptr; }

  T& At(int64_t index) const {
    if (!HasIndex(index)) detail::ThrowIndexOutOfRange(index, Count());
    return (*shared->items)[static_cast<size_t>(index)];
  }

  void CheckRange(int index, int count) const {
    if (index < 0 || count < 0 || count > Count() - index) detail::ThrowIndexOutOfRange(index, Count());
  }

  /// The items, ready to be changed: a loop that is under way keeps the old ones.
  Items& Edit() {
    if (!shared) shared = std::make_shared<Shared>();
    if (shared->items.use_count() > 1) {
      if constexpr (std::is_copy_constructible_v<T>) {
        shared->items = std::make_shared<Items>(*shared->items);
      } else {
        detail::ThrowChangedWhileWalked();
      }
    }
    ++shared->changes;
    return *shared->items;
  }

  /// The old items die after the swap, so their destructors may use the list.
  void Replace(std::shared_ptr<Items> items) {
    if (!shared) return;
    shared->items.swap(items);
    ++shared->changes;
  }

  std::shared_ptr<Shared> shared;
};

}  // namespace pelluna
