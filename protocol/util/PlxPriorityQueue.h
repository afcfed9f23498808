#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/diagnostics/Error.h"

namespace pelluna {

/// A max-heap: the item with the greatest priority comes out first. The order among equal priorities is not that of
/// arrival, and differs from std::priority_queue's; players see it in the order of system messages.
template <class T, class Priority = int, class Less = std::less<Priority>>
class PlxPriorityQueue {
 public:
  /// Walks the heap's array, which is not the order of priority. Throws once the queue has changed.
  class Iterator {
   public:
    Iterator(const PlxPriorityQueue& queue, size_t index) : queue(&queue), index(index), version(queue.version) {}

    const T& operator*() const {
      CheckVersion();
      return queue->heap.at(index).item;
    }
    Iterator& operator++() {
      CheckVersion();
      ++index;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index == other.index; }

   private:
    void CheckVersion() const {
      if (version != queue->version) throw InvalidOperationError("The queue was changed while it was walked");
    }

    const PlxPriorityQueue* queue;
    size_t index;
    unsigned version;
  };

  int Count() const { return static_cast<int>(heap.size()); }
  bool IsEmpty() const { return heap.empty(); }
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, heap.size()}; }

  void Enqueue(T item, Priority priority) {
    ++version;
    heap.push_back({std::move(item), std::move(priority)});
    BubbleUp(heap.size() - 1);
  }

  /// A default T when the queue is empty.
  T Peek() const { return heap.empty() ? T() : heap.front().item; }

  /// A default T when the queue is empty.
  T Dequeue() {
    if (heap.empty()) return T();
    ++version;
    std::swap(heap.front(), heap.back());
    T first = std::move(heap.back().item);
    heap.pop_back();
    if (!heap.empty()) BubbleUp(SinkRootToLeaf());
    return first;
  }

 private:
  struct HeapEntry {
    T item;
    Priority priority;
  };

  bool IsBelow(size_t a, size_t b) const { return Less()(heap[a].priority, heap[b].priority); }

  void BubbleUp(size_t index) {
    for (; index > 0 && IsBelow((index - 1) / 2, index); index = (index - 1) / 2) {
      std::swap(heap[(index - 1) / 2], heap[index]);
    }
  }

  size_t SinkRootToLeaf() {
    size_t index = 0;
    for (size_t child = 1; child < heap.size(); child = 2 * index + 1) {
      if (child + 1 < heap.size() && IsBelow(child, child + 1)) ++child;
      std::swap(heap[index], heap[child]);
      index = child;
    }
    return index;
  }

  std::vector<HeapEntry> heap;
  unsigned version = 0;
};

}  // namespace pelluna
