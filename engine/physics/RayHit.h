#pragma once

#include "core/math/Vector3.h"
#include "core/object/Ref.h"

namespace pelluna {

class Collider;
class SceneObject;

/// Where a ray or a cast shape meets a collider.
struct RayHit {
  Weak<Collider> collider;
  /// The collider's object.
  Weak<SceneObject> object;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

}  // namespace pelluna
