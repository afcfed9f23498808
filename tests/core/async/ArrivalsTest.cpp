#include "core/async/Arrivals.h"

#include <gtest/gtest.h>

#include <thread>

namespace pelluna {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// A wait ends when another thread notes an arrival, long before its pause is out; one that began after an arrival
// that it has not seen does not wait at all, and one with nothing to come waits out its pause.
TEST(ArrivalsTest, AWaitEndsAtTheNextArrivalOrAfterItsPause) {
  const uint64_t before = Arrivals::Count();
  const auto start = Steady::now();
  std::thread other([] {
    std::this_thread::sleep_for(20ms);
    Arrivals::Note();
  });
  Arrivals::AwaitPast(before, 30s);
  other.join();
  EXPECT_LT(Steady::now() - start, 10s);
  EXPECT_GT(Arrivals::Count(), before);

  const auto again = Steady::now();
  Arrivals::AwaitPast(before, 30s);
  EXPECT_LT(Steady::now() - again, 10s);

  const auto quiet = Steady::now();
  Arrivals::AwaitPast(Arrivals::Count(), 50ms);
  EXPECT_GE(Steady::now() - quiet, 50ms);
}

}  // namespace
}  // namespace pelluna
