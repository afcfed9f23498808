/*
 * Builds the model of a pet for a portrait and plays on it the animations that are broadcast by
 * notification. Start subscribes unless doNotSubscribe is set, then builds the model, so that flag
 * and the pet's record must be set before it runs. The model arrives later, and the handlers drop
 * whatever comes while there is no controller. One flag shared by all portraits decides whether
 * newly built pets show thoughts, and logout turns it back on.
 */
#include "world/characters/avatars/PortraitAvatarController.h"

#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/pets/mypets/PetPortaitController.h"

namespace pelluna {

PELLUNA_COMPONENT(PortraitAvatarController);

namespace {

bool newPetsThinkAloud = true;
const Reset kReset(Reset::OnLogout, [] { newPetsThinkAloud = true; });

}  // namespace

void PortraitAvatarController::EnableThoughtNotificationOfNewPets(bool enable) { newPetsThinkAloud = enable; }

void PortraitAvatarController::Start() {
  using Self = PortraitAvatarController;
  BaseAvatarController::Start();
  if (!doNotSubscribe) {
    NotificationService<AnimationState>::AddListener("ReactToPetAnimationState",
                                                     {this, &Self::ReactToPetAnimationState});
    NotificationService<AnimationAccent>::AddListener("ReactToPetAnimationAccent",
                                                      {this, &Self::ReactToPetAnimationAccent});
    NotificationService<bool>::AddListener("PetPortraitReactToAwards", {this, &Self::ReactToAwards});
  }
  CreateAvatar();
}

void PortraitAvatarController::CreateAvatar() { BuildAvatar(); }

Promise<> PortraitAvatarController::BuildAvatar() {
  // A failed load is only logged and leaves the portrait empty. After a successful one the avatar
  // is still tested, as it may have gone meanwhile.
  if (!co_await InstantiateAvatar(PlayerAvatar->state, true).Succeeds()) {
    Log::Error("Cannot load avatar:{}", PlayerAvatar->name);
  } else if (avatar) {
    avatar->SetTag("Untagged");
    // The shared flag is read once, when the model is ready; changing it later does not touch pets
    // already built.
    if (controller && !newPetsThinkAloud) controller->EnableThoughtNotifications(false);
    ShowInInterface();
    if (!IsSyncPlayer) LoadEatingController();
  }
}

Ref<Template> PortraitAvatarController::ModelFor(const Ref<Template>& downloaded) {
  return PetPortaitController::PortraitOf(downloaded);
}

void PortraitAvatarController::EnableThoughtNotification(bool enable) {
  if (controller) controller->EnableThoughtNotifications(enable);
}

void PortraitAvatarController::ConsumeFood(const Ref<PlxPlayerItem>& food) {
  NotificationService<Ref<PlxPlayerItem>>::Notify("PortraitConsumeFood", food);
}

void PortraitAvatarController::ReactToPetAnimationState(AnimationState state) {
  // Other states, such as Walk, are ignored and the portrait keeps its last one.
  if (controller && (state == AnimationState::Sleep || state == AnimationState::Idle)) {
    controller->SetAnimationState(state);
  }
}

void PortraitAvatarController::ReactToPetAnimationAccent(AnimationAccent accent) {
  if (controller) controller->TriggerAnimationAccent(accent, true);
}

void PortraitAvatarController::ReactToAwards(bool happy) {
  ReactToPetAnimationAccent(happy ? AnimationAccent::Whee : AnimationAccent::Bored);
}

}  // namespace pelluna
