/*
 * Turns playing time into a place within a clip and finds where its last curve ends.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace pelluna {

float AnimationClip::PlaceAt(double seconds) const {
  // At length 2, 5 seconds give 1, and -0.5 gives 1.5 because floor rounds down.
  if (loop && length > 0) return static_cast<float>(seconds - length * std::floor(seconds / length));
  return Math::Clamp(static_cast<float>(seconds), 0, length);
}

float AnimationClip::LastKeyTime() const {
  float last = 0;
  for (const AnimationTrack& track : tracks) {
    for (const Curve& curve : track.curves) last = std::max(last, curve.EndTime());
  }
  return last;
}

}  // namespace pelluna
