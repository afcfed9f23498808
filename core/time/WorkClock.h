#pragma once

#include <chrono>

namespace pelluna {

/// The clock by which work that is spread over frames, such as filling a large dock, measures its share of a frame. It
/// is the steady clock. A scripted run may have each look at it count as a fixed amount of work instead, so that the
/// same work is spread over the same frames on every machine, however fast or loaded; it is then still spread, as in
/// the game.
class WorkClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  static TimePoint Now();
  /// From now on each look moves the clock on by `step` and no more, whatever time passed in between; zero puts the
  /// steady clock back.
  static void CountLooks(std::chrono::nanoseconds step);
};

}  // namespace pelluna
