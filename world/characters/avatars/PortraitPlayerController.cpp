#include "world/characters/avatars/PortraitPlayerController.h"

#include "client/session/SessionManager.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

PELLUNA_COMPONENT(PortraitPlayerController);

void PortraitPlayerController::Start() {
  if (GetSession() && GetSession()->Player()) Initialize(GetSession()->Player());
}

void PortraitPlayerController::Initialize(const Ref<IPlayer>& record) {
  PortraitController::Initialize(record);
  if (isSubscribed || !displaysOnlyCurrentAvatar) return;
  isSubscribed = true;
  player->OnCurrentAvatarChanged.Add(this, &PortraitPlayerController::OnCurrentAvatarChanged);
}

void PortraitPlayerController::OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet) {
  if (oldPet && newPet) {
    // A pet in another building means that the home is about to be loaded anew, with a portrait of its own.
    if (oldPet->oid == newPet->oid || (GetSession()->IAmHome() && oldPet->buildingID != newPet->buildingID)) return;
  }
  RenderPortraitAvatar(newPet);
}

}  // namespace pelluna
