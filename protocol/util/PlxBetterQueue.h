#pragma once

#include <algorithm>
#include <list>
#include <utility>

#include "core/diagnostics/Error.h"

namespace pelluna {

/// A first-in, first-out queue that can be walked, and from whose middle elements can be removed.
template <class T>
class PlxBetterQueue {
 public:
  int Count() const { return static_cast<int>(list.size()); }
  bool IsEmpty() const { return list.empty(); }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  void Clear() { list.clear(); }
  void Enqueue(T value) { list.push_back(std::move(value)); }

  T Dequeue() {
    if (list.empty()) throw InvalidOperationError("The queue is empty -- cannot Dequeue()");
    T head = std::move(list.front());
    list.pop_front();
    return head;
  }

  /// Removes the first equal element, if there is one.
  void Remove(const T& toRemove) {
    if (const auto found = std::find(list.begin(), list.end(), toRemove); found != list.end()) list.erase(found);
  }
  void RemoveEach(const auto& collection) {
    for (const T& element : collection) Remove(element);
  }

 private:
  std::list<T> list;
};

}  // namespace pelluna
