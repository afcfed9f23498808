/*
 * Computes camera positions and offsets without touching a scene object. Lead keeps the last
 * standing point between calls; the other methods work from their arguments and the tuning fields
 * alone.
 */
#include "minigames/common/FollowCamera.h"

#include <algorithm>
#include <cmath>

namespace pelluna {

Vector3 FollowCamera::Framing(Vector2 cornerA, Vector2 cornerB) {
  const Vector2 centre = (cornerA + cornerB) * 0.5f;
  const Vector2 diagonal = cornerA - cornerB;
  // Corners (0, 0) and (6, 8) have a diagonal of 10, which gives (3, 4, -5).
  return {centre.x, centre.y, -0.5f * std::sqrt(diagonal.x * diagonal.x + diagonal.y * diagonal.y)};
}

Vector2 FollowCamera::Lead(Vector2 subject, bool moving) {
  if (!moving) {
    standing = subject;
    return {};
  }
  return (subject - standing) * lead;
}

Vector3 FollowCamera::Shake(float timeScale, Random& random, float sumX, float sumY) const {
  if (!(timeScale < shakeBelowTimeScale) || shakeForce <= 0) return {};
  // A draw is always within half the force of zero, so the sums may make a few draws necessary; bound them.
  auto draw = [&](float sum) {
    float value = 0;
    for (int tries = 0; tries < 64; ++tries) {
      value = (random.Value() - 0.5f) * shakeForce;
      if (std::abs(value + sum) <= shakeForce) return value;
    }
    // With a force of 0.3 and a sum of 0.4, only draws from -0.15 to -0.1 pass; if none came up,
    // this returns -0.15, the strongest pull back.
    return std::clamp(-sum, -shakeForce / 2, shakeForce / 2);
  };
  const float x = draw(sumX);
  const float y = draw(sumY);
  return {x, y, 0};
}

Vector3 FollowCamera::Glide(Vector3 position, Vector3 target, float rate, float seconds, Vector3 shake, float shiftX) {
  // Capped at 1 so that a long frame lands on the target instead of passing it.
  const float t = std::clamp(rate * seconds, 0.0f, 1.0f);
  return {position.x + (target.x - position.x) * t + shake.x + shiftX,
          position.y + (target.y - position.y) * t + shake.y, position.z + (target.z - position.z) * t + shake.z};
}

}  // namespace pelluna
