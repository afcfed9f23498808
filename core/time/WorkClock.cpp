#include "core/time/WorkClock.h"

#include <atomic>
#include <cstdint>

namespace pelluna {
namespace {

std::atomic<int64_t> stepNanoseconds = 0;
/// Where a counted clock stands, in nanoseconds of the steady clock's epoch.
std::atomic<int64_t> counted = 0;

}  // namespace

WorkClock::TimePoint WorkClock::Now() {
  const int64_t step = stepNanoseconds.load(std::memory_order_relaxed);
  if (step == 0) return std::chrono::steady_clock::now();
  return TimePoint(std::chrono::nanoseconds(counted.fetch_add(step, std::memory_order_relaxed) + step));
}

void WorkClock::CountLooks(std::chrono::nanoseconds step) {
  // Counting goes on from the steady clock's time, so that what was measured before keeps its order.
  counted = std::chrono::steady_clock::now().time_since_epoch().count();
  stepNanoseconds = step.count();
}

}  // namespace pelluna
