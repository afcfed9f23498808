#include "world/homes/cameras/FollowObject.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(FollowObject);

void FollowObject::SetTarget(const Weak<SceneObject>& newTarget, bool, float) {
  NotBuiltYet("gliding cameras");
  SetTargetImmediate(newTarget, false);
}

void FollowObject::SetTargetImmediate(const Weak<SceneObject>& newTarget, bool) { Object()->SetPosition(newTarget->Position()); }

}  // namespace pelluna
