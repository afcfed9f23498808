#include "engine/app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/scene/Time.h"

namespace pelluna {

float FramePacer::WaitForNextFrame() {
  int rate = Time::TargetFrameRate();
  auto period = rate > 0 ? std::chrono::nanoseconds(1'000'000'000 / rate) : Steady::duration();
  // Counting from when a frame was due keeps the rate exact; a late frame is not made up for.
  due = std::max(due + period, Steady::now());
  std::this_thread::sleep_until(due);
  Steady::time_point now = Steady::now();
  return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

}  // namespace pelluna
