#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The point that a place's cameras follow.
class FollowObject : public BaseController {
 public:
  Vector3 offset;
  void SetTarget(const Weak<SceneObject>& newTarget, bool avatarChanged, float delay);
  void SetTargetImmediate(const Weak<SceneObject>& newTarget, bool absoluteTarget);
};

}  // namespace pelluna
