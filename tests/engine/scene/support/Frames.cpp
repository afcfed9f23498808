/*
 * Steps the world by a number of frames, or until a condition holds or real time runs out.
 */
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) World::Step();
}

void RunSeconds(float seconds) {
  (void)RunUntil([] { return false; }, seconds);
}

bool RunUntil(const std::function<bool()>& condition, float limit) {
  const double end = Time::PreciseReal() + limit;
  // Tested before stepping, so a condition that already holds costs no frame.
  while (!condition()) {
    if (Time::HasReached(Time::PreciseReal(), end)) return false;
    World::Step();
  }
  return true;
}

}  // namespace pelluna
