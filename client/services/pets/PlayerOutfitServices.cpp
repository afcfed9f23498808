#include "client/services/pets/PlayerOutfitServices.h"

#include "protocol/messages/commands/pets/PlxAddOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentOutfitSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitsSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

Promise<> PlayerOutfitServices::Initialize() {
  SetCollection((co_await Call<PlxGetOutfitsSvc>(collectionId, parentCollectionId))->playerAvatarOutfits);
}

Promise<Ref<PlxPlayerAvatarOutfit>> PlayerOutfitServices::TryCreateDataObject() {
  const auto answer = co_await Call<PlxAddOutfitSvc>(collectionId, int16_t{1});

  const auto player = SignedInPlayer();
  const auto active = player ? player->activePlayerAvatar : nullptr;
  if (active && active->oid == collectionId && !active->playerAvatarOutfitId) {
    active->playerAvatarOutfitId = answer->playerAvatarOutfitId;
    active->outfitNo = answer->outfitNo;
  }

  const auto outfit = New<PlxPlayerAvatarOutfit>();
  outfit->oid = answer->playerAvatarOutfitId;
  outfit->outfitNo = answer->outfitNo;
  outfit->playerAvatarId = collectionId;
  outfit->playerId = parentCollectionId;
  AddDataObject(outfit);
  co_return outfit;
}

Promise<bool> PlayerOutfitServices::SetCurrentOutfit(Ref<PlxPlayerAvatarOutfit> outfit) {
  return IsUpdated(Call<PlxSetCurrentOutfitSvc>(collectionId, outfit->oid, outfit->outfitNo));
}

void PlayerOutfitServices::Cleanup() {
  for (const auto& outfit : managedCollection) outfit->Cleanup();
}

}  // namespace pelluna
