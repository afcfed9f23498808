/*
 * Holds the arithmetic of hopping, steering and sound as free functions that keep no state, so
 * each result depends on the arguments and, for the sound choice, on the generator passed in.
 */
#include "minigames/lilypad/model/Hop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelluna::LilyPad {

float HopGravity(int jumps) {
  if (jumps <= 100) return 9.8f;
  // At 300 jumps the factor is 1 + 200 / 200 = 2, which gives 19.6.
  return 9.8f * std::min(1 + static_cast<float>(jumps - 100) / 200, 3.0f);
}

Vector3 LaunchVelocity(float distance, float gravity, float angleDegrees) {
  float theta = angleDegrees * std::numbers::pi_v<float> / 180;
  // The range formula for level ground, solved for speed. The angle must lie strictly between 0
  // and 90 degrees, or the sine is not positive.
  float speed = std::sqrt(distance * gravity / std::sin(2 * theta));
  return {0, speed * std::sin(theta), speed * std::cos(theta)};
}

float SteerYaw(float wx) { return std::atan2(1.0f, -0.5f * wx) * 180 / std::numbers::pi_v<float> - 90; }

float SteerFraction(float step, int jumps) {
  return std::clamp(step * std::min(static_cast<float>(jumps) / 200 + 2, 4.0f), 0.0f, 1.0f);
}

int PickFromList(int count, Random& random) { return count <= 1 ? 0 : random.Range(0, count - 1); }

float FadeStep(float volume, float target, float frameTime, float fadeTime) {
  if (volume == target) return volume;
  float change = frameTime / fadeTime;
  volume += target < volume ? -change : change;
  if (volume - target <= 0.1f) volume = target;
  return volume;
}

}  // namespace pelluna::LilyPad
