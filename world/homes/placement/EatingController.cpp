/*
 * Feeds the first dropped item to the pet if it passes the category test and the pet is the
 * player's active one. A full pet plays an animation and refuses; otherwise a sound plays and the
 * pet's controller consumes the food.
 */
#include "world/homes/placement/EatingController.h"

#include "client/services/pets/StatsService.h"
#include "client/session/SessionManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/pets/PetAnimations.h"
#include "client/shell/sound/MusicController.h"
#include "core/math/Random.h"
#include "protocol/model/pets/IHHEStats.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/BaseAvatarController.h"

namespace pelluna {
namespace {

constexpr int kFull = 100;

const char* RandomEatingSound() {
  const int draw = Random::Shared().Next(100);
  // Draws up to 32 take the first sound, 33 to 66 the second and higher ones the third, so 50
  // plays "eating_b".
  if (draw <= 32) return "UI/Sounds/eating";
  return draw <= 66 ? "UI/Sounds/eating_b" : "UI/Sounds/eating_c";
}

}  // namespace

PELLUNA_COMPONENT(EatingController);

Promise<bool> EatingController::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  return Promise<bool>::Resolved(Feed(playerItems.First()));
}

bool EatingController::Feed(const Item& food) {
  const auto pet = ParentController().As<BaseAvatarController>();
  const auto activePet = GetSession()->Player()->activePlayerAvatar;
  if (!ContainerValidItem(food) || !pet || !activePet || pet->Id() != activePet->oid) return false;
  // Hunger counts upwards to full: a pet at 99 still eats, one at 100 does not.
  if (pet->StatsService->GetHHEStats(pet->Id()).hunger >= kFull) {
    pet->controller->TriggerAnimationAccent(AnimationAccent::Full, true);
    return false;
  }
  MusicController::PlayEffect(RandomEatingSound());
  pet->controller->ConsumeFoodItem(food);
  return true;
}

}  // namespace pelluna
