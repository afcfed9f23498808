#pragma once

#include "core/math/Random.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"

namespace pelluna {

/// The rules of a perspective camera that frames a world rectangle, leads a moving subject, glides there and shakes
/// while time runs slow. The camera looks along +z at the plane z = 0; its scene component applies the result.
class FollowCamera {
 public:
  /// Width of the shake, and the time scale below which it shakes.
  float shakeForce = 0.3f;
  float shakeBelowTimeScale = 0.5f;
  /// Share of the subject's move since it last stood still that the camera follows.
  float lead = 0.5f;

  /// Where the camera shows the rectangle between two corners whole: its centre, half its diagonal back.
  static Vector3 Framing(Vector2 cornerA, Vector2 cornerB);
  /// The subject's lead while it moves; while it stands, it becomes the reference and there is none.
  Vector2 Lead(Vector2 subject, bool moving);
  /// This frame's shake, or none at `timeScale` at or above shakeBelowTimeScale. Kept within shakeForce of the
  /// accumulated offsets `sumX` and `sumY`.
  Vector3 Shake(float timeScale, Random& random, float sumX = 0, float sumY = 0) const;
  /// One frame of gliding from `position` to `target` at `rate` per second of `seconds`, plus `shake` and a sideways
  /// `shiftX`.
  static Vector3 Glide(Vector3 position, Vector3 target, float rate, float seconds, Vector3 shake = {},
                       float shiftX = 0);

 private:
  Vector2 standing;
};

}  // namespace pelluna
