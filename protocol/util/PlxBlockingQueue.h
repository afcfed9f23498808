#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

namespace pelluna {

/// A queue that threads share. Where there is no element to give, it gives a default T.
template <class T>
class PlxBlockingQueue {
 public:
  int Count() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(elements.size());
  }

  void Clear() {
    const std::lock_guard lock(mutex);
    elements.clear();
  }

  void Enqueue(T element) {
    const std::lock_guard lock(mutex);
    elements.push_back(std::move(element));
    Wake();
  }

  /// Never waits.
  T Dequeue() {
    const std::lock_guard lock(mutex);
    if (elements.empty()) return T();
    T head = std::move(elements.front());
    elements.pop_front();
    return head;
  }

  /// The head, which stays in the queue. On an empty queue, waits for the next Enqueue or NotifyAll.
  T Peek() {
    std::unique_lock lock(mutex);
    if (elements.empty()) woken.wait(lock, [this, seen = wakings] { return wakings != seen; });
    return elements.empty() ? T() : elements.front();
  }

  void NotifyAll() {
    const std::lock_guard lock(mutex);
    Wake();
  }

 private:
  void Wake() {
    ++wakings;
    woken.notify_all();
  }

  mutable std::mutex mutex;
  std::condition_variable woken;
  std::deque<T> elements;
  uint64_t wakings = 0;
};

}  // namespace pelluna
