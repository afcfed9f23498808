/*
 * Notes raise one shared count and wake the waiters, which compare it with the count they saw
 * earlier.
 */
#include "core/async/Arrivals.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace pelluna {
namespace {

struct Shared {
  std::mutex mutex;
  std::condition_variable arrived;
  // Atomic because Count() reads it without the mutex.
  std::atomic<uint64_t> count = 0;
};

Shared& TheShared() {
  // Left alive for threads that end after the program's statics.
  static Shared* shared = new Shared;
  return *shared;
}

}  // namespace

void Arrivals::Note() {
  Shared& shared = TheShared();
  {
    const std::lock_guard lock(shared.mutex);
    // Changed under the mutex, so that a waiter cannot miss it between testing the count and
    // falling asleep.
    ++shared.count;
  }
  shared.arrived.notify_all();
}

uint64_t Arrivals::Count() { return TheShared().count; }

void Arrivals::AwaitPast(uint64_t seen, std::chrono::microseconds longest) {
  Shared& shared = TheShared();
  std::unique_lock lock(shared.mutex);
  shared.arrived.wait_for(lock, longest, [&] { return shared.count != seen; });
}

}  // namespace pelluna
