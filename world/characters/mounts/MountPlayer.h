#pragma once

#include "world/characters/mounts/IMountPlayer.h"
#include "world/characters/pets/PetAnimations.h"

namespace pelluna {

/// A mountable object whose seats are reserved on the sync server.
class MountPlayer : public IMountPlayer {
 public:
  /// None for an object that is not there, or an ordinal that it has no seat for.
  static Weak<SceneObject> TargetByOID(PlxOID objectId, int ordinal) {
    NotBuiltYet("seats");
    return nullptr;
  }

  bool WaitAtStart() const { return false; }
  AnimationState Animation() const { return AnimationState::Sit; }
  Promise<> OnUnMounted(Weak<SceneObject> mountPoint) { return Promise<>::Resolved(); }
  /// Frees the seat here, without telling the server.
  void OnUnmountImmediate(const Weak<SceneObject>& mountPoint, const Weak<PlayerAvatarController>& rider) {}
};

}  // namespace pelluna
