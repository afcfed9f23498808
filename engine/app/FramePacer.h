#pragma once

#include <chrono>

namespace pelluna {

/// Holds a loop to the target frame rate in real time, whether or not the display does.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one began.
  float WaitForNextFrame();

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point last = Steady::now();
  Steady::time_point due = last;
};

}  // namespace pelluna
