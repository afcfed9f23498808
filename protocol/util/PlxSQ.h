#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>

#include "core/diagnostics/Error.h"
#include "core/time/Clock.h"

namespace pelluna {

/// What the owner of a PlxSQImpl does for it.
template <class T>
class SQFace {
 public:
  virtual std::string_view Label() const = 0;
  /// The bytes of the entry that are still to be sent.
  virtual int SizeSQ(const T& entry) const = 0;
  /// Tries to send them. True when none remain.
  virtual bool SendSQ(T& entry) = 0;

 protected:
  ~SQFace() = default;
};

/// A send queue whose entries leave strictly in order, and only when fully sent. It does no locking.
template <class T>
class PlxSQImpl {
 public:
  struct SQItem {
    T entry;
    int size;  // when it was appended
  };

  /// An isolated queue sends only from callbacks.
  PlxSQImpl(SQFace<T>& iface, bool isolate) : iface(iface), isolate(isolate) {}

  bool Isolate() const { return isolate; }
  void SetIsolate(bool value) { isolate = value; }
  /// How long the head may be stuck before new entries are refused; zero or less for no limit.
  TimeSpan TimeLimit() const { return maxTime; }
  void SetTimeLimit(TimeSpan value) { maxTime = value; }
  /// How long the head has been in progress.
  TimeSpan Elapsed() const { return sendingSince ? Clock::Monotonic() - *sendingSince : TimeSpan(); }

  bool IsEmpty() const { return queue.empty(); }
  int Length() const { return static_cast<int>(queue.size()); }
  /// The bytes still to be sent.
  int64_t Size() const { return IsEmpty() ? 0 : queuedBytes - queue.front().size + iface.SizeSQ(queue.front().entry); }
  const T* PeekEntry() const { return IsEmpty() ? nullptr : &queue.front().entry; }

  /// False when the entry is refused.
  bool Append(T entry) {
    if (!IsEmpty() && maxTime > TimeSpan() && Elapsed() > maxTime) return false;
    const int size = iface.SizeSQ(entry);
    queue.push_back({std::move(entry), size});
    queuedBytes += size;
    return true;
  }

  /// Sends from the head until an entry does not complete. Gives the number that did.
  int Send(bool callback) {
    int count = 0;
    while (SQItem* head = Grab(callback)) {
      if (!sendingSince) sendingSince = Clock::Monotonic();
      if (!iface.SendSQ(head->entry)) break;
      Remove(head);
      ++count;
    }
    return count;
  }

  /// The head, if it may be sent now.
  SQItem* Grab(bool callback) { return !IsEmpty() && (!isolate || callback) ? &queue.front() : nullptr; }

  /// Removes the head once it is fully sent.
  void Remove(const SQItem* item) {
    if (IsEmpty()) throw InvalidOperationError("size");
    if (item != &queue.front()) throw InvalidOperationError("match");
    if (iface.SizeSQ(item->entry) != 0) throw InvalidOperationError("remaining");
    queuedBytes -= item->size;
    queue.pop_front();
    sendingSince.reset();
  }

 private:
  SQFace<T>& iface;
  bool isolate;
  std::deque<SQItem> queue;
  int64_t queuedBytes = 0;
  std::optional<TimeSpan> sendingSince;
  TimeSpan maxTime = TimeSpan::FromSeconds(120);
};

}  // namespace pelluna
