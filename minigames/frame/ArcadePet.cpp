/*
 * Passes a game's reactions on to the pet in the scene's portrait. Every call goes through FindPet
 * first, which looks the pet up and keeps it, so a call that comes before the portrait has its pet
 * is dropped and a later one searches again.
 */
#include "minigames/frame/ArcadePet.h"

#include "world/characters/avatars/PortraitAvatarController.h"
#include "world/characters/pets/PetBaseController.h"

namespace pelluna {

namespace {

constexpr int kAlways = 100;

}  // namespace

PELLUNA_COMPONENT(ArcadePet);

bool ArcadePet::FindPet() {
  // The reference is weak, so the search runs again once that pet is gone.
  if (controller) return true;
  if (const auto portrait = FindInScene<PortraitAvatarController>())
    controller = portrait->FindInChildren<PetBaseController>();
  return controller != nullptr;
}

void ArcadePet::PetPositiveReaction() {
  if (FindPet()) controller->TriggerRandomPositiveAnimation(kAlways);
}

void ArcadePet::PetNegativeReaction() {
  if (FindPet()) controller->TriggerRandomNegativeAnimation(kAlways);
}

void ArcadePet::PetExcitedReaction() {
  if (FindPet()) controller->TriggerRandomExcitedAnimation(kAlways);
}

void ArcadePet::PetAnimationAccent(AnimationAccent accent) {
  if (FindPet()) controller->TriggerAnimationAccent(accent, false);
}

void ArcadePet::SetAnimationState(AnimationState state) {
  if (FindPet()) controller->SetAnimationState(state);
}

}  // namespace pelluna
