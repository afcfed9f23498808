#pragma once

#include "core/async/Promise.h"

namespace pelluna {

class PlayerAvatarController;
class SceneObject;

/// Turns a pet's model into that of its next life stage.
struct PetGrowth {
  static Promise<> GrowPet(Weak<PlayerAvatarController> pet, Weak<SceneObject> grownModel, bool intoAdult);
};

}  // namespace pelluna
