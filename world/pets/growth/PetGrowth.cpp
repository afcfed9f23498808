#include "world/pets/growth/PetGrowth.h"

#include "core/diagnostics/Failure.h"
#include "world/characters/avatars/PlayerAvatarController.h"

namespace pelluna {

Promise<> PetGrowth::GrowPet(Weak<PlayerAvatarController> pet, Weak<SceneObject> grownModel, bool) {
  // Without the effect, the pet is simply made anew where it stands.
  NotBuiltYet("the growing-up effect");
  Destroy(grownModel);
  pet->InitialPosition = pet->GetPosition();
  pet->InitialRotation = pet->GetRotation();
  pet->InitialTarget = nullptr;
  const auto created = pet->WhenCreated();
  pet->CompleteCreation();
  co_await created;
}

}  // namespace pelluna
