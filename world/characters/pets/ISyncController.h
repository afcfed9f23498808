#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "core/math/Quaternion.h"

namespace pelluna {

/// Tells the other players what one of the signed-in player's pets does.
class ISyncController {
 public:
  virtual ~ISyncController() = default;

  virtual void SyncMove(Vector3 position) = 0;
  virtual void SyncTeleport(Vector3 position, Quaternion rotation) = 0;
  virtual void SyncAnimation(AnimationState state) = 0;
};

}  // namespace pelluna
